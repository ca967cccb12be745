// Commas, the same in every program that binds them: every comma boundary
// still standing after the non-phrasal commas have been taken out ends a
// comma phrase. Each segment before a comma is asked, in turn, whether it
// is a reporting clause (in the languages that have them) or what the
// language's own post-comma rule says, whether a closing quotation
// follows it, and whether the language's comma rules make it a phrase;
// long segments are first cut at their potential breaks.
#include <vector>

#include "Engine/Languages/common/frame/frame.h"
#include "Engine/Languages/common/phrasing/phrase_words.h"
#include "Engine/Languages/common/phrasing/post_comma.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/chart/rvm_scan.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace lang_common::phrasing {
namespace {

using phrase_words::end_of;
using phrase_words::kMaxSegments;
using phrase_words::move_right_over_marks;
using phrase_words::Reader;
using phrase_words::start_of;

// ---------------------------------------------------------------------------
// The walk over the comma segments of a stretch.

#define COMMA_RULES_USES(X)                          \
  X(Stream, word, "word")                            \
  X(Stream, phrase, "inton_phr")                     \
  X(Ptr, phrase_start, "phrase_start")               \
  X(Ptr, phrase_end, "phrase_end")                   \
  X(Rule, non_phrasal, "handle_non_phrasal_commas")  \
  X(Rule, post_comma, "post_comma_phrase")           \
  X(Rule, insert_comma, "insert_comma_phrase")       \
  X(Rule, unpuncted, "find_unpuncted_phrases")       \
  X(Rule, end_quote, "comma_at_end_quote")           \
  X(Rule, lang_comma, "apply_lang_comma_rules")      \
  X(Rule, defaults, "set_phrase_defaults")
RVM_USES(CommaRulesUses, COMMA_RULES_USES);

bool apply_comma_phr_rules(rvm::Rule& r, const CommaRulesUses& u) {
  r.call(u.non_phrasal);
  const rvm::PtrVar a = r.ptr_local(), b = r.ptr_local(), limit = r.ptr_local();
  a.set(r, u.phrase_start.get(r));
  limit.set(r, u.phrase_end.get(r));
  for (int n = 0; n < kMaxSegments && a.get() != 0 && !r.same(a, limit); ++n) {
    // The next comma boundary, or the stretch's end.
    if (!(r.scan(a, u.phrase, rvm::rightwards) && r.over_mark() && r.keep_scan(b))) {
      if (!(r.scan(a, u.phrase, rvm::rightwards) && r.over_token() && r.keep_scan(a))) break;
      continue;
    }
    const bool last = r.same(b, limit);
    if (r.call(u.post_comma, a, b)) {
      if (last) break;
      r.call(u.insert_comma, a, b);
    } else {
      r.call(u.unpuncted, a, b);
      if (last) break;
      if (!r.call(u.end_quote, a, b) && !r.call(u.lang_comma, a, b)) r.call(u.insert_comma, a, b);
    }
    // The first word after the comma.
    a.set(r, b.get());
    move_right_over_marks(r, a, u.word);
  }
  const rvm::ShortVar ordinary = r.short_local(0);
  r.call(u.defaults, ordinary);
  return true;
}

// ---------------------------------------------------------------------------
// Closing quotations (the comma at one is post_comma.h's).

RVM_USES(PrecedesQuoteUses, PRECEDES_QUOTE_USES);

#define SAID_VALS_USES(X)                        \
  X(Short, kind, "curr_phr_kind")                \
  X(Short, said, "said_phr_kind")                \
  X(Short, said_quest, "said_quest_phr_kind")    \
  X(Short, quest, "quest_punct")                 \
  X(Rule, adjust_pause, "adjust_prev_phr_pause")
RVM_USES(SaidValsUses, SAID_VALS_USES);

bool set_said_phr_vals(rvm::Rule& r, const SaidValsUses& u, rvm::PtrVar seg_start, rvm::ShortVar context) {
  const rvm::ShortVar shortened = r.short_local(50);
  r.call(u.adjust_pause, seg_start, shortened);
  u.kind.set(r, context.get() == u.quest.get(r) ? u.said_quest.get(r) : u.said.get(r));
  return true;
}

#define NON_PHRASAL_USES(X)                       \
  X(Stream, phrase, "inton_phr")                  \
  X(Ptr, phrase_start, "phrase_start")            \
  X(Ptr, phrase_end, "phrase_end")                \
  X(Short, prediction, "phrase_prediction")       \
  X(Rule, lang, "lang_non_phrasal_comma")
RVM_USES(NonPhrasalUses, NON_PHRASAL_USES);

bool handle_non_phrasal_commas(rvm::Rule& r, const NonPhrasalUses& u) {
  if (u.prediction.get(r) == 0) return false;
  const uint32_t first = u.phrase_start.get(r), last = u.phrase_end.get(r);
  if (first == 0 || last == 0) return true;
  // The next position of the phrase stream after a mark of it, over the
  // phrase tokens.
  auto next_position = [&](uint32_t mark) {
    const uint32_t n = r.step(mark, u.phrase);
    return rvm::is_token(n) ? rvm::tok_right(n) : n;
  };
  const rvm::PtrVar comma = r.ptr_local();
  uint32_t p = r.on_stream(first, u.phrase) ? next_position(first) : r.context(first, u.phrase);
  for (int n = 0; n < kMaxSegments && p != 0 && p != last; ++n) {
    comma.set(r, p);
    r.call(u.lang, comma);
    // A deleted boundary leaves the walk at the next position on its right.
    p = r.on_stream(p, u.phrase) ? next_position(p) : r.context(p, u.phrase);
  }
  return true;
}

#define DELETE_COMMA_SYNC_USES(X)              \
  X(Stream, word, "word")                      \
  X(Stream, phrase, "inton_phr")               \
  X(Ptr, origin, "phrase_marks_origin")    \
  X(Short, unpuncted, "unpuncted_phrasing")
RVM_USES(DeleteCommaSyncUses, DELETE_COMMA_SYNC_USES);

// A phrase mark with an empty phrase before it, or with no phrase before
// it away from the place the program's phrase marks start from (the
// sentence's start, or the chart's), closes nothing and goes.
bool delete_comma_sync(rvm::Rule& r, const DeleteCommaSyncUses& u, rvm::PtrVar p) {
  if (u.unpuncted.get(r) == 0) return false;
  const uint32_t m = r.context(p.get(), u.word, rvm::Dir::left);
  if (!r.on_stream(m, u.phrase)) return true;
  const uint32_t before = r.step(m, u.phrase, rvm::Dir::left);
  const bool empty_phrase = before != 0 && rvm::is_mark(before);
  const bool none_before = r.next_token(m, u.phrase, rvm::Dir::left) == 0;
  const bool at_start = r.on_stream(u.origin.get(r), u.phrase) &&
                        r.only_marks_between(r.context(u.origin.get(r), u.phrase), m, u.phrase);
  if (empty_phrase || (none_before && !at_start)) r.remove_mark(u.phrase, m);
  return true;
}

// US English: its own post-comma kinds and reporting-clause test, a
// comma before the closing mark only.
#define ENG_POST_COMMA_USES(X) POST_COMMA_USES(X, "english", "eng_post_comma_phrase")
RVM_USES(EngPostCommaUses, ENG_POST_COMMA_USES);
#define ENG_POST_COMMA_KINDS_USES(X) POST_COMMA_KINDS_USES(X, "tag_phrase", "vocative_phrase")
RVM_USES(EngPostCommaKindsUses, ENG_POST_COMMA_KINDS_USES);
#define ENG_SAID_USES(X) SAID_PHRASE_USES(X, "english", "eng_said_phrase")
RVM_USES(EngSaidUses, ENG_SAID_USES);
RVM_USES(EndQuoteUses, COMMA_END_QUOTE_USES);

}  // namespace

RVM_SHARED(apply_comma_phr_rules);
RVM_SHARED_AS(comma_at_end_quote, comma_at_end_quote<EndQuoteUses>);
RVM_SHARED_AS(precedes_end_quote, precedes_end_quote<PrecedesQuoteUses>);
RVM_SHARED_AS(post_comma_phrase, post_comma_phrase<EngPostCommaUses>);
RVM_SHARED_AS(eng_post_comma_phrase, post_comma_kinds<EngPostCommaKindsUses>);
RVM_SHARED_AS(said_phrase, said_phrase<EngSaidUses>);
RVM_SHARED(set_said_phr_vals);
RVM_SHARED(handle_non_phrasal_commas);
RVM_SHARED(delete_comma_sync);

}  // namespace lang_common::phrasing
