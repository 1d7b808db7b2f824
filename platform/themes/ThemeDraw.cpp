// Drawing a part's background and its text (checks, clipping to the part and the clip
// rectangle, the dispatch to the painters of each class) and the parent's background.
#include "platform/themes/ThemeDraw.h"

#include "platform/gdi/FramePaint.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiText.h"
#include "platform/gdi/SysColors.h"
#include "platform/themes/ThemeRender.h"

HRESULT DrawThemeBackground(HTHEME theme, HDC dc, int partId, int state, const RECT* rect, const RECT* clip) {
  const std::optional<TThemeClass> cls = ThemeClassOf(theme);
  if (!cls || GetObjectType(dc) == 0) return E_HANDLE;
  if (!rect) return E_POINTER;
  const std::optional<TPartColors> colors = PartColors(*cls, partId, state);
  if (!colors) return E_INVALIDARG;
  // Kept within the drawing layer's range, so the painters' sums of coordinates cannot overflow.
  const TRect part = ClampedRect(*rect);
  TRect r = part;
  if (clip && !IntersectRect(r, r, ClampedRect(*clip))) return S_OK;
  if (r.IsEmpty()) return S_OK;
  // The painters may reach past the part (outlines of shapes that continue beyond it), so the
  // DC's clip is narrowed to the part and the clip rectangle for them.
  const int saved = SaveDC(dc);
  if (saved == 0) return E_FAIL;
  IntersectClipRect(dc, r.Left, r.Top, r.Right, r.Bottom);
  switch (*cls) {
    case TThemeClass::Window: PaintWindowPart(dc, partId, state, part, *colors); break;
    case TThemeClass::Button: PaintButtonPart(dc, partId, state, part, *colors); break;
    case TThemeClass::ScrollBar: PaintScrollBarPart(dc, partId, state, part, *colors); break;
    default: PaintControlPart(*cls, dc, partId, state, part, *colors); break;
  }
  RestoreDC(dc, saved);
  return S_OK;
}

HRESULT DrawThemeText(HTHEME theme, HDC dc, int part, int state, const String& text, int count,
                      DWORD flags, DWORD flags2, const RECT* rect) {
  const std::optional<TThemeClass> cls = ThemeClassOf(theme);
  if (!cls || GetObjectType(dc) == 0) return E_HANDLE;
  if (!rect) return E_POINTER;
  const std::optional<TPartColors> colors = PartColors(*cls, part, state);
  if (!colors) return E_INVALIDARG;
  const int saved = SaveDC(dc);
  if (saved == 0) return E_FAIL;
  if ((flags2 & DTT_GRAYED) || colors->Disabled) SetTextColor(dc, kDisabledText);
  SetBkMode(dc, TRANSPARENT);
  RECT r = *rect;
  DrawTextW(dc, text, count, &r, flags & ~UINT(DT_CALCRECT));
  RestoreDC(dc, saved);
  return S_OK;
}

HRESULT GetThemeTextExtent(HTHEME theme, HDC dc, int part, int state, const String& text, int count,
                           DWORD flags, const RECT* bounding, RECT* extent) {
  const std::optional<TThemeClass> cls = ThemeClassOf(theme);
  if (!cls || GetObjectType(dc) == 0) return E_HANDLE;
  if (!extent) return E_POINTER;
  if (!PartColors(*cls, part, state)) return E_INVALIDARG;
  RECT r = bounding ? *bounding : RECT{};
  if (DrawTextW(dc, text, count, &r, flags | DT_CALCRECT) == 0 && !text.empty() && count != 0) return E_FAIL;
  *extent = r;
  return S_OK;
}

namespace {
TParentBackgroundPainter& ParentPainter() {
  static TParentBackgroundPainter painter;
  return painter;
}
}  // namespace

void SetParentBackgroundPainter(TParentBackgroundPainter painter) { ParentPainter() = std::move(painter); }

HRESULT DrawThemeParentBackground(HWND child, HDC dc, const RECT* rect) {
  if (GetObjectType(dc) == 0) return E_HANDLE;
  if (ParentPainter() && ParentPainter()(child, dc, rect)) return S_OK;
  RECT area;
  if (rect) {
    area = *rect;
  } else if (GetClipBox(dc, &area) == ERROR) {
    return E_FAIL;
  }
  FillColor(dc, ClampedRect(area), GetSysColor(COLOR_BTNFACE));
  return S_OK;
}
