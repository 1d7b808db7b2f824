// The text form parser: turns `object Name: TClass ... end` text into a TFormObject tree.
#pragma once

#include "platform/base/FormText.h"

// Raises EParserError "Line <n>: <what was wrong>" for text that does not follow the format,
// also for nesting deeper than MaxFormNesting.
TFormObject ParseFormText(const String& Text);
