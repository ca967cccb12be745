// Growable character buffer with a cursor, and a string-keyed hash table
// with chained buckets. Both live in the arena and belong to one owner at a
// time (no locking).
#pragma once

#include <cstddef>
#include <cstdint>

struct DynaBuf {
  char* text;         // arena block, NUL-terminated at length
  uint32_t capacity;  // bytes of the text block
  uint32_t length;
  uint32_t position;  // 0..length
};

struct HashEntry {
  const char* key;  // the caller's text, not copied
  void* value;
  HashEntry* next;
};

struct HashTable {
  int32_t size;        // number of buckets
  int32_t keys_owned;  // keys may be freed by hashDelete
  HashEntry** buckets;
};

struct HashIter {
  HashTable* table;
  int32_t bucket;
  HashEntry* entry;
};

extern "C" {

DynaBuf* dynaBufNew(uint32_t size);
int dynaBufDelete(DynaBuf* buffer);
void dynaBufReset(DynaBuf* buffer);
int dynaBufAddChar(DynaBuf* buffer, int c, int insert);
int dynaBufAddString(DynaBuf* buffer, const char* text, int insert);
void dynaBufDeleteChars(DynaBuf* buffer, uint32_t n);
uint32_t dynaBufLength(const DynaBuf* buffer);
char* dynaBufContents(const DynaBuf* buffer);
uint32_t dynaBufMoveRel(DynaBuf* buffer, int32_t delta);
uint32_t dynaBufMoveAbs(DynaBuf* buffer, int32_t p);
int dynaBufAtEnd(const DynaBuf* buffer);
int dynaBufChar(const DynaBuf* buffer, int32_t i);
int dynaBufCurrentChar(DynaBuf* buffer, int advance);
char* dynaBufExtract(const DynaBuf* buffer, int32_t from, char* destination, uint32_t n);

uint32_t hashString(const char* key);
HashTable* hashNew(int32_t size, int32_t keys_owned, int32_t round);
int hashInsertString(HashTable* table, const char* key, void* value);
void* hashLookupString(const HashTable* table, const char* key);
int hashDeleteString(HashTable* table, const char* key, int free_key, int free_value);
int hashDelete(HashTable* table, int free_keys, int free_values);
// Spreads the entries over a new number of buckets (iterators over the
// table end); 1, or 0 when memory runs out (the table is unchanged).
int hashResize(HashTable* table, int32_t size);
int hashIterConstruct(HashIter* iterator, HashTable* table);
int hashIterNext(HashIter* iterator);
const char* hashIterString(const HashIter* iterator);
void* hashIterRef(const HashIter* iterator);
}
