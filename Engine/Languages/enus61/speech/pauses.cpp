// Pause durations after a word: the pause phones get the lengths the text
// stage asked for; a pause put in at a voice change gives way to a pause
// that follows it, which then lasts at least the short pause, or lasts what
// the pauses before it leave of the short pause.
#include "Engine/Languages/enus61/speech/speech_rules.h"
#include "Engine/Runtime/rvm_chart.h"
#include "Engine/Runtime/rvm_values.h"

namespace enus61::speech {

// set_end_of_pause_trans(pos, end): the end of the transition after a pause.
#define PAUSE_TRANS_USES(X) X(Stream, phone, "phone") X(Ptr, block_end, "block_end_ptr")
RVM_USES(PauseTransUses, PAUSE_TRANS_USES);

bool set_end_of_pause_trans(rvm::Rule& r, const PauseTransUses& u, rvm::PtrVar pos, rvm::PtrVar end) {
  if (r.same(pos, u.block_end)) {
    rvm::set_var_word(end.at, static_cast<int32_t>(rvm::var_pointer(pos.at)));
    return true;
  }
  if (r.scan(pos, u.phone, rvm::rightwards) && r.over_mark()) r.keep_scan(end);
  return true;
}
RVM_SHARED(set_end_of_pause_trans);

#define PAUSE_DURS_USES(X)                                                                                     \
  X(Stream, phone, "phone") X(Stream, word, "word") X(Stream, ms, "Ms") X(Field, duration, "phone.duration")  \
  X(Value, vc, "phone.manner_of_artic=VC") X(Value, ap, "phone.manner_of_artic=AP") X(Text, pause, "PL46")     \
  X(Ptr, word_end, "syll_word_end_ptr") X(Short, pause_after, "pause_after_syll") X(Short, vc_dur, "vc_pause_dur") \
  X(Short, short_dur, "short_pause_dur") X(Short, seg_kind, "seg_kind_plain") X(Rule, insert_dur, "insert_dur") \
  X(Rule, remove, "delete_voice_change_pause")
RVM_USES(PauseDursUses, PAUSE_DURS_USES);

bool insert_pause_durs(rvm::Rule& r, const PauseDursUses& u) {
  void* in = r.instance();
  if (u.pause_after.get(r) == 0) return false;
  const rvm::PtrVar q = r.ptr_local(), e = r.ptr_local(), limit = r.ptr_local(), n = r.ptr_local();
  const rvm::RealVar ms = r.real_local();
  // From p over the empty spans to where the next phone starts, kept in v.
  auto next_phone_start = [&](const rvm::PtrVar& v) {
    for (int i = 0; i < 64 && r.over_mark(); ++i) {
    }
    return r.keep_scan(v);
  };
  // The next word's first phone bounds the range.
  if (!(r.scan(u.word_end, u.word, rvm::rightwards, rvm::unfenced) && next_phone_start(limit) &&
        r.scan(limit, u.phone, rvm::rightwards, rvm::unfenced) && next_phone_start(limit)))
    return true;
  auto phone_value = [&](const rvm::PtrVar& at) -> unsigned char* {
    const uint32_t t = rvm::right(in, rvm::var_pointer(at.at), u.phone);
    return rvm::is_token(t) ? rvm::tok_data(t) : nullptr;
  };
  const uint16_t offset = rvm::stream_decl(u.phone)->field_offsets[u.duration.field];
  auto duration = [&](const rvm::PtrVar& at) { return pvv::load<int16_t>(phone_value(at), offset); };
  int32_t given = 0;  // C: the last duration given in the range
  if (!(r.scan(u.word_end, u.phone, rvm::rightwards, rvm::unfenced) && next_phone_start(q))) return true;
  for (int guard = 0; guard < 256 && !r.same(q, limit); ++guard) {
    if (!(r.scan(q, u.phone, rvm::rightwards, rvm::unfenced) && r.token_next(u.phone))) break;
    const bool is_pause = r.text(u.pause) && r.keep_scan(e);
    if (!is_pause) r.scan(q, u.phone, rvm::rightwards, rvm::unfenced) && r.over_token() && r.keep_scan(e);
    bool timed = false;
    if (is_pause) timed = r.scan(q, u.ms, rvm::rightwards, rvm::unfenced) && r.token_next(u.ms);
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
        if (!r.is(u.ap) && duration(n) < u.short_dur.get(r))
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

}  // namespace enus61::speech
