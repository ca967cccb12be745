// The British lengthening of a nucleus before a voiced consonant or the
// flap. It reads the nucleus as US English's rule does
// (enus61/speech/nucleus_place.h), but British speech lengthens a vowel
// less before l inside a morph, and has no American t-flap cases.
#include "Engine/Languages/engb61/durations/durations_rules.h"
#include "Engine/Languages/enus61/speech/nucleus_place.h"

namespace engb61::durations {
namespace {

using enus61::speech::At;

#define PRE_VOICE_USES(X)                   \
  PRE_VOICE_SHARED_USES(X)                  \
  X(Short, stress_ref, "stress_ref")        \
  X(Short, dialect, "dialect")              \
  X(Short, british, "dialect_british")      \
  X(Text, flap, "speech.phone_F")           \
  X(Text, weak_vowel, "uk_dur.pre_voice_b") \
  X(Text, dark_l, "uk_dur.pre_voice_c")     \
  X(Text, pair, "uk_dur.pre_voice_d")       \
  X(Streams, morph_edge, "speech.morph_edge")
RVM_USES(PreVoiceUses, PRE_VOICE_USES);

// pre_voice_lengthening(): fails unless a voiced consonant or the flap
// follows the nucleus; otherwise the first case that holds scales it once.
bool pre_voice_lengthening(rvm::Rule& r, const PreVoiceUses& u) {
  const At a{r, u};
  const rvm::PtrVar kept = r.ptr_local();
  const int16_t ref = u.stress_ref.get(r), level = u.word_stress.get(r);
  const bool word_final = u.word_final_syll.get(r) == u.yes.get(r);
  // 1. the gate
  if (!(a.next() && (a.voiced_con() || r.text(u.flap)))) return false;
  // 2. a weak word ending in the weak vowel keeps its length
  if (level < ref && a.last() && r.text(u.weak_vowel)) return true;
  // 3. not word-final, the last phone e, low or no vowel
  if (!word_final && a.last() && (r.is(u.e) || r.is(u.low) || !r.is(u.vow))) return a.tenths(12);
  // 4. British: before l inside a morph
  if (u.dialect.get(r) == u.british.get(r) && a.last() && !r.is(u.low) && !r.synced(u.nuc_end, u.morph_edge) &&
      a.next() && r.text(u.dark_l))
    return a.tenths(12);
  // 9. the nucleus ends its syllable: its last phone decides
  if (r.scan(u.nuc_end, u.syllable, rvm::rightwards)) {
    if (a.syll_last() && r.field_eq(u.stress, 1) && !r.is(u.tense) && !r.is(u.low))
      return a.tenths(a.syll_last() && r.over_token() && r.at(u.syll_start) ? 12 : 11);
    return a.tenths(11);
  }
  // 6.
  if (u.syll_stress.get(r) != 1) return a.tenths(13);
  // 7. a word-final tense high vowel not before a fricative
  if (word_final && a.last() && r.is(u.tense) && r.is(u.high) && a.next() && !r.is(u.fric)) return a.tenths(17);
  // 8.1 a weak word's nucleus of the pair
  if (level <= ref && a.first() && r.text(u.pair) && r.at(u.nuc_end)) return a.tenths(12);
  // 8.2 before a nasal and a voiceless consonant inside the word
  if (a.next() && r.is(u.nas) && r.over_token() && !a.edge_here(kept) && r.scan(kept, u.phone, rvm::rightwards) &&
      r.token_next(u.phone) && a.voiceless_con())
    return a.tenths(a.last() && r.is(u.tense) ? 13 : 12);
  // 8.3, 8.4
  if (a.last() && r.text(u.weak_vowel) && a.next() && r.is(u.nas)) return a.tenths(14);
  return a.tenths(15);
}

}  // namespace

RVM_SHARED_LOCALS(pre_voice_lengthening, 2);

}  // namespace engb61::durations
