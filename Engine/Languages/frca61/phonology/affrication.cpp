// Affrication and the vowel pass of a Canadian word: tu, dis, petite and
// partie say their t and d as ts and dz before i, y and the glides j and
// H; then each vowel goes through length, laxing and the high-vowel mark,
// and a long vowel that ends the word is said short again.
#include "Engine/Languages/frca61/phonology/phonology.h"
#include "Engine/Languages/frca61/phonology/vowel_steps.h"
#include "Engine/Languages/frfr61/phonology/pre_syll.h"

namespace frca61::phonology {

using rvm::PtrVar;
using rvm::ShortVar;

// The marks around each phone of the current word, taken before any of
// them is replaced: a replacement keeps the marks around the phone.
struct PhoneMarks {
  uint32_t before, after;
};
inline std::vector<PhoneMarks> word_phone_marks(const rvm::Rule& r, int32_t phone, uint32_t start, uint32_t end) {
  const std::vector<uint32_t> phones = phones_between(r, phone, start, end);
  std::vector<PhoneMarks> out;
  out.reserve(phones.size());
  for (uint32_t t : phones) out.push_back({rvm::tok_left(t), rvm::tok_right(t)});
  return out;
}

// The rows both passes read are vowel_steps.h's groups; then each pass's
// own.
#define AFFRICATES_OWN_USES(X)                       \
  X(Value, pro, "word.category=pro")                 \
  X(Text, j, "canfren.j")                            \
  X(Text, H, "canfren.H")
#define AFFRICATES_USES(X) \
  WORD_PASS_USES(X) WORD_STREAM_ROWS(X) FRONT_HIGH_TEXT_ROWS(X) STOP_TEXT_ROWS(X) AFFRICATES_OWN_USES(X)
RVM_USES(AffricatesUses, AFFRICATES_USES);

// Across the word's end only a t affricates, and only before a pronoun
// (dit-il); a d there stays (grand ami).
template <class U>
bool affricates_of(rvm::Rule& r, const U& u) {
  const std::vector<PhoneMarks> marks = word_phone_marks(r, u.phone, u.start.get(r), u.end.get(r));
  const PtrVar p = r.ptr_local(), q = r.ptr_local();
  for (std::size_t k = 0; k < marks.size(); ++k) {
    const uint32_t t = r.next_token(marks[k].before, u.phone);
    const uint32_t next = r.next_token(marks[k].after, u.phone);
    const bool word_end = k + 1 == marks.size();
    auto trigger = [&] {
      for (const rvm::use::Text* v : {&u.i, &u.y, &u.lax_i, &u.lax_y, &u.j, &u.H})
        if (r.token_named(next, *v)) return true;
      return false;
    };
    const rvm::use::Text* by = nullptr;
    if (r.token_named(t, u.t)) {
      if (trigger() && (!word_end || r.token_is(word_at(r, u.word, marks[k].after), u.pro))) by = &u.ts;
    } else if (r.token_named(t, u.d)) {
      if (!word_end && trigger()) by = &u.dz;
    }
    if (by == nullptr) continue;
    p.set(r, marks[k].before);
    q.set(r, marks[k].after);
    r.insert(*by, p, q);
  }
  return true;
}
bool assign_canfren_affricates(rvm::Rule& r, const AffricatesUses& u, ShortVar) { return affricates_of(r, u); }
RVM_SHARED(assign_canfren_affricates);

#define VOWEL_PASS_OWN_USES(X)                       \
  X(Value, tense, "phone.tenseness=tense")           \
  X(Value, short_, "phone.length=~long")             \
  X(Text, final, "canfren.final")                    \
  X(Rule, long_vowel, "insert_long_vowel")           \
  X(Rule, lax_vowel, "insert_lax_vowel")             \
  X(Rule, high_deletion, "mark_high_vowel_deletion")
#define VOWEL_PASS_USES(X) \
  WORD_PASS_USES(X) VOWEL_ROWS(X) HIGH_ROWS(X) VOWEL_PASS_OWN_USES(X) X(Short, spr, "word_is_spr")
RVM_USES(VowelPassUses, VOWEL_PASS_USES);

// Of a phonetic block only the first vowel is looked at, and only for its
// length: the block says the rest.
template <class U>
bool vowel_pass_of(rvm::Rule& r, const U& u) {
  const std::vector<PhoneMarks> marks = word_phone_marks(r, u.phone, u.start.get(r), u.end.get(r));
  const PtrVar p = r.ptr_local(), q = r.ptr_local();
  // Run straight, the steps share this frame: the length step's two
  // cells are taken once for the word.
  constexpr bool straight = HoldsVowelSteps<U>;
  PtrVar from{}, to{};
  if constexpr (straight) {
    from = r.ptr_local();
    to = r.ptr_local();
  }
  for (const PhoneMarks& m : marks) {
    if (!r.token_is(r.next_token(m.before, u.phone), u.vowel)) continue;
    p.set(r, m.before);
    q.set(r, m.after);
    if constexpr (straight)
      r.test([&] { return insert_long_vowel_of(r, u, p, q, from, to); });
    else
      r.test([&] { return r.call(u.long_vowel, p, q); });
    if (u.spr.get(r) == 1) return true;
    const uint32_t v = r.next_token(m.before, u.phone);
    if (r.token_is(v, u.high) && r.token_is(v, u.tense) && !r.token_is(v, u.long_)) {
      if constexpr (straight) {
        r.test([&] { return insert_lax_vowel_of(r, u, p, q); });
        r.test([&] { return high_vowel_deletion_of(r, u, p, q); });
      } else {
        r.test([&] { return r.call(u.lax_vowel, p, q); });
        r.test([&] { return r.call(u.high_deletion, p, q); });
      }
    }
    // A long vowel at the word's end, or with only a liaison phone or the
    // final phone (and a liaison phone) after it, is said short. Most
    // vowels are not long: the word's phones are walked for those that are.
    if (!r.token_is(r.next_token(m.before, u.phone), u.long_)) continue;
    const InWord w(r, u.phone, u.start.get(r), u.end.get(r), m.before);
    if (!r.token_is(w.self(), u.long_)) continue;
    const bool after_final = r.token_named(w.after(0), u.final);
    if (w.ends(r, 0, u.liaison) || (after_final && w.ends(r, 1, u.liaison))) r.mark(u.short_, p, q);
  }
  return true;
}
bool canfren_phon_rules(rvm::Rule& r, const VowelPassUses& u, ShortVar) { return vowel_pass_of(r, u); }
RVM_SHARED(canfren_phon_rules);

// The per-word phonology of the Canadian program: the French body, with
// the two passes above, and the vowel pass's steps, run straight in its
// frame rather than as rules of their own (it runs for every word, and
// the calls were a good part of their cost). The passes take six pointer
// cells of the frame in all.
#define PRE_SYLL_STRAIGHT_USES(X)                                                                       \
  PRE_SYLL_USES(X) X(Short, dialect, "dialect") X(Short, own_dialect, "dialect_canada")                   \
  WORD_PASS_USES(X) VOWEL_ROWS(X) WORD_STREAM_ROWS(X) CON_ROWS(X) HIGH_ROWS(X) CLOSING_ROWS(X)            \
  FRONT_HIGH_TEXT_ROWS(X) STOP_TEXT_ROWS(X) FRICATIVE_TEXT_ROWS(X) AFFRICATES_OWN_USES(X)                 \
  VOWEL_PASS_OWN_USES(X) LONG_VOWEL_OWN_ROWS(X) LAX_VOWEL_OWN_ROWS(X) HIGH_DELETION_OWN_ROWS(X)
RVM_USES(PreSyllStraightUses, PRE_SYLL_STRAIGHT_USES);

bool dialect_consonant_pass(rvm::Rule& r, const PreSyllStraightUses& u, ShortVar) { return affricates_of(r, u); }
bool dialect_vowel_pass(rvm::Rule& r, const PreSyllStraightUses& u, ShortVar) { return vowel_pass_of(r, u); }
static_assert(::frfr61::phonology::DialectWordPass<PreSyllStraightUses>);

RVM_SHARED_AS(pre_syll_phonology, ::frfr61::phonology::pre_syll_phonology_of<PreSyllStraightUses>);

}  // namespace frca61::phonology
