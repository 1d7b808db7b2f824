// Bad form text: each kind of fault raises its error naming the line, and reading leaves
// the root as it was (components created on the way are destroyed again).
#include "platform/base/ClassRegistry.h"
#include "platform/base/Exceptions.h"
#include "platform/base/FormReader.h"
#include "platform/base/FormWriter.h"
#include "tests/platform/base/FormSample.h"

#include <gtest/gtest.h>

#include <functional>

using namespace form_sample;

namespace {

// The exception type a row must raise; the catch clauses of the test compare it with the one that
// arrived.
enum class Kind { Parser, Read, ClassNotFound };

struct BadText {
  const char* body;  // lines inside "object A: TSampleRec" (line 3 on), unless it has a root
  Kind kind;
  const char* message;
};

// Puts a fragment into component A of a complete form, or returns it unchanged if it brings its
// own root. Searching backwards from position 0 can match only at the very start, so an indented "
// object B" still counts as a fragment. List1 follows A in the wrapper to give the reference rows
// a target of the wrong class.
String Wrap(const char* body) {
  String b = body;
  if (b.rfind("object", 0) == 0 || b.rfind("inherited", 0) == 0 || b.rfind("\x01", 0) == 0) return b;
  return "object F: TSampleForm\n  object A: TSampleRec\n" + b + "\n  end\n  object List1: TSampleList\n  end\nend\n";
}

const BadText Cases[] = {
    // Syntax
    {"    Effect = 'abc", Kind::Parser, "Line 3: Unterminated string"},
    {"    Data = { 0A1 }", Kind::Parser, "Line 3: Invalid binary value"},
    {"    Tag = 99999999999999999999", Kind::Parser, "Line 3: Integer out of range"},
    {"    Tag = @", Kind::Parser, "Line 3: Property value expected"},
    {"    Tag 5", Kind::Parser, "Line 3: '=' expected"},
    {"    Anchors = [akLeft akTop]", Kind::Parser, "Line 3: ']' expected"},
    {"    Effect = 'a' +\n 5", Kind::Parser, "Line 4: String expected"},
    {"    Effect = #55555555", Kind::Parser, "Line 3: Invalid character code"},
    {"object F: TSampleForm\n  object A: TSampleRec\n", Kind::Parser, "Line 3: 'end' expected"},
    {"object F: TSampleForm\nend\nextra", Kind::Parser, "Line 3: End of text expected"},
    {"\x01", Kind::Parser, "Line 1: Invalid character #1"},
    // Classes and components
    {"    object B: TNoSuch\n    end", Kind::ClassNotFound, "Line 3: Class TNoSuch not found"},
    {"    object B: TStringList\n    end", Kind::Read, "Line 3: Class TStringList cannot be created as a component"},
    {"object F: TSampleRec\nend", Kind::Read, "Line 1: Class TSampleForm expected, found TSampleRec"},
    {"object F: TSampleForm\n  inherited Gone: TSampleRec\n  end\nend", Kind::Read,
     "Line 2: Inherited component Gone not found"},
    {"  end\n  object A: TSampleRec", Kind::Read, "Line 4: A component named A already exists"},
    {"  end\n  object Keep: TSampleRec", Kind::Read, "Line 4: A component named Keep already exists"},
    // Properties and values
    {"    Bogus = 1", Kind::Read, "Line 3: Property Bogus does not exist in TSampleRec"},
    {"    Font.Size = 3", Kind::Read, "Line 3: Property Font.Size does not exist in TSampleFont"},
    {"    Time = 'x'", Kind::Read, "Line 3: Invalid value for property Time: Integer expected"},
    {"    Time = 3000000000", Kind::Read, "Line 3: Value 3000000000 out of range for property Time"},
    {"    Rotation = krSideways", Kind::Read,
     "Line 3: Invalid value for property Rotation: One of its value names expected"},
    {"    Enabled = 1", Kind::Read, "Line 3: Invalid value for property Enabled: True or False expected"},
    {"    Anchors = [akLeft, akMiddle]", Kind::Read, "Line 3: Invalid value akMiddle in set property Anchors"},
    {"    Color = clPurple", Kind::Read, "Line 3: Invalid value for property Color: Integer or identifier expected"},
    {"    Scale = True", Kind::Read, "Line 3: Invalid value for property Scale: Number expected"},
    {"    Lines.Strings = 'a'", Kind::Read, "Line 3: Invalid value for Strings: list of strings expected"},
    {"    Items = <\n    item\n      Value = 'v'\n    end>", Kind::Read,
     "Line 5: Invalid value for property Value: Integer expected"},
    {"    Extra = (\n      1\n      'a')", Kind::Read, "Line 5: Integer expected"},
    {"    Data = 5", Kind::Read, "Line 3: Binary value expected"},
    // References and events, resolved at the end
    {"    Peer = Nobody", Kind::Read, "Line 3: Unresolved reference to Nobody"},
    {"    Peer = List1", Kind::Read, "Line 3: List1 is a TSampleList, property Peer needs a TSampleRec"},
    {"    OnStart = NoSuchHandler", Kind::Read, "Line 3: Method NoSuchHandler not found in TSampleForm"},
    {"    OnStart = QueryClose", Kind::Read, "Line 3: Method QueryClose does not fit event OnStart"},
};

}  // namespace

TEST(FormErrors, EachFaultNamesItsLineAndLeavesTheRootAsItWas) {
  RegisterSampleClasses();
  // Makes TStringList a known class, so its row fails because it is no component and not because
  // the name is unknown, as with TNoSuch.
  RegisterClass(TStringList::StaticClass());
  for (const BadText& c : Cases) {
    SCOPED_TRACE(c.body);
    TSampleForm form(nullptr);
    form.SetName("Orig");
    // Exists before the read, so the checks below can tell a component that must survive from
    // those the failed read created. Its name also serves the row that tries to add a second Keep.
    auto* keep = new TSampleRec(&form);
    keep->SetName("Keep");
    try {
      ReadComponentFromText(Wrap(c.body), &form);
      // Reports a row that raised nothing and lets the remaining rows run.
      ADD_FAILURE() << "no error";
    } catch (const EParserError& e) {
      EXPECT_EQ(c.kind, Kind::Parser);
      EXPECT_EQ(e.Message(), c.message);
    } catch (const EClassNotFound& e) {
      EXPECT_EQ(c.kind, Kind::ClassNotFound);
      EXPECT_EQ(e.Message(), c.message);
    } catch (const EReadError& e) {
      EXPECT_EQ(c.kind, Kind::Read);
      EXPECT_EQ(e.Message(), c.message);
    }
    // The form rows name their root F, so a root renamed during a failed read must get its old
    // name back.
    EXPECT_EQ(form.Name(), "Orig");
    // An assertion that stops the test, because the next line needs the entry at index 0.
    ASSERT_EQ(form.ComponentCount(), 1);
    EXPECT_EQ(form.Components(0), keep);
    EXPECT_EQ(form.Rec1, nullptr);
    // The loading flag has to be cleared on the failing path as well, or the form would go on
    // behaving as if a read were under way.
    EXPECT_FALSE(form.ComponentState().Contains(csLoading));
  }
  // The class registry is shared by the whole process, so the extra class is taken out again for
  // the tests that follow.
  UnRegisterClass(TStringList::StaticClass());
}

TEST(FormErrors, DeepNestingIsRefusedWithoutRecursingFurther) {
  struct Deep {
    const char* start;
    const char* repeated;
    const char* message;
  };
  const String head = "object F: TSampleForm\n  object A: TSampleRec\n    Extra = ";
  for (const Deep& d : {Deep{"", "object A: TSampleRec\n", "Line 65: Nesting deeper than 64 levels"},
                        Deep{head.c_str(), "(", "Line 3: Nesting deeper than 64 levels"},
                        Deep{head.c_str(), "< item Items = ", "Line 3: Nesting deeper than 64 levels"}}) {
    String text = d.start;
    // Far more levels than the limit: a parser that recursed once for each of them could exhaust
    // the stack.
    for (int i = 0; i < 100000; ++i) text += d.repeated;
    try {
      TSampleForm form(nullptr);
      ReadComponentFromText(text, &form);
      ADD_FAILURE() << d.repeated;
    } catch (const EParserError& e) {
      EXPECT_EQ(e.Message(), d.message);
    }
  }
}

TEST(FormErrors, CreatingARootLeavesNothingBehindOnFailure) {
  RegisterSampleClasses();
  TComponent owner(nullptr);
  EXPECT_THROW(CreateComponentFromText("object X: TSampleForm\n  object A: TSampleRec\n    Bogus = 1\n  end\nend",
                                       &owner),
               EReadError);
  // The root and its component A were under way when Bogus failed; neither may stay with the
  // owner.
  EXPECT_EQ(owner.ComponentCount(), 0);
  try {
    CreateComponentFromText("object X: TUnknownForm\nend", &owner);
    FAIL();
  } catch (const EClassNotFound& e) {
    // The class of the root is looked up by the name in the text, so an unknown one is reported
    // with its line like a nested one.
    EXPECT_EQ(e.Message(), "Line 1: Class TUnknownForm not found");
  }
}

namespace {
// Lists itself as its own child.
class TLoop : public TComponent {
  SK_CLASS(TLoop, TComponent)
 public:
  using TComponent::TComponent;
  // Handing itself to Proc gives the writer endless depth from a single component, so the limit is
  // reached without building 65 real levels.
  void GetChildren(TGetChildProc Proc, TComponent*) override { Proc(this); }
};
SK_CLASS_IMPL(TLoop)
}  // namespace

TEST(FormErrors, WritingStopsAtTheNestingLimit) {
  TLoop loop(nullptr);
  // The error message starts with the name of the component, so it needs one.
  loop.SetName("L");
  try {
    WriteComponentToText(&loop);
    FAIL();
  } catch (const EWriteError& e) {
    EXPECT_EQ(e.Message(), "L nests deeper than 64 levels");
  }
  // The writing flag must be gone although the writer left by an exception from deep inside.
  EXPECT_FALSE(loop.ComponentState().Contains(csWriting));
}
