// The durations of the liquids and glides by the phones and boundaries
// before them, and of an h that the phrase rules folded into the phone
// after it (the transition before that phone is the h).
#include "Engine/Languages/enus61/speech/consonant.h"
#include "Engine/Languages/enus61/speech/speech_values.inc"
#include "Engine/Runtime/chart/rvm_pointers.h"

namespace enus61::speech {

bool eng_ph_l_dur(rvm::Rule& r, const ConsUses& u) {
  const Around a{r, u};
  const auto& V = kCons_l;
  auto non_son_con = [&] { return a.is(kP, u.con) && a.is_not(kP, u.son); };
  return a.set(pick(r, {
      {when([&] { return a.before(u.PL07s) && !a.is(kP, u.name_l); }), 0,                             // 1
       {{when([&] { return a.at_block_start() || non_son_con() || a.named(kP, 30); }), V[0]}, {rvm::otherwise, V[1]}}},
      {when([&] { return a.named(kP, 8); }), V[2]},                                                   // 2
      {when([&] {                                                                                      // 3
         return !a.before(u.PL07s) && ((a.is(kP, u.con) && a.is_not(kP, u.voic)) || (a.is(kP, u.voic) && a.is(kP, u.stop)));
       }), V[3]},
      {when([&] { return a.before(u.PL10s) && a.is_not(kP, u.tense) && a.is_not(kP, u.name_y); }), V[4]},  // 4
      {rvm::otherwise, V[5]},                                                                          // 5
  }));
}
RVM_SHARED(eng_ph_l_dur);

bool eng_ph_r_dur(rvm::Rule& r, const ConsUses& u) {
  const Around a{r, u};
  const auto& V = kCons_r;
  return a.set(pick(r, {
      {when([&] { return a.is(kP, u.name_m) || a.is(kP, u.name_b); }), V[0]},                        // 1
      {when([&] { return !a.before(u.PL07s) && (a.is(kP, u.stop) || a.is(kP, u.fric)); }), V[1]},    // 2
      {when([&] { return !a.before(u.PL07s) && a.named(kP, 9); }), V[2]},                             // 3
      {when([&] { return !a.unstressed(); }), V[3]},                                                  // 4
      {rvm::otherwise, V[4]},                                                                          // 5
  }));
}
RVM_SHARED(eng_ph_r_dur);

bool eng_ph_w_dur(rvm::Rule& r, const ConsUses& u) {
  const Around a{r, u};
  const auto& V = kCons_w;
  return a.set(pick(r, {
      {when([&] { return a.word_stress() >= 0; }), 0,                                                 // 1
       {{when([&] { return !a.before(u.PL10s) && a.is_not(kP, u.voic) && a.is(kP, u.stop); }), V[0]},
        {when([&] { return a.named(kP, 9); }), V[1]},
        {when([&] { return a.syll_stress() == 0; }), V[2]},
        {rvm::otherwise, V[3]}}},
      {when([&] { return a.before(u.PL07s) && a.named(kP, 9); }), V[4]},                              // 2
      {when([&] { return a.before(u.PL07s) && a.is(kP, u.vow); }), V[5]},                             // 3
      {rvm::otherwise, V[6]},                                                                          // 4
  }));
}
RVM_SHARED(eng_ph_w_dur);

bool eng_ph_y_dur(rvm::Rule& r, const ConsUses& u) {
  const Around a{r, u};
  const auto& V = kCons_y;
  return a.set(pick(r, {
      {when([&] { return a.word_stress() < 0; }), V[0]},                                              // 1
      {when([&] { return !a.before(u.PL10s) && a.is(kP, u.con) && a.is_not(kP, u.son); }), V[1]},    // 2
      {when([&] { return a.is_not(kP, u.name_pause) && a.named(kN, 34); }), V[2]},                    // 3
      {when([&] { return a.before(u.PL11s) && (a.is(kP, u.stop) || a.is(kP, u.fric)); }), V[3]},     // 4
      {rvm::otherwise, V[4]},                                                                          // 5
  }));
}
RVM_SHARED(eng_ph_y_dur);

// get_h_dur(from, to, dur): the h by the stress of the phone after it and
// of its word; from is not read.
bool get_h_dur(rvm::Rule& r, const ConsUses& u, rvm::PtrVar, rvm::PtrVar to, rvm::IntVar dur) {
  void* in = r.instance();
  const rvm::PtrVar word = r.ptr_local();
  const auto& H = kHDur;
  // 1. the word at or before to
  uint32_t token = 0;
  if (to.get() != 0) {
    lpta_loadp(in, to.at);
    if (lpta_tstctxtl(in, u.word_stream) == 0) {
      lpta_storep(in, word.at);
      token = rvm::right(in, word.get(), u.word_stream);
    }
  }
  if (!rvm::is_token(token)) return dur.set(r, H[0]);
  const uint16_t offset = rvm::stream_decl(u.word_stream)->field_offsets[u.word_level.field];
  const int16_t level = pvv::load<int16_t>(rvm::tok_data(token), offset);
  // 2. a stressed phone in a stressed word
  const bool stressed = r.scan(to, u.phone, rvm::rightwards, rvm::unfenced) && r.token_next(u.phone) &&
                        r.field_eq(u.stress, 1);
  if (stressed && level > 0) return dur.set(r, H[1]);
  // 3.
  if (level < 0) return u.language.get(r) == u.german.get(r) ? true : dur.set(r, H[2]);
  return dur.set(r, H[3]);
}
RVM_SHARED_LOCALS(get_h_dur, 2);

}  // namespace enus61::speech
