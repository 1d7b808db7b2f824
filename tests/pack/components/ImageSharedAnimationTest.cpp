// An image control whose animation holds a freeze of another control at the same time: each
// transition plays its own pictures, and every picture is freed once, by the one who made it.
#include "ComponentsFixture.h"

#include <memory>
#include <vector>

#include "pack/components/QelFxImage.h"
#include "pack/components/QelFxImageList.h"
#include "pack/image/QelFxBitmap.h"
#include "platform/vcl/Bitmap.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Picture.h"

namespace {

COLORREF Ref(TColor c) { return static_cast<COLORREF>(ColorToRGB(c)); }

class ImageSharingAFreeze : public ComponentsTest {
 protected:
  void SetUp() override {
    ComponentsTest::SetUp();
    Form = std::make_unique<TForm>(nullptr);
    Form->SetBounds(50, 50, 300, 200);
    Panel = new TPanel(Form.get());
    Panel->SetBounds(100, 10, 120, 90);
    Panel->SetColor(clYellow);
    Panel->SetParent(Form.get());
    auto* list = new TQelFxImageList(Form.get());
    for (TColor c : {clRed, clLime}) {
      TBitmap b(60, 40, pf24bit);
      b.Canvas()->Brush()->SetColor(c);
      b.Canvas()->FillRect(TRect{0, 0, 60, 40});
      list->Images()->Add()->Picture()->Assign(&b);
    }
    Anim = new TQelFxAnimation(Form.get());
    Anim->SetEffect("[ FADE ] - Fade");
    Anim->SetTime(100);
    Img = new TQelFxImage(Form.get());
    Img->SetBounds(10, 10, 60, 40);
    Img->SetParent(Form.get());
    Img->SetImages(list);
    Img->SetImageIndex(0);
    Img->SetAnimation(Anim);
    Form->Show();
    Application->ProcessMessages();
    Anim->SetOnStart(TNotifyEvent([this](TObject*) {
      Played.push_back({Anim->SourceImage()->GetPixel(30, 20) & 0xFFFFFFu,
                        Anim->DestImage()->GetPixel(30, 20) & 0xFFFFFFu});
    }));
  }
  void TearDown() override {
    Form.reset();
    ComponentsTest::TearDown();
  }
  COLORREF OnForm(int x, int y) {
    const TPoint p = Form->ClientToScreen(TPoint{x, y});
    return Display->ScreenPixel(p.X, p.Y);
  }
  struct TPlayed {
    TQelFxColor From, To;
    bool operator==(const TPlayed&) const = default;
  };
  std::unique_ptr<TForm> Form;
  TPanel* Panel = nullptr;
  TQelFxAnimation* Anim = nullptr;
  TQelFxImage* Img = nullptr;
  std::vector<TPlayed> Played;
};

TEST_F(ImageSharingAFreeze, EachTransitionPlaysItsOwnPicturesAndFreesOnlyItsOwn) {
  Anim->FreezeControlClient(Panel, Panel->ClientRect(), nullptr);
  ASSERT_TRUE(Anim->IsControlFrozen(nullptr));
  TQelFxBitmap* oldLook = Anim->SourceImage();

  Img->SetImageIndex(1);  // the image control's pictures, on its own canvas
  EXPECT_EQ(Anim->SourceImage(), oldLook);  // the freeze keeps its old look
  EXPECT_TRUE(Anim->IsControlFrozen(nullptr));

  Panel->SetColor(clBlue);
  Anim->Execute();  // the freeze's pictures, on the lock window
  const std::vector<TPlayed> want{{0xFF0000, 0x00FF00}, {0xFFFF00, 0x0000FF}};
  EXPECT_EQ(Played, want);

  Img->SetImageIndex(0);  // during the freeze again, now that it has a capture
  EXPECT_EQ(Played.size(), 3u);
  EXPECT_EQ(Played.back(), (TPlayed{0x00FF00, 0xFF0000}));
  Anim->Restore();
  EXPECT_EQ(Anim->SourceImage(), nullptr);
  EXPECT_EQ(Anim->DestImage(), nullptr);
  Application->ProcessMessages();
  EXPECT_EQ(OnForm(40, 30), Ref(clRed));
  EXPECT_EQ(OnForm(160, 55), Ref(clBlue));
}

}  // namespace
