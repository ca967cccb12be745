// prefixes
#include "Engine/Command/generation/engine_core.h"
#include "Engine/GermanVoice/morphology.h"

namespace german_voice::morphology {

// The separable particles with their readings, a longer particle before
// the shorter ones it begins with.
const particle particles[34] = {
    {"weiter", 6, "`[.1v'aj'.0tR]"},     {"kennen", 6, "`[.1kE.0n@n]"},       {"fort", 4, "`[.1fOrt]"},
    {"gegen\xfc" "ber", 9, "`[.0ge.0g@n.1y.0bR]"}, {"herunter", 8, "`[.0hE.1rUn.0tR]"},
    {"hin\xfc" "ber", 7, "`[.0hI.1ny.0bR]"}, {"hervor", 6, "`[.0hEr.1for]"},     {"heraus", 6, "`[.0hE.1r'aw's]"},
    {"herein", 6, "`[.0hE.1r'aj'n]"},    {"herauf", 6, "`[.0hE.1r'aw'f]"},    {"hinauf", 6, "`[.0hI.1n'aw'f]"},
    {"hinein", 6, "`[.0hI.1n'aj'n]"},    {"hinaus", 6, "`[.0hI.1n'aw's]"},    {"vorbei", 6, "`[.0for.1b'aj']"},
    {"herab", 5, "`[.0hE.1rAp]"},        {"heran", 5, "`[.0hE.1rAn]"},        {"herum", 5, "`[.0hE.1rUm]"},
    {"hinab", 5, "`[.0hI.1nAp]"},        {"her", 3, "`[.1hEr]"},              {"hin", 3, "`[.1hIn]"},
    {"zusammen", 8, "`[.0Tu.1zA.0m@n]"}, {"zur\xfc" "ck", 6, "`[.0Tu.1rYk]"},   {"nach", 4, "`[.1nax]"},
    {"auf", 3, "`[.1'aw'f]"},            {"aus", 3, "`[.1'aw's]"},            {"bei", 3, "`[.1b'aj']"},
    {"ein", 3, "`[.1'aj'n]"},            {"mit", 3, "`[.1mIt]"},              {"vor", 3, "`[.1for]"},
    {"weg", 3, "`[.1vEk]"},              {"ab", 2, "`[.1Ap]"},                {"an", 2, "`[.1An]"},
    {"um", 2, "`[.1Um]"},                {"zu", 2, "`[.1Tu]"}};

int particle_observed_verb(const kavro_override_table*, const char*, std::size_t, char*, std::size_t*) {
  kavro61::unbuilt("German morphology: particle_observed_verb");
  return 0;
}

int infix_zu(const kavro_override_table*, const char*, std::size_t, char*, std::size_t*) {
  kavro61::unbuilt("German morphology: infix_zu");
  return 0;
}

int pronominal_particle(const kavro_override_table*, const char*, std::size_t, char*, std::size_t*) {
  kavro61::unbuilt("German morphology: pronominal_particle");
  return 0;
}

int negative_particle(const kavro_override_table*, const char*, std::size_t, char*, std::size_t*) {
  kavro61::unbuilt("German morphology: negative_particle");
  return 0;
}

int negative_adjective(const kavro_override_table*, const char*, std::size_t, char*, std::size_t*) {
  kavro61::unbuilt("German morphology: negative_adjective");
  return 0;
}

int negative_weak_prefix(const kavro_override_table*, const char*, std::size_t, char*, std::size_t*) {
  kavro61::unbuilt("German morphology: negative_weak_prefix");
  return 0;
}

int lexical_weak_prefix(const kavro_override_table*, const char*, std::size_t, char*, std::size_t*) {
  kavro61::unbuilt("German morphology: lexical_weak_prefix");
  return 0;
}

int structured_prefix(const kavro_override_table*, const char*, std::size_t, char*, std::size_t*) {
  kavro61::unbuilt("German morphology: structured_prefix");
  return 0;
}

int separable_particles(const kavro_override_table*, const char*, std::size_t, result&) {
  kavro61::unbuilt("German morphology: separable_particles");
  return 0;
}

int weak_left_particle(const kavro_override_table*, const char*, std::size_t, char*, std::size_t*) {
  kavro61::unbuilt("German morphology: weak_left_particle");
  return 0;
}

int prefixed_compound(const kavro_override_table*, const char*, std::size_t, char*, std::size_t*) {
  kavro61::unbuilt("German morphology: prefixed_compound");
  return 0;
}

int retry_weak_prefix(const kavro_override_table*, const char*, std::size_t, char*, std::size_t*) {
  kavro61::unbuilt("German morphology: retry_weak_prefix");
  return 0;
}

int en_participle_head(const kavro_override_table*, const char*, std::size_t, uint32_t, char*, std::size_t*) {
  kavro61::unbuilt("German morphology: en_participle_head");
  return 0;
}

int blocked_participle_head(const kavro_override_table*, const char*, std::size_t, uint32_t) {
  kavro61::unbuilt("German morphology: blocked_participle_head");
  return 0;
}

uint32_t en_boundary_scope(const char*, std::size_t) {
  kavro61::unbuilt("German morphology: en_boundary_scope");
  return 0;
}

}  // namespace german_voice::morphology
