// Registration, lookup and random choice of effect procedures, and the effect name list.
#include "pack/engine/QelFxRegistry.h"

#include <algorithm>
#include <memory>

#include "foundation/QelUnicodeCase.h"
#include "platform/base/Random.h"

const char* const SQelProcItemError = "Effect procedure %s was already registered.";

TQelFxProcList* FxProcList = nullptr;
TStringList* FxEffectNames = nullptr;

SK_CLASS_IMPL(TQelFxProcItem)
SK_CLASS_IMPL(TQelFxProcList)

namespace {

// FxProcKindPrefix indexes this array by the kind's value, so the order here must follow the order
// of the enum.
constexpr const char* kPrefixes[] = {"[ FADE ] - ", "[ SLIDE ] - ", "[ MANUAL ] - "};

// The lower-cased display name without its kind prefix: everything through the first '-'
// and the character after it goes when the name holds one of the prefixes.
String LowerShortName(const String& DisplayName) {
  String name = LowerCaseUnicode(DisplayName);
  for (const char* prefix : kPrefixes) {
    if (name.find(LowerCaseUnicode(prefix)) != String::npos) {
      // For "[ fade ] - wipe" the first dash is at index 9, so the name is cut from index 11 and
      // "wipe" remains.
      const auto dash = name.find('-');
      return name.substr(std::min(name.size(), dash + 2));
    }
  }
  return name;
}

}  // namespace

String FxProcKindPrefix(TQelFxProcKind Kind) {
  return Kind <= pkManual ? String(kPrefixes[Kind]) : String();
}

// The entries must go here: once the base destructor runs, a virtual Clear no longer reaches this
// class.
TQelFxProcList::~TQelFxProcList() { Clear(); }

void TQelFxProcList::Clear() {
  for (int i = 0; i < Count(); ++i) delete Items(i);
  TList::Clear();
}

TQelFxProcItem* TQelFxProcList::GetProcs(const String& Index) const {
  const String wanted = LowerCaseUnicode(Index);
  // A full pass over display names comes first, so an exact display name wins over a short name
  // that stands earlier in the list.
  for (int i = 0; i < Count(); ++i) {
    if (LowerCaseUnicode(Items(i)->Name()) == wanted) return Items(i);
  }
  for (int i = 0; i < Count(); ++i) {
    if (LowerShortName(Items(i)->Name()) == wanted) return Items(i);
  }
  return nullptr;
}

void RegisterFxProc(const String& Name, TQelFxProcKind Kind, TQelFxProc Proc) {
  if (!FxProcList) FxProcList = new TQelFxProcList;
  // One short name in the whole registry, so that a short-name lookup is never ambiguous.
  const String wanted = LowerCaseUnicode(Name);
  // The whole check runs before an entry is created, so a throw leaves the existing entries as
  // they were. Name is compared as given and must come without its kind prefix, which is added
  // below.
  for (int i = 0; i < FxProcList->Count(); ++i) {
    TQelFxProcItem* item = FxProcList->Items(i);
    if (LowerShortName(item->Name()) == wanted || item->Proc() == Proc) {
      throw EQelProcItemError(Format(SQelProcItemError, Name));
    }
  }
  auto item = std::make_unique<TQelFxProcItem>();
  if (Kind <= pkManual) item->SetName(FxProcKindPrefix(Kind) + Name);
  item->SetKind(Kind);
  item->SetProc(Proc);
  // The unique_ptr keeps the entry until Add has returned, so a throwing Add does not leak it;
  // after release the list is the owner.
  FxProcList->Add(item.get());
  item.release();
}

TQelFxProcItem* FindFxProc(const String& Name) {
  return FxProcList ? FxProcList->GetProcs(Name) : nullptr;
}

TQelFxProcItem* RandomFxProc() {
  if (!FxProcList || FxProcList->Count() == 0) return nullptr;
  const auto index = static_cast<int>(Random(static_cast<std::uint32_t>(FxProcList->Count())));
  return FindFxProc(FxProcList->Items(index)->Name());
}

void BuildFxEffectNames() {
  // Deleting null does nothing, so a first build and a rebuild take the same path. Entries
  // registered later show up only after another call.
  delete FxEffectNames;
  FxEffectNames = new TStringList;
  FxEffectNames->Add(FxRandomEffectName);
  FxEffectNames->Add(FxBitmapEffectName);
  if (!FxProcList) return;
  for (int i = 0; i < FxProcList->Count(); ++i) FxEffectNames->Add(FxProcList->Items(i)->Name());
}

void FreeFxRegistry() {
  delete FxEffectNames;
  // With both pointers null again, lookups return null and a later registration starts a new list.
  FxEffectNames = nullptr;
  delete FxProcList;
  FxProcList = nullptr;
}
