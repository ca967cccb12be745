// The phrase-edge tests the Portuguese duration and amplitude rules ask:
// a word that opens a minor phrase (its accent is L*+H, the accent a
// comma phrase's rise is made of), the word before a position opening
// one inside the same intonation phrase, and a stressed word followed by
// a word without stress; and the inert word-pickup rule of the table.
#include "Engine/Languages/ptbr/speech/speech.h"
#include "Engine/Languages/itit61/speech/tone_chart.h"

namespace ptbr::speech {
namespace {

using lang_common::intonation::field_at_scan;
using lang_common::intonation::to_next_token;

#define MINOR_EDGE_USES(X) X(Stream, word, "word") X(Value, lsh, "word.acc_valu=lsh")
RVM_USES(MinorEdgeUses, MINOR_EDGE_USES);

// is_minor_phrase_edge(pos): the word that starts at pos has the accent
// L*+H.
bool is_minor_phrase_edge(rvm::Rule& r, const MinorEdgeUses& u, rvm::PtrVar pos) {
  return pos.get() != 0 && r.scan(pos, u.word, rvm::rightwards, rvm::unfenced) && to_next_token(r, u.word) &&
         r.is(u.lsh);
}

#define FOLLOWING_EDGE_USES(X) \
  X(Stream, word, "word") X(Stream, phrase, "inton_phr") X(Rule, minor_edge, "is_minor_phrase_edge")
RVM_USES(FollowingEdgeUses, FOLLOWING_EDGE_USES);

// following_minor_phrase_edge(pos): the word that ends at pos, inside
// pos's intonation phrase, opens a minor phrase. Only that one word is
// tested.
bool following_minor_phrase_edge(rvm::Rule& r, const FollowingEdgeUses& u, rvm::PtrVar pos) {
  r.fence({u.phrase});
  const rvm::PtrVar start = r.ptr_local();
  if (!(pos.get() != 0 && r.scan(pos, u.word, rvm::leftwards) && to_next_token(r, u.word) && r.over_token() &&
        r.keep_scan(start)))
    return false;
  return r.call(u.minor_edge, start);
}

#define PHON_EDGE_USES(X) X(Stream, word, "word") X(Field, level, "word.stress_level")
RVM_USES(PhonEdgeUses, PHON_EDGE_USES);

// is_phon_phrase_edge(pos): the word that starts at pos is stressed and
// the word after it has no stress.
bool is_phon_phrase_edge(rvm::Rule& r, const PhonEdgeUses& u, rvm::PtrVar pos) {
  if (!(pos.get() != 0 && r.scan(pos, u.word, rvm::rightwards, rvm::unfenced) && to_next_token(r, u.word)))
    return false;
  if (!(field_at_scan(r, u.level) > 0 && r.over_token() && to_next_token(r, u.word))) return false;
  return field_at_scan(r, u.level) < 0;
}

// get_nonpickup_word(a, b, c, d): listed in the rule table only; it leaves
// its two by-reference positions as they came.
bool get_nonpickup_word(rvm::Rule&, const rvm::NoUses&, rvm::PtrVar, rvm::PtrVar, rvm::PtrVar, rvm::PtrVar) {
  return true;
}

}  // namespace

RVM_SHARED(is_minor_phrase_edge);
RVM_SHARED(following_minor_phrase_edge);
RVM_SHARED(is_phon_phrase_edge);
RVM_SHARED(get_nonpickup_word);

}  // namespace ptbr::speech
