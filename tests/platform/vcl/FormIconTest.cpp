// The icon pictures a form's window carries: every size of the form's own icon, else of the
// application's, and new ones when either icon changes.
#include "ControlFixture.h"
#include "platform/base/Streams.h"
#include "platform/user/WindowIcons.h"
#include "platform/vcl/IcoCodec.h"

namespace test_controls {
namespace {

using FormIcon = ControlTest;

// An icon file of square pictures of the given sizes, each filled with one straight-alpha colour.
void LoadIcon(TIcon* icon, const std::vector<std::pair<int, std::uint32_t>>& pictures) {
  std::vector<TDib> images;
  for (auto [size, colour] : pictures) {
    std::vector<std::uint32_t> pixels(std::size_t(size * size), colour);
    images.push_back(TDib::FromBgra(size, size, pixels.data()));
  }
  std::vector<std::uint8_t> file = WriteIco(images);
  TBytesStream stream(file);
  icon->LoadFromStream(&stream);
}

// Each picture of the window as "width x height #colour of its first pixel".
std::vector<String> Pictures(TForm* form) {
  std::vector<String> out;
  for (const TWindowIconImage& i : WindowIconsOf(form->Handle())->Images)
    out.push_back(Format("%dx%d #%08X", i.Width, i.Height, i.Argb.front()));
  return out;
}

TEST_F(FormIcon, OwnIconElseTheApplicationsInEverySize) {
  TForm* plain = TForm::CreateNew(Application);
  plain->HandleNeeded();
  EXPECT_TRUE(Pictures(plain).empty());
  LoadIcon(Application->Icon(), {{32, 0xFF112233}, {16, 0x80445566}});
  EXPECT_EQ(Pictures(plain), (std::vector<String>{"16x16 #80445566", "32x32 #FF112233"}));

  TForm* own = TForm::CreateNew(Application);
  LoadIcon(own->Icon(), {{48, 0xFFABCDEF}});
  own->HandleNeeded();  // a window made after the icon was given gets it too
  EXPECT_EQ(Pictures(own), (std::vector<String>{"48x48 #FFABCDEF"}));
  LoadIcon(Application->Icon(), {{24, 0xFF000000}});
  EXPECT_EQ(Pictures(own), (std::vector<String>{"48x48 #FFABCDEF"}));
  EXPECT_EQ(Pictures(plain), (std::vector<String>{"24x24 #FF000000"}));
  // A window made again (a new border style) keeps its pictures.
  own->SetBorderStyle(bsDialog);
  own->HandleNeeded();
  EXPECT_EQ(Pictures(own), (std::vector<String>{"48x48 #FFABCDEF"}));
}

}  // namespace
}  // namespace test_controls
