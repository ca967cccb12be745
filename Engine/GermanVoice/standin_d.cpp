// Stand-in, dropped at merge
#include "Engine/Command/generation/engine_core.h"
#include "Engine/GermanVoice/best_effort.h"
#include "Engine/GermanVoice/letter_rules.h"
#include "Engine/GermanVoice/morphology.h"
#include "Engine/GermanVoice/root_planner.h"
#include "Engine/GermanVoice/word_tables.h"
#include "Engine/Text/german_lexicon.h"

// Reports each call to kavro61::unbuilt and then gives a fixed answer: 0 from the functions that
// return int, an empty table set from the one that returns a reference. No argument is read and
// nothing is written through a pointer, so output buffers and lengths keep whatever the caller put
// there. The functions share no state and can be called in any order.
int kavro_german_lexicon_word(const kavro_override_table*, const char*, std::size_t, char*, std::size_t,
                              std::size_t*) {
  kavro61::unbuilt("kavro_german_lexicon_word");
  return 0;
}

int kavro_german_g2p_word(const char*, std::size_t, char*, std::size_t, std::size_t*) {
  kavro61::unbuilt("kavro_german_g2p_word");
  return 0;
}

int kavro_german_g2p_word_best_effort(const char*, std::size_t, char*, std::size_t, std::size_t*, int*) {
  kavro61::unbuilt("kavro_german_g2p_word_best_effort");
  return 0;
}

// By the header's contract 0 means no plan. A result of -2 would promise the needed length in
// out_length, which is not set here.
int kavro_german_root_plan_word(const kavro_override_table*, const char*, std::size_t, char*, std::size_t,
                                std::size_t*) {
  kavro61::unbuilt("kavro_german_root_plan_word");
  return 0;
}

// The same 0 also means no feminine ending, so "lehrerin", which the contract gives 2, is answered
// like any other word.
int kavro_german_feminine_ending(const char*, std::size_t) {
  kavro61::unbuilt("kavro_german_feminine_ending");
  return 0;
}

int kavro_german_morphology_prefix_onset(const char*, std::size_t, std::size_t) {
  kavro61::unbuilt("kavro_german_morphology_prefix_onset");
  return 0;
}

int kavro_german_root_coda_legal(const char*, std::size_t) {
  kavro61::unbuilt("kavro_german_root_coda_legal");
  return 0;
}

int kavro_german_morphology_constituent_class(const char*, std::size_t) {
  kavro61::unbuilt("kavro_german_morphology_constituent_class");
  return 0;
}

int kavro_german_observed_verb(const char*, std::size_t) {
  kavro61::unbuilt("kavro_german_observed_verb");
  return 0;
}

namespace german_voice::root_planner {
// The last two arguments are ignored, so a strict and a relaxed attempt both end in 0.
int root_plan(const kavro_override_table*, const char*, std::size_t, char*, std::size_t, std::size_t*, int, int) {
  kavro61::unbuilt("root_plan");
  return 0;
}
}  // namespace german_voice::root_planner

namespace german_voice::word_tables {
const german_voice::morphology::tables& morphology_tables() {
  kavro61::unbuilt("German word tables");
  // The object is static because the function returns a reference, which has to outlive the call.
  // It is built once, on the first call, while the report above it is made on every call.
  static const german_voice::morphology::tables none{};
  return none;
}
}  // namespace german_voice::word_tables
