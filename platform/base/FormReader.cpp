// The object side of form reading: components, property paths, values, collections, string
// lists, references resolved after the whole text, and the roll-back on failure.
#include "platform/base/FormReader.h"

#include <algorithm>
#include <set>
#include <unordered_set>

#include "platform/base/ClassRegistry.h"
#include "platform/base/Collection.h"
#include "platform/base/Component.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Filer.h"
#include "platform/base/FormParser.h"
#include "platform/base/PropertyInfo.h"
#include "platform/base/StrUtils.h"
#include "platform/base/Streams.h"
#include "platform/base/StringList.h"

namespace {

using Streaming = sk_detail::ComponentStreaming;

// Applies parsed form trees to a live component and the components it owns. Load walks each tree
// through ReadBody: properties are set as they come, children are found or created and then read
// the same way. References to other components are queued in FFixups, since their targets may come
// later, and ResolveFixups sets them after the last tree; then Loaded runs for the components met.
// FCreated and FLoaded record what was touched, so that RollBack can undo creation and loading
// states after an error. One loader serves one call of Load, because these lists are not reset.
class TFormLoader {
 public:
  explicit TFormLoader(TComponent* root) : FReader(root), FRoot(root) {}

  // Reads the trees in order as one load: references resolve and Loaded runs after the last.
  void Load(const std::vector<TFormObject>& trees) {
    String oldName = FRoot->Name();
    try {
      BeginLoading(FRoot);
      for (const TFormObject& node : trees) {
        // The text may name an ancestor of the root's class, so the texts of a base class and of
        // its descendant can both be read into one object.
        if (!ClassMatches(FRoot->ClassType(), node.ClassName)) {
          FReader.ErrorAt(node.Line, Format("Class %s expected, found %s", FRoot->ClassName(), node.ClassName));
        }
        Guarded(node.Line, [&] {
          if (!node.Name.empty()) FRoot->SetName(node.Name);
        });
        ReadBody(FRoot, node);
      }
      // The order matters: targets are looked up once all trees are read, and Loaded then finds
      // the references set and csReading gone.
      ResolveFixups();
      for (TComponent* c : FLoaded) Streaming::Exclude(c, csReading);
      RunLoaded();
    } catch (...) {
      RollBack(oldName);
      throw;
    }
  }

 private:
  // A component reference waiting for its target. Instance and Prop are plain pointers and must
  // stay valid until ResolveFixups; Within lets ReadCollection drop the fixups whose instance is
  // about to be freed.
  struct Fixup {
    TPersistent* Instance;
    const TPropInfo* Prop;
    String Target;
    int Line;
    std::vector<TCollectionItem*> Within;  // the collection items the instance sits in
  };

  static bool ClassMatches(TClass c, const String& name) {
    for (; c; c = c->Parent) {
      if (SameText(c->Name, name)) return true;
    }
    return false;
  }

  // Runs fn and gives an error of a setter or a name check the line it came from.
  template <class F>
  void Guarded(int line, F fn) {
    try {
      fn();
    } catch (const EStreamError&) {
      // Passed on unchanged. Guarded calls nest, as when a collection property reads its items,
      // and wrapping again would add the outer line to an error that already names the inner one.
      throw;
    } catch (const EParserError&) {
      throw;
    } catch (const Exception& e) {
      FReader.ErrorAt(line, e.Message());
    }
  }

  // An inherited child can be met in several trees. The set keeps it from entering FLoaded twice,
  // so its Loaded runs once, while the vector keeps the order of first meeting.
  void BeginLoading(TComponent* c) {
    Streaming::Include(c, csLoading);
    Streaming::Include(c, csReading);
    if (FLoadedSet.insert(c).second) FLoaded.push_back(c);
  }

  // Loaded for every component read, inside an update bracket: work that each Loaded asks of
  // its neighbours (a parent aligning all its children) then runs once, at Updated.
  void RunLoaded() {
    for (TComponent* c : FLoaded) c->Updating();
    try {
      for (TComponent* c : FLoaded) c->Loaded();
    } catch (...) {
      for (TComponent* c : FLoaded) {
        try {
          c->Updated();
        } catch (...) {
          // The first error is the one reported; the rest only end the bracket.
        }
      }
      throw;
    }
    for (TComponent* c : FLoaded) c->Updated();
  }

  void ReadBody(TComponent* comp, const TFormObject& node) {
    for (const TFormProperty& prop : node.Properties) ReadProperty(comp, prop);
    for (const TFormObject& child : node.Children) ReadChild(comp, child);
  }

  void ReadChild(TComponent* parent, const TFormObject& node) {
    TComponent* c = nullptr;
    // Names are looked up in the root however deep the node is nested, because Create makes the
    // root the owner. An 'inherited' child must exist, an 'inline' one is created when absent, and
    // an 'object' is created without a lookup.
    if (node.Kind != TFormObject::okObject) {
      c = FRoot->FindComponent(node.Name);
      if (!c && node.Kind == TFormObject::okInherited) {
        FReader.ErrorAt(node.Line, Format("Inherited component %s not found", node.Name));
      }
      if (c && !ClassMatches(c->ClassType(), node.ClassName)) {
        FReader.ErrorAt(node.Line, Format("Class %s expected, found %s", c->ClassName(), node.ClassName));
      }
    }
    if (!c) c = Create(node);
    // The states are on before name, parent and properties are set, so setters can tell that they
    // run during a load.
    BeginLoading(c);
    Guarded(node.Line, [&] {
      if (c->Name() != node.Name) c->SetName(node.Name);
      c->SetParentComponent(parent);
    });
    ReadBody(c, node);
  }

  TComponent* Create(const TFormObject& node) {
    TClass cls = GetClass(node.ClassName);
    if (!cls) throw EClassNotFound(Format("Line %d: Class %s not found", node.Line, node.ClassName));
    // This test is what makes the static_cast below valid.
    if (!cls->InheritsFrom(TComponent::StaticClass()) || !cls->CanCreate()) {
      FReader.ErrorAt(node.Line, Format("Class %s cannot be created as a component", node.ClassName));
    }
    TComponent* c = nullptr;
    Guarded(node.Line, [&] { c = static_cast<TComponent*>(cls->Create(FRoot)); });
    FCreated.push_back(c);
    // The root must own the component: lookups by name go through the root, and RollBack deletes
    // only components found in the root's list.
    if (c->Owner() != FRoot) FRoot->InsertComponent(c);
    return c;
  }

  // Follows the dotted path, then sets its last part. For Font.Name the loop finds the dot at 4,
  // makes the Font object the target and moves start to 5, which leaves Name as the last part.
  void ReadProperty(TPersistent* instance, const TFormProperty& prop) {
    Guarded(prop.Line, [&] {
      TPersistent* target = instance;
      size_t start = 0;
      for (size_t dot; (dot = prop.Name.find('.', start)) != String::npos; start = dot + 1) {
        String part = prop.Name.substr(start, dot - start);
        const TPropInfo* info = FindPropInfo(target->ClassType(), part);
        if (!info || info->Kind != TPropKind::Object) NoProperty(prop, target);
        target = info->GetObject(target);
        if (!target) FReader.ErrorAt(prop.Line, Format("Property %s has no object", prop.Name));
      }
      String last = prop.Name.substr(start);
      // A published property wins over the built-in Strings of a TStrings, and DefineProperties is
      // asked last.
      if (const TPropInfo* info = FindPropInfo(target->ClassType(), last)) {
        ReadValue(target, *info, prop.Value);
      } else if (auto* strings = dynamic_cast<TStrings*>(target); strings && SameText(last, "Strings")) {
        ReadStrings(strings, prop.Value);
      } else if (!FReader.ReadDefinedProperty(target, last, prop.Value)) {
        NoProperty(prop, target);
      }
    });
  }

  [[noreturn]] void NoProperty(const TFormProperty& prop, TPersistent* target) {
    FReader.ErrorAt(prop.Line, Format("Property %s does not exist in %s", prop.Name, target->ClassName()));
  }

  [[noreturn]] void BadValue(const TPropInfo& info, const TFormValue& v, const char* expected) {
    FReader.ErrorAt(v.Line, Format("Invalid value for property %s: %s expected", info.Name, expected));
  }

  // The position found serves as the ordinal of an enumeration value and as the bit number of a
  // set element.
  static int IndexOfName(const TEnumNames& names, const String& name) {
    for (size_t i = 0; i < names.size(); ++i) {
      if (SameText(names[i], name)) return static_cast<int>(i);
    }
    return -1;
  }

  // Checks the kind of value before calling a setter, so a mismatch raises with the property
  // unchanged. Integers, booleans, enumerations and sets all pass through SetOrd as a 64-bit
  // number.
  void ReadValue(TPersistent* instance, const TPropInfo& info, const TFormValue& v) {
    switch (info.Kind) {
      case TPropKind::Integer: {
        std::int64_t value = 0;
        if (v.Kind == TFormValue::vkInteger) {
          value = v.Integer;
        } else if (v.Kind == TFormValue::vkIdent && info.Idents && FindIdent(*info.Idents, v.Text, value)) {
        } else {
          BadValue(info, v, info.Idents ? "Integer or identifier" : "Integer");
        }
        if (value < info.MinValue || value > info.MaxValue) {
          FReader.ErrorAt(v.Line, Format("Value %d out of range for property %s", value, info.Name));
        }
        info.SetOrd(instance, value);
        break;
      }
      case TPropKind::Boolean:
        if (v.Kind != TFormValue::vkIdent || (!SameText(v.Text, "True") && !SameText(v.Text, "False"))) {
          BadValue(info, v, "True or False");
        }
        info.SetOrd(instance, SameText(v.Text, "True") ? 1 : 0);
        break;
      case TPropKind::Enumeration: {
        int index = v.Kind == TFormValue::vkIdent ? IndexOfName(info.ValueNames, v.Text) : -1;
        if (index < 0) BadValue(info, v, "One of its value names");
        info.SetOrd(instance, index);
        break;
      }
      case TPropKind::Set: {
        if (v.Kind != TFormValue::vkSet) BadValue(info, v, "Set");
        std::uint64_t mask = 0;
        for (const String& name : v.Names) {
          int index = IndexOfName(info.ValueNames, name);
          if (index < 0 || index >= 64) {
            FReader.ErrorAt(v.Line, Format("Invalid value %s in set property %s", name, info.Name));
          }
          // Elements at positions 0 and 2 give 1 | 4 = 5, and a name listed twice changes nothing.
          // Positions from 64 up were refused above, because shifting a 64-bit value that far is
          // undefined.
          mask |= std::uint64_t{1} << index;
        }
        info.SetOrd(instance, static_cast<std::int64_t>(mask));
        break;
      }
      case TPropKind::String:
        if (v.Kind != TFormValue::vkString) BadValue(info, v, "String");
        info.SetString(instance, v.Text);
        break;
      case TPropKind::Float:
        if (v.Kind == TFormValue::vkFloat) {
          info.SetFloat(instance, v.Float);
        } else if (v.Kind == TFormValue::vkInteger) {
          info.SetFloat(instance, static_cast<double>(v.Integer));
        } else {
          BadValue(info, v, "Number");
        }
        break;
      case TPropKind::Object: {
        // Only a collection can be given as a whole; other sub-objects are set through dotted
        // names. The cast also gives null when the property holds no object.
        auto* collection = dynamic_cast<TCollection*>(info.GetObject(instance));
        if (!collection || v.Kind != TFormValue::vkCollection) BadValue(info, v, "Sub-property");
        ReadCollection(collection, info, v.Collection);
        break;
      }
      case TPropKind::Component:
        if (v.Kind != TFormValue::vkIdent) BadValue(info, v, "Component name");
        if (SameText(v.Text, "nil")) {
          info.SetComponent(instance, nullptr);
        } else {
          // The item stack is copied, so the fixup still knows the items around its instance after
          // the stack has moved on.
          FFixups.push_back({instance, &info, v.Text, v.Line, FItemStack});
        }
        break;
      case TPropKind::Event: {
        if (v.Kind != TFormValue::vkIdent) BadValue(info, v, "Method name");
        // Handlers are methods of the root, whichever component has the event, so the lookup uses
        // the root's class and the event is bound to FRoot.
        const TMethodInfo* m = FindPublishedMethod(FRoot->ClassType(), v.Text);
        if (!m) FReader.ErrorAt(v.Line, Format("Method %s not found in %s", v.Text, FRoot->ClassName()));
        if (m->Signature != info.EventSignature) {
          FReader.ErrorAt(v.Line, Format("Method %s does not fit event %s", v.Text, info.Name));
        }
        info.SetEvent(instance, FRoot, *m);
        break;
      }
    }
  }

  static bool FindIdent(const TIdentMap& map, const String& name, std::int64_t& value) {
    for (const TIdentMapEntry& e : map) {
      if (SameText(e.Name, name)) {
        value = e.Value;
        return true;
      }
    }
    return false;
  }

  void ReadCollection(TCollection* collection, const TPropInfo& info, const std::vector<TFormItem>& items) {
    // The items about to be freed (read by an earlier text, or earlier in this one) may
    // still wait for a reference: those fixups go with them.
    std::set<TCollectionItem*> doomed;
    for (int i = 0; i < collection->Count(); ++i) doomed.insert(collection->Items(i));
    // Within lists every enclosing item, so a fixup in a nested collection is dropped too when the
    // outer item goes. Left in, it would make ResolveFixups write to a freed instance.
    std::erase_if(FFixups, [&](const Fixup& f) {
      return std::any_of(f.Within.begin(), f.Within.end(), [&](TCollectionItem* item) { return doomed.count(item); });
    });
    collection->SetPropName(info.Name);
    collection->BeginUpdate();
    struct EndUpdate {
      TCollection* c;
      ~EndUpdate() { c->EndUpdate(); }
    } end{collection};
    collection->Clear();
    for (const TFormItem& item : items) {
      TCollectionItem* added = nullptr;
      Guarded(item.Line, [&] { added = collection->Add(); });
      // Lists the items being filled, outermost first. An exception skips the pop, but it also
      // ends the load, and RollBack does not use the stack.
      FItemStack.push_back(added);
      for (const TFormProperty& prop : item.Properties) ReadProperty(added, prop);
      FItemStack.pop_back();
    }
  }

  void ReadStrings(TStrings* strings, const TFormValue& v) {
    // Checked before Clear, so a value of the wrong kind leaves the strings as they were.
    if (v.Kind != TFormValue::vkList) FReader.ErrorAt(v.Line, "Invalid value for Strings: list of strings expected");
    TStringsUpdate update(strings);
    strings->Clear();
    for (const TFormValue& item : v.Items) {
      if (item.Kind != TFormValue::vkString) FReader.ErrorAt(item.Line, "String expected");
      strings->Add(item.Text);
    }
  }

  // Returns null as soon as a part is not found. With a root named Form1, Form1.Edit1 starts at
  // the root and finds Edit1 in it, while Frame1.Edit1 finds Frame1 in the root and then Edit1 in
  // Frame1. Only the first part is compared with the root's name, and that comparison comes before
  // the lookup.
  TComponent* FindByPath(const String& path) const {
    TComponent* c = nullptr;
    size_t start = 0;
    for (;;) {
      size_t dot = path.find('.', start);
      String part = path.substr(start, dot == String::npos ? String::npos : dot - start);
      if (!c && SameText(part, FRoot->Name())) {
        c = FRoot;
      } else {
        c = (c ? c : FRoot)->FindComponent(part);
      }
      if (!c || dot == String::npos) return c;
      start = dot + 1;
    }
  }

  void ResolveFixups() {
    for (const Fixup& f : FFixups) {
      TComponent* target = FindByPath(f.Target);
      if (!target) FReader.ErrorAt(f.Line, Format("Unresolved reference to %s", f.Target));
      // A name says nothing about the class of its component, so this check has to come before the
      // setter gets the target.
      if (!target->InheritsFrom(f.Prop->RefClass)) {
        FReader.ErrorAt(f.Line, Format("%s is a %s, property %s needs a %s", f.Target, target->ClassName(),
                                       f.Prop->Name, f.Prop->RefClass->Name));
      }
      Guarded(f.Line, [&] { f.Prop->SetComponent(f.Instance, target); });
    }
  }

  // Takes back created components, loading states and the root's name. Property values already set
  // on components that existed before the load stay.
  void RollBack(const String& oldName) {
    FFixups.clear();
    // Newest first, so nested children go before the parents created ahead of them. Pointers are
    // only compared until a match in the root's list shows that the component still exists.
    for (auto it = FCreated.rbegin(); it != FCreated.rend(); ++it) {
      // Only what the root still owns: a setter may have freed a component already.
      for (int i = 0; i < FRoot->ComponentCount(); ++i) {
        if (FRoot->Components(i) == *it) {
          delete *it;
          break;
        }
      }
    }
    for (TComponent* c : FLoaded) {
      // Created components may be freed by now and must not be touched; the search compares
      // addresses only. What remains existed before the load.
      if (std::find(FCreated.begin(), FCreated.end(), c) != FCreated.end()) continue;
      Streaming::Exclude(c, csLoading);
      Streaming::Exclude(c, csReading);
    }
    try {
      FRoot->SetName(oldName);
    } catch (const Exception&) {
      // The old name may clash with a sibling that arrived meanwhile; the new one stays.
    }
  }

  TReader FReader;
  TComponent* FRoot;
  std::vector<TComponent*> FCreated;
  std::vector<TComponent*> FLoaded;
  std::unordered_set<TComponent*> FLoadedSet;
  std::vector<Fixup> FFixups;
  std::vector<TCollectionItem*> FItemStack;
};

}  // namespace

void ReadComponentFromText(const String& Text, TComponent* Root) { ReadComponentFromTexts({Text}, Root); }

void ReadComponentFromTexts(const std::vector<String>& Texts, TComponent* Root) {
  std::vector<TFormObject> trees;
  // Every text is parsed before the root is touched, so a syntax error in the last one leaves the
  // root unchanged. The trees apply in order: a text that says 'inherited' must follow the one
  // that creates the component, unless the root already has it.
  for (const String& text : Texts) trees.push_back(ParseFormText(text));
  TFormLoader(Root).Load(trees);
}

TComponent* CreateComponentFromText(const String& Text, TComponent* Owner) {
  TFormObject tree = ParseFormText(Text);
  TClass cls = GetClass(tree.ClassName);
  if (!cls) throw EClassNotFound(Format("Line %d: Class %s not found", tree.Line, tree.ClassName));
  if (!cls->InheritsFrom(TComponent::StaticClass()) || !cls->CanCreate()) {
    throw EReadError(Format("Line %d: Class %s cannot be created as a component", tree.Line, tree.ClassName));
  }
  auto* root = static_cast<TComponent*>(cls->Create(Owner));
  try {
    if (Owner && root->Owner() != Owner) Owner->InsertComponent(root);
    TFormLoader(root).Load({tree});
  } catch (...) {
    // RollBack does not delete the root, which is not in FCreated, so that is done here.
    delete root;
    throw;
  }
  return root;
}

void ReadComponentFromStream(TStream& Stream, TComponent* Root) {
  // Takes everything from the current position to the end. With nothing left the text is empty,
  // and the parser raises its "'object' expected" error.
  std::int64_t count = Stream.Size() - Stream.Position();
  String text(static_cast<size_t>(std::max<std::int64_t>(count, 0)), '\0');
  if (!text.empty()) Stream.ReadBuffer(text.data(), static_cast<std::int64_t>(text.size()));
  ReadComponentFromText(text, Root);
}
