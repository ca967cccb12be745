// Stand-in of (a)'s header: replaced by theirs at merge
#pragma once

#include <cstddef>

int kavro_german_morphology_constituent_class(const char* word, std::size_t length);
