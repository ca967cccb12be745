// The UK English default configuration text: NUL-ended items, a section
// of the language-independent settings and the program's own section,
// whose header item begins with four line feeds, then 0xFF and NUL. It
// differs from US English's only in its own section: its header and
// synthesis data, and a phoneme list that has the phones with codes 64 and
// 76 and not the one with code 70.
#include <string>

#include "Engine/Languages/engb61/engb61_program.h"
#include "Engine/Runtime/program/rvm_record.h"

namespace engb61 {
namespace {

const char* const kSection[] = {
    "[1.1]",
    "Path=spkengb61.syn",
    "Version=6.1",
};

// The voice presets: gender, head size, pitch baseline, pitch fluctuation,
// roughness, breathiness, speed, volume.
const char* const kPresets[] = {
    "Voice1=0 50 65 30 0 0 50 92",
    "Voice2=1 50 81 30 0 50 50 100",
    "Voice3=1 22 93 35 0 0 50 90",
    "Voice4=0 86 56 47 0 0 50 93",
    "Voice5=0 50 69 34 0 0 70 92",
    "Voice6=1 56 89 35 0 40 70 95",
    "Voice7=1 45 68 30 3 40 50 90",
    "Voice8=0 30 61 44 18 20 50 90",
};

// The phonemes: the character code of the phone's symbol, then its fourteen
// values.
const char* const kPhonemes[] = {
    "Phoneme0=64 0 0 0 0 0 0 75 150 128 140 150 130 150 100",
    "Phoneme1=65 0 0 0 0 0 0 75 150 128 100 130 175 200 125",
    "Phoneme2=68 0 0 0 0 0 0 50 100 128 25 130 130 180 125",
    "Phoneme3=69 0 0 0 0 0 0 50 100 128 75 130 175 0 125",
    "Phoneme4=71 0 0 0 0 0 0 50 100 128 75 130 130 0 0",
    "Phoneme5=72 0 0 0 0 0 0 50 75 128 100 150 130 0 100",
    "Phoneme6=73 0 0 0 0 0 0 50 100 128 50 130 175 0 125",
    "Phoneme7=76 0 0 0 0 0 0 75 150 128 50 130 130 255 0",
    "Phoneme8=82 0 0 0 0 0 0 75 100 128 75 130 0 0 150",
    "Phoneme9=83 0 0 0 0 0 0 75 125 128 100 130 130 0 200",
    "Phoneme10=84 0 0 0 0 0 0 50 100 128 25 130 130 180 125",
    "Phoneme11=85 0 0 0 0 0 0 25 0 130 90 60 60 0 255",
    "Phoneme12=88 0 0 0 0 0 0 10 50 128 50 130 0 0 0",
    "Phoneme13=90 0 0 0 0 0 0 75 125 128 100 130 130 0 200",
    "Phoneme14=97 0 0 0 0 0 0 100 125 128 200 150 130 150 150",
    "Phoneme15=98 0 0 0 0 0 0 0 100 128 0 0 0 0 200",
    "Phoneme16=99 0 0 0 0 0 0 25 0 130 150 60 60 0 255",
    "Phoneme17=100 0 0 0 0 0 0 75 150 128 50 130 130 255 0",
    "Phoneme18=101 0 0 0 0 0 0 50 100 128 75 130 175 0 255",
    "Phoneme19=102 0 0 0 0 0 0 10 100 128 25 130 0 0 200",
    "Phoneme20=103 0 0 0 0 0 0 50 100 128 75 130 130 0 0",
    "Phoneme21=105 0 0 0 0 0 0 25 150 128 50 130 130 0 255",
    "Phoneme22=107 0 0 0 0 0 0 50 100 128 75 130 130 0 0",
    "Phoneme23=108 0 0 0 0 0 0 75 150 128 50 130 130 255 0",
    "Phoneme24=109 0 0 0 0 0 0 0 100 128 0 0 0 0 200",
    "Phoneme25=110 0 0 0 0 0 0 75 150 128 50 130 130 255 0",
    "Phoneme26=111 0 0 0 0 0 0 25 0 130 130 60 60 0 255",
    "Phoneme27=112 0 0 0 0 0 0 0 100 128 0 0 0 0 200",
    "Phoneme28=114 0 0 0 0 0 0 75 50 128 75 130 0 0 175",
    "Phoneme29=115 0 0 0 0 0 0 50 100 128 75 130 130 150 0",
    "Phoneme30=116 0 0 0 0 0 0 75 150 128 50 130 130 255 0",
    "Phoneme31=117 0 0 0 0 0 0 25 0 130 90 60 60 0 255",
    "Phoneme32=118 0 0 0 0 0 0 10 100 128 25 130 0 0 200",
    "Phoneme33=119 0 0 0 0 0 0 25 0 130 90 60 60 0 255",
    "Phoneme34=120 0 0 0 0 0 0 10 50 128 75 130 0 0 0",
    "Phoneme35=121 0 0 0 0 0 0 25 150 128 50 130 130 0 255",
    "Phoneme36=122 0 0 0 0 0 0 50 100 128 75 130 130 150 0",
    "Phoneme37=164 0 0 0 0 0 0 0 170 128 0 0 0 0 0",
};

}  // namespace

const std::string& ini_text() {
  // Never destroyed: a detached engine thread may still read it while the
  // process exits.
  static const std::string& text = *new std::string(rvm::configuration_text(kSection, kPresets, kPhonemes));
  return text;
}

}  // namespace engb61
