// Forms: TCustomForm/TForm (top-level windows built from their form text: border styles and
// icons, position, showing, closing, modal showing, the active control), and TScreen.
#pragma once

#include <memory>
#include <vector>

#include "platform/vcl/Controls.h"
#include "platform/vcl/Icon.h"

enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum TBorderIcon { biSystemMenu, biMinimize, biMaximize, biHelp };
using TBorderIcons = TSet<TBorderIcon>;
enum TPosition {
  poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter, poDesktopCenter,
  poMainFormCenter, poOwnerFormCenter
};
enum TFormStyle { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };
enum TWindowState { wsNormal, wsMinimized, wsMaximized };
enum TCloseAction { caNone, caHide, caFree, caMinimize };
enum TFormStateFlag { fsCreating, fsVisible, fsShowing, fsModal, fsActivated };
using TFormState = TSet<TFormStateFlag>;

using TModalResult = int;
constexpr TModalResult mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5,
                       mrYes = 6, mrNo = 7, mrAll = 8, mrNoToAll = 9, mrYesToAll = 10;

using TCloseEvent = TEvent<void(TObject* Sender, TCloseAction& Action)>;
using TCloseQueryEvent = TEvent<void(TObject* Sender, bool& CanClose)>;

class TCustomForm : public TWinControl {
  SK_CLASS(TCustomForm, TWinControl)
 public:
  // A form without a form text (what the original framework calls CreateNew). A subclass
  // with a registered text calls InitializeForm at the end of its constructor.
  explicit TCustomForm(TComponent* AOwner);
  ~TCustomForm() override;

  TFormBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TFormBorderStyle Value);
  TBorderIcons BorderIcons() const { return FBorderIcons; }
  void SetBorderIcons(TBorderIcons Value);
  TPosition Position() const { return FPosition; }
  void SetPosition(TPosition Value) { FPosition = Value; }
  TFormStyle FormStyle() const { return FFormStyle; }
  void SetFormStyle(TFormStyle Value);
  TWindowState WindowState() const;
  void SetWindowState(TWindowState Value);
  bool KeyPreview() const { return FKeyPreview; }
  void SetKeyPreview(bool Value) { FKeyPreview = Value; }
  TIcon* Icon() const { return FIcon.get(); }
  void SetIcon(TIcon* Value) { FIcon->Assign(Value); }
  // Hands the window its icon pictures: the form's icon, else the application's, else none.
  // Runs when the window is made and when either icon changes.
  void UpdateWindowIcons();
  // Scales the form and its controls by M / D: the form's position and client size, every
  // control's edges (so that neighbours stay neighbours) and every font of its own. Forms read
  // from a text are scaled so from their PixelsPerInch to the screen's when Scaled is on.
  void ScaleBy(int M, int D);
  TFormState FormState() const { return FFormState; }

  // Inside the frame of the border style, also before the window exists.
  TRect ClientRect() override;
  // While reading a form text, applied once the reading is done.
  void SetClientWidth(int Value) override;
  void SetClientHeight(int Value) override;

  bool Scaled() const { return FScaled; }
  void SetScaled(bool Value) { FScaled = Value; }
  int PixelsPerInch() const { return FPixelsPerInch; }
  void SetPixelsPerInch(int Value) { FPixelsPerInch = Value; }
  bool OldCreateOrder() const { return FOldCreateOrder; }
  void SetOldCreateOrder(bool Value) { FOldCreateOrder = Value; }
  int TextHeight() const { return FTextHeight; }
  void SetTextHeight(int Value) { FTextHeight = Value; }

  // The control that has (or gets, when the form is shown) the focus.
  TWinControl* ActiveControl() const { return FActiveControl; }
  // Raises EInvalidOperation "Cannot focus a disabled or invisible window" for a control that
  // cannot take the focus while the form is shown.
  void SetActiveControl(TWinControl* Control);
  // Called when Control's window got the focus: OnExit of the old control, OnEnter of it.
  void SetFocusedControl(TWinControl* Control);
  // Forgets Control and its children as active or focused control before it leaves; the
  // form itself takes the focus from it.
  void ControlRemoving(TControl* Control);

  TModalResult ModalResult() const { return FModalResult; }
  void SetModalResult(TModalResult Value) { FModalResult = Value; }

  void SetVisible(bool Value) override;
  void Show();
  // Asks OnCloseQuery, then OnClose decides: hide (the default), free, minimize or nothing.
  // Closing the main form ends the application; closing a modal form ends its modal loop.
  void Close();
  virtual bool CloseQuery();
  // Frees the form once the messages now queued are handled.
  void Release();
  // Shows the form with the program's other windows disabled, runs the message loop until
  // ModalResult is set or the form closes, and returns ModalResult. Raises EInvalidOperation
  // "Cannot make a visible window modal" for a visible or disabled form.
  virtual TModalResult ShowModal();

  TCanvas* Canvas() const { return FCanvas.get(); }
  void GetChildren(TGetChildProc Proc, TComponent* Root) override;
  void Loaded() override;
  // A form laid on another control is written inside it; a top-level one stands alone.
  bool HasParent() const override { return FParent != nullptr; }
  void Dispatch(TMessage& Message) override;

  const TNotifyEvent& OnCreate() const { return FOnCreate; }
  void SetOnCreate(const TNotifyEvent& Value) { FOnCreate = Value; }
  const TNotifyEvent& OnDestroy() const { return FOnDestroy; }
  void SetOnDestroy(const TNotifyEvent& Value) { FOnDestroy = Value; }
  const TNotifyEvent& OnShow() const { return FOnShow; }
  void SetOnShow(const TNotifyEvent& Value) { FOnShow = Value; }
  const TNotifyEvent& OnHide() const { return FOnHide; }
  void SetOnHide(const TNotifyEvent& Value) { FOnHide = Value; }
  const TCloseEvent& OnClose() const { return FOnClose; }
  void SetOnClose(const TCloseEvent& Value) { FOnClose = Value; }
  const TCloseQueryEvent& OnCloseQuery() const { return FOnCloseQuery; }
  void SetOnCloseQuery(const TCloseQueryEvent& Value) { FOnCloseQuery = Value; }
  const TNotifyEvent& OnActivate() const { return FOnActivate; }
  void SetOnActivate(const TNotifyEvent& Value) { FOnActivate = Value; }
  const TNotifyEvent& OnDeactivate() const { return FOnDeactivate; }
  void SetOnDeactivate(const TNotifyEvent& Value) { FOnDeactivate = Value; }
  const TNotifyEvent& OnPaint() const { return FOnPaint; }
  void SetOnPaint(const TNotifyEvent& Value) { FOnPaint = Value; }

 protected:
  // Reads the form texts registered for this class and its ancestors below TForm, then runs
  // OnCreate; raises EResNotFound "Resource <class> not found" when there is none. To be
  // called once, at the end of the most derived constructor.
  void InitializeForm();
  void CreateParams(TCreateParams& Params) override;
  void CreateWnd() override;
  void PaintWindow(HDC DC) override;
  virtual void Paint();
  virtual void DoCreate();
  virtual void DoDestroy();
  virtual void DoShow();
  virtual void DoHide();
  virtual void DoClose(TCloseAction& Action);
  virtual void Activate();
  virtual void Deactivate();
  void CMDialogKey(TMessage& Message) override;

 private:
  // The window styles of the border style and icons, added to Style and ExStyle.
  void FrameStyles(DWORD& Style, DWORD& ExStyle) const;
  // Puts the form where Position says, before it is shown.
  void PlaceForm();
  // The action of a close: hides, frees or minimizes.
  void CloseWithAction(TCloseAction Action);
  void FocusFirstControl();
  // Makes this the screen's active form: OnDeactivate of the previous one, OnActivate.
  void MakeActive();
  // Other enabled top-level windows of the program, disabled for a modal loop.
  std::vector<HWND> DisableOtherWindows();

  TFormBorderStyle FBorderStyle = bsSizeable;
  TBorderIcons FBorderIcons{biSystemMenu, biMinimize, biMaximize};
  TPosition FPosition = poDesigned;
  TFormStyle FFormStyle = fsNormal;
  TWindowState FWindowState = wsNormal;
  bool FKeyPreview = false;
  bool FScaled = true;
  int FPixelsPerInch = 96;
  bool FOldCreateOrder = false;
  int FTextHeight = 13;
  int FClientWidthRead = -1, FClientHeightRead = -1;
  std::unique_ptr<TIcon> FIcon;
  std::unique_ptr<TControlCanvas> FCanvas;
  TWinControl* FActiveControl = nullptr;
  TWinControl* FFocusedControl = nullptr;
  TModalResult FModalResult = mrNone;
  TFormState FFormState;
  TNotifyEvent FOnCreate, FOnDestroy, FOnShow, FOnHide, FOnActivate, FOnDeactivate, FOnPaint;
  TCloseEvent FOnClose;
  TCloseQueryEvent FOnCloseQuery;
};

class TForm : public TCustomForm {
  SK_CLASS(TForm, TCustomForm)
 public:
  using TCustomForm::TCustomForm;
  // A form without a form text, like the plain constructor.
  static TForm* CreateNew(TComponent* AOwner) { return new TForm(AOwner); }
};

class TScreen : public TComponent {
  SK_CLASS(TScreen, TComponent)
 public:
  using TComponent::TComponent;
  int Width() const;
  int Height() const;
  // The screen's density in dots per inch, as the display announces it (the desktop's setting).
  int PixelsPerInch() const;
  int FormCount() const { return static_cast<int>(FForms.size()); }
  // Raises EListError for an index out of range.
  TCustomForm* Forms(int Index) const;
  TCustomForm* ActiveForm() const { return FActiveForm; }
  TWinControl* ActiveControl() const { return FActiveControl; }
  TCursor Cursor() const { return FCursor; }
  void SetCursor(TCursor Value) { FCursor = Value; }

 private:
  friend class TCustomForm;
  std::vector<TCustomForm*> FForms;
  TCustomForm* FActiveForm = nullptr;
  TWinControl* FActiveControl = nullptr;
  TCursor FCursor = crDefault;
};

// The screen object: made with the application object, freed with it. Xlib.h's type Screen
// takes the plain name in a program that includes Xlib.h first; there it is sk::Screen.
namespace sk {
extern TScreen* Screen;
}
#ifndef _X11_XLIB_H_
using sk::Screen;
#endif
