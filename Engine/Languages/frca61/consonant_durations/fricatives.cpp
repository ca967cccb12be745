// The Canadian adjustments the fricative rules end with: shorter at a
// word's edge beside a liquid, a stop or another fricative (each stage
// its first case), longer before a stressed vowel, then a few ms added
// before a vowel or an unstressed oe, by what comes before. The products
// keep the rules' four decimals: a 90 ms s after a stop before a liquid
// at a word's end becomes 76.5 and then 57.375.
#include "Engine/Languages/frca61/consonant_durations/context.h"

namespace frca61::consonant_durations {

#define CANFREN_ADJUST_USES(X) CANFREN_CONS_CONTEXT(X)                                             \
  X(Value, name_r, "phone.name=r") X(Value, name_f, "phone.name=f") X(Value, name_v, "phone.name=v") \
  X(Value, name_oe, "phone.name=oe") X(Text, B, "speech.ctx_phone_2")                                        \
  X(Table<FricFactors>, f, "canfren_fric_factors") X(Table<FricAdds>, add, "canfren_fric_adds")
RVM_USES(AdjustUses, CANFREN_ADJUST_USES);

namespace {



// The duration times the case's fraction, or plus its ms.
bool scale(rvm::Rule& r, const AdjustUses& u, FricFactors::Row row) {
  const auto& k = u.f[row];
  return u.cons_dur.set(r, u.cons_dur.get(r) * rvm::Real(k.times) / rvm::Real(k.per));
}
bool add(rvm::Rule& r, const AdjustUses& u, FricAdds::Row row) {
  return u.cons_dur.set(r, u.cons_dur.get(r) + rvm::Real(u.add[row].ms));
}

// A word's edge right after phone k (k = 0: the fricative), or after the
// mute e that follows it.
bool word_edge_after(const Ca<AdjustUses>& a, int k) {
  const AdjustUses& u = a.u;
  const bool here = k == 0 ? a.after(u.W) : a.edge_beyond(k, u.W);
  return here || (a.named(k + 1, u.B) && a.edge_beyond(k + 1, u.W));
}

// The first stage: a liquid before the fricative, or after it, at a
// word's end.
void liquid_stage(rvm::Rule& r, const Ca<AdjustUses>& a) {
  const AdjustUses& u = a.u;
  if (a.is(-1, u.liq) && word_edge_after(a, 0))
    scale(r, u, FricFactors::after_liquid_at_word);
  else if ((a.is(1, u.liq) || a.is(1, u.name_r)) && word_edge_after(a, 1))
    scale(r, u, FricFactors::before_liquid_at_word);
}

// The last stage: the ms added before a vowel that stays (the affricate's
// fricative half after its stop the most), or before an unstressed oe.
void addition_stage(rvm::Rule& r, const Ca<AdjustUses>& a, const rvm::use::Value& affricate,
                    FricAdds::Row after_affricate, const rvm::use::Value& labial, bool voiceless) {
  const AdjustUses& u = a.u;
  if (a.is(1, u.vow) && a.is(1, u.dropped)) {
    const bool inside = !a.begins_word() && a.is(-1, u.con);
    if (inside && !a.edge_beyond(-1, u.W) && a.is(-2, u.con)) return;
    if (a.is(-1, affricate)) {
      add(r, u, after_affricate);
      return;
    }
    if (inside) {
      add(r, u, FricAdds::after_consonant);
      return;
    }
    if (a.is(0, labial)) {
      add(r, u, FricAdds::labial);
      return;
    }
    if (voiceless && a.is(2, u.voic)) {
      add(r, u, FricAdds::before_voiced);
      return;
    }
    add(r, u, FricAdds::otherwise);
    return;
  }
  if (a.is(1, u.name_oe) && a.stress(1, 0)) {
    if (a.begins_word())
      add(r, u, FricAdds::schwa_initial);
    else if (a.edge_beyond(1, u.W))
      add(r, u, FricAdds::schwa_at_word);
  }
}

}  // namespace

// can_ph_unvoic_fric_dur(): the voiceless fricatives' adjustment: the
// liquid stage, then a stop or fricative at a word's edge or a stressed
// vowel after an s or S, then the additions.
bool can_ph_unvoic_fric_dur(rvm::Rule& r, const AdjustUses& u) {
  const Ca a{r, u};
  liquid_stage(r, a);
  using F = FricFactors;
  if (a.before(u.W) && a.is(1, u.stop))
    scale(r, u, F::initial_before_stop);
  else if (a.before(u.W) && a.is(1, u.fric))
    scale(r, u, F::initial_before_fric);
  else if (a.is(-1, u.fric) && a.edge_beyond(-1, u.W))
    scale(r, u, F::after_initial_fric);
  else if (a.is(-1, u.stop) && word_edge_after(a, 0))
    scale(r, u, F::after_stop_at_word);
  else if (!a.is(0, u.name_f) && !a.is(0, u.name_v) && a.is(1, u.vow) && a.stress(1, 1))
    scale(r, u, F::before_stressed_vowel);
  addition_stage(r, a, u.affr_t, FricAdds::affricate, u.name_f, true);
  return true;
}
RVM_SHARED(can_ph_unvoic_fric_dur);

// can_ph_voic_fric_dur(): the voiced fricatives' adjustment: the liquid
// stage, then the additions.
bool can_ph_voic_fric_dur(rvm::Rule& r, const AdjustUses& u) {
  const Ca a{r, u};
  liquid_stage(r, a);
  addition_stage(r, a, u.affr_d, FricAdds::affricate_voiced, u.name_v, false);
  return true;
}
RVM_SHARED(can_ph_voic_fric_dur);

}  // namespace frca61::consonant_durations
