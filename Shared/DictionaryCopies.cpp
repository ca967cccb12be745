/*
 * Manages the dictionary sets kept on disk by combining two records: a description file inside
 * each copy's folder and the settings that say which copy is in force. scan reads the folders into
 * DictionaryCopy values, and keptCopy picks one winner per source from them; superseded, listed
 * and activateKeptCopy build on that choice, so display, clean-up and activation agree. The active
 * folder name is passed in because it outranks the other copies of its source. cleanUp runs
 * migrate before it scans, so that an active copy without a description can take part in the
 * choice.
 */
#include "Shared/DictionaryCopies.h"

#include "Platform/json_text.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include <nlohmann/json.hpp>
#include <unicode/coll.h>
#include <unicode/numfmt.h>
#include <unicode/unistr.h>

#include "Platform/files.h"
#include "Platform/settings_suite.h"
#include "Shared/DictionarySource.h"
#include "Shared/UnicodeText.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace parlandor {
namespace {

// A description counts only when its JSON is complete and its source parses as a repository.
// Otherwise the copy can still be listed, but as unknown, and superseded does not offer it for
// deletion.
std::optional<DictionaryCopyInfo> read_info(const std::string& folder) {
  const auto text = platform::read_file(folder + "/" + DictionaryCopies::kInfoFile);
  if (!text) return std::nullopt;
  auto info = DictionaryCopyInfo::fromJSON(*text);
  if (!info || !DictionarySource::parse(info->source)) return std::nullopt;
  return info;
}

// lstat looks at the entry itself, so a symbolic link to a directory is not a folder here and
// cannot become a copy that scan reports.
bool is_folder(const std::string& path) {
  struct stat st{};
  return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The folder's birth time where the file system keeps one, else its
// status-change time, as seconds since 2001.
std::optional<double> creation_date(const std::string& path) {
  struct statx sx{};
  if (::statx(AT_FDCWD, path.c_str(), AT_SYMLINK_NOFOLLOW, STATX_BTIME | STATX_CTIME, &sx) != 0) return std::nullopt;
  const auto& t = (sx.stx_mask & STATX_BTIME) ? sx.stx_btime : sx.stx_ctime;
  return static_cast<double>(t.tv_sec) + t.tv_nsec / 1e9 - platform::kSecondsFrom1970To2001;
}

void remove_tree(const std::string& path) {
  std::error_code ec;
  fs::remove_all(path, ec);
}

std::string lower(const std::string& s) { return text::lowercased(s); }

}  // namespace

std::string DictionaryCopyInfo::json() const {
  nlohmann::json j = nlohmann::json::object();  // keeps members sorted by name
  j["source"] = source;
  if (tag) j["tag"] = *tag;
  if (published) j["published"] = *published;
  j["installed"] = installed;
  j["layout"] = layout;
  j["counts"] = nlohmann::json::object();
  for (const auto& [code, list] : counts) j["counts"][code] = list;
  // dump throws on a string that is not UTF-8; migrate builds its text inside a try block, so
  // there such a value only means that no description is written.
  return j.dump(2) + "\n";
}

std::optional<DictionaryCopyInfo> DictionaryCopyInfo::fromJSON(const std::string& text) {
  const auto j = platform::parse_json(text);
  if (!j.is_object()) return std::nullopt;
  const auto member = [&](const char* key) -> const nlohmann::json* {
    const auto it = j.find(key);
    return it == j.end() ? nullptr : &*it;
  };
  const auto* source = member("source");
  const auto* installed = member("installed");
  const auto* layout = member("layout");
  const auto* counts = member("counts");
  // installed may be any JSON number, but layout must be written as an integer: 2 is accepted and
  // 2.0 is refused.
  if (!source || !source->is_string() || !installed || !installed->is_number() || !layout ||
      !layout->is_number_integer() || !counts || !counts->is_object())
    return std::nullopt;
  DictionaryCopyInfo info;
  info.source = source->get<std::string>();
  info.installed = installed->get<double>();
  info.layout = layout->get<int64_t>();
  for (const auto& [code, list] : counts->items()) {
    if (!list.is_array()) return std::nullopt;
    std::vector<int64_t> numbers;
    for (const auto& n : list) {
      if (!n.is_number_integer()) return std::nullopt;
      numbers.push_back(n.get<int64_t>());
    }
    info.counts[code] = numbers;
  }
  if (const auto* tag = member("tag"); tag && !tag->is_null()) {
    if (!tag->is_string()) return std::nullopt;
    info.tag = tag->get<std::string>();
  }
  if (const auto* published = member("published"); published && !published->is_null()) {
    if (!published->is_number()) return std::nullopt;
    info.published = published->get<double>();
  }
  return info;
}

DownloadedDictionary::DownloadedDictionary(const DictionaryCopy& copy, const std::string& loc)
    : id(copy.folder),
      name(copy.info ? DictionarySource::displayName(copy.info->source) : "Unknown dictionary"),
      bytes(copy.bytes),
      isKnown(copy.info.has_value()),
      locale(loc) {
  // An empty tag leaves version unset, so spokenLabel does not say the word version with nothing
  // after it.
  if (copy.info && copy.info->tag && !copy.info->tag->empty()) version = DictionaryCopies::versionText(*copy.info->tag);
}

std::string DownloadedDictionary::spokenLabel() const {
  std::string label = name;
  if (version) label += ", version " + *version;
  return label + ", " + DictionaryCopies::sizeText(bytes, true, locale);
}

namespace DictionaryCopies {

std::vector<DictionaryCopy> scan(const std::string& base) {
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(base, ec), end; !ec && it != end; it.increment(ec))
    names.push_back(it->path().filename().string());
  std::sort(names.begin(), names.end());
  std::vector<DictionaryCopy> copies;
  for (const auto& name : names) {
    const std::string folder = base + "/" + name;
    if (!isCopyName(name) || !is_folder(folder)) continue;
    copies.push_back({name, read_info(folder), size(folder)});
  }
  return copies;
}

int64_t size(const std::string& folder) {
  int64_t total = 0;
  std::error_code ec;
  fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
  // A failing increment ends the walk, so the total then covers only what was reached before the
  // error.
  for (; !ec && it != end; it.increment(ec)) {
    struct stat st{};
    if (::lstat(it->path().c_str(), &st) == 0 && S_ISREG(st.st_mode)) total += st.st_size;
  }
  return total;
}

void write(const DictionaryCopyInfo& info, const std::string& folder) {
  if (!platform::write_atomically(folder + "/" + kInfoFile, info.json()))
    throw std::system_error(errno, std::generic_category(), "writing the dictionary description");
}

std::optional<DictionaryCopy> keptCopy(const std::string& source, const std::vector<DictionaryCopy>& copies,
                                       const std::optional<std::string>& active) {
  const std::string wanted = lower(source);
  const DictionaryCopy* best = nullptr;
  for (const auto& c : copies) {
    if (!c.info || lower(c.info->source) != wanted) continue;
    // Returning here lets the active folder win over a copy already held in best, whatever its
    // install time.
    if (active && c.folder == *active) return c;
    // Two copies installed at 500 and named a-1 and a-2 give a-2, so the choice does not depend on
    // the order of copies.
    if (!best || c.info->installed > best->info->installed ||
        (c.info->installed == best->info->installed && c.folder > best->folder))
      best = &c;
  }
  if (!best) return std::nullopt;
  return *best;
}

std::vector<std::string> superseded(const std::vector<DictionaryCopy>& copies, const std::optional<std::string>& active) {
  std::vector<std::string> out;
  for (const auto& c : copies) {
    if (!c.info) continue;
    // Each copy is compared with the winner of its own source; a mismatch means another folder
    // holds that place. Copies without a description have no source to compare and are passed
    // over.
    const auto kept = keptCopy(c.info->source, copies, active);
    if (kept && kept->folder != c.folder) out.push_back(c.folder);
  }
  return out;
}

std::vector<DownloadedDictionary> listed(const std::vector<DictionaryCopy>& copies, const std::optional<std::string>& inUse,
                                         const std::optional<std::string>& active, const std::string& locale) {
  std::vector<DownloadedDictionary> rows;
  for (const auto& c : copies) {
    // Only the row is dropped here; keptCopy below still sees the copy in use, so when that one is
    // the winner no other copy of its source is listed either.
    if (inUse && c.folder == *inUse) continue;
    if (c.info) {
      const auto kept = keptCopy(c.info->source, copies, active);
      if (!kept || kept->folder != c.folder) continue;
    }
    rows.emplace_back(c, locale);
  }
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(icu::Locale(locale.c_str()), status));
  if (U_SUCCESS(status)) collator->setStrength(icu::Collator::SECONDARY);  // letter case ignored
  const auto compare_names = [&](const std::string& a, const std::string& b) {
    if (!collator) return lower(a).compare(lower(b));
    UErrorCode st = U_ZERO_ERROR;
    const auto r = collator->compareUTF8(a, b, st);
    return r == UCOL_LESS ? -1 : r == UCOL_GREATER ? 1 : 0;
  };
  std::stable_sort(rows.begin(), rows.end(), [&](const DownloadedDictionary& a, const DownloadedDictionary& b) {
    // Described sets come before unknown ones, then names decide. The folder name settles equal
    // names, as when two unknown copies are both called Unknown dictionary.
    if (a.isKnown != b.isKnown) return a.isKnown;
    if (const int c = compare_names(a.name, b.name); c != 0) return c < 0;
    return a.id < b.id;
  });
  return rows;
}

std::string versionText(const std::string& tag) {
  return !tag.empty() && (tag[0] == 'v' || tag[0] == 'V') ? tag.substr(1) : tag;
}

std::string sizeText(int64_t bytes, bool spoken, const std::string& locale) {
  double number;
  const char* unit;
  const char* spokenUnit;
  if (bytes < 1000000) {
    // Rounding to whole kilobytes with a floor of 1 keeps small sets from showing as 0: 0 and 1499
    // bytes both give 1 KB, and 1500 gives 2 KB.
    number = std::max(1.0, std::round(static_cast<double>(bytes) / 1000.0));
    unit = "KB", spokenUnit = "kilobyte";
  } else if (bytes < 1000000000) {
    number = static_cast<double>(bytes) / 1e6;
    unit = "MB", spokenUnit = "megabyte";
  } else {
    number = static_cast<double>(bytes) / 1e9;
    unit = "GB", spokenUnit = "gigabyte";
  }
  // The unit is already chosen, so rounding does not move a value to the next one: 1,250,000 bytes
  // become 1.3 MB, while 999,960,000 become the number 1000, still in MB.
  number = std::round(number * 10.0) / 10.0;
  std::string text;
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::NumberFormat> format(icu::NumberFormat::createInstance(icu::Locale(locale.c_str()), status));
  if (U_SUCCESS(status) && format) {
    format->setMinimumFractionDigits(0);
    format->setMaximumFractionDigits(1);
    icu::UnicodeString out;
    format->format(number, out);
    out.toUTF8String(text);
  } else {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", number);
    text = buf;
  }
  if (!spoken) return text + " " + unit;
  // The rounded number decides the plural, so 1,040,000 bytes read as 1 megabyte, without the s.
  return text + " " + spokenUnit + (number == 1.0 ? "" : "s");
}

void remove(const std::string& name, const std::string& base, DictionaryActiveState& state,
            const std::optional<std::string>& inUse) {
  if (!isCopyName(name)) throw DictionaryCopyError(DictionaryCopyError::Case::notACopy);
  if (inUse && name == *inUse) throw DictionaryCopyError(DictionaryCopyError::Case::inUse);
  // The settings are cleared before the deletion, so a deletion that fails partway does not leave
  // them naming a damaged folder.
  if (state.dictionaryFolder() == name) {
    state.setDictionaryFolder(std::nullopt);
    state.setDictionaryTag(std::nullopt);
    state.setDictionaryPublished(std::nullopt);
    state.setCommunityCounts({});
  }
  std::error_code ec;
  fs::remove_all(base + "/" + name, ec);
  if (ec) throw std::system_error(ec, "removing " + name);
}

bool migrate(const std::string& base, DictionaryActiveState& state, double now) {
  const auto name = state.dictionaryFolder();
  if (!name || !isCopyName(*name)) return false;
  const std::string folder = base + "/" + *name;
  // A readable description is left alone; one that is absent or fails read_info is written anew.
  if (!is_folder(folder) || read_info(folder)) return false;
  DictionaryCopyInfo info{state.installedDictionarySource(), state.dictionaryTag(), state.dictionaryPublished(),
                          creation_date(folder).value_or(now), state.dictionaryLayout(), state.communityCounts()};
  try {
    write(info, folder);
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

bool activateKeptCopy(const std::optional<std::string>& chosen, const std::string& base, DictionaryActiveState& state,
                      const std::vector<std::string>& files) {
  if (!chosen) return false;
  // One regular file from the list is enough for a copy to be usable. With an empty list no folder
  // qualifies, so nothing is activated.
  const auto holds_one = [&](const std::string& folder) {
    return std::any_of(files.begin(), files.end(),
                       [&](const std::string& f) { return platform::is_regular_file(base + "/" + folder + "/" + f); });
  };
  const auto active = state.dictionaryFolder();
  // A name from the settings is used as a path only when it is a copy name.
  if (active && !active->empty() && state.installedDictionarySource() == *chosen && isCopyName(*active) &&
      holds_one(*active))
    return false;
  // Passing active keeps the current folder preferred if it is a copy of the chosen source. The
  // source test above is exact but this one ignores letter case, so a chosen name that differs
  // only in case can be activated again, under its new spelling.
  const auto kept = keptCopy(*chosen, scan(base), active);
  if (!kept || !holds_one(kept->folder)) return false;
  activate(*kept, *chosen, state);
  return true;
}

void activate(const DictionaryCopy& copy, const std::string& source, DictionaryActiveState& state) {
  // Without a description there are no values to put in the settings, so they stay as they are.
  if (!copy.info) return;
  state.setDictionaryFolder(copy.folder);
  state.setInstalledDictionarySource(source);
  state.setDictionaryTag(copy.info->tag);
  state.setDictionaryPublished(copy.info->published);
  state.setDictionaryLayout(copy.info->layout);
  state.setCommunityCounts(copy.info->counts);
}

void cleanUp(const std::string& base, DictionaryActiveState& state, bool downloading, double now) {
  if (downloading) return;
  migrate(base, state, now);
  std::error_code ec;
  std::vector<std::string> incoming;
  // Names are collected before any deletion, because removing entries while a directory is being
  // iterated leaves unspecified what the iterator sees.
  for (fs::directory_iterator it(base, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.rfind(kIncomingPrefix, 0) == 0) incoming.push_back(name);
  }
  for (const auto& name : incoming) remove_tree(base + "/" + name);
  // The active folder is read again before each deletion, so the setting has the last word even
  // though superseded already spares that folder.
  for (const auto& name : superseded(scan(base), state.dictionaryFolder()))
    if (state.dictionaryFolder() != name) remove_tree(base + "/" + name);
}

}  // namespace DictionaryCopies
}  // namespace parlandor
