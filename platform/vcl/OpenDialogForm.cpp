// The open dialog form's controls, their layout and look: the folder line, the owner-drawn list
// with folder and file glyphs, the name and type rows, the buttons and the picture preview.
#include "platform/vcl/OpenDialogForm.h"

#include <algorithm>
#include <filesystem>

#include "platform/vcl/Buttons.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/StdCtrls.h"

namespace fs = std::filesystem;

namespace {

// Builds the open dialog's controls and paints the rows of its list. The constructor must create
// the controls before it enters the first folder, because EnterFolder fills the folder line and
// the list and resets the preview. Events are forwarded to the form's action methods, which
// replace FEntries; DrawEntry then reads the entry by row index. The controls are created with the
// form as their owner, so nothing here deletes them. Positions are fixed pixels, with most of them
// derived from ListWidth.
constexpr int ListWidth = 414, PreviewWidth = 164;

// The "up one level" glyph: an arrow pointing up out of a bar; clFuchsia is transparent.
std::unique_ptr<TBitmap> UpGlyph() {
  auto bmp = std::make_unique<TBitmap>(16, 16, pf24bit);
  TCanvas* c = bmp->Canvas();
  // Fills the whole bitmap first, so that what the arrow and the bar leave uncovered is
  // transparent.
  c->Brush()->SetColor(clFuchsia);
  c->FillRect(Rect(0, 0, 16, 16));
  c->Brush()->SetColor(clBlack);
  c->FillRect(Rect(7, 5, 9, 13));  // the shaft
  // Each row is two pixels wider than the one above: 7 to 9 at the tip, 4 to 12 in the fourth.
  for (int row = 0; row < 4; ++row) c->FillRect(Rect(7 - row, 2 + row, 9 + row, 3 + row));  // the head
  c->FillRect(Rect(3, 13, 13, 14));  // the bar the arrow leaves
  return bmp;
}

// A 16 x 14 folder (a tab and a yellow body) or a page with a folded corner.
void DrawEntryGlyph(TCanvas* c, int x, int y, bool Folder) {
  c->Pen()->SetColor(TColor(0x404040));
  if (Folder) {
    c->Brush()->SetColor(TColor(0x40C0F0));
    c->Polygon({{x, y + 2}, {x + 5, y + 2}, {x + 7, y + 4}, {x + 15, y + 4}, {x + 15, y + 13}, {x, y + 13}});
    // A lighter line under the tab, drawn inside the outline.
    c->Pen()->SetColor(TColor(0xA0F0FF));
    c->MoveTo(x + 1, y + 6);
    c->LineTo(x + 15, y + 6);
  } else {
    c->Brush()->SetColor(clWhite);
    c->Polygon({{x + 2, y}, {x + 10, y}, {x + 13, y + 3}, {x + 13, y + 14}, {x + 2, y + 14}});
    c->MoveTo(x + 10, y);
    c->LineTo(x + 10, y + 3);
    c->LineTo(x + 13, y + 3);
  }
}

}  // namespace

SK_CLASS_IMPL(TOpenDialogForm)

TOpenDialogForm::TOpenDialogForm(TOpenDialog* Dialog, bool Preview)
    : TDialogForm(nullptr), FDialog(Dialog), FFilters(ParseFilter(Dialog->Filter())) {
  SetName("OpenDialogForm");
  SetCaption(Dialog->Title().empty() ? String("Open") : Dialog->Title());
  BuildControls(Preview);

  // The folder to start in: InitialDir, the folder of FileName, else the current one.
  std::error_code error;
  // The error code overloads are used throughout, so a folder that has vanished or can't be read
  // doesn't throw out of the constructor.
  fs::path start = fs::current_path(error);
  fs::path given(Dialog->FileName());
  // InitialDir wins over the folder in FileName. With no InitialDir, "/tmp/a.txt" starts in /tmp
  // if that exists, and only "a.txt" goes into the name edit.
  if (!Dialog->InitialDir().empty() && fs::is_directory(Dialog->InitialDir(), error)) {
    start = fs::absolute(Dialog->InitialDir(), error);
  } else if (given.has_parent_path() && fs::is_directory(given.parent_path(), error)) {
    start = fs::absolute(given.parent_path(), error);
  }
  FFileNameEdit->SetText(given.filename().string());
  // If the starting folder can't be listed, the root is tried, so that the form still opens on
  // some folder.
  if (!EnterFolder(start.lexically_normal().string())) EnterFolder("/");
}

void TOpenDialogForm::BuildControls(bool Preview) {
  // Names, positions and parents a control in one step. Where naming changes a caption that should
  // be empty, it is cleared after this call.
  auto place = [this](TControl* c, const char* name, int left, int top, int width, int height) {
    c->SetName(name);
    c->SetBounds(left, top, width, height);
    c->SetParent(this);
  };
  auto label = [&](const char* name, const char* caption, int left, int top, TWinControl* focus) {
    TLabel* l = new TLabel(this);
    l->SetCaption(caption);
    l->SetFocusControl(focus);
    place(l, name, left, top, 0, 0);
    return l;
  };

  FFolderEdit = new TEdit(this);
  // Only shows the current folder: it can't be edited and the Tab key skips it. EnterFolder writes
  // it.
  FFolderEdit->SetReadOnly(true);
  FFolderEdit->SetColor(clBtnFace);
  FFolderEdit->SetTabStop(false);
  place(FFolderEdit, "FolderEdit", 64, 8, ListWidth - 64 - 28, 21);
  label("LookInLabel", "Look in:", 8, 12, nullptr);
  FUpButton = new TSpeedButton(this);
  FUpButton->SetGlyph(UpGlyph().get());
  FUpButton->SetHint("Up one level");
  FUpButton->SetOnClick([this](TObject* s) { UpClicked(s); });
  place(FUpButton, "UpButton", 8 + ListWidth - 23, 7, 23, 23);
  FUpButton->SetCaption("");  // naming gave it the name as caption

  FFileList = new TListBox(this);
  FFileList->SetStyle(lbOwnerDrawFixed);
  FFileList->SetItemHeight(18);
  // Read once, while the form is built; ListClicked asks the list, not the options, which mode
  // applies.
  FFileList->SetMultiSelect(FDialog->Options().Contains(ofAllowMultiSelect));
  FFileList->SetTabStop(true);
  FFileList->SetOnDrawItem([this](TWinControl* c, int i, const TRect& r, TOwnerDrawState s) { DrawEntry(c, i, r, s); });
  FFileList->SetOnClick([this](TObject* s) { ListClicked(s); });
  FFileList->SetOnDblClick([this](TObject* s) { ListDblClicked(s); });
  // Backspace in the list goes up one folder.
  FFileList->SetOnKeyDown([this](TObject* s, WORD& key, TShiftState) {
    if (key != VK_BACK) return;
    // Clearing the key marks it as handled, so the list doesn't process it as well.
    key = 0;
    UpClicked(s);
  });
  place(FFileList, "FileList", 8, 36, ListWidth, 184);

  FFileNameEdit = new TEdit(this);
  FFileNameEdit->SetTabStop(true);
  // The width comes to 251, so the edit ends at 339, eight pixels before the buttons at 347. The
  // filter row uses the same sum.
  place(FFileNameEdit, "FileNameEdit", 88, 230, ListWidth - 88 - 83 + 8, 21);
  label("FileNameLabel", "File &name:", 8, 234, FFileNameEdit);

  FFilterCombo = new TComboBox(this);
  FFilterCombo->SetStyle(csDropDownList);
  FFilterCombo->SetTabStop(true);
  place(FFilterCombo, "FilterCombo", 88, 258, ListWidth - 88 - 83 + 8, 21);
  for (const TFilterEntry& f : FFilters) FFilterCombo->Items()->Add(f.Description);
  label("FilterLabel", "Files of &type:", 8, 262, FFilterCombo);
  // std::clamp needs a lower bound no greater than the upper one, hence the test. With three
  // filters a FilterIndex of 0 selects the first item and 9 the last.
  if (!FFilters.empty())
    FFilterCombo->SetItemIndex(std::clamp(FDialog->FilterIndex(), 1, static_cast<int>(FFilters.size())) - 1);
  // Attached after the first item is chosen, so that choice can't run FilterChanged while controls
  // are still being built.
  FFilterCombo->SetOnChange([this](TObject* s) { FilterChanged(s); });

  FOpenButton = new TButton(this);
  FOpenButton->SetCaption("&Open");
  FOpenButton->SetDefault(true);
  FOpenButton->SetTabStop(true);
  FOpenButton->SetOnClick([this](TObject* s) { OpenClicked(s); });
  place(FOpenButton, "OpenButton", 8 + ListWidth - 75, 229, 75, 23);

  FCancelButton = new TButton(this);
  FCancelButton->SetCaption("Cancel");
  FCancelButton->SetCancel(true);
  // The modal result alone closes the form, so this button needs no click handler.
  FCancelButton->SetModalResult(mrCancel);
  FCancelButton->SetTabStop(true);
  place(FCancelButton, "CancelButton", 8 + ListWidth - 75, 257, 75, 23);

  // 430 pixels without the preview; the pane and its margin make it 602.
  int width = 8 + ListWidth + 8;
  if (Preview) {
    FPreviewPanel = new TPanel(this);
    FPreviewPanel->SetBevelOuter(bvLowered);
    place(FPreviewPanel, "PreviewPanel", width, 36, PreviewWidth, PreviewWidth);
    // Naming the panel gave it a caption, as with the up button, and it would show behind the
    // picture.
    FPreviewPanel->SetCaption("");
    FPreview = new TImage(this);
    FPreview->SetName("PreviewImage");
    FPreview->SetAlign(alClient);
    // ShowPreview switches stretching per picture: small ones are centred at their own size, large
    // ones shrink and keep their proportions.
    FPreview->SetCenter(true);
    FPreview->SetProportional(true);
    FPreview->SetParent(FPreviewPanel);
    FPreviewLabel = new TLabel(this);
    FPreviewLabel->SetAutoSize(false);
    FPreviewLabel->SetAlignment(taCenter);
    FPreviewLabel->SetCaption("(None)");
    place(FPreviewLabel, "PreviewLabel", width, 36 + PreviewWidth + 6, PreviewWidth, 16);
    width += PreviewWidth + 8;
  }
  SetClientWidth(width);
  SetClientHeight(290);
  SetActiveControl(FFileNameEdit);
}

void TOpenDialogForm::DrawEntry(TWinControl*, int Index, const TRect& Rect, TOwnerDrawState) {
  TCanvas* c = FFileList->Canvas();
  // Done before the index test, so a row without an entry still gets its background.
  c->FillRect(Rect);
  if (Index < 0 || Index >= static_cast<int>(FEntries.size())) return;
  const TFolderEntry& entry = FEntries[Index];
  // The glyph changes the brush colour; style and colour are saved here and restored before the
  // text, so that it is drawn with the row's own brush.
  TBrushStyle brush = c->Brush()->Style();
  TColor back = c->Brush()->Color();
  // Centres the 14 pixel glyph in the row: with the item height of 18 it starts two pixels down.
  DrawEntryGlyph(c, Rect.Left + 2, Rect.Top + (Rect.Height() - 14) / 2, entry.Folder);
  c->Brush()->SetColor(back);
  c->Brush()->SetStyle(brush);
  // The parameter Rect hides the function of that name, hence the "::". The text starts at 22,
  // four pixels after the glyph's 16 pixel cell.
  TRect text = ::Rect(Rect.Left + 22, Rect.Top, Rect.Right, Rect.Bottom);
  c->TextRect(text, entry.Name, TTextFormat{tfSingleLine, tfVerticalCenter, tfNoPrefix, tfEndEllipsis});
}
