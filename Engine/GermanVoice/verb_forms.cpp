// verb_forms
#include "Engine/Command/generation/engine_core.h"
#include "Engine/GermanVoice/morphology.h"

namespace german_voice::morphology {

int en_form(const kavro_override_table*, const char*, std::size_t, char*, std::size_t*, int) {
  kavro61::unbuilt("German morphology: en_form");
  return 0;
}

int ig_weak_inflection(const kavro_override_table*, const char*, std::size_t, char*, std::size_t*) {
  kavro61::unbuilt("German morphology: ig_weak_inflection");
  return 0;
}

int nested_weak_inflection(const kavro_override_table*, const char*, std::size_t, char*, std::size_t*) {
  kavro61::unbuilt("German morphology: nested_weak_inflection");
  return 0;
}

int participle(const kavro_override_table*, const char*, std::size_t, char*, std::size_t*) {
  kavro61::unbuilt("German morphology: participle");
  return 0;
}

int weak_verb(const kavro_override_table*, const char*, std::size_t, char*, std::size_t*) {
  kavro61::unbuilt("German morphology: weak_verb");
  return 0;
}

int ig_derivation(const kavro_override_table*, const char*, std::size_t, char*, std::size_t*) {
  kavro61::unbuilt("German morphology: ig_derivation");
  return 0;
}

int derive_en_ung(const kavro_override_table*, const char*, std::size_t, char*, std::size_t*) {
  kavro61::unbuilt("German morphology: derive_en_ung");
  return 0;
}

int derive_er(const kavro_override_table*, const char*, std::size_t, char*, std::size_t*) {
  kavro61::unbuilt("German morphology: derive_er");
  return 0;
}

int strict_weak_inflection91(const char*, std::size_t, char*, std::size_t*) {
  kavro61::unbuilt("German morphology: strict_weak_inflection91");
  return 0;
}

int el_weak_inflection(const kavro_override_table*, const char*, std::size_t, char*, std::size_t*) {
  kavro61::unbuilt("German morphology: el_weak_inflection");
  return 0;
}

int er_weak_inflection(const char*, std::size_t, char*, std::size_t*) {
  kavro61::unbuilt("German morphology: er_weak_inflection");
  return 0;
}

}  // namespace german_voice::morphology
