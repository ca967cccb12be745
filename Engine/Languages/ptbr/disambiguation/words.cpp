// The words that have a rule of their own, each named after its word:
// cedo and como (eu cedo, eu como: the verb, with its open vowel),
// acerca, sobre and segundo (verb, adverb, noun or preposition), muito,
// mais and mesmo (noun or adjective against adverb), colher (the noun,
// with its open e, against the infinitive). Each chooses its reading by
// the first test that holds, then writes the reading's marks in order; a
// mark that cannot be written ends the marking, and the rule still
// succeeds.
#include "Engine/Languages/ptbr/disambiguation/disambiguation.h"

namespace ptbr::disambiguation {

using rvm::PtrVar;

#define WORD_RULE_USES(X)                              \
  PTBR_DISAMBIGUATION_MARKS(X)                         \
  X(Rule, followed_by_hyphen, "followed_by_hyphen")   \
  X(Rule, mark_stress, "mark_word_stress")

// An enclitic pronoun after a hyphen: cedo-lhe, acerca-se.
template <class U>
bool enclitic_after_hyphen(rvm::Rule& r, const U& u, const Around<U>& w) {
  return r.call(u.followed_by_hyphen, w.s, w.e) && w.any(w.next(), u.pro, u.pro_det, u.a);
}

// stress level := k, written on the word whatever the user annotated.
template <class U>
bool stress_direct(const Around<U>& w, int k) {
  return w.mark(w.u.stress_level, k);
}
// mark_word_stress k, which keeps a user's stress.
template <class U>
bool stress_unless_annotated(rvm::Rule& r, const U& u, const Around<U>& w, int k) {
  return r.call(u.mark_stress, w.s, r.int_local(k));
}

#define CEDO_COMO_USES(X)                              \
  WORD_RULE_USES(X)                                    \
  X(Text, g2, "disambiguation.G2")                     \
  X(Streams, subject_edge, "disambiguation.subject_edge") \
  X(Text, pe, "disambiguation.PE")                     \
  X(Text, po, "disambiguation.PO")
RVM_USES(CedoComoUses, CEDO_COMO_USES);

// Right after the subject pronoun written G2, a word of its own: the
// characters are read from the end of the word before (past the marks
// of the word stream at the word), and the position before them is a
// boundary of the listed stream.
bool after_subject_g2(rvm::Rule& r, const CedoComoUses& u, const Around<CedoComoUses>& w) {
  const uint32_t from = r.last_mark(w.start, u.word, rvm::Dir::left);
  const std::vector<uint32_t> cs = w.chars_before_mark(from, u.g2.count);
  if (static_cast<int>(cs.size()) != u.g2.count || !pw::spelled(r, cs, u.g2)) return false;
  const uint32_t before = rvm::tok_left(cs.front());
  for (int i = 0; i < u.subject_edge.count; ++i) {
    const int32_t s = u.subject_edge.data()[i];
    if (!r.boundary_over_marks(before, u.inp, s, rvm::Dir::left) &&
        !r.boundary_over_marks(before, u.inp, s, rvm::Dir::right))
      return false;
  }
  return true;
}

// The verb reading of cedo and como: the open vowel in the second phone.
bool mark_verb_with_open_vowel(rvm::Rule& r, const CedoComoUses& u, const Around<CedoComoUses>& w, const Text& vowel) {
  w.mark(u.verb) && w.mark(u.inflect) && w.mark(u.sg) && stress_direct(w, 1) && w.replace_phone(2, vowel) &&
      stress_unless_annotated(r, u, w, 1);
  return true;
}

bool disambiguate_cedo(rvm::Rule& r, const CedoComoUses& u, PtrVar word, PtrVar word_end) {
  const Around<CedoComoUses> w(r, u, word, word_end);
  if (after_subject_g2(r, u, w) || enclitic_after_hyphen(r, u, w)) return mark_verb_with_open_vowel(r, u, w, u.pe);
  w.mark(u.adv) && w.mark(u.timex) && stress_unless_annotated(r, u, w, 0);
  return true;
}
RVM_SHARED_LOCALS(disambiguate_cedo, 12);

// como before a clause's verb: any nouns or adjectives, perhaps a
// pronoun, then an inflected verb or an infinitive (como os meninos
// fazem, como ele fez, como fazer).
bool before_clause_verb(const CedoComoUses& u, const Around<CedoComoUses>& w) {
  uint32_t t = w.next();
  for (int n = 0; w.is(t, u.nounadj) && n < pw::kMaxWords; ++n) t = w.after(t);
  if (w.is(t, u.pro)) t = w.after(t);
  return w.any(t, u.inflect, u.inf);
}

bool disambiguate_como(rvm::Rule& r, const CedoComoUses& u, PtrVar word, PtrVar word_end) {
  const Around<CedoComoUses> w(r, u, word, word_end);
  if (after_subject_g2(r, u, w) || enclitic_after_hyphen(r, u, w)) return mark_verb_with_open_vowel(r, u, w, u.po);
  if (before_clause_verb(u, w)) {
    w.mark(u.subord) && w.mark(u.como_cat) && w.mark(u.interrog) && stress_unless_annotated(r, u, w, -1);
    return true;
  }
  if (!w.any(w.next(), u.det, u.nounadj, u.pro, u.coord) && !w.last_pass()) return false;
  w.mark(u.coord) && w.mark(u.como_cat) && stress_unless_annotated(r, u, w, -1);
  return true;
}
RVM_SHARED_LOCALS(disambiguate_como, 12);

#define ACERCA_SOBRE_USES(X) \
  WORD_RULE_USES(X)          \
  X(Text, pe, "disambiguation.PE") \
  X(Text, po, "disambiguation.PO")
RVM_USES(AcercaSobreUses, ACERCA_SOBRE_USES);

// acerca de: the adverb; else the verb (ele acerca-se), its e open.
bool disambiguate_acerca(rvm::Rule& r, const AcercaSobreUses& u, PtrVar word, PtrVar word_end) {
  const Around<AcercaSobreUses> w(r, u, word, word_end);
  if (w.is(w.next(), u.prep)) {
    w.mark(u.adv) && stress_unless_annotated(r, u, w, 0);
    return true;
  }
  w.mark(u.verb) && w.mark(u.inflect) && w.mark(u.sg) && w.replace_phone(-4, u.pe) &&
      stress_unless_annotated(r, u, w, 1);
  return true;
}
RVM_SHARED_LOCALS(disambiguate_acerca, 12);

// o sobre (the noun); sobre-lhe, sobre de, do que não sobre (the verb,
// its o open); else the preposition.
bool disambiguate_sobre(rvm::Rule& r, const AcercaSobreUses& u, PtrVar word, PtrVar word_end) {
  const Around<AcercaSobreUses> w(r, u, word, word_end);
  const uint32_t prev = w.prev(), prev2 = w.prev2(), p3 = w.before(prev2);
  if (w.is(prev, u.det) && w.is(prev, u.sg) && w.is(prev, u.def)) {
    w.mark(u.nounadj) && w.mark(u.sg) && stress_direct(w, 1) && stress_unless_annotated(r, u, w, 1);
    return true;
  }
  const bool verb = enclitic_after_hyphen(r, u, w) || w.is(w.next(), u.prep) ||
                    (w.is(prev, u.relpro) && w.is(prev2, u.prep)) ||
                    (w.is(prev, u.neg) && w.is(prev2, u.relpro) && w.is(p3, u.prep));
  if (verb) {
    w.mark(u.verb) && w.mark(u.inflect) && w.mark(u.sg) && stress_direct(w, 1) && w.replace_phone(2, u.po) &&
        stress_unless_annotated(r, u, w, 1);
    return true;
  }
  if (!w.last_pass()) return false;
  w.mark(u.prep) && stress_direct(w, 0) && stress_unless_annotated(r, u, w, -1);
  return true;
}
RVM_SHARED_LOCALS(disambiguate_sobre, 12);

#define SEGUNDO_USES(X) \
  WORD_RULE_USES(X)     \
  X(Ptr, major_start, "major_phrase_start")
RVM_USES(SegundoUses, SEGUNDO_USES);

// Segundo ele, ...: the preposition opening the phrase; o segundo, um
// segundo: the noun; segundo a lei, segundo ela: the preposition.
bool disambiguate_segundo(rvm::Rule& r, const SegundoUses& u, PtrVar word, PtrVar word_end) {
  const Around<SegundoUses> w(r, u, word, word_end);
  const uint32_t self = w.self(), prev = w.prev(), next = w.next();
  const uint32_t major = u.major_start.get(r);
  const bool opens_major = major != 0 && (major == w.start || r.only_marks_between(major, w.start, u.word) ||
                                          r.only_marks_between(w.start, major, u.word));
  bool noun = false;
  if (opens_major && !w.ends_stretch()) {
    noun = false;
  } else if (w.any(prev, u.a, u.det) || w.any(self, u.num, u.ord)) {
    noun = true;
  } else if (w.is(next, u.a) || (w.is(next, u.det) && !w.is(next, u.prep)) || w.any(next, u.num, u.poss, u.degree) ||
             w.any(next, u.subj, u.obj)) {
    noun = false;
  } else if (!w.last_pass()) {
    return false;
  } else {
    noun = true;
  }
  if (noun) {
    w.mark(u.nounadj) && w.mark(u.sg) && w.mark(u.num);
    return true;
  }
  w.mark(u.prep) && stress_direct(w, 0) && (!opens_major || w.mark(u.sentadv));
  return true;
}
RVM_SHARED_LOCALS(disambiguate_segundo, 12);

#define DEGREE_WORD_USES(X) PTBR_DISAMBIGUATION_MARKS(X)
RVM_USES(DegreeWordUses, DEGREE_WORD_USES);

// é muito (the adjective), trabalha muito (the adverb), muito tempo (the
// adjective); nothing else decides it.
bool disambiguate_muito(rvm::Rule& r, const DegreeWordUses& u, PtrVar word, PtrVar word_end) {
  const Around<DegreeWordUses> w(r, u, word, word_end);
  const uint32_t prev = w.prev();
  const bool adjective = w.is(prev, u.ser);
  if (!adjective && w.is(prev, u.verb) && w.ends_stretch()) return w.mark(u.adv), true;
  if (adjective || (w.begins_stretch() && w.is(w.next(), u.nounadj))) {
    w.mark(u.nounadj) && w.mark(u.sg);
    return true;
  }
  (void)r;
  return false;
}
RVM_SHARED(disambiguate_muito);

// os mais (the noun); quero mais. (the adverb, the phrase's last word);
// mais tempo, mais rápido: the adjective or the adverb by the next word.
bool disambiguate_mais(rvm::Rule& r, const DegreeWordUses& u, PtrVar word, PtrVar word_end) {
  const Around<DegreeWordUses> w(r, u, word, word_end);
  (void)r;
  if (w.is(w.prev(), u.det)) return w.mark(u.nounadj), true;
  if (w.ends_stretch()) return w.mark(u.adv), true;
  if (w.begins_stretch()) return w.mark(w.any(w.next(), u.nounadj, u.noun_verb) ? u.nounadj : u.adv), true;
  if (!w.last_pass()) return false;
  return w.mark(u.adv), true;
}
RVM_SHARED(disambiguate_mais);

// o mesmo, seu mesmo, dois mesmos: the noun or adjective; else, in the
// last pass, the adverb (ele mesmo).
bool disambiguate_mesmo(rvm::Rule& r, const DegreeWordUses& u, PtrVar word, PtrVar word_end) {
  const Around<DegreeWordUses> w(r, u, word, word_end);
  (void)r;
  if (w.any(w.prev(), u.det, u.pro_det, u.poss, u.num)) {
    w.mark(u.nounadj) && w.mark(u.mesmo);
    return true;
  }
  if (!w.last_pass()) return false;
  w.mark(u.adv) && w.mark(u.mesmo);
  return true;
}
RVM_SHARED(disambiguate_mesmo);

#define COLHER_USES(X)                        \
  PTBR_DISAMBIGUATION_MARKS(X)                \
  X(Text, plural_es, "phrasing.plural_es")    \
  X(Text, pe, "disambiguation.PE")            \
  X(Rule, infinitive, "assign_inf_category")
RVM_USES(ColherUses, COLHER_USES);

// a colher, as colheres (the noun, its e open); vou colher (the verb).
bool disambiguate_colher(rvm::Rule& r, const ColherUses& u, PtrVar word, PtrVar word_end) {
  const Around<ColherUses> w(r, u, word, word_end);
  const bool plural = pw::ends_in(r, pw::letters_of(r, u.inp, w.self()), u.plural_es);
  const uint32_t prev = w.prev(), next = w.next();
  bool noun = false;
  if (w.is(prev, u.det) && w.has_number(prev, plural))
    noun = true;
  else if (w.is(prev, u.inflect))
    noun = false;
  else if (w.is(next, u.nounadj) && w.has_number(next, plural))
    noun = true;
  else if (w.begins_stretch())
    noun = false;
  else if (!w.last_pass())
    return false;
  if (noun) {
    w.mark(u.nounadj) && w.mark(plural ? u.pl : u.sg) && w.replace_phone(4, u.pe);
    return true;
  }
  if (w.mark(u.inf)) r.call(u.infinitive, word, word_end);
  return true;
}
RVM_SHARED_LOCALS(disambiguate_colher, 12);

}  // namespace ptbr::disambiguation
