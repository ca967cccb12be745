// The base-letter table is the generated file latin_bases.tsv, compiled in
// as it stands and read into a sorted array on first use.
#include "Engine/Text/latin_class.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

// The assembler copies the table into read-only data, so an edited table takes effect only when
// this unit is built again. The zero byte lies after the end symbol and is not part of the text
// between the two symbols.
__asm__(".pushsection .rodata\n"
        ".balign 16\n"
        ".globl pv_latin_bases_begin\n"
        ".hidden pv_latin_bases_begin\n"
        "pv_latin_bases_begin:\n"
        ".incbin \"" PV_TEXT_DATA_DIR "/latin_bases.tsv\"\n"
        ".globl pv_latin_bases_end\n"
        ".hidden pv_latin_bases_end\n"
        "pv_latin_bases_end:\n"
        ".byte 0\n"
        ".popsection\n");
// These must be declared as arrays: the name then stands for the symbol's address. A pointer
// declaration would read the table's first bytes as an address.
extern "C" const char pv_latin_bases_begin[];
extern "C" const char pv_latin_bases_end[];

namespace {

struct LatinBase {
  uint32_t code_point;
  uint32_t base;
};

// A row is a hexadecimal code point, a tab and a letter: 1EA1, tab, a would give {0x1EA1, 'a'}.
// Only the first byte after the tab counts. Lines that are empty, start with # or have nothing
// after a tab are skipped.
std::vector<LatinBase> parse_bases() {
  std::vector<LatinBase> rows;
  std::string_view text(pv_latin_bases_begin, static_cast<std::size_t>(pv_latin_bases_end - pv_latin_bases_begin));
  while (!text.empty()) {
    const std::size_t eol = text.find('\n');
    const std::string_view line = text.substr(0, eol);
    text = eol == std::string_view::npos ? std::string_view{} : text.substr(eol + 1);
    const std::size_t tab = line.find('\t');
    if (line.empty() || line[0] == '#' || tab == std::string_view::npos || tab + 1 >= line.size()) continue;
    const std::string hex(line.substr(0, tab));
    rows.push_back({static_cast<uint32_t>(std::strtoul(hex.c_str(), nullptr, 16)),
                    static_cast<uint8_t>(line[tab + 1])});
  }
  // base_of searches by halving and needs this order. The sort does not keep equal rows in file
  // order, so a code point should be listed only once.
  std::sort(rows.begin(), rows.end(), [](const LatinBase& a, const LatinBase& b) { return a.code_point < b.code_point; });
  return rows;
}

const std::vector<LatinBase>& bases() {
  // Parsed once, at the first call; the language makes this initialisation safe between threads.
  static const std::vector<LatinBase> rows = parse_bases();
  return rows;
}

int base_of(uint32_t cp) {
  const std::vector<LatinBase>& t = bases();
  const auto it = std::lower_bound(t.begin(), t.end(), cp, [](const LatinBase& r, uint32_t c) { return r.code_point < c; });
  return it != t.end() && it->code_point == cp ? static_cast<int>(it->base) : 0;
}

bool ascii_letter(uint32_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The eight letters of the code page above U+00FF: byte and code point.
constexpr uint32_t kHighLetters[8][2] = {{0x83, 0x0192}, {0x8A, 0x0160}, {0x8C, 0x0152}, {0x8E, 0x017D},
                                         {0x9A, 0x0161}, {0x9C, 0x0153}, {0x9E, 0x017E}, {0x9F, 0x0178}};

}  // namespace

extern "C" {

int kavro61_latin_letter_byte(uint32_t byte) {
  if (byte > 0xFF) return 0;
  if (ascii_letter(byte)) return 1;
  if (byte >= 0xC0) return byte != 0xD7 && byte != 0xF7 ? 1 : 0;
  for (const auto& h : kHighLetters)
    if (h[0] == byte) return 1;
  return 0;
}

int kavro61_latin_byte(uint32_t cp) {
  if (cp < 128) return ascii_letter(cp) ? static_cast<int>(cp) : 0;
  if (cp >= 192 && cp <= 255) return cp != 0xD7 && cp != 0xF7 ? static_cast<int>(cp) : 0;
  // Tested before the base table, so U+0160 gives its own byte 0x8A and not a plain letter.
  for (const auto& h : kHighLetters)
    if (h[1] == cp) return static_cast<int>(h[0]);
  return base_of(cp);
}

int kavro61_latin_base_byte(uint32_t byte) {
  if (byte < 128) return ascii_letter(byte) ? static_cast<int>(byte) : 0;
  // Bytes from 0xC0 up equal their code points; the eight high letters are translated first, so
  // 0x8A is looked up as U+0160.
  uint32_t cp = byte;
  for (const auto& h : kHighLetters)
    if (h[0] == byte) cp = h[1];
  return base_of(cp);
}
}

int pv::text::latin_base_count() { return static_cast<int>(bases().size()); }
