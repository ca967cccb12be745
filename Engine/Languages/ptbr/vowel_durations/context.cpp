// context_adjust(): the vowel's context, in three stages, always all
// three: the rate floor by the voice's stretch, the hiatus lengthening by
// where the syllable stands towards its word's stress, and the consonants
// round the nucleus. Stages 2 and 3 make at most one change each, and
// both may change the same nucleus. Nothing of another intonation phrase
// is a neighbour.
#include "Engine/Languages/ptbr/vowel_durations/vowel_durations.h"

namespace ptbr::vowel_durations {
namespace {

// setdur with a factor (x 10000) and a limit of the rule's own.
void scale_to(rvm::Rule& r, const rvm::use::Rule& setdur, int16_t factor, int32_t limit) {
  // The factor is already scaled by 10000, so raw takes it as it stands: 12000 means 1.2.
  const rvm::RealVar f = r.real_local(rvm::Real::raw(factor));
  // The limit is narrowed to 16 bits, so a table limit or rate floor passed here has to fit an
  // int16_t.
  const rvm::ShortVar l = r.short_local(static_cast<int16_t>(limit));
  r.call(setdur, f, l);
}

}  // namespace

// The phrase entry serves twice: as the fence handed to Around for the neighbour search, and as
// the boundary tested for phrase_end.
#define POR_CONTEXT_USES(X)                                      \
  X(Stream, phone, "phone")                                      \
  X(Stream, word, "word")                                        \
  X(Fence, phrase, "inton_phr")                                  \
  X(Field, stress, "phone.stress")                               \
  X(Value, vow, "phone.class=vow")                               \
  X(Value, con, "phone.class=con")                               \
  X(Value, voic, "phone.voicing=voic")                           \
  X(Value, glid, "phone.manner_of_artic=glid")                   \
  X(Value, stop, "phone.manner_of_artic=stop")                   \
  X(Value, fric, "phone.manner_of_artic=fric")                   \
  X(Value, high, "phone.place_of_artic=high")                    \
  X(Value, nasalized, "phone.nasality=nasalized")                \
  X(Value, epen, "phone.diaph_ghost=epen")                       \
  X(Value, name_i, "phone.name=i")                               \
  X(Value, name_u, "phone.name=u")                               \
  X(Value, name_r, "phone.name=r")                               \
  X(Value, name_R, "phone.name=R")                               \
  X(Ptr, nuc_start, "nuc_start")                                 \
  X(Ptr, nuc_end, "nuc_end")                                     \
  X(Short, pos, "syll_stress_pos")                               \
  X(Short, tonic, "spos_tonic")                                  \
  X(TokenField, stretch, "cur_voice.stretch_fac")                \
  X(Text, open_vowel, "vowel_durations.hiatus_a")                \
  X(Table<RateFloors>, floors, "rate_floors")                    \
  X(Table<HiatusFactors>, hiatus, "hiatus_factors")              \
  X(Table<ConsonantFactors>, consonants, "consonant_context_factors") \
  X(Rule, setdur, "setdur")
RVM_USES(PorContextUses, POR_CONTEXT_USES);

bool context_adjust(rvm::Rule& r, const PorContextUses& u) {
  // Stage 1: the rate floor.
  const int32_t stretch = u.stretch.get(r);
  // The comparisons are strict, so a bound belongs to the row below it: 76 gives fastest, 75 gives
  // fast, and 10 or less gives slowest.
  const RateFloors::Row floor_row = stretch > 75   ? RateFloors::fastest
                                    : stretch > 50 ? RateFloors::fast
                                    : stretch > 25 ? RateFloors::normal
                                    : stretch > 10 ? RateFloors::slow
                                                   : RateFloors::slowest;
  // The floor is not applied here. It only becomes the limit of a stage 3 row that has none of its
  // own.
  const int32_t rate_floor = u.floors[floor_row].ms;

  const Around at{r, u.phone, u.phrase};
  const uint32_t nuc_start = u.nuc_start.get(r), nuc_end = u.nuc_end.get(r);
  // v1 and vl are the first and last phones of the nucleus, equal when it has one phone; 0 stands
  // for no phone.
  const uint32_t v1 = at.first(nuc_start), vl = at.last(nuc_end);
  const uint32_t p = at.before(nuc_start), n1 = at.after(nuc_end), n2 = at.after_phone(n1);
  auto is = [&](uint32_t t, const rvm::use::Value& v) { return r.token_is(t, v); };
  // A vowel followed by a glide inside the nucleus is not single, so the rows that need a single
  // vowel pass it over.
  const bool single = is(v1, u.vow) && vl == v1;
  const bool word_end = at.boundary_at(nuc_end, u.word), word_start = at.boundary_at(nuc_start, u.word);
  const bool phrase_end = at.boundary_at(nuc_end, u.phrase);

  // Stage 2: the hiatus, every step capped at its row's limit.
  using H = HiatusFactors;
  auto lengthen = [&](H::Row row) { scale(r, u.setdur, u.hiatus[row]); };
  const int16_t pos = u.pos.get(r), tonic = u.tonic.get(r);
  if (pos < tonic) {
    // The first two cases change nothing on purpose of order: they keep a pretonic vowel at a word
    // edge from reaching the rows below, whose neighbours are fenced by phrase and not by word.
    if (is(vl, u.vow) && word_end) {
    } else if (word_start && is(v1, u.vow)) {
    } else if (single && is(p, u.vow) && is(n1, u.vow)) {
      lengthen(H::pretonic_between_vowels);
    } else if (single && is(p, u.vow)) {
      lengthen(H::pretonic_after_vowel);
    } else if (single && is(n1, u.vow)) {
      lengthen(H::pretonic_before_vowel);
    }
  } else if (pos == tonic) {
    // Only the second row excludes the phrase end; the first still applies there. The last row is
    // left with nuclei that do not end in a vowel, such as vowel plus glide, since a final vowel
    // before another vowel is taken by the third.
    if (is(p, u.vow) && single && word_end) lengthen(H::tonic_final_after_vowel);
    else if (single && word_end && !phrase_end) lengthen(H::tonic_word_final);
    else if (is(vl, u.vow) && is(n1, u.vow)) lengthen(H::tonic_vowel_then_vowel);
    else if (is(p, u.vow) && v1 != 0) lengthen(H::tonic_after_vowel);
    else if (is(n1, u.vow)) lengthen(H::tonic_before_vowel);
  } else if (is(n1, u.vow)) {
    lengthen(r.token_is_any(vl, u.name_i, u.name_u) && r.token_named(n1, u.open_vowel) ? H::posttonic_high_before_vowel
                                                                                      : H::posttonic_before_vowel);
  }

  // Stage 3: the consonants round the nucleus. A negated test holds only
  // on a phone that is there.
  using C = ConsonantFactors;
  auto step = [&](C::Row row) {
    const auto& f = u.consonants[row];
    // kNoValue in the limit column selects the rate floor from stage 1; any other value is used as
    // the limit itself.
    scale_to(r, u.setdur, f.factor, f.limit == rvm::kNoValue ? rate_floor : f.limit);
  };
  // The zero test keeps a missing phone from passing as voiceless. R is left out by name whatever
  // its voicing, and is grouped with the voiced phones further down.
  auto voiceless_not_R = [&](uint32_t t) { return t != 0 && !is(t, u.voic) && !is(t, u.name_R); };
  // The stress is read only after the phone has tested as high; callers check vl against 0 first.
  auto high_with_stress = [&](int32_t s) { return is(vl, u.high) && r.field(vl, u.stress) == s; };
  const bool glide_nucleus = vl != 0 && vl != v1 && is(vl, u.glid);
  const bool epenthetic = is(vl, u.epen);
  // Both neighbours must be voiceless consonants. A nucleus ending in a nasalized glide is turned
  // away here but can still match the second branch when n2 is voiced.
  if (is(p, u.con) && voiceless_not_R(p) && !(glide_nucleus && is(vl, u.nasalized)) && is(n1, u.con) &&
      voiceless_not_R(n1)) {
    // Order decides overlaps: an epenthetic high vowel with stress 0 takes the epenthetic row
    // before a fricative, but the high-vowel row before a stop.
    if (epenthetic && is(n1, u.fric)) step(C::voiceless_epenthetic_fricative);
    else if (vl != 0 && high_with_stress(0) && is(n1, u.fric)) step(C::voiceless_high_fricative);
    else if (vl != 0 && high_with_stress(0) && is(n1, u.stop)) step(C::voiceless_high_stop);
    else if (epenthetic) step(C::voiceless_epenthetic);
    else step(C::voiceless);
  } else if (is(n2, u.voic)) {
    const bool n1_voiceless_fricative = voiceless_not_R(n1) && is(n1, u.fric);
    // The tap is tested ahead of the voiced group so that its own row wins. Further down, the
    // empty case exempts a high vowel with stress 1 at a word end, and must stay ahead of the
    // high-before-fricative row to do so.
    if (is(n1, u.name_r)) step(C::before_tap);
    else if (is(n1, u.voic) || is(n1, u.name_R)) step(C::before_voiced);
    else if ((is(vl, u.glid) || is(vl, u.nasalized)) && is(n1, u.stop)) step(C::glide_or_nasal_before_stop);
    else if (epenthetic && n1_voiceless_fricative) step(C::epenthetic_before_fricative);
    else if (vl != 0 && high_with_stress(1) && word_end) {
    } else if (is(vl, u.high) && n1_voiceless_fricative) step(C::high_before_fricative);
  }
  // The result is true whether or not a stage changed the nucleus, so it does not tell the caller
  // that a step was made.
  return true;
}
// Each scale_to call takes two locals, a real and a short, and stage 3 makes at most one such
// call; recheck the count when adding a call that takes locals.
RVM_SHARED_LOCALS(context_adjust, 4);

}  // namespace ptbr::vowel_durations
