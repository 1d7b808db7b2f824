// TStrings, the abstract list of strings with an object per entry (name=value pairs, text,
// delimited text, streaming), and TStringList, its sorted-or-not implementation with
// change notification.
#pragma once

#include <vector>

#include "platform/base/Events.h"
#include "platform/base/Persistent.h"

class TStream;

enum TDuplicates { dupIgnore, dupAccept, dupError };

class TStrings : public TPersistent {
  SK_CLASS(TStrings, TPersistent)
 public:
  virtual int Count() const = 0;
  // Strings(i) reads an entry, Put(i, s) replaces it; out of range: EListError
  // "List index out of bounds (%d)".
  virtual String Get(int Index) const = 0;
  String Strings(int Index) const { return Get(Index); }
  virtual void Put(int Index, const String& S);
  void SetStrings(int Index, const String& S) { Put(Index, S); }
  virtual TObject* GetObject(int Index) const;
  TObject* Objects(int Index) const { return GetObject(Index); }
  virtual void PutObject(int Index, TObject* AObject);
  void SetObjects(int Index, TObject* AObject) { PutObject(Index, AObject); }

  // Returns the index of the new entry.
  virtual int Add(const String& S);
  virtual int AddObject(const String& S, TObject* AObject);
  void Append(const String& S) { Add(S); }
  void AddStrings(TStrings* Strings);
  virtual void Insert(int Index, const String& S) = 0;
  virtual void InsertObject(int Index, const String& S, TObject* AObject);
  virtual void Delete(int Index) = 0;
  virtual void Clear() = 0;
  virtual void Exchange(int Index1, int Index2);
  virtual void Move(int CurIndex, int NewIndex);

  // First entry equal to S under CompareStrings (ignoring ASCII case unless the list is
  // case-sensitive), or -1.
  virtual int IndexOf(const String& S) const;
  int IndexOfName(const String& Name) const;
  int IndexOfObject(TObject* AObject) const;

  // Entries of the form name=value (the separator is NameValueSeparator).
  String Names(int Index) const;
  String Values(const String& Name) const;
  // An empty value deletes the entry; a new name is added at the end.
  void SetValues(const String& Name, const String& Value);
  String ValueFromIndex(int Index) const;
  void SetValueFromIndex(int Index, const String& Value);
  char NameValueSeparator() const { return FNameValueSeparator; }
  void SetNameValueSeparator(char Value) { FNameValueSeparator = Value; }

  // Every entry followed by LineBreak ("\n" by default). Reading splits at CR, LF and CRLF;
  // a last line without a break still counts.
  String Text() const;
  virtual void SetText(const String& Value);
  const String& LineBreak() const { return FLineBreak; }
  void SetLineBreak(const String& Value) { FLineBreak = Value; }

  // Entries separated by Delimiter; an entry holding a blank, the delimiter or the quote
  // character is quoted (quotes doubled inside). Reading also splits at blanks unless
  // StrictDelimiter. CommaText is the same with ',' and '"' whatever the settings.
  String DelimitedText() const;
  void SetDelimitedText(const String& Value);
  String CommaText() const;
  void SetCommaText(const String& Value);
  char Delimiter() const { return FDelimiter; }
  void SetDelimiter(char Value) { FDelimiter = Value; }
  char QuoteChar() const { return FQuoteChar; }
  void SetQuoteChar(char Value) { FQuoteChar = Value; }
  bool StrictDelimiter() const { return FStrictDelimiter; }
  void SetStrictDelimiter(bool Value) { FStrictDelimiter = Value; }

  // Copies the entries, their objects and the text settings of another TStrings.
  void Assign(TPersistent* Source) override;
  // Same count and the same strings, compared exactly.
  bool Equals(TStrings* Strings) const;

  // Nesting counter; the list reports one change for a whole update.
  void BeginUpdate();
  void EndUpdate();
  int UpdateCount() const { return FUpdateCount; }

  // The text, UTF-8, at the stream's position; loading reads from the position to the end
  // and skips a UTF-8 byte-order mark.
  void SaveToStream(TStream* Stream) const;
  virtual void LoadFromStream(TStream* Stream);
  void SaveToFile(const String& FileName) const;
  void LoadFromFile(const String& FileName);

 protected:
  // Called with true when the outermost BeginUpdate starts and false when it ends.
  virtual void SetUpdateState(bool) {}
  virtual int CompareStrings(const String& S1, const String& S2) const;
  [[noreturn]] void Error(const char* Msg, int Data) const;

 private:
  String DelimitedWith(char delimiter, char quote, bool strict) const;
  void SetDelimitedWith(const String& value, char delimiter, char quote, bool strict);

  int FUpdateCount = 0;
  String FLineBreak = "\n";
  char FDelimiter = ',';
  char FQuoteChar = '"';
  char FNameValueSeparator = '=';
  bool FStrictDelimiter = false;
};

// Holds an update of a list open for its lifetime (BeginUpdate now, EndUpdate at the end
// of the scope, also when an exception passes).
class TStringsUpdate {
 public:
  explicit TStringsUpdate(TStrings* List) : FList(List) { FList->BeginUpdate(); }
  ~TStringsUpdate() { FList->EndUpdate(); }
  TStringsUpdate(const TStringsUpdate&) = delete;
  TStringsUpdate& operator=(const TStringsUpdate&) = delete;

 private:
  TStrings* FList;
};

using TStringListSortCompare = std::function<int(class TStringList* List, int Index1, int Index2)>;

class TStringList : public TStrings {
  SK_CLASS(TStringList, TStrings)
 public:
  explicit TStringList(bool OwnsObjects = false) : FOwnsObjects(OwnsObjects) {}
  // Keeps a pointer from turning into the bool above (class references create by pointer).
  template <class T>
  TStringList(T*) = delete;
  ~TStringList() override;

  int Count() const override { return static_cast<int>(FList.size()); }
  String Get(int Index) const override;
  void Put(int Index, const String& S) override;
  TObject* GetObject(int Index) const override;
  void PutObject(int Index, TObject* AObject) override;

  // On a sorted list the entry goes to its sorted place; with dupIgnore an existing equal
  // entry's index is returned, with dupError EListError "String list does not allow
  // duplicates" is raised.
  int Add(const String& S) override;
  int AddObject(const String& S, TObject* AObject) override;
  // Insert, Put, Exchange and Move on a sorted list raise EListError
  // "Operation not allowed on sorted list".
  void Insert(int Index, const String& S) override;
  void InsertObject(int Index, const String& S, TObject* AObject) override;
  void Delete(int Index) override;
  void Clear() override;
  void Exchange(int Index1, int Index2) override;
  void Move(int CurIndex, int NewIndex) override;

  int IndexOf(const String& S) const override;
  // On a sorted list: binary search; Index receives the first equal entry or the place
  // where S would go. Meant for sorted lists: an unsorted one gives no useful answer.
  virtual bool Find(const String& S, int& Index) const;
  // Stable sorts of an unsorted list (a sorted list is in order already and is left
  // alone). Compare sees the list as it was before the sort.
  virtual void Sort();
  virtual void CustomSort(const TStringListSortCompare& Compare);

  bool Sorted() const { return FSorted; }
  void SetSorted(bool Value);
  TDuplicates Duplicates() const { return FDuplicates; }
  void SetDuplicates(TDuplicates Value) { FDuplicates = Value; }
  bool CaseSensitive() const { return FCaseSensitive; }
  void SetCaseSensitive(bool Value);
  // Owned objects are freed when their entry is deleted or the list cleared or freed.
  bool OwnsObjects() const { return FOwnsObjects; }
  void SetOwnsObjects(bool Value) { FOwnsObjects = Value; }

  const TNotifyEvent& OnChange() const { return FOnChange; }
  void SetOnChange(TNotifyEvent Value) { FOnChange = std::move(Value); }
  const TNotifyEvent& OnChanging() const { return FOnChanging; }
  void SetOnChanging(TNotifyEvent Value) { FOnChanging = std::move(Value); }

 protected:
  // Called before and after every modification, also during an update; they fire
  // OnChanging/OnChange only while no update is open, and once more when it closes.
  virtual void Changing();
  virtual void Changed();
  void SetUpdateState(bool Updating) override;
  int CompareStrings(const String& S1, const String& S2) const override;
  // Places an entry without the sorted-list checks.
  virtual void InsertItem(int Index, const String& S, TObject* AObject);

 private:
  struct TStringItem {
    String FString;
    TObject* FObject = nullptr;
  };
  void CheckIndex(int Index) const;
  void CheckUnsorted() const;
  void SortItems(const TStringListSortCompare& Compare);
  static int CompareEntries(TStringList* List, int Index1, int Index2);

  std::vector<TStringItem> FList;
  TDuplicates FDuplicates = dupIgnore;
  bool FSorted = false;
  bool FCaseSensitive = false;
  bool FOwnsObjects;
  TNotifyEvent FOnChange;
  TNotifyEvent FOnChanging;
};
