// The sample component classes: published tables, custom properties, parent handling.
#include "tests/platform/base/FormSample.h"

#include "platform/base/ClassRegistry.h"
#include "platform/base/Filer.h"
#include "platform/base/Streams.h"

namespace form_sample {

namespace {
// Color values with a name here are written by it; others, such as 123456, are written as numbers.
const TIdentMap ColorIdents = {{clBtnFace, "clBtnFace"}, {clRed, "clRed"}};
// The names carry no values, so they must stay in the order of the TRotation enumerators, which
// count from 0.
const TEnumNames RotationNames = {"krNone", "krRotate90", "krRotate180", "krRotate270"};
// Same rule as above, for TAnchorKind.
const TEnumNames AnchorNames = {"akLeft", "akTop", "akRight", "akBottom"};
}  // namespace

// The last argument is the default, and a value equal to it is not written. It must match the
// initial value of the field: if the two differed, a value left out as default would come back as
// something else.
SK_PUBLISH(TSampleFont) {
  p.String("Name", &T::Name, &T::SetName, "Tahoma");
  p.Int("Height", &T::Height, &T::SetHeight, 0);
}

SK_PUBLISH(TSampleItem) {
  p.String("Caption", &T::Caption, &T::SetCaption);
  p.Int("Value", &T::Value, &T::SetValue, 0);
  p.Component("Link", &T::Link, &T::SetLink);
}

// The writer follows the order of this table, so moving a line changes the text that the
// round-trip test compares.
SK_PUBLISH(TSampleRec) {
  p.String("Effect", &T::Effect, &T::SetEffect);
  p.Int("Time", &T::Time, &T::SetTime, 400);
  p.Int("Resolution", &T::Resolution, &T::SetResolution, 1);
  p.Enum("Rotation", &T::Rotation, &T::SetRotation, RotationNames, krNone);
  p.Bool("Enabled", &T::FEnabled, &T::FEnabled, false);  // read and written as the field
  p.Float("Scale", &T::Scale, &T::SetScale, 1.0);
  p.Int("Color", &T::Color, &T::SetColor, clBtnFace).Idents(ColorIdents);
  p.Set("Anchors", &T::Anchors, &T::SetAnchors, AnchorNames, TAnchors{akLeft, akTop});
  // Sub-objects have no setter: they belong to the component, and the reader fills them in place.
  p.Object("Font", &T::Font);
  p.Object("Lines", &T::Lines);
  p.Object("Items", &T::Items);
  p.Component("Peer", &T::Peer, &T::SetPeer);
  p.Event("OnStart", &T::OnStart, &T::SetOnStart);
  p.Event("OnQuery", &T::OnQuery, &T::SetOnQuery);
}

// The collection is given its item class and its owner, which lets an item name itself as
// Rec1.Items[0].
TSampleRec::TSampleRec(TComponent* AOwner) : TComponent(AOwner), FItems(this, TSampleItem::StaticClass()) {}

void TSampleRec::SetTime(int v) {
  // Values outside the limits are pulled in, not refused: 99999 becomes 9000 and 10 becomes 50.
  FTime = std::clamp(v, 50, 9000);
  TimeSetWhileReading = ComponentState().Contains(csLoading) && ComponentState().Contains(csReading);
}

void TSampleRec::SetPeer(TSampleRec* v) {
  FPeer = v;
  // Asks the peer to announce its removal, which Notification below relies on to clear the
  // pointer.
  if (v) v->FreeNotification(this);
}

void TSampleRec::Notification(TComponent* AComponent, TOperation Operation) {
  inherited::Notification(AComponent, Operation);
  // Without this FPeer would go on pointing at a destroyed component.
  if (Operation == opRemove && AComponent == FPeer) FPeer = nullptr;
}

void TSampleRec::DefineProperties(TFiler* Filer) {
  inherited::DefineProperties(Filer);
  // The last argument tells whether there is something to write, so empty Data leaves no trace in
  // the text.
  Filer->DefineBinaryProperty(
      "Data",
      [this](TStream& s) {
        // The stream holds just this property, so its size is the length, and earlier contents are
        // replaced.
        Data.resize(static_cast<size_t>(s.Size()));
        if (!Data.empty()) s.ReadBuffer(Data.data(), s.Size());
      },
      [this](TStream& s) { s.WriteBuffer(Data.data(), static_cast<std::int64_t>(Data.size())); }, !Data.empty());
  Filer->DefineProperty(
      "Extra",
      [this](TReader& r) {
        // Reading replaces the list; without this a second read would append to it.
        Extra.clear();
        r.ReadListBegin();
        while (!r.EndOfList()) Extra.push_back(static_cast<int>(r.ReadInteger()));
        r.ReadListEnd();
      },
      [this](TWriter& w) {
        // The begin and end calls must mirror those of the reader above, since the reader finds
        // the end of the list by them.
        w.WriteListBegin();
        for (int v : Extra) w.WriteInteger(v);
        w.WriteListEnd();
      },
      !Extra.empty());
}

void TSampleRec::Loaded() {
  inherited::Loaded();
  ++LoadedCount;
}

SK_CLASS_IMPL(TSampleAnim)

TSampleAnim::~TSampleAnim() { SetParentComponent(nullptr); }

TComponent* TSampleAnim::GetParentComponent() const { return List; }

// Moves the animation between lists and keeps both sides in step: List is set exactly while this
// object stands in List->Items. That is why the search below can rely on finding it.
void TSampleAnim::SetParentComponent(TComponent* Value) {
  if (List) List->Items.erase(std::find(List->Items.begin(), List->Items.end(), this));
  // Gives null both for a null Value and for a component that is no TSampleList, which leaves the
  // animation without a parent.
  List = dynamic_cast<TSampleList*>(Value);
  if (List) List->Items.push_back(this);
}

SK_CLASS_IMPL(TSampleList)

TSampleList::~TSampleList() {
  while (!Items.empty()) Items.back()->SetParentComponent(nullptr);
}

// Children are passed on in the order of the vector, which becomes their order in the text.
void TSampleList::GetChildren(TGetChildProc Proc, TComponent*) {
  for (TSampleAnim* a : Items) Proc(a);
}

// Texts bind events to these handlers by the names given here, and a component called Rec1 is
// stored in the field of that name.
SK_PUBLISH(TSampleForm) {
  p.Method("StartClick", &T::StartClick);
  p.Method("QueryClose", &T::QueryClose);
  p.Field("Rec1", &T::Rec1);
}

void TSampleForm::GetChildren(TGetChildProc Proc, TComponent* Root) {
  // The form lists its components only when it is itself the root being written.
  if (Root != this) return;
  for (int i = 0; i < ComponentCount(); ++i) {
    // A component with a parent is listed by that parent; listing it here as well would write
    // Anim1 twice, once inside List1 and once beside it.
    if (!Components(i)->HasParent()) Proc(Components(i));
  }
}

// Many tests call this in the same process, so registering the same classes again must be
// possible.
void RegisterSampleClasses() {
  RegisterClasses({TSampleRec::StaticClass(), TSampleAnim::StaticClass(), TSampleList::StaticClass(),
                   TSampleForm::StaticClass()});
}

}  // namespace form_sample
