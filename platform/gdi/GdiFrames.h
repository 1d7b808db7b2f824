// Classic frame drawing: DrawEdge (3D borders) and DrawFrameControl (push buttons, check boxes,
// radio buttons, caption buttons, scroll arrows, size grip) in the system colours.
#pragma once

#include "platform/gdi/GdiTypes.h"

enum : UINT {
  BDR_RAISEDOUTER = 0x1,
  BDR_SUNKENOUTER = 0x2,
  BDR_RAISEDINNER = 0x4,
  BDR_SUNKENINNER = 0x8,
  BDR_OUTER = 0x3,
  BDR_INNER = 0xC,
  BDR_RAISED = 0x5,
  BDR_SUNKEN = 0xA,
  EDGE_RAISED = BDR_RAISEDOUTER | BDR_RAISEDINNER,
  EDGE_SUNKEN = BDR_SUNKENOUTER | BDR_SUNKENINNER,
  EDGE_ETCHED = BDR_SUNKENOUTER | BDR_RAISEDINNER,
  EDGE_BUMP = BDR_RAISEDOUTER | BDR_SUNKENINNER,
};

enum : UINT {
  BF_LEFT = 0x1,
  BF_TOP = 0x2,
  BF_RIGHT = 0x4,
  BF_BOTTOM = 0x8,
  BF_TOPLEFT = BF_TOP | BF_LEFT,
  BF_TOPRIGHT = BF_TOP | BF_RIGHT,
  BF_BOTTOMLEFT = BF_BOTTOM | BF_LEFT,
  BF_BOTTOMRIGHT = BF_BOTTOM | BF_RIGHT,
  BF_RECT = BF_LEFT | BF_TOP | BF_RIGHT | BF_BOTTOM,
  BF_DIAGONAL = 0x10,
  BF_DIAGONAL_ENDTOPRIGHT = BF_DIAGONAL | BF_TOP | BF_RIGHT,
  BF_DIAGONAL_ENDTOPLEFT = BF_DIAGONAL | BF_TOP | BF_LEFT,
  BF_DIAGONAL_ENDBOTTOMLEFT = BF_DIAGONAL | BF_BOTTOM | BF_LEFT,
  BF_DIAGONAL_ENDBOTTOMRIGHT = BF_DIAGONAL | BF_BOTTOM | BF_RIGHT,
  BF_MIDDLE = 0x800,
  BF_SOFT = 0x1000,
  BF_ADJUST = 0x2000,
  BF_FLAT = 0x4000,
  BF_MONO = 0x8000,
};

// Each ring is one pixel: the outer one in 3D light / dark shadow when raised (shadow /
// highlight when sunken), the inner one in highlight / shadow when raised (dark shadow / 3D
// light when sunken); top and left take the first colour, the corners top-right and
// bottom-left the second. BF_SOFT swaps the top-left colours of the two rings, BF_FLAT draws
// shadow then face, BF_MONO window frame then window. BF_MIDDLE fills the inside with the face
// colour (window colour when mono); BF_ADJUST leaves the inside in rect. The diagonal forms draw
// one line across rect from corner to corner.
BOOL DrawEdge(HDC dc, RECT* rect, UINT edge, UINT flags);

enum : UINT {
  DFC_CAPTION = 1,
  DFC_MENU = 2,
  DFC_SCROLL = 3,
  DFC_BUTTON = 4,
};

enum : UINT {
  DFCS_BUTTONCHECK = 0x0,
  DFCS_BUTTONRADIOIMAGE = 0x1,
  DFCS_BUTTONRADIOMASK = 0x2,
  DFCS_BUTTONRADIO = 0x4,
  DFCS_BUTTON3STATE = 0x8,
  DFCS_BUTTONPUSH = 0x10,
  DFCS_CAPTIONCLOSE = 0x0,
  DFCS_CAPTIONMIN = 0x1,
  DFCS_CAPTIONMAX = 0x2,
  DFCS_CAPTIONRESTORE = 0x3,
  DFCS_CAPTIONHELP = 0x4,
  DFCS_SCROLLUP = 0x0,
  DFCS_SCROLLDOWN = 0x1,
  DFCS_SCROLLLEFT = 0x2,
  DFCS_SCROLLRIGHT = 0x3,
  DFCS_SCROLLCOMBOBOX = 0x5,
  DFCS_SCROLLSIZEGRIP = 0x8,
  DFCS_SCROLLSIZEGRIPRIGHT = 0x10,
  DFCS_MENUARROW = 0x0,
  DFCS_MENUCHECK = 0x1,
  DFCS_MENUBULLET = 0x2,
  DFCS_MENUARROWRIGHT = 0x4,
  DFCS_INACTIVE = 0x100,
  DFCS_PUSHED = 0x200,
  DFCS_CHECKED = 0x400,
  DFCS_TRANSPARENT = 0x800,
  DFCS_HOT = 0x1000,
  DFCS_ADJUSTRECT = 0x2000,
  DFCS_FLAT = 0x4000,
  DFCS_MONO = 0x8000,
};

// Draws the control's classic image into rect. Push buttons honour DFCS_ADJUSTRECT by leaving
// their face's inside in rect. Check boxes and radio buttons use the largest square centred in
// rect. Menu glyphs are masks: black on white, for the caller to blit in its colours. FALSE for
// a bad DC or an unknown type or part.
BOOL DrawFrameControl(HDC dc, RECT* rect, UINT type, UINT state);

enum : UINT {
  DC_ACTIVE = 0x1,
  DC_SMALLCAP = 0x2,
  DC_ICON = 0x4,
  DC_TEXT = 0x8,
  DC_INBUTTON = 0x10,
  DC_GRADIENT = 0x20,
  DC_BUTTONS = 0x1000,
};

// The window-independent part of DrawCaption, for the window layer: the caption background
// (active or inactive caption colour, a left-to-right gradient into the gradient colour with
// DC_GRADIENT) and, with DC_TEXT, the text in the caption font of the non-client metrics (the
// small-caption font with DC_SMALLCAP), vertically centred and cut with an ellipsis. With
// DC_ICON the text starts further right, leaving CaptionIconCell for the caller's icon. The
// DC's font, colours and background mode are kept.
BOOL DrawCaptionBar(HDC dc, const RECT* rect, const String& text, UINT flags);
// Where DrawCaptionBar leaves room for the small icon: 16 x 16, vertically centred.
TRect CaptionIconCell(const RECT& rect);
