// The nucleus duration turned into segments: the focus stretch and the
// voice's stretch factor, the acoustic nucleus (the nucleus with the voiced
// transitions around it) fitted to the duration, the vowel's own segment,
// and the minimum durations of short segments.
#include "Engine/Languages/enus61/speech/speech_rules.h"

#include <algorithm>

#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_dur.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/rules/rvm_values.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace enus61::speech {

#define DISTRIBUTE_USES(X)             \
  X(Stream, phone, "phone")            \
  X(Stream, ms, "Ms")                  \
  X(Real, nucdur, "nucdur")            \
  X(Ptr, nuc_start, "nuc_start_ptr")   \
  X(Ptr, nuc_end, "nuc_end_ptr")       \
  X(Ptr, ac_start, "ac_nuc_start_ptr") \
  X(Ptr, ac_end, "ac_nuc_end_ptr")     \
  X(Ptr, phone_end, "phone_end_ptr")   \
  X(Real, stretch, "cur_stretch_fac")  \
  X(Short, seg_min, "seg_min_dur")     \
  X(Rule, focus, "stretch_focus")      \
  X(Rule, min_durs, "apply_min_durs")
RVM_USES(DistributeUses, DISTRIBUTE_USES);
// The French form: the language's hook times the nucleus's non-vowels
// once the transitions around the vowel are measured.
#define DISTRIBUTE_NON_VOWELS_USES(X) DISTRIBUTE_USES(X) X(Rule, non_vowels, "which_get_non_vowels")
RVM_USES(DistributeNonVowelsUses, DISTRIBUTE_NON_VOWELS_USES);

template <class U>
bool distribute_nucdur(rvm::Rule& r, const U& u) {
  const rvm::IntVar n = r.int_local();
  // The Ms duration between two positions, whole ms (0 when there is none).
  auto span_ms = [&](const auto& from, const auto& to) { return r.duration(u.ms, from, to, n); };
  // Gives the span ms milliseconds, rescaling its segments in proportion.
  auto assign = [&](const auto& from, const auto& to, int32_t ms) {
    n.set(r, ms);
    return r.set_duration(u.ms, from, to, n);
  };
  // A segment of ms milliseconds over the nucleus's first phone.
  auto vowel_segment = [&](int32_t ms) {
    n.set(r, ms);
    return r.insert_token(u.ms, n.at, u.nuc_start, u.phone_end);
  };

  const int32_t min = u.seg_min.get(r);
  const int32_t pre = span_ms(u.ac_start, u.nuc_start);
  const int32_t post = span_ms(u.nuc_end, u.ac_end);
  if constexpr (requires { u.non_vowels; }) r.call(u.non_vowels);
  if (r.scan(u.nuc_start, u.phone, rvm::rightwards) && r.token_next(u.phone) && r.over_token())
    r.keep_scan(u.phone_end);
  const int32_t total = span_ms(u.ac_start, u.ac_end);
  r.call(u.focus, u.nucdur);
  u.nucdur.set(r, u.nucdur.get(r) * u.stretch.get(r) / rvm::Real(100));
  const rvm::Real dur = u.nucdur.get(r);

  bool fitted = false;
  if (dur.word() < rvm::Real(total).word()) {
    // Shrinking: everything in proportion, the vowel keeps the minimum.
    const rvm::Real ratio = rvm::Real(100) * dur / rvm::Real(total);
    const int32_t target = (rvm::Real(total) * ratio / rvm::Real(100)).to_int();
    // At the fastest rates the shrunk span can be shorter than the vowel's
    // minimum: it then keeps no time, never a negative one (time running
    // backwards), and the minimum durations raise what they reach.
    fitted = assign(u.ac_start, u.ac_end, target) &&
             assign(u.ac_start, u.ac_end, std::max(span_ms(u.ac_start, u.ac_end) - min, 0)) && vowel_segment(min);
  }
  if (!fitted) {
    // Growing: the vowel takes what the transitions and fixed parts leave.
    const int32_t others = span_ms(u.nuc_start, u.nuc_end) + pre + post;
    if (!vowel_segment((dur - rvm::Real(others)).to_int())) return false;
  }
  r.call(u.min_durs, u.ac_start, u.ac_end);
  return true;
}
RVM_SHARED_DECL(distribute_nucdur);
constexpr ::rvm::SharedRule distribute_nucdur_rule =
    ::rvm::shared_rule<distribute_nucdur<DistributeUses>, 2>("distribute_nucdur");
RVM_SHARED_DECL(distribute_nucdur_non_vowels);
constexpr ::rvm::SharedRule distribute_nucdur_non_vowels_rule =
    ::rvm::shared_rule<distribute_nucdur<DistributeNonVowelsUses>, 2>("distribute_nucdur");

// apply_min_durs(from, to): raises the Ms tokens between the two positions
// to the minimum of an ordinary segment, or of a transition on a
// transition span.
#define MIN_DURS_USES(X)               \
  X(Stream, phone, "phone")            \
  X(Stream, ms, "Ms")                  \
  X(Short, seg_min, "seg_min_dur")     \
  X(Short, trans_min, "trans_min_dur")
RVM_USES(MinDursUses, MIN_DURS_USES);

bool apply_min_durs(rvm::Rule& r, const MinDursUses& u, rvm::PtrVar from, rvm::PtrVar to) {
  for (const rvm::PtrVar* p : {&from, &to}) {
    if (p->get() == 0) return true;
    r.load_left(*p);
    r.left_to_context_if_any(u.ms, rvm::rightwards);
    r.keep_left(*p);
  }
  const int16_t seg_min = u.seg_min.get(r), trans_min = u.trans_min.get(r);
  const rvm::PtrVar at = r.ptr_local();
  rvm::set_var_word(at.at, static_cast<int32_t>(from.get()));
  for (int guard = 0; guard < 4096 && at.get() != to.get(); ++guard) {
    const uint32_t mark = at.get();
    const uint32_t tok = r.step(mark, u.ms);
    if (tok == 0 || !rvm::is_token(tok)) break;
    unsigned char* d = rvm::tok_data(tok);
    const int16_t ms = pvv::load<int16_t>(d);
    if (ms < seg_min) {
      const bool on_transition = r.scan(at, u.phone, rvm::rightwards) && r.over_mark();
      const int16_t least = on_transition ? trans_min : seg_min;
      if (ms < least) pvv::store<int16_t>(d, least);
    }
    if (!(r.scan(at, u.ms, rvm::rightwards, rvm::unfenced) && r.over_token() && r.keep_scan(at))) break;
  }
  return true;
}
RVM_SHARED_LOCALS(apply_min_durs, 2);

}  // namespace enus61::speech
