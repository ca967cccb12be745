// The durations of the stops, the glottal stop and the flap, and of their
// release bursts, by the phones and boundaries around them.
#include "Engine/Languages/enus61/speech/consonant.h"

namespace enus61::speech {

namespace {
// A boundary of the list right after N.
template <class U>
bool after_next(const Around<U>& a, const rvm::use::Streams& list) {
  return a.N() && a.r.over_token() && a.r.scan_to_boundary(list);
}
}  // namespace

#define STOP_P_DUR_USES(X)                       \
  X(Stream, phone, "phone")                      \
  X(Field, stress, "phone.stress")               \
  X(Value, vow, "phone.class=vow")               \
  X(Value, stop, "phone.manner_of_artic=stop")   \
  X(Value, fric, "phone.manner_of_artic=fric")   \
  X(Value, nas, "phone.manner_of_artic=nas")     \
  X(Texts, PL, "PL09..PL31")                     \
  X(Streams, PL07s, "PL07")                      \
  X(Streams, PL10s, "PL10")                      \
  X(Ptr, phone_start, "phone_start_ptr")         \
  X(Ptr, phone_end, "phone_end_ptr")             \
  X(Ptr, block_start, "block_start_ptr")         \
  X(Real, cons_dur, "cons_dur")                  \
  X(Short, burst_dur, "burst_dur")               \
  X(Short, word_stress, "word_stress")           \
  X(Table<StoppDur>, p_ms, "p_dur_ms")           \
  X(Table<StoppBurst>, p_burst_ms, "p_burst_ms")
RVM_USES(StoppDurUses, STOP_P_DUR_USES);

bool eng_ph_p_dur(rvm::Rule& r, const StoppDurUses& u) {
  const Around a{r, u};
  const auto& V = u.p_ms;
  using T = StoppDur;
  const auto& B = u.p_burst_ms;
  using TB = StoppBurst;
  a.set(pick(r, {
      {when([&] { return a.at_block_start(); }), V[T::stretch_initial].ms},                                               // 1
      {when([&] { return a.word_stress() < 0; }), V[T::reduced_word].ms},                                              // 2
      {when([&] { return a.named(kN, 30); }), V[T::before_pause].ms},                                                  // 3
      {when([&] { return a.is_not(kP, u.nas) && a.after(u.PL07s) && a.is(kN, u.fric); }), V[T::word_final_before_fricative].ms},     // 4
      {when([&] { return !a.after(u.PL10s) && a.named(kN, 9); }), 0,                                  // 5
       {{when([&] { return a.is_not(kP, u.nas) && a.named(kN, 31); }), V[T::before_s_pause].ms}, {rvm::otherwise, V[T::before_s].ms}}},
      {when([&] { return a.is(kP, u.nas) && a.is(kN, u.stop); }), V[T::between_nasal_and_stop].ms},                              // 6
      {when([&] {                                                                                      // 7
         return (a.is(kP, u.vow) || (a.named_any(kP, {12, 21}) && a.is(kP1, u.vow))) && a.after(u.PL10s);
       }), V[T::syllable_final_after_vowel].ms},
      {when([&] { return a.before(u.PL10s) && a.is(kP, u.nas) && a.stress(kC, 0); }), V[T::unstressed_after_nasal].ms},         // 8
      {rvm::otherwise, V[T::otherwise].ms},                                                                          // 9
  }));
  if (a.word_stress() < 0) return a.burst(B[TB::reduced_word].ms);
  return a.burst(a.named_any(kN, {15, 20, 17}) ? B[TB::before_labial].ms : B[TB::otherwise].ms);
}
RVM_SHARED(eng_ph_p_dur);

#define STOP_T_DUR_USES(X)                       \
  X(Stream, phone, "phone")                      \
  X(Stream, word_stream, "word")                 \
  X(Field, stress, "phone.stress")               \
  X(Value, con, "phone.class=con")               \
  X(Value, voic, "phone.voicing=voic")           \
  X(Value, stop, "phone.manner_of_artic=stop")   \
  X(Value, fric, "phone.manner_of_artic=fric")   \
  X(Value, nas, "phone.manner_of_artic=nas")     \
  X(Value, name_pause, "phone.name=#")           \
  X(Texts, PL, "PL07..PL25")                     \
  X(Streams, PL07s, "PL07")                      \
  X(Streams, PL10s, "PL10")                      \
  X(Ptr, phone_start, "phone_start_ptr")         \
  X(Ptr, phone_end, "phone_end_ptr")             \
  X(Ptr, block_start, "block_start_ptr")         \
  X(Real, cons_dur, "cons_dur")                  \
  X(Short, burst_dur, "burst_dur")               \
  X(Short, unstressed, "unstressed_syll")        \
  X(Short, yes, "yes")                           \
  X(Table<StoptDur>, t_ms, "t_dur_ms")           \
  X(Table<StoptBurst>, t_burst_ms, "t_burst_ms")
RVM_USES(StoptDurUses, STOP_T_DUR_USES);

bool eng_ph_t_dur(rvm::Rule& r, const StoptDurUses& u) {
  const Around a{r, u};
  const auto& V = u.t_ms;
  using T = StoptDur;
  const auto& B = u.t_burst_ms;
  using TB = StoptBurst;
  auto voiceless_stop = [&](auto at) { return a.is_not(at, u.voic) && a.is(at, u.stop); };
  a.set(pick(r, {
      {when([&] { return a.at_block_start(); }), V[T::stretch_initial].ms},                                               // 1
      {when([&] { return a.named_any(kP, {8, 23}) && !(a.after(u.PL07s) && a.is(kN, u.con)); }), V[T::after_n_or_G].ms},  // 2
      {when([&] { return a.named(kN, 7); }), V[T::before_t].ms},                                                   // 3
      {when([&] { return !a.after(u.PL10s) && a.named(kN, 25) && a.is_not(kN1, u.name_pause); }), V[T::before_S].ms},  // 4
      {when([&] { return a.unstressed(); }), 0,                                                       // 5
       {{when([&] { return a.end_on(u.word_stream); }), V[T::unstressed_word_final].ms},
        {when([&] { return !a.before(u.PL07s) && a.P() && !r.field_eq(u.stress, 0) && a.stress(kC, 0); }), V[T::unstressed_after_stressed].ms},
        {rvm::otherwise, V[T::unstressed].ms}}},
      {when([&] { return a.is(kP, u.fric); }), 0,                                                     // 6
       {{when([&] { return a.named(kP, 9) && (voiceless_stop(kN) || a.named(kN, 8)); }), V[T::after_s_before_voiceless_stop_or_n].ms},
        {when([&] { return !a.before(u.PL07s) && !a.after(u.PL07s) && a.is(kN, u.fric); }), V[T::between_fricatives].ms},
        {rvm::otherwise, V[T::after_fricative].ms}}},
      {when([&] { return a.is(kN, u.fric); }), 0,                                                     // 7
       {{when([&] { return a.is(kP, u.stop) && a.named(kN, 9); }), V[T::after_stop_before_s].ms}, {rvm::otherwise, V[T::before_fricative].ms}}},
      {when([&] { return a.is(kN, u.nas); }), V[T::before_nasal].ms},                                                 // 8
      {rvm::otherwise, V[T::otherwise].ms},                                                                         // 9
  }));
  if (a.named_any(kN, {7, 11, 8})) return a.burst(B[TB::before_t_d_or_n].ms);
  if (!a.after(u.PL10s) && a.named(kN, 12)) return a.burst(B[TB::before_r].ms);
  return a.burst(a.named_any(kN, {24, 10, 20, 15, 25, 9}) ? B[TB::before_stop_or_sibilant].ms : B[TB::otherwise].ms);
}
RVM_SHARED(eng_ph_t_dur);

#define STOP_K_DUR_USES(X)                       \
  X(Stream, phone, "phone")                      \
  X(Stream, word_stream, "word")                 \
  X(Field, stress, "phone.stress")               \
  X(Value, vow, "phone.class=vow")               \
  X(Value, con, "phone.class=con")               \
  X(Value, stop, "phone.manner_of_artic=stop")   \
  X(Value, fric, "phone.manner_of_artic=fric")   \
  X(Value, liq, "phone.manner_of_artic=liq")     \
  X(Value, nas, "phone.manner_of_artic=nas")     \
  X(Value, glid, "phone.manner_of_artic=glid")   \
  X(Texts, PL, "PL09..PL31")                     \
  X(Streams, PL07s, "PL07")                      \
  X(Streams, PL10s, "PL10")                      \
  X(Ptr, phone_start, "phone_start_ptr")         \
  X(Ptr, phone_end, "phone_end_ptr")             \
  X(Ptr, block_start, "block_start_ptr")         \
  X(Real, cons_dur, "cons_dur")                  \
  X(Short, burst_dur, "burst_dur")               \
  X(Short, word_stress, "word_stress")           \
  X(Short, syll_stress, "syll_stress")           \
  X(Short, unstressed, "unstressed_syll")        \
  X(Short, yes, "yes")                           \
  X(Table<StopkDur>, k_ms, "k_dur_ms")           \
  X(Table<StopkBurst>, k_burst_ms, "k_burst_ms")
RVM_USES(StopkDurUses, STOP_K_DUR_USES);

bool eng_ph_k_dur(rvm::Rule& r, const StopkDurUses& u) {
  const Around a{r, u};
  const auto& V = u.k_ms;
  using T = StopkDur;
  const auto& B = u.k_burst_ms;
  using TB = StopkBurst;
  a.set(pick(r, {
      {when([&] { return a.at_block_start(); }), V[T::stretch_initial].ms},                                               // 1
      {when([&] { return a.named(kP, 23); }), V[T::after_G].ms},                                                  // 2
      {when([&] { return a.word_stress() < 0; }), V[T::reduced_word].ms},                                              // 3
      {when([&] { return a.syll_stress() == 0; }), 0,                                                 // 4
       {{when([&] { return a.named(kN, 30) || (a.named(kN, 9) && a.named(kN1, 30)); }), V[T::unstressed_before_pause].ms}, {rvm::otherwise, V[T::unstressed_syllable].ms}}},
      {when([&] { return a.is(kP, u.nas); }), V[T::after_nasal].ms},                                                  // 5
      {when([&] { return a.is(kN, u.con); }), 0,                                                      // 6
       {{when([&] { return !a.after(u.PL10s) && (a.is(kN, u.liq) || a.is(kN, u.glid)); }), V[T::before_liquid_or_glide].ms},
        {when([&] { return !a.after(u.PL07s) && a.is(kN, u.stop); }), V[T::before_stop].ms},
        {when([&] { return a.is(kN, u.fric) && a.end_on(u.word_stream); }), V[T::before_word_final_fricative].ms},
        {when([&] { return a.is(kN, u.fric) && a.named(kN, 31); }), V[T::before_s_pause].ms},
        {when([&] { return a.is(kN, u.fric); }), V[T::before_fricative].ms},
        {rvm::otherwise, V[T::before_consonant].ms}}},
      {when([&] { return a.is(kP, u.stop) || a.is(kP, u.fric); }), V[T::after_stop_or_fricative].ms},                            // 7
      {when([&] { return !a.after(u.PL10s) && a.is(kN, u.vow) && a.stress(kN, 2); }), V[T::before_secondary_vowel].ms},         // 8
      {rvm::otherwise, V[T::otherwise].ms},                                                                         // 9
  }));
  return a.burst(pick(r, {
      {when([&] { return a.named_any(kN, {10, 24}); }), B[TB::before_velar].ms},                                        // 1
      {when([&] { return a.word_stress() > 0 && !a.after(u.PL10s) && a.named_any(kN, {21, 12}); }), B[TB::before_liquid_in_stressed_word].ms},  // 2
      {when([&] { return !a.unstressed() && !a.after(u.PL10s) && (a.is(kN, u.vow) || a.is(kN, u.glid)); }), B[TB::before_vowel_or_glide].ms},  // 3
      {when([&] { return a.before(u.PL10s) && a.is(kP, u.vow) && a.stress(kP, 1); }), B[TB::after_stressed_vowel].ms},          // 4
      {when([&] { return !a.after(u.PL07s) && a.is(kN, u.nas); }), B[TB::before_nasal].ms},                             // 5
      {when([&] { return a.stress(kC, 1) && a.after(u.PL07s) && a.is(kN, u.vow); }), B[TB::word_final_before_vowel].ms},          // 6
      {rvm::otherwise, B[TB::otherwise].ms},                                                                          // 7
  }));
}
RVM_SHARED(eng_ph_k_dur);

#define STOP_B_DUR_USES(X)                       \
  X(Stream, phone, "phone")                      \
  X(Field, stress, "phone.stress")               \
  X(Value, vow, "phone.class=vow")               \
  X(Value, stop, "phone.manner_of_artic=stop")   \
  X(Value, fric, "phone.manner_of_artic=fric")   \
  X(Value, nas, "phone.manner_of_artic=nas")     \
  X(Texts, PL, "PL07..PL20")                     \
  X(Streams, PL07s, "PL07")                      \
  X(Ptr, phone_start, "phone_start_ptr")         \
  X(Ptr, phone_end, "phone_end_ptr")             \
  X(Real, cons_dur, "cons_dur")                  \
  X(Short, burst_dur, "burst_dur")               \
  X(Short, syll_stress, "syll_stress")           \
  X(Table<StopbDur>, b_ms, "b_dur_ms")           \
  X(Table<StopbBurst>, b_burst_ms, "b_burst_ms")
RVM_USES(StopbDurUses, STOP_B_DUR_USES);

bool eng_ph_b_dur(rvm::Rule& r, const StopbDurUses& u) {
  const Around a{r, u};
  const auto& V = u.b_ms;
  using T = StopbDur;
  const auto& B = u.b_burst_ms;
  using TB = StopbBurst;
  auto after_nasal = [&] { return a.is(kP, u.nas) || (a.named_any(kP, {11, 7}) && a.is(kP1, u.nas)); };
  a.set(pick(r, {
      {when([&] { return a.syll_stress() == 0; }), 0,                                                 // 1
       {{when(after_nasal), V[T::unstressed_after_nasal].ms}, {rvm::otherwise, V[T::unstressed_syllable].ms}}},
      {when([&] { return a.syll_stress() == 2; }), V[T::secondary_stress].ms},                                             // 2
      {when(after_nasal), V[T::after_nasal].ms},                                                                       // 3
      {when([&] { return a.is(kP, u.stop) || a.is(kP, u.fric); }), 0,                                 // 4
       {{when([&] { return a.before(u.PL07s) && a.is(kP, u.fric); }), V[T::word_initial_after_fricative].ms}, {rvm::otherwise, V[T::after_stop_or_fricative].ms}}},
      {when([&] { return !a.before(u.PL07s) && a.is(kP, u.vow) && a.stress(kP, 0); }), V[T::after_unstressed_vowel].ms},         // 5
      {when([&] { return !a.after(u.PL07s) && a.named(kN, 16); }), V[T::before_w].ms},                             // 6
      {rvm::otherwise, V[T::otherwise].ms},                                                                          // 7
  }));
  return a.burst(a.named_any(kN, {20, 15, 17}) ? B[TB::before_labial].ms : B[TB::otherwise].ms);
}
RVM_SHARED(eng_ph_b_dur);

#define STOP_D_DUR_USES(X)                       \
  X(Stream, phone, "phone")                      \
  X(Field, stress, "phone.stress")               \
  X(Value, vow, "phone.class=vow")               \
  X(Value, con, "phone.class=con")               \
  X(Value, voic, "phone.voicing=voic")           \
  X(Value, son, "phone.sonority=son")            \
  X(Value, stop, "phone.manner_of_artic=stop")   \
  X(Value, nas, "phone.manner_of_artic=nas")     \
  X(Value, alv, "phone.place_of_artic=alv")      \
  X(Texts, PL, "PL07..PL32")                     \
  X(Streams, PL07s, "PL07")                      \
  X(Streams, PL10s, "PL10")                      \
  X(Ptr, phone_start, "phone_start_ptr")         \
  X(Ptr, phone_end, "phone_end_ptr")             \
  X(Ptr, word_start, "word_start_ptr")           \
  X(Ptr, word_end, "word_end_ptr")               \
  X(Real, cons_dur, "cons_dur")                  \
  X(Short, burst_dur, "burst_dur")               \
  X(Short, word_stress, "word_stress")           \
  X(Short, syll_stress, "syll_stress")           \
  X(Table<StopdDur>, d_ms, "d_dur_ms")           \
  X(Table<StopdBurst>, d_burst_ms, "d_burst_ms")
RVM_USES(StopdDurUses, STOP_D_DUR_USES);

bool eng_ph_d_dur(rvm::Rule& r, const StopdDurUses& u) {
  const Around a{r, u};
  const auto& V = u.d_ms;
  using T = StopdDur;
  const auto& B = u.d_burst_ms;
  using TB = StopdBurst;
  // The word is the three phones PL32, the nasal and this d.
  auto reduced_and = [&] {
    return r.scan(u.word_start, u.phone, rvm::rightwards, rvm::unfenced) && r.text(u.PL[32]) && r.over_token() &&
           r.over_token() && r.at(u.phone_end) &&
           (r.same(u.phone_end, u.word_end) ||
            (r.scan(u.phone_end, u.phone, rvm::rightwards, rvm::unfenced) && r.at(u.word_end)));
  };
  a.set(pick(r, {
      {when([&] { return a.is(kP, u.nas); }), 0,                                                      // 1
       {{when([&] { return a.word_stress() < 0 && reduced_and(); }), V[T::reduced_and].ms}, {rvm::otherwise, V[T::after_nasal].ms}}},
      {when([&] { return a.named(kP, 21) && !a.named(kN, 30); }), V[T::after_l].ms},                              // 2
      {when([&] { return a.is_not(kP, u.con) && a.stress(kP, 1) && a.is(kN, u.vow) && !a.stress(kN, 1); }), V[T::between_stressed_and_unstressed_vowel].ms},  // 3
      {when([&] { return a.is(kP, u.stop); }), 0,                                                     // 4
       {{when([&] { return !a.before(u.PL07s) && a.named(kP, 11) && a.is(kP1, u.nas); }), V[T::after_d_after_nasal].ms}, {rvm::otherwise, V[T::after_stop].ms}}},
      {when([&] { return a.word_stress() <= 0 || a.syll_stress() != 1; }), V[T::unstressed].ms},                    // 5
      {when([&] { return a.is_not(kN, u.voic) && a.is(kN, u.stop); }), V[T::before_voiceless_stop].ms},                        // 6
      {when([&] { return (a.is(kN, u.con) && after_next(a, u.PL10s)) || a.after(u.PL10s); }), V[T::syllable_final].ms},  // 7
      {when([&] { return a.named(kN, 27); }), V[T::before_Z].ms},                                                  // 8
      {rvm::otherwise, V[T::otherwise].ms},                                                                         // 9
  }));
  if (a.is(kP, u.voic) && a.is_not(kP, u.son) && a.is(kN, u.stop) && a.is_not(kN, u.alv)) return a.burst(B[TB::between_voiced_obstruent_and_stop].ms);
  return a.burst(a.named_any(kN, {7, 11, 8}) ? B[TB::before_t_d_or_n].ms : B[TB::otherwise].ms);
}
RVM_SHARED(eng_ph_d_dur);

#define STOP_G_DUR_USES(X)                       \
  X(Stream, phone, "phone")                      \
  X(Field, stress, "phone.stress")               \
  X(Value, con, "phone.class=con")               \
  X(Value, stop, "phone.manner_of_artic=stop")   \
  X(Value, nas, "phone.manner_of_artic=nas")     \
  X(Value, tense, "phone.manner_of_artic=tense") \
  X(Value, high, "phone.place_of_artic=high")    \
  X(Texts, PL, "PL10..PL30")                     \
  X(Streams, PL07s, "PL07")                      \
  X(Streams, PL10s, "PL10")                      \
  X(Ptr, phone_start, "phone_start_ptr")         \
  X(Ptr, phone_end, "phone_end_ptr")             \
  X(Real, cons_dur, "cons_dur")                  \
  X(Short, burst_dur, "burst_dur")               \
  X(Short, unstressed, "unstressed_syll")        \
  X(Short, yes, "yes")                           \
  X(Table<StopgDur>, g_ms, "g_dur_ms")           \
  X(Table<StopgBurst>, g_burst_ms, "g_burst_ms")
RVM_USES(StopgDurUses, STOP_G_DUR_USES);

bool eng_ph_g_dur(rvm::Rule& r, const StopgDurUses& u) {
  const Around a{r, u};
  const auto& V = u.g_ms;
  using T = StopgDur;
  const auto& B = u.g_burst_ms;
  using TB = StopgBurst;
  a.set(pick(r, {
      {when([&] { return a.is(kP, u.nas); }), V[T::after_nasal].ms},                                                  // 1
      {when([&] { return a.unstressed() && !a.named(kN, 30); }), V[T::unstressed_not_before_pause].ms},                               // 2
      {when([&] { return a.is(kP, u.stop); }), V[T::after_stop].ms},                                                 // 3
      {when([&] { return a.stress(kC, 2) && !a.after(u.PL07s) && a.is(kN, u.con); }), V[T::secondary_before_consonant].ms},         // 4
      {when([&] { return !a.after(u.PL10s) && a.is(kN, u.stop); }), V[T::before_stop].ms},                            // 5
      {rvm::otherwise, V[T::otherwise].ms},                                                                          // 6
  }));
  if (a.named_any(kN, {24, 10})) return a.burst(B[TB::before_velar].ms);
  if (a.is(kN, u.high) && a.is(kN, u.tense) && a.stress(kN, 1)) return a.burst(B[TB::before_stressed_tense_high].ms);
  return a.burst(!a.after(u.PL10s) && a.named(kN, 21) ? B[TB::before_l].ms : B[TB::otherwise].ms);
}
RVM_SHARED(eng_ph_g_dur);

#define GLOT_DUR_USES(X)                       \
  X(Stream, phone, "phone")                    \
  X(Value, glid, "phone.manner_of_artic=glid") \
  X(Streams, PL07s, "PL07")                    \
  X(Ptr, phone_end, "phone_end_ptr")           \
  X(Real, cons_dur, "cons_dur")                \
  X(Short, word_stress, "word_stress")         \
  X(Table<GlotDur>, glot_ms, "glot_dur_ms")
RVM_USES(GlotDurUses, GLOT_DUR_USES);

bool eng_ph_glot_dur(rvm::Rule& r, const GlotDurUses& u) {
  const Around a{r, u};
  const auto& V = u.glot_ms;
  using T = GlotDur;
  if (a.word_stress() >= 0) return a.set(V[T::word_not_reduced].ms);
  return a.set(a.after(u.PL07s) && a.is(kN, u.glid) ? V[T::reduced_word_final_before_glide].ms : V[T::reduced_word].ms);
}
RVM_SHARED(eng_ph_glot_dur);

// The flap: the same in every context.
#define FLAP_DUR_USES(X)                    \
  X(Real, cons_dur, "cons_dur")             \
  X(Short, burst_dur, "burst_dur")          \
  X(Table<FlapDur>, flap_ms, "flap_dur_ms")
RVM_USES(FlapDurUses, FLAP_DUR_USES);

bool eng_ph_F_dur(rvm::Rule& r, const FlapDurUses& u) {
  const Around a{r, u};
  const auto& flap = u.flap_ms[FlapDur::flap];
  a.set(flap.ms);
  return a.burst(flap.burst);
}
RVM_SHARED(eng_ph_F_dur);

}  // namespace enus61::speech
