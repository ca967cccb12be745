// The few words of each language the scale benches say in turn.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace scale {

// The language is the upper half of the dialect: 0x40000 shifts to 4, German, and an unlisted
// value falls back to English. The lists are static, so the returned reference stays valid.
inline const std::vector<std::string>& words(int32_t dialect) {
  static const std::vector<std::string> de{"der", "Hund", "lief", "heute", "durch", "den", "Garten"};
  static const std::vector<std::string> fr{"le", "chat", "marche", "dans", "le", "jardin", "vert"};
  static const std::vector<std::string> es{"el", "perro", "corre", "por", "el", "parque", "verde"};
  static const std::vector<std::string> en{"the", "dog", "ran", "through", "the", "green", "garden"};
  switch (dialect >> 16) {
    case 3: return fr;
    case 4: return de;
    case 2: return es;
    default: return en;
  }
}

// Counts from 0 and wraps after seven words: k = 9 in English gives index 2, "ran".
inline std::string word(int32_t dialect, int k) {
  const auto& w = words(dialect);
  return w[static_cast<size_t>(k) % w.size()];
}

}  // namespace scale
