#include "Engine/Text/german_input.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Runtime/dictionaries/rvm_dict.h"
#include "Engine/Runtime/memory/pvv_context.h"
#include "Engine/Text/cp1252.h"
#include "Engine/Text/inline_tag.h"

namespace german_input {
namespace {

thread_local kavro_german_sources g_sources{};

using pv::text::append_buffer;
using Bytes = const unsigned char*;

constexpr int32_t kGerman = 0x40000;
constexpr std::size_t kMaxParts = 128;
constexpr std::size_t kReadingSize = 8192;

bool german_letter(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c != 0xD7 && c != 0xF7) || c == 0x8C ||
         c == 0x9C;
}
bool digit(unsigned char c) { return c >= '0' && c <= '9'; }
bool word_char(unsigned char c) { return german_letter(c) || digit(c) || c == '\'' || c == '_'; }
bool blank(unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool amount_white(unsigned char c) { return c == ' ' || c == '\t' || c == 0xA0; }

// The annotation at pos as the steps count it: with voice tags every one
// (the pause form "vp" is the pipeline's own and is read as text here);
// without them only phonetic blocks, and where the step says so the word
// stress marks. No annotation: length 0.
kavro_inline_tag annotation(const char* t, std::size_t n, std::size_t pos, int voice_tags, bool stress_marks) {
  kavro_inline_tag tag{};
  if (t[pos] != '`') return tag;
  kavro_inline_tag_read(&tag, t + pos, n - pos, 0);
  if (tag.length == 0 || voice_tags != 0) return tag;
  if (tag.type == KAVRO_TAG_PHONES || (stress_marks && tag.type == KAVRO_TAG_EMPHASIS)) return tag;
  return kavro_inline_tag{};
}

// The end of the word that starts at s: word characters, and hyphens
// between two of them.
std::size_t word_end(Bytes t, std::size_t n, std::size_t s, bool hyphens) {
  std::size_t e = s;
  while (e < n) {
    if (word_char(t[e]))
      ++e;
    else if (hyphens && t[e] == '-' && e > s && e + 1 < n && word_char(t[e + 1]))
      ++e;
    else
      break;
  }
  return e;
}

// The replacement text of an entry (empty for one without text).
std::string_view entry_text(const rvm_dict_entry* e) {
  if (e == nullptr || e->text == nullptr || e->text_length < 0) return {};
  return {e->text, static_cast<std::size_t>(e->text_length)};
}

std::size_t part_count(Bytes t, std::size_t s, std::size_t e) {
  std::size_t parts = 1;
  for (std::size_t k = s; k < e; ++k) parts += t[k] == '-' ? 1 : 0;
  return parts;
}

// The frame of a step: `body` writes the text into the buffer and says
// whether it changed anything; then the buffer replaces the text. -1 for a
// missing text and on memory, the text then as it was.
template <typename Body>
int rewrite(char** text, int64_t** offsets, std::size_t* length, Body body) {
  if (text == nullptr || offsets == nullptr || length == nullptr || *text == nullptr || *offsets == nullptr)
    return -1;
  try {
    append_buffer out;
    if (body(*text, reinterpret_cast<Bytes>(*text), *offsets, *length, out) && !out.replace(text, offsets, length))
      return -1;
  } catch (const std::bad_alloc&) {
    return -1;
  }
  return 0;
}

// Walks the text annotation by annotation and word by word: annotations and
// bytes outside words are copied, a text-style annotation with a value
// switches words off until the next one, and each word [s, e) goes to
// `word`, which writes it. The buffer replaces the text when `word` (or
// `on_tag`) changed something.
template <typename Tag, typename Word>
int walk(char** text, int64_t** offsets, std::size_t* length, int voice_tags, bool stress_marks, bool hyphens,
         bool after_word_char, Tag on_tag, Word word) {
  return rewrite(text, offsets, length, [&](const char* t, Bytes u, const int64_t* o, std::size_t n,
                                            append_buffer& out) {
    bool changed = false, style = false;
    for (std::size_t pos = 0; pos < n;) {
      const kavro_inline_tag tag = annotation(t, n, pos, voice_tags, stress_marks);
      if (tag.length != 0) {
        if (tag.type == KAVRO_TAG_TEXT_MODE) style = tag.value != 0;
        changed = on_tag(out, tag, pos) || changed;
        pos += tag.length;
        continue;
      }
      // A word starts at a word character that does not follow one (a
      // word character after an annotation or a block is the rest of a
      // word, unless the step takes it as a start).
      const bool starts = word_char(u[pos]) && (after_word_char || pos == 0 || !word_char(u[pos - 1]));
      if (style || !starts) {
        out.put(t + pos, 1, o + pos);
        ++pos;
        continue;
      }
      const std::size_t e = word_end(u, n, pos, hyphens);
      changed = word(out, pos, e) || changed;
      pos = e;
    }
    return changed;
  });
}

// The phonetic blocks of a text, each from its opener "`[" to its "]".
std::vector<std::string_view> blocks_of(std::string_view text) {
  std::vector<std::string_view> blocks;
  for (std::size_t at = text.find("`["); at != std::string_view::npos; at = text.find("`[", at)) {
    const std::size_t close = text.find(']', at + 2);
    if (close == std::string_view::npos) break;
    blocks.push_back(text.substr(at, close + 1 - at));
    at = close + 1;
  }
  return blocks;
}

// The phone codes of a text's blocks; false for a malformed block.
bool phones_of(std::string_view text, std::vector<int>* phones) {
  kavro_compound_phones it{};
  it.text = text.data();
  it.length = text.size();
  int phone = 0, r = 0;
  while ((r = compound_phone_next(&it, &phone)) == 1) phones->push_back(phone);
  return r == 0;
}

// One block of several: the opener, the inside of each in turn (a primary
// stress right after a syllable mark becomes secondary in all but the
// first) and "]".
std::string merged(const std::vector<std::string_view>& blocks) {
  std::string m = "`[";
  for (std::size_t b = 0; b < blocks.size(); ++b) {
    std::string inside(blocks[b].substr(2, blocks[b].size() - 3));
    if (b > 0)
      for (std::size_t k = 1; k < inside.size(); ++k)
        if (inside[k] == '1' && inside[k - 1] == '.') inside[k] = '2';
    m += inside;
  }
  m += ']';
  return m;
}

// A replacement of several blocks keeps a blank between them.
std::string spaced(std::string_view replacement) {
  std::string s;
  for (std::size_t k = 0; k < replacement.size(); ++k) {
    if (replacement[k] == '`' && k > 0 && replacement[k - 1] == ']') s += ' ';
    s += replacement[k];
  }
  return s;
}

// The rules' text output for a text, or false.
bool reading(std::string_view text, std::string* out) {
  if (g_sources.text_output == nullptr || text.empty()) return false;
  std::vector<char> buffer(kReadingSize);
  std::size_t got = 0;
  if (g_sources.text_output(text.data(), text.size(), buffer.data(), buffer.size(), &got) != 1 || got >= kReadingSize)
    return false;
  out->assign(buffer.data(), got);
  return true;
}

// The main dictionary's replacement of text[s, e): at most 512 bytes that
// read as Windows-1252.
const char* main_entry(const char* t, std::size_t s, std::size_t e, std::size_t* entry_length) {
  if (g_sources.main_text == nullptr || e - s < 1 || e - s > 128) return nullptr;
  const char* entry = g_sources.main_text(t + s, e - s);
  if (entry == nullptr) return nullptr;
  const std::size_t n = std::strlen(entry);
  std::size_t decoded = 0;
  if (n > rvm_dict::kMaxTranslation ||
      kavro_cp1252_decode(reinterpret_cast<Bytes>(entry), n, nullptr, 0, &decoded, nullptr) != 0)
    return nullptr;
  *entry_length = n;
  return entry;
}

// The compound step's state for one text: the overlay and the text options
// under which the rules read.
struct Compound {
  kavro_override_table overlay{};
  pvv_text_options options{};

  const rvm_dict_entry* part_entry(const char* t, std::size_t s, std::size_t e) const {
    const rvm_dict_entry* row = nullptr;
    return kavro_lexicon_find_override(&overlay, t + s, e - s, &row) == 1 ? row : nullptr;
  }

  // The whole word's entry: the resolver's, then the overlay's.
  const rvm_dict_entry* whole_entry(const char* t, std::size_t s, std::size_t e) const {
    const rvm_dict_resolver* r = kavro_active_resolver_current();
    const rvm_dict_entry* found = nullptr;
    if (r != nullptr && r->lookup != nullptr) found = r->lookup(r->self, t + s, static_cast<int32_t>(e - s));
    if (found == nullptr) found = pv::text::override_search(overlay, t + s, e - s);
    return entry_text(found).empty() ? nullptr : found;
  }

  // Every part alone gives one block: its entry, or the rules' reading.
  bool parts_one_block_each(const char* t, std::size_t s, std::size_t e) const {
    for (std::size_t p = s; p <= e;) {
      std::size_t q = p;
      while (q < e && t[q] != '-') ++q;
      std::string alone;
      if (const rvm_dict_entry* row = part_entry(t, p, q))
        alone = entry_text(row);
      else if (!reading(std::string_view(t + p, q - p), &alone))
        return false;
      if (blocks_of(alone).size() != 1) return false;
      p = q + 1;
    }
    return true;
  }

  // Writes the word [s, e) whose whole was not found but some part was.
  bool write_parts_reading(append_buffer& out, const char* t, const int64_t* o, std::size_t s, std::size_t e) const {
    auto copy = [&] {
      out.put(t + s, e - s, o + s);
      return false;
    };
    append_buffer compound_text;
    if (german_append_compound_parts(&compound_text, t, o, s, e, &overlay) != 0) return copy();
    std::string compound, word;
    const std::string_view compound_view(compound_text.bytes.data(), compound_text.bytes.size());
    if (!reading(compound_view, &compound) || !reading(std::string_view(t + s, e - s), &word)) return copy();
    std::vector<std::string_view> cb = blocks_of(compound);
    const std::size_t wb = blocks_of(word).size();
    if (wb != 0 && cb.size() >= 2 &&
        (wb == 1 || cb.size() == 2 || (cb.size() > 2 && parts_one_block_each(t, s, e)))) {
      compound = merged(cb);
      cb = blocks_of(compound);
    }
    std::vector<int> word_phones, compound_phones;
    // An unreadable reading leaves the word as it stands.
    if (!phones_of(word, &word_phones) || !phones_of(compound, &compound_phones)) return copy();
    if (!word_phones.empty() && word_phones == compound_phones) return copy();
    if (cb.empty()) return copy();
    if (cb.size() > 1) {
      if (german_append_compound_parts(&out, t, o, s, e, &overlay) != 0) return copy();
      return true;
    }
    // One block: unless the rules read the word as that very block.
    const kavro_wordseg_options* seg = kavro_wordseg_options_current();
    if (seg != nullptr && seg->reader != nullptr) {
      std::vector<char> own(4096);
      std::size_t got = 0;
      if (seg->reader(kGerman, t + s, e - s, own.data(), own.size(), &got) == 1 &&
          std::string_view(own.data(), got) == cb[0])
        return copy();
    }
    out.put_fixed(cb[0], o[s]);
    return true;
  }
};

// Puts the thread's resolver and text options back and releases the
// resolver, on every path out of the compound step.
struct CompoundScope {
  rvm_dict_resolver* resolver;
  const rvm_dict_resolver* previous;
  pvv_text_options options;
  explicit CompoundScope(rvm_dict_resolver* r)
      : resolver(r), previous(kavro_active_resolver_scope(r)), options(pvv_tls.text_options) {}
  ~CompoundScope() {
    pvv_tls.text_options = options;
    kavro_active_resolver_scope(previous);
    if (resolver != nullptr && g_sources.resolver_release != nullptr) g_sources.resolver_release(resolver);
  }
};

// The amount before a currency mark at `mark`: [start, end) of its digits,
// white space stepped over before the mark; false when there is none.
bool amount_before(Bytes t, std::size_t mark, std::size_t* start, std::size_t* end, bool* white) {
  std::size_t e = mark;
  while (e > 0 && amount_white(t[e - 1])) --e;
  *white = e != mark;
  if (e == 0 || !digit(t[e - 1])) return false;
  std::size_t s = e;
  while (s > 0 && (digit(t[s - 1]) || t[s - 1] == ',' || t[s - 1] == '.')) --s;
  while (s < e && t[s] == '.') ++s;
  // Earlier digit groups parted by white space ("1 000 000"): the longest
  // stretch that is still an amount, reached over groups of three.
  const char* c = reinterpret_cast<const char*>(t);
  for (std::size_t from = s;;) {
    std::size_t k = from;
    while (k > 0 && amount_white(t[k - 1])) --k;
    if (k == from || k == 0 || !digit(t[k - 1])) break;
    std::size_t g = k;
    while (g > 0 && digit(t[g - 1])) --g;
    if (k - g > 3) break;
    if (german_currency_amount(c, g, e) == 1) s = g;
    if (k - g != 3) break;
    from = g;
  }
  *start = s;
  *end = e;
  return true;
}

}  // namespace
}  // namespace german_input

using namespace german_input;

extern "C" {

kavro_german_sources kavro_german_sources_scope(const kavro_german_sources* sources) {
  const kavro_german_sources previous = g_sources;
  g_sources = sources != nullptr ? *sources : kavro_german_sources{};
  return previous;
}

void german_compact_input(char* text, int64_t* offsets, std::size_t* length, int voice_tags) {
  if (text == nullptr || offsets == nullptr || length == nullptr) return;
  auto* t = reinterpret_cast<unsigned char*>(text);
  const std::size_t n = *length;
  // The switches in force start as the instance's.
  int32_t phrase = pvv_tls.text_options.phrase_prediction;
  int32_t dictionary = pvv_tls.text_options.dictionary_off;
  std::size_t w = 0, r = 0;
  // Bytes move towards the start with their offsets (w never passes r).
  auto keep = [&](std::size_t count) {
    if (w != r) {
      std::memmove(t + w, t + r, count);
      std::memmove(offsets + w, offsets + r, count * sizeof(int64_t));
    }
    w += count;
    r += count;
  };
  while (r < n) {
    if (t[r] == '`') {
      if (voice_tags == 0) {
        // Nothing inside a phonetic block is changed.
        if (r + 1 < n && t[r + 1] == '[') {
          std::size_t e = r + 2;
          while (e < n && t[e] != ']') ++e;
          keep((e < n ? e + 1 : n) - r);
          continue;
        }
      } else {
        const kavro_inline_tag tag = annotation(text, n, r, voice_tags, false);
        if (tag.length != 0) {
          bool drop = false, with_blank = false;
          const auto value = static_cast<int32_t>(tag.value);
          if (tag.type == KAVRO_TAG_PHRASE) {
            drop = with_blank = value == phrase;
            phrase = value;
          } else if (tag.type == KAVRO_TAG_DICTIONARY) {
            // "da0" turns the dictionaries off: the switch it stands for.
            const int32_t off = value == 0 ? 1 : 0;
            drop = with_blank = off == dictionary;
            dictionary = off;
          } else if (tag.type == KAVRO_TAG_PAUSE) {
            drop = value == 0;
          }
          if (!drop) {
            keep(tag.length);
            continue;
          }
          r += tag.length;
          if (with_blank && r < n && t[r] == ' ') ++r;
          const unsigned char next = r < n ? t[r] : 0;
          if (next == 0 || std::strchr("!),.:;?", next) != nullptr)
            while (w > 0 && (t[w - 1] == ' ' || t[w - 1] == '\t')) --w;
          continue;
        }
      }
    }
    if (t[r] == 0xAD) {
      std::size_t e = r;
      while (e < n && t[e] == 0xAD) ++e;
      if (w > 0 && german_letter(t[w - 1]) && e < n && german_letter(t[e])) {
        r = e;
      } else {
        keep(e - r);
      }
      continue;
    }
    const unsigned char c = t[r];
    const bool opener = c == '\'' || c == 0x82 || c == 0x84 || c == 0x91 || c == 0x93 || c == 0xAB || c == 0xBB;
    if (opener && r + 1 < n &&
        !(w > 0 && (german_letter(t[w - 1]) || digit(t[w - 1]) || t[w - 1] == '_' || t[w - 1] == '\\'))) {
      auto closes = [c](unsigned char b) {
        switch (c) {
          case '\'': return b == '\'';
          case 0x82:
          case 0x91: return b == 0x91 || b == 0x92;
          case 0x84:
          case 0x93: return b == 0x93 || b == 0x94;
          case 0xAB: return b == 0xBB;
          default: return b == 0xAB;
        }
      };
      const std::size_t limit = n - r - 1 < 4095 ? n : r + 1 + 4095;
      std::size_t e = r + 1;
      while (e < limit && t[e] != '\n' && t[e] != '\r' && !closes(t[e])) ++e;
      if (e < limit && closes(t[e])) {
        bool plain = false;
        for (std::size_t k = r + 1; k < e && !plain; ++k)
          plain = t[k] == '?' || (t[k] == '-' && k > r + 1 && k + 1 < e && word_char(t[k - 1]) && word_char(t[k + 1]));
        if (plain) t[r] = t[e] = '"';
      }
    }
    keep(1);
  }
  offsets[w] = offsets[n];
  t[w] = 0;
  *length = w;
}

int german_main_input(char** text, int64_t** offsets, std::size_t* length, int voice_tags) {
  const char* t = text != nullptr ? *text : nullptr;
  const int64_t* o = offsets != nullptr ? *offsets : nullptr;
  const std::size_t n = length != nullptr ? *length : 0;
  // A text-style annotation stands apart from its neighbours: a blank is
  // added on a side where there is none (at the text's edges nothing needs
  // parting).
  auto on_tag = [&](append_buffer& out, const kavro_inline_tag& tag, std::size_t pos) {
    bool added = false;
    const bool style = tag.type == KAVRO_TAG_TEXT_MODE;
    if (style && pos > 0 && !blank(static_cast<unsigned char>(t[pos - 1]))) {
      out.put_fixed(" ", o[pos]);
      added = true;
    }
    out.put(t + pos, tag.length, o + pos);
    const std::size_t after = pos + tag.length;
    if (style && after < n && !blank(static_cast<unsigned char>(t[after]))) {
      out.put_fixed(" ", o[after]);
      added = true;
    }
    return added;
  };
  auto word = [&](append_buffer& out, std::size_t s, std::size_t e) {
    std::size_t m = 0;
    if (const char* entry = main_entry(t, s, e, &m)) {
      out.put_fixed(std::string_view(entry, m), o[s]);
      return true;
    }
    if (std::memchr(t + s, '-', e - s) == nullptr) {
      out.put(t + s, e - s, o + s);
      return false;
    }
    // Part by part; the hyphens stay, and a part's entry, like the whole
    // word's, carries the word's first offset.
    bool changed = false;
    for (std::size_t p = s; p <= e;) {
      std::size_t q = p;
      while (q < e && t[q] != '-') ++q;
      if (const char* entry = main_entry(t, p, q, &m)) {
        out.put_fixed(std::string_view(entry, m), o[s]);
        changed = true;
      } else {
        out.put(t + p, q - p, o + p);
      }
      if (q < e) out.put(t + q, 1, o + q);
      p = q + 1;
    }
    return changed;
  };
  return walk(text, offsets, length, voice_tags, false, true, true, on_tag, word);
}

int german_dictionary_compound_input(char** text, int64_t** offsets, std::size_t* length, int voice_tags) {
  if (text == nullptr || offsets == nullptr || length == nullptr || *text == nullptr || *offsets == nullptr)
    return -1;
  Compound c;
  if (g_sources.overlay != nullptr) c.overlay = g_sources.overlay();
  if (c.overlay.rows == nullptr) c.overlay = {};
  rvm_dict_resolver* resolver = g_sources.resolver != nullptr ? g_sources.resolver() : nullptr;
  if (resolver == nullptr && c.overlay.count == 0) return 0;
  const CompoundScope scope(resolver);
  c.options = pvv_tls.text_options;
  const char* t = *text;
  const int64_t* o = *offsets;
  auto on_tag = [&](append_buffer& out, const kavro_inline_tag& tag, std::size_t pos) {
    if (tag.type == KAVRO_TAG_DICTIONARY) c.options.dictionary_off = tag.value == 0 ? 1 : 0;
    out.put(t + pos, tag.length, o + pos);
    return false;
  };
  auto word = [&](append_buffer& out, std::size_t s, std::size_t e) {
    const auto* u = reinterpret_cast<Bytes>(t);
    // A word of more parts than a compound is written in is no compound:
    // it stays as it stands.
    if (part_count(u, s, e) > kMaxParts) {
      out.put(t + s, e - s, o + s);
      return false;
    }
    const bool hyphen = std::memchr(t + s, '-', e - s) != nullptr;
    if (const rvm_dict_entry* whole = hyphen && e - s <= 255 ? c.whole_entry(t, s, e) : nullptr) {
      out.put_fixed(spaced(entry_text(whole)), o[s]);
      return true;
    }
    bool listed = false;
    for (std::size_t p = s; p <= e && !listed;) {
      std::size_t q = p;
      while (q < e && t[q] != '-') ++q;
      listed = c.part_entry(t, p, q) != nullptr;
      p = q + 1;
    }
    if (!listed) {
      out.put(t + s, e - s, o + s);
      return false;
    }
    pvv_tls.text_options = c.options;
    return c.write_parts_reading(out, t, o, s, e);
  };
  return walk(text, offsets, length, voice_tags, true, true, false, on_tag, word);
}

int german_long_overlay_input(char** text, int64_t** offsets, std::size_t* length, int voice_tags) {
  const char* t = text != nullptr ? *text : nullptr;
  const int64_t* o = offsets != nullptr ? *offsets : nullptr;
  auto on_tag = [&](append_buffer& out, const kavro_inline_tag& tag, std::size_t pos) {
    out.put(t + pos, tag.length, o + pos);
    return false;
  };
  auto word = [&](append_buffer& out, std::size_t s, std::size_t e) {
    const rvm_dict_entry* entry =
        e - s > 100 && g_sources.long_override != nullptr ? g_sources.long_override(t + s, e - s) : nullptr;
    if (entry == nullptr || entry_text(entry).empty()) {
      out.put(t + s, e - s, o + s);
      return false;
    }
    out.put_fixed(entry_text(entry), o[s]);
    return true;
  };
  return walk(text, offsets, length, voice_tags, true, false, false, on_tag, word);
}

int german_currency_input(char** text, int64_t** offsets, std::size_t* length, int /*voice_tags*/) {
  return rewrite(text, offsets, length, [](const char* t, Bytes u, const int64_t* o, std::size_t n,
                                           append_buffer& out) {
    bool changed = false;
    std::size_t copied = 0;  // bytes of the text written so far
    for (std::size_t pos = 0; pos < n; ++pos) {
      // The step reads no annotations, but a phonetic block is passed
      // over whole: its stress digits followed by the phones e, U, r
      // would read as an amount and its mark, and the block would break.
      if (u[pos] == '`' && pos + 1 < n && u[pos + 1] == '[') {
        if (const void* close = std::memchr(t + pos + 2, ']', n - pos - 2)) {
          pos = static_cast<std::size_t>(static_cast<const char*>(close) - t);
          continue;
        }
      }
      // The mark: a euro sign, or EUR (EURO) in any case standing alone at
      // its end.
      std::size_t mark_end = pos;
      const bool euro = u[pos] == 0x80;
      if (euro) {
        mark_end = pos + 1;
      } else if (pos + 3 <= n && (u[pos] | 0x20) == 'e' && (u[pos + 1] | 0x20) == 'u' && (u[pos + 2] | 0x20) == 'r') {
        mark_end = pos + 3;
        if (mark_end < n && (u[mark_end] | 0x20) == 'o') ++mark_end;
      } else {
        continue;
      }
      if (mark_end < n && word_char(u[mark_end])) continue;
      std::size_t start = 0, end = 0;
      bool white = false;
      if (pos < copied || !amount_before(u, pos, &start, &end, &white) || german_currency_amount(t, start, end) != 1 ||
          (euro && white))
        continue;
      out.put(t + copied, pos - copied, o + copied);
      if (!white) out.put_fixed(" ", o[pos]);
      out.put_fixed("\x80", o[pos]);
      copied = mark_end;
      pos = mark_end - 1;
      changed = true;
    }
    if (changed) out.put(t + copied, n - copied, o + copied);
    return changed;
  });
}

int german_append_compound_parts(pv::text::append_buffer* buffer, const char* text, const int64_t* offsets,
                                 std::size_t start, std::size_t end, const kavro_override_table* overlay) {
  if (buffer == nullptr || text == nullptr || offsets == nullptr || overlay == nullptr || end < start) return -1;
  const auto* u = reinterpret_cast<Bytes>(text);
  if (part_count(u, start, end) > kMaxParts) return -1;
  const std::size_t before = buffer->bytes.size();
  bool previous_replaced = false;
  for (std::size_t p = start; p <= end;) {
    std::size_t q = p;
    while (q < end && text[q] != '-') ++q;
    const rvm_dict_entry* row = nullptr;
    const bool replaced =
        q > p && kavro_lexicon_find_override(overlay, text + p, q - p, &row) == 1 && !entry_text(row).empty();
    // Between two parts: a blank beside a replacement, else the hyphen.
    int r = 0;
    if (p > start)
      r = replaced || previous_replaced ? german_shared_append(buffer, " ", nullptr, 1, offsets[p - 1])
                                        : german_shared_append(buffer, text + p - 1, offsets + p - 1, 1, 0);
    if (r == 0)
      r = replaced ? german_shared_append(buffer, row->text, nullptr, entry_text(row).size(), offsets[p])
                   : german_shared_append(buffer, text + p, offsets + p, q - p, 0);
    if (r != 0) {
      buffer->bytes.resize(before);
      buffer->sources.resize(before);
      return -1;
    }
    previous_replaced = replaced;
    p = q + 1;
  }
  return 0;
}

int compound_phone_next(kavro_compound_phones* it, int* phone) {
  if (it == nullptr || phone == nullptr || (it->text == nullptr && it->length != 0)) return -1;
  const std::string_view text(it->text, it->length);
  for (;;) {
    if (it->in_block == 0) {
      const std::size_t open = text.find("`[", it->position);
      if (open == std::string_view::npos) return 0;
      const std::size_t close = text.find(']', open + 2);
      if (close == std::string_view::npos) return -1;
      it->block = open;
      it->block_end = close + 1;
      it->state = kavro_spr_state{};
      it->in_block = 1;
    }
    kavro_spr_token token{};
    const int r = kavro_german_spr_next(it->text + it->block, it->block_end - it->block, &it->state, &token);
    if (r < 0) return -1;
    if (r == 0) {
      it->in_block = 0;
      it->position = it->block_end;
      continue;
    }
    if (token.kind == kavro_spr_phone) {
      *phone = token.phone;
      return 1;
    }
  }
}

int german_currency_amount(const char* text, std::size_t start, std::size_t end) {
  if (text == nullptr || end < start) return 0;
  const auto* u = reinterpret_cast<Bytes>(text);
  std::size_t p = start;
  while (p < end && amount_white(u[p])) ++p;
  if (p >= end || (p > 0 && word_char(u[p - 1]))) return 0;
  std::size_t digits = 0, groups = 0;
  while (p < end) {
    std::size_t g = p;
    while (g < end && digit(u[g])) ++g;
    const std::size_t size = g - p;
    if (groups == 0 ? (size < 1 || size > 3 || (u[p] == '0' && size > 1)) : size != 3) return 0;
    digits += size;
    ++groups;
    p = g;
    if (p == end) break;
    if (u[p] == ',') {
      if (end - p != 3 || !digit(u[p + 1]) || !digit(u[p + 2])) return 0;
      digits += 2;
      p = end;
      break;
    }
    if (u[p] != '.' && !amount_white(u[p])) return 0;
    ++p;
    if (p == end) return 0;
  }
  return digits <= 12 ? 1 : 0;
}

}  // extern "C"
