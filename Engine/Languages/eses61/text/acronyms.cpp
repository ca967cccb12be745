// Acronyms. A string of letters that no Castilian syllable could begin or
// end, one of consonants or of vowels only, or one holding a sequence no
// word holds, is spelled (BBVA); one of two to six letters a word could
// be is read as a word (ONU). Two word sets overrule the tests.
#include "Engine/Languages/eses61/text/acronyms.h"

#include <vector>

#include "Engine/Languages/eses61/frame/hooks.h"

namespace eses61::text {
namespace {

using rvm::PtrVar;
using Text = rvm::use::Text;

// The letters between two marks, in order.
std::vector<uint32_t> letters_between(const rvm::Rule& r, int32_t inp, uint32_t from, uint32_t to) {
  std::vector<uint32_t> out;
  for (uint32_t at = from; at != 0 && at != to && out.size() < 256 && !r.only_marks_between(at, to, inp);) {
    const uint32_t t = r.next_token(at, inp);
    if (t == 0) break;
    out.push_back(t);
    at = rvm::tok_right(t);
  }
  return out;
}

// The token is one of the letters of the list, each literal holding its
// letter in lower case and in upper case.
bool named_any(const rvm::Rule& r, int32_t inp, uint32_t t, const rvm::use::Texts& list) {
  const int name = r.token_name(t, inp);
  for (const Text& l : list)
    if (l.data()[0] == name || l.data()[1] == name) return true;
  return false;
}

#define ACRO_USES(X)                                \
  X(Stream, inp, "inp")                             \
  X(Value, vow, "inp.letter_type=vow")              \
  X(Value, con, "inp.letter_type=con")              \
  X(Set, words, "acronyms.words")                   \
  X(Set, spelled, "acronyms.spelled")               \
  X(Text, never, "acronyms.never") \
  X(Rule, initial, "span_legal_initial_cons")       \
  X(Rule, final, "span_legal_final_cons")
RVM_USES(AcroUses, ACRO_USES);

// Succeeds when the letters are to be spelled.
bool span_acrotest(rvm::Rule& r, const AcroUses& u, PtrVar left, PtrVar right) {
  if (left.get() == 0 || right.get() == 0) return false;
  if (r.in_set(u.words, u.inp, left, right)) return false;
  if (r.in_set(u.spelled, u.inp, left, right)) return true;
  const std::vector<uint32_t> s = letters_between(r, u.inp, left.get(), right.get());
  if (s.empty()) return false;
  bool all_con = true, all_vow = true;
  for (const uint32_t t : s) {
    all_con = all_con && r.token_is(t, u.con);
    all_vow = all_vow && r.token_is(t, u.vow);
  }
  if (all_con || all_vow) return true;
  if (s.size() >= 7) return false;
  // The sequence no word holds, in either case (its literal: lower, then
  // upper).
  for (std::size_t k = 0; k + 1 < s.size(); ++k) {
    const int x = r.token_name(s[k], u.inp), y = r.token_name(s[k + 1], u.inp);
    if ((x == u.never.data()[0] || x == u.never.data()[2]) && (y == u.never.data()[1] || y == u.never.data()[3]))
      return true;
  }
  if (r.token_is(s.front(), u.con) && !r.call(u.initial, left)) return true;
  if (r.token_is(s.back(), u.con) && !r.call(u.final, right)) return true;
  return false;
}

#define FINAL_USES(X)                      \
  X(Stream, inp, "inp")                    \
  X(Value, con, "inp.letter_type=con")     \
  X(Texts, not_final, kNotFinal)
constexpr char kNotFinal[] = "acronyms.not_final1 acronyms.not_final2";
RVM_USES(FinalUses, FINAL_USES);

bool span_legal_final_cons(rvm::Rule& r, const FinalUses& u, PtrVar right) {
  const uint32_t last = r.token_before(right.get(), u.inp);
  if (last == 0) return false;
  const uint32_t before = r.token_before(rvm::tok_left(last), u.inp);
  if (before != 0 && r.token_is(before, u.con) && r.token_is(last, u.con)) return false;
  return r.token_is(last, u.con) && !named_any(r, u.inp, last, u.not_final) && before != 0;
}

constexpr char kClassA[] = "acronyms.onset_b acronyms.onset_c acronyms.onset_d acronyms.onset_f acronyms.onset_g "
                           "acronyms.onset_k acronyms.onset_p acronyms.onset_t";
constexpr char kClassB[] = "acronyms.onset_l acronyms.onset_r";
constexpr char kPairs[] = "acronyms.onset_ch acronyms.onset_ll";
constexpr char kExcluded[] = "acronyms.no_onset_w acronyms.no_onset_x";

#define INITIAL_USES(X)                  \
  X(Stream, inp, "inp")                  \
  X(Value, vow, "inp.letter_type=vow")   \
  X(Value, con, "inp.letter_type=con")   \
  X(Texts, class_a, kClassA)             \
  X(Texts, class_b, kClassB)             \
  X(Texts, pairs, kPairs)                \
  X(Text, head, "acronyms.onset_ch")     \
  X(Texts, excluded, kExcluded)
RVM_USES(InitialUses, INITIAL_USES);

// Each onset literal holds its letters in lower case, then in upper case
// (bB, chCH), so that an acronym's capitals match as its small letters
// do; a pair matches in either case for each letter (Ch too).
bool in_class(const rvm::Rule& r, const InitialUses& u, uint32_t t, const rvm::use::Texts& list) {
  const int name = r.token_name(t, u.inp);
  for (const Text& l : list)
    if (l.data()[0] == name || l.data()[1] == name) return true;
  return false;
}
bool is_pair(const rvm::Rule& r, const InitialUses& u, uint32_t a, uint32_t b, const Text& l) {
  const int x = r.token_name(a, u.inp), y = r.token_name(b, u.inp);
  return (x == l.data()[0] || x == l.data()[2]) && (y == l.data()[1] || y == l.data()[3]);
}

bool span_legal_initial_cons(rvm::Rule& r, const InitialUses& u, PtrVar left) {
  uint32_t s[4] = {};
  uint32_t at = left.get();
  for (auto& t : s) {
    t = at == 0 ? 0 : r.next_token(at, u.inp);
    at = t == 0 ? 0 : rvm::tok_right(t);
  }
  auto con = [&](uint32_t t) { return t != 0 && r.token_is(t, u.con); };
  auto vow = [&](uint32_t t) { return t != 0 && r.token_is(t, u.vow); };
  auto two = [&](uint32_t a, uint32_t b) {
    for (const Text& p : u.pairs)
      if (is_pair(r, u, a, b, p)) return true;
    return in_class(r, u, a, u.class_a) && in_class(r, u, b, u.class_b);
  };
  if (con(s[0]) && con(s[1]) && con(s[2]))
    return is_pair(r, u, s[0], s[1], u.head) && in_class(r, u, s[2], u.class_b) && vow(s[3]);
  if (con(s[0]) && con(s[1])) return two(s[0], s[1]) && vow(s[2]);
  if (con(s[0]) && vow(s[1])) return !in_class(r, u, s[0], u.excluded);
  return false;
}

#define PROPER_USES(X)                               \
  X(Stream, inp, "inp")                              \
  X(Value, upper, "inp.letcase=upper")               \
  X(Value, lower, "inp.letcase=lower")               \
  X(Ptr, word_start, "word_start_mark")              \
  X(Text, blank, "blank")                            \
  X(Texts, openers, kOpeners)
constexpr char kOpeners[] = "acronyms.after_period acronyms.after_question acronyms.after_exclamation acronyms.after_colon";
RVM_USES(ProperUses, PROPER_USES);

// A capital that only the word's place explains (the sentence's start,
// after a period or an opening mark) makes no proper name.
bool is_proper_name(rvm::Rule& r, const ProperUses& u, PtrVar p) {
  const uint32_t first = r.next_token(p.get(), u.inp);
  const uint32_t second = first == 0 ? 0 : r.next_token(rvm::tok_right(first), u.inp);
  if (!r.token_is(first, u.upper) || !r.token_is(second, u.lower)) return false;
  // The sentence's first word: the same character follows both marks,
  // whichever of the marks at that place each is.
  if (u.word_start.get(r) != 0 && r.token_after(u.word_start.get(r), u.inp) == first) return false;
  uint32_t at = p.get();
  for (int k = 0; k < 64; ++k) {
    const uint32_t t = r.token_before(at, u.inp);
    if (t == 0) return true;
    for (const Text& l : u.openers)
      if (r.token_named(t, l)) return false;
    if (!r.token_named(t, u.blank)) return true;
    at = rvm::tok_left(t);
  }
  return true;
}

#define ACROTEST_HOOK_USES(X) SPANISH_HOOK_USES(X, "span_acrotest")
RVM_USES(AcrotestHookUses, ACROTEST_HOOK_USES);

#define ACRONYM_USES(X)                \
  X(Stream, inp, "inp")                \
  X(Value, upper, "inp.letcase=upper") \
  X(Rule, acrotest, "acrotest")        \
  X(Rule, lowercase, "convert_to_lowercase") \
  X(Rule, spell_out, "spell_out_sequence")  \
  X(Value, hyphen, "inp.name=-")            \
  X(Value, digit, "inp.character_type=digit") \
  X(Value, letter, "inp.character_type=letter") \
  X(Set, words, "acronyms.words")           \
  X(Set, goods, "acronyms.goods_number")    \
  X(Value, blank, "inp.name= ")
RVM_USES(AcronymUses, ACRONYM_USES);

// The capitals name a dangerous goods' number of four digits after a
// blank (UN 1203): spelled, u ene, where the article un was read.
bool opens_goods_number(rvm::Rule& r, const AcronymUses& u, const PtrVar& left, const PtrVar& right) {
  constexpr int kGoodsDigits = 4;
  if (!r.in_set(u.goods, u.inp, left, right)) return false;
  uint32_t t = r.next_token(right.get(), u.inp);
  if (t == 0 || !r.token_is(t, u.blank)) return false;
  t = r.next_token(rvm::tok_right(t), u.inp);
  int digits = 0;
  for (; digits <= kGoodsDigits && t != 0 && r.token_is(t, u.digit); ++digits)
    t = r.next_token(rvm::tok_right(t), u.inp);
  return digits == kGoodsDigits && (t == 0 || !r.token_is(t, u.letter));
}

// The capitals open a code of two numbered parts, each after its hyphen
// (SIN-2026-0042, PED-2026-001: a file's or an order's letters, year and
// serial). One numbered part (COVID-19, ISO-9001) tells nothing.
bool opens_code(const rvm::Rule& r, const AcronymUses& u, uint32_t right) {
  uint32_t t = r.next_token(right, u.inp);
  for (int part = 0; part < 2; ++part) {
    if (t == 0 || !r.token_is(t, u.hyphen)) return false;
    t = r.next_token(rvm::tok_right(t), u.inp);
    if (t == 0 || !r.token_is(t, u.digit)) return false;
    for (int k = 0; k < 64 && t != 0 && r.token_is(t, u.digit); ++k) t = r.next_token(rvm::tok_right(t), u.inp);
  }
  return true;
}

// The most airports a route's codes chain (MAD-BCN-MAD: three).
constexpr int kRouteCodes = 4;

// Three capitals joined by a hyphen to three more, and so on to the last
// code, no run with a letter beside it, are a route's airports (LHR-MAD,
// MAD-BCN-MAD): the codes' letters, spelled. A code the word set lists
// (ONU) is an organisation's name, so no chain holding one is a route
// (ONU-OEA). The marks about each code after the first go in from and to;
// the count of those codes, 0 when the capitals between left and right
// open no route. a and b are the caller's cells.
int opens_route(rvm::Rule& r, const AcronymUses& u, const PtrVar& left, const PtrVar& right, const PtrVar& a,
                const PtrVar& b, uint32_t* from, uint32_t* to) {
  constexpr int kCodeLetters = 3;
  // The capitals after at, up to one past a code's: their count, and the
  // mark after the last in *end.
  auto capitals = [&](uint32_t at, uint32_t* end) {
    int count = 0;
    for (uint32_t t = r.next_token(at, u.inp); t != 0 && r.token_is(t, u.upper) && count <= kCodeLetters;
         t = r.next_token(rvm::tok_right(t), u.inp), ++count)
      *end = rvm::tok_right(t);
    return count;
  };
  uint32_t end = 0;
  const uint32_t before = r.token_before(left.get(), u.inp);
  if (capitals(left.get(), &end) != kCodeLetters || (before != 0 && r.token_is(before, u.letter))) return 0;
  if (r.in_set(u.words, u.inp, left, right)) return 0;
  int codes = 0;
  for (uint32_t at = right.get(); codes < kRouteCodes - 1; at = end) {
    const uint32_t hyphen = r.next_token(at, u.inp);
    if (hyphen == 0 || !r.token_is(hyphen, u.hyphen)) break;
    const uint32_t start = rvm::tok_right(hyphen);
    if (capitals(start, &end) != kCodeLetters) break;
    const uint32_t after = r.next_token(end, u.inp);
    if (after != 0 && r.token_is(after, u.letter)) break;
    a.set(r, start);
    b.set(r, end);
    if (r.in_set(u.words, u.inp, a, b)) return 0;
    from[codes] = start;
    to[codes] = end;
    ++codes;
  }
  return codes;
}

// A token of two capitals or more (ONU, BBVA) is spelled when the test says
// it is no word, each capital by the name of its small letter; one with
// a lower-case letter is a word as written.
bool acronym(rvm::Rule& r, const AcronymUses& u, PtrVar left, PtrVar right) {
  if (!r.scan(left, u.inp, rvm::rightwards)) return false;
  int letters = 0;
  for (; letters < 256 && !r.at(right); ++letters)
    if (!(r.token_next(u.inp) && r.is(u.upper) && r.over_token())) return false;
  // A lone capital is the lone-letter reader's, with a period after it
  // (an initial) or without.
  // Such a code's letters are spelled whatever word they might make (sin
  // dos mil veintiséis was read), and so are a route's (ele hache erre
  // mad).
  uint32_t from[kRouteCodes - 1] = {}, to[kRouteCodes - 1] = {};
  const PtrVar a = r.ptr_local(), b = r.ptr_local();
  const int route = opens_route(r, u, left, right, a, b, from, to);
  if (letters < 2 || (!opens_code(r, u, right.get()) && route == 0 && !opens_goods_number(r, u, left, right) &&
                      !r.call(u.acrotest, left, right)))
    return false;
  // The last airport first, while the marks before it still stand.
  for (int k = route - 1; k >= 0; --k) {
    a.set(r, from[k]);
    b.set(r, to[k]);
    r.call(u.lowercase, a, b);
    r.call(u.spell_out, a, b);
  }
  r.call(u.lowercase, left, right);
  r.call(u.spell_out, left, right);
  return true;
}

// The letter reader's one-word reading of a hyphenated English form (a-ha,
// co-operate): Spanish reads every hyphenated letter form as its two words
// (hispano-árabe), so no form is joined; the rule fails and changes
// nothing.
bool eng_hyphenated_word(rvm::Rule&, const rvm::NoUses&, PtrVar, PtrVar) { return false; }

}  // namespace

RVM_SHARED(acronym);
RVM_SHARED(eng_hyphenated_word);
RVM_SHARED_AS(acrotest, (frame::spanish_test_hook<AcrotestHookUses>));
RVM_SHARED(span_acrotest);
RVM_SHARED(span_legal_initial_cons);
RVM_SHARED(span_legal_final_cons);
RVM_SHARED(is_proper_name);

}  // namespace eses61::text
