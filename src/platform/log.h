#pragma once

#include <functional>
#include <string>

namespace platform {

// The warning and error log. Lines go to standard error unless a test installs its own sink.
enum class LogLevel { Warning, Error };
using LogSink = std::function<void(LogLevel, const std::string&)>;

void logWarning(const std::string& message);
void logError(const std::string& message);
// A stored or outside value as a log line quotes it: in double quotes, at most 200 characters (whole
// UTF-8 sequences), with the size of the rest when it is longer.
std::string quoteForLog(const std::string& value);
// Installs a sink; an empty sink restores standard error. Returns the previous sink.
LogSink setLogSink(LogSink sink);

}  // namespace platform
