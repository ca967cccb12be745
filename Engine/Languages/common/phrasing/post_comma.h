// The phrases after a comma and the commas at a closing quotation, as every
// program that has them binds them: the walk's questions stay the same,
// and where a program's own language answers with rules of its own (its
// post-comma kinds, its reporting-clause test) the use-list names that
// language and that rule. A program that also takes a comma after the
// closing mark for a quotation's end names the rule that tests it.
#pragma once

#include <cstdint>

#include "Engine/Languages/common/phrasing/phrase_words.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/rules/rvm_vars.h"

// The phrase after a comma: the languages whose first stretch after a
// question or exclamation may be a reporting clause, and the program's
// own language with its rule for the other stretches.
#define POST_COMMA_USES(X, language_name, own_rule) \
  X(Short, last_phr, "last_phr_num")                \
  X(Short, language, "language")                    \
  X(Short, english, "english")                      \
  X(Short, german, "german")                        \
  X(Short, spanish, "spanish")                      \
  X(Short, french, "french")                        \
  X(Short, own_language, language_name)             \
  X(Ptr, phrase_start, "phrase_start")              \
  X(Rule, said, "said_phrase")                      \
  X(Rule, own, own_rule)

// The kinds a stretch after a comma may be, asked in order: a tag, a
// vocative, a reporting clause after a comma.
#define POST_COMMA_KINDS_USES(X, tag_rule, vocative_rule) \
  X(Short, comma, "comma_punct")                          \
  X(Rule, tag, tag_rule)                                  \
  X(Rule, vocative, vocative_rule)                        \
  X(Rule, said, "said_phrase")

// A reporting clause: the kind of punctuation before it, and the program's
// own language with its test of the clause's words.
#define SAID_PHRASE_USES(X, language_name, own_rule) \
  X(Stream, phrase, "inton_phr")              \
  X(Value, question, "inton_phr.type=?")      \
  X(Value, wh, "inton_phr.type=wh?")          \
  X(Value, alt, "inton_phr.type=alt?")        \
  X(Value, exclamation, "inton_phr.type=!")   \
  X(Short, kind, "curr_phr_kind")             \
  X(Short, quest, "quest_punct")              \
  X(Short, exclam, "exclam_punct")            \
  X(Short, wh_quest, "wh_quest_code")         \
  X(Short, language, "language")              \
  X(Short, own_language, language_name)       \
  X(Rule, own, own_rule)                      \
  X(Rule, set_vals, "set_said_phr_vals")

// A comma at a closing quotation: before the mark in these languages.
#define COMMA_END_QUOTE_USES(X)                 \
  X(Short, language, "language")          \
  X(Short, english, "english")            \
  X(Short, french, "french")              \
  X(Short, german, "german")              \
  X(Short, next_kind, "next_phr_kind")    \
  X(Short, said, "said_phr_kind")         \
  X(Short, pause, "phr_pause")            \
  X(Short, pause_50, "pause_50")          \
  X(Rule, precedes, "precedes_end_quote") \
  X(Rule, insert_comma, "insert_comma_phrase")
// ... and after it in these.
#define COMMA_AFTER_END_QUOTE_USES(X)  \
  X(Short, italian, "italian")        \
  X(Short, spanish, "spanish")        \
  X(Short, portuguese, "portuguese")  \
  X(Rule, follows, "follows_end_quote")

// A quotation closed right after a punctuation mark: the punctuation, the
// quotation marks that may close it, the marks that open it (just before
// the sentence's first word).
#define PRECEDES_QUOTE_USES(X)                       \
  X(Stream, inp, "inp")                              \
  X(Stream, word, "word")                            \
  X(Ptr, sent_start, "sentence_origin")              \
  X(Value, double_quote, "inp.name=\"")              \
  X(Value, right_quote, "inp.name=\x94")             \
  X(Value, letter, "inp.character_type=letter")      \
  X(Text, comma, "end_quote.comma")                  \
  X(Text, question, "end_quote.question")            \
  X(Text, exclamation, "end_quote.exclamation")      \
  X(Text, straight, "end_quote.straight")            \
  X(Text, single, "end_quote.single")                \
  X(Text, closing, "end_quote.closing")              \
  X(Text, opening, "end_quote.opening")

// The same, with the literals named as the phrasing data of the Italian
// and Portuguese programs names them (the final marks EP1 to EP3, the
// opening marks QO1 to QO3, the curly closing mark QC3).
#define PRECEDES_QUOTE_PHRASING_USES(X)              \
  X(Stream, inp, "inp")                              \
  X(Stream, word, "word")                            \
  X(Ptr, sent_start, "sent_start_ptr")               \
  X(Value, double_quote, "inp.name=\"")              \
  X(Value, right_quote, "inp.name=\x94")             \
  X(Value, letter, "inp.character_type=letter")      \
  X(Text, comma, "phrasing.EP1")                     \
  X(Text, question, "phrasing.EP2")                  \
  X(Text, exclamation, "phrasing.EP3")               \
  X(Text, straight, "phrasing.QO1")                  \
  X(Text, single, "phrasing.QO2")                    \
  X(Text, closing, "phrasing.QC3")                   \
  X(Text, opening, "phrasing.QO3")

namespace lang_common::phrasing {

template <class U>
bool precedes_end_quote(rvm::Rule& r, const U& u, rvm::PtrVar pos) {
  const rvm::PtrVar after = r.ptr_local(), s = r.ptr_local(), at = r.ptr_local();
  auto mark_at = [&](const rvm::use::Text& t) {
    return r.scan(pos, u.inp, rvm::rightwards) && r.text(t) && r.keep_scan(after);
  };
  if (pos.get() == 0 || !(mark_at(u.comma) || mark_at(u.question) || mark_at(u.exclamation))) return false;
  s.set(r, u.sent_start.get(r));
  phrase_words::move_right_over_marks(r, s, u.word);
  if (s.get() == 0) return false;
  // Moves the pointer over any run of the one-character marks.
  auto pass_over = [&](const rvm::PtrVar& p, const auto& marks, rvm::Dir d) {
    for (int n = 0; n < rvm::Rule::kViewSteps; ++n) {
      bool over = false;
      for (const rvm::use::Text& t : marks)
        if (r.scan(p, u.inp, d) && r.text(t) && r.keep_scan(p)) {
          over = true;
          break;
        }
      if (!over) return;
    }
  };
  // The opening mark stands just before the first word, and the closing
  // one just after the punctuation; a program names the marks that may
  // stand between: the inverted mark that opens a question or exclamation
  // («¿Vienes?»), the phrase-end marker that a mark written against a
  // word is followed by.
  const rvm::PtrVar open_at = r.ptr_local(s.get());
  if constexpr (requires { u.lead_marks; }) pass_over(open_at, u.lead_marks, rvm::leftwards);
  if constexpr (requires { u.trail_marks; }) pass_over(after, u.trail_marks, rvm::rightwards);
  auto follows = [&](const rvm::use::Text& t) { return r.scan(after, u.inp, rvm::rightwards) && r.text(t); };
  auto opens = [&](const rvm::use::Text& t) { return r.scan(open_at, u.inp, rvm::leftwards) && r.text(t); };
  // Whether, walking the sentence's characters from its first word up to
  // the punctuation, no character closes the quotation before.
  auto none_between = [&](auto&& closes) {
    at.set(r, s.get());
    for (int n = 0; n < rvm::Rule::kViewSteps; ++n) {
      if (r.same(at, pos)) return true;
      if (!(r.scan(at, u.inp, rvm::rightwards) && r.token_next(u.inp))) return true;
      const uint32_t c = r.token_at_scan(u.inp);
      if (!r.over_token() || !r.keep_scan(at)) return true;
      if (closes(c)) return false;
    }
    return true;
  };
  if (follows(u.straight) && opens(u.straight) &&
      none_between([&](uint32_t c) { return r.token_is(c, u.double_quote); }))
    return true;
  // A single quote inside a word is an apostrophe; one before anything
  // but a letter could close the quotation.
  if (follows(u.single) && opens(u.single) && none_between([&](uint32_t c) {
        if (!r.token_named(c, u.single)) return false;
        const uint32_t next = r.next_token(rvm::tok_right(c), u.inp);
        return next == 0 || !r.token_is(next, u.letter);
      }))
    return true;
  if (follows(u.closing) && opens(u.opening) && none_between([&](uint32_t c) { return r.token_is(c, u.right_quote); }))
    return true;
  // A program whose language closes a quotation with guillemets names the
  // characters after the punctuation (in French a blank, then the
  // guillemet) and the guillemets.
  if constexpr (requires { u.guillemet_closing; }) {
    return u.language.get(r) == u.own_language.get(r) && follows(u.guillemet_closing) && opens(u.guillemet_open) &&
           none_between([&](uint32_t c) { return r.token_is(c, u.guillemet_close); });
  }
  return false;
}

template <class U>
bool post_comma_phrase(rvm::Rule& r, const U& u, rvm::PtrVar seg_start, rvm::PtrVar seg_end) {
  if (u.last_phr.get(r) == 0) return false;
  const int16_t language = u.language.get(r);
  const bool reporting_languages = language == u.english.get(r) || language == u.german.get(r) ||
                                   language == u.spanish.get(r) || language == u.french.get(r);
  if (reporting_languages && r.same(seg_start, u.phrase_start)) {
    const rvm::ShortVar derive = r.short_local(0);
    return r.call(u.said, seg_start, seg_end, derive);
  }
  if (language == u.own_language.get(r)) return r.call(u.own, seg_start, seg_end);
  return true;
}

template <class U>
bool post_comma_kinds(rvm::Rule& r, const U& u, rvm::PtrVar seg_start, rvm::PtrVar seg_end) {
  if (r.call(u.tag, seg_start, seg_end) || r.call(u.vocative, seg_start, seg_end)) return true;
  const rvm::ShortVar context = r.short_local(u.comma.get(r));
  return r.call(u.said, seg_start, seg_end, context);
}

template <class U>
bool said_phrase(rvm::Rule& r, const U& u, rvm::PtrVar seg_start, rvm::PtrVar seg_end, rvm::ShortVar context) {
  if (u.kind.get(r) != 0) return false;
  if (context.get() == 0) {
    // The kind of the phrase just before the segment.
    if (!(r.scan(seg_start, u.phrase, rvm::leftwards, rvm::unfenced) && r.token_next(u.phrase))) return false;
    const uint32_t before = r.token_at_scan(u.phrase);
    if (r.token_is(before, u.question)) context.set(r, u.quest.get(r));
    else if (r.token_is(before, u.wh) || r.token_is(before, u.alt)) context.set(r, u.wh_quest.get(r));
    else if (r.token_is(before, u.exclamation)) context.set(r, u.exclam.get(r));
    else return false;
  }
  if (u.language.get(r) == u.own_language.get(r) && !r.call(u.own, seg_start, seg_end, context)) return false;
  r.call(u.set_vals, seg_start, context);
  return true;
}

template <class U>
bool comma_at_end_quote(rvm::Rule& r, const U& u, rvm::PtrVar seg_start, rvm::PtrVar seg_end) {
  const int16_t language = u.language.get(r);
  const bool before_mark = language == u.english.get(r) || language == u.french.get(r) || language == u.german.get(r);
  bool at_quote = before_mark && r.call(u.precedes, seg_end);
  if constexpr (requires { u.follows; }) {
    const bool after_mark = language == u.german.get(r) || language == u.italian.get(r) ||
                            language == u.spanish.get(r) || language == u.portuguese.get(r);
    at_quote = at_quote || (after_mark && r.call(u.follows, seg_end));
  }
  if (!at_quote) return false;
  // A program whose language lets the quotation fall names its tone.
  if constexpr (requires { u.quote_fall; }) {
    if (language == u.italian.get(r)) u.quote_nuc_tone.set(r, u.quote_fall.value);
  }
  // ... and one whose quotation falls to a low boundary names those tones.
  if constexpr (requires { u.quote_low_boundary; }) {
    if (language == u.portuguese.get(r)) {
      u.quote_nuc_tone.set(r, u.quote_fall.value);
      u.quote_phr_tone.set(r, u.quote_low.value);
      u.quote_bound_tone.set(r, u.quote_low_boundary.value);
    }
  }
  if (language != u.french.get(r)) u.next_kind.set(r, u.said.get(r));
  u.pause.set(r, u.pause_50.get(r));
  r.call(u.insert_comma, seg_start, seg_end);
  return true;
}

}  // namespace lang_common::phrasing
