// Every skill's text at every level from 1 to its cap, against the table of the texts the game defines
// (tests/skills/skill_texts.txt): a skill's numbers are stated once and its text is built from them, so a
// changed number shows here as a changed text. The table holds a digest of all the texts of each skill and
// its texts at a few levels written out. DUELRUN_RECORD_SKILL_TEXTS=FILE writes the table of the current
// build into FILE instead.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "skills/factory.h"

namespace {

// The levels whose texts the table keeps verbatim (those up to the skill's cap): the first steps, the
// first level-step boundaries and the cap itself.
constexpr int kShownLevels[] = {1, 2, 3, 4, 5, 6, 10, 25, 100};

// FNV-1a, 64 bits: the digest of every text of a skill, one after the other, each ended by a line break.
std::uint64_t digestOf(const std::string& bytes, std::uint64_t h = 14695981039346656037ull) {
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

std::string escaped(const std::string& text) {
    std::string out;
    for (char c : text)
        out += c == '\n' ? std::string("\\n") : std::string(1, c);
    return out;
}

// The table lines of the current build, skill by skill in registration order: "NAME\tall\tTOP\tDIGEST"
// for the texts of levels 1 to the cap TOP, then "NAME\tLV\tTEXT" for each shown level and the cap.
std::map<std::string, std::vector<std::string>> currentTexts(std::vector<std::string>& order) {
    std::map<std::string, std::vector<std::string>> lines;
    for (const std::string& name : allSkillNames()) {
        order.push_back(name);
        const int top = makeSkill(name, 1)->MaxLv;
        std::uint64_t digest = digestOf("");
        std::vector<std::string>& own = lines[name];
        std::vector<std::string> shown;
        for (int lv = 1; lv <= top; ++lv) {
            SkillPtr skill = makeSkill(name, lv);
            skill->Lv = lv;
            skill->setInfo();
            digest = digestOf(skill->Info + "\n", digest);
            const bool listed =
                std::find(std::begin(kShownLevels), std::end(kShownLevels), lv) != std::end(kShownLevels);
            if (listed || lv == top)
                shown.push_back(name + "\t" + std::to_string(lv) + "\t" + escaped(skill->Info));
        }
        char hex[17];
        std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(digest));
        own.push_back(name + "\tall\t" + std::to_string(top) + "\t" + hex);
        own.insert(own.end(), shown.begin(), shown.end());
    }
    return lines;
}

std::vector<std::string> tableLines() {
    std::ifstream in(DUELRUN_SOURCE_DIR "/tests/skills/skill_texts.txt");
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        lines.push_back(line);
    }
    return lines;
}

TEST(SkillTexts, EverySkillAtEveryLevelShowsTheTextTheGameDefines) {
    std::vector<std::string> order;
    const std::map<std::string, std::vector<std::string>> seen = currentTexts(order);
    if (const char* path = std::getenv("DUELRUN_RECORD_SKILL_TEXTS")) {
        std::ofstream out(path);
        out << "# Every skill's texts: NAME all CAP DIGEST (FNV-1a 64 of the texts of levels 1 to CAP, each\n"
               "# followed by a line break), then NAME LV TEXT at the levels shown (line breaks as \\n).\n";
        for (const std::string& name : order) {
            for (const std::string& line : seen.at(name))
                out << line << "\n";
        }
        GTEST_SKIP() << "recorded the texts into " << path;
    }
    const std::vector<std::string> table = tableLines();
    ASSERT_FALSE(table.empty()) << "the table of texts is missing";
    // Compared skill by skill, so a fault names the skill; its shown levels say where the text changed.
    std::map<std::string, std::vector<std::string>> expected;
    for (const std::string& line : table)
        expected[line.substr(0, line.find('\t'))].push_back(line);
    for (const auto& [name, lines] : expected) {
        const auto it = seen.find(name);
        ASSERT_NE(it, seen.end()) << name << " is in the table but not in the game";
        EXPECT_EQ(it->second, lines) << name;
    }
    EXPECT_EQ(seen.size(), expected.size()) << "skills of the game with no lines in the table";
}

}  // namespace
