// The letter-to-sound stage: every root morph of the word that no
// dictionary pronounced gets its British spellings made American, and then
// its letters are handed, left to right, to the rule of each letter, which
// inserts their phones. A consonant phone that only repeats the phone
// before it is dropped (doubled consonant letters are spoken once), and at
// the end the synchronisation points that no longer separate anything are
// taken off the phone stream.
#include <cstring>

#include "Engine/Languages/enus61/letters/letter_rule.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_edit.h"

namespace enus61 {
namespace {

#define STAGE_USES(X)                                                   \
  X(Stream, inp, "inp")                                                 \
  X(Fences, fence_morph, "letters.fence")                               \
  X(Value, vow, "inp.letter_type=vow")                                  \
  X(Ptr, letter_start, "letter_start")                                  \
  X(Ptr, letter_end, "letter_end")                                      \
  X(Ptr, root_start, "root_start")                                      \
  X(Ptr, root_end, "root_end")                                          \
  X(Stream, morph, "morph")                                             \
  X(Stream, phone, "phone")                                             \
  X(Value, root, "morph.name=root")                                     \
  X(Value, no, "morph.phonesAssigned=no")                               \
  X(Value, dict, "morph.phonesAssigned=dict")                           \
  X(Ptr, word_end, "current_word_end")                                  \
  X(Ptr, null_pointer, "nil_ptr")                                       \
  X(Short, root_count, "root_count")                                    \
  X(Short, origin_class, "origin_class")                                \
  X(Rule, has_lex_prefix, "has_lex_prefix")                             \
  X(Rule, change_british_spelling, "change_british_spelling")           \
  X(Rule, delete_extra_syncs, "delete_extra_syncs")                     \
  X(Rule, delete_phone_from_right, "delete_phone_from_right")           \
  X(Texts, vowel, "generate_diaphones.v1..generate_diaphones.v5")       \
  X(Texts, conl, "generate_diaphones.c1..generate_diaphones.c19")       \
  X(Rule, e_rules, "e_rules")                                           \
  X(Rule, a_rules, "a_rules")                                           \
  X(Rule, o_rules, "o_rules")                                           \
  X(Rule, i_rules, "i_rules")                                           \
  X(Rule, u_rules, "u_rules")                                           \
  X(Rule, t_rules, "t_rules")                                           \
  X(Rule, n_rules, "n_rules")                                           \
  X(Rule, s_rules, "s_rules")                                           \
  X(Rule, r_rules, "r_rules")                                           \
  X(Rule, h_rules, "h_rules")                                           \
  X(Rule, l_rules, "l_rules")                                           \
  X(Rule, d_rules, "d_rules")                                           \
  X(Rule, c_rules, "c_rules")                                           \
  X(Rule, m_rules, "m_rules")                                           \
  X(Rule, p_rules, "p_rules")                                           \
  X(Rule, g_rules, "g_rules")                                           \
  X(Rule, w_rules, "w_rules")                                           \
  X(Rule, y_rules, "y_rules")                                           \
  X(Rule, b_rules, "b_rules")                                           \
  X(Rule, k_rules, "k_rules")                                           \
  X(Rule, x_rules, "x_rules")                                           \
  X(Rule, j_rules, "j_rules")                                           \
  X(Rule, q_rules, "q_rules")                                           \
  X(Rule, z_rules, "z_rules")                                           \
  X(Texts, vgroup1, "generate_diaphones.g1_1..generate_diaphones.g1_5") \
  X(Texts, vgroup2, "generate_diaphones.g2_1..generate_diaphones.g2_2") \
  X(Texts, vgroup3, "generate_diaphones.g3_1..generate_diaphones.g3_3") \
  X(Texts, vgroup4, "generate_diaphones.g4_1..generate_diaphones.g4_4") \
  X(Texts, vgroup5, "generate_diaphones.g5_1..generate_diaphones.g5_6") \
  X(Texts, vgroup6, "generate_diaphones.g6_1..generate_diaphones.g6_4") \
  X(Texts, vgroup7, "generate_diaphones.g7_1..generate_diaphones.g7_1") \
  X(Texts, vphone, "generate_diaphones.V1..generate_diaphones.V7")      \
  X(Texts, cletter, "generate_diaphones.C1..generate_diaphones.C7")     \
  X(Texts, cphone, "generate_diaphones.P1..generate_diaphones.P7")
RVM_USES(StageUses, STAGE_USES);

// The consonant dispatch: the letter literal c<n>, or direct letter C<n>
// with its phone P<n>, in the order they are tried.
struct ConsonantEntry {
  int rule;    // index into the rule list below, -1 for a direct letter
  int letter;  // c<n> for a rule, C<n> for a direct letter
};

bool phones_repeat(const rvm::Rule& r, int32_t phone, uint32_t at, uint32_t* before_b) {
  if (at == 0 || !r.on_stream(at, phone)) return false;
  uint32_t a = r.step(at, phone);
  while (rvm::is_mark(a)) a = r.step(a, phone);
  if (!rvm::is_token(a)) return false;
  const uint32_t b = r.step(at, phone, rvm::leftwards);
  if (!rvm::is_token(b)) return false;
  const int32_t n = rvm::stream_decl(phone)->data_length;
  if (std::memcmp(rvm::tok_data(a), rvm::tok_data(b), static_cast<std::size_t>(n)) != 0) return false;
  *before_b = rvm::tok_left(b);
  return *before_b != 0;
}

bool generate_diaphones(rvm::Rule& r, const StageUses& u, rvm::PtrVar word, rvm::PtrVar word_end) {
  const rvm::PtrVar at = r.ptr_local(), before_b = r.ptr_local();
  const rvm::use::Rule* vowel_rules[] = {&u.e_rules, &u.a_rules, &u.o_rules, &u.i_rules, &u.u_rules};
  const rvm::use::Rule* con_rules[] = {&u.t_rules, &u.n_rules, &u.s_rules, &u.r_rules, &u.h_rules, &u.l_rules,
                                       &u.d_rules, &u.c_rules, &u.m_rules, &u.p_rules, &u.g_rules, &u.w_rules,
                                       &u.y_rules, &u.b_rules, &u.k_rules, &u.x_rules, &u.j_rules, &u.q_rules,
                                       &u.z_rules};
  // t n s r h l d c m C1 p g w y b C2 k x j q z C3 C4 C5 C6 C7
  static constexpr ConsonantEntry kConsonants[] = {
      {0, 1},   {1, 2},   {2, 3},   {3, 4},   {4, 5},   {5, 6},   {6, 7},   {7, 8},   {8, 9},
      {-1, 1},  {9, 10},  {10, 11}, {11, 12}, {12, 13}, {13, 14}, {-1, 2},  {14, 15}, {15, 16},
      {16, 17}, {17, 18}, {18, 19}, {-1, 3},  {-1, 4},  {-1, 5},  {-1, 6},  {-1, 7}};
  const rvm::use::Texts* groups[] = {&u.vgroup1, &u.vgroup2, &u.vgroup3, &u.vgroup4,
                                     &u.vgroup5, &u.vgroup6, &u.vgroup7};
  auto letter_is = [&](const rvm::use::Text& t) {
    return r.scan(u.letter_start, u.inp, rvm::rightwards, rvm::Fencing::fenced) && r.text(t);
  };
  auto put = [&](const rvm::use::Text& t) { return r.insert(t, u.letter_start, u.letter_end); };

  auto vowel = [&] {
    for (int i = 0; i < 5; ++i)
      if (letter_is(u.vowel[i + 1])) return (void)r.call(*vowel_rules[i]);
    for (int g = 0; g < 7; ++g) {
      const rvm::use::Texts& group = *groups[g];
      for (int k = 1; k <= static_cast<int>(group.member.size()); ++k)
        if (letter_is(group[k]) && put(u.vphone[g + 1])) return;
    }
  };
  auto consonant = [&] {
    for (const ConsonantEntry& e : kConsonants) {
      if (e.rule >= 0) {
        if (letter_is(u.conl[e.letter])) {
          r.call(*con_rules[e.rule]);
          return;
        }
      } else if (letter_is(u.cletter[e.letter]) && put(u.cphone[e.letter])) {
        return;
      }
    }
  };
  // A doubled consonant spelling is spoken once: the phone before the
  // letter's goes, and the remaining one belongs to the letter.
  auto repeated_phone = [&] {
    // The phone before the morph's first letter is another morph's (a
    // prefix's, a compound's first part): taking it out would remove the
    // point the two morphs share, and the chart's streams would no longer
    // meet there.
    if (r.same(u.letter_start, u.root_start)) return;
    uint32_t mark = 0;
    if (!phones_repeat(r, u.phone, u.letter_start.get(r), &mark)) return;
    before_b.set(r, mark);
    r.call(u.delete_phone_from_right, before_b, u.letter_start);
  };

  // The morphs of the word, from the first after word.
  at.set(r, word.get());
  while (!r.same(at, word_end)) {
    r.clear_fence();
    if (!r.scan(at, u.morph, rvm::rightwards, rvm::unfenced) || !r.token_next(u.morph)) break;
    r.keep_scan(u.root_start);
    const bool pending = r.is(u.root) && r.is(u.no);
    if (!r.over_token()) break;
    r.keep_scan(u.root_end);
    at.set(r, u.root_end.get(r));
    if (!pending) continue;
    r.fence(u.fence_morph);
    r.call(u.has_lex_prefix, u.root_start, u.root_end);
    r.call(u.change_british_spelling, word, word_end);
    // The spelling change may have found the root in a dictionary.
    r.clear_fence();
    if (r.scan(u.root_start, u.morph, rvm::rightwards, rvm::unfenced) && r.is(u.dict)) continue;
    if (u.root_count.get(r) >= 2) u.origin_class.set(r, 0);
    // The letters of the root.
    u.letter_start.set(r, u.root_start.get(r));
    while (!r.same(u.letter_start, u.root_end)) {
      r.fence(u.fence_morph);
      if (!(r.scan(u.letter_start, u.inp, rvm::rightwards, rvm::Fencing::fenced) && r.over_token() &&
            r.keep_scan(u.letter_end)))
        break;
      r.fence(u.fence_morph);
      if (r.scan(u.letter_start, u.inp, rvm::rightwards, rvm::Fencing::fenced) && r.is(u.vow)) {
        vowel();
      } else {
        consonant();
        repeated_phone();
      }
      if (r.same(u.letter_end, u.root_end)) break;
      u.letter_start.set(r, u.letter_end.get(r));
    }
    // Every converted root ends at a point of the phone stream.
    const uint32_t end_mark = u.root_end.get(r);
    if (end_mark != 0 && !r.on_stream(end_mark, u.phone)) vdef_proj(r.instance(), end_mark, u.phone);
    if (r.same(u.root_end, u.word_end)) break;
  }
  r.call(u.delete_extra_syncs, word, word_end);
  u.letter_start.set(r, u.null_pointer.get(r));
  u.letter_end.set(r, u.null_pointer.get(r));
  return true;
}

// ---------------------------------------------------------------------------
#define SYNCS_USES(X)                           \
  X(Stream, morph, "morph")                     \
  X(Stream, phone, "phone")                     \
  X(Fences, fence, "delete_extra_syncs.fence")  \
  X(Value, suffix, "morph.name=suf")            \
  X(Ptr, walk, "letter_start")                  \
  X(Ptr, sync, "letter_end")
RVM_USES(SyncsUses, SYNCS_USES);

// Of two points of the phone stream with no phone between them, keeps the
// one that bounds a morph, and both where they separate a suffix from the
// word's last morph.
bool delete_extra_syncs(rvm::Rule& r, const SyncsUses& u, rvm::PtrVar word, rvm::PtrVar word_end) {
  u.walk.set(r, word.get());
  const uint32_t bound = word_end.get();
  for (int guard = 0; guard < 100000; ++guard) {
    const uint32_t m = u.walk.get(r);
    if (m == 0 || m == bound || !r.on_stream(m, u.phone)) break;
    const uint32_t next = r.step(m, u.phone);
    if (next == 0) break;
    if (rvm::is_token(next)) {
      u.walk.set(r, rvm::tok_right(next));
      continue;
    }
    u.sync.set(r, next);
    // A suffix, then S, then one more morph and the word's end: both stay.
    const bool suffix_point = r.scan(u.walk, u.morph, rvm::rightwards, rvm::unfenced) && r.is(u.suffix) &&
                              r.over_token() && r.at(u.sync) && r.over_token() && r.at(word_end);
    if (suffix_point) {
      u.walk.set(r, next);
      continue;
    }
    if (r.on_stream(next, u.morph)) {
      if (m != word.get()) vdel_1pt(r.instance(), u.phone, m);
      u.walk.set(r, next);
    } else {
      if (next == bound) break;
      vdel_1pt(r.instance(), u.phone, next);
    }
  }
  return true;
}

}  // namespace

RVM_SHARED(generate_diaphones);
RVM_SHARED(delete_extra_syncs);

}  // namespace enus61
