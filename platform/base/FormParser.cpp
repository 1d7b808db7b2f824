// The text form grammar: objects, property assignments and values.
#include "platform/base/FormParser.h"

#include <limits>

#include "platform/base/Format.h"
#include "platform/base/FormLexer.h"

namespace {

// Parses form text by recursive descent into a TFormObject tree, with one token of lookahead. The
// Parse methods start with the first token of their construct current and leave the token after it
// current, which is what lets them follow one another. ParseObject recurses for child objects and
// calls ParseProperty, which calls ParseValue, which recurses for lists and collections; a depth
// count is passed down along the way. The lexer keeps a reference to the text, so the text must
// outlive the parser.
class TFormParser {
 public:
  explicit TFormParser(const String& text) : FLex(text) {}

  TFormObject ParseRoot() {
    TFormObject root = ParseObject(1);
    if (FLex.Token() != ftEnd) FLex.Error("End of text expected");
    return root;
  }

 private:
  bool AtObjectKeyword() const {
    return FLex.IsIdent("object") || FLex.IsIdent("inherited") || FLex.IsIdent("inline");
  }

  String ExpectIdent(const char* what) {
    if (FLex.Token() != ftIdent) FLex.Error(Format("%s expected", what));
    String s = FLex.Text();
    FLex.Next();
    return s;
  }

  void ExpectChar(char c) {
    if (!FLex.IsChar(c)) FLex.Error(Format("'%s' expected", String(1, c)));
    FLex.Next();
  }

  // Bounds the recursion, and with it the use of the stack. The root object is level 1; child
  // objects, collections and lists inside lists each add one.
  void CheckDepth(int depth) {
    if (depth > MaxFormNesting) FLex.Error(Format("Nesting deeper than %d levels", MaxFormNesting));
  }

  // A dotted name: Font.Name, Owner.Component.
  String ParseDottedName(const char* what) {
    String name = ExpectIdent(what);
    while (FLex.IsChar('.')) {
      FLex.Next();
      name += '.';
      name += ExpectIdent("Identifier");
    }
    return name;
  }

  TFormObject ParseObject(int depth) {
    CheckDepth(depth);
    TFormObject obj;
    obj.Line = FLex.Line();
    if (!AtObjectKeyword()) FLex.Error("'object' expected");
    obj.Kind = FLex.IsIdent("object") ? TFormObject::okObject
               : FLex.IsIdent("inherited") ? TFormObject::okInherited
                                            : TFormObject::okInline;
    FLex.Next();
    String first = ExpectIdent("Object name");
    // With no colon the single name is the class: 'object TPanel' leaves Name empty.
    if (FLex.IsChar(':')) {
      FLex.Next();
      obj.Name = first;
      obj.ClassName = ExpectIdent("Class name");
    } else {
      obj.ClassName = first;
    }
    if (FLex.IsChar('[')) {  // the position of an inherited child; order is taken as read
      FLex.Next();
      if (FLex.Token() != ftInteger) FLex.Error("Integer expected");
      FLex.Next();
      ExpectChar(']');
    }
    for (;;) {
      // Tested first, so that text which stops early is reported as a missing 'end' and not as a
      // missing property name.
      if (FLex.Token() == ftEnd) FLex.Error("'end' expected");
      // Keywords are recognised before property names, so a property called end, object, inherited
      // or inline cannot be read here.
      if (FLex.IsIdent("end")) {
        FLex.Next();
        return obj;
      }
      if (AtObjectKeyword()) {
        // Children and properties go into separate lists, so their relative order in the text is
        // not kept.
        obj.Children.push_back(ParseObject(depth + 1));
      } else {
        obj.Properties.push_back(ParseProperty(depth));
      }
    }
  }

  TFormProperty ParseProperty(int depth) {
    TFormProperty prop;
    prop.Line = FLex.Line();
    prop.Name = ParseDottedName("Property name");
    ExpectChar('=');
    prop.Value = ParseValue(depth);
    return prop;
  }

  TFormValue ParseValue(int depth) {
    TFormValue v;
    v.Line = FLex.Line();
    if (FLex.IsChar('-')) {
      FLex.Next();
      ParseNumber(v, true);
    } else if (FLex.Token() == ftInteger || FLex.Token() == ftFloat) {
      ParseNumber(v, false);
    } else if (FLex.Token() == ftString) {
      v.Kind = TFormValue::vkString;
      v.Text = FLex.Text();
      FLex.Next();
      // 'ab' + 'cd' becomes the one text abcd, which lets a long string continue on another line.
      while (FLex.IsChar('+')) {
        FLex.Next();
        if (FLex.Token() != ftString) FLex.Error("String expected");
        v.Text += FLex.Text();
        FLex.Next();
      }
    } else if (FLex.Token() == ftIdent) {
      v.Kind = TFormValue::vkIdent;
      v.Text = ParseDottedName("Identifier");
    } else if (FLex.IsChar('[')) {
      v.Kind = TFormValue::vkSet;
      FLex.Next();
      if (!FLex.IsChar(']')) {
        v.Names.push_back(ExpectIdent("Identifier"));
        while (FLex.IsChar(',')) {
          FLex.Next();
          v.Names.push_back(ExpectIdent("Identifier"));
        }
      }
      ExpectChar(']');
    } else if (FLex.IsChar('(')) {
      v.Kind = TFormValue::vkList;
      FLex.Next();
      while (!FLex.IsChar(')')) {
        if (FLex.Token() == ftEnd) FLex.Error("')' expected");
        if (FLex.IsChar('<')) FLex.Error("Invalid list element");
        // Elements are separated by blanks alone, and only an inner list deepens the nesting: in
        // an object at level 1, the inner list of ((1)) is checked as level 2.
        if (FLex.IsChar('(')) CheckDepth(depth + 1);
        v.Items.push_back(ParseValue(depth + 1));
      }
      FLex.Next();
    } else if (FLex.IsChar('<')) {
      CheckDepth(depth + 1);
      v.Kind = TFormValue::vkCollection;
      FLex.Next();
      while (!FLex.IsChar('>')) {
        TFormItem item;
        item.Line = FLex.Line();
        if (!FLex.IsIdent("item")) FLex.Error("'item' expected");
        FLex.Next();
        while (!FLex.IsIdent("end")) {
          if (FLex.Token() == ftEnd) FLex.Error("'end' expected");
          item.Properties.push_back(ParseProperty(depth + 1));
        }
        FLex.Next();
        v.Collection.push_back(std::move(item));
      }
      FLex.Next();
    } else if (FLex.IsChar('{')) {
      v.Kind = TFormValue::vkBinary;
      // ReadBinary needs '{' to be still current and moves past '}' itself, so there is no Next
      // before or after it.
      v.Bytes = FLex.ReadBinary();
    } else {
      FLex.Error("Property value expected");
    }
    return v;
  }

  void ParseNumber(TFormValue& v, bool negative) {
    if (FLex.Token() == ftFloat) {
      v.Kind = TFormValue::vkFloat;
      v.Float = negative ? -FLex.Float() : FLex.Float();
    } else if (FLex.Token() == ftInteger) {
      v.Kind = TFormValue::vkInteger;
      std::uint64_t m = FLex.Integer();
      constexpr auto maxPositive = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
      // The magnitude may be one larger below zero: 9223372036854775808 is accepted after '-' and
      // refused without it.
      if (m > maxPositive + (negative ? 1 : 0)) FLex.Error("Integer out of range");
      // Subtracting in unsigned arithmetic wraps, so 2^63 turns into the smallest int64, where
      // negating a signed value would overflow.
      v.Integer = negative ? static_cast<std::int64_t>(0 - m) : static_cast<std::int64_t>(m);
    } else {
      FLex.Error("Number expected");
    }
    FLex.Next();
  }

  TFormLexer FLex;
};

}  // namespace

TFormObject ParseFormText(const String& Text) { return TFormParser(Text).ParseRoot(); }
