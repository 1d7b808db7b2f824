// theme-sheet <out.png> [scale [left top width height]]: draws every part and state of the
// theme classes, and window frames laid out as the form grabber lays them, onto a 32-bit DIB
// section and writes it (or the part given) as a PNG, to check the themed look by eye.
#include <initializer_list>

#include "platform/base/ProgramMain.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiText.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/SysMetrics.h"
#include "platform/themes/ThemeDraw.h"
#include "platform/themes/Themes.h"
#include "tools/common/SheetPng.h"

namespace {

// Paints a fixed contact sheet of themed parts, section by section from top to bottom, into one
// DIB and hands it on to be written as a PNG. main sets up the background, the text mode and the
// theme handles, then passes the same DC to each section, which draws through Part and Label.
// Positions are plain pixel numbers chosen to fit this size, so a section that grows must be
// checked against its neighbours and the sheet's edge. The DC's font and text colour are shared
// state: Label sets both, and later text relies on the font it leaves selected.
constexpr int kWidth = 760, kHeight = 680;

// Leaves the GUI font and the button text colour selected on purpose of the text that follows. The
// font is a stock object, so nobody has to delete it.
void Label(HDC dc, int x, int y, const char* text) {
  SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
  SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
  TextOut(dc, x, y, text);
}

// The null clip rectangle lets the theme paint the whole of r. Taking r by reference to const
// allows callers to pass a braced rectangle.
void Part(HTHEME theme, HDC dc, int part, int state, const RECT& r) {
  DrawThemeBackground(theme, dc, part, state, &r, nullptr);
}

// A form's frame as the themed form grabber draws it: caption, borders, buttons and text.
void Form(HTHEME window, HDC dc, int x, int y, int width, int height, bool active, bool small, bool maximized,
          const char* caption) {
  const int frame = GetSystemMetrics(SM_CXFRAME);
  const int captionHeight = GetSystemMetrics(small ? SM_CYSMCAPTION : SM_CYCAPTION);
  // o holds the distances from the outer edge to the client area: X is the frame alone, Y is the
  // frame plus the caption. The bottom edge uses X, as there is no caption there. With a frame of
  // 4 and a caption of 19, the form at 10,24 sized 220 x 90 gets the client area 14,47 to 226,110.
  const TPoint o{frame, frame + captionHeight};
  const RECT f{x, y, x + width, y + height};
  const RECT cl{f.Left + o.X, f.Top + o.Y, f.Right - o.X, f.Bottom - o.X};
  // Laid down first, so that the face colour shows wherever a part leaves pixels untouched.
  FillRect(dc, &f, GetSysColorBrush(COLOR_BTNFACE));
  const int fs = active ? FS_ACTIVE : FS_INACTIVE;
  Part(window, dc, small ? WP_SMALLCAPTION : WP_CAPTION, active ? CS_ACTIVE : CS_INACTIVE,
       {f.Left, f.Top, f.Right, cl.Top});
  Part(window, dc, small ? WP_SMALLFRAMELEFT : WP_FRAMELEFT, fs, {f.Left, cl.Top, cl.Left, cl.Bottom});
  Part(window, dc, small ? WP_SMALLFRAMERIGHT : WP_FRAMERIGHT, fs, {cl.Right, cl.Top, f.Right, cl.Bottom});
  Part(window, dc, small ? WP_SMALLFRAMEBOTTOM : WP_FRAMEBOTTOM, fs, {cl.Left, cl.Bottom, f.Right, f.Bottom});
  int bw = GetSystemMetrics(small ? SM_CXSMSIZE : SM_CXSIZE);
  // The close button's cell ends at the client area's right edge and is then shrunk by 2 on each
  // side. With the numbers above and a size metric of 18, the cell 208,28 to 226,46 becomes a
  // button of 14 x 14 at 210,30.
  RECT bt{cl.Right - bw, f.Top + o.X, cl.Right, cl.Top - 1};
  InflateRect(bt, -2, -2);
  Part(window, dc, small ? WP_SMALLCLOSEBUTTON : WP_CLOSEBUTTON, CBS_NORMAL, bt);
  if (!small) {
    // The step to the next button is the cell width less 2. For a metric of 18 that is 16, which
    // leaves 2 pixels between buttons 14 wide. Tool windows have the close button only.
    bw -= 2;
    RECT b = bt;
    OffsetRect(b, -bw, 0);
    Part(window, dc, maximized ? WP_RESTOREBUTTON : WP_MAXBUTTON, MAXBS_NORMAL, b);
    OffsetRect(b, -bw, 0);
    Part(window, dc, maximized ? WP_RESTOREBUTTON : WP_MINBUTTON, active ? MINBS_NORMAL : MINBS_DISABLED, b);
  }
  NONCLIENTMETRICS ncm;
  // The structure's size must be filled in before the call, because Windows uses it to tell which
  // version of the structure it was given.
  ncm.cbSize = sizeof ncm;
  SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof ncm, &ncm, 0);
  // This font is owned here, unlike the stock font in Label, and has to be deleted before
  // returning.
  const HFONT font = CreateFontIndirect(small ? &ncm.lfSmCaptionFont : &ncm.lfCaptionFont);
  const HGDIOBJ old = SelectObject(dc, font);
  SetTextColor(dc, active ? GetSysColor(COLOR_CAPTIONTEXT) : RGB(96, 96, 96));
  RECT t{cl.Left + 4, f.Top + o.X + (small ? 0 : 2), f.Right, cl.Top};
  // The grabber's sequence: grey theme text, then the caption colour over it.
  DrawThemeText(window, dc, small ? WP_SMALLCAPTION : WP_CAPTION, CS_ACTIVE, caption, -1, DT_SINGLELINE,
                DTT_GRAYED, &t);
  DrawTextW(dc, caption, -1, &t, DT_SINGLELINE);
  // The old font goes back first: a GDI object must not be deleted while it is selected into a DC.
  // It also gives the following labels their font back.
  SelectObject(dc, old);
  DeleteObject(font);
  const RECT client = cl;
  FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
}

// The forms share one row from y 24 to 114, clear of the next label at 122. The last one ends at
// 630 + 120 = 750, ten pixels short of the sheet's edge.
void Forms(HTHEME window, HDC dc) {
  Label(dc, 10, 6, "WINDOW: active, inactive, maximized, tool window");
  Form(window, dc, 10, 24, 220, 90, true, false, false, "Active form");
  Form(window, dc, 240, 24, 220, 90, false, false, false, "Inactive form");
  Form(window, dc, 470, 24, 150, 90, true, false, true, "Maximized");
  Form(window, dc, 630, 24, 120, 90, true, true, false, "Tool window");
}

// Four bands: the grabber's 14-pixel buttons and larger 24 x 20 ones, on active and inactive
// captions; the small close button of tool windows at the right.
void CaptionButtons(HTHEME window, HDC dc) {
  Label(dc, 10, 122, "Caption buttons: normal, hot, pushed, disabled, on active and inactive captions");
  for (int band = 0; band < 4; ++band) {
    const bool large = band >= 2;
    // The tops work out as 140, 162, 184 and 210. The -8 makes up for the wider step that the
    // large bands also apply to the two small ones before them, so each band starts 2 pixels below
    // the previous one; the last ends at 234.
    const int top = 140 + band * (large ? 26 : 22) + (large ? -8 : 0), height = large ? 24 : 20;
    Part(window, dc, WP_CAPTION, band % 2 == 0 ? CS_ACTIVE : CS_INACTIVE, {10, top, 750, top + height});
    int x = 16;
    for (int part : {WP_MINBUTTON, WP_MAXBUTTON, WP_RESTOREBUTTON, WP_HELPBUTTON, WP_CLOSEBUTTON}) {
      // Plain numbers serve for all five parts because their states share the order normal, hot,
      // pushed, disabled.
      for (int state = 1; state <= 4; ++state) {
        const int w = large ? 24 : 14, h = large ? 20 : 14;
        const int y = top + (height - h) / 2;
        Part(window, dc, part, state, {x, y, x + w, y + h});
        // A small part takes 4 * 17 + 12 = 80 pixels and a large one 4 * 27 + 12 = 120, so the
        // rows end at 416 and 616, within the band that reaches 750.
        x += w + 3;
      }
      x += 12;
    }
    if (!large) {
      // 12 pixels high in a band of 20, hence the offset of 4 that centres it.
      Part(window, dc, WP_SMALLCLOSEBUTTON, CBS_HOT, {x, top + 4, x + 12, top + 16});
      Part(window, dc, WP_SMALLCLOSEBUTTON, CBS_NORMAL, {x + 16, top + 4, x + 28, top + 16});
    }
  }
}

void Buttons(HTHEME button, HDC dc) {
  Label(dc, 10, 198, "BUTTON: push buttons, check boxes, radio buttons, group boxes");
  // Indexed by state - 1, so the order has to follow the PBS_ values.
  const char* names[] = {"Normal", "Hot", "Pressed", "Disabled", "Default"};
  SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
  for (int state = PBS_NORMAL; state <= PBS_DEFAULTED; ++state) {
    // Each button is 75 x 23 at a step of 84; state 3, pressed, spans x 178 to 253.
    RECT r{10 + (state - 1) * 84, 216, 10 + (state - 1) * 84 + 75, 239};
    Part(button, dc, BP_PUSHBUTTON, state, r);
    RECT content;
    // The theme reports the area inside its borders, and the text is centred in that area, not in
    // the whole button.
    GetThemeBackgroundContentRect(button, dc, BP_PUSHBUTTON, state, &r, &content);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    DrawThemeText(button, dc, BP_PUSHBUTTON, state, names[state - 1], -1, DT_CENTER | DT_VCENTER | DT_SINGLELINE,
                  0, &content);
  }
  // Twelve states in steps of 20 end at x 243, before the radio buttons that start at 260.
  for (int state = CBS_UNCHECKEDNORMAL; state <= CBS_MIXEDDISABLED; ++state) {
    const int x = 10 + (state - 1) * 20;
    Part(button, dc, BP_CHECKBOX, state, {x, 248, x + 13, 261});
  }
  for (int state = RBS_UNCHECKEDNORMAL; state <= RBS_CHECKEDDISABLED; ++state) {
    const int x = 260 + (state - 1) * 20;
    Part(button, dc, BP_RADIOBUTTON, state, {x, 248, x + 13, 261});
  }
  // The same glyph parts in a box of 24 instead of 13 pixels, which shows what the theme does with
  // the spare room.
  Part(button, dc, BP_CHECKBOX, CBS_CHECKEDNORMAL, {440, 244, 464, 268});
  Part(button, dc, BP_RADIOBUTTON, RBS_CHECKEDNORMAL, {470, 244, 494, 268});
  for (int state = GBS_NORMAL; state <= GBS_DISABLED; ++state) {
    const int x = 510 + (state - 1) * 120;
    Part(button, dc, BP_GROUPBOX, state, {x, 208, x + 110, 270});
    // The caption straddles the frame's top line at y 208. The order matters: the frame first,
    // then a fill that cuts the line, then the text, which has no background of its own to hide
    // the line.
    RECT t{x + 8, 202, x + 100, 216};
    FillRect(dc, &t, GetSysColorBrush(COLOR_BTNFACE));
    DrawThemeText(button, dc, BP_GROUPBOX, state, state == GBS_NORMAL ? " Group " : " Disabled ", -1,
                  DT_LEFT | DT_SINGLELINE, 0, &t);
  }
}

void ScrollBars(HTHEME scroll, HDC dc) {
  Label(dc, 10, 278, "SCROLLBAR: arrows, thumbs with grippers, tracks, size boxes");
  // Sixteen arrow states, four for each direction, end at x 296; the tracks begin at 310.
  for (int state = ABS_UPNORMAL; state <= ABS_RIGHTDISABLED; ++state) {
    const int x = 10 + (state - 1) * 18;
    Part(scroll, dc, SBP_ARROWBTN, state, {x, 296, x + 16, 312});
  }
  for (int state = SCRBS_NORMAL; state <= SCRBS_DISABLED; ++state) {
    const int x = 310 + (state - 1) * 90;
    const RECT track{x, 296, x + 80, 312};
    // The pressed column uses the lower track, so that both horizontal track parts appear in the
    // row.
    Part(scroll, dc, state == SCRBS_PRESSED ? SBP_LOWERTRACKHORZ : SBP_UPPERTRACKHORZ, state, track);
    const RECT thumb{x + 20, 296, x + 60, 312};
    // The track, the thumb and the gripper overlap, so they must be painted in this order. The
    // gripper gets the whole thumb rectangle and the theme places it inside.
    Part(scroll, dc, SBP_THUMBBTNHORZ, state, thumb);
    Part(scroll, dc, SBP_GRIPPERHORZ, state, thumb);
    // The vertical bars use a column step of their own, 22, and end at x 92, left of the whole bar
    // at 110.
    const int vx = 10 + (state - 1) * 22;
    Part(scroll, dc, SBP_UPPERTRACKVERT, state, {vx, 320, vx + 16, 400});
    Part(scroll, dc, SBP_THUMBBTNVERT, state, {vx, 340, vx + 16, 380});
    Part(scroll, dc, SBP_GRIPPERVERT, state, {vx, 340, vx + 16, 380});
  }
  // A whole horizontal bar.
  const int y = 330;
  // The pieces share their edges without gaps: arrow to 126, track to 170, thumb to 230, track to
  // 300, arrow to 316, then the size box. Moving one edge means moving its neighbour's too.
  Part(scroll, dc, SBP_ARROWBTN, ABS_LEFTNORMAL, {110, y, 126, y + 16});
  Part(scroll, dc, SBP_LOWERTRACKHORZ, SCRBS_NORMAL, {126, y, 170, y + 16});
  Part(scroll, dc, SBP_THUMBBTNHORZ, SCRBS_HOT, {170, y, 230, y + 16});
  Part(scroll, dc, SBP_GRIPPERHORZ, SCRBS_HOT, {170, y, 230, y + 16});
  Part(scroll, dc, SBP_UPPERTRACKHORZ, SCRBS_NORMAL, {230, y, 300, y + 16});
  Part(scroll, dc, SBP_ARROWBTN, ABS_RIGHTHOT, {300, y, 316, y + 16});
  Part(scroll, dc, SBP_SIZEBOX, SZB_RIGHTALIGN, {316, y, 332, y + 16});
  Part(scroll, dc, SBP_SIZEBOX, SZB_LEFTALIGN, {340, y, 356, y + 16});
}

void Controls(HTHEME tab, HTHEME edit, HTHEME list, HTHEME combo, HTHEME globals, HDC dc) {
  Label(dc, 110, 356, "TAB, EDIT, LISTBOX, COMBOBOX, GLOBALS");
  // A tab control: the pane first, then the tabs, the selected one joining the pane.
  Part(tab, dc, TABP_PANE, 1, {110, 395, 460, 470});
  const char* tabs[] = {"Normal", "Hot", "Selected", "Disabled", "Focused"};
  int x = 112;
  for (int state = TIS_NORMAL; state <= TIS_FOCUSED; ++state) {
    const bool selected = state == TIS_SELECTED;
    // The selected tab starts 3 pixels higher than the others and reaches 1 pixel into the pane,
    // whose top is at 395, so it covers the pane's edge there. This works only because the pane is
    // already painted.
    const RECT r{x, selected ? 374 : 377, x + 66, selected ? 396 : 395};
    Part(tab, dc, TABP_TABITEM, state, r);
    RECT content;
    GetThemeBackgroundContentRect(tab, dc, TABP_TABITEM, state, &r, &content);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    DrawThemeText(tab, dc, TABP_TABITEM, state, tabs[state - 1], -1, DT_CENTER | DT_VCENTER | DT_SINGLELINE, 0,
                  &content);
    x += 68;
  }
  for (int state = ETS_NORMAL; state <= ETS_READONLY; ++state) {
    // Six states in three columns and two rows: state - 1 gives the column by remainder and the
    // row by division. State 5 lands in column 1, row 1, at 572,402 to 658,424.
    const RECT r{480 + ((state - 1) % 3) * 92, 374 + ((state - 1) / 3) * 28, 480 + ((state - 1) % 3) * 92 + 86,
                 374 + ((state - 1) / 3) * 28 + 22};
    Part(edit, dc, EP_EDITTEXT, state, r);
    RECT content;
    GetThemeBackgroundContentRect(edit, dc, EP_EDITTEXT, state, &r, &content);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    DrawThemeText(edit, dc, EP_EDITTEXT, state, "Edit text", -1, DT_LEFT | DT_VCENTER | DT_SINGLELINE, 0, &content);
  }
  for (int state = LBPSN_NORMAL; state <= LBPSN_DISABLED; ++state) {
    const int lx = 10 + (state - 1) * 130;
    const RECT r{lx, 480, lx + 120, 560};
    Part(list, dc, LBCP_BORDER_NOSCROLL, state, r);
    for (int item = LBPSI_HOT; item <= LBPSI_SELECTEDNOTFOCUS; ++item) {
      // Rows of 18 pixels, inset by 2 from the list's sides; the fourth ends at 554, inside the
      // border that ends at 560.
      const RECT ir{lx + 2, 482 + (item - 1) * 18, lx + 118, 482 + item * 18};
      // Only the normal list shows the item backgrounds. The other lists still place their text by
      // the item's content rectangle, so the rows line up across all of them.
      if (state == LBPSN_NORMAL) Part(list, dc, LBCP_ITEM, item, ir);
      RECT content;
      GetThemeBackgroundContentRect(list, dc, LBCP_ITEM, item, &ir, &content);
      SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
      DrawThemeText(list, dc, LBCP_ITEM, item, "List item", -1, DT_LEFT | DT_VCENTER | DT_SINGLELINE, 0, &content);
    }
  }
  for (int state = CBXS_NORMAL; state <= CBXS_DISABLED; ++state) {
    // Editable boxes in a grid of two by two; state 4 stands at 642,460. The border is painted
    // first, because the button lies on it, inset by 1 pixel at the top, right and bottom.
    const int cx = 530 + ((state - 1) % 2) * 112, cy = 432 + ((state - 1) / 2) * 28;
    Part(combo, dc, CP_BORDER, state, {cx, cy, cx + 104, cy + 22});
    Part(combo, dc, CP_DROPDOWNBUTTONRIGHT, state, {cx + 86, cy + 1, cx + 103, cy + 21});
    // ry is 490 for every state, so the read-only boxes form a single row, 52 wide at a step of
    // 56, ending at x 750.
    const int ry = 490 + (state - 1) * 0;
    Part(combo, dc, CP_READONLY, state, {530 + (state - 1) * 56, ry + 0, 530 + (state - 1) * 56 + 52, ry + 22});
    Part(combo, dc, CP_DROPDOWNBUTTON, state,
         {530 + (state - 1) * 56 + 34, ry + 1, 530 + (state - 1) * 56 + 51, ry + 21});
  }
  // Each border style gets a column of three samples: a box, a horizontal line and a vertical
  // line. The lowest ends at 594, which the shifted origin turns into 638 on the sheet, within its
  // height of 680.
  for (int state = BSS_FLAT; state <= BSS_SUNKEN; ++state) {
    const int gx = 530 + (state - 1) * 74;
    Part(globals, dc, GP_BORDER, state, {gx, 524, gx + 66, 550});
    Part(globals, dc, GP_LINEHORZ, state, {gx, 556, gx + 66, 562});
    Part(globals, dc, GP_LINEVERT, state, {gx + 30, 566, gx + 36, 594});
  }
}

}  // namespace

int main(int argc, char** argv) {
  return RunProgramMain("theme-sheet", [&] {
    SetThemeActive(TRUE);
    TDib32 sheet(kWidth, kHeight);
    const RECT all{0, 0, kWidth, kHeight};
    FillRect(sheet.DC, &all, GetSysColorBrush(COLOR_BTNFACE));
    // Set once for all sections: without it TextOut and DrawText would paint a box in the
    // background colour behind each text.
    SetBkMode(sheet.DC, TRANSPARENT);
    const HTHEME window = OpenThemeData(0, "WINDOW"), button = OpenThemeData(0, "BUTTON"),
                 scroll = OpenThemeData(0, "SCROLLBAR"), tab = OpenThemeData(0, "TAB"),
                 edit = OpenThemeData(0, "EDIT"), list = OpenThemeData(0, "LISTBOX"),
                 combo = OpenThemeData(0, "COMBOBOX"), globals = OpenThemeData(0, "GLOBALS");
    Forms(window, sheet.DC);
    CaptionButtons(window, sheet.DC);
    // The shift puts the next label, at 198 in its own coordinates, at 242 on the sheet, just
    // below the last caption band, which ends at 234. The functions called under it keep their
    // unshifted numbers.
    SetViewportOrgEx(sheet.DC, 0, 44, nullptr);  // the rest below the larger caption buttons
    Buttons(button, sheet.DC);
    ScrollBars(scroll, sheet.DC);
    Controls(tab, edit, list, combo, globals, sheet.DC);
    // Later users of the DC get the sheet's own coordinates again.
    SetViewportOrgEx(sheet.DC, 0, 0, nullptr);
    // The handles are closed only now because the sections borrow them and never close them.
    for (HTHEME theme : {window, button, scroll, tab, edit, list, combo, globals}) CloseThemeData(theme);
    return WriteSheet(sheet, argc, argv, "theme-sheet");
  });
}
