// The walk over a root's letters and the consonant letters' rules. The walk
// hands each letter to its rule, which puts the letter's phones between the
// marks around it and may take the letters after it with it; a consonant
// phone that only repeats the previous letter's is merged into it, and a
// root that ends in an obstruent before l, a nasal or r gets its schwa back
// before a following ending (segl-n, wandr-n).
#include <cstring>

#include "Engine/Languages/dede61/letters/letter_span.h"
#include "Engine/Languages/dede61/letters/letters.h"
#include "Engine/Runtime/chart/rvm_chart.h"

namespace dede61::letters {
namespace {

using rvm::PtrVar;
using Text = rvm::use::Text;

#define CONSONANT_USES(X)                          \
  LETTER_COMMON_USES(X)                            \
  X(Value, glid, "inp.letter_type=glid")           \
  X(Value, name_s, "inp.name=s")                   \
  X(Value, name_e, "inp.name=e")                   \
  X(Value, name_u, "inp.name=u")                   \
  X(Value, ph_vow, "phone.class=vow")              \
  X(Value, ph_front, "phone.backness=front")       \
  X(Value, ph_stop, "phone.manner_of_artic=stop")  \
  X(Value, ph_nas, "phone.manner_of_artic=nas")    \
  X(Value, ph_glid, "phone.manner_of_artic=glid")  \
  X(Value, ph_son, "phone.sonority=son")           \
  X(Value, ph_name_r, "phone.name=r")              \
  X(Ptr, word_start, "cur_word_start")             \
  X(Ptr, word_end, "cur_word_end")                 \
  X(Set, c_as_S, "words.set_3")                    \
  X(Set, c_as_C, "words.set_4")                    \
  X(Set, c_front_as_C, "words.set_5")              \
  X(Set, c_front_as_s, "words.set_6")              \
  X(Set, g_as_Z, "words.set_7")                    \
  X(Set, g_as_J, "words.set_8")                    \
  X(Set, j_as_J, "words.set_9")                    \
  X(Set, j_as_Z, "words.set_10")                   \
  X(Set, v_as_v, "words.set_11")                   \
  X(Set, v_as_f, "words.set_12")                   \
  X(Set, y_as_i, "words.set_13")                   \
  X(Set, y_as_aj, "words.set_14")                  \
  X(Text, j, "letter.j")                           \
  X(Text, q, "letter.q")                           \
  X(Text, z, "letter.z")                           \
  X(Text, sch, "letter.sch")                       \
  X(Text, infl, "letters.infl")                    \
  X(Text, suf, "letters.suf")                      \
  X(Text, ph_p, "letter_phone.p")                  \
  X(Text, ph_b, "letter_phone.b")                  \
  X(Text, ph_t, "letter_phone.t")                  \
  X(Text, ph_d, "letter_phone.d")                  \
  X(Text, ph_k, "letter_phone.k")                  \
  X(Text, ph_g, "letter_phone.g")                  \
  X(Text, ph_f, "letter_phone.f")                  \
  X(Text, ph_v, "letter_phone.v")                  \
  X(Text, ph_s, "letter_phone.s")                  \
  X(Text, ph_z, "letter_phone.z")                  \
  X(Text, ph_S, "letter_phone.S")                  \
  X(Text, ph_Z, "letter_phone.Z")                  \
  X(Text, ph_X, "letter_phone.X")                  \
  X(Text, ph_x, "letter_phone.x")                  \
  X(Text, ph_P, "letter_phone.P")                  \
  X(Text, ph_T, "letter_phone.T")                  \
  X(Text, ph_C, "letter_phone.C")                  \
  X(Text, ph_J, "letter_phone.J")                  \
  X(Text, ph_h, "letter_phone.h")                  \
  X(Text, ph_m, "letter_phone.m")                  \
  X(Text, ph_n, "letter_phone.n")                  \
  X(Text, ph_G, "letter_phone.G")                  \
  X(Text, ph_schwa, "letter_phone.schwa")          \
  X(Text, ph_k_s, "letter_phone.k_s")              \
  X(Text, ph_k_v, "letter_phone.k_v")              \
  X(Rule, vowel_rule, "assign_ger_vowel_diaphons") \
  X(Rule, h_rule, "apply_ger_h_rules")             \
  X(Rule, delete_phone, "delete_phone_from_left")
RVM_USES(ConsonantUses, CONSONANT_USES);

using ConsonantSpan = LetterSpan<ConsonantUses>;
#define CONSONANT_RULE(name) bool name(ConsonantSpan& l, const ConsonantUses& u)

// b, k, z, l, m, ß: one phone whatever the letters around; x two.
template <Text ConsonantUses::*Phones>
CONSONANT_RULE(one_phone) {
  return l.put(u.*Phones);
}

// t: tsch and tch the affricate, ts and tz the other one, the t of -tion
// (and of -tient, -tiell) inside a root of more than one syllable, th and
// tth a plain t.
CONSONANT_RULE(apply_ger_t_rules) {
  rvm::Rule& r = l.rule();
  if (l.across([&] { return (l.take_all({&u.s, &u.ch}) || l.take_all({&u.ch})) && l.put(u.ph_C); })) return true;
  if (l.across([&] { return (l.take_all({&u.s}) || l.take_all({&u.z})) && l.put(u.ph_T); })) return true;
  if (u.one_syllable.get(r) == 0 && l.when([&] {
        if (l.before(Reach::within) && r.token_next(u.inp) && r.is(u.name_s)) return false;
        const auto i_then = [&](const Text& t) {
          return l.after(Reach::within) && l.then(u.i) && l.then(u.e) && l.then(t);
        };
        const bool tion =
            l.after(Reach::within) && l.then(u.i) && r.token_next(u.inp) && r.is(u.vow) && !r.is(u.name_e);
        return (tion || i_then(u.nt) || i_then(u.ll)) && l.put(u.ph_T);
      }))
    return true;
  if (l.across([&] { return (l.take_all({&u.t, &u.h}) || l.take_all({&u.h})) && l.put(u.ph_t); })) return true;
  return l.put(u.ph_t);
}

// d: dsch the voiced affricate, dt a t.
CONSONANT_RULE(apply_ger_d_rules) {
  if (l.across([&] { return l.take_all({&u.sch}) && l.put(u.ph_J); })) return true;
  if (l.across([&] { return l.take_all({&u.t}) && l.put(u.ph_t); })) return true;
  return l.put(u.ph_d);
}

// f: the affricate after the three letters u, m, p where a morph begins
// with them (an f its p did not take), else f.
CONSONANT_RULE(apply_ger_f_rules) {
  rvm::Rule& r = l.rule();
  const uint32_t at = r.context(l.start().get(), u.inp, rvm::leftwards);
  uint32_t x = at;
  bool spelled = true;
  for (const Text* t : {&u.p, &u.m, &u.u_}) {
    const uint32_t letter = x == 0 ? 0 : r.token_before(x, u.inp, u.morph);
    if (!r.token_named(letter, *t)) {
      spelled = false;
      break;
    }
    x = rvm::tok_left(letter);
  }
  if (spelled && r.boundary_over_marks(x, u.inp, u.morph, rvm::leftwards) && l.when([&] { return l.put(u.ph_P); }))
    return true;
  return l.put(u.ph_f);
}

// g: before e or i the French and the English g of the stems that read
// it so; a root-initial gk a k; gh a g. The French g of a stem in -ag
// is read so before its ending's e too (Garag|e, Etag|en), which the
// inflection stripper has cut from the stem.
CONSONANT_RULE(apply_ger_g_rules) {
  if (l.root_in(u.g_as_Z) && l.across([&] { return l.next(u.e, Reach::across) && l.put(u.ph_Z); })) return true;
  if (l.when([&] { return l.next(u.e, Reach::within) || l.next(u.i, Reach::within); })) {
    if (l.root_in(u.g_as_Z) && l.when([&] { return l.put(u.ph_Z); })) return true;
    if (!l.root_in(u.g_as_Z) && l.root_in(u.g_as_J) && l.when([&] { return l.put(u.ph_J); })) return true;
    return l.put(u.ph_g);
  }
  if (l.when([&] { return l.first_of_root() && l.next(u.k, Reach::within) && l.put(u.ph_k); })) return true;
  if (l.across([&] { return l.take_all({&u.h}) && l.put(u.ph_g); })) return true;
  return l.put(u.ph_g);
}

// p: pf the affricate, ph and pph an f.
CONSONANT_RULE(apply_ger_p_rules) {
  if (l.across([&] { return l.take_all({&u.f}) && l.put(u.ph_P); })) return true;
  if (l.across([&] { return (l.take_all({&u.p, &u.h}) || l.take_all({&u.h})) && l.put(u.ph_f); })) return true;
  return l.put(u.ph_p);
}

// q: with the u that the letter normaliser made a consonant, k and v.
CONSONANT_RULE(apply_ger_q_rules) {
  rvm::Rule& r = l.rule();
  if (l.across([&] {
        return l.after() && r.token_next(u.inp) && r.is(u.name_u) && r.is(u.con) && r.over_token() && l.take() &&
               l.put(u.ph_k_v);
      }))
    return true;
  return l.put(u.ph_k);
}

// v: f in a root of one syllable and in the native stems of more, else v.
CONSONANT_RULE(apply_ger_v_rules) {
  rvm::Rule& r = l.rule();
  if (u.one_syllable.get(r) == 1 && !l.root_in(u.v_as_v) && l.when([&] { return l.put(u.ph_f); })) return true;
  if (l.root_in(u.v_as_f) && l.when([&] { return l.put(u.ph_f); })) return true;
  return l.put(u.ph_v);
}

// w: wh and w alike.
CONSONANT_RULE(apply_ger_w_rules) {
  if (l.across([&] { return l.take_all({&u.h}) && l.put(u.ph_v); })) return true;
  return l.put(u.ph_v);
}

// c: ch by the stems that read it the French or English way, chs a k, an
// initial ch ç before a front vowel and k elsewhere, then ç after a front
// vowel, ei, eu or a consonant and x after the others; c before a front
// vowel ts (or s, or tsch, by stem); c elsewhere k.
CONSONANT_RULE(apply_ger_c_rules) {
  rvm::Rule& r = l.rule();
  const auto front = [&] { return l.next_any({&u.e, &u.i, &u.ae, &u.oe, &u.ue}); };
  if (l.when([&] {
        if (!(l.take_all({&u.c, &u.h}, Reach::within) || l.take_all({&u.h}, Reach::within))) return false;
        if (l.root_in(u.c_as_S)) return l.put(u.ph_S);
        if (l.root_in(u.c_as_C)) return l.put(u.ph_C);
        if (l.when([&] { return l.next(u.s, Reach::within); })) return l.put(u.ph_k);
        if (l.first_of_root()) return l.put(l.when(front) ? u.ph_X : u.ph_k);
        const uint32_t before = r.token_before(r.context(l.start().get(), u.phone, rvm::leftwards), u.phone);
        const bool palatal = r.token_is(before, u.ph_front) || r.token_named(before, u.ph_aj) ||
                             r.token_named(before, u.ph_oj) || r.token_is(before, u.ph_con);
        return l.put(palatal ? u.ph_X : u.ph_x);
      }))
    return true;
  if (l.when([&] { return front() || l.next(u.y); })) {
    if (l.root_in(u.c_front_as_s)) return l.put(u.ph_s);
    if (l.root_in(u.c_front_as_C)) return l.put(u.ph_C);
    return l.put(u.ph_T);
  }
  return l.put(u.ph_k);
}

// j: the English and the French j of the stems that read them, else j.
CONSONANT_RULE(apply_ger_j_rules) {
  if (l.root_in(u.j_as_J)) return l.put(u.ph_J);
  if (l.root_in(u.j_as_Z)) return l.put(u.ph_Z);
  return l.put(u.ph_j);
}

// r: rh and rrh one r.
CONSONANT_RULE(apply_ger_r_rules) {
  if (l.when([&] {
        return (l.take_all({&u.r_, &u.h}, Reach::within) || l.take_all({&u.h}, Reach::within)) && l.put(u.ph_r);
      }))
    return true;
  return l.put(u.ph_r);
}

// n: ng at the stem's end (or before its last consonants or e) the velar
// nasal over both (Ring, Angst, Hengst); n before k, g or a c read k the
// velar nasal alone, but for a g the stem reads ʒ or dʒ.
CONSONANT_RULE(apply_ger_n_rules) {
  rvm::Rule& r = l.rule();
  const auto only_consonants_to_root_end = [&] {
    if (!l.after(Reach::within)) return false;
    for (int n = 0; n < rvm::Rule::kScanSteps; ++n) {
      if (!(r.token_next(u.inp) && r.is(u.con) && r.over_token())) return false;
      if (l.scan_at_root_end()) return true;
    }
    return false;
  };
  if (l.when([&] {
        if (!l.take_all({&u.g}, Reach::within)) return false;
        const bool closes = l.scan_at_root_end() || only_consonants_to_root_end() ||
                            (l.after(Reach::within) && l.then(u.e) && l.scan_at_root_end());
        return closes && l.put(u.ph_G);
      }))
    return true;
  // The French or English g before e or i (Ingenieur: an n and a ʒ).
  const bool soft_g = (l.root_in(u.g_as_Z) || l.root_in(u.g_as_J)) &&
                      l.when([&] { return l.next(u.g, Reach::within) && (l.then(u.e) || l.then(u.i)); });
  if (!soft_g && l.when([&] {
        const auto c_then = [&](const Text& t) { return l.next(u.c, Reach::within) && l.then(t); };
        return (l.next(u.k, Reach::within) || l.next(u.g, Reach::within) || c_then(u.a) || c_then(u.o) ||
                c_then(u.u_)) &&
               l.put(u.ph_G);
      }))
    return true;
  return l.put(u.ph_n);
}

// s: sch and sh ʃ, ss s, st and sp at the stem's start ʃ; after a stop s
// where it ends the stem, goes before a consonant or the stop begins the
// stem, else z; elsewhere z before a vowel, a glide or a final l, m or n,
// and s otherwise.
CONSONANT_RULE(apply_ger_s_rules) {
  rvm::Rule& r = l.rule();
  if (l.when([&] {
        return (l.take_all({&u.c, &u.h}, Reach::within) || l.take_all({&u.h}, Reach::within)) && l.put(u.ph_S);
      }))
    return true;
  if (l.when([&] { return l.take_all({&u.s}, Reach::within) && l.put(u.ph_s); })) return true;
  if (l.when([&] { return l.first_of_root() && (l.next(u.t) || l.next(u.p)) && l.put(u.ph_S); })) return true;
  const uint32_t stop = r.token_before(r.context(l.start().get(), u.phone, rvm::leftwards), u.phone, u.morph);
  if (r.token_is(stop, u.ph_stop)) {
    const uint32_t stop_start = r.context(rvm::tok_left(stop), u.inp, rvm::leftwards);
    const bool voiceless = l.last_of_root() || l.when([&] { return l.next_type(u.con); }) ||
                           r.only_marks_between(u.root_start.get(r), stop_start, u.inp);
    if (l.when([&] { return l.put(voiceless ? u.ph_s : u.ph_z); })) return true;
  }
  const bool voiced = l.when([&] {
    if (l.next_type(u.vow) || l.next_type(u.glid)) return true;
    const auto final_one = [&](const Text& t) { return l.next(t) && l.scan_at_root_end(); };
    return final_one(u.l) || final_one(u.m) || final_one(u.n);
  });
  return l.put(voiced ? u.ph_z : u.ph_s);
}

// y: before a vowel the glide (after a the first part of the diphthong);
// at the stem's end i, by stem i or aj; else the vowel letter y.
CONSONANT_RULE(apply_ger_y_rules) {
  rvm::Rule& r = l.rule();
  if (l.when([&] { return l.next_type(u.vow, Reach::within); }))
    return l.put(l.when([&] { return l.before() && r.text(u.a); }) ? u.ph_I : u.ph_j);
  if (l.last_of_root()) return l.put(u.ph_i);
  if (l.root_in(u.y_as_i)) return l.put(u.ph_i);
  if (l.root_in(u.y_as_aj)) return l.put(u.ph_aj);
  return r.call(u.vowel_rule, l.start(), l.end());
}

// h: after a word's first letter, when that is a consonant (th, rh, gh,
// kh), no phone: the boundary before the h goes, so the consonant's phone
// covers both letters; elsewhere h.
bool apply_ger_h_rules(rvm::Rule& r, const ConsonantUses& u, PtrVar a, PtrVar b) {
  ConsonantSpan l(r, u, a, b);
  if (l.when([&] {
        return r.scan(u.word_start, u.inp, rvm::rightwards) && r.token_next(u.inp) && r.is(u.con) &&
               r.over_token() && r.at(a);
      })) {
    // Nothing lies on the phone stream over the h yet, so the runtime's
    // deletion finds no phone to take and leaves the boundary: the h's end
    // is made a boundary and the one before it taken out, as the deletion
    // would have left them.
    if (!r.call(u.delete_phone, a, b) && r.on_stream(a.get(), u.phone) && !r.same(a, u.root_start)) {
      if (!r.on_stream(b.get(), u.phone)) r.add_mark(u.phone, b);
      r.remove_mark(u.phone, a);
    }
    return true;
  }
  return l.put(u.ph_h);
}

// The consonant rules in the walk's order of choice, each by the letter
// that chooses it. The h rule is the program's own row; the others are
// this walk's.
using ConsonantRule = bool (*)(ConsonantSpan&, const ConsonantUses&);
struct Choice {
  Text ConsonantUses::*letter;
  ConsonantRule rule;  // null: the h row
};
constexpr Choice kChoices[] = {
    {&ConsonantUses::b, one_phone<&ConsonantUses::ph_b>},  {&ConsonantUses::c, apply_ger_c_rules},
    {&ConsonantUses::d, apply_ger_d_rules},                {&ConsonantUses::f, apply_ger_f_rules},
    {&ConsonantUses::g, apply_ger_g_rules},                {&ConsonantUses::h, nullptr},
    {&ConsonantUses::j, apply_ger_j_rules},                {&ConsonantUses::k, one_phone<&ConsonantUses::ph_k>},
    {&ConsonantUses::l, one_phone<&ConsonantUses::ph_l>},  {&ConsonantUses::m, one_phone<&ConsonantUses::ph_m>},
    {&ConsonantUses::n, apply_ger_n_rules},                {&ConsonantUses::p, apply_ger_p_rules},
    {&ConsonantUses::q, apply_ger_q_rules},                {&ConsonantUses::r_, apply_ger_r_rules},
    {&ConsonantUses::s, apply_ger_s_rules},                {&ConsonantUses::sz, one_phone<&ConsonantUses::ph_s>},
    {&ConsonantUses::t, apply_ger_t_rules},                {&ConsonantUses::v, apply_ger_v_rules},
    {&ConsonantUses::w, apply_ger_w_rules},                {&ConsonantUses::x, one_phone<&ConsonantUses::ph_k_s>},
    {&ConsonantUses::y, apply_ger_y_rules},                {&ConsonantUses::z, one_phone<&ConsonantUses::ph_T>},
};

// The letter's phone is one consonant that repeats the previous letter's
// last phone in every field (tt, mm, ck): the previous phone covers both.
void merge_doubled(rvm::Rule& r, const ConsonantUses& u, PtrVar a, PtrVar b) {
  if (!r.on_stream(b.get(), u.phone)) return;
  const uint32_t own = r.next_token(b.get(), u.phone, rvm::leftwards);
  if (own == 0 || !r.token_is(own, u.ph_con)) return;
  // The letter's only phone, and not the root's first: no scan crosses the
  // morph boundary before it.
  const uint32_t own_start = rvm::tok_left(own);
  if (own_start != a.get() || r.boundary_over_marks(own_start, u.phone, u.morph, rvm::leftwards)) return;
  const uint32_t previous = r.token_before(own_start, u.phone, u.morph);
  if (previous == 0) return;
  const int32_t length = rvm::stream_decl(u.phone)->data_length;
  if (std::memcmp(rvm::tok_data(previous), rvm::tok_data(own), static_cast<std::size_t>(length)) != 0) return;
  r.call(u.delete_phone, a, b);
}

// A root that ends the word, or goes on with an inflection or a suffix,
// and ends in an obstruent before l, a nasal or r (after a consonant the
// ending may hold), or in a diphthong before r, gets a schwa between the
// two: segl-n, atm-en, feur-n.
void root_final_schwa(rvm::Rule& r, const ConsonantUses& u, PtrVar point) {
  const uint32_t end = u.root_end.get(r);
  const bool ends = r.only_marks_between(end, u.word_end.get(r), u.inp) ||
                    (r.scan(u.root_end, u.morph, rvm::rightwards) && (r.text(u.infl) || r.text(u.suf)));
  if (!ends) return;
  const uint32_t at = r.context(end, u.phone, rvm::leftwards);
  if (at == 0) return;
  const uint32_t after = r.token_after(at, u.phone);
  if (after != 0 && (r.token_is(after, u.ph_vow) || r.token_is(after, u.ph_glid))) return;
  const auto obstruent = [&](uint32_t y) {
    return r.token_is(y, u.ph_con) && !r.token_is(y, u.ph_son) && !r.token_is(y, u.ph_name_r);
  };
  // The schwa's place before the phone that ends at `from`, or 0.
  const auto place = [&](uint32_t from) -> uint32_t {
    const uint32_t x = r.token_before(from, u.phone, u.morph);
    if (x == 0) return 0;
    const uint32_t y = r.token_before(rvm::tok_left(x), u.phone, u.morph);
    if (y == 0) return 0;
    if ((r.token_named(x, u.ph_l) || r.token_is(x, u.ph_nas) || r.token_named(x, u.ph_r)) && obstruent(y))
      return rvm::tok_left(x);
    if (r.token_named(x, u.ph_r) &&
        (r.token_named(y, u.ph_oj) || r.token_named(y, u.ph_aj) || r.token_named(y, u.ph_aw)))
      return rvm::tok_left(x);
    return 0;
  };
  const uint32_t last = r.token_before(at, u.phone, u.morph);
  uint32_t mark = last != 0 && r.token_is(last, u.ph_con) ? place(rvm::tok_left(last)) : 0;
  if (mark == 0) mark = place(at);
  if (mark == 0) return;
  point.set(r, mark);
  r.insert_after(u.ph_schwa, point);
  u.one_syllable.set(r, 0);
}

// The root's end lies between the two marks (the second may have been
// moved past it by a rule that took the next morph's first letter).
bool passes_root_end(rvm::Rule& r, const ConsonantUses& u, uint32_t from, uint32_t to) {
  const uint32_t end = u.root_end.get(r);
  for (uint32_t x = from, n = 0; x != 0 && n < 64; ++n) {
    if (x == end) return true;
    if (x == to) return false;
    const uint32_t next = r.step(x, u.inp);
    x = next == 0 ? 0 : rvm::is_mark(next) ? next : rvm::tok_right(next);
  }
  return false;
}

// The walk over the root's letters: each letter's rule (the vowel branch
// for a vowel letter, else the first consonant rule whose letter it is),
// on after the letters the rule took; a letter no rule spells (a digit, a
// sign) gets no phone.
bool generate_ger_diaphons(rvm::Rule& r, const ConsonantUses& u) {
  const PtrVar a = r.ptr_local(u.root_start.get(r)), b = r.ptr_local(), point = r.ptr_local();
  for (rvm::Walk steps = r.walk();; steps.step()) {
    if (r.only_marks_between(a.get(), u.root_end.get(r), u.inp) || r.same(a, u.root_end)) break;
    if (r.cross(a, u.inp, rvm::rightwards, rvm::Fencing::fenced, b, &a) == 0) break;
    ConsonantSpan l(r, u, a, b);
    if (r.scan(a, u.inp, rvm::rightwards) && r.token_next(u.inp) && r.is(u.vow)) {
      r.call(u.vowel_rule, a, b);
    } else {
      for (const Choice& c : kChoices) {
        if (!l.is(u.*c.letter)) continue;
        if (c.rule == nullptr)
          r.call(u.h_rule, a, b);
        else
          c.rule(l, u);
        merge_doubled(r, u, a, b);
        break;
      }
    }
    // The root's last letter, or a letter read with the next morph's first:
    // the walk ends with the root.
    if (r.only_marks_between(b.get(), u.root_end.get(r), u.inp) || passes_root_end(r, u, a.get(), b.get())) break;
    a.set(r, b.get());
  }
  root_final_schwa(r, u, point);
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(generate_ger_diaphons, 4);
RVM_SHARED(apply_ger_h_rules);

}  // namespace dede61::letters
