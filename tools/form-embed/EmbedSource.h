// The C++ source that form-embed writes: each form's text as a string constant, registered
// under its root class with RegisterFormResource when the program starts.
#pragma once

#include <vector>

#include "platform/base/Types.h"

struct TEmbeddedForm {
  String SourceName;  // the form file, named in a comment
  String ClassName;   // the root object's class
  String Text;
};

String EmbedSource(const std::vector<TEmbeddedForm>& Forms);
