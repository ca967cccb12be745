// Two test programs for the native rule kernels, "tstk" (dialect 1.16) and
// "tstl" (dialect 1.17): the same nine streams in the places the kernels
// expect (character counts 0, input characters 1, phones 2, morphs 3,
// words 4, syllables 7, durations 8), and the globals the kernel layouts
// name, laid out in different orders (program L also pads and renames),
// so that one kernel serves both through their own layouts.
#pragma once

#include <cstdint>

#include "Engine/Runtime/kernels/rvm_kernel.h"
#include "Engine/Runtime/program/rvm_lang.h"
#include "Engine/Runtime/program/rvm_program.h"

namespace tstk {

extern rvm_lang lang_k;
extern rvm_lang lang_l;
const rvm::Manifest& manifest_k();
const rvm::Manifest& manifest_l();
// The layouts both programs declare: the US English names, with phone
// code 4 as the exempting manner and field 5 as the phone's `after`.
extern const rvm::KernelLayoutDecl kLayouts;

// The rule table of both programs: native rows.
enum Rule : int { kRuleInsertDur = 0, kRuleCountChars = 1, kRuleLastAccent = 2, kRuleGermanOnset = 3, kRuleCount = 4 };

// Registers both programs; call before the first binding.
void register_programs();

// Stream numbers and field codes of the programs.
enum Stream : int { kCount = 0, kInp = 1, kPhone = 2, kMorph = 3, kWord = 4, kInton = 5, kKlatt = 6, kSyll = 7, kMs = 8 };
// inp: name (letter code), letcase, afterslash, character_type, letter_type.
enum InpField : int { kInpName = 0, kInpCase = 1, kInpLetterType = 4 };
// Letter codes of the inp stream: the letter's byte in the module's
// character list (code i is kLetters[i]).
extern const char kLetters[];
constexpr int kLetterCount = 32;
constexpr uint8_t kSpaceCode = 1;
// phone: name, class, voicing, sonority, manner, after.
enum PhoneField : int { kPhName = 0, kPhClass = 1, kPhManner = 4, kPhAfter = 5 };
constexpr uint8_t kPhoneHash = 51;  // the last phone code, "#"
constexpr uint8_t kMannerVC = 4;
// word: name (running number), annot.
constexpr int kWordAnnot = 1;

}  // namespace tstk
