// The class registry: classes that form streaming can create by name.
// Registering a class registers its ancestors up to TPersistent as well; when two different
// classes carry one name the one registered first keeps it (the later call is ignored).
#pragma once

#include <initializer_list>

#include "platform/base/Object.h"

// Returns false when the name was already taken by another class.
bool RegisterClass(TClass AClass);
void RegisterClasses(std::initializer_list<TClass> Classes);
// Removes the class when it is the one registered under its name.
void UnRegisterClass(TClass AClass);
// Raises EClassNotFound "Class %s not found". Names are compared ignoring letter case.
TClass FindClass(const String& ClassName);
// Null when no class of that name is registered.
TClass GetClass(const String& ClassName);
