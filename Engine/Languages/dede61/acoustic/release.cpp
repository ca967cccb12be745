// The German release of a voiced stop or nasal and the voice bar of a
// voiced obstruent: a target rule asks for the release (its voicing and
// aspiration and how long it lasts into the next phone) or for the voice
// bar (the closure's voicing and tilt, left out where the context would
// make it sound as a vowel or a fricative); every segment then writes its
// release, and the last nucleus of a sentence its breathy offset.
#include <cstdint>
#include <vector>

#include "Engine/Languages/common/acoustic/phone_walk.h"
#include "Engine/Languages/common/acoustic/source_steps.h"
#include "Engine/Languages/dede61/acoustic/acoustic_rules.h"
#include "Engine/Languages/dede61/acoustic/phone_neighbours.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_table.h"
#include "Engine/Runtime/rules/rvm_real.h"

namespace dede61::acoustic {
namespace release {
namespace {

using lang_common::acoustic::source_steps::k;
using rvm::Real;

#define REL_COLUMNS(C) C(value, value)
#define REL_ROWS(R)                                                                                 \
  R(release_cap, "release_cap") R(voice_bar_TL, "voice_bar_TL") R(voice_bar_AV_full, "voice_bar_AV_full") \
  R(voice_bar_AV, "voice_bar_AV") R(closing_AH, "closing_AH") R(closing_base, "closing_base")
RVM_TABLE(ReleaseValues, REL_COLUMNS, REL_ROWS);

#define REL_FINAL_USES(X)                  \
  X(Real, seg_end, "seg_end")              \
  X(Real, next_seg_end, "next_seg_end")    \
  X(Real, release_time, "release_time")    \
  X(Short, release_AV, "release_AV")       \
  X(Short, release_AH, "release_AH")       \
  X(Table<ReleaseValues>, values, "ger_release_values")
RVM_USES(FinalReleaseUses, REL_FINAL_USES);

// The release lasts half the next phone, but 30 ms once that phone is
// longer than 30 ms (so a 31 ms phone gets the full 30, not 15.5).
bool final_voiced_release(rvm::Rule& r, const FinalReleaseUses& u, rvm::ShortVar av, rvm::ShortVar ah) {
  u.release_AV.set(r, av.get());
  u.release_AH.set(r, ah.get());
  const int32_t d = (u.next_seg_end.get(r) - u.seg_end.get(r)).to_int();
  const int32_t cap = u.values[ReleaseValues::release_cap].value;
  const Real offset = d > cap ? Real(cap) : Real(d) * k(5000);
  return u.release_time.set(r, u.seg_end.get(r) + offset);
}

#define REL_VOICE_BAR_USES(X)                        \
  X(Stream, phone, "phone")                          \
  X(Ptr, seg_start_ptr, "seg_start_ptr")             \
  X(Value, fric, "phone.manner_of_artic=fric")       \
  X(Value, stop, "phone.manner_of_artic=stop")       \
  X(Value, nas, "phone.manner_of_artic=nas")         \
  X(Value, voiceless, "phone.voicing=~voic")         \
  X(Value, l, "phone.name=l")                        \
  X(Value, d, "phone.name=d")                        \
  X(Short, num_formants, "num_formants")             \
  X(Short, AV_val, "AV_val")                         \
  X(Short, TL_val, "TL_val")                         \
  X(Table<ReleaseValues>, values, "ger_release_values")
RVM_USES(VoiceBarUses, REL_VOICE_BAR_USES);

bool do_voice_bar(rvm::Rule& r, const VoiceBarUses& u) {
  const int32_t ph = u.phone;
  const uint32_t cur = phones::current(r, u.seg_start_ptr.get(r), ph);
  const uint32_t prev = phones::previous(r, cur, ph), next = phones::next(r, cur, ph);
  const bool left_out = prev == 0 || r.token_is(prev, u.fric) ||
                        (r.token_is(prev, u.voiceless) && r.token_is(prev, u.stop)) || r.token_is(next, u.fric) ||
                        (r.token_is(prev, u.l) && r.token_is(cur, u.d));
  if (left_out) return true;
  const auto& t = u.values;
  u.TL_val.set(r, static_cast<int16_t>(t[ReleaseValues::voice_bar_TL].value));
  const bool full = u.num_formants.get(r) == 3 || r.token_is(prev, u.nas);
  return u.AV_val.set(r, static_cast<int16_t>(t[full ? ReleaseValues::voice_bar_AV_full : ReleaseValues::voice_bar_AV].value));
}

#define REL_DO_RELEASE_USES(X)                         \
  X(Stream, phone, "phone")                            \
  X(Stream, word, "word")                              \
  X(Stream, ms, "Ms")                                  \
  X(Value, after_h, "phone.after=h")                   \
  X(Value, pause, "phone.name=#")                      \
  X(Ptr, seg_end_ptr, "seg_end_ptr")                   \
  X(Ptr, next_phone_end_ptr, "next_phone_end_ptr")     \
  X(Ptr, nucleus_end_ptr, "nucleus_end_ptr")           \
  X(Ptr, sentence_end_ptr, "sentence_end_ptr")         \
  X(Real, seg_end, "seg_end")                          \
  X(Real, next_seg_end, "next_seg_end")                \
  X(Real, release_time, "release_time")                \
  X(Short, release_AV, "release_AV")                   \
  X(Short, release_AH, "release_AH")                   \
  X(Short, AH_val, "AH_val")                           \
  X(Short, AH_set, "AH_set")                           \
  X(Short, breathy_AH, "breathy_AH")                   \
  X(Short, breathy_AH_fixed, "breathy_AH_fixed")       \
  X(Short, breathy_TL, "breathy_TL")                   \
  X(Short, AH_index, "AH_index")                       \
  X(Short, TL_index, "TL_index")                       \
  X(TokenField, breathi, "voice_record.breathi")       \
  X(TokenField, tract, "voice_record.vocal_tract")     \
  X(Rule, append, "addStreamArraySsVal")               \
  X(Rule, doAV, "doAV")                                \
  X(Table<ReleaseValues>, values, "ger_release_values")
RVM_USES(DoReleaseUses, REL_DO_RELEASE_USES);

// The French release: the sentence's last word (a pause word) bounds the
// closing aspiration in place of the sentence's end, the pause is the
// program's pause literal, no phone after /h/ takes the aspiration over,
// and the closing levels are the program's own.
#define REL_CLOSING_COLUMNS(C) C(value, value)
#define REL_CLOSING_ROWS(R) R(closing_AH, "closing_AH") R(closing_base, "closing_base")
RVM_TABLE(ClosingValues, REL_CLOSING_COLUMNS, REL_CLOSING_ROWS);
#define REL_FRENCH_RELEASE_USES(X)                     \
  X(Stream, phone, "phone")                            \
  X(Stream, word, "word")                              \
  X(Stream, ms, "Ms")                                  \
  X(Text, pause, "acoustic.P39")                       \
  X(Ptr, seg_end_ptr, "seg_end_ptr")                   \
  X(Ptr, next_phone_end_ptr, "next_seg_end_ptr")       \
  X(Ptr, nucleus_end_ptr, "nuc_end_ptr")               \
  X(Ptr, sentence_end_ptr, "last_word_ptr")            \
  X(Real, seg_end, "seg_end_time")                     \
  X(Real, next_seg_end, "next_seg_end_time")           \
  X(Real, release_time, "release_end_time")            \
  X(Short, release_AV, "av_release")                   \
  X(Short, release_AH, "ah_release")                   \
  X(Short, AH_val, "ah_target")                        \
  X(Short, AH_set, "ah_target_set")                    \
  X(Short, breathy_AH, "breath_ah")                    \
  X(Short, breathy_AH_fixed, "breath_ah_lock")         \
  X(Short, breathy_TL, "breath_tl")                    \
  X(Short, AH_index, "AH_track")                       \
  X(Short, TL_index, "TL_track")                       \
  X(TokenField, breathi, "cur_klatt.breathi")          \
  X(TokenField, tract, "cur_klatt.vocal_tract")        \
  X(Rule, append, "addStreamArraySsVal")               \
  X(Rule, doAV, "doAV")                                \
  X(Table<ClosingValues>, closing, "fren_closing_aspiration")
RVM_USES(FrenchReleaseUses, REL_FRENCH_RELEASE_USES);

// The positions between the segment and the next phone: the segment's end
// and the marks after it up to the next phone's token.
std::vector<uint32_t> marks_after_segment(rvm::Rule& r, uint32_t end, int32_t phone) {
  std::vector<uint32_t> marks;
  rvm::Walk walk = r.walk();
  for (uint32_t m = end; rvm::is_mark(m); m = rvm::right(r.instance(), m, phone)) {
    walk.step();
    marks.push_back(m);
  }
  return marks;
}
int index_of(const std::vector<uint32_t>& marks, uint32_t m) {
  for (std::size_t i = 0; i < marks.size(); ++i)
    if (m != 0 && marks[i] == m) return static_cast<int>(i);
  return -1;
}

template <class U>
bool do_release(rvm::Rule& r, const U& u) {
  const rvm::IntVar track = r.int_local(), value = r.int_local();
  const rvm::ShortVar av = r.short_local();
  const rvm::PtrVar mark = r.ptr_local();
  const auto write = [&](const rvm::use::Short& parameter, int32_t v, const auto& from, const auto& to) {
    track.set(r, parameter.get(r));
    value.set(r, v);
    r.call(u.append, track, value, from, to);
  };
  const int32_t ph = u.phone;
  const std::vector<uint32_t> marks = marks_after_segment(r, u.seg_end_ptr.get(r), ph);
  const uint32_t next = marks.empty() ? 0 : r.next_token(marks.back(), ph);
  // The closing levels and the pause: the German table and pause phone, or
  // the French ones.
  int32_t closing_AH = 0, closing_base = 0;
  bool pause_next = false;
  if constexpr (requires { u.closing; }) {
    closing_AH = u.closing[ClosingValues::closing_AH].value;
    closing_base = u.closing[ClosingValues::closing_base].value;
    pause_next = r.token_named(next, u.pause);
  } else {
    closing_AH = u.values[ReleaseValues::closing_AH].value;
    closing_base = u.values[ReleaseValues::closing_base].value;
    pause_next = r.token_is(next, u.pause);
  }
  // A. The breathy offset after the sentence's last nucleus, before the
  // closing pause.
  const int nucleus = index_of(marks, u.nucleus_end_ptr.get(r)), end = index_of(marks, u.sentence_end_ptr.get(r));
  if (nucleus >= 0 && end >= nucleus && end + 1 < static_cast<int>(marks.size()) && pause_next) {
    // French takes the mark stepped over as the end of the phone after.
    if constexpr (requires { u.closing; }) lang_common::acoustic::phone_walk::put(r, u.next_phone_end_ptr, marks[end + 1]);
    const int16_t rel = u.release_AH.get(r);
    const auto above = [&](int16_t base) { return (Real(closing_base) + Real(base) * k(1000)).to_int(); };
    if (u.breathi.get(r) == 0 || u.breathy_AH_fixed.get(r) == 1)
      write(u.AH_index, rel != 0 ? rel : closing_AH, u.seg_end, u.next_seg_end);
    else if (u.tract.get(r) == 1 && u.AH_set.get(r) == 1) {
      if (rel == 0) write(u.AH_index, above(u.AH_val.get(r)), u.seg_end, u.next_seg_end);
    } else {
      write(u.AH_index, rel != 0 ? rel : above(u.breathy_AH.get(r)), u.seg_end, u.next_seg_end);
    }
    return true;
  }
  // B. The release's voicing and aspiration, unless the next word begins
  // with a phone after /h/, whose own rule gives the aspiration.
  bool h_takes_over = false;
  if constexpr (requires { u.after_h; }) {
    bool word_edge = false;
    for (const uint32_t m : marks) word_edge = word_edge || rvm::in_stream(r.instance(), m, u.word);
    h_takes_over = word_edge && r.token_is(next, u.after_h);
  }
  if (u.release_AH.get(r) != 0 && !h_takes_over) {
    if (marks.size() > 1) lang_common::acoustic::phone_walk::put(r, u.next_phone_end_ptr, marks[1]);
    if (u.release_time.get(r).word() == 0) {
      av.set(r, u.release_AV.get(r));
      r.call(u.doAV, av, u.seg_end, u.next_seg_end, u.seg_end_ptr, u.next_phone_end_ptr);
    }
    write(u.AH_index, u.release_AH.get(r), u.seg_end, u.next_seg_end);
  }
  // C. A timed voiced release: voiced with the word's tilt up to the
  // release time, voiceless after it.
  const Real release = u.release_time.get(r);
  if (release.word() == 0) return true;
  const int32_t length = (release - u.seg_end.get(r)).to_int();
  if (length < 1) return true;
  const uint32_t split = r.native(vsplit_time, u.ms, u.seg_end_ptr.get(r), length);
  if (split == 0) return true;
  lang_common::acoustic::phone_walk::put(mark, split);
  av.set(r, u.release_AV.get(r));
  r.call(u.doAV, av, u.seg_end, u.release_time, u.seg_end_ptr, mark);
  write(u.TL_index, u.breathy_TL.get(r), u.seg_end, u.release_time);
  av.set(r, 0);
  r.call(u.doAV, av, u.release_time, u.next_seg_end, mark, u.next_phone_end_ptr);
  write(u.TL_index, 0, u.release_time, u.next_seg_end);
  return true;
}

}  // namespace
}  // namespace release

constexpr ::rvm::SharedRule final_voiced_release_rule =
    ::rvm::shared_rule<release::final_voiced_release>("final_voiced_release");
constexpr ::rvm::SharedRule do_release_rule = ::rvm::shared_rule<release::do_release<release::DoReleaseUses>, 8>("do_release");
constexpr ::rvm::SharedRule do_release_french_rule =
    ::rvm::shared_rule<release::do_release<release::FrenchReleaseUses>, 8>("do_release");
constexpr ::rvm::SharedRule do_voice_bar_rule = ::rvm::shared_rule<release::do_voice_bar>("do_voice_bar");

}  // namespace dede61::acoustic
