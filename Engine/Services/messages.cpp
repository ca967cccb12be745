#include "Engine/Services/messages.h"

#include "Engine/Runtime/memory/pvv_context.h"
#include "Engine/Services/threads.h"

namespace {
constexpr uint32_t kQueueCapacity = 64;
constexpr int32_t kRetryDelayMs = 30;

uint64_t word_of(Message* m) { return static_cast<uint64_t>(reinterpret_cast<uintptr_t>(m)); }
Message* message_of(uint64_t w) { return reinterpret_cast<Message*>(static_cast<uintptr_t>(w)); }
}  // namespace

// ---- Messages ------------------------------------------------------------------

Message::Message(int32_t t) : type(t) {}

Message::~Message() = default;

int32_t Message::addRef() {
  lock.wait();
  const int32_t now = refcount.fetch_add(1) + 1;
  lock.release();
  return now;
}

int32_t Message::release() {
  lock.wait();
  const int32_t old = refcount.fetch_sub(1);
  lock.release();
  if (old == 1) delete this;
  return old - 1;
}

UserMessage::UserMessage(AppQueue* q, int32_t c, uint32_t d)
    : Message(kMsgTypeUser), queue(q), data(d), code(c) {}

void UserMessage::run() {
  result = queue->callback != nullptr ? queue->callback(queue->arg, code, data, queue->userData) : 0;
}

QuitMessage::QuitMessage(QueueThread* t) : Message(kMsgTypeQuit), thread(t) {}

void QuitMessage::run() { thread->setToTerminate(); }

// ---- Message queue -----------------------------------------------------------------

MessageQueue::MessageQueue() { eq_ctor(&items, kQueueCapacity); }

MessageQueue::~MessageQueue() { eq_dtor(&items); }

int MessageQueue::postMessage(Message* m, int16_t, uint64_t flag, void*) {
  pvv::MutexHold hold(lock);
  m->processed.store(0);
  if (suspended.load() != 0) return 2;
  m->addRef();
  if (!eq_push(&items, word_of(m))) {
    m->release();
    return 0;
  }
  if (flag == 0 && notEmpty.signal()) return 1;
  uint64_t w;
  if (eq_pop(&items, &w)) message_of(w)->release();
  return 0;
}

int MessageQueue::sendMessage(Message* m, int16_t a, uint64_t b, void* c) {
  pvv::MutexHold senders(sendLock);
  m->addRef();
  m->wait.store(1);
  int result = postMessage(m, a, b, c);
  if (result == 1) {
    if (processedEvent.wait()) {
      result = m->processed.load() != 0 ? 1 : 2;
      processedEvent.unsignal();
    } else {
      result = 0;
    }
  }
  m->release();
  return result;
}

int MessageQueue::popMessage(Message** out, bool noWait, JynEvent* idleEvent) {
  *out = nullptr;
  if (!noWait && !notEmpty.wait()) return 0;
  pvv::MutexHold hold(lock);
  if (eq_isEmpty(&items)) {
    notEmpty.unsignal();
    return 1;
  }
  uint64_t w;
  if (!eq_pop(&items, &w)) return 0;
  *out = message_of(w);
  if (idleEvent != nullptr) idleEvent->unsignal();
  if (eq_isEmpty(&items)) notEmpty.unsignal();
  return 1;
}

void MessageQueue::signalProcessed(Message* m) {
  if (m != nullptr && m->wait.load() != 0) processedEvent.signal();
}

void MessageQueue::clearMessages() {
  pvv::MutexHold hold(lock);
  uint64_t w;
  while (eq_pop(&items, &w)) {
    Message* m = message_of(w);
    signalProcessed(m);
    m->release();
  }
  notEmpty.unsignal();
}

void MessageQueue::suspend() {
  pvv::MutexHold hold(lock);
  clearMessages();
  suspended.store(1);
}

void MessageQueue::resume() {
  pvv::MutexHold hold(lock);
  suspended.store(0);
}

int MessageQueue::size() {
  pvv::MutexHold hold(lock);
  if (items.items == nullptr) return 0;
  return static_cast<int>((items.tail + items.capacity - items.head) % items.capacity);
}

// ---- App queue ---------------------------------------------------------------------------

void AppQueue::suspend() {
  MessageQueue::suspend();
  if (held != nullptr) {
    signalProcessed(held);
    held->release();
    held = nullptr;
  }
}

void AppQueue::resume() { MessageQueue::resume(); }

void aq_registerCallback(AppQueue* q, void* arg, aq_callback callback, void* userData,
                         int16_t postMode, uint64_t postFlag) {
  q->arg = arg;
  q->callback = callback;
  q->userData = userData;
  q->postMode = postMode;
  q->postFlag = postFlag;
}

namespace {

int deliver_user(AppQueue* q, int32_t code, uint32_t data, bool send) {
  if (kavro61_inline_queue(q)) {
    if (code == kUserSynchronized) {
      q->synchronized.store(static_cast<int32_t>(data));
      return 1;
    }
    if (q->callback == nullptr) return 1;
    const int answer = q->callback(q->arg, code, data, q->userData);
    if (answer == kCallbackNotNow) return 0;
    if (answer == kCallbackStopAll) {
      q->cancelled.store(1);
      return 0;
    }
    return 1;
  }
  auto* m = new UserMessage(q, code, data);
  if (m == nullptr) return 0;
  m->addRef();
  const int rc = send ? q->sendMessage(m, q->postMode, q->postFlag, q->userData)
                      : q->postMessage(m, q->postMode, q->postFlag, q->userData);
  m->release();
  return rc != 0 ? 1 : 0;
}

}  // namespace

int aq_postUser(AppQueue* q, int32_t code, uint32_t data) { return deliver_user(q, code, data, false); }

int aq_sendUser(AppQueue* q, int32_t code, uint32_t data) { return deliver_user(q, code, data, true); }

int aq_synchronize(AppQueue* q) {
  if (kavro61_inline_queue(q)) {
    if (q->cancelled.load() != 0) return -18;
    return q->synchronized.load() == q->posted.load() ? 4 : -2;
  }
  if (q->cancelled.load() != 0) return 1;
  if (q->synchronized.load() == q->posted.load()) return 2;
  int state = 2;
  while (state != 4) {
    Message* m = nullptr;
    if (!q->popMessage(&m, false, nullptr)) {
      state = -2;
      continue;
    }
    if (m == nullptr) continue;
    int result = 0;
    auto* user = m->getType() == kMsgTypeUser ? static_cast<UserMessage*>(m) : nullptr;
    if (user != nullptr && user->code == kUserSynchronized) {
      q->synchronized.store(static_cast<int32_t>(user->data));
      if (q->synchronized.load() == q->posted.load()) state = 4;
    } else {
      // The owner's callback runs here, on the owner's thread; a callback
      // that cannot take the data now is asked again every 30 ms.
      m->run();
      m->processed.store(1);
      result = user != nullptr ? user->result : 0;
      while (result == kCallbackNotNow) {
        th_sleep(kRetryDelayMs);
        m->run();
        result = user->result;
      }
    }
    q->signalProcessed(m);
    m->release();
    if (result == kCallbackStopAll) return -18;
  }
  return 4;
}

// ---- Inline scope --------------------------------------------------------------------------

AppQueue* kavro61_inline_scope(AppQueue* queue) {
  auto* previous = static_cast<AppQueue*>(pvv_tls.inline_queue);
  pvv_tls.inline_queue = queue;
  return previous;
}

int kavro61_inline_queue(const AppQueue* queue) {
  return queue != nullptr && pvv_tls.inline_queue == queue ? 1 : 0;
}

// ---- Commit -------------------------------------------------------------------------------

int msg_commit(const msg_commit_site& site, Message* m, int32_t seq, int32_t weight,
               bool destroyOnFailure) {
  m->addRef();
  if (kavro61_inline_queue(site.app)) {
    site.app->posted.store(seq);
    *site.outstanding += weight;
    *site.busy = 1;
    site.stateLock->release();
    m->run();
    m->processed.store(1);
    m->release();
    site.stateLock->wait();
    return 0;
  }
  const int rc = site.thread != nullptr ? site.thread->postMessage(m) : 0;
  if (rc == 0) {
    if (destroyOnFailure) {
      delete m;
    } else {
      m->release();
    }
    return -2;
  }
  if (rc == 1) {
    site.app->posted.store(seq);
    *site.outstanding += weight;
    *site.busy = 1;
  }
  m->release();
  return 0;
}
