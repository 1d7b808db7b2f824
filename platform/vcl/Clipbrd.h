// Clipboard(): the component library's clipboard object over the platform's clipboard, for text.
#pragma once

#include "platform/base/Exceptions.h"
#include "platform/base/Types.h"

SK_DECLARE_EXCEPTION(EClipboardException, Exception);

class TClipboard {
 public:
  // Open and Close nest; the outermost pair opens and closes the platform's clipboard. Open
  // raises EClipboardException when another holds it open.
  void Open();
  void Close();
  void Clear();
  bool HasFormat(unsigned Format) const;
  // The text (UTF-8), empty when the clipboard holds none.
  String AsText();
  void SetAsText(const String& Value);

 private:
  int FOpenCount = 0;
};

TClipboard* Clipboard();
