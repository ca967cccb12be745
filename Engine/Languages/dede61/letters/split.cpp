// The diphthongs and affricates the letter rules made as one phone become
// two for the speech stage, both marked with the pair they came from; a
// diphthong keeps its glottal onset on both halves.
#include "Engine/Languages/dede61/letters/letters.h"

namespace dede61::letters {
namespace {

using rvm::PtrVar;
using Text = rvm::use::Text;

#define SPLIT_USES(X)                         \
  X(Stream, phone, "phone")                   \
  X(Stream, morph, "morph")                   \
  X(Fences, fence, "letters.fence")           \
  X(Value, glot, "phone.after=glot")          \
  X(Value, ghost_aj, "phone.diaph_ghost=+aj") \
  X(Value, ghost_aw, "phone.diaph_ghost=+aw") \
  X(Value, ghost_oj, "phone.diaph_ghost=+oj") \
  X(Value, ghost_P, "phone.diaph_ghost=+P")   \
  X(Value, ghost_T, "phone.diaph_ghost=+T")   \
  X(Value, ghost_C, "phone.diaph_ghost=+C")   \
  X(Value, ghost_J, "phone.diaph_ghost=+J")   \
  X(Ptr, word_start, "cur_word_start")        \
  X(Ptr, word_end, "cur_word_end")            \
  X(Ptr, phone_start, "cur_phone_start")      \
  X(Ptr, phone_end, "cur_phone_end")          \
  X(Text, aj, "letter_phone.aj")              \
  X(Text, aw, "letter_phone.aw")              \
  X(Text, oj, "letter_phone.oj")              \
  X(Text, P, "letter_phone.P")                \
  X(Text, T, "letter_phone.T")                \
  X(Text, C, "letter_phone.C")                \
  X(Text, J, "letter_phone.J")                \
  X(Text, A_j, "split_phone.A_j")             \
  X(Text, A_w, "split_phone.A_w")             \
  X(Text, O_j, "split_phone.O_j")             \
  X(Text, p_f, "split_phone.p_f")             \
  X(Text, t_s, "split_phone.t_s")             \
  X(Text, t_S, "split_phone.t_S")             \
  X(Text, d_Z, "split_phone.d_Z")
RVM_USES(SplitUses, SPLIT_USES);

struct Split {
  Text SplitUses::*phone;
  Text SplitUses::*parts;
  rvm::use::Value SplitUses::*ghost;
  bool keeps_onset;  // the diphthongs keep a glottal onset on both halves
};
constexpr Split kSplits[] = {
    {&SplitUses::aj, &SplitUses::A_j, &SplitUses::ghost_aj, true},
    {&SplitUses::aw, &SplitUses::A_w, &SplitUses::ghost_aw, true},
    {&SplitUses::oj, &SplitUses::O_j, &SplitUses::ghost_oj, true},
    {&SplitUses::P, &SplitUses::p_f, &SplitUses::ghost_P, false},
    {&SplitUses::T, &SplitUses::t_s, &SplitUses::ghost_T, false},
    {&SplitUses::C, &SplitUses::t_S, &SplitUses::ghost_C, false},
    {&SplitUses::J, &SplitUses::d_Z, &SplitUses::ghost_J, false},
};

bool break_into_stanger_phones(rvm::Rule& r, const SplitUses& u) {
  // The word's end where the phone stream has it: the walk never splits a
  // phone of the next word.
  const uint32_t end = r.context(u.word_end.get(r), u.phone, rvm::leftwards);
  const PtrVar from{u.phone_start.cell(r)}, to{u.phone_end.cell(r)};
  from.set(r, u.word_start.get(r));
  for (rvm::Walk steps = r.walk();; steps.step()) {
    const uint32_t token = r.cross(from, u.phone, rvm::rightwards, rvm::Fencing::fenced, to, &from);
    if (token == 0 || r.only_marks_between(end, from.get(), u.phone)) break;
    const bool onset = r.token_is(token, u.glot);
    for (const Split& s : kSplits) {
      if (!r.token_named(token, u.*s.phone)) continue;
      if (!r.insert(u.*s.parts, from, to)) continue;
      r.mark(u.*s.ghost, from, to);
      if (s.keeps_onset && onset) r.mark(u.glot, from, to);
      break;
    }
    if (r.only_marks_between(to.get(), end, u.phone) || to.get() == end) break;
    from.set(r, to.get());
  }
  return true;
}

}  // namespace

RVM_SHARED(break_into_stanger_phones);

}  // namespace dede61::letters
