#include "Engine/Services/threads.h"

#include <cstring>

#include "Engine/Services/ral.h"

namespace {

uint64_t make_semaphore(int initial) {
  ral_param rec{0, initial};
  return ralBinarySemaphoreCreate(&rec) == RAL_OK ? rec.key : 0;
}

bool post(uint64_t key) {
  ral_param rec{key, 0};
  return ralBinarySemaphoreSignal(&rec) == RAL_OK;
}

bool take(uint64_t key) {
  ral_param rec{key, -1};
  return ralBinarySemaphoreTest(&rec) == RAL_ERROR;
}

void drop_semaphore(uint64_t& key, const char* name) {
  if (key == 0) return;
  // Post first so that the take below cannot block, whatever state the
  // handshake was left in.
  post(key);
  if (!take(key)) {
    pvv::svc_trace("ERROR-Internal Error: ~JynThread %s\n", name);
    return;
  }
  ral_param rec{key, 0};
  if (ralBinarySemaphoreDelete(&rec) != RAL_OK) {
    pvv::svc_trace("ERROR-Internal Error: ~JynThread %s\n", name);
    return;
  }
  key = 0;
}

}  // namespace

// ---- JynThread ---------------------------------------------------------------------

JynThread::JynThread()
    : done(make_semaphore(0)),
      may_finish(make_semaphore(0)),
      gate(make_semaphore(1)),
      finished(make_semaphore(0)) {}

JynThread::~JynThread() {
  drop_semaphore(done, "done");
  drop_semaphore(may_finish, "may_finish");
  drop_semaphore(gate, "gate");
  drop_semaphore(finished, "finished");
}

void JynThread::terminate() { terminateFlag.store(1); }

int JynThread::run() { return 0; }

int JynThread::start(int) {
  terminateFlag.store(0);
  // A semaphore the handle table had no room for (key 0) leaves the exit
  // handshake unable to hold either side: the task would run on while its
  // owner, seeing no wait succeed, frees the object under it. Such a
  // thread is not started, as one whose task cannot be created.
  if (done == 0 || may_finish == 0 || gate == 0 || finished == 0) {
    pvv::svc_trace("ERROR-Internal Error: JynThread: create\n");
    status.store(kThreadNotStarted);
    return 0;
  }
  if (!take(gate)) pvv::svc_trace("ERROR-Internal Error: JynThread: take gate\n");
  taskId.store(-1);
  ral_task_record rec{};
  rec.entry = &JynThread::execute;
  rec.argument = this;
  rec.stack_size = kThreadStackSize;
  ralStrCpy(0, rec.name, kThreadTaskName);
  if (ralTaskCreate(&rec) != RAL_OK) {
    pvv::svc_trace("ERROR-Internal Error: JynThread: create\n");
    // No task will ever give the gate back; without this a later start
    // would wait for good.
    post(gate);
    status.store(kThreadNotStarted);
    return 0;
  }
  taskId.store(static_cast<int32_t>(reinterpret_cast<uintptr_t>(rec.handle)));
  status.store(kThreadRunning);
  return 1;
}

void JynThread::execute(void* raw) {
  auto* self = static_cast<JynThread*>(raw);
  self->run();
  if (!post(self->done)) pvv::svc_trace("ERROR-Internal Error: JynThread: signal done\n");
  if (!take(self->may_finish)) pvv::svc_trace("ERROR-Internal Error: JynThread: wait may_finish\n");
  self->status.store(kThreadFinished);
  // Read the last key before the first post: once `finished` is posted the
  // owner may free the object.
  const uint64_t finished = self->finished;
  if (!post(self->gate)) pvv::svc_trace("ERROR-Internal Error: JynThread: release gate\n");
  if (!post(finished)) pvv::svc_trace("ERROR-Internal Error: JynThread: signal finished\n");
}

int JynThread::waitForExit() {
  if (status.load() != kThreadRunning) return 1;
  const bool seen = take(done);
  if (!post(may_finish)) pvv::svc_trace("ERROR-Internal Error: JynThread: release may_finish\n");
  if (!seen) {
    pvv::svc_trace("ERROR-Internal Error: JynThread: wait done\n");
    return 0;
  }
  if (!take(finished)) pvv::svc_trace("ERROR-Internal Error: JynThread: wait finished\n");
  return 1;
}

int JynThread::terminateAndWait() {
  terminate();
  return waitForExit();
}

void th_destroy(JynThread* t, int flags) {
  if (t == nullptr) return;
  if (flags & 1) {
    delete t;
  } else {
    t->~JynThread();
  }
}

int th_sleep(int32_t ms) {
  ral_param rec{0, ms};
  return ralTaskDelay(&rec) == RAL_OK ? 0 : 1;
}

// ---- Queue thread -------------------------------------------------------------------

QueueThread::QueueThread() = default;

QueueThread::~QueueThread() { terminateAndWait(); }

void QueueThread::takeGuard() {
  guardEvent.wait();
  guardEvent.unsignal();
}

void QueueThread::giveGuard() { guardEvent.signal(); }

void QueueThread::terminate() {
  takeGuard();
  if (quitPosted.load() == 0) {
    if (getStatus() == kThreadRunning) {
      auto* quit = new QuitMessage(this);
      if (quit != nullptr) {
        quit->addRef();
        if (queue.sendMessage(quit, 0, 0, nullptr) == 1) quitPosted.store(1);
        quit->release();
      }
    } else {
      // No loop runs to take a quit message, and a send would wait for
      // good; marking the thread as terminating is all there is to do.
      setToTerminate();
    }
  }
  giveGuard();
}

int QueueThread::waitForExit() {
  takeGuard();
  const int result = quitPosted.load() != 0 ? JynThread::waitForExit() : 0;
  giveGuard();
  return result;
}

int QueueThread::run() {
  while (!shouldTerminate()) {
    Message* m = nullptr;
    if (!queue.popMessage(&m, false, &idleEvent)) break;
    if (m != nullptr) {
      m = translateMessage(m);
      m->run();
      m->processed.store(1);
      queue.signalProcessed(m);
      m->release();
    }
    idleEvent.signal();
  }
  return 0;
}

int QueueThread::postMessage(Message* m) {
  guardEvent.wait();
  if (getStatus() != kThreadRunning || shouldTerminate()) return 0;
  return queue.postMessage(m, 0, 0, nullptr);
}

int QueueThread::suspendQueue() {
  guardEvent.wait();
  if (getStatus() != kThreadRunning || shouldTerminate()) return 0;
  queue.suspend();
  idleEvent.wait();
  return 1;
}

int QueueThread::resumeQueue() {
  guardEvent.wait();
  if (getStatus() != kThreadRunning || shouldTerminate()) return 0;
  queue.resume();
  return 1;
}
