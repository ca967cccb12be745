// The one fixture of every rule program's tests. A test links the
// registrations of the programs it runs (pv_lang_<module>_registration), so
// they register themselves as in the engine library; the fixture binds them
// as the engine binds them and finds each by its dialect in the language
// table, then reaches its rules, globals and streams by name through the
// manifest it was bound from. So a program's tests name only its dialect,
// and a new program's tests take the fixture as it stands.
//
// The fixture makes an instance of the program (started, as the engine
// starts one before its first text, unless a test asks for a bare one) and
// gives the tests its globals and fields by name, rules run by name with
// variable cells of the test's own, text written into "wordsin", the
// chart's streams read back and small chart edits.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Engine/Languages/common/text/text_rules.h"
#include "Engine/Runtime/chart/rvm_access.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/io/rvm_logio.h"
#include "Engine/Runtime/kernels/rvm_kernel.h"
#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/memory/pvv_frames.h"
#include "Engine/Runtime/program/rvm_instance.h"
#include "Engine/Runtime/program/rvm_lang.h"
#include "Engine/Runtime/program/rvm_program.h"
#include "Engine/Runtime/program/rvm_start.h"
#include "Engine/Runtime/rules/rvm_backtrack.h"
#include "Engine/Runtime/rules/rvm_values.h"
#include "Engine/Runtime/rules/rvm_vars.h"
#include "tests/Engine/Languages/common/letter_runs.h"

// A test whose main road runs through rules of another stage waits for
// them: inside a test of a program fixture, it is skipped, naming them,
// while they are not built.
#define PV_WAITS_FOR(...) \
  if (const std::string m = rules_not_built({__VA_ARGS__}); !m.empty()) GTEST_SKIP() << "waits for " << m

namespace program_test {

// A bound program as the language table gives it: its record, the
// manifest it was bound from, and its rules by name.
class Bound {
 public:
  explicit Bound(rvm_lang* record) : lang(record), manifest_(rvm::program_manifest(record)) {
    for (int i = 0; i < record->rule_count; ++i) rows_.emplace(record->rules[i].name, i);
  }
  rvm_lang* const lang;
  const rvm::Manifest& manifest() const { return *manifest_; }
  // The row of the rule of that name; -1 when the program has none.
  int rule_index(const char* name) const {
    const auto it = rows_.find(name);
    return it == rows_.end() ? -1 : it->second;
  }
  const rvm_rule& rule(int index) const { return lang->rules[index]; }

 private:
  const rvm::Manifest* manifest_;
  std::unordered_map<std::string_view, int> rows_;
};

// Binds every program the test registered, in the engine's order, and
// answers the dialect's; null when none is registered for the dialect or
// its binding failed.
inline const Bound* bound(int32_t dialect) {
  // Never destroyed: a record outlives the test's statics.
  static std::mutex& mu = *new std::mutex;
  static auto& found = *new std::map<int32_t, std::unique_ptr<Bound>>;
  std::lock_guard<std::mutex> lock(mu);
  if (const auto it = found.find(dialect); it != found.end()) return it->second.get();
  rvm_lang_bind_all();
  rvm_lang* record = rvm_lang_by_id(dialect);
  if (record == nullptr || rvm::program_manifest(record) == nullptr) return nullptr;
  return found.emplace(dialect, std::make_unique<Bound>(record)).first->second.get();
}

// Binds the programs and fails the test unless each of the dialects has
// its program.
inline void bind(std::initializer_list<int32_t> dialects) {
  for (int32_t dialect : dialects)
    ASSERT_NE(bound(dialect), nullptr) << "no program is registered and bound for dialect 0x" << std::hex << dialect
                                       << ": does the test link its registration?";
}

// The program of a dialect as a type, for fixtures and runners that take
// their program as a template argument.
template <int32_t Dialect>
struct Of {
  static constexpr int32_t kDialect = Dialect;
  static const Bound& program() {
    const Bound* b = bound(Dialect);
    if (b == nullptr) {
      std::fprintf(stderr, "program_test: no program is registered and bound for dialect 0x%x\n",
                   static_cast<unsigned>(Dialect));
      std::abort();
    }
    return *b;
  }
  static rvm_lang& lang() { return *program().lang; }
  static const rvm::Manifest& manifest() { return program().manifest(); }
  static int rule_index(const char* name) { return program().rule_index(name); }
  static const rvm_rule& rule(int index) { return program().rule(index); }
  static void bind() { program_test::bind({Dialect}); }
};

// Replaces the runtime operation of that name in a bound record's link
// table (its count runtime operations and its rules' stubs) while the object lives,
// so a test sees what a rule hands the engine.
class LinkSwap {
 public:
  LinkSwap(const rvm_lang& lang, int count, const char* name, rvm_link_fn fn) {
    for (int i = 1; i <= count + lang.rule_count && slot_ == nullptr; ++i)
      if (std::strcmp(lang.link_names[i], name) == 0) slot_ = const_cast<rvm_link_fn*>(&lang.link[i]);
    EXPECT_NE(slot_, nullptr) << "no link entry " << name;
    if (slot_ != nullptr) std::swap(*slot_, fn);
    old_ = fn;
  }
  ~LinkSwap() {
    if (slot_ != nullptr) *slot_ = old_;
  }
  LinkSwap(const LinkSwap&) = delete;
  LinkSwap& operator=(const LinkSwap&) = delete;

 private:
  rvm_link_fn* slot_ = nullptr;
  rvm_link_fn old_ = nullptr;
};

// Stand in for the engine's phoneme and voice registration entries (with
// LinkSwap): each records what its call was given (the phoneme counter
// then the row; the preset then its eight values) and answers as the
// engine does, -1.
inline std::vector<std::vector<int16_t>> registered_phonemes, registered_voices;
inline int16_t registered_short(uintptr_t offset) { return rvm::var_short(pvv::at(static_cast<uint32_t>(offset))); }
inline uintptr_t spy_register_phoneme(const uintptr_t* args) {
  std::vector<int16_t> row;
  for (int k = 3; k < 19; ++k) row.push_back(registered_short(args[k]));
  registered_phonemes.push_back(row);
  return static_cast<uintptr_t>(-1);
}
inline uintptr_t spy_register_voice(const uintptr_t* args) {
  std::vector<int16_t> row;
  for (int k = 3; k < 14; ++k)
    if (k != 4 && k != 5) row.push_back(registered_short(args[k]));
  registered_voices.push_back(row);
  return static_cast<uintptr_t>(-1);
}

// The globals a record lays out end with room left in its instance for
// those its later stages add (48 bytes); printed with the count of the
// module they stand for, where it is known (module_globals > 0).
inline void expect_globals_leave_room(const rvm::Manifest& m, const rvm_lang& lang, int module_globals = 0) {
  int32_t last = 0;
  for (int g = 0; g < m.global_count; ++g) last = std::max(last, rvm::global_offset(m, m.globals[g].name));
  const std::string of_module =
      module_globals > 0 ? " (the module has " + std::to_string(module_globals) + ")" : std::string();
  std::printf("%s: %d globals%s, the last cell at byte %d of %d\n", lang.module_name, m.global_count,
              of_module.c_str(), static_cast<int>(rvm::kGlobalsStart + last), lang.instance_size);
  EXPECT_LT(rvm::kGlobalsStart + last + 48, lang.instance_size);
}

// The items of a record's configuration text, as its NUL-ended strings.
inline std::vector<std::string> ini_items(const rvm_lang& lang) {
  std::vector<std::string> out;
  const char* p = reinterpret_cast<const char*>(lang.ini_text);
  for (int32_t at = 0; at < lang.ini_size; at += static_cast<int32_t>(out.back().size()) + 1) out.emplace_back(p + at);
  return out;
}

// What an instance's program wrote on "sprout" since the last look.
inline std::string sprout(void* in) {
  std::string out;
  char buffer[4096];
  for (uint32_t count = 1; count != 0;) {
    count = 0;
    spkLinkDataToSPK(rvm::linkbuf_of(in)->link_a, buffer, sizeof buffer - 1, &count);
    out.append(buffer, count);
  }
  return out;
}

// The most tokens of a stream the fixture's readers walk from the chart's
// start.
inline constexpr std::size_t kMostChartTokens = 100000;

// An instance of the program of a dialect, deleted with the test.
class Instance : public ::testing::Test {
 protected:
  // With start, the instance is started as the engine starts one; a
  // derived fixture may choose another dialect before SetUp.
  explicit Instance(int32_t dialect, bool start = true) : dialect_(dialect), start_(start) {}

  // A test may run SetUp again for a fresh instance (after choosing
  // another dialect, say): the instance it held goes first, so a test that
  // starts many keeps only its last.
  void SetUp() override {
    drop_instance();
    program_ = bound(dialect_);
    ASSERT_NE(program_, nullptr) << "no program is registered and bound for dialect 0x" << std::hex << dialect_;
    rvm::LangScope scope(program_->lang);
    in_ = rvm_new();
    ASSERT_NE(in_, nullptr);
    ASSERT_EQ(jynwinMainDLL(in_, 1, nullptr), 1);
    if (start_) {
      ASSERT_EQ(program_->lang->proc_start(in_), 0);
      ASSERT_EQ(rvmErrorThrown(in_), 0);
    }
    cells_ = static_cast<unsigned char*>(pvv_arena_calloc(32, 8));
  }
  void TearDown() override { drop_instance(); }
  // Ends and deletes the instance held, if any, with the test's cells.
  void drop_instance() {
    if (program_ == nullptr) return;
    rvm::LangScope scope(program_->lang);
    pvv_arena_free(cells_);
    cells_ = nullptr;
    if (in_ == nullptr) return;
    if (start_) program_->lang->proc_end(in_);
    rvm_delete(in_);
    in_ = nullptr;
  }

  const rvm::Manifest& manifest() const { return program_->manifest(); }
  // The chart's stream declarations, the program's own.
  const rvm_stream_decl* streams() const { return static_cast<const rvm_stream_decl*>(program_->lang->stream_table); }
  int32_t handle(const char* name) const { return rvm::global_handle(manifest(), name); }
  int16_t global(const char* name) const {
    const int32_t h = handle(name);
    EXPECT_NE(h, -1) << name;
    return rvm::get_short(in_, h);
  }
  void set_global(const char* name, int16_t v) { rvm::set_short(in_, handle(name), v); }
  int32_t word(const char* name) const { return rvm::get_int(in_, handle(name)); }
  uint32_t ptr(const char* name) const { return static_cast<uint32_t>(word(name)); }
  void set_ptr(const char* name, uint32_t mark) { rvm::set_int(in_, handle(name), static_cast<int32_t>(mark)); }
  int stream(const char* name) const { return rvm::stream_number(manifest(), name); }
  int value(const char* s, const char* field, const char* v) const {
    return rvm::value_number(manifest(), s, field, v);
  }

  // Variable cell i of the test: a 16-bit integer or a pointer.
  uint32_t short_cell(int i, int16_t v) {
    unsigned char* c = cells_ + 8 * i;
    rvm::set_var_type(c, rvm::kTypeShort);
    rvm::set_var_short(c, v);
    return pvv::ref(c);
  }
  uint32_t ptr_cell(int i, uint32_t mark) {
    unsigned char* c = cells_ + 8 * i;
    rvm::set_var_type(c, rvm::kTypePointer);
    pvv::store<uint32_t>(c, 4, mark);
    return pvv::ref(c);
  }
  int16_t cell_value(int i) const { return rvm::var_short(cells_ + 8 * i); }
  // A field of the input character after the first k characters.
  int32_t inp_field(int k, const char* field) const {
    rvm::LangScope scope(program_->lang);
    const int sn = stream("inp");
    const uint32_t t = rvm::right(in_, mark_after("inp", k), sn);
    const rvm_stream_decl& d = streams()[sn];
    const int f = rvm::field_number(manifest(), "inp", field);
    return rvm::read_scalar(rvm::tok_data(t) + d.field_offsets[f], d.fields[f].type);
  }

  // Runs a rule of the program by its record, with the instance and the
  // parameters' cells; a rule the program lacks fails the test and runs
  // nothing.
  template <class... P>
  int32_t run(const char* rule, P... params) {
    rvm::LangScope scope(program_->lang);
    const int index = program_->rule_index(rule);
    EXPECT_GE(index, 0) << rule;
    if (index < 0) return pvv::kRuleFailed;
    const uint32_t words[] = {pvv::ref(in_), static_cast<uint32_t>(params)...};
    return rvm_run_rule(in_, &program_->rule(index), words, sizeof...(P) + 1);
  }

  // Runs the program's registration with the engine's phoneme and voice
  // entries spied on (registered_phonemes, registered_voices, emptied
  // first; they refuse every phone as the engine does); links is the
  // count of the program's link table.
  void register_language_spied(int links) {
    registered_phonemes.clear();
    registered_voices.clear();
    LinkSwap phoneme(*program_->lang, links, "registerPhoneme", spy_register_phoneme);
    LinkSwap voice(*program_->lang, links, "registerVoice", spy_register_voice);
    EXPECT_EQ(run("RvmProc_registerLanguages"), 0);
  }
  // A rule run with standard error captured: rules not built yet name
  // themselves there.
  template <class... P>
  int32_t run_quietly(const char* rule, P... params) {
    testing::internal::CaptureStderr();
    const int32_t rc = run(rule, params...);
    testing::internal::GetCapturedStderr();
    return rc;
  }
  // Of the rules, those not built yet, run bare (each names itself when
  // it runs), comma-separated: a test that cannot do without them waits.
  std::string rules_not_built(std::initializer_list<const char*> rules) {
    std::string missing;
    for (const char* rule : rules) {
      testing::internal::CaptureStderr();
      run(rule);
      const std::string said = testing::internal::GetCapturedStderr() + log();
      if (said.find("not built yet") != std::string::npos) missing += std::string(missing.empty() ? "" : ", ") + rule;
    }
    return missing;
  }
  // How many input characters lie before the position in cell i; -1 when
  // it is no position after a character.
  int chars_before(int i) const {
    const uint32_t at = pvv::load<uint32_t>(cells_ + 8 * i, 4);
    for (int k = 0; k <= static_cast<int>(letters().size()); ++k)
      if (mark_after("inp", k) == at) return k;
    return -1;
  }

  // A field of a token variable global.
  int32_t var_field(const char* global, const char* s, const char* field) const {
    const int sn = stream(s);
    const int f = rvm::field_number(manifest(), s, field);
    const rvm_stream_decl& d = streams()[sn];
    const auto* cell = static_cast<const unsigned char*>(rvm::global_value(in_, handle(global)));
    return rvm::read_scalar(cell + 4 + d.field_offsets[f], d.fields[f].type);
  }

  // The name of the value an enumerated field of a token variable global
  // holds.
  std::string var_value_name(const char* global, const char* s, const char* field) const {
    const int f = rvm::field_number(manifest(), s, field);
    return streams()[stream(s)].fields[f].value_names[var_field(global, s, field)];
  }
  // Writes a field of a token variable global (a one-byte value or a
  // 16-bit integer, as the field is).
  void set_var_field(const char* global, const char* s, const char* field, int value) {
    const int f = rvm::field_number(manifest(), s, field);
    const rvm_stream_decl& d = streams()[stream(s)];
    auto* cell = static_cast<unsigned char*>(rvm::global_value(in_, handle(global))) + 4 + d.field_offsets[f];
    if (d.fields[f].type == rvm::kTypeShort)
      pvv::store<int16_t>(cell, static_cast<int16_t>(value));
    else
      *cell = static_cast<unsigned char>(value);
  }
  // A fresh token of its stream in a token variable global, with the
  // named value and the features it implies.
  void fresh_token(const char* global, int value) {
    rvm::LangScope scope(program_->lang);
    settvar_i(in_, rvm::global_value(in_, handle(global)), value);
  }

  void write_input(const char* text) {
    ASSERT_EQ(spkLinkDataFromSPK(rvm::linkbuf_of(in_)->link_a, text), 1);
  }
  // Writes the text and reads its first sentence, normalized, as the
  // sentence loop does before the speech stage runs; answers what the
  // rules said on standard error meanwhile.
  std::string read_sentence(const char* text) {
    write_input(text);
    testing::internal::CaptureStderr();
    run("reset_sent_vars");
    run("get_tok");
    for (int i = 0; i < 20 && global("sentence_complete") == 0; ++i) {
      run("get_input");
      run("normalize_text", ptr_cell(0, ptr("sentence_start")), ptr_cell(1, ptr("sentence_cut")));
    }
    return testing::internal::GetCapturedStderr();
  }
  // The sentence read, then the text and speech modules run over each of
  // its words as the stage driver runs them (the chart kept for the
  // test); answers what the rules said.
  std::string speak_sentence(const char* text) {
    std::string said = read_sentence(text) + log();
    std::string lacking;
    testing::internal::CaptureStderr();
    EXPECT_TRUE(lang_common::text::speak_sentence_words(in_, &lacking)) << lacking;
    said += testing::internal::GetCapturedStderr();
    return said + log();
  }
  // The words of the text's first sentence, read so on a fresh instance,
  // lower-cased (the characters of `also` count as letters); what the
  // rules said meanwhile goes to *said.
  std::string sentence_words(const char* text, std::string* said, const char* also = "") {
    TearDown();
    SetUp();
    *said = read_sentence(text) + log();
    std::string words = letter_runs(letters(), also);
    for (char& ch : words) {
      const auto b = static_cast<unsigned char>(ch);
      if ((b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDE && b != 0xD7)) ch = static_cast<char>(b + 0x20);
    }
    return words;
  }
  // What the program wrote on "sprout" since the last look.
  std::string sprout() { return program_test::sprout(in_); }
  // The rest of the sentence's rules, with the phonetic printout on, and
  // what the printout wrote.
  std::string printout() {
    set_global("spr_output_on", 1);
    testing::internal::CaptureStderr();
    run("apply_rules");
    testing::internal::GetCapturedStderr();
    return sprout();
  }

  // The tokens of a stream from the chart's start, as their name values.
  std::vector<int32_t> names(const char* s) const {
    const int sn = stream(s);
    std::vector<int32_t> out;
    const rvm_stream_decl& d = streams()[sn];
    for (uint32_t t : chart_tokens(s)) out.push_back(rvm::read_scalar(rvm::tok_data(t) + d.field_offsets[0], d.fields[0].type));
    return out;
  }
  // The names of a stream's tokens from a token's left edge to its right
  // edge (a word's morphs or phones), blank-separated; "" when the stream
  // does not run through them.
  std::string names_over(uint32_t token, const char* stream_name) const {
    std::string out;
    for (uint32_t n : tokens_over(token, stream_name)) out += (out.empty() ? "" : " ") + token_value(n, stream_name, "name");
    return out;
  }
  // The tokens of a stream from a token's left edge to its right edge.
  std::vector<uint32_t> tokens_over(uint32_t token, const char* stream_name) const {
    const int s = stream(stream_name);
    std::vector<uint32_t> out;
    for (uint32_t y = rvm::tok_left(token); y != 0 && y != rvm::tok_right(token);) {
      const uint32_t n = rvm::right(in_, y, s);
      if (n == 0) break;
      if (rvm::is_mark(n)) {
        y = n;
        continue;
      }
      out.push_back(n);
      y = rvm::tok_right(n);
    }
    return out;
  }
  // A field of a token of the stream, as its number and as its value's
  // name.
  int32_t token_field(uint32_t token, const char* s, const char* field) const {
    const rvm_stream_decl& d = streams()[stream(s)];
    const int f = rvm::field_number(manifest(), s, field);
    return rvm::read_scalar(rvm::tok_data(token) + d.field_offsets[f], d.fields[f].type);
  }
  std::string token_value(uint32_t token, const char* s, const char* field) const {
    const rvm_stream_decl& d = streams()[stream(s)];
    return d.fields[rvm::field_number(manifest(), s, field)].value_names[token_field(token, s, field)];
  }
  // The tokens of a stream, in order.
  std::vector<uint32_t> chart_tokens(const char* name) const {
    const int sn = stream(name);
    std::vector<uint32_t> out;
    // The bound only stops a walk round a broken chart: at 200 a long
    // sentence's reading was cut short (a price by 15min ending a long row read
    // minuutt), though the program had read it whole.
    for (uint32_t x = rvm::chart(in_)->start_mark; x != 0 && out.size() < kMostChartTokens;) {
      const uint32_t n = rvm::right(in_, x, sn);
      if (n == 0) break;
      if (rvm::is_mark(n)) {
        x = n;
        continue;
      }
      out.push_back(n);
      x = rvm::tok_right(n);
    }
    return out;
  }
  // Each word's stress level and annotation mark ("4/str_acc"), blank-
  // separated: what an emphasis annotation left on the words built.
  std::string word_levels_and_marks() const {
    rvm::LangScope scope(program_->lang);
    std::string levels;
    for (uint32_t w : chart_tokens("word"))
      levels += (levels.empty() ? "" : " ") + std::to_string(token_field(w, "word", "stress_level")) + "/" +
                token_value(w, "word", "annot");
    return levels;
  }
  // What the error log received since the last look.
  std::string log() {
    char out[8192] = {};
    uint32_t count = 0;
    spkLinkDataToSPK(rvm::linkbuf_of(in_)->link_b, out, sizeof out - 1, &count);
    return std::string(out, count);
  }
  // The phone stream's names, blank-separated.
  std::string phone_text() const {
    std::string out;
    for (int32_t v : names("phone")) {
      if (!out.empty()) out += ' ';
      out += streams()[stream("phone")].fields[0].value_names[v];
    }
    return out;
  }
  // The inp stream as text.
  std::string letters() const {
    std::string out;
    for (int32_t v : names("inp")) out += streams()[stream("inp")].fields[0].value_names[v];
    return out;
  }
  // The mark after the first k tokens of the stream.
  uint32_t mark_after(const char* s, int k) const {
    const int sn = stream(s);
    const rvm_chart_state* c = rvm::chart(in_);
    uint32_t x = c->start_mark;
    for (int seen = 0; seen < k && x != 0;) {
      const uint32_t n = rvm::right(in_, x, sn);
      if (n == 0) return 0;
      if (rvm::is_mark(n)) {
        x = n;
        continue;
      }
      x = rvm::tok_right(n);
      ++seen;
    }
    return x;
  }

  // The phone of name value code after the mark `last`, with its feature
  // row: its token, and the new phone-stream mark after it in *next.
  uint32_t lay_phone(uint32_t last, int code, uint32_t* next) {
    const int ph = stream("phone");
    const rvm_stream_decl& decl = streams()[ph];
    *next = pvv::ref(vins_sync(in_, ph, last, rvm::chart(in_)->end_mark));
    unsigned char v[2] = {static_cast<unsigned char>(code), 0};
    const rvm_value_ref ref{v, rvm::field_type(ph, 0), 0};
    EXPECT_EQ(vins_tok(in_, ph, last, *next, &ref), 1) << code;
    const uint32_t token = rvm::right(in_, last, ph);
    std::memcpy(rvm::tok_data(token),
                static_cast<const unsigned char*>(decl.feature_table) + decl.feature_row_size * code,
                static_cast<std::size_t>(decl.feature_length));
    return token;
  }

  // Inserts tokens of the stream named by their values between two marks.
  void insert(const char* s, uint32_t from, uint32_t to, const std::vector<uint8_t>& values) {
    rvm::LangScope scope(program_->lang);
    const uint32_t a = ptr_cell(30, from), b = ptr_cell(31, to);
    lpta_rpta_loadp(in_, pvv::at(a), pvv::at(b));
    ASSERT_EQ(insert_2pt_s(in_, stream(s), static_cast<int32_t>(values.size()), values.data(), 0), 0) << s;
  }
  // A token of a stream whose name is a 16-bit number, and a word token.
  void insert_short(const char* s, uint32_t from, uint32_t to, int16_t name) {
    rvm::LangScope scope(program_->lang);
    const uint32_t a = ptr_cell(30, from), b = ptr_cell(31, to);
    lpta_rpta_loadp(in_, pvv::at(a), pvv::at(b));
    ASSERT_EQ(insert_2pt_i(in_, stream(s), 1, reinterpret_cast<const uint8_t*>(&name), 0), 0) << s;
  }
  void insert_word(uint32_t from, uint32_t to) { insert_short("word", from, to, 1); }
  // A phone of that name with its name's feature row, laid on the phone
  // stream after the mark `last`: its token, and the new mark after it in
  // `next` (0 when the program has no such phone). Runs under the
  // program's scope.
  uint32_t lay_phone(uint32_t last, const std::string& name, uint32_t* next) {
    *next = 0;
    const int code = value("phone", "name", name.c_str());
    EXPECT_GE(code, 0) << name;
    return code < 0 ? 0 : lay_phone(last, code, next);
  }
  void insert_text(uint32_t from, uint32_t to, const char* text) {
    std::vector<uint8_t> v;
    for (const char* p = text; *p != 0; ++p) v.push_back(static_cast<uint8_t>(value("inp", "name", std::string(1, *p).c_str())));
    insert("inp", from, to, v);
  }

  int32_t dialect_;
  bool start_;
  const Bound* program_ = nullptr;
  void* in_ = nullptr;
  unsigned char* cells_ = nullptr;
};

// A started instance of the program Of names (an Of<dialect>).
template <class Of>
class ProgramOf : public Instance {
 protected:
  // The name the derived fixtures call their base by.
  using Program = ProgramOf;
  ProgramOf() : Instance(Of::kDialect) {}
};

}  // namespace program_test
