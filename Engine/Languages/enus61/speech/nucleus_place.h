// The places around a syllable's nucleus that the lengthening rules of
// both English programs test, and the scaling of its duration.
#pragma once

#include "Engine/Languages/enus61/speech/speech_rules.h"

namespace enus61::speech {

// The places and tests the cases share, over the view of the rule that
// reads them: a method reads only the handles it names, which that rule
// then lists.
template <class U>
struct At {
  rvm::Rule& r;
  const U& u;

  bool first() const { return r.scan(u.nuc_start, u.phone, rvm::rightwards) && r.token_next(u.phone); }
  bool last() const { return r.scan(u.nuc_end, u.phone, rvm::leftwards) && r.token_next(u.phone); }
  bool next() const { return r.scan(u.nuc_end, u.phone, rvm::rightwards) && r.token_next(u.phone); }
  bool syll_last() const { return r.scan(u.syll_end, u.phone, rvm::leftwards) && r.token_next(u.phone); }
  bool after_syll() const { return r.scan(u.syll_end, u.phone, rvm::rightwards) && r.token_next(u.phone); }
  // The phone tokens of the nucleus (at most 4 are counted).
  int phones() const {
    if (!r.scan(u.nuc_start, u.phone, rvm::rightwards)) return 0;
    for (int n = 0; n < 4; ++n) {
      if (r.at(u.nuc_end)) return n;
      if (!r.scan(u.nuc_start, u.phone, rvm::rightwards)) return n;
      for (int i = 0; i <= n; ++i)
        if (!r.over_token()) return n;
    }
    return 4;
  }
  bool single() const { return first() && r.over_token() && r.at(u.nuc_end); }
  bool voiced_con() const { return r.is(u.voic) && r.is(u.con); }
  bool voiceless_con() const { return r.is(u.voiceless) && r.is(u.con); }
  bool word_edge(const rvm::use::Ptr& p) const { return r.synced(p, u.word_edge); }
  // The scan position, kept, is a boundary of the word stream.
  bool edge_here(const rvm::PtrVar& kept) const { return r.keep_scan(kept) && r.synced(kept, u.word_edge); }
  bool scale(int32_t num, int32_t den) const {
    return u.nucdur.set(r, u.nucdur.get(r) * rvm::Real(num) / rvm::Real(den));
  }
  bool tenths(int32_t n) const { return scale(n, 10); }
};
template <class U>
At(rvm::Rule&, const U&) -> At<U>;

// What the lengthening before a voiced consonant reads in US and UK English alike.
#define PRE_VOICE_SHARED_USES(X)                 \
  X(Stream, phone, "phone")                      \
  X(Stream, syllable, "syllable")                \
  X(Field, stress, "phone.stress")               \
  X(Value, vow, "phone.class=vow")               \
  X(Value, con, "phone.class=con")               \
  X(Value, voic, "phone.voicing=voic")           \
  X(Value, voiceless, "phone.voicing=~voic")     \
  X(Value, fric, "phone.manner_of_artic=fric")   \
  X(Value, nas, "phone.manner_of_artic=nas")     \
  X(Value, tense, "phone.manner_of_artic=tense") \
  X(Value, high, "phone.place_of_artic=high")    \
  X(Value, low, "phone.place_of_artic=low")      \
  X(Value, e, "phone.name=e")                    \
  X(Real, nucdur, "nucdur")                      \
  X(Ptr, nuc_start, "nuc_start_ptr")             \
  X(Ptr, nuc_end, "nuc_end_ptr")                 \
  X(Ptr, syll_start, "syll_start_ptr")           \
  X(Ptr, syll_end, "syll_end_ptr")               \
  X(Short, syll_stress, "syll_stress")           \
  X(Short, word_stress, "word_stress")           \
  X(Short, word_final_syll, "word_final_syll")   \
  X(Short, yes, "yes")                           \
  X(Streams, word_edge, "speech.word_edge")

}  // namespace enus61::speech
