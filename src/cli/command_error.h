#pragma once

#include <stdexcept>
#include <string>

namespace cli {

// A line the driver rejects: the message says what was wrong; the line changed nothing.
class CommandError : public std::runtime_error {
public:
    explicit CommandError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace cli
