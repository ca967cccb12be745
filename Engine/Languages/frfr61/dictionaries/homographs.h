// What the homograph words of both French programs share: the views of a
// homograph's neighbourhood, and the actions both say alike (tous, cinq,
// dix, est, fils, huit, plus, convient, six ...), each over the program's
// own use list, which holds the rows below and names the program's own
// dialect (own_dialect): a word said so in one dialect only (août,
// messieurs) writes its reading, the program's data's, in that dialect and
// nothing in another. The actions a program says its own way are that
// program's.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "Engine/Languages/frfr61/categories/categories.h"
#include "Engine/Languages/frfr61/dictionaries/dictionaries.h"

namespace frfr61::dictionaries::homographs {

using rvm::Dir;
using rvm::PtrVar;
using Text = rvm::use::Text;

// The actions both programs say alike, and the literals they read.
#define HOMOG_COMMON_ACTIONS(A, X)                                                                                \
  A(X, aout) A(X, tous) A(X, eu) A(X, louis) A(X, christ) A(X, cinq) A(X, dix) A(X, sort) A(X, vis) A(X, est)      \
  A(X, fils) A(X, os) A(X, couvent) A(X, huit) A(X, jean) A(X, lis) A(X, sens) A(X, bis) A(X, temps) A(X, plus)    \
  A(X, convient) A(X, gers) A(X, bus) A(X, six) A(X, content) A(X, resident) A(X, messieurs) A(X, cours)     \
  A(X, neuf)
#define HOMOG_ACTION_USE(X, name) X(Action, a_##name, "fren_homog_words:" #name)

#define HOMOG_COMMON_TEXTS(T, X)                                                                                   \
  T(X, aout) T(X, tous) T(X, eu_capital) T(X, eu) T(X, louis_name) T(X, louis) T(X, christ_short) T(X, christ)      \
  T(X, christ_jesus) T(X, cinq_short) T(X, cinq) T(X, cinq_cent) T(X, cinq_mille) T(X, cinq_s) T(X, dix)            \
  T(X, dix_z) T(X, dix_huit) T(X, dix_neu) T(X, dix_f) T(X, dix_v) T(X, dix_sept) T(X, sort) T(X, vis) T(X, est)    \
  T(X, est_l) T(X, est_nord) T(X, est_sud) T(X, est_allemand) T(X, est_berlin) T(X, est_d) T(X, est_blank_e)       \
  T(X, est_n) T(X, est_t) T(X, fils_thread) T(X, fils_son) T(X, os) T(X, os_un) T(X, couvent_noun)                  \
  T(X, couvent_verb) T(X, huit) T(X, huit_t) T(X, jean_name) T(X, jean) T(X, lis) T(X, lis_blanc) T(X, sens_verb)   \
  T(X, sens) T(X, bis) T(X, bis_verb) T(X, temps) T(X, temps_a) T(X, temps_perdus) T(X, plus) T(X, plus_non)        \
  T(X, plus_en_plus) T(X, plus_pause) T(X, convient_pl) T(X, convient_sg) T(X, convient_il) T(X, convient_elle)     \
  T(X, convient_on) T(X, convient_ne) T(X, gers) T(X, bus_verb) T(X, bus) T(X, six) T(X, content_verb)              \
  T(X, content) T(X, resident_verb) T(X, resident) T(X, messieurs) T(X, cours) T(X, neuf) T(X, neuf_v)         \
  T(X, neuf_ans) T(X, neuf_heure) T(X, neuf_s)
#define HOMOG_TEXT_USE(X, name) X(Text, name, "homog." #name)

#define HOMOG_COMMON_USES(X)                                      \
  X(Stream, inp, "inp")                                           \
  X(Stream, word, "word")                                         \
  X(Stream, phone, "phone")                                       \
  X(Fence, phrase, "inton_phr")                                   \
  X(Dictionary, dict, "fren_homog_words")                         \
  X(Value, liaison, "phone.special=liaison")                      \
  X(Value, upper, "inp.letcase=upper")                            \
  X(Value, nounadj, "word.category=nounadj")                      \
  X(Value, verb, "word.category=verb")                            \
  X(Value, art, "word.category=art")                              \
  X(Value, prep, "word.category=prep")                            \
  X(Value, pro, "word.category=pro")                              \
  X(Value, sg, "word.number=sg")                                  \
  X(Value, pl, "word.number=pl")                                  \
  X(Value, num, "word.cat3=num")                                  \
  X(Value, que, "word.cat3=que")                                  \
  X(Value, c2_ne, "word.cat2=ne")                                 \
  X(Value, c2_neg, "word.cat2=neg")                               \
  X(Value, c2_en, "word.cat2=en")                                 \
  X(Value, c2_de, "word.cat2=de")                                 \
  X(Value, c2_def, "word.cat2=def")                               \
  X(Value, c2_be, "word.cat2=be")                                 \
  X(Value, c2_obj, "word.cat2=obj")                               \
  X(Value, c2_y, "word.cat2=y")                                   \
  X(Value, c2_subj_obj, "word.cat2=subj_obj")                     \
  X(Value, c2_le, "word.cat2=le")                                 \
  X(Value, c2_poss_nom, "word.cat2=poss_nom")                     \
  X(Value, c2_poss, "word.cat2=poss")                             \
  X(Value, c2_subj, "word.cat2=subj")                             \
  X(Field, category, "word.category")                             \
  X(Field, number, "word.number")                                 \
  X(Ptr, match_start, "dict_match_start")                         \
  X(Ptr, match_end, "dict_match_end")                             \
  X(Short, dialect, "fren_dialect")                               \
  X(Text, marker, "homog.marker")                                 \
  X(Text, ending, "homog.ending")                                 \
  X(Text, ending2, "homog.ending2")                               \
  X(Text, liaison_z, "dict.liaison_z")                            \
  X(Text, liaison_t, "dict.liaison_t")                            \
  X(Streams, phrase_edge, "homog.tous.boundary")                  \
  X(Rule, is_proper_name, "is_proper_name")                       \
  X(Rule, find_previous_word, "find_previous_word")               \
  X(Rule, six_dix_final_con, "six_dix_final_con")                 \
  X(Rule, is_prenom_modifier, "is_prenom_modifier")               \
  X(Rule, fils_is_thread, "fils_is_thread")                       \
  HOMOG_COMMON_ACTIONS(HOMOG_ACTION_USE, X)                       \
  HOMOG_COMMON_TEXTS(HOMOG_TEXT_USE, X)

// The views of the word's neighbourhood; each is false where the view does
// not exist (no previous word, no next word, the phrase's edge).
template <class U>
class Homograph {
 public:
  Homograph(rvm::Rule& r, const U& u) : r_(r), u_(u) {}

  uint32_t own() const { return r_.next_token(r_.context(u_.match_start.get(r_), u_.word), u_.word); }
  uint32_t prev() const {
    return r_.token_before(r_.context(u_.match_start.get(r_), u_.word, Dir::left), u_.word, u_.phrase);
  }
  uint32_t next() const { return r_.token_after(r_.context(u_.match_end.get(r_), u_.word), u_.word, 0, u_.phrase); }
  static uint32_t prev_of(const rvm::Rule& r, const U& u, uint32_t token) {
    return token == 0 ? 0 : r.token_before(rvm::tok_left(token), u.word, u.phrase);
  }

  bool tagged(uint32_t token, const rvm::use::Value& v) const { return token != 0 && r_.token_is(token, v); }
  bool capitalised() const {
    const uint32_t first = r_.next_token(r_.context(u_.match_start.get(r_), u_.inp), u_.inp);
    return first != 0 && r_.token_is(first, u_.upper);
  }
  // A word's letters are the literal, whole.
  bool word_is(uint32_t token, const Text& t) const { return categories::word_letters_are(r_, u_, token, t); }
  // A word's letters begin with the parts, in order; with `boundary`, they
  // then end at a word boundary.
  bool word_begins(uint32_t token, std::initializer_list<const Text*> parts, bool boundary = false) const {
    if (token == 0) return false;
    uint32_t at = rvm::tok_left(token);
    for (const Text* t : parts)
      if ((at = read_letters(r_, u_, at, *t, Dir::right)) == 0) return false;
    return !boundary || word_boundary(r_, u_, at);
  }
  // The characters after the word spell the parts (no boundary test unless
  // asked).
  uint32_t after(std::initializer_list<const Text*> parts) const {
    uint32_t at = u_.match_end.get(r_);
    for (const Text* t : parts)
      if ((at = read_letters(r_, u_, at, *t, Dir::right)) == 0) return 0;
    return at;
  }
  // The characters just before the word spell the literal.
  uint32_t before(const Text& t) const { return read_letters(r_, u_, u_.match_start.get(r_), t, Dir::left); }
  // The character before the word is the marker and the word's first
  // letter a capital (Saint-Cloud).
  bool after_marker_capital() const { return before(u_.marker) != 0 && capitalised(); }

  bool insert(const Text& t) const { return r_.insert(t, u_.match_start, u_.match_end); }
  bool append(const Text& t) const { return dictionaries::append(r_, u_, t, u_.match_end); }
  bool liaison(const Text& c) const { return append_liaison(r_, u_, c, u_.match_end); }
  // The dialect in force is the program's own: the one whose reading a
  // word said so in one dialect only takes.
  bool own_dialect() const { return u_.dialect.get(r_) == u_.own_dialect.get(r_); }

 private:
  rvm::Rule& r_;
  const U& u_;
};

// plus: its s said, silent, or left for liaison.
template <class U>
bool plus(rvm::Rule& r, const U& u, const Homograph<U>& h) {
  if (!h.insert(u.plus)) return false;
  const uint32_t own = h.own(), prev = h.prev(), next = h.next();
  if (h.tagged(own, u.c2_neg)) return h.liaison(u.liaison_z);
  if (h.word_is(prev, u.plus_non)) return true;
  if (h.tagged(next, u.num)) return h.append(u.ending);
  if (h.tagged(next, u.nounadj)) return h.liaison(u.liaison_z);
  if (h.tagged(prev, u.c2_en)) return h.append(u.ending);
  if (h.tagged(next, u.prep)) {
    if (h.tagged(next, u.c2_de) && !h.tagged(next, u.pl))
      return h.tagged(prev, u.c2_def) && h.tagged(prev, u.art) ? h.append(u.ending) : true;
    if (h.tagged(prev, u.c2_be)) return h.liaison(u.liaison_z);
    if (h.word_begins(next, {&u.plus_en_plus}, true)) return h.liaison(u.liaison_z);
    return h.append(u.ending);
  }
  if (h.tagged(next, u.que)) return h.append(u.ending);
  const uint32_t phone = r.token_after(r.context(u.match_end.get(r), u.phone), u.phone);
  if (phone != 0 && r.token_named(phone, u.plus_pause)) return h.append(u.ending);
  return h.liaison(u.liaison_z);
}

// convient: the verb convenir after a singular subject, convier otherwise.
template <class U>
bool convient(rvm::Rule& r, const U& u, const Homograph<U>& h) {
  const uint32_t own = h.own(), prev = h.prev(), next = h.next();
  bool singular = h.tagged(prev, u.que) && h.tagged(own, u.sg);
  if (!singular && next != 0 &&
      read_letters(r, u, rvm::tok_left(next), u.marker, Dir::left) != 0)
    singular = h.word_is(next, u.convient_il) || h.word_is(next, u.convient_elle) || h.word_is(next, u.convient_on);
  if (!singular) {
    // Leftwards past clitics, a negation and a noun group to the subject.
    uint32_t w = prev;
    for (int n = 0; w != 0 && n < 64; ++n) {
      const bool clitic = h.tagged(w, u.c2_obj) || h.tagged(w, u.c2_y) || h.tagged(w, u.c2_subj_obj) ||
                          h.tagged(w, u.c2_le) || h.tagged(w, u.c2_en) || h.tagged(w, u.c2_poss_nom);
      const bool negation = h.tagged(w, u.c2_ne) && h.word_is(w, u.convient_ne);
      if (!clitic && !negation) break;
      w = Homograph<U>::prev_of(r, u, w);
    }
    for (int n = 0; w != 0 && n < 64; ++n) {
      if ((h.tagged(w, u.pro) && h.tagged(w, u.c2_subj)) || h.tagged(w, u.nounadj)) {
        singular = h.tagged(w, u.sg);
        break;
      }
      if (!(h.tagged(w, u.art) || h.tagged(w, u.c2_poss) || h.tagged(w, u.c2_de))) break;
      w = Homograph<U>::prev_of(r, u, w);
    }
  }
  return h.insert(singular ? u.convient_sg : u.convient_pl) && h.liaison(u.liaison_t);
}

// est: the verb, with its liaison t; the east, with its s and t.
template <class U>
bool est(rvm::Rule& r, const U& u, const Homograph<U>& h) {
  if (!h.insert(u.est)) return false;
  const uint32_t own = h.own(), prev = h.prev(), next = h.next();
  if (h.tagged(own, u.verb)) return h.liaison(u.liaison_t);
  if (h.word_is(prev, u.est_l) || h.word_is(prev, u.est_nord) || h.word_is(prev, u.est_sud)) return h.append(u.ending2);
  if (h.word_is(next, u.est_allemand) || h.word_is(next, u.est_berlin)) return h.append(u.ending2);
  const uint32_t before = h.before(u.est_d);
  if (before != 0 && word_boundary(r, u, before) && !h.tagged(prev, u.c2_ne)) {
    const uint32_t a = h.after({&u.est_blank_e, &u.est_n}), b = a != 0 ? a : h.after({&u.est_blank_e, &u.est_t});
    if (b != 0 && word_boundary(r, u, b)) return h.append(u.ending2);
  }
  return true;
}

// dix: before -huit and -neuf a z; before -sept nothing (its s is
// sept's); otherwise its final consonant by what follows.
template <class U>
bool dix(rvm::Rule& r, const U& u, const Homograph<U>& h) {
  if (!h.insert(u.dix)) return false;
  if (h.after({&u.marker, &u.dix_huit}) != 0 || h.after({&u.marker, &u.dix_neu, &u.dix_f}) != 0 ||
      h.after({&u.marker, &u.dix_neu, &u.dix_v}) != 0)
    return h.append(u.dix_z);
  if (h.after({&u.dix_sept}) != 0) return true;
  r.call(u.six_dix_final_con, u.match_end);
  return true;
}

// huit: its t always said, marked for liaison before a noun it modifies.
template <class U>
bool huit(rvm::Rule& r, const U& u, const Homograph<U>& h) {
  if (!h.insert(u.huit) || !h.append(u.huit_t)) return false;
  const uint32_t t = r.next_token(r.context(u.match_end.get(r), u.phone, Dir::left), u.phone, Dir::left);
  if (t == 0) return false;
  const PtrVar stored = r.ptr_local(rvm::tok_left(t));
  if (!r.insert(u.huit_t, stored, u.match_end)) return false;
  if (r.call(u.is_prenom_modifier, u.match_end)) return r.mark(u.liaison, stored, u.match_end);
  return true;
}


// Whether the code is one of the actions both programs say alike.
template <class U>
bool is_common(const U& u, int32_t code) {
#define HOMOG_IS_COMMON(X, name) if (code == u.a_##name) return true;
  HOMOG_COMMON_ACTIONS(HOMOG_IS_COMMON, X)
#undef HOMOG_IS_COMMON
  return false;
}

// The action both programs say alike (is_common holds for the code).
template <class U>
bool common_action(rvm::Rule& r, const U& u, const Homograph<U>& h, int32_t code) {
  const uint32_t own = h.own(), prev = h.prev(), next = h.next();
  const bool noun = h.tagged(own, u.nounadj), verb = h.tagged(own, u.verb);
  if (code == u.a_aout) return !h.own_dialect() || h.insert(u.aout);
  if (code == u.a_tous) {
    if (!h.insert(u.tous)) return false;
    const bool edge = r.synced(u.match_start, u.phrase_edge);
    return edge || h.tagged(prev, u.num) || h.tagged(prev, u.art) ? h.append(u.ending) : h.liaison(u.liaison_z);
  }
  if (code == u.a_eu) return h.insert(h.capitalised() ? u.eu_capital : u.eu);
  if (code == u.a_louis) {
    if (r.call(u.is_proper_name, u.match_start)) return h.insert(u.louis_name);
    return h.insert(u.louis) && h.liaison(u.liaison_z);
  }
  if (code == u.a_christ) return h.insert(h.word_is(prev, u.christ_jesus) ? u.christ_short : u.christ);
  if (code == u.a_cinq) {
    const bool before_number = h.word_begins(next, {&u.cinq_cent}, true) ||
                               h.word_begins(next, {&u.cinq_cent, &u.cinq_s}, true) ||
                               h.word_begins(next, {&u.cinq_mille}, true) ||
                               h.word_begins(next, {&u.cinq_mille, &u.cinq_s}, true);
    return h.insert(before_number ? u.cinq_short : u.cinq);
  }
  if (code == u.a_dix) return dix(r, u, h);
  if (code == u.a_sort) return noun ? h.insert(u.sort) : h.insert(u.sort) && h.liaison(u.liaison_t);
  if (code == u.a_vis) return h.insert(u.vis) && (noun ? h.append(u.ending) : h.liaison(u.liaison_z));
  if (code == u.a_est) return est(r, u, h);
  if (code == u.a_fils) {
    // Threads are fils only in the plural; a son is most often one.
    const bool thread = r.call(u.fils_is_thread, u.match_start, u.match_end);
    return h.insert(thread ? u.fils_thread : u.fils_son) && r.mark(u.nounadj, u.match_start, u.match_end) &&
           r.mark(thread ? u.pl : u.sg, u.match_start, u.match_end);
  }
  if (code == u.a_os) {
    if (!h.insert(u.os)) return false;
    const PtrVar ps = r.ptr_local(), pe = r.ptr_local();
    if (!r.call(u.find_previous_word, ps, pe, u.match_start)) return true;
    const uint32_t at = read_letters(r, u, pe.get(), u.os_un, Dir::left);
    const bool un = at != 0 && (at == ps.get() || r.only_marks_between(ps.get(), at, u.inp));
    return !un || h.append(u.ending);
  }
  if (code == u.a_couvent) return h.insert(noun ? u.couvent_noun : u.couvent_verb);
  if (code == u.a_huit) return huit(r, u, h);
  if (code == u.a_jean) return h.insert(h.capitalised() ? u.jean_name : u.jean);
  if (code == u.a_lis)
    return h.insert(u.lis) && (h.word_is(next, u.lis_blanc) ? h.append(u.ending) : h.liaison(u.liaison_z));
  if (code == u.a_sens) return verb ? h.insert(u.sens_verb) && h.liaison(u.liaison_z) : h.insert(u.sens);
  if (code == u.a_bis) return noun ? h.insert(u.bis) : h.insert(u.bis_verb) && h.liaison(u.liaison_z);
  if (code == u.a_temps) {
    const uint32_t before = h.before(u.temps_a);
    if (before != 0 && word_boundary(r, u, before) && h.word_is(next, u.temps_perdus)) return h.insert(u.temps);
    return h.insert(u.temps) && h.liaison(u.liaison_z);
  }
  if (code == u.a_plus) return plus(r, u, h);
  if (code == u.a_convient) return convient(r, u, h);
  if (code == u.a_gers) return h.insert(u.gers) && (h.capitalised() ? h.append(u.ending) : h.liaison(u.liaison_z));
  if (code == u.a_bus) return verb ? h.insert(u.bus_verb) && h.liaison(u.liaison_z) : h.insert(u.bus);
  if (code == u.a_six) {
    if (!h.insert(u.six)) return false;
    r.call(u.six_dix_final_con, u.match_end);
    return true;
  }
  if (code == u.a_content) return h.insert(verb ? u.content_verb : u.content);
  if (code == u.a_resident)
    return verb ? h.insert(u.resident_verb) && h.liaison(u.liaison_t) : h.insert(u.resident);
  if (code == u.a_messieurs) return !h.own_dialect() || (h.insert(u.messieurs) && h.liaison(u.liaison_z));
  if (code == u.a_cours) return verb ? h.insert(u.cours) && h.liaison(u.liaison_z) : h.insert(u.cours);
  if (code == u.a_neuf) {
    // The v of neuf ans and neuf heures, the two nouns it links to so.
    const bool v = h.word_begins(next, {&u.neuf_ans}, true) || h.word_begins(next, {&u.neuf_heure}, true) ||
                   h.word_begins(next, {&u.neuf_heure, &u.neuf_s}, true);
    return h.insert(v ? u.neuf_v : u.neuf);
  }
  return false;
}

// The lookup: the word's entry and its action, the match's marks given
// back with the test when the reading cannot be written.
template <class U, class Branch>
bool lookup(rvm::Rule& r, const U& u, const PtrVar& start, const PtrVar& end, Branch&& branch) {
  if (start.get() == 0 || end.get() == 0) return false;
  return r.test([&] {
    const int32_t code = r.lookup(u.dict, start, end);
    if (code < 0) return false;
    u.match_start.set(r, start.get());
    u.match_end.set(r, end.get());
    const Homograph<U> h(r, u);
    if (is_common(u, code)) return common_action(r, u, h, code);
    return branch(h, code);
  });
}

}  // namespace frfr61::dictionaries::homographs
