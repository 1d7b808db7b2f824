// TfrmMain: a panel that changes colour through a transition.
#pragma once

#include "platform/vcl/Forms.h"

class TPanel;
class TQelFxAnimation;

class TfrmMain : public TForm {
  SK_CLASS(TfrmMain, TForm)
 public:
  explicit TfrmMain(TComponent* AOwner);
  // Freezes the panel, gives it a new colour and plays the change.
  void PlayTransition();

  TPanel* Panel = nullptr;
  TQelFxAnimation* Animation = nullptr;
};

extern TfrmMain* frmMain;
