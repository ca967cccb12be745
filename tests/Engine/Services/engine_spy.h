// A synthesis side that records what the engine core asks of it, one line
// per request, so tests can check which messages and annotations a
// sequence of calls emits and in what order.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "Engine/Services/engine_handle.h"
#include "Engine/Services/filters.h"
#include "Engine/Services/synth_side.h"
#include "tests/Engine/Runtime/testlang/tst_lang.h"

namespace spy {

// Most requests end in answer(), which logs a line and returns 0 unless that line is the one
// chosen by failAt. Filter requests such as newFilter go to a real FilterManager and leave no
// line, so tests see genuine filter results.
class Spy : public SynthSide {
 public:
  // The filter manager gets a function that reads the language, not a value, because language is
  // still 0 here and moves later with initialize and changeLanguage.
  Spy(AppQueue* app, es_state* state, uint32_t language)
      : app_(app), state_(state), requested(language),
        filters(this, state, [](void* self) { return static_cast<Spy*>(self)->language; }, this) {}

  int32_t initialize(const lang_id* l) override {
    log("init " + std::string(l->text));
    auto it = failing().find(l->packed);
    const int32_t rc = it == failing().end() ? 0 : it->second;
    if (rc == 0) {
      language = l->packed;
      es_paramFromEngine(state_, kEngLanguage, static_cast<int32_t>(l->packed));
    }
    return rc;
  }
  // The text is cut by its length n, so it need not end in a zero. The flags come first in the
  // line: flags 0 and "hi" give "text 0 hi".
  int32_t addText(const char* t, int32_t n, int32_t flags) override {
    return answer("text " + std::to_string(flags) + " " + std::string(t, static_cast<std::size_t>(n)));
  }
  int32_t addParam(const char* t, int32_t n) override {
    return answer("anno " + std::string(t, static_cast<std::size_t>(n)));
  }
  // The language moves and is reported to the state before the answer is worked out, so both
  // happen even for a request that failAt refuses.
  int32_t changeLanguage(const lang_id* l) override {
    language = l->packed;
    es_paramFromEngine(state_, kEngLanguage, static_cast<int32_t>(l->packed));
    return answer("language " + std::string(l->text));
  }
  int32_t changeRomParam(int32_t w, int32_t v) override { return answer("rom " + num(w) + " " + num(v)); }
  int32_t changeFilter(int32_t p, int32_t id, int32_t mode, int32_t ind) override {
    return answer("filter " + num(p) + " " + num(id) + " " + num(mode) + " " + num(ind));
  }
  // The first argument is not recorded here nor in the speed, pitch and fluctuation requests, so
  // expected lines carry the value alone.
  int32_t changeVolume(int32_t, int32_t v) override { return answer("volume " + num(v)); }
  int32_t changeSpeed(int32_t, int32_t v) override { return answer("speed " + num(v)); }
  // Shares its prefix with changeSpeed: the number 50 and the string "50" both log "speed 50".
  int32_t changeSpeedString(int32_t, const char* s) override { return answer("speed " + std::string(s)); }
  int32_t changePitch(int32_t, int32_t v) override { return answer("pitch " + num(v)); }
  int32_t changePitchString(int32_t, const char* s) override { return answer("pitch " + std::string(s)); }
  int32_t changeFluctuation(int32_t, int32_t v) override { return answer("fluct " + num(v)); }
  int32_t changeFluctuationString(int32_t, const char* s) override { return answer("fluct " + std::string(s)); }
  int32_t changeVoice(int32_t v) override { return answer("voice " + num(v)); }
  int32_t setPhonemeIndicies(int32_t f) override { return answer("phonidx " + num(f)); }
  int32_t setWideband(int32_t f) override { return answer("wide " + num(f)); }
  int32_t setPauses(int32_t m) override { return answer("pauses " + num(m)); }
  int32_t changeEmphasis() override { return answer("emphasis"); }
  int32_t insertIndex(int32_t v) override { return answer("index " + num(v)); }
  int32_t insertStringIndex(const char* t) override { return answer("ui " + std::string(t)); }
  int32_t insertAudioIndex(const char* t) override { return answer("aud " + std::string(t)); }
  int32_t block() override { return answer("block"); }
  int32_t unblock() override { return answer("unblock"); }
  int32_t synthesize() override { return answer("synthesize"); }
  // Logs without answer(), so failAt has no effect and the result is whatever syncAnswer holds.
  int32_t synchronize() override {
    log("synchronize");
    // The callback runs inside the request, before it returns. It must have been registered by
    // then, because report() calls it unchecked.
    if (syncReports) report(0, 1);
    return syncAnswer;
  }
  int32_t stop() override { return answer("stop"); }
  // Leaves no line, so registering does not shift the request numbers that failAt counts.
  int32_t registerCallback(st_callback cb, void* data, void* inst, int32_t, int32_t) override {
    callback = cb;
    callbackData = data;
    instance = inst;
    return 0;
  }
  int32_t registerSampleBuffer(int16_t* b, int32_t bytes, audio_format* f) override {
    // Tested before the format is read, so f is not used when the buffer is switched off.
    // Switching off obeys failAt, while registering a buffer answers formatCode.
    if (b == nullptr) return answer("samples off");
    return formatAnswer("samples " + num(bytes) + " " + num(f->rate));
  }
  int32_t registerPhonemeBuffer(void* b, int32_t size) override {
    return answer(b == nullptr ? std::string("phonemes off") : "phonemes " + num(size));
  }
  int32_t newAudioFormat(audio_format* f) override {
    return formatAnswer("device " + std::string(f->deviceName) + " " + num(f->rate) + " " + num(f->settings[0]) +
                        " " + num(f->settings[1]) + " " + num(f->settings[2]) + " " + num(f->settings[3]));
  }
  int32_t deleteAudioFormat() override { return answer("device off"); }
  // A typed local is needed because out is a void pointer; activateFilter later casts the same
  // handle back to TextFilter.
  int32_t newFilter(uint32_t l, int32_t id, void** out) override {
    TextFilter* f = nullptr;
    const int32_t rc = fm_loadFilter(&filters, l, id, &f);
    *out = f;
    return rc;
  }
  int32_t activateFilter(void* f) override { return fm_activateByHandle(&filters, static_cast<TextFilter*>(f)); }
  int32_t activateFilterById(int32_t id, int32_t flag) override { return fm_activateById(&filters, id, flag); }
  int32_t deactivateFilterById(int32_t id, int32_t flag) override {
    fm_deactivateById(&filters, id, flag);
    return 0;
  }
  void deleteFilterByNumbers(int32_t a, int32_t b) override { fm_deleteById(&filters, static_cast<uint32_t>(a), b); }
  int32_t getAvailableFilters(uint32_t l, int32_t* ids, int32_t* count) override {
    fm_getAvailableFilters(&filters, l, ids, count);
    return 0;
  }
  void getFilterDescription(uint32_t l, int32_t id, char* out) override { fm_getFilterDescription(&filters, l, id, out); }
  const char* filterText(const char* t) override { return fm_filterText(&filters, t, 0); }
  void* filterManager() override { return &filters; }
  void* romanizerManager() override { return nullptr; }

  // Sends a message of the synthesis side to the handle.
  int report(int type, uint32_t data) { return callback(instance, type, data, callbackData); }

  // Maps a packed language to the code initialize answers; a language without an entry starts
  // normally. Entries must be made before the instance, since initialize runs while it is being
  // built, and they stay for later spies until cleared.
  static std::map<uint32_t, int32_t>& failing() {
    static std::map<uint32_t, int32_t> m;
    return m;
  }

  void log(const std::string& line) { lines.push_back(line); }
  // What was seen since the last drain.
  std::string drain() {
    std::string s = joined();
    // Also restarts the request numbers: after a drain, failAt = 0 means the very next logged
    // request.
    lines.clear();
    return s;
  }
  // Puts " | " between lines and none at the ends, so a test can compare a whole sequence at once:
  // "block" and "stop" give "block | stop".
  std::string joined() const {
    std::string s;
    for (const std::string& l : lines) s += (s.empty() ? "" : " | ") + l;
    return s;
  }

  std::vector<std::string> lines;
  // Counted as the index in lines, including lines that cannot fail this way, such as "init". The
  // default -1 matches nothing, because a line has been logged before the comparison.
  int32_t failAt = -1;       // the request number that answers failCode
  int32_t failCode = -2;
  int32_t formatCode = 0;    // what output-format requests answer
  int32_t syncAnswer = 4;
  bool syncReports = false;  // synchronize reports an index mark first
  // Stays 0 until an initialize succeeds or changeLanguage is called; requested keeps what the
  // factory was asked for.
  uint32_t language = 0;
  st_callback callback = nullptr;
  void* callbackData = nullptr;
  void* instance = nullptr;
  AppQueue* app_;
  es_state* state_;
  uint32_t requested;
  FilterManager filters;

 private:
  static std::string num(int32_t v) { return std::to_string(v); }
  // The line is logged first, so its own index is the size minus one. With three lines present and
  // failAt = 3, this line becomes index 3 and gets failCode.
  int32_t answer(const std::string& line) {
    log(line);
    return static_cast<int32_t>(lines.size()) - 1 == failAt ? failCode : 0;
  }
  // Takes a request number like the others, but the result depends on formatCode alone.
  int32_t formatAnswer(const std::string& line) {
    log(line);
    return formatCode;
  }
};

// Returns a reference so that make() can assign through it. It names the newest spy and is not
// reset when that spy goes, so fetch it again after each new instance.
inline Spy*& last() {
  static Spy* s = nullptr;
  return s;
}

// Has the signature of the factory, and the new object passes to the caller; last() only observes
// it.
inline SynthSide* make(AppQueue* app, es_state* state, uint32_t language) {
  auto* s = new Spy(app, state, language);
  last() = s;
  return s;
}

// Installs the spy as the synthesis side and registers the test languages.
inline void install() {
  tst::register_programs();
  ei_setSynthSideFactory(&make);
}

// A command handle for the test language 1.0 over a fresh spy.
class HandleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Must come before eo_newEx, which gets its synthesis side from the installed factory.
    install();
    h_ = eo_newEx(0x10000);
    ASSERT_NE(h_, nullptr);
    s_ = last();
  }
  void TearDown() override {
    // The handle is null if SetUp stopped at its assertion, as TearDown still runs then. A test
    // that deletes the handle itself has to set h_ to null.
    if (h_ != nullptr) es_delete(h_);
    Spy::failing().clear();
  }
  std::string drain() { return s_->drain(); }
  eo_handle* h_ = nullptr;
  Spy* s_ = nullptr;
};

}  // namespace spy
