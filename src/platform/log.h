#pragma once

#include <functional>
#include <string>
#include <utility>

namespace platform {

enum class LogLevel { Warning, Error };
using LogSink = std::function<void(LogLevel, const std::string&)>;

// One game's warning and error log. Each host owns one and hands it to what it builds (the controller
// through Services, its scheduler), so the lines of one game never reach another's sink. Without a sink
// its lines go where logWarning and logError send them.
class Log {
public:
    explicit Log(LogSink sink = {}) : sink_(std::move(sink)) {}
    void warning(const std::string& message) const;
    void error(const std::string& message) const;
    // A log without a sink, for what is built without a game.
    static const Log& standard();

private:
    LogSink sink_;
};

// The log of code that belongs to no game (backends, opening the store, worker threads): standard error,
// unless the calling thread installed a sink.
void logWarning(const std::string& message);
void logError(const std::string& message);
// A stored or outside value as a log line quotes it: in double quotes, at most 200 characters (whole
// UTF-8 sequences), with the size of the rest when it is longer.
std::string quoteForLog(const std::string& value);
// Installs a sink for the calling thread only (no other thread's lines reach it); an empty sink restores
// standard error. Returns the previous sink.
LogSink setLogSink(LogSink sink);

}  // namespace platform
