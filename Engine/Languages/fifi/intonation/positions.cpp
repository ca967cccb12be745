// Where an accent's three targets lie, and the span a target's time
// divides. Before the nucleus the first target sits at the vowel of the
// syllable before (inside the phrase), the second at the accent's own
// vowel and the third at the next vowel, except on a short root word
// before a strongly stressed one, whose pending third target stays where
// it was; on and after the nucleus the third goes (nucleus) or ends the
// syllable or the word (later accents).
#include "Engine/Languages/fifi/intonation/intonation.h"
#include "Engine/Languages/fifi/intonation/tone_steps.h"

namespace fifi::intonation {
namespace {

#define POSITIONS_USES(X)                                                                              \
  X(Stream, phone, "phone") X(Stream, syllable, "syllable") X(Stream, word, "word")                    \
  X(Stream, morph, "morph") X(Stream, phrase, "inton_phr") X(Field, level, "word.stress_level")        \
  X(Value, vow, "phone.class=vow") X(Value, root, "morph.name=root") X(Ptr, t1, "target_t1")              \
  X(Ptr, t2, "target_t2") X(Ptr, t3, "target_t3") X(Ptr, syll_start, "syll_start_ptr")                       \
  X(Ptr, syll_end, "syll_end_ptr") X(Ptr, nuc_start, "nuc_start") X(Ptr, word_start, "word_start") \
  X(Ptr, word_end, "word_end") X(Ptr, phr_start, "phr_start_ptr") X(Ptr, phr_end, "phr_end_ptr") X(Short, word_pos, "word_nucl_pos") \
  X(Short, at, "pos_nuclear") X(Short, nsylls, "word_nsylls") X(Short, final_syll, "syll_phrase_pos") X(Short, phrase_final, "pos_phrase_final")
RVM_USES(PositionsUses, POSITIONS_USES);

// t1: the syllable's start, or, after a syllable of the same phrase, the
// point before that syllable's vowel.
template <class U>
void place_t1(rvm::Rule& r, const U& u) {
  set_mark(r, u.t1, u.syll_start.get(r));
  const uint32_t before = syllable_before_in_phrase(r, u, u.syll_start);
  if (before != 0) set_mark(r, u.t1, before_next_vowel(r, u, rvm::tok_left(before)));
}

bool fin_position_t_ptrs(rvm::Rule& r, const PositionsUses& u) {
  const MarkProbe probe(r);
  if (u.word_pos.get(r) < u.at.get(r)) {
    place_t1(r, u);
    set_mark(r, u.t2, u.nuc_start.get(r));
    // A word of one root and fewer than three syllables before a strongly
    // stressed word keeps the pending third target.
    const uint32_t next = token_right_of(r, u.word_end.get(r), u.word);
    const bool next_strong = next != 0 && !same_mark(r, u.word_end, u.phr_end) && r.field(next, u.level) >= 2;
    const uint32_t morph = token_right_of(r, u.word_start.get(r), u.morph);
    const bool one_root = morph != 0 && r.token_is(morph, u.root) && same_mark(r, probe(rvm::tok_right(morph)), u.word_end);
    if (next_strong && one_root && u.nsylls.get(r) < 3) return true;
    set_mark(r, u.t3, before_next_vowel(r, u, u.syll_end.get(r)));
    return true;
  }
  set_mark(r, u.t2, u.nuc_start.get(r));
  if (u.word_pos.get(r) == u.at.get(r)) {
    set_mark(r, u.t3, 0);
  } else if (u.final_syll.get(r) == u.phrase_final.get(r)) {
    set_mark(r, u.t3, u.word_end.get(r));
  } else {
    const uint32_t syll = token_right_of(r, u.syll_start.get(r), u.syllable);
    set_mark(r, u.t3, syll != 0 ? rvm::tok_right(syll) : u.syll_end.get(r));
  }
  place_t1(r, u);
  return true;
}

#define RANGE_USES(X)                                                                                   \
  X(Stream, phone, "phone") X(Value, vow, "phone.class=vow") X(Ptr, t1, "target_t1")                      \
  X(Ptr, syll_start, "syll_start_ptr") X(Ptr, syll_end, "syll_end_ptr") X(Ptr, ac_start, "acnuc_start") \
  X(Ptr, ac_end, "acnuc_end") X(Ptr, prev_ac_start, "prev_acnuc_start")                          \
  X(Ptr, prev_ac_end, "prev_acnuc_end") X(Rule, in_syllable, "in_syllable")
RVM_USES(RangeUses, RANGE_USES);

// set_f0_range_ptrs(mark, start, end, n): a mark right before a vowel
// divides its syllable's acoustic nucleus, any other mark the one phone
// after it; a first target that lies before its syllable belongs to the
// syllable before (its nucleus, and n one less).
bool set_f0_range_ptrs(rvm::Rule& r, const RangeUses& u, rvm::PtrVar mark, rvm::PtrVar start, rvm::PtrVar end,
                       rvm::ShortVar n) {
  auto put = [&](const rvm::PtrVar& to, uint32_t m) { rvm::set_var_word(to.at, static_cast<int32_t>(m)); };
  const uint32_t m = mark.get();
  bool previous = false;
  if (m != 0 && u.t1.get(r) != 0 && same_mark(r, mark, u.t1) &&
      !r.call(u.in_syllable, mark, u.syll_start, u.syll_end)) {
    previous = true;
    n.set(r, static_cast<int16_t>(n.get() - 1));
  }
  const bool on_phone = m != 0 && r.on_stream(m, u.phone);
  const uint32_t first = on_phone ? r.step(m, u.phone) : 0;
  if (on_phone && rvm::is_token(first) && r.token_is(first, u.vow)) {
    put(start, previous ? u.prev_ac_start.get(r) : u.ac_start.get(r));
    put(end, previous ? u.prev_ac_end.get(r) : u.ac_end.get(r));
    return true;
  }
  const uint32_t phone = m == 0 ? 0 : r.token_after(m, u.phone);
  if (rvm::is_token(phone)) {
    put(start, m);
    put(end, rvm::tok_right(phone));
  }
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(fin_position_t_ptrs, 16);
RVM_SHARED_LOCALS(set_f0_range_ptrs, 16);

}  // namespace fifi::intonation
