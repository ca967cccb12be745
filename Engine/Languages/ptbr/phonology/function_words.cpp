// The vowel of a word without stress (a function word) shortened: first
// by the word's shape (a word ending in the reduced vowel, a vowel and a
// glide, a vowel alone), then once more by where the syllable stands in
// the phrase and the word and by what its nucleus is made of. Every step
// is setdur's, whose bound is the floor a shortening stops at.
#include "Engine/Languages/ptbr/phonology/chart_points.h"
#include "Engine/Languages/ptbr/phonology/phonology.h"
#include "Engine/Runtime/chart/rvm_chart.h"

namespace ptbr::phonology {
namespace {

using rvm::PtrVar;

#define FUNC_VOWEL_USES(X)                                     \
  X(Stream, phone, "phone")                                    \
  X(Stream, word, "word")                                      \
  X(Stream, syllable, "syllable")                              \
  X(Fence, phrase, "inton_phr")                                \
  X(Field, syll_value, "syllable.name")                        \
  X(Field, backness, "phone.backness")                         \
  X(Value, vow, "phone.class=vow")                             \
  X(Value, con, "phone.class=con")                             \
  X(Value, voic, "phone.voicing=voic")                         \
  X(Value, son, "phone.sonority=son")                          \
  X(Value, glid, "phone.manner_of_artic=glid")                 \
  X(Value, front, "phone.backness=front")                      \
  X(Value, cent, "phone.backness=cent")                        \
  X(Value, nasalized, "phone.nasality=nasalized")              \
  X(Value, name_r, "phone.name=r")                             \
  X(Value, name_R, "phone.name=R")                             \
  X(Text, final_s_902, "speech.plural_s")                        \
  X(Text, reduced_i_910, "speech.reduced_e")                   \
  X(Text, offglide_w_911, "speech.glide_w")                    \
  X(Text, reduced_u_912, "phonology.reduced_o")                \
  X(Text, open_a_913, "phonology.final_a")                     \
  X(Text, onset_914, "phonology.de_onset")                     \
  X(Ptr, nuc_start, "nuc_start")                               \
  X(Ptr, nuc_end, "nuc_end")                                   \
  X(Ptr, syll_start, "cur_syll")                               \
  X(Ptr, syll_end, "cur_syll_end")                             \
  X(Ptr, phr_start, "phr_start")                               \
  X(Ptr, phr_end, "phr_end")                                   \
  X(Ptr, word_start, "word_start_ptr")                         \
  X(Rule, setdur, "setdur")                                    \
  X(Rule, following_edge, "following_minor_phrase_edge")       \
  X(Rule, open_class, "is_open_class")
RVM_USES(FuncVowelUses, FUNC_VOWEL_USES);

// shorten_func_unstressed_vows(): one row of the word's shape at most,
// then the first row of the syllable's place (the factors in
// ten-thousandths). The tests of a row have no effects, so a row's
// phone tests are made before its calls of other rules: the row is the
// same, and no rule is asked where a phone already answers.
bool shorten_func_unstressed_vows(rvm::Rule& r, const FuncVowelUses& u) {
  const int32_t phrase = u.phrase.number;
  const uint32_t nuc_start = u.nuc_start.get(r), nuc_end = u.nuc_end.get(r);
  auto setdur = [&](int32_t factor, int16_t bound) { scale_dur(r, u.setdur, factor, bound); };
  auto after = [&](uint32_t at) { return at == 0 ? 0u : r.token_after(at, u.phone, 0, phrase); };
  auto before = [&](uint32_t at) {
    return at == 0 ? 0u : r.token_before(r.context(at, u.phone, rvm::Dir::left), u.phone, phrase);
  };
  auto word_boundary_at = [&](uint32_t at) { return boundary_at(r, u.phone, at, u.word.number); };
  // The word holding the nucleus does not begin the phrase: leftwards
  // from the nucleus, the first word boundary is no phrase boundary.
  auto word_inside_phrase = [&] {
    rvm::Walk walk = r.walk();
    for (uint32_t x = nuc_start; x != 0; walk.step()) {
      if (word_boundary_at(x)) return !boundary_at(r, u.phone, x, phrase);
      const uint32_t p = before(x);
      if (p == 0) return false;
      x = rvm::tok_left(p);
    }
    return false;
  };
  const uint32_t first = after(nuc_start);
  const bool word_at_nucleus = word_boundary_at(nuc_start);

  // The word's shape.
  if (r.token_named(first, u.reduced_i_910) && word_boundary_at(rvm::tok_right(first)) && word_inside_phrase()) {
    setdur(5500, 60);
  } else if (word_at_nucleus && r.token_is(first, u.vow) && word_inside_phrase()) {
    const uint32_t glide = after(rvm::tok_right(first));
    const uint32_t s = r.token_is(glide, u.glid) ? after(rvm::tok_right(glide)) : 0;
    if (r.token_is(glide, u.glid) &&
        (word_boundary_at(rvm::tok_right(glide)) || (r.token_named(s, u.final_s_902) && word_boundary_at(rvm::tok_right(s)))))
      setdur(7500, 70);
    else if (word_boundary_at(rvm::tok_right(first)))
      setdur(6500, 65);
  }

  // The syllable's place.
  const PtrVar word = r.ptr_local(u.word_start.get(r));
  const uint32_t last = before(nuc_end);
  if (same_point(r, u.phone, u.syll_start.get(r), u.phr_start.get(r))) return setdur(6500, 60), true;
  if (same_point(r, u.phone, u.syll_end.get(r), u.phr_end.get(r))) return setdur(7500, 70), true;
  if (word.get() != 0 && r.call(u.following_edge, word)) return setdur(6500, 65), true;
  if (r.token_is(first, u.nasalized)) return setdur(7000, 70), true;
  {
    // The second syllable of its word, with primary stress.
    const uint32_t at = u.syll_start.get(r) == 0 ? 0 : r.context(u.syll_start.get(r), u.syllable);
    const uint32_t syll = at == 0 ? 0 : r.next_token(at, u.syllable);
    const uint32_t prev = at == 0 ? 0 : r.token_before(at, u.syllable, phrase);
    if (syll != 0 && prev != 0 && same_point(r, u.phone, rvm::tok_left(prev), word.get()) &&
        r.field(syll, u.syll_value) == 1)
      return setdur(8000, 80), true;
  }
  if (r.token_named(last, u.offglide_w_911)) {
    const uint32_t v = before(rvm::tok_left(last));
    if (r.token_is(v, u.front)) return setdur(6500, 65), true;
    if (r.token_is(v, u.cent) && r.token_is(after(nuc_end), u.cent)) return setdur(7000, 70), true;
  }
  if (r.token_named(first, u.reduced_u_912)) {
    // A word boundary further on, inside the phrase.
    rvm::Walk walk = r.walk();
    for (uint32_t x = rvm::tok_right(first); x != 0; walk.step()) {
      if (word_boundary_at(x)) return setdur(7000, 70), true;
      const uint32_t p = after(x);
      if (p == 0) break;
      x = rvm::tok_right(p);
    }
  }
  if (r.token_named(first, u.open_a_913) && word_boundary_at(rvm::tok_right(first)) &&
      r.token_is(after(rvm::tok_right(first)), u.vow) && word.get() != 0 && r.call(u.open_class, word))
    return setdur(7000, 70), true;
  // The nucleus the reduced vowel alone, after the two phones of the
  // onset (the nearest first).
  if (r.token_named(last, u.reduced_i_910) && same_point(r, u.phone, rvm::tok_left(last), nuc_start) &&
      u.onset_914.count == 2) {
    const uint32_t p1 = before(nuc_start);
    const uint32_t p2 = p1 == 0 ? 0 : before(rvm::tok_left(p1));
    if (p2 != 0 && r.token_name(p1, u.phone) == u.onset_914.data()[0] &&
        r.token_name(p2, u.phone) == u.onset_914.data()[1]) {
      const uint32_t n = after(nuc_end);
      if (r.token_is(n, u.con) && !r.token_is(n, u.voic) && !r.token_is(n, u.name_R)) return setdur(2000, 30), true;
      if (r.token_is(n, u.con) && r.token_is(n, u.voic) && !r.token_is(n, u.son)) return setdur(3000, 30), true;
      if (r.token_is(n, u.con) && !r.token_is(n, u.name_r)) return setdur(4000, 30), true;
      return setdur(5000, 60), true;
    }
  }
  setdur(5000, 60);
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(shorten_func_unstressed_vows, 10);

}  // namespace ptbr::phonology
