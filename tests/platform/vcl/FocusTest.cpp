// Focus and keys: the first control in tab order gets the focus when the form shows, Tab and
// Shift+Tab walk the tab order (skipping disabled, hidden and non-tab-stop controls), OnEnter
// and OnExit follow, controls that want Tab keep it, KeyPreview shows keys to the form first,
// and Alt+letter finds the control whose caption marks that letter.
#include "ControlFixture.h"
#include "platform/base/Exceptions.h"
#include "platform/user/Input.h"
#include "platform/vcl/ControlText.h"

namespace test_controls {
namespace {

class Focus : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    Application->CreateForm(Form);
    // Tab order: Panel2, Panel1, then Panel1's child Inner.
    for (TTestPanel* p : {Form->Panel1, Form->Panel2, Form->Inner}) {
      p->SetOnEnter([this](TObject* s) { Log.push_back("enter " + static_cast<TComponent*>(s)->Name()); });
      p->SetOnExit([this](TObject* s) { Log.push_back("exit " + static_cast<TComponent*>(s)->Name()); });
      p->SetOnKeyPress([this](TObject*, char& c) { Log.push_back(Format("char %d", c)); });
    }
  }
  TTestForm* Form = nullptr;
  std::vector<String> Log;
};

TEST_F(Focus, TabWalksTheTabOrderBothWays) {
  Form->Show();
  Application->ProcessMessages();
  EXPECT_TRUE(Form->Panel2->Focused());
  EXPECT_EQ(Form->ActiveControl(), Form->Panel2);
  EXPECT_EQ(Screen->ActiveForm(), Form);

  PressKey(VK_TAB);
  EXPECT_TRUE(Form->Panel1->Focused());
  PressKey(VK_TAB);
  EXPECT_TRUE(Form->Inner->Focused());
  EXPECT_EQ(Screen->ActiveControl(), Form->Inner);
  PressKey(VK_TAB);
  EXPECT_TRUE(Form->Panel2->Focused());  // round again

  Display->KeyDown(VK_SHIFT);
  PressKey(VK_TAB);
  Display->KeyUp(VK_SHIFT);
  Application->ProcessMessages();
  EXPECT_TRUE(Form->Inner->Focused());
  // The Tab characters went nowhere.
  EXPECT_EQ(Log, (std::vector<String>{"enter Panel2", "exit Panel2", "enter Panel1", "exit Panel1", "enter Inner",
                                       "exit Inner", "enter Panel2", "exit Panel2", "enter Inner"}));
}

TEST_F(Focus, SkipsWhatCannotTakeTheFocus) {
  Form->Panel1->SetEnabled(false);  // Inner sits on it: out of reach too
  Form->Show();
  Application->ProcessMessages();
  EXPECT_TRUE(Form->Panel2->Focused());
  PressKey(VK_TAB);
  EXPECT_TRUE(Form->Panel2->Focused());
  EXPECT_THROW(Form->Inner->SetFocus(), EInvalidOperation);
  EXPECT_FALSE(Form->Inner->CanFocus());

  Form->Panel1->SetEnabled(true);
  Form->Panel1->SetTabStop(false);
  PressKey(VK_TAB);
  EXPECT_TRUE(Form->Inner->Focused());
  Form->Panel1->SetFocus();  // reachable by code even without a tab stop
  EXPECT_TRUE(Form->Panel1->Focused());
  EXPECT_EQ(Form->ActiveControl(), Form->Panel1);

  // A focused control that leaves its form is forgotten as the active one.
  delete Form->Panel1;
  EXPECT_EQ(Form->ActiveControl(), nullptr);
  EXPECT_EQ(Form->Panel1, nullptr);  // the published field follows
  PressKey(VK_TAB);
  EXPECT_TRUE(Form->Panel2->Focused());
}

TEST_F(Focus, ControlThatWantsTabAndTheFormsKeyPreview) {
  Form->Show();
  Application->ProcessMessages();
  std::vector<String> keys;
  Form->Panel2->SetOnKeyDown([&](TObject*, WORD& key, TShiftState) { keys.push_back(Format("panel %d", key)); });
  Form->Panel2->SetOnKeyPress([&](TObject*, char& key) { keys.push_back(Format("press %d", key)); });
  Form->Panel2->DlgCode = DLGC_WANTTAB;
  PressKey(VK_TAB);
  EXPECT_TRUE(Form->Panel2->Focused());

  Form->SetKeyPreview(true);
  Form->SetOnKeyDown([&](TObject*, WORD& key, TShiftState) {
    keys.push_back(Format("form %d", key));
    if (key == 'Q') key = 0;  // taken: the control does not see it
  });
  Display->KeyDown('Q');
  Display->KeyDown('A');
  Application->ProcessMessages();
  // Taking a key press leaves its character (as with the original framework).
  EXPECT_EQ(keys, (std::vector<String>{"panel 9", "press 9", "form 81", "press 113", "form 65", "panel 65", "press 97"}));
}

TEST_F(Focus, AltAndALetterReachTheControlWithThatAccelerator) {
  struct TAccelPanel : TTestPanel {
    using TTestPanel::TTestPanel;
    int Hits = 0;
    void Dispatch(TMessage& m) override {
      if (m.Msg == CM_DIALOGCHAR && IsAccel(static_cast<WORD>(m.WParam), Caption())) {
        ++Hits;
        m.Result = 1;
        return;
      }
      TTestPanel::Dispatch(m);
    }
  };
  auto* target = new TAccelPanel(Form);
  target->SetCaption("&Run");
  target->SetParent(Form->Inner);  // deep down: the offer goes through every container
  Form->Show();
  Application->ProcessMessages();
  Display->KeyDown(VK_MENU);
  PressKey('R');
  PressKey('X');
  Display->KeyUp(VK_MENU);
  Application->ProcessMessages();
  EXPECT_EQ(target->Hits, 1);
}

}  // namespace
}  // namespace test_controls
