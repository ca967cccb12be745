// Pause durations after a word: the pause phones get the lengths the text
// stage asked for; a pause put in at a voice change gives way to a pause
// that follows it, which then lasts at least the short pause, or lasts what
// the pauses before it leave of the short pause.
#include "Engine/Languages/common/speech/pause_clock.h"
#include "Engine/Languages/common/speech/speech_rules.h"
#include "Engine/Languages/common/speech/speech_steps.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_dur.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/hooks/rvm_rule_hooks.h"
#include "Engine/Runtime/rules/rvm_values.h"

namespace lang_common::speech {

// set_end_of_pause_trans(pos, end): the end of the transition after a pause.
#define PAUSE_TRANS_USES(X)          \
  X(Stream, phone, "phone")          \
  X(Ptr, block_end, "block_end_ptr")
RVM_USES(PauseTransUses, PAUSE_TRANS_USES);

bool set_end_of_pause_trans(rvm::Rule& r, const PauseTransUses& u, rvm::PtrVar pos, rvm::PtrVar end) {
  if (r.same(pos, u.block_end)) {
    rvm::set_var_word(end.at, static_cast<int32_t>(pos.get()));
    return true;
  }
  if (r.scan(pos, u.phone, rvm::rightwards) && r.over_mark()) r.keep_scan(end);
  return true;
}
RVM_SHARED(set_end_of_pause_trans);

#define PAUSE_DURS_USES(X)                     \
  X(Stream, phone, "phone")                    \
  X(Stream, word, "word")                      \
  X(Stream, ms, "Ms")                          \
  X(Field, duration, "phone.duration")         \
  X(Value, vc, "phone.manner_of_artic=VC")     \
  X(Value, ap, "phone.manner_of_artic=AP")     \
  X(Text, pause, "speech.pause")               \
  X(Ptr, word_end, "syll_word_end_ptr")        \
  X(Short, pause_after, "pause_after_syll")    \
  X(Short, vc_dur, "vc_pause_dur")             \
  X(Short, short_dur, "short_pause_dur")       \
  X(Short, seg_kind, "seg_kind_plain")         \
  X(Rule, insert_dur, "insert_dur")            \
  X(Rule, remove, "delete_voice_change_pause")
RVM_USES(PauseDursUses, PAUSE_DURS_USES);

bool insert_pause_durs(rvm::Rule& r, const PauseDursUses& u) {
  if (u.pause_after.get(r) == 0) return false;
  const rvm::PtrVar q = r.ptr_local(), e = r.ptr_local(), limit = r.ptr_local(), n = r.ptr_local();
  const rvm::RealVar ms = r.real_local();
  // From p over the empty spans to where the next phone starts, kept in v:
  // over all of them, however many a text left there (characters the
  // program has no phones for leave runs of empty spans).
  auto next_phone_start = [&](const rvm::PtrVar& v) {
    r.over_marks();
    return r.keep_scan(v);
  };
  // The next word's first phone bounds the range.
  if (!(r.scan(u.word_end, u.word, rvm::rightwards, rvm::unfenced) && next_phone_start(limit) &&
        r.scan(limit, u.phone, rvm::rightwards, rvm::unfenced) && next_phone_start(limit)))
    return true;
  // The phone that starts at a position, across the empty spans before it
  // as the scan's tests see it; null where none does.
  auto phone_value = [&](const rvm::PtrVar& at) -> unsigned char* {
    const uint32_t t = r.next_token(at.get(), u.phone);
    return rvm::is_token(t) ? rvm::tok_data(t) : nullptr;
  };
  const uint16_t offset = rvm::stream_decl(u.phone)->field_offsets[u.duration.field];
  auto duration = [&](const rvm::PtrVar& at) {
    const unsigned char* v = phone_value(at);
    return v != nullptr ? pvv::load<int16_t>(v, offset) : int16_t{0};
  };
  int32_t given = 0;  // C: the last duration given in the range
  if (!(r.scan(u.word_end, u.phone, rvm::rightwards, rvm::unfenced) && next_phone_start(q))) return true;
  for (int guard = 0; guard < 256 && !r.same(q, limit); ++guard) {
    if (!(r.scan(q, u.phone, rvm::rightwards, rvm::unfenced) && r.token_next(u.phone))) break;
    const bool is_pause = r.text(u.pause) && r.keep_scan(e);
    if (!is_pause) r.scan(q, u.phone, rvm::rightwards, rvm::unfenced) && r.over_token() && r.keep_scan(e);
    bool timed = false;
    // Timed already: an Ms token directly after the pause's start, not
    // one further on past marks (the words after it are timed first when
    // the pause stands inside the sentence).
    if (is_pause) timed = r.on_stream(q.get(), u.ms) && rvm::is_token(r.step(q.get(), u.ms));
    if (is_pause && !timed) {
      const bool voice_change = r.scan(q, u.phone, rvm::rightwards, rvm::unfenced) && r.is(u.vc);
      int32_t a = 0;
      bool remove = false;
      if (!voice_change) {
        a = duration(q);
      } else if (r.scan(e, u.phone, rvm::rightwards, rvm::unfenced) && next_phone_start(n) &&
                 r.scan(n, u.phone, rvm::rightwards, rvm::unfenced) && r.text(u.pause)) {
        // A pause follows: it keeps at least the short pause, unless it is
        // an annotation pause, which keeps its own length.
        r.scan(n, u.phone, rvm::rightwards, rvm::unfenced);
        if (!r.is(u.ap) && phone_value(n) != nullptr && duration(n) < u.short_dur.get(r))
          pvv::store<int16_t>(phone_value(n), offset, u.short_dur.get(r));
        remove = true;
      } else if (given == 0) {
        a = u.vc_dur.get(r);
      } else if (given >= u.short_dur.get(r)) {
        remove = true;
      } else {
        a = u.short_dur.get(r) - given;
      }
      if (remove) {
        r.call(u.remove, q, e);
      } else {
        ms.set(r, rvm::Real(a));
        r.call(u.insert_dur, ms, q, e, u.seg_kind);
        given = a;
      }
    }
    if (!(r.scan(e, u.phone, rvm::rightwards, rvm::unfenced) && next_phone_start(q))) break;
  }
  return true;
}
RVM_SHARED_LOCALS(insert_pause_durs, 6);

// delete_voice_change_pause(left, right): the pause's phones go, and with
// them the gap after it unless a phone follows there.
#define DELETE_VC_USES(X)                   \
  X(Stream, phone, "phone")                 \
  X(Rule, remove, "delete_phone_from_left")
RVM_USES(DeleteVcUses, DELETE_VC_USES);

bool delete_voice_change_pause(rvm::Rule& r, const DeleteVcUses& u, rvm::PtrVar left, rvm::PtrVar right) {
  r.call(u.remove, left, right);
  // A mark next (not a token): the gap after the pause.
  if (right.get() != 0 && r.scan(right, u.phone, rvm::rightwards, rvm::unfenced) && r.over_mark()) {
    r.remove_mark(u.phone, right);
  }
  return true;
}
RVM_SHARED(delete_voice_change_pause);

// define_all_params_for_silence(from, to, start, end): every parameter
// stream holds its constant over the pause; with the amplitudes at 0 the
// stretch is silent.
#define SILENCE_COLUMNS(C) C(list, values)
#define SILENCE_ROWS(R) R(pause, "pause")
RVM_TABLE(SilenceParams, SILENCE_COLUMNS, SILENCE_ROWS);
#define SILENCE_USES(X)                              \
  X(TokenField, cur_sr, "cur_voice.sr")              \
  X(TokenField, input_sr, "input_voice.sr")          \
  X(Rule, append, "addStreamArraySsVal")             \
  X(Table<SilenceParams>, silence, "silence_params")
RVM_USES(SilenceUses, SILENCE_USES);

bool define_all_params_for_silence(rvm::Rule& r, const SilenceUses& u, rvm::PtrVar, rvm::PtrVar, rvm::RealVar start,
                                   rvm::RealVar end) {
  // The input's voice keeps its rate for the silence; an input voice that
  // was never set (no rate) leaves the voice in force alone, which a rate of
  // 0 would silence: synthesis hands nothing over at no rate.
  if (u.input_sr.get(r) != 0) u.cur_sr.set(r, u.input_sr.get(r));
  const rvm::IntVar track = r.int_local(), value = r.int_local();
  const auto& values = u.silence[SilenceParams::pause].values;
  for (int p = 0; p < values.size(); ++p) {
    track.set(r, p);
    value.set(r, values[p]);
    r.call(u.append, track, value, start, end);  // a failed one is skipped
  }
  return true;
}
RVM_SHARED_LOCALS(define_all_params_for_silence, 2);

// handle_pause(pos): each run of pause phones up to the next word is timed
// on the running output time, given its parameters (the fixed silence at
// the end of the input) and handed to synthesis with the speech before it.
#define HANDLE_PAUSE_USES(X)                         \
  X(Stream, phone, "phone")                          \
  X(Stream, word, "word")                            \
  X(Stream, ms, "Ms")                                \
  X(Text, pause, "speech.pause")                     \
  X(Ptr, phone_start, "phone_start_ptr")             \
  X(Ptr, phone_end, "phone_end_ptr")                 \
  X(Ptr, trans_end, "trans_end_ptr")                 \
  X(Ptr, time_ref_ptr, "time_ref_ptr")               \
  X(Ptr, block_end, "block_end_ptr")                 \
  X(Real, prev_time_ref, "prev_time_ref")            \
  X(Real, seg_start, "seg_start_time")               \
  X(Real, time_ref, "time_ref")                      \
  X(Real, seg_trans_end, "seg_trans_end_time")       \
  X(Real, range_tail, "range_tail")                  \
  X(Short, input_ended, "input_ended")               \
  X(Short, mode, "synth_range_mode")                 \
  X(Rule, pause_trans, "set_end_of_pause_trans")     \
  X(Rule, silence, "define_all_params_for_silence")  \
  X(Rule, klattparms, "set_klattparms")              \
  X(Rule, defaults, "set_seg_default_acoustic_vals") \
  X(Rule, acoustic, "insert_acoustic_vals")          \
  X(Rule, synthesize, "synthesizeRange")             \
  X(Rule, text_index, "text_index")
RVM_USES(HandlePauseUses, HANDLE_PAUSE_USES);

bool handle_pause(rvm::Rule& r, const HandlePauseUses& u, rvm::PtrVar pos) {
  const rvm::PtrVar w = r.ptr_local(), at = r.ptr_local(), run_end = r.ptr_local();
  const rvm::IntVar ms = r.int_local();
  const rvm::RealVar tail = r.real_local();
  // From v over the empty spans to where the next phone starts; false at
  // the chart's end.
  auto to_phone = [&](const rvm::PtrVar& v) {
    return over_marks(r, v, u.phone) && r.scan(v, u.phone, rvm::rightwards, rvm::unfenced) && r.token_next(u.phone);
  };
  auto is_pause = [&](const rvm::PtrVar& v) {
    return r.scan(v, u.phone, rvm::rightwards, rvm::unfenced) && r.token_next(u.phone) && r.text(u.pause);
  };
  // Whether the walk along the phone stream from mark a to mark b meets
  // mark m (a and b included).
  auto passes = [&](uint32_t a, uint32_t b, uint32_t m) {
    for (uint32_t x = a, i = 0; x != 0 && i < 4096; ++i) {
      if (x == m) return true;
      if (x == b) return false;
      const uint32_t n = r.step(x, u.phone);
      x = rvm::is_token(n) ? rvm::tok_right(n) : n;
    }
    return false;
  };
  auto span_ms = [&](const auto& a, const auto& b) {
    ms.set(r, 0);
    return r.duration(u.ms, a, b, ms);
  };
  // 1. a pause phone after pos, across empty spans
  if (pos.get() == 0 || !r.scan(pos, u.phone, rvm::rightwards, rvm::unfenced)) return false;
  rvm::set_var_word(at.at, static_cast<int32_t>(pos.get()));
  if (!to_phone(at) || !is_pause(at)) return false;
  // 2. the loop ends at the next word boundary
  r.load_left(at);
  if (!r.left_to_context_if_any(u.word, rvm::rightwards)) return false;
  r.keep_left(w);
  // A pause ahead of the sentence's first word (or of none) starts at the
  // chart's start, a boundary of every stream: its loop runs to the word
  // boundary after it, not to the one it starts on.
  if (r.same(w, at)) {
    const uint32_t next = r.step(static_cast<uint32_t>(w.get()), u.word);
    if (next != 0 && rvm::is_mark(next)) rvm::set_var_word(w.at, static_cast<int32_t>(next));
  }
  // 3. the pause runs
  for (int guard = 0; guard < 256 && !r.same(at, w); ++guard) {
    if (!is_pause(at)) {
      const uint32_t from = static_cast<uint32_t>(at.get());
      if (!(r.scan(at, u.phone, rvm::rightwards, rvm::unfenced) && r.over_token() && r.keep_scan(at) && to_phone(at))) break;
      if (passes(from, static_cast<uint32_t>(at.get()), static_cast<uint32_t>(w.get()))) break;
      continue;
    }
    // the run: consecutive pause phones, across the spans between them
    rvm::set_var_word(u.phone_start.cell(r), static_cast<int32_t>(at.get()));
    for (int i = 0; i < 256 && is_pause(at); ++i) {
      if (!(r.scan(at, u.phone, rvm::rightwards, rvm::unfenced) && r.over_token() && r.keep_scan(run_end))) break;
      rvm::set_var_word(at.at, static_cast<int32_t>(run_end.get()));
      if (!to_phone(at)) break;
    }
    rvm::set_var_word(u.phone_end.cell(r), static_cast<int32_t>(run_end.get()));
    // The transition's end: without a span after the run it has none, and
    // not the end of one timed before.
    rvm::set_var_word(u.trans_end.cell(r), static_cast<int32_t>(run_end.get()));
    r.call(u.pause_trans, u.phone_end, u.trans_end);
    // 4. the times
    int32_t p = span_ms(u.phone_start, u.phone_end);
    p = fitted_pause(u.seg_trans_end.get(r), p);
    u.prev_time_ref.set(r, u.time_ref.get(r));
    u.seg_start.set(r, u.seg_trans_end.get(r));
    u.time_ref.set(r, u.seg_trans_end.get(r) + rvm::Real(p));
    const int32_t t = span_ms(u.phone_end, u.trans_end);
    u.seg_trans_end.set(r, u.time_ref.get(r) + rvm::Real(t));
    // 5.
    r.native(kavro61_note_pause, u.seg_start.get(r).word(), u.time_ref.get(r).word(),
                       u.seg_trans_end.get(r).word());
    // 6. the parameters
    if (u.input_ended.get(r) == 1) {
      r.call(u.silence, u.phone_start, u.phone_end, u.seg_start, u.time_ref);
      r.call(u.klattparms);
    } else {
      r.call(u.defaults);
      r.call(u.acoustic);
    }
    // 7. synthesis of everything up to the pause's end. The block ends
    // here also where only empty spans lie between the transition's end
    // and the block's (a sentence cut inside a run of characters that
    // have no phones): without the block's last range the output would
    // play on into the next sentence, whose clock starts again at 0, and
    // that sentence would be lost.
    const bool block_ends = r.same(u.trans_end, u.block_end) ||
                            r.only_marks_between(u.trans_end.get(r), u.block_end.get(r), u.phone);
    tail.set(r, block_ends ? rvm::Real() : u.range_tail.get(r));
    r.call(u.synthesize, u.mode, u.phone_start, u.trans_end, u.prev_time_ref, u.time_ref, tail);
    // 8.
    rvm::set_var_word(u.time_ref_ptr.cell(r), static_cast<int32_t>(u.phone_end.get(r)));
    r.call(u.text_index, u.trans_end);
    // 9. The loop ends at the next word: also when that word starts inside
    // the run or its transition (a word whose first syllable follows the
    // 1 ms transition after the pause); going on from there would take the
    // next word's pause, in front of its syllables, and run time backwards.
    if (passes(u.phone_start.get(r), u.trans_end.get(r), static_cast<uint32_t>(w.get())))
      return true;
    rvm::set_var_word(at.at, static_cast<int32_t>(u.trans_end.get(r)));
    const uint32_t from = static_cast<uint32_t>(at.get());
    if (!to_phone(at) || passes(from, static_cast<uint32_t>(at.get()), static_cast<uint32_t>(w.get()))) break;
  }
  return true;
}
RVM_SHARED_LOCALS(handle_pause, 6);

// get_pause_trans_dur(dur): the transition after a pause phone, 1 ms.
bool get_pause_trans_dur(rvm::Rule& r, const rvm::NoUses&, rvm::IntVar dur) { return dur.set(r, 1); }
RVM_SHARED(get_pause_trans_dur);

}  // namespace lang_common::speech
