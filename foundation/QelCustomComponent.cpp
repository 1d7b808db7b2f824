// TQelCustomComponent: update brackets and the change notification.
#include "foundation/QelCustomComponent.h"

// Calls to BeginUpdate nest, and notifications are suppressed until the matching EndUpdate brings
// the counter back to zero.
SK_CLASS_IMPL(TQelCustomComponent)

TQelCustomComponent::TQelCustomComponent(TComponent* AOwner) : TComponent(AOwner) {}

void TQelCustomComponent::BeginUpdate() { ++FUpdateCount; }

void TQelCustomComponent::EndUpdate(bool aValue) {
  // The test keeps an unmatched call from wrapping the unsigned counter to 65535.
  if (FUpdateCount > 0) --FUpdateCount;
  if (FUpdateCount == 0 && aValue) DoChange();
}

void TQelCustomComponent::DoChange() {
  if (!IsUpdating() && FOnChange) FOnChange(this);
}

void TQelCustomComponent::ChangeNotify(TObject*) { DoChange(); }
