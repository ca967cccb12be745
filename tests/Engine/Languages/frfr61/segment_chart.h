// A line of phones, as written in a test: phones blank-separated; "!"
// ends an intonation phrase (and its word and syllable), "|" a word (and
// its syllable), "." a syllable; the phone in hand is written "*name".
// PhoneLine lays it on a French program (French of France's unless
// another dialect's is given); SpeechLine points the speech
// stage's segment and word at the phone in hand; SegmentChart sets the
// acoustic segment's pointers round it and reads its targets back after a
// rule.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Languages/frfr61/frfr61_program.h"
#include "Engine/Runtime/acoustic/rvm_stream_array.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/memory/pvv_ref.h"
#include "Engine/Runtime/program/rvm_data.h"
#include "Engine/Runtime/rules/rvm_vars.h"
#include "tests/Engine/Languages/common/data_tables.h"
#include "tests/Engine/Languages/frfr61/word_chart.h"

namespace frfr61_test {

// Some of the program's data files (a stage's own and its france.data)
// parsed into one store as binding reads them: the texts are written in
// UTF-8 and read in the program's characters.
inline rvm::DataStore data_store(std::initializer_list<const char*> files) {
  rvm::DataStore store;
  for (const char* file : files) {
    const rvm::EmbeddedFile* f = rvm::find_embedded(frfr61_data_files, file);
    EXPECT_NE(f, nullptr) << file;
    if (f == nullptr) continue;
    std::string error;
    const std::string text = cp1252(std::string(f->text, f->size));
    EXPECT_TRUE(rvm::parse_data(text.data(), text.size(), &store, &error, frfr61::kStreams.manifest,
                                frfr61::kStreams.count, f->name))
        << error;
  }
  return store;
}

// The number of rows of each value table of those data files.
inline std::map<std::string, int> table_rows(std::initializer_list<const char*> files) {
  std::map<std::string, int> rows;
  const rvm::DataStore store = data_store(files);
  for (const rvm::DataValueTable& t : store.value_tables) rows[t.name] = static_cast<int>(t.rows.size());
  return rows;
}

// Each named table of the data files is there with its rows (the files may
// hold others).
inline void expect_table_rows(std::initializer_list<const char*> files, const program_test::TableRows& tables) {
  program_test::expect_table_rows(data_store(files), tables);
}

// A line of phones laid on a French program: its phones with their
// stress and marks, its words, syllables and intonation phrase, and the
// phone in hand ("*"). After a name "'n" gives the phone stress n, "^n"
// nasalizes it, "^J" marks it the stop of an affricate ("^T", "^D" a
// half of a split one, "^C" the stop of a split tS, "^0" a dropped vowel), "^g" gives it a glottal
// onset, "^a" an aspirated transition, "^L" makes it long (a program
// whose phones have a length). The program is French of France's unless a
// dialect is given.
class PhoneLine : public program_test::Instance {
 protected:
  using Program = program_test::Instance;
  explicit PhoneLine(int32_t dialect = French::kDialect) : Instance(dialect) {}
  void lay_line(const std::string& line) {
    rvm::LangScope scope(program_->lang);
    initrvm(in_, 0, nullptr);
    struct Phone {
      std::string name;
      int stress = -1;
      bool nasalized = false, glottal = false, long_ = false, aspirated = false;
      std::string ghost;
    };
    std::vector<Phone> phones;
    edges_.clear();
    current_ = -1;
    std::istringstream in(line);
    for (std::string w; in >> w;) {
      if (w == "!" || w == "|" || w == ".") {
        edges_.push_back({phones.size(), w[0]});
        continue;
      }
      Phone p;
      if (w[0] == '*') current_ = static_cast<int>(phones.size()), w.erase(0, 1);
      for (std::size_t at; (at = w.find('\'')) != std::string::npos;) p.stress = w[at + 1] - '0', w.erase(at, 2);
      for (std::size_t at; (at = w.find('^')) != std::string::npos;) {
        const char k = w[at + 1];
        p.nasalized |= k == 'n';
        if (k == 'J' || k == 'T' || k == 'D' || k == 'C' || k == '0') p.ghost = std::string("+") + k;
        p.long_ |= k == 'L';
        p.glottal |= k == 'g';
        p.aspirated |= k == 'a';
        w.erase(at, 2);
      }
      p.name = w;
      phones.push_back(p);
    }
    ASSERT_GE(current_, 0) << line;
    std::vector<uint8_t> codes;
    for (const Phone& p : phones) {
      const int v = value("phone", "name", p.name.c_str());
      ASSERT_GE(v, 0) << p.name;
      codes.push_back(static_cast<uint8_t>(v));
    }
    const rvm_chart_state* c = rvm::chart(in_);
    insert("phone", c->start_mark, c->end_mark, codes);
    marks_.clear();
    for (std::size_t k = 0; k <= phones.size(); ++k) marks_.push_back(mark_after("phone", static_cast<int>(k)));
    const int ps = stream("phone");
    auto put = [&](std::size_t i, const char* field, const char* v) {
      const uint8_t n = static_cast<uint8_t>(value("phone", field, v));
      ASSERT_EQ(vmark(in_, ps, rvm::field_number(manifest(), "phone", field), marks_[i], marks_[i + 1], &n), 1);
    };
    for (std::size_t i = 0; i < phones.size(); ++i) {
      if (phones[i].stress >= 0) {
        const int16_t s = static_cast<int16_t>(phones[i].stress);
        ASSERT_EQ(vmark(in_, ps, rvm::field_number(manifest(), "phone", "stress"), marks_[i], marks_[i + 1], &s), 1);
      }
      if (phones[i].nasalized) put(i, "nasality", "nasalized");
      if (!phones[i].ghost.empty()) put(i, "diaph_ghost", phones[i].ghost.c_str());
      if (phones[i].long_) put(i, "length", "long");
      if (phones[i].glottal) put(i, "after", "glot");
      if (phones[i].aspirated) put(i, "transition", "asp");
    }
    edges_.push_back({phones.size(), 'e'});
    auto units = [&](const char* s, const std::string& ends) {
      std::size_t from = 0;
      for (const auto& [at, kind] : edges_) {
        if ((kind != 'e' && ends.find(kind) == std::string::npos) || at == from) continue;
        insert_short(s, marks_[from], marks_[at], 1);
        from = at;
      }
    };
    units("inton_phr", "!");
    units("word", "!|");
    units("syllable", "!|.");
  }
  // Runs a rule on one integer variable that holds start (a duration handed
  // by reference) and answers what the rule left in it.
  int32_t run_on_int(const char* rule, int32_t start) {
    unsigned char* cell = cells_;
    rvm::set_var_type(cell, rvm::kTypeInt);
    rvm::set_var_word(cell, start);
    EXPECT_EQ(run_quietly(rule, pvv::ref(cell)), 0) << rule;
    return rvm::var_word(cell);
  }
  // The first phone of the word of the phone in hand, and the phone after
  // its last.
  std::pair<std::size_t, std::size_t> word_span() const {
    std::size_t word_from = 0, word_to = marks_.size() - 1;
    for (const auto& [at, kind] : edges_) {
      if (kind == '.') continue;
      if (at <= static_cast<std::size_t>(current_)) word_from = at;
      if (at > static_cast<std::size_t>(current_) && at < word_to) word_to = at;
    }
    return {word_from, word_to};
  }

  std::vector<uint32_t> marks_;
  std::vector<std::pair<std::size_t, char>> edges_;
  int current_ = -1;
};

// The phone in hand as the speech stage leaves it for a rule of one
// segment: the segment and its word pointed at, the speaking rate at its
// normal stretch (100%), no burst yet.
class SpeechLine : public PhoneLine {
 protected:
  explicit SpeechLine(int32_t dialect = French::kDialect) : PhoneLine(dialect) {}
  void lay(const std::string& line) {
    lay_line(line);
    if (current_ < 0) return;
    for (const char* rate : {"cur_stretch_fac", "next_stretch_fac"})
      rvm::set_int(in_, handle(rate), 100 * 10000);
    const auto [word_from, word_to] = word_span();
    set_ptr("seg_ptr", marks_[current_]);
    set_ptr("seg_end_ptr", marks_[current_ + 1]);
    set_ptr("word_syll_start", marks_[word_from]);
    set_ptr("word_syll_end", marks_[word_to]);
    set_ptr("cur_word_ptr", marks_[word_to]);
    set_global("burst_dur", 0);
  }
};

// The segment in hand is the phone in hand; the phone is its own nucleus.
class SegmentChart : public PhoneLine {
 protected:
  using PhoneLine::PhoneLine;
  const char* voice_record_ = "cur_klatt";
  void lay(const std::string& line) {
    lay_line(line);
    if (current_ < 0) return;
    set_ptr("seg_ptr", marks_[current_]);
    set_ptr("seg_end_ptr", marks_[current_ + 1]);
    set_ptr("nuc_end_ptr", marks_[current_ + 1]);
    set_ptr("word_first_syll_ptr", marks_[word_span().first]);
    set_ptr("sentence_start_ptr", marks_[0]);
    set_ptr("seg_start_ptr2", marks_[current_]);
    set_ptr("seg_end_ptr2", marks_[current_ + 1]);
    reset();
  }
  // The per-segment reset's values of the targets the rules here write.
  void reset() {
    for (const char* t : {"f1_start", "f1_end", "f2_start", "f2_end", "f3_start", "f3_end", "f4_end"}) set_global(t, -1);
    set_global("f4_start", 3500);
    set_global("f5_start", 4500);
    for (const char* b : {"b1_target", "b2_target", "b3_target", "b4_target", "b5_target"}) set_global(b, 100);
    set_global("b1_default", 90);
    set_global("fnz_target", 200);
    set_global("di_target", -1);
    set_global("word_stress_level", 1);
    set_global("dialect_id", global("dialect_standard"));
    voice("vocal_tract", 0);
    voice("breathi", 50);
    for (const char* t : {"av_target", "ah_target", "af_target", "tl_target", "a2f_target", "a3f_target",
                          "a4f_target", "ah_release", "ah_target_set", "tl_target_set", "nas_av_done",
                          "fric_amps_set"})
      set_global(t, 0);
  }
  // The segment's times (ms).
  void times(int start_ms, int dur_ms) {
    rvm::set_int(in_, handle("seg_start_time"), start_ms * 10000);
    rvm::set_int(in_, handle("seg_end_time"), (start_ms + dur_ms) * 10000);
    rvm::set_int(in_, handle("seg_dur"), dur_ms * 10000);
  }
  // The nucleus ends after phone k (the segment's own phone by default).
  void nucleus_end(int k) { set_ptr("nuc_end_ptr", marks_[k + 1]); }
  // A field of the current voice (the record a program's segment rules
  // read it from: voice_record_).
  void voice(const char* field, int16_t v) {
    rvm::LangScope scope(program_->lang);
    const rvm_stream_decl& d = streams()[stream("klatt")];
    auto* record = rvm::var_data(static_cast<unsigned char*>(rvm::global_value(in_, handle(voice_record_))));
    pvv::store<int16_t>(record + d.field_offsets[rvm::field_number(manifest(), "klatt", field)], v);
  }
  // The type of the intonation phrase the line opens with.
  void phrase_type(const char* type) {
    rvm::LangScope scope(program_->lang);
    const uint32_t t = chart_tokens("inton_phr").front();
    rvm::tok_data(t)[streams()[stream("inton_phr")].field_offsets[rvm::field_number(manifest(), "inton_phr", "type")]] =
        static_cast<unsigned char>(value("inton_phr", "type", type));
  }
  std::vector<int16_t> globals(std::initializer_list<const char*> names) const {
    std::vector<int16_t> out;
    for (const char* g : names) out.push_back(global(g));
    return out;
  }
  // The instance's parameter tracks, opened once; the points (ms, value)
  // track t holds.
  void open_tracks() {
    if (streamArrayCount(in_) == 0) {
      ASSERT_EQ(createStreamArrays(in_, rvm_tracks::kStandardCount), 1);
    }
  }
  std::vector<std::pair<int32_t, int32_t>> track_points(int t) {
    std::vector<std::pair<int32_t, int32_t>> got;
    int32_t time = 0, value = 0;
    while (arrayStreamNextVal(in_, t, &time, &value) == 1) got.emplace_back(time, value);
    return got;
  }
  // The pause rule's silence over phones from..to of the line, from
  // start_ms to end_ms.
  int32_t run_silence(int from, int to, int start_ms, int end_ms) {
    unsigned char* cells = static_cast<unsigned char*>(pvv_arena_calloc(4, 8));
    for (int i = 0; i < 2; ++i) rvm::set_var_type(cells + 8 * i, rvm::kTypePointer);
    for (int i = 2; i < 4; ++i) rvm::set_var_type(cells + 8 * i, rvm::kTypeReal);
    pvv::store<uint32_t>(cells, 4, marks_[from]);
    pvv::store<uint32_t>(cells + 8, 4, marks_[to]);
    pvv::store<int32_t>(cells + 16, 4, start_ms * 10000);
    pvv::store<int32_t>(cells + 24, 4, end_ms * 10000);
    const uint32_t at = pvv::ref(cells);
    const int32_t answer = run("define_all_params_for_silence", at, at + 8, at + 16, at + 24);
    pvv_arena_free(cells);
    return answer;
  }
};

}  // namespace frfr61_test
