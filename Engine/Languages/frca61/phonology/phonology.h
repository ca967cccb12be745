// The Canadian phonology of a word, after the French pass has resolved its
// liaison, elision and schwa: t and d affricated before the high front
// vowels and glides, then each vowel made long, laxed, marked to drop or
// shortened at the word's end; and the stem's a made the back A where the
// letters ask for it.
#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Languages/frfr61/phonology/phonology.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace frca61::phonology {

using ::frfr61::phonology::phones_between;
using ::frfr61::phonology::word_at;

// The current word's phones and the one right of a mark among them: the
// vowel rules read its neighbours inside the word only (the phone before
// the first and after the last are none).
struct InWord {
  std::vector<uint32_t> phones;
  int at = -1;
  InWord(const rvm::Rule& r, int32_t phone, uint32_t start, uint32_t end, uint32_t mark)
      : phones(phones_between(r, phone, start, end)) {
    const uint32_t t = mark == 0 ? 0 : r.next_token(mark, phone);
    for (int k = 0; k < static_cast<int>(phones.size()); ++k)
      if (phones[k] == t) at = k;
  }
  bool found() const { return at >= 0; }
  uint32_t self() const { return at < 0 ? 0 : phones[at]; }
  uint32_t before() const { return at <= 0 ? 0 : phones[at - 1]; }
  // The k-th phone after it (0: the next one).
  uint32_t after(int k = 0) const {
    const int i = at + 1 + k;
    return at < 0 || i >= static_cast<int>(phones.size()) ? 0 : phones[i];
  }
  // How many phones follow it in the word.
  int rest() const { return at < 0 ? 0 : static_cast<int>(phones.size()) - at - 1; }
  // From the k-th phone after it, an optional liaison phone and the word's
  // end: what a closing context ends with.
  bool ends(const rvm::Rule& r, int k, const rvm::use::Value& liaison) const {
    return k == rest() || (k == rest() - 1 && r.token_is(after(k), liaison));
  }
};

RVM_SHARED_DECL(assign_canfren_affricates);
RVM_SHARED_DECL(canfren_phon_rules);
RVM_SHARED_DECL(insert_long_vowel);
RVM_SHARED_DECL(insert_lax_vowel);
RVM_SHARED_DECL(mark_high_vowel_deletion);
RVM_SHARED_DECL(a_to_A_in_stems);
// The French per-word phonology with these passes after it.
RVM_SHARED_DECL(pre_syll_phonology);

}  // namespace frca61::phonology
