// The Mexican Spanish default configuration text: the Castilian text's
// frame and presets under the section "[2.1]", with 31 phonemes: the
// Castilian rows without T and Y, which seseo and the merged palatal leave
// the dialect without.
#include <string>

#include "Engine/Languages/eses61/eses61_program.h"
#include "Engine/Languages/esmx61/esmx61_program.h"
#include "Engine/Runtime/program/rvm_record.h"

namespace esmx61 {
namespace {

const char* const kSection[] = {
    "[2.1]",
    "Path=spkesmx61.syn",
    "Version=6.1",
};

// The phone's symbol as seven character codes (zero-padded), then its
// eight parameters; the registration hands the engine the same rows in the
// same order.
const char* const kPhonemes[] = {
    "Phoneme0=66 0 0 0 0 0 0 10 100 128 25 130 0 0 200",
    "Phoneme1=67 0 0 0 0 0 0 75 125 128 100 130 130 0 200",
    "Phoneme2=68 0 0 0 0 0 0 50 100 128 25 130 130 180 125",
    "Phoneme3=71 0 0 0 0 0 0 50 100 128 75 130 130 0 0",
    "Phoneme4=76 0 0 0 0 0 0 75 150 128 50 130 130 255 0",
    "Phoneme5=78 0 0 0 0 0 0 50 100 128 75 130 130 255 0",
    "Phoneme6=82 0 0 0 0 0 0 75 150 128 50 130 130 255 0",
    "Phoneme7=83 0 0 0 0 0 0 75 125 128 100 130 130 0 200",
    "Phoneme8=97 0 0 0 0 0 0 100 125 128 200 150 130 150 150",
    "Phoneme9=98 0 0 0 0 0 0 0 100 128 0 0 0 0 200",
    "Phoneme10=100 0 0 0 0 0 0 75 150 128 50 130 130 255 0",
    "Phoneme11=101 0 0 0 0 0 0 50 100 128 75 130 175 0 255",
    "Phoneme12=102 0 0 0 0 0 0 10 100 128 25 130 0 0 200",
    "Phoneme13=103 0 0 0 0 0 0 50 100 128 75 130 130 0 0",
    "Phoneme14=105 0 0 0 0 0 0 25 150 128 50 130 130 0 255",
    "Phoneme15=106 0 0 0 0 0 0 50 100 128 75 130 130 0 0",
    "Phoneme16=107 0 0 0 0 0 0 50 100 128 75 130 130 0 0",
    "Phoneme17=108 0 0 0 0 0 0 75 150 128 50 130 130 255 0",
    "Phoneme18=109 0 0 0 0 0 0 0 100 128 0 0 0 0 200",
    "Phoneme19=110 0 0 0 0 0 0 75 150 128 50 130 130 255 0",
    "Phoneme20=111 0 0 0 0 0 0 25 0 130 130 60 60 0 255",
    "Phoneme21=112 0 0 0 0 0 0 0 100 128 0 0 0 0 200",
    "Phoneme22=114 0 0 0 0 0 0 75 150 128 50 130 130 255 0",
    "Phoneme23=115 0 0 0 0 0 0 50 100 128 75 130 130 150 0",
    "Phoneme24=116 0 0 0 0 0 0 75 150 128 50 130 130 255 0",
    "Phoneme25=117 0 0 0 0 0 0 25 0 130 90 60 60 0 255",
    "Phoneme26=119 0 0 0 0 0 0 25 0 130 90 60 60 0 255",
    "Phoneme27=121 0 0 0 0 0 0 25 150 128 50 130 130 0 255",
    "Phoneme28=122 0 0 0 0 0 0 50 100 128 75 130 130 150 0",
    "Phoneme29=164 0 0 0 0 0 0 0 170 128 0 0 0 0 0",
    "Phoneme30=110 103 0 0 0 0 0 50 100 128 75 130 130 0 0",
};

}  // namespace

const std::string& ini_text() {
  static const std::string text = rvm::configuration_text(kSection, eses61::kVoicePresets, kPhonemes);
  return text;
}

}  // namespace esmx61
