// The letter rules of o, ô and u. The o makes digraphs with most vowel
// letters after it (ou, oi, oe, oo, oy) and closes at the root's end; the
// u is y but before a nasal consonant (un, um) and in the ueil of accueil.
// What the spelling cannot tell (the oy of coyote, the ome of majordome)
// is in the data's sets.
#include "Engine/Languages/frfr61/letter_rules/a_i_y_o_u.h"

#include <type_traits>

namespace frfr61::letter_rules {
namespace {

using rvm::PtrVar;

#define O_U_USES(X)                               \
  X(Stream, inp, "inp")                           \
  X(Value, vow, "inp.letter_type=vow")            \
  X(Value, con, "inp.letter_type=con")            \
  X(Value, name_s, "inp.name=s")                  \
  X(Ptr, root_start, "root_start_ptr")            \
  X(Ptr, root_end, "root_end_ptr")                \
  X(Text, accented_e2, "dispatch.accented_e2")    \
  X(Text, accented_e3, "dispatch.accented_e3")    \
  X(Text, c, "dispatch.c")                        \
  X(Text, e, "dispatch.e")                        \
  X(Text, i1, "dispatch.i1")                      \
  X(Text, l, "dispatch.l")                        \
  X(Text, m, "dispatch.m")                        \
  X(Text, n, "dispatch.n")                        \
  X(Text, o, "dispatch.o")                        \
  X(Text, s, "dispatch.s")                        \
  X(Text, t, "dispatch.t")                        \
  X(Text, u1, "dispatch.u1")                      \
  X(Text, u3, "dispatch.u3")                      \
  X(Text, y, "dispatch.y")                        \
  X(Text, z, "dispatch.z")                        \
  X(Text, M22, "letter_rules.M22")                \
  X(Text, G01, "letter_rules.G01")                \
  X(Text, G02, "letter_rules.G02")                \
  X(Text, G03, "letter_rules.G03")                \
  X(Text, G04, "letter_rules.G04")                \
  X(Text, P01, "letter_rules.P01")                \
  X(Text, P02, "letter_rules.P02")                \
  X(Text, P03, "letter_rules.P03")                \
  X(Text, P04, "letter_rules.P04")                \
  X(Text, P05, "letter_rules.P05")                \
  X(Text, P06, "letter_rules.P06")                \
  X(Text, P07, "letter_rules.P07")                \
  X(Text, P08, "letter_rules.P08")                \
  X(Text, P09, "letter_rules.P09")                \
  X(Text, PC, "letter_rules.PC")                  \
  X(Text, PF, "letter_rules.PF")                  \
  X(Text, PJ, "letter_rules.PJ")                  \
  X(Text, PQ, "letter_rules.PQ")                  \
  X(Set, ome_read_open, "letter_rules.ome_read_open") \
  X(Set, oy_read_oj, "letter_rules.oy_read_oj")   \
  X(Set, o_after_wa, "letter_rules.o_after_wa")   \
  X(Rule, is_nasal_vow, "is_nasal_vow")

#define O_U_FENCED_USES(X) O_U_USES(X) X(Fences, fence, "letter_rules.fence")
RVM_USES(OUUses, O_U_FENCED_USES);
RVM_USES(OCircUses, O_U_USES);

// What the Canadian program's o rule reads beside them: its dialect, the
// oî, the back a after the glide and the roots that take it.
#define CANADA_O_USES(X)              \
  O_U_FENCED_USES(X)                  \
  X(Short, dialect, "dialect")        \
  X(Short, canada, "dialect_canada")  \
  X(Value, circ, "inp.accent=circ")   \
  X(Text, P6, "ca_o_rules.P6")        \
  X(Set, wA_roots, "ca_o_rules.wA_roots")
RVM_USES(CanadaOUses, CANADA_O_USES);

template <class U>
constexpr bool kCanadianO = std::is_same_v<U, CanadaOUses>;

// ô: the close o whatever follows; the letters after it are read by their
// own rules.
bool o_circ_rules(rvm::Rule& r, const OCircUses& u, PtrVar cur, PtrVar next) {
  return r.insert(u.PF, cur, next);
}

// The phones of the o, its cases tried in order. The Canadian program's
// form (kCanadianO<U>) reads its own cases besides, where the dialect in
// force is Canada's: the glide and back a of oî (boîte), of oê before l
// (poêle) and of the listed roots' oi (soir).
template <class U>
bool o_phones(rvm::Rule& r, const U& u, Around<U>& l) {
  const PtrVar next = l.next();
  if (l.when([&] { return l.right() && (l.lit(u.u1) || (l.right() && l.lit(u.u3))) && l.take_one() && l.put(u.P01); }))
    return true;
  // The om of slalom is read as spelled; the nom of prénom is nasal.
  if (l.when([&] { return !(l.left() && l.lit(u.n)) && l.right() && l.lit(u.m) && l.root_end() && l.put(u.PQ); }))
    return true;
  if (l.when([&] { return r.call(u.is_nasal_vow, next) && l.put(u.P02); })) return true;
  if (l.when([&] {
        return ((l.right() && l.root_end()) || (l.right() && l.lit(u.t) && l.root_end())) && l.put(u.PF);
      }))
    return true;
  if (l.right() && l.lit(u.i1)) {
    // The Canadian letter normalization writes î as an i with the
    // circumflex its accent (boîte).
    bool circ = false;
    if constexpr (kCanadianO<U>) circ = l.canadian() && l.right() && r.is(u.circ);
    if (!l.take(u.i1)) return false;
    if (l.when([&] { return r.call(u.is_nasal_vow, next) && l.put(u.P03); })) return true;
    if constexpr (kCanadianO<U>) {
      if (circ && l.when([&] { return l.put(u.P6); })) return true;
      if (l.canadian() && l.when([&] { return l.root_in(u.wA_roots) && l.put(u.P6); })) return true;
    }
    if (l.when([&] {
          return l.right() && l.lit(u.s) && r.is(u.con) && !r.is(u.name_s) && l.take(u.s) && l.put(u.P04);
        }))
      return true;
    return l.put(u.P04);
  }
  // The oe and oê of moelle and poêle are wa; in Canada the oê is the
  // glide and the back a.
  if (l.when([&] {
        if (l.left() && l.lit(u.n)) return false;
        if (l.right() && l.lit(u.e) && l.lit(u.l)) return l.take(u.e) && l.put(u.P04);
        if (!(l.right() && l.lit(u.accented_e2) && l.lit(u.l) && l.take(u.accented_e2))) return false;
        if constexpr (kCanadianO<U>) {
          if (l.canadian()) return l.put(u.P6);
        }
        return l.put(u.P04);
      }))
    return true;
  if (l.right() && l.lit(u.e)) {
    if (l.when([&] {
          return l.left() && l.lit(u.c) && l.right() && l.lit(u.e) && r.is(u.con) && !(l.right() && l.lit(u.e) && l.lit(u.l)) &&
                 l.put(u.PQ);
        }))
      return true;
    if (l.when([&] {
          if (!(l.right() && l.lit(u.e) && l.lit(u.M22))) return false;
          if (!(l.take(u.e) && l.take(u.M22))) return false;
          if (l.right() && l.lit(u.l)) l.take(u.l);
          return l.put(u.P05);
        }))
      return true;
    if (!l.take(u.e)) return false;
    if (l.right() && l.lit(u.u1)) l.take(u.u1);
    return l.put(u.PC);
  }
  if (l.right() && l.lit(u.o)) {
    if (!l.take(u.o)) return false;
    if (l.when([&] { return l.left() && l.lit(u.G01) && l.put(u.PQ); })) return true;
    if (l.when([&] { return l.left() && (l.lit(u.z) || (l.left() && l.lit(u.c))) && l.root_start() && l.put(u.P06); }))
      return true;
    return l.put(u.P01);
  }
  if (l.right() && l.lit(u.y)) {
    if (l.when([&] {
          return ((l.right() && l.lit(u.y) && r.is(u.con)) || l.root_in(u.oy_read_oj)) && l.take(u.y) && l.put(u.P07);
        }))
      return true;
    if (l.when([&] { return l.right() && l.lit(u.y) && l.root_end() && l.take(u.y) && l.put(u.P04); })) return true;
    return l.put(u.P04);
  }
  if (l.when([&] {
        return l.right() && l.lit(u.G02) && l.root_end() && !(l.left() && l.lit(u.G03)) &&
               !l.root_in(u.ome_read_open) && l.put(u.PF);
      }))
    return true;
  return l.put(u.PQ);
}

// o.
template <class U>
bool o_rules(rvm::Rule& r, const U& u, PtrVar cur, PtrVar next) {
  Around<U> l(r, u, cur, next);
  if (!o_phones(r, u, l)) return false;
  // The first o of these roots is read with the glide (and, in France, the
  // vowel) of the English word before it.
  if (l.cur_at_root_start() && l.root_in(u.o_after_wa)) r.insert_after(u.P08, cur);
  return true;
}

// u.
bool u_rules(rvm::Rule& r, const OUUses& u, PtrVar cur, PtrVar next) {
  Around<OUUses> l(r, u, cur, next);
  // The um of album and rhum keeps its m.
  if (l.when([&] { return l.right() && l.lit(u.m) && l.root_end() && l.put(u.PQ); })) return true;
  if (l.when([&] { return r.call(u.is_nasal_vow, next); })) {
    // The unc of the Latin words (secundo, acupuncture) is the o nasal.
    const uint32_t after = next.get();
    const uint32_t before = r.token_before(after, u.inp);
    const uint32_t following = r.token_after(after, u.inp);
    if (before != 0 && r.token_named(before, u.n) && following != 0 && r.token_named(following, u.c))
      return l.put(u.P02);
    return l.put(u.P09);
  }
  if (l.when([&] {
        if (!(l.right() && l.lit(u.G04))) return false;
        if (!l.take(u.G04)) return false;
        if (l.right() && l.lit(u.l)) l.take(u.l);
        return l.put(u.P05);
      }))
    return true;
  if (l.when([&] {
        if (l.right() && l.lit(u.e) && l.root_end()) return l.take(u.e) && l.put(u.PJ);
        return l.right() && l.lit(u.accented_e3) && l.root_end() && l.take(u.accented_e3) && l.put(u.PJ);
      }))
    return true;
  return l.put(u.PJ);
}

}  // namespace

RVM_SHARED_AS(o_rules, o_rules<OUUses>);
RVM_SHARED(o_circ_rules);
RVM_SHARED(u_rules);

namespace canada_form {
RVM_SHARED_AS(o_rules, o_rules<CanadaOUses>);
}  // namespace canada_form

}  // namespace frfr61::letter_rules
