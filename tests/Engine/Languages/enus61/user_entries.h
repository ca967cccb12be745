// The user's word and root entries that the US English tests speak or
// print: a word entry replaces "tomato" by its translation, read as text,
// and a root entry gives the root its translation. Each case configures
// the user's dictionaries of US English while it lives and says what the
// sentence with the entry must read as.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "Shared/Bridge/pv_bridge.h"

namespace enus61_test {

inline constexpr const char* kUserEntrySentence = "I like tomato.";

// The entry files, written once per program and removed at its end.
class UserEntries {
 public:
  struct Case {
    bool main;  // the word entry, else the root entry
    const char* as;
  };
  static constexpr Case kCases[] = {{true, "I like potatoes and gravy."}, {false, "I like potato."}};

  UserEntries()
      : words_(file("words.txt", "tomato\tpotatoes and gravy\n")), roots_(file("roots.txt", "tomato\tpotato\n")) {}
  ~UserEntries() {
    std::remove(words_.c_str());
    std::remove(roots_.c_str());
  }
  // Puts the case's entry in force: true when the bridge took it.
  bool configure(const Case& c) const {
    return pv_dict_configure_user_lang(0x10000, c.main ? words_.c_str() : nullptr, c.main ? nullptr : roots_.c_str(),
                                       nullptr) == 0;
  }
  static bool clear() { return pv_dict_configure_user_lang(0x10000, nullptr, nullptr, nullptr) == 0; }

 private:
  static std::string file(const char* name, const std::string& content) {
    const std::string path = ::testing::TempDir() + "enus61-" + std::to_string(::getpid()) + "-" + name;
    std::ofstream(path, std::ios::binary) << content;
    return path;
  }
  std::string words_, roots_;
};

}  // namespace enus61_test
