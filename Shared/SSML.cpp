#include "Shared/SSML.h"

#include <unicode/brkiter.h>
#include <unicode/regex.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "Platform/icu_regex.h"
#include "Shared/UnicodeText.h"

namespace parlandor::SSML {

namespace {

using icu::UnicodeString;

UnicodeString u(const std::string& utf8) { return UnicodeString::fromUTF8(utf8); }

std::string utf8(const UnicodeString& s) {
  std::string out;
  s.toUTF8String(out);
  return out;
}

std::unique_ptr<icu::RegexMatcher> matcher(const std::string& pattern, uint32_t flags,
                                           const UnicodeString& input) {
  return platform::regex_matcher(pattern, flags, input);
}

// Every occurrence of `from` replaced, in one pass (ICU's own replacement
// moves the tail at each occurrence).
UnicodeString replacing(const UnicodeString& s, const UnicodeString& from, const UnicodeString& to) {
  UnicodeString out;
  int32_t copied = 0;
  for (int32_t at = s.indexOf(from); at >= 0; at = s.indexOf(from, copied)) {
    out.append(s, copied, at - copied).append(to);
    copied = at + from.length();
  }
  return out.append(s, copied, s.length() - copied);
}

// Every match of the pattern replaced by what `with` makes of it; nothing
// when the expression cannot be built or runs out of time.
std::optional<UnicodeString> replaceAll(const std::string& pattern, uint32_t flags,
                                        const UnicodeString& input,
                                        const std::function<UnicodeString(icu::RegexMatcher&)>& with) {
  auto m = matcher(pattern, flags, input);
  if (!m) return std::nullopt;
  UnicodeString out;
  int32_t copied = 0;
  UErrorCode status = U_ZERO_ERROR;
  while (m->find(status) && U_SUCCESS(status)) {
    int32_t start = m->start(status);
    int32_t end = m->end(status);
    out.append(input, copied, start - copied);
    out.append(with(*m));
    copied = end;
  }
  if (U_FAILURE(status)) return std::nullopt;
  out.append(input, copied, input.length() - copied);
  return out;
}

UnicodeString group(icu::RegexMatcher& m, int32_t n) {
  UErrorCode status = U_ZERO_ERROR;
  UnicodeString g = m.group(n, status);
  return U_SUCCESS(status) ? g : UnicodeString();
}

std::string lower(const std::string& s) {
  std::string out = s;
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

std::string trimSpacesTabs(const std::string& s) {
  size_t b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return {};
  size_t e = s.find_last_not_of(" \t");
  return s.substr(b, e - b + 1);
}

bool endsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

bool startsWithSign(const std::string& s) { return !s.empty() && (s[0] == '+' || s[0] == '-'); }

// A decimal number as written in attribute values: an optional sign, then
// digits with a fraction and exponent. NaN is no number here: it would
// slip through every limit.
std::optional<double> number(const std::string& s) {
  if (s.empty()) return std::nullopt;
  size_t at = startsWithSign(s) ? 1 : 0;
  if (at == s.size() || s[at] == '+' || s[at] == '-') return std::nullopt;
  double v = 0;
  auto [end, ec] = std::from_chars(s.data() + at, s.data() + s.size(), v);
  if (end != s.data() + s.size() || std::isnan(v)) return std::nullopt;
  if (ec == std::errc::result_out_of_range) {
    // Beyond a double: infinite, or zero for a hugely negative exponent.
    size_t e = s.find_first_of("eE", at);
    v = e != std::string::npos && e + 1 < s.size() && s[e + 1] == '-'
            ? 0.0
            : std::numeric_limits<double>::infinity();
  } else if (ec != std::errc()) {
    return std::nullopt;
  }
  return s[0] == '-' ? -v : v;
}

// Rounded half away from zero and limited as a double first, so that an
// infinite or huge value converts safely.
long long roundedWithin(double v, double lo, double hi) {
  return static_cast<long long>(std::round(std::clamp(v, lo, hi)));
}

double semitonesOfRatio(double r) { return r >= 0.5 ? 12 * std::log2(std::min(r, 2.0)) : -12; }

bool isWhite(UChar32 c) { return u_isUWhiteSpace(c) || c == 0x85 || c == 0x2028 || c == 0x2029; }

// The tags of a text and the characters (grapheme clusters) between them.
// A "<" opens a tag only when something closes it; otherwise it is text.
// The closers are searched forwards once, so a text of many unclosed "<"
// stays a single pass.
class Scanner {
 public:
  explicit Scanner(const UnicodeString& text) : text_(text) {
    UErrorCode status = U_ZERO_ERROR;
    clusters_.reset(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status)) clusters_.reset();
    if (clusters_) clusters_->setText(text_);
  }

  // Calls onTag for each tag and onChar for each cluster of text.
  void run(const std::function<void(const Tag&)>& onTag,
           const std::function<void(const UnicodeString&)>& onChar) {
    int32_t pos = 0;
    const int32_t n = text_.length();
    while (pos < n) {
      int32_t next = clusterEnd(pos);
      // A "<" carrying a combining mark is a character of the text.
      if (text_.charAt(pos) == u'<' && next == pos + 1) {
        // A CDATA section's content is text, its markup characters too.
        if (const int32_t end = cdataEnd(pos); end >= 0) {
          for (int32_t at = pos + 9; at < end;) {
            const int32_t to = std::min(clusterEnd(at), end);
            UnicodeString cluster;
            text_.extractBetween(at, to, cluster);
            onChar(cluster);
            at = to;
          }
          pos = end + 3;
          continue;
        }
        int32_t close = closingOf(pos);
        if (close >= 0) {
          UnicodeString inner;
          text_.extractBetween(pos + 1, close, inner);
          onTag(parseTag(utf8(inner)));
          pos = close + 1;
          continue;
        }
      }
      UnicodeString cluster;
      text_.extractBetween(pos, next, cluster);
      onChar(cluster);
      pos = next;
    }
  }

 private:
  int32_t clusterEnd(int32_t pos) {
    if (clusters_) {
      int32_t next = clusters_->following(pos);
      if (next != icu::BreakIterator::DONE && next > pos) return next;
    }
    return pos + U16_LENGTH(text_.char32At(pos));
  }

  // The index of the ">" that closes the "<" at pos, or -1 when the "<"
  // opens no tag and is text. A comment runs to "-->", a declaration
  // ("<!" and a letter) to the next ">", a processing instruction ("<?"
  // and a name) to "?>"; any other tag must be well formed, as an XML
  // reader would have it, so that "a < b and c > d" or "<! not this >"
  // keeps its words.
  int32_t closingOf(int32_t pos) {
    static const UnicodeString comment(u"<!--"), commentClose(u"-->"), piClose(u"?>"), gt(u">");
    if (text_.compare(pos, 4, comment) == 0) {
      const int32_t at = findOnce(commentEnd_, commentClose, pos + 4);
      return at < 0 ? -1 : at + 2;
    }
    const UChar second = pos + 1 < text_.length() ? text_.charAt(pos + 1) : 0;
    const UChar third = pos + 2 < text_.length() ? text_.charAt(pos + 2) : 0;
    if (second == u'!') {
      if (!asciiLetter(third)) return -1;
      const int32_t close = findOnce(gt_, gt, pos + 2);
      if (close < 0) return -1;
      if (const int32_t end = subsetEnd(pos, close); end >= 0) return end;
      return close;
    }
    if (second == u'?') {
      if (!nameStart(third)) return -1;
      const int32_t at = findOnce(piEnd_, piClose, pos + 2);
      return at < 0 ? -1 : at + 1;
    }
    if (const int32_t end = tagEnd(pos); end >= 0) return end;
    return ownElementEnd(pos);
  }

  // A "<" and the name of an element of speech markup, closed by a ">"
  // before any other "<", is a tag even when its attributes are not well
  // formed ('<break time="1s\'/>'): read as text, the markup would be said.
  // Prose seldom puts such a name right after a "<", and words after it
  // hold no "=": what stands between the name and the ">" is attributes,
  // so "i <s and t> j" keeps its words.
  int32_t ownElementEnd(int32_t pos) {
    static const UnicodeString lt(u"<"), gt(u">");
    static const std::vector<std::string> kOwn = {
        "speak", "break", "prosody", "mark", "say-as", "s", "p", "sub", "emphasis", "audio", "desc", "voice",
        "lang", "phoneme", "meta", "metadata", "lexicon", "lookup", "token", "w", "sentence", "paragraph"};
    const int32_t n = text_.length();
    int32_t i = pos + 1;
    if (i < n && text_.charAt(i) == u'/') ++i;
    std::string name;
    for (; i < n && name.size() <= 16; ++i) {
      const UChar c = text_.charAt(i);
      if (c == u':') {
        name.clear();
      } else if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'-') {
        name += static_cast<char>(c >= u'A' && c <= u'Z' ? c - u'A' + u'a' : c);
      } else {
        break;
      }
    }
    if (i >= n || std::find(kOwn.begin(), kOwn.end(), name) == kOwn.end()) return -1;
    const UChar after = text_.charAt(i);
    if (after != u' ' && after != u'\t' && after != u'\r' && after != u'\n' && after != u'/' && after != u'>') return -1;
    const int32_t close = findOnce(gt_, gt, i);
    const int32_t nextLt = findOnce(lt_, lt, pos + 1);
    if (close < 0 || (nextLt >= 0 && nextLt < close)) return -1;
    bool attributes = false, words = false;
    for (int32_t k = i; k < close; ++k) {
      const UChar c = text_.charAt(k);
      if (c == u'=') attributes = true;
      else if (c != u' ' && c != u'\t' && c != u'\r' && c != u'\n' && c != u'/') words = true;
    }
    return words && !attributes ? -1 : close;
  }

  // The ">" that ends a document type declaration opening at pos whose
  // internal subset ("[" before its first ">") is closed by "]" and ">",
  // or -1. The subset's own declarations hold "<" and ">", so the first
  // ">" would leave the rest of it to be read aloud; a quoted value, a
  // comment or an instruction in it may hold "]>" too. Nothing in it is
  // used: an entity it declares is never expanded, and no file it names
  // is read. Each subset is read once: the scanner goes on after it, and
  // once one finds no end none is looked for again, so many unclosed ones
  // stay a single pass.
  int32_t subsetEnd(int32_t pos, int32_t firstClose) {
    static const UnicodeString doctype(u"<!DOCTYPE"), open(u"["), commentOpen(u"<!--"), commentClose(u"-->"),
        piOpen(u"<?"), piClose(u"?>");
    if (subsetUnclosed_ || text_.caseCompare(pos, 9, doctype, 0) != 0) return -1;
    const int32_t bracket = findOnce(subsetOpen_, open, pos + 9);
    if (bracket < 0 || bracket > firstClose) return -1;
    const int32_t n = text_.length();
    int32_t at = bracket + 1;
    while (at >= 0 && at < n) {
      const UChar c = text_.charAt(at);
      if (c == u'"' || c == u'\'') {
        at = text_.indexOf(c, at + 1);
        if (at >= 0) ++at;
      } else if (text_.compare(at, 4, commentOpen) == 0) {
        at = text_.indexOf(commentClose, at + 4);
        if (at >= 0) at += 3;
      } else if (text_.compare(at, 2, piOpen) == 0) {
        at = text_.indexOf(piClose, at + 2);
        if (at >= 0) at += 2;
      } else if (c == u']') {
        int32_t k = at + 1;
        while (k < n && isWhite(text_.charAt(k))) ++k;
        if (k < n && text_.charAt(k) == u'>') return k;
        at = k;
      } else {
        ++at;
      }
    }
    subsetUnclosed_ = true;
    return -1;
  }

  // The end of a CDATA section that opens at pos (its "]]>"), or -1.
  int32_t cdataEnd(int32_t pos) {
    static const UnicodeString open(u"<![CDATA["), close(u"]]>");
    if (text_.compare(pos, 9, open) != 0) return -1;
    return findOnce(cdataEnd_, close, pos + 9);
  }

  // The first `what` from `from` on, searched once for all the "<" that
  // ask: cache holds the place found (-1 none looked for, -2 none left).
  int32_t findOnce(int32_t& cache, const UnicodeString& what, int32_t from) {
    if (cache == -2) return -1;
    if (cache < from) {
      const int32_t at = text_.indexOf(what, from);
      cache = at < 0 ? -2 : at;
    }
    return cache < 0 ? -1 : cache;
  }

  static bool asciiLetter(UChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }
  static bool nameStart(UChar c) { return asciiLetter(c) || c == u'_' || c == u':' || c >= 0x80; }

  // The ">" of a well-formed start, empty or end tag at pos: "<" name,
  // attributes name="value" or name='value' (no "<" in a value) or
  // name=value unquoted, an optional "/", or "</" name. An unquoted value
  // is still markup: taken for text, the tag would be read aloud. A look
  // never passes another "<", so many of them stay one pass over the text.
  int32_t tagEnd(int32_t pos) const {
    const int32_t n = text_.length();
    int32_t i = pos + 1;
    auto nameChar = [&](UChar c) { return nameStart(c) || (c >= u'0' && c <= u'9') || c == u'-' || c == u'.'; };
    auto at = [&](UChar c) { return i < n && text_.charAt(i) == c; };
    auto name = [&] {
      if (i >= n || !nameStart(text_.charAt(i))) return false;
      while (i < n && nameChar(text_.charAt(i))) ++i;
      return true;
    };
    auto spaces = [&] {
      const int32_t from = i;
      while (at(u' ') || at(u'\t') || at(u'\r') || at(u'\n')) ++i;
      return i > from;
    };
    if (at(u'/')) {
      ++i;
      if (!name()) return -1;
      spaces();
      return at(u'>') ? i : -1;
    }
    if (!name()) return -1;
    for (;;) {
      const bool spaced = spaces();
      if (at(u'>')) return i;
      if (at(u'/')) return ++i, at(u'>') ? i : -1;
      if (!spaced || !name()) return -1;
      spaces();
      if (!at(u'=')) return -1;
      ++i;
      spaces();
      if (!at(u'"') && !at(u'\'')) {
        // Unquoted: up to white space, ">" or a closing "/>".
        const int32_t from = i;
        while (i < n) {
          const UChar c = text_.charAt(i);
          if (c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'>' || c == u'<' || c == u'"' ||
              c == u'\'' || c == u'=' || c == u'`' || (c == u'/' && i + 1 < n && text_.charAt(i + 1) == u'>'))
            break;
          ++i;
        }
        if (i == from) return -1;
        continue;
      }
      const UChar quote = text_.charAt(i++);
      while (i < n && text_.charAt(i) != quote) {
        if (text_.charAt(i) == u'<') return -1;
        ++i;
      }
      if (i >= n) return -1;
      ++i;
    }
  }

  const UnicodeString& text_;
  std::unique_ptr<icu::BreakIterator> clusters_;
  int32_t gt_ = -1;          // next ">" found so far; -2 none left
  int32_t lt_ = -1;          // next "<"
  int32_t commentEnd_ = -1;  // next "-->"
  int32_t piEnd_ = -1;       // next "?>"
  int32_t cdataEnd_ = -1;    // next "]]>"
  int32_t subsetOpen_ = -1;  // next "["
  bool subsetUnclosed_ = false;  // whether a document type's subset found no end
};

// The text of SSML without its tags, as the scanner tells them apart, cut
// into runs at its marks: the marks, written again as tags, stand between
// runs (one run more than marks). A mark is a place the host waits to
// hear of, so it outlives the markup around it.
struct MarkedText {
  std::vector<UnicodeString> runs{UnicodeString()};
  std::vector<UnicodeString> marks;
};

MarkedText withoutTagsButMarks(const UnicodeString& text) {
  MarkedText out;
  Scanner(text).run(
      [&](const Tag& tag) {
        if (tag.name != "mark" || tag.isEnd) return;
        out.marks.push_back(u("<mark" + tag.attrs + ">"));
        out.runs.emplace_back();
      },
      [&](const UnicodeString& cluster) { out.runs.back().append(cluster); });
  return out;
}

}  // namespace

Tag parseTag(const std::string& inner) {
  Tag tag;
  size_t at = inner.find_first_not_of(" \t\r\n\f\v");
  if (at == std::string::npos) return tag;
  if (inner[at] == '!' || inner[at] == '?') {
    tag.attrs = inner;
    return tag;
  }
  if (inner[at] == '/') {
    tag.isEnd = true;
    ++at;
  }
  size_t end = inner.find_first_of(" \t\r\n\f\v/", at);
  if (end == std::string::npos) end = inner.size();
  std::string name = utf8(u(inner.substr(at, end - at)).toLower(icu::Locale::getRoot()));
  size_t colon = name.rfind(':');
  tag.name = colon == std::string::npos ? name : name.substr(colon + 1);
  tag.attrs = inner.substr(end);
  return tag;
}

std::optional<std::string> attribute(const std::string& name, const std::string& attrs) {
  std::string pattern = "\\b" + name + "\\s*=\\s*[\"']([^\"']*)[\"']";
  UnicodeString input = u(attrs);
  auto m = matcher(pattern, UREGEX_CASE_INSENSITIVE, input);
  if (!m) return std::nullopt;
  UErrorCode status = U_ZERO_ERROR;
  if (!m->find(status) || U_FAILURE(status)) return std::nullopt;
  return utf8(group(*m, 1));
}

namespace {

// The value of an attribute read pair by pair from a tag's attribute text,
// so that one attribute's value never passes for another attribute. Only
// a quoted value counts.
std::optional<std::string> ownAttribute(const std::string& name, const std::string& attrs) {
  auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; };
  const size_t n = attrs.size();
  size_t i = 0;
  for (;;) {
    while (i < n && (space(attrs[i]) || attrs[i] == '/')) ++i;
    if (i >= n) return std::nullopt;
    const size_t from = i;
    while (i < n && !space(attrs[i]) && attrs[i] != '=' && attrs[i] != '/') ++i;
    const std::string key = lower(attrs.substr(from, i - from));
    while (i < n && space(attrs[i])) ++i;
    if (i >= n || attrs[i] != '=') continue;
    ++i;
    while (i < n && space(attrs[i])) ++i;
    if (i < n && (attrs[i] == '"' || attrs[i] == '\'')) {
      const size_t end = attrs.find(attrs[i], i + 1);
      if (end == std::string::npos) return std::nullopt;
      if (key == name) return attrs.substr(i + 1, end - i - 1);
      i = end + 1;
    } else {
      while (i < n && !space(attrs[i])) ++i;
    }
  }
}

}  // namespace

std::vector<std::string> prosodyRates(const std::string& ssml) {
  std::vector<std::string> rates;
  const UnicodeString s = u(ssml);
  Scanner(s).run(
      [&](const Tag& tag) {
        if (tag.name != "prosody" || tag.isEnd) return;
        if (auto rate = ownAttribute("rate", tag.attrs)) rates.push_back(std::move(*rate));
      },
      [](const UnicodeString&) {});
  return rates;
}

std::optional<double> rateFraction(const std::string& ssml) {
  for (const std::string& rate : prosodyRates(ssml)) {
    const auto p = platform::first_match_group(R"(^([0-9]+(?:\.[0-9]+)?)%)", rate, 1);
    if (!p) continue;
    // from_chars: a host's locale must not turn the period into a comma.
    double percent = 0;
    const auto [end, ec] = std::from_chars(p->data(), p->data() + p->size(), percent);
    if (ec != std::errc() || end == p->data() || !std::isfinite(percent)) return std::nullopt;
    const double fraction = percent <= 100 ? percent / 100 * 0.5 : 0.5 + (percent - 100) / 300 * 0.5;
    return std::clamp(fraction, 0.0, 1.0);
  }
  return std::nullopt;
}

std::string escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&apos;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string decodeEntities(const std::string& text) {
  if (text.find('&') == std::string::npos) return text;
  UnicodeString s = u(text);
  for (auto [from, to] : {std::pair{u"&quot;", u"\""}, std::pair{u"&apos;", u"'"},
                          std::pair{u"&lt;", u"<"}, std::pair{u"&gt;", u">"},
                          std::pair{u"&nbsp;", u" "}})
    s = replacing(s, from, to);
  auto numeric = replaceAll("&#(x?)([0-9A-Fa-f]{1,6});", 0, s, [](icu::RegexMatcher& m) {
    bool hex = group(m, 1).length() > 0;
    std::string digits = utf8(group(m, 2));
    uint32_t v = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v, hex ? 16 : 10);
    bool whole = ec == std::errc() && end == digits.data() + digits.size();
    // U+0000 would end the text where the engine reads it: dropped too.
    if (!whole || v == 0 || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF)) return UnicodeString();
    return UnicodeString(static_cast<UChar32>(v));
  });
  if (numeric) s = *numeric;
  s = replacing(s, u"&amp;", u"&");
  return utf8(s);
}

std::string clean(const std::string& text) {
  // A NUL, written or decoded, would end the text where the engine reads it.
  UnicodeString s = replacing(u(decodeEntities(text)), UnicodeString(static_cast<UChar32>(0)), UnicodeString());
  if (auto spaced = replaceAll("\\s+", 0, s, [](icu::RegexMatcher&) { return UnicodeString(u" "); }))
    s = *spaced;
  return text::trimmed(utf8(s), true);
}

std::string spellOutSayAs(const std::string& text) {
  // An empty element written "<say-as .../>" has nothing to spell: its tag
  // is not taken as a start, or the text up to some later say-as's end tag
  // would be spelled, the tags between it lost.
  // A start tag's attributes hold no "<": one left open is no start tag,
  // rather than one that reads on across every tag after it, each of them
  // again (that ran out of time, and nothing was spelled).
  static const char* kSayAs =
      "<say-as\\b[^<>]*interpret-as\\s*=\\s*[\"'](?:characters|spell-out|letters)[\"'][^<>]*(?<!/)>(.*?)</"
      "say-as>";
  // Every match ends with an end tag, so none reaches past the last one:
  // the expression reads only up to there. Start tags after it, many of
  // them, each looked through the whole rest of the text; that ran out of
  // time and left even the earlier elements unspelled.
  UnicodeString whole = u(text);
  int32_t reach = 0;
  if (auto closers = matcher("</say-as>", UREGEX_CASE_INSENSITIVE, whole)) {
    UErrorCode status = U_ZERO_ERROR;
    while (closers->find(status) && U_SUCCESS(status)) reach = closers->end(status);
    if (U_FAILURE(status)) reach = whole.length();
  } else {
    reach = whole.length();
  }
  if (reach == 0) return text;
  UnicodeString input(whole, 0, reach);
  const UnicodeString rest(whole, reach);
  auto out = replaceAll(kSayAs, UREGEX_CASE_INSENSITIVE | UREGEX_DOTALL, input,
                        [](icu::RegexMatcher& m) {
    const MarkedText content = withoutTagsButMarks(group(m, 1));
    // The characters to spell, and before which of them each mark stands.
    UnicodeString chars;
    std::vector<int32_t> markAt;
    for (size_t r = 0; r < content.runs.size(); ++r) {
      if (r > 0) markAt.push_back(chars.length());
      const UnicodeString decoded = u(decodeEntities(utf8(content.runs[r])));
      for (int32_t i = 0; i < decoded.length();) {
        UChar32 c = decoded.char32At(i);
        if (!isWhite(c)) chars.append(c);
        i += U16_LENGTH(c);
      }
    }
    UnicodeString joined;
    size_t nextMark = 0;
    // The marks up to a place in chars; a mark inside a character (between
    // a letter and its accent) comes after it.
    auto marksBefore = [&](int32_t place) {
      for (; nextMark < markAt.size() && markAt[nextMark] <= place; ++nextMark) joined.append(content.marks[nextMark]);
    };
    // A mark between two characters stands after the comma, so the spelled
    // text reads as it does without it.
    bool first = true;
    auto append = [&](int32_t at, const UnicodeString& character) {
      if (!first) joined.append(u", ");
      first = false;
      marksBefore(at);
      joined.append(replacing(replacing(replacing(character, u"&", u"&amp;"), u"<", u"&lt;"), u">", u"&gt;"));
    };
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> it(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_SUCCESS(status) && chars.length() > 0) {
      it->setText(chars);
      int32_t start = it->first();
      for (int32_t end = it->next(); end != icu::BreakIterator::DONE; start = end, end = it->next()) {
        append(start, UnicodeString(chars, start, end - start));
      }
    } else if (chars.length() > 0) {
      append(0, chars);
    }
    marksBefore(std::numeric_limits<int32_t>::max());
    return UnicodeString(u" ").append(joined).append(u" ");
  });
  return out ? utf8(out->append(rest)) : text;
}

bool isDigitsOnly(const std::string& text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || (c >= '0' && c <= '9'); });
}

std::vector<Segment> mergingDigitRuns(const std::vector<Segment>& segments) {
  std::vector<Segment> out;
  // Whether the last segment's text is digits only. A joined run still is,
  // so its growing text is never read again: a request of many short digit
  // sentences stays one pass.
  bool lastDigits = false;
  for (const Segment& seg : segments) {
    const bool digits = isDigitsOnly(seg.text);
    if (!out.empty()) {
      Segment& last = out.back();
      if (!last.pause.hasBreak && last.pause.boundary != Boundary::none &&
          last.prosody == seg.prosody && lastDigits && digits) {
        for (Mark m : seg.marks) {
          m.offset += last.text.size() + 1;
          last.marks.push_back(std::move(m));
        }
        last.text += " " + seg.text;
        last.pause = seg.pause;
        last.prosody = seg.prosody;
        continue;
      }
    }
    out.push_back(seg);
    lastDigits = digits;
  }
  return out;
}

namespace {

// Elements whose content describes the request or an audio clip and is
// never said: read aloud it would be markup or notes to the listener.
bool unsaidElement(const std::string& name) { return name == "desc" || name == "metadata" || name == "meta"; }

// For each unsaid element's name, the ordinal of the last end tag that
// closes one (tags counted from 1 in the order the scanner meets them). A
// start tag with no end after it hides nothing: a request that never
// closes its metadata keeps the text after it. The scan is made only when
// such a name is in the text at all.
std::unordered_map<std::string, size_t> lastUnsaidEnds(const std::string& utf8, const UnicodeString& s) {
  std::unordered_map<std::string, size_t> last;
  auto has = [&](std::string_view name) {
    return std::search(utf8.begin(), utf8.end(), name.begin(), name.end(), [](char a, char b) {
             return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
           }) != utf8.end();
  };
  if (!has("desc") && !has("meta")) return last;
  size_t ordinal = 0;
  Scanner(s).run(
      [&](const Tag& tag) {
        ++ordinal;
        if (tag.isEnd && unsaidElement(tag.name)) last[tag.name] = ordinal;
      },
      [](const UnicodeString&) {});
  return last;
}

}  // namespace

std::vector<Segment> segments(const std::string& ssml) {
  const std::string spelled = spellOutSayAs(ssml);
  UnicodeString s = u(spelled);
  const auto unsaidEnds = lastUnsaidEnds(spelled, s);
  size_t ordinal = 0;
  std::vector<std::string> unsaid;  // the open unsaid elements, innermost last
  std::vector<Segment> out;
  std::vector<Prosody> stack{Prosody{}};
  UnicodeString buffer;
  bool open = false;
  bool pendingBreak = false;
  Pause pause;
  Prosody current;
  // The marks of the open segment, each with where the buffer stood, and
  // those that wait for the next segment's start.
  std::vector<std::pair<std::string, int32_t>> marks;
  std::vector<std::string> carried;

  auto emit = [&](Boundary boundary) {
    Pause p = pause;
    p.boundary = boundary;
    Segment seg{clean(utf8(buffer)), p, current, {}};
    // A mark's offset is the length of the cleaned text before it: the
    // pieces between marks cleaned alone and joined as the whole is
    // cleaned, by one space where white space parts them and by nothing
    // inside a word (a mark stands for no character of the text).
    size_t length = 0;
    bool parted = false;  // white space since the last text
    int32_t from = 0;
    for (auto& [name, at] : marks) {
      UnicodeString piece;
      buffer.extractBetween(from, at, piece);
      const UnicodeString decoded = u(decodeEntities(utf8(piece)));
      const size_t n = clean(utf8(piece)).size();
      if (n > 0) {
        if (length > 0 && (parted || isWhite(decoded.char32At(0)))) ++length;
        length += n;
        parted = isWhite(decoded.char32At(decoded.length() - 1));
      } else if (!decoded.isEmpty()) {
        parted = true;
      }
      from = at;
      seg.marks.push_back({std::move(name), std::min(length, seg.text.size())});
    }
    out.push_back(std::move(seg));
    marks.clear();
  };
  auto restart = [&] {
    buffer.remove();
    pause = Pause{};
    pendingBreak = false;
    open = true;
    current = stack.back();
    for (auto& name : carried) marks.emplace_back(std::move(name), 0);
    carried.clear();
  };

  Scanner(s).run(
      [&](const Tag& tag) {
        ++ordinal;
        if (unsaidElement(tag.name)) {
          if (!tag.isEnd) {
            const auto end = unsaidEnds.find(tag.name);
            if (!endsWith(trimSpacesTabs(tag.attrs), "/") && end != unsaidEnds.end() && end->second > ordinal)
              unsaid.push_back(tag.name);
          } else if (!unsaid.empty() && unsaid.back() == tag.name) {
            unsaid.pop_back();
          }
          buffer.append(u' ');
          return;
        }
        // Inside an unsaid element only a mark counts: the host waits for it.
        if (!unsaid.empty() && tag.name != "mark") return;
        if (tag.name == "break") {
          if (tag.isEnd) {
            buffer.append(u' ');
            return;
          }
          if (auto ms = breakTimeMs(tag.attrs))
            pause.timeMs += *ms;
          else
            pause.strengthMs += breakStrengthMs(tag.attrs);
          pause.hasBreak = true;
          pendingBreak = true;
        } else if (tag.name == "s") {
          if (pause.boundary != Boundary::paragraph) pause.boundary = Boundary::sentence;
          buffer.append(u' ');
        } else if (tag.name == "p") {
          pause.boundary = Boundary::paragraph;
          buffer.append(u' ');
        } else if (tag.name == "mark") {
          if (!tag.isEnd)
            if (auto name = attribute("name", tag.attrs)) {
              // After a break or a boundary the mark is reached after the
              // silence: it starts the next segment.
              if (pendingBreak || pause.boundary != Boundary::none)
                carried.push_back(decodeEntities(*name));
              else
                marks.emplace_back(decodeEntities(*name), open ? buffer.length() : 0);
            }
          // A mark is no word's edge: "hel<mark/>lo" is still one word.
        } else if (tag.name == "prosody") {
          if (!tag.isEnd) {
            Prosody next = scoped(tag.attrs, stack.back());
            if (!endsWith(trimSpacesTabs(tag.attrs), "/")) stack.push_back(next);
          } else if (stack.size() > 1) {
            stack.pop_back();
          }
          buffer.append(u' ');
        } else {
          buffer.append(u' ');
        }
      },
      [&](const UnicodeString& cluster) {
        if (!unsaid.empty()) return;
        if (!isWhite(cluster.char32At(0))) {
          const Prosody& top = stack.back();
          if (pendingBreak) {
            emit(pause.boundary);
            restart();
          } else if (pause.boundary != Boundary::none) {
            // A boundary before any text has no effect.
            if (open) emit(pause.boundary);
            restart();
          } else if (!open) {
            open = true;
            current = top;
          } else if (!(top == current)) {
            emit(Boundary::none);
            restart();
          }
        }
        buffer.append(cluster);
      });
  if (open || pendingBreak || !marks.empty()) emit(Boundary::none);
  if (!carried.empty()) {
    Segment last;
    for (auto& name : carried) last.marks.push_back({std::move(name), 0});
    out.push_back(std::move(last));
  }
  return mergingDigitRuns(out);
}

std::optional<long long> breakTimeMs(const std::string& attrs) {
  auto time = attribute("time", attrs);
  if (!time) return std::nullopt;
  std::string t = trimSpacesTabs(lower(*time));
  std::optional<double> ms;
  if (endsWith(t, "ms")) ms = number(t.substr(0, t.size() - 2));
  if (!ms && endsWith(t, "s")) {
    ms = number(t.substr(0, t.size() - 1));
    if (ms) *ms *= 1000;
  }
  // A bare number means milliseconds.
  if (!ms) ms = number(t);
  if (!ms) return std::nullopt;
  return roundedWithin(*ms, 0, 2000);
}

long long breakStrengthMs(const std::string& attrs) {
  auto strength = attribute("strength", attrs);
  if (!strength) return 300;
  std::string s = lower(*strength);
  if (s == "none") return 0;
  if (s == "x-weak") return 100;
  if (s == "weak") return 200;
  if (s == "medium") return 350;
  if (s == "strong") return 500;
  if (s == "x-strong") return 800;
  return 300;
}

std::optional<Value> pitchValue(const std::string& value) {
  std::string v = lower(trimSpacesTabs(value));
  if (v.empty()) return std::nullopt;
  if (v == "x-low") return Value{12 * std::log2(0.7), false};
  if (v == "low") return Value{12 * std::log2(0.85), false};
  if (v == "medium" || v == "default") return Value{0, false};
  if (v == "high") return Value{12 * std::log2(1.15), false};
  if (v == "x-high") return Value{12 * std::log2(1.3), false};
  if (endsWith(v, "st")) {
    if (auto n = number(v.substr(0, v.size() - 2))) return Value{std::clamp(*n, -12.0, 12.0), true};
    return std::nullopt;
  }
  if (endsWith(v, "%")) {
    auto n = number(v.substr(0, v.size() - 1));
    if (!n) return std::nullopt;
    if (startsWithSign(v)) return Value{semitonesOfRatio(1 + *n / 100), true};
    if (*n <= 0) return Value{0, false};
    return Value{semitonesOfRatio(*n / 100), false};
  }
  return std::nullopt;
}

std::optional<Value> volumeValue(const std::string& value) {
  std::string v = lower(trimSpacesTabs(value));
  if (v.empty()) return std::nullopt;
  if (v == "silent") return Value{0, false};
  if (v == "x-soft") return Value{0.25, false};
  if (v == "soft") return Value{0.5, false};
  if (v == "medium" || v == "default" || v == "loud" || v == "x-loud") return Value{1, false};
  if (endsWith(v, "db")) {
    if (auto n = number(v.substr(0, v.size() - 2))) return Value{std::pow(10.0, *n / 20), true};
    return std::nullopt;
  }
  if (endsWith(v, "%")) {
    auto n = number(v.substr(0, v.size() - 1));
    if (!n) return std::nullopt;
    if (startsWithSign(v)) return Value{std::max(0.0, 1 + *n / 100), true};
    return Value{std::max(0.0, *n / 100), false};
  }
  if (auto n = number(v)) return Value{std::max(0.0, *n / 100), false};
  return std::nullopt;
}

Prosody scoped(const std::string& attrs, const Prosody& enclosing) {
  Prosody p = enclosing;
  if (auto a = attribute("pitch", attrs))
    if (auto v = pitchValue(*a))
      p.semitones = std::clamp(v->relative ? p.semitones + v->value : v->value, -12.0, 12.0);
  if (auto a = attribute("range", attrs))
    if (auto v = pitchValue(*a)) {
      double m = std::exp2(v->value / 12);
      p.range = std::clamp(v->relative ? p.range * m : m, 0.5, 2.0);
    }
  if (auto a = attribute("volume", attrs))
    if (auto v = volumeValue(*a))
      p.volume = std::clamp(v->relative ? p.volume * v->value : v->value, 0.0, 1.0);
  return p;
}

bool endsSentence(const std::string& text) {
  UnicodeString s = u(text);
  for (int32_t i = s.length(); i > 0;) {
    UChar32 c = s.char32At(i - 1);
    i -= U16_LENGTH(c);
    if (isWhite(c)) continue;
    switch (c) {
      case 0x22: case 0x27: case 0x29: case 0x5D: case 0x7D: case 0x201D: case 0x2019: case 0xBB:
        continue;
      default:
        return c == '.' || c == '!' || c == '?' || c == 0x2026;
    }
  }
  return false;
}

long long scaled(long long ms, double speed) {
  if (ms <= 0) return 0;
  if (!std::isfinite(speed) || speed <= 0) speed = 1;
  if (speed == 1) return ms;
  double e = speed < 1 ? -0.4 : -0.9;
  constexpr double kMax = 9.0e18;
  return roundedWithin(static_cast<double>(ms) * std::pow(speed, e), 0, kMax);
}

long long breakPauseMs(const Pause& pause, double ratio) {
  return pause.timeMs + (pause.strengthMs > 0 ? scaled(pause.strengthMs, ratio) : 0);
}

long long boundaryPauseMs(Boundary boundary, const std::string& text, double ratio, BoundaryPauses setting) {
  long long w = 0;
  if (boundary == Boundary::sentence)
    w = endsSentence(text) ? std::max(scaled(380, ratio), 90LL) : std::max(scaled(150, ratio), 50LL);
  else if (boundary == Boundary::paragraph)
    w = std::max(scaled(450, ratio), 90LL);
  else
    return 0;
  if (setting == BoundaryPauses::normal) return w;
  const double kept = setting == BoundaryPauses::short_ ? 0.5 : 0.25;
  return std::max(std::llround(static_cast<double>(w) * kept), 30LL);
}

std::string safeValue(const std::string& value) {
  static const std::string kKept =
      "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ.+%-";
  std::string out;
  for (char c : value) {
    if (out.size() == 16) break;
    if (kKept.find(c) != std::string::npos) out += c;
  }
  return out.empty() ? "?" : out;
}

std::string prosodyShape(const std::string& ssml) {
  UnicodeString s = u(ssml);
  std::vector<std::string> tokens;
  size_t dropped = 0;
  long long depth = 0;
  auto add = [&](std::string token) {
    if (tokens.size() < 40)
      tokens.push_back(std::move(token));
    else
      ++dropped;
  };
  Scanner(s).run(
      [&](const Tag& tag) {
        if (tag.name == "prosody") {
          if (tag.isEnd) {
            add("/P");
            depth = std::max(0LL, depth - 1);
            return;
          }
          std::string token = "P" + std::to_string(depth) + "{";
          bool first = true;
          for (const char* name : {"pitch", "range", "volume", "rate"}) {
            if (auto v = attribute(name, tag.attrs)) {
              token += (first ? "" : " ") + std::string(name) + "=" + safeValue(*v);
              first = false;
            }
          }
          add(token + "}");
          std::string trimmed = tag.attrs;
          trimmed.erase(trimmed.find_last_not_of(' ') + 1);
          if (!endsWith(trimmed, "/")) ++depth;
        } else if (!tag.isEnd) {
          if (tag.name == "s") add("S");
          else if (tag.name == "p") add("Para");
          else if (tag.name == "break") add("B");
        }
      },
      [](const UnicodeString&) {});
  if (dropped > 0) tokens.push_back("...+" + std::to_string(dropped));
  if (tokens.empty()) return "none";
  std::string out;
  for (const auto& t : tokens) out += (out.empty() ? "" : " ") + t;
  return out;
}

std::string textSkeleton(const std::vector<Segment>& segments) {
  std::string out;
  bool firstSegment = true;
  for (const Segment& seg : segments) {
    if (!firstSegment) out += '|';
    firstSegment = false;
    UnicodeString t = u(seg.text);
    char previous = 0;
    for (int32_t i = 0; i < t.length();) {
      UChar32 c = t.char32At(i);
      i += U16_LENGTH(c);
      char cls;
      if (isWhite(c)) cls = '_';
      else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) cls = 'a';
      else if (c >= '0' && c <= '9') cls = '9';
      else if (c > 0x20 && c < 0x7F) cls = static_cast<char>(c);
      else if (c < 0x80) cls = '?';
      else cls = '*';
      bool collapses = cls == 'a' || cls == '9' || cls == '_' || cls == '*';
      if (!collapses || cls != previous) out += cls;
      previous = cls;
    }
  }
  if (out.size() > 120) out = out.substr(0, 120) + "...";
  return out.empty() ? "none" : out;
}

}  // namespace parlandor::SSML
