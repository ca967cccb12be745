// compounds
#include "Engine/Command/generation/engine_core.h"
#include "Engine/GermanVoice/morphology.h"

namespace german_voice::morphology {

int tion_compound(const kavro_override_table*, const char*, std::size_t, char*, std::size_t*) {
  kavro61::unbuilt("German morphology: tion_compound");
  return 0;
}

int unstressed_first_member(const kavro_override_table*, const char*, std::size_t, char*, std::size_t*) {
  kavro61::unbuilt("German morphology: unstressed_first_member");
  return 0;
}

int root_at_syllable_boundary(const kavro_override_table*, const char*, std::size_t, char*, std::size_t*) {
  kavro61::unbuilt("German morphology: root_at_syllable_boundary");
  return 0;
}

int inflected_heads(const kavro_override_table*, const char*, std::size_t, result&) {
  kavro61::unbuilt("German morphology: inflected_heads");
  return 0;
}

int nominal_linking_s(const kavro_override_table*, const char*, std::size_t, char*, std::size_t*) {
  kavro61::unbuilt("German morphology: nominal_linking_s");
  return 0;
}

int bound_heads(const kavro_override_table*, const char*, std::size_t, char*, std::size_t*) {
  kavro61::unbuilt("German morphology: bound_heads");
  return 0;
}

int free_first_member(const kavro_override_table*, const char*, std::size_t, char*, std::size_t*) {
  kavro61::unbuilt("German morphology: free_first_member");
  return 0;
}

int legal_cluster_split(const kavro_override_table*, const char*, std::size_t, char*, std::size_t*) {
  kavro61::unbuilt("German morphology: legal_cluster_split");
  return 0;
}

int cluster_compound(const kavro_override_table*, const char*, std::size_t, char*, std::size_t*) {
  kavro61::unbuilt("German morphology: cluster_compound");
  return 0;
}

int split_after_n(const kavro_override_table*, const char*, std::size_t, char*, std::size_t*) {
  kavro61::unbuilt("German morphology: split_after_n");
  return 0;
}

int split_after_double(const kavro_override_table*, const char*, std::size_t, char*, std::size_t*) {
  kavro61::unbuilt("German morphology: split_after_double");
  return 0;
}

int particle_cluster_compound(const kavro_override_table*, const char*, std::size_t, char*, std::size_t*) {
  kavro61::unbuilt("German morphology: particle_cluster_compound");
  return 0;
}

int nested_compound_head(const kavro_override_table*, const char*, std::size_t, char*, std::size_t*, uint32_t*) {
  kavro61::unbuilt("German morphology: nested_compound_head");
  return 0;
}

int nominal_left(const kavro_override_table*, const char*, std::size_t, char*, std::size_t*) {
  kavro61::unbuilt("German morphology: nominal_left");
  return 0;
}

uint32_t final_root_class(const char*, std::size_t) {
  kavro61::unbuilt("German morphology: final_root_class");
  return 0;
}

}  // namespace german_voice::morphology
