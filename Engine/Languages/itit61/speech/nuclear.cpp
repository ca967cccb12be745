// The nuclear tones and the tone time marks. The nuclear H* (also H*+L)
// rises from the syllable's start to a peak in the vowel, later in a word
// that begins the phrase or carries strong stress and higher on a
// strongly stressed word; L*+H falls to a low in the vowel and rises after
// it unless the phrase ends there; L+H* rises from a low before the vowel
// to its peak. The time marks say where an accent's targets lie: before
// the nuclear word the vowel and the syllable's end (and the end of an
// unstressed syllable after it), on and after it the vowel and the start
// of the syllable before.
#include "Engine/Languages/itit61/speech/speech.h"
#include "Engine/Languages/itit61/speech/tone_chart.h"

namespace itit61::speech {
namespace {

// The peak time of a nuclear accent: in a word that begins the phrase,
// early in a one-word phrase and later otherwise; late on a strongly
// stressed word; else the rule's own start value.
template <class U>
int16_t peak_time(rvm::Rule& r, const U& u, int16_t start) {
  if (u.initial.get(r) == 1) return u.final_word.get(r) == 1 ? 35 : 60;
  if (u.level.get(r) > 3) return 85;
  if (u.level.get(r) == 3) return 70;
  return start;
}

#define NUCL_CONTEXT_USES(X)                                                                         \
  X(Stream, phone, "phone") X(Ptr, syll_start, "syll_start_ptr") X(Ptr, nuc_start, "nuc_start_ptr")  \
  X(Ptr, t1, "t1_ptr") X(Ptr, t2, "t2_ptr") X(Ptr, t3, "t3_ptr") X(Ptr, word_start, "word_start_ptr") \
  X(Short, initial, "phr_initial_word") X(Short, final_word, "phr_final_word")                      \
  X(Short, final_syll, "phr_final_syll") X(Short, level, "word_stress_level")                       \
  X(Short, bk, "phr_bk_index") X(Short, kind, "phr_type_code") X(Short, exclam, "PHR_EXCLAM")       \
  X(Rule, insert, "insert_f0")

// The position after the first phone at the mark, when another phone
// follows it there (over marks); 0 otherwise.
template <class U, class P>
uint32_t after_first_phone(rvm::Rule& r, const U& u, const P& at) {
  if (at.get(r) == 0) return 0;
  const uint32_t first = r.token_after(at.get(r), u.phone);
  if (!rvm::is_token(first)) return 0;
  const uint32_t after = rvm::tok_right(first);
  return rvm::is_token(r.next_token(after, u.phone)) ? after : 0;
}

RVM_USES(NuclHighUses, NUCL_CONTEXT_USES);

// ital_nucl_high_tone(): H*, and H*+L, whose fall the phrase tone makes.
bool ital_nucl_high_tone(rvm::Rule& r, const NuclHighUses& u) {
  target(r, u, u.syll_start, 10, 50);
  int16_t time = 40;
  if (u.initial.get(r) == 1 || u.final_word.get(r) != 1) {
    time = peak_time(r, u, 40);
  } else {
    // A phrase-final word that does not begin the phrase: early in a vowel
    // followed by more of its syllable before a strong break, unless the
    // accent's third target lies right after the vowel.
    const uint32_t after = after_first_phone(r, u, u.nuc_start);
    time = 50;
    if (u.final_syll.get(r) == 1 && u.bk.get(r) >= 2 && after != 0) {
      const rvm::PtrVar next = r.ptr_local(after);
      time = u.t3.get(r) != 0 && r.same(next, u.t3) ? 50 : 15;
    }
  }
  int16_t level = u.bk.get(r) >= 3 ? 75 : 70;
  if (u.level.get(r) >= 3) level += u.final_word.get(r) == 1 ? 70 : 100;
  target(r, u, u.nuc_start, time, level);
  return true;
}

#define NUCL_LSH_USES(X) NUCL_CONTEXT_USES(X) X(Text, early_low, "speech.lsh_early_low")
RVM_USES(NuclLshUses, NUCL_LSH_USES);

// ital_nucl_low_star_high_tone(): L*+H.
bool ital_nucl_low_star_high_tone(rvm::Rule& r, const NuclLshUses& u) {
  if (u.t1.get(r) != 0) target(r, u, u.t1, 10, 40);
  int16_t low = 35;
  if (same_mark(r, u.nuc_start, u.t2)) {
    low = 70;
    const uint32_t after = after_first_phone(r, u, u.nuc_start);
    if (after != 0) {
      const rvm::PtrVar next = r.ptr_local(after);
      if (r.scan(next, u.phone, rvm::rightwards, rvm::unfenced) && to_next_token(r, u.phone) && r.text(u.early_low))
        low = 30;
    }
  }
  target(r, u, u.t2, low, 10);
  if (u.final_syll.get(r) != 1) target(r, u, u.nuc_start, peak_time(r, u, 99), 70);
  return true;
}

RVM_USES(NuclLhsUses, NUCL_CONTEXT_USES);

// ital_nucl_low_high_star_tone(): L+H*, higher in an exclamation, its
// peak lower before a strong break.
bool ital_nucl_low_high_star_tone(rvm::Rule& r, const NuclLhsUses& u) {
  const bool exclam = u.kind.get(r) == u.exclam.get(r);
  const bool final_syll = u.final_syll.get(r) == 1;
  int16_t peak = exclam ? 120 : 90;
  if (u.t1.get(r) != 0 && !same_mark(r, u.t1, u.word_start))
    target(r, u, u.t1, 0, exclam ? 45 : 25);
  else
    target(r, u, u.t2, 0, exclam ? 50 : 30);
  int16_t time = peak_time(r, u, final_syll ? 35 : 25);
  if (u.bk.get(r) >= 3) peak = 60;
  if (final_syll) time = 30;
  target(r, u, u.nuc_start, time, peak);
  return true;
}

#define NUCL_HSL_USES(X) X(Rule, body, "ital_nucl_high_tone")
RVM_USES(NuclHslUses, NUCL_HSL_USES);

bool ital_nucl_high_star_low_tone(rvm::Rule& r, const NuclHslUses& u) {
  r.call(u.body);
  return true;
}

#define POSITIONS_USES(X)                                                                             \
  X(Stream, phone, "phone") X(Stream, syllable, "syllable") X(Ptr, syll_start, "syll_start_ptr")      \
  X(Ptr, syll_end, "syll_end_ptr") X(Ptr, nuc_start, "nuc_start_ptr") X(Ptr, word_start, "word_start_ptr") \
  X(Ptr, word_end, "word_end_ptr") X(Ptr, t1, "t1_ptr") X(Ptr, t2, "t2_ptr") X(Ptr, t3, "t3_ptr")     \
  X(Short, state, "word_inton_state") X(Short, final_syll, "phr_final_syll")
RVM_USES(PositionsUses, POSITIONS_USES);

// ital_position_t_ptrs(): the accent's time marks for the syllable.
bool ital_position_t_ptrs(rvm::Rule& r, const PositionsUses& u) {
  auto last_phone_of_word = [&] { return last_phone_start(r, u.phone, u.word_end.get(r)); };
  if (u.state.get(r) < 2) {
    set_mark(r, u.t1, u.nuc_start.get(r));
    set_mark(r, u.t2, u.syll_end.get(r));
    if (same_mark(r, u.t2, u.word_end)) {
      set_mark(r, u.t2, last_phone_of_word());
      return true;
    }
    // An unstressed syllable after this one: the accent's third target
    // comes at its end.
    const uint32_t end = u.syll_end.get(r);
    const uint32_t next = end == 0 ? 0 : r.token_after(end, u.syllable);
    if (rvm::is_token(next) && pvv::load<int16_t>(rvm::tok_data(next)) == 0)
      set_mark(r, u.t3, rvm::tok_right(next));
    if (u.t3.get(r) != 0 && same_mark(r, u.t3, u.word_end)) set_mark(r, u.t3, last_phone_of_word());
    return true;
  }
  set_mark(r, u.t2, u.nuc_start.get(r));
  if (u.state.get(r) == 2)
    set_mark(r, u.t3, 0);
  else
    set_mark(r, u.t3, u.final_syll.get(r) == 1 ? u.word_end.get(r) : u.syll_end.get(r));
  // The start of the syllable before this one, within the word: found
  // from the word's second syllable on, so that the word's own start is
  // never taken.
  uint32_t before = 0;
  const rvm::PtrVar probe = r.ptr_local();
  if (u.word_start.get(r) != 0 && u.syll_start.get(r) != 0) {
    const uint32_t first = r.token_after(u.word_start.get(r), u.syllable);
    uint32_t x = rvm::is_token(first) ? rvm::tok_right(first) : 0;
    for (int guard = 0; x != 0 && guard < 256; ++guard) {
      const uint32_t t = r.next_token(x, u.syllable);
      if (!rvm::is_token(t)) break;
      probe.set(r, rvm::tok_right(t));
      if (r.same(probe, u.syll_start)) {
        before = rvm::tok_left(t);
        break;
      }
      if (same_mark(r, probe, u.word_end)) break;
      x = rvm::tok_right(t);
    }
  }
  if (before == 0 && !same_mark(r, u.nuc_start, u.syll_start)) {
    // The current syllable's own consonants: the one just before the vowel
    // when more than one stands there.
    const uint32_t vowel = r.context(u.nuc_start.get(r), u.phone, rvm::Dir::left);
    const uint32_t cons = vowel == 0 ? 0 : r.token_before(vowel, u.phone);
    if (rvm::is_token(cons)) {
      probe.set(r, rvm::tok_left(cons));
      if (!r.same(probe, u.syll_start)) before = rvm::tok_left(cons);
    }
  }
  set_mark(r, u.t1, before);
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(ital_nucl_high_tone, 6);
RVM_SHARED_LOCALS(ital_nucl_low_star_high_tone, 8);
RVM_SHARED_LOCALS(ital_nucl_low_high_star_tone, 6);
RVM_SHARED(ital_nucl_high_star_low_tone);
RVM_SHARED_LOCALS(ital_position_t_ptrs, 4);

}  // namespace itit61::speech
