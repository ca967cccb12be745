// The intonation state of a phrase at its start in the form the Spanish
// programs bind, which place their tones by a phrase's first high tone and
// its raised peaks (the English programs' form is intonation_driver.cpp).
#include <cstdint>

#include "Engine/Languages/common/intonation/intonation_rules.h"

namespace lang_common::intonation::spanish_form {

// init_phrase_inton_vars(): every flag a phrase's tone rules keep is
// started again, so that no raised peak or post-nuclear level carries
// over from the phrase before; the pitch window is set from the voice in
// force (the first phrase's first word has no voice before it to change
// from); then the phrase's nucleus is found.
#define PHRASE_INTON_USES(X)                                                                       \
  X(Short, word_pos, "word_inton_pos") X(Short, syll_pos, "syll_inton_pos")                       \
  X(Short, before, "pos_before") X(Short, postnuc_base, "postnuc_base")                           \
  X(Short, postnuc_range, "postnuc_range") X(Short, first_high, "first_high_tone")                \
  X(Short, raised, "peak_boosted") X(Rule, window, "init_voice_vars") X(Rule, nucleus, "init_nuclwrd_vars")
RVM_USES(PhraseIntonUses, PHRASE_INTON_USES);

bool init_phrase_inton_vars(rvm::Rule& r, const PhraseIntonUses& u) {
  u.word_pos.set(r, u.before.get(r));
  u.syll_pos.set(r, u.before.get(r));
  u.postnuc_base.set(r, -1);
  u.postnuc_range.set(r, 25);
  u.first_high.set(r, 1);
  u.raised.set(r, 0);
  r.call(u.window);
  r.call(u.nucleus);
  return true;
}
RVM_SHARED(init_phrase_inton_vars);

}  // namespace lang_common::intonation::spanish_form
