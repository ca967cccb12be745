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

#define STAGE_USES(X)                                          \
  X(Stream, inp, "inp")                                        \
  X(Fences, fence_morph, "letters.fence")                      \
  X(Value, vow, "inp.letter_type=vow")                         \
  X(Ptr, letter_start, "letter_start")                         \
  X(Ptr, letter_end, "letter_end")                             \
  X(Ptr, root_start, "root_start")                             \
  X(Ptr, root_end, "root_end")                                 \
  X(Stream, morph, "morph")                                    \
  X(Stream, phone, "phone")                                    \
  X(Value, root, "morph.name=root")                            \
  X(Value, no, "morph.phonesAssigned=no")                      \
  X(Value, dict, "morph.phonesAssigned=dict")                  \
  X(Ptr, word_end, "current_word_end")                         \
  X(Ptr, null_pointer, "nil_ptr")                              \
  X(Short, root_count, "root_count")                           \
  X(Short, origin_class, "origin_class")                       \
  X(Rule, has_lex_prefix, "has_lex_prefix")                    \
  X(Rule, change_british_spelling, "change_british_spelling")  \
  X(Rule, delete_extra_syncs, "delete_extra_syncs")            \
  X(Rule, delete_phone_from_right, "delete_phone_from_right")  \
  X(Rule, e_rules, "e_rules")                                  \
  X(Rule, a_rules, "a_rules")                                  \
  X(Rule, o_rules, "o_rules")                                  \
  X(Rule, i_rules, "i_rules")                                  \
  X(Rule, u_rules, "u_rules")                                  \
  X(Rule, t_rules, "t_rules")                                  \
  X(Rule, n_rules, "n_rules")                                  \
  X(Rule, s_rules, "s_rules")                                  \
  X(Rule, r_rules, "r_rules")                                  \
  X(Rule, h_rules, "h_rules")                                  \
  X(Rule, l_rules, "l_rules")                                  \
  X(Rule, d_rules, "d_rules")                                  \
  X(Rule, c_rules, "c_rules")                                  \
  X(Rule, m_rules, "m_rules")                                  \
  X(Rule, p_rules, "p_rules")                                  \
  X(Rule, g_rules, "g_rules")                                  \
  X(Rule, w_rules, "w_rules")                                  \
  X(Rule, y_rules, "y_rules")                                  \
  X(Rule, b_rules, "b_rules")                                  \
  X(Rule, k_rules, "k_rules")                                  \
  X(Rule, x_rules, "x_rules")                                  \
  X(Rule, j_rules, "j_rules")                                  \
  X(Rule, q_rules, "q_rules")                                  \
  X(Rule, z_rules, "z_rules")                                  \
  X(Text, e, "generate_diaphones.e")                           \
  X(Text, a, "generate_diaphones.a")                           \
  X(Text, o, "generate_diaphones.o")                           \
  X(Text, i, "generate_diaphones.i")                           \
  X(Text, u, "generate_diaphones.u")                           \
  X(Text, t, "generate_diaphones.t")                           \
  X(Text, n, "generate_diaphones.n")                           \
  X(Text, s, "generate_diaphones.s")                           \
  X(Text, r, "generate_diaphones.r")                           \
  X(Text, h, "generate_diaphones.h")                           \
  X(Text, l, "generate_diaphones.l")                           \
  X(Text, d, "generate_diaphones.d")                           \
  X(Text, c, "generate_diaphones.c")                           \
  X(Text, m, "generate_diaphones.m")                           \
  X(Text, p, "generate_diaphones.p")                           \
  X(Text, g, "generate_diaphones.g")                           \
  X(Text, w, "generate_diaphones.w")                           \
  X(Text, y, "generate_diaphones.y")                           \
  X(Text, b, "generate_diaphones.b")                           \
  X(Text, k, "generate_diaphones.k")                           \
  X(Text, x, "generate_diaphones.x")                           \
  X(Text, j, "generate_diaphones.j")                           \
  X(Text, q, "generate_diaphones.q")                           \
  X(Text, z, "generate_diaphones.z")                           \
  X(Text, a_grave, "generate_diaphones.a_grave")               \
  X(Text, a_acute, "generate_diaphones.a_acute")               \
  X(Text, a_circumflex, "generate_diaphones.a_circumflex")     \
  X(Text, a_tilde, "generate_diaphones.a_tilde")               \
  X(Text, a_diaeresis, "generate_diaphones.a_diaeresis")       \
  X(Text, a_ring, "generate_diaphones.a_ring")                 \
  X(Text, ae, "generate_diaphones.ae")                         \
  X(Text, e_grave, "generate_diaphones.e_grave")               \
  X(Text, e_acute, "generate_diaphones.e_acute")               \
  X(Text, e_circumflex, "generate_diaphones.e_circumflex")     \
  X(Text, e_diaeresis, "generate_diaphones.e_diaeresis")       \
  X(Text, i_grave, "generate_diaphones.i_grave")               \
  X(Text, i_acute, "generate_diaphones.i_acute")               \
  X(Text, i_circumflex, "generate_diaphones.i_circumflex")     \
  X(Text, i_diaeresis, "generate_diaphones.i_diaeresis")       \
  X(Text, o_grave, "generate_diaphones.o_grave")               \
  X(Text, o_acute, "generate_diaphones.o_acute")               \
  X(Text, o_circumflex, "generate_diaphones.o_circumflex")     \
  X(Text, o_tilde, "generate_diaphones.o_tilde")               \
  X(Text, o_diaeresis, "generate_diaphones.o_diaeresis")       \
  X(Text, o_stroke, "generate_diaphones.o_stroke")             \
  X(Text, u_grave, "generate_diaphones.u_grave")               \
  X(Text, u_acute, "generate_diaphones.u_acute")               \
  X(Text, u_circumflex, "generate_diaphones.u_circumflex")     \
  X(Text, u_diaeresis, "generate_diaphones.u_diaeresis")       \
  X(Text, y_acute, "generate_diaphones.y_acute")               \
  X(Text, f_letter, "generate_diaphones.f")                        \
  X(Text, v, "generate_diaphones.v")                           \
  X(Text, c_cedilla, "generate_diaphones.c_cedilla")           \
  X(Text, n_tilde, "generate_diaphones.n_tilde")               \
  X(Text, eth, "generate_diaphones.eth")                       \
  X(Text, thorn, "generate_diaphones.thorn")                   \
  X(Text, sharp_s, "generate_diaphones.sharp_s")               \
  X(Text, phone_a, "generate_diaphones.phone_a")               \
  X(Text, phone_A, "generate_diaphones.phone_A")               \
  X(Text, phone_e, "generate_diaphones.phone_e")               \
  X(Text, phone_i, "generate_diaphones.phone_i")               \
  X(Text, phone_o, "generate_diaphones.phone_o")               \
  X(Text, phone_u, "generate_diaphones.phone_u")               \
  X(Text, phone_f, "generate_diaphones.phone_f")               \
  X(Text, phone_v, "generate_diaphones.phone_v")               \
  X(Text, phone_s, "generate_diaphones.phone_s")               \
  X(Text, phone_n_y, "generate_diaphones.phone_n_y")           \
  X(Text, phone_D, "generate_diaphones.phone_D")               \
  X(Text, phone_T, "generate_diaphones.phone_T")
RVM_USES(StageUses, STAGE_USES);

// One letter of the dispatch: a letter with a rule of its own, or a letter
// spoken as one phone.
struct LetterEntry {
  const rvm::use::Text* letter;
  const rvm::use::Rule* rule;   // null for a letter spoken as its phone
  const rvm::use::Text* phone;  // null for a letter with a rule
};

// The first phone right of a point of the phone stream, over the points
// between; 0 when there is none.
uint32_t phone_after(const rvm::Rule& r, int32_t phone, uint32_t at) {
  if (at == 0 || !r.on_stream(at, phone)) return 0;
  uint32_t a = r.step(at, phone);
  while (rvm::is_mark(a)) a = r.step(a, phone);
  return rvm::is_token(a) ? a : 0;
}

bool phones_repeat(const rvm::Rule& r, int32_t phone, uint32_t at, uint32_t* before_b) {
  const uint32_t a = phone_after(r, phone, at);
  if (a == 0) return false;
  const uint32_t b = r.step(at, phone, rvm::leftwards);
  if (!rvm::is_token(b)) return false;
  const int32_t n = rvm::stream_decl(phone)->data_length;
  if (std::memcmp(rvm::tok_data(a), rvm::tok_data(b), static_cast<std::size_t>(n)) != 0) return false;
  *before_b = rvm::tok_left(b);
  return *before_b != 0;
}

bool generate_diaphones(rvm::Rule& r, const StageUses& u, rvm::PtrVar word, rvm::PtrVar word_end) {
  const rvm::PtrVar at = r.ptr_local(), before_b = r.ptr_local();
  // The vowel letters with a rule, then the accented vowel letters, each
  // group spoken as one vowel; the consonant letters with a rule or one
  // phone, in the order they are tried.
  const LetterEntry vowels[] = {
      {&u.e, &u.e_rules, nullptr},
      {&u.a, &u.a_rules, nullptr},
      {&u.o, &u.o_rules, nullptr},
      {&u.i, &u.i_rules, nullptr},
      {&u.u, &u.u_rules, nullptr},
      {&u.a_grave, nullptr, &u.phone_a},
      {&u.a_acute, nullptr, &u.phone_a},
      {&u.a_circumflex, nullptr, &u.phone_a},
      {&u.a_tilde, nullptr, &u.phone_a},
      {&u.a_diaeresis, nullptr, &u.phone_a},
      {&u.a_ring, nullptr, &u.phone_A},
      {&u.ae, nullptr, &u.phone_A},
      {&u.e_grave, nullptr, &u.phone_e},
      {&u.e_acute, nullptr, &u.phone_e},
      {&u.e_circumflex, nullptr, &u.phone_e},
      // The e of Zoe, Noel and Bronte written with its diaeresis: without
      // an entry it spoke nothing, and Zoë was said as za.
      {&u.e_diaeresis, nullptr, &u.phone_e},
      {&u.i_grave, nullptr, &u.phone_i},
      {&u.i_acute, nullptr, &u.phone_i},
      {&u.i_circumflex, nullptr, &u.phone_i},
      {&u.i_diaeresis, nullptr, &u.phone_i},
      {&u.o_grave, nullptr, &u.phone_o},
      {&u.o_acute, nullptr, &u.phone_o},
      {&u.o_circumflex, nullptr, &u.phone_o},
      {&u.o_tilde, nullptr, &u.phone_o},
      {&u.o_diaeresis, nullptr, &u.phone_o},
      {&u.o_stroke, nullptr, &u.phone_o},
      {&u.u_grave, nullptr, &u.phone_u},
      {&u.u_acute, nullptr, &u.phone_u},
      {&u.u_circumflex, nullptr, &u.phone_u},
      {&u.u_diaeresis, nullptr, &u.phone_u},
      {&u.y_acute, nullptr, &u.phone_i}};
  const LetterEntry consonants[] = {
      {&u.t, &u.t_rules, nullptr},
      {&u.n, &u.n_rules, nullptr},
      {&u.s, &u.s_rules, nullptr},
      {&u.r, &u.r_rules, nullptr},
      {&u.h, &u.h_rules, nullptr},
      {&u.l, &u.l_rules, nullptr},
      {&u.d, &u.d_rules, nullptr},
      {&u.c, &u.c_rules, nullptr},
      {&u.m, &u.m_rules, nullptr},
      {&u.f_letter, nullptr, &u.phone_f},
      {&u.p, &u.p_rules, nullptr},
      {&u.g, &u.g_rules, nullptr},
      {&u.w, &u.w_rules, nullptr},
      {&u.y, &u.y_rules, nullptr},
      {&u.b, &u.b_rules, nullptr},
      {&u.v, nullptr, &u.phone_v},
      {&u.k, &u.k_rules, nullptr},
      {&u.x, &u.x_rules, nullptr},
      {&u.j, &u.j_rules, nullptr},
      {&u.q, &u.q_rules, nullptr},
      {&u.z, &u.z_rules, nullptr},
      {&u.c_cedilla, nullptr, &u.phone_s},
      {&u.n_tilde, nullptr, &u.phone_n_y},
      {&u.eth, nullptr, &u.phone_D},
      {&u.thorn, nullptr, &u.phone_T},
      {&u.sharp_s, nullptr, &u.phone_s}};
  auto letter_is = [&](const rvm::use::Text& t) {
    return r.scan(u.letter_start, u.inp, rvm::rightwards, rvm::Fencing::fenced) && r.text(t);
  };
  auto put = [&](const rvm::use::Text& t) { return r.insert(t, u.letter_start, u.letter_end); };

  auto dispatch = [&](const auto& entries) {
    for (const LetterEntry& e : entries) {
      if (e.rule) {
        if (letter_is(*e.letter)) {
          r.call(*e.rule);
          return;
        }
      } else if (letter_is(*e.letter) && put(*e.phone)) {
        return;
      }
    }
  };
  // A doubled consonant spelling is spoken once: the phone before the
  // letter's goes, and the remaining one belongs to the letter.
  auto repeated_phone = [&](uint32_t next_before) {
    // The phone before the morph's first letter is another morph's (a
    // prefix's, a compound's first part): taking it out would remove the
    // point the two morphs share, and the chart's streams would no longer
    // meet there.
    if (r.same(u.letter_start, u.root_start)) return;
    // A silent letter (the h of wh) spoke nothing: the phone after it is
    // a later letter's or the next root's (whi|wind), and repeats nothing.
    if (phone_after(r, u.phone, u.letter_start.get(r)) == next_before) return;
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
        dispatch(vowels);
      } else {
        const uint32_t next_before = phone_after(r, u.phone, u.letter_start.get(r));
        dispatch(consonants);
        repeated_phone(next_before);
      }
      if (r.same(u.letter_end, u.root_end)) break;
      u.letter_start.set(r, u.letter_end.get(r));
    }
    // Every converted root ends at a point of the phone stream.
    const uint32_t end_mark = u.root_end.get(r);
    if (end_mark != 0 && !r.on_stream(end_mark, u.phone)) r.add_mark(u.phone, end_mark);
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
      if (m != word.get()) r.remove_mark(u.phone, m);
      u.walk.set(r, next);
    } else {
      if (next == bound) break;
      r.remove_mark(u.phone, next);
    }
  }
  return true;
}

}  // namespace

RVM_SHARED(generate_diaphones);
RVM_SHARED(delete_extra_syncs);

}  // namespace enus61
