// TQelFxComponent's class information: About is published but never stored.
#include "pack/components/QelFxBase.h"

#include "platform/base/Publisher.h"

SK_PUBLISH(TQelFxComponent) { p.String("About", &T::About, &T::SetAbout).Stored(false); }
