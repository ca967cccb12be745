// Italian punctuation at quotations and the comma that makes no phrase:
// "molto, molto" is one phrase; a comma right after the closing mark of
// a quotation that opened the sentence closes the quotation, which falls,
// and announces its reporting clause; a final question or exclamation
// mark inside the closing mark is recognised for the straight, single and
// curly quotation marks (guillemets are recognised only before a comma).
#include "Engine/Languages/common/frame/language_hook.h"
#include "Engine/Languages/common/phrasing/phrase_words.h"
#include "Engine/Languages/common/phrasing/post_comma.h"
#include "Engine/Languages/itit61/phrasing/phrasing.h"

namespace itit61::phrasing {
namespace {

using lang_common::phrasing::phrase_words::Reader;
using lang_common::phrasing::phrase_words::word_after;
using lang_common::phrasing::phrase_words::word_before;
using rvm::PtrVar;
using rvm::Rule;

// The caller reads from the phrase stream whether the comma went.
#define LANG_NON_PHRASAL_USES(X) LANGUAGE_HOOK_USES(X, "language_italian", "ital_non_phrasal_comma")
RVM_USES(LangNonPhrasalUses, LANG_NON_PHRASAL_USES);

#define ITAL_NON_PHRASAL_USES(X) X(Stream, word, "word") X(Rule, molto, "molto_words")
RVM_USES(ItalNonPhrasalUses, ITAL_NON_PHRASAL_USES);

bool ital_non_phrasal_comma(Rule& r, const ItalNonPhrasalUses& u, PtrVar comma) {
  const uint32_t before = word_before(r, u.word, comma.get());
  const uint32_t after = word_after(r, u.word, comma.get());
  const bool both = before != 0 && after != 0;
  const PtrVar before_start = r.ptr_local(both ? rvm::tok_left(before) : 0u),
               after_start = r.ptr_local(both ? rvm::tok_left(after) : 0u),
               after_end = r.ptr_local(both ? rvm::tok_right(after) : 0u);
  return r.call(u.molto, comma, before_start, after_start, after_end);
}

#define MOLTO_USES(X)                                                            \
  X(Stream, inp, "inp")                                                          \
  X(Stream, word, "word")                                                        \
  X(Stream, phrase, "inton_phr")                                                 \
  X(Text, stem, "phrasing.MW4")                                                  \
  X(Texts, endings, "phrasing.MWE1 phrasing.MWE2 phrasing.MWE3 phrasing.MWE4")
RVM_USES(MoltoUses, MOLTO_USES);

// The same intensifier twice ("molto, molto", "molte, molte"): no phrase
// boundary between them. Two endings that differ keep the comma.
bool molto_words(Rule& r, const MoltoUses& u, PtrVar comma, PtrVar before_start, PtrVar after_start,
                 PtrVar after_end) {
  if (comma.get() == 0 || before_start.get() == 0 || after_start.get() == 0) return false;
  const PtrVar a = r.ptr_local(), b = r.ptr_local();
  Reader read{r, u.inp, u.word, a, b};
  const uint32_t first = word_after(r, u.word, before_start.get());
  const uint32_t second = word_after(r, u.word, after_start.get());
  auto ending_of = [&](uint32_t w) -> const rvm::use::Text* {
    if (!read.begins(w, u.stem)) return nullptr;
    const uint32_t after_stem = b.get();
    for (const rvm::use::Text& e : u.endings)
      if (read.begins_at(after_stem, e) && read.ends_at(b.get(), rvm::tok_right(w))) return &e;
    return nullptr;
  };
  const rvm::use::Text* ending = ending_of(first);
  if (ending == nullptr || ending_of(second) != ending) return false;
  static_cast<void>(after_end);
  r.remove_mark(u.phrase, comma.get());
  return true;
}

// The comma at a closing quotation: the shared body, with the Italian fall
// of the quotation.
#define END_QUOTE_ITAL_USES(X)                    \
  COMMA_END_QUOTE_USES(X)                         \
  COMMA_AFTER_END_QUOTE_USES(X)                   \
  X(TokenField, quote_nuc_tone, "currPhr.nuc_tone") \
  X(Value, quote_fall, "inton_phr.nuc_tone=HLS")
RVM_USES(EndQuoteUses, END_QUOTE_ITAL_USES);

// The quotation styles: each closing mark with the comma after it, the
// opening mark before the sentence's first word, and the mark that must
// not stand inside; the guillemets' last.
constexpr char kClosings[] = "phrasing.QK1 phrasing.QK2 phrasing.QK3 phrasing.QK4";
constexpr char kOpenings[] = "phrasing.QO1 phrasing.QO2 phrasing.QO3 phrasing.QO4";

#define FOLLOWS_QUOTE_USES(X)                    \
  X(Stream, inp, "inp")                          \
  X(Stream, word, "word")                        \
  X(Ptr, sent_start, "sent_start_ptr")           \
  X(Short, language, "current_language")         \
  X(Short, italian, "language_italian")          \
  X(Short, spanish, "lang_spanish")              \
  X(Short, portuguese, "portuguese")             \
  X(Texts, closings, kClosings)                  \
  X(Texts, openings, kOpenings)                  \
  X(Value, double_quote, "inp.name=\"")          \
  X(Value, apostrophe, "inp.name='")             \
  X(Value, right_double, "inp.name=\x94")        \
  X(Value, right_guillemet, "inp.name=\xBB")
RVM_USES(FollowsQuoteUses, FOLLOWS_QUOTE_USES);

// The lists read by place: style k's closing, opening and forbidden mark.
bool follows_end_quote(Rule& r, const FollowsQuoteUses& u, PtrVar comma) {
  if (comma.get() == 0 || u.sent_start.get(r) == 0) return false;
  const PtrVar a = r.ptr_local(), b = r.ptr_local();
  Reader read{r, u.inp, u.word, a, b};
  const int16_t language = u.language.get(r);
  const std::size_t styles =
      language == u.italian.get(r) || language == u.spanish.get(r) || language == u.portuguese.get(r)
          ? u.closings.member.size()
          : 3;
  std::size_t k = 0;
  for (; k < styles; ++k)
    if (read.begins_at(comma.get(), u.closings.member[k])) break;
  if (k == styles) return false;
  const rvm::use::Value* forbidden[] = {&u.double_quote, &u.apostrophe, &u.right_double, &u.right_guillemet};
  // The sentence's first word, and the opening mark right before it.
  const uint32_t first = word_after(r, u.word, u.sent_start.get(r));
  if (first == 0 || !read.ends_before(rvm::tok_left(first), u.openings.member[k])) return false;
  // No closing mark of the style inside the quotation.
  const uint32_t stop = r.context(comma.get(), u.inp);
  for (uint32_t x = r.context(rvm::tok_left(first), u.inp), n = 0; x != 0 && x != stop && n < 4096; ++n) {
    if (r.only_marks_between(x, stop, u.inp)) return true;
    const uint32_t c = r.next_token(x, u.inp);
    if (c == 0) return false;
    if (r.token_is(c, *forbidden[k])) return false;
    x = rvm::tok_right(c);
  }
  return true;
}

// A final question or exclamation mark inside the closing mark: the shared
// body, with the Italian marks.
RVM_USES(PrecedesQuoteUses, PRECEDES_QUOTE_PHRASING_USES);

}  // namespace

RVM_SHARED_AS(lang_non_phrasal_comma, (lang_common::frame::language_hook<LangNonPhrasalUses, PtrVar>));
RVM_SHARED_LOCALS(ital_non_phrasal_comma, 3);
RVM_SHARED_LOCALS(molto_words, 2);
RVM_SHARED_AS(comma_at_end_quote, lang_common::phrasing::comma_at_end_quote<EndQuoteUses>);
RVM_SHARED_LOCALS(follows_end_quote, 2);
RVM_SHARED_AS(precedes_end_quote, lang_common::phrasing::precedes_end_quote<PrecedesQuoteUses>);

}  // namespace itit61::phrasing
