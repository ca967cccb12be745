// Punctuation and sentence ends: what a punctuation token of the input does
// to the utterance. It is read aloud by name, or it classifies the phrase
// or sentence end it makes (phrase_end_class), after which the closing
// punctuation and delimiters behind it are skipped and the phrase end is
// made explicit in the chart.
#include "Engine/Languages/common/frame/frame.h"
#include "Engine/Runtime/chart/rvm_scan.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace lang_common::text {
namespace {

#define DELIMITER_USES(X)                     \
  X(Stream, inp, "inp")                       \
  X(Value, dquote, "inp.name=\"")             \
  X(Value, quote, "inp.name='")               \
  X(Value, right_dquote, "inp.name=\x94")     \
  X(Value, close_paren, "inp.name=)")         \
  X(Value, close_bracket, "inp.name=]")       \
  X(Value, punct, "inp.character_type=punct")
RVM_USES(DelimiterUses, DELIMITER_USES);

// Moves p over the closing delimiters after it (and over punctuation too
// when with_punct); p stays where it is when none follows.
bool skip_over(rvm::Rule& r, const DelimiterUses& u, rvm::PtrVar p, bool with_punct) {
  if (!r.scan(p, u.inp, rvm::rightwards)) return true;
  bool moved = false;
  while (r.token_next(u.inp) &&
         (r.is(u.dquote) || r.is(u.quote) || r.is(u.right_dquote) || r.is(u.close_paren) ||
          r.is(u.close_bracket) || (with_punct && r.is(u.punct))) &&
         r.over_token())
    moved = true;
  if (moved) r.keep_scan(p);
  return true;
}

bool skip_delimiters(rvm::Rule& r, const DelimiterUses& u, rvm::PtrVar p) {
  return skip_over(r, u, p, false);
}

bool skip_punct_and_delimiters(rvm::Rule& r, const DelimiterUses& u, rvm::PtrVar p) {
  return skip_over(r, u, p, true);
}

#define FINAL_STRUCTURE_USES(X)           \
  X(Stream, inp, "inp")                   \
  X(Value, blank, "inp.name= ")           \
  X(Text, phrase_end, "phrase_end_mark")  \
  X(Short, end_class, "phrase_end_class") \
  X(Short, pe_comma, "pe_comma")
RVM_USES(FinalStructureUses, FINAL_STRUCTURE_USES);

// A phrase-end marker between the punctuation and a following token that
// is no blank; an unclassified phrase end counts as a comma.
bool build_phrase_final_structure(rvm::Rule& r, const FinalStructureUses& u, rvm::PtrVar p) {
  if (r.scan(p, u.inp, rvm::rightwards) && r.token_next(u.inp) && !r.is(u.blank)) {
    r.insert_before(u.phrase_end, p);
  }
  if (u.end_class.get(r) == 0) u.end_class.set(r, u.pe_comma.get(r));
  return true;
}

#define BRACKETS_USES(X)                \
  X(Stream, inp, "inp")                 \
  X(Value, open_paren, "inp.name=(")    \
  X(Value, close_paren, "inp.name=)")   \
  X(Value, open_bracket, "inp.name=[")  \
  X(Value, close_bracket, "inp.name=]") \
  X(Value, open_brace, "inp.name={")    \
  X(Value, close_brace, "inp.name=}")
RVM_USES(BracketsUses, BRACKETS_USES);

bool in_brackets(rvm::Rule& r, const BracketsUses& u, rvm::PtrVar left, rvm::PtrVar right) {
  auto pair = [&](const rvm::use::Value& open, const rvm::use::Value& close) {
    return r.scan(left, u.inp, rvm::leftwards) && r.token_next(u.inp) && r.is(open) &&
           r.scan(right, u.inp, rvm::rightwards) && r.token_next(u.inp) && r.is(close);
  };
  return pair(u.open_paren, u.close_paren) || pair(u.open_bracket, u.close_bracket) ||
         pair(u.open_brace, u.close_brace);
}

#define ELLIPSIS_USES(X)                                   \
  X(Stream, inp, "inp")                                    \
  X(Stream, word, "word")                                  \
  X(Stream, phrase, "inton_phr")                           \
  X(Value, dot, "inp.name=.")                              \
  X(Value, ellipsis_char, "inp.name=\x85")                 \
  X(Value, comma, "inp.name=,")                            \
  X(Value, punct, "inp.character_type=punct")              \
  X(Text, two_dots, "ellipsis.two")                        \
  X(Text, three, "ellipsis.three")                         \
  X(Text, more, "ellipsis.more")                           \
  X(Short, spellout, "spellout_mode")                      \
  X(Short, spell_whole, "spell_mode_2")                    \
  X(Short, kind, "token_kind")                             \
  X(Short, ptk_ellipsis, "ptk_ellipsis")                   \
  X(Short, final_mark, "phrase_final_mark")                \
  X(Rule, skip_punct, "skip_punct_and_delimiters")         \
  X(Rule, skip_delims, "skip_delimiters")                  \
  X(Rule, final_structure, "build_phrase_final_structure") \
  X(Rule, punctuation, "punctuation")
RVM_USES(EllipsisUses, ELLIPSIS_USES);

bool ellipsis(rvm::Rule& r, const EllipsisUses& u, rvm::PtrVar tok, rvm::PtrVar next) {
  if (u.spellout.get(r) == u.spell_whole.get(r)) return false;
  // The three forms, in their order; each takes as many repetitions as follow.
  auto repeated = [&](auto&& once) {
    if (!once()) return false;
    while (r.keep_scan(next) && once()) {
    }
    return true;
  };
  auto dot = [&] { return r.token_next(u.inp) && r.is(u.dot) && r.over_token(); };
  auto continuation = [&] { return r.text(u.more); };
  auto ellipsis_char = [&] { return r.token_next(u.inp) && r.is(u.ellipsis_char) && r.over_token(); };
  const bool matched = (r.scan(tok, u.inp, rvm::rightwards) && r.text(u.two_dots) && repeated(dot)) ||
                       (r.scan(tok, u.inp, rvm::rightwards) && r.text(u.three) && repeated(continuation)) ||
                       (r.scan(tok, u.inp, rvm::rightwards) && repeated(ellipsis_char));
  if (!matched) return false;
  u.kind.set(r, u.ptk_ellipsis.get(r));
  // After a word that already ends an intonation phrase the ellipsis is silent.
  if (r.scan(tok, u.word, rvm::leftwards) && r.token_next(u.word) && r.scan(tok, u.phrase, rvm::leftwards)) {
    r.call(u.skip_punct, next);
    return true;
  }
  r.call(u.skip_delims, next);
  const bool token = r.scan(next, u.inp, rvm::rightwards) && r.token_next(u.inp);
  if (!token || !r.is(u.punct)) {
    r.call(u.final_structure, next);
    u.final_mark.set(r, int16_t{1});
    return true;
  }
  if (r.is(u.comma)) {
    u.final_mark.set(r, int16_t{1});
    r.call(u.punctuation, next, next);
  }
  return true;
}

#define PUNCTUATION_USES(X)                                \
  X(Stream, inp, "inp")                                    \
  X(Stream, word, "word")                                  \
  X(Value, punct, "inp.character_type=punct")              \
  X(Value, period, "inp.name=.")                           \
  X(Value, colon, "inp.name=:")                            \
  X(Value, question, "inp.name=?")                         \
  X(Value, exclamation, "inp.name=!")                      \
  X(Value, semicolon, "inp.name=;")                        \
  X(Value, comma, "inp.name=,")                            \
  X(Short, kind, "token_kind")                             \
  X(Short, ptk_punctuation, "ptk_punctuation")             \
  X(Short, end_class, "phrase_end_class")                  \
  X(Short, pe_comma, "pe_comma")                           \
  X(Short, pe_question_phrase, "pe_question_phrase")       \
  X(Short, pe_other_phrase, "pe_other_phrase")             \
  X(Short, pe_semicolon, "pe_semicolon")                   \
  X(Short, pe_period, "pe_period")                         \
  X(Short, pe_question, "pe_question")                     \
  X(Short, pe_multi_question, "pe_multi_question")         \
  X(Short, pe_exclamation, "pe_exclamation")               \
  X(Short, pe_multi_exclamation, "pe_multi_exclamation")   \
  X(Short, final_mark, "phrase_final_mark")                \
  X(Ptr, input_end, "input_end")                           \
  X(Streams, phrase_only, "phrase_stream")                 \
  X(Rule, by_name, "read_punct_by_name")                   \
  X(Rule, end_of_sentence, "end_of_sentence")              \
  X(Rule, skip_punct, "skip_punct_and_delimiters")         \
  X(Rule, final_structure, "build_phrase_final_structure")
RVM_USES(PunctuationUses, PUNCTUATION_USES);

bool punctuation(rvm::Rule& r, const PunctuationUses& u, rvm::PtrVar tok, rvm::PtrVar next) {
  if (!(r.scan(tok, u.inp, rvm::rightwards) && r.token_next(u.inp) && r.is(u.punct) && r.over_token())) return false;
  r.keep_scan(next);
  u.kind.set(r, u.ptk_punctuation.get(r));
  if (r.call(u.by_name, tok, next)) return true;

  auto first_is = [&](const rvm::use::Value& v) {
    return r.scan(tok, u.inp, rvm::rightwards) && r.token_next(u.inp) && r.is(v);
  };
  // Moves next over a run of the given marks that follows it; true when
  // the run was not empty.
  auto run_of = [&](bool with_exclamation) {
    if (!r.scan(next, u.inp, rvm::rightwards)) return false;
    bool any = false;
    while (r.token_next(u.inp) && (r.is(u.question) || (with_exclamation && r.is(u.exclamation))) && r.over_token())
      any = true;
    if (any) r.keep_scan(next);
    return any;
  };
  auto set_class = [&](const rvm::use::Short& c) { u.end_class.set(r, c.get(r)); };
  if (first_is(u.period) || first_is(u.colon)) {
    set_class(u.pe_period);
  } else if (first_is(u.question)) {
    set_class(u.pe_question);
    if (run_of(true)) set_class(u.pe_multi_question);
    if (!r.call(u.end_of_sentence, tok)) set_class(u.pe_question_phrase);
  } else if (first_is(u.exclamation)) {
    set_class(u.pe_exclamation);
    if (r.scan(next, u.inp, rvm::rightwards)) {
      bool any = false;
      while (r.token_next(u.inp) && r.is(u.exclamation) && r.over_token()) any = true;
      if (any) {
        r.keep_scan(next);
        set_class(u.pe_multi_exclamation);
      }
    }
    // A question mark after the exclamation marks, then any mix of both.
    if (r.scan(next, u.inp, rvm::rightwards) && r.token_next(u.inp) && r.is(u.question)) {
      run_of(true);
      set_class(u.pe_multi_question);
    }
    if (!r.call(u.end_of_sentence, tok))
      set_class(u.end_class.get(r) == u.pe_multi_question.get(r) ? u.pe_question_phrase : u.pe_other_phrase);
  } else if (first_is(u.semicolon)) {
    set_class(u.pe_semicolon);
  } else if (first_is(u.comma)) {
    set_class(u.pe_comma);
  }
  r.call(u.skip_punct, next);
  r.call(u.final_structure, next);

  // A comma inside the text makes no phrase end: it becomes an
  // intonation-phrase boundary at the end of the word before it.
  if (u.end_class.get(r) == u.pe_comma.get(r) && next.get() != u.input_end.get(r) && u.final_mark.get(r) == 0) {
    u.end_class.set(r, int16_t{0});
    // The word stream's nearest position at or left of the comma: the end
    // of the word before it, also across closing quotation marks and
    // brackets between the two ("Ja", sagte sie), where the comma itself
    // is no position of that stream.
    const rvm::PtrVar at = r.ptr_local(r.context(tok.get(), u.word, rvm::Dir::left));
    if (at.get() != 0) {
      const uint32_t project[4] = {r.instance_ref(), static_cast<uint32_t>(u.phrase_only.count),
                                   pvv::ref(const_cast<uint8_t*>(u.phrase_only.data())), at.offset()};
      call_link(r, "proj_def_mult", project, 4);
    }
  }
  // A period directly followed by a comma.
  if (u.end_class.get(r) == u.pe_period.get(r) && r.scan(tok, u.inp, rvm::rightwards) && r.over_token() &&
      r.token_next(u.inp) && r.is(u.comma))
    set_class(u.pe_comma);
  return true;
}

#define BY_NAME_USES(X)                         \
  X(Stream, inp, "inp")                         \
  X(Stream, word, "word")                       \
  X(Value, punct, "inp.character_type=punct")   \
  X(Value, letter, "inp.character_type=letter") \
  X(Value, digit, "inp.character_type=digit")   \
  X(Value, lower, "inp.letcase=lower")          \
  X(Value, upper, "inp.letcase=upper")          \
  X(Value, period, "inp.name=.")                \
  X(Value, comma, "inp.name=,")                 \
  X(Value, semicolon, "inp.name=;")             \
  X(Streams, word_only, "word_stream")          \
  X(Rule, end_of_word, "end_of_word")           \
  X(Rule, in_quotes, "in_quotes")               \
  X(Rule, in_brackets, "in_brackets")           \
  X(Rule, single_chars, "single_chars")         \
  X(Rule, separate, "separate_tokens")
RVM_USES(PlainByNameUses, BY_NAME_USES);
// English, French and German read a point before a digit inside a word
// as a decimal point; a program in none of them leaves the reader out
// of its uses and the test with it.
#define POINT_DIGITS_BY_NAME_USES(X)            \
  BY_NAME_USES(X)                               \
  X(Short, language, "current_language")        \
  X(Short, lang_english, "lang_english")        \
  X(Short, lang_french, "lang_french")          \
  X(Short, lang_german, "lang_german")          \
  X(Rule, point_digits, "add_point_digits")
RVM_USES(ByNameUses, POINT_DIGITS_BY_NAME_USES);

template <class U>
bool read_punct_by_name(rvm::Rule& r, const U& u, rvm::PtrVar tok, rvm::PtrVar next) {
  if (!(r.scan(tok, u.inp, rvm::rightwards) && r.token_next(u.inp) && r.is(u.punct))) return false;
  int run = 0;
  while (r.token_next(u.inp) && r.is(u.punct) && r.over_token()) ++run;
  const rvm::PtrVar end = r.ptr_local();
  r.keep_scan(end);
  auto read_by_name = [&] {
    r.call(u.single_chars, tok, end);
    next.set(r, end.get());
    return true;
  };
  if (r.call(u.end_of_word, end)) {
    if ((run == 1 && r.call(u.in_quotes, tok, end)) || r.call(u.in_brackets, tok, end)) return read_by_name();
    return false;
  }
  auto first = [&] { return r.scan(tok, u.inp, rvm::rightwards) && r.token_next(u.inp); };
  // A point before a digit inside a word: a decimal point.
  if constexpr (requires { u.point_digits; }) {
    const int16_t language = u.language.get(r);
    if ((language == u.lang_english.get(r) || language == u.lang_french.get(r) || language == u.lang_german.get(r)) &&
        first() && r.is(u.period) && r.over_token() && r.token_next(u.inp) && r.is(u.digit)) {
      next.set(r, end.get());
      r.call(u.point_digits, tok, next);
      r.call(u.separate, next);
      return true;
    }
  }
  // The left context: a letter, or the end of a number that starts a word.
  bool context = false;
  if (r.scan(tok, u.inp, rvm::leftwards) && r.token_next(u.inp)) {
    if (r.is(u.letter)) {
      context = true;
    } else if (r.is(u.digit)) {
      while (r.token_next(u.inp) && r.is(u.digit) && r.over_token()) {
      }
      const rvm::PtrVar number_start = r.ptr_local();
      context = r.keep_scan(number_start) && r.synced(number_start, u.word_only);
    }
  }
  if (context) {
    if (run == 1 && first() && (r.is(u.comma) || r.is(u.semicolon))) return false;
    return read_by_name();
  }
  // Without it: a point before a lower-case letter, two capitals, or a
  // capital and a digit (a shelf mark's .C153), which opens no sentence.
  if (first() && r.is(u.period) && r.over_token() && r.token_next(u.inp) &&
      (r.is(u.lower) ||
       (r.is(u.upper) && r.over_token() && r.token_next(u.inp) && (r.is(u.upper) || r.is(u.digit)))))
    return read_by_name();
  return false;
}

#define IN_QUOTES_USES(X)                       \
  X(Stream, inp, "inp")                         \
  X(Text, double_mark, "in_quotes.double")      \
  X(Text, single_mark, "in_quotes.single")      \
  X(Text, opening, "in_quotes.opening")         \
  X(Text, closing, "in_quotes.closing")
RVM_USES(InQuotesUses, IN_QUOTES_USES);

// Whether the stretch stands in quotation marks; the scans cross every
// stream.
bool in_quotes(rvm::Rule& r, const InQuotesUses& u, rvm::PtrVar left, rvm::PtrVar right) {
  auto around = [&](const rvm::use::Text& before, const rvm::use::Text& after) {
    return r.scan(left, u.inp, rvm::leftwards) && r.text(before) && r.scan(right, u.inp, rvm::rightwards) &&
           r.text(after);
  };
  return around(u.double_mark, u.double_mark) || around(u.single_mark, u.single_mark) ||
         around(u.opening, u.closing);
}

}  // namespace

RVM_SHARED(skip_delimiters);
RVM_SHARED(skip_punct_and_delimiters);
RVM_SHARED(build_phrase_final_structure);
RVM_SHARED(in_brackets);
RVM_SHARED_LOCALS(ellipsis, 4);
RVM_SHARED_LOCALS(punctuation, 4);
RVM_SHARED_DECL(read_punct_by_name);
constexpr ::rvm::SharedRule read_punct_by_name_rule =
    ::rvm::shared_rule<read_punct_by_name<ByNameUses>, 4>("read_punct_by_name");
RVM_SHARED(in_quotes);
namespace plain_form {
RVM_SHARED_DECL(read_punct_by_name);
constexpr ::rvm::SharedRule read_punct_by_name_rule =
    ::rvm::shared_rule<read_punct_by_name<PlainByNameUses>, 4>("read_punct_by_name");
}  // namespace plain_form

}  // namespace lang_common::text
