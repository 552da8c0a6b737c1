/*
 * Builds a Driver from flag-value pairs, then answers standard input line by line on standard
 * output until the input ends or the driver has quit.
 */
#include <filesystem>
#include <iostream>

#include "driver/driver.h"

namespace {

using namespace yunxu;

constexpr const char* usage =
    R"(usage: tools/drive --db DIR --home DIR [--seed N] [--now "2030-01-01 12:00:00"])";

Driver::Options read_options(const Texts& arguments) {
  Driver::Options options;
  // Steps over a flag and its value together; with three arguments, i reaches 2 and the flag
  // without a value is rejected. A repeated flag keeps its last value.
  for (std::size_t i = 0; i < arguments.size(); i += 2) {
    if (i + 1 == arguments.size()) throw std::runtime_error(usage);
    const std::string& value = arguments[i + 1];
    if (arguments[i] == "--db") {
      options.db = std::filesystem::absolute(value);
    } else if (arguments[i] == "--home") {
      options.home = std::filesystem::absolute(value);
    } else if (arguments[i] == "--seed") {
      options.seed = parse<int64_t>(value);
    } else if (arguments[i] == "--now") {
      options.now = parse<DateTime>(value);
    } else {
      throw std::runtime_error(usage);
    }
  }
  if (options.db.empty() || options.home.empty()) throw std::runtime_error(usage);
  return options;
}

}  // namespace

int main(int count, char** arguments) {
  try {
    Driver driver(read_options(Texts(arguments + 1, arguments + count)));
    // Quitting is tested before reading, so no further line is awaited after it.
    for (std::string line; !driver.has_quit() && std::getline(std::cin, line);) {
      // Blank lines get no reply; std::endl flushes each answer so that a caller on a pipe isn't
      // left waiting.
      if (!trim(line).empty()) std::cout << driver.answer(std::string(trim(line))).dump() << std::endl;
    }
    return 0;
  } catch (const std::exception& error) {
    // An exception escaping from an answer also ends the session here, with status 2.
    std::cerr << "drive: " << error.what() << '\n';
    return 2;
  }
}
