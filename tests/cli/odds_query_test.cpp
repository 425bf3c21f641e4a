// The driver's `odds` query: it waits for the figures of the offer on show, prints them, and shows them
// in the learn window; the same game prints the same figures every time.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "cli/driver.h"
#include "core/c_fight.h"
#include "platform/json.h"

namespace {

const char* const kToTheOffer =
    "start\npress toggle_YSZC\npress btn_YinSiZhengCe_JinRu\npress btn_Start\nset EnemyLv 6\ncall "
    "show_Learn\n";

struct Script {
    explicit Script(const std::string& script) : driver({}, out, err) {
        std::istringstream in(script);
        status = driver.run(in);
    }
    std::ostringstream out, err;
    cli::Driver driver;
    int status = 0;
};

TEST(OddsQuery, PrintsTheFiguresOfTheOfferAndShowsThemInTheWindow) {
    Script run(std::string(kToTheOffer) + "odds\nodds\n");
    ASSERT_EQ(run.status, 0) << run.err.str();
    std::istringstream lines(run.out.str());
    std::string first, second;
    std::getline(lines, first);
    std::getline(lines, second);
    EXPECT_EQ(first, second);
    const platform::Json odds = platform::Json::parse(first);
    C_Fight& g = run.driver.host()->game();
    ASSERT_EQ(odds.at("offers").size(), 3u);
    const int fights = odds.at("fights").get<int>();
    EXPECT_GT(fights, 0);
    for (std::size_t k = 0; k < 3; ++k) {
        const platform::Json& offer = odds.at("offers")[k];
        EXPECT_EQ(offer.at("name").get<std::string>(), g.tLearnSkills[k]->Name);
        const int wins = offer.at("wins").get<int>();
        EXPECT_DOUBLE_EQ(offer.at("win_rate").get<double>(), static_cast<double>(wins) / fights);
        EXPECT_EQ(g.view.text_LearnSkill_Odds[k]->text, "胜率 " + std::to_string(g.offerOdds[k]) + "%");
    }
    EXPECT_EQ(g.offerOdds[3], static_cast<int>(odds.at("no_skill").at("win_rate").get<double>() * 100 + 0.5));
    // Another run of the same game prints the same figures.
    Script again(std::string(kToTheOffer) + "odds\n");
    EXPECT_EQ(again.out.str(), first + "\n");
}

TEST(OddsQuery, RefusesWhenTheSettingIsOff) {
    Script run(std::string(kToTheOffer) + "set showOdds false\nodds\nget offerOdds\n");
    EXPECT_EQ(run.err.str(), "error: 8: the odds are turned off in the settings\n");
    EXPECT_EQ(run.out.str(), "[-1,-1,-1,-1]\n");
}

}  // namespace
