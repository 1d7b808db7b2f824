// TQelXmlNode: one node of an XML tree (element, text, CDATA section, comment, processing
// instruction, or the document itself) with its attributes and the children it owns.
#pragma once

#include <memory>
#include <vector>

#include "platform/base/Types.h"

enum TQelXmlNodeKind { xnDocument, xnElement, xnText, xnCData, xnComment, xnProcessingInstruction };

struct TQelXmlAttribute {
  String Name;
  String Value;
  friend bool operator==(const TQelXmlAttribute&, const TQelXmlAttribute&) = default;
};

// Every setter checks what it is given (names are XML names, values hold only characters XML
// can carry, a comment holds no "--" ...) and raises EQelXmlError before anything changes, so
// any tree can be written as text. Names keep their namespace prefix as written ("cfg:item").
class TQelXmlNode {
 public:
  static std::unique_ptr<TQelXmlNode> CreateElement(const String& Name);
  static std::unique_ptr<TQelXmlNode> CreateText(const String& Text);
  static std::unique_ptr<TQelXmlNode> CreateCData(const String& Text);
  static std::unique_ptr<TQelXmlNode> CreateComment(const String& Text);
  static std::unique_ptr<TQelXmlNode> CreateProcessingInstruction(const String& Target, const String& Data);

  TQelXmlNode(const TQelXmlNode&) = delete;
  TQelXmlNode& operator=(const TQelXmlNode&) = delete;
  virtual ~TQelXmlNode() = default;

  TQelXmlNodeKind Kind() const { return FKind; }
  TQelXmlNode* Parent() const { return FParent; }

  // The element's name or the processing instruction's target; empty for other kinds.
  const String& Name() const { return FName; }
  void SetName(const String& Name);
  // The part of Name before its first colon, and the part after it (all of Name without one).
  String Prefix() const;
  String LocalName() const;
  // The text of a text, CDATA or comment node, or the data of a processing instruction.
  const String& Value() const { return FValue; }
  void SetValue(const String& Value);

  int ChildCount() const { return static_cast<int>(FChildren.size()); }
  TQelXmlNode* Child(int Index) const;
  int IndexOf(const TQelXmlNode* Node) const;  // -1 when not a child
  // The first / every child element with this name.
  TQelXmlNode* FindChild(const String& Name) const;
  std::vector<TQelXmlNode*> FindChildren(const String& Name) const;

  // Only documents and elements hold children; a document holds no text and one element at
  // most. Each returns the node now in the tree; a refused node stays with the caller.
  TQelXmlNode* AppendChild(std::unique_ptr<TQelXmlNode>&& Node);
  TQelXmlNode* InsertChild(int Index, std::unique_ptr<TQelXmlNode>&& Node);
  TQelXmlNode* AddElement(const String& Name);
  // Take a child out of the tree and give it to the caller.
  std::unique_ptr<TQelXmlNode> RemoveChild(TQelXmlNode* Node);
  std::unique_ptr<TQelXmlNode> ReplaceChild(TQelXmlNode* Old, std::unique_ptr<TQelXmlNode>&& Node);
  void ClearChildren();

  // Attributes of an element, in the order they were added; setting an existing name replaces
  // its value in place.
  const std::vector<TQelXmlAttribute>& Attributes() const { return FAttributes; }
  bool HasAttribute(const String& Name) const;
  String GetAttribute(const String& Name, const String& Default = String()) const;
  void SetAttribute(const String& Name, const String& Value);
  bool RemoveAttribute(const String& Name);

  // The text of every text and CDATA node below, joined; SetText makes an element hold just
  // this text (nothing for an empty one), and sets the value of a text-like node.
  String Text() const;
  void SetText(const String& Text);

  // A deep copy without a parent, and a deep comparison of kind, names, values, attributes in
  // order and children.
  std::unique_ptr<TQelXmlNode> Clone() const;
  bool Equals(const TQelXmlNode& Other) const;

 protected:
  explicit TQelXmlNode(TQelXmlNodeKind Kind) : FKind(Kind) {}
  // Drops this node's children and adopts Source's instead.
  void TakeChildrenFrom(TQelXmlNode& Source);

 private:
  void CheckCanHold(const TQelXmlNode& Node, const TQelXmlNode* Replaced) const;
  void CheckElement(const char* Action) const;

  TQelXmlNodeKind FKind;
  TQelXmlNode* FParent = nullptr;
  String FName;
  String FValue;
  std::vector<TQelXmlAttribute> FAttributes;
  std::vector<std::unique_ptr<TQelXmlNode>> FChildren;
};
