// Costs of the standard dialogs: a message box built, shown and answered; a folder of 1000
// files listed with a filter; and the open dialog shown on that folder and cancelled.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/FileList.h"

namespace {

namespace fs = std::filesystem;

struct TSetup {
  TSetup() {
    InitApplication();
    // Every dialog is answered as soon as its loop runs.
    SetDialogHook([](TCustomForm* dialog) { dialog->SetModalResult(mrCancel); });
  }
  ~TSetup() {
    SetDialogHook(nullptr);
    DoneApplication();
  }
  THeadlessDisplay Display{1024, 768};
};

// A folder of 1000 files (half of them .txt) and 20 sub-folders, removed at the end.
struct TFolder {
  TFolder() : Path(fs::temp_directory_path() / ("sk-dialogs-bench-" + std::to_string(::getpid()))) {
    fs::remove_all(Path);
    for (int i = 0; i < 20; ++i) fs::create_directories(Path / ("folder" + std::to_string(i)));
    for (int i = 0; i < 1000; ++i) std::ofstream(Path / ("file" + std::to_string(i) + (i % 2 ? ".txt" : ".dat")));
  }
  ~TFolder() { fs::remove_all(Path); }
  fs::path Path;
};

void BM_MessageBoxShownAndAnswered(benchmark::State& state) {
  TSetup s;
  for (auto _ : state)
    benchmark::DoNotOptimize(MessageBox(HWND(), "The effect has changed. Save the changes before closing?",
                                        "Effect designer", MB_YESNOCANCEL | MB_ICONQUESTION));
}
BENCHMARK(BM_MessageBoxShownAndAnswered)->Unit(benchmark::kMicrosecond);

void BM_ListFolderWithFilter(benchmark::State& state) {
  TFolder folder;
  for (auto _ : state) benchmark::DoNotOptimize(ListFolder(folder.Path.string(), {"*.txt"}));
}
BENCHMARK(BM_ListFolderWithFilter)->Unit(benchmark::kMicrosecond);

void BM_OpenDialogOnALargeFolder(benchmark::State& state) {
  TSetup s;
  TFolder folder;
  TOpenDialog dialog(nullptr);
  dialog.SetFilter("Text (*.txt)|*.txt|All (*.*)|*.*");
  dialog.SetInitialDir(folder.Path.string());
  for (auto _ : state) benchmark::DoNotOptimize(dialog.Execute());
}
BENCHMARK(BM_OpenDialogOnALargeFolder)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
