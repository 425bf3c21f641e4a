/*
 * Scales amounts by level step, repeats attacks, draws chances, deals hits and writes statistics
 * entries for skills, acting on the C_Fight passed in and keeping no state between calls.
 */
#include "skills/skill_common.h"

#include <cstdio>

#include "core/saturating.h"
#include "platform/random.h"
#include "skills/catalogue.h"

double stepFactor(int Lv) {
    return C_Fight::JinJieBeiShu * (Lv / C_Fight::JinJieNeedLv) + 1.0;
}

int stepped(int Lv, double base) {
    return sat::toInt(stepFactor(Lv) * base);
}

void extraAttacks(C_Fight& tFight, const ManPtr& attacker, const ManPtr& target, int k) {
    if (!attacker) return;
    // The stun is read again before each attack, since an earlier one may have changed it; k of 0
    // or less makes no attack.
    for (int i = 0; i < k && attacker->XuanYun <= 0; ++i) {
        if (!tFight.canLaunch(attacker, k - i)) return;
        tFight.OneAttack(attacker, target);
    }
}

bool chance(C_Fight& tFight, int p) {
    return tFight.random().range(0, 100) < p;
}

void skillHit(C_Fight& tFight, const ManPtr& target, const ManPtr& source, int how, DamKind kind) {
    BaseDam dam;
    dam.HowDam = how;
    dam.Type = asInt(kind);
    tFight.CostHP(target, source, dam);
}

std::string formatReal(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    return buffer;
}

void addSkillCensus(C_Fight& tFight, const BaseSkill& tSkill, int amount, CensusKind kind,
                    std::string_view otherInfo, int who) {
    // A skill with routes uses the source stored there; otherwise the source is looked up by name.
    const int source = tSkill.routes ? tSkill.routes->censusSource : censusSourceId(tSkill.Name);
    tFight.addCensusLine(source, tSkill.Name, amount, asInt(kind), otherInfo, who);
}
