// The module table: loading by name, exports, and the test switches.
#include <gtest/gtest.h>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/Modules.h"

namespace {
BOOL Answer() { return 42; }
}  // namespace

TEST(Modules, Msimg32ExportsTransparentBltAndNamesIgnoreCase) {
  HMODULE m = LoadLibrary("MSIMG32.DLL");
  ASSERT_TRUE(m);
  EXPECT_EQ(LoadLibrary("msimg32"), m);
  EXPECT_EQ(GetModuleHandle("msimg32.dll"), m);
  auto proc = reinterpret_cast<TTransparentBltProc>(GetProcAddress(m, "TransparentBlt"));
  EXPECT_EQ(proc, &TransparentBlt);
  EXPECT_EQ(GetProcAddress(m, "transparentblt"), nullptr);  // export names are exact
  EXPECT_EQ(GetProcAddress(m, "AlphaBlend"), nullptr);
  EXPECT_FALSE(LoadLibrary("nosuch.dll"));
  // Two successful loads need two releases, since GetModuleHandle adds no reference. The third
  // call therefore fails.
  EXPECT_TRUE(FreeLibrary(m));
  EXPECT_TRUE(FreeLibrary(m));
  EXPECT_FALSE(FreeLibrary(m));
  EXPECT_FALSE(GetModuleHandle("msimg32.dll"));  // unloaded
  EXPECT_TRUE(GetModuleHandle("user32.dll"));    // system modules are always there
}

TEST(Modules, SwitchesHideAnExportOrAWholeModule) {
  HMODULE m = LoadLibrary("msimg32.dll");
  SetModuleExportDisabled("msimg32.dll", "TransparentBlt", true);
  EXPECT_EQ(GetProcAddress(m, "TransparentBlt"), nullptr);
  SetModuleExportDisabled("msimg32.dll", "TransparentBlt", false);
  EXPECT_NE(GetProcAddress(m, "TransparentBlt"), nullptr);
  FreeLibrary(m);
  // The switch ignores case and a missing extension, as loading does.
  SetModuleDisabled("MsImg32", true);
  EXPECT_FALSE(LoadLibrary("msimg32.dll"));
  SetModuleDisabled("msimg32", false);
  EXPECT_TRUE(LoadLibrary("msimg32.dll"));
  FreeLibrary(LoadLibrary("msimg32.dll"));
}

TEST(Modules, RegisteredExportsAreFound) {
  RegisterModuleExport("user32.dll", "GetScrollBarInfo", reinterpret_cast<FARPROC>(&Answer));
  FARPROC p = GetProcAddress(GetModuleHandle("USER32"), "GetScrollBarInfo");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(reinterpret_cast<BOOL (*)()>(p)(), 42);
}
