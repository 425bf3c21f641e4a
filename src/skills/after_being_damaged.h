#pragma once

// The after-being-damaged family (Type 5): skills that act when their owner (BeDamer) has just taken
// damage from Damer and survived. tDam is the hit as it was finally taken. "受伤痊愈" and "复仇反击" see
// every damage kind; the others only ordinary attacks. SpellCount is the per-fight hit counter of
// "应急治疗", "应急护盾" and "复仇反击" and the used-once flag of "回光返照".
// Index: "吵醒", "毒点心", "黏液身躯", "淤泥身躯", "针刺", "受伤回血", "反伤", "激怒", "反击", "警觉",
// "被暴回血", "反震", "修补匠", "皮肤涂毒", "受伤痊愈", "应急治疗", "应急护盾", "复仇反击", "回光返照".

#include "skills/skill_common.h"

// "吵醒": a chance of more power for a second and a half.
class Skill_ChaoXing : public SkillOf<Skill_ChaoXing> {
public:
    Skill_ChaoXing();
    void setInfo() override;
};
struct Skill_ChaoXing_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer, const ManPtr& BeDamer,
                       BaseDam& tDam);
};

// "毒点心": a chance of poisoning the attacker in two steps a second apart.
class Skill_DuDianXin : public SkillOf<Skill_DuDianXin> {
public:
    Skill_DuDianXin();
    void setInfo() override;
};
struct Skill_DuDianXin_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer, const ManPtr& BeDamer,
                       BaseDam& tDam);
};

// "黏液身躯": a chance of slowing the attacker's attack speed for two seconds.
class Skill_NianYeShenQu : public SkillOf<Skill_NianYeShenQu> {
public:
    Skill_NianYeShenQu();
    void setInfo() override;
};
struct Skill_NianYeShenQu_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer, const ManPtr& BeDamer,
                       BaseDam& tDam);
};

// "淤泥身躯": as "黏液身躯", with a lower chance.
class Skill_YuNiShenQu : public SkillOf<Skill_YuNiShenQu> {
public:
    Skill_YuNiShenQu();
    void setInfo() override;
};
struct Skill_YuNiShenQu_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer, const ManPtr& BeDamer,
                       BaseDam& tDam);
};

// "针刺": a chance of small counter-damage.
class Skill_ZhenCi : public SkillOf<Skill_ZhenCi> {
public:
    Skill_ZhenCi();
    void setInfo() override;
};
struct Skill_ZhenCi_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer, const ManPtr& BeDamer,
                       BaseDam& tDam);
};

// "受伤回血": a chance of a heal.
class Skill_ShouShangHuiXue : public SkillOf<Skill_ShouShangHuiXue> {
public:
    Skill_ShouShangHuiXue();
    void setInfo() override;
};
struct Skill_ShouShangHuiXue_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer, const ManPtr& BeDamer,
                       BaseDam& tDam);
};

// "反伤": a chance of counter-damage.
class Skill_FanShang : public SkillOf<Skill_FanShang> {
public:
    Skill_FanShang();
    void setInfo() override;
};
struct Skill_FanShang_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer, const ManPtr& BeDamer,
                       BaseDam& tDam);
};

// "激怒": a chance of more power for two seconds.
class Skill_JiNu : public SkillOf<Skill_JiNu> {
public:
    Skill_JiNu();
    void setInfo() override;
};
struct Skill_JiNu_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer, const ManPtr& BeDamer,
                       BaseDam& tDam);
};

// "反击": a chance of answering with one full ordinary attack.
class Skill_FanJi : public SkillOf<Skill_FanJi> {
public:
    Skill_FanJi();
    void setInfo() override;
};
struct Skill_FanJi_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer, const ManPtr& BeDamer,
                       BaseDam& tDam);
};

// "警觉": more evasion for a second and a half after every hit.
class Skill_JingJue : public SkillOf<Skill_JingJue> {
public:
    Skill_JingJue();
    void setInfo() override;
};
struct Skill_JingJue_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer, const ManPtr& BeDamer,
                       BaseDam& tDam);
};

// "被暴回血": a heal after every critical hit taken.
class Skill_BeiBaoHuiXue : public SkillOf<Skill_BeiBaoHuiXue> {
public:
    Skill_BeiBaoHuiXue();
    void setInfo() override;
};
struct Skill_BeiBaoHuiXue_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer, const ManPtr& BeDamer,
                       BaseDam& tDam);
};

// "反震": a chance of stunning the attacker.
class Skill_FanZhen : public SkillOf<Skill_FanZhen> {
public:
    Skill_FanZhen();
    void setInfo() override;
};
struct Skill_FanZhen_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer, const ManPtr& BeDamer,
                       BaseDam& tDam);
};

// "修补匠": a chance of armour layers.
class Skill_XiuBuJiang : public SkillOf<Skill_XiuBuJiang> {
public:
    Skill_XiuBuJiang();
    void setInfo() override;
};
struct Skill_XiuBuJiang_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer, const ManPtr& BeDamer,
                       BaseDam& tDam);
};

// "皮肤涂毒": a chance of poison layers on the attacker.
class Skill_PiFuTuDu : public SkillOf<Skill_PiFuTuDu> {
public:
    Skill_PiFuTuDu();
    void setInfo() override;
};
struct Skill_PiFuTuDu_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer, const ManPtr& BeDamer,
                       BaseDam& tDam);
};

// "受伤痊愈": a chance of a heal after any damage taken.
class Skill_ShouShangQuanYu : public SkillOf<Skill_ShouShangQuanYu> {
public:
    Skill_ShouShangQuanYu();
    void setInfo() override;
};
struct Skill_ShouShangQuanYu_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer, const ManPtr& BeDamer,
                       BaseDam& tDam);
};

// "应急治疗": a heal on every 10th ordinary attack survived.
class Skill_YingJiZhiLiao : public SkillOf<Skill_YingJiZhiLiao> {
public:
    Skill_YingJiZhiLiao();
    void setInfo() override;
};
struct Skill_YingJiZhiLiao_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer, const ManPtr& BeDamer,
                       BaseDam& tDam);
};

// "应急护盾": armour layers on every 25th ordinary attack survived.
class Skill_YingJiHuDun : public SkillOf<Skill_YingJiHuDun> {
public:
    Skill_YingJiHuDun();
    void setInfo() override;
};
struct Skill_YingJiHuDun_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer, const ManPtr& BeDamer,
                       BaseDam& tDam);
};

// "复仇反击": counter-damage on every 30th damage of any kind survived.
class Skill_FuChouFanJi : public SkillOf<Skill_FuChouFanJi> {
public:
    Skill_FuChouFanJi();
    void setInfo() override;
};
struct Skill_FuChouFanJi_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer, const ManPtr& BeDamer,
                       BaseDam& tDam);
};

// "回光返照": one heal per fight once an ordinary attack leaves life below 15 %.
class Skill_HuiGuangFanZhao : public SkillOf<Skill_HuiGuangFanZhao> {
public:
    Skill_HuiGuangFanZhao();
    void setInfo() override;
};
struct Skill_HuiGuangFanZhao_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer, const ManPtr& BeDamer,
                       BaseDam& tDam);
};
