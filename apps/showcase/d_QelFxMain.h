// TfrmMain: the main window, whose tabbed panel changes through a transition on every
// "Execute", with the effect designer, the About box and the order link.
#pragma once

#include "platform/vcl/Forms.h"

class TButton;
class TPanel;
class TQelFxAnimation;

class TfrmMain : public TForm {
  SK_CLASS(TfrmMain, TForm)
 public:
  explicit TfrmMain(TComponent* AOwner);
  void FormCreate(TObject* Sender);
  void BitBtn1Click(TObject* Sender);
  void BitBtn2Click(TObject* Sender);
  void BitBtn4Click(TObject* Sender);
  void BitBtn6Click(TObject* Sender);

  TPanel* AniPanel = nullptr;
  TButton* BitBtn2 = nullptr;
  TQelFxAnimation* TestAnimation = nullptr;
};

class TfrmAbout;
extern TfrmMain* frmMain;
extern TfrmAbout* frmAbout;
