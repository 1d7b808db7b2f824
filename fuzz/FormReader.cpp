// Fuzz target: arbitrary bytes read as form text into a fresh root of the sample classes.
// Errors must come as exceptions of the platform; text that reads must write back to text
// that reads again to the same text.
#include <cstdint>
#include <cstdlib>

#include "platform/base/Exceptions.h"
#include "platform/base/FormReader.h"
#include "platform/base/FormWriter.h"
// The sample classes live with the tests; they are compiled into this program directly.
#include "tests/platform/base/FormSample.cpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool registered = (form_sample::RegisterSampleClasses(), true);
  (void)registered;
  String text(reinterpret_cast<const char*>(data), size);
  String written;
  try {
    form_sample::TSampleForm form(nullptr);
    ReadComponentFromText(text, &form);
    written = WriteComponentToText(&form);
  } catch (const Exception&) {
    return 0;
  }
  form_sample::TSampleForm again(nullptr);
  ReadComponentFromText(written, &again);
  if (WriteComponentToText(&again) != written) std::abort();
  return 0;
}
