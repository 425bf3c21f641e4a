// The complete catalogue: every skill the started game hands out anywhere is made by name as the class the
// game holds, the catalogue holds no other, and the equipment skill identifiers make the skills of their
// places.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "core/base_equip.h"
#include "skills/catalogue.h"
#include "skills/factory.h"
#include "skills/skill_common.h"
#include "support/test_game.h"

namespace {

// One skill the started game hands out, with the table it came from for failure messages.
struct Handed {
    std::string from;
    // Not null, since the collector drops empty places. It is used after the game it came from has
    // been destroyed, so the pointer itself has to keep the skill alive.
    SkillPtr skill;
};

// Every skill the started game hands out, read from its own tables: the run's three pools on every map of
// every world, the roster's innate skills, what elites and bosses learn on every map, the map start's gift,
// the forgeable items' own skills, the extras an item may be forged with, and the equipment skill table that
// saved items are rebuilt from.
std::vector<Handed> skillsTheGameHandsOut() {
    std::vector<Handed> found;
    // Fighters, items and tables may have empty skill places; skipping them here lets the tests
    // dereference each entry unchecked.
    const auto add = [&](const std::string& from, const std::vector<SkillPtr>& skills) {
        for (const SkillPtr& s : skills) {
            if (s) found.push_back({from, s});
        }
    };
    TestGame t;
    t.start();
    C_Fight& g = t.game();
    for (int world = 0; world <= 2; ++world) {
        // World 0 is walked through all the maps of its enemy table, while worlds 1 and 2 are read
        // at map 0 alone.
        const int maps = world == 0 ? static_cast<int>(g.tEnemySet_All.size()) : 1;
        for (int map = 0; map < maps; ++map) {
            const std::string where = "world " + std::to_string(world) + " map " + std::to_string(map);
            // World and map are set before the pools are filled and the enemies made, so that what
            // is collected belongs to the place named in the label.
            g.whichWorld = world;
            g.tMap_Select = map;
            g.FirstSet_AllLearnSkill();
            g.FirstSet_AllLearnSkill_E();
            g.FirstSet_AllLearnSkill_Legend();
            add("learn pool, " + where, g.allLearnSkill);
            add("enemy pool, " + where, g.allLearnSkill_E);
            add("legend pool, " + where, g.allLearnSkill_Legend);
            t.fighter(1);
            g.SetLittleBoss();
            add("elite, " + where, {g.tFighter[1]->Skills.begin(), g.tFighter[1]->Skills.end()});
            // Place 1 is set up again between the two calls, so that the boss's skills are not
            // collected on top of the elite's.
            t.fighter(1);
            g.SetBoss();
            add("boss, " + where, {g.tFighter[1]->Skills.begin(), g.tFighter[1]->Skills.end()});
        }
    }
    for (int i = 0; i < C_Fight::kRosterSize; ++i) {
        const std::string entry = "roster entry " + std::to_string(i);
        add(entry, {g.Man_Skill_0[static_cast<std::size_t>(i)], g.Man_Skill_1[static_cast<std::size_t>(i)]});
    }
    g.tMap_ZuiQian = 10;
    g.whichWorld = 1;
    g.click_Map_Start();
    // Read between the map start and the give-up, while the player at place 0 still has what the
    // start gave.
    add("map start", {g.tFighter[0]->Skills.begin(), g.tFighter[0]->Skills.end()});
    g.click_GiveUp();
    for (const EquipPtr& item : g.Equip_canBuy_All)
        add("item " + item->Name, {item->Skills.begin(), item->Skills.end()});
    // The identifiers serve directly as indexes into the equipment skill table, so each must lie
    // inside it.
    for (std::int32_t id : g.ints_AllCanApearEquipSkill)
        add("forging extras", {g.All_Equip_Skills[static_cast<std::size_t>(id)]});
    add("equipment skill table", {g.All_Equip_Skills.begin(), g.All_Equip_Skills.end()});
    return found;
}

// The equipment skill identifiers: the skill at each place, from 0.
const std::vector<std::string> kEquipPlaces = {
    "生命提升", "攻击提升", "攻速提升", "回血",     "暴击提升", "格挡",     "吸血",     "闪避提升",
    "额外伤害", "额外能量", "收集能量", "受伤回血", "反伤",     "连击",     "增伤",     "大型伤害",
    "生命成长", "激怒",     "力量削弱", "自动攻击", "攻与防",   "慢热",     "战斗技巧", "亢奋",
    "短暂力量", "提前能量", "先发制人", "延迟补给", "蓄力",     "弱化攻击", "感应之击", "以攻取守",
    "以守取攻", "生命吸取", "暴伤",     "自然痊愈", "反击",     "生命充沛", "生命顽强", "刺疗",
    "鲁莽攻击", "白刃战",   "气息感受", "暴击回血", "生命大招", "进攻大招", "能量大招", "能量亏损",
    "警觉",     "被暴回血", "飞舞",     "反震",     "窃取力量", "狂热",     "优势碾压", "劣势反抗",
    "生命格挡", "随机成长", "战前圣盾", "光之盾",   "攻击之盾", "强壮抗压", "自动激光", "致伤攻击",
    "抢先致伤", "持续致伤", "狂暴成长", "灵动",     "热手",     "闪避成长", "暴击成长", "战前护甲",
    "修补匠",   "定时修补", "提前下毒", "皮肤涂毒", "毒攻击",   "持续下毒", "破甲攻击", "食毒术",
    "治疗加成", "药毒",     "加速之药", "攻击之药", "狂力",     "绝地求生", "涂毒武器", "生命增强",
    "万能解药", "生命回复", "怒意",     "能量恢复", "神圣祝福", "力量源泉", "攻击增加", "勾刺",
    "野性重击", "清幽封印", "抗攻",     "抗毒",     "抗暴",     "追风",     "防暴",     "魔能",
    "坚定",     "迅攻",     "腾云",     "受伤痊愈", "爆发能量", "解毒",     "疗伤",     "能量涌动",
    "紫毒",     "涂毒",     "汲血",     "屠龙",     "力量窃取", "能量窃取", "自动飞弹", "抵抗攻击",
    "应急治疗", "应急护盾", "复仇反击", "回光返照", "远古抗体", "混乱攻击", "进攻训练", "重伤流血",
    "黏性毒剂", "坚毅之躯", "生命溢击",
};

bool validType(int type) {
    // -1 and 1 to 12 pass; 0 is refused, so a skill whose type was left at zero fails.
    return type == -1 || (type >= 1 && type <= 12);
}

TEST(SkillCatalogue, EverySkillTheGameHandsOutIsMadeByNameAsItsOwnClass) {
    const std::vector<Handed> handed = skillsTheGameHandsOut();
    ASSERT_FALSE(handed.empty());
    // A set, because the same skill is handed out in many places: a name the catalogue lacks is
    // reported once, after the loop has gone through all the others.
    std::set<std::string> missing;
    for (const Handed& h : handed) {
        const BaseSkill& held = *h.skill;
        SCOPED_TRACE(testing::Message() << h.from << ": " << held.Name);
        // Made at level 1 whatever level the held skill has, so the checks below compare class and
        // name with it but not level or text.
        const SkillPtr made = makeSkill(held.Name, 1);
        if (!made) {
            missing.insert(held.Name);
            continue;
        }
        const BaseSkill& madeSkill = *made;
        // Applied to a reference to a polymorphic object, typeid gives the class of the object
        // itself and not BaseSkill, so two classes sharing one Name are told apart.
        EXPECT_TRUE(typeid(madeSkill) == typeid(held)) << "the game holds another class under this name";
        EXPECT_EQ(made->Name, held.Name);
        EXPECT_EQ(made->Lv, 1);
        EXPECT_TRUE(validType(made->Type)) << made->Type;
        EXPECT_FALSE(made->Info.empty());
        EXPECT_EQ(made->SpellCount, 0);
        EXPECT_EQ(made->SpellCount_Two, 0);
        const SkillPtr copy = made->Clone();
        EXPECT_NE(copy, made);
        const BaseSkill& copied = *copy;
        EXPECT_TRUE(typeid(copied) == typeid(madeSkill)) << "a clone keeps the class";
        EXPECT_EQ(copy->Name, held.Name);
    }
    std::string text;
    for (const std::string& name : missing)
        text += " " + name;
    EXPECT_TRUE(missing.empty()) << "not in the catalogue:" << text;
}

TEST(SkillCatalogue, HoldsExactlyTheSkillsTheGameHandsOut) {
    std::set<std::string> handed;
    for (const Handed& h : skillsTheGameHandsOut())
        handed.insert(h.skill->Name);
    // Equal sizes alone would not prove equal sets; together with the loop below, which finds each
    // catalogue name among those handed out, they do.
    EXPECT_EQ(handed.size(), 170u);

    const std::vector<std::string>& known = allSkillNames();
    for (const std::string& name : known)
        EXPECT_TRUE(handed.count(name)) << "a skill the game never hands out: " << name;
    EXPECT_EQ(known.size(), 170u) << "every Name is registered once";
    std::set<std::type_index> classes;
    for (const std::string& name : known) {
        SCOPED_TRACE(name);
        const SkillPtr skill = makeSkill(name, 1);
        ASSERT_NE(skill, nullptr);
        EXPECT_EQ(skill->Name, name);
        const BaseSkill& made = *skill;
        classes.insert(typeid(made));
    }
    // Also catches a name listed twice: it would make the same class again, and 170 names would
    // then yield 169 classes.
    EXPECT_EQ(classes.size(), known.size()) << "every Name is its own class";
    // An empty or unknown name gives null and no exception, which callers have to check for.
    EXPECT_EQ(makeSkill("", 1), nullptr);
    EXPECT_EQ(makeSkill("不存在的技能", 1), nullptr);
}

// Each made skill carries its routes: those the catalogue's tables hold for its Name, in every category, and
// a clone carries the same.
TEST(SkillCatalogue, EverySkillIsMadeWithTheRoutesOfItsName) {
    const SkillCatalogue& c = skillCatalogue();
    for (const std::string& name : allSkillNames()) {
        SCOPED_TRACE(name);
        const SkillPtr skill = makeSkill(name, 2);
        ASSERT_NE(skill, nullptr);
        ASSERT_NE(skill->routes, nullptr);
        // Compares addresses: skills of one name share the catalogue's single set of routes, and a
        // clone points to that same set instead of holding a copy.
        EXPECT_EQ(skill->routes, &routesOfName(name));
        EXPECT_EQ(skill->Clone()->routes, skill->routes);
        const SkillRoutes& r = *skill->routes;
        // Checks one category. Table and skill must agree on whether a route exists, and function
        // and kinds are compared when both have one, so a category the skill does not use passes
        // without a null being read.
        const auto same = [&name](const auto& table, const auto& route) {
            const auto* held = table.find(name);
            EXPECT_EQ(held != nullptr, static_cast<bool>(route));
            if (held && route) {
                EXPECT_EQ(held->fn, route.fn);
                EXPECT_EQ(held->kinds, route.kinds);
            }
        };
        // Each category is listed by hand; a new one needs its own line here, or a route lost in
        // it goes unnoticed.
        same(c.whenLearn, r.whenLearn);
        same(c.fightStart, r.fightStart);
        same(c.everyTime, r.everyTime);
        same(c.afterKill, r.afterKill);
        same(c.afterDam, r.afterDam);
        same(c.afterBeDam, r.afterBeDam);
        same(c.afterSpellBig, r.afterSpellBig);
        same(c.whenEnemyAtt, r.whenEnemyAtt);
        same(c.toDamChangeDam, r.toDamChangeDam);
        same(c.beDamChangeDam, r.beDamChangeDam);
        same(c.toHealChangeHeal, r.toHealChangeHeal);
        same(c.beAddBuffChangeBuff, r.beAddBuffChangeBuff);
    }
    // An unknown name still gets a usable, empty set of routes, so the result can be tested
    // without a null check.
    EXPECT_FALSE(routesOfName("不存在的技能").fightStart);
}

// A skill class the catalogue has no route for.
class Skill_WuLu : public SkillOf<Skill_WuLu> {
public:
    // Id 900 lies beyond the equipment identifiers and the name belongs to no handed-out skill, so
    // the faults provoked below come from the repeat or the absent route and not from a clash with
    // a real skill.
    Skill_WuLu() : SkillOf({.Id = 900, .Type = SkillType::FightStart, .Name = "无路", .Info = "无"}) {}
};

// Has the signature a fight-start route takes, so it can be registered where the action itself
// does not matter.
void noAction(C_Fight&, const SkillPtr&, const ManPtr&) {}

// A fault in the catalogue stops it being built, with the skill at fault named.
TEST(SkillCatalogue, RefusesRepeatsAndMissingRoutesNamingTheSkill) {
    // Passes when the build throws a logic_error whose text contains the given name. A build that
    // succeeds is recorded as a failure, and an exception of another type leaves the lambda and
    // fails the test.
    const auto refused = [](const std::function<void()>& build, const std::string& named) {
        try {
            build();
            ADD_FAILURE() << "accepted; expected a fault naming " << named;
        } catch (const std::logic_error& e) {
            EXPECT_NE(std::string(e.what()).find(named), std::string::npos) << e.what();
        }
    };
    // The unchanged registration must resolve first; otherwise the refusals below could stem from
    // a fault already present.
    EXPECT_NO_THROW(registeredSkills().resolve());
    // This skill already has a fight-start route, so the second one is refused by route() itself,
    // before any resolve().
    refused([] { registeredSkills().fightStart.route("追风", &noAction); }, "追风");
    refused(
        [] {
            // The second add() is what throws here, again without resolve().
            SkillCatalogue c = registeredSkills();
            c.add<Skill_WuLu>();
            c.add<Skill_WuLu>();
        },
        "无路");
    refused(
        [] {
            // A single add() is accepted; the absent route comes to light in resolve(), once
            // registration is complete.
            SkillCatalogue c = registeredSkills();
            c.add<Skill_WuLu>();
            c.resolve();
        },
        "无路");
    refused(
        [] {
            // The reverse case: a route whose name belongs to no registered skill.
            SkillCatalogue c = registeredSkills();
            c.fightStart.route("无名之技", &noAction);
            c.resolve();
        },
        "无名之技");
    refused(
        [] {
            // With one family registered, equipment identifiers are left without their skills. The
            // message is searched for the kind of fault here, not for a skill's name.
            SkillCatalogue c;
            registerLearnTimeSkills(c);
            c.resolve();
        },
        "equipment skill identifier");
}

TEST(SkillCatalogue, EquipmentIdentifiersMakeTheSkillsOfTheirPlaces) {
    // Fatal on purpose: the loop indexes the list by identifier, so a shorter list would be read
    // past its end.
    ASSERT_EQ(kEquipPlaces.size(), static_cast<std::size_t>(kEquipSkillIds));
    for (int id = 0; id < kEquipSkillIds; ++id) {
        SCOPED_TRACE(testing::Message() << "identifier " << id << " " << kEquipPlaces[id]);
        EXPECT_EQ(equipSkillName(id), kEquipPlaces[id]);
        const SkillPtr skill = makeSkillById(id, 1);
        if (!skill) {
            ADD_FAILURE() << "not made";
            continue;
        }
        EXPECT_EQ(skill->Name, kEquipPlaces[id]);
        EXPECT_EQ(skill->Id, id) << "a saved (Id, Lv) pair rebuilds the same skill";
        EXPECT_EQ(skill->Lv, 1);
    }
    // Just below the range, just past its end and far outside: each gives an empty name and a null
    // skill.
    for (int id : {-1, kEquipSkillIds, 999}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(equipSkillName(id).empty());
        EXPECT_EQ(makeSkillById(id, 1), nullptr);
    }
}

TEST(SkillCatalogue, EquipmentSkillsAreMadeAtTheirLevel) {
    // Levels an item gives its own skills; none of them is above the skill's cap.
    struct Case {
        const char* name;
        int lv;
    };
    const std::vector<Case> cases = {{"防暴", 3}, {"抗攻", 4},  {"魔能", 11},    {"怒意", 2},    {"抗毒", 12},
                                     {"坚定", 2}, {"抗暴", 10}, {"混乱攻击", 1}, {"远古抗体", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SkillPtr skill = makeSkill(c.name, c.lv);
        ASSERT_NE(skill, nullptr);
        EXPECT_EQ(skill->Lv, c.lv);
        // Takes the way a saved item takes, from Id and level back to a skill. For "魔能" at 11, its
        // Id and 11 must give the same name and the same Info as making it by name.
        SkillPtr rebuilt = makeSkillById(skill->Id, c.lv);
        ASSERT_NE(rebuilt, nullptr);
        EXPECT_EQ(rebuilt->Name, c.name);
        EXPECT_EQ(rebuilt->Info, skill->Info);
    }
}

}  // namespace
