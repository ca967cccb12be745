/*
 * Scans the brackets of a text before the JSON library sees it, so a text nested too deeply is
 * refused without building any value.
 */
#include "Platform/json_text.h"

namespace parlandor::platform {

bool json_nesting_within(const std::string& text, size_t most) {
  size_t depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      // Skips the escaped character, so that an escaped quote does not end the string.
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // With most 2, [[1]] passes and [[[ fails at its third bracket.
      if (++depth > most) return false;
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return true;
}

nlohmann::json parse_json(const std::string& text, size_t most) {
  if (!json_nesting_within(text, most)) return nlohmann::json(nlohmann::json::value_t::discarded);
  return nlohmann::json::parse(text, nullptr, false);
}

}  // namespace parlandor::platform
