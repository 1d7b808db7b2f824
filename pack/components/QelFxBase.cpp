// The class information of the two bases: About is published but never stored.
#include "pack/components/QelFxBase.h"

#include "platform/base/Publisher.h"

SK_PUBLISH(TQelFxComponent) { p.String("About", &T::About, &T::SetAbout).Stored(false); }

SK_PUBLISH(TQelFxGraphicControl) { p.String("About", &T::About, &T::SetAbout).Stored(false); }
