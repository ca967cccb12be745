// The transition after a vowel: four rows for every vowel (before an h,
// before a stop with a glottal onset, at the sentence's end before the
// pause, before a gliding schwa), then the list of the vowel's backness.
#include "Engine/Languages/enus61/speech/consonant.h"
#include "Engine/Languages/enus61/speech/speech_values.inc"

namespace enus61::speech {

#define VOW_TRANS_USES(X)                                                                                     \
  X(Stream, phone, "phone") X(Field, stress, "phone.stress") X(Value, vow, "phone.class=vow")                 \
  X(Value, glide, "phone.class=glide") X(Value, son, "phone.sonority=son") X(Value, stop, "phone.manner_of_artic=stop") \
  X(Value, fric, "phone.manner_of_artic=fric") X(Value, nas, "phone.manner_of_artic=nas")                     \
  X(Value, tense, "phone.manner_of_artic=tense") X(Value, alv, "phone.place_of_artic=alv")                    \
  X(Value, vel, "phone.place_of_artic=vel") X(Value, low, "phone.place_of_artic=low")                         \
  X(Value, back, "phone.backness=back") X(Value, front, "phone.backness=front") X(Value, cent, "phone.backness=cent") \
  X(Value, glot, "phone.after=glot") X(Value, name_x, "phone.name=x") X(Value, name_F, "phone.name=F")        \
  X(Texts, PL, "PL46..PL70") X(Streams, PL50s, "PL50") X(Streams, PL51s, "PL51") X(Ptr, phone_end, "phone_end_ptr") \
  X(Ptr, trans_end, "trans_end_ptr") X(Ptr, sent_end, "sent_end_ptr")
RVM_USES(VowTransUses, VOW_TRANS_USES);

namespace {
struct Sides {
  rvm::Rule& r;
  const VowTransUses& u;
  bool A() const { return r.scan(u.phone_end, u.phone, rvm::leftwards, rvm::unfenced) && r.token_next(u.phone); }
  bool B() const { return r.scan(u.trans_end, u.phone, rvm::rightwards, rvm::unfenced) && r.token_next(u.phone); }
  bool a(const rvm::use::Value& v) const { return A() && r.is(v); }
  bool b(const rvm::use::Value& v) const { return B() && r.is(v); }
  bool a_is(int pl) const { return A() && r.text(u.PL[pl]); }
  bool b_is(int pl) const { return B() && r.text(u.PL[pl]); }
  bool b_alv_not_F() const { return b(u.alv) && !b(u.name_F); }
  bool from(const rvm::use::Ptr& p, const rvm::use::Streams& list) const {
    void* in = r.instance();
    return r.scan(p, u.phone, rvm::rightwards, rvm::unfenced) &&
           r.search([&](uint32_t again) { return test_synch(in, again, list.count, list.data()) == 0; });
  }
  // At the transition (from its start over its marks), at its start mark
  // alone, at its end mark and the marks after it before B, right after B.
  bool at_transition(const rvm::use::Streams& list) const { return from(u.phone_end, list); }
  bool at_start(const rvm::use::Streams& list) const { return r.synced(u.phone_end, list); }
  bool at_end(const rvm::use::Streams& list) const { return from(u.trans_end, list); }
  bool after_B(const rvm::use::Streams& list) const {
    void* in = r.instance();
    return B() && r.over_token() &&
           r.search([&](uint32_t again) { return test_synch(in, again, list.count, list.data()) == 0; });
  }
  // A boundary of the stream other than the son-class test: B a sonorant
  // consonant after a syllable boundary at the transition.
  bool syllable_then_sonorant_consonant() const { return at_transition(u.PL50s) && b(u.son) && !b(u.vow); }
};
}  // namespace

bool get_eng_vow_trans_dur(rvm::Rule& r, const VowTransUses& u, rvm::IntVar dur) {
  const Sides s{r, u};
  void* in = r.instance();
  const auto& C = kTransVowCommon;
  // 1, 2.
  if (s.b_is(47)) return dur.set(r, s.a(u.front) ? C[0] : C[1]);
  if (s.b(u.stop) && s.b(u.glot)) return dur.set(r, C[2]);
  // 3. the sentence's end at the transition, then one more mark before the
  // pause: the transition runs to that mark
  {
    const rvm::PtrVar at = r.ptr_local();
    bool reached = false;
    if (r.scan(u.phone_end, u.phone, rvm::rightwards, rvm::unfenced) && r.keep_scan(at)) {
      for (int i = 0; i < 64 && !reached; ++i) {
        reached = r.same(at, u.sent_end);
        if (reached) break;
        if (!(r.scan(at, u.phone, rvm::rightwards, rvm::unfenced) && r.over_mark() && r.keep_scan(at))) break;
      }
    }
    if (reached && r.scan(at, u.phone, rvm::rightwards, rvm::unfenced) && r.over_mark() && r.keep_scan(at) &&
        r.scan(at, u.phone, rvm::rightwards, rvm::unfenced) && r.token_next(u.phone) && r.text(u.PL[46])) {
      rvm::set_var_word(u.trans_end.cell(in), static_cast<int32_t>(at.get()));
      return dur.set(r, C[3]);
    }
  }
  // 4.
  if (s.b(u.name_x) && s.b(u.glide)) return dur.set(r, C[5]);
  const rvm::Pred not_tense = when([&] { return !s.a(u.tense); });
  if (s.a(u.back)) {  // 5
    const auto& V = kTransVowBack;
    return dur.set(r, pick(r, {
        {when([&] { return !s.at_start(u.PL51s) && s.b(u.vel); }), V[0]},                            // K1
        {when([&] { return s.b_is(59) && !s.a(u.low); }), V[1]},                                      // K2
        {when([&] { return s.a_is(57) && !s.at_end(u.PL51s) && s.b_is(55); }), V[2]},                 // K3
        {when([&] { return s.a_is(65) && !s.at_transition(u.PL51s) && s.b_is(55); }), V[3]},         // K4
        {when([&] { return s.b_is(55); }), V[4]},                                                     // K5
        {when([&] { return !s.a(u.tense) && s.at_transition(u.PL51s) && s.b_is(61); }), V[5]},        // K6
        {when([&] { return !s.at_end(u.PL51s) && s.b_is(61); }), V[6]},                               // K7
        {when([&] { return s.b_is(61) || s.b_is(62); }), V[7]},                                       // K8
        {when([&] { return !s.at_transition(u.PL51s) && s.b_is(54); }), V[8]},                        // K9
        {when([&] { return s.syllable_then_sonorant_consonant(); }), V[9]},                           // K10
        {when([&] { return s.b_is(66); }), V[10]},                                                    // K11
        {when([&] { return s.a_is(57) && s.b_alv_not_F(); }), V[11]},                                 // K12
        {when([&] { return s.b_alv_not_F(); }), V[12]},                                               // K13
        {when([&] { return s.b(u.vow); }), V[13]},                                                    // K14
        {not_tense && when([&] { return s.b_is(49); }), V[14]},                                       // K15
        {when([&] { return s.a_is(65) && s.b_is(48); }), V[15]},                                      // K16
        {when([&] { return s.b(u.stop); }), V[16]},                                                   // K17
    }, V[17]));                                                                                        // K18
  }
  if (s.a(u.front)) {  // 6
    const auto& V = kTransVowFront;
    return dur.set(r, pick(r, {
        {when([&] { return s.b_is(58); }), V[0]},                                                     // F1
        {when([&] { return s.b(u.nas); }), V[1]},                                                     // F2
        {when([&] { return s.b_is(59) && s.a_is(60); }), V[2]},                                       // F3
        {when([&] { return s.b_is(59); }), V[3]},                                                     // F4
        {when([&] { return s.b_is(51) && !s.at_start(u.PL51s) && s.a_is(63); }), V[4]},               // F5
        {when([&] { return s.b(u.stop) || s.b(u.fric); }), V[5]},                                     // F6
        {not_tense && when([&] { return s.b_is(53); }), V[6]},                                        // F7
        {when([&] { return s.b_alv_not_F(); }), V[7]},                                                // F8
        {when([&] { return s.at_transition(u.PL50s) && s.b_is(55) && s.a(u.tense); }), V[8]},         // F9
        {when([&] { return s.b_is(55); }), V[9]},                                                     // F10
        {when([&] { return s.b_is(62) && s.a(u.tense); }), V[10]},                                    // F11
        {when([&] { return s.b_is(62); }), V[11]},                                                    // F12
        {when([&] { return s.b_is(61); }), 0,                                                         // F13
         {{when([&] { return s.a_is(63); }), V[12]},
          {when([&] { return !s.a(u.tense) && s.at_transition(u.PL51s); }), V[13]},
          {when([&] { return s.a_is(70) && !s.at_transition(u.PL51s); }), V[14]},
          {when([&] { return s.a_is(69) && !s.at_transition(u.PL51s); }), V[15]},
          {when([&] { return !s.at_transition(u.PL51s); }), V[16]},
          {rvm::otherwise, V[17]}}},
        {when([&] { return s.syllable_then_sonorant_consonant(); }), V[18]},                          // F14
        {when([&] { return s.b(u.vow) && r.field_eq(u.stress, 0); }), V[19]},                         // F15
        {when([&] { return s.b(u.vow); }), V[20]},                                                    // F16
    }, V[21]));                                                                                        // F17
  }
  if (s.a(u.cent)) {  // 7
    const auto& V = kTransVowCentral;
    auto a56_64 = [&] { return s.a_is(56) || s.a_is(64); };
    return dur.set(r, pick(r, {
        {when([&] { return s.a_is(56) && s.b_is(61) && s.after_B(u.PL51s); }), V[0]},                 // C1
        {when([&] { return a56_64() && s.at_transition(u.PL51s) && (s.b(u.stop) || s.b(u.nas)); }), V[1]},  // C2
        {when([&] {                                                                                    // C3
           return a56_64() && !s.at_transition(u.PL51s) && (s.b(u.stop) || s.b(u.nas) || s.b(u.fric));
         }), V[2]},
        {not_tense && when([&] { return s.b_is(53); }), V[3]},                                        // C4
        {when([&] { return s.b_is(66); }), V[4]},                                                     // C5
        {when([&] { return s.a_is(67) && s.b_alv_not_F(); }), V[5]},                                  // C6
        {when([&] { return s.b_alv_not_F(); }), V[6]},                                                // C7
        {when([&] { return s.a_is(67) && !s.at_transition(u.PL51s) && s.b_is(62); }), V[7]},          // C8
        {when([&] { return s.b_is(62) || s.b_is(55); }), V[8]},                                       // C9
        {when([&] { return !s.a(u.tense) && s.at_transition(u.PL51s) && s.b_is(61); }), V[9]},        // C10
        {when([&] { return s.b_is(61) && s.a_is(68); }), V[10]},                                      // C11
        {when([&] { return s.b_is(61); }), V[11]},                                                    // C12
        {when([&] { return s.syllable_then_sonorant_consonant(); }), V[12]},                          // C13
        {when([&] { return !s.at_transition(u.PL51s) && s.b_is(54); }), V[13]},                       // C14
        {when([&] { return s.b(u.vow); }), V[14]},                                                    // C15
        {when([&] { return s.b_is(49); }), V[15]},                                                    // C16
        {when([&] { return s.b(u.stop); }), V[16]},                                                   // C17
    }, V[17]));                                                                                        // C18
  }
  return dur.set(r, C[6]);  // 8
}
RVM_SHARED_LOCALS(get_eng_vow_trans_dur, 2);

}  // namespace enus61::speech
