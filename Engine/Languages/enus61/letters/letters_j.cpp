// The letter rule of j: the h of Spanish words (Navajo, Juan, Rioja), the
// zh of French ones, the dj- of Django, and the plain j; and the test of a
// Spanish-looking j it asks.
#include "Engine/Languages/enus61/letters/letter_rule.h"

namespace enus61 {
namespace {

// Picks the phones of a j by trying spelling contexts in a fixed order and stopping at the first
// that inserts. j_rules first calls j_as_spanish_h, which inserts nothing: it tests the letters
// around the j and, on a match, writes origin_class. j_rules then tries French origin, -ajo, ju
// with a, and an initial b, and ends in phone_J. origin_class is the state the two share, and
// o_rules reads the same variable, so a match here reaches beyond the j. Contexts that swallow a
// following vowel do so inside r.test, which gives the letter back when the case fails.
#define SPANISH_H_USES(X)                \
  ENUS61_LETTER_USES(X)                  \
  X(Short, origin_class, "origin_class") \
  X(Short, lang_spanish, "origin_2")     \
  X(Set, spanish, "j_spanish_roots")     \
  X(Text, a, "j_rules.a")                \
  X(Text, o, "j_rules.o")                \
  X(Text, s, "j_rules.s")                \
  X(Text, il, "j_rules.il")              \
  X(Text, ote, "j_rules.ote")            \
  X(Text, e, "j_rules.e")                \
  X(Text, qq, "j_rules.qq")              \
  X(Text, n, "j_rules.n")                \
  X(Text, k, "j_rules.k")                \
  X(Text, q, "j_rules.q")                \
  X(Text, ose, "j_rules.ose")            \
  X(Text, r, "j_rules.r")
RVM_USES(SpanishHUses, SPANISH_H_USES);

// The j is read as in Spanish words; marks the word Spanish when it is.
bool j_as_spanish_h(rvm::Rule& r, const SpanishHUses& u) {
  Letter<SpanishHUses> l(r, u);
  using Text = rvm::use::Text;
  auto text = [&](const Text& t) { return r.text(t); };
  // The s is tried from the spot where the first ends() was refused, so one helper serves -ajar
  // and -ajars alike.
  auto end_or_s = [&] { return l.ends() || (text(u.s) && l.ends()); };
  const rvm::PtrVar m = r.ptr_local();
  // From the kept mark, after any number of letters, the tail holds.
  auto after_any = [&](auto&& tail) {
    // Each k starts again from m and passes k letters before it tries the tail. With ra left after
    // the mark, k = 0 tries the tail on r and k = 1 on a. The search gives up as soon as k letters
    // cannot be passed.
    for (int k = 0; k < 64; ++k) {
      if (!l.right_from(m, rvm::Fencing::fenced)) return false;
      bool ok = true;
      for (int i = 0; i < k && ok; ++i) ok = r.over_token();
      if (!ok) return false;
      if (tail()) return true;
    }
    return false;
  };
  auto one_of_then_end = [&](std::initializer_list<const Text*> lits) {
    for (const Text* t : lits)
      if (after_any([&] { return text(*t) && end_or_s(); })) return true;
    return false;
  };
  auto holds = [&]() -> bool {
    if (r.in_set(u.spanish, u.inp, u.root_start, u.root_end)) return true;
    if (l.beforef() && l.letter(u.vow) && ((l.nextf() && text(u.il) && end_or_s()) || (l.nextf() && text(u.ote) && end_or_s())))
      return true;
    if (l.beforef() && text(u.o) &&
        ((l.nextf() && text(u.a) && end_or_s()) || (l.nextf() && text(u.a) && r.keep_scan(m) && one_of_then_end({&u.a, &u.o}))))
      return true;
    for (const Text* t : {&u.o, &u.e})
      if (l.beforef() && text(*t) && l.nextf() && text(u.o) && end_or_s()) return true;
    if (l.left() && text(u.o) && !(l.left() && text(u.o) && text(u.qq)) &&
        ((l.right() && text(u.a)) || (l.right() && text(u.s)))) {
      // A match on one of the three letters refuses this context only; the -ose and a-before tests
      // below still get their turn.
      bool listed = false;
      for (const Text* t : {&u.n, &u.k, &u.q})
        if ((l.right() && text(u.a) && text(*t)) || (l.right() && text(u.s) && text(*t))) listed = true;
      if (!listed) return true;
    }
    if ((l.nextf() && text(u.ose) && l.ends()) ||
        (l.nextf() && text(u.ose) && r.keep_scan(m) &&
         after_any([&] { return r.token_next(u.inp) && r.is(u.con) && r.over_token() && l.letter(u.vow) && l.ends(); })))
      return true;
    auto after_a = [&](bool with16) { return l.nextf() && text(u.a) && (!with16 || text(u.r)); };
    bool s7 = false;
    // The pass with r is what finds -ajar: after the a alone, r is neither the end nor an s.
    for (bool with16 : {true, false})
      s7 = s7 || (after_a(with16) && end_or_s()) ||
           (after_a(with16) && r.keep_scan(m) && one_of_then_end({&u.a, &u.o}));
    // -aja sets s7 through its end and is then refused, while -ajas passes because the s keeps the
    // a from being final.
    if (l.beforef() && text(u.a) && s7) {
      // A lone final a after the j (baja is listed) is not enough.
      return !(l.nextf() && text(u.a) && l.ends());
    }
    return false;
  };
  if (!holds()) return false;
  // lang_spanish is bound to origin_2, which case 6 of o_rules also compares, so an o read after
  // this write is treated as one in a Spanish word.
  return u.origin_class.set(r, u.lang_spanish.get(r));
}

// The common entries are written out here instead of coming from ENUS61_LETTER_USES, and con is
// not among them, so a test on u.con in j_rules needs a new entry first.
#define J_USES(X)                          \
  X(Stream, inp, "inp")                    \
  X(Streams, fence_morph, "letters.fence") \
  X(Short, letters_variety, "dialect")   \
  X(Short, letters_us, "dialect_us")   \
  X(Value, vow, "inp.letter_type=vow")     \
  X(Ptr, letter_start, "letter_start")     \
  X(Ptr, letter_end, "letter_end")         \
  X(Ptr, root_start, "root_start")         \
  X(Ptr, root_end, "root_end")             \
  X(Short, origin_class, "origin_class")   \
  X(Short, lang_spanish, "origin_2")       \
  X(Short, lang_french, "origin_3")        \
  X(Rule, spanish_h, "j_as_spanish_h")     \
  X(Text, a, "j_rules.a")                  \
  X(Text, o, "j_rules.o")                  \
  X(Text, s, "j_rules.s")                  \
  X(Text, u, "j_rules.u")                  \
  X(Text, b, "j_rules.b")                  \
  X(Text, phone_J, "j_rules.phone_J")      \
  X(Text, phone_h, "j_rules.phone_h")      \
  X(Text, phone_Z, "j_rules.phone_Z")      \
  X(Text, phone_h_o, "j_rules.phone_h_o")  \
  X(Text, phone_w, "j_rules.phone_w")      \
  X(Text, phone_y, "j_rules.phone_y")
RVM_USES(JUses, J_USES);

bool j_rules(rvm::Rule& r, const JUses& u) {
  Letter<JUses> l(r, u);
  using Text = rvm::use::Text;
  auto put = [&](const Text& phones) { return l.put(phones); };
  auto text = [&](const Text& t) { return r.text(t); };
  // This has to come before the French test: a match overwrites origin_class, so a word that came
  // in as French gets phone_h and leaves as Spanish.
  if (r.call(u.spanish_h) && put(u.phone_h)) return true;
  if (u.origin_class.get(r) == u.lang_french.get(r) && put(u.phone_Z)) return true;
  // Navajo: -ajo, -ajos.
  if (l.left() && text(u.a) &&
      r.test([&] {
        // The o is taken, so phone_h_o covers both letters and the next l.right() starts past the
        // o. In Navajos the s is only looked at and keeps its own rule.
        return l.right() && text(u.o) && l.take(u.o) && (l.ends_morph(u.letter_end) || (l.right() && text(u.s) && l.at_end())) &&
               put(u.phone_h_o);
      }))
    return u.origin_class.set(r, u.lang_spanish.get(r));
  // Juan: ju and a.
  if (r.test([&] {
        // r.over_token() passes one letter of whatever kind after the a, and then a vowel or the
        // end must follow: Juan has n and the end, Juana has n and a. Only the u is taken, so
        // phone_w stands for ju and the a is left to its own rule.
        return l.right() && text(u.u) && l.take(u.u) && l.right() && text(u.a) && r.over_token() &&
               ((r.token_next(u.inp) && r.is(u.vow)) || l.at_end()) && put(u.phone_w);
      }))
    return u.origin_class.set(r, u.lang_spanish.get(r));
  // The b must be the first letter of the morph; a b further in leaves the j to phone_J.
  if (l.left(rvm::Fencing::fenced) && text(u.b) && l.at_start() && put(u.phone_y)) return true;
  return put(u.phone_J);
}

}  // namespace

RVM_SHARED(j_as_spanish_h);
RVM_SHARED(j_rules);

}  // namespace enus61
