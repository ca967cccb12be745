// Apostrophes. Italian writes a final accented vowel as the vowel and an
// apostrophe where the keyboard has no accent ("perche'", "citta'"); the
// same sign elides a word ("l'amico", "'sto") and opens or closes a
// quotation. A token that starts with the sign is read here; the run of
// them that ends a word is turned into the accent where the word allows
// it. While a quotation opened by the sign is still open, a final sign may
// be its closing mark: then only the words the sets know lose it to an
// accent.
#include "Engine/Languages/common/text/input_steps.h"
#include "Engine/Languages/itit61/tokens/tokens.h"

namespace itit61::tokens {
namespace {

using lang_common::text::next_is;
using lang_common::text::past_one;
using lang_common::text::prev_is;
using rvm::PtrVar;
using rvm::use::Text;

#define APOSTROPHE_TOKEN_USES(X)                        \
  X(Stream, inp, "inp")                                 \
  X(Value, letter, "inp.character_type=letter")         \
  X(Value, undefined, "inp.character_type=undefined")   \
  X(Value, blank_char, "inp.name= ")                    \
  X(Text, apostrophe, "delimiter.l2")                   \
  X(Text, boundary, "apostrophe.boundary")              \
  X(Set, elided, "apostrophe.elided_words")             \
  X(Ptr, sent_start, "sent_start")                      \
  X(Ptr, inp_end, "inp_end")                            \
  X(Short, apos_open, "apos_open")                      \
  X(Short, tok_type, "tok_type")                        \
  X(Short, tok_letters, "tok_letters")                  \
  X(Short, language, "curr_lang")                       \
  X(Short, italian, "italian")                          \
  X(Rule, by_name, "single_chars")                      \
  X(Rule, end_of_word, "end_of_word")                   \
  X(Rule, lowercase, "convert_to_lowercase")
RVM_USES(ApostropheTokenUses, APOSTROPHE_TOKEN_USES);

bool apostrophe(rvm::Rule& r, const ApostropheTokenUses& u, PtrVar beg, PtrVar end) {
  const PtrVar after = r.ptr_local(beg.get());
  if (!r.consume(u.apostrophe, after)) return false;
  // Between boundaries (or at the sentence's start or the input's end) it
  // stands alone and is read by its name.
  const PtrVar p = r.ptr_local(beg.get());
  const bool alone_left = (r.scan(p, u.inp, rvm::leftwards) && r.text(u.boundary)) || r.same(beg, u.sent_start);
  p.set(r, after.get());
  const bool alone_right = r.consume(u.boundary, p) || r.same(after, u.inp_end);
  if (alone_left && alone_right) {
    r.call(u.by_name, beg, after);
    end.set(r, after.get());
    return true;
  }
  if (u.language.get(r) == u.italian.get(r)) {
    // A word elided at its start ('sto, 'na): the sign stays in its token.
    const PtrVar word_end = r.ptr_local(after.get());
    const bool letters = lang_common::text::over_run(r, u, word_end, u.letter) > 0;
    if (letters && r.call(u.end_of_word, word_end) && r.in_set(u.elided, u.inp, beg, word_end)) {
      r.call(u.lowercase, after, word_end);
      u.tok_type.set(r, u.tok_letters.get(r));
      end.set(r, word_end.get());
      return true;
    }
    // An opening quotation mark.
    if (r.scan(after, u.inp, rvm::rightwards) && r.token_next(u.inp) && !r.is(u.blank_char))
      u.apos_open.set(r, int16_t{1});
  }
  r.mark(u.undefined, beg, after);
  end.set(r, after.get());
  return true;
}

// The vowels in the order they are tested, their accented forms (e has
// two: the open one, and the closed one of the words of its set), the
// word endings that tell an accented final vowel from a closing quotation
// mark, and the sets of words that decide.
#define ACCENT_USES(X)                                                                                       \
  X(Stream, inp, "inp")                                                                                      \
  X(Value, vowel, "inp.letter_type=vow")                                                                     \
  X(Value, accented, "inp.accent=yes")                                                                       \
  X(Value, upper, "inp.letcase=upper")                                                                       \
  X(Texts, vowels, "apostrophe.v1 apostrophe.v2 apostrophe.v3 apostrophe.v4 apostrophe.v5")                  \
  X(Texts, accents, "apostrophe.a1 apostrophe.a2 apostrophe.a3 apostrophe.a4 apostrophe.a5")                 \
  X(Text, closed_e, "apostrophe.a3b")                                                                        \
  X(Texts, endings, "apostrophe.e1 apostrophe.e2 apostrophe.e3 apostrophe.e4 apostrophe.e5 apostrophe.e6") \
  X(Set, kept, "apostrophe.kept_words")                                                                      \
  X(Set, not_a_it, "apostrophe.not_accented_a1")                                                             \
  X(Set, not_a_er, "apostrophe.not_accented_a2")                                                             \
  X(Set, not_a_ar, "apostrophe.not_accented_a3")                                                             \
  X(Set, not_a_iet, "apostrophe.not_accented_a4")                                                            \
  X(Set, accented_a, "apostrophe.accented_a")                                                                \
  X(Set, not_o_er, "apostrophe.not_accented_o1")                                                             \
  X(Set, not_o_ar, "apostrophe.not_accented_o2")                                                             \
  X(Set, accented_o, "apostrophe.accented_o")                                                                \
  X(Set, accented_e, "apostrophe.accented_e")                                                                \
  X(Set, closed_e_words, "apostrophe.closed_e")                                                              \
  X(Set, accented_i, "apostrophe.accented_i")                                                                \
  X(Set, accented_u, "apostrophe.accented_u")                                                                \
  X(Short, apos_open, "apos_open")                                                                           \
  X(Rule, lowercase, "convert_to_lowercase")
RVM_USES(AccentUses, ACCENT_USES);

// Where a literal that ends exactly at `at` begins (in `start`); false when
// the characters before `at` do not spell it.
bool ending_at(rvm::Rule& r, const AccentUses& u, const Text& t, const PtrVar& at, const PtrVar& start) {
  start.set(r, at.get());
  for (int k = 0; k < t.count; ++k)
    if (!(r.scan(start, u.inp, rvm::leftwards) && r.token_next(u.inp) && r.over_token() && r.keep_scan(start)))
      return false;
  return r.scan(start, u.inp, rvm::rightwards) && r.text(t) && r.at(at);
}

bool convert_ital_apost_to_accent(rvm::Rule& r, const AccentUses& u, PtrVar word_beg, PtrVar apos_pos,
                                  PtrVar word_end) {
  // The vowel before the sign, not accented already.
  const PtrVar vowel_pos = r.ptr_local();
  if (!(r.scan(apos_pos, u.inp, rvm::leftwards) && r.token_next(u.inp) && r.is(u.vowel) && !r.is(u.accented)))
    return false;
  const bool upper = r.is(u.upper);
  if (!(r.over_token() && r.keep_scan(vowel_pos))) return false;
  r.call(u.lowercase, word_beg, apos_pos);
  if (r.in_set(u.kept, u.inp, word_beg, word_end)) return true;
  const bool open = u.apos_open.get(r) == 1;
  const PtrVar s = r.ptr_local(), s2 = r.ptr_local();
  auto in_word = [&](const rvm::use::Set& set) { return r.in_set(set, u.inp, word_beg, apos_pos); };
  auto with_sign = [&](const rvm::use::Set& set) { return r.in_set(set, u.inp, word_beg, word_end); };
  auto ends = [&](int e, const PtrVar& at, const PtrVar& start) { return ending_at(r, u, u.endings[e], at, start); };
  // A vowel (of those given) just before the position.
  auto vowel_before = [&](const PtrVar& at, std::initializer_list<int> which) {
    for (int v : which) {
      if (ending_at(r, u, u.vowels[v], at, s2)) return true;
    }
    return false;
  };
  int vowel = -1;
  for (int v = 0; v < 5 && vowel < 0; ++v)
    if (ending_at(r, u, u.vowels[v], apos_pos, s)) vowel = v;
  // 0 keeps the sign (a closing mark), 1 writes the accent, 2 leaves the
  // vowel and its sign as they are.
  int verdict = 2;
  const Text* accent = vowel >= 0 ? &u.accents[vowel] : nullptr;
  switch (vowel) {
    case 0:
      if (!open) {
        verdict = 1;
      } else {
        const rvm::use::Set* exceptions[4] = {&u.not_a_it, &u.not_a_er, &u.not_a_ar, &u.not_a_iet};
        int ending = -1;
        for (int e : {0, 1, 2, 3})
          if (ending < 0 && ends(e, vowel_pos, s)) ending = e;
        if (ending >= 0)
          verdict = in_word(*exceptions[ending]) ? 0 : 1;
        else
          verdict = with_sign(u.accented_a) ? 1 : 0;
      }
      break;
    case 1:
      if (!open) {
        verdict = 1;
      } else if (ends(1, vowel_pos, s)) {
        const PtrVar e2 = r.ptr_local(s.get());
        if ((ends(4, e2, s) && vowel_before(s, {2, 3})) || (ends(5, e2, s) && vowel_before(s, {0, 2, 3})))
          verdict = 0;
        else
          verdict = with_sign(u.not_o_er) ? 0 : 1;
      } else if (ends(2, vowel_pos, s)) {
        verdict = in_word(u.not_o_ar) ? 0 : 1;
      } else {
        verdict = with_sign(u.accented_o) ? 1 : 0;
      }
      break;
    case 2:
      if (with_sign(u.closed_e_words)) {
        verdict = 1;
        accent = &u.closed_e;
      } else {
        verdict = !open || with_sign(u.accented_e) ? 1 : 0;
      }
      break;
    case 3:
      verdict = !open || with_sign(u.accented_i) ? 1 : 0;
      break;
    case 4:
      verdict = !open || with_sign(u.accented_u) ? 1 : 0;
      break;
    default:
      break;
  }
  if (verdict == 0) return false;
  if (verdict == 1) r.insert(*accent, vowel_pos, word_end);
  if (upper) r.mark(u.upper, vowel_pos, word_end);
  return true;
}

#define FINAL_APOSTROPHE_USES(X)                      \
  X(Stream, inp, "inp")                               \
  X(Value, undefined, "inp.character_type=undefined") \
  X(Text, apostrophe, "delimiter.l2")                 \
  X(Ptr, proclitic_end, "proclitic_end")              \
  X(Short, apos_open, "apos_open")                    \
  X(Short, language, "curr_lang")                     \
  X(Short, italian, "italian")                        \
  X(Rule, accent, "convert_ital_apost_to_accent")
RVM_USES(FinalApostropheUses, FINAL_APOSTROPHE_USES);

// The last sign is tried first; one left in place is no letter of the
// word, and the one before it is tried against the shorter word.
bool process_final_apostrophe(rvm::Rule& r, const FinalApostropheUses& u, PtrVar word_beg, PtrVar word_end) {
  const PtrVar apos_pos = r.ptr_local();
  const bool italian = u.language.get(r) == u.italian.get(r);
  for (int n = 0; n < lang_common::text::kMaxLetterRun; ++n) {
    if (!(r.scan(word_end, u.inp, rvm::leftwards) && r.text(u.apostrophe) && r.keep_scan(apos_pos))) return true;
    if (italian) {
      // The sign of an elided proclitic is the proclitic's.
      if (u.proclitic_end.get(r) == word_end.get()) return true;
      if (r.call(u.accent, word_beg, apos_pos, word_end)) return true;
    }
    r.mark(u.undefined, apos_pos, word_end);
    word_end.set(r, apos_pos.get());
    if (italian) u.apos_open.set(r, int16_t{0});
  }
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(apostrophe, 4);
RVM_SHARED_LOCALS(convert_ital_apost_to_accent, 16);
RVM_SHARED_LOCALS(process_final_apostrophe, 2);

}  // namespace itit61::tokens
