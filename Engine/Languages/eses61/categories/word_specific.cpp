// The words whose category their context decides, each by a rule of its
// own (como, según, algo, contra, fuera, tanto, para, sobre, si), and a name that
// may be a pronoun or a content word. A rule that cannot decide in the
// first pass fails and the word waits for the last pass's default.
#include <vector>

#include "Engine/Languages/eses61/categories/categories.h"
#include "Engine/Languages/eses61/eses61_chart.h"

namespace eses61::categories {
namespace {

using rvm::IntVar;
using rvm::PtrVar;
using rvm::use::Value;

#define WORD_SPECIFIC_VALUES(X)                    \
  X(Stream, inp, "inp")                            \
  X(Stream, word, "word")                          \
  X(Value, noun, "word.category=noun")             \
  X(Value, verb, "word.category=verb")             \
  X(Value, aux, "word.category=aux")               \
  X(Value, adj, "word.category=adj")               \
  X(Value, adv, "word.category=adv")               \
  X(Value, pro, "word.category=pro")               \
  X(Value, prep, "word.category=prep")             \
  X(Value, det, "word.category=det")               \
  X(Value, conj, "word.category=conj")             \
  X(Value, noun_adj, "word.category=noun_adj")     \
  X(Value, s_short, "word.subcat=short")           \
  X(Value, s_de, "word.subcat=de")                 \
  X(Value, s_refl, "word.subcat=refl")             \
  X(Value, s_indef, "word.subcat=indef")           \
  X(Value, s_subj, "word.subcat=subj")             \
  X(Value, s_obj, "word.subcat=obj")               \
  X(Value, s_indic, "word.subcat=indic")           \
  X(Value, s_subjunct, "word.subcat=subjunct")     \
  X(Value, s_prop_name, "word.subcat=prop_name")   \
  X(Value, s_comparative, "word.subcat=comparative") \
  X(Value, masc, "word.gender=masc")               \
  X(Value, fem, "word.gender=fem")                 \
  X(Value, na, "word.gender=NA")                   \
  X(Value, sg, "word.number=sg")                   \
  X(Value, nonapp, "word.number=nonapp")           \
  X(Value, al, "word.clitic=al")                   \
  X(Value, del, "word.clitic=del")                 \
  X(Short, pass, "gcat_pass")                      \
  X(Short, passes, "gcat_npasses")                 \
  X(Rule, mark_word_stress, "mark_word_stress")    \
  X(Rule, get_gender_number, "get_gender_number")  \
  X(Rule, mark_gender_number, "mark_gender_number")

// What every rule here does with the word and its neighbours.
template <class U>
struct Context {
  rvm::Rule& r;
  const U& u;
  PtrVar start, end;
  uint32_t prev = 0, next = 0, after_next = 0;
  Context(rvm::Rule& rule, const U& uses, PtrVar s, PtrVar e) : r(rule), u(uses), start(s), end(e) {
    r.clear_fence();
    prev = r.token_before(start.get(), u.word);
    next = r.token_after(end.get(), u.word);
    after_next = next == 0 ? 0 : r.token_after(rvm::tok_right(next), u.word);
  }
  bool is(uint32_t t, const Value& v) const { return t != 0 && r.token_is(t, v); }
  bool last_pass() const { return u.pass.get(r) == u.passes.get(r); }
  bool mark(std::initializer_list<const Value*> values) {
    for (const Value* v : values)
      if (!r.mark(*v, start, end)) return false;
    return true;
  }
  void stress(int32_t level) {
    const IntVar k = r.int_local(level);
    r.call(u.mark_word_stress, start, k);
  }
  // The preposition reading, with the stress it keeps.
  bool preposition(int32_t level) {
    if (!mark({&u.prep, &u.na, &u.nonapp})) return false;
    stress(level);
    return true;
  }
  // The gender and number of the word's own letters.
  void own_gender_number() {
    const IntVar g = r.int_local(), n = r.int_local();
    r.call(u.get_gender_number, start, end, g, n);
    r.call(u.mark_gender_number, start, end, g, n);
  }
};

#define PARA_USES(X) WORD_SPECIFIC_VALUES(X)
RVM_USES(ParaUses, PARA_USES);
bool disambiguate_para(rvm::Rule& r, const ParaUses& u, PtrVar, PtrVar, PtrVar start, PtrVar end, PtrVar, PtrVar) {
  Context c(r, u, start, end);
  if (!c.mark({&u.prep, &u.s_short})) return false;
  c.stress(-1);
  return true;
}

#define SOBRE_USES(X) WORD_SPECIFIC_VALUES(X)
RVM_USES(SobreUses, SOBRE_USES);
// el sobre, un sobre: a noun; before a determiner, and by default, the
// preposition.
bool disambiguate_sobre(rvm::Rule& r, const SobreUses& u, PtrVar start, PtrVar end) {
  Context c(r, u, start, end);
  if ((c.is(c.prev, u.det) && c.is(c.prev, u.sg) && !c.is(c.prev, u.fem)) || c.is(c.prev, u.al) ||
      c.is(c.prev, u.del) || (c.is(c.prev, u.prep) && !c.is(c.prev, u.s_de)))
    return c.mark({&u.noun, &u.masc, &u.sg});
  if (c.is(c.next, u.det) || c.last_pass()) return c.preposition(-1);
  return false;
}

#define SI_USES(X) WORD_SPECIFIC_VALUES(X)
RVM_USES(SiUses, SI_USES);
// sí mismo, para sí: the reflexive; before a verb, and by default, the
// adverb (stressed).
bool disambiguate_si(rvm::Rule& r, const SiUses& u, PtrVar, PtrVar, PtrVar start, PtrVar end, PtrVar, PtrVar) {
  Context c(r, u, start, end);
  if (c.is(c.next, u.s_refl) || c.is(c.prev, u.prep)) return c.mark({&u.pro, &u.s_refl});
  if (c.is(c.next, u.verb)) return c.mark({&u.adv, &u.s_indef});
  if (c.last_pass()) {
    if (!c.mark({&u.adv, &u.s_indef})) return false;
    c.stress(1);
  }
  return true;
}

#define ALGO_USES(X) WORD_SPECIFIC_VALUES(X)
RVM_USES(AlgoUses, ALGO_USES);
// algo at the end, or before a singular verb: a stressed pronoun; before
// an adjective: an adverb (algo cansado).
bool disambiguate_algo(rvm::Rule& r, const AlgoUses& u, PtrVar, PtrVar, PtrVar start, PtrVar end, PtrVar,
                       PtrVar next_end) {
  Context c(r, u, start, end);
  auto pronoun = [&](int32_t level, bool subject) {
    if (!c.mark({&u.pro, &u.masc, &u.sg})) return false;
    if (subject) c.mark({&u.s_subj});
    c.stress(level);
    return true;
  };
  if (next_end.get() == 0) return pronoun(1, false);
  if (c.is(c.next, u.adj)) {
    if (!c.mark({&u.adv, &u.na, &u.nonapp})) return false;
    c.stress(0);
    return true;
  }
  if (c.is(c.next, u.verb) && c.is(c.next, u.sg)) return pronoun(1, true);
  if (c.last_pass()) {
    if (!c.mark({&u.pro, &u.masc})) return false;
    c.stress(0);
    return true;
  }
  return false;
}

#define CONTRA_USES(X) WORD_SPECIFIC_VALUES(X)
RVM_USES(ContraUses, CONTRA_USES);
// la contra, en contra: a noun; before a verb, and by default, the
// preposition.
bool disambiguate_contra(rvm::Rule& r, const ContraUses& u, PtrVar, PtrVar, PtrVar start, PtrVar end, PtrVar,
                         PtrVar next_end) {
  Context c(r, u, start, end);
  if ((c.is(c.prev, u.det) && c.is(c.prev, u.sg)) || next_end.get() == 0) return c.mark({&u.noun, &u.fem, &u.sg});
  if (c.is(c.next, u.verb) || c.is(c.next, u.aux) || c.last_pass()) return c.preposition(0);
  return false;
}

#define FUERA_USES(X) WORD_SPECIFIC_VALUES(X)
RVM_USES(FueraUses, FUERA_USES);
// fuera de: the preposition; after a subject or a name: the subjunctive
// of ser or ir.
bool disambiguate_fuera(rvm::Rule& r, const FueraUses& u, PtrVar, PtrVar, PtrVar start, PtrVar end, PtrVar, PtrVar) {
  Context c(r, u, start, end);
  if (c.is(c.next, u.s_de)) return c.preposition(0);
  if ((c.is(c.prev, u.pro) && c.is(c.prev, u.s_subj)) || c.is(c.prev, u.s_prop_name)) {
    if (!c.mark({&u.verb, &u.s_subjunct, &u.sg, &u.na})) return false;
    c.stress(0);
    return true;
  }
  if (c.last_pass()) return c.preposition(0);
  return false;
}

#define TANTO_USES(X)                          \
  WORD_SPECIFIC_VALUES(X)                      \
  X(Streams, fence, "disambiguation.fence")    \
  X(Text, plural, "disambiguation.ending_s")   \
  X(Text, fem_ending, "disambiguation.ending_a")
RVM_USES(TantoUses, TANTO_USES);
// tantos, tantas, tanta: an adjective; tanto before a comparative, a
// preposition or a noun: an adverb, a preposition, an adjective.
bool disambiguate_tanto(rvm::Rule& r, const TantoUses& u, PtrVar start, PtrVar end) {
  Context c(r, u, start, end);
  r.fence(u.fence);
  const std::vector<uint32_t> letters = tokens_between(r, u.inp, start.get(), end.get());
  if (ends_with(r, u.inp, letters, letters.size(), u.plural)) {
    c.mark({&u.adj});
    c.own_gender_number();
  } else if (ends_with(r, u.inp, letters, letters.size(), u.fem_ending)) {
    c.mark({&u.adj, &u.fem, &u.sg});
  } else if (c.is(c.next, u.s_comparative)) {
    c.mark({&u.adv, &u.na, &u.nonapp});
  } else if (c.is(c.next, u.prep)) {
    // The preposition's reading, keeping the stress it has: "tanto en casa
    // como fuera" is said with tanto stressed.
    c.mark({&u.prep, &u.na, &u.nonapp});
  } else if (c.is(c.next, u.adj) || c.is(c.next, u.noun) || c.is(c.next, u.noun_adj)) {
    c.stress(0);
    c.own_gender_number();
    c.mark({&u.adj});
  }
  return true;
}

#define COMO_USES(X)                      \
  WORD_SPECIFIC_VALUES(X)                 \
  X(Text, yo, "disambiguation.yo")
RVM_USES(ComoUses, COMO_USES);
// yo como, yo te como, yo siempre como: the verb (no is no adverb, and the
// clitic lo keeps no category of its own); otherwise the preposition
// (como tú, como en casa, tanto como...).
bool disambiguate_como(rvm::Rule& r, const ComoUses& u, PtrVar start, PtrVar end) {
  Context c(r, u, start, end);
  if (c.is(c.next, u.s_subj) || c.is(c.next, u.s_prop_name) || c.is(c.next, u.prep)) return c.preposition(-1);
  // The word before, past an object pronoun and an adverb, each optional.
  auto spelled_yo = [&](uint32_t t) {
    if (t == 0) return false;
    const std::vector<uint32_t> letters = tokens_between(r, u.inp, rvm::tok_left(t), rvm::tok_right(t));
    return ends_with(r, u.inp, letters, letters.size(), u.yo);
  };
  auto left_of = [&](uint32_t t) { return t == 0 ? 0 : r.token_before(rvm::tok_left(t), u.word); };
  const uint32_t p = c.prev;
  const uint32_t over_pro = c.is(p, u.pro) && c.is(p, u.s_obj) ? left_of(p) : 0;
  const bool verb = (over_pro != 0 && spelled_yo(over_pro)) ||
                    (over_pro != 0 && c.is(over_pro, u.adv) && spelled_yo(left_of(over_pro))) || spelled_yo(p) ||
                    (c.is(p, u.adv) && spelled_yo(left_of(p)));
  if (verb) return c.mark({&u.verb, &u.sg, &u.s_indic, &u.na});
  if (c.is(c.next, u.conj) && !(c.is(c.after_next, u.verb) && c.is(c.after_next, u.s_indic))) return c.preposition(-1);
  if (c.is(c.prev, u.verb) || c.is(c.next, u.verb) || c.last_pass()) return c.preposition(-1);
  return false;
}

#define SEGUN_USES(X)                       \
  WORD_SPECIFIC_VALUES(X)                   \
  X(Streams, boundary, "disambiguation.fence") \
  X(Value, relpro, "word.category=relpro")  \
  X(Value, s_coord, "word.subcat=coord")    \
  X(Text, co, "disambiguation.co")          \
  X(Text, nforme, "disambiguation.nforme")  \
  X(Text, mo, "disambiguation.mo")
RVM_USES(SegunUses, SEGUN_USES);
// según y como, según y conforme, según lo que: a relative; según before
// a finite verb: an adverb; otherwise, at a phrase's start or by default,
// the preposition.
bool disambiguate_segun(rvm::Rule& r, const SegunUses& u, PtrVar, PtrVar, PtrVar start, PtrVar end, PtrVar, PtrVar) {
  Context c(r, u, start, end);
  auto decide = [&](const Value& v) { return c.mark({&v, &u.na, &u.nonapp}); };
  if (c.is(c.next, u.conj) && c.is(c.next, u.s_coord) && c.after_next != 0) {
    const std::vector<uint32_t> letters =
        tokens_between(r, u.inp, rvm::tok_left(c.after_next), rvm::tok_right(c.after_next));
    const std::size_t k = static_cast<std::size_t>(u.co.count);
    const bool co = ends_with(r, u.inp, letters, k, u.co);
    if (co && (ends_with(r, u.inp, letters, k + u.nforme.count, u.nforme) ||
               ends_with(r, u.inp, letters, k + u.mo.count, u.mo)))
      return decide(u.relpro);
  }
  if (c.is(c.next, u.relpro)) return decide(u.relpro);
  if ((c.is(c.next, u.verb) || c.is(c.next, u.aux)) && c.is(c.next, u.s_indic)) return decide(u.adv);
  if (at_boundary(r, u.word, u.boundary.data()[0], start.get())) return decide(u.prep);
  if (c.last_pass()) {
    if (!decide(u.prep)) return false;
    c.stress(-1);
    return true;
  }
  return false;
}

#define PRO_VS_CONTENT_USES(X)                \
  WORD_SPECIFIC_VALUES(X)                     \
  X(Rule, mark_nouns, "mark_nouns")           \
  X(Rule, mark_adjs, "mark_adjs")             \
  X(Rule, match, "match_gender_number")
RVM_USES(ProVsContentUses, PRO_VS_CONTENT_USES);
// A name: a noun or adjective by its letters, a noun after a determiner it
// agrees with, else by the last pass a pronoun.
bool pro_vs_content(rvm::Rule& r, const ProVsContentUses& u, PtrVar start, PtrVar end) {
  Context c(r, u, start, end);
  const IntVar gender = r.int_local(), number = r.int_local();
  if (r.call(u.mark_nouns, start, end, gender, number) || r.call(u.mark_adjs, start, end, gender, number)) return true;
  if (c.is(c.prev, u.det)) {
    const PtrVar ps = r.ptr_local(rvm::tok_left(c.prev)), pe = r.ptr_local(rvm::tok_right(c.prev));
    if (r.call(u.match, ps, pe, start, end, gender, number)) {
      c.mark({&u.noun});
      r.call(u.mark_gender_number, start, end, gender, number);
      return true;
    }
  }
  if (c.last_pass()) c.mark({&u.pro});
  return true;
}

}  // namespace

RVM_SHARED(disambiguate_para);
RVM_SHARED(disambiguate_sobre);
RVM_SHARED(disambiguate_si);
RVM_SHARED(disambiguate_algo);
RVM_SHARED(disambiguate_contra);
RVM_SHARED(disambiguate_fuera);
RVM_SHARED(disambiguate_tanto);
RVM_SHARED(disambiguate_como);
RVM_SHARED(disambiguate_segun);
RVM_SHARED(pro_vs_content);

}  // namespace eses61::categories
