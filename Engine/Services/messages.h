// Messages, message queues, the app queue and the inline scope.
//
// Every request to an engine instance's synthesis side is a
// reference-counted message handed to its synthesis thread, and everything
// the synthesis side reports to its owner is a user message on the
// instance's app queue, where the owner's callback consumes it.
//
// The inline scope turns all of that into direct calls: while a thread's
// inline queue is an instance's app queue, a message posted for that
// instance runs on the posting thread before the post returns, and a user
// message goes straight to the callback. The queued, threaded form below
// is complete and is what runs when no scope is set.
//
// Lock order: a queue's sendLock before its lock; a message's lock is
// taken (addRef) while the queue's lock is held.
#pragma once

#include <atomic>
#include <cstdint>

#include "Engine/Services/arena_object.h"
#include "Engine/Services/lists.h"
#include "Engine/Services/sync.h"

class AppQueue;
class QueueThread;

constexpr int32_t kMsgTypeQuit = 0;
constexpr int32_t kMsgTypeUser = 3000;

// User message codes, from the synthesis side to the owner's callback.
enum : int32_t {
  kUserIndexMark = 0,
  kUserBufferFull = 1,
  kUserPhonemesReady = 2,
  kUserPhonemeIndex = 3,
  kUserEngineError = 4,
  kUserSoundError = 5,
  kUserOutOfMemory = 6,
  kUserSynchronized = 7,
  kUserWordIndex = 8,
  kUserRomanizerError = 9,
  kUserRomanizerLanguageError = 10,
  kUserBreak = 11,
  kUserConcatenative = 12,
  kUserStringIndex = 13,
  kUserAudioIndex = 14,
};

// Callback answers.
constexpr int kCallbackAccepted = 0;
constexpr int kCallbackNotNow = -1;
constexpr int kCallbackStopAll = -18;

class Message : public pvv::ArenaObject {
 public:
  explicit Message(int32_t type);  // msg_ctor
  virtual ~Message();              // destroy; delete frees the memory

  int32_t addRef();   // msg_addRef: the new count
  int32_t release();  // msg_release: the new count; the last one destroys
  virtual int32_t getType() const { return type; }
  bool equalsMessage(const Message* other) const { return getType() == other->getType(); }
  bool equalsType(int32_t t) const { return getType() == t; }
  virtual void run() = 0;

  const int32_t type;
  std::atomic<int32_t> processed{0};  // set by whoever ran it; cleared by post
  std::atomic<int32_t> refcount{0};   // guarded by lock; atomic so a failed lock cannot tear it
  std::atomic<int32_t> wait{0};       // 1 when a sender waits for it
  Mutex lock;
};

inline int32_t msg_addRef(Message* m) { return m->addRef(); }
inline int32_t msg_release(Message* m) { return m->release(); }
inline int32_t msg_getType(const Message* m) { return m->getType(); }
inline bool msg_equalsMessage(const Message* a, const Message* b) { return a->equalsMessage(b); }
inline bool msg_equalsType(const Message* m, int32_t t) { return m->equalsType(t); }

// A report to the owner: the queue's callback gets (arg, code, data, userData).
class UserMessage : public Message {
 public:
  UserMessage(AppQueue* queue, int32_t code, uint32_t data);
  void run() override;

  AppQueue* queue;
  uint32_t data;
  int32_t code;
  int32_t result = 0;
};

// Ends the loop of a queue thread.
class QuitMessage : public Message {
 public:
  explicit QuitMessage(QueueThread* thread);
  void run() override;

  QueueThread* thread;
};

class MessageQueue : public pvv::ArenaObject {
 public:
  MessageQueue();  // mq_ctor
  // Remaining messages are taken out without being released.
  virtual ~MessageQueue();
  MessageQueue(const MessageQueue&) = delete;
  MessageQueue& operator=(const MessageQueue&) = delete;

  // 1 run (processed), 2 not run (suspended or discarded), 0 failed.
  virtual int sendMessage(Message* m, int16_t mode, uint64_t flag, void* extra);
  // 1 queued, 2 queue suspended (nothing queued), 0 failed.
  virtual int postMessage(Message* m, int16_t mode, uint64_t flag, void* extra);
  // 1 with *out the head message or null, 0 when a wait or pop failed.
  virtual int popMessage(Message** out, bool noWait, JynEvent* idleEvent);
  virtual void suspend();
  virtual void resume();
  virtual void signalProcessed(Message* m);
  virtual void clearMessages();

  // For tests and diagnostics: messages queued right now.
  int size();

  jyn_queue items;  // message pointers
  Mutex lock;       // items and suspended
  JynEvent notEmpty{0};
  std::atomic<int32_t> suspended{0};
  JynEvent processedEvent{0};
  Mutex sendLock;
};

using aq_callback = int (*)(void* arg, int code, uint32_t data, void* userData);

class AppQueue : public MessageQueue {
 public:
  AppQueue() = default;  // aq_ctor
  ~AppQueue() override = default;

  void suspend() override;  // also lets go of a held message
  void resume() override;

  // Written once before use, then only read.
  aq_callback callback = nullptr;
  void* userData = nullptr;
  void* arg = nullptr;
  uint64_t postFlag = 0;
  int16_t postMode = 0;

  // Written by posters and by the code-7 path, read by synchronize from
  // other threads.
  std::atomic<int32_t> posted{0};
  std::atomic<int32_t> synchronized{0};
  std::atomic<int32_t> cancelled{0};
  Message* held = nullptr;
};

inline int q_sendMessage(MessageQueue* q, Message* m, int16_t a, uint64_t b, void* c) {
  return q->sendMessage(m, a, b, c);
}
inline int q_postMessage(MessageQueue* q, Message* m, int16_t mode, uint64_t flag) {
  return q->postMessage(m, mode, flag, nullptr);
}
inline int q_popMessage(MessageQueue* q, Message** out, bool noWait, JynEvent* idle) {
  return q->popMessage(out, noWait, idle);
}
inline void q_suspend(MessageQueue* q) { q->suspend(); }
inline void q_resume(MessageQueue* q) { q->resume(); }
inline void mq_signalProcessed(MessageQueue* q, Message* m) { q->signalProcessed(m); }
inline void q_clearMessages(MessageQueue* q) { q->clearMessages(); }

void aq_registerCallback(AppQueue* q, void* arg, aq_callback callback, void* userData,
                         int16_t postMode, uint64_t postFlag);
// 1 delivered or queued, 0 not.
int aq_postUser(AppQueue* q, int32_t code, uint32_t data);
int aq_sendUser(AppQueue* q, int32_t code, uint32_t data);

// Inline: -18 cancelled, 4 everything posted has run, -2 not yet.
// Threaded: 1 cancelled, 2 nothing to wait for, else pumps the queue on the
// calling thread (the callback runs here) until the synchronisation mark of
// the last posted synthesis arrives: 4, or -18 when the callback said stop.
int aq_synchronize(AppQueue* q);

// The inline scope of the calling thread: stores queue (may be null) and
// answers the previous one.
AppQueue* kavro61_inline_scope(AppQueue* queue);
// 1 when queue is the calling thread's inline queue.
int kavro61_inline_queue(const AppQueue* queue);

// What a poster commits a message to: the owner's app queue and queue
// thread, the state lock the poster holds, and the outstanding-work and
// busy words that lock guards.
struct msg_commit_site {
  AppQueue* app;
  QueueThread* thread;
  Mutex* stateLock;
  int32_t* outstanding;
  int32_t* busy;
};

// Commits a message built under the state lock with sequence number seq
// and weight w: runs it inline (the state lock released meanwhile) when the
// app queue is the caller's inline queue, else posts it to the thread.
// Answers 0, or -2 when it could not be posted (the message is then gone).
int msg_commit(const msg_commit_site& site, Message* m, int32_t seq, int32_t weight,
               bool destroyOnFailure);
