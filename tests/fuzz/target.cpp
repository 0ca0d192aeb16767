/*
 * Connects a target's `Seeds` and `Check` to libFuzzer. The seeds are written out once at the
 * start, then each input goes to `Check`; a broken condition aborts the process, which libFuzzer
 * reports as a crash.
 */
#include "fuzz/target.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace vekt::fuzz {

Text AsText(ByteView input) {
  Text text = FromUtf8Bytes(input);
  // UTF-8 cannot express a lone surrogate, so replacement characters are turned into one to test
  // ill-formed UTF-16 too.
  std::ranges::replace(text, u'\uFFFD', char16_t{0xD800});
  return text;
}

std::vector<Bytes> TextSeeds(std::initializer_list<TextView> texts) {
  std::vector<Bytes> seeds;
  for (const TextView text : texts) seeds.push_back(ToUtf8Bytes(text));
  return seeds;
}

void Violated(const char* file, int line, const char* condition) {
  std::fprintf(stderr, "%s:%d: ERROR: this does not hold: %s\n", file, line, condition);
  std::abort();
}

}  // namespace vekt::fuzz

/// libFuzzer takes seeds only from files, so they are written to the folder that VEKT_FUZZ_SEEDS names.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const char* folder = std::getenv("VEKT_FUZZ_SEEDS");
  if (folder == nullptr) return 0;
  int number = 0;
  for (const vekt::Bytes& seed : vekt::fuzz::Seeds()) {
    // The folder must exist already, since the stream does not create it.
    std::ofstream file(std::string(folder) + "/seed-" + std::to_string(++number), std::ios::binary);
    REQUIRE(file << std::string(seed.begin(), seed.end()));
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vekt::fuzz::Check({data, size});
  return 0;
}
