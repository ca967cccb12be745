// The duration pass of a syllable: transitions and pauses first, then the
// nucleus (the first vowel with the glide or liquids that extend it) and
// the acoustic nucleus (widened over voiced transitions), the consonant
// and nucleus durations, and the syllable's start and end time.
#include "Engine/Languages/english/durations/nucleus_vowel.h"
#include "Engine/Languages/enus61/speech/speech_rules.h"
#include "Engine/Runtime/chart/rvm_dur.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/rules/rvm_values.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace enus61::speech {

// generate_durations(): the pass, in order; the results of its steps are
// ignored. (The word bank's recording hooks around it belong to a bank
// that this system does not record.)
#define GENERATE_USES(X)                     \
  X(Ptr, nuc_start, "nuc_start_ptr")         \
  X(Ptr, nuc_end, "nuc_end_ptr")             \
  X(Ptr, syll_start, "syll_start_ptr")       \
  X(Ptr, syll_end, "syll_end_ptr")           \
  X(Rule, transitions, "insert_transitions") \
  X(Rule, pauses, "insert_pause_durs")       \
  X(Rule, find, "find_nucleus")              \
  X(Rule, acoustic, "find_acoustic_nuc")     \
  X(Rule, phone_durs, "assign_phone_durs")   \
  X(Rule, cons_durs, "assign_cons_durs")     \
  X(Rule, offsets, "set_syll_offset_vals")
RVM_USES(GenerateUses, GENERATE_USES);

bool generate_durations(rvm::Rule& r, const GenerateUses& u) {
  r.call(u.transitions);
  r.call(u.pauses);
  r.call(u.find);
  if (u.nuc_start.get(r) != 0 && u.nuc_end.get(r) != 0) {
    r.call(u.acoustic);
    r.call(u.phone_durs);
  } else {
    // No vowel: a zero-width nucleus at the syllable's end, every phone a
    // consonant.
    rvm::set_var_word(u.nuc_start.cell(r), static_cast<int32_t>(u.syll_end.get(r)));
    rvm::set_var_word(u.nuc_end.cell(r), static_cast<int32_t>(u.syll_end.get(r)));
    r.call(u.acoustic);
    r.call(u.cons_durs, u.syll_start, u.syll_end);
  }
  r.call(u.offsets);
  return true;
}
RVM_SHARED(generate_durations);

// find_nucleus(), assign_cons_durs(from, to), assign_nuc_durs(): the
// English rules when the language is English.
#define FIND_NUCLEUS_USES(X)             \
  X(Short, language, "current_language") \
  X(Short, english, "lang_english")      \
  X(Rule, nucleus, "find_eng_nucleus")
RVM_USES(FindNucleusUses, FIND_NUCLEUS_USES);

bool find_nucleus(rvm::Rule& r, const FindNucleusUses& u) {
  if (u.language.get(r) == u.english.get(r)) r.call(u.nucleus);
  return true;
}
RVM_SHARED(find_nucleus);

#define ASSIGN_CONS_DURS_USES(X)         \
  X(Short, language, "current_language") \
  X(Short, english, "lang_english")      \
  X(Rule, cons, "eng_cons_durs")
RVM_USES(AssignConsDursUses, ASSIGN_CONS_DURS_USES);

bool assign_cons_durs(rvm::Rule& r, const AssignConsDursUses& u, rvm::PtrVar from, rvm::PtrVar to) {
  if (u.language.get(r) == u.english.get(r)) r.call(u.cons, from, to);
  return true;
}
RVM_SHARED(assign_cons_durs);

#define ASSIGN_NUC_DURS_USES(X)          \
  X(Short, language, "current_language") \
  X(Short, english, "lang_english")      \
  X(Rule, nuc, "assign_eng_nuc_durs")
RVM_USES(AssignNucDursUses, ASSIGN_NUC_DURS_USES);

bool assign_nuc_durs(rvm::Rule& r, const AssignNucDursUses& u) {
  if (u.language.get(r) == u.english.get(r)) r.call(u.nuc);
  return true;
}
RVM_SHARED(assign_nuc_durs);

// assign_phone_durs(): the onset, the coda, then the nucleus.
#define PHONE_DURS_USES(X)             \
  X(Ptr, nuc_start, "nuc_start_ptr")   \
  X(Ptr, nuc_end, "nuc_end_ptr")       \
  X(Ptr, syll_start, "syll_start_ptr") \
  X(Ptr, syll_end, "syll_end_ptr")     \
  X(Rule, cons, "assign_cons_durs")    \
  X(Rule, nuc, "assign_nuc_durs")
RVM_USES(PhoneDursUses, PHONE_DURS_USES);

bool assign_phone_durs(rvm::Rule& r, const PhoneDursUses& u) {
  r.call(u.cons, u.syll_start, u.nuc_start);
  r.call(u.cons, u.nuc_end, u.syll_end);
  r.call(u.nuc);
  return true;
}
RVM_SHARED(assign_phone_durs);

// find_eng_nucleus(): the first vowel of the syllable; in US English a
// glide or liquid after it, and a liquid after that, extend it.
#define NUCLEUS_USES(X)                        \
  X(Stream, phone, "phone")                    \
  X(Stream, syllable, "syllable")              \
  X(Value, vow, "phone.class=vow")             \
  X(Value, glid, "phone.manner_of_artic=glid") \
  X(Value, liq, "phone.manner_of_artic=liq")   \
  X(Ptr, nuc_start, "nuc_start_ptr")           \
  X(Ptr, nuc_end, "nuc_end_ptr")               \
  X(Ptr, syll_start, "syll_start_ptr")         \
  X(Ptr, syll_end, "syll_end_ptr")             \
  X(Short, dialect, "dialect")                 \
  X(Short, us, "dialect_us")
RVM_USES(NucleusUses, NUCLEUS_USES);

bool find_eng_nucleus(rvm::Rule& r, const NucleusUses& u) {
  r.fence({u.syllable});
  const rvm::PtrVar at = r.ptr_local();
  if (!english::find_nucleus_vowel(r, u, at, english::NucleusStart::at_vowel) || u.dialect.get(r) != u.us.get(r))
    return true;
  // The extension: glide or liquid, then a liquid.
  bool first = true;
  for (int step = 0; step < 2; ++step) {
    if (!(r.scan(u.nuc_end, u.phone, rvm::rightwards) && english::next_phone_in_syllable(r, u, at))) break;
    if (!(r.is(u.liq) || (first && r.is(u.glid)))) break;
    if (!(r.over_token() && r.keep_scan(u.nuc_end))) break;
    first = false;
  }
  return true;
}
RVM_SHARED_LOCALS(find_eng_nucleus, 2);

// find_acoustic_nuc(): the nucleus widened over the voiced transitions on
// either side; between two vowels the transition is shared when both are
// stressed or both unstressed (in English; with kShareAlways, as the
// Spanish programs bind it, between any two vowels).
#define ACOUSTIC_USES(X)                         \
  X(Stream, phone, "phone")                      \
  X(Stream, ms, "Ms")                            \
  X(Field, stress, "phone.stress")               \
  X(Value, vow, "phone.class=vow")               \
  X(Value, tvoic, "phone.transition=tvoic")      \
  X(Ptr, nuc_start, "nuc_start_ptr")             \
  X(Ptr, nuc_end, "nuc_end_ptr")                 \
  X(Ptr, ac_start, "ac_nuc_start_ptr")           \
  X(Ptr, ac_end, "ac_nuc_end_ptr")               \
  X(Ptr, prev_ac_end, "prev_ac_nuc_end_ptr")     \
  X(Ptr, trans_end, "trans_end_ptr")             \
  X(Short, carry, "vowel_hiatus_carry")          \
  X(Short, rescale, "rescale_final_trans")       \
  X(Rule, scale_final, "scale_word_final_trans")
RVM_USES(AcousticUses, ACOUSTIC_USES);

template <bool kShareAlways>
bool find_acoustic_nuc(rvm::Rule& r, const AcousticUses& u) {
  const rvm::PtrVar at = r.ptr_local();
  auto copy = [&](const rvm::use::Ptr& to, const auto& from) {
    rvm::set_var_word(to.cell(r), static_cast<int32_t>(from.get(r)));
  };
  // 1. the start
  if (u.carry.get(r) != 0) {
    copy(u.ac_start, u.prev_ac_end);
    u.carry.set(r, 0);
  } else {
    copy(u.ac_start, u.nuc_start);
    if (r.scan(u.nuc_start, u.phone, rvm::leftwards) && r.over_mark() && r.keep_scan(at) &&
        r.token_next(u.phone) && r.is(u.tvoic))
      copy(u.ac_start, at);
  }
  // 2. the end
  copy(u.ac_end, u.nuc_end);
  const bool voiced_last = r.scan(u.nuc_end, u.phone, rvm::leftwards) && r.token_next(u.phone) && r.is(u.tvoic);
  if (voiced_last && r.scan(u.nuc_end, u.phone, rvm::rightwards) && r.over_mark() &&
      r.keep_scan(u.trans_end)) {
    if (r.token_next(u.phone) && r.is(u.vow)) {
      u.carry.set(r, 1);
      const bool next_stressed = !r.field_eq(u.stress, 0);
      const bool stressed = r.scan(u.nuc_start, u.phone, rvm::rightwards) && r.token_next(u.phone) && !r.field_eq(u.stress, 0);
      const rvm::IntVar ms = r.int_local();
      r.duration(u.ms, u.nuc_end, u.trans_end, ms);
      if ((kShareAlways || stressed == next_stressed) && ms.get() >= 2) {
        ms.set(r, ms.get() / 2);
        r.load_left(u.nuc_end);
        r.native(lpta_loadv, u.ms, ms.at);
        r.keep_left(u.ac_end);
      }
    } else {
      copy(u.ac_end, u.trans_end);
    }
  }
  if (u.rescale.get(r) == 1) r.call(u.scale_final);
  return true;
}
RVM_SHARED_DECL(find_acoustic_nuc);
constexpr ::rvm::SharedRule find_acoustic_nuc_rule = ::rvm::shared_rule<find_acoustic_nuc<false>, 2>("find_acoustic_nuc");
RVM_SHARED_DECL(find_acoustic_nuc_any_stress);
constexpr ::rvm::SharedRule find_acoustic_nuc_any_stress_rule =
    ::rvm::shared_rule<find_acoustic_nuc<true>, 2>("find_acoustic_nuc");

// scale_transdur(from, to, factor): the span's duration times factor
// percent, whole ms, at least 1, assigned to the span in proportion.
#define SCALE_USES(X) X(Stream, ms, "Ms")
RVM_USES(ScaleUses, SCALE_USES);

bool scale_transdur(rvm::Rule& r, const ScaleUses& u, rvm::PtrVar from, rvm::PtrVar to, rvm::IntVar factor) {
  const rvm::IntVar ms = r.int_local();
  int32_t n = static_cast<int32_t>(int64_t{r.duration(u.ms, from, to, ms)} * factor.get() / 100);
  if (n <= 0) n = 1;
  ms.set(r, n);
  return r.set_duration(u.ms, from, to, ms);
}
RVM_SHARED_LOCALS(scale_transdur, 2);

// scale_word_final_trans(): the transitions at the word's end rescaled to
// the voices' stretch factors.
#define FINAL_TRANS_USES(X)                \
  X(Stream, phone, "phone")                \
  X(Ptr, word_end, "word_end_ptr")         \
  X(Ptr, nuc_end, "nuc_end_ptr")           \
  X(Ptr, ac_end, "ac_nuc_end_ptr")         \
  X(Ptr, trans_end, "trans_end_ptr")       \
  X(Real, cur, "cur_stretch_fac")          \
  X(Real, next, "next_stretch_fac")        \
  X(Short, rescale, "rescale_final_trans") \
  X(Rule, scale, "scale_transdur")
RVM_USES(FinalTransUses, FINAL_TRANS_USES);

bool scale_word_final_trans(rvm::Rule& r, const FinalTransUses& u) {
  const rvm::PtrVar q = r.ptr_local();
  const rvm::IntVar fac = r.int_local();
  const bool span = r.scan(u.word_end, u.phone, rvm::rightwards) && r.over_mark() &&
                    r.keep_scan(q);
  auto scale_final = [&] {
    fac.set(r, u.next.get(r).to_int());
    if (span) r.call(u.scale, u.word_end, q, fac);
  };
  if (r.same(u.word_end, u.nuc_end)) {
    scale_final();
  } else {
    if (!r.same(u.nuc_end, u.ac_end)) {
      fac.set(r, u.cur.get(r).to_int());
      r.call(u.scale, u.nuc_end, u.ac_end, fac);
    }
    if (!r.same(u.ac_end, u.trans_end)) scale_final();
  }
  u.rescale.set(r, 0);
  return true;
}
RVM_SHARED_LOCALS(scale_word_final_trans, 3);

// set_syll_offset_vals(): the syllable's start time and its end, a whole
// number of ms later.
#define OFFSETS_USES(X)                \
  X(Stream, ms, "Ms")                  \
  X(Ptr, time_ref_ptr, "time_ref_ptr") \
  X(Ptr, syll_start, "syll_start_ptr") \
  X(Ptr, syll_end, "syll_end_ptr")     \
  X(Real, time_ref, "time_ref")        \
  X(Real, start, "syll_start_time")    \
  X(Real, end, "syll_end_time")
RVM_USES(OffsetsUses, OFFSETS_USES);

bool set_syll_offset_vals(rvm::Rule& r, const OffsetsUses& u) {
  const rvm::IntVar ms = r.int_local();
  auto span_ms = [&](const rvm::use::Ptr& a, const rvm::use::Ptr& b) { return r.duration(u.ms, a, b, ms); };
  u.start.set(r, u.time_ref.get(r) + rvm::Real(span_ms(u.time_ref_ptr, u.syll_start)));
  u.end.set(r, u.start.get(r) + rvm::Real(span_ms(u.syll_start, u.syll_end)));
  return true;
}
RVM_SHARED_LOCALS(set_syll_offset_vals, 1);

}  // namespace enus61::speech
