/*
 * Builds a CLI11 parser with the two shared options, runs it and turns its exceptions into an exit
 * status. Values land first in private members bound to the options and reach `common` only after
 * a parse without a fault. Options a program adds to `app` must be there before parse() runs.
 */
#include "startup/command_line.h"

#include <charconv>
#include <iostream>
#include <utility>

namespace startup {

const CLI::Validator kNotEmpty(
    [](const std::string& value) { return value.empty() ? std::string("must not be empty") : std::string(); },
    "");

const CLI::Validator kDigits(
    [](const std::string& value) {
        std::uint64_t n = 0;
        const char* end = value.data() + value.size();
        // from_chars stops at the first character that is no digit, so "12a" leaves `stop` short
        // of `end`, and 2^64 gives an error instead of wrapping.
        const auto [stop, error] = std::from_chars(value.data(), end, n);
        const bool whole = !value.empty() && value.front() != '-' && error == std::errc() && stop == end;
        return whole ? std::string() : "must be a whole number from 0 to 2^64 - 1, not " + value;
    },
    "");

CommandLine::CommandLine(const std::string& name, const std::string& description, std::string usage,
                         const std::string& seedHelp, const std::string& dataDirHelp)
    : app(description, name), usage_(std::move(usage)) {
    seedOption_ = app.add_option("--seed", seed_, seedHelp)->check(kDigits)->type_name("N");
    dataDirOption_ = app.add_option("--data-dir", dataDir_, dataDirHelp)->check(kNotEmpty)->type_name("DIR");
}

std::optional<int> CommandLine::parse(int argc, char** argv) {
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        // CallForHelp is itself a ParseError, so its handler stands first; otherwise --help would
        // end as a fault with status 2.
        std::cout << app.help();
        return 0;
    } catch (const CLI::ParseError& e) {
        return refuse(e.what());
    }
    // The count, not the value, tells `--seed 0` from no seed at all.
    if (seedOption_->count() > 0) common.seed = seed_;
    if (dataDirOption_->count() > 0) common.dataDir = dataDir_;
    return std::nullopt;
}

int CommandLine::refuse(const std::string& fault) const {
    std::cerr << app.get_name() << ": " << fault << '\n' << usage_ << '\n';
    return 2;
}

}  // namespace startup
