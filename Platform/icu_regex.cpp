#include "Platform/icu_regex.h"

#include <unordered_map>

namespace parlandor::platform {
namespace {
// Hostile input can make a backtracking expression slow; past this many
// match steps ICU gives up.
constexpr int32_t kRegexTimeLimit = 200;

// Compiled once per thread: a request with thousands of tags asks for the
// same few expressions thousands of times. A pattern that cannot be built
// is remembered as nothing.
const icu::RegexPattern* compiled(const std::string& pattern, uint32_t flags) {
  thread_local std::unordered_map<std::string, std::unique_ptr<icu::RegexPattern>> cache;
  std::string key = std::to_string(flags) + ":" + pattern;
  auto found = cache.find(key);
  if (found != cache.end()) return found->second.get();
  UErrorCode status = U_ZERO_ERROR;
  UParseError parse;
  std::unique_ptr<icu::RegexPattern> made(
      icu::RegexPattern::compile(icu::UnicodeString::fromUTF8(pattern), flags, parse, status));
  if (U_FAILURE(status)) made.reset();
  return cache.emplace(std::move(key), std::move(made)).first->second.get();
}
}  // namespace

std::unique_ptr<icu::RegexMatcher> regex_matcher(const std::string& pattern, uint32_t flags,
                                                 const icu::UnicodeString& input) {
  const icu::RegexPattern* compiledPattern = compiled(pattern, flags);
  if (!compiledPattern) return nullptr;
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::RegexMatcher> m(compiledPattern->matcher(input, status));
  if (U_FAILURE(status)) return nullptr;
  m->setTimeLimit(kRegexTimeLimit, status);
  return m;
}

std::optional<std::string> first_match_group(const std::string& pattern, const std::string& utf8, int32_t n) {
  const icu::UnicodeString input = icu::UnicodeString::fromUTF8(utf8);
  auto m = regex_matcher(pattern, UREGEX_CASE_INSENSITIVE | UREGEX_DOTALL, input);
  if (!m) return std::nullopt;
  UErrorCode status = U_ZERO_ERROR;
  if (!m->find(status) || U_FAILURE(status)) return std::nullopt;
  const icu::UnicodeString g = m->group(n, status);
  if (U_FAILURE(status)) return std::nullopt;
  std::string out;
  g.toUTF8String(out);
  return out;
}

}  // namespace parlandor::platform
