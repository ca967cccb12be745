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

#include "Engine/Runtime/rvm_lang.h"
#include "Engine/Runtime/rvm_program.h"

namespace tst {

extern rvm_lang lang_a;
extern rvm_lang lang_b;
extern const rvm::Manifest& manifest_a();
extern const rvm::Manifest& manifest_b();
// A program whose manifest lacks a global that "classify" needs.
extern const rvm::Manifest& manifest_broken();

// Program A's own stream declarations (tests of the chart put others in
// their place); lang_a carries them from registration on.
const void* stream_table_a();

// Registers both programs (B first, so that the binding order, not the
// registration order, puts A first). Call before the first lookup; calling
// again does nothing.
void register_programs();

// Rule-table indexes and link-table indexes, the same in both programs.
enum Rule : int { kRuleStart = 0, kRuleClassify = 1, kRuleNoteNoun = 2 };
enum Link : int {
  kLinkStart = 1,
  kLinkClassify = 2,
  kLinkNoteNoun = 3,
  kLinkInitGlobals = 4,
  kLinkProbe = 5,
  kLinkEcho = 6,
  kLinkRecord9 = 7,
  kLinkRecord3 = 8,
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

// The authored store of program A and the symbols pointing into it.
extern const unsigned char authored_a[64];

// The programs' binders append their module's last letter here as they run.
extern std::string bind_log;

// Makes the next link-new of either program fail as without memory.
extern bool fail_link_new;

// A configuration text: one item per line, "" for the blank lines between
// sections; items end with NUL, the text with 0xFF and a NUL.
std::string make_ini(std::initializer_list<const char*> items);

// The module's share of the instance header that every test program makes
// (fence arrays of the stream count, file names, dictionary name), and its
// undoing.
int module_link_new(void* instance, uint8_t streams);
void module_link_delete(void* instance);

}  // namespace tst
