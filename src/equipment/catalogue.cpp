/*
 * Builds the 41 equipment prototypes that forging later clones, and holds the list of skill ids
 * that may fill their empty places. Each constructor hands one row of constants to fill and then,
 * if the item has skills of its own, sets them with own, drawing the level where it varies.
 * makeCatalogue runs the constructors one after another on the same random stream, so each draw
 * shifts the ones after it. Adding, removing or moving an item or a roll therefore changes the
 * levels that the same stream yields for the items behind it.
 */
#include "equipment/catalogue.h"

#include <memory>

#include "skills/factory.h"

namespace {

// The fixed values of one item.
struct Row {
    // Also the index of the item's picture in sprite_Equip, so it must be unique and stay tied to
    // the item. It does not follow the list order: 40 stands between 23 and 24, and 30 comes last.
    std::int32_t Id;
    const char* Name;
    // Selects the forging list the item goes into. A value outside 1 to 6 would leave it out of
    // all of them.
    std::int32_t Star;
    // The worn slot, 0 to 5. Two items with the same value replace each other when worn.
    std::int32_t whichBuWei;
    // The rows are filled by position, so these four must keep this order: {…, 0, 100, 0, 1, 1, …}
    // for the steel helmet means slot 0, HpMax 100, Power 0, Crt 1 and Evd 1.
    std::int32_t HpMax, Power, Crt, Evd;
    const char* Info;
};

// Sets what is fixed for the item and leaves the rest at the BaseEquip defaults: Attack_CD 0, not
// worn, and three empty skill places. Skills must therefore be added separately, through own.
void fill(BaseEquip& e, const Row& row) {
    e.Name = row.Name;
    e.Id = row.Id;
    e.Info = row.Info;
    e.Star = row.Star;
    e.whichBuWei = row.whichBuWei;
    e.HpMax = row.HpMax;
    e.Power = row.Power;
    e.Crt = row.Crt;
    e.Evd = row.Evd;
}

// x when a uniform integer in [0, 100) is below p, else y.
int orLevel(platform::Random& random, int x, int p, int y) {
    // With p = 90 the draws 0 to 89 give x and 90 to 99 give y, so a call with 1, 90, 2 returns
    // level 1 nine times in ten and level 2 otherwise.
    return random.range(0, 100) < p ? x : y;
}

// A uniform integer from a to b inclusive.
int levelFromTo(platform::Random& random, int a, int b) {
    // The upper end of range is exclusive, hence b + 1: 9 and 12 become range(9, 13), which yields
    // 9, 10, 11 or 12 with equal chance.
    return random.range(a, b + 1);
}

// Puts a new skill record into one place, replacing what was there. The place must be 0, 1 or 2,
// since the array access is not range-checked. Places left empty are the ones a forged copy may
// fill with random skills.
void own(BaseEquip& e, std::size_t place, const char* skill, int lv) {
    e.Skills[place] = makeSkill(skill, lv);
}

}  // namespace

const std::vector<std::int32_t>& canAppearEquipSkillIds() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid. The 54 ids are distinct; under a uniform draw by position, repeating one would
    // double its chance. Each id must also be a valid place of the equipment skill registry,
    // because it is used as an index there.
    static const std::vector<std::int32_t> ids{3,  5,  6,  8,  9,  11, 12,  14,  15,  17,  18,  19, 20, 21,
                                               24, 27, 28, 29, 30, 31, 32,  33,  34,  37,  38,  39, 41, 42,
                                               44, 47, 52, 63, 64, 65, 75,  76,  77,  79,  80,  81, 83, 84,
                                               86, 87, 88, 89, 90, 94, 102, 103, 105, 118, 120, 122};
    return ids;
}

// Takes the stream without using it, so that makeCatalogue can construct each item in the same
// way. An item like this one, with no skill of its own, makes no draw and starts with three empty
// places.
Equip_PiMao::Equip_PiMao(platform::Random& /*random*/) {
    fill(*this, {0, "皮帽", 1, 0, 50, 0, 0, 1, "普通的皮帽，能稍微提供些防护。"});
}

Equip_YinJieZhi::Equip_YinJieZhi(platform::Random& /*random*/) {
    fill(*this, {1, "银戒指", 1, 1, 0, 0, 4, 0, "常见的银戒指，可以使你偶尔打中对方弱点。"});
}

Equip_XiaoBiShou::Equip_XiaoBiShou(platform::Random& /*random*/) {
    fill(*this, {2, "小匕首", 1, 2, 0, 1, 0, 0, "小小的匕首，稍微提供些攻击力。"});
}

Equip_QingShaYi::Equip_QingShaYi(platform::Random& /*random*/) {
    fill(*this, {3, "轻纱衣", 1, 3, 100, 0, 0, 0, "薄薄的轻纱衣，让人身心凉爽。"});
}

Equip_CuBuXie::Equip_CuBuXie(platform::Random& /*random*/) {
    fill(*this, {4, "粗布鞋", 1, 4, 0, 0, 1, 2, "寻常的粗布鞋。"});
}

Equip_XiaoLvYao::Equip_XiaoLvYao(platform::Random& random) {
    fill(*this, {5, "小绿药", 1, 5, 0, 0, 0, 0, "小绿药。"});
    // Level 1 in 90 of 100 cases, level 2 in the other 10. The roll happens once, when the
    // prototype is built, and not for each forged copy.
    own(*this, 0, "生命回复", orLevel(random, 1, 90, 2));
}

Equip_GangTieTouKui::Equip_GangTieTouKui(platform::Random& random) {
    fill(*this, {6, "钢铁头盔", 2, 0, 100, 0, 1, 1, "钢铁制的头盔，可以有效地减少被爆头的伤害。"});
    own(*this, 0, "防暴", orLevel(random, 2, 90, 3));
}

Equip_YinSeDiaoZhui::Equip_YinSeDiaoZhui(platform::Random& /*random*/) {
    fill(*this, {7, "银色吊坠", 2, 1, 0, 0, 3, 3, "银色吊坠。"});
}

Equip_PuTongTieJian::Equip_PuTongTieJian(platform::Random& /*random*/) {
    fill(*this, {8, "普通铁剑", 2, 2, 0, 2, 1, 0, "普通铁剑"});
}

Equip_MuKaiJia::Equip_MuKaiJia(platform::Random& random) {
    fill(*this, {9, "木铠甲", 2, 3, 200, 0, 0, 0, "木铠甲"});
    own(*this, 0, "抗攻", orLevel(random, 1, 90, 2));
}

Equip_QingPiXue::Equip_QingPiXue(platform::Random& /*random*/) {
    fill(*this, {10, "青皮靴", 2, 4, 50, 0, 0, 3, "青皮靴"});
}

Equip_XiaoHongYao::Equip_XiaoHongYao(platform::Random& random) {
    fill(*this, {11, "小红药", 2, 5, 0, 0, 0, 0, "小红药"});
    own(*this, 0, "生命回复", orLevel(random, 3, 70, 4));
}

Equip_MoFaMao::Equip_MoFaMao(platform::Random& random) {
    fill(*this, {12, "魔法帽", 3, 0, 150, 1, 2, 1, "魔法帽。"});
    // Level 3 or 4 with equal chance; levelFromTo is used where no level is favoured, orLevel
    // where one is weighted against another.
    own(*this, 0, "魔能", levelFromTo(random, 3, 4));
}

Equip_ChiXiaoGuaZhui::Equip_ChiXiaoGuaZhui(platform::Random& random) {
    fill(*this, {13, "赤霄挂坠", 3, 1, 0, 1, 6, 0, "赤霄挂坠。"});
    own(*this, 0, "怒意", orLevel(random, 1, 70, 2));
}

Equip_ChangTieJian::Equip_ChangTieJian(platform::Random& random) {
    fill(*this, {14, "长铁剑", 3, 2, 0, 3, 2, 0, "长铁剑"});
    own(*this, 0, "攻击增加", orLevel(random, 1, 90, 2));
}

Equip_BaiYinKaiJia::Equip_BaiYinKaiJia(platform::Random& random) {
    fill(*this, {15, "白银铠甲", 3, 3, 400, 0, 0, 0, "白银铠甲"});
    own(*this, 0, "抗毒", levelFromTo(random, 5, 6));
}

Equip_TieDaiXue::Equip_TieDaiXue(platform::Random& random) {
    fill(*this, {16, "铁带靴", 3, 4, 50, 0, 0, 5, "铁带靴"});
    own(*this, 0, "迅攻", orLevel(random, 1, 90, 2));
}

Equip_XiaoChengYao::Equip_XiaoChengYao(platform::Random& random) {
    fill(*this, {17, "小橙药", 3, 5, 0, 0, 0, 0, "小橙药"});
    // Both potions share one level.
    const int lv = orLevel(random, 6, 90, 7);
    // Reusing lv keeps the two skills equal, at 6 in 90 of 100 cases and at 7 otherwise, and costs
    // a single draw. This is the one item with two skills of its own, so only its third place is
    // left for a random one.
    own(*this, 0, "解毒", lv);
    own(*this, 1, "疗伤", lv);
}

Equip_JianDingTouKui::Equip_JianDingTouKui(platform::Random& random) {
    fill(*this, {18, "坚定头盔", 4, 0, 250, 1, 0, 0, "坚定头盔。"});
    own(*this, 0, "坚定", orLevel(random, 1, 90, 2));
}

Equip_NengLiangXiangLian::Equip_NengLiangXiangLian(platform::Random& random) {
    fill(*this, {19, "能量项链", 4, 1, 100, 0, 0, 6, "能量项链。"});
    own(*this, 0, "能量恢复", levelFromTo(random, 8, 9));
}

Equip_GouYueMao::Equip_GouYueMao(platform::Random& random) {
    fill(*this, {20, "勾月矛", 4, 2, 0, 4, 4, 0, "勾月矛"});
    own(*this, 0, "勾刺", orLevel(random, 1, 90, 2));
}

Equip_ChunTongZhongKai::Equip_ChunTongZhongKai(platform::Random& random) {
    fill(*this, {21, "纯铜重铠", 4, 3, 650, 0, 0, 0, "纯铜重铠"});
    own(*this, 0, "抗攻", levelFromTo(random, 3, 4));
}

Equip_XiaoZhuiFeng::Equip_XiaoZhuiFeng(platform::Random& random) {
    fill(*this, {22, "小追风", 4, 4, 0, 0, 3, 4, "小追风"});
    own(*this, 0, "追风", levelFromTo(random, 9, 12));
}

Equip_ZiSeDuYao::Equip_ZiSeDuYao(platform::Random& random) {
    fill(*this, {23, "紫色毒药", 4, 5, 0, 0, 0, 0, "紫色毒药"});
    // With p = 50 both levels are equally likely, the same odds as levelFromTo(random, 5, 6).
    own(*this, 0, "紫毒", orLevel(random, 5, 50, 6));
}

Equip_XuNengXiangLian::Equip_XuNengXiangLian(platform::Random& random) {
    // Id 40 sits here because the list is ordered by star and this is a four-star item.
    // Renumbering it to fit its neighbours would change which picture it shows.
    fill(*this, {40, "蓄能项链", 4, 1, 200, 0, 0, 3, "蓄能项链"});
    own(*this, 0, "能量窃取", levelFromTo(random, 7, 8));
}

Equip_DaFaShiZhiMao::Equip_DaFaShiZhiMao(platform::Random& random) {
    fill(*this, {24, "大法师之帽", 5, 0, 350, 2, 3, 2, "大法师之帽。"});
    own(*this, 0, "魔能", levelFromTo(random, 9, 11));
}

Equip_JinHuangDeShenSheng::Equip_JinHuangDeShenSheng(platform::Random& /*random*/) {
    fill(*this, {25, "金黄的神圣", 5, 1, 200, 2, 2, 2, "金黄的神圣。"});
    // A fixed level makes no draw, so this constructor leaves the stream where it found it.
    own(*this, 0, "神圣祝福", 1);
}

Equip_YeXingLangYaBang::Equip_YeXingLangYaBang(platform::Random& /*random*/) {
    fill(*this, {26, "野性狼牙棒", 5, 2, 0, 6, 6, 0, "野性狼牙棒"});
    own(*this, 0, "野性重击", 1);
}

Equip_ChunJieYinKai::Equip_ChunJieYinKai(platform::Random& random) {
    fill(*this, {27, "纯洁银铠", 5, 3, 950, 0, 0, 0, "纯洁银铠"});
    own(*this, 0, "抗毒", levelFromTo(random, 10, 12));
}

Equip_ZhuiFeng::Equip_ZhuiFeng(platform::Random& random) {
    fill(*this, {28, "追风", 5, 4, 0, 0, 4, 5, "追风"});
    own(*this, 0, "追风", levelFromTo(random, 13, 16));
}

Equip_TuDuZhe::Equip_TuDuZhe(platform::Random& /*random*/) {
    fill(*this, {36, "涂毒者", 5, 2, 0, 5, 1, 4, "涂毒者"});
    own(*this, 0, "涂毒", 1);
}

Equip_JiXueZhe::Equip_JiXueZhe(platform::Random& /*random*/) {
    fill(*this, {37, "汲血者", 5, 2, 0, 5, 2, 3, "汲血者"});
    own(*this, 0, "汲血", 1);
}

Equip_LanSeYaoJi::Equip_LanSeYaoJi(platform::Random& random) {
    fill(*this, {29, "蓝色药剂", 5, 5, 0, 0, 0, 0, "蓝色药剂"});
    own(*this, 0, "能量涌动", orLevel(random, 2, 80, 3));
}

Equip_GuYaXiangLian::Equip_GuYaXiangLian(platform::Random& random) {
    fill(*this, {39, "骨牙项链", 5, 1, 0, 3, 3, 0, "骨牙项链"});
    own(*this, 0, "力量窃取", orLevel(random, 2, 70, 3));
}

Equip_HongLongZhiXin::Equip_HongLongZhiXin(platform::Random& /*random*/) {
    fill(*this, {31, "红龙之心", 6, 1, 300, 3, 0, 0, "红龙的心脏制成的项链，可以源源不断地提供力量。"});
    own(*this, 0, "力量源泉", 1);
}

Equip_QingYouJian::Equip_QingYouJian(platform::Random& /*random*/) {
    fill(*this, {32, "清幽剑", 6, 2, 0, 8, 7, 3, "清幽剑"});
    own(*this, 0, "清幽封印", 1);
}

Equip_HuangJinHuangKai::Equip_HuangJinHuangKai(platform::Random& random) {
    fill(*this, {33, "黄金皇铠", 6, 3, 1300, 0, 0, 0, "黄金皇铠"});
    // The level is rolled first, then which of the two resistances the armour carries.
    const int lv = levelFromTo(random, 7, 10);
    // A second draw picks the skill, below 50 for the first name and otherwise the second. Keeping
    // the two draws in separate statements fixes their order; written as two arguments of one
    // call, C++ would leave open which comes first.
    own(*this, 0, random.range(0, 100) < 50 ? "抗攻" : "抗暴", lv);
}

Equip_YunZhiXue::Equip_YunZhiXue(platform::Random& random) {
    fill(*this, {34, "云之靴", 6, 4, 0, 0, 5, 6, "传说仙人腾云之靴。"});
    own(*this, 0, "腾云", levelFromTo(random, 11, 15));
}

Equip_TuLongZhe::Equip_TuLongZhe(platform::Random& /*random*/) {
    fill(*this, {38, "屠龙者", 6, 2, 0, 6, 5, 5, "屠龙者"});
    own(*this, 0, "屠龙", 1);
}

Equip_YuanGuYaoJi::Equip_YuanGuYaoJi(platform::Random& /*random*/) {
    fill(*this, {35, "远古药剂", 6, 5, 0, 0, 0, 0, "远古药剂"});
    own(*this, 0, "远古抗体", 1);
}

Equip_HunLuanZhanKui::Equip_HunLuanZhanKui(platform::Random& /*random*/) {
    fill(*this, {30, "混乱战盔", 6, 0, 500, 3, 5, 1, "混乱战盔"});
    own(*this, 0, "混乱攻击", 1);
}

// Each call builds new instances and rolls anew, so two calls can give the same item different
// skill levels. The result has no null entries.
std::vector<EquipPtr> makeCatalogue(platform::Random& random) {
    std::vector<EquipPtr> items;
    // The order of these lines is both the order of the draws and, since the lists are filled by
    // appending, the order of the items within each star. A new item needs its line here to be
    // forgeable.
    items.push_back(std::make_shared<Equip_PiMao>(random));
    items.push_back(std::make_shared<Equip_YinJieZhi>(random));
    items.push_back(std::make_shared<Equip_XiaoBiShou>(random));
    items.push_back(std::make_shared<Equip_QingShaYi>(random));
    items.push_back(std::make_shared<Equip_CuBuXie>(random));
    items.push_back(std::make_shared<Equip_XiaoLvYao>(random));
    items.push_back(std::make_shared<Equip_GangTieTouKui>(random));
    items.push_back(std::make_shared<Equip_YinSeDiaoZhui>(random));
    items.push_back(std::make_shared<Equip_PuTongTieJian>(random));
    items.push_back(std::make_shared<Equip_MuKaiJia>(random));
    items.push_back(std::make_shared<Equip_QingPiXue>(random));
    items.push_back(std::make_shared<Equip_XiaoHongYao>(random));
    items.push_back(std::make_shared<Equip_MoFaMao>(random));
    items.push_back(std::make_shared<Equip_ChiXiaoGuaZhui>(random));
    items.push_back(std::make_shared<Equip_ChangTieJian>(random));
    items.push_back(std::make_shared<Equip_BaiYinKaiJia>(random));
    items.push_back(std::make_shared<Equip_TieDaiXue>(random));
    items.push_back(std::make_shared<Equip_XiaoChengYao>(random));
    items.push_back(std::make_shared<Equip_JianDingTouKui>(random));
    items.push_back(std::make_shared<Equip_NengLiangXiangLian>(random));
    items.push_back(std::make_shared<Equip_GouYueMao>(random));
    items.push_back(std::make_shared<Equip_ChunTongZhongKai>(random));
    items.push_back(std::make_shared<Equip_XiaoZhuiFeng>(random));
    items.push_back(std::make_shared<Equip_ZiSeDuYao>(random));
    // Last of the seven four-star items, before the five-star ones begin.
    items.push_back(std::make_shared<Equip_XuNengXiangLian>(random));
    items.push_back(std::make_shared<Equip_DaFaShiZhiMao>(random));
    items.push_back(std::make_shared<Equip_JinHuangDeShenSheng>(random));
    items.push_back(std::make_shared<Equip_YeXingLangYaBang>(random));
    items.push_back(std::make_shared<Equip_ChunJieYinKai>(random));
    items.push_back(std::make_shared<Equip_ZhuiFeng>(random));
    items.push_back(std::make_shared<Equip_TuDuZhe>(random));
    items.push_back(std::make_shared<Equip_JiXueZhe>(random));
    items.push_back(std::make_shared<Equip_LanSeYaoJi>(random));
    items.push_back(std::make_shared<Equip_GuYaXiangLian>(random));
    items.push_back(std::make_shared<Equip_HongLongZhiXin>(random));
    items.push_back(std::make_shared<Equip_QingYouJian>(random));
    items.push_back(std::make_shared<Equip_HuangJinHuangKai>(random));
    items.push_back(std::make_shared<Equip_YunZhiXue>(random));
    items.push_back(std::make_shared<Equip_TuLongZhe>(random));
    items.push_back(std::make_shared<Equip_YuanGuYaoJi>(random));
    // Last of the six-star items although its Id is 30, which shows that position and Id are
    // independent.
    items.push_back(std::make_shared<Equip_HunLuanZhanKui>(random));
    return items;
}
