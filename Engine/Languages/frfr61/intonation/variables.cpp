// The intonation state of a phrase (its nuclear word and the kind of its
// accent), of a word (its accent fields as codes, where it stands relative
// to the nucleus) and of a syllable (whether its neighbours are accented),
// and which syllables take targets.
#include <utility>

#include "Engine/Languages/frfr61/intonation/intonation.h"

namespace frfr61::intonation {
namespace {

using rvm::ShortVar;

#define FREN_ACCENT_VALUES(X)                   \
  X(Value, acc_h, "word.acc_valu=h")            \
  X(Value, acc_l, "word.acc_valu=l")            \
  X(Value, acc_lsh, "word.acc_valu=lsh")        \
  X(Value, acc_lhs, "word.acc_valu=lhs")        \
  X(Value, acc_hsl, "word.acc_valu=hsl")        \
  X(Value, acc_hls, "word.acc_valu=hls")

// The tone-kind code of a word's accent value; -1 for none of them.
template <class U>
int16_t tone_of(const rvm::Rule& r, const U& u, uint32_t word) {
  const std::pair<const rvm::use::Value*, int16_t> tones[] = {{&u.acc_h, kToneH},     {&u.acc_l, kToneL},
                                                               {&u.acc_lsh, kToneLsh}, {&u.acc_lhs, kToneLhs},
                                                               {&u.acc_hsl, kToneHsl}, {&u.acc_hls, kToneHls}};
  for (const auto& [value, code] : tones)
    if (r.token_is(word, *value)) return code;
  return -1;
}

#define WORD_INTON_USES(X)                           \
  X(Short, language, "lang_id")                      \
  X(Short, french, "lang_french")                    \
  X(Short, word_pos, "word_inton_pos")               \
  X(Ptr, word_loop, "word_loop_ptr")                 \
  X(Ptr, nucl_word, "nucl_word_ptr")                 \
  X(Rule, french_vars, "fren_init_word_inton_vars")
RVM_USES(WordIntonUses, WORD_INTON_USES);

// At a word's first syllable: the word's French state, then its place
// relative to the nuclear word (the word after it is postnuclear for good).
bool init_word_inton_vars(rvm::Rule& r, const WordIntonUses& u) {
  if (u.language.get(r) == u.french.get(r)) r.call(u.french_vars);
  const int16_t pos = u.word_pos.get(r);
  if (pos == kPosAt)
    u.word_pos.set(r, kPosAfter);
  else if (pos != kPosAfter && u.nucl_word.get(r) != 0 && r.same(u.word_loop, u.nucl_word))
    u.word_pos.set(r, kPosAt);
  return true;
}

#define FREN_WORD_INTON_USES(X)                         \
  FREN_ACCENT_VALUES(X)                                 \
  X(Stream, word, "word")                               \
  X(Stream, phrase, "inton_phr")                        \
  X(Stream, syllable, "syllable")                       \
  X(Field, syll_value, "syllable.name")                 \
  X(Value, second_hi, "word.second_acc=hi")             \
  X(Value, second_li, "word.second_acc=li")             \
  X(Value, strong, "word.accprom=strong")               \
  X(Value, weak, "word.accprom=weak")                   \
  X(Value, initial, "word.accpos=initial")              \
  X(Value, penult, "word.accpos=penult")                \
  X(Value, final, "word.accpos=final")                  \
  X(Value, down, "word.d_step=down")                    \
  X(Short, dialect, "dialect_id")                       \
  X(Short, france, "dialect_standard")                  \
  X(Ptr, word_loop, "word_loop_ptr")                    \
  X(Ptr, word_end, "cur_word_ptr")                      \
  X(Ptr, last_syll, "word_last_syll_ptr")               \
  X(Ptr, phrase_start, "phrase_start_ptr")              \
  X(Short, stress, "word_stress_level")                 \
  X(Short, phrase_kind, "phrase_kind")                  \
  X(Short, nucl_kind, "nucl_accent_kind")               \
  X(Short, tone, "word_tone")                           \
  X(Short, second, "word_second_accent")                \
  X(Short, end_match, "word_end_syll_match")            \
  X(Short, complex, "word_complex_accent")              \
  X(Short, prom, "word_accent_prom")                    \
  X(Short, acc_pos, "word_accent_pos")                  \
  X(Short, final_run, "word_final_run")                 \
  X(Short, minor_edge, "word_at_minor_edge")            \
  X(Short, downstep, "word_downstep")                   \
  X(Short, index, "word_index_in_phrase")               \
  X(Rule, minor_phrase_edge, "is_minor_phrase_edge")
RVM_USES(FrenWordIntonUses, FREN_WORD_INTON_USES);

// The word's accent fields as the codes the tone rules compare.
bool fren_init_word_inton_vars(rvm::Rule& r, const FrenWordIntonUses& u) {
  const bool france = u.dialect.get(r) == u.france.get(r);
  const uint32_t loop = u.word_loop.get(r);
  const uint32_t word = loop == 0 ? 0 : r.token_after(loop, u.word);
  const int16_t tone = word == 0 ? int16_t{-1} : tone_of(r, u, word);
  u.tone.set(r, tone < 0 ? kToneNone : tone);
  const int16_t second = r.token_is(word, u.second_hi) ? 1 : r.token_is(word, u.second_li) ? 2 : 0;
  u.second.set(r, second);
  // The word's last two syllables, nearest first: unstressed after stressed.
  bool match = false;
  if (const uint32_t last = u.last_syll.get(r); last != 0 && r.on_stream(last, u.syllable)) {
    const uint32_t s1 = r.token_before(last, u.syllable);
    const uint32_t s2 = s1 == 0 ? 0 : r.token_before(rvm::tok_left(s1), u.syllable);
    match = s2 != 0 && r.field(s1, u.syll_value) == kSyllPatternB[0] && r.field(s2, u.syll_value) == kSyllPatternB[1];
  }
  u.end_match.set(r, match ? kYes : kNo);
  const int16_t stress = u.stress.get(r);
  const bool complex = (france && stress >= 1 && u.tone.get(r) == kToneHls) ||
                       (france && stress >= 2 && u.phrase_kind.get(r) == kPhrExclamation) ||
                       (second != 0 && u.nucl_kind.get(r) != kToneNone);
  u.complex.set(r, complex ? kYes : kNo);
  u.prom.set(r, r.token_is(word, u.strong) ? int16_t{2} : r.token_is(word, u.weak) ? int16_t{0} : int16_t{1});
  const int16_t acc_pos = r.token_is(word, u.initial)  ? kAccInitial
                          : r.token_is(word, u.penult) ? kAccPenult
                          : r.token_is(word, u.final)  ? kAccFinal
                                                       : kAccOther;
  u.acc_pos.set(r, acc_pos);
  // A run of final-accented words starts at or after this one (in
  // Canadian French: the next word's accent is final and this one's not).
  bool run = false;
  if (stress >= 1 && acc_pos == kAccPenult) {
    run = true;
  } else if (stress >= 1 && u.word_end.get(r) != 0) {
    rvm::Walk walk = r.walk();
    for (uint32_t p = r.context(u.word_end.get(r), u.word, rvm::Dir::left); p != 0; walk.step()) {
      const uint32_t left = r.token_before(p, u.word, u.phrase);
      if (left == 0) break;
      const uint32_t right = r.token_after(p, u.word, 0, u.phrase);
      if (right != 0 && r.token_is(right, u.final) && !r.token_is(left, u.final)) {
        run = true;
        break;
      }
      if (!france) break;
      p = rvm::tok_left(left);
    }
  }
  u.final_run.set(r, run ? kYes : kNo);
  u.minor_edge.set(r, r.call(u.minor_phrase_edge, u.word_loop) ? kYes : kNo);
  u.downstep.set(r, r.token_is(word, u.down) ? kYes : kNo);
  if (r.same(u.word_loop, u.phrase_start)) u.index.set(r, int16_t{0});
  u.index.set(r, static_cast<int16_t>(u.index.get(r) + 1));
  return true;
}

#define FREN_SYLL_INTON_USES(X)                     \
  X(Short, prev, "prev_syll_accented")              \
  X(Short, foll, "foll_syll_accented")              \
  X(Short, prev2, "prev2_syll_accented")            \
  X(Rule, is_prev, "is_prev_syll_accented")         \
  X(Rule, is_foll, "is_foll_syll_accented")         \
  X(Rule, is_prev2, "is_2prev_syll_accented")
RVM_USES(FrenSyllIntonUses, FREN_SYLL_INTON_USES);

bool init_fren_syll_inton_vars(rvm::Rule& r, const FrenSyllIntonUses& u) {
  u.prev.set(r, r.call(u.is_prev) ? kYes : kNo);
  u.foll.set(r, r.call(u.is_foll) ? kYes : kNo);
  u.prev2.set(r, r.call(u.is_prev2) ? kYes : kNo);
  return true;
}

#define TARGET_SYLL_USES(X)                       \
  X(Short, language, "lang_id")                   \
  X(Short, french, "lang_french")                 \
  X(Short, stress, "syll_stress")                 \
  X(Rule, french_target, "is_french_target_syll")
RVM_USES(TargetSyllUses, TARGET_SYLL_USES);

// In French every syllable of a word with an accent value or a second
// accent takes targets; otherwise the primary-stressed syllable alone.
bool is_target_syll(rvm::Rule& r, const TargetSyllUses& u) {
  if (u.language.get(r) == u.french.get(r) && r.call(u.french_target)) return true;
  return u.stress.get(r) == 1;
}

#define DISCOURSE_USES(X)                     \
  X(Stream, phrase, "inton_phr")              \
  X(Value, comma, "inton_phr.type=,")         \
  X(Short, phrase_kind, "phrase_kind")        \
  X(Ptr, phrase_start, "phrase_start_ptr")
RVM_USES(DiscourseUses, DISCOURSE_USES);

// A pitch value lowered in a question and more in a comma phrase, the
// most after another comma phrase; never below 1.
bool discourse_pitch_modifications(rvm::Rule& r, const DiscourseUses& u, ShortVar v) {
  int16_t value = v.get();
  if (value < 0) return false;
  const int16_t kind = u.phrase_kind.get(r);
  if (kind == 14) {
    value = static_cast<int16_t>(value - 3);
  } else if (kind == kPhrComma) {
    const uint32_t start = u.phrase_start.get(r);
    const uint32_t before =
        start == 0 ? 0 : r.next_token(r.context(start, u.phrase, rvm::Dir::left), u.phrase, rvm::Dir::left);
    value = static_cast<int16_t>(value - (before != 0 && r.token_is(before, u.comma) ? 8 : 5));
  }
  if (value < 0) value = 1;
  return v.set(r, value);
}

}  // namespace

RVM_SHARED(init_word_inton_vars);
RVM_SHARED(fren_init_word_inton_vars);
RVM_SHARED(init_fren_syll_inton_vars);
RVM_SHARED(is_target_syll);
RVM_SHARED(discourse_pitch_modifications);

}  // namespace frfr61::intonation
