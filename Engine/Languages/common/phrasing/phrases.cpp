// Phrases, the same in every program that binds them (the English
// question and break finders are US English's): each stretch of text
// closed by punctuation is delimited, its
// words tagged, cut at commas and potential breaks, and closed by a major
// phrase whose type, tones, break index, window and pause come from the
// punctuation and, for questions, from the kind of question. Every phrase
// is built in the current phrase variable and written to the chart as one
// intonation-phrase token, with a pause phone at the break.
#include "Engine/Languages/common/frame/frame.h"
#include "Engine/Languages/common/phrasing/phrase_words.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/chart/rvm_scan.h"
#include "Engine/Runtime/hooks/rvm_rule_hooks.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace lang_common::phrasing {
namespace {

using phrase_words::kMaxWalk;
using phrase_words::move_right_over_marks;

// Moves the pointer with the left register: to its context of the stream
// on the left (or right), then over the marks next to it. A null pointer
// stays null.
template <class P>
void word_boundary(rvm::Rule& r, const P& p, int32_t stream, rvm::Dir d) {
  if (p.get(r) == 0) return;
  // The moves below work on the left register, not on the variable, so p holds its old position
  // until keep_left stores the new one back.
  r.load_left(p);
  r.left_to_context(stream, d);
  r.left_over_marks(stream, d);
  r.keep_left(p);
}

// ---------------------------------------------------------------------------
// Sentences and major phrases.

#define DELIMIT_SENTENCE_USES(X)                      \
  X(Stream, word, "word")                             \
  X(Stream, phrase, "inton_phr")                      \
  X(Stream, char_count, "char_count")                 \
  X(Ptr, origin, "sentence_origin")                   \
  X(Ptr, stop, "sentence_stop")                       \
  X(Ptr, limit, "sentence_limit")                     \
  X(Ptr, word_start, "cur_word_start")                \
  X(Ptr, word_end, "cur_word_end")                    \
  X(Ptr, closing_start, "closing_stretch_start")      \
  X(Ptr, closing_end, "closing_stretch_end")          \
  X(Short, delimited, "sent_delimited")               \
  X(Streams, limit_streams, "sentence_limit_streams") \
  X(Rule, divide, "divide_char_count_token")
// RVM_USES builds the struct of this rule's bindings from the table. Each X line gives the kind of
// thing bound, the C++ member and the name it has in the program, so the strings must match the
// program's names while the members are free to differ, as with stop and "sentence_stop".
RVM_USES(DelimitSentenceUses, DELIMIT_SENTENCE_USES);

// Fixes the shared sentence pointers. left and right are the two edges of the closing punctuation:
// the stop is found by going back from left to the last word, the limit starts at right. The
// origin is not set here; it is taken as it stands and moved past the marks beside it.
bool delimit_sentence(rvm::Rule& r, const DelimitSentenceUses& u, rvm::PtrVar left, rvm::PtrVar right) {
  // The end of the sentence's last word, and the start of its first.
  u.stop.set(r, left.get());
  word_boundary(r, u.stop, u.word, rvm::leftwards);
  move_right_over_marks(r, u.origin, u.word);
  // Both ends of the sentence get a mark in the phrase stream, so that phrase tokens can later
  // begin and end there. A null pointer gets none.
  for (const rvm::use::Ptr* p : {&u.origin, &u.stop})
    if (p->get(r) != 0) r.add_mark(u.phrase, p->get(r));
  u.limit.set(r, right.get());
  // The call takes its arguments by position: the instance, the number of streams, the stream
  // table and the place of the limit variable. It gets the variable's offset, not its value, so
  // the limit must have been set from right before this point.
  const uint32_t project[4] = {r.instance_ref(), static_cast<uint32_t>(u.limit_streams.count),
                               pvv::ref(const_cast<uint8_t*>(u.limit_streams.data())), u.limit.offset(r)};
  if (right.get() != 0) call_link(r, "proj_def_mult", project, 4);
  // The divide rule runs just when the scan finds nothing in the char_count stream to the right of
  // the limit. The scan is unfenced, so fences do not cut it short.
  if (!r.scan(u.limit, u.char_count, rvm::rightwards, rvm::unfenced)) r.call(u.divide, u.limit);
  // No word is current in a sentence just delimited, so the pointers of the previous one are
  // dropped.
  u.word_start.set(r, uint32_t{0});
  u.word_end.set(r, uint32_t{0});
  // What the phrase features and the tagging printout read of it.
  u.delimited.set(r, int16_t{1});
  // The closing stretch runs from the end of the last word to the limit, so it takes in the
  // punctuation. It is copied after both pointers have reached their final places.
  u.closing_start.set(r, u.stop.get(r));
  u.closing_end.set(r, u.limit.get(r));
  return true;
}

#define BUILD_PHRASES_USES(X)                     \
  X(Stream, inp, "inp")                           \
  X(Stream, word, "word")                         \
  X(Stream, phrase, "inton_phr")                  \
  X(Ptr, rvm_begin, "rvm_begin")                  \
  X(Ptr, phrase_start, "phrase_start")            \
  X(Ptr, phrase_end, "phrase_end")                \
  X(Short, punct_type, "punct_type")              \
  X(Short, sent_punct_min, "sent_punct_min")      \
  X(Short, language, "language")                  \
  X(Short, chinese, "chinese")                    \
  X(Short, japanese, "japanese")                  \
  X(Text, skipped, "phrase.skip")                 \
  X(Rule, delimit_sentence, "delimit_sentence")   \
  X(Rule, delimit_major, "delimit_major_phrase")  \
  X(Rule, categories, "mark_word_categories")     \
  X(Rule, comma_rules, "apply_comma_phr_rules")   \
  X(Rule, insert_major, "insert_major_phrase")    \
  X(Rule, adjust_words, "adjust_words_in_phrase")
RVM_USES(BuildPhrasesUses, BUILD_PHRASES_USES);

// Builds the phrases of one stretch, where first and second are the left and right edges of the
// punctuation that closes it. A false result comes before any phrase is delimited and leaves
// phrase_start alone, so the text stays part of the next stretch.
bool build_phrases(rvm::Rule& r, const BuildPhrasesUses& u, rvm::PtrVar first, rvm::PtrVar second) {
  // A stretch that ends at the chart's start holds no word.
  const rvm::PtrVar end = r.ptr_local(), after_phrases = r.ptr_local();
  // The search leftwards is done on a copy, because first is handed unchanged to the rules called
  // below.
  end.set(r, first.get());
  r.load_left(end);
  if (first.get() == 0 || !r.left_to_context(u.word, rvm::leftwards)) return false;
  r.keep_left(end);
  if (r.same(end, u.rvm_begin)) return false;
  // A word must follow the last phrase already built.
  r.load_left(first);
  // The native call reports success as zero, the reverse of the bool results around it.
  if (!r.left_to_context_if_any(u.phrase, rvm::leftwards) || r.native(lpta_tstmovel, u.phrase) != 0) return false;
  r.keep_left(after_phrases);
  if (!(r.scan(after_phrases, u.word, rvm::rightwards) && r.over_token())) return false;

  // Punctuation types are ordered, and those from sent_punct_min upwards end a sentence as well as
  // a phrase. This must run before insert_major_phrase, whose features test sent_delimited and
  // then set punct_type to zero.
  if (u.punct_type.get(r) >= u.sent_punct_min.get(r)) r.call(u.delimit_sentence, first, second);
  // The order of the next four calls matters: the first sets phrase_start and phrase_end, the
  // second tags the words, the third may cut off comma phrases from the front, and the last closes
  // whatever remains up to phrase_end.
  r.call(u.delimit_major, first);
  r.call(u.categories);
  r.call(u.comma_rules);
  r.call(u.insert_major, first, second);
  const int16_t language = u.language.get(r);
  // Chinese and Japanese skip the pass over the words, but still go on to move phrase_start below.
  if (language != u.chinese.get(r) && language != u.japanese.get(r)) {
    // The phrase-level stress pass over every phrase of the stretch.
    const rvm::PtrVar p = r.ptr_local(), stop = r.ptr_local(), q = r.ptr_local();
    // The walk uses a copy, since phrase_start has to keep the start of the stretch until the
    // whole pass is over.
    p.set(r, u.phrase_start.get(r));
    move_right_over_marks(r, p, u.phrase);
    stop.set(r, u.phrase_end.get(r));
    // p and stop are both moved past the marks at their place. Without that, two pointers at the
    // same boundary could stand on different sides of a mark and the comparison below would miss
    // the end.
    move_right_over_marks(r, stop, u.phrase);
    // The walk ends at the stop, at a null pointer, or where no further phrase token is found.
    // kMaxWalk bounds it even if the pointers never meet.
    for (int steps = 0; steps < kMaxWalk && p.get() != 0 && !r.same(p, stop); ++steps) {
      if (!(r.scan(p, u.phrase, rvm::rightwards) && r.over_token() && r.keep_scan(q))) break;
      // p and q are the two edges of one phrase token, so the rule sees a single phrase at a time.
      // With three phrases in the stretch it is called three times.
      r.call(u.adjust_words, p, q);
      p.set(r, q.get());
      move_right_over_marks(r, p, u.phrase);
    }
  }
  // The next stretch begins after the closing punctuation and the blanks.
  const rvm::PtrVar next = r.ptr_local();
  next.set(r, second.get());
  // With no right edge, or nothing to scan after it, the phrases are already built, so the result
  // is still true; phrase_start then keeps its old place.
  if (second.get() == 0 || !r.scan(next, u.inp, rvm::rightwards)) return true;
  // The body is empty because a successful text match itself moves the scan on. Each turn takes
  // one more piece of skipped text, and the first that does not match ends the loop.
  for (int steps = 0; steps < kMaxWalk && r.text(u.skipped); ++steps) {
  }
  r.keep_scan(next);
  // This comes last because the stress pass above starts from the old phrase_start.
  u.phrase_start.set(r, next.get());
  return true;
}

#define DELIMIT_MAJOR_USES(X)          \
  X(Stream, word, "word")              \
  X(Stream, phrase, "inton_phr")       \
  X(Ptr, phrase_start, "phrase_start") \
  X(Ptr, phrase_end, "phrase_end")
RVM_USES(DelimitMajorUses, DELIMIT_MAJOR_USES);

// Narrows the stretch to its words: the start moves right to the first word and the end moves left
// from the punctuation to the last one, so blanks and punctuation at the edges stay outside the
// phrase.
bool delimit_major_phrase(rvm::Rule& r, const DelimitMajorUses& u, rvm::PtrVar first) {
  word_boundary(r, u.phrase_start, u.word, rvm::rightwards);
  // If first is null, phrase_end becomes null too, word_boundary leaves it so, no mark is added,
  // and insert_phrase later refuses to build the token.
  u.phrase_end.set(r, first.get());
  word_boundary(r, u.phrase_end, u.word, rvm::leftwards);
  // The marks give the phrase stream a boundary at each end. insert_major_phrase searches
  // leftwards for such a mark to find where its phrase begins.
  for (const rvm::use::Ptr* p : {&u.phrase_start, &u.phrase_end})
    if (p->get(r) != 0) r.add_mark(u.phrase, p->get(r));
  return true;
}

#define INSERT_MAJOR_USES(X)                     \
  X(Stream, phrase, "inton_phr")                 \
  X(Ptr, phrase_end, "phrase_end")               \
  X(Rule, features, "assign_major_phr_features") \
  X(Rule, insert, "insert_phrase")
RVM_USES(InsertMajorUses, INSERT_MAJOR_USES);

// Closes the last phrase of a stretch. first and second play no part in finding its extent; they
// are passed on as the place for the pause.
bool insert_major_phrase(rvm::Rule& r, const InsertMajorUses& u, rvm::PtrVar first, rvm::PtrVar second) {
  // The nearest phrase boundary left of the phrase end with no phrase
  // token between them: the start of the stretch, or the end of its last
  // comma phrase.
  const rvm::PtrVar p = r.ptr_local();
  // The scan starts at the end and crosses one phrase mark. In a stretch with no comma phrase that
  // is the mark made at phrase_start; after a comma phrase it is the mark at that phrase's end. p
  // is written only if a mark was crossed.
  if (r.scan(u.phrase_end, u.phrase, rvm::leftwards, rvm::unfenced) && r.over_mark()) r.keep_scan(p);
  // The features go into the current phrase, and insert_phrase writes that into the chart and then
  // resets it, so they have to be assigned first.
  r.call(u.features, p, u.phrase_end);
  r.call(u.insert, p, u.phrase_end, first, second);
  return true;
}

// ---------------------------------------------------------------------------
// Phrase tokens and pauses.

#define INSERT_PHRASE_USES(X)           \
  X(Stream, phrase, "inton_phr")        \
  X(Token, current, "currPhr")          \
  X(TokenField, name, "currPhr.name")   \
  X(Short, last, "last_phr_num")        \
  X(Rule, pause, "insert_phrase_pause") \
  X(Rule, reset, "reset_phrase_vars")
RVM_USES(InsertPhraseUses, INSERT_PHRASE_USES);

// Writes the current phrase to the chart between start and end, adds its pause between pause_left
// and pause_right, and prepares the variable for the next phrase. If the token cannot be inserted,
// neither the pause nor the reset happens, and the features stay in the current phrase.
bool insert_phrase(rvm::Rule& r, const InsertPhraseUses& u, rvm::PtrVar start, rvm::PtrVar end, rvm::PtrVar pause_left,
                   rvm::PtrVar pause_right) {
  // The number is tentative until reset_phrase_vars copies it to last_phr_num. With a last number
  // of 4 the phrase is named 5; if the insertion fails, the last number is still 4 and the next
  // attempt is named 5 again.
  u.name.set(r, u.last.get(r) + 1);
  if (start.get() == 0 || end.get() == 0) return false;
  if (!r.insert_token(u.phrase, u.current.cell(r), start, end)) return false;
  // The pause must be placed before the reset, because the reset sets phr_pause back to its
  // default and the length chosen for this phrase would be lost.
  r.call(u.pause, pause_left, pause_right);
  r.call(u.reset);
  return true;
}

#define PHRASE_PAUSE_USES(X)               \
  X(Fence, word, "word")                   \
  X(Stream, phone, "phone")                \
  X(Value, boundary, "phone.name=#")       \
  X(Value, ap, "phone.manner_of_artic=AP") \
  X(Field, duration, "phone.duration")     \
  X(Short, pause, "phr_pause")             \
  X(Short, pause_150, "pause_150")
RVM_USES(PhrasePauseUses, PHRASE_PAUSE_USES);

// Puts a pause phone of phr_pause's length between left and right. The result is true even when no
// phone is inserted.
bool insert_phrase_pause(rvm::Rule& r, const PhrasePauseUses& u, rvm::PtrVar left, rvm::PtrVar right) {
  // A zero length asks for no pause at all, so the chart is left as it is.
  if (u.pause.get(r) == 0) return true;
  // No second pause right after one that an annotation put there.
  const rvm::PtrVar at = r.ptr_local();
  bool after_annotated = false;
  if (right.get() != 0) {
    // Looks at the phone just left of the right edge. It counts as an annotated pause if it is the
    // boundary phone and has AP as its manner, the same value that adjust_prev_phr_pause uses to
    // leave such a pause alone.
    r.load_left(right);
    if (r.left_to_context_if_any(u.phone, rvm::leftwards)) {
      r.keep_left(at);
      after_annotated = r.scan(at, u.phone, rvm::leftwards) && r.token_next(u.phone) && r.is(u.boundary) &&
                        r.is(u.ap) && r.over_token();
    }
  }
  // Both edges are needed to place a token, so a null on either side, as from punctuation with no
  // right edge, means no pause.
  if (!after_annotated && left.get() != 0 && right.get() != 0) {
    TokenLocal pause(r, 2, u.phone);
    // The phone is built completely in the local token first, as a fresh boundary phone with the
    // phrase's length, and shortened there; only the finished phone goes into the chart.
    r.fresh_token(pause.cell(), u.boundary.value);
    set_field(r, pause.cell(), u.duration, rvm::kTypeShort, u.pause.get(r));
    // The pause mode's shortening reads the duration by its field number,
    // which differs from program to program.
    r.native(kavro61_shorten_phrase_pause, pause.cell(), u.duration.field);
    r.insert_token(u.phone, pause.cell(), left, right);
  }
  // The default length returns whether or not a phone went in, so a long pause, such as the 400
  // one at a sentence's end, is not carried over to the next phrase.
  u.pause.set(r, u.pause_150.get(r));
  return true;
}

#define RESET_PHRASE_USES(X)               \
  X(TokenField, name, "currPhr.name")      \
  X(Short, last, "last_phr_num")           \
  X(Short, kind, "curr_phr_kind")          \
  X(Short, next_kind, "next_phr_kind")     \
  X(Short, comma, "comma_punct")           \
  X(Rule, defaults, "set_phrase_defaults")
RVM_USES(ResetPhraseUses, RESET_PHRASE_USES);

// Turns the variables from the phrase just written to the one that follows. The steps are ordered:
// the name is read out of the current phrase before the last call overwrites that token with
// defaults.
bool reset_phrase_vars(rvm::Rule& r, const ResetPhraseUses& u) {
  u.last.set(r, static_cast<int16_t>(u.name.get(r)));
  // A kind announced for the next phrase becomes the current kind and its slot is emptied, so it
  // reaches one phrase and no more. After an exclamation inside a quotation, this is how the
  // reporting clause gets its kind.
  u.kind.set(r, u.next_kind.get(r));
  u.next_kind.set(r, int16_t{0});
  // Passing comma_punct selects the comma defaults, so every new phrase starts as a comma phrase
  // until its punctuation changes the values.
  r.call(u.defaults, u.comma);
  return true;
}

#define PHRASE_DEFAULTS_USES(X)                  \
  X(Token, current, "currPhr")                   \
  X(Token, defaults, "phr_defaults")             \
  X(Token, comma_defaults, "comma_phr_defaults") \
  X(Short, pause, "phr_pause")                   \
  X(Short, pause_150, "pause_150")               \
  X(Short, comma, "comma_punct")
RVM_USES(PhraseDefaultsUses, PHRASE_DEFAULTS_USES);

// Starts the current phrase over from one of two stored tokens. The whole token is copied, so
// features set before this call are lost and any special ones have to be set after it.
bool set_phrase_defaults(rvm::Rule& r, const PhraseDefaultsUses& u, rvm::ShortVar kind) {
  u.pause.set(r, u.pause_150.get(r));
  // comma_punct selects the comma defaults; any other kind selects the general ones. Both callers
  // here, reset_phrase_vars and comma_phrase, pass comma_punct.
  const rvm::use::Token& from = kind.get() == u.comma.get(r) ? u.comma_defaults : u.defaults;
  r.copy_token(u.current, from);
  return true;
}

#define PREV_PAUSE_USES(X)                 \
  X(Stream, phone, "phone")                \
  X(Fence, phrase, "inton_phr")            \
  X(Value, boundary, "phone.name=#")       \
  X(Value, ap, "phone.manner_of_artic=AP") \
  X(Field, duration, "phone.duration")
RVM_USES(PrevPauseUses, PREV_PAUSE_USES);

// Gives the pause phone before pos the duration dur. Where no such phone stands there, nothing
// changes and the result is still true.
bool adjust_prev_phr_pause(rvm::Rule& r, const PrevPauseUses& u, rvm::PtrVar pos, rvm::ShortVar dur) {
  const rvm::PtrVar after = r.ptr_local(), before = r.ptr_local();
  if (!(r.scan(pos, u.phone, rvm::leftwards) && r.over_mark())) return true;
  // after is the right edge of the pause, kept before the token is examined, and before becomes
  // its left edge once the token has been crossed. The new duration is written between the two.
  r.keep_scan(after);
  // A boundary phone with AP as its manner came from an annotation and keeps the length it was
  // given; only a plain boundary phone is changed.
  if (!(r.token_next(u.phone) && r.is(u.boundary) && !r.is(u.ap))) return true;
  if (!(r.scan(after, u.phone, rvm::leftwards) && r.over_token() && r.keep_scan(before))) return true;
  r.mark(u.duration, dur.get(), before, after);
  return true;
}

#define CURR_PHR_VALS_USES(X)                        \
  X(Stream, word, "word")                            \
  X(Fence, phrase, "inton_phr")                      \
  X(Short, kind, "curr_phr_kind")                    \
  X(Short, said, "said_phr_kind")                    \
  X(Short, tag, "tag_phr_kind")                      \
  X(Short, vocative, "vocative_phr_kind")            \
  X(Short, said_quest, "said_quest_phr_kind")        \
  X(Short, language, "language")                     \
  X(Short, english, "english")                       \
  X(Short, german, "german")                         \
  X(Short, chinese, "chinese")                       \
  X(Short, french, "french")                         \
  X(TokenField, nuc_tone, "currPhr.nuc_tone")        \
  X(TokenField, phr_tone, "currPhr.phr_tone")        \
  X(TokenField, bound_tone, "currPhr.bound_tone")    \
  X(Value, none, "inton_phr.nuc_tone=none")          \
  X(Value, none_zero, "inton_phr.nuc_tone=noneZero") \
  X(Value, h, "inton_phr.phr_tone=h")                \
  X(Value, hb, "inton_phr.bound_tone=hb")
RVM_USES(CurrPhrValsUses, CURR_PHR_VALS_USES);

// The Finnish form names its own language, whose reporting clause is said
// without a nucleus of its own, as a German one is.
#define FINNISH_CURR_PHR_VALS_USES(X) CURR_PHR_VALS_USES(X) X(Short, finnish, "finnish_language")
RVM_USES(FinnishCurrPhrValsUses, FINNISH_CURR_PHR_VALS_USES);

// The steps are shared by two tables of bindings, one of which also has a finnish member. The
// requires test further down picks the Finnish branch at compile time, and it works only inside a
// template, where a missing member makes the test false instead of an error.
template <class U>
bool assign_currPhr_vals_steps(rvm::Rule& r, const U& u, rvm::PtrVar start) {
  const int16_t kind = u.kind.get(r), language = u.language.get(r);
  // No special kind is pending: the tones chosen from the punctuation stand. The callers here
  // ignore the false result.
  if (kind == 0) return false;
  // Fewer than seven words from the start to the phrase's end.
  auto is_short = [&] {
    // With no word to be found the phrase counts as short.
    if (!r.scan(start, u.word, rvm::rightwards)) return true;
    // Seven words must be crossed for the phrase to count as long. With six words the seventh step
    // fails and the phrase is short; with seven all steps succeed and it is not.
    for (int i = 0; i < 7; ++i)
      if (!r.over_token()) return true;
    return false;
  };
  if (kind == u.said.get(r)) {
    // A short English reporting clause rises at its end; a German one is
    // said without a nucleus of its own.
    if (language == u.english.get(r) && is_short()) {
      // A longer English clause reaches none of these branches and keeps the tones it has.
      u.nuc_tone.set(r, u.none_zero.value);
      u.bound_tone.set(r, u.hb.value);
    } else if (language == u.german.get(r)) {
      u.nuc_tone.set(r, u.none.value);
    } else if constexpr (requires { u.finnish; }) {
      if (language == u.finnish.get(r)) u.nuc_tone.set(r, u.none.value);
    }
  } else if (kind == u.tag.get(r)) {
    u.nuc_tone.set(r, u.none_zero.value);
  } else if (kind == u.said_quest.get(r)) {
    // This is the value for a longer clause. A short one replaces it just below with noneZero and
    // gets a high phrase tone and a high boundary tone too.
    u.nuc_tone.set(r, u.none.value);
    if (is_short()) {
      u.nuc_tone.set(r, u.none_zero.value);
      u.phr_tone.set(r, u.h.value);
      u.bound_tone.set(r, u.hb.value);
    }
  } else if (kind == u.vocative.get(r)) {
    // In Chinese and French a vocative keeps the phrase's own tones, though its kind is still used
    // up below.
    if (language != u.chinese.get(r) && language != u.french.get(r)) {
      u.nuc_tone.set(r, u.none.value);
      u.bound_tone.set(r, u.hb.value);
    }
  }
  // The kind serves one phrase, so it is cleared even if no branch above changed a tone.
  u.kind.set(r, int16_t{0});
  return true;
}

bool assign_currPhr_vals(rvm::Rule& r, const CurrPhrValsUses& u, rvm::PtrVar start) {
  return assign_currPhr_vals_steps(r, u, start);
}

// ---------------------------------------------------------------------------
// Phrase features at punctuation.

#define MAJOR_FEATURES_USES(X)                          \
  X(Short, punct_type, "punct_type")                    \
  X(Rule, period, "period_phrase")                      \
  X(Rule, comma, "comma_phrase")                        \
  X(Rule, question, "question_phrase")                  \
  X(Rule, exclam, "exclam_phrase")                      \
  X(Rule, semicolon, "semicolon_phrase")                \
  X(Rule, sent_final, "assign_sent_final_features")     \
  X(Rule, kind_tones, "assign_currPhr_vals")            \
  X(Rule, annotation, "assign_phr_final_anno_features")
RVM_USES(MajorFeaturesUses, MAJOR_FEATURES_USES);

// The Spanish form: a stretch that none of the marks above closed may
// end at a bracket, and in the languages that say a parenthesis apart
// (Mandarin, Spanish, French) the program's own rule gives it its kind.
#define SPANISH_MAJOR_FEATURES_USES(X) \
  MAJOR_FEATURES_USES(X)               \
  X(Short, language, "language")       \
  X(Short, chinese, "chinese")         \
  X(Short, spanish, "spanish")         \
  X(Short, french, "french")           \
  X(Rule, paren, "paren_phrase")
RVM_USES(SpanishMajorFeaturesUses, SPANISH_MAJOR_FEATURES_USES);

// Collects the features of a major phrase in layers, each able to overwrite the one before:
// punctuation first, then the sentence's end, then the kind of phrase, and an annotation last, so
// an explicit annotation wins.
template <class U>
bool major_phr_features_steps(rvm::Rule& r, const U& u, rvm::PtrVar start, rvm::PtrVar end) {
  // The chain stops at the first rule that returns true. Each rule compares punct_type with its
  // own types and returns false without changing anything if none fits, so one of them at most
  // shapes the phrase.
  const bool found = r.call(u.period, start, end) || r.call(u.comma) || r.call(u.question, start, end) ||
                     r.call(u.exclam, end) || r.call(u.semicolon);
  if constexpr (requires { u.paren; }) {
    const int16_t language = u.language.get(r);
    // The parenthesis rule is tried only when no punctuation rule claimed the phrase.
    if (!found && (language == u.chinese.get(r) || language == u.spanish.get(r) || language == u.french.get(r)))
      r.call(u.paren);
  } else {
    static_cast<void>(found);
  }
  // This overrides the pause of the punctuation rules: a phrase given the 250 pause of a semicolon
  // would leave here with 400 if it also met the sentence-final test. It needs punct_type, so it
  // comes before that is cleared.
  r.call(u.sent_final);
  r.call(u.kind_tones, start);
  r.call(u.annotation);
  // The punctuation has been used up; zero keeps it from being applied again to the next phrase.
  u.punct_type.set(r, int16_t{0});
  return true;
}

bool assign_major_phr_features(rvm::Rule& r, const MajorFeaturesUses& u, rvm::PtrVar start, rvm::PtrVar end) {
  return major_phr_features_steps(r, u, start, end);
}

#define PERIOD_PHRASE_USES(X)        \
  X(Short, punct_type, "punct_type") \
  X(Short, period, "period_punct")
RVM_USES(PeriodPhraseUses, PERIOD_PHRASE_USES);

// A period sets no feature here. Its true result stops the chain in the major phrase's features,
// and the longer pause and break index come from assign_sent_final_features.
bool period_phrase(rvm::Rule& r, const PeriodPhraseUses& u, rvm::PtrVar, rvm::PtrVar) {
  return u.punct_type.get(r) == u.period.get(r);
}

#define COMMA_PHRASE_USES(X)               \
  X(Short, punct_type, "punct_type")       \
  X(Short, comma, "comma_punct")           \
  X(Rule, defaults, "set_phrase_defaults")
RVM_USES(CommaPhraseUses, COMMA_PHRASE_USES);

// Reloads the comma defaults over the current phrase, which also puts the pause back to its
// default length.
bool comma_phrase(rvm::Rule& r, const CommaPhraseUses& u) {
  if (u.punct_type.get(r) != u.comma.get(r)) return false;
  r.call(u.defaults, u.comma);
  return true;
}

#define SEMICOLON_PHRASE_USES(X)               \
  X(Short, punct_type, "punct_type")           \
  X(Short, semicolon, "semicolon_punct")       \
  X(TokenField, type, "currPhr.type")          \
  X(Value, type_semicolon, "inton_phr.type=;") \
  X(Short, pause, "phr_pause")                 \
  X(Short, pause_250, "pause_250")
RVM_USES(SemicolonPhraseUses, SEMICOLON_PHRASE_USES);

// Changes the type and the pause alone; the tones stay those the current phrase already holds.
bool semicolon_phrase(rvm::Rule& r, const SemicolonPhraseUses& u) {
  if (u.punct_type.get(r) != u.semicolon.get(r)) return false;
  u.type.set(r, u.type_semicolon.value);
  u.pause.set(r, u.pause_250.get(r));
  return true;
}

#define EXCLAM_PHRASE_USES(X)                 \
  X(Short, punct_type, "punct_type")          \
  X(Short, exclam, "exclam_punct")            \
  X(Short, inner, "inner_exclam_punct")       \
  X(Short, exclam2, "exclam2_punct")          \
  X(TokenField, type, "currPhr.type")         \
  X(TokenField, nuc_tone, "currPhr.nuc_tone") \
  X(Value, one, "inton_phr.type=!")           \
  X(Value, two, "inton_phr.type=!!")          \
  X(Value, lhs, "inton_phr.nuc_tone=LHS")     \
  X(Value, high, "inton_phr.nuc_tone=H")      \
  X(Short, language, "language")              \
  X(Short, korean, "korean")                  \
  X(Short, french, "french")                  \
  X(Short, next_kind, "next_phr_kind")        \
  X(Short, said, "said_phr_kind")             \
  X(Short, pause, "phr_pause")                \
  X(Short, pause_50, "pause_50")              \
  X(Rule, window, "set_window_size")          \
  X(Rule, end_quote, "precedes_end_quote")
RVM_USES(ExclamPhraseUses, EXCLAM_PHRASE_USES);

// Handles three punctuation types. The plain and the inner exclamation share the type "!", while
// the double one becomes "!!". Any other punctuation returns false before a feature is touched.
bool exclam_phrase(rvm::Rule& r, const ExclamPhraseUses& u, rvm::PtrVar end) {
  const int16_t kind = u.punct_type.get(r);
  if (kind == u.exclam.get(r) || kind == u.inner.get(r))
    u.type.set(r, u.one.value);
  else if (kind == u.exclam2.get(r))
    u.type.set(r, u.two.value);
  else
    return false;
  // A French exclamation is said from a high nucleus; a Korean one keeps
  // the phrase's own.
  const int16_t language = u.language.get(r);
  if (language == u.french.get(r)) u.nuc_tone.set(r, u.high.value);
  else if (language != u.korean.get(r)) u.nuc_tone.set(r, u.lhs.value);
  // The window depends on the type, so this call has to follow the type's assignment: 8 for "!"
  // and 10 for "!!", unless a size is already set.
  r.call(u.window);
  // For an inner exclamation before a closing quotation mark, as in "Stop!" he said, the pause
  // shrinks and the next phrase is marked as a reporting clause. reset_phrase_vars then makes that
  // the current kind, and assign_currPhr_vals gives the clause its tones.
  if (kind == u.inner.get(r) && r.call(u.end_quote, end)) {
    u.next_kind.set(r, u.said.get(r));
    u.pause.set(r, u.pause_50.get(r));
  }
  return true;
}

#define SENT_FINAL_USES(X)                    \
  X(Short, delimited, "sent_delimited")       \
  X(Short, punct_type, "punct_type")          \
  X(Short, period, "period_punct")            \
  X(Short, pause, "phr_pause")                \
  X(Short, pause_400, "pause_400")            \
  X(TokenField, bk_index, "currPhr.bk_index")
RVM_USES(SentFinalUses, SENT_FINAL_USES);

bool assign_sent_final_features(rvm::Rule& r, const SentFinalUses& u) {
  // Both conditions are needed: a sentence has been delimited, and the punctuation is of the
  // period's type or a higher one. Types below that keep the pause and break index they have.
  if (u.delimited.get(r) == 1 && u.punct_type.get(r) >= u.period.get(r)) {
    u.pause.set(r, u.pause_400.get(r));
    u.bk_index.set(r, 2);
  }
  return true;
}

#define ANNO_FEATURES_USES(X)                     \
  X(Short, code, "phr_final_anno_code")           \
  X(Short, language, "language")                  \
  X(Short, english, "english")                    \
  X(TokenField, nuc_tone, "currPhr.nuc_tone")     \
  X(TokenField, phr_tone, "currPhr.phr_tone")     \
  X(TokenField, bound_tone, "currPhr.bound_tone") \
  X(TokenField, bk_index, "currPhr.bk_index")     \
  X(Value, L, "inton_phr.nuc_tone=L")             \
  X(Value, l, "inton_phr.phr_tone=l")             \
  X(Value, h, "inton_phr.phr_tone=h")             \
  X(Value, lb, "inton_phr.bound_tone=lb")         \
  X(Value, hb, "inton_phr.bound_tone=hb")         \
  X(Short, pause, "phr_pause")                    \
  X(Short, pause_50, "pause_50")                  \
  X(Short, pause_750, "pause_750")
RVM_USES(AnnoFeaturesUses, ANNO_FEATURES_USES);

// Applies the code an annotation left for the end of the phrase. Codes 1, 4 and 5 work in any
// language, 2 and 3 in English alone.
bool assign_phr_final_anno_features(rvm::Rule& r, const AnnoFeaturesUses& u) {
  const int16_t code = u.code.get(r);
  const bool english = u.language.get(r) == u.english.get(r);
  if (code == 0) return true;
  // Codes 1 and 5 give the same tones, a low phrase tone and a high boundary; code 5 also cuts the
  // pause to the 50 length.
  if (code == 1 || code == 5) {
    u.phr_tone.set(r, u.l.value);
    u.bound_tone.set(r, u.hb.value);
    if (code == 5) u.pause.set(r, u.pause_50.get(r));
  } else if (code == 4) {
    // Code 4 leaves the tones alone and strengthens the break. It runs after the sentence-final
    // features, so index 3 and the 750 pause replace the 2 and 400 set there.
    u.bk_index.set(r, 3);
    u.pause.set(r, u.pause_750.get(r));
  } else if (code == 2 && english) {
    // Code 2 pairs a high phrase tone with a low boundary tone and keeps the nucleus, whereas code
    // 3 below sets all three tones.
    u.phr_tone.set(r, u.h.value);
    u.bound_tone.set(r, u.lb.value);
  } else if (code == 3 && english) {
    u.nuc_tone.set(r, u.L.value);
    u.phr_tone.set(r, u.l.value);
    u.bound_tone.set(r, u.hb.value);
  } else {
    return false;  // the code stays pending
  }
  // A code that was applied is cleared so that it does not affect the next phrase.
  u.code.set(r, int16_t{0});
  return true;
}

// ---------------------------------------------------------------------------
// Questions.

#define QUESTION_PHRASE_USES(X)                              \
  X(Short, punct_type, "punct_type")                         \
  X(Short, quest, "quest_punct")                             \
  X(Short, inner, "inner_quest_punct")                       \
  X(Short, quest2, "quest2_punct")                           \
  X(Short, language, "current_language")                     \
  X(Short, chinese, "lang_chinese")                          \
  X(Short, quest_wh, "quest_wh")                             \
  X(Short, quest_alt, "quest_alt")                           \
  X(Ptr, major_start, "span_mark")                           \
  X(Short, end_quote_class, "end_quote_class")               \
  X(Short, eq_plain, "eq_plain")                             \
  X(Short, eq_yes_no, "eq_yes_no")                           \
  X(Short, pause, "phrase_pause")                            \
  X(Short, pause_50, "pause_50")                             \
  X(Rule, is_wh, "isitWH")                                   \
  X(Rule, is_alt, "isitAlt")                                 \
  X(Rule, wh_features, "assign_wh_quest_features")           \
  X(Rule, alt_features, "assign_alt_quest_features")         \
  X(Rule, default_features, "assign_default_quest_features") \
  X(Rule, end_quote, "precedes_end_quote")
RVM_USES(QuestionPhraseUses, QUESTION_PHRASE_USES);

// Finds the kind of question and lets the matching rule set its features. first and last are the
// edges of the phrase; false means the punctuation is not one of the three question types.
bool question_phrase(rvm::Rule& r, const QuestionPhraseUses& u, rvm::PtrVar first, rvm::PtrVar last) {
  const int16_t kind = u.punct_type.get(r);
  if (kind != u.quest.get(r) && kind != u.inner.get(r) && kind != u.quest2.get(r)) return false;
  // Zero stands for a question that is neither a wh-question nor an alternative one, and leads to
  // the default features.
  int16_t question = 0;
  auto classify = [&](const auto& from) {
    // The wh test comes first, so a question that would pass both tests is treated as a
    // wh-question.
    if (r.call(u.is_wh, from, last)) question = u.quest_wh.get(r);
    else if (r.call(u.is_alt, from, last)) question = u.quest_alt.get(r);
    return question != 0;
  };
  // The phrase itself is tried first. If it shows no kind, the search is repeated from
  // major_start, unless that is the same position and would give the same answer. A Chinese
  // question is not classified and takes the default features.
  if (u.language.get(r) != u.chinese.get(r) && !classify(first) && u.major_start.get(r) != first.get())
    classify(u.major_start);
  // The test for zero keeps an unclassified question out of this branch even if quest_wh itself
  // holds zero; the alternative branch is guarded in the same way.
  if (question == u.quest_wh.get(r) && question != 0)
    r.call(u.wh_features);
  else if (question == u.quest_alt.get(r) && question != 0)
    r.call(u.alt_features);
  else
    r.call(u.default_features);
  if (kind == u.inner.get(r) && r.call(u.end_quote, last)) {
    // What follows the quotation depends on the question inside it: an unclassified one gives
    // eq_yes_no, a wh- or alternative question eq_plain. The end-quote rule is called for the
    // inner type alone.
    u.end_quote_class.set(r, question == 0 ? u.eq_yes_no.get(r) : u.eq_plain.get(r));
    u.pause.set(r, u.pause_50.get(r));
  }
  return true;
}

#define ALT_FEATURES_USES(X)           \
  X(TokenField, type, "currPhr.type")  \
  X(Value, alt, "inton_phr.type=alt?")
RVM_USES(AltFeaturesUses, ALT_FEATURES_USES);

// Sets the type and nothing else, so an alternative question keeps the tones and window of the
// current phrase.
bool assign_alt_quest_features(rvm::Rule& r, const AltFeaturesUses& u) { return u.type.set(r, u.alt.value); }

#define WH_FEATURES_USES(X)           \
  X(TokenField, type, "currPhr.type") \
  X(Value, wh, "inton_phr.type=wh?")
RVM_USES(WhFeaturesUses, WH_FEATURES_USES);

// As with the alternative question, the type alone changes; the high ending of a default question
// is not applied.
bool assign_wh_quest_features(rvm::Rule& r, const WhFeaturesUses& u) { return u.type.set(r, u.wh.value); }

#define DEFAULT_QUEST_USES(X)                     \
  X(Short, punct_type, "punct_type")              \
  X(Short, quest2, "quest2_punct")                \
  X(Short, language, "language")                  \
  X(Short, italian, "italian")                    \
  X(Short, korean, "korean")                      \
  X(TokenField, type, "currPhr.type")             \
  X(TokenField, nuc_tone, "currPhr.nuc_tone")     \
  X(TokenField, phr_tone, "currPhr.phr_tone")     \
  X(TokenField, bound_tone, "currPhr.bound_tone") \
  X(Value, one, "inton_phr.type=?")               \
  X(Value, two, "inton_phr.type=??")              \
  X(Value, L, "inton_phr.nuc_tone=L")             \
  X(Value, h, "inton_phr.phr_tone=h")             \
  X(Value, hb, "inton_phr.bound_tone=hb")         \
  X(Rule, window, "set_window_size")
RVM_USES(DefaultQuestUses, DEFAULT_QUEST_USES);

// The Finnish form names its own language, whose questions take nothing
// but their type here: their tones are the phrase's as it stands.
#define FINNISH_DEFAULT_QUEST_USES(X) DEFAULT_QUEST_USES(X) X(Short, finnish, "finnish_language")
RVM_USES(FinnishDefaultQuestUses, FINNISH_DEFAULT_QUEST_USES);

// Gives a question that was not classified its type, tones and window. As above, the Finnish
// branch exists only for the table that has a finnish member.
template <class U>
bool default_quest_features_steps(rvm::Rule& r, const U& u) {
  u.type.set(r, u.punct_type.get(r) == u.quest2.get(r) ? u.two.value : u.one.value);
  const int16_t language = u.language.get(r);
  if constexpr (requires { u.finnish; }) {
    if (language == u.finnish.get(r)) return true;
  }
  // Italian and Korean questions keep the nucleus they have, but share the high phrase and
  // boundary tones set next.
  if (language != u.italian.get(r) && language != u.korean.get(r)) u.nuc_tone.set(r, u.L.value);
  u.bound_tone.set(r, u.hb.value);
  u.phr_tone.set(r, u.h.value);
  r.call(u.window);
  return true;
}

bool assign_default_quest_features(rvm::Rule& r, const DefaultQuestUses& u) {
  return default_quest_features_steps(r, u);
}

#define WINDOW_USES(X)                       \
  X(TokenField, type, "currPhr.type")        \
  X(TokenField, window, "currPhr.wind_size") \
  X(Value, two_q, "inton_phr.type=??")       \
  X(Value, one_x, "inton_phr.type=!")        \
  X(Value, two_x, "inton_phr.type=!!")
RVM_USES(WindowUses, WINDOW_USES);

// Picks the window size from the phrase type. Types without a branch, such as ";" or "wh?", leave
// it at zero.
bool set_window_size(rvm::Rule& r, const WindowUses& u) {
  // A size that is already set takes precedence over the one for the type.
  if (u.window.get(r) != 0) return true;
  const int32_t type = u.type.get(r);
  if (type == u.two_q.value) u.window.set(r, 7);
  else if (type == u.one_x.value) u.window.set(r, 8);
  else if (type == u.two_x.value) u.window.set(r, 10);
  return true;
}

#define ISIT_USES(X)             \
  X(Short, language, "language") \
  X(Short, english, "english")   \
  X(Rule, wh, "isit_eng_WH")     \
  X(Rule, alt, "isit_eng_Alt")
RVM_USES(IsitUses, ISIT_USES);

bool isitWH(rvm::Rule& r, const IsitUses& u, rvm::PtrVar start, rvm::PtrVar) {
  // Only an English question is examined. For any other language the first comparison already
  // makes the result true, and isit_eng_WH is not called.
  return u.language.get(r) != u.english.get(r) || r.call(u.wh, start);
}

bool isitAlt(rvm::Rule& r, const IsitUses& u, rvm::PtrVar start, rvm::PtrVar end) {
  // The same short cut as in isitWH, but the English finder also gets the end of the phrase.
  return u.language.get(r) != u.english.get(r) || r.call(u.alt, start, end);
}

// word is bound as a fence, which keeps the leftward search for the comma from running into the
// word before.
#define COMMA_PHRASE_INSERT_USES(X)      \
  X(Stream, inp, "inp")                  \
  X(Fence, word, "word")                 \
  X(Stream, phrase, "inton_phr")         \
  X(Text, comma, "phrase.comma")         \
  X(Rule, values, "assign_currPhr_vals") \
  X(Rule, insert, "insert_phrase")
RVM_USES(CommaPhraseInsertUses, COMMA_PHRASE_INSERT_USES);

// Closes a phrase at a comma inside the stretch. The token spans first to last, and the pause goes
// where the comma stands.
bool insert_comma_phrase(rvm::Rule& r, const CommaPhraseInsertUses& u, rvm::PtrVar first, rvm::PtrVar last) {
  const rvm::PtrVar end = r.ptr_local(), before = r.ptr_local(), after = r.ptr_local(), at = r.ptr_local();
  // The move past the marks is made on a copy; last itself goes unchanged to insert_phrase as the
  // end of the token.
  end.set(r, last.get());
  move_right_over_marks(r, end, u.word);
  if (end.get() != 0) r.add_mark(u.phrase, end.get());
  // The comma, looked for leftwards within the word.
  at.set(r, end.get());
  // Goes back one input token at a time from the end of the word. The walk stops at the comma, at
  // the fence, or after kMaxWalk steps.
  for (int steps = 0; steps < kMaxWalk && r.scan(at, u.inp, rvm::leftwards) && r.token_next(u.inp); ++steps) {
    if (r.text(u.comma)) {
      // The match was made leftwards, so the scan now stands left of the comma and at still stands
      // right of it. The two edges receive the pause phone; they are written only when a comma is
      // found.
      r.keep_scan(before);
      after.set(r, at.get());
      break;
    }
    // The scan is started again from at, because the attempt to match the comma may have moved it.
    // One token is then crossed and its far side becomes the new starting point.
    if (!(r.scan(at, u.inp, rvm::leftwards) && r.over_token() && r.keep_scan(at))) break;
  }
  // The tones for the phrase's kind must be in place before the next call, which writes the
  // current phrase out and resets it.
  r.call(u.values, first);
  r.call(u.insert, first, last, before, after);
  return true;
}

#define UNPUNCTED_USES(X)                       \
  X(Short, prediction, "phrase_prediction")     \
  X(Rule, mark, "mark_potential_phrase_breaks") \
  X(Rule, insert, "insert_unpuncted_phrases")   \
  X(Rule, init, "init_word_ptrs")
RVM_USES(UnpunctedUses, UNPUNCTED_USES);

// Looks for breaks where no punctuation marks them. With prediction switched off it returns false
// at once and does not touch the word pointers.
bool find_unpuncted_phrases(rvm::Rule& r, const UnpunctedUses& u, rvm::PtrVar first, rvm::PtrVar last) {
  if (u.prediction.get(r) == 0) return false;
  const rvm::ShortVar count = r.short_local();
  // Phrases are inserted only if marking breaks succeeded. Both rules share count, so the
  // insertion works with the value as the marking left it.
  if (r.call(u.mark, first, last, count)) r.call(u.insert, first, last, count);
  // Runs whether or not any break was marked, so the word pointers are set up afresh in both
  // cases.
  r.call(u.init);
  return true;
}

#define LANG_COMMA_USES(X)               \
  X(Short, language, "current_language") \
  X(Short, english, "lang_english")      \
  X(Rule, eng, "apply_eng_comma_rules")
RVM_USES(LangCommaUses, LANG_COMMA_USES);

// The result is false only when the language is English and the English rules fail. Other
// languages have no rules here and return true at once.
bool apply_lang_comma_rules(rvm::Rule& r, const LangCommaUses& u, rvm::PtrVar first, rvm::PtrVar last) {
  if (u.language.get(r) == u.english.get(r) && !r.call(u.eng, first, last)) return false;
  return true;
}

}  // namespace

// Rules reach each other through the names in their tables, not by direct C++ calls:
// insert_major_phrase finds insert_phrase by its string. Renaming a rule therefore means changing
// every table that lists it.
RVM_SHARED(delimit_sentence);
RVM_SHARED(build_phrases);
RVM_SHARED(delimit_major_phrase);
RVM_SHARED(insert_major_phrase);
RVM_SHARED(insert_phrase);
RVM_SHARED_LOCALS(insert_phrase_pause, 12);
RVM_SHARED(reset_phrase_vars);
RVM_SHARED(set_phrase_defaults);
RVM_SHARED(adjust_prev_phr_pause);
RVM_SHARED(assign_currPhr_vals);
RVM_SHARED(assign_major_phr_features);
RVM_SHARED(period_phrase);
RVM_SHARED(comma_phrase);
RVM_SHARED(semicolon_phrase);
RVM_SHARED(exclam_phrase);
RVM_SHARED(assign_sent_final_features);
RVM_SHARED(assign_phr_final_anno_features);
RVM_SHARED(question_phrase);
RVM_SHARED(assign_alt_quest_features);
RVM_SHARED(assign_wh_quest_features);
RVM_SHARED(assign_default_quest_features);
RVM_SHARED(set_window_size);
RVM_SHARED(isitWH);
RVM_SHARED(isitAlt);
RVM_SHARED(insert_comma_phrase);
RVM_SHARED(find_unpuncted_phrases);
RVM_SHARED(apply_lang_comma_rules);

}  // namespace lang_common::phrasing

// The Finnish forms of the phrase values and the questions' features.
namespace lang_common::phrasing::finnish_form {
// Registered under the same name as the general form, so the rules that call assign_currPhr_vals
// need no change. A program binds one form or the other.
extern const rvm::SharedRule assign_currPhr_vals_rule =
    rvm::shared_rule<assign_currPhr_vals_steps<FinnishCurrPhrValsUses>>("assign_currPhr_vals");
// Here a Finnish question returns right after its type is set, so it gets no window size either.
extern const rvm::SharedRule assign_default_quest_features_rule =
    rvm::shared_rule<default_quest_features_steps<FinnishDefaultQuestUses>>("assign_default_quest_features");
}  // namespace lang_common::phrasing::finnish_form

// The Spanish form of the major phrase's features: a parenthesis last.
namespace lang_common::phrasing::spanish_form {
// The same steps with the table that has a paren member, which is what compiles the parenthesis
// branch in; the name again matches the general form.
extern const rvm::SharedRule assign_major_phr_features_rule =
    rvm::shared_rule<major_phr_features_steps<SpanishMajorFeaturesUses>>("assign_major_phr_features");
}  // namespace lang_common::phrasing::spanish_form
