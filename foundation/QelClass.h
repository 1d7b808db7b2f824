// TQelApplication: the process-wide application object of the library (theme queries, a timer
// pool, a stopwatch, a log file, exception logging, the instance check with its data channel),
// and the start-up and shutdown functions that create and free the one QelApplication.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/QelSessionEnd.h"
#include "foundation/QelTimerPool.h"
#include "platform/base/Component.h"
#include "platform/base/Exceptions.h"
#include "platform/base/SmallSet.h"
#include "platform/kernel/SharedMemory.h"
#include "platform/vcl/Colors.h"

class TBitmap;
class TCopyDataServer;
class TQelIniCtrl;
class TStrings;

enum TQelApplicationOption : std::uint8_t {
  aoAutoRealizePalette, aoMouseCtrlActive, aoLogAlwaysClear, aoLogException,
  aoLogHeader, aoLogNr, aoLogTime, aoLogDate,
};
using TQelApplicationOptions = TSet<TQelApplicationOption>;
enum TQelPathPrefix : std::uint8_t { ppWindows, ppSystem, ppProgram, ppFixed, ppAppData, ppAppDataLocal };
enum TQelLogAction : std::uint8_t { laNone, laClearLog, laBackupLog };
enum TQelThemeMode : std::uint8_t { ttmNone, ttmPlatform, ttmNative };
enum TQelEditModeFlag : std::uint8_t { emInsert, emShift, emCtrl, emAlt, emCaps, emNum, emScroll };
using TQelEditMode = TSet<TQelEditModeFlag>;
enum TQelExitCode : std::uint8_t { ecQuit, ecReboot, ecRestart };

using TQelExceptionEvent = TEvent<void(TObject* Sender, Exception& E, bool& Cancel)>;
using TQelMaxLogSizeEvent = TEvent<void(TObject* Sender, const String& LogName, bool& Cancel)>;
using TQelOnHeaderWrite = TEvent<void(TObject* Sender, TStrings* Target)>;
using TQelOnReceiveData = TEvent<void(TObject* Sender, const void* AData, std::int32_t ASize)>;

struct TDataReceiverItem {
  TQelOnReceiveData Handler;
};

// Window message with which the library tells its forms that the theme changed.
constexpr UINT CM_QELTHEMECHANGED = 1513;
// Application timer identifiers are $FD00 + slot, slots 1..250.
constexpr std::uint16_t QelTimerIdentBase = 0xFD00;
constexpr int QelTimerSlots = 250;

class TQelApplication : public TComponent {
  SK_CLASS(TQelApplication, TComponent)

 public:
  // The owner is ignored. InstanceName names the instance check's shared memory; empty: the
  // program's file name, upper-cased (two copies of one program then find each other).
  explicit TQelApplication(TComponent* AOwner, const String& InstanceName = String());
  ~TQelApplication() override;

  // Themes.
  bool GetThemeModeSupported(TQelThemeMode Index) const;
  bool XPThemesSupported() const;
  bool UseXPThemes() const;
  void SetUseXPThemes(bool Value);
  bool UseXPThemesQelOnly() const { return FQelOnly; }
  void SetUseXPThemesQelOnly(bool Value);
  TQelThemeMode ThemeGlobalMode() const { return FGlobalThemeMode; }
  void SetThemeGlobalMode(TQelThemeMode Value);
  bool ThemeUseColorProperty() const { return FThemeUseColorProperty; }
  void SetThemeUseColorProperty(bool Value) { FThemeUseColorProperty = Value; }
  bool XPManifestAvailable() const { return FManifest; }
  // Tells every top-level window and its children that the theme changed.
  void DoThemeChange();

  // Timers on the application's 50 ms pool; results are identifiers, 0 when none was added.
  std::uint16_t AddTimer(std::uint16_t wInterval, const TNotifyEvent& CallProc);
  std::uint16_t AddTimerExt(std::uint16_t wInterval, std::int32_t iCallCount, bool bEnabled,
                            const TNotifyEvent& CallProc);
  void RemoveTimer(std::uint16_t Ident);
  TQelTimerItem* GetTimer(std::uint16_t Ident) const;
  TQelTimerPool* Timers() const { return FTimerPool; }

  // Stopwatch on the performance counter.
  void STWStart();
  long double STWStopExt() const;
  std::int32_t STWStop() const;
  long double TimerFrequency() const { return static_cast<long double>(FTimerFrequency); }

  // Drawing helpers: an 8 x 8 pattern owned by the application.
  TBitmap* GetBrushBitmap(TColor aColor);
  TBitmap* PatternBitmap();
  TBitmap* CheckBitmap() const { return FCheckBitmap.get(); }
  void SetCheckBitmap(TBitmap* Value);
  int CheckDefWidth() const { return FCheckWidth; }
  int CheckDefHeight() const { return FCheckHeight; }
  int CheckCustomWidth() const;
  int CheckCustomHeight() const;

  String GetDefaultRegPath() const;
  // Asks the session manager to power off (ecQuit), restart (ecReboot) or end this login
  // session (ecRestart). True when it accepted; the platform application is then told to
  // terminate. Refused or unknown session: false, and the program keeps running.
  bool QuitWindows(TQelExitCode aValue);
  // Runs the session manager's commands; RunCommand unless replaced.
  void SetCommandExecutor(const TQelCommandExecutor& Value) { FCommandExecutor = Value; }

  // Instance check and the data channel to the earlier instance.
  bool IsPrevRunning() const { return FIsPrevRunning; }
  HWND PreviouseAppWin() const { return FPreviouseAppWin; }
  // Raises EInvalidOperation "No previous app instance running." without an earlier instance,
  // EOSError when the earlier instance cannot be reached.
  void SendDataToPrevApp(const void* AData, std::int32_t ASize);
  void RegisterDataReceiver(const TQelOnReceiveData& AReceiver);
  void UnregisterDataReceiver(const TQelOnReceiveData& AReceiver);
  // This instance's hidden monitor window (first instance only, else 0).
  HWND MonitorWindow() const { return FMonWnd; }

  // Exceptions and the log.
  void HandleException(TObject* Sender, Exception& E);
  // Logs the exception being handled (called inside a catch block; does nothing elsewhere).
  void LogException(TObject* Sender);
  // "#CR", "#Header" and "#Line" are commands; any other text is an entry.
  void LogWrite(const String& aValue);

  // Properties.
  const String& LogMask() const { return FMask; }
  void SetLogMask(const String& Value) { FMask = Value; }
  const String& Company() const { return FCompany; }
  void SetCompany(const String& Value) { FCompany = Value; }
  const String& Version() const { return FVersion; }
  void SetVersion(const String& Value) { FVersion = Value; }
  TQelApplicationOptions Options() const { return FOptions; }
  void SetOptions(TQelApplicationOptions Value) { FOptions = Value; }
  TQelIniCtrl* Ini() const { return FIniCtrl; }
  TQelEditMode EditMode() const { return FEditMode; }
  void SetEditMode(TQelEditMode Value);
  const TNotifyEvent& OnEditModeChange() const { return FOnEditModeChange; }
  void SetOnEditModeChange(const TNotifyEvent& Value) { FOnEditModeChange = Value; }
  std::uint8_t DlgEffectDelay() const { return FEffectDelay; }
  void SetDlgEffectDelay(std::uint8_t Value) { FEffectDelay = Value; }
  TQelPathPrefix LogPrefix() const { return FLogPrefix; }
  void SetLogPrefix(TQelPathPrefix Value);
  const String& LogName() const { return FLogName; }
  void SetLogName(const String& Value);
  std::int32_t LogMaxsize() const { return FLogMaxSize; }
  void SetLogMaxsize(std::int32_t Value) { FLogMaxSize = Value; }
  TQelLogAction LogMaxAction() const { return FlogAction; }
  void SetLogMaxAction(TQelLogAction Value) { FlogAction = Value; }
  const TQelMaxLogSizeEvent& OnMaxLogSize() const { return FOnMaxLogSize; }
  void SetOnMaxLogSize(const TQelMaxLogSizeEvent& Value) { FOnMaxLogSize = Value; }
  const TQelOnHeaderWrite& OnHeaderWrite() const { return FOnHeaderWrite; }
  void SetOnHeaderWrite(const TQelOnHeaderWrite& Value) { FOnHeaderWrite = Value; }
  const TQelExceptionEvent& OnException() const { return FOnException; }
  void SetOnException(const TQelExceptionEvent& Value) { FOnException = Value; }
  TObject* MsgBox() const { return FMsgBoxStyle; }
  void SetMsgBox(TObject* Value) { FMsgBoxStyle = Value; }
  // The platform application's title.
  String UnicodeTitle() const;
  void SetUnicodeTitle(const String& Value);

 private:
  void CheckInstance(const String& MappingName);
  String ChannelKey() const;
  void MonitorWndProc(TMessage& Message);
  String PrefixFolder(TQelPathPrefix Prefix) const;
  String HeaderText();
  String ExceptionEntry(TObject* Sender, const String& Message, const void* Address) const;
  template <class AddFn>
  std::uint16_t AddInSlot(AddFn add);

  String FMask;
  String FCompany;
  String FVersion;
  TQelApplicationOptions FOptions;
  TQelIniCtrl* FIniCtrl = nullptr;
  TQelEditMode FEditMode;
  TNotifyEvent FOnEditModeChange;
  std::uint8_t FEffectDelay = 3;
  std::unique_ptr<TBitmap> FMonoPattern;
  std::unique_ptr<TBitmap> FPatternBitmap;
  TColor FLastColor = 0x1FFFFFFF;
  TQelTimerPool* FTimerPool = nullptr;
  TQelPathPrefix FLogPrefix = ppProgram;
  String FLogName;
  String FLogNameValue;  // the value LogName was last set to, re-applied by SetLogPrefix
  std::int32_t FLogMaxSize = -1;
  std::uint8_t FUpdate = 0;
  std::int32_t FCounter = 0;
  TQelLogAction FlogAction = laNone;
  TQelMaxLogSizeEvent FOnMaxLogSize;
  TQelOnHeaderWrite FOnHeaderWrite;
  std::int64_t FTimerFrequency = 0;
  std::int64_t FStartTime = 0;
  std::unique_ptr<TBitmap> FCheckBitmap;
  TObject* FMsgBoxStyle = nullptr;
  HANDLE FMHandle = nullptr;
  String FInstanceName;
  std::unique_ptr<TCopyDataServer> FChannel;
  bool FIsPrevRunning = false;
  HWND FPrevMonWnd;
  HWND FMonWnd;
  std::vector<std::unique_ptr<TDataReceiverItem>> FDataReceivers;
  HWND FPreviouseAppWin;
  TQelExceptionEvent FOnException;
  int FCheckHeight = 0;
  int FCheckWidth = 0;
  bool FQelOnly = false;
  bool FUseXPThemes = true;
  bool FManifest = false;
  bool FThemeUseColorProperty = true;
  TQelThemeMode FGlobalThemeMode = ttmPlatform;
  TQelCommandExecutor FCommandExecutor = RunCommand;
  std::array<bool, QelTimerSlots + 1> FTimerSlots{};  // index 0 unused
};

// The one application object: made by InitQelApplication at start-up (after the platform's
// application object), freed by DoneQelApplication at shutdown; null outside that time.
extern TQelApplication* QelApplication;
TQelApplication* InitQelApplication();
void DoneQelApplication();
