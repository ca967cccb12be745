// The Canadian phrase-medial step: the vowel before a voiced fricative, a
// cluster in r or l, a nasal or a voiced consonant, before a vowel or a
// glide (the shared pre-vocalic rule), the high vowels that are devoiced
// or dropped, and the onset's part (the shared onset rule).
#include "Engine/Languages/frca61/vowel_durations/vowel_durations.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace frca61::vowel_durations {
namespace {

// Adjusts the duration of a nucleus inside a phrase, kept in nuc_dur, which both rules here read
// and write in place. The first rule applies at most one factor chosen by the phones after the
// nucleus, or hands over to the pre-vocalic rule, then calls the high vowel rule, adds a fixed
// amount before a dropped phone and calls the onset rule. The second rule sets or scales the same
// duration for high vowels and may add to it. Since each step works on what the last one left,
// their order is part of the result.
#define CANFREN_MED_USES(X)                          \
  X(Stream, phone, "phone")                          \
  X(Streams, s1, "canfren.word_edge")                \
  X(Streams, s2, "canfren.cluster_edge")             \
  X(Field, stress, "phone.stress")                   \
  X(Value, vow, "phone.class=vow")                   \
  X(Value, con, "phone.class=con")                   \
  X(Value, glide, "phone.class=glide")               \
  X(Value, voic, "phone.voicing=voic")               \
  X(Value, son, "phone.sonority=son")                \
  X(Value, fric, "phone.manner_of_artic=fric")       \
  X(Value, glid, "phone.manner_of_artic=glid")       \
  X(Value, nas, "phone.manner_of_artic=nas")         \
  X(Value, nasalized, "phone.nasality=nasalized")    \
  X(Value, long_, "phone.length=long")               \
  X(Value, high, "phone.height=high")                \
  X(Value, dropped, "phone.diaph_ghost=+0")          \
  X(Value, name_r, "phone.name=r")                   \
  X(Value, name_l, "phone.name=l")                   \
  X(Value, name_m, "phone.name=m")                   \
  X(Ptr, nuc_start, "nuc_start_ptr")                 \
  X(Ptr, nuc_end, "nuc_end_ptr")                     \
  X(Text, q1, "canfren.before_fric")                 \
  X(Text, q2, "canfren.r")                           \
  X(Text, q3, "canfren.final_schwa")                 \
  X(Real, dur, "nuc_dur")                            \
  X(Table<CanfrenMedFactors>, f, "canfren_med_factors") \
  X(Table<CanfrenMedMs>, ms, "canfren_med_ms")       \
  X(Rule, pre_vocalic, "pre_vocalic_adjustments")    \
  X(Rule, high_vowels, "high_vowel_deletion")        \
  X(Rule, onset, "onset_effects")                    \
  SETDUR_USES(X)
RVM_USES(CanfrenMedUses, CANFREN_MED_USES);

bool adjust_canfren_phrase_med_vowels(rvm::Rule& r, const CanfrenMedUses& u) {
  const frfr61::vowel_durations::Around a(r, u);
  // x2 is the phone one past x, so clusters are judged on two phones, plus a final schwa where
  // ends_unit looks for one.
  const uint32_t x = a.X, x2 = beyond(r, u.phone, x, rvm::Dir::right);
  auto is = [&](uint32_t t, const rvm::use::Value& v) { return a.is(t, v); };
  auto s1_after = [&](uint32_t t) { return t != 0 && edge_after(r, u.phone, u.s1, after(t)); };
  // Directly at a unit's end, or after one final schwa.
  auto ends_unit = [&](uint32_t t) {
    return s1_after(t) || (a.named(beyond(r, u.phone, t, rvm::Dir::right), u.q3) && s1_after(beyond(r, u.phone, t, rvm::Dir::right)));
  };
  auto liquid = [&](uint32_t t) { return is(t, u.name_r) || is(t, u.name_l); };
  auto voiced_fric = [&](uint32_t t) { return is(t, u.voic) && is(t, u.fric); };
  // r and l are left out, so a voiced liquid doesn't count as a voiced consonant by itself.
  auto voiced_con = [&](uint32_t t) { return is(t, u.con) && is(t, u.voic) && !liquid(t); };
  // Says only that no word edge comes straight after the nucleus; a consonant may still follow.
  const bool open_nucleus = !edge_after(r, u.phone, u.s1, u.nuc_end.get(r));
  auto step = [&](CanfrenMedFactors::Row row) { scale(r, u, u.f[row]); };
  // Before a vowel or glide the shared rule takes the place of the factors below. With no phone at
  // x neither happens, but the steps after this block still run.
  if (is(x, u.vow) || is(x, u.glide)) {
    r.call(u.pre_vocalic);
  } else if (x != 0) {
    // Holds for a voiced fricative at x, or one at x2 behind a phone matching q1. The inner chain
    // ends in a plain else, so this branch always applies exactly one factor and the later
    // branches never see these phones.
    if (voiced_fric(x) || (a.named(x, u.q1) && voiced_fric(x2))) {
      if (is(a.V1, u.long_) && s1_after(x))
        step(CanfrenMedFactors::long_at_edge);
      else if (a.V1 != 0 && r.field(a.V1, u.stress) != 1 && a.named(x, u.q2) && edge_after(r, u.phone, u.s2, after(x)) &&
               is(x2, u.con))
        step(CanfrenMedFactors::unstressed_r_cluster);
      else if (open_nucleus && a.named(x, u.q2) && (is(x2, u.vow) || is(x2, u.glid)))
        step(CanfrenMedFactors::r_before_vowel);
      else if (is(x, u.name_l) && !s1_after(x) && !is(x2, u.vow))
        step(CanfrenMedFactors::before_l);
      else if (liquid(x2) && ends_unit(x2))
        step(is(a.V, u.nasalized) ? CanfrenMedFactors::liquid_cluster_nasal : CanfrenMedFactors::liquid_cluster);
      else if (open_nucleus)
        step(CanfrenMedFactors::open);
      else
        step(CanfrenMedFactors::other);
    } else if (is(x, u.voic) && !is(x, u.glid) && (liquid(x2) || is(x2, u.name_m)) && ends_unit(x2)) {
      // Despite the row's name, m counts here as well as r and l: a voiced x that isn't a glide,
      // then one of the three, then the unit's end or a final schwa before it.
      step(CanfrenMedFactors::voiced_liquid);
    } else if (is(a.V1, u.long_) && is(x, u.con) && is(x, u.nas)) {
      // Has to come before the voiced consonant case, which would otherwise claim a voiced nasal
      // after a long vowel.
      step(CanfrenMedFactors::long_nasal);
    } else if (voiced_con(x) || (is(x, u.son) && voiced_con(x2))) {
      // A sonorant also qualifies through the phone behind it: r followed by d matches, though r
      // alone does not.
      step(CanfrenMedFactors::voiced_con);
    } else if (open_nucleus && a.named(x, u.q1)) {
      step(CanfrenMedFactors::before_fric_open);
    }
  }
  // Called after the factors because a dropped vowel may have its duration replaced outright,
  // which discards the scaling above. The result isn't looked at, so a false return, meaning no
  // case applied, changes nothing here.
  if (is(a.V, u.high)) r.call(u.high_vowels);
  // A short oral vowel, a consonant and then a dropped phone: the amount is added after the
  // factors, so they don't scale it.
  if (is(a.V, u.vow) && !is(a.V, u.nasalized) && !is(a.V, u.long_) && is(a.N1, u.con) &&
      is(beyond(r, u.phone, a.N1, rvm::Dir::right), u.dropped))
    u.dur.set(r, u.dur.get(r) + rvm::Real(u.ms[CanfrenMedMs::before_dropped].ms));
  r.call(u.onset);
  return true;
}

// high_vowel_deletion(): a dropped high vowel takes a value of its own; an
// unstressed one shortens at the start of a word of a negative stress
// level, before voiceless consonants and a stressed vowel, or before
// consonants and a long vowel. Whatever applied, a secondary stress and a
// voiced phone after the vowel add to it.
#define HIGH_VOWEL_USES(X)                           \
  X(Stream, phone, "phone")                          \
  X(Field, stress, "phone.stress")                   \
  X(Value, vow, "phone.class=vow")                   \
  X(Value, con, "phone.class=con")                   \
  X(Value, voic, "phone.voicing=voic")               \
  X(Value, stop, "phone.manner_of_artic=stop")       \
  X(Value, fric, "phone.manner_of_artic=fric")       \
  X(Value, long_, "phone.length=long")               \
  X(Value, high, "phone.height=high")                \
  X(Value, dropped, "phone.diaph_ghost=+0")          \
  X(Value, name_r, "phone.name=r")                   \
  X(Value, name_i, "phone.name=i")                   \
  X(Value, name_y, "phone.name=y")                   \
  X(Value, name_u, "phone.name=u")                   \
  X(Ptr, nuc_start, "nuc_start_ptr")                 \
  X(Ptr, nuc_end, "nuc_end_ptr")                     \
  X(Ptr, syll_start, "syll_loop_ptr")                \
  X(Ptr, word_sylls_start, "word_sylls_beg")         \
  X(Ptr, word_end, "cur_word_ptr")                   \
  X(Ptr, timed_end, "cur_phone_right")               \
  X(Short, word_stress, "word_stress_level")         \
  X(Short, syll_stress, "syll_stress")               \
  X(Real, dur, "nuc_dur")                            \
  X(Table<HighVowelMs>, ms, "high_vowel_ms")         \
  X(Table<HighVowelFactors>, f, "high_vowel_factors") \
  SETDUR_USES(X)
RVM_USES(HighVowelUses, HIGH_VOWEL_USES);

// The cases exclude one another and are tried in order, the dropped vowel first; the two additions
// at the end are reached only if one of them held.
bool high_vowel_deletion(rvm::Rule& r, const HighVowelUses& u) {
  const frfr61::vowel_durations::Around a(r, u);
  auto is = [&](uint32_t t, const rvm::use::Value& v) { return a.is(t, v); };
  auto set_ms = [&](HighVowelMs::Row row) { u.dur.set(r, rvm::Real(u.ms[row].ms)); };
  // One or more consonants that hold, then a vowel that holds.
  auto run_then_vowel = [&](uint32_t from, auto in_run, auto vowel) {
    // Requires at least one consonant, so a vowel directly after the starting mark fails. With p,
    // t and a vowel, first is p and t becomes the vowel, which must then pass the caller's own
    // test.
    const uint32_t first = neighbour(r, u.phone, from, rvm::Dir::right);
    if (!in_run(first)) return false;
    const uint32_t t = past_run(r, u.phone, from, in_run);
    return is(t, u.vow) && vowel(t);
  };
  const int16_t level = u.word_stress.get(r);
  const uint32_t end_v = after(a.V), word_end = u.word_end.get(r);
  // The vowel ends the word when its right edge is the word's end, or when no phone lies between
  // the two marks.
  const bool word_ends = end_v != 0 && (end_v == word_end || r.only_marks_between(end_v, word_end, u.phone));
  // This is the phone after the word only if word_ends is true, which is why the test using it
  // checks that first.
  const uint32_t after_word = neighbour(r, u.phone, end_v, rvm::Dir::right);
  // A voiced phone at a.X decides before the vowel's name does. If it isn't voiced and the name is
  // none of i, y or u, the duration stays as it was, but the case still counts as applied and the
  // additions below follow.
  if (is(a.V, u.dropped)) {
    if (is(a.X, u.voic))
      set_ms(HighVowelMs::dropped_voiced);
    else if (is(a.V, u.name_i))
      set_ms(HighVowelMs::dropped_i);
    else if (is(a.V, u.name_y))
      set_ms(HighVowelMs::dropped_y);
    else if (is(a.V, u.name_u))
      set_ms(HighVowelMs::dropped_u);
  } else if (level < 0 && u.syll_start.get(r) != 0 && u.syll_start.get(r) == u.word_sylls_start.get(r) &&
             (is(a.P, u.stop) || is(a.P, u.fric)) && is(a.V, u.high) && word_ends && !is(after_word, u.voic)) {
    // The syllable is the word's first and its vowel also ends the word, so this fits one-syllable
    // words such as t plus y, provided a stop or fricative precedes the vowel and no voiced phone
    // follows.
    scale(r, u, u.f[HighVowelFactors::unstressed_initial]);
  } else if (level <= 0 &&
             run_then_vowel(
                 u.timed_end.get(r),
                 [&](uint32_t t) { return is(t, u.con) && !is(t, u.voic) && !is(t, u.name_r); },
                 [&](uint32_t t) { return r.field(t, u.stress) == 1; })) {
    // A level of 0 is enough here, where the case above needs a negative one. The run starts at
    // timed_end and stops at a voiced consonant or r, so p before a stressed vowel matches but p
    // and b before it do not.
    scale(r, u, u.f[HighVowelFactors::before_stressed]);
  } else if (is(a.V1, u.high) && !is(a.V1, u.dropped) &&
             run_then_vowel(
                 u.nuc_end.get(r), [&](uint32_t t) { return is(t, u.con) && !is(t, u.name_r); },
                 [&](uint32_t t) { return is(t, u.long_); })) {
    // The word's stress level plays no part in this case. Voiced consonants are allowed in the
    // run, which starts at the nucleus's end, but r still breaks it.
    scale(r, u, u.f[HighVowelFactors::before_long]);
  } else {
    // Leaves before the additions, so the duration is untouched when no case held.
    return false;
  }
  // Added after the scaling and so not reduced by it: for instance, 60 scaled by 0.5 plus 10 gives
  // 40, not 35. This and the next addition are independent and can both apply.
  if (u.syll_stress.get(r) == 2) u.dur.set(r, u.dur.get(r) + rvm::Real(u.ms[HighVowelMs::secondary].ms));
  if (is(a.N1, u.voic)) u.dur.set(r, u.dur.get(r) + rvm::Real(u.ms[HighVowelMs::before_voiced].ms));
  return true;
}

}  // namespace

RVM_SHARED(adjust_canfren_phrase_med_vowels);
RVM_SHARED(high_vowel_deletion);

}  // namespace frca61::vowel_durations
