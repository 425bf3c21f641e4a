#pragma once

// Multi-trigger skills (Type -1): each reacts to several trigger categories, with one operation of its
// action class per category. Four pair a periodic loop started at fight start with a reaction to hits;
// two pair an outgoing with an incoming damage modifier. Each skill is a class (its record and text) and
// a stateless action class (its operations).

#include "core/records.h"
#include "skills/skill_common.h"

class C_Fight;

// 万法莫侵: every 1.5 seconds a 0.7-second ward (SpellCount_Two = 1) that cuts skill damage and poison to 1.
class Skill_WanFaMoQin final : public SkillOf<Skill_WanFaMoQin> {
public:
    Skill_WanFaMoQin();
    void setInfo() override;
};
class Skill_WanFaMoQin_Action {
public:
    static void Action_TimeByTime(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan);
    static int Action_BeDamChangeDam(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                     const ManPtr& BeDamer, BaseDam& tDam);
};

// 攻与防: chances, drawn separately, of a stronger ordinary attack and of blocking one.
class Skill_GongYuFang final : public SkillOf<Skill_GongYuFang> {
public:
    Skill_GongYuFang();
    void setInfo() override;
};
class Skill_GongYuFang_Action {
public:
    static int Action_ToDam(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                            const ManPtr& BeDamer, BaseDam& tDam);
    static int Action_BeDam(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                            const ManPtr& BeDamer, BaseDam& tDam);
};

// 反击惩戒: banks a quarter of every ordinary attack taken (in SpellCount) and every 2 seconds strikes
// back with 1.5 times the bank.
class Skill_FanJiChengJie final : public SkillOf<Skill_FanJiChengJie> {
public:
    Skill_FanJiChengJie();
    void setInfo() override;
};
class Skill_FanJiChengJie_Action {
public:
    static void Action_EveryTime(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan);
    static void Action_AfterBeDam(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                  const ManPtr& BeDamer, BaseDam& tDam);
};

// 绝地求生: below 30 % of its life the owner blocks some of every hit and, every 0.3 seconds, gains armour
// and heals.
class Skill_JueDiQiuSheng final : public SkillOf<Skill_JueDiQiuSheng> {
public:
    Skill_JueDiQiuSheng();
    void setInfo() override;
};
class Skill_JueDiQiuSheng_Action {
public:
    static void Action_EveryTime(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan);
    static int Action_BeDamChangeDam(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                     const ManPtr& BeDamer, BaseDam& tDam);
};

// 怒意: the owner's ordinary attacks grow, and so do those it takes.
class Skill_NuYi final : public SkillOf<Skill_NuYi> {
public:
    explicit Skill_NuYi(int tLv);
    void setInfo() override;
};
class Skill_NuYi_Action {
public:
    static int Action_ToDam(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                            const ManPtr& BeDamer, BaseDam& tDam);
    static int Action_BeDam(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                            const ManPtr& BeDamer, BaseDam& tDam);
};

// 坚毅之躯: heals every second, more for every ordinary attack taken (counted in SpellCount).
class Skill_JianYiZhiQu final : public SkillOf<Skill_JianYiZhiQu> {
public:
    Skill_JianYiZhiQu();
    void setInfo() override;
};
class Skill_JianYiZhiQu_Action {
public:
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan);
    static void Action_AfterBeDam(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer,
                                  const ManPtr& BeDamer, BaseDam& tDam);
};
