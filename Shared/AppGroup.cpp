/*
 * Settles on one app group identifier and keeps it for the life of the process. The bundles' own
 * lists are consulted first, in order; when none names a group, the groups granted by profiles are
 * intersected across bundles, ranked, and tried for one that opens. The default comes last. A
 * profile that cannot be understood yields no groups rather than an error.
 */
#include "Shared/AppGroup.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <set>
#include <system_error>

#include "Platform/bundle_info.h"
#include "Platform/files.h"
#include "Platform/group_container.h"

namespace parlandor::AppGroup {
namespace {

namespace fs = std::filesystem;

// An empty prefix matches nothing, so an empty default identifier cannot make every group look
// related.
bool starts_with(const std::string& s, const std::string& prefix) {
  return !prefix.empty() && s.compare(0, prefix.size(), prefix) == 0;
}

// Lower is better: with "group.x" as the default and built-in identifier, "group.x" gives 0,
// "group.x.T1" gives 1 and "group.y" gives 2.
int rank(const std::string& s, const std::string& defaultID) {
  if (s == builtInID() || s == defaultID) return 0;
  if (starts_with(s, builtInID()) || starts_with(s, defaultID)) return 1;
  return 2;
}

// Leaves out wildcard entries, which name no single group. The set's sorted order is what
// set_intersection needs.
std::set<std::string> valid_set(const std::vector<std::string>& ids) {
  std::set<std::string> out;
  for (const auto& s : ids)
    if (!s.empty() && s.find('*') == std::string::npos) out.insert(s);
  return out;
}

// --- the few property-list forms a profile's groups need ----------------

const xmlNode* first_element(const xmlNode* n) {
  for (; n != nullptr; n = n->next)
    if (n->type == XML_ELEMENT_NODE) return n;
  return nullptr;
}

bool named(const xmlNode* n, const char* name) {
  return n != nullptr && xmlStrcmp(n->name, reinterpret_cast<const xmlChar*>(name)) == 0;
}

std::string text_of(const xmlNode* n) {
  xmlChar* c = xmlNodeGetContent(n);
  std::string s = c != nullptr ? reinterpret_cast<const char*>(c) : "";
  xmlFree(c);
  return s;
}

// The value element under key in a <dict>, or null.
const xmlNode* dict_value(const xmlNode* dict, const char* key) {
  // A null dict also ends here, so lookups can be nested without a check between them.
  if (!named(dict, "dict")) return nullptr;
  for (const xmlNode* k = first_element(dict->children); k != nullptr; k = first_element(k->next)) {
    const xmlNode* v = first_element(k->next);
    if (!named(k, "key") || v == nullptr) return nullptr;
    if (text_of(k) == key) return v;
    k = v;
  }
  return nullptr;
}

}  // namespace

const std::string& builtInID() {
  static const std::string value = PV_GROUP_ID;
  return value;
}

// The first call reads the descriptions and profiles; later calls return the same value whatever
// has changed on disk since. The main bundle's list outranks the code bundle's.
const std::string& id() {
  static const std::string value = [] {
    const std::string main = platform::main_bundle_folder();
    return resolve({platform::bundle_app_groups(main), platform::bundle_app_groups(platform::code_bundle_folder())},
                   profileGroups(main),
                   [](const std::string& group) { return platform::group_container(group).has_value(); },
                   builtInID());
  }();
  return value;
}

std::string resolve(const std::vector<std::optional<std::vector<std::string>>>& lists,
                    const ProfileGroups& profiles, const std::function<bool(const std::string&)>& opens,
                    const std::string& defaultID) {
  for (const auto& list : lists) {
    std::vector<std::string> ids;
    if (list)
      for (const auto& s : *list)
        if (!s.empty()) ids.push_back(s);
    // A list holding nothing but empty strings counts as absent, and the next list gets its turn.
    if (ids.empty()) continue;
    // With "group.x" built in, the list "group.a", "group.x.T1" gives "group.x.T1"; the first
    // entry wins only when none has a known prefix.
    for (const auto& s : ids)
      if (starts_with(s, builtInID()) || starts_with(s, defaultID)) return s;
    return ids.front();
  }
  const auto candidates = profileCandidates(profiles, defaultID);
  if (opens)
    for (const auto& c : candidates)
      if (opens(c)) return c;
  // When no candidate opens, the best-ranked one is still preferred to the default.
  if (!candidates.empty()) return candidates.front();
  return defaultID;
}

std::vector<std::string> profileCandidates(const ProfileGroups& profiles, const std::string& defaultID) {
  std::set<std::string> working;
  if (!profiles.perBundle.empty()) {
    working = valid_set(profiles.perBundle.front());
    for (size_t i = 1; i < profiles.perBundle.size(); ++i) {
      const auto next = valid_set(profiles.perBundle[i]);
      std::set<std::string> both;
      std::set_intersection(working.begin(), working.end(), next.begin(), next.end(),
                            std::inserter(both, both.begin()));
      working = std::move(both);
    }
  }
  // Reached with nothing when no profile was read or the bundles share no group, as with {a, b}
  // and {c}; the current bundle's own groups then stand in.
  if (working.empty() && profiles.current) working = valid_set(*profiles.current);
  std::vector<std::string> out(working.begin(), working.end());  // already in string order
  // Stable sorting keeps string order within a rank, so the result does not depend on the order
  // inside the profiles.
  std::stable_sort(out.begin(), out.end(), [&](const std::string& a, const std::string& b) {
    return rank(a, defaultID) < rank(b, defaultID);
  });
  return out;
}

ProfileGroups profileGroups(const std::string& bundle) {
  const fs::path b = fs::path(bundle).lexically_normal();
  // A trailing slash leaves an empty last component, so "/opt/A/" is taken back to "/opt/A".
  const fs::path self = b.has_filename() ? b : b.parent_path();
  fs::path root = self;
  if (self.extension() == ".appex" && self.parent_path().filename() == "PlugIns")
    root = self.parent_path().parent_path();
  std::vector<fs::path> bundles{root};
  std::vector<fs::path> plugins;
  std::error_code ec;
  // A missing PlugIns folder sets ec and ends the loop instead of throwing, leaving no plug-ins.
  for (fs::directory_iterator it(root / "PlugIns", ec), end; !ec && it != end; it.increment(ec))
    if (it->path().extension() == ".appex") plugins.push_back(it->path());
  std::stable_sort(plugins.begin(), plugins.end(),
                   [](const fs::path& x, const fs::path& y) { return x.filename() < y.filename(); });
  bundles.insert(bundles.end(), plugins.begin(), plugins.end());
  if (std::none_of(bundles.begin(), bundles.end(),
                   [&](const fs::path& p) { return p.lexically_normal() == self; }))
    bundles.push_back(self);

  ProfileGroups out;
  if (const auto bytes = platform::read_file(self / "embedded.mobileprovision")) out.current = groups(*bytes);
  // A bundle without readable groups is left out and does not narrow the intersection, whereas an
  // empty list is kept and empties it.
  for (const auto& p : bundles)
    if (const auto bytes = platform::read_file(p / "embedded.mobileprovision"))
      if (auto g = groups(*bytes)) out.perBundle.push_back(std::move(*g));
  return out;
}

std::optional<std::vector<std::string>> groups(std::string_view bytes) {
  const auto start = bytes.find("<?xml");
  if (start == std::string_view::npos) return std::nullopt;
  const auto close = bytes.find("</plist>", start);
  if (close == std::string_view::npos) return std::nullopt;
  // The 8 is the length of "</plist>": a start of 60 and a close of 1000 give 948 bytes, without
  // the profile data around them.
  const std::string_view xml = bytes.substr(start, close + 8 - start);
  // No network, no DTD loading, no entity substitution: the bytes are read
  // as they stand.
  xmlDoc* doc = xmlReadMemory(xml.data(), static_cast<int>(xml.size()), "profile.plist", nullptr,
                              XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  if (doc == nullptr) return std::nullopt;
  std::optional<std::vector<std::string>> result;
  const xmlNode* plist = xmlDocGetRootElement(doc);
  const xmlNode* top = named(plist, "plist") ? first_element(plist->children) : nullptr;
  const xmlNode* value = dict_value(dict_value(top, "Entitlements"), "com.apple.security.application-groups");
  if (named(value, "string")) {
    result = std::vector<std::string>{text_of(value)};
  } else if (named(value, "array")) {
    std::vector<std::string> list;
    bool all_strings = true;
    for (const xmlNode* e = first_element(value->children); e != nullptr; e = first_element(e->next)) {
      // One entry of another kind discards the whole list, so a partly understood one never passes
      // as complete.
      if (!named(e, "string")) {
        all_strings = false;
        break;
      }
      list.push_back(text_of(e));
    }
    if (all_strings) result = std::move(list);
  }
  // The nodes belong to doc, but result holds its own copies of their text, so the tree can be
  // freed before returning.
  xmlFreeDoc(doc);
  return result;
}

}  // namespace parlandor::AppGroup
