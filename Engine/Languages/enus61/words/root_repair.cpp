// Root restoration after a suffix was cut off: what is left is not always
// the root's spelling. A final e may have been dropped (hoping, hope), a
// final consonant doubled (hopping, hop), or a final y turned to i
// (happier, happy). The suffix just cut says which repairs it allows;
// they are tried with the root dictionary in a fixed order, and the first
// that accepts the root ends the repair.
#include <cstring>
#include <vector>

#include "Engine/Languages/enus61/word_stress/spelling.h"
#include "Engine/Languages/enus61/words/morph_chart.h"
#include "Engine/Languages/enus61/words/stripper.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_pointers.h"

namespace enus61 {
namespace {

using rvm::PtrVar;
using rvm::Rule;
using rvm::ShortVar;
using spelling::L;

#define ADJUST_ROOT_USES(X)               \
  X(Ptr, root_start, "root_start")        \
  X(Ptr, root_end, "root_end")            \
  SUFFIX_REPAIR_USES(X)                   \
  X(Rule, insert_e, "insert_e")           \
  X(Rule, roots, "eng_roots_dict_lookup") \
  X(Rule, two_to_one, "two_to_one")       \
  X(Rule, to_y, "i_to_y")
RVM_USES(AdjustRootUses, ADJUST_ROOT_USES);

// The dropped letter first, then the dictionary, then the other repairs;
// a repair that succeeds leaves the lookup to the caller.
bool adjust_root(Rule& r, const AdjustRootUses& u) {
  if (u.e_restore.get(r) >= 1 && r.call(u.insert_e)) return true;
  if (r.call(u.roots, u.root_start, u.root_end)) return true;
  if (u.undouble.get(r) == 1 && r.call(u.two_to_one)) return true;
  if (u.i_to_y.get(r) == 1 && r.call(u.to_y)) return true;
  return false;
}

#define I_TO_Y_USES(X)                   \
  SUFFIX_FENCED_USES(X)                  \
  X(Ptr, root_start, "root_start")       \
  X(Ptr, root_end, "root_end")           \
  X(Short, root_changed, "root_changed") \
  X(Text, i, "repair.i")                 \
  X(Text, y, "repair.y")                 \
  X(Set, keep_i, "i_roots")
RVM_USES(IToYUses, I_TO_Y_USES);

// A final i back to y (happi-er, happy); roots that end in i keep it.
bool i_to_y(Rule& r, const IToYUses& u) {
  spelling::Spelling s(r, u.inp, u.fence, u.vow, u.con);
  const uint32_t before = s.start_of(u.root_end.get(r), {L(u.i)});
  if (before == 0) return false;
  if (r.in_set(u.keep_i, u.inp, u.root_start, u.root_end)) return false;
  const PtrVar from = r.ptr_local(before);
  if (!r.insert(u.y, from, u.root_end)) return false;
  u.root_changed.set(r, 1);
  return true;
}

// The letters of the repairs, each named by what it spells, and the
// restored letter.
#define INSERT_E_USES(X)                         \
  X(Stream, inp, "inp")                          \
  X(Stream, word, "word")                        \
  X(Stream, morph, "morph")                      \
  X(Fences, fence, "suffix.fence")               \
  X(Value, vow, "inp.letter_type=vow")           \
  X(Value, con, "inp.letter_type=con")           \
  X(Value, undfn, "word.origin=undfn")           \
  X(Value, x_letter, "inp.name=x")               \
  X(Value, w_letter, "inp.name=w")               \
  X(Value, h_letter, "inp.name=h")               \
  X(Value, y_letter, "inp.name=y")               \
  X(Ptr, root_start, "root_start")               \
  X(Ptr, root_end, "root_end")                   \
  X(Ptr, word_start, "word_start")               \
  X(Short, e_restore, "e_restore_mode")          \
  X(Short, root_changed, "root_changed")         \
  X(Text, x, "repair.x")                         \
  X(Text, a, "repair.a")                         \
  X(Text, e, "repair.e")                         \
  X(Text, i, "repair.i")                         \
  X(Text, s, "repair.s")                         \
  X(Text, o, "repair.o")                         \
  X(Text, u, "repair.u")                         \
  X(Text, j, "repair.j")                         \
  X(Text, h, "repair.h")                         \
  X(Text, g, "repair.g")                         \
  X(Text, r, "repair.r")                         \
  X(Text, l, "repair.l")                         \
  X(Text, n, "repair.n")                         \
  X(Text, p, "repair.p")                         \
  X(Text, c, "repair.c")                         \
  X(Text, v, "repair.v")                         \
  X(Text, b, "repair.b")                         \
  X(Text, z, "repair.z")                         \
  X(Text, sh, "repair.sh")                       \
  X(Text, ch, "repair.ch")                       \
  X(Text, zz, "repair.zz")                       \
  X(Text, er, "repair.er")                       \
  X(Text, ig, "repair.ig")                       \
  X(Text, it, "repair.it")                       \
  X(Text, qu, "repair.qu")                       \
  X(Text, ow, "repair.ow")                       \
  X(Text, nc, "repair.nc")                       \
  X(Text, ng, "repair.ng")                       \
  X(Text, ed, "repair.ed")                       \
  X(Text, ie, "repair.ie")                       \
  X(Text, uir, "repair.uir")                     \
  X(Text, idg, "repair.idg")                     \
  X(Text, ough, "repair.ough")                   \
  X(Text, judg, "repair.judg")                   \
  X(Text, restored, "repair.R")                  \
  X(Set, with_e, "e_roots")                      \
  X(Set, without_e, "no_e_roots")                \
  X(Set, not_plural, "not_plural_words")         \
  X(Rule, roots, "eng_roots_dict_lookup")        \
  X(Rule, z_root, "isolate_z_root")              \
  X(Rule, non_plural, "isolate_non_plural_root") \
  X(Rule, es_root, "isolate_es_root")            \
  X(Rule, e_root, "isolate_e_root")              \
  X(Rule, one_syllable, "one_eng_syllable")
RVM_USES(InsertEUses, INSERT_E_USES);

// Whether the e a suffix displaced goes back at the end of the root
// (hop-ing: hope; danc-ed: dance), decided by the letters before the cut:
// the first case that decides ends the rule.
bool insert_e(Rule& r, const InsertEUses& u) {
  using spelling::C;
  using spelling::Cstar;
  using spelling::El;
  using spelling::keep;
  using spelling::none_of;
  using spelling::one_of;
  using spelling::Q;
  using spelling::V;
  spelling::Spelling s(r, u.inp, u.fence, u.vow, u.con);
  const uint32_t end = u.root_end.get(r);
  const uint32_t first = r.before_token(u.root_start.get(r), u.inp);
  auto ends = [&](std::vector<El> p, const spelling::Spelling::Accept& accept = {}) { return s.ends(end, p, accept); };
  // The ending does not begin where the root does.
  auto inside = [&](uint32_t pos) { return r.before_token(pos, u.inp) != first; };
  auto in_set = [&](const rvm::use::Set& set) { return r.in_set(set, u.inp, u.root_start, u.root_end); };
  const ShortVar flag = r.short_local(0);
  auto insert = [&] {
    r.insert_before(u.restored, u.root_end);
    u.root_changed.set(r, 1);
    return true;
  };
  auto var = [&](uint32_t pos) { return r.ptr_local(pos); };

  if (u.e_restore.get(r) == 2 || in_set(u.with_e)) return insert();
  if (r.call(u.roots, u.root_start, u.root_end)) return true;
  if (in_set(u.without_e)) return false;
  if (!r.token_is(r.token_after(u.word_start.get(r), u.word), u.undfn)) return false;
  if (in_set(u.not_plural)) return false;

  // C1: -ax, -ex, -ix (axe; taxed, fixed).
  {
    uint32_t pa = 0, pb = 0, pc = 0;
    if (ends({one_of({{L(u.a)}, {L(u.e)}}), keep(&pc), L(u.x)}))
      pa = pc;
    else if (ends({L(u.i), keep(&pc), L(u.x)}))
      pb = pc;
    if (pc != 0) {
      const PtrVar va = var(pa), vb = var(pb), vc = var(pc), ve = var(end);
      if (!r.call(u.z_root, flag, va, vb, vc, ve, ve)) return insert();
      return flag.get() == 1 ? false : insert();
    }
  }
  // C2: -as, -os, -es (based, closed; biased).
  {
    uint32_t pd = 0;
    if (ends({one_of({{L(u.a)}, {L(u.o)}}), L(u.s)}) || ends({keep(&pd), L(u.e), L(u.s)})) {
      if (r.call(u.non_plural, flag, u.root_start, u.root_end)) return flag.get() == 1 ? false : true;
      if (pd == 0) return insert();
      const PtrVar vd = var(pd);
      if (!r.call(u.es_root, flag, u.root_start, vd, u.root_end)) return insert();
      return flag.get() == 1 ? false : true;
    }
  }
  // C3: the endings after which -es is a syllable (passed, wished, boxed);
  // -zz also marks where it began.
  {
    uint32_t pe = 0;
    const bool ending =
        ends({one_of({{L(u.u), L(u.s)}, {L(u.s), L(u.s)}, {L(u.sh)}, {L(u.ch)}, {L(u.x)}, {L(u.j)}})}, inside) ||
        ends({none_of({{L(u.a)}, {L(u.o)}, {L(u.e)}}), keep(&pe), L(u.zz)}, inside);
    const uint32_t next = r.token_after(end, u.inp);
    if (ending && next != 0) {
      const PtrVar ve = var(pe), vend = var(end), vf = var(rvm::tok_right(next));
      if (!r.call(u.e_root, flag, ve, vend, vf)) return insert();
      return flag.get() == 1 ? false : insert();
    }
  }
  // C4: -ough (toughed).
  if (ends({L(u.ough)}, inside)) return false;
  // C5: a root in e before -ed (agreed: agree).
  if (ends({L(u.e)}) && s.begins(end, {L(u.ed)})) return insert();
  // C6: -uire (required).
  if (ends({L(u.uir)})) return insert();
  // C7: u or h before -ie.
  if (ends({one_of({{L(u.u)}, {L(u.h)}})}) && s.begins(end, {L(u.ie)})) return false;
  // C8: -er keeps what it has (entered), except after a bare s.
  if (ends({L(u.er)}) && !ends({none_of({{L(u.u)}, {L(u.g)}, {L(u.r)}, {L(u.s)}}), L(u.s), L(u.er)})) return true;
  // C9: an unstressed last syllable of a longer root (reasoned, visited,
  // traveled, colored).
  if (ends({one_of({{L(u.ig)},
                    {L(u.e), one_of({{L(u.r)}, {L(u.l)}, {L(u.n)}})},
                    {none_of({{L(u.qu)}}), L(u.it)},
                    {L(u.o), L(u.r)},
                    {L(u.o), L(u.u), L(u.r)},
                    {L(u.o), L(u.n)}})}) &&
      !r.call(u.one_syllable, u.root_start, u.root_end))
    return true;
  // C10: -lse, -nse, -rse, -pse (pulsed, rinsed, nursed, lapsed).
  if (ends({one_of({{L(u.l)}, {L(u.n)}, {L(u.g)}, {L(u.p)}, {L(u.r)}}), L(u.s)})) return insert();
  // C11: -ow after a vowel further left (followed).
  {
    uint32_t before = 0;
    if (ends({keep(&before), none_of({{L(u.u)}}), L(u.ow)}) &&
        token_before_in_morph(r, u.inp, u.morph, r.context(before, u.inp),
                              [&](uint32_t t) { return r.token_is(t, u.vow); }))
      return false;
  }
  // C12 and C18: consonant, vowel, one final consonant or group (hoped,
  // named).
  auto cvc = [&](bool only_x_excluded) {
    auto single = [&](uint32_t t) {
      if (!r.token_is(t, u.con) || r.token_is(t, u.x_letter)) return false;
      return only_x_excluded || !(r.token_is(t, u.w_letter) || r.token_is(t, u.h_letter));
    };
    std::vector<std::vector<El>> groups = {{L(u.c), L(u.h)}, {L(u.r), L(u.h)}};
    if (!only_x_excluded) groups.insert(groups.begin() + 1, {L(u.l), L(u.h)});
    uint32_t group_start = 0;
    const uint32_t last = r.token_before(r.context(end, u.inp), u.inp);
    if (s.ends(end, {keep(&group_start), one_of(std::move(groups))}) ||
        (last != 0 && single(last) && (group_start = rvm::tok_left(last), true)))
      return s.ends(group_start, {C(), Q()});
    return false;
  };
  if (cvc(false)) return insert();
  // C13: a vowel before s, nc or h (raised, danced).
  if (ends({V(), one_of({{L(u.s)}, {L(u.nc)}, {L(u.h)}})})) return insert();
  // C14: -ange, -enge, -unge, -inge (changed, plunged).
  if (ends({C(), one_of({{L(u.e)}, {L(u.a)}, {L(u.o), L(u.u)}, {L(u.u)}, {L(u.i)}}), L(u.ng)})) return insert();
  // C15: u, v, a consonant and u, -idge (continued, loved, bridged).
  if (ends({one_of({{L(u.u)}, {L(u.v)}, {C(), L(u.u)}, {L(u.idg)}})})) return insert();
  // C16: a consonant after ua or ui (persuaded, guided).
  if (ends({L(u.u), one_of({{L(u.a)}, {L(u.i)}}), C()})) return insert();
  // C17: -ble, -cle, -zle ... after a vowel (bubbled, puzzled, sampled).
  {
    const std::vector<std::vector<El>> before_l = {{L(u.b)}, {L(u.u)}, {L(u.c)}, {L(u.z)}, {L(u.h)}, {L(u.p)},
                                                   {L(u.g)}, {L(u.s)}, {L(u.r)}, {L(u.v)}, {L(u.x)}};
    if (ends({one_of({{V()}, {spelling::Is(u.y_letter.value)}}), Cstar(), one_of(before_l), L(u.l)}))
      return insert();
  }
  if (cvc(true)) return insert();
  // C19: -judge.
  if (ends({L(u.judg)})) return insert();
  return false;
}

#define TWO_TO_ONE_USES(X)               \
  X(Stream, inp, "inp")                  \
  X(Stream, morph, "morph")              \
  X(Fences, fence, "suffix.fence")       \
  X(Value, con, "inp.letter_type=con")   \
  X(Ptr, root_start, "root_start")       \
  X(Ptr, root_end, "root_end")           \
  X(Short, root_changed, "root_changed") \
  X(Text, z, "repair.z")                 \
  X(Text, s, "repair.s")                 \
  X(Text, l, "repair.l")                 \
  X(Set, single, "undoubled_roots")      \
  X(Set, doubled, "doubled_roots")       \
  X(Rule, delete_inp, "delete_inp_from_left")
RVM_USES(TwoToOneUses, TWO_TO_ONE_USES);

// A doubled final consonant made single (hopp-ing, hop). Some doubled
// letters belong to the root (fall, pass, stuff) unless the root is one
// that doubles them before a suffix (patrol, gas); a few roots keep any
// double (err, add).
bool two_to_one(Rule& r, const TwoToOneUses& u) {
  const uint32_t last = r.token_before(r.context(u.root_end.get(r), u.inp), u.inp);
  if (last == 0 || !r.token_is(last, u.con)) return false;
  uint32_t first = 0;
  token_before_in_morph(r, u.inp, u.morph, rvm::tok_left(last), [&](uint32_t t) { return first = t, true; });
  const int32_t n = rvm::stream_decl(u.inp)->data_length;
  if (first == 0 || std::memcmp(rvm::tok_data(first), rvm::tok_data(last), static_cast<std::size_t>(n)) != 0)
    return false;
  const PtrVar p0 = r.ptr_local(rvm::tok_left(first)), p1 = r.ptr_local(rvm::tok_left(last));
  const bool root_letter = r.token_named(first, u.z) || r.token_named(first, u.s) || r.token_named(first, u.l);
  if (root_letter && !r.in_set(u.single, u.inp, u.root_start, p1)) return true;
  if (r.in_set(u.doubled, u.inp, u.root_start, u.root_end)) return true;
  r.call(u.delete_inp, p0, p1);
  u.root_changed.set(r, 1);
  return true;
}

}  // namespace

RVM_SHARED(adjust_root);
RVM_SHARED_LOCALS(insert_e, 48);
RVM_SHARED(i_to_y);
RVM_SHARED(two_to_one);

}  // namespace enus61
