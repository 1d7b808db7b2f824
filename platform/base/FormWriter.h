// Writing a component and everything nested in it as text form.
#pragma once

#include "platform/base/Types.h"

class TComponent;
class TStream;

// `object Name: TClass` ... `end`, with the published properties that differ from their
// defaults, custom properties, and the components GetChildren nests.
String WriteComponentToText(TComponent* Root);
// The same text written at the stream's position.
void WriteComponentToStream(TComponent* Root, TStream& Stream);
