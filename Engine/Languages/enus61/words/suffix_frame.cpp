// The suffix stripping frame. A word is broken into morphs from its right
// end: the root candidate (root_start to root_end) is offered to the
// suffix strippers in a fixed order, and a stripper that recognises its
// ending asks for the cut. The cut is allowed when enough of a root is
// left (two letters and a vowel inside the morph, and the candidate is
// not a known root that only looks suffixed); then the suffix dictionary
// gives the ending its phones, a suffix morph and its stress, the
// candidate ends where the suffix begins, the root is repaired (a dropped
// e, a doubled consonant, y turned to i) and looked up again.
#include <utility>

#include "Engine/Languages/enus61/word_stress/spelling.h"
#include "Engine/Languages/enus61/words/morph_chart.h"
#include "Engine/Languages/enus61/words/stripper.h"
#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/chart/rvm_pointers.h"

namespace enus61 {
namespace {

using rvm::PtrVar;
using rvm::Rule;
using spelling::any;
using spelling::L;

#define STRIP_SUFFIXES_USES(X)                     \
  X(Rule, ing, "strip_ing")                        \
  X(Rule, ed, "strip_ed")                          \
  X(Rule, ly, "strip_ly_suffix")                   \
  X(Rule, outer, "strip_outer_suffix")             \
  X(Rule, pname, "strip_pname_suffixes")           \
  X(Rule, noun_verb, "strip_noun_verb_suffix")     \
  X(Rule, er, "strip_er")                          \
  X(Rule, inner_adj, "strip_inner_adj_suffix")     \
  X(Rule, medial_noun, "strip_medial_noun_suffix") \
  X(Rule, inner_noun, "strip_inner_noun_suffix")   \
  X(Rule, ation, "strip_ation")                    \
  X(Rule, nounadj, "strip_nounadj_suffix")         \
  X(Rule, ize, "strip_ize")
RVM_USES(StripSuffixesUses, STRIP_SUFFIXES_USES);

// The first stripper that recognises its ending ends the pass, whether or
// not it was allowed to cut.
bool strip_suffixes(Rule& r, const StripSuffixesUses& u) {
  for (const rvm::use::Rule* s : {&u.ing, &u.ed, &u.ly, &u.outer, &u.pname, &u.noun_verb, &u.er, &u.inner_adj,
                                  &u.medial_noun, &u.inner_noun, &u.ation, &u.nounadj, &u.ize})
    if (r.call(*s)) break;
  return true;
}

#define STRIP_SUFFIX_USES(X)             \
  X(Rule, potential, "potential_suffix") \
  X(Rule, insert, "insert_suffix")
RVM_USES(StripSuffixUses, STRIP_SUFFIX_USES);

bool strip_suffix(Rule& r, const StripSuffixUses& u, PtrVar start) {
  if (!r.call(u.potential, start)) return false;
  r.call(u.insert, start);
  return true;
}

#define POTENTIAL_USES(X)                     \
  X(Stream, inp, "inp")                       \
  X(Stream, morph, "morph")                   \
  X(Fences, fence, "suffix.fence")            \
  X(Value, vow, "inp.letter_type=vow")        \
  X(Value, y, "inp.name=y")                   \
  X(Ptr, root_start, "root_start")            \
  X(Ptr, root_end, "root_end")                \
  X(Short, skip, "skip_suffix_checks")        \
  SUFFIX_REPAIR_USES(X)                       \
  X(Short, schwa_l, "schwa_l_deletable")      \
  X(Short, origin, "origin_class")            \
  X(Short, french, "origin_3")                \
  X(Set, roots, "not_graded_adjectives")      \
  X(Set, french_roots, "french_suffix_roots")
RVM_USES(PotentialUses, POTENTIAL_USES);

// UK English refuses a list of whole words of its own first, and reads its
// words whole only in its own variety.
#define UK_POTENTIAL_USES(X)                  \
  POTENTIAL_USES(X)                           \
  X(Short, dialect, "dialect")                \
  X(Short, uk, "dialect_uk")                  \
  X(Set, refused, "suffix_refused_words")
RVM_USES(UkPotentialUses, UK_POTENTIAL_USES);

// Whether what is left before the suffix may still be a root.
template <class U>
bool potential_suffix(Rule& r, const U& u, PtrVar start) {
  if (u.skip.get(r) == 1) return true;
  auto refuse = [&] {
    for (const rvm::use::Short* f : {&u.e_restore, &u.undouble, &u.i_to_y, &u.schwa_l}) f->set(r, 0);
    return false;
  };
  const uint32_t at = r.context(start.get(), u.inp);
  // Two letters before the suffix, wherever they stand.
  const uint32_t last = r.token_before(at, u.inp);
  if (last == 0 || r.token_before(rvm::tok_left(last), u.inp) == 0) return refuse();
  // A vowel letter, or y, before the suffix inside the morph.
  if (!token_before_in_morph(r, u.inp, u.morph, at,
                             [&](uint32_t t) { return r.token_is(t, u.vow) || r.token_is(t, u.y); }))
    return refuse();
  auto listed = [&](const rvm::use::Set& set) { return r.in_set(set, u.inp, u.root_start, u.root_end); };
  auto french = [&] {
    if (!listed(u.french_roots)) return false;
    u.origin.set(r, u.french.get(r));
    return true;
  };
  if constexpr (requires { u.refused; }) {
    if (listed(u.refused) || french()) return refuse();
    if (u.dialect.get(r) == u.uk.get(r) && listed(u.roots)) return refuse();
  } else {
    if (listed(u.roots) || french()) return refuse();
  }
  return true;
}

#define INSERT_SUFFIX_USES(X)             \
  X(Ptr, root_start, "root_start")        \
  X(Ptr, root_end, "root_end")            \
  X(Short, root_changed, "root_changed")  \
  X(Short, root_found, "root_found")      \
  SUFFIX_REPAIR_USES(X)                   \
  X(Short, skip, "skip_suffix_checks")    \
  X(Rule, suffixes, "suffixes")           \
  X(Rule, adjust_root, "adjust_root")     \
  X(Rule, roots, "eng_roots_dict_lookup")
RVM_USES(InsertSuffixUses, INSERT_SUFFIX_USES);

// The cut: an ending the dictionary does not know still shortens the
// candidate, which is then repaired and looked up.
bool insert_suffix(Rule& r, const InsertSuffixUses& u, PtrVar start) {
  r.call(u.suffixes, start, u.root_end);
  u.root_end.set(r, start.get());
  u.root_changed.set(r, 1);
  r.call(u.adjust_root);
  if (u.root_found.get(r) == 0) r.call(u.roots, u.root_start, u.root_end);
  for (const rvm::use::Short* f : {&u.e_restore, &u.undouble, &u.i_to_y, &u.skip}) f->set(r, 0);
  return true;
}

// The actions of the suffix dictionary that insert their phones and bring
// no stress, the main stress (1) or a secondary one (2): action, literal.
#define PLAIN_CODES(X) \
  X(17, 17)            \
  X(77, 20)            \
  X(3, 3)              \
  X(4, 4)              \
  X(25, 25)            \
  X(62, 25)            \
  X(27, 27)            \
  X(29, 29)            \
  X(40, 40)            \
  X(42, 42)            \
  X(43, 43)            \
  X(44, 44)            \
  X(52, 52)            \
  X(65, 65)            \
  X(15, 15)            \
  X(28, 28)            \
  X(34, 34)            \
  X(50, 50)            \
  X(51, 51)            \
  X(56, 56)            \
  X(60, 60)            \
  X(61, 61)            \
  X(64, 64)            \
  X(66, 66)            \
  X(68, 68)            \
  X(69, 69)            \
  X(70, 70)            \
  X(74, 74)            \
  X(1, 1)              \
  X(36, 36)            \
  X(37, 37)            \
  X(41, 41)            \
  X(49, 49)            \
  X(58, 58)            \
  X(71, 71)            \
  X(72, 72)
#define MAIN_STRESS_CODES(X) \
  X(20, 20)                  \
  X(8, 8)                    \
  X(21, 21)                  \
  X(23, 23)                  \
  X(31, 31)                  \
  X(9, 9)                    \
  X(22, 22)                  \
  X(26, 26)                  \
  X(30, 30)                  \
  X(12, 12)                  \
  X(24, 24)                  \
  X(6, 6)                    \
  X(11, 11)                  \
  X(47, 47)                  \
  X(54, 54)                  \
  X(57, 57)                  \
  X(2, 2)
#define SECONDARY_STRESS_CODES(X) \
  X(10, 10)                       \
  X(16, 16)                       \
  X(32, 32)                       \
  X(38, 38)                       \
  X(53, 53)                       \
  X(55, 55)                       \
  X(59, 59)                       \
  X(67, 67)                       \
  X(73, 73)                       \
  X(39, 39)                       \
  X(45, 45)                       \
  X(76, 76)                       \
  X(63, 63)
// Each action of the dictionary, and each literal (some actions share
// one).
#define SUFFIXES_ACTIONS(X_)                                                                                         \
  X_(Action, a1, "suffixes:code1") X_(Action, a2, "suffixes:code2") X_(Action, a3, "suffixes:code3")                  \
  X_(Action, a4, "suffixes:code4") X_(Action, a5, "suffixes:code5") X_(Action, a6, "suffixes:code6")                  \
  X_(Action, a7, "suffixes:code7") X_(Action, a8, "suffixes:code8") X_(Action, a9, "suffixes:code9")                  \
  X_(Action, a10, "suffixes:code10") X_(Action, a11, "suffixes:code11") X_(Action, a12, "suffixes:code12")            \
  X_(Action, a13, "suffixes:code13") X_(Action, a14, "suffixes:code14") X_(Action, a15, "suffixes:code15")            \
  X_(Action, a16, "suffixes:code16") X_(Action, a17, "suffixes:code17") X_(Action, a18, "suffixes:code18")            \
  X_(Action, a19, "suffixes:code19") X_(Action, a20, "suffixes:code20") X_(Action, a21, "suffixes:code21")            \
  X_(Action, a22, "suffixes:code22") X_(Action, a23, "suffixes:code23") X_(Action, a24, "suffixes:code24")            \
  X_(Action, a25, "suffixes:code25") X_(Action, a26, "suffixes:code26") X_(Action, a27, "suffixes:code27")            \
  X_(Action, a28, "suffixes:code28") X_(Action, a29, "suffixes:code29") X_(Action, a30, "suffixes:code30")            \
  X_(Action, a31, "suffixes:code31") X_(Action, a32, "suffixes:code32") X_(Action, a33, "suffixes:code33")            \
  X_(Action, a34, "suffixes:code34") X_(Action, a35, "suffixes:code35") X_(Action, a36, "suffixes:code36")            \
  X_(Action, a37, "suffixes:code37") X_(Action, a38, "suffixes:code38") X_(Action, a39, "suffixes:code39")            \
  X_(Action, a40, "suffixes:code40") X_(Action, a41, "suffixes:code41") X_(Action, a42, "suffixes:code42")            \
  X_(Action, a43, "suffixes:code43") X_(Action, a44, "suffixes:code44") X_(Action, a45, "suffixes:code45")            \
  X_(Action, a46, "suffixes:code46") X_(Action, a47, "suffixes:code47") X_(Action, a48, "suffixes:code48")            \
  X_(Action, a49, "suffixes:code49") X_(Action, a50, "suffixes:code50") X_(Action, a51, "suffixes:code51")            \
  X_(Action, a52, "suffixes:code52") X_(Action, a53, "suffixes:code53") X_(Action, a54, "suffixes:code54")            \
  X_(Action, a55, "suffixes:code55") X_(Action, a56, "suffixes:code56") X_(Action, a57, "suffixes:code57")            \
  X_(Action, a58, "suffixes:code58") X_(Action, a59, "suffixes:code59") X_(Action, a60, "suffixes:code60")            \
  X_(Action, a61, "suffixes:code61") X_(Action, a62, "suffixes:code62") X_(Action, a63, "suffixes:code63")            \
  X_(Action, a64, "suffixes:code64") X_(Action, a65, "suffixes:code65") X_(Action, a66, "suffixes:code66")            \
  X_(Action, a67, "suffixes:code67") X_(Action, a68, "suffixes:code68") X_(Action, a69, "suffixes:code69")            \
  X_(Action, a70, "suffixes:code70") X_(Action, a71, "suffixes:code71") X_(Action, a72, "suffixes:code72")            \
  X_(Action, a73, "suffixes:code73") X_(Action, a74, "suffixes:code74") X_(Action, a75, "suffixes:code75")            \
  X_(Action, a76, "suffixes:code76") X_(Action, a77, "suffixes:code77")
#define SUFFIXES_LITERALS(X_)                                                                                        \
  X_(Text, p1, "suffix.code1") X_(Text, p2, "suffix.code2") X_(Text, p3, "suffix.code3") X_(Text, p4, "suffix.code4")   \
  X_(Text, p5, "suffix.code5") X_(Text, p6, "suffix.code6") X_(Text, p7, "suffix.code7") X_(Text, p8, "suffix.code8")   \
  X_(Text, p9, "suffix.code9") X_(Text, p10, "suffix.code10") X_(Text, p11, "suffix.code11")                            \
  X_(Text, p12, "suffix.code12") X_(Text, p13, "suffix.code13") X_(Text, p14, "suffix.code14")                          \
  X_(Text, p15, "suffix.code15") X_(Text, p16, "suffix.code16") X_(Text, p17, "suffix.code17")                          \
  X_(Text, p18, "suffix.code18") X_(Text, p19, "suffix.code19") X_(Text, p20, "suffix.code20")                          \
  X_(Text, p21, "suffix.code21") X_(Text, p22, "suffix.code22") X_(Text, p23, "suffix.code23")                          \
  X_(Text, p24, "suffix.code24") X_(Text, p25, "suffix.code25") X_(Text, p26, "suffix.code26")                          \
  X_(Text, p27, "suffix.code27") X_(Text, p28, "suffix.code28") X_(Text, p29, "suffix.code29")                          \
  X_(Text, p30, "suffix.code30") X_(Text, p31, "suffix.code31") X_(Text, p32, "suffix.code32")                          \
  X_(Text, p33, "suffix.code33") X_(Text, p34, "suffix.code34") X_(Text, p35, "suffix.code35")                          \
  X_(Text, p36, "suffix.code36") X_(Text, p37, "suffix.code37") X_(Text, p38, "suffix.code38")                          \
  X_(Text, p39, "suffix.code39") X_(Text, p40, "suffix.code40") X_(Text, p41, "suffix.code41")                          \
  X_(Text, p42, "suffix.code42") X_(Text, p43, "suffix.code43") X_(Text, p44, "suffix.code44")                          \
  X_(Text, p45, "suffix.code45") X_(Text, p46, "suffix.code46") X_(Text, p47, "suffix.code47")                          \
  X_(Text, p48, "suffix.code48") X_(Text, p49, "suffix.code49") X_(Text, p50, "suffix.code50")                          \
  X_(Text, p51, "suffix.code51") X_(Text, p52, "suffix.code52") X_(Text, p53, "suffix.code53")                          \
  X_(Text, p54, "suffix.code54") X_(Text, p55, "suffix.code55") X_(Text, p56, "suffix.code56")                          \
  X_(Text, p57, "suffix.code57") X_(Text, p58, "suffix.code58") X_(Text, p59, "suffix.code59")                          \
  X_(Text, p60, "suffix.code60") X_(Text, p61, "suffix.code61") X_(Text, p63, "suffix.code63")                          \
  X_(Text, p64, "suffix.code64") X_(Text, p65, "suffix.code65") X_(Text, p66, "suffix.code66")                          \
  X_(Text, p67, "suffix.code67") X_(Text, p68, "suffix.code68") X_(Text, p69, "suffix.code69")                          \
  X_(Text, p70, "suffix.code70") X_(Text, p71, "suffix.code71") X_(Text, p72, "suffix.code72")                          \
  X_(Text, p73, "suffix.code73") X_(Text, p74, "suffix.code74") X_(Text, p75, "suffix.code75")                          \
  X_(Text, p76, "suffix.code76")

#define SUFFIXES_USES(X)                         \
  X(Stream, inp, "inp")                          \
  X(Stream, morph, "morph")                      \
  X(Stream, phone, "phone")                      \
  X(Fences, fence, "suffix.fence")               \
  X(Streams, merge, "suffix.merge")              \
  X(Value, vow, "inp.letter_type=vow")           \
  X(Value, con, "inp.letter_type=con")           \
  X(Dictionary, dict, "suffixes")                \
  X(Ptr, match_start, "dict_match_start")        \
  X(Ptr, match_end, "dict_match_end")            \
  X(Short, suffix_count, "suffix_count")         \
  X(Short, stress, "suffix_stress_type")         \
  X(Short, dialect, "dialect")                   \
  X(Short, own, "own_variety")                   \
  X(Text, morph_lit, "suffix.morph")             \
  X(Text, c5_before, "suffix.code5_before")      \
  X(Text, c5_after, "suffix.code5_after")        \
  X(Text, after_c, "suffix.after_c")             \
  X(Text, p18_c, "suffix.code18_after_c")        \
  X(Text, p19_c, "suffix.code19_after_c")        \
  X(Text, c48_five, "suffix.code48_five")        \
  X(Text, c48_four, "suffix.code48_four")        \
  X(Text, p48_five, "suffix.code48_five_phones") \
  SUFFIXES_ACTIONS(X)                            \
  SUFFIXES_LITERALS(X)
RVM_USES(SuffixesUses, SUFFIXES_USES);

// The suffix dictionary: the ending between the two positions gets the
// phones of its action, a suffix morph, and the stress the action gives.
// GuardedStress: whether the three own-variety readings that may carry a
// secondary stress give it (US English's do, UK English's do not).
template <bool GuardedStress>
bool suffixes(Rule& r, const SuffixesUses& u, PtrVar start, PtrVar end) {
  const int32_t code = r.lookup(u.dict, start, end);
  if (code < 0) return false;
  u.match_start.set(r, start.get());
  u.match_end.set(r, end.get());
  spelling::Spelling s(r, u.inp, u.fence, u.vow, u.con);
  auto put = [&](const rvm::use::Text& t) { return r.insert(t, u.match_start, u.match_end); };
  auto stress = [&](int16_t v) { u.stress.set(r, v); };
  // The suffix morph over the ending, counted.
  auto morph = [&] {
    if (!r.insert(u.morph_lit, u.match_start, u.match_end)) return false;
    u.suffix_count.set(r, u.suffix_count.get(r) + 1);
    return true;
  };
  // Some readings belong to the program's own variety only: in a program
  // whose dialect is set to another, such a suffix keeps its morph alone.
  const bool own = u.dialect.get(r) == u.own.get(r);

#define PLAIN(code_, lit)                      \
  if (code == u.a##code_) return put(u.p##lit) && morph();
#define MAIN_STRESS(code_, lit)                \
  if (code == u.a##code_) {                    \
    if (!put(u.p##lit)) return false;          \
    stress(1);                                 \
    return morph();                            \
  }
#define SECONDARY_STRESS(code_, lit)           \
  if (code == u.a##code_) {                    \
    if (!put(u.p##lit)) return false;          \
    stress(2);                                 \
    return morph();                            \
  }
  PLAIN_CODES(PLAIN)
  MAIN_STRESS_CODES(MAIN_STRESS)
  SECONDARY_STRESS_CODES(SECONDARY_STRESS)
#undef PLAIN
#undef MAIN_STRESS
#undef SECONDARY_STRESS

  if (code == u.a5) {
    // -al between -ic and a following -ly: the two endings are one morph,
    // with the phones of the one after.
    const bool inside =
        s.ends(end.get(), {L(u.c5_before), any(), any()}) && s.begins(end.get(), {L(u.c5_after)}, [&](uint32_t pos) {
          return r.boundary_over_marks(r.context(pos, u.inp), u.inp, u.morph);
        });
    if (inside) {
      const uint32_t args[4] = {r.instance_ref(), static_cast<uint32_t>(u.merge.count),
                                pvv::ref(const_cast<uint8_t*>(u.merge.data())), u.match_start.offset(r)};
      call_link(r, "proj_def_mult", args, 4);
      r.remove_mark(u.morph, u.match_end);
      r.remove_mark(u.phone, u.match_end);
      return true;
    }
    return put(u.p5) && morph();
  }
  // The own variety's reading only; the morph in any dialect.
  using Reading = std::pair<const rvm::use::Action*, const rvm::use::Text*>;
  for (const Reading& ar : {Reading{&u.a7, &u.p7}, Reading{&u.a33, &u.p33}, Reading{&u.a75, &u.p75}})
    if (code == *ar.first) {
      if (own) put(*ar.second);
      return morph();
    }
  // The same, with a secondary stress when the phones were inserted.
  for (const Reading& ar : {Reading{&u.a13, &u.p13}, Reading{&u.a35, &u.p35}, Reading{&u.a14, &u.p14}})
    if (code == *ar.first) {
      if (own && put(*ar.second) && GuardedStress) stress(2);
      return morph();
    }
  if (code == u.a18 || code == u.a19) {
    const bool after_c = s.ends(start.get(), {L(u.after_c)});
    const bool c18 = code == u.a18;
    if (!((after_c && put(c18 ? u.p18_c : u.p19_c)) || put(c18 ? u.p18 : u.p19))) return false;
    return morph();
  }
  if (code == u.a46) {
    if (!((u.stress.get(r) == 2 && put(u.p46)) || put(u.p28))) return false;
    return morph();
  }
  if (code == u.a48) {
    if (s.begins(end.get(), {L(u.c48_five)}) && put(u.p48_five)) return morph();
    if (!put(u.p48)) return false;
    stress(s.begins(end.get(), {L(u.c48_four)}) ? 1 : 2);
    return morph();
  }
  return false;
}

#define POST_INFLECTION_USES(X)                  \
  X(Short, root_found, "root_found")             \
  X(Short, root_count, "root_count")             \
  X(Rule, compound, "split_final_compound")      \
  X(Rule, ize, "strip_ize")                      \
  X(Rule, noun_verb, "strip_noun_verb_suffix")   \
  X(Rule, inner_noun, "strip_inner_noun_suffix") \
  X(Rule, nounadj, "strip_nounadj_suffix")
RVM_USES(PostInflectionUses, POST_INFLECTION_USES);

// What an inflection leaves may be a compound or end in a derivational
// suffix.
bool post_inflection_strip(Rule& r, const PostInflectionUses& u) {
  if (u.root_found.get(r) == 1 || u.root_count.get(r) == 2) return true;
  for (const rvm::use::Rule* s : {&u.compound, &u.ize, &u.noun_verb, &u.inner_noun, &u.nounadj})
    if (r.call(*s)) break;
  return true;
}

}  // namespace

RVM_SHARED(strip_suffixes);
RVM_SHARED(strip_suffix);
RVM_SHARED_AS(potential_suffix, potential_suffix<PotentialUses>);
RVM_SHARED_DECL(uk_potential_suffix);
constexpr ::rvm::SharedRule uk_potential_suffix_rule =
    ::rvm::shared_rule<potential_suffix<UkPotentialUses>>("potential_suffix");
RVM_SHARED(insert_suffix);
RVM_SHARED_AS(suffixes, suffixes<true>);
RVM_SHARED_DECL(uk_suffixes);
constexpr ::rvm::SharedRule uk_suffixes_rule = ::rvm::shared_rule<suffixes<false>>("suffixes");
RVM_SHARED(post_inflection_strip);

}  // namespace enus61
