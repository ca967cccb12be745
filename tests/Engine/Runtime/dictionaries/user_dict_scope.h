// A user dictionary set in force on an instance for one test: the chart
// services installed, the set made and made current, the per-thread
// lookup state of a text not yet analysed; all undone when it goes.
#pragma once

#include "Engine/Runtime/dictionaries/rvm_dict.h"
#include "Engine/Runtime/dictionaries/rvm_dict_chart.h"
#include "Engine/Runtime/memory/pvv_context.h"

namespace dict_test {

class UserDictScope {
 public:
  explicit UserDictScope(void* instance) : instance_(instance) {
    rvm_dict_install_chart_services();
    ds_ctor(&set_, instance_);
    setCurrentUserDict(instance_, &set_);
    pvv_tls.main_text_analyzed = 0;
    pvv_tls.word_scope = nullptr;
  }
  ~UserDictScope() {
    setCurrentUserDict(instance_, nullptr);
    ds_dtor(&set_);
    rvm_dict_use_services(nullptr);
  }
  UserDictScope(const UserDictScope&) = delete;
  UserDictScope& operator=(const UserDictScope&) = delete;

  bool failed() const { return ds_failed(&set_) != 0; }
  // Adds the entry to the volume; 0 when it was taken.
  int add(int volume, const char* key, const char* value) { return ds_updateEntry(&set_, volume, key, value); }

 private:
  void* instance_;
  rvm_dict_set set_;
};

}  // namespace dict_test
