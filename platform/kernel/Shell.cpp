// ShellExecute's "open" through posix_spawnp with an argument vector: no shell ever parses
// the file name, and a reaper thread collects the opener when it ends.
#include "platform/kernel/Shell.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

bool IsOpenVerb(const char* verb) {
  if (!verb || !*verb) return true;
  std::string v(verb);
  for (char& c : v) c = char(std::tolower(static_cast<unsigned char>(c)));
  return v == "open";
}

// "scheme:rest" with a scheme of at least two letters (so "C:" style drive names never count).
bool IsUrl(const std::string& s) {
  std::size_t colon = s.find(':');
  if (colon == std::string::npos || colon < 2) return false;
  if (!std::isalpha(static_cast<unsigned char>(s[0]))) return false;
  for (std::size_t i = 1; i < colon; ++i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return false;
  }
  return true;
}

bool Exists(const std::string& path, bool directory) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && (!directory || S_ISDIR(st.st_mode));
}

HINSTANCE Result(std::uint32_t value) { return HINSTANCE(value); }

// The success value: any value above 32 says the opener started.
constexpr std::uint32_t kStarted = 42;

}  // namespace

HINSTANCE ShellExecute(HWND, const char* verb, const char* file, const char*, const char* dir, int) {
  if (!IsOpenVerb(verb)) return Result(SE_ERR_NOASSOC);
  if (!file || !*file) return Result(SE_ERR_FNF);
  std::string target(file);
  bool hasDir = dir && *dir;
  if (hasDir && !Exists(dir, true)) return Result(SE_ERR_PNF);
  if (!IsUrl(target)) {
    if (hasDir && target[0] != '/') target = std::string(dir) + "/" + target;
    if (!Exists(target, false)) return Result(SE_ERR_FNF);
  }
  const char* chosen = std::getenv("SHIMMER_SHELL_OPEN");
  std::string opener = chosen && *chosen ? chosen : "xdg-open";
  std::vector<char*> argv = {opener.data(), target.data(), nullptr};

  posix_spawn_file_actions_t actions;
  if (posix_spawn_file_actions_init(&actions) != 0) return Result(SE_ERR_OOM);
  if (hasDir) posix_spawn_file_actions_addchdir_np(&actions, dir);
  // The opener gets no input from us.
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  pid_t pid = 0;
  int rc = posix_spawnp(&pid, opener.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return Result(rc == EACCES ? SE_ERR_ACCESSDENIED : SE_ERR_NOASSOC);
  std::thread([pid] {
    int status;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return Result(kStarted);
}
