// The phone adjustments once a word's letters have their phones: a
// glottal onset on the first vowel of each root of a stressed word, the
// boundary gemination after the roots of nouns and adjectives, a suffix's
// first vowel merged into the same vowel before it (one long vowel), and
// else a stem-final n velar before the suffix's k.
#include <vector>

#include "Engine/Languages/fifi/letter_rules/letter.h"
#include "Engine/Languages/fifi/letter_rules/letter_rules.h"

namespace fifi::letter_rules {
namespace {

#define ADJUST_PHONES_USES(X)                   \
  X(Stream, morph, "morph")                     \
  X(Stream, word, "word")                       \
  X(Value, nounadj, "word.category=nounadj")    \
  X(Field, stress_level, "word.stress_level")   \
  X(Value, root, "morph.name=root")             \
  X(Value, suf, "morph.name=suf")               \
  X(Rule, glottalize_vow, "glottalize_vow")     \
  X(Rule, insert_gem_con, "insert_gem_con")     \
  X(Rule, adjust_suffix_vow, "adjust_suffix_vow") \
  X(Rule, velarize_n, "velarize_n")
RVM_USES(AdjustPhonesUses, ADJUST_PHONES_USES);

bool adjust_phones(Rule& r, const AdjustPhonesUses& u, PtrVar word_start, PtrVar word_end) {
  const Places at(r);
  const uint32_t w = r.next_token(r.context(word_start.get(), u.word), u.word);
  const bool nounadj_word = r.token_is(w, u.nounadj);
  const bool stressed_word = w != 0 && r.field(w, u.stress_level) >= 0;
  const PtrVar root_start = r.ptr_local(), root_end = r.ptr_local();
  rvm::Walk walk = r.walk();
  uint32_t last = 0;
  for (uint32_t x = r.context(word_start.get(), u.morph); x != 0 && !at.same(x, word_end.get()); walk.step()) {
    const uint32_t m = r.next_token(x, u.morph);
    if (m == 0) break;
    x = rvm::tok_right(m);
    last = m;
    if (!r.token_is(m, u.root)) continue;
    root_start.set(r, rvm::tok_left(m));
    root_end.set(r, rvm::tok_right(m));
    if (stressed_word) r.call(u.glottalize_vow, root_start);
    if (nounadj_word) r.call(u.insert_gem_con, root_start, root_end, word_end);
  }
  // The last morph, when it is a suffix that ends the word.
  if (last != 0 && r.token_is(last, u.suf) && at.same(rvm::tok_right(last), word_end.get())) {
    root_start.set(r, rvm::tok_left(last));
    if (!r.call(u.adjust_suffix_vow, root_start, word_end)) r.call(u.velarize_n, root_start);
  }
  return true;
}

#define GLOTTALIZE_VOW_USES(X)         \
  X(Stream, phone, "phone")            \
  X(Value, vow, "phone.class=vow")     \
  X(Value, glot, "phone.after=glot")
RVM_USES(GlottalizeVowUses, GLOTTALIZE_VOW_USES);

bool glottalize_vow(Rule& r, const GlottalizeVowUses& u, PtrVar root_start) {
  const uint32_t first = phone_after(r, u.phone, root_start.get());
  if (r.token_is(first, u.vow)) mark_value(r, u.glot, rvm::tok_left(first), rvm::tok_right(first));
  return true;
}

// Every field of the phone record, for the test whether two phones are
// the same phone.
#define ADJUST_SUFFIX_VOW_USES(X)                      \
  X(Stream, phone, "phone")                            \
  X(Value, vow, "phone.class=vow")                     \
  X(Value, long_, "phone.length=long")                 \
  X(Field, name, "phone.name")                         \
  X(Field, class_, "phone.class")                      \
  X(Field, voicing, "phone.voicing")                   \
  X(Field, sonority, "phone.sonority")                 \
  X(Field, manner, "phone.manner_of_artic")            \
  X(Field, place, "phone.place_of_artic")              \
  X(Field, backness, "phone.backness")                 \
  X(Field, stress, "phone.stress")                     \
  X(Field, transition, "phone.transition")             \
  X(Field, after, "phone.after")                       \
  X(Field, rounding, "phone.rounding")                 \
  X(Field, length, "phone.length")                     \
  X(Field, ghost, "phone.diaph_ghost")                 \
  X(Field, duration, "phone.duration")                 \
  X(Rule, delete_morph, "delete_morph_from_left")      \
  X(Rule, delete_phone_left, "delete_phone_from_left") \
  X(Rule, delete_phone_right, "delete_phone_from_right")
RVM_USES(AdjustSuffixVowUses, ADJUST_SUFFIX_VOW_USES);

// Fails only when the suffix begins with no vowel (velarize_n is then
// asked); a suffix vowel unlike the stem's last phone changes nothing.
bool adjust_suffix_vow(Rule& r, const AdjustSuffixVowUses& u, PtrVar suffix_start, PtrVar word_end) {
  const uint32_t vowel = phone_after(r, u.phone, suffix_start.get());
  if (!r.token_is(vowel, u.vow)) return false;
  const uint32_t stem = phone_before(r, u.phone, suffix_start.get());
  if (stem == 0) return true;
  const rvm::use::Field* const fields[] = {&u.name,     &u.class_, &u.voicing, &u.sonority,   &u.manner,
                                           &u.place,    &u.backness, &u.stress, &u.transition, &u.after,
                                           &u.rounding, &u.length, &u.ghost,   &u.duration};
  for (const rvm::use::Field* f : fields)
    if (r.field(stem, *f) != r.field(vowel, *f)) return true;
  mark_value(r, u.long_, rvm::tok_left(stem), rvm::tok_right(stem));
  const Places at(r);
  const PtrVar vowel_end = r.ptr_local(rvm::tok_right(vowel));
  if (at.same(vowel_end.get(), word_end.get())) {
    r.call(u.delete_morph, suffix_start, word_end);
    r.call(u.delete_phone_left, suffix_start, word_end);
  } else {
    r.call(u.delete_phone_right, suffix_start, vowel_end);
  }
  return true;
}

#define VELARIZE_N_USES(X)                  \
  X(Stream, phone, "phone")                 \
  X(Text, n, "letter_rules.n_phone")        \
  X(Text, k, "letter_rules.c_phone")        \
  X(Text, velar, "letter_rules.velar_n")
RVM_USES(VelarizeNUses, VELARIZE_N_USES);

bool velarize_n(Rule& r, const VelarizeNUses& u, PtrVar suffix_start) {
  const uint32_t n = phone_before(r, u.phone, suffix_start.get());
  const uint32_t k = phone_after(r, u.phone, suffix_start.get());
  if (!r.token_named(n, u.n) || !r.token_named(k, u.k)) return false;
  return put(r, u.velar, rvm::tok_left(n), rvm::tok_right(n));
}

#define INSERT_GEM_CON_USES(X)                     \
  X(Stream, inp, "inp")                            \
  X(Stream, phone, "phone")                        \
  X(Stream, morph, "morph")                        \
  X(Value, root, "morph.name=root")                \
  X(Value, unpronounced, "morph.phonesAssigned=no") \
  X(Set, clitics, "clitics.endings")               \
  X(Token, gem_phone, "gem_phone")                 \
  X(Rule, is_geminate_env, "is_geminate_env")
RVM_USES(InsertGemConUses, INSERT_GEM_CON_USES);

// The consonant after the root's e doubles: before a further root of the
// compound at the root's end, else before a clitic that ends the root
// (the longest, of two letters or more, with four letters or more before
// it).
bool insert_gem_con(Rule& r, const InsertGemConUses& u, PtrVar root_start, PtrVar root_end, PtrVar word_end) {
  const Places at(r);
  const uint32_t root = r.next_token(r.context(root_start.get(), u.morph), u.morph);
  if (!r.token_is(root, u.root) || !r.token_is(root, u.unpronounced)) return true;
  const PtrVar point = r.ptr_local();
  const uint32_t next =
      at.same(root_end.get(), word_end.get()) ? 0 : r.next_token(r.context(root_end.get(), u.morph), u.morph);
  if (r.token_is(next, u.root)) {
    point.set(r, root_end.get());
    if (!r.call(u.is_geminate_env, root_start, point)) return true;
  } else {
    // The root's letters, from its start.
    std::vector<uint32_t> marks{r.context(root_start.get(), u.inp)};
    rvm::Walk walk = r.walk();
    while (!at.same(marks.back(), root_end.get())) {
      walk.step();
      const uint32_t t = r.token_after(marks.back(), u.inp);
      if (t == 0) return true;
      marks.push_back(rvm::tok_right(t));
    }
    const int letters = static_cast<int>(marks.size()) - 1;
    bool found = false;
    const PtrVar from = r.ptr_local();
    for (int k = 4; k <= letters - 2 && !found; ++k) {
      from.set(r, marks[static_cast<std::size_t>(k)]);
      found = r.in_set(u.clitics, u.inp, from, root_end);
    }
    if (!found) return true;
    point.set(r, from.get());
    if (!r.call(u.is_geminate_env, root_start, point)) return true;
  }
  // The copy goes right before the point.
  if (r.context(point.get(), u.phone) == 0) return true;
  const PtrVar gap = r.ptr_local();
  r.new_mark_before(u.phone, point, gap);
  r.place_left(gap.get());
  r.place_right(r.context(point.get(), u.phone));
  r.native(insert_2ptv, static_cast<int32_t>(u.phone), u.gem_phone.cell(r), 0);
  return true;
}

#define IS_GEMINATE_ENV_USES(X)               \
  X(Stream, inp, "inp")                       \
  X(Stream, phone, "phone")                   \
  X(Value, con, "phone.class=con")            \
  X(Set, stems, "e_stems")                    \
  X(Text, e, "letter_rules.gem_vowel")        \
  X(Token, gem_phone, "gem_phone")
RVM_USES(IsGeminateEnvUses, IS_GEMINATE_ENV_USES);

// The phone before the point is the stem's e, the letters before that e
// are a listed stem, and a consonant follows: that consonant, copied
// whole into gem_phone.
bool is_geminate_env(Rule& r, const IsGeminateEnvUses& u, PtrVar root_start, PtrVar point) {
  const uint32_t e = phone_before(r, u.phone, point.get());
  if (!r.token_named(e, u.e)) return false;
  const PtrVar stem_end = r.ptr_local(r.context(rvm::tok_left(e), u.inp, rvm::Dir::left));
  if (stem_end.get() == 0 || !r.in_set(u.stems, u.inp, root_start, stem_end)) return false;
  const uint32_t consonant = phone_after(r, u.phone, point.get());
  if (!r.token_is(consonant, u.con)) return false;
  const PtrVar after = r.ptr_local(rvm::tok_left(consonant));
  if (!(r.scan(after, u.phone, rvm::rightwards, rvm::unfenced) && r.over_token())) return false;
  return r.keep_token(u.gem_phone);
}

}  // namespace

RVM_SHARED_LOCALS(adjust_phones, 4);
RVM_SHARED(glottalize_vow);
RVM_SHARED_LOCALS(adjust_suffix_vow, 3);
RVM_SHARED(velarize_n);
RVM_SHARED_LOCALS(insert_gem_con, 6);
RVM_SHARED_LOCALS(is_geminate_env, 2);

}  // namespace fifi::letter_rules
