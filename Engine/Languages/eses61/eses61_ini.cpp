// The Castilian Spanish default configuration text: NUL-ended items, a
// section of the language-independent settings (carried, though the
// engine reads only the first language's) and the program's own section,
// whose header item begins with four line feeds, then 0xFF and NUL.
#include <string>

#include "Engine/Languages/eses61/eses61_program.h"
#include "Engine/Runtime/program/rvm_record.h"

namespace eses61 {
namespace {

const char* const kSection[] = {
    "[2.0]",
    "Path=spkeses61.syn",
    "Version=6.1",
};



}  // namespace

// The voice presets, the same in the two Spanish programs: gender, head size, pitch baseline, pitch fluctuation,
// roughness, breathiness, speed, volume.
const char* const kVoicePresets[8] = {
    "Voice1=0 50 65 30 0 0 50 92",
    "Voice2=1 50 81 30 0 50 50 100",
    "Voice3=1 22 93 35 0 0 50 90",
    "Voice4=0 86 56 47 0 0 50 93",
    "Voice5=0 50 69 34 0 0 70 92",
    "Voice6=1 56 89 35 0 40 70 95",
    "Voice7=1 45 68 30 3 40 50 90",
    "Voice8=0 30 61 44 18 20 50 90",
};

// The 33 phonemes: the phone's symbol as seven character codes (zero-padded),
// then its eight parameters; the registration hands the engine the same rows
// in the same order.
const char* const kPhonemes[33] = {
    "Phoneme0=66 0 0 0 0 0 0 10 100 128 25 130 0 0 200",
    "Phoneme1=67 0 0 0 0 0 0 75 125 128 100 130 130 0 200",
    "Phoneme2=68 0 0 0 0 0 0 50 100 128 25 130 130 180 125",
    "Phoneme3=71 0 0 0 0 0 0 50 100 128 75 130 130 0 0",
    "Phoneme4=76 0 0 0 0 0 0 75 150 128 50 130 130 255 0",
    "Phoneme5=78 0 0 0 0 0 0 50 100 128 75 130 130 255 0",
    "Phoneme6=82 0 0 0 0 0 0 75 150 128 50 130 130 255 0",
    "Phoneme7=83 0 0 0 0 0 0 75 125 128 100 130 130 0 200",
    "Phoneme8=84 0 0 0 0 0 0 50 100 128 25 130 130 180 125",
    "Phoneme9=89 0 0 0 0 0 0 25 150 128 50 130 130 0 255",
    "Phoneme10=97 0 0 0 0 0 0 100 125 128 200 150 130 150 150",
    "Phoneme11=98 0 0 0 0 0 0 0 100 128 0 0 0 0 200",
    "Phoneme12=100 0 0 0 0 0 0 75 150 128 50 130 130 255 0",
    "Phoneme13=101 0 0 0 0 0 0 50 100 128 75 130 175 0 255",
    "Phoneme14=102 0 0 0 0 0 0 10 100 128 25 130 0 0 200",
    "Phoneme15=103 0 0 0 0 0 0 50 100 128 75 130 130 0 0",
    "Phoneme16=105 0 0 0 0 0 0 25 150 128 50 130 130 0 255",
    "Phoneme17=106 0 0 0 0 0 0 50 100 128 75 130 130 0 0",
    "Phoneme18=107 0 0 0 0 0 0 50 100 128 75 130 130 0 0",
    "Phoneme19=108 0 0 0 0 0 0 75 150 128 50 130 130 255 0",
    "Phoneme20=109 0 0 0 0 0 0 0 100 128 0 0 0 0 200",
    "Phoneme21=110 0 0 0 0 0 0 75 150 128 50 130 130 255 0",
    "Phoneme22=111 0 0 0 0 0 0 25 0 130 130 60 60 0 255",
    "Phoneme23=112 0 0 0 0 0 0 0 100 128 0 0 0 0 200",
    "Phoneme24=114 0 0 0 0 0 0 75 150 128 50 130 130 255 0",
    "Phoneme25=115 0 0 0 0 0 0 50 100 128 75 130 130 150 0",
    "Phoneme26=116 0 0 0 0 0 0 75 150 128 50 130 130 255 0",
    "Phoneme27=117 0 0 0 0 0 0 25 0 130 90 60 60 0 255",
    "Phoneme28=119 0 0 0 0 0 0 25 0 130 90 60 60 0 255",
    "Phoneme29=121 0 0 0 0 0 0 25 150 128 50 130 130 0 255",
    "Phoneme30=122 0 0 0 0 0 0 50 100 128 75 130 130 150 0",
    "Phoneme31=164 0 0 0 0 0 0 0 170 128 0 0 0 0 0",
    "Phoneme32=110 103 0 0 0 0 0 50 100 128 75 130 130 0 0",
};

const std::string& ini_text() {
  // Never destroyed: a detached engine thread may still read it while the
  // process exits.
  static const std::string& text = *new std::string(rvm::configuration_text(kSection, kVoicePresets, kPhonemes));
  return text;
}

}  // namespace eses61
