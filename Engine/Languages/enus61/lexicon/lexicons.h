// The US English program's pronouncing dictionaries as one set: every
// lexicon text of the program's folder, loaded once when the program is
// bound and shared, read-only, by all its instances.
//
// A rule names a dictionary as it names an action dictionary of its data
// (a use::Dictionary handle, "roots1a"); the set answers for that number.
// The dictionaries' keys are spelled in characters; a span of the chart is
// read through the key stream's one-character value names.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Languages/enus61/lexicon/lexicon.h"
#include "Engine/Runtime/program/rvm_data.h"
#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_program.h"

namespace enus61 {

struct LexiconSet {
  std::vector<Lexicon> dictionaries;
  std::vector<const char*> files;  // each dictionary's file, as embedded
  // The character of each value of the key stream's name field (0: a value
  // no key can hold), and the key and phone streams' names.
  char letters[256] = {};
  std::string key_stream, phone_stream;

  const Lexicon* by_number(int32_t number) const;
  std::size_t bytes() const;
};

// Loads every embedded file whose name ends in ".lex", in the files'
// order: a lexicon text, or the packed image the build makes of one (used
// in place). The header of each names its key and phone streams (which
// must be the same for all) and its dictionary number (one file per
// number).
// False with error naming the file and line on the first bad file; out is
// then incomplete.
bool load_lexicons(const rvm::EmbeddedFile* files, const rvm::StreamDecl* streams, int stream_count,
                   LexiconSet* out, std::string* error);

// The manifest's numbers of the set's dictionaries ("dictionary:<name>"),
// so that rule bodies reach them by name; each names its file, so binding
// refuses a dictionary no rule uses.
void lexicon_numbers(const LexiconSet& set, std::vector<rvm::NumberDecl>* out);

// The set of a language record, as its binder registered it; null when it
// has none.
void register_lexicons(const rvm_lang* lang, const LexiconSet* set);
const LexiconSet* lexicons_of(const rvm_lang* lang);

// Looks the key-stream tokens between two pointer variables up in the
// dictionary of the language in force. Marks that do not delimit a range
// of the key stream are a rule error, as for an action dictionary; a span
// holding a character no key can hold, or longer than any key, is a miss.
bool lexicon_find(rvm::Rule& r, const rvm::use::Dictionary& d, int32_t key_stream, void* from_cell, void* to_cell,
                  LexiconEntry* out);
template <class P, class Q>
bool lexicon_find(rvm::Rule& r, const rvm::use::Dictionary& d, int32_t key_stream, const P& from, const Q& to,
                  LexiconEntry* out) {
  return lexicon_find(r, d, key_stream, from.cell(r), to.cell(r), out);
}

}  // namespace enus61
