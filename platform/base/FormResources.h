// Form texts embedded in a program, registered under the class they define; a form's
// constructor reads the texts of its class and its ancestors into itself.
#pragma once

#include "platform/base/Object.h"

class TComponent;

// Registering a class name again replaces its text.
void RegisterFormResource(const String& ClassName, const String& Text);
// The registered text, or null.
const String* FindFormResource(const String& ClassName);
// Reads the texts registered for Instance's class and its ancestors below RootAncestor,
// oldest first, as one load (ReadComponentFromTexts). Call it from the most derived
// constructor, where ClassType() is the final class. False when none has a text.
bool InitInheritedComponent(TComponent* Instance, TClass RootAncestor);
