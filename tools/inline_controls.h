// The inline controls of a text as a voice reads them, for the tools that
// look at a text before the engine does: the speaker, which cuts a long
// text into pieces and carries the controls in force across the cuts, and
// the speech-dispatcher module, which refuses a message the engine would
// fail. The controls are read with the engine's own reader.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Text/inline_tag.h"
#include "Engine/Text/unicode_admission.h"
#include "Shared/Bridge/pv_format_chars.h"

namespace pv_tools {

// Which fullwidth forms of ASCII (U+FF01..U+FF5E) a voice reads as their
// ASCII characters where it looks for controls. A voice that takes
// single-byte text gets all of them as ASCII, so that "｀vs200",
// "｀ｖｓ２００" and "｀l3" are the controls `vs200 and `l3 there. The
// Greek voice gets the text as written: in a run of Greek its front takes
// a fullwidth backquote for a backquote, but the rest of a control only as
// ASCII; a run it was switched out of (with a backquote) is admitted with
// all of them as ASCII. Either way the text's runs were cut before, so
// for the Greek voice a switch behind a fullwidth backquote is words.
enum class Fold { ascii, backquote };

inline constexpr int32_t kGreek = 0x120000;  // the Greek dialect

// The fold of a voice of the dialect voice in a run of the dialect run.
inline Fold fold_of(int32_t voice, int32_t run) {
  return voice == kGreek && run == kGreek ? Fold::backquote : Fold::ascii;
}

// Whether a switch to another language written with a fullwidth backquote
// switches a voice of the dialect.
inline bool fullwidth_switches(int32_t voice) { return voice != kGreek; }

// The text as a voice reads its inline controls: without the format
// characters that text preparation and admission drop, so that "`vs2", a
// soft hyphen or zero-width space and "00" are the one control `vs200
// there, and with the fullwidth forms the fold names as ASCII. from[i] is
// where byte i of the result lies in the text. The text need not be valid
// UTF-8: only a whole sequence of such a character is dropped or folded.
struct ControlView {
  std::string text;
  std::vector<size_t> from;
  std::vector<bool> folded;  // byte i stands for a three-byte fullwidth form

  // Where in the text the bytes of the result before byte j end (j > 0).
  size_t end_of(size_t j) const { return from[j - 1] + (folded[j - 1] ? 3 : 1); }
};

inline ControlView control_view(std::string_view text, Fold fold) {
  ControlView v;
  v.text.reserve(text.size());
  v.from.reserve(text.size());
  v.folded.reserve(text.size());
  const auto* b = reinterpret_cast<const unsigned char*>(text.data());
  for (size_t i = 0; i < text.size();) {
    // The two- and three-byte sequence at i, if whole.
    size_t len = 0;
    uint32_t cp = 0;
    if (b[i] >= 0xC2 && b[i] <= 0xDF && i + 1 < text.size() && (b[i + 1] & 0xC0) == 0x80) {
      len = 2;
      cp = (b[i] & 0x1Fu) << 6 | (b[i + 1] & 0x3Fu);
    } else if (b[i] >= 0xE0 && b[i] <= 0xEF && i + 2 < text.size() && (b[i + 1] & 0xC0) == 0x80 &&
               (b[i + 2] & 0xC0) == 0x80) {
      len = 3;
      cp = (b[i] & 0x0Fu) << 12 | (b[i + 1] & 0x3Fu) << 6 | (b[i + 2] & 0x3Fu);
    }
    if (len > 0 && (pv_bridge::is_format_char(cp) || pv::text::dropped_format(cp))) {
      i += len;
      continue;
    }
    if (len == 3 && (cp == 0xFF40 || (fold == Fold::ascii && cp >= 0xFF01 && cp <= 0xFF5E))) {
      v.text += static_cast<char>(cp - 0xFEE0);
      v.from.push_back(i);
      v.folded.push_back(true);
      i += 3;
      continue;
    }
    v.text += text[i];
    v.from.push_back(i++);
    v.folded.push_back(false);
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

// The inline control that begins at byte i of s (n bytes), as the
// engine's reader reads it; false, with tag untouched, where none begins.
inline bool control_at(const char* s, size_t n, size_t i, kavro_inline_tag* tag) {
  if (s[i] != '`' || pv::text::inline_escaped(s, i)) return false;
  kavro_inline_tag read{};
  kavro_inline_tag_read(&read, s + i, n - i, 0);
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
