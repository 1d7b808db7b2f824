// Fuzz target: arbitrary bytes read as the form text of a form with windowed and graphic
// controls; what reads is laid out, given windows, shown and painted into a memory DC, and
// must write back to text that reads again to the same text.
#include <cstdint>
#include <cstdlib>

#include "platform/base/Exceptions.h"
#include "platform/base/FormReader.h"
#include "platform/base/FormWriter.h"
#include "platform/gdi/Gdi.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Forms.h"

extern "C" void __lsan_disable() __attribute__((weak));
extern "C" void __lsan_enable() __attribute__((weak));

namespace {

// The application object and the font configuration's caches live for the whole run.
bool StartUp() {
  if (__lsan_disable) __lsan_disable();
  InitApplication();
  HDC dc = CreateCompatibleDC(HDC());
  DeleteDC(dc);
  if (__lsan_enable) __lsan_enable();
  return true;
}

String ReadAndWrite(const String& text) {
  TForm form(nullptr);
  ReadComponentFromText(text, &form);
  form.HandleNeeded();
  form.Show();
  Application->ProcessMessages();
  HDC dc = CreateCompatibleDC(HDC());
  HBITMAP bmp = CreateCompatibleBitmap(dc, 64, 64);
  HGDIOBJ old = SelectObject(dc, bmp);
  form.PaintTo(dc, 0, 0);
  SelectObject(dc, old);
  DeleteObject(bmp);
  DeleteDC(dc);
  return WriteComponentToText(&form);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool started = StartUp();
  (void)started;
  String text(reinterpret_cast<const char*>(data), size);
  String written;
  try {
    written = ReadAndWrite(text);
  } catch (const Exception&) {
    return 0;
  }
  if (ReadAndWrite(written) != written) std::abort();
  return 0;
}
