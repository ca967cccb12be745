// The France sequence of a vowel nucleus's duration: a start value by the
// vowel, then, each step rewriting nuc_dur, the phrase-medial context, the
// syllable's stress, the word's stress and accent, the end of the phrase
// and the phrase of one syllable. The order is part of the result: setdur
// rounds and bounds at each step.
#include "Engine/Languages/frfr61/vowel_durations/context.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace frfr61::vowel_durations {
namespace {

// The phones, features and pointers the steps read.
#define FREN_NUC_CONTEXT(X)                              \
  X(Stream, phone, "phone")                              \
  X(Fences, fence, "speech.nuc_fence_stream")            \
  X(Streams, sync, "speech.nuc_sync_stream")             \
  X(Value, vow, "phone.class=vow")                       \
  X(Value, con, "phone.class=con")                       \
  X(Value, glide, "phone.class=glide")                   \
  X(Value, voic, "phone.voicing=voic")                   \
  X(Value, stop, "phone.manner_of_artic=stop")           \
  X(Value, fric, "phone.manner_of_artic=fric")           \
  X(Value, nasalized, "phone.nasality=nasalized")        \
  X(Value, high, "phone.height=high")                    \
  X(Value, mid, "phone.height=mid")                      \
  X(Value, low, "phone.height=low")                      \
  X(Ptr, nuc_start, "nuc_start_ptr")                     \
  X(Ptr, nuc_end, "nuc_end_ptr")                         \
  X(Text, np1, "speech.nuc_phone_1")                     \
  X(Text, np2, "speech.nuc_phone_2")                     \
  X(Text, np3, "speech.nuc_phone_3")                     \
  X(Real, dur, "nuc_dur")                                \
  SETDUR_USES(X)

// The position is a boundary of the stream list's one stream.
bool boundary(const rvm::Rule& r, const rvm::use::Streams& list, uint32_t mark) {
  // Only the first stream of the list is asked, so further streams in it have no effect here. An
  // unset mark, 0, answers false, which the callers read as no boundary.
  return mark != 0 && r.on_stream(mark, list.data()[0]);
}

// do_stanfren_dur(): the seven steps, whatever each answers.
#define DO_STANFREN_USES(X)                                   \
  X(Rule, start, "assign_stanfren_start_dur")                 \
  X(Rule, medial, "adjust_stanfren_phrase_med_vowels")        \
  X(Rule, syll_stress, "make_syllable_stress_adjustments")    \
  X(Rule, word_stress, "make_stanfren_word_stress_adjustments") \
  X(Rule, accent, "adjust_dur_pitch_accent")                  \
  X(Rule, final, "adjust_stanfren_phrase_fin_vowels")         \
  X(Rule, single, "adjust_stanfren_single_word")
RVM_USES(DoStanfrenUses, DO_STANFREN_USES);

// The steps pass nothing to each other directly: each is a separate rule that reads the chart and
// the shared pointers afresh, and the running value lives in nuc_dur. The start rule has to come
// first, since the later ones scale whatever nuc_dur holds at that moment.
bool do_stanfren_dur(rvm::Rule& r, const DoStanfrenUses& u) {
  // The array fixes the order of the calls. Because setdur rounds and bounds after each step,
  // swapping two entries can change the final duration even where the product of their factors is
  // the same.
  for (const rvm::use::Rule* step : {&u.start, &u.medial, &u.syll_stress, &u.word_stress, &u.accent, &u.final, &u.single})
    r.call(*step);
  // The answers of the calls are dropped, so a step that finds no case for this vowel does not
  // keep the later ones from running.
  return true;
}

// assign_stanfren_start_dur(): the value of the first start literal the
// vowel is. Every vowel the French rules make has one (the data's test
// holds them to it), so no nucleus keeps the value of the one before.
constexpr char kStartVowels[] =
    "speech.start_vowel_1 speech.start_vowel_2 speech.start_vowel_3 speech.start_vowel_4 speech.start_vowel_5 "
    "speech.start_vowel_6 speech.start_vowel_7 speech.start_vowel_8 speech.start_vowel_9 speech.start_vowel_10 "
    "speech.start_vowel_11 speech.start_vowel_12 speech.start_vowel_13 speech.start_vowel_14 speech.start_vowel_15";
// This view lists just what the start value needs. The rule writes nuc_dur outright instead of
// scaling it, so it does without the shared context and the setdur entries that the factor steps
// carry.
#define START_USES(X)                     \
  X(Stream, phone, "phone")               \
  X(Ptr, nuc_start, "nuc_start_ptr")      \
  X(Real, dur, "nuc_dur")                 \
  X(Texts, v, kStartVowels)               \
  X(Table<StartVowel>, ms, "start_vowel_ms")
RVM_USES(StartUses, START_USES);

// The vowel is compared with the literals in order, and the place of the first match picks the row
// through kRows. A vowel that matches the ninth literal stops at k = 8, and kRows[8] is v9_10, so
// it shares its milliseconds with the tenth. A new literal needs its name in kStartVowels, an
// entry at the same place in kRows and a higher loop bound.
bool assign_stanfren_start_dur(rvm::Rule& r, const StartUses& u) {
  // Read by place: literal k+1 takes row kRows[k], the table's groups.
  static constexpr StartVowel::Row kRows[] = {
      StartVowel::v1_3, StartVowel::v1_3,  StartVowel::v1_3, StartVowel::v4,    StartVowel::v5_7,
      StartVowel::v5_7, StartVowel::v5_7,  StartVowel::v8,   StartVowel::v9_10, StartVowel::v9_10,
      StartVowel::v11,  StartVowel::v12_15, StartVowel::v12_15, StartVowel::v12_15, StartVowel::v12_15};
  // The vowel is the first phone to the right of the nucleus start, with the marks between passed
  // over. An unset start pointer gives 0 here.
  const uint32_t v = neighbour(r, u.phone, u.nuc_start.get(r), rvm::Dir::right);
  for (int k = 0; k < 15; ++k)
    if (r.token_named(v, u.v[k])) return u.dur.set(r, rvm::Real(u.ms[kRows[k]].ms));
  // Without a match nuc_dur is left as it was, and the following steps would scale that older
  // value. This is why the literals have to cover the vowels that can arrive here.
  return true;
}

// adjust_stanfren_phrase_med_vowels(): a vowel before a vowel or glide,
// between voiceless obstruents, before a voiced fricative (r among them)
// or l, or before a voiced consonant; then the onset's part.
#define MED_USES(X) FREN_NUC_CONTEXT(X)                  \
  X(Value, glid, "phone.manner_of_artic=glid")           \
  X(Value, son, "phone.sonority=son")                    \
  X(Value, name_i, "phone.name=i")                       \
  X(Value, name_e, "phone.name=e")                       \
  X(Value, name_E, "phone.name=E")                       \
  X(Value, name_y, "phone.name=y")                       \
  X(Value, name_u, "phone.name=u")                       \
  X(Value, name_l, "phone.name=l")                       \
  X(Value, name_r, "phone.name=r")                       \
  X(Short, syll_stress, "syll_stress")                   \
  X(Short, word_sylls, "word_syll_count")                \
  X(Table<MedFactors>, f, "phrase_med_factors")          \
  X(Rule, pre_vocalic, "pre_vocalic_adjustments")        \
  X(Rule, onset, "onset_effects")
// The shared context is part of this view because the body hands the view whole to Around and to
// scale; the entries added here are the ones the body reads itself.
RVM_USES(MedUses, MED_USES);

// One chain of cases picks at most one factor for the vowel, from the phone before it (P) and the
// two after it (N1, N2). The first outer case that holds closes the chain even when its inner
// tests choose no row, so moving a case up takes vowels away from those below it.
bool adjust_stanfren_phrase_med_vowels(rvm::Rule& r, const MedUses& u) {
  const Around a(r, u);
  // Voiceless is tested as the lack of the voiced value, so the phone must also be a stop or a
  // fricative; otherwise any phone without that value would pass.
  auto voiceless_obstruent = [&](uint32_t t) { return t != 0 && !a.is(t, u.voic) && (a.is(t, u.stop) || a.is(t, u.fric)); };
  auto voiced_fric = [&](uint32_t t) { return a.is(t, u.voic) && a.is(t, u.fric); };
  // The consonants r and l are left out although they may be voiced, because they have rows of
  // their own in the cases above and below.
  auto voiced_con = [&](uint32_t t) {
    return a.is(t, u.con) && a.is(t, u.voic) && !a.is(t, u.name_r) && !a.is(t, u.name_l);
  };
  auto step = [&](MedFactors::Row row) { scale(r, u, u.f[row]); };
  // True while no boundary of the sync stream stands directly after the vowel. Some of the rows
  // below depend on it, others do not.
  const bool open_after_v = !boundary(r, u.sync, after(a.V));
  if (a.is(a.N1, u.vow) || a.is(a.N1, u.glide)) {
    // The factor for a following vowel or glide is left to a rule of its own; no row of this table
    // is applied as well.
    r.call(u.pre_vocalic);
  } else if (voiceless_obstruent(a.P) && voiceless_obstruent(a.N1)) {
    // Other vowels between two voiceless obstruents keep their duration: they match neither list,
    // and the later cases are no longer tried.
    if (a.is(a.V, u.name_i) || a.is(a.V, u.name_e) || a.is(a.V, u.name_E))
      step(MedFactors::short_front);
    else if (a.is(a.V, u.name_y) || a.is(a.V, u.name_u))
      step(MedFactors::short_round);
  } else if (voiced_fric(a.N1) || (a.named(a.N1, u.np2) && voiced_fric(a.N2))) {
    // The cluster needs N1 and N2 to stand together, so a sync boundary between them rules it out.
    // A boundary between the vowel and N1 is not asked about here.
    if (a.named(a.N1, u.np3) && !boundary(r, u.sync, after(a.N1)) && (a.is(a.N2, u.con) || a.is(a.N2, u.glid))) {
      // Stress 1 is tested before the syllable count. In a word of two syllables, stress 1 gives
      // r_cluster_stressed and stress 0 gives r_cluster_secondary; in a word of three, stress 0
      // gives r_cluster_other and stress 2 still gives r_cluster_secondary.
      const int16_t stress = u.syll_stress.get(r);
      step(stress == 1 ? MedFactors::r_cluster_stressed
           : (u.word_sylls.get(r) == 2 || stress == 2) ? MedFactors::r_cluster_secondary
                                                        : MedFactors::r_cluster_other);
    } else if (open_after_v && a.named(a.N1, u.np3)) {
      // Reached when the cluster test failed: N2 is neither consonant nor glide, or a sync
      // boundary parts it from N1.
      step(MedFactors::before_r);
    } else if (a.is(a.N1, u.name_l) && !a.is(a.N2, u.vow)) {
      // This row does not ask for open_after_v, so it also holds across a sync boundary after the
      // vowel, where before_r and voiced_fric do not.
      step(MedFactors::before_l);
    } else if (open_after_v) {
      step(MedFactors::voiced_fric);
    }
  } else if ((a.is(a.N1, u.son) && voiced_con(a.N2)) || voiced_con(a.N1)) {
    // A lone r or l in N1 cannot get here through the second half, since voiced_con rejects both.
    // It needs the first half: a sonorant N1 with a voiced consonant other than r and l in N2.
    step(MedFactors::voiced_con);
  } else if (a.named(a.N1, u.np2)) {
    // The last resort for nuc_phone_2 in N1, once N2 has turned out to be no voiced fricative and
    // the voiced consonant case has failed too.
    step(MedFactors::before_l_alone);
  }
  // The onset's part stands outside the chain, so it runs for each vowel that comes through this
  // rule, whether or not a factor was applied above.
  r.call(u.onset);
  return true;
}

// make_syllable_stress_adjustments(): the step of the syllable's stress, in
// the France dialect.
#define SYLL_STRESS_USES(X)                              \
  X(Stream, phone, "phone")                              \
  X(Ptr, nuc_start, "nuc_start_ptr")                     \
  X(Text, np1, "speech.nuc_phone_1")                     \
  X(Short, syll_stress, "syll_stress")                   \
  X(Short, dialect, "dialect_id")                        \
  X(Short, standard, "dialect_standard")                 \
  X(Rule, zero, "stress_zero_syll")                      \
  X(Rule, one, "stanfren_stress_one_syll")               \
  X(Rule, two, "stanfren_stress_two_syll")
RVM_USES(SyllStressUses, SYLL_STRESS_USES);

// This is a dispatcher and changes no duration itself. It leaves at once for nuc_phone_1 and for a
// dialect other than the standard one, and a stress value outside 0 to 2 calls nothing.
bool make_syllable_stress_adjustments(rvm::Rule& r, const SyllStressUses& u) {
  if (r.token_named(neighbour(r, u.phone, u.nuc_start.get(r), rvm::Dir::right), u.np1)) return true;
  if (u.dialect.get(r) != u.standard.get(r)) return true;
  switch (u.syll_stress.get(r)) {
    case 0: r.call(u.zero); break;
    case 1: r.call(u.one); break;
    case 2: r.call(u.two); break;
    default: break;
  }
  return true;
}

// stanfren_stress_one_syll(): a stressed vowel before an unstressed and
// then a stressed syllable, before a stressed phone, or short and open at
// a word's end.
#define STRESS_ONE_USES(X) FREN_NUC_CONTEXT(X)          \
  X(Stream, syllable, "syllable")                       \
  X(Field, syll_value, "syllable.name")                 \
  X(Field, stress, "phone.stress")                      \
  X(Ptr, syll_end, "cur_syll_ptr")                      \
  X(Text, sv3, "speech.start_vowel_3")                  \
  X(Table<StressOneFactors>, f, "stress_one_factors")
RVM_USES(StressOneUses, STRESS_ONE_USES);

// After one excluded context, the three cases are tried in order and at most one factor is
// applied. The first two look past the end of the syllable, the third only at the vowel and the
// boundary after it.
bool stanfren_stress_one_syll(rvm::Rule& r, const StressOneUses& u) {
  const Around a(r, u);
  auto step = [&](StressOneFactors::Row row) { scale(r, u, u.f[row]); };
  auto liquid = [&](uint32_t t) { return a.named(t, u.np2) || a.named(t, u.np3); };
  // A consonant with nuc_phone_2 or nuc_phone_3, in either order, followed by nuc_phone_1 leaves
  // the duration untouched, before any of the cases below is looked at.
  if (((a.is(a.N1, u.con) && liquid(a.N2)) || (liquid(a.N1) && a.is(a.N2, u.con))) && a.named(a.N3, u.np1)) return true;
  const uint32_t end = u.syll_end.get(r);
  // The next two syllables are found one from the other, with 0 carried along: an unset end or a
  // missing first syllable also makes s2 0, so testing s2 alone below covers both.
  const uint32_t s1 = end == 0 ? 0 : r.token_after(end, u.syllable);
  const uint32_t s2 = s1 == 0 ? 0 : r.token_after(rvm::tok_right(s1), u.syllable);
  const uint32_t next = end == 0 ? 0 : r.token_after(end, u.phone);
  // The pattern is read from the syllable values 0 then 1, and the phone after the syllable must
  // be a vowel. Height goes before nasality, so a vowel that is both high and nasalized takes the
  // high row.
  if (s2 != 0 && r.field(s1, u.syll_value) == 0 && r.field(s2, u.syll_value) == 1 && a.is(next, u.vow)) {
    step(a.is(a.V, u.high) ? StressOneFactors::high : a.is(a.V, u.nasalized) ? StressOneFactors::nasal : StressOneFactors::other);
  } else if (next != 0 && r.field(next, u.stress) == 1) {
    // The stress is read from the phone that follows the syllable's end, which need not be N1 when
    // the syllable closes with consonants.
    step(StressOneFactors::before_stressed);
  } else if (a.named(a.V, u.sv3) && boundary(r, u.sync, after(a.V))) {
    step(StressOneFactors::final_short);
  }
  return true;
}

// V is the last vowel of its unit of the fence stream, a final
// nuc_phone_1 aside: from `from` over the phones that are no vowels.
template <class U>
bool last_in_unit(rvm::Rule& r, const U& u, int32_t fence, uint32_t from) {
  // The walk goes right one chart step at a time, testing each mark for the fence before it moves
  // on. A vowel, one consonant and then the fence answers true at the mark after the consonant.
  // With another vowel before the fence the answer is false, unless that vowel is nuc_phone_1 and
  // the fence follows it directly.
  rvm::Walk walk = r.walk();
  for (uint32_t x = from; x != 0;) {
    // The starting mark is tested too, so a vowel that stands right against the fence is last
    // without any phone being read.
    if (r.on_stream(x, fence)) return true;
    const uint32_t next = r.step(x, u.phone);
    // Running out of the chart counts as the end of the unit.
    if (next == 0) return true;
    if (rvm::is_mark(next)) {
      x = next;
      continue;
    }
    if (r.token_is(next, u.vow))
      return r.token_named(next, u.np1) && r.boundary_over_marks(rvm::tok_right(next), u.phone, fence);
    x = rvm::tok_right(next);
    walk.step();
  }
  // Reached when the position is 0, as with an unset starting pointer: the vowel then does not
  // count as last.
  return false;
}

// adjust_stanfren_phrase_fin_vowels(): the last vowel of its unit, by the
// vowel before it, its height or its nasality; then the comma phrase's.
#define PHRASE_FIN_USES(X) FREN_NUC_CONTEXT(X)          \
  X(Stream, phrase, "inton_phr")                        \
  X(Value, comma, "inton_phr.type=,")                   \
  X(Ptr, syll_start, "syll_loop_ptr")                   \
  X(Ptr, phrase_start, "phrase_start_ptr")              \
  X(Ptr, phrase_end, "phrase_end_ptr")                  \
  X(Text, np4, "speech.nuc_phone_4")                    \
  X(Text, sv5, "speech.start_vowel_5")                  \
  X(Table<PhraseFinFactors>, f, "phrase_fin_factors")
RVM_USES(PhraseFinUses, PHRASE_FIN_USES);

// At most one row is chosen by context, and the comma row can then be applied on top of it, so a
// vowel may be scaled twice here. A vowel that fits none of the contexts, such as a high oral one
// with a consonant before it, can still get the comma's factor.
bool adjust_stanfren_phrase_fin_vowels(rvm::Rule& r, const PhraseFinUses& u) {
  const Around a(r, u);
  // The fence stream from Around decides what the unit is. Leaving here also skips the comma step
  // below.
  if (a.named(a.V, u.np1) || !last_in_unit(r, u, a.fence, after(a.V))) return true;
  auto step = [&](PhraseFinFactors::Row row) { scale(r, u, u.f[row]); };
  auto voiced_con = [&](uint32_t t) { return a.is(t, u.con) && a.is(t, u.voic); };
  auto liquid = [&](uint32_t t) { return a.named(t, u.np2) || a.named(t, u.np3); };
  if ((a.is(a.P, u.vow) && a.is(a.P, u.high)) || (a.is(a.P, u.mid) && !a.is(a.P, u.nasalized))) {
    // The rows run from narrow to wide, and hiatus_con takes whatever consonant is left. A voiced
    // fricative before nuc_phone_2 therefore takes hiatus_cluster, not hiatus_voiced_fric, and a
    // voiced stop without such a follower ends at hiatus_con.
    if (voiced_con(a.N1) && liquid(a.N2))
      step(PhraseFinFactors::hiatus_cluster);
    else if (a.is(a.N1, u.con) && !a.is(a.N1, u.voic) && a.is(a.N2, u.con))
      step(PhraseFinFactors::hiatus_voiceless);
    else if (a.is(a.N1, u.voic) && a.is(a.N1, u.fric))
      step(PhraseFinFactors::hiatus_voiced_fric);
    else if (a.is(a.N1, u.con))
      step(PhraseFinFactors::hiatus_con);
    else if (a.named(a.V, u.sv5) && !a.named(a.N1, u.np4))
      step(PhraseFinFactors::hiatus_mid);
    else
      step(PhraseFinFactors::hiatus_other);
  } else if (a.is(a.V, u.low) && !a.is(a.V, u.nasalized)) {
    // Both following phones must be consonants for low_cc; a single one gives low_other, as does
    // none.
    step(a.is(a.N1, u.con) && a.is(a.N2, u.con) ? PhraseFinFactors::low_cc : PhraseFinFactors::low_other);
  } else if (a.is(a.V, u.nasalized)) {
    // The nasal rows look at the phone before the syllable, not at P, so the syllable's own onset
    // is passed over. A sync boundary at the syllable's start cuts that link. The test of nuc_end
    // against 0 further down keeps two unset pointers from passing as a nucleus at the phrase's
    // end.
    const uint32_t syll_start = u.syll_start.get(r);
    const uint32_t before = neighbour(r, u.phone, syll_start, rvm::Dir::left);
    if (a.is(before, u.nasalized) && !boundary(r, u.sync, syll_start))
      step(PhraseFinFactors::nasal_after_nasal);
    else if (a.is(a.N1, u.con) && liquid(a.N2) && a.named(a.N3, u.np1))
      step(PhraseFinFactors::nasal_cluster);
    else if (u.nuc_end.get(r) != 0 && u.nuc_end.get(r) == u.phrase_end.get(r))
      step(PhraseFinFactors::nasal_phrase_end);
    else
      step(PhraseFinFactors::nasal_other);
  }
  // The comma is looked up on the phrase token that starts at phrase_start; with that pointer
  // unset the step is left out.
  const uint32_t ps = u.phrase_start.get(r);
  if (ps != 0 && r.token_is(r.token_after(ps, u.phrase), u.comma)) step(PhraseFinFactors::comma);
  return true;
}

// adjust_stanfren_single_word(): the one vowel of a phrase's first
// syllable that ends the unit (a final nuc_phone_1 aside).
#define SINGLE_WORD_USES(X) FREN_NUC_CONTEXT(X)         \
  X(Ptr, syll_start, "syll_loop_ptr")                   \
  X(Ptr, syll_end, "cur_syll_ptr")                      \
  X(Ptr, phrase_start, "phrase_start_ptr")              \
  X(Table<SingleWordFactors>, f, "single_word_factors")
RVM_USES(SingleWordUses, SINGLE_WORD_USES);

// Being first in the phrase is read from two pointers that must hold the same mark. Once the
// syllable also proves to be the last of its unit, one of the two rows is applied in any case.
bool adjust_stanfren_single_word(rvm::Rule& r, const SingleWordUses& u) {
  const uint32_t start = u.syll_start.get(r);
  // The test for 0 comes first because two unset pointers would otherwise compare equal.
  if (start == 0 || start != u.phrase_start.get(r)) return true;
  const Around a(r, u);
  // The search starts at the syllable's end, not after the vowel as in the phrase-final rule, so
  // consonants that close the syllable are not walked over. An unset end makes the helper answer
  // false and the rule does nothing.
  if (!last_in_unit(r, u, a.fence, u.syll_end.get(r))) return true;
  // The order matters: a voiced consonant first, then nuc_phone_2 or nuc_phone_3. The reverse
  // order falls to the other row unless the vowel is nasalized.
  const bool cluster = a.is(a.N1, u.con) && a.is(a.N1, u.voic) && (a.named(a.N2, u.np3) || a.named(a.N2, u.np2));
  scale(r, u, u.f[a.is(a.V, u.nasalized) || cluster ? SingleWordFactors::nasal_or_cluster : SingleWordFactors::other]);
  return true;
}

}  // namespace

// The bodies above sit in an unnamed namespace, and these lines pair with the RVM_SHARED_DECL
// entries of the header. A new step needs its body, a line here, a declaration there, and its
// place in both the view and the array of do_stanfren_dur.
RVM_SHARED(do_stanfren_dur);
RVM_SHARED(assign_stanfren_start_dur);
RVM_SHARED(adjust_stanfren_phrase_med_vowels);
RVM_SHARED(make_syllable_stress_adjustments);
RVM_SHARED(stanfren_stress_one_syll);
RVM_SHARED(adjust_stanfren_phrase_fin_vowels);
RVM_SHARED(adjust_stanfren_single_word);

}  // namespace frfr61::vowel_durations
