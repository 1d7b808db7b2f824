// The image control and image list: picture layout, transitions on every change of the shown
// picture from the previous one, disabled controls, indexes outside the list, item changes
// reaching the controls, item assignment, a list that goes away, and PNGs whose transitions
// start and end on exactly what the control paints.
#include "ComponentsFixture.h"

#include <algorithm>
#include <vector>

#include "pack/components/QelFxImage.h"
#include "pack/components/QelFxImageList.h"
#include "pack/image/QelFxBitmap.h"
#include "platform/base/Exceptions.h"
#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Picture.h"
#include "platform/vcl/PngImage.h"

namespace {

void SolidPicture(TPicture* Picture, int w, int h, TColor c) {
  TBitmap b(w, h, pf24bit);
  b.Canvas()->Brush()->SetColor(c);
  b.Canvas()->FillRect(TRect{0, 0, w, h});
  Picture->Assign(&b);
}

class Image : public ComponentsTest {
 protected:
  void SetUp() override {
    ComponentsTest::SetUp();
    Form = std::make_unique<TForm>(nullptr);
    Form->SetBounds(50, 50, 200, 150);
    Form->Show();
    List = new TQelFxImageList(Form.get());
    for (TColor c : {clRed, clLime, clBlue}) SolidPicture(List->Images()->Add()->Picture(), 60, 40, c);
    Anim = new TQelFxAnimation(Form.get());
    Anim->SetEffect("[ FADE ] - Fade");
    Anim->SetTime(100);
    Anim->SetOnStart(TNotifyEvent([this](TObject*) {
      // The middle pixel of the old and the new picture of each transition.
      Transitions.push_back({Anim->SourceImage()->GetPixel(30, 20) & 0xFFFFFFu,
                             Anim->DestImage()->GetPixel(30, 20) & 0xFFFFFFu});
    }));
    Img = new TQelFxImage(Form.get());
    Img->SetBounds(10, 10, 60, 40);
    Img->SetParent(Form.get());
    Img->SetImages(List);
    Img->SetImageIndex(0);
    Img->SetAnimation(Anim);
    Application->ProcessMessages();
    Transitions.clear();
  }
  void TearDown() override {
    Form.reset();
    ComponentsTest::TearDown();
  }
  struct TTransition {
    TQelFxColor From, To;
    bool operator==(const TTransition&) const = default;
  };
  std::unique_ptr<TForm> Form;
  TQelFxImageList* List = nullptr;
  TQelFxAnimation* Anim = nullptr;
  TQelFxImage* Img = nullptr;
  std::vector<TTransition> Transitions;
};

TEST_F(Image, PictureRectFollowsStretchProportionAndCentre) {
  struct {
    int w, h;
    bool stretch, proportional, center;
    TRect want;
  } cases[] = {
      {200, 100, false, true, false, {0, 0, 100, 50}},
      {200, 100, false, true, true, {0, 25, 100, 75}},
      {100, 300, false, true, true, {33, 0, 66, 100}},
      {30, 80, true, false, false, {0, 0, 100, 100}},
      {50, 30, false, true, false, {0, 0, 50, 30}},   // smaller than the client: its own size
      {50, 30, true, true, false, {0, 0, 100, 60}},   // stretched, keeping the ratio
      {50, 30, false, false, true, {25, 35, 75, 65}},
  };
  TQelFxImage image(nullptr);
  image.SetBounds(0, 0, 100, 100);
  for (const auto& c : cases) {
    TPicture picture;
    SolidPicture(&picture, c.w, c.h, clRed);
    image.SetStretch(c.stretch);
    image.SetProportional(c.proportional);
    image.SetCenter(c.center);
    EXPECT_EQ(image.PictureRect(&picture), c.want) << c.w << "x" << c.h << " " << c.stretch << c.proportional << c.center;
  }
}

TEST_F(Image, SteppingThroughTheListPlaysEachChangeFromThePreviousPicture) {
  Img->SetImageIndex(0);  // the value it has: nothing happens
  for (int index : {1, 2, 0}) Img->SetImageIndex(index);
  const std::vector<TTransition> want{{0xFF0000, 0x00FF00}, {0x00FF00, 0x0000FF}, {0x0000FF, 0xFF0000}};
  EXPECT_EQ(Transitions, want);
  EXPECT_EQ(Anim->SourceImage(), nullptr);  // handed back after each transition
  // The control shows the last picture.
  Application->ProcessMessages();
  const TPoint p = Form->ClientToScreen(TPoint{40, 30});
  EXPECT_EQ(Display->ScreenPixel(p.X, p.Y), static_cast<COLORREF>(ColorToRGB(clRed)));
}

TEST_F(Image, DisabledControlsAndIndexesOutsideTheListShowNoTransition) {
  Img->SetEnabled(false);
  Img->SetImageIndex(1);
  EXPECT_TRUE(Transitions.empty());
  Img->SetEnabled(true);
  Img->SetImageIndex(7);
  EXPECT_EQ(Img->ImageIndex(), -1);
  EXPECT_EQ(Img->CurrentPicture(), Img->Picture());
  EXPECT_TRUE(Transitions.empty());  // the own picture is empty
}

TEST_F(Image, AChangeWithoutTransitionIsWhereTheNextOneStarts) {
  Img->SetEnabled(false);
  Img->SetImageIndex(1);
  Img->SetEnabled(true);
  Img->SetImageIndex(2);
  const std::vector<TTransition> want{{0x00FF00, 0x0000FF}};
  EXPECT_EQ(Transitions, want);
}

TEST_F(Image, ItemChangesReachTheControlsAndItemsAssignTheirPictures) {
  SolidPicture(List->Images()->Items(0)->Picture(), 60, 40, clYellow);
  ASSERT_EQ(Transitions.size(), 1u);
  EXPECT_EQ(Transitions[0], (TTransition{0xFF0000, 0xFFFF00}));
  List->Images()->Items(1)->Assign(List->Images()->Items(0));
  EXPECT_EQ(List->Images()->Items(1)->Picture()->Width(), 60);
  TPicture other;
  EXPECT_THROW(List->Images()->Items(1)->Assign(&other), Exception);
}

TEST_F(Image, DestroyingTheListDetachesItsControls) {
  delete List;
  EXPECT_EQ(Img->Images(), nullptr);
  EXPECT_EQ(Img->ImageIndex(), 0);
  EXPECT_EQ(Img->CurrentPicture(), Img->Picture());
  delete Anim;
  EXPECT_EQ(Img->Animation(), nullptr);
}

// What the form shows of the image control now, row by row.
std::vector<TQelFxColor> Shown(THeadlessDisplay& Display, TQelFxImage* Img) {
  std::vector<TQelFxColor> v;
  for (int y = 0; y < Img->Height(); ++y)
    for (int x = 0; x < Img->Width(); ++x) {
      const TPoint p = Img->Parent()->ClientToScreen(TPoint{Img->Left() + x, Img->Top() + y});
      v.push_back(ColorToFxColor(static_cast<TColor>(Display.SurfacePixel(p.X, p.Y)), 0));
    }
  return v;
}

std::vector<TQelFxColor> Pixels(const TQelFxBitmap& B) {
  std::vector<TQelFxColor> v;
  for (int y = 0; y < B.Height(); ++y)
    for (int x = 0; x < B.Width(); ++x) v.push_back(B.GetPixel(x, y) & 0xFFFFFFu);
  return v;
}

TEST_F(Image, CentredPicturesOfOtherShapesPlayOverTheBackgroundAlone) {
  // A wide picture, then a tall one: the transition's pictures are what the control shows
  // before and after, with nothing of the wide picture left beside the tall one.
  Img->SetCenter(true);
  SolidPicture(List->Images()->Items(0)->Picture(), 60, 10, clRed);
  SolidPicture(List->Images()->Items(1)->Picture(), 10, 40, clBlue);
  Application->ProcessMessages();
  const std::vector<TQelFxColor> before = Shown(*Display, Img);
  std::vector<TQelFxColor> from, to;
  Anim->SetOnStart(TNotifyEvent([&](TObject*) {
    from = Pixels(*Anim->SourceImage());
    to = Pixels(*Anim->DestImage());
  }));
  Img->SetImageIndex(1);
  Application->ProcessMessages();
  EXPECT_EQ(from, before);
  EXPECT_EQ(to, Shown(*Display, Img));
}

TEST_F(Image, PicturesWithTheirOwnPixelsPlayAsTheControlPaintsThem) {
  // A stretched PNG of pure magenta, half-transparent and clear pixels, played in and out:
  // each transition starts and ends on exactly what the control paints itself.
  const std::uint32_t colours[] = {0xFFFF00FF, 0x80FF00FF, 0x8000FF00, 0x00000000, 0xFF0000FF, 0x40FFFFFF};
  TPngImage png;
  png.SetSize(6, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 6; ++x) reinterpret_cast<std::uint32_t*>(png.Pixels().ScanLine(y))[x] = colours[(x + y) % 6];
  Img->SetStretch(true);
  List->Images()->Items(1)->Picture()->Assign(&png);
  Application->ProcessMessages();
  std::vector<TQelFxColor> first, last, lastOnScreen;
  Anim->SetOnStart(TNotifyEvent([&](TObject*) {
    first = Pixels(*Anim->SourceImage());
    last = Pixels(*Anim->DestImage());
  }));
  Anim->SetOnFinish(TNotifyEvent([&](TObject*) { lastOnScreen = Shown(*Display, Img); }));
  for (int index : {1, 0}) {
    SCOPED_TRACE(index);
    const std::vector<TQelFxColor> before = Shown(*Display, Img);
    Img->SetImageIndex(index);
    Application->ProcessMessages();
    const std::vector<TQelFxColor> painted = Shown(*Display, Img);
    EXPECT_EQ(first, before);
    EXPECT_EQ(last, painted);
    EXPECT_EQ(lastOnScreen, painted);
  }
  // The control did show the PNG's magenta, which the transitions kept.
  EXPECT_NE(std::count(first.begin(), first.end(), 0xFF00FFu), 0);
}

}  // namespace
