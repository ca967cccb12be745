// e, plain and accented. The plain e is read by what follows it: the
// groups en, em, er and eu have rules of their own, a word-final e is the
// mute e, and before consonants the e is open, closed or the schwa by how
// many consonants follow and where the root begins.
#include "Engine/Languages/frfr61/letter_rules/s_t_x_e.h"

#include <type_traits>

#include "Engine/Languages/frfr61/word_stage/liaison_con.h"

namespace frfr61::letter_rules {
namespace {

using rvm::PtrVar;
using Text = rvm::use::Text;

#define ACCENTED_E_USES(X) X(Stream, inp, "inp") X(Text, PB, "letter_rules.PB")
RVM_USES(AccentedEUses, ACCENTED_E_USES);

// Canadian French says the open e long under a circumflex (fête), in a
// root ending in the four letters of accented_e.long_end (lèvre, chèvre)
// and in the roots of accented_e.long_roots spelled with è (crème, pièce),
// in the Canadian dialect only.
#define ACCENTED_E_CANADA_USES(X)                 \
  ACCENTED_E_USES(X)                              \
  X(Value, circ, "inp.accent=circ")               \
  X(Value, long_, "phone.length=long")            \
  X(Ptr, root_start, "root_start_ptr")            \
  X(Ptr, root_end, "root_end_ptr")                \
  X(Short, dialect, "dialect")                    \
  X(Short, canada, "dialect_canada")              \
  X(Text, e_grave, "dispatch.accented_e1")        \
  X(Text, long_end, "accented_e.long_end")        \
  X(Set, long_roots, "accented_e.long_roots")
RVM_USES(AccentedECanadaUses, ACCENTED_E_CANADA_USES);

// è, ê, ë: the open e; one letter, next as it came.
template <class U>
bool accented_e_rules(rvm::Rule& r, const U& u, PtrVar cur, PtrVar next) {
  const PtrVar to = r.ptr_local(next.get());
  if (!r.insert(u.PB, cur, to)) return false;
  if constexpr (requires { u.long_; }) {
    if (u.dialect.get(r) != u.canada.get(r)) return true;
    const bool circumflex = r.scan(cur, u.inp, rvm::rightwards) && r.is(u.circ);
    const bool long_end = !circumflex && r.scan(cur, u.inp, rvm::rightwards) && r.text(u.long_end) && r.at(u.root_end);
    const bool long_root = !circumflex && !long_end && r.scan(cur, u.inp, rvm::rightwards) && r.text(u.e_grave) &&
                           r.in_set(u.long_roots, u.inp, u.root_start, u.root_end);
    if (circumflex || long_end || long_root) r.mark(u.long_, cur, to);
  }
  return true;
}

#define E_ACUTE_USES(X)               \
  FRFR61_LETTER_MARKS(X)                          \
  X(Text, PA, "letter_rules.PA")      \
  X(Text, PB, "letter_rules.PB")      \
  X(Text, M21, "e_rules.M21")         \
  X(Text, e, "dispatch.e")
RVM_USES(EAcuteUses, E_ACUTE_USES);

// é: closed, but open before consonants and -ement (événement); -ée is
// one vowel.
bool e_acute_rules(rvm::Rule& r, const EAcuteUses& u, PtrVar cur, PtrVar next) {
  Letter<EAcuteUses> l(r, u, cur, next);
  // The longest run of consonants first: the rightmost start of M21 after
  // at least one consonant.
  {
    PtrVar at = r.ptr_local(next.get());
    int run = 0;
    uint32_t starts[64];
    while (run < 64 && l.type_after(at, u.con) && l.step_over(at)) starts[run++] = at.get();
    for (int k = run - 1; k >= 0; --k) {
      at.set(r, starts[k]);
      if (l.after_of(at, u.M21)) return l.put(u.PB);
    }
  }
  if (l.when([&] { return l.take(u.e) && l.is_root_end(next) && l.put(u.PA); })) return true;
  return l.put(u.PA);
}

#define ER_TEST_USES(X)                            \
  X(Stream, inp, "inp")                            \
  X(Stream, word, "word")                          \
  X(Value, nounadj, "word.category=nounadj")       \
  X(Ptr, root_start, "root_start_ptr")             \
  X(Ptr, word_start, "cur_word_start")             \
  X(Set, nounadj_stems, "er.open_nounadj_stems")   \
  X(Set, stems, "er.open_stems")
RVM_USES(ErOpenUses, ER_TEST_USES);

#define OER_TEST_USES(X)                           \
  X(Stream, inp, "inp")                            \
  X(Stream, word, "word")                          \
  X(Value, nounadj, "word.category=nounadj")       \
  X(Ptr, root_start, "root_start_ptr")             \
  X(Ptr, word_start, "cur_word_start")             \
  X(Set, nounadj_stems, "er.oer_nounadj_stems")    \
  X(Set, stems, "er.oer_stems")
RVM_USES(ErOerUses, OER_TEST_USES);

// A final -er read by its stem: the nounadj stems first, then the others.
template <class U>
bool final_er_test(rvm::Rule& r, const U& u, PtrVar cur) {
  const bool nounadj = r.scan(u.word_start, u.word, rvm::rightwards) && r.token_next(u.word) && r.is(u.nounadj);
  if (nounadj && r.in_set(u.nounadj_stems, u.inp, u.root_start, cur)) return true;
  return r.in_set(u.stems, u.inp, u.root_start, cur);
}
bool final_er_pronounced_Er(rvm::Rule& r, const ErOpenUses& u, PtrVar cur, PtrVar next) {
  const PtrVar e = r.ptr_local(cur.get());
  (void)next;
  return final_er_test(r, u, e);
}
bool final_er_pronounced_oer(rvm::Rule& r, const ErOerUses& u, PtrVar cur, PtrVar next) {
  const PtrVar e = r.ptr_local(cur.get());
  (void)next;
  return final_er_test(r, u, e);
}

#define ER_USES(X)                                \
  FRFR61_LETTER_MARKS(X)                                      \
  X(Fences, fence, "letter_rules.fence")          \
  X(Value, liaison, "phone.special=liaison")      \
  X(Text, PA, "letter_rules.PA")                  \
  X(Text, PB, "letter_rules.PB")                  \
  X(Text, PC, "letter_rules.PC")                  \
  X(Text, PL, "letter_rules.PL")                  \
  X(Text, PM, "letter_rules.PM")                  \
  X(Text, liaison_r, "e_rules.liaison_r")         \
  X(Text, M28, "e_rules.M28")                     \
  X(Text, M29, "e_rules.M29")                     \
  X(Rule, er_open, "final_er_pronounced_Er")      \
  X(Rule, er_oer, "final_er_pronounced_oer")      \
  X(Rule, liaison_con, "is_liaison_con")
RVM_USES(ErUses, ER_USES);

// Canadian French closes the e of the stems of er_rules.closed_stems before
// the endings of er_rules.closed_endings (erreur, terrain) and says it long
// before any other rr (terre, guerre), in the Canadian dialect only.
#define ER_CANADA_USES(X)                             \
  ER_USES(X)                                          \
  X(Value, E, "phone.name=E")                         \
  X(Value, long_, "phone.length=long")                \
  X(Short, dialect, "dialect")                        \
  X(Short, canada, "dialect_canada")                  \
  X(Text, rr, "er_rules.rr")                          \
  X(Text, r_, "dispatch.r")                           \
  X(Set, closed_stems, "er_rules.closed_stems")       \
  X(Set, closed_endings, "er_rules.closed_endings")
RVM_USES(ErCanadaUses, ER_CANADA_USES);

// after is the mark after the r.
template <class U>
bool er_rules(rvm::Rule& r, const U& u, PtrVar cur, PtrVar next, PtrVar after) {
  Letter<U> l(r, u, cur, next);
  // 1. The root's final -er: by its stem, else a closed e and the r a
  // liaison consonant or nothing.
  if (l.is_root_end(after) && !l.is_root_start(cur)) {
    const bool open = r.call(u.er_open, cur, next);
    const bool oer = !open && r.call(u.er_oer, cur, next);
    if (open || oer) {
      if (!l.put_to(open ? u.PL : u.PM, after)) return false;
      return next.set(r, after.get());
    }
    if (!l.put(u.PA)) return false;
    if (r.call(u.liaison_con) && !word_stage::append_liaison_con(r, u.liaison_r, u.liaison, next, after)) return false;
    return next.set(r, after.get());
  }
  if constexpr (requires { u.closed_stems; }) {
    if (u.dialect.get(r) == u.canada.get(r)) {
      // The stem runs through the rr, the ending from there to the word's end.
      const PtrVar split = r.ptr_local(next.get());
      if (l.after(u.rr) && r.keep_scan(split) && r.in_set(u.closed_stems, u.inp, u.root_start, split) &&
          r.in_set(u.closed_endings, u.inp, split, u.word_end))
        return l.put(u.PA);
      if (l.after_of(after, u.r_)) {
        const uint8_t name = static_cast<uint8_t>(u.E.value);
        if (!r.insert(u.phone, 1, &name, cur, next)) return false;
        return r.mark(u.long_, cur, next);
      }
    }
  }
  // 2. Before r and a consonant; the r is left to its own rule.
  if (l.type_after(after, u.con)) return l.put(u.PB);
  // 3. After the first letters of the root.
  if ((l.before(u.M28) && l.begins_root()) || (l.before(u.M29) && l.begins_root())) return l.put(u.PB);
  return l.put(u.PC);
}

#define EM_USES(X)                             \
  FRFR61_LETTER_MARKS(X)                                   \
  X(Fences, fence, "letter_rules.fence")       \
  X(Text, PA, "letter_rules.PA")               \
  X(Text, PB, "letter_rules.PB")               \
  X(Text, PC, "letter_rules.PC")               \
  X(Text, PG, "letter_rules.PG")               \
  X(Text, PH, "letter_rules.PH")               \
  X(Text, M30, "e_rules.M30")                  \
  X(Text, e, "dispatch.e")                     \
  X(Text, m, "dispatch.m")                     \
  X(Text, s, "dispatch.s")                     \
  X(Rule, nasal, "is_nasal_vow")
RVM_USES(EmUses, EM_USES);

bool em_rules(rvm::Rule& r, const EmUses& u, PtrVar cur, PtrVar next, PtrVar after) {
  Letter<EmUses> l(r, u, cur, next);
  // 1. A final -em or -ems.
  if (l.is_word_end(after) || (l.after_of(after, u.s) && r.at(u.word_end))) return l.put(u.PB);
  // 2. The nasal vowel (the m taken with it).
  if (l.when([&] { return r.call(u.nasal, next) && l.put(u.PG); })) return true;
  // 3. emm.
  const PtrVar second = r.ptr_local(after.get());
  if (l.after_of(after, u.m) && r.keep_scan(second)) {
    if (l.is_root_start(cur)) {
      if (!next.set(r, after.get())) return false;
      return l.put(u.PG);
    }
    if (l.is_root_end(after)) return l.put(u.PH);
    if ((l.after_of(second, u.e) && l.ends_root()) || l.is_root_end(second)) return l.put(u.PB);
    return l.put(u.PA);
  }
  if (l.after(u.M30)) return l.put(u.PB);
  if (l.is_root_start(cur)) return l.put(u.PA);
  return l.put(u.PC);
}

#define EN_USES(X)                             \
  FRFR61_LETTER_MARKS(X)                                   \
  X(Fences, fence, "letter_rules.fence")       \
  X(Stream, word, "word")                      \
  X(Value, verb, "word.category=verb")         \
  X(Text, e_acute, "dispatch.e_acute")         \
  X(Text, PA, "letter_rules.PA")               \
  X(Text, PB, "letter_rules.PB")               \
  X(Text, PC, "letter_rules.PC")               \
  X(Text, PD, "letter_rules.PD")               \
  X(Text, PE, "letter_rules.PE")               \
  X(Text, PG, "letter_rules.PG")               \
  X(Text, PH, "letter_rules.PH")               \
  X(Text, M01, "e_rules.M01")                  \
  X(Text, M23, "e_rules.M23")                  \
  X(Text, M24, "e_rules.M24")                  \
  X(Text, M25, "e_rules.M25")                  \
  X(Text, M26, "e_rules.M26")                  \
  X(Text, M27, "e_rules.M27")                  \
  X(Set, verb_stems, "en.nasal_verb_stems")    \
  X(Set, in_roots, "en.in_roots")              \
  X(Text, a1, "dispatch.a")                    \
  X(Text, h, "dispatch.h")                     \
  X(Text, l_, "dispatch.l")                    \
  X(Text, m, "dispatch.m")                     \
  X(Text, n, "dispatch.n")                     \
  X(Text, t, "dispatch.t")                     \
  X(Text, y, "dispatch.y")                     \
  X(Rule, nasal, "is_nasal_vow")               \
  X(Rule, first_root_vow, "first_root_vow")
RVM_USES(EnUses, EN_USES);

bool en_rules(rvm::Rule& r, const EnUses& u, PtrVar cur, PtrVar next, PtrVar after) {
  Letter<EnUses> l(r, u, cur, next);
  // 1. A final -ent: mute in a verb (parlent), else the nasal vowel.
  if (l.after_of(after, u.t) && l.ends_root()) {
    if (!next.set(r, after.get())) return false;
    const bool verb = r.scan(u.word_start, u.word, rvm::rightwards) && r.token_next(u.word) && r.is(u.verb);
    const bool mute = verb && !r.call(u.first_root_vow, cur) && !l.prefix_in(u.verb_stems);
    return l.put(mute ? u.PD : u.PG);
  }
  // 2. A final -men after a letter other than é (abdomen).
  if (l.is_root_end(after) && l.before(u.m) && r.token_next(u.inp) && !r.text(u.e_acute)) return l.put(u.PB);
  // 3. The nasal vowel: in after a vowel (bien) and in the listed roots.
  if (l.when([&] {
        if (!r.call(u.nasal, next)) return false;
        if ((l.type_before(u.vow) || l.before(u.y)) && l.is_root_end(after)) return l.put(u.PE);
        if (l.root_in(u.in_roots)) return l.put(u.PE);
        return l.put(u.PG);
      }))
    return true;
  // 4. The root's first letter.
  if (l.is_root_start(cur)) {
    if (l.type_after(after, u.vow)) return l.put(u.PG);
    if ((l.after_of(after, u.h) && r.text(u.M24)) || (l.after_of(after, u.h) && r.text(u.M25))) return l.put(u.PG);
    const PtrVar second = r.ptr_local(after.get());
    if (l.after_of(after, u.n) && r.keep_scan(second) && !l.after_of(second, u.M26)) {
      if (!next.set(r, after.get())) return false;
      return l.put(u.PG);
    }
    if (l.after_of(after, u.h)) {
      if (!next.set(r, after.get())) return false;
      return l.put(u.PG);
    }
    return l.put(u.PA);
  }
  if (l.is_root_end(after)) return l.put(u.PB);
  // 6. enn.
  const PtrVar second = r.ptr_local(after.get());
  if (l.after_of(after, u.n) && r.keep_scan(second)) {
    if ((l.after_of(second, u.a1) && r.text(u.l_)) || l.after_of(second, u.M23)) return l.put(u.PA);
    return l.put(l.before(u.M27) ? u.PH : u.PB);
  }
  if (l.before(u.M01)) return l.put(u.PA);
  return l.put(u.PC);
}

#define EU_USES(X)                             \
  FRFR61_LETTER_MARKS(X)                                   \
  X(Fences, fence, "letter_rules.fence")       \
  X(Text, PC, "letter_rules.PC")               \
  X(Text, PJ, "letter_rules.PJ")               \
  X(Text, PK, "letter_rules.PK")               \
  X(Text, M22, "e_rules.M22")                  \
  X(Text, M31, "e_rules.M31")                  \
  X(Set, eu_words, "eu.y_words")               \
  X(Set, closed_words, "eu.closed_words")      \
  X(Text, u3, "dispatch.u3")                   \
  X(Text, c, "dispatch.c")                     \
  X(Text, d, "dispatch.d")                     \
  X(Text, f, "dispatch.f")                     \
  X(Text, g, "dispatch.g")                     \
  X(Text, j, "dispatch.j")                     \
  X(Text, l_, "dispatch.l")                    \
  X(Text, m, "dispatch.m")                     \
  X(Text, n, "dispatch.n")                     \
  X(Text, p, "dispatch.p")                     \
  X(Text, r_, "dispatch.r")                    \
  X(Text, s, "dispatch.s")                     \
  X(Text, t, "dispatch.t")                     \
  X(Text, v, "dispatch.v")                     \
  X(Text, x, "dispatch.x")
RVM_USES(EuUses, EU_USES);

// eu, eû: next is already after the u. The phone covers both letters; the
// walk's next is e_rules' own, so nothing is written back here.
bool eu_rules(rvm::Rule& r, const EuUses& u, PtrVar cur, PtrVar next_in) {
  const PtrVar next = r.ptr_local(next_in.get());
  Letter<EuUses> l(r, u, cur, next);
  auto put = [&](const Text& t) { return l.put(t); };
  if (l.is_root_start(cur))
    return put(r.in_set(u.eu_words, u.inp, u.root_start, u.word_end) ? u.PJ : u.PK);
  if (r.in_set(u.closed_words, u.inp, u.word_start, u.root_end)) return put(u.PK);
  if (l.after(u.r_)) return put(l.before(u.n) && l.begins_root() ? u.PK : u.PC);
  if (l.is_root_end(next) || (l.after(u.x) && l.ends_root()) || (l.after(u.t) && l.ends_root()) ||
      (l.after(u.s) && l.ends_root()))
    return put(u.PK);
  if (l.after(u.M22)) return put(u.PC);
  if (l.after_any({&u.s, &u.t, &u.d, &u.m, &u.c}) || l.type_after(u.vow)) return put(u.PK);
  if (l.after(u.n) && !l.before(u.j)) return put(u.PK);
  if (l.after(u.l_) && (l.before(u.m) || l.before(u.p) || l.before(u.f))) return put(u.PK);
  if (l.after(u.g) && !l.before(u.v)) return put(u.PK);
  if (l.before(u.M31)) return put(u.PK);
  // The letter before next is û.
  if (r.scan(next, u.inp, rvm::leftwards) && r.text(u.u3)) return put(u.PK);
  return put(u.PC);
}

#define E_RULES_USES(X)                        \
  FRFR61_LETTER_MARKS(X)                                   \
  X(Fences, fence, "letter_rules.fence")       \
  X(Value, glid, "inp.letter_type=glid")       \
  X(Value, name_c, "inp.name=c")               \
  X(Value, name_l, "inp.name=l")               \
  X(Value, name_m, "inp.name=m")               \
  X(Value, name_n, "inp.name=n")               \
  X(Value, name_p, "inp.name=p")               \
  X(Value, name_q, "inp.name=q")               \
  X(Value, name_s, "inp.name=s")               \
  X(Value, name_t, "inp.name=t")               \
  X(Value, name_x, "inp.name=x")               \
  X(Short, dialect, "fren_dialect")            \
  X(Short, standard, "stanfren_dialect")       \
  X(Text, PA, "letter_rules.PA")               \
  X(Text, PB, "letter_rules.PB")               \
  X(Text, PC, "letter_rules.PC")               \
  X(Text, PD, "letter_rules.PD")               \
  X(Text, PE, "letter_rules.PE")               \
  X(Text, PF, "letter_rules.PF")               \
  X(Text, PG, "letter_rules.PG")               \
  X(Text, PH, "letter_rules.PH")               \
  X(Text, PI, "letter_rules.PI")               \
  X(Text, M01, "e_rules.M01")                  \
  X(Text, M02, "e_rules.M02")                  \
  X(Text, M03, "e_rules.M03")                  \
  X(Text, M04, "e_rules.M04")                  \
  X(Text, M05, "e_rules.M05")                  \
  X(Text, M06, "e_rules.M06")                  \
  X(Text, M07, "e_rules.M07")                  \
  X(Text, M08, "e_rules.M08")                  \
  X(Text, M09, "e_rules.M09")                  \
  X(Text, M10, "e_rules.M10")                  \
  X(Text, M11, "e_rules.M11")                  \
  X(Text, M12, "e_rules.M12")                  \
  X(Text, M13, "e_rules.M13")                  \
  X(Text, M14, "e_rules.M14")                  \
  X(Text, M15, "e_rules.M15")                  \
  X(Text, M16, "e_rules.M16")                  \
  X(Text, M17, "e_rules.M17")                  \
  X(Text, M18, "e_rules.M18")                  \
  X(Text, M19, "e_rules.M19")                  \
  X(Text, M20, "e_rules.M20")                  \
  X(Text, a1, "dispatch.a")                    \
  X(Text, c, "dispatch.c")                     \
  X(Text, d, "dispatch.d")                     \
  X(Text, e, "dispatch.e")                     \
  X(Text, i1, "dispatch.i1")                   \
  X(Text, l_, "dispatch.l")                    \
  X(Text, m, "dispatch.m")                     \
  X(Text, n, "dispatch.n")                     \
  X(Text, p, "dispatch.p")                     \
  X(Text, q, "dispatch.q")                     \
  X(Text, r_, "dispatch.r")                    \
  X(Text, s, "dispatch.s")                     \
  X(Text, t, "dispatch.t")                     \
  X(Text, u1, "dispatch.u1")                   \
  X(Text, u3, "dispatch.u3")                   \
  X(Text, x, "dispatch.x")                     \
  X(Text, y, "dispatch.y")                     \
  X(Text, z, "dispatch.z")                     \
  X(Rule, en, "en_rules")                      \
  X(Rule, er, "er_rules")                      \
  X(Rule, em, "em_rules")                      \
  X(Rule, eu, "eu_rules")                      \
  X(Rule, nasal, "is_nasal_vow")               \
  X(Rule, first_root_vow, "first_root_vow")
RVM_USES(ERulesUses, E_RULES_USES);

// What the Canadian program's e rule reads beside them: its dialect, the
// long open e and the word lists of its Canadian cases.
#define CANADA_E_RULES_USES(X)                       \
  E_RULES_USES(X)                                    \
  X(Short, canada, "dialect_canada")                 \
  X(Value, long_, "phone.length=long")               \
  X(Text, long_E, "long_vowels.E")                   \
  X(Set, long_stems, "ca_vowels.long_stems")         \
  X(Set, endings, "ca_vowels.word_endings")          \
  X(Set, ei_long_roots, "ca_e_rules.ei_long_roots")  \
  X(Set, long_roots, "ca_e_rules.long_roots")        \
  X(Set, open_stems, "ca_e_rules.open_stems")
RVM_USES(CanadaERulesUses, CANADA_E_RULES_USES);

template <class U>
constexpr bool kCanadianE = std::is_same_v<U, CanadaERulesUses>;

// The Canadian long open e over cur..next: the group follows, a listed
// stem up to it with a listed ending after it (peine, presse), or the root
// is listed (neige, messe).
template <class L, class U>
bool long_open_e(L& l, const U& u, const rvm::use::Text& group, const rvm::use::Set& roots) {
  return l.when([&] {
           return l.after(group) && l.stem_and_ending(u.long_stems, u.endings) && l.put_long(u.long_E, u.long_);
         }) ||
         l.when([&] { return l.root_in(roots) && l.put_long(u.long_E, u.long_); });
}

// The Canadian program's form (kCanadianE<U>) reads its own cases besides,
// where the dialect in force is Canada's: the long open e of listed ein
// and ei (peine, neige) and of listed ess and roots (messe), and the open
// or closed e before a doubled consonant after nothing but consonants.
template <class U>
bool e_rules(rvm::Rule& r, const U& u, PtrVar cur, PtrVar next) {
  Letter<U> l(r, u, cur, next);
  // The letter after the mark is a consonant (the scan moves over it).
  auto con_at_scan = [&] { return r.token_next(u.inp) && r.is(u.con) && r.over_token(); };
  auto con_after = [&](const PtrVar& p) { return r.scan(p, u.inp, rvm::rightwards) && con_at_scan(); };
  // 1. The word's last e, or -es: the schwa of a word with no vowel
  // before it (le, les), else the mute e.
  if (l.is_word_end(next) || (l.after(u.s) && r.at(u.word_end)))
    return l.put(r.call(u.first_root_vow, cur) ? u.PC : u.PD);
  // 2. At the root's start before one consonant and a vowel.
  if (l.is_root_start(cur) && r.scan(next, u.inp, rvm::rightwards) && r.token_next(u.inp) && r.is(u.con) &&
      !r.is(u.name_m) && !r.is(u.name_n) && !r.is(u.name_x) && r.over_token() && r.token_next(u.inp) && r.is(u.vow))
    return l.put(u.PA);
  // 3. des- before a consonant other than c, q, p, s, t.
  if (l.when([&] {
        return l.before(u.d) && l.begins_root() && l.take(u.s) && r.scan(next, u.inp, rvm::rightwards) &&
               r.token_next(u.inp) && r.is(u.con) && !r.is(u.name_c) && !r.is(u.name_q) && !r.is(u.name_p) &&
               !r.is(u.name_s) && !r.is(u.name_t) && l.put(u.PA);
      }))
    return true;
  // 4. en, er, em, eu: the group's own rule, on this rule's next.
  {
    const PtrVar after = r.ptr_local(next.get());
    for (const auto& [letter, rule] : {std::pair{&u.n, &u.en}, std::pair{&u.r_, &u.er}, std::pair{&u.m, &u.em}})
      if (l.after(*letter) && r.keep_scan(after)) {
        r.call(*rule, cur, next, after);
        return true;
      }
    if (l.when([&] { return l.take(u.u1) || l.take(u.u3); })) {
      r.call(u.eu, cur, next);
      return true;
    }
  }
  // 5. ei: the nasal vowel before a consonant (peindre), else the open e.
  if (l.when([&] {
        const PtrVar i = r.ptr_local(next.get());
        if (!(l.after(u.i1) && r.keep_scan(i) && r.scan(i, u.inp, rvm::rightwards) && r.token_next(u.inp) &&
              r.is(u.con) && !r.is(u.name_l)))
          return false;
        if (!l.take(u.i1)) return false;
        if (r.call(u.nasal, next)) return l.put(u.PE);
        if constexpr (kCanadianE<U>) {
          if (l.canadian() && long_open_e(l, u, u.n, u.ei_long_roots)) return true;
        }
        return l.put(u.PB);
      }))
    return true;
  if (l.after(u.i1)) return l.put(u.PB);
  // 6. eau.
  if (l.when([&] { return l.take(u.M16) && l.put(u.PF); })) return true;
  // 7. re- at the root's start.
  if (l.before(u.r_) && l.begins_root()) {
    if ((l.after(u.s) && r.text(u.M19)) ||
        (l.after(u.s) && r.text(u.M02) && (r.text(u.i1) || (l.after(u.s) && r.text(u.M02) && r.text(u.y)))) ||
        (l.after(u.s) && r.text(u.M03)))
      return l.put(u.PA);
    if ((l.after(u.p) && r.text(u.t)) || (l.after(u.c) && r.text(u.t))) return l.put(u.PB);
    if (l.after(u.s) && (r.text(u.c) || (l.after(u.s) && r.text(u.p)) || (l.after(u.s) && r.text(u.q))))
      return l.put(u.PB);
    if (l.after(u.s) && r.text(u.t)) return l.put(r.text(u.M04) ? u.PC : u.PB);
    return l.put(u.PC);
  }
  // 8. des- before two consonants.
  if (l.before(u.d) && l.begins_root() && l.after(u.s) && con_at_scan() && con_at_scan()) return l.put(u.PA);
  // 9. Three consonants.
  if (con_after(next) && con_at_scan() && con_at_scan()) return l.put(u.PB);
  // 10. ez.
  if (l.after(u.z)) return l.put(r.at(u.word_end) ? u.PA : u.PB);
  // 11. Two consonants.
  if (con_after(next) && con_at_scan()) {
    if constexpr (kCanadianE<U>) {
      // ess of the listed stems and endings (messe, fesse), the listed
      // roots: the long open e. The ss is the pair the list below names
      // second (its order does not matter: no two of its pairs are alike).
      if (l.canadian() && long_open_e(l, u, u.M05, u.long_roots)) return true;
    }
    const PtrVar after = r.ptr_local(next.get());
    bool matched = false;
    for (const Text* pair : {&u.M20, &u.M05, &u.M06, &u.M07, &u.M01, &u.M08})
      if (l.after(*pair) && r.over_token() && r.keep_scan(after)) {
        matched = true;
        break;
      }
    if (matched) {
      if (l.is_root_end(after) || l.after_of(after, u.M09) || l.after_of(after, u.M10) ||
          l.after_of(after, u.M11) || l.after_of(after, u.M12) || l.after_of(after, u.M13) ||
          l.after_of(after, u.M14))
        return l.put(u.PB);
      // Nothing but consonants between the root's start and the e.
      bool only_consonants = true;
      if (!l.is_root_start(cur)) {
        only_consonants = false;
        PtrVar at = r.ptr_local(cur.get());
        for (int n = 0; n < 128; ++n) {
          if (l.is_root_start(at)) {
            only_consonants = true;
            break;
          }
          if (!(r.scan(at, u.inp, rvm::leftwards) && r.token_next(u.inp) && r.is(u.con) && r.over_token() &&
                r.keep_scan(at)))
            break;
        }
      }
      if (only_consonants) {
        if (u.dialect.get(r) == u.standard.get(r)) return l.put(u.PA);
        if constexpr (kCanadianE<U>) {
          // Canada: open for the listed stems (lettre, cesser), else
          // closed (dessin, effet); a last letter that is a vowel is not
          // the stem's.
          if (l.canadian()) {
            const PtrVar y = r.ptr_local(after.get());
            if (r.scan(after, u.inp, rvm::leftwards) && r.token_next(u.inp) && r.is(u.vow) && r.over_token())
              r.keep_scan(y);
            return l.put(r.in_set(u.open_stems, u.inp, u.root_start, y) ? u.PB : u.PA);
          }
        }
        return true;
      }
      return l.put(u.PB);
    }
    const bool liquid = r.scan(next, u.inp, rvm::rightwards) && r.over_token() &&
                        (r.text(u.r_) || (r.scan(next, u.inp, rvm::rightwards) && r.over_token() && r.text(u.l_)));
    if (liquid || (l.before(u.M17) && l.begins_root())) return l.put(u.PC);
    if (l.before(u.d) && l.after(u.M03)) return l.put(u.PA);
    return l.put(u.PB);
  }
  // 12, 13. ee, ea.
  if (l.when([&] {
        if (!(l.take(u.e) || l.take(u.a1))) return false;
        if (r.call(u.nasal, next)) return l.put(u.PG);
        return l.put(l.after(u.M18) ? u.PH : u.PI);
      }))
    return true;
  // 14. One consonant or glide.
  {
    const PtrVar after = r.ptr_local(next.get());
    if (r.scan(next, u.inp, rvm::rightwards) && r.token_next(u.inp) && (r.is(u.con) || r.is(u.glid)) &&
        r.over_token() && r.keep_scan(after)) {
      if (l.is_root_end(after) || (l.after_of(after, u.e) && r.text(u.M12)) ||
          (l.after_of(after, u.e) && r.text(u.M15)))
        return l.put(u.PB);
      if (l.after(u.x) || l.after(u.y)) return l.put(u.PB);
      return l.put(u.PC);
    }
  }
  return l.put(u.PC);
}

}  // namespace

extern const rvm::SharedRule accented_e_rules_rule =
    rvm::shared_rule<accented_e_rules<AccentedEUses>, 2>("accented_e_rules");
RVM_SHARED_LOCALS(e_acute_rules, 4);
RVM_SHARED_LOCALS(final_er_pronounced_Er, 2);
RVM_SHARED_LOCALS(final_er_pronounced_oer, 2);
extern const rvm::SharedRule er_rules_rule = rvm::shared_rule<er_rules<ErUses>>("er_rules");
RVM_SHARED_LOCALS(em_rules, 4);
RVM_SHARED_LOCALS(en_rules, 4);
RVM_SHARED_LOCALS(eu_rules, 4);
RVM_SHARED_AS(e_rules, e_rules<ERulesUses>);

namespace canada_form {
RVM_SHARED_DECL(e_rules);
constexpr ::rvm::SharedRule e_rules_rule = ::rvm::shared_rule<e_rules<CanadaERulesUses>, 12>("e_rules");
}  // namespace canada_form

namespace canada_form {
extern const rvm::SharedRule accented_e_rules_rule =
    rvm::shared_rule<accented_e_rules<AccentedECanadaUses>, 2>("accented_e_rules");
extern const rvm::SharedRule er_rules_rule = rvm::shared_rule<er_rules<ErCanadaUses>>("er_rules");
}  // namespace canada_form

}  // namespace frfr61::letter_rules
