// The French phonology pass before syllables: liaison, elision, schwa
// deletion, the aspirated h, the euphonic t and the proclitics.
#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Languages/dede61/categories/content.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace frfr61::phonology {

using Letters = ::dede61::categories::WordLetters;

// The phone tokens between two marks of any stream, left to right; none
// when the stretch holds no phone (the stretch's right edge then lies at or
// before its left one on the phone stream).
inline std::vector<uint32_t> phones_between(const rvm::Rule& r, int32_t phone, uint32_t from, uint32_t to) {
  std::vector<uint32_t> out;
  if (from == 0 || to == 0) return out;
  // A word's phones fit at once: the phonology pass asks for them many
  // times over each sentence, and growing the list phone by phone would
  // allocate several times per call.
  out.reserve(16);
  const uint32_t last = r.context(to, phone, rvm::Dir::left);
  uint32_t x = r.context(from, phone, rvm::Dir::right);
  if (x == 0 || last == 0) return out;
  for (int n = 0; x != last; ++n) {
    const uint32_t next = r.step(x, phone, rvm::Dir::right);
    if (next == 0 || n > 4096) return {};
    if (rvm::is_mark(next)) {
      x = next;
    } else {
      out.push_back(next);
      x = rvm::tok_right(next);
    }
  }
  return out;
}

// The word token that starts at a word pointer (none for a null pointer).
inline uint32_t word_at(const rvm::Rule& r, int32_t word, uint32_t at) {
  if (at == 0) return 0;
  const uint32_t x = r.context(at, word, rvm::Dir::right);
  return x == 0 ? 0 : r.next_token(x, word);
}

// The letters from one mark to another spell exactly the literal.
inline bool spells(rvm::Rule& r, int32_t inp, uint32_t from, uint32_t to, const rvm::use::Text& t, rvm::PtrVar a,
                   rvm::PtrVar b) {
  if (from == 0 || to == 0) return false;
  const Letters w(r, inp, from, to, a, b);
  return w.size() == t.count && w.ends(w.size(), t);
}

RVM_SHARED_DECL(liaison_rules);
RVM_SHARED_DECL(liaison_phone_context);
RVM_SHARED_DECL(liaison_gcat_context);
RVM_SHARED_DECL(verb_liaison);
RVM_SHARED_DECL(noun_phrase_liaison);
RVM_SHARED_DECL(other_liaison);
RVM_SHARED_DECL(liaison_expressions);
RVM_SHARED_DECL(adv_liaison);
RVM_SHARED_DECL(tout_liaison);
RVM_SHARED_DECL(delete_liaison_con);
RVM_SHARED_DECL(denasalization);
RVM_SHARED_DECL(particle_vow_elision);
RVM_SHARED_DECL(ne_vow_elision);
RVM_SHARED_DECL(ce_vow_elision);
RVM_SHARED_DECL(le_de_vow_elision);
RVM_SHARED_DECL(pre_syll_phonology);
RVM_SHARED_DECL(schwa_deletion);
RVM_SHARED_DECL(delete_h_aspire);
RVM_SHARED_DECL(t_intercole);
RVM_SHARED_DECL(fren_proclitic);

}  // namespace frfr61::phonology
