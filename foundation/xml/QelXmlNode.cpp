// The XML node: checked edits of names, values, children and attributes; text, copy, compare.
#include "foundation/xml/QelXmlNode.h"

#include <algorithm>

#include "foundation/xml/QelXmlChars.h"
#include "foundation/xml/QelXmlDocument.h"
#include "foundation/xml/QelXmlError.h"

namespace {

const char* KindText(TQelXmlNodeKind Kind) {
  switch (Kind) {
    case xnDocument: return "a document";
    case xnElement: return "an element";
    case xnText: return "a text node";
    case xnCData: return "a CDATA section";
    case xnComment: return "a comment";
    case xnProcessingInstruction: return "a processing instruction";
  }
  // Reached only by a value outside the enumeration; the switch has no default.
  return "a node";
}

bool StartsWithSpace(const String& S) { return !S.empty() && QelXmlIsSpace(static_cast<unsigned char>(S[0])); }

// Setting bit 0x20 folds ASCII capitals to small letters, so "XML" and "Xml" match as well. Longer
// targets such as "xml-stylesheet" pass because of the size test.
bool IsXmlReserved(const String& Target) {
  return Target.size() == 3 && (Target[0] | 0x20) == 'x' && (Target[1] | 0x20) == 'm' && (Target[2] | 0x20) == 'l';
}

// What a value of this kind must not hold so that it reads back from text as it was.
void CheckValue(TQelXmlNodeKind Kind, const String& Value) {
  QelXmlCheckChars(Value, KindText(Kind));
  // Text escapes a carriage return; these cannot, and a reader takes a written one for '\n'.
  if (Kind != xnText && Value.find('\r') != String::npos)
    throw EQelXmlError(String(KindText(Kind)) + " cannot hold a carriage return");
  switch (Kind) {
    case xnCData:
      if (Value.find("]]>") != String::npos) throw EQelXmlError("a CDATA section cannot hold \"]]>\"");
      break;
    case xnComment:
      // The closing mark is "-->", so a final '-' would run into it just as "--" inside would.
      if (Value.find("--") != String::npos || (!Value.empty() && Value.back() == '-'))
        throw EQelXmlError("a comment cannot hold \"--\" or end with \"-\"");
      break;
    case xnProcessingInstruction:
      if (Value.find("?>") != String::npos) throw EQelXmlError("a processing instruction cannot hold \"?>\"");
      // A reader takes white space after the target as the separator, so leading spaces in the
      // data would be lost.
      if (StartsWithSpace(Value))
        throw EQelXmlError("the data of a processing instruction cannot start with white space");
      break;
    case xnText: break;
    case xnDocument:
    case xnElement: throw EQelXmlError(String(KindText(Kind)) + " has no value");
  }
}

// Sets the value through the checked setter; if that throws, the new node is destroyed with its
// unique_ptr.
std::unique_ptr<TQelXmlNode> CreateWithValue(std::unique_ptr<TQelXmlNode> Node, const String& Value) {
  Node->SetValue(Value);
  return Node;
}

// The factories reach the protected constructor through this small subclass.
class TQelXmlPlainNode : public TQelXmlNode {
 public:
  explicit TQelXmlPlainNode(TQelXmlNodeKind Kind) : TQelXmlNode(Kind) {}
};

}  // namespace

std::unique_ptr<TQelXmlNode> TQelXmlNode::CreateElement(const String& Name) {
  auto node = std::make_unique<TQelXmlPlainNode>(xnElement);
  node->SetName(Name);
  return node;
}

std::unique_ptr<TQelXmlNode> TQelXmlNode::CreateText(const String& Text) {
  return CreateWithValue(std::make_unique<TQelXmlPlainNode>(xnText), Text);
}

std::unique_ptr<TQelXmlNode> TQelXmlNode::CreateCData(const String& Text) {
  return CreateWithValue(std::make_unique<TQelXmlPlainNode>(xnCData), Text);
}

std::unique_ptr<TQelXmlNode> TQelXmlNode::CreateComment(const String& Text) {
  return CreateWithValue(std::make_unique<TQelXmlPlainNode>(xnComment), Text);
}

// The target is checked before the data, so when both are bad the error is about the target.
std::unique_ptr<TQelXmlNode> TQelXmlNode::CreateProcessingInstruction(const String& Target, const String& Data) {
  auto node = std::make_unique<TQelXmlPlainNode>(xnProcessingInstruction);
  node->SetName(Target);
  node->SetValue(Data);
  return node;
}

// All checks come before the assignment, so a refused name leaves the old one in place.
void TQelXmlNode::SetName(const String& Name) {
  if (FKind != xnElement && FKind != xnProcessingInstruction)
    throw EQelXmlError(String(KindText(FKind)) + " has no name");
  QelXmlCheckName(Name, KindText(FKind));
  if (FKind == xnProcessingInstruction && IsXmlReserved(Name))
    throw EQelXmlError("'" + Name + "' is reserved and cannot be the target of a processing instruction");
  FName = Name;
}

// Splits at the first colon only: "a:b:c" has the prefix "a" and the local name "b:c". A name
// without a colon has an empty prefix and is its own local name.
String TQelXmlNode::Prefix() const {
  std::size_t colon = FName.find(':');
  return colon == String::npos ? String() : FName.substr(0, colon);
}

String TQelXmlNode::LocalName() const {
  std::size_t colon = FName.find(':');
  return colon == String::npos ? FName : FName.substr(colon + 1);
}

void TQelXmlNode::SetValue(const String& Value) {
  CheckValue(FKind, Value);
  FValue = Value;
}

// The node stays owned by this one; the pointer is good only while the child remains in the tree.
TQelXmlNode* TQelXmlNode::Child(int Index) const {
  if (Index < 0 || Index >= ChildCount())
    throw EQelXmlError("child index " + std::to_string(Index) + " out of bounds (" + std::to_string(ChildCount()) +
                       " children)");
  return FChildren[static_cast<std::size_t>(Index)].get();
}

// Compares addresses, not content, so an equal copy is not found. RemoveChild and ReplaceChild use
// the -1 to refuse a node that is not a direct child.
int TQelXmlNode::IndexOf(const TQelXmlNode* Node) const {
  for (std::size_t i = 0; i < FChildren.size(); ++i) {
    if (FChildren[i].get() == Node) return static_cast<int>(i);
  }
  return -1;
}

// Looks at direct children only and compares the full name, prefix included, with case.
TQelXmlNode* TQelXmlNode::FindChild(const String& Name) const {
  for (const auto& child : FChildren) {
    if (child->FKind == xnElement && child->FName == Name) return child.get();
  }
  return nullptr;
}

std::vector<TQelXmlNode*> TQelXmlNode::FindChildren(const String& Name) const {
  std::vector<TQelXmlNode*> found;
  for (const auto& child : FChildren) {
    if (child->FKind == xnElement && child->FName == Name) found.push_back(child.get());
  }
  return found;
}

// Decides whether Node may go under this one, changing nothing. Replaced is the child about to
// leave, or nullptr for a plain insert, and is not counted as an existing root element. That lets
// ReplaceChild swap one root for another.
void TQelXmlNode::CheckCanHold(const TQelXmlNode& Node, const TQelXmlNode* Replaced) const {
  if (FKind != xnDocument && FKind != xnElement) throw EQelXmlError(String(KindText(FKind)) + " cannot hold children");
  if (Node.FKind == xnDocument) throw EQelXmlError("a document cannot be the child of another node");
  // The new node is detached, so it can only be an ancestor of this one by owning it.
  for (const TQelXmlNode* up = this; up; up = up->FParent) {
    if (up == &Node) throw EQelXmlError("a node cannot become a child of itself or of its own descendant");
  }
  // The rules below concern only the top level; an element takes any mix of the remaining kinds.
  if (FKind != xnDocument) return;
  if (Node.FKind == xnText || Node.FKind == xnCData)
    throw EQelXmlError("a document cannot hold text outside its root element");
  if (Node.FKind == xnElement) {
    for (const auto& child : FChildren) {
      if (child->FKind == xnElement && child.get() != Replaced)
        throw EQelXmlError("a document holds one root element only");
    }
  }
}

TQelXmlNode* TQelXmlNode::AppendChild(std::unique_ptr<TQelXmlNode>&& Node) {
  return InsertChild(ChildCount(), std::move(Node));
}

// Takes the pointer by rvalue reference and moves from it only after the checks, so a refused node
// still belongs to the caller. An index equal to ChildCount() is valid and appends.
TQelXmlNode* TQelXmlNode::InsertChild(int Index, std::unique_ptr<TQelXmlNode>&& Node) {
  if (!Node) throw EQelXmlError("no node to insert");
  if (Index < 0 || Index > ChildCount())
    throw EQelXmlError("insert index " + std::to_string(Index) + " out of bounds (" + std::to_string(ChildCount()) +
                       " children)");
  CheckCanHold(*Node, nullptr);
  Node->FParent = this;
  return FChildren.insert(FChildren.begin() + Index, std::move(Node))->get();
}

TQelXmlNode* TQelXmlNode::AddElement(const String& Name) { return AppendChild(CreateElement(Name)); }

// Hands ownership to the caller; dropping the result deletes the subtree.
std::unique_ptr<TQelXmlNode> TQelXmlNode::RemoveChild(TQelXmlNode* Node) {
  int index = IndexOf(Node);
  if (index < 0) throw EQelXmlError("the node to remove is not a child of this node");
  // Moved out before the erase, which would otherwise destroy the node along with its slot.
  std::unique_ptr<TQelXmlNode> removed = std::move(FChildren[static_cast<std::size_t>(index)]);
  FChildren.erase(FChildren.begin() + index);
  // Without this the detached node would keep pointing at its former parent, and the walk upwards
  // in CheckCanHold would go on into a tree it has left.
  removed->FParent = nullptr;
  return removed;
}

// Puts Node at the position of Old and returns Old detached. The slot is reused, so the siblings
// keep their indexes. As with InsertChild, a failed check leaves both the tree and the caller's
// pointer unchanged.
std::unique_ptr<TQelXmlNode> TQelXmlNode::ReplaceChild(TQelXmlNode* Old, std::unique_ptr<TQelXmlNode>&& Node) {
  int index = IndexOf(Old);
  if (index < 0) throw EQelXmlError("the node to replace is not a child of this node");
  if (!Node) throw EQelXmlError("no node to put in its place");
  CheckCanHold(*Node, Old);
  std::unique_ptr<TQelXmlNode>& slot = FChildren[static_cast<std::size_t>(index)];
  std::unique_ptr<TQelXmlNode> old = std::move(slot);
  old->FParent = nullptr;
  slot = std::move(Node);
  slot->FParent = this;
  return old;
}

// Destroys the whole subtree, so pointers to nodes in it become invalid.
void TQelXmlNode::ClearChildren() { FChildren.clear(); }

// Replaces this node's children, destroying the old ones, and leaves Source empty. It does not
// call CheckCanHold, so the caller must pass a source whose children suit this node's kind, as the
// document loads do with another document.
void TQelXmlNode::TakeChildrenFrom(TQelXmlNode& Source) {
  FChildren = std::move(Source.FChildren);
  Source.FChildren.clear();
  // The moved children still name Source as their parent; in a load that is a temporary about to
  // be destroyed.
  for (auto& child : FChildren) child->FParent = this;
}

void TQelXmlNode::CheckElement(const char* Action) const {
  if (FKind != xnElement) throw EQelXmlError(String(KindText(FKind)) + " cannot " + Action + " attributes");
}

bool TQelXmlNode::HasAttribute(const String& Name) const {
  return std::any_of(FAttributes.begin(), FAttributes.end(), [&](const TQelXmlAttribute& a) { return a.Name == Name; });
}

// Gives Default when the attribute is absent, which looks the same as an attribute holding that
// value. Callers that need the difference ask HasAttribute first.
String TQelXmlNode::GetAttribute(const String& Name, const String& Default) const {
  for (const TQelXmlAttribute& a : FAttributes) {
    if (a.Name == Name) return a.Value;
  }
  return Default;
}

// A known name gets its new value in place and keeps its position; a new one goes to the end. This
// keeps names unique within an element, which the lookups that stop at the first match depend on.
void TQelXmlNode::SetAttribute(const String& Name, const String& Value) {
  CheckElement("hold");
  QelXmlCheckName(Name, "an attribute");
  QelXmlCheckChars(Value, "an attribute value");
  for (TQelXmlAttribute& a : FAttributes) {
    if (a.Name == Name) {
      a.Value = Value;
      return;
    }
  }
  FAttributes.push_back({Name, Value});
}

bool TQelXmlNode::RemoveAttribute(const String& Name) {
  auto found =
      std::find_if(FAttributes.begin(), FAttributes.end(), [&](const TQelXmlAttribute& a) { return a.Name == Name; });
  if (found == FAttributes.end()) return false;
  FAttributes.erase(found);
  return true;
}

// Joins the text below this node in document order, entering child elements and skipping comments
// and processing instructions: <a>x<!--c--><b>y</b></a> gives "xy".
String TQelXmlNode::Text() const {
  if (FKind == xnText || FKind == xnCData) return FValue;
  String text;
  for (const auto& child : FChildren) {
    if (child->FKind == xnElement || child->FKind == xnText || child->FKind == xnCData) text += child->Text();
  }
  return text;
}

void TQelXmlNode::SetText(const String& Text) {
  if (FKind != xnElement) {
    SetValue(Text);
    return;
  }
  // The new text node is made before the old children go, so text that XML cannot carry throws
  // with the content intact. Empty text adds no node and leaves the element without children.
  std::unique_ptr<TQelXmlNode> text = Text.empty() ? nullptr : CreateText(Text);
  ClearChildren();
  if (text) AppendChild(std::move(text));
}

// Copies the subtree recursively. Fields are copied directly, without the setters' checks, because
// the source has already passed them.
std::unique_ptr<TQelXmlNode> TQelXmlNode::Clone() const {
  std::unique_ptr<TQelXmlNode> copy;
  if (FKind == xnDocument) {
    // A document needs its own class here, as CloneDocument casts the result to it.
    copy = std::make_unique<TQelXmlDocument>();
  } else {
    copy = std::make_unique<TQelXmlPlainNode>(FKind);
  }
  copy->FName = FName;
  copy->FValue = FValue;
  copy->FAttributes = FAttributes;
  for (const auto& child : FChildren) {
    copy->FChildren.push_back(child->Clone());
    // Each child's clone is linked to the new parent, not to the one it was copied from.
    copy->FChildren.back()->FParent = copy.get();
  }
  return copy;
}

// Compares structure, not meaning: attributes must be in the same order, and text split into nodes
// "a" and "b" differs from a single node "ab". The parent plays no part, so subtrees from
// different places can be equal.
bool TQelXmlNode::Equals(const TQelXmlNode& Other) const {
  if (FKind != Other.FKind || FName != Other.FName || FValue != Other.FValue || FAttributes != Other.FAttributes ||
      FChildren.size() != Other.FChildren.size())
    return false;
  for (std::size_t i = 0; i < FChildren.size(); ++i) {
    // Indexing Other is within bounds because the child counts were compared above.
    if (!FChildren[i]->Equals(*Other.FChildren[i])) return false;
  }
  return true;
}
