// What the speech module reports while it runs unseen: the provider's
// logger and a small status file of one line per event, kept below 64 KiB.
#pragma once

#include <string>
#include <vector>

#include "Platform/log.h"
#include "Shared/Bridge/pv_bridge.h"
#include "Shared/SSML.h"

namespace parlandor::StatusLog {

// Subsystem: the bundle identifier; category "Provider".
const platform::Logger& logger();

// The status file: engine-status.txt in the module's state folder;
// nothing when that folder cannot be had.
std::string path();
// Queues the line; lines reach the file in call order.
void appendStatus(const std::string& line);
// Writes one line now (on the status queue).
void appendStatusNow(const std::string& line);
// Returns once every line queued before has been written.
void flush();
// The note callback of every stream: logged, and a status line with the
// audio held and the process's footprint.
void pauseNote(const std::string& text);

std::string timestamp();
// The process's footprint in MiB, -1 when it cannot be read.
double footprintMB();
std::string segmentPitchSummary(const std::vector<SSML::Segment>& segments, const pv_request& request);

}  // namespace parlandor::StatusLog
