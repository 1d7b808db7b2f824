// TQelApplication: construction and destruction in their fixed order, theme queries, pattern
// bitmaps, the default registry path, and the start-up and shutdown functions.
#include "foundation/QelClass.h"

#include "foundation/QelIniCtrl.h"
#include "platform/gdi/SysMetrics.h"
#include "platform/kernel/Clock.h"
#include "platform/kernel/CopyDataChannel.h"
#include "platform/themes/Themes.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/UtilityWindows.h"
#include "platform/user/Windows.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Canvas.h"
#include "platform/vcl/Forms.h"

// Sets up and tears down the library's process-wide object and answers its theme, drawing, title
// and registry questions. Theme setters store the new value before DoThemeChange notifies the
// forms, so a handler that asks back sees the new state. Pattern bitmaps are made on first request
// and kept, the black one being derived from the coloured one. InitQelApplication and
// DoneQelApplication bracket the object's life through the global pointer.
SK_CLASS_IMPL(TQelApplication)

TQelApplication* QelApplication = nullptr;

TQelApplication::TQelApplication(TComponent*, const String& InstanceName) : TComponent(nullptr) {
  FOptions = {aoMouseCtrlActive, aoLogAlwaysClear, aoLogHeader, aoLogNr};
  SetLogName(String());
  FMask = "#tdl";
  // FTimerPool and FIniCtrl are still null here, so the instance check cannot rely on either.
  if (!ComponentState().Contains(csDesigning)) CheckInstance(InstanceName);
  FTimerPool = TQelTimerPool::CreateRunTime(nullptr, 50);
  FEditMode = {emInsert};
  FIniCtrl = new TQelIniCtrl(nullptr);
  QueryPerformanceFrequency(&FTimerFrequency);
  // The system's check-box sheet is a grid of 4 x 3 images of the menu check-mark size.
  FCheckWidth = GetSystemMetrics(SM_CXMENUCHECK);
  FCheckHeight = GetSystemMetrics(SM_CYMENUCHECK);
}

// The smart pointers are reset by hand to fix the order: left to themselves they would be
// destroyed after this body, when the mapping handle is closed and the monitor window gone.
// FIniCtrl and FTimerPool are plain pointers owned by this object, so they need the explicit
// delete.
TQelApplication::~TQelApplication() {
  delete FIniCtrl;
  FMonoPattern.reset();
  FPatternBitmap.reset();
  delete FTimerPool;
  FCheckBitmap.reset();
  FChannel.reset();
  if (FMHandle) CloseHandle(FMHandle);
  if (FMonWnd) DeallocateHWnd(FMonWnd);
  FDataReceivers.clear();
}

bool TQelApplication::GetThemeModeSupported(TQelThemeMode Index) const {
  switch (Index) {
    case ttmNone: return true;
    case ttmPlatform: return IsThemeActive();
    case ttmNative: return false;
  }
  return false;
}

// The style services' answer is the session's theme, not this program's application
// properties: switching themes off here must not make them look unavailable.
bool TQelApplication::XPThemesSupported() const { return IsThemeActive(); }

// Needs three things at once: the library's own switch, an active session theme and theming
// enabled for this program.
bool TQelApplication::UseXPThemes() const { return FUseXPThemes && IsThemeActive() && IsAppThemed(); }

void TQelApplication::SetUseXPThemes(bool Value) {
  // A request to switch themes on without an active session theme is dropped silently and the
  // property stays false. Switching them off is still recorded in that case, but the next check
  // returns before anything is notified.
  if (Value == FUseXPThemes || (Value && !XPThemesSupported())) return;
  FUseXPThemes = Value;
  if (ComponentState().Contains(csDesigning) || !IsThemeActive()) return;
  if (Application) SendMessage(Application->Handle(), WM_THEMECHANGED, 0, 0);
  if (Value) {
    SetThemeAppProperties(STAP_ALLOW_NONCLIENT | STAP_ALLOW_CONTROLS);
  } else if (!FQelOnly) {
    SetThemeAppProperties(0);
  }
  DoThemeChange();
}

void TQelApplication::SetUseXPThemesQelOnly(bool Value) {
  if (Value == FQelOnly) return;
  FQelOnly = Value;
  // Switching this on while the global mode is not ttmPlatform restores the program's theme
  // properties and notifies the forms. In the other cases only the flag changes.
  if (Value && FGlobalThemeMode != ttmPlatform) {
    SetThemeAppProperties(STAP_ALLOW_NONCLIENT | STAP_ALLOW_CONTROLS);
    DoThemeChange();
  }
}

void TQelApplication::SetThemeGlobalMode(TQelThemeMode Value) {
  if (Value == FGlobalThemeMode) return;
  FGlobalThemeMode = Value;
  DoThemeChange();
}

namespace {
// Depth first in child order: every windowed control with a window hears WM_THEMECHANGED.
void SendThemeChangedToWindows(TWinControl* parent) {
  for (int i = 0; i < parent->ControlCount(); ++i) {
    auto* child = dynamic_cast<TWinControl*>(parent->Controls(i));
    if (!child) continue;
    // A control without a window gets no message, yet the recursion below still visits its
    // children.
    if (child->HandleAllocated()) SendMessage(child->Handle(), WM_THEMECHANGED, 0, 0);
    SendThemeChangedToWindows(child);
  }
}
}  // namespace

void TQelApplication::DoThemeChange() {
  if (!Screen) return;
  // A copy: a form may close itself on the notification.
  std::vector<TCustomForm*> forms;
  for (int i = 0; i < Screen->FormCount(); ++i) forms.push_back(Screen->Forms(i));
  for (TCustomForm* form : forms) {
    // Sent to hidden forms as well; only the messages to a form's controls depend on its being
    // visible.
    form->Perform(CM_QELTHEMECHANGED);
    if (form->Visible()) {
      // Graphic controls have no window: they hear the library's message through Perform.
      for (int i = 0; i < form->ControlCount(); ++i) form->Controls(i)->Perform(CM_QELTHEMECHANGED);
      SendThemeChangedToWindows(form);
    }
    // The form's own window comes last, after its children, and is left out when only the
    // library's controls are concerned.
    if (!FQelOnly && form->HandleAllocated()) SendMessage(form->Handle(), WM_THEMECHANGED, 0, 0);
  }
}

// Returns one shared bitmap that stays owned by the application. A call with another colour
// repaints it, so a caller must finish with one colour before asking for the next.
TBitmap* TQelApplication::GetBrushBitmap(TColor aColor) {
  if (!FPatternBitmap) {
    FPatternBitmap = std::make_unique<TBitmap>(8, 8);
    TCanvas* canvas = FPatternBitmap->Canvas();
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 8; ++x) canvas->SetPixels(x, y, clWhite);
    }
  }
  // FLastColor starts at 0x1FFFFFFF, so the first ordinary colour is always drawn; repeating the
  // last colour skips the drawing.
  if (aColor != FLastColor) {
    TCanvas* canvas = FPatternBitmap->Canvas();
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 8; ++x) {
        // Only pixels whose coordinates differ in parity are painted: (1, 0) takes the colour, (0,
        // 0) stays white. The white half never needs redrawing when the colour changes.
        if ((x % 2) != (y % 2)) canvas->SetPixels(x, y, aColor);
      }
    }
    FLastColor = aColor;
  }
  return FPatternBitmap.get();
}

TBitmap* TQelApplication::PatternBitmap() {
  if (!FMonoPattern) {
    FMonoPattern = std::make_unique<TBitmap>();
    // Side effect of the first call: the shared brush bitmap is left black until another colour is
    // requested.
    FMonoPattern->Assign(GetBrushBitmap(clBlack));
  }
  return FMonoPattern.get();
}

void TQelApplication::SetCheckBitmap(TBitmap* Value) {
  if (!FCheckBitmap) FCheckBitmap = std::make_unique<TBitmap>();
  FCheckBitmap->Assign(Value);
}

// A custom sheet is read as six images side by side, so 78 pixels of width give 13 each and the
// height is used whole. Without a sheet both sizes are 0.
int TQelApplication::CheckCustomWidth() const { return FCheckBitmap ? FCheckBitmap->Width() / 6 : 0; }
int TQelApplication::CheckCustomHeight() const { return FCheckBitmap ? FCheckBitmap->Height() : 0; }

// Joins company, title and version, each closed by one backslash: "Co", "Viewer" and "2.0" give
// Software\Co\Viewer\2.0\. An empty or all-spaces company or version is left out, while a blank
// title is replaced by the executable name.
String TQelApplication::GetDefaultRegPath() const {
  auto withSlash = [](const String& s) { return !s.empty() && s.back() == '\\' ? s : s + '\\'; };
  auto blank = [](const String& s) { return s.find_first_not_of(' ') == String::npos; };
  String path = "Software\\";
  if (!blank(FCompany)) path += withSlash(FCompany);
  const String title = UnicodeTitle();
  path += withSlash(blank(title) ? (Application ? Application->ExeName() : String()) : title);
  if (!blank(FVersion)) path += withSlash(FVersion);
  return path;
}

bool TQelApplication::QuitWindows(TQelExitCode aValue) {
  const TQelSessionRequest request = aValue == ecQuit     ? TQelSessionRequest::srPowerOff
                                     : aValue == ecReboot ? TQelSessionRequest::srReboot
                                                          : TQelSessionRequest::srLogOff;
  const std::vector<String> command = SessionCommand(request);
  // Tested left to right, so an unset executor is not called; a nonzero result counts as refusal,
  // and the program is told to terminate only after success.
  if (command.empty() || !FCommandExecutor || FCommandExecutor(command) != 0) return false;
  if (Application) Application->Terminate();
  return true;
}

void TQelApplication::SetEditMode(TQelEditMode Value) {
  // Setting the current mode again does not notify, so a handler that writes the same value back
  // does not recurse.
  if (Value == FEditMode) return;
  FEditMode = Value;
  if (FOnEditModeChange) FOnEditModeChange(this);
}

String TQelApplication::UnicodeTitle() const { return Application ? Application->Title() : String(); }

void TQelApplication::SetUnicodeTitle(const String& Value) {
  if (Application) Application->SetTitle(Value);
}

TQelApplication* InitQelApplication() {
  if (QelApplication) throw EInvalidOperation("The library's application object exists already");
  QelApplication = new TQelApplication(nullptr);
  return QelApplication;
}

// The global still points to the object while its destructor runs and becomes null afterwards,
// which lets InitQelApplication create a new one.
void DoneQelApplication() {
  delete QelApplication;
  QelApplication = nullptr;
}
