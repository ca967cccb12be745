// The Portuguese phrase stress, word by word: the question word raised,
// the other words raised in their constructions, the place and time
// words said after the nucleus, the adverbs, verbs, proper names,
// numbers and compound elements that lean on their neighbour; and the
// number words the number readers left open, agreeing with their noun
// once the phrase's words have their categories.
#pragma once

#include <cstdint>

#include "Engine/Languages/common/phrasing/phrase_words.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace ptbr::phrase_stress {

// The question word, and the words raised in their constructions.
RVM_SHARED_DECL(upgrade_wh_word);
RVM_SHARED_DECL(upgrade_misc);

// The words that lose stress.
RVM_SHARED_DECL(is_postnuclear_expr);
RVM_SHARED_DECL(destress_postnuclear_expr);
RVM_SHARED_DECL(destress_adverbs);
RVM_SHARED_DECL(destress_verbs);
RVM_SHARED_DECL(destress_compounds);
RVM_SHARED_DECL(destress_proper_names);
RVM_SHARED_DECL(destress_numbers);

// Number agreement.
RVM_SHARED_DECL(adjust_numbers);
RVM_SHARED_DECL(assign_gender_to_number);
RVM_SHARED_DECL(adjust_num_in_ordinal);
RVM_SHARED_DECL(assign_gend_to_roman_num);
RVM_SHARED_DECL(assign_gender_to_por_number);
RVM_SHARED_DECL(adjust_num_in_por_ordinal);
RVM_SHARED_DECL(assign_gend_to_por_roman_num);

using lang_common::phrasing::phrase_words::begins_with;
using lang_common::phrasing::phrase_words::ends_in;
using lang_common::phrasing::phrase_words::end_of;
using lang_common::phrasing::phrase_words::letters_of;
using lang_common::phrasing::phrase_words::spelled;
using lang_common::phrasing::phrase_words::start_of;
using lang_common::phrasing::phrase_words::word_after;
using lang_common::phrasing::phrase_words::word_before;
using lang_common::phrasing::phrase_words::words_in;

// Two marks stand for one place between words when only marks of the word
// stream lie between them, in either order (a word's edge and a phrase's
// edge may be different sync points of the same gap).
inline bool same_place(const rvm::Rule& r, int32_t word, uint32_t a, uint32_t b) {
  if (a == 0 || b == 0) return false;
  const uint32_t x = r.context(a, word), y = r.context(b, word);
  return a == b || (x != 0 && y != 0 && (r.only_marks_between(x, y, word) || r.only_marks_between(y, x, word)));
}

}  // namespace ptbr::phrase_stress
