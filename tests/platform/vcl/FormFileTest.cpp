// Forms read from their form text: nesting, fields, events bound by name, properties through
// the setters, OnCreate after loading, tab order, writing back, and the missing text.
#include "ControlFixture.h"
#include "platform/base/Exceptions.h"
#include "platform/base/FormResources.h"
#include "platform/base/FormWriter.h"

namespace test_controls {
namespace {

// Puts the test form's text back after a test that replaced it.
class FormFile : public ControlTest {
 protected:
  void TearDown() override {
    RegisterFormResource("TTestForm", Original);
    ControlTest::TearDown();
  }
  String Original = *FindFormResource("TTestForm");
};

TEST_F(FormFile, BuildsNestedControlsBindsFieldsAndEventsThenRunsOnCreate) {
  TTestForm* form;
  Application->CreateForm(form);
  EXPECT_EQ(Application->MainForm(), form);
  EXPECT_TRUE(form->CreatedAfterLoading);

  ASSERT_EQ(form->ControlCount(), 2);
  EXPECT_EQ(form->Controls(0), form->Panel1);
  EXPECT_EQ(form->Controls(1), form->Panel2);
  ASSERT_EQ(form->Panel1->ControlCount(), 2);
  EXPECT_EQ(form->Shape1->Parent(), form->Panel1);
  EXPECT_EQ(form->Inner->Parent(), form->Panel1);
  EXPECT_EQ(form->Shape1->Owner(), form);

  EXPECT_EQ(form->Caption(), "Test form");
  EXPECT_EQ(form->BorderStyle(), bsSingle);
  EXPECT_EQ(form->BoundsRect().TopLeft(), (TPoint{100, 80}));
  EXPECT_EQ(form->ClientWidth(), 240);
  EXPECT_EQ(form->ClientHeight(), 150);
  EXPECT_EQ(form->Panel1->Color(), clRed);
  EXPECT_EQ(form->Panel1->Brush()->Color(), clRed);
  EXPECT_FALSE(form->Panel1->ParentColor());
  EXPECT_EQ(form->Panel2->Color(), clBtnFace);  // taken from the form
  EXPECT_TRUE(form->Panel2->ParentColor());
  EXPECT_EQ(form->Inner->Font()->Name(), "Sans");  // through Panel1 from the form
  EXPECT_EQ(form->Inner->Font()->Height(), -12);
  EXPECT_TRUE(form->Inner->ParentFont());
  EXPECT_EQ(form->Shape1->BoundsRect(), Bounds(10, 20, 30, 40));
  EXPECT_EQ(form->Shape1->Cursor(), crHandPoint);

  // Tab order as written, not as read.
  EXPECT_EQ(form->TabList(), (std::vector<TWinControl*>{form->Panel2, form->Panel1}));
  EXPECT_EQ(form->Panel1->TabOrder(), 1);
  EXPECT_EQ(form->Inner->TabOrder(), 0);

  // Panel2 keeps its distance to the right edge from the text.
  form->SetClientWidth(280);
  EXPECT_EQ(form->Panel2->BoundsRect(), Bounds(180, 10, 90, 100));
  EXPECT_EQ(form->Panel1->BoundsRect(), Bounds(10, 10, 120, 100));

  ASSERT_TRUE(form->Shape1->OnClick());
  EXPECT_EQ(form->Shape1->OnClick().MethodName(), "Shape1Click");
  form->Shape1->OnClick()(form->Shape1);
  EXPECT_EQ(form->ShapeClicks, 1);
}

TEST_F(FormFile, WritesControlsNestedInTheirParents) {
  TTestForm* form;
  Application->CreateForm(form);
  String text = WriteComponentToText(form);
  auto at = [&](const char* s) { return text.find(s); };
  ASSERT_NE(at("object Panel1: TTestPanel"), String::npos) << text;
  // Shape1 and Inner inside Panel1's object, Panel2 after it.
  EXPECT_LT(at("object Panel1"), at("object Shape1"));
  EXPECT_LT(at("object Shape1"), at("object Inner"));
  EXPECT_LT(at("object Inner"), at("object Panel2"));
  EXPECT_NE(at("OnClick = Shape1Click"), String::npos);
  EXPECT_NE(at("Cursor = crHandPoint"), String::npos);
  EXPECT_NE(at("Anchors = [akTop, akRight]"), String::npos);
  EXPECT_NE(at("ClientWidth = 240"), String::npos);
  String formLines = text.substr(0, at("object Panel1"));
  for (const char* unwritten : {"Visible", "ParentFont", "ParentColor"})  // the form's defaults
    EXPECT_EQ(formLines.find(unwritten), String::npos) << unwritten;

  // What was written reads back into an equal form.
  RegisterFormResource("TTestForm", text);
  TTestForm* again = new TTestForm(nullptr);
  EXPECT_EQ(WriteComponentToText(again), text);
  delete again;
}

TEST_F(FormFile, FormPropertiesTakeEffectAfterLoading) {
  String text = Original;
  text.insert(text.find("  Caption"), "  ActiveControl = Inner\n  FormStyle = fsStayOnTop\n  KeyPreview = True\n"
                                       "  Position = poScreenCenter\n  Visible = True\n  WindowState = wsMaximized\n");
  RegisterFormResource("TTestForm", text);
  TTestForm* form;
  Application->CreateForm(form);
  ASSERT_TRUE(form->Visible());  // shown as soon as it was read
  EXPECT_TRUE(IsWindowVisible(form->Handle()));
  EXPECT_EQ(form->ActiveControl(), form->Inner);
  EXPECT_TRUE(form->Inner->Focused());
  EXPECT_TRUE(form->KeyPreview());
  EXPECT_TRUE(GetWindowLong(form->Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST);
  EXPECT_EQ(form->WindowState(), wsMaximized);
  form->SetWindowState(wsNormal);
  // Centred on the 640 x 480 screen, with the client size the text gave inside the frame.
  EXPECT_EQ(form->BoundsRect().TopLeft(), (TPoint{(640 - form->Width()) / 2, (480 - form->Height()) / 2}));
  EXPECT_EQ(form->ClientRect(), Rect(0, 0, 240, 150));
  EXPECT_GT(form->Width(), 240);  // a single border with a caption
}

TEST_F(FormFile, FormWithoutTextAndPlainCreateNew) {
  try {
    TNoTextForm form(nullptr);
    FAIL() << "no error";
  } catch (const EResNotFound& e) {
    EXPECT_EQ(e.Message(), "Resource TNoTextForm not found");
  }
  std::unique_ptr<TForm> plain(TForm::CreateNew(nullptr));
  EXPECT_EQ(plain->ControlCount(), 0);
  EXPECT_FALSE(plain->Visible());
  EXPECT_EQ(plain->Color(), clBtnFace);
  EXPECT_THROW(Application->CreateForm(TTestPanel::StaticClass()), EInvalidOperation);
  TTestForm* typed = nullptr;
  EXPECT_THROW(Application->CreateForm(TForm::StaticClass(), typed), EInvalidOperation);
  TForm* byClass = nullptr;
  Application->CreateForm(TTestForm::StaticClass(), byClass);
  EXPECT_TRUE(byClass->Is<TTestForm>());
  EXPECT_EQ(Application->MainForm(), byClass);
}

TEST_F(FormFile, NumbersOutOfRangeAreKeptWithinTheCoordinateRange) {
  RegisterFormResource("TTestForm", R"(object F: TTestForm
  Left = 2147483647
  Top = -2147483648
  Width = 2147483647
  ClientHeight = 2147483647
  object Panel1: TTestPanel
    Left = 2147483000
    Width = -5
    Height = 2147483647
    BorderWidth = 2147483647
    Anchors = [akRight, akBottom]
  end
end
)");
  TTestForm form(nullptr);
  EXPECT_EQ(form.Left(), MaxControlCoord);
  EXPECT_EQ(form.Top(), -MaxControlCoord);
  EXPECT_EQ(form.Width(), MaxControlCoord);
  EXPECT_LE(form.Height(), MaxControlCoord);
  EXPECT_EQ(form.Panel1->BoundsRect(), Bounds(MaxControlCoord, 0, 0, MaxControlCoord));
  EXPECT_EQ(form.Panel1->BorderWidth(), MaxControlCoord);
  int clientWidth = form.ClientWidth();
  form.SetBounds(0, 0, 100, 80);  // anchored to the right: moves by the change, no overflow
  EXPECT_EQ(form.Panel1->Left(), MaxControlCoord + form.ClientWidth() - clientWidth);
}

TEST_F(FormFile, ErrorsInTheTextLeaveNothingBehind) {
  const char* cases[] = {
      "object F: TTestForm\n  object P: TTestShape\n    object Q: TTestPanel\n    end\n  end\nend\n",
      "object F: TTestForm\n  Left = 'x'\nend\n",
      "object F: TTestForm\n  object P: TNoSuchClass\n  end\nend\n",
  };
  for (const char* text : cases) {
    RegisterFormResource("TTestForm", text);
    EXPECT_THROW(TTestForm form(nullptr), Exception) << text;
  }
}

}  // namespace
}  // namespace test_controls
