// A token that starts with a dash: a run of dashes, the long dash, or a
// dash glued to the character that lengthens it is a long dash (a pause
// between parts of the sentence, never spoken); a single short dash is a
// minus before a number, a hyphen inside or before a word, a sentence
// separator between blanks, or a character read by its name.
#include "Engine/Languages/common/text/input_steps.h"
#include "Engine/Languages/ptbr/text/text.h"

namespace ptbr::text {
namespace {

using lang_common::text::kMaxInputRun;
using lang_common::text::next_is;
using lang_common::text::pass_all;
using lang_common::text::sign_name_ends_at;
using rvm::PtrVar;

// The four dash characters; the list is read by place, the second being
// the long dash, which always gives the long-dash reading.
constexpr char kDashes[] = "dash.dash_1 dash.dash_long dash.dash_3 dash.dash_4";
constexpr int kLongDash = 1;

#define HYPHEN_USES(X)                      \
  X(Stream, inp, "inp")                     \
  X(Texts, dashes, kDashes)                 \
  X(Text, dash_follow, "dash.dash_follow")  \
  X(Short, synth_mode, "synth_mode")        \
  X(Short, mode_7, "MODE_7")                \
  BLANK_TO_FILL_USES(X) X(Value, underscore, "inp.name=_")        \
  X(Rule, longdash, "longdash")             \
  X(Rule, shortdash, "shortdash")
RVM_USES(HyphenUses, HYPHEN_USES);

// hyphen(start, end): false when the token does not start with a dash;
// otherwise `end` is the end of the run (and of the character that
// lengthens a single dash), whatever the reading answers.
bool hyphen(rvm::Rule& r, const HyphenUses& u, PtrVar start, PtrVar end) {
  const PtrVar p = r.ptr_local(start.get()), q = r.ptr_local();
  if (lang_common::text::over_blank_to_fill(r, u, p)) {
    end.set(r, p.get());
    r.call(u.longdash, start, end);
    return true;
  }
  int length = 0;
  bool long_dash = false;
  for (; length < kMaxInputRun; ++length) {
    int matched = -1;
    for (int k = 0; k < static_cast<int>(u.dashes.member.size()) && matched < 0; ++k) {
      q.set(r, p.get());
      if (r.consume(u.dashes[k], q)) matched = k;
    }
    if (matched < 0) break;
    long_dash = long_dash || matched == kLongDash;
    p.set(r, q.get());
  }
  if (length == 0) return false;
  end.set(r, p.get());
  if (long_dash || length > 1) {
    r.call(u.longdash, start, end);
  } else if (u.synth_mode.get(r) == u.mode_7.get(r) && r.consume(u.dash_follow, end)) {
    r.call(u.longdash, start, end);
  } else {
    r.call(u.shortdash, start, end);
  }
  return true;
}

#define SHORTDASH_USES(X)                         \
  X(Stream, inp, "inp")                           \
  X(Stream, word, "word")                         \
  X(Value, digit, "inp.character_type=digit")     \
  X(Value, letter, "inp.character_type=letter")   \
  X(Value, punct, "inp.character_type=punct")     \
  X(Text, gap, "dash.gap_char")                   \
  X(Text, ctx_word, "dash.dash_ctx_word")         \
  X(Texts, money, kMoneySigns)                    \
  X(Text, delim_3, "delimiter.l3")                \
  X(Ptr, sent_begin, "sent_begin")                \
  X(Ptr, insert_pt, "inp_insert_pt")              \
  X(Short, synth_mode, "synth_mode")              \
  X(Short, mode_7, "MODE_7")                      \
  X(Short, number_kind, "number_kind")            \
  X(Short, num_minus, "num_minus")                \
  X(Short, token_type, "token_type")              \
  X(Short, tok_dash, "tok_dash")                  \
  X(Short, punct_kind, "punct_kind")              \
  X(Rule, in_quotes, "in_quotes")                 \
  X(Rule, by_name, "single_chars")                \
  SIGN_NAME_USES(X)
RVM_USES(ShortdashUses, SHORTDASH_USES);

// shortdash(start, end): the single dash between the two points; the
// first case that holds decides, and the rule succeeds in every case.
bool shortdash(rvm::Rule& r, const ShortdashUses& u, PtrVar start, PtrVar end) {
  const PtrVar p = r.ptr_local();
  auto by_name = [&] {
    r.call(u.by_name, start, end);
    return true;
  };
  // p after the blanks that follow the dash; how many.
  auto over_gaps = [&] {
    p.set(r, end.get());
    return pass_all(r, u.gap, p);
  };
  // 1. A digit follows: at a word's edge the number reader takes the
  // dash; elsewhere it is the number's minus, read by its name. The
  // sentence's own start is no word's edge: nothing stands before the
  // dash there to take it, and a minus left unread would be lost (-5
  // graus read as cinco graus). Nor is the name of a sign read alone
  // (&-5: e menos cinco).
  if (next_is(r, u, end, u.digit)) {
    const bool opens_sentence = r.context(start.get(), u.word, rvm::leftwards) == u.sent_begin.get(r);
    if (r.on_stream(start.get(), u.word) && !opens_sentence && !sign_name_ends_at(r, u, start.get())) return true;
    u.number_kind.set(r, u.num_minus.get(r));
    return by_name();
  }
  // A money sign and its amount: the amount's minus (-R$ 89,90), which
  // the money reader finds only after the sign.
  p.set(r, money_sign_after(r, u, end.get()));
  if (p.get() != 0) {
    pass_all(r, u.gap, p);
    if (next_is(r, u, p, u.digit)) {
      u.number_kind.set(r, u.num_minus.get(r));
      return by_name();
    }
  }
  // 2. Blanks and then a digit: a sign standing apart from its number.
  if (over_gaps() > 0 && next_is(r, u, p, u.digit)) return by_name();
  // 3. Inside quotation marks the dash is a character cited.
  if (r.call(u.in_quotes, start, end)) return by_name();
  // 4. Nothing before it in the sentence.
  if (r.context(start.get(), u.word, rvm::leftwards) == u.sent_begin.get(r)) return true;
  // 5. A dash between blanks separates two parts of the sentence.
  const bool gap_before = r.scan(start, u.inp, rvm::leftwards) && r.text(u.gap);
  p.set(r, end.get());
  if (gap_before && (r.consume(u.gap, p) || r.same(end, u.insert_pt))) {
    u.token_type.set(r, u.tok_dash.get(r));
    u.punct_kind.set(r, int16_t{1});
    return true;
  }
  // 6. A hyphen inside or before a word.
  over_gaps();
  if (next_is(r, u, p, u.letter) || r.same(p, u.insert_pt)) return true;
  // 7. The sequence that leaves a dash as it stands.
  if (u.synth_mode.get(r) == u.mode_7.get(r)) {
    p.set(r, end.get());
    if (r.consume(u.ctx_word, p)) return true;
  }
  // 8. A mark of punctuation closing a word or number before the dash.
  p.set(r, end.get());
  if (next_is(r, u, p, u.punct) && r.scan(p, u.inp, rvm::rightwards) && r.over_token() && r.keep_scan(p)) {
    const PtrVar after = r.ptr_local(p.get());
    if (r.consume(u.gap, after) || r.same(p, u.insert_pt)) {
      const PtrVar back = r.ptr_local(start.get());
      for (int n = 0; n < kMaxInputRun && r.scan(back, u.inp, rvm::leftwards) && r.text(u.gap) && r.keep_scan(back);
           ++n) {
      }
      if (r.scan(back, u.inp, rvm::leftwards) && r.token_next(u.inp) && (r.is(u.letter) || r.is(u.digit)))
        return true;
    }
  }
  // 9. The closing delimiter, a blank between allowed.
  p.set(r, end.get());
  r.consume(u.gap, p);
  if (r.consume(u.delim_3, p)) return true;
  // 10. Otherwise the dash is read by its name.
  return by_name();
}

}  // namespace

RVM_SHARED(hyphen);
RVM_SHARED(shortdash);

}  // namespace ptbr::text
