// Stand-in, dropped at merge
//
// The entries of other developers' Parts that the repertoire check calls,
// failing loudly until their own definitions arrive. Weak, so that a test
// may put a small fixture in their place.
#include "Engine/Command/generation/engine_core.h"
#include "Engine/GermanVoice/connected_pairs.h"
#include "Engine/GermanVoice/two_syllable_rules.h"
#include "Engine/Text/german_annotated_reader.h"
#include "Engine/Text/german_text_annotation.h"

// Reports each call to kavro61::unbuilt and returns -1, leaving every output untouched. Each
// definition is weak, so an ordinary definition of the same function linked into the program takes
// its place without a duplicate symbol error. The functions keep no state and do not call one
// another.
__attribute__((weak)) int kavro_german_annotation_next(const char*, std::size_t, kavro_german_annotation_state*,
                                                       uint32_t, kavro_german_annotation_token*) {
  kavro61::unbuilt("kavro_german_annotation_next");
  return -1;
}

// The callback and its context pointer are accepted but never used, so a caller cannot count on
// being polled before the -1 comes back.
__attribute__((weak)) int32_t kavro_german_text_annotate_checked(const char*, std::size_t, char*, std::size_t,
                                                                 std::size_t*, std::size_t*,
                                                                 const kavro_override_table*, int32_t (*)(void*),
                                                                 void*) {
  kavro61::unbuilt("kavro_german_text_annotate_checked");
  return -1;
}

// A replacement has to match the name and parameter types declared in the header. With C++ linkage
// a different parameter list makes a separate overload, and this weak body would still answer the
// calls.
__attribute__((weak)) int32_t kavro_german_reduced_landmarks_plan(const kavro_german_phone*, uint64_t,
                                                                  const kavro_german_syllable*, uint64_t,
                                                                  kavro_german_reduced_landmarks*) {
  kavro61::unbuilt("kavro_german_reduced_landmarks_plan");
  return -1;
}

__attribute__((weak)) int32_t kavro_german_within_word_landmarks_plan(const kavro_german_phone*, uint64_t,
                                                                      const kavro_german_syllable*, uint64_t,
                                                                      kavro_german_within_word_landmarks*) {
  kavro61::unbuilt("kavro_german_within_word_landmarks_plan");
  return -1;
}

namespace german_voice::connected_pairs {
// The position output is left as it was, so only the -1 tells the caller that no pair was
// prepared.
__attribute__((weak)) int32_t prepare_connected(const char*, uint64_t, kavro_german_pair*, uint64_t*,
                                                kavro_german_cancel, void*) {
  kavro61::unbuilt("prepare_connected");
  return -1;
}
}  // namespace german_voice::connected_pairs
