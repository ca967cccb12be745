// The engine's per-thread state.
//
// Every thread-local variable of the engine lives in this one record, so a
// thread's engine context is easy to see and to reset. It is constant-
// initialised (no per-access TLS guard) and all zero when a thread starts,
// except the German glide dials, which start at 85, 45, 45.
#pragma once

#include <cstdint>

struct pvv_landing;
struct rvm_lang;
struct kavro61_worker;
struct kavro61_options;

// The cancellation hook of the render in progress: a non-zero answer of fn
// for (user, a, b) means the request was cancelled.
struct pvv_cancel_hook {
  int (*fn)(void* user, int a, int b);
  void* user;
};

struct pvv_text_options {
  int32_t dictionary_off;     // command parameter 3
  int32_t phrase_prediction;  // command parameter 11
  int32_t question_test_off;  // command parameter 4117
};

struct pvv_glide_options {
  int32_t dial1, dial2, dial3;  // command parameters 4114-4116
};

struct pvv_thread_ctx {
  // Frame stack and landings.
  unsigned char* fs_base;
  unsigned char* fs_top;
  unsigned char* fs_end;
  pvv_landing* land_tab[256];
  int32_t land_depth;
  pvv_landing* land_live[64];
  uint64_t land_outer;
  int32_t land_outer_set;
  // Landings placed beyond the 64 live slots, so that a release unplants
  // every landing above its mark however deep rules nest.
  pvv_landing** land_spill;
  int32_t land_spill_capacity;

  // Language in force and rule owner.
  const rvm_lang* rvm_lang_current;
  void* rvm_rule_owner;
  int32_t rvm_rule_depth;

  // Cancellation hook of the render in progress and its poll counter.
  pvv_cancel_hook analysis_cancel;
  uint32_t analysis_cancel_polls;

  // Dictionary scopes and counter.
  void* word_scope;
  int32_t main_text_analyzed;
  int32_t dictionary_hits;

  // Inline scope of the synthesis messages.
  void* inline_queue;

  // Worker and option scopes.
  kavro61_worker* owner_worker;
  pvv_text_options text_options;
  pvv_glide_options glide_options;
  const kavro61_options* options;  // generation options of the render in progress
  void* pause_request;

  // Current English bank and word plan.
  void* current_bank;
  void* active_plan;

  // The generation's word-final -a set of the German rules.
  void* german_final;

  // The text of a token field handed out by field_value(); one per thread
  // so that native code on several engine threads never shares it.
  char field_text[84];
};

namespace pvv {
constexpr pvv_thread_ctx initial_thread_ctx() {
  pvv_thread_ctx c{};
  c.glide_options = {85, 45, 45};
  return c;
}
}  // namespace pvv

extern constinit thread_local pvv_thread_ctx pvv_tls;

namespace pvv {
// The thread's context looked up once, as a plain pointer. In the shared
// library every lookup of a thread-local is a call, and the compiler would
// repeat it at each use of the record in a function; the empty asm hides
// where the pointer came from, so one lookup serves the whole function.
inline pvv_thread_ctx* thread_ctx() {
  pvv_thread_ctx* c = &pvv_tls;
  asm("" : "+r"(c));
  return c;
}
}  // namespace pvv
