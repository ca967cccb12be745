// The make-up of the nucleus and the size of the syllable and the word:
// time added for nasal vowels and for a vowel and its glide, the
// nucleus of a one-syllable word and of a lone stressed vowel lengthened,
// the syllables without primary stress of a long word shortened the more
// the longer the word, and a closed one-syllable word lengthened by its
// stress level.
#include "Engine/Languages/ptbr/vowel_durations/vowel_durations.h"

namespace ptbr::vowel_durations {

// adjust_for_glides(): two stages, each adding at most one amount, in
// the intonation phrase.
#define POR_GLIDES_USES(X)                                        \
  X(Stream, phone, "phone")                                       \
  X(Stream, word, "word")                                         \
  X(Fence, phrase, "inton_phr")                                   \
  X(Field, stress, "phone.stress")                                \
  X(Value, vow, "phone.class=vow")                                \
  X(Value, con, "phone.class=con")                                \
  X(Value, glid, "phone.manner_of_artic=glid")                    \
  X(Value, nasalized, "phone.nasality=nasalized")                 \
  X(Value, name_e, "phone.name=e")                                \
  X(Value, nasal_e, "phone.name=e~")                              \
  X(Value, name_w, "phone.name=w")                                \
  X(Value, nasal_glide, "phone.name=M")                           \
  X(Ptr, nuc_start, "nuc_start")                                  \
  X(Short, unstressed, "syll_unstressed")                         \
  X(Short, final_syll, "phrase_final_syll")                       \
  X(Short, phrase_final, "c_phrase_final")                        \
  X(Short, pos, "syll_stress_pos")                                \
  X(Short, tonic, "spos_tonic")                                   \
  X(Real, dur, "cur_dur")                                         \
  X(Table<GlideMs>, ms, "glide_additions")
RVM_USES(PorGlidesUses, POR_GLIDES_USES);

// Both stages read the same v1 and g, and nothing in stage 1 rules out stage 2, so one vowel can
// gain twice. An unstressed, oral e before w and a consonant, ahead of the tonic, takes glide and
// then pretonic_e_w, unless the phrase-final case claims stage 2.
bool adjust_for_glides(rvm::Rule& r, const PorGlidesUses& u) {
  using G = GlideMs;
  const Around at{r, u.phone, u.phrase};
  // v1 is found without the fence, because a nucleus that opens the phrase has the phrase boundary
  // at its own start mark. g is fenced, so it is 0 when the vowel is the last phone of the phrase.
  const uint32_t v1 = at.first(u.nuc_start.get(r)), g = at.after_phone(v1);
  auto is = [&](uint32_t t, const rvm::use::Value& v) { return r.token_is(t, v); };
  // The amount goes straight into cur_dur and not through setdur, so the additions have no factor
  // or limit; GlideMs rows hold milliseconds only.
  auto add = [&](G::Row row) { u.dur.set(r, u.dur.get(r) + rvm::Real(u.ms[row].ms)); };
  // This is the syllable's flag, while unstressed_vowel in stage 2 reads the stress field of the
  // phone itself.
  const bool stressed = u.unstressed.get(r) == 0;
  // The glide M is left out, so an unstressed nasalized vowel before M gains nothing in stage 1,
  // and a stressed one falls through to the stressed nasal rows.
  const bool oral_glide = is(g, u.glid) && !is(g, u.nasal_glide);
  // Stage 1.
  if (stressed && is(v1, u.nasal_e)) add(G::stressed_e_nasal);
  else if (is(v1, u.nasalized) && oral_glide) add(G::nasal_glide);
  else if (is(v1, u.vow) && oral_glide) add(G::glide);
  else if (stressed && is(v1, u.nasalized)) add(G::stressed_nasal);
  // Stage 2.
  auto word_after = [&](uint32_t t) { return t != 0 && at.boundary_at(rvm::tok_right(t), u.word); };
  const bool unstressed_vowel = is(v1, u.vow) && r.field(v1, u.stress) == 0;
  const int16_t pos = u.pos.get(r), tonic = u.tonic.get(r);
  const uint32_t after_g = at.after_phone(g);
  // Being first, this case wins over the posttonic one for a vowel and w at the phrase end. It
  // accepts every glide, M included, unlike stage 1.
  if (u.final_syll.get(r) == u.phrase_final.get(r) && is(v1, u.vow) && is(g, u.glid)) {
    add(G::phrase_final_glide);
  } else if (pos > tonic && unstressed_vowel && !is(v1, u.nasalized) && is(g, u.name_w) &&
             (word_after(g) || (is(after_g, u.con) && word_after(after_g)))) {
    // The w either ends the word itself or has a single consonant between it and the word's end.
    add(G::posttonic_w_word_end);
  } else if (pos < tonic && is(v1, u.name_e) && unstressed_vowel && is(g, u.name_w) && is(after_g, u.con)) {
    // A syllable on the tonic (pos equal to tonic) matches neither this case nor the one before
    // it.
    add(G::pretonic_e_w);
  }
  return true;
}
RVM_SHARED(adjust_for_glides);

// word_syll_adjust(): block 1 by the syllable and the word's number of
// syllables, then block 2 for a closed syllable that ends its
// one-syllable word; the neighbours are looked for in the word.
#define POR_WORD_SIZE_USES(X)                                     \
  X(Stream, phone, "phone")                                       \
  X(Stream, word, "word")                                         \
  X(Stream, syllable, "syllable")                                 \
  X(Field, stress, "phone.stress")                                \
  X(Field, syll_value, "syllable.name")                           \
  X(Value, con, "phone.class=con")                                \
  X(Value, nasalized, "phone.nasality=nasalized")                 \
  X(Value, nasal_e, "phone.name=e~")                              \
  X(Value, epen, "phone.diaph_ghost=epen")                        \
  X(Ptr, nuc_start, "nuc_start")                                  \
  X(Ptr, nuc_end, "nuc_end")                                      \
  X(Ptr, syll_start, "cur_syll")                                  \
  X(Ptr, syll_end, "cur_syll_end")                                \
  X(Ptr, word_start, "word_start_ptr")                            \
  X(Ptr, word_end, "word_end_ptr")                                \
  X(Short, syll_stress, "syll_stress")                            \
  X(Short, last_word, "phrase_last_word")                         \
  X(Short, yes, "c_yes")                                          \
  X(Short, in_word, "syll_in_word")                               \
  X(Short, level, "word_stress_level")                            \
  X(Text, plural, "speech.plural_s")                              \
  X(Text, plural_voiced, "vowel_durations.plural_z")              \
  X(Table<WordSizeFactors>, f, "word_size_factors")               \
  X(Rule, setdur, "setdur")
RVM_USES(PorWordSizeUses, POR_WORD_SIZE_USES);

bool word_syll_adjust(rvm::Rule& r, const PorWordSizeUses& u) {
  using W = WordSizeFactors;
  // The nucleus and the syllable are read unfenced, since they may start on a word boundary; only
  // the look past the nucleus in block 2 must stop at the word's end.
  const Around inside{r, u.phone, -1}, at{r, u.phone, u.word};
  const uint32_t v1 = inside.first(u.nuc_start.get(r));
  if (r.token_is(v1, u.epen)) return false;
  auto step = [&](W::Row row) { scale(r, u.setdur, u.f[row]); };
  // The word's syllables, counted up to ten (-1: the walk cannot run),
  // and the value of its first.
  int k = -1;
  int32_t first_value = -1;
  if (u.word_start.get(r) != 0 && u.word_end.get(r) != 0) {
    const uint32_t end = r.context(u.word_end.get(r), u.syllable);
    uint32_t mark = r.context(u.word_start.get(r), u.syllable);
    rvm::Walk walk = r.walk();
    // The end test comes before each read, so a word of three syllables passes n = 0, 1, 2 and
    // sets k = 3 on the fourth pass. If the syllables run out before the end mark is met, k stays
    // -1.
    for (int n = 0; mark != 0 && end != 0 && n <= 10; walk.step()) {
      if (r.only_marks_between(mark, end, u.syllable)) {
        k = n;
        break;
      }
      const uint32_t s = r.next_token(mark, u.syllable);
      if (s == 0) break;
      if (n == 0) first_value = r.field(s, u.syll_value);
      ++n;
      mark = rvm::tok_right(s);
      // Set as soon as the tenth syllable is read, so longer words also leave the loop with k =
      // 10.
      if (n == 10) k = 10;
    }
  }
  // The current syllable's phones: its first, and how many (up to 3).
  const uint32_t first = inside.first(u.syll_start.get(r));
  int phones = 0;
  for (uint32_t t = first; t != 0 && phones < 3; t = inside.after_phone(t)) {
    ++phones;
    // The walk is unfenced, so this test is what keeps it inside the syllable. With a null
    // syllable end it stops after one phone, and phones is 1.
    if (u.syll_end.get(r) == 0 || r.only_marks_between(rvm::tok_right(t), r.context(u.syll_end.get(r), u.phone), u.phone))
      break;
  }
  // Block 1.
  if (k == 1 && first_value == 1 && r.token_is(v1, u.nasalized) && !r.token_is(v1, u.nasal_e)) {
    // Only the first matching case of block 1 applies. A stressed e~ is kept out here but may
    // still match the cases below.
    step(W::stressed_nasal_monosyllable);
  } else if (first != 0 && r.field(first, u.stress) == 1 && phones == 1) {
    // The word's size is not asked: a lone stressed vowel lengthens in a long word too.
    step(W::stressed_lone_vowel);
  } else if (k == 1 && phones == 2) {
    step(W::two_phone_monosyllable);
  } else if (u.syll_stress.get(r) == 1) {
  } else if (u.last_word.get(r) == u.yes.get(r) && u.syll_end.get(r) != 0 && u.word_end.get(r) != 0 &&
             r.same(u.syll_end, u.word_end)) {
  } else if (k == 1 || k == 2) {
  } else {
    // The empty branches above exempt a syllable with primary stress, the last syllable of the
    // last word, and words of one or two syllables. For the rest k picks the row: k = 5 gives
    // index 2, five. A k of -1 or 0 also arrives here and takes ten_or_more.
    static constexpr W::Row kBySize[] = {W::three, W::four, W::five, W::six, W::seven, W::eight, W::nine};
    step(k >= 3 && k <= 9 ? kBySize[k - 3] : W::ten_or_more);
  }
  // Block 2.
  const uint32_t n1 = at.after(u.nuc_end.get(r)), n2 = at.after_phone(n1);
  auto word_after = [&](uint32_t t) { return t != 0 && at.boundary_at(rvm::tok_right(t), u.word); };
  const bool closes_word =
      word_after(n1) || ((r.token_named(n2, u.plural) || r.token_named(n2, u.plural_voiced)) && word_after(n2));
  // Block 2 does not depend on block 1, so both can scale the duration: a two-phone word of vowel
  // and consonant at level 2 normally takes two_phone_monosyllable and then closed_level_2.
  if (u.in_word.get(r) == 1 && r.token_is(n1, u.con) && closes_word) {
    const int16_t level = u.level.get(r);
    // A level of 0 or below leaves the duration as block 1 made it.
    if (level > 2) step(W::closed_emphasised);
    else if (level == 2) step(W::closed_level_2);
    else if (level == 1) step(W::closed_level_1);
  }
  return true;
}
RVM_SHARED(word_syll_adjust);

}  // namespace ptbr::vowel_durations
