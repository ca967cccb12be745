// Stand-in, dropped at merge
#include <cstdio>

#include "Engine/Command/generation/engine_core.h"
#include "Engine/GermanVoice/morphology.h"
#include "Engine/GermanVoice/word_tables.h"
#include "Engine/Text/german_lexicon.h"

// The command area is not linked into this area's tests: fall back to a
// report on standard error when its counter is absent.
namespace kavro61 {
// Answers morphology, word-role and lexicon calls with a report and a fixed result, so nothing is
// computed from the word passed in. Each function goes through refuse, which picks the counter or
// standard error. The weak declaration lets the program link without a definition of the counter;
// its address is then null.
[[gnu::weak]] void unbuilt(const char* what);
}

namespace german_voice::standin_b {
namespace {
void refuse(const char* what) {
  // This tests the function's address, not a result. Without the test, a program that lacks the
  // counter would call through a null address.
  if (&kavro61::unbuilt != nullptr) {
    kavro61::unbuilt(what);
  } else {
    std::fprintf(stderr, "unbuilt: %s\n", what);
  }
}
}  // namespace
}  // namespace german_voice::standin_b

using german_voice::standin_b::refuse;

int kavro_german_morphology_constituent_class(const char*, std::size_t) {
  refuse("kavro_german_morphology_constituent_class");
  return 0;
}
int kavro_german_morphology_observed_root(const kavro_override_table*, const char*, std::size_t,
                                          const rvm_dict_entry**) {
  refuse("kavro_german_morphology_observed_root");
  return 0;
}
int kavro_german_morphology_is_root_boundary(const char*, std::size_t, std::size_t) {
  refuse("kavro_german_morphology_is_root_boundary");
  return 0;
}
int kavro_german_morphology_prefix_onset(const char*, std::size_t, std::size_t) {
  refuse("kavro_german_morphology_prefix_onset");
  return 0;
}
// The result is unsigned, so there is no negative value for failure; 0 has no bit set.
uint32_t german_voice::spelling_roles(const char*, std::size_t) {
  refuse("spelling_roles");
  return 0;
}
int kavro_german_adjective_form(const char*, std::size_t, const char*, std::size_t, char*, std::size_t,
                                std::size_t*) {
  refuse("kavro_german_adjective_form");
  return 0;
}
int german_voice::morphology::adjective_ending(const char*, std::size_t, std::size_t*) {
  refuse("adjective_ending");
  // Here the result is -1, while the int functions around it return 0. The length pointer is not
  // written, so a caller has to test the result before reading it.
  return -1;
}
int kavro_german_lexicon_word(const kavro_override_table*, const char*, std::size_t, char*, std::size_t,
                              std::size_t*) {
  refuse("kavro_german_lexicon_word");
  return 0;
}
