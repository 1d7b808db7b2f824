// The parsed form text: objects with their property assignments and nested objects, and the
// values a property can be given. Produced by ParseFormText, applied by the form reader.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/Types.h"

struct TFormItem;

struct TFormValue {
  enum TKind { vkInteger, vkFloat, vkString, vkIdent, vkSet, vkList, vkCollection, vkBinary };
  TKind Kind = vkInteger;
  int Line = 0;
  std::int64_t Integer = 0;
  double Float = 0;
  String Text;                        // string value, identifier (may hold dots)
  std::vector<String> Names;          // set elements
  std::vector<TFormValue> Items;      // list elements
  std::vector<TFormItem> Collection;  // collection items
  std::vector<std::uint8_t> Bytes;    // binary data
};

struct TFormProperty {
  String Name;  // may be a path: Font.Name
  TFormValue Value;
  int Line = 0;
};

struct TFormItem {
  std::vector<TFormProperty> Properties;
  int Line = 0;
};

struct TFormObject {
  enum TKind { okObject, okInherited, okInline };
  TKind Kind = okObject;
  String Name;
  String ClassName;
  int Line = 0;
  std::vector<TFormProperty> Properties;
  std::vector<TFormObject> Children;
};

// How deep objects and collections may nest in one text.
constexpr int MaxFormNesting = 64;
