// The UK word stage before syllables: the morphology variables reset for
// each word, and the adjustments before syllables. The plural, past-tense
// and final-y endings are US English's bodies, bound against this
// program's data; the British steps are the Mc prefix, which keeps a
// doubled k only before listed phones, and the r that a vowel after an
// r-coloured vowel of the same word asks for.
#include "Engine/Languages/engb61/word_stage/word_stage_rules.h"
#include "Engine/Runtime/program/rvm_form.h"

namespace engb61 {
namespace {

using rvm::PtrVar;
using rvm::Rule;

#define MORPH_VARS_USES(X)                        \
  X(Short, prefixes, "num_prefixes")              \
  X(Short, suffixes, "num_suffixes")              \
  X(Short, roots, "num_roots")                    \
  X(Short, lookup, "root_lookup_pending")         \
  X(Short, user_root, "user_root_flag")           \
  X(Short, dict_root, "dict_root_flag")           \
  X(Short, lex_prefix, "lexical_prefix_flag")     \
  X(Short, strip_open, "suffix_strip_open")       \
  X(Short, stripped, "suffix_stripped_flag")
RVM_USES(MorphVarsUses, MORPH_VARS_USES);

bool init_eng_morph_vars(Rule& r, const MorphVarsUses& u) {
  u.prefixes.set(r, int16_t{0});
  u.suffixes.set(r, int16_t{0});
  u.roots.set(r, int16_t{1});
  u.lookup.set(r, int16_t{1});
  u.user_root.set(r, int16_t{0});
  u.dict_root.set(r, int16_t{0});
  u.lex_prefix.set(r, int16_t{0});
  u.strip_open.set(r, int16_t{1});
  return u.stripped.set(r, int16_t{0});
}

#define PRE_SYLL_USES(X)                      \
  X(Stream, morph, "morph")                   \
  X(Stream, phone, "phone")                   \
  X(Value, vow, "phone.class=vow")            \
  X(Text, coloured, "adjust.uk_r_vowel")      \
  X(Text, r_phone, "adjust.uk_r")             \
  X(Ptr, cur_phone, "cur_phone")              \
  X(Ptr, cur_phone_end, "cur_phone_end")      \
  X(Short, dialect, "eng_dialect")            \
  X(Short, british, "dialect_british")        \
  X(Rule, plural, "adjust_plur_poss_pronunc") \
  X(Rule, past, "adjust_past_tense_pronunc")  \
  X(Rule, final_y, "adjust_final_y")          \
  X(Rule, mc, "adjust_mc_prefix")
RVM_USES(PreSyllUses, PRE_SYLL_USES);

bool pre_syll_phone_adjustments(Rule& r, const PreSyllUses& u, PtrVar start, PtrVar end) {
  r.clear_fence();
  rvm::Walk walk = r.walk();
  const PtrVar m = r.ptr_local(), m_end = r.ptr_local();
  for (uint32_t t = r.token_after(start.get(), u.morph, end.get()); t != 0;) {
    m.set(r, rvm::tok_left(t));
    m_end.set(r, rvm::tok_right(t));
    const uint32_t after = m_end.get();
    r.call(u.plural, m, m_end) || r.call(u.past, m, m_end) || r.call(u.final_y, m_end) || r.call(u.mc, m_end);
    if (after == end.get()) break;
    t = r.token_after(after, u.morph, end.get());
    walk.step();
  }
  if (u.dialect.get(r) != u.british.get(r)) return true;
  // An r-coloured vowel before a vowel keeps its r as a phone, which the
  // phrase-level r rules then keep (stirring, furry).
  const uint32_t stop = r.before_token(end.get(), u.phone);
  for (uint32_t p = r.before_token(start.get(), u.phone); p != 0 && p != stop;) {
    const uint32_t t = r.token_after(p, u.phone);
    if (t == 0) break;
    u.cur_phone.set(r, p);
    u.cur_phone_end.set(r, rvm::tok_right(t));
    if (r.token_named(t, u.coloured) && r.token_is(r.token_after(rvm::tok_right(t), u.phone), u.vow))
      r.insert_before(u.r_phone, u.cur_phone_end);
    // An inserted r lies before cur_phone_end and is passed with it.
    p = r.before_token(u.cur_phone_end.get(r), u.phone);
    walk.step();
  }
  return true;
}

#define MC_USES(X)                                \
  X(Stream, inp, "inp")                           \
  X(Stream, phone, "phone")                       \
  X(Stream, word, "word")                         \
  X(Text, last, "adjust.mc_last")                 \
  X(Text, first_a, "adjust.mc_first_a")           \
  X(Text, first_b, "adjust.mc_first_b")           \
  X(Text, next_a, "adjust.mc_next_a")             \
  X(Text, next_b, "adjust.mc_next_b")             \
  X(Rule, delete_phone, "delete_phone_from_left")
RVM_USES(McUses, MC_USES);

bool adjust_mc_prefix(Rule& r, const McUses& u, PtrVar m_end) {
  r.clear_fence();
  const uint32_t last = r.token_before(r.context(m_end.get(), u.inp), u.inp);
  if (!r.token_named(last, u.last)) return false;
  const uint32_t first = r.token_before(rvm::tok_left(last), u.inp);
  if (!(r.token_named(first, u.first_a) || r.token_named(first, u.first_b))) return false;
  if (!r.boundary_over_marks(rvm::tok_left(first), u.inp, u.word, rvm::leftwards)) return false;
  const uint32_t phone_end = r.context(m_end.get(), u.phone);
  const uint32_t prefix_last = r.token_before(phone_end, u.phone);
  if (prefix_last == 0) return true;
  const uint32_t next = r.token_after(phone_end, u.phone);
  if (r.token_named(next, u.next_a) || r.token_named(next, u.next_b)) {
    const PtrVar from = r.ptr_local();
    from.set(r, rvm::tok_left(prefix_last));
    r.call(u.delete_phone, from, m_end);
  }
  return true;
}

}  // namespace

RVM_SHARED(init_eng_morph_vars);
RVM_SHARED(pre_syll_phone_adjustments);
RVM_SHARED(adjust_mc_prefix);

}  // namespace engb61
