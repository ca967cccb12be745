// The German reference lexicon: the project's own readings (German phonetic
// strings) of the words the alternative German speech path must read even
// where its letter rules cannot settle the spelling (the one-syllable words
// of the modelled voice's connected pairs above all). An override table
// sorted by word, read by `kavro_german_lexicon_word` after the built-in
// words and searched by the morphology for the rests of weak-prefixed verbs.
#pragma once

#include <cstddef>

struct kavro_override_table;

namespace pv::text {

// The table of the reference lexicon: built once from the data file
// compiled into the library (Engine/Text/data/german/reference_lexicon.tsv),
// then constant; every row's reading passes kavro_german_spr_next.
const kavro_override_table* reference_view();

}  // namespace pv::text
