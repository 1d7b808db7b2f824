// gdi-sheet <out.png> [scale [left top width height]]: draws DrawEdge, DrawFrameControl and text samples onto a 32-bit
// DIB section and writes it (or the part given) as a PNG, to check the classic look by eye.
#include <cstdio>

#include "platform/base/ProgramMain.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiFrames.h"
#include "platform/gdi/GdiText.h"
#include "platform/gdi/SysColors.h"
#include "tools/common/SheetPng.h"

namespace {

// Draws four sections into one device context, each in its own band of the sheet, and hands the
// finished sheet to WriteSheet. The sections share the context's state: main sets transparent text
// once, and Label leaves its font and colour selected, so a section sets what it needs before
// drawing its own text. Positions are fixed pixels, apart from the font samples, which stack by
// measured height.
constexpr int kWidth = 640, kHeight = 480;

// The caller owns the font and must delete it once it is no longer selected.
HFONT Font(const char* face, LONG height, LONG weight = FW_NORMAL, bool italic = false,
           bool underline = false) {
  LOGFONT lf;
  lf.lfHeight = height;
  lf.lfWeight = weight;
  lf.lfItalic = italic;
  lf.lfUnderline = underline;
  SetLogFontFace(lf, face);
  return CreateFontIndirect(&lf);
}

void Label(HDC dc, int x, int y, const char* text) {
  SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
  SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
  TextOut(dc, x, y, text);
}

void Edges(HDC dc) {
  Label(dc, 10, 8, "DrawEdge: raised, sunken, etched, bump, soft, flat, mono, middle, outer, diagonals");
  const struct { UINT edge, flags; } edges[] = {
      {EDGE_RAISED, BF_RECT},         {EDGE_SUNKEN, BF_RECT},         {EDGE_ETCHED, BF_RECT},
      {EDGE_BUMP, BF_RECT},           {EDGE_RAISED, BF_RECT | BF_SOFT}, {EDGE_SUNKEN, BF_RECT | BF_FLAT},
      {BDR_OUTER, BF_RECT | BF_MONO}, {EDGE_SUNKEN, BF_RECT | BF_MIDDLE}, {BDR_RAISEDOUTER, BF_RECT},
      {EDGE_RAISED, BF_DIAGONAL_ENDTOPRIGHT}, {EDGE_SUNKEN, BF_DIAGONAL_ENDBOTTOMRIGHT},
  };
  int x = 10;
  for (const auto& e : edges) {
    RECT r{x, 26, x + 40, 56};
    // The sheet is already button-face coloured, so the interior that BF_MIDDLE fills would not
    // show. The window colour underneath makes a missing fill visible.
    if (e.flags & BF_MIDDLE) FillRect(dc, &r, GetSysColorBrush(COLOR_WINDOW));
    DrawEdge(dc, &r, e.edge, e.flags);
    // 40 pixels of edge and a gap of 12; the eleventh sample ends at x 570, inside the 640-pixel
    // sheet.
    x += 52;
  }
}

void FrameControls(HDC dc) {
  Label(dc, 10, 66, "DrawFrameControl: push buttons, check boxes, radio buttons");
  const UINT push[] = {0, DFCS_PUSHED, DFCS_CHECKED, DFCS_FLAT, DFCS_MONO, DFCS_INACTIVE};
  int x = 10;
  for (UINT s : push) {
    RECT r{x, 84, x + 64, 107};
    // DFCS_ADJUSTRECT shrinks r to the area inside the border, and the caption below is centred in
    // that.
    DrawFrameControl(dc, &r, DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_ADJUSTRECT | s);
    SetBkMode(dc, TRANSPARENT);
    SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    SetTextColor(dc, GetSysColor(s & DFCS_INACTIVE ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
    // Moves the caption with the pressed face, one pixel right and down.
    if (s & DFCS_PUSHED) OffsetRect(r, 1, 1);
    DrawTextW(dc, "&Button", -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    x += 72;
  }
  const UINT checks[] = {0, DFCS_CHECKED, DFCS_CHECKED | DFCS_BUTTON3STATE, DFCS_PUSHED,
                         DFCS_CHECKED | DFCS_INACTIVE, DFCS_FLAT | DFCS_CHECKED, DFCS_MONO | DFCS_CHECKED};
  x = 10;
  for (UINT s : checks) {
    RECT r{x, 116, x + 13, 129};
    DrawFrameControl(dc, &r, DFC_BUTTON, DFCS_BUTTONCHECK | s);
    RECT radio{x + 20, 116, x + 32, 128};
    DrawFrameControl(dc, &radio, DFC_BUTTON, DFCS_BUTTONRADIO | s);
    x += 48;
  }
  // The same marks at 24 x 24, to show how they scale beyond the 13-pixel box and 12-pixel radio
  // button.
  RECT big{360, 112, 384, 136};
  DrawFrameControl(dc, &big, DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_CHECKED);
  RECT bigRadio{392, 112, 416, 136};
  DrawFrameControl(dc, &bigRadio, DFC_BUTTON, DFCS_BUTTONRADIO | DFCS_CHECKED);
}

void CaptionAndScroll(HDC dc) {
  Label(dc, 10, 144, "Caption buttons (normal, pushed, inactive) and scroll parts");
  int x = 10;
  for (UINT s : {0u, UINT(DFCS_PUSHED), UINT(DFCS_INACTIVE)}) {
    for (UINT g : {DFCS_CAPTIONMIN, DFCS_CAPTIONMAX, DFCS_CAPTIONRESTORE, DFCS_CAPTIONHELP, DFCS_CAPTIONCLOSE}) {
      RECT r{x, 162, x + 16, 176};
      DrawFrameControl(dc, &r, DFC_CAPTION, g | s);
      x += 18;
    }
    // Five buttons at 18 pixels plus this gap make 102 per state, so the groups start at x 10, 112
    // and 214.
    x += 12;
  }
  x = 10;
  for (UINT s : {0u, UINT(DFCS_PUSHED), UINT(DFCS_INACTIVE), UINT(DFCS_FLAT)}) {
    for (UINT p : {DFCS_SCROLLUP, DFCS_SCROLLDOWN, DFCS_SCROLLLEFT, DFCS_SCROLLRIGHT, DFCS_SCROLLCOMBOBOX}) {
      RECT r{x, 184, x + 16, 200};
      DrawFrameControl(dc, &r, DFC_SCROLL, p | s);
      x += 18;
    }
    x += 12;
  }
  // x is now 418, just past the four groups of scroll parts, so the grip ends the row.
  RECT grip{x, 184, x + 16, 200};
  DrawFrameControl(dc, &grip, DFC_SCROLL, DFCS_SCROLLSIZEGRIP);
  // Caption bars: active with gradient and buttons, inactive, small.
  RECT bar{460, 84, 630, 102};
  DrawCaptionBar(dc, &bar, "Active caption with a long title", DC_ACTIVE | DC_GRADIENT | DC_TEXT | DC_ICON);
  // Taken from the bar's own edges and drawn after it, as the caption bar would otherwise paint
  // over the button.
  RECT button{bar.Right - 18, bar.Top + 2, bar.Right - 2, bar.Bottom - 2};
  DrawFrameControl(dc, &button, DFC_CAPTION, DFCS_CAPTIONCLOSE);
  RECT off{460, 106, 630, 124};
  DrawCaptionBar(dc, &off, "Inactive caption", DC_GRADIENT | DC_TEXT);
  RECT small{460, 128, 630, 143};
  DrawCaptionBar(dc, &small, "Small caption", DC_ACTIVE | DC_SMALLCAP | DC_TEXT);
}

void Texts(HDC dc) {
  Label(dc, 10, 210, "Text: faces, styles, alignment, mnemonics, word wrap");
  const struct { const char* face; LONG height; LONG weight; bool italic, underline; } faces[] = {
      {"MS Sans Serif", -11, FW_NORMAL, false, false}, {"Tahoma", -11, FW_BOLD, false, false},
      {"Segoe UI", -12, FW_NORMAL, true, false},      {"Arial", -16, FW_NORMAL, false, true},
      {"Verdana", -13, FW_NORMAL, false, false},      {"Times New Roman", -18, FW_BOLD, true, false},
      {"Courier New", -13, FW_NORMAL, false, false},
  };
  int y = 228;
  for (const auto& f : faces) {
    HFONT font = Font(f.face, f.height, f.weight, f.italic, f.underline);
    HGDIOBJ old = SelectObject(dc, font);
    SetTextColor(dc, 0x000000);
    char line[128];
    std::snprintf(line, sizeof line, "%s %ld: The quick brown fox jumps over the lazy dog 0123",
                  f.face, long(f.height));
    TextOut(dc, 10, y, line);
    SIZE size;
    GetTextExtentPoint32(dc, line, -1, &size);
    // Advances by the measured height, so faces of different sizes do not overlap.
    y += size.cy + 2;
    // The old font goes back first, because a GDI object must not be deleted while it is selected
    // in a device context.
    SelectObject(dc, old);
    DeleteObject(font);
  }
  // Caption text on a caption-coloured bar, opaque selected text and struck-out text.
  RECT bar{10, y + 4, 300, y + 22};
  FillRect(dc, &bar, GetSysColorBrush(COLOR_ACTIVECAPTION));
  LOGFONT lf;
  lf.lfHeight = -11;
  lf.lfWeight = FW_BOLD;
  SetLogFontFace(lf, "Tahoma");
  HFONT caption = CreateFontIndirect(&lf);
  HGDIOBJ old = SelectObject(dc, caption);
  SetTextColor(dc, GetSysColor(COLOR_CAPTIONTEXT));
  RECT text = bar;
  text.Left += 4;
  DrawTextW(dc, "Caption text in the caption font", -1, &text, DT_SINGLELINE | DT_VCENTER);
  // Opaque mode makes TextOut fill the background behind the letters with the highlight colour. It
  // is switched back afterwards because the later text expects transparent mode.
  SetBkMode(dc, OPAQUE);
  SetBkColor(dc, GetSysColor(COLOR_HIGHLIGHT));
  SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
  TextOut(dc, 320, y + 6, "Selected (opaque)");
  SetBkMode(dc, TRANSPARENT);
  // lf still holds the Tahoma face and height, so only weight and strike-out change.
  lf.lfWeight = FW_NORMAL;
  lf.lfStrikeOut = 1;
  HFONT struck = CreateFontIndirect(&lf);
  SelectObject(dc, struck);
  // A COLORREF keeps red in its lowest byte, so this is dark red.
  SetTextColor(dc, 0x000080);
  TextOut(dc, 440, y + 6, "Struck out");
  // Unwinds in reverse: caption replaces struck before struck is deleted, then old replaces
  // caption.
  SelectObject(dc, caption);
  DeleteObject(struck);
  SelectObject(dc, old);
  DeleteObject(caption);

  // Alignment boxes and a wrapped paragraph.
  SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
  SetTextColor(dc, 0x000000);
  const UINT aligns[] = {DT_LEFT | DT_TOP, DT_CENTER | DT_VCENTER, DT_RIGHT | DT_BOTTOM};
  int x = 10;
  for (UINT a : aligns) {
    RECT box{x, 412, x + 100, 462};
    FillRect(dc, &box, GetSysColorBrush(COLOR_WINDOW));
    // DT_SINGLELINE is required for the vertical centre and bottom flags to take effect. The text
    // shows an underlined x and, from the doubled sign, one plain ampersand.
    DrawTextW(dc, "E&xit && more", -1, &box, a | DT_SINGLELINE);
    x += 108;
  }
  RECT para{340, 380, 630, 470};
  FillRect(dc, &para, GetSysColorBrush(COLOR_INFOBK));
  SetTextColor(dc, GetSysColor(COLOR_INFOTEXT));
  DrawTextW(dc,
            "A word-wrapped paragraph: lines break at spaces when the next word would pass the "
            "right edge, and the last line ends here.\tTabs\texpand.",
            -1, &para, DT_WORDBREAK | DT_EXPANDTABS);
}

}  // namespace

int main(int argc, char** argv) {
  return RunProgramMain("gdi-sheet", [&] {
    TDib32 sheet(kWidth, kHeight);
    RECT all{0, 0, kWidth, kHeight};
    // The background must come first, since it covers the whole sheet.
    FillRect(sheet.DC, &all, GetSysColorBrush(COLOR_BTNFACE));
    SetBkMode(sheet.DC, TRANSPARENT);
    Edges(sheet.DC);
    FrameControls(sheet.DC);
    CaptionAndScroll(sheet.DC);
    Texts(sheet.DC);
    // Runs while the sheet is still alive; its result becomes the callback's result.
    return WriteSheet(sheet, argc, argv, "gdi-sheet");
  });
}
