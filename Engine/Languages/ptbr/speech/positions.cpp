// Where the targets of a Portuguese accent are anchored, and the stretch
// a target's time divides. The movement of an accent starts where the
// voiced stretch before its syllable ends (a run of obstruents closing the
// syllable before is drawn into it), its second target ends the vowel,
// and its third lies at the next vowel, or stays just after the syllable
// where two stressed syllables meet.
#include "Engine/Languages/ptbr/speech/speech.h"
#include "Engine/Languages/ptbr/speech/tone_steps.h"

namespace ptbr::speech {
namespace {

#define POSITIONS_USES(X)                                                                              \
  X(Stream, phone, "phone") X(Stream, syllable, "syllable") X(Stream, word, "word")                    \
  X(Stream, phrase, "inton_phr") X(Field, syll_value, "syllable.name")                                 \
  X(Field, level, "word.stress_level") X(Value, con, "phone.class=con") X(Value, vow, "phone.class=vow") \
  X(Value, son, "phone.sonority=son") X(Value, glid, "phone.manner_of_artic=glid")                     \
  X(Value, tap, "phone.name=r") X(Ptr, t1, "t1_ptr") X(Ptr, t2, "t2_ptr") X(Ptr, t3, "t3_ptr")          \
  X(Ptr, syll_start, "cur_syll") X(Ptr, syll_end, "cur_syll_end") X(Ptr, word_start, "word_start_ptr") \
  X(Ptr, word_end, "word_end_ptr") X(Ptr, phr_start, "phr_start") X(Ptr, phr_end, "phr_end")
RVM_USES(PositionsUses, POSITIONS_USES);

// por_position_t_ptrs(): t1, t2 and t3 of the accented syllable, inside
// its intonation phrase; fails (with t3 placed) when the word ends in an
// unstressed syllable.
bool por_position_t_ptrs(rvm::Rule& r, const PositionsUses& u) {
  const MarkProbe probe(r);
  const int32_t phrase = u.phrase;
  auto at_phrase_start = [&](uint32_t mark) { return same_mark(r, probe(mark), u.phr_start); };
  // The phone token that ends at the mark, inside the phrase; 0 at its
  // start or when none.
  auto phone_before = [&](uint32_t mark) -> uint32_t {
    if (mark == 0 || at_phrase_start(mark)) return 0;
    return r.token_before(r.context(mark, u.phone, rvm::Dir::left), u.phone, phrase);
  };
  // 1.
  set_mark(r, u.t1, u.syll_start.get(r));
  set_mark(r, u.t2, u.syll_end.get(r));
  set_mark(r, u.t3, 0);
  // 2. the movement's start, before a run of obstruents (not the tap)
  if (!same_mark(r, u.syll_start, u.word_start)) {
    for (uint32_t x = u.syll_start.get(r), guard = 0; guard < 256; ++guard) {
      const uint32_t p = phone_before(x);
      if (!rvm::is_token(p)) break;
      if (!(r.token_is(p, u.con) && !r.token_is(p, u.son) && !r.token_is(p, u.tap))) {
        if (x != u.syll_start.get(r)) set_mark(r, u.t1, rvm::tok_right(p));
        break;
      }
      x = rvm::tok_left(p);
    }
  }
  // 3. the end of the syllable's vowel
  for (uint32_t x = u.syll_end.get(r), guard = 0; guard < 256; ++guard) {
    const uint32_t p = phone_before(x);
    if (!rvm::is_token(p)) break;
    if (r.token_is(p, u.vow)) {
      set_mark(r, u.t2, rvm::tok_right(p));
      break;
    }
    x = rvm::tok_left(p);
  }
  // 4. a vowel that ends the phrase has no third target
  if (same_mark(r, u.t2, u.phr_end)) return true;
  // 5. by the word's last syllable
  const uint32_t we = u.word_end.get(r);
  const uint32_t last = we == 0 ? 0 : r.token_before(r.context(we, u.syllable, rvm::Dir::left), u.syllable);
  if (!rvm::is_token(last)) return true;
  if (r.field(last, u.syll_value) == 0) {
    const uint32_t p = r.token_before(r.context(we, u.phone, rvm::Dir::left), u.phone);
    if (rvm::is_token(p)) set_mark(r, u.t3, rvm::tok_left(p));
    return false;
  }
  {
    const uint32_t se = u.syll_end.get(r);
    const uint32_t p = se == 0 ? 0 : r.token_after(se, u.phone, 0, phrase);
    if (rvm::is_token(p)) set_mark(r, u.t3, rvm::tok_right(p));
  }
  // 6. a stress clash keeps t3 just after the syllable
  if (u.t3.get(r) == 0) return true;
  const uint32_t w = u.word_start.get(r) == 0 ? 0 : r.token_after(u.word_start.get(r), u.word);
  const uint32_t next = we == 0 ? 0 : r.token_after(we, u.word);
  if (rvm::is_token(w) && r.field(w, u.level) > 0 && rvm::is_token(next) && r.field(next, u.level) >= 0) {
    for (uint32_t x = r.context(u.t3.get(r), u.syllable), guard = 0; x != 0 && guard < 512; ++guard) {
      const uint32_t before = r.next_token(x, u.syllable, rvm::Dir::left);
      const uint32_t after = r.next_token(x, u.syllable);
      if (rvm::is_token(before) && rvm::is_token(after) && r.field(before, u.syll_value) == 1 &&
          r.field(after, u.syll_value) == 1)
        return true;
      if (!rvm::is_token(before) || at_phrase_start(x)) break;
      x = rvm::tok_left(before);
      if (at_phrase_start(x)) break;
    }
  }
  // 7. otherwise the next vowel's start, past consonants and glides
  for (uint32_t x = u.t3.get(r), guard = 0; x != 0 && guard < 256; ++guard) {
    if (same_mark(r, probe(x), u.phr_end)) break;
    const uint32_t p = r.token_after(x, u.phone, 0, phrase);
    if (!rvm::is_token(p)) break;
    if (r.token_is(p, u.vow)) {
      set_mark(r, u.t3, rvm::tok_left(p));
      break;
    }
    x = rvm::tok_right(p);
  }
  return true;
}

#define RANGE_USES(X)                                                                                   \
  X(Stream, phone, "phone") X(Stream, ms, "Ms") X(Streams, syllable_edge, "speech.syllable_edge")       \
  X(Value, vow, "phone.class=vow") X(Value, nas, "phone.manner_of_artic=nas") X(Ptr, t1, "t1_ptr")     \
  X(Ptr, syll_start, "cur_syll") X(Ptr, syll_end, "cur_syll_end") X(Ptr, ac_start, "acou_nuc_start")   \
  X(Ptr, ac_end, "acou_nuc_end") X(Ptr, prev_ac_start, "prev_acou_nuc_start")                          \
  X(Ptr, prev_ac_end, "prev_acou_nuc_end") X(Rule, in_syllable, "in_syllable")
RVM_USES(RangeUses, RANGE_USES);

// set_f0_range_ptrs(mark, start, end, n): the stretch a target's time
// divides: a vowel's acoustic nucleus (with a nasal that closes its
// syllable), the one phone at a boundary, or the time segment that opens
// at the syllable's end. A first target placed before its syllable takes
// the previous syllable's nucleus, and n one less.
bool set_f0_range_ptrs(rvm::Rule& r, const RangeUses& u, rvm::PtrVar mark, rvm::PtrVar start, rvm::PtrVar end,
                       rvm::ShortVar n) {
  auto put = [&](const rvm::PtrVar& to, uint32_t m) { rvm::set_var_word(to.at, static_cast<int32_t>(m)); };
  const uint32_t m = mark.get();
  // 1.
  bool previous = false;
  if (m != 0 && u.t1.get(r) != 0 && same_mark(r, mark, u.t1) &&
      !r.call(u.in_syllable, mark, u.syll_start, u.syll_end)) {
    previous = true;
    n.set(r, static_cast<int16_t>(n.get() - 1));
  }
  // 2. no vowel starts right at the mark
  const bool on_phone = m != 0 && r.on_stream(m, u.phone);
  const uint32_t first = on_phone ? r.step(m, u.phone) : 0;
  const uint32_t phone = on_phone ? r.next_token(m, u.phone) : 0;
  if (!rvm::is_token(phone) || rvm::is_mark(first) || !r.token_is(phone, u.vow)) {
    if (m != 0 && same_mark(r, mark, u.syll_end)) {
      const uint32_t seg = r.token_after(m, u.ms);
      if (rvm::is_token(seg)) {
        put(start, m);
        put(end, rvm::tok_right(seg));
      }
    } else if (rvm::is_token(phone)) {
      put(start, m);
      put(end, rvm::tok_right(phone));
    }
    return true;
  }
  // 3. the acoustic nucleus, over a nasal that closes the syllable
  put(start, previous ? u.prev_ac_start.get(r) : u.ac_start.get(r));
  put(end, previous ? u.prev_ac_end.get(r) : u.ac_end.get(r));
  const uint32_t e = end.get();
  if (e != 0 && r.on_stream(e, u.phone) && !r.synced(end, u.syllable_edge)) {
    const uint32_t after = r.next_token(e, u.phone);
    if (rvm::is_token(after) && r.token_is(after, u.nas)) put(end, rvm::tok_right(after));
  }
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(por_position_t_ptrs, 16);
RVM_SHARED_LOCALS(set_f0_range_ptrs, 16);

}  // namespace ptbr::speech
