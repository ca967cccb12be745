// The two drivers of the acoustic stage's per-phone step. Each tries its
// phones in order and runs the rule of the first one the phone is (a phone
// none of them is keeps the reset targets), then the adjustments of its
// class, then hands the targets to the tracks. The drivers compute no
// target themselves; the results of the rules they run are not asked.
#include <utility>

#include "Engine/Languages/ptbr/vowels/vowels.h"

namespace ptbr::vowels {
namespace {

constexpr int kFemaleTract = 1;
constexpr int kAllBreath = 100;
// A female voice's first bandwidth is kept at least this wide.
constexpr int16_t kFemaleB1Floor = 300;

// The nucleus phones in the order they are tried. The ones a numbered
// string of the data selects are literals; the others are tested by name.
#define POR_VALS_USES(X)                                                                                      \
  X(Stream, phone, "phone") X(Ptr, left, "cur_phone") X(Ptr, right, "cur_phone_end")                          \
  X(Text, sel_i, "vowels.i") X(Value, is_e, "phone.name=e") X(Value, is_E, "phone.name=E")                    \
  X(Text, sel_a, "vowels.a") X(Text, sel_o, "vowels.o") X(Value, is_c, "phone.name=c")                        \
  X(Text, sel_u, "vowels.u") X(Value, is_i_nas, "phone.name=i~") X(Value, is_e_nas, "phone.name=e~")          \
  X(Value, is_a_nas, "phone.name=a~") X(Value, is_o_nas, "phone.name=o~") X(Text, sel_u_nas, "vowels.u_nas")  \
  X(Text, sel_w, "vowels.w") X(Text, sel_W, "vowels.W") X(Text, sel_Y, "vowels.Y") X(Text, sel_y, "vowels.y") \
  X(Value, is_M, "phone.name=M") X(Value, is_N, "phone.name=N")                                               \
  X(Rule, ph_i, "por_ph_i") X(Rule, ph_e, "por_ph_e") X(Rule, ph_E, "por_ph_E") X(Rule, ph_a, "por_ph_a")     \
  X(Rule, ph_o, "por_ph_o") X(Rule, ph_c, "por_ph_c") X(Rule, ph_u, "por_ph_u")                              \
  X(Rule, ph_i_nas, "por_ph_i_nas") X(Rule, ph_e_nas, "por_ph_e_nas") X(Rule, ph_a_nas, "por_ph_a_nas")       \
  X(Rule, ph_o_nas, "por_ph_o_nas") X(Rule, ph_u_nas, "por_ph_u_nas") X(Rule, ph_w, "por_ph_w")               \
  X(Rule, ph_W, "por_ph_W") X(Rule, ph_Y, "por_ph_Y") X(Rule, ph_y, "por_ph_y") X(Rule, ph_M, "por_ph_M")     \
  X(Rule, coarticulation, "por_coarticulation") X(TokenField, tract, "voice_rec.vocal_tract")                 \
  X(TokenField, breathi, "voice_rec.breathi") X(Rule, breathiness, "modify_breathiness_for_femV")             \
  X(Short, b1, "b1_target") X(Rule, nasalize, "nasalize_vow") X(Rule, nas_tilt, "get_por_nas_tilt_amp")       \
  X(Rule, emit, "insert_acoustic_vals")
RVM_USES(PorValsUses, POR_VALS_USES);

// A test of the phone in hand: a selector string or its name.
struct Pick {
  const rvm::use::Text* text;
  const rvm::use::Value* name;
  const rvm::use::Rule* rule;
};

bool por_vals(rvm::Rule& r, const PorValsUses& u) {
  const Pick picks[] = {{&u.sel_i, nullptr, &u.ph_i},     {nullptr, &u.is_e, &u.ph_e},
                        {nullptr, &u.is_E, &u.ph_E},      {&u.sel_a, nullptr, &u.ph_a},
                        {&u.sel_o, nullptr, &u.ph_o},     {nullptr, &u.is_c, &u.ph_c},
                        {&u.sel_u, nullptr, &u.ph_u},     {nullptr, &u.is_i_nas, &u.ph_i_nas},
                        {nullptr, &u.is_e_nas, &u.ph_e_nas}, {nullptr, &u.is_a_nas, &u.ph_a_nas},
                        {nullptr, &u.is_o_nas, &u.ph_o_nas}, {&u.sel_u_nas, nullptr, &u.ph_u_nas},
                        {&u.sel_w, nullptr, &u.ph_w},     {&u.sel_W, nullptr, &u.ph_W},
                        {&u.sel_Y, nullptr, &u.ph_Y},     {&u.sel_y, nullptr, &u.ph_y},
                        {nullptr, &u.is_M, &u.ph_M}};
  for (const Pick& p : picks) {
    if (!r.scan(u.left, u.phone, rvm::rightwards) || !r.token_next(u.phone)) break;
    if (p.text != nullptr ? r.text(*p.text) : r.is(*p.name)) {
      (void)r.call(*p.rule);
      break;
    }
  }
  (void)r.call(u.coarticulation);
  // A female voice's breathiness (not for a voice that is all breath) and
  // the floor of its first bandwidth.
  if (u.tract.get(r) == kFemaleTract) {
    if (u.breathi.get(r) != kAllBreath) (void)r.call(u.breathiness);
    if (u.b1.get(r) < kFemaleB1Floor) u.b1.set(r, kFemaleB1Floor);
  }
  // Before N the vowel's nasal coupling is the N's to give.
  const bool before_N = r.scan(u.right, u.phone, rvm::rightwards) && r.token_next(u.phone) && r.is(u.is_N);
  if (!before_N) (void)r.call(u.nasalize);
  (void)r.call(u.nas_tilt);
  (void)r.call(u.emit);
  return true;
}

// The consonants in the order they are tried, by name.
#define POR_CON_VALS_USES(X)                                                                                   \
  X(Stream, phone, "phone") X(Ptr, left, "cur_phone")                                                          \
  X(Value, is_p, "phone.name=p") X(Value, is_t, "phone.name=t") X(Value, is_k, "phone.name=k")                 \
  X(Value, is_b, "phone.name=b") X(Value, is_d, "phone.name=d") X(Value, is_g, "phone.name=g")                 \
  X(Value, is_w, "phone.name=w") X(Value, is_y, "phone.name=y") X(Value, is_ly, "phone.name=ly")               \
  X(Value, is_l, "phone.name=l") X(Value, is_r, "phone.name=r") X(Value, is_R, "phone.name=R")                 \
  X(Value, is_f, "phone.name=f") X(Value, is_v, "phone.name=v") X(Value, is_s, "phone.name=s")                 \
  X(Value, is_z, "phone.name=z") X(Value, is_S, "phone.name=S") X(Value, is_Z, "phone.name=Z")                 \
  X(Value, is_n, "phone.name=n") X(Value, is_m, "phone.name=m") X(Value, is_N, "phone.name=N")                 \
  X(Rule, ph_p, "por_ph_p") X(Rule, ph_t, "por_ph_t") X(Rule, ph_k, "por_ph_k") X(Rule, ph_b, "por_ph_b")      \
  X(Rule, ph_d, "por_ph_d") X(Rule, ph_g, "por_ph_g") X(Rule, ph_w, "por_ph_w") X(Rule, ph_y, "por_ph_y")      \
  X(Rule, ph_ly, "por_ph_pal_l") X(Rule, ph_l, "por_ph_l") X(Rule, ph_r, "por_ph_r") X(Rule, ph_R, "por_ph_R")  \
  X(Rule, ph_f, "por_ph_f") X(Rule, ph_v, "por_ph_v") X(Rule, ph_s, "por_ph_s") X(Rule, ph_z, "por_ph_z")      \
  X(Rule, ph_S, "por_ph_S") X(Rule, ph_Z, "por_ph_Z") X(Rule, ph_n, "por_ph_n") X(Rule, ph_m, "por_ph_m")      \
  X(Rule, ph_N, "por_ph_N") X(Short, breath_tl, "breath_tl") X(Short, af, "af_target")                         \
  X(Short, release_ah, "release_ah") X(Rule, tilt, "adjust_AH_AF_for_TLv_w") X(Rule, emit, "insert_acoustic_vals")
RVM_USES(PorConValsUses, POR_CON_VALS_USES);

bool por_con_vals(rvm::Rule& r, const PorConValsUses& u) {
  const std::pair<const rvm::use::Value*, const rvm::use::Rule*> picks[] = {
      {&u.is_p, &u.ph_p}, {&u.is_t, &u.ph_t}, {&u.is_k, &u.ph_k}, {&u.is_b, &u.ph_b},   {&u.is_d, &u.ph_d},
      {&u.is_g, &u.ph_g}, {&u.is_w, &u.ph_w}, {&u.is_y, &u.ph_y}, {&u.is_ly, &u.ph_ly}, {&u.is_l, &u.ph_l},
      {&u.is_r, &u.ph_r}, {&u.is_R, &u.ph_R}, {&u.is_f, &u.ph_f}, {&u.is_v, &u.ph_v},   {&u.is_s, &u.ph_s},
      {&u.is_z, &u.ph_z}, {&u.is_S, &u.ph_S}, {&u.is_Z, &u.ph_Z}, {&u.is_n, &u.ph_n},   {&u.is_m, &u.ph_m},
      {&u.is_N, &u.ph_N}};
  for (const auto& [name, rule] : picks)
    if (r.scan(u.left, u.phone, rvm::rightwards) && r.token_next(u.phone) && r.is(*name)) {
      (void)r.call(*rule);
      break;
    }
  // The breathiness's tilt reaches a noisy consonant: the frication is
  // asked first, the aspiration after a release only when there is none.
  if (u.breath_tl.get(r) >= 1 && (u.af.get(r) > 0 || u.release_ah.get(r) > 0)) (void)r.call(u.tilt);
  (void)r.call(u.emit);
  return true;
}

}  // namespace

RVM_SHARED(por_vals);
RVM_SHARED(por_con_vals);

}  // namespace ptbr::vowels
