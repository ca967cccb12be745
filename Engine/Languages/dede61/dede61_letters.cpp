// German letter normalisation: reading a word's letters from the input
// stream, deciding an edit per letter, and applying the edits.
#include "Engine/Languages/dede61/dede61_letters.h"

#include <cstring>

#include "Engine/Runtime/chart/rvm_edit.h"
#include "Engine/Runtime/kernels/rvm_kernel.h"
#include "Engine/Runtime/memory/pvv_arena.h"
#include "Engine/Runtime/program/rvm_lang.h"
#include "Engine/Runtime/rules/rvm_rule.h"
#include "Engine/Runtime/rules/rvm_values.h"

using namespace rvm;

namespace {

constexpr int32_t kVowel = 1;
constexpr uint8_t kConsonant = 2;
constexpr int32_t kMaxCode = 205;
constexpr int32_t kReadLimit = 199999;
constexpr int32_t kFirstBuffer = 128;

// The German or plain letter for a foreign one; 0 to keep the letter.
uint8_t replacement(uint8_t c) {
  switch (c) {
    case 0x9A: return 's';
    case 0x9C: return 0xF6;
    case 0xE0: case 0xE1: case 0xE2: case 0xE3: case 0xE5: return 'a';
    case 0xE6: return 0xE4;
    case 0xE7: return 'c';
    case 0xE8: case 0xEA: case 0xEB: return 'e';
    case 0xEC: case 0xED: case 0xEE: case 0xEF: return 'i';
    case 0xF0: return 'd';
    case 0xF1: return 'n';
    case 0xF2: case 0xF3: case 0xF4: case 0xF5: case 0xF8: return 'o';
    case 0xF9: case 0xFA: case 0xFB: return 'u';
    case 0xFD: return 'y';
    default: return 0;
  }
}

// An apostrophe stays before "sche" that ends the word or goes on with
// n, m, r or s, as in a possessive adjective.
bool kept_apostrophe(const kavro_letter_pair* p, int32_t n, int32_t i) {
  if (i + 4 >= n) return false;
  if (p[i + 1].letter != 's' || p[i + 2].letter != 'c' || p[i + 3].letter != 'h' || p[i + 4].letter != 'e')
    return false;
  return i + 5 == n || std::strchr("nmrs", p[i + 5].letter) != nullptr;
}

// The module's character list: the record's code-point table, or, for a
// record that keeps none (the German one, whose table is empty), the input
// stream's name values, as the runtime reads a character code. Without the
// second, no letter of a word was ever read and nothing was normalised.
int32_t list_length(void* instance) {
  const rvm_lang* lang = rvm_lang_of(instance);
  if (lang == nullptr) return 0;
  if (lang->code_points != nullptr) return lang->code_point_count;
  const rvm_stream_decl* d = stream_decl(kStreamInput);
  return d->field_count == 0 ? 0 : d->fields[0].value_count;
}

// The code the module's character list gives to a byte: the first 192
// codes first, then the list's last 14; -1 without one.
int32_t code_of(void* instance, uint8_t byte) {
  const int32_t n = list_length(instance);
  for (int32_t i = 0; i < n && i < 192; ++i)
    if (input_character(instance, i) == byte) return i;
  for (int32_t i = n > 14 ? n - 14 : 0; i < n; ++i)
    if (input_character(instance, i) == byte) return i;
  return -1;
}

// The input token right of mark m (sync marks skipped), 0 at the end.
uint32_t char_right_of(void* in, uint32_t m, uint32_t* steps) {
  for (uint32_t x = right(in, m, kStreamInput); x != 0; x = right(in, x, kStreamInput)) {
    if (!is_mark(x)) return x;
    if (++*steps > static_cast<uint32_t>(kWalkLimit)) kernel_walk_limit(in);
  }
  return 0;
}

}  // namespace

extern "C" {

kavro_orthography_result kavro_german_orthography(const kavro_letter_pair* p, int32_t n, kavro_letter_edit* edits) {
  int32_t changes = 0;
  uint8_t previous = 0;
  for (int32_t i = 0; i < n; ++i) {
    const uint8_t c = p[i].letter;
    kavro_letter_edit e{kavro_edit_keep, 0};
    if (c == '\'') {
      if (!kept_apostrophe(p, n, i)) e.op = kavro_edit_delete;
    } else if (const uint8_t r = replacement(c); r != 0) {
      e = {kavro_edit_replace, r};
    } else if (c == 'u' && previous == 'q' && i + 1 < n && p[i + 1].vowel != 0) {
      e.op = kavro_edit_consonant;
    }
    edits[i] = e;
    if (e.op != kavro_edit_keep) ++changes;
    if (e.op == kavro_edit_replace)
      previous = e.byte;
    else if (e.op != kavro_edit_delete)
      previous = c;
  }
  return {changes, n};
}

int32_t edit_word(void* instance, uint32_t from, uint32_t to, const kavro_letter_edit* edits, int32_t n) {
  return run_rule(instance, {}, 0, [&](Rule& r) {
    uint32_t x = from;
    uint32_t steps = 0;
    for (int32_t i = 0; i < n; ++i) {
      const uint32_t t = char_right_of(instance, x, &steps);
      if (t == 0) return false;
      const uint32_t left_end = tok_left(t);
      const uint32_t right_end = tok_right(t);
      *lpta(instance) = {left_end, kStreamInput, 0, kLocSettled};
      *rpta(instance) = {right_end, kStreamInput, 0, kLocSettled};
      switch (edits[i].op) {
        case kavro_edit_consonant:
          if (mark_s(instance, kStreamInput, kInputLetterType, kConsonant, kRangeTwoRegisters) != 0) return false;
          x = right_end;
          break;
        case kavro_edit_delete:
          if (delete_2pt(instance, kStreamInput, kRangeTwoRegisters) != 0) return false;
          // The emptied position goes too, unless the caller holds it.
          if (right_end != to && !vdel_1pt(instance, kStreamInput, right_end)) return false;
          x = left_end;
          break;
        case kavro_edit_replace: {
          const int32_t code = code_of(instance, edits[i].byte);
          if (code < 0) return false;
          const uint8_t literal = static_cast<uint8_t>(code);
          if (delete_2pt(instance, kStreamInput, kRangeTwoRegisters) != 0) return false;
          *lpta(instance) = {left_end, kStreamInput, 0, kLocSettled};
          *rpta(instance) = {right_end, kStreamInput, 0, kLocSettled};
          if (insert_2pt_s(instance, kStreamInput, 1, &literal, kRangeTwoRegisters) != 0) return false;
          x = right_end;
          break;
        }
        default:
          x = right_end;
          break;
      }
      (void)r;
    }
    return true;
  });
}

int32_t kavro61_normalize_german_letters(void* instance, const uint32_t* words, int32_t count) {
  KernelFrame frame(instance);
  if (!frame.ok()) return kKernelFail;
  if (words == nullptr || count < 3) return kKernelFail;
  uint32_t from = arg_pointer(words[1]);
  uint32_t to = arg_pointer(words[2]);
  if (from == 0 || to == 0 || !in_stream(instance, from, kStreamInput) || !in_stream(instance, to, kStreamInput))
    return kKernelFail;
  from = vmover(instance, from, kStreamInput);
  to = vmover(instance, to, kStreamInput);
  const rvm_stream_decl* d = stream_decl(kStreamInput);

  int32_t capacity = kFirstBuffer;
  auto* pairs = static_cast<kavro_letter_pair*>(pvv_arena_alloc(sizeof(kavro_letter_pair) * capacity));
  int32_t n = 0;
  uint32_t x = from;
  for (int32_t read = 0; pairs != nullptr && x != to && read < kReadLimit; ++read) {
    const uint32_t next = right(instance, x, kStreamInput);
    if (next == 0) break;
    if (is_mark(next)) {
      x = next;
      continue;
    }
    const unsigned char* data = tok_data(next);
    const int32_t code = read_scalar(data + d->field_offsets[0], d->fields[0].type);
    const int32_t letter = code > kMaxCode ? -1 : input_character(instance, code);
    if (letter < 0) break;
    if (n == capacity) {
      void* grown = pvv_arena_realloc(pairs, sizeof(kavro_letter_pair) * capacity * 2);
      if (grown == nullptr) break;
      pairs = static_cast<kavro_letter_pair*>(grown);
      capacity *= 2;
    }
    const int32_t type = read_scalar(data + d->field_offsets[kInputLetterType], d->fields[kInputLetterType].type);
    pairs[n++] = {static_cast<uint8_t>(letter), static_cast<uint8_t>(type == kVowel ? 1 : 0)};
    x = vmover(instance, tok_right(next), kStreamInput);
  }
  int32_t result = kKernelFail;
  if (pairs != nullptr && x == to) {
    auto* edits = static_cast<kavro_letter_edit*>(pvv_arena_alloc(sizeof(kavro_letter_edit) * (n > 0 ? n : 1)));
    if (edits != nullptr) {
      const kavro_orthography_result o = kavro_german_orthography(pairs, n, edits);
      result = o.changes == 0 ? 0 : edit_word(instance, from, to, edits, n);
      pvv_arena_free(edits);
    }
  }
  pvv_arena_free(pairs);
  return result;
}

}  // extern "C"
