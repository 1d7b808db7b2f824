// TCustomMemo and TMemo: the multi-line edit with word wrap, scroll bars, alignment and the
// Lines list, which reads and writes the memo's text line by line.
#include "platform/base/ClassRegistry.h"
#include "platform/base/Publisher.h"
#include "platform/vcl/EditPublish.h"
#include "platform/vcl/StdEdits.h"

namespace {

// The memo keeps its text as one string, and the Lines list holds no copy of it. Each read splits
// that string at '\n', and each edit of a line splits it, changes the pieces, joins them and hands
// the whole text back through SetText. So a change made to the text elsewhere shows in Lines at
// once, while a loop over Lines splits the whole text at each step. The memo's own setters ignore
// an equal value and otherwise lay out again, repaint or recreate the window.
const TEnumNames ScrollStyleNames = {"ssNone", "ssHorizontal", "ssVertical", "ssBoth"};

// The memo's text split at its line breaks; a break at the very end opens no further line.
class TMemoStrings : public TStrings {
 public:
  explicit TMemoStrings(TCustomMemo* Memo) : FMemo(Memo) {}

  int Count() const override { return static_cast<int>(Split().size()); }
  String Get(int Index) const override {
    std::vector<String> lines = Split();
    Check(Index, static_cast<int>(lines.size()) - 1);
    return lines[Index];
  }
  void Put(int Index, const String& S) override {
    std::vector<String> lines = Split();
    Check(Index, static_cast<int>(lines.size()) - 1);
    lines[Index] = S;
    Join(lines);
  }
  void Insert(int Index, const String& S) override {
    std::vector<String> lines = Split();
    // Index may equal the number of lines here, which appends; Get, Put and Delete stop at the
    // last line.
    Check(Index, static_cast<int>(lines.size()));
    lines.insert(lines.begin() + Index, S);
    Join(lines);
  }
  void Delete(int Index) override {
    std::vector<String> lines = Split();
    Check(Index, static_cast<int>(lines.size()) - 1);
    lines.erase(lines.begin() + Index);
    Join(lines);
  }
  void Clear() override { FMemo->SetText(""); }
  void SetText(const String& Value) override {
    String text;
    for (size_t i = 0; i < Value.size(); ++i) {
      if (Value[i] == '\r') {
        text += '\n';
        // Skips the second half of a "\r\n" pair, which would otherwise count as another break:
        // "a\r\nb\rc" becomes "a\nb\nc", the only break that Split knows.
        if (i + 1 < Value.size() && Value[i + 1] == '\n') ++i;
      } else {
        text += Value[i];
      }
    }
    FMemo->SetText(text);
  }

 private:
  std::vector<String> Split() const {
    std::vector<String> lines;
    const String& text = FMemo->Text();
    size_t start = 0;
    // "a\n\nb" gives "a", "" and "b". For "a\n" start reaches 2, the text's size, and the loop
    // ends with one line; an empty text gives none.
    while (start < text.size()) {
      size_t end = text.find('\n', start);
      if (end == String::npos) end = text.size();
      lines.push_back(text.substr(start, end - start));
      start = end + 1;
    }
    return lines;
  }
  void Join(const std::vector<String>& lines) {
    String text;
    for (size_t i = 0; i < lines.size(); ++i) text += (i ? "\n" : "") + lines[i];
    FMemo->SetText(text);
  }
  void Check(int Index, int Last) const {
    if (Index < 0 || Index > Last) Error("List index out of bounds (%d)", Index);
  }

  // Not owned: the memo owns this list through FLines.
  TCustomMemo* FMemo;
};

}  // namespace

SK_CLASS_IMPL(TCustomMemo)

SK_PUBLISH(TMemo) {
  PublishEditCommon(p);
  p.Enum("Alignment", &T::Alignment, &T::SetAlignment, AlignmentNames(), taLeftJustify);
  p.Object("Lines", &T::Lines);
  p.Enum("ScrollBars", &T::ScrollBars, &T::SetScrollBars, ScrollStyleNames, ssNone);
  p.Bool("WantReturns", &T::WantReturns, &T::SetWantReturns, true);
  p.Bool("WantTabs", &T::WantTabs, &T::SetWantTabs, false);
  p.Bool("WordWrap", &T::WordWrap, &T::SetWordWrap, true);
}

TCustomMemo::TCustomMemo(TComponent* AOwner) : TCustomEdit(AOwner), FLines(std::make_unique<TMemoStrings>(this)) {
  FMultiLine = true;
  FWordWrap = true;
  FWantReturns = true;
  SetBounds(0, 0, 185, 89);
}

TCustomMemo::~TCustomMemo() = default;

void TCustomMemo::CreateParams(TCreateParams& Params) {
  inherited::CreateParams(Params);
  if (FScrollBars == ssVertical || FScrollBars == ssBoth) Params.Style |= WS_VSCROLL;
  if (FScrollBars == ssHorizontal || FScrollBars == ssBoth) Params.Style |= WS_HSCROLL;
}

void TCustomMemo::SetWordWrap(bool Value) {
  if (FWordWrap == Value) return;
  FWordWrap = Value;
  Relayout();
}

void TCustomMemo::SetScrollBars(TScrollStyle Value) {
  if (FScrollBars == Value) return;
  FScrollBars = Value;
  // The scroll bars are window styles set in CreateParams, so an existing window must be made
  // again; without one, the next creation picks up the new value.
  if (HandleAllocated()) RecreateWnd();
}

void TCustomMemo::SetAlignment(TAlignment Value) {
  if (FAlignment == Value) return;
  FAlignment = Value;
  Invalidate();
}

TPoint TCustomMemo::CaretPoint() const {
  const std::u32string& chars = Chars();
  int pos = CaretPos();
  int line = 0, lineStart = 0;
  for (int i = 0; i < pos; ++i)
    if (chars[i] == U'\n') ++line, lineStart = i + 1;
  return {pos - lineStart, line};
}

[[maybe_unused]] static const bool Registered = (RegisterClasses({TMemo::StaticClass()}), true);
