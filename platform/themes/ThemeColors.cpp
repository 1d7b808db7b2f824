// The palette of the flat look: light faces, grey borders, one blue accent for what is active,
// hot, focused or checked.
#include "platform/themes/ThemeColors.h"

#include "platform/gdi/SysColors.h"
#include "platform/themes/ThemeParts.h"

namespace {

// Maps a theme class, part and state to the colours and flags that the painters use. PartColors
// hands the request to one function per class, and each returns nothing for a part or state it
// does not define. Most results start from Filled, after which the caller adjusts the border,
// glyph, light or disabled fields. States mostly come in runs of four, normal, hot, pressed and
// disabled, so several functions turn a state into an index into small colour tables; the range
// checks before that keep the index inside them.
constexpr COLORREF kWhite = RGB(255, 255, 255), kAccentDark = RGB(0, 84, 153),
                   kAccentHot = RGB(229, 241, 251), kAccentPressed = RGB(204, 228, 247),
                   kDisabledFill = RGB(244, 244, 244), kDisabledBorder = RGB(188, 188, 188),
                   kBorder = RGB(122, 122, 122),
                   kSoftBorder = RGB(217, 217, 217), kTrack = RGB(240, 240, 240);

// Sets both the fill and the border flag, so parts without a border must clear HasBorder
// afterwards. Glyph, Light, Disabled and the opacities keep the defaults of TPartColors until a
// caller sets them.
TPartColors Filled(COLORREF fill, COLORREF fillEnd, COLORREF border, COLORREF text) {
  TPartColors c;
  c.HasFill = true;
  c.Fill = fill;
  c.FillEnd = fillEnd;
  c.HasBorder = true;
  c.Border = border;
  c.Text = text;
  return c;
}

// Four states 1..4 of normal, hot, pressed, disabled; anything else is no state.
bool FourStates(int state) { return state >= 1 && state <= 4; }

std::optional<TPartColors> WindowColors(int part, int state) {
  // Read on each call instead of being a constant, so frames and dialogs follow the current system
  // colour.
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  switch (part) {
    case WP_CAPTION:
    case WP_SMALLCAPTION:
      if (state == CS_ACTIVE)
        return Filled(RGB(52, 125, 203), RGB(28, 98, 176), RGB(20, 72, 133), kWhite);
      if (state == CS_INACTIVE || state == CS_DISABLED)
      {
        // Inactive and disabled captions share their fill and border; only the text colour and the
        // Disabled flag tell them apart.
        TPartColors c = Filled(RGB(232, 232, 232), RGB(214, 214, 214), RGB(166, 166, 166),
                               state == CS_INACTIVE ? RGB(96, 96, 96) : kDisabledText);
        c.Disabled = state == CS_DISABLED;
        return c;
      }
      return std::nullopt;
    case WP_FRAMELEFT: case WP_FRAMERIGHT: case WP_FRAMEBOTTOM:
    case WP_SMALLFRAMELEFT: case WP_SMALLFRAMERIGHT: case WP_SMALLFRAMEBOTTOM:
      if (state != FS_ACTIVE && state != FS_INACTIVE) return std::nullopt;
      // The fill is the plain face colour in both states, so the border alone shows whether the
      // window is active.
      return Filled(face, face, state == FS_ACTIVE ? RGB(20, 72, 133) : RGB(166, 166, 166), kWhite);
    case WP_DIALOG:
      if (state != 1) return std::nullopt;
      return Filled(face, face, face, GetSysColor(COLOR_BTNTEXT));
    case WP_MINBUTTON: case WP_MAXBUTTON: case WP_CLOSEBUTTON: case WP_SMALLCLOSEBUTTON:
    case WP_RESTOREBUTTON: case WP_HELPBUTTON: {
      if (!FourStates(state)) return std::nullopt;
      // Flat squares: nothing but the glyph until the pointer is over them.
      TPartColors c;
      c.Glyph = kWhite;
      c.Text = kWhite;
      const bool close = part == WP_CLOSEBUTTON || part == WP_SMALLCLOSEBUTTON;
      if (state == CBS_HOT || state == CBS_PUSHED) {
        c.HasFill = true;
        // The close button turns a solid red. The other buttons use white at low opacity, so the
        // caption's own colour shows through and the white glyph stays visible on it.
        c.Fill = c.FillEnd = close ? (state == CBS_HOT ? RGB(232, 17, 35) : RGB(241, 112, 122)) : kWhite;
        c.FillOpacity = close ? 1.0f : (state == CBS_HOT ? 0.2f : 0.35f);
      }
      c.Disabled = state == CBS_DISABLED;
      // The glyph is faded, not recoloured, so it suits both active and inactive captions.
      if (c.Disabled) c.GlyphOpacity = 0.4f;
      return c;
    }
  }
  return std::nullopt;
}

// Also serves the read-only combo box, which passes its own state on as a push-button state.
std::optional<TPartColors> ButtonColors(int part, int state) {
  const COLORREF text = GetSysColor(COLOR_BTNTEXT);
  switch (part) {
    case BP_PUSHBUTTON:
      switch (state) {
        case PBS_NORMAL: return Filled(RGB(253, 253, 253), RGB(239, 239, 239), RGB(173, 173, 173), text);
        case PBS_HOT: return Filled(RGB(236, 245, 253), RGB(220, 236, 251), kAccent, text);
        case PBS_PRESSED: return Filled(kAccentPressed, kAccentPressed, kAccentDark, text);
        case PBS_DISABLED: {
          TPartColors c = Filled(kDisabledFill, kDisabledFill, kDisabledBorder, kDisabledText);
          c.Disabled = true;
          return c;
        }
        case PBS_DEFAULTED: {
          // The fill matches the normal button; the accent border and the ring in Glyph mark the
          // default one.
          TPartColors c = Filled(RGB(253, 253, 253), RGB(239, 239, 239), kAccent, text);
          c.Glyph = RGB(150, 198, 240);  // the inner ring of the default button
          return c;
        }
      }
      return std::nullopt;
    case BP_CHECKBOX:
    case BP_RADIOBUTTON: {
      // Check boxes have a third run of four states for the mixed mark, radio buttons only two
      // runs, so the upper limit depends on the part.
      const int last = part == BP_CHECKBOX ? int(CBS_MIXEDDISABLED) : int(RBS_CHECKEDDISABLED);
      if (state < 1 || state > last) return std::nullopt;
      // State 7, for example, gives kind 2 and marked true: a pressed box that is checked, with
      // the pressed fill and a dark accent border. Mixed states count as marked too.
      const int kind = (state - 1) % 4;  // normal, hot, pressed, disabled
      const bool marked = state > 4;
      // The three tables share the order of kind; an entry moved in one must move in the others.
      static constexpr COLORREF fills[] = {RGB(255, 255, 255), kAccentHot, kAccentPressed, kDisabledFill};
      const COLORREF plain[] = {RGB(110, 110, 110), kAccent, kAccentDark, kDisabledBorder};
      const COLORREF marks[] = {kAccent, RGB(0, 102, 184), kAccentDark, kDisabledBorder};
      TPartColors c = Filled(fills[kind], fills[kind], marked ? marks[kind] : plain[kind],
                             kind == 3 ? kDisabledText : text);
      // Set for unmarked boxes as well; the painter looks at the state to decide whether a mark is
      // drawn.
      c.Glyph = marks[kind];
      c.Disabled = kind == 3;
      return c;
    }
    case BP_GROUPBOX:
      if (state != GBS_NORMAL && state != GBS_DISABLED) return std::nullopt;
      {
        // No fill is set, so HasFill keeps its default; the painter draws only the outline. The
        // border is the same in both states and only the text greys out.
        TPartColors c;
        c.HasBorder = true;
        c.Border = RGB(213, 213, 213);
        c.Text = state == GBS_NORMAL ? text : kDisabledText;
        c.Disabled = state == GBS_DISABLED;
        return c;
      }
  }
  return std::nullopt;
}

std::optional<TPartColors> ScrollBarColors(int part, int state) {
  if (part == SBP_ARROWBTN) {
    // Arrow states run in four groups of four, one for each direction. This check also protects
    // the painter, which picks the arrow with (state - 1) / 4: state 6 is kind 1, hot, and arrow
    // 1, down.
    if (state < ABS_UPNORMAL || state > ABS_RIGHTDISABLED) return std::nullopt;
    const int kind = (state - 1) % 4;
    static constexpr COLORREF fills[] = {kTrack, RGB(218, 218, 218), RGB(96, 96, 96), kTrack};
    static constexpr COLORREF glyphs[] = {RGB(96, 96, 96), RGB(0, 0, 0), RGB(255, 255, 255), RGB(191, 191, 191)};
    TPartColors c = Filled(fills[kind], fills[kind], fills[kind], glyphs[kind]);
    // The button is flat, so the border colour passed to Filled is not meant to be drawn.
    c.HasBorder = false;
    c.Glyph = glyphs[kind];
    c.Disabled = kind == 3;
    return c;
  }
  // The remaining parts share the plain four-state order, so kind below is 0 to 3. The part range
  // must hold too, because the default case takes whatever is left as a track.
  if (part < SBP_THUMBBTNHORZ || part > SBP_SIZEBOX || !FourStates(state)) return std::nullopt;
  const int kind = state - 1;
  switch (part) {
    case SBP_THUMBBTNHORZ: case SBP_THUMBBTNVERT:
    case SBP_GRIPPERHORZ: case SBP_GRIPPERVERT: {
      // Thumb and gripper share one result: the thumb painter reads Fill and Light, the gripper
      // painter reads Glyph.
      static constexpr COLORREF thumbs[] = {RGB(205, 205, 205), RGB(166, 166, 166), RGB(96, 96, 96), RGB(228, 228, 228)};
      static constexpr COLORREF grips[] = {RGB(150, 150, 150), RGB(120, 120, 120), RGB(200, 200, 200), RGB(214, 214, 214)};
      TPartColors c = Filled(thumbs[kind], thumbs[kind], thumbs[kind], 0);
      c.HasBorder = false;
      c.Light = kTrack;  // the track beside the thumb's rounded bar
      c.Glyph = grips[kind];
      c.Disabled = kind == 3;
      return c;
    }
    case SBP_SIZEBOX: {
      TPartColors c = Filled(kTrack, kTrack, kTrack, 0);
      c.HasBorder = false;
      c.Glyph = RGB(150, 150, 150);
      return c;
    }
    default: {  // the four track parts
      // Only a pressed track is darker; hot and disabled tracks look like normal ones.
      static constexpr COLORREF tracks[] = {kTrack, kTrack, RGB(218, 218, 218), kTrack};
      TPartColors c = Filled(tracks[kind], tracks[kind], tracks[kind], 0);
      c.HasBorder = false;
      c.Disabled = kind == 3;
      return c;
    }
  }
}

std::optional<TPartColors> TabColors(int part, int state) {
  const COLORREF text = GetSysColor(COLOR_BTNTEXT);
  if (part == TABP_PANE || part == TABP_BODY) {
    if (state != 1) return std::nullopt;
    TPartColors c = Filled(kWhite, kWhite, kSoftBorder, text);
    // Pane and body differ only in the border, which the pane alone has.
    c.HasBorder = part == TABP_PANE;
    return c;
  }
  // All tab item parts in this range look alike, whatever their place in the row, so the part
  // plays no role below.
  if (part < TABP_TABITEM || part > TABP_TOPTABITEMBOTHEDGE || state < TIS_NORMAL || state > TIS_FOCUSED)
    return std::nullopt;
  switch (state) {
    case TIS_HOT: return Filled(kAccentHot, kAccentHot, RGB(126, 180, 234), text);
    case TIS_SELECTED:
    case TIS_FOCUSED: {
      TPartColors c = Filled(kWhite, kWhite, kSoftBorder, text);
      c.Glyph = kAccent;  // the strip along the selected tab's top
      return c;
    }
    case TIS_DISABLED: {
      TPartColors c = Filled(RGB(247, 247, 247), RGB(247, 247, 247), RGB(230, 230, 230), kDisabledText);
      c.Disabled = true;
      return c;
    }
    // After the range check only the normal state gets here.
    default: return Filled(kTrack, kTrack, kSoftBorder, text);
  }
}

// Edit fields, list-box borders and combo-box borders share one look.
TPartColors FieldColors(bool hot, bool focused, bool disabled, bool readOnly) {
  // Tested first, so a disabled field ignores the other three flags.
  if (disabled) {
    TPartColors c = Filled(kDisabledFill, kDisabledFill, kDisabledBorder, kDisabledText);
    c.Disabled = true;
    return c;
  }
  const COLORREF fill = readOnly ? GetSysColor(COLOR_BTNFACE) : GetSysColor(COLOR_WINDOW);
  // Focus wins over hot. The field painter recognises focus by comparing the border with kAccent
  // and then adds its underline, so another colour here would lose the underline, and kAccent for
  // an unfocused field would gain one.
  return Filled(fill, fill, focused ? kAccent : (hot ? RGB(23, 23, 23) : kBorder), GetSysColor(COLOR_WINDOWTEXT));
}

std::optional<TPartColors> EditColors(int part, int state) {
  if (part != EP_EDITTEXT || state < ETS_NORMAL || state > ETS_READONLY) return std::nullopt;
  // A selected field is shown as focused.
  return FieldColors(state == ETS_HOT, state == ETS_FOCUSED || state == ETS_SELECTED,
                     state == ETS_DISABLED, state == ETS_READONLY);
}

std::optional<TPartColors> ListBoxColors(int part, int state) {
  // The border parts are taken as one unbroken range, and all of them get the shared field look,
  // never read-only.
  if (part >= LBCP_BORDER_HSCROLL && part <= LBCP_BORDER_VSCROLL) {
    if (!FourStates(state)) return std::nullopt;
    return FieldColors(state == LBPSN_HOT, state == LBPSN_FOCUSED, state == LBPSN_DISABLED, false);
  }
  if (part != LBCP_ITEM || !FourStates(state)) return std::nullopt;
  const COLORREF text = GetSysColor(COLOR_WINDOWTEXT);
  switch (state) {
    case LBPSI_HOT: return Filled(RGB(229, 243, 255), RGB(229, 243, 255), RGB(229, 243, 255), text);
    // Items are always outlined when painted. Here the border is darker than the fill and shows as
    // a frame; in the other states it equals the fill and disappears.
    case LBPSI_HOTSELECTED: return Filled(RGB(204, 232, 255), RGB(204, 232, 255), RGB(153, 209, 255), text);
    case LBPSI_SELECTED: return Filled(RGB(204, 232, 255), RGB(204, 232, 255), RGB(204, 232, 255), text);
    default: return Filled(kSoftBorder, kSoftBorder, kSoftBorder, text);
  }
}

std::optional<TPartColors> ComboBoxColors(int part, int state) {
  // Checked once for all parts; the fills table below relies on it for its index.
  if (!FourStates(state)) return std::nullopt;
  switch (part) {
    case CP_BORDER:
    case CP_BACKGROUND:
      // Pressed is passed as focused, so an open or pressed combo box gets the accent border and
      // underline.
      return FieldColors(state == CBXS_HOT, state == CBXS_PRESSED, state == CBXS_DISABLED, false);
    case CP_READONLY:
      // The first four push-button states have the same order, so the state can be passed
      // unchanged; the check above keeps the default-button state from being reached.
      return ButtonColors(BP_PUSHBUTTON, state);
    case CP_DROPDOWNBUTTON: case CP_DROPDOWNBUTTONRIGHT: case CP_DROPDOWNBUTTONLEFT: {
      TPartColors c;
      // The zeros for normal and disabled are not painted, because HasFill is false in those
      // states and the painter tests it.
      static constexpr COLORREF fills[] = {0, kAccentHot, kAccentPressed, 0};
      c.HasFill = state == CBXS_HOT || state == CBXS_PRESSED;
      c.Fill = c.FillEnd = fills[state - 1];
      c.Glyph = state == CBXS_DISABLED ? RGB(191, 191, 191) : RGB(96, 96, 96);
      c.Disabled = state == CBXS_DISABLED;
      return c;
    }
  }
  return std::nullopt;
}

std::optional<TPartColors> GlobalsColors(int part, int state) {
  if (part < GP_BORDER || part > GP_LINEVERT || state < BSS_FLAT || state > BSS_SUNKEN) return std::nullopt;
  TPartColors c;
  c.HasBorder = true;
  // For raised and sunken edges this is the shadow side, paired with Light; a flat edge uses
  // Border alone.
  c.Border = state == BSS_FLAT ? RGB(171, 171, 171) : RGB(160, 160, 160);
  c.Light = kWhite;
  return c;
}

}  // namespace

// An empty result means that the class has no such part or state, which callers must tell apart
// from a result with no fill or border.
std::optional<TPartColors> PartColors(TThemeClass cls, int part, int state) {
  switch (cls) {
    case TThemeClass::Window: return WindowColors(part, state);
    case TThemeClass::Button: return ButtonColors(part, state);
    case TThemeClass::ScrollBar: return ScrollBarColors(part, state);
    case TThemeClass::Tab: return TabColors(part, state);
    case TThemeClass::Edit: return EditColors(part, state);
    case TThemeClass::ListBox: return ListBoxColors(part, state);
    case TThemeClass::ComboBox: return ComboBoxColors(part, state);
    case TThemeClass::Globals: return GlobalsColors(part, state);
  }
  // Reached only for a value outside the enumeration, since each class returns above.
  return std::nullopt;
}
