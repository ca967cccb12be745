// The letter rule of t: the sh and ch of -tion, -tial, -ture and
// question, th (both sounds), tch, tz, and the plain t.
#include "Engine/Languages/enus61/letters/letter_rule.h"

namespace enus61 {
namespace {

// The scan positions and letter classes used below but not listed here, such as letter_start and
// con, come in through ENUS61_LETTER_USES. Of the phone texts, phone_s is only compared with what
// stands before the t; the others are what the rule puts.
#define T_USES(X)                             \
  ENUS61_LETTER_USES(X)                       \
  X(Stream, phone, "phone")                   \
  X(Value, name_r, "inp.name=r")              \
  X(Set, plain, "t_plain_roots")              \
  X(Text, i, "t_rules.i")                     \
  X(Text, o, "t_rules.o")                     \
  X(Text, n, "t_rules.n")                     \
  X(Text, al, "t_rules.al")                   \
  X(Text, a, "t_rules.a")                     \
  X(Text, ism, "t_rules.ism")                 \
  X(Text, e, "t_rules.e")                     \
  X(Text, at, "t_rules.at")                   \
  X(Text, ury, "t_rules.ury")                 \
  X(Text, ous, "t_rules.ous")                 \
  X(Text, ary, "t_rules.ary")                 \
  X(Text, en, "t_rules.en")                   \
  X(Text, t, "t_rules.t")                     \
  X(Text, um, "t_rules.um")                   \
  X(Text, io, "t_rules.io")                   \
  X(Text, nary, "t_rules.nary")               \
  X(Text, ning, "t_rules.ning")               \
  X(Text, qq, "t_rules.qq")                   \
  X(Text, r_letter, "t_rules.r")              \
  X(Text, h, "t_rules.h")                     \
  X(Text, s, "t_rules.s")                     \
  X(Text, ch, "t_rules.ch")                   \
  X(Text, ur, "t_rules.ur")                   \
  X(Text, z, "t_rules.z")                     \
  X(Text, sch, "t_rules.sch")                 \
  X(Text, phone_t, "t_rules.phone_t")         \
  X(Text, phone_S, "t_rules.phone_S")         \
  X(Text, phone_C, "t_rules.phone_C")         \
  X(Text, phone_s, "t_rules.phone_s")         \
  X(Text, phone_D, "t_rules.phone_D")         \
  X(Text, phone_T, "t_rules.phone_T")         \
  X(Text, phone_t_s, "t_rules.phone_t_s")     \
  X(Text, phone_t_s_S, "t_rules.phone_t_s_S")
RVM_USES(TUses, T_USES);

// The cases run in order and the first that puts a phone returns, so order carries meaning: mother
// fits both case 3 and case 4, and gets phone_D only because case 3 comes first. A case that
// speaks more letters than the t moves letter_end past them, and the stage resumes from there.
bool t_rules(rvm::Rule& r, const TUses& u) {
  Letter<TUses> l(r, u);
  const rvm::PtrVar back = r.ptr_local();
  // A vowel letter somewhere before the t.
  auto vowel_before = [&](rvm::Fencing f) {
    // letter_end lies right of the t, so this first step passes the t itself.
    if (!l.left_from(u.letter_end, f) || !r.over_token()) return false;
    while (r.token_next(u.inp) && !r.is(u.vow))
      if (!r.over_token()) return false;
    // The loop stops at a vowel or when no letter is left; this tells the two apart.
    return r.token_next(u.inp);
  };

  // 1. Roots whose t stays plain.
  if (r.in_set(u.plain, u.inp, u.root_start, u.root_end)) return l.put(u.phone_t);
  // 2. -tion, -tial, -tious, -tient, -tium: sh, or ch after s.
  if (vowel_before(rvm::unfenced)) {
    // Matching a text moves the scan on, so every alternative restarts from here.
    auto after_i = [&] { return l.next() && r.text(u.i); };
    // The first two alternatives need no morph end, so -tion and -tial also match with more
    // letters behind them. The others must reach the end.
    const bool shape = (after_i() && r.text(u.o) && r.text(u.n)) || (after_i() && r.text(u.al)) || (after_i() && r.text(u.o) && l.ends()) ||
                       (after_i() && r.text(u.a) && r.text(u.n) && l.ends()) || (after_i() && r.text(u.a) && l.ends()) ||
                       (after_i() && r.text(u.a) && r.text(u.n) && r.text(u.ism) && l.ends()) ||
                       (after_i() && r.text(u.e) && r.text(u.ism) && l.ends()) || (after_i() && r.text(u.at) && r.text(u.e) && l.ends()) ||
                       (after_i() && r.text(u.ury) && l.ends()) || (after_i() && r.text(u.ous) && l.ends()) ||
                       (after_i() && r.text(u.ary) && l.ends()) || (after_i() && r.text(u.en) && r.text(u.t) && l.ends()) ||
                       (after_i() && r.text(u.um) && l.ends());
    if (shape) {
      auto tail = [&] { return l.nextf() && r.text(u.io); };
      // These longer endings choose by the letter before the t, not by its phone: questioning has
      // s and gets phone_C, portioning has the excepted r and gets phone_S.
      const bool question = (tail() && r.text(u.nary) && l.ends()) || (tail() && r.text(u.e) && r.text(u.ism) && l.ends()) ||
                            (tail() && r.text(u.n) && r.text(u.ism) && l.ends()) || (tail() && r.text(u.ning) && l.ends()) ||
                            (tail() && r.text(u.qq) && l.ends());
      if (question) {
        const bool c_before = l.left(rvm::Fencing::fenced) && r.token_next(u.inp) && r.is(u.con) && !r.is(u.name_r);
        return l.put(c_before ? u.phone_C : u.phone_S);
      }
      // This reads the phone stream, so it relies on the earlier letters having been spoken
      // already: question finds phone_s and gets phone_C, nation does not and gets phone_S.
      const bool s_before =
          r.scan(u.letter_start, u.phone, rvm::leftwards, rvm::Fencing::fenced) && r.text(u.phone_s);
      return l.put(s_before ? u.phone_C : u.phone_S);
    }
  }
  // 3. -the, -ther, -thern after a vowel or r: the voiced th.
  if (l.left() && ((r.token_next(u.inp) && !r.is(u.con)) || (l.left() && r.text(u.r_letter)))) {
    auto from = [&] { return l.next() && r.text(u.h) && r.text(u.e); };
    // Only the h is taken afterwards; the e, r and n that are matched here stay for their own
    // rules.
    if ((from() && r.text(u.r_letter) && r.text(u.n) && l.ends()) || (from() && r.text(u.r_letter) && l.ends()) || (from() && l.ends())) {
      if (r.test([&] { return l.take(u.h) && l.put(u.phone_D); })) return true;
    }
  }
  // 4. th; tth after a or two vowels.
  if (r.test([&] { return l.nextf() && r.text(u.h) && l.take(u.h) && l.put(u.phone_T); })) return true;
  // The next test moves letter_end past tth, so the end of the single t is kept for going back.
  back.set(r, u.letter_end.get(r));
  if (r.test([&] { return l.nextf() && r.text(u.t) && r.text(u.h) && r.keep_scan(u.letter_end); })) {
    const bool a_or_vv = (l.left(rvm::Fencing::fenced) && r.text(u.a)) ||
                         (l.left(rvm::Fencing::fenced) && l.letter(u.vow) && l.letter(u.vow));
    // letter_end still lies after the h, so in Matthew one phone covers all of tth.
    if (a_or_vv) return l.put(u.phone_T);
    // Only the second t goes with this one; the h is left to its rule.
    u.letter_end.set(r, back.get(r));
    l.take(u.t);
    return l.put(u.phone_t);
  }
  // 5. tch, tsch.
  for (bool with_s : {true, false})
    if (r.test([&] { return l.nextf() && (!with_s || r.text(u.s)) && r.text(u.ch) && r.keep_scan(u.letter_end) && l.put(u.phone_C); }))
      return true;
  // 6. -ture, -tual after a vowel in the morph.
  if (vowel_before(rvm::Fencing::fenced) &&
      ((l.nextf() && r.text(u.ur) && r.text(u.e) && l.ends()) || (l.nextf() && r.text(u.ury) && l.ends())) && l.put(u.phone_C))
    return true;
  // 7. tz, tzsch.
  if (r.test([&] { return l.next() && r.text(u.z) && l.take(u.z); })) {
    if (r.test([&] { return l.next() && r.text(u.sch) && l.take(u.sch); })) {
      if (l.ends()) return l.put(u.phone_C);
      // The final e of Nietzsche is taken into the same span, so the stage does not hand it to
      // e_rules.
      if (r.test([&] { return l.next() && r.text(u.e) && l.ends() && l.take(u.e); })) return l.put(u.phone_C);
      return l.put(u.phone_t_s_S);
    }
    // The z is already inside the span, so z_rules is not called for it.
    return l.put(u.phone_t_s);
  }
  // 8. -tia- inside the morph after a vowel: sh, with the i.
  if (l.left(rvm::Fencing::fenced) && l.letter(u.vow) && l.nextf() && r.text(u.i) && r.text(u.al) &&
      r.test([&] { return l.take(u.i) && l.put(u.phone_S); }))
    return true;
  // A doubled t needs no case here: in butter each t puts phone_t, and the stage's repeated_phone
  // removes one.
  return l.put(u.phone_t);
}

}  // namespace

RVM_SHARED(t_rules);

}  // namespace enus61
