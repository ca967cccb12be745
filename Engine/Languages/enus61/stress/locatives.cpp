// Demonstratives and the locatives here and there: whether the word, a
// word next to it or both carry the stress ("Put it there", "over there",
// "There is a cat", "So is this"); the stress given to a word that stands
// among unstressed ones; and whether a word, alone or with the one before
// it, names a state.
#include "Engine/Languages/enus61/enus61_frame.h"
#include "Engine/Languages/enus61/stress/variety.h"
#include "Engine/Languages/enus61/stress/word_look.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace enus61 {
namespace {

#define LOCATIVE_COMMON(X) STRESS_HANDLER_USES(X)
template <class U>
using Locative = Handler<U>;

#define PRIORITY1_USES(X) LOCATIVE_COMMON(X)
RVM_USES(Priority1Uses, PRIORITY1_USES);

// A word with nothing stressed around it takes the stress.
bool priority1_str_situation(rvm::Rule& r, const Priority1Uses& u, rvm::PtrVar word_start, rvm::PtrVar word_end) {
  Locative<Priority1Uses> h(r, u);
  WordLook& k = h.k;
  const Span w = k.at(word_start.get(r));
  if (!w) return false;
  const Span m1 = k.left_of(w.start), m2 = k.left_of(m1.start), p1 = k.right_of(w.end), p2 = k.right_of(p1.end);
  (void)word_end;
  if ((h.unstressed(m1) && h.unstressed(m2) && h.unstressed(p1)) || (h.unstressed(m1) && h.unstressed(p1) && h.unstressed(p2)))
    return h.stress(w, u.stressed);
  return false;
}

#define STATE_NAME_USES(X)                 \
  X(Stream, word, "word")                  \
  X(Stream, inp, "inp")                    \
  X(Fence, phrase, "inton_phr")            \
  X(Set, one_word, "state_names")          \
  X(Set, two_words, "two_word_state_names")
RVM_USES(StateNameUses, STATE_NAME_USES);

bool state_name_leftward(rvm::Rule& r, const StateNameUses& u, rvm::PtrVar start, rvm::PtrVar end) {
  WordLook k(r, u.word, u.inp, u.phrase);
  if (k.in_set(u.one_word, start.get(r), end.get(r))) return true;
  const Span before = k.left_of(start.get(r));
  return before && k.in_set(u.two_words, before.start, end.get(r));
}

#define LIKE_THIS_USES(X)               \
  LOCATIVE_COMMON(X)                    \
  X(Value, lik, "word.subcat=lik")      \
  X(Value, pro, "word.category=pro")    \
  X(Value, dem, "word.category=dem")    \
  X(Value, so, "word.subcat=so")
RVM_USES(LikeThisUses, LIKE_THIS_USES);

// "like this", "like that", "like so" at a phrase's end keep the level
// the word has.
bool handle_like_this(rvm::Rule& r, const LikeThisUses& u) {
  WordLook k(r, u.word, u.inp, u.phrase);
  const Span w = k.at(u.cur_start.get(r));
  const Span m1 = k.left_of(w.start);
  return k.is(m1, u.lik) && k.left_of(m1.start) && k.is_any(w, u.pro, u.dem, u.so) && k.ends_phrase(w);
}

constexpr char kSoIsThis[] = "dem.so dem.nor dem.as dem.yet";
constexpr char kDemNouns[] = "dem.way dem.time dem.kind dem.sort";

#define DEM_USES(X)                                \
  LOCATIVE_COMMON(X)                               \
  X(Stream, phrases, "inton_phr")                  \
  X(Value, dem, "word.category=dem")               \
  X(Value, subj, "word.subcat=subj")               \
  X(Value, aux, "word.category=aux")               \
  X(Value, contrac_no, "word.contrac=no")          \
  X(Value, that, "word.subcat=that")               \
  X(Value, verb, "word.category=verb")             \
  X(Value, than, "word.subcat=than")               \
  X(Value, adv, "word.category=adv")               \
  X(Value, ly, "word.subcat=ly")                   \
  X(Value, so, "word.subcat=so")                   \
  X(Value, prep, "word.category=prep")             \
  X(Value, lik, "word.subcat=lik")                 \
  X(Value, conj, "word.category=conj")             \
  X(Value, be, "word.subcat=be")                   \
  X(Value, ed, "word.subcat=ed")                   \
  X(Value, wh, "word.category=wh")                 \
  X(Value, wh_question, "inton_phr.type=wh?")      \
  X(Text, one, "dem.one")                          \
  X(Texts, so_is, kSoIsThis)                       \
  X(Text, with, "dem.with")                        \
  X(Text, at, "dem.at")                            \
  X(Text, which, "dem.which")                      \
  X(Texts, nouns, kDemNouns)                       \
  X(Text, those, "dem.those")                      \
  X(Rule, priority1, "priority1_str_situation")
RVM_USES(DemUses, DEM_USES);

bool handle_dem(rvm::Rule& r, const DemUses& u, rvm::PtrVar phrase_start) {
  Locative<DemUses> h(r, u);
  WordLook& k = h.k;
  const Span w = k.at(u.cur_start.get(r));
  if (!w) return false;
  const Span m1 = k.left_of(w.start), m2 = k.left_of(m1.start), p1 = k.right_of(w.end);
  // 1. "So is this", "Nor am I": the subject after the auxiliary.
  const bool one = k.begins_to_word(w.start, {&u.one});
  if ((k.is_any(w, u.dem, u.subj) || one) && k.ends_phrase(w) && k.is(m1, u.aux) && k.is(m1, u.contrac_no) && m2) {
    for (const rvm::use::Text& t : u.so_is)
      if (k.spells(m2.start, m1.start, {&t})) {
        u.handled.set(r, m2.start);
        h.stress(m1, u.reduced);
        return h.stress(w, u.stressed);
      }
  }
  // 2. "so that this works": a that-clause's demonstrative subject.
  if (k.is(m1, u.that) && k.is(w, u.dem) && k.is_any(p1, u.verb, u.aux)) {
    u.handled.set(r, m1.start);
    return h.stress(w, u.unstressed);
  }
  // 3. After the phrase start, than, an adverb, so, a preposition, a
  // conjunction or be.
  const bool context = k.begins_phrase(w) || k.is(m1, u.than) || (k.is(m1, u.adv) && !k.is(m1, u.ly)) ||
                       k.is(m1, u.so) || (k.is(m1, u.prep) && !k.is(m1, u.lik)) || k.is(m1, u.conj) || k.is(m1, u.be);
  // 4. "Where's this?", "What is that?": the wh-question's demonstrative.
  // Its be also opens case 3, which would end the rule before it: it is
  // asked first, so that it can apply at all.
  const bool wh_be = (k.is(m1, u.wh) && k.is(m1, u.be)) || (k.is(m1, u.be) && k.is(m1, u.contrac_no) && k.is(m2, u.wh));
  if (wh_be && k.is(w, u.dem) && k.ends_phrase(w) && r.token_is(r.next_token(phrase_start.get(r), u.phrases), u.wh_question))
    return h.stress(w, u.stressed);
  if (context && k.is_any(w, u.dem, u.that)) {
    if (!p1) {
      if (k.begins(m1, u.with) || k.begins(m1, u.at)) {
        u.handled.set(r, m1.start);
        return h.stress(w, u.stressed);
      }
      return false;
    }
    bool noun_like = false;
    for (const rvm::use::Text& t : u.nouns) noun_like = noun_like || k.begins(p1, t);
    const bool leads = ((k.begins_phrase(w) || k.is(m1, u.than)) && k.is(p1, u.prep)) || k.spells(p1, u.which) ||
                       (!k.is(w, u.that) && noun_like) ||
                       (!k.is(m1, u.than) && !k.is(m1, u.prep) && !k.is(w, u.that) && k.is_any(p1, u.verb, u.aux)) ||
                       (k.begins(w, u.those) && k.is(p1, u.ed));
    if (!leads) return false;
    if (r.call(u.priority1, u.cur_start, u.cur_end)) return true;
    return h.stress(w, u.unstressed);
  }
  return false;
}

constexpr char kThereObjects[] = "there.obj_do there.obj_see there.obj_go there.obj_leave";

#define THERE_USES(X)                              \
  LOCATIVE_COMMON(X)                               \
  X(Stream, phrases, "inton_phr")                  \
  X(Ptr, left1_start, "left1_word_start")          \
  X(Ptr, left1_end, "left1_word_end")              \
  X(Ptr, right1_start, "right1_word_start")        \
  X(Ptr, right1_end, "right1_word_end")            \
  X(Value, letcase_upper, "inp.letcase=upper")     \
  X(Value, letcase_lower, "inp.letcase=lower")     \
  X(Value, there, "word.category=there")           \
  X(Value, prep, "word.category=prep")             \
  X(Value, det, "word.category=det")               \
  X(Value, quant, "word.category=quant")           \
  X(Value, adj, "word.category=adj")               \
  X(Value, noun, "word.category=noun")             \
  X(Value, conj, "word.category=conj")             \
  X(Value, wh, "word.category=wh")                 \
  X(Value, comp, "word.category=comp")             \
  X(Value, aux, "word.category=aux")               \
  X(Value, verb, "word.category=verb")             \
  X(Value, not_, "word.category=not")              \
  X(Value, adv, "word.category=adv")               \
  X(Value, pro2, "word.category=pro2")             \
  X(Value, dem, "word.category=dem")               \
  X(Value, modal, "word.subcat=modal")             \
  X(Value, hav, "word.subcat=hav")                 \
  X(Value, be, "word.subcat=be")                   \
  X(Value, neg, "word.subcat=neg")                 \
  X(Value, ly, "word.subcat=ly")                   \
  X(Value, coord, "word.subcat=coord")             \
  X(Value, obj, "word.subcat=obj")                 \
  X(Value, subj_obj, "word.subcat=subj_obj")       \
  X(Value, subj, "word.subcat=subj")               \
  X(Value, tim, "word.subcat=tim")                 \
  X(Value, does, "word.subcat=does")               \
  X(Value, one, "word.subcat=one")                 \
  X(Value, only, "word.subcat=only")               \
  X(Value, def, "word.subcat=def")                 \
  X(Value, negat, "word.contrac=negat")            \
  X(Value, contrac_no, "word.contrac=no")          \
  X(Value, auxil, "word.contrac=auxil")            \
  X(Value, wh_question, "inton_phr.type=wh?")      \
  X(Set, destressed_before, "locative_plain_before") \
  X(Set, verbs_before_object, "locative_object_verbs") \
  X(Text, there_word, "there.there")               \
  X(Text, right, "there.right")                    \
  X(Text, no, "there.no")                          \
  X(Text, nor, "there.nor")                        \
  X(Texts, objects, kThereObjects)                 \
  X(Text, in, "there.in")                          \
  X(Text, down, "there.down")                      \
  X(Text, go, "there.go")                          \
  X(Text, get, "there.get")                        \
  X(Text, get_there, "there.get_there")            \
  X(Text, down_here, "there.down_here")            \
  X(Text, down_there, "there.down_there")          \
  X(Text, now, "there.now")                        \
  X(Text, out, "there.out")                        \
  X(Rule, this_and_that, "handle_this_and_that")
RVM_USES(ThereUses, THERE_USES);

// British usage differs in four constructions: after a negation the walk
// goes on with the negation itself; be two words back with a time word
// between keeps the walk where it is; an object two words back counts only
// after a word that gave its stress away; and "down there" holds before a
// preposition too when nothing stressed follows.
template <Variety kVariety>
bool handle_here_and_there(rvm::Rule& r, const ThereUses& u, rvm::PtrVar phrase_end) {
  constexpr bool british = kVariety == Variety::british;
  Locative<ThereUses> h(r, u);
  WordLook& k = h.k;
  const Span w = k.at(u.cur_start.get(r));
  if (!k.is(w, u.there)) return false;
  const Span m1 = k.left_of(w.start), m2 = k.left_of(m1.start), m3 = k.left_of(m2.start);
  const Span p1 = k.right_of(w.end);
  const uint32_t pe = phrase_end.get(r);
  // A: the word before is one that gives its stress to the locative.
  const bool a = k.in_set(u.destressed_before, m1);
  if (a) h.stress(m1, u.unstressed);
  // B: the locative is the last stressed word of its phrase.
  bool b = w.end == pe;
  if (!b && p1) {
    Span x = p1, last = {};
    while (x && h.unstressed(x)) {
      last = x;
      x = k.right_of(x.end);
    }
    b = !x && last && k.touching(last.end, pe);
  }
  const bool there = k.begins(w, u.there_word);
  // 4. Existential there: "There is a cat", "in the box there was".
  if (there) {
    Span x = m1;
    bool groups = true;
    for (int n = 0; n < 8 && groups; ++n) {
      // A group read right to left: a noun, adjectives, an article, the
      // preposition.
      if (!k.is(x, u.noun)) break;
      Span y = k.left_of(x.start);
      while (k.is(y, u.adj)) y = k.left_of(y.start);
      if (k.is_any(y, u.det, u.quant)) y = k.left_of(y.start);
      if (!k.is(y, u.prep)) {
        groups = false;
        break;
      }
      x = k.left_of(y.start);
    }
    const bool front = groups && (!x || k.is_any(x, u.conj, u.wh, u.comp));
    if (!(front && k.is(p1, u.aux))) h.stress(w, u.unstressed);
  }
  // 5. "There isn't", "there was not any": be takes the stress.
  if (!a && there) {
    Span x = p1;
    if (k.is_any(x, u.modal, u.hav)) x = k.right_of(x.end);
    Span n = {};
    if (k.is_any(x, u.not_, u.adv)) {
      n = x;
      x = k.right_of(x.end);
    }
    const Span be = x;
    if (k.is(be, u.aux) && k.is(be, u.be)) {
      auto closes = [&](const Span& y) {
        if (!y) return true;
        if (k.is(y, u.conj)) return true;
        if (k.is(y, u.adv) && !k.is(y, u.ly) && k.ends_phrase(y)) return true;
        const Span z = k.right_of(y.end);
        return k.is(y, u.prep) && z && h.level(z) < u.unstressed.get(r) && k.ends_phrase(z);
      };
      Span y = k.right_of(be.end);
      bool holds = closes(y);
      if (!holds && k.is(y, u.quant) && h.unstressed(y) && !k.is(y, u.neg)) holds = closes(k.right_of(y.end));
      if (holds) {
        u.right1_start.set(r, be.start);
        u.right1_end.set(r, be.end);
        h.stress(be, u.stressed);
        if (k.is(n, u.not_)) h.stress(n, u.reduced);
        return true;
      }
    }
  }
  // 6. "there are some": the quantifier decides.
  {
    Span x = p1;
    if (k.is_any(x, u.modal, u.hav)) x = k.right_of(x.end);
    if (k.is(x, u.not_)) x = k.right_of(x.end);
    if (k.is(x, u.be) && k.is(k.right_of(x.end), u.quant)) return false;
  }
  if (!m1) return true;
  // 8. "right there".
  if (k.spells(m1, u.right)) {
    u.handled.set(r, m1.start);
    return h.stress(w, u.stressed);
  }
  if (r.call(u.this_and_that)) return true;
  // 10. After a negation: "not there", "nobody there".
  if (k.is(m1, u.not_) || (k.is(m1, u.negat) && k.is(m1, u.be)) || k.is(m1, u.pro2) || k.spells(m1, u.no) ||
      k.spells(m1, u.nor)) {
    if (!(k.is(m1, u.coord) && there && (k.is_any(p1, u.aux, u.verb) || k.is(w, u.be)))) h.stress(w, u.stressed);
    if (k.is(m1, u.not_)) h.stress(m1, u.reduced);
    if (!british) u.handled.set(r, m1.start);
    return true;
  }
  // 11. "see you there", "leave it there": the verb before the object.
  if (k.is_any(m1, u.obj, u.subj_obj)) {
    for (const rvm::use::Text& t : u.objects) {
      uint32_t boundary = 0;
      if (k.back_to_word(m1.start, {&t}, &boundary)) {
        u.left1_end.set(r, m1.start);
        u.left1_start.set(r, boundary);
        u.handled.set(r, boundary);
        return h.stress(k.at(boundary), u.stressed);
      }
    }
  }
  // 12. "in there", "down there".
  if (k.spells(m1, u.in) || (k.spells(m1, u.down) && k.spells(w, u.there_word))) {
    u.handled.set(r, m1.start);
    return h.stress(m1, u.stressed);
  }
  // 13. A capitalised noun and be before the locative: "Is Mary there?"
  if (b) {
    Span noun = {};
    if (k.is(m1, u.be) && k.is(m2, u.noun))
      noun = m2;
    else if (k.is(m1, u.noun) && k.is(m1, u.be) && k.is(m1, u.auxil))
      noun = m1;
    if (noun && !k.is(k.left_of(noun.start), u.det) && k.capitalised(noun, u.letcase_upper, u.letcase_lower)) return true;
  }
  // 14. "go there", "get there".
  if (k.spells(m1, u.go) || k.spells(m1, u.get)) {
    uint32_t at = 0;
    if (k.back(w.end, {&u.get_there}, &at)) {
      const uint32_t boundary = r.context(at, u.word, rvm::Dir::left);
      const Span before = k.left_of(boundary);
      if (k.is(before, u.be)) {
        u.handled.set(r, before.start);
        return h.stress(m1, u.stressed);
      }
    }
    if (k.is(m2, u.pro2)) {
      u.handled.set(r, m2.start);
      return h.stress(m1, u.stressed);
    }
    if (k.is(m2, u.tim) && k.is_any(m3, u.be, u.pro2)) {
      u.handled.set(r, m3.start);
      return h.stress(m1, u.stressed);
    }
    if ((m2 && h.level(m2) >= u.stressed.get(r)) || k.is(m2, u.does)) {
      u.handled.set(r, m1.start);
      return true;
    }
    return h.stress(w, u.stressed);
  }
  // 15. "is there" at the end: "Who is there?"
  if (b && k.is(m1, u.be)) {
    u.handled.set(r, m1.start);
    return h.stress(w, u.stressed);
  }
  // 16. be two words back.
  if (k.is(m2, u.be) && (a || k.is(m1, u.tim))) {
    if (!british || a) u.handled.set(r, m2.start);
    return h.stress(w, u.stressed);
  }
  // 17. An object two words back, or after prepositions and a verb of
  // putting: "put the book on the table there".
  if ((!british || a) && k.is_any(m2, u.obj, u.subj_obj)) {
    u.handled.set(r, m2.start);
    return h.stress(w, u.stressed);
  }
  {
    Span x = m1;
    for (int n = 0; n < 2 && k.is(x, u.prep); ++n) x = k.left_of(x.start);
    if (k.is_any(x, u.obj, u.subj_obj)) {
      const Span verb = k.left_of(x.start);
      if (k.in_set(u.verbs_before_object, verb)) {
        u.handled.set(r, verb.start);
        return h.stress(w, u.stressed);
      }
    }
  }
  // 18. "down here": the locative takes the stress from the adverb.
  if (m1 && (k.spells(m1.start, w.end, {&u.down_here}) || k.spells(m1.start, w.end, {&u.down_there})) &&
      (!k.is(p1, u.prep) || (british && b))) {
    u.handled.set(r, m1.start);
    h.stress(m1, u.reduced);
    return h.stress(w, u.stressed);
  }
  // 19. "Where is he there now?"-like questions: a wh-question's subject.
  if (k.is_any(m1, u.subj, u.subj_obj, u.dem) && k.is(m2, u.aux) && k.is(m2, u.be) && k.is(m2, u.contrac_no) &&
      (w.end == pe || (k.begins(w.end, {&u.now}))) &&
      r.token_is(r.next_token(pe, u.phrases, rvm::Dir::left), u.wh_question)) {
    u.handled.set(r, m2.start);
    return h.stress(w, u.stressed);
  }
  // 20. "out there".
  if (k.spells(m1, u.out)) {
    u.handled.set(r, m1.start);
    h.stress(m1, u.unstressed);
    return h.stress(w, u.stressed);
  }
  // 21. "the only one there": the locative after a stressed head keeps
  // its level.
  if (b) {
    Span x = m1;
    if (h.unstressed(x) && !k.is(x, u.one)) x = k.left_of(x.start);
    int heads = 0;
    while (x && (k.is(x, u.one) || !h.unstressed(x))) {
      ++heads;
      x = k.left_of(x.start);
    }
    if (heads > 0 && k.is(x, u.only) && k.is(k.left_of(x.start), u.def)) return true;
  }
  if (a) {
    u.handled.set(r, m1.start);
    return h.stress(w, u.unstressed);
  }
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(priority1_str_situation, 16);
RVM_SHARED_LOCALS(state_name_leftward, 16);
RVM_SHARED_LOCALS(handle_like_this, 16);
RVM_SHARED_LOCALS(handle_dem, 16);
ENUS_SHARED_VARIETIES(handle_here_and_there, handle_here_and_there, 24);

}  // namespace enus61
