// The beginning of a Portuguese intonation phrase and its accents before
// the nucleus: the phrase-initial targets, each prenuclear accent by its
// word's accent value (the high-peaked ones through one peak rule, the
// phrase's first high rising above the later ones), and the targets
// inserted in the unstressed stretch that leads up to an accented word.
#include "Engine/Languages/eses61/intonation/intonation.h"
#include "Engine/Languages/ptbr/speech/speech.h"
#include "Engine/Languages/ptbr/speech/tone_steps.h"

namespace ptbr::speech {
namespace {

using eses61::intonation::scaled_level;

#define PHR_INITIAL_USES(X)                                                                              \
  X(Stream, phone, "phone") X(Stream, syllable, "syllable") X(Stream, word, "word")                       \
  X(Field, syll_value, "syllable.name") X(Field, phone_stress, "phone.stress")                            \
  X(Value, voic, "phone.voicing=voic") X(Value, son, "phone.sonority=son") X(Value, acc_l, "word.acc_valu=l") \
  X(Value, acc_lsh, "word.acc_valu=lsh") X(Ptr, syll_start, "cur_syll") X(Ptr, syll_end, "cur_syll_end")  \
  X(Ptr, word_start, "word_start_ptr") X(Ptr, word_end, "word_end_ptr") X(Ptr, phr_end, "phr_end")        \
  X(Ptr, nuc_start, "nuc_start") X(Ptr, stressed_syll, "stressed_syll") X(Short, tone, "nuc_tone")        \
  X(Short, none, "tone_none") X(Short, word_level, "word_stress_level")                                  \
  X(Short, postnuc_level, "postnuc_level") X(Short, step, "postnuc_step")                                \
  X(Rule, first_value, "set_first_postnuc_value") X(Rule, insert, "insert_f0")
RVM_USES(PhrInitialUses, PHR_INITIAL_USES);

// por_phr_initial_F0(): the first syllable of the phrase: a phrase without
// nucleus starts at its tail's level; one opening with a word without
// stress starts high and falls before the next syllable; one whose first
// accent comes late gets a high at that word's vowel.
bool por_phr_initial_F0(rvm::Rule& r, const PhrInitialUses& u) {
  const MarkProbe probe(r);
  if (u.tone.get(r) == u.none.get(r)) {
    r.call(u.first_value, u.postnuc_level);
    target(r, u, u.syll_start, 0, scaled_level(u.postnuc_level.get(r), 70, u.step.get(r), 100));
    return true;
  }
  if (u.word_level.get(r) < 1) {
    target(r, u, u.syll_start, 0, 130);
    uint32_t mark = u.syll_end.get(r);
    if (same_mark(r, u.syll_end, u.word_end)) {
      const uint32_t last = token_left_of(r, mark, u.phone);
      mark = last == 0 ? 0 : rvm::tok_left(last);
    }
    int16_t level = 80;
    const uint32_t first = token_right_of(r, mark, u.phone);
    const uint32_t second = first == 0 ? 0 : token_right_of(r, rvm::tok_right(first), u.phone);
    if (second != 0 && !r.token_is(second, u.voic)) level = 100;
    const bool stressed_sonorant = second != 0 && r.token_is(second, u.son) &&
                                   r.field(second, u.phone_stress) == 1 &&
                                   token_right_of(r, rvm::tok_right(second), u.phone) != 0;
    const rvm::PtrVar at = probe(mark);
    if (!stressed_sonorant && mark != 0 && !same_mark(r, at, u.syll_start)) target(r, u, at, 97, level);
    return true;
  }
  // A stressed first word: only when its stress comes after two syllables
  // without primary stress.
  uint32_t x = u.syll_start.get(r);
  for (int i = 0; i < 2; ++i) {
    const uint32_t s = token_right_of(r, x, u.syllable);
    if (s == 0 || r.field(s, u.syll_value) == 1) return true;
    x = rvm::tok_right(s);
  }
  for (int guard = 0; guard < 512; ++guard) {
    if (same_mark(r, probe(x), u.phr_end)) return true;
    const uint32_t s = token_right_of(r, x, u.syllable);
    if (s == 0) return true;
    if (r.field(s, u.syll_value) == 1) break;
    x = rvm::tok_right(s);
  }
  // x is the first later stressed syllable's start: stressed_syll must lie
  // at it or after it.
  bool at_or_after = false;
  for (uint32_t y = x, guard = 0; y != 0 && guard < 512; ++guard) {
    if (same_mark(r, probe(y), u.stressed_syll)) {
      at_or_after = true;
      break;
    }
    if (same_mark(r, probe(y), u.phr_end)) break;
    const uint32_t s = token_right_of(r, y, u.syllable);
    if (s == 0) break;
    y = rvm::tok_right(s);
  }
  if (!at_or_after) return true;
  const uint32_t w = token_right_of(r, u.word_start.get(r), u.word);
  const int16_t level = r.token_is(w, u.acc_l) ? 80 : r.token_is(w, u.acc_lsh) ? 100 : 130;
  target(r, u, u.nuc_start, 0, level);
  return true;
}

#define PRENUCL_USES(X)                                                                                  \
  X(Short, word_level, "word_stress_level") X(Rule, add_target, "por_add_target")                        \
  X(Rule, positions, "por_position_t_ptrs") X(Rule, realize, "realize_prenucl_tone")
RVM_USES(PrenuclUses, PRENUCL_USES);

// por_prenucl_f0(): a stressed syllable before the nucleus: the targets
// leading up to it, its anchors, then the tone of its word's accent.
bool por_prenucl_f0(rvm::Rule& r, const PrenuclUses& u) {
  if (u.word_level.get(r) < 1) return true;
  r.call(u.add_target);
  r.call(u.positions);
  r.call(u.realize);
  return true;
}

#define LOW_TONES_USES(X)                                                                                \
  X(Ptr, t1, "t1_ptr") X(Ptr, t2, "t2_ptr") X(Ptr, t3, "t3_ptr") X(Ptr, nuc_start, "nuc_start")           \
  X(Ptr, word_start, "word_start_ptr") X(Ptr, syll_end, "cur_syll_end") X(Ptr, phr_end, "phr_end")       \
  X(Short, t3_time, "t3_time") X(Short, t3_level, "t3_level") X(Rule, insert, "insert_f0")
RVM_USES(LowTonesUses, LOW_TONES_USES);

// The second target of the low and falling accents is placed only when
// the vowel's end is not where the third target waits.
template <class U>
bool t2_apart(rvm::Rule& r, const U& u) {
  return !same_mark(r, u.t2, u.t3);
}

// por_low_tone(): L*, from 50 to low (0) at the vowel's end;
// por_high_star_low_tone(): H*+L, from 60 to high (100) there; both leave
// the third target at 50, late in its range.
template <int16_t First, int16_t Second>
bool low_or_falling_tone(rvm::Rule& r, const LowTonesUses& u) {
  target(r, u, u.t1, 0, First);
  if (t2_apart(r, u)) target(r, u, u.t2, 0, Second);
  u.t3_time.set(r, int16_t{97});
  u.t3_level.set(r, int16_t{50});
  return true;
}

// por_high_low_star_tone(): H+L*, high at the onset, low in the vowel.
bool por_high_low_star_tone(rvm::Rule& r, const LowTonesUses& u) {
  int16_t t1 = 10;
  if (same_mark(r, u.word_start, u.t1)) t1 = same_mark(r, u.nuc_start, u.t1) ? 0 : 100;
  target(r, u, u.t1, t1, 120);
  if (t2_apart(r, u)) target(r, u, u.nuc_start, same_mark(r, u.syll_end, u.phr_end) ? 40 : 90, 30);
  return true;
}

#define PEAK_CALLER_USES(X) X(Rule, peak, "por_peak")
RVM_USES(PeakCallerUses, PEAK_CALLER_USES);

template <int Type>
bool peak_of_type(rvm::Rule& r, const PeakCallerUses& u) {
  r.call(u.peak, r.short_local(Type));
  return true;
}

#define PEAK_USES(X)                                                                                     \
  X(Stream, word, "word") X(Stream, syllable, "syllable") X(Stream, phrase, "inton_phr")                  \
  X(Field, level, "word.stress_level") X(Field, syll_value, "syllable.name")                             \
  X(Value, acc_lsh, "word.acc_valu=lsh") X(Value, acc_l, "word.acc_valu=l") X(Ptr, t1, "t1_ptr")         \
  X(Ptr, t2, "t2_ptr") X(Ptr, word_start, "word_start_ptr") X(Ptr, word_end, "word_end_ptr")             \
  X(Ptr, syll_start, "cur_syll") X(Ptr, syll_end, "cur_syll_end") X(Ptr, phr_start, "phr_start")        \
  X(Ptr, phr_end, "phr_end") X(Short, word_level, "word_stress_level") X(Short, last_word, "phrase_last_word") \
  X(Short, yes, "c_yes") X(Short, type, "phrase_type") X(Short, comma, "ptype_comma")                   \
  X(Short, exclamation, "ptype_exclamation") X(Short, pending, "first_accent_pending")                   \
  X(Short, boosted, "accent_boosted") X(Short, t3_time, "t3_time") X(Short, t3_level, "t3_level")       \
  X(Rule, insert, "insert_f0")
RVM_USES(PeakUses, PEAK_USES);

// por_peak(type): the peak of a high-peaked prenuclear accent (0 H, 1
// L+H*, 2 L*+H), its first target's level and the level left for its
// third target.
bool por_peak(rvm::Rule& r, const PeakUses& u, rvm::ShortVar type_var) {
  const MarkProbe probe(r);
  const int type = type_var.get();
  u.t3_time.set(r, int16_t{0});
  u.t3_level.set(r, int16_t{160});
  const bool first_accent = u.pending.get(r) == 1;
  const int16_t level = u.word_level.get(r);
  const bool last_word = u.last_word.get(r) == u.yes.get(r);
  const bool at_phrase_start = same_mark(r, u.word_start, u.phr_start);
  // The words of the phrase on either side of the current one.
  const uint32_t ws = u.word_start.get(r), we = u.word_end.get(r);
  const uint32_t before = at_phrase_start ? 0 : token_left_of(r, ws, u.word);
  auto word_after = [&](uint32_t mark) -> uint32_t {
    if (mark == 0 || same_mark(r, probe(mark), u.phr_end)) return 0;
    return token_right_of(r, mark, u.word);
  };
  const uint32_t next = word_after(we);
  int32_t p = 130;
  // 1. the peak by stress
  if (first_accent) {
    uint32_t w = next, taken = token_right_of(r, ws, u.word);
    for (int guard = 0; w != 0 && guard < 256; ++guard) {
      taken = w;
      if (r.field(w, u.level) >= 0) break;
      w = word_after(rvm::tok_right(w));
    }
    const bool ends_phrase = taken != 0 && same_mark(r, probe(rvm::tok_right(taken)), u.phr_end);
    if (!(ends_phrase && u.type.get(r) == u.comma.get(r) && !at_phrase_start)) {
      if ((level == 2 && !last_word) || level >= 3) {
        p += level >= 3 ? 80 : 50;
        u.boosted.set(r, int16_t{1});
      } else {
        p += 10;
      }
    }
  } else if ((level == 2 && !last_word) || level >= 3) {
    p += level >= 3 ? 80 : 60;
    u.boosted.set(r, int16_t{1});
  } else if (u.boosted.get(r) == 1) {
    p -= 70;
  }
  // 2. the tone
  if (type == 1) p += 40;
  if (type == 2) p -= 20;
  // 3. the first target
  const uint32_t syll_before = token_left_of(r, u.syll_start.get(r), u.syllable);
  int32_t l1 = p - 100;
  if (!(!first_accent && type == 2)) {
    if (before != 0 && r.token_is(before, u.acc_lsh))
      l1 = p + 10;
    else if (before != 0 && r.field(before, u.level) > 0 && syll_before != 0 && r.field(syll_before, u.syll_value) == 1)
      l1 = p - 50;
  }
  // 4. the third target's level
  int32_t t3 = 0;
  const uint32_t syll_after = token_right_of(r, u.syll_end.get(r), u.syllable);
  if (type == 2) {
    static constexpr int16_t by_distance[4] = {40, 35, 30, 25};
    t3 = p + 10;
    uint32_t w = next;
    for (int i = 0; i < 4 && w != 0; ++i) {
      if (r.field(w, u.level) > 0) {
        t3 = p + by_distance[i];
        break;
      }
      w = word_after(rvm::tok_right(w));
    }
  } else if (next != 0 && r.field(next, u.level) > 0 && same_mark(r, u.syll_end, u.word_end) && syll_after != 0 &&
             r.field(syll_after, u.syll_value) == 1) {
    t3 = p - 25;
  } else if (first_accent && type == 0) {
    t3 = p - 10;
  } else if (first_accent) {
    if (next == 0 || r.field(next, u.level) > 0) {
      t3 = p - 10;
    } else {
      static constexpr int16_t by_distance[4] = {50, 62, 75, 88};
      t3 = p - 100;
      uint32_t x = u.syll_end.get(r);
      for (int i = 0; i < 4; ++i) {
        const uint32_t s = token_right_of(r, x, u.syllable);
        if (s == 0) break;
        if (r.field(s, u.syll_value) == 1) {
          t3 = p - by_distance[i];
          break;
        }
        x = rvm::tok_right(s);
      }
    }
  } else {
    const uint32_t w = token_right_of(r, ws, u.word);
    if (w != 0 && r.field(w, u.level) == 0) {
      t3 = p - 10;
    } else {
      // The values of the syllables from the current one: 1 0 1, 1 0 0 1,
      // 1 0 0 0 1.
      int values[5] = {-1, -1, -1, -1, -1};
      uint32_t x = u.syll_start.get(r);
      for (int i = 0; i < 5; ++i) {
        const uint32_t s = token_right_of(r, x, u.syllable);
        if (s == 0) break;
        values[i] = r.field(s, u.syll_value);
        x = rvm::tok_right(s);
      }
      t3 = p - 20;
      if (values[0] == 1 && values[1] == 0) {
        if (values[2] == 1)
          t3 = p - 50;
        else if (values[2] == 0 && values[3] == 1)
          t3 = p - 40;
        else if (values[2] == 0 && values[3] == 0 && values[4] == 1)
          t3 = p - 30;
      }
    }
  }
  // 5.
  u.pending.set(r, int16_t{0});
  // 6. two stressed words in a row
  const uint32_t current = token_right_of(r, ws, u.word);
  if (before != 0 && current != 0 && r.field(before, u.level) > 0 && r.field(current, u.level) > 0) {
    const int32_t sum = l1 + p;
    l1 = sum / 2;
  }
  // 7-9.
  if (u.type.get(r) == u.exclamation.get(r)) t3 += 40;
  if (type == 2 && at_phrase_start) p -= 60;
  if (type != 2 && next != 0 && r.token_is(next, u.acc_l)) t3 = p - 75;
  u.t3_level.set(r, static_cast<int16_t>(t3));
  // 10.
  target(r, u, u.t1, 0, static_cast<int16_t>(l1));
  target(r, u, u.t2, 0, static_cast<int16_t>(p));
  return true;
}

#define ADD_TARGET_USES(X)                                                                               \
  X(Stream, phone, "phone") X(Stream, syllable, "syllable") X(Stream, word, "word")                       \
  X(Streams, syllable_edge, "speech.syllable_edge") X(Field, level, "word.stress_level")                 \
  X(Field, syll_value, "syllable.name") X(Field, phone_stress, "phone.stress")                           \
  X(Value, con, "phone.class=con") X(Value, vow, "phone.class=vow") X(Value, voic, "phone.voicing=voic") \
  X(Ptr, word_start, "word_start_ptr") X(Ptr, phr_start, "phr_start") X(Rule, insert, "insert_f0")
RVM_USES(AddTargetUses, ADD_TARGET_USES);

// por_add_target(): targets in the unstressed stretch before an accented
// word: a rise over unstressed syllables (70, then 110), or one target at
// 50 after a word without stress or of stress 0.
bool por_add_target(rvm::Rule& r, const AddTargetUses& u) {
  const MarkProbe probe(r), probe2(r);
  const uint32_t b = u.word_start.get(r);
  if (b == 0) return true;
  auto value = [&](uint32_t syll) { return syll == 0 ? -1 : r.field(syll, u.syll_value); };
  // The place a target goes to over the consonants after a mark, before
  // the first vowel; the mark itself when another phone comes first.
  auto before_vowel = [&](uint32_t d) {
    for (uint32_t x = d, guard = 0; guard < 64; ++guard) {
      const uint32_t p = token_right_of(r, x, u.phone);
      if (p == 0) return d;
      if (r.token_is(p, u.vow)) return rvm::tok_left(p);
      if (!r.token_is(p, u.con)) return d;
      x = rvm::tok_right(p);
    }
    return d;
  };
  auto place = [&](uint32_t at, int16_t level) { target(r, u, probe(at), 0, level); };
  const uint32_t first = token_right_of(r, b, u.syllable);
  // A: three unstressed syllables from the word's start, after another.
  const uint32_t before = token_left_of(r, b, u.syllable);
  if (before != 0 && value(before) == 0 && first != 0 && value(first) == 0) {
    const uint32_t c = rvm::tok_right(first);
    const uint32_t s2 = token_right_of(r, c, u.syllable);
    const uint32_t s3 = s2 == 0 ? 0 : token_right_of(r, rvm::tok_right(s2), u.syllable);
    const uint32_t p = token_right_of(r, b, u.phone);
    const bool lone_vowel = p != 0 && r.token_is(p, u.vow) && same_mark(r, probe(rvm::tok_right(p)), probe2(c));
    if (s2 != 0 && s3 != 0 && value(s2) == 0 && value(s3) == 0 && !lone_vowel) {
      place(b, 70);
      place(c, 110);
      return true;
    }
  }
  const uint32_t w1 = token_left_of(r, b, u.word);
  if (w1 == 0 || first == 0 || value(first) != 0) return true;
  const int32_t w1_level = r.field(w1, u.level);
  if (w1_level < 0) {
    // B: after a word without stress.
    const uint32_t w2 = token_left_of(r, rvm::tok_left(w1), u.word);
    if (w2 != 0 && r.field(w2, u.level) < 0) {
      const uint32_t s = token_right_of(r, rvm::tok_left(w2), u.syllable);
      if (s == 0 || token_right_of(r, rvm::tok_right(s), u.syllable) == 0) return true;
      const uint32_t d = before_vowel(rvm::tok_right(s));
      const uint32_t syll_before = token_left_of(r, d, u.syllable);
      if (syll_before != 0 && same_mark(r, probe(rvm::tok_left(syll_before)), u.phr_start)) return true;
      const uint32_t v = token_left_of(r, d, u.phone);
      if (v != 0 && r.token_is(v, u.vow) && r.synced(probe(rvm::tok_left(v)), u.syllable_edge)) {
        const uint32_t pv = token_left_of(r, rvm::tok_left(v), u.phone);
        if (pv != 0 && r.token_is(pv, u.voic) && r.field(pv, u.phone_stress) == 1) return true;
      }
      place(d, 50);
      return true;
    }
    const uint32_t start = rvm::tok_left(w1);
    const uint32_t last = token_left_of(r, start, u.syllable);
    if (last == 0 || value(last) != 1) return true;
    const uint32_t d = before_vowel(start);
    const uint32_t pb = token_left_of(r, d, u.phone), pa = token_right_of(r, d, u.phone);
    if (r.synced(probe(d), u.syllable_edge) && pb != 0 && r.token_is(pb, u.voic) &&
        r.field(pb, u.phone_stress) == 1 && pa != 0 && r.token_is(pa, u.vow))
      return true;
    place(d, 50);
    return true;
  }
  if (w1_level != 0) return true;
  // C: after a word of stress 0, inside the current word.
  const uint32_t d = rvm::tok_right(first);
  const uint32_t second = token_right_of(r, d, u.syllable);
  if (second != 0 && value(second) == 0) {
    place(d, 50);
    return true;
  }
  const uint32_t p = token_right_of(r, b, u.phone);
  if (p != 0) place(rvm::tok_right(p), 50);
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(por_phr_initial_F0, 16);
RVM_SHARED_LOCALS(por_prenucl_f0, 16);
RVM_SHARED_AS(por_low_tone, (low_or_falling_tone<50, 0>));
RVM_SHARED_AS(por_high_star_low_tone, (low_or_falling_tone<60, 100>));
RVM_SHARED_LOCALS(por_high_low_star_tone, 16);
RVM_SHARED_AS(por_high_tone, peak_of_type<0>);
RVM_SHARED_AS(por_low_high_star_tone, peak_of_type<1>);
RVM_SHARED_AS(por_low_star_high_tone, peak_of_type<2>);
RVM_SHARED_LOCALS(por_peak, 16);
RVM_SHARED_LOCALS(por_add_target, 16);

}  // namespace ptbr::speech
