#pragma once

// The start-up both programs share: a CLI11 parser per program with the options they have in common (the
// store folder and the seed), the checks on option values, and one way of answering --help and a bad
// command line.

#include <CLI/CLI.hpp>
#include <cstdint>
#include <optional>
#include <string>

#include "startup/common_options.h"

namespace startup {

// Refuses an empty value.
extern const CLI::Validator kNotEmpty;
// Plain decimal digits that fit in 64 bits: a sign, a fraction or an overflow is refused before the value is
// converted.
extern const CLI::Validator kDigits;

// A program's command line: its parser, with --seed N and --data-dir DIR read into `common` once parsed.
class CommandLine {
public:
    // `usage` is printed after the fault of a bad command line; the help texts say what the program does
    // with the store folder and the seed, and their defaults.
    CommandLine(const std::string& name, const std::string& description, std::string usage,
                const std::string& seedHelp, const std::string& dataDirHelp);

    CLI::App app;
    CommonOptions common;

    // Parses argv into the options of `app` and `common`. Nothing when the program goes on; else the status
    // it exits with: 0 after printing the help for --help, or the status of refuse() for a bad command line.
    std::optional<int> parse(int argc, char** argv);
    // Prints "NAME: fault" and the usage to standard error; the exit status of a bad command line, 2.
    int refuse(const std::string& fault) const;

private:
    std::string usage_;
    std::string dataDir_;
    std::uint64_t seed_ = 0;
    CLI::Option* dataDirOption_ = nullptr;
    CLI::Option* seedOption_ = nullptr;
};

}  // namespace startup
