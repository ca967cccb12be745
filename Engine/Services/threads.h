// The engine services' thread class and the queue thread built on it.
//
// JynThread starts and ends with a four-semaphore handshake: the task
// posts `done` and then blocks on `may_finish` until its owner, having seen
// `done`, lets it go; only then does it mark itself finished and post
// `gate` and `finished`. After the owner's waitForExit the task touches the
// object no more, so the owner may destroy it. `gate`, taken by start and
// given back by the task's end, makes a second start wait for the first
// run to finish.
//
// A queue thread runs the messages of its own queue until its quit
// message runs. Its guard event serves as a lock around terminate and
// wait-for-exit and is waited on by post, suspend and resume; it is taken
// before the queue's locks.
#pragma once

#include <atomic>
#include <cstdint>

#include "Engine/Services/arena_object.h"
#include "Engine/Services/messages.h"
#include "Engine/Services/sync.h"

enum : int32_t {
  kThreadCreated = 0,
  kThreadRunning = 1,
  kThreadFinished = 2,
  kThreadNotStarted = 3,
};

constexpr int32_t kThreadStackSize = 1048576;
constexpr const char* kThreadTaskName = "SPKThrd";

class JynThread : public pvv::ArenaObject {
 public:
  JynThread();            // th_ctor
  virtual ~JynThread();   // th_dtor
  JynThread(const JynThread&) = delete;
  JynThread& operator=(const JynThread&) = delete;

  virtual void terminate();    // sets the terminate flag
  virtual int waitForExit();   // 1 exited (or never ran), 0 failed
  virtual int run();           // the task's body; the base answers 0

  // 1 running, 0 not started (status 3).
  int start(int priority);
  int shouldTerminate() const { return terminateFlag.load(); }
  int getStatus() const { return status.load(); }
  int terminateAndWait();

  // Binary-semaphore keys of the handshake; 0 when not created.
  uint64_t done = 0;
  uint64_t may_finish = 0;
  uint64_t gate = 0;
  uint64_t finished = 0;
  std::atomic<int32_t> taskId{-1};
  std::atomic<int32_t> status{kThreadCreated};
  std::atomic<int32_t> terminateFlag{0};

 private:
  static void execute(void* self);
};

inline int th_start(JynThread* t, int priority) { return t->start(priority); }
inline void th_terminate(JynThread* t) { t->terminate(); }
inline int th_shouldTerminate(const JynThread* t) { return t->shouldTerminate(); }
inline int th_getStatus(const JynThread* t) { return t->getStatus(); }
inline int th_waitForExit(JynThread* t) { return t->JynThread::waitForExit(); }
inline int th_terminateAndWait(JynThread* t) { return t->terminateAndWait(); }
// Destroys the thread object; bit 0 of flags also frees it.
void th_destroy(JynThread* t, int flags);
// 0 when the delay was done, 1 when the OS layer refused it.
int th_sleep(int32_t ms);

class QueueThread : public JynThread {
 public:
  QueueThread();            // qt_ctor
  ~QueueThread() override;  // qt_dtor: terminate and wait, then the parts

  // Sends the quit message and waits until the thread has run it.
  void terminate() override;
  int waitForExit() override;
  int run() override;

  void setToTerminate() { JynThread::terminate(); }
  Message* translateMessage(Message* m) { return m; }

  // 1 queued, 2 queue suspended, 0 not running, terminating or failed.
  int postMessage(Message* m);
  // Discards what is queued and waits for the message being run to end.
  // Not from the thread itself.
  int suspendQueue();
  int resumeQueue();

  MessageQueue queue;
  JynEvent idleEvent{1};
  JynEvent guardEvent{1};
  std::atomic<int32_t> quitPosted{0};

 private:
  // Takes the guard event as a lock / gives it back.
  void takeGuard();
  void giveGuard();
};

inline int qt_postMessage(QueueThread* t, Message* m) { return t->postMessage(m); }
inline int stm_qtSuspend(QueueThread* t) { return t->suspendQueue(); }
inline int stm_qtResume(QueueThread* t) { return t->resumeQueue(); }

// The synthesizer device record keeps -1 for "no sleep cycle"; there are
// none to end.
inline int deleteSleepCycle() { return -1; }
