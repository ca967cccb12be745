// The phrase-level phone rules of the text stage, word by word over the
// stretch it hands on: a word's final s is voiced before a voiced phone
// (mais doce, dez dias), then the word's phones from its last to its
// first: the affricates and the velar l written as the phones they are
// said with (their mark kept, for the durations and targets that read
// it), and a nasal vowel that no vowel or glide follows given its nasal
// offglide (the nasal e of a diphthong keeps it before the next word's
// vowel).
#include <vector>

#include "Engine/Languages/ptbr/phonology/phonology.h"
#include "Engine/Runtime/chart/rvm_chart.h"
#include "Engine/Runtime/chart/rvm_pointers.h"
#include "Engine/Runtime/memory/pvv_ref.h"

namespace ptbr::phonology {
namespace {

using rvm::PtrVar;

#define PHRASE_LEVEL_USES(X)                    \
  X(Stream, word, "word")                       \
  X(Rule, voicing, "voicing_assimilation")      \
  X(Rule, phones, "break_into_phones")
RVM_USES(PhraseLevelUses, PHRASE_LEVEL_USES);

// por_phrase_level_rules(first, last): each word from the first at or
// after `first` up to the first at or after `last` (which is not
// handled); a word whose phones cannot all be written keeps what was
// written and the walk goes on.
bool por_phrase_level_rules(rvm::Rule& r, const PhraseLevelUses& u, PtrVar first, PtrVar last) {
  if (first.get() == 0) return true;
  const uint32_t stop = last.get() == 0 ? 0 : r.context(last.get(), u.word);
  const PtrVar start = r.ptr_local(), end = r.ptr_local();
  rvm::Walk walk = r.walk();
  for (uint32_t x = r.context(first.get(), u.word); x != 0; walk.step()) {
    if (stop != 0 && r.only_marks_between(x, stop, u.word)) break;
    const uint32_t w = r.next_token(x, u.word);
    if (w == 0) break;
    // The word's marks: what break_into_phones writes between them leaves
    // them where they are.
    start.set(r, rvm::tok_left(w));
    end.set(r, rvm::tok_right(w));
    r.call(u.voicing, end);
    r.call(u.phones, start, end);
    x = end.get();
  }
  return true;
}

#define VOICING_USES(X)                        \
  X(Stream, phone, "phone")                    \
  X(Value, voic, "phone.voicing=voic")         \
  X(Text, final_s, "phonology.final_s")        \
  X(Text, voiced_s, "phonology.voiced_s")
RVM_USES(VoicingUses, VOICING_USES);

// voicing_assimilation(end): the word that ends at `end` ends in the
// phone that is voiced before a voiced phone, and the next phone (of
// the next word or phrase: the pause between phrases is voiceless) is
// voiced: it becomes its voiced partner, with that phone's features.
bool voicing_assimilation(rvm::Rule& r, const VoicingUses& u, PtrVar end) {
  if (end.get() == 0) return true;
  const uint32_t at = r.context(end.get(), u.phone, rvm::leftwards);
  const uint32_t last = r.next_token(at, u.phone, rvm::leftwards);
  if (!r.token_named(last, u.final_s)) return true;
  if (!r.token_is(r.next_token(r.context(end.get(), u.phone), u.phone), u.voic)) return true;
  const PtrVar from = r.ptr_local(rvm::tok_left(last)), to = r.ptr_local(rvm::tok_right(last));
  r.insert(u.voiced_s, from, to);
  return true;
}

#define BREAK_USES(X)                                  \
  X(Stream, phone, "phone")                            \
  X(Field, place, "phone.place_of_artic")              \
  X(Field, backness, "phone.backness")                 \
  X(Value, vow, "phone.class=vow")                     \
  X(Value, glid, "phone.manner_of_artic=glid")         \
  X(Value, nasalized, "phone.nasality=nasalized")      \
  X(Value, ghost_C, "phone.diaph_ghost=+C")            \
  X(Value, ghost_J, "phone.diaph_ghost=+J")            \
  X(Value, ghost_L, "phone.diaph_ghost=+L")            \
  X(Text, affricate_C, "phonology.affricate_C")        \
  X(Text, affricate_J, "phonology.affricate_J")        \
  X(Text, C_parts, "phonology.C_parts")                \
  X(Text, J_parts, "phonology.J_parts")                \
  X(Text, velar_l, "phonology.velar_l")                \
  X(Text, vocalized_l, "phonology.vocalized_l")        \
  X(Text, nasal_glide, "phonology.nasal_glide")      \
  X(Text, diphthong_nasal, "phonology.diphthong_nasal")
RVM_USES(BreakUses, BREAK_USES);

// The one-byte field of the token takes the value the other token's has.
void copy_field(const rvm::use::Field& f, uint32_t from, uint32_t to) {
  const uint16_t offset = rvm::stream_decl(f.stream)->field_offsets[f.field];
  rvm::tok_data(to)[offset] = rvm::tok_data(from)[offset];
}

// break_into_phones(start, end): the word's phones from the last to the
// first, the first case that holds for each. What is written for a phone
// lies right of the phones still to visit and is not visited again. An
// affricate or l the chart refuses to rewrite stays as it is; a refused
// nasal glide ends the word with failure.
bool break_into_phones(rvm::Rule& r, const BreakUses& u, PtrVar start, PtrVar end) {
  if (start.get() == 0 || end.get() == 0) return true;
  std::vector<uint32_t> phones;
  {
    const uint32_t to = r.context(end.get(), u.phone);
    rvm::Walk walk = r.walk();
    for (uint32_t x = r.context(start.get(), u.phone); x != 0 && !r.only_marks_between(x, to, u.phone);
         walk.step()) {
      const uint32_t p = r.next_token(x, u.phone);
      if (p == 0) break;
      phones.push_back(p);
      x = rvm::tok_right(p);
    }
  }
  const uint32_t word_end = r.context(end.get(), u.phone);
  const PtrVar left = r.ptr_local(), right = r.ptr_local();
  for (auto it = phones.rbegin(); it != phones.rend(); ++it) {
    const uint32_t x = *it;
    left.set(r, rvm::tok_left(x));
    right.set(r, rvm::tok_right(x));
    if (r.token_named(x, u.affricate_C) && r.insert(u.C_parts, left, right)) {
      r.mark(u.ghost_C, left, right);
    } else if (r.token_named(x, u.affricate_J) && r.insert(u.J_parts, left, right)) {
      r.mark(u.ghost_J, left, right);
    } else if (r.token_named(x, u.velar_l)) {
      if (r.insert(u.vocalized_l, left, right)) r.mark(u.ghost_L, left, right);
    } else if (r.token_is(x, u.vow) && r.token_is(x, u.nasalized)) {
      const uint32_t next = r.next_token(right.get(), u.phone);
      if (next == 0 || r.token_is(next, u.glid)) continue;
      // A vowel after it takes the glide's place, but not the vowel that
      // opens the next word after a diphthong's nasal e: bem alto, têm
      // um, possuem energia keep their diphthong's glide.
      if (r.token_is(next, u.vow) &&
          !(r.token_named(x, u.diphthong_nasal) && r.only_marks_between(right.get(), word_end, u.phone)))
        continue;
      r.insert_before(u.nasal_glide, right);
      const uint32_t glide = r.next_token(right.get(), u.phone, rvm::leftwards);
      if (glide == 0 || glide == x || !r.token_named(glide, u.nasal_glide)) return false;
      copy_field(u.place, x, glide);
      copy_field(u.backness, x, glide);
    }
  }
  return true;
}

}  // namespace

RVM_SHARED_LOCALS(por_phrase_level_rules, 2);
RVM_SHARED_LOCALS(voicing_assimilation, 2);
RVM_SHARED_LOCALS(break_into_phones, 2);

}  // namespace ptbr::phonology
