/*
 * Builds the fixed data of the roster: starting values for each entry, the minions each boss
 * requires, and the portrait of an entry. Minions and bosses share one index range, split at
 * kFirstBoss, and boss data held apart is indexed from that point. The values are laid down as
 * defaults first and then overridden from a table of exceptions. The roster window reads the
 * results for its details, prices and purchase conditions.
 */
#include <string>

#include "core/c_fight.h"
#include "skills/factory.h"

namespace {

// One roster entry that differs from the defaults; 0 (or an empty name) keeps the default.
struct RosterRow {
    // Used directly as an index into the Man_ arrays, so it must lie below kRosterSize.
    int entry;
    int hpMax, power, attCd, crt, evd;
    const char* skill0;
    const char* skill1;
};

const RosterRow kRosterRows[] = {
    {0, 920, 0, 98, 0, 0, "", ""},
    {1, 910, 0, 99, 0, 0, "", ""},
    {3, 890, 0, 102, 0, 0, "", ""},
    {4, 0, 0, 0, 0, 0, "自然回复", ""},
    {6, 0, 0, 0, 0, 0, "针刺", ""},
    {8, 0, 0, 0, 0, 0, "嘴盾", ""},
    {10, 1200, 0, 90, 0, 0, "", ""},
    {12, 850, 0, 0, 0, 0, "毒咬", ""},
    {13, 0, 8, 95, 0, 0, "吵醒", ""},
    {71, 870, 0, 0, 0, 0, "小炸弹", ""},
    {84, 800, 7, 120, 0, 0, "", ""},
    {85, 0, 0, 0, 4, 0, "", ""},
    {86, 0, 0, 0, 4, 0, "", ""},
    {87, 0, 0, 0, 4, 0, "", ""},
    {88, 0, 0, 0, 4, 0, "", ""},
    {89, 950, 0, 95, 0, 0, "石头身躯", ""},
    {90, 950, 0, 95, 0, 0, "石头身躯", ""},
    {91, 950, 0, 95, 0, 0, "石头身躯", ""},
    {92, 950, 0, 95, 0, 0, "石头身躯", ""},
    {197, 1150, 8, 90, 0, 0, "毒点心", ""},
    {198, 0, 0, 0, 0, 0, "自然痊愈", ""},
    {199, 0, 0, 0, 0, 0, "淤泥身躯", ""},
    {200, 0, 0, 0, 0, 0, "剧毒咬", ""},
    {201, 900, 0, 110, 0, 10, "", ""},
    {202, 0, 0, 0, 0, 0, "窃取力量", ""},
    {203, 930, 10, 105, 3, 0, "", ""},
    {204, 0, 0, 110, 0, 5, "", ""},
    {205, 0, 10, 95, 10, 0, "", ""},
    {206, 900, 0, 105, 0, 0, "吸血", ""},
    {207, 0, 0, 0, 0, 0, "光之盾", ""},
    {208, 0, 10, 95, 0, 0, "冰之拳", ""},
    {209, 1100, 0, 95, 0, 0, "重击", ""},
    {210, 1100, 0, 0, 0, 0, "自动激光", ""},
    {211, 950, 8, 0, 0, 0, "双枪速击", ""},
    {212, 1050, 16, 85, 0, 0, "", ""},
    {219, 0, 0, 0, 5, 0, "怒气", ""},
    {220, 1300, 0, 85, 0, 0, "岩石身躯", ""},
    {221, 0, 0, 0, 0, 0, "攻与防", ""},
    {222, 900, 0, 115, 0, 0, "", ""},
    {224, 1050, 10, 105, 0, 0, "", ""},
    {227, 0, 0, 0, 0, 0, "啃咬", "毒咬"},
    {231, 950, 0, 0, 0, 0, "沙幻影", ""},
    {241, 0, 0, 95, 0, 0, "多头攻击", ""},
};

// A table value of 0 can't set a field to zero. Entry 13 keeps its 900 life this way, while its
// power becomes 8 and its AttCD 95.
void setIfGiven(std::int32_t& field, int value) {
    if (value != 0) field = value;
}

}  // namespace

// Resets every entry before applying the rows, so a repeated call leaves no old value behind.
// Prices have no column in the table and stay at 1000 or 6000.
void C_Fight::FirstSet_AllMan() {
    for (int i = 0; i < kRosterSize; ++i) {
        Man_HpMax[i] = i < kFirstBoss ? 900 : 1000;
        Man_Power[i] = 9;
        Man_AttCD[i] = 100;
        Man_Crt[i] = 0;
        Man_Evd[i] = 0;
        BuyMan_Price[i] = i < kFirstBoss ? 1000 : 6000;
        Man_Skill_0[i] = nullptr;
        Man_Skill_1[i] = nullptr;
    }
    for (const RosterRow& row : kRosterRows) {
        const int i = row.entry;
        setIfGiven(Man_HpMax[i], row.hpMax);
        setIfGiven(Man_Power[i], row.power);
        setIfGiven(Man_AttCD[i], row.attCd);
        setIfGiven(Man_Crt[i], row.crt);
        setIfGiven(Man_Evd[i], row.evd);
        // Each entry holds its own instance of its innate skills.
        if (*row.skill0) Man_Skill_0[i] = makeSkill(row.skill0);
        if (*row.skill1) Man_Skill_1[i] = makeSkill(row.skill1);
    }
}

// Hands out the minions in index order, each to exactly one boss. Boss 203 takes the group of two,
// 24 and 25, and boss 206 takes 34 to 36. The ten sizes use up 37 minions; the other 160 make 40
// groups of four, which ends with boss 246. A changed size must leave a multiple of four.
void C_Fight::FirstSet_BuyBoss_needMan() {
    BuyBoss_needMan.clear();
    // Bosses 197 to 206 have groups of their own sizes; from boss 207 on every group holds four minions.
    const int firstSizes[] = {4, 4, 4, 4, 4, 4, 2, 4, 4, 3};
    int next = 0;
    for (int size : firstSizes) {
        std::vector<std::int32_t> group;
        for (int k = 0; k < size; ++k)
            group.push_back(next++);
        BuyBoss_needMan.push_back(group);
    }
    while (next < kFirstBoss) {
        BuyBoss_needMan.push_back({next, next + 1, next + 2, next + 3});
        next += 4;
    }
}

// Entry 198 reads sprite_Boss[1]. An index outside the roster or beyond the loaded pictures gives
// an empty name.
std::string C_Fight::portraitOf(int entry) const {
    if (entry >= 0 && entry < kFirstBoss && entry < static_cast<int>(sprite_Minion.size())) {
        return sprite_Minion[entry];
    }
    const int boss = entry - kFirstBoss;
    if (boss >= 0 && boss < static_cast<int>(sprite_Boss.size())) return sprite_Boss[boss];
    return "";
}
