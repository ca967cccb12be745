// Where a German stretch without punctuation may or must break. The shared
// break search asks, word by word, first for an obligatory break (before a
// coordinating conjunction that ends the stretch or that only a
// subordinator or a question word ending the stretch follows), then for a
// potential one: never before a word that belongs to the noun or
// adjective group before it, nor without two words on each side, and
// otherwise as the first break rule that claims the word decides. A
// priority always stands for a boundary before the word that carries it.
#include "Engine/Languages/dede61/phrasing/breaks.h"

#include <cstdint>
#include <vector>

#include "Engine/Languages/common/frame/language_hook.h"
#include "Engine/Languages/common/phrasing/phrase_words.h"
#include "Engine/Languages/common/phrasing/unpuncted_phrase.h"
#include "Engine/Languages/dede61/phrasing/verb_endings.h"
#include "Engine/Languages/dede61/printouts/capture.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/rules/rvm_vars.h"

namespace dede61::phrasing {
namespace {

using lang_common::phrasing::phrase_words::end_of;
using lang_common::phrasing::phrase_words::Reader;
using lang_common::phrasing::phrase_words::start_of;
using lang_common::phrasing::phrase_words::word_after;
using lang_common::phrasing::phrase_words::word_before;
using lang_common::phrasing::phrase_words::letters_of;
using rvm::PtrVar;
using rvm::ShortVar;

// A break rule claims the word with a break of the priority: it succeeds,
// and the search ends.
bool claim(rvm::Rule& r, const ShortVar& priority, int16_t p) {
  priority.set(r, p);
  return true;
}

// ---------------------------------------------------------------------------
// The module hooks: the German rule on the caller's arguments.

#define GER_OBLIGATORY_HOOK_USES(X) LANGUAGE_HOOK_USES(X, "german_language", "find_ger_obligatory_phrase")
RVM_USES(GerObligatoryHookUses, GER_OBLIGATORY_HOOK_USES);
#define GER_POTENTIAL_HOOK_USES(X) LANGUAGE_HOOK_USES(X, "german_language", "find_ger_potential_phrase")
RVM_USES(GerPotentialHookUses, GER_POTENTIAL_HOOK_USES);

// ---------------------------------------------------------------------------
// The words around a break: a word is its token on the word stream, and
// every walk stays inside the stretch (its intonation-phrase boundaries).

struct StretchWords {
  const rvm::Rule& r;
  int32_t word, phrase;

  // The word right of a mark, or left of it, inside the stretch (0 none).
  uint32_t right(uint32_t mark) const { return word_after(r, word, mark, phrase); }
  uint32_t left(uint32_t mark) const { return word_before(r, word, mark, phrase); }
  // The word that begins at a mark: the first step of a scan is free.
  uint32_t at(uint32_t mark) const { return word_after(r, word, mark); }
  uint32_t next(uint32_t w) const { return w == 0 ? 0 : right(end_of(w)); }
  uint32_t prev(uint32_t w) const { return w == 0 ? 0 : left(start_of(w)); }
  // The stretch ends at the mark (over marks only).
  bool ends(uint32_t mark) const { return mark != 0 && r.boundary_over_marks(mark, word, phrase); }
};

// ---------------------------------------------------------------------------
// The obligatory break.

#define GER_OBLIGATORY_USES(X)             \
  X(Stream, word, "word")                  \
  X(Fence, phrase, "inton_phr")            \
  X(Value, coord, "word.subcat=coord")     \
  X(Value, subord, "word.subcat=subord")   \
  X(Value, wh, "word.category=wh")         \
  X(Ptr, sent_end, "sent_end")
RVM_USES(GerObligatoryUses, GER_OBLIGATORY_USES);

bool find_ger_obligatory_phrase(rvm::Rule& r, const GerObligatoryUses& u, PtrVar word_left, PtrVar word_right,
                                ShortVar priority) {
  const StretchWords a{r, u.word, u.phrase};
  if (!r.token_is(a.at(word_left.get()), u.coord)) return false;
  // The conjunction ends the stretch, or a subordinator alone follows it.
  const uint32_t next = a.right(word_right.get());
  if (next == 0 || (r.token_is(next, u.subord) && a.next(next) == 0)) {
    return claim(r, priority, 1);
  }
  // A question word follows that ends the stretch but not the sentence.
  if (r.token_is(next, u.wh)) {
    const uint32_t after = end_of(next), stop = u.sent_end.get(r);
    const bool sentence_ends = stop != 0 && (after == stop || r.only_marks_between(after, stop, u.word));
    if (!sentence_ends && a.ends(after)) {
      return claim(r, priority, 1);
    }
  }
  return false;
}

// ---------------------------------------------------------------------------
// The potential break: the gate, the context and the break rules.

#define GER_POTENTIAL_USES(X)                    \
  X(Stream, word, "word")                        \
  X(Fence, phrase, "inton_phr")                  \
  X(Value, adj, "word.category=adj")             \
  X(Value, adv, "word.category=adv")             \
  X(Value, adjadv, "word.category=adjadv")       \
  X(Value, adj_verb, "word.category=adj_verb")   \
  X(Value, daword, "word.category=daword")       \
  X(Value, noun, "word.category=noun")           \
  X(Value, noun_adj, "word.category=noun_adj")   \
  X(Value, postpos, "word.category=postpos")     \
  X(Rule, coord_conj, "coord_conj")              \
  X(Rule, object_pronoun, "object_pronoun")      \
  X(Rule, noun_phrase, "noun_phrase")            \
  X(Rule, verb_or_aux, "verb_or_aux")            \
  X(Rule, pronoun_pro2, "pronoun_pro2")          \
  X(Rule, ausser, "ausser")                      \
  X(Rule, sowohl_als_auch, "sowohl_als_auch")
RVM_USES(GerPotentialUses, GER_POTENTIAL_USES);

bool find_ger_potential_phrase(rvm::Rule& r, const GerPotentialUses& u, PtrVar word_left, PtrVar word_right,
                               ShortVar priority) {
  const StretchWords a{r, u.word, u.phrase};
  const uint32_t w = a.at(word_left.get());
  // No break before a word of the group before it.
  if (w == 0 || r.token_is_any(w, u.adj, u.adv, u.adjadv, u.adj_verb, u.daword, u.noun, u.noun_adj, u.postpos))
    return false;
  // The two words on each side, each given by its edges; a word that
  // touches its neighbour (no input between them) gives no context.
  const PtrVar prev_left = r.ptr_local(), prev_right = r.ptr_local(), prev2_left = r.ptr_local(),
               prev2_right = r.ptr_local(), next_left = r.ptr_local(), next_right = r.ptr_local(),
               next2_left = r.ptr_local(), next2_right = r.ptr_local();
  const uint32_t p1 = a.left(word_left.get()), p2 = a.prev(p1);
  if (p1 != 0 && end_of(p1) != word_left.get()) {
    prev_right.set(r, end_of(p1));
    prev_left.set(r, start_of(p1));
    if (p2 != 0 && end_of(p2) != start_of(p1)) {
      prev2_right.set(r, end_of(p2));
      prev2_left.set(r, start_of(p2));
    }
  }
  const uint32_t n1 = a.right(word_right.get()), n2 = a.next(n1);
  if (n1 != 0 && start_of(n1) != word_right.get()) {
    next_left.set(r, start_of(n1));
    next_right.set(r, end_of(n1));
    if (n2 != 0 && start_of(n2) != end_of(n1)) {
      next2_left.set(r, start_of(n2));
      next2_right.set(r, end_of(n2));
    }
  }
  // Two words before the word and two after it, inside the stretch.
  if (p2 == 0 || n2 == 0) return false;
  return r.call(u.coord_conj, word_left, word_right, prev_left, prev_right, next_left, next_right, next2_left,
                next2_right, priority) ||
         r.call(u.object_pronoun, word_left, word_right, prev_left, priority) ||
         r.call(u.noun_phrase, word_left, word_right, prev_left, prev_right, priority) ||
         r.call(u.verb_or_aux, word_left, word_right, next_left, priority) ||
         r.call(u.pronoun_pro2, word_left, word_right, prev_left, prev_right, priority) ||
         r.call(u.ausser, word_left, word_right, priority) ||
         r.call(u.sowohl_als_auch, word_left, word_right, next_left, prev2_left, priority);
}

// A coordinating conjunction: what stands on both sides of it decides,
// the first statement that holds; one construction (two noun phrases
// before it, one after) gives the weaker break.
#define COORD_CONJ_USES(X)                          \
  X(Stream, inp, "inp")                             \
  X(Stream, word, "word")                           \
  X(Fence, phrase, "inton_phr")                     \
  X(Field, category, "word.category")               \
  X(Value, conj, "word.category=conj")              \
  X(Value, coord, "word.subcat=coord")              \
  X(Value, undef, "word.category=undef")            \
  X(Value, prep, "word.category=prep")              \
  X(Value, aux, "word.category=aux")                \
  X(Value, det, "word.category=det")                \
  X(Value, dem, "word.category=dem")                \
  X(Value, pro, "word.category=pro")                \
  X(Value, pro2, "word.category=pro2")              \
  X(Value, adj_verb, "word.category=adj_verb")      \
  X(Value, noun, "word.category=noun")              \
  X(Value, adj, "word.category=adj")                \
  X(Value, adv, "word.category=adv")                \
  X(Value, adjadv, "word.category=adjadv")          \
  X(Value, verb, "word.category=verb")              \
  X(Value, num, "word.subcat=num")                  \
  X(Value, indef, "word.subcat=indef")              \
  X(Value, neg, "word.subcat=neg")                  \
  X(Value, subj, "word.subcat=subj")                \
  X(Value, obj, "word.subcat=obj")                  \
  X(Value, hav, "word.subcat=hav")                  \
  X(Value, be, "word.subcat=be")                    \
  X(Value, modal, "word.subcat=modal")              \
  X(Value, zu, "word.subcat=zu")                    \
  X(Value, zu_inf, "word.subcat=zu_inf")            \
  X(Value, letter, "inp.character_type=letter")     \
  X(Text, L1, "coord_conj.sondern")                 \
  X(Text, L2, "coord_conj.jedoch")                  \
  X(Text, L3, "coord_conj.oder")                    \
  X(Text, L4, "coord_conj.nicht")                   \
  X(Text, L5, "coord_conj.irgend")                  \
  X(Text, L6, "coord_conj.so")                      \
  X(Text, L7, "coord_conj.du")                      \
  X(Text, L8, "coord_conj.er_ending")               \
  X(Text, L9, "coord_conj.and")                     \
  X(Text, L10, "coord_conj.mehr")                   \
  X(Text, L11, "coord_conj.ere")                    \
  X(Text, L12, "coord_conj.n")                      \
  X(Text, L13, "coord_conj.r")                      \
  X(Text, L14, "coord_conj.s")                      \
  X(Text, L15, "coord_conj.m")                      \
  X(Text, L16, "coord_conj.andere")                 \
  X(Text, L17, "coord_conj.wenig")                  \
  X(Text, L18, "coord_conj.laenger")                \
  X(Text, L19, "coord_conj.er")                     \
  X(Text, L20, "coord_conj.und")                    \
  X(Text, L21, "coord_conj.knapp")                  \
  X(Text, L22, "coord_conj.etwa")                   \
  X(Text, L23, "coord_conj.vier")                   \
  X(Text, L24, "coord_conj.fuenf")                  \
  X(Text, L25, "coord_conj.zig")                    \
  X(Text, L26, "coord_conj.halb")                   \
  X(Text, L27, "coord_conj.e")                      \
  X(Text, L28, "coord_conj.dann")                   \
  X(Text, L29, "coord_conj.wann")
RVM_USES(CoordConjUses, COORD_CONJ_USES);

bool coord_conj(rvm::Rule& r, const CoordConjUses& u, PtrVar word_left, PtrVar, PtrVar prev_left, PtrVar,
                PtrVar next_left, PtrVar next_right, PtrVar next2_left, PtrVar, ShortVar priority) {
  const StretchWords a{r, u.word, u.phrase};
  const uint32_t w0 = a.at(word_left.get());
  if (!(r.token_is(w0, u.conj) && r.token_is(w0, u.coord))) return false;
  const uint32_t l1 = a.left(word_left.get()), l2 = a.prev(l1);
  const uint32_t n1 = a.next(w0), n2 = a.next(n1);
  auto is = [&](uint32_t t, const auto&... v) { return t != 0 && (r.token_is(t, v) || ...); };
  auto letters = [&](uint32_t t) { return letters_of(r, u.inp, t); };
  // The word is the literals one after the other, then, where the
  // statement says so, one of the endings n, r, s, m (optional or needed);
  // a word given by a context pointer that is null is none.
  enum class Ending { none, optional, needed };
  auto spelled = [&](uint32_t t, std::initializer_list<const rvm::use::Text*> parts, Ending ending = Ending::none) {
    if (t == 0) return false;
    const std::vector<uint32_t> l = letters(t);
    int k = 0;
    for (const rvm::use::Text* p : parts) k = spelled_to(r, l, k, *p);
    if (k < 0) return false;
    if (k == static_cast<int>(l.size())) return ending != Ending::needed;
    if (ending == Ending::none) return false;
    for (const rvm::use::Text* e : {&u.L12, &u.L13, &u.L14, &u.L15})
      if (spelled_to(r, l, k, *e) == static_cast<int>(l.size())) return true;
    return false;
  };
  auto prev_spelled = [&](const rvm::use::Text& t) { return prev_left.get() != 0 && spelled(l1, {&t}); };
  auto next_spelled = [&](const rvm::use::Text& t) { return next_left.get() != 0 && spelled(n1, {&t}); };
  auto begins = [&](const rvm::use::Text& t) { return spelled_to(r, letters(w0), 0, t) > 0; };
  // An adjective run leftwards from the word before t: the word after it.
  auto before_adjectives = [&](uint32_t t) {
    uint32_t x = a.prev(t);
    for (auto walk = r.walk(); is(x, u.adj); x = a.prev(x)) walk.step();
    return x;
  };
  auto after_adjectives = [&](uint32_t t) {
    uint32_t x = a.next(t);
    for (auto walk = r.walk(); is(x, u.adj); x = a.next(x)) walk.step();
    return x;
  };
  const bool no_break = true;

  if (begins(u.L1) || begins(u.L2)) return claim(r, priority, 2);
  if (is(l1, u.undef) || is(n1, u.undef)) return no_break;
  if (is(l1, u.prep) && is(n1, u.prep)) return no_break;
  if (is(l1, u.num, u.indef) && is(n1, u.num, u.indef)) return no_break;
  if (is(l1, u.aux, u.det, u.dem, u.prep, u.pro, u.pro2) && is(n1, u.adj_verb)) return claim(r, priority, 2);
  if (is(l1, u.adj_verb) && is(n1, u.aux, u.det, u.dem, u.prep, u.pro, u.pro2)) return claim(r, priority, 2);
  if (spelled(w0, {&u.L3})) {
    if (next_spelled(u.L4) && a.ends(end_of(n1))) return no_break;
    uint32_t t = n1;
    if (spelled(t, {&u.L5})) t = a.next(t);
    if (spelled(t, {&u.L6})) t = a.next(t);
    if (is(t, u.pro2)) return no_break;
  }
  if (is(l1, u.pro)) {
    if (is(n1, u.pro)) {
      const bool pair = next_spelled(u.L7) || prev_spelled(u.L7) || (is(l1, u.subj) && is(n1, u.obj)) ||
                        (is(l1, u.obj) && is(n1, u.subj));
      return pair ? claim(r, priority, 2) : no_break;
    }
    if (is(n1, u.det, u.dem, u.noun)) return no_break;
    return claim(r, priority, 2);
  }
  if (is(l1, u.noun)) {
    if (is(n1, u.noun)) return no_break;
    if (is(n1, u.det, u.pro)) {
      const uint32_t opener = before_adjectives(l1);
      if (is(opener, u.det) && is(opener, u.neg) && !is(n1, u.neg)) return claim(r, priority, 2);
      if (is(opener, u.det) && !is(opener, u.neg) && is(n1, u.neg)) return claim(r, priority, 2);
      if (next_right.get() != 0 && is(n2, u.aux, u.verb, u.prep)) return claim(r, priority, 2);
      {
        uint32_t x = opener;
        if (is(x, u.det)) x = a.prev(x);
        const uint32_t head = after_adjectives(n1);
        if (is(x, u.verb) && is(head, u.noun) && is(a.next(head), u.verb, u.aux)) return claim(r, priority, 2);
      }
      // [adj] [adv] det|dem, noun, [adj] [adv] det|dem, read leftwards.
      auto determiner_left = [&](uint32_t x) {
        if (is(x, u.adj)) x = a.prev(x);
        if (is(x, u.adv)) x = a.prev(x);
        return is(x, u.det, u.dem) ? x : 0u;
      };
      const uint32_t first_det = determiner_left(a.prev(l1));
      const uint32_t noun = a.prev(first_det);
      const bool left_phrases = first_det != 0 && is(noun, u.noun) && determiner_left(a.prev(noun)) != 0;
      uint32_t x = a.next(n1);
      if (is(x, u.adv)) x = a.next(x);
      if (is(x, u.adj)) x = a.next(x);
      if (left_phrases && is(n1, u.det, u.dem) && is(x, u.noun)) return claim(r, priority, 3);
      return no_break;
    }
    if (is(n1, u.adj)) return no_break;
    return claim(r, priority, 2);
  }
  if (is(l1, u.aux) && is(n1, u.aux)) {
    if (is(l1, u.hav, u.be) && is(n1, u.modal)) return claim(r, priority, 2);
    if (is(l2, u.zu)) return claim(r, priority, 2);
    return no_break;
  }
  if (is(l1, u.verb)) {
    const uint32_t n3 = a.next(n2);
    if (is(n1, u.verb) && (is(n2, u.aux) || (is(n2, u.zu) && is(n3, u.aux)))) return no_break;
    if (is(l1, u.zu_inf) && is(n1, u.zu) && is(n2, u.verb)) return no_break;
    if (is(n1, u.adjadv, u.adj_verb)) return no_break;
    return claim(r, priority, 2);
  }
  if (is(l1, u.pro2) && is(n1, u.det) && is(n2, u.verb, u.aux, u.adv, u.adjadv)) return no_break;
  if (is(l1, u.adj)) return is(n1, u.adj, u.adv, u.adjadv, u.det, u.adj_verb, u.dem) ? no_break : claim(r, priority, 2);
  if (is(l1, u.adjadv)) {
    if (is(n1, u.adjadv) || is(n1, u.verb)) return no_break;
    if (is(n1, u.adj)) {
      // The comparative: -er after two letters.
      const std::vector<uint32_t> l = letters(n1);
      const int k = static_cast<int>(l.size()) - u.L8.count;
      if (k >= 2 && spelled_to(r, l, k, u.L8) == static_cast<int>(l.size()) && r.token_is(l[k - 1], u.letter) &&
          r.token_is(l[k - 2], u.letter))
        return no_break;
    }
    return claim(r, priority, 2);
  }
  if (is(l1, u.adj_verb) && is(n1, u.noun)) return claim(r, priority, 2);
  if (is(l1, u.adv) && is(n1, u.adv)) return no_break;
  if (spelled(w0, {&u.L3})) {
    if (is(l1, u.indef) && is(l2, u.det) && n1 != 0) {
      if (spelled(n1, {&u.L9, &u.L11}, Ending::optional) || spelled(n1, {&u.L10, &u.L11}, Ending::optional))
        return no_break;
      if (is(n1, u.det) && next2_left.get() != 0 && spelled(n2, {&u.L16}, Ending::needed)) return no_break;
      return claim(r, priority, 2);
    }
    if (is(l1, u.det) && is(l1, u.neg) && next_spelled(u.L17)) return no_break;
    if (is(l1, u.num) && n1 != 0) {
      if (next_spelled(u.L10)) return no_break;
      uint32_t x = n1;
      for (auto walk = r.walk(); is(x, u.adv); x = a.next(x)) walk.step();
      if (spelled(x, {&u.L18}) || spelled(x, {&u.L17}) || spelled(x, {&u.L17, &u.L19})) return no_break;
      return claim(r, priority, 2);
    }
    return claim(r, priority, 2);
  }
  if (is(l1, u.num) && spelled(w0, {&u.L20})) {
    const bool number_word = spelled(n1, {&u.L21}) || spelled(n1, {&u.L22}) || spelled(n1, {&u.L23, &u.L25}) ||
                             spelled(n1, {&u.L24, &u.L25});
    if (number_word && is(n2, u.num)) return no_break;
    if (next_spelled(u.L10)) return no_break;
    if (is(n1, u.num) || (is(n1, u.det) && is(n1, u.indef) && is(n2, u.num))) return no_break;
    if (is(n1, u.det) && is(n1, u.indef) &&
        (spelled(n2, {&u.L26}) || spelled(n2, {&u.L26, &u.L27}, Ending::optional)))
      return no_break;
    return claim(r, priority, 2);
  }
  if (prev_spelled(u.L28) && spelled(w0, {&u.L20}) && next_spelled(u.L29)) return no_break;
  if (prev_left.get() != 0 && is(l1, u.undef, u.adj_verb)) return no_break;
  if (next_left.get() != 0 && is(n1, u.undef, u.adj_verb)) return no_break;
  if (l1 != 0 && n1 != 0 && r.field(l1, u.category) != r.field(n1, u.category)) return claim(r, priority, 2);
  return no_break;
}

// An object pronoun after a da-word other than "damit" opens a phrase.
#define OBJECT_PRONOUN_USES(X)              \
  X(Stream, inp, "inp")                     \
  X(Stream, word, "word")                   \
  X(Fence, phrase, "inton_phr")             \
  X(Value, pro, "word.category=pro")        \
  X(Value, obj, "word.subcat=obj")          \
  X(Value, daword, "word.category=daword")  \
  X(Text, damit, "object_pronoun.damit")
RVM_USES(ObjectPronounUses, OBJECT_PRONOUN_USES);

bool object_pronoun(rvm::Rule& r, const ObjectPronounUses& u, PtrVar word_left, PtrVar, PtrVar prev_left,
                    ShortVar priority) {
  const StretchWords a{r, u.word, u.phrase};
  const uint32_t w = a.at(word_left.get());
  if (!(r.token_is(w, u.pro) && r.token_is(w, u.obj))) return false;
  const uint32_t before = prev_left.get() == 0 ? 0 : a.at(prev_left.get());
  if (!r.token_is(before, u.daword)) return true;
  Reader read{r, u.inp, u.word, r.ptr_local(), r.ptr_local()};
  if (read.begins(before, u.damit)) return true;
  priority.set(r, int16_t{2});
  return true;
}

// After a verb of saying or thinking, a pronoun or a short noun phrase
// with its verb is a clause of its own ("ich glaube der Zug kommt").
#define NOUN_PHRASE_USES(X)                           \
  X(Stream, inp, "inp")                               \
  X(Stream, word, "word")                             \
  X(Fence, phrase, "inton_phr")                       \
  X(Value, verb, "word.category=verb")                \
  X(Value, aux, "word.category=aux")                  \
  X(Value, pro, "word.category=pro")                  \
  X(Value, pro2, "word.category=pro2")                \
  X(Value, det, "word.category=det")                  \
  X(Value, dem, "word.category=dem")                  \
  X(Value, adv, "word.category=adv")                  \
  X(Value, adj, "word.category=adj")                  \
  X(Value, noun, "word.category=noun")                \
  X(Value, letter, "inp.character_type=letter")       \
  X(Text, A, "noun_phrase.t")                         \
  X(Text, B, "noun_phrase.s")                         \
  X(Text, C, "noun_phrase.e")                         \
  X(Text, D, "noun_phrase.n")                         \
  X(Set, clause_verbs, "noun_phrase.clause_verbs")
RVM_USES(NounPhraseUses, NOUN_PHRASE_USES);

bool noun_phrase(rvm::Rule& r, const NounPhraseUses& u, PtrVar word_left, PtrVar, PtrVar prev_left,
                 PtrVar prev_right, ShortVar priority) {
  const StretchWords a{r, u.word, u.phrase};
  const uint32_t verb = a.left(word_left.get());
  if (!r.token_is(verb, u.verb)) return false;
  // The pronoun, or [det|dem] [adv] [adj] noun, then a verb or auxiliary.
  uint32_t w = a.at(word_left.get());
  if (!r.token_is_any(w, u.pro, u.pro2)) {
    if (r.token_is_any(w, u.det, u.dem)) w = a.next(w);
    if (r.token_is(w, u.adv)) w = a.next(w);
    if (r.token_is(w, u.adj)) w = a.next(w);
    if (!r.token_is(w, u.noun)) return false;
  }
  if (!r.token_is_any(a.next(w), u.verb, u.aux)) return false;
  if (prev_right.get() == 0 || prev_left.get() == 0) return true;
  // The verb's ending, its stem of at least two letters in the set. The
  // endings are written in reading order; the list's order is the order
  // they are tried in.
  Reader read{r, u.inp, u.word, r.ptr_local(), r.ptr_local()};
  const bool clause_verb =
      stem_before_ending(r, letters_of(r, u.inp, verb), finite_verb_endings(u.A, u.B, u.C, u.D), &u.letter,
                         [&](uint32_t ending) { return read.in_set(u.clause_verbs, prev_left.get(), ending); });
  if (clause_verb) return claim(r, priority, 2);
  return true;
}

// A verb or auxiliary: after "haben" a form of "sein" that no modal
// follows ("hat sein müssen" keeps together); and after two noun phrases,
// the second a short one, a verb that ends neither in a verb group nor
// the stretch.
#define VERB_OR_AUX_USES(X)                  \
  X(Stream, word, "word")                    \
  X(Fence, phrase, "inton_phr")              \
  X(Value, verb, "word.category=verb")       \
  X(Value, aux, "word.category=aux")         \
  X(Value, conj, "word.category=conj")       \
  X(Value, noun, "word.category=noun")       \
  X(Value, adj, "word.category=adj")         \
  X(Value, det, "word.category=det")         \
  X(Value, dem, "word.category=dem")         \
  X(Value, num, "word.subcat=num")           \
  X(Value, hav, "word.subcat=hav")           \
  X(Value, be, "word.subcat=be")             \
  X(Value, modal, "word.subcat=modal")
RVM_USES(VerbOrAuxUses, VERB_OR_AUX_USES);

bool verb_or_aux(rvm::Rule& r, const VerbOrAuxUses& u, PtrVar word_left, PtrVar, PtrVar next_left,
                 ShortVar priority) {
  const StretchWords a{r, u.word, u.phrase};
  const uint32_t w = a.at(word_left.get());
  if (!r.token_is_any(w, u.verb, u.aux)) return false;
  const uint32_t before = a.left(word_left.get());
  const uint32_t after = a.next(w);
  const bool modal_after = next_left.get() != 0 && r.token_is(a.at(next_left.get()), u.modal);
  if (r.token_is(before, u.hav) && r.token_is(w, u.be) && after != 0 && !modal_after) {
    return claim(r, priority, 2);
  }
  // noun [adj] det|dem|num noun, and two more words before them.
  if (r.token_is(before, u.noun)) {
    auto opens = [&](uint32_t t) { return r.token_is_any(t, u.det, u.dem) || r.token_is(t, u.num); };
    auto from = [&](uint32_t t) {
      if (!opens(t)) return false;
      const uint32_t noun = a.prev(t);
      return r.token_is(noun, u.noun) && a.prev(a.prev(noun)) != 0;
    };
    const uint32_t second = a.prev(before);
    const bool left_holds = (r.token_is(second, u.adj) && from(a.prev(second))) || from(second);
    if (left_holds && !r.token_is_any(after, u.aux, u.verb, u.conj) && a.next(after) != 0) {
      return claim(r, priority, 3);
    }
  }
  return true;
}

// A pronoun after a noun of time that closes a fronted phrase.
#define PRONOUN_PRO2_USES(X)                \
  X(Stream, inp, "inp")                     \
  X(Stream, word, "word")                   \
  X(Fence, phrase, "inton_phr")             \
  X(Value, pro, "word.category=pro")        \
  X(Value, pro2, "word.category=pro2")      \
  X(Value, noun, "word.category=noun")      \
  X(Text, first, "pronoun_pro2.zeit")       \
  X(Text, second, "pronoun_pro2.jahr")
RVM_USES(PronounPro2Uses, PRONOUN_PRO2_USES);

bool pronoun_pro2(rvm::Rule& r, const PronounPro2Uses& u, PtrVar word_left, PtrVar, PtrVar prev_left, PtrVar,
                  ShortVar priority) {
  const StretchWords a{r, u.word, u.phrase};
  if (!r.token_is_any(a.at(word_left.get()), u.pro, u.pro2)) return false;
  const uint32_t before = a.left(word_left.get());
  Reader read{r, u.inp, u.word, r.ptr_local(), r.ptr_local()};
  const bool time_noun = read.spells(before, u.first) || read.spells(before, u.second);
  if (r.token_is(before, u.noun) && prev_left.get() != 0 && time_noun)
    priority.set(r, int16_t{2});
  return true;
}

// "außer" before a preposition ("außer am Sonntag") opens a phrase.
#define AUSSER_USES(X)                     \
  X(Stream, inp, "inp")                    \
  X(Stream, word, "word")                  \
  X(Fence, phrase, "inton_phr")            \
  X(Value, prep, "word.category=prep")     \
  X(Text, eszett, "ausser.eszett")         \
  X(Text, double_s, "ausser.double_s")
RVM_USES(AusserUses, AUSSER_USES);

bool ausser(rvm::Rule& r, const AusserUses& u, PtrVar word_left, PtrVar, ShortVar priority) {
  const StretchWords a{r, u.word, u.phrase};
  const uint32_t w = a.at(word_left.get());
  Reader read{r, u.inp, u.word, r.ptr_local(), r.ptr_local()};
  if (!(read.spells(w, u.eszett) || read.spells(w, u.double_s))) return false;
  if (r.token_is(a.next(w), u.prep)) priority.set(r, int16_t{2});
  return true;
}

// The second part of "sowohl ... als auch": a break before it after a
// noun, unless "sowohl" stands two words before (one word is all the
// first part holds).
#define SOWOHL_USES(X)                     \
  X(Stream, inp, "inp")                    \
  X(Stream, word, "word")                  \
  X(Fence, phrase, "inton_phr")            \
  X(Value, noun, "word.category=noun")     \
  X(Text, als, "sowohl.als")               \
  X(Text, auch, "sowohl.auch")             \
  X(Text, sowohl, "sowohl.sowohl")
RVM_USES(SowohlUses, SOWOHL_USES);

bool sowohl_als_auch(rvm::Rule& r, const SowohlUses& u, PtrVar word_left, PtrVar, PtrVar, PtrVar prev2_left,
                     ShortVar priority) {
  const StretchWords a{r, u.word, u.phrase};
  const uint32_t w = a.at(word_left.get());
  const uint32_t next = a.next(w);
  Reader read{r, u.inp, u.word, r.ptr_local(), r.ptr_local()};
  if (!read.spells(w, u.als) || next == 0 || start_of(next) == end_of(w) || !read.spells(next, u.auch))
    return false;
  if (prev2_left.get() != 0 && read.begins(a.at(prev2_left.get()), u.sowohl)) return true;
  if (r.token_is(a.left(word_left.get()), u.noun)) priority.set(r, int16_t{2});
  return true;
}

// ---------------------------------------------------------------------------
// The predicted phrase, closed by the shared phrase rules and reported to
// the German capture (which records nothing while no record is installed).

#define GER_INSERT_BREAK_USES(X)                  \
  X(Stream, inp, "inp")                           \
  X(Stream, word, "word")                         \
  X(Stream, phrase, "inton_phr")                  \
  X(Short, pause, "phrase_pause")                 \
  X(TokenField, type, "cur_phrase.type")          \
  X(Text, pause_mark, "breaks.pause_mark")        \
  X(Rule, values, "assign_unpuncted_phr_vals")    \
  X(Rule, insert, "insert_phrase")
RVM_USES(GerInsertBreakUses, GER_INSERT_BREAK_USES);

}  // namespace

RVM_SHARED_AS(find_lang_obligatory_phrase,
              (lang_common::frame::language_rule_hook<GerObligatoryHookUses, PtrVar, PtrVar, ShortVar>));
RVM_SHARED_AS(find_lang_potential_phrase,
              (lang_common::frame::language_rule_hook<GerPotentialHookUses, PtrVar, PtrVar, ShortVar>));
RVM_SHARED(find_ger_obligatory_phrase);
RVM_SHARED_LOCALS(find_ger_potential_phrase, 8);
RVM_SHARED(coord_conj);
RVM_SHARED(object_pronoun);
RVM_SHARED(noun_phrase);
RVM_SHARED(verb_or_aux);
RVM_SHARED(pronoun_pro2);
RVM_SHARED(ausser);
RVM_SHARED(sowohl_als_auch);
RVM_SHARED_AS(insert_unpuncted_phrase,
              (lang_common::phrasing::close_unpuncted_phrase<GerInsertBreakUses, &kavro61_german_predicted_phrase>));

}  // namespace dede61::phrasing
