// The nucleus lengthened where a phrase or a word ends: the last word of
// an intonation phrase on its stressed and its final syllable, and a
// word's final syllable before words without stress, at a minor phrase's
// edge, at a phonological phrase's edge, or ending in its nucleus.
// Every step is setdur's: the factor, and the bound the result may not
// pass.
#include "Engine/Languages/ptbr/phonology/chart_points.h"
#include "Engine/Languages/ptbr/phonology/phonology.h"
#include "Engine/Runtime/chart/rvm_chart.h"

namespace ptbr::phonology {
namespace {

using rvm::PtrVar;

#define FINAL_DUR_USES(X)                                   \
  X(Stream, phone, "phone")                                 \
  X(Stream, word, "word")                                   \
  X(Fence, phrase, "inton_phr")                             \
  X(Field, stress, "phone.stress")                          \
  X(Field, level, "word.stress_level")                      \
  X(Value, vow, "phone.class=vow")                          \
  X(Value, con, "phone.class=con")                          \
  X(Value, glid, "phone.manner_of_artic=glid")              \
  X(Value, name_M, "phone.name=M")                          \
  X(Value, name_W, "phone.name=W")                          \
  X(Value, name_Y, "phone.name=Y")                          \
  X(Text, coda_908, "phonology.final_sibilant")             \
  X(Short, last_word, "phrase_last_word")                   \
  X(Short, final_syll, "word_final_syll")                   \
  X(Short, syll_stress, "syll_stress")                      \
  X(Short, phrase_final, "phrase_final_syll")               \
  X(Short, c_phrase_final, "c_phrase_final")                \
  X(Short, c_yes, "c_yes")                                  \
  X(Short, stress_pos, "syll_stress_pos")                   \
  X(Short, tonic, "spos_tonic")                             \
  X(Short, type, "phrase_type")                             \
  X(Short, comma, "ptype_comma")                            \
  X(Short, question, "ptype_question")                      \
  X(Ptr, word_start, "word_start_ptr")                      \
  X(Ptr, word_end, "word_end_ptr")                          \
  X(Ptr, nuc_start, "nuc_start")                            \
  X(Ptr, nuc_end, "nuc_end")                                \
  X(Ptr, phr_end, "phr_end")                                \
  X(Rule, setdur, "setdur")                                 \
  X(Rule, minor_edge, "is_minor_phrase_edge")               \
  X(Rule, phon_edge, "is_phon_phrase_edge")
RVM_USES(FinalDurUses, FINAL_DUR_USES);

// phrase_word_final_dur(): the first branch and row that hold (the
// factors in ten-thousandths).
bool phrase_word_final_dur(rvm::Rule& r, const FinalDurUses& u) {
  const int32_t phrase = u.phrase.number;
  const uint32_t nuc_start = u.nuc_start.get(r), nuc_end = u.nuc_end.get(r), phr_end = u.phr_end.get(r);
  auto setdur = [&](int32_t factor, int16_t bound) { scale_dur(r, u.setdur, factor, bound); };
  const int16_t type = u.type.get(r);
  const bool comma = type == u.comma.get(r), question = type == u.question.get(r);
  const bool stressed = u.syll_stress.get(r) == 1, unstressed = u.syll_stress.get(r) == 0;
  // The phone after a position inside the phrase; none at its end.
  auto phone_after = [&](uint32_t at) {
    return at == 0 ? 0u : r.token_after(at, u.phone, 0, phrase);
  };
  auto at_phrase_end = [&](uint32_t at) { return same_point(r, u.phone, at, phr_end); };
  // The nucleus is a vowel and a glide; its vowel is unstressed.
  auto diphthong = [&] {
    const uint32_t v = phone_after(nuc_start);
    if (!r.token_is(v, u.vow)) return false;
    const uint32_t g = r.next_token(rvm::tok_right(v), u.phone);
    return r.token_is(g, u.glid) && same_point(r, u.phone, rvm::tok_right(g), nuc_end);
  };
  auto vowel_unstressed = [&] {
    const uint32_t v = phone_after(nuc_start);
    return v != 0 && r.field(v, u.stress) == 0;
  };
  const PtrVar word = r.ptr_local(u.word_start.get(r));
  auto minor_edge = [&] { return word.get() != 0 && r.call(u.minor_edge, word); };

  if (u.last_word.get(r) == u.c_yes.get(r)) {
    const bool phrase_final = u.phrase_final.get(r) == u.c_phrase_final.get(r);
    if (stressed && phrase_final) {
      setdur(r.token_named(phone_after(nuc_end), u.coda_908) ? 12500 : question ? 15000 : 14000, 250);
      if (!at_phrase_end(nuc_end)) setdur(12000, 250);
      return true;
    }
    if (stressed) {
      setdur(question ? 13000 : 12000, 250);
      return true;
    }
    if (unstressed && u.stress_pos.get(r) < u.tonic.get(r)) {
      const uint32_t w = word.get() == 0 ? 0 : r.next_token(r.context(word.get(), u.word), u.word);
      if (w != 0 && r.field(w, u.level) >= 0) {
        setdur(11000, 150);
        return true;
      }
    }
    if (unstressed && phrase_final) {
      // A short coda: nothing, one consonant or one glide before the
      // phrase's end.
      const uint32_t c = phone_after(nuc_end);
      const bool short_coda = at_phrase_end(nuc_end) ||
                              ((r.token_is(c, u.con) || r.token_is(c, u.glid)) && at_phrase_end(rvm::tok_right(c)));
      if (short_coda) setdur(comma ? 14500 : question ? 15000 : 14000, 200);
    }
    return true;
  }

  if (u.final_syll.get(r) == u.c_yes.get(r)) {
    // Every word after this one up to the phrase's end, and one at least,
    // is without stress.
    auto weak_continuation = [&] {
      int words = 0;
      rvm::Walk walk = r.walk();
      for (uint32_t x = u.word_end.get(r); x != 0 && !at_phrase_end(x); walk.step()) {
        const uint32_t w = r.next_token(r.context(x, u.word), u.word);
        if (w == 0) break;
        if (r.field(w, u.level) >= 1) return false;
        ++words;
        x = rvm::tok_right(w);
      }
      return words > 0;
    };
    if (stressed && weak_continuation()) {
      setdur(comma ? 13000 : question ? 14000 : 12000, 200);
    } else if (minor_edge()) {
      setdur(vowel_unstressed() || diphthong() ? 12000 : 13000, 500);
    } else if (word.get() != 0 && r.call(u.phon_edge, word)) {
      if (!diphthong()) setdur(10500, 500);
    } else if (same_point(r, u.phone, nuc_end, u.word_end.get(r))) {
      const uint32_t last = r.next_token(r.context(nuc_end, u.phone, rvm::Dir::left), u.phone, rvm::Dir::left);
      if (r.token_is(last, u.name_M))
        setdur(12000, 200);
      else if (r.token_is_any(last, u.name_W, u.name_Y))
        setdur(11000, 200);
    }
    return true;
  }

  if (stressed && minor_edge()) setdur(vowel_unstressed() || diphthong() ? 11000 : 12000, 500);
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(phrase_word_final_dur, 8);

}  // namespace ptbr::phonology
