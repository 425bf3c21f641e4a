#pragma once

// The kill, big-attack and enemy-attack families: growth of the player's fighter after each enemy beaten
// in a map, extras whenever the owner launches its big attack, and a strike back at an attacking opponent.

#include "skills/skill_common.h"

// After-kill skills (Type 8): each acts on the restored player after a win with enemies still to come.

// "小成长一": more maximum life per enemy beaten; given by the map start, never offered.
class Skill_XiaoChengZhangYi : public SkillOf<Skill_XiaoChengZhangYi> {
public:
    Skill_XiaoChengZhangYi();
    void setInfo() override;
};
struct Skill_XiaoChengZhangYi_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan);
};

// "生命成长": more maximum life per enemy beaten.
class Skill_ShengMingChengZhang : public SkillOf<Skill_ShengMingChengZhang> {
public:
    Skill_ShengMingChengZhang();
    void setInfo() override;
};
struct Skill_ShengMingChengZhang_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan);
};

// "随机成长": one of five stats, drawn per enemy beaten, with a news line naming the gain.
class Skill_SuiJiChengZhang : public SkillOf<Skill_SuiJiChengZhang> {
public:
    Skill_SuiJiChengZhang();
    void setInfo() override;
};
struct Skill_SuiJiChengZhang_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan);
};

// "狂暴成长": power for maximum life per enemy beaten.
class Skill_KuangBaoChengZhang : public SkillOf<Skill_KuangBaoChengZhang> {
public:
    Skill_KuangBaoChengZhang();
    void setInfo() override;
};
struct Skill_KuangBaoChengZhang_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan);
};

// "闪避成长": a chance of more evasion per enemy beaten.
class Skill_ShanBiChengZhang : public SkillOf<Skill_ShanBiChengZhang> {
public:
    Skill_ShanBiChengZhang();
    void setInfo() override;
};
struct Skill_ShanBiChengZhang_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan);
};

// "暴击成长": a chance of more critical rate per enemy beaten.
class Skill_BaoJiChengZhang : public SkillOf<Skill_BaoJiChengZhang> {
public:
    Skill_BaoJiChengZhang();
    void setInfo() override;
};
struct Skill_BaoJiChengZhang_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan);
};

// After-big-attack skills (Type 9): Damer launched the big attack, BeDamer is its opponent; tDam is the
// big attack in flight, which none of them touches.

// "生命大招": a heal with every big attack.
class Skill_ShengMingDaZhao : public SkillOf<Skill_ShengMingDaZhao> {
public:
    Skill_ShengMingDaZhao();
    void setInfo() override;
};
struct Skill_ShengMingDaZhao_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer, const ManPtr& BeDamer,
                       BaseDam& tDam);
};

// "进攻大招": a burst of full ordinary attacks with every big attack; an equipment skill only.
class Skill_JinGongDaZhao : public SkillOf<Skill_JinGongDaZhao> {
public:
    Skill_JinGongDaZhao();
    void setInfo() override;
};
struct Skill_JinGongDaZhao_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer, const ManPtr& BeDamer,
                       BaseDam& tDam);
};

// "能量大招": energy back with every big attack.
class Skill_NengLiangDaZhao : public SkillOf<Skill_NengLiangDaZhao> {
public:
    Skill_NengLiangDaZhao();
    void setInfo() override;
};
struct Skill_NengLiangDaZhao_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer, const ManPtr& BeDamer,
                       BaseDam& tDam);
};

// Enemy-attack skill (Type 10): Speller owns it and is being attacked, BeSpeller is the attacker.

// "感应之击": a chance of instant skill damage to the attacker whenever it attacks.
class Skill_GanYingZhiJi : public SkillOf<Skill_GanYingZhiJi> {
public:
    Skill_GanYingZhiJi();
    void setInfo() override;
};
struct Skill_GanYingZhiJi_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Speller,
                       const ManPtr& BeSpeller, BaseDam& tDam);
};
