// The cluster tables are compiled in from their data file and read into
// sorted lists on first use.
#include "Engine/Runtime/kernels/rvm_clusters.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/kernels/rvm_kernel.h"
#include "Engine/Runtime/program/rvm_lang.h"
#include "Engine/Runtime/rules/rvm_values.h"

// Decides whether a run of consonants is a legal beginning or ending in English or German. Each
// kavro61 entry takes a pointer variable; a shared driver checks it, read_run collects the letters
// beside that position, and one of the kavro tests judges them. The tests hold their two-letter
// rules in code and look up most longer clusters in word lists, which are linked into the program
// as text and parsed once on first use. The tests answer nonzero for legal, which the drivers turn
// into 0, with kKernelFail for the rest.
__asm__(".pushsection .rodata\n"
        ".balign 16\n"
        ".globl pv_consonant_clusters_begin\n"
        ".hidden pv_consonant_clusters_begin\n"
        "pv_consonant_clusters_begin:\n"
        ".incbin \"" PV_RUNTIME_DATA_DIR "/consonant_clusters.txt\"\n"
        ".globl pv_consonant_clusters_end\n"
        ".hidden pv_consonant_clusters_end\n"
        "pv_consonant_clusters_end:\n"
        ".byte 0\n"
        ".popsection\n");
// Declared as arrays, so that the names themselves are the addresses and their difference is the
// text's length. The zero byte lies behind the end mark and is not counted.
extern "C" const char pv_consonant_clusters_begin[];
extern "C" const char pv_consonant_clusters_end[];

namespace {

// The values index both kTableNames and Tables::list, so the order here and in the names must stay
// the same.
enum Table { kEnOnset3, kEnSyllOnset3, kEnCoda3, kEnCoda4, kDeOnset3, kDeCoda3, kDeCoda4, kTableCount };
// These must match the list names in the data file exactly. A list with another name is dropped,
// and a table that finds no list stays empty and refuses every cluster.
constexpr const char* kTableNames[kTableCount] = {"english_onset_3",  "english_syllable_onset_3", "english_coda_3",
                                                  "english_coda_4",   "german_onset_3",           "german_root_coda_3",
                                                  "german_root_coda_4"};

struct Tables {
  std::vector<std::string> list[kTableCount];
};

Tables parse() {
  Tables t;
  const std::string_view text(pv_consonant_clusters_begin,
                              static_cast<std::size_t>(pv_consonant_clusters_end - pv_consonant_clusters_begin));
  for (auto& [name, words] : rvm::named_lists(text))
    for (int i = 0; i < kTableCount; ++i)
      if (name == kTableNames[i]) {
        t.list[i] = std::move(words);
        // in_table uses a binary search, which is valid only on sorted lists.
        std::sort(t.list[i].begin(), t.list[i].end());
      }
  return t;
}

bool in_table(Table table, const uint8_t* letters, int32_t n) {
  // Parsed on the first lookup and only read afterwards; C++ runs this initialisation once even if
  // several threads arrive together.
  static const Tables t = parse();
  const std::string key(reinterpret_cast<const char*>(letters), static_cast<std::size_t>(n));
  return std::binary_search(t.list[table].begin(), t.list[table].end(), key);
}

// strchr also finds the terminating NUL, so without the first test a zero byte would belong to
// every set.
bool one_of(uint8_t c, const char* set) { return c != 0 && std::strchr(set, c) != nullptr; }

constexpr uint8_t kSharpS = 0xDF;

}  // namespace

namespace rvm {

// Lists the second letters that are forbidden after each first one. "lt" passes because t is not
// in "jqrwx", while "lr" fails. A first letter without a list accepts any second.
bool coda_pair(uint8_t first, uint8_t second) {
  const char* bad = nullptr;
  switch (first) {
    case 'b': bad = "cdfgjklmnpqrvwx"; break;
    case 'c':
    case 'k': bad = "bcdfgjlmnpqrvwx"; break;
    case 'd': bad = "bcfgjklmnpqrvwx"; break;
    case 'f': bad = "bcdghjklmnprv"; break;
    case 'g': bad = "bcdfjkpqtvx"; break;
    case 'h': bad = "bcdfghjkpv"; break;
    case 'j':
    case 'x': bad = "bcdfghjklmnprvw"; break;
    case 'l': bad = "jqrwx"; break;
    case 'm': bad = "cdfghjklrtvwxz"; break;
    case 'n': bad = "bflprvw"; break;
    case 'p': bad = "bcdfgjklmnqrvwx"; break;
    case 'r': bad = "jqw"; break;
    case 's': bad = "bdgjlnrwx"; break;
    case 't': bad = "bcdfgjklmnpqrvwx"; break;
    case 'v':
    case 'z': bad = "bcdfghjklmnprv"; break;
    default: return true;
  }
  return !one_of(second, bad);
}

}  // namespace rvm

extern "C" {

// Runs of fewer than two letters pass. The pair rules are of two kinds: one_of names the allowed
// second letters and !one_of the forbidden ones, so check the sign before changing a set. The sets
// hold small letters only.
int kavro_english_onset(const uint8_t* l, int32_t n) {
  if (n < 2) return 1;
  if (n == 2) {
    const uint8_t s = l[1];
    switch (l[0]) {
      case 'b':
      case 'd': return !one_of(s, "bcdfgjkmnpstvxz");
      case 'c': return one_of(s, "hlrz");
      case 'f':
      case 'h':
      case 'z': return !one_of(s, "bcdfghjkmnpqstvxz");
      case 'g':
      case 'k': return !one_of(s, "bcdfgjkmpstvxz");
      case 'j':
      case 'l':
      case 'm':
      case 'n':
      case 'q':
      case 'x': return 0;
      case 'p': return !one_of(s, "bcdfgjkmnptvxz");
      case 'r': return s == 'h';
      case 'w': return s == 'r' || s == 'h';
      case 's': return !one_of(s, "bdgjsx");
      case 't': return !one_of(s, "bcdfgjkmnptvx");
      // A first letter without a rule of its own is accepted with any second letter but x and j,
      // so "vr" passes.
      default: return s != 'x' && s != 'j';
    }
  }
  if (n == 3) return in_table(kEnOnset3, l, 3);
  if (n == 4) return std::memcmp(l, "sch", 3) == 0 && one_of(l[3], "lmnrw");
  return 0;
}

// Narrower than kavro_english_onset: every pair has to be named, and an unlisted first letter is
// refused. "schw" passes there but fails here, where only "schr" and "schl" are allowed.
int kavro_english_syllable_onset(const uint8_t* l, int32_t n) {
  if (n < 2) return 1;
  if (n == 2) {
    const uint8_t s = l[1];
    switch (l[0]) {
      case 'b':
      case 'c': return one_of(s, "hlr");
      case 'd':
      case 't': return one_of(s, "hrw");
      case 'f': return s == 'r' || s == 'l';
      case 'g':
      case 'k': return one_of(s, "hlnrw");
      case 'p': return one_of(s, "hlrs");
      case 'q': return s == 'u';
      case 'r': return s == 'h';
      case 's': return one_of(s, "chklmnpqtw");
      case 'w': return s == 'r' || s == 'h';
      default: return 0;
    }
  }
  if (n == 3) return in_table(kEnSyllOnset3, l, 3);
  if (n == 4) return std::memcmp(l, "sch", 3) == 0 && (l[3] == 'r' || l[3] == 'l');
  return 0;
}

int kavro_english_coda(const uint8_t* l, int32_t n) {
  if (n <= 1) return 1;
  if (n == 2) return rvm::coda_pair(l[0], l[1]);
  // A final s may follow any legal pair without a table entry: "nts" passes because "nt" does.
  // Other endings must be in the table.
  if (n == 3) return (l[2] == 's' && rvm::coda_pair(l[0], l[1])) || in_table(kEnCoda3, l, 3);
  if (n == 4) return in_table(kEnCoda4, l, 4);
  return 0;
}

int kavro_german_onset(const uint8_t* l, int32_t n) {
  if (n == 0) return 1;
  // A single sharp s is the one lone letter that cannot begin.
  if (n == 1) return l[0] != kSharpS;
  // Stands before the length tests, so longer runs that start with "sh" or "sz" pass as well.
  if (l[0] == 's' && (l[1] == 'h' || l[1] == 'z')) return 1;
  if (n == 2) {
    const uint8_t s = l[1];
    switch (l[0]) {
      case 'b':
      case 'f': return s == 'r' || s == 'l';
      case 'c': return one_of(s, "hlr");
      case 'd': return s == 'r';
      case 'g':
      case 'k': return one_of(s, "lnr");
      case 'p': return one_of(s, "fhlr");
      case 'q': return s == 'u';
      case 's': return one_of(s, "pkt");
      case 't': return s == 'r' || s == 'h';
      case 'z': return s == 'w';
      default: return 0;
    }
  }
  if (n == 3) return in_table(kDeOnset3, l, 3);
  if (n == 4) return std::memcmp(l, "sch", 3) == 0 && one_of(l[3], "lmnrw");
  return 0;
}

int kavro_german_root_coda(const uint8_t* l, int32_t n) {
  if (n <= 1) return 1;
  if (n == 2) {
    const char* firsts = nullptr;
    // Selected by the second letter, with the letters allowed before it. "rt" passes because the
    // list for t contains r; "tr" fails because the list for r is only "hr".
    switch (l[1]) {
      case 'b': firsts = "rlmb"; break;
      case 'd': firsts = "dlrnmg"; break;
      case 'f': firsts = "frlpn"; break;
      case 'g': firsts = "grln"; break;
      case 'h': firsts = "cprt"; break;
      case 'k': firsts = "scrkln"; break;
      case 'l': firsts = "dhlr"; break;
      case 'm': firsts = "hlmr"; break;
      case 'n': firsts = "gdhlnrw"; break;
      case 'p': firsts = "srlmp"; break;
      case 'r': firsts = "hr"; break;
      case 's': firsts = "srlmn"; break;
      case 't': firsts = "sdfkprnlmtz"; break;
      case 'v': firsts = "r"; break;
      case 'z': firsts = "lnrtz"; break;
      default: return 0;
    }
    return one_of(l[0], firsts);
  }
  if (n == 3) return in_table(kDeCoda3, l, 3);
  if (n == 4) return in_table(kDeCoda4, l, 4);
  if (n == 5) return std::memcmp(l, "rrsch", 5) == 0;
  return 0;
}

// Accepts a root ending with one more letter behind it. c1 is the last letter, c2 the one before
// it, and shortened is the run without c1. If "lgt" is no root ending itself, modes 0 and 1 accept
// it, since t follows "lg", a legal root ending; mode 2 refuses it, since t is not l, r or n.
int kavro_german_extended_coda(const uint8_t*, int32_t, const uint8_t* shortened, int32_t m, uint8_t c1, uint8_t c2,
                               int32_t legal_root, int32_t mode) {
  if (legal_root != 0) return 1;
  const bool rest = kavro_german_root_coda(shortened, m) != 0;
  switch (mode) {
    case 2: return one_of(c1, "lrn") && rest;
    case 0:
      // A final s is settled here either way; only other letters fall through to the rule for t.
      // The excluded letters before it are s, sharp s, x and z.
      if (c1 == 's') return c2 != 's' && c2 != kSharpS && c2 != 'x' && c2 != 'z' && rest;
      [[fallthrough]];
    case 1: return c1 == 't' && c2 != 't' && rest;
    default: return 0;
  }
}

}  // extern "C"

// ---- The kernels -------------------------------------------------------------

namespace {

using namespace rvm;

constexpr int32_t kConsonant = 2;
constexpr int kNoStop = -1;

struct Run {
  // Must hold the largest max given to read_run, which is 6 at present; read_run itself does not
  // check the array's size.
  uint8_t letters[8];
  int32_t n;
  bool failed;  // an unusable code ended an English run
};

// The position of a usable pointer variable: type -6, set, on the input
// stream; 0 otherwise.
uint32_t run_position(void* in, uint32_t var) {
  const void* cell = pvv::at(var);
  if (cell == nullptr || var_type(cell) != kTypePointer) return 0;
  const uint32_t p = var_pointer(cell);
  return p != 0 && in_stream(in, p, kStreamInput) ? p : 0;
}

// Reads the consonant run next to position in the direction: at most max
// letters, codes above max_code end it (English: as a failure), a stop
// stream ends it before a position (after the first letter) in it.
Run read_run(void* in, uint32_t position, bool rightward, int max, int max_code, bool english, int stop) {
  Run r{};
  const rvm_stream_decl* d = stream_decl(kStreamInput);
  KernelWalk walk(in, kWalkLimit - 1);
  uint32_t x = position;
  while (r.n < max) {
    // A run usually starts on a boundary of the stop stream itself, so the test waits for the
    // first letter; otherwise such a run would end empty.
    if (r.n > 0 && stop != kNoStop && in_stream(in, x, stop)) break;
    const uint32_t next = rightward ? right(in, x, kStreamInput) : left(in, x, kStreamInput);
    if (next == 0) break;
    walk.step();
    // Marks are crossed without adding a letter, and the stop test is repeated at the new
    // position.
    if (is_mark(next)) {
      x = next;
      continue;
    }
    const unsigned char* data = tok_data(next);
    const int32_t type = read_scalar(data + d->field_offsets[kInputLetterType], d->fields[kInputLetterType].type);
    // A letter of another type is the normal end of a run, not a failure.
    if (type != kConsonant) break;
    const int32_t code = read_scalar(data + d->field_offsets[0], d->fields[0].type);
    const int32_t letter = code > max_code ? -1 : input_character(in, code);
    if (letter < 0) {
      // An English run is spoiled by an unusable code, while a German run just ends there and is
      // judged by the letters before it.
      r.failed = english;
      break;
    }
    r.letters[r.n++] = static_cast<uint8_t>(letter);
    x = rightward ? tok_right(next) : tok_left(next);
  }
  // Reading leftward meets the last letter first: "rst" is gathered as t, s, r. The tests expect
  // the order of the text.
  if (!rightward) std::reverse(r.letters, r.letters + r.n);
  return r;
}

using Test = int (*)(const uint8_t*, int32_t);

int32_t english(void* in, uint32_t var, bool rightward, int stop, Test test) {
  KernelFrame frame(in);
  if (!frame.ok()) return kKernelFail;
  const uint32_t p = run_position(in, var);
  if (p == 0) return kKernelFail;
  // Reads up to five letters although the English tests accept four at most. An overlong run then
  // fails by its length instead of being judged by its first four letters.
  Run r = read_run(in, p, rightward, 5, 204, true, stop);
  if (r.failed) return kKernelFail;
  // The tables are written in small letters; a run of capitals (the
  // acronym test's FBI) is the same cluster.
  for (int32_t i = 0; i < r.n; ++i)
    if (r.letters[i] >= 'A' && r.letters[i] <= 'Z') r.letters[i] = static_cast<uint8_t>(r.letters[i] - 'A' + 'a');
  return test(r.letters, r.n) != 0 ? 0 : kKernelFail;
}

uint32_t german_position(void* in, const uint32_t* words, int32_t count) {
  // The pointer variable is the second word, so a list of fewer than two words has no position.
  if (words == nullptr || count <= 1) return 0;
  return run_position(in, words[1]);
}

int32_t german(void* in, const uint32_t* words, int32_t count, bool rightward, int stop, Test test) {
  KernelFrame frame(in);
  if (!frame.ok()) return kKernelFail;
  const uint32_t p = german_position(in, words, count);
  if (p == 0) return kKernelFail;
  // One letter more than the longest listed German cluster, "rrsch", so a longer coda is
  // recognised as too long.
  const Run r = read_run(in, p, rightward, 6, 205, false, stop);
  return test(r.letters, r.n) != 0 ? 0 : kKernelFail;
}

int32_t extended(void* in, const uint32_t* words, int32_t count, int32_t mode) {
  KernelFrame frame(in);
  if (!frame.ok()) return kKernelFail;
  const uint32_t p = german_position(in, words, count);
  if (p == 0) return kKernelFail;
  const Run a = read_run(in, p, false, 6, 205, false, kStreamMorph);
  const bool legal_root = kavro_german_root_coda(a.letters, a.n) != 0;
  // Runs of no or one letter count as legal and return here, so what follows can rely on a last
  // letter and one before it.
  if (legal_root) return 0;
  if (a.n < 2) return kKernelFail;
  const uint8_t c1 = a.letters[a.n - 1];
  const uint8_t c2 = a.letters[a.n - 2];
  // Passing the same letters with a length one smaller drops the last letter without a copy.
  return kavro_german_extended_coda(a.letters, a.n, a.letters, a.n - 1, c1, c2, 0, mode) != 0 ? 0 : kKernelFail;
}

}  // namespace

extern "C" {

// Onsets are read to the right of the position and codas to the left. This one has no stop stream,
// so the run ends only at another kind of letter, a bad code, the limit or the end of the stream.
int32_t kavro61_english_onset(void* instance, uint32_t var) {
  return english(instance, var, true, kNoStop, kavro_english_onset);
}
int32_t kavro61_english_coda(void* instance, uint32_t var) {
  return english(instance, var, false, kNoStop, kavro_english_coda);
}
// Stops at a morph boundary, so consonants of the next morph do not join the onset.
int32_t kavro61_english_syllable_onset(void* instance, uint32_t var) {
  return english(instance, var, true, kStreamMorph, kavro_english_syllable_onset);
}
int32_t kavro61_german_onset(void* instance, const uint32_t* words, int32_t count) {
  return german(instance, words, count, true, kStreamWord, kavro_german_onset);
}
int32_t kavro61_german_root_coda(void* instance, const uint32_t* words, int32_t count) {
  return german(instance, words, count, false, kStreamMorph, kavro_german_root_coda);
}
// Mode 0 allows an additional s or t behind a legal root ending.
int32_t kavro61_german_word_coda(void* instance, const uint32_t* words, int32_t count) {
  return extended(instance, words, count, 0);
}
// Mode 1 allows only the additional t.
int32_t kavro61_german_dental_coda(void* instance, const uint32_t* words, int32_t count) {
  return extended(instance, words, count, 1);
}
// Mode 2 allows an additional l, r or n.
int32_t kavro61_german_sonorant_coda(void* instance, const uint32_t* words, int32_t count) {
  return extended(instance, words, count, 2);
}

}  // extern "C"
