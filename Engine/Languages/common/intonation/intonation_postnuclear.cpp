// After the nucleus: the first postnuclear syllable sets the level of the
// tail, and later accents are small rises measured from that level.
#include "Engine/Languages/common/intonation/intonation_chart.h"
#include "Engine/Languages/common/intonation/intonation_rules.h"

namespace lang_common::intonation {

namespace {
// Places the pitch targets that follow the nucleus, and those of phrases that have none. The
// public rules check the syllable's position and then run their bodies for English and German
// alone. The first syllable after the nucleus stores the tail's level in postnuc_level, and later
// stressed words read it to place two targets a little above it, so that syllable has to be
// handled before them. A phrase without a nucleus goes through the same accent rule, with a wider
// rise if it is long.
template <class U>
bool english_or_german(rvm::Rule& r, const U& u) {
  const int16_t language = u.language.get(r);
  return language == u.english.get(r) || language == u.german.get(r);
}

// The nuclear word is the phrase's last word.
template <class U>
bool nucleus_ends_phrase(rvm::Rule& r, const U& u) {
  // Exactly one word is crossed from the nuclear word's start, and then only marks may lie before
  // the phrase end; one more word makes this false, as does an unset nuclear word.
  return u.nuc_word.get(r) != 0 && r.scan(u.nuc_word, u.word, rvm::rightwards) && to_next_token(r, u.word) &&
         r.over_token() && over_marks_to(r, u.word, u.phrase_end);
}
}  // namespace

#define POSTNUCL_F0_USES(X)              \
  X(Short, syll_pos, "nuc_syll_pos")     \
  X(Short, before, "pos_before")         \
  X(Short, tone, "nuc_tone_class")       \
  X(Short, none, "tone_none")            \
  X(Short, language, "current_language") \
  X(Short, english, "lang_english")      \
  X(Short, german, "lang_german")        \
  X(Rule, body, "eng_postnucl_f0")
RVM_USES(PostnuclF0Uses, POSTNUCL_F0_USES);

bool postnucl_f0(rvm::Rule& r, const PostnuclF0Uses& u) {
  // Being before the nucleus only matters if there is one; with tone none the rule goes on
  // whatever the position says.
  if (u.syll_pos.get(r) == u.before.get(r) && u.tone.get(r) != u.none.get(r)) return false;
  // The body's result is dropped, so the rule reports true even when the body declines or the
  // language is neither of the two.
  if (english_or_german(r, u)) r.call(u.body);
  return true;
}
RVM_SHARED(postnucl_f0);

// eng_postnucl_f0(): a compressed accent on a stressed word after the
// nucleus, or anywhere in a phrase without one.
#define ENG_POSTNUCL_F0_USES(X)             \
  X(Stream, phone, "phone")                 \
  X(Stream, syllable, "syllable")           \
  X(Stream, word, "word")                   \
  X(Field, word_level, "word.stress_level") \
  X(Short, tone, "nuc_tone_class")          \
  X(Short, none, "tone_none")               \
  X(Short, level, "word_stress_level")      \
  X(Ptr, nuc_syll_end, "nuc_syll_end_ptr")  \
  X(Ptr, word_start, "word_start_ptr")      \
  X(Ptr, phrase_start, "phrase_start_ptr")  \
  X(Ptr, phrase_end, "phrase_end_ptr")      \
  X(Rule, positions, "eng_position_t_ptrs") \
  X(Rule, high, "postnucl_high_tone")
RVM_USES(EngPostnuclF0Uses, ENG_POSTNUCL_F0_USES);

bool eng_postnucl_f0(rvm::Rule& r, const EngPostnuclF0Uses& u) {
  // The word starts where the nuclear syllable ended.
  if (same_boundary(r, u.nuc_syll_end.get(r), u.word_start.get(r), u.phone)) return false;
  if (u.tone.get(r) == u.none.get(r)) {
    // Two words, the first destressed, the second of one syllable.
    const int words = r.scan(u.phrase_start, u.word, rvm::rightwards) ? tokens_until(r, u.word, u.phrase_end) : 0;
    // Strictly below 0: a first word of level 0 does not count as destressed here.
    const bool first_destressed = r.scan(u.phrase_start, u.word, rvm::rightwards) && to_next_token(r, u.word) &&
                                  field_at_scan(r, u.word_level) < 0;
    const rvm::PtrVar end = r.ptr_local();
    // Crosses one syllable from the current word's start and compares with the phrase end, so this
    // holds only when the current word is the last one and has a single syllable.
    const bool one_syllable = r.scan(u.word_start, u.syllable, rvm::rightwards) && to_next_token(r, u.syllable) &&
                              r.over_token() && r.keep_scan(end) && r.same(end, u.phrase_end);
    if (words == 2 && first_destressed && one_syllable) return false;
  }
  if (u.level.get(r) <= 0) return false;
  // The positions must come first, since the tone rule inserts at the t1 and t2 they set.
  r.call(u.positions);
  r.call(u.high);
  return true;
}
RVM_SHARED_LOCALS(eng_postnucl_f0, 2);

// postnucl_high_tone(): two targets in the tail's span above its level;
// a long phrase without nucleus takes a narrower span, twice over.
#define POSTNUCL_HIGH_TONE_USES(X)         \
  X(Short, tone, "nuc_tone_class")         \
  X(Short, none, "tone_none")              \
  X(Short, final_word, "phr_final_word")   \
  X(Short, yes, "yes")                     \
  X(Short, nwords, "phr_nwords")           \
  X(Short, postnuc_level, "postnuc_level") \
  X(Short, postnuc_span, "postnuc_span")   \
  X(Ptr, t1, "t1_target_ptr")              \
  X(Ptr, t2, "t2_target_ptr")              \
  X(Rule, t1pos, "nucl_acc_t1pos")         \
  X(Rule, insert, "insert_f0")
RVM_USES(PostnuclHighToneUses, POSTNUCL_HIGH_TONE_USES);

bool postnucl_high_tone(rvm::Rule& r, const PostnuclHighToneUses& u) {
  // A nucleus anywhere in the phrase, or fewer than six words, keeps the accent small.
  const bool compressed = u.tone.get(r) != u.none.get(r) || u.nwords.get(r) < 6;
  // 10 is the default time; nucl_acc_t1pos overwrites it through this local when t1 is on the
  // vowel start or directly before a vowel.
  const rvm::ShortVar t1 = r.short_local(10);
  r.call(u.t1pos, t1);
  const rvm::Real level(u.postnuc_level.get(r));
  int16_t l1 = 0;
  if (compressed) {
    // A quarter of the span above the level: level 80 and span 20 give 85.
    l1 = static_cast<int16_t>((level + rvm::Real(u.postnuc_span.get(r)) / 4).to_int());
  } else {
    // The span is a program variable, so the 20 replaces the stored value and is what the rise
    // below reads back. The first target then sits 10 above the level, half of that span.
    u.postnuc_span.set(r, 20);
    l1 = static_cast<int16_t>((level + rvm::Real(10)).to_int());
  }
  r.call(u.insert, u.t1, t1, r.short_local(l1));
  // The phrase's final word gets half the rise. With level 80 and span 20, the second target is 90
  // in the final word and 100 elsewhere; in the long phrase without nucleus the rise is doubled,
  // giving 100 and 120.
  const int32_t g = u.final_word.get(r) == u.yes.get(r) ? 50 : 100;
  const rvm::Real rise = rvm::Real(g) * u.postnuc_span.get(r) / 100;
  const int16_t l2 = static_cast<int16_t>((level + (compressed ? rise : rise * 2)).to_int());
  r.call(u.insert, u.t2, r.short_local(40), r.short_local(l2));
  return true;
}
RVM_SHARED_LOCALS(postnucl_high_tone, 6);

#define FIRST_POSTNUCL_ACCENT_USES(X)              \
  X(Short, syll_pos, "nuc_syll_pos")               \
  X(Short, just_after, "pos_just_after")           \
  X(Short, final_syll, "phr_final_syll")           \
  X(Short, language, "current_language")           \
  X(Short, english, "lang_english")                \
  X(Short, german, "lang_german")                  \
  X(Rule, first_body, "eng_first_postnucl_accent")
RVM_USES(FirstPostnuclAccentUses, FIRST_POSTNUCL_ACCENT_USES);

bool first_postnucl_accent(rvm::Rule& r, const FirstPostnuclAccentUses& u) {
  // A syllable that also ends the phrase is left out, so this rule sets no tail level for it.
  if (u.syll_pos.get(r) != u.just_after.get(r) || u.final_syll.get(r) == 1) return false;
  if (english_or_german(r, u)) r.call(u.first_body);
  return true;
}
RVM_SHARED(first_postnucl_accent);

// eng_first_postnucl_accent(): the syllable after the nucleus sets the
// tail's level.
#define ENG_FIRST_POSTNUCL_ACCENT_USES(X)           \
  X(Stream, word, "word")                           \
  X(Short, tone_h, "tone_H")                        \
  X(Short, phr_tone, "phr_tone_class")              \
  X(Short, phrase_class, "phrase_class")            \
  X(Short, exclamation, "pe_exclamation")           \
  X(Short, postnuc_level, "postnuc_level")          \
  X(Ptr, phrase_end, "phrase_end_ptr")              \
  X(Ptr, nuc_word, "nuc_word_ptr")                  \
  X(Ptr, nuc_start, "nuc_start_ptr")                \
  X(Rule, insert, "insert_f0")                      \
  X(Rule, postnuc_value, "set_first_postnuc_value") \
  X(Rule, no_accent, "no_acc_in_continuation_phr")
RVM_USES(EngFirstPostnuclAccentUses, ENG_FIRST_POSTNUCL_ACCENT_USES);

bool eng_first_postnucl_accent(rvm::Rule& r, const EngFirstPostnuclAccentUses& u) {
  // A high phrase tone is tested first and wins over an exclamation: it gives 7, an exclamation
  // gives 90 or 40 by whether the nuclear word ends the phrase, and the rest keep 50.
  int16_t time = 50;
  if (u.phr_tone.get(r) == u.tone_h.get(r))
    time = 7;
  else if (u.phrase_class.get(r) == u.exclamation.get(r))
    time = nucleus_ends_phrase(r, u) ? 90 : 40;
  // The local goes into the call as 0 and is read back afterwards as the level.
  const rvm::ShortVar level = r.short_local(0);
  r.call(u.postnuc_value, level);
  // Stored before the continuation test, so later accents find the tail's level even when this
  // syllable gets no target of its own.
  u.postnuc_level.set(r, level.get());
  if (r.call(u.no_accent)) return false;
  r.call(u.insert, u.nuc_start, r.short_local(time), level);
  return true;
}
RVM_SHARED_LOCALS(eng_first_postnucl_accent, 4);

// no_acc_in_continuation_phr(): a continuation phrase whose nucleus is on
// its last word, or right before this word, takes no first postnuclear
// target.
#define NO_CONTINUATION_ACCENT_USES(X)          \
  X(Stream, syllable, "syllable")               \
  X(Stream, word, "word")                       \
  X(Short, phrase_class, "phrase_class")        \
  X(Short, continuation, "phr_class_cont_rise") \
  X(Ptr, word_start, "word_start_ptr")          \
  X(Ptr, phrase_end, "phrase_end_ptr")          \
  X(Ptr, nuc_word, "nuc_word_ptr")              \
  X(Ptr, last_accent, "last_accent_ptr")
RVM_USES(NoContinuationAccentUses, NO_CONTINUATION_ACCENT_USES);

bool no_acc_in_continuation_phr(rvm::Rule& r, const NoContinuationAccentUses& u) {
  if (u.phrase_class.get(r) != u.continuation.get(r)) return false;
  if (nucleus_ends_phrase(r, u)) return true;
  const rvm::PtrVar start = r.ptr_local();
  // Exactly one syllable is crossed back from the word's start, and the accent must begin right
  // there. An accent two syllables back does not count, and neither does an unset last accent.
  return u.last_accent.get(r) != 0 && r.scan(u.word_start, u.syllable, rvm::leftwards) &&
         to_next_token(r, u.syllable) && r.over_token() && r.keep_scan(start) && r.same(start, u.last_accent);
}
RVM_SHARED_LOCALS(no_acc_in_continuation_phr, 2);

}  // namespace lang_common::intonation
