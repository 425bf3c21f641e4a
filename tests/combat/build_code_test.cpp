// Build codes: the fighter and its worn pieces come back whole, the fighter is checked as a fight code's
// fighters are, and anything else is refused with its reason.

#include "combat/build_code.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/code_text.h"
#include "platform/json.h"
#include "skills/factory.h"

namespace {

using platform::Json;

// A fighter whose fields differ from one another, so that a swapped or dropped field shows in a
// comparison.
BaseMan craftedFighter() {
    BaseMan m;
    m.Name = "小勇者";
    m.Id = 70;
    m.HpMax = 3100;
    m.Hp = 3100;
    m.Power = 27;
    m.Attack_CD = 140;
    m.Crt = 12;
    m.Evd = 9;
    m.isPlayerMan = true;
    SkillPtr capped = makeSkill("追风", 30);
    // The level is written directly after the skill is made, so the skill holds a Lv other than
    // the one it was made with.
    capped->Lv = 45;
    m.Skills = {makeSkill("吸血", 3), capped};
    return m;
}

// Fighters are compared through their JSON form, which covers the skills too, where comparing
// handles would only compare identity. The worn pieces must keep their order.
TEST(BuildCode, HoldsTheFighterAndItsWornPieces) {
    const BaseMan fighter = craftedFighter();
    const std::string code = encodeBuildCode(fighter, {{"皮帽", 2}, {"戒指", 6}});
    EXPECT_EQ(code.rfind("DB1-", 0), 0u);
    const BuildCode back = decodeBuildCode(code);
    EXPECT_EQ(fighterJson(*back.fighter), fighterJson(fighter));
    EXPECT_EQ(back.items, (std::vector<std::pair<std::string, std::int32_t>>{{"皮帽", 2}, {"戒指", 6}}));
    EXPECT_TRUE(decodeBuildCode(encodeBuildCode(fighter, {})).items.empty());
}

TEST(BuildCode, RefusesWhatIsNotAWholeBuildCode) {
    const Json man = fighterJson(craftedFighter());
    // Damages a valid content and packs it properly, so the outer text is sound and the refusal
    // must come from reading what is inside.
    const auto withFighter = [&](const std::function<void(Json&)>& damage) {
        Json root{{"v", 1}, {"m", man}, {"e", Json::array()}};
        damage(root);
        return packCode("DB1-", root.dump());
    };
    const std::string good = encodeBuildCode(craftedFighter(), {});
    struct Case {
        const char* what;
        std::string code;
        const char* reason;
    };
    // substr(4) drops the four characters of "DB1-", which lets a case put another prefix before
    // an otherwise good body.
    const std::vector<Case> cases = {
        {"empty", "", "not a duelrun build code"},
        {"a fight code", "DR1-" + good.substr(4), "not a duelrun build code"},
        {"a newer version", "DB2-" + good.substr(4), "another version"},
        {"cut off", good.substr(0, good.size() - 5), "cut off or damaged"},
        {"not JSON", packCode("DB1-", "not json"), "holds no fighter"},
        {"a version inside that differs", withFighter([](Json& r) { r["v"] = 2; }), "another version"},
        {"no fighter", withFighter([](Json& r) { r.erase("m"); }), "holds no fighter"},
        {"life below the floor", withFighter([](Json& r) { r["m"]["HpMax"] = 9; }), "HpMax is out of range"},
        {"attack interval 0", withFighter([](Json& r) { r["m"]["Attack_CD"] = 0; }),
         "Attack_CD is out of range"},
        {"an unknown skill", withFighter([](Json& r) { r["m"]["Skills"][0][0] = "无此技能"; }),
         "names no skill"},
        {"seven pieces", withFighter([](Json& r) {
             // None of these numbers is a piece either, so the expected reason shows that the
             // count is checked before the pieces are read.
             r["e"] = Json::array({1, 2, 3, 4, 5, 6, 7});
         }),
         "at most 6"},
        {"a seven-star piece", withFighter([](Json& r) {
             // The round trip above accepts a piece with 6, so 7 is the first value past the
             // limit.
             r["e"] = Json::array({Json::array({"皮帽", 7})});
         }),
         "worn pieces are damaged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            decodeBuildCode(c.code);
            ADD_FAILURE() << "read";
        } catch (const FightCodeError& e) {
            // Any other exception type escapes this handler and fails the test.
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
    }
}

}  // namespace
