// The entry of the libFuzzer build (tools/fuzz). YUNXU_FUZZ_LIST=1 prints the readers, one a line, in the
// order in which an input's first byte picks them.
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "fuzz/stored_texts.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  yunxu::fuzz::prepare();
  if (std::getenv("YUNXU_FUZZ_LIST")) {
    for (const auto& reader : yunxu::fuzz::readers())
      std::printf("%.*s\n", int(reader.name.size()), reader.name.data());
    std::exit(0);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  try {
    yunxu::fuzz::feed({reinterpret_cast<const char*>(data), size});
  } catch (const std::exception& error) {
    std::fprintf(stderr, "fault: %s\n", error.what());
    std::abort();
  }
  return 0;
}
