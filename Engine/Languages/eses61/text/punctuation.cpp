// Punctuation: a punctuation mark is read by name, or it sets the kind of
// phrase or sentence end it makes (pending_phrase_break), after which the
// marks and delimiters behind it are skipped and the phrase's end is made
// explicit. Kinds from 11 up end the sentence: a period 13, a question 14
// (15 for a run), an exclamation 16 (17 for a run), a semicolon 12; a
// comma 1; a question or exclamation inside the sentence 3 or 4.
#include "Engine/Languages/eses61/text/punctuation.h"

#include "Engine/Languages/enus61/enus61_frame.h"

namespace eses61::text {
namespace {

constexpr int16_t kPunctuationToken = 10;
constexpr int kMaxRun = 4096;

#define PUNCTUATION_USES(X)                                \
  X(Stream, inp, "inp")                                    \
  X(Stream, word, "word")                                  \
  X(Value, punct, "inp.character_type=punct")              \
  X(Text, period, "punct.period")                          \
  X(Text, period2, "punct.period2")                        \
  X(Text, question, "punct.question")                      \
  X(Text, exclamation, "punct.exclamation")                \
  X(Text, semicolon, "punct.semicolon")                    \
  X(Text, comma, "punct.comma")                            \
  X(Short, token_type, "prev_token_type")                  \
  X(Short, pending, "pending_phrase_break")                \
  X(Short, comma_hold, "comma_hold")                       \
  X(Ptr, input_end, "input_end")                           \
  X(Streams, phrase_only, "phrase_stream")                 \
  X(Rule, by_name, "read_punct_by_name")                   \
  X(Rule, end_of_sentence, "end_of_sentence")              \
  X(Rule, skip_punct, "skip_punct_and_delimiters")         \
  X(Rule, final_structure, "build_phrase_final_structure")
RVM_USES(PunctuationUses, PUNCTUATION_USES);

bool punctuation(rvm::Rule& r, const PunctuationUses& u, rvm::PtrVar start, rvm::PtrVar end) {
  const uint32_t first = r.next_token(start.get(), u.inp);
  if (first == 0 || !r.token_is(first, u.punct)) return false;
  end.set(r, rvm::tok_right(first));
  u.token_type.set(r, kPunctuationToken);
  if (r.call(u.by_name, start, end)) return true;

  // Moves end over a run of the mark that follows it; true when the run
  // was not empty.
  auto run_of = [&](const rvm::use::Text& mark) {
    bool any = false;
    for (int n = 0; n < kMaxRun; ++n) {
      const uint32_t t = r.next_token(end.get(), u.inp);
      if (t == 0 || !r.token_named(t, mark)) break;
      end.set(r, rvm::tok_right(t));
      any = true;
    }
    return any;
  };
  auto next_is = [&](const rvm::use::Text& mark) {
    const uint32_t t = r.next_token(end.get(), u.inp);
    return t != 0 && r.token_named(t, mark);
  };
  int16_t kind = u.pending.get(r);
  if (r.token_named(first, u.period) || r.token_named(first, u.period2)) {
    kind = 13;
  } else if (r.token_named(first, u.question)) {
    kind = run_of(u.question) ? 15 : 14;
    // A question the sentence goes on after: a comma behind it
    // ("¿Vienes?, preguntó"), or what the sentence-end test finds around
    // it.
    if (next_is(u.comma)) {
      run_of(u.comma);
      kind = 3;
    } else if (r.call(u.end_of_sentence, start)) {
      kind = 3;
    }
  } else if (r.token_named(first, u.exclamation)) {
    kind = run_of(u.exclamation) ? 17 : 16;
    if (run_of(u.question)) kind = 15;
    if (r.call(u.end_of_sentence, start)) kind = kind == 15 ? 3 : 4;
  } else if (r.token_named(first, u.semicolon)) {
    kind = 12;
  } else if (r.token_named(first, u.comma)) {
    kind = 1;
  }
  u.pending.set(r, kind);
  r.call(u.skip_punct, end);
  r.call(u.final_structure, end);
  // A comma at the end of the text read so far: whether it ends a phrase
  // is known when more text comes, so its boundary is left to the phrase
  // stream's projection at the last word before it.
  if (u.pending.get(r) == 1 && end.get() == u.input_end.get(r) && u.comma_hold.get(r) == 0) {
    u.pending.set(r, int16_t{0});
    const rvm::PtrVar at = r.ptr_local();
    if (r.scan(start, u.word, rvm::leftwards, rvm::unfenced) && r.keep_scan(at)) {
      const uint32_t project[4] = {r.instance_ref(), static_cast<uint32_t>(u.phrase_only.count),
                                   pvv::ref(const_cast<uint8_t*>(u.phrase_only.data())), at.offset()};
      enus61::call_link(r, "proj_def_mult", project, 4);
    }
  }
  // A period directly followed by a comma is a comma.
  if (u.pending.get(r) == 13 && next_is(u.comma)) u.pending.set(r, int16_t{1});
  return true;
}

#define INVERTED_USES(X)                                   \
  X(Stream, inp, "inp")                                    \
  X(Stream, word, "word")                                  \
  X(Stream, phrase, "inton_phr")                           \
  X(Text, question, "punct.inverted_question")             \
  X(Text, exclamation, "punct.inverted_exclamation")       \
  X(Ptr, input_end, "input_end")                           \
  X(Rule, single_chars, "single_chars")                    \
  X(Rule, final_structure, "build_phrase_final_structure")
RVM_USES(InvertedUses, INVERTED_USES);

// The opening marks say nothing; they end the phrase before them, unless
// one already ends at the word before. At the end of the text read so far
// nothing follows them yet that they could open: they are read by name.
bool span_inverted_punct(rvm::Rule& r, const InvertedUses& u, rvm::PtrVar start, rvm::PtrVar end) {
  uint32_t x = start.get();
  for (int n = 0; n < kMaxRun; ++n) {
    const uint32_t t = r.next_token(x, u.inp);
    if (t == 0 || !(r.token_named(t, u.question) || r.token_named(t, u.exclamation))) break;
    x = rvm::tok_right(t);
  }
  if (x == start.get()) return false;
  end.set(r, x);
  if (end.get() == u.input_end.get(r)) {
    r.call(u.single_chars, start, end);
    return true;
  }
  const bool phrase_before =
      r.scan(start, u.word, rvm::leftwards) && r.token_next(u.word) && r.scan(start, u.phrase, rvm::leftwards);
  if (!phrase_before) r.call(u.final_structure, end);
  return true;
}

}  // namespace

RVM_SHARED(punctuation);
RVM_SHARED(span_inverted_punct);

}  // namespace eses61::text
