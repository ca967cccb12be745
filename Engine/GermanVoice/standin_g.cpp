// Stand-in, dropped at merge
#include "Engine/Command/generation/engine_core.h"
#include "Engine/GermanVoice/composition_rules.h"
#include "Engine/GermanVoice/repertoire.h"
#include "Engine/GermanVoice/target_builder.h"
#include "Engine/GermanVoice/voice_driver.h"
#include "Engine/Text/german_text_annotation.h"

// Reports each call to kavro61::unbuilt and returns -1 from every function that has a result. No
// output is written, so a caller has to check the status before it uses a track, a count or a time
// value. No function depends on an earlier call to another.
int32_t kavro_target_builder_begin(kavro_target_track*, const kavro_target_track*) {
  kavro61::unbuilt("kavro_target_builder_begin");
  return -1;
}

int32_t kavro_target_builder_append(kavro_target_track*, int64_t, const kavro_target_entry*, uint64_t) {
  kavro61::unbuilt("kavro_target_builder_append");
  return -1;
}

// The int64_t output keeps its old value on the -1, so a caller that adds it to a position without
// checking would use stale data.
int32_t kavro_german_coda_hold_lead(uint32_t, uint32_t, int64_t*) {
  kavro61::unbuilt("kavro_german_coda_hold_lead");
  return -1;
}

int32_t kavro_german_stop_vowel_append(const kavro_german_phone*, uint64_t, int64_t, kavro_target_track*, int64_t*,
                                       int64_t*, int64_t*) {
  kavro61::unbuilt("kavro_german_stop_vowel_append");
  return -1;
}

// The text is not copied to the output buffer, and neither size is set, so the buffer cannot be
// taken for annotated text.
int32_t kavro_german_text_annotate_checked(const char*, std::size_t, char*, std::size_t, std::size_t*, std::size_t*,
                                           const kavro_override_table*, int32_t (*)(void*), void*) {
  kavro61::unbuilt("kavro_german_text_annotate_checked");
  return -1;
}

namespace german_voice {
namespace target_builder {
// Being void, this can signal failure only through the report; a caller carries on with its track
// unchanged.
void set_template(kavro_target_track*, kavro_target_point*, uint64_t) {
  kavro61::unbuilt("german_voice::target_builder::set_template");
}
}  // namespace target_builder

namespace repertoire {
int32_t build_sequence(const char*, uint64_t, uint32_t, kavro_german_phone*, uint64_t, kavro_german_phone_counts*) {
  kavro61::unbuilt("german_voice::repertoire::build_sequence");
  return -1;
}
}  // namespace repertoire

int32_t compose_one(const kavro_german_word_shape*, kavro_german_workspace*, kavro_german_render_report*,
                    kavro_german_word_landmarks*) {
  kavro61::unbuilt("german_voice::compose_one");
  return -1;
}

int32_t begin_stage(kavro_german_workspace*, uint32_t) {
  kavro61::unbuilt("german_voice::begin_stage");
  return -1;
}
}  // namespace german_voice
