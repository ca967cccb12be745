// Stand-in, dropped at merge
//
// The entries of other developers' Parts that the German lexicon and the
// command interface's modelled-voice branch call, failing loudly until
// their own definitions arrive. The refusal counter lives in the command
// layer, which not every program that links this area links.
#include <cstdio>

#include "Engine/Command/generation/engine_core.h"
#include "Engine/GermanVoice/connected_pairs.h"
#include "Engine/GermanVoice/letter_rules.h"
#include "Engine/GermanVoice/morphology.h"
#include "Engine/GermanVoice/repertoire.h"
#include "Engine/GermanVoice/root_planner.h"
#include "Engine/GermanVoice/voice_driver.h"
#include "Engine/GermanVoice/word_tables.h"
#include "Engine/Text/german_reference_lexicon.h"
#include "Engine/Text/lexicon_override.h"

namespace kavro61 {
__attribute__((weak)) void unbuilt(const char* what);
}

namespace standin_c {
namespace {
void refuse(const char* what) {
  if (kavro61::unbuilt != nullptr)
    kavro61::unbuilt(what);
  else
    std::fprintf(stderr, "not built: %s\n", what);
}
}  // namespace
}  // namespace standin_c

int kavro_german_g2p_word(const char*, std::size_t, char*, std::size_t, std::size_t*) {
  standin_c::refuse("kavro_german_g2p_word");
  return 0;
}

int kavro_german_root_plan_word(const kavro_override_table*, const char*, std::size_t, char*, std::size_t,
                                std::size_t*) {
  standin_c::refuse("kavro_german_root_plan_word");
  return 0;
}

int kavro_german_morphology_word(const kavro_override_table*, const char*, std::size_t, char*, std::size_t,
                                 std::size_t*) {
  standin_c::refuse("kavro_german_morphology_word");
  return 0;
}

