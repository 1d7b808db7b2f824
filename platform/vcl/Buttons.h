// Buttons with pictures: TBitBtn (a push button that draws its own face with a glyph, with
// stock kinds such as OK and Cancel) and TSpeedButton (a windowless tool button that can stay
// down, alone or in a group); TButtonGlyph lays out and draws the glyph and caption of both.
#pragma once

#include <memory>
#include <vector>

#include "platform/vcl/Bitmap.h"
#include "platform/vcl/StdCtrls.h"

enum TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };
enum TButtonState { bsUp, bsDisabled, bsDown, bsExclusive };
enum TBitBtnKind { bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose, bkAbort, bkRetry, bkIgnore, bkAll };

// The glyph of a button: a bitmap of NumGlyphs cells side by side (up, disabled, down, stays
// down); its bottom-left pixel's colour is transparent. A missing disabled cell is made from
// the up cell, embossed.
class TButtonGlyph {
 public:
  TButtonGlyph();
  TBitmap* Glyph() const { return FGlyph.get(); }
  void SetGlyph(TBitmap* Value);
  int NumGlyphs() const { return FNumGlyphs; }
  // 1 to 4; other values are clamped.
  void SetNumGlyphs(int Value);
  // The size of one cell (0 x 0 without a glyph).
  TSize CellSize() const;
  // Draws the glyph and Caption into Client (moved by Offset, for the pressed look) as Layout,
  // Margin (-1: centred) and Spacing (-1: spread evenly) place them; TextFlags add to the
  // caption's DrawText flags. Returns the caption's rectangle.
  TRect Draw(TCanvas* Canvas, const TRect& Client, TPoint Offset, const String& Caption, TButtonLayout Layout,
             int Margin, int Spacing, TButtonState State, bool Enabled, UINT TextFlags);

  // Raised when the glyph or the number of cells changes.
  TNotifyEvent OnChange;

 private:
  void DrawCell(TCanvas* Canvas, TPoint At, TButtonState State);
  // After the bitmap changed (also when a form text wrote into it).
  void GlyphChanged();
  std::unique_ptr<TBitmap> FGlyph;
  int FNumGlyphs = 1;
  // The up cell's ink for the embossed disabled look (row by row), made when first needed.
  std::vector<bool> FDisabledInk;
};

// The glyph of a stock kind, drawn by our own code (18 x 18, one cell); null for bkCustom.
std::unique_ptr<TBitmap> CreateKindGlyph(TBitBtnKind Kind);
// The caption and modal result of a stock kind.
String KindCaption(TBitBtnKind Kind);
TModalResult KindModalResult(TBitBtnKind Kind);

class TBitBtn : public TButton {
  SK_CLASS(TBitBtn, TButton)
 public:
  explicit TBitBtn(TComponent* AOwner);

  TBitmap* Glyph() const { return FGlyph.Glyph(); }
  // A glyph of the application's own makes the button a custom kind.
  void SetGlyph(TBitmap* Value);
  int NumGlyphs() const { return FGlyph.NumGlyphs(); }
  void SetNumGlyphs(int Value) { FGlyph.SetNumGlyphs(Value); }
  // A stock kind sets the caption (unless one was read from the form text), the modal result,
  // the default or cancel role and the glyph.
  TBitBtnKind Kind() const { return FKind; }
  void SetKind(TBitBtnKind Value);
  TButtonLayout Layout() const { return FLayout; }
  void SetLayout(TButtonLayout Value);
  int Margin() const { return FMargin; }
  void SetMargin(int Value);
  int Spacing() const { return FSpacing; }
  void SetSpacing(int Value);

  // bkClose closes the form; then as a push button.
  void Click() override;
  void Dispatch(TMessage& Message) override;

 protected:
  void PaintButton(TCanvas* Canvas) override;
  // The owner-drawn face, glyph, caption and focus rectangle (CN_DRAWITEM paints this too).
  void DrawButton(TCanvas* Canvas, bool Down, bool Focus);

 private:
  bool IsGlyphStored() const { return FKind == bkCustom && !Glyph()->Empty(); }
  TButtonGlyph FGlyph;
  TBitBtnKind FKind = bkCustom;
  TButtonLayout FLayout = blGlyphLeft;
  int FMargin = -1;
  int FSpacing = 4;
  bool FSettingKind = false;
};

class TSpeedButton : public TGraphicControl {
  SK_CLASS(TSpeedButton, TGraphicControl)
 public:
  explicit TSpeedButton(TComponent* AOwner);

  TBitmap* Glyph() const { return FGlyph.Glyph(); }
  void SetGlyph(TBitmap* Value) { FGlyph.SetGlyph(Value); }
  int NumGlyphs() const { return FGlyph.NumGlyphs(); }
  void SetNumGlyphs(int Value) { FGlyph.SetNumGlyphs(Value); }
  // Buttons of one parent with the same GroupIndex (not 0) are exclusive: one of them is down.
  int GroupIndex() const { return FGroupIndex; }
  void SetGroupIndex(int Value);
  // Stays pressed; only a grouped button can be down. Raising the down button of a group
  // needs AllowAllUp.
  bool Down() const { return FDown; }
  void SetDown(bool Value);
  bool AllowAllUp() const { return FAllowAllUp; }
  void SetAllowAllUp(bool Value);
  // A flat button shows no frame while it is up, but a thin raised one while the mouse is over it.
  bool Flat() const { return FFlat; }
  void SetFlat(bool Value);
  TButtonLayout Layout() const { return FLayout; }
  void SetLayout(TButtonLayout Value);
  int Margin() const { return FMargin; }
  void SetMargin(int Value);
  int Spacing() const { return FSpacing; }
  void SetSpacing(int Value);
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool Value);

  void Click() override { inherited::Click(); }
  void Dispatch(TMessage& Message) override;

 protected:
  void Paint() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

 private:
  // What the press of the mouse shows: down while over the button, else its resting state.
  TButtonState Resting() const { return FDown ? bsExclusive : bsUp; }
  void SetState(TButtonState Value);
  // Raises the other buttons of the group when this one goes down.
  void ReleaseGroup();

  TButtonGlyph FGlyph;
  TButtonState FState = bsUp;
  int FGroupIndex = 0;
  bool FDown = false;
  bool FAllowAllUp = false;
  bool FFlat = false;
  bool FDragging = false;
  bool FMouseInControl = false;
  bool FTransparent = true;
  TButtonLayout FLayout = blGlyphLeft;
  int FMargin = -1;
  int FSpacing = 4;
};
