// TQelFxAnimation: the settings of one transition plus the freeze, execute and restore cycle
// over a control; TQelFxAnimationList, which groups animations on a form; the lock windows
// that show a frozen control's old look, and the list of frozen controls.
#pragma once

#include <memory>

#include "pack/components/QelFxBase.h"
#include "pack/engine/QelFxAnimationRec.h"
#include "platform/base/Events.h"
#include "platform/base/Lists.h"
#include "platform/vcl/Controls.h"

class TQelFxBitmap;
class TQelFxAnimationList;

enum TQelFxAnimationState { asNormal = 0, asExecuting = 1 };

class TQelFxAnimation : public TQelFxAnimationRec {
  SK_CLASS(TQelFxAnimation, TQelFxAnimationRec)
 public:
  explicit TQelFxAnimation(TComponent* AOwner);
  // Releases a freeze it still holds: the lock window goes and the control shows again.
  ~TQelFxAnimation() override;

  // The settings only; nothing of a freeze.
  void Assign(TPersistent* Source) override;
  void SetName(const String& NewName) override;

  // Freezes the ARect part (control coordinates) of AControl under a lock window showing its
  // old look: a capture, or ASourceImage, which the animation then owns. SourceImage is then
  // that picture.
  void FreezeControl(TControl* AControl, const TRect& ARect, TQelFxBitmap* ASourceImage);
  // As FreezeControl with ARect in AControl's client coordinates, cut to the client area.
  void FreezeControlClient(TControl* AControl, const TRect& ARect, TQelFxBitmap* ASourceImage);
  // True while this animation holds some frozen control (the argument is not consulted).
  bool IsControlFrozen(TControl* AControl) const;
  // The frozen control while there is one: its transition ends when it leaves the screen.
  TControl* ShownControl() const override { return IsControlFrozen(nullptr) ? FFreezedControl : nullptr; }
  // Plays the transition in the lock window of the frozen control; nothing without one.
  void Execute();
  // Plays SourceImage -> DestImage on aCanvas at (X, Y); with a frozen control and no picture
  // of the caller's as DestImage, DestImage is first a fresh capture of it. Returns when the
  // transition has ended.
  void ExecuteImage(TCanvas* aCanvas, int X, int Y);
  // Removes the lock window, forgets the control and frees the pictures the animation made or
  // was handed by FreezeControl; nothing once the frozen control was destroyed (the freeze
  // ended with it).
  void Restore();
  // The effect designer on a copy of these settings (pack/designer); OK copies them back.
  // Without arguments: caption "Edit...", OK only. Returns the dialog's modal result.
  int ShowDesigner();
  int ShowDesigner(const String& aCaption, bool OkCancelButtons, const TNotifyEvent& NotifyProc);

  TQelFxBitmap* DestImage() const { return FDestImage; }
  // Stores the picture (no copy) and makes it fully opaque. A picture stored here stays the
  // caller's, also during a freeze.
  void SetDestImage(TQelFxBitmap* Value);
  TQelFxBitmap* SourceImage() const { return FSourceImage; }
  void SetSourceImage(TQelFxBitmap* Value);
  // True for a picture of the freeze it holds: its old look or its latest capture.
  bool OwnsPicture(const TQelFxBitmap* Picture) const;
  TQelFxAnimationState State() const { return FState; }
  void SetState(TQelFxAnimationState Value) { FState = Value; }
  TQelFxAnimationList* Parent() const { return FParent; }

  const TNotifyEvent& OnInternalChange() const { return FOnInternalChange; }
  void SetOnInternalChange(const TNotifyEvent& Value) { FOnInternalChange = Value; }
  const TNotifyEvent& OnStart() const { return FOnStart; }
  void SetOnStart(const TNotifyEvent& Value) { FOnStart = Value; }
  const TNotifyEvent& OnFinish() const { return FOnFinish; }
  void SetOnFinish(const TNotifyEvent& Value) { FOnFinish = Value; }

  // In a list it is stored inside the list's object; without one, as a component of its form.
  bool HasParent() const override { return FParent != nullptr; }
  TComponent* GetParentComponent() const override;
  void SetParentComponent(TComponent* Value) override;

 private:
  friend class TQelFxAnimationList;
  friend class TFreezeItem;
  // Frees the pictures of the freeze (also of the stray state); the properties that showed
  // them become null, those holding a caller's picture keep it.
  void FreeOwnedImages();
  // The frozen control or its lock window was destroyed: no transition may use the pictures.
  void FreezeEnded();

  TQelFxBitmap* FDestImage = nullptr;
  TCanvas* FFreezeCanvas = nullptr;
  TRect FFreezeRect{};
  TControl* FFreezedControl = nullptr;
  TNotifyEvent FOnFinish;
  TNotifyEvent FOnInternalChange;
  TNotifyEvent FOnStart;
  TQelFxAnimationList* FParent = nullptr;
  TQelFxBitmap* FSourceImage = nullptr;
  TQelFxAnimationState FState = asNormal;
  // The pictures of a freeze: its old look, shown by the lock window, and the latest capture.
  std::unique_ptr<TQelFxBitmap> FFrozenImage;
  std::unique_ptr<TQelFxBitmap> FCapture;
  // False once destroyed: a transition's message loop can take the animation with its form.
  std::shared_ptr<bool> FAlive = std::make_shared<bool>(true);
};

class TQelFxAnimationList : public TQelFxComponent {
  SK_CLASS(TQelFxAnimationList, TQelFxComponent)
 public:
  explicit TQelFxAnimationList(TComponent* AOwner);
  // Frees the animations, last first.
  ~TQelFxAnimationList() override;

  int Count() const { return FAnimationList->Count(); }
  // EListError for an index outside 0..Count-1.
  TQelFxAnimation* Items(int Index) const;
  void Add(TQelFxAnimation* Item);
  void Remove(TQelFxAnimation* Item);
  void GetChildren(TGetChildProc Proc, TComponent* Root) override;

 private:
  std::unique_ptr<TList> FAnimationList;
};

// The window that shows a frozen control's old look.
class TQelFxLockControl : public TCustomControl {
  SK_CLASS(TQelFxLockControl, TCustomControl)
 public:
  explicit TQelFxLockControl(TComponent* AOwner);
  TQelFxBitmap* FrozenImage() const { return FFrozenImage; }
  void SetFrozenImage(TQelFxBitmap* Value) { FFrozenImage = Value; }
  void Dispatch(TMessage& Message) override;

 protected:
  void CreateParams(TCreateParams& Params) override;
  void Paint() override;

 private:
  TQelFxBitmap* FFrozenImage = nullptr;  // not owned
};

// The top-level lock window laid over a frozen form: a popup without a task-bar button and
// without a frame of its own.
class TQelFxLockPopup : public TQelFxLockControl {
  SK_CLASS(TQelFxLockPopup, TQelFxLockControl)
 public:
  using TQelFxLockControl::TQelFxLockControl;
  void Dispatch(TMessage& Message) override;

 protected:
  void CreateParams(TCreateParams& Params) override;
};

// One frozen control and its lock window. The record follows both: when either is destroyed
// the freeze is over, the lock window goes too, the animation that made it forgets it, and the
// record leaves the list of frozen controls.
class TFreezeItem : public TComponent {
  SK_CLASS(TFreezeItem, TComponent)
 public:
  TFreezeItem(TControl* AControl, TQelFxLockControl* AFreezeWindow, TQelFxAnimation* AHolder);
  TControl* Control() const { return FControl; }
  TQelFxLockControl* FreezeWindow() const { return FFreezeWindow; }

 protected:
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  TControl* FControl;
  TQelFxLockControl* FFreezeWindow;
  TQelFxAnimation* FHolder;
};

// One record per frozen control, across the program; null outside the unit's lifetime.
TObjectList* FrozenControls();
// Lays a lock window showing Image over the ARect part of AControl and records it for Holder;
// null (and nothing made) when AControl already has one.
TCanvas* CreateFreezeWindow(TControl* AControl, const TRect& ARect, TQelFxBitmap* Image, TQelFxAnimation* Holder);
// The lock window laid over AControl, or null.
TQelFxLockControl* FreezeWindowOf(TControl* AControl);
// Brings the real control back above its lock window, then frees the window and the record.
void ReleaseFreezeWindow(TControl* AControl);

// Start-up and shutdown of the unit: the list of frozen controls and the class registration.
void InitFxAnimationUnit();
void DoneFxAnimationUnit();
