// The Canadian steps of the word and the syllable: the word's syllable
// count and its stress level, a stressed word's closed syllable, and the
// syllable's stress (primary, secondary, none) with the default shortening
// of the unstressed vowels and the reduction of an unstressed oe.
#include "Engine/Languages/frca61/vowel_durations/vowel_durations.h"
#include "Engine/Languages/frca61/vowel_durations/word_steps.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace frca61::vowel_durations {
namespace {

// The value of the syllable token next to the mark (-1: none).
int32_t syllable_value(const rvm::Rule& r, int32_t syllable, const rvm::use::Field& value, uint32_t mark,
                       rvm::Dir d = rvm::Dir::right) {
  const uint32_t t = r.on_stream(mark, syllable) ? r.next_token(mark, syllable, d) : 0;
  return t == 0 ? -1 : r.field(t, value);
}

RVM_USES(WordSyllUses, WORD_SYLL_USES);
bool make_canfren_word_syll_adjustments(rvm::Rule& r, const WordSyllUses& u) { return word_syll_of(r, u); }
RVM_USES(WordStressUses, WORD_STRESS_USES);
bool make_canfren_word_stress_adjustments(rvm::Rule& r, const WordStressUses& u) { return word_stress_of(r, u); }
RVM_USES(CanfrenSyllStressUses, CANFREN_SYLL_STRESS_USES);
bool make_syllable_stress_adjustments(rvm::Rule& r, const CanfrenSyllStressUses& u) { return syll_stress_of(r, u); }

// canfren_stress_one_syll(): a stressed first syllable before another
// stressed one lengthens in a strongly stressed word; a stressed syllable
// before a stressed one shortens, but for a nasal vowel or a long one in a
// word of stress level 1.
#define STRESS_ONE_USES(X)                             \
  X(Stream, phone, "phone")                            \
  X(Stream, syllable, "syllable")                      \
  X(Field, syll_value, "syllable.name")                \
  X(Value, long_, "phone.length=long")                 \
  X(Value, nasalized, "phone.nasality=nasalized")      \
  X(Ptr, nuc_start, "nuc_start_ptr")                   \
  X(Ptr, syll_end, "cur_syll_ptr")                     \
  X(Ptr, first, "word_sylls_beg")                      \
  X(Short, level, "word_stress_level")                 \
  X(Table<CanfrenStressOneFactors>, f, "canfren_stress_one_factors") \
  SETDUR_USES(X)
RVM_USES(StressOneUses, STRESS_ONE_USES);

bool canfren_stress_one_syll(rvm::Rule& r, const StressOneUses& u) {
  const uint32_t v = neighbour(r, u.phone, u.nuc_start.get(r), rvm::Dir::right);
  const uint32_t end = u.syll_end.get(r);
  const bool next_stressed = syllable_value(r, u.syllable, u.syll_value, end) == 1;
  const uint32_t own = r.on_stream(end, u.syllable) ? r.next_token(end, u.syllable, rvm::Dir::left) : 0;
  const bool first_of_word = own != 0 && r.on_stream(u.first.get(r), u.syllable) &&
                             r.only_marks_between(u.first.get(r), rvm::tok_left(own), u.syllable);
  const int16_t level = u.level.get(r);
  if (level >= 2 && first_of_word && next_stressed)
    scale(r, u, u.f[CanfrenStressOneFactors::initial_before_stressed]);
  else if (level == 1 && r.token_is(v, u.long_))
    return true;
  else if (r.token_is(v, u.nasalized))
    return true;
  else if (next_stressed)
    scale(r, u, u.f[CanfrenStressOneFactors::before_stressed]);
  return true;
}

// canfren_stress_two_syll(): a syllable of secondary stress shortens by its
// vowel, but for the one before the phrase's last.
#define STRESS_TWO_USES(X)                             \
  X(Stream, phone, "phone")                            \
  X(Value, high, "phone.height=high")                  \
  X(Value, mid, "phone.height=mid")                    \
  X(Value, low, "phone.height=low")                    \
  X(Value, long_, "phone.length=long")                 \
  X(Value, nasalized, "phone.nasality=nasalized")      \
  X(Ptr, nuc_start, "nuc_start_ptr")                   \
  X(Short, position, "syll_phrase_pos")                \
  X(Text, penult, "syllables.phrase_penult_pos")       \
  X(Table<CanfrenStressTwoFactors>, f, "canfren_stress_two_factors") \
  SETDUR_USES(X)
RVM_USES(StressTwoUses, STRESS_TWO_USES);

bool canfren_stress_two_syll(rvm::Rule& r, const StressTwoUses& u) {
  if (u.position.get(r) == u.penult.short_value()) return true;
  const uint32_t v = neighbour(r, u.phone, u.nuc_start.get(r), rvm::Dir::right);
  using F = CanfrenStressTwoFactors;
  const F::Row row = r.token_is(v, u.high)        ? F::high
                     : r.token_is(v, u.nasalized) ? F::nasal
                     : r.token_is(v, u.long_)     ? F::long_
                     : r.token_is(v, u.mid)       ? F::mid
                     : r.token_is(v, u.low)       ? F::low
                                                  : F::other;
  scale(r, u, u.f[row]);
  return true;
}

// cf_default_shortening(): an unstressed vowel shortens by its kind, then
// once more before consonants and an unstressed long vowel or nasal.
#define CF_SHORTENING_USES(X)                          \
  X(Stream, phone, "phone")                            \
  X(Streams, unit, "canfren.unit_edge")                \
  X(Field, stress, "phone.stress")                     \
  X(Value, vow, "phone.class=vow")                     \
  X(Value, con, "phone.class=con")                     \
  X(Value, nas, "phone.manner_of_artic=nas")           \
  X(Value, long_, "phone.length=long")                 \
  X(Value, nasalized, "phone.nasality=nasalized")      \
  X(Value, high, "phone.height=high")                  \
  X(Value, mid, "phone.height=mid")                    \
  X(Value, name_oe, "phone.name=oe")                   \
  X(Value, name_e, "phone.name=e")                     \
  X(Value, name_c, "phone.name=c")                     \
  X(Value, name_A, "phone.name=A")                     \
  X(Value, name_a, "phone.name=a")                     \
  X(Ptr, nuc_start, "nuc_start_ptr")                   \
  X(Ptr, nuc_end, "nuc_end_ptr")                       \
  X(Ptr, syll_start, "syll_loop_ptr")                  \
  X(Ptr, first, "word_sylls_beg")                      \
  X(Short, level, "word_stress_level")                 \
  X(Short, nsylls, "word_nsylls")                      \
  X(Text, open_e, "canfren.open_e")                    \
  X(Text, final_r, "canfren.final_r")                  \
  X(Table<CfShorteningFactors>, f, "cf_shortening_factors") \
  SETDUR_USES(X)
RVM_USES(CfShorteningUses, CF_SHORTENING_USES);

bool cf_default_shortening(rvm::Rule& r, const CfShorteningUses& u) {
  const int32_t fence = u.unit.data()[0];
  const uint32_t v = neighbour(r, u.phone, u.nuc_start.get(r), rvm::Dir::right);
  auto is = [&](uint32_t t, const rvm::use::Value& x) { return r.token_is(t, x); };
  // The phone next to the nucleus on either side is read whatever edge
  // lies between; none further than that past the word's edge.
  const uint32_t p1 = beyond(r, u.phone, v, rvm::Dir::left), p2 = beyond(r, u.phone, p1, rvm::Dir::left, fence),
                 p3 = beyond(r, u.phone, p2, rvm::Dir::left, fence);
  const uint32_t x1 = neighbour(r, u.phone, u.nuc_end.get(r), rvm::Dir::right);
  const uint32_t x2 = beyond(r, u.phone, x1, rvm::Dir::right, fence);
  auto step = [&](CfShorteningFactors::Row row) { scale(r, u, u.f[row]); };
  using F = CfShorteningFactors;
  const bool oe_between = is(v, u.name_oe) &&
                          ((is(p1, u.con) && is(p2, u.vow)) || (is(p1, u.con) && is(p2, u.con) && is(p3, u.vow))) &&
                          is(x1, u.con) && is(x2, u.vow) && r.field(x2, u.stress) == 1;
  if (u.level.get(r) >= 1 && is(v, u.long_))
    step(F::long_);
  else if (oe_between) {
  }
  else if (is(v, u.high))
    step(F::high);
  else if (is(v, u.nasalized))
    step(F::nasal);
  else if (is(v, u.name_e) && u.nsylls.get(r) >= 3 && u.syll_start.get(r) != 0 && u.syll_start.get(r) == u.first.get(r))
    step(F::e_initial);
  else if (is(v, u.name_e))
    step(F::e);
  else if (is(v, u.name_c))
    step(F::c);
  else if (r.token_named(v, u.open_e) && r.token_named(x1, u.final_r) && edge_after(r, u.phone, u.unit, after(x1))) {
  }
  else if (r.token_named(v, u.open_e))
    step(F::open_e);
  else if (is(v, u.mid) || is(v, u.name_A))
    step(F::mid);
  else if (is(v, u.name_a) && !is(v, u.long_))
    step(F::a);
  // Step Z: consonants, then (or, given back, a later consonant of them)
  // an unstressed long vowel or nasal.
  if (is(x1, u.con)) {
    bool found = false;
    for (uint32_t t = x2; t != 0 && !found; t = beyond(r, u.phone, t, rvm::Dir::right, fence)) {
      if ((is(t, u.long_) || is(t, u.nas)) && r.field(t, u.stress) == 0) found = true;
      if (!is(t, u.con)) break;
    }
    if (found) step(F::before_long_or_nasal);
  }
  return true;
}

// schwa_reduction(): an unstressed oe inside its word after a word's first
// r, or a word's first fricative, before a consonant and a vowel.
#define SCHWA_REDUCTION_USES(X)                        \
  X(Stream, phone, "phone")                            \
  X(Streams, unit, "canfren.unit_edge")                \
  X(Field, stress, "phone.stress")                     \
  X(Value, vow, "phone.class=vow")                     \
  X(Value, con, "phone.class=con")                     \
  X(Value, fric, "phone.manner_of_artic=fric")         \
  X(Value, name_r, "phone.name=r")                     \
  X(Value, name_oe, "phone.name=oe")                   \
  X(Ptr, nuc_start, "nuc_start_ptr")                   \
  X(Ptr, nuc_end, "nuc_end_ptr")                       \
  X(Table<SchwaReductionFactors>, f, "schwa_reduction_factors") \
  SETDUR_USES(X)
RVM_USES(SchwaReductionUses, SCHWA_REDUCTION_USES);

bool schwa_reduction(rvm::Rule& r, const SchwaReductionUses& u) {
  const uint32_t v = neighbour(r, u.phone, u.nuc_start.get(r), rvm::Dir::right);
  const uint32_t p = beyond(r, u.phone, v, rvm::Dir::left);
  const uint32_t x1 = neighbour(r, u.phone, u.nuc_end.get(r), rvm::Dir::right);
  const uint32_t x2 = beyond(r, u.phone, x1, rvm::Dir::right);
  const bool shape = p != 0 && edge_before(r, u.phone, u.unit, rvm::tok_left(p)) && r.token_is(v, u.name_oe) &&
                     r.field(v, u.stress) == 0 && !edge_after(r, u.phone, u.unit, u.nuc_end.get(r)) &&
                     r.token_is(x1, u.con) && r.token_is(x2, u.vow);
  if (!shape) return true;
  if (r.token_is(p, u.name_r)) scale(r, u, u.f[SchwaReductionFactors::after_r]);
  if (r.token_is(p, u.fric)) scale(r, u, u.f[SchwaReductionFactors::after_fric]);
  return true;
}

}  // namespace

RVM_SHARED(make_canfren_word_syll_adjustments);
RVM_SHARED(make_canfren_word_stress_adjustments);
RVM_SHARED(make_syllable_stress_adjustments);
RVM_SHARED(canfren_stress_one_syll);
RVM_SHARED(canfren_stress_two_syll);
RVM_SHARED(cf_default_shortening);
RVM_SHARED(schwa_reduction);

}  // namespace frca61::vowel_durations
