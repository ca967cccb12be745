// parlandor-speak: the command-line speaker.
//
//   parlandor-speak [options] [TEXT...]      (see usage() below)
//
// A client of the engine library through its public header (and the
// engine's reader of inline controls). Text comes from the arguments, a
// file or standard input and is read and spoken a piece at a time, each
// piece with the controls the text before it left in force; the samples go
// to the output as the voice's callback hands them over, so neither the
// text nor its audio is ever held whole in memory.
//
// With --phonemes or --ipa it speaks nothing: it prints, a line per
// sentence, the phones of the dialect's phonetic printout, in the notation
// of the dialect's rule program or in IPA (the program's mapping, compiled
// in from tools/phones).
//
// With --ssml the text is a speech request's SSML, read by the speech
// provider's own reader (Shared/SSML.h) and spoken segment by segment with
// the prosody of its elements and the silences of its breaks.
//
// The voice functions and the printout are referenced weakly: an engine
// library that does not provide them yet still loads, and the speaker then
// says plainly that no language can speak and exits with status 3, writing
// nothing.
#include <fcntl.h>
#include <sys/stat.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Command/generation/kavro61_languages.h"
#include "Engine/Text/inline_tag.h"
#include "Platform/process_end.h"
#include "Shared/Bridge/pv_bridge.h"
#include "Shared/ParlandorEngine.h"
#include "Shared/SSML.h"
#include "Shared/SpeechRate.h"
#include "tools/engine_notes.h"
#include "tools/inline_controls.h"
#include "tools/output/output.h"
#include "tools/phones/phones.h"
#include "tools/printable.h"
#include "tools/voices.h"

#pragma weak pv_voice_open_lang
#pragma weak pv_voice_speak
#pragma weak pv_voice_close
#pragma weak pv_voice_preset_params
#pragma weak pv_voice_engine_error
#pragma weak pv_text_phonemes_lang
#pragma weak pv_lang_program

namespace {

constexpr int kFailed = 1;       // a failure reading, writing or in the engine
constexpr int kBadUsage = 2;     // bad arguments, or no text to speak
constexpr int kCannotSpeak = 3;  // the language cannot speak in this build
constexpr int kUnreadable = 4;   // text that is not UTF-8, or that the engine refuses
constexpr int32_t kDefaultRate = 22050;
using pv_tools::kDefaultDialect;

using pv_tools::EngineNotes;
using pv_tools::missing_program;
using pv_tools::note_text;
using pv_tools::printable;
using pv_tools::control_at;
using pv_tools::control_may_follow;
using pv_tools::control_view;
using pv_tools::ControlView;
using pv_tools::Fold;
using pv_tools::fold_of;

void complain(const std::string& what) { std::fprintf(stderr, "parlandor-speak: %s\n", what.c_str()); }

// ---- Stopping on SIGINT and SIGTERM ---------------------------------------

// The signal that asked the speaker to stop, 0 while none has. The handler
// only records it: the speaker stops at the engine's next block of samples,
// ends the WAV file it was writing so that its header holds what was
// written, and then ends as the signal would have ended it.
volatile std::sig_atomic_t g_stop = 0;

extern "C" void on_stop_signal(int sig) { g_stop = sig; }

void catch_stop_signals() {
  struct sigaction sa {};
  sa.sa_handler = on_stop_signal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = 0;  // no SA_RESTART: a read of the text that waits gives up
  for (const int sig : {SIGINT, SIGTERM}) {
    struct sigaction was {};
    // A signal the caller had ignored (a background job's SIGINT) stays so.
    if (sigaction(sig, nullptr, &was) == 0 && was.sa_handler != SIG_IGN) sigaction(sig, &sa, nullptr);
  }
}

[[noreturn]] void end_by_signal(int sig) {
  parlandor::platform::keep_coverage_counts();
  std::signal(sig, SIG_DFL);
  std::raise(sig);
  _exit(128 + sig);
}

// ---- Names of dialects and presets --------------------------------------

using pv_tools::dialect_hex;
using pv_tools::find_voice;
using pv_tools::Language;
using pv_tools::language_of;
using pv_tools::parse_long;
using pv_tools::Preset;
using Names = pv_tools::VoiceNames;

const char kVoicesText[] =
#include "voices_text.inc"
    ;

// The dialects the engine serves, in the engine's own index order, and
// every preset.
Names load_names() {
  Names all = pv_tools::parse_voice_names(kVoicesText);
  std::vector<Language> served(static_cast<size_t>(pv_lang_count() > 0 ? pv_lang_count() : 0));
  for (const Language& l : all.languages) {
    const int32_t index = pv_lang_index(l.id);
    if (index >= 0 && static_cast<size_t>(index) < served.size()) served[static_cast<size_t>(index)] = l;
  }
  all.languages.clear();
  for (const Language& l : served)
    if (l.id != 0) all.languages.push_back(l);
  return all;
}

// The sample rates the engine offers: the usual audio rates it accepts.
std::vector<int32_t> offered_rates() {
  static const int32_t kCommon[] = {8000,  11025, 12000, 16000, 22050, 24000,
                                    32000, 44100, 48000, 88200, 96000};
  std::vector<int32_t> rates;
  for (const int32_t r : kCommon)
    if (pv_sample_rate_supported(r) != 0) rates.push_back(r);
  return rates;
}

std::string rate_list() {
  std::string s;
  for (const int32_t r : offered_rates()) s += (s.empty() ? "" : ", ") + std::to_string(r);
  return s;
}

bool voices_built() {
  return pv_voice_open_lang != nullptr && pv_voice_speak != nullptr && pv_voice_close != nullptr &&
         pv_voice_preset_params != nullptr && pv_voice_engine_error != nullptr;
}

void usage(std::FILE* to) {
  std::fprintf(to,
               "usage: parlandor-speak [options] [TEXT...]\n"
               "Speaks TEXT (the arguments joined by spaces), or the text of -f FILE, or standard\n"
               "input, as 16-bit mono audio.\n"
               "  -w, --wav FILE        write a WAV file (- for standard output)\n"
               "      --stdout          the same as -w -\n"
               "      --raw             write bare 16-bit little-endian PCM instead of WAV\n"
               "      --phonemes        no audio: print each sentence's phones on a line, in the\n"
               "                        notation of the language's rule program\n"
               "      --ipa             the same in IPA (with --phonemes: both lines)\n"
               "      --tags            read the inline controls of the text (`vb300, `p500, phonetic\n"
               "                        blocks) as controls rather than as text\n"
               "      --ssml            read the text as SSML, as the speech provider reads a request\n"
               "                        (prosody, breaks, say-as)\n"
               "  -f, --file FILE       speak the text of FILE (UTF-8; - for standard input)\n"
               "  -v, --voice VOICE     a dialect (code, tag or id: engb, en-GB, 0x10001; a language\n"
               "                        alone, such as en, takes its main dialect), a preset\n"
               "                        (tovin, 1..8), both as DIALECT:PRESET, or a voice name\n"
               "                        such as marisel_engb; default enus:1\n"
               "  -s, --speed WPM       speaking rate in words per minute, 70 to 1297\n"
               "  -p, --pitch HZ        pitch baseline in Hz, 40 to 422\n"
               "      --sample-rate HZ  one of %s; default %d\n"
               "      --voices          list the dialects, presets and sample rates\n"
               "  -h, --help            show this help\n"
               "      --version         show the version\n"
               "      --                the rest of the arguments are text\n"
               "A WAV file gets its sizes at the end; on a pipe both sizes in the header are\n"
               "0xFFFFFFFF (length unknown). A file that was there is replaced only when\n"
               "the run succeeds. SIGINT or SIGTERM stops the speech: the WAV file then\n"
               "holds what was spoken, and the status is that of the signal (130, 143).\n"
               "With --tags, the phones of a run after a switch to another language (`l4) are\n"
               "told apart and mapped to IPA with the table of that language's program.\n"
               "Exit status: 0 spoken, 1 a failure reading, writing or in the engine (or\n"
               "phones without IPA), 2 bad arguments or no text to speak, 3 the language\n"
               "cannot speak in this build, 4 text that is not valid UTF-8 or that the\n"
               "engine cannot read.\n",
               rate_list().c_str(), kDefaultRate);
}

int bad_usage(const std::string& why) {
  complain(why);
  return kBadUsage;
}

// The one version of the speaker and its engine library, then the engine
// components' own versions, named as such.
std::string version_line() {
  return std::string("parlandor-speak ") + PV_VERSION + " (engine components: " + pv_engine_description() + ")";
}

void list_voices(const Names& names) {
  std::printf("%s\n", version_line().c_str());
  std::printf("Dialects (-v CODE, TAG or ID):\n");
  for (const Language& l : names.languages)
    std::printf("  %-5s %-6s %-9s %s\n", l.code.c_str(), l.tag.c_str(), dialect_hex(l.id).c_str(),
                l.name.c_str());
  const int32_t served = pv_lang_count();
  if (served != static_cast<int32_t>(names.languages.size()))
    std::printf("  (the engine serves %d dialects; %zu of them have names here)\n", served,
                names.languages.size());
  std::printf(
      "Presets (-v NAME or NUMBER, or DIALECT:PRESET; a voice name outside US English\n"
      "ends in _CODE, as in marisel_engb):\n");
  for (const Preset& p : names.presets)
    std::printf("  %d %-8s %s\n", p.number, p.slug.c_str(), p.kind.c_str());
  std::printf("Sample rates (--sample-rate HZ): %s\n", rate_list().c_str());
  if (!voices_built()) std::printf("No language can speak yet: this engine library has no voices.\n");
}

// Words per minute to the engine's speed units: the engine's rate is
// ((14 v + 1406) v + 70750) / 1000 words a minute at speed v; the bridge
// takes v, so the speaker picks the v whose rate is nearest (the lower one
// on a tie).
int32_t wpm_of(int32_t v) { return ((14 * v + 1406) * v + 70750) / 1000; }

int32_t speed_units_for(long wpm) {
  int32_t best = 0;
  for (int32_t v = 1; v <= 250; ++v)
    if (std::labs(wpm_of(v) - wpm) < std::labs(wpm_of(best) - wpm)) best = v;
  return best;
}

// ---- Text, a piece at a time ---------------------------------------------

// Where the inline control that a cut before byte cut of the text would
// fall inside begins, or npos when none does: such a cut would leave the
// control's start at the end of one piece and its rest, read as words, at
// the start of the next (a phonetic block holds blanks, where cuts fall).
// With more text to come than the view holds, a control that may still be
// running at its end counts as running past the cut: a phonetic block of
// some kilobytes that began before the cut was otherwise cut inside.
size_t control_around(const ControlView& v, size_t cut, bool more) {
  const char* s = v.text.data();
  const size_t n = v.text.size();
  for (size_t i = 0; i < n && v.from[i] < cut;) {
    kavro_inline_tag tag{};
    if (!control_at(s, n, i, &tag)) {
      if (more && control_may_follow(s, n, i)) return v.from[i];
      ++i;
      continue;
    }
    if (v.from[i + tag.length - 1] >= cut) return v.from[i];
    i += tag.length;
  }
  return std::string_view::npos;
}

// Reads a text in pieces of at most kMaxPiece bytes, each cut after a
// sentence end, else a line end, else a space, and never inside a UTF-8
// sequence or an inline control, so that each piece is checked and spoken
// on its own.
class TextPieces {
 public:
  static constexpr size_t kMaxPiece = 16384;

  TextPieces(std::FILE* in, std::string name) : in_(in), name_(std::move(name)) {}

  // A piece in *piece; false at the end or on an error (error() says which).
  bool next(std::string* piece) {
    // One byte more than a piece: a cut at the piece's end must see whether
    // the byte after it continues a UTF-8 sequence.
    while (!eof_ && pending_.size() <= kMaxPiece) {
      char b[4096];
      errno = 0;
      const size_t n = std::fread(b, 1, sizeof b, in_);
      pending_.append(b, n);
      if (n < sizeof b) {
        if (std::ferror(in_)) {
          if (errno == EINTR && g_stop != 0) return false;  // asked to stop while waiting for text
          error_ = name_ + ": cannot read: " + std::strerror(errno != 0 ? errno : EIO);
          return false;
        }
        eof_ = true;
      }
    }
    if (first_) {
      first_ = false;
      if (pending_.rfind("\xEF\xBB\xBF", 0) == 0) {  // a byte-order mark is not text
        pending_.erase(0, 3);
        offset_ = 3;
      }
    }
    if (pending_.empty()) return false;
    const size_t cut = eof_ && pending_.size() <= kMaxPiece ? pending_.size() : cut_point();
    piece->assign(pending_, 0, cut);
    pending_.erase(0, cut);
    if (!check(*piece)) return false;
    offset_ += cut;
    return true;
  }

  const std::string& error() const { return error_; }
  // Whether the error is the text's own (not UTF-8, a zero byte).
  bool unreadable() const { return unreadable_; }

 private:
  // The cut in the first kMaxPiece bytes, moved before a control it would
  // fall inside, or that runs on past what has been read; one that begins
  // the piece is cut as it comes. The fullwidth forms count as any voice
  // but the Greek one reads them: a cut moved before what the voice reads
  // as text loses nothing.
  size_t cut_point() const {
    const ControlView view = control_view(pending_, Fold::ascii);
    size_t cut = cut_before(kMaxPiece);
    for (size_t start; (start = control_around(view, cut, !eof_)) != std::string_view::npos && start > 0;)
      cut = cut_before(start);
    return cut;
  }

  // A cut in the first limit bytes (pending_ holds at least one more).
  size_t cut_before(size_t limit) const {
    const std::string_view v(pending_.data(), limit);
    size_t best = 0;
    for (size_t i = v.size() - 1; i > v.size() / 4; --i) {
      const char c = v[i], p = v[i - 1];
      if ((c == ' ' || c == '\n') && (p == '.' || p == '!' || p == '?' || p == '\n')) return i + 1;
    }
    if ((best = v.rfind('\n')) != std::string_view::npos) return best + 1;
    if ((best = v.rfind(' ')) != std::string_view::npos && best > 0) return best + 1;
    size_t at = v.size();  // pending_ holds at least one byte more
    for (int back = 0; back < 3 && (static_cast<unsigned char>(pending_[at]) & 0xC0) == 0x80; ++back) --at;
    // A combining mark, joiner or variation selector stays with the
    // character it belongs to: the voice composes "e" and U+0301 into one
    // letter, and a cut between them read the mark on its own.
    for (int back = 0; back < 32 && at > 0 && extends_before(at); ++back) {
      --at;
      while (at > 0 && (static_cast<unsigned char>(pending_[at]) & 0xC0) == 0x80) --at;
    }
    // The backslashes before a backquote say whether it begins a control:
    // they stay with it (in every form the voices read as theirs: the
    // fullwidth and the small reverse solidus).
    if (ascii_at(at) != "`") return at;
    size_t run = at;
    while (run > 0) {
      size_t before = run - 1;
      while (before > 0 && (static_cast<unsigned char>(pending_[before]) & 0xC0) == 0x80) --before;
      if (ascii_at(before) != "\\") break;
      run = before;
    }
    return run > 0 ? run : at;
  }

  // The ASCII a voice reads the character at byte at of pending_ as, as
  // the control view reads it; empty for any other character.
  std::string ascii_at(size_t at) const {
    const auto lead = static_cast<unsigned char>(pending_[at]);
    if (lead < 0x80) return std::string(1, static_cast<char>(lead));
    size_t len = 1;
    while (at + len < pending_.size() && (static_cast<unsigned char>(pending_[at + len]) & 0xC0) == 0x80) ++len;
    const ControlView view = control_view(std::string_view(pending_).substr(at, len), Fold::ascii);
    return !view.folded.empty() && view.folded[0] ? view.text : std::string();
  }

  // Whether the character at byte at of pending_ extends the one before
  // it (a mark, a joiner, a variation selector).
  bool extends_before(size_t at) const {
    UChar32 c = 0;
    int32_t i = static_cast<int32_t>(at);
    U8_NEXT(reinterpret_cast<const uint8_t*>(pending_.data()), i, static_cast<int32_t>(pending_.size()), c);
    return c >= 0 && u_hasBinaryProperty(c, UCHAR_GRAPHEME_EXTEND) != 0;
  }

  // Valid UTF-8 without overlong forms, surrogates or code points past
  // U+10FFFF; and no zero byte, which would end the text early.
  bool check(const std::string& s) {
    const auto* b = reinterpret_cast<const unsigned char*>(s.data());
    const size_t n = s.size();
    for (size_t i = 0; i < n;) {
      const unsigned c = b[i];
      size_t len = 0;
      uint32_t cp = 0, min = 0;
      if (c == 0) return fail(i, "holds a zero byte");
      if (c < 0x80) {
        ++i;
        continue;
      }
      if (c >= 0xC2 && c <= 0xDF)
        len = 2, cp = c & 0x1F, min = 0x80;
      else if (c >= 0xE0 && c <= 0xEF)
        len = 3, cp = c & 0x0F, min = 0x800;
      else if (c >= 0xF0 && c <= 0xF4)
        len = 4, cp = c & 0x07, min = 0x10000;
      else
        return fail(i, "is not valid UTF-8");
      if (i + len > n) return fail(i, "is not valid UTF-8");
      for (size_t k = 1; k < len; ++k) {
        if ((b[i + k] & 0xC0) != 0x80) return fail(i, "is not valid UTF-8");
        cp = cp << 6 | (b[i + k] & 0x3F);
      }
      if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return fail(i, "is not valid UTF-8");
      i += len;
    }
    return true;
  }

  bool fail(size_t at, const char* what) {
    error_ = name_ + ": the text " + what + " at byte " + std::to_string(offset_ + at + 1);
    unreadable_ = true;
    return false;
  }

  std::FILE* in_;
  std::string name_;
  std::string pending_;
  std::string error_;
  size_t offset_ = 0;
  bool eof_ = false;
  bool first_ = true;
  bool unreadable_ = false;
};

// Text with nothing but white space is no text to speak, as an empty one:
// the ASCII blanks and the other Unicode white space (no-break, ideographic
// and the other spaces, the line and paragraph separators).
bool blank(const std::string& text) {
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  for (size_t i = 0, n = text.size(); i < n;) {
    const unsigned char b = s[i];
    if (b == ' ' || (b >= '\t' && b <= '\r')) {
      ++i;
      continue;
    }
    uint32_t cp = 0;
    size_t len = b >= 0xE0 && b <= 0xEF ? 3 : b >= 0xC2 && b <= 0xDF ? 2 : 0;
    if (len == 0 || i + len > n) return false;
    cp = b & (len == 2 ? 0x1F : 0x0F);
    for (size_t k = 1; k < len; ++k) cp = cp << 6 | (s[i + k] & 0x3F);
    if (!(cp == 0x85 || cp == 0xA0 || cp == 0x1680 || (cp >= 0x2000 && cp <= 0x200A) || cp == 0x2028 ||
          cp == 0x2029 || cp == 0x202F || cp == 0x205F || cp == 0x3000))
      return false;
    i += len;
  }
  return true;
}

// ---- The controls a text leaves in force ----------------------------------

// With --tags, the inline controls that last past a sentence: a switch to
// another language, the voice controls (pitch, speed, volume, inflection,
// gender, head size, roughness, breathiness, a preset, words per minute),
// the text mode, the dictionary and phrasing switches, and an emphasis no
// word has taken yet. The voice reads each piece as an utterance of its
// own, from its own language and settings; so each piece after the first is
// spoken with the controls the text before it left in force put in front of
// it, and a long text says what it would say whole.
//
// They are kept as the voice reads them (in ASCII), the last of each kind in
// the order the text gave them: a later control of a kind sets everything an earlier
// one of that kind set, so the rest replayed in order leave the voice as the
// text left it, and no more than one of a kind is ever held. The text is read
// with the engine's own reader of the controls.
class CarriedControls {
 public:
  // tags: whether the text's controls are read at all; dialect: the voice's.
  CarriedControls(bool tags, int32_t dialect) : tags_(tags), dialect_(dialect) {}

  // The piece as the voice is to be given it: the controls in force before
  // it in front of it. The piece's own controls are taken in for the next.
  std::string carry(const std::string& piece) {
    if (!tags_) return piece;
    std::string spoken;
    for (const Control& c : kept_) spoken += c.text + ' ';
    read(piece);
    return spoken + piece;
  }

 private:
  struct Control {
    uint32_t type;
    std::string text;
    int32_t dialect;  // a language control's, else 0
  };

  // The dialect of the run the text after the controls kept is in: that
  // of the last switch, else the voice's own.
  int32_t run() const {
    for (const Control& c : kept_)
      if (c.type == KAVRO_TAG_LANGUAGE) return c.dialect;
    return dialect_;
  }

  void read(const std::string& piece) {
    // Read as the voice reads them: without the format characters, one
    // inside a control would otherwise end it, and the control kept would
    // be another (`vs2 for `vs200); and with the characters its fold
    // writes as ASCII so written (the fullwidth forms, the Arabic-Indic
    // digits). A control is kept as it was read, in ASCII, which every
    // voice reads as a control in any run (the Greek voice, in a run of
    // Greek, does not read "｀ｖｖ４０" so, which a run of English before
    // the cut did). A switch into or out of Greek can change what the Greek
    // voice folds: the rest of the piece is then read in the other view.
    pv_tools::ControlViews views(piece);
    Fold fold = fold_of(dialect_, run());
    const ControlView* view = &views.of(fold);
    for (size_t i = 0; i < view->text.size();) {
      const char* s = view->text.data();
      const size_t n = view->text.size();
      kavro_inline_tag tag{};
      if (!control_at(s, n, i, &tag)) {
        // A word takes the emphasis before it.
        const auto c = static_cast<unsigned char>(s[i]);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c >= 0x80)
          drop(KAVRO_TAG_EMPHASIS);
        ++i;
        continue;
      }
      const size_t start = i;
      i += tag.length;
      // The Greek voice reads a switch behind a fullwidth backquote as words.
      const bool words =
          tag.type == KAVRO_TAG_LANGUAGE && view->folded[start] && !pv_tools::fullwidth_switches(dialect_);
      if (tag.type == KAVRO_TAG_PHONES || words) drop(KAVRO_TAG_EMPHASIS);
      if (words || !lasting(tag)) continue;
      drop(tag.type);
      kept_.push_back({tag.type, view->text.substr(start, tag.length),
                       tag.type == KAVRO_TAG_LANGUAGE ? static_cast<int32_t>(tag.value) : 0});
      if (fold_of(dialect_, run()) != fold) {
        const size_t at = view->end_of(i);
        fold = fold_of(dialect_, run());
        view = &views.of(fold);
        i = pv_tools::ControlViews::index_at(*view, at);
      }
    }
  }

  // A pause is over once it is made, and a switch to a dialect the engine
  // knows no rules for (its one list) leaves the language before it in
  // force; the engine keeps an emphasis only up to 4 (and "00").
  static bool lasting(const kavro_inline_tag& tag) {
    switch (tag.type) {
      case KAVRO_TAG_PHONES:
      case KAVRO_TAG_PAUSE:
        return false;
      case KAVRO_TAG_EMPHASIS:
        return tag.value <= 4;
      case KAVRO_TAG_LANGUAGE:
        return kavro61::language_position(static_cast<int32_t>(tag.value)) < kavro61::kLanguageCount;
      default:
        return true;
    }
  }

  void drop(uint32_t type) {
    for (auto it = kept_.begin(); it != kept_.end(); ++it)
      if (it->type == type) {
        kept_.erase(it);
        return;
      }
  }

  bool tags_;
  int32_t dialect_;
  std::vector<Control> kept_;
};

// ---- Audio output --------------------------------------------------------

// Writes the samples as they come to the output (tools/output): a WAV
// header whose sizes are set at the end when the output can be written
// again from its start; otherwise (a pipe) the header of streamed WAV.
struct AudioOut {
  pv_tools::OutputFile file;
  bool wav = true;
  uint64_t bytes = 0;
  bool too_long = false;  // more samples than a WAV file can hold

  static constexpr uint64_t kWavLimit = 0xFFFFFFFFull - 36;

  int error() const { return file.error(); }

  // The header: with the sizes so far, or those of streamed WAV. Written
  // first as a placeholder, and again with the sizes at the end when the
  // output can be written from its start again.
  std::optional<std::vector<uint8_t>> header(int32_t rate, bool streamed) const {
    return pv_tools::wav_header(bytes / 2, rate, streamed);
  }

  bool begin(int32_t rate) {
    if (!wav) return true;
    const auto h = header(rate, !file.seekable());
    return h && file.write(h->data(), h->size());
  }

  static int32_t take(const int16_t* samples, int32_t count, void* user) {
    auto* out = static_cast<AudioOut*>(user);
    if (g_stop != 0) return 1;
    if (count <= 0) return 0;
    if (out->wav && out->file.seekable() && out->bytes + 2ull * static_cast<uint64_t>(count) > kWavLimit) {
      out->too_long = true;
      return 1;
    }
    unsigned char b[2 * 2048];
    for (int32_t done = 0; done < count;) {
      const int32_t n = count - done < 2048 ? count - done : 2048;
      for (int32_t i = 0; i < n; ++i) {
        const auto v = static_cast<uint16_t>(samples[done + i]);
        b[2 * i] = static_cast<unsigned char>(v);
        b[2 * i + 1] = static_cast<unsigned char>(v >> 8);
      }
      if (!out->file.write(b, 2 * static_cast<size_t>(n))) return 1;
      done += n;
    }
    out->bytes += 2ull * static_cast<uint64_t>(count);
    return 0;
  }

  // ms of silence at the rate, as samples of zero; false when the output
  // stops taking them.
  bool silence(long long ms, int32_t rate) {
    static const int16_t kZeros[2048] = {};
    for (long long left = ms * rate / 1000; left > 0;) {
      const auto n = static_cast<int32_t>(left < 2048 ? left : 2048);
      if (take(kZeros, n, this) != 0) return false;
      left -= n;
    }
    return true;
  }

  // The header's sizes, then the file under its own name.
  bool finish(int32_t rate) {
    if (wav && file.seekable()) {
      // The sizes fit: take() stops the audio at what a WAV file holds.
      const auto h = header(rate, false);
      if (h) file.rewrite_start(h->data(), h->size());
    }
    return file.finish();
  }
};

struct Options {
  std::vector<std::string> words;
  std::string text_file, wav_file, voice;
  bool to_stdout = false, raw = false, list = false, help = false, version = false;
  bool phonemes = false, ipa = false, tags = false, ssml = false;
  bool have_speed = false, have_pitch = false, have_rate = false;
  long speed = 0, pitch = 0, rate = kDefaultRate;
};

// Parses the arguments; an empty result means they are good.
std::string parse(int argc, char** argv, Options* o) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i], value;
    bool has_value = false;
    if (a.rfind("--", 0) == 0 && a.find('=') != std::string::npos) {
      value = a.substr(a.find('=') + 1);
      a = a.substr(0, a.find('='));
      has_value = true;
    } else if (a.size() > 2 && a[0] == '-' && a[1] != '-' && std::strchr("wfvsp", a[1]) != nullptr) {
      // A short option's value may follow it in the same argument (-s180),
      // as getopt takes it.
      value = a.substr(2);
      a = a.substr(0, 2);
      has_value = true;
    }
    // The option's value: after "=", or the next argument.
    auto need = [&]() -> bool {
      if (has_value) return true;
      if (i + 1 >= argc) return false;
      value = argv[++i];
      return true;
    };
    if (has_value &&
        (a == "--help" || a == "--version" || a == "--voices" || a == "--stdout" || a == "--raw" ||
         a == "--phonemes" || a == "--ipa" || a == "--tags" || a == "--ssml"))
      return a + " takes no value";
    auto number = [&](long* out) { return parse_long(value, out); };
    if (a == "--") {
      for (++i; i < argc; ++i) o->words.emplace_back(argv[i]);
    } else if (a == "-h" || a == "--help") {
      o->help = true;
    } else if (a == "--version") {
      o->version = true;
    } else if (a == "--voices") {
      o->list = true;
    } else if (a == "--stdout") {
      o->to_stdout = true;
    } else if (a == "--raw") {
      o->raw = true;
    } else if (a == "--phonemes") {
      o->phonemes = true;
    } else if (a == "--ipa") {
      o->ipa = true;
    } else if (a == "--tags") {
      o->tags = true;
    } else if (a == "--ssml") {
      o->ssml = true;
    } else if (a == "-w" || a == "--wav") {
      if (!need() || value.empty()) return a + " needs a file name";
      if (value == "-")
        o->to_stdout = true;
      else
        o->wav_file = value;
    } else if (a == "-f" || a == "--file") {
      if (!need() || value.empty()) return a + " needs a file name";
      o->text_file = value;
    } else if (a == "-v" || a == "--voice") {
      if (!need() || value.empty()) return a + " needs a voice";
      o->voice = value;
    } else if (a == "-s" || a == "--speed") {
      if (!need()) return a + " needs a speed in words per minute";
      if (!number(&o->speed) || o->speed < 70 || o->speed > 1297)
        return "the speed must be 70 to 1297 words per minute, not \"" + printable(value) + "\"";
      o->have_speed = true;
    } else if (a == "-p" || a == "--pitch") {
      if (!need()) return a + " needs a pitch in Hz";
      if (!number(&o->pitch) || o->pitch < 40 || o->pitch > 422)
        return "the pitch must be 40 to 422 Hz, not \"" + printable(value) + "\"";
      o->have_pitch = true;
    } else if (a == "--sample-rate") {
      if (!need()) return a + " needs a rate in Hz";
      if (!number(&o->rate) || o->rate > INT32_MAX ||
          pv_sample_rate_supported(static_cast<int32_t>(o->rate)) == 0)
        return "the sample rate must be one of " + rate_list() + " Hz, not \"" + printable(value) + "\"";
      o->have_rate = true;
    } else if (a.size() > 1 && a[0] == '-') {
      return "unknown option \"" + printable(a) + "\" (parlandor-speak --help lists the options)";
    } else {
      o->words.push_back(a);
    }
  }
  return "";
}

// ---- SSML ----------------------------------------------------------------

// An SSML request, read by the speech provider's reader and spoken a
// segment at a time as the provider speaks it: each segment under the
// prosody its elements give, a break's silence right after it, and a
// sentence's or paragraph's pause before the next segment that speaks
// (none at the end).
class SsmlSegments {
 public:
  explicit SsmlSegments(const std::string& ssml)
      : segments_(parlandor::SSML::segments(ssml)), rate_(parlandor::SSML::rateFraction(ssml)) {}

  // The speed factor the request's own rate asks for (a prosody tag's
  // percentage, as the provider reads it), 1 without one: it scales the
  // voice's speed, -s or the preset's, as a host's rate scales a voice's.
  double speed() const { return rate_ ? parlandor::SpeechRate::factor(*rate_) : 1; }

  // Whether any segment has text to speak.
  bool speaks() const {
    for (const parlandor::SSML::Segment& s : segments_)
      if (!blank(s.text)) return true;
    return false;
  }

  // The voice's request, which every segment's is made from.
  void begin(const pv_request& request) {
    base_ = request;
    ratio_ = pv_effective_speed(&request.voice, request.prosody.speed);
  }

  // The next segment that speaks, its text and request, and the silence
  // to write before it; false at the end, with the silence the last
  // breaks ask for.
  bool next(std::string* text, pv_request* request, long long* silence) {
    *silence = breaks_;
    breaks_ = 0;
    while (at_ < segments_.size()) {
      const parlandor::SSML::Segment& s = segments_[at_++];
      const bool speaks = !blank(s.text);
      if (speaks) {
        *silence += pending_;
        pending_ = 0;
        *text = s.text;
        *request = parlandor::ParlandorEngine::segmentRequest(base_, s.prosody);
      }
      if (s.pause.hasBreak) {
        (speaks ? breaks_ : *silence) += parlandor::SSML::breakPauseMs(s.pause, ratio_);
      } else if (s.pause.boundary != parlandor::SSML::Boundary::none) {
        pending_ = parlandor::SSML::boundaryPauseMs(s.pause.boundary, s.text, ratio_,
                                                    parlandor::SSML::BoundaryPauses::normal);
      }
      if (speaks) return true;
    }
    return false;
  }

 private:
  std::vector<parlandor::SSML::Segment> segments_;
  std::optional<double> rate_;
  std::size_t at_ = 0;
  pv_request base_{};
  double ratio_ = 1;
  long long breaks_ = 0, pending_ = 0;
};

// ---- Phones instead of audio ---------------------------------------------

// The program that speaks the dialect, as the engine names it: its IPA
// mapping lies in that program's folder, whatever the language's code
// (Latin American Spanish is spoken by esmx61).
std::string program_of(int32_t dialect) {
  const char* name = pv_lang_program != nullptr ? pv_lang_program(dialect) : nullptr;
  return name != nullptr ? name : dialect_hex(dialect);
}

// The phones of the engine's printout, a line per sentence. A run after a
// switch to another language is in the notation of that language's
// program: its phones are split and mapped to IPA with that program's
// table, loaded when a run first needs it.
class PhonePrinter {
 public:
  PhonePrinter(int32_t dialect, const Options& o) : dialect_(dialect), o_(o) {}

  // The table of the program that speaks the dialect; null when it has
  // none or a bad one, with the complaint in error() and the exit status
  // in status().
  const pv_phones::PhoneMap* table(int32_t dialect) {
    for (const Table& t : tables_)
      if (t.dialect == dialect) return &t.map;
    Table t{dialect, program_of(dialect), {}, {}};
    const Names names = load_names();
    const Language* language = language_of(names, dialect);
    const std::string name = t.program + " of " + (language != nullptr ? language->name : dialect_hex(dialect));
    const pv_phones::MapStatus found = pv_phones::program_phone_map(t.program, name, &t.map, &error_);
    if (found != pv_phones::MapStatus::found) {
      status_ = found == pv_phones::MapStatus::none ? kCannotSpeak : kFailed;
      return nullptr;
    }
    tables_.push_back(std::move(t));
    return &tables_.back().map;
  }

  // Prints the lines of a piece of the text. The engine's printout holds a
  // line per sentence, where the rule program ended it ("Dr. Smith" goes
  // on), so the rules read each sentence once and each line has the phones
  // the audio of the piece says. A piece is the audio's piece, with the
  // controls in force before it in front of it: the text around its cut is
  // read as the audio reads it, in the language the text before it left in
  // force.
  // False when the engine gave no printout (failure() says why) or a run's
  // program has no table (error() says why).
  bool piece(const std::string& text) {
    if (!printout(text)) return false;
    const std::string_view printed(buffer_.data());
    int32_t in_force = dialect_;
    for (size_t at = 0; at < printed.size();) {
      size_t end = printed.find('\n', at);
      if (end == std::string_view::npos) end = printed.size();
      if (!print(printed.substr(at, end - at), &in_force)) return false;
      at = end + 1;
    }
    return true;
  }

  // The dialect's printout of text in buffer_, which grows to hold it;
  // false when the engine gave none. The buffer starts large enough for
  // the printout of most texts, so that the rules need not run twice.
  bool printout(const std::string& text) {
    const size_t likely = 32 * text.size() + 4096;
    if (buffer_.size() < likely) buffer_.resize(likely);
    for (;;) {
      failure_ = pv_text_phonemes_lang(text.c_str(), dialect_, buffer_.data(), static_cast<int32_t>(buffer_.size()));
      if (failure_ < 0) return false;
      if (static_cast<size_t>(failure_) < buffer_.size()) return true;
      buffer_.resize(static_cast<size_t>(failure_) + 1);
    }
  }

  int32_t failure() const { return failure_; }
  const std::string& error() const { return error_; }
  int status() const { return status_; }
  // What the tables lack, a line for each program that lacks a phone.
  std::vector<std::string> unmapped_messages() const {
    std::vector<std::string> said;
    for (const Table& t : tables_)
      if (!t.unmapped.empty()) said.push_back(pv_phones::unmapped_message(t.program, t.unmapped));
    return said;
  }

 private:
  struct Table {
    int32_t dialect;
    std::string program;
    pv_phones::PhoneMap map;
    std::vector<std::string> unmapped;
  };

  // Prints the lines of a sentence's printout, each of its stretches in
  // the notation of its own language's program; nothing for a sentence
  // without words.
  bool print(std::string_view sentence, int32_t* in_force) {
    std::string notation, ipa;
    for (const pv_phones::LanguageStretch& stretch : pv_phones::language_stretches(sentence, in_force)) {
      const pv_phones::PhoneMap* map = table(stretch.dialect);
      if (map == nullptr) return false;
      const pv_phones::Words words = pv_phones::printout_phones(stretch.text, *map);
      if (words.empty()) continue;
      std::vector<std::string>* unmapped = nullptr;
      for (Table& t : tables_)
        if (t.dialect == stretch.dialect) unmapped = &t.unmapped;
      const std::string between = notation.empty() ? "" : " | ";
      // The notation is the program's own and needs no IPA: only an IPA line
      // is wanting when the mapping lacks a phone.
      notation += between + pv_phones::phone_line(words, *map, false, nullptr);
      ipa += between + pv_phones::phone_line(words, *map, true, unmapped);
    }
    if (notation.empty()) return true;
    if (o_.phonemes) std::printf("%s\n", notation.c_str());
    if (o_.ipa) std::printf("%s\n", ipa.c_str());
    return true;
  }

  int32_t dialect_;
  const Options& o_;
  std::vector<Table> tables_;
  std::vector<char> buffer_;
  std::string error_;
  int status_ = 0;
  int32_t failure_ = 0;
};

// The printout of an empty text, which fails only where the dialect has
// no program, with the engine's notes of it in said.
bool probe_printout(PhonePrinter& printer, std::vector<std::string>* said) {
  EngineNotes notes;
  notes.begin();
  const bool probed = printer.printout("");
  *said = notes.end();
  return probed;
}

// Whether a program the engine said is not built is the voice's own
// language's, not that of a language the text switched to: a printout of
// no text fails only where the dialect itself has no program. Where the
// library gives no printouts this cannot be told, and the voice's own is
// taken.
bool own_program_missing(int32_t dialect, const Options& o) {
  if (pv_text_phonemes_lang == nullptr) return true;
  PhonePrinter printer(dialect, o);
  // The engine's notes of the probe are not the user's.
  std::vector<std::string> said;
  return !probe_printout(printer, &said);
}

// --phonemes and --ipa over the text's pieces, the first of them in piece.
int print_phones(const Options& o, int32_t dialect, const Language* language, TextPieces& pieces,
                 std::string piece) {
  const std::string language_name = language != nullptr ? language->name : dialect_hex(dialect);
  if (pv_text_phonemes_lang == nullptr) {
    complain("no language can give its phones yet: this engine library has no phonetic printouts (" +
             language_name + ")");
    return kCannotSpeak;
  }
  PhonePrinter printer(dialect, o);
  // An empty text first: a dialect the engine has no program for fails
  // here, before any line is printed.
  // The engine's own note of a program not built is folded into the one
  // line said here.
  std::vector<std::string> said;
  if (!probe_printout(printer, &said)) {
    const std::string missing = missing_program(said);
    complain("the engine gives no phones of " + language_name + " yet: " +
             (missing.empty() ? "it made no phonetic printout (status " + std::to_string(printer.failure()) + ")"
                              : missing));
    return kCannotSpeak;
  }
  for (const std::string& note : said) std::fprintf(stderr, "%s\n", note.c_str());
  // The voice's own table, before any line too.
  if (printer.table(dialect) == nullptr) {
    complain(printer.error());
    return printer.status();
  }
  CarriedControls carried(o.tags, dialect);
  EngineNotes notes;
  do {
    // A switch in the text to a language whose program is not built fails
    // the whole printout; the engine's note names that language, where the
    // voice's own would mislead.
    notes.begin();
    const bool printed = printer.piece(carried.carry(piece));
    const std::vector<std::string> piece_said = notes.end();
    const std::string piece_missing = printed ? std::string() : missing_program(piece_said);
    if (piece_missing.empty())
      for (const std::string& note : piece_said) std::fprintf(stderr, "%s\n", note.c_str());
    if (!printed) {
      if (!printer.error().empty()) {
        complain(printer.error());
        return printer.status();
      }
      if (!piece_missing.empty()) {
        complain("the engine gives no phones of the text: " + piece_missing);
        return kCannotSpeak;
      }
      complain("the engine failed to give the phones of " + language_name + " (status " +
               std::to_string(printer.failure()) + ")");
      return kFailed;
    }
  } while (pieces.next(&piece));
  if (!pieces.error().empty()) {
    complain(pieces.error());
    return pieces.unreadable() ? kUnreadable : kFailed;
  }
  if (std::fflush(stdout) != 0) {
    complain(std::string("standard output: cannot write: ") + std::strerror(errno));
    return kFailed;
  }
  const std::vector<std::string> unmapped = printer.unmapped_messages();
  for (const std::string& line : unmapped) complain(line);
  return unmapped.empty() ? 0 : kFailed;
}

// The same file, reached by two names.
bool same_file(const std::string& a, const std::string& b) {
  struct stat sa, sb;
  return stat(a.c_str(), &sa) == 0 && stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
         sa.st_ino == sb.st_ino;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  const std::string problem = parse(argc, argv, &o);
  if (!problem.empty()) return bad_usage(problem);
  if (o.help) {
    usage(stdout);
    return 0;
  }
  if (o.version) {
    std::printf("%s\n", version_line().c_str());
    return 0;
  }
  const Names names = load_names();
  if (o.list) {
    list_voices(names);
    return 0;
  }

  int32_t dialect = kDefaultDialect, preset = 1;
  bool chosen = false;
  if (!o.voice.empty() && !find_voice(names, o.voice, &dialect, &preset, &chosen)) {
    // A dialect the speaker has a name for but the engine does not serve
    // cannot speak in this build; it is no unknown voice.
    const Names all = pv_tools::parse_voice_names(kVoicesText);
    if (find_voice(all, o.voice, &dialect, &preset)) {
      complain("the engine serves no voices of " + language_of(all, dialect)->name + " (" +
               language_of(all, dialect)->code + "); parlandor-speak --voices lists the dialects it serves");
      return kCannotSpeak;
    }
    return bad_usage("unknown voice \"" + printable(o.voice) + "\" (parlandor-speak --voices lists them)");
  }
  if (chosen) {
    const Language* l = language_of(names, dialect);
    complain("\"" + printable(o.voice) + "\" chose " + l->name + " (" + l->code + ", " + l->tag + ")");
  }
  if (!o.words.empty() && !o.text_file.empty())
    return bad_usage("give the text as arguments or with -f, not both");
  const bool phones = o.phonemes || o.ipa;
  if (o.ssml && phones) return bad_usage("--ssml reads a request for audio: leave out --phonemes and --ipa");
  if (phones && (!o.wav_file.empty() || o.to_stdout || o.raw || o.have_speed || o.have_pitch || o.have_rate))
    return bad_usage("--phonemes and --ipa print no audio: leave out -w, --stdout, --raw, -s, -p and --sample-rate");
  if (!phones && o.wav_file.empty() == !o.to_stdout)
    return bad_usage(o.to_stdout ? "give -w FILE or --stdout, not both"
                                 : "no output: give -w FILE or --stdout");
  if (o.to_stdout && isatty(STDOUT_FILENO))
    return bad_usage("standard output is a terminal: redirect it, or write a file with -w FILE");
  const bool text_from_stdin = o.words.empty() && (o.text_file.empty() || o.text_file == "-");
  if (!o.text_file.empty() && o.text_file != "-" && same_file(o.text_file, o.wav_file))
    return bad_usage("the output file is the text file");

  // The text source: the arguments, a file or standard input.
  std::string joined;
  std::FILE* in = nullptr;
  std::string in_name;
  if (!o.words.empty()) {
    for (const std::string& w : o.words) joined += (joined.empty() ? "" : " ") + w;
    in_name = "the arguments";
    in = joined.empty() ? nullptr : fmemopen(joined.data(), joined.size(), "r");
    if (in == nullptr) return bad_usage("no text to speak");
  } else if (text_from_stdin) {
    in = stdin;
    in_name = "standard input";
    if (isatty(STDIN_FILENO)) complain("reading the text from the terminal; end it with Ctrl-D");
  } else {
    in_name = printable(o.text_file, 200);
    struct stat st;
    if (stat(o.text_file.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
      complain(in_name + ": is a directory");
      return kFailed;
    }
    in = std::fopen(o.text_file.c_str(), "rb");
    if (in == nullptr) {
      complain(in_name + ": cannot read: " + std::strerror(errno));
      return kFailed;
    }
  }
  auto close_in = [&] {
    if (in != nullptr && in != stdin) std::fclose(in);
    in = nullptr;
  };
  catch_stop_signals();
  const mode_t mask = umask(0);
  umask(mask);

  // The first piece with something in it: text of white space alone is no
  // text, as an empty one is.
  TextPieces pieces(in, in_name);
  std::string piece;
  do {
    if (pieces.next(&piece)) continue;
    close_in();
    if (g_stop != 0) end_by_signal(g_stop);
    if (!pieces.error().empty()) {
      complain(pieces.error());
      return pieces.unreadable() ? kUnreadable : kFailed;
    }
    complain("no text to speak");
    return kBadUsage;
  } while (blank(piece));

  // An SSML request is read whole: its elements may run over any cut.
  std::optional<SsmlSegments> ssml;
  if (o.ssml) {
    std::string request_text = piece;
    while (pieces.next(&piece)) request_text += piece;
    close_in();
    if (g_stop != 0) end_by_signal(g_stop);
    if (!pieces.error().empty()) {
      complain(pieces.error());
      return pieces.unreadable() ? kUnreadable : kFailed;
    }
    ssml.emplace(request_text);
    if (!ssml->speaks()) {
      complain("no text to speak in the SSML");
      return kBadUsage;
    }
  }

  // The inline controls of the text are read as the engine's switch says.
  if (o.tags) pv_set_voice_tags(1);
  const Language* language = language_of(names, dialect);
  if (phones) {
    const int code = print_phones(o, dialect, language, pieces, piece);
    close_in();
    return code;
  }
  const std::string language_name = language != nullptr ? language->name : dialect_hex(dialect);
  const std::string voice_name = language_name + ", preset " + std::to_string(preset);
  if (!voices_built()) {
    close_in();
    complain("no language can speak yet: this engine library has no voices (" + voice_name + ", " +
             std::to_string(o.rate) + " Hz); nothing was written");
    return kCannotSpeak;
  }
  pv_voice* voice = pv_voice_open_lang(preset, dialect);
  if (voice == nullptr) {
    close_in();
    complain("the engine cannot speak " + voice_name +
             " yet: it opened no voice for it; nothing was written");
    return kCannotSpeak;
  }

  pv_request request{};
  if (pv_voice_preset_params(voice, &request.voice) != 0) {
    pv_voice_close(voice);
    close_in();
    complain("the engine gave no parameters for " + voice_name + "; nothing was written");
    return kFailed;
  }
  if (o.have_speed) request.voice.speed = speed_units_for(o.speed);
  if (o.have_pitch) request.voice.pitch_baseline = static_cast<int32_t>(std::lround(pv_pitch_dial(o.pitch)));
  request.prosody = {ssml ? ssml->speed() : 1, 0, 1, 1};
  request.sample_rate = static_cast<int32_t>(o.rate);

  if (g_stop != 0) {
    pv_voice_close(voice);
    close_in();
    end_by_signal(g_stop);
  }
  AudioOut out;
  out.wav = !o.raw;
  const std::string out_name = o.to_stdout ? std::string("standard output") : printable(o.wav_file, 200);
  const std::string cannot_open = out.file.open(o.to_stdout ? std::string() : o.wav_file, mask);
  if (!cannot_open.empty()) {
    complain(out_name + ": " + cannot_open);
    pv_voice_close(voice);
    close_in();
    return kFailed;
  }

  std::string failure;
  int failure_code = kFailed;
  if (!out.begin(request.sample_rate)) failure = out_name + ": cannot write: " + std::strerror(out.error());
  // What is spoken next: a piece of the text with the voice's request, or
  // an SSML segment with its own after the silence before it.
  pv_request spoken = request;
  auto write_silence = [&](long long ms) {
    if (failure.empty() && !out.silence(ms, request.sample_rate) && !out.too_long && out.error() != 0)
      failure = out_name + ": cannot write: " + std::strerror(out.error());
  };
  CarriedControls carried(o.tags, dialect);
  if (!ssml) piece = carried.carry(piece);
  if (ssml) {
    ssml->begin(request);
    long long before = 0;
    ssml->next(&piece, &spoken, &before);
    write_silence(before);
  }
  while (failure.empty() && g_stop == 0) {
    EngineNotes notes;
    notes.begin();
    const int32_t rc = pv_voice_speak(voice, piece.c_str(), &spoken, AudioOut::take, &out);
    const std::vector<std::string> said = notes.end();
    if (g_stop != 0) break;
    if (out.too_long) {
      failure = out_name + ": the audio is longer than a WAV file holds at " + std::to_string(o.rate) + " Hz";
    } else if (out.error() != 0) {
      failure = out_name + ": cannot write: " + std::strerror(out.error());
    } else if (rc != 0) {
      int32_t status = 0, detail = 0;
      pv_voice_engine_error(voice, &status, &detail);
      // The engine's notes, told in the failure's one line.
      const std::string missing = missing_program(said);
      std::string engine = "engine status " + std::to_string(status) + ", detail " + std::to_string(detail);
      for (const std::string& note : said) engine += "; " + note_text(note);
      if (!missing.empty()) {
        // A switch in the text to a language whose program is not built is
        // told by that language; the voice's own would mislead.
        failure = "the engine cannot speak " +
                  (own_program_missing(dialect, o) ? language_name : std::string("the text")) + ": " + missing;
        failure_code = kCannotSpeak;
      } else if (status == -1 && detail == 2) {
        // Status -1 with detail 2 is text the engine's admission refused.
        failure = "the engine cannot read the text (" + voice_name + "; " + engine + ")";
        failure_code = kUnreadable;
      } else if (status == -2 && detail == 5) {
        // Detail 5: a sentence's speech ran past what its clock holds.
        failure = "the engine cannot time a sentence this long (over about 214 s of speech; " + voice_name + "; " +
                  engine + ")";
      } else if (status == -2 && detail == 4) {
        // Detail 4: a rule of the program failed on this text. The language
        // speaks; the engine failed on it (status 1), and what followed the
        // error was not spoken.
        failure = "the rules of " + language_name + " raised an error on the text, which was not all spoken (" +
                  voice_name + "; " + engine + ")";
      } else {
        failure = "the engine failed to speak " + voice_name + " (" + engine + ")";
      }
    } else {
      // What the engine noted on an utterance it spoke goes on as it said it.
      for (const std::string& note : said) std::fprintf(stderr, "%s\n", note.c_str());
      if (ssml) {
        long long before = 0;
        const bool more = ssml->next(&piece, &spoken, &before);
        write_silence(before);
        if (!more) break;
        continue;
      }
      if (!pieces.next(&piece)) {
        if (!pieces.error().empty() && g_stop == 0) {
          failure = pieces.error();
          if (pieces.unreadable()) failure_code = kUnreadable;
        }
        break;
      }
      piece = carried.carry(piece);
    }
  }
  pv_voice_close(voice);
  close_in();
  const bool ours = !out.file.in_place();
  if (failure.empty() && !out.finish(request.sample_rate))
    failure = out_name + ": cannot write: " + std::strerror(out.error());

  if (!failure.empty()) {
    out.file.discard();
    complain(failure +
             (ours ? "; " + out_name + " was not written" : "; the audio on " + out_name + " is incomplete"));
    return failure_code;
  }
  if (const int stop = g_stop; stop != 0) {
    complain(std::string("stopped by ") + (stop == SIGINT ? "SIGINT" : "SIGTERM") + "; " + out_name +
             " holds the audio spoken before it");
    end_by_signal(stop);
  }
  // Digits, symbols or a script the language's rules do not read yet, or
  // punctuation alone, give no sound: said, so that an empty file is not
  // taken for speech, but no failure, since the language itself speaks.
  if (out.bytes == 0) complain("the text gave no sound in " + voice_name + "; " + out_name + " holds none");
  return 0;
}
