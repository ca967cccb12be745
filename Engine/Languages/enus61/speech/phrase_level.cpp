// The last pass of the text stage over a sentence: the rules between
// neighbouring words, h removal (the h survives as a mark on the vowel or
// glide after it) and the accent reduction (the syllables' stress copied
// onto their phones and the deletion of phones are the common folder's,
// common/speech/phrase_level.cpp).
#include "Engine/Languages/enus61/speech/speech_rules.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/chart/rvm_pointers.h"

namespace enus61::speech {

// mark_h(first, last): every h goes. Before a vowel somewhere after it, the
// phone after it takes its place (and, a vowel or glide, records it) and a
// morph that began after it begins before it; otherwise the phone before
// it does. So does the phone before an h that ends its syllable (the h of
// a spelling the letters read, reh|ber): the phone after begins the next
// syllable, and stretched back over the h it would cross the syllable's
// boundary, which is then no phone's boundary and joins the two syllables
// (rEbR), on which the durations fail.
#define MARK_H_USES(X)                           \
  X(Stream, phone, "phone")                      \
  X(Stream, morph, "morph")                      \
  X(Stream, syllable, "syllable")                \
  X(Value, h, "phone.name=h")                    \
  X(Value, vow, "phone.class=vow")               \
  X(Value, glid, "phone.manner_of_artic=glid")   \
  X(Value, after_h, "phone.after=h")             \
  X(Rule, from_left, "delete_phone_from_left")   \
  X(Rule, from_right, "delete_phone_from_right")
RVM_USES(MarkHUses, MARK_H_USES);

bool mark_h(rvm::Rule& r, const MarkHUses& u, rvm::PtrVar first, rvm::PtrVar last) {
  const rvm::PtrVar s = r.ptr_local(), e = r.ptr_local(), limit = r.ptr_local(), next = r.ptr_local();
  auto to_phone = [&](const rvm::PtrVar& v) { return over_marks(r, v, u.phone); };
  rvm::set_var_word(s.at, static_cast<int32_t>(first.get()));
  rvm::set_var_word(limit.at, static_cast<int32_t>(last.get()));
  if (!to_phone(s)) return true;
  to_phone(limit);
  for (int guard = 0; guard < 4096 && !r.same(s, limit); ++guard) {
    if (!(r.scan(s, u.phone, rvm::rightwards, rvm::unfenced) && r.token_next(u.phone))) break;
    const bool is_h = r.is(u.h);
    if (!(r.over_token() && r.keep_scan(e))) break;
    if (!is_h) {
      rvm::set_var_word(s.at, static_cast<int32_t>(e.get()));
      if (r.same(s, limit) || !to_phone(s)) break;
      continue;
    }
    // 1. a vowel anywhere after it
    bool vowel = false;
    if (r.scan(e, u.phone, rvm::rightwards, rvm::unfenced)) {
      for (int i = 0; i < 4096 && r.token_next(u.phone); ++i) {
        if (r.is(u.vow)) {
          vowel = true;
          break;
        }
        if (!r.over_token()) break;
      }
    }
    if (!vowel || r.on_stream(e.get(), u.syllable.number)) {
      // 2. the phone before extends over it
      r.call(u.from_left, s, e);
      rvm::set_var_word(s.at, static_cast<int32_t>(e.get()));
    } else {
      // 3. the phone after takes its place
      if (r.scan(e, u.morph, rvm::rightwards, rvm::unfenced)) {
        r.add_mark(u.morph, s.get());
        r.remove_mark(u.morph, e.get());
      }
      if (r.scan(e, u.phone, rvm::rightwards, rvm::unfenced) && r.token_next(u.phone) &&
          (r.is(u.vow) || r.is(u.glid)) && r.over_token() && r.keep_scan(next))
        r.mark(u.after_h, e, next);
      r.call(u.from_right, s, e);
    }
    if (r.same(s, limit) || !to_phone(s)) break;
  }
  return true;
}
RVM_SHARED_LOCALS(mark_h, 4);

// phrase_level_rules(first, last): the pass, in order; the phones carry
// the stress values of every change before it.
#define PHRASE_LEVEL_USES(X)                          \
  X(Short, language, "current_language")              \
  X(Short, english, "lang_english")                   \
  X(Rule, lang, "lang_phrase_level_rules")            \
  X(Rule, mark_h, "mark_h")                           \
  X(Rule, reduce, "reduce_accent_for_selected_words") \
  X(Rule, copy, "copy_stress_to_phones")
RVM_USES(PhraseLevelUses, PHRASE_LEVEL_USES);

bool phrase_level_rules(rvm::Rule& r, const PhraseLevelUses& u, rvm::PtrVar first, rvm::PtrVar last) {
  r.call(u.lang, first, last);
  r.call(u.mark_h, first, last);
  if (u.language.get(r) == u.english.get(r)) r.call(u.reduce, first, last);
  r.call(u.copy, first, last);
  return true;
}
RVM_SHARED(phrase_level_rules);

// lang_phrase_level_rules(first, last): the English pass when the
// language is English.
#define LANG_PHRASE_LEVEL_USES(X)        \
  X(Short, language, "current_language") \
  X(Short, english, "lang_english")      \
  X(Rule, eng, "eng_phrase_level_rules")
RVM_USES(LangPhraseLevelUses, LANG_PHRASE_LEVEL_USES);

bool lang_phrase_level_rules(rvm::Rule& r, const LangPhraseLevelUses& u, rvm::PtrVar first, rvm::PtrVar last) {
  if (u.language.get(r) == u.english.get(r)) r.call(u.eng, first, last);
  return true;
}
RVM_SHARED(lang_phrase_level_rules);

// eng_phrase_level_rules(first, last): for each word, the flap at its end
// before the next word of the same phrase (US English), the function-word
// reductions and the glottal onset.
#define ENG_PHRASE_USES(X)                            \
  X(Stream, word, "word")                             \
  X(Stream, phrase, "inton_phr")                      \
  X(Ptr, start, "text_word_start_ptr")                \
  X(Ptr, end, "text_word_end_ptr")                    \
  X(Ptr, next_start, "next_word_start_ptr")           \
  X(Ptr, next_end, "next_word_end_ptr")               \
  X(Short, dialect, "dialect")                        \
  X(Short, us, "dialect_us")                          \
  X(Rule, flap, "word_final_flap")                    \
  X(Rule, function_words, "eng_funct_phrs_lvl_rules") \
  X(Rule, creak, "do_word_initial_creak")
RVM_USES(EngPhraseUses, ENG_PHRASE_USES);

bool eng_phrase_level_rules(rvm::Rule& r, const EngPhraseUses& u, rvm::PtrVar first, rvm::PtrVar last) {
  // Nothing here looks across a phrase boundary but the step to the next
  // word, which stops at one itself (a phrase fence would also stop the
  // step over a word that begins the chart).
  const rvm::PtrVar limit = r.ptr_local();
  auto to_word = [&](const auto& v) { return over_marks(r, v, u.word); };
  rvm::set_var_word(u.start.cell(r), static_cast<int32_t>(first.get()));
  rvm::set_var_word(limit.at, static_cast<int32_t>(last.get()));
  if (!to_word(u.start)) return true;
  to_word(limit);
  for (int guard = 0; guard < 4096 && !r.same(u.start, limit); ++guard) {
    if (!(r.scan(u.start, u.word, rvm::rightwards, rvm::unfenced) && r.token_next(u.word) && r.over_token() &&
          r.keep_scan(u.end)))
      break;
    // The next word: across the stretch between two words, inside the phrase.
    bool next = r.scan(u.end, u.word, rvm::rightwards, rvm::unfenced) && r.over_mark() && r.keep_scan(u.next_start) &&
                r.scan(u.next_start, u.word, rvm::rightwards, rvm::unfenced) && r.token_next(u.word) &&
                r.over_token() && r.keep_scan(u.next_end);
    if (next && r.scan(u.next_start, u.phrase, rvm::rightwards, rvm::unfenced)) next = false;
    if (next && u.dialect.get(r) == u.us.get(r)) r.call(u.flap, u.start, u.end, u.next_start, u.next_end);
    r.call(u.function_words, u.start, u.end);
    r.call(u.creak, u.start);
    rvm::set_var_word(u.start.cell(r), static_cast<int32_t>(u.end.get(r)));
    if (r.same(u.start, limit) || !to_word(u.start)) break;
  }
  return true;
}
RVM_SHARED_LOCALS(eng_phrase_level_rules, 2);

}  // namespace enus61::speech
