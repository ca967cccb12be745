// A romanizer object and a synthesis-thread owner for the romanizer
// manager's tests. The test romanizer stands in for the Mandarin, Korean
// and Japanese ones: it has the 13-slot table, records what it is asked,
// and hands back a prepared sentence on request.
#pragma once

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "Engine/Services/romanizer.h"

namespace rzt {

struct TestRomanizer {
  rz_romanizer base;
  std::string added;       // texts of addText, joined
  int index_marks = 0;
  int stops = 0, resumes = 0;
  std::map<int32_t, int32_t> params;
  std::vector<std::pair<int32_t, int32_t>> set_calls;
  std::string ready;       // handed out by the next processSentence
  char out[128] = {};
  int ucs2_calls = 0;
  std::string param_text;
};

inline int g_released = 0;
inline int g_made = 0;
inline std::string g_directory;

inline TestRomanizer* self(rz_romanizer* r) { return reinterpret_cast<TestRomanizer*>(r); }

inline const rz_ops kTestOps = {
    [](rz_romanizer* r) {
      ++g_released;
      delete self(r);
    },
    [](rz_romanizer* r, const char* text, int32_t length, int32_t) -> int32_t {
      self(r)->added.append(text, static_cast<std::size_t>(length));
      return 7;
    },
    [](rz_romanizer* r) -> int32_t { return ++self(r)->index_marks, 5; },
    [](rz_romanizer* r, char** out, int32_t) -> int32_t {
      TestRomanizer* t = self(r);
      if (t->ready.empty()) return 0;
      std::strcpy(t->out, t->ready.c_str());
      t->ready.clear();
      *out = t->out;
      return 2;
    },
    [](rz_romanizer* r) -> int32_t { return ++self(r)->stops, 1; },
    [](rz_romanizer* r) -> int32_t { return ++self(r)->resumes, 1; },
    [](rz_romanizer* r, const uint16_t*, char**, int32_t) -> int32_t { return ++self(r)->ucs2_calls, 42; },
    [](rz_romanizer* r, int32_t number, int32_t value) -> int32_t {
      TestRomanizer* t = self(r);
      t->set_calls.emplace_back(number, value);
      const int32_t previous = t->params[number];
      t->params[number] = value;
      return previous;
    },
    [](rz_romanizer* r, int32_t number) -> int32_t { return self(r)->params[number]; },
    [](rz_romanizer*) {},
    [](rz_romanizer*) -> int32_t { return 0; },
    [](rz_romanizer*, char*) {},
    [](rz_romanizer* r, const char* text, int32_t length) -> int32_t {
      self(r)->param_text.append(text, static_cast<std::size_t>(length));
      return 3;
    },
};

inline rz_romanizer* make_test_romanizer(const char* directory) {
  ++g_made;
  g_directory = directory;
  auto* t = new TestRomanizer;
  t->base.ops = &kTestOps;
  return &t->base;
}

// What the manager gave the engine and asked of its thread.
struct Owner {
  std::vector<std::string> engine;
  int remaining = 0;
  int old_engine = 1;
};

inline const rz_owner_ops kOwnerOps = {
    [](void* thread, const char* text, int32_t length) -> int32_t {
      static_cast<Owner*>(thread)->engine.emplace_back(text, static_cast<std::size_t>(length));
      return 0;
    },
    [](void* thread) -> int32_t { return ++static_cast<Owner*>(thread)->remaining, 0; },
    [](void* thread) -> int32_t { return static_cast<Owner*>(thread)->old_engine; },
};

}  // namespace rzt
