// Small containers shared by the engine services: a singly linked list of
// 64-bit words with an iterator, a growable ring of 64-bit words (the
// element queue behind every message queue and the mark queue), and the
// delayed index queue, whose entries fall due after a number of consumed
// text characters.
//
// All memory comes from the arena. The containers own their nodes and
// arrays, never the words they hold. None of them locks: the owner
// serialises access.
#pragma once

#include <cstdint>

// ---- Singly linked list -------------------------------------------------

struct el_node {
  uint64_t data;
  el_node* next;
};

// The three list flavours share every operation; the index queue adds the
// running total of its leads.
enum class el_kind : int32_t { plain, list_queue, index_queue };

struct el_list {
  el_kind kind;
  el_node* head;
  el_node* tail;
  int32_t total;  // index queue only: sum of the queued leads
};

struct el_iter {
  el_list* list;
  el_node* current;
};

// An empty list of the given flavour, in a caller's record.
void el_listCtor(el_list* list, el_kind kind = el_kind::plain);
// Builds an empty index queue (total 0) in a caller's record.
void sti_indexQueueCtor(el_list* list);
// Arena-allocated list; null without memory.
el_list* el_listNew(el_kind kind = el_kind::plain);
// Empties the list; bit 0 of flags also frees the list record.
void el_listDestroy(el_list* list, int flags);

bool el_isEmpty(const el_list* list);
el_node* el_head(const el_list* list);
el_node* el_tail(const el_list* list);
// Iterator at the head, allocated; free it with el_iterFree. Null without memory.
el_iter* el_newIter(el_list* list);
void el_iterFree(el_iter* it);
int el_collectionSize(el_list* list);
// 1 on success, 0 without memory (the list is then unchanged).
int el_addToHead(el_list* list, uint64_t data);
int el_addToTail(el_list* list, uint64_t data);
int el_addAfter(el_list* list, el_iter* it, uint64_t data);
void el_removeHead(el_list* list);
void el_removeAfter(el_list* list, el_iter* it);
void el_listReset(el_list* list);

bool el_iterInBounds(const el_iter* it);
el_node* el_iterAt(const el_iter* it);
bool el_iterAtEnd(const el_iter* it);
el_node* el_iterNext(const el_iter* it);
el_node* el_iterPostInc(el_iter* it);
el_node* el_iterPreInc(el_iter* it);
void el_iterReset(el_iter* it);
void el_iterResetToTail(el_iter* it);

// ---- Delayed index queue ------------------------------------------------
// Each node packs an index handle (low 32 bits) and its lead (high 32
// bits): the characters to consume, after the previous entry fired, before
// this one fires.

int iq_addOffsetFromLast(el_list* queue, uint32_t index, uint32_t lead);
// Consumes up to n characters of the head's lead; the queue must not be empty.
uint32_t iq_reduceLeadTime(el_list* queue, uint32_t n);
// Removes the head and answers its index; the queue must not be empty.
uint32_t iq_remove(el_list* queue);
// True when the queue is not empty and its head's lead is used up.
bool sti_indexDue(const el_list* queue);

inline uint64_t iq_pack(uint32_t index, uint32_t lead) {
  return (static_cast<uint64_t>(lead) << 32) | index;
}
inline uint32_t iq_index(uint64_t word) { return static_cast<uint32_t>(word); }
inline uint32_t iq_lead(uint64_t word) { return static_cast<uint32_t>(word >> 32); }

// ---- Element queue --------------------------------------------------------
// A ring that never stays full: the push that fills it doubles the array.

struct jyn_queue {
  uint64_t* items;
  uint32_t capacity;
  uint32_t head;  // oldest element
  uint32_t tail;  // next free slot
};

void eq_ctor(jyn_queue* q, uint32_t capacity);
void eq_dtor(jyn_queue* q);
// Arena-allocated queue; null without memory for the record itself.
jyn_queue* eq_new(uint32_t capacity);
// eq_dtor; bit 0 of flags also frees the record.
void eq_destroy(jyn_queue* q, int flags);
void eq_reset(jyn_queue* q);
bool eq_isEmpty(const jyn_queue* q);
int eq_push(jyn_queue* q, uint64_t e);
int eq_pop(jyn_queue* q, uint64_t* out);
int eq_peekHead(const jyn_queue* q, uint64_t* out);
int eq_doubleArraySize(jyn_queue* q);
