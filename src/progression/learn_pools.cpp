// The three skill pools of a run, rebuilt at every map start, and the draws from them.
// Index: tiers; pool builds; second-world striking; draws and level checks.

#include <string>
#include <vector>

#include "core/c_fight.h"
#include "platform/log.h"
#include "platform/random.h"
#include "skills/factory.h"

namespace {

// The skills a pool gains once the unlock level reaches `from`, in pool order.
struct Tier {
    int from;
    std::vector<const char*> names;
};

const std::vector<Tier> kLearnTiers = {
    {0, {"生命提升", "攻击提升", "攻速提升", "回血",   "暴击提升", "吸血",    "闪避提升", "额外伤害",
         "额外能量", "收集能量", "受伤回血", "反伤",   "连击",     "增伤",    "大型伤害", "格挡",
         "激怒",     "力量削弱", "自动攻击", "攻与防", "慢热",     "生命成长"}},
    {1, {"战斗技巧", "亢奋", "短暂力量", "提前能量", "先发制人", "延迟补给", "蓄力", "受伤痊愈"}},
    {2, {"弱化攻击", "感应之击", "以攻取守", "以守取攻", "生命吸取", "暴伤", "自然痊愈", "自动飞弹"}},
    {3, {"反击", "生命充沛", "生命顽强", "刺疗", "鲁莽攻击", "白刃战", "气息感受", "暴击回血", "进攻训练"}},
    {4, {"生命大招", "能量大招", "能量亏损", "警觉", "被暴回血", "飞舞", "反震", "复仇反击"}},
    {5,
     {"窃取力量", "狂热", "优势碾压", "劣势反抗", "生命格挡", "战前圣盾", "光之盾", "攻击之盾", "强壮抗压",
      "随机成长"}},
    {6, {"自动激光", "致伤攻击", "抢先致伤", "持续致伤", "爆发能量", "应急治疗", "生命溢击", "狂暴成长"}},
    {7, {"灵动", "热手", "抵抗攻击", "黏性毒剂", "坚毅之躯", "闪避成长", "暴击成长"}},
    {8,
     {"战前护甲", "修补匠", "定时修补", "提前下毒", "皮肤涂毒", "毒攻击", "持续下毒", "破甲攻击", "食毒术",
      "治疗加成", "药毒", "加速之药", "攻击之药", "狂力", "绝地求生", "涂毒武器", "应急护盾", "重伤流血"}},
    {10, {"生命增强", "万能解药", "回光返照"}},
};

// The enemies' pool: the same tiers without the growth skills, with its own order in the third tier.
const std::vector<Tier> kEnemyTiers = {
    {0, {"生命提升", "攻击提升", "攻速提升", "回血",     "暴击提升", "吸血",   "闪避提升",
         "额外伤害", "额外能量", "收集能量", "受伤回血", "反伤",     "连击",   "增伤",
         "大型伤害", "格挡",     "激怒",     "力量削弱", "自动攻击", "攻与防", "慢热"}},
    {1, {"战斗技巧", "亢奋", "短暂力量", "提前能量", "先发制人", "延迟补给", "蓄力", "受伤痊愈"}},
    {2, {"弱化攻击", "感应之击", "以攻取守", "以守取攻", "生命吸取", "暴伤", "自然痊愈", "自动飞弹"}},
    {3, {"生命充沛", "生命顽强", "反击", "刺疗", "鲁莽攻击", "白刃战", "气息感受", "暴击回血", "进攻训练"}},
    {4, {"生命大招", "能量大招", "能量亏损", "警觉", "被暴回血", "飞舞", "反震", "复仇反击"}},
    {5,
     {"窃取力量", "狂热", "优势碾压", "劣势反抗", "生命格挡", "战前圣盾", "光之盾", "攻击之盾", "强壮抗压"}},
    {6, {"自动激光", "致伤攻击", "抢先致伤", "持续致伤", "爆发能量", "应急治疗", "生命溢击"}},
    {7, {"灵动", "热手", "抵抗攻击", "黏性毒剂", "坚毅之躯"}},
    {8,
     {"战前护甲", "修补匠", "定时修补", "提前下毒", "皮肤涂毒", "毒攻击", "持续下毒", "破甲攻击", "食毒术",
      "治疗加成", "药毒", "加速之药", "攻击之药", "狂力", "绝地求生", "涂毒武器", "应急护盾", "重伤流血"}},
    {10, {"生命增强", "万能解药", "回光返照"}},
};

const std::vector<const char*> kLegendPool = {
    "完美反射", "痛苦感受", "大幅增强", "强力格挡", "炽烈大招", "传说连击", "生命剥离",
    "黏液身躯", "超级生命", "超级力量", "远古吸血", "生命力量", "死亡射线", "万法莫侵",
    "灼热之手", "看破身影", "一击必杀", "光明圣击", "超魔法炮", "反击惩戒",
};

// A new instance of each named skill at level 1; a name without a class is reported and left out.
void append(std::vector<SkillPtr>& pool, const std::vector<const char*>& names, const platform::Log& log) {
    for (const char* name : names) {
        if (SkillPtr skill = makeSkill(name)) {
            pool.push_back(skill);
        } else {
            log.error(std::string("skill pool: no skill named ") + name);
        }
    }
}

std::vector<SkillPtr> buildTiers(const std::vector<Tier>& tiers, int unlockLevel, const platform::Log& log) {
    std::vector<SkillPtr> pool;
    for (const Tier& tier : tiers) {
        if (tier.from <= unlockLevel) append(pool, tier.names, log);
    }
    return pool;
}

void removeNamed(std::vector<SkillPtr>& pool, const std::vector<std::string>& names) {
    std::erase_if(pool, [&](const SkillPtr& s) {
        for (const std::string& name : names) {
            if (s->Name == name) return true;
        }
        return false;
    });
}

// The last skill of that name the fighter holds, or nullptr.
const SkillPtr* lastNamed(const BaseMan& man, const std::string& name) {
    for (auto it = man.Skills.rbegin(); it != man.Skills.rend(); ++it) {
        if (*it && (*it)->Name == name) return &*it;
    }
    return nullptr;
}

}  // namespace

// The unlock level: the selected map in the first world, 10 in the others.
static int unlockLevel(const C_Fight& f) {
    return f.whichWorld == 1 || f.whichWorld == 2 ? 10 : f.tMap_Select;
}

void C_Fight::FirstSet_AllLearnSkill() {
    allLearnSkill = buildTiers(kLearnTiers, unlockLevel(*this), log());
}

void C_Fight::FirstSet_AllLearnSkill_E() {
    allLearnSkill_E = buildTiers(kEnemyTiers, unlockLevel(*this), log());
}

void C_Fight::FirstSet_AllLearnSkill_Legend() {
    allLearnSkill_Legend.clear();
    append(allLearnSkill_Legend, kLegendPool, log());
}

void C_Fight::FirstSet_AllLearnSkill_deleteChengZhangSkill() {
    removeNamed(allLearnSkill, {"生命成长", "随机成长", "狂暴成长", "闪避成长", "暴击成长", "先发制人"});
    removeNamed(allLearnSkill_E, {"先发制人"});
}

bool C_Fight::check_tGiveLearnSkillMaxLv(const ManPtr& tMan, const SkillPtr& tSkill) const {
    if (!tMan || !tSkill) return false;
    const SkillPtr* owned = lastNamed(*tMan, tSkill->Name);
    return !owned || (*owned)->Lv < (*owned)->MaxLv;
}

int C_Fight::get_tGiveLearnSkillLv(const ManPtr& tMan, const SkillPtr& tSkill) const {
    if (!tMan || !tSkill) return 0;
    const SkillPtr* owned = lastNamed(*tMan, tSkill->Name);
    return owned ? (*owned)->Lv : 0;
}

SkillPtr C_Fight::drawFrom(const std::vector<SkillPtr>& pool, const ManPtr& tMan) {
    // A pool the fighter has maxed entirely would make the draw below endless: there is nothing to give.
    bool any = false;
    for (const SkillPtr& s : pool)
        any = any || check_tGiveLearnSkillMaxLv(tMan, s);
    if (!any) return nullptr;
    while (true) {
        SkillPtr clone =
            pool[static_cast<std::size_t>(random().range(0, static_cast<int>(pool.size())))]->Clone();
        if (check_tGiveLearnSkillMaxLv(tMan, clone)) return clone;
    }
}

SkillPtr C_Fight::tGiveLearnSkill(const ManPtr& tMan) {
    return drawFrom(allLearnSkill, tMan);
}

SkillPtr C_Fight::tGiveLearnSkill_E(const ManPtr& tMan) {
    return drawFrom(allLearnSkill_E, tMan);
}

SkillPtr C_Fight::tGiveLearnSkill_Legend(const ManPtr& tMan) {
    return drawFrom(allLearnSkill_Legend, tMan);
}
