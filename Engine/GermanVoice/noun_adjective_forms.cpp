// noun_adjective_forms
#include "Engine/Command/generation/engine_core.h"
#include "Engine/GermanVoice/morphology.h"

namespace german_voice::morphology {

int superlative_ending(const kavro_override_table*, const char*, std::size_t, char*, std::size_t*) {
  kavro61::unbuilt("German morphology: superlative_ending");
  return 0;
}

int lich_derivation91(const kavro_override_table*, const char*, std::size_t, char*, std::size_t*) {
  kavro61::unbuilt("German morphology: lich_derivation91");
  return 0;
}

int haft_derivation(const kavro_override_table*, const char*, std::size_t, char*, std::size_t*) {
  kavro61::unbuilt("German morphology: haft_derivation");
  return 0;
}

int outer_weak_s(const kavro_override_table*, const char*, std::size_t, char*, std::size_t*) {
  kavro61::unbuilt("German morphology: outer_weak_s");
  return 0;
}

int comparative(const kavro_override_table*, const char*, std::size_t, char*, std::size_t*) {
  kavro61::unbuilt("German morphology: comparative");
  return 0;
}

int inflect_weak_adjective(const kavro_override_table*, const char*, std::size_t, char*, std::size_t*) {
  kavro61::unbuilt("German morphology: inflect_weak_adjective");
  return 0;
}

int inflect_contracted_el(const kavro_override_table*, const char*, std::size_t, char*, std::size_t*) {
  kavro61::unbuilt("German morphology: inflect_contracted_el");
  return 0;
}

int inflect(const kavro_override_table*, const char*, std::size_t, char*, std::size_t*, uint32_t*) {
  kavro61::unbuilt("German morphology: inflect");
  return 0;
}

int diminutive_t(const kavro_override_table*, const char*, std::size_t, char*, std::size_t*) {
  kavro61::unbuilt("German morphology: diminutive_t");
  return 0;
}

int adjective_ending(const char*, std::size_t, std::size_t*) {
  kavro61::unbuilt("German morphology: adjective_ending");
  return 0;
}

}  // namespace german_voice::morphology

int kavro_german_adjective_form(const char*, std::size_t, const char*, std::size_t, char*, std::size_t, std::size_t*) {
  kavro61::unbuilt("German morphology: kavro_german_adjective_form");
  return 0;
}
