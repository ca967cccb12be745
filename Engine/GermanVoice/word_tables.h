// Stand-in of (a)'s header: replaced by theirs at merge
#pragma once

#include <cstddef>

namespace german_voice::morphology {
struct tables;
}

int kavro_german_morphology_prefix_onset(const char* word, std::size_t end, std::size_t start);
int kavro_german_root_coda_legal(const char* cluster, std::size_t length);
int kavro_german_morphology_constituent_class(const char* word, std::size_t length);
int kavro_german_observed_verb(const char* word, std::size_t length);

namespace german_voice::word_tables {
// The generated word tables as the morphology reads them.
const german_voice::morphology::tables& morphology_tables();
}  // namespace german_voice::word_tables
