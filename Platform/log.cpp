#include "Platform/log.h"

#include <cstdio>
#include <mutex>

namespace parlandor::platform {
namespace {
std::mutex g_mutex;
std::function<void(const std::string&)> g_sink;
}  // namespace

void log_error(const std::string& message) {
  std::lock_guard<std::mutex> lock(g_mutex);
  if (g_sink) {
    g_sink(message);
    return;
  }
  std::fprintf(stderr, "parlandor: %s\n", message.c_str());
}

void set_log_sink(std::function<void(const std::string&)> sink) {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_sink = std::move(sink);
}

}  // namespace parlandor::platform
