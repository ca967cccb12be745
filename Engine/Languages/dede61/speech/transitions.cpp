// The transitions of a German syllable: an empty span after each of its
// phones, timed by the rule of the phone before it; the marks
// the stop and fricative rules read (an aspirated or a voiced release);
// the dispatcher, which times the glides itself.
#include <cstdint>

#include "Engine/Languages/common/speech/speech_steps.h"
#include "Engine/Languages/dede61/speech/speech_rules.h"
#include "Engine/Languages/dede61/speech/transition_sides.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace dede61::speech {
namespace transitions {

using transition::At;

#define GTR_MS_COLUMN(C) C(value, ms)
#define GTR_ROWS(R)                                                                                 \
  R(start, "start") R(a1, "a1") R(a2, "a2") R(a3, "a3") R(a4, "a4") R(a5, "a5") R(b1, "b1") R(b2, "b2")   \
  R(b3, "b3") R(b4, "b4") R(b5, "b5") R(b6, "b6") R(c1, "c1") R(c2, "c2") R(c3, "c3") R(c4, "c4")         \
  R(c5, "c5") R(c6, "c6") R(c7, "c7")
RVM_TABLE(GerTrans, GTR_MS_COLUMN, GTR_ROWS);

// get_trans_dur(dur): the German dispatcher when German is in force.
#define GTR_TRANS_DUR_USES(X)            \
  X(Short, language, "lang")         \
  X(Short, german, "GERMAN")         \
  X(Rule, ger, "get_ger_trans_dur")
RVM_USES(TransDurUses, GTR_TRANS_DUR_USES);

#define GTR_SIDES_USES(X)                    \
  GER_TRANSITION_SIDES_USES(X)                 \
  X(Streams, phrase_edge, "trans.phrase_edge") \
  X(Value, after_h, "phone.after=h")

#define GTR_GER_TRANS_DUR_USES(X)                                                        \
  GTR_SIDES_USES(X)                                                                \
  X(Value, con, "phone.class=con")                                                   \
  X(Value, son, "phone.sonority=son")                                                \
  X(Value, front, "phone.backness=front")                                            \
  X(Value, dent, "phone.place_of_artic=dent")                                        \
  X(Value, pal, "phone.place_of_artic=pal")                                          \
  X(Value, schwa, "phone.name=@")                                                    \
  X(Text, r, "speech.L2") X(Text, l, "speech.L4") X(Text, L5, "speech.L5")           \
  X(Text, L6, "speech.L6") X(Text, pause, "speech.L7") X(Text, L15, "speech.L15")    \
  X(Text, L16, "speech.L16") X(Text, L17, "speech.L17") X(Text, L18, "speech.L18")   \
  X(Text, L23, "speech.L23") X(Text, L52, "speech.L52")                              \
  X(Rule, features, "ger_trans_features")                                            \
  X(Rule, h_dur, "get_h_dur")                                                        \
  X(Rule, vow_dur, "get_ger_vow_trans_dur")                                          \
  X(Rule, stop_dur, "get_ger_stop_trans_dur")                                        \
  X(Rule, nas_dur, "get_ger_nas_trans_dur")                                          \
  X(Rule, fric_dur, "get_ger_fric_trans_dur")                                        \
  X(Rule, r_dur, "get_ger_r_trans_dur")                                              \
  X(Rule, l_dur, "get_ger_l_trans_dur")                                              \
  X(Rule, pause_dur, "get_pause_trans_dur")                                          \
  X(Table<GerTrans>, ms, "ger_trans_ms")
RVM_USES(GerTransDurUses, GTR_GER_TRANS_DUR_USES);

#define GTR_FEATURES_USES(X)                                                       \
  GTR_SIDES_USES(X)                                                                \
  X(Value, voiceless, "phone.voicing=~voic")                                         \
  X(Value, lab, "phone.place_of_artic=lab")                                          \
  X(Value, after_glot, "phone.after=glot")                                           \
  X(Value, name_t, "phone.name=t")                                                   \
  X(Value, name_n, "phone.name=n")                                                   \
  X(Value, asp, "phone.transition=asp")                                              \
  X(Value, tvoic, "phone.transition=tvoic")                                          \
  X(Text, L1, "speech.L1") X(Text, r, "speech.L2") X(Text, l, "speech.L4")           \
  X(Text, L5, "speech.L5") X(Text, pause, "speech.L7") X(Text, L8, "speech.L8")
RVM_USES(TransFeaturesUses, GTR_FEATURES_USES);

#define GTR_INSERT_USES(X)                    \
  X(Stream, phone, "phone")                           \
  X(Stream, syllable, "syllable")                     \
  X(Value, after_h, "phone.after=h")                  \
  X(Ptr, syll_start, "syll_start_ptr")                \
  X(Ptr, syll_end, "syll_end_ptr")                    \
  X(Ptr, sentence_start, "phrase_ref_ptr")            \
  X(Ptr, sentence_end, "sentence_end_ptr")            \
  X(Ptr, chart_start, "chart_start")                  \
  X(Ptr, lead_in_start, "lead_in_start")              \
  X(Ptr, cur_phone, "cur_phone")                      \
  X(Ptr, cur_phone_end, "cur_phone_end")              \
  X(Ptr, ac_boundary, "ac_boundary")                  \
  X(Short, kind, "dur_type_transition")               \
  X(Rule, trans_dur, "get_trans_dur")                 \
  X(Rule, h_dur, "get_h_dur")                         \
  X(Rule, insert_dur, "insert_dur")
RVM_USES(InsertTransitionsUses, GTR_INSERT_USES);

template <class V, class P>
void copy(rvm::Rule& r, const V& v, const P& p) {
  rvm::set_var_word(v.cell(r), static_cast<int32_t>(p.get(r)));
}

}  // namespace transitions

bool get_trans_dur(rvm::Rule& r, const transitions::TransDurUses& u, rvm::IntVar dur) {
  if (u.language.get(r) == u.german.get(r)) r.call(u.ger, dur);
  return true;
}
RVM_SHARED(get_trans_dur);

// get_ger_trans_dur(dur): the marks, then 30 ms unless the h after the
// transition, the pause inside a phrase or the left phone's rule decides.
bool get_ger_trans_dur(rvm::Rule& r, const transitions::GerTransDurUses& u, rvm::IntVar dur) {
  using namespace transitions;
  const transition::Sides s{r, u};
  const rvm::IntVar d = r.int_local(u.ms[GerTrans::start].ms);
  auto set = [&](GerTrans::Row row) { d.set(r, static_cast<int32_t>(u.ms[row].ms)); };
  auto next_is = [&](const rvm::use::Text& t) { return s.named(At::next, t); };
  auto right_is = [&](const rvm::use::Text& t) { return s.named(At::right, t); };
  r.call(u.features);
  const bool syll_end = s.edge(u.cur_phone_end, u.syllable_edge);
  if (s.is(At::next, u.after_h)) {
    r.call(u.h_dur, u.cur_phone_end, u.ac_boundary, d);
  } else if (!s.edge(u.cur_phone_end, u.phrase_edge) && next_is(u.pause)) {
    // a pause inside the phrase keeps the start value
  } else if (s.is(At::left, u.vow)) {
    r.call(u.vow_dur, d);
  } else if (s.is(At::left, u.stop)) {
    r.call(u.stop_dur, d);
  } else if (s.is(At::left, u.nas)) {
    r.call(u.nas_dur, d);
  } else if (s.is(At::left, u.fric)) {
    r.call(u.fric_dur, d);
  } else if (s.named(At::left, u.r)) {
    r.call(u.r_dur, d);
  } else if (s.named(At::left, u.l)) {
    r.call(u.l_dur, d);
  } else if (s.named(At::left, u.L17)) {
    if (!syll_end && next_is(u.L15)) set(GerTrans::a1);
    else if (right_is(u.L52)) set(GerTrans::a2);
    else if (!s.is(At::right, u.con)) set(GerTrans::a3);
    else if (s.is(At::right, u.dent) || s.is(At::right, u.pal)) set(GerTrans::a4);
    else set(GerTrans::a5);
  } else if (s.named(At::left, u.L18)) {
    // The left phone here is the non-syllabic r, a glide, so the first
    // row (the left phone a vowel) never holds; it stays as the rule has
    // it. The r before t or d thus takes 50 ms after a front vowel
    // (Erde) and 20 ms after any other (Wort).
    if (next_is(u.L6) || next_is(u.L5)) {
      if (s.is(At::left, u.vow)) set(GerTrans::b1);
      else if (s.is(At::before_left, u.front)) set(GerTrans::b2);
      else set(GerTrans::b3);
    } else if (next_is(u.l)) {
      set(GerTrans::b4);
    } else if (s.is(At::right, u.vow)) {
      set(s.stress(At::right, 1) ? GerTrans::b5 : GerTrans::b6);
    }
  } else if (s.named(At::left, u.L16)) {
    if (s.is(At::right, u.front) || s.is(At::right, u.schwa)) set(GerTrans::c1);
    else if (!syll_end && (next_is(u.l) || next_is(u.r))) set(GerTrans::c2);
    else if (right_is(u.l)) set(GerTrans::c3);
    else if (right_is(u.L18) || right_is(u.r)) set(GerTrans::c4);
    else if (s.is(At::right, u.son)) set(GerTrans::c5);
    else if (right_is(u.L23)) set(GerTrans::c6);
    else if (s.is(At::right, u.con)) set(GerTrans::c7);
  } else if (s.named(At::left, u.pause)) {
    r.call(u.pause_dur, d);
  }
  return dur.set(r, d.get());
}
RVM_SHARED_LOCALS(get_ger_trans_dur, 2);

// ger_trans_features(): the first case that holds decides; a release
// that none names is voiced into the next phone.
bool ger_trans_features(rvm::Rule& r, const transitions::TransFeaturesUses& u) {
  using namespace transitions;
  const transition::Sides s{r, u};
  auto mark = [&](const rvm::use::Value& v) {
    r.mark(v, u.cur_phone, u.cur_phone_end);
    return true;
  };
  auto left_is = [&](const rvm::use::Text& t) { return s.named(At::left, t); };
  auto next_is = [&](const rvm::use::Text& t) { return s.named(At::next, t); };
  const bool voiceless_stop = s.is(At::left, u.stop) && s.is(At::left, u.voiceless);
  const bool syll_end = s.edge(u.cur_phone_end, u.syllable_edge);
  const bool word_end = s.edge(u.cur_phone_end, u.word_edge);
  const bool vowel_after_next = s.is(At::after_next, u.vow);
  if (s.is(At::next, u.after_glot) || s.is(At::next, u.after_h)) return true;                       // F1
  if (s.edge(u.cur_phone_end, u.phrase_edge) && voiceless_stop) return mark(u.asp);                 // F2
  if (word_end && next_is(u.l) && voiceless_stop) return mark(u.asp);                               // F3
  if ((left_is(u.L5) && next_is(u.L1)) || (left_is(u.L1) && next_is(u.L5))) return mark(u.asp);     // F4, F5
  if (s.is(At::left, u.name_t) && s.at(At::left) && !r.field_eq(u.stress, 0) && word_end &&
      s.is(At::next, u.lab))
    return mark(u.asp);                                                                             // F6
  if (word_end && left_is(u.L5) && next_is(u.r)) return mark(u.asp);                                // F7
  if (word_end && voiceless_stop) return true;                                                      // F8
  if (left_is(u.pause) || next_is(u.pause) || (s.is(At::left, u.voiceless) && s.is(At::next, u.voiceless)))
    return true;                                                                                    // F9
  if (voiceless_stop && next_is(u.l) && vowel_after_next) return mark(u.asp);                       // F10
  if (s.is(At::left, u.stop) && !syll_end && next_is(u.r) && vowel_after_next) return mark(u.asp);  // F11
  if (s.is(At::left, u.fric) && s.is(At::left, u.voiceless) && !syll_end && (next_is(u.l) || next_is(u.r)) &&
      vowel_after_next)
    return mark(u.asp);                                                                             // F12
  if (left_is(u.L1) && !syll_end && s.is(At::next, u.name_n) && vowel_after_next) return mark(u.asp);  // F13
  auto obstruent_or_nasal = [&](At at) { return s.is(at, u.nas) || s.is(at, u.stop) || s.is(at, u.fric); };
  if (obstruent_or_nasal(At::left) && obstruent_or_nasal(At::next)) return true;                    // F14
  if ((left_is(u.L8) || left_is(u.L5) || left_is(u.L1)) && s.edge(u.cur_phone, u.syllable_edge))
    return mark(u.asp);                                                                             // F15
  return mark(u.tvoic);                                                                             // F16
}
RVM_SHARED(ger_trans_features);

// insert_transitions(): after each phone of the syllable a transition
// span, timed by get_trans_dur; in a sentence's first syllable also what
// lies before it, and the lead-in before an h that begins the chart.
bool insert_transitions(rvm::Rule& r, const transitions::InsertTransitionsUses& u) {
  using namespace transitions;
  const rvm::PtrVar from = r.ptr_local(), to = r.ptr_local(), stop = r.ptr_local(), at = r.ptr_local();
  const rvm::IntVar d = r.int_local();
  const rvm::RealVar ms = r.real_local();
  auto timed = [&](const auto& a, const auto& b) {
    ms.set(r, rvm::Real(d.get()));
    r.call(u.insert_dur, ms, a, b, u.kind);
  };
  // From v over the phone stream's marks to where the next phone starts,
  // false when no phone comes or v reaches the bound.
  auto to_phone = [&](const rvm::PtrVar& v, bool bounded) {
    return lang_common::speech::to_next_token(r, v, u.phone, bounded ? &stop : nullptr);
  };
  // 1, 2. The syllable, with the transition span after it.
  copy(r, from, u.syll_start);
  copy(r, to, u.syll_end);
  if (!r.same(u.syll_end, u.sentence_end) && r.scan(u.syll_end, u.syllable, rvm::rightwards, rvm::unfenced) &&
      r.over_mark())
    r.keep_scan(to);
  // 3. A sentence's first syllable: from the chart's start, and the
  // lead-in before an h that is the chart's first phone.
  if (r.same(u.syll_start, u.sentence_start)) {
    copy(r, from, u.chart_start);
    copy(r, at, u.syll_start);
    if (to_phone(at, false) && r.scan(at, u.phone, rvm::rightwards, rvm::unfenced) && r.is(u.after_h) &&
        r.scan(at, u.phone, rvm::leftwards, rvm::unfenced) && r.over_mark() && r.keep_scan(u.lead_in_start) &&
        (r.same(u.lead_in_start, u.chart_start) ||
         r.only_marks_between(u.chart_start.get(r), u.lead_in_start.get(r), u.phone))) {
      d.set(r, 0);
      r.call(u.h_dur, u.lead_in_start, u.syll_start, d);
      // The span ends where the h's phone starts: the syllable's own mark
      // may be the chart's start, left of the marks before the phone, and
      // a span up to it would be empty, the h then taking no time.
      timed(u.lead_in_start, at);
    }
  }
  // 4. The phones from the first one on, up to where the next syllable's
  // first phone starts.
  copy(r, stop, to);
  if (r.scan(to, u.phone, rvm::rightwards, rvm::unfenced)) to_phone(stop, false);
  copy(r, at, from);
  if (!to_phone(at, true)) return true;
  copy(r, u.cur_phone, at);
  // 5. Each phone. d is not reset: a rule that leaves it passes on the
  // previous transition's value.
  d.set(r, 0);
  for (int guard = 0; guard < 256; ++guard) {
    if (!(r.scan(u.cur_phone, u.phone, rvm::rightwards, rvm::unfenced) && r.over_token() &&
          r.keep_scan(u.cur_phone_end)))
      break;
    // The span is empty, never a phone of its own, so that the rules on
    // both sides of it read the real phone next to it.
    lang_common::speech::transition_span(r, u.phone, u.syllable, u.cur_phone_end, u.ac_boundary, u.syll_end);
    r.call(u.trans_dur, d);
    timed(u.cur_phone_end, u.ac_boundary);
    if (r.same(u.cur_phone_end, stop)) break;
    copy(r, at, u.ac_boundary);
    if (r.same(at, stop) || !to_phone(at, true)) break;
    copy(r, u.cur_phone, at);
  }
  return true;
}
RVM_SHARED_LOCALS(insert_transitions, 8);

}  // namespace dede61::speech
