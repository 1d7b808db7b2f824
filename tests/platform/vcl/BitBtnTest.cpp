// Bitmap and speed buttons: the stock kinds (caption, modal result, roles, glyph), custom
// glyphs and their cells, the owner-draw request that captures send, glyph layouts, the
// disabled glyph, and speed buttons that stay down alone or in a group.
#include <filesystem>

#include "ControlFixture.h"
#include "StdButtonsFixture.h"
#include "platform/base/ClassRegistry.h"
#include "platform/base/FormResources.h"
#include "platform/base/FormWriter.h"
#include "platform/base/Publisher.h"
#include "platform/gdi/Gdi.h"
#include "platform/user/OwnerDraw.h"
#include "platform/vcl/Buttons.h"

namespace test_stdbuttons {

// Creates a form from its text, sends it clicks and paint requests, and judges the buttons by
// their properties, by the names in Log and by the colours of painted pixels. The text and the
// published members are registered before the tests run; SetUp then has Application create the
// form, whose constructor reads the text and connects the fields and the click handler by name.
// PaintOf draws a control into a bitmap, and Where finds glyph or caption in it by colour, so the
// drawing tests need no stored images. Tests that use focus or the mouse show the form first.
class TBitBtnForm : public TForm {
  SK_CLASS(TBitBtnForm, TForm)
 public:
  explicit TBitBtnForm(TComponent* AOwner) : TForm(AOwner) { InitializeForm(); }
  // One handler serves several buttons, so the log holds the sender's name in the order of the
  // clicks.
  void Clicked(TObject* Sender) { Log.push_back(static_cast<TComponent*>(Sender)->Name()); }
  TBitBtn* BitBtn1 = nullptr;
  TBitBtn* OkBtn = nullptr;
  TBitBtn* CloseBtn = nullptr;
  TSpeedButton* Speed1 = nullptr;
  TSpeedButton* Speed2 = nullptr;
  TSpeedButton* Speed3 = nullptr;
  std::vector<String> Log;
};

// These names must equal the object names and the OnClick value in the form text, since that is
// how reading the form finds the fields and the handler.
SK_PUBLISH(TBitBtnForm) {
  p.Field("BitBtn1", &T::BitBtn1);
  p.Field("OkBtn", &T::OkBtn);
  p.Field("CloseBtn", &T::CloseBtn);
  p.Field("Speed1", &T::Speed1);
  p.Field("Speed2", &T::Speed2);
  p.Field("Speed3", &T::Speed3);
  p.Method("Clicked", &T::Clicked);
}

namespace {

// OkBtn has no caption and takes the one of its kind, while CloseBtn has its own, which must
// survive although Kind follows it. Speed1 and Speed2 share group 1 with Speed1 down; Speed3 has
// no group.
const char* const BitBtnFormText = R"(object BitBtnForm: TBitBtnForm
  Left = 50
  Top = 50
  BorderStyle = bsSingle
  Caption = 'Bitmap buttons'
  ClientHeight = 120
  ClientWidth = 300
  Color = clBtnFace
  Font.Height = -11
  Font.Name = 'Sans'
  object BitBtn1: TBitBtn
    Left = 12
    Top = 8
    Width = 120
    Height = 25
    Caption = 'Basic Editor...'
    TabOrder = 0
    OnClick = Clicked
  end
  object OkBtn: TBitBtn
    Left = 12
    Top = 40
    Width = 90
    Height = 30
    Kind = bkOK
    TabOrder = 1
  end
  object CloseBtn: TBitBtn
    Left = 110
    Top = 40
    Width = 90
    Height = 30
    Caption = '&Shut'
    Kind = bkClose
    TabOrder = 2
  end
  object Speed1: TSpeedButton
    Left = 12
    Top = 80
    Width = 40
    Height = 25
    GroupIndex = 1
    Down = True
    Caption = 'A'
    OnClick = Clicked
  end
  object Speed2: TSpeedButton
    Left = 56
    Top = 80
    Width = 40
    Height = 25
    GroupIndex = 1
    Caption = 'B'
    OnClick = Clicked
  end
  object Speed3: TSpeedButton
    Left = 100
    Top = 80
    Width = 40
    Height = 25
    Caption = 'C'
    OnClick = Clicked
  end
end
)";

// The initializer exists for its side effects: it registers class and text during static
// initialization, before any test creates the form.
[[maybe_unused]] const bool Registered = [] {
  RegisterClasses({TBitBtnForm::StaticClass()});
  RegisterFormResource("TBitBtnForm", BitBtnFormText);
  return true;
}();

class BitBtn : public test_controls::ControlTest {
 protected:
  // The base set-up comes first, as Application is used right after it.
  void SetUp() override {
    ControlTest::SetUp();
    Application->CreateForm(Form);
  }
  void ShowForm() {
    Form->Show();
    // Handles the messages the show left in the queue, so that tests start from a settled form.
    Application->ProcessMessages();
  }
  // The form's client area as its paint (with the graphic children) gives it.
  std::unique_ptr<TBitmap> PaintOf(TWinControl* c) {
    auto bmp = std::make_unique<TBitmap>(c->Width(), c->Height(), pf32bit);
    // The bitmap's device context goes along in wParam, and the control draws there instead of on
    // its window.
    HDC dc = bmp->Canvas()->Handle();
    // The background is erased first, because the paint draws over it.
    SendMessage(c->Handle(), WM_ERASEBKGND, WPARAM(dc.Value), 0);
    SendMessage(c->Handle(), WM_PAINT, WPARAM(dc.Value), 0);
    return bmp;
  }
  // The bounding box of the pixels inside r that pass the test (empty when none does).
  template <class F>
  static TRect Where(TBitmap& b, const TRect& r, F test) {
    // Starts inside out, with left at the right edge and top at the bottom, so the first hit sets
    // all four sides. A single hit at (5, 7) gives (5, 7, 6, 8), as right and bottom are
    // exclusive.
    TRect box{r.Right, r.Bottom, r.Left, r.Top};
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x)
        if (test(ColorToRGB(b.Canvas()->Pixels(x, y)))) box = Rect(std::min(box.Left, x), std::min(box.Top, y),
                                                                   std::max(box.Right, x + 1), std::max(box.Bottom, y + 1));
    // Without a hit the left side still lies at or beyond the right one, and an empty rectangle is
    // returned.
    return box.Left < box.Right ? box : TRect{};
  }
  // Picks out the OK glyph, which is found by this colour.
  static bool Green(COLORREF c) { return c == ColorToRGB(clGreen); }
  // All three channels must be below 0x40, which takes in caption pixels that are not fully black.
  static bool Dark(COLORREF c) { return (c & 0xFF) < 0x40 && ((c >> 8) & 0xFF) < 0x40 && ((c >> 16) & 0xFF) < 0x40; }
  TBitBtnForm* Form = nullptr;
};

TEST_F(BitBtn, KindsGiveCaptionResultRolesAndGlyph) {
  EXPECT_EQ(Form->OkBtn->Caption(), "OK");
  EXPECT_EQ(Form->OkBtn->ModalResult(), mrOk);
  EXPECT_TRUE(Form->OkBtn->Default());
  // The text's own caption wins over the one of the kind.
  EXPECT_EQ(Form->CloseBtn->Caption(), "&Shut");  // read from the form text
  EXPECT_EQ(Form->BitBtn1->Kind(), bkCustom);
  EXPECT_TRUE(Form->BitBtn1->Glyph()->Empty());

  struct Case {
    TBitBtnKind kind;
    const char* caption;
    TModalResult result;
    bool isDefault, isCancel;
  };
  // All kinds are set on the same button in turn, so each must also take back the roles of the one
  // before: after bkOK, bkCancel has to switch Default off as well as Cancel on.
  for (const Case& c : {Case{bkOK, "OK", mrOk, true, false}, Case{bkCancel, "Cancel", mrCancel, false, true},
                        Case{bkHelp, "&Help", mrNone, false, false}, Case{bkYes, "&Yes", mrYes, true, false},
                        Case{bkNo, "&No", mrNo, false, true}, Case{bkClose, "&Close", mrNone, false, false},
                        Case{bkAbort, "Abort", mrAbort, false, false}, Case{bkRetry, "&Retry", mrRetry, false, false},
                        Case{bkIgnore, "&Ignore", mrIgnore, false, false}, Case{bkAll, "&All", mrAll, false, false}}) {
    TBitBtn* b = Form->BitBtn1;
    // Replaces the caption too, even the one this button read from the form text.
    b->SetKind(c.kind);
    EXPECT_EQ(b->Caption(), c.caption) << c.caption;
    EXPECT_EQ(b->ModalResult(), c.result) << c.caption;
    EXPECT_EQ(b->Default(), c.isDefault) << c.caption;
    EXPECT_EQ(b->Cancel(), c.isCancel) << c.caption;
    // Fatal, because the pixel reads below assume a glyph of 18 x 18.
    ASSERT_EQ(b->Glyph()->Width(), 18) << c.caption;
    // The bottom-left pixel is the key colour, and something is drawn on it.
    COLORREF key = ColorToRGB(b->Glyph()->Canvas()->Pixels(0, 17));
    // Any pixel that differs from the key colour counts, so a blank glyph would fail here.
    EXPECT_FALSE(Where(*b->Glyph(), Rect(0, 0, 18, 18), [&](COLORREF p) { return p != key; }).IsEmpty()) << c.caption;
  }
}

TEST_F(BitBtn, KindGlyphsAreNotWrittenButCustomOnesAre) {
  String text = WriteComponentToText(Form);
  EXPECT_NE(text.find("Kind = bkOK"), String::npos) << text;
  // The glyph follows from the kind, so writing it would only repeat what Kind says.
  EXPECT_EQ(text.find("Glyph.Data"), String::npos);
  TBitmap glyph(16, 16, pf24bit);
  Form->BitBtn1->SetGlyph(&glyph);
  text = WriteComponentToText(Form);
  EXPECT_NE(text.find("Glyph.Data"), String::npos);
  // Replaces the registered text, so the next form constructed reads what was just written.
  RegisterFormResource("TBitBtnForm", text);
  std::unique_ptr<TBitBtnForm> again(new TBitBtnForm(nullptr));
  EXPECT_EQ(again->BitBtn1->Glyph()->Width(), 16);
  EXPECT_EQ(again->OkBtn->Glyph()->Width(), 18);
  EXPECT_EQ(again->Speed1->Down(), true);
  // Writing the form read back gives the same text, so nothing was lost or added on the way.
  EXPECT_EQ(WriteComponentToText(again.get()), text);
  // The registration is shared by all tests, and later ones expect the first text again. The
  // checks above use EXPECT, which carries on after a failure, so a failed one does not skip this
  // line.
  RegisterFormResource("TBitBtnForm", BitBtnFormText);
}

TEST_F(BitBtn, CustomGlyphMakesACustomKindAndCountsItsCells) {
  // Twice as wide as high, which is read as two square cells: 36 / 18 = 2.
  TBitmap strip(36, 18, pf24bit);
  strip.Canvas()->Brush()->SetColor(clBlue);
  strip.Canvas()->FillRect(Rect(0, 0, 36, 18));
  Form->OkBtn->SetGlyph(&strip);
  EXPECT_EQ(Form->OkBtn->Kind(), bkCustom);
  EXPECT_EQ(Form->OkBtn->NumGlyphs(), 2);
  // Turning into a custom kind does not take away the caption the old kind gave.
  EXPECT_EQ(Form->OkBtn->Caption(), "OK");
  // Too large a count is cut to the highest allowed, 4.
  Form->OkBtn->SetNumGlyphs(9);
  EXPECT_EQ(Form->OkBtn->NumGlyphs(), 4);
}

TEST_F(BitBtn, OwnerDrawRequestPaintsTheFaceGlyphAndCaption) {
  ShowForm();
  // Puts the focus elsewhere, so no focus mark on OkBtn can disturb the pixel comparison.
  Form->CloseBtn->SetFocus();  // OkBtn is not focused, BitBtn1 neither
  Application->ProcessMessages();
  TBitBtn* b = Form->OkBtn;
  TBitmap drawn(b->Width(), b->Height(), pf32bit);
  DRAWITEMSTRUCT item{};
  // Only the device context is set. The item rectangle stays empty, yet the result must equal a
  // full paint, so the button has to go by its own size.
  item.hDC = drawn.Canvas()->Handle();
  EXPECT_EQ(b->Perform(CN_DRAWITEM, 0, reinterpret_cast<LPARAM>(&item)), 1);
  auto painted = PaintOf(b);
  // Counts the differences instead of stopping at the first, so a failure shows how far the two
  // pictures are apart.
  int differing = 0;
  for (int y = 0; y < b->Height(); ++y)
    for (int x = 0; x < b->Width(); ++x)
      if (drawn.Canvas()->Pixels(x, y) != painted->Canvas()->Pixels(x, y)) ++differing;
  EXPECT_EQ(differing, 0);

  // The glyph left of the caption, both centred vertically.
  TRect all = Rect(2, 2, b->Width() - 2, b->Height() - 2);
  TRect glyph = Where(drawn, all, Green);
  // Searches only right of the glyph and 2 pixels inside the edges, so dark pixels of the glyph or
  // the outer frame are not taken for text.
  TRect text = Where(drawn, Rect(glyph.Right, 2, b->Width() - 2, b->Height() - 2), Dark);
  ASSERT_FALSE(glyph.IsEmpty());
  ASSERT_FALSE(text.IsEmpty());
  // The glyph's right side is exclusive, so a greater left side means at least one free column
  // between them.
  EXPECT_GT(text.Left, glyph.Right);
  EXPECT_NEAR((glyph.Top + glyph.Bottom) / 2, b->Height() / 2, 2);

  b->SetLayout(blGlyphTop);
  // The usual 30 pixels are too low to stack an 18-pixel glyph and a line of text.
  b->SetHeight(50);
  auto top = PaintOf(b);
  TRect glyphTop = Where(*top, Rect(2, 2, b->Width() - 2, 48), Green);
  TRect textTop = Where(*top, Rect(2, glyphTop.Bottom, b->Width() - 2, 48), Dark);
  ASSERT_FALSE(textTop.IsEmpty());
  EXPECT_GT(textTop.Top, glyphTop.Bottom);
  EXPECT_NEAR((glyphTop.Left + glyphTop.Right) / 2, b->Width() / 2, 2);
}

TEST_F(BitBtn, DisabledGlyphIsEmbossedAndCloseKindClosesTheForm) {
  ShowForm();
  Form->OkBtn->SetEnabled(false);
  auto disabled = PaintOf(Form->OkBtn);
  TRect all = Rect(2, 2, Form->OkBtn->Width() - 2, Form->OkBtn->Height() - 2);
  // No green is left, so the glyph was redrawn and not merely covered by a pattern.
  EXPECT_TRUE(Where(*disabled, all, Green).IsEmpty());
  // The light edge of the embossing is drawn in the highlight colour.
  EXPECT_FALSE(Where(*disabled, all, [](COLORREF c) { return c == ColorToRGB(clBtnHighlight); }).IsEmpty());

  bool closed = false;
  Form->SetOnClose([&](TObject*, TCloseAction&) { closed = true; });
  ClickAt(Form->CloseBtn, 10, 10);
  EXPECT_TRUE(closed);
}

using SpeedButton = BitBtn;

TEST_F(SpeedButton, GroupKeepsOneDownAndLoneButtonsOnlyClick) {
  ShowForm();
  EXPECT_TRUE(Form->Speed1->Down());
  // Pressing one button of the group releases the other without a click of its own.
  ClickAt(Form->Speed2, 5, 5);
  EXPECT_TRUE(Form->Speed2->Down());
  EXPECT_FALSE(Form->Speed1->Down());
  ClickAt(Form->Speed2, 5, 5);  // the down one stays down
  EXPECT_TRUE(Form->Speed2->Down());
  // Set on Speed1 but read from Speed2: the members of a group share it.
  Form->Speed1->SetAllowAllUp(true);  // for the whole group
  EXPECT_TRUE(Form->Speed2->AllowAllUp());
  ClickAt(Form->Speed2, 5, 5);
  EXPECT_FALSE(Form->Speed2->Down());
  ClickAt(Form->Speed3, 5, 5);
  EXPECT_FALSE(Form->Speed3->Down());
  // Without a group the button cannot stay down, so even setting it from code has no effect.
  Form->Speed3->SetDown(true);
  EXPECT_FALSE(Form->Speed3->Down());
  // Speed2 was clicked three times, including the click that changed nothing. Setting properties
  // logs nothing, and Speed1 did not log being released.
  EXPECT_EQ(Form->Log, (std::vector<String>{"Speed2", "Speed2", "Speed2", "Speed3"}));
}

TEST_F(SpeedButton, PressedAndLatchedLooks) {
  ShowForm();
  TSpeedButton* s = Form->Speed3;
  // The display takes screen coordinates, so the point is converted once and used for press and
  // release.
  TPoint at = s->ClientToScreen({5, 5});
  // A speed button has no window and is drawn by its parent, so the whole form is painted anew for
  // each reading and the button's position is added.
  auto pixel = [&](int x, int y) {
    auto bmp = PaintOf(Form);
    return ColorToRGB(bmp->Canvas()->Pixels(s->Left() + x, s->Top() + y));
  };
  EXPECT_EQ(pixel(0, 0), ColorToRGB(clBtnHighlight));  // raised
  Display->MouseMove(at.X, at.Y);
  Display->MouseDown(at.X, at.Y);
  // The button changes only when the queued mouse messages are handled, so this must come before
  // the pixel is read.
  Application->ProcessMessages();
  EXPECT_EQ(pixel(0, 0), ColorToRGB(cl3DDkShadow));  // sunken while held
  Display->MouseUp(at.X, at.Y);
  Application->ProcessMessages();
  EXPECT_EQ(pixel(0, 0), ColorToRGB(clBtnHighlight));

  // A latched group button: sunken with a dithered face.
  auto bmp = PaintOf(Form);
  TRect face = Form->Speed1->BoundsRect();
  // Leaves out the edges, which could contain the highlight colour without any dithering.
  InflateRect(face, -3, -3);
  EXPECT_EQ(ColorToRGB(bmp->Canvas()->Pixels(Form->Speed1->Left(), Form->Speed1->Top())), ColorToRGB(cl3DDkShadow));
  EXPECT_TRUE(HasColor(*bmp, face, clBtnHighlight));
}

TEST_F(SpeedButton, FlatShowsItsFrameOnlyUnderTheMouse) {
  ShowForm();
  TSpeedButton* s = Form->Speed3;
  s->SetFlat(true);
  auto corner = [&] {
    return ColorToRGB(PaintOf(Form)->Canvas()->Pixels(s->Left(), s->Top()));
  };
  // At rest the corner shows the plain face colour, with no frame drawn.
  EXPECT_EQ(corner(), ColorToRGB(clBtnFace));
  // The second point lies on a bare part of the form, right of BitBtn1 (ends at 132) and of Speed3
  // (ends at 140).
  TPoint over = s->ClientToScreen({5, 5}), away = Form->ClientToScreen({250, 20});
  Display->MouseMove(over.X, over.Y);
  Application->ProcessMessages();
  EXPECT_EQ(corner(), ColorToRGB(clBtnHighlight));
  Display->MouseMove(away.X, away.Y);
  // The frame goes away only once the button has learned that the mouse left, which takes another
  // round of messages.
  Application->ProcessMessages();
  EXPECT_EQ(corner(), ColorToRGB(clBtnFace));
}

TEST_F(BitBtn, Screenshot) {
  Form->BitBtn1->SetKind(bkRetry);
  Form->BitBtn1->SetCaption("Basic Editor...");
  // Every stock kind, for looking at their glyphs.
  Form->SetClientHeight(185);
  for (int k = bkOK; k <= bkAll; ++k) {
    auto* b = new TBitBtn(Form);
    b->SetParent(Form);
    // Five buttons to a row, 59 pixels apart, with rows 34 apart. For k = 7, k - 1 = 6 gives
    // column 1 and row 1, so the button stands at (63, 149); the last column ends at 298, within
    // the client width of 300.
    b->SetBounds(4 + ((k - 1) % 5) * 59, 115 + ((k - 1) / 5) * 34, 58, 30);
    b->SetMargin(2);
    b->SetKind(static_cast<TBitBtnKind>(k));
  }
  ShowForm();
  std::filesystem::path file = std::filesystem::current_path() / "bitbtn-form.png";
  Display->SaveScreenshot(file.string(), Form->BoundsRect());
  // Checks just that a picture of some size was written; its content is for looking at.
  EXPECT_GT(std::filesystem::file_size(file), 100u);
}

}  // namespace
}  // namespace test_stdbuttons
