// The Portuguese content words that the first category stage left open,
// settled by the words around them: the dispatcher that picks the one
// rule for the word (content.cpp), noun against verb and the plain noun
// after a determiner (nouns_verbs.cpp), pronoun against determiner and
// the desse/deste family (pronouns.cpp), the rules named after the words
// they serve (words.cpp), and the infinitive's category with a noun's
// gender and number (gender.cpp).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "Engine/Languages/common/phrasing/phrase_words.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_handles.h"

namespace ptbr::disambiguation {

// content.cpp
RVM_SHARED_DECL(disambiguate_content_word);
RVM_SHARED_DECL(disambig_por_content_word);
// nouns_verbs.cpp
RVM_SHARED_DECL(noun_vs_verb);
RVM_SHARED_DECL(is_nounadj);
// pronouns.cpp
RVM_SHARED_DECL(pro_vs_det);
RVM_SHARED_DECL(disambiguate_desse_or_deste);
// words.cpp
RVM_SHARED_DECL(disambiguate_cedo);
RVM_SHARED_DECL(disambiguate_como);
RVM_SHARED_DECL(disambiguate_acerca);
RVM_SHARED_DECL(disambiguate_sobre);
RVM_SHARED_DECL(disambiguate_segundo);
RVM_SHARED_DECL(disambiguate_muito);
RVM_SHARED_DECL(disambiguate_mais);
RVM_SHARED_DECL(disambiguate_mesmo);
RVM_SHARED_DECL(disambiguate_colher);
// gender.cpp
RVM_SHARED_DECL(assign_inf_category);
RVM_SHARED_DECL(get_gender_number);

// The marks every rule here reads or writes: the word stream's fields and
// values, the fence (the intonation phrase; a word with no neighbour in
// it has none), the pass under way and the last pass.
#define PTBR_DISAMBIGUATION_MARKS(X)                         \
  X(Fences, fence, "disambiguation.fence")                  \
  X(Stream, inp, "inp")                                     \
  X(Stream, word, "word")                                   \
  X(Stream, phone, "phone")                                 \
  X(Stream, phrase, "inton_phr")                            \
  X(Field, stress_level, "word.stress_level")               \
  X(Field, number, "word.number")                           \
  X(Value, undef, "word.category=undef")                    \
  X(Value, adv, "word.category=adv")                        \
  X(Value, nounadj, "word.category=nounadj")                \
  X(Value, verb, "word.category=verb")                      \
  X(Value, coord, "word.category=coord")                    \
  X(Value, subord, "word.category=subord")                  \
  X(Value, neg, "word.category=neg")                        \
  X(Value, prep, "word.category=prep")                      \
  X(Value, relpro, "word.category=relpro")                  \
  X(Value, noun_verb, "word.category=noun_verb")            \
  X(Value, bare, "word.category=bare")                      \
  X(Value, nondef, "word.cat2=nondef")                      \
  X(Value, det, "word.cat2=det")                            \
  X(Value, pro, "word.cat2=pro")                            \
  X(Value, pro_det, "word.cat2=pro_det")                    \
  X(Value, inflect, "word.cat2=inflect")                    \
  X(Value, inf, "word.cat2=inf")                            \
  X(Value, first, "word.cat2=first")                        \
  X(Value, second, "word.cat2=second")                      \
  X(Value, third, "word.cat2=third")                        \
  X(Value, como_cat, "word.cat2=como")                      \
  X(Value, def, "word.subcat=def")                          \
  X(Value, poss, "word.subcat=poss")                        \
  X(Value, degree, "word.subcat=degree")                    \
  X(Value, todo_sc, "word.subcat=todo")                     \
  X(Value, mais, "word.subcat=mais")                        \
  X(Value, obj, "word.subcat=obj")                          \
  X(Value, subj, "word.subcat=subj")                        \
  X(Value, prop_name, "word.subcat=prop_name")              \
  X(Value, dem, "word.subcat=dem")                          \
  X(Value, ser, "word.subcat=ser")                          \
  X(Value, timex, "word.subcat=timex")                      \
  X(Value, mesmo, "word.subcat=mesmo")                      \
  X(Value, sentadv, "word.subcat=sentadv")                  \
  X(Value, a, "word.subcat=a")                              \
  X(Value, para, "word.subcat=para")                        \
  X(Value, interrog, "word.subcat=interrog")                \
  X(Value, num, "word.subcat=num")                          \
  X(Value, ord, "word.subcat=ord")                          \
  X(Value, sg, "word.number=sg")                            \
  X(Value, pl, "word.number=pl")                            \
  X(Short, pass, "category_pass")                           \
  X(Short, passes, "category_passes")                       \
  X(Short, number_sg, "number_sg")                          \
  X(Short, number_pl, "number_pl")

namespace pw = ::lang_common::phrasing::phrase_words;
using rvm::use::Text;

// The word in hand and the words around it, read within the fence: a
// word token, 0 where there is none.
template <class U>
struct Around {
  rvm::Rule& r;
  const U& u;
  rvm::PtrVar s, e;      // the word's edges, the rule's own parameters
  uint32_t start, end;
  Around(rvm::Rule& r, const U& u, rvm::PtrVar s, rvm::PtrVar e)
      : r(r), u(u), s(s), e(e), start(s.get()), end(e.get()) {}

  uint32_t self() const { return pw::word_after(r, u.word, start); }
  uint32_t before(uint32_t t) const { return t == 0 ? 0 : pw::word_before(r, u.word, rvm::tok_left(t), u.phrase); }
  uint32_t after(uint32_t t) const { return t == 0 ? 0 : pw::word_after(r, u.word, rvm::tok_right(t), u.phrase); }
  uint32_t prev() const { return pw::word_before(r, u.word, start, u.phrase); }
  uint32_t prev2() const { return before(prev()); }
  uint32_t next() const { return pw::word_after(r, u.word, end, u.phrase); }
  uint32_t next2() const { return after(next()); }

  bool is(uint32_t t, const rvm::use::Value& v) const { return t != 0 && r.token_is(t, v); }
  template <class... V>
  bool any(uint32_t t, const V&... v) const {
    return t != 0 && (r.token_is(t, v) || ...);
  }
  int32_t number_of(uint32_t t) const { return t == 0 ? -1 : r.field(t, u.number); }
  int32_t stress_of(uint32_t t) const { return t == 0 ? 0 : static_cast<int16_t>(r.field(t, u.stress_level)); }

  // The word begins or ends the stretch the fence bounds: no word of the
  // stretch stands before or after it.
  bool begins_stretch() const { return prev() == 0; }
  bool ends_stretch() const { return next() == 0; }
  bool last_pass() const { return u.pass.get(r) == u.passes.get(r); }

  // The word's letters are the literals one after the other, whole.
  bool spelled(std::initializer_list<const Text*> parts) const {
    const std::vector<uint32_t> letters = pw::letters_of(r, u.inp, self());
    std::size_t k = 0;
    for (const Text* t : parts) {
      if (!pw::spells_at(r, letters, k, *t)) return false;
      k += static_cast<std::size_t>(t->count);
    }
    return k == letters.size();
  }
  // The n characters just before the word, in reading order (fewer at
  // the chart's start).
  std::vector<uint32_t> chars_before(int n) const { return chars_before_mark(start, n); }
  std::vector<uint32_t> chars_before_mark(uint32_t mark, int n) const {
    std::vector<uint32_t> out;
    uint32_t x = r.context(mark, u.inp, rvm::Dir::left);
    while (x != 0 && static_cast<int>(out.size()) < n) {
      const uint32_t c = r.next_token(x, u.inp, rvm::Dir::left);
      if (c == 0) break;
      out.insert(out.begin(), c);
      x = rvm::tok_left(c);
    }
    return out;
  }
  // The characters just before the word spell the literal.
  bool preceded_by(const Text& t) const {
    const std::vector<uint32_t> cs = chars_before(t.count);
    return static_cast<int>(cs.size()) == t.count && pw::spelled(r, cs, t);
  }
  // The word's phones, in order: none while the phone stream has no mark
  // at the word's edges (its phones are not made yet), so that a walk
  // never reads the phones of a word further on.
  std::vector<uint32_t> phones() const {
    std::vector<uint32_t> out;
    if (start == 0 || end == 0 || !r.on_stream(start, u.phone) || !r.on_stream(end, u.phone)) return out;
    for (uint32_t x = start; x != end && out.size() < 1024;) {
      const uint32_t y = r.step(x, u.phone);
      if (y == 0) break;
      if (rvm::is_mark(y)) {
        if (y != end && r.on_stream(y, u.word)) break;
        x = y;
        continue;
      }
      out.push_back(y);
      x = rvm::tok_right(y);
    }
    return out;
  }
  // Phone i of the word (from 1; from the end when i is negative) becomes
  // the one phone of the literal; false when the word has no such phone.
  bool replace_phone(int i, const Text& with) const {
    const std::vector<uint32_t> ps = phones();
    const int n = static_cast<int>(ps.size());
    const int k = i > 0 ? i - 1 : n + i;
    if (k < 0 || k >= n) return false;
    const rvm::PtrVar from = r.ptr_local(rvm::tok_left(ps[static_cast<std::size_t>(k)]));
    const rvm::PtrVar to = r.ptr_local(rvm::tok_right(ps[static_cast<std::size_t>(k)]));
    return r.insert(with, from, to);
  }
  // Writes a value, or a number, on the word.
  bool mark(const rvm::use::Value& v) const { return r.mark(v, s, e); }
  bool mark(const rvm::use::Field& f, int32_t n) const { return r.mark(f, n, s, e); }
  // The word's number mark is the one of n (sg or pl).
  bool has_number(uint32_t t, bool plural) const { return is(t, plural ? u.pl : u.sg); }
};

}  // namespace ptbr::disambiguation
