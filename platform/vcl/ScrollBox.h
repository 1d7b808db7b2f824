// Scrolling containers: TControlScrollBar (the range and position of one of a window's scroll
// bars), TScrollingWinControl (a control whose children scroll under its window's bars, the
// ranges computed from the children with AutoScroll) and TScrollBox.
#pragma once

#include <memory>

#include "platform/vcl/ExtCtrls.h"

class TScrollingWinControl;

enum TScrollBarKind { sbHorizontal, sbVertical };

class TControlScrollBar : public TPersistent {
  SK_CLASS(TControlScrollBar, TPersistent)
 public:
  TControlScrollBar(TScrollingWinControl* AControl, TScrollBarKind AKind);
  void Assign(TPersistent* Source) override;

  TScrollBarKind Kind() const { return FKind; }
  // The size of the scrolled area; setting it turns the control's AutoScroll off.
  int Range() const { return FRange; }
  void SetRange(int Value);
  // How far the content is scrolled, kept within 0 .. Range - the visible size.
  int Position() const { return FPosition; }
  void SetPosition(int Value);
  // The step of the arrow buttons.
  int Increment() const { return FIncrement; }
  void SetIncrement(int Value) { FIncrement = Value < 1 ? 1 : Value; }
  bool Visible() const { return FVisible; }
  void SetVisible(bool Value);
  // Whether the content follows the thumb while it is dragged, or only when it is let go.
  bool Tracking() const { return FTracking; }
  void SetTracking(bool Value) { FTracking = Value; }
  // Whether the window shows this bar now (there is more than fits to scroll).
  bool IsScrollBarVisible() const;
  // The visible size of the control along the bar.
  int ControlSize() const;
  // A WM_HSCROLL / WM_VSCROLL request from the window's bar.
  void ScrollMessage(WPARAM Request);

 private:
  friend class TScrollingWinControl;
  int MaxPosition() const;
  bool IsRangeStored() const;
  TScrollingWinControl* FControl;
  TScrollBarKind FKind;
  int FRange = 0;
  int FPosition = 0;
  int FIncrement = 8;
  bool FVisible = true;
  bool FTracking = false;
};

class TScrollingWinControl : public TWinControl {
  SK_CLASS(TScrollingWinControl, TWinControl)
 public:
  explicit TScrollingWinControl(TComponent* AOwner);
  ~TScrollingWinControl() override;

  TControlScrollBar* HorzScrollBar() const { return FHorzScrollBar.get(); }
  void SetHorzScrollBar(TControlScrollBar* Value) { FHorzScrollBar->Assign(Value); }
  TControlScrollBar* VertScrollBar() const { return FVertScrollBar.get(); }
  void SetVertScrollBar(TControlScrollBar* Value) { FVertScrollBar->Assign(Value); }
  // Whether the ranges follow the extent of the children.
  bool AutoScroll() const { return FAutoScroll; }
  void SetAutoScroll(bool Value);
  // Moves every child by the given amounts, as scrolling the content does.
  void ScrollBy(int DeltaX, int DeltaY);
  // Gives the window's bars the ranges, visible sizes and positions of the two bars; a
  // position beyond its new reach is brought back soon after (a posted message).
  void UpdateScrollBars();

  void Dispatch(TMessage& Message) override;
  void Loaded() override;

 protected:
  void CreateWnd() override;
  // Aligned children share the whole scrolled area; then the ranges are measured again.
  void AdjustClientRect(TRect& Rect) override;
  void AlignControls(TControl* AControl, TRect& Rect) override;

 private:
  friend class TControlScrollBar;
  // The ranges from the children's extent, when AutoScroll.
  void CalcAutoRange();
  // Brings both positions back within their bars' reach.
  void ClampPositions();

  std::unique_ptr<TControlScrollBar> FHorzScrollBar;
  std::unique_ptr<TControlScrollBar> FVertScrollBar;
  bool FAutoScroll = true;
  bool FUpdatingBars = false;
};

class TScrollBox : public TScrollingWinControl {
  SK_CLASS(TScrollBox, TScrollingWinControl)
 public:
  explicit TScrollBox(TComponent* AOwner);
  // bsSingle (the default) is a sunken client edge around the box.
  TBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TBorderStyle Value);

 protected:
  void CreateParams(TCreateParams& Params) override;

 private:
  TBorderStyle FBorderStyle = bsSingle;
};

// Registers the unit's classes for form files, once; every file that includes this header
// calls it.
bool RegisterScrollBox();
namespace {
[[maybe_unused]] const bool ScrollBoxRegistered = RegisterScrollBox();
}
