// TOpenDialogForm: the form of the open dialogs: the folder line with its "up" button, the list
// of sub-folders and matching files, the file name edit, the file type combo, Open and Cancel,
// and for pictures a preview of the selected file.
#pragma once

#include <vector>

#include "platform/vcl/DialogForm.h"
#include "platform/vcl/FileList.h"
#include "platform/vcl/StdLists.h"

class TOpenDialog;
class TEdit;
class TListBox;
class TComboBox;
class TButton;
class TSpeedButton;
class TImage;
class TLabel;
class TPanel;

class TOpenDialogForm : public TDialogForm {
  SK_CLASS(TOpenDialogForm, TDialogForm)
 public:
  // Starts in the dialog's InitialDir (else the folder of its FileName, else the current one)
  // with the dialog's filter; Preview adds the picture preview at the right.
  TOpenDialogForm(TOpenDialog* Dialog, bool Preview);

  // The folder shown (an absolute path).
  const String& Folder() const { return FFolder; }
  // Lists Path (absolute or relative to the folder shown). An unreadable folder gives an error
  // box and keeps the folder shown; returns whether the folder changed.
  bool EnterFolder(const String& Path);
  // What the list shows, in order.
  const std::vector<TFolderEntry>& Entries() const { return FEntries; }

  TEdit* FolderEdit() const { return FFolderEdit; }
  TSpeedButton* UpButton() const { return FUpButton; }
  TListBox* FileList() const { return FFileList; }
  TEdit* FileNameEdit() const { return FFileNameEdit; }
  TComboBox* FilterCombo() const { return FFilterCombo; }
  TButton* OpenButton() const { return FOpenButton; }
  TButton* CancelButton() const { return FCancelButton; }
  // The preview (Preview only, else null) and the line under it with the picture's size.
  TImage* PreviewImage() const { return FPreview; }
  TLabel* PreviewLabel() const { return FPreviewLabel; }

 private:
  void BuildControls(bool Preview);
  // The Open button, Enter, and a double click: enters a folder or accepts a file.
  void OpenClicked(TObject* Sender);
  void ListClicked(TObject* Sender);
  void ListDblClicked(TObject* Sender);
  void FilterChanged(TObject* Sender);
  void UpClicked(TObject* Sender);
  void DrawEntry(TWinControl* Control, int Index, const TRect& Rect, TOwnerDrawState State);
  // Accepts the names (relative to the folder or absolute): checks, then ends the dialog.
  void Accept(const std::vector<String>& Names);
  void ShowPreview(const String& Path);
  // The masks of the chosen filter, or those typed into the file name edit.
  std::vector<String> CurrentMasks() const;
  void Warn(const String& Text);

  TOpenDialog* FDialog;
  String FFolder;
  std::vector<TFilterEntry> FFilters;
  std::vector<String> FTypedMasks;  // a wildcard name typed in replaces the filter's masks
  std::vector<TFolderEntry> FEntries;
  TEdit* FFolderEdit = nullptr;
  TSpeedButton* FUpButton = nullptr;
  TListBox* FFileList = nullptr;
  TEdit* FFileNameEdit = nullptr;
  TComboBox* FFilterCombo = nullptr;
  TButton* FOpenButton = nullptr;
  TButton* FCancelButton = nullptr;
  TPanel* FPreviewPanel = nullptr;
  TImage* FPreview = nullptr;
  TLabel* FPreviewLabel = nullptr;
};
