// The durations of the fricatives by the phones and boundaries around
// them and the stress of their word and syllable; the burst of T.
#include "Engine/Languages/enus61/speech/consonant.h"
#include "Engine/Languages/enus61/speech/speech_values.inc"
#include "Engine/Runtime/rvm_pointers.h"

namespace enus61::speech {

namespace {
bool non_son_con(const Around& a, decltype(kP) at) { return a.is(at, a.u.con) && a.is_not(at, a.u.son); }
bool stop_or_fric(const Around& a, decltype(kP) at) { return a.is(at, a.u.stop) || a.is(at, a.u.fric); }
bool voiceless_stop(const Around& a, decltype(kP) at) { return a.is_not(at, a.u.voic) && a.is(at, a.u.stop); }
// A boundary of the list at the start of P (leftwards from it), or at the
// end of N+1 (rightwards from it).
bool before_P(const Around& a, const rvm::use::Streams& list) {
  void* in = a.r.instance();
  return a.P() && a.r.over_token() &&
         a.r.search([&](uint32_t again) { return test_synch(in, again, list.count, list.data()) == 0; });
}
bool after_N1(const Around& a, const rvm::use::Streams& list) {
  void* in = a.r.instance();
  return a.N1() && a.r.over_token() &&
         a.r.search([&](uint32_t again) { return test_synch(in, again, list.count, list.data()) == 0; });
}
}  // namespace

bool eng_ph_f_dur(rvm::Rule& r, const ConsUses& u) {
  const Around a{r, u};
  const auto& V = kCons_f;
  return a.set(pick(r, {
      {when([&] { return a.named(kP, 9); }), V[0]},                                                   // 1
      {when([&] { return a.unstressed(); }), 0,                                                       // 2
       {{when([&] { return non_son_con(a, kP); }), V[1]}, {rvm::otherwise, V[2]}}},
      {when([&] { return !a.after(u.PL07s) && stop_or_fric(a, kN) && !a.named(kN1, 30); }), V[3]},   // 3
      {when([&] { return a.is(kP, u.fric); }), V[4]},                                                 // 4
      {when([&] { return a.named(kN, 30); }), V[5]},                                                  // 5
      {rvm::otherwise, V[6]},                                                                          // 6
  }));
}
RVM_SHARED(eng_ph_f_dur);

bool eng_ph_v_dur(rvm::Rule& r, const ConsUses& u) {
  const Around a{r, u};
  const auto& V = kCons_v;
  return a.set(pick(r, {
      {when([&] { return a.unstressed(); }), 0,                                                       // 1
       {{when([&] { return a.named(kN, 30); }), V[0]},
        {when([&] { return a.after(u.PL07s) && a.named(kN, 18); }), V[1]},
        {rvm::otherwise, V[2]}}},
      {when([&] { return a.named(kN, 30); }), V[3]},                                                  // 2
      {when([&] { return non_son_con(a, kP); }), 0,                                                   // 3
       {{when([&] { return voiceless_stop(a, kP); }), V[4]}, {rvm::otherwise, V[5]}}},
      {when([&] { return non_son_con(a, kN); }), V[6]},                                               // 4
      {when([&] { return a.end_on(u.word_stream); }), V[7]},                                          // 5
      {rvm::otherwise, V[8]},                                                                          // 6
  }));
}
RVM_SHARED(eng_ph_v_dur);

bool eng_ph_T_dur(rvm::Rule& r, const ConsUses& u) {
  const Around a{r, u};
  const auto& V = kCons_T;
  a.set(pick(r, {
      {when([&] { return a.word_stress() < 0; }), V[0]},                                              // 1
      {when([&] { return a.is(kP, u.fric) || a.is(kP, u.stop) || a.is(kP, u.nas); }), 0,            // 2
       {{when([&] { return !a.after(u.PL07s) && a.named(kN, 9); }), V[1]}, {rvm::otherwise, V[2]}}},
      {when([&] { return stop_or_fric(a, kN); }), V[3]},                                              // 3
      {when([&] { return a.stress(kC, 1) && a.named(kN, 30); }), V[4]},                              // 4
      {rvm::otherwise, V[5]},                                                                          // 5
  }));
  return a.burst(a.word_stress() < 0 ? kBurst_T[0] : kBurst_T[1]);
}
RVM_SHARED(eng_ph_T_dur);

bool eng_ph_D_dur(rvm::Rule& r, const ConsUses& u) {
  const Around a{r, u};
  const auto& V = kCons_D;
  // The word before C's word is a reduced one.
  auto reduced_word_before = [&] {
    void* in = r.instance();
    const rvm::PtrVar at = r.ptr_local();
    lpta_loadp(in, u.phone_start.cell(in));
    if (lpta_tstctxtl(in, u.word_stream) != 0) return false;
    lpta_storep(in, at.at);
    const uint32_t w = rvm::left(in, at.get(), u.word_stream);
    if (!rvm::is_token(w)) return false;
    const uint16_t offset = rvm::stream_decl(u.word_stream)->field_offsets[u.word_level.field];
    return pvv::load<int16_t>(rvm::tok_data(w), offset) < 0;
  };
  return a.set(pick(r, {
      {when([&] { return a.named(kP, 30) || a.at_block_start(); }), V[0]},                          // 1
      {when([&] { return !a.unstressed(); }), 0,                                                      // 2
       {{when([&] { return a.named(kN, 30); }), V[1]},
        {when([&] { return a.end_on(u.word_stream); }), V[2]},
        {rvm::otherwise, V[3]}}},
      {when([&] { return a.before(u.PL07s) && a.is(kP, u.con) && reduced_word_before(); }), V[4]},   // 3
      {when([&] { return a.end_on(u.word_stream); }), V[5]},                                          // 4
      {rvm::otherwise, V[6]},                                                                          // 5
  }));
}
RVM_SHARED_LOCALS(eng_ph_D_dur, 2);

bool eng_ph_s_dur(rvm::Rule& r, const ConsUses& u) {
  const Around a{r, u};
  const auto& V = kCons_s;
  return a.set(pick(r, {
      {when([&] { return a.named(kN, 30); }), 0,                                                      // 1
       {{when([&] { return non_son_con(a, kP); }), V[0]}, {rvm::otherwise, V[1]}}},
      {when([&] { return a.word_stress() < 0; }), 0,                                                  // 2
       {{when([&] { return a.named(kN, 9); }), V[2]}, {rvm::otherwise, V[3]}}},
      {when([&] { return a.word_stress() == 0 || a.syll_stress() != 1; }), 0,                         // 3
       {{when([&] { return voiceless_stop(a, kN); }), V[4]},
        {when([&] { return non_son_con(a, kP); }), V[5]},
        {rvm::otherwise, V[6]}}},
      {when([&] { return a.is(kN, u.fric); }), 0,                                                     // 4
       {{when([&] { return a.named(kN, 9); }), V[7]}, {rvm::otherwise, V[8]}}},
      {when([&] { return non_son_con(a, kP); }), 0,                                                   // 5
       {{when([&] { return !a.before(u.PL07s) && a.named(kP, 7) && !before_P(a, u.PL07s) && a.named(kP1, 9); }), V[9]},
        {when([&] { return !a.before(u.PL07s) && a.named(kP, 7); }), V[10]},
        {when([&] { return a.before(u.PL07s) && a.named(kP, 10); }), V[11]},
        {when([&] { return a.before(u.PL10s) && !a.after(u.PL07s) && a.is(kN, u.son); }), V[12]},
        {rvm::otherwise, V[13]}}},
      {when([&] { return voiceless_stop(a, kN); }), 0,                                                // 6
       {{when([&] { return a.named(kN1, 30); }), V[14]},
        {when([&] { return a.start_on(u.syllable) || a.end_on(u.word_stream); }), V[15]},
        {when([&] { return a.named_any(kN1, {9, 7}) && after_N1(a, u.PL07s); }), V[16]},
        {rvm::otherwise, V[17]}}},
      {when([&] { return a.end_on(u.word_stream); }), V[18]},                                         // 7
      {when([&] { return a.start_on(u.word_stream); }), V[19]},                                       // 8
      {when([&] { return !a.after(u.PL10s) && a.named(kN, 16); }), V[20]},                            // 9
      {when([&] { return !a.before(u.PL07s) && a.is(kP, u.vow) && a.is(kN, u.vow) && a.stress(kN, 2); }), V[21]},  // 10
      {rvm::otherwise, V[22]},                                                                         // 11
  }));
}
RVM_SHARED(eng_ph_s_dur);

bool eng_ph_z_dur(rvm::Rule& r, const ConsUses& u) {
  const Around a{r, u};
  const auto& V = kCons_z;
  return a.set(pick(r, {
      {when([&] { return a.named(kN, 30); }), 0,                                                      // 1
       {{when([&] { return a.named_any(kP, {12, 33}); }), V[0]}, {rvm::otherwise, V[1]}}},
      {when([&] { return a.word_stress() < 0; }), V[2]},                                              // 2
      {when([&] { return a.start_on(u.word_stream); }), V[3]},                                        // 3
      {when([&] { return a.end_on(u.word_stream); }), 0,                                              // 4
       {{when([&] { return (a.is(kP, u.vow) || a.is(kP, u.glid)) && a.is(kN, u.vow); }), V[4]},
        {when([&] { return a.is(kP, u.con) && a.is_not(kP, u.nas) && (a.is(kN, u.vow) || a.is(kN, u.glid)); }), V[5]},
        {rvm::otherwise, V[6]}}},
      {when([&] { return a.stress(kN, 0); }), V[7]},                                                  // 5
      {when([&] { return !a.before(u.PL10s) && a.named(kP, 11); }), V[8]},                            // 6
      {when([&] { return a.is(kN, u.stop); }), V[9]},                                                 // 7
      {when([&] { return a.is(kP, u.nas) && a.named(kN, 21); }), V[10]},                              // 8
      {rvm::otherwise, V[11]},                                                                         // 9
  }));
}
RVM_SHARED(eng_ph_z_dur);

bool eng_ph_S_dur(rvm::Rule& r, const ConsUses& u) {
  const Around a{r, u};
  const auto& V = kCons_S;
  const int32_t ms = pick(r, {
      {when([&] { return !a.before(u.PL10s) && a.named(kP, 7); }), 0,                                 // 1
       {{when([&] { return a.word_stress() < 0; }), V[0]},
        {when([&] { return a.named(kN, 26); }), V[1]},
        {when([&] { return a.named(kN, 30); }), V[2]},
        {when([&] { return !a.after(u.PL10s) && a.is(kN, u.stop); }), V[3]},
        {rvm::otherwise, V[4]}}},
      {when([&] { return a.named(kN, 30); }), 0,                                                      // 2
       {{when([&] { return a.syll_stress() == 0; }), V[5]}, {rvm::otherwise, V[6]}}},
      {when([&] { return a.word_stress() < 0; }), V[7]},                                              // 3
      {when([&] { return a.syll_stress() == 0; }), V[8]},                                             // 4
      {when([&] { return a.after(u.PL07s) || non_son_con(a, kN); }), V[9]},                          // 5
      {when([&] { return a.is(kP, u.nas); }), V[10]},                                                 // 6
      {when([&] { return a.is(kP, u.stop); }), V[11]},                                                // 7
      {when([&] { return a.after(u.PL10s) && !a.after(u.PL07s) && a.named(kN, 12); }), V[12]},        // 8
      {rvm::otherwise, V[13]},                                                                         // 9
  });
  // After a fricative, shorter, by the ratio of S_scale.
  rvm::Real d = rvm::Real(ms);
  const auto& scale = u.S_scale[SScale::after_fricative];
  if (a.is(kP, u.fric)) d = d * rvm::Real(scale.times) / rvm::Real(scale.over);
  return u.cons_dur.set(r, d);
}
RVM_SHARED(eng_ph_S_dur);

bool eng_ph_Z_dur(rvm::Rule& r, const ConsUses& u) {
  const Around a{r, u};
  const auto& V = kCons_Z;
  return a.set(pick(r, {
      {when([&] { return a.named(kN, 30); }), V[0]},
      {when([&] { return a.named(kP, 11); }), V[1]},
      {rvm::otherwise, V[2]},
  }));
}
RVM_SHARED(eng_ph_Z_dur);

}  // namespace enus61::speech
