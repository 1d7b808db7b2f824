// Reading text form into components: every value through its setter while csLoading and
// csReading are set, classes created by name, references resolved at the end, then Loaded.
#pragma once

#include <vector>

#include "platform/base/Types.h"

class TComponent;
class TStream;

// Reads the text into the existing Root (whose class must be the text's root class or
// derive from it); nested objects become components owned by Root. On any error (EParserError,
// EReadError, EClassNotFound, all naming the line) the components created so far are
// destroyed again.
void ReadComponentFromText(const String& Text, TComponent* Root);
// Several texts read into Root as one load (an ancestor form's text, then its descendant's,
// which says `inherited` for what the ancestor made): references resolve and Loaded runs
// once, after the last.
void ReadComponentFromTexts(const std::vector<String>& Texts, TComponent* Root);
// Creates the root by its class name (registered with RegisterClass) with Owner, and reads
// the text into it; nothing of it is left on an error.
TComponent* CreateComponentFromText(const String& Text, TComponent* Owner);
// The same, reading the text from the stream's position to its end.
void ReadComponentFromStream(TStream& Stream, TComponent* Root);
