// TQelIniCtrl: the choice of store, loading and saving with the optional encoding, and the
// checked updates of the values in memory.
#include "foundation/QelIniCtrl.h"

#include "foundation/QelClass.h"
#include "foundation/QelIniStore.h"
#include "foundation/QelRegistryStore.h"
#include "foundation/QelSettingsEncoding.h"
#include "foundation/QelXmlStore.h"
#include "platform/base/Exceptions.h"

// Keeps the settings in a tree in memory and touches the store only in Load and Save. The storage
// kind decides which store object exists, and Location supplies the file name or registry path it
// is given. Writers pass through Apply, which asks the current store whether it can hold the
// names. Encoding takes place only between tree and store.
SK_CLASS_IMPL(TQelIniCtrl)

TQelIniCtrl::TQelIniCtrl(TComponent* AOwner) : TQelCustomComponent(AOwner), FStore(new TQelIniStore) {}

// Defined here because the unique_ptr needs the complete store class to delete it, and the header
// only declares that class.
TQelIniCtrl::~TQelIniCtrl() = default;

void TQelIniCtrl::SetStorageKind(TQelStorageKind Value) {
  switch (Value) {
    case skIniFile: FStore = std::make_unique<TQelIniStore>(); break;
    case skRegistry: FStore = std::make_unique<TQelRegistryStore>(FRegistryRoot); break;
    case skXmlFile: FStore = std::make_unique<TQelXmlStore>(); break;
  }
  FStorageKind = Value;
}

void TQelIniCtrl::SetRegistryRoot(const String& Value) {
  FRegistryRoot = Value;
  // The registry store takes its root at construction, so the store has to be built again to see
  // the new one.
  SetStorageKind(FStorageKind);
}

const TQelSettingsStore& TQelIniCtrl::Store() const { return *FStore; }

String TQelIniCtrl::Location() const {
  if (FStorageKind != skRegistry) return FFileName;
  if (!FRegistryPath.empty()) return FRegistryPath;
  if (!QelApplication) throw EInvalidOperation("The settings have no registry path and there is no application object");
  return QelApplication->GetDefaultRegPath();
}

void TQelIniCtrl::Load() {
  TQelSettingsTree tree = Store().Load(Location());
  if (!FEncodingKey.empty()) {
    for (TQelSettingSection& s : tree.Sections()) {
      for (TQelSettingEntry& e : s.Entries) TryDecodeSettingText(e.Value.Text, FEncodingKey, e.Value.Text);
    }
  }
  // Reading and decoding worked on a local tree, so an exception above leaves FTree untouched and
  // sends no notification.
  FTree = std::move(tree);
  DoChange();
}

void TQelIniCtrl::Save() const {
  if (FEncodingKey.empty()) {
    Store().Save(FTree, Location());
    return;
  }
  // The encoding goes into a copy, so the values in memory stay readable after saving. Only value
  // texts are encoded; section and key names are not.
  TQelSettingsTree encoded = FTree;
  for (TQelSettingSection& s : encoded.Sections()) {
    for (TQelSettingEntry& e : s.Entries) e.Value.Text = EncodeSettingText(e.Value.Text, FEncodingKey);
  }
  Store().Save(encoded, Location());
}

void TQelIniCtrl::Clear() { FTree.Clear(); }

bool TQelIniCtrl::SectionExists(const String& Section) const { return FTree.FindSection(Section); }

bool TQelIniCtrl::ValueExists(const String& Section, const String& Ident) const { return Find(Section, Ident); }

const TQelSettingValue* TQelIniCtrl::Find(const String& Section, const String& Ident) const {
  return FTree.Find(Section, Ident);
}

void TQelIniCtrl::EraseSection(const String& Section) {
  if (FTree.EraseSection(Section)) DoChange();
}

void TQelIniCtrl::DeleteKey(const String& Section, const String& Ident) {
  if (FTree.Delete(Section, Ident)) DoChange();
}

void TQelIniCtrl::Apply(const String& Section, const std::vector<TQelSettingEntry>& Values,
                        const std::vector<String>& Remove) {
  // A pass of its own: if the third name is refused, the first two must not have been set already.
  for (const TQelSettingEntry& e : Values) Store().CheckName(Section, e.Name);
  for (const TQelSettingEntry& e : Values) FTree.Set(Section, e.Name, e.Value);
  for (const String& name : Remove) FTree.Delete(Section, name);
  DoChange();
}

void TQelIniCtrl::Write(const String& Section, const String& Ident, TQelValueKind Kind, const String& Text) {
  Apply(Section, {TQelSettingEntry{Ident, {Kind, Text}}});
}
