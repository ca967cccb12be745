// The durations of the stops, the glottal stop and the flap, and of their
// release bursts, by the phones and boundaries around them.
#include "Engine/Languages/enus61/speech/consonant.h"
#include "Engine/Languages/enus61/speech/speech_values.inc"

namespace enus61::speech {

namespace {
// A boundary of the list right after N.
bool after_next(const Around& a, const rvm::use::Streams& list) {
  void* in = a.r.instance();
  return a.N() && a.r.over_token() &&
         a.r.search([&](uint32_t again) { return test_synch(in, again, list.count, list.data()) == 0; });
}
}  // namespace

bool eng_ph_p_dur(rvm::Rule& r, const ConsUses& u) {
  const Around a{r, u};
  const auto& V = kCons_p;
  const auto& B = kBurst_p;
  a.set(pick(r, {
      {when([&] { return a.at_block_start(); }), V[0]},                                               // 1
      {when([&] { return a.word_stress() < 0; }), V[1]},                                              // 2
      {when([&] { return a.named(kN, 30); }), V[2]},                                                  // 3
      {when([&] { return a.is_not(kP, u.nas) && a.after(u.PL07s) && a.is(kN, u.fric); }), V[3]},     // 4
      {when([&] { return !a.after(u.PL10s) && a.named(kN, 9); }), 0,                                  // 5
       {{when([&] { return a.is_not(kP, u.nas) && a.named(kN, 31); }), V[4]}, {rvm::otherwise, V[5]}}},
      {when([&] { return a.is(kP, u.nas) && a.is(kN, u.stop); }), V[6]},                              // 6
      {when([&] {                                                                                      // 7
         return (a.is(kP, u.vow) || (a.named_any(kP, {12, 21}) && a.is(kP1, u.vow))) && a.after(u.PL10s);
       }), V[7]},
      {when([&] { return a.before(u.PL10s) && a.is(kP, u.nas) && a.stress(kC, 0); }), V[8]},         // 8
      {rvm::otherwise, V[9]},                                                                          // 9
  }));
  if (a.word_stress() < 0) return a.burst(B[0]);
  return a.burst(a.named_any(kN, {15, 20, 17}) ? B[1] : B[2]);
}
RVM_SHARED(eng_ph_p_dur);

bool eng_ph_t_dur(rvm::Rule& r, const ConsUses& u) {
  const Around a{r, u};
  const auto& V = kCons_t;
  const auto& B = kBurst_t;
  auto voiceless_stop = [&](auto at) { return a.is_not(at, u.voic) && a.is(at, u.stop); };
  a.set(pick(r, {
      {when([&] { return a.at_block_start(); }), V[0]},                                               // 1
      {when([&] { return a.named_any(kP, {8, 23}) && !(a.after(u.PL07s) && a.is(kN, u.con)); }), V[1]},  // 2
      {when([&] { return a.named(kN, 7); }), V[2]},                                                   // 3
      {when([&] { return !a.after(u.PL10s) && a.named(kN, 25) && a.is_not(kN1, u.name_pause); }), V[3]},  // 4
      {when([&] { return a.unstressed(); }), 0,                                                       // 5
       {{when([&] { return a.end_on(u.word_stream); }), V[4]},
        {when([&] { return !a.before(u.PL07s) && a.P() && !r.field_eq(u.stress, 0) && a.stress(kC, 0); }), V[5]},
        {rvm::otherwise, V[6]}}},
      {when([&] { return a.is(kP, u.fric); }), 0,                                                     // 6
       {{when([&] { return a.named(kP, 9) && (voiceless_stop(kN) || a.named(kN, 8)); }), V[7]},
        {when([&] { return !a.before(u.PL07s) && !a.after(u.PL07s) && a.is(kN, u.fric); }), V[8]},
        {rvm::otherwise, V[9]}}},
      {when([&] { return a.is(kN, u.fric); }), 0,                                                     // 7
       {{when([&] { return a.is(kP, u.stop) && a.named(kN, 9); }), V[10]}, {rvm::otherwise, V[11]}}},
      {when([&] { return a.is(kN, u.nas); }), V[12]},                                                 // 8
      {rvm::otherwise, V[13]},                                                                         // 9
  }));
  if (a.named_any(kN, {7, 11, 8})) return a.burst(B[0]);
  if (!a.after(u.PL10s) && a.named(kN, 12)) return a.burst(B[1]);
  return a.burst(a.named_any(kN, {24, 10, 20, 15, 25, 9}) ? B[2] : B[3]);
}
RVM_SHARED(eng_ph_t_dur);

bool eng_ph_k_dur(rvm::Rule& r, const ConsUses& u) {
  const Around a{r, u};
  const auto& V = kCons_k;
  const auto& B = kBurst_k;
  a.set(pick(r, {
      {when([&] { return a.at_block_start(); }), V[0]},                                               // 1
      {when([&] { return a.named(kP, 23); }), V[1]},                                                  // 2
      {when([&] { return a.word_stress() < 0; }), V[2]},                                              // 3
      {when([&] { return a.syll_stress() == 0; }), 0,                                                 // 4
       {{when([&] { return a.named(kN, 30) || (a.named(kN, 9) && a.named(kN1, 30)); }), V[3]}, {rvm::otherwise, V[4]}}},
      {when([&] { return a.is(kP, u.nas); }), V[5]},                                                  // 5
      {when([&] { return a.is(kN, u.con); }), 0,                                                      // 6
       {{when([&] { return !a.after(u.PL10s) && (a.is(kN, u.liq) || a.is(kN, u.glid)); }), V[6]},
        {when([&] { return !a.after(u.PL07s) && a.is(kN, u.stop); }), V[7]},
        {when([&] { return a.is(kN, u.fric) && a.end_on(u.word_stream); }), V[8]},
        {when([&] { return a.is(kN, u.fric) && a.named(kN, 31); }), V[9]},
        {when([&] { return a.is(kN, u.fric); }), V[10]},
        {rvm::otherwise, V[11]}}},
      {when([&] { return a.is(kP, u.stop) || a.is(kP, u.fric); }), V[12]},                            // 7
      {when([&] { return !a.after(u.PL10s) && a.is(kN, u.vow) && a.stress(kN, 2); }), V[13]},         // 8
      {rvm::otherwise, V[14]},                                                                         // 9
  }));
  return a.burst(pick(r, {
      {when([&] { return a.named_any(kN, {10, 24}); }), B[0]},                                        // 1
      {when([&] { return a.word_stress() > 0 && !a.after(u.PL10s) && a.named_any(kN, {21, 12}); }), B[1]},  // 2
      {when([&] { return !a.unstressed() && !a.after(u.PL10s) && (a.is(kN, u.vow) || a.is(kN, u.glid)); }), B[2]},  // 3
      {when([&] { return a.before(u.PL10s) && a.is(kP, u.vow) && a.stress(kP, 1); }), B[3]},          // 4
      {when([&] { return !a.after(u.PL07s) && a.is(kN, u.nas); }), B[4]},                             // 5
      {when([&] { return a.stress(kC, 1) && a.after(u.PL07s) && a.is(kN, u.vow); }), B[5]},          // 6
      {rvm::otherwise, B[6]},                                                                          // 7
  }));
}
RVM_SHARED(eng_ph_k_dur);

bool eng_ph_b_dur(rvm::Rule& r, const ConsUses& u) {
  const Around a{r, u};
  const auto& V = kCons_b;
  const auto& B = kBurst_b;
  auto after_nasal = [&] { return a.is(kP, u.nas) || (a.named_any(kP, {11, 7}) && a.is(kP1, u.nas)); };
  a.set(pick(r, {
      {when([&] { return a.syll_stress() == 0; }), 0,                                                 // 1
       {{when(after_nasal), V[0]}, {rvm::otherwise, V[1]}}},
      {when([&] { return a.syll_stress() == 2; }), V[2]},                                             // 2
      {when(after_nasal), V[3]},                                                                       // 3
      {when([&] { return a.is(kP, u.stop) || a.is(kP, u.fric); }), 0,                                 // 4
       {{when([&] { return a.before(u.PL07s) && a.is(kP, u.fric); }), V[4]}, {rvm::otherwise, V[5]}}},
      {when([&] { return !a.before(u.PL07s) && a.is(kP, u.vow) && a.stress(kP, 0); }), V[6]},         // 5
      {when([&] { return !a.after(u.PL07s) && a.named(kN, 16); }), V[7]},                             // 6
      {rvm::otherwise, V[8]},                                                                          // 7
  }));
  return a.burst(a.named_any(kN, {20, 15, 17}) ? B[0] : B[1]);
}
RVM_SHARED(eng_ph_b_dur);

bool eng_ph_d_dur(rvm::Rule& r, const ConsUses& u) {
  const Around a{r, u};
  const auto& V = kCons_d;
  const auto& B = kBurst_d;
  // The word is the three phones PL32, the nasal and this d.
  auto reduced_and = [&] {
    return r.scan(u.word_start, u.phone, rvm::rightwards, rvm::unfenced) && r.text(u.PL[32]) && r.over_token() &&
           r.over_token() && r.at(u.phone_end) &&
           (r.same(u.phone_end, u.word_end) ||
            (r.scan(u.phone_end, u.phone, rvm::rightwards, rvm::unfenced) && r.at(u.word_end)));
  };
  a.set(pick(r, {
      {when([&] { return a.is(kP, u.nas); }), 0,                                                      // 1
       {{when([&] { return a.word_stress() < 0 && reduced_and(); }), V[0]}, {rvm::otherwise, V[1]}}},
      {when([&] { return a.named(kP, 21) && !a.named(kN, 30); }), V[2]},                              // 2
      {when([&] { return a.is_not(kP, u.con) && a.stress(kP, 1) && a.is(kN, u.vow) && !a.stress(kN, 1); }), V[3]},  // 3
      {when([&] { return a.is(kP, u.stop); }), 0,                                                     // 4
       {{when([&] { return !a.before(u.PL07s) && a.named(kP, 11) && a.is(kP1, u.nas); }), V[4]}, {rvm::otherwise, V[5]}}},
      {when([&] { return a.word_stress() <= 0 || a.syll_stress() != 1; }), V[6]},                    // 5
      {when([&] { return a.is_not(kN, u.voic) && a.is(kN, u.stop); }), V[7]},                        // 6
      {when([&] { return (a.is(kN, u.con) && after_next(a, u.PL10s)) || a.after(u.PL10s); }), V[8]},  // 7
      {when([&] { return a.named(kN, 27); }), V[9]},                                                  // 8
      {rvm::otherwise, V[10]},                                                                         // 9
  }));
  if (a.is(kP, u.voic) && a.is_not(kP, u.son) && a.is(kN, u.stop) && a.is_not(kN, u.alv)) return a.burst(B[0]);
  return a.burst(a.named_any(kN, {7, 11, 8}) ? B[1] : B[2]);
}
RVM_SHARED(eng_ph_d_dur);

bool eng_ph_g_dur(rvm::Rule& r, const ConsUses& u) {
  const Around a{r, u};
  const auto& V = kCons_g;
  const auto& B = kBurst_g;
  a.set(pick(r, {
      {when([&] { return a.is(kP, u.nas); }), V[0]},                                                  // 1
      {when([&] { return a.unstressed() && !a.named(kN, 30); }), V[1]},                               // 2
      {when([&] { return a.is(kP, u.stop); }), V[2]},                                                 // 3
      {when([&] { return a.stress(kC, 2) && !a.after(u.PL07s) && a.is(kN, u.con); }), V[3]},         // 4
      {when([&] { return !a.after(u.PL10s) && a.is(kN, u.stop); }), V[4]},                            // 5
      {rvm::otherwise, V[5]},                                                                          // 6
  }));
  if (a.named_any(kN, {24, 10})) return a.burst(B[0]);
  if (a.is(kN, u.high) && a.is(kN, u.tense) && a.stress(kN, 1)) return a.burst(B[1]);
  return a.burst(!a.after(u.PL10s) && a.named(kN, 21) ? B[2] : B[3]);
}
RVM_SHARED(eng_ph_g_dur);

bool eng_ph_glot_dur(rvm::Rule& r, const ConsUses& u) {
  const Around a{r, u};
  const auto& V = kCons_glot;
  if (a.word_stress() >= 0) return a.set(V[0]);
  return a.set(a.after(u.PL07s) && a.is(kN, u.glid) ? V[1] : V[2]);
}
RVM_SHARED(eng_ph_glot_dur);

// The flap: the same in every context.
bool eng_ph_F_dur(rvm::Rule& r, const ConsUses& u) {
  const Around a{r, u};
  const auto& flap = u.flap_ms[FlapDur::flap];
  a.set(flap.ms);
  return a.burst(flap.burst);
}
RVM_SHARED(eng_ph_F_dur);

}  // namespace enus61::speech
