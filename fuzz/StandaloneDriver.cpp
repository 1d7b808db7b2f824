// Runs a fuzz target without libFuzzer: every file of the given folders, then a fixed set of
// mutations of each (truncations, bit flips, byte runs), so the regression test reaches past
// the seeds while staying deterministic.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

// Stands in for the fuzzer's own main. Each corpus file is read whole and given to the target
// unchanged, then its variants are built in memory from that copy. A target reports failure by
// aborting the process, so the closing message is reached only when no input failed.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

void Run(const std::vector<std::uint8_t>& bytes) { LLVMFuzzerTestOneInput(bytes.data(), bytes.size()); }

void RunMutations(const std::vector<std::uint8_t>& seed) {
  // Seeding from the length alone makes every run repeat the same edits, whatever order the folder
  // lists its files in.
  std::uint32_t state = 0x9E3779B9u ^ static_cast<std::uint32_t>(seed.size());
  auto next = [&state] {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
  };
  // The step keeps this to 16 truncations at most: a 100-byte seed steps by 7 and is cut at 0, 7
  // and so on to 98.
  for (std::size_t cut = 0; cut < seed.size(); cut += 1 + seed.size() / 16) {
    Run(std::vector<std::uint8_t>(seed.begin(), seed.begin() + static_cast<std::ptrdiff_t>(cut)));
  }
  // An empty seed has to be skipped, because the position is taken modulo its size.
  for (int round = 0; round < 200 && !seed.empty(); ++round) {
    std::vector<std::uint8_t> copy = seed;
    int edits = 1 + static_cast<int>(next() % 4);
    for (int e = 0; e < edits; ++e) {
      std::size_t at = next() % copy.size();
      switch (next() % 3) {
        case 0: copy[at] ^= static_cast<std::uint8_t>(1u << (next() % 8)); break;
        case 1: copy[at] = static_cast<std::uint8_t>(next()); break;
        default: copy[at] = (next() & 1) ? 0xFF : 0x00; break;
      }
    }
    Run(copy);
  }
}

}  // namespace

int main(int argc, char** argv) {
  int files = 0;
  for (int i = 1; i < argc; ++i) {
    std::filesystem::path root(argv[i]);
    if (!std::filesystem::exists(root)) {
      std::fprintf(stderr, "no corpus at %s\n", argv[i]);
      return 1;
    }
    std::vector<std::filesystem::path> paths;
    if (std::filesystem::is_directory(root)) {
      for (const auto& entry : std::filesystem::directory_iterator(root)) {
        if (entry.is_regular_file()) paths.push_back(entry.path());
      }
    } else {
      paths.push_back(root);
    }
    for (const auto& path : paths) {
      std::ifstream in(path, std::ios::binary);
      std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      Run(bytes);
      RunMutations(bytes);
      ++files;
    }
  }
  std::printf("%d corpus files and their mutations ran clean\n", files);
  // Finding no files counts as failure, so an empty folder cannot pass for a successful run.
  return files > 0 ? 0 : 1;
}
