// TStrings: the operations every string list shares, built on its abstract primitives.
#include "platform/base/Exceptions.h"
#include "platform/base/StringList.h"
#include "platform/base/Streams.h"
#include "platform/base/StrUtils.h"

// Gives string lists default behaviour written against a few virtual calls: counting, reading,
// inserting, deleting and clearing. A class that implements those gets the rest, and one that
// stores objects also overrides GetObject and PutObject, which here hold nothing. Changes made of
// several steps run inside a TStringsUpdate, whose nesting counter lets SetUpdateState be called
// once at the outer start and once at the outer end.
SK_CLASS_IMPL(TStrings)

void TStrings::Error(const char* Msg, int Data) const { throw EListError(Format(Msg, Data)); }

int TStrings::CompareStrings(const String& S1, const String& S2) const { return CompareText(S1, S2); }

void TStrings::Put(int Index, const String& S) {
  // Read before Delete, which drops the entry together with its object.
  TObject* object = GetObject(Index);
  TStringsUpdate update(this);
  Delete(Index);
  InsertObject(Index, S, object);
}

TObject* TStrings::GetObject(int) const { return nullptr; }
void TStrings::PutObject(int, TObject*) {}

int TStrings::Add(const String& S) {
  int index = Count();
  Insert(index, S);
  return index;
}

int TStrings::AddObject(const String& S, TObject* AObject) {
  int index = Add(S);
  PutObject(index, AObject);
  return index;
}

void TStrings::InsertObject(int Index, const String& S, TObject* AObject) {
  Insert(Index, S);
  PutObject(Index, AObject);
}

void TStrings::AddStrings(TStrings* Strings) {
  TStringsUpdate update(this);
  // AddObject lets a sorted target put each entry in its own place.
  for (int i = 0; i < Strings->Count(); ++i) AddObject(Strings->Get(i), Strings->GetObject(i));
}

void TStrings::Exchange(int Index1, int Index2) {
  TStringsUpdate update(this);
  // Both entries are read before either is overwritten.
  String s1 = Get(Index1), s2 = Get(Index2);
  TObject* o1 = GetObject(Index1);
  TObject* o2 = GetObject(Index2);
  Put(Index1, s2);
  PutObject(Index1, o2);
  Put(Index2, s1);
  PutObject(Index2, o1);
}

void TStrings::Move(int CurIndex, int NewIndex) {
  if (CurIndex == NewIndex) return;
  TStringsUpdate update(this);
  String s = Get(CurIndex);
  TObject* object = GetObject(CurIndex);
  Delete(CurIndex);
  // NewIndex counts in the shortened list: moving 0 to 2 in a, b, c, d gives b, c, a, d.
  InsertObject(NewIndex, s, object);
}

int TStrings::IndexOf(const String& S) const {
  for (int i = 0; i < Count(); ++i) {
    if (CompareStrings(Get(i), S) == 0) return i;
  }
  return -1;
}

int TStrings::IndexOfName(const String& Name) const {
  for (int i = 0; i < Count(); ++i) {
    String s = Get(i);
    size_t sep = s.find(FNameValueSeparator);
    // Only the first separator counts, so a=b=c has the name a and the value b=c; entries without
    // one are passed over.
    if (sep != String::npos && CompareStrings(s.substr(0, sep), Name) == 0) return i;
  }
  return -1;
}

int TStrings::IndexOfObject(TObject* AObject) const {
  for (int i = 0; i < Count(); ++i) {
    if (GetObject(i) == AObject) return i;
  }
  return -1;
}

String TStrings::Names(int Index) const {
  String s = Get(Index);
  size_t sep = s.find(FNameValueSeparator);
  return sep == String::npos ? String() : s.substr(0, sep);
}

String TStrings::ValueFromIndex(int Index) const {
  String s = Get(Index);
  size_t sep = s.find(FNameValueSeparator);
  return sep == String::npos ? String() : s.substr(sep + 1);
}

void TStrings::SetValueFromIndex(int Index, const String& Value) {
  Put(Index, Names(Index) + FNameValueSeparator + Value);
}

String TStrings::Values(const String& Name) const {
  int index = IndexOfName(Name);
  return index < 0 ? String() : ValueFromIndex(index);
}

void TStrings::SetValues(const String& Name, const String& Value) {
  int index = IndexOfName(Name);
  if (Value.empty()) {
    if (index >= 0) Delete(index);
  } else if (index < 0) {
    Add(Name + FNameValueSeparator + Value);
  } else {
    Put(index, Name + FNameValueSeparator + Value);
  }
}

void TStrings::Assign(TPersistent* Source) {
  auto* source = dynamic_cast<TStrings*>(Source);
  if (!source) {
    inherited::Assign(Source);
    return;
  }
  // Without this, Clear would empty the source before it is copied.
  if (source == this) return;
  TStringsUpdate update(this);
  Clear();
  FLineBreak = source->FLineBreak;
  FDelimiter = source->FDelimiter;
  FQuoteChar = source->FQuoteChar;
  FNameValueSeparator = source->FNameValueSeparator;
  FStrictDelimiter = source->FStrictDelimiter;
  AddStrings(source);
}

bool TStrings::Equals(TStrings* Strings) const {
  if (Count() != Strings->Count()) return false;
  for (int i = 0; i < Count(); ++i) {
    // Byte comparison, so case matters even where CompareStrings ignores it; objects are not
    // compared.
    if (Get(i) != Strings->Get(i)) return false;
  }
  return true;
}

void TStrings::BeginUpdate() {
  // Called before the counter rises, because the override may test it: TStringList fires
  // OnChanging only at 0.
  if (FUpdateCount == 0) SetUpdateState(true);
  ++FUpdateCount;
}

void TStrings::EndUpdate() {
  // An unmatched call is ignored, which keeps the counter from going negative.
  if (FUpdateCount == 0) return;
  if (--FUpdateCount == 0) SetUpdateState(false);
}
