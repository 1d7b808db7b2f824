// Picture directives of form files: `Name = @picture(TClass, file)` for a TPicture property
// (class name, then the graphic's data), `Name = @graphic(TClass, file)` for a property that is
// a graphic itself (its data alone), resolved into the binary value the form writer writes.
#pragma once

#include <optional>

#include "platform/base/Exceptions.h"
#include "platform/base/Types.h"

// A form file that cannot be embedded; the message names the problem, the caller the place.
SK_DECLARE_EXCEPTION(EFormEmbedError, Exception);

struct TPictureDirective {
  String Indent;    // the line's leading white space
  String Property;  // "Picture.Data"
  bool Picture;     // @picture (TPicture layout) rather than @graphic
  String ClassName;
  String File;
};

// The directive on a line, or nothing for a line without one. An `@` outside a quoted string
// that is not a well-formed directive raises EFormEmbedError.
std::optional<TPictureDirective> FindDirective(const String& Line);

// The property line with its binary value in place of the directive: the picture file, read
// from Directory by the graphic class, written as the form writer writes it at this indent.
String ResolveDirective(const TPictureDirective& Directive, const String& Directory);
