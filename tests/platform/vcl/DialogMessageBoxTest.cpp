// Message boxes: the button sets with what Enter, Escape and the frame's close button answer,
// the default button, Tab and clicks, the layout (wrapped text, icon, centred buttons), centring
// on the owner, and what happens with nobody to answer.
#include "DialogFixture.h"
#include "platform/user/DisplayBackend.h"
#include "platform/vcl/MessageForm.h"
#include "platform/vcl/StdCtrls.h"

namespace test_dialogs {
namespace {

using MessageBoxDialog = DialogTest;

// Shows message boxes on the headless screen and checks their answers, layout and drawing.
// MessageBox returns only once its box is closed, so a test first queues a step with Answer; the
// fixture's hook passes the dialog to that step, which inspects it and sends the key or click that
// ends it. Steps copy out what is checked after the call. The last test has no display and expects
// the calls to return at once.
TMessageForm* AsMessage(TCustomForm* dialog) {
  auto* form = dynamic_cast<TMessageForm*>(dialog);
  EXPECT_NE(form, nullptr);
  return form;
}

std::vector<String> Captions(TMessageForm* form) {
  std::vector<String> captions;
  for (int i = 0; i < form->ButtonCount(); ++i) captions.push_back(form->Buttons(i)->Caption());
  return captions;
}

TEST_F(MessageBoxDialog, ButtonSetsAndWhatEnterEscapeAndClosingAnswer) {
  struct TCase {
    UINT Type;
    std::vector<String> Captions;
    int Enter, Escape, Close;  // 0: the key or close does nothing
  };
  // Escape and the close button can differ: MB_YESNO takes Escape as No but ignores closing, while
  // MB_ABORTRETRYIGNORE ignores both.
  const TCase cases[] = {
      {MB_OK, {"OK"}, IDOK, IDOK, IDOK},
      {MB_OKCANCEL, {"OK", "Cancel"}, IDOK, IDCANCEL, IDCANCEL},
      {MB_ABORTRETRYIGNORE, {"&Abort", "&Retry", "&Ignore"}, IDABORT, 0, 0},
      {MB_YESNOCANCEL, {"&Yes", "&No", "Cancel"}, IDYES, IDCANCEL, IDCANCEL},
      {MB_YESNO, {"&Yes", "&No"}, IDYES, IDNO, 0},
      {MB_RETRYCANCEL, {"&Retry", "Cancel"}, IDRETRY, IDCANCEL, IDCANCEL},
      {MB_YESNOCANCEL | MB_DEFBUTTON2, {"&Yes", "&No", "Cancel"}, IDNO, IDCANCEL, IDCANCEL},
      {MB_YESNOCANCEL | MB_DEFBUTTON3, {"&Yes", "&No", "Cancel"}, IDCANCEL, IDCANCEL, IDCANCEL},
      {MB_OKCANCEL | MB_DEFBUTTON3, {"OK", "Cancel"}, IDOK, IDCANCEL, IDCANCEL},  // beyond: the first
  };
  for (const TCase& c : cases) {
    std::vector<String> captions;
    // Escape (or closing), then Enter: where the first does nothing the default answers.
    auto run = [&](std::function<void(TCustomForm*)> first) {
      // This step runs inside the MessageBox call below, so captions is filled by the time run
      // returns.
      Answer({[&, first](TCustomForm* dialog) {
        captions = Captions(AsMessage(dialog));
        if (first) first(dialog);
        // Enter is sent only if the first action left the box open. Escape on MB_ABORTRETRYIGNORE
        // does nothing, so Enter then ends that box with IDABORT.
        if (dialog->ModalResult() == mrNone) Press(VK_RETURN);
      }});
      return MessageBox(HWND(), "Text", "Caption", c.Type);
    };
    // nullptr makes an empty std::function, which tests false, so this run sends Enter alone.
    EXPECT_EQ(run(nullptr), c.Enter) << c.Type;
    EXPECT_EQ(captions, c.Captions) << c.Type;
    EXPECT_EQ(run([&](TCustomForm*) { Press(VK_ESCAPE); }), c.Escape ? c.Escape : c.Enter) << c.Type;
    EXPECT_EQ(run([&](TCustomForm* d) { CloseByFrame(d); }), c.Close ? c.Close : c.Enter) << c.Type;
  }
}

TEST_F(MessageBoxDialog, TabMovesTheFocusAndClicksPressTheButtonUnderThePointer) {
  Answer({[&](TCustomForm* dialog) {
    Press(VK_TAB);  // Yes -> No: Enter presses the focused button, not the default one
    EXPECT_TRUE(AsMessage(dialog)->Buttons(1)->Focused());
    Press(VK_RETURN);
  }});
  EXPECT_EQ(MessageBox(HWND(), "Save?", "Editor", MB_YESNOCANCEL), IDNO);

  // Button 2 is Cancel while Yes is the default, so IDCANCEL shows that the pointer's place
  // decided the answer.
  Answer({[&](TCustomForm* dialog) { ClickAt(AsMessage(dialog)->Buttons(2), 10, 10); }});
  EXPECT_EQ(MessageBox(HWND(), "Save?", "Editor", MB_YESNOCANCEL), IDCANCEL);
  // Answer sets the count back to zero, so this counts only the click step and not the Tab step
  // before it.
  EXPECT_EQ(StepsRun(), 1u);
}

TEST_F(MessageBoxDialog, UnderlinedLettersPressTheirButtons) {
  // The letters come in both cases and without Alt: 'n' presses "&No" and 'Y' presses "&Yes".
  const std::tuple<UINT, char, int> cases[] = {
      {MB_YESNO, 'n', IDNO}, {MB_YESNOCANCEL, 'Y', IDYES}, {MB_ABORTRETRYIGNORE, 'i', IDIGNORE},
      {MB_RETRYCANCEL, 'r', IDRETRY},
  };
  for (auto [type, letter, result] : cases) {
    // letter is a structured binding, which lambdas cannot capture by default before C++20; the
    // init-capture copies it into an ordinary variable.
    Answer({[&, letter = letter](TCustomForm*) {
      Type(String(1, 'x'));  // no button's letter: nothing happens
      Type(String(1, letter));
    }});
    EXPECT_EQ(MessageBox(HWND(), "Text", "Caption", type), result) << letter;
  }
}

TEST_F(MessageBoxDialog, LayoutWrapsLongTextAndCentresTheButtonsBelowIt) {
  const String longText =
      "The transition could not be prepared because the picture of the second page is larger than the "
      "screen and no smaller copy of it was found in the cache.";
  struct TSeen {
    TRect Client, Label, Icon;
    std::vector<TRect> Buttons;
    TRect Bounds;
  };
  // Shows one box, records its geometry from within the step and closes it with Enter. The
  // rectangles are copied because they are compared after the box has closed.
  auto show = [&](const String& text, UINT type, HWND owner) {
    TSeen seen;
    Answer({[&](TCustomForm* dialog) {
      TMessageForm* form = AsMessage(dialog);
      seen.Client = form->ClientRect();
      seen.Label = form->Message()->BoundsRect();
      seen.Bounds = form->BoundsRect();
      // A box without an icon has no "Image" component, so Icon keeps its empty rectangle, which
      // the plain case below relies on.
      if (TComponent* icon = form->FindComponent("Image")) seen.Icon = static_cast<TControl*>(icon)->BoundsRect();
      for (int i = 0; i < form->ButtonCount(); ++i) seen.Buttons.push_back(form->Buttons(i)->BoundsRect());
      Press(VK_RETURN);
    }});
    MessageBox(owner, text, "Shimmer", type);
    return seen;
  };

  TSeen wrapped = show(longText, MB_OKCANCEL | MB_ICONERROR, HWND());
  EXPECT_LE(wrapped.Label.Width(), 380);
  EXPECT_GE(wrapped.Label.Height(), 2 * 12);  // wrapped
  // A 32 x 32 icon at the 12 pixel margin ends at 12 + 32 = 44, so the label may start at 52 at
  // the earliest.
  EXPECT_EQ(wrapped.Icon, Rect(12, 12, 44, 44));
  EXPECT_GE(wrapped.Label.Left, wrapped.Icon.Right + 8);
  ASSERT_EQ(wrapped.Buttons.size(), 2u);
  for (const TRect& b : wrapped.Buttons) {
    EXPECT_EQ(b.Width(), 75);
    EXPECT_EQ(b.Height(), 23);
    EXPECT_GE(b.Top, wrapped.Label.Bottom);
    EXPECT_EQ(b.Bottom, wrapped.Client.Bottom - 12);
  }
  int leftGap = wrapped.Buttons.front().Left, rightGap = wrapped.Client.Right - wrapped.Buttons.back().Right;
  // An odd spare width cannot be halved evenly: 101 pixels would leave gaps of 50 and 51.
  EXPECT_LE(std::abs(leftGap - rightGap), 1);
  // Centred on the 640 x 480 screen.
  EXPECT_LE(std::abs(wrapped.Bounds.Left + wrapped.Bounds.Width() / 2 - 320), 1);
  EXPECT_LE(std::abs(wrapped.Bounds.Top + wrapped.Bounds.Height() / 2 - 240), 1);

  TSeen plain = show("Done.", MB_OK, HWND());
  EXPECT_TRUE(plain.Icon.IsEmpty());
  EXPECT_EQ(plain.Label.Left, 12);
  EXPECT_LT(plain.Label.Height(), 24);  // one line

  TForm* owner = TForm::CreateNew(Application);
  owner->SetBounds(20, 30, 300, 200);
  owner->Show();
  TSeen owned = show("Done.", MB_OK, owner->Handle());
  // The owner's centre is (170, 130), far from the screen's (320, 240), so a box centred on the
  // screen would fail here.
  EXPECT_LE(std::abs(owned.Bounds.Left + owned.Bounds.Width() / 2 - (20 + 150)), 1);
  EXPECT_LE(std::abs(owned.Bounds.Top + owned.Bounds.Height() / 2 - (30 + 100)), 1);
}

TEST_F(MessageBoxDialog, IconsDrawTheirGlyphs) {
  // The colour that marks each glyph, found in its 32 x 32 cell.
  const std::pair<TMessageIcon, COLORREF> cases[] = {
      {miError, ColorToRGB(TColor(0x0000E0))},
      {miWarning, ColorToRGB(TColor(0x00E0FF))},
      {miQuestion, ColorToRGB(TColor(0xE06020))},
      {miInformation, ColorToRGB(TColor(0xE06020))},
  };
  // TColor holds red in its low byte, so 0x0000E0 is a red and 0x00E0FF a yellow. Question and
  // information share their colour and are held to the same counts.
  for (auto [icon, color] : cases) {
    TBitmap bmp(32, 32, pf32bit);
    // The cell is filled first so that black or white already in the bitmap cannot be counted as
    // ink.
    bmp.Canvas()->Brush()->SetColor(clBtnFace);
    bmp.Canvas()->FillRect(Rect(0, 0, 32, 32));
    DrawMessageIcon(bmp.Canvas(), 0, 0, icon);
    int marked = 0, ink = 0;
    COLORREF inkColor = icon == miWarning ? 0x000000 : 0xFFFFFF;  // the mark on the glyph
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) {
        COLORREF p = ColorToRGB(bmp.Canvas()->Pixels(x, y));
        marked += p == color;
        ink += p == inkColor;
      }
    // The limits are loose minimums out of 1024 pixels, so small changes to a glyph's shape still
    // pass.
    EXPECT_GT(marked, 200) << icon;
    EXPECT_GT(ink, 20) << icon;
  }
}

TEST_F(MessageBoxDialog, UnknownButtonSetIsAnError) {
  // No step is queued, so if a box did appear, the fixture's hook would report it as unexpected
  // and cancel it.
  EXPECT_THROW(MessageBox(HWND(), "Text", "Caption", 6), EInvalidOperation);
  EXPECT_EQ(StepsRun(), 0u);
}

TEST_F(MessageBoxDialog, ApplicationMessageBoxAndShowMessage) {
  Application->SetTitle("Showcase");
  String caption, text;
  std::vector<String> captions;
  // Escape ends both boxes that use this step: it answers No in the first and OK in the second,
  // whose only button is OK.
  auto look = [&](TCustomForm* dialog) {
    caption = dialog->Caption();
    text = AsMessage(dialog)->Message()->Caption();
    captions = Captions(AsMessage(dialog));
    Press(VK_ESCAPE);
  };
  Answer({look});
  EXPECT_EQ(Application->MessageBox("Really?", "Question", MB_YESNO | MB_ICONQUESTION), IDNO);
  EXPECT_EQ(caption, "Question");
  // A step serves one dialog, so the same one is queued again for the second box.
  Answer({look});
  ShowMessage("Saved & done");
  // ShowMessage is given no caption, so the application's title stands in.
  EXPECT_EQ(caption, "Showcase");
  EXPECT_EQ(text, "Saved & done");
  EXPECT_EQ(captions, std::vector<String>{"OK"});
}

TEST_F(MessageBoxDialog, ExceptionDialogShowsTheMessageAsASentence) {
  Application->SetTitle("Designer");
  String caption, text;
  TMessageIcon icon = miNone;
  Answer({[&](TCustomForm* dialog) {
    caption = dialog->Caption();
    text = AsMessage(dialog)->Message()->Caption();
    icon = AsMessage(dialog)->IconKind();
    Press(VK_RETURN);
  }});
  EInvalidGraphic e("Bitmap image is not valid");
  ShowExceptionDialog(e);
  EXPECT_EQ(caption, "Designer");
  // The exception's text has no full stop; the dialog adds it.
  EXPECT_EQ(text, "Bitmap image is not valid.");
  EXPECT_EQ(icon, miError);
  // The application's default handling shows the same box when somebody can answer it.
  caption.clear();
  Answer({[&](TCustomForm* dialog) {
    caption = dialog->Caption();
    Press(VK_RETURN);
  }});
  Application->ShowException(e);
  // The caption was cleared beforehand, so the title read from the first box cannot satisfy this
  // check.
  EXPECT_EQ(caption, "Designer");
}

}  // namespace

// Without a display backend nobody could answer: nothing waits.
using DialogsWithoutDisplay = AppTest;

TEST_F(DialogsWithoutDisplay, BoxesReturnAtOnceAndExceptionsGoToStandardError) {
  // This fixture has neither hook nor watchdog, so the test stops here if a display exists, before
  // a box could wait for an answer.
  ASSERT_EQ(DisplayBackend(), nullptr);
  // 0 is none of the button results, so a caller can tell that nobody answered.
  EXPECT_EQ(MessageBox(HWND(), "Text", "Caption", MB_OKCANCEL), 0);
  EXPECT_EQ(MessageDlg("Text", mtWarning, {mbYes, mbNo}), mrNone);
  Application->SetTitle("Tool");
  std::ostringstream err;
  std::streambuf* old = std::cerr.rdbuf(err.rdbuf());
  EConvertError e("'x' is not a valid integer value");
  ShowExceptionDialog(e);
  // The old buffer must be restored before err is destroyed, or later writes to std::cerr would
  // use a dead buffer.
  std::cerr.rdbuf(old);
  EXPECT_EQ(err.str(), "Tool: 'x' is not a valid integer value.\n");
}

}  // namespace test_dialogs
