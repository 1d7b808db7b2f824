// The published properties that TEdit and TMemo share, and the names of the edit enumerations
// in form files.
#pragma once

#include "platform/base/Publisher.h"
#include "platform/vcl/StdEdits.h"

inline const TEnumNames EditBorderStyleNames = {"bsNone", "bsSingle"};
inline const TEnumNames EditCharCaseNames = {"ecNormal", "ecUpperCase", "ecLowerCase"};

template <class T>
void PublishEditCommon(TPublisher<T>& p) {
  p.Enum("BorderStyle", &T::BorderStyle, &T::SetBorderStyle, EditBorderStyleNames, bsSingle);
  p.Enum("CharCase", &T::CharCase, &T::SetCharCase, EditCharCaseNames, ecNormal);
  p.Bool("HideSelection", &T::HideSelection, &T::SetHideSelection, true);
  p.Int("MaxLength", &T::MaxLength, &T::SetMaxLength, 0);
  p.Bool("ReadOnly", &T::ReadOnly, &T::SetReadOnly, false);
  p.Event("OnChange", &T::OnChange, &T::SetOnChange);
}
