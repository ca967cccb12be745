// The transition after a vowel (Canada): the phone after the vowel selects
// a block (a glottal onset, a nasalized glide, r, j, w, H, another vowel,
// anything else); the block's first case that holds gives the duration.
// Two vowels in a row are timed by whether the first ends its word and,
// when it does, by its height.
#include "Engine/Languages/frca61/transitions/transitions.h"
#include "Engine/Languages/frfr61/consonant_durations/consonant_durations.h"

namespace frca61::transitions {

// Turns one vowel and its neighbouring phones into a single row of a milliseconds table and stores
// that row's value as the transition's duration. The small functions in the rule hold one block of
// cases each and return a row without changing anything; one chain of tests on the next phone then
// runs just one block. Each block ends in an unconditional row, so a row is always found. Cases
// are tried in order and many overlap, so moving one changes which phones the later ones see.
#define CANFREN_VOW_TRANS_USES(X)                 \
  FREN_TRANS_SIDES(X)                             \
  FREN_TRANS_FEATURES(X)                          \
  CANFREN_TRANS_LITERALS(X)                       \
  X(Value, glid, "phone.manner_of_artic=glid")    \
  X(Value, long_vowel, "phone.length=long")       \
  X(Value, name_a, "phone.name=a")                \
  X(Value, name_c, "phone.name=c")                \
  X(Value, name_e, "phone.name=e")                \
  X(Value, name_i, "phone.name=i")                \
  X(Value, name_o, "phone.name=o")                \
  X(Value, name_u, "phone.name=u")                \
  X(Value, name_S, "phone.name=S")                \
  X(Value, name_Z, "phone.name=Z")                \
  X(Stream, inton_phr, "inton_phr")               \
  X(Value, declarative, "inton_phr.type=.")       \
  X(Ptr, phrase_start, "phrase_start_ptr")        \
  X(Ptr, word_end, "tm_word_end")                 \
  X(Table<CanfrenVowTrans>, ms, "canfren_vow_trans_ms")
RVM_USES(CanfrenVowTransUses, CANFREN_VOW_TRANS_USES);

bool get_fren_vow_trans_dur(rvm::Rule& r, const CanfrenVowTransUses& u, rvm::IntVar dur) {
  using T = CanfrenVowTrans;
  const Around a{r, u};
  const uint32_t c = a.cur, n = a.next;
  auto C = [&](const rvm::use::Value& v) { return a.is(c, v); };
  auto N = [&](const rvm::use::Value& v) { return a.is(n, v); };
  // "Is not": the phone is there and lacks the value.
  auto not_C = [&](const rvm::use::Value& v) { return c != 0 && !a.is(c, v); };
  // Differs from a plain negated N when there is no next phone: this gives false there, so a
  // missing phone can't satisfy an "is not" case.
  auto not_N = [&](const rvm::use::Value& v) { return n != 0 && !a.is(n, v); };
  auto cur_is = [&](const rvm::use::Text& t) { return a.named(c, t); };
  auto next_is = [&](const rvm::use::Text& t) { return a.named(n, t); };
  const bool stressed = a.stress_is(c, 1);
  // Any stress value but 1 counts as unstressed, so a vowel with stress 2 does too.
  const bool unstressed = c != 0 && !stressed;
  // A syllable edge among the marks between the vowel and the next phone.
  const bool s1_after = a.boundary_from(u.cur_right.get(r), u.s1);
  auto declarative = [&] {
    const uint32_t phrase = r.token_after(u.phrase_start.get(r), u.inton_phr);
    return r.token_is(phrase, u.declarative);
  };
  auto nasalized_glide = [&] {
    return cur_is(u.A) && next_is(u.B) && a.is(a.next2, u.con) ? T::b2_1 : T::b2_2;
  };
  auto before_r = [&] {
    if (cur_is(u.D)) return T::b3_1;
    if (C(u.name_c) && unstressed) return T::b3_2;
    if (C(u.front) && C(u.mid) && C(u.round)) return T::b3_3;
    if (C(u.front)) return T::b3_4;
    if ((cur_is(u.I) || cur_is(u.J)) && !s1_after) return T::b3_5;
    return T::b3_6;
  };
  auto before_E = [&] {
    if (C(u.name_i) && unstressed) return T::b4_1;
    if (C(u.name_u) && C(u.long_vowel)) return T::b4_2;
    if (cur_is(u.I) || cur_is(u.K) || cur_is(u.L) || cur_is(u.M)) return T::b4_3;
    // The two back-or-low cases differ only in the syllable edge: without one the vowel takes
    // b4_4, with one b4_5.
    if ((C(u.back) || C(u.low)) && !s1_after) return T::b4_4;
    if (C(u.back) || C(u.low)) return T::b4_5;
    return T::b4_6;
  };
  auto before_F = [&] {
    if (C(u.nasalized)) return T::b5_1;
    if (cur_is(u.M) || cur_is(u.O)) return T::b5_2;
    if (cur_is(u.N)) return T::b5_3;
    if (cur_is(u.J) || cur_is(u.H)) return T::b5_4;
    return T::b5_5;
  };
  auto before_G = [&] {
    if (cur_is(u.H) && !s1_after) return T::b6_1;
    if (cur_is(u.J) && !s1_after) return T::b6_2;
    if (not_C(u.front)) return T::b6_3;
    // Only a front vowel gets this far, since the line above takes each vowel that isn't front;
    // tenseness therefore divides the front ones alone.
    if (C(u.tense)) return T::b6_4;
    return T::b6_5;
  };
  auto final_high = [&] {
    if (C(u.front) && N(u.high) && N(u.back)) return T::b7_1;
    if (C(u.back) && N(u.high) && N(u.front)) return T::b7_2;
    if (C(u.front) && N(u.mid) && N(u.back)) return T::b7_3;
    if (C(u.back) && N(u.low)) return T::b7_4;
    // Back vowels before a low one have already left with b7_4, so this row serves the other high
    // vowels.
    if (N(u.low)) return T::b7_5;
    return T::b7_6;
  };
  auto final_mid = [&] {
    // Nasalized back vowels are kept out of the two cases that use this, and can still match the
    // nasalized case further down.
    const bool oral_back = C(u.back) && not_C(u.nasalized);
    if (oral_back && N(u.high) && N(u.front)) return T::b7_7;
    if (C(u.front) && (N(u.mid) || (N(u.high) && N(u.back)))) return T::b7_8;
    if (oral_back && N(u.mid) && N(u.front)) return T::b7_9;
    if (not_C(u.front) && C(u.nasalized) && N(u.front)) return T::b7_10;
    if (C(u.name_o) && N(u.low)) return T::b7_11;
    return T::b7_12;
  };
  auto final_other = [&] {
    if (C(u.low) && N(u.high) && N(u.back)) return T::b7_13;
    // The high and back pair was taken just above, so the high vowels left here are those that
    // aren't back.
    if (C(u.low) && (N(u.high) || N(u.name_e))) return T::b7_14;
    if (C(u.low) && N(u.name_o)) return T::b7_15;
    return T::b7_16;
  };
  auto both = [&](const rvm::use::Text& t) { return cur_is(t) && next_is(t); };
  auto inside_word = [&] {
    if (cur_is(u.A) && ((N(u.front) && N(u.high)) || N(u.name_e))) return T::b7_17;
    if (cur_is(u.I) && next_is(u.H)) return T::b7_18;
    // Every path in this block returns, so the feature tests below never see a vowel named H,
    // whatever its height.
    if (cur_is(u.H)) {
      if (next_is(u.I)) return T::b7_19a;
      if (next_is(u.K)) return T::b7_19b;
      if (N(u.nas)) return T::b7_19c;
      if (N(u.front)) return T::b7_19d;
      return T::b7_19e;
    }
    if (cur_is(u.K) && next_is(u.H)) return T::b7_20;
    if ((C(u.high) || C(u.name_e)) && (N(u.name_u) || N(u.name_o))) return T::b7_21;
    if (C(u.low) && not_C(u.name_a) && N(u.mid)) return T::b7_22;
    if (C(u.mid) && ((N(u.low) && not_N(u.name_a)) || next_is(u.R))) return T::b7_23;
    if (cur_is(u.Q) && next_is(u.H)) return T::b7_24;
    // The next phone is known to be a vowel, so this takes all the oral ones. The two rows below
    // are left with nasalized second vowels: the same literal twice gives b7_26, anything else
    // b7_27.
    if (not_N(u.nasalized)) return T::b7_25;
    if (both(u.L) || both(u.A) || both(u.S) || both(u.T)) return T::b7_26;
    return T::b7_27;
  };
  auto two_vowels = [&] {
    // The height cases apply only when the vowel's right edge coincides with the word's end;
    // otherwise the pair is timed as lying inside the word.
    if (!::frfr61::consonant_durations::coincide(r, u, u.cur_right, u.word_end)) return inside_word();
    if (C(u.high)) return final_high();
    if (C(u.mid)) return final_mid();
    return final_other();
  };
  auto before_other = [&] {
    if (C(u.high) && next_is(u.P) && declarative()) return T::b8_1;
    if (next_is(u.P)) return T::b8_2;
    if (not_C(u.nas) && C(u.mid) && stressed && C(u.long_vowel) && (N(u.con) || N(u.glid))) return T::b8_3;
    if (C(u.nasalized) && N(u.nas)) return T::b8_4;
    // Must precede the bilabial stop row, which would otherwise take T before such a stop.
    if ((cur_is(u.T) || (cur_is(u.B) && a.named(a.prev, u.T))) && N(u.bilab)) return T::b8_5;
    if (N(u.stop) && N(u.bilab)) return T::b8_6;
    // With bilabial and alveolar stops gone after this line, the later alveolar cases see only
    // sounds that aren't stops, and the later stop cases only stops made elsewhere.
    if (N(u.stop) && N(u.alv)) return T::b8_7;
    if (next_is(u.U) || next_is(u.V)) return T::b8_8;
    if (C(u.back) && C(u.low) && (N(u.name_Z) || N(u.name_S))) return T::b8_9;
    if (next_is(u.W)) {
      if (C(u.back) && C(u.low)) return T::b8_10a;
      if (C(u.back)) return T::b8_10b;
      if (C(u.mid)) return T::b8_10c;
      if (C(u.high)) return T::b8_10d;
      return T::b8_10e;
    }
    if (C(u.back) && N(u.alv)) return T::b8_11;
    if (C(u.back) && N(u.pal)) return T::b8_12;
    if (C(u.front) && (N(u.bilab) || N(u.labiodent))) return T::b8_13;
    if (C(u.front) && N(u.alv)) return T::b8_14;
    if (cur_is(u.X_) && (N(u.stop) || N(u.nas))) return T::b8_15;
    if (cur_is(u.X_) && N(u.fric)) return T::b8_16;
    if (!s1_after && C(u.back) && N(u.vel)) return T::b8_17;
    if (!s1_after && C(u.mid) && C(u.front) && N(u.vel)) return T::b8_18;
    if (cur_is(u.H) && N(u.vel)) return T::b8_19;
    if (next_is(u.Y) && C(u.back) && not_C(u.low)) return T::b8_20;
    if (cur_is(u.M) && N(u.labiodent)) return T::b8_21;
    if (next_is(u.Y) && C(u.front)) return T::b8_22;
    // Bilabial and alveolar nasals after a front vowel have already matched b8_13 or b8_14, so
    // this is for nasals at other places.
    if (C(u.front) && not_C(u.low) && N(u.nas)) return T::b8_23;
    if (cur_is(u.D) && N(u.alv)) return T::b8_24;
    if (C(u.front) && N(u.stop)) return T::b8_25;
    if (C(u.front) && next_is(u.Z)) return T::b8_26;
    if (C(u.front) && N(u.fric)) return T::b8_27;
    if (next_is(u.AA) && not_C(u.tense)) return T::b8_28;
    if (next_is(u.AB)) return T::b8_29;
    if ((cur_is(u.R) || cur_is(u.H)) && N(u.alv)) return T::b8_30;
    if (N(u.stop)) return T::b8_31;
    return T::b8_32;
  };
  // The named phones C, E, F and G are tested before the vowel class, so a phone matching one of
  // them never reaches the two-vowel block.
  const T::Row row = N(u.glot)                      ? T::glot
                     : N(u.nasalized) && N(u.glide) ? nasalized_glide()
                     : next_is(u.C)                 ? before_r()
                     : next_is(u.E)                 ? before_E()
                     : next_is(u.F)                 ? before_F()
                     : next_is(u.G)                 ? before_G()
                     : N(u.vow)                     ? two_vowels()
                                                    : before_other();
  return dur.set(r, u.ms[row].ms);
}
RVM_SHARED(get_fren_vow_trans_dur);

}  // namespace frca61::transitions
