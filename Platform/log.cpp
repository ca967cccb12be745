/*
 * Formats log records and sends each to the capture function if one is set, otherwise to stderr.
 * Logger and log_error both go through emit, and one mutex guards the capture function and keeps
 * the lines of different threads apart.
 */
#include "Platform/log.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <mutex>

namespace parlandor::platform {
namespace {
// Never destroyed: threads that outlive main() may still log.
std::mutex& g_mutex = *new std::mutex;
std::function<void(const LogRecord&)>& g_capture = *new std::function<void(const LogRecord&)>;

void emit(LogRecord record) {
  std::lock_guard<std::mutex> lock(g_mutex);
  if (g_capture) {
    // Runs with g_mutex held, so a capture function must not log or replace the sink itself: it
    // would wait for its own lock.
    g_capture(record);
    return;
  }
  const char* level = record.level == LogLevel::error ? " error" : "";
  if (record.subsystem.empty())
    std::fprintf(stderr, "parlandor:%s %s\n", level, record.message.c_str());
  else
    std::fprintf(stderr, "%s [%s]%s %s\n", record.subsystem.c_str(), record.category.c_str(), level,
                 record.message.c_str());
}
}  // namespace

void Logger::notice(const std::string& message) const {
  emit({subsystem_, category_, LogLevel::standard, message});
}

void Logger::error(const std::string& message) const { emit({subsystem_, category_, LogLevel::error, message}); }

void log_error(const std::string& message) { emit({"", "", LogLevel::error, message}); }

std::string fixed(double value, int decimals) {
  if (!std::isfinite(value)) return std::isnan(value) ? "nan" : value < 0 ? "-inf" : "inf";
  // Room for a sign, the 309 digits of the largest double, a period and 41 decimals: 1 + 309 + 1 +
  // 41 = 352. What does not fit gives "?".
  char b[352];
  const auto r = std::to_chars(b, b + sizeof b, value, std::chars_format::fixed, decimals);
  return r.ec == std::errc() ? std::string(b, r.ptr) : std::string("?");
}

void set_log_sink(std::function<void(const std::string&)> sink) {
  // Wrapped in the lambda below, an empty function would count as a set capture and throw when
  // called.
  if (!sink) return set_log_capture(nullptr);
  set_log_capture([sink = std::move(sink)](const LogRecord& r) { sink(r.message); });
}

void set_log_capture(std::function<void(const LogRecord&)> capture) {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_capture = std::move(capture);
}

}  // namespace parlandor::platform
