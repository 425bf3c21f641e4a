#pragma once

// The controller operations the headless driver calls by name: every public operation whose parameters
// are all integers, or none, with its arity.

#include <cstddef>
#include <functional>
#include <map>
#include <span>
#include <string>

class C_Fight;

namespace cli {

struct Operation {
    std::size_t arity;
    // Called with exactly `arity` arguments.
    std::function<void(C_Fight&, std::span<const int>)> call;
};

// The table, by the operation's exact name.
const std::map<std::string, Operation, std::less<>>& operations();

}  // namespace cli
