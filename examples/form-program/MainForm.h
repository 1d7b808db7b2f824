// TfrmMain: the example's main form. Its controls and their settings come from
// forms/MainForm.txt; this class holds the fields the form text fills and its handlers.
#pragma once

#include "platform/vcl/Forms.h"

class TButton;
class TPanel;
class TQelFxAnimation;
class TTimer;

class TfrmMain : public TForm {
  SK_CLASS(TfrmMain, TForm)
 public:
  explicit TfrmMain(TComponent* AOwner);

  // Plays one transition as soon as the form is on the screen, then closes it.
  void SetPlayOnce(bool Value);

  // Bound by name in the form text.
  void ChangeButtonClick(TObject* Sender);
  void SettingsButtonClick(TObject* Sender);
  void AnimationFinish(TObject* Sender);
  void OnceTimerTimer(TObject* Sender);

  TPanel* Panel = nullptr;
  TButton* ChangeButton = nullptr;
  TButton* SettingsButton = nullptr;
  TQelFxAnimation* Animation = nullptr;
  TTimer* OnceTimer = nullptr;

 private:
  int FChanges = 0;
};

extern TfrmMain* frmMain;
