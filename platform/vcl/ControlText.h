// Caption text of the standard controls: drawn with DrawTextW in the canvas's font, in the
// font's colour when enabled and in the classic embossed grey when disabled.
#pragma once

#include "platform/gdi/TextLayout.h"
#include "platform/vcl/Canvas.h"

// Draws Text into R with Flags (DT_CALCRECT: only measures, R then holds the extent). The
// canvas's brush is set to clear so that only the glyphs are drawn.
void DrawControlText(TCanvas* Canvas, const String& Text, TRect& R, UINT Flags, bool Enabled);

// The rectangle that Text takes in Font when drawn into R with Flags (measured on a screen
// device context, for sizing a control before it paints).
TRect MeasureControlText(TFont* Font, const String& Text, const TRect& R, UINT Flags);

// Whether CharCode is the accelerator of Caption: the character after a single '&' ("&&" is
// a plain ampersand); letters match regardless of case.
bool IsAccel(unsigned CharCode, const String& Caption);
