// The complete catalogue: every skill name the game hands out anywhere can be made by name, is made as
// the class of that name, and the equipment skill identifiers make the skills of their places.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "skills/factory.h"

namespace {

// The learn pool at the highest unlock level, tier by tier.
const std::vector<std::string> kLearnPool = {
    "生命提升", "攻击提升", "攻速提升", "回血",     "暴击提升", "吸血",     "闪避提升", "额外伤害",
    "额外能量", "收集能量", "受伤回血", "反伤",     "连击",     "增伤",     "大型伤害", "格挡",
    "激怒",     "力量削弱", "自动攻击", "攻与防",   "慢热",     "生命成长", "战斗技巧", "亢奋",
    "短暂力量", "提前能量", "先发制人", "延迟补给", "蓄力",     "受伤痊愈", "弱化攻击", "感应之击",
    "以攻取守", "以守取攻", "生命吸取", "暴伤",     "自然痊愈", "自动飞弹", "反击",     "生命充沛",
    "生命顽强", "刺疗",     "鲁莽攻击", "白刃战",   "气息感受", "暴击回血", "进攻训练", "生命大招",
    "能量大招", "能量亏损", "警觉",     "被暴回血", "飞舞",     "反震",     "复仇反击", "窃取力量",
    "狂热",     "优势碾压", "劣势反抗", "生命格挡", "战前圣盾", "光之盾",   "攻击之盾", "强壮抗压",
    "随机成长", "自动激光", "致伤攻击", "抢先致伤", "持续致伤", "爆发能量", "应急治疗", "生命溢击",
    "狂暴成长", "灵动",     "热手",     "抵抗攻击", "黏性毒剂", "坚毅之躯", "闪避成长", "暴击成长",
    "战前护甲", "修补匠",   "定时修补", "提前下毒", "皮肤涂毒", "毒攻击",   "持续下毒", "破甲攻击",
    "食毒术",   "治疗加成", "药毒",     "加速之药", "攻击之药", "狂力",     "绝地求生", "涂毒武器",
    "应急护盾", "重伤流血", "生命增强", "万能解药", "回光返照",
};

// The legend pool.
const std::vector<std::string> kLegendPool = {
    "完美反射", "痛苦感受", "大幅增强", "强力格挡", "炽烈大招", "传说连击", "生命剥离",
    "黏液身躯", "超级生命", "超级力量", "远古吸血", "生命力量", "死亡射线", "万法莫侵",
    "灼热之手", "看破身影", "一击必杀", "光明圣击", "超魔法炮", "反击惩戒",
};

// Innate skills of the roster entries.
const std::vector<std::string> kRosterInnate = {
    "自然回复", "针刺",     "嘴盾",   "毒咬",     "吵醒",   "小炸弹", "石头身躯", "毒点心",
    "自然痊愈", "淤泥身躯", "剧毒咬", "窃取力量", "吸血",   "光之盾", "冰之拳",   "重击",
    "自动激光", "双枪速击", "怒气",   "岩石身躯", "攻与防", "啃咬",   "沙幻影",   "多头攻击",
};

// Extra skills of elites and bosses.
const std::vector<std::string> kBossExtras = {
    "飞舞",     "光之盾",   "大幅增强", "炽烈大招", "强力格挡", "完美反射", "痛苦感受", "反击惩戒",
    "抵抗攻击", "应急治疗", "复仇反击", "格挡",     "抗暴",     "应急护盾", "气息感受",
};

// The skill some map starts give the player.
const std::vector<std::string> kMapStart = {
    "小成长一",
};

// Own skills of the equipment items.
const std::vector<std::string> kEquipOwn = {
    "生命回复", "防暴",     "抗攻", "魔能",     "怒意",     "攻击增加", "抗毒",     "迅攻",
    "解毒",     "疗伤",     "坚定", "能量恢复", "勾刺",     "追风",     "紫毒",     "能量窃取",
    "神圣祝福", "野性重击", "涂毒", "汲血",     "能量涌动", "力量窃取", "力量源泉", "清幽封印",
    "抗暴",     "腾云",     "屠龙", "远古抗体", "混乱攻击",
};

// Extra skills an item can be forged with.
const std::vector<std::string> kEquipExtra = {
    "回血",     "格挡",     "吸血",     "额外伤害", "额外能量", "受伤回血", "反伤",     "增伤",
    "大型伤害", "激怒",     "力量削弱", "自动攻击", "攻与防",   "慢热",     "短暂力量", "延迟补给",
    "蓄力",     "弱化攻击", "感应之击", "以攻取守", "以守取攻", "生命吸取", "暴伤",     "生命充沛",
    "生命顽强", "刺疗",     "白刃战",   "气息感受", "生命大招", "能量亏损", "窃取力量", "致伤攻击",
    "抢先致伤", "持续致伤", "皮肤涂毒", "毒攻击",   "持续下毒", "食毒术",   "治疗加成", "药毒",
    "攻击之药", "狂力",     "涂毒武器", "生命增强", "万能解药", "生命回复", "怒意",     "攻击增加",
    "防暴",     "魔能",     "迅攻",     "自动飞弹", "应急治疗", "复仇反击",
};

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

// Every list above with its own name, for failure messages.
struct NameList {
    const char* what;
    const std::vector<std::string>* names;
};
const std::vector<NameList> kAllLists = {
    {"learn pool", &kLearnPool},        {"legend pool", &kLegendPool},
    {"roster", &kRosterInnate},         {"elites and bosses", &kBossExtras},
    {"map start", &kMapStart},          {"equipment items", &kEquipOwn},
    {"equipment extras", &kEquipExtra}, {"equipment identifiers", &kEquipPlaces},
};

bool validType(int type) {
    return type == -1 || (type >= 1 && type <= 12);
}

TEST(SkillCatalogue, EveryNameTheGameUsesIsMadeByName) {
    std::vector<std::string> missing;
    for (const NameList& list : kAllLists) {
        for (const std::string& name : *list.names) {
            SCOPED_TRACE(testing::Message() << list.what << ": " << name);
            const SkillPtr skill = makeSkill(name, 1);
            if (!skill) {
                missing.push_back(name);
                continue;
            }
            EXPECT_EQ(skill->Name, name);
            EXPECT_EQ(skill->Lv, 1);
            EXPECT_TRUE(validType(skill->Type)) << skill->Type;
            EXPECT_FALSE(skill->Info.empty());
            EXPECT_EQ(skill->SpellCount, 0);
            EXPECT_EQ(skill->SpellCount_Two, 0);
            const SkillPtr copy = skill->Clone();
            EXPECT_NE(copy, skill);
            EXPECT_TRUE(typeid(*copy) == typeid(*skill)) << "a clone keeps the class";
            EXPECT_EQ(copy->Name, name);
        }
    }
    std::string text;
    for (const std::string& name : std::set<std::string>(missing.begin(), missing.end()))
        text += " " + name;
    EXPECT_TRUE(missing.empty()) << "not in the catalogue:" << text;
}

TEST(SkillCatalogue, HoldsExactlyTheNamesTheGameUses) {
    std::set<std::string> used;
    for (const NameList& list : kAllLists)
        used.insert(list.names->begin(), list.names->end());
    EXPECT_EQ(used.size(), 170u);

    const std::vector<std::string>& known = allSkillNames();
    const std::set<std::string> knownSet(known.begin(), known.end());
    EXPECT_EQ(knownSet.size(), known.size()) << "every class has its own Name";
    for (const std::string& name : known)
        EXPECT_TRUE(used.count(name)) << "a skill the game never uses: " << name;
    for (const std::string& name : known) {
        SCOPED_TRACE(name);
        const SkillPtr skill = makeSkill(name, 1);
        ASSERT_NE(skill, nullptr);
        EXPECT_EQ(skill->Name, name);
    }
    EXPECT_EQ(makeSkill("", 1), nullptr);
    EXPECT_EQ(makeSkill("不存在的技能", 1), nullptr);
}

TEST(SkillCatalogue, EquipmentIdentifiersMakeTheSkillsOfTheirPlaces) {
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
        SkillPtr rebuilt = makeSkillById(skill->Id, c.lv);
        ASSERT_NE(rebuilt, nullptr);
        EXPECT_EQ(rebuilt->Name, c.name);
        EXPECT_EQ(rebuilt->Info, skill->Info);
    }
}

}  // namespace
