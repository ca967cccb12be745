/*
 * Turns a search of the dialect table into a C-callable yes or no.
 */
#include "Engine/Command/generation/kavro61_languages.h"

extern "C" int32_t kavro61_language_supported(int32_t dialect) {
  return kavro61::language_position(dialect) < kavro61::kLanguageCount ? 1 : 0;
}
