/*
 * Routes warnings and errors to a sink or to standard error. A Log with its own sink calls it
 * directly; otherwise the line goes through emit, which tries the calling thread's sink before
 * writing to stderr.
 */
#include "platform/log.h"

#include <cstdio>
#include <utility>

namespace platform {

namespace {

// Thread-local, so installing or reading a sink needs no lock.
LogSink& sink() {
    thread_local LogSink installed;
    return installed;
}

void emit(LogLevel level, const std::string& message) {
    if (const LogSink& s = sink()) {
        s(level, message);
        return;
    }
    // One write per line, so lines of different sources never interleave mid-line.
    const std::string line = (level == LogLevel::Warning ? "warning: " : "error: ") + message + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

}  // namespace

void Log::warning(const std::string& message) const {
    if (sink_) {
        sink_(LogLevel::Warning, message);
    } else {
        emit(LogLevel::Warning, message);
    }
}

void Log::error(const std::string& message) const {
    if (sink_) {
        sink_(LogLevel::Error, message);
    } else {
        emit(LogLevel::Error, message);
    }
}

const Log& Log::standard() {
    static const Log none;
    return none;
}

void logWarning(const std::string& message) {
    emit(LogLevel::Warning, message);
}

void logError(const std::string& message) {
    emit(LogLevel::Error, message);
}

std::string quoteForLog(const std::string& value) {
    constexpr std::size_t kMaxCharacters = 200;
    std::size_t end = 0;
    for (std::size_t characters = 0; end < value.size() && characters < kMaxCharacters; ++characters) {
        ++end;
        // Skips UTF-8 continuation bytes (10xxxxxx), so a three-byte character counts once and is
        // never split. For 250 ASCII letters, 200 are quoted and "(and 50 more bytes)" follows.
        while (end < value.size() && (static_cast<unsigned char>(value[end]) & 0xC0) == 0x80)
            ++end;
    }
    std::string quoted(1, '"');
    quoted.append(value, 0, end).push_back('"');
    if (end < value.size())
        quoted.append(" (and ").append(std::to_string(value.size() - end)).append(" more bytes)");
    return quoted;
}

LogSink setLogSink(LogSink s) {
    // Handing back the old sink lets a caller restore it later.
    return std::exchange(sink(), std::move(s));
}

}  // namespace platform
