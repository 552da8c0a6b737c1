// The fuzzers' seed corpus, replayed through their own code: every reader of stored texts reads its seeds,
// and every other text too, giving an error or a value that writes back to the same meaning.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "fuzz/stored_texts.h"

namespace yunxu::fuzz {
namespace {

namespace fs = std::filesystem;

struct Seed {
  std::string reader;
  std::string name;
  std::string text;
};

std::vector<Seed> seeds() {
  std::vector<Seed> found;
  for (const auto& file : fs::recursive_directory_iterator(YUNXU_FUZZ_CORPUS)) {
    if (!file.is_regular_file()) continue;
    std::ostringstream text;
    text << std::ifstream(file.path(), std::ios::binary).rdbuf();
    found.push_back({file.path().parent_path().filename(), file.path().filename(), text.str()});
  }
  return found;
}

TEST(StoredTexts, EveryReaderReadsTheCorpusBackToTheSameMeaning) {
  prepare();
  const std::vector<Seed> corpus = seeds();
  ASSERT_GE(corpus.size(), 30u);
  for (const Seed& seed : corpus) {
    // A seed names a reader that exists.
    EXPECT_NO_THROW(feed(seed.reader, seed.text)) << seed.reader << "/" << seed.name;
    for (const Reader& reader : readers()) {
      try {
        reader.feed(seed.text);
      } catch (const std::exception& error) {
        ADD_FAILURE() << reader.name << " on " << seed.reader << "/" << seed.name << ": " << error.what();
      }
    }
  }
}

}  // namespace
}  // namespace yunxu::fuzz
