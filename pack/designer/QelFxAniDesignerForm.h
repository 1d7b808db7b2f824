// The effect designer: a modal dialog that edits the settings of one animation on a working
// copy, with a preview on two sample pictures, and the routine that runs it.
#pragma once

#include "platform/base/Events.h"
#include "platform/vcl/Forms.h"

class TComboBox;
class TButton;
class TImage;
class TOpenDialog;
class TPaintBox;
class TPanel;
class TQelFxAnimation;
class TQelFxBitmap;

class TQelFxAnimationDesignerForm : public TForm {
  SK_CLASS(TQelFxAnimationDesignerForm, TForm)
 public:
  // Builds the whole dialog; aButtonsExt gives OK and Cancel, otherwise OK alone.
  TQelFxAnimationDesignerForm(TComponent* AOwner, bool aButtonsExt);
  ~TQelFxAnimationDesignerForm() override;

  // The working copy being edited (not owned).
  TQelFxAnimation* AnimationItem() const { return FAnimationItem; }
  void SetAnimationItem(TQelFxAnimation* Value) { FAnimationItem = Value; }

  void FillEffectList();
  // Settings -> controls.
  void LoadSettings();
  // Controls -> settings.
  void ApplySettings();

  TComboBox* AniCombo() const { return FAniCombo; }
  TComboBox* TimeEdit() const { return FTimeEdit; }
  TComboBox* DirectionCombo() const { return FDirectionCombo; }
  TComboBox* ResEdit() const { return FResEdit; }
  TComboBox* TileEdit() const { return FTileEdit; }
  TButton* PreviewButton() const { return FPreviewButton; }
  TPaintBox* PreviewPaint() const { return FPreviewPaint; }
  TImage* BitmapImage() const { return FBitmap; }
  TOpenDialog* BitmapDialog() const { return FBitmapDialog; }
  TQelFxBitmap* SourceImage() const { return FSourceImage; }
  TQelFxBitmap* DestImage() const { return FDestImage; }

 private:
  void BuildControls(bool aButtonsExt);
  void BuildSamplePictures();
  void AniComboChange(TObject* Sender);
  void SettingChange(TObject* Sender);
  void BrowseClick(TObject* Sender);
  void PreviewPaintPaint(TObject* Sender);
  void PreviewButtonClick(TObject* Sender);

  TPanel* FRootPanel = nullptr;
  TPanel* FButtonsPanel = nullptr;
  TComboBox* FAniCombo = nullptr;
  TButton* FPreviewButton = nullptr;
  TPanel* FPreviewBox = nullptr;
  TPaintBox* FPreviewPaint = nullptr;
  TPanel* FSettingBox = nullptr;
  TComboBox* FDirectionCombo = nullptr;
  TComboBox* FTimeEdit = nullptr;
  TComboBox* FResEdit = nullptr;
  TComboBox* FTileEdit = nullptr;
  TImage* FBitmap = nullptr;
  TOpenDialog* FBitmapDialog = nullptr;
  bool FUpdating = false;
  TQelFxAnimation* FAnimationItem = nullptr;
  TQelFxBitmap* FSourceImage = nullptr;
  TQelFxBitmap* FDestImage = nullptr;
};

// Opens the designer on a working copy of Animation's settings; OK copies them back. The
// caption is "Edit..." when aCaption is empty; NotifyProc, when set, gets the dialog before it
// is shown. Returns the dialog's modal result.
int ShowFxAnimationDesigner(TQelFxAnimation* Animation, const String& aCaption = String(),
                            bool OkCancelButtons = false, const TNotifyEvent& NotifyProc = TNotifyEvent());
