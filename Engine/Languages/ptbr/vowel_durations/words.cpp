// The word round the nucleus: a one-syllable phrase, a word set off by
// the pause inside its phrase, unstressed vowels that meet other vowels,
// the test for a content word, and the time of the glide that ends a
// nucleus. Nothing of another intonation phrase is a neighbour.
#include "Engine/Languages/ptbr/vowel_durations/vowel_durations.h"

namespace ptbr::vowel_durations {
namespace {

// The phones read leftwards from the mark (the nearest first) are the
// literal's, in its order.
bool spells_leftwards(const rvm::Rule& r, const Around& at, uint32_t mark, const rvm::use::Text& t) {
  // The mark is a position between phones, so the first phone compared is the one that ends there:
  // data()[0] belongs to it, and higher indices lie further left. For a literal of two phones,
  // data()[1] names the phone before the nearest one.
  uint32_t phone = at.before(mark);
  for (int k = 0; k < t.count; ++k) {
    // Running out of phones is a mismatch: a literal of three with two phones left of the mark
    // fails at k = 2.
    if (phone == 0 || r.token_name(phone, t.stream) != t.data()[k]) return false;
    if (k + 1 < t.count) phone = at.before_phone(phone);
  }
  return true;
}

}  // namespace

// adjust_single_word(): a syllable that is its phrase's first and last,
// then every nucleus of a word the pause follows inside its phrase (more
// when the pause also precedes it).
#define POR_SINGLE_WORD_USES(X)                                   \
  X(Stream, phone, "phone")                                       \
  X(Fence, phrase, "inton_phr")                                   \
  X(Value, vow, "phone.class=vow")                                \
  X(Value, con, "phone.class=con")                                \
  X(Value, son, "phone.sonority=son")                             \
  X(Value, nasal_glide, "phone.name=M")                           \
  X(Ptr, nuc_end, "nuc_end")                                      \
  X(Ptr, word_start, "word_start_ptr")                            \
  X(Ptr, word_end, "word_end_ptr")                                \
  X(Ptr, phr_start, "phr_start")                                  \
  X(Ptr, phr_end, "phr_end")                                      \
  X(Short, syll_in_phrase, "phr_syll_count")                      \
  X(Short, final_syll, "phrase_final_syll")                       \
  X(Short, phrase_final, "c_phrase_final")                        \
  X(Text, pause, "speech.lengthening")                            \
  X(Table<SingleWordFactors>, f, "single_word_factors")           \
  X(Rule, setdur, "setdur")
RVM_USES(PorSingleWordUses, POR_SINGLE_WORD_USES);

// The two numbered steps are independent, and a nucleus that meets both conditions is scaled
// twice. Step 1 picks one of three rows, step 2 at most one. In step 2 a word with pauses on both
// sides that starts its phrase still counts as before_pause, since between_pauses also asks that
// the word's start lie inside the phrase.
bool adjust_single_word(rvm::Rule& r, const PorSingleWordUses& u) {
  using S = SingleWordFactors;
  const Around at{r, u.phone, u.phrase};
  auto step = [&](S::Row row) { scale(r, u.setdur, u.f[row]); };
  // True when both pointers are set and mark the same place. A pointer at 0 gives false, and step
  // 2 negates the result, so an unset phrase edge reads as a word edge inside the phrase and does
  // not block the scaling.
  auto same = [&](const rvm::use::Ptr& a, const rvm::use::Ptr& b) {
    return a.get(r) != 0 && b.get(r) != 0 && r.same(a, b);
  };
  // 1.
  if (u.syll_in_phrase.get(r) == 1 && u.final_syll.get(r) == u.phrase_final.get(r)) {
    const uint32_t vl = at.last(u.nuc_end.get(r)), n1 = at.after(u.nuc_end.get(r));
    // The glide row needs a last phone that exists, hence the test for 0 ahead of two negated
    // tests. A nucleus ending in M is not counted as a glide here and goes on to the next phone: M
    // before a non-sonorant consonant takes before_obstruent, M before a sonorant takes otherwise.
    if (vl != 0 && !r.token_is(vl, u.vow) && !r.token_is(vl, u.nasal_glide)) step(S::glide);
    else if (r.token_is(n1, u.con) && !r.token_is(n1, u.son)) step(S::before_obstruent);
    else step(S::otherwise);
  }
  // 2.
  if (r.token_named(at.after(u.word_end.get(r)), u.pause) && !same(u.word_end, u.phr_end))
    step(r.token_named(at.before(u.word_start.get(r)), u.pause) && !same(u.word_start, u.phr_start)
             ? S::between_pauses
             : S::before_pause);
  return true;
}
RVM_SHARED(adjust_single_word);

// shorten_adjacent_vows(): the first group whose entry holds decides,
// even when none of its rows applies.
#define POR_ADJACENT_USES(X)                                      \
  X(Stream, phone, "phone")                                       \
  X(Stream, word, "word")                                         \
  X(Fence, phrase, "inton_phr")                                   \
  X(Field, stress, "phone.stress")                                \
  X(Value, vow, "phone.class=vow")                                \
  X(Value, nasalized, "phone.nasality=nasalized")                 \
  X(Value, name_i, "phone.name=i")                                \
  X(Value, name_u, "phone.name=u")                                \
  X(Ptr, nuc_start, "nuc_start")                                  \
  X(Ptr, nuc_end, "nuc_end")                                      \
  X(Ptr, word_end, "word_end_ptr")                                \
  X(Text, affricate_t, "vowel_durations.i_after_t_affricate")    \
  X(Text, affricate_d, "vowel_durations.i_after_d_affricate")    \
  X(Text, reduced_e, "speech.reduced_e")                          \
  X(Text, reduced_o, "vowel_durations.reduced_o")                 \
  X(Text, open_vowel, "vowel_durations.hiatus_a")                 \
  X(Table<AdjacentFactors>, f, "adjacent_vowel_factors")          \
  X(Rule, setdur, "setdur")
RVM_USES(PorAdjacentUses, POR_ADJACENT_USES);

// Three groups are tried in order: a stressed vowel to the right in the word, a stressed phone to
// the left in the word, then word-final nuclei and runs of unstressed vowels. A nucleus between
// two stressed vowels is therefore judged by the right one alone, and at most one row is applied
// per call.
bool shorten_adjacent_vows(rvm::Rule& r, const PorAdjacentUses& u) {
  using A = AdjacentFactors;
  const Around at{r, u.phone, u.phrase};
  auto step = [&](A::Row row) { scale(r, u.setdur, u.f[row]); };
  const uint32_t nuc_start = u.nuc_start.get(r), nuc_end = u.nuc_end.get(r);
  const uint32_t v1 = at.first(nuc_start), vl = at.last(nuc_end);
  const uint32_t p = at.before(nuc_start), n1 = at.after(nuc_end);
  auto vowel_with = [&](uint32_t t, int32_t s) { return r.token_is(t, u.vow) && r.field(t, u.stress) == s; };
  auto stress_of = [&](uint32_t t) { return t == 0 ? -1 : r.field(t, u.stress); };
  const bool single = r.token_is(v1, u.vow) && vl == v1;
  // The literals are read leftwards from the nucleus end, so their first element is matched with
  // the last phone of the nucleus. Both groups ask this before reduced(), so a nucleus that fits
  // both takes the affricate row.
  auto affricate_i = [&] {
    return spells_leftwards(r, at, nuc_end, u.affricate_t) || spells_leftwards(r, at, nuc_end, u.affricate_d);
  };
  auto reduced = [&] { return r.token_named(vl, u.reduced_o) || r.token_named(vl, u.reduced_e); };
  if (!at.boundary_at(nuc_end, u.word) && vowel_with(n1, 1)) {
    if (affricate_i()) step(A::before_stressed_affricate);
    else if (reduced()) step(A::before_stressed_high);
    return true;
  }
  // The vowel test looks at the phone after the nucleus's first phone, which in a nucleus of
  // several phones is its second phone and not n1. The left neighbour is tested for its stress
  // alone, not for being a vowel.
  if (!at.boundary_at(nuc_start, u.word) && stress_of(p) == 1 && r.token_is(at.after_phone(v1), u.vow)) {
    if (affricate_i()) step(A::after_stressed_affricate);
    else if (reduced()) step(A::after_stressed_high);
    return true;
  }
  if (nuc_end != 0 && u.word_end.get(r) != 0 && r.same(u.nuc_end, u.word_end)) {
    // The word ends here, so n1 opens the next word. A nasalized last phone is kept from the
    // unstressed row but not from the two stressed ones. Of those the narrower comes first: i or u
    // before the open vowel would otherwise take the general row.
    if (vl != 0 && !r.token_is(vl, u.nasalized) && vowel_with(n1, 0)) step(A::word_final_before_unstressed);
    else if (vowel_with(n1, 1) && r.token_is_any(vl, u.name_i, u.name_u) && r.token_named(n1, u.open_vowel))
      step(A::word_final_high_before_stressed);
    else if (vowel_with(n1, 1)) step(A::word_final_before_stressed);
  } else if (!at.boundary_at(nuc_start, u.word) && vowel_with(p, 0) && vowel_with(v1, 0) && single) {
    // With stresses written left to right and the nucleus in brackets, 0 [0] 0 gives
    // between_unstressed, and so does 0 0 [0] 0, since the right neighbour is tested first. 0 0
    // [0] before a consonant gives after_two_unstressed, provided no word boundary separates the
    // two earlier vowels.
    const uint32_t p2 = at.before_phone(p);
    if (vowel_with(n1, 0)) step(A::between_unstressed);
    else if (!at.boundary_at(rvm::tok_left(p), u.word) && vowel_with(p2, 0)) step(A::after_two_unstressed);
  }
  return true;
}
RVM_SHARED(shorten_adjacent_vows);

// is_open_class(word): the word that starts at the position is a content
// word (success) or not (failure); no word there is not.
#define POR_OPEN_CLASS_USES(X)                                    \
  X(Stream, word, "word")                                         \
  X(Field, level, "word.stress_level")                            \
  X(Value, ser, "word.subcat=ser")                                \
  X(Value, estar, "word.subcat=estar")                            \
  X(Value, ter, "word.subcat=ter")                                \
  X(Value, haver, "word.subcat=haver")                            \
  X(Value, dever, "word.subcat=dever")                            \
  X(Value, poss, "word.subcat=poss")                              \
  X(Value, subj, "word.subcat=subj")                              \
  X(Value, obj, "word.subcat=obj")                                \
  X(Value, mais, "word.subcat=mais")                              \
  X(Value, muito, "word.subcat=muito")                            \
  X(Value, prop_name, "word.subcat=prop_name")                    \
  X(Value, nounadj, "word.category=nounadj")                      \
  X(Value, noun_verb, "word.category=noun_verb")                  \
  X(Value, verb, "word.category=verb")                            \
  X(Value, adv, "word.category=adv")                              \
  X(Value, inf, "word.cat2=inf")                                  \
  X(Value, prespart, "word.cat2=prespart")                        \
  X(Value, pastpart, "word.cat2=pastpart")                        \
  X(Value, unknown, "word.number=unknown")                        \
  X(Short, level_one, "stress_level_one")
RVM_USES(PorOpenClassUses, POR_OPEN_CLASS_USES);

// Exclusions come before inclusions, and the order matters: a word can carry both a subcat and a
// category, so a ser that is also a verb has to be turned away before the category test would
// accept it.
bool is_open_class(rvm::Rule& r, const PorOpenClassUses& u, rvm::PtrVar word) {
  if (word.get() == 0 || !r.scan(word, u.word, rvm::rightwards, rvm::unfenced) || !r.token_next(u.word)) return false;
  const uint32_t w = r.token_at_scan(u.word);
  auto is = [&](const rvm::use::Value& v) { return r.token_is(w, v); };
  if (is(u.ser) || is(u.estar)) return false;
  // At or above level_one these three are not accepted here but go on to the later tests. A ter of
  // category verb whose level equals level_one reaches the category line and returns true; one
  // level lower it returns false.
  if ((is(u.ter) || is(u.haver) || is(u.dever)) && r.field(w, u.level) < u.level_one.get(r)) return false;
  if (is(u.poss) || is(u.subj) || is(u.obj)) return false;
  if (is(u.nounadj) || is(u.noun_verb) || is(u.verb) || is(u.adv)) return true;
  if (is(u.mais) || is(u.muito) || is(u.prop_name) || is(u.inf) || is(u.prespart) || is(u.pastpart)) return true;
  return is(u.unknown);
}
RVM_SHARED(is_open_class);

// get_por_non_vowels(): the time of the glide that ends the nucleus, by
// its glide's rule, as one segment over the glide; a nucleus that ends in
// none of them gets nothing.
#define POR_NON_VOWELS_USES(X)                                    \
  X(Stream, phone, "phone")                                       \
  X(Ptr, nuc_end, "nuc_end")                                      \
  X(Short, kind, "pause_seg_kind")                                 \
  X(Text, nasal_y, "vowel_durations.nasal_glide_Y")               \
  X(Text, nasal_w, "vowel_durations.nasal_glide_W")               \
  X(Text, glide_y, "vowel_durations.glide_y")                     \
  X(Text, glide_w, "speech.glide_w")                              \
  X(Text, nasal_m, "vowel_durations.nasal_glide_M")               \
  X(Table<GlideMs>, ms, "glide_additions")                        \
  X(Rule, glide, "por_glide_dur")                                 \
  X(Rule, glide_y_dur, "por_glide_y_dur")                         \
  X(Rule, glide_w_dur, "por_glide_w_dur")                         \
  X(Rule, insert_dur, "insert_dur")
RVM_USES(PorNonVowelsUses, POR_NON_VOWELS_USES);

// One local, d, carries the time out of whichever branch is taken: the glide rules are given it to
// fill, and M sets it from the table. The last phone of the nucleus alone picks the branch, and
// failure is returned before insert_dur is reached.
bool get_por_non_vowels(rvm::Rule& r, const PorNonVowelsUses& u) {
  const Around at{r, u.phone, -1};
  const uint32_t vl = at.last(u.nuc_end.get(r));
  const rvm::ShortVar d = r.short_local(0);
  if (r.token_named(vl, u.nasal_y) || r.token_named(vl, u.nasal_w)) r.call(u.glide, d);
  else if (r.token_named(vl, u.glide_y)) r.call(u.glide_y_dur, d);
  else if (r.token_named(vl, u.glide_w)) r.call(u.glide_w_dur, d);
  else if (r.token_named(vl, u.nasal_m)) d.set(r, static_cast<int32_t>(u.ms[GlideMs::nasal_glide_M].ms));
  else return false;
  // The segment begins at the left edge of the last phone and runs to nuc_end, so in a nucleus of
  // vowel plus glide the vowel's part is not covered.
  const rvm::PtrVar from = r.ptr_local(rvm::tok_left(vl));
  const rvm::RealVar ms = r.real_local(rvm::Real(d.get()));
  const rvm::IntVar kind = r.int_local(u.kind.get(r));
  r.call(u.insert_dur, ms, from, u.nuc_end, kind);
  return true;
}
RVM_SHARED_LOCALS(get_por_non_vowels, 6);

}  // namespace ptbr::vowel_durations
