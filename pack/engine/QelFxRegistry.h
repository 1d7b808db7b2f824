// The registry of effect procedures: entries of a kind and display name, the list that owns
// them, registration, lookup by display or short name, the accepted effect names and the
// random choice of an entry.
#pragma once

#include "pack/engine/QelFxEffectProcs.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Lists.h"
#include "platform/base/StringList.h"

SK_DECLARE_EXCEPTION(EQelProcItemError, Exception);

// Resource string of EQelProcItemError; %s is the short name being registered.
extern const char* const SQelProcItemError;

// The two names of the Effect property that are not registry entries; compared exactly.
inline constexpr const char* FxRandomEffectName = "[ RANDOM ] - Random selection";
inline constexpr const char* FxBitmapEffectName = "[ BITMAP ] - Bitmap Animation";

// "[ FADE ] - ", "[ SLIDE ] - ", "[ MANUAL ] - "; empty for a kind outside the three.
String FxProcKindPrefix(TQelFxProcKind Kind);

class TQelFxProcItem : public TObject {
  SK_CLASS(TQelFxProcItem, TObject)
 public:
  TQelFxProcItem() = default;
  TQelFxProcKind Kind() const { return FKind; }
  void SetKind(TQelFxProcKind Value) { FKind = Value; }
  TQelFxProc Proc() const { return FProc; }
  void SetProc(TQelFxProc Value) { FProc = Value; }
  const String& Name() const { return FName; }
  void SetName(const String& Value) { FName = Value; }

 private:
  TQelFxProcKind FKind = pkFade;
  TQelFxProc FProc = nullptr;
  String FName;
};

// Owns its entries, kept in registration order.
class TQelFxProcList : public TList {
  SK_CLASS(TQelFxProcList, TList)
 public:
  TQelFxProcList() = default;
  ~TQelFxProcList() override;
  void Clear() override;
  TQelFxProcItem* Items(int Index) const { return static_cast<TQelFxProcItem*>(TList::Items(Index)); }
  // By display name, then by short name, both ignoring letter case; null when none matches.
  TQelFxProcItem* GetProcs(const String& Index) const;
  TQelFxProcItem* Procs(const String& Index) const { return GetProcs(Index); }
};

// Created by the first registration; freed at unit shutdown.
extern TQelFxProcList* FxProcList;
// The names the Effect property accepts: the two special names, then the display names of
// the entries registered at start-up. Case-insensitive, unsorted; built once.
extern TStringList* FxEffectNames;

// Raises EQelProcItemError when the short name (any letter case) or the procedure address
// is registered already; the registry is then unchanged.
void RegisterFxProc(const String& Name, TQelFxProcKind Kind, TQelFxProc Proc);
// FxProcList->GetProcs, or null while there is no registry.
TQelFxProcItem* FindFxProc(const String& Name);
// An entry drawn uniformly through the shared generator, looked up again by its name; null
// while the registry is empty.
TQelFxProcItem* RandomFxProc();

// Start-up and shutdown pieces of the engine unit.
void BuildFxEffectNames();
void FreeFxRegistry();
