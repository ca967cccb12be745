// The durations of the liquids and glides by the phones and boundaries
// before them, and of an h that the phrase rules folded into the phone
// after it (the transition before that phone is the h).
#include "Engine/Languages/enus61/speech/consonant.h"
#include "Engine/Runtime/chart/rvm_pointers.h"

namespace enus61::speech {

bool eng_ph_l_dur(rvm::Rule& r, const ConsUses& u) {
  const Around a{r, u};
  const auto& V = u.l_ms;
  using T = LDur;
  auto non_son_con = [&] { return a.is(kP, u.con) && a.is_not(kP, u.son); };
  return a.set(pick(r, {
      {when([&] { return a.before(u.PL07s) && !a.is(kP, u.name_l); }), 0,                             // 1
       {{when([&] { return a.at_block_start() || non_son_con() || a.named(kP, 30); }), V[T::word_initial_after_obstruent_or_pause].ms}, {rvm::otherwise, V[T::word_initial].ms}}},
      {when([&] { return a.named(kP, 8); }), V[T::after_n].ms},                                                   // 2
      {when([&] {                                                                                      // 3
         return !a.before(u.PL07s) && ((a.is(kP, u.con) && a.is_not(kP, u.voic)) || (a.is(kP, u.voic) && a.is(kP, u.stop)));
       }), V[T::after_voiceless_or_voiced_stop].ms},
      {when([&] { return a.before(u.PL10s) && a.is_not(kP, u.tense) && a.is_not(kP, u.name_y); }), V[T::syllable_initial_after_lax].ms},  // 4
      {rvm::otherwise, V[T::otherwise].ms},                                                                          // 5
  }));
}
RVM_SHARED(eng_ph_l_dur);

bool eng_ph_r_dur(rvm::Rule& r, const ConsUses& u) {
  const Around a{r, u};
  const auto& V = u.r_ms;
  using T = RDur;
  return a.set(pick(r, {
      {when([&] { return a.is(kP, u.name_m) || a.is(kP, u.name_b); }), V[T::after_m_or_b].ms},                        // 1
      {when([&] { return !a.before(u.PL07s) && (a.is(kP, u.stop) || a.is(kP, u.fric)); }), V[T::after_stop_or_fricative].ms},    // 2
      {when([&] { return !a.before(u.PL07s) && a.named(kP, 9); }), V[T::after_s].ms},                             // 3
      {when([&] { return !a.unstressed(); }), V[T::stressed].ms},                                                  // 4
      {rvm::otherwise, V[T::otherwise].ms},                                                                          // 5
  }));
}
RVM_SHARED(eng_ph_r_dur);

bool eng_ph_w_dur(rvm::Rule& r, const ConsUses& u) {
  const Around a{r, u};
  const auto& V = u.w_ms;
  using T = WDur;
  return a.set(pick(r, {
      {when([&] { return a.word_stress() >= 0; }), 0,                                                 // 1
       {{when([&] { return !a.before(u.PL10s) && a.is_not(kP, u.voic) && a.is(kP, u.stop); }), V[T::after_voiceless_stop].ms},
        {when([&] { return a.named(kP, 9); }), V[T::after_s].ms},
        {when([&] { return a.syll_stress() == 0; }), V[T::unstressed_syllable].ms},
        {rvm::otherwise, V[T::stressed_word].ms}}},
      {when([&] { return a.before(u.PL07s) && a.named(kP, 9); }), V[T::reduced_word_initial_after_s].ms},                              // 2
      {when([&] { return a.before(u.PL07s) && a.is(kP, u.vow); }), V[T::reduced_word_initial_after_vowel].ms},                             // 3
      {rvm::otherwise, V[T::reduced_word].ms},                                                                          // 4
  }));
}
RVM_SHARED(eng_ph_w_dur);

bool eng_ph_y_dur(rvm::Rule& r, const ConsUses& u) {
  const Around a{r, u};
  const auto& V = u.y_ms;
  using T = YDur;
  return a.set(pick(r, {
      {when([&] { return a.word_stress() < 0; }), V[T::reduced_word].ms},                                              // 1
      {when([&] { return !a.before(u.PL10s) && a.is(kP, u.con) && a.is_not(kP, u.son); }), V[T::after_obstruent].ms},    // 2
      {when([&] { return a.is_not(kP, u.name_pause) && a.named(kN, 34); }), V[T::before_u].ms},                    // 3
      {when([&] { return a.before(u.PL11s) && (a.is(kP, u.stop) || a.is(kP, u.fric)); }), V[T::morph_initial_after_stop_or_fricative].ms},     // 4
      {rvm::otherwise, V[T::otherwise].ms},                                                                          // 5
  }));
}
RVM_SHARED(eng_ph_y_dur);

// get_h_dur(from, to, dur): the h by the stress of the phone after it and
// of its word; from is not read.
bool get_h_dur(rvm::Rule& r, const ConsUses& u, rvm::PtrVar, rvm::PtrVar to, rvm::IntVar dur) {
  void* in = r.instance();
  const rvm::PtrVar word = r.ptr_local();
  const auto& H = u.h_ms;
  // 1. the word at or before to
  uint32_t token = 0;
  if (to.get() != 0) {
    lpta_loadp(in, to.at);
    if (lpta_tstctxtl(in, u.word_stream) == 0) {
      lpta_storep(in, word.at);
      token = rvm::right(in, word.get(), u.word_stream);
    }
  }
  if (!rvm::is_token(token)) return dur.set(r, H[HDur::no_word].ms);
  const uint16_t offset = rvm::stream_decl(u.word_stream)->field_offsets[u.word_level.field];
  const int16_t level = pvv::load<int16_t>(rvm::tok_data(token), offset);
  // 2. a stressed phone in a stressed word
  const bool stressed = r.scan(to, u.phone, rvm::rightwards, rvm::unfenced) && r.token_next(u.phone) &&
                        r.field_eq(u.stress, 1);
  if (stressed && level > 0) return dur.set(r, H[HDur::stressed].ms);
  // 3.
  if (level < 0) return u.language.get(r) == u.german.get(r) ? true : dur.set(r, H[HDur::reduced_word].ms);
  return dur.set(r, H[HDur::otherwise].ms);
}
RVM_SHARED_LOCALS(get_h_dur, 2);

}  // namespace enus61::speech
