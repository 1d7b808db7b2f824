// What the open dialog form does: entering folders, following the filter or a typed mask,
// putting the selection into the name edit, accepting names (with the default extension and
// the existence checks), and previewing pictures.
#include <filesystem>

#include "platform/vcl/Dialogs.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/OpenDialogForm.h"
#include "platform/vcl/StdCtrls.h"

namespace fs = std::filesystem;

namespace {

// Carries out what the user does in the open dialog. Each change of folder or mask goes through
// EnterFolder, which keeps FFolder, FEntries and the list box in step, so a row's index is also
// its index in FEntries. OpenClicked decides whether the typed text is a mask, a folder or file
// names, and hands names to Accept. Accept checks them, stores them in the dialog component and
// asks CanClose before it ends the form with mrOk. Masks typed by the user override the filter
// until FilterChanged clears them.
String Trim(const String& S) {
  size_t a = S.find_first_not_of(" \t"), b = S.find_last_not_of(" \t");
  return a == String::npos ? String() : S.substr(a, b - a + 1);
}

// "a.txt" "b c.txt" (a multiple selection) into its names; a plain name stays one name.
std::vector<String> SplitNames(const String& Text) {
  if (Text.find('"') == String::npos) return {Text};
  std::vector<String> names;
  size_t i = 0;
  while ((i = Text.find('"', i)) != String::npos) {
    size_t end = Text.find('"', i + 1);
    // A name without its closing quote runs to the end of the text; i then lies past the end and
    // the loop stops.
    if (end == String::npos) end = Text.size();
    if (String name = Text.substr(i + 1, end - i - 1); !name.empty()) names.push_back(name);
    i = end + 1;
    if (i >= Text.size()) break;
  }
  return names;
}

bool HasWildcard(const String& S) { return S.find_first_of("*?") != String::npos; }

}  // namespace

bool TOpenDialogForm::EnterFolder(const String& Path) {
  fs::path target(Path);
  // Lets a bare entry name from the list work as a path below the current folder. Path may be
  // FFolder itself, as in FilterChanged, so it is copied into target before FFolder changes.
  if (target.is_relative()) target = fs::path(FFolder) / target;
  target = target.lexically_normal();
  if (target.has_relative_path() && !target.has_filename()) target = target.parent_path();  // "a/b/" -> "a/b"
  std::vector<TFolderEntry> entries;
  try {
    // Lists into a local first: if that fails, the folder, the entries and the list on screen all
    // stay as they were.
    entries = ListFolder(target.string(), CurrentMasks());
  } catch (EInOutError& e) {
    // FFolder is still empty on the constructor's first attempt, which then falls back to "/"
    // without a message.
    if (!FFolder.empty()) Warn(e.Message());
    return false;
  }
  FFolder = target.string();
  FEntries = std::move(entries);
  FFolderEdit->SetText(FFolder);
  FFileList->Items()->Clear();
  for (const TFolderEntry& e : FEntries) FFileList->Items()->Add(e.Name);
  if (!FEntries.empty()) FFileList->SetTopIndex(0);
  ShowPreview(String());
  return true;
}

std::vector<String> TOpenDialogForm::CurrentMasks() const {
  if (!FTypedMasks.empty()) return FTypedMasks;
  int index = FFilterCombo ? FFilterCombo->ItemIndex() : -1;
  if (index < 0 || index >= static_cast<int>(FFilters.size())) return {};
  return FFilters[index].Masks;
}

void TOpenDialogForm::FilterChanged(TObject*) {
  FTypedMasks.clear();
  // The combo box counts from 0, FilterIndex from 1.
  FDialog->SetFilterIndex(FFilterCombo->ItemIndex() + 1);
  EnterFolder(FFolder);
}

void TOpenDialogForm::UpClicked(TObject*) {
  fs::path folder(FFolder);
  // The parent of the root is the root itself, so going up stops there.
  if (folder.has_parent_path() && folder.parent_path() != folder) EnterFolder(folder.parent_path().string());
}

void TOpenDialogForm::ListClicked(TObject*) {
  String names;
  int files = 0;
  for (int i = 0; i < static_cast<int>(FEntries.size()); ++i) {
    bool chosen = FFileList->MultiSelect() ? FFileList->Selected(i) : i == FFileList->ItemIndex();
    if (!chosen || FEntries[i].Folder) continue;
    if (!names.empty()) names += ' ';
    names += '"';
    names += FEntries[i].Name;
    names += '"';
    ++files;
  }
  // A single name drops its quotes; several keep them, so that SplitNames can tell them apart
  // again.
  if (files == 1) names = names.substr(1, names.size() - 2);
  // Choosing only folders leaves a name already typed in place.
  if (files > 0) FFileNameEdit->SetText(names);
  int index = FFileList->ItemIndex();
  bool file = index >= 0 && index < static_cast<int>(FEntries.size()) && !FEntries[index].Folder;
  ShowPreview(file ? (fs::path(FFolder) / FEntries[index].Name).string() : String());
}

void TOpenDialogForm::ListDblClicked(TObject*) {
  int index = FFileList->ItemIndex();
  if (index < 0 || index >= static_cast<int>(FEntries.size())) return;
  if (FEntries[index].Folder) {
    if (EnterFolder(FEntries[index].Name)) FFileNameEdit->SetText(String());
  } else {
    Accept({FEntries[index].Name});
  }
}

void TOpenDialogForm::OpenClicked(TObject*) {
  // Enter on a folder in the list enters it.
  int index = FFileList->ItemIndex();
  // The focus matters: a folder can stay selected while the user types a name, and the button must
  // then use the name.
  if (FFileList->Focused() && index >= 0 && index < static_cast<int>(FEntries.size()) && FEntries[index].Folder) {
    ListDblClicked(FFileList);
    return;
  }
  String text = Trim(FFileNameEdit->Text());
  if (text.empty()) return;
  if (HasWildcard(text) && text.find('"') == String::npos) {
    // A mask typed in lists what it matches until the filter is chosen again.
    fs::path typed(text);
    if (typed.has_parent_path() && !EnterFolder(typed.parent_path().string())) return;
    FTypedMasks = {typed.filename().string()};
    EnterFolder(FFolder);
    FFileNameEdit->SetText(typed.filename().string());
    return;
  }
  std::vector<String> names = SplitNames(text);
  if (names.size() == 1) {
    fs::path path = fs::path(FFolder) / names[0];  // an absolute name replaces the folder
    std::error_code error;
    // With the error code, a path that can't be examined counts as no folder instead of throwing,
    // and goes on to Accept.
    if (fs::is_directory(path, error)) {
      if (EnterFolder(path.string())) FFileNameEdit->SetText(String());
      return;
    }
  }
  Accept(names);
}

void TOpenDialogForm::Accept(const std::vector<String>& Names) {
  TOpenOptions options = FDialog->Options();
  std::vector<String> paths;
  // One bad name rejects them all: the paths gather in a local list, and the dialog component
  // isn't touched until each name has passed.
  for (const String& name : Names) {
    fs::path path = (fs::path(FFolder) / name).lexically_normal();
    // Done before the checks, so they test the final name: "note" with the default extension "txt"
    // is looked for as "note.txt".
    if (!path.has_extension() && !FDialog->DefaultExt().empty()) path += "." + FDialog->DefaultExt();
    std::error_code error;
    if (options.Contains(ofPathMustExist) && !fs::is_directory(path.parent_path(), error)) {
      Warn(path.parent_path().string() + "\nThe folder does not exist.\nCheck the path and try again.");
      return;
    }
    if (options.Contains(ofFileMustExist) && !fs::is_regular_file(path, error)) {
      Warn(path.string() + "\nFile not found.\nCheck the file name and try again.");
      return;
    }
    paths.push_back(path.string());
  }
  if (paths.empty()) return;
  // The new names must be in place before CanClose runs, so the old FileName is kept here for a
  // refusal.
  String previous = FDialog->FileName();
  FDialog->SetFileName(paths.front());
  FDialog->Files()->Clear();
  for (const String& p : paths) FDialog->Files()->Add(p);
  if (!FDialog->CanClose()) {
    FDialog->SetFileName(previous);
    FDialog->Files()->Clear();
    return;
  }
  SetModalResult(mrOk);
}

void TOpenDialogForm::Warn(const String& Text) {
  ::MessageBox(Handle(), Text, Caption(), MB_OK | MB_ICONWARNING);
}

void TOpenDialogForm::ShowPreview(const String& Path) {
  // Without the preview pane the label below isn't created either.
  if (!FPreview) return;
  FPreview->Picture()->SetGraphic(nullptr);
  String caption = "(None)";
  if (!Path.empty()) {
    try {
      FPreview->Picture()->LoadFromFile(Path);
      if (TGraphic* g = FPreview->Picture()->Graphic()) {
        caption = Format("%d x %d", g->Width(), g->Height());
        // Large pictures shrink to the preview; small ones keep their size.
        FPreview->SetStretch(g->Width() > FPreview->Width() || g->Height() > FPreview->Height());
      }
    } catch (Exception&) {
      // A file that fails to load leaves an empty preview with a caption; browsing goes on without
      // a message box.
      FPreview->Picture()->SetGraphic(nullptr);
      caption = "(Not a picture)";
    }
  }
  FPreviewLabel->SetCaption(caption);
}
