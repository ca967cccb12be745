// A one-shot instruction from the settings page to the speech module: speak
// this word of this language once without its dictionary entry (and, with
// communityOff, without the community dictionaries), before it expires.
#pragma once

#include <mutex>
#include <optional>
#include <set>
#include <string>

namespace parlandor {

class VoiceSettingsStore;

struct ListenMarker {
  std::string id;
  std::string language;  // code of the language the word belongs to
  std::string word;
  bool communityOff = false;
  double expires = 0;  // seconds since 2001-01-01 UTC
  bool operator==(const ListenMarker&) const = default;

  static constexpr double kLifetime = 20.0;

  // A marker with a new id that expires kLifetime seconds from now.
  static ListenMarker make(std::string language, std::string word, bool communityOff);
  std::string encoded() const;
  static std::optional<ListenMarker> decode(const std::string& bytes);

  // Stores the marker under "listen.marker", replacing any earlier one.
  static void post(const ListenMarker& marker, VoiceSettingsStore& store);

  // The marker that applies to a request of language code with text, once
  // per id in this process: nothing when there is none, it does not decode,
  // is for another language or word, has expired or was applied before.
  static std::optional<ListenMarker> take(const std::string& language, const std::string* text,
                                          const VoiceSettingsStore& store, double now);

  // Ids applied in this process, guarded by lock.
  static std::set<std::string>& used();
  static std::mutex& lock();
};

// The current time in seconds since 2001-01-01 UTC.
double secondsSince2001();
// A new random UUID in its standard upper-case text form.
std::string newUUID();

}  // namespace parlandor
