/*
 * Passes a single listen request through the store's defaults as a JSON object. A marker gets its
 * id and expiry when made, is encoded and stored by post, and is decoded and compared with the
 * spoken request by take. Taking does not remove the stored bytes, so the set of used ids, shared
 * under one mutex, is what keeps a marker from applying twice.
 */
#include "Shared/ListenMarker.h"

#include "Platform/json_text.h"

#include <chrono>
#include <cstdint>
#include <random>

#include "Shared/UnicodeText.h"
#include "Shared/VoiceSettingsStore.h"

namespace parlandor {
namespace {
constexpr const char* kKey = "listen.marker";
}  // namespace

double secondsSince2001() {
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count() - platform::kSecondsFrom1970To2001;
}

std::string newUUID() {
  uint8_t b[16];
  std::random_device rd;
  for (auto& x : b) x = static_cast<uint8_t>(rd());
  // Marks the random bytes as a version 4 UUID: the high half of byte 6 becomes 4, so 0xAB turns
  // into 0x4B. The next line sets the top two bits of byte 8 to the standard variant.
  b[6] = static_cast<uint8_t>((b[6] & 0x0F) | 0x40);
  b[8] = static_cast<uint8_t>((b[8] & 0x3F) | 0x80);
  static const char hex[] = "0123456789ABCDEF";
  std::string s;
  for (int i = 0; i < 16; ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) s += '-';
    s += hex[b[i] >> 4];
    s += hex[b[i] & 15];
  }
  return s;
}

ListenMarker ListenMarker::make(std::string language, std::string word, bool communityOff) {
  return {newUUID(), std::move(language), std::move(word), communityOff, secondsSince2001() + kLifetime};
}

std::string ListenMarker::encoded() const {
  return nlohmann::json{{"id", id}, {"language", language}, {"word", word}, {"communityOff", communityOff},
                        {"expires", expires}}
      .dump();
}

std::optional<ListenMarker> ListenMarker::decode(const std::string& bytes) {
  const auto o = platform::parse_json(bytes);
  if (o.is_discarded() || !o.is_object()) return std::nullopt;
  const auto str = [&](const char* k) -> const nlohmann::json* {
    const auto it = o.find(k);
    return it != o.end() && it->is_string() ? &*it : nullptr;
  };
  const auto off = o.find("communityOff");
  const auto exp = o.find("expires");
  // One missing or wrongly typed field rejects the whole marker, so the typed reads below cannot
  // throw.
  if (!str("id") || !str("language") || !str("word") || off == o.end() || !off->is_boolean() || exp == o.end() ||
      !exp->is_number())
    return std::nullopt;
  return ListenMarker{str("id")->get<std::string>(), str("language")->get<std::string>(),
                      str("word")->get<std::string>(), off->get<bool>(), exp->get<double>()};
}

void ListenMarker::post(const ListenMarker& marker, VoiceSettingsStore& store) {
  std::string text;
  try {
    text = marker.encoded();
  } catch (const nlohmann::json::exception&) {
    return;  // a text that is not UTF-8: nothing is stored
  }
  store.defaults().set_data(kKey, std::vector<uint8_t>(text.begin(), text.end()));
}

std::set<std::string>& ListenMarker::used() {
  static std::set<std::string> ids;
  return ids;
}

std::mutex& ListenMarker::lock() {
  static std::mutex m;
  return m;
}

std::optional<ListenMarker> ListenMarker::take(const std::string& language, const std::string* text,
                                               const VoiceSettingsStore& store, double now) {
  if (text == nullptr) return std::nullopt;
  const auto bytes = store.defaults().data(kKey);
  if (!bytes) return std::nullopt;
  const auto marker = decode(std::string(bytes->begin(), bytes->end()));
  // Written as a negated comparison so that a NaN time counts as expired; a marker is already
  // expired when now equals expires.
  if (!marker || marker->language != language || !(now < marker->expires)) return std::nullopt;
  if (!text::equal_ignoring_case(marker->word, text::trimmed(*text, true))) return std::nullopt;
  std::lock_guard<std::mutex> guard(lock());
  // The id is spent only after language, time and word have matched, so a request for another word
  // leaves the marker available.
  if (!used().insert(marker->id).second) return std::nullopt;
  return marker;
}

}  // namespace parlandor
