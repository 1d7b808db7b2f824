// A small set of component classes with one published property of every kind, used by the
// form streaming tests and the FormReader fuzz target.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/base/Collection.h"
#include "platform/base/Component.h"
#include "platform/base/Events.h"
#include "platform/base/Publisher.h"
#include "platform/base/StringList.h"

namespace form_sample {

// The enumerators count from 0 and pair up with RotationNames by position, so both have to change
// together.
enum TRotation { krNone, krRotate90, krRotate180, krRotate270 };
enum TAnchorKind { akLeft, akTop, akRight, akBottom };
using TAnchors = TSet<TAnchorKind>;
using TQueryEvent = TEvent<void(TObject*, bool&)>;

// The literal is too large for a signed 32-bit integer; the cast turns it into the negative value
// -16777201.
constexpr std::int32_t clBtnFace = static_cast<std::int32_t>(0xFF00000F);
constexpr std::int32_t clRed = 0x0000FF;

// A persistent object that is no component: it has no owner or name in the form and is streamed as
// part of its record, as in Font.Height = -11.
class TSampleFont : public TPersistent {
  SK_CLASS(TSampleFont, TPersistent)
 public:
  String Name() const { return FName; }
  void SetName(const String& v) { FName = v; }
  int Height() const { return FHeight; }
  void SetHeight(int v) { FHeight = v; }

 private:
  // Must equal the default in the published table, or an untouched font would be written out.
  String FName = "Tahoma";
  int FHeight = 0;
};

// An entry of the Items collection. Its Link shows that references to components also work from
// inside a collection.
class TSampleItem : public TCollectionItem {
  SK_CLASS(TSampleItem, TCollectionItem)
 public:
  using TCollectionItem::TCollectionItem;
  String Caption() const { return FCaption; }
  void SetCaption(const String& v) { FCaption = v; }
  int Value() const { return FValue; }
  void SetValue(int v) { FValue = v; }
  TComponent* Link() const { return FLink; }
  // Keeps only the pointer; the item does not own the component. While reading, the target may
  // come later in the text, so this is called once it is known.
  void SetLink(TComponent* v) { FLink = v; }

 private:
  String FCaption;
  int FValue = 0;
  TComponent* FLink = nullptr;
};

// Settings with clamping setters, like an animation's.
class TSampleRec : public TComponent {
  SK_CLASS(TSampleRec, TComponent)
 public:
  explicit TSampleRec(TComponent* AOwner);

  String Effect() const { return FEffect; }
  void SetEffect(const String& v) { FEffect = v; }
  int Time() const { return FTime; }
  void SetTime(int v);
  int Resolution() const { return FResolution; }
  // Limits the value to 1 to 10, so a text with -4 yields 1.
  void SetResolution(int v) { FResolution = std::clamp(v, 1, 10); }
  TRotation Rotation() const { return FRotation; }
  void SetRotation(TRotation v) { FRotation = v; }
  bool Enabled() const { return FEnabled; }
  // The published table goes straight to the field, so streaming does not pass through this
  // setter.
  void SetEnabled(bool v) { FEnabled = v; }
  double Scale() const { return FScale; }
  void SetScale(double v) { FScale = v; }
  std::int32_t Color() const { return FColor; }
  void SetColor(std::int32_t v) { FColor = v; }
  TAnchors Anchors() const { return FAnchors; }
  void SetAnchors(TAnchors v) { FAnchors = v; }
  // Points into this object, so callers must not delete it; the same holds for Lines and Items.
  TSampleFont* Font() { return &FFont; }
  TStringList* Lines() { return &FLines; }
  TOwnedCollection* Items() { return &FItems; }
  TSampleRec* Peer() const { return FPeer; }
  void SetPeer(TSampleRec* v);
  const TNotifyEvent& OnStart() const { return FOnStart; }
  void SetOnStart(const TNotifyEvent& v) { FOnStart = v; }
  const TQueryEvent& OnQuery() const { return FOnQuery; }
  void SetOnQuery(const TQueryEvent& v) { FOnQuery = v; }

  std::vector<std::uint8_t> Data;  // custom binary property "Data"
  std::vector<int> Extra;          // custom list property "Extra"
  // Set anew by each SetTime call, so it tells about the last one: true after a read, false once
  // the property is set by ordinary code.
  bool TimeSetWhileReading = false;
  // Shows how often a load was finished; two separate reads into the same component give 2.
  int LoadedCount = 0;

  // Streams Data and Extra, which have no entry in the published table.
  void DefineProperties(TFiler* Filer) override;
  void Loaded() override;

 protected:
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  String FEffect;
  // This and the initial values below must agree with the defaults in the published table, since a
  // value left out of the text keeps what stands here.
  int FTime = 400;
  int FResolution = 1;
  TRotation FRotation = krNone;
  bool FEnabled = false;
  double FScale = 1.0;
  std::int32_t FColor = clBtnFace;
  TAnchors FAnchors{akLeft, akTop};
  TSampleFont FFont;
  TStringList FLines;
  // Has no initial value here because it needs its owner, which the constructor passes in.
  TOwnedCollection FItems;
  // Not owned, and set back to null when the peer is removed.
  TSampleRec* FPeer = nullptr;
  TNotifyEvent FOnStart;
  TQueryEvent FOnQuery;
};

// Needed because the two classes refer to each other: an animation points to its list, and the
// list holds its animations.
class TSampleList;

// Streamed nested inside its list, owned by the form.
class TSampleAnim : public TSampleRec {
  SK_CLASS(TSampleAnim, TSampleRec)
 public:
  using TSampleRec::TSampleRec;
  // Leaves the list first, so that the list keeps no pointer to a destroyed animation.
  ~TSampleAnim() override;
  TComponent* GetParentComponent() const override;
  void SetParentComponent(TComponent* Value) override;
  // Outside a list it is written at the form's level, so it is not lost.
  bool HasParent() const override { return List != nullptr; }
  // The parent, as distinct from the owner. Change it only through SetParentComponent, which also
  // updates the list's vector.
  TSampleList* List = nullptr;
};

class TSampleList : public TComponent {
  SK_CLASS(TSampleList, TComponent)
 public:
  using TComponent::TComponent;
  // Detaches the animations without deleting them, as they belong to their owner. Detaching from
  // the back lets the loop end when the vector is empty.
  ~TSampleList() override;
  void GetChildren(TGetChildProc Proc, TComponent* Root) override;
  // Pointers only, in the order in which the animations are written.
  std::vector<TSampleAnim*> Items;
};

// A form: lists its owned components that have no parent, and has handlers to bind.
class TSampleForm : public TComponent {
  SK_CLASS(TSampleForm, TComponent)
 public:
  using TComponent::TComponent;
  void GetChildren(TGetChildProc Proc, TComponent* Root) override;
  // Counting the calls lets a test see that a bound event really reached this form.
  void StartClick(TObject*) { ++Clicks; }
  // Takes a second parameter, so it fits OnQuery but not OnStart; one of the error rows depends on
  // that mismatch.
  void QueryClose(TObject*, bool& allow) { allow = false; }
  TSampleRec* Rec1 = nullptr;  // published field
  int Clicks = 0;
};

// Has to run before a text is read, because the reader finds classes by their registered names.
void RegisterSampleClasses();

}  // namespace form_sample
