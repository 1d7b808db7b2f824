// The form component: mask regions by mode and colour, the owner's size following the mask,
// the show animation at every show inside a popup of the form's shape, design mode, and the
// reference to the animation.
#include "ComponentsFixture.h"

#include <memory>

#include "pack/components/QelFxAnimation.h"
#include "pack/components/QelFxForm.h"
#include "pack/engine/QelFxEffect.h"
#include "pack/image/QelFxPixels.h"
#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/gdi/Gdi.h"
#include "platform/kernel/Clock.h"
#include "platform/user/Painting.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Picture.h"

namespace {

// A 40 x 30 picture: white, with a black disc of radius 10 around (20, 15), and a black
// pixel at the end of row 0.
std::unique_ptr<TPicture> DiscPicture() {
  TBitmap disc(40, 30, pf24bit);
  disc.Canvas()->Brush()->SetColor(clWhite);
  disc.Canvas()->FillRect(TRect{0, 0, 40, 30});
  disc.Canvas()->Brush()->SetColor(clBlack);
  disc.Canvas()->Pen()->SetColor(clBlack);
  disc.Canvas()->Ellipse(10, 5, 31, 26);
  disc.Canvas()->SetPixels(39, 0, clBlack);
  auto picture = std::make_unique<TPicture>();
  picture->Assign(&disc);
  return picture;
}

struct TRegion {
  explicit TRegion(HRGN r) : R(r) {}
  ~TRegion() {
    if (R) DeleteObject(R);
  }
  HRGN R;
};

class AnimationForm : public ComponentsTest {
 protected:
  void SetUp() override {
    ComponentsTest::SetUp();
    Form = std::make_unique<TForm>(nullptr);
    Form->SetBorderStyle(bsNone);
    Form->SetBounds(100, 100, 200, 150);
    Shaper = new TQelFxAnimationForm(Form.get());
    Anim = new TQelFxAnimation(Form.get());
    Anim->SetEffect("[ FADE ] - Fade");
    Anim->SetTime(100);
  }
  void TearDown() override {
    Form.reset();
    ComponentsTest::TearDown();
  }
  std::unique_ptr<TForm> Form;
  TQelFxAnimationForm* Shaper = nullptr;
  TQelFxAnimation* Anim = nullptr;
};

TEST_F(AnimationForm, MaskRegionFollowsModeAndColour) {
  const std::unique_ptr<TPicture> disc = DiscPicture();
  TRegion round(CreateMaskRegion(disc.get(), 40, 30, mmInclude, clBlack));
  TRegion holed(CreateMaskRegion(disc.get(), 40, 30, mmExclude, clBlack));
  ASSERT_TRUE(round.R && holed.R);
  struct {
    int x, y;
    bool inRound;
  } points[] = {{20, 15, true}, {12, 15, true}, {0, 0, false}, {39, 29, false}, {20, 2, false}};
  for (auto p : points) {
    EXPECT_EQ(bool(PtInRegion(round.R, p.x, p.y)), p.inRound) << p.x << "," << p.y;
    EXPECT_EQ(bool(PtInRegion(holed.R, p.x, p.y)), !p.inRound) << p.x << "," << p.y;
  }
  // Row 0 holds one run, the last pixel, ending at the width; rows above the disc add nothing.
  RECT box;
  GetRgnBox(round.R, &box);
  EXPECT_EQ(box, (TRect{10, 0, 40, 26}));
  EXPECT_TRUE(PtInRegion(round.R, 39, 0));
  EXPECT_FALSE(PtInRegion(round.R, 38, 0));
  // A system colour is resolved first; a colour no pixel has gives no region in include mode.
  TRegion none(CreateMaskRegion(disc.get(), 40, 30, mmInclude, clRed));
  EXPECT_FALSE(none.R);
  TPicture empty;
  EXPECT_FALSE(CreateMaskRegion(&empty, 40, 30, mmInclude, clBlack));
}

TEST_F(AnimationForm, MaskSizesTheOwnerForm) {
  const std::unique_ptr<TPicture> disc = DiscPicture();
  Shaper->SetMask(disc.get());
  EXPECT_EQ(Form->Width(), 40);
  EXPECT_EQ(Form->Height(), 30);
  TPicture empty;
  Shaper->SetMask(&empty);
  EXPECT_EQ(Form->Width(), 40);
}

TEST_F(AnimationForm, EveryShowShapesTheWindowAndPlaysTheAnimation) {
  const std::unique_ptr<TPicture> disc = DiscPicture();
  Shaper->SetMask(disc.get());
  Shaper->SetMaskMode(mmInclude);
  Shaper->SetShowAnimation(Anim);
  Shaper->Loaded();
  int starts = 0;
  bool popupShaped = false;
  Anim->SetOnStart(TNotifyEvent([&](TObject*) {
    ++starts;
    // The lock popup over the form has the form's shape while the transition runs.
    auto* lock = static_cast<TFreezeItem*>(FrozenControls()->Items(0))->FreezeWindow();
    TRegion shape(CreateRectRgn(0, 0, 1, 1));
    popupShaped = GetWindowRgn(lock->Handle(), shape.R) != ERROR && PtInRegion(shape.R, 20, 15) &&
                  !PtInRegion(shape.R, 0, 29);
  }));
  Form->Show();
  Application->ProcessMessages();
  EXPECT_EQ(starts, 1);
  EXPECT_TRUE(popupShaped);
  EXPECT_EQ(FrozenControls()->Count(), 0);  // restored
  EXPECT_FALSE(Anim->IsControlFrozen(Form.get()));
  TRegion shape(CreateRectRgn(0, 0, 1, 1));
  ASSERT_NE(GetWindowRgn(Form->Handle(), shape.R), ERROR);
  EXPECT_TRUE(PtInRegion(shape.R, 20, 15));
  EXPECT_FALSE(PtInRegion(shape.R, 2, 28));
  // The form shows where it is shaped; the desktop where it is not.
  EXPECT_NE(Display->ScreenPixel(102, 128), Display->ScreenPixel(120, 115));

  Form->Hide();
  Form->Show();
  Application->ProcessMessages();
  EXPECT_EQ(starts, 2);
}

TEST_F(AnimationForm, DesignModeAndAMissingAnimationPlayNothing) {
  int starts = 0;
  Anim->SetOnStart(TNotifyEvent([&](TObject*) { ++starts; }));
  Shaper->SetShowAnimation(Anim);
  Shaper->SetDesigning(true);
  Shaper->Loaded();
  Form->Show();
  Application->ProcessMessages();
  EXPECT_EQ(starts, 0);
  // Deleting the animation clears the reference.
  delete Anim;
  EXPECT_EQ(Shaper->ShowAnimation(), nullptr);
}

}  // namespace

namespace {

TEST_F(AnimationForm, ComponentThatGoesGivesTheFormItsMessagesBack) {
  const TWndMethod before = Form->WindowProc();
  Shaper->Loaded();
  EXPECT_FALSE(Form->WindowProc() == before);
  delete Shaper;
  EXPECT_TRUE(Form->WindowProc() == before);
  Form->Show();  // the form's messages no longer pass through the freed component
  Application->ProcessMessages();
  EXPECT_TRUE(Form->Visible());
}

}  // namespace
