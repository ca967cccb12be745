/*
 * Checks a growing ring queue, a linked list with iterators, and a queue of delayed indexes kept
 * in such a list. The tests call the functions on plain structures and then read both the answers
 * and the fields, so capacity, head, tail and total are pinned along with the contents. One helper
 * empties a ring to see its order, the other walks a list without changing it.
 */
#include "Engine/Services/lists.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Pops until the queue answers 0, so the queue is empty afterwards; head and tail must be checked
// before this call.
std::vector<uint64_t> drain(jyn_queue* q) {
  std::vector<uint64_t> out;
  uint64_t e;
  while (eq_pop(q, &e)) out.push_back(e);
  return out;
}

std::vector<uint64_t> contents(el_list* list) {
  std::vector<uint64_t> out;
  for (el_node* n = el_head(list); n != nullptr; n = n->next) out.push_back(n->data);
  return out;
}

TEST(ElementQueue, GrowsWhenThePushFillsTheRing) {
  jyn_queue q;
  eq_ctor(&q, 4);
  // A ring of 4 takes three elements without growing. The fourth would bring tail back onto head,
  // which must not be mistaken for an empty ring, so that push doubles the capacity.
  for (uint64_t i = 1; i <= 3; ++i) ASSERT_EQ(eq_push(&q, i), 1);
  EXPECT_EQ(q.capacity, 4u);
  ASSERT_EQ(eq_push(&q, 4), 1);
  EXPECT_EQ(q.capacity, 8u);
  EXPECT_EQ(q.head, 0u);
  EXPECT_EQ(q.tail, 4u);
  EXPECT_EQ(drain(&q), (std::vector<uint64_t>{1, 2, 3, 4}));
  eq_dtor(&q);
}

TEST(ElementQueue, GrowingAWrappedRingKeepsArrivalOrder) {
  jyn_queue q;
  eq_ctor(&q, 4);
  uint64_t e;
  eq_push(&q, 1);
  eq_push(&q, 2);
  eq_push(&q, 3);
  ASSERT_EQ(eq_pop(&q, &e), 1);
  ASSERT_EQ(eq_pop(&q, &e), 1);  // head is now 2
  eq_push(&q, 4);
  eq_push(&q, 5);  // tail wraps to 1
  // The elements 3, 4, 5, 6 sit in slots 2, 3, 0, 1 at this point. Growing has to lay them out
  // again from slot 0, which gives head 0 and tail 4.
  ASSERT_EQ(eq_push(&q, 6), 1);  // tail meets head: grows
  EXPECT_EQ(q.capacity, 8u);
  EXPECT_EQ(q.head, 0u);
  EXPECT_EQ(q.tail, 4u);
  EXPECT_EQ(drain(&q), (std::vector<uint64_t>{3, 4, 5, 6}));
  eq_dtor(&q);
}

TEST(ElementQueue, EmptyQueueAndResetAnswerNothing) {
  jyn_queue q;
  eq_ctor(&q, 2);
  uint64_t e = 99;
  EXPECT_TRUE(eq_isEmpty(&q));
  EXPECT_EQ(eq_peekHead(&q, &e), 0);
  // A failed peek still writes its output: the 99 is replaced by 0.
  EXPECT_EQ(e, 0u);
  EXPECT_EQ(eq_pop(&q, &e), 0);
  eq_push(&q, 7);
  eq_push(&q, 8);
  ASSERT_EQ(eq_peekHead(&q, &e), 1);
  EXPECT_EQ(e, 7u);
  eq_reset(&q);
  EXPECT_TRUE(eq_isEmpty(&q));
  eq_dtor(&q);
  EXPECT_EQ(q.capacity, 0u);
  EXPECT_EQ(eq_push(&q, 1), 0);
}

TEST(ElementQueue, PushWithoutAnArrayAnswersZero) {
  for (uint32_t capacity : {0u, 0x40000000u}) {  // nothing, and more than the arena holds
    jyn_queue q;
    eq_ctor(&q, capacity);
    EXPECT_EQ(q.capacity, 0u) << capacity;
    EXPECT_EQ(eq_push(&q, 1), 0) << capacity;
    EXPECT_TRUE(eq_isEmpty(&q));
    eq_dtor(&q);
  }
}

TEST(List, AddRemoveAndTails) {
  el_list list;
  el_listCtor(&list);
  EXPECT_TRUE(el_isEmpty(&list));
  EXPECT_EQ(el_collectionSize(&list), 0);

  ASSERT_EQ(el_addToTail(&list, 2), 1);
  ASSERT_EQ(el_addToHead(&list, 1), 1);
  ASSERT_EQ(el_addToTail(&list, 3), 1);
  EXPECT_EQ(contents(&list), (std::vector<uint64_t>{1, 2, 3}));
  EXPECT_EQ(el_collectionSize(&list), 3);

  el_iter* it = el_newIter(&list);
  ASSERT_NE(it, nullptr);
  el_iterPostInc(it);  // at 2, the node before the tail
  // Takes out 3, the tail. The list must move its tail back to 2, or the next append would hang on
  // a removed node.
  el_removeAfter(&list, it);
  EXPECT_EQ(el_tail(&list)->data, 2u);
  EXPECT_TRUE(el_iterAtEnd(it));
  ASSERT_EQ(el_addAfter(&list, it, 4), 1);  // at the tail: appends
  EXPECT_EQ(el_tail(&list)->data, 4u);
  el_iterReset(it);
  ASSERT_EQ(el_addAfter(&list, it, 9), 1);  // in the middle
  EXPECT_EQ(contents(&list), (std::vector<uint64_t>{1, 9, 2, 4}));
  EXPECT_EQ(el_tail(&list)->data, 4u);
  el_iterFree(it);

  el_removeHead(&list);
  el_removeHead(&list);
  el_removeHead(&list);
  el_removeHead(&list);
  EXPECT_TRUE(el_isEmpty(&list));
  EXPECT_EQ(el_tail(&list), nullptr);
  ASSERT_EQ(el_addToHead(&list, 5), 1);  // the head of an empty list is also its tail
  EXPECT_EQ(el_tail(&list)->data, 5u);
  el_listDestroy(&list, 0);
  EXPECT_TRUE(el_isEmpty(&list));
}

TEST(List, IteratorSteps) {
  el_list* list = el_listNew();
  ASSERT_NE(list, nullptr);
  for (uint64_t i = 1; i <= 3; ++i) el_addToTail(list, i);
  el_iter* it = el_newIter(list);
  EXPECT_EQ(el_iterAt(it)->data, 1u);
  EXPECT_EQ(el_iterNext(it)->data, 2u);
  EXPECT_EQ(el_iterAt(it)->data, 1u);  // next does not move
  // The post-increment answers node 1 and moves to 2; the pre-increment moves first and answers 3.
  EXPECT_EQ(el_iterPostInc(it)->data, 1u);
  EXPECT_EQ(el_iterPreInc(it)->data, 3u);
  EXPECT_TRUE(el_iterAtEnd(it));
  EXPECT_EQ(el_iterPreInc(it), nullptr);
  EXPECT_FALSE(el_iterInBounds(it));
  el_iterResetToTail(it);
  EXPECT_EQ(el_iterAt(it)->data, 3u);
  el_iterReset(it);
  EXPECT_EQ(el_iterAt(it)->data, 1u);
  el_iterFree(it);
  el_listDestroy(list, 1);
}

TEST(DelayedIndexQueue, LeadsFireInTurn) {
  el_list q;
  sti_indexQueueCtor(&q);
  EXPECT_FALSE(sti_indexDue(&q));
  // Each lead counts from the entry before it, so the total is 3 + 0 + 5 = 8.
  ASSERT_EQ(iq_addOffsetFromLast(&q, 11, 3), 1);
  ASSERT_EQ(iq_addOffsetFromLast(&q, 12, 0), 1);
  ASSERT_EQ(iq_addOffsetFromLast(&q, 13, 5), 1);
  EXPECT_EQ(q.total, 8);

  // More than the head's lead: only the head's lead is consumed.
  EXPECT_EQ(iq_reduceLeadTime(&q, 10), 3u);
  EXPECT_EQ(q.total, 5);
  ASSERT_TRUE(sti_indexDue(&q));
  EXPECT_EQ(iq_remove(&q), 11u);
  ASSERT_TRUE(sti_indexDue(&q));  // a lead of 0 fires with the one before it
  EXPECT_EQ(iq_remove(&q), 12u);
  EXPECT_FALSE(sti_indexDue(&q));
  // The remaining lead of 13 drops from 5 to 3, and the total with it.
  EXPECT_EQ(iq_reduceLeadTime(&q, 2), 2u);
  EXPECT_EQ(q.total, 3);
  // Removing an entry before it is due takes its remaining lead off the total.
  EXPECT_EQ(iq_remove(&q), 13u);
  EXPECT_EQ(q.total, 0);
  EXPECT_TRUE(el_isEmpty(&q));
  el_listDestroy(&q, 0);
}

}  // namespace
