// Finding the installed font file for a logical font through fontconfig, with the classic
// user-interface face names mapped onto installed look-alikes.
#pragma once

#include "platform/base/Types.h"

struct TFontFile {
  String Path;
  int Index = 0;          // face index inside a collection file
  String Family;          // the family fontconfig chose
  bool SynthBold = false;    // bold asked for, but the face is not bold
  bool SynthItalic = false;  // italic asked for, but the face is upright
};

// The best installed face for the name (UTF-8), weight (FW_*) and slant. Unknown names fall
// back to the sans-serif default. Throws EOutOfResources when no font is installed at all.
TFontFile MatchFontFile(const String& face, int weight, bool italic);
