// The Greek hooks of the Castilian Spanish program.
#include <cstdint>

#include "Engine/Command/kavro61_generate.h"
#include "Engine/Runtime/pvv_ref.h"
#include "Engine/Runtime/rvm_rule_hooks.h"

namespace {

bool greek_request(void* instance) {
  const kavro61_generation* g = rvm_hooks::running(instance);
  return g != nullptr && g->request->dialect == kavro61_greek && g->greek_digits == 0;
}

void mark(kavro61_greek_run_entry& e) {
  if (e.stress_level != nullptr) pvv::store<int16_t>(e.stress_level, int16_t{1});
}

int16_t stress_of(const kavro61_greek_run_entry& e) {
  return e.stress_level != nullptr ? pvv::load<int16_t>(e.stress_level) : int16_t{0};
}

// The run rule: one word is left alone, of two the first takes the stress
// (the second when the first is a conjunction and the second is not), of
// more every third word from the second on, the last word excepted.
void run_rule(kavro61_greek_run_entry* e, int32_t n) {
  if (n == 2) {
    mark(e[0].conjunction != 0 && e[1].conjunction == 0 ? e[1] : e[0]);
  } else if (n >= 3) {
    for (int32_t i = 1; i < n - 1; i += 3) mark(e[i]);
  }
}

// The run rule, except that a single word takes the stress when it has
// two vowels or more.
void piece_rule(kavro61_greek_run_entry* e, int32_t n) {
  if (n == 1) {
    if (e[0].vowels >= 2) mark(e[0]);
  } else {
    run_rule(e, n);
  }
}

}  // namespace

extern "C" {

int32_t kavro61_greek_keep_lexical_duration(void* instance) { return greek_request(instance) ? 1 : 0; }

void greek_finish_unstressed_run(kavro61_greek_run_entry* entries, int32_t count, int32_t level) {
  if (entries == nullptr || count <= 0) return;
  if (count == 1) {
    if (level == 1 && entries[0].vowels >= 2) mark(entries[0]);
  } else {
    run_rule(entries, count);
  }
  if (level != 1) return;
  // Second pass: the run is cut before every word that follows a
  // preposition-article pair; every piece after the first that has no
  // stressed word yet gets the rule of its own.
  // A cut before the first word leaves an empty first piece.
  int32_t begin = 0;
  bool first = true;
  for (int32_t i = 0; i <= count; ++i) {
    if (i < count && entries[i].follows == 0) continue;
    if (i == count && begin == count) break;
    if (!first && i > begin) {
      bool stressed = false;
      for (int32_t k = begin; k < i; ++k) stressed = stressed || stress_of(entries[k]) > 0;
      if (!stressed) piece_rule(entries + begin, i - begin);
    }
    first = false;
    begin = i;
  }
}

}  // extern "C"
