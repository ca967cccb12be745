// The German nasal resonances and parameter filters: a vowel before a
// nasal of its word takes wider bandwidths (nasalize_vow); size_filter and
// eightkHz_filter are the head-size and 8000 Hz corrections as rules of
// their own, for a caller that wants one correction of a value rather
// than the whole filter endpoint; and the runtime's value kernels reach
// the German filter endpoint through filter_endpoint_fn.
#include <cstdint>
#include <cstring>

#include "Engine/Languages/dede61/acoustic/acoustic_rules.h"
#include "Engine/Languages/dede61/acoustic/filters.h"
#include "Engine/Runtime/memory/pvv_frames.h"
#include "Engine/Runtime/memory/pvv_ref.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_handles.h"
#include "Engine/Runtime/program/rvm_lang.h"
#include "Engine/Runtime/program/rvm_program.h"
#include "Engine/Runtime/program/rvm_table.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace dede61::acoustic {
namespace nasal_filters {
namespace {

// The bandwidth changes of a nasalized vowel (Hz): how far B1 is widened
// from the voice's, the more for a female voice, and the changes of a
// front and of a back vowel.
#define NAS_WIDENING_COLUMNS(C) C(value, B1) C(value, B2) C(value, B4)
#define NAS_WIDENING_ROWS(R) R(widened, "widened") R(female, "female") R(front, "front") R(back, "back")
RVM_TABLE(NasalWidening, NAS_WIDENING_COLUMNS, NAS_WIDENING_ROWS);

#define NAS_NASALIZE_USES(X)                            \
  X(Stream, phone, "phone")                             \
  X(Stream, word, "word")                               \
  X(Ptr, start, "seg_start_ptr")                        \
  X(Ptr, end, "seg_end_ptr")                            \
  X(Ptr, nucleus_end, "nucleus_end_ptr")                \
  X(Short, B1, "B1_val")                                \
  X(Short, B2, "B2_val")                                \
  X(Short, B4, "B4_val")                                \
  X(Short, voice_B1, "voice_B1")                        \
  X(TokenField, tract, "voice_klatt.vocal_tract")       \
  X(Value, nas, "phone.manner_of_artic=nas")            \
  X(Value, pal, "phone.place_of_artic=pal")             \
  X(Value, front, "phone.backness=front")               \
  X(Value, back, "phone.backness=back")                 \
  X(Value, low, "phone.height=low")                     \
  X(Text, i, "nasal_filters.i")                         \
  X(Text, y, "nasal_filters.y")                         \
  X(Table<NasalWidening>, widening, "nasalized_vowel")
RVM_USES(NasalizeUses, NAS_NASALIZE_USES);

bool nasalize_vow(rvm::Rule& r, const NasalizeUses& u) {
  // 1. Only a nucleus that does not end in a nasal itself, with a nasal
  // after it in the same word.
  const uint32_t end = u.nucleus_end.get(r);
  const uint32_t last = r.token_before(end, u.phone);
  if (last == 0 || r.token_is(last, u.nas)) return true;
  if (r.boundary_over_marks(rvm::tok_right(last), u.phone, u.word)) return true;
  if (!r.token_is(r.next_token(end, u.phone), u.nas)) return true;
  // 2. B1 widened from the voice's.
  const auto& w = u.widening;
  int32_t b1 = u.voice_B1.get(r) + w[NasalWidening::widened].B1;
  if (u.tract.get(r) == 1) b1 += w[NasalWidening::female].B1;
  u.B1.set(r, static_cast<int16_t>(b1));
  // 3. By the vowel, the first that holds.
  const uint32_t vowel = r.next_token(u.start.get(r), u.phone);
  if (r.token_named(vowel, u.i)) return true;
  if ((r.token_is(vowel, u.front) && !r.token_is(vowel, u.low)) || r.token_named(vowel, u.y)) {
    u.B1.set(r, static_cast<int16_t>(b1 + w[NasalWidening::front].B1));
  } else if (r.token_is(vowel, u.back)) {
    const uint32_t next = r.next_token(u.end.get(r), u.phone);
    if (!r.token_is_any(next, u.pal, u.front)) {
      const auto& b = w[NasalWidening::back];
      u.B1.set(r, static_cast<int16_t>(b1 + b.B1));
      u.B2.set(r, static_cast<int16_t>(u.B2.get(r) + b.B2));
      u.B4.set(r, static_cast<int16_t>(u.B4.get(r) + b.B4));
    }
  }
  return true;
}

#define NAS_FILTER_USES(X)                        \
  X(TokenField, tract, "voice_klatt.vocal_tract") \
  X(TokenField, head, "voice_klatt.hed_size")     \
  X(Short, scale, "formant_scale")                \
  X(Short, female, "female_voice")
RVM_USES(FilterUses, NAS_FILTER_USES);

filters::Voice voice_of(rvm::Rule& r, const FilterUses& u) {
  return filters::Voice{u.head.get(r), u.tract.get(r), u.scale.get(r), u.female.get(r) == 1};
}

// size_filter(param, value): the value after the head-size correction,
// at every head size (at 50 only B4's limit of 3000 can change it).
bool size_filter(rvm::Rule& r, const FilterUses& u, rvm::ShortVar param, rvm::ShortVar value) {
  return value.set(r, static_cast<int16_t>(filters::head_size(param.get(), value.get(), voice_of(r, u))));
}

// eightkHz_filter(param, value): the value after the 8000 Hz correction.
bool eightkHz_filter(rvm::Rule& r, const FilterUses& u, rvm::ShortVar param, rvm::ShortVar value) {
  return value.set(r, static_cast<int16_t>(filters::eight_khz(param.get(), value.get(), voice_of(r, u))));
}

// Where the kernels' filter finds the program's filter_endpoint rule and
// its two cells; a thread keeps the last program's at hand.
struct KernelFilter {
  const rvm_lang* lang = nullptr;
  int rule = -1;
  int32_t track = -1, value = -1;
};

const KernelFilter& kernel_filter(const rvm_lang* lang) {
  thread_local KernelFilter k;
  if (k.lang == lang) return k;
  k = KernelFilter{lang};
  for (int i = 0; i < lang->rule_count; ++i)
    if (std::strcmp(lang->rules[i].name, "filter_endpoint") == 0) k.rule = i;
  if (const rvm::Manifest* m = rvm::program_manifest(lang); m != nullptr) {
    k.track = rvm::global_handle(*m, "filter_kernel_track");
    k.value = rvm::global_handle(*m, "filter_kernel_value");
  }
  return k;
}

}  // namespace
}  // namespace nasal_filters

// The program's filter_endpoint rule on the kernel's value: the value as
// every rule of the program writes it. A program without the rule or its
// cells (none binds this function but the German one) writes the value
// as it is.
int32_t filter_endpoint_fn(void* in, int32_t track, int32_t value, int32_t, int32_t) {
  const rvm_lang* lang = in == nullptr ? nullptr : rvm_lang_of(in);
  if (lang == nullptr) return value;
  const nasal_filters::KernelFilter& k = nasal_filters::kernel_filter(lang);
  if (k.rule < 0 || k.track == -1 || k.value == -1) return value;
  // A track no correction of the voice moves (the nasal pole and zero the
  // kernels write above all) comes back from the rule as it went in, in
  // 16 bits: it is given back so without a rule run each.
  if (!filters::moves(track)) return static_cast<int16_t>(value);
  rvm::set_short(in, k.track, static_cast<int16_t>(track));
  rvm::set_short(in, k.value, static_cast<int16_t>(value));
  // A short global's cell begins two bytes before its value.
  const auto cell = [in](int32_t handle) { return pvv::ref(static_cast<unsigned char*>(rvm::global_value(in, handle)) - 2); };
  const uint32_t words[] = {pvv::ref(in), cell(k.track), cell(k.value)};
  if (rvm_run_rule(in, &lang->rules[k.rule], words, 3) != pvv::kRuleSucceeded) return value;
  return rvm::get_short(in, k.value);
}

RVM_SHARED_AS(nasalize_vow, nasal_filters::nasalize_vow);
RVM_SHARED_AS(size_filter, nasal_filters::size_filter);
RVM_SHARED_AS(eightkHz_filter, nasal_filters::eightkHz_filter);

}  // namespace dede61::acoustic
