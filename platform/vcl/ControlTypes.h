// The small types of the control classes: alignment, control style and state flags, mouse
// buttons and shift states, cursors, window creation parameters and the control events.
#pragma once

#include "platform/base/EventType.h"
#include "platform/base/Events.h"
#include "platform/base/PropertyInfo.h"
#include "platform/base/SmallSet.h"
#include "platform/user/Windows.h"

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
// The parent's edges an unaligned control keeps its distance to when the parent is resized;
// with neither edge of a direction it keeps its place relative to the parent's centre.
enum TAnchorKind { akLeft, akTop, akRight, akBottom };
using TAnchors = TSet<TAnchorKind>;

enum TControlStyleFlag {
  csAcceptsControls,  // may be the parent of other controls (in a form file too)
  csCaptureMouse,     // takes the mouse capture while a button is held
  csDesignInteractive,
  csClickEvents,  // a press and release of the left button inside makes a Click
  csFramed,
  csSetCaption,  // the component's name becomes its caption while the caption is unset
  csOpaque,      // paints its whole client area itself: no background erase needed
  csDoubleClicks,
  csFixedWidth,
  csFixedHeight,
  csNoDesignVisible,
  csReplicatable,
  csNoStdEvents,
  csDisplayDragImage,
  csReflector,
  csActionClient,
  csMenuEvents,
  csNeedsBorderPaint,
  csParentBackground,
};
using TControlStyle = TSet<TControlStyleFlag>;

enum TControlStateFlag {
  csLButtonDown,
  csClicked,
  csPalette,
  csReadingState,
  csAlignmentNeeded,
  csFocusing,
  csCreating,
  csPaintCopy,
  csCustomPaint,
  csDestroyingHandle,
  csDocking,
};
using TControlState = TSet<TControlStateFlag>;

enum TMouseButton { mbLeft, mbRight, mbMiddle };
enum TShiftStateFlag { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using TShiftState = TSet<TShiftStateFlag>;

using TCursor = int;
constexpr TCursor crDefault = 0, crNone = -1, crArrow = -2, crCross = -3, crIBeam = -4,
                  crSizeNESW = -6, crSizeNS = -7, crSizeNWSE = -8, crSizeWE = -9,
                  crUpArrow = -10, crHourGlass = -11, crDrag = -12, crNoDrop = -13,
                  crHSplit = -14, crVSplit = -15, crMultiDrag = -16, crSQLWait = -17,
                  crNo = -18, crAppStart = -19, crHelp = -20, crHandPoint = -21,
                  crSizeAll = -22;

// The cursor names of form files (Cursor = crHandPoint).
const TIdentMap& CursorIdentMap();

// What CreateWnd passes to the window system; CreateParams overrides adjust it.
struct TCreateParams {
  String Caption;
  DWORD Style = 0;
  DWORD ExStyle = 0;
  int X = 0;
  int Y = 0;
  int Width = 0;
  int Height = 0;
  HWND WndParent;
  void* Param = nullptr;
  WNDCLASSEX WindowClass;
  String WinClassName;  // the control's class name unless changed
};

// Virtual keys the control classes act on (navigation and the dialog keys).
constexpr WORD VK_BACK = 0x08, VK_TAB = 0x09, VK_RETURN = 0x0D, VK_ESCAPE = 0x1B,
               VK_SPACE = 0x20, VK_PRIOR = 0x21, VK_NEXT = 0x22, VK_END = 0x23,
               VK_HOME = 0x24, VK_LEFT = 0x25, VK_UP = 0x26, VK_RIGHT = 0x27,
               VK_DOWN = 0x28, VK_INSERT = 0x2D, VK_DELETE = 0x2E, VK_F1 = 0x70;

// WM_GETDLGCODE answers: which keys a control keeps for itself instead of navigation.
constexpr LRESULT DLGC_WANTARROWS = 0x0001, DLGC_WANTTAB = 0x0002, DLGC_WANTALLKEYS = 0x0004,
                  DLGC_WANTMESSAGE = 0x0004, DLGC_WANTCHARS = 0x0080;

class TControl;

using TMouseEvent = TEvent<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = TEvent<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
using TKeyEvent = TEvent<void(TObject* Sender, WORD& Key, TShiftState Shift)>;
using TKeyPressEvent = TEvent<void(TObject* Sender, char& Key)>;
// A control's replaceable window procedure (comparable, so a hook can tell it is in place).
using TWndMethod = TEvent<void(TMessage& Message)>;

// The shift state of a mouse message's key flags, or of the keyboard now (Keys = none).
TShiftState KeysToShiftState(WPARAM Keys);
TShiftState KeyboardShiftState();
