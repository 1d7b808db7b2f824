// The painters of the theme classes, one per family of parts. They draw a part and state that
// PartColors knows into a non-empty logical rectangle; the caller has limited the DC's clip to
// it. Internal to the themes.
#pragma once

#include "platform/themes/ThemeColors.h"

void PaintWindowPart(HDC dc, int part, int state, const TRect& r, const TPartColors& c);
void PaintButtonPart(HDC dc, int part, int state, const TRect& r, const TPartColors& c);
void PaintScrollBarPart(HDC dc, int part, int state, const TRect& r, const TPartColors& c);
// TAB, EDIT, LISTBOX, COMBOBOX and GLOBALS.
void PaintControlPart(TThemeClass cls, HDC dc, int part, int state, const TRect& r, const TPartColors& c);

// Check and radio boxes keep this size, centred in their cell (smaller when the cell is).
constexpr int kCheckBoxSize = 13;
TRect CheckBoxCell(const TRect& r);
