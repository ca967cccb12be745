// The source of a sonorant segment in the form UK English binds (and the
// German, Finnish, Korean and French programs with it): the voicing of a
// nucleus as two points from its acoustic onset to its offset (or of
// another sonorant over the phone), its tilt and aspiration (the segment's
// own where a value rule set them, else the word's defaults), no
// frication, and diplophonia and the open quotient or a creaky onset.
#include <cstdint>

#include "Engine/Languages/common/acoustic/acoustic_rules.h"
#include "Engine/Languages/common/acoustic/segment_writer.h"
#include "Engine/Languages/common/acoustic/source_steps.h"
#include "Engine/Languages/common/acoustic/track_writer.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_table.h"

namespace lang_common::acoustic {
namespace {

using rvm::Real;
using track_writer::CountedTrackWriter;
using track_writer::TrackWriter;

// The French forms (the sonorants' source of both French programs, the
// glottal onset that Finnish binds beside them) write through the counting
// writer's steps in their own call: every program that binds them binds
// addStreamArraySsVal to that writer. The other forms call the writer
// rule their program binds.
template <class U>
auto track_writer_of(rvm::Rule& r, const U& u) {
  if constexpr (requires { u.dropped; })
    return CountedTrackWriter(r, u.dropped);
  else
    return TrackWriter(r, u.append);
}

#define UK_SON_AMPS_USES(X)              \
  SONORANT_AMPLITUDE_SHARED_USES(X)      \
  X(Ptr, last_end, "prev_seg_right_ptr") \
  X(Short, AH_set, "breathy_AH_done")    \
  X(Short, TL_set, "breathy_TL_done")    \
  X(Short, word_AH, "breath_level")      \
  X(Short, word_TL, "breath_factor")     \
  X(Short, word_OQ, "AV_word_default")   \
  X(Short, language, "current_language") \
  X(Short, german, "lang_german")        \
  X(Short, english, "lang_english")      \
  X(Short, finnish, "lang_finnish")      \
  X(Short, korean, "lang_korean")        \
  X(Short, french, "lang_french")        \
  X(Rule, append, "addStreamArraySsVal")
RVM_USES(UkSonAmpsUses, UK_SON_AMPS_USES);
// The French form: the voicing of a nucleus or a consonant after an
// unaspirated voiceless stop starts 5 ms into the vowel's time (a mark of
// its own), and the sonorant's frication is cleared unless the Canadian
// program's consonant rule set it.
#define FRENCH_SON_AMPS_USES(X)                       \
  X(Stream, phone, "phone")                           \
  X(Stream, ms, "Ms")                                 \
  X(Value, con, "phone.class=con")                    \
  X(Value, vow, "phone.class=vow")                    \
  X(Value, tvoic, "phone.transition=tvoic")           \
  X(Value, glot, "phone.after=glot")                  \
  X(Value, stop, "phone.manner_of_artic=stop")        \
  X(Value, voiced, "phone.voicing=voic")              \
  X(Value, asp, "phone.transition=asp")               \
  X(Ptr, left, "seg_ptr")                             \
  X(Ptr, right, "seg_end_ptr")                        \
  X(Ptr, nuc_start, "nuc_start_ptr")                  \
  X(Ptr, nuc_end, "nuc_end_ptr")                      \
  X(Ptr, ac_start, "acoustic_nuc_start_ptr")          \
  X(Ptr, ac_end, "acoustic_nuc_end_ptr")              \
  X(Ptr, prev_ac_end, "prev_acoustic_nuc_end_ptr")    \
  X(Ptr, prev_nuc_end, "prev_nuc_end_ptr")            \
  X(Ptr, last_end, "prev_seg_end_ptr")                \
  X(Real, start, "seg_start_time")                    \
  X(Real, end, "seg_end_time")                        \
  X(Real, prev_end, "synth_time")                     \
  X(Short, position, "syll_part")                     \
  X(Short, in_nucleus, "syll_part_nucleus")           \
  X(TokenField, breathi, "cur_klatt.breathi")         \
  X(TokenField, tract, "cur_klatt.vocal_tract")       \
  X(TokenField, diplo, "cur_klatt.diplo")             \
  X(Short, av_start, "nuc_av_first")                  \
  X(Short, av_end, "nuc_av_second")                   \
  X(Short, AV, "av_target")                           \
  X(Short, AH, "ah_target")                           \
  X(Short, TL, "tl_target")                           \
  X(Short, nas_done, "nas_av_done")                   \
  X(Short, AH_set, "ah_target_set")                   \
  X(Short, TL_set, "tl_target_set")                   \
  X(Short, fric_set, "fric_amps_set")                 \
  X(Short, word_AH, "breath_ah")                      \
  X(Short, word_TL, "breath_tl")                      \
  X(Short, word_OQ, "oq_default")                     \
  X(Short, language, "lang_id")                       \
  X(Short, french, "lang_french")                     \
  X(Short, dialect, "dialect_id")                     \
  X(Short, canadian, "dialect_canadian")              \
  X(Short, AH_track, "AH_track")                      \
  X(Short, TL_track, "TL_track")                      \
  X(Short, OQ_track, "OQ_track")                      \
  X(Short, DI_track, "DI_track")                      \
  X(Rule, nuc_AV, "get_nuc_AV")                       \
  X(Rule, doAV, "doAV")                               \
  X(Rule, fric_amps, "do_fric_amps")                  \
  X(Rule, glot_onset, "do_glot_onset")                \
  X(Int, dropped, "breakpoints_dropped")                \
  FRIC_USES(X)
// Only the French programs bind this form, and both bind the common
// do_fric_amps: its body runs straight (FRIC_USES).
RVM_USES(FrenchSonAmpsUses, FRENCH_SON_AMPS_USES);
// The Italian form: the French one, whose voicing after a plain stop waits
// only while one of the varieties that time it so is in force (Italian and
// three others), with the segment's own open quotient and no creaky onset.
#define ITALIAN_SON_AMPS_USES(X)                      \
  X(Stream, phone, "phone")                           \
  X(Stream, ms, "Ms")                                 \
  X(Value, con, "phone.class=con")                    \
  X(Value, vow, "phone.class=vow")                    \
  X(Value, tvoic, "phone.transition=tvoic")           \
  X(Value, stop, "phone.manner_of_artic=stop")        \
  X(Value, voiced, "phone.voicing=voic")              \
  X(Value, asp, "phone.transition=asp")               \
  X(Ptr, left, "seg_start_ptr")                           \
  X(Ptr, right, "seg_end_ptr")                            \
  X(Ptr, nuc_start, "nuc_start")                      \
  X(Ptr, nuc_end, "nuc_end")                          \
  X(Ptr, ac_start, "acous_nuc_start")                 \
  X(Ptr, ac_end, "acous_nuc_end")                     \
  X(Ptr, prev_ac_end, "prev_acous_nuc_end")           \
  X(Ptr, prev_nuc_end, "prev_nuc_end")                \
  X(Ptr, last_end, "trans_start_ptr")                    \
  X(Real, start, "seg_start_time")                    \
  X(Real, end, "seg_end_time")                        \
  X(Real, prev_end, "prev_seg_end_time")              \
  X(Short, position, "seg_state")                     \
  X(Short, in_nucleus, "NUC_IN")                      \
  X(TokenField, breathi, "voice_rec.breathi")         \
  X(TokenField, tract, "voice_rec.vocal_tract")       \
  X(TokenField, diplo, "voice_rec.diplo")             \
  X(Short, av_start, "nuc_AV_start")                  \
  X(Short, av_end, "nuc_AV_end")                      \
  X(Short, AV, "AV_targ")                             \
  X(Short, AH, "AH_targ")                             \
  X(Short, TL, "TL_targ")                             \
  X(Short, nas_done, "AV_set")                        \
  X(Short, AH_set, "AH_set")                          \
  X(Short, TL_set, "TL_set")                          \
  X(Short, word_AH, "AH_voice")                       \
  X(Short, word_TL, "TL_base")                        \
  X(Short, word_OQ, "OQ_targ")                        \
  X(Short, voice_OQ, "AV_word_default")               \
  X(Short, mode, "synth_mode")                        \
  X(Short, mode_5, "MODE_5")                          \
  X(Short, mode_2, "MODE_2")                          \
  X(Short, mode_3, "MODE_3")                          \
  X(Short, mode_7, "MODE_7")                          \
  X(Short, AH_track, "AH_stream")                     \
  X(Short, TL_track, "TL_stream")                     \
  X(Short, OQ_track, "OQ_stream")                     \
  X(Short, DI_track, "DI_stream")                     \
  X(Rule, nuc_AV, "get_nuc_AV")                       \
  X(Rule, doAV, "doAV")                               \
  X(Rule, fric_amps, "do_fric_amps")                  \
  X(Rule, append, "addStreamArraySsVal")
RVM_USES(ItalianSonAmpsUses, ITALIAN_SON_AMPS_USES);

// Behind an unaspirated voiceless stop the voicing waits 5 ms, placed
// from a mark of its own; it needs at least 6 ms of time to do so.
constexpr int32_t kStopVoicingDelayMs = 5;
constexpr int32_t kStopVoicingRoomMs = 6;

// The phone before the segment is a stop neither voiced nor aspirated.
template <class U>
bool after_plain_stop(rvm::Rule& r, const U& u) {
  if constexpr (requires { u.mode; }) {
    const int16_t m = u.mode.get(r);
    if (m != u.mode_5.get(r) && m != u.mode_2.get(r) && m != u.mode_3.get(r) && m != u.mode_7.get(r)) return false;
  }
  const uint32_t here = r.context(u.left.get(r), u.phone);
  const uint32_t before = here == 0 ? 0 : r.token_before(here, u.phone);
  return r.token_is(before, u.stop) && !r.token_is(before, u.voiced) && !r.token_is(before, u.asp);
}

template <class U>
bool son_amps(rvm::Rule& r, const U& u) {
  // The segment's own tilt or aspiration needs a male or female tract.
  const bool own_tract = u.tract.get(r) == 0 || u.tract.get(r) == 1;
  const auto put = track_writer_of(r, u);
  const rvm::ShortVar value = r.short_local();
  auto voicing = [&](int16_t v, const rvm::RealVar& t0, const rvm::RealVar& t1, uint32_t a, uint32_t b) {
    value.set(r, v);
    const rvm::PtrVar pa = r.ptr_local(a), pb = r.ptr_local(b);
    r.call(u.doAV, value, t0, t1, pa, pb);
  };
  // The whole milliseconds between two positions on the Ms stream.
  auto dur = [&](uint32_t a, uint32_t b) {
    if (a == 0 || b == 0 || a == b) return 0;
    const rvm::PtrVar pa = r.ptr_local(a), pb = r.ptr_local(b);
    const rvm::IntVar n = r.int_local();
    return static_cast<int>(r.duration(u.ms, pa, pb, n));
  };
  if (u.position.get(r) == u.in_nucleus.get(r)) {
    // The nucleus's two voicing points cover it whole, from its first
    // segment; its later segments take only the frication and the source.
    if (u.left.get(r) == u.nuc_start.get(r)) {
      if (u.av_start.get(r) != 0) r.call(u.nuc_AV);
      // A hiatus: the previous acoustic nucleus ends where this one begins.
      const bool hiatus = u.prev_ac_end.get(r) == u.ac_start.get(r);
      uint32_t p = hiatus ? u.nuc_start.get(r) : u.ac_start.get(r);
      if constexpr (requires { u.stop; }) {
        if (!hiatus && after_plain_stop(r, u) && dur(p, u.left.get(r)) >= kStopVoicingRoomMs) {
          const uint32_t m = r.native(vsplit_time, u.ms, p, kStopVoicingDelayMs);
          if (m != 0) p = m;
        }
      }
      const uint32_t after = r.next_token(r.context(u.nuc_end.get(r), u.phone), u.phone);
      const uint32_t q = r.token_is(after, u.vow) ? u.nuc_end.get(r) : u.ac_end.get(r);
      const rvm::RealVar t1 = r.real_local(u.start.get(r) - Real(dur(p, u.left.get(r))) + Real(1));
      const rvm::RealVar t2 = r.real_local(t1.get() + Real(dur(p, q)) - Real(1));
      if (u.breathi.get(r) != 100) {
        voicing(u.av_start.get(r), t1, t1, p, p);
        voicing(u.av_end.get(r), t2, t2, q, q);
      }
      put(u.TL_track, own_tract && u.TL_set.get(r) == 1 ? u.TL.get(r) : u.word_TL.get(r), t1.get(), t2.get());
      put(u.AH_track, own_tract && u.AH_set.get(r) == 1 ? u.AH.get(r) : u.word_AH.get(r), t1.get(), t2.get());
    }
  } else {
    // After a consonant voiced into its transition, the sonorant's voicing
    // starts where that consonant's segment ended.
    const uint32_t here = r.context(u.left.get(r), u.phone);
    const uint32_t before = here == 0 ? 0 : r.token_before(here, u.phone);
    const uint32_t last = u.last_end.get(r);
    const bool from_prev = r.token_is(before, u.con) && r.token_is(before, u.tvoic) && last != u.nuc_end.get(r) &&
                           last != u.prev_nuc_end.get(r);
    const rvm::RealVar t = r.real_local(from_prev ? u.prev_end.get(r) : u.start.get(r));
    uint32_t from = from_prev ? last : u.left.get(r);
    if constexpr (requires { u.stop; }) {
      if (after_plain_stop(r, u) && dur(last, u.left.get(r)) >= kStopVoicingRoomMs) {
        const uint32_t m = r.native(vsplit_time, u.ms, last, kStopVoicingDelayMs);
        if (m != 0) {
          from = m;
          t.set(r, u.prev_end.get(r) + Real(kStopVoicingDelayMs));
        }
      }
    }
    const rvm::RealVar t_end = r.real_local(u.end.get(r));
    if (u.nas_done.get(r) != 1) voicing(u.AV.get(r), t, t_end, from, u.right.get(r));
    if (own_tract && u.TL_set.get(r) == 1) put(u.TL_track, u.TL.get(r), t.get(), t_end.get());
    else if (u.TL_set.get(r) == 0) put(u.TL_track, u.word_TL.get(r), t.get(), t_end.get());
    if (own_tract && u.AH_set.get(r) == 1) put(u.AH_track, u.AH.get(r), t.get(), t_end.get());
    else if (u.AH_set.get(r) == 0) put(u.AH_track, u.word_AH.get(r), t.get(), t_end.get());
  }
  const rvm::ShortVar zero[7] = {r.short_local(), r.short_local(), r.short_local(), r.short_local(),
                                 r.short_local(), r.short_local(), r.short_local()};
  const rvm::RealVar t0 = r.real_local(u.start.get(r)), t1 = r.real_local(u.end.get(r));
  const rvm::PtrVar left = r.ptr_local(u.left.get(r)), right = r.ptr_local(u.right.get(r));
  bool frication_off = true;
  if constexpr (requires { u.fric_set; })
    frication_off = u.fric_set.get(r) == 0 ||
                    (u.language.get(r) == u.french.get(r) && u.dialect.get(r) != u.canadian.get(r));
  if (frication_off)
    segment_writer::call_fric_amps(r, u, zero[0], zero[1], zero[2], zero[3], zero[4], zero[5], zero[6], t0, t1, left,
                                   right);
  // The programs whose voices carry a source of their own.
  if constexpr (requires { u.german; }) {
    const int16_t lang = u.language.get(r);
    if (lang != u.german.get(r) && lang != u.english.get(r) && lang != u.finnish.get(r) && lang != u.korean.get(r) &&
        lang != u.french.get(r))
      return true;
  }
  if constexpr (requires { u.glot; }) {
    const uint32_t self = r.next_token(r.context(u.left.get(r), u.phone), u.phone);
    if (r.token_is(self, u.glot)) {
      r.call(u.glot_onset);
      return true;
    }
  }
  put(u.DI_track, u.diplo.get(r), u.start.get(r), u.end.get(r));
  // A segment whose rule set no open quotient of its own has the one the
  // segment reset left, -1: the glottis then opens as the voice has it (a
  // -1 on the track would make every voiced frame of the segment one the
  // synthesizer refuses).
  int16_t oq = u.word_OQ.get(r);
  if constexpr (requires { u.voice_OQ; }) {
    if (oq < 0) oq = u.voice_OQ.get(r);
  }
  put(u.OQ_track, oq, u.start.get(r), u.end.get(r));
  return true;
}

// do_glot_onset(): a creaky onset (DI 100 and a third of the open
// quotient) that the synthesizer's interpolation fades into the voice's
// own values. A vowel at the sentence's start or after a pause creaks at
// its start; any other creaks in the token-free stretch before it.
#define UK_GLOT_ONSET_USES(X)       \
  GLOTTAL_ONSET_SHARED_USES(X)      \
  X(Text, pause, "speech.pause")    \
  X(Real, duration, "seg_duration") \
  X(Short, OQ, "AV_word_default")   \
  X(Rule, append, "addStreamArraySsVal")
RVM_USES(UkGlotOnsetUses, UK_GLOT_ONSET_USES);
// German lightens the creak before a vowel of a destressed word: after a
// consonant other than a glide it is faint, else half-strong.
#define GERMAN_GLOT_ONSET_USES(X)                        \
  X(Stream, phone, "phone")                              \
  X(Stream, ms, "Ms")                                    \
  X(Value, glot, "phone.after=glot")                     \
  X(Ptr, left, "seg_start_ptr")                          \
  X(Ptr, right, "seg_end_ptr")                           \
  X(Ptr, sent_start, "sentence_start_ptr")               \
  X(Real, start, "seg_start")                            \
  X(Real, end, "seg_end")                                \
  X(Real, next_end, "next_seg_end")                      \
  X(TokenField, diplo, "voice_klatt.diplo")              \
  X(Short, OQ_track, "OQ_index")                         \
  X(Short, DI_track, "DI_index")                         \
  X(Text, pause, "glottal.pause")                        \
  X(Real, duration, "seg_dur")                           \
  X(Short, OQ, "OQ_default")                             \
  X(Short, word_level, "word_stress_level")              \
  X(Ptr, word_start, "word_start_ptr")                   \
  X(Value, con, "phone.class=con")                       \
  X(Value, glide, "phone.manner_of_artic=glid")          \
  X(Rule, append, "addStreamArraySsVal")
RVM_USES(GermanGlotOnsetUses, GERMAN_GLOT_ONSET_USES);
// French creaks faintly inside the sentence, and a short first vowel with
// no phone after it still creaks at its start.
#define GLOTTAL_ONSET_COLUMNS(C) C(value, DI)
#define GLOTTAL_ONSET_ROWS(R) R(inside, "inside")
RVM_TABLE(GlottalOnset, GLOTTAL_ONSET_COLUMNS, GLOTTAL_ONSET_ROWS);
// The French programs' cells; each names its pause phone and its creak.
#define FRENCH_PROGRAMS_GLOT_ONSET_USES(X)          \
  X(Stream, phone, "phone")                         \
  X(Stream, ms, "Ms")                               \
  X(Value, glot, "phone.after=glot")                \
  X(Ptr, left, "seg_ptr")                           \
  X(Ptr, right, "seg_end_ptr")                      \
  X(Ptr, sent_start, "sentence_start_ptr")          \
  X(Real, start, "seg_start_time")                  \
  X(Real, end, "seg_end_time")                      \
  X(Real, next_end, "next_seg_end_time")            \
  X(TokenField, diplo, "cur_klatt.diplo")           \
  X(Short, OQ_track, "OQ_track")                    \
  X(Short, DI_track, "DI_track")                    \
  X(Real, duration, "seg_dur")                      \
  X(Short, OQ, "oq_default")                        \
  X(Int, dropped, "breakpoints_dropped")
#define FRENCH_GLOT_ONSET_USES(X)     \
  FRENCH_PROGRAMS_GLOT_ONSET_USES(X) \
  X(Text, pause, "acoustic.P39")     \
  X(Table<GlottalOnset>, onset, "fren_glottal_onset")
RVM_USES(FrenchGlotOnsetUses, FRENCH_GLOT_ONSET_USES);
// Canadian French creaks as faintly inside the sentence, after its own
// pause phone, but a short first vowel needs a phone after it.
#define CANADIAN_GLOT_ONSET_USES(X)   \
  FRENCH_PROGRAMS_GLOT_ONSET_USES(X) \
  X(Text, pause, "acoustic.v_lit_g") \
  X(Table<GlottalOnset>, onset, "canfren_glottal_onset")
RVM_USES(CanadianGlotOnsetUses, CANADIAN_GLOT_ONSET_USES);

// The DI level of a creak inside the sentence: full unless the program
// lightens it for a destressed word.
template <class U>
int32_t creak_level(rvm::Rule& r, const U& u) {
  if constexpr (requires { u.word_level; }) {
    if (u.word_level.get(r) >= 0) return 100;
    const uint32_t at = r.context(u.word_start.get(r), u.phone);
    const uint32_t last = at == 0 ? 0 : r.next_token(at, u.phone, rvm::leftwards);
    return last != 0 && r.token_is(last, u.con) && !r.token_is(last, u.glide) ? 20 : 80;
  } else if constexpr (requires { u.onset; }) {
    return u.onset[GlottalOnset::inside].DI;
  } else {
    return 100;
  }
}

// kOpenEnd: a short first vowel with no phone after it creaks too.
template <class U, bool kOpenEnd = false>
bool do_glot_onset(rvm::Rule& r, const U& u) {
  const int32_t oq = u.OQ.get(r), creak_oq = oq / 3, di = u.diplo.get(r);
  const auto put = track_writer_of(r, u);
  const Real t0 = u.start.get(r), t1 = u.end.get(r);
  auto creak = [&](Real a, Real b, int32_t level = 100) {
    put(u.DI_track, level, a, b);
    put(u.OQ_track, creak_oq, a, b);
  };
  auto modal = [&](Real a, Real b) {
    put(u.DI_track, di, a, b);
    put(u.OQ_track, oq, a, b);
  };
  const uint32_t here = r.context(u.left.get(r), u.phone);
  const uint32_t before = here == 0 ? 0 : r.token_before(here, u.phone);
  // The stretch of marks between the phone before and this one.
  const uint32_t edge = before == 0 ? 0 : rvm::tok_right(before);
  const bool initial = before == 0 || r.token_named(before, u.pause) || u.left.get(r) == u.sent_start.get(r) ||
                       r.only_marks_between(edge, u.sent_start.get(r), u.phone);
  if (initial) {
    if (u.duration.get(r) > Real(50)) {
      creak(t0, t0);
      modal(t0 + Real(21), t1);
      return true;
    }
    const Real s = u.next_end.get(r) - t0;
    const uint32_t after = r.next_token(r.context(u.right.get(r), u.phone), u.phone);
    const bool open_end = kOpenEnd && after == 0;
    if (s > Real(40) && (open_end || (after != 0 && !r.token_is(after, u.glot)))) {
      const Real onset = t0 + Real(s > Real(65) ? 21 : 16);
      creak(t0, t0);
      modal(onset, onset);
    } else {
      modal(t0, t1);
    }
    return true;
  }
  int32_t d = 0;
  if (edge != u.left.get(r)) {
    const rvm::PtrVar a = r.ptr_local(edge), b = r.ptr_local(u.left.get(r));
    const rvm::IntVar n = r.int_local();
    d = r.duration(u.ms, a, b, n);
  }
  if (d < 4) return true;
  creak(t0 - Real(d * 66 / 100), t0 - Real(d * 33 / 100), creak_level(r, u));
  modal(t0, t1);
  return true;
}

bool do_son_amps(rvm::Rule& r, const UkSonAmpsUses& u) { return son_amps(r, u); }

}  // namespace

RVM_SHARED_LOCALS(do_son_amps, 40);
RVM_SHARED_DECL(do_son_amps_french);
constexpr ::rvm::SharedRule do_son_amps_french_rule = ::rvm::shared_rule<son_amps<FrenchSonAmpsUses>, 40>("do_son_amps");
RVM_SHARED_DECL(do_son_amps_italian);
constexpr ::rvm::SharedRule do_son_amps_italian_rule =
    ::rvm::shared_rule<son_amps<ItalianSonAmpsUses>, 40>("do_son_amps");
RVM_SHARED_DECL(do_glot_onset_french);
constexpr ::rvm::SharedRule do_glot_onset_french_rule =
    ::rvm::shared_rule<do_glot_onset<FrenchGlotOnsetUses, true>, 8>("do_glot_onset");
RVM_SHARED_DECL(do_glot_onset_canadian);
constexpr ::rvm::SharedRule do_glot_onset_canadian_rule =
    ::rvm::shared_rule<do_glot_onset<CanadianGlotOnsetUses>, 8>("do_glot_onset");
RVM_SHARED_DECL(do_glot_onset);
constexpr ::rvm::SharedRule do_glot_onset_rule = ::rvm::shared_rule<do_glot_onset<UkGlotOnsetUses>, 8>("do_glot_onset");
RVM_SHARED_DECL(do_glot_onset_german);
constexpr ::rvm::SharedRule do_glot_onset_german_rule =
    ::rvm::shared_rule<do_glot_onset<GermanGlotOnsetUses>, 8>("do_glot_onset");

}  // namespace lang_common::acoustic
