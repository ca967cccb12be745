// ICU regular expressions for the front ends: compiled once per thread
// and run under a time limit, because the texts they read come from any
// program that asks for speech.
#pragma once

#include <unicode/regex.h>
#include <unicode/unistr.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace parlandor::platform {

// A matcher of the pattern over input; null when the pattern cannot be
// built. Past its time limit a match step fails (U_REGEX_TIME_OUT).
std::unique_ptr<icu::RegexMatcher> regex_matcher(const std::string& pattern, uint32_t flags,
                                                 const icu::UnicodeString& input);

// Group n of the first match, case-insensitive and dot-all, as UTF-8;
// nothing without a match, on a time-out or a bad pattern.
std::optional<std::string> first_match_group(const std::string& pattern, const std::string& utf8, int32_t n);

}  // namespace parlandor::platform
