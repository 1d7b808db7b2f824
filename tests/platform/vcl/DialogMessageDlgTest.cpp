// MessageDlg and CreateMessageDialog: captions and icons from the type, buttons in their fixed
// order, the default and Escape buttons that the set gives, and a dialog changed before showing.
#include "DialogFixture.h"
#include "platform/vcl/MessageForm.h"
#include "platform/vcl/StdCtrls.h"

namespace test_dialogs {
namespace {

using MessageDlgDialog = DialogTest;

// Runs each set twice, first answered with Enter and then with Escape, and compares what
// MessageDlg returns. The captions show that buttons keep a fixed order however the set is
// written: {mbCancel, mbOK} still gives "OK", "Cancel".
TEST_F(MessageDlgDialog, ButtonSetsGiveTheirOrderDefaultAndEscapeResults) {
  struct TCase {
    TMsgDlgButtons Buttons;
    std::vector<String> Captions;
    int Enter, Escape;  // Escape 0: does nothing
  };
  const TCase cases[] = {
      {{mbYes, mbNo}, {"&Yes", "&No"}, mrYes, mrNo},
      {{mbCancel, mbOK}, {"OK", "Cancel"}, mrOk, mrCancel},
      {{mbYes, mbNo, mbCancel}, {"&Yes", "&No", "Cancel"}, mrYes, mrCancel},
      {{mbAbort, mbRetry, mbIgnore}, {"&Abort", "&Retry", "&Ignore"}, mrAbort, 0},
      {{mbOK}, {"OK"}, mrOk, mrOk},
      {{mbYesToAll, mbNoToAll, mbNo, mbYes, mbAll},
       {"&Yes", "&No", "&All", "N&o to All", "Yes to &All"}, mrYes, mrNo},
      {{mbRetry, mbHelp}, {"&Retry", "&Help"}, mrRetry, 0},
  };
  for (const TCase& c : cases) {
    std::vector<String> captions;
    auto run = [&](bool escape) {
      // This step runs while MessageDlg is waiting, so it must end the dialog itself. It fills
      // captions afresh, because the same vector serves both runs.
      Answer({[&, escape](TCustomForm* dialog) {
        auto* form = dynamic_cast<TMessageForm*>(dialog);
        ASSERT_NE(form, nullptr);
        captions.clear();
        for (int i = 0; i < form->ButtonCount(); ++i) captions.push_back(form->Buttons(i)->Caption());
        if (escape) Press(VK_ESCAPE);
        // Enter is pressed only if no result is set yet. It ends the plain run, and also the
        // Escape run of a set where Escape does nothing, which would otherwise stay open.
        if (dialog->ModalResult() == mrNone) Press(VK_RETURN);
      }});
      return MessageDlg("Replace the file?", mtConfirmation, c.Buttons);
    };
    EXPECT_EQ(run(false), c.Enter);
    EXPECT_EQ(captions, c.Captions);
    // For {mbRetry, mbHelp} Escape is 0, so the Enter that follows decides and mrRetry is
    // expected.
    EXPECT_EQ(run(true), c.Escape ? c.Escape : c.Enter);
  }
}

TEST_F(MessageDlgDialog, TypesGiveCaptionsAndIcons) {
  // An mtCustom dialog has no caption of its own and takes this title.
  Application->SetTitle("Runtime examples");
  const std::tuple<TMsgDlgType, String, TMessageIcon> cases[] = {
      {mtWarning, "Warning", miWarning},         {mtError, "Error", miError},
      {mtInformation, "Information", miInformation}, {mtConfirmation, "Confirmation", miQuestion},
      {mtCustom, "Runtime examples", miNone},
  };
  for (auto [type, caption, icon] : cases) {
    // The pointer deletes the form at the end of each round, although Application is its owner.
    std::unique_ptr<TForm> form(CreateMessageDialog("Text", type, {mbOK}));
    EXPECT_EQ(form->Caption(), caption) << type;
    EXPECT_EQ(static_cast<TMessageForm*>(form.get())->IconKind(), icon) << type;
    EXPECT_FALSE(form->Visible());
    EXPECT_EQ(form->Owner(), Application);
  }
  EXPECT_THROW(CreateMessageDialog("Text", mtError, {}), EInvalidOperation);
}

TEST_F(MessageDlgDialog, CreatedDialogCanBeChangedBeforeShowing) {
  std::unique_ptr<TForm> form(CreateMessageDialog("Overwrite?", mtConfirmation, {mbYes, mbNo}));
  // The button is found by its component name, which stays "Yes" when the caption changes.
  static_cast<TButton*>(form->FindComponent("Yes"))->SetCaption("&Overwrite");
  String seen;
  Answer({[&](TCustomForm* dialog) {
    seen = static_cast<TButton*>(dialog->FindComponent("Yes"))->Caption();
    ClickAt(static_cast<TControl*>(dialog->FindComponent("Yes")), 5, 5);
  }});
  // The result belongs to the button and not to its caption, so "&Overwrite" still returns mrYes.
  EXPECT_EQ(form->ShowModal(), mrYes);
  EXPECT_EQ(seen, "&Overwrite");
}

}  // namespace
}  // namespace test_dialogs
