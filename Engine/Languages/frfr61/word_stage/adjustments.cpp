// The adjustments of the vowels the letter walk made, from the root's end
// leftwards: a word-medial e dropped, the mid vowels set by their
// syllable, and a high vowel before a vowel made a glide.
#include <vector>

#include "Engine/Languages/frfr61/word_stage/letter_reads.h"
#include "Engine/Languages/frfr61/word_stage/word_stage.h"
#include "Engine/Runtime/chart/rvm_chart.h"

namespace frfr61::word_stage {
namespace {

using rvm::PtrVar;
using rvm::use::Text;

// The chart around the vowel between two marks, read within the morph:
// the phones and letters beside it.
struct Around {
  const rvm::Rule& r;
  int32_t phone, inp, morph;
  // The phone token left or right of a mark, none across a morph boundary.
  uint32_t phone_left(uint32_t mark) const {
    const uint32_t at = r.context(mark, phone, rvm::Dir::left);
    if (at == 0 || r.boundary_over_marks(at, phone, morph, rvm::Dir::left)) return 0;
    return r.next_token(at, phone, rvm::Dir::left);
  }
  uint32_t phone_right(uint32_t mark) const {
    const uint32_t at = r.context(mark, phone);
    if (at == 0 || r.boundary_over_marks(at, phone, morph)) return 0;
    return r.next_token(at, phone);
  }
  // The vowel the walk hands over, right of its mark: the root's own phone
  // even at the root's start, where the morph boundary stands at the mark
  // (read through phone_right, ion and huile lost their first vowel to
  // that boundary and never glided).
  uint32_t own_vowel(uint32_t mark) const {
    const uint32_t at = r.context(mark, phone);
    return at == 0 ? 0 : r.next_token(at, phone);
  }
  uint32_t before_of(uint32_t t) const { return t == 0 ? 0 : phone_left(rvm::tok_left(t)); }
  uint32_t after_of(uint32_t t) const { return t == 0 ? 0 : phone_right(rvm::tok_right(t)); }
  std::vector<int> letters_left(uint32_t mark, int n) const { return word_stage::letters_left(r, inp, mark, n); }
  std::vector<int> letters_right(uint32_t mark, int n) const { return word_stage::letters_right(r, inp, mark, n); }
};

bool named(const rvm::Rule& r, uint32_t t, const Text& one) { return t != 0 && r.token_named(t, one); }

#define ADJUST_PHONES_USES(X)                   \
  X(Stream, phone, "phone")                     \
  X(Value, vowel, "phone.class=vow")            \
  X(Ptr, root_start, "root_start_ptr")          \
  X(Ptr, root_end, "root_end_ptr")              \
  X(Rule, oe_deletion, "word_medial_oe_deletion") \
  X(Rule, mid_vowels, "mid_vowel_alternations") \
  X(Rule, gliding, "high_vowel_gliding")
RVM_USES(AdjustPhonesUses, ADJUST_PHONES_USES);

// Right to left over the root's phones; each vowel goes to the first of
// the three adjustments that takes it. The walk goes on from the phone
// before the vowel, which no adjustment touches.
bool adjust_phones(rvm::Rule& r, const AdjustPhonesUses& u) {
  const uint32_t start = r.context(u.root_start.get(r), u.phone);
  uint32_t at = r.context(u.root_end.get(r), u.phone, rvm::Dir::left);
  const PtrVar before = r.ptr_local(), after = r.ptr_local();
  for (rvm::Walk walk = r.walk(); at != 0 && !r.only_marks_between(start, at, u.phone); walk.step()) {
    const uint32_t t = r.next_token(at, u.phone, rvm::Dir::left);
    if (t == 0) break;
    if (!r.token_is(t, u.vowel)) {
      at = rvm::tok_left(t);
      continue;
    }
    before.set(r, rvm::tok_left(t));
    after.set(r, at);
    const uint32_t prev = r.next_token(before.get(), u.phone, rvm::Dir::left);
    const bool at_start = r.only_marks_between(start, before.get(), u.phone);
    if (!r.call(u.oe_deletion, before, after) && !r.call(u.mid_vowels, before, after))
      r.call(u.gliding, before, after);
    if (at_start || prev == 0) break;
    at = rvm::tok_right(prev);
  }
  return true;
}

#define OE_DELETION_USES(X)                         \
  X(Stream, phone, "phone")                         \
  X(Stream, inp, "inp")                             \
  X(Stream, morph, "morph")                         \
  X(Fences, fence, "dispatch.fence")                \
  X(Value, vowel, "phone.class=vow")                \
  X(Value, consonant, "phone.class=con")            \
  X(Value, glide, "phone.class=glide")              \
  X(Value, w, "phone.name=w")                       \
  X(Value, schwa, "phone.name=x")                   \
  X(Ptr, word_start, "cur_word_start")              \
  X(Text, oe, "adjust.mid_b")                       \
  X(Text, e_letter, "dispatch.e")                   \
  X(Text, ctx1, "oe_deletion.ctx1")                 \
  X(Text, ctx2, "oe_deletion.ctx2")                 \
  X(Text, ctx3, "oe_deletion.ctx3")                 \
  X(Text, ctx4, "oe_deletion.ctx4")                 \
  X(Text, ctx5, "oe_deletion.ctx5")                 \
  X(Text, ctx6, "oe_deletion.ctx6")                 \
  X(Text, pair, "oe_deletion.pair")                 \
  X(Text, cluster_1, "adjust.cluster_1")            \
  X(Text, cluster_2, "adjust.cluster_2")            \
  X(Set, kept_after, "oe_deletion.kept_after")      \
  X(Rule, delete_left, "delete_phone_from_left")
RVM_USES(OeDeletionUses, OE_DELETION_USES);

// The e between a vowel and one consonant (or right after a vowel) goes
// where a single consonant and a full vowel follow (samedi, acheter), and
// stays where dropping it would join two like consonants or after the
// word beginnings that keep it.
bool word_medial_oe_deletion(rvm::Rule& r, const OeDeletionUses& u, PtrVar before, PtrVar after) {
  const Around a{r, u.phone, u.inp, u.morph};
  const uint32_t v = a.own_vowel(before.get());
  if (!named(r, v, u.oe)) return false;
  if (!spell(a.letters_left(after.get(), 1), u.e_letter)) return false;
  const uint32_t l1 = a.before_of(v), l2 = a.before_of(l1);
  const bool vowel_left = r.token_is(l1, u.vowel);
  if (!vowel_left && !(l1 != 0 && r.token_is(l2, u.vowel))) return false;
  // The vowel is the rule's business from here on.
  if (r.token_is(l1, u.consonant)) {
    const PtrVar from = r.ptr_local(u.word_start.get(r));
    const PtrVar to = r.ptr_local(r.context(rvm::tok_left(l1), u.inp, rvm::Dir::left));
    if (r.in_set(u.kept_after, u.inp, from, to)) return true;
  }
  const uint32_t r1 = a.after_of(v), r2 = a.after_of(r1), r3 = a.after_of(r2);
  if ((named(r, l1, u.ctx1) || named(r, l1, u.ctx2)) && (named(r, r1, u.ctx3) || named(r, r1, u.ctx4))) return true;
  if (named(r, l1, u.ctx2) && named(r, r1, u.ctx5)) return true;
  if (named(r, l1, u.ctx4) && named(r, r1, u.ctx6)) return true;
  auto full_vowel = [&](uint32_t t) { return r.token_is(t, u.vowel) && !r.token_is(t, u.schwa); };
  auto drop = [&] {
    r.call(u.delete_left, before, after);
    return true;
  };
  if (r.token_is(r1, u.consonant) && (full_vowel(r2) || (r.token_is(r2, u.w) && full_vowel(r3)))) return drop();
  if (r1 != 0 && r2 != 0 && r.token_name(r1, u.phone) == u.pair.data()[0] &&
      r.token_name(r2, u.phone) == u.pair.data()[1] && full_vowel(r3))
    return drop();
  if (vowel_left && r.token_is(r1, u.consonant) && r.token_is(r2, u.glide) && full_vowel(r3)) return drop();
  if (named(r, l1, u.cluster_1) && r.token_is(l2, u.vowel) && r.token_is(r1, u.consonant) &&
      named(r, r2, u.cluster_2) && full_vowel(r3))
    return drop();
  return true;
}

#define OPEN_FINAL_SYLL_USES(X)                     \
  X(Stream, phone, "phone")                         \
  X(Streams, syllable_end, "open_final_syll.end")   \
  X(Value, consonant, "phone.class=con")            \
  X(Value, liaison, "phone.special=liaison")
RVM_USES(OpenFinalSyllUses, OPEN_FINAL_SYLL_USES);

// Nothing but a liaison consonant follows the vowel before the word's
// end: the vowel ends an open syllable (peu, deux).
bool open_final_syll(rvm::Rule& r, const OpenFinalSyllUses& u, PtrVar pos) {
  const int32_t end = u.syllable_end.data()[0];
  auto reaches_end = [&](uint32_t from) {
    for (uint32_t x = from, n = 0; rvm::is_mark(x) && n < 256; x = r.step(x, u.phone), ++n)
      if (r.on_stream(x, end)) return true;
    return false;
  };
  const uint32_t at = r.context(pos.get(), u.phone);
  if (at == 0) return false;
  if (reaches_end(at)) return true;
  const uint32_t t = r.next_token(at, u.phone);
  return t != 0 && r.token_is(t, u.consonant) && r.token_is(t, u.liaison) && reaches_end(rvm::tok_right(t));
}


// The letters that begin at the root's start and end at a mark: n letters
// left of the mark with only marks between the root's start and them.
bool begins_root(const rvm::Rule& r, int32_t inp, uint32_t root_start, uint32_t mark, int n) {
  uint32_t x = r.context(mark, inp, rvm::Dir::left);
  for (int k = 0; k < n && x != 0; ++k) {
    const uint32_t t = r.next_token(x, inp, rvm::Dir::left);
    if (t == 0) return false;
    x = rvm::tok_left(t);
  }
  return x != 0 && r.only_marks_between(r.context(root_start, inp), x, inp);
}

#define MID_VOWEL_ALTERNATIONS_USES(X)              \
  X(Stream, phone, "phone")                         \
  X(Stream, inp, "inp")                             \
  X(Stream, morph, "morph")                         \
  X(Fences, fence, "dispatch.fence")                \
  X(Value, mid, "phone.height=mid")                 \
  X(Value, nasalized, "phone.nasality=nasalized")   \
  X(Value, vowel, "phone.class=vow")                \
  X(Value, consonant_letter, "inp.letter_type=con") \
  X(Short, dialect, "fren_dialect")                 \
  X(Short, standard, "stanfren_dialect")            \
  X(Ptr, root_start, "root_start_ptr")              \
  X(Text, mid_a, "adjust.mid_a")                    \
  X(Text, mid_b, "adjust.mid_b")                    \
  X(Text, mid_c, "adjust.mid_c")                    \
  X(Text, repl_a, "adjust.repl_a")                  \
  X(Text, repl_b, "adjust.repl_b")                  \
  X(Text, repl_c, "adjust.repl_c")                  \
  X(Text, onset_1, "adjust.high_1")                 \
  X(Text, onset_2, "adjust.high_2")                 \
  X(Text, closing, "adjust.closing")                \
  X(Text, s_letter, "dispatch.s")                   \
  X(Text, o_letter, "dispatch.o")                   \
  X(Text, kept_3, "mid_vowels.err")                 \
  X(Text, prefix_3, "mid_vowels.int")               \
  X(Text, prefix_2, "mid_vowels.er")                \
  X(Text, kept_4, "mid_vowels.phil")                \
  X(Rule, open_final, "open_final_syll")
RVM_USES(MidVowelAlternationsUses, MID_VOWEL_ALTERNATIONS_USES);

// The open E closes before a syllable with a close front vowel (aimer,
// bêtise: the vowels agree), oe closes at the end of an open final
// syllable (peu, deux), and the open o of an o letter closes there or
// before z (pot, rose).
bool mid_vowel_alternations(rvm::Rule& r, const MidVowelAlternationsUses& u, PtrVar before, PtrVar after) {
  const Around a{r, u.phone, u.inp, u.morph};
  const uint32_t v = a.own_vowel(before.get());
  if (v == 0 || !r.token_is(v, u.mid) || r.token_is(v, u.nasalized)) return false;
  auto replace = [&](const Text& by) {
    r.insert(by, before, after);
    return true;
  };
  if (u.dialect.get(r) == u.standard.get(r) && named(r, v, u.mid_a)) {
    const uint32_t next = a.after_of(v);
    if (next == 0 || r.token_is(next, u.vowel)) return true;
    const uint32_t onset = a.after_of(next);
    if (!(named(r, onset, u.onset_1) || named(r, onset, u.onset_2) || named(r, onset, u.repl_a))) return true;
    if (!spell(a.letters_left(before.get(), 1), u.s_letter) && spell(a.letters_right(before.get(), 3), u.kept_3))
      return true;
    if (spell(a.letters_left(before.get(), 3), u.prefix_3) &&
        begins_root(r, u.inp, u.root_start.get(r), before.get(), 3) &&
        spell(a.letters_right(before.get(), 2), u.prefix_2))
      return true;
    return replace(u.repl_a);
  }
  if (named(r, v, u.mid_b)) {
    if (r.call(u.open_final, after)) replace(u.repl_b);
    return true;
  }
  if (named(r, v, u.mid_c)) {
    const uint32_t first = r.next_token(r.context(before.get(), u.inp), u.inp);
    const bool o_letter =
        spell(a.letters_right(before.get(), 1), u.o_letter) ||
        (r.token_is(first, u.consonant_letter) && spell(a.letters_right(rvm::tok_right(first), 1), u.o_letter));
    if (!o_letter) return true;
    if (named(r, a.after_of(v), u.closing)) {
      if (!spell(a.letters_left(before.get(), 4), u.kept_4)) replace(u.repl_c);
      return true;
    }
    if (r.call(u.open_final, after)) replace(u.repl_c);
    return true;
  }
  return false;
}

#define HIGH_VOWEL_GLIDING_USES(X)                  \
  X(Stream, phone, "phone")                         \
  X(Stream, inp, "inp")                             \
  X(Stream, morph, "morph")                         \
  X(Fences, fence, "dispatch.fence")                \
  X(Value, vowel, "phone.class=vow")                \
  X(Value, glide, "phone.class=glide")              \
  X(Value, high, "phone.height=high")               \
  X(Value, stop, "phone.manner_of_artic=stop")      \
  X(Value, fricative, "phone.manner_of_artic=fric") \
  X(Value, r_phone, "phone.name=r")                 \
  X(Value, schwa, "phone.name=x")                   \
  X(Ptr, word_start, "cur_word_start")              \
  X(Ptr, word_end, "cur_word_end")                  \
  X(Ptr, root_start, "root_start_ptr")              \
  X(Text, high_1, "adjust.high_1")                  \
  X(Text, high_2, "adjust.high_2")                  \
  X(Text, high_3, "adjust.high_3")                  \
  X(Text, glide_1, "adjust.glide_1")                \
  X(Text, glide_2, "adjust.glide_2")                \
  X(Text, glide_3, "adjust.glide_3")                \
  X(Text, high_1_pair, "adjust.high_1_pair")        \
  X(Text, cluster_1, "adjust.cluster_1")            \
  X(Text, cluster_2, "adjust.cluster_2")            \
  X(Text, cluster_pair, "adjust.cluster_pair")      \
  X(Text, i_letter, "dispatch.i1")                  \
  X(Text, h_letter, "dispatch.h")                   \
  X(Text, y_letter, "dispatch.y")                   \
  X(Text, prefix_1, "gliding.ant")                  \
  X(Text, prefix_2, "gliding.pol")                  \
  X(Set, hiatus, "gliding.hiatus")
RVM_USES(HighVowelGlidingUses, HIGH_VOWEL_GLIDING_USES);

// i, y and u before a full vowel become j, H and w (lion, nuage, louer);
// after an obstruent and a liquid i keeps its vowel and adds j (crier),
// y glides only before a close vowel (bruit, not cruel), and u stays.
bool high_vowel_gliding(rvm::Rule& r, const HighVowelGlidingUses& u, PtrVar before, PtrVar after) {
  const Around a{r, u.phone, u.inp, u.morph};
  const uint32_t v = a.own_vowel(before.get());
  const bool vowel_i = named(r, v, u.high_1), vowel_y = !vowel_i && named(r, v, u.high_2);
  const bool vowel_u = !vowel_i && !vowel_y && named(r, v, u.high_3);
  if (!vowel_i && !vowel_y && !vowel_u) return false;
  const uint32_t next = a.after_of(v);
  if (!r.token_is(next, u.vowel) || r.token_is(next, u.schwa)) return true;
  if (spell(a.letters_left(after.get(), 1), u.i_letter) && spell(a.letters_right(after.get(), 1), u.h_letter))
    return true;
  if (r.in_set(u.hiatus, u.inp, u.word_start, u.word_end)) return true;
  auto replace = [&](const Text& by) {
    r.insert(by, before, after);
    return true;
  };
  const uint32_t l1 = a.before_of(v), l2 = a.before_of(l1);
  const bool liquid = named(r, l1, u.cluster_1) || named(r, l1, u.cluster_2);
  if (liquid && l2 != 0 && (r.token_is(l2, u.stop) || (r.token_is(l2, u.fricative) && !r.token_is(l2, u.r_phone)))) {
    if (r.token_name(l2, u.phone) == u.cluster_pair.data()[0] &&
        r.token_name(l1, u.phone) == u.cluster_pair.data()[1] && (vowel_y || vowel_u))
      return true;
    if (vowel_y && r.token_is(next, u.high)) return replace(u.glide_3);
    if (vowel_i) return replace(u.high_1_pair);
    return true;
  }
  if (r.token_is(l1, u.glide)) return true;
  const uint32_t start = u.root_start.get(r);
  if (spell(a.letters_left(before.get(), 3), u.prefix_1) && begins_root(r, u.inp, start, before.get(), 3)) return true;
  if (spell(a.letters_left(before.get(), 3), u.prefix_2) && begins_root(r, u.inp, start, before.get(), 3) &&
      spell(a.letters_right(before.get(), 1), u.y_letter))
    return true;
  return replace(vowel_i ? u.glide_1 : vowel_u ? u.glide_2 : u.glide_3);
}

}  // namespace

RVM_SHARED_LOCALS(adjust_phones, 4);
RVM_SHARED_LOCALS(word_medial_oe_deletion, 4);
RVM_SHARED(open_final_syll);
RVM_SHARED(mid_vowel_alternations);
RVM_SHARED(high_vowel_gliding);

}  // namespace frfr61::word_stage
