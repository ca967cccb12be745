// The Mexican Spanish default configuration text: the Castilian text's
// frame and presets under the section "[2.1]", with 31 phonemes: the
// Castilian rows without T and Y, which seseo and the merged palatal leave
// the dialect without.
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Languages/eses61/eses61_program.h"
#include "Engine/Languages/esmx61/esmx61_program.h"
#include "Engine/Runtime/program/rvm_record.h"

namespace esmx61 {
namespace {

const char* const kSection[] = {
    "[2.1]",
    "Path=spkesmx61.syn",
    "Version=6.1",
};

// The Castilian rows without T (84) and Y (89), numbered again from 0.
std::vector<std::string> phoneme_rows() {
  std::vector<std::string> rows;
  for (const char* row : eses61::kPhonemes) {
    const std::string_view r(row);
    const std::string_view values = r.substr(r.find('=') + 1);
    if (values.starts_with("84 ") || values.starts_with("89 ")) continue;
    rows.push_back("Phoneme" + std::to_string(rows.size()) + "=" + std::string(values));
  }
  return rows;
}

}  // namespace

const std::string& ini_text() {
  // Never destroyed: a detached engine thread may still read it while the
  // process exits.
  static const std::string& text = *new std::string([] {
    static const std::vector<std::string> rows = phoneme_rows();
    std::vector<const char*> items;
    for (const std::string& row : rows) items.push_back(row.c_str());
    return rvm::configuration_text(kSection, eses61::kVoicePresets, items);
  }());
  return text;
}

}  // namespace esmx61
