// TfrmSplash: the shaped splash window that comes into view through a transition and closes
// after a countdown or at any key.
#pragma once

#include "platform/vcl/Forms.h"

class TLabel;
class TQelFxAnimation;

class TfrmSplash : public TForm {
  SK_CLASS(TfrmSplash, TForm)
 public:
  explicit TfrmSplash(TComponent* AOwner);
  void FormCreate(TObject* Sender);
  void Timer1Timer(TObject* Sender);
  void FormKeyDown(TObject* Sender, WORD& Key, TShiftState Shift);

  TLabel* Label3 = nullptr;
  TQelFxAnimation* QelFxAnimation1 = nullptr;
};

// Seconds left before the splash closes.
extern int SplashCountdown;
