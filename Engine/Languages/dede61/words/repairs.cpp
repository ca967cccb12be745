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

RepairWord word_of(const rvm::use::Text& t) { return RepairWord{t.data(), t.count}; }
std::vector<RepairWord> words_of(const rvm::use::Texts& family) {
  std::vector<RepairWord> out;
  for (const rvm::use::Text& t : family) out.push_back(word_of(t));
  return out;
}

// The stem between the two positions, repaired; its answer is not the
// pipeline's.
bool repair_stem(rvm::Rule& r, const RepairStemUses& u, rvm::PtrVar start, rvm::PtrVar end) {
  RepairTables t;
  t.samt = word_of(u.samt);
  t.touch = word_of(u.touch);
  t.vierund = word_of(u.vierund);
  t.unter = word_of(u.unter);
  t.ueber = word_of(u.ueber);
  t.auswahl = word_of(u.auswahl);
  t.under_heads = words_of(u.under_heads);
  t.upper_heads = words_of(u.upper_heads);
  t.head_endings = words_of(u.head_endings);
  t.units = words_of(u.units);
  t.tens = words_of(u.tens);
  t.number_endings = words_of(u.number_endings);
  t.ch_roots = words_of(u.ch_roots);
  r.native(repair_stem_with, start.get(), end.get(), &t);
  return true;
}

}  // namespace

RVM_SHARED(repair_stem);

}  // namespace dede61::words
