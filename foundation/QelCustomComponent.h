// TQelCustomComponent: the base of the library's non-visual components, with an update counter
// that brackets changes and fires OnChange once the outermost bracket closes.
#pragma once

#include <cstdint>

#include "foundation/intfQelBase.h"
#include "platform/base/Component.h"
#include "platform/base/Events.h"

using TQelAboutVar = String;

class TQelCustomComponent : public TComponent, public IQelComponent {
  SK_CLASS(TQelCustomComponent, TComponent)

 public:
  explicit TQelCustomComponent(TComponent* AOwner);

  void BeginUpdate();
  // Closes one bracket; at depth 0 with aValue true, DoChange runs (also when no bracket was
  // open), so EndUpdate(false) closes without notifying.
  void EndUpdate(bool aValue);
  bool IsUpdating() const { return FUpdateCount != 0; }

  TQelPackageID getQelPackage() const override { return 28; }

  const TNotifyEvent& OnChange() const { return FOnChange; }
  void SetOnChange(const TNotifyEvent& Value) { FOnChange = Value; }
  // Kept for the designer only; it does nothing at run time and is never streamed.
  const TQelAboutVar& About() const { return FAbout; }
  void SetAbout(const TQelAboutVar& Value) { FAbout = Value; }

 protected:
  virtual void DoChange();
  // Shaped as a notify event so it can be the change handler of an owned sub-object.
  void ChangeNotify(TObject* Sender);

 private:
  TQelAboutVar FAbout;
  TNotifyEvent FOnChange;
  std::uint16_t FUpdateCount = 0;
};
