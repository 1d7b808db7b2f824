// The dialog components read from a form text (properties, option sets, events bound by name)
// and written back with only what differs from the defaults.
#include "DialogFixture.h"
#include "platform/base/ClassRegistry.h"
#include "platform/base/FormResources.h"
#include "platform/base/FormWriter.h"
#include "platform/base/Publisher.h"
#include "platform/vcl/Graphic.h"
#include "platform/vcl/Picture.h"

namespace test_dialogs {

// A form with something for each kind of binding: two component fields and an event handler. The
// fields get their nullptr before the constructor body runs, so InitializeForm can fill them from
// the form text without being overwritten.
class TDialogsForm : public TForm {
  SK_CLASS(TDialogsForm, TForm)
 public:
  explicit TDialogsForm(TComponent* AOwner) : TForm(AOwner) { InitializeForm(); }
  // Counts the calls and agrees to close: the first call raises Asked from 0 to 1, and 1 > 0 is
  // true.
  void OpenCanClose(TObject*, bool& CanClose) { CanClose = ++Asked > 0; }
  TOpenDialog* OpenDialog1 = nullptr;
  TOpenPictureDialog* OpenPictureDialog1 = nullptr;
  int Asked = 0;
};

// The names given here are the ones the form text uses, so a name changed in one place must change
// in the other.
SK_PUBLISH(TDialogsForm) {
  p.Field("OpenDialog1", &T::OpenDialog1);
  p.Field("OpenPictureDialog1", &T::OpenPictureDialog1);
  p.Method("OpenCanClose", &T::OpenCanClose);
}

namespace {

// OpenDialog1 sets many properties, while OpenPictureDialog1 sets none, so that its defaults can
// be seen.
const char* const DialogsFormText = R"(object DialogsForm: TDialogsForm
  Left = 0
  Top = 0
  Caption = 'Dialogs'
  object OpenDialog1: TOpenDialog
    DefaultExt = 'qfx'
    Filter = 'Effects (*.qfx)|*.qfx|All (*.*)|*.*'
    FilterIndex = 2
    InitialDir = '/tmp'
    Options = [ofHideReadOnly, ofFileMustExist, ofEnableSizing]
    Title = 'Load effect'
    OnCanClose = OpenCanClose
  end
  object OpenPictureDialog1: TOpenPictureDialog
  end
end
)";

// Runs while the program's static objects are set up, before a test calls CreateForm, which needs
// both the class and its text. Only the side effects count; the value is not used.
[[maybe_unused]] const bool Registered = [] {
  RegisterClasses({TDialogsForm::StaticClass()});
  RegisterFormResource("TDialogsForm", DialogsFormText);
  return true;
}();

using DialogStreaming = DialogTest;

TEST_F(DialogStreaming, DialogComponentsReadFromAFormTextAndWriteBack) {
  TDialogsForm* form;
  Application->CreateForm(form);
  TOpenDialog* open = form->OpenDialog1;
  ASSERT_NE(open, nullptr);
  EXPECT_EQ(open->DefaultExt(), "qfx");
  EXPECT_EQ(open->Filter(), "Effects (*.qfx)|*.qfx|All (*.*)|*.*");
  EXPECT_EQ(open->FilterIndex(), 2);
  EXPECT_EQ(open->InitialDir(), "/tmp");
  EXPECT_EQ(open->Options(), (TOpenOptions{ofHideReadOnly, ofFileMustExist, ofEnableSizing}));
  EXPECT_EQ(open->Title(), "Load effect");
  // Starts as false so that only the bound handler can make it true. The event is called directly,
  // without opening the dialog.
  bool canClose = false;
  open->OnCanClose()(open, canClose);
  EXPECT_TRUE(canClose);
  EXPECT_EQ(form->Asked, 1);

  ASSERT_NE(form->OpenPictureDialog1, nullptr);
  EXPECT_EQ(form->OpenPictureDialog1->Filter(), GraphicFilter(TGraphic::StaticClass()));

  String text = WriteComponentToText(form);
  // The leading spaces are part of the check: a property of a child object is written four deep,
  // the object line itself two deep.
  EXPECT_NE(text.find("    Options = [ofHideReadOnly, ofFileMustExist, ofEnableSizing]\n"), String::npos) << text;
  EXPECT_NE(text.find("    OnCanClose = OpenCanClose\n"), String::npos) << text;
  EXPECT_NE(text.find("  object OpenPictureDialog1: TOpenPictureDialog\n"), String::npos) << text;
}

}  // namespace
}  // namespace test_dialogs
