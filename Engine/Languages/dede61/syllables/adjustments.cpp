// The phone adjustments of a German word once it has syllables and stress:
// in the stem, i before a vowel as its first vowel becomes the glide j
// (Nation's i is not its first vowel; Union's is), and a long vowel out of
// the primary stress is shortened unless it is one that stays long; over
// the whole word, a glottal onset at a vowel that begins a morph (be|enden)
// or the word, final devoicing before a syllable boundary (Tag, Hund), and
// the vocalic r after a vowel before a boundary (der, Lehrer).
#include <initializer_list>

#include "Engine/Languages/common/frame/frame.h"
#include "Engine/Languages/dede61/categories/content.h"
#include "Engine/Languages/dede61/syllables/syllables_rules.h"

namespace dede61::syllables {
namespace {

using rvm::PtrVar;
using rvm::Rule;
using rvm::use::Text;

// The phones replaced: i and its glide j, the r, the l and n an obstruent
// keeps its voice before at the stem's end, the schwa of the vocalic r and
// the r's vocalic form, and the long vowels that shorten to another phone.
#define PHON_ADJUST_USES(X)                               \
  X(Stream, inp, "inp")                                   \
  X(Stream, phone, "phone")                               \
  X(Stream, syllable, "syllable")                         \
  X(Stream, morph, "morph")                               \
  X(Value, vow, "phone.class=vow")                        \
  X(Value, con, "phone.class=con")                        \
  X(Value, son, "phone.sonority=son")                     \
  X(Value, stop, "phone.manner_of_artic=stop")            \
  X(Value, fric, "phone.manner_of_artic=fric")            \
  X(Value, affr, "phone.manner_of_artic=affr")            \
  X(Value, long_, "phone.length=long")                    \
  X(Value, short_, "phone.length=short")                  \
  X(Value, glot, "phone.after=glot")                      \
  X(Value, con_letter, "inp.letter_type=con")             \
  X(Ptr, stem_start, "root_start")                        \
  X(Ptr, stem_end, "root_end")                            \
  X(Ptr, word_start, "cur_word_start")                    \
  X(Ptr, word_end, "cur_word_end")                        \
  X(Short, one_syllable, "one_syllable_root")             \
  X(Short, spr, "spr_word")                               \
  X(Token, vocalic_r, "vocalic_r_phone")                  \
  X(Set, stays_long, "words.set_29")                      \
  X(Text, i, "adjust.i")                                  \
  X(Text, r_, "adjust.r")                                 \
  X(Text, j, "adjust.j")                                  \
  X(Text, l, "adjust.l")                                  \
  X(Text, n, "adjust.n")                                  \
  X(Text, schwa, "adjust.schwa")                          \
  X(Text, r_vocalic, "adjust.r_vocalic")                  \
  X(Text, E_long, "adjust.E_long")                        \
  X(Text, E_short, "adjust.E_short")                      \
  X(Text, a_long, "adjust.a_long")                        \
  X(Text, a_short, "adjust.a_short")                      \
  X(Text, ee, "adjust.ee")                                \
  X(Text, o, "adjust.o")                                  \
  X(Text, h, "adjust.h")                                  \
  X(Text, oo, "adjust.oo")                                \
  X(Text, ending_i, "adjust.ending_i")                    \
  X(Text, ending_e, "adjust.ending_e")                    \
  X(Text, ending_a, "adjust.ending_a")                    \
  X(Text, ending_nt, "adjust.ending_nt")                  \
  X(Rule, devoice, "devoice_obstruent")
RVM_USES(PhonAdjustUses, PHON_ADJUST_USES);

// The stress value of the syllable that holds the position (the one that
// starts there, or the one around it); -1 for a bare syllable.
int syllable_value(Rule& r, const PhonAdjustUses& u, uint32_t position) {
  const uint32_t s = r.context(position, u.syllable, rvm::leftwards);
  const uint32_t n = s == 0 ? 0 : r.step(s, u.syllable);
  return n == 0 || rvm::is_mark(n) ? -1 : r.token_name(n, u.syllable);
}

// The phones from a position up to the stem's end are consonants only.
bool only_consonants_to(Rule& r, const PhonAdjustUses& u, const Places& at, uint32_t from, uint32_t to) {
  for (uint32_t t : tokens_between(r, at, u.phone, from, to))
    if (!r.token_is(t, u.con)) return false;
  return true;
}

// The vowel's letters up to the stem's end are one of those that keep it
// long unstressed (Kaffee, Zoo, Patient).
// The scratch cells are the caller's: it asks vowel by vowel, and cells
// taken per vowel would outgrow the rule's frame on a long compound.
bool long_spelling(Rule& r, const PhonAdjustUses& u, uint32_t vowel_start, PtrVar scratch_a, PtrVar scratch_b) {
  const categories::WordLetters w(r, u.inp, r.context(vowel_start, u.inp), u.stem_end.get(r), scratch_a, scratch_b);
  const int n = w.size();
  auto exactly = [&](std::initializer_list<const Text*> parts, int first) {
    int k = first;
    for (const Text* t : parts) {
      if (!w.begins(k, *t)) return false;
      k += t->count;
    }
    return k == n;
  };
  if (exactly({&u.ee}, 0) || exactly({&u.o, &u.h}, 0) || exactly({&u.o, &u.oo}, 0)) return true;
  if (n < 2 || !w.is(1, u.con_letter)) return false;
  return exactly({&u.ending_i, &u.ending_e, &u.ending_nt}, 2) || exactly({&u.ending_i, &u.ending_a, &u.ending_nt}, 2);
}

// A secondary stress stays long when the primary lies on the stem's last
// syllable and not on its first.
bool primary_on_last(Rule& r, const PhonAdjustUses& u, const Places& at) {
  const uint32_t first = r.context(u.stem_start.get(r), u.syllable, rvm::leftwards);
  const uint32_t end = u.stem_end.get(r);
  const uint32_t last = r.on_stream(end, u.syllable) ? end : r.context(end, u.syllable, rvm::leftwards);
  rvm::Walk walk = r.walk();
  for (uint32_t x = first; x != 0;) {
    const uint32_t n = r.step(x, u.syllable);
    if (n == 0) return false;
    walk.step();
    if (!rvm::is_mark(n) && r.token_name(n, u.syllable) == 1) return !at.same(x, first) && at.same(x, last);
    x = rvm::is_mark(n) ? n : rvm::tok_right(n);
  }
  return false;
}

// The stem: glide formation and shortening, vowel by vowel.
void adjust_stem(Rule& r, const PhonAdjustUses& u, const Places& at) {
  const uint32_t stem_start = u.stem_start.get(r), stem_end = u.stem_end.get(r);
  // Every cell the walk needs, taken once: the vowel's edges and two
  // pairs of scratch cells its tests read spans through.
  const PtrVar a = r.ptr_local(), b = r.ptr_local();
  const PtrVar from = r.ptr_local(), to = r.ptr_local(), scratch_a = r.ptr_local(), scratch_b = r.ptr_local();
  // The stem's phones, taken before any is replaced: a replacement takes
  // the place of its own phone only, so the later ones stay as they are.
  // A phone spanning the stem's end (arbeit|s|los) is the stem's last; the
  // vowels after it are the suffix's.
  for (const uint32_t t : tokens_between(r, at, u.phone, stem_start, stem_end)) {
    const uint32_t v = rvm::tok_left(t), v_end = rvm::tok_right(t);
    if (!r.token_is(t, u.vow)) continue;
    a.set(r, v);
    b.set(r, v_end);
    // Glide formation: the stem's first vowel, i before a vowel, not
    // after r, out of a primary stress on the stem's first syllable.
    const uint32_t next = r.next_token(v_end, u.phone);
    const uint32_t before = r.next_token(v, u.phone, rvm::leftwards);
    if (u.spr.get(r) != 1 && r.token_named(t, u.i) && r.token_is(next, u.vow) &&
        !(before != 0 && r.token_named(before, u.r_)) && only_consonants_to(r, u, at, stem_start, v) &&
        syllable_value(r, u, stem_start) != 1) {
      r.insert(u.j, a, b);
      // j and the vowel after it make one syllable.
      if (const uint32_t boundary = mark_at_place(r, at, u.syllable, v_end); boundary != 0) {
        from.set(r, r.context(stem_start, u.syllable, rvm::leftwards));
        to.set(r, boundary);
        if (!lang_common::delete_range(r, u.syllable, from, to, false)) r.remove_mark(u.syllable, boundary);
      }
      if (only_consonants_to(r, u, at, rvm::tok_right(next), stem_end)) return;
      continue;
    }
    // Shortening out of the primary stress.
    const int value = syllable_value(r, u, v);
    if (!r.token_is(t, u.long_) || value == 1) continue;
    from.set(r, stem_start);
    to.set(r, stem_end);
    if (long_spelling(r, u, v, scratch_a, scratch_b) || r.in_set(u.stays_long, u.inp, from, to) ||
        (value == 2 && primary_on_last(r, u, at)))
      continue;
    if (r.token_named(t, u.E_long)) r.insert(u.E_short, a, b);
    else if (r.token_named(t, u.a_long)) r.insert(u.a_short, a, b);
    else r.mark(u.short_, a, b);
  }
}

// A syllable boundary follows the position, after phones none of which
// stops the walk (a sonorant after an obstruent, a vowel after the r).
bool boundary_after(Rule& r, const PhonAdjustUses& u, const Places& at, uint32_t from,
                    bool (*stops)(Rule&, const PhonAdjustUses&, uint32_t)) {
  rvm::Walk walk = r.walk();
  for (uint32_t x = from; x != 0;) {
    if (mark_at_place(r, at, u.syllable, x) != 0) return true;
    const uint32_t n = r.step(x, u.phone);
    if (n == 0) return false;
    walk.step();
    if (!rvm::is_mark(n) && stops(r, u, n)) return false;
    x = rvm::is_mark(n) ? n : rvm::tok_right(n);
  }
  return false;
}
bool sonorant(Rule& r, const PhonAdjustUses& u, uint32_t t) { return r.token_is(t, u.son); }
bool not_consonant(Rule& r, const PhonAdjustUses& u, uint32_t t) { return !r.token_is(t, u.con); }

// The two marks stand at one place of the word: the same mark, or the
// left one reaches the right one along the spine with no letter and no
// phone beginning on the way. A word's first phone lies on its letter's
// mark, while the word, its first morph and its first syllable begin on
// a mark before it.
bool one_place(Rule& r, const PhonAdjustUses& u, uint32_t left, uint32_t right) {
  for (uint32_t x = left, n = 0; x != 0 && n < 64; x = rvm::spine_right(r.instance(), x), ++n) {
    if (x == right) return true;
    for (const int32_t s : {static_cast<int32_t>(u.phone), static_cast<int32_t>(u.inp)}) {
      if (!r.on_stream(x, s)) continue;
      const uint32_t t = r.step(x, s);
      if (t != 0 && !rvm::is_mark(t)) return false;
    }
  }
  return false;
}

// A token of the stream begins at the position's place: the token, or 0.
uint32_t token_begins(Rule& r, const PhonAdjustUses& u, int32_t stream, uint32_t position) {
  const uint32_t m = r.context(position, stream, rvm::leftwards);
  if (m == 0 || !one_place(r, u, m, position)) return 0;
  const uint32_t n = r.step(m, stream);
  return n != 0 && !rvm::is_mark(n) ? n : 0;
}

void adjust_word(Rule& r, const PhonAdjustUses& u, const Places& at) {
  const uint32_t word_start = u.word_start.get(r), word_end = u.word_end.get(r);
  const PtrVar a = r.ptr_local(), b = r.ptr_local();
  rvm::Walk walk = r.walk();
  for (uint32_t x = r.context(word_start, u.phone); x != 0 && !at.same(x, word_end);) {
    uint32_t t = r.step(x, u.phone);
    if (t == 0) return;
    walk.step();
    if (rvm::is_mark(t)) {
      x = t;
      continue;
    }
    const uint32_t p = rvm::tok_left(t), p_end = rvm::tok_right(t);
    x = p_end;
    a.set(r, p);
    b.set(r, p_end);
    // A glottal onset where a morph or the word begins with a vowel that
    // opens a stressed syllable (or the word); at every stressed syllable
    // of phonetic input.
    if (r.token_is(t, u.vow) && (u.spr.get(r) == 1 || token_begins(r, u, u.morph, p) != 0)) {
      const uint32_t s = token_begins(r, u, u.syllable, p);
      const bool stressed = s != 0 && r.token_name(s, u.syllable) != 0;
      if (one_place(r, u, word_start, p) || stressed) r.mark(u.glot, a, b);
    }
    // Final devoicing, except before an r, l or n that ends the stem.
    if (r.token_is(t, u.stop) || r.token_is(t, u.fric) || r.token_is(t, u.affr)) {
      const uint32_t next = r.next_token(p_end, u.phone);
      const bool kept = next != 0 && (r.token_named(next, u.r_) || r.token_named(next, u.l) ||
                                      r.token_named(next, u.n)) &&
                        at.same(rvm::tok_right(next), u.stem_end.get(r));
      if (!kept && boundary_after(r, u, at, p_end, sonorant)) {
        r.call(u.devoice, a, b);
        t = r.next_token(p, u.phone);
      }
    }
    // The vocalic r: with a schwa before it one vowel, after another vowel
    // its non-syllabic form.
    if (r.token_named(t, u.r_) && boundary_after(r, u, at, p_end, not_consonant)) {
      const uint32_t vowel = r.next_token(p, u.phone, rvm::leftwards);
      if (!r.token_is(vowel, u.vow)) continue;
      if (r.token_named(vowel, u.schwa)) {
        a.set(r, rvm::tok_left(vowel));
        r.insert_token(u.phone, u.vocalic_r.cell(r), a, b);
      } else {
        r.insert(u.r_vocalic, a, b);
      }
    }
  }
}

bool make_ger_phon_adjustments(Rule& r, const PhonAdjustUses& u) {
  const Places at(r);
  if (u.one_syllable.get(r) != 1) adjust_stem(r, u, at);
  adjust_word(r, u, at);
  return true;
}

#define DEVOICE_USES(X) X(Stream, phone, "phone") X(Texts, pairs, kDevoicePairs)
constexpr char kDevoicePairs[] =
    "devoice.b devoice.p devoice.d devoice.t devoice.g devoice.k devoice.v devoice.f devoice.z devoice.s "
    "devoice.J devoice.C";
RVM_USES(DevoiceUses, DEVOICE_USES);

// The phone after the first position, if voiced, becomes its voiceless
// partner (the list holds each voiced phone and then its partner, so it is
// read by place).
bool devoice_obstruent(Rule& r, const DevoiceUses& u, PtrVar from, PtrVar to) {
  const uint32_t t = r.token_after(from.get(), u.phone);
  if (t == 0) return true;
  for (int k = 0; k + 1 < static_cast<int>(u.pairs.member.size()); k += 2)
    if (r.token_named(t, u.pairs[k])) {
      r.insert(u.pairs[k + 1], from, to);
      break;
    }
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(make_ger_phon_adjustments, 32);
RVM_SHARED(devoice_obstruent);

}  // namespace dede61::syllables
