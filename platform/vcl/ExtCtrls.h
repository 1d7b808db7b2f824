// The extra controls: TPanel (a bevelled container), TPaintBox (a canvas with an OnPaint),
// TImage (shows a picture), TShape (a filled geometric shape), TBevel (3D lines and boxes),
// and Frame3D, the two-colour frame they draw with.
#pragma once

#include <memory>

#include "platform/vcl/Controls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Picture.h"

// Registers the unit's classes for form files, once; every file that includes this header
// calls it, so a program that uses the controls can read them from its forms.
bool RegisterExtCtrls();
namespace {
[[maybe_unused]] const bool ExtCtrlsRegistered = RegisterExtCtrls();
}

// A window border: bsNone or bsSingle (a sunken client edge).
using TBorderStyle = TFormBorderStyle;

// Draws Width rings inside Rect, each with TopColor on its left and top edges and BottomColor
// on its right and bottom edges (the top-right and bottom-left corners take BottomColor), and
// shrinks Rect by Width on every side.
void Frame3D(TCanvas* Canvas, TRect& Rect, TColor TopColor, TColor BottomColor, int Width);

enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };

class TCustomPanel : public TCustomControl {
  SK_CLASS(TCustomPanel, TCustomControl)
 public:
  explicit TCustomPanel(TComponent* AOwner);

  TBevelCut BevelInner() const { return FBevelInner; }
  void SetBevelInner(TBevelCut Value);
  TBevelCut BevelOuter() const { return FBevelOuter; }
  void SetBevelOuter(TBevelCut Value);
  int BevelWidth() const { return FBevelWidth; }
  void SetBevelWidth(int Value);
  // A band of the panel's colour between the outer and the inner bevel, inside the client
  // area (unlike a plain windowed control's border width, which is non-client).
  int BorderWidth() const { return FPanelBorderWidth; }
  void SetBorderWidth(int Value);
  TBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TBorderStyle Value);
  // Whether a size change repaints the whole panel or only the newly exposed parts.
  bool FullRepaint() const { return FFullRepaint; }
  void SetFullRepaint(bool Value);
  bool Locked() const { return FLocked; }
  void SetLocked(bool Value) { FLocked = Value; }

 protected:
  void CreateParams(TCreateParams& Params) override;
  // Aligned children share the area inside the bevels and the border band.
  void AdjustClientRect(TRect& Rect) override;
  void Resize() override;
  void Paint() override;

 private:
  // How far the bevels and the border band reach in from each edge.
  int BevelExtent() const;
  void Changed();

  TBevelCut FBevelInner = bvNone;
  TBevelCut FBevelOuter = bvRaised;
  int FBevelWidth = 1;
  int FPanelBorderWidth = 0;
  TBorderStyle FBorderStyle = bsNone;
  bool FFullRepaint = true;
  bool FLocked = false;
};

class TPanel : public TCustomPanel {
  SK_CLASS(TPanel, TCustomPanel)
 public:
  using TCustomPanel::TCustomPanel;
};

class TPaintBox : public TGraphicControl {
  SK_CLASS(TPaintBox, TGraphicControl)
 public:
  explicit TPaintBox(TComponent* AOwner);
  const TNotifyEvent& OnPaint() const { return FOnPaint; }
  void SetOnPaint(const TNotifyEvent& Value) { FOnPaint = Value; }

 protected:
  // Sets the canvas's font and brush from the control, then raises OnPaint.
  void Paint() override;

 private:
  TNotifyEvent FOnPaint;
};

class TImage : public TGraphicControl {
  SK_CLASS(TImage, TGraphicControl)
 public:
  explicit TImage(TComponent* AOwner);
  ~TImage() override;

  // Its OnChange repaints the control; a handler hooked there should call the one it replaces.
  TPicture* Picture() const { return FPicture.get(); }
  void SetPicture(TPicture* Value) { FPicture->Assign(Value); }
  // A canvas on the picture's bitmap, made of the control's size when the picture is empty;
  // EInvalidOperation when the picture holds another kind of graphic.
  TCanvas* Canvas();
  bool AutoSize() const { return FAutoSize; }
  void SetAutoSize(bool Value);
  bool Center() const { return FCenter; }
  void SetCenter(bool Value) { SetLayout(FCenter, Value); }
  bool Proportional() const { return FProportional; }
  void SetProportional(bool Value) { SetLayout(FProportional, Value); }
  bool Stretch() const { return FStretch; }
  void SetStretch(bool Value) { SetLayout(FStretch, Value); }
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool Value) { SetLayout(FTransparent, Value); }
  // Where the picture lands in the client area with the current layout settings.
  TRect DestRect();

 protected:
  void Paint() override;

 private:
  void PictureChanged(TObject* Sender);
  void SetLayout(bool& Field, bool Value);

  std::unique_ptr<TPicture> FPicture;
  bool FAutoSize = false;
  bool FCenter = false;
  bool FProportional = false;
  bool FStretch = false;
  bool FTransparent = false;
};

enum TShapeType { stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle };

class TShape : public TGraphicControl {
  SK_CLASS(TShape, TGraphicControl)
 public:
  explicit TShape(TComponent* AOwner);
  ~TShape() override;
  TShapeType Shape() const { return FShape; }
  void SetShape(TShapeType Value);
  TPen* Pen() const { return FPen.get(); }
  void SetPen(TPen* Value) { FPen->Assign(Value); }
  TBrush* Brush() const { return FBrush.get(); }
  void SetBrush(TBrush* Value) { FBrush->Assign(Value); }

 protected:
  void Paint() override;

 private:
  TShapeType FShape = stRectangle;
  std::unique_ptr<TPen> FPen;
  std::unique_ptr<TBrush> FBrush;
};

enum TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer };
enum TBevelStyle { bsLowered, bsRaised };

class TBevel : public TGraphicControl {
  SK_CLASS(TBevel, TGraphicControl)
 public:
  explicit TBevel(TComponent* AOwner);
  TBevelShape Shape() const { return FShape; }
  void SetShape(TBevelShape Value);
  TBevelStyle Style() const { return FStyle; }
  void SetStyle(TBevelStyle Value);

 protected:
  void Paint() override;

 private:
  TBevelShape FShape = bsBox;
  TBevelStyle FStyle = bsLowered;
};
