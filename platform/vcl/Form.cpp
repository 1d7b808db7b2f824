// TCustomForm and TForm: construction from the registered form text, published properties,
// the window styles of the border style and icons, destruction and painting.
#include <algorithm>

#include "platform/base/ClassRegistry.h"
#include "platform/base/Exceptions.h"
#include "platform/base/FormResources.h"
#include "platform/base/Publisher.h"
#include "platform/user/NonClient.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Forms.h"

namespace {
// Brings a form from its form text to a top-level window. InitializeForm reads the text, scales
// the result to the screen and only then raises OnCreate. Client sizes met while reading are held
// back until Loaded, which also shows a form whose text made it visible. FrameStyles is the one
// source of frame bits, used by CreateParams for the real window and by ClientRect to predict its
// inside before it exists.
const TEnumNames BorderStyleNames = {"bsNone", "bsSingle", "bsSizeable", "bsDialog", "bsToolWindow", "bsSizeToolWin"};
const TEnumNames BorderIconNames = {"biSystemMenu", "biMinimize", "biMaximize", "biHelp"};
const TEnumNames PositionNames = {"poDesigned", "poDefault", "poDefaultPosOnly", "poDefaultSizeOnly",
                                  "poScreenCenter", "poDesktopCenter", "poMainFormCenter", "poOwnerFormCenter"};
const TEnumNames FormStyleNames = {"fsNormal", "fsMDIChild", "fsMDIForm", "fsStayOnTop"};
const TEnumNames WindowStateNames = {"wsNormal", "wsMinimized", "wsMaximized"};
}  // namespace

SK_PUBLISH(TCustomForm) {
  // A form has no parent to take its look from, nor is it shown until asked.
  p.Bool("ParentColor", &T::ParentColor, &T::SetParentColor, false);
  p.Bool("ParentFont", &T::ParentFont, &T::SetParentFont, false);
  p.Bool("Visible", &T::Visible, &T::SetVisible, false);
  p.Component("ActiveControl", &T::ActiveControl, &T::SetActiveControl);
  p.Set("BorderIcons", &T::BorderIcons, &T::SetBorderIcons, BorderIconNames,
        TBorderIcons{biSystemMenu, biMinimize, biMaximize});
  p.Enum("BorderStyle", &T::BorderStyle, &T::SetBorderStyle, BorderStyleNames, bsSizeable);
  p.Int("ClientHeight", &T::ClientHeight, &T::SetClientHeight);
  p.Int("ClientWidth", &T::ClientWidth, &T::SetClientWidth);
  p.Enum("FormStyle", &T::FormStyle, &T::SetFormStyle, FormStyleNames, fsNormal);
  p.Object("Icon", &T::Icon);
  p.Bool("KeyPreview", &T::KeyPreview, &T::SetKeyPreview, false);
  p.Bool("OldCreateOrder", &T::OldCreateOrder, &T::SetOldCreateOrder, false);
  p.Enum("Position", &T::Position, &T::SetPosition, PositionNames, poDesigned);
  p.Bool("Scaled", &T::Scaled, &T::SetScaled, true);
  p.Enum("WindowState", &T::WindowState, &T::SetWindowState, WindowStateNames, wsNormal);
  p.Event("OnActivate", &T::OnActivate, &T::SetOnActivate);
  p.Event("OnClose", &T::OnClose, &T::SetOnClose);
  p.Event("OnCloseQuery", &T::OnCloseQuery, &T::SetOnCloseQuery);
  p.Event("OnCreate", &T::OnCreate, &T::SetOnCreate);
  p.Event("OnDeactivate", &T::OnDeactivate, &T::SetOnDeactivate);
  p.Event("OnDestroy", &T::OnDestroy, &T::SetOnDestroy);
  p.Event("OnHide", &T::OnHide, &T::SetOnHide);
  p.Event("OnPaint", &T::OnPaint, &T::SetOnPaint);
  p.Event("OnShow", &T::OnShow, &T::SetOnShow);
  p.Int("PixelsPerInch", &T::PixelsPerInch, &T::SetPixelsPerInch);
  p.Int("TextHeight", &T::TextHeight, &T::SetTextHeight);
}

SK_CLASS_IMPL(TForm)

TCustomForm::TCustomForm(TComponent* AOwner)
    : TWinControl(AOwner), FIcon(std::make_unique<TIcon>()), FCanvas(std::make_unique<TControlCanvas>(this)) {
  FControlStyle.Include(csAcceptsControls);
  FVisible = false;
  SetParentColor(false);
  SetParentFont(false);
  SetColor(clBtnFace);
  SetBounds(0, 0, 320, 240);
  FIcon->OnChange = [this](TObject*) { UpdateWindowIcons(); };
  // Screen may be null, here and in the destructor; the form is then simply not listed.
  if (Screen) Screen->FForms.push_back(this);
}

TCustomForm::~TCustomForm() {
  Destroying();
  // OnDestroy runs before anything is taken apart here, so its handler still finds the form listed
  // in Screen and its canvas in place.
  DoDestroy();
  FCanvas->FreeHandle();
  if (Screen) {
    // Screen holds plain pointers, so each one that leads to this form or to a control inside it
    // must go before the memory does.
    std::erase(Screen->FForms, this);
    if (Screen->FActiveForm == this) Screen->FActiveForm = nullptr;
    // Also when another form is active by now: the control would not outlive this form.
    if (Screen->FActiveControl && ContainsControl(Screen->FActiveControl)) Screen->FActiveControl = nullptr;
  }
  if (Application && Application->MainForm() == this) Application->SetMainForm(nullptr);
}

void TCustomForm::InitializeForm() {
  FFormState.Include(fsCreating);
  try {
    // False means that no form text was found for the class.
    if (!InitInheritedComponent(this, TCustomForm::StaticClass()))
      throw EResNotFound(Format("Resource %s not found", ClassName()));
  } catch (...) {
    // Cleared on failure as well, so that fsCreating never outlasts the reading.
    FFormState.Exclude(fsCreating);
    throw;
  }
  FFormState.Exclude(fsCreating);
  // A form designed at 96 and opened on a 120 pixel per inch screen is scaled by 120/96. Storing
  // the new value afterwards keeps the form's own density in step with its size.
  if (FScaled && Screen && Screen->PixelsPerInch() != FPixelsPerInch) {
    ScaleBy(Screen->PixelsPerInch(), FPixelsPerInch);
    FPixelsPerInch = Screen->PixelsPerInch();
  }
  // Last, so the OnCreate handler sees components that are loaded and scaled.
  DoCreate();
}

namespace {
// Handlers of the form's own life events report their errors instead of passing them on.
void RunReported(TObject* sender, const TNotifyEvent& event) {
  if (!event) return;
  try {
    event(sender);
  } catch (...) {
    // Without an Application there is nothing to report to, so the error passes on to the caller.
    if (!Application) throw;
    Application->HandleException(sender);
  }
}
}  // namespace

void TCustomForm::DoCreate() { RunReported(this, FOnCreate); }
void TCustomForm::DoDestroy() { RunReported(this, FOnDestroy); }
void TCustomForm::DoShow() { RunReported(this, FOnShow); }
void TCustomForm::DoHide() { RunReported(this, FOnHide); }

void TCustomForm::Loaded() {
  inherited::Loaded();
  // -1 stands for "not read", so a client size of 0 in the form text still counts.
  if (FClientWidthRead >= 0 || FClientHeightRead >= 0) {
    int w = FClientWidthRead, h = FClientHeightRead;
    // Copied and reset before use, so a later Loaded does not apply the same sizes again.
    FClientWidthRead = FClientHeightRead = -1;
    if (w >= 0) SetClientWidth(w);
    if (h >= 0) SetClientHeight(h);
  }
  // Reading has only set the flag. It is cleared first so that SetVisible(true) is a real change
  // and not a repeat of the current value.
  if (FVisible && !FParent) {
    FVisible = false;
    SetVisible(true);
  }
}

void TCustomForm::SetClientWidth(int Value) {
  // The outer size depends on the frame, and a BorderStyle read later can still change that, so
  // the value waits for Loaded.
  if (ComponentState().Contains(csReading)) {
    FClientWidthRead = Value;
    return;
  }
  inherited::SetClientWidth(Value);
}

void TCustomForm::SetClientHeight(int Value) {
  if (ComponentState().Contains(csReading)) {
    FClientHeightRead = Value;
    return;
  }
  inherited::SetClientHeight(Value);
}

void TCustomForm::GetChildren(TGetChildProc Proc, TComponent* Root) {
  inherited::GetChildren(Proc, Root);
  // Components without a parent are reached only through their owner. They are added just for the
  // root, so a form nested in another root does not list them.
  if (Root != this) return;
  for (int i = 0; i < ComponentCount(); ++i)
    if (!Components(i)->HasParent()) Proc(Components(i));
}

// Only adds bits, so the caller supplies the starting values. bsSizeable with the system menu,
// minimize and maximize icons gives WS_CAPTION, WS_THICKFRAME, WS_SYSMENU and both box styles.
void TCustomForm::FrameStyles(DWORD& Style, DWORD& ExStyle) const {
  bool tool = FBorderStyle == bsToolWindow || FBorderStyle == bsSizeToolWin;
  switch (FBorderStyle) {
    case bsNone: Style |= WS_POPUP; break;
    case bsSingle:
    case bsToolWindow: Style |= WS_CAPTION | WS_BORDER; break;
    case bsSizeable:
    case bsSizeToolWin: Style |= WS_CAPTION | WS_THICKFRAME; break;
    case bsDialog:
      Style |= WS_POPUP | WS_CAPTION;
      ExStyle |= WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE;
      break;
  }
  if (tool) ExStyle |= WS_EX_TOOLWINDOW;
  if (FBorderStyle != bsNone && FBorderIcons.Contains(biSystemMenu)) Style |= WS_SYSMENU;
  // Dialogs and tool windows get no minimize or maximize box, even when BorderIcons asks for them.
  if (FBorderStyle != bsNone && FBorderStyle != bsDialog && !tool) {
    if (FBorderIcons.Contains(biMinimize)) Style |= WS_MINIMIZEBOX;
    if (FBorderIcons.Contains(biMaximize)) Style |= WS_MAXIMIZEBOX;
  }
  if (FFormStyle == fsStayOnTop) ExStyle |= WS_EX_TOPMOST;
}

void TCustomForm::CreateParams(TCreateParams& Params) {
  inherited::CreateParams(Params);
  if (FParent) return;  // a form placed inside another control is a plain child window
  // WS_GROUP and WS_TABSTOP share their bits with WS_MINIMIZEBOX and WS_MAXIMIZEBOX. Left set,
  // they would show boxes that FrameStyles did not choose, so they are cleared before it runs.
  Params.Style &= ~(WS_CHILD | WS_GROUP | WS_TABSTOP);
  Params.Style |= WS_CLIPCHILDREN;
  Params.WndParent = HWND();
  FrameStyles(Params.Style, Params.ExStyle);
}

TRect TCustomForm::ClientRect() {
  if (FHandle || FParent) return inherited::ClientRect();
  // Before the window exists: inside the frame its styles will give it.
  DWORD style = 0, exStyle = 0;
  FrameStyles(style, exStyle);
  // Adjusting an empty rectangle leaves just the frame's own width and height. With edges of 8
  // pixels on both sides and no border width, a form 320 wide has 304 inside.
  RECT frame = Rect(0, 0, 0, 0);
  AdjustWindowRectEx(&frame, style, FALSE, exStyle);
  int w = FWidth - frame.Width() - 2 * BorderWidth(), h = FHeight - frame.Height() - 2 * BorderWidth();
  return Rect(0, 0, std::max(w, 0), std::max(h, 0));
}

void TCustomForm::SetBorderStyle(TFormBorderStyle Value) {
  if (FBorderStyle == Value) return;
  FBorderStyle = Value;
  // The border goes into the styles that CreateParams hands over, so an existing window has to be
  // made again to show it.
  RecreateWnd();
}

void TCustomForm::SetBorderIcons(TBorderIcons Value) {
  if (FBorderIcons == Value) return;
  FBorderIcons = Value;
  RecreateWnd();
}

void TCustomForm::SetFormStyle(TFormStyle Value) {
  if (FFormStyle == Value) return;
  FFormStyle = Value;
  // Staying on top is a matter of window order, so a live window is moved there without being
  // recreated; otherwise FrameStyles sets it at creation.
  if (HandleAllocated())
    SetWindowPos(FHandle, Value == fsStayOnTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

TWindowState TCustomForm::WindowState() const {
  // A hidden form reports the state it was asked for; a visible one reports what its window shows,
  // which the user may have changed.
  if (!FHandle || !FVisible) return FWindowState;
  if (IsIconic(FHandle)) return wsMinimized;
  return IsZoomed(FHandle) ? wsMaximized : wsNormal;
}

void TCustomForm::SetWindowState(TWindowState Value) {
  FWindowState = Value;
  // The value is kept even when it cannot be applied yet, and WindowState returns it until the
  // form is shown.
  if (!FHandle || !FVisible || ComponentState().Contains(csLoading)) return;
  ShowWindow(FHandle, Value == wsMinimized ? SW_SHOWMINIMIZED : Value == wsMaximized ? SW_SHOWMAXIMIZED : SW_RESTORE);
}

void TCustomForm::Paint() {
  if (FOnPaint) FOnPaint(this);
}

void TCustomForm::PaintWindow(HDC DC) { PaintOnCanvas(*FCanvas, DC, [this] { Paint(); }); }

// Runs during static initialization, so that TForm is registered without an explicit call.
[[maybe_unused]] static const bool Registered = (RegisterClasses({TForm::StaticClass()}), true);
