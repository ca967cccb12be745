// The dental stops t and d and the voiced approximants D and B: the
// stops' bursts by what follows them (the table t_bursts of
// consonants.data), the lenis d between vowels, after a consonant and at
// a word's end, and the approximants' voicing, tilt and bandwidths.
#include "Engine/Languages/eses61/consonants/consonants.h"
#include "Engine/Languages/eses61/consonants/segment.h"

namespace eses61::consonants {
namespace {

using rvm::Real;


// Each column bears the name of a target in PH_T_USES, so the row that is picked fills those
// targets. rel_AH matters beyond this rule: con_vals reads it after the call, and a value above 0
// with voice_TL of 1 or more runs the tilt correction.
#define T_BURST_COLUMNS(C)                                                                                      \
  C(cell, burst_AF) C(cell, burst_A2F) C(cell, burst_A3F) C(cell, burst_A4F) C(cell, burst_A5F) C(cell, rel_AH) \
  C(cell, edge_AF) C(cell, edge_A4F) C(cell, edge_A5F)
// The row names are only keys. span_ph_t pairs them with contexts, where i or y picks
// before_B_or_y, u picks before_C and the pause picks before_A.
#define T_BURST_ROWS(R)                                                                               \
  R(before_B_or_y, "before_B_or_y") R(before_S, "before_S") R(tvoic, "tvoic") R(before_C, "before_C") \
  R(before_A, "before_A") R(otherwise, "otherwise")
RVM_TABLE(TBursts, T_BURST_COLUMNS, T_BURST_ROWS);

#define PH_T_USES(X)                          \
  ESES61_CON_SEGMENT(X)                       \
  ESES61_CON_FORMANTS(X)                      \
  X(Value, tvoic, "phone.transition=tvoic")   \
  X(Value, affricate, "phone.diaph_ghost=+C") \
  X(Text, phone_pause, "consonants.pause")    \
  X(Text, phone_i, "consonants.i")            \
  X(Text, phone_u, "consonants.u")            \
  X(Text, con_y, "consonants.y")              \
  X(Text, con_S, "consonants.S")              \
  X(Short, burst_AF, "burst_AF")              \
  X(Short, burst_A2F, "burst_A2F")            \
  X(Short, burst_A3F, "burst_A3F")            \
  X(Short, burst_A4F, "burst_A4F")            \
  X(Short, burst_A5F, "burst_A5F")            \
  X(Short, rel_AH, "rel_AH")                  \
  X(Short, edge_AF, "edge_AF")                \
  X(Short, edge_A4F, "edge_A4F")              \
  X(Short, edge_A5F, "edge_A5F")              \
  X(Table<TBursts>, bursts, "t_bursts")       \
  X(Rule, palatal, "span_pal_Fv")             \
  X(Rule, dental, "span_dental_Fv")
RVM_USES(PhTUses, PH_T_USES);

// Before the pause the t is released into aspiration and frication that
// run on past its end; the stop of the affricate takes the palatal loci.
bool span_ph_t(rvm::Rule& r, const PhTUses& u) {
  const Seg s(r, u);
  u.F1_onset.set(r, int16_t{300}), u.F1_offset.set(r, int16_t{300});
  const uint32_t self = s.self();
  using rvm::named;
  // Unlike its neighbours in the list, this test ignores the place it is handed and looks at the t
  // itself.
  const rvm::Pred own_voiced_transition([&](rvm::Rule&, const rvm::Place&) { return s.is(self, u.tvoic); });
  // The first row that holds wins, so order matters. A t with its own voiced transition takes
  // tvoic before u or the pause, but before i, y or S it takes that context's row. The otherwise
  // row holds for everything and has to stay last.
  const rvm::Row<TBursts::Row> bursts[] = {
      {named(u.phone_i) || named(u.con_y), TBursts::before_B_or_y},
      {named(u.con_S), TBursts::before_S},
      {own_voiced_transition, TBursts::tvoic},
      {named(u.phone_u), TBursts::before_C},
      {named(u.phone_pause), TBursts::before_A},
      {rvm::otherwise, TBursts::otherwise},
  };
  s.first(u.bursts, bursts, s.behind());
  r.call(s.is(self, u.affricate) ? u.palatal : u.dental);
  return true;
}

#define PH_D_USES(X)                           \
  ESES61_CON_SEGMENT(X)                        \
  ESES61_CON_FORMANTS(X)                       \
  X(Value, vow, "phone.class=vow")             \
  X(Value, con, "phone.class=con")             \
  X(Value, glid, "phone.manner_of_artic=glid") \
  X(Value, nas, "phone.manner_of_artic=nas")   \
  X(Value, pal, "phone.place_of_artic=pal")    \
  X(Value, voic, "phone.voicing=voic")         \
  X(Value, r_name, "phone.name=r")             \
  X(Text, phone_pause, "consonants.pause")     \
  X(Text, con_l, "consonants.l")               \
  X(Streams, word_edge, "consonants.word")     \
  X(Ptr, word_end, "speech_word_end")          \
  X(Ptr, text_start, "text_start_mark")        \
  X(Short, burst_AF, "burst_AF")               \
  X(Short, AV, "AV_target")                    \
  X(Short, AF, "AF_target")                    \
  X(Short, AB, "AB_target")                    \
  X(Short, AH, "AH_target")                    \
  X(Short, TL, "TL_target")                    \
  X(Rule, high_palatal, "span_high_pal_Fv")    \
  X(Rule, dental, "span_dental_Fv")
RVM_USES(PhDUses, PH_D_USES);

// d: a plain burst after l; lenis between vowels in the word, after a
// consonant other than a nasal and at the word's end; else a voiced stop.
// The palatalised d is breathier, least at the start of the text or after
// the pause.
bool span_ph_d(rvm::Rule& r, const PhDUses& u) {
  const Seg s(r, u);
  u.F1_onset.set(r, int16_t{200}), u.F1_offset.set(r, int16_t{200});
  const uint32_t self = s.self(), p = s.prev(), n = s.next();
  const bool palatal = s.is(self, u.pal);
  // After l only the burst is set here, so AV, AF, AB and TL keep the values they had on entry
  // unless the palatal step below changes them.
  if (s.named(p, u.con_l)) {
    u.burst_AF.set(r, int16_t{55});
  } else {
    // Any one of three cases is enough. The first needs a start inside the word, the second
    // excludes a palatalised d, and the third looks at no neighbour, so even a d after a nasal is
    // lenis at the word's end. A word-initial d between two vowels that does not end its word
    // fails all three and becomes a stop with AV 48 and TL 35.
    const bool lenis =
        (!r.synced(u.start, u.word_edge) && (s.is(p, u.vow) || s.is(p, u.glid)) &&
         (s.is(n, u.vow) || s.is(n, u.glid) || s.is(n, u.r_name))) ||
        (s.is(p, u.con) && !s.is(p, u.nas) && !palatal) || at(r, u.end, u.word_end);
    if (lenis) {
      u.burst_AF.set(r, int16_t{40}), u.AV.set(r, int16_t{45}), u.AF.set(r, int16_t{30});
      u.AB.set(r, int16_t{60}), u.TL.set(r, int16_t{10});
    } else {
      // AF and AB are not touched for the stop; only the lenis form sets them.
      u.burst_AF.set(r, int16_t{55}), u.AV.set(r, int16_t{48}), u.TL.set(r, int16_t{35});
    }
  }
  // This runs after the choice above so that its values win. A palatalised d between vowels inside
  // a word first gets AV 45 and TL 10, then ends with TL 30 and AH 40, while its burst of 40, AF
  // 30 and AB 60 stay.
  if (palatal) {
    // The test for 0 keeps a missing previous phone from counting as voiceless. In this branch AV
    // and TL stay as chosen above.
    if (p != 0 && !s.is(p, u.voic)) {
      u.AH.set(r, int16_t{40});
    } else if (at(r, u.start, u.text_start) || s.named(p, u.phone_pause)) {
      u.TL.set(r, int16_t{35}), u.AV.set(r, int16_t{45});
    } else {
      u.TL.set(r, int16_t{30}), u.AV.set(r, int16_t{45}), u.AH.set(r, int16_t{40});
    }
  }
  r.call(palatal ? u.high_palatal : u.dental);
  return true;
}

#define PH_DH_USES(X)                              \
  ESES61_CON_SEGMENT(X)                            \
  ESES61_CON_FORMANTS(X)                           \
  X(Field, stress, "phone.stress")                 \
  X(Text, phone_pause, "consonants.pause")         \
  X(Streams, syllable_edge, "consonants.syllable") \
  X(Real, end_time, "curr_end_time")               \
  X(Short, voice_TL, "voice_TL")                   \
  X(Short, AV, "AV_target")                        \
  X(Short, AF, "AF_target")                        \
  X(Short, AB, "AB_target")                        \
  X(Short, TL, "TL_target")                        \
  X(Short, voicing_done, "voicing_done")           \
  X(Rule, doAV, "doAV")                            \
  X(Rule, interdental, "span_intd_Fv")
RVM_USES(PhDhUses, PH_DH_USES);

// The interdental approximant: weaker frication at a syllable's edge and
// before an unstressed phone; before the pause its voicing dies out at
// its end and its frication and tilt rise.
bool span_ph_D(rvm::Rule& r, const PhDhUses& u) {
  const Seg s(r, u);
  u.F5_onset.set(r, int16_t{4240}), u.F1_onset.set(r, int16_t{400});
  const uint32_t n = s.next();
  // With no next phone the edge is not consulted and the value is 52.
  u.AF.set(r, static_cast<int16_t>(n != 0 && r.synced(u.end, u.syllable_edge) ? 48 : 52));
  u.AB.set(r, int16_t{60});
  const bool before_pause = s.named(n, u.phone_pause);
  const auto lower = [&](const rvm::use::Short& v, int by) { v.set(r, static_cast<int16_t>(v.get(r) - by)); };
  if (before_pause && u.AF.get(r) != 0) lower(u.AF, 3);
  u.AV.set(r, int16_t{50});
  // A voice with its own tilt gets 5 more than that tilt, so 8 gives 13; a tilt of 0 gives 10.
  u.TL.set(r, static_cast<int16_t>(u.voice_TL.get(r) != 0 ? u.voice_TL.get(r) + 5 : 10));
  if (s.field(n, u.stress) == 0) {
    u.F1_onset.set(r, int16_t{250});
    // The negative amount raises TL by 10. With voice_TL 0 and a syllable edge at the end, before
    // an unstressed phone that is not the pause, TL goes from 10 to 20, AV from 50 to 45 and AF
    // from 48 to 43.
    lower(u.TL, -10), lower(u.AV, 5), lower(u.AF, 5);
  }
  // This has to follow the unstressed step, which could otherwise turn the final TL of 30 into 40
  // and the AF of 35 into 30.
  if (before_pause) {
    const rvm::ShortVar zero = r.short_local(0);
    r.call(u.doAV, zero, u.end_time, u.end_time, u.end, u.end);
    u.voicing_done.set(r, int16_t{1}), u.TL.set(r, int16_t{30}), u.AF.set(r, int16_t{35});
  }
  r.call(u.interdental);
  // F2 is levelled only after the interdental call, since this rule gives it no value earlier.
  // Onset 1500 and offset 1700 both become 1600; if either is below 1, both are left alone.
  if (u.F2_onset.get(r) >= 1 && u.F2_offset.get(r) >= 1) {
    const int16_t mean = static_cast<int16_t>((u.F2_onset.get(r) + u.F2_offset.get(r)) / 2);
    u.F2_onset.set(r, mean), u.F2_offset.set(r, mean);
  }
  return true;
}

// The names son, nas, seg_dur, start_time, end_time, voicing_end and devoice_after are not read in
// span_ph_B itself. They go with u into partial_voicing, as they do from span_ph_z, so check that
// helper before removing one.
#define PH_B_USES(X)                            \
  ESES61_CON_SEGMENT(X)                         \
  ESES61_CON_FORMANTS(X)                        \
  X(Value, high, "phone.height=high")           \
  X(Value, son, "phone.sonority=son")           \
  X(Value, nas, "phone.manner_of_artic=nas")    \
  X(Value, vow, "phone.class=vow")              \
  X(Field, stress, "phone.stress")              \
  X(Text, phone_pause, "consonants.pause")      \
  X(Text, phone_i, "consonants.i")              \
  X(Text, phone_u, "consonants.u")              \
  X(Text, phone_a, "consonants.a")              \
  X(Text, phone_o, "consonants.o")              \
  X(Text, con_y, "consonants.y")                \
  X(Real, seg_dur, "seg_dur")                   \
  X(Real, start_time, "curr_start_time")        \
  X(Real, end_time, "curr_end_time")            \
  X(Real, voicing_end, "voicing_end_time")      \
  X(Short, devoice_after, "devoice_after_flag") \
  X(Short, B1, "B1_target")                     \
  X(Short, B2, "B2_target")                     \
  X(Short, B3, "B3_target")                     \
  X(Short, B4, "B4_target")                     \
  X(Short, B5, "B5_target")                     \
  X(Short, AV, "AV_target")                     \
  X(Short, AH, "AH_target")                     \
  X(Short, TL, "TL_target")                     \
  X(Rule, greek_v, "elgr61_v_targets")          \
  X(Rule, release, "final_voiced_release")      \
  X(Rule, labial, "span_labial_Fv")
RVM_USES(PhBUses, PH_B_USES);

// The bilabial approximant: breathy before a high vowel and before the
// pause, with wide bandwidths and a low F4, voiced part of the way; the
// Greek v has targets of its own.
bool span_ph_B(rvm::Rule& r, const PhBUses& u) {
  // The Greek case leaves before any target below is set, and a false result from its rule is
  // passed on as a failure.
  if (greek_in_force()) {
    if (!r.call(u.greek_v)) r.fail();
    return true;
  }
  const Seg s(r, u);
  const uint32_t p = s.prev(), n = s.next();
  u.F1_onset.set(r, static_cast<int16_t>(s.named_any(p, u.phone_u, u.phone_i) ? 260 : 300));
  u.AH.set(r, static_cast<int16_t>(s.named_any(n, u.phone_i, u.con_y, u.phone_u) ? 30 : s.named(n, u.phone_pause) ? 45 : 0));
  u.AV.set(r, static_cast<int16_t>(s.is(n, u.high) ? 48 : 45));
  u.B1.set(r, int16_t{120}), u.B2.set(r, int16_t{200}), u.B3.set(r, int16_t{300});
  u.B4.set(r, int16_t{330}), u.B5.set(r, int16_t{350});
  // The lists differ: u counts as an open context only when it follows. This is a base value,
  // raised again at the end of the rule.
  u.TL.set(r, static_cast<int16_t>(s.named_any(p, u.phone_a, u.phone_o) && s.named_any(n, u.phone_a, u.phone_o, u.phone_u) ? 10 : 30));
  if (s.named(n, u.phone_pause)) {
    const rvm::ShortVar av = r.short_local(20), ah = r.short_local(38);
    r.call(u.release, av, ah);
  } else {
    partial_voicing(r, u, s, p, n);
  }
  r.call(u.labial);
  // The shifts work on what the labial call leaves, so they come after it. An F2 of 1200 becomes
  // 1100 but 1199 stays; a negative F3 is left alone.
  for (const rvm::use::Short* f2 : {&u.F2_onset, &u.F2_offset})
    if (f2->get(r) >= 1200) f2->set(r, static_cast<int16_t>(f2->get(r) - 100));
  for (const rvm::use::Short* f3 : {&u.F3_onset, &u.F3_offset})
    if (f3->get(r) >= 0) f3->set(r, static_cast<int16_t>(f3->get(r) - 50));
  u.F4_onset.set(r, int16_t{3000}), u.F4_offset.set(r, int16_t{3000});
  const bool stressed_vowel = s.is(n, u.vow) && s.field(n, u.stress) == 1;
  // The rise is added to whatever TL holds by now. From a base of 10, a stressed vowel next gives
  // 40 and an unstressed one 30, if the calls between leave TL alone.
  u.TL.set(r, static_cast<int16_t>(u.TL.get(r) + (stressed_vowel ? 30 : 20)));
  return true;
}

}  // namespace

// These lines stand outside the unnamed namespace because other sources reach the rules through
// the declarations in consonants.h.
RVM_SHARED(span_ph_t);
RVM_SHARED(span_ph_d);
RVM_SHARED(span_ph_D);
RVM_SHARED(span_ph_B);

}  // namespace eses61::consonants
