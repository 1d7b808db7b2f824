// Reading and writing a text form of many components (the sample classes of the tests).
#include <benchmark/benchmark.h>

#include "platform/base/FormReader.h"
#include "platform/base/FormWriter.h"
#include "tests/platform/base/FormSample.cpp"

namespace {

// Times the text form of a component tree in both directions. MakeFormText builds the sample form
// and returns its text, in which each component after the first refers to the one before it, so
// references have to be resolved as well as plain values. It also registers the sample classes, so
// it must run before any text is read.
String MakeFormText(int components) {
  form_sample::RegisterSampleClasses();
  form_sample::TSampleForm form(nullptr);
  form.SetName("Form1");
  for (int i = 0; i < components; ++i) {
    auto* rec = new form_sample::TSampleRec(&form);
    rec->SetName("Rec" + std::to_string(i));
    rec->SetEffect("[ FADE ] - Pixel");
    rec->SetTime(650);
    rec->SetRotation(form_sample::krRotate90);
    rec->Font()->SetName("Segoe UI");
    rec->Lines()->Add("Example line");
    rec->Data.assign(64, static_cast<std::uint8_t>(i));
    if (i > 0) rec->SetPeer(static_cast<form_sample::TSampleRec*>(form.Components(i - 1)));
  }
  return WriteComponentToText(&form);
}

void BM_ReadForm(benchmark::State& state) {
  String text = MakeFormText(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    form_sample::TSampleForm form(nullptr);
    ReadComponentFromText(text, &form);
    benchmark::DoNotOptimize(form.ComponentCount());
  }
  // Throughput is counted in bytes of form text, which lets the 20 and 200 component runs be
  // compared.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ReadForm)->Arg(20)->Arg(200);

void BM_WriteForm(benchmark::State& state) {
  String text = MakeFormText(static_cast<int>(state.range(0)));
  form_sample::TSampleForm form(nullptr);
  // The form to be written comes from reading the text back, outside the timed loop, so only
  // writing is measured.
  ReadComponentFromText(text, &form);
  for (auto _ : state) {
    String out = WriteComponentToText(&form);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_WriteForm)->Arg(20)->Arg(200);

}  // namespace

BENCHMARK_MAIN();
