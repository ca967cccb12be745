// The text stage's phrase-level step of the Italian program, and the
// features of the intonation phrase the tone rules test.
#include "Engine/Languages/common/intonation/intonation_chart.h"
#include "Engine/Languages/itit61/speech/speech.h"

namespace itit61::speech {
namespace {

using lang_common::intonation::field_at_scan;
using lang_common::intonation::to_next_token;

#define PHRASE_LEVEL_USES(X) X(Rule, breakup, "breakup_spr_phones") X(Rule, copy, "copy_stress_to_phones")
RVM_USES(PhraseLevelUses, PHRASE_LEVEL_USES);

// phrase_level_rules(first, last): the sentence's phonetic-input phones
// (nothing to split in Italian), then each syllable's stress on its
// phones; the end goes back to the caller as it came.
bool phrase_level_rules(rvm::Rule& r, const PhraseLevelUses& u, rvm::PtrVar first, rvm::PtrVar last) {
  r.call(u.breakup, first, last);
  r.call(u.copy, first, last);
  return true;
}

#define PHR_FEATURES_USES(X)                                                                        \
  X(Stream, phrase, "inton_phr") X(Field, bk_index, "inton_phr.bk_index")                          \
  X(Value, comma, "inton_phr.type=,") X(Value, period, "inton_phr.type=.")                         \
  X(Value, semicolon, "inton_phr.type=;") X(Value, q, "inton_phr.type=?")                          \
  X(Value, qq, "inton_phr.type=??") X(Value, excl, "inton_phr.type=!")                             \
  X(Value, excl2, "inton_phr.type=!!") X(Value, wh, "inton_phr.type=wh?")                          \
  X(Value, alt, "inton_phr.type=alt?") X(Value, phr_h, "inton_phr.phr_tone=h")                     \
  X(Value, phr_l, "inton_phr.phr_tone=l") X(Value, bound_h, "inton_phr.bound_tone=hb")             \
  X(Value, bound_l, "inton_phr.bound_tone=lb") X(Ptr, phr_start, "phr_start_ptr")                  \
  X(Short, kind, "phr_type_code") X(Short, phr_tone, "phr_tone_code")                              \
  X(Short, bound_tone, "bound_tone_code") X(Short, bk, "phr_bk_index")                             \
  X(Short, comma_kind, "PHR_COMMA") X(Short, statement, "PHR_STATEMENT")                           \
  X(Short, question, "PHR_QUESTION") X(Short, exclam, "PHR_EXCLAM") X(Short, none, "TONE_NONE")    \
  X(Short, tone_h, "TONE_H") X(Short, tone_l, "TONE_L") X(Short, mode, "synth_mode")               \
  X(Short, italian, "MODE_5") X(Short, mode_3, "MODE_3")
RVM_USES(PhrFeaturesUses, PHR_FEATURES_USES);

// init_phr_feature_vars(): the kind, tones and break index of the phrase
// that starts at phr_start_ptr, coded; a phrase whose record cannot be
// read has the default record's (no kind of its own, no tones, break 0).
bool init_phr_feature_vars(rvm::Rule& r, const PhrFeaturesUses& u) {
  const bool found = u.phr_start.get(r) != 0 && r.scan(u.phr_start, u.phrase, rvm::rightwards, rvm::unfenced) &&
                     to_next_token(r, u.phrase);
  auto is = [&](const rvm::use::Value& v) { return found && r.is(v); };
  if (is(u.comma)) {
    u.kind.set(r, u.comma_kind.get(r));
  } else if (is(u.wh)) {
    if (u.mode.get(r) == u.italian.get(r)) u.kind.set(r, u.question.get(r));
  } else if (is(u.alt)) {
    if (u.mode.get(r) != u.mode_3.get(r)) u.kind.set(r, u.statement.get(r));
  } else if (is(u.period) || is(u.semicolon)) {
    u.kind.set(r, u.statement.get(r));
  } else if (is(u.q) || is(u.qq)) {
    u.kind.set(r, u.question.get(r));
  } else if (is(u.excl) || is(u.excl2)) {
    u.kind.set(r, u.exclam.get(r));
  }
  u.phr_tone.set(r, is(u.phr_h) ? u.tone_h.get(r) : is(u.phr_l) ? u.tone_l.get(r) : u.none.get(r));
  u.bound_tone.set(r, is(u.bound_h) ? u.tone_h.get(r) : is(u.bound_l) ? u.tone_l.get(r) : u.none.get(r));
  u.bk.set(r, found ? static_cast<int16_t>(field_at_scan(r, u.bk_index)) : int16_t{0});
  return true;
}

}  // namespace

RVM_SHARED(phrase_level_rules);
RVM_SHARED(init_phr_feature_vars);

}  // namespace itit61::speech

namespace itit61::speech {
namespace {

#define ADJUST_INTON_USES(X)                                                                                \
  X(Stream, word, "word") X(Stream, syllable, "syllable") X(Stream, phrase, "inton_phr")                   \
  X(Field, level, "word.stress_level") X(Value, period, "inton_phr.type=.") X(Value, acc_l, "word.acc_valu=l") \
  X(Value, nuc_l, "inton_phr.nuc_tone=L") X(Ptr, word_start, "cur_word_start") X(Ptr, word_end, "cur_word_end")
RVM_USES(AdjustIntonUses, ADJUST_INTON_USES);

// adjust_ital_inton(): a statement's last word of stress 2 or more, of
// two syllables or more, after a destressed word that follows a word of
// stress 1, takes a low accent, and its phrase a low nucleus.
bool adjust_ital_inton(rvm::Rule& r, const AdjustIntonUses& u) {
  const uint32_t ws = u.word_start.get(r), we = u.word_end.get(r);
  if (ws == 0 || we == 0) return true;
  const uint32_t a = r.context(ws, u.phrase, rvm::Dir::left), b = r.context(we, u.phrase, rvm::Dir::right);
  if (a == 0 || b == 0) return true;
  // Test 1: a statement, whose last word this is, of stress above 1.
  const uint32_t phrase = r.next_token(a, u.phrase);
  const uint32_t word = r.token_after(ws, u.word);
  if (!rvm::is_token(phrase) || !r.token_is(phrase, u.period) || !rvm::is_token(word) || r.field(word, u.level) <= 1)
    return true;
  if (!r.only_marks_between(rvm::tok_right(word), b, u.word) && rvm::tok_right(word) != b) return true;
  // Test 2: two syllables or more, and before the word a destressed word
  // after a word of stress 1, inside the phrase.
  const uint32_t s1 = r.token_after(ws, u.syllable);
  const uint32_t s2 = rvm::is_token(s1) ? r.next_token(rvm::tok_right(s1), u.syllable) : 0;
  if (!rvm::is_token(s2) || rvm::tok_right(s2) == 0) return true;
  const uint32_t w1 = r.token_before(r.context(ws, u.word, rvm::Dir::left), u.word);
  const uint32_t w2 = rvm::is_token(w1) ? r.token_before(rvm::tok_left(w1), u.word) : 0;
  if (!rvm::is_token(w2) || r.field(w1, u.level) >= 0 || r.field(w2, u.level) != 1) return true;
  bool inside = false;
  for (uint32_t x = rvm::tok_left(w2), guard = 0; x != 0 && guard < 4096; ++guard) {
    if (r.only_marks_between(a, x, u.word) || x == a) {
      inside = true;
      break;
    }
    const uint32_t t = r.next_token(x, u.word, rvm::Dir::left);
    if (!rvm::is_token(t)) break;
    x = rvm::tok_left(t);
  }
  if (!inside) return true;
  const rvm::PtrVar from = r.ptr_local(), to = r.ptr_local();
  from.set(r, ws);
  to.set(r, we);
  if (!r.mark(u.acc_l, from, to)) return true;
  from.set(r, a);
  to.set(r, b);
  r.mark(u.nuc_l, from, to);
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(adjust_ital_inton, 2);

}  // namespace itit61::speech
