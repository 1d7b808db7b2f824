// Who a window belongs to, for task bars, docks and window switchers: the program's name and
// class (WM_CLASS), its process and machine, and the window's icon pictures (_NET_WM_ICON).
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/display/x11/X11State.h"
#include "platform/user/WindowIcons.h"

namespace sk_x11 {

namespace {

// The instance name as the ICCCM orders it: RESOURCE_NAME when set, else the program's file
// name. The class is that name capitalised ("showcase" -> "Showcase").
std::string InstanceName() {
  const char* env = std::getenv("RESOURCE_NAME");
  if (env && *env) return env;
  return program_invocation_short_name;
}

void SetClass(TX11State& s, Window id) {
  std::string instance = InstanceName();
  std::string className = instance;
  if (!className.empty()) className[0] = char(std::toupper(static_cast<unsigned char>(className[0])));
  XClassHint hint{instance.data(), className.data()};
  XSetClassHint(s.Dpy, id, &hint);
}

// A process number means something only together with the machine it runs on.
void SetProcess(TX11State& s, Window id) {
  char host[HOST_NAME_MAX + 1] = {};
  if (gethostname(host, sizeof(host) - 1) != 0) return;
  char* list[] = {host};
  XTextProperty text{};
  if (!XStringListToTextProperty(list, 1, &text)) return;
  XSetWMClientMachine(s.Dpy, id, &text);
  XFree(text.value);
  long pid = long(getpid());
  XChangeProperty(s.Dpy, id, s.Atoms.NetWmPid, XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(&pid), 1);
}

}  // namespace

void ApplyIdentity(TX11State& s, Window id) {
  SetClass(s, id);
  SetProcess(s, id);
}

void UpdateIcons(TX11State& s, HWND hwnd, TXWindow& xw) {
  const TWindowIcons* icons = WindowIconsOf(hwnd);
  if (!icons || icons->Version == xw.IconVersion) return;
  xw.IconVersion = icons->Version;
  if (icons->Images.empty()) {
    XDeleteProperty(s.Dpy, xw.Id, s.Atoms.NetWmIcon);
    return;
  }
  // Width, height, then the pixels of each picture; Xlib takes 32-bit items as longs.
  std::vector<long> data;
  for (const TWindowIconImage& image : icons->Images) {
    data.push_back(image.Width);
    data.push_back(image.Height);
    data.insert(data.end(), image.Argb.begin(), image.Argb.end());
  }
  XChangeProperty(s.Dpy, xw.Id, s.Atoms.NetWmIcon, XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(data.data()), int(data.size()));
}

}  // namespace sk_x11
