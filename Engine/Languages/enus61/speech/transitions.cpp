// The transition after a phone: its features (an aspirated release or a
// voiced transition of the phone before it) and its duration, which the
// rule of the phone's class gives; the transition after a pause.
#include "Engine/Languages/enus61/speech/speech_rules.h"

namespace enus61::speech {

// get_trans_dur(dur): the English rule when the language is English.
#define TRANS_DUR_USES(X) \
  X(Short, language, "current_language") X(Short, english, "lang_english") X(Rule, eng, "get_eng_trans_dur")
RVM_USES(TransDurUses, TRANS_DUR_USES);

bool get_trans_dur(rvm::Rule& r, const TransDurUses& u, rvm::IntVar dur) {
  if (u.language.get(r) == u.english.get(r)) r.call(u.eng, dur);
  return true;
}
RVM_SHARED(get_trans_dur);

// get_pause_trans_dur(dur): the transition after a pause phone, 1 ms.
bool get_pause_trans_dur(rvm::Rule& r, const rvm::NoUses&, rvm::IntVar dur) { return dur.set(r, 1); }
RVM_SHARED(get_pause_trans_dur);

#define TRANSITION_USES(X)                                                                                     \
  X(Stream, phone, "phone") X(Stream, syllable, "syllable") X(Stream, phrase, "inton_phr")                     \
  X(Value, vow, "phone.class=vow") X(Value, voiceless, "phone.voicing=~voic") X(Value, son, "phone.sonority=son") \
  X(Value, stop, "phone.manner_of_artic=stop") X(Value, fric, "phone.manner_of_artic=fric")                    \
  X(Value, nas, "phone.manner_of_artic=nas") X(Value, liq, "phone.manner_of_artic=liq")                        \
  X(Value, after_h, "phone.after=h") X(Value, after_glot, "phone.after=glot") X(Value, asp, "phone.transition=asp") \
  X(Value, tvoic, "phone.transition=tvoic") X(Ptr, phone_start, "phone_start_ptr") X(Ptr, phone_end, "phone_end_ptr") \
  X(Ptr, trans_end, "trans_end_ptr") X(Text, PL46, "PL46") X(Text, PL47, "PL47") X(Texts, PL, "PL49..PL55")                                                 \
  X(Rule, features, "eng_trans_features") X(Rule, h_dur, "get_h_dur") X(Rule, vow_dur, "get_eng_vow_trans_dur") \
  X(Rule, stop_dur, "get_eng_stop_trans_dur") X(Rule, fric_dur, "get_eng_fric_trans_dur")                       \
  X(Rule, son_dur, "get_eng_son_trans_dur") X(Rule, nas_dur, "get_eng_nas_trans_dur")                           \
  X(Rule, pause_dur, "get_pause_trans_dur")
RVM_USES(TransitionUses, TRANSITION_USES);

namespace {
struct Sides {
  rvm::Rule& r;
  const TransitionUses& u;
  // X, the phone before the transition; Y, the first phone after it.
  bool x() const { return r.scan(u.phone_end, u.phone, rvm::leftwards) && r.token_next(u.phone); }
  bool y() const { return r.scan(u.trans_end, u.phone, rvm::rightwards) && r.token_next(u.phone); }
  bool x_is(const rvm::use::Text& t) const { return x() && r.text(t); }
  bool y_is(const rvm::use::Text& t) const { return y() && r.text(t); }
  bool obstruent_or_nasal() const { return r.is(u.stop) || r.is(u.nas) || r.is(u.fric); }
};
}  // namespace

// eng_trans_features(): the first statement that applies decides.
bool eng_trans_features(rvm::Rule& r, const TransitionUses& u) {
  const Sides s{r, u};
  const auto& PL = u.PL;
  const rvm::PtrVar at = r.ptr_local();
  auto set = [&](const rvm::use::Value& v) {
    r.mark(v, u.phone_start, u.phone_end);
    return true;
  };
  if (!r.scan(u.phone_end, u.phone, rvm::leftwards)) return set(u.tvoic);  // not a phone boundary
  if (s.x_is(u.PL46)) return true;                                                           // 1
  const bool phrase_edge = r.scan(u.phone_end, u.phrase, rvm::rightwards) || r.scan(u.trans_end, u.phrase, rvm::rightwards);
  if (!phrase_edge && s.y() && r.is(u.after_glot)) return true;                              // 2
  if (s.y_is(u.PL46) && s.x() && r.is(u.voiceless) && r.is(u.stop)) return set(u.asp);      // 3
  if ((s.y() && r.is(u.after_h)) || s.y_is(u.PL46)) return true;                            // 4
  if (s.x() && r.is(u.voiceless) && s.y() && r.is(u.voiceless)) return true;                 // 5
  if (s.x() && s.obstruent_or_nasal() && s.y() && s.obstruent_or_nasal()) return true;       // 6
  if (s.x() && r.is(u.stop)) {                                                               // 7
    // A syllable boundary directly before X, or before the PL52 phone before X.
    auto starts_syllable = [&] {
      return s.x() && r.over_token() && r.keep_scan(at) && r.scan(at, u.syllable, rvm::rightwards);
    };
    auto after_syllable_initial_52 = [&] {
      return s.x() && r.over_token() && r.token_next(u.phone) && r.text(PL[52]) && r.keep_scan(at) &&
             r.scan(at, u.syllable, rvm::rightwards);
    };
    const bool ends_syllable = r.scan(u.phone_end, u.syllable, rvm::rightwards) || r.scan(u.trans_end, u.syllable, rvm::rightwards);
    const bool asp = ((s.x_is(PL[49]) || s.x_is(PL[50]) || s.x_is(PL[51])) && starts_syllable()) ||
                     (s.y() && r.is(u.liq) && (s.x_is(PL[49]) || s.x_is(PL[50])) &&
                      (starts_syllable() || after_syllable_initial_52())) ||
                     (s.x_is(PL[51]) && ends_syllable && (s.y_is(PL[55]) || s.y_is(PL[54]))) ||
                     (s.x_is(PL[53]) && !ends_syllable && s.y_is(PL[55]));
    if (asp) return set(u.asp);
  }
  return set(u.tvoic);  // 8
}
RVM_SHARED_LOCALS(eng_trans_features, 2);

// get_eng_trans_dur(dur): the features, then the rule of X's class; 30 ms
// when none takes it.
bool get_eng_trans_dur(rvm::Rule& r, const TransitionUses& u, rvm::IntVar dur) {
  const Sides s{r, u};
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
  else if (s.x_is(u.PL46))
    r.call(u.pause_dur, t);
  else if (s.x_is(u.PL47))
    t.set(r, 1);
  return dur.set(r, t.get());
}
RVM_SHARED_LOCALS(get_eng_trans_dur, 2);

}  // namespace enus61::speech
