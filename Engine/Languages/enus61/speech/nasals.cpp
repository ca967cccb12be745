// The durations of the nasals by the phones around them, their place at
// word, syllable and phrase edges and the stress around them.
#include "Engine/Languages/enus61/speech/consonant.h"
#include "Engine/Languages/enus61/speech/speech_values.inc"
#include "Engine/Runtime/chart/rvm_pointers.h"

namespace enus61::speech {

namespace {
bool stop_or_fric(const Around& a, decltype(kP) at) { return a.is(at, a.u.stop) || a.is(at, a.u.fric); }
bool boundary_after_N(const Around& a, const rvm::use::Streams& list) {
  void* in = a.r.instance();
  return a.N() && a.r.over_token() &&
         a.r.search([&](uint32_t again) { return test_synch(in, again, list.count, list.data()) == 0; });
}
}  // namespace

bool eng_ph_m_dur(rvm::Rule& r, const ConsUses& u) {
  const Around a{r, u};
  const auto& V = kCons_m;
  // The pause follows C with only consonants between.
  auto pause_after_consonants = [&] {
    const rvm::PtrVar at = r.ptr_local();
    if (!(r.scan(u.phone_end, u.phone, rvm::rightwards, rvm::unfenced) && r.keep_scan(at))) return false;
    for (int i = 0; i < 64; ++i) {
      if (!(r.scan(at, u.phone, rvm::rightwards, rvm::unfenced) && r.token_next(u.phone))) return false;
      if (r.text(u.PL[30])) return true;
      r.scan(at, u.phone, rvm::rightwards, rvm::unfenced);
      if (!(r.is(u.con) && r.over_token() && r.keep_scan(at))) return false;
    }
    return false;
  };
  // The first phone after the nearest syllable boundary at or after C's end.
  auto pause_after_syllable = [&] {
    void* in = r.instance();
    const rvm::PtrVar at = r.ptr_local();
    lpta_loadp(in, u.phone_end.cell(in));
    if (lpta_tstctxtr(in, u.syllable) != 0) return false;
    lpta_storep(in, at.at);
    return r.scan(at, u.phone, rvm::rightwards, rvm::unfenced) && r.token_next(u.phone) && r.text(u.PL[30]);
  };
  return a.set(pick(r, {
      {when([&] { return a.named(kN, 30); }), V[0]},                                                  // 1
      {when([&] { return a.start_on(u.word_stream); }), 0,                                            // 2
       {{when([&] { return a.is(kP, u.vow) && a.stress(kC, 1); }), V[1]},
        {when([&] { return a.before(u.PL19s) && a.stress(kC, 1); }), V[2]},
        {rvm::otherwise, V[3]}}},
      {when([&] { return a.unstressed(); }), 0,                                                       // 3
       {{when([&] { return a.end_on(u.word_stream) || pause_after_consonants(); }), V[4]},
        {when([&] { return a.stress(kP, 1); }), V[5]},
        {rvm::otherwise, V[6]}}},
      {when([&] { return !a.after(u.PL07s) && a.is(kN, u.lab); }), V[7]},                             // 4
      {when([&] { return a.is(kN, u.voic) && stop_or_fric(a, kN) && boundary_after_N(a, u.PL10s); }), 0,  // 5
       {{when(pause_after_syllable), V[8]},
        {when([&] { return a.syll_stress() == 2; }), V[9]},
        {rvm::otherwise, V[10]}}},
      {when([&] { return a.is(kP, u.con) && a.is_not(kP, u.son); }), 0,                               // 6
       {{when([&] { return a.is(kP, u.nas); }), V[11]}, {rvm::otherwise, V[12]}}},
      {when([&] { return a.end_on(u.syllable) && !a.after(u.PL07s); }), V[13]},                       // 7
      {when([&] { return a.is(kN, u.con); }), 0,                                                      // 8
       {{when([&] { return !a.after(u.PL07s) && stop_or_fric(a, kN) && a.named(kN1, 30); }), V[14]},
        {when([&] { return !a.after(u.PL07s) && stop_or_fric(a, kN); }), V[15]},
        {when([&] { return a.named(kN, 8); }), V[16]},
        {rvm::otherwise, V[17]}}},
      {when([&] { return !a.before(u.PL10s) && a.named(kP, 9); }), V[18]},                            // 9
      {when([&] { return a.syll_stress() == 2 && a.is(kP, u.vow); }), V[19]},                         // 10
      {rvm::otherwise, V[20]},                                                                         // 11
  }));
}
RVM_SHARED_LOCALS(eng_ph_m_dur, 4);

bool eng_ph_n_dur(rvm::Rule& r, const ConsUses& u) {
  const Around a{r, u};
  const auto& V = kCons_n;
  auto vowel_or_glide = [&](auto at) { return a.is(at, u.vow) || a.is(at, u.glid); };
  return a.set(pick(r, {
      {when([&] { return a.named(kN, 8); }), V[0]},                                                   // 1
      {when([&] { return a.word_stress() < 0; }), 0,                                                  // 2
       {{when([&] { return a.start_on(u.phrase); }), V[1]},
        {when([&] { return a.is(kP, u.vow) && !a.stress(kP, 0) && a.is(kN, u.vow) && !a.stress(kN, 1); }), V[2]},
        {rvm::otherwise, V[3]}}},
      {when([&] {                                                                                      // 3
         return a.stress(kC, 1) &&
                (a.named(kN, 30) || (a.is(kN, u.voic) && stop_or_fric(a, kN) && a.named(kN1, 30)));
       }), V[4]},
      {when([&] { return !a.before(u.PL10s) && (a.is(kP, u.name_x) || a.is(kP, u.name_X)); }), 0,     // 4
       {{when([&] { return a.end_on(u.word_stream) && a.named_any(kN, {30, 11}); }), V[5]},
        {when([&] { return a.end_on(u.word_stream); }), V[6]},
        {when([&] { return a.is(kN, u.con) && !a.named(kN1, 30) && a.after(u.PL10s) && a.stress(kN, 1); }), V[7]},
        {when([&] { return a.is(kN, u.con) && !a.named(kN1, 30); }), V[8]},
        {rvm::otherwise, V[9]}}},
      {when([&] { return a.after(u.PL07s) && !a.named(kN, 30) && a.is(kN, u.vow); }), V[10]},         // 5
      {when([&] { return vowel_or_glide(kP) && a.is(kN, u.vow) && !a.stress(kN, 1); }), 0,            // 6
       {{when([&] { return !a.before(u.PL07s) && !a.stress(kP, 1); }), V[11]}, {rvm::otherwise, V[12]}}},
      {when([&] { return a.before(u.PL10s) && a.is(kP, u.con); }), 0,                                 // 7
       {{when([&] { return !a.before(u.PL07s) && a.stress(kC, 0); }), V[13]}, {rvm::otherwise, V[14]}}},
      {when([&] { return !a.after(u.PL07s) && a.named(kN, 9) && !a.named(kN1, 30); }), V[15]},        // 8
      {when([&] {                                                                                      // 9
         return !a.before(u.PL10s) && (a.is(kP, u.name_y) || a.is(kP, u.name_w)) && a.is(kP1, u.vow);
       }), 0,
       {{when([&] { return !a.after(u.PL10s) && a.is_not(kN, u.voic) && stop_or_fric(a, kN); }), V[16]},
        {rvm::otherwise, V[17]}}},
      {when([&] { return stop_or_fric(a, kN); }), 0,                                                  // 10
       {{when([&] { return !a.after(u.PL10s) && a.named(kN, 11) && a.is(kP, u.vow) && a.is_not(kP, u.tense); }), V[18]},
        {when([&] { return !a.after(u.PL10s) && a.named(kN, 11); }), V[19]},
        {when([&] { return !a.after(u.PL10s) && a.named(kN, 7); }), V[20]},
        {when([&] {
           return a.after(u.PL10s) && !a.after(u.PL07s) && a.is(kN, u.stop) && !a.stress(kP, 1) && a.stress(kN, 0);
         }), V[21]},
        {when([&] { return a.after(u.PL10s) && !a.after(u.PL07s) && a.is(kN, u.stop) && a.word_stress() != 0; }), V[22]},
        {when([&] { return a.after(u.PL10s) && !a.after(u.PL07s) && a.is(kN, u.stop); }), V[23]},
        {rvm::otherwise, V[24]}}},
      {when([&] { return !a.before(u.PL10s) && a.named(kP, 9); }), V[25]},                            // 11
      {rvm::otherwise, V[26]},                                                                         // 12
  }));
}
RVM_SHARED(eng_ph_n_dur);

bool eng_ph_G_dur(rvm::Rule& r, const ConsUses& u) {
  const Around a{r, u};
  const auto& V = kCons_G;
  return a.set(pick(r, {
      {when([&] { return (a.is(kN, u.con) && a.named(kN1, 30)) || a.named(kN, 30); }), 0,            // 1
       {{when([&] { return a.syll_stress() != 1 || a.named(kN, 10); }), V[0]},
        {when([&] { return a.is(kN, u.con); }), V[1]},
        {when([&] { return a.is(kP, u.vow) && a.is_not(kP, u.tense) && a.is_not(kP, u.low) && a.named(kN, 30); }), V[2]},
        {rvm::otherwise, V[3]}}},
      {when([&] { return a.syll_stress() != 1; }), V[4]},                                             // 2
      {when([&] { return !a.N() || a.is(kN, u.son) || a.is_not(kN, u.con); }), V[5]},                 // 3
      {rvm::otherwise, 0,                                                                              // 4
       {{when([&] { return !a.after(u.PL07s) && a.is(kN, u.vel) && a.is(kN, u.stop); }), V[6]},
        {when([&] { return a.is(kP, u.vow) && a.is(kP, u.low); }), V[7]},
        {rvm::otherwise, V[8]}}},
  }));
}
RVM_SHARED(eng_ph_G_dur);

}  // namespace enus61::speech
