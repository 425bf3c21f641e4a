#pragma once

// Heal and debuff modifier skills. Heal modifiers (trigger category 11) run every time their owner is
// healed and see the heal as asked for: one enlarges it, the others use it as the trigger for a side
// effect. The debuff modifier (category 12) runs every time layers are added to one of its owner's status
// slots and cuts down poison and grievous wound. Each skill is a class (its record and text) and a
// stateless action class (its effect).

#include "core/records.h"
#include "skills/skill_common.h"

class C_Fight;

// 治疗加成: every heal grows by a stepped amount.
class Skill_ZhiLiaoJiaCheng final : public SkillOf<Skill_ZhiLiaoJiaCheng> {
public:
    Skill_ZhiLiaoJiaCheng();
    void setInfo() override;
};
class Skill_ZhiLiaoJiaCheng_Action {
public:
    static int Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& BeHealer, int HowHeal);
};

// 药毒: a heal has a chance of poisoning the opponent.
class Skill_YaoDu final : public SkillOf<Skill_YaoDu> {
public:
    Skill_YaoDu();
    void setInfo() override;
};
class Skill_YaoDu_Action {
public:
    static int Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& BeHealer, int HowHeal);
};

// 加速之药: a heal has a chance of more attack speed for 1.5 seconds; several can run at once.
class Skill_JiaSuZhiYao final : public SkillOf<Skill_JiaSuZhiYao> {
public:
    Skill_JiaSuZhiYao();
    void setInfo() override;
};
class Skill_JiaSuZhiYao_Action {
public:
    static int Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& BeHealer, int HowHeal);
};

// 攻击之药: a heal has a chance of more power for 1.5 seconds; several can run at once.
class Skill_GongJiZhiYao final : public SkillOf<Skill_GongJiZhiYao> {
public:
    Skill_GongJiZhiYao();
    void setInfo() override;
};
class Skill_GongJiZhiYao_Action {
public:
    static int Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& BeHealer, int HowHeal);
};

// 生命溢击: banks every heal asked for (in SpellCount) and strikes the opponent for each full 100.
class Skill_ShengMingYiJi final : public SkillOf<Skill_ShengMingYiJi> {
public:
    Skill_ShengMingYiJi();
    void setInfo() override;
};
class Skill_ShengMingYiJi_Action {
public:
    static int Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& BeHealer, int HowHeal);
    // Spends the bank 100 at a time, one blow each.
    static void Action_two_check(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& BeHealer);
};

// 坚定: poison and grievous-wound layers being applied shrink by 3 per level; a smaller gain turns into a
// loss of layers already in the slot.
class Skill_JianDing final : public SkillOf<Skill_JianDing> {
public:
    explicit Skill_JianDing(int tLv);
    void setInfo() override;
};
class Skill_JianDing_Action {
public:
    static int Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Buffer, const ManPtr& BeBuffer,
                      BuffSlot whichBuff, int how);
};
