// The published properties that the edit, list and combo boxes share, and the names of the
// edit enumerations in form files.
#pragma once

#include "platform/base/Publisher.h"
#include "platform/vcl/StdEdits.h"

inline const TEnumNames EditBorderStyleNames = {"bsNone", "bsSingle"};
inline const TEnumNames EditCharCaseNames = {"ecNormal", "ecUpperCase", "ecLowerCase"};

// What edits, lists and combos have other than a plain control: no caption in the form file
// (the text is their Text or Items), the window colour of their own, a tab stop.
template <class T>
void PublishWindowedField(TPublisher<T>& p, TCursor Cursor = crDefault) {
  p.String("Caption", &T::Caption, &T::SetCaption).Stored(false);
  p.Int("Color", &T::Color, &T::SetColor, clWindow).Idents(ColorIdentMap());
  p.Bool("ParentColor", &T::ParentColor, &T::SetParentColor, false);
  p.Int("Cursor", &T::Cursor, &T::SetCursor, Cursor);
  p.Bool("TabStop", &T::TabStop, &T::SetTabStop, true);
}

template <class T>
void PublishEditCommon(TPublisher<T>& p) {
  PublishWindowedField(p, crIBeam);
  p.Enum("BorderStyle", &T::BorderStyle, &T::SetBorderStyle, EditBorderStyleNames, bsSingle);
  p.Enum("CharCase", &T::CharCase, &T::SetCharCase, EditCharCaseNames, ecNormal);
  p.Bool("HideSelection", &T::HideSelection, &T::SetHideSelection, true);
  p.Int("MaxLength", &T::MaxLength, &T::SetMaxLength, 0);
  p.Bool("ReadOnly", &T::ReadOnly, &T::SetReadOnly, false);
  p.Event("OnChange", &T::OnChange, &T::SetOnChange);
}
