// The French content-word disambiguators and context tests, for the
// declaration list the French and Canadian programs share.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace frfr61::disambiguation {

// The word forms decided by their neighbours (word_specific.cpp).
RVM_SHARED_DECL(disambiguate_soit);
RVM_SHARED_DECL(disambiguate_que);
RVM_SHARED_DECL(disambiguate_si);
RVM_SHARED_DECL(disambiguate_un);
RVM_SHARED_DECL(disambiguate_le);
RVM_SHARED_DECL(disambiguate_ant_prep);
RVM_SHARED_DECL(disambiguate_est);

// Context tests (context.cpp).
RVM_SHARED_DECL(starts_phrase);
RVM_SHARED_DECL(starts_major_phrase);
RVM_SHARED_DECL(adj_vs_adv);
RVM_SHARED_DECL(is_verb_from_context);

// Content words (content.cpp).
RVM_SHARED_DECL(disambig_fren_content_word);
RVM_SHARED_DECL(disambiguate_pastpart);
RVM_SHARED_DECL(is_infinitive_from_context);
RVM_SHARED_DECL(noun_vs_prep);
RVM_SHARED_DECL(disambig_ment_words);
RVM_SHARED_DECL(noun_vs_verb);

// Nouns and adjectives by context, one-word phrases, participles
// (nounadj.cpp).
RVM_SHARED_DECL(is_nounadj_from_context);
RVM_SHARED_DECL(disambiguate_tous);
// What the rules of tous of both programs read: the two sounds and the
// liaison phone, the words after it, the determiners of set 162, the
// plural marks, the h that refuses the liaison.
#define FREN_TOUS_DATA_USES(X)                            \
  X(Set, determiners, "tous_determiners")                 \
  X(Text, tu, "tous.tu")                                  \
  X(Text, tus, "tous.tus")                                \
  X(Text, liaison, "tous.liaison")                        \
  X(Text, ceux, "tous.ceux")                              \
  X(Text, cas, "tous.cas")                                \
  X(Text, points, "tous.points")                          \
  X(Text, cotes, "tous.cotes")                            \
  X(Text, horizons, "tous.horizons")                      \
  X(Text, s, "tous.s")                                    \
  X(Text, x, "tous.x")                                    \
  X(Text, ha, "tous.ha")                                  \
  X(Token, liaison_var, "liaison_phone")                  \
  X(TokenField, liaison_special, "liaison_phone.special") \
  X(Value, liaison_mark, "phone.special=liaison")
RVM_SHARED_DECL(disambig_fren_single_word);
RVM_SHARED_DECL(is_past_participle);
RVM_SHARED_DECL(is_infl_or_pastpart);

}  // namespace frfr61::disambiguation
