// The inline controls of a text as a voice reads them, for the tools that
// look at a text before the engine does: the speaker, which cuts a long
// text into pieces and carries the controls in force across the cuts, and
// the speech-dispatcher module, which refuses a message the engine would
// fail. The controls are read as the voice applies them.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Text/inline_tag.h"
#include "Engine/Text/unicode_admission.h"
#include "Shared/Bridge/pv_bridge.h"
#include "Shared/Bridge/pv_format_chars.h"

namespace pv_tools {

// How a voice reads the characters of a text where it looks for controls.
// A voice that takes single-byte text reads each as the bridge's fold
// (pv_text_fold_lang) writes it: the fullwidth forms of ASCII, the
// Arabic-Indic digits, the presentation forms of brackets and the small
// reverse solidus as the ASCII they stand for, so that "｀vs200",
// "｀ｖｓ２００", "`vs٢٠٠" and "`﹇hE﹈" are the controls `vs200 and `[hE]
// there. The Greek voice gets the text as written: in a run of Greek its
// front takes a fullwidth backquote for a backquote, but the rest of a
// control only as ASCII; a run it was switched out of (with a backquote)
// is admitted with all of them as ASCII. Either way the text's runs were
// cut before, so for the Greek voice a switch behind a fullwidth backquote
// is words.
enum class Fold { ascii, backquote };

inline constexpr int32_t kGreek = 0x120000;  // the Greek dialect

// The fold of a voice of the dialect voice in a run of the dialect run.
inline Fold fold_of(int32_t voice, int32_t run) {
  return voice == kGreek && run == kGreek ? Fold::backquote : Fold::ascii;
}

// Whether a switch to another language written with a fullwidth backquote
// switches a voice of the dialect.
inline bool fullwidth_switches(int32_t voice) { return voice != kGreek; }

inline constexpr uint32_t kFullwidthBackquote = 0xFF40;

// The ASCII the bridge's fold writes for the character of the UTF-8 bytes
// given, as a voice that takes single-byte text reads it; empty where it
// writes anything else. UK English stands for those voices: their
// characters are all read alike (but German's low quotes, which no control
// holds), and it has no prepass, which would read a lone character as a
// word. A fullwidth backquote is a backquote to every voice that reads
// controls; the fold writes it so only while the voice tags are on, which
// a tool looking at a text need not have set.
inline std::string ascii_fold(std::string_view character) {
  const std::string c(character);
  char out[32];
  const int32_t n = pv_text_fold_lang(c.c_str(), 0x10001, out, static_cast<int32_t>(sizeof out));
  if (n <= 0 || n >= static_cast<int32_t>(sizeof out) - 1) return {};
  for (int32_t k = 0; k < n; ++k)
    if (out[k] <= ' ' || out[k] > '~') return {};
  return std::string(out, static_cast<size_t>(n));
}

// The text as a voice reads its inline controls: without the format
// characters that text preparation and admission drop, so that "`vs2", a
// soft hyphen or zero-width space and "00" are the one control `vs200
// there, and with the characters the fold reads as ASCII so written.
// from[i] is where byte i of the result lies in the text. The text need
// not be valid UTF-8: only a whole sequence of such a character is dropped
// or folded.
struct ControlView {
  std::string text;
  std::vector<size_t> from;
  std::vector<bool> folded;    // byte i stands for a character written otherwise
  std::vector<uint8_t> width;  // the text's bytes that end with byte i

  // Where in the text the bytes of the result before byte j end (j > 0).
  size_t end_of(size_t j) const { return from[j - 1] + width[j - 1]; }
};

inline ControlView control_view(std::string_view text, Fold fold) {
  ControlView v;
  v.text.reserve(text.size());
  v.from.reserve(text.size());
  v.folded.reserve(text.size());
  v.width.reserve(text.size());
  // What the fold writes for each character met, asked once.
  std::map<uint32_t, std::string> asked;
  const auto* b = reinterpret_cast<const unsigned char*>(text.data());
  for (size_t i = 0; i < text.size();) {
    // The two-, three- and four-byte sequence at i, if whole.
    size_t len = 0;
    uint32_t cp = 0;
    const size_t lead = b[i] >= 0xC2 && b[i] <= 0xDF ? 2 : b[i] >= 0xE0 && b[i] <= 0xEF ? 3 : b[i] >= 0xF0 && b[i] <= 0xF4 ? 4 : 0;
    if (lead > 0 && i + lead <= text.size()) {
      len = lead;
      cp = b[i] & (0x7Fu >> lead);
      for (size_t k = 1; k < lead && len > 0; ++k) {
        if ((b[i + k] & 0xC0) != 0x80) len = 0;
        cp = cp << 6 | (b[i + k] & 0x3Fu);
      }
    }
    if (len > 0 && (pv_bridge::is_format_char(cp) || pv::text::dropped_format(cp))) {
      i += len;
      continue;
    }
    std::string as;
    if (len > 0 && cp == kFullwidthBackquote) {
      as = "`";
    } else if (len > 0 && fold == Fold::ascii) {
      auto found = asked.find(cp);
      if (found == asked.end()) found = asked.emplace(cp, ascii_fold(text.substr(i, len))).first;
      as = found->second;
    }
    if (!as.empty()) {
      for (size_t k = 0; k < as.size(); ++k) {
        v.text += as[k];
        v.from.push_back(i);
        v.folded.push_back(true);
        // A cut between the bytes the fold wrote falls before the character.
        v.width.push_back(static_cast<uint8_t>(k + 1 == as.size() ? len : 0));
      }
      i += len;
      continue;
    }
    v.text += text[i];
    v.from.push_back(i++);
    v.folded.push_back(false);
    v.width.push_back(1);
  }
  return v;
}

// A text's views under the two folds, each made when first asked for: a
// reader whose fold changes inside the text goes on in the other view
// where it was (index_at), so that a text of many such switches is still
// read once over, not once from each switch to its end.
class ControlViews {
 public:
  explicit ControlViews(std::string_view text) : text_(text) {}

  const ControlView& of(Fold fold) {
    std::optional<ControlView>& v = views_[fold == Fold::ascii ? 0 : 1];
    if (!v) v = control_view(text_, fold);
    return *v;
  }

  // The first byte of view v that lies at or after byte offset of the text.
  static size_t index_at(const ControlView& v, size_t offset) {
    return static_cast<size_t>(std::lower_bound(v.from.begin(), v.from.end(), offset) - v.from.begin());
  }

 private:
  std::string_view text_;
  std::optional<ControlView> views_[2];
};

// The inline control that begins at byte i of s (n bytes), as the voice
// applies it: "`vs300" is a control (the voice speaks at 250), "`ts02" is
// words; false, with tag untouched, where none begins.
inline bool control_at(const char* s, size_t n, size_t i, kavro_inline_tag* tag) {
  if (s[i] != '`' || pv::text::inline_escaped(s, i)) return false;
  kavro_inline_tag read{};
  pv::text::inline_control_read(&read, s + i, n - i);
  if (read.type == KAVRO_TAG_NONE || read.length == 0) return false;
  *tag = read;
  return true;
}

// Whether the backquote at byte i of s (n bytes), which begins no control
// in those bytes, may begin one once the text after them is read: a
// phonetic block not closed yet, or a command whose letters, digits and
// points run to the end.
inline bool control_may_follow(const char* s, size_t n, size_t i) {
  if (s[i] != '`' || pv::text::inline_escaped(s, i)) return false;
  if (i + 1 < n && s[i + 1] == '[') {
    for (size_t k = i + 2; k < n; ++k)
      if (s[k] == '\0' || s[k] == '[' || s[k] == '`' || s[k] == ']') return false;
    return true;
  }
  for (size_t k = i + 1; k < n; ++k)
    if (!((s[k] >= 'a' && s[k] <= 'z') || (s[k] >= '0' && s[k] <= '9') || s[k] == '.')) return false;
  return true;
}

}  // namespace pv_tools
