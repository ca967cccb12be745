// The letter walk over the root no dictionary pronounced, its dispatch to
// one rule per letter, and the tests the letter rules share: whether a
// vowel before n or m is nasal, whether the word's last consonant is one
// that makes a liaison, and the reader of the next letter.
#include <algorithm>
#include <string_view>
#include <vector>

#include "Engine/Languages/frfr61/word_stage/letter_reads.h"
#include "Engine/Languages/frfr61/word_stage/word_stage.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/rules/rvm_values.h"

namespace frfr61::word_stage {
namespace {

using rvm::PtrVar;
using rvm::use::Text;

constexpr char kVowelLetters[] =
    "dispatch.a dispatch.a_grave dispatch.a_circ dispatch.e dispatch.e_acute dispatch.accented_e1 "
    "dispatch.accented_e2 dispatch.accented_e3 dispatch.i1 dispatch.i2 dispatch.i3 dispatch.o dispatch.o_circ "
    "dispatch.u1 dispatch.u2 dispatch.u3 dispatch.u4";
constexpr char kConsonantLetters[] =
    "dispatch.b dispatch.c dispatch.cedille dispatch.d dispatch.f dispatch.g dispatch.h dispatch.j dispatch.k "
    "dispatch.l dispatch.m dispatch.n dispatch.p dispatch.q dispatch.r dispatch.s dispatch.t dispatch.v "
    "dispatch.w dispatch.x dispatch.y dispatch.z";

// The two letter lists are read by place: letter k of a chain selects
// rule k of the same chain (the table in generate_diaphones), and each
// chain is tried in its order.
#define GENERATE_DIAPHONES_USES(X)              \
  X(Stream, inp, "inp")                         \
  X(Stream, phone, "phone")                     \
  X(Stream, morph, "morph")                     \
  X(Fences, fence, "dispatch.fence")            \
  X(Value, vowel, "inp.letter_type=vow")        \
  X(Ptr, root_start, "root_start_ptr")          \
  X(Ptr, root_end, "root_end_ptr")              \
  X(Texts, vowel_letters, kVowelLetters)        \
  X(Texts, consonant_letters, kConsonantLetters) \
  X(Rule, a_rules, "a_rules") \
  X(Rule, e_rules, "e_rules") \
  X(Rule, e_acute_rules, "e_acute_rules") \
  X(Rule, accented_e_rules, "accented_e_rules") \
  X(Rule, i_rules, "i_rules") \
  X(Rule, o_rules, "o_rules") \
  X(Rule, o_circ_rules, "o_circ_rules") \
  X(Rule, u_rules, "u_rules") \
  X(Rule, b_rules, "b_rules") \
  X(Rule, c_rules, "c_rules") \
  X(Rule, cedille_rules, "cedille_rules") \
  X(Rule, d_rules, "d_rules") \
  X(Rule, f_rules, "f_rules") \
  X(Rule, g_rules, "g_rules") \
  X(Rule, h_rules, "h_rules") \
  X(Rule, j_rules, "j_rules") \
  X(Rule, k_rules, "k_rules") \
  X(Rule, l_rules, "l_rules") \
  X(Rule, m_rules, "m_rules") \
  X(Rule, n_rules, "n_rules") \
  X(Rule, p_rules, "p_rules") \
  X(Rule, q_rules, "q_rules") \
  X(Rule, r_rules, "r_rules") \
  X(Rule, s_rules, "s_rules") \
  X(Rule, t_rules, "t_rules") \
  X(Rule, v_rules, "v_rules") \
  X(Rule, w_rules, "w_rules") \
  X(Rule, x_rules, "x_rules") \
  X(Rule, y_rules, "y_rules") \
  X(Rule, z_rules, "z_rules") \
  X(Rule, reduce, "reduce_duplicate_cons")
RVM_USES(GenerateDiaphonesUses, GENERATE_DIAPHONES_USES);

// The Canadian program's walk ends by moving the a of the stems that call
// for it back (a_to_A_in_stems), in the Canadian dialect only.
#define GENERATE_DIAPHONES_CANADA_USES(X) \
  GENERATE_DIAPHONES_USES(X)              \
  X(Short, dialect, "dialect")            \
  X(Short, canada, "dialect_canada")      \
  X(Rule, a_to_A, "a_to_A_in_stems")
RVM_USES(GenerateDiaphonesCanadaUses, GENERATE_DIAPHONES_CANADA_USES);

// After a letter: a phone mark at cur that follows another mark with no
// phone between (the letter before was silent) and is no morph boundary
// is taken out, so the silent letter joins this letter's phones. True when
// the mark went.
template <class U>
bool join_silent_letter(rvm::Rule& r, const U& u, const PtrVar& cur) {
  const uint32_t at = cur.get();
  if (!r.on_stream(at, u.phone)) return false;
  rvm::Walk walk = r.walk();
  for (uint32_t x = at;; walk.step()) {
    const uint32_t left = r.step(x, u.phone, rvm::Dir::left);
    if (!rvm::is_mark(left)) return false;
    bool boundary = false;
    for (uint32_t y = x; rvm::is_mark(y) && !boundary; y = r.step(y, u.phone)) boundary = r.on_stream(y, u.morph);
    if (!boundary) {
      r.remove_mark(u.phone, at);
      return true;
    }
    x = left;
  }
}

// Left to right over the root, each letter to the rule its dispatch
// letter selects; a letter no literal spells is silent. The walk goes on
// from where the letter rule left next, whatever the rule returned.
template <class U>
bool generate_diaphones(rvm::Rule& r, const U& u) {
  const PtrVar cur = r.ptr_local(r.before_token(u.root_start.get(r), u.inp));
  const PtrVar next = r.ptr_local();
  const PtrVar limit = r.ptr_local(r.before_token(u.root_end.get(r), u.inp));
  const rvm::use::Rule* const vowel_rules[] = {
      &u.a_rules, &u.a_rules, &u.a_rules, &u.e_rules, &u.e_acute_rules, &u.accented_e_rules, &u.accented_e_rules,
      &u.accented_e_rules, &u.i_rules, &u.i_rules, &u.i_rules, &u.o_rules, &u.o_circ_rules, &u.u_rules, &u.u_rules,
      &u.u_rules, &u.u_rules
  };
  const rvm::use::Rule* const consonant_rules[] = {
      &u.b_rules, &u.c_rules, &u.cedille_rules, &u.d_rules, &u.f_rules, &u.g_rules, &u.h_rules, &u.j_rules,
      &u.k_rules, &u.l_rules, &u.m_rules, &u.n_rules, &u.p_rules, &u.q_rules, &u.r_rules, &u.s_rules, &u.t_rules,
      &u.v_rules, &u.w_rules, &u.x_rules, &u.y_rules, &u.z_rules
  };
  auto dispatch = [&](const rvm::use::Texts& letters, const rvm::use::Rule* const* rules) {
    std::size_t k = 0;
    for (const Text& letter : letters) {
      if (r.scan(cur, u.inp, rvm::rightwards) && r.text(letter)) {
        r.call(*rules[k], cur, next);
        return;
      }
      ++k;
    }
  };
  rvm::Walk walk = r.walk();
  for (; cur.get() != 0 && !r.same(cur, limit); walk.step()) {
    if (!(r.scan(cur, u.inp, rvm::rightwards) && r.over_token() && r.keep_scan(next))) break;
    const bool vowel = r.scan(cur, u.inp, rvm::rightwards) && r.is(u.vowel);
    if (vowel)
      dispatch(u.vowel_letters, vowel_rules);
    else
      dispatch(u.consonant_letters, consonant_rules);
    if (!join_silent_letter(r, u, cur)) r.call(u.reduce, cur, next);
    if (r.same(next, u.root_end)) break;
    cur.set(r, next.get());
  }
  // A silent last letter leaves an empty phone stretch before the root's
  // end: its mark goes, so the last phone runs to the end. A morph
  // boundary stays.
  const uint32_t end = u.root_end.get(r);
  if (r.on_stream(end, u.phone)) {
    const uint32_t left = r.step(end, u.phone, rvm::Dir::left);
    if (rvm::is_mark(left) && !r.on_stream(left, u.morph)) r.remove_mark(u.phone, left);
  }
  // Whatever the stems' a rule answers, the word's phones stand.
  if constexpr (requires { u.a_to_A; })
    if (u.dialect.get(r) == u.canada.get(r)) r.call(u.a_to_A);
  return true;
}

#define REDUCE_DUPLICATE_CONS_USES(X)                  \
  X(Stream, inp, "inp")                                \
  X(Stream, phone, "phone")                            \
  X(Stream, word, "word")                              \
  X(Stream, morph, "morph")                            \
  X(Fences, fence, "dispatch.fence")                   \
  X(Value, consonant, "phone.class=con")               \
  X(Value, verb, "word.category=verb")                 \
  X(Ptr, word_start, "cur_word_start")                 \
  X(Text, doubled, "reduce_dup.rr")                    \
  X(Text, five, "reduce_dup.acque")                    \
  X(Text, pair, "reduce_dup.ou")                       \
  X(Text, c_letter, "dispatch.c")                      \
  X(Text, m_letter, "dispatch.m")                      \
  X(Rule, delete_left, "delete_phone_from_left")
RVM_USES(ReduceDuplicateConsUses, REDUCE_DUPLICATE_CONS_USES);

// A doubled consonant letter whose two letters made the same consonant
// phone is spoken once, except where a verb's doubled r is the future's
// (acquerrai, courrai, mourrai), spoken long.
bool reduce_duplicate_cons(rvm::Rule& r, const ReduceDuplicateConsUses& u, PtrVar cur, PtrVar next) {
  const uint32_t at = r.context(next.get(), u.phone, rvm::Dir::left);
  const uint32_t last = r.token_before(at, u.phone, u.morph);
  if (last == 0 || !r.token_is(last, u.consonant)) return true;
  const uint32_t before = r.token_before(rvm::tok_left(last), u.phone, u.morph);
  if (before == 0 || r.token_name(before, u.phone) != r.token_name(last, u.phone)) return true;
  const uint32_t word = r.token_after(u.word_start.get(r), u.word);
  if (r.token_is(word, u.verb)) {
    const std::size_t two = static_cast<std::size_t>(u.doubled.count);
    const std::size_t pair = two + static_cast<std::size_t>(u.pair.count);
    const std::vector<int> l =
        letters_left(r, u.inp, next.get(), static_cast<int>(std::max(two + u.five.count, pair + 1)));
    if (ends_with(l, u.doubled) &&
        (ends_with(l, u.five, two) ||
         (ends_with(l, u.pair, two) && (ends_with(l, u.c_letter, pair) || ends_with(l, u.m_letter, pair)))))
      return true;
  }
  r.call(u.delete_left, cur, next);
  return true;
}

#define IS_NASAL_VOW_USES(X)                    \
  X(Stream, inp, "inp")                         \
  X(Fences, fence, "dispatch.fence")            \
  X(Value, vowel, "inp.letter_type=vow")        \
  X(Ptr, root_start, "root_start_ptr")          \
  X(Ptr, root_end, "root_end_ptr")              \
  X(Ptr, word_end, "cur_word_end")              \
  X(Ptr, null_ptr, "null_ptr")                  \
  X(Text, n_letter, "dispatch.n")               \
  X(Text, m_letter, "dispatch.m")               \
  X(Text, y_letter, "dispatch.y")               \
  X(Text, h_letter, "dispatch.h")               \
  X(Set, never_nasal, "nasal.never")
RVM_USES(IsNasalVowUses, IS_NASAL_VOW_USES);

// A vowel before n or m is nasal when the consonant closes its syllable:
// not before a vowel, a second n, y or h, nor in mm, nor in a root that
// keeps its oral vowel. A final n stays for the walk (its rule may leave
// a liaison n); any other n or m is taken with the vowel.
bool is_nasal_vow(rvm::Rule& r, const IsNasalVowUses& u, PtrVar pos) {
  const PtrVar after_n = r.ptr_local(u.null_ptr.get(r)), after_c = r.ptr_local();
  if (r.scan(pos, u.inp, rvm::rightwards) && r.text(u.n_letter)) {
    r.keep_scan(after_n);
    after_c.set(r, after_n.get());
  } else if (r.scan(pos, u.inp, rvm::rightwards) && r.text(u.m_letter)) {
    r.keep_scan(after_c);
  } else {
    return false;
  }
  auto next_is = [&](const Text& t) { return r.scan(after_c, u.inp, rvm::rightwards) && r.text(t); };
  if (r.scan(after_c, u.inp, rvm::rightwards) && r.is(u.vowel)) return false;
  if (next_is(u.n_letter) || next_is(u.y_letter) || next_is(u.h_letter)) return false;
  const bool n_case = !r.same(after_n, u.null_ptr);
  if (!n_case && next_is(u.m_letter)) return false;
  if (r.in_set(u.never_nasal, u.inp, u.root_start, u.root_end)) return false;
  if (!(n_case && r.only_marks_between(r.context(after_c.get(), u.inp), u.word_end.get(r), u.inp)))
    pos.set(r, after_c.get());
  return true;
}

#define IS_LIAISON_CON_USES(X)                  \
  X(Stream, inp, "inp")                         \
  X(Stream, word, "word")                       \
  X(Value, prenom, "word.cat2=prenom")          \
  X(Ptr, root_start, "root_start_ptr")          \
  X(Ptr, root_end, "root_end_ptr")              \
  X(Ptr, word_start, "cur_word_start")          \
  X(Ptr, word_end, "cur_word_end")              \
  X(Text, d_letter, "dispatch.d")               \
  X(Text, r_letter, "dispatch.r")               \
  X(Text, t_letter, "dispatch.t")               \
  X(Set, prenominal, "liaison.prenominal")
RVM_USES(IsLiaisonConUses, IS_LIAISON_CON_USES);

// Whether the word's last consonant letter makes a liaison: a word placed
// before its noun (grand, petit, second) does, and so does a final t, or
// a final d after anything but r (nord keeps its d and makes none). A
// word whose ending was stripped is the ending's business.
bool is_liaison_con(rvm::Rule& r, const IsLiaisonConUses& u) {
  if (!r.only_marks_between(r.context(u.root_end.get(r), u.inp), u.word_end.get(r), u.inp) &&
      !r.only_marks_between(r.context(u.word_end.get(r), u.inp), u.root_end.get(r), u.inp))
    return false;
  const uint32_t word = r.token_after(u.word_start.get(r), u.word);
  if (r.token_is(word, u.prenom)) return true;
  if (r.in_set(u.prenominal, u.inp, u.root_start, u.root_end))
    return r.mark(u.prenom, u.word_start, u.word_end) || true;
  const std::vector<int> l = letters_left(r, u.inp, u.root_end.get(r), 2);
  if (ends_with(l, u.d_letter) && !ends_with(l, u.r_letter, 1)) return true;
  return ends_with(l, u.t_letter);
}

}  // namespace

int32_t kavro61_french_next_letter(void* instance, uint32_t* pos, int32_t direction, int32_t* type) {
  if (pos == nullptr || *pos == 0) return -1;
  int inp = -1;
  for (int s = 0; s < rvm::streams(instance) && inp < 0; ++s)
    if (const char* n = rvm::stream_decl(s)->name; n != nullptr && std::string_view(n) == "inp") inp = s;
  if (inp < 0) return -1;
  const rvm_stream_decl* d = rvm::stream_decl(inp);
  int name = -1, character_type = -1;
  for (uint32_t f = 0; f < d->field_count; ++f) {
    if (d->fields[f].name == nullptr) continue;
    if (std::string_view(d->fields[f].name) == "name") name = static_cast<int>(f);
    if (std::string_view(d->fields[f].name) == "character_type") character_type = static_cast<int>(f);
  }
  if (name < 0 || character_type < 0) return -1;
  auto neighbour = [&](uint32_t x) {
    return direction == 0 ? rvm::right(instance, x, inp) : rvm::left(instance, x, inp);
  };
  uint32_t x = neighbour(*pos);
  for (int steps = 0; rvm::is_mark(x); ++steps) {
    if (steps >= 64) return -1;
    const uint32_t n = neighbour(x);
    if (n == 0 || n == x) return -1;
    x = n;
  }
  if (!rvm::is_token(x)) return -1;
  auto read = [&](int f) {
    return rvm::read_scalar(rvm::tok_data(x) + d->field_offsets[f], d->fields[f].type);
  };
  if (type != nullptr) *type = read(character_type);
  const uint32_t link = direction == 0 ? rvm::tok_right(x) : rvm::tok_left(x);
  if (link == *pos) return -1;
  *pos = link;
  return read(name);
}

extern const rvm::SharedRule generate_diaphones_rule =
    rvm::shared_rule<generate_diaphones<GenerateDiaphonesUses>, 4>("generate_diaphones");
RVM_SHARED(reduce_duplicate_cons);
RVM_SHARED_LOCALS(is_nasal_vow, 4);
RVM_SHARED(is_liaison_con);

namespace canada_form {
extern const rvm::SharedRule generate_diaphones_rule =
    rvm::shared_rule<generate_diaphones<GenerateDiaphonesCanadaUses>, 4>("generate_diaphones");
}  // namespace canada_form

}  // namespace frfr61::word_stage
