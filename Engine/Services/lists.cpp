#include "Engine/Services/lists.h"

#include <cstring>

#include "Engine/Runtime/memory/pvv_support.h"

// ---- Lists ---------------------------------------------------------------

void el_listCtor(el_list* list, el_kind kind) {
  list->kind = kind;
  list->head = nullptr;
  list->tail = nullptr;
  list->total = 0;
}

void sti_indexQueueCtor(el_list* list) { el_listCtor(list, el_kind::index_queue); }

el_list* el_listNew(el_kind kind) {
  auto* list = static_cast<el_list*>(cpp_new(sizeof(el_list)));
  if (list != nullptr) el_listCtor(list, kind);
  return list;
}

void el_listDestroy(el_list* list, int flags) {
  if (list == nullptr) return;
  el_listReset(list);
  if (flags & 1) cpp_delete(list);
}

bool el_isEmpty(const el_list* list) { return list->head == nullptr; }
el_node* el_head(const el_list* list) { return list->head; }
el_node* el_tail(const el_list* list) { return list->tail; }

el_iter* el_newIter(el_list* list) {
  auto* it = static_cast<el_iter*>(cpp_new(sizeof(el_iter)));
  if (it == nullptr) return nullptr;
  it->list = list;
  it->current = list->head;
  return it;
}

void el_iterFree(el_iter* it) { cpp_delete(it); }

int el_collectionSize(el_list* list) {
  el_iter* it = el_newIter(list);
  if (it == nullptr) {
    // No memory for the iterator: walk the nodes directly.
    int n = 0;
    for (el_node* p = list->head; p != nullptr; p = p->next) ++n;
    return n;
  }
  int n = 0;
  while (el_iterInBounds(it)) {
    ++n;
    el_iterPostInc(it);
  }
  el_iterFree(it);
  return n;
}

namespace {
el_node* new_node(uint64_t data, el_node* next) {
  auto* node = static_cast<el_node*>(cpp_new(sizeof(el_node)));
  if (node == nullptr) return nullptr;
  node->data = data;
  node->next = next;
  return node;
}
}  // namespace

int el_addToHead(el_list* list, uint64_t data) {
  el_node* node = new_node(data, list->head);
  if (node == nullptr) return 0;
  if (list->head == nullptr) list->tail = node;
  list->head = node;
  return 1;
}

int el_addToTail(el_list* list, uint64_t data) {
  el_node* node = new_node(data, nullptr);
  if (node == nullptr) return 0;
  if (list->tail == nullptr) {
    list->head = node;
  } else {
    list->tail->next = node;
  }
  list->tail = node;
  return 1;
}

int el_addAfter(el_list* list, el_iter* it, uint64_t data) {
  el_node* at = it->current;
  if (at == nullptr || at == list->tail) return el_addToTail(list, data);
  el_node* node = new_node(data, at->next);
  if (node == nullptr) return 0;
  at->next = node;
  return 1;
}

void el_removeHead(el_list* list) {
  el_node* old = list->head;
  if (old == nullptr) return;
  list->head = old->next;
  if (list->head == nullptr) list->tail = nullptr;
  cpp_delete(old);
}

void el_removeAfter(el_list* list, el_iter* it) {
  el_node* at = it->current;
  if (at == nullptr || at->next == nullptr) return;
  el_node* gone = at->next;
  at->next = gone->next;
  if (gone == list->tail) list->tail = at;
  cpp_delete(gone);
}

void el_listReset(el_list* list) {
  while (list->head != nullptr) el_removeHead(list);
  list->total = 0;
}

bool el_iterInBounds(const el_iter* it) { return it->current != nullptr; }
el_node* el_iterAt(const el_iter* it) { return it->current; }
bool el_iterAtEnd(const el_iter* it) { return it->current == it->list->tail; }
el_node* el_iterNext(const el_iter* it) { return it->current ? it->current->next : nullptr; }

el_node* el_iterPostInc(el_iter* it) {
  el_node* was = it->current;
  if (was != nullptr) it->current = was->next;
  return was;
}

el_node* el_iterPreInc(el_iter* it) {
  if (it->current != nullptr) it->current = it->current->next;
  return it->current;
}

void el_iterReset(el_iter* it) { it->current = it->list->head; }
void el_iterResetToTail(el_iter* it) { it->current = it->list->tail; }

// ---- Delayed index queue ---------------------------------------------------

int iq_addOffsetFromLast(el_list* queue, uint32_t index, uint32_t lead) {
  if (!el_addToTail(queue, iq_pack(index, lead))) return 0;
  queue->total += static_cast<int32_t>(lead);
  return 1;
}

uint32_t iq_reduceLeadTime(el_list* queue, uint32_t n) {
  el_node* head = queue->head;
  if (head == nullptr) return 0;
  const uint32_t lead = iq_lead(head->data);
  const uint32_t m = n < lead ? n : lead;
  head->data = iq_pack(iq_index(head->data), lead - m);
  queue->total -= static_cast<int32_t>(m);
  return m;
}

uint32_t iq_remove(el_list* queue) {
  el_node* head = queue->head;
  if (head == nullptr) return 0;
  const uint32_t index = iq_index(head->data);
  queue->total -= static_cast<int32_t>(iq_lead(head->data));
  el_removeHead(queue);
  return index;
}

bool sti_indexDue(const el_list* queue) {
  return queue->head != nullptr && iq_lead(queue->head->data) == 0;
}

// ---- Element queue -----------------------------------------------------------

void eq_ctor(jyn_queue* q, uint32_t capacity) {
  q->head = 0;
  q->tail = 0;
  // A ring of no slots could not hold even the element that makes it
  // grow, so a capacity of 0 behaves as an allocation that failed.
  q->items = capacity == 0 ? nullptr
                           : static_cast<uint64_t*>(cpp_new(sizeof(uint64_t) * capacity));
  q->capacity = q->items != nullptr ? capacity : 0;
}

void eq_dtor(jyn_queue* q) {
  uint64_t e;
  while (eq_pop(q, &e)) {
  }
  cpp_delete(q->items);
  q->items = nullptr;
  q->capacity = 0;
  q->head = 0;
  q->tail = 0;
}

jyn_queue* eq_new(uint32_t capacity) {
  auto* q = static_cast<jyn_queue*>(cpp_new(sizeof(jyn_queue)));
  if (q != nullptr) eq_ctor(q, capacity);
  return q;
}

void eq_destroy(jyn_queue* q, int flags) {
  if (q == nullptr) return;
  eq_dtor(q);
  if (flags & 1) cpp_delete(q);
}

void eq_reset(jyn_queue* q) {
  uint64_t e;
  while (!eq_isEmpty(q) && eq_pop(q, &e)) {
  }
}

bool eq_isEmpty(const jyn_queue* q) { return q->items == nullptr || q->head == q->tail; }

int eq_push(jyn_queue* q, uint64_t e) {
  if (q->items == nullptr) return 0;
  q->items[q->tail] = e;
  q->tail = q->tail + 1 == q->capacity ? 0 : q->tail + 1;
  if (q->tail != q->head) return 1;
  if (eq_doubleArraySize(q)) return 1;
  q->tail = q->tail == 0 ? q->capacity - 1 : q->tail - 1;
  return 0;
}

int eq_peekHead(const jyn_queue* q, uint64_t* out) {
  if (eq_isEmpty(q)) {
    *out = 0;
    return 0;
  }
  *out = q->items[q->head];
  return 1;
}

int eq_pop(jyn_queue* q, uint64_t* out) {
  if (!eq_peekHead(q, out)) return 0;
  q->head = q->head + 1 == q->capacity ? 0 : q->head + 1;
  return 1;
}

int eq_doubleArraySize(jyn_queue* q) {
  if (q->items == nullptr || q->capacity > 0x7FFFFFFFu) return 0;
  const uint32_t old = q->capacity;
  auto* grown = static_cast<uint64_t*>(cpp_new(sizeof(uint64_t) * 2 * static_cast<std::size_t>(old)));
  if (grown == nullptr) return 0;
  // The ring is full (tail == head): head..end first, then 0..head.
  const uint32_t first = old - q->head;
  std::memcpy(grown, q->items + q->head, sizeof(uint64_t) * first);
  std::memcpy(grown + first, q->items, sizeof(uint64_t) * q->head);
  cpp_delete(q->items);
  q->items = grown;
  q->head = 0;
  q->tail = old;
  q->capacity = 2 * old;
  return 1;
}
