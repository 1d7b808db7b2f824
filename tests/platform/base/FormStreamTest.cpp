// Form streaming round trips: every kind of value, nesting through GetChildren, events,
// references, defaults, and what the setters see while reading.
#include "platform/base/FormReader.h"
#include "platform/base/FormResources.h"
#include "platform/base/FormWriter.h"
#include "platform/base/Streams.h"
#include "tests/platform/base/FormSample.h"

#include <gtest/gtest.h>

using namespace form_sample;

namespace {

// Serves as input and as expected output, so it must match the writer's layout to the letter:
// properties in the order of the published table, defaults left out, 32 bytes on a full line of
// binary data. Link = List1 and Peer = Anim1 name components that appear only later, and Peer =
// Rec1 closes a circle.
const char* const FullForm = R"(object Form1: TSampleForm
  object Rec1: TSampleRec
    Tag = 12
    Effect = '[ FADE ] - Pixel'
    Time = 650
    Rotation = krRotate90
    Enabled = True
    Scale = 2.5
    Color = clRed
    Anchors = [akLeft, akRight]
    Font.Name = 'Arial'
    Font.Height = -11
    Lines.Strings = (
      'first'
      'it''s'
      '')
    Items = <
      item
        Caption = 'one'
        Link = List1
      end
      item
        Value = 7
      end>
    Peer = Anim1
    OnStart = StartClick
    OnQuery = QueryClose
    Data = {
      000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F
      2021222324252627}
    Extra = (
      1
      -2
      3)
  end
  object List1: TSampleList
    object Anim1: TSampleAnim
      Color = 123456
      Peer = Rec1
    end
    object Anim2: TSampleAnim
      Resolution = 10
    end
  end
end
)";

struct FormStream : ::testing::Test {
  void SetUp() override { RegisterSampleClasses(); }
};

}  // namespace

TEST_F(FormStream, RoundTripKeepsTextAndValues) {
  TSampleForm form(nullptr);
  ReadComponentFromText(FullForm, &form);
  EXPECT_EQ(form.Name(), "Form1");
  // Rec1, List1 and the two animations: the form owns the nested ones too.
  ASSERT_EQ(form.ComponentCount(), 4);
  auto* rec = dynamic_cast<TSampleRec*>(form.FindComponent("Rec1"));
  auto* list = dynamic_cast<TSampleList*>(form.FindComponent("List1"));
  auto* anim1 = dynamic_cast<TSampleAnim*>(form.FindComponent("Anim1"));
  // The casts give null for a missing component as well as for one of the wrong class, so this
  // covers both before the pointers are used.
  ASSERT_TRUE(rec && list && anim1);
  EXPECT_EQ(form.Rec1, rec);  // the published field
  EXPECT_EQ(rec->Tag(), 12);
  EXPECT_EQ(rec->Effect(), "[ FADE ] - Pixel");
  EXPECT_EQ(rec->Time(), 650);
  EXPECT_EQ(rec->Rotation(), krRotate90);
  EXPECT_TRUE(rec->Enabled());
  EXPECT_EQ(rec->Scale(), 2.5);
  EXPECT_EQ(rec->Color(), clRed);
  EXPECT_EQ(rec->Anchors(), (TAnchors{akLeft, akRight}));
  EXPECT_EQ(rec->Font()->Name(), "Arial");
  EXPECT_EQ(rec->Font()->Height(), -11);
  // The doubled quote is one quote in the value, and the empty third string shows up as the second
  // newline at the end.
  EXPECT_EQ(rec->Lines()->Text(), "first\nit's\n\n");
  ASSERT_EQ(rec->Items()->Count(), 2);
  auto* item0 = static_cast<TSampleItem*>(rec->Items()->Items(0));
  EXPECT_EQ(item0->Caption(), "one");
  EXPECT_EQ(item0->Link(), list);  // forward reference
  EXPECT_EQ(item0->GetNamePath(), "Rec1.Items[0]");
  EXPECT_EQ(static_cast<TSampleItem*>(rec->Items()->Items(1))->Value(), 7);
  EXPECT_EQ(rec->Peer(), anim1);  // forward reference
  EXPECT_EQ(anim1->Peer(), rec);
  // 32 bytes on the first line and 8 on the second; they count up from 0, so the last one is 39,
  // or 0x27.
  EXPECT_EQ(rec->Data.size(), 40u);
  EXPECT_EQ(rec->Data[39], 0x27);
  EXPECT_EQ(rec->Extra, (std::vector<int>{1, -2, 3}));
  // Nested objects were given their parent component.
  EXPECT_EQ(list->Items.size(), 2u);
  EXPECT_EQ(anim1->List, list);
  EXPECT_EQ(anim1->Owner(), &form);
  // Events bound to the root's methods by name.
  ASSERT_TRUE(rec->OnStart());
  rec->OnStart()(rec);
  EXPECT_EQ(form.Clicks, 1);
  // Starts as true so that the false set by the handler can be seen.
  bool allow = true;
  rec->OnQuery()(rec, allow);
  EXPECT_FALSE(allow);

  // Comparing the whole text also covers what was not checked above, such as the second animation
  // and the order of the properties.
  EXPECT_EQ(WriteComponentToText(&form), FullForm);
}

TEST_F(FormStream, DefaultsAreNotWritten) {
  TSampleForm form(nullptr);
  form.SetName("Form1");
  auto* rec = new TSampleRec(&form);
  rec->SetName("Rec1");
  const char* const bare = "object Form1: TSampleForm\n  object Rec1: TSampleRec\n  end\nend\n";
  // A new record has nothing but default values, so only its header and end are written.
  EXPECT_EQ(WriteComponentToText(&form), bare);
  // The value goes away from its default and back. The writer must judge by the value, not by
  // whether a setter was called; the same goes for the collection filled and emptied below.
  rec->SetTime(900);
  rec->SetTime(400);
  rec->Font()->SetName("Tahoma");
  rec->SetAnchors({akLeft, akTop});
  rec->Items()->Add();
  rec->Items()->Clear();
  EXPECT_EQ(WriteComponentToText(&form), bare);
  // An empty set is not the default here, so it has to be written as [], or reading would bring
  // back left and top.
  rec->SetAnchors({});
  rec->SetScale(0);
  // Has no name in ColorIdents, so it is written as a number.
  rec->SetColor(-5);
  EXPECT_EQ(WriteComponentToText(&form),
            "object Form1: TSampleForm\n  object Rec1: TSampleRec\n    Scale = 0.0\n    Color = -5\n"
            "    Anchors = []\n  end\nend\n");
}

TEST_F(FormStream, StringsAndNumbersSurviveTheTextForm) {
  const String longText(150, 'x');
  // The literal is broken before the e because e is a hexadecimal digit and would otherwise be
  // taken into the \x9F escape.
  const String utf8 = "Gr\xC3\xBC\xC3\x9F" "e \xE2\x82\xAC";
  for (const String& s : {String("it's"), String("tab\there\r\nline"), String("#1 'q'"), longText, utf8,
                          String(70, 'a') + utf8 + String(70, 'b')}) {
    TSampleForm form(nullptr);
    auto* rec = new TSampleRec(&form);
    rec->SetName("R");
    rec->SetEffect(s);
    // 0.1 has no exact binary form, so the text must carry enough digits to bring back the
    // identical double.
    rec->SetScale(-0.1);
    // The lowest int is written as a subtraction because 2147483648 does not fit in an int, even
    // with a minus in front.
    rec->Extra = {-2147483647 - 1, 2147483647};
    String text = WriteComponentToText(&form);
    TSampleForm copy(nullptr);
    ReadComponentFromText(text, &copy);
    auto* back = static_cast<TSampleRec*>(copy.FindComponent("R"));
    EXPECT_EQ(back->Effect(), s) << text;
    EXPECT_EQ(back->Scale(), -0.1);
    EXPECT_EQ(back->Extra, rec->Extra);
  }
}

TEST_F(FormStream, SettersSeeTheReadValuesWhileLoadingThenLoadedRunsOnce) {
  TSampleForm form(nullptr);
  ReadComponentFromText(
      "object F: TSampleForm\n"
      "  object A: TSampleRec\n    Time = 99999\n    Resolution = -4\n  end\n"
      "  object B: TSampleRec\n    Time = 10\n  end\n"
      "end\n",
      &form);
  auto* a = static_cast<TSampleRec*>(form.FindComponent("A"));
  auto* b = static_cast<TSampleRec*>(form.FindComponent("B"));
  // The limits were applied, so the values went through the setters and not directly into the
  // fields.
  EXPECT_EQ(a->Time(), 9000);
  EXPECT_EQ(a->Resolution(), 1);
  EXPECT_EQ(b->Time(), 50);
  EXPECT_TRUE(a->TimeSetWhileReading);
  EXPECT_EQ(a->LoadedCount, 1);
  EXPECT_EQ(b->LoadedCount, 1);
  EXPECT_FALSE(a->ComponentState().Contains(csLoading));
  EXPECT_FALSE(a->ComponentState().Contains(csReading));
  EXPECT_FALSE(form.ComponentState().Contains(csLoading));
  // The same setter outside a read must see neither flag, which proves that the true above came
  // from the loading state.
  a->SetTime(100);
  EXPECT_FALSE(a->TimeSetWhileReading);
}

TEST_F(FormStream, CreatesTheRootByClassNameAndReadsIntoExistingComponents) {
  TComponent owner(nullptr);
  // There is no root to read into yet: the class named in the text decides what is created, and
  // the given owner takes it over.
  TComponent* root = CreateComponentFromText(
      "object Made: TSampleForm\n  object Rec1: TSampleRec\n    Time = 700\n  end\nend", &owner);
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->Owner(), &owner);
  EXPECT_EQ(root->ClassName(), "TSampleForm");
  EXPECT_EQ(static_cast<TSampleForm*>(root)->Rec1->Time(), 700);

  // `inherited` and `inline` reuse a component the root already has.
  auto* form = static_cast<TSampleForm*>(root);
  ReadComponentFromText(
      "inherited Made: TSampleForm\n"
      "  inherited Rec1: TSampleRec\n    Resolution = 4\n  end\n"
      "  inline New1: TSampleRec\n  end\n"
      "end",
      form);
  // Rec1 was found and reused, while New1 did not exist yet and was created.
  EXPECT_EQ(form->ComponentCount(), 2);
  // The second text does not mention Time, so the value from the first one stays.
  EXPECT_EQ(form->Rec1->Time(), 700);
  EXPECT_EQ(form->Rec1->Resolution(), 4);
  // These were two separate loads, and each one ended with its own Loaded.
  EXPECT_EQ(form->Rec1->LoadedCount, 2);

  TMemoryStream stream;
  WriteComponentToStream(form, stream);
  // Writing leaves the position behind the last byte, so the stream is rewound before it is read.
  stream.SetPosition(0);
  TSampleForm copy(nullptr);
  ReadComponentFromStream(stream, &copy);
  EXPECT_EQ(WriteComponentToText(&copy), WriteComponentToText(form));
}

namespace {
class TDerivedForm : public TSampleForm {
  SK_CLASS(TDerivedForm, TSampleForm)
 public:
  explicit TDerivedForm(TComponent* AOwner) : TSampleForm(AOwner) {
    // Reads the registered texts of the classes below TComponent, the ancestor's before the
    // derived one's, so constructing the form is enough to fill it.
    InitInheritedComponent(this, TComponent::StaticClass());
  }
};
SK_CLASS_IMPL(TDerivedForm)
}  // namespace

TEST_F(FormStream, AFormReadsItsAncestorsTextThenItsOwnAsOneLoad) {
  // Peer names Rec2, which only the derived text creates. The reference can therefore be resolved
  // only after both texts have been read.
  RegisterFormResource("TSampleForm",
                       "object Base: TSampleForm\n  object Rec1: TSampleRec\n    Time = 700\n    Peer = Rec2\n  end\n"
                       "end\n");
  RegisterFormResource("TDerivedForm",
                       "inherited Derived: TDerivedForm\n  inherited Rec1: TSampleRec\n    Resolution = 3\n  end\n"
                       "  object Rec2: TSampleRec\n  end\nend\n");
  TDerivedForm form(nullptr);
  // Both texts name the root, and the later one wins.
  EXPECT_EQ(form.Name(), "Derived");
  ASSERT_EQ(form.ComponentCount(), 2);
  ASSERT_NE(form.Rec1, nullptr);
  EXPECT_EQ(form.Rec1->Time(), 700);
  EXPECT_EQ(form.Rec1->Resolution(), 3);
  EXPECT_EQ(form.Rec1->Peer(), form.FindComponent("Rec2"));  // resolved across the two texts
  // Two texts but one load, unlike the two separate reads in the previous test, which counted 2.
  EXPECT_EQ(form.Rec1->LoadedCount, 1);
  TSampleForm plain(nullptr);
  // The class given as the stop is not read itself, so a plain TSampleForm has nothing to load
  // although its text is registered.
  EXPECT_FALSE(InitInheritedComponent(&plain, TSampleForm::StaticClass()));
}

TEST_F(FormStream, ACollectionReadAgainDropsTheReferencesOfItsFormerItems) {
  TSampleForm form(nullptr);
  // Items appears twice, and the second list replaces the first. The link to Missing must vanish
  // along with its item, or the read would end with an unresolved reference or write into an item
  // that is gone.
  ReadComponentFromText(
      "object F: TSampleForm\n  object A: TSampleRec\n"
      "    Items = <\n      item\n        Link = Missing\n      end>\n"
      "    Items = <\n      item\n        Link = A\n      end\n      item\n      end>\n"
      "  end\nend\n",
      &form);
  auto* a = static_cast<TSampleRec*>(form.FindComponent("A"));
  ASSERT_EQ(a->Items()->Count(), 2);
  EXPECT_EQ(static_cast<TSampleItem*>(a->Items()->Items(0))->Link(), a);
}

TEST(Event, CopiesAndBindingsCompareEqual) {
  TNotifyEvent a = [](TObject*) {};
  TNotifyEvent copy = a;
  // The body is the same as that of the first lambda, but it was made separately, so the two
  // events count as different.
  TNotifyEvent other = [](TObject*) {};
  EXPECT_TRUE(a == copy);
  EXPECT_FALSE(a == other);
  EXPECT_TRUE(TNotifyEvent() == nullptr);
  EXPECT_FALSE(a == nullptr);
  TSampleForm form(nullptr);
  TNotifyEvent m1(&form, &TSampleForm::StartClick);
  TNotifyEvent m2(&form, &TSampleForm::StartClick);
  // Built independently, yet equal because they bind the same method of the same object.
  EXPECT_TRUE(m1 == m2);
  // StartClick ignores its sender, so null will do here.
  m2(nullptr);
  EXPECT_EQ(form.Clicks, 1);
  copy = nullptr;
  EXPECT_FALSE(copy);
}
