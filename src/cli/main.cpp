// The headless driver: duelrun-cli [--seed N] [--data-dir DIR] [--script FILE].
// Reads commands from FILE, or from standard input; the protocol is in cli/driver.h and README.md.

#include <charconv>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "cli/driver.h"

namespace {

constexpr const char* kUsage = "usage: duelrun-cli [--seed N] [--data-dir DIR] [--script FILE]";

struct Options {
    cli::DriverOptions driver;
    std::optional<std::string> script;
    bool help = false;
};

std::optional<std::uint64_t> seedOf(std::string_view text) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The options, or nothing when the command line is malformed.
std::optional<Options> parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            options.help = true;
            continue;
        }
        if (i + 1 >= argc) return std::nullopt;
        const std::string_view value = argv[++i];
        if (arg == "--seed" && seedOf(value)) {
            options.driver.seed = *seedOf(value);
        } else if (arg == "--data-dir" && !value.empty()) {
            options.driver.dataDir = std::string(value);
        } else if (arg == "--script" && !value.empty()) {
            options.script = std::string(value);
        } else {
            return std::nullopt;
        }
    }
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = parse(argc, argv);
    if (!options) {
        std::cerr << kUsage << '\n';
        return 2;
    }
    if (options->help) {
        std::cout << kUsage << '\n';
        return 0;
    }
    cli::Driver driver(options->driver, std::cout, std::cerr);
    if (!options->script) return driver.run(std::cin);
    std::ifstream script(*options->script);
    if (!script) {
        std::cerr << "duelrun-cli: cannot read the script " << *options->script << '\n' << kUsage << '\n';
        return 2;
    }
    return driver.run(script);
}
