// A stand-in for the command interface's dictionary functions, for the
// tests of the per-voice dictionary build: each dictionary's volumes are
// maps, and every call is counted.
#pragma once

#include <cstring>
#include <list>
#include <map>
#include <string>

#include "Shared/Bridge/pv_dict.h"

namespace dict_fake {

// A command interface that keeps each dictionary's volumes as maps and
// records what the bridge asked of it.
struct FakeDict {
  std::map<std::string, std::string> volumes[3];
  std::string loaded[3];
};

struct FakeInstance {
  std::list<FakeDict> dicts;
  FakeDict* active = nullptr;
  int32_t load_result = 0;
  bool new_fails = false;
  bool set_fails = false;
  int full_after = -1;  // updates after this many fail as a full volume does
  bool unbuilt = false;  // the language has no rule program: every update fails with 2
  int created = 0, deleted = 0, sets = 0, loads = 0, lookups = 0, updates = 0;
  std::string last_lookup;

  static FakeInstance& of(spk_instance* i) { return *reinterpret_cast<FakeInstance*>(i); }
  spk_instance* handle() { return reinterpret_cast<spk_instance*>(this); }
  static FakeDict& dict(spk_dict* d) { return *reinterpret_cast<FakeDict*>(d); }
};

inline spk_dict* fake_new(spk_instance* i) {
  auto& f = FakeInstance::of(i);
  if (f.new_fails) return nullptr;
  ++f.created;
  return reinterpret_cast<spk_dict*>(&f.dicts.emplace_back());
}
inline int32_t fake_set(spk_instance* i, spk_dict* d) {
  auto& f = FakeInstance::of(i);
  ++f.sets;
  if (d != nullptr && f.set_fails) return 2;
  f.active = d != nullptr ? &FakeInstance::dict(d) : nullptr;
  return 0;
}
inline spk_dict* fake_delete(spk_instance* i, spk_dict* d) {
  auto& f = FakeInstance::of(i);
  ++f.deleted;
  f.dicts.remove_if([d](const FakeDict& x) { return &x == reinterpret_cast<FakeDict*>(d); });
  return nullptr;
}
inline int32_t fake_load(spk_instance* i, spk_dict* d, int32_t volume, const char* path) {
  auto& f = FakeInstance::of(i);
  ++f.loads;
  if (f.load_result == 0) FakeInstance::dict(d).loaded[volume] = path;
  return f.load_result;
}
inline const char* fake_lookup(spk_instance* i, spk_dict* d, int32_t volume, const char* key) {
  auto& f = FakeInstance::of(i);
  ++f.lookups;
  auto& v = FakeInstance::dict(d).volumes[volume];
  auto it = v.find(key);
  if (it == v.end()) return nullptr;
  f.last_lookup = it->second;
  return f.last_lookup.c_str();
}
inline int32_t fake_update(spk_instance* i, spk_dict* d, int32_t volume, const char* key,
                           const char* value) {
  auto& f = FakeInstance::of(i);
  ++f.updates;
  if (std::strlen(key) > 128) return 5;  // as the command interface refuses long keys
  if (f.unbuilt) return 2;  // no worker can be made
  if (f.full_after >= 0 && f.updates > f.full_after) return 2;  // past its 8 MiB of text
  FakeInstance::dict(d).volumes[volume][key] = value;
  return 0;
}

inline int32_t fake_program_built(spk_instance* i, int32_t) { return FakeInstance::of(i).unbuilt ? 0 : 1; }

inline constexpr pv_bridge::pv_dict_ops kFakeOps = {fake_new,    fake_set,    fake_delete,       fake_load,
                                                    fake_lookup, fake_update, fake_program_built};

}  // namespace dict_fake
