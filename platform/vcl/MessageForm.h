// TMessageForm: the form of MessageBox and MessageDlg: an icon, the wrapped text and a centred
// row of buttons; and the icons' glyphs, drawn by our own code.
#pragma once

#include <vector>

#include "platform/vcl/DialogForm.h"

#include "platform/base/ClashingMacrosOff.h"  // up to the end of this file

class TButton;
class TLabel;
class TPaintBox;

enum TMessageIcon { miNone, miError, miQuestion, miWarning, miInformation };

// Draws the 32 x 32 glyph of the icon with its top-left corner at (X, Y).
void DrawMessageIcon(TCanvas* Canvas, int X, int Y, TMessageIcon Icon);

struct TMessageButton {
  String Caption;
  TModalResult Result;
  String Name;  // the component's name ("Yes", "OK" ...)
};

class TMessageForm : public TDialogForm {
  SK_CLASS(TMessageForm, TDialogForm)
 public:
  // Lays the form out for the text and buttons. DefaultIndex is the default button (focused
  // first), CancelIndex the one that Escape and closing press (-1: none).
  TMessageForm(TComponent* AOwner, const String& Text, const String& Caption, TMessageIcon Icon,
               const std::vector<TMessageButton>& Buttons, int DefaultIndex, int CancelIndex);

  TLabel* Message() const { return FMessage; }
  TMessageIcon IconKind() const { return FIconKind; }
  int ButtonCount() const { return static_cast<int>(FButtons.size()); }
  TButton* Buttons(int Index) const { return FButtons.at(Index); }

 protected:
  // As in the window system's message boxes, a button's underlined letter presses it, Alt or not.
  void KeyPress(char& Key) override;

 private:
  TLabel* FMessage = nullptr;
  TPaintBox* FIconBox = nullptr;
  TMessageIcon FIconKind;
  std::vector<TButton*> FButtons;
};

#include "platform/base/ClashingMacrosOn.h"
