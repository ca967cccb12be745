// The letter rules of c, g and q. Each tries its cases in order and the
// first that holds puts its phones between cur and next (or none); a case
// that took letters and then failed gives them back. The words whose c or
// g the spelling alone cannot tell are the sets': a silent final c or g, a
// ch read k or as the affricate, a gn read g-n, and the qu that keeps its
// glide.
#include "Engine/Languages/frfr61/letter_rules/consonants.h"

namespace frfr61::letter_rules {
namespace {

using rvm::PtrVar;

#define CGQ_USES(X)                                        \
  X(Stream, inp, "inp")                                    \
  X(Stream, phone, "phone")                                \
  X(Fences, fence, "letter_rules.fence")                   \
  X(Value, vow, "inp.letter_type=vow")                     \
  X(Value, con, "inp.letter_type=con")                     \
  X(Value, name_u, "inp.name=u")                           \
  X(Ptr, root_start, "root_start_ptr")                     \
  X(Ptr, root_end, "root_end_ptr")                         \
  X(Text, a, "dispatch.a")                                 \
  X(Text, c, "dispatch.c")                                 \
  X(Text, e, "dispatch.e")                                 \
  X(Text, e_acute, "dispatch.e_acute")                     \
  X(Text, e_grave, "dispatch.accented_e1")                 \
  X(Text, e_circ, "dispatch.accented_e2")                  \
  X(Text, e_trema, "dispatch.accented_e3")                 \
  X(Text, g, "dispatch.g")                                 \
  X(Text, h, "dispatch.h")                                 \
  X(Text, i, "dispatch.i1")                                \
  X(Text, i_circ, "dispatch.i2")                           \
  X(Text, i_trema, "dispatch.i3")                          \
  X(Text, l, "dispatch.l")                                 \
  X(Text, n, "dispatch.n")                                 \
  X(Text, o, "dispatch.o")                                 \
  X(Text, r, "dispatch.r")                                 \
  X(Text, s, "dispatch.s")                                 \
  X(Text, t, "dispatch.t")                                 \
  X(Text, u, "dispatch.u1")                                \
  X(Text, v, "dispatch.v")                                 \
  X(Text, y, "dispatch.y")                                 \
  X(Text, psy, "c_rules.psy")                              \
  X(Text, iatr, "c_rules.iatr")                            \
  X(Text, ed, "c_rules.ed")                                \
  X(Text, es, "c_rules.es")                                \
  X(Text, ta, "c_rules.ta")                                \
  X(Text, eo, "c_rules.eo")                                \
  X(Text, ond, "c_rules.ond")                              \
  X(Text, qu, "c_rules.qu")                                \
  X(Text, eil, "letter_rules.G04")                         \
  X(Text, ill, "letter_rules.ill")                         \
  X(Text, lin, "g_rules.lin")                              \
  X(Text, ai, "g_rules.ai")                                \
  X(Text, er, "g_rules.er")                                \
  X(Text, ing, "g_rules.ing")                              \
  X(Text, adr, "q_rules.adr")                              \
  X(Text, ph_k, "letter_rules.k")                          \
  X(Text, ph_g, "letter_rules.g")                          \
  X(Text, ph_Z, "letter_rules.Z")                          \
  X(Text, ph_nj, "letter_rules.nj")                        \
  X(Text, ph_gw, "letter_rules.g_w")                       \
  X(Text, ph_gH, "letter_rules.g_H")                       \
  X(Text, ph_w, "letter_rules.w")                          \
  X(Text, ph_H, "letter_rules.H")                          \
  X(Text, ph_tS, "letter_rules.C")                         \
  X(Text, ph_s, "letter_rules.s")                          \
  X(Text, ph_S, "letter_rules.S")                          \
  X(Set, c_silent, "c_rules.silent_final")                 \
  X(Set, ch_affricate, "c_rules.ch_affricate")             \
  X(Set, ch_k, "c_rules.ch_k")                             \
  X(Set, gua_hard, "g_rules.gua_endings")                  \
  X(Set, gn_apart, "g_rules.gn_apart")                     \
  X(Set, g_sounded, "g_rules.final_sounded")               \
  X(Set, g_silent, "g_rules.final_silent")                 \
  X(Set, quadr_plain, "q_rules.quadr_plain")               \
  X(Set, qu_glide, "q_rules.glide")                        \
  X(Set, equi_glide, "q_rules.equi_glide")                 \
  X(Set, qu_w, "q_rules.w")
RVM_USES(CgqUses, CGQ_USES);

using CgqLetter = Consonant<CgqUses>;

// c: silent at the end of certain roots; ch by its neighbours, its words
// and its learned spellings (psych-, arch-, orch-, tachy-); soft before a
// front vowel; g in second; k elsewhere, with the qu of acqu- taken along.
bool c_rules(rvm::Rule& r, const CgqUses& u, PtrVar cur, PtrVar next) {
  CgqLetter l(r, u, cur, next);
  if (l.when([&] { return l.root_ends() && l.root_in(u.c_silent) && l.none(); })) return true;
  if (l.when([&] { return l.after_then_root_end(u.t) && l.root_in(u.c_silent) && l.take(u.t); })) return true;
  if (l.when([&] { return l.after(u.h) && l.take(u.h); })) {
    // ch before a consonant: k (chr-, technique) but for the few root-initial
    // ch that keep their sound before l, n, v and a t before e or i.
    if (l.when([&] { return r.token_is(r.token_after(next.get(), u.inp), u.con); })) {
      if (l.when([&] {
            return l.first() && (l.after(u.l) || l.after_pair(u.t, u.e) || l.after_pair(u.t, u.i) ||
                                 l.after(u.n) || l.after(u.v)) &&
                   l.put(u.ph_S);
          }))
        return true;
      return l.put(u.ph_k);
    }
    if (l.when([&] {
          return l.before(u.psy) && (l.after(u.o) || l.after(u.a) || l.after(u.iatr) || l.after(u.ed)) &&
                 l.put(u.ph_k);
        }))
      return true;
    if (l.when([&] { return l.root_in(u.ch_affricate) && l.put(u.ph_tS); })) return true;
    // arch- before a vowel of the learned words, orch- before es or i, and
    // an r, ch and the two letters of tachy- ending the root.
    if (l.when([&] {
          const bool arch = l.before_seq({&u.r, &u.a}, true) &&
                            ((l.after(u.e_acute) && !l.after_pair(u.e_acute, u.e)) || l.after(u.a) || l.after(u.o));
          const bool orch = !arch && l.before_seq({&u.r, &u.o}) && !l.before_seq({&u.r, &u.o, &u.c}) &&
                            (l.after(u.es) || l.after(u.i));
          return l.before(u.r) && (arch || orch || l.after_then_root_end(u.ta)) && l.put(u.ph_k);
        }))
      return true;
    if (l.when([&] {
          return (l.after_pair(u.o, u.r) || l.after_pair(u.o, u.l) || l.after_then_root_end(u.o)) && l.put(u.ph_k);
        }))
      return true;
    if (l.when([&] {
          return l.before_from_root_start(u.ta) && (l.after(u.y) || l.after(u.eo)) && l.put(u.ph_k);
        }))
      return true;
    if (l.when([&] { return l.root_in(u.ch_k) && l.put(u.ph_k); })) return true;
    return l.put(u.ph_S);
  }
  if (l.when([&] {
        return l.after_any({&u.e, &u.e_grave, &u.e_acute, &u.e_circ, &u.e_trema, &u.i, &u.y}) && l.put(u.ph_s);
      }))
    return true;
  if (l.when([&] { return l.before_from_root_start(u.es) && l.after(u.ond) && l.put(u.ph_g); })) return true;
  if (l.when([&] { return l.after(u.qu) && l.take(u.qu) && l.put(u.ph_k); })) return true;
  return l.put(u.ph_k);
}

// g: silent at the end of a root after r or n (or of its words); gu by what
// follows the u; a second g silent in the loanwords' -gger and -gging;
// soft before a front vowel (ge before a, o taking its e); gn the palatal
// nasal but in the words that part the two; hard elsewhere.
bool g_rules(rvm::Rule& r, const CgqUses& u, PtrVar cur, PtrVar next) {
  CgqLetter l(r, u, cur, next);
  if (l.last()) {
    if (l.when([&] { return l.root_in(u.g_silent) && l.none(); })) return true;
    if (l.when([&] { return (l.before(u.r) || l.before(u.n)) && !l.root_in(u.g_sounded) && l.none(); }))
      return true;
    return l.put(u.ph_g);
  }
  if (l.when([&] { return l.after(u.u); })) {
    if (l.when([&] {
          return (l.after_pair(u.u, u.e_trema) || l.after_pair(u.u, u.i_trema) || l.after_then_root_end(u.u) ||
                  l.after_pair(u.u, u.eil)) &&
                 l.put(u.ph_g);
        }))
      return true;
    if (l.when([&] { return l.after_then_is(u.u, u.vow) && l.take(u.u); })) {
      if (l.when([&] { return l.before(u.lin) && l.after(u.i) && l.put(u.ph_gH); })) return true;
      if (l.when([&] { return l.before(u.ai) && l.after(u.ill) && l.put(u.ph_gH); })) return true;
      if (l.when([&] { return l.after(u.a); })) {
        const bool ending = r.in_set(u.gua_hard, u.inp, next, u.root_end);
        return l.put(ending ? u.ph_g : u.ph_gw);
      }
      return l.put(u.ph_g);
    }
    return l.put(u.ph_g);
  }
  if (l.when([&] {
        return l.before(u.g) && (l.after_then_root_end(u.er) || l.after_then_root_end(u.ing)) && l.none();
      }))
    return true;
  if (l.when([&] {
        return l.after_then_is(u.e, u.vow) && !l.after_then_is(u.e, u.name_u) && l.take(u.e) && l.put(u.ph_Z);
      }))
    return true;
  if (l.when([&] {
        return l.after_any({&u.e, &u.e_grave, &u.e_acute, &u.e_circ, &u.e_trema, &u.i, &u.i_circ, &u.y}) &&
               l.put(u.ph_Z);
      }))
    return true;
  if (l.when([&] { return l.after(u.n) && !l.root_in(u.gn_apart) && l.take(u.n) && l.put(u.ph_nj); })) return true;
  return l.put(u.ph_g);
}

// q: k, with the u of qu before a vowel taken along; after it the glide
// that some words keep (w before a or o, H before i or e), put between the
// k and the vowel's letter.
bool q_rules(rvm::Rule& r, const CgqUses& u, PtrVar cur, PtrVar next) {
  CgqLetter l(r, u, cur, next);
  if (!l.when([&] { return l.after_then_is(u.u, u.vow) && l.take(u.u) && l.put(u.ph_k); }))
    return l.put(u.ph_k);
  const rvm::use::Text* glide = nullptr;
  if (l.when([&] { return l.after(u.a) || l.after(u.o); })) {
    if (l.when([&] { return l.first() && l.after(u.adr); })) {
      if (!l.when([&] { return l.after_pair(u.adr, u.ill) || l.root_in(u.quadr_plain); })) glide = &u.ph_w;
    } else if (l.when([&] {
                 return (l.after(u.a) && (l.before_from_root_start(u.a) || l.before_from_root_start(u.s))) ||
                        l.root_in(u.qu_glide);
               })) {
      glide = &u.ph_w;
    }
  } else if (l.when([&] {
               return l.before_from_root_start(u.e_acute) && l.after(u.i) && !l.after_then_root_end(u.i);
             })) {
    const PtrVar rest = r.ptr_local();
    if (l.when([&] {
          return l.after(u.i) && r.keep_scan(rest) && r.in_set(u.equi_glide, u.inp, rest, u.root_end);
        }))
      glide = &u.ph_H;
  } else if (l.when([&] { return l.after(u.i) || l.after(u.e); })) {
    if (l.root_in(u.qu_glide))
      glide = &u.ph_H;
    else if (l.root_in(u.qu_w))
      glide = &u.ph_w;
  }
  if (glide != nullptr) r.insert_before(*glide, next);
  return true;
}

}  // namespace

RVM_SHARED(c_rules);
RVM_SHARED(g_rules);
RVM_SHARED_LOCALS(q_rules, 2);

}  // namespace frfr61::letter_rules
