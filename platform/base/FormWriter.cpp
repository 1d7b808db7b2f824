// The object side of TWriter: components, published properties, sub-objects, string lists
// and collections.
#include "platform/base/FormWriter.h"

#include "platform/base/Collection.h"
#include "platform/base/Component.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Filer.h"
#include "platform/base/FormText.h"
#include "platform/base/PropertyInfo.h"
#include "platform/base/Streams.h"
#include "platform/base/StringList.h"

namespace {

// csWriting for the time a component is being written.
struct WritingState {
  TComponent* c;
  explicit WritingState(TComponent* comp) : c(comp) { sk_detail::ComponentStreaming::Include(c, csWriting); }
  ~WritingState() { sk_detail::ComponentStreaming::Exclude(c, csWriting); }
  WritingState(const WritingState&) = delete;
  WritingState& operator=(const WritingState&) = delete;
};

// Counts one level of nesting; deeper than the reader accepts is refused, which also stops a
// getter or GetChildren that hands back an enclosing object.
class NestingGuard {
 public:
  NestingGuard(int& depth, const String& what) : FDepth(depth) {
    // The check comes before the increment: a constructor that throws gets no destructor call, so
    // the count must still be unchanged at that point.
    if (FDepth >= MaxFormNesting) throw EWriteError(Format("%s nests deeper than %d levels", what, MaxFormNesting));
    ++FDepth;
  }
  ~NestingGuard() { --FDepth; }
  NestingGuard(const NestingGuard&) = delete;
  NestingGuard& operator=(const NestingGuard&) = delete;

 private:
  int& FDepth;
};

String OrdinalText(const TPropInfo& prop, std::int64_t v) {
  switch (prop.Kind) {
    case TPropKind::Boolean:
      return v ? "True" : "False";
    case TPropKind::Enumeration:
      if (v < 0 || v >= static_cast<std::int64_t>(prop.ValueNames.size())) {
        throw EWriteError(Format("Value %d of property %s has no name", v, prop.Name));
      }
      return prop.ValueNames[static_cast<size_t>(v)];
    case TPropKind::Set: {
      String text = "[";
      // Bit i of the value stands for ValueNames[i]: with the names A, B, C the value 5 gives [A,
      // C], and 0 gives []. The limit of 64 keeps the shift within the width of the mask.
      for (size_t i = 0; i < prop.ValueNames.size() && i < 64; ++i) {
        if (static_cast<std::uint64_t>(v) & (std::uint64_t{1} << i)) {
          if (text.size() > 1) text += ", ";
          text += prop.ValueNames[i];
        }
      }
      return text + "]";
    }
    default:
      // A value with an identifier is written by name, the first matching entry winning; the rest
      // fall back to the plain number.
      if (prop.Idents) {
        for (const TIdentMapEntry& e : *prop.Idents) {
          if (e.Value == v) return e.Name;
        }
      }
      return std::to_string(v);
  }
}

}  // namespace

void TWriter::WriteRootComponent() { WriteComponent(FRoot); }

void TWriter::WriteComponent(TComponent* Component) {
  NestingGuard guard(FDepth, Component->Name().empty() ? Component->ClassName() : Component->Name());
  WritingState state(Component);
  // A component without a name is written with its class alone, without the colon.
  String header = Component->Name().empty() ? Component->ClassName()
                                            : Component->Name() + ": " + Component->ClassName();
  FOut += Indent() + "object " + header + "\n";
  ++FIndent;
  WriteProperties(Component);
  // Children are written between the parent's properties and its end line. Each one comes back
  // through WriteComponent, so it gets its own nesting level and csWriting state.
  Component->GetChildren([this](TComponent* child) { WriteComponent(child); }, FRoot);
  --FIndent;
  FOut += Indent() + "end\n";
}

void TWriter::WriteProperties(TPersistent* Instance) {
  for (const TPropInfo& prop : GetPublishedInfo(Instance->ClassType()).Properties) {
    if (prop.IsStored(Instance)) WriteProperty(Instance, prop);
  }
  Instance->DefineProperties(this);
  // A string list's lines are its content, not a published property, so they are added here by
  // hand. With the prefix "Lines." the entry is called Lines.Strings; an empty list writes
  // nothing.
  if (auto* strings = dynamic_cast<TStrings*>(Instance); strings && strings->Count() > 0) {
    BeginProperty(FPrefix + "Strings");
    WriteListBegin();
    for (int i = 0; i < strings->Count(); ++i) WriteString(strings->Strings(i));
    WriteListEnd();
    EndProperty();
  }
}

void TWriter::WriteProperty(TPersistent* Instance, const TPropInfo& Prop) {
  const String name = FPrefix + Prop.Name;
  switch (Prop.Kind) {
    case TPropKind::Integer:
    case TPropKind::Boolean:
    case TPropKind::Enumeration:
    case TPropKind::Set: {
      std::int64_t v = Prop.GetOrd(Instance);
      // An ordinal with no declared default is written even when it is 0, unlike strings and
      // floats, where a missing default counts as empty or 0.
      if (Prop.OrdDefault && *Prop.OrdDefault == v) return;
      BeginProperty(name);
      WriteValue(OrdinalText(Prop, v));
      break;
    }
    case TPropKind::String: {
      String v = Prop.GetString(Instance);
      if (Prop.StringDefault ? v == *Prop.StringDefault : v.empty()) return;
      BeginProperty(name);
      WriteString(v);
      break;
    }
    case TPropKind::Float: {
      double v = Prop.GetFloat(Instance);
      if (v == Prop.FloatDefault.value_or(0.0)) return;
      BeginProperty(name);
      WriteFloat(v);
      break;
    }
    case TPropKind::Object:
      if (TPersistent* sub = Prop.GetObject(Instance)) {
        if (auto* collection = dynamic_cast<TCollection*>(sub)) collection->SetPropName(Prop.Name);
        WriteSubObject(sub, name);
      }
      return;
    case TPropKind::Component: {
      TComponent* c = Prop.GetComponent(Instance);
      if (!c || c->Name().empty()) return;
      String ref = c->Name();
      // A component that is the root or owned by it goes by its bare name. Another one is
      // qualified by its owner: Table1 owned by Data1 becomes Data1.Table1.
      if (c != FRoot && c->Owner() != FRoot) {
        if (!c->Owner() || c->Owner()->Name().empty()) return;  // not reachable by name
        ref = c->Owner()->Name() + "." + ref;
      }
      BeginProperty(name);
      WriteIdent(ref);
      break;
    }
    case TPropKind::Event: {
      auto [data, method] = Prop.GetEvent(Instance);
      // The text holds only the method's name, with no place for the object it belongs to, so
      // handlers on objects other than the root are left out.
      if (method.empty() || data != static_cast<const void*>(FRoot)) return;
      BeginProperty(name);
      WriteIdent(method);
      break;
    }
  }
  // Closes what BeginProperty opened in the switch. Cases with nothing to write, and sub-objects,
  // which write their own entries, have returned before this.
  EndProperty();
}

void TWriter::WriteSubObject(TPersistent* Sub, const String& Name) {
  NestingGuard guard(FDepth, Name);
  if (auto* collection = dynamic_cast<TCollection*>(Sub)) {
    if (collection->Count() == 0) return;  // an empty collection is the default
    FOut += Indent() + Name + " = <";
    String saved = FPrefix;
    // Names inside an item are relative to that item, so the path collected so far is set aside
    // and put back after the last one.
    FPrefix.clear();
    ++FIndent;
    for (int i = 0; i < collection->Count(); ++i) {
      FOut += '\n' + Indent() + "item\n";
      ++FIndent;
      WriteProperties(collection->Items(i));
      --FIndent;
      FOut += Indent() + "end";
    }
    --FIndent;
    FPrefix = saved;
    FOut += ">\n";
    return;
  }
  String saved = FPrefix;
  // A plain sub-object gets no block of its own: its properties become dotted paths in the
  // enclosing object. Name already contains the outer prefix, so a Font inside Title writes its
  // Size as Title.Font.Size.
  FPrefix = Name + ".";
  WriteProperties(Sub);
  FPrefix = saved;
}

String WriteComponentToText(TComponent* Root) {
  TWriter writer(Root);
  writer.WriteRootComponent();
  return writer.Text();
}

void WriteComponentToStream(TComponent* Root, TStream& Stream) {
  // The whole text is built before the first byte goes out, so an error while writing the
  // components leaves the stream untouched.
  String text = WriteComponentToText(Root);
  Stream.WriteBuffer(text.data(), static_cast<std::int64_t>(text.size()));
}
