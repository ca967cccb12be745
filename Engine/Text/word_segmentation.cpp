/*
 * Separates words that are written together, such as compounds and mixed-case names, and gives
 * plural initialisms a phonetic block, all inside the working text. wordseg_input walks the text
 * and sends each word through a chain of tests: guard and markers, dictionary, plural initialism,
 * case boundary, then the English compound search of kavro_wordseg_english. That search looks
 * words up in lists that are loaded once, on first use, and picks the cheapest cut. The
 * dictionary, the phonetic reader and the switches come from options held per thread, so
 * kavro_wordseg_options_scope has to be called on the same thread beforehand. Output gathers in an
 * append_buffer, which replaces the caller's buffers at the end if something changed.
 */
#include "Engine/Text/word_segmentation.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "Engine/Text/cp1252.h"
#include "Engine/Text/inline_tag.h"
#include "Engine/Text/text_blob.h"

// Each name gives a _begin and an _end pointer that the loaders below take. The word sets keep
// views straight into this data instead of copies.
PV_TEXT_BLOB(pv_wordseg_known, "wordseg_known.txt")
PV_TEXT_BLOB(pv_wordseg_pieces, "wordseg_pieces.txt")
PV_TEXT_BLOB(pv_wordseg_categories, "wordseg_categories.tsv")
PV_TEXT_BLOB(pv_wordseg_casefolds, "wordseg_casefolds.tsv")
PV_TEXT_BLOB(pv_wordseg_verified_enus, "wordseg_verified_enus.tsv")
PV_TEXT_BLOB(pv_wordseg_verified_engb, "wordseg_verified_engb.tsv")
PV_TEXT_BLOB(pv_wordseg_enus_word, "wordseg_enus_words.txt")
PV_TEXT_BLOB(pv_wordseg_engb_word, "wordseg_engb_words.txt")

namespace {

// Starts zeroed, which means no dictionary, reader or guard and both kinds of splitting off. The
// struct is copied in but its pointers are borrowed, so what they point to must live as long as
// the options are in force.
thread_local kavro_wordseg_options g_options{};

using WordSet = std::unordered_set<std::string_view>;

// The lines of a list file in their order ("#" lines are comments).
std::vector<std::string_view> list_lines(const char* begin, const char* end) {
  std::vector<std::string_view> v;
  std::string_view all(begin, static_cast<std::size_t>(end - begin));
  std::size_t p = 0;
  while (p < all.size()) {
    std::size_t e = all.find('\n', p);
    if (e == std::string_view::npos) e = all.size();
    const std::string_view line = all.substr(p, e - p);
    // A line that starts with a NUL byte is skipped too, so a terminator at the end of the data
    // does not become a word. Lines end at '\n' alone; a carriage return would stay part of the
    // word.
    if (!line.empty() && line[0] != '#' && line[0] != '\0') v.push_back(line);
    p = e + 1;
  }
  return v;
}

WordSet read_set(const char* begin, const char* end) {
  const std::vector<std::string_view> lines = list_lines(begin, end);
  return WordSet(lines.begin(), lines.end());
}

const WordSet& known_words() {
  static const WordSet s = read_set(pv_wordseg_known_begin, pv_wordseg_known_end);
  return s;
}
const WordSet& pieces() {
  static const WordSet s = read_set(pv_wordseg_pieces_begin, pv_wordseg_pieces_end);
  return s;
}

// The lines of a list file, sorted byte-wise for binary search.
std::vector<std::string_view> read_sorted(const char* begin, const char* end) {
  std::vector<std::string_view> v = list_lines(begin, end);
  std::sort(v.begin(), v.end());
  return v;
}

// v must be in byte order, as read_sorted leaves it.
bool listed(const std::vector<std::string_view>& v, std::string_view w) {
  return std::binary_search(v.begin(), v.end(), w);
}

// Names and rare words of a dialect that look glued but are one word.
const std::vector<std::string_view>& whole_words(bool uk) {
  // Both lists are loaded on the first call, whichever dialect asks, and then stay for the life of
  // the process.
  static const std::vector<std::string_view> us = read_sorted(pv_wordseg_enus_word_begin, pv_wordseg_enus_word_end);
  static const std::vector<std::string_view> gb = read_sorted(pv_wordseg_engb_word_begin, pv_wordseg_engb_word_end);
  return uk ? gb : us;
}

// A compound whose cut and reading were checked by ear: the rules' reading
// of the whole word when it was checked, and the reading of its parts.
struct VerifiedCompound {
  // word is in lower case and cut is the length of its first part, from 1 to the word's length
  // less one. The readings are owned strings because kavro_wordseg_reference hands out pointers
  // into them.
  std::string word;
  std::size_t cut;
  std::string rule_reading;
  std::string verified_reading;
};

// Rows "word TAB cut TAB rule reading TAB verified reading", the readings
// written as blocks without their backquote.
std::vector<VerifiedCompound> read_verified(const char* begin, const char* end) {
  std::vector<VerifiedCompound> v;
  // Sorting whole lines also sorts them by word, because a tab is lower than any letter: the row
  // of a shorter word comes before the row of a longer word that begins with it. The binary search
  // in verified_compound depends on this.
  for (std::string_view line : read_sorted(begin, end)) {
    std::string_view f[4];
    std::size_t p = 0;
    int k = 0;
    // p may equal the line's length, so an empty last field still counts as a field. Text behind a
    // fourth tab is ignored.
    for (; k < 4 && p <= line.size(); ++k) {
      std::size_t q = line.find('\t', p);
      if (q == std::string_view::npos) q = line.size();
      f[k] = line.substr(p, q - p);
      p = q + 1;
    }
    const std::size_t cut =
        f[1].empty() ? 0 : static_cast<std::size_t>(std::strtoul(std::string(f[1]).c_str(), nullptr, 10));
    // A row the cut does not fit is a broken file: it must not cut words.
    if (k < 4 || cut == 0 || cut >= f[0].size()) std::abort();
    v.push_back({std::string(f[0]), cut, "`" + std::string(f[2]), "`" + std::string(f[3])});
  }
  return v;
}

const VerifiedCompound* verified_compound(std::string_view w, bool uk) {
  static const std::vector<VerifiedCompound> us =
      read_verified(pv_wordseg_verified_enus_begin, pv_wordseg_verified_enus_end);
  static const std::vector<VerifiedCompound> gb =
      read_verified(pv_wordseg_verified_engb_begin, pv_wordseg_verified_engb_end);
  const std::vector<VerifiedCompound>& v = uk ? gb : us;
  // The returned pointer leads into a static vector that no longer changes, so it stays valid.
  auto it = std::lower_bound(v.begin(), v.end(), w,
                             [](const VerifiedCompound& c, std::string_view x) { return c.word < x; });
  return it != v.end() && it->word == w ? &*it : nullptr;
}

// The sizes of these arrays are written out, so a new entry needs a higher count. A count that is
// too high leaves empty views at the end, and ends() accepts an empty ending for any word.
constexpr std::array<std::string_view, 7> kEndings = {"ings", "ing", "ers", "er", "ed", "es", "s"};
constexpr std::array<std::string_view, 17> kDerivations = {
    "abilities", "ability", "ables", "ably", "able", "ibilities", "ibility", "ibles", "ibly",
    "ible",      "lessness", "lessly", "less", "fulness", "fully", "ful", "ness"};
constexpr std::array<std::string_view, 23> kTonQuantities = {
    "half", "quarter", "long", "short", "metric", "net", "gross", "deadweight", "one", "two", "three", "four",
    "five", "six", "seven", "eight", "nine", "ten", "hundred", "thousand", "million", "billion", "multi"};
constexpr std::array<std::string_view, 94> kOnsets = {
    "b",  "bh", "bl",  "br",  "c",    "ch", "chl", "chr", "cl",   "cr",   "cz",   "d",   "dh",  "dj",  "dr",  "dw",
    "f",  "fl", "fr",  "g",   "gh",   "gl", "gn",  "gr",  "gw",   "h",    "j",    "k",   "kh",  "kl",  "kn",  "kr",
    "kv", "l",  "ll",  "m",   "mn",   "n",  "p",   "ph",  "phl",  "phr",  "phth", "pl",  "pn",  "pr",  "ps",  "pt",
    "q",  "r",  "rh",  "s",   "sc",   "sch", "schl", "schm", "schn", "scl", "scr",  "sh",  "shl", "shm", "shr", "sk",
    "skr", "sl", "sm", "sn",  "sp",   "sph", "spl", "spr", "sq",   "sr",   "st",   "str", "sv",  "sw",  "t",   "th",
    "thr", "thw", "tr", "ts", "tw",   "tz",  "v",   "vr",  "w",    "wh",   "wr",   "x",   "y",   "z"};
constexpr std::array<std::string_view, 166> kCodas = {
    "b",   "bs",   "c",    "ch",  "chs", "ck",  "cks",  "cs",   "ct",  "cts",  "d",   "dd",  "dds", "ds",  "dth",
    "f",   "ff",   "ffs",  "fs",  "ft",  "fts", "g",    "gg",   "ggs", "gh",   "ghs", "ght", "ghts", "gn", "gns",
    "gs",  "h",    "hs",   "k",   "ks",  "l",   "lch",  "ld",   "lds", "lf",   "lfs", "lk",  "lks", "ll",  "lls",
    "lm",  "lms",  "lp",   "lps", "ls",  "lsh", "lt",   "lth",  "lts", "m",    "mb",  "mbs", "mn",  "mns", "mp",
    "mph", "mps",  "mpt",  "mpts", "ms", "n",   "nc",   "nch",  "nct", "nd",   "nds", "ng",  "ngs", "ngst", "nk",
    "nks", "nn",   "nns",  "ns",  "nst", "nt",  "nth",  "nths", "nts", "nx",   "p",   "ph",  "phs", "ps",  "pt",
    "pts", "r",    "rb",   "rbs", "rc",  "rch", "rchs", "rcs",  "rd",  "rds",  "rf",  "rfs", "rg",  "rgs", "rk",
    "rks", "rl",   "rld",  "rls", "rm",  "rms", "rn",   "rns",  "rnt", "rp",   "rph", "rps", "rr",  "rrs", "rs",
    "rsh", "rst",  "rsts", "rt",  "rth", "rths", "rts", "s",    "sc",  "sh",   "sk",  "sks", "sm",  "sms", "sp",
    "sps", "ss",   "st",   "sts", "t",   "tch", "th",   "ths",  "ts",  "tt",   "tts", "tz",  "v",   "vs",  "w",
    "wd",  "wk",   "wks",  "wl",  "wls", "wn",  "wns",  "ws",   "wth", "wths", "x",   "xt",  "y",   "ys",  "z",
    "zz"};
constexpr std::array<std::string_view, 4> kSpelledPieces = {"msg", "src", "str", "tmp"};

template <std::size_t N>
bool member(const std::array<std::string_view, N>& a, std::string_view w) {
  return std::find(a.begin(), a.end(), w) != a.end();
}
bool ends(std::string_view w, std::string_view e) { return w.size() >= e.size() && w.substr(w.size() - e.size()) == e; }
bool plain_vowel(char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u'; }
// y is a vowel unless it starts the word or follows a, e, i, o or u: it is one in "rhythm" but not
// in "yes" or "say".
bool vowel_at(std::string_view w, std::size_t i) {
  return plain_vowel(w[i]) || (w[i] == 'y' && i > 0 && !plain_vowel(w[i - 1]));
}
bool doubled_consonant(std::string_view w) {
  const std::size_t n = w.size();
  return n >= 2 && w[n - 1] == w[n - 2] && !plain_vowel(w[n - 1]);
}

// An inflection ending may come off when at least three letters stay, "es"
// only after a sibilant letter and "s" not after another s.
bool ending_fits(std::string_view w, std::string_view e) {
  if (!ends(w, e) || w.size() - e.size() < 3) return false;
  const char before = w[w.size() - e.size() - 1];
  // "boxes" gives up "es" because x stands before it. "makes" does not, but loses its "s" in a
  // later round and leaves "make".
  if (e == "es") return before == 's' || before == 'x' || before == 'z' || before == 'h';
  if (e == "s") return before != 's';
  return true;
}

// Accepts a listed piece or an inflected form of one. "making" leaves "mak", which is tried with
// an e as "make"; "running" leaves "runn", whose doubled consonant is reduced to "run". The length
// test of 4 keeps at least three letters after that reduction.
bool word_piece(std::string_view w) {
  if (pieces().count(w) != 0) return true;
  for (std::string_view e : kEndings) {
    if (!ending_fits(w, e)) continue;
    const std::string_view rest = w.substr(0, w.size() - e.size());
    if (pieces().count(rest) != 0 || pieces().count(std::string(rest) + "e") != 0) return true;
    if (rest.size() >= 4 && doubled_consonant(rest) && pieces().count(rest.substr(0, rest.size() - 1)) != 0)
      return true;
  }
  return false;
}

bool known_stem(std::string_view w) { return known_words().count(w) != 0 || pieces().count(w) != 0; }

// Tells whether some cut leaves two pieces of at least the given length. derived_word uses it to
// notice that a word with a suffix could just as well be a compound.
bool two_pieces(std::string_view w, std::size_t least) {
  for (std::size_t k = least; k + least <= w.size(); ++k)
    if (word_piece(w.substr(0, k)) && word_piece(w.substr(k))) return true;
  return false;
}

// A part a cut may produce at the cost of a piece: a piece, or a whole
// known word of any length ("segmentation" in "wordsegmentation").
bool cheap_part(std::string_view w) { return word_piece(w) || (w.size() > 7 && known_stem(w)); }

// The same search with the wider notion of a part, so that long known words count as well.
// kavro_wordseg_english uses it to decide whether a pronounceable word is still worth cutting.
bool two_parts(std::string_view w) {
  for (std::size_t k = 3; k + 3 <= w.size(); ++k)
    if (cheap_part(w.substr(0, k)) && cheap_part(w.substr(k))) return true;
  return false;
}

bool past_or_participle_known(std::string_view stem) {
  const std::string s(stem);
  // Builds the two verb forms of the stem: "care" gives "cared" and "caring", while "agree" keeps
  // both its e's in "agreeing". If either form is listed, derived_word takes the stem as a verb
  // that can carry a suffix.
  const std::string past = !s.empty() && s.back() == 'e' ? s + "d" : s + "ed";
  std::string ing = s;
  if (!ing.empty() && ing.back() == 'e' && !ends(s, "ee")) ing.pop_back();
  ing += "ing";
  return known_stem(past) || known_stem(ing);
}

bool derived_word(std::string_view w) {
  for (std::string_view e : kDerivations) {
    if (w.size() < e.size() + 2 || !ends(w, e)) continue;
    const std::string_view stem = w.substr(0, w.size() - e.size());
    // When the word could also be cut into two pieces, a known stem of four or more letters is not
    // enough: one of its verb forms must be known too. Otherwise the suffix may really be the
    // second half of a compound. Shorter stems, and stems completed by an e, are accepted without
    // this.
    const bool cut = stem.size() >= 4 && two_pieces(w, 3);
    if (stem.size() < 4) {
      if (known_stem(stem)) return true;
    } else if (known_stem(stem) && (!cut || past_or_participle_known(stem))) {
      return true;
    }
    if (known_stem(std::string(stem) + "e")) return true;
    if (stem.size() > 3 && doubled_consonant(stem)) {
      const std::string_view shorter = stem.substr(0, stem.size() - 1);
      if (known_stem(shorter) && (!cut || past_or_participle_known(shorter))) return true;
    }
    // Turns the i back into y, so "happiness" leaves "happi" and is looked up as "happy".
    if (!stem.empty() && stem.back() == 'i') {
      const std::string y = std::string(stem.substr(0, stem.size() - 1)) + "y";
      if (known_stem(y) && (!cut || past_or_participle_known(y))) return true;
    }
  }
  return false;
}

bool coda(std::string_view c) {
  if (c.empty() || member(kCodas, c)) return true;
  // Repeated letters are reduced to one before the second lookup: "bbs", as in "ebbs", is not in
  // the table but becomes "bs", which is.
  std::string collapsed;
  for (char ch : c)
    if (collapsed.empty() || collapsed.back() != ch) collapsed += ch;
  return member(kCodas, collapsed) || c == "q";
}
bool onset(std::string_view c) { return c.empty() || member(kOnsets, c); }

// Tells whether a word could be pronounced by its consonant clusters alone. What precedes the
// first vowel must be able to start a syllable, what follows the last one must be able to end it,
// and a cluster in between must divide into an end and a start. In "handbag" the cluster "ndb"
// fails as "n" + "db" but divides as "nd" + "b", so the word passes.
bool sayable(std::string_view w) {
  std::size_t first = w.size(), last = 0;
  for (std::size_t i = 0; i < w.size(); ++i)
    if (vowel_at(w, i)) {
      if (first == w.size()) first = i;
      last = i;
    }
  if (first == w.size()) return false;
  if (!onset(w.substr(0, first)) || !coda(w.substr(last + 1))) return false;
  for (std::size_t i = first; i <= last;) {
    if (vowel_at(w, i)) {
      ++i;
      continue;
    }
    std::size_t j = i;
    while (j <= last && !vowel_at(w, j)) ++j;
    const std::string_view cluster = w.substr(i, j - i);
    bool split = false;
    // k runs from 0 to the full length, so the whole cluster may belong to one side; an empty side
    // is accepted by both coda and onset.
    for (std::size_t k = 0; k <= cluster.size() && !split; ++k)
      split = coda(cluster.substr(0, k)) && onset(cluster.substr(k));
    if (!split) return false;
    i = j;
  }
  return true;
}

bool has_vowel(std::string_view w) {
  for (std::size_t i = 0; i < w.size(); ++i)
    if (vowel_at(w, i)) return true;
  return false;
}

// Like word_piece, but against both lists and with one more rule: "parties" loses "ies" and is
// looked up as "party".
bool inflected_known(std::string_view w) {
  for (std::string_view e : kEndings) {
    if (!ending_fits(w, e)) continue;
    const std::string_view rest = w.substr(0, w.size() - e.size());
    if (known_stem(rest) || known_stem(std::string(rest) + "e")) return true;
    if (rest.size() >= 4 && doubled_consonant(rest) && known_stem(rest.substr(0, rest.size() - 1))) return true;
  }
  if (w.size() >= 5 && ends(w, "ies") && known_stem(std::string(w.substr(0, w.size() - 3)) + "y")) return true;
  return false;
}

}  // namespace

extern "C" {

// Points at the calling thread's own copy, so a later scope call on that thread changes what the
// pointer shows.
const kavro_wordseg_options* kavro_wordseg_options_current() { return &g_options; }

// Returns the options that were in force so that the caller can put them back by passing them in
// again. Null sets the zeroed defaults.
kavro_wordseg_options kavro_wordseg_options_scope(const kavro_wordseg_options* options) {
  const kavro_wordseg_options previous = g_options;
  g_options = options != nullptr ? *options : kavro_wordseg_options{};
  return previous;
}

// Writes the parts of a glued word, separated by blanks, and returns 1. 0 means that the word
// stays whole. -1 means a null argument, a word over 32 letters or an output buffer that is too
// small.
int kavro_wordseg_english(const char* word, std::size_t length, int uk, char* out, std::size_t out_size) {
  if (word == nullptr || out == nullptr || out_size == 0 || length > 32) return -1;
  std::string w(word, length);
  // The search runs on a lower-case copy, and a character other than an ASCII letter ends it. word
  // itself keeps its case, which the ton test below still looks at.
  for (char& c : w) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c < 'a' || c > 'z') return 0;
  }
  const std::size_t n = w.size();
  if (n < 2) return 0;
  // A compound checked by ear is cut where it was checked, whatever the
  // tests below would say of it.
  if (const VerifiedCompound* v = verified_compound(w, uk != 0)) {
    const std::string parts = w.substr(0, v->cut) + " " + w.substr(v->cut);
    if (parts.size() + 1 > out_size) return -1;
    std::memcpy(out, parts.c_str(), parts.size() + 1);
    return 1;
  }
  // Ton quantities ("metrictons") are always searched.
  bool ton = false;
  // The quantity must be the entire rest of the word: "metrictons" leaves "metric", which is in
  // the table. A word that starts with a capital is not treated as a quantity.
  if (word[0] >= 'a' && word[0] <= 'z') {
    for (std::string_view e : {std::string_view("tons"), std::string_view("ton")})
      if (n > e.size() && ends(w, e) && member(kTonQuantities, std::string_view(w).substr(0, n - e.size()))) ton = true;
  }
  // Takes words made of nothing but i, v, x, l and c, such as "xviii", and words that start with
  // "mc". Both are left whole unless they are ton quantities.
  const bool roman = w.find_first_not_of("ivxlc") == std::string::npos || w.rfind("mc", 0) == 0;
  if (!ton) {
    if (!has_vowel(w) || roman) return 0;
    // A word that is known in some form needs no cut. The lookups come before the cluster test
    // below, because that one can also pass a glued word.
    if (listed(whole_words(uk != 0), w) || word_piece(w) || known_stem(w) || inflected_known(w) || derived_word(w))
      return 0;
    // A pronounceable word is normally left to the rules. It is searched further only if it has
    // six or more letters and some cut gives two good parts, as "handbag" would if "hand" and
    // "bag" are listed.
    if (sayable(w) && !(n >= 6 && two_parts(w))) return 0;
  }
  // Shortest-path choice over the cut points: P piece costs, S spelled-letter costs.
  constexpr int kInf = 0x3fffffff;
  // P[i] is the least cost of the text from i on when a piece starts there, and S[i] the least
  // cost when the letter at i is spelled. Both are filled from the end of the word, so the costs
  // behind i are final when i is worked out.
  std::vector<int> P(n + 1, kInf), S(n + 1, kInf), cut(n + 1, 0);
  P[n] = 0;
  for (std::size_t i = n; i-- > 0;) {
    // A spelled letter costs 30, and the last one of a row costs 1 more. A row of two letters
    // therefore costs 61, and one letter followed by a listed piece costs 30 + 1 + 39 = 70.
    const int next = std::min(S[i + 1], P[i + 1] == kInf ? kInf : P[i + 1] + 1);
    S[i] = next == kInf ? kInf : next + 30;
    for (std::size_t m = 2; m <= n - i; ++m) {
      const std::string_view piece = std::string_view(w).substr(i, m);
      // A listed piece costs 39 and a merely pronounceable one of three or more letters 132;
      // anything else is no piece. Three listed pieces (117) thus beat one unlisted pronounceable
      // stretch, while four (156) do not.
      const int c = cheap_part(piece) ? 39 : (m >= 3 && sayable(piece) ? 132 : 0);
      if (c == 0) continue;
      const int rest = std::min(S[i + m], P[i + m]);
      if (rest == kInf) continue;
      // m grows, so on equal cost the strict comparison keeps the shorter first piece.
      if (rest + c < P[i]) {
        P[i] = rest + c;
        cut[i] = static_cast<int>(i + m);
      }
    }
  }
  std::vector<std::string> parts;
  std::size_t k = 0;
  // Walks forward through the finished tables. On a tie the start of the word and the place behind
  // a spelled letter go on spelling, while the place behind a piece prefers another piece.
  bool spelled = S[0] <= P[0];
  while (k < n) {
    if (spelled) {
      const char c = w[k];
      // a and i are written out as "ay" and "igh", other letters as single capitals. A single
      // capital makes wordseg_only_words refuse the result, so wordseg_input then inserts the
      // parts as text rather than as one block.
      parts.push_back(c == 'a' ? "ay" : c == 'i' ? "igh" : std::string(1, static_cast<char>(c - 'a' + 'A')));
      ++k;
      spelled = k < n && S[k] <= P[k];
    } else {
      if (P[k] == kInf) return 0;
      const std::size_t e = static_cast<std::size_t>(cut[k]);
      const std::string piece = w.substr(k, e - k);
      // These pieces are found as a unit in the search but are read letter by letter, so "msg"
      // goes out as "M S G".
      if (member(kSpelledPieces, piece)) {
        for (char c : piece) parts.push_back(std::string(1, static_cast<char>(c - 'a' + 'A')));
      } else {
        parts.push_back(piece);
      }
      k = e;
      spelled = k < n && S[k] < P[k];
    }
  }
  // One part is the word itself, so there is nothing to separate.
  if (parts.size() < 2) return 0;
  // A cut whose last part is one of these endings is given up and the word stays whole, except for
  // "ton" and "tons" behind a quantity found above.
  if (n >= 5) {
    for (std::string_view e : {"son", "sen", "ton", "sons", "sens", "tons"}) {
      if (e.size() == 4 && n < 6) continue;
      if (ends(w, e) && parts.back() == e && !(ton && (e == "ton" || e == "tons"))) return 0;
    }
  }
  std::string joined;
  for (const std::string& p : parts) joined += (joined.empty() ? "" : " ") + p;
  // The longest result is 32 spelled letters of three characters with 31 blanks between them, 127
  // bytes and the NUL, so the 512 bytes that wordseg_input passes are enough.
  if (joined.size() + 1 > out_size) return -1;
  std::memcpy(out, joined.c_str(), joined.size() + 1);
  return 1;
}

// Looks the word up regardless of case among the checked compounds. The readings returned stay
// valid for the life of the process and must not be freed; either output pointer may be null.
int kavro_wordseg_reference(const char* word, std::size_t length, int uk, const char** rule_reading,
                            const char** verified_reading) {
  if (word == nullptr || length == 0 || length > 32) return 0;
  std::string w(word, length);
  for (char& c : w) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c < 'a' || c > 'z') return 0;
  }
  const VerifiedCompound* v = verified_compound(w, uk != 0);
  if (v == nullptr) return 0;
  if (rule_reading != nullptr) *rule_reading = v->rule_reading.c_str();
  if (verified_reading != nullptr) *verified_reading = v->verified_reading.c_str();
  return 1;
}

}  // extern "C"

namespace {

// The values are the bits of the flags column in the category table, so they cannot be changed
// without the table.
constexpr unsigned kLower = 1, kUpper = 2, kMark = 4, kWord = 8;

// Both ends belong to the range. Ranges must be ascending and must not overlap, because
// kavro_wordseg_category finds the one candidate by binary search.
struct CategoryRange {
  uint32_t first, last;
  unsigned flags;
};

// Rows of a generated table: tab-separated fields, "#" lines skipped.
template <typename Row>
void read_rows(const char* begin, const char* end, Row row) {
  std::string_view all(begin, static_cast<std::size_t>(end - begin));
  std::size_t p = 0;
  while (p < all.size()) {
    std::size_t e = all.find('\n', p);
    if (e == std::string_view::npos) e = all.size();
    // The copy gives the row a terminating NUL, which strtoul needs in order to stop at the end of
    // the line.
    const std::string line(all.substr(p, e - p));
    if (!line.empty() && line[0] != '#' && line[0] != '\0') row(line);
    p = e + 1;
  }
}

const std::vector<CategoryRange>& category_ranges() {
  static const std::vector<CategoryRange> ranges = [] {
    std::vector<CategoryRange> r;
    read_rows(pv_wordseg_categories_begin, pv_wordseg_categories_end, [&](const std::string& line) {
      char* next = nullptr;
      // Two hexadecimal code points, then the flags in decimal. A row of 41, 5A and 10 would mark
      // A to Z as upper case (2) and word characters (8).
      const auto first = static_cast<uint32_t>(std::strtoul(line.c_str(), &next, 16));
      const auto last = static_cast<uint32_t>(std::strtoul(next, &next, 16));
      r.push_back({first, last, static_cast<unsigned>(std::strtoul(next, nullptr, 10))});
    });
    return r;
  }();
  return ranges;
}

const std::vector<std::pair<uint32_t, std::string>>& case_folds() {
  static const std::vector<std::pair<uint32_t, std::string>> folds = [] {
    std::vector<std::pair<uint32_t, std::string>> r;
    read_rows(pv_wordseg_casefolds_begin, pv_wordseg_casefolds_end, [&](const std::string& line) {
      char* next = nullptr;
      const auto cp = static_cast<uint32_t>(std::strtoul(line.c_str(), &next, 16));
      std::string folded;
      // One code point may fold to several, as the German sharp s does to "ss", so the rest of the
      // row is read to its end and stored as UTF-8. The break handles trailing characters that are
      // not a number.
      while (*next != '\0') {
        char* after = nullptr;
        const auto f = static_cast<uint32_t>(std::strtoul(next, &after, 16));
        if (after == next) break;
        char bytes[4];
        folded.append(bytes, static_cast<std::size_t>(pv::text::put_utf8(bytes, f) - bytes));
        next = after;
      }
      r.emplace_back(cp, folded);
    });
    return r;
  }();
  return folds;
}

// The code point of the UTF-8 character that holds byte pos (a stray byte
// stands for itself).
uint32_t utf8_at(const char* t, std::size_t pos) {
  // Steps back over at most three continuation bytes to the lead byte and decodes from there. For
  // CE B1 with pos on B1 it starts at CE and gets 0x0E shifted by six bits plus 0x31, which is
  // U+03B1. No length is passed, so the text needs its terminating NUL to stop a character that is
  // cut off.
  std::size_t s = pos;
  for (int back = 0; back < 3 && s > 0 && (static_cast<unsigned char>(t[s]) & 0xC0) == 0x80; ++back) --s;
  const auto lead = static_cast<unsigned char>(t[s]);
  int need = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
  uint32_t cp = need == 3 ? lead & 0x07u : need == 2 ? lead & 0x0Fu : need == 1 ? lead & 0x1Fu : lead;
  std::size_t k = s + 1;
  for (; need > 0; --need, ++k) {
    const auto c = static_cast<unsigned char>(t[k]);
    if ((c & 0xC0) != 0x80) return static_cast<unsigned char>(t[pos]);
    cp = (cp << 6) | (c & 0x3Fu);
  }
  // The decoded character ended before pos, so the byte there belongs to no character and stands
  // for itself.
  if (k <= pos) return static_cast<unsigned char>(t[pos]);
  return cp;
}

}  // namespace

extern "C" unsigned kavro_wordseg_category(uint32_t cp);
extern "C" std::size_t kavro_wordseg_casefold(uint32_t cp, char* out);

namespace {

// The letter classes of the character at pos: single-byte text is read as
// Windows-1252, the text of Mandarin, Japanese, Korean and Greek as UTF-8
// (every byte of a character has the character's classes).
unsigned category_at(const char* text, std::size_t pos, bool utf8) {
  const auto c = static_cast<unsigned char>(text[pos]);
  if (!utf8 || c < 0x80) return kavro_wordseg_category(pv::text::cp1252_code_point(c));
  return kavro_wordseg_category(utf8_at(text, pos));
}

// A byte that continues a UTF-8 character (never the place of a boundary).
bool continues(const char* t, std::size_t pos, bool utf8) {
  return utf8 && (static_cast<unsigned char>(t[pos]) & 0xC0) == 0x80;
}

unsigned byte_category(unsigned char c) { return kavro_wordseg_category(pv::text::cp1252_code_point(c)); }

// The case-folded form of a single-byte letter, kept as it is when the
// folding has no single Windows-1252 byte (a UTF-8 byte is folded only in
// the ASCII range).
unsigned char fold_byte(unsigned char c, bool utf8) {
  if (utf8 && c >= 0x80) return c;
  // Room for three code points of four bytes, the most that a full Unicode case folding has.
  char folded[12];
  const std::size_t n = kavro_wordseg_casefold(pv::text::cp1252_code_point(c), folded);
  std::size_t used = 0;
  if (n == 0) return c;
  const uint32_t cp = utf8_at(folded, 0);
  used = (static_cast<unsigned char>(folded[0]) < 0x80) ? 1 : (static_cast<unsigned char>(folded[0]) >= 0xE0 ? 3 : 2);
  const int b = pv::text::cp1252_byte(cp);
  // The folding is used only if it is a single character with a Windows-1252 byte: 0xC4 becomes
  // 0xE4, while 0xDF folds to the two letters "ss" and stays. One byte thus remains one byte.
  return used == n && b > 0 ? static_cast<unsigned char>(b) : c;
}

bool read_block(int32_t dialect, const char* w, std::size_t n, std::string* block);

bool english(int32_t dialect) { return dialect == 0x10000 || dialect == 0x10001; }

using Out = pv::text::append_buffer;

// Finds where the plural ending begins: "URLs" has a stem of 3 and so does "SMSes", which loses
// "es". The bare word "es" gives a stem of 0, which the callers have to refuse.
bool plural_stem(const char* w, std::size_t n, std::size_t* stem) {
  if (n == 0 || w[n - 1] != 's') return false;
  *stem = n > 1 && n >= 2 && w[n - 2] == 'e' ? n - 2 : n - 1;
  return true;
}

// A case boundary before position k of the word [s, e): an upper-case
// letter after a lower-case one, or the last capital of a capital run that
// is followed by a lower-case letter, unless the capitals from the run's
// start to the word end are a plural initialism ("URLs").
bool case_boundary(const char* t, std::size_t s, std::size_t e, std::size_t k, bool utf8) {
  if (k == s || continues(t, k, utf8) || (category_at(t, k, utf8) & kUpper) == 0) return false;
  // Steps back to the preceding character, past combining marks and UTF-8 continuation bytes, so
  // that an accent between two letters does not hide the case of the first.
  std::size_t p = k;
  do --p;
  while (p > s && (continues(t, p, utf8) || (category_at(t, p, utf8) & kMark) != 0));
  const unsigned prev = category_at(t, p, utf8);
  if ((prev & kLower) != 0) return true;
  if ((prev & kUpper) == 0) return false;
  // The capital before k is followed by another one at k. There is a boundary if a lower-case
  // letter comes next, as before the P of "XMLParser".
  std::size_t q = k + 1;
  while (q < e && (continues(t, q, utf8) || (category_at(t, q, utf8) & kMark) != 0)) ++q;
  if (q >= e || (category_at(t, q, utf8) & kLower) == 0) return false;
  // Goes back to the first capital of the run. For "URLs" the check below then sees the whole word
  // as a plural; without it the word would be cut into "UR" and "Ls".
  std::size_t run = p;
  while (run > s && (category_at(t, run - 1, utf8) & kUpper) != 0) --run;
  return !wordseg_plural_acronym(t, run, e, utf8 ? 1 : 0);
}

bool has_lower(const char* t, std::size_t s, std::size_t e, bool utf8) {
  for (std::size_t k = s; k < e; ++k)
    if ((category_at(t, k, utf8) & kLower) != 0) return true;
  return false;
}

// The phonetic block of a spelled plural initialism: the letters of the
// stem read by the rule program, then the plural ending. Empty when the
// program cannot read them letter by letter.
std::string initialism_plural_block(int32_t dialect, const char* w, std::size_t n) {
  if (g_options.reader == nullptr || !(english(dialect) || dialect == 0x40000) || n < 3 || n > 33 || w[n - 1] != 's')
    return {};
  std::size_t stem = 0;
  plural_stem(w, n, &stem);
  if (stem < 2 || stem > 16) return {};
  for (std::size_t k = 0; k < stem; ++k)
    if (w[k] < 'A' || w[k] > 'Z') return {};
  const bool sibilant_end = w[stem - 1] == 'S' || w[stem - 1] == 'X';
  // English goes on only with stems that end in S or X, German only with the others. "SMSes"
  // therefore gets a block in English, while an English "URLs" comes back empty and stays as
  // written.
  if (english(dialect) != sibilant_end && english(dialect)) return {};
  if (!english(dialect) && sibilant_end) return {};
  std::string result = "`[";
  for (std::size_t k = 0; k < stem; ++k) {
    std::string block;
    if (!read_block(dialect, w + k, 1, &block)) return {};
    // Strips "`[" in front and "]" behind, three characters that read_block has checked. The
    // letters can then be joined inside one pair of brackets.
    const std::string inside = block.substr(2, block.size() - 3);
    if (inside.empty() || inside.find_first_of("[`") != std::string::npos) return {};
    // The letters follow each other inside the one block: the phonetic
    // reader takes no blank there.
    result += inside;
  }
  if (english(dialect)) {
    result += "Xz";
  } else {
    const char last = result.back();
    // The choice looks at the last character of the phonetic text, not at the letter, since the
    // name of a letter may end in an s sound although the letter is another one.
    result += last == 's' || last == 'S' || last == 'z' || last == 'Z' ? "@s" : "s";
  }
  result += ']';
  if (result.size() >= 8192) return {};
  return result;
}

// The rule program's block for one word, "`[...]".
bool read_block(int32_t dialect, const char* w, std::size_t n, std::string* block) {
  if (g_options.reader == nullptr) return false;
  char buffer[4096];
  std::size_t got = 0;
  if (g_options.reader(dialect, w, n, buffer, sizeof buffer, &got) != 1) return false;
  block->assign(buffer, got);
  // Accepts nothing but a complete block, which is why callers may cut off two characters in front
  // and one behind without checking the size.
  return block->size() >= 3 && block->compare(0, 2, "`[") == 0 && block->back() == ']';
}

std::string without_syllable_marks(std::string_view b) {
  std::string r;
  for (std::size_t k = 0; k < b.size(); ++k) {
    // Removes a dot together with a digit from 0 to 3 behind it, so "`[.1ka.0ta]" becomes
    // "`[kata]". Other dots are kept.
    if (b[k] == '.' && k + 1 < b.size() && b[k + 1] >= '0' && b[k + 1] <= '3') {
      ++k;
      continue;
    }
    r += b[k];
  }
  return r;
}

// Two or more parts, each of at least two lower-case ASCII letters.
bool wordseg_only_words(std::string_view parts) {
  std::size_t count = 0, p = 0;
  // p may equal the size, so a trailing blank or an empty string gives an empty part and the
  // answer is false.
  while (p <= parts.size()) {
    std::size_t q = parts.find(' ', p);
    if (q == std::string_view::npos) q = parts.size();
    if (q - p < 2) return false;
    for (std::size_t k = p; k < q; ++k)
      if (parts[k] < 'a' || parts[k] > 'z') return false;
    ++count;
    p = q + 1;
  }
  return count >= 2;
}

// One block from the rules' blocks of the parts, the word's stress on the
// first part: the first primary syllable of every later part is made
// secondary.
bool wordseg_compound_spr(int32_t dialect, std::string_view parts, std::string* out) {
  if (!wordseg_only_words(parts)) return false;
  std::string result = "`[";
  std::size_t p = 0;
  bool first = true;
  while (p <= parts.size()) {
    std::size_t q = parts.find(' ', p);
    if (q == std::string_view::npos) q = parts.size();
    std::string block;
    if (!read_block(dialect, parts.data() + p, q - p, &block)) return false;
    std::string inside = block.substr(2, block.size() - 3);
    if (!first) {
      // Changes the first ".1" of a later part to ".2", so the blocks "`[.1a]" and "`[.1b]" join
      // as "`[.1a.2b]". Further primary marks in the same part stay as they are.
      const std::size_t stress = inside.find(".1");
      if (stress != std::string::npos) inside[stress + 1] = '2';
    }
    result += inside;
    first = false;
    p = q + 1;
  }
  result += ']';
  if (result.size() >= 8191) return false;
  *out = std::move(result);
  return true;
}

// The rules read the whole word as the given block.
bool wordseg_native_is(int32_t dialect, const char* w, std::size_t n, std::string_view block) {
  std::string whole;
  return read_block(dialect, w, n, &whole) && whole == block;
}

// The rules read the whole word with the phones of the block, whatever
// its syllables and stress.
bool wordseg_native_matches(int32_t dialect, const char* w, std::size_t n, std::string_view block) {
  std::string whole;
  return read_block(dialect, w, n, &whole) && without_syllable_marks(whole) == without_syllable_marks(block);
}

// Compares source offsets, not positions in the working text. A marker exactly at the word's start
// or end does not count, because it does not divide the word.
bool marker_inside(int64_t first, int64_t end, const int64_t* markers, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i)
    if (markers[i] > first && markers[i] < end) return true;
  return false;
}

bool guarded(int64_t first, int64_t end) {
  if (g_options.guard == nullptr) return false;
  // The guard has one entry per source offset. The range is clipped at 0 and at the guard's
  // length, so offsets outside it count as unguarded.
  for (int64_t o = std::max<int64_t>(first, 0); o < end && static_cast<uint64_t>(o) < g_options.guard_length; ++o)
    if (g_options.guard[o] != 0) return true;
  return false;
}

// A quick scan for two ASCII capitals followed by "s" or "es", as in "CDs". It spares
// wordseg_input the full walk when plural initialisms are the one thing that it could change.
bool gate_text(const char* t, std::size_t n) {
  for (std::size_t k = 0; k + 2 < n; ++k)
    if (t[k] >= 'A' && t[k] <= 'Z' && t[k + 1] >= 'A' && t[k + 1] <= 'Z' &&
        (t[k + 2] == 's' || (t[k + 2] == 'e' && k + 3 < n && t[k + 3] == 's')))
      return true;
  return false;
}

}  // namespace

extern "C" {

bool wordseg_plural_acronym(const char* text, std::size_t start, std::size_t end, int utf8) {
  if (text == nullptr || end <= start) return false;
  std::size_t stem = 0;
  if (!plural_stem(text + start, end - start, &stem)) return false;
  // Before the ending, capitals and combining marks are allowed and nothing else. "CDs" passes
  // with its two capitals, while "As" has too few and "PhDs" fails at its h.
  int capitals = 0;
  for (std::size_t k = start; k < start + stem; ++k) {
    const unsigned c = category_at(text, k, utf8 != 0);
    if ((c & kUpper) != 0)
      ++capitals;
    else if ((c & kMark) == 0)
      return false;
  }
  return capitals >= 2;
}

int wordseg_dictionary(const char* word, std::size_t length, int english_word, int utf8, int abbreviations_off) {
  if (g_options.dictionary == nullptr || g_options.lookup == nullptr || word == nullptr || length == 0 ||
      length > 128)
    return 0;
  auto known = [](int32_t volume, const std::string& key) {
    return g_options.lookup(g_options.dictionary, volume, key.c_str()) != nullptr;
  };
  const std::string w(word, length);
  // Volumes 0 and 2 are searched with the exact spelling, volume 2 only while abbreviations are
  // on. Volume 1 is searched below with the case-folded form.
  if (known(0, w) || (abbreviations_off == 0 && known(2, w))) return 1;
  std::string folded;
  bool lower = false, upper = false;
  for (std::size_t k = 0; k < w.size(); ++k) {
    const auto c = static_cast<unsigned char>(w[k]);
    // In UTF-8 text a byte beyond ASCII is not a character by itself, so it counts as neither
    // upper nor lower case, and fold_byte leaves it alone too.
    const unsigned cat = utf8 && c >= 0x80 ? 0 : byte_category(c);
    lower = lower || (cat & kLower) != 0;
    upper = upper || (cat & kUpper) != 0;
    folded += static_cast<char>(fold_byte(c, utf8 != 0));
  }
  // An English word all in capitals skips the plain lookup of its folded form, so "US" is not
  // taken for an entry "us". The endings below are still tried for it, whereas words of other
  // languages stop here.
  if (english_word == 0 || lower || !upper) {
    if (known(1, folded)) return 1;
    if (english_word == 0) return 0;
  }
  for (std::string_view e : kEndings) {
    // At least three letters must remain, so "ids" is not reduced to "id". After that the stem is
    // tried as it is, with an e, and with a doubled last letter reduced to one.
    if (!ends(folded, e) || folded.size() - e.size() <= 2) continue;
    const std::string stem = folded.substr(0, folded.size() - e.size());
    if (known(1, stem) || known(1, stem + "e")) return 1;
    if (stem.size() >= 2 && stem[stem.size() - 1] == stem[stem.size() - 2] &&
        known(1, stem.substr(0, stem.size() - 1)))
      return 1;
  }
  return 0;
}

int wordseg_input(char** text, int64_t** offsets, std::size_t* length, int32_t dialect, const int64_t* markers,
                  std::size_t marker_count) {
  // Returns 0 whether or not the text was changed, and -1 for a null argument or when the new
  // buffers cannot be allocated; in both cases the caller's text stays as it was.
  if (text == nullptr || offsets == nullptr || length == nullptr || *text == nullptr || *offsets == nullptr) return -1;
  const char* t = *text;
  const int64_t* o = *offsets;
  const std::size_t n = *length;
  const bool en = english(dialect);
  // With case splitting off, and for English the compound search off too, plural initialisms are
  // all that is left to do. They are handled in English and German only, and the text must hold a
  // candidate.
  const bool full = g_options.case_split != 0 || (en && g_options.english != 0);
  if (!full && !((en || dialect == 0x40000) && gate_text(t, n))) return 0;
  // The upper 16 bits of the dialect id give the language: Greek, 0x120000, gives 18. Regional
  // variants such as 0x60001 thus share the encoding of their language.
  const int32_t family = dialect / 65536;
  const bool utf8 = family == 6 || family == 8 || family == 10 || family == 18;

  Out out;
  bool changed = false;
  uint32_t style = 0;
  int abbreviations_off = g_options.abbreviations_off;
  char parts[512];
  std::size_t pos = 0;
  while (pos < n) {
    kavro_inline_tag tag{};
    kavro_inline_tag_read(&tag, t + pos, n - pos, 1);
    if (tag.length != 0) {
      // Annotations are copied unchanged but set the state for the text behind them: the text
      // style, and whether abbreviations are looked up, which starts from the options and may
      // change at each dictionary annotation.
      if (tag.type == KAVRO_TAG_TEXT_MODE) style = tag.value;
      if (tag.type == KAVRO_TAG_DICTIONARY) abbreviations_off = static_cast<int>(tag.value);
      out.put(t + pos, tag.length, o + pos);
      pos += tag.length;
      continue;
    }
    const unsigned c = category_at(t, pos, utf8);
    // Under a non-zero text style everything up to the next annotation is copied byte by byte, so
    // such text reaches the output unsplit. An underscore separates words.
    if ((c & kWord) == 0 || t[pos] == '_' || style != 0) {
      out.put(t + pos, 1, o + pos);
      ++pos;
      continue;
    }
    const std::size_t s = pos;
    while (pos < n && (category_at(t, pos, utf8) & kWord) != 0 && t[pos] != '_') ++pos;
    // A dictionary entry may run on over punctuation ("e.g.", "C++").
    if (g_options.dictionary != nullptr && pos < n && static_cast<unsigned char>(t[pos]) > ' ') {
      // Takes the text up to a blank, a backquote or 128 bytes, the longest key that
      // wordseg_dictionary accepts, and then trims closing punctuation, but not back into the
      // word. "C++" is looked up whole and "e.g.," as "e.g". If the entry exists, the word grows
      // to cover it and is copied below.
      std::size_t end = s;
      while (end < n && end - s < 128 && static_cast<unsigned char>(t[end]) >= '!' && t[end] != '`') ++end;
      std::size_t token = end;
      while (token > pos && std::strchr(",.;:!?)]}", t[token - 1]) != nullptr) --token;
      if (token > pos && wordseg_dictionary(t + s, token - s, en, utf8, abbreviations_off) == 1) pos = token;
    }
    const std::size_t e = pos;
    const char* w = t + s;
    const std::size_t wn = e - s;
    auto copy = [&] { out.put(w, wn, o + s); };
    // The new bytes share the source offset of the word's first byte, since they no longer match
    // its letters one for one.
    auto replace = [&](std::string_view by) {
      out.put_fixed(by, o[s]);
      changed = true;
    };
    // These come first because they overrule all rewriting: guarded source text, a marker that
    // must keep its place within the word, and words the dictionary reads itself. o[e] is valid
    // even at the end of the text, as the offsets have one entry more than the bytes.
    if (guarded(o[s], o[e]) || marker_inside(o[s], o[e], markers, marker_count) ||
        wordseg_dictionary(w, wn, en, utf8, abbreviations_off) == 1) {
      copy();
      continue;
    }
    if (wordseg_plural_acronym(t, s, e, utf8 ? 1 : 0)) {
      std::size_t stem = 0;
      plural_stem(w, wn, &stem);
      // If the dictionary knows the singular, the plural is left as written. An empty block also
      // means a copy, and in both cases the word skips the splitting below.
      const std::string block =
          wordseg_dictionary(w, stem, en, utf8, abbreviations_off) == 1 ? "" : initialism_plural_block(dialect, w, wn);
      if (!block.empty())
        replace(block);
      else
        copy();
      continue;
    }
    bool boundary = false;
    // A case boundary outranks the compound search, which is tried only on words without one.
    for (std::size_t k = s + 1; k < e && !boundary; ++k) boundary = case_boundary(t, s, e, k, utf8);
    if (!boundary && en && g_options.english != 0 && wn <= 32) {
      bool ascii = true;
      for (std::size_t k = s; k < e; ++k)
        ascii = ascii && static_cast<unsigned char>(t[k]) < 0x80 && (byte_category(t[k]) & (kLower | kUpper)) != 0;
      std::string whole;
      const bool uk = dialect == 0x10001;
      // A word with a lower-case letter counts as soon as a cut is found. One written all in
      // capitals must also get a block from the reader for the whole word.
      const bool counts = ascii && kavro_wordseg_english(w, wn, uk ? 1 : 0, parts, sizeof parts) == 1 &&
                          (has_lower(t, s, e, false) || read_block(dialect, w, wn, &whole));
      if (counts) {
        const char* rule_reading = nullptr;
        const char* verified_reading = nullptr;
        const bool verified = kavro_wordseg_reference(w, wn, uk ? 1 : 0, &rule_reading, &verified_reading) == 1;
        std::string block;
        // If the reader already gives the same phones for the whole word, apart from syllable and
        // stress marks, the word is copied. Otherwise the joined block takes its place.
        if (wordseg_compound_spr(dialect, parts, &block)) {
          // A checked compound is read as checked only while the rules
          // still misread the word as they did then and its parts as they
          // did then; a rule mended since reads it itself.
          if (verified && !(wordseg_native_is(dialect, w, wn, rule_reading) && block == verified_reading))
            copy();
          else if (wordseg_native_matches(dialect, w, wn, block))
            copy();
          else
            replace(block);
        } else if (verified || wordseg_only_words(parts)) {
          // Words the rules cannot read part by part are theirs to read whole.
          copy();
        } else {
          // Reached when a part is a spelled letter. The parts then go in as plain text with
          // blanks between them and are read as separate words.
          replace(parts);
        }
        continue;
      }
    }
    if (g_options.case_split == 0) {
      copy();
      continue;
    }
    for (std::size_t k = s; k < e; ++k) {
      if (case_boundary(t, s, e, k, utf8)) {
        // The blank takes the offset of the capital behind it. "myFile" becomes "my File", with
        // the blank and the F both pointing at the F in the source.
        out.put_fixed(" ", o[k]);
        changed = true;
        const bool after_lower = (category_at(t, k - 1, utf8) & kLower) != 0;
        std::size_t stem = 0;
        // Handles a plural initialism behind a lower-case start, as in "myURLs". Neither the
        // plural nor its stem may be in the dictionary, for the same reason as with whole words
        // above.
        if (after_lower && wordseg_plural_acronym(t, k, e, utf8 ? 1 : 0) && plural_stem(t + k, e - k, &stem) &&
            wordseg_dictionary(t + k, e - k, en, utf8, abbreviations_off) == 0 &&
            wordseg_dictionary(t + k, stem, en, utf8, abbreviations_off) == 0) {
          const std::string block = initialism_plural_block(dialect, t + k, e - k);
          if (!block.empty()) {
            out.put_fixed(block, o[k]);
            // The block stands for the rest of the word, so its letters must not be copied as
            // well; pos is already at the word's end. Without a block the letters follow as usual
            // and give "my URLs".
            break;
          }
        }
      }
      out.put(t + k, 1, o + k);
    }
  }
  // Without a change the caller keeps its own buffers, and pointers into them stay valid.
  if (!changed) return 0;
  return out.replace(text, offsets, length) ? 0 : -1;
}

}  // extern "C"

extern "C" {

unsigned kavro_wordseg_category(uint32_t cp) {
  const auto& r = category_ranges();
  // Finds the first range that starts behind cp; the one before it is the only range that can hold
  // cp. A code point in a gap between ranges has no flags.
  auto it = std::upper_bound(r.begin(), r.end(), cp, [](uint32_t c, const CategoryRange& x) { return c < x.first; });
  if (it == r.begin()) return 0;
  --it;
  return cp <= it->last ? it->flags : 0;
}

// Writes UTF-8 without a terminating NUL and returns the number of bytes. A code point without a
// row folds to itself. The caller must provide room for the longest folding, as the size is not
// checked here.
std::size_t kavro_wordseg_casefold(uint32_t cp, char* out) {
  if (cp > 0x10FFFF || out == nullptr) return 0;
  const auto& f = case_folds();
  auto it = std::lower_bound(f.begin(), f.end(), cp, [](const auto& x, uint32_t c) { return x.first < c; });
  if (it != f.end() && it->first == cp) {
    std::memcpy(out, it->second.data(), it->second.size());
    return it->second.size();
  }
  return static_cast<std::size_t>(pv::text::put_utf8(out, cp) - out);
}

}  // extern "C"

namespace pv::text {

// bytes and sources grow by the same count in both put functions. replace_working_text relies on
// this when it sizes both arrays by the number of bytes.
void append_buffer::put(const char* b, std::size_t n, const int64_t* o) {
  bytes.insert(bytes.end(), b, b + n);
  sources.insert(sources.end(), o, o + n);
}

void append_buffer::put_fixed(std::string_view s, int64_t o) {
  bytes.insert(bytes.end(), s.begin(), s.end());
  sources.insert(sources.end(), s.size(), o);
}

bool append_buffer::replace(char** text, int64_t** offsets, std::size_t* length) const {
  return replace_working_text(bytes, sources, text, offsets, length);
}

bool replace_working_text(const std::vector<char>& bytes, const std::vector<int64_t>& sources, char** text,
                          int64_t** offsets, std::size_t* length) {
  auto* nt = static_cast<char*>(std::malloc(bytes.size() + 1));
  auto* no = static_cast<int64_t*>(std::malloc((bytes.size() + 1) * sizeof(int64_t)));
  // Nothing of the caller's has been touched yet, so a failure leaves the old text whole.
  if (nt == nullptr || no == nullptr) {
    std::free(nt);
    std::free(no);
    return false;
  }
  if (!bytes.empty()) {
    std::memcpy(nt, bytes.data(), bytes.size());
    std::memcpy(no, sources.data(), sources.size() * sizeof(int64_t));
  }
  nt[bytes.size()] = '\0';
  // Takes over the offset behind the old text. It must be read before the old array is freed and
  // before the length is replaced.
  no[bytes.size()] = (*offsets)[*length];
  std::free(*text);
  std::free(*offsets);
  *text = nt;
  *offsets = no;
  *length = bytes.size();
  return true;
}

}  // namespace pv::text

// Appends with one offset per byte if offsets is given, and otherwise with the offset fixed for
// each of them. A null bytes pointer is accepted when count is 0, and running out of memory is
// returned as -1 instead of leaving as an exception.
int german_shared_append(pv::text::append_buffer* buffer, const char* bytes, const int64_t* offsets,
                         std::size_t count, int64_t fixed) {
  if (buffer == nullptr || (bytes == nullptr && count != 0)) return -1;
  try {
    if (offsets != nullptr)
      buffer->put(bytes, count, offsets);
    else
      buffer->put_fixed(std::string_view(bytes, count), fixed);
  } catch (const std::bad_alloc&) {
    return -1;
  }
  return 0;
}
