// "tstu": a small program with five streams of the US English program's
// shape (inp, phone, word, inton_phr, morph) that carries real rules of
// different kinds in the rule form, as the acceptance test of the form:
// the question-phrase rule and the wh-word break detector of the phrase
// stage, the starting nucleus duration with its decision tables, and part
// of the letter rule for i. The rules they call are small stand-ins that
// the tests steer through globals.
#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Runtime/program/rvm_form.h"
#include "Engine/Runtime/program/rvm_lang.h"
#include "Engine/Runtime/program/rvm_program.h"

namespace tsu {

extern rvm_lang lang;
const rvm::Manifest& manifest();
// Binds the program once, outside the registry (so that the registry's
// tests see only A and B); true when it is bound.
bool bind_program();

// Stream numbers of the chart, and the value numbers the tests build with.
enum Stream : int { kInp = 0, kPhone = 1, kWord = 2, kPhrase = 3, kMorph = 4 };

// Rule-table indexes.
enum Rule : int {
  kQuestionPhrase = 0,
  kWhWord = 1,
  kStartDur = 2,
  kIRules = 10,
  kLettersInWord = 13,
  kLettersInMorph = 14,
  kLetters = 15,
};

// A segment duration the stand-in of insert_dur was asked for.
struct Segment {
  int32_t ms_raw;  // a real
  uint32_t from, to;
  int16_t kind;
};
extern std::vector<Segment> segments;

// A rule body of another file than the declaration list that names it.
RVM_SHARED_DECL(phone_inserted);
// Letter counts inside the fence their views declare.
RVM_SHARED_DECL(letters_in_word);
RVM_SHARED_DECL(letters_in_morph);
RVM_SHARED_DECL(letters);

}  // namespace tsu
