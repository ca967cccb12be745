// The parameter tracks of the acoustic stage and the hand-off to
// synthesis, the same for every program that binds them: a segment's targets become points and segments of the
// synthesizer's tracks, frequencies and bandwidths pass the voice filter on
// the way, and each finished range goes to the synthesizer with the voice's
// settings.
#include "Engine/Languages/common/acoustic/tracks.h"

#include <cstdint>
#include <map>
#include <mutex>

#include "Engine/Languages/common/frame/frame.h"
#include "Engine/Languages/common/acoustic/acoustic_rules.h"
#include "Engine/Languages/common/acoustic/segment_writer.h"
#include "Engine/Languages/common/acoustic/synthesis_call.h"
#include "Engine/Render/kavro_render.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/hooks/rvm_rule_hooks.h"
#include "Engine/Runtime/kernels/rvm_kernel.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_lang.h"
#include "Engine/Runtime/program/rvm_program.h"
#include "Engine/Runtime/rules/rvm_values.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace lang_common::acoustic {

namespace {

// What the filter reads, resolved once against each program that runs it.
struct FilterPlaces {
  int32_t voice;                                       // the voice record's global
  int32_t head, tract, sr;                             // fields of the voice record
  int32_t offset, f4_start, f4_end, f5_start, f5_end;  // globals
};
[[gnu::always_inline]] inline const FilterPlaces& filter_places() {
  // A thread keeps the last program's places at hand: a run asks for the
  // same program's again and again.
  thread_local const rvm_lang* last_lang = nullptr;
  thread_local const FilterPlaces* last = nullptr;
  const rvm_lang* lang = rvm_lang_in_force();
  if (last != nullptr && lang == last_lang) return *last;
  // Never destroyed: a detached engine thread may still read them while
  // the process exits.
  static std::mutex& lock = *new std::mutex;
  static auto& by_program = *new std::map<const rvm_lang*, FilterPlaces>;
  const std::lock_guard<std::mutex> hold(lock);
  auto [at, fresh] = by_program.try_emplace(lang);
  const rvm::Manifest* program = lang != nullptr ? rvm::program_manifest(lang) : nullptr;
  if (fresh && program == nullptr) {
    at->second = FilterPlaces{-1, -1, -1, -1, -1, -1, -1, -1, -1};
  } else if (fresh) {
    const rvm::Manifest& m = *program;
    at->second = FilterPlaces{rvm::global_handle(m, "klatt_settings"), rvm::field_number(m, "klatt", "hed_size"),
                              rvm::field_number(m, "klatt", "vocal_tract"), rvm::field_number(m, "klatt", "sr"),
                              rvm::global_handle(m, "size_filter_offset"), rvm::global_handle(m, "F4_start"),
                              rvm::global_handle(m, "F4_end"),   rvm::global_handle(m, "F5_start"),
                              rvm::global_handle(m, "F5_end")};
  }
  last_lang = lang;
  last = &at->second;
  return *last;
}

// A field of the voice record, read as the rules read it.
int32_t voice_field(void* in, const FilterPlaces& p, int32_t field) {
  void* cell = rvm::global_value(in, p.voice);
  rvm::set_var_selector(cell, static_cast<int16_t>(field));
  rvm_value_ref ref{};
  vinitloc_new(&ref, cell);
  rvm::set_var_selector(cell, rvm::kNoSelector);
  return rvm::read_scalar(ref.data, ref.type);
}

}  // namespace

namespace {

// The voice filter as the segment in hand asks for it: the voice's head
// size, tract, rate and formant scale, and whether the segment has F4 and
// F5 targets of its own; false when no program bound by its record runs
// the rule (there is no voice to filter for). A segment's writing reads it
// once for all its formants and bandwidths, which change none of what it
// reads.
// It and filter_places() are inlined: filter_endpoint runs them for every
// value of the other writers.
[[gnu::always_inline]] inline bool segment_filter(void* in, kavro_voice_filter* v) {
  const FilterPlaces& p = filter_places();
  if (p.voice == -1) return false;
  v->head_size = voice_field(in, p, p.head);
  v->female = voice_field(in, p, p.tract);
  v->rate = voice_field(in, p, p.sr);
  v->formant_scale = rvm::get_short(in, p.offset);
  // The female tract's F4 and F5 are raised only in a segment with targets
  // of its own there.
  if (rvm::get_short(in, p.f4_start) > 0 || rvm::get_short(in, p.f4_end) > 0) v->flags |= 8;
  if (rvm::get_short(in, p.f5_start) > 0 || rvm::get_short(in, p.f5_end) > 0) v->flags |= 16;
  return true;
}

}  // namespace

int32_t filter_endpoint(void* in, int32_t track, int32_t value) {
  kavro_voice_filter v{};
  if (!segment_filter(in, &v)) return value;
  return static_cast<int16_t>(kavro_voice_filter_endpoint(&v, track, value));
}

int32_t filter_endpoint_fn(void* in, int32_t track, int32_t value, int32_t, int32_t) {
  return filter_endpoint(in, track, value);
}

bool segment_voice_filter(void* in, kavro_voice_filter* v) { return segment_filter(in, v); }

namespace {

using rvm::Real;

#define DO_F_USES(X) \
  X(Real, start, "seg_start_time") \
  X(Real, end, "seg_end_time") \
  X(Real, duration, "seg_duration")
RVM_USES(DoFUses, DO_F_USES);

using segment_writer::write_formant;

bool doF(rvm::Rule& r, const DoFUses& u, rvm::ShortVar track, rvm::ShortVar start, rvm::ShortVar end) {
  return write_formant(
      r, u, [&](int32_t t, int32_t value) { return r.native(filter_endpoint, t, value); }, track, start, end);
}

// insert_acoustic_vals() of the programs that bind this doF and this
// writing together (both French programs and Finnish): the body in
// segment_writer.h.
RVM_USES(DirectInsertUses, DIRECT_INSERT_USES);

bool insert_acoustic_vals_direct(rvm::Rule& r, const DirectInsertUses& u) {
  segment_writer::insert_segment_direct(r, u);
  return true;
}

// run_filters(track, value): the value as the voice filter leaves it.
bool run_filters(rvm::Rule& r, const rvm::NoUses&, rvm::ShortVar track, rvm::ShortVar value) {
  return value.set(r, static_cast<int16_t>(r.native(filter_endpoint, track.get(), value.get())));
}

#define DO_AF_USES(X) \
  X(Stream, phone, "phone") \
  X(Value, named_v, "phone.name=v") \
  X(Value, named_f, "phone.name=f")
RVM_USES(DoAFUses, DO_AF_USES);

// The frication amplitude of a segment; the labiodental fricatives get a
// gain step at the higher output rates.
bool doAF(rvm::Rule& r, const DoAFUses& u, rvm::ShortVar amplitude, rvm::RealVar start, rvm::RealVar end,
          rvm::PtrVar left, rvm::PtrVar right) {
  const bool labiodental = r.scan(left, u.phone, rvm::rightwards) && r.token_next(u.phone) && (r.is(u.named_v) || r.is(u.named_f));
  const int32_t gain = labiodental ? r.native(kavro61_labiodental_gain) : 0;
  const rvm::KernelLayouts* l = rvm::kernel_layouts(r.native(rvm_lang_of));
  if (l == nullptr) return false;
  return r.native(kavro61_segment_frication_gain_default, &l->segment, amplitude.offset(), start.offset(), end.offset(),
                                                left.offset(), right.offset(), gain, 0) == 0;
}

RVM_USES(SynthRangeUses, SYNTH_RANGE_USES);


#define PHONEME_INDEX_USES(X) \
  X(Stream, phone, "phone") \
  X(Stream, inp, "inp") \
  X(TokenField, rate, "current_voice.sr") \
  X(Ptr, sentence_final, "sentence_final_ptr")
RVM_USES(PhonemeIndexUses, PHONEME_INDEX_USES);
#define GERMAN_PHONEME_INDEX_USES(X) \
  X(Stream, phone, "phone") \
  X(Stream, inp, "inp") \
  X(TokenField, rate, "synth_klatt.sr") \
  X(Ptr, sentence_final, "sentence_stop_ptr")
RVM_USES(GermanPhonemeIndexUses, GERMAN_PHONEME_INDEX_USES);

// The code of the one-character token that marks the sentence's end.
constexpr int16_t kSentenceEndCode = 197;

// kCrossPhone: the program reports the phone right of the range's start,
// the scan crossing it before the token is kept (German); without it the
// token kept is the one the scan stands by, as the other programs' callers
// have it.
template <class U, bool kCrossPhone = false>
bool PhonemeIndex(rvm::Rule& r, const U& u, rvm::PtrVar from, rvm::PtrVar to) {
  // Cells 0 and 1: the report's time and rate; 2 on: the phone; 5 on: the
  // sentence-end character.
  const rvm::ShortVar time = r.short_local(0);
  const rvm::ShortVar rate = r.short_local(static_cast<int16_t>(u.rate.get(r)));
  const TokenLocal phone(r, 2, u.phone), mark(r, 5, u.inp);
  const auto report = [&](const char* entry, const TokenLocal& token) {
    const uint32_t args[] = {r.instance_ref(), token.offset(), time.offset(), rate.offset()};
    call_link(r, entry, args, 4);
  };
  if (r.scan(from, u.phone, rvm::rightwards) && r.token_next(u.phone) && (!kCrossPhone || r.over_token()) &&
      r.keep_token(phone))
    report("placePhoneme", phone);
  if (rvm::var_pointer(to.at) != 0 && rvm::var_pointer(to.at) == u.sentence_final.get(r)) {
    r.fresh_token(mark.cell(), kSentenceEndCode);
    report("placePhonemeText", mark);
  }
  return true;
}

RVM_USES(InternalUses, INTERNAL_USES);

// The rule forms of the synthesizer's call and of the range's hand-off
// (synthesis_call.h); the hand-off's direct form (U holds the call's rows
// too) runs the common callInternalSynthesizer body straight, for a
// program that binds that body.
template <class U>
bool callInternalSynthesizer(rvm::Rule& r, const U& u, rvm::ShortVar mode, rvm::PtrVar, rvm::PtrVar,
                             rvm::RealVar start, rvm::RealVar end, rvm::RealVar limit) {
  if (start.get() == end.get()) return true;
  return call_synthesizer(r, u, SettingNumbers(r), mode, start, end, limit);
}
template <class U>
bool synthesizeRange(rvm::Rule& r, const U& u, rvm::ShortVar mode, rvm::PtrVar from, rvm::PtrVar to,
                     rvm::RealVar start, rvm::RealVar end, rvm::RealVar limit) {
  return synthesize_range(r, u, mode, from, to, start, end, limit);
}
#define SYNTH_RANGE_DIRECT_USES(X) SYNTH_RANGE_USES(X) INTERNAL_USES(X)
RVM_USES(SynthRangeDirectUses, SYNTH_RANGE_DIRECT_USES);

}  // namespace

RVM_SHARED(doF);
RVM_SHARED(run_filters);
RVM_SHARED(doAF);
RVM_SHARED_AS(synthesizeRange, synthesizeRange<SynthRangeUses>);
RVM_SHARED_DECL(PhonemeIndex);
constexpr ::rvm::SharedRule PhonemeIndex_rule = ::rvm::shared_rule<PhonemeIndex<PhonemeIndexUses>, 8>("PhonemeIndex");
RVM_SHARED_DECL(PhonemeIndex_german);
constexpr ::rvm::SharedRule PhonemeIndex_german_rule =
    ::rvm::shared_rule<PhonemeIndex<GermanPhonemeIndexUses, true>, 8>("PhonemeIndex");
RVM_SHARED_AS(callInternalSynthesizer, callInternalSynthesizer<InternalUses>);
namespace direct_form {
constexpr ::rvm::SharedRule insert_acoustic_vals_rule =
    ::rvm::shared_rule<insert_acoustic_vals_direct, segment_writer::kSegmentWritingLocals>("insert_acoustic_vals");
constexpr ::rvm::SharedRule synthesizeRange_rule = ::rvm::shared_rule<synthesizeRange<SynthRangeDirectUses>>("synthesizeRange");
}  // namespace direct_form

}  // namespace lang_common::acoustic
