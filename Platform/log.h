// The front ends' log: one line per message on stderr (never stdout: a
// speech module's stdout is its protocol), and a capture sink for tests.
#pragma once

#include <functional>
#include <string>

namespace parlandor::platform {

enum class LogLevel { standard, error };

struct LogRecord {
  std::string subsystem;  // empty for the settings page's own messages
  std::string category;
  LogLevel level = LogLevel::standard;
  std::string message;
};

// A logger of one subsystem and category.
class Logger {
 public:
  Logger(std::string subsystem, std::string category)
      : subsystem_(std::move(subsystem)), category_(std::move(category)) {}
  void notice(const std::string& message) const;
  void error(const std::string& message) const;

 private:
  std::string subsystem_;
  std::string category_;
};

void log_error(const std::string& message);

// A number with `decimals` digits after a period, in every locale (the
// "%.1f" of log messages).
std::string fixed(double value, int decimals);

// Replaces the sink (nothing restores stderr); tests capture lines here.
// A null function sends messages to stderr again.
void set_log_sink(std::function<void(const std::string&)> sink);
// The same with the whole record.
void set_log_capture(std::function<void(const LogRecord&)> capture);

}  // namespace parlandor::platform
