// The duel against a build code: the code of the player's fighter between fights plays as the enemy of the
// chosen fighter as a run builds it, and the duel pays nothing, moves nothing and saves nothing.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli/driver.h"
#include "combat/build_code.h"
#include "combat/fight_code.h"
#include "platform/json.h"

namespace {

namespace fs = std::filesystem;
using platform::Json;

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

TEST(BuildDuel, ACopiedBuildFightsTheTrainedFighterAndTheDuelPaysAndSavesNothing) {
    const fs::path dir = fs::temp_directory_path() / ("duelrun_build_duel_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    std::ostringstream out, err;
    {
        cli::Driver driver({1, dir.string()}, out, err);
        // A helmet worn at home (50 life), then a first-world run, fought without it.
        std::istringstream in(
            "start\npress toggle_YSZC\npress btn_YinSiZhengCe_JinRu\nset XunLian_Lv.0 50\nset tMap_ZuiQian "
            "3\n"
            "set tMap_Select 0\nitem 皮帽\npress btn_Show_Window_Equip\npress pf_Btn_Equip 0\n"
            "press btn_Equip_equipInOrOut\npress btn_CloseShowAllEquipBtn\nbuild-code\n"
            "call click_Map_Start\npress btn_LearnSkill 0\nseconds 40\npress btn_LearnSkill 1\nseconds 40\n"
            "build-code\ncall click_Copy_Build\n");
        ASSERT_EQ(driver.run(in), 0) << err.str();
        const std::vector<std::string> codes = lines(out.str());
        ASSERT_EQ(codes.size(), 2u) << out.str();
        const BuildCode home = decodeBuildCode(Json::parse(codes[0]).get<std::string>());
        EXPECT_EQ(home.items, (std::vector<std::pair<std::string, std::int32_t>>{{"皮帽", 1}}));
        EXPECT_EQ(home.fighter->HpMax, 900 + 50 + 50);
        const std::string code = Json::parse(codes[1]).get<std::string>();
        ASSERT_EQ(code.rfind("DB1-", 0), 0u);
        EXPECT_TRUE(decodeBuildCode(code).items.empty());
        EXPECT_EQ(driver.host()->recordingClipboard().text(), code);

        out.str("");
        const std::string state =
            "get tGold\nget EnemyLv\nget tMapPass_ZuiQian\npref string_dateTime\nhistory\n";
        std::istringstream duel(state + "duel " + code + "\nframes 2\n" + state +
                                "news\nshown image_LearnSkill\n");
        ASSERT_EQ(driver.run(duel), 0) << err.str();
        const std::vector<std::string> seen = lines(out.str());
        ASSERT_EQ(seen.size(), 13u) << out.str();
        for (std::size_t i = 0; i < 5; ++i)
            EXPECT_EQ(seen[i], seen[6 + i]) << i;
        EXPECT_EQ(seen[11], R"(["阵容码已复制","挑战结束"])");
        EXPECT_EQ(seen[12], "true");

        // The duel's fight code holds both builds: the code's fighter as the enemy, the chosen fighter with
        // its 50 levels of life training, its helmet and none of the run's skills as the player.
        const Json result = Json::parse(seen[5]);
        const FightStart start = decodeFightCode(result["code"].get<std::string>());
        EXPECT_EQ(start.fighters[0]->HpMax, 900 + 50 + 50);
        EXPECT_TRUE(start.fighters[0]->Skills.empty());
        EXPECT_EQ(start.fighters[1]->Skills.size(), 2u);
    }
    fs::remove_all(dir);
}

TEST(BuildDuel, ABadCodeIsOneLineAndChangesNothing) {
    std::ostringstream out, err;
    cli::Driver driver({}, out, err);
    std::istringstream in("start\nduel DR1-AAAA\nduel DB1-@@\nget FightIsEnd\n");
    EXPECT_EQ(driver.run(in), 1);
    EXPECT_EQ(err.str(),
              "error: 2: not a build code: this is not a duelrun build code\n"
              "error: 3: not a build code: the code has a character that does not belong in it\n");
    EXPECT_EQ(out.str(), "true\n");
}

}  // namespace
