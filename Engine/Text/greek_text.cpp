// The Greek text front (greek_text.h): the walk over the text, the Greek
// letter-to-sound conversion and numbers, and the Latin words.
#include "Engine/Text/greek_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <limits>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Text/latin_class.h"
#include "Engine/Text/spr_notation.h"
#include "Engine/Text/text_blob.h"

PV_TEXT_BLOB(pv_greek_letters, "greek_letters.tsv")
PV_TEXT_BLOB(pv_greek_accents, "greek_character_accents.tsv")
PV_TEXT_BLOB(pv_greek_names, "greek_character_names.tsv")
PV_TEXT_BLOB(pv_greek_words, "greek_words.tsv")
PV_TEXT_BLOB(pv_greek_latin_letters, "greek_latin_letters.tsv")
PV_TEXT_BLOB(pv_greek_readings, "greek_readings.tsv")

namespace pv::text::greek {

namespace {

// --- Tables ------------------------------------------------------------------

struct LetterRow {
  uint32_t cp, base;
  bool stressed, diaeresis;
};
struct AccentRow {
  uint32_t cp, base;
  std::string marks;
};

// A code point written in hex digits, as the generated files write them.
uint32_t hex(std::string_view s) {
  uint32_t v = 0;
  std::from_chars(s.data(), s.data() + s.size(), v, 16);
  return v;
}

// Each table is read the first time it is asked for: a plain Greek word
// needs the letters and the weak words, and never the characters' names.
const std::vector<LetterRow>& letter_rows() {  // ascending code points
  static const auto rows = [] {
    std::vector<LetterRow> t;
    each_blob_row(pv_greek_letters_begin, pv_greek_letters_end, [&t](const std::vector<std::string_view>& f) {
      if (f.size() == 4) t.push_back({hex(f[0]), hex(f[1]), f[2] == "1", f[3] == "1"});
    });
    return t;
  }();
  return rows;
}

const std::vector<AccentRow>& accent_rows() {  // ascending code points
  static const auto rows = [] {
    std::vector<AccentRow> t;
    each_blob_row(pv_greek_accents_begin, pv_greek_accents_end, [&t](const std::vector<std::string_view>& f) {
      if (f.size() == 3) t.push_back({hex(f[0]), hex(f[1]), std::string(f[2])});
    });
    return t;
  }();
  return rows;
}

const std::unordered_map<uint32_t, std::string>& character_names() {
  static const auto names = [] {
    std::unordered_map<uint32_t, std::string> t;
    each_blob_row(pv_greek_names_begin, pv_greek_names_end, [&t](const std::vector<std::string_view>& f) {
      if (f.size() == 2) t[hex(f[0])] = std::string(f[1]);
    });
    return t;
  }();
  return names;
}

const std::unordered_map<std::string, std::vector<std::string>>& word_lists() {
  static const auto lists = [] {
    std::unordered_map<std::string, std::vector<std::string>> t;
    each_blob_row(pv_greek_words_begin, pv_greek_words_end, [&t](const std::vector<std::string_view>& f) {
      if (f.size() == 2) t[std::string(f[0])].emplace_back(f[1]);
    });
    return t;
  }();
  return lists;
}

// The rows of the written forms read out (abbreviations, ordinals, signs),
// by key, in the order of the file: each row its fields after the key.
using ReadingRows = std::vector<std::vector<std::string>>;
const std::unordered_map<std::string, ReadingRows>& reading_lists() {
  static const auto lists = [] {
    std::unordered_map<std::string, ReadingRows> t;
    each_blob_row(pv_greek_readings_begin, pv_greek_readings_end, [&t](const std::vector<std::string_view>& f) {
      if (f.size() < 2) return;
      std::vector<std::string> row(f.begin() + 1, f.end());
      t[std::string(f[0])].push_back(std::move(row));
    });
    // The longest written form first, so that κ.λπ. is not read as κ.;
    // rows of one form keep their order.
    for (const char* key : {"abbr", "sign", "unit"}) {
      auto& rows = t[key];
      std::stable_sort(rows.begin(), rows.end(),
                       [](const auto& a, const auto& b) { return a[0].size() > b[0].size(); });
    }
    return t;
  }();
  return lists;
}

const ReadingRows& reading_rows(const char* key) {
  static const ReadingRows none;
  const auto& r = reading_lists();
  const auto it = r.find(key);
  return it != r.end() ? it->second : none;
}

// The first field of a row of one field, such as the word for the minus.
const std::string& reading_word(const char* key, std::size_t index = 0) {
  static const std::string empty;
  const ReadingRows& rows = reading_rows(key);
  return index < rows.size() && !rows[index].empty() ? rows[index][0] : empty;
}

// The Greek names of the Latin letters A-Z.
const std::array<std::string, 26>& latin_letter_names() {
  static const auto names = [] {
    std::array<std::string, 26> t;
    each_blob_row(pv_greek_latin_letters_begin, pv_greek_latin_letters_end, [&t](const std::vector<std::string_view>& f) {
      if (f.size() == 2 && f[0].size() == 1 && f[0][0] >= 'A' && f[0][0] <= 'Z')
        t[static_cast<std::size_t>(f[0][0] - 'A')] = std::string(f[1]);
    });
    return t;
  }();
  return names;
}

const std::vector<std::string>& words(const char* key) {
  static const std::vector<std::string> none;
  const auto& w = word_lists();
  const auto it = w.find(key);
  return it != w.end() ? it->second : none;
}

const std::string& word(const char* key, std::size_t index) {
  static const std::string empty;
  const auto& w = words(key);
  return index < w.size() ? w[index] : empty;
}

const AccentRow* accent_of(uint32_t cp) {
  const auto& a = accent_rows();
  const auto it = std::lower_bound(a.begin(), a.end(), cp, [](const AccentRow& r, uint32_t c) { return r.cp < c; });
  return it != a.end() && it->cp == cp ? &*it : nullptr;
}

// --- UTF-8 ---------------------------------------------------------------------

// One character at pos, lenient about overlong forms: its length, 0 at the
// end (NUL or the length), -1 for a truncated or stray sequence, and for
// an overlong NUL, which no NUL-terminated output could hold (the text
// after it would be lost).
int decode(const char* text, std::size_t length, std::size_t pos, uint32_t& cp) {
  if (pos >= length || text[pos] == '\0') return 0;
  const auto b0 = static_cast<unsigned char>(text[pos]);
  int n;
  uint32_t v;
  if (b0 < 0x80) {
    cp = b0;
    return 1;
  }
  if (b0 >= 0xC0 && b0 <= 0xDF) n = 2, v = b0 & 0x1Fu;
  else if (b0 >= 0xE0 && b0 <= 0xEF) n = 3, v = b0 & 0x0Fu;
  else if (b0 >= 0xF0 && b0 <= 0xF7) n = 4, v = b0 & 0x07u;
  else return -1;
  for (int i = 1; i < n; ++i) {
    if (pos + static_cast<std::size_t>(i) >= length) return -1;
    const auto b = static_cast<unsigned char>(text[pos + static_cast<std::size_t>(i)]);
    if ((b & 0xC0) != 0x80) return -1;
    v = (v << 6) | (b & 0x3Fu);
  }
  if (v == 0) return -1;
  cp = v;
  return n;
}

bool is_greek(uint32_t cp) { return letter_of(cp).base != 0; }

// The lower-case letter of a monotonic Greek capital, its accent and
// diaeresis kept (Ά ά, Ϊ ϊ); any other character as it is.
uint32_t lower_greek(uint32_t cp) {
  if (cp >= 0x0391 && cp <= 0x03AB && cp != 0x03A2) return cp + 0x20;
  if (cp == 0x0386) return 0x03AC;
  if (cp >= 0x0388 && cp <= 0x038A) return cp + 0x25;
  if (cp == 0x038C) return 0x03CC;
  if (cp == 0x038E || cp == 0x038F) return cp + 0x3F;
  return cp;
}

// A written form with each Greek letter mapped (to 0 for one kept as it
// is written) and every final sigma the medial one; anything else as it
// is. A text that does not decode stays as it is.
template <class Map>
std::string mapped_letters(std::string_view s, Map map) {
  std::string out;
  for (std::size_t i = 0; i < s.size();) {
    uint32_t cp = 0;
    const int n = decode(s.data(), s.size(), i, cp);
    if (n <= 0) return std::string(s);
    const std::string_view written = s.substr(i, static_cast<std::size_t>(n));
    i += static_cast<std::size_t>(n);
    uint32_t m = map(cp);
    if (m == 0x03C2) m = 0x03C3;
    if (m >= 0x0370 && m <= 0x03FF) {
      out += static_cast<char>(0xC0 | (m >> 6));
      out += static_cast<char>(0x80 | (m & 0x3F));
    } else {
      out += written;
    }
  }
  return out;
}

// A written form as it compares in whichever case it is written: its
// capitals lower-cased and every sigma the medial one, so that ΟΣ, ος and
// the table's ος are one ending.
std::string folded(std::string_view s) { return mapped_letters(s, lower_greek); }

// --- Greek words -------------------------------------------------------------

// The lower-case Greek letters the conversion names.
enum : uint32_t {
  kAlpha = 0x3B1, kBeta, kGamma, kDelta, kEpsilon, kZeta, kEta, kTheta, kIota, kKappa, kLambda, kMu, kNu, kXi,
  kOmicron, kPi, kRho, kFinalSigma, kSigma, kTau, kUpsilon, kPhi, kChi, kPsi, kOmega
};

bool vowel_letter(uint32_t b) {
  return b == kAlpha || b == kEpsilon || b == kEta || b == kIota || b == kOmicron || b == kUpsilon || b == kOmega;
}

struct Phone {
  char symbol;
  bool vowel;
  bool stress;
};

std::vector<Letter> letters_of(const char* text, std::size_t length, bool& ok) {
  std::vector<Letter> out;
  ok = true;
  for (std::size_t pos = 0; pos < length;) {
    uint32_t cp = 0;
    const int n = decode(text, length, pos, cp);
    if (n < 0) {
      ok = false;
      return out;
    }
    if (n == 0) break;
    Letter l = letter_of(cp);
    if (l.base == kFinalSigma) l.base = kSigma;
    out.push_back(l);
    pos += static_cast<std::size_t>(n);
  }
  return out;
}

bool base_is(const std::vector<Letter>& l, std::size_t i, uint32_t b) { return i < l.size() && l[i].base == b; }
bool base_in(const std::vector<Letter>& l, std::size_t i, std::initializer_list<uint32_t> set) {
  return i < l.size() && std::find(set.begin(), set.end(), l[i].base) != set.end();
}
// The letter at i is an iota or upsilon that joins the vowel before it.
bool joins(const std::vector<Letter>& l, std::size_t i, uint32_t b) { return base_is(l, i, b) && !l[i].diaeresis; }

// γγ read as the velar nasal and a fricative: the learned words where the
// two letters belong to two parts of a compound.
bool nasal_gamma_gamma(const std::vector<Letter>& l, std::size_t i) {
  if (base_is(l, i + 2, kRho) && base_is(l, i + 3, kAlpha) && base_in(l, i + 4, {kMu, kPhi, kPsi})) return true;
  if (base_is(l, i + 2, kEpsilon) && base_is(l, i + 3, kGamma) && base_is(l, i + 4, kRho) &&
      base_is(l, i + 5, kAlpha) && base_in(l, i + 6, {kMu, kPhi}))
    return true;
  if (i == 1 && base_is(l, 0, kEpsilon) &&
      ((base_is(l, 3, kAlpha) && base_is(l, 4, kMu)) || (base_is(l, 3, kEpsilon) && base_is(l, 4, kNu))))
    return true;
  return i >= 2 && base_is(l, i - 2, kSigma) && base_is(l, i - 1, kUpsilon) && base_is(l, i + 2, kNu) &&
         base_is(l, i + 3, kOmega) && base_is(l, i + 4, kMu);
}

std::vector<Phone> phones_of(const std::vector<Letter>& l) {
  std::vector<Phone> p;
  auto con = [&p](char c) { p.push_back({c, false, false}); };
  auto vow = [&p](char c, bool stress) { p.push_back({c, true, stress}); };
  const std::size_t n = l.size();
  for (std::size_t i = 0; i < n;) {
    const uint32_t b = l[i].base;
    const bool start = i == 0;
    if (b == 0) {
      ++i;
      continue;
    }
    if (!vowel_letter(b) && b != kGamma && base_is(l, i + 1, b)) {
      ++i;  // a double consonant is read once
      continue;
    }
    if (vowel_letter(b)) {
      char digraph = 0;
      if ((b == kAlpha) && joins(l, i + 1, kIota)) digraph = 'e';
      else if ((b == kEpsilon || b == kOmicron || b == kUpsilon) && joins(l, i + 1, kIota)) digraph = 'i';
      else if (b == kOmicron && joins(l, i + 1, kUpsilon)) digraph = 'u';
      // An accent on the first vowel parts the pair: τσάι, κορόιδο.
      if (digraph != 0 && !l[i].stressed) {
        vow(digraph, l[i + 1].stressed);
        i += 2;
        continue;
      }
      if ((b == kAlpha || b == kEpsilon || b == kEta) && digraph == 0 && joins(l, i + 1, kUpsilon)) {
        vow(b == kAlpha ? 'a' : b == kEpsilon ? 'e' : 'i', l[i].stressed || l[i + 1].stressed);
        con(base_in(l, i + 2, {kTheta, kKappa, kXi, kPi, kSigma, kTau, kPhi, kChi, kPsi}) ? 'f' : 'B');
        i += 2;
        continue;
      }
      vow(b == kAlpha ? 'a' : b == kEpsilon ? 'e' : (b == kOmicron || b == kOmega) ? 'o' : 'i', l[i].stressed);
      ++i;
      continue;
    }
    if (b == kMu && base_is(l, i + 1, kPi)) {
      if (!start) con('m');
      con('b');
      i += 2;
      continue;
    }
    if (b == kNu && base_is(l, i + 1, kTau)) {
      if (!start) con('n');
      con('d');
      i += 2;
      continue;
    }
    if (b == kGamma) {
      if (base_is(l, i + 1, kKappa)) {
        if (!start) con('n');
        con('g');
        i += 2;
      } else if (base_is(l, i + 1, kXi)) {
        con('N'), con('k'), con('s');
        i += 2;
      } else if (base_is(l, i + 1, kChi)) {
        con('N'), con('j');
        i += 2;
      } else if (base_is(l, i + 1, kGamma)) {
        if (nasal_gamma_gamma(l, i)) {
          con('N');
          con(front_vowel(l.data(), n, i + 2) ? 'Y' : 'G');
        } else {
          if (!start) con('n');
          con('g');
        }
        i += 2;
      } else {
        con(front_vowel(l.data(), n, i + 1) ? 'Y' : 'G');
        ++i;
      }
      continue;
    }
    switch (b) {
      case kBeta: con('B'); break;
      case kDelta: con('D'); break;
      case kZeta: con('z'); break;
      case kTheta: con('T'); break;
      case kKappa: con('k'); break;
      case kLambda: con('l'); break;
      case kMu: con('m'); break;
      case kNu: con('n'); break;
      case kXi: con('k'), con('s'); break;
      case kPi: con('p'); break;
      case kRho: con(start ? 'R' : 'r'); break;
      case kSigma: con('s'); break;
      case kTau: con('t'); break;
      case kPhi: con('f'); break;
      case kChi: con('j'); break;
      case kPsi: con('p'), con('s'); break;
      default: break;
    }
    ++i;
  }
  // γι before a vowel is one sound: the unstressed i goes.
  for (std::size_t k = 0; k + 2 < p.size(); ++k)
    if (p[k].symbol == 'Y' && p[k + 1].symbol == 'i' && !p[k + 1].stress && p[k + 2].vowel)
      p.erase(p.begin() + static_cast<std::ptrdiff_t>(k + 1));
  return p;
}

bool same_bases(const std::vector<Letter>& l, const char* word) {
  bool ok = true;
  const std::vector<Letter> w = letters_of(word, std::strlen(word), ok);
  if (!ok || w.size() != l.size()) return false;
  for (std::size_t i = 0; i < w.size(); ++i)
    if (w[i].base != l[i].base) return false;
  return true;
}

bool in(char c, const char* set) { return c != 0 && std::strchr(set, c) != nullptr; }

// How many of the consonants between two vowels begin the next syllable.
std::size_t onset_size(const std::vector<char>& c) {
  const std::size_t m = c.size();
  if (m == 0) return 0;
  if (m >= 3) {
    const char a = c[m - 3], b = c[m - 2], d = c[m - 1];
    if (a == 's' && ((in(b, "ptk") && d == 'r') || (in(b, "kp") && d == 'l'))) return 3;
  }
  if (m >= 2) {
    const char a = c[m - 2], b = c[m - 1];
    if (in(a, "pbtdkgfvBTD") && in(b, "rl")) return 2;
    if (a == 's' && in(b, "tkpfmn")) return 2;
    if (a == 'G' && b == 'r' && m >= 3 && c[m - 3] == 'N') return 2;
  }
  return 1;
}

// The velar nasal is the one phone of two letters: the program's block
// reader takes it whole only between single quotes ('ng'); bare, it would
// read n and g.
void put_phone(std::string& s, char c) {
  if (c == 'N') s += "'ng'";
  else s += c;
}

}  // namespace

// --- Output ------------------------------------------------------------------

Output::~Output() { pvv_arena_free(data_); }

bool Output::reserve(std::size_t length) {
  if (length + 1 <= capacity_) return true;
  std::size_t cap = capacity_ != 0 ? capacity_ : 256;
  while (cap < length + 1) {
    if (cap > std::numeric_limits<uint32_t>::max() / 4) return false;
    cap *= 2;
  }
  auto* p = static_cast<char*>(pvv_arena_realloc(data_, cap));
  if (p == nullptr) return false;
  if (data_ == nullptr) p[0] = '\0';
  data_ = p;
  capacity_ = cap;
  return true;
}

bool Output::add(std::string_view bytes) {
  if (!reserve(length_ + bytes.size())) return false;
  if (!bytes.empty()) std::memcpy(data_ + length_, bytes.data(), bytes.size());
  length_ += bytes.size();
  data_[length_] = '\0';
  return true;
}

void Output::truncate(std::size_t length) {
  if (length < length_) {
    length_ = length;
    data_[length_] = '\0';
  }
}

void Output::trim_since(std::size_t from) {
  if (from >= length_) return;
  while (length_ > from && data_[length_ - 1] == ' ') --length_;
  std::size_t lead = from;
  while (lead < length_ && data_[lead] == ' ') ++lead;
  if (lead > from) {
    std::memmove(data_ + from, data_ + lead, length_ - lead);
    length_ -= lead - from;
  }
  data_[length_] = '\0';
}

char* Output::release() {
  if (!reserve(length_)) return nullptr;
  char* p = data_;
  data_ = nullptr;
  length_ = capacity_ = 0;
  return p;
}

// --- Letters -----------------------------------------------------------------

Letter letter_of(uint32_t cp) {
  const auto& rows = letter_rows();
  const auto it =
      std::lower_bound(rows.begin(), rows.end(), cp, [](const LetterRow& r, uint32_t c) { return r.cp < c; });
  if (it == rows.end() || it->cp != cp) return Letter{cp, 0, false, false};
  return Letter{cp, it->base, it->stressed, it->diaeresis};
}

const char* character_name(uint32_t cp) {
  const Letter l = letter_of(cp);
  const auto& names = character_names();
  const auto it = names.find(l.base != 0 ? l.base : cp);
  return it != names.end() ? it->second.c_str() : nullptr;
}

std::size_t letter_count() { return letter_rows().size(); }
std::size_t accent_count() { return accent_rows().size(); }

bool front_vowel(const Letter* letters, std::size_t count, std::size_t index) {
  if (letters == nullptr || index >= count) return false;
  const uint32_t b = letters[index].base;
  if (b == kEpsilon || b == kEta || b == kIota || b == kUpsilon) return true;
  return (b == kOmicron || b == kAlpha) && index + 1 < count && letters[index + 1].base == kIota &&
         !letters[index + 1].diaeresis;
}

bool weak_word(const Letter* letters, std::size_t count) {
  if (letters == nullptr) return false;
  const std::vector<Letter> l(letters, letters + count);
  for (const std::string& w : words("weak"))
    if (same_bases(l, w.c_str())) return true;
  return false;
}

int greek_word(Output& out, const char* text, std::size_t length, int flags) {
  bool ok = true;
  const std::vector<Letter> l = letters_of(text, length, ok);
  if (!ok) return -1;
  std::vector<Phone> p = phones_of(l);
  std::size_t vowels = 0;
  for (const Phone& ph : p) vowels += ph.vowel ? 1 : 0;
  // Spelled: the name of every letter.
  auto spelled = [&] {
    std::string names;
    for (const Letter& x : l) {
      const char* name = x.base != 0 ? character_name(x.base) : nullptr;
      if (name == nullptr) continue;
      if (!names.empty()) names += ' ';
      names += name;
    }
    return greek_words(out, names);
  };
  if (vowels == 0) return spelled();

  bool weak = false;
  bool accented = false;
  for (const Letter& x : l) accented = accented || x.stressed;
  const bool leaning = (same_bases(l, "απο") || same_bases(l, "κατα")) && !l[0].stressed && (flags & kFollowed) != 0;
  if (leaning) {
    for (Phone& ph : p) ph.stress = false;
    weak = true;
  } else if (!accented) {
    weak = flags != 0 && weak_word(l.data(), l.size());
    if (!weak) {
      std::size_t seen = 0;
      const std::size_t target = vowels >= 2 ? vowels - 2 : 0;
      for (Phone& ph : p)
        if (ph.vowel && seen++ == target) ph.stress = true;
    }
  }

  // Syllables: each vowel with the consonants before it that it takes.
  std::vector<std::size_t> v;
  for (std::size_t k = 0; k < p.size(); ++k)
    if (p[k].vowel) v.push_back(k);
  std::vector<std::string> syllables(v.size());
  std::size_t next = 0;  // first phone not yet written
  for (std::size_t j = 0; j < v.size(); ++j) {
    std::string& s = syllables[j];
    s += p[v[j]].stress ? ".1" : ".0";
    for (std::size_t k = next; k < v[j]; ++k) put_phone(s, p[k].symbol);
    put_phone(s, p[v[j]].symbol);
    const std::size_t end = j + 1 < v.size() ? v[j + 1] : p.size();
    std::vector<char> cluster;
    for (std::size_t k = v[j] + 1; k < end; ++k) cluster.push_back(p[k].symbol);
    const std::size_t keep = j + 1 < v.size() ? cluster.size() - onset_size(cluster) : cluster.size();
    for (std::size_t k = 0; k < keep; ++k) put_phone(s, cluster[k]);
    next = v[j] + 1 + keep;
  }
  // A block longer than the program's tokenizer reads whole is cut into
  // two halves that are no blocks, and their characters are read one by
  // one by name. A word that long is said syllable by syllable, in the
  // blocks a weak word is written in, its stress where it falls; one whose
  // syllable alone is that long is spelled.
  std::size_t whole = 3;  // the backquote and the two brackets
  for (const std::string& syllable : syllables) whole += syllable.size();
  const std::size_t room = static_cast<std::size_t>(pv::text::kBlockRoom);
  const bool apart = weak || whole > room;
  if (whole > room)
    for (const std::string& syllable : syllables)
      if (syllable.size() + 3 > room) return spelled();
  std::string block = " `[";
  for (std::size_t j = 0; j < syllables.size(); ++j) {
    if (j > 0 && apart) block += "] `[";
    block += syllables[j];
  }
  block += "] ";
  return out.add(block) ? 0 : -1;
}

int greek_words(Output& out, std::string_view text) {
  for (std::size_t pos = 0; pos < text.size();) {
    uint32_t cp = 0;
    const int n = decode(text.data(), text.size(), pos, cp);
    if (n < 0) return -1;
    if (n == 0) break;
    if (!is_greek(cp)) {
      if (!out.add(text.substr(pos, static_cast<std::size_t>(n)))) return -1;
      pos += static_cast<std::size_t>(n);
      continue;
    }
    std::size_t end = pos;
    for (;;) {
      uint32_t c = 0;
      const int m = decode(text.data(), text.size(), end, c);
      if (m <= 0 || !is_greek(c)) break;
      end += static_cast<std::size_t>(m);
    }
    if (greek_word(out, text.data() + pos, end - pos, 0) != 0) return -1;
    pos = end;
  }
  return 0;
}

// --- Numbers -----------------------------------------------------------------

namespace {

void join(std::string& s, const std::string& w) {
  if (w.empty()) return;
  if (!s.empty()) s += ' ';
  s += w;
}

void cardinal_words(std::string& s, uint64_t n);

// A number that agrees with a feminine or masculine word after it: the
// hundreds in that gender, and 3, 4, 13 and 14, which end alike in both
// (τρεις, δεκατέσσερις); one is μία in the feminine. The masculine is the
// accusative (ένα βαθμό, τριακόσιους βαθμούς) unless the word or the
// place asks the nominative (ένας χρόνος, οι τριακόσιοι μαθητές).
void agreeing_words(std::string& s, uint64_t n, bool masculine, bool nominative = false) {
  // From a thousand on, the millions are neuter and the thousands count
  // the feminine χιλιάδες whatever follows; the thousand itself (χίλιες,
  // χίλιους) and the part below it agree with the word.
  if (n >= 1000) {
    const uint64_t thousands = n % 1000000 / 1000, rest = n % 1000;
    if (n >= 1000000) cardinal_words(s, n - n % 1000000);
    if (thousands == 1) join(s, word(!masculine ? "thousand_f" : nominative ? "thousand_m_nom" : "thousand_m", 0));
    else if (thousands != 0) cardinal_words(s, thousands * 1000);
    if (rest != 0) agreeing_words(s, rest, masculine, nominative);
    return;
  }
  const uint64_t h = n / 100, r = n % 100;
  if (h == 1) join(s, word(r == 0 ? "hundreds" : "hundred_and", 0));
  else if (h > 1) join(s, word(!masculine ? "feminine" : nominative ? "masculine_nom" : "masculine", h - 1));
  if (h != 0 && r == 0) return;
  const uint64_t units = r < 10 || r >= 20 ? r % 10 : r;
  if (r >= 20) join(s, word("tens", r / 10 - 2));
  if (r >= 20 && units == 0) return;
  // Thirteen and fourteen end in three and four and agree as they do
  // (δεκατρείς, δεκατέσσερις χιλιάδες); the other teens have one form.
  if (units == 1 && masculine && nominative) join(s, word("one_m_nom", 0));
  else if (units == 1) join(s, word(masculine ? "small" : "one_f", masculine ? 1 : 0));
  else if (units == 3) join(s, word("three_f", 0));
  else if (units == 4) join(s, word("four_f", 0));
  else if (units == 13 || units == 14) join(s, word("teens_f", units - 13));
  else join(s, word("small", units));
}

// A number in the genitive plural (των τριακοσίων μαθητών, τριών ετών,
// δύο χιλιάδων): the hundreds, 1, 3, 4, 13, 14, the thousand, the
// thousands and the millions have a genitive of their own, shared by
// every gender but the one (ενός, μίας), the other numbers do not change.
// The thousands count the feminine χιλιάδες (είκοσι μίας χιλιάδων).
void genitive_words(std::string& s, uint64_t n, bool feminine = false) {
  if (n >= 1000000) {
    std::size_t k = 0;
    uint64_t scale = 1000000;
    while (k < 4 && n / scale >= 1000) scale *= 1000, ++k;
    const uint64_t q = n / scale;
    if (q == 1) {
      join(s, word("scale_one_gen", k));
    } else {
      genitive_words(s, q);
      join(s, word("scale_gen", k));
    }
    if (n % scale != 0) genitive_words(s, n % scale, feminine);
    return;
  }
  if (n >= 1000) {
    if (n / 1000 == 1) {
      join(s, word("thousand_gen", 0));
    } else {
      genitive_words(s, n / 1000, true);
      join(s, word("thousands_gen", 0));
    }
    if (n % 1000 != 0) genitive_words(s, n % 1000, feminine);
    return;
  }
  const uint64_t h = n / 100, r = n % 100;
  if (h == 1) join(s, word(r == 0 ? "hundreds" : "hundred_and", 0));
  else if (h > 1) join(s, word("hundreds_gen", h - 2));
  if (h != 0 && r == 0) return;
  const uint64_t units = r < 10 || r >= 20 ? r % 10 : r;
  if (r >= 20) join(s, word("tens", r / 10 - 2));
  if (r >= 20 && units == 0) return;
  if (units == 1) join(s, word(feminine ? "one_f_gen" : "one_gen", 0));
  else if (units == 3) join(s, word("three_gen", 0));
  else if (units == 4) join(s, word("four_gen", 0));
  else if (units == 13 || units == 14) join(s, word("teens_gen", units - 13));
  else join(s, word("small", units));
}

void feminine_words(std::string& s, uint64_t n) {
  if (n >= 1000) return cardinal_words(s, n);
  agreeing_words(s, n, false);
}

void cardinal_words(std::string& s, uint64_t n) {
  if (n < 20) return join(s, word("small", n));
  if (n < 100) {
    join(s, word("tens", n / 10 - 2));
    if (n % 10 != 0) join(s, word("small", n % 10));
    return;
  }
  if (n < 1000) {
    const uint64_t h = n / 100, r = n % 100;
    join(s, h == 1 && r != 0 ? word("hundred_and", 0) : word("hundreds", h - 1));
    if (r != 0) cardinal_words(s, r);
    return;
  }
  uint64_t rest;
  if (n < 2000) {
    join(s, word("thousand", 0));
    rest = n - 1000;
  } else if (n < 1000000) {
    feminine_words(s, n / 1000);
    join(s, word("thousands", 0));
    rest = n % 1000;
  } else {
    std::size_t k = 0;
    uint64_t scale = 1000000;
    while (k < 4 && n / scale >= 1000) scale *= 1000, ++k;
    const uint64_t q = n / scale;
    if (q == 1) {
      join(s, word("scale_one", k));
    } else {
      cardinal_words(s, q);
      join(s, word("scale", k));
    }
    rest = n % scale;
  }
  if (rest != 0) cardinal_words(s, rest);
}

}  // namespace

int cardinal(Output& out, uint64_t n) {
  std::string s;
  cardinal_words(s, n);
  return greek_words(out, s);
}

int feminine(Output& out, uint64_t n) {
  std::string s;
  feminine_words(s, n);
  return greek_words(out, s);
}

namespace {

// A number in the gender of the word after it ("masculine" in the
// accusative, "masculine nominative", "feminine", else neuter), or in the
// genitive ("genitive"; a feminine word's singular, "feminine genitive",
// asks the one's own μίας: διάρκειας 1 ώρας).
void agreeing_text(std::string& s, uint64_t n, const std::string& gender) {
  const bool nominative = gender == "masculine nominative";
  if (gender == "genitive" || gender == "feminine genitive") genitive_words(s, n, gender != "genitive");
  else if (gender != "masculine" && gender != "feminine" && !nominative) cardinal_words(s, n);
  else agreeing_words(s, n, gender != "feminine", nominative);
}

int agreeing(Output& out, uint64_t n, const std::string& gender) {
  std::string s;
  agreeing_text(s, n, gender);
  return greek_words(out, s);
}

}  // namespace

namespace {

// The ordinal of 1-999 with an ending written after its digits (1η, 22ος):
// every part of it (εικοστός δεύτερος) takes the ending in place of its
// masculine ος, stressed where the masculine is (εικοστή δεύτερη). Empty
// for a number out of that range.
std::string ordinal_words(uint64_t n, const std::string& ending, const std::string& stressed) {
  std::string s;
  if (n == 0 || n > 999) return s;
  const auto part = [&](const char* key, std::size_t index) {
    std::string w = reading_word(key, index);
    static const std::string plain = "ος", accented = "ός";
    if (w.size() < plain.size()) return;
    const std::string tail = w.substr(w.size() - plain.size());
    if (tail != plain && tail != accented) return;
    w.resize(w.size() - plain.size());
    // A stem whose genitive moves its stress onto the next syllable
    // (όγδοος, του ογδόου), an ordinal_genitive row; said where the
    // nominative has it, όγδοου was heard.
    if (ending == "ου" || ending == "ων")
      for (const std::vector<std::string>& row : reading_rows("ordinal_genitive"))
        if (row.size() >= 2 && row[0] == w) w = row[1];
    join(s, w + (tail == accented ? stressed : ending));
  };
  const uint64_t h = n / 100, r = n % 100;
  if (h != 0) part("ordinal_hundreds", h - 1);
  if (r >= 20) part("ordinal_tens", r / 10 - 2);
  if (r >= 10 && r < 20) part("ordinal_teens", r <= 12 ? r - 10 : 0);
  const uint64_t units = r >= 13 || r < 10 ? r % 10 : 0;
  if (units != 0) part("ordinal_units", units - 1);
  return s;
}

// The day of a date: the first of a month is its ordinal (πρώτη Μαΐου),
// any other day its number in the gender of η ημέρα (δύο Μαΐου, τρεις
// Μαρτίου, είκοσι τέσσερις Δεκεμβρίου), where the neuter τρία was said.
std::string day_words(uint64_t day) {
  if (day == 1) return reading_word("first_day");
  std::string s;
  feminine_words(s, day);
  return s;
}

// A clock time: the hours in the gender of η ώρα (μία, τρεις), and the
// minutes after και when there are any.
std::string clock_words(uint64_t hours, uint64_t minutes) {
  std::string s;
  if (hours == 1) join(s, word("one_f", 0));
  else if (hours == 0) cardinal_words(s, 0);
  else feminine_words(s, hours);
  if (minutes != 0) {
    join(s, reading_word("clock_and"));
    cardinal_words(s, minutes);
  }
  return s;
}

// A time with its seconds (2:05:30): δύο ώρες, πέντε λεπτά και τριάντα
// δευτερόλεπτα, the hours in the gender of η ώρα and a part of none left
// out; και before the last part said. Empty when the words are missing.
std::string duration_words(const uint64_t (&parts)[3]) {
  const ReadingRows& names = reading_rows("duration");
  if (names.size() != 3) return {};
  std::size_t said = 0, last = 0;
  for (std::size_t i = 0; i < 3; ++i)
    if (parts[i] != 0) ++said, last = i;
  std::string s;
  for (std::size_t i = 0, done = 0; i < 3; ++i) {
    if (parts[i] == 0 && !(said == 0 && i == 2)) continue;
    if (names[i].size() < 2) return {};
    if (done != 0 && i == last) join(s, reading_word("clock_and"));
    else if (done != 0) s += ',';
    if (i == 0 && parts[i] == 1) join(s, word("one_f", 0));
    else if (i == 0) feminine_words(s, parts[i]);
    else cardinal_words(s, parts[i]);
    join(s, names[i][parts[i] == 1 ? 0 : 1]);
    ++done;
  }
  return s;
}

}  // namespace

// --- Latin words -------------------------------------------------------------

namespace {

constexpr const char* kEnglishVowels = "aAeEiIoOuUxXHYWcRN";

struct VowelLetter {
  std::size_t position;
  char letter;    // as aligned: y is read as i
  char original;  // the letter of the word
};

char lower_base(unsigned char c) {
  const int b = kavro61_latin_base_byte(c);
  return b == 0 ? 0 : static_cast<char>(b | 0x20);
}

std::vector<VowelLetter> vowel_letters(const std::string& w) {
  std::vector<VowelLetter> v;
  for (std::size_t i = 0; i < w.size(); ++i) {
    const char c = lower_base(static_cast<unsigned char>(w[i]));
    if (!in(c, "aeiouy")) continue;
    if (c == 'u' && i > 0) {
      const char before = lower_base(static_cast<unsigned char>(w[i - 1]));
      if (before == 'q') continue;
      if (before == 'g' && i + 1 < w.size() && in(lower_base(static_cast<unsigned char>(w[i + 1])), "aeiouy"))
        continue;
    }
    v.push_back({i, c == 'y' ? 'i' : c, c});
  }
  return v;
}

// Fewer vowel sounds than vowel letters: join the usual vowel pairs, then
// drop a silent final e.
void align(std::vector<VowelLetter>& v, std::size_t phones, const std::string& w) {
  static const char* const kPairs[] = {"ea", "ee", "ei", "ey", "ai", "au", "ay", "ie",
                                       "ue", "ui", "oa", "oe", "oi", "oo", "ou", "oy"};
  while (v.size() > phones) {
    bool merged = false;
    for (std::size_t k = 0; k + 1 < v.size() && !merged; ++k) {
      if (v[k + 1].position != v[k].position + 1) continue;
      for (const char* pair : kPairs) {
        if (v[k].original == pair[0] && v[k + 1].original == pair[1]) {
          v.erase(v.begin() + static_cast<std::ptrdiff_t>(k + 1));
          merged = true;
          break;
        }
      }
    }
    if (!merged) break;
  }
  if (v.size() > phones && !v.empty() && v.back().original == 'e' && v.back().position + 1 == w.size()) v.pop_back();
}

class LatinWord {
 public:
  LatinWord(const std::string& word, std::vector<VowelLetter> vowels) : vowels_(std::move(vowels)) {
    for (char c : word) {
      const char b = lower_base(static_cast<unsigned char>(c));
      w_ += b != 0 ? b : c;
    }
  }

  // The rewritten phones of one block of the English result.
  std::string block(std::string_view b) {
    std::string s;
    bool primary = b.find('1') != std::string_view::npos;
    for (std::size_t i = 0; i < b.size(); ++i) {
      const char c = b[i];
      const char next = i + 1 < b.size() ? b[i + 1] : 0;
      if (c == '.' || c == '0' || c == '1') {
        s += c;
        continue;
      }
      if (c == '2') {
        s += primary ? '0' : '1';
        primary = true;
        continue;
      }
      const char letter = in(c, kEnglishVowels) ? take_vowel() : 0;
      rewrite(s, c, next, letter);
    }
    return s;
  }

 private:
  // The next aligned vowel letter; its place in the word is kept for R.
  char take_vowel() {
    if (cursor_vowel_ >= vowels_.size()) return 0;
    aligned_index_ = vowels_[cursor_vowel_].position;
    return vowels_[cursor_vowel_++].letter;
  }
  char aligned_position_letter(std::size_t k) const { return k < w_.size() ? w_[k] : 0; }

  // Past the next letter c of the word and the same letters right after it.
  void pass(char c) {
    const std::size_t at = w_.find(c, cursor_);
    if (at == std::string::npos) return;
    cursor_ = at + 1;
    while (cursor_ < w_.size() && w_[cursor_] == c) ++cursor_;
  }

  // The letter d or t that a flap stands for.
  char flap() {
    for (std::size_t k = cursor_; k < w_.size(); ++k) {
      const char c = w_[k];
      if ((c != 'd' && c != 't') || k == 0 || !in(w_[k - 1], "aeiouyrnlh")) continue;
      std::size_t after = k + 1;
      while (after < w_.size() && w_[after] == c) ++after;
      if (after < w_.size() && in(w_[after], "aeiouyl")) {
        cursor_ = after;
        return c;
      }
    }
    cursor_ = w_.size();
    return 'd';
  }

  bool ends_with(const char* tail) const {
    const std::size_t n = std::strlen(tail);
    return w_.size() >= n && w_.compare(w_.size() - n, n, tail) == 0;
  }

  static char reduced(char letter) { return in(letter, "aiou") ? letter : 'e'; }

  void rewrite(std::string& s, char c, char next, char letter) {
    switch (c) {
      case 'A': case 'H': s += 'a'; break;
      case 'C': s += "ts"; break;
      case 'D': s += 'D'; break;
      case 'E': s += 'e'; break;
      case 'F': s += flap(); break;
      case 'G': s += 'n'; break;
      case 'I': s += 'i'; break;
      case 'J': s += "dz"; break;
      case 'N': s += reduced(letter), s += 'n'; break;
      case 'O': s += "oy"; break;
      case 'R': {
        const std::size_t at = aligned_index_;
        const bool wor = letter == 'o' && at > 0 && aligned_position_letter(at - 1) == 'w' &&
                         aligned_position_letter(at + 1) == 'r';
        s += wor ? "or" : "er";
        break;
      }
      case 'S': s += 's'; break;
      case 'T': s += 'T'; break;
      case 'U': s += 'u'; break;
      case 'W': s += "aw"; break;
      case 'X': case 'x':
        if ((next == 'J' && ends_with("age")) || (next == 'd' && ends_with("ed"))) s += 'i';
        else s += reduced(letter);
        break;
      case 'Y': s += "ay"; break;
      case 'Z': s += 'z'; break;
      case 'a': s += letter == 'o' ? 'o' : 'a'; break;
      case 'c': s += 'o'; break;
      case 'e': s += "ey"; break;
      case 'g': s += 'g'; break;
      case 'o': s += "ow"; break;
      case '?':
        if (next == 'N') {
          s += 't';
          pass('t');
        }
        break;
      case 'v': s += 'B'; break;
      case 'h': s += 'j'; break;
      case 'd': case 't':
        s += c;
        pass(c);
        break;
      default:
        if (in(c, "bfjklmnprsuwyzi")) s += c;
        break;
    }
  }

 private:
  std::string w_;
  std::vector<VowelLetter> vowels_;
  std::size_t cursor_vowel_ = 0;
  std::size_t cursor_ = 0;
  std::size_t aligned_index_ = 0;
};

// The word by the Greek names of its letters, when the English rules could
// not read it.
int spell_latin(Output& out, const char* word) {
  std::string names;
  for (const char* p = word; *p != '\0'; ++p) {
    const int b = kavro61_latin_base_byte(static_cast<unsigned char>(*p));
    if (b == 0) continue;
    const std::string& name = latin_letter_names()[static_cast<std::size_t>((b & ~0x20) - 'A')];
    if (name.empty()) continue;
    join(names, name);
  }
  if (names.empty()) return out.add(" ") ? 0 : -1;
  return greek_words(out, names);
}

}  // namespace

int latin(Output& out, const char* word, kavro_greek_english_fn english, void* context) {
  if (word == nullptr || english == nullptr) return -1;
  // A word the English rules cannot read (or whose answer overruns the
  // buffer, as that of a word longer than the buffer would) is read by its
  // letters; the rest of the text goes on.
  if (std::strlen(word) >= kavro_greek_english_buffer) return spell_latin(out, word);
  auto* buffer = static_cast<char*>(pvv_arena_alloc(kavro_greek_english_buffer));
  if (buffer == nullptr) return -1;
  buffer[0] = '\0';
  const int rc = english(context, word, buffer, kavro_greek_english_buffer);
  if (rc != 0 || std::memchr(buffer, '\0', kavro_greek_english_buffer) == nullptr) {
    pvv_arena_free(buffer);
    return spell_latin(out, word);
  }
  const std::string result(buffer);
  pvv_arena_free(buffer);

  std::vector<std::string_view> blocks;
  std::size_t phones = 0;
  for (std::size_t at = 0; (at = result.find('[', at)) != std::string::npos;) {
    const std::size_t close = result.find(']', at + 1);
    const std::string_view b(result.data() + at + 1,
                             (close == std::string::npos ? result.size() : close) - at - 1);
    blocks.push_back(b);
    for (char c : b) phones += in(c, kEnglishVowels) ? 1 : 0;
    if (close == std::string::npos) break;
    at = close + 1;
  }
  if (blocks.empty()) return out.add(" ") ? 0 : -1;
  // Blocks without a vowel (the English rules read a lone ñ as ny, ß as s)
  // are no syllables the program can say: it skipped them, and the letter
  // was lost. Such a word is read by its letters.
  if (phones == 0) return spell_latin(out, word);
  const std::string w(word);
  std::vector<VowelLetter> v = vowel_letters(w);
  align(v, phones, w);
  LatinWord reader(w, std::move(v));
  for (std::string_view b : blocks) {
    std::string s = " `[";
    s += reader.block(b);
    s += "] ";
    if (!out.add(s)) return -1;
  }
  return 0;
}

// --- The front ----------------------------------------------------------------

namespace {

constexpr std::string_view kTag[3] = {" `ts0 ", " `ts1 ", " `ts2 "};

// The fewest underscores a form's blank to fill in is written with.
constexpr std::size_t kMinBlankRun = 3;

bool ascii_letter(uint32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool ascii_digit(uint32_t c) { return c >= '0' && c <= '9'; }

// The single Windows-1252 byte of a symbol the Castilian program reads as
// it is, or 0.
unsigned char cp1252_symbol(uint32_t c) {
  if ((c >= 0xA1 && c <= 0xBF) || c == 0xD7 || c == 0xF7) return static_cast<unsigned char>(c);
  switch (c) {
    case 0x02DC: return 0x98;
    case 0x2013: return 0x96;
    case 0x2014: return 0x97;
    case 0x201C: return 0x93;
    case 0x201D: return 0x94;
    case 0x2022: return 0x95;
    case 0x2026: return 0x85;
    case 0x20AC: return 0x80;
    case 0x2122: return 0x99;
    default: return 0;
  }
}

// The replacement of a punctuation character; null when it has none, ""
// for one that is dropped.
const char* punctuation(uint32_t c) {
  if (c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x202F || c == 0x205F || c == 0x3000)
    return " ";
  if (c == 0x201E || c == 0x201F) return "\"";
  if (c == 0x2010 || c == 0x2011 || c == 0x2212) return "-";
  if (c == 0x2012 || c == 0x2015) return ",";
  if (c >= 0x2018 && c <= 0x201B) return "'";
  if (c == 0x037E) return "?";
  if ((c >= 0x200B && c <= 0x200D) || c == 0x2060 || c == 0xFEFF) return "";
  return nullptr;
}

class Front {
 public:
  Front(const char* text, std::size_t length, bool annotations, kavro_greek_english_fn english, void* context)
      : t_(text), n_(length), annotations_(annotations), english_(english), context_(context) {}

  Output& output() { return out_; }

  static bool minus_word(std::string_view word) { return token_listed("minus_after", word); }

  int run(uint64_t* map) {
    for (std::size_t pos = 0; pos < n_;) {
      const std::size_t before = out_.length();
      std::size_t end = pos;
      if (unit(pos, end) != 0) return -1;
      // Every unit reads at least its first character; one that read
      // nothing would be read again for ever.
      if (end <= pos) return -1;
      if (map != nullptr) {
        map[pos] = before;
        for (std::size_t i = pos + 1; i <= end; ++i) map[i] = out_.length();
      }
      pos = end;
    }
    if (map != nullptr) map[n_] = out_.length();
    return out_.reserve(out_.length()) ? 0 : -1;
  }

 private:
  // A fullwidth ASCII character is read as its ASCII counterpart: the
  // letters and digits as well as the marks, which the front would
  // otherwise write as blanks ("ＡＢＣ" and "１２３" were said as nothing,
  // where every other voice reads them).
  uint32_t at(std::size_t pos, int& n) const {
    uint32_t cp = 0;
    n = decode(t_, n_, pos, cp);
    if (n > 0 && cp >= 0xFF01 && cp <= 0xFF5E) cp -= 0xFEE0;
    return cp;
  }
  unsigned char byte(std::size_t pos) const { return pos < n_ ? static_cast<unsigned char>(t_[pos]) : 0; }

  bool add(std::string_view s) { return out_.add(s); }
  bool tag() { return add(kTag[spell_ == 1 ? 1 : 2]); }

  int unit(std::size_t pos, std::size_t& end) {
    int n = 0;
    const uint32_t cp = at(pos, n);
    if (n <= 0) return -1;
    end = pos + static_cast<std::size_t>(n);
    if (annotations_ && cp == '`') return annotation(pos, end);
    if (spell_ != 0) {
      neighbour_ = neighbour_ && (cp == ' ' || cp == '\t');
      return spelled(cp) ? 0 : -1;
    }
    if (const int read = measure_unit(pos, end); read != 0) return read < 0 ? -1 : 0;
    // The micro sign outside a unit the front knows is named, as it was
    // before the front was given it.
    if (cp == 0xB5) return say(character_name(cp), end) < 0 ? -1 : 0;
    if (is_greek(cp)) {
      if (const int read = abbreviation(pos, end); read != 0) return read < 0 ? -1 : 0;
      return greek_run(pos, end);
    }
    const bool keeps = cp == ' ' || cp == '\t';
    if (!keeps) neighbour_ = false;
    if (ascii_digit(cp)) return number(pos, end);
    if (kavro61_latin_byte(cp) != 0) {
      if (times_x(cp, pos, end)) return say(character_name(0x00D7), end) < 0 ? -1 : 0;
      // The slashed o standing before a number is the diameter's sign (Ø 8
      // mm: διάμετρος), where the letter was said as English says it.
      if ((cp == 0x00D8 || cp == 0x00F8) && !word_char(before(pos))) {
        std::size_t next = end;
        while (next < n_ && blank_at(next)) ++next;
        if (ascii_digit(byte(next))) return say(reading_word("diameter"), end) < 0 ? -1 : 0;
      }
      if (unknown_x(cp, pos, end)) return say("χι", end) < 0 ? -1 : 0;
      // A sign typed in Latin letters that the Greek one looks like (No 1).
      if (const int read = abbreviation(pos, end); read != 0) return read < 0 ? -1 : 0;
      // A key's or a program's name Greek says its own way (Ctrl: κοντρόλ).
      if (const std::vector<std::string>* row = form_at("latin_word", pos); row != nullptr) {
        end = pos + (*row)[0].size();
        return say((*row)[1], end) < 0 ? -1 : 0;
      }
      return latin_run(pos, end);
    }
    if (cp == '\\') return backslashes(pos, end);
    // A count per a unit written against its number (7.200/μl, as a
    // laboratory writes it): ανά and the unit's singular, where the slash
    // was named and the unit spelled.
    if (cp == '/' && ascii_digit(before(pos))) {
      if (const std::vector<std::string>* per = singular_unit(end); per != nullptr) {
        end += (*per)[0].size();
        return say(reading_word("per") + " " + (*per)[1], end) < 0 || !form_period(*per, end) ? -1 : 0;
      }
    }
    if (cp == '+' && plus_over(pos, end)) return say(reading_word("and_over"), end) < 0 ? -1 : 0;
    if (const int read = sign(cp, pos, end); read != 0) return read < 0 ? -1 : 0;
    if (cp == 0x00B7 && (spaced_product(pos, end) || units_product(pos, end)))
      return say(character_name(0x00D7), end) < 0 ? -1 : 0;
    if ((cp == 0x0387 || cp == 0x00B7) && teleia_pause(pos, end)) {
      int n = 0;
      const uint32_t next = at(end, n);
      return add(n > 0 && word_char(next) ? "; " : ";") ? 0 : -1;
    }
    if (glued_pause(cp, pos, end)) return other(cp) && add(" ") ? 0 : -1;
    return other(cp) ? 0 : -1;
  }

  // --- Written forms read out: each answers 1 when it read the unit, 0
  // when the unit is not its form, -1 on failure.

  bool word_char(uint32_t cp) const { return is_greek(cp) || kavro61_latin_byte(cp) != 0 || ascii_digit(cp); }

  // The ano teleia (normalisation gives it as the middle dot) is the Greek
  // semicolon, a pause wherever it ends something, the blanks around it
  // as they come: read by its name it would say άνω τελεία inside the
  // sentence. It is written as the program's semicolon, and a blank parts
  // it from a word written straight after it, before which the program
  // names the semicolon. First in the text it is a character read;
  // straight between Latin letters or digits it is the middle dot (l·l, 2·3).
  // The middle dot set apart by blanks between two Latin letters or digits
  // is a formula's product (p = m · v, 2 · 3), said επί as the product's
  // sign is: taken for the ano teleia it cut the formula in two.
  bool spaced_product(std::size_t pos, std::size_t end) const {
    if (pos == 0 || !blank_at(pos - 1) || !blank_at(end)) return false;
    std::size_t b = pos, a = end;
    while (b > 0 && blank_at(b - 1)) --b;
    while (blank_at(a)) ++a;
    const auto latin_or_digit = [](uint32_t c) { return kavro61_latin_byte(c) != 0 || ascii_digit(c); };
    int n = 0;
    return b > 0 && latin_or_digit(before(b)) && latin_or_digit(at(a, n)) && n > 0;
  }
  // Straight between two units' symbols the middle dot is their product
  // too (kg·m, N·m: επί), where its name was said; a Catalan l·l is none.
  bool units_product(std::size_t pos, std::size_t end) const {
    std::size_t b = pos, a = end;
    while (b > 0 && ascii_letter(byte(b - 1))) --b;
    while (ascii_letter(byte(a))) ++a;
    if (b == pos || a == end || (byte(pos - 1) == 'l' && byte(end) == 'l')) return false;
    if (b > 0 && word_char(before(b))) return false;
    const auto unit = [](std::string_view s) { return token_listed("unit", s) || s == "N"; };
    return unit(std::string_view(t_ + b, pos - b)) && unit(std::string_view(t_ + end, a - end));
  }
  bool teleia_pause(std::size_t pos, std::size_t end) const {
    std::size_t b = pos;
    while (b > 0 && (byte(b - 1) == ' ' || byte(b - 1) == '\t')) --b;
    if (b == 0) return false;
    const auto latin_or_digit = [](uint32_t c) { return kavro61_latin_byte(c) != 0 || ascii_digit(c); };
    int n = 0;
    const uint32_t next = at(end, n);
    return !(latin_or_digit(before(pos)) && n > 0 && latin_or_digit(next));
  }

  // A comma, period, question mark (Greek ";") or exclamation mark written
  // straight between a word and a word's letter, one side of them Greek, is
  // the writer's pause with its blank left out (ναι,όχι). It is written with
  // a blank after it: straight before a word the program reads the mark by
  // its name, as it does inside a Latin token (a.b) or before digits, and
  // those are left to it, as is a run of marks. A period after a single
  // letter is no pause: a capital's is an initial's (greek_run reads it),
  // any other stays as it is written.
  bool glued_pause(uint32_t cp, std::size_t pos, std::size_t end) const {
    if (!(cp == ',' || cp == '.' || cp == '!' || cp == '?' || cp == ';' || cp == 0x037E) || pos == 0) return false;
    const uint32_t left = before(pos);
    int n = 0;
    const uint32_t next = at(end, n);
    const auto letter = [](uint32_t c) { return is_greek(c) || kavro61_latin_byte(c) != 0; };
    if (!word_char(left) || n <= 0 || !letter(next) || !(is_greek(left) || is_greek(next))) return false;
    const bool initial = letter(left) && !letter(before(before_start(pos)));
    return cp != '.' || !initial;
  }

  // Where the character that ends just before pos (not 0) starts.
  std::size_t before_start(std::size_t pos) const {
    std::size_t b = pos - 1;
    while (b > 0 && (byte(b) & 0xC0) == 0x80 && pos - b < 4) --b;
    return b;
  }
  // That character; 0 at the start.
  uint32_t before(std::size_t pos) const {
    if (pos == 0) return 0;
    const std::size_t b = before_start(pos);
    int n = 0;
    const uint32_t cp = at(b, n);
    return n > 0 && b + static_cast<std::size_t>(n) == pos ? cp : 0;
  }

  // The width of a blank at pos that parts a number's thousands (a space,
  // a no-break, thin or narrow no-break space); 0 for anything else.
  std::size_t group_blank(std::size_t pos) const {
    int n = 0;
    const uint32_t cp = at(pos, n);
    return n > 0 && (cp == ' ' || cp == 0xA0 || cp == 0x2009 || cp == 0x202F) ? static_cast<std::size_t>(n) : 0;
  }

  // The Greek word that starts at pos, or nothing.
  std::string_view word_at(std::size_t pos) const {
    std::size_t end = pos;
    for (int n = 0; end < n_ && is_greek(at(end, n)) && n > 0;) end += static_cast<std::size_t>(n);
    return std::string_view(t_ + pos, end - pos);
  }

  // A span of time written as a number's compound at pos (24ωρο, 5ήμερο).
  bool joined_span(std::size_t pos) const {
    std::size_t p = pos;
    while (p < n_ && ascii_digit(byte(p))) ++p;
    return p > pos && token_listed("per_span_joined", word_at(p));
  }

  // The number or Greek word just before pos, past spaces and tabs.
  std::string_view previous_token(std::size_t pos) const {
    std::size_t end = pos;
    while (end > 0 && (byte(end - 1) == ' ' || byte(end - 1) == '\t')) --end;
    std::size_t start = end;
    const bool digits = start > 0 && ascii_digit(before(start));
    while (start > 0) {
      const uint32_t cp = before(start);
      if (digits ? !ascii_digit(cp) : !is_greek(cp)) break;
      start = before_start(start);
    }
    return std::string_view(t_ + start, end - start);
  }

  // The run of Latin letters and digits right before pos past the blanks,
  // a gauge's name (H0, TT), which previous_token parts or passes over.
  std::string_view latin_token_before(std::size_t pos) const {
    std::size_t end = pos;
    while (end > 0 && blank_at(end - 1)) --end;
    std::size_t start = end;
    while (start > 0 && (ascii_letter(byte(start - 1)) || ascii_digit(byte(start - 1)))) --start;
    return std::string_view(t_ + start, end - start);
  }

  // A Greek word right before pos, its number before it (5 ψάρια/).
  bool counted_noun_before(std::size_t pos) const {
    const std::string_view noun = previous_token(pos);
    if (noun.empty() || ascii_digit(static_cast<unsigned char>(noun[0]))) return false;
    const std::string_view number = previous_token(static_cast<std::size_t>(noun.data() - t_));
    return !number.empty() && ascii_digit(static_cast<unsigned char>(number[0]));
  }

  // An x between a number and a number is the sign × (5x10, 5 x 10, 3 σετ
  // x 12: επί), where the letter was said as English says it; the count's
  // word may stand between the first number and the x.
  bool times_x(uint32_t cp, std::size_t pos, std::size_t end) const {
    if (cp != 'x' || (!ascii_digit(byte(end)) && !(blank_at(end) && ascii_digit(byte(end + blank_at(end))))))
      return false;
    std::size_t b = pos;
    while (b > 0 && blank_at(b - 1)) --b;
    if (b > 0 && ascii_digit(byte(b - 1))) return true;
    if (b == pos) return false;
    const std::string_view word = previous_token(b);
    if (word.empty() || ascii_digit(static_cast<unsigned char>(word[0]))) return false;
    const std::string_view count = previous_token(static_cast<std::size_t>(word.data() - t_));
    return !count.empty() && ascii_digit(static_cast<unsigned char>(count[0]));
  }

  // A lone x beside a sign of arithmetic is an equation's unknown (3x + 5 =
  // 20, 10 - x), which Greek names χι; through the English rules it was
  // the English letter. The sign is spaced or stands straight after the x
  // (3x+5), so that an option (ls -x) keeps its letter.
  bool unknown_x(uint32_t cp, std::size_t pos, std::size_t end) const {
    int m = 0;
    const uint32_t next = at(end, m);
    if (cp != 'x' || kavro61_latin_byte(before(pos)) != 0 || (m > 0 && kavro61_latin_byte(next) != 0)) return false;
    const auto arithmetic = [](uint32_t c) { return c == '+' || c == '=' || c == '-' || c == 0x2212 || c == 0x2013; };
    std::size_t a = end;
    while (blank_at(a)) ++a;
    int n = 0;
    const uint32_t after = at(a, n);
    if (n > 0 && arithmetic(after)) {
      const std::size_t past = a + static_cast<std::size_t>(n);
      if (blank_at(past) || ascii_digit(at(past, n))) return true;
    }
    std::size_t b = pos;
    while (b > 0 && blank_at(b - 1)) --b;
    // So is a lone x after a Greek word (η τιμή του x, για κάθε x), where
    // English named the letter.
    if (b < pos && b > 0 && is_greek(before(b))) return true;
    if (b == pos || b == 0 || !arithmetic(before(b))) return false;
    const std::size_t sign = before_start(b);
    return sign == 0 || blank_at(sign - 1);
  }

  // A word is one of the rows of key, whatever its accents and capitals.
  static bool token_listed(const char* key, std::string_view token) {
    const std::string word = bases(token);
    for (const std::vector<std::string>& row : reading_rows(key))
      if (!row.empty() && bases(row[0]) == word) return true;
    return false;
  }

  // The number or word just before pos is the one a row asks. Letters
  // written straight after digits are an ordinal's ending only when the
  // digits make an ordinal (5ος, not 0ος or 1000ος, which are read as a
  // number and a word): the century after them is an ordinal's.
  bool word_before_is(std::size_t pos, const std::string& want) const {
    // A word elided before its apostrophe (υπ' αριθμ.) is asked with the
    // apostrophe, the keyboard's or the typographic one.
    if (!want.empty() && want.back() == '\'') {
      std::size_t end = pos;
      while (end > 0 && (byte(end - 1) == ' ' || byte(end - 1) == '\t')) --end;
      std::size_t mark = 0;
      if (end > 0 && byte(end - 1) == '\'') mark = end - 1;
      else if (end >= 3 && before(end) == 0x2019) mark = before_start(end);
      return mark > 0 && folded(previous_token(mark)) == folded(want.substr(0, want.size() - 1));
    }
    // A half alone counts one of the form after it (½ κ.γ., 1/2 κ.γ.: μισό
    // κουταλάκι γλυκού), where the plural was read.
    if (want == "1") {
      std::size_t end = pos;
      while (end > 0 && blank_at(end - 1)) --end;
      if (half_ends_at(end)) return true;
    }
    // Right after a rate's slash (6 ώρες/εβδ.) a form counts one.
    if (want == "/") return pos > 0 && byte(pos - 1) == '/';
    const std::string_view token = previous_token(pos);
    if (folded(token) != folded(want)) return false;
    const std::size_t start = static_cast<std::size_t>(token.data() - t_);
    // Digits after a decimal comma are not the whole number: 2,1 χλμ. is
    // plural, as 2 χλμ. is.
    if (token.empty()) return true;
    // Nor is the second number of a range (0,5-1 mg): its unit is counted
    // from the first.
    if (ascii_digit(byte(start)))
      return !(start >= 2 && (byte(start - 1) == ',' || byte(start - 1) == '-') && ascii_digit(byte(start - 2)));
    std::size_t digits = start;
    while (digits > 0 && ascii_digit(byte(digits - 1))) --digits;
    if (digits == start) return true;
    uint64_t value = 0;
    for (std::size_t i = digits; i < start && i < digits + 4; ++i) value = value * 10 + (byte(i) - '0');
    return start - digits <= 3 && value >= 1;
  }

  // A number ends just before pos, past spaces and tabs.
  bool number_before(std::size_t pos) const {
    while (pos > 0 && (byte(pos - 1) == ' ' || byte(pos - 1) == '\t')) --pos;
    return pos > 0 && ascii_digit(byte(pos - 1));
  }

  // A position past the text's end (a caller looking a few bytes ahead of a
  // number that ends the text) holds no form.
  bool at_form(std::size_t pos, std::string_view form) const {
    return pos <= n_ && form.size() <= n_ - pos && std::string_view(t_ + pos, form.size()) == form;
  }

  // A written form by its letters alone: every Greek letter its base, the
  // small letter without its accent or diaeresis (ΜΑΪΟΥ and Μαΐου are one
  // word: capitals are written without the accent). Anything else as it is.
  static std::string bases(std::string_view s) {
    return mapped_letters(s, [](uint32_t cp) { return letter_of(cp).base; });
  }

  // The form, written at pos in capitals: every Greek letter of it a
  // capital, and its letters those of the form. It is the form's length
  // there too, since a monotonic letter takes two bytes with its accent or
  // without it.
  bool capitals_written(std::size_t pos, const std::string& form, bool& together, int& letters) const {
    together = false;
    letters = 0;
    if (form.empty() || pos > n_ || form.size() > n_ - pos) return false;
    const std::string_view written(t_ + pos, form.size());
    bool letter_before = false;
    for (std::size_t i = 0; i < written.size();) {
      uint32_t cp = 0;
      const int n = decode(written.data(), written.size(), i, cp);
      if (n <= 0) return false;
      i += static_cast<std::size_t>(n);
      const bool letter = is_greek(cp);
      if (letter && lower_greek(cp) == cp) return false;  // not a capital
      letters += letter ? 1 : 0;
      together = together || (letter && letter_before);
      letter_before = letter;
    }
    return bases(written) == bases(form);
  }

  // A form of the readings written at pos as the table writes it, or in
  // capitals (ΔΡ., ΚΤΛ., ΑΙ., as signs and headlines write them) when it
  // is a word's abbreviation: two letters or more together, and its
  // period. A single letter with its period in capitals (Κ., Κ.Κ.Ε.) is an
  // initial's, and is read as one; but after a number, letters with their
  // periods that no other letter follows are the number's abbreviation
  // (500 Π.Χ., 10:30 Π.Μ.), never a name's initials.
  bool form_written(std::size_t pos, const std::string& form) const {
    if (at_form(pos, form)) return true;
    if (form.empty() || form.back() != '.') return false;
    bool together = false;
    int letters = 0;
    if (!capitals_written(pos, form, together, letters)) return false;
    if (together) return true;
    if (letters < 2 || !number_before(pos)) return false;
    int n = 0;
    return !(is_greek(at(pos + form.size(), n)) && n > 0);
  }

  // The words of a reading, each converted as a Greek word of the text is,
  // with the words around it for its neighbours, so that a weak word among
  // them (και) stays unstressed; after them a Greek word has a neighbour.
  int say(std::string_view words, std::size_t after) {
    const std::size_t from = out_.length();
    while (!words.empty()) {
      const std::size_t blank = words.find(' ');
      const std::string_view w = words.substr(0, blank);
      words = blank == std::string_view::npos ? std::string_view() : words.substr(blank + 1);
      const int flags = (neighbour_ ? kPrecededByWord : 0) | (!words.empty() || followed(after) ? kFollowed : 0);
      if (greek_word(out_, w.data(), w.size(), flags) != 0) return -1;
      neighbour_ = true;
    }
    out_.trim_since(from);
    return 1;
  }

  // The row of a key whose written form stands at pos, ends a word there,
  // and whose word or number before (its third field) is the one before
  // pos, or which asks none: of the longest such form, the first. A
  // shorter form that a longer one begins with does not hide it (κ. before
  // κ.κ. read κύριοι as κύριος and left the second κ. on its own).
  const std::vector<std::string>* form_at(const char* key, std::size_t pos) const {
    const std::vector<std::string>* found = nullptr;
    for (const std::vector<std::string>& row : reading_rows(key)) {
      if (row.size() < 2 || !form_ends_word(pos, row[0])) continue;
      if (row.size() >= 3 && !word_before_is(pos, row[2])) continue;
      if (found == nullptr || row[0].size() > (*found)[0].size()) found = &row;
    }
    return found;
  }

  // The form is written at pos, and a form that ends in a letter ends a
  // word there (°C, not °Cx); the euro may stand against its number.
  bool form_ends_word(std::size_t pos, const std::string& form) const {
    if (!form_written(pos, form)) return false;
    const std::size_t after = pos + form.size();
    int n = 0;
    const uint32_t next = at(after, n);
    return !(n > 0 && word_char(before(after)) && word_char(next));
  }

  // A unit written after its number (5 km, 1 kg, 50 km/h, 3 m³): its words,
  // the singular after one. Only there: elsewhere m and g are letters, and
  // after a letter the digits are a name's (A4 m). A unit after a slash
  // that follows it is read per that unit's singular (20 l/m²: λίτρα ανά
  // τετραγωνικό μέτρο), where the slash would be named.
  int measure_unit(std::size_t pos, std::size_t& end) {
    if (!number_before(pos)) return 0;
    std::size_t digits = pos;
    while (digits > 0 && !ascii_digit(byte(digits - 1))) --digits;
    while (digits > 0 && ascii_digit(byte(digits - 1))) --digits;
    // A size's second number after its x (90x210 εκ.) is measured as a
    // number alone is; a number written against other letters is a code's.
    const bool size = digits > 1 && byte(digits - 1) == 'x' && ascii_digit(byte(digits - 2));
    // So is a diameter's after its sign (ø20 mm).
    const bool diameter = before(digits) == 0x00D8 || before(digits) == 0x00F8;
    if (word_char(before(digits)) && !size && !diameter) return 0;
    const std::vector<std::string>* row = arc_unit(pos);
    const bool arc = row != nullptr;
    if (row == nullptr) row = span_unit(pos);
    if (row == nullptr) row = unit_before_word(pos);
    if (row == nullptr) row = unit_after_word(pos, digits);
    if (row == nullptr) row = form_at("unit", pos);
    if (row == nullptr) return 0;
    // A mark is a unit only written against its number and before no
    // letter (10' ακόμη); after a degree the minute's mark is an angle's.
    if (!arc && ((*row)[0] == "'" || (*row)[0] == "\"")) {
      std::size_t b = digits;
      while (b > 0 && blank_at(b - 1)) --b;
      int n = 0;
      const uint32_t next = at(pos + 1, n);
      if (!ascii_digit(byte(pos - 1)) || (n > 0 && word_char(next)) || before(b) == 0x00B0) return 0;
    }
    // A tyre's speed letter against its load index after the rim (205/55
    // R16 91V) is no unit: volts were said. Nor is a motor oil's W before
    // its summer number (5W-30).
    if ((*row)[0].size() == 1 && (*row)[0][0] >= 'A' && (*row)[0][0] <= 'Z' &&
        (after_tyre_rim(digits) || oil_grade_after(pos + 1)))
      return 0;
    // A longer abbreviation written at the place is read as one (χλμ. and
    // μ. with their period, which read as the unit ended the sentence).
    if (const std::vector<std::string>* abbr = form_at("abbr", pos);
        abbr != nullptr && (*abbr)[0].size() > (*row)[0].size())
      return 0;
    // A lens's dioptres follow its power's decimals (−2,50 D); after a
    // whole number the letter is a film's or a printer's (3D).
    const bool decimals = digits > 1 && byte(digits - 1) == ',' && ascii_digit(byte(digits - 2));
    if (!decimals && token_listed("unit_after_decimals", (*row)[0])) return 0;
    std::size_t after = pos + (*row)[0].size();
    std::string words = (*row)[1];
    for (const std::vector<std::string>* per; byte(after) == '/' && (per = singular_unit(after + 1)) != nullptr;) {
      join(words, reading_word("per"));
      join(words, (*per)[1]);
      after += 1 + (*per)[0].size();
    }
    // A compass letter against an angle's minutes or seconds (37°50′Β,
    // 23°57′E) is the bearing's side, βόρεια, ανατολικά: its letter's name
    // was said.
    if (arc) {
      for (const std::vector<std::string>& side : reading_rows("arc_compass")) {
        if (side.size() < 2 || !at_form(after, side[0])) continue;
        int k = 0;
        const uint32_t next = at(after + side[0].size(), k);
        if (k > 0 && word_char(next)) break;
        join(words, side[1]);
        after += side[0].size();
        break;
      }
    }
    // ... and per a span written out (5 km/ώρα: ανά ώρα), as after χλμ,
    // where the slash was named; the span's word is read as it stands. So
    // per an amount of a unit (5,6 λ./100 χλμ.: ανά εκατό χιλιόμετρα), as
    // after the euro.
    // A label's energy given again in its other unit (1500 kJ/360 kcal) is
    // the same amount, no rate: the slash is the comma's pause.
    const bool same_amount = byte(after) == '/' && ascii_digit(byte(after + 1)) &&
                             token_listed("unit_same_amount", (*row)[0]);
    if (byte(after) == '/' && !same_amount &&
        (token_listed("per_span", word_at(after + 1)) || ascii_digit(byte(after + 1)))) {
      join(words, reading_word("per"));
      after += 1;
    }
    if (say(words, after) < 0 || !unit_period(*row, after)) return -1;
    if (same_amount) {
      if (!add(", ")) return -1;
      after += 1;
    }
    end = after;
    return 1;
  }

  // An angle's minutes or seconds mark at pos after a number of one or two
  // digits (37° 58′ 12″, 37°58'12"): the minutes' after the degree sign,
  // the seconds' after minutes so marked, a blank between or none. The
  // arc_mark row at pos, else null.
  const std::vector<std::string>* arc_unit(std::size_t pos) const {
    constexpr std::size_t kMostArcDigits = 2;
    // Where the mark before the number that ends at at ends, else 0.
    const auto mark_end_before = [&](std::size_t at) -> std::size_t {
      std::size_t digits = at;
      while (digits > 0 && ascii_digit(byte(digits - 1))) --digits;
      if (digits == at || at - digits > kMostArcDigits) return 0;
      while (digits > 0 && blank_at(digits - 1)) --digits;
      return digits;
    };
    const std::vector<std::string>* row = form_at("arc_mark", pos);
    const std::size_t mark_end = row != nullptr ? mark_end_before(pos) : 0;
    if (mark_end == 0) return nullptr;
    const bool minutes = (*row)[1].starts_with("\xce\xbb\xce\xb5\xcf\x80\xcf\x84");  // λεπτ
    if (minutes) return before(mark_end) == 0x00B0 ? row : nullptr;
    // The seconds' mark after the minutes', which follow the degrees.
    const std::size_t mark = before_start(mark_end);
    const std::vector<std::string>* minute_row = form_at("arc_mark", mark);
    if (minute_row == nullptr || !(*minute_row)[1].starts_with("\xce\xbb\xce\xb5\xcf\x80\xcf\x84")) return nullptr;
    const std::size_t degree_end = mark_end_before(mark);
    return degree_end != 0 && before(degree_end) == 0x00B0 ? row : nullptr;
  }

  // A span or a right ascension in hours and minutes written against its
  // numbers (5h 35m, 00h 42m 44s): the h joined to its number before a
  // number with a joined m is the hours, and that m the minutes, where it
  // was read as metres. The span_hour or span_minute row at pos, else null.
  const std::vector<std::string>* span_unit(std::size_t pos) const {
    if (pos == 0 || !ascii_digit(byte(pos - 1))) return nullptr;
    if (byte(pos) == 'h') {
      std::size_t next = pos + 1, blanks = 0;
      for (; byte(next) == ' ' || byte(next) == '\t'; ++next) ++blanks;
      std::size_t digits = next;
      while (ascii_digit(byte(digits))) ++digits;
      if (blanks == 0 || digits == next || !form_ends_word(digits, "m")) return nullptr;
      return form_at("span_hour", pos);
    }
    if (byte(pos) != 'm') return nullptr;
    std::size_t p = pos;
    while (p > 0 && ascii_digit(byte(p - 1))) --p;
    std::size_t blanks = 0;
    for (; p > 0 && (byte(p - 1) == ' ' || byte(p - 1) == '\t'); --p) ++blanks;
    if (blanks == 0 || p < 2 || byte(p - 1) != 'h' || !ascii_digit(byte(p - 2))) return nullptr;
    return form_at("span_minute", pos);
  }

  // A hyphen and a number of one or two digits that ends its word follow
  // pos: an oil grade's summer number after its W (5W-30), not a range of
  // watts, whose second number has its W too (100W-200W).
  bool oil_grade_after(std::size_t pos) const {
    if (byte(pos) != '-') return false;
    std::size_t p = pos + 1;
    while (ascii_digit(byte(p))) ++p;
    if (p == pos + 1 || p > pos + 3) return false;
    int n = 0;
    return !word_char(at(p, n)) || n == 0;
  }

  // The number at `digits` is a tyre's load index after its rim (205/55
  // R16 91V, 225/45 ZR17 94W): blanks, the rim's size and its R (or ZR)
  // stand before it, and no letter before the R.
  bool after_tyre_rim(std::size_t digits) const {
    std::size_t p = digits, blanks = 0;
    for (; p > 0 && (byte(p - 1) == ' ' || byte(p - 1) == '\t'); --p) ++blanks;
    const std::size_t size_end = p;
    while (p > 0 && ascii_digit(byte(p - 1))) --p;
    if (blanks == 0 || p == size_end || p == 0 || byte(p - 1) != 'R') return false;
    --p;
    if (p > 0 && byte(p - 1) == 'Z') --p;
    return p == 0 || ascii_digit(byte(p - 1)) || !word_char(before(p));
  }

  // A unit's period (30 εκ.) is the unit's own, as an abbreviation's is,
  // but before a capital it ends the sentence too: a unit ends what it
  // measures, and no name follows it (Ύψος 30 εκ. Το βάρος...).
  bool unit_period(const std::vector<std::string>& row, std::size_t after) {
    std::size_t next = after;
    while (next < n_ && (byte(next) == ' ' || byte(next) == '\t')) ++next;
    int n = 0;
    const uint32_t cp = at(next, n);
    const bool capital = n > 0 && next > after &&
                         ((is_greek(cp) && lower_greek(cp) != cp) || (cp >= 'A' && cp <= 'Z'));
    if (row[0].back() == '.' && capital) return add(".");
    return form_period(row, after);
  }

  // The first unit_before row whose form is written at pos with its
  // number before, and one of its list's words after it past the blanks
  // (5 εκ. ευρώ: millions, where 30 εκ. is centimetres); else null.
  const std::vector<std::string>* unit_before_word(std::size_t pos) const {
    for (const std::vector<std::string>& row : reading_rows("unit_before")) {
      if (row.size() < 3 || !form_ends_word(pos, row[0])) continue;
      if (row.size() >= 4 && !word_before_is(pos, row[3])) continue;
      std::size_t next = pos + row[0].size();
      while (next < n_ && (byte(next) == ' ' || byte(next) == '\t')) ++next;
      for (const std::vector<std::string>& word : reading_rows(row[2].c_str()))
        if (!word.empty() && form_ends_word(next, word[0])) return &row;
    }
    return nullptr;
  }

  // A unit read so only after one of the words of a list before its
  // number (οθόνη 12": ίντσες): the number's digits begin at digits.
  const std::vector<std::string>* unit_after_word(std::size_t pos, std::size_t digits) const {
    // A decimal's part (ρεύμα 10,8 A) is counted from its whole number.
    if (digits >= 2 && byte(digits - 1) == ',' && ascii_digit(byte(digits - 2))) {
      --digits;
      while (digits > 0 && ascii_digit(byte(digits - 1))) --digits;
    }
    // The second number of a range (ψήνουμε 25-30') is counted from the
    // first's word.
    if (digits >= 2 && byte(digits - 1) == '-' && ascii_digit(byte(digits - 2))) {
      --digits;
      while (digits > 0 && ascii_digit(byte(digits - 1))) --digits;
    }
    for (const std::vector<std::string>& row : reading_rows("unit_after")) {
      if (row.size() < 3 || !form_ends_word(pos, row[0])) continue;
      if (row.size() >= 4 && !word_before_is(pos, row[3])) continue;
      if (token_listed(row[2].c_str(), previous_token(digits))) return &row;
      // ... and after such a word's hours and και (2 ώρες και 15').
      if (const std::string_view joint = previous_token(digits); bases(joint) == "\xce\xba\xce\xb1\xce\xb9") {  // και
        if (token_listed(row[2].c_str(), previous_token(static_cast<std::size_t>(joint.data() - t_)))) return &row;
      }
      // ... and after a lesson's or a session's word with what it is of
      // between (μάθημα χορού 45'), where the mark went unsaid.
      if (const std::string_view of = previous_token(digits); !of.empty() && row[0] == "'" &&
          token_listed("minute_words_apart", previous_token(static_cast<std::size_t>(of.data() - t_))))
        return &row;
      // So after a series' times sign or a rate's slash (6 x 60', 0,50
      // €/15'), where the mark went unsaid; after the times sign only where
      // no word follows it, which it may measure in feet (2 x 40' κοντέινερ).
      if (const std::string_view sign = count_sign_before(digits);
          token_listed(row[2].c_str(), sign) && (sign == "/" || !letters_follow(pos + row[0].size())))
        return &row;
      // The double quote against a number with no quotation open before it
      // is the inch after any word (σωλήνας 2", βίδα 1"), where the mark
      // went unsaid: it closes no quotation there.
      if (row[0] == "\"" && !quotation_open(pos)) return &row;
    }
    return nullptr;
  }

  // A Greek or a Latin word follows pos past the blanks.
  bool letters_follow(std::size_t pos) const {
    while (pos < n_ && blank_at(pos)) ++pos;
    int n = 0;
    const uint32_t next = at(pos, n);
    return n > 0 && (is_greek(next) || ascii_letter(next));
  }

  // The times sign between a count and pos's number (6 x 60, 6 × 60) or a
  // slash after no digit (€/15), right before pos past the blanks; else
  // nothing: a slash between digits is a fraction's or a date's.
  std::string_view count_sign_before(std::size_t pos) const {
    std::size_t end = pos;
    while (end > 0 && blank_at(end - 1)) --end;
    if (end == 0) return {};
    const std::size_t start = before_start(end);
    const uint32_t cp = before(end);
    std::size_t b = start;
    while (b > 0 && blank_at(b - 1)) --b;
    const bool count = b > 0 && ascii_digit(byte(b - 1));
    const bool times = (cp == 'x' || cp == 0x00D7) && count;
    const bool sign = times || (cp == '/' && start > 0 && !ascii_digit(byte(start - 1)));
    return sign ? std::string_view(t_ + start, end - start) : std::string_view();
  }

  // The inch's word, singular or plural, when the double quote at pos is
  // an inch's mark after a number or a half: no quotation open before it,
  // no letter or digit after it; else null.
  const char* inch_after(std::size_t pos, bool one) const {
    if (byte(pos) != '"' || quotation_open(pos)) return nullptr;
    int n = 0;
    if (const uint32_t next = at(pos + 1, n); n > 0 && word_char(next)) return nullptr;
    for (const std::vector<std::string>& row : reading_rows("unit_after"))
      if (row.size() >= 3 && row[0] == "\"" && (row.size() >= 4) == one) return row[1].c_str();
    return nullptr;
  }

  // A quotation is open at pos: the double quotes before it open and close
  // quotations, but for an inch's (one against a number or a half with none
  // open).
  bool quotation_open(std::size_t pos) const {
    bool open = false;
    for (std::size_t i = 0; i < pos && i < n_; ++i)
      if (byte(i) == '"' && (open || i == 0 || !(ascii_digit(byte(i - 1)) || before(i) == 0x00BD))) open = !open;
    return open;
  }

  // The singular unit written at pos (of the longest form there). A form
  // with no singular row of its own is said alike for one (GB:
  // γκιγκαμπάιτ), so that a rate by it (2 €/GB) reads ανά, where the slash
  // was named.
  const std::vector<std::string>* singular_unit(std::size_t pos) const {
    const std::vector<std::string>* found = nullptr;
    const std::vector<std::string>* alike = nullptr;
    for (const std::vector<std::string>& row : reading_rows("unit")) {
      if (row.size() < 2 || !form_ends_word(pos, row[0])) continue;
      const std::vector<std::string>*& slot = row.size() >= 3 && row[2] == "1" ? found : alike;
      if (row.size() > 3 || (row.size() == 3 && row[2] != "1")) continue;
      if (slot == nullptr || row[0].size() > (*slot)[0].size()) slot = &row;
    }
    if (alike != nullptr && (found == nullptr || (*alike)[0].size() > (*found)[0].size())) {
      for (const std::vector<std::string>& row : reading_rows("unit"))
        if (row.size() >= 3 && row[2] == "1" && row[0] == (*alike)[0]) return found;
      return alike;
    }
    return found;
  }

  // The period a form read out ends with is its own and ends no sentence,
  // unless nothing but blanks follows it: then it is written.
  bool form_period(const std::vector<std::string>& row, std::size_t after) {
    std::size_t rest = after;
    while (rest < n_ && (byte(rest) == ' ' || byte(rest) == '\t')) ++rest;
    return !(row[0].back() == '.' && rest == n_) || add(".");
  }

  // A form whose words agree with the word after it, told by that word's
  // ending and, where the ending is shared, by the word before the form
  // (Αγ. Νικολάου: Αγίου, Αγ. Σοφία: Αγία, στον Αγ. Ιωάννη: Άγιο). The
  // rows are tried in order; with no Greek word after it none is read.
  const std::vector<std::string>* form_by_next_ending(std::size_t pos) const {
    for (const std::vector<std::string>& row : reading_rows("abbr_by_next")) {
      if (row.size() < 3 || !form_ends_word(pos, row[0])) continue;
      std::size_t next = pos + row[0].size();
      while (next < n_ && blank_at(next)) ++next;
      const std::size_t next_end = greek_run_end(next);
      if (next_end == next) return nullptr;
      const std::string word = bases(std::string_view(t_ + next, next_end - next));
      const std::string ending = bases(row[2]);
      if (word.size() <= ending.size() || word.compare(word.size() - ending.size(), ending.size(), ending) != 0)
        continue;
      if (row.size() >= 4 && !word_before_is(pos, row[3])) continue;
      return &row;
    }
    return nullptr;
  }

  // A month's short form before the dash of a span whose other month is
  // written whole in the nominative (Απρ.-Μάιος): the short one agrees,
  // Απρίλιος, where the genitive a date asks was said. Else null.
  const std::vector<std::string>* month_before_named(std::size_t pos) const {
    for (const std::vector<std::string>& row : reading_rows("month_before_named")) {
      if (row.size() < 2 || !form_ends_word(pos, row[0])) continue;
      std::size_t next = pos + row[0].size();
      while (next < n_ && blank_at(next)) ++next;
      int n = 0;
      const uint32_t dash = at(next, n);
      if (n <= 0 || !(dash == '-' || dash == 0x2013 || dash == 0x2014)) return nullptr;
      next += static_cast<std::size_t>(n);
      while (next < n_ && blank_at(next)) ++next;
      const std::size_t next_end = greek_run_end(next);
      const std::string word = bases(std::string_view(t_ + next, next_end - next));
      return token_listed("month_nominative", word) ? &row : nullptr;
    }
    return nullptr;
  }

  // An abbreviation (Δρ., π.χ., σελ.): its words and its period.
  int abbreviation(std::size_t pos, std::size_t& end) {
    // A form read its own way before a number (περ. 200: περίπου).
    const std::vector<std::string>* row = form_at("abbr_before_number", pos);
    if (row != nullptr) {
      std::size_t next = pos + (*row)[0].size();
      while (next < n_ && blank_at(next)) ++next;
      if (next >= n_ || !ascii_digit(byte(next))) row = nullptr;
    }
    if (row == nullptr) row = month_before_named(pos);
    if (row == nullptr) row = form_at("abbr", pos);
    if (row == nullptr) row = form_by_next_ending(pos);
    // A form read only before a date, a day's number and its month (Παρ.
    // 8 Ιαν.: Friday, where Παρ. 2 is a paragraph's capital).
    // So is it after a weekday and the dash of a span of days (Δευ-Παρ),
    // and in a list of weekdays (Δευ., Τετ. και Παρ.), where its letters
    // were read as a word.
    if (row == nullptr && (row = form_at("abbr_before_date", pos)) != nullptr &&
        !date_follows(pos + (*row)[0].size()) && !clock_follows(pos + (*row)[0].size()) && !after_day_dash(pos) &&
        !in_weekday_list(pos) && !counted_or_forecast_day(pos, pos + (*row)[0].size()))
      row = nullptr;
    // A month's short form without its period is the month only in a
    // span of months (Ιαν-Μαρ: Ιανουαρίου έως Μαρτίου), where its letters
    // were read as a word.
    if (row == nullptr && (row = form_at("month_in_span", pos)) != nullptr &&
        !month_span_at(pos, pos + (*row)[0].size()))
      row = nullptr;
    // A compass point's adjective agrees with the noun after it: before a
    // masculine plural its words are that gender's (ΒΔ άνεμοι:
    // βορειοδυτικοί άνεμοι), where the letters were spelled.
    if (const std::vector<std::string>* agreeing = form_at("abbr_masculine", pos);
        agreeing != nullptr && (row == nullptr || (*row)[0] == (*agreeing)[0]) &&
        given_gender(pos, pos + (*agreeing)[0].size()) == "masculine nominative")
      row = agreeing;
    if (row == nullptr) return 0;
    const std::size_t after = pos + (*row)[0].size();
    if (say((*row)[1], after) < 0 || !form_period(*row, after)) return -1;
    for (const std::vector<std::string>& day : reading_rows("weekday"))
      if (!day.empty() && day[0] == (*row)[1]) weekday_end_ = after;
    end = after;
    return 1;
  }

  // The degree sign at pos is a wash's or a wash label's heat: its number
  // stands after the masculine article or a wash's word (πλύσιμο στους 30°,
  // πλύση 40°).
  bool heat_degree_at(std::size_t pos) const {
    // A longer sign written there is its own (στους 25 °C: Κελσίου).
    const std::vector<std::string>* heat = form_at("sign_heat", pos);
    const std::vector<std::string>* sign = form_at("sign", pos);
    if (heat == nullptr || sign == nullptr || (*sign)[0] != (*heat)[0]) return false;
    std::size_t digits = pos;
    while (digits > 0 && blank_at(digits - 1)) --digits;
    const std::size_t number_end = digits;
    while (digits > 0 && ascii_digit(byte(digits - 1))) --digits;
    return digits < number_end && token_listed("heat_before", previous_token(digits));
  }

  // Signs read as words: °C, the euro (before its number it is read after
  // it: €5 is πέντε ευρώ), a minus before a number and a hyphen between
  // two numbers (a range, 12-19).
  int sign(uint32_t cp, std::size_t pos, std::size_t& end) {
    if (const std::vector<std::string>* row = form_at("sign", pos); row != nullptr) {
      // After the genitive article and its number the degrees are in the
      // genitive too (κάτω των 25 °C: των είκοσι πέντε βαθμών Κελσίου).
      if (const std::vector<std::string>* genitive = form_at("sign_genitive", pos);
          genitive != nullptr && counted_in_genitive(pos))
        row = genitive;
      // A wash's heat is in degrees, βαθμούς, where an angle's μοίρες was
      // said.
      if (heat_degree_at(pos)) row = form_at("sign_heat", pos);
      std::size_t after = pos + (*row)[0].size(), number_at = after;
      while (number_at < n_ && byte(number_at) == ' ') ++number_at;
      if (cp == 0x20AC && number_at < n_ && ascii_digit(byte(number_at))) {
        if (number(number_at, after) != 0) return -1;
        // The cents after a decimal comma are the amount's too: €5,50 is
        // said as 5,50 € is, the euro last (it came between the two).
        if (const std::size_t z = zero_cents(after); z != 0) {
          after = z;
        } else if (byte(after) == ',' && ascii_digit(byte(after + 1))) {
          if (say(character_name(','), after + 1) < 0) return -1;
          if (number(after + 1, after) != 0) return -1;
        }
      }
      if (say((*row)[1], after) < 0) return -1;
      // A price per a span or a unit (500 €/μήνα, 3 €/kg): ανά, where the
      // slash was named.
      if (cp == 0x20AC && byte(after) == '/') {
        int m = 0;
        if (const std::vector<std::string>* per = singular_unit(after + 1); per != nullptr) {
          if (say(reading_word("per") + " " + (*per)[1], after + 1 + (*per)[0].size()) < 0) return -1;
          after += 1 + (*per)[0].size();
        } else if ((is_greek(at(after + 1, m)) && m > 0) || ascii_digit(byte(after + 1))) {
          // ... and per an amount of a unit (3,95 €/100 γρ.).
          if (say(reading_word("per"), after + 1) < 0) return -1;
          after += 1;
        }
      }
      end = after;
      return 1;
    }
    // An ellipsis between a number and a signed one runs a range (+5...+10
    // °C, -5…+3), as it does between two bare numbers: the sign after it
    // made the ellipsis a pause and the range lost its έως.
    if ((cp == '.' || cp == 0x2026) && ascii_digit(before(pos))) {
      std::size_t after = pos;
      if (cp == 0x2026) {
        int m = 0;
        at(pos, m);
        after += static_cast<std::size_t>(m);
      } else {
        while (after < n_ && byte(after) == '.' && after - pos < 3) ++after;
      }
      int m = 0;
      const uint32_t sign_cp = at(after, m);
      if ((cp == 0x2026 || after - pos == 3) && m > 0 && (sign_cp == '+' || sign_cp == '-' || sign_cp == 0x2212) &&
          ascii_digit(byte(after + static_cast<std::size_t>(m)))) {
        end = after;
        return say(reading_word("range"), end);
      }
    }
    // A symbol the program would read by its name, and a decimal comma, a
    // period or a colon between two numbers that no form above took (3,5,
    // 3:1, 1.50): the name's words, converted here with the words around
    // them as a Greek word of the text is.
    const bool between_numbers = (cp == ',' || cp == '.' || cp == ':') && ascii_digit(before(pos)) && end < n_ && ascii_digit(byte(end));
    // No cents (124,00 €) is a whole amount, read as one is: εκατόν είκοσι
    // τέσσερα ευρώ, not κόμμα μηδέν.
    if (const std::size_t z = cp == ',' && between_numbers ? zero_cents(pos) : 0;
        z != 0 && (currency_at(z, false) != 0 || currency_at(z, true) != 0)) {
      end = z;
      return 1;
    }
    // A form's blank to fill in (Όνομα: ______) goes to the program as it
    // stands, which makes it a pause as it does a run of dashes: named, it
    // said κάτω παύλα once for each underscore. One or two join the parts
    // of a name (my_file) and keep their names, and so does a longer run
    // with a letter or a digit on both sides, or one on one side and an
    // address's mark on the other (my___file.txt, a___b@example.com).
    if (cp == '_') {
      std::size_t run_end = pos;
      while (run_end < n_ && byte(run_end) == '_') ++run_end;
      const auto name_char = [](uint32_t c) { return is_greek(c) || ascii_letter(c) || ascii_digit(c); };
      const auto address_mark = [](uint32_t c) { return c == '.' || c == '/' || c == '\\' || c == '@' || c == '-'; };
      int n = 0;
      const uint32_t left = before(pos), right = run_end < n_ ? at(run_end, n) : 0;
      // An underscore before: the rest of a run already found inside a name.
      const bool in_a_name = left == '_' || (name_char(left) && name_char(right)) ||
                             (name_char(left) && address_mark(right)) || (address_mark(left) && name_char(right));
      if (run_end - pos >= kMinBlankRun && !in_a_name) {
        end = run_end;
        return add(std::string_view(t_ + pos, run_end - pos)) ? 1 : -1;
      }
    }
    // A law's or a decision's number and its year (ν. 4412/2016, απόφαση
    // 12/2020): the year is said with του, as the number of the law of
    // that year, where the slash was named.
    if (cp == '/' && law_number_before(pos) && year_after(end))
      return say(reading_word("law_year"), end);
    // A day's hours and a week's days (ανοιχτά 24/7) are said as two
    // numbers, always open: είκοσι τέσσερα επτά, where the slash was named.
    // A date the words before it ask for (στις 24/7) is read before this.
    if (cp == '/' && round_the_clock(pos)) return 1;
    // A rating out of its scale (4,5/5, 8/10 αστέρια) is said with στα, as
    // the score out of the scale is said, where the slash was named.
    if (cp == '/' && rating(pos, end)) return say(reading_word("rating_out_of"), end);
    // A ratio after the word it measures (κλίμακα 1:72, αναλογία 1:3) is
    // said with προς, where the colon was named.
    if (cp == ':' && between_numbers) {
      std::size_t digits = pos;
      while (digits > 0 && ascii_digit(byte(digits - 1))) --digits;
      if (token_listed("ratio_word", previous_token(digits)) || token_listed("ratio_word", latin_token_before(digits)))
        return say(reading_word("ratio_to"), end);
      // A score's after a result's word (γκολ 52:18, σκορ 2:1) is said as
      // its two numbers, as its hyphen is, where the colon was named.
      if (token_listed("score_before", previous_token(digits))) return 1;
    }
    // A rate by a span of time after a number or a unit written short
    // (72/λεπτό, 120 χλμ./ώρα, 112 χλμ/ώρα), or after the times a dose is
    // taken (3 φορές/ημέρα, 3 δόσεις/24ωρο: the span a number's compound),
    // is said with ανά, as a price per month is, where the slash was named.
    // So is a rate of any count's noun after its number (5 ψάρια/ημέρα, 9
    // λεπτά/λεπτό: ανά ημέρα).
    if (cp == '/' &&
        (ascii_digit(before(pos)) || before(pos) == '.' || token_listed("per_after", previous_token(pos)) ||
         token_listed("unit", previous_token(pos)) || counted_noun_before(pos)) &&
        (token_listed("per_span", word_at(end)) || joined_span(end)))
      return say(reading_word("per"), end);
    // ... and per a unit written short after a count's noun (4 φυτά/τ.μ.:
    // ανά τετραγωνικό μέτρο), in the unit's singular, where the slash was
    // named and the unit's plural said.
    if (cp == '/' && counted_noun_before(pos)) {
      if (const std::vector<std::string>* per = singular_unit(end); per != nullptr) {
        std::string words = reading_word("per");
        join(words, (*per)[1]);
        const std::size_t after = end + (*per)[0].size();
        if (say(words, after) < 0 || !unit_period(*per, after)) return -1;
        end = after;
        return 1;
      }
    }
    // An engine's size is written with the English point (1.3 λίτρων, 1.6
    // TSI) and said with the Greek decimal comma, where the point was
    // named: one digit on each side, an engine's word after it.
    if (cp == '.' && between_numbers && engine_size(pos, end))
      return say(character_name(','), end);
    // The section sign doubled (§§ 7-9) is its plural, said once: the first
    // says nothing, the second the plural, where the singular was said
    // twice. Right before a number the number sign is the number's word
    // (#14: αριθμός δεκατέσσερα), where δίεση was said.
    if (cp == 0xA7) {
      int m = 0;
      if (end < n_ && at(end, m) == 0xA7) return 1;
      if (before(pos) == 0xA7) return say(reading_word("sections"), end);
    }
    if (cp == '#' && end < n_ && ascii_digit(byte(end))) return say(reading_word("number_sign"), end);
    // A tilde against a number is its approximation (~15%: περίπου), where
    // the sign's name was said.
    if (cp == '~' && end < n_ && ascii_digit(byte(end)) && !ascii_digit(before(pos)))
      return say(reading_word("about"), end);
    // A half alone before what it halves (½ φλιτζάνι, ½ κ.σ., ½ ώρα) is
    // μισό in that word's gender, as after a whole number: the sign's name
    // said ένα δεύτερο.
    if (cp == 0x00BD && half_ends_at(end) && greek_word_after(end))
      return say(half_word(gender_after(pos, end)), end);
    // ... and so before the inch's mark (½" σωλήνας: μισή ίντσα), where the
    // sign's name was said and the mark went unsaid.
    if (const char* inch = cp == 0x00BD && half_ends_at(end) ? inch_after(end, true) : nullptr; inch != nullptr) {
      std::string words = half_word("feminine");
      join(words, inch);
      end += 1;
      return say(words, end);
    }
    // After an article the half is the noun (το ½ του ποσού: το μισό), what
    // it halves the genitive after it, where the sign was not read at all;
    // with no word after it the sign itself is meant (και το ½.).
    if (cp == 0x00BD && half_ends_at(end) && greek_after(end)) {
      const std::string article = bases(previous_token(pos));
      for (const std::vector<std::string>& row : reading_rows("half_after_article"))
        if (row.size() >= 2 && !article.empty() && bases(row[0]) == article) return say(row[1], end);
    }
    // A masked card or account number's stars (**** 1234) stand for the
    // digits not shown: nothing is said for them, where each star's name
    // was read.
    if (const std::size_t mask_end = cp == '*' ? masked_run_end(pos) : 0; mask_end != 0) {
      end = mask_end;
      return 1;
    }
    if (between_numbers || named_sign(cp)) {
      if (const char* name = character_name(cp); name != nullptr) return say(name, end);
    }
    // A vulgar fraction by its name (⅓ ένα τρίτο, 2⅓ δύο ένα τρίτο), as
    // the program reads ½ after a number or alone.
    if (cp >= 0x2150 && cp <= 0x218F) {
      if (const char* name = character_name(cp); name != nullptr) return say(name, end);
    }
    // The input's reader hands an en dash between two words on as the em
    // dash (Δευ–Παρ), which spans the days as the en dash does: the second
    // day was left a word (πάρ) and the span unsaid.
    if (cp == 0x2014) {
      std::size_t day = end;
      while (day < n_ && blank_at(day)) ++day;
      if (day < n_ && weekday_at(day) && after_day_dash(day)) return say(reading_word("range"), end);
      if (month_span(pos, end)) return say(reading_word("range"), end);
    }
    const bool dash = cp == '-' || cp == 0x2010 || cp == 0x2011 || cp == 0x2013 || cp == 0x2212;
    if (!dash) return 0;
    // The dash with blanks round it: first is where the blanks before it
    // begin, next the character after the blanks after it.
    std::size_t first = pos, next = end;
    while (first > 0 && blank_at(first - 1)) --first;
    while (next < n_ && blank_at(next)) ++next;
    const bool spaced = first < pos && next > end;
    // A span of days (Δευ-Παρ, Δευτέρα - Παρασκευή) runs with έως, as one
    // of hours does: its dash was unsaid.
    if ((cp == '-' || cp == 0x2013) && next < n_ && weekday_at(next) && after_day_dash(next))
      return say(reading_word("range"), end);
    if ((cp == '-' || cp == 0x2013) && month_span(pos, end)) return say(reading_word("range"), end);
    // Opening hours written with blanks round the dash (09:00 - 21:00) are
    // a range as 9:00-17:00 is: the dash between them was dropped.
    if (cp != 0x2212 && spaced && clock_ends_at(first) && ascii_digit(byte(next)))
      return say(reading_word("range"), end);
    // Two years with blanks round the dash (2026 - 2027, 1990 – 2000) are
    // a range as 2026-2027 is: the dash between them was dropped. Other
    // numbers so written may be a sum (5 - 3, 2026 - 2000 = 26), and keep
    // their reading.
    if (cp != 0x2212 && spaced) {
      const auto year_at = [&](std::size_t at) {
        return at + 4 <= n_ && (byte(at) == '1' || byte(at) == '2') && (byte(at + 1) == '9' || byte(at + 1) == '0') &&
               (byte(at) == '1') == (byte(at + 1) == '9') && ascii_digit(byte(at + 2)) && ascii_digit(byte(at + 3)) &&
               !(at + 4 < n_ && ascii_digit(byte(at + 4))) &&
               !(at + 5 < n_ && (byte(at + 4) == ',' || byte(at + 4) == '.') && ascii_digit(byte(at + 5)));
      };
      std::size_t after = next + 4;
      while (after < n_ && blank_at(after)) ++after;
      if (first >= 4 && year_at(first - 4) &&
          !(first > 4 && (ascii_digit(byte(first - 5)) || byte(first - 5) == '.' || byte(first - 5) == ',')) &&
          year_at(next) && !(after < n_ && byte(after) == '='))
        return say(reading_word("range"), end);
    }
    // ... and so are two days and months (23/9 - 22/10).
    if (cp != 0x2212 && spaced && first >= 3) {
      std::size_t start = first;
      while (start > 0 && (ascii_digit(byte(start - 1)) || byte(start - 1) == '/') && first - start < 5) --start;
      if (day_month_at(start) == first && day_month_dash(first) == end) return say(reading_word("range"), end);
    }
    // A difference in an equation written with blanks round the dash (5 -
    // 3 = 2, 10 - 4 - 1 = 5) is said with πλην: the dash with blanks was
    // read as a pause, and the minus was lost. Two numbers so written with
    // no equation may be a score (έληξε 2 - 1), and keep their reading.
    // A number that ends in its half (3½ - 2 = 1½) is such a term too.
    const bool unknown_before = first > 0 && byte(first - 1) == 'x' && kavro61_latin_byte(before(first - 1)) == 0;
    const bool number_before = first > 0 && (ascii_digit(byte(first - 1)) || before(first) == 0x00BD);
    if ((cp == '-' || cp == 0x2013) && spaced && (number_before || unknown_before) && equation_from(next))
      return say(reading_word("subtract"), end);
    // On an equation's right side (y = 7 - 5, x = 5 - y) the dash with
    // blanks between two terms, a number or a lone letter each, is the
    // minus, said as the other voices say it: read as a pause it was lost.
    const auto lone_letter = [&](std::size_t at) {
      return ascii_letter(byte(at)) && !ascii_letter(byte(at + 1)) && !(at > 0 && ascii_letter(byte(at - 1)));
    };
    const auto term_at = [&](std::size_t at) { return ascii_digit(byte(at)) || lone_letter(at); };
    if ((cp == '-' || cp == 0x2013) && spaced && first > 0 && term_at(first - 1) && term_at(next) &&
        equation_before(first))
      return say(reading_word("minus"), end);
    // The unknown less a number is a difference with no equation after it
    // too (Στο x - 3, x-3 > 0): no score or range has an x before its dash,
    // and read as a pause or a range the minus was lost.
    if ((cp == '-' || cp == 0x2013) && unknown_before && next < n_ && ascii_digit(byte(next)) &&
        unknown_x('x', first - 1, first))
      return say(reading_word("subtract"), end);
    // A forecast writes a temperature's minus apart from its number too
    // (Θερμοκρασία - 3): after such a word the dash with blanks is the
    // minus, where it was read as a pause and the reading said 3 degrees.
    if ((cp == '-' || cp == 0x2013) && spaced && next < n_ && ascii_digit(byte(next)) && !ascii_digit(before(first)) &&
        token_listed("minus_after", previous_token(first)))
      return say(reading_word("minus"), end);
    // A hyphen after a time of day's meridiem before the next time (9
    // π.μ.-9 μ.μ.) runs a range: it was read as that number's minus.
    if (cp == '-' && end < n_ && ascii_digit(byte(end)))
      for (const std::vector<std::string>& row : reading_rows("range_after_form"))
        if (!row.empty() && pos >= row[0].size() && at_form(pos - row[0].size(), row[0]))
          return say(reading_word("range"), end);
    // The minus sign is a minus wherever a number follows it (5 − 3).
    std::size_t number_at = end;
    if (cp == 0x2212) while (number_at < n_ && byte(number_at) == ' ') ++number_at;
    if (number_at >= n_ || !ascii_digit(byte(number_at))) return 0;
    if (cp == 0x2212) return say(reading_word("minus"), end);
    const uint32_t left = before(pos);
    if (ascii_digit(left)) {
      // Only two numbers: 2024-01-15 is no range.
      std::size_t a = pos, b = end;
      while (a > 0 && ascii_digit(byte(a - 1))) --a;
      while (b < n_ && ascii_digit(byte(b))) ++b;
      if ((a > 0 && byte(a - 1) == '-') || (b < n_ && byte(b) == '-')) return 0;
      // A clock's minutes before the dash make a span of hours, whatever
      // the numbers on its sides (12:15-15:15): taken for a score's, the
      // dash was dropped.
      if (clock_ends_at(pos)) return say(reading_word("range"), end);
      // A decimal before the dash is no goal count (0,5-1 mg): taken for a
      // score's, the range lost its έως.
      const bool decimal = a > 1 && byte(a - 1) == ',' && ascii_digit(byte(a - 2));
      if (!decimal && score(a, pos, end, b)) return add(" ") ? 1 : -1;
      return say(reading_word("range"), end);
    }
    if (cp != '-' || word_char(left)) return 0;
    // After a sign named here the dash is the minus only when the sign
    // stands alone (&-5). One written against a word or a number, or
    // against another sign, is part of what it is written with (C#-5,
    // 5%-10%, a5&-5), and so is the dash after it: the program keeps it
    // silent, as after a word. An operator is written close to its
    // operands, and the dash after it is the sign of the one it takes: the
    // power's minus (10^-3), the factor's, the addend's, the value's or the
    // second of a pair's (3*-5, 2+-3, x=-5, x<-5, +750/-750 m).
    if (named_sign(left) && !in(static_cast<char>(left), "^+*=<>/")) {
      const uint32_t before_sign = before(before_start(pos));
      if (word_char(before_sign) || named_sign(before_sign)) return 0;
    }
    return say(reading_word("minus"), end);
  }

  // The point from pos to end parts one digit from one digit, and after
  // the blanks a word of the list engine_size_before follows.
  bool engine_size(std::size_t pos, std::size_t end) const {
    if (pos < 1 || ascii_digit(before(pos - 1)) || before(pos - 1) == '.' || before(pos - 1) == ',') return false;
    if (ascii_digit(byte(end + 1)) || !blank_at(end + 1)) return false;
    std::size_t word = end + 1;
    while (word < n_ && blank_at(word)) ++word;
    for (const std::vector<std::string>& row : reading_rows("engine_size_before"))
      if (!row.empty() && form_ends_word(word, row[0])) return true;
    return false;
  }

  // The digits at pos are a number's decimals, which agree with no word
  // after them (1,3 λίτρων, 1.3 λίτρων: ένα κόμμα τρία).
  bool decimals_at(std::size_t pos) const {
    return before(pos) == ',' || (pos > 0 && before(pos) == '.' && engine_size(pos - 1, pos));
  }

  // The slash from pos to end parts a mark from its scale (5, 10, 20 or
  // 100, the mark not above it): a mark with decimals (4,5/5), or one a
  // word of the list rating_word stands before or after (βαθμολογία 4/5,
  // 3/5 αστέρια). Other such pairs may be a fraction or a day and month.
  bool rating(std::size_t pos, std::size_t end) const {
    std::size_t a = pos, b = end;
    while (a > 0 && ascii_digit(byte(a - 1))) --a;
    while (b < n_ && ascii_digit(byte(b))) ++b;
    if (a == pos || b == end || b - end > 3 || pos - a > 3) return false;
    if (b < n_ && (byte(b) == '/' || byte(b) == '.' || byte(b) == ',') && ascii_digit(byte(b + 1))) return false;
    uint64_t mark = 0, scale = 0;
    for (std::size_t i = a; i < pos; ++i) mark = mark * 10 + (byte(i) - '0');
    for (std::size_t i = end; i < b; ++i) scale = scale * 10 + (byte(i) - '0');
    if (!(scale == 5 || scale == 10 || scale == 20 || scale == 100)) return false;
    std::size_t first = a;
    const bool decimals = a >= 2 && byte(a - 1) == ',' && ascii_digit(byte(a - 2));
    if (decimals) {
      for (first = a - 1; first > 0 && ascii_digit(byte(first - 1));) --first;
      if (a - first - 1 > 2) return false;
      mark = 0;
      for (std::size_t i = first; i < a - 1; ++i) mark = mark * 10 + (byte(i) - '0');
      if (mark >= scale) return false;
    } else if (mark > scale) {
      return false;
    }
    if (first > 0 && (ascii_digit(byte(first - 1)) || byte(first - 1) == '/' || byte(first - 1) == '.')) return false;
    if (decimals) return true;
    std::size_t word = b;
    while (word < n_ && blank_at(word)) ++word;
    const std::size_t word_end = greek_run_end(word);
    return (first > 0 && token_listed("rating_word", previous_token(first))) ||
           (word_end > word && token_listed("rating_word", std::string_view(t_ + word, word_end - word)));
  }

  // A year of four digits (19xx, 20xx) at pos, ending the number.
  bool year_after(std::size_t pos) const {
    if (pos + 4 > n_ || !((byte(pos) == '1' && byte(pos + 1) == '9') || (byte(pos) == '2' && byte(pos + 1) == '0')))
      return false;
    if (!ascii_digit(byte(pos + 2)) || !ascii_digit(byte(pos + 3)) || ascii_digit(byte(pos + 4))) return false;
    // Not the start of a longer number or of another slash's part (2021/22).
    return !((byte(pos + 4) == '/' || byte(pos + 4) == '.' || byte(pos + 4) == ',') && ascii_digit(byte(pos + 5)));
  }

  // The digits ending at pos are a law's or a decision's number: a word of
  // the list law_before (its abbreviation's period kept) stands before them.
  bool law_number_before(std::size_t pos) const {
    std::size_t a = pos;
    while (a > 0 && ascii_digit(byte(a - 1))) --a;
    if (a == pos || a == 0 || !blank_at(a - 1)) return false;
    std::size_t b = a;
    while (b > 0 && blank_at(b - 1)) --b;
    const bool period = b > 0 && byte(b - 1) == '.';
    const std::string_view token = previous_token(period ? b - 1 : a);
    if (token.empty() || ascii_digit(static_cast<unsigned char>(token[0]))) return false;
    return token_listed("law_before", period ? std::string(token) + "." : std::string(token));
  }

  // From pos, plain numbers joined by signs of arithmetic with blanks round
  // them up to an equals sign (3 = 2, 4 - 1 = 3, 2,5 + 1 = 3,5); a term may
  // be the unknown x, alone or after its number (10 - x = 4, 5 - 2x = 1).
  // An equals sign before pos in the same stretch, with only an equation's
  // terms between (digits, unknowns of two letters at most, signs, blanks,
  // brackets, a decimal point or comma): the dash at pos stands on the
  // equation's right side. A word between, a sentence's mark or a comma
  // before a blank ends the stretch.
  bool equation_before(std::size_t pos) const {
    constexpr std::size_t kEquationReach = 48;
    constexpr int kTermLetters = 2;
    int letters = 0;
    for (std::size_t k = pos; k > 0 && pos - k < kEquationReach; --k) {
      const unsigned char c = byte(k - 1);
      if (c == '=') return true;
      if (c >= 0x80) return false;
      letters = ascii_letter(byte(k - 1)) ? letters + 1 : 0;
      if (letters > kTermLetters) return false;
      if ((c == '.' || c == ',') && k >= 2 && ascii_digit(byte(k - 2)) && ascii_digit(byte(k))) continue;
      if (c == '.' || c == ';' || c == '?' || c == '!' || c == ',') return false;
    }
    return false;
  }

  bool equation_from(std::size_t pos) const {
    for (int terms = 0; terms < 16; ++terms) {
      if (pos >= n_ || !(ascii_digit(byte(pos)) || byte(pos) == 'x')) return false;
      while (pos < n_ && (ascii_digit(byte(pos)) || ((byte(pos) == ',' || byte(pos) == '.') &&
                                                     ascii_digit(byte(pos + 1)) && ascii_digit(byte(pos - 1)))))
        ++pos;
      if (byte(pos) == 'x') ++pos;
      if (kavro61_latin_byte(byte(pos)) != 0) return false;
      const std::size_t number_end = pos;
      while (pos < n_ && blank_at(pos)) ++pos;
      if (pos == number_end || pos >= n_) return false;
      if (byte(pos) == '=') return true;
      int n = 0;
      const uint32_t op = at(pos, n);
      if (n <= 0 || !(op == '-' || op == '+' || op == '*' || op == '/' || op == 0x2013 || op == 0x2212 ||
                      op == 0x00D7 || op == 0x00F7))
        return false;
      pos += static_cast<std::size_t>(n);
      if (pos >= n_ || !blank_at(pos)) return false;
      while (pos < n_ && blank_at(pos)) ++pos;
    }
    return false;
  }

  // A clock time (9:00, 21:30) ends at b.
  bool clock_ends_at(std::size_t b) const {
    return b >= 4 && ascii_digit(byte(b - 1)) && ascii_digit(byte(b - 2)) && byte(b - 3) == ':' &&
           ascii_digit(byte(b - 4));
  }

  // A match's score, its goals from a to pos and from end to b: two small
  // numbers, the second not above the first (3-1, 85-78, 2-2: no range
  // runs down), or any two after a word that tells a result (έληξε 0-2).
  // It is said as its two numbers, which έως made a range. Opening hours
  // run down too (9-5, 10-2), so a pair of such hours is a score only
  // after such a word.
  // The result word may stand before με (έχασε με 0-2), and a match's sets
  // are listed after its first score (6-4, 3-6, 7-5): a pair after a comma
  // and a score, or in brackets after one, is a score too, whichever way it
  // runs.
  bool score(std::size_t a, std::size_t pos, std::size_t end, std::size_t b) const {
    while (pos - a <= 3 && b - end <= 3) {
      // A basketball score has three digits (102-98): a score only after
      // a result word, where other such pairs are ranges (100-150).
      const bool wide = pos - a > 2 || b - end > 2;
      uint64_t first = 0, second = 0;
      for (std::size_t i = a; i < pos; ++i) first = first * 10 + (byte(i) - '0');
      for (std::size_t i = end; i < b; ++i) second = second * 10 + (byte(i) - '0');
      const bool hours = first >= 7 && first <= 12 && second >= 1 && second < first;
      if (!wide && second <= first && !hours) return true;
      std::string_view token = previous_token(a);
      if (bases(token) == bases("με")) token = previous_token(static_cast<std::size_t>(token.data() - t_));
      if (token_listed("score_before", token)) return true;
      if (wide) return false;
      // The pair before, written digits, a hyphen and digits before a comma,
      // or before the bracket of a tie-break's points after its set (7-6
      // (7-5), where έως was said).
      std::size_t comma = a;
      while (comma > 0 && byte(comma - 1) == ' ') --comma;
      if (comma > 0 && byte(comma - 1) == '(') {
        b = comma - 1;
        while (b > 0 && byte(b - 1) == ' ') --b;
      } else {
        if (comma == 0 || byte(comma - 1) != ',') return false;
        b = comma - 1;
      }
      end = b;
      while (end > 0 && ascii_digit(byte(end - 1))) --end;
      if (end == b || end == 0 || byte(end - 1) != '-') return false;
      pos = end - 1;
      a = pos;
      while (a > 0 && ascii_digit(byte(a - 1))) --a;
      if (a == pos || (a > 0 && byte(a - 1) == '-')) return false;
    }
    return false;
  }

  // The signs this front reads by their names where the text has them (the
  // program would read them so): the ASCII ones, the per-mille sign, which
  // stands where the percent sign does (5 ‰, 5‰-10‰), and the dagger and
  // double dagger († 1900).
  // The slash at pos stands between a lone 24 and a lone 7 (24/7).
  bool round_the_clock(std::size_t pos) const {
    constexpr std::size_t kHoursDigits = 2;
    if (pos < kHoursDigits || byte(pos - 2) != '2' || byte(pos - 1) != '4' || byte(pos + 1) != '7') return false;
    const uint32_t left = before(pos - kHoursDigits);
    const unsigned char right = byte(pos + 2);
    const auto joined = [this](unsigned char c, std::size_t next) {
      return c == '/' || ((c == ',' || c == '.' || c == ':') && ascii_digit(byte(next)));
    };
    return !ascii_digit(left) && left != '/' && left != '.' && left != ',' && !ascii_digit(right) &&
           !joined(right, pos + 3);
  }

  // A run of three or more stars at pos before the digits shown, two or
  // more, or before the next masked group (**** **** 5678, ****12,
  // ************1234), a masked number's: where the run ends, 0 when none
  // starts at pos. A footnote's or a hotel's stars are fewer or stand
  // before no digits or a lone digit's count (ξενοδοχείο *** 3 νύχτες).
  std::size_t masked_run_end(std::size_t pos) const {
    constexpr std::size_t kMaskRun = 3, kShownDigits = 2;
    std::size_t run_end = pos;
    while (run_end < n_ && byte(run_end) == '*') ++run_end;
    if (run_end - pos < kMaskRun) return 0;
    std::size_t next = run_end;
    while (next < n_ && blank_at(next)) ++next;
    if (next < n_ && byte(next) == '*') return masked_run_end(next) != 0 ? run_end : 0;
    std::size_t shown = next;
    while (shown < n_ && shown - next < kShownDigits && ascii_digit(byte(shown))) ++shown;
    return shown - next >= kShownDigits ? run_end : 0;
  }

  // The digits at pos follow a masked number's stars (**** 1234).
  bool masked_digits_at(std::size_t pos) const {
    std::size_t p = pos;
    while (p > 0 && blank_at(p - 1)) --p;
    if (p == 0 || byte(p - 1) != '*') return false;
    while (p > 0 && byte(p - 1) == '*') --p;
    return masked_run_end(p) != 0;
  }

  static bool named_sign(uint32_t cp) {
    return (cp < 0x80 && in(static_cast<char>(cp), "%#@&+=/*_<>|~^$")) || cp == 0x2030 || cp == 0x2020 ||
           cp == 0x2021;
  }

  // Past blanks from pos, a month's name (Μαΐου, ΜΑΪΟΥ) or its abbreviation
  // (Οκτ.).
  bool month_follows(std::size_t pos) const {
    while (pos < n_ && (byte(pos) == ' ' || byte(pos) == '\t')) ++pos;
    const ReadingRows& months = reading_rows("month");
    const auto ends_word = [this](std::size_t at_end) {
      int n = 0;
      return !(is_greek(at(at_end, n)) && n > 0);
    };
    bool together = false;
    int letters = 0;
    for (const std::vector<std::string>& row : months)
      if (!row.empty() && (at_form(pos, row[0]) || capitals_written(pos, row[0], together, letters)) &&
          ends_word(pos + row[0].size()))
        return true;
    for (const std::vector<std::string>& row : reading_rows("abbr")) {
      if (row.size() < 2 || !form_written(pos, row[0])) continue;
      for (const std::vector<std::string>& m : months)
        if (!m.empty() && m[0] == row[1]) return true;
    }
    return false;
  }

  // Past blanks from pos, a day of one or two digits and a month after it
  // (8 Ιαν., 8 Ιανουαρίου).
  bool date_follows(std::size_t pos) const {
    while (pos < n_ && (byte(pos) == ' ' || byte(pos) == '\t')) ++pos;
    std::size_t digits = 0;
    while (pos < n_ && digits < 3 && ascii_digit(byte(pos))) ++pos, ++digits;
    return digits >= 1 && digits <= 2 && (month_follows(pos) || day_month_at(pos - digits) != 0);
  }

  // A day and month written with a slash from pos (15/3, 15/03/2027): the
  // end of the month's digits; 0 for anything else.
  std::size_t day_month_at(std::size_t pos) const {
    const auto number_at = [this](std::size_t& i, uint64_t& v) {
      const std::size_t from = i;
      for (v = 0; i < n_ && i < from + 3 && ascii_digit(byte(i)); ++i) v = v * 10 + (byte(i) - '0');
      return i > from && i - from <= 2 && !(i < n_ && ascii_digit(byte(i)));
    };
    std::size_t i = pos;
    uint64_t day = 0, month = 0;
    if (!number_at(i, day) || i >= n_ || byte(i) != '/') return 0;
    ++i;
    if (!number_at(i, month)) return 0;
    return day >= 1 && day <= 31 && month >= 1 && month <= 12 ? i : 0;
  }

  // Where a dash between two days and months, with blanks round it or
  // none (23/9 - 22/10, 21/3-19/4, a sign's dates), ends, at pos, the first
  // pair's end (a pair that ends there); 0 for anything else.
  std::size_t day_month_dash(std::size_t pos) const {
    std::size_t i = pos;
    while (i < n_ && blank_at(i)) ++i;
    if (i >= n_) return 0;
    const bool spaced = i > pos;
    int n = 0;
    const uint32_t dash = at(i, n);
    if (n <= 0 || !(dash == '-' || dash == 0x2013)) return 0;
    const std::size_t after = i + static_cast<std::size_t>(n);
    i = after;
    while (i < n_ && blank_at(i)) ++i;
    if ((i > after) != spaced) return 0;
    // The second may close the span with its year (1/12-31/12/2026), which
    // is the first's too.
    const std::size_t second_end = day_month_at(i);
    const auto year_after = [this](std::size_t at) {
      constexpr std::size_t kYearDigits = 4;
      std::size_t end = at + 1;
      while (end < n_ && ascii_digit(byte(end))) ++end;
      return end - at - 1 == kYearDigits;
    };
    if (second_end == 0 || (byte(second_end) == '/' && !year_after(second_end))) return 0;
    // A day past twelve on one side: a dose's fractions (3/4 - 1/2) are no
    // dates.
    std::size_t first = pos;
    while (first > 0 && (ascii_digit(byte(first - 1)) || byte(first - 1) == '/') && pos - first < 5) --first;
    const auto past_twelve = [this](std::size_t at) {
      uint64_t day = 0;
      for (; at < n_ && ascii_digit(byte(at)); ++at) day = day * 10 + (byte(at) - '0');
      return day > 12;
    };
    return past_twelve(first) || past_twelve(i) ? after : 0;
  }

  // The day and month from pos to month_end are one of two so paired: a
  // span of dates with no year.
  // A span's word and a day of two digits and its month follow the one
  // ending at month_end past their blanks (1/5 έως 31/10); a dose's
  // fractions stay (από 1/2 έως 3/4).
  bool span_day_month_after(std::size_t month_end) const {
    std::size_t i = month_end;
    while (blank_at(i)) ++i;
    const std::size_t word_end = greek_run_end(i);
    if (word_end == i || !blank_at(word_end) ||
        !token_listed("date_span_before", std::string_view(t_ + i, word_end - i)))
      return false;
    for (i = word_end; blank_at(i);) ++i;
    return ascii_digit(byte(i + 1)) && day_month_at(i) != 0;
  }

  // The span's word before pos follows a word of what is offered or in
  // force from a day (διαθέσιμη από 1/3), after which the day and month are
  // a date however few their digits.
  bool dated_span(std::size_t pos) const {
    std::size_t i = pos;
    while (i > 0 && blank_at(i - 1)) --i;
    const std::size_t span_start = i - previous_token(pos).size();
    return span_start < i && token_listed("dated_span_before", previous_token(span_start));
  }

  bool paired_day_month(std::size_t pos, std::size_t month_end) const {
    if (day_month_dash(month_end) != 0) return true;
    // The second of the two: back over the blanks, the dash and the blanks
    // to the digits, the slash and the digits of the first.
    std::size_t i = pos;
    while (i > 0 && blank_at(i - 1)) --i;
    if (i == 0) return false;
    const std::size_t dash_end = i;
    const std::size_t dash_at = before_start(i);
    const uint32_t dash = before(i);
    if (!(dash == '-' || dash == 0x2013)) return false;
    i = dash_at;
    while (i > 0 && blank_at(i - 1)) --i;
    std::size_t first = i;
    while (first > 0 && (ascii_digit(byte(first - 1)) || byte(first - 1) == '/') && i - first < 5) --first;
    return day_month_at(first) == i && day_month_dash(i) == dash_end;
  }

  // A span of days written before one day and month (24-26/12, 5–7/2):
  // the day and month after the dash at pos, a later day than the first,
  // end where this answers (a year may follow them); 0 when none does.
  std::size_t days_span_end(std::size_t pos, uint64_t first) const {
    int n = 0;
    const uint32_t cp = at(pos, n);
    if (n <= 0 || !(cp == '-' || cp == 0x2013)) return 0;
    std::size_t i = pos + static_cast<std::size_t>(n);
    const std::size_t month_end = day_month_at(i);
    uint64_t day = 0;
    for (; ascii_digit(byte(i)); ++i) day = day * 10 + (byte(i) - '0');
    return month_end != 0 && day > first ? month_end : 0;
  }

  // ... and the day and month at pos close such a span: one or two digits
  // of a day before the dash, with no date's sign before them.
  bool days_span_before(std::size_t pos) const {
    if (pos == 0) return false;
    const std::size_t dash = before_start(pos);
    std::size_t start = dash;
    while (start > 0 && ascii_digit(byte(start - 1)) && dash - start < 3) --start;
    if (start == dash || dash - start > 2) return false;
    if (start > 0 && (byte(start - 1) == '/' || byte(start - 1) == '.')) return false;
    uint64_t day = 0;
    for (std::size_t i = start; i < dash; ++i) day = day * 10 + (byte(i) - '0');
    const std::size_t month_end = day_month_at(pos);
    return day >= 1 && day <= 31 && month_end != 0 && days_span_end(dash, day) == month_end;
  }

  // The word just before pos is a weekday written out or a word of the
  // date_before rows (στις, την), Greek or written in English letters (ETA).
  bool date_word_before(std::size_t pos) const {
    for (const std::string_view token : {previous_token(pos), latin_token_before(pos)}) {
      const std::string word = folded(token);
      if (word.empty() || ascii_digit(static_cast<unsigned char>(word[0]))) continue;
      for (const char* key : {"weekday", "date_before"})
        for (const std::vector<std::string>& row : reading_rows(key))
          if (!row.empty() && folded(row[0]) == word) return true;
    }
    return false;
  }

  // The words name a weekday.
  static bool weekday_words(std::string_view words) {
    for (const std::vector<std::string>& day : reading_rows("weekday"))
      if (!day.empty() && folded(day[0]) == folded(words)) return true;
    return false;
  }

  // A weekday is written at pos: an abbreviation of one (Παρ, Κυρ too,
  // which name a day only where a day is looked for) or the day's word.
  bool weekday_at(std::size_t pos) const {
    for (const char* key : {"abbr", "abbr_before_date"})
      if (const std::vector<std::string>* row = form_at(key, pos); row != nullptr && weekday_words((*row)[1]))
        return true;
    return weekday_words(word_at(pos));
  }

  // The words name a month, as a span of months writes it (Μάρτιο,
  // Απριλίου).
  static bool month_words(std::string_view words) {
    const std::string word = folded(words);
    for (const char* key : {"month", "month_alone", "month_in_span"})
      for (const std::vector<std::string>& row : reading_rows(key))
        for (const std::string& form : row)
          if (folded(form) == word) return true;
    return false;
  }

  // The dash from pos to end stands between two months written out, blanks
  // round it or none (Μάρτιο–Απρίλιο, Μαΐου - Ιουνίου): a span that runs
  // with έως, where the dash was unsaid.
  bool month_span(std::size_t pos, std::size_t end) const {
    std::size_t next = end;
    while (next < n_ && blank_at(next)) ++next;
    std::size_t first = pos;
    while (first > 0 && blank_at(first - 1)) --first;
    // A month's short form keeps its period before the dash (Ιούν.-Αύγ.).
    if (first > 1 && byte(first - 1) == '.' && is_greek(before(first - 1))) --first;
    return next < n_ && first > 0 && month_words(word_at(next)) && month_words(previous_token(first));
  }

  // The month written from pos to end stands in a span of months: a dash
  // joins it to a month after it or before it, blanks round the dash or
  // none (Ιαν-Μαρ, Ιαν – Μαρ).
  bool month_span_at(std::size_t pos, std::size_t end) const {
    const auto span_dash = [](uint32_t cp) { return cp == '-' || cp == 0x2013 || cp == 0x2014; };
    std::size_t next = end;
    while (next < n_ && blank_at(next)) ++next;
    if (int n = 0; next < n_ && span_dash(at(next, n)) && n > 0) {
      next += static_cast<std::size_t>(n);
      while (next < n_ && blank_at(next)) ++next;
      if (next < n_ && month_words(word_at(next))) return true;
    }
    std::size_t first = pos;
    while (first > 0 && blank_at(first - 1)) --first;
    if (first == 0 || !span_dash(before(first))) return false;
    first = before_start(first);
    while (first > 0 && blank_at(first - 1)) --first;
    return first > 0 && month_words(previous_token(first));
  }

  // A dash and blanks stand between pos and a weekday before them, read
  // out or written as its word (Δευ-Παρ, Δευτέρα - Παρασκευή).
  // A weekday's form after a month's count of that day (2η Παρ. του μήνα)
  // or before a forecast's signed degrees (Παρ +3 °C, Κυρ -2°): a
  // paragraph takes neither.
  bool counted_or_forecast_day(std::size_t pos, std::size_t after) const {
    std::size_t b = pos;
    while (b > 0 && blank_at(b - 1)) --b;
    if (b >= 3 && byte(b - 2) == 0xCE && byte(b - 1) == 0xB7 && ascii_digit(byte(b - 3)) &&
        (b == 3 || !ascii_digit(byte(b - 4))))  // 2η
      return true;
    std::size_t i = after;
    while (i < n_ && blank_at(i)) ++i;
    int k = 0;
    const uint32_t sign = at(i, k);
    if (k == 0 || (sign != '+' && sign != '-' && sign != 0x2212)) return false;
    i += static_cast<std::size_t>(k);
    if (!ascii_digit(byte(i))) return false;
    while (ascii_digit(byte(i)) || ((byte(i) == ',' || byte(i) == '.') && ascii_digit(byte(i + 1)))) ++i;
    while (i < n_ && blank_at(i)) ++i;
    return at(i, k) == 0x00B0;
  }

  bool after_day_dash(std::size_t pos) const {
    while (pos > 0 && blank_at(pos - 1)) --pos;
    int n = 0;
    if (pos == 0) return false;
    const std::size_t dash = before_start(pos);
    const uint32_t cp = at(dash, n);
    if (cp != '-' && cp != 0x2013 && cp != 0x2014) return false;
    return after_weekday(dash) || weekday_words(previous_token(dash));
  }

  // Only blanks stand between the last weekday read out and pos.
  bool after_weekday(std::size_t pos) const {
    if (weekday_end_ == std::string_view::npos || weekday_end_ > pos) return false;
    for (std::size_t i = weekday_end_; i < pos; ++i)
      if (!blank_at(i)) return false;
    return true;
  }

  // The form at pos closes a list of weekdays read out (Δευ., Τετ. και
  // Παρ., Τρ. & Παρ.): only blanks, a comma and a list's joining word or
  // its ampersand stand between it and the last one.
  bool in_weekday_list(std::size_t pos) const {
    if (weekday_end_ == std::string_view::npos || weekday_end_ > pos) return false;
    std::size_t i = weekday_end_;
    while (i < pos && (blank_at(i) || byte(i) == ',')) ++i;
    // The ampersand joins them as και does (Τρ. & Παρ.).
    if (i < pos && byte(i) == '&') {
      for (++i; i < pos && blank_at(i);) ++i;
      return i == pos;
    }
    if (i < pos && i > weekday_end_) {
      const std::size_t word_end = greek_run_end(i);
      if (word_end == i || !token_listed("weekday_joiner", std::string_view(t_ + i, word_end - i))) return false;
      for (i = word_end; i < pos && blank_at(i);) ++i;
    }
    return i == pos && pos > weekday_end_;
  }

  // Past blanks from pos, a clock time: one or two digits, a colon and two
  // digits (Παρ. 12:00, as a timetable writes the day before its hour).
  bool clock_follows(std::size_t pos) const {
    while (pos < n_ && (byte(pos) == ' ' || byte(pos) == '\t')) ++pos;
    std::size_t digits = 0;
    while (pos < n_ && digits < 3 && ascii_digit(byte(pos))) ++pos, ++digits;
    return digits >= 1 && digits <= 2 && pos + 2 < n_ && byte(pos) == ':' && ascii_digit(byte(pos + 1)) &&
           ascii_digit(byte(pos + 2)) && !(pos + 3 < n_ && ascii_digit(byte(pos + 3)));
  }

  // Past blanks from pos, an abbreviation of the part of the day (π.μ.).
  bool day_part_follows(std::size_t pos) const {
    while (pos < n_ && (byte(pos) == ' ' || byte(pos) == '\t')) ++pos;
    for (const std::vector<std::string>& row : reading_rows("day_part"))
      if (!row.empty() && form_written(pos, row[0])) return true;
    return false;
  }

  // The decimal comma at pos and one or two zeros after it that end the
  // number: the position after them, or 0.
  std::size_t zero_cents(std::size_t pos) const {
    if (byte(pos) != ',' || byte(pos + 1) != '0') return 0;
    const std::size_t z = byte(pos + 2) == '0' ? pos + 3 : pos + 2;
    return ascii_digit(byte(z)) ? 0 : z;
  }

  // A currency sign at pos (the euro, the dollar, the pound), a blank
  // before it when spaced; 0, or the position after it.
  std::size_t currency_at(std::size_t pos, bool spaced) const {
    if (spaced) {
      if (!blank_at(pos)) return 0;
      ++pos;
    }
    int n = 0;
    const uint32_t cp = at(pos, n);
    return n > 0 && (cp == 0x20AC || cp == '$' || cp == 0xA3) ? pos + static_cast<std::size_t>(n) : 0;
  }

  // The k of a thousand right after the digits from pos to run_end (with
  // one or two decimals after a comma moved into the thousands: 2,5k is
  // 2500), no letter or digit after it: whole is the amount, end the
  // position after the k. A capital K is a thousand only beside a currency
  // (25K €, €25K); a screen's 4K and a race's 10K stay as written. A
  // number that begins with a zero is no amount of thousands.
  bool thousand_k(std::size_t pos, std::size_t run_end, uint64_t value, uint64_t& whole, std::size_t& end) const {
    if (byte(pos) == '0' || value >= 1000000000000ULL) return false;
    std::size_t k = run_end;
    uint64_t part = 0;
    if (byte(k) == ',' && ascii_digit(byte(k + 1))) {
      const bool two = ascii_digit(byte(k + 2));
      if (two && ascii_digit(byte(k + 3))) return false;
      part = static_cast<uint64_t>((byte(k + 1) - '0') * 100 + (two ? (byte(k + 2) - '0') * 10 : 0));
      k += two ? 3 : 2;
    }
    if (byte(k) != 'k' && byte(k) != 'K') return false;
    int n = 0;
    const uint32_t next = at(k + 1, n);
    if (n > 0 && word_char(next)) return false;
    const uint32_t sign = before(pos);
    const bool currency = sign == 0x20AC || sign == '$' || sign == 0xA3 || currency_at(k + 1, false) != 0 ||
                          currency_at(k + 1, true) != 0;
    if (byte(k) == 'K' && !currency) return false;
    whole = value * 1000 + part;
    end = k + 1;
    return true;
  }

  // The numbers written with signs inside them: a clock time (15:30), a
  // number with its thousands after points (1.500), an ordinal (1η, 22ος).
  // The digits before them, from pos to run_end, make value.
  int number_reading(std::size_t pos, std::size_t run_end, uint64_t value, std::size_t& end) {
    const std::size_t count = run_end - pos;
    const auto digit_at = [this](std::size_t i) { return i < n_ && ascii_digit(byte(i)); };
    // A period parts the hours from the minutes too when the part of the
    // day follows (10.30 π.μ.); without it 1.50 stays a number.
    const bool clock_sign = byte(run_end) == ':' || (byte(run_end) == '.' && day_part_follows(run_end + 3));
    // A colon after the minutes is the text's own before what follows
    // (ΕΡΤ1, 21:00: Ειδήσεις); one before digits makes a race's time
    // (2:05:30), no clock.
    if (count <= 2 && byte(run_end) == ':' && digit_at(run_end + 1) && digit_at(run_end + 2) &&
        byte(run_end + 3) == ':' && digit_at(run_end + 4) && digit_at(run_end + 5) && !digit_at(run_end + 6) &&
        !(byte(run_end + 6) == ':' && digit_at(run_end + 7))) {
      const auto two = [this](std::size_t i) {
        return static_cast<uint64_t>((byte(i) - '0') * 10 + (byte(i + 1) - '0'));
      };
      const uint64_t parts[3] = {value, two(run_end + 1), two(run_end + 4)};
      // Two digits of hours are a clock's with its seconds (a log's
      // 10:15:32, 09:05:00): the time, then the seconds after και.
      if (count == 2 && value <= 24 && parts[1] <= 59 && parts[2] <= 59) {
        const ReadingRows& names = reading_rows("duration");
        if (names.size() != 3 || names[2].size() < 2) return -1;
        std::string words = clock_words(value, parts[1]);
        if (parts[2] != 0) {
          join(words, reading_word("clock_and"));
          cardinal_words(words, parts[2]);
          join(words, names[2][parts[2] == 1 ? 0 : 1]);
        }
        end = run_end + 6;
        return say(words, end);
      }
      if (count == 1 && parts[1] <= 59 && parts[2] <= 59) {
        const std::string words = duration_words(parts);
        if (words.empty()) return -1;
        end = run_end + 6;
        // The commas between the parts are the program's pauses, which the
        // words' conversion would drop.
        for (std::size_t from = 0; from <= words.size();) {
          const std::size_t comma = std::min(words.find(',', from), words.size());
          if (from != 0 && !add(", ")) return -1;
          if (say(std::string_view(words).substr(from, comma - from), end) < 0) return -1;
          from = comma + 1;
        }
        return 1;
      }
    }
    // A race's time with parts of its second after the decimal comma
    // (1:12,3, 59:01,25) is minutes and seconds: read as a clock, its
    // minutes were an hour's and its seconds minutes.
    if (count <= 2 && byte(run_end) == ':' && digit_at(run_end + 1) && digit_at(run_end + 2) &&
        byte(run_end + 3) == ',' && digit_at(run_end + 4)) {
      constexpr std::size_t kMostDecimals = 3;
      std::size_t decimals_end = run_end + 4;
      while (digit_at(decimals_end) && decimals_end - (run_end + 4) <= kMostDecimals) ++decimals_end;
      const uint64_t seconds = static_cast<uint64_t>((byte(run_end + 1) - '0') * 10 + (byte(run_end + 2) - '0'));
      const ReadingRows& names = reading_rows("duration");
      if (decimals_end - (run_end + 4) <= kMostDecimals && seconds <= 59 && names.size() == 3 &&
          names[1].size() >= 2 && names[2].size() >= 2) {
        std::string words;
        cardinal_words(words, value);
        join(words, names[1][value == 1 ? 0 : 1]);
        join(words, reading_word("clock_and"));
        cardinal_words(words, seconds);
        join(words, character_name(','));
        // Zeros opening the decimals are said, as the comma's digits are.
        std::size_t d = run_end + 4;
        for (; d + 1 < decimals_end && byte(d) == '0'; ++d) cardinal_words(words, 0);
        uint64_t parts = 0;
        for (; d < decimals_end; ++d) parts = parts * 10 + static_cast<uint64_t>(byte(d) - '0');
        cardinal_words(words, parts);
        join(words, names[2][1]);
        end = decimals_end;
        return say(words, end);
      }
    }
    if (count <= 2 && clock_sign && digit_at(run_end + 1) && digit_at(run_end + 2) &&
        !digit_at(run_end + 3) && !(byte(run_end + 3) == ':' && digit_at(run_end + 4))) {
      const uint64_t minutes = static_cast<uint64_t>((byte(run_end + 1) - '0') * 10 + (byte(run_end + 2) - '0'));
      // After a ratio's word it is no clock (κλίμακα 1:35: ένα προς), nor
      // after a score's (σκορ 2:10).
      if (value <= 24 && minutes <= 59 &&
          !(byte(run_end) == ':' &&
            (token_listed("ratio_word", previous_token(pos)) || token_listed("score_before", previous_token(pos))))) {
        end = run_end + 3;
        return say(clock_words(value, minutes), end);
      }
    }
    // The thousand's k written against the number, as salaries and prices
    // are (25k, 2,5k): the number times a thousand, in the gender of the
    // word after it as the number written out is.
    if (uint64_t whole = 0; thousand_k(pos, run_end, value, whole, end)) {
      const std::size_t from = out_.length();
      if (agreeing(out_, whole, gender_after(pos, end)) != 0) return -1;
      out_.trim_since(from);
      return 1;
    }
    // A date written year first, as logs and forms write it (2027-01-04):
    // the day, the month's name and the year, where its parts were read as
    // numbers.
    if (count == 4 && byte(run_end) == '-' && digit_at(run_end + 1) && digit_at(run_end + 2) &&
        byte(run_end + 3) == '-' && digit_at(run_end + 4) && digit_at(run_end + 5) && !digit_at(run_end + 6) &&
        byte(run_end + 6) != '-' && value >= 1000 && reading_rows("month").size() == 12) {
      const uint64_t month = static_cast<uint64_t>((byte(run_end + 1) - '0') * 10 + (byte(run_end + 2) - '0'));
      const uint64_t day = static_cast<uint64_t>((byte(run_end + 4) - '0') * 10 + (byte(run_end + 5) - '0'));
      if (month >= 1 && month <= 12 && day >= 1 && day <= 31) {
        std::string words = day_words(day);
        join(words, reading_rows("month")[month - 1][0]);
        cardinal_words(words, value);
        end = run_end + 6;
        return say(words, end);
      }
    }
    // A date, its day, month and year of four digits parted by one sign
    // (1/1/2027, 25.3.2027): the day, the month's name and the year.
    // Hyphens part them too, as forms and letters date them (12-01-2027):
    // with its year only, where a day and month so written are a range.
    // A month and year with a slash, as expiry dates and cards write them
    // (03/2028), the month with its zero or after a span's or an expiry's
    // words (έως 12/2028, λήξη 12/2028, λήγει 3/2027): the month's name,
    // in the accusative after the span's words and the article, and the
    // year. A decree's number (ΠΔ 12/2020) keeps its slash.
    if (count <= 2 && byte(run_end) == '/' && value >= 1 && value <= 12 && digit_at(run_end + 1) &&
        digit_at(run_end + 2) && digit_at(run_end + 3) && digit_at(run_end + 4) && !digit_at(run_end + 5) &&
        byte(run_end + 5) != '/' && reading_rows("month_alone").size() == 12) {
      uint64_t year = 0;
      for (std::size_t i = run_end + 1; i < run_end + 5; ++i) year = year * 10 + (byte(i) - '0');
      const std::string_view word = previous_token(pos);
      const bool accusative = token_listed("date_span_before", word) || token_listed("month_accusative_before", word);
      // A label's expiry word may stand before a colon (Λήξη: 12/2028).
      std::size_t colon = pos;
      while (colon > 0 && blank_at(colon - 1)) --colon;
      const bool labelled = colon > 0 && byte(colon - 1) == ':' &&
                            token_listed("month_year_before", previous_token(colon - 1));
      if (year >= 1900 && year <= 2099 &&
          (byte(pos) == '0' || accusative || labelled || token_listed("month_year_before", word))) {
        std::string words = reading_rows("month_alone")[value - 1][accusative ? 1 : 0];
        cardinal_words(words, year);
        end = run_end + 5;
        return say(words, end);
      }
    }
    // A card's expiry with a year of two digits after an expiry's word
    // (η κάρτα λήγει 09/28, λήξη 12/27): the month's name and the year's
    // two digits as written, where the slash was named. A second number
    // that could be a month is left to the day and month (λήγει 1/10).
    if (count <= 2 && byte(run_end) == '/' && value >= 1 && value <= 12 && digit_at(run_end + 1) &&
        digit_at(run_end + 2) && !digit_at(run_end + 3) && byte(run_end + 3) != '/' &&
        !(byte(run_end + 3) == ',' && digit_at(run_end + 4)) && reading_rows("month_alone").size() == 12) {
      const uint64_t year = static_cast<uint64_t>((byte(run_end + 1) - '0') * 10 + (byte(run_end + 2) - '0'));
      const std::string_view word = previous_token(pos);
      const bool accusative = token_listed("month_accusative_before", word);
      constexpr uint64_t kMonths = 12;
      if (year > kMonths && token_listed("short_year_before", word)) {
        std::string words = reading_rows("month_alone")[value - 1][accusative ? 1 : 0];
        cardinal_words(words, year);
        end = run_end + 3;
        return say(words, end);
      }
    }
    // The first day of a span before a day and month (24-26/12: είκοσι
    // τέσσερις έως είκοσι έξι Δεκεμβρίου) is a day's, where the second was
    // read as a fraction and the first as a count.
    if (count <= 2 && value >= 1 && value <= 31 && (pos == 0 || (byte(pos - 1) != '/' && byte(pos - 1) != '.')) &&
        days_span_end(run_end, value) != 0 && reading_rows("month").size() == 12) {
      end = run_end;
      return say(day_words(value), end);
    }
    if (count <= 2 && (byte(run_end) == '/' || byte(run_end) == '.' || byte(run_end) == '-')) {
      const char sign = byte(run_end);
      std::size_t i = run_end + 1, year_at = 0;
      uint64_t month = 0, year = 0;
      for (; digit_at(i) && i < run_end + 3; ++i) month = month * 10 + (byte(i) - '0');
      if (i > run_end + 1 && byte(i) == sign) {
        for (year_at = ++i; digit_at(i) && i < year_at + 5; ++i) year = year * 10 + (byte(i) - '0');
        const bool date = i == year_at + 4 && value >= 1 && value <= 31 && month >= 1 && month <= 12 &&
                          reading_rows("month").size() == 12 && !(byte(i) == sign && digit_at(i + 1));
        if (date) {
          std::string words = day_words(value);
          join(words, reading_rows("month")[month - 1][0]);
          cardinal_words(words, year);
          end = i;
          return say(words, end);
        }
      }
      // After a weekday a day and month need no year (Κυρ. 17/3, την
      // Παρασκευή 12/3), nor after the article a date takes (στις 20/6),
      // nor where the month or the day is written with its zero (12/03 on a
      // bank statement, 01/10): no fraction or ratio writes one. After the
      // words of a span (από 01/10 έως 31/12) a day and a month of two
      // digits each are a date, which no dose's fraction is (έως 1/2), and
      // so is a day of two digits (έως 10/3, έως 31/1) and the first of two
      // a span's words join (από 1/5 έως 31/10).
      if (const std::size_t month_end = sign == '/' ? day_month_at(pos) : 0;
          month_end != 0 && byte(month_end) != '/' &&
          (after_weekday(pos) || date_word_before(pos) || paired_day_month(pos, month_end) || days_span_before(pos) ||
           (byte(month_end - 2) == '0' && byte(month_end - 3) == '/') || (byte(pos) == '0' && count == 2) ||
           ((month_end - pos == 5 || value >= 10 || span_day_month_after(month_end) || dated_span(pos)) &&
            token_listed("date_span_before", previous_token(pos)))) &&
          reading_rows("month").size() == 12) {
        std::string words = day_words(value);
        join(words, reading_rows("month")[month - 1][0]);
        end = month_end;
        return say(words, end);
      }
    }
    // Thousands after points, or after single blanks as Greek and SI
    // write them (25 000, 1 250 000): a number that starts no later part
    // of another (1.5.000, 1990 300) and no zero (0.500). Every group
    // after the first is parted by the same kind of sign.
    const bool points = byte(run_end) == '.';
    const auto separator = [this, points](std::size_t i) -> std::size_t {
      if (points) return byte(i) == '.' ? 1 : 0;
      return group_blank(i);
    };
    const std::size_t blank_before = pos > 0 ? pos - before_start(pos) : 0;
    const bool later_group = !points && blank_before > 0 && group_blank(pos - blank_before) == blank_before &&
                             ascii_digit(before(pos - blank_before));
    // Digits glued to a letter before them are a code's (a flight A3 651,
    // a gate B12 400): the number after the blank is one of its own.
    const bool coded = !points && (ascii_letter(before(pos)) || is_greek(before(pos)));
    if (count <= 3 && separator(run_end) != 0 && byte(pos) != '0' && before(pos) != '.' && before(pos) != ',' &&
        !later_group && !coded) {
      std::size_t at_group = run_end;
      uint64_t whole = value;
      for (std::size_t w = separator(at_group); w != 0 && digit_at(at_group + w) && digit_at(at_group + w + 1) &&
                                                digit_at(at_group + w + 2) && !digit_at(at_group + w + 3) &&
                                                whole < 1000000000000000ULL;
           w = separator(at_group)) {
        for (std::size_t i = at_group + w; i < at_group + w + 3; ++i) whole = whole * 10 + (byte(i) - '0');
        at_group += w + 3;
      }
      // A group after the last one that is not three digits (192.168.1.1,
      // a telephone's 210 555 1234), or one past the largest number read,
      // makes it no number.
      const std::size_t w = separator(at_group);
      if (at_group != run_end && !(w != 0 && digit_at(at_group + w))) {
        const std::size_t from = out_.length();
        if (agreeing(out_, whole, gender_after(pos, at_group)) != 0) return -1;
        out_.trim_since(from);
        end = at_group;
        return 1;
      }
    }
    if (count <= 2 && byte(pos) != '0' && value >= 1 && value <= 31 && month_follows(run_end)) {
      end = run_end;
      return say(day_words(value), end);
    }
    // A match's minute after the singular article (στο 45΄, από το 60΄) is
    // the ordinal 45ο λεπτό is said as: the count λεπτά there is no Greek.
    for (const std::vector<std::string>& row : reading_rows("minute_ordinal")) {
      if (row.size() < 3 || count > 3 || !form_ends_word(run_end, row[0])) continue;
      // The added time after the match's minute (στο 90+2΄) is said as the
      // commentators say it, ενενήντα συν δύο: the sign after the article
      // is the whole minute's, and λεπτά after it agreed with nothing.
      std::size_t minute = pos;
      if (pos >= 2 && byte(pos - 1) == '+' && ascii_digit(byte(pos - 2))) {
        minute = pos - 1;
        while (minute > 0 && ascii_digit(byte(minute - 1)) && pos - minute < 5) --minute;
        if (word_before_is(minute, row[2])) {
          std::string words;
          cardinal_words(words, value);
          end = run_end + row[0].size();
          return say(words, end);
        }
        continue;
      }
      if (!word_before_is(pos, row[2])) continue;
      std::string words = ordinal_words(value, "ο", "ό");
      if (words.empty()) break;
      join(words, row[1]);
      end = run_end + row[0].size();
      return say(words, end);
    }
    std::size_t letters = run_end;
    for (int n = 0;; letters += static_cast<std::size_t>(n)) {
      const uint32_t cp = at(letters, n);
      if (n <= 0 || !is_greek(cp)) break;
    }
    // One capital after the digits, the word before them in small letters,
    // is a platform's, a class's or a flat's letter (γραμμή 4Α, τμήμα
    // 2Β): the number and the letter's name, where the capital made an
    // ordinal's ending of it (τέταρτα). A text in capitals keeps its
    // ordinals (ΤΟ 2Ο).
    if (int m = 0; letters != run_end && count <= 3) {
      const uint32_t letter = at(run_end, m);
      bool small_before = false;
      const std::string_view word = previous_token(pos);
      for (std::size_t i = 0; i < word.size();) {
        int k = 0;
        const uint32_t c = at(static_cast<std::size_t>(word.data() - t_) + i, k);
        if (k <= 0) break;
        small_before = small_before || (is_greek(c) && lower_greek(c) == c);
        i += static_cast<std::size_t>(k);
      }
      const char* name = m > 0 && run_end + static_cast<std::size_t>(m) == letters && lower_greek(letter) != letter
                             ? character_name(letter)
                             : nullptr;
      if (name != nullptr && small_before) {
        std::string words;
        cardinal_words(words, value);
        join(words, name);
        end = letters;
        return say(words, end);
      }
    }
    if (letters != run_end && count <= 3) {
      // The ending may be written with the accent of the ordinals stressed
      // on it (20ό, 20ού for εικοστό, εικοστού), and in capitals (2Ο, 3ΟΣ).
      const std::string ending = folded(std::string_view(t_ + run_end, letters - run_end));
      for (const std::vector<std::string>& row : reading_rows("ordinal_ending")) {
        if (row.size() < 2 || (folded(row[0]) != ending && folded(row[1]) != ending)) continue;
        const std::string words = ordinal_words(value, row[0], row[1]);
        if (words.empty()) break;
        end = letters;
        return say(words, end);
      }
    }
    // A number written against the second part of a compound it makes
    // (10ετές, 5ετία, 3μηνο, 24ωρο): the number's own combining form and
    // the part as one word, which keeps the part's written accent
    // (δεκαετές, πενταήμερο, τριμήνου). A part written without one whose
    // compounds are stressed on the number (τρίμηνο, εικοσιτετράωρο) takes
    // the combining form stressed. A number or a part with no such row
    // stays a number and a word.
    if (letters != run_end) {
      const std::string_view part(t_ + run_end, letters - run_end);
      const std::string part_bases = bases(part);
      std::string prefix, stressed;
      for (const std::vector<std::string>& row : reading_rows("number_compound"))
        if (row.size() >= 2 && row[0] == std::to_string(value)) {
          prefix = row[1];
          stressed = row.size() >= 3 ? row[2] : std::string();
        }
      for (const std::vector<std::string>& row : reading_rows("compound_part")) {
        const std::string start = row.empty() ? std::string() : bases(row[0]);
        if (prefix.empty() || start.empty() || part_bases.compare(0, start.size(), start) != 0) continue;
        const bool on_number = row.size() >= 2 && row[1] == "stressed" && folded(part) == part_bases;
        if (on_number && stressed.empty()) continue;
        end = letters;
        return say((on_number ? stressed : prefix) + std::string(part), end);
      }
    }
    return 0;
  }

  // A backquote with annotations on: a spelling tag, a phonetic block or
  // another tag, copied.
  int annotation(std::size_t pos, std::size_t& end) {
    if (byte(end) == 't' && byte(end + 1) == 's' && ascii_digit(byte(end + 2))) {
      std::size_t i = end + 2;
      unsigned value = 0;
      while (ascii_digit(byte(i))) {
        if (value < 1000) value = value * 10 + (byte(i) - '0');
        ++i;
      }
      end = i;
      spell_ = value <= 2 ? static_cast<int>(value) : 0;
      return add(kTag[spell_]) ? 0 : -1;
    }
    std::size_t i = end;
    if (byte(i) == '[') {
      while (i < n_ && byte(i) != ']') ++i;
      if (i < n_) ++i;
    } else {
      // A tag is ASCII: the letter that follows it unspaced starts the
      // next word, which is read as Greek rather than copied as bytes the
      // Windows-1252 reader takes for symbols.
      while (i < n_ && byte(i) >= '!' && byte(i) < 0x80) ++i;
    }
    const std::size_t body = end;
    end = i;
    (void)pos;
    // A tag written straight after a block (a word's, a number's or one of
    // the text) is parted from it by a blank. Glued to the block, the
    // program cuts the phone stream between the block's last phone and the
    // tag's pause where the durations have no mark: the pause was timed as
    // nothing, and at the end of a sentence the sentence was never handed
    // to synthesis (δύο`p100 gave no sound).
    const std::string_view view = out_.view();
    if (byte(body) != '[' && !view.empty() && view.back() == ']' && !add(" ")) return -1;
    return add("`") && add(std::string_view(t_ + body, i - body)) ? 0 : -1;
  }

  bool phrase(const std::string& text) { return greek_character_phrase(out_, text, english_, context_) == 0; }

  bool spell_ascii(char c) {
    const char word[2] = {c, '\0'};
    return add(kTag[0]) && latin(out_, word, english_, context_) == 0 && tag();
  }

  bool spelled(uint32_t cp) {
    if (ascii_letter(cp)) return spell_ascii(static_cast<char>(cp));
    if (cp == ' ') return add(" ");
    const AccentRow* accent = accent_of(cp);
    const char* name = character_name(cp);
    if (accent != nullptr) {
      if (accent->base < 0x80) {
        return add(" ") && spell_ascii(static_cast<char>(accent->base)) && add(" ") && add(kTag[0]) &&
               phrase(accent->marks) && tag();
      }
      const char* base = character_name(accent->base);
      std::string text = base != nullptr ? std::string(base) + " " + accent->marks : accent->marks;
      return add(kTag[0]) && phrase(text) && tag();
    }
    if (name != nullptr) return add(kTag[0]) && phrase(name) && tag();
    if (const unsigned char b = cp1252_symbol(cp); b != 0) return add(std::string_view(reinterpret_cast<const char*>(&b), 1));
    if (cp > 0x7F) {
      if (const char* r = punctuation(cp); r != nullptr) return add(r);
      if (cp >= 0xA0 && cp <= 0xFF) {
        const char b = static_cast<char>(cp);
        return add(std::string_view(&b, 1));
      }
      return true;
    }
    const char b = static_cast<char>(cp);
    return add(std::string_view(&b, 1));
  }

  // Is what follows, past spaces and tabs, a word or a number?
  bool followed(std::size_t pos) const {
    while (pos < n_ && (byte(pos) == ' ' || byte(pos) == '\t')) ++pos;
    int n = 0;
    const uint32_t cp = at(pos, n);
    return n > 0 && (is_greek(cp) || kavro61_latin_byte(cp) != 0 || ascii_digit(cp));
  }

  std::size_t greek_run_end(std::size_t pos) const {
    for (;;) {
      int n = 0;
      const uint32_t cp = at(pos, n);
      if (n <= 0 || !is_greek(cp)) return pos;
      pos += static_cast<std::size_t>(n);
    }
  }

  // The word from pos to end is elided (σ' αγαπώ, τ' όνομα, μ'αρέσει):
  // consonants only, an apostrophe, and a Greek word after it (past
  // blanks) from next to its end, rest. The spacing acute accent counts as
  // an apostrophe here, as it does everywhere else text is read: it is
  // often typed for one (σ´ αγαπώ).
  bool elided(std::size_t pos, std::size_t end, std::size_t& next, std::size_t& rest) const {
    for (std::size_t i = pos; i < end;) {
      int n = 0;
      if (vowel_letter(letter_of(at(i, n)).base) || n <= 0) return false;
      i += static_cast<std::size_t>(n);
    }
    int n = 0;
    const uint32_t mark = at(end, n);
    if (n <= 0 || !(mark == '\'' || mark == 0x2019 || mark == 0x02BC || mark == 0x00B4)) return false;
    next = end + static_cast<std::size_t>(n);
    while (byte(next) == ' ' || byte(next) == '\t') ++next;
    if (!is_greek(at(next, n)) || n <= 0) return false;
    rest = greek_run_end(next);
    return true;
  }

  // A numeral letter with its apostrophe after an article (του Β'
  // τριμήνου, στην Α' Γυμνασίου, το α' τρίμηνο): a letter no elided word
  // ends in (α β γ δ ε ζ η ι, 1 to 10 without 6 and 9), read as its
  // ordinal in the ending the article asks (numeral_article rows), and
  // without one by the letter's name (Β' τρίμηνο, βήτα τρίμηνο). Taken
  // for an elided word, its letter was said as a sound of the next word
  // (Βτριμήνου).
  //
  // A numeral of two letters or more (ΙΑ΄, ΣΤ΄, ΚΒ΄, ρκγ΄) is a number
  // wherever it stands: no elided word is written so (numeral_value). It
  // is read as the ordinal the article or the ruler's name asks, as a
  // single letter is, and elsewhere as its number (Κεφάλαιο ΙΑ΄: έντεκα);
  // by its letters' names it was spelled.
  int numeral_letter(std::size_t pos, std::size_t end, std::size_t& after) {
    int n = 0;
    const uint32_t cp = at(pos, n);
    const uint32_t base = letter_of(cp).base;
    if (n <= 0) return 0;
    const bool single = pos + static_cast<std::size_t>(n) == end;
    static constexpr uint32_t kLetters[] = {0x3B1, 0x3B2, 0x3B3, 0x3B4, 0x3B5, 0, 0x3B6, 0x3B7, 0, 0x3B9};
    uint64_t value = 0;
    if (!single && !not_numeral(pos, end)) value = numeral_value(pos, end);
    for (std::size_t k = 0; single && k < std::size(kLetters); ++k)
      if (kLetters[k] != 0 && kLetters[k] == base) value = k + 1;
    if (value == 0) return 0;
    const uint32_t mark = at(end, n);
    // The keraia as keyboards give it too: the tonos standing alone (Β΄).
    if (n <= 0 || !(mark == '\'' || mark == 0x2019 || mark == 0x02B9 || mark == 0x0374 || mark == 0x0384)) return 0;
    std::size_t next = end + static_cast<std::size_t>(n);
    if (!single) {
      int m = 0;
      const uint32_t glued = at(next, m);
      if (m > 0 && word_char(glued)) return 0;
    } else {
      if (byte(next) != ' ' && byte(next) != '\t') return 0;
      while (byte(next) == ' ' || byte(next) == '\t') ++next;
      if (!is_greek(at(next, n)) || n <= 0) return 0;
    }
    // The numeral in the ordinal ending a row names; false where no ending
    // row has that name.
    int said = 0;
    const auto ordinal_in = [&](const std::string& name) {
      for (const std::vector<std::string>& ending : reading_rows("ordinal_ending")) {
        if (ending.size() < 2 || ending[0] != name) continue;
        const std::string words = ordinal_words(value, ending[0], ending[1]);
        said = 0;
        if (words.empty()) return true;
        after = end + static_cast<std::size_t>(at(end, n) != 0 ? n : 0);
        said = say(words, after);
        return true;
      }
      return false;
    };
    for (const std::vector<std::string>& row : reading_rows("numeral_article")) {
      if (row.size() < 2 || !word_before_is(pos, row[0]) || previous_token(pos).empty()) continue;
      if (ordinal_in(row[1])) return said;
    }
    // After a ruler's name (Φίλιππος Β΄, Όθων Α΄, του Φιλίππου Β΄) the
    // letter is the ordinal in the name's case, which its ending tells;
    // a name whose ending does not tell keeps the letter's name.
    if (const std::string* ending = ruler_ending(pos); ending != nullptr && ordinal_in(*ending)) return said;
    after = end + static_cast<std::size_t>(at(end, n) != 0 ? n : 0);
    if (!single) {
      std::string words;
      cardinal_words(words, value);
      return say(words, after);
    }
    const char* name = character_name(cp);
    if (name == nullptr) return 0;
    return say(name, after);
  }

  // The ordinal ending a ruler's name just before pos asks of the numeral
  // after it (numeral_name rows: Φίλιππος, Φιλίππου), else null.
  const std::string* ruler_ending(std::size_t pos) const {
    const std::string_view ruler = previous_token(pos);
    if (ruler.empty() || !starts_capital_word(static_cast<std::size_t>(ruler.data() - t_))) return nullptr;
    const std::string word = folded(ruler);
    for (const std::vector<std::string>& row : reading_rows("numeral_name")) {
      const std::string tail = row.empty() ? std::string() : folded(row[0]);
      if (row.size() >= 2 && word.size() > tail.size() &&
          word.compare(word.size() - tail.size(), tail.size(), tail) == 0)
        return &row[1];
    }
    return nullptr;
  }

  // A Roman numeral in capitals from pos to end: after a ruler's name its
  // ordinal in the name's case (Ερρίκος ΙΙΙ, Λουδοβίκος XIV: τρίτος,
  // δέκατος τέταρτος), where the Greek capitals were read as a word and
  // the Latin ones spelled. The Greek keyboard writes it with the Greek
  // capitals Ι and Χ, which stand for the number elsewhere too (Τόμος ΙΙ:
  // δύο), but for ΧΙ, the letter's name in capitals; the Latin letters are
  // a numeral only after the name, as elsewhere they are an acronym's (CD,
  // XL). A numeral in its usual form only (IIII and IC are none): 0 where
  // none is read, else say's result with after past it.
  int roman_numeral(std::size_t pos, std::size_t end, bool greek, std::size_t& after) {
    static constexpr struct { uint32_t latin, greek; uint64_t value; } kDigits[] = {
        {'M', 0, 1000}, {'D', 0, 500}, {'C', 0, 100}, {'L', 0, 50}, {'X', 0x03A7, 10}, {'V', 0, 5}, {'I', 0x0399, 1}};
    std::string written;
    uint64_t value = 0, last = 0;
    for (std::size_t i = pos; i < end;) {
      int n = 0;
      const uint32_t cp = at(i, n);
      if (n <= 0) return 0;
      uint64_t v = 0;
      for (const auto& d : kDigits)
        if (cp == (greek ? d.greek : d.latin) && cp != 0) {
          v = d.value;
          written += static_cast<char>(d.latin);
        }
      if (v == 0) return 0;
      value += v;
      if (last != 0 && v > last) value -= 2 * last;
      last = v;
      i += static_cast<std::size_t>(n);
    }
    // Written again from its value, the numeral must come out as it stands.
    static constexpr struct { uint64_t value; const char* letters; } kForms[] = {
        {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
        {40, "XL"}, {10, "X"}, {9, "IX"}, {5, "V"}, {4, "IV"}, {1, "I"}};
    std::string usual;
    for (uint64_t rest = value; rest > 0;)
      for (const auto& f : kForms)
        if (rest >= f.value) {
          usual += f.letters;
          rest -= f.value;
          break;
        }
    if (value == 0 || value > 999 || usual != written) return 0;
    const std::string* ending = ruler_ending(pos);
    if (ending != nullptr) {
      for (const std::vector<std::string>& row : reading_rows("ordinal_ending")) {
        if (row.size() < 2 || row[0] != *ending) continue;
        const std::string words = ordinal_words(value, row[0], row[1]);
        if (words.empty()) break;
        after = end;
        return say(words, after);
      }
    }
    if (!greek || written.size() < 2 || written == "XI") return 0;
    std::string words;
    cardinal_words(words, value);
    after = end;
    return say(words, after);
  }

  // The word from pos to end is an elided word whose letters would make a
  // numeral (υπ' αριθμόν: υπό, not 480), a not_numeral row.
  bool not_numeral(std::size_t pos, std::size_t end) const {
    const std::string word = bases(std::string_view(t_ + pos, end - pos));
    for (const std::vector<std::string>& row : reading_rows("not_numeral"))
      if (!row.empty() && bases(row[0]) == word) return true;
    return false;
  }

  // The value of a numeral written in letters from pos to end, 11 to 999:
  // the hundreds, the tens and the units, each at most once and in that
  // order, στ the six among the units; all capitals or all small letters,
  // none accented. 0 for any other word (απ', όλ', κατ' read so are
  // elided words, their letters out of order).
  uint64_t numeral_value(std::size_t pos, std::size_t end) const {
    // α-ω by their values; the letters no numeral writes today (the
    // digamma's and koppa's places) are 0.
    static constexpr uint16_t kValue[] = {1,  2,  3,  4,   5,   7,   8,   9,   10,  20,  30,  40,
                                          50, 60, 70, 80,  100, 0,   200, 300, 400, 500, 600, 700, 800};
    int last_place = 4;
    uint64_t value = 0;
    bool capitals = false;
    for (std::size_t i = pos, k = 0; i < end; ++k) {
      int n = 0;
      const uint32_t cp = at(i, n);
      const Letter l = letter_of(cp);
      if (n <= 0 || l.base < 0x3B1 || l.base > 0x3C9 || l.stressed || l.diaeresis) return 0;
      const bool capital = lower_greek(cp) != cp;
      if (k == 0) capitals = capital;
      if (capital != capitals) return 0;
      i += static_cast<std::size_t>(n);
      uint64_t v = kValue[l.base - 0x3B1];
      if (l.base == 0x3C3 && i < end) {
        int m = 0;
        const bool tau = letter_of(at(i, m)).base == 0x3C4;
        if (tau && m > 0 && i + static_cast<std::size_t>(m) == end) {
          v = 6;
          i = end;
        }
      }
      const int place = v >= 100 ? 3 : v >= 10 ? 2 : 1;
      if (v == 0 || place >= last_place) return 0;
      last_place = place;
      value += v;
    }
    return value;
  }

  // Nothing but blanks and opening quotes stand between pos and the text's
  // start, a line's or a sentence's end.
  bool opens_sentence(std::size_t pos) const {
    std::size_t b = pos;
    while (b > 0 && (before(b) == ' ' || before(b) == '\t' || before(b) == '"' || before(b) == 0xAB))
      b = before_start(b);
    const uint32_t left = before(b);
    const bool opens = b == 0 || left == '.' || left == '!' || left == '?' || left == ';' || left == 0x037E ||
                       left == '\n' || left == '\r';
    return opens;
  }

  // A capital omega standing alone is the letter (το Ω, από το Α ως το Ω)
  // and is read by its name; said as its vowel it was a bare o. Only where
  // it opens a sentence before a word, a comma or an exclamation mark is it
  // the interjection (Ω, τι ωραία! Ω Θεέ μου).
  bool lone_omega(std::size_t pos, std::size_t end) const {
    int n = 0;
    if (at(pos, n) != 0x03A9 || pos + static_cast<std::size_t>(n) != end) return false;
    const bool opens = opens_sentence(pos);
    std::size_t a = end;
    while (byte(a) == ' ' || byte(a) == '\t') ++a;
    const uint32_t next = at(a, n);
    return !(opens && n > 0 && (next == ',' || next == '!' || is_greek(next)));
  }

  int greek_run(std::size_t pos, std::size_t& end) {
    end = greek_run_end(end);
    if (code_letters(pos, end)) {
      std::string names;
      for (std::size_t i = pos; i < end;) {
        int n = 0;
        const uint32_t cp = at(i, n);
        if (n <= 0) return -1;
        if (const char* name = character_name(cp); name != nullptr) join(names, name);
        i += static_cast<std::size_t>(n);
      }
      return say(names, end) < 0 ? -1 : 0;
    }
    if (std::size_t after = 0; numeral_letter(pos, end, after) != 0) {
      end = after;
      return 0;
    }
    if (std::size_t after = 0; int said = roman_numeral(pos, end, true, after)) {
      end = after;
      return said < 0 ? -1 : 0;
    }
    if (lone_omega(pos, end)) return say(character_name(0x03A9), end) < 0 ? -1 : 0;
    // An elided word's consonants are said with the word after it, as one
    // word: alone, a word without vowels is read by its letters' names
    // (σίγμα αγαπώ).
    std::string joined;
    std::string_view word(t_ + pos, end - pos);
    if (std::size_t next = 0, rest = 0; elided(pos, end, next, rest)) {
      joined.assign(word);
      joined.append(t_ + next, rest - next);
      word = joined;
      end = rest;
    }
    const int flags = (neighbour_ ? kPrecededByWord : 0) | (followed(end) ? kFollowed : 0);
    const std::size_t from = out_.length();
    if (greek_word(out_, word.data(), word.size(), flags) != 0) return -1;
    out_.trim_since(from);
    neighbour_ = true;
    if (initial(pos, end)) return initial_period(end);
    return 0;
  }

  // A capital letter at pos, monotonic, which ends at after; more says
  // whether a Greek letter follows it there (a word) or not (an initial).
  bool capital_at(std::size_t pos, std::size_t& after, bool& more) const {
    int n = 0;
    const uint32_t cp = at(pos, n);
    if (n <= 0 || cp < 0x0386 || cp > 0x03AB || !is_greek(cp)) return false;
    after = pos + static_cast<std::size_t>(n);
    int m = 0;
    const uint32_t next = at(after, m);
    more = m > 0 && is_greek(next);
    return true;
  }

  // One or two capitals written against the digits of an identity card's
  // or a passport's number (ΑΒ123456), a paper's size, a vitamin or a road
  // (Α4, Β12, ΕΟ65), which are its letters, said by their names as a Latin
  // code's are: read as a word they said αβ and α. Three make a name's
  // short form (ΕΡΤ1). So is a lone capital set after a number, a class's
  // or a section's letter (τάξη 3 Α), and the three of a car's plate
  // before its hyphen and four digits (ΙΚΥ-1234), read as a word before.
  bool code_letters(std::size_t pos, std::size_t end) const {
    if (pos > 0 && word_char(before(pos))) return false;
    std::size_t letters = 0, i = pos;
    for (bool more = true; i < end && more; ++letters)
      if (std::size_t after = 0; capital_at(i, after, more)) i = after;
      else return false;
    if (i != end) return false;
    if (letters == 3 && byte(end) == '-') {
      std::size_t d = end + 1;
      while (d < n_ && ascii_digit(byte(d))) ++d;
      int m = 0;
      const uint32_t next = at(d, m);
      return d == end + 5 && (m <= 0 || !word_char(next));
    }
    if (letters > 2) return false;
    if (letters == 1 && pos >= 2 && blank_at(pos - 1) && ascii_digit(byte(pos - 2)) && !initial(pos, end)) {
      int n = 0;
      const uint32_t next = at(end, n);
      if (n <= 0 || !word_char(next)) return true;
    }
    return ascii_digit(byte(end));
  }

  // One capital letter standing alone (the letters of initials).
  bool capital_letter_at(std::size_t pos, std::size_t& after) const {
    bool more = false;
    return capital_at(pos, after, more) && !more;
  }

  // The word from pos to end is an initial: a capital letter with its
  // period, another initial directly before or after it (Ε.Ε., Κ.Κ.Ε.) or
  // a capitalised word after it (Γ. Παπαδόπουλος, Γ.Παπαδόπουλος). The program reads
  // the period between two Greek words as a mark inside a word and names
  // it, and the one before a name as a sentence's end.
  bool initial(std::size_t pos, std::size_t end) const {
    std::size_t after = 0;
    if (!capital_letter_at(pos, after) || after != end || byte(end) != '.') return false;
    bool more = false;
    if (capital_at(end + 1, after, more)) return true;
    if (pos > 0 && byte(pos - 1) == '.') {
      const std::size_t b = before_start(pos - 1);
      if (b < pos - 1 && capital_letter_at(b, after) && after == pos - 1 && !is_greek(before(b))) return true;
    }
    std::size_t next = end + 1;
    if (byte(next) != ' ') return false;
    while (byte(next) == ' ' || byte(next) == '\t') ++next;
    // A reference's author, the initial after the surname, before the
    // year in brackets (Παπαδόπουλος Γ. (2019)): its period ended the
    // sentence there.
    if (byte(next) == '(' && ascii_digit(byte(next + 1)) && pos > 1 && byte(pos - 1) == ' ' &&
        starts_surname_before(pos - 1))
      return true;
    return starts_capital_word(next);
  }

  // A capitalised word of more than one letter ends right before the
  // blanks before pos.
  bool starts_surname_before(std::size_t pos) const {
    while (pos > 0 && byte(pos - 1) == ' ') --pos;
    std::size_t start = pos;
    while (start > 0 && is_greek(before(start))) start = before_start(start);
    return start < pos && starts_capital_word(start);
  }

  // A capital that begins a word of more than one letter.
  bool starts_capital_word(std::size_t pos) const {
    std::size_t after = 0;
    bool more = false;
    return capital_at(pos, after, more) && more;
  }

  // The period of an initial at pos: nothing, a blank between two letters
  // written together, and the sentence's end when only blanks follow it.
  int initial_period(std::size_t& end) {
    ++end;
    std::size_t rest = end;
    while (byte(rest) == ' ' || byte(rest) == '\t') ++rest;
    if (rest == n_) return add(".") ? 0 : -1;
    if (byte(end) != ' ' && byte(end) != '\t') return add(" ") ? 0 : -1;
    return 0;
  }

  // The digits and the backslashes of a run are read as characters, as the
  // unit that starts the run read its first one: an overlong form of a
  // digit is a digit, not a byte that ends the run before it began.
  int number(std::size_t pos, std::size_t& end) {
    end = pos;
    std::string digits;
    uint64_t value = 0;
    bool fits = true;
    for (int n = 0;; end += static_cast<std::size_t>(n)) {
      const uint32_t cp = at(end, n);
      if (n <= 0 || !ascii_digit(cp)) break;
      const uint64_t d = cp - '0';
      digits += static_cast<char>(cp);
      if (value > (std::numeric_limits<uint64_t>::max() - d) / 10) fits = false;
      else value = value * 10 + d;
    }
    if (const std::size_t code_end = hexadecimal_end(pos, end); code_end != 0) {
      const std::size_t from = out_.length();
      if (cardinal(out_, 0) != 0) return -1;
      for (std::size_t p = end; p < code_end; ++p) {
        const char c[2] = {static_cast<char>(byte(p)), '\0'};
        if ((ascii_digit(byte(p)) ? cardinal(out_, static_cast<uint64_t>(c[0] - '0')) : spell_latin(out_, c)) != 0)
          return -1;
      }
      out_.trim_since(from);
      end = code_end;
      return 0;
    }
    // A telephone number is said digit by digit, each group as written
    // (Τηλ. 210 1234567): read as amounts, its groups ran together into
    // millions. So is a long run of digits written against Latin letters,
    // a code's (KB5034441, RF12345678), which was read as millions, or
    // against Greek capitals, an identity card's (ΑΒ123456), and the last
    // digits a masked number shows (**** 1234).
    constexpr std::size_t kFewestCodeDigits = 5;
    const uint32_t letter_before = before(pos);
    const bool capital_before = ascii_letter(letter_before) || (letter_before >= 0x0391 && letter_before <= 0x03A9);
    const bool code = capital_before && digits.size() >= kFewestCodeDigits;
    std::size_t check = 0;
    const bool container = container_serial_at(pos, end, check);
    if (code || container || phone_number_at(pos) || isbn_number_at(pos) || masked_digits_at(pos) ||
        barcode_number_at(pos)) {
      const std::size_t from = out_.length();
      for (char c : digits)
        if (cardinal(out_, static_cast<uint64_t>(c - '0')) != 0) return -1;
      if (check != 0) {
        if (cardinal(out_, static_cast<uint64_t>(byte(check) - '0')) != 0) return -1;
        end = check + 1;
      }
      // A trunk zero in brackets after the country's code (+49 (0)30
      // 1234567) is said with the digits, its brackets unsaid, where the
      // closing one was named and the rest read as millions.
      if (const std::size_t zero_end = trunk_zero_end(end); zero_end != 0 && international_number_at(pos)) {
        for (std::size_t p = end + 2; p + 1 < zero_end; ++p)
          if (cardinal(out_, static_cast<uint64_t>(byte(p) - '0')) != 0) return -1;
        end = zero_end;
      }
      out_.trim_since(from);
      return 0;
    }
    if (fits) {
      if (const int read = number_reading(pos, end, value, end); read != 0) return read < 0 ? -1 : 0;
    }
    // ... and so is a half written with its slash before what it halves (1/2
    // φλ. λάδι, έως 1/2 δισκίο), where the slash was named; after a dash it
    // closes a span of fractions (3/4 - 1/2 δόσης), which keep theirs.
    std::size_t dash = pos;
    while (dash > 0 && blank_at(dash - 1)) --dash;
    const bool after_dash = before(dash) == '-' || before(dash) == 0x2013;
    if (fits && value == 1 && end == pos + 1 && !after_dash && half_ends_at(end + 2) && greek_word_after(end + 2)) {
      end += 2;
      return say(half_word(gender_after(pos, end)), end) < 0 ? -1 : 0;
    }
    // A whole number and a half written against it (3½ ώρες) is the number
    // and its half, both in the gender of what they count: the sign read on
    // its own made it three and one second.
    if (int n = 0; fits && at(end, n) == 0x00BD && n > 0) {
      end += static_cast<std::size_t>(n);
      const std::string gender = gender_after(pos, end);
      const std::size_t from = out_.length();
      std::string words;
      agreeing_text(words, value, gender);
      join(words, "και");
      join(words, half_word(gender));
      // The inch's mark after the half counts the whole and the half (1½"
      // σωλήνας: μία και μισή ίντσα), where it went unsaid.
      if (const char* inch = inch_after(end, value == 1); inch != nullptr) {
        join(words, inch);
        end += 1;
        if (say(words, end) < 0) return -1;
        out_.trim_since(from);
        return 0;
      }
      // A larger number after the dash runs a range (2½-3 ώρες, 1½-2½
      // ώρες), said with έως as 2-3 is; it was read as a minus. Two that
      // run down are a score (2½-1½, 3½-2), whose dash is left unsaid as a
      // score's is, unless an equation shows a difference (3½-2 = 1½).
      std::size_t other = end + 1;
      uint64_t second = 0;
      while (byte(end) == '-' && ascii_digit(byte(other)) && other - end <= 18)
        second = second * 10 + (byte(other++) - '0');
      bool range = false;
      if (other > end + 1 && !ascii_digit(byte(other))) {
        const bool half = at(other, n) == 0x00BD;
        range = second > value;
        if (range) join(words, reading_word("range"));
        if (range || half || !equation_from(end + 1)) end += 1;
      }
      if (say(words, end) < 0) return -1;
      out_.trim_since(from);
      return 0;
    }
    const std::size_t from = out_.length();
    // Decimals that open with a zero say their zeros: as one number 2,05
    // lost its zero and was read as 2,5 (δύο κόμμα πέντε). So does a whole
    // number written with a leading zero, a code or a line's (γραμμή 040:
    // μηδέν σαράντα), whose zero is part of what is written; zeros alone
    // (0000) stay one μηδέν.
    std::size_t zeros = 0;
    const bool decimals = pos >= 2 && byte(pos - 1) == ',' && ascii_digit(byte(pos - 2));
    if (decimals || (fits && value != 0 && digits[0] == '0'))
      while (zeros + 1 < digits.size() && digits[zeros] == '0') ++zeros;
    // A long run that opens with a zero is a code's or a part's number
    // (κωδ. 0986494123), dictated digit by digit: read after its zero as
    // an amount it was hundreds of millions.
    constexpr std::size_t kShortestZeroCode = 6;
    if (!decimals && zeros > 0 && digits.size() >= kShortestZeroCode) fits = false;
    for (std::size_t z = 0; z < zeros && fits; ++z)
      if (cardinal(out_, 0) != 0) return -1;
    if (fits) {
      if ((zeros == 0 || value != 0) && agreeing(out_, value, gender_after(pos, end)) != 0) return -1;
    } else {
      // Too long to be one number: every digit on its own.
      for (char c : digits)
        if (cardinal(out_, static_cast<uint64_t>(c - '0')) != 0) return -1;
    }
    out_.trim_since(from);
    if (list_item(pos, end) || move_number(pos, end)) {
      ++end;
      return add(",") ? 0 : -1;
    }
    return 0;
  }

  // A number written in hexadecimal, a lone zero and its x before at least
  // two hexadecimal digits up to the word's end (0x80070005, 0xFF): where
  // the code ends, 0 when the zero at pos opens none. It is spelled as a
  // programmer says it; read as numbers, the x was the product's sign
  // between a zero and millions.
  std::size_t hexadecimal_end(std::size_t pos, std::size_t zero_end) const {
    constexpr std::size_t kHexDigitsAtLeast = 2;
    if (zero_end != pos + 1 || byte(pos) != '0' || byte(zero_end) != 'x' || word_char(before(pos))) return 0;
    std::size_t p = zero_end + 1;
    const auto hex_digit = [](unsigned char c) {
      return ascii_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    };
    while (hex_digit(byte(p))) ++p;
    int n = 0;
    const uint32_t next = at(p, n);
    if (p - zero_end - 1 < kHexDigitsAtLeast || (n > 0 && word_char(next))) return 0;
    return p;
  }

  // The digits at pos, and the groups of digits before them parted by
  // blanks, follow a telephone's word (τηλ., κινητό), its period or colon
  // perhaps between.
  bool phone_number_at(std::size_t pos) const {
    std::size_t p = pos;
    for (int groups = 0; groups < 8; ++groups) {
      std::size_t b = p;
      while (b > 0 && blank_at(b - 1)) --b;
      if (const std::size_t group_end = before_trunk_zero(b); group_end != 0) b = group_end;
      else if (b == p) break;
      if (b == 0 || !ascii_digit(byte(b - 1))) break;
      while (b > 0 && ascii_digit(byte(b - 1))) --b;
      p = b;
    }
    if (account_number_at(p) || international_number_at(p) || national_number_at(p)) return true;
    while (p > 0 && blank_at(p - 1)) --p;
    if (p > 0 && byte(p - 1) == ':') --p;
    if (p > 0 && byte(p - 1) == '.') --p;
    const std::string_view token = previous_token(p);
    if (token.empty() || ascii_digit(static_cast<unsigned char>(token[0]))) return false;
    return token_listed("phone_before", token) && !price_follows(pos);
  }

  // The digits at pos are a price: a number, or a span of two (15-25),
  // its decimals perhaps after a comma, and a currency sign, spaced or
  // not (θήκη κινητού 15-25 €): a phone's word before it names what is
  // priced, no number to dial.
  bool price_follows(std::size_t pos) const {
    std::size_t p = pos;
    auto amount = [&] {
      const std::size_t from = p;
      while (ascii_digit(byte(p))) ++p;
      if (p > from && byte(p) == ',' && ascii_digit(byte(p + 1)))
        for (++p; ascii_digit(byte(p));) ++p;
      return p > from;
    };
    if (!amount()) return false;
    if (byte(p) == '-' && ascii_digit(byte(p + 1))) {
      ++p;
      amount();
    }
    return currency_at(p, false) != 0 || currency_at(p, true) != 0;
  }

  // The digits at pos, and the groups of digits before them parted by
  // hyphens or blanks, follow a book's ISBN, its colon perhaps between
  // (ISBN 978-960-03-1234-5): the groups are said digit by digit, as the
  // code is dictated; read as amounts they were hundreds and thousands.
  bool isbn_number_at(std::size_t pos) const {
    constexpr std::string_view kIsbn = "ISBN";
    constexpr int kMostGroups = 6;
    std::size_t p = pos;
    for (int groups = 0; groups < kMostGroups; ++groups) {
      const std::size_t b = p;
      if (b < 2 || !(byte(b - 1) == '-' || blank_at(b - 1)) || !ascii_digit(byte(b - 2))) break;
      p = b - 1;
      while (p > 0 && ascii_digit(byte(p - 1))) --p;
    }
    while (p > 0 && blank_at(p - 1)) --p;
    if (p > 0 && byte(p - 1) == ':') --p;
    if (p < kIsbn.size() || std::string_view(t_ + p - kIsbn.size(), kIsbn.size()) != kIsbn) return false;
    const std::size_t word = p - kIsbn.size();
    return word == 0 || !word_char(before(word));
  }

  // The digits from pos to end are a freight container's serial after its
  // owner's code, three Latin capitals and the U of a freight unit, written
  // against it or after a blank or a hyphen (MSKU 123456-7, MSCU 7654321,
  // TGHU 765432 1): six digits and the check digit, which stands with them
  // or after a hyphen or a blank (check, its position then, else 0). The
  // code is dictated, the hyphen and the blanks unsaid; read as an amount
  // the serial was millions or thousands and the check digit a range's end.
  bool container_serial_at(std::size_t pos, std::size_t end, std::size_t& check) const {
    constexpr std::size_t kSerialDigits = 6, kOwnerCapitals = 4;
    check = 0;
    const std::size_t code_end = pos > 0 && (byte(pos - 1) == '-' || blank_at(pos - 1)) ? pos - 1 : pos;
    if (code_end < kOwnerCapitals || byte(code_end - 1) != 'U') return false;
    const std::size_t code = code_end - kOwnerCapitals;
    for (std::size_t i = code; i < code_end; ++i)
      if (byte(i) < 'A' || byte(i) > 'Z') return false;
    if (code > 0 && word_char(before(code))) return false;
    std::size_t last = end;
    if (end - pos == kSerialDigits && (byte(end) == '-' || blank_at(end)) && ascii_digit(byte(end + 1))) {
      last = end + 2;
    } else if (end - pos != kSerialDigits + 1) {
      return false;
    }
    int n = 0;
    const uint32_t next = at(last, n);
    if (n > 0 && word_char(next)) return false;
    if (last != end) check = end + 1;
    return true;
  }

  // The digits at pos follow a barcode's name, its colon perhaps between
  // (EAN 5201234567890, EAN: 520...): they are dictated digit by digit.
  bool barcode_number_at(std::size_t pos) const {
    std::size_t p = pos;
    while (p > 0 && blank_at(p - 1)) --p;
    if (p > 0 && byte(p - 1) == ':') --p;
    const std::string_view name = latin_token_before(p);
    const std::size_t start = static_cast<std::size_t>(name.data() - t_);
    return p < pos && !name.empty() && (start == 0 || !word_char(before(start))) &&
           token_listed("barcode_before", name);
  }

  // A telephone number written with its country's code after a plus (+30
  // 210 1234567, +302101234567): the plus opens a word, and the groups
  // from p hold a telephone's digits at least. Read as amounts, the code
  // was thirty and the groups millions.
  bool international_number_at(std::size_t p) const {
    constexpr std::size_t kFewestPhoneDigits = 9;
    if (p == 0 || byte(p - 1) != '+' || (p > 1 && word_char(before(p - 1)))) return false;
    std::size_t digits = 0;
    for (std::size_t d = p;;) {
      for (; ascii_digit(byte(d)); ++d) ++digits;
      if (const std::size_t zero_end = trunk_zero_end(d); zero_end != 0) {
        digits += zero_end - d - 3;
        for (d = zero_end; blank_at(d);) ++d;
        continue;
      }
      if (!(blank_at(d) && ascii_digit(byte(d + 1)))) break;
      ++d;
    }
    return digits >= kFewestPhoneDigits;
  }

  // A trunk zero in brackets after a telephone's group ending at d, a
  // blank between (+49 (0)30 1234567): the position past its closing
  // bracket, where digits follow it, blanks perhaps between; 0 where none
  // stands there.
  std::size_t trunk_zero_end(std::size_t d) const {
    if (!blank_at(d) || byte(d + 1) != '(' || !ascii_digit(byte(d + 2))) return 0;
    std::size_t p = d + 2;
    while (ascii_digit(byte(p))) ++p;
    if (byte(p) != ')') return 0;
    std::size_t q = p + 1;
    while (blank_at(q)) ++q;
    return ascii_digit(byte(q)) ? p + 1 : 0;
  }
  // Where the group before such a trunk zero ends, the zero's closing
  // bracket ending at b; 0 where none stands there.
  std::size_t before_trunk_zero(std::size_t b) const {
    if (b < 4 || byte(b - 1) != ')') return 0;
    std::size_t s = b - 1;
    while (s > 0 && ascii_digit(byte(s - 1))) --s;
    if (s == b - 1 || s < 3 || byte(s - 1) != '(' || !blank_at(s - 2) || !ascii_digit(byte(s - 3))) return 0;
    return trunk_zero_end(s - 2) == b ? s - 2 : 0;
  }

  // A Greek telephone number with no word before it (στο 210 1234567,
  // 6912345678): ten digits in one to three groups, a landline's opening
  // with 2 and a mobile's with 69, not joined to a word or a sign before
  // them. Read as amounts they were millions or billions.
  bool national_number_at(std::size_t p) const {
    constexpr std::size_t kNationalDigits = 10;
    constexpr int kMostGroups = 3;
    if (p > 0 && (word_char(before(p)) || !(blank_at(p - 1) || byte(p - 1) == '(' || byte(p - 1) == ':')))
      return false;
    if (!(byte(p) == '2' || (byte(p) == '6' && byte(p + 1) == '9'))) return false;
    std::size_t digits = 0, d = p;
    for (int groups = 1;; ++groups) {
      for (; ascii_digit(byte(d)); ++d) ++digits;
      if (!(blank_at(d) && ascii_digit(byte(d + 1))) || groups == kMostGroups) break;
      ++d;
    }
    int n = 0;
    return digits == kNationalDigits && !ascii_digit(byte(d)) && !(blank_at(d) && ascii_digit(byte(d + 1))) &&
           !word_char(at(d, n));
  }

  // An account number after its country's two capitals (GR16 0110 1250…,
  // or GR16011012…): the two check digits written against them and the
  // groups of four after, or one long run. Its groups are said digit by
  // digit, as a telephone number's are; read as amounts they were
  // thousands. A tyre's rim and load index (ZR17 94W) have no such group.
  bool account_number_at(std::size_t p) const {
    if (p < 2 || !(byte(p - 1) >= 'A' && byte(p - 1) <= 'Z') ||
        !(byte(p - 2) >= 'A' && byte(p - 2) <= 'Z'))
      return false;
    if (p > 2 && word_char(before(p - 2))) return false;
    std::size_t d = p;
    while (ascii_digit(byte(d))) ++d;
    constexpr std::size_t kAccountGroup = 4;
    if (d - p == 2) {
      if (!blank_at(d)) return false;
      std::size_t g = d + 1;
      while (g < d + 1 + kAccountGroup && (ascii_digit(byte(g)) || (byte(g) >= 'A' && byte(g) <= 'Z'))) ++g;
      return g == d + 1 + kAccountGroup && ascii_digit(byte(d + 1));
    }
    // So is a registered parcel's number, nine digits between two pairs of
    // capitals (RE123456789GR), read as millions.
    constexpr std::size_t kParcelDigits = 9;
    const auto capital = [&](std::size_t i) { return byte(i) >= 'A' && byte(i) <= 'Z'; };
    int n = 0;
    if (d - p == kParcelDigits && capital(d) && capital(d + 1) && !word_char(at(d + 2, n))) return true;
    return d - p >= 12;
  }

  // A numbered list's item number ("1. ΠΑΟΚ 40, 2. ΑΕΚ 38"): its period is
  // written as a pause, where the program took it for a sentence's end and
  // read every item's number as a sentence of its own. The number is an
  // item's when it has one to three digits, its period is followed by
  // blanks and a capital, and it stands first in the text, on its line or
  // after a sentence's end, or after a comma on a line whose sentence began
  // with an item. After a word ("το 1998. Ο ΠΑΟΚ") it still ends its
  // sentence, and so does one after a comma in any other sentence.
  bool list_item(std::size_t pos, std::size_t end) const {
    if (!item_shape(pos, end)) return false;
    std::size_t b = pos;
    while (b > 0 && blank_at(b - 1)) --b;
    if (b == 0 || byte(b - 1) == '\n' || byte(b - 1) == '\r') return true;
    if (b == pos) return false;
    const unsigned char c = byte(b - 1);
    if (c == '.' && abbreviation_period(b - 1)) return false;
    if (c == '.' || c == '!' || c == '?' || c == ';') return true;
    return c == ',' && opened_with_item(b - 1);
  }
  // A game's move number before its move ("1. e4 e5 2. Nf3", "12. Bxe5+",
  // "10. O-O"): its period is written as a pause, as a list item's is; it
  // ended the sentence before every move. It has one to three digits
  // before its period and blanks, and the move after them is a square with
  // what may come before it (a chessman's capital, the file or rank it leaves,
  // a capture's x), or castling, up to the word's end.
  bool move_number(std::size_t pos, std::size_t end) const {
    if (!numbered_period(pos, end)) return false;
    std::size_t p = end + 1;
    while (blank_at(p)) ++p;
    const auto file = [&](std::size_t i) { return byte(i) >= 'a' && byte(i) <= 'h'; };
    const auto rank = [&](std::size_t i) { return byte(i) >= '1' && byte(i) <= '8'; };
    std::size_t q = p;
    if (byte(q) == 'O' && byte(q + 1) == '-' && byte(q + 2) == 'O') {
      q += 3;
    } else {
      if (std::strchr("KQRBN", byte(q)) != nullptr && byte(q) != 0) ++q;
      std::size_t square = 0;  // where the last square seen ends
      for (std::size_t i = q; i < q + 4; ++i) {
        if (file(i) && rank(i + 1)) square = i + 2;
        if (!(file(i) || rank(i) || byte(i) == 'x')) break;
      }
      if (square == 0) return false;
      q = square;
      if (byte(q) == '=' && std::strchr("QRBN", byte(q + 1)) != nullptr && byte(q + 1) != 0) q += 2;
    }
    if (byte(q) == '+' || byte(q) == '#') ++q;
    int n = 0;
    return !word_char(at(q, n));
  }
  // The period at pos closes an abbreviation read out before a number
  // (σελ. 3. Μετά), which ends no sentence: the number after it is no
  // list's item, and its own period ends the sentence (it was a pause).
  bool abbreviation_period(std::size_t pos) const {
    std::size_t s = pos;
    while (s > 0 && (is_greek(before(s)) || byte(s - 1) == '.')) s = before_start(s);
    for (const char* key : {"abbr", "abbr_before_number"})
      if (const std::vector<std::string>* row = form_at(key, s); row != nullptr && s + (*row)[0].size() == pos + 1)
        return true;
    return false;
  }
  bool blank_at(std::size_t i) const { return byte(i) == ' ' || byte(i) == '\t'; }
  // One to three digits from pos to end, their period and a blank.
  bool numbered_period(std::size_t pos, std::size_t end) const {
    if (end <= pos || end - pos > 3 || byte(end) != '.' || !blank_at(end + 1)) return false;
    for (std::size_t i = pos; i < end; ++i)
      if (!ascii_digit(byte(i))) return false;
    return true;
  }
  // ... then blanks and a capital.
  bool item_shape(std::size_t pos, std::size_t end) const {
    if (!numbered_period(pos, end)) return false;
    std::size_t next = end + 1;
    while (blank_at(next)) ++next;
    std::size_t after = 0;
    bool more = false;
    return (byte(next) >= 'A' && byte(next) <= 'Z') || capital_at(next, after, more);
  }
  // The line up to the comma at pos opens with an item, and no sentence
  // ends on it but at an item's period.
  bool opened_with_item(std::size_t pos) const {
    std::size_t s = pos;
    while (s > 0 && byte(s - 1) != '\n' && byte(s - 1) != '\r') --s;
    while (blank_at(s)) ++s;
    for (std::size_t i = s; i < pos; ++i) {
      const unsigned char c = byte(i);
      if (!((c == '.' || c == '!' || c == '?' || c == ';') && blank_at(i + 1))) continue;
      std::size_t d = i;
      while (d > s && ascii_digit(byte(d - 1))) --d;
      if (!item_shape(d, i)) return false;
      std::size_t e = d;
      while (e > s && blank_at(e - 1)) --e;
      if (d != s && !(e < d && byte(e - 1) == ',')) return false;
    }
    std::size_t d = s;
    while (ascii_digit(byte(d))) ++d;
    return item_shape(s, d);
  }

  // The gender of the word the form after a number is read as (3 °C:
  // βαθμούς), past its blanks and past the second number of a range (3-5
  // °C); empty where none is given. A number after a decimal comma counts
  // no such word (2,3 °C). A masculine row may give its case (χρόνος and
  // μαθητές' -οι the nominative, κρόκους' -ους the accusative); a form both
  // cases share (μαθητές) takes the case of the place (masculine_case).
  // A genitive plural after the number (μαθητών, ετών) or the genitive
  // article before it (των 300) asks the genitive (των τριακοσίων
  // μαθητών, τριών ετών), whatever the gender: the article's only before
  // a word, not before a unit or a sign, which keep their own readings.
  std::string gender_after(std::size_t pos, std::size_t end) const {
    const std::string gender = given_gender(pos, end);
    if (gender == "genitive" || (genitive_article_before(pos) && word_after(pos, end))) return "genitive";
    if (gender != "masculine") return gender == "masculine accusative" ? "masculine" : gender;
    return masculine_case(pos);
  }

  // The whole number just before the sign at pos stands after the
  // genitive article (των 25 °C), as the number reader finds it there.
  bool counted_in_genitive(std::size_t pos) const {
    const std::string_view token = previous_token(pos);
    if (token.empty() || !ascii_digit(static_cast<unsigned char>(token[0]))) return false;
    std::size_t start = static_cast<std::size_t>(token.data() - t_);
    // The second number of a range is counted with the first (των 3-5 °C).
    if (start > 1 && byte(start - 1) == '-' && ascii_digit(byte(start - 2))) {
      start -= 1;
      while (start > 0 && ascii_digit(byte(start - 1))) --start;
    }
    return before(start) != ',' && genitive_article_before(start);
  }

  bool genitive_article_before(std::size_t pos) const {
    const std::string word = folded(previous_token(pos));
    for (const std::vector<std::string>& row : reading_rows("genitive_before"))
      if (!row.empty() && folded(row[0]) == word) return true;
    return false;
  }

  // A Greek word, not a form read out, stands after the number (past a
  // range's second number and the blanks), or the euro, whose word is
  // the same in every case (των 500 €: των πεντακοσίων ευρώ).
  bool word_after(std::size_t pos, std::size_t end) const {
    if (decimals_at(pos)) return false;
    const std::size_t word_at = counted_word_at(end);
    int n = 0;
    const uint32_t cp = at(word_at, n);
    if (n > 0 && (cp == 0x20AC || form_at("sign_genitive", word_at) != nullptr)) return true;
    return is_greek(cp) && n > 0 && form_at("unit", word_at) == nullptr && form_at("abbr", word_at) == nullptr;
  }

  // The case of a masculine plural both cases write alike, by the number's
  // place: after the nominative article (οι τριακόσιοι μαθητές), opening a
  // sentence, where its subject stands (Χίλιοι άνδρες ήρθαν), and after a
  // verb that takes no object, whose subject follows it (Ήρθαν χίλιοι
  // άνδρες, Τραυματίστηκαν τριακόσιοι), the nominative; elsewhere, after a
  // verb that governs it or a preposition, the accusative.
  std::string masculine_case(std::size_t pos) const {
    const std::string_view token = previous_token(pos);
    if (token.empty()) return opens_sentence(pos) ? "masculine nominative" : "masculine";
    const std::string word = bases(token);
    if (word == bases("οι")) return "masculine nominative";
    for (const std::vector<std::string>& row : reading_rows("subject_verb"))
      if (!row.empty() && bases(row[0]) == word) return "masculine nominative";
    for (const std::vector<std::string>& row : reading_rows("subject_ending")) {
      const std::string ending = row.empty() ? std::string() : bases(row[0]);
      if (!ending.empty() && word.size() > ending.size() &&
          word.compare(word.size() - ending.size(), ending.size(), ending) == 0)
        return "masculine nominative";
    }
    return "masculine";
  }

  // Where the word a number counts begins: past a range's second number
  // (3-5 °C) and the blanks.
  // A plus from pos to end written against a number, with no number or
  // sign after it, is that amount and more (3+ παίκτες, ακατάλληλο 18+):
  // the text ends there, or a Greek word or a closing mark follows.
  bool plus_over(std::size_t pos, std::size_t end) const {
    if (byte(pos) != '+' || !ascii_digit(before(pos))) return false;
    std::size_t next = end;
    while (next < n_ && blank_at(next)) ++next;
    if (next >= n_) return true;
    int n = 0;
    const uint32_t cp = at(next, n);
    if (n <= 0) return false;
    return (next > end && is_greek(cp)) || cp == ',' || cp == '.' || cp == ';' || cp == ')' || cp == '!' ||
           cp == 0x0387 || cp == 0x037E;
  }

  std::size_t counted_word_at(std::size_t end) const {
    std::size_t word_at = end;
    // An amount and more counts the word after its plus (3+ παίκτες:
    // τρεις).
    if (plus_over(end, end + 1)) word_at += 1;
    if (byte(word_at) == '-' && ascii_digit(byte(word_at + 1))) {
      word_at += 1;
      while (word_at < n_ && ascii_digit(byte(word_at))) ++word_at;
      // ... and past its half (1½-2½ ώρες).
      if (int n = 0; at(word_at, n) == 0x00BD && n > 0) word_at += static_cast<std::size_t>(n);
    }
    while (word_at < n_ && byte(word_at) == ' ') ++word_at;
    return word_at;
  }

  // A half alone ends at e: the sign, or one and two with the slash (1/2),
  // with no number or sign of a number written against it.
  bool half_ends_at(std::size_t e) const {
    if (e > 0 && before(e) == 0x00BD) return !ascii_digit(before(before_start(e)));
    constexpr std::size_t kSlashHalf = 3;
    if (e < kSlashHalf || byte(e - 1) != '2' || byte(e - 2) != '/' || byte(e - 3) != '1') return false;
    return e == kSlashHalf || !(ascii_digit(byte(e - 4)) || in(static_cast<char>(byte(e - 4)), "/.,"));
  }

  // A Greek word follows e past the blanks, none of the characters against
  // it.
  bool greek_after(std::size_t e) const {
    std::size_t next = e;
    while (next < n_ && blank_at(next)) ++next;
    int m = 0;
    return next > e && is_greek(at(next, m)) && m > 0;
  }

  // ... and no weak word (1/2 και: the slash's).
  bool greek_word_after(std::size_t e) const {
    if (!greek_after(e)) return false;
    std::size_t next = e;
    while (next < n_ && blank_at(next)) ++next;
    bool ok = true;
    const std::vector<Letter> letters = letters_of(t_ + next, greek_run_end(next) - next, ok);
    return ok && !weak_word(letters.data(), letters.size());
  }

  // The half in the gender of what it halves (μισή ώρα, μισός, μισού,
  // μισό).
  static const char* half_word(const std::string& gender) {
    return gender == "feminine"               ? "μισή"
           : gender == "masculine nominative" ? "μισός"
           : gender == "feminine genitive"    ? "μισής"
           : gender == "genitive"             ? "μισού"
                                              : "μισό";
  }

  std::string given_gender(std::size_t pos, std::size_t end) const {
    if (decimals_at(pos)) return {};
    const std::size_t word_at = counted_word_at(end);
    // A unit read so after its list's word agrees with its own words, not
    // with its form's other reading (απόσταση 3 χιλ.: τρία χιλιόμετρα, not
    // the thousands' τρεις; οθόνη 3": τρεις ίντσες, where τρία was said).
    if (const std::vector<std::string>* unit = unit_after_word(word_at, pos); unit != nullptr) {
      for (const std::vector<std::string>& row : reading_rows("number_gender"))
        if (row.size() >= 2 && row[0] == (*unit)[1]) return row[1];
      return {};
    }
    // A wash's heat agrees with its degrees (στους 200°: διακόσιους).
    if (heat_degree_at(word_at)) return "masculine accusative";
    if (const std::vector<std::string>* row = form_at("number_gender", word_at); row != nullptr) return (*row)[1];
    // A span's hours (1h 30m): μία ώρα.
    if (byte(word_at) == 'h' && span_unit(word_at) != nullptr) return "feminine";
    // A plural word after the number whose ending only a masculine or a
    // feminine word has (κρόκους, σκελίδες, δόσεις; no neuter plural ends
    // so): the masculine and the feminine 3 and 4 are one form.
    int n = 0;
    if (!is_greek(at(word_at, n)) || n <= 0) return {};
    const std::string word = bases(std::string_view(t_ + word_at, greek_run_end(word_at) - word_at));
    const std::size_t word_end = greek_run_end(word_at);
    bool ok = true;
    const std::vector<Letter> letters = letters_of(t_ + word_at, word_end - word_at, ok);
    // The article των after a number (3 των 5) is no noun's ending.
    if (!ok || weak_word(letters.data(), letters.size())) return {};
    for (const std::vector<std::string>& row : reading_rows("gender_ending")) {
      if (row.size() < 2) continue;
      const std::string ending = bases(row[0]);
      if (word.size() > ending.size() && word.compare(word.size() - ending.size(), ending.size(), ending) == 0)
        return row[1];
    }
    return {};
  }

  // A lone Latin capital set after a class's, a section's or a line's
  // number (τάξη 3 A, τμήμα 2 B, γραμμή 4 Τ typed on the Latin keyboard),
  // or straight after a group's, a building's or a gate's word (ομάδα A,
  // κτίριο B, πύλη B), is the Greek letter it looks like, said by its name
  // (άλφα), where the English rules said έι. The letter's Greek name, or
  // none.
  const char* class_letter(std::size_t pos, const std::string& word) const {
    if (word.size() != 1 || pos < 2 || !blank_at(pos - 1)) return nullptr;
    std::string_view word_before = previous_token(pos);
    if (!word_before.empty() && ascii_digit(static_cast<unsigned char>(word_before[0])))
      word_before = previous_token(static_cast<std::size_t>(word_before.data() - t_));
    if (word_before.empty() || !token_listed("class_word", word_before)) return nullptr;
    for (const std::vector<std::string>& row : reading_rows("class_letter")) {
      if (row.size() < 2 || row[0] != word) continue;
      uint32_t greek = 0;
      return decode(row[1].data(), row[1].size(), 0, greek) > 0 ? character_name(greek) : nullptr;
    }
    return nullptr;
  }

  int latin_run(std::size_t pos, std::size_t& end) {
    std::string word;
    end = pos;
    for (;;) {
      int n = 0;
      const uint32_t cp = at(end, n);
      if (n <= 0) break;
      int b = cp == '\'' ? '\'' : kavro61_latin_byte(cp);
      // A typographic apostrophe (’, ʼ, ´) between two letters of the word
      // is its apostrophe, as the plain one is: "don’t" is one word, not
      // "don" and a letter t. Before a blank or a sign it stays a quote.
      if (b == 0 && !word.empty() && (cp == 0x2019 || cp == 0x02BC || cp == 0x00B4)) {
        int m = 0;
        const uint32_t next = at(end + static_cast<std::size_t>(n), m);
        if (m > 0 && kavro61_latin_byte(next) != 0 && word.back() != '\'') b = '\'';
      }
      if (b == 0) break;
      word += static_cast<char>(b);
      end += static_cast<std::size_t>(n);
    }
    if (std::size_t after = 0; int said = roman_numeral(pos, end, false, after)) {
      end = after;
      return said < 0 ? -1 : 0;
    }
    if (const char* name = class_letter(pos, word); name != nullptr) return say(name, end) < 0 ? -1 : 0;
    const std::size_t from = out_.length();
    if (latin(out_, word.c_str(), english_, context_) != 0) return -1;
    out_.trim_since(from);
    // A lens's aperture (f/2,8, f/11): the letter, then the number, the
    // slash against both unsaid; it was named κάθετος.
    if (byte(end) == '/' && ascii_digit(byte(end + 1)) && token_listed("aperture_letter", word)) end += 1;
    return 0;
  }

  int backslashes(std::size_t pos, std::size_t& end) {
    end = pos;
    std::size_t count = 0;
    for (int n = 0; at(end, n) == '\\' && n > 0; end += static_cast<std::size_t>(n)) ++count;
    // With annotations on, the run is written as it stands: the synthesis
    // thread escapes every backslash of the text it hands the program, so
    // each one is read as the character it is, and a run before a word
    // needs nothing added to leave the word's block whole. Made even there,
    // one backslash reached the program as two and was named twice
    // ("temp\notes"). An odd run before a backquote still escapes it.
    if (!annotations_) count *= 2;
    return add(std::string(count, '\\')) ? 0 : -1;
  }

  bool other(uint32_t cp) {
    if (const unsigned char b = cp1252_symbol(cp); b != 0) return add(std::string_view(reinterpret_cast<const char*>(&b), 1));
    if (cp == 0x0387) return add("\xB7");
    if (const char* r = punctuation(cp); r != nullptr) return add(r);
    // The Greek question mark as keyboards and normalisation give it.
    if (cp == ';') return add("?");
    if (cp == '`') return greek_words(out_, "βαρεία") == 0;
    if (cp > 0x7F) return add(" ");
    const char b = static_cast<char>(cp);
    return add(std::string_view(&b, 1));
  }

  const char* t_;
  std::size_t n_;
  bool annotations_;
  kavro_greek_english_fn english_;
  void* context_;
  Output out_;
  int spell_ = 0;
  bool neighbour_ = false;
  // Where the last weekday read out ended (Παρ. 15/3: a day and month
  // after it are a date without its year); npos before any.
  std::size_t weekday_end_ = std::string_view::npos;
};

}  // namespace

int greek_character_phrase(Output& out, std::string_view text, kavro_greek_english_fn english, void* context) {
  Front f(text.data(), text.size(), false, english, context);
  if (f.run(nullptr) != 0) return -1;
  return out.add(f.output().view()) ? 0 : -1;
}

// An equation's unknown before the dash (2x - 4 = 10) keeps the dash too:
// the front reads it as πλην where an equation follows.
bool minus_after(std::string_view word) { return Front::minus_word(word) || word == "x"; }

}  // namespace pv::text::greek

extern "C" int kavro_greek_text(const char* text, int annotations, kavro_greek_english_fn english, void* context,
                                char** out_text, uint64_t** out_map) {
  if (out_text != nullptr) *out_text = nullptr;
  if (out_map != nullptr) *out_map = nullptr;
  if (text == nullptr || english == nullptr || out_text == nullptr || out_map == nullptr) return -1;
  const std::size_t length = std::strlen(text);
  // Arena blocks are counted in 32-bit sizes.
  if (length >= (std::numeric_limits<uint32_t>::max() - 64) / sizeof(uint64_t)) return -1;
  auto* map = static_cast<uint64_t*>(pvv_arena_alloc((length + 1) * sizeof(uint64_t)));
  if (map == nullptr) return -1;
  pv::text::greek::Front front(text, length, annotations != 0, english, context);
  if (front.run(map) != 0) {
    pvv_arena_free(map);
    return -1;
  }
  char* out = front.output().release();
  if (out == nullptr) {
    pvv_arena_free(map);
    return -1;
  }
  *out_text = out;
  *out_map = map;
  return 0;
}
