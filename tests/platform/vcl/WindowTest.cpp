// The windows of windowed controls: window classes named after the control class, the
// styles of a form's border style and icons, re-creation, reflected notifications, the
// parent a child window needs, bad indices, and a hooked window procedure.
#include <algorithm>

#include "ControlFixture.h"
#include "platform/base/Exceptions.h"
#include "platform/user/Input.h"
#include "platform/user/MessageQueue.h"

namespace test_controls {
namespace {

using Windows = ControlTest;

// Checks controls through their window handles, reading styles, parents, visibility and focus back
// with Win32-style calls beside the controls' own accessors. The tests change a property and then
// ask for the handle again, since a changed border style replaces the window and leaves an earlier
// handle dead. Message routing is tested from two sides: a child panel records what its parent
// reflects to it, and THook stands in front of a form's WindowProc and passes on what it does not
// answer itself.
TEST_F(Windows, ClassNamedAfterTheControlAndChildStyles) {
  TTestForm* form;
  Application->CreateForm(form);
  char name[32];
  GetClassName(form->Panel1->Handle(), name, sizeof name);
  EXPECT_STREQ(name, "TTestPanel");
  GetClassName(form->Handle(), name, sizeof name);
  EXPECT_STREQ(name, "TTestForm");
  DWORD style = static_cast<DWORD>(GetWindowLong(form->Panel1->Handle(), GWL_STYLE));
  EXPECT_EQ(style & (WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPCHILDREN),
            WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPCHILDREN);
  EXPECT_EQ(GetParent(form->Inner->Handle()), form->Panel1->Handle());
  EXPECT_EQ(FindControl(form->Inner->Handle()), form->Inner);
  // Inner is parented to Panel1 and so does not count among the form's own controls; index 2 is
  // already past the end.
  EXPECT_THROW(form->Controls(2), EListError);
  EXPECT_THROW(form->Controls(-1), EListError);
  // Neither itself nor a control inside it may become a parent, as that would close a loop. The
  // refused calls must leave the old parent in place.
  EXPECT_THROW(form->Panel1->SetParent(form->Panel1), EInvalidOperation);
  EXPECT_THROW(form->Panel1->SetParent(form->Inner), EInvalidOperation);
  EXPECT_EQ(form->Panel1->Parent(), form);

  // Without owner or parent there is nothing to hold a child window. The name is set first because
  // the error text quotes it.
  TTestPanel orphan(nullptr);
  orphan.SetName("Orphan");
  try {
    orphan.HandleNeeded();
    FAIL() << "no error";
  } catch (const EInvalidOperation& e) {
    EXPECT_EQ(e.Message(), "Control 'Orphan' has no parent window");
  }
  // The failed attempt must not leave a handle behind.
  EXPECT_FALSE(orphan.HandleAllocated());
}

TEST_F(Windows, BorderStyleAndIconsMakeTheFormsStyles) {
  struct TCase {
    TFormBorderStyle Border;
    TBorderIcons Icons;
    DWORD Style, ExStyle;  // the frame bits expected
  };
  const TBorderIcons all{biSystemMenu, biMinimize, biMaximize};
  // The border style limits the icons: bsDialog and both tool styles drop the minimize and
  // maximize boxes even with all icons set, and bsNone drops the system menu too.
  const TCase cases[] = {
      {bsNone, all, WS_POPUP, 0},
      {bsSingle, all, WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX, 0},
      {bsSingle, {biSystemMenu, biMinimize}, WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 0},
      {bsSizeable, all, WS_CAPTION | WS_THICKFRAME | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX, 0},
      {bsSizeable, {}, WS_CAPTION | WS_THICKFRAME, 0},
      {bsDialog, all, WS_POPUP | WS_CAPTION | WS_SYSMENU, WS_EX_DLGMODALFRAME},
      {bsToolWindow, all, WS_CAPTION | WS_SYSMENU, WS_EX_TOOLWINDOW},
      {bsSizeToolWin, all, WS_CAPTION | WS_THICKFRAME | WS_SYSMENU, WS_EX_TOOLWINDOW},
  };
  // Only these bits are compared, so WS_VISIBLE and the like do not disturb the result. No row
  // expects WS_CHILD; it is in the mask so that a form made as a child window fails.
  const DWORD frame = WS_POPUP | WS_CAPTION | WS_THICKFRAME | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_CHILD;
  const DWORD exFrame = WS_EX_DLGMODALFRAME | WS_EX_TOOLWINDOW | WS_EX_TOPMOST;
  TForm form(nullptr);
  // Shown before the loop, so that each pass also proves that visibility survives re-creation.
  form.Show();
  for (const TCase& c : cases) {
    form.SetBorderStyle(c.Border);
    form.SetBorderIcons(c.Icons);
    HWND h = form.Handle();  // re-created with the new styles, still shown
    EXPECT_EQ(static_cast<DWORD>(GetWindowLong(h, GWL_STYLE)) & frame, c.Style) << c.Border;
    EXPECT_EQ(static_cast<DWORD>(GetWindowLong(h, GWL_EXSTYLE)) & exFrame, c.ExStyle) << c.Border;
    EXPECT_TRUE(IsWindowVisible(h)) << c.Border;
  }
  form.SetFormStyle(fsStayOnTop);
  EXPECT_TRUE(GetWindowLong(form.Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST);
  form.SetFormStyle(fsNormal);
  EXPECT_FALSE(GetWindowLong(form.Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST);
}

TEST_F(Windows, RecreationKeepsChildrenAndNotificationsAreReflected) {
  TTestForm* form;
  Application->CreateForm(form);
  form->Show();
  // Kept only to prove that the panel's window went away together with the form's.
  HWND old = form->Panel1->Handle();
  // Focus goes to the innermost control beforehand, so the check below shows that it returns to
  // the new window.
  form->Inner->SetFocus();
  form->SetBorderStyle(bsDialog);
  EXPECT_FALSE(IsWindow(old));
  EXPECT_TRUE(form->Inner->Focused());
  EXPECT_EQ(GetParent(form->Inner->Handle()), form->Panel1->Handle());
  EXPECT_TRUE(IsWindowVisible(form->Inner->Handle()));
  EXPECT_EQ(form->Panel1->ClientOrigin().X, form->ClientOrigin().X + 10);

  struct TReflecting : TTestPanel {
    using TTestPanel::TTestPanel;
    std::vector<UINT> Got;
    // Takes the reflected messages, which are numbered from CN_BASE up, and leaves the others to
    // the panel. The 7 has to come back as the result of the SendMessage to the parent.
    void Dispatch(TMessage& m) override {
      if (m.Msg >= CN_BASE) {
        Got.push_back(m.Msg);
        m.Result = 7;
        return;
      }
      TTestPanel::Dispatch(m);
    }
  };
  auto* child = new TReflecting(form);
  child->SetParent(form->Panel2);
  // WM_COMMAND names the control by its window in the last parameter, which is how Panel2 finds
  // the child.
  LRESULT r = SendMessage(form->Panel2->Handle(), WM_COMMAND, 0, LPARAM(child->Handle().Value));
  EXPECT_EQ(r, 7);
  // WM_DRAWITEM is sent with no structure, so the control id in WPARAM is all that leads to the
  // child.
  LRESULT id = GetWindowLong(child->Handle(), GWL_ID);
  SendMessage(form->Panel2->Handle(), WM_DRAWITEM, WPARAM(id), 0);
  EXPECT_EQ(child->Got, (std::vector<UINT>{CN_COMMAND, CN_DRAWITEM}));
}

// A component that watches its form's messages, as a hook of the window procedure does.
struct THook {
  // Saves the current procedure before replacing it. The new one points at this object, so unhook
  // before the object goes away.
  explicit THook(TControl* c) : Control(c), Previous(c->WindowProc()) { c->SetWindowProc(TWndMethod(this, &THook::Proc)); }
  void Proc(TMessage& m) {
    Seen.push_back(m.Msg);
    bool positions = m.Msg == WM_WINDOWPOSCHANGING || m.Msg == WM_WINDOWPOSCHANGED;
    // LParam is a WINDOWPOS pointer only for these two messages, hence the test of the number
    // first.
    if (positions && (reinterpret_cast<const WINDOWPOS*>(m.LParam)->flags & SWP_SHOWWINDOW)) Shows.push_back(m.Msg);
    if (m.Msg == WM_USER + 1) {
      m.Result = 42;  // answered here, never reaches the control
      return;
    }
    Previous(m);
  }
  // Only when nobody hooked in after it.
  bool Unhook() {
    // Restoring Previous under a later hook would cut that one out of the chain.
    if (!(Control->WindowProc() == TWndMethod(this, &THook::Proc))) return false;
    Control->SetWindowProc(Previous);
    return true;
  }
  TControl* Control;
  TWndMethod Previous;
  std::vector<UINT> Seen;
  std::vector<UINT> Shows;  // position messages that show the window
};

TEST_F(Windows, ReplacedWindowProcSeesEveryMessageFirst) {
  TTestForm* form;
  Application->CreateForm(form);
  // Hooked before Show, or the position messages of showing would be missed.
  THook hook(form);
  form->Show();
  // WM_PAINT arrives through the message loop, not from Show itself.
  Application->ProcessMessages();
  EXPECT_EQ(hook.Shows, (std::vector<UINT>{WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED}));
  EXPECT_NE(std::find(hook.Seen.begin(), hook.Seen.end(), UINT(WM_PAINT)), hook.Seen.end());
  // Both ways in, by window handle and by Perform, pass the replaced procedure.
  EXPECT_EQ(SendMessage(form->Handle(), WM_USER + 1, 0, 0), 42);
  EXPECT_EQ(form->Perform(WM_USER + 1), 42);
  hook.Seen.clear();
  form->Panel1->SetColor(clGreen);
  EXPECT_EQ(hook.Seen, (std::vector<UINT>{}));  // only the form's own messages
  form->SetColor(clGreen);
  EXPECT_EQ(hook.Seen, (std::vector<UINT>{CM_COLORCHANGED}));

  // Hooks come off in reverse order: the first refuses while the second is on top and succeeds
  // once it is gone.
  THook second(form);
  EXPECT_FALSE(hook.Unhook());
  EXPECT_TRUE(second.Unhook());
  EXPECT_TRUE(hook.Unhook());
  hook.Seen.clear();
  form->Perform(WM_USER + 1);
  EXPECT_TRUE(hook.Seen.empty());
}

}  // namespace
}  // namespace test_controls
