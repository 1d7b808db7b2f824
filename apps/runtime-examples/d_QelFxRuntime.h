// TfrmMain: the runtime examples: the designer in three variants, effects chosen in
// code, an image control cycling its pictures, and the list of registered effects.
#pragma once

#include "platform/vcl/Forms.h"

class TBitBtn;
class TListBox;
class TPanel;
class TQelFxAnimation;
class TQelFxAnimationList;
class TQelFxImage;
class TRadioGroup;

class TfrmMain : public TForm {
  SK_CLASS(TfrmMain, TForm)
 public:
  explicit TfrmMain(TComponent* AOwner);
  void BitBtn1Click(TObject* Sender);
  void Button1Click(TObject* Sender);
  void Button2Click(TObject* Sender);
  void BitBtn2Click(TObject* Sender);
  void StartAniClick(TObject* Sender);
  void Button3Click(TObject* Sender);
  void Button5Click(TObject* Sender);
  void ImageAnimationStart(TObject* Sender);
  void ImageAnimationFinish(TObject* Sender);
  // Not bound by the form file: the designer's callback and the button it adds.
  void CustomizeDesigner(TObject* Sender);
  void TestButtonClick(TObject* Sender);

  TQelFxAnimationList* AnimationList1 = nullptr;
  TQelFxAnimation* rgAnimation = nullptr;
  TPanel* AniPanel = nullptr;
  TBitBtn* BitBtn2 = nullptr;
  TRadioGroup* rg = nullptr;
  TQelFxImage* QelFxImage1 = nullptr;
  TBitBtn* StartAni = nullptr;
  TListBox* ListBox1 = nullptr;
};

extern TfrmMain* frmMain;
