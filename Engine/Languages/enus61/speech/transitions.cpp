// The transition after a phone: its features (an aspirated release or a
// voiced transition of the phone before it) and its duration, which the
// rule of the phone's class gives; the transition after a pause.
#include "Engine/Languages/common/speech/speech_steps.h"
#include "Engine/Languages/enus61/speech/speech_rules.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace enus61::speech {

// get_trans_dur(dur): the English rule when the language is English.
#define TRANS_DUR_USES(X)                \
  X(Short, language, "current_language") \
  X(Short, english, "lang_english")      \
  X(Rule, eng, "get_eng_trans_dur")
RVM_USES(TransDurUses, TRANS_DUR_USES);

bool get_trans_dur(rvm::Rule& r, const TransDurUses& u, rvm::IntVar dur) {
  if (u.language.get(r) == u.english.get(r)) r.call(u.eng, dur);
  return true;
}
RVM_SHARED(get_trans_dur);

namespace {
// Over the view of the body it serves: a method reads only the handles it
// names, which that body then lists.
template <class U>
struct TransSides {
  rvm::Rule& r;
  const U& u;
  // X, the phone before the transition; Y, the first phone after it.
  bool x() const { return r.scan(u.phone_end, u.phone, rvm::leftwards) && r.token_next(u.phone); }
  bool y() const { return r.scan(u.trans_end, u.phone, rvm::rightwards) && r.token_next(u.phone); }
  bool x_is(const rvm::use::Text& t) const { return x() && r.text(t); }
  bool y_is(const rvm::use::Text& t) const { return y() && r.text(t); }
  bool obstruent_or_nasal() const { return r.is(u.stop) || r.is(u.nas) || r.is(u.fric); }
};
template <class U>
TransSides(rvm::Rule&, const U&) -> TransSides<U>;
}  // namespace

// eng_trans_features(): the first statement that applies decides.
#define TRANS_FEATURES_USES(X)                 \
  X(Stream, phone, "phone")                    \
  X(Stream, syllable, "syllable")              \
  X(Stream, phrase, "inton_phr")               \
  X(Value, voiceless, "phone.voicing=~voic")   \
  X(Value, vow, "phone.class=vow")             \
  X(Value, stop, "phone.manner_of_artic=stop") \
  X(Value, fric, "phone.manner_of_artic=fric") \
  X(Value, nas, "phone.manner_of_artic=nas")   \
  X(Value, liq, "phone.manner_of_artic=liq")   \
  X(Value, after_h, "phone.after=h")           \
  X(Value, after_glot, "phone.after=glot")     \
  X(Value, asp, "phone.transition=asp")        \
  X(Value, tvoic, "phone.transition=tvoic")    \
  X(Ptr, phone_start, "phone_start_ptr")       \
  X(Ptr, phone_end, "phone_end_ptr")           \
  X(Ptr, trans_end, "trans_end_ptr")           \
  X(Text, phone_t, "speech.phone_t")           \
  X(Text, phone_s, "speech.phone_s")           \
  X(Text, phone_k, "speech.phone_k")           \
  X(Text, phone_r, "speech.phone_r")           \
  X(Text, phone_p, "speech.phone_p")           \
  X(Text, phone_w, "speech.phone_w")           \
  X(Text, phone_v, "speech.phone_v")           \
  X(Text, pause, "speech.pause")               \
  X(Short, dialect, "dialect")                 \
  X(Short, uk, "dialect_uk")
RVM_USES(TransFeaturesUses, TRANS_FEATURES_USES);

bool eng_trans_features(rvm::Rule& r, const TransFeaturesUses& u) {
  const TransSides s{r, u};
  const rvm::PtrVar at = r.ptr_local();
  auto set = [&](const rvm::use::Value& v) {
    r.mark(v, u.phone_start, u.phone_end);
    return true;
  };
  if (!r.scan(u.phone_end, u.phone, rvm::leftwards)) return set(u.tvoic);  // not a phone boundary
  if (s.x_is(u.pause)) return true;                                                           // 1
  const bool phrase_edge = r.scan(u.phone_end, u.phrase, rvm::rightwards) || r.scan(u.trans_end, u.phrase, rvm::rightwards);
  if (!phrase_edge && s.y() && r.is(u.after_glot)) return true;                              // 2
  if (s.y_is(u.pause) && s.x() && r.is(u.voiceless) && r.is(u.stop)) return set(u.asp);      // 3
  if ((s.y() && r.is(u.after_h)) || s.y_is(u.pause)) return true;                            // 4
  if (s.x() && r.is(u.voiceless) && s.y() && r.is(u.voiceless)) return true;                 // 5
  if (s.x() && s.obstruent_or_nasal() && s.y() && s.obstruent_or_nasal()) return true;       // 6
  if (s.x() && r.is(u.stop)) {                                                               // 7
    // A syllable boundary directly before X, or before the s before X.
    auto starts_syllable = [&] {
      return s.x() && r.over_token() && r.keep_scan(at) && r.scan(at, u.syllable, rvm::rightwards);
    };
    auto after_syllable_initial_s = [&] {
      return s.x() && r.over_token() && r.token_next(u.phone) && r.text(u.phone_s) && r.keep_scan(at) &&
             r.scan(at, u.syllable, rvm::rightwards);
    };
    const bool ends_syllable = r.scan(u.phone_end, u.syllable, rvm::rightwards) || r.scan(u.trans_end, u.syllable, rvm::rightwards);
    const bool asp = ((s.x_is(u.phone_p) || s.x_is(u.phone_k) || s.x_is(u.phone_t)) && starts_syllable()) ||
                     (s.y() && r.is(u.liq) && (s.x_is(u.phone_p) || s.x_is(u.phone_k)) &&
                      (starts_syllable() || after_syllable_initial_s())) ||
                     (s.x_is(u.phone_t) && ends_syllable && (s.y_is(u.phone_r) || s.y_is(u.phone_w))) ||
                     (s.x_is(u.phone_k) && !ends_syllable && s.y_is(u.phone_r));
    if (asp) return set(u.asp);
  }
  // British English also aspirates a voiceless stop before a vowel, but
  // not after s or v, whose friction carries into the closure. Everything
  // else, and everything else in American English, is a voiced transition.
  if (u.dialect.get(r) != u.uk.get(r)) return set(u.tvoic);  // 8
  auto after = [&](const rvm::use::Text& t) { return s.x() && r.over_token() && r.token_next(u.phone) && r.text(t); };
  if (s.x() && r.is(u.stop) && r.is(u.voiceless) && !after(u.phone_v) && !after(u.phone_s) && s.y() && r.is(u.vow))
    return set(u.asp);
  return set(u.tvoic);
}
RVM_SHARED_LOCALS(eng_trans_features, 2);

// get_eng_trans_dur(dur): the features, then the rule of X's class; 30 ms
// when none takes it.
#define ENG_TRANS_DUR_USES(X)                  \
  X(Stream, phone, "phone")                    \
  X(Value, vow, "phone.class=vow")             \
  X(Value, son, "phone.sonority=son")          \
  X(Value, stop, "phone.manner_of_artic=stop") \
  X(Value, fric, "phone.manner_of_artic=fric") \
  X(Value, nas, "phone.manner_of_artic=nas")   \
  X(Value, after_h, "phone.after=h")           \
  X(Ptr, phone_end, "phone_end_ptr")           \
  X(Ptr, trans_end, "trans_end_ptr")           \
  X(Text, phone_h, "speech.phone_h")           \
  X(Text, pause, "speech.pause")               \
  X(Rule, features, "eng_trans_features")      \
  X(Rule, h_dur, "get_h_dur")                  \
  X(Rule, vow_dur, "get_eng_vow_trans_dur")    \
  X(Rule, stop_dur, "get_eng_stop_trans_dur")  \
  X(Rule, fric_dur, "get_eng_fric_trans_dur")  \
  X(Rule, son_dur, "get_eng_son_trans_dur")    \
  X(Rule, nas_dur, "get_eng_nas_trans_dur")    \
  X(Rule, pause_dur, "get_pause_trans_dur")
RVM_USES(EngTransDurUses, ENG_TRANS_DUR_USES);

bool get_eng_trans_dur(rvm::Rule& r, const EngTransDurUses& u, rvm::IntVar dur) {
  const TransSides s{r, u};
  const rvm::IntVar t = r.int_local(30);
  r.call(u.features);
  if (s.y() && r.is(u.after_h))
    r.call(u.h_dur, u.phone_end, u.trans_end, t);
  else if (s.x() && r.is(u.vow))
    r.call(u.vow_dur, t);
  else if (s.x() && r.is(u.stop))
    r.call(u.stop_dur, t);
  else if (s.x() && r.is(u.fric))
    r.call(u.fric_dur, t);
  else if (s.x() && r.is(u.son))
    r.call(u.son_dur, t);
  else if (s.x() && r.is(u.nas))
    r.call(u.nas_dur, t);
  else if (s.x_is(u.pause))
    r.call(u.pause_dur, t);
  else if (s.x_is(u.phone_h))
    t.set(r, 1);
  return dur.set(r, t.get());
}
RVM_SHARED_LOCALS(get_eng_trans_dur, 2);

// insert_transitions(): after each phone of the syllable (and of the
// stretch after it that belongs to no syllable) an empty span, made when
// there is none, timed by the transition rules. The span after the
// syllable's last phone lies between two syllable boundaries: the next
// syllable starts after it.
#define INSERT_TRANSITIONS_USES(X)       \
  X(Stream, phone, "phone")              \
  X(Stream, syllable, "syllable")        \
  X(Value, after_h, "phone.after=h")     \
  X(Ptr, syll_start, "syll_start_ptr")   \
  X(Ptr, syll_end, "syll_end_ptr")       \
  X(Ptr, sent_start, "sent_start_ptr")   \
  X(Ptr, sent_end, "sent_end_ptr")       \
  X(Ptr, block_start, "block_start_ptr") \
  X(Ptr, h_start, "h_trans_start_ptr")   \
  X(Ptr, phone_start, "phone_start_ptr") \
  X(Ptr, phone_end, "phone_end_ptr")     \
  X(Ptr, trans_end, "trans_end_ptr")     \
  X(Short, kind, "seg_kind_trans")       \
  X(Rule, trans_dur, "get_trans_dur")    \
  X(Rule, h_dur, "get_h_dur")            \
  X(Rule, insert_dur, "insert_dur")
RVM_USES(InsertTransitionsUses, INSERT_TRANSITIONS_USES);

bool insert_transitions(rvm::Rule& r, const InsertTransitionsUses& u) {
  const rvm::PtrVar from = r.ptr_local(), to = r.ptr_local(), limit = r.ptr_local(), at = r.ptr_local(),
                    span_end = r.ptr_local();
  const rvm::IntVar d = r.int_local();
  const rvm::RealVar ms = r.real_local();
  auto copy = [&](const auto& v, const auto& p) { rvm::set_var_word(v.cell(r), static_cast<int32_t>(p.get(r))); };
  auto timed = [&](const auto& a, const auto& b) {
    ms.set(r, rvm::Real(d.get()));
    r.call(u.insert_dur, ms, a, b, u.kind);
  };
  // From v over the empty spans to where the next phone starts, stopping
  // at the limit when one is given; false when no phone comes.
  auto to_phone = [&](const rvm::PtrVar& v, bool bounded) {
    return lang_common::speech::to_next_token(r, v, u.phone, bounded ? &limit : nullptr);
  };
  // 1. the range, with the stretch after the syllable that belongs to none
  copy(from, u.syll_start);
  copy(to, u.syll_end);
  if (!r.same(u.syll_end, u.sent_end) && r.scan(u.syll_end, u.syllable, rvm::rightwards, rvm::unfenced) &&
      r.over_mark())
    over_marks(r, to, u.syllable);
  // 2. a sentence's start: what lies before its first syllable too, and
  // the span before a phone that a dropped h left. An h that began the
  // chart left no room before that phone (the phone took the h's place
  // from the block's start): the h's span is made there, as after a phone,
  // or the h would have no time and no aspiration.
  if (r.same(u.syll_start, u.sent_start)) {
    copy(from, u.block_start);
    copy(at, u.syll_start);
    if (to_phone(at, false) && r.scan(at, u.phone, rvm::rightwards, rvm::unfenced) && r.is(u.after_h)) {
      bool span = false;
      if (r.same(at, u.block_start)) {
        copy(span_end, at);
        r.new_mark_after(u.phone, span_end, at);
        span = true;
      } else {
        span = r.scan(at, u.phone, rvm::leftwards, rvm::unfenced) && r.over_mark() && r.keep_scan(span_end) &&
               r.same(span_end, u.block_start);
      }
      if (span) {
        copy(u.h_start, span_end);
        d.set(r, 0);
        r.call(u.h_dur, u.h_start, u.syll_start, d);
        timed(u.h_start, at);
      }
    }
  }
  // 3. each phone
  copy(limit, to);
  if (r.scan(to, u.phone, rvm::rightwards, rvm::unfenced)) to_phone(limit, false);
  copy(at, from);
  if (!to_phone(at, true)) return true;
  for (int guard = 0; guard < 256; ++guard) {
    copy(u.phone_start, at);
    if (!(r.scan(at, u.phone, rvm::rightwards, rvm::unfenced) && r.over_token() && r.keep_scan(u.phone_end))) break;
    lang_common::speech::transition_span(r, u.phone, u.syllable, u.phone_end, u.trans_end, u.syll_end);
    d.set(r, 0);
    r.call(u.trans_dur, d);
    timed(u.phone_end, u.trans_end);
    copy(at, u.phone_end);
    if (r.same(at, limit) || !to_phone(at, true)) break;
  }
  return true;
}
RVM_SHARED_LOCALS(insert_transitions, 8);

}  // namespace enus61::speech
