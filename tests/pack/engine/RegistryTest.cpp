// The registry after start-up: the name list, lookups, duplicate registrations, entries
// registered later and the random choice.
#include "tests/pack/engine/EngineFixture.h"

#include "platform/base/Random.h"

namespace {
// Does nothing, as the tests need only an address that is not among the built-in procedures.
void LateMask(BYTE*, int, int, BYTE) {}
}  // namespace

using Registry = EngineTest;

TEST_F(Registry, NameListHoldsTheSpecialNamesThenEveryEntryInOrder) {
  ASSERT_NE(nullptr, FxEffectNames);
  // Two special names precede the 58 procedures, so procedure i is listed at i + 2: Pixel is item
  // 31 in FxProcList but name 33.
  ASSERT_EQ(60, FxEffectNames->Count());
  EXPECT_EQ("[ RANDOM ] - Random selection", FxEffectNames->Get(0));
  EXPECT_EQ("[ BITMAP ] - Bitmap Animation", FxEffectNames->Get(1));
  EXPECT_EQ("[ FADE ] - SmoothDiagonal", FxEffectNames->Get(2));
  EXPECT_EQ("[ FADE ] - Pixel line", FxEffectNames->Get(35));
  EXPECT_EQ("[ SLIDE ] - Interlace", FxEffectNames->Get(56));
  EXPECT_EQ("[ MANUAL ] - Push", FxEffectNames->Get(59));
  ASSERT_EQ(58, FxProcList->Count());
  for (int i = 0; i < 58; ++i) {
    EXPECT_EQ(FxBuiltinProcs[i].Kind, FxProcList->Items(i)->Kind());
    EXPECT_EQ(FxBuiltinProcs[i].Proc, FxProcList->Items(i)->Proc());
  }
}

TEST_F(Registry, LookupByDisplayOrShortNameIgnoresLetterCase) {
  TQelFxProcItem* pixel = FxProcList->Items(31);
  ASSERT_EQ("[ FADE ] - Pixel", pixel->Name());
  for (const char* name : {"Pixel", "PIXEL", "[ FADE ] - Pixel", "[ fAdE ] - pIXEL"}) {
    EXPECT_EQ(pixel, FxProcList->GetProcs(name)) << name;
  }
  EXPECT_EQ("[ FADE ] - Pixel line", FxProcList->Procs("pixel LINE")->Name());
  EXPECT_EQ("[ MANUAL ] - Push", FindFxProc("push")->Name());
  // The special names exist only in the name list, and a partial or empty name must not match.
  for (const char* name : {"[ BITMAP ] - Bitmap Animation", "[ RANDOM ] - Random selection", "Pixe", ""}) {
    EXPECT_EQ(nullptr, FxProcList->GetProcs(name)) << name;
  }
}

TEST_F(Registry, DuplicatesRaiseWithTheShortNameAndChangeNothing) {
  struct Case {
    const char* name;
    // The first case repeats a built-in address under a new name, the second brings a new address
    // under a name already taken in other letter case. Either clash alone must raise.
    TQelFxProc proc;
  } cases[] = {{"Another", FxBuiltinProcs[0].Proc}, {"pixel FADE", FxProcAddress(&LateMask)}};
  for (const Case& c : cases) {
    try {
      RegisterFxProc(c.name, pkFade, c.proc);
      // Records the failure without leaving the test, so the count below is still checked.
      ADD_FAILURE() << c.name << " was registered";
    } catch (const EQelProcItemError& e) {
      EXPECT_EQ(String("Effect procedure ") + c.name + " was already registered.", e.Message());
    }
    EXPECT_EQ(58, FxProcList->Count());
  }
}

TEST_F(Registry, LaterEntriesAreFoundButNotListed) {
  RegisterFxProc("Late", pkFade, FxProcAddress(&LateMask));
  EXPECT_EQ("[ FADE ] - Late", FindFxProc("late")->Name());
  // The name list does not grow with the registry: it stays at 60 although a 59th procedure now
  // exists.
  EXPECT_EQ(60, FxEffectNames->Count());
  EXPECT_EQ(-1, FxEffectNames->IndexOf("[ FADE ] - Late"));
}

TEST_F(Registry, KindOutsideTheThreeGetsNoName) {
  // LateMask was also registered by the test before, and a repeated address raises, so each test
  // has to start from the built-in entries alone. The new entry then lands at index 58.
  RegisterFxProc("Odd", static_cast<TQelFxProcKind>(3), FxProcAddress(&LateMask));
  EXPECT_EQ("", FxProcList->Items(58)->Name());
  EXPECT_EQ("", FxProcKindPrefix(static_cast<TQelFxProcKind>(7)));
}

TEST_F(Registry, RandomChoiceDrawsFromTheSharedGenerator) {
  SetRandSeed(12345);
  const std::uint32_t expected = Random(58);
  // Seeding again replays the draw above, so RandomFxProc must take its index from a single
  // Random(58) on the shared generator.
  SetRandSeed(12345);
  EXPECT_EQ(FxProcList->Items(static_cast<int>(expected)), RandomFxProc());
  // Over many draws every kind shows up, so manual effects are chosen as often as any other.
  bool kinds[3] = {};
  // The draws continue from the fixed seed, so the outcome is the same on each run. Kind() serves
  // as the index, which holds only for kinds 0 to 2.
  for (int i = 0; i < 500; ++i) kinds[RandomFxProc()->Kind()] = true;
  EXPECT_TRUE(kinds[pkFade] && kinds[pkSlide] && kinds[pkManual]);
}
