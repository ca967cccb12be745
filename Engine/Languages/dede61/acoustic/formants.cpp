// The German formant corrections and parameter filters: the F1-F3 targets
// of a phone moved in the German contexts that need it (a captured
// word-final -a, e after i, the e/j glide, unstressed e before r, the r of
// "vier" and the U after it, r after long oe, vocalic r after long o, y or
// oe), every formant and bandwidth filtered for the voice in force, and the
// aspiration course of the r whose source is split. The acoustic walk
// calls them for each phone; the phone is the first one at or after
// phone_ptr.
#include <cstdint>

#include "Engine/Languages/common/acoustic/breakpoints.h"
#include "Engine/Languages/common/acoustic/segment_writer.h"
#include "Engine/Languages/common/acoustic/source_steps.h"
#include "Engine/Languages/common/acoustic/tracks.h"
#include "Engine/Languages/dede61/acoustic/acoustic_rules.h"
#include "Engine/Languages/dede61/acoustic/filters.h"
#include "Engine/Languages/dede61/acoustic/phone_neighbours.h"
#include "Engine/Languages/dede61/dede61_final.h"
#include "Engine/Render/kavro_render.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/hooks/rvm_rule_hooks.h"
#include "Engine/Runtime/kernels/rvm_kernel.h"
#include "Engine/Runtime/memory/pvv_context.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_table.h"
#include "Engine/Runtime/rules/rvm_real.h"

namespace dede61::acoustic {
namespace {

using rvm::Real;
using lang_common::acoustic::put_track;
using lang_common::acoustic::source_steps::segment_layout;

#define GER_TARGET_COLUMNS(C) C(value, F1) C(value, F2) C(value, F3)
#define GER_TARGET_ROWS(R)                                                                  \
  R(final_a, "final_a") R(four_r, "four_r") R(four_und, "four_und") R(r_after_oe, "r_after_oe") \
  R(vocalic_r_first, "vocalic_r_first") R(vocalic_r_second, "vocalic_r_second")
RVM_TABLE(GerTargets, GER_TARGET_COLUMNS, GER_TARGET_ROWS);
#define GER_F2_COLUMNS(C) C(value, F2)
#define GER_F2_ROWS(R) R(labial, "labial") R(alveolar, "alveolar") R(velar, "velar") R(other, "other")
RVM_TABLE(GerFinalAF2, GER_F2_COLUMNS, GER_F2_ROWS);
#define OBS_AF_COLUMNS(C) C(value, value)
#define OBS_AF_ROWS(R) \
  R(affricate_mark, "affricate_mark") R(s_before_nasal, "s_before_nasal") R(four_r_default, "four_r_default")
RVM_TABLE(FricationGains, OBS_AF_COLUMNS, OBS_AF_ROWS);


#define GER_FORMANT_USES(X)                                \
  INSERT_USES(X)                                           \
  X(Stream, inp, "inp")                                    \
  X(Stream, syllable, "syllable")                          \
  X(Field, syllable_value, "syllable.name")                \
  X(Ptr, phone_ptr, "phone_ptr")                           \
  X(Real, seg_start, "seg_start")                          \
  X(Real, seg_end, "seg_end")                              \
  X(Real, seg_dur, "seg_dur")                              \
  X(TokenField, sr, "voice_record.sr")                     \
  X(TokenField, vocal_tract, "voice_record.vocal_tract")   \
  X(TokenField, hed_size, "voice_record.hed_size")         \
  X(Short, scale_percent, "formant_scale_percent")         \
  X(Short, gender, "voice_gender")                         \
  X(Short, f4_initial, "f4_initial_target")                \
  X(Short, f4_final, "f4_final_target")                    \
  X(Short, f5_initial, "f5_initial_target")                \
  X(Short, f5_final, "f5_final_target")                    \
  X(Short, ah_array, "ah_array")                           \
  X(Short, di_array, "di_array")                           \
  X(Short, a2f_array, "a2f_array")                         \
  X(Int, dropped, "breakpoints_dropped")                   \
  X(Value, con, "phone.class=con")                         \
  X(Value, vow, "phone.class=vow")                         \
  X(Value, ghost_none, "phone.diaph_ghost=undefined")      \
  X(Value, after_none, "phone.after=undefined")            \
  X(Value, p, "phone.name=p")                              \
  X(Value, b, "phone.name=b")                              \
  X(Value, f, "phone.name=f")                              \
  X(Value, v, "phone.name=v")                              \
  X(Value, m, "phone.name=m")                              \
  X(Value, w, "phone.name=w")                              \
  X(Value, t, "phone.name=t")                              \
  X(Value, d, "phone.name=d")                              \
  X(Value, z, "phone.name=z")                              \
  X(Value, k, "phone.name=k")                              \
  X(Value, g, "phone.name=g")                              \
  X(Value, n, "phone.name=n")                              \
  X(Value, e, "phone.name=e")                              \
  X(Value, E, "phone.name=E")                              \
  X(Value, i, "phone.name=i")                              \
  X(Value, j, "phone.name=j")                              \
  X(Value, o, "phone.name=o")                              \
  X(Value, y, "phone.name=y")                              \
  X(Value, oe, "phone.name=oe")                            \
  X(Value, r, "phone.name=r")                              \
  X(Value, R, "phone.name=R")                              \
  X(Value, U, "phone.name=U")                              \
  X(Value, pause, "phone.name=#")                          \
  X(Rule, old_r_source, "old_r_source")                    \
  X(Table<GerTargets>, targets, "ger_formant_targets")     \
  X(Table<GerFinalAF2>, final_a_f2s, "ger_final_a_f2")  \
  X(Stream, word, "word")                                  \
  X(Ptr, seg_start_ptr, "seg_start_ptr")                   \
  X(Value, s, "phone.name=s")                              \
  X(Value, ghost_T, "phone.diaph_ghost=+T")                \
  X(Short, av_array, "av_array")                           \
  X(Rule, r_voicing, "consonant_r_voicing")                \
  X(Table<FricationGains>, gains, "ger_frication_gains")   \
  FRIC_USES(X)
RVM_USES(GerFormantUses, GER_FORMANT_USES);
using U = GerFormantUses;

// Stream arrays by number.
constexpr int32_t kB3 = filters::kB3;
// The voice's gender codes (voice_gender), as the voice table holds them.
constexpr int16_t kMale = 0, kFemale = 1;

// ---- The phone and its neighbours. -----------------------------------------

uint32_t current_phone(rvm::Rule& r, const U& u) { return r.token_after(u.phone_ptr.get(r), u.phone); }
uint32_t next_phone(rvm::Rule& r, const U& u, uint32_t phone) {
  return phone == 0 ? 0 : r.next_token(rvm::tok_right(phone), u.phone);
}
uint32_t previous_phone(rvm::Rule& r, const U& u, uint32_t phone) {
  return phone == 0 ? 0 : r.next_token(rvm::tok_left(phone), u.phone, rvm::leftwards);
}
// The phone's left mark is a boundary of the input characters: the phone
// begins a piece of the text of its own.
bool at_input_boundary(rvm::Rule& r, const U& u, uint32_t phone) {
  return rvm::in_stream(r.instance(), rvm::tok_left(phone), u.inp);
}
// The mark carries the spine flag (bit 0 of its right spine link).
bool spine_flag(rvm::Rule& r, uint32_t mark) {
  return (rvm::word(mark, rvm::kword(r.instance()) - 2u) & 1u) != 0;
}
bool consonantal_R(rvm::Rule& r, const U& u, uint32_t phone) {
  return r.token_is(phone, u.R) && r.token_is(phone, u.con);
}
bool vocalic_R(rvm::Rule& r, const U& u, uint32_t phone) { return r.token_is(phone, u.R) && r.token_is(phone, u.vow); }

// ---- The context tests. ------------------------------------------------------

bool is_final_text_a(rvm::Rule& r, const U&, uint32_t phone) {
  return phone != 0 && r.native(kavro61_german_final_matches, phone, rvm::tok_right(phone)) != 0;
}

int16_t final_a_f2_of(rvm::Rule& r, const U& u, uint32_t cur) {
  const uint32_t prev = previous_phone(r, u, cur);
  const auto& t = u.final_a_f2s;
  if (cur == 0 || prev == 0) return t[GerFinalAF2::other].F2;
  if (r.token_is_any(prev, u.p, u.b, u.f, u.v, u.m, u.w)) return t[GerFinalAF2::labial].F2;
  if (r.token_is_any(prev, u.t, u.d, u.z)) return t[GerFinalAF2::alveolar].F2;
  if (r.token_is_any(prev, u.k, u.g)) return t[GerFinalAF2::velar].F2;
  return t[GerFinalAF2::other].F2;
}

int16_t e_after_i_of(rvm::Rule& r, const U& u, uint32_t cur) {
  if (!r.token_is(cur, u.e) || !r.token_is(previous_phone(r, u, cur), u.i)) return 0;
  const uint32_t next = next_phone(r, u, cur);
  if (r.token_is(next, u.r) && at_input_boundary(r, u, next) && !spine_flag(r, rvm::tok_left(next))) return 2;
  return 1;
}

bool is_e_j_glide(rvm::Rule& r, const U& u, uint32_t cur) {
  return r.token_is(cur, u.j) && r.token_is(cur, u.ghost_none) && !at_input_boundary(r, u, cur) &&
         r.token_is(previous_phone(r, u, cur), u.E);
}

bool is_unstressed_e_before_r(rvm::Rule& r, const U& u, uint32_t cur) {
  if (!r.token_is(cur, u.e)) return false;
  const uint32_t next = next_phone(r, u, cur);
  if (!(r.token_is(next, u.r) || consonantal_R(r, u, next)) || at_input_boundary(r, u, next)) return false;
  const uint32_t syllable = r.token_after(rvm::tok_left(cur), u.syllable);
  return syllable != 0 && r.field(syllable, u.syllable_value) == 0;
}

bool is_r_after_long_oe(rvm::Rule& r, const U& u, uint32_t cur) {
  return (r.token_is(cur, u.r) || consonantal_R(r, u, cur)) && !at_input_boundary(r, u, cur) &&
         r.token_is(previous_phone(r, u, cur), u.oe);
}

bool is_reduced_r_after_y_o(rvm::Rule& r, const U& u, uint32_t cur) {
  if (!vocalic_R(r, u, cur) || spine_flag(r, rvm::tok_left(cur))) return false;
  if (!r.token_is_any(previous_phone(r, u, cur), u.o, u.y, u.oe)) return false;
  const uint32_t next = next_phone(r, u, cur);
  return next == 0 || r.token_is(next, u.pause) || spine_flag(r, rvm::tok_left(next));
}

// The phones of "vier" before "und", f i r U n t, the U without an after
// mark: the r (at = 2) or the U (at = 3) is the phone cur.
bool in_four_und(rvm::Rule& r, const U& u, uint32_t cur, int at) {
  const rvm::use::Value* word[] = {&u.f, &u.i, &u.r, &u.U, &u.n, &u.t};
  if (cur == 0 || !r.token_is(cur, *word[at])) return false;
  uint32_t x = cur;
  for (int k = at - 1; k >= 0; --k)
    if (!r.token_is(x = previous_phone(r, u, x), *word[k])) return false;
  x = cur;
  for (int k = at + 1; k < 6; ++k)
    if (!r.token_is(x = next_phone(r, u, x), *word[k])) return false;
  const uint32_t vowel = at == 3 ? cur : next_phone(r, u, cur);
  return r.token_is(vowel, u.after_none);
}
bool is_number_four_r(rvm::Rule& r, const U& u, uint32_t cur) { return in_four_und(r, u, cur, 2); }
bool is_number_four_und(rvm::Rule& r, const U& u, uint32_t cur) { return in_four_und(r, u, cur, 3); }

// The phone begins its syllable: its left mark is a boundary of the
// syllable stream.
bool syllable_initial(rvm::Rule& r, const U& u, uint32_t phone) {
  return rvm::in_stream(r.instance(), rvm::tok_left(phone), u.syllable);
}

// An r realised as a consonant: one that begins its syllable, has nothing
// or no vowel before it, or is the r of "vier" before "und" (the other r
// after a vowel is vocalic).
bool is_consonant_r(rvm::Rule& r, const U& u) {
  const uint32_t cur = current_phone(r, u);
  if (!r.token_is(cur, u.r)) return false;
  const uint32_t prev = previous_phone(r, u, cur);
  return syllable_initial(r, u, cur) || prev == 0 || !r.token_is(prev, u.vow) || is_number_four_r(r, u, cur);
}

// The /r/ source class of the phone, from the duration stage's rule; a
// rule that does not answer gives 0, no class.
int16_t old_r_source_of(rvm::Rule& r, const U& u) {
  const rvm::ShortVar s = r.short_local(0);
  return r.call(u.old_r_source, s) ? s.get() : 0;
}

// ---- The filter and the writers. ---------------------------------------------

// What the filter reads of the voice in force and of the phone's upper
// formants: read once for all the values of a segment's writing, which
// changes none of it.
struct VoiceFilter {
  filters::Voice voice;  // female: not a male voice, as head size asks
  bool female;           // the female gender, as the 8000 Hz correction asks
  int32_t rate;
  bool F4_own, F5_own;
};
VoiceFilter voice_filter(rvm::Rule& r, const U& u) {
  const int32_t gender = u.gender.get(r);
  return VoiceFilter{{u.hed_size.get(r), u.vocal_tract.get(r), u.scale_percent.get(r), gender != kMale},
                     gender == kFemale,
                     u.sr.get(r),
                     u.f4_initial.get(r) > 0 || u.f4_final.get(r) > 0,
                     u.f5_initial.get(r) > 0 || u.f5_final.get(r) > 0};
}

int16_t filter(rvm::Rule& r, const U& u, const VoiceFilter& f, int32_t array, int32_t value) {
  // B1, B2 and the tracks after B5 no correction moves.
  if (!filters::moves(array)) return static_cast<int16_t>(value);
  int32_t v = value;
  if (array == kB3 && v >= 1 && is_r_after_long_oe(r, u, current_phone(r, u))) v = 200;
  const filters::Voice& voice = f.voice;
  if (voice.head != 50) v = filters::head_size(array, v, voice);
  if (array >= 1 && array <= 5 && f.female) {
    // The renderer's raising of a female voice's formants, nothing else of
    // its filter: head size and rate are neutral here.
    kavro_voice_filter raise{50, 1, 11025, 100, 0};
    if (f.F4_own) raise.flags |= 8;
    if (f.F5_own) raise.flags |= 16;
    v = kavro_voice_filter_endpoint(&raise, array, v);
  }
  if (f.rate == 8000) v = filters::eight_khz(array, v, filters::Voice{voice.head, voice.tract, voice.scale, f.female});
  return static_cast<int16_t>(v);
}
// One value on its own.
int16_t filter(rvm::Rule& r, const U& u, int32_t array, int32_t value) {
  if (!filters::moves(array)) return static_cast<int16_t>(value);
  return filter(r, u, voice_filter(r, u), array, value);
}

int32_t r_source(rvm::Rule& r, const U& u, int32_t array, int32_t value) {
  if (array == u.a2f_array.get(r) && value == 0 && is_number_four_r(r, u, current_phone(r, u))) return 50;
  const bool ah = array == u.ah_array.get(r), di = array == u.di_array.get(r);
  if (!(ah || di) || !is_consonant_r(r, u)) return value;
  const int16_t s = old_r_source_of(r, u);
  if (s == 3) return ah ? 53 : 0;
  if (di && (s == 1 || s == 2)) return 0;
  return ah && value > 0 ? value + 1 : value;
}

// A value of the source writer on its track; a value the track refuses is
// counted and said.
void put_counted(rvm::Rule& r, const U& u, int32_t array, int32_t value, Real from, Real to) {
  const int32_t answer = r.native(kavro61_submit_interval, array, value, from.word(), to.word());
  lang_common::acoustic::count_refusal(r, u.dropped, answer, array, from);
}
void put(rvm::Rule& r, const U& u, int32_t array, int32_t value, Real from, Real to) {
  put_counted(r, u, array, r_source(r, u, array, value), from, to);
}

// ---- The rules. ---------------------------------------------------------------

// doF's steps for formant F from x to y of the phone cur, through the
// voice filter f.
void write_formant(rvm::Rule& r, const U& u, const VoiceFilter& f, uint32_t cur, int32_t F, int32_t x, int32_t y) {
  const bool F1_3 = F >= 1 && F <= 3;
  const auto& tab = u.targets;
  const auto value_for = [&](GerTargets::Row row) -> int32_t {
    return F == 1 ? tab[row].F1 : F == 2 ? tab[row].F2 : tab[row].F3;
  };
  const auto both = [&](int32_t to) {
    if (x > 0) x = to;
    if (y > 0) y = to;
  };
  // 1. A captured word-final -a runs three quarters of the way to its
  // targets, its F2 onset by the consonant before it.
  if (F1_3 && is_final_text_a(r, u, cur)) {
    const int32_t t = value_for(GerTargets::final_a);
    const int32_t g = F == 2 ? final_a_f2_of(r, u, cur) : t;
    const int32_t x0 = x;
    if (x > 0) x = (x + 3 * g) / 4;
    if (y > 0) y = (y + 3 * t) / 4;
    else if (x0 > 0 && y == -1) y = (x0 + 3 * t) / 4;
  }
  // 2. e after i.
  if ((F == 1 || F == 2) && x > 0) {
    if (const int16_t e = e_after_i_of(r, u, cur); e != 0) {
      if (F == 1) {
        x = e == 2 ? 400 : 370;
      } else if (e == 2) {
        x = 2050;
        if (y > 0) y = 2050;
      }
    }
  }
  // 3. The e/j glide, from the request's glide options.
  if (F1_3 && is_e_j_glide(r, u, cur)) {
    const pvv_glide_options o = pvv_tls.glide_options;
    both(F == 1 ? (6 * o.dial1 - 300) / 5 + 285 : F == 2 ? 2400 - 6 * o.dial2 : 3050 - 4 * (o.dial2 + o.dial3));
  }
  // 4. Unstressed e before r.
  if (F == 2 && is_unstressed_e_before_r(r, u, cur)) both(2150);
  // 5. The r of "vier" and the U after it.
  if (F1_3) {
    if (is_number_four_r(r, u, cur)) both(value_for(GerTargets::four_r));
    else if (is_number_four_und(r, u, cur)) both(value_for(GerTargets::four_und));
  }
  // 6. r after long oe.
  if (F1_3 && is_r_after_long_oe(r, u, cur)) both(value_for(GerTargets::r_after_oe));
  // 7. Vocalic r after long o, y, oe.
  if (F1_3 && is_reduced_r_after_y_o(r, u, cur)) {
    if (x > 0) x = value_for(GerTargets::vocalic_r_first);
    if (y > 0) y = value_for(GerTargets::vocalic_r_second);
  }
  // 8. A segment too short for a movement gets one averaged target.
  const Real t0 = u.seg_start.get(r), t1 = u.seg_end.get(r);
  if (x > 0) {
    if (u.seg_dur.get(r).word() <= 159999 && y > 0) {
      x = static_cast<uint16_t>(x + y) / 2;
      y = -1;
    }
    const int16_t v = filter(r, u, f, F, x);
    put_track(r, F, v, t0, t0);
    if (y == -1) put_track(r, F, v, t1, t1);
  }
  // 9.
  if (y > 0) put_track(r, F, filter(r, u, f, F, y), x == -1 ? t0 : t1, t1);
}

bool doF(rvm::Rule& r, const U& u, rvm::ShortVar formant, rvm::ShortVar first, rvm::ShortVar second) {
  write_formant(r, u, voice_filter(r, u), current_phone(r, u), formant.get(), first.get(), second.get());
  return true;
}

// run_filters(array, value): the value as the voice's filter leaves it.
bool run_filters(rvm::Rule& r, const U& u, rvm::ShortVar array, rvm::ShortVar value) {
  return value.set(r, filter(r, u, array.get(), value.get()));
}

// get_amp_scale(param, value, scale): one dB per 200 Hz that the voice's
// filter moves the formant, toward zero; the filter asked straight, beside
// it here.
bool get_amp_scale(rvm::Rule& r, const U& u, rvm::ShortVar param, rvm::ShortVar value, rvm::ShortVar scale) {
  const int32_t shift = filter(r, u, param.get(), value.get()) - value.get();
  scale.set(r, shift == 0 ? 0 : (Real(shift) * Real::raw(50)).to_int());
  return true;
}

// consonant_r_source(array, value): the value the /r/ source writes.
bool consonant_r_source(rvm::Rule& r, const U& u, rvm::ShortVar array, rvm::ShortVar value) {
  return value.set(r, static_cast<int16_t>(r_source(r, u, array.get(), value.get())));
}

// The value writer: a consonantal r's source adjustments, and the split
// source of the old r, whose aspiration rises and falls twice over it.
void append_value(rvm::Rule& r, const U& u, int32_t a, int32_t val, Real start, Real end) {
  // The array first: the source class is a rule of its own, and only the
  // aspiration track asks for it (most values written are of other tracks).
  if (a == u.ah_array.get(r) && old_r_source_of(r, u) == 1) {
    const int32_t s = u.seg_start.get(r).word(), e = u.seg_end.get(r).word(), d = e - s;
    const int32_t s70 = s + 7 * d / 10;
    const int32_t from = start.word(), to = end.word();
    if (d >= 60000 && s70 + 20000 < e) {
      if (val == 27 && from == s && to < e) {
        const auto piece = [&](int32_t v, int32_t p, int32_t q) {
          put_counted(r, u, a, v, Real::raw(p), Real::raw(q));
        };
        piece(28, s, s + d / 5);
        piece(49, s + d / 5 + 10000, s + d / 2);
        piece(28, s + d / 2 + 10000, s70 + 10000);
        piece(53, s70 + 20000, e);
        return;
      }
      if (val == 52 && from > s && to == e) return;
    }
  }
  put(r, u, a, val, start, end);
}

bool addStreamArraySsVal(rvm::Rule& r, const U& u, rvm::IntVar array, rvm::IntVar value, rvm::RealVar start,
                         rvm::RealVar end) {
  append_value(r, u, array.get(), value.get(), start.get(), end.get());
  return true;
}

// insert_acoustic_vals(): the common writing of the segment, each
// formant through doF and each bandwidth through the German voice filter.
// Both are this file's own, so a formant and a bandwidth go to them
// straight rather than through a rule call each: ten a segment add up.
// The phone and the voice they read are the same for all ten.
bool insert_acoustic_vals(rvm::Rule& r, const U& u) {
  const VoiceFilter f = voice_filter(r, u);
  const uint32_t cur = current_phone(r, u);
  lang_common::acoustic::segment_writer::insert_segment(
      r, u, [&](int32_t track, int32_t value) { return static_cast<int32_t>(filter(r, u, f, track, value)); },
      [&](rvm::ShortVar track, rvm::ShortVar on, rvm::ShortVar off) {
        write_formant(r, u, f, cur, track.get(), on.get(), off.get());
      });
  return true;
}

// do_fric_amps(a1f, a2f, a3f, a4f, a5f, ab, af, t0, t1, left, right): the
// common writing, each parallel amplitude through the value writer (the
// /r/ source, the count of refused breakpoints), then AF through doAF.
// The writer is this file's own, so each value goes to it straight rather
// than through a rule call of its own: six a segment add up.
bool do_fric_amps(rvm::Rule& r, const U& u, rvm::ShortVar a1f, rvm::ShortVar a2f, rvm::ShortVar a3f,
                  rvm::ShortVar a4f, rvm::ShortVar a5f, rvm::ShortVar ab, rvm::ShortVar af, rvm::RealVar t0,
                  rvm::RealVar t1, rvm::PtrVar left, rvm::PtrVar right) {
  const auto write = [&](const rvm::use::Short& track, int32_t value, Real from, Real to) {
    append_value(r, u, track.get(r), value, from, to);
  };
  lang_common::acoustic::segment_writer::fric_amps(r, u, write, a1f, a2f, a3f, a4f, a5f, ab, af, t0, t1, left, right);
  return true;
}

// ---- The voicing and frication entries. ----------------------------------------
// The runtime's voicing and frication kernels with the German gains (a
// consonantal /r/ a little louder, a captured word-final -a a little
// softer, the affricate marks a request may ask for, /s/ before a nasal,
// the labiodentals by output rate). The r and -a tests they read are this
// file's, asked straight rather than through a rule call each.

// The voicing kernel offers each interval to the /r/ voicing rule first;
// the kernel runs inside doAV, whose rule frame the offer runs in.
thread_local rvm::Rule* offering_rule = nullptr;
thread_local const U* offering_uses = nullptr;

// 1 when the /r/ voicing rule wrote the interval itself.
int32_t offer_to_r_voicing(void*, int32_t track, int32_t value, int32_t a, int32_t b) {
  rvm::Rule* r = offering_rule;
  if (r == nullptr) return 0;
  const rvm::IntVar t = r->int_local(track), v = r->int_local(value);
  const rvm::RealVar from = r->real_local(Real::raw(a)), to = r->real_local(Real::raw(b));
  return r->call(offering_uses->r_voicing, t, v, from, to) ? 1 : 0;
}

bool doAV(rvm::Rule& r, const U& u, rvm::ShortVar value, rvm::RealVar start, rvm::RealVar end,
          rvm::PtrVar from, rvm::PtrVar to) {
  const int32_t gain = (is_consonant_r(r, u) ? 1 : 0) - (is_final_text_a(r, u, current_phone(r, u)) ? 1 : 0);
  const rvm_segment_layout* l = r.native(segment_layout);
  if (l == nullptr) return false;
  rvm::Rule* const outer_rule = offering_rule;
  const U* const outer_uses = offering_uses;
  offering_rule = &r;
  offering_uses = &u;
  const int32_t answer = r.native(kavro61_segment_voicing_custom, l, value.offset(), start.offset(), end.offset(),
                                  from.offset(), to.offset(), gain, &offer_to_r_voicing);
  offering_rule = outer_rule;
  offering_uses = outer_uses;
  return answer == 0;
}

// The affricate mark of the t and s of a word-initial or v-joined ts, and
// of the v after it.
bool affricate_marked(rvm::Rule& r, const U& u, uint32_t cur) {
  const int32_t ph = u.phone;
  const auto is_tT = [&](uint32_t x) { return r.token_is(x, u.t) && r.token_is(x, u.ghost_T); };
  const auto is_sT = [&](uint32_t x) { return r.token_is(x, u.s) && r.token_is(x, u.ghost_T); };
  const auto plain_v = [&](uint32_t x) { return r.token_is(x, u.v) && r.token_is(x, u.ghost_none); };
  const auto marked_t = [&](uint32_t t) {
    if (phones::boundary_before(r, t, ph, u.word)) return true;
    const uint32_t s = phones::next(r, t, ph), v = phones::next(r, s, ph);
    return is_sT(s) && plain_v(v) && !phones::boundary_before(r, v, ph, u.syllable);
  };
  if (is_tT(cur)) return marked_t(cur);
  if (is_sT(cur)) {
    const uint32_t t = phones::previous(r, cur, ph);
    return is_tT(t) && marked_t(t);
  }
  if (plain_v(cur) && !phones::boundary_before(r, cur, ph, u.syllable)) {
    const uint32_t s = phones::previous(r, cur, ph), t = phones::previous(r, s, ph);
    return is_sT(s) && is_tT(t);
  }
  return false;
}

bool doAF(rvm::Rule& r, const U& u, rvm::ShortVar value, rvm::RealVar start, rvm::RealVar end,
          rvm::PtrVar from, rvm::PtrVar to) {
  const int32_t ph = u.phone;
  const auto& t = u.gains;
  const uint32_t cur = phones::current(r, u.seg_start_ptr.get(r), ph);
  const bool markers = r.native(kavro61_german_affricate_markers) != 0;
  int32_t gain = (is_consonant_r(r, u) ? 1 : 0) +
                 (markers && affricate_marked(r, u, cur) ? t[FricationGains::affricate_mark].value : 0);
  const uint32_t next = phones::next(r, cur, ph);
  if (r.token_is(cur, u.s) && r.token_is(cur, u.ghost_none) && phones::boundary_before(r, cur, ph, u.word) &&
      next != 0 && !phones::boundary_before(r, next, ph, u.syllable) && r.token_is_any(next, u.m, u.n))
    gain += t[FricationGains::s_before_nasal].value;
  else if (r.token_is_any(cur, u.f, u.v))
    gain += r.native(kavro61_labiodental_gain);
  const int32_t fallback = is_number_four_r(r, u, current_phone(r, u)) ? t[FricationGains::four_r_default].value : 0;
  const rvm_segment_layout* l = r.native(segment_layout);
  if (l == nullptr) return false;
  return r.native(kavro61_segment_frication_gain_default, l, value.offset(), start.offset(), end.offset(),
                  from.offset(), to.offset(), gain, fallback) == 0;
}

// The context tests as rules: a test succeeds when it holds; the two that
// answer a number write it into their one parameter.
bool final_text_a(rvm::Rule& r, const U& u) { return is_final_text_a(r, u, current_phone(r, u)); }
bool final_a_f2(rvm::Rule& r, const U& u, rvm::ShortVar f2) { return f2.set(r, final_a_f2_of(r, u, current_phone(r, u))); }
bool e_after_i(rvm::Rule& r, const U& u, rvm::ShortVar answer) {
  return answer.set(r, e_after_i_of(r, u, current_phone(r, u)));
}
bool e_j_glide(rvm::Rule& r, const U& u) { return is_e_j_glide(r, u, current_phone(r, u)); }
bool unstressed_e_before_r(rvm::Rule& r, const U& u) { return is_unstressed_e_before_r(r, u, current_phone(r, u)); }
bool r_after_long_oe(rvm::Rule& r, const U& u) { return is_r_after_long_oe(r, u, current_phone(r, u)); }
bool reduced_r_after_y_o(rvm::Rule& r, const U& u) { return is_reduced_r_after_y_o(r, u, current_phone(r, u)); }
bool number_four_r(rvm::Rule& r, const U& u) { return is_number_four_r(r, u, current_phone(r, u)); }
bool number_four_und(rvm::Rule& r, const U& u) { return is_number_four_und(r, u, current_phone(r, u)); }
bool consonant_r(rvm::Rule& r, const U& u) { return is_consonant_r(r, u); }

}  // namespace

RVM_SHARED(doF);
// The filter's own row takes the rule form of run_filters: descriptors
// reach the plain filter through it.
RVM_SHARED_AS(filter_endpoint, run_filters);
RVM_SHARED(run_filters);
RVM_SHARED(get_amp_scale);
RVM_SHARED(addStreamArraySsVal);
RVM_SHARED_LOCALS(insert_acoustic_vals, 16);
RVM_SHARED(do_fric_amps);
RVM_SHARED_LOCALS(doAV, 8);
RVM_SHARED(doAF);
RVM_SHARED(consonant_r_source);
RVM_SHARED(final_text_a);
RVM_SHARED(final_a_f2);
RVM_SHARED(e_after_i);
RVM_SHARED(e_j_glide);
RVM_SHARED(unstressed_e_before_r);
RVM_SHARED(r_after_long_oe);
RVM_SHARED(reduced_r_after_y_o);
RVM_SHARED(number_four_r);
RVM_SHARED(number_four_und);
RVM_SHARED(consonant_r);

}  // namespace dede61::acoustic
