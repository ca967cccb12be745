// A line of phones on a French program (French of France's unless
// another dialect's is given) for the source and amplitude rules, with the
// parameter tracks they write read back.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Languages/frfr61/frfr61_program.h"
#include "Engine/Runtime/acoustic/rvm_stream_array.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/program/rvm_data.h"
#include "Engine/Runtime/program/rvm_handles.h"
#include "tests/Engine/Languages/frfr61/word_chart.h"

namespace frfr61_test {

using Points = std::vector<std::pair<int32_t, int32_t>>;

// The unnamed track numbers are written as plain literals in SetUp(), which stores these same
// numbers in the program's track globals, so the rules write to the tracks that track() reads.
constexpr int kTL = 15, kOQ = 16, kDI = 18, kAH = 20, kAF = 21, kA1F = 22;

// A line of phones, blank-separated: "|" ends a word (and its syllable),
// "." a syllable, "!" an intonation phrase; the phone in hand is written
// "[name]". After a name "=n" gives it n ms (50 by default), "^g" a
// glottal onset, "^a" an aspirated transition, "^d" the nondel mark,
// "^n" nasality, "^s" stress 0 spelled out; "~n" before a phone is n ms
// of time without a phone. The phrase's type is given apart.
class SourceChart : public program_test::Instance {
 protected:
  explicit SourceChart(int32_t dialect = French::kDialect) : Instance(dialect) {}
  void SetUp() override {
    Instance::SetUp();
    // fresh() runs SetUp() again on the same fixture, so the arrays are created only when the
    // instance has none.
    if (streamArrayCount(in_) == 0) {
      ASSERT_EQ(createStreamArrays(in_, rvm_tracks::kStandardCount), 1);
    }
    voice("breathi", 0);
    voice("vocal_tract", 0);
    voice("sr", 11025);
    voice("diplo", 0);
    for (const auto& [name, track] : std::vector<std::pair<const char*, int>>{
             {"TL_track", kTL}, {"OQ_track", kOQ}, {"DI_track", kDI}, {"AH_track", kAH}, {"AF_track", kAF},
             {"A1F_track", 22}, {"A2F_track", 23}, {"A3F_track", 24}, {"A4F_track", 25}, {"A5F_track", 26},
             {"AB_track", 27}, {"AV_track", 19}})
      set_global(name, static_cast<int16_t>(track));
    set_global("oq_default", 50);
    // With -1 a target counts as not set by any rule, and the voice's own value applies, such as
    // the open quotient of 50 above.
    set_global("oq_target", -1);
    set_global("di_target", -1);
  }
  // Gives each case of a loop a newly set up instance. It must come before lay() and the case's
  // own values, which it would otherwise discard.
  void fresh() {
    TearDown();
    SetUp();
  }
  void voice(const char* field, int v) {
    rvm::LangScope scope(program_->lang);
    rvm::set_token_variable_field(rvm::global_value(in_, handle("cur_klatt")),
                                  rvm::field_number(manifest(), "klatt", field), v);
  }
  // The program counts time in ten-thousandths of a millisecond, so 50 ms is stored as 500000.
  void set_ms(const char* name, int32_t ms) { rvm::set_int(in_, handle(name), ms * 10000); }

  // Builds the chart from left to right, then points the program's segment variables at the
  // bracketed phone. The line needs such a phone, or the assertion after the loop fails. A failed
  // assertion leaves only lay(), not the test that called it.
  void lay(const std::string& line, const char* phrase_type = ",") {
    rvm::LangScope scope(program_->lang);
    const int ph = stream("phone"), ms = stream("Ms");
    const rvm_chart_state* c = rvm::chart(in_);
    uint32_t last = c->start_mark;
    ASSERT_EQ(vdef_proj(in_, last, ms), 1);
    std::vector<uint32_t> starts;  // each phone's start mark
    std::vector<std::pair<uint32_t, char>> edges;
    std::vector<int> lengths;
    int current = -1, t = 0, gap = 0;
    starts_.clear();
    std::istringstream in(line);
    for (std::string w; in >> w;) {
      // A boundary sign adds no time; it only notes the mark reached so far, and the units are
      // inserted once all phones are laid.
      if (w == "|" || w == "." || w == "!") {
        edges.push_back({last, w[0]});
        continue;
      }
      if (w[0] == '~') {
        gap = std::stoi(w.substr(1));
        gap_start_ = last;
        uint32_t next = pvv::ref(vins_sync(in_, ph, last, c->end_mark));
        ASSERT_EQ(vdef_proj(in_, next, ms), 1);
        insert_short("Ms", last, next, static_cast<int16_t>(gap));
        t += gap;
        last = next;
        continue;
      }
      const bool is_current = w[0] == '[';
      // Drops the brackets but keeps what follows them, so "[a]=51" and "[a=51]" both become
      // "a=51".
      if (is_current) w = w.substr(1, w.find(']') - 1) + w.substr(w.find(']') + 1);
      int length = 50;
      // The length is cut out before the marks are read: "a^g=51" gives 51 and leaves "a^g".
      if (const auto eq = w.find('='); eq != std::string::npos) {
        std::size_t end = eq + 1;
        while (end < w.size() && std::isdigit(static_cast<unsigned char>(w[end]))) ++end;
        length = std::stoi(w.substr(eq + 1, end - eq - 1));
        w.erase(eq, end - eq);
      }
      std::vector<std::pair<const char*, const char*>> marks;
      // Each pass erases the sign and its letter, until only the phone's name is left for
      // lay_phone(). A letter not tested here, "^s" among them, sets no field.
      for (std::size_t at; (at = w.find('^')) != std::string::npos;) {
        const char k = w[at + 1];
        if (k == 'g') marks.push_back({"after", "glot"});
        if (k == 'a') marks.push_back({"transition", "asp"});
        if (k == 'd') marks.push_back({"special", "nondel"});
        if (k == 'n') marks.push_back({"nasality", "nasalized"});
        w.erase(at, 2);
      }
      uint32_t next = 0;
      const uint32_t tok = lay_phone(last, w, &next);
      ASSERT_NE(tok, 0u) << w;
      ASSERT_EQ(vdef_proj(in_, next, ms), 1);
      insert_short("Ms", last, next, static_cast<int16_t>(length));
      const rvm_stream_decl& d = streams()[ph];
      for (const auto& [field, v] : marks)
        rvm::tok_data(tok)[d.field_offsets[rvm::field_number(manifest(), "phone", field)]] =
            static_cast<unsigned char>(value("phone", field, v));
      if (is_current) {
        current = static_cast<int>(starts_.size());
        set_ptr("seg_ptr", last);
        set_ptr("seg_end_ptr", next);
        set_ms("seg_start_time", t);
        set_ms("seg_end_time", t + length);
        set_ms("seg_dur", length);
        // Synthesis has reached the end of the previous phone, before any gap: in "p ~4 [a^g]" the
        // segment starts at 54 ms and this is 50.
        set_ms("synth_time", t - gap);
        current_token_ = tok;
      }
      // True only for the phone right after the one in hand, whose own start is already in starts_
      // by then. In "[a^g] p=15" the next segment ends at 50 + 15 = 65 ms.
      if (current >= 0 && static_cast<int>(starts_.size()) == current + 1) {
        set_ptr("next_seg_end_ptr", next);
        set_ms("next_seg_end_time", t + length);
      }
      starts_.push_back(last);
      lengths.push_back(length);
      t += length;
      gap = 0;
      last = next;
    }
    ASSERT_GE(current, 0) << line;
    // With no phone after it, the segment's own end time also serves as the next one's.
    if (current + 1 == static_cast<int>(starts_.size())) {
      set_ptr("next_seg_end_ptr", last);
      rvm::set_int(in_, handle("next_seg_end_time"), rvm::get_int(in_, handle("seg_end_time")));
    }
    // This is the start of the phone in hand even when a gap precedes it; a test that needs the
    // gap's start sets the pointer itself from gap_start_.
    set_ptr("prev_seg_end_ptr", starts_[current]);
    // The closing mark makes starts_ one longer than the number of phones, so the line's end can
    // be found as a mark after the last phone.
    starts_.push_back(last);
    edges.push_back({last, 'e'});
    // Spans a stream from one accepted edge to the next. The closing 'e' edge ends every stream's
    // last unit, and an edge at the current start is skipped, so a final "|" makes no empty word.
    // Larger signs also end the smaller units: "p oe . a" is one word of two syllables.
    const auto units = [&](const char* s, const std::string& ends) {
      uint32_t from = c->start_mark;
      for (const auto& [at, kind] : edges) {
        if ((kind != 'e' && ends.find(kind) == std::string::npos) || at == from) continue;
        insert_short(s, from, at, 1);
        from = at;
      }
    };
    units("inton_phr", "!");
    units("word", "!|");
    units("syllable", "!|.");
    // The syllable in hand ends at the first syllable edge after the phone.
    for (const auto& [at, kind] : edges)
      if (at != starts_[current] && rvm::in_stream(in_, at, stream("syllable")) && after_current(at)) {
        set_ptr("cur_syll_ptr", at);
        break;
      }
    // Only the first phrase gets the type, and it must have been inserted above.
    const uint32_t phrase = rvm::right(in_, c->start_mark, stream("inton_phr"));
    const rvm_stream_decl& pd = streams()[stream("inton_phr")];
    rvm::tok_data(phrase)[pd.field_offsets[rvm::field_number(manifest(), "inton_phr", "type")]] =
        static_cast<unsigned char>(value("inton_phr", "type", phrase_type));
    set_ptr("sentence_start_ptr", c->start_mark);
    set_ptr("nuc_start_ptr", starts_[current]);
  }
  // Only phone starts and the closing mark are known here, so a mark where a gap begins counts as
  // not after.
  bool after_current(uint32_t mark) const {
    for (std::size_t i = 0; i < starts_.size(); ++i)
      if (starts_[i] == mark) return i > static_cast<std::size_t>(index_of(ptr("seg_ptr")));
    return false;
  }
  int index_of(uint32_t mark) const {
    for (std::size_t i = 0; i < starts_.size(); ++i)
      if (starts_[i] == mark) return static_cast<int>(i);
    return -1;
  }
  // Stores two bytes, for number fields, where the marks in lay() store one. It writes to the
  // token of the last lay(), so call it only after laying the line.
  void set_phone_field(const char* field, int16_t v) {
    const rvm_stream_decl& d = streams()[stream("phone")];
    pvv::store<int16_t>(rvm::tok_data(current_token_) + d.field_offsets[rvm::field_number(manifest(), "phone", field)],
                        v);
  }
  Points track(int t) {
    Points got;
    int32_t time = 0, v = 0;
    while (arrayStreamNextVal(in_, t, &time, &v) == 1) got.emplace_back(time, v);
    return got;
  }
  // The points of a track from a time on.
  Points track_from(int t, int32_t from) {
    // Points at exactly the given time are kept, so a burst's track shows both the body's last
    // point and the burst's first.
    Points all = track(t), got;
    for (const auto& p : all)
      if (p.first >= from) got.push_back(p);
    return got;
  }

  std::vector<uint32_t> starts_;
  uint32_t current_token_ = 0, gap_start_ = 0;
};

}  // namespace frfr61_test
