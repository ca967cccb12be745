// British vowel reduction. An unstressed vowel of a root of more than one
// syllable becomes schwa or the reduced high vowel by its letters and its
// neighbours (or stays: a tense vowel at the root's end, a vowel before
// another vowel, which may become its glide or high form); a schwa between
// a labial and r before another unstressed vowel may go with its syllable
// (camera, general). The vowels of a reduced function word take their
// reduced forms.
#include <initializer_list>

#include "Engine/Languages/engb61/phone_adjustments/spelling.h"
#include "Engine/Languages/engb61/word_stage/word_stage_rules.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace engb61 {
namespace {

using rvm::PtrVar;
using rvm::Rule;
using Lit = rvm::use::Text;

// The syllable count is the word's, not the root's, so a one-syllable root in a longer word can
// still be reduced.
#define REDUCE_VOWEL_USES(X)                  \
  X(Stream, phone, "phone")                   \
  X(Value, red, "phone.manner_of_artic=red")  \
  X(Value, n, "phone.name=n")                 \
  X(Short, count, "word_syll_count")          \
  X(Short, dialect, "eng_dialect")            \
  X(Short, british, "dialect_british")        \
  X(Rule, protected_vowel, "no_reduce_vowel") \
  X(Rule, reduce_uk, "reduce_UK_vowels")
RVM_USES(ReduceVowelUses, REDUCE_VOWEL_USES);

// Sorts out the vowels that must stay and hands the rest to reduce_UK_vowels. False means a word
// of one syllable or a vowel that no_reduce_vowel has dealt with. True doesn't promise a change:
// it also covers a vowel already reduced, a phone named n and, outside British, a vowel left as it
// was.
bool reduce_vowel(Rule& r, const ReduceVowelUses& u, PtrVar start, PtrVar end) {
  if (u.count.get(r) == 1) return false;
  const uint32_t v = r.token_after(start.get(), u.phone);
  if (r.token_is(v, u.red) || r.token_is(v, u.n)) return true;
  // This test can edit the chart: before another vowel it may put a glide or a high vowel in
  // place. A true result must therefore end the work here, or the new phone would be reduced in
  // turn.
  if (r.call(u.protected_vowel, start, end)) return false;
  if (u.dialect.get(r) == u.british.get(r)) r.call(u.reduce_uk, start, end);
  return true;
}

#define NO_REDUCE_USES(X)                        \
  X(Stream, phone, "phone")                      \
  X(Stream, morph, "morph")                      \
  X(Stream, syllable, "syllable")                \
  X(Field, stress, "phone.stress")               \
  X(Value, tense, "phone.manner_of_artic=tense") \
  X(Value, R, "phone.name=R")                    \
  X(Value, A, "phone.name=A")                    \
  X(Value, vow, "phone.class=vow")               \
  X(Ptr, root_end, "root_end")                   \
  X(Short, dialect, "eng_dialect")               \
  X(Short, british, "dialect_british")           \
  X(Text, phone_E, "reduce.E")                   \
  X(Text, phone_I, "reduce.I")                   \
  X(Text, phone_i, "reduce.i")                   \
  X(Text, phone_U, "reduce.U")                   \
  X(Text, phone_u, "reduce.u")                   \
  X(Text, phone_R, "reduce.R")                   \
  X(Text, phone_c, "reduce.c")                   \
  X(Text, phone_a, "reduce.a")                   \
  X(Text, phone_r, "reduce.r")                   \
  X(Text, phone_l, "reduce.l")                   \
  X(Text, phone_w, "reduce.w")                   \
  X(Text, A_k, "reduce.A_k")                     \
  X(Rule, merge, "delete_syll_from_right")
RVM_USES(NoReduceUses, NO_REDUCE_USES);

// True keeps the vowel out of reduction, whether it was left alone or replaced here. False, also
// when there is no phone, lets reduce_vowel go on. The three parts run in order, so a British
// tense vowel at the root's end is kept before its neighbours are looked at.
bool no_reduce_vowel(Rule& r, const NoReduceUses& u, PtrVar start, PtrVar end) {
  r.clear_fence();
  const uint32_t v = r.token_after(start.get(), u.phone);
  if (v == 0) return false;
  // Taken on the phone stream, since ends_at below compares it with the right edge of a phone.
  const uint32_t root_end = r.before_token(u.root_end.get(r), u.phone);
  // 1. A British tense vowel that ends the root, but the r-coloured one.
  if (u.dialect.get(r) == u.british.get(r) && r.token_is(v, u.tense) && !r.token_is(v, u.R) &&
      ends_at(r, rvm::tok_right(v), root_end, u.phone))
    return true;
  // 2. Before another vowel of the morph.
  const uint32_t next = r.token_after(rvm::tok_right(v), u.phone, 0, u.morph);
  // The next phone was sought within the morph, so a vowel that begins another morph doesn't bring
  // a vowel into this part.
  if (r.token_is(next, u.vow)) {
    // The comma makes the result true whatever the insertion returns, because a vowel before a
    // vowel is never handed on for reduction.
    if (r.token_named(v, u.phone_E) || r.token_named(v, u.phone_I)) return r.insert(u.phone_i, start, end), true;
    if (r.token_named(v, u.phone_U)) return r.insert(u.phone_u, start, end), true;
    // The r-coloured vowel changes only inside the root. At the root's end it passes this test by
    // and is kept as it is by the return at the end of this part.
    if ((r.token_named(v, u.phone_R) && !ends_at(r, rvm::tok_right(v), root_end, u.phone)) ||
        r.token_named(v, u.phone_c))
      return r.insert(u.phone_a, start, end), true;
    const uint32_t before = r.token_before(start.get(), u.phone);
    const uint32_t after_next = r.token_after(rvm::tok_right(next), u.phone);
    // The glide needs the whole setting: no r before the u, an unstressed A after it and an l
    // after that. If one of them is missing, the u stays a vowel and keeps its own syllable.
    if (!r.token_named(before, u.phone_r) && r.token_named(v, u.phone_u) && r.token_is(next, u.A) &&
        r.field(next, u.stress) == 0 && r.token_named(after_next, u.phone_l)) {
      // actual: act-wal, the u's syllable merged with the next.
      r.insert(u.phone_w, start, end);
      // The merge starts at the left edge of the syllable that holds the vowel, which can lie
      // before start when consonants open the syllable.
      const PtrVar syll = r.ptr_local();
      syll.set(r, r.context(start.get(), u.syllable, rvm::leftwards));
      r.call(u.merge, syll, end);
    }
    // Reached by every other vowel before a vowel too, including those for which nothing was
    // inserted.
    return true;
  }
  // 3. The pair that keeps its vowel (lilac).
  const uint32_t after = r.token_after(rvm::tok_right(v), u.phone);
  // Compares the names of two phones in a row with the two entries of A_k, so that text must hold
  // at least two. Unlike next above, the second phone isn't bound to the morph.
  return r.token_name(v, u.phone) == u.A_k.data()[0] && after != 0 && r.token_name(after, u.phone) == u.A_k.data()[1];
}

// The open and back vowels, schwa before a syllable's end.
constexpr char kOpenOrBack[] = "reduce.A reduce.a reduce.at reduce.c reduce.o reduce.U reduce.u";
// The members named after letters are keys to texts, and one text can serve as a letter before the
// vowel in one test and as the vowel's own letter in another. Check the text itself before
// changing a test by its name.
#define REDUCE_UK_USES(X)                              \
  X(Fence, word, "word")                               \
  X(Stream, phone, "phone")                            \
  X(Stream, inp, "inp")                                \
  X(Stream, syllable, "syllable")                      \
  X(Field, syll_name, "syllable.name")                 \
  X(Value, alv, "phone.place_of_artic=alv")            \
  X(Value, pal, "phone.place_of_artic=pal")            \
  X(Value, vel, "phone.place_of_artic=vel")            \
  X(Value, front, "phone.backness=front")              \
  X(Value, r_, "phone.name=r")                         \
  X(Value, m_, "phone.name=m")                         \
  X(Value, l_, "phone.name=l")                         \
  X(Value, n_, "phone.name=n")                         \
  X(Ptr, root_start, "root_start")                     \
  X(Ptr, root_end, "root_end")                         \
  X(Short, lex_prefix, "lexical_prefix_flag")          \
  X(Text, phone_Xx, "reduce.Xx")                       \
  X(Text, phone_w, "reduce.w")                         \
  X(Text, phone_at, "reduce.at")                       \
  X(Text, phone_R, "reduce.R")                         \
  X(Text, phone_H, "reduce.H")                         \
  X(Text, phone_r, "reduce.r")                         \
  X(Texts, open_or_back, kOpenOrBack)                  \
  X(Text, phone_x, "reduce.x")                         \
  X(Text, phone_X, "reduce.X")                         \
  X(Text, letters_oxy, "reduce.letters_oxy")           \
  X(Text, letters_photon, "reduce.letters_photon")     \
  X(Text, letters_ex, "reduce.letters_ex")             \
  X(Text, letters_tr, "reduce.letters_tr")             \
  X(Text, letters_ou, "reduce.letters_ou")             \
  X(Text, letters_s, "reduce.letters_s")               \
  X(Text, letters_snes, "reduce.letters_snes")         \
  X(Text, letters_en, "reduce.letters_en")             \
  X(Text, letters_em, "reduce.letters_em")             \
  X(Text, letters_ce, "reduce.letters_ce")             \
  X(Text, letters_ation, "reduce.letters_ation")       \
  X(Text, letters_exa, "reduce.letters_exa")           \
  X(Text, letters_ic, "reduce.letters_ic")             \
  X(Text, letters_c, "reduce.letters_c")               \
  X(Text, letters_v, "reduce.letters_v")               \
  X(Text, letters_l, "reduce.letters_l")               \
  X(Text, letters_a, "reduce.letters_a")               \
  X(Text, letters_d, "reduce.letters_d")               \
  X(Text, letters_e, "reduce.letters_e")               \
  X(Text, letters_o, "reduce.letters_o")               \
  X(Text, letters_n, "reduce.letters_n")               \
  X(Text, letters_b, "reduce.letters_b")               \
  X(Text, letters_r, "reduce.letters_r")               \
  X(Text, letters_u, "reduce.letters_u")               \
  X(Rule, schwa_r, "delete_schwa_r_syll")
RVM_USES(ReduceUkUses, REDUCE_UK_USES);

// Works in two stages: a chain of tests picks one action, then the switch carries it out. The
// first test that holds wins, so moving a branch can change the outcome for words that fit
// several. It returns false only when there is no phone at start or the vowel is to be kept.
bool reduce_UK_vowels(Rule& r, const ReduceUkUses& u, PtrVar start, PtrVar end) {
  const int32_t inp = u.inp, fence = u.word;
  const uint32_t v = r.token_after(start.get(), u.phone);
  if (v == 0) return false;
  // Zero means that no letter begins exactly where the phone does. Then root_initial is false and
  // first, before1 and before2 are 0 as well.
  const uint32_t letters = r.on_stream(start.get(), inp) ? start.get() : 0;  // the vowel's letters begin here
  const uint32_t letters_end = r.on_stream(end.get(), inp) ? end.get() : 0;
  const uint32_t root = r.context(u.root_start.get(r), inp);
  const uint32_t root_end = r.context(u.root_end.get(r), inp, rvm::leftwards);
  const bool root_initial = letters != 0 && ends_at(r, root, letters, inp);
  // This is measured in phones, while root_end above is a position among the letters; the two
  // mustn't be mixed in ends_at.
  const bool ends_root = ends_at(r, rvm::tok_right(v), r.before_token(u.root_end.get(r), u.phone), u.phone);
  const uint32_t first = letters == 0 ? 0 : r.token_after(letters, inp);
  const uint32_t before1 = letters == 0 ? 0 : r.token_before(letters, inp);
  const uint32_t before2 = before1 == 0 ? 0 : r.token_before(rvm::tok_left(before1), inp);
  // For a vowel written with one letter, first and last are the same token. With two letters,
  // first is the left one and last the right one, so tests on them differ.
  const uint32_t last = letters_end == 0 ? 0 : r.token_before(letters_end, inp);
  // Limited to the word, so the first phone of a following word doesn't influence the choice
  // between the two reduced vowels.
  const uint32_t next = r.token_after(rvm::tok_right(v), u.phone, 0, fence);
  const bool syll_after = r.boundary_over_marks(rvm::tok_right(v), u.phone, u.syllable);
  const bool word_after = r.boundary_over_marks(rvm::tok_right(v), u.phone, fence);
  auto is = [&](uint32_t t, const Lit& l) { return r.token_named(t, l); };
  // The letters from the root's start up to the vowel are exactly these.
  auto prefix_is = [&](std::initializer_list<const Lit*> lits) {
    // A successful spell gives the position after the last literal, and that has to meet the
    // vowel's first letter. A single literal thus fits a root with one letter before the vowel,
    // not one with two.
    const uint32_t x = spell(r, inp, root, lits);
    return x != 0 && letters != 0 && ends_at(r, x, letters, inp);
  };
  auto syllable_after_letter = [&](uint32_t letter) {
    return letter != 0 && r.boundary_over_marks(rvm::tok_right(letter), inp, u.syllable);
  };
  // The start value is the default when no test holds. kR0 inserts phone_x and kR1 phone_X, kSchwa
  // inserts nothing but still runs the syllable deletion, and kKeep changes nothing.
  enum Action { kKeep, kR0, kR1, kSchwa } action = kR0;
  const uint32_t before_phone = r.token_before(start.get(), u.phone);
  if (is(v, u.phone_Xx)) {
    // Setting the default again isn't idle: the branch ends the chain, so none of the later tests
    // can turn the vowel into kR1. The same holds for the other kR0 branches.
    action = kR0;
  } else if (is(before_phone, u.phone_w) && is(v, u.phone_at)) {
    action = kR0;
  } else if ((root_initial && spell(r, inp, letters, {&u.letters_oxy})) ||
             spell(r, inp, letters, {&u.letters_photon})) {
    // The first spelling must stand at the root's start, while the second may begin at any vowel
    // of the word.
    action = kKeep;
  } else if (root_initial && (spell(r, inp, letters, {&u.letters_ex, &u.letters_tr}) ||
                              spell(r, inp, letters, {&u.letters_ex, &u.letters_c}))) {
    action = kKeep;
  } else if (is(before1, u.letters_v) && (is(before2, u.letters_c) || is(before2, u.letters_l)) &&
             spell(r, inp, letters, {&u.letters_ou})) {
    // These letters are read backwards from the vowel: before1 touches it and before2 comes before
    // that.
    action = kR0;
  } else if (spell(r, inp, letters, {&u.letters_ou, &u.letters_s}) ||
             spell(r, inp, letters, {&u.letters_ou, &u.letters_snes, &u.letters_v}) ||
             spell(r, inp, letters, {&u.letters_ou, &u.letters_snes, &u.letters_s})) {
    action = kR0;
  } else if ((prefix_is({&u.letters_a}) || prefix_is({&u.letters_c}) || prefix_is({&u.letters_c, &u.letters_c}) ||
              prefix_is({&u.letters_c, &u.letters_d})) &&
             is(first, u.letters_a)) {
    action = kR0;
  } else if (u.lex_prefix.get(r) == 1 && root_initial && spell(r, inp, letters, {&u.letters_en})) {
    // Both prefix tests need the flag to be exactly 1; without it the same letters go on to the
    // general tests below.
    action = kSchwa;
  } else if (u.lex_prefix.get(r) == 1 && is(before1, u.letters_d) && ends_at(r, root, rvm::tok_left(before1), inp) &&
             is(first, u.letters_e)) {
    // The letter before the vowel must itself begin the root, so one letter and no more comes
    // before this vowel.
    action = kR1;
  } else if (spell(r, inp, letters, {&u.letters_em, &u.letters_o, &u.letters_n, &u.letters_l}) ||
             spell(r, inp, letters, {&u.letters_em, &u.letters_o, &u.letters_n, &u.letters_ce}) ||
             spell(r, inp, letters, {&u.letters_em, &u.letters_e, &u.letters_n, &u.letters_l}) ||
             spell(r, inp, letters, {&u.letters_em, &u.letters_e, &u.letters_n, &u.letters_ce})) {
    action = kR0;
  } else if ((root_initial || prefix_is({&u.letters_b}) || prefix_is({&u.letters_r}) || prefix_is({&u.letters_d})) &&
             is(first, u.letters_e) && first != 0 && is(r.token_after(rvm::tok_right(first), inp), u.letters_a)) {
    // Holds for a vowel that opens the root or follows one of three single-letter beginnings, when
    // its first two letters match in a row.
    action = kR1;
  } else if ([&] {
               // The second spelling is tried only if the first fails. Either must end at a
               // syllable boundary, so the same letters running on within a syllable don't count.
               uint32_t x = spell(r, inp, letters, {&u.letters_e, &u.letters_n});
               if (x == 0) x = spell(r, inp, letters, {&u.letters_a, &u.letters_n});
               if (x == 0 || !r.boundary_over_marks(x, inp, u.syllable)) return false;
               // From the left edge of the vowel's syllable this finds the syllable itself and the
               // one before it in the word. The case holds only for a syllable whose name field is
               // 0 and which isn't the word's first.
               const uint32_t s = r.context(start.get(), u.syllable, rvm::leftwards);
               const uint32_t own = s == 0 ? 0 : r.token_after(s, u.syllable);
               return own != 0 && r.token_before(s, u.syllable, fence) != 0 && !r.on_stream(s, fence) &&
                      r.field(own, u.syll_name) == 0;
             }()) {
    action = kR0;
  } else if ((root_initial && is(first, u.letters_o) && syllable_after_letter(first)) ||
             (is(first, u.letters_o) && ends_at(r, rvm::tok_right(first), root_end, inp))) {
    // Two cases share this result: the letter opens the root and closes its syllable, or it is the
    // root's last letter, where no syllable boundary is asked for.
    action = kR0;
  } else if (is(first, u.letters_o) && (syllable_after_letter(first) ||
                                        (is(r.token_after(rvm::tok_right(first), inp), u.letters_c) &&
                                         syllable_after_letter(r.token_after(rvm::tok_right(first), inp))))) {
    // Also allows one more letter between the vowel and the syllable's end, but only the one given
    // by letters_c.
    action = kR0;
  } else if (is(first, u.letters_a) && !r.token_is_any(r.token_after(rvm::tok_right(first), u.phone), u.alv, u.pal)) {
    // The phone tested is the one after the first letter's right edge. For a vowel of two letters
    // this position can differ from the end of the vowel, which the next branch uses through next.
    action = kR0;
  } else if (is(last, u.letters_a) && !r.token_is_any(next, u.alv, u.pal) && ends_root) {
    action = kR0;
  } else if (is(first, u.letters_v) &&
             [&] {
               // Each spelling is three texts long and must reach the root's end exactly, so a
               // root with further letters after it isn't kept by this case.
               for (const Lit* second : {&u.letters_c, &u.letters_u}) {
                 const uint32_t x = spell(r, inp, letters, {&u.letters_v, second, &u.letters_ation});
                 if (x != 0 && ends_at(r, x, root_end, inp)) return true;
               }
               return false;
             }()) {
    action = kKeep;
  } else if (!is(v, u.phone_R) && is(v, u.phone_H)) {
    action = kR0;
  } else if (syll_after && [&] {
               for (const Lit& e : u.open_or_back)
                 if (is(v, e)) return true;
               return false;
             }()) {
    // This must come before the general test for a syllable's end below, which would give kR1. So
    // at a syllable's end an open or back vowel takes phone_x, and another vowel not followed by r
    // takes phone_X.
    action = kR0;
  } else if (!word_after && r.token_is(next, u.pal)) {
    action = kR1;
  } else if (syll_after && !is(next, u.phone_r)) {
    // A vowel before r isn't settled here but goes on to the remaining tests, and to the default
    // if none of them holds.
    action = kR1;
  } else if (is(last, u.letters_e) && last != 0 &&
             r.boundary_over_marks(rvm::tok_left(last), inp, fence, rvm::leftwards) && letters_end != 0 &&
             is(r.token_after(letters_end, inp), u.letters_n)) {
    // The vowel's last letter has to stand at the very start of the word, so the vowel has just
    // that one letter, with the tested letter right after it.
    action = kR1;
  } else if ((is(last, u.letters_v) || is(last, u.letters_s)) && r.token_is(next, u.alv)) {
    // Has to precede the next branch: before an alveolar these two letters give phone_X, and the
    // others fall to phone_x there.
    action = kR1;
  } else if (!word_after && r.token_is(next, u.alv)) {
    action = kR0;
  } else if (root_initial && spell(r, inp, letters, {&u.letters_exa})) {
    action = kR1;
  } else if (r.token_is(v, u.front) && next != 0 && !r.token_is_any(next, u.r_, u.m_, u.l_, u.n_)) {
    // A front vowel before one of the four named consonants is passed over and may still match a
    // later test. With no next phone in the word this case doesn't apply.
    action = kR1;
  } else if (r.token_is(next, u.vel)) {
    action = kR1;
  } else if (is(last, u.letters_v) && letters_end != 0 && spell(r, inp, letters_end, {&u.letters_ic})) {
    // Here the spelling is matched from letters_end, that is, on the letters after the vowel and
    // not on its own.
    action = kR1;
  }
  switch (action) {
    case kKeep:
      return false;
    case kSchwa:
      r.call(u.schwa_r, start);
      return true;
    case kR0:
    case kR1:
      // The replacement has to be in place before schwa_r runs: that rule looks the vowel up again
      // from start and goes on only if its manner is reduced. Its result is ignored, as the vowel
      // counts as handled either way.
      r.insert(action == kR0 ? u.phone_x : u.phone_X, start, end);
      r.call(u.schwa_r, start);
      return true;
  }
  return true;
}


#define SCHWA_R_USES(X)                              \
  X(Stream, phone, "phone")                          \
  X(Stream, inp, "inp")                              \
  X(Stream, syllable, "syllable")                    \
  X(Field, stress, "phone.stress")                   \
  X(Value, red, "phone.manner_of_artic=red")         \
  X(Value, vow, "phone.class=vow")                   \
  X(Value, con, "phone.class=con")                   \
  X(Value, lab, "phone.place_of_artic=lab")          \
  X(Value, stop, "phone.manner_of_artic=stop")       \
  X(Value, con_letter, "inp.letter_type=con")        \
  X(Text, phone_i, "reduce.i")                       \
  X(Text, phone_r, "reduce.r")                       \
  X(Text, letters_eral, "reduce.letters_eral")       \
  X(Text, letters_n, "reduce.letters_n")             \
  X(Text, letters_v, "reduce.letters_v")             \
  X(Text, letters_yra, "reduce.letters_yra")         \
  X(Text, letters_yti, "reduce.letters_yti")         \
  X(Text, letters_yro, "reduce.letters_yro")         \
  X(Text, letters_re, "reduce.letters_re")           \
  X(Ptr, root_start, "root_start")                   \
  X(Ptr, root_end, "root_end")                       \
  X(Rule, delete_syll, "delete_syll_from_left")      \
  X(Rule, delete_phone, "delete_phone_from_left")
RVM_USES(SchwaRUses, SCHWA_R_USES);

// Removes the vowel and its syllable together if every test passes, and returns true only then.
// The tests come first and change nothing, so a false result from them leaves the chart as it was.
bool delete_schwa_r_syll(Rule& r, const SchwaRUses& u, PtrVar start) {
  r.clear_fence();
  const int32_t inp = u.inp;
  const uint32_t v = r.token_after(start.get(), u.phone);
  if (v == 0 || !r.token_is(v, u.red)) return false;
  // Not the root's first vowel: a letter other than a consonant lies
  // between the root's start and the vowel.
  const uint32_t root = r.context(u.root_start.get(r), inp);
  // If no letter begins where the vowel does, the test for the root's first vowel is skipped and
  // the remaining tests decide.
  if (r.on_stream(start.get(), inp)) {
    bool first_vowel = true;
    // Goes left from the vowel. In camera, from the e, the m is a consonant and the a isn't, so
    // the e isn't the first vowel and the rule goes on. From the first a only the c lies before
    // it, so first_vowel stays true. The count stops the scan after 200 letters.
    for (uint32_t x = start.get(), k = 0; x != 0 && !ends_at(r, root, x, inp) && k < 200; ++k) {
      const uint32_t t = r.token_before(x, inp);
      if (t == 0) break;
      if (!r.token_is(t, u.con_letter)) {
        first_vowel = false;
        break;
      }
      x = rvm::tok_left(t);
    }
    if (first_vowel) return false;
  }
  // The vowel must be followed by r and then by another vowel with stress 0; a stressed vowel
  // after the r keeps this syllable.
  const uint32_t n9 = r.token_after(rvm::tok_right(v), u.phone);
  const uint32_t after = n9 == 0 ? 0 : r.token_after(rvm::tok_right(n9), u.phone);
  if (!r.token_named(n9, u.phone_r) || !r.token_is(after, u.vow) || r.field(after, u.stress) != 0) return false;
  // Case A: the root ends in the four letters from the vowel, after one of
  // two letters; else case B: a labial not after a stop before the vowel.
  const uint32_t root_end = r.context(u.root_end.get(r), inp, rvm::leftwards);
  bool deletable = false;
  if (r.on_stream(start.get(), inp)) {
    // In general the second e starts the four letters, they reach the root's end and n stands
    // before them. That n isn't a labial, so the word wouldn't pass case B.
    const uint32_t x = spell(r, inp, start.get(), {&u.letters_eral});
    const uint32_t before = r.token_before(start.get(), inp);
    deletable = x != 0 && ends_at(r, x, root_end, inp) &&
                (r.token_named(before, u.letters_n) || r.token_named(before, u.letters_v));
  }
  if (!deletable) {
    // Case B looks at phones, not letters: c touches the vowel, c2 comes before it, and after_next
    // follows the vowel after the r.
    const uint32_t c = r.token_before(start.get(), u.phone);
    const uint32_t c2 = c == 0 ? 0 : r.token_before(rvm::tok_left(c), u.phone);
    const uint32_t after_next = r.token_after(rvm::tok_right(after), u.phone);
    // Read leftwards from the root's end, nearest letter first.
    auto ends_in = [&](const Lit& lit, uint32_t* before) {
      // Entry 0 is compared with the root's last letter, so a text is stored backwards: one
      // holding y, r, a fits a root that ends in ary. Only on a full match does before receive the
      // position left of the ending.
      uint32_t x = root_end;
      for (int k = 0; k < lit.count; ++k) {
        const uint32_t t = r.token_before(x, inp);
        if (t == 0 || r.token_name(t, inp) != lit.data()[k]) return false;
        x = rvm::tok_left(t);
      }
      if (before != nullptr) *before = x;
      return true;
    };
    uint32_t t_start = 0;
    const bool t_ending = ends_in(u.letters_yti, &t_start);
    bool re_before = false;
    // Checks the letters just left of the ending, again backwards. With y, t, i and r, e as the
    // two texts, a root in ity is barred from deletion unless it ends in erity.
    if (t_ending) {
      uint32_t x = t_start;
      re_before = true;
      for (int k = 0; k < u.letters_re.count && re_before; ++k) {
        const uint32_t t = r.token_before(x, inp);
        re_before = t != 0 && r.token_name(t, inp) == u.letters_re.data()[k];
        if (t != 0) x = rvm::tok_left(t);
      }
    }
    // In camera c is the labial m and c2 is the vowel before it, not a stop, so the e may go. The
    // following vowel mustn't be phone_i, no r may come after it, and the listed root endings
    // block the deletion.
    deletable = r.token_is(c, u.con) && r.token_is(c, u.lab) && !r.token_is(c2, u.stop) &&
                !r.token_named(after, u.phone_i) && !r.token_named(after_next, u.phone_r) &&
                !ends_in(u.letters_yra, nullptr) && !ends_in(u.letters_yro, nullptr) && !(t_ending && !re_before);
  }
  if (!deletable) return false;
  const PtrVar syll = r.ptr_local(), vowel_end = r.ptr_local();
  syll.set(r, r.context(start.get(), u.syllable, rvm::leftwards));
  vowel_end.set(r, rvm::tok_right(v));
  // The syllable goes first, and if that is refused the phone stays. This way no vowel is removed
  // while its syllable remains.
  if (!r.call(u.delete_syll, syll, vowel_end)) return false;
  r.call(u.delete_phone, start, vowel_end);
  return true;
}

#define FUNCT_VOWEL_USES(X)                        \
  X(Stream, phone, "phone")                        \
  X(Stream, inp, "inp")                            \
  X(Stream, word, "word")                          \
  X(Stream, phrase, "inton_phr")                   \
  X(Field, stress_level, "word.stress_level")      \
  X(Value, vow, "phone.class=vow")                 \
  X(Ptr, cur_phone, "cur_phone")                   \
  X(Ptr, cur_phone_end, "cur_phone_end")           \
  X(Short, reduced_level, "reduced_word_stress")   \
  X(Short, dialect, "eng_dialect")                 \
  X(Short, british, "dialect_british")             \
  X(Text, phone_I, "reduce.I")                     \
  X(Text, phone_R, "reduce.R")                     \
  X(Text, phone_X, "reduce.X")                     \
  X(Text, phone_x, "reduce.x")                     \
  X(Text, letters_on, "reduce.letters_on")         \
  X(Text, letters_up, "reduce.letters_up")         \
  X(Text, letters_an, "reduce.letters_an")         \
  X(Text, letters_off, "reduce.letters_off")       \
  X(Text, letters_why, "reduce.letters_why")       \
  X(Text, letters_so, "reduce.letters_so")         \
  X(Text, letters_our, "reduce.letters_our")       \
  X(Set, unreduced, "reduce.unreduced")
RVM_USES(FunctVowelUses, FUNCT_VOWEL_USES);

// Acts on a word whose stress level equals the reduced level and turns all its vowels into reduced
// forms. False means the word was left as it is. It moves cur_phone and cur_phone_end, so a caller
// that uses them must set them again afterwards.
bool reduce_funct_vowel(Rule& r, const FunctVowelUses& u, PtrVar start, PtrVar end) {
  r.clear_fence();
  const int32_t inp = u.inp;
  const uint32_t w = r.token_after(start.get(), u.word);
  if (w == 0 || r.field(w, u.stress_level) != u.reduced_level.get(r)) return false;
  // The word's letters are exactly the literals.
  const uint32_t from = r.before_token(start.get(), inp), to = r.before_token(end.get(), inp);
  // Matching the end as well as the start keeps a longer word that merely begins with these
  // letters from counting.
  auto word_is = [&](std::initializer_list<const Lit*> lits) {
    const uint32_t x = spell(r, inp, from, lits);
    return x != 0 && ends_at(r, x, to, inp);
  };
  // These words keep their vowels in every dialect, even at the reduced stress level; the set
  // tested after them applies to British alone.
  if (word_is({&u.letters_on}) || word_is({&u.letters_up, &u.letters_on}) || word_is({&u.letters_an, &u.letters_on}) ||
      word_is({&u.letters_off}))
    return false;
  if (u.dialect.get(r) == u.british.get(r) && r.in_set(u.unreduced, inp, start, end)) return false;
  // These two words keep their vowels only at the start of a phrase. Elsewhere they are reduced
  // like the others.
  if (r.on_stream(start.get(), u.phrase) && (word_is({&u.letters_why}) || word_is({&u.letters_so}))) return false;
  const uint32_t stop = r.before_token(end.get(), u.phone);
  for (uint32_t p = r.before_token(start.get(), u.phone); p != 0 && p != stop;) {
    const uint32_t t = r.token_after(p, u.phone);
    if (t == 0) break;
    u.cur_phone.set(r, p);
    u.cur_phone_end.set(r, rvm::tok_right(t));
    if (r.token_is(t, u.vow)) {
      // The phone decides first, then the letters, and phone_x takes what is left. The spelling is
      // tried from this phone's own start, so it must begin at this vowel and not merely occur in
      // the word.
      if (r.token_named(t, u.phone_I))
        r.insert(u.phone_X, u.cur_phone, u.cur_phone_end);
      else if (r.on_stream(p, inp) && spell(r, inp, p, {&u.letters_our}) != 0)
        r.insert(u.phone_R, u.cur_phone, u.cur_phone_end);
      else
        r.insert(u.phone_x, u.cur_phone, u.cur_phone_end);
    }
    // Goes on from the pointer, as t may have been replaced by the insertion above.
    p = r.before_token(u.cur_phone_end.get(r), u.phone);
  }
  return true;
}

}  // namespace

// The rules above sit in an unnamed namespace and can't be named from another file, so each has
// its own line here.
RVM_SHARED(reduce_vowel);
RVM_SHARED(no_reduce_vowel);
RVM_SHARED(reduce_UK_vowels);
RVM_SHARED(delete_schwa_r_syll);
RVM_SHARED(reduce_funct_vowel);

}  // namespace engb61
