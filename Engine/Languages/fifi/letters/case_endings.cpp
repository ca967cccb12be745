// Finnish case endings. Written text joins the case of a number, an
// abbreviation or a run of letters to it with a colon ("5:ssä", "EU:n",
// "km:llä"); these rules find such an ending, tell its case (and an
// ordinal's mark before it: "5.:ttä", "5:nnessä"), and join it to the
// token. An ordinary word carries its case in its own last letters, from
// which the case (and for the word after an abbreviation its number too)
// is read: a number before it is said in that case.
#include <cstdint>

#include "Engine/Languages/common/text/input_steps.h"
#include "Engine/Languages/fifi/letters/chars.h"
#include "Engine/Languages/fifi/letters/letters.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace fifi::letters {
namespace case_endings {
namespace {

using chars::before;
using chars::Run;
using rvm::PtrVar;
using rvm::ShortVar;
using rvm::use::Text;

// The case constants, by the names every reader of cases uses.
#define FIN_CASES(X)                                   \
  X(Short, nominative, "nominative_case")              \
  X(Short, genitive, "genitive_case")                  \
  X(Short, partitive, "partitive_case")                \
  X(Short, inessive, "inessive_case")                  \
  X(Short, elative, "elative_case")                    \
  X(Short, illative, "illative_case")                  \
  X(Short, adessive, "adessive_case")                  \
  X(Short, ablative, "ablative_case")                  \
  X(Short, allative, "allative_case")                  \
  X(Short, essive, "essive_case")                      \
  X(Short, translative, "translative_case")

#define FIND_ENDING_USES(X)                            \
  X(Stream, inp, "inp")                                \
  X(Value, letter, "inp.character_type=letter")        \
  X(Value, lower, "inp.letcase=lower")                 \
  X(Text, separator, "ending.separator")               \
  X(Rule, end_of_word, "end_of_word")
RVM_USES(FindEndingUses, FIND_ENDING_USES);

// The separator, then small letters up to the word's end.
bool find_potential_case_ending(rvm::Rule& r, const FindEndingUses& u, PtrVar at, PtrVar start, PtrVar end) {
  const PtrVar s = r.ptr_local(at.get());
  if (!r.consume(u.separator, s)) return false;
  const PtrVar e = r.ptr_local(s.get());
  int letters = 0;
  while (letters < lang_common::text::kMaxLetterRun && lang_common::text::next_on(r, u.inp, e, u.letter) &&
         r.is(u.lower) && lang_common::text::past_one(r, u, e, e))
    ++letters;
  if (letters == 0 || !r.call(u.end_of_word, e)) return false;
  start.set(r, s.get());
  end.set(r, e.get());
  return true;
}

#define IS_ENDING_USES(X)                              \
  X(Stream, inp, "inp")                                \
  X(Value, vow, "inp.letter_type=vow")                 \
  X(Short, number_type, "number_type")                 \
  X(Short, ordinal, "ordinal_number_type")             \
  X(Text, separator, "ending.separator")               \
  X(Text, point, "ending.point")                       \
  X(Text, n, "ending.n")                               \
  X(Text, back_vowel, "ending.back_vowel")             \
  X(Text, front_vowel, "ending.front_vowel")           \
  X(Text, s, "ending.s")                               \
  X(Text, h, "ending.h")                               \
  X(Text, i, "ending.i")                               \
  X(Text, t, "ending.t")                               \
  X(Text, ss, "ending.ss")                             \
  X(Text, st, "ending.st")                             \
  X(Text, ll, "ending.ll")                             \
  X(Text, lt, "ending.lt")                             \
  X(Text, lle, "ending.lle")                           \
  X(Text, ksi, "ending.ksi")                           \
  FIN_CASES(X)
RVM_USES(IsEndingUses, IS_ENDING_USES);

// The case of the letters from start to end, the whole of them; an
// ordinal's point before the separator makes the number an ordinal for
// the endings that say so. No case is written when none is known.
bool is_case_ending(rvm::Rule& r, const IsEndingUses& u, PtrVar start, PtrVar end, ShortVar c) {
  Run v;
  if (!chars::between(r, u.inp, start.get(), end.get(), v) || v.n == 0) return false;
  const auto name = [&](int k) { return r.token_name(v.t[k], u.inp); };
  const auto vow = [&](int k) { return r.token_is(v.t[k], u.vow); };
  const auto exactly = [&](int from, int n, const Text& l) { return chars::spells(r, u.inp, v.t + from, n, l); };
  // The character before the separator: from start leftwards the second.
  const auto after_point = [&] {
    uint32_t l[2] = {};
    chars::left_of(r, u.inp, start.get(), l, 2);
    return chars::is(r, l[0], u.separator) && chars::is(r, l[1], u.point);
  };
  const auto is = [&](int k, const Text& l) { return chars::is(r, v.t[k], l); };
  const int n = v.n;
  int16_t found = -1;
  if (n == 1 && is(0, u.n)) {
    found = u.genitive.get(r);
  } else if (is(n - 1, u.n) && ((n == 3 && vow(1) && name(0) == name(1)) ||
                                (n == 4 && is(0, u.s) && vow(2) && name(1) == name(2)))) {
    found = u.illative.get(r);
  } else if (n == 3 && is(2, u.n) && vow(1) && is(0, u.h)) {
    found = u.illative.get(r);
  } else if (is(n - 1, u.back_vowel) || is(n - 1, u.front_vowel)) {
    // The letters before the final vowel decide; none that fits: no case.
    const int m = n - 1;
    if (m == 0 || exactly(0, m, u.i) || exactly(0, m, u.back_vowel) || exactly(0, m, u.front_vowel)) {
      found = u.partitive.get(r);
    } else if (exactly(0, m, u.t) || (m == 2 && is(0, u.t) && is(1, u.t))) {
      found = u.partitive.get(r);
      if (after_point()) u.number_type.set(r, u.ordinal.get(r));
    } else if (exactly(0, m, u.ss)) {
      found = u.inessive.get(r);
    } else if (exactly(0, m, u.st)) {
      if (after_point()) {
        found = u.partitive.get(r);
        u.number_type.set(r, u.ordinal.get(r));
      } else {
        found = u.elative.get(r);
      }
    } else if (exactly(0, m, u.ll)) {
      found = u.adessive.get(r);
    } else if (exactly(0, m, u.lt)) {
      found = u.ablative.get(r);
    } else if (exactly(0, m, u.n)) {
      found = u.essive.get(r);
    }
  } else if (exactly(0, n, u.lle)) {
    found = u.allative.get(r);
  } else if (exactly(0, n, u.ksi)) {
    found = u.translative.get(r);
  }
  if (found < 0) return false;
  c.set(r, found);
  return true;
}

#define HAS_ENDING_USES(X)                             \
  X(Rule, find, "find_potential_case_ending")          \
  X(Rule, classify, "is_case_ending")                  \
  X(Rule, merge, "merge_case_ending")
RVM_USES(HasEndingUses, HAS_ENDING_USES);

// A written ending after the token: found (its case when it is one, the
// case given otherwise), and joined to the token when asked.
bool has_case_ending(rvm::Rule& r, const HasEndingUses& u, PtrVar at, PtrVar end, ShortVar join, ShortVar c) {
  const PtrVar s = r.ptr_local(), e = r.ptr_local();
  if (!r.call(u.find, at, s, e)) return false;
  r.call(u.classify, s, e, c);
  if (join.get() == 1) r.call(u.merge, at, s, e, c);
  end.set(r, e.get());
  return true;
}

#define MERGE_ENDING_USES(X)                           \
  X(Stream, inp, "inp")                                \
  X(Value, vow, "inp.letter_type=vow")                 \
  X(Value, con, "inp.letter_type=con")                 \
  X(Short, partitive, "partitive_case")                \
  X(Short, illative, "illative_case")                  \
  X(Rule, delete_right, "delete_inp_from_right")
RVM_USES(MergeEndingUses, MERGE_ENDING_USES);

// The separator goes, so that the ending joins the token; after a token
// that ends in no consonant, an illative or partitive ending that opens
// with a doubled vowel loses the first of the two, which the token's own
// last vowel stands for (%:iin prosenttiin, §:ään pykälään, Ikea:aa
// Ikeaa). Such an ending is the only illative or partitive one that
// opens with a vowel and two equal characters: a vowel before a doubled
// consonant opens none of them.
bool merge_case_ending(rvm::Rule& r, const MergeEndingUses& u, PtrVar at, PtrVar start, PtrVar end, ShortVar c) {
  const PtrVar s = r.ptr_local(start.get());
  if (c.get() == u.illative.get(r) || c.get() == u.partitive.get(r)) {
    uint32_t l[2] = {};
    chars::left_of(r, u.inp, start.get(), l, 2);
    Run v;
    const bool read = chars::between(r, u.inp, start.get(), end.get(), v);
    if (l[1] != 0 && !r.token_is(l[1], u.con) && read && v.n >= 2 && r.token_is(v.t[0], u.vow) &&
        r.token_name(v.t[0], u.inp) == r.token_name(v.t[1], u.inp))
      s.set(r, rvm::tok_right(v.t[0]));
  }
  r.call(u.delete_right, at, s);
  return true;
}

#define ADJUST_ENDING_USES(X)                          \
  X(Stream, inp, "inp")                                \
  X(Short, spelling, "token_spelling")                 \
  X(Short, as_acronym, "spelling_as_acronym")          \
  X(Rule, acronym_ending, "adjust_acro_case_ending")   \
  X(Rule, normalize, "normalize_fin_letters")          \
  X(Rule, merge, "merge_case_ending")
RVM_USES(AdjustEndingUses, ADJUST_ENDING_USES);

// The letter-sequence reader's last step with a written ending: a
// spelled acronym takes the ending its last letter's name asks for; any
// other token joins the ending as written.
bool adjust_case_ending(rvm::Rule& r, const AdjustEndingUses& u, PtrVar at, PtrVar letters_end, PtrVar end, ShortVar c) {
  if (!chars::same_place(r, u.inp, at.get(), letters_end.get())) return true;
  if (u.spelling.get(r) == u.as_acronym.get(r) && c.get() != 0) {
    r.call(u.acronym_ending, at, end, c);
    at.set(r, end.get());
    return true;
  }
  const PtrVar s = r.ptr_local(letters_end.get());
  lang_common::text::past_one(r, u, s, s);
  if (c.get() == 0) r.call(u.normalize, s, end);
  r.call(u.merge, at, s, end, c);
  at.set(r, end.get());
  return true;
}

#define NUM_ENDING_USES(X)                             \
  X(Stream, inp, "inp")                                \
  X(Short, number_type, "number_type")                 \
  X(Short, ordinal, "ordinal_number_type")             \
  X(Ptr, reproc_end, "end_reproc_string")              \
  X(Text, nen, "ending.nen")                           \
  X(Text, s, "ending.s")                               \
  X(Text, t, "ending.t")                               \
  X(Text, n, "ending.n")                               \
  X(Text, ee, "ending.ee")                             \
  X(Text, e, "ending.e")                               \
  X(Rule, find, "find_potential_case_ending")          \
  X(Rule, classify, "is_case_ending")                  \
  X(Rule, delete_left, "delete_inp_from_left")
RVM_USES(NumEndingUses, NUM_ENDING_USES);

// An ending after a number: an ordinal's own ending ("3:s", "1:nen")
// makes the number an ordinal in the case it has and goes with its colon,
// as no reader takes it after the number's word (kolmas kaksoispiste äs
// was read); an ordinal's mark before a case ending ("5:nnessä",
// "5:ttä", "5:nteen") makes it one and is passed over; the case ending
// then goes, the number read in its case.
bool has_num_case_ending(rvm::Rule& r, const NumEndingUses& u, PtrVar number_end, PtrVar seq_end, ShortVar c) {
  const PtrVar a = r.ptr_local(), b = r.ptr_local();
  if (!r.call(u.find, seq_end, a, b)) return false;
  Run v;
  if (!chars::between(r, u.inp, a.get(), b.get(), v)) return false;
  const bool own_ending = chars::spells(r, u.inp, v.t, v.n, u.nen) || chars::spells(r, u.inp, v.t, v.n, u.s);
  const auto is = [&](int k, const Text& l) { return k < v.n && chars::is(r, v.t[k], l); };
  const auto two = [&](int k, const Text& l) { return k + 1 < v.n && chars::spells(r, u.inp, v.t + k, 2, l); };
  const auto ordinal = [&](uint32_t from) {
    u.number_type.set(r, u.ordinal.get(r));
    a.set(r, from);
  };
  if (own_ending) {
    u.number_type.set(r, u.ordinal.get(r));
  } else if (is(0, u.t) && is(1, u.t)) {
    ordinal(rvm::tok_right(v.t[0]));
  } else {
    // The beginnings nn, nt and s, then the mark's second part.
    int begin = 0;
    if (is(0, u.n) && (is(1, u.n) || is(1, u.t)))
      begin = 2;
    else if (is(0, u.s))
      begin = 1;
    if (begin > 0 && two(begin, u.ee))
      ordinal(rvm::tok_left(v.t[begin]));
    else if (begin > 0 && is(begin, u.e))
      ordinal(rvm::tok_right(v.t[begin]));
  }
  if (!own_ending && !r.call(u.classify, a, b, c)) return false;
  if (chars::same_place(r, u.inp, u.reproc_end.get(r), seq_end.get())) u.reproc_end.set(r, b.get());
  if (chars::same_place(r, u.inp, number_end.get(), seq_end.get())) number_end.set(r, b.get());
  r.call(u.delete_left, seq_end, b);
  seq_end.set(r, b.get());
  return true;
}

#define IS_NOUNADJ_USES(X)                      \
  X(Stream, inp, "inp")                         \
  X(Value, letter, "inp.character_type=letter") \
  X(Text, separator, "ending.separator")        \
  X(Set, caseless, "case_free_words")
RVM_USES(IsNounadjUses, IS_NOUNADJ_USES);

// Words that give no case to a number before them ("5 prosenttia"),
// unless a unit among them has its case written after it (5 min:n, 12
// kn:n: the number is in the ending's case, where it stayed viisi).
bool is_nounadj(rvm::Rule& r, const IsNounadjUses& u, PtrVar start, PtrVar end) {
  if (!r.in_set(u.caseless, u.inp, start, end)) return true;
  const PtrVar at = r.ptr_local(end.get());
  return r.consume(u.separator, at) && lang_common::text::next_on(r, u.inp, at, u.letter);
}

#define WORD_END_USES(X)                               \
  X(Stream, inp, "inp")                                \
  X(Value, vow, "inp.letter_type=vow")                 \
  X(Value, letter, "inp.character_type=letter")        \
  X(Value, y_letter, "inp.name=y")                     \
  X(Value, u_letter, "inp.name=u")                     \
  X(Set, l_words, "case_partitive_l_words")            \
  X(Set, elative_stems, "case_elative_stems")          \
  X(Set, s_words, "case_partitive_s_words")            \
  X(Set, e_stems, "e_stems")                           \
  X(Text, n, "ending.n")                               \
  X(Text, back_vowel, "ending.back_vowel")             \
  X(Text, front_vowel, "ending.front_vowel")           \
  X(Text, s, "ending.s")                               \
  X(Text, h, "ending.h")                               \
  X(Text, t, "ending.t")                               \
  X(Text, j, "ending.j")                               \
  X(Text, l, "ending.l")                               \
  X(Text, y, "ending.y")                               \
  X(Text, u_, "ending.u")                              \
  X(Text, d, "ending.d")                               \
  X(Text, k, "ending.k")                               \
  X(Text, ss, "ending.ss")                             \
  X(Text, st, "ending.st")                             \
  X(Text, ll, "ending.ll")                             \
  X(Text, tt, "ending.tt")                             \
  X(Text, ee, "ending.ee")                             \
  X(Text, ees, "ending.ees")                           \
  X(Text, lle, "ending.lle")                           \
  X(Text, ksi, "ending.ksi")                           \
  FIN_CASES(X)
RVM_USES(WordEndUses, WORD_END_USES);

// Some stretch of letters ending at the mark, three letters long or
// longer, is a member of the set (the shortest tried first).
bool span_in_set(rvm::Rule& r, const WordEndUses& u, const rvm::use::Set& set, uint32_t end) {
  uint32_t l[chars::kRoom] = {};
  chars::left_of(r, u.inp, end, l, chars::kRoom);
  const PtrVar from = r.ptr_local(), to = r.ptr_local(end);
  for (int k = 0; k < chars::kRoom && r.token_is(l[k], u.letter); ++k) {
    if (k < 2) continue;
    from.set(r, rvm::tok_left(l[k]));
    if (r.in_set(set, u.inp, from, to)) return true;
  }
  return false;
}

// The case that a word's last letters show; the mark where that ending
// begins. Nothing known: the case as it came.
bool get_case_from_word_end(rvm::Rule& r, const WordEndUses& u, PtrVar start, PtrVar end, ShortVar c) {
  uint32_t l[6] = {};
  chars::left_of(r, u.inp, end.get(), l, 6);
  const auto is = [&](int k, const Text& t) { return chars::is(r, l[k], t); };
  const auto vow = [&](int k) { return r.token_is(l[k], u.vow); };
  int16_t found = -1;
  uint32_t s = 0;
  if (is(0, u.back_vowel) || is(0, u.front_vowel)) {
    s = rvm::tok_left(l[0]);
    uint32_t q = 0;
    if (is(1, u.j) || vow(1)) {
      found = u.partitive.get(r);
    } else if ((q = before(r, u.inp, s, u.ss)) != 0) {
      found = u.inessive.get(r);
      s = q;
    } else if ((q = before(r, u.inp, s, u.ll)) != 0) {
      found = u.adessive.get(r);
      s = q;
    } else if (is(1, u.n)) {
      found = u.essive.get(r);
      s = rvm::tok_left(l[1]);
    } else if (is(1, u.t)) {
      s = rvm::tok_left(l[1]);
      if (is(2, u.l)) {
        q = rvm::tok_left(l[2]);
        if (span_in_set(r, u, u.l_words, s)) {
          found = u.partitive.get(r);
        } else {
          found = u.ablative.get(r);
          s = q;
        }
      } else if (is(2, u.s)) {
        q = rvm::tok_left(l[2]);
        // The contexts of -ysta and -usta before the s.
        const auto one_before = [&](int k, const Text& t) { return chars::is(r, l[k], t); };
        const auto two_before = [&](int k, const Text& t) { return before(r, u.inp, rvm::tok_left(l[k - 1]), t) != 0; };
        const auto not_named = [&](int k, const rvm::use::Value& v) { return vow(k) && !r.token_is(l[k], v); };
        const bool y_context = is(3, u.y) && (one_before(4, u.d) || one_before(4, u.k) || two_before(4, u.ll) ||
                                              two_before(4, u.tt) || two_before(4, u.st) || not_named(4, u.y_letter));
        const bool u_context = !y_context && is(3, u.u_) &&
                               (one_before(4, u.d) || one_before(4, u.k) || one_before(4, u.n) ||
                                two_before(4, u.tt) || one_before(4, u.t) || not_named(4, u.u_letter));
        if (y_context || u_context) {
          if (one_before(4, u.d) || one_before(4, u.k) || one_before(4, u.n) || one_before(4, u.l))
            found = span_in_set(r, u, u.elative_stems, q) ? u.elative.get(r) : u.partitive.get(r);
          else
            found = u.partitive.get(r);
        } else {
          found = span_in_set(r, u, u.s_words, s) ? u.partitive.get(r) : u.elative.get(r);
        }
        if (found == u.elative.get(r)) s = q;
      } else {
        found = u.partitive.get(r);
      }
    }
  } else if (is(0, u.n)) {
    s = rvm::tok_left(l[0]);
    const uint32_t q = before(r, u.inp, s, u.ee);
    if (q != 0 && before(r, u.inp, q, u.ees) != 0) {
      found = u.illative.get(r);
      s = q;
    } else if (q != 0) {
      if (span_in_set(r, u, u.e_stems, q)) {
        found = u.genitive.get(r);
      } else {
        found = u.illative.get(r);
        s = q;
      }
    } else if (vow(1) && l[2] != 0 && r.token_name(l[2], u.inp) == r.token_name(l[1], u.inp)) {
      found = u.illative.get(r);
      s = rvm::tok_left(l[2]);
    } else if (vow(1) && is(2, u.h) && l[3] != 0 && r.token_name(l[3], u.inp) == r.token_name(l[1], u.inp)) {
      found = u.illative.get(r);
      s = rvm::tok_left(l[2]);
    } else {
      found = u.genitive.get(r);
    }
  } else {
    uint32_t q = 0;
    if ((q = before(r, u.inp, end.get(), u.lle)) != 0)
      found = u.allative.get(r);
    else if ((q = before(r, u.inp, end.get(), u.ksi)) != 0)
      found = u.translative.get(r);
    s = q;
  }
  if (s != 0) start.set(r, s);
  if (found >= 0) c.set(r, found);
  return true;
}

#define GET_CASE_USES(X)                               \
  X(Short, nominative, "nominative_case")              \
  X(Rule, nounadj, "is_nounadj")                       \
  X(Rule, written, "has_case_ending")                  \
  X(Rule, word_end, "get_case_from_word_end")
RVM_USES(GetCaseUses, GET_CASE_USES);

// The case a word asks of a number before it: a written ending after the
// word, else the word's own ending; a word that gives no case leaves the
// number in the nominative.
bool get_case(rvm::Rule& r, const GetCaseUses& u, PtrVar start, PtrVar end, ShortVar c) {
  c.set(r, u.nominative.get(r));
  if (!r.call(u.nounadj, start, end)) return true;
  const PtrVar after = r.ptr_local(end.get()), q = r.ptr_local();
  const ShortVar no = r.short_local(0);
  if (!r.call(u.written, end, after, no, c)) r.call(u.word_end, q, end, c);
  return true;
}

#define CASE_AND_NUM_USES(X)                           \
  X(Stream, inp, "inp")                                \
  X(Short, plural, "plural_number")                    \
  X(Short, partitive, "partitive_case")                \
  X(Short, genitive, "genitive_case")                  \
  X(Short, illative, "illative_case")                  \
  X(Text, t, "ending.t")                               \
  X(Text, j, "ending.j")                               \
  X(Text, i, "ending.i")                               \
  X(Text, e, "ending.e")                               \
  X(Text, d, "ending.d")                               \
  X(Text, tt, "ending.tt")                             \
  X(Text, isiin, "ending.isiin")                       \
  X(Rule, nounadj, "is_nounadj")                       \
  X(Rule, word_end, "get_case_from_word_end")
RVM_USES(CaseAndNumUses, CASE_AND_NUM_USES);

// The case and number of the word after an abbreviation, from its last
// letters: a final t is a plural nominative, -isiin a plural illative;
// otherwise the case of its ending, and the plural marks before it.
bool get_case_and_num(rvm::Rule& r, const CaseAndNumUses& u, PtrVar start, PtrVar end, ShortVar c, ShortVar n) {
  if (!r.call(u.nounadj, start, end)) return true;
  uint32_t l[1] = {};
  chars::left_of(r, u.inp, end.get(), l, 1);
  if (chars::is(r, l[0], u.t)) {
    n.set(r, u.plural.get(r));
    return true;
  }
  if (before(r, u.inp, end.get(), u.isiin) != 0) {
    n.set(r, u.plural.get(r));
    c.set(r, u.illative.get(r));
    return true;
  }
  const PtrVar q = r.ptr_local();
  r.call(u.word_end, q, end, c);
  if (q.get() == 0) return true;
  uint32_t b[4] = {};
  chars::left_of(r, u.inp, q.get(), b, 4);
  const auto is = [&](int k, const Text& t) { return chars::is(r, b[k], t); };
  bool plural = false;
  if (c.get() == u.partitive.get(r)) {
    plural = is(0, u.j) || is(0, u.i);
  } else if (c.get() == u.genitive.get(r)) {
    // -ten, -jen, -itten, -iden, -ien.
    plural = is(0, u.e) && (is(1, u.t) || is(1, u.j) ||
                            (before(r, u.inp, rvm::tok_left(b[0]), u.tt) != 0 && is(3, u.i)) ||
                            (is(1, u.d) && is(2, u.i)) || is(1, u.i));
  } else {
    plural = is(0, u.i);
  }
  if (plural) n.set(r, u.plural.get(r));
  return true;
}

}  // namespace
}  // namespace case_endings

RVM_SHARED_AS(find_potential_case_ending, case_endings::find_potential_case_ending);
RVM_SHARED_AS(is_case_ending, case_endings::is_case_ending);
RVM_SHARED_AS(has_case_ending, case_endings::has_case_ending);
RVM_SHARED_AS(merge_case_ending, case_endings::merge_case_ending);
RVM_SHARED_AS(adjust_case_ending, case_endings::adjust_case_ending);
RVM_SHARED_AS(has_num_case_ending, case_endings::has_num_case_ending);
RVM_SHARED_AS(is_nounadj, case_endings::is_nounadj);
RVM_SHARED_AS(get_case_from_word_end, case_endings::get_case_from_word_end);
RVM_SHARED_AS(get_case, case_endings::get_case);
RVM_SHARED_AS(get_case_and_num, case_endings::get_case_and_num);

}  // namespace fifi::letters
