// What callers lay out by: content rectangles, part sizes, transparency, the colours of the
// parts, and the system colours, sizes and fonts the theme keeps.
#include <algorithm>

#include "platform/gdi/FramePaint.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/SysMetrics.h"
#include "platform/themes/ThemeDraw.h"
#include "platform/themes/ThemeRender.h"

namespace {

// Answers layout and colour questions about theme parts without drawing them. The functions that
// take a part resolve the handle with ThemeClassOf and then use PartColors to turn away parts and
// states the class does not have, so the helpers here can use broad default cases. ContentInsets
// serves both the content rectangle and the minimum size of many stretching parts, and NaturalSize
// feeds MinimumSize, which keeps these answers in step. The GetThemeSys functions ignore the theme
// and pass on the system's values.
struct TInsets {
  int Left, Top, Right, Bottom;
};

bool IsCaptionButton(int part) {
  return part == WP_MINBUTTON || part == WP_MAXBUTTON || part == WP_CLOSEBUTTON ||
         part == WP_SMALLCLOSEBUTTON || part == WP_RESTOREBUTTON || part == WP_HELPBUTTON;
}

// Relies on the tab item parts being numbered consecutively. Part numbers repeat between classes,
// so the class must be checked first, as it must for IsCaptionButton.
bool IsTabItem(int part) { return part >= TABP_TABITEM && part <= TABP_TOPTABITEMBOTHEDGE; }

// Border plus padding on each side of the part's content.
TInsets ContentInsets(TThemeClass cls, int part) {
  switch (cls) {
    case TThemeClass::Window:
      switch (part) {
        case WP_CAPTION: case WP_SMALLCAPTION: return {3, 1, 3, 0};
        case WP_FRAMELEFT: case WP_SMALLFRAMELEFT: return {1, 0, 0, 0};
        case WP_FRAMERIGHT: case WP_SMALLFRAMERIGHT: return {0, 0, 1, 0};
        case WP_FRAMEBOTTOM: case WP_SMALLFRAMEBOTTOM: return {0, 0, 1, 1};
        case WP_DIALOG: return {0, 0, 0, 0};
        default: return {2, 2, 2, 2};  // caption buttons: the glyph's room
      }
    case TThemeClass::Button:
      switch (part) {
        case BP_PUSHBUTTON: return {3, 3, 3, 3};
        case BP_GROUPBOX: return {4, 4, 4, 4};
        default: return {0, 0, 0, 0};  // check and radio boxes: the inside of the box, below
      }
    case TThemeClass::ScrollBar: return {0, 0, 0, 0};
    case TThemeClass::Tab:
      // A tab item of 60 by 20 at the origin gets the content rectangle (6, 3) to (54, 19).
      if (IsTabItem(part)) return {6, 3, 6, 1};
      return part == TABP_PANE ? TInsets{1, 1, 1, 1} : TInsets{0, 0, 0, 0};
    case TThemeClass::Edit: return {3, 2, 3, 2};
    case TThemeClass::ListBox: return part == LBCP_ITEM ? TInsets{2, 0, 2, 0} : TInsets{1, 1, 1, 1};
    case TThemeClass::ComboBox:
      switch (part) {
        case CP_BORDER: return {3, 2, 3, 2};
        case CP_READONLY: return {3, 3, 3, 3};
        case CP_BACKGROUND: return {0, 0, 0, 0};
        default: return {1, 1, 1, 1};
      }
    case TThemeClass::Globals: return part == GP_BORDER ? TInsets{1, 1, 1, 1} : TInsets{0, 0, 0, 0};
  }
  return {0, 0, 0, 0};
}

// Parts drawn at a fixed natural size whatever their rectangle (zero: they stretch), and the
// smallest size of the stretching ones.
TSize NaturalSize(TThemeClass cls, int part) {
  switch (cls) {
    case TThemeClass::Window:
      // Must come before the next test, because IsCaptionButton also accepts the small close
      // button and would give it the full-size metrics.
      if (part == WP_SMALLCLOSEBUTTON) return {GetSystemMetrics(SM_CXSMSIZE) - 4, GetSystemMetrics(SM_CYSMSIZE) - 4};
      if (IsCaptionButton(part)) return {GetSystemMetrics(SM_CXSIZE) - 4, GetSystemMetrics(SM_CYSIZE) - 4};
      return {};
    case TThemeClass::Button:
      return part == BP_CHECKBOX || part == BP_RADIOBUTTON ? TSize{kCheckBoxSize, kCheckBoxSize} : TSize{};
    case TThemeClass::ScrollBar:
      if (part == SBP_ARROWBTN || part == SBP_SIZEBOX)
        return {GetSystemMetrics(SM_CXVSCROLL), GetSystemMetrics(SM_CYHSCROLL)};
      if (part == SBP_GRIPPERHORZ || part == SBP_GRIPPERVERT) return {8, 8};
      return {};
    default:
      return {};
  }
}

TSize MinimumSize(TThemeClass cls, int part) {
  const TSize natural = NaturalSize(cls, part);
  // A positive width is the mark of a fixed part, here and in GetThemePartSize; such a part's
  // minimum is its natural size.
  if (natural.cx > 0) return natural;
  switch (cls) {
    case TThemeClass::Window:
      // Captions have a minimum height only; the zero leaves their width free.
      if (part == WP_CAPTION) return {0, GetSystemMetrics(SM_CYCAPTION)};
      if (part == WP_SMALLCAPTION) return {0, GetSystemMetrics(SM_CYSMCAPTION)};
      if (part == WP_DIALOG) return {0, 0};
      // What is left of the class, such as the frame sides, needs at least the thickness of a
      // sizing frame.
      return {GetSystemMetrics(SM_CXFRAME), GetSystemMetrics(SM_CYFRAME)};
    case TThemeClass::ScrollBar:
      if (part == SBP_THUMBBTNHORZ) return {GetSystemMetrics(SM_CXHTHUMB), GetSystemMetrics(SM_CYHSCROLL)};
      if (part == SBP_THUMBBTNVERT) return {GetSystemMetrics(SM_CXVSCROLL), GetSystemMetrics(SM_CYVTHUMB)};
      return {0, 0};
    default: {
      // Room for the border and padding on both sides.
      const TInsets in = ContentInsets(cls, part);
      // A push button with insets of 3 on each side comes to 6 by 6.
      return {in.Left + in.Right, in.Top + in.Bottom};
    }
  }
}

}  // namespace

HRESULT GetThemeBackgroundContentRect(HTHEME theme, HDC dc, int part, int state, const RECT* bounds,
                                      RECT* content) {
  (void)dc;
  const std::optional<TThemeClass> cls = ThemeClassOf(theme);
  if (!cls) return E_HANDLE;
  if (!bounds || !content) return E_POINTER;
  // The colours are not used; the call only tells whether the class has this part and state.
  if (!PartColors(*cls, part, state)) return E_INVALIDARG;
  TRect r = ClampedRect(*bounds);
  if (*cls == TThemeClass::Button && (part == BP_CHECKBOX || part == BP_RADIOBUTTON)) {
    // The content is the inside of the box itself, not of the whole rectangle, which may be
    // larger; the next line takes off one pixel of border on each side.
    r = CheckBoxCell(r);
    InflateRect(r, -1, -1);
  } else {
    const TInsets in = ContentInsets(*cls, part);
    r = {r.Left + in.Left, r.Top + in.Top, r.Right - in.Right, r.Bottom - in.Bottom};
  }
  // A part too small for its insets has its content collapse inside it.
  const TRect b = ClampedRect(*bounds);
  // The upper limit is never below the lower one, even for inverted bounds, because std::clamp is
  // undefined otherwise.
  r.Left = std::clamp(r.Left, b.Left, std::max(b.Left, b.Right));
  r.Top = std::clamp(r.Top, b.Top, std::max(b.Top, b.Bottom));
  // Uses the left edge already clamped above, so the order matters. An edit 4 wide at 0 has insets
  // of 3 and 3: left is 3, right would be 1 and is raised to 3, which leaves an empty width inside
  // the part.
  r.Right = std::clamp(r.Right, r.Left, std::max(r.Left, b.Right));
  r.Bottom = std::clamp(r.Bottom, r.Top, std::max(r.Top, b.Bottom));
  *content = r;
  return S_OK;
}

HRESULT GetThemePartSize(HTHEME theme, HDC dc, int part, int state, const RECT* rect, THEMESIZE kind,
                         SIZE* size) {
  (void)dc;
  const std::optional<TThemeClass> cls = ThemeClassOf(theme);
  if (!cls) return E_HANDLE;
  if (!size) return E_POINTER;
  // The range test relies on TS_MIN, TS_TRUE and TS_DRAW being consecutive values.
  if (!PartColors(*cls, part, state) || kind < TS_MIN || kind > TS_DRAW) return E_INVALIDARG;
  const TSize natural = NaturalSize(*cls, part), minimum = MinimumSize(*cls, part);
  if (kind == TS_MIN) {
    *size = minimum;
  } else if (kind == TS_TRUE || !rect) {
    *size = natural.cx > 0 ? natural : minimum;
  } else {
    const TRect r = ClampedRect(*rect);
    // An inverted rectangle counts as no room, so the size cannot be negative. With a room of 5 by
    // 20, a gripper of 8 by 8 is answered as 5 by 8, since each direction is cut on its own.
    const TSize room{std::max(0, r.Width()), std::max(0, r.Height())};
    // Fixed parts shrink into a smaller rectangle but never grow; the others fill it.
    *size = natural.cx > 0 ? TSize{std::min(natural.cx, room.cx), std::min(natural.cy, room.cy)} : room;
  }
  return S_OK;
}

BOOL IsThemeBackgroundPartiallyTransparent(HTHEME theme, int part, int state) {
  const std::optional<TThemeClass> cls = ThemeClassOf(theme);
  // A bad handle and an unknown part both end as an empty c and give FALSE. Past the next check
  // cls is known to hold a class.
  const std::optional<TPartColors> c = cls ? PartColors(*cls, part, state) : std::nullopt;
  if (!c) return FALSE;
  switch (*cls) {
    // A caption button covers its rectangle only with a fill at full opacity; with no fill or a
    // lighter one the caption behind it shows through. The other window parts count as opaque.
    case TThemeClass::Window: return IsCaptionButton(part) && !(c->HasFill && c->FillOpacity >= 1.0f);
    case TThemeClass::Button: return TRUE;  // rounded corners, boxes in their cell, open group boxes
    case TThemeClass::ScrollBar: return part == SBP_GRIPPERHORZ || part == SBP_GRIPPERVERT;
    case TThemeClass::Tab: return IsTabItem(part);
    case TThemeClass::ComboBox:
      return part == CP_READONLY || part == CP_DROPDOWNBUTTON || part == CP_DROPDOWNBUTTONRIGHT ||
             part == CP_DROPDOWNBUTTONLEFT;
    case TThemeClass::Globals: return TRUE;  // lines and borders only
    default: return FALSE;
  }
}

HRESULT GetThemeColor(HTHEME theme, int part, int state, int propId, COLORREF* color) {
  const std::optional<TThemeClass> cls = ThemeClassOf(theme);
  if (!cls) return E_HANDLE;
  if (!color) return E_POINTER;
  const std::optional<TPartColors> c = PartColors(*cls, part, state);
  if (!c) return E_INVALIDARG;
  switch (propId) {
    // Fill is the top of the gradient, so the plain fill colour and the first gradient colour are
    // the same answer.
    case TMT_FILLCOLOR: case TMT_GRADIENTCOLOR1: case TMT_EDGEFILLCOLOR:
      if (!c->HasFill) return E_PROP_ID_UNSUPPORTED;
      *color = c->Fill;
      return S_OK;
    case TMT_GRADIENTCOLOR2:
      if (!c->HasFill) return E_PROP_ID_UNSUPPORTED;
      *color = c->FillEnd;
      return S_OK;
    case TMT_BORDERCOLOR: case TMT_EDGESHADOWCOLOR: case TMT_EDGEDKSHADOWCOLOR:
      if (!c->HasBorder) return E_PROP_ID_UNSUPPORTED;
      *color = c->Border;
      return S_OK;
    // The light edge has no flag of its own and counts as present when the part has a border.
    case TMT_EDGELIGHTCOLOR: case TMT_EDGEHIGHLIGHTCOLOR:
      if (!c->HasBorder) return E_PROP_ID_UNSUPPORTED;
      *color = c->Light;
      return S_OK;
    // The same grey that DrawThemeText uses for disabled parts, so the answer matches the drawn
    // text.
    case TMT_TEXTCOLOR: *color = c->Disabled ? kDisabledText : c->Text; return S_OK;
    case TMT_GLYPHCOLOR: *color = c->Glyph; return S_OK;
    // One accent for the whole theme, though the part and state must still be valid to get here.
    case TMT_ACCENTCOLORHINT: *color = kAccent; return S_OK;
  }
  // As with the other failures, the caller's colour is left unchanged.
  return E_PROP_ID_UNSUPPORTED;
}

COLORREF GetThemeSysColor(HTHEME theme, int colorId) {
  (void)theme;
  // The handle is not looked up, so a null or closed theme gets the same answer.
  return GetSysColor(colorId);
}

int GetThemeSysSize(HTHEME theme, int sizeId) {
  (void)theme;
  return GetSystemMetrics(sizeId);
}

HRESULT GetThemeSysFont(HTHEME theme, int fontId, LOGFONT* font) {
  (void)theme;
  if (!font) return E_POINTER;
  NONCLIENTMETRICS ncm;
  // The size must be set before the call, since SystemParametersInfo uses it to tell which layout
  // of the structure it is given.
  ncm.cbSize = sizeof ncm;
  if (!SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof ncm, &ncm, 0)) return E_FAIL;
  switch (fontId) {
    case TMT_CAPTIONFONT: *font = ncm.lfCaptionFont; return S_OK;
    case TMT_SMALLCAPTIONFONT: *font = ncm.lfSmCaptionFont; return S_OK;
    case TMT_MENUFONT: *font = ncm.lfMenuFont; return S_OK;
    case TMT_STATUSFONT: *font = ncm.lfStatusFont; return S_OK;
    case TMT_MSGBOXFONT: *font = ncm.lfMessageFont; return S_OK;
  }
  // Reached only for an id that is none of the five fonts; font has not been written.
  return E_INVALIDARG;
}
