// Stand-in, dropped at merge
//
// The target builder, curves and repertoire checks (e) and the pair and
// two-syllable compositions (g) that the one-syllable voice and its driver
// call: each fails loudly until their own code lands.
#include "Engine/Command/generation/engine_core.h"
#include "Engine/GermanVoice/connected_pairs.h"
#include "Engine/GermanVoice/curves.h"
#include "Engine/GermanVoice/repertoire.h"
#include "Engine/GermanVoice/target_builder.h"
#include "Engine/GermanVoice/two_syllable_rules.h"

// Reports each call to kavro61::unbuilt and returns -1 wherever there is a status to return.
// Inputs are never examined, and tracks, plans, shapes and landmarks are left as the caller had
// them. The exceptions are one frame count and two offsets, which are set to 0 when their pointers
// are given. The definitions are ordinary, not weak, so a second ordinary definition of any of
// them in the same program is a link error.
int32_t kavro_target_builder_begin(kavro_target_track*, const kavro_target_track*) {
  kavro61::unbuilt("kavro_target_builder_begin");
  return -1;
}

int32_t kavro_target_builder_append(kavro_target_track*, int64_t, const kavro_target_entry*, uint64_t) {
  kavro61::unbuilt("kavro_target_builder_append");
  return -1;
}

int32_t kavro_curve_scheduler_begin(kavro_curve_scheduler*, int64_t, uint32_t, const uint8_t*) {
  kavro61::unbuilt("kavro_curve_scheduler_begin");
  return -1;
}

int32_t kavro_curve_scheduler_plan(kavro_curve_scheduler*, const kavro_param_curve*, int64_t, uint32_t,
                                   kavro_curve_plan*) {
  kavro61::unbuilt("kavro_curve_scheduler_plan");
  return -1;
}

// Neither the sample callback nor the two hooks are called, so the session receives no audio from
// this call.
int32_t kavro_curve_pipeline_render_models(const kavro_curve_plan*, int32_t, kavro_session*, kavro_pcm_callback,
                                           void*, uint64_t* frames, kavro_curve_frame_hook, void*,
                                           kavro_curve_formant_hook) {
  kavro61::unbuilt("kavro_curve_pipeline_render_models");
  // The count is cleared even though the call fails, so a caller that adds up frames does not read
  // an unset value. A null pointer is accepted and skipped.
  if (frames) *frames = 0;
  return -1;
}

int32_t kavro_curve_scheduler_commit(kavro_curve_scheduler*, uint64_t) {
  kavro61::unbuilt("kavro_curve_scheduler_commit");
  return -1;
}

// Only the offset is cleared. The span array and the other uint64_t output, which is unnamed here,
// are not written, so they hold nothing usable after the -1.
int32_t kavro_german_voice_sentence_spans_checked(const char*, uint64_t, kavro_german_span*, uint64_t, uint64_t*,
                                                  uint64_t* offset, kavro_german_cancel, void*) {
  kavro61::unbuilt("kavro_german_voice_sentence_spans_checked");
  if (offset) *offset = 0;
  return -1;
}

int32_t kavro_german_reduced_open_compose(const kavro_german_phone*, uint64_t, const kavro_german_syllable*,
                                          uint64_t, kavro_target_track*, kavro_german_reduced_landmarks*) {
  kavro61::unbuilt("kavro_german_reduced_open_compose");
  return -1;
}

int32_t kavro_german_reduced_closed_compose(const kavro_german_phone*, uint64_t, const kavro_german_syllable*,
                                            uint64_t, kavro_target_track*, kavro_german_reduced_landmarks*) {
  kavro61::unbuilt("kavro_german_reduced_closed_compose");
  return -1;
}

int32_t kavro_german_within_word_compose(const kavro_german_phone*, uint64_t, const kavro_german_syllable*,
                                         uint64_t, kavro_target_track*, kavro_german_within_word_landmarks*) {
  kavro61::unbuilt("kavro_german_within_word_compose");
  return -1;
}

// The defaults and the track map are (e)'s data; until it lands nothing
// reaches them (combine fails first).
const uint8_t german_field_map[KAVRO_TARGET_TRACKS] = {};
// Empty braces set every element to 0.0f, and a const array could not be defined without an
// initializer. A const at namespace scope is local to its source file unless an earlier
// declaration says extern, so other files can link to this array only if an included header
// declares it that way.
const float german_controls[KAVRO_TARGET_PARAMETERS] = {};

namespace german_voice::target_builder {

// There is no return value, so the report is the only sign that the template was not set; the
// track and points stay unchanged.
void set_template(kavro_target_track*, kavro_target_point*, uint64_t) { kavro61::unbuilt("set_template"); }

// The curve, byte and count outputs are not written, so a caller has to stop at the -1 and not
// read them.
int32_t combine(kavro_german_workspace*, const float*, const uint8_t*, kavro_param_curve*, uint8_t*, uint64_t*) {
  kavro61::unbuilt("combine");
  return -1;
}

}  // namespace german_voice::target_builder

namespace german_voice::repertoire {

int32_t prepare(const char*, uint64_t, kavro_german_word_shape*, kavro_german_cancel, void*) {
  kavro61::unbuilt("prepare");
  return -1;
}

int32_t prepare_within_word(const char*, uint64_t, kavro_german_two_syllable_word*, kavro_german_cancel, void*) {
  kavro61::unbuilt("prepare_within_word");
  return -1;
}

}  // namespace german_voice::repertoire

namespace german_voice::connected_pairs {

// Unlike the pair pointer, the offset is named and written: it becomes 0 when given, and a null
// pointer is skipped.
int32_t prepare_connected(const char*, uint64_t, kavro_german_pair*, uint64_t* offset, kavro_german_cancel, void*) {
  kavro61::unbuilt("prepare_connected");
  if (offset) *offset = 0;
  return -1;
}

int32_t compose_connected(const kavro_german_pair*, kavro_german_workspace*, kavro_german_render_report*,
                          int64_t*) {
  kavro61::unbuilt("compose_connected");
  return -1;
}

}  // namespace german_voice::connected_pairs
