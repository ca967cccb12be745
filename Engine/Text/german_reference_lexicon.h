// Stand-in of (a)'s header: replaced by theirs at merge
#pragma once

struct kavro_override_table;

namespace pv::text {
// The table of the reference lexicon, sorted by word.
const kavro_override_table* reference_view();
}  // namespace pv::text
