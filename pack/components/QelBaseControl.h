// TQelBaseControl: the library's base graphic control: a design frame, mouse enter and leave
// events, and the package identifier of the library's component interface.
#pragma once

#include "foundation/QelCustomComponent.h"
#include "platform/vcl/Controls.h"

class TQelBaseControl : public TGraphicControl, public IQelComponent {
  SK_CLASS(TQelBaseControl, TGraphicControl)
 public:
  explicit TQelBaseControl(TComponent* aOwner);
  void Dispatch(TMessage& Message) override;

  virtual bool IsQelControl() const { return true; }
  TQelPackageID getQelPackage() const override { return 27; }

  const TQelAboutVar& About() const { return FAbout; }
  void SetAbout(const TQelAboutVar& Value) { FAbout = Value; }
  const TNotifyEvent& OnMouseEnter() const { return FOnMouseEnter; }
  void SetOnMouseEnter(const TNotifyEvent& Value) { FOnMouseEnter = Value; }
  const TNotifyEvent& OnMouseExit() const { return FOnMouseExit; }
  void SetOnMouseExit(const TNotifyEvent& Value) { FOnMouseExit = Value; }

 protected:
  // In design mode only: a dashed frame around the control.
  void Paint() override;
  // Raise the events when the control is enabled.
  virtual void MouseEnter();
  virtual void MouseExit();

 private:
  TQelAboutVar FAbout;
  TNotifyEvent FOnMouseEnter;
  TNotifyEvent FOnMouseExit;
};
