// Fight codes: what a code holds comes back whole, and every damaged, truncated, foreign or hostile code is
// refused with its reason.

#include "combat/fight_code.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/json.h"
#include "skills/factory.h"

namespace {

using platform::Json;

// Both fighters differ in Name, Id, Hp (1200 and 1199), Where and isPlayerMan, so a decoder that
// swapped the sides would fail the round trip.
FightStart craftedStart() {
    FightStart start;
    for (int side = 0; side < 2; ++side) {
        auto m = makeHandle<BaseMan>();
        m->Name = side == 0 ? "小勇者" : "首领";
        m->Id = 70 + side;
        m->HpMax = 1300;
        m->Hp = 1200 - side;
        m->Power = 17;
        m->Attack_CD = 85;
        m->Crt = 3;
        m->Evd = 40;
        m->Energy = 990;
        m->XuanYun = 0.75;
        m->Buffs = {5, 6, 1, 30};
        m->Where = side;
        m->isPlayerMan = side == 0;
        m->ChangeShuXing_YiChu = {1, 2, 3};
        m->ChangeShuXing_YiChu_Attack_CD = 4;
        SkillPtr capped = makeSkill("追风", 30);
        capped->Lv = 45;  // past its cap, as learning and items allow
        capped->SpellCount = 3;
        m->Skills = {makeSkill("回血", 2), capped};
        start.fighters[static_cast<std::size_t>(side)] = m;
    }
    // The third word has all 64 bits set. It fits neither a signed 64-bit integer nor a double
    // exactly, so a codec that passed the words through either type would lose it.
    start.random = {1, 2, 0xFFFFFFFFFFFFFFFFULL, 4};
    // The largest phase the decoder takes: the hostile cases below show 3 and -1 refused.
    start.phase = 2;
    start.replayable = true;
    return start;
}

// Encodes, decodes and encodes again. The field checks name what was lost, and the comparison of
// the two codes catches the rest.
TEST(FightCode, HoldsTheWholeStart) {
    const FightStart start = craftedStart();
    const std::string code = encodeFightCode(start);
    // With a start position of 0, rfind can match only at index 0, so this is a test for the
    // prefix.
    EXPECT_EQ(code.rfind("DR1-", 0), 0u);
    // The search starts at index 4, behind the prefix. The rest must be URL-safe base64 characters
    // without '=' padding.
    EXPECT_EQ(code.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_", 4),
              std::string::npos);
    const FightStart back = decodeFightCode(code);
    EXPECT_EQ(back.random, start.random);
    EXPECT_EQ(back.phase, start.phase);
    EXPECT_TRUE(back.replayable);
    for (std::size_t side = 0; side < 2; ++side) {
        SCOPED_TRACE(side);
        const BaseMan& a = *start.fighters[side];
        const BaseMan& b = *back.fighters[side];
        EXPECT_EQ(b.Name, a.Name);
        EXPECT_EQ(b.Id, a.Id);
        EXPECT_EQ(b.HpMax, a.HpMax);
        EXPECT_EQ(b.Hp, a.Hp);
        EXPECT_EQ(b.Power, a.Power);
        EXPECT_EQ(b.Attack_CD, a.Attack_CD);
        EXPECT_EQ(b.Crt, a.Crt);
        EXPECT_EQ(b.Evd, a.Evd);
        EXPECT_EQ(b.Energy, a.Energy);
        EXPECT_EQ(b.XuanYun, a.XuanYun);
        EXPECT_EQ(b.Buffs, a.Buffs);
        EXPECT_EQ(b.Where, a.Where);
        EXPECT_EQ(b.isPlayerMan, a.isPlayerMan);
        EXPECT_EQ(b.ChangeShuXing_YiChu, a.ChangeShuXing_YiChu);
        EXPECT_EQ(b.ChangeShuXing_YiChu_Attack_CD, a.ChangeShuXing_YiChu_Attack_CD);
        // ASSERT, since Skills[1] is indexed next and a shorter list would be read past its end.
        ASSERT_EQ(b.Skills.size(), 2u);
        EXPECT_EQ(b.Skills[1]->Name, "追风");
        EXPECT_EQ(b.Skills[1]->Lv, 45);
        EXPECT_EQ(b.Skills[1]->SpellCount, 3);
        // The text must speak of level 45, set after makeSkill was given 30. A decoder that
        // rebuilt the skill but left its text at another level would fail here.
        EXPECT_EQ(b.Skills[1]->Info, "战斗开始时，提升45%攻速");
        // Equal codes also cover what is not compared above, such as the first skill, as far as
        // the encoder writes it.
        EXPECT_EQ(encodeFightCode(back), code) << "a code read back writes the same code";
    }
}

// A code around any text, packed as the game packs it, for hostile content with a valid envelope.
std::string packed(const std::string& json, std::uint32_t claimed) {
    // size goes into compress2 as the room available and comes out as the length written.
    // compressBound gives the worst case, so the output always fits.
    uLongf size = compressBound(static_cast<uLong>(json.size()));
    // The first 4 bytes are kept free for the claimed size; the compressed data starts behind
    // them.
    std::string bytes(4 + size, '\0');
    compress2(reinterpret_cast<Bytef*>(bytes.data() + 4), &size, reinterpret_cast<const Bytef*>(json.data()),
              static_cast<uLong>(json.size()), 9);
    // Drops the unused room. Left in place, the zero bytes would be encoded as part of the code.
    bytes.resize(4 + size);
    // Writes the claimed size with its highest byte first: 8 becomes 00 00 00 08. It is
    // independent of the real length, which lets a case lie about it.
    for (int i = 0; i < 4; ++i)
        bytes[static_cast<std::size_t>(i)] = static_cast<char>((claimed >> (24 - 8 * i)) & 0xFF);
    static const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::string out = "DR1-";
    // acc is never cleared. Only its lowest `bits` bits count, at most 5 left over plus 8 new
    // ones, and older bits fall off the top of the unsigned word without harm.
    std::uint32_t acc = 0;
    int bits = 0;
    for (unsigned char c : bytes) {
        acc = (acc << 8) | c;
        // Takes six bits at a time from the top of what is pending: the bytes 7F FF FF give the
        // values 31, 63, 63, 63 and so the characters "f___".
        for (bits += 8; bits >= 6; bits -= 6)
            out.push_back(alphabet[(acc >> (bits - 6)) & 0x3F]);
    }
    // Two or four bits may be left over. They are moved to the top of a last group of six and
    // filled with zeros, with no padding character added.
    if (bits > 0) out.push_back(alphabet[(acc << (6 - bits)) & 0x3F]);
    return out;
}

// Claims the true length in bytes, so the envelope holds and a refusal can only come from the
// content.
std::string packed(const Json& json) {
    const std::string text = json.dump();
    return packed(text, static_cast<std::uint32_t>(text.size()));
}

// The JSON of the crafted start, to be damaged one part at a time.
Json craftedJson() {
    // Every member is one the decoder accepts. In a skill's array, entry 0 is the name and entry 1
    // the level; the hostile cases rely on those places.
    Json man = {{"Name", "甲"},
                {"Id", 1},
                {"Info", ""},
                {"Lv", 1},
                {"HpMax", 900},
                {"Hp", 900},
                {"Power", 9},
                {"Attack_CD", 100},
                {"Crt", 0},
                {"Evd", 0},
                {"Energy", 0},
                {"XuanYun", 0.0},
                {"Buffs", {0, 0, 0, 0}},
                {"isPlayerMan", true},
                {"ChangeShuXing_YiChu", {0, 0, 0}},
                {"ChangeShuXing_YiChu_Attack_CD", 0},
                {"Skills", Json::array({Json::array({"回血", 1, 0, 0})})}};
    // The same man stands on both sides. A damaged f[0] is reported as "the player" and f[1] as
    // "the enemy", whatever isPlayerMan says.
    return {{"v", 1}, {"f", {man, man}}, {"r", {1, 2, 3, 4}}, {"k", 0}};
}

// Each case breaks one layer and leaves those before it whole: the prefix, the alphabet, the
// compressed data, the claimed size, then the JSON.
TEST(FightCode, RefusesWhatIsNotAWholeCode) {
    const std::string good = encodeFightCode(craftedStart());
    std::string flipped = good;
    // Puts B where an A already stands, so the character really changes whatever the code holds.
    flipped[good.size() / 2] = flipped[good.size() / 2] == 'A' ? 'B' : 'A';
    struct Case {
        const char* what;
        std::string code;
        const char* reason;
    };
    // "DR2-" goes before an undamaged body, so only the version differs. "{}" is 2 bytes long, so
    // claims of 3 and 0x7FFFFFFF are both false, while "not json" is claimed at its true 8 bytes
    // and gets as far as the parser.
    const std::vector<Case> cases = {
        {"empty", "", "not a duelrun fight code"},
        {"foreign text", "https://example.invalid/x", "not a duelrun fight code"},
        {"a newer version", "DR2-" + good.substr(4), "another version"},
        {"cut off", good.substr(0, good.size() - 9), "cut off or damaged"},
        {"one character changed", flipped, "cut off or damaged"},
        {"a stray character", good + "=", "does not belong"},
        {"a huge claimed size", packed("{}", 0x7FFFFFFF), "cut off or damaged"},
        {"a size that does not match", packed("{}", 3), "cut off or damaged"},
        {"not JSON", packed("not json", 8), "holds no fight"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            decodeFightCode(c.code);
            // Reached only when the decoder returned normally. An exception of another type is not
            // caught below and ends the test as a failure.
            ADD_FAILURE() << "read";
        } catch (const FightCodeError& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
    }
}

// Every code here has a valid envelope, so the refusals come from the checks on the decoded
// members.
TEST(FightCode, RefusesHostileContent) {
    struct Case {
        const char* what;
        std::function<void(Json&)> damage;
        const char* reason;
    };
    // Each lambda damages one part of a valid start. The expected reason names the path to it, so
    // a refusal on other grounds does not pass.
    const std::vector<Case> cases = {
        {"version 2 inside", [](Json& j) { j["v"] = 2; }, "another version"},
        {"one fighter", [](Json& j) { j["f"].erase(1); }, "two fighters"},
        {"no life", [](Json& j) { j["f"][0]["Hp"] = 0; }, "the player.Hp is out of range"},
        {"no attack interval", [](Json& j) { j["f"][1]["Attack_CD"] = 0; },
         "the enemy.Attack_CD is out of range"},
        {"past 32 bits", [](Json& j) { j["f"][0]["Power"] = 2147483648LL; },
         "the player.Power is out of range"},
        {"text for a number", [](Json& j) { j["f"][0]["Crt"] = "9"; }, "the player.Crt is not an integer"},
        {"a missing member", [](Json& j) { j["f"][0].erase("Energy"); }, "the player has no Energy"},
        {"three buffs",
         [](Json& j) {
             j["f"][0]["Buffs"] = {1, 2, 3};
         },
         "Buffs does not have 4 entries"},
        {"an endless stun", [](Json& j) { j["f"][0]["XuanYun"] = 1e300; }, "XuanYun is out of range"},
        {"an unknown skill", [](Json& j) { j["f"][0]["Skills"][0][0] = "无名"; }, "names no skill"},
        {"a skill at level 0", [](Json& j) { j["f"][0]["Skills"][0][1] = 0; }, "Skills.0.Lv is out of range"},
        // The ranges `set` and `give` keep: levels 1 to 999, no negative critical, evasion or stacks.
        {"a skill at level 1000", [](Json& j) { j["f"][1]["Skills"][0][1] = 1000; },
         "the enemy.Skills.0.Lv is out of range: must be 1 to 999"},
        {"a skill at the largest level", [](Json& j) { j["f"][0]["Skills"][0][1] = 2147483647; },
         "the player.Skills.0.Lv is out of range: must be 1 to 999"},
        {"a negative critical rate", [](Json& j) { j["f"][0]["Crt"] = -1; },
         "the player.Crt is out of range: must be 0 to 2147483647"},
        {"the least evasion", [](Json& j) { j["f"][1]["Evd"] = -2147483648LL; },
         "the enemy.Evd is out of range"},
        {"negative armour", [](Json& j) { j["f"][0]["Buffs"][0] = -5; },
         "the player.Buffs.0 is out of range"},
        {"a skill held twice",
         [](Json& j) {
             // The two entries differ in level, so the name alone makes them duplicates, and the
             // second one, index 1, is blamed.
             j["f"][0]["Skills"] =
                 Json::array({Json::array({"回血", 1, 0, 0}), Json::array({"回血", 2, 0, 0})});
         },
         "the player.Skills.1 holds 回血 twice"},
        {"too many skills",
         [](Json& j) {
             // The 1001 entries are also duplicates of each other, yet the reason must be the
             // count: the limit has to be checked before the names are compared.
             j["f"][0]["Skills"] = Json::array();
             for (int i = 0; i < 1001; ++i)
                 j["f"][0]["Skills"].push_back(Json::array({"回血", 1, 0, 0}));
         },
         "at most 1000"},
        {"a random state of zeros",
         [](Json& j) {
             j["r"] = {0, 0, 0, 0};
         },
         "random state is damaged"},
        {"a negative random word", [](Json& j) { j["r"][0] = -1; }, "random state is damaged"},
        {"a negative phase", [](Json& j) { j["k"] = -1; }, "clock phase is out of range"},
        {"a phase past the pattern", [](Json& j) { j["k"] = 3; }, "clock phase is out of range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Built anew for each case, so that damage does not pile up from one to the next.
        Json json = craftedJson();
        // The untouched JSON must be read first; otherwise a fault in craftedJson could pass for
        // the refusal under test.
        ASSERT_NO_THROW(decodeFightCode(packed(json)));
        c.damage(json);
        try {
            // packed measures the damaged text again, so its claimed size still matches.
            decodeFightCode(packed(json));
            ADD_FAILURE() << "read";
        } catch (const FightCodeError& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
    }
}

}  // namespace
