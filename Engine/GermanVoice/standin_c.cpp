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

int kavro_german_morphology_constituent_class(const char*, std::size_t) {
  standin_c::refuse("kavro_german_morphology_constituent_class");
  return 0;
}

namespace pv::text {
const kavro_override_table* reference_view() {
  standin_c::refuse("pv::text::reference_view");
  static const kavro_override_table empty{nullptr, 0};
  return &empty;
}
}  // namespace pv::text

int32_t kavro_german_voice_sentence_spans_checked(const char*, uint64_t, kavro_german_span*, uint64_t, uint64_t*,
                                                  uint64_t* offset, kavro_german_cancel, void*) {
  standin_c::refuse("kavro_german_voice_sentence_spans_checked");
  if (offset != nullptr) *offset = 0;
  return -1;
}

int32_t kavro_german_voice_render(const char*, size_t, kavro_session*, kavro_pcm_callback, void*,
                                  kavro_german_render_report* report) {
  standin_c::refuse("kavro_german_voice_render");
  if (report != nullptr) *report = {};
  return -1;
}

int32_t kavro_german_voice_connected_index_sample(const char*, std::size_t, uint64_t*, uint64_t*, kavro_cancel_test,
                                                  void*) {
  standin_c::refuse("kavro_german_voice_connected_index_sample");
  return -1;
}
