// The stem repair's entry in the rule table: the word tables its repairs
// read are the program's data, handed to the native repair with the stem.
#include "Engine/Languages/dede61/dede61_stems.h"
#include "Engine/Languages/dede61/words/words.h"
#include "Engine/Runtime/program/rvm_handles.h"

namespace dede61::words {
namespace {

#define REPAIR_STEM_USES(X)                                                                     \
  X(Text, samt, "repair.samt")                                                                  \
  X(Text, touch, "repair.touch")                                                                \
  X(Text, vierund, "repair.vierund")                                                            \
  X(Text, unter, "nominal_prefix_head.unter")                                                   \
  X(Text, ueber, "nominal_prefix_head.ueber")                                                   \
  X(Texts, under_heads, "nominal_prefix_head.under01..nominal_prefix_head.under28")             \
  X(Texts, upper_heads, "nominal_prefix_head.upper01..nominal_prefix_head.upper32")             \
  X(Texts, head_endings, "nominal_prefix_head.ending1..nominal_prefix_head.ending3")            \
  X(Texts, units, "repair_number_onset.unit1..repair_number_onset.unit5")                       \
  X(Texts, tens, "repair_number_onset.ten1..repair_number_onset.ten8")                          \
  X(Texts, number_endings, "repair_number_onset.ending1..repair_number_onset.ending6")          \
  X(Texts, ch_roots, "repair_ch_compound.root1..repair_ch_compound.root4")                      \
  X(Text, auswahl, "repair_ch_compound.auswahl")
RVM_USES(RepairStemUses, REPAIR_STEM_USES);

// What the repair reads of the use-list, word by word and table by table.
#define REPAIR_WORDS(W) W(samt) W(touch) W(vierund) W(unter) W(ueber) W(auswahl)
#define REPAIR_TABLES(T) \
  T(under_heads) T(upper_heads) T(head_endings) T(units) T(tens) T(number_endings) T(ch_roots)

RepairWord word_of(const rvm::use::Text& t) { return RepairWord{t.data(), t.count}; }
std::vector<RepairWord> words_of(const rvm::use::Texts& family) {
  std::vector<RepairWord> out;
  out.reserve(family.member.size());
  for (const rvm::use::Text& t : family) out.push_back(word_of(t));
  return out;
}

// The stem between the two positions, repaired; its answer is not the
// pipeline's.
bool repair_stem(rvm::Rule& r, const RepairStemUses& u, rvm::PtrVar start, rvm::PtrVar end) {
  RepairTables t;
#define REPAIR_WORD(n) t.n = word_of(u.n);
#define REPAIR_TABLE(n) t.n = words_of(u.n);
  REPAIR_WORDS(REPAIR_WORD)
  REPAIR_TABLES(REPAIR_TABLE)
#undef REPAIR_WORD
#undef REPAIR_TABLE
  r.native(repair_stem_with, start.get(), end.get(), &t);
  return true;
}

}  // namespace

RVM_SHARED(repair_stem);

}  // namespace dede61::words
