// Italian letter tokens: an elided proclitic at the token's start
// ("l'amico", "l' amico", "dell'8") set apart while the readings judge the
// word after it, and the letters of other languages rewritten into the
// ones the Italian letter rules read.
#include <cstdint>

#include "Engine/Languages/common/frame/language_hook.h"
#include "Engine/Languages/common/text/input_steps.h"
#include "Engine/Languages/common/text/number_chart.h"
#include "Engine/Languages/itit61/letters/letters.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace itit61::letters {
namespace sequences {
namespace {

using lang_common::text::kMaxLetterRun;
using lang_common::text::next_on;
using lang_common::text::pass_all;
using lang_common::text::numbers::before;
using lang_common::text::numbers::char_after;
using lang_common::text::numbers::char_before;
using lang_common::text::numbers::past;
using rvm::PtrVar;
using rvm::use::Text;
using rvm::use::Texts;

#define PROCESS_PROCLITIC_USES(X)                         \
  X(Stream, inp, "inp")                                   \
  X(Stream, char_count, "char_count")                     \
  X(Value, letter, "inp.character_type=letter")           \
  X(Value, vow, "inp.letter_type=vow")                    \
  X(Ptr, proclitic_end, "proclitic_end")                  \
  X(Short, reading, "tok_reading")                        \
  X(Text, separator, "proclitic.separator")               \
  X(Text, elision, "proclitic.elision")                   \
  X(Text, cut, "proclitic.cut")                           \
  X(Text, article_l, "proclitic.article_l")               \
  X(Text, full_article, "proclitic.full_article")         \
  X(Rule, lowercase, "convert_to_lowercase")              \
  X(Rule, digits, "convert_digits_to_words")              \
  X(Rule, end_of_word, "end_of_word")
RVM_USES(ProcessProcliticUses, PROCESS_PROCLITIC_USES);

// How the token was read: a number after its proclitic.
constexpr int16_t kNumberAfterProclitic = 5;

// The article elides only before a vowel: before a number whose words
// begin with a consonant (l'1.000, dell'1º, l'1/1/2000) glued to it it
// would be an "l" no vowel carries (lmille, l primo). It is said whole
// and apart there: l' il, and an articled preposition's ll' its l (del,
// all' al, nell' nel). Other proclitics are left as written.
void unelide_before_consonant(rvm::Rule& r, const ProcessProcliticUses& u, uint32_t proclitic_end) {
  uint32_t p = proclitic_end;
  uint32_t c = char_after(r, u.inp, p);
  for (int k = 0; k < kMaxLetterRun && c != 0 && (r.token_named(c, u.separator) || r.token_named(c, u.elision)); ++k)
    c = char_after(r, u.inp, past(c));
  if (c == 0 || !r.token_is(c, u.letter) || r.token_is(c, u.vow)) return;
  const uint32_t apostrophe = char_before(r, u.inp, p);
  if (apostrophe == 0 || !r.token_named(apostrophe, u.elision)) return;
  const uint32_t l = char_before(r, u.inp, before(apostrophe));
  if (l == 0 || !r.token_named(l, u.article_l)) return;
  const PtrVar from = r.ptr_local(before(l)), to = r.ptr_local(p);
  const uint32_t ll = char_before(r, u.inp, before(l));
  if (ll == 0 || !r.token_is(ll, u.letter))
    r.insert(u.full_article, from, to);
  else if (r.token_named(ll, u.article_l))
    r.insert(u.separator, from, to);
}

// The proclitic ends at proclitic_end (set by the token lookup). Blanks
// between it and a word that begins with a vowel go, so that the two are
// one stretch ("l' amico"); digits right after it are read as a number
// and end the reading; otherwise the readings judge the word after it.
bool process_proclitic(rvm::Rule& r, const ProcessProcliticUses& u, PtrVar proclitic_beg, PtrVar seq_beg,
                       PtrVar seq_end) {
  const uint32_t proclitic_end = u.proclitic_end.get(r);
  if (proclitic_end == 0) return false;
  const PtrVar boundary = r.ptr_local(proclitic_end);
  r.call(u.lowercase, seq_beg, boundary);
  const PtrVar host = r.ptr_local(proclitic_end), host_end = r.ptr_local();
  if (pass_all(r, u.separator, host) > 0 && next_on(r, u.inp, host, u.vow) && r.scan(host, u.inp, rvm::rightwards)) {
    for (int steps = 0; steps < kMaxLetterRun && r.token_next(u.inp) && r.is(u.letter) && r.over_token(); ++steps) {
    }
    r.keep_scan(host_end);
    if (r.erase(u.inp, boundary, host) && r.erase(u.char_count, boundary, host)) {
      r.remove_mark(u.inp, host);
      r.remove_mark(u.char_count, host);
      seq_end.set(r, host_end.get());
      proclitic_beg.set(r, seq_beg.get());
      seq_beg.set(r, proclitic_end);
      return true;
    }
  }
  const PtrVar at = r.ptr_local(proclitic_end);
  pass_all(r, u.elision, at);
  if (at.get() == seq_end.get()) {
    u.reading.set(r, kNumberAfterProclitic);
    if (r.call(u.digits, seq_end, seq_end))
      unelide_before_consonant(r, u, proclitic_end);
    else if (!r.call(u.end_of_word, seq_end))
      r.insert_after(u.cut, seq_end);
    return true;
  }
  proclitic_beg.set(r, seq_beg.get());
  seq_beg.set(r, proclitic_end);
  return true;
}

#define NORMALIZE_ITAL_LETTERS_USES(X)  \
  X(Stream, inp, "inp")                 \
  X(Texts, from_a, kFromA)              \
  X(Text, to_a, "rewrite.to_a")         \
  X(Text, from_eth, "rewrite.eth")      \
  X(Text, to_d, "rewrite.to_d")         \
  X(Text, from_c_cedilla, "rewrite.c_cedilla") \
  X(Text, to_s_cedilla, "rewrite.to_s_cedilla") \
  X(Texts, from_e, kFromE)              \
  X(Text, to_e, "rewrite.to_e")         \
  X(Texts, from_i, kFromI)              \
  X(Text, to_i, "rewrite.to_i")         \
  X(Text, from_n_tilde, "rewrite.n_tilde") \
  X(Text, to_n, "rewrite.to_n")         \
  X(Texts, from_o, kFromO)              \
  X(Text, to_o, "rewrite.to_o")         \
  X(Text, from_s_caron, "rewrite.s_caron") \
  X(Text, to_s, "rewrite.to_s")         \
  X(Text, from_sharp_s, "rewrite.sharp_s") \
  X(Text, to_ss, "rewrite.to_ss")       \
  X(Texts, from_u, kFromU)              \
  X(Text, to_u, "rewrite.to_u")         \
  X(Text, from_y_acute, "rewrite.y_acute") \
  X(Text, to_i_from_y, "rewrite.to_i_from_y")
constexpr char kFromA[] = "rewrite.a_acute rewrite.a_circumflex rewrite.a_tilde rewrite.a_trema rewrite.a_ring "
                          "rewrite.ae_ligature";
constexpr char kFromE[] = "rewrite.e_circumflex rewrite.e_trema";
constexpr char kFromI[] = "rewrite.i_acute rewrite.i_circumflex rewrite.i_trema";
constexpr char kFromO[] = "rewrite.o_circumflex rewrite.o_tilde rewrite.o_trema rewrite.o_slash rewrite.oe_ligature";
constexpr char kFromU[] = "rewrite.u_acute rewrite.u_circumflex rewrite.u_trema";
RVM_USES(NormalizeItalLettersUses, NORMALIZE_ITAL_LETTERS_USES);

// Character by character, the first rewrite whose letter it is; what a
// rewrite puts in is never looked at again.
bool normalize_ital_letters(rvm::Rule& r, const NormalizeItalLettersUses& u, PtrVar start, PtrVar end) {
  const PtrVar cur = r.ptr_local(start.get()), after = r.ptr_local();
  for (int steps = 0; steps < kMaxLetterRun && cur.get() != end.get(); ++steps) {
    const uint32_t t = r.next_token(cur.get(), u.inp);
    if (t == 0) return true;
    after.set(r, rvm::tok_right(t));
    const auto is = [&](const Text& l) { return r.token_named(t, l); };
    const auto in = [&](const Texts& group) {
      for (const Text& l : group)
        if (is(l)) return true;
      return false;
    };
    const struct {
      bool match;
      const Text& to;
    } rewrites[] = {
        {in(u.from_a), u.to_a},           {is(u.from_eth), u.to_d},          {is(u.from_c_cedilla), u.to_s_cedilla},
        {in(u.from_e), u.to_e},           {in(u.from_i), u.to_i},            {is(u.from_n_tilde), u.to_n},
        {in(u.from_o), u.to_o},           {is(u.from_s_caron), u.to_s},      {is(u.from_sharp_s), u.to_ss},
        {in(u.from_u), u.to_u},           {is(u.from_y_acute), u.to_i_from_y},
    };
    for (const auto& w : rewrites)
      if (w.match) {
        r.insert(w.to, cur, after);
        break;
      }
    if (r.only_marks_between(after.get(), end.get(), u.inp)) return true;
    cur.set(r, after.get());
  }
  return true;
}

#define NORMALIZE_LETTERS_HOOK_USES(X) LANGUAGE_HOOK_USES(X, "italian", "normalize_ital_letters")
RVM_USES(NormalizeLettersHookUses, NORMALIZE_LETTERS_HOOK_USES);

}  // namespace
}  // namespace sequences

RVM_SHARED_AS(process_proclitic, sequences::process_proclitic);
RVM_SHARED_AS(normalize_ital_letters, sequences::normalize_ital_letters);
// The hook of the shared lowering: the Italian rewrites while Italian is
// in force; it succeeds whatever they do.
RVM_SHARED_AS(normalize_letters,
              (lang_common::frame::language_hook<sequences::NormalizeLettersHookUses, rvm::PtrVar, rvm::PtrVar>));

}  // namespace itit61::letters
