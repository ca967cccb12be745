// The nucleus duration of a syllable: a start value by the vowel, then a
// fixed sequence of steps, each rewriting nuc_dur (most through setdur,
// whose limit is a floor when it shortens and a cap when it lengthens),
// and last the spread over the nucleus's segments. The order is part of
// the result: setdur rounds and bounds at each step, and the special case
// of estar sets an absolute value.
#include <vector>

#include "Engine/Languages/elgr61/elgr61_hooks.h"
#include "Engine/Languages/eses61/durations/durations.h"
#include "Engine/Languages/eses61/durations/nucleus.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace eses61::durations {

// assign_nuc_durs(): the Spanish sequence while the language is Spanish.
#define ASSIGN_NUC_USES(X) SPANISH_HOOK_USES(X, "assign_span_nuc_durs")
RVM_USES(AssignNucUses, ASSIGN_NUC_USES);

bool assign_nuc_durs(rvm::Rule& r, const AssignNucUses& u) { return spanish_hook(r, u); }
RVM_SHARED(assign_nuc_durs);

// assign_span_nuc_durs(): the sequence, once each and in this order; the
// steps' results are not looked at.
#define SPAN_NUC_USES(X) SPAN_NUC_STEP_USES(X)
RVM_USES(SpanNucUses, SPAN_NUC_USES);

bool assign_span_nuc_durs(rvm::Rule& r, const SpanNucUses& u) { return nucleus_steps(r, u); }
RVM_SHARED(assign_span_nuc_durs);

// The dialect hooks: the Castilian rule in the Castilian dialect.
#define CAST_HOOK_USES(X, variant_name) NUC_DIALECT_HOOK_USES(X, "cast_dialect_val", variant_name)
#define START_HOOK_USES(X) CAST_HOOK_USES(X, "assign_cast_start_dur")
#define ADD_HOOK_USES(X) CAST_HOOK_USES(X, "add_cast_dur")
#define CONEXT_HOOK_USES(X) CAST_HOOK_USES(X, "cast_conext_adjust")
#define UNSTRESS_HOOK_USES(X) CAST_HOOK_USES(X, "cast_shorten_unstress")
RVM_USES(StartHookUses, START_HOOK_USES);
RVM_USES(AddHookUses, ADD_HOOK_USES);
RVM_USES(ConextHookUses, CONEXT_HOOK_USES);
RVM_USES(UnstressHookUses, UNSTRESS_HOOK_USES);

bool assign_span_start_dur(rvm::Rule& r, const StartHookUses& u) { return dialect_hook(r, u); }
RVM_SHARED(assign_span_start_dur);
bool add_dur(rvm::Rule& r, const AddHookUses& u) { return dialect_hook(r, u); }
RVM_SHARED(add_dur);
bool conext_adjust(rvm::Rule& r, const ConextHookUses& u) { return dialect_hook(r, u); }
RVM_SHARED(conext_adjust);
bool shorten_unstress(rvm::Rule& r, const UnstressHookUses& u) { return dialect_hook(r, u); }
RVM_SHARED(shorten_unstress);

// assign_cast_start_dur(): the start value by the nucleus's vowel, the
// vowels in the order of the table's rows.
constexpr char kStartVowels[] = "durations.a durations.o durations.i durations.e";
#define START_USES(X)                    \
  X(Stream, phone, "phone")              \
  X(Ptr, nuc_start, "syll_nuc_start")    \
  X(Real, dur, "nuc_dur")                \
  X(Texts, v, kStartVowels)              \
  X(Table<StartDur>, ms, "start_dur_ms")
RVM_USES(StartUses, START_USES);

bool assign_cast_start_dur(rvm::Rule& r, const StartUses& u) {
  const StartDur::Row rows[] = {StartDur::a, StartDur::o, StartDur::i, StartDur::e};
  return start_value(r, u, rows, StartDur::otherwise);
}
RVM_SHARED(assign_cast_start_dur);

// word_syll_adjust(): a word of four syllables or more is shortened,
// unless it ends at a boundary of the rule's stream.
#define WORD_SYLL_USES(X)                         \
  X(Stream, syllable, "syllable")                 \
  X(Ptr, word_start, "speech_word_start")         \
  X(Ptr, word_end, "speech_word_end")             \
  X(Streams, boundary, "durations.word_syll_boundary") \
  X(Table<WordSyll>, factors, "word_syll_factors") \
  X(Rule, setdur, "setdur")
RVM_USES(WordSyllUses, WORD_SYLL_USES);

bool word_syll_adjust(rvm::Rule& r, const WordSyllUses& u) {
  if (u.word_start.get(r) == 0 || u.word_end.get(r) == 0 || r.synced(u.word_end, u.boundary)) return true;
  int count = 0;
  bool reached = false;
  if (r.scan(u.word_start, u.syllable, rvm::rightwards, rvm::unfenced)) {
    for (int i = 0; i < 64 && !reached; ++i) {
      if (r.at(u.word_end)) {
        reached = true;
        break;
      }
      if (!r.over_token()) break;
      ++count;
    }
  }
  if (!reached || count < 4) return true;
  scale(r, u.setdur, u.factors[count == 4 ? WordSyll::four : count == 5 ? WordSyll::five : WordSyll::six_or_more]);
  return true;
}
RVM_SHARED_LOCALS(word_syll_adjust, 2);

// spec_adjust_dur(): the unstressed first syllable of an unstressed form of
// estar right after an interrogative word.
#define SPEC_USES(X)                               \
  X(Stream, word, "word")                          \
  X(Value, interrog, "word.subcat=interrog")       \
  X(Value, estar, "word.subcat=estar")             \
  X(Field, stress_level, "word.stress_level")      \
  X(Ptr, nuc_start, "syll_nuc_start")              \
  X(Short, syll_stress, "syll_stress")             \
  X(Real, dur, "nuc_dur")                          \
  X(Table<SpecDur>, ms, "spec_dur_ms")
RVM_USES(SpecUses, SPEC_USES);

bool spec_adjust_dur(rvm::Rule& r, const SpecUses& u) {
  if (u.nuc_start.get(r) == 0) return true;
  const bool after_interrog = r.scan(u.nuc_start, u.word, rvm::leftwards, rvm::unfenced) && r.token_next(u.word) &&
                              r.is(u.interrog);
  const bool estar = after_interrog && r.scan(u.nuc_start, u.word, rvm::rightwards, rvm::unfenced) &&
                     r.token_next(u.word) && r.is(u.estar) && r.field_eq(u.stress_level, 0);
  if (estar && u.syll_stress.get(r) == 0) u.dur.set(r, rvm::Real(u.ms[SpecDur::interrog_estar].ms));
  return true;
}
RVM_SHARED(spec_adjust_dur);


// cast_shorten_unstress(): unstressed nuclei, by the word's stress, the
// syllable's place in the word and the vowel; then the reduced words' and
// the auxiliaries' further shortening.
#define CAST_UNSTRESS_USES(X) NUC_CONTEXT(X)         \
  X(Stream, word, "word")                            \
  X(Value, aux_verb, "word.category=aux_verb")       \
  X(Ptr, word_ptr, "sp_word_ptr")                    \
  X(Short, unstressed, "syll_unstressed")            \
  X(Short, yes, "yes")                               \
  X(Short, word_syll_count, "word_syll_count")       \
  X(Short, word_pos, "syll_word_pos")                \
  X(Short, pos_just_before, "pos_just_before")       \
  X(Short, pos_just_after, "pos_just_after")         \
  X(Short, word_final, "word_final_syll")            \
  X(Table<Unstress>, f, "unstress_factors")
RVM_USES(CastUnstressUses, CAST_UNSTRESS_USES);

bool cast_shorten_unstress(rvm::Rule& r, const CastUnstressUses& u) {
  const Nucleus n{r, u};
  using N = Nucleus<CastUnstressUses>;
  using F = Unstress;
  const int16_t ws = u.word_stress.get(r);
  if (u.unstressed.get(r) != u.yes.get(r)) {
    if (ws == 0 && u.syll_stress.get(r) == 1) scale(r, u.setdur, u.f[F::stressed_in_unstressed_word]);
    return true;
  }
  const auto v = n.vowel();
  auto by_vowel = [&](F::Row a, F::Row oe, F::Row iu) {
    if (v == N::nl1) scale(r, u.setdur, u.f[a]);
    else if (v == N::o_e) scale(r, u.setdur, u.f[oe]);
    else if (v == N::i_u) scale(r, u.setdur, u.f[iu]);
  };
  auto reduced = [&] {
    if (v == N::other) scale(r, u.setdur, u.f[F::reduced_other]);
    else by_vowel(F::reduced_a, F::reduced_o_e, F::reduced_i_u);
  };
  const int16_t pos = u.word_pos.get(r);
  const bool voiced_onset = n.at(&N::B, u.voic) && !n.at(&N::B, u.son);
  // Stage A: at most one factor.
  if (ws < 0) {
    reduced();
  } else if (u.word_syll_count.get(r) == 1 && pos == u.pos_just_before.get(r)) {
    // The phone right after the vowel: over the vowel from the nucleus's start.
    const bool voiced_after = n.V() && r.over_token() && r.token_next(u.phone) && r.is(u.voic);
    if (voiced_onset && voiced_after) by_vowel(F::first_voiced_a, F::first_voiced_o_e, F::first_voiced_i_u);
    else by_vowel(F::first_a, F::first_o_e, F::first_i_u);
  } else if (pos == u.pos_just_after.get(r) && u.word_final.get(r) == u.yes.get(r) && voiced_onset &&
             !r.scan(u.nuc_end, u.phrase, rvm::rightwards, rvm::unfenced)) {
    by_vowel(F::final_a, F::final_o_e, F::final_i_u);
  } else if (pos == u.pos_just_before.get(r)) {
    by_vowel(F::before_a, F::before_o_e, F::before_i_u);
  } else {
    reduced();
  }
  // Stage B.
  if (ws < 0) {
    if (n.named(&N::E, u.phone_a) && n.named(&N::A, u.phone_a) && n.stress(&N::A, 0))
      scale(r, u.setdur, u.f[F::reduced_a_a]);
  } else {
    const bool aux = r.scan(u.word_ptr, u.word, rvm::rightwards, rvm::unfenced) && r.token_next(u.word) && r.is(u.aux_verb);
    if (aux && n.at(&N::B, u.vow) && n.stress(&N::B, 0) && n.named(&N::V, u.phone_e) && n.stress(&N::V, 0))
      scale(r, u.setdur, u.f[F::aux_e]);
  }
  return true;
}
RVM_SHARED_LOCALS(cast_shorten_unstress, 4);

// secondary_stress_short(): a stressed syllable before another stress of
// its word; the scans stop at the word's boundaries.
#define SECONDARY_USES(X)                            \
  X(Stream, syllable, "syllable")                    \
  X(Field, value, "syllable.name")                   \
  X(Ptr, syll_start, "syll_start")                   \
  X(Streams, word, "durations.word")                 \
  X(Table<Secondary>, f, "secondary_factors")        \
  X(Rule, setdur, "setdur")
RVM_USES(SecondaryUses, SECONDARY_USES);

bool secondary_stress_short(rvm::Rule& r, const SecondaryUses& u) {
  r.fence(u.word);
  auto value = [&] { return r.token_next(u.syllable) && r.field_eq(u.value, 1) ? 1 : r.token_next(u.syllable) && r.field_eq(u.value, 0) ? 0 : -1; };
  if (!(r.scan(u.syll_start, u.syllable, rvm::rightwards) && value() == 1)) return r.clear_fence(), true;
  std::vector<int> after;
  if (r.over_token())
    for (int i = 0; i < 32 && r.token_next(u.syllable); ++i) {
      after.push_back(value());
      if (!r.over_token()) break;
    }
  r.clear_fence();
  std::size_t k = 0;
  while (k < after.size() && after[k] == 0) ++k;
  if (k > 0 && k < after.size() && after[k] == 1) scale(r, u.setdur, u.f[Secondary::before_later_stress]);
  else if (!after.empty() && after[0] == 1) scale(r, u.setdur, u.f[Secondary::before_next_stress]);
  return true;
}
RVM_SHARED_LOCALS(secondary_stress_short, 2);

// syll_phone_adjust(): by the syllable's size, then by its coda.
#define SYLL_PHONE_USES(X) NUC_CONTEXT(X)            \
  X(Value, ghost_c, "phone.diaph_ghost=+C")          \
  X(Ptr, syll_start, "syll_start")                   \
  X(Ptr, syll_end, "syll_end")                       \
  X(Ptr, word_end, "speech_word_end")                \
  X(Streams, word, "durations.word")                 \
  X(Table<SyllPhone>, f, "syll_phone_factors")
RVM_USES(SyllPhoneUses, SYLL_PHONE_USES);

bool syll_phone_adjust(rvm::Rule& r, const SyllPhoneUses& u) {
  // The syllable's phones, from its start to its end.
  std::vector<uint32_t> phones;
  const rvm::PtrVar at = r.ptr_local();
  rvm::set_var_word(at.at, static_cast<int32_t>(u.syll_start.get(r)));
  for (int i = 0; i < 64 && !r.same(at, u.syll_end); ++i) {
    if (!r.scan(at, u.phone, rvm::rightwards, rvm::unfenced)) break;
    if (r.token_next(u.phone) && !r.over_mark()) {
      phones.push_back(r.token_at_scan(u.phone));
      if (!r.over_token()) break;
    }
    if (!r.keep_scan(at)) break;
  }
  using F = SyllPhone;
  const std::size_t size = phones.size();
  if (size == 1 && !r.synced(u.syll_start, u.word)) scale(r, u.setdur, u.f[F::one]);
  else if (size == 3 && !r.token_is(phones[2], u.nas)) scale(r, u.setdur, u.f[F::three]);
  else if (size == 4) scale(r, u.setdur, u.f[F::four]);
  else if (size >= 5) scale(r, u.setdur, u.f[F::five_or_more]);
  // The coda: the consonant right after the nucleus.
  const rvm::PtrVar c_end = r.ptr_local();
  const bool coda = !r.same(u.nuc_end, u.syll_end) && r.scan(u.nuc_end, u.phone, rvm::rightwards, rvm::unfenced) &&
                    r.token_next(u.phone) && r.is(u.con) && !r.is(u.son) && !r.is(u.nas) && r.over_token() &&
                    r.keep_scan(c_end);
  if (coda && !r.scan(c_end, u.phrase, rvm::rightwards, rvm::unfenced)) {
    scale(r, u.setdur, u.f[F::coda_obstruent]);
  } else if (!r.same(u.nuc_end, u.word_end) && r.scan(u.nuc_end, u.phone, rvm::rightwards, rvm::unfenced) &&
             r.token_next(u.phone) && r.is(u.con) && !r.is(u.son) && !r.is(u.nas) && !r.is(u.ghost_c) &&
             r.over_token() && r.keep_scan(c_end) && !r.synced(c_end, u.word) &&
             r.scan(c_end, u.phone, rvm::rightwards, rvm::unfenced) && r.token_next(u.phone) && r.is(u.con)) {
    scale(r, u.setdur, u.f[F::coda_cluster]);
  }
  return true;
}
RVM_SHARED_LOCALS(syll_phone_adjust, 6);

// word_stress_adjust_dur(): an emphasised word lengthens; the stressed
// syllable of an unstressed word shortens, unless a Greek request keeps
// its lexical durations.
#define WORD_STRESS_USES(X)                          \
  X(Short, word_stress, "word_stress_level")         \
  X(Short, syll_stress, "syll_stress")               \
  X(Table<WordStressDur>, f, "word_stress_factors")  \
  X(Rule, setdur, "setdur")
RVM_USES(WordStressUses, WORD_STRESS_USES);

bool word_stress_adjust_dur(rvm::Rule& r, const WordStressUses& u) {
  const int16_t ws = u.word_stress.get(r);
  if (ws >= 3) {
    scale(r, u.setdur, u.f[WordStressDur::emphasised]);
  } else if (ws == 0 && u.syll_stress.get(r) == 1) {
    const bool keep = kavro61_greek_keep_lexical_duration(r.instance()) != 0;
    scale(r, u.setdur, u.f[keep ? WordStressDur::lexical_kept : WordStressDur::unstressed_word]);
  }
  return true;
}
RVM_SHARED_LOCALS(word_stress_adjust_dur, 2);

// phrase_final_dur(): the last syllable of a phrase; a continuation or a
// question lengthens it by the syllable's place to the accent, another
// phrase by its stress and whether the nucleus ends the phrase.
#define PHRASE_FINAL_USES(X)                          \
  X(Ptr, nuc_end, "syll_nuc_end")                     \
  X(Ptr, phrase_end, "phrase_end_ptr")                \
  X(Short, final_syll, "phrase_final_syll")           \
  X(Short, final_mark, "final_mark")                  \
  X(Short, word_stress, "word_stress_level")          \
  X(Short, syll_stress, "syll_stress")                \
  X(Short, phrase_type, "phrase_type")                \
  X(Short, comma_type, "comma_type")                  \
  X(Short, quest_type, "quest_type")                  \
  X(Short, wh_quest_type, "wh_quest_type")            \
  X(Short, dialect, "span_dialect")                   \
  X(Short, castilian, "cast_dialect_val")             \
  X(Short, word_pos, "syll_word_pos")                 \
  X(Short, pos_at, "pos_at")                          \
  X(Short, pos_just_after, "pos_just_after")          \
  X(Short, pos_after, "pos_after")                    \
  X(Table<PhraseFinal>, f, "phrase_final_factors")    \
  X(Rule, setdur, "setdur")
RVM_USES(PhraseFinalUses, PHRASE_FINAL_USES);

bool phrase_final_dur(rvm::Rule& r, const PhraseFinalUses& u) {
  if (u.final_syll.get(r) != u.final_mark.get(r) || u.word_stress.get(r) < 0) return true;
  const bool at_end = u.nuc_end.get(r) != 0 && u.phrase_end.get(r) != 0 && r.same(u.nuc_end, u.phrase_end);
  const int16_t type = u.phrase_type.get(r), pos = u.word_pos.get(r);
  using F = PhraseFinal;
  const bool rising = type == u.comma_type.get(r) || type == u.quest_type.get(r) ||
                      (u.dialect.get(r) == u.castilian.get(r) && type == u.wh_quest_type.get(r));
  if (rising) {
    if (pos == u.pos_just_after.get(r)) scale(r, u.setdur, u.f[F::just_after]);
    else if (pos == u.pos_at.get(r)) scale(r, u.setdur, u.f[at_end ? F::at_end : F::at]);
    else if (pos == u.pos_after.get(r)) scale(r, u.setdur, u.f[F::after]);
  } else if (u.syll_stress.get(r) == 1) {
    scale(r, u.setdur, u.f[at_end ? F::stressed_end : F::stressed]);
  } else if (u.syll_stress.get(r) == 0) {
    scale(r, u.setdur, u.f[at_end ? F::unstressed_end : F::unstressed]);
  }
  return true;
}
RVM_SHARED_LOCALS(phrase_final_dur, 2);

// adjust_single_word(): the first syllable of a phrase of one syllable, or
// of two whose second is unstressed.
#define SINGLE_WORD_USES(X) NUC_CONTEXT(X)            \
  X(Stream, syllable, "syllable")                     \
  X(Field, syll_value, "syllable.name")               \
  X(Ptr, syll_start, "syll_start")                    \
  X(Ptr, syll_end, "syll_end")                        \
  X(Ptr, phrase_start, "phrase_start_ptr")            \
  X(Short, final_syll, "phrase_final_syll")           \
  X(Short, final_mark, "final_mark")                  \
  X(Short, phrase_type, "phrase_type")                \
  X(Short, comma_type, "comma_type")                  \
  X(Text, phone_R, "durations.R")                     \
  X(Table<SingleWord>, f, "single_word_factors")
RVM_USES(SingleWordUses, SINGLE_WORD_USES);

bool adjust_single_word(rvm::Rule& r, const SingleWordUses& u) {
  const Nucleus n{r, u};
  using N = Nucleus<SingleWordUses>;
  using F = SingleWord;
  if (u.syll_start.get(r) == 0 || u.phrase_start.get(r) == 0 || !r.same(u.syll_start, u.phrase_start)) return true;
  if (u.final_syll.get(r) == u.final_mark.get(r)) {
    scale(r, u.setdur, u.f[n.at(&N::E, u.glid)        ? F::glide
                           : n.named(&N::A, u.phone_R) ? F::before_R
                           : n.at(&N::A, u.con)        ? F::before_consonant
                                                       : F::otherwise]);
    return true;
  }
  const rvm::PtrVar next_end = r.ptr_local();
  const bool two = r.scan(u.syll_end, u.syllable, rvm::rightwards, rvm::unfenced) && r.token_next(u.syllable) &&
                   r.field_eq(u.syll_value, 0) && r.over_token() && r.keep_scan(next_end) &&
                   r.scan(next_end, u.phrase, rvm::rightwards, rvm::unfenced);
  if (two && u.phrase_type.get(r) != u.comma_type.get(r)) scale(r, u.setdur, u.f[F::two_syllables]);
  return true;
}
RVM_SHARED_LOCALS(adjust_single_word, 3);

// add_cast_dur(): milliseconds added or taken, unbounded: diphthongs and
// stressed nuclei before a pause or at a phrase's end gain; a glide that
// begins the next syllable, and a cluster with the tap before the nucleus,
// shorten it.
#define ADD_CAST_USES(X) NUC_CONTEXT(X)                 \
  X(Ptr, word_end, "speech_word_end")                   \
  X(Text, phone_y, "durations.y")                       \
  X(Text, pause, "durations.pause")                     \
  X(Text, phone_r, "durations.r")                       \
  X(Text, phone_w, "durations.w")                       \
  X(Table<AddCast>, ms, "add_cast_ms")
RVM_USES(AddCastUses, ADD_CAST_USES);

bool add_cast_dur(rvm::Rule& r, const AddCastUses& u) {
  const Nucleus n{r, u};
  using N = Nucleus<AddCastUses>;
  using W = AddCast;
  auto add = [&](W::Row row) { u.dur.set(r, u.dur.get(r) + rvm::Real(u.ms[row].ms)); };
  const bool diphthong = n.named(&N::E, u.phone_y) || n.named(&N::E, u.phone_w);
  if (diphthong) add(W::diphthong);
  if (u.syll_stress.get(r) == 1 &&
      (n.named(&N::A, u.pause) || (u.nuc_end.get(r) != 0 && r.scan(u.nuc_end, u.phrase, rvm::rightwards, rvm::unfenced))))
    add(u.word_stress.get(r) < 0 ? W::stressed_reduced : diphthong ? W::stressed_diphthong : W::stressed);
  if (n.at(&N::A, u.glid) && !r.same(u.nuc_end, u.word_end) && n.at(&N::A1, u.vow)) add(W::glide_before_vowel);
  if (n.named(&N::B, u.phone_r) && n.at(&N::B1, u.stop) && !n.at(&N::B1, u.voic)) add(W::after_r_cluster);
  return true;
}
RVM_SHARED(add_cast_dur);

// cast_conext_adjust(): by the consonantal context of the nucleus, the
// scans fenced at phrase boundaries: a vowel in hiatus with the next
// syllable's vowel shortens; a word's last nucleus before s and the
// pause lengthens; a nucleus closed by a labial nasal shortens.
#define CONEXT_USES(X) NUC_CONTEXT(X)                 \
  X(Value, lab, "phone.place_of_artic=lab")           \
  X(Value, liq, "phone.manner_of_artic=liq")          \
  X(Ptr, syll_end, "syll_end")                        \
  X(Ptr, word_end, "speech_word_end")                 \
  X(Text, phone_s, "durations.s")                     \
  X(Text, pause, "durations.pause")                   \
  X(Table<Conext>, f, "conext_factors")
RVM_USES(ConextUses, CONEXT_USES);

bool cast_conext_adjust(rvm::Rule& r, const ConextUses& u) {
  const Nucleus n{r, u};
  using N = Nucleus<ConextUses>;
  r.fence({u.phrase});
  const bool open = u.syll_end.get(r) != 0 && r.same(u.syll_end, u.nuc_end);
  const bool hiatus = open && n.at(&N::A, u.vow);
  const bool final_before_pause = u.syll_end.get(r) != 0 && r.same(u.syll_end, u.word_end) &&
                                  n.named(&N::A, u.phone_s) && n.named(&N::A1, u.pause);
  const bool labial_coda = !open && (n.at(&N::A, u.nas) || n.at(&N::A, u.liq)) && n.at(&N::A, u.lab);
  r.clear_fence();
  if (hiatus) scale(r, u.setdur, u.f[Conext::hiatus]);
  else if (final_before_pause) scale(r, u.setdur, u.f[Conext::final_before_pause]);
  else if (labial_coda) scale(r, u.setdur, u.f[Conext::labial_coda]);
  return true;
}
RVM_SHARED_LOCALS(cast_conext_adjust, 2);

}  // namespace eses61::durations
