// Command-interface dictionaries with the test module standing in for US
// English (its letters: a, b, c and the space): codes of every call,
// updates and lookups, loads, parking, the wide form, and updates that
// reach the rules without a rebuild per entry.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/Command/generation/kavro61_generate.h"
#include "Engine/Command/interface/spk_dict.h"
#include "Engine/Command/interface/spk_synthesize.h"
#include "Engine/Runtime/dictionaries/rvm_dict.h"
#include "tests/Engine/Command/dict_module.h"
#include "tests/Engine/Services/synth_fixture.h"

namespace {

std::set<std::string> lines_of(const char* text) {
  std::set<std::string> lines;
  std::istringstream in(text != nullptr ? text : "");
  for (std::string line; std::getline(in, line);) lines.insert(line);
  return lines;
}

std::string temp_file(const std::string& content) {
  char name[] = "/tmp/pv-spk-dict-XXXXXX";
  const int fd = mkstemp(name);
  EXPECT_GE(fd, 0);
  EXPECT_EQ(write(fd, content.data(), content.size()), static_cast<ssize_t>(content.size()));
  close(fd);
  return name;
}

// The value the generation worker's dictionary holds, or "-".
std::string generation_value(const kavro61_worker* w, int32_t volume, const char* key) {
  auto* set = static_cast<rvm_dict_set*>(kavro61_worker_dictionary_handle(w));
  const char* v = set != nullptr ? ds_lookup(set, volume, key) : nullptr;
  return v != nullptr ? v : "-";
}

class Dicts : public synth::Module {
 protected:
  void SetUp() override {
    Module::SetUp();
    dict_module::install();
    s_ = spkNewEx(0x10000);
    ASSERT_NE(s_, nullptr);
    d_ = spkNewDict(s_);
    ASSERT_NE(d_, nullptr);
  }
  void TearDown() override {
    spkDelete(s_);
    for (const std::string& f : files_) std::remove(f.c_str());
    rvm_set_generation_hooks(nullptr);
    Module::TearDown();
  }
  std::string file(const std::string& content) {
    files_.push_back(temp_file(content));
    return files_.back();
  }
  std::string lookup(int32_t volume, const char* key) {
    const char* v = spkDictLookup(s_, d_, volume, key);
    return v != nullptr ? v : "-";
  }

  spk_instance* s_ = nullptr;
  spk_dict* d_ = nullptr;
  std::vector<std::string> files_;
};

TEST_F(Dicts, RefusalsGiveTheirCodes) {
  spk_instance* other = spkNewEx(0x10000);
  ASSERT_NE(other, nullptr);
  spk_dict* foreign = spkNewDict(other);
  const std::string ok = file("ab\tba\n");
  const char* out = "x";
  int32_t length = 9;

  EXPECT_EQ(spkNewDict(nullptr), nullptr);
  EXPECT_EQ(spkSetDict(nullptr, d_), 3);
  EXPECT_EQ(spkSetDict(s_, foreign), 3);
  EXPECT_EQ(spkLoadDict(nullptr, d_, 0, ok.c_str()), 6);
  EXPECT_EQ(spkLoadDict(s_, foreign, 0, ok.c_str()), 6);
  EXPECT_EQ(spkLoadDict(s_, d_, 0, nullptr), 6);
  EXPECT_EQ(spkLoadDict(s_, d_, 3, ok.c_str()), 7);
  EXPECT_EQ(spkLoadDict(s_, d_, 0, "/nonexistent/pv-dict"), 6);
  EXPECT_EQ(spkLoadDict(s_, d_, 0, "/tmp"), 6);  // not a regular file
  EXPECT_EQ(spkLoadDict(s_, d_, -1, ok.c_str()), 7);
  EXPECT_EQ(spkLoadDict(s_, d_, 0, ""), 6) << "an empty path";
  EXPECT_EQ(spkLoadDict(s_, d_, 0, std::string(8192, 'a').c_str()), 6) << "a path above 8191 bytes";
  EXPECT_EQ(spkDictLookupA(s_, d_, 0, "ab", nullptr, nullptr), 6);
  EXPECT_EQ(spkDictLookupA(s_, foreign, 0, "ab", &out, &length), 6);
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(length, 0);
  EXPECT_EQ(spkDictLookupA(s_, d_, 3, "ab", &out, nullptr), 7);
  EXPECT_EQ(spkDictLookupA(s_, d_, 0, "", &out, nullptr), 5);
  EXPECT_EQ(spkDictLookupA(s_, d_, 0, "ab", &out, nullptr), 4);
  EXPECT_EQ(spkUpdateDict(nullptr, d_, 0, "ab", "ba"), 6);
  EXPECT_EQ(spkUpdateDict(s_, foreign, 0, "ab", "ba"), 6);
  EXPECT_EQ(spkUpdateDict(s_, d_, 3, "ab", "ba"), 7);
  EXPECT_EQ(spkUpdateDict(s_, d_, -1, "ab", "ba"), 7);
  // A dictionary of another instance is left alone by the deletion.
  EXPECT_EQ(spkDeleteDict(s_, foreign), foreign);
  EXPECT_EQ(spkDictLookup(other, foreign, 0, "ab"), nullptr);  // still usable where it belongs
  // Refused dictionary arguments are recorded as bad arguments.
  EXPECT_NE(s_->status.load() & SPK_STATUS_BAD_ARGUMENT, 0);

  // A busy instance refuses everything; the three recording calls record it.
  s_->status = 0;
  s_->busy = 1;
  EXPECT_EQ(spkNewDict(s_), nullptr);
  EXPECT_EQ(spkSetDict(s_, d_), 3);
  EXPECT_EQ(spkLoadDict(s_, d_, 0, ok.c_str()), 6);
  EXPECT_EQ(spkDictLookupA(s_, d_, 0, "ab", &out, nullptr), 6);
  EXPECT_EQ(spkUpdateDict(s_, d_, 0, "ab", "ba"), 6);
  EXPECT_EQ(spkDeleteDict(s_, d_), d_);
  EXPECT_EQ(s_->last_status.load(), SPK_STATUS_BUSY);
  s_->busy = 0;
  spkDelete(other);
}

TEST_F(Dicts, UpdatesChangeTheVolumeAndItsText) {
  const std::string v512(512, 'a'), v513(513, 'a'), k128(128, 'b'), k129(129, 'b');
  const struct {
    const char* key;
    const char* value;
    int32_t code;
  } cases[] = {
      {"a\tb", "ab", 5},       {"ab", "a\tb", 5},        {"ab", "a\rb", 5},         {"a\nb", "ab", 5},
      {"", "ab", 5},           {"ab", v513.c_str(), 5},  {k129.c_str(), "ab", 5},   {"ab", v512.c_str(), 0},
      {k128.c_str(), "c", 0},  {"cab", "ba cb", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(spkUpdateDict(s_, d_, 1, c.key, c.value), c.code) << c.key << " " << c.value;
  EXPECT_EQ(lookup(1, "ab"), v512);
  EXPECT_EQ(lookup(1, k128.c_str()), "c");
  EXPECT_EQ(lookup(1, "cab"), "ba cb");
  EXPECT_EQ(lookup(0, "cab"), "-");  // another volume
  ASSERT_EQ(spk::dict_write_texts(d_), 0);
  EXPECT_EQ(lines_of(d_->volumes[1]), (std::set<std::string>{"ab\t" + v512, k128 + "\tc", "cab\tba cb"}));
  EXPECT_EQ(d_->volume_lengths[1], std::strlen(d_->volumes[1]));

  // A null value removes the key; a second removal is no failure.
  EXPECT_EQ(spkUpdateDict(s_, d_, 1, "ab", nullptr), 0);
  EXPECT_EQ(spkUpdateDict(s_, d_, 1, "ab", nullptr), 0);
  EXPECT_EQ(lookup(1, "ab"), "-");
  ASSERT_EQ(spk::dict_write_texts(d_), 0);
  EXPECT_EQ(lines_of(d_->volumes[1]), (std::set<std::string>{k128 + "\tc", "cab\tba cb"}));

  // A lookup worker whose handle went (its dictionary no longer knows the
  // language's letters) is made again, and nothing is lost.
  kavro61::release_handle(d_->lookup_worker);
  ASSERT_EQ(spkUpdateDict(s_, d_, 1, "bc", "ca"), 0);
  EXPECT_EQ(lookup(1, "bc"), "ca");
  EXPECT_EQ(lookup(1, "cab"), "ba cb");
}

// An update edits the lookup dictionary in place; what it gives must be
// what reading the written volume texts back gives, also for lines the
// text reader trims or refuses. A refused line is a failed update: it says
// so, and the entry the key had stays.
TEST_F(Dicts, AnUpdateReadsAsTheTextItWrites) {
  const struct {
    const char* key;
    const char* value;
    int32_t code;
  } updates[] = {
      {"ab", "ba", 0},  {"ab", "cc", 0},  {"ca", "  a b  ", 0}, {"bb ", "a", 0}, {" cc", "b", 0},
      {"xy", "ab", 3},  {"ac", "xy", 3},  {"ba", " ", 0},       {"ca", nullptr, 0},
      {"ab", "ax", 3},  {"cc ", "bx", 3}, {"  ", "ab", 3},
  };
  for (const auto& u : updates) EXPECT_EQ(spkUpdateDict(s_, d_, 2, u.key, u.value), u.code) << u.key;
  const char* keys[] = {"ab", "ca", "bb", "bb ", "cc", " cc", "xy", "ac", "ba", "  "};
  std::vector<std::string> in_place;
  for (const char* k : keys) in_place.push_back(lookup(2, k));
  EXPECT_EQ(in_place[0], "cc");  // not "ax": x is no letter of the language
  EXPECT_EQ(in_place[4], "b");   // the trimmed key kept its entry too
  EXPECT_EQ(in_place[6], "-");
  EXPECT_EQ(in_place[7], "-");

  // Written out, then read by a new lookup worker (as a load makes one).
  ASSERT_EQ(spk::dict_write_texts(d_), 0);
  kavro61_worker_free(d_->lookup_worker);
  d_->lookup_worker = nullptr;
  for (std::size_t i = 0; i < std::size(keys); ++i) EXPECT_EQ(lookup(2, keys[i]), in_place[i]) << keys[i];
}

TEST_F(Dicts, LoadsReplaceAVolumeFromAFile) {
  const std::string main = file("ab\tba\r\nbc\tcb\n\nxx\tyy\n");
  ASSERT_EQ(spkUpdateDict(s_, d_, 0, "ca", "ac"), 0);
  ASSERT_EQ(spkLoadDict(s_, d_, 0, main.c_str()), 0);
  EXPECT_EQ(lookup(0, "ab"), "ba");
  EXPECT_EQ(lookup(0, "bc"), "cb");
  EXPECT_EQ(lookup(0, "ca"), "-");  // the file replaced the volume
  EXPECT_EQ(std::string(d_->volumes[0]), "ab\tba\r\nbc\tcb\n\nxx\tyy\n");
  // The generation worker is the parked one until the dictionary is set.
  ASSERT_NE(d_->parked_worker, nullptr);
  EXPECT_EQ(generation_value(d_->parked_worker, 0, "bc"), "cb");

  // At most 8 MiB.
  std::string big(8388609, 'a');
  const std::string large = file(big);
  EXPECT_EQ(spkLoadDict(s_, d_, 1, large.c_str()), 6);
  big.resize(8388608);
  big[2] = '\t';
  const std::string largest = file(big);
  EXPECT_EQ(spkLoadDict(s_, d_, 1, largest.c_str()), 0);
  EXPECT_EQ(d_->volume_lengths[1], 8388608u);
}

// An update that would make the volume's text longer than a file may be
// (8 MiB) is refused for memory and leaves the entry it would replace;
// one that fills the text exactly goes through.
TEST_F(Dicts, AnUpdatePastTheLargestFileIsRefusedAndUndone) {
  // Lines of a 14-letter key, TAB, a 500-letter value and LF, as many as
  // fit: 512 bytes are left.
  constexpr std::size_t kLine = 14 + 1 + 500 + 1;
  const std::size_t lines = spk::kDictMaxFile / kLine;
  ASSERT_EQ(spk::kDictMaxFile - lines * kLine, 512u);
  auto key_of = [](std::size_t n) {
    std::string k(14, 'a');
    for (std::size_t i = 0; i < 14; ++i, n /= 3) k[13 - i] = static_cast<char>('a' + n % 3);
    return k;
  };
  const std::string value(500, 'b');
  std::string text;
  for (std::size_t n = 0; n < lines; ++n) text += key_of(n) + "\t" + value + "\n";
  ASSERT_EQ(spkLoadDict(s_, d_, 0, file(text).c_str()), 0);
  const std::string first = key_of(0), fresh = key_of(lines);
  EXPECT_EQ(spkUpdateDict(s_, d_, 0, fresh.c_str(), std::string(497, 'c').c_str()), 2) << "513 bytes more";
  EXPECT_EQ(lookup(0, fresh.c_str()), "-");
  EXPECT_EQ(spkUpdateDict(s_, d_, 0, fresh.c_str(), std::string(496, 'c').c_str()), 0) << "512 bytes more";
  EXPECT_EQ(spkUpdateDict(s_, d_, 0, first.c_str(), std::string(501, 'c').c_str()), 2) << "one byte more";
  EXPECT_EQ(lookup(0, first.c_str()), value) << "the old entry stays";
  EXPECT_EQ(spkUpdateDict(s_, d_, 0, first.c_str(), nullptr), 0);
  EXPECT_EQ(spkUpdateDict(s_, d_, 0, first.c_str(), std::string(500, 'c').c_str()), 0);
  EXPECT_EQ(lookup(0, first.c_str()), std::string(500, 'c'));
}

TEST_F(Dicts, SettingParksAndReusesTheWorker) {
  ASSERT_EQ(spkUpdateDict(s_, d_, 0, "ab", "ba"), 0);
  ASSERT_EQ(spkSetDict(s_, d_), 0);
  EXPECT_EQ(s_->dict_active, d_);
  EXPECT_EQ(s_->dict_by_language[0], d_);
  kavro61_worker* in_force = s_->worker;
  ASSERT_NE(in_force, nullptr);
  EXPECT_EQ(generation_value(in_force, 0, "ab"), "ba");
  // Setting it again keeps the worker.
  ASSERT_EQ(spkSetDict(s_, d_), 0);
  EXPECT_EQ(s_->worker, in_force);

  ASSERT_EQ(spkSetDict(s_, nullptr), 0);
  EXPECT_EQ(s_->dict_active, nullptr);
  EXPECT_EQ(d_->parked_worker, in_force);
  EXPECT_NE(s_->worker, in_force);
  EXPECT_EQ(kavro61_worker_dictionary_handle(s_->worker), nullptr);
  ASSERT_EQ(spkSetDict(s_, d_), 0);
  EXPECT_EQ(s_->worker, in_force);  // no rebuild
  EXPECT_EQ(d_->parked_worker, nullptr);

  // A dictionary of another language is only recorded.
  spk_dict* german = spkNewDict(s_);
  german->language = 0x40000;
  ASSERT_EQ(spkSetDict(s_, german), 0);
  EXPECT_EQ(s_->dict_by_language[6], german);
  EXPECT_EQ(s_->dict_active, d_);

  // Deleting the dictionary in force takes it out of force first.
  EXPECT_EQ(spkDeleteDict(s_, d_), nullptr);
  EXPECT_EQ(s_->dict_active, nullptr);
  EXPECT_EQ(s_->dict_by_language[0], nullptr);
  EXPECT_EQ(kavro61_worker_dictionary_handle(s_->worker), nullptr);
  d_ = nullptr;
}

TEST_F(Dicts, TheWideFormTakesUtf16Keys) {
  ASSERT_EQ(spkUpdateDict(s_, d_, 0, "ab", "ca"), 0);
  ASSERT_NE(spkSetParam(s_, 9, 0x10800), -1);
  EXPECT_EQ(spkDictLookup(s_, d_, 0, "a\0b\0\0"), nullptr);
  const char* out = nullptr;
  int32_t length = 0;
  ASSERT_EQ(spkDictLookupA(s_, d_, 0, "a\0b\0\0", &out, &length), 0);
  ASSERT_EQ(length, 4);
  EXPECT_EQ(std::string(out, 6), std::string("c\0a\0\0\0", 6));
  // Updates take the wide form too; Windows-1252 has no U+4E00.
  EXPECT_EQ(spkUpdateDictA(s_, d_, 0, "b\0c\0\0", "c\0\0"), 0);
  EXPECT_EQ(spkUpdateDictA(s_, d_, 0, "\x00\x4E\0", "c\0\0"), 5);
  ASSERT_NE(spkSetParam(s_, 9, 0x10000), -1);
  EXPECT_EQ(lookup(0, "bc"), "c");
}

// Updates of the dictionary in force leave the worker to be made once,
// before the next synthesis, from the volumes as they then stand; the
// rules see every entry.
std::vector<std::string> g_seen;
int32_t looking_entry(void* instance) {
  rvm_dict_set* set = getCurrentUserDict(instance);
  const char* v = set != nullptr ? ds_lookup(set, 0, "cab") : nullptr;
  g_seen.push_back(v != nullptr ? v : "-");
  return synth::process_entry(instance);
}
int32_t on_message(spk_instance*, int32_t, int32_t, void*) { return 1; }

TEST_F(Dicts, UpdatesInForceReachTheRulesAtTheNextSynthesis) {
  int16_t buffer[512];
  spkRegisterCallback(s_, &on_message, nullptr);
  ASSERT_EQ(spkSetOutputBuffer(s_, 512, buffer), 1);
  ASSERT_EQ(spkSetDict(s_, d_), 0);
  const std::string keys[] = {"a", "b", "c", "aa", "ab", "ac", "ba", "bb", "bc", "ca", "cb", "cc"};
  for (const std::string& k : keys) ASSERT_EQ(spkUpdateDict(s_, d_, 0, k.c_str(), "abc"), 0);
  ASSERT_EQ(spkUpdateDict(s_, d_, 0, "cab", "bca"), 0);
  EXPECT_EQ(s_->worker, nullptr);  // nothing rebuilt yet

  tst::lang_a.proc_process_sentences = &looking_entry;
  tst::lang_a.proc_process_remaining = &looking_entry;
  g_seen.clear();
  const char text[] = "ab ca";
  ASSERT_EQ(spkAddTextUtf8(s_, reinterpret_cast<const uint8_t*>(text), 5, 0), 1);
  ASSERT_EQ(spkSynthesize(s_), 1);
  ASSERT_FALSE(g_seen.empty());
  EXPECT_EQ(g_seen.back(), "bca");
  ASSERT_NE(s_->worker, nullptr);
  for (const std::string& k : keys) EXPECT_EQ(generation_value(s_->worker, 0, k.c_str()), "abc");
}

}  // namespace

namespace {

// Switching the instance's language takes the dictionary chosen for the
// new language into force, with the worker it parked, and parks the one
// that was in force. (Program B, which stands in for UK English, does not
// run as a whole: nothing here generates with it.)
TEST_F(Dicts, LanguageSwitchesParkAndTakeWorkers) {
  ASSERT_EQ(spkUpdateDict(s_, d_, 0, "ab", "ba"), 0);
  ASSERT_EQ(spkSetDict(s_, d_), 0);
  kavro61_worker* us = s_->worker;

  ASSERT_NE(spkSetParam(s_, 9, 0x10001), -1);
  EXPECT_EQ(s_->dict_active, nullptr);
  EXPECT_EQ(d_->parked_worker, us);
  ASSERT_NE(s_->worker, nullptr);
  EXPECT_EQ(s_->worker->dialect, 0x10001);

  ASSERT_NE(spkSetParam(s_, 9, 0x10000), -1);
  EXPECT_EQ(s_->worker, us);  // taken back, not rebuilt
  EXPECT_EQ(s_->dict_active, d_);
  EXPECT_EQ(d_->parked_worker, nullptr);
  EXPECT_EQ(generation_value(s_->worker, 0, "ab"), "ba");

  // After an update the dictionary has no worker until one is needed; a
  // switch back makes it from the volumes as they then stand.
  ASSERT_EQ(spkUpdateDict(s_, d_, 0, "ab", "cc"), 0);
  EXPECT_EQ(s_->worker, nullptr);
  ASSERT_NE(spkSetParam(s_, 9, 0x10001), -1);
  EXPECT_EQ(d_->parked_worker, nullptr);
  ASSERT_NE(spkSetParam(s_, 9, 0x10000), -1);
  ASSERT_NE(s_->worker, nullptr);
  EXPECT_EQ(generation_value(s_->worker, 0, "ab"), "cc");
}

}  // namespace
