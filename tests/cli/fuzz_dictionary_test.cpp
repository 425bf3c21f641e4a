// The driver fuzzer's dictionary keeps up with the driver: it names every command, every operation and
// every skill, so the fuzzer reaches each of them without guessing their bytes.

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "cli/driver.h"
#include "cli/operations.h"
#include "skills/factory.h"

namespace {

// The entries of a libFuzzer dictionary: quoted texts with \\, \" and \xNN escapes.
std::set<std::string> dictionaryEntries(const std::string& path) {
    std::set<std::string> entries;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        if (line.size() < 2 || line.front() != '"' || line.back() != '"') continue;
        std::string entry;
        for (std::size_t i = 1; i + 1 < line.size(); ++i) {
            if (line[i] == '\\' && line[i + 1] == 'x' && i + 3 < line.size()) {
                entry += static_cast<char>(std::stoi(line.substr(i + 2, 2), nullptr, 16));
                i += 3;
            } else if (line[i] == '\\') {
                entry += line[++i];
            } else {
                entry += line[i];
            }
        }
        entries.insert(entry);
    }
    return entries;
}

// libFuzzer refuses a whole dictionary over one byte outside printable ASCII: Chinese names are escaped.
TEST(FuzzDictionary, IsPrintableAsciiThroughout) {
    std::ifstream in(DUELRUN_SOURCE_DIR "/fuzz/cli_commands.dict");
    int lineNo = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNo;
        for (const char c : line)
            EXPECT_TRUE(c >= 0x20 && c < 0x7f) << "line " << lineNo << ": " << line;
    }
    EXPECT_GT(lineNo, 0);
}

TEST(FuzzDictionary, NamesEveryCommandOperationAndSkill) {
    const std::set<std::string> entries = dictionaryEntries(DUELRUN_SOURCE_DIR "/fuzz/cli_commands.dict");
    ASSERT_FALSE(entries.empty());
    for (const std::string& command : cli::Driver::commandNames())
        EXPECT_TRUE(entries.count(command + " ")) << "command " << command;
    for (const auto& [name, operation] : cli::operations())
        EXPECT_TRUE(entries.count(name)) << "operation " << name;
    for (const std::string& skill : allSkillNames())
        EXPECT_TRUE(entries.count(skill)) << "skill " << skill;
}

}  // namespace
