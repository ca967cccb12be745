// The stress of the short, common verbs in a phrase: get, and the short
// verbs that an auxiliary, a pronoun or a noun before them leaves
// unstressed ("I can go there") unless the phrase ends on them or they
// carry what follows ("where did you get it", "we got up").
#include "Engine/Languages/enus61/enus61_frame.h"
#include "Engine/Languages/enus61/stress/phrase_words.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace enus61 {
namespace {

using stress::PhraseWords;
using stress::Word;

// ---------------------------------------------------------------------------
// get.

constexpr char kGetForms[] = "get.get get.gets get.got get.gotten";
constexpr char kGetPlainPreps[] = "get.up get.to";

#define GET_USES(X)                                 \
  X(Stream, word, "word")                           \
  X(Fence, phrase, "inton_phr")                     \
  X(Stream, inp, "inp")                             \
  X(Field, stress_level, "word.stress_level")       \
  X(Short, stressed, "stress_high")                 \
  X(Ptr, cur_word_start, "cur_word_start")          \
  X(Ptr, next_word_start, "next_word_start")        \
  X(Ptr, sentence_start, "sentence_start_ptr")      \
  X(Value, subj, "word.subcat=subj")                \
  X(Value, subj_obj, "word.subcat=subj_obj")        \
  X(Value, obj, "word.subcat=obj")                  \
  X(Value, inf, "word.subcat=inf")                  \
  X(Value, ed, "word.subcat=ed")                    \
  X(Value, poss, "word.subcat=poss")                \
  X(Value, foreign, "word.subcat=foreign")          \
  X(Value, dem, "word.category=dem")                \
  X(Value, noun, "word.category=noun")              \
  X(Value, det, "word.category=det")                \
  X(Value, adj, "word.category=adj")                \
  X(Value, prep, "word.category=prep")              \
  X(Value, conj, "word.category=conj")              \
  X(Value, adv, "word.category=adv")                \
  X(Value, verb, "word.category=verb")              \
  X(Value, there, "word.category=there")            \
  X(Texts, forms, kGetForms)                        \
  X(Text, form, "get.get")                          \
  X(Text, particle, "get.up")                       \
  X(Text, left_ending, "get.left_ending")           \
  X(Texts, plain_preps, kGetPlainPreps)             \
  X(Rule, mark, "mark_word_stress")
RVM_USES(GetUses, GET_USES);

bool handle_get(rvm::Rule& r, const GetUses& u) {
  PhraseWords w(r, u.word, u.inp, u.phrase, u.stress_level, u.mark);
  const Word get = w.at(u.cur_word_start.get(r));
  if (!w.exactly_any(get, u.forms)) return false;
  const int16_t stressed = u.stressed.get(r);
  const Word prev = w.before(get), next = w.after(get);
  auto object = [&](const Word& x) { return w.is_any(x, {&u.obj, &u.subj_obj, &u.dem}); };
  auto mark = [&] { return w.mark(get, stressed), true; };
  // "I get it", "we got".
  if (w.is_any(prev, {&u.subj, &u.subj_obj}) && (w.ends_phrase(get) || (object(next) && w.ends_phrase(next))))
    return mark();
  // "get up", but not "the man who ... got up the hill": a noun before
  // and a determiner, possessive or noun after the particle.
  if (w.exactly(w.at(u.next_word_start.get(r)), u.particle)) {
    bool noun_phrase_use = false;
    if (w.is(prev, u.noun) && w.is_any(w.after(next), {&u.det, &u.poss, &u.noun}))
      for (Word x = prev; x && !noun_phrase_use; x = w.before(x)) noun_phrase_use = w.ends_with(x, u.left_ending);
    if (!noun_phrase_use) return mark();
  }
  // "hard to get (at) (it)".
  if (w.exactly(get, u.form) && w.is(prev, u.inf) && w.is_any(w.before(prev), {&u.adj, &u.ed})) {
    Word at = get;
    Word p = w.after(at);
    const bool has_prep = w.is(p, u.prep) && !w.is(p, u.foreign);
    if (has_prep) at = p;
    if (w.is_any(w.after(at), {&u.obj, &u.subj_obj})) at = w.after(at);
    if (w.ends_phrase(at) || w.is(w.after(at), u.conj)) {
      if (next && w.is(next, u.prep) && !w.exactly_any(next, u.plain_preps)) w.mark(next, stressed);
      return mark();
    }
  }
  // "to get it", "you got them back".
  if ((w.level(prev) < 0 || w.is(prev, u.verb)) && prev && object(next) &&
      (w.ends_phrase(next) || w.is_any(w.after(next), {&u.conj, &u.adv, &u.prep})))
    return mark();
  // "get there", "got to", "get in (it)".
  if (w.is(next, u.there) || w.is(next, u.inf) || (w.is(next, u.prep) && w.level(next) <= 0)) {
    Word at = next;
    if (object(w.after(at))) at = w.after(at);
    if (w.ends_phrase(at) || w.is(w.after(at), u.prep)) return mark();
  }
  if (prev && w.level(prev) < 0 && w.ends_phrase(get)) return mark();
  // "Get!" opening the sentence.
  if (w.exactly(get, u.form) && r.only_marks_to(u.word, r.ptr_local(get.start), u.sentence_start, rvm::leftwards,
                                                rvm::unfenced))
    return mark();
  return true;
}


// ---------------------------------------------------------------------------
// Short verbs after the words that leave them unstressed.


#define DESTRESS_SHORT_USES(X)                        \
  X(Stream, word, "word")                             \
  X(Fence, phrase, "inton_phr")                       \
  X(Stream, inp, "inp")                               \
  X(Stream, morph, "morph")                           \
  X(Field, stress_level, "word.stress_level")         \
  X(Short, stressed, "stress_high")                   \
  X(Short, unstressed, "unstressed")                  \
  X(Ptr, cur_word_start, "cur_word_start")            \
  X(Ptr, cur_word_end, "cur_word_end")                \
  X(Ptr, resume, "stress_resume_ptr")                 \
  X(Value, aux, "word.category=aux")                  \
  X(Value, noun, "word.category=noun")                \
  X(Value, pro, "word.category=pro")                  \
  X(Value, pro2, "word.category=pro2")                \
  X(Value, undef, "word.category=undef")              \
  X(Value, dem, "word.category=dem")                  \
  X(Value, wh, "word.category=wh")                    \
  X(Value, adv, "word.category=adv")                  \
  X(Value, prep, "word.category=prep")                \
  X(Value, conj, "word.category=conj")                \
  X(Value, verb, "word.category=verb")                \
  X(Value, be, "word.subcat=be")                      \
  X(Value, hav, "word.subcat=hav")                    \
  X(Value, modal, "word.subcat=modal")                \
  X(Value, does, "word.subcat=does")                  \
  X(Value, get, "word.subcat=get")                    \
  X(Value, inf, "word.subcat=inf")                    \
  X(Value, coord, "word.subcat=coord")                \
  X(Value, subj, "word.subcat=subj")                  \
  X(Value, obj, "word.subcat=obj")                    \
  X(Value, subj_obj, "word.subcat=subj_obj")          \
  X(Value, one, "word.subcat=one")                    \
  X(Value, ed, "word.subcat=ed")                      \
  X(Value, ing, "word.subcat=ing")                    \
  X(Value, negat, "word.contrac=negat")               \
  X(Value, contrac_no, "word.contrac=no")             \
  X(Value, sg, "word.number=sg")                      \
  X(Value, ambig, "word.number=ambig")                \
  X(Set, final_verbs, "short_verbs_kept_phrase_final") \
  X(Set, kept_verbs, "short_verbs_kept_before_weak")  \
  X(Set, infinitives, "short_verbs_kept_after_to")    \
  X(Set, perfect_words, "perfect_question_words")     \
  X(Text, suffix, "short_verb.suffix")                \
  X(Text, suffix_before, "short_verb.suffix_before")  \
  X(Text, lic_six, "short_verb.really")               \
  X(Text, lic_tail, "short_verb.ever")                \
  X(Text, lic_one, "short_verb.n")                    \
  X(Text, lic_two, "short_verb.al")                   \
  X(Text, lic_two_b, "short_verb.so")                 \
  X(Text, lic_four, "short_verb.ways")                \
  X(Text, after_negation, "short_verb.after_negation") \
  X(Text, prefix, "short_verb.prefix")                \
  X(Text, next_word, "short_verb.next_word")          \
  X(Rule, mark, "mark_word_stress")
RVM_USES(DestressShortUses, DESTRESS_SHORT_USES);

bool destress_short_verbs(rvm::Rule& r, const DestressShortUses& u, rvm::PtrVar phrase_end) {
  PhraseWords w(r, u.word, u.inp, u.phrase, u.stress_level, u.mark);
  const Word verb = w.at(u.cur_word_start.get(r));
  if (!verb) return false;
  const int16_t zero = u.unstressed.get(r), stressed = u.stressed.get(r);
  auto low = [&](const Word& x) { return x && w.level(x) <= 0; };
  auto negated = [&](const Word& x) { return w.is(x, u.negat); };
  auto licenser = [&](const Word& x) {
    return (w.is(x, u.modal) && !negated(x)) || (w.is(x, u.does) && !negated(x)) || negated(x) ||
           w.is_any(x, {&u.noun, &u.get, &u.pro2, &u.undef, &u.dem, &u.wh, &u.inf, &u.coord}) ||
           (w.is(x, u.adv) && w.level(x) >= stressed);
  };
  const Word prev = w.before(verb), next = w.after(verb);
  Word x;
  const bool aux_before = w.is(prev, u.aux) && w.is_any(prev, {&u.be, &u.hav}) && !negated(prev);
  if (aux_before && licenser(w.before(prev))) x = w.before(prev);
  else if (licenser(prev)) x = prev;
  if (!x) {
    // A subject before it and a stressed word after: "we go home".
    Word s = prev;
    if (w.is(prev, u.aux) && w.is_any(prev, {&u.be, &u.hav}) && w.is(prev, u.contrac_no) &&
        w.is_any(w.before(prev), {&u.subj, &u.obj, &u.subj_obj, &u.one}))
      s = w.before(prev);
    if (!w.is_any(s, {&u.subj, &u.obj, &u.subj_obj, &u.one}) || w.is(verb, u.does) || !next || w.level(next) <= 0 ||
        w.is(next, u.prep))
      return false;
    w.mark(verb, zero);
    r.mark(u.verb, u.cur_word_start, u.cur_word_end);
    return true;
  }
  if (w.is(verb, u.undef)) {
    r.mark(u.verb, u.cur_word_start, u.cur_word_end);
    // A verb in -s (or -es) split off as its ending is singular.
    const rvm::PtrVar at = r.ptr_local(verb.end);
    bool singular = false;
    if (r.scan(at, u.inp, rvm::leftwards) && r.text(u.suffix)) {
      r.keep_scan(at);
      singular = r.on_stream(at.get(), u.morph);
      if (!singular && r.scan(at, u.inp, rvm::leftwards) && r.text(u.suffix_before) && r.keep_scan(at))
        singular = r.on_stream(at.get(), u.morph);
    }
    if (singular) r.mark(u.sg, u.cur_word_start, u.cur_word_end);
    else if (!w.is_any(verb, {&u.ed, &u.ing})) r.mark(u.ambig, u.cur_word_start, u.cur_word_end);
  }
  const bool at_end = verb.end == phrase_end.get() || r.only_marks_to(u.word, u.cur_word_end, phrase_end, rvm::rightwards);
  const bool boundary_after = w.ends_phrase(verb);
  // The cases that keep the verb's stress.
  auto keeps = [&]() -> bool {
    if (w.begins_phrase(prev) && at_end) return true;
    if (next && !at_end) {
      bool all_low = true;
      for (Word y = next; y && all_low; y = w.after(y)) all_low = low(y);
      if (all_low) return true;
    }
    if (verb.end == phrase_end.get() && (w.is(verb, u.ing) || w.in_set(verb, u.final_verbs))) return true;
    if (low(prev) && low(w.before(prev)) && low(next)) return true;
    if (w.is_any(prev, {&u.wh, &u.conj}) && (boundary_after || low(next))) return true;
    if (w.is_any(x, {&u.inf, &u.adv}) && verb.end == phrase_end.get()) return u.resume.set(r, x.start);
    if (low(next) && w.in_set(verb, u.kept_verbs)) return true;
    if (w.is(prev, u.be) && w.is(verb, u.ed)) return true;
    const Word before_x = w.before_gap(x);
    if (w.is_any(x, {&u.dem, &u.pro2}) && before_x &&
        ((w.is(before_x, u.hav) && w.is(before_x, u.contrac_no)) || w.in_set(before_x, u.perfect_words)) &&
        w.is(verb, u.ed))
      return u.resume.set(r, before_x.start);
    // "really", "ever", "never", "also", "always".
    if (w.begins(x, u.lic_six) || w.begins(x, u.lic_tail) || w.begins_with(x, {&u.lic_one, &u.lic_tail}) ||
        w.begins_with(x, {&u.lic_two, &u.lic_two_b}) || w.begins_with(x, {&u.lic_two, &u.lic_four}))
      return true;
    if (negated(prev) && w.exactly(next, u.after_negation) && w.ends_phrase(next)) return u.resume.set(r, prev.start);
    if (w.begins(verb, u.prefix) && w.exactly(next, u.next_word)) return true;
    if (w.in_set(verb, u.infinitives) && low(next) && w.is(prev, u.inf)) return u.resume.set(r, prev.start);
    if (w.is_any(next, {&u.obj, &u.subj_obj}) && w.is(prev, u.inf)) return u.resume.set(r, prev.start);
    if ((x.start == w.before(prev).start || x.start == prev.start) &&
        ((w.is(x, u.modal) && !negated(x)) || negated(x)) && (boundary_after || w.is(next, u.conj)))
      return u.resume.set(r, x.start);
    return false;
  };
  if (keeps()) return true;
  w.mark(verb, zero);
  if (w.is(x, u.pro2) || (w.is(x, u.does) && !negated(x))) {
    u.resume.set(r, x.start);
    w.mark(x, stressed);
  }
  return true;
}


// ---------------------------------------------------------------------------
// Modals and auxiliaries in short constructions.

constexpr char kFeelWellWords[] = "aux.well aux.good aux.great";
constexpr char kAuxAfterModal[] = "aux.be aux.do aux.have";
constexpr char kAuxAfterBe[] = "aux.been_back aux.ing_back";
constexpr char kAuxAfterHave[] = "aux.had aux.been aux.done";

#define MODALS_USES(X)                           \
  X(Stream, word, "word")                        \
  X(Fence, phrase, "inton_phr")                  \
  X(Stream, inp, "inp")                          \
  X(Field, stress_level, "word.stress_level")    \
  X(Short, stressed, "stress_high")              \
  X(Short, unstressed, "unstressed")             \
  X(Ptr, cur_word_start, "cur_word_start")       \
  X(Ptr, resume, "stress_resume_ptr")            \
  X(Value, aux, "word.category=aux")             \
  X(Value, pro2, "word.category=pro2")           \
  X(Value, dem, "word.category=dem")             \
  X(Value, adv, "word.category=adv")             \
  X(Value, conj, "word.category=conj")           \
  X(Value, comp, "word.category=comp")           \
  X(Value, not_, "word.category=not")            \
  X(Value, modal, "word.subcat=modal")           \
  X(Value, does, "word.subcat=does")             \
  X(Value, hav, "word.subcat=hav")               \
  X(Value, be, "word.subcat=be")                 \
  X(Value, that, "word.subcat=that")             \
  X(Value, subj, "word.subcat=subj")             \
  X(Value, subj_obj, "word.subcat=subj_obj")     \
  X(Value, one, "word.subcat=one")               \
  X(Value, coord, "word.subcat=coord")           \
  X(Value, so, "word.subcat=so")                 \
  X(Value, too, "word.subcat=too")               \
  X(Value, negat, "word.contrac=negat")          \
  X(Value, auxil, "word.contrac=auxil")          \
  X(Value, vowel, "inp.letter_type=vow")         \
  X(Value, glide, "inp.letter_type=glid")        \
  X(Value, consonant, "inp.letter_type=con")     \
  X(Set, kept_before, "words_before_final_modal") \
  X(Set, feel_verbs, "verbs_of_feeling")         \
  X(Text, left_a, "aux.left_w")                  \
  X(Text, left_b, "aux.left_h")                  \
  X(Text, left_tail, "aux.left_ever")            \
  X(Texts, feel_well, kFeelWellWords)            \
  X(Texts, after_modal, kAuxAfterModal)          \
  X(Texts, after_be, kAuxAfterBe)                \
  X(Texts, after_have, kAuxAfterHave)            \
  X(Rule, mark, "mark_word_stress")
RVM_USES(ModalsUses, MODALS_USES);

// "whoever", "whatever", "however": w (or not), h, a vowel or glide, any
// consonants, ever; the letters of the whole word.
bool ever_word(rvm::Rule& r, const ModalsUses& u, PhraseWords& w, const Word& x) {
  if (!x) return false;
  const rvm::PtrVar at = r.ptr_local(), end = r.ptr_local(x.end);
  for (bool with_w : {false, true}) {
    at.set(r, x.start);
    if (!r.scan(at, u.inp, rvm::rightwards)) return false;
    if (with_w && !r.text(u.left_a)) continue;
    if (!r.text(u.left_b)) continue;
    if (!(r.is(u.vowel) || r.is(u.glide)) || !r.over_token()) continue;
    for (int n = 0; n < 8; ++n) {
      r.keep_scan(at);
      if (r.text(u.left_tail) && r.at(end)) return true;
      if (!(r.scan(at, u.inp, rvm::rightwards) && r.is(u.consonant) && r.over_token())) break;
    }
  }
  (void)w;
  return false;
}

bool handle_phr_final_modal(rvm::Rule& r, const ModalsUses& u, rvm::PtrVar phrase_end) {
  (void)phrase_end;  // the fence: the phrase ends where the scans stop
  PhraseWords w(r, u.word, u.inp, u.phrase, u.stress_level, u.mark);
  const Word cur = w.at(u.cur_word_start.get(r));
  const Word prev = w.before(cur);
  if (!cur || !prev) return false;
  auto full = [&](const Word& x, std::initializer_list<const rvm::use::Value*> v) {
    return w.is(x, u.aux) && w.is_any(x, v) && !w.is(x, u.negat);
  };
  auto ends_or_then = [&](const Word& x, std::initializer_list<const rvm::use::Value*> v) {
    return w.ends_phrase(x) || (full(w.after(x), v) && w.ends_phrase(w.after(x)));
  };
  const Word next = w.after(cur);
  const bool form_a = w.is(cur, u.modal) && !w.is(cur, u.auxil) && full(next, {&u.hav}) &&
                      ends_or_then(next, {&u.be, &u.does});
  const bool form_b = w.is(cur, u.aux) && w.is_any(cur, {&u.modal, &u.does}) && ends_or_then(cur, {&u.be});
  if (!form_a && !form_b) return false;
  const Word prev2 = w.before(prev);
  if (w.in_set(prev2, u.kept_before)) return true;
  if (ever_word(r, u, w, prev2)) return u.resume.set(r, prev2.start);
  const int16_t stressed = u.stressed.get(r);
  if (w.is(prev, u.pro2) || (w.is(prev, u.dem) && !w.is(prev, u.that))) {
    u.resume.set(r, prev.start);
    return w.mark(cur, stressed), true;
  }
  auto subject = [&](const Word& x) { return w.is_any(x, {&u.subj, &u.subj_obj, &u.one}); };
  const Word subj = subject(prev) ? prev : (w.is(prev, u.adv) && subject(prev2) ? prev2 : Word{});
  if (subj) {
    u.resume.set(r, subj.start);
    return w.mark(cur, stressed), true;
  }
  if (w.is(prev, u.coord)) {
    u.resume.set(r, prev.start);
    return w.mark(cur, stressed), true;
  }
  return false;
}

// "I can't", "we don't": the negated modal after its subject.
bool handle_modal_negat(rvm::Rule& r, const ModalsUses& u, rvm::PtrVar phrase_start) {
  (void)phrase_start;
  PhraseWords w(r, u.word, u.inp, u.phrase, u.stress_level, u.mark);
  const Word cur = w.at(u.cur_word_start.get(r));
  const Word prev = w.before(cur);
  uint32_t reached = 0;
  if (w.is_any(prev, {&u.subj, &u.one})) {
    reached = prev.start;
  } else if (w.is(prev, u.subj_obj)) {
    const Word before = w.before(prev);
    if (!before) reached = prev.start;
    else if (w.is_any(before, {&u.conj, &u.comp}) && !w.before(before)) reached = before.start;
  }
  if (reached == 0) return false;
  if (!(w.is(cur, u.aux) && w.is_any(cur, {&u.modal, &u.does}) && w.is(cur, u.negat))) return false;
  u.resume.set(r, reached);
  w.mark(cur, u.stressed.get(r));
  return true;
}

// Two auxiliaries: the first takes the stress ("you could be", not
// before be, do or have; "was being", "has been" not).
bool handle_aux_aux(rvm::Rule& r, const ModalsUses& u) {
  PhraseWords w(r, u.word, u.inp, u.phrase, u.stress_level, u.mark);
  const Word cur = w.at(u.cur_word_start.get(r));
  const Word prev = w.before(cur);
  if (!cur || !prev) return false;
  auto none = [&](auto&& listed, const rvm::use::Texts& ts) {
    for (const rvm::use::Text& t : ts)
      if (listed(t)) return false;
    return true;
  };
  const bool aux = w.is(cur, u.aux);
  const bool takes =
      (w.is(cur, u.modal) && w.is(prev, u.modal)) ||
      (aux && w.is(prev, u.modal) && none([&](const rvm::use::Text& t) { return w.exactly(cur, t); }, u.after_modal)) ||
      (aux && w.is(prev, u.aux) && w.is(prev, u.be) &&
       none([&](const rvm::use::Text& t) { return w.ends_with(cur, t); }, u.after_be)) ||
      (aux && w.is(prev, u.aux) && w.is(prev, u.hav) &&
       none([&](const rvm::use::Text& t) { return w.begins(cur, t); }, u.after_have));
  if (!takes) return false;
  u.resume.set(r, prev.start);
  w.mark(prev, u.stressed.get(r));
  return true;
}

// "I don't feel well": the word of well-being loses its stress to the verb.
bool handle_dont_feel_well(rvm::Rule& r, const ModalsUses& u) {
  PhraseWords w(r, u.word, u.inp, u.phrase, u.stress_level, u.mark);
  const Word cur = w.at(u.cur_word_start.get(r));
  if (!cur) return false;
  for (bool with_modifier : {true, false}) {
    Word modifier, at = cur;
    if (with_modifier) {
      modifier = w.before(cur);
      if (!w.is_any(modifier, {&u.adv, &u.so, &u.too, &u.dem})) continue;
      at = modifier;
    }
    const Word verb = w.before_gap(at);
    const Word negation = w.before_gap(verb);
    if (!verb || !(w.is(negation, u.negat) || w.is(negation, u.not_))) continue;
    if (!w.exactly_any(cur, u.feel_well) || !w.in_set(verb, u.feel_verbs)) continue;
    u.resume.set(r, verb.start);
    const int16_t zero = u.unstressed.get(r);
    w.mark(cur, zero);
    if (modifier) w.mark(modifier, zero);
    return true;
  }
  return false;
}

}  // namespace

RVM_SHARED_LOCALS(handle_get, 16);
RVM_SHARED_LOCALS(handle_phr_final_modal, 24);
RVM_SHARED_LOCALS(handle_modal_negat, 16);
RVM_SHARED_LOCALS(handle_aux_aux, 16);
RVM_SHARED_LOCALS(handle_dont_feel_well, 16);
RVM_SHARED_LOCALS(destress_short_verbs, 24);

}  // namespace enus61
