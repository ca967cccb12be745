/*
 * Trims, folds and compares UTF-8 text through ICU, and converts it to and from Windows-1252. The
 * ICU functions share one path: the bytes become a UTF-16 string, with ill-formed sequences
 * replaced by U+FFFD, and the result goes back to UTF-8. The encoder and the UTF-8 check walk the
 * raw bytes instead, so that there a malformed sequence is refused rather than replaced. No
 * function keeps state between calls.
 */
#include "Shared/UnicodeText.h"

#include <unicode/normalizer2.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/ustring.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include "Engine/Text/cp1252.h"

namespace parlandor::text {
namespace {

// The space separators include the no-break space U+00A0. The line and paragraph separators U+2028
// and U+2029 have categories of their own, so they are listed by hand.
bool is_space(UChar32 c, bool newlines) {
  if (c == '\t' || u_charType(c) == U_SPACE_SEPARATOR) return true;
  return newlines && (c == '\n' || c == '\r' || c == 0x0B || c == 0x0C || c == 0x85 || c == 0x2028 || c == 0x2029);
}

}  // namespace

std::string trimmed(const std::string& utf8, bool newlines) {
  const icu::UnicodeString s = icu::UnicodeString::fromUTF8(utf8);
  // Both are UTF-16 indices; moveIndex32 steps over a surrogate pair whole, so no character is cut
  // in half.
  int32_t b = 0, e = s.length();
  while (b < e && is_space(s.char32At(b), newlines)) b = s.moveIndex32(b, 1);
  while (e > b && is_space(s.char32At(s.moveIndex32(e, -1)), newlines)) e = s.moveIndex32(e, -1);
  std::string out;
  s.tempSubStringBetween(b, e).toUTF8String(out);
  return out;
}

bool has_white_space(const std::string& utf8, bool newlines) {
  const icu::UnicodeString s = icu::UnicodeString::fromUTF8(utf8);
  for (int32_t i = 0; i < s.length(); i = s.moveIndex32(i, 1))
    if (is_space(s.char32At(i), newlines)) return true;
  return false;
}

std::string composed(const std::string& utf8) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
  if (U_FAILURE(status)) return utf8;
  const icu::UnicodeString s = nfc->normalize(icu::UnicodeString::fromUTF8(utf8), status);
  if (U_FAILURE(status)) return utf8;
  std::string out;
  s.toUTF8String(out);
  return out;
}

std::string lowercased(const std::string& utf8) {
  std::string out;
  icu::UnicodeString::fromUTF8(utf8).toLower(icu::Locale::getRoot()).toUTF8String(out);
  return out;
}

std::string folded(const std::string& utf8) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
  icu::UnicodeString s = icu::UnicodeString::fromUTF8(utf8);
  // Decomposing comes first because only a separate mark can be dropped: U+00C9 becomes E and
  // U+0301, loses the mark and folds to "e".
  if (U_SUCCESS(status)) s = nfd->normalize(s, status);
  icu::UnicodeString bare;
  for (int32_t i = 0; i < s.length(); i = s.moveIndex32(i, 1)) {
    const UChar32 c = s.char32At(i);
    if (u_charType(c) != U_NON_SPACING_MARK) bare.append(c);
  }
  bare.foldCase();
  std::string out;
  bare.toUTF8String(out);
  return out;
}

bool equal_ignoring_case(const std::string& a, const std::string& b) {
  // Case folding leaves accents alone, so "É" equals "é" but not "e".
  return icu::UnicodeString::fromUTF8(a).caseCompare(icu::UnicodeString::fromUTF8(b), U_FOLD_CASE_DEFAULT) == 0;
}

std::optional<std::string> cp1252_encode(const std::string& utf8) {
  std::string out;
  out.reserve(utf8.size());
  const auto* p = reinterpret_cast<const uint8_t*>(utf8.data());
  const int32_t n = static_cast<int32_t>(utf8.size());
  for (int32_t i = 0; i < n;) {
    UChar32 c;
    U8_NEXT(p, i, n, c);
    const int b = c < 0 ? -1 : pv::text::cp1252_byte(static_cast<uint32_t>(c));
    if (b < 0) return std::nullopt;
    out += static_cast<char>(b);
  }
  return out;
}

std::optional<std::string> cp1252_decode(const std::string& bytes) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 8);
  char buf[4];
  for (const char ch : bytes) {
    const auto b = static_cast<unsigned char>(ch);
    const uint32_t cp = pv::text::cp1252_code_point(b);
    // Byte 0 rightly decodes to U+0000, so a zero code point means "unassigned" only for the other
    // bytes.
    if (cp == 0 && b != 0) return std::nullopt;  // one of the five unassigned bytes
    out.append(buf, pv::text::put_utf8(buf, cp));
  }
  return out;
}

bool is_utf8(const std::string& bytes) {
  const auto* p = reinterpret_cast<const uint8_t*>(bytes.data());
  const int32_t n = static_cast<int32_t>(bytes.size());
  for (int32_t i = 0; i < n;) {
    UChar32 c;
    U8_NEXT(p, i, n, c);
    if (c < 0) return false;
  }
  return true;
}

}  // namespace parlandor::text
