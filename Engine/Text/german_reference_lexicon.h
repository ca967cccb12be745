// Stand-in of (a)'s header: replaced by theirs at merge
#pragma once

struct kavro_override_table;

// The reference lexicon as an override table, sorted by word.
const kavro_override_table* kavro_german_reference_view();
