// The test language programs: two small rule programs that the runtime's
// tests run, standing in for the real language programs.
//
// "tsta" (dialect 1.0) and "tstb" (dialect 1.1) bind the same shared rule
// body, "classify", over different stream orders, value orders and global
// layouts; each has its own "note_noun", which the shared body reaches by
// name. Later runtime work grows them until they turn text into frames.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "Engine/Runtime/program/rvm_lang.h"
#include "Engine/Runtime/program/rvm_program.h"

namespace tst {

extern rvm_lang lang_a;
extern rvm_lang lang_b;
extern const rvm::Manifest& manifest_a();
extern const rvm::Manifest& manifest_b();
// A program whose manifest lacks a global that "classify" needs.
extern const rvm::Manifest& manifest_broken();
// B's manifest with the rules of a program over A that drops note_noun,
// which "classify" calls.
extern const rvm::Manifest& manifest_dropping_note_noun();

// Program A's own stream declarations (tests of the chart put others in
// their place); lang_a carries them from registration on.
const void* stream_table_a();

// Registers both programs (B first, so that the binding order, not the
// registration order, puts A first). Call before the first lookup; calling
// again does nothing.
void register_programs();

// Rule-table indexes and link-table indexes, the same in both programs:
// one stub per rule (entries 1..kRuleCount), then the native operations.
enum Rule : int {
  kRuleStart = 0,
  kRuleClassify = 1,
  kRuleNoteNoun = 2,
  kRuleTally = 3,      // a native kernel: tally(n) adds 10 to n
  kRuleResetVars = 4,  // an empty rule: succeeds
  kRuleNotWritten = 5, // declared, not written: fails and is counted
  kRuleSurvey = 6,     // survey(x, n, p): reads every kind of handle
  kRuleCount = 7
};
enum Link : int {
  kLinkStart = 1,
  kLinkClassify = 2,
  kLinkNoteNoun = 3,
  kLinkTally = 4,
  kLinkInitGlobals = kRuleCount + 1,
  kLinkProbe,
  kLinkEcho,
  kLinkRecord9,
  kLinkRecord3,
};

// What the probe operations saw last.
struct Probe {
  void* instance;
  uint32_t word;
  void* pointer;
  uint32_t args[25];
  int calls;
};
extern Probe probe;

// What the survey rule saw last.
struct SurveySeen {
  int32_t word_count, word_stream, word_first;
  int32_t pl[3];
  int32_t fence_count, fence_first;
  int32_t set, dictionary, plain, plural;
  int32_t count_field, token_stream, phone;
  int16_t after_w_ms, final_ms;
  rvm::TableCell after_w_step;
  std::vector<int16_t> after_w_steps;
};
extern SurveySeen survey_seen;

// The authored store of program A and the symbols pointing into it.
extern const unsigned char authored_a[64];

// The programs' binders append their module's last letter here as they run.
extern std::string bind_log;

// Readies a new instance of either program for running rules: machine
// memory, the deletion records and, for A (B declares no chart streams),
// the chart and the word sets and dictionaries of its data. True when
// ready.
bool ready(void* instance);

// The module set-up and tear-down that every test program shares: the
// module's share of the instance header for a chart of that many streams.
int module_link_new(void* instance, uint8_t streams);
void module_link_delete(void* instance);

// Makes the next link-new of either program fail as without memory.
extern bool fail_link_new;

// A configuration text: one item per line, "" for the blank lines between
// sections; items end with NUL, the text with 0xFF and a NUL.
std::string make_ini(std::initializer_list<const char*> items);

}  // namespace tst
