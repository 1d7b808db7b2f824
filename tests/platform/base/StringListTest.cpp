/*
 * Checks string lists: index errors, objects tied to strings, sorting and duplicates, change
 * events, and the text, delimited, name-value and stream forms. Most tests use TStringList, while
 * TMinimalStrings supplies bare storage to show what the TStrings base builds from it. Fill and
 * Entries turn literals into lists and lists into vectors, so content and order are compared in
 * one step. Updates nest: events wait for the outermost EndUpdate, but the Changed hook runs for
 * every edit.
 */
#include "platform/base/Collection.h"
#include "platform/base/Exceptions.h"
#include "platform/base/StringList.h"
#include "platform/base/Streams.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "TempDir.h"

namespace stringlist_test {

std::vector<String> Entries(const TStrings& list) {
  std::vector<String> out;
  for (int i = 0; i < list.Count(); ++i) out.push_back(list.Strings(i));
  return out;
}

void Fill(TStrings& list, std::initializer_list<const char*> items) {
  for (const char* s : items) list.Add(s);
}

// Counts the virtual hooks (every modification) beside the events (outside updates).
class TCountingList : public TStringList {
 public:
  int Hooks = 0;

 protected:
  // Passes the call on after counting, so that the OnChange events counted by the same test still
  // come through.
  void Changed() override {
    ++Hooks;
    TStringList::Changed();
  }
};

class TTracked : public TObject {
 public:
  // Keeps a pointer to the test's counter, which therefore has to be declared before the list that
  // owns the object.
  explicit TTracked(int* counter) : FCounter(counter) {}
  ~TTracked() override { ++*FCounter; }

 private:
  int* FCounter;
};

// The least a TStrings must supply; everything else comes from the base class, as it does
// for the item lists of list and combo boxes.
class TMinimalStrings : public TStrings {
 public:
  int Count() const override { return static_cast<int>(FItems.size()); }
  // A bad index raises std::out_of_range here, not EListError, so the index error tests use
  // TStringList.
  String Get(int Index) const override { return FItems.at(Index).first; }
  TObject* GetObject(int Index) const override { return FItems.at(Index).second; }
  void PutObject(int Index, TObject* AObject) override { FItems.at(Index).second = AObject; }
  void Insert(int Index, const String& S) override {
    // A new entry starts without an object, so the base has to attach one with PutObject after
    // inserting.
    FItems.insert(FItems.begin() + Index, {S, nullptr});
  }
  // Removes the pair alone; the object it points to belongs to the test and is not freed.
  void Delete(int Index) override { FItems.erase(FItems.begin() + Index); }
  void Clear() override { FItems.clear(); }
  int UpdateStates = 0;

 protected:
  // Counts the opening and the closing call alike, so one complete update adds two.
  void SetUpdateState(bool) override { ++UpdateStates; }

 private:
  std::vector<std::pair<String, TObject*>> FItems;
};

// The caller names the exception class. Any unrelated type passes through this handler and fails
// the test, and the message must match in full.
template <class E>
void ExpectError(const std::function<void()>& op, const String& message) {
  try {
    op();
    ADD_FAILURE() << "no exception, expected: " << message;
  } catch (const E& e) {
    EXPECT_EQ(message, e.Message());
  }
}

}  // namespace stringlist_test
using namespace stringlist_test;

TEST(StringList, OutOfRangeIndexesRaiseWithTheIndex) {
  TStringList list;
  Fill(list, {"a", "b", "c"});
  // With three entries, index 3 is already too far for reading, deleting and moving, while Insert
  // is tried at 4. Exchange names the bad index of its pair, 9 and not 0.
  ExpectError<EListError>([&] { list.Strings(3); }, "List index out of bounds (3)");
  ExpectError<EListError>([&] { list.Put(-1, "x"); }, "List index out of bounds (-1)");
  ExpectError<EListError>([&] { list.Objects(5); }, "List index out of bounds (5)");
  ExpectError<EListError>([&] { list.Delete(3); }, "List index out of bounds (3)");
  ExpectError<EListError>([&] { list.Insert(4, "x"); }, "List index out of bounds (4)");
  ExpectError<EListError>([&] { list.Exchange(0, 9); }, "List index out of bounds (9)");
  ExpectError<EListError>([&] { list.Move(3, 0); }, "List index out of bounds (3)");
  EXPECT_EQ((std::vector<String>{"a", "b", "c"}), Entries(list));
}

TEST(StringList, EditsKeepObjectsWithTheirStrings) {
  TStringList list;
  TObject one, two;
  list.AddObject("one", &one);
  list.AddObject("two", &two);
  list.Insert(0, "zero");
  // The entry without an object goes from the front to the back; one and two each move up a place
  // together with their objects.
  list.Move(0, 2);
  EXPECT_EQ((std::vector<String>{"one", "two", "zero"}), Entries(list));
  list.Exchange(0, 1);
  EXPECT_EQ(&two, list.Objects(0));
  EXPECT_EQ(&one, list.Objects(1));
  EXPECT_EQ(nullptr, list.Objects(2));
  // Put replaces the text and leaves the attached object in place.
  list.Put(0, "TWO");
  EXPECT_EQ(&two, list.Objects(0));
  EXPECT_EQ(1, list.IndexOfObject(&one));
  list.Delete(1);
  EXPECT_EQ((std::vector<String>{"TWO", "zero"}), Entries(list));
}

TEST(Strings, BaseOperationsWorkThroughThePrimitivesAlone) {
  TMinimalStrings list;
  TObject one, two;
  list.AddObject("one", &one);
  list.AddObject("two", &two);
  list.InsertObject(0, "zero", nullptr);
  list.Put(1, "ONE");
  EXPECT_EQ(&one, list.Objects(1)) << "Put keeps the object";
  // From zero, ONE, two the exchange makes two, ONE, zero. The base must carry the objects along,
  // since the primitives handle text and object separately.
  list.Exchange(0, 2);
  EXPECT_EQ((std::vector<String>{"two", "ONE", "zero"}), Entries(list));
  EXPECT_EQ(&two, list.Objects(0));
  EXPECT_EQ(nullptr, list.Objects(2));
  list.Move(0, 2);
  EXPECT_EQ((std::vector<String>{"ONE", "zero", "two"}), Entries(list));
  EXPECT_EQ(&two, list.Objects(2));
  EXPECT_EQ(0, list.IndexOf("one"));
  // No entry has this name yet, so k=v is added; the lookup with K then finds it regardless of
  // case.
  list.SetValues("k", "v");
  EXPECT_EQ("v", list.Values("K"));
  // Each bulk change opens and closes one update.
  list.UpdateStates = 0;
  list.SetText("a\nb");
  EXPECT_EQ(2, list.UpdateStates);
  TStringList copy;
  // Assign and Equals work between different list classes, as both sides are read through the
  // TStrings interface.
  copy.Assign(&list);
  EXPECT_TRUE(copy.Equals(&list));
}

TEST(StringList, IndexOfIgnoresCaseUnlessCaseSensitive) {
  TStringList list;
  Fill(list, {"Alpha", "beta", "BETA"});
  // Two entries match when case is ignored, and the first one wins: 1, not 2.
  EXPECT_EQ(1, list.IndexOf("BeTa"));
  EXPECT_EQ(-1, list.IndexOf("gamma"));
  list.SetCaseSensitive(true);
  EXPECT_EQ(2, list.IndexOf("BETA"));
  EXPECT_EQ(-1, list.IndexOf("alpha"));
}

TEST(StringList, SortedListsKeepOrderAndForbidPlacing) {
  TStringList list;
  Fill(list, {"pear", "Apple", "fig"});
  // Switching sorting on reorders the entries already present, and later additions go to their
  // sorted place.
  list.SetSorted(true);
  EXPECT_EQ((std::vector<String>{"Apple", "fig", "pear"}), Entries(list));
  EXPECT_EQ(1, list.Add("banana"));
  int index = -1;
  EXPECT_TRUE(list.Find("FIG", index));
  EXPECT_EQ(2, index);
  // On a miss, Find still sets the index: grape belongs after fig at 2, so it gives 3, where pear
  // stands now.
  EXPECT_FALSE(list.Find("grape", index));
  EXPECT_EQ(3, index);  // where it would go
  EXPECT_EQ(0, list.IndexOf("apple"));
  // These four calls would let a caller choose a position and so break the order, which is why
  // they raise even with valid indexes.
  for (auto op : std::vector<std::function<void()>>{[&] { list.Insert(0, "x"); },
                                                   [&] { list.Put(0, "x"); },
                                                   [&] { list.Exchange(0, 1); },
                                                   [&] { list.Move(0, 1); }}) {
    ExpectError<EListError>(op, "Operation not allowed on sorted list");
  }
  // Case-sensitive order puts upper-case letters first.
  list.Add("Zebra");
  // The switch sorts the list again at once: Zebra moves from the end to 1, because Z (0x5A) comes
  // before b (0x62).
  list.SetCaseSensitive(true);
  EXPECT_EQ((std::vector<String>{"Apple", "Zebra", "banana", "fig", "pear"}), Entries(list));
  EXPECT_EQ(-1, list.IndexOf("apple"));
}

TEST(StringList, DuplicatesAreIgnoredAcceptedOrRefused) {
  struct Case {
    TDuplicates mode;
    int expectedIndex;
    int expectedCount;
  };
  // Ignoring returns index 0 of the existing entry and keeps the count at 2. Accepting puts the
  // new one behind its equal at 1 and raises the count to 3.
  for (const Case& tc : {Case{dupIgnore, 0, 2}, Case{dupAccept, 1, 3}}) {
    TStringList list;
    list.SetSorted(true);
    list.SetDuplicates(tc.mode);
    TObject first, second;
    list.AddObject("same", &first);
    list.Add("zzz");
    EXPECT_EQ(tc.expectedIndex, list.AddObject("SAME", &second)) << tc.mode;
    EXPECT_EQ(tc.expectedCount, list.Count()) << tc.mode;
    EXPECT_EQ(&first, list.Objects(0)) << "the first entry stays first";
  }
  TStringList strict;
  strict.SetSorted(true);
  strict.SetDuplicates(dupError);
  strict.Add("x");
  // X equals x because the list ignores case, and the refusal comes before anything is inserted.
  ExpectError<EListError>([&] { strict.Add("X"); }, "String list does not allow duplicates");
  EXPECT_EQ(1, strict.Count());
}

TEST(StringList, ChangeEventsFireOncePerUpdateWhileHooksSeeEveryChange) {
  TCountingList list;
  int changes = 0, changings = 0;
  list.SetOnChange([&](TObject* sender) {
    EXPECT_EQ(&list, sender);
    ++changes;
  });
  list.SetOnChanging([&](TObject*) { ++changings; });
  // Outside an update each edit is announced on its own, so two edits give two events of either
  // kind.
  list.Add("a");
  list.Put(0, "b");
  EXPECT_EQ(2, changes);
  EXPECT_EQ(2, changings);

  list.BeginUpdate();
  EXPECT_EQ(3, changings);  // the update announces itself once
  list.BeginUpdate();
  list.Add("c");
  list.Delete(0);
  // SetText opens an update of its own inside the two already open, so it fires no event, but it
  // reaches the hook four times: one clear and three additions.
  list.SetText("x\ny\nz");
  list.EndUpdate();
  EXPECT_EQ(2, changes);
  // The outermost EndUpdate fires the single OnChange and calls the hook once more, which is the
  // last 1 in the sum below.
  list.EndUpdate();
  EXPECT_EQ(3, changes);
  EXPECT_EQ(3, changings);
  // Each edit inside the update reached the hook (Add, Delete, Clear, three Adds).
  EXPECT_EQ(2 + 6 + 1, list.Hooks);
  EXPECT_EQ(0, list.UpdateCount());
}

TEST(StringList, TextSplitsAtEveryKindOfLineBreak) {
  struct Case {
    const char* text;
    std::vector<String> lines;
  };
  // CR LF is one break, but LF CR is two, so the latter leaves an empty line after a. A break at
  // the very end closes the last line and does not start another.
  const Case cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\nb", {"a", "b"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\rb\r", {"a", "b"}},
      {"a\n\nb", {"a", "", "b"}},
      {"\r\n", {""}},
      {"a\n\r", {"a", ""}},
      {"a\r\r\nb", {"a", "", "b"}},
  };
  for (const auto& tc : cases) {
    TStringList list;
    list.SetText(tc.text);
    EXPECT_EQ(tc.lines, Entries(list)) << tc.text;
  }
  TStringList list;
  Fill(list, {"one", "", "three"});
  // Every entry is followed by a break, the last one too. Without it, an empty last entry would be
  // lost when the text is read back.
  EXPECT_EQ("one\n\nthree\n", list.Text());
  TStringList copy;
  copy.SetText(list.Text());
  EXPECT_TRUE(copy.Equals(&list));
}

TEST(StringList, DelimitedTextQuotesWhatWouldNotSurviveASplit) {
  TStringList list;
  Fill(list, {"plain", "two words", "say \"hi\"", "a,b", ""});
  // Blanks, quotes and delimiters make an item need quoting, and inner quotes are doubled. The
  // empty last item shows as nothing after the final comma.
  EXPECT_EQ("plain,\"two words\",\"say \"\"hi\"\"\",\"a,b\",", list.CommaText());
  TStringList back;
  back.SetCommaText(list.CommaText());
  EXPECT_EQ(Entries(list), Entries(back));

  struct Case {
    const char* text;
    std::vector<String> items;
  };
  // Blanks around items are dropped, and in this mode they also separate items, so x y gives two.
  // A comma at the end announces one more, empty item, and an unclosed quote takes the rest.
  const Case cases[] = {
      {"a, b ,\"c d\",,", {"a", "b", "c d", "", ""}},
      {"  x y  ", {"x", "y"}},
      {"\"open", {"open"}},
      {"", {}},
      {"\"\"", {""}},
  };
  for (const auto& tc : cases) {
    back.SetCommaText(tc.text);
    EXPECT_EQ(tc.items, Entries(back)) << tc.text;
  }
  TStringList single;
  single.Add("");
  // A single empty string has to be quoted, since empty text reads back as a list with no items.
  EXPECT_EQ("\"\"", single.CommaText());

  TStringList strict;
  strict.SetDelimiter(';');
  strict.SetQuoteChar('\'');
  // In strict mode the delimiter alone separates items, so blanks stay: a b is one item and the
  // last one keeps its leading blank. On output just c;d needs quotes.
  strict.SetStrictDelimiter(true);
  strict.SetDelimitedText("a b;'c;d'; e");
  EXPECT_EQ((std::vector<String>{"a b", "c;d", " e"}), Entries(strict));
  EXPECT_EQ("a b;'c;d'; e", strict.DelimitedText());
}

TEST(StringList, NamesAndValues) {
  TStringList list;
  Fill(list, {"Width=10", "height=20", "no pair", "empty="});
  EXPECT_EQ("20", list.Values("HEIGHT"));
  EXPECT_EQ("", list.Values("depth"));
  // Values returns an empty string both for a missing name and for an empty value; IndexOfName can
  // tell the two apart.
  EXPECT_EQ("", list.Values("empty"));
  EXPECT_EQ("Width", list.Names(0));
  EXPECT_EQ("", list.Names(2));
  EXPECT_EQ("10", list.ValueFromIndex(0));
  EXPECT_EQ(1, list.IndexOfName("Height"));
  // An entry without a separator has no name, so even its full text does not find it.
  EXPECT_EQ(-1, list.IndexOfName("no pair"));
  // The whole entry is rewritten, including the name as given here, so Width becomes width.
  list.SetValues("width", "11");
  EXPECT_EQ("width=11", list.Strings(0));
  list.SetValues("depth", "5");
  EXPECT_EQ("depth=5", list.Strings(4));
  // Setting an empty value deletes the entry instead of leaving height= behind.
  list.SetValues("height", "");
  EXPECT_EQ(-1, list.IndexOfName("height"));
  list.SetValueFromIndex(0, "12");
  EXPECT_EQ("width=12", list.Strings(0));
  // The separator is applied when entries are read, so from here on names end at a colon.
  list.SetNameValueSeparator(':');
  list.Add("key:value");
  EXPECT_EQ("value", list.Values("KEY"));
}

TEST(StringList, AssignCopiesStringsAndObjectsAndRefusesOtherClasses) {
  TStringList source;
  TObject tag;
  source.AddObject("x", &tag);
  source.Add("y");
  source.SetDelimiter(';');
  TStringList dest;
  dest.Add("old");
  int changes = 0;
  dest.SetOnChange([&](TObject*) { ++changes; });
  // Clearing and copying happen inside one update, hence the single change event. The delimiter is
  // copied along with the entries, and both lists now point to the same object.
  dest.Assign(&source);
  EXPECT_EQ(1, changes);
  EXPECT_EQ((std::vector<String>{"x", "y"}), Entries(dest));
  EXPECT_EQ(&tag, dest.Objects(0));
  EXPECT_EQ(';', dest.Delimiter());
  EXPECT_TRUE(dest.Equals(&source));
  dest.Put(1, "Y");
  EXPECT_FALSE(dest.Equals(&source));  // exact comparison
  dest.AddStrings(&source);
  EXPECT_EQ(4, dest.Count());

  // A collection can be passed to Assign but is no string list, so the call ends in the standard
  // conversion error.
  TCollection other(TCollectionItem::StaticClass());
  ExpectError<EConvertError>([&] { dest.Assign(&other); }, "Cannot assign a TCollection to a TStringList.");
}

TEST(StringList, OwnedObjectsAreFreedWithTheirEntries) {
  int freed = 0;
  {
    // Passing true makes the list own its objects, so each deletion must free exactly one.
    TStringList list(true);
    for (const char* s : {"a", "b", "c", "d"}) list.AddObject(s, new TTracked(&freed));
    list.Delete(1);
    EXPECT_EQ(1, freed);
    list.Move(0, 1);  // moving is not deleting
    EXPECT_EQ(1, freed);
    list.Clear();
    EXPECT_EQ(4, freed);
    // The list stays usable after Clear; its destructor frees this last object and brings the
    // total from 4 to 5.
    list.AddObject("e", new TTracked(&freed));
  }
  EXPECT_EQ(5, freed);
}

TEST(StringList, CustomSortComparesByIndex) {
  TStringList list;
  Fill(list, {"ccc", "a", "bb", "dd"});
  // The callback gets the list and two indexes instead of strings. The lengths 3, 1, 2, 2 sort to
  // a, bb, dd, ccc, with the two equal ones in their former order.
  list.CustomSort([](TStringList* l, int i, int j) {
    return static_cast<int>(l->Strings(i).size()) - static_cast<int>(l->Strings(j).size());
  });
  EXPECT_EQ((std::vector<String>{"a", "bb", "dd", "ccc"}), Entries(list));
}

TEST(StringList, StreamsAsUtf8TextAndSkipsAByteOrderMark) {
  TStringList list;
  Fill(list, {"first", "gr\xC3\xBC\xC3\x9F"});
  TMemoryStream stream;
  list.SaveToStream(&stream);
  // Equal sizes show that saving writes the text bytes alone, with no byte order mark in front.
  EXPECT_EQ(static_cast<std::int64_t>(list.Text().size()), stream.Size());
  // Saving leaves the position at the end, so the stream must be rewound before loading.
  stream.SetPosition(0);
  TStringList back;
  back.LoadFromStream(&stream);
  EXPECT_TRUE(back.Equals(&list));

  // The three bytes before one are the UTF-8 byte order mark. It must be dropped, or it would
  // become part of the first entry.
  TStringStream withMark("\xEF\xBB\xBFone\r\ntwo");
  back.LoadFromStream(&withMark);
  EXPECT_EQ((std::vector<String>{"one", "two"}), Entries(back));
}

class StringListFileTest : public TempDirTest {};

TEST_F(StringListFileTest, FilesRoundTripAndMissingFilesAreNamed) {
  TStringList list;
  // The empty last entry checks that a file keeps it, as a line break of its own.
  Fill(list, {"[section]", "key=value", ""});
  String name = PathOf("list.txt");
  list.SaveToFile(name);
  TStringList back;
  back.LoadFromFile(name);
  EXPECT_TRUE(back.Equals(&list));
  // The file is opened before the list is touched, so a missing file cannot cost the old entries.
  ExpectError<EFOpenError>([&] { back.LoadFromFile(PathOf("none.txt")); },
                           "Cannot open file \"" + PathOf("none.txt") + "\". No such file or directory");
  EXPECT_TRUE(back.Equals(&list)) << "a failed load leaves the list";
}
