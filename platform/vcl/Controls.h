// The control classes: TControl (position, parent, look, mouse, messages), TWinControl (a
// control with its own window: handle, children, focus, keyboard, painting of its graphic
// children), TGraphicControl and TCustomControl (controls that paint on a canvas).
#pragma once

#include <memory>
#include <vector>

#include "platform/base/Component.h"
#include "platform/user/WindowLimits.h"
#include "platform/vcl/Canvas.h"
#include "platform/vcl/ControlTypes.h"

#include "platform/base/ClashingMacrosOff.h"  // up to the end of this file

class TWinControl;
class TCustomForm;

// Positions, sizes and border widths are kept within what a window may have.
constexpr int MaxControlCoord = kMaxWindowCoord;

class TControl : public TComponent {
  SK_CLASS(TControl, TComponent)
 public:
  explicit TControl(TComponent* AOwner);
  ~TControl() override;

  TWinControl* Parent() const { return FParent; }
  virtual void SetParent(TWinControl* AParent);

  int Left() const { return FLeft; }
  int Top() const { return FTop; }
  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  void SetLeft(int Value) { SetBounds(Value, FTop, FWidth, FHeight); }
  void SetTop(int Value) { SetBounds(FLeft, Value, FWidth, FHeight); }
  void SetWidth(int Value) { SetBounds(FLeft, FTop, Value, FHeight); }
  void SetHeight(int Value) { SetBounds(FLeft, FTop, FWidth, Value); }
  // Left/Top in the parent's client coordinates (screen coordinates without a parent).
  virtual void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);
  TRect BoundsRect() const { return Bounds(FLeft, FTop, FWidth, FHeight); }
  void SetBoundsRect(const TRect& R) { SetBounds(R.Left, R.Top, R.Width(), R.Height()); }

  // The client area in its own coordinates; a windowed control asks its window.
  virtual TRect ClientRect();
  int ClientWidth() { return ClientRect().Width(); }
  int ClientHeight() { return ClientRect().Height(); }
  // Changes the outer size so that the client area gets this size.
  virtual void SetClientWidth(int Value);
  virtual void SetClientHeight(int Value);
  // Screen position of client point (0, 0).
  virtual TPoint ClientOrigin();
  TPoint ClientToScreen(const TPoint& P);
  TPoint ScreenToClient(const TPoint& P);

  TAlign Align() const { return FAlign; }
  void SetAlign(TAlign Value);
  TAnchors Anchors() const { return FAnchors; }
  void SetAnchors(TAnchors Value);

  bool Visible() const { return FVisible; }
  virtual void SetVisible(bool Value);
  void Show();
  void Hide() { SetVisible(false); }
  bool Enabled() const { return FEnabled; }
  virtual void SetEnabled(bool Value);

  TColor Color() const { return FColor; }
  void SetColor(TColor Value);
  bool ParentColor() const { return FParentColor; }
  void SetParentColor(bool Value);
  TFont* Font() const { return FFont.get(); }
  void SetFont(TFont* Value) { FFont->Assign(Value); }
  bool ParentFont() const { return FParentFont; }
  void SetParentFont(bool Value);

  const String& Caption() const { return FText; }
  void SetCaption(const String& Value) { SetText(Value); }
  const String& Text() const { return FText; }
  void SetText(const String& Value);
  const String& Hint() const { return FHint; }
  void SetHint(const String& Value) { FHint = Value; }
  TCursor Cursor() const { return FCursor; }
  void SetCursor(TCursor Value);

  TControlStyle ControlStyle() const { return FControlStyle; }
  void SetControlStyle(TControlStyle Value) { FControlStyle = Value; }
  TControlState ControlState() const { return FControlState; }
  void SetControlState(TControlState Value) { FControlState = Value; }

  // Sends a message straight to the control's WindowProc and returns its result.
  LRESULT Perform(UINT Msg, WPARAM WParam = 0, LPARAM LParam = 0);
  // Where every message of the control goes first (its window's messages and Perform): WndProc
  // unless replaced. A hook keeps the old value and passes messages on to it.
  const TWndMethod& WindowProc() const { return FWindowProc; }
  void SetWindowProc(const TWndMethod& Value) { FWindowProc = Value; }
  // The control's own handling: Dispatch.
  virtual void WndProc(TMessage& Message);
  // Calls the handler of the message's number; what has none goes to DefaultHandler.
  virtual void Dispatch(TMessage& Message);
  virtual void DefaultHandler(TMessage& Message);

  virtual void Invalidate();
  virtual void Update();
  void Repaint();
  void Refresh() { Repaint(); }
  void BringToFront();
  void SendToBack();

  // Whether the control paints itself (visible) and sits on a visible parent chain.
  bool Showing() const;
  // The form the control sits on (walking parents), or null.
  TCustomForm* ParentForm() const;
  // Whether the point (client coordinates) belongs to the control (graphic hit testing).
  virtual bool HitTest(int X, int Y);

  bool HasParent() const override { return true; }
  TComponent* GetParentComponent() const override;
  void SetParentComponent(TComponent* Value) override;
  void Loaded() override;
  void SetName(const String& NewName) override;

  const TNotifyEvent& OnClick() const { return FOnClick; }
  void SetOnClick(const TNotifyEvent& Value) { FOnClick = Value; }
  const TNotifyEvent& OnDblClick() const { return FOnDblClick; }
  void SetOnDblClick(const TNotifyEvent& Value) { FOnDblClick = Value; }
  const TMouseEvent& OnMouseDown() const { return FOnMouseDown; }
  void SetOnMouseDown(const TMouseEvent& Value) { FOnMouseDown = Value; }
  const TMouseMoveEvent& OnMouseMove() const { return FOnMouseMove; }
  void SetOnMouseMove(const TMouseMoveEvent& Value) { FOnMouseMove = Value; }
  const TMouseEvent& OnMouseUp() const { return FOnMouseUp; }
  void SetOnMouseUp(const TMouseEvent& Value) { FOnMouseUp = Value; }
  const TNotifyEvent& OnResize() const { return FOnResize; }
  void SetOnResize(const TNotifyEvent& Value) { FOnResize = Value; }

 protected:
  virtual void Click();
  virtual void DblClick();
  virtual void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
  virtual void MouseMove(TShiftState Shift, int X, int Y);
  virtual void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);
  // After the size changed: raises OnResize.
  virtual void Resize();
  // Tells the parent that this control's place in the alignment changed.
  void RequestAlign();
  // Remembers the bounds and the parent's client size that anchoring measures from.
  void UpdateAnchorRules();
  // The bounds that the anchors give inside a parent client area of that size.
  TRect AnchoredBounds(TSize ParentClient) const;
  bool IsAnchored() const { return FAlign == alNone && FAnchors != TAnchors{akLeft, akTop}; }
  // The bounds SetBounds keeps: coordinates and sizes within MaxControlCoord, sizes not negative.
  static TRect ClampedBounds(int ALeft, int ATop, int AWidth, int AHeight);
  // Sets the fields (and the anchor rules, unless the anchors are placing the control); the
  // window is moved by the callers.
  void UpdateBoundsRect(const TRect& R);
  // Called when the size changed (from SetBounds or the window): realigns and raises Resize.
  virtual void BoundsChanged(bool SizeChanged);
  virtual void FontChanged(TObject* Sender);

  // Message handlers of TControl; overrides call the inherited handler for the default.
  virtual void WMLButtonDown(TMessage& Message);
  virtual void WMLButtonUp(TMessage& Message);
  virtual void WMLButtonDblClk(TMessage& Message);
  virtual void WMMouseMove(TMessage& Message);
  virtual void WMOtherButton(TMessage& Message);  // right and middle buttons
  virtual void CMFontChanged(TMessage& Message);
  virtual void CMColorChanged(TMessage& Message);
  virtual void CMParentFontChanged(TMessage& Message);
  virtual void CMParentColorChanged(TMessage& Message);
  virtual void CMTextChanged(TMessage& Message);
  virtual void CMVisibleChanged(TMessage& Message);
  virtual void CMEnabledChanged(TMessage& Message);
  virtual void CMHitTest(TMessage& Message);

  bool MouseCapture() const;
  void SetMouseCapture(bool Value);

  TWinControl* FParent = nullptr;
  int FLeft = 0, FTop = 0, FWidth = 0, FHeight = 0;
  TControlStyle FControlStyle;
  TControlState FControlState;
  String FText;
  TColor FColor = clWindow;
  bool FVisible = true;

 private:
  friend class TWinControl;
  void DoMouseDown(TMessage& Message, TMouseButton Button, TShiftState Shift);
  void DoMouseUp(TMessage& Message, TMouseButton Button);
  void FontObjectChanged(TObject* Sender);
  bool IsColorStored() const;
  bool IsFontStored() const;

  TAlign FAlign = alNone;
  TAnchors FAnchors{akLeft, akTop};
  TRect FAnchorBounds;
  TSize FAnchorParentSize;
  bool FAnchoring = false;  // bounds being set by the anchors: the rules stay
  bool FEnabled = true;
  bool FParentColor = true;
  bool FParentFont = true;
  bool FTakingParentFont = false;
  String FHint;
  TCursor FCursor = crDefault;
  TWndMethod FWindowProc;
  std::unique_ptr<TFont> FFont;
  TNotifyEvent FOnClick, FOnDblClick, FOnResize;
  TMouseEvent FOnMouseDown, FOnMouseUp;
  TMouseMoveEvent FOnMouseMove;
};

// The control that has the mouse capture (a graphic control through its parent's window).
TControl* GetCaptureControl();
void SetCaptureControl(TControl* Control);
// The control whose window this is, or null.
TWinControl* FindControl(HWND Handle);
// Finds the control under the pointer and, when it changed, sends CM_MOUSELEAVE to the one
// the pointer left and CM_MOUSEENTER to the new one (run on mouse moves and when idle).
void UpdateMouseControl();
TControl* GetMouseControl();
// Called by a control that goes.
void ForgetMouseControl(TControl* Control);

class TWinControl : public TControl {
  SK_CLASS(TWinControl, TControl)
 public:
  explicit TWinControl(TComponent* AOwner);
  ~TWinControl() override;

  // The window, created on first use (with the parent's first).
  HWND Handle();
  bool HandleAllocated() const { return static_cast<bool>(FHandle); }
  void HandleNeeded();
  // Destroys and creates the window again, after a change of creation parameters.
  void RecreateWnd();

  // All child controls, windowed and graphic, in z-order from the bottom (index 0) up.
  int ControlCount() const { return static_cast<int>(FControls.size()); }
  // Raises EListError for an index out of range.
  TControl* Controls(int Index) const;
  // Takes AControl from its parent; raises EInvalidOperation when AControl is this control or
  // one of its parents, and then nothing changes.
  void InsertControl(TControl* AControl);
  void RemoveControl(TControl* AControl);
  bool ContainsControl(TControl* Control) const;
  // The topmost visible, enabled child at a client point (graphic ones unless AllowWinControls).
  TControl* ControlAtPos(const TPoint& Pos, bool AllowDisabled, bool AllowWinControls = false);

  TRect ClientRect() override;
  TPoint ClientOrigin() override;
  void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
  void SetVisible(bool Value) override;
  void SetEnabled(bool Value) override;
  void Invalidate() override;
  void Update() override;

  // Lays out the aligned and anchored children inside the client rectangle again.
  void Realign();
  void DisableAlign() { ++FAlignLevel; }
  void EnableAlign();

  int TabOrder() const;
  void SetTabOrder(int Value);
  bool TabStop() const { return FTabStop; }
  void SetTabStop(bool Value) { FTabStop = Value; }
  // The windowed children in tab order.
  const std::vector<TWinControl*>& TabList() const { return FTabList; }
  // This control's windowed descendants in tab order, depth first.
  void GetTabOrderList(std::vector<TWinControl*>& List);
  // The next control after CurControl (null: the start) in the tab order, wrapping around.
  TWinControl* FindNextControl(TWinControl* CurControl, bool GoForward, bool CheckTabStop, bool CheckParent);
  void SelectNext(TWinControl* CurControl, bool GoForward, bool CheckTabStop);

  // Raises EInvalidOperation "Cannot focus a disabled or invisible window" unless CanFocus.
  virtual void SetFocus();
  virtual bool Focused();
  virtual bool CanFocus();

  TBrush* Brush() const { return FBrush.get(); }
  int BorderWidth() const { return FBorderWidth; }
  void SetBorderWidth(int Value);
  bool ParentBackground() const { return FControlStyle.Contains(csParentBackground); }
  void SetParentBackground(bool Value);
  bool DoubleBuffered() const { return FDoubleBuffered; }
  void SetDoubleBuffered(bool Value) { FDoubleBuffered = Value; }

  // Paints the control and its children into DC with the control's corner at (X, Y).
  void PaintTo(HDC DC, int X, int Y);
  // Paints the visible graphic children into DC (client coordinates), those above First.
  void PaintControls(HDC DC, TControl* First);

  void Dispatch(TMessage& Message) override;
  void DefaultHandler(TMessage& Message) override;
  void GetChildren(TGetChildProc Proc, TComponent* Root) override;
  void Loaded() override;
  // While the form reader runs Loaded, alignment waits for the bracket's end.
  void Updating() override;
  void Updated() override;

  const TNotifyEvent& OnEnter() const { return FOnEnter; }
  void SetOnEnter(const TNotifyEvent& Value) { FOnEnter = Value; }
  const TNotifyEvent& OnExit() const { return FOnExit; }
  void SetOnExit(const TNotifyEvent& Value) { FOnExit = Value; }
  const TKeyEvent& OnKeyDown() const { return FOnKeyDown; }
  void SetOnKeyDown(const TKeyEvent& Value) { FOnKeyDown = Value; }
  const TKeyPressEvent& OnKeyPress() const { return FOnKeyPress; }
  void SetOnKeyPress(const TKeyPressEvent& Value) { FOnKeyPress = Value; }
  const TKeyEvent& OnKeyUp() const { return FOnKeyUp; }
  void SetOnKeyUp(const TKeyEvent& Value) { FOnKeyUp = Value; }

 protected:
  virtual void CreateParams(TCreateParams& Params);
  virtual void CreateWnd();
  virtual void CreateHandle();
  virtual void DestroyWnd();
  void DestroyHandle();
  // Creates the window with these parameters, registering the window class on first use.
  void CreateWindowHandle(const TCreateParams& Params);
  virtual void AlignControls(TControl* AControl, TRect& Rect);
  // The rectangle aligned children share: the client rectangle.
  virtual void AdjustClientRect(TRect& Rect) { Rect = ClientRect(); }
  void BoundsChanged(bool SizeChanged) override;

  // Paints the control itself into DC (client coordinates); TCustomControl calls Paint.
  virtual void PaintWindow(HDC DC);
  // WM_PAINT: the control, then its graphic children, into the DC in wParam or BeginPaint's.
  void PaintHandler(TMessage& Message);

  virtual void DoEnter();
  virtual void DoExit();
  virtual void KeyDown(WORD& Key, TShiftState Shift);
  virtual void KeyUp(WORD& Key, TShiftState Shift);
  virtual void KeyPress(char& Key);
  // True when the key was taken (by the form's preview or the event), Key then 0.
  bool DoKeyDown(TMessage& Message);
  bool DoKeyUp(TMessage& Message);
  bool DoKeyPress(TMessage& Message);
  // Sends the message to every child control.
  void Broadcast(TMessage& Message);
  void NotifyControls(UINT Msg);

  virtual void WMPaint(TMessage& Message);
  virtual void WMEraseBkgnd(TMessage& Message);
  virtual void WMNCCalcSize(TMessage& Message);
  virtual void WMNCPaint(TMessage& Message);
  virtual void WMWindowPosChanged(TMessage& Message);
  virtual void WMSize(TMessage& Message);
  virtual void WMSetFocus(TMessage& Message);
  virtual void WMKillFocus(TMessage& Message);
  virtual void WMKeyDown(TMessage& Message);
  virtual void WMKeyUp(TMessage& Message);
  virtual void WMChar(TMessage& Message);
  virtual void WMCommand(TMessage& Message);  // also WM_DRAWITEM, WM_CTLCOLOR*: reflected
  virtual void WMNCDestroy(TMessage& Message);
  virtual void CMEnter(TMessage& Message);
  virtual void CMExit(TMessage& Message);
  // The form's dialog keys (Tab, Return, Escape, arrows) and Alt+letter accelerators, offered
  // to every control of the form until one answers with a result other than 0.
  virtual void CMDialogKey(TMessage& Message);
  virtual void CMDialogChar(TMessage& Message);
  virtual void WMSysChar(TMessage& Message);
  void CMColorChanged(TMessage& Message) override;
  void CMFontChanged(TMessage& Message) override;
  void CMTextChanged(TMessage& Message) override;
  void CMVisibleChanged(TMessage& Message) override;

  HWND FHandle;
  std::vector<TControl*> FControls;
  std::vector<TWinControl*> FTabList;

 private:
  friend class TControl;
  friend LRESULT ControlWindowProc(HWND, UINT, WPARAM, LPARAM);
  // Sends a mouse message to the graphic child under it (or holding the capture).
  bool IsControlMouseMsg(TMessage& Message);
  void UpdateBoundsFromWindow();
  void FixupTabList();
  bool IsTabOrderStored() const;
  void MoveWindowToZOrder();

  std::unique_ptr<TBrush> FBrush;
  int FAlignLevel = 0;
  int FBorderWidth = 0;
  int FTabOrderRead = -1;  // TabOrder as read from a form file, put in place by Loaded
  bool FTabStop = false;
  bool FDoubleBuffered = false;
  TNotifyEvent FOnEnter, FOnExit;
  TKeyEvent FOnKeyDown, FOnKeyUp;
  TKeyPressEvent FOnKeyPress;
};

LRESULT ControlWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

// A canvas on a control: the window's client area for a windowed control, the control's
// part of the parent's window for a graphic one; in WM_PAINT the paint DC instead.
class TControlCanvas : public TCanvas {
  SK_CLASS(TControlCanvas, TCanvas)
 public:
  explicit TControlCanvas(TControl* Control = nullptr) : FControl(Control) {}
  ~TControlCanvas() override;
  TControl* Control() const { return FControl; }
  void SetControl(TControl* Value);
  // Gives back a device context the canvas took from the window.
  void FreeHandle();

 protected:
  void CreateHandle() override;

 private:
  TControl* FControl = nullptr;
  HWND FWindow;
  bool FOwnsDC = false;
};

class TGraphicControl : public TControl {
  SK_CLASS(TGraphicControl, TControl)
 public:
  explicit TGraphicControl(TComponent* AOwner);
  ~TGraphicControl() override;
  TCanvas* Canvas() const { return FCanvas.get(); }
  void Dispatch(TMessage& Message) override;

 protected:
  virtual void Paint() {}

 private:
  std::unique_ptr<TControlCanvas> FCanvas;
};

class TCustomControl : public TWinControl {
  SK_CLASS(TCustomControl, TWinControl)
 public:
  explicit TCustomControl(TComponent* AOwner);
  ~TCustomControl() override;
  TCanvas* Canvas() const { return FCanvas.get(); }

 protected:
  virtual void Paint() {}
  void PaintWindow(HDC DC) override;

 private:
  std::unique_ptr<TControlCanvas> FCanvas;
};

// Paints with Canvas on DC for the duration of one paint call, also when it throws.
void PaintOnCanvas(TControlCanvas& Canvas, HDC DC, const std::function<void()>& Paint);

#include "platform/base/ClashingMacrosOn.h"
