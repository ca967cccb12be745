// The generated word tables in the record the morphology reads them
// through (a test hands the morphology a fixture record instead).
#include <iterator>

#include "Engine/GermanVoice/morphology.h"
#include "Engine/GermanVoice/word_tables.h"
#include "Engine/Text/german_reference_lexicon.h"

namespace german_voice::word_tables {
namespace morphology_tables_data {
namespace {

namespace m = german_voice::morphology;

// The roots and inflection rows are the lookups' own (word_tables.cpp);
// the constituent classes and observed verbs are asked through the
// lookups' entries, so the record carries no copy of them. The analysers' tables keep only rows the reference
// lexicon confirms, so one may come out empty: each of those begins with an
// empty row that no table includes.
constexpr m::role_row kEnForms[] = {
    {},
#include "Engine/GermanVoice/data/en_forms.inc"
};
constexpr m::contextual_stem_row kContextualStems[] = {
    {},
#include "Engine/GermanVoice/data/contextual_stems.inc"
};
constexpr m::weak_verb_row kWeakVerbs[] = {
    {},
#include "Engine/GermanVoice/data/weak_verbs.inc"
};
constexpr m::role_row kUngDerivations[] = {
    {},
#include "Engine/GermanVoice/data/ung_derivations.inc"
};
constexpr m::role_row kErDerivations[] = {
    {},
#include "Engine/GermanVoice/data/er_derivations.inc"
};
constexpr m::role_row kEnHeads[] = {
    {},
#include "Engine/GermanVoice/data/en_heads.inc"
};
constexpr m::role_row kWeakEndings[] = {
    {},
#include "Engine/GermanVoice/data/weak_endings.inc"
};
constexpr m::role_row kElContractions[] = {
    {},
#include "Engine/GermanVoice/data/el_contractions.inc"
};
template <typename Table, typename Row, std::size_t N>
constexpr Table after_first(const Row (&rows)[N]) {
  return {rows + 1, N - 1};
}

}  // namespace
}  // namespace morphology_tables_data

const german_voice::morphology::tables& morphology_tables() {
  namespace d = morphology_tables_data;
  namespace m = german_voice::morphology;
  static const m::tables tables{
      {german_voice::roots().rows, german_voice::roots().count},
      {german_voice::inflections().rows, german_voice::inflections().count},
      d::after_first<m::role_table>(d::kEnForms),
      d::after_first<m::contextual_stem_table>(d::kContextualStems),
      d::after_first<m::weak_verb_table>(d::kWeakVerbs),
      d::after_first<m::role_table>(d::kUngDerivations),
      d::after_first<m::role_table>(d::kErDerivations),
      d::after_first<m::role_table>(d::kEnHeads),
      d::after_first<m::role_table>(d::kWeakEndings),
      d::after_first<m::role_table>(d::kElContractions),
      pv::text::reference_view(),
  };
  return tables;
}

}  // namespace german_voice::word_tables
