// The syllables of the word in hand: one syllable mark where each vowel's
// syllable begins (before the onset consonants that belong to it), one
// syllable token between every two neighbouring marks, and the count in
// num_sylls.
#include "Engine/Languages/eses61/syllables/syllables.h"

#include <vector>

#include "Engine/Languages/common/frame/frame.h"
#include "Engine/Languages/eses61/eses61_chart.h"

namespace eses61::syllables {
namespace {

using rvm::PtrVar;

#define ONSET_USES(X)                           \
  X(Stream, phone, "phone")                     \
  X(Field, name, "phone.name")                  \
  X(Value, vow, "phone.class=vow")              \
  X(Value, con, "phone.class=con")              \
  X(Value, glide, "phone.manner_of_artic=glid") \
  X(Value, tap, "phone.manner_of_artic=tap")    \
  X(Value, liquid, "phone.manner_of_artic=liq") \
  X(Value, stop, "phone.manner_of_artic=stop")  \
  X(Value, voiced, "phone.voicing=voic")        \
  X(Text, s, "syllables.s")                     \
  X(Text, f, "syllables.f")                     \
  X(Text, t, "syllables.t")                     \
  X(Text, d, "syllables.d")                     \
  X(Text, l, "syllables.l")

// Where the syllable of the vowel at place v of the word's phones begins
// (place 0 is the root's start). Only consonants before the first vowel:
// they all begin its syllable. Else the first onset shape that ends at the
// vowel, read leftwards: s and a voiceless stop with an optional tap; a
// stop or f with a liquid or tap; one consonant; one glide, each shape
// with an optional glide before the vowel. t or d before l is no onset.
template <class U>
std::size_t onset_start(rvm::Rule& r, const U& u, const std::vector<uint32_t>& ph, std::size_t v) {
  auto con = [&](std::size_t i) { return r.token_is(ph[i], u.con); };
  auto is = [&](std::size_t i, const rvm::use::Value& x) { return r.token_is(ph[i], x); };
  auto named = [&](std::size_t i, const rvm::use::Text& t) { return r.token_named(ph[i], t); };
  bool only_con = true;
  for (std::size_t i = 0; i < v; ++i) only_con = only_con && con(i);
  if (only_con) return 0;
  auto after_glide = [&] { return v > 0 && is(v - 1, u.glide) ? v - 1 : v; };
  auto split = [&](std::size_t i) { return (named(i, u.t) || named(i, u.d)) && named(i + 1, u.l); };
  // s, voiceless stop, optional tap.
  std::size_t k = after_glide();
  if (k > 0 && is(k - 1, u.tap)) --k;
  if (k >= 2 && is(k - 1, u.stop) && !is(k - 1, u.voiced) && named(k - 2, u.s) && !split(k - 2)) return k - 2;
  // A stop or f, then a liquid or tap.
  k = after_glide();
  if (k >= 2 && (is(k - 1, u.liquid) || is(k - 1, u.tap)) && (is(k - 2, u.stop) || named(k - 2, u.f)) && !split(k - 2))
    return k - 2;
  // One consonant that is no glide; one glide.
  k = after_glide();
  if (k >= 1 && con(k - 1) && !is(k - 1, u.glide)) return k - 1;
  if (v >= 1 && is(v - 1, u.glide)) return v - 1;
  return v;
}

#define INIT_CON_USES(X)               \
  ONSET_USES(X)                        \
  X(Ptr, root_start, "root_start")     \
  X(Streams, fence, "syllables.fence")
RVM_USES(InitConUses, INIT_CON_USES);

// The mark where the syllable of the vowel right after the mark begins,
// in the stretch that starts at root_start.
bool assign_span_syll_init_con(rvm::Rule& r, const InitConUses& u, PtrVar vowel, PtrVar onset) {
  r.fence(u.fence);
  const uint32_t start = u.root_start.get(r), at = vowel.get();
  std::vector<uint32_t> ph = tokens_between(r, u.phone, start, at);
  const uint32_t v = r.next_token(at, u.phone);
  if (v == 0 || !r.token_is(v, u.vow)) return onset.set(r, at);
  ph.push_back(v);
  const std::size_t k = onset_start(r, u, ph, ph.size() - 1);
  return onset.set(r, k == 0 ? start : rvm::tok_left(ph[k]));
}

#define SYLLABLES_USES(X)                      \
  ONSET_USES(X)                                \
  X(Stream, syllable, "syllable")              \
  X(Streams, fence, "syllables.fence")         \
  X(Field, stress_level, "word.stress_level")  \
  X(Stream, word, "word")                      \
  X(Value, interrog, "word.subcat=interrog")   \
  X(Short, count, "word_syll_count")           \
  X(Ptr, word_start, "cur_word_start")         \
  X(Token, var, "syll_var")                    \
  X(Text, unstressed, "syllables.unstressed")  \
  X(Text, single, "syllables.single_stressed") \
  X(Rule, adjust, "syll_adjust_span_acc")      \
  X(Rule, init_con, "assign_span_syll_init_con")
RVM_USES(SyllablesUses, SYLLABLES_USES);

bool break_into_span_syllables(rvm::Rule& r, const SyllablesUses& u, PtrVar s, PtrVar e) {
  r.fence(u.fence);
  const uint32_t from = s.get(), to = e.get();
  if (from == 0 || to == 0) return false;
  if (!r.on_stream(to, u.phone)) r.add_mark(u.phone, to);
  const std::vector<uint32_t> ph = tokens_between(r, u.phone, from, to);
  // The syllable marks: the stretch's start, then where each later vowel's
  // syllable begins (the onset rule says where), then its end. The first
  // syllable takes the stretch's start, consonants no onset could hold
  // (the p of psicología) included.
  std::vector<uint32_t> marks = {from};
  const PtrVar vowel = r.ptr_local(), onset = r.ptr_local();
  int vowels = 0;
  for (std::size_t i = 0; i < ph.size(); ++i) {
    if (!r.token_is(ph[i], u.vow)) continue;
    if (vowels++ == 0) continue;
    vowel.set(r, rvm::tok_left(ph[i]));
    onset.set(r, 0);
    if (r.call(u.init_con, vowel, onset) && onset.get() != 0) marks.push_back(onset.get());
  }
  marks.push_back(to);
  for (uint32_t m : marks) r.add_mark(u.syllable, m);
  u.count.set(r, static_cast<int16_t>(u.count.get(r) + vowels));
  const uint32_t word = r.next_token(from, u.word);
  const bool stressed_word = word != 0 && r.field(word, u.stress_level) >= 0;
  const int16_t value = u.count.get(r) == 1 && stressed_word ? u.single.short_value() : u.unstressed.short_value();
  for (std::size_t i = marks.size() - 1; i > 0; --i)
    lang_common::insert_syllable(r, u.syllable, u.var, marks[i - 1], marks[i], value);
  if (r.token_is(word, u.interrog)) r.call(u.adjust, s, e);
  return true;
}

#define CREATE_USES(X)                            \
  X(Stream, morph, "morph")                       \
  X(Value, root, "morph.name=root")               \
  X(Value, suffix, "morph.name=suf")              \
  X(Short, count, "word_syll_count")              \
  X(Ptr, root_start, "root_start")                \
  X(Ptr, word_start, "cur_word_start")            \
  X(Ptr, word_end, "cur_word_end")                \
  X(Rule, syllables, "break_into_span_syllables")
RVM_USES(CreateUses, CREATE_USES);

// Each root of the word with the suffixes right after it is one stretch;
// root_start ends at the start of the word's last root. Morphs that are
// no root and follow none are not syllabified.
bool create_span_syllables(rvm::Rule& r, const CreateUses& u) {
  u.count.set(r, int16_t{0});
  const uint32_t end = u.word_end.get(r);
  const PtrVar s = r.ptr_local(), e = r.ptr_local();
  for (uint32_t x = u.word_start.get(r), guard = 0; x != 0 && x != end && guard < 256; ++guard) {
    const uint32_t m = r.next_token(x, u.morph);
    if (m == 0 || !r.token_is(m, u.root)) {
      if (m == 0) break;
      x = rvm::tok_right(m);
      continue;
    }
    uint32_t unit_end = rvm::tok_right(m);
    for (uint32_t next = r.next_token(unit_end, u.morph); next != 0 && r.token_is(next, u.suffix) && unit_end != end;
         next = r.next_token(unit_end, u.morph))
      unit_end = rvm::tok_right(next);
    u.root_start.set(r, rvm::tok_left(m));
    s.set(r, rvm::tok_left(m));
    e.set(r, unit_end);
    r.call(u.syllables, s, e);
    x = unit_end;
  }
  return true;
}

// Interrogative words keep the syllables' stress: the hook has nothing to
// change in this program.
bool syll_adjust_span_acc(rvm::Rule& r, const rvm::NoUses&, PtrVar, PtrVar) {
  r.clear_fence();
  return false;
}

}  // namespace

RVM_SHARED(assign_span_syll_init_con);
RVM_SHARED(break_into_span_syllables);
RVM_SHARED(create_span_syllables);
RVM_SHARED(syll_adjust_span_acc);

}  // namespace eses61::syllables
