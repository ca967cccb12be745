/*
 * Implements a text buffer edited at a cursor and a chained hash table keyed by strings, both
 * built on arena blocks. Every write to the buffer goes through put, which has ensure grow the
 * block first, then moves the cursor past the new text and restores the terminator. The table
 * picks a bucket by hashString modulo the bucket count, so insertion, lookup, deletion and
 * resizing must all use the same hash. An iterator walks the buckets in order and holds a pointer
 * to the current entry, so that entry must still exist when the iterator moves on.
 */
#include "Engine/Runtime/memory/pvv_dynabuf.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "Engine/Runtime/memory/pvv_arena.h"

namespace {

// The next multiple of 16 strictly above length, so the terminator always has room: 15 gives 16,
// 16 gives 32.
inline uint32_t capacity_for(uint32_t length) { return (length & ~15u) + 16u; }

// Makes room for a text of new_length characters plus its terminator. The
// block at least doubles: readers append a line a character at a time, and
// growing by one step of 16 would copy the whole text every 16 characters.
bool ensure(DynaBuf* b, uint64_t new_length) {
  // The largest length let through, 0xFFFFFFEF, needs a capacity of 0xFFFFFFF0, which still fits
  // 32 bits; anything longer would wrap to a small block.
  if (new_length >= 0xFFFFFFF0u) return false;
  if (new_length + 1 <= b->capacity) return true;
  const uint64_t doubled = std::min<uint64_t>(uint64_t{b->capacity} * 2, capacity_for(0xFFFFFFEFu));
  // Takes the larger of the doubled size and the size needed: at capacity 32, a length of 40 needs
  // 48 but gets 64, while a length of 100 gets 112.
  const uint32_t cap = std::max(capacity_for(static_cast<uint32_t>(new_length)), static_cast<uint32_t>(doubled));
  auto* grown = static_cast<char*>(pvv_arena_realloc(b->text, cap));
  // The buffer still holds its old block and capacity here, so a failed growth loses no text.
  if (grown == nullptr) return false;
  b->text = grown;
  b->capacity = cap;
  return true;
}

// Writes n bytes at the cursor, either pushing the rest of the text along or overwriting it. s
// must not point into the buffer's own text, because growing can release that block.
bool put(DynaBuf* b, const char* s, uint32_t n, int insert) {
  if (n == 0) return true;
  // Overwriting lengthens the text only where it runs past the end: length 5, cursor 3 and 4 bytes
  // give 7, while 1 byte leaves 5. The sums are taken in 64 bits so that ensure sees an oversized
  // length instead of a wrapped one.
  const uint64_t new_length =
      insert ? static_cast<uint64_t>(b->length) + n
             : (b->position + static_cast<uint64_t>(n) > b->length ? b->position + static_cast<uint64_t>(n) : b->length);
  if (!ensure(b, new_length)) return false;
  // The tail must move out of the way before the new bytes land on it; the regions may overlap,
  // hence memmove.
  if (insert) std::memmove(b->text + b->position + n, b->text + b->position, b->length - b->position);
  std::memcpy(b->text + b->position, s, n);
  b->length = static_cast<uint32_t>(new_length);
  b->position += n;
  b->text[b->length] = '\0';
  return true;
}

}  // namespace

extern "C" {

// size is the text length to make room for; 0xFFFFFFFF asks for the smallest block, 16 bytes, and
// the other values from 0xFFFFFFF0 up are refused. Length and cursor start at 0 through the
// cleared allocation.
DynaBuf* dynaBufNew(uint32_t size) {
  if (size >= 0xFFFFFFF0u && size != 0xFFFFFFFFu) return nullptr;
  const uint32_t cap = size == 0xFFFFFFFFu ? 16u : capacity_for(size);
  auto* b = static_cast<DynaBuf*>(pvv_arena_calloc(1, sizeof(DynaBuf)));
  if (b == nullptr) return nullptr;
  b->text = static_cast<char*>(pvv_arena_alloc(cap));
  if (b->text == nullptr) {
    pvv_arena_free(b);
    return nullptr;
  }
  b->text[0] = '\0';
  b->capacity = cap;
  return b;
}

int dynaBufDelete(DynaBuf* b) {
  if (b == nullptr) return 0;
  pvv_arena_free(b->text);
  pvv_arena_free(b);
  return 0;
}

// Keeps the block at its present capacity, so refilling the buffer need not allocate again.
void dynaBufReset(DynaBuf* b) {
  b->length = 0;
  b->position = 0;
  b->text[0] = '\0';
}

int dynaBufAddChar(DynaBuf* b, int c, int insert) {
  const char ch = static_cast<char>(c);
  return put(b, &ch, 1, insert) ? 1 : 0;
}

// A null text counts as an empty one and succeeds; 0 means the text would be too long or the arena
// has no room.
int dynaBufAddString(DynaBuf* b, const char* text, int insert) {
  if (text == nullptr) return 1;
  const std::size_t n = std::strlen(text);
  if (n >= 0xFFFFFFF0u) return 0;
  return put(b, text, static_cast<uint32_t>(n), insert) ? 1 : 0;
}

// Removes up to n characters after the cursor, which stays put. With "abcdef", cursor 2 and n 3,
// the "f" moves down and "abf" remains; a larger n cuts the text at the cursor.
void dynaBufDeleteChars(DynaBuf* b, uint32_t n) {
  const uint32_t rest = b->length - b->position;
  if (n >= rest) {
    b->length = b->position;
  } else {
    std::memmove(b->text + b->position, b->text + b->position + n, rest - n);
    b->length -= n;
  }
  b->text[b->length] = '\0';
}

uint32_t dynaBufLength(const DynaBuf* b) { return b->length; }

char* dynaBufContents(const DynaBuf* b) { return b->text; }

// Stops at either end of the text. The sum is taken in 64 bits so that a negative delta or a large
// cursor cannot wrap.
uint32_t dynaBufMoveRel(DynaBuf* b, int32_t delta) {
  int64_t p = static_cast<int64_t>(b->position) + delta;
  if (p < 0) p = 0;
  if (p > b->length) p = b->length;
  b->position = static_cast<uint32_t>(p);
  return b->position;
}

// Any position out of range, negative ones included, goes to the end, whereas dynaBufMoveRel stops
// at 0.
uint32_t dynaBufMoveAbs(DynaBuf* b, int32_t p) {
  if (p < 0 || static_cast<uint32_t>(p) > b->length)
    b->position = b->length;
  else
    b->position = static_cast<uint32_t>(p);
  return b->position;
}

int dynaBufAtEnd(const DynaBuf* b) { return b->position == b->length ? 1 : 0; }

int dynaBufChar(const DynaBuf* b, int32_t i) {
  // An index equal to the length is allowed and reads the terminator, so it also gives 0.
  if (i < 0 || static_cast<uint32_t>(i) > b->length) return 0;
  // Characters come back signed: byte 0xE4 gives -28, not 228.
  return static_cast<signed char>(b->text[i]);
}

int dynaBufCurrentChar(DynaBuf* b, int advance) {
  if (b->position >= b->length) return 0;
  const int c = static_cast<signed char>(b->text[b->position]);
  if (advance) ++b->position;
  return c;
}

// Copies at most n characters and then a terminator, so destination needs n + 1 bytes. From the
// very end of the text it yields an empty string; beyond it, null.
char* dynaBufExtract(const DynaBuf* b, int32_t from, char* destination, uint32_t n) {
  if (from < 0 || static_cast<uint32_t>(from) > b->length) return nullptr;
  uint32_t count = b->length - static_cast<uint32_t>(from);
  if (count > n) count = n;
  std::memcpy(destination, b->text + from, count);
  destination[count] = '\0';
  return destination;
}

// ELF hash over the key's bytes taken as signed characters.
uint32_t hashString(const char* key) {
  uint32_t h = 0;
  for (const char* p = key; *p != '\0'; ++p) {
    const uint32_t t = h * 16u + static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(*p)));
    // The top four bits are folded into bits 4 to 7 and then cleared, so h stays below 2^28 and
    // the next multiplication by 16 cannot overflow. For "ab", 97 * 16 + 98 gives 1650 with
    // nothing to fold.
    h = ((t >> 28) << 4) ^ (t & 0x0FFFFFFFu);
  }
  return h;
}

// A size of 0 or less becomes 211. With round set, other sizes from 2 up move to the next prime by
// trial division: 2 gives 3, 9 gives 11, 100 gives 101.
HashTable* hashNew(int32_t size, int32_t keys_owned, int32_t round) {
  if (size <= 0) {
    size = 211;
  } else if (round && size > 2 && size <= 0x7FFFFFFD) {
    if ((size & 1) == 0) ++size;
    for (;; size += 2) {
      bool prime = true;
      for (int64_t d = 3; d * d <= size; d += 2)
        if (size % d == 0) {
          prime = false;
          break;
        }
      // The second test ends the search before adding 2 could overflow the 32-bit size.
      if (prime || size > 0x7FFFFFFD) break;
    }
  } else if (round && size == 2) {
    size = 3;
  }
  auto* t = static_cast<HashTable*>(pvv_arena_calloc(1, sizeof(HashTable)));
  if (t == nullptr) return nullptr;
  t->buckets = static_cast<HashEntry**>(pvv_arena_calloc(static_cast<std::size_t>(size), sizeof(HashEntry*)));
  if (t->buckets == nullptr) {
    pvv_arena_free(t);
    return nullptr;
  }
  t->size = size;
  t->keys_owned = keys_owned;
  return t;
}

// Does not look for an equal key: the new entry goes to the head of its chain and hides an older
// one until it is deleted. The key must stay alive and unchanged as long as the entry does.
int hashInsertString(HashTable* t, const char* key, void* value) {
  auto* e = static_cast<HashEntry*>(pvv_arena_alloc(sizeof(HashEntry)));
  if (e == nullptr) return 0;
  HashEntry*& head = t->buckets[hashString(key) % static_cast<uint32_t>(t->size)];
  e->key = key;
  e->value = value;
  e->next = head;
  head = e;
  return 1;
}

int hashResize(HashTable* t, int32_t size) {
  if (t == nullptr || size <= 0) return 0;
  auto* buckets = static_cast<HashEntry**>(pvv_arena_calloc(static_cast<std::size_t>(size), sizeof(HashEntry*)));
  if (buckets == nullptr) return 0;
  for (int32_t b = 0; b < t->size; ++b) {
    for (HashEntry* e = t->buckets[b]; e != nullptr;) {
      // Entries are relinked, not copied, so the old successor has to be read before next is
      // overwritten.
      HashEntry* next = e->next;
      HashEntry*& head = buckets[hashString(e->key) % static_cast<uint32_t>(size)];
      e->next = head;
      head = e;
      e = next;
    }
  }
  pvv_arena_free(t->buckets);
  t->buckets = buckets;
  t->size = size;
  return 1;
}

// Null means the key is absent, but also that it was stored with a null value.
void* hashLookupString(const HashTable* t, const char* key) {
  for (HashEntry* e = t->buckets[hashString(key) % static_cast<uint32_t>(t->size)]; e != nullptr; e = e->next)
    if (std::strcmp(e->key, key) == 0) return e->value;
  return nullptr;
}

int hashDeleteString(HashTable* t, const char* key, int free_key, int free_value) {
  // link addresses the pointer that leads to e, be it the bucket or the previous entry's next, so
  // the head of a chain needs no special case.
  HashEntry** link = &t->buckets[hashString(key) % static_cast<uint32_t>(t->size)];
  for (HashEntry* e = *link; e != nullptr; link = &e->next, e = e->next) {
    if (std::strcmp(e->key, key) != 0) continue;
    *link = e->next;
    // Freed on the caller's word alone; keys_owned is consulted only by hashDelete.
    if (free_key) pvv_arena_free(const_cast<char*>(e->key));
    if (free_value && e->value != nullptr) pvv_arena_free(e->value);
    pvv_arena_free(e);
    return 1;
  }
  return 0;
}

// Frees the table, its buckets and its entries; keys go only if the caller asks and the table owns
// them, values if the caller asks.
int hashDelete(HashTable* t, int free_keys, int free_values) {
  if (t == nullptr) return 0;
  const bool keys = free_keys && t->keys_owned;
  const bool values = free_values != 0;
  // The arena's free list is address ordered, so freeing many blocks in
  // ascending address order keeps every single free short.
  std::size_t count = 2;
  for (int32_t i = 0; i < t->size; ++i)
    for (HashEntry* e = t->buckets[i]; e != nullptr; e = e->next)
      count += 1 + (keys && e->key != nullptr) + (values && e->value != nullptr);
  // Sorting is worth an extra block only from 256 pointers up. For fewer, or when that block
  // cannot be had, the plain loop below frees in bucket order.
  void** all = count >= 256 ? static_cast<void**>(pvv_arena_alloc(count * sizeof(void*))) : nullptr;
  if (all != nullptr) {
    std::size_t n = 0;
    for (int32_t i = 0; i < t->size; ++i)
      for (HashEntry* e = t->buckets[i]; e != nullptr; e = e->next) {
        if (keys && e->key != nullptr) all[n++] = const_cast<char*>(e->key);
        if (values && e->value != nullptr) all[n++] = e->value;
        all[n++] = e;
      }
    all[n++] = t->buckets;
    all[n++] = t;
    std::qsort(all, n, sizeof(void*), [](const void* a, const void* b) {
      const auto x = reinterpret_cast<uintptr_t>(*static_cast<void* const*>(a));
      const auto y = reinterpret_cast<uintptr_t>(*static_cast<void* const*>(b));
      return x < y ? -1 : (x > y ? 1 : 0);
    });
    for (std::size_t i = 0; i < n; ++i) pvv_arena_free(all[i]);
    pvv_arena_free(all);
    return 0;
  }
  for (int32_t i = 0; i < t->size; ++i) {
    for (HashEntry* e = t->buckets[i]; e != nullptr;) {
      HashEntry* next = e->next;
      if (keys && e->key != nullptr) pvv_arena_free(const_cast<char*>(e->key));
      if (values && e->value != nullptr) pvv_arena_free(e->value);
      pvv_arena_free(e);
      e = next;
    }
  }
  pvv_arena_free(t->buckets);
  pvv_arena_free(t);
  return 0;
}

// Places the iterator on the first entry already, so callers read it before calling hashIterNext;
// 0 means the table is empty.
int hashIterConstruct(HashIter* it, HashTable* t) {
  it->table = t;
  for (int32_t i = 0; i < t->size; ++i)
    if (t->buckets[i] != nullptr) {
      it->bucket = i;
      it->entry = t->buckets[i];
      return 1;
    }
  it->bucket = 0;
  it->entry = nullptr;
  return 0;
}

// Follows the current chain to its end, then looks for the next bucket in use. At the end it
// returns 0 and clears the entry, after which hashIterString and hashIterRef give null.
int hashIterNext(HashIter* it) {
  if (it->entry != nullptr && it->entry->next != nullptr) {
    it->entry = it->entry->next;
    return 1;
  }
  for (int32_t i = it->bucket + 1; i < it->table->size; ++i)
    if (it->table->buckets[i] != nullptr) {
      it->bucket = i;
      it->entry = it->table->buckets[i];
      return 1;
    }
  it->bucket = 0;
  it->entry = nullptr;
  return 0;
}

const char* hashIterString(const HashIter* it) { return it->entry ? it->entry->key : nullptr; }

void* hashIterRef(const HashIter* it) { return it->entry ? it->entry->value : nullptr; }

}  // extern "C"
