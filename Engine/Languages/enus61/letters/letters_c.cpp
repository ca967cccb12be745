// The letter rule of c: the sh of -cious, -cial, -cian, -cient, the s
// before e, i and y, cc, ch (k in Greek words, sh in French ones, ch
// elsewhere), czar, and the plain k.
#include "Engine/Languages/enus61/letters/letter_rule.h"

namespace enus61 {
namespace {

// The literals c shares with s, by their s labels.
#define C_USES(X)                           \
  ENUS61_LETTER_USES(X)                     \
  X(Streams, boundary, "c_rules.boundary")  \
  X(Short, origin_class, "origin_class")    \
  X(Short, lang_french, "origin_3")         \
  X(Rule, phone_inserted, "phone_inserted") \
  X(Texts, SL, "s_rules.SL1..s_rules.SL39") \
  X(Texts, SP, "s_rules.SP1..s_rules.SP12") \
  X(Text, CL2, "c_rules.CL2")               \
  X(Text, CL5, "c_rules.CL5")               \
  X(Text, CL7, "c_rules.CL7")               \
  X(Text, CL9, "c_rules.CL9")               \
  X(Text, CL14, "c_rules.CL14")             \
  X(Text, CL15, "c_rules.CL15")             \
  X(Text, CL17, "c_rules.CL17")             \
  X(Text, CL20, "c_rules.CL20")             \
  X(Text, CL23, "c_rules.CL23")             \
  X(Text, CL24, "c_rules.CL24")             \
  X(Text, CL25, "c_rules.CL25")             \
  X(Text, CL27, "c_rules.CL27")             \
  X(Text, CL30, "c_rules.CL30")             \
  X(Text, CL32, "c_rules.CL32")             \
  X(Text, CP4, "c_rules.CP4")               \
  X(Text, CP5, "c_rules.CP5")               \
  X(Text, CP6, "c_rules.CP6")               \
  X(Text, CP7, "c_rules.CP7")               \
  X(Text, CP8, "c_rules.CP8")               \
  X(Text, CP9, "c_rules.CP9")               \
  X(Set, cc_two, "cc_roots")                \
  X(Set, ch_k, "sch_roots")                 \
  X(Set, ch_sh, "ch_sh_roots")
RVM_USES(CUses, C_USES);

bool c_rules(rvm::Rule& r, const CUses& u) {
  Letter<CUses> l(r, u);
  // The shared letters, by their c labels.
  const rvm::use::Text &CL1 = u.SL[25], &CL3 = u.SL[15], &CL4 = u.SL[21], &CL6 = u.SL[12], &CL8 = u.SL[11],
                       &CL10 = u.SL[34], &CL11 = u.SL[36], &CL12 = u.SL[22], &CL13 = u.SL[17], &CL16 = u.SL[38],
                       &CL18 = u.SL[2], &CL19 = u.SL[13], &CL21 = u.SL[5], &CL22 = u.SL[4], &CL26 = u.SL[23],
                       &CL28 = u.SL[9], &CL29 = u.SL[29], &CL31 = u.SL[6];
  const rvm::use::Text &CP1 = u.SP[9], &CP2 = u.SP[2], &CP3 = u.SP[12];
  const rvm::PtrVar p = r.ptr_local(), mark = r.ptr_local();
  auto text = [&](const rvm::use::Text& t) { return r.text(t); };

  auto rule = [&]() -> int {  // 0 on to the ending step, 1 silent
    // 1. -ceous, -cious, -cia, -cian, -cion, -cial, -cient, -cienc.
    if (l.vowel_before()) {
      struct Shape {
        const rvm::use::Text *a, *b;  // consumed
        const rvm::use::Text *c, *d;  // context; null: the end of the morph
        bool end;
      };
      const Shape shapes[] = {{&CL1, &u.CL2, &CL3, nullptr, false}, {&CL4, &u.CL2, &CL3, nullptr, false},
                              {&u.CL5, nullptr, nullptr, nullptr, true}, {&u.CL5, nullptr, &CL6, nullptr, true},
                              {&u.CL7, nullptr, &CL6, nullptr, false},   {&u.CL5, nullptr, &CL8, nullptr, false},
                              {&u.CL9, nullptr, &CL6, &CL10, false},     {&u.CL9, nullptr, &CL6, &CL11, false}};
      for (const Shape& s : shapes) {
        if (r.test([&] {
              if (!(l.next() && text(*s.a) && (s.b == nullptr || text(*s.b)) && r.keep_scan(u.letter_end))) return false;
              if (s.c != nullptr && !(l.right() && text(*s.c) && (s.d == nullptr || text(*s.d)))) return false;
              if (s.end && !(s.c == nullptr ? l.ends_morph(u.letter_end) : l.ends())) return false;
              return l.put(CP1);
            }))
          return 0;
      }
    }
    // 2. -ecia-, -icia-: the sh alone, or with the letters before -lty.
    if ((l.before() && text(CL1)) || (l.before() && text(CL12)) || (l.before() && text(CL4)) || (l.before() && text(CL13))) {
      if (l.next() && text(u.CL5) && r.keep_scan(p)) {
        if ((l.right_from(p, rvm::Fencing::fenced) && text(u.CL14)) ||
            (l.right_from(p, rvm::Fencing::fenced) && text(u.CL15))) {
          if (r.insert(CP1, u.letter_start, p)) {
            u.letter_end.set(r, p.get(r));
            return 0;
          }
        }
        if (l.put(CP2)) return 0;
      }
    }
    // 3. The s of ce, ci, cy.
    if (((l.nextf() && text(CL1)) || (l.nextf() && text(CL4)) || (l.nextf() && text(CL16)) ||
         (!l.first() && l.nextf() && text(u.CL17))) &&
        l.put(CP3))
      return 0;
    // 4. cch: the k.
    if (l.next() && text(CL18) && r.keep_scan(u.letter_end)) return 0;
    // 5. cci after a vowel (accident, cappuccino).
    if (l.beforef() && l.vow() &&
        r.test([&] {
          if (!(l.nextf() && text(CL11) && r.keep_scan(u.letter_end) && text(CL4) && r.keep_scan(mark))) return false;
          auto m = [&] { return l.right_from(mark); };
          if (l.ends_morph(mark) || (m() && l.vow())) return true;
          for (const rvm::use::Text* t : {&CL19, &CL8, &CL6, &CL10})
            if ((m() && text(*t) && l.vow()) || (m() && text(*t) && text(CL6) && l.vow())) return true;
          return false;
        }))
      return l.put(l.root_in(u.cc_two) ? u.CP4 : u.CP5), 0;
    // 6. czar.
    if (l.first() && r.test([&] { return l.nextf() && text(u.CL20) && r.keep_scan(u.letter_end) && l.put(u.CP6); }))
      return 0;
    // 7. ch.
    if (l.next() && text(CL21) && r.keep_scan(u.letter_end)) {
      if (l.root_in(u.ch_sh)) return l.put(CP2), 0;
      if (l.root_in(u.ch_k)) return 0;
      if (u.origin_class.get(r) == u.lang_french.get(r)) return l.put(CP2), 0;
      if ((l.right() && text(CL8)) || (l.right() && text(CL19)) || (l.right() && text(CL10) && l.ends())) return 0;
      if (l.right() && text(CL22) && r.keep_scan(mark) && !r.synced(mark, u.boundary) &&
          !(l.right_from(mark) && text(u.CL23)))
        return 0;
      if ((l.beforef() && text(u.CL24)) || (l.beforef() && text(u.CL25))) return 0;
      {
        bool left = (l.beforef() && text(CL4) && text(CL26)) || (l.beforef() && text(CL4) && text(CL1)) ||
                    (l.beforef() && text(CL4) && text(CL8));
        if (!left && l.beforef() && text(u.CL27) && l.con()) {
          while (l.con()) {
          }
          left = l.vow();
        }
        if (left && l.ends_morph(u.letter_end)) return 0;
      }
      if (l.beforef() && text(CL26) && l.right(rvm::Fencing::fenced) && text(CL28) && l.ends()) return 0;
      if (l.before() && l.vow() &&
          r.test([&] { return l.right() && text(u.CL24) && l.ends() && r.keep_scan(u.letter_end) && l.put(u.CP7); })) {
        u.origin_class.set(r, u.lang_french.get(r));
        return 0;
      }
      if (l.before() && text(CL29)) {
        auto ce = [&] { return l.right() && text(CL1); };
        if ((ce() && text(CL8)) || (ce() && text(CL10)) || (ce() && text(CL19)) || (ce() && l.ends())) {
          if (l.put(CP2)) u.origin_class.set(r, u.lang_french.get(r));
          return 0;
        }
      }
      return l.put(u.CP5), 0;
    }
    // 8. k s e p before qqq, a spelling no word has.
    if (r.test([&] {
          return l.next() && text(u.CL30) && r.keep_scan(u.letter_end) && text(CL10) && !(text(CL13)) && l.put(u.CP8);
        }))
      return 0;
    // 9. cz: silent after CL32 at the start.
    if (l.next() && text(CL31) && r.keep_scan(u.letter_end)) {
      if (l.before() && text(u.CL32) && l.at_start()) return 1;
      return l.put(u.CP5), 0;
    }
    return 0;
  };
  if (rule() == 1) return true;
  // The ending step: the plain k.
  if (r.test([&] { return r.call(u.phone_inserted); })) return true;
  l.put(u.CP9);
  return true;
}

}  // namespace

RVM_SHARED(c_rules);

}  // namespace enus61
