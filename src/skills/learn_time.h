#pragma once

// Learn-time skills (trigger category 1): each learning event changes the owner's base values once, by
// the same amount whatever the learned level; the text shows the level times that amount. Each skill is
// a class (its record and text) and a stateless action class (its effect).

#include "core/records.h"
#include "skills/skill_common.h"

class C_Fight;

// 生命提升: +180 maximum life.
class Skill_ShengMingTiSheng final : public SkillOf<Skill_ShengMingTiSheng> {
public:
    Skill_ShengMingTiSheng();
    void setInfo() override;
};
class Skill_ShengMingTiSheng_Action {
public:
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan);
};

// 大幅增强: +200 maximum life, then +4 power.
class Skill_DaFuZengQiang final : public SkillOf<Skill_DaFuZengQiang> {
public:
    Skill_DaFuZengQiang();
    void setInfo() override;
};
class Skill_DaFuZengQiang_Action {
public:
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan);
};

// 攻击提升: +3 power.
class Skill_GongJiTiSheng final : public SkillOf<Skill_GongJiTiSheng> {
public:
    Skill_GongJiTiSheng();
    void setInfo() override;
};
class Skill_GongJiTiSheng_Action {
public:
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan);
};

// 攻速提升: +10 attack speed.
class Skill_GongSuTiSheng final : public SkillOf<Skill_GongSuTiSheng> {
public:
    Skill_GongSuTiSheng();
    void setInfo() override;
};
class Skill_GongSuTiSheng_Action {
public:
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan);
};

// 暴击提升: +6 critical rating.
class Skill_BaoJiTiSheng final : public SkillOf<Skill_BaoJiTiSheng> {
public:
    Skill_BaoJiTiSheng();
    void setInfo() override;
};
class Skill_BaoJiTiSheng_Action {
public:
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan);
};

// 闪避提升: +6 evasion rating.
class Skill_ShanBiTiSheng final : public SkillOf<Skill_ShanBiTiSheng> {
public:
    Skill_ShanBiTiSheng();
    void setInfo() override;
};
class Skill_ShanBiTiSheng_Action {
public:
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan);
};

// 战斗技巧: +3 critical rating, then +3 evasion rating.
class Skill_ZhanDouJiQiao final : public SkillOf<Skill_ZhanDouJiQiao> {
public:
    Skill_ZhanDouJiQiao();
    void setInfo() override;
};
class Skill_ZhanDouJiQiao_Action {
public:
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan);
};

// 狂热: +5 power, then -150 maximum life.
class Skill_KuangRe final : public SkillOf<Skill_KuangRe> {
public:
    Skill_KuangRe();
    void setInfo() override;
};
class Skill_KuangRe_Action {
public:
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan);
};

// 进攻训练: +1 power, then +5 attack speed.
class Skill_JinGongXunLian final : public SkillOf<Skill_JinGongXunLian> {
public:
    Skill_JinGongXunLian();
    void setInfo() override;
};
class Skill_JinGongXunLian_Action {
public:
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan);
};
