// Forms read from a text made at 96 dots per inch, on screens of 96, 144 and 192: places,
// sizes, alignment, anchors and fonts scaled when Scaled is on, and left alone otherwise.
#include "ControlFixture.h"
#include "platform/base/ClassRegistry.h"
#include "platform/base/FormResources.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/SysMetrics.h"
#include "platform/user/Painting.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/StdCtrls.h"

namespace test_controls {
namespace {

// Builds the same form for all three classes. The object argument fills the header as "Name:
// Class"; extra lands directly before the first child, so it must be empty or whole lines,
// indented by two spaces and ended by a newline. Bar states no width because alTop takes it from
// the client area. Child follows the form's font, while Heading turns ParentFont off and has its
// own.
String ScaleFormText(const char* object, const char* extra) {
  return Format(R"(object %s
  Left = 30
  Top = 20
  BorderStyle = bsSingle
  ClientHeight = 150
  ClientWidth = 250
  Font.Height = -11
  Font.Name = 'Sans'
%s  object Bar: TTestPanel
    Height = 25
    Align = alTop
  end
  object Body: TTestPanel
    Left = 10
    Top = 35
    Width = 121
    Height = 101
    object Child: TTestShape
      Left = 5
      Top = 7
      Width = 11
      Height = 13
    end
    object Heading: TTestPanel
      Left = 20
      Top = 40
      Width = 50
      Height = 20
      Font.Height = -13
      ParentFont = False
    end
  end
  object Corner: TTestPanel
    Left = 170
    Top = 35
    Width = 70
    Height = 30
    Anchors = [akTop, akRight]
  end
end
)", object, extra);
}

// The text is found under the class name, so each variant of it needs a class of its own. The
// constructor loads it through InitializeForm, which means the text must be registered before a
// form is made.
#define SCALE_FORM_CLASS(Name)                                            \
  class Name : public TForm {                                            \
    SK_CLASS(Name, TForm)                                                \
   public:                                                               \
    explicit Name(TComponent* AOwner) : TForm(AOwner) { InitializeForm(); } \
  };                                                                     \
  SK_CLASS_IMPL(Name)
SCALE_FORM_CLASS(TScaleForm)
SCALE_FORM_CLASS(TUnscaledForm)
SCALE_FORM_CLASS(TForm144)

[[maybe_unused]] const bool Registered = [] {
  // Runs while Registered is initialized, ahead of the test bodies; the bool exists only to
  // trigger these calls.
  RegisterClasses({TScaleForm::StaticClass(), TUnscaledForm::StaticClass(), TForm144::StaticClass()});
  RegisterFormResource("TScaleForm", ScaleFormText("ScaleForm: TScaleForm", ""));
  RegisterFormResource("TUnscaledForm", ScaleFormText("UnscaledForm: TUnscaledForm", "  Scaled = False\n"));
  RegisterFormResource("TForm144", ScaleFormText("Form144: TForm144", "  PixelsPerInch = 144\n"));
  return true;
}();

// One screen density with the layout, fonts and densities a form must have after loading on it.
// FormPpi and FontPpi are separate because a form can state 144 in its text while its unscaled
// font stays at 96.
struct TScaleCase {
  const char* Name;
  TClass FormClass;
  int ScreenPpi;
  TPoint FormPlace;
  TSize Client;
  TRect Bar, Body, Child, Heading, Corner;  // Left, Top, Width, Height
  int FormFont, HeadingFont;               // font heights in pixels
  int FormPpi, FontPpi;                    // the form's and its font's PixelsPerInch afterwards
};

// Takes a width and height but yields edges: B(10, 35, 121, 101) ends at 131 and 136. Those far
// edges are what gets rounded in the scaled rows.
TRect B(int l, int t, int w, int h) { return Bounds(l, t, w, h); }

using FormScale = ControlTest;

TEST_F(FormScale, FormsGrowWithTheScreensDensity) {
  // Rounding edges instead of sizes decides the odd pixels. At 144, Body's 35 and 136 become 53
  // and 204, so its height is 151, where 101 * 1.5 = 151.5 alone would give 152. Fonts round the
  // same way: -11 becomes -16.5, then -17. The last two rows keep their numbers, one because
  // Scaled is off, the other because its text was already made at 144.
  const TScaleCase cases[] = {
      {"96", TScaleForm::StaticClass(), 96, {30, 20}, {250, 150},
       B(0, 0, 250, 25), B(10, 35, 121, 101),
       B(5, 7, 11, 13), B(20, 40, 50, 20), B(170, 35, 70, 30), -11, -13, 96, 96},
      // Edges are scaled, halves away from zero: 35 -> 52.5 -> 53, 131 -> 196.5 -> 197.
      {"144", TScaleForm::StaticClass(), 144, {45, 30}, {375, 225},
       B(0, 0, 375, 38), B(15, 53, 182, 151),
       B(8, 11, 16, 19), B(30, 60, 75, 30), B(255, 53, 105, 45), -17, -20, 144, 144},
      {"192", TScaleForm::StaticClass(), 192, {60, 40}, {500, 300},
       B(0, 0, 500, 50), B(20, 70, 242, 202),
       B(10, 14, 22, 26), B(40, 80, 100, 40), B(340, 70, 140, 60), -22, -26, 192, 192},
      {"192 not scaled", TUnscaledForm::StaticClass(), 192, {30, 20}, {250, 150},
       B(0, 0, 250, 25), B(10, 35, 121, 101),
       B(5, 7, 11, 13), B(20, 40, 50, 20), B(170, 35, 70, 30), -11, -13, 96, 96},
      {"made at 144, shown at 144", TForm144::StaticClass(), 144, {30, 20}, {250, 150},
       B(0, 0, 250, 25), B(10, 35, 121, 101),
       B(5, 7, 11, 13), B(20, 40, 50, 20), B(170, 35, 70, 30), -11, -13, 144, 96},
  };
  for (const TScaleCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // Set before the form is created, because scaling happens while the text is loaded.
    Display->SetPixelsPerInch(c.ScreenPpi);
    ASSERT_EQ(Screen->PixelsPerInch(), c.ScreenPpi);
    auto* form = static_cast<TForm*>(c.FormClass->Create(Application));
    // Finds Child and Heading too, although their parent is Body: the form owns the controls read
    // from its text.
    auto control = [&](const char* name) { return static_cast<TControl*>(form->FindComponent(name)); };
    EXPECT_EQ(TPoint(form->Left(), form->Top()), c.FormPlace);
    EXPECT_EQ(form->ClientWidth(), c.Client.cx);
    EXPECT_EQ(form->ClientHeight(), c.Client.cy);
    EXPECT_EQ(control("Bar")->BoundsRect(), c.Bar);
    EXPECT_EQ(control("Body")->BoundsRect(), c.Body);
    EXPECT_EQ(control("Child")->BoundsRect(), c.Child);
    EXPECT_EQ(control("Heading")->BoundsRect(), c.Heading);
    EXPECT_EQ(control("Corner")->BoundsRect(), c.Corner);
    EXPECT_EQ(form->Font()->Height(), c.FormFont);
    EXPECT_EQ(control("Child")->Font()->Height(), c.FormFont);
    EXPECT_EQ(control("Heading")->Font()->Height(), c.HeadingFont);
    EXPECT_EQ(form->PixelsPerInch(), c.FormPpi);
      // Scaled fonts are known at the new density, so they keep their points.
    EXPECT_EQ(form->Font()->PixelsPerInch(), c.FontPpi);
    // The anchors hold the scaled distance when the form grows afterwards.
    form->SetClientWidth(form->ClientWidth() + 10);
    // At 144, Corner ends at 360 in a client width of 375. When that grows to 385, Corner moves
    // from 255 to 265 and keeps its gap of 15, while the top-aligned Bar widens from 375 to 385.
    EXPECT_EQ(control("Corner")->Left(), c.Corner.Left + 10);
    EXPECT_EQ(control("Bar")->Width(), c.Bar.Width() + 10);
    delete form;
  }
  // A null window handle asks for the device context of the whole screen.
  HDC screen = GetDC(HWND());
  EXPECT_EQ(GetDeviceCaps(screen, LOGPIXELSY), 144);  // the last screen's
  ReleaseDC(HWND(), screen);
}

TEST_F(FormScale, FrameAndCheckBoxesGrowWithTheDensity) {
  struct TCase {
    int Ppi, FrameX, FrameY;  // client origin inside the window: frame, and caption below it
    int WhiteTo, FaceFrom;    // along the box's middle row, from the check box's left
  };
  // The frame doubles from 4 to 8 but the caption goes from 19 to 37, so the client area starts 23
  // and 45 pixels down. WhiteTo is exclusive: pixels 9 and 22 must be white, pixels 13 and 26 the
  // face colour, and those between are not checked.
  for (TCase c : {TCase{96, 4, 4 + 19, 10, 13}, TCase{192, 8, 8 + 37, 23, 26}}) {
    SCOPED_TRACE(c.Ppi);
    Display->SetPixelsPerInch(c.Ppi);
    TForm* form = TForm::CreateNew(Application);
    form->SetBounds(20, 20, 300, 200);
    auto* box = new TCheckBox(form);
    box->SetParent(form);
    box->SetBounds(10, 10, 100, 40);
    form->Show();
    // Lets the window paint before its pixels are read.
    Application->ProcessMessages();
    TPoint origin = form->ClientToScreen({0, 0});
    EXPECT_EQ(origin.X - form->Left(), c.FrameX);
    EXPECT_EQ(origin.Y - form->Top(), c.FrameY);
    // Half of the control's height of 40, which puts the row through the middle of the box.
    TPoint boxLeft = box->ClientToScreen({0, 20});
    // The sunken box: white inside its two-pixel edge, the face beside it.
    EXPECT_EQ(Display->SurfacePixel(boxLeft.X + 3, boxLeft.Y), GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(Display->SurfacePixel(boxLeft.X + c.WhiteTo - 1, boxLeft.Y), GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(Display->SurfacePixel(boxLeft.X + c.FaceFrom, boxLeft.Y), GetSysColor(COLOR_BTNFACE));
    delete form;
  }
}

TEST_F(FormScale, TabsKeepTheirRoomAroundTheCaption) {
  for (int ppi : {96, 192}) {
    SCOPED_TRACE(ppi);
    Display->SetPixelsPerInch(ppi);
    TForm* form = TForm::CreateNew(Application);
    auto* tabs = new TTabControl(form);
    tabs->SetParent(form);
    tabs->SetBounds(0, 0, 200, 100);
    tabs->Tabs()->Add("");  // a tab of padding only
    tabs->Tabs()->Add("");
    // Empty captions leave the padding as the whole width, whatever the font. The first tab runs
    // from 2 to 14 at 96 and from 4 to 28 at 192, and the second starts right there.
    EXPECT_EQ(tabs->TabRect(0).Left, 2 * ppi / 96);   // the room the selected tab grows into
    EXPECT_EQ(tabs->TabRect(0).Width(), 12 * ppi / 96);  // padding on both sides
    EXPECT_EQ(tabs->TabRect(1).Left, tabs->TabRect(0).Right);
    delete form;
  }
}

TEST_F(FormScale, ADensityOutOfRangeIsRefused) {
  EXPECT_THROW(Display->SetPixelsPerInch(0), EInvalidOperation);
  EXPECT_THROW(Display->SetPixelsPerInch(1000), EInvalidOperation);
  // A refused value leaves the density as it was.
  EXPECT_EQ(Screen->PixelsPerInch(), 96);
}

}  // namespace
}  // namespace test_controls
