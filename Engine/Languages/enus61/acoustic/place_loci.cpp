// The place loci of the acoustic stage: where a consonant's formants come
// from at its left edge and head for at its right edge, by its place of
// articulation and its neighbours. Each rule writes its defaults, then the
// first left-edge case and the first right-edge case that hold; the cases'
// values are transcribed into target_values.inc.
#include <cstdint>

#include "Engine/Languages/enus61/acoustic/segment.h"
#include "Engine/Languages/enus61/acoustic/target_values.inc"
#include "Engine/Languages/enus61/acoustic/targets.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_table.h"

namespace enus61 {
namespace acoustic {
namespace {

#define LOCUS_USES(X)                                                                                                  \
  X(Stream, phone, "phone")                                                                                            \
  X(Ptr, left, "seg_left_ptr") X(Ptr, right, "seg_right_ptr") X(Short, F1_start, "F1_start") X(                        \
      Short, F1_end, "F1_end") X(Short, F2_start, "F2_start") X(Short, F2_end, "F2_end")                               \
      X(Short, F3_start, "F3_start") X(Short, F3_end, "F3_end") X(Short, F4_start, "F4_start") X(                      \
          Short, F5_start, "F5_start") X(Short, F4_end, "F4_end") X(Short, F5_end, "F5_end") X(Short, B1, "B1_target") \
          X(Short, B2, "B2_target") X(Short, B3, "B3_target") X(Short, pole, "nasal_pole_target") X(                   \
              Short, zero, "nasal_zero_target") X(Short, unstressed, "unstressed_syll")                                \
              X(Value, con, "phone.class=con") X(Value, glide, "phone.class=glide") X(                                 \
                  Value, lab, "phone.place_of_artic=lab") X(Value, intd, "phone.place_of_artic=intd")                  \
                  X(Value, alv, "phone.place_of_artic=alv") X(Value, pal, "phone.place_of_artic=pal") X(               \
                      Value, vel, "phone.place_of_artic=vel") X(Value, high, "phone.place_of_artic=high")              \
                      X(Value, low, "phone.place_of_artic=low") X(Value, front, "phone.backness=front") X(             \
                          Value, back, "phone.backness=back") X(Value, named_a, "phone.name=a")                        \
                          X(Value, named_A, "phone.name=A") X(Value, named_o, "phone.name=o") X(                       \
                              Value, named_c,                                                                          \
                              "phone.name=c")                                                                          \
                              X(Streams, edge_2212, "edge_2212") X(Text, con_r, "con_r") X(Text, con_y, "con_y") X(    \
                                  Text,                                                                                \
                                  con_w, "con_w") X(Text, con_l, "con_l")                                              \
                                  X(Text, lit_2231, "lit_2231") X(Text, lit_2233, "lit_2233") X(                       \
                                      Text,                                                                            \
                                      lit_2234,                                                                        \
                                      "lit_2234") X(Text, lit_2237, "lit_2237")                                        \
                                      X(Text, lit_2238, "lit_2238") X(Text, lit_2239, "lit_2239") X(                   \
                                          Text,                                                                        \
                                          lit_2242,                                                                    \
                                          "lit_2242") X(Text, lit_2243, "lit_2243")                                    \
                                          X(Text, lit_2244, "lit_2244") X(Text, lit_2245, "lit_2245") X(               \
                                              Text,                                                                    \
                                              lit_2247,                                                                \
                                              "lit_2247") X(Value, named_r, "phone.name=r")                            \
                                              X(Value, named_l, "phone.name=l") X(Value, vow, "phone.class=vow") X(    \
                                                  Value, tense,                                                        \
                                                  "phone.manner_of_artic=tense") X(Value, after_h, "phone.after=h")    \
                                                  X(Streams, edge_2221, "edge_2221") X(                                \
                                                      Value, nas,                                                      \
                                                      "phone.manner_of_artic=nas") X(Value, named_y, "phone.name=y")   \
                                                      X(Value, named_X, "phone.name=X") X(                             \
                                                          Real,                                                        \
                                                          seg_duration,                                                \
                                                          "seg_duration") X(Short, B3_word, "B3_word_default")         \
                                                          X(Field, stress, "phone.stress") X(                          \
                                                              Streams, edge_2209,                                      \
                                                              "edge_2209") X(Text, lit_2246,                           \
                                                                             "lit_2246") X(Text, con_z, "con_z")       \
                                                              X(Value, fric, "phone.manner_of_artic=fric") X(          \
                                                                  Value, stop, "phone.manner_of_artic=stop")           \
                                                                  X(Value, voiced, "phone.voicing=voic") X(            \
                                                                      Short, num_formants,                             \
                                                                      "num_formants") X(Short, female, "female_voice") \
                                                                      X(TokenField, sr, "klatt_settings.sr") X(        \
                                                                          Short, A3F,                                  \
                                                                          "A3F_target") X(Short, A4F, "A4F_target")    \
                                                                          X(Short, A5F, "A5F_target")                  \
                                                                              X(Short, A3F_burst, "A3F_burst")         \
                                                                                  X(Short, A4F_burst, "A4F_burst") X(  \
                                                                                      Short, A5F_burst,                \
                                                                                      "A5F_burst") X(Text, lit_2236,   \
                                                                                                     "lit_2236")       \
                                                                                      X(Text, lit_2240, "lit_2240") X( \
                                                                                          Text, lit_2241, "lit_2241")
RVM_USES(LocusUses, LOCUS_USES);

using Locus = Segment<LocusUses>;
using Rows = std::initializer_list<rvm::Row<const Changes*>>;

bool first(const Locus& s, Rows rows) {
  return s.first(std::span<const rvm::Row<const Changes*>>(rows.begin(), rows.size()));
}

// The mean of two targets as the rule language computes it: a real,
// truncated.
int16_t mean(int16_t a, int16_t b) { return static_cast<int16_t>(((rvm::Real(a) + rvm::Real(b)) / 2).to_int()); }

// Merge in both mode: both edges take their mean when both are at least
// the threshold.
void merge_both(const Locus& s, Target start, Target end, int16_t threshold) {
  const int16_t a = s.get(start), b = s.get(end);
  if (a < threshold || b < threshold) return;
  s.set(start, mean(a, b));
  s.set(end, mean(a, b));
}

// Merge in start mode: when both edges are at least the threshold, the
// start takes their mean (truncated) plus the offset and the end is unset.
void merge_to_start(const Locus& s, Target start, Target end, int16_t threshold, int16_t offset) {
  const int16_t a = s.get(start), b = s.get(end);
  if (a < threshold || b < threshold) return;
  s.set(start, static_cast<int16_t>(mean(a, b) + offset));
  s.set(end, kUnset);
}

// The boundary of the list just left of the phone after next.
bool edge_before_after_next(rvm::Rule& r, const LocusUses& u, const rvm::use::Streams& list) {
  const rvm::PtrVar at = r.ptr_local();
  return r.scan(u.right, u.phone, rvm::rightwards) && r.token_next(u.phone) && r.over_token() && r.keep_scan(at) &&
         r.synced(at, list);
}

// ---------------------------------------------------------------------------
// The bilabial glide.
bool eng_bilab_Fv(rvm::Rule& r, const LocusUses& u) {
  const Locus s(r, u, Locus::Unfenced{});
  const auto& v = k_eng_bilab_Fv;
  s.apply(v[0]);
  const auto P = s.prev(), N = s.next();
  const rvm::Pred consonant = rvm::is(u.con) || rvm::is(u.glide);
  if (s.holds(consonant, P)) {
    first(s, {{on(P, rvm::named(u.con_r)), &v[1]},
              {on(P, rvm::named(u.con_y)), &v[2]},
              {on(P, rvm::is(u.alv) || rvm::is(u.pal) || rvm::is(u.vel)), &v[3]}});
  } else {
    first(s, {{on(P, rvm::named(u.lit_2237) || rvm::named(u.lit_2233)), &v[5]},
              {on(P, rvm::is(u.back)), &v[6]},
              {when([&] { return s.edge_before(u.edge_2212); }) && on(P, rvm::is(u.low)), &v[7]},
              {on(P, rvm::named(u.lit_2238)), &v[8]},
              {rvm::otherwise, &v[9]}});
  }
  if (!s.edge_before(u.edge_2212) && s.holds(rvm::is(u.named_a) || rvm::is(u.named_A), P)) {
    // After a and A the glide's F1 and F2 depend on what follows.
    first(s, {{on(N, rvm::is(u.alv) || rvm::is(u.pal) || rvm::is(u.intd)), &v[10]},
              {on(N, rvm::named(u.con_r)) ||
                   (when([&] { return s.edge_after(u.edge_2212); }) && on(N, rvm::named(u.con_l))),
               &v[11]},
              {on(N, rvm::named(u.lit_2231)), &v[12]},
              {rvm::otherwise, &v[13]}});
  } else if (s.holds(consonant, N)) {
    first(s, {{on(N, rvm::named(u.con_y)), &v[14]},
              {on(N, rvm::named(u.con_r)), &v[15]},
              {on(N, rvm::is(u.alv) || rvm::is(u.pal)), &v[16]},
              {on(N, rvm::is(u.vel)), &v[17]}});
  } else {
    first(s, {{on(N, rvm::is(u.front)), &v[19]}});
  }
  if (u.unstressed.get(r) == 1) {
    const int16_t* k = v[21].numbers;  // at least 101, plus 50
    merge_to_start(s, F2s, F2e, k[0], k[1]);
    merge_to_start(s, F3s, F3e, k[0], k[1]);
  }
  return true;
}

// ---------------------------------------------------------------------------
// Labial stops, fricatives and the nasal.
bool eng_lab_Fv(rvm::Rule& r, const LocusUses& u) {
  const Locus s(r, u, Locus::Unfenced{});
  const auto& v = k_eng_lab_Fv;
  s.apply(v[0]);
  const auto P = s.prev(), N = s.next(), NN = s.after_next();
  if (!first(s, {{on(P, rvm::is(u.lab)), &v[1]},
                 {on(P, rvm::named(u.con_y)), &v[2]},
                 {on(P, rvm::named(u.lit_2243)), &v[3]}})) {
    if (s.holds(rvm::is(u.front), P)) {
      const int16_t* k = v[4].numbers;  // after a high front vowel, else
      s.set(F2s, s.holds(rvm::is(u.high), P) ? k[0] : k[1]);
    } else {
      first(s, {{on(P, rvm::is(u.back)), &v[5]},
                {on(P, rvm::named(u.lit_2239)), &v[6]},
                {on(P, rvm::named(u.con_l)), &v[7]},
                {on(P, rvm::named(u.con_r)), &v[8]}});
    }
  }
  if (first(s, {{on(N, rvm::is(u.lab)), &v[10]},
                {on(N, rvm::named(u.con_l)), &v[11]},
                {on(N, rvm::named(u.con_r)), &v[12]},
                {on(N, rvm::named(u.con_y)), &v[13]}}))
    return true;
  if (s.holds(rvm::is(u.front), N)) {
    const int16_t* k = v[14].numbers;  // before the literal's vowel F2 and F3, else F2
    if (s.holds(rvm::named(u.lit_2237), N)) {
      s.set(F2e, k[0]);
      s.set(F3e, k[1]);
    } else {
      s.set(F2e, k[2]);
    }
    return true;
  }
  // Before a vowel and then l or r in its syllable.
  const rvm::Pred then_in_syllable = when([&] { return !edge_before_after_next(r, u, u.edge_2212); });
  const rvm::Pred unstressed = when([&] { return u.unstressed.get(r) == 1; });
  first(s, {{on(N, rvm::named(u.lit_2239)), &v[15]},
            {on(N, rvm::named(u.lit_2242)) && then_in_syllable && on(NN, rvm::named(u.con_l)), &v[16]},
            {unstressed && on(N, rvm::named(u.lit_2244)) && then_in_syllable && on(NN, rvm::named(u.con_r)), &v[17]},
            {unstressed && on(N, rvm::named(u.lit_2234)) && then_in_syllable && on(NN, rvm::named(u.con_r)), &v[18]},
            {on(N, rvm::named(u.lit_2234)), &v[19]}});
  return true;
}

// ---------------------------------------------------------------------------
// Interdental fricatives.
bool eng_intd_Fv(rvm::Rule& r, const LocusUses& u) {
  const Locus s(r, u, Locus::Unfenced{});
  const auto& v = k_eng_intd_Fv;
  s.apply(v[0]);
  const auto P = s.prev(), N = s.next();
  if (!first(s, {{on(P, rvm::is(u.intd) || rvm::is(u.alv)), &v[1]},
                 {on(P, rvm::is(u.named_o) || rvm::is(u.named_c)), &v[2]}})) {
    if (s.holds(rvm::is(u.front), P)) {
      const int16_t* k = v[3].numbers;  // after the literals' vowels, else
      s.set(F2s, s.holds(rvm::named(u.lit_2237) || rvm::named(u.lit_2233), P) ? k[0] : k[1]);
    } else {
      first(s, {{on(P, rvm::named(u.lit_2247)), &v[4]}});
    }
  }
  if (!first(s, {{on(N, rvm::is(u.intd) || rvm::is(u.alv)), &v[6]}, {on(N, rvm::named(u.con_r)), &v[7]}})) {
    if (s.holds(rvm::is(u.front), N)) {
      const int16_t* k = v[8].numbers;  // before the literal's vowel, else
      s.set(F2e, s.holds(rvm::named(u.lit_2237), N) ? k[0] : k[1]);
    } else {
      first(s, {{on(N, rvm::named(u.lit_2239)), &v[9]}});
    }
  }
  return true;
}

// ---------------------------------------------------------------------------
// Palatal fricatives.
bool eng_pal_Fv(rvm::Rule& r, const LocusUses& u) {
  const Locus s(r, u, Locus::Unfenced{});
  const auto& v = k_eng_pal_Fv;
  s.apply(v[0]);
  const auto P = s.prev(), N = s.next();
  const rvm::Pred front_literal = rvm::named(u.lit_2237) || rvm::named(u.lit_2233);
  if (!first(s, {{on(P, rvm::named(u.con_y)), &v[1]},
                 {on(P, rvm::is(u.pal) || rvm::is(u.alv)) && on(N, !rvm::is(u.named_r)), &v[2]},
                 {on(P, rvm::named(u.con_w)), &v[3]}}) &&
      s.holds(rvm::is(u.front), P)) {
    const int16_t* k = v[4].numbers;  // after the two literals' vowels, after the third, else
    s.set(F2s, s.holds(front_literal, P) ? k[0] : s.holds(rvm::named(u.lit_2245), P) ? k[1] : k[2]);
  }
  if (!first(s, {{on(N, rvm::is(u.pal) || rvm::is(u.alv)), &v[6]}}) && s.holds(rvm::is(u.front), N)) {
    const int16_t* k = v[7].numbers;  // before the two literals' vowels, else
    const bool high = s.holds(front_literal, N);
    s.set(F2e, high ? k[0] : k[2]);
    s.set(F3e, high ? k[1] : k[3]);
  }
  return true;
}

// ---------------------------------------------------------------------------
// The high palatal glide: its own F1, edges by its neighbours, then
// reshaped by the stress and by vowels on either side.
bool eng_high_pal_Fv(rvm::Rule& r, const LocusUses& u) {
  const Locus s(r, u, Locus::Unfenced{});
  const auto& v = k_eng_high_pal_Fv;
  const auto P = s.prev(), N = s.next(), NN = s.after_next();
  if (s.edge_before(u.edge_2221) && s.holds(rvm::named(u.lit_2237), N)) s.set(B3, v[0].numbers[0]);
  s.apply(v[1]);
  const rvm::Pred consonant_p = when([&] { return !s.edge_before(u.edge_2212); }) && on(P, rvm::is(u.con));
  if (!first(s, {{on(P, rvm::named(u.con_y)), &v[2]}, {on(P, rvm::named(u.con_w)), &v[3]}})) {
    if (s.holds(consonant_p, P))
      first(s, {{on(P, rvm::is(u.alv)), &v[4]}, {on(P, rvm::is(u.pal)), &v[5]}, {on(P, rvm::named(u.con_r)), &v[6]}});
    else
      first(s, {{on(P, rvm::named(u.lit_2236) || rvm::named(u.lit_2234)), &v[7]}});
  }
  const bool unstressed = u.unstressed.get(r) == 1;
  if (s.holds(rvm::named(u.con_y), N)) {
    s.apply(v[8]);
  } else if (s.holds(rvm::is(u.con) || rvm::is(u.after_h), N)) {
    if (!unstressed) {
      first(s, {{on(N, rvm::named(u.con_l)), nullptr},
                {on(N, rvm::named(u.con_w) || rvm::is(u.lab)), &v[9]},
                {on(N, rvm::is(u.vel)), nullptr},
                {on(N, rvm::named(u.con_r)), &v[10]}});
      merge_both(s, F2s, F2e, v[11].numbers[0]);
    } else {
      if (s.holds(rvm::named(u.lit_2244), P) && !s.edge_after(u.edge_2212) && s.holds(rvm::named(u.con_l), N))
        s.set(F2s, static_cast<int16_t>(s.get(F2s) - v[12].numbers[0]));
      s.set(F2e, kUnset);
      s.set(F3e, kUnset);
    }
  } else {
    first(s, {{on(N, rvm::named(u.lit_2241) || rvm::named(u.lit_2240)), &v[13]},
              {on(N, rvm::named(u.lit_2237)), &v[14]},
              {on(N, rvm::named(u.lit_2242) || rvm::named(u.lit_2239)) &&
                   when([&] { return !edge_before_after_next(r, u, u.edge_2212); }) && on(NN, rvm::named(u.con_l)),
               &v[15]},
              {on(N, rvm::named(u.lit_2231)), &v[16]}});
  }
  // Vowel context.
  auto move_if_positive = [&](Target t, int16_t d) {
    if (s.get(t) >= 1) s.set(t, static_cast<int16_t>(s.get(t) + d));
  };
  if (!s.holds(rvm::is(u.con), P) && s.holds(rvm::is(u.high) && rvm::is(u.tense), N)) {
    s.set(F1s, static_cast<int16_t>(s.get(F1s) - v[17].numbers[0]));
    s.set(F1e, static_cast<int16_t>(s.get(F1e) - v[17].numbers[0]));
  }
  if (!s.edge_before(u.edge_2212) && s.holds(rvm::is(u.vow), P)) {
    const int16_t* k = v[18].numbers;  // F1 +100; F3 -400 where positive
    s.set(F1s, static_cast<int16_t>(s.get(F1s) + k[0]));
    s.set(F1e, static_cast<int16_t>(s.get(F1e) + k[0]));
    move_if_positive(F3s, static_cast<int16_t>(-k[1]));
    move_if_positive(F3e, static_cast<int16_t>(-k[1]));
    if (s.holds(rvm::is(u.vow) && !rvm::is(u.front), N)) {
      move_if_positive(F2s, static_cast<int16_t>(-v[19].numbers[0]));
      move_if_positive(F2e, static_cast<int16_t>(-v[19].numbers[0]));
    }
  }
  if (s.holds(rvm::is(u.vow) || rvm::is(u.glide) || rvm::is(u.named_l) || rvm::is(u.named_r), N)) {
    merge_to_start(s, F2s, F2e, v[20].numbers[0], 0);
    merge_to_start(s, F3s, F3e, v[20].numbers[0], 0);
  }
  const rvm::Pred tense_vowel = rvm::is(u.vow) && rvm::is(u.tense);
  if (s.edge_before(u.edge_2212) && s.holds(tense_vowel, P) && s.holds(tense_vowel, N))
    s.set(F2s, static_cast<int16_t>(s.get(F2s) + v[21].numbers[0]));
  return true;
}

// ---------------------------------------------------------------------------
// Velars (and the glottal segments that borrow their values).
bool eng_vel_Fv(rvm::Rule& r, const LocusUses& u) {
  const Locus s(r, u, Locus::Unfenced{});
  const auto& v = k_eng_vel_Fv;
  s.apply(v[0]);
  const auto P = s.prev(), N = s.next(), NN = s.after_next();
  const rvm::Pred consonant = rvm::is(u.con) || rvm::is(u.glide);
  auto both = [&](Target a, int16_t x, Target b, int16_t y) {
    s.set(a, x);
    s.set(b, y);
  };
  if (s.holds(consonant, P)) {
    first(s, {{on(P, rvm::is(u.vel)), &v[1]},
              {on(P, rvm::named(u.con_w) || rvm::named(u.con_l)), &v[2]},
              {on(P, rvm::named(u.con_y)), &v[3]}});
  } else if (s.holds(rvm::is(u.front), P)) {
    const int16_t* k = v[5].numbers;  // after the first literal's vowel, the second's, else
    const int i = s.holds(rvm::named(u.lit_2237), P) ? 0 : s.holds(rvm::named(u.lit_2233), P) ? 2 : 4;
    both(F2s, k[i], F3s, k[i + 1]);
  } else if (s.holds(rvm::is(u.back), P)) {
    const int16_t* k = v[6].numbers;  // F2 and F3; F2; F2
    if (s.holds(rvm::named(u.lit_2241) || rvm::named(u.lit_2236), P))
      both(F2s, k[0], F3s, k[1]);
    else if (s.holds(rvm::named(u.lit_2234), P))
      s.set(F2s, k[2]);
    else if (s.holds(rvm::named(u.lit_2240), P))
      s.set(F2s, k[3]);
  } else {
    first(s, {{on(P, rvm::named(u.lit_2239)), &v[7]}});
  }
  const rvm::Pred then_l =
      when([&] { return !edge_before_after_next(r, u, u.edge_2212); }) && on(NN, rvm::named(u.con_l));
  if (s.holds(consonant, N)) {
    first(s, {{on(N, rvm::is(u.vel)), &v[9]},
              {on(N, rvm::named(u.con_w)), &v[10]},
              {on(N, rvm::named(u.con_r)), &v[11]},
              {on(N, rvm::named(u.con_l)), &v[12]},
              {on(N, rvm::is(u.pal) || rvm::is(u.alv)), &v[13]},
              {on(N, rvm::named(u.con_y)), &v[14]}});
  } else if (s.holds(rvm::is(u.front), N)) {
    const int16_t* k = v[16].numbers;
    const int i = s.holds(rvm::named(u.lit_2237), N) ? 0 : s.holds(rvm::named(u.lit_2233), N) ? 2 : 4;
    both(F2e, k[i], F3e, k[i + 1]);
  } else if (s.holds(rvm::is(u.back), N)) {
    const int16_t* k = v[17].numbers;
    if (s.holds(rvm::named(u.lit_2241), N))
      both(F2e, k[0], F3e, k[1]);
    else if (s.holds(rvm::named(u.lit_2234), N))
      s.set(F2e, k[2]);
    else if (s.holds(rvm::named(u.lit_2236), N))
      s.set(F2e, s.holds(then_l, N) ? k[3] : k[4]);
  } else {
    first(s, {{on(N, rvm::named(u.lit_2242)) && then_l, &v[18]},
              {on(N, rvm::named(u.lit_2239)), &v[19]},
              {on(N, rvm::named(u.lit_2238)), &v[20]},
              {on(N, rvm::named(u.lit_2231)) && on(P, rvm::is(u.back) || rvm::is(u.lab)), &v[21]}});
  }
  // After the literal's vowel F2 starts from its end.
  if (s.holds(rvm::named(u.lit_2242), P)) {
    const int16_t* k = v[23].numbers;  // 1..1199: end + 200; 1200..1800: the end
    const int16_t e = s.get(F2e);
    if (e >= k[0] && e <= k[1])
      s.set(F2s, static_cast<int16_t>(e + k[2]));
    else if (e >= k[3] && e <= k[4])
      s.set(F2s, e);
  }
  // F2 shifts up before a front vowel, down before a back one or a labial.
  if (!s.edge_after(u.edge_2212)) {
    const int16_t f2 = s.get(F2s);
    if (s.holds(rvm::is(u.front) || rvm::is(u.named_y), N)) {
      const int16_t* k = v[24].numbers;
      if (f2 >= k[0] && f2 <= k[1]) s.set(F2s, static_cast<int16_t>(f2 + k[2]));
    } else if (s.holds(rvm::is(u.back) || rvm::is(u.lab), N)) {
      const int16_t* k = v[25].numbers;
      if (f2 >= k[0]) s.set(F2s, static_cast<int16_t>(f2 - k[1]));
    }
  }
  // The velar nasal's high values rise.
  if (s.holds(rvm::is(u.nas), s.self())) {
    const int16_t* k = v[26].numbers;
    const Target t[] = {F2s, F2e, F3s};
    for (int i = 0; i < 3; ++i)
      if (s.get(t[i]) >= k[2 * i + 1]) s.set(t[i], static_cast<int16_t>(s.get(t[i]) + k[2 * i]));
  }
  return true;
}

// ---------------------------------------------------------------------------
// Laterals.
bool eng_lat_Fv(rvm::Rule& r, const LocusUses& u) {
  const Locus s(r, u, Locus::Unfenced{});
  const auto& v = k_eng_lat_Fv;
  s.apply(v[0]);
  const auto P = s.prev(), N = s.next(), NN = s.after_next();
  const bool edge = s.edge_before(u.edge_2212);
  if (!first(s, {{on(P, rvm::named(u.con_l)), &v[1]},
                 {when([edge] { return !edge; }) && on(P, rvm::named(u.con_w)), &v[2]},
                 {on(P, rvm::named(u.con_y)), &v[3]},
                 {on(P, rvm::is(u.alv)), &v[4]}})) {
    if (s.holds(rvm::named(u.lit_2238) || rvm::named(u.con_r), P)) {
      const int16_t* k = v[5].numbers;  // F3; F2 after r in the syllable, else
      s.set(F3s, k[0]);
      s.set(F2s, !edge && s.holds(rvm::named(u.con_r), P) ? k[1] : k[2]);
    } else if (s.holds(rvm::is(u.front), P)) {
      const int16_t* k = v[6].numbers;  // after the literals' vowels; a low one of the third; else
      if (s.holds(rvm::named(u.lit_2237) || rvm::named(u.lit_2233), P))
        s.set(F2s, k[0]);
      else if (!s.holds(rvm::is(u.low), P))
        s.set(F2s, k[2]);
      else if (s.holds(rvm::named(u.lit_2243), P))
        s.set(F2s, k[1]);
    } else {
      first(s,
            {{on(P, rvm::named(u.lit_2240) || rvm::named(u.lit_2236)), &v[7]}, {on(P, rvm::named(u.lit_2239)), &v[8]}});
    }
  }
  const rvm::Pred plain = !rvm::is(u.after_h);
  if (!first(s, {{on(N, rvm::named(u.con_l)), &v[10]},
                 {on(N, rvm::is(u.lab)) &&
                      on(NN, !rvm::named(u.lit_2237) && !rvm::named(u.lit_2233) && !rvm::named(u.con_y)),
                  &v[11]},
                 {on(N, rvm::is(u.alv) || rvm::is(u.pal)), &v[12]}})) {
    if (s.holds(rvm::is(u.front) && plain, N)) {
      const int16_t* k = v[13].numbers;  // before the literal's vowel, else
      s.set(F2e, s.holds(rvm::named(u.lit_2237), N) ? k[0] : k[1]);
    } else {
      first(s, {{on(N, rvm::named(u.lit_2238)), &v[14]}, {on(N, rvm::is(u.named_X) && plain), &v[15]}});
    }
  }
  // After y or a tense front vowel F3 is lower.
  if (s.holds(rvm::named(u.con_y) || (rvm::is(u.front) && rvm::is(u.tense)), P)) {
    const int16_t* k = v[17].numbers;  // -100 where at least 1
    if (s.get(F3s) >= k[1]) s.set(F3s, static_cast<int16_t>(s.get(F3s) - k[0]));
    if (s.get(F3e) >= k[3]) s.set(F3e, static_cast<int16_t>(s.get(F3e) - k[2]));
  }
  // A short l (under 50 time units) is flat.
  if (u.seg_duration.get(r) <= rvm::Real::raw(499999)) {
    merge_both(s, F2s, F2e, v[18].numbers[0]);
    merge_both(s, F3s, F3e, v[18].numbers[1]);
  }
  return true;
}

// ---------------------------------------------------------------------------
// r: the retroflex locus of the consonant and of the r-coloured nuclei; a
// consonant r before a stressed front vowel is lower throughout.
bool eng_ret_Fv(rvm::Rule& r, const LocusUses& u) {
  const Locus s(r, u, Locus::Unfenced{});
  const auto& v = k_eng_ret_Fv;
  s.set(B3, static_cast<int16_t>(u.B3_word.get(r) + v[0].numbers[0]));
  s.apply(v[1]);
  const auto P = s.prev(), N = s.next();
  const bool syllable_edge = s.edge_before(u.edge_2212), word_edge = s.edge_before(u.edge_2209);
  if (!first(s, {{on(P, rvm::named(u.con_r) || rvm::named(u.lit_2238)), &v[2]}})) {
    if (s.holds(rvm::is(u.front), P)) {
      const int16_t* k = v[3].numbers;
      if (syllable_edge) {
        if (s.holds(rvm::named(u.lit_2237), P)) s.set(F2s, k[0]);
        s.set(F3s, s.holds(rvm::named(u.lit_2237), P) ? k[1] : k[2]);
      } else if (s.holds(rvm::named(u.lit_2237) || rvm::named(u.lit_2233), P)) {
        s.set(F2s, k[3]);
      } else if (s.holds(rvm::named(u.lit_2245) || rvm::named(u.lit_2239) || rvm::named(u.lit_2246), P)) {
        s.set(F2s, k[4]);
        s.set(F3s, k[5]);
      } else {
        s.set(F3s, k[6]);
      }
    } else {
      first(s, {{on(P, rvm::named(u.con_y)), &v[4]},
                {when([&] { return !word_edge && syllable_edge; }) && on(P, rvm::named(u.con_w)), &v[5]},
                {on(P, rvm::is(u.back)), &v[6]},
                {on(P, rvm::named(u.lit_2244)), &v[7]},
                {when([&] { return !word_edge; }) && on(P, rvm::named(u.con_l)), &v[8]},
                {on(P, rvm::is(u.alv) || rvm::is(u.pal)), &v[9]},
                {on(P, rvm::is(u.lab)), &v[10]}});
    }
  }
  if (s.holds(rvm::named(u.con_r) || rvm::named(u.lit_2238), N)) {
    // Two r-coloured vowels in a row keep the first one's end.
    if (!(s.holds(rvm::named(u.lit_2238), s.self()) && s.holds(rvm::named(u.lit_2238), N))) s.apply(v[12]);
  } else if (s.holds(rvm::is(u.front), N)) {
    s.set(F3e, s.holds(rvm::named(u.lit_2237), N) ? v[13].numbers[0] : v[13].numbers[1]);
  } else if (s.holds(rvm::is(u.back), N)) {
    const int16_t* k = v[14].numbers;
    if (s.holds(rvm::named(u.lit_2234), N)) {
      s.set(F2e, k[0]);
      s.set(F3e, k[1]);
    } else if (s.holds(rvm::named(u.lit_2241) || rvm::named(u.lit_2240), N)) {
      s.set(F2e, k[2]);
    }
  } else {
    first(s, {{on(N, rvm::named(u.lit_2231)) && on(P, !rvm::is(u.back) && !rvm::is(u.lab)), &v[15]},
              {on(N, rvm::named(u.lit_2239)), &v[16]},
              {on(N, rvm::named(u.con_y)), &v[17]}});
  }
  const rvm::Pred stressed_front = rvm::is(u.front) && (rvm::is(u.tense) || rvm::is(u.low)) && rvm::equals(u.stress, 1);
  if (s.holds(rvm::named(u.con_r), s.self()) && !s.edge_after(u.edge_2212) && s.holds(stressed_front, N) &&
      (word_edge || s.holds(!rvm::is(u.back) && !rvm::is(u.con), P))) {
    const int16_t* k = v[19].numbers;  // F1, F2, F3
    const Target t[] = {F1s, F1e, F2s, F2e, F3s, F3e};
    for (int i = 0; i < 6; ++i) s.set(t[i], static_cast<int16_t>(s.get(t[i]) - k[i / 2]));
  }
  return true;
}

// ---------------------------------------------------------------------------
// Alveolars; for the oral ones also the higher formants by the voice's
// sample rate and formant count, and their frication and burst amplitudes.
bool eng_alv_Fv(rvm::Rule& r, const LocusUses& u) {
  const Locus s(r, u, Locus::Unfenced{});
  const auto& v = k_eng_alv_Fv;
  s.apply(v[0]);
  const auto P = s.prev(), N = s.next();
  const bool nasal = s.holds(rvm::is(u.nas), s.self());
  const rvm::Pred oral = when([nasal] { return !nasal; });
  if (s.holds(rvm::is(u.alv), P)) {
    s.apply(v[1]);
  } else if (!s.edge_before(u.edge_2209) && s.holds(rvm::is(u.glide), P)) {
    first(s, {{on(P, rvm::named(u.con_w)), &v[2]}, {on(P, rvm::named(u.con_y)), &v[3]}});
  } else if (!first(s, {{on(P, rvm::is(u.intd) || rvm::is(u.vel)) && oral, &v[5]},
                        {on(P, rvm::is(u.lab)), &v[6]},
                        {on(P, rvm::named(u.con_l)) && oral, &v[7]}})) {
    if (s.holds(rvm::is(u.front), P)) {
      const rvm::Pred e_or_i = rvm::named(u.lit_2237) || rvm::named(u.lit_2233);
      first(s, {{on(P, e_or_i) && on(N, rvm::named(u.lit_2238)), &v[8]},
                {on(P, rvm::named(u.lit_2237)), &v[9]},
                {on(P, rvm::named(u.lit_2245)), &v[10]},
                {on(P, rvm::named(u.lit_2233)), &v[11]},
                {on(P, rvm::named(u.lit_2246)), &v[12]},
                {on(P, rvm::named(u.lit_2243)) && on(N, rvm::named(u.lit_2237) || rvm::named(u.con_y)), &v[13]}});
    } else {
      first(s, {{on(P, rvm::named(u.lit_2239)), &v[15]}});
    }
  }
  if (!first(s, {{oral && on(N, rvm::is(u.alv) || rvm::is(u.intd)), &v[17]},
                 {on(N, rvm::is(u.alv) || rvm::is(u.intd)), &v[18]},
                 {on(N, rvm::named(u.con_r)), &v[19]},
                 {on(N, rvm::named(u.con_w)), &v[20]},
                 {on(N, rvm::named(u.con_y)), &v[21]}})) {
    if (s.holds(rvm::is(u.front), N)) {
      const int16_t* k = v[22].numbers;  // before e F2 and F3; before I or i F2; else F2
      if (s.holds(rvm::named(u.lit_2237), N)) {
        s.set(F2e, k[0]);
        s.set(F3e, k[1]);
      } else {
        s.set(F2e, s.holds(rvm::named(u.lit_2245) || rvm::named(u.lit_2233), N) ? k[2] : k[3]);
      }
    } else if (!first(s, {{on(N, rvm::named(u.lit_2238)), &v[23]}}) && s.holds(rvm::named(u.lit_2231), N) &&
               !s.holds(rvm::is(u.named_l) || rvm::is(u.back), P)) {
      s.set(F2e, v[24].numbers[0]);
      s.set(F3e, v[24].numbers[1]);
    }
  }
  if (nasal) return true;
  // Higher formants by the sample rate and the formant count.
  const bool narrow = u.sr.get(r) == 8000;
  const bool three = u.num_formants.get(r) == 3;
  if (!narrow) {
    if (three) {
      s.apply(v[26]);
    } else {
      const int16_t* k = v[27].numbers;  // before r in the word, else
      const bool before_r = !s.edge_after(u.edge_2209) && s.holds(rvm::named(u.con_r), N);
      s.set(F4s, before_r ? k[0] : k[2]);
      s.set(F5s, before_r ? k[1] : k[3]);
    }
  } else if (three) {
    s.apply(v[28]);
  } else {
    s.set(F4s, v[29].numbers[0]);
    if (u.female.get(r) == 1) s.set(F5s, v[29].numbers[1]);
  }
  // Frication and burst amplitudes.
  if (s.holds(rvm::is(u.fric), s.self())) {
    const int16_t* k = v[30].numbers;  // with 3 formants A3F, with 4 A4F, else A5F (and A4F for z)
    const int16_t n = u.num_formants.get(r);
    if (n == k[0]) {
      u.A3F.set(r, k[1]);
    } else if (n == k[2]) {
      u.A4F.set(r, k[3]);
    } else {
      u.A5F.set(r, k[4]);
      if (s.holds(rvm::named(u.con_z), s.self())) u.A4F.set(r, k[5]);
    }
  } else if (s.holds(rvm::is(u.stop) && rvm::is(u.voiced), s.self())) {
    const int16_t* k = v[31].numbers;  // raised where at least 1: by 5, 5 and 7
    const rvm::use::Short* burst[] = {&u.A3F_burst, &u.A4F_burst, &u.A5F_burst};
    for (int i = 0; i < 3; ++i)
      if (burst[i]->get(r) >= k[0]) burst[i]->set(r, static_cast<int16_t>(burst[i]->get(r) + k[1 + i]));
  }
  return true;
}

}  // namespace
}  // namespace acoustic

using acoustic::eng_alv_Fv;
using acoustic::eng_bilab_Fv;
using acoustic::eng_high_pal_Fv;
using acoustic::eng_intd_Fv;
using acoustic::eng_lab_Fv;
using acoustic::eng_lat_Fv;
using acoustic::eng_pal_Fv;
using acoustic::eng_ret_Fv;
using acoustic::eng_vel_Fv;

RVM_SHARED(eng_bilab_Fv);
RVM_SHARED(eng_lab_Fv);
RVM_SHARED(eng_intd_Fv);
RVM_SHARED(eng_pal_Fv);
RVM_SHARED(eng_high_pal_Fv);
RVM_SHARED(eng_vel_Fv);
RVM_SHARED(eng_lat_Fv);
RVM_SHARED(eng_ret_Fv);
RVM_SHARED(eng_alv_Fv);

}  // namespace enus61
