#pragma once

// The periodic skills that act on the opponent (Type 3): chains like those of the owner's periodic skills,
// whose steps make extra attacks, deal skill damage, drain life, lay poison and grievous wound, stun, slow,
// or steal power or energy. The opponent is looked up afresh at every step.
// Index: "自动攻击", "生命吸取", "多头攻击", "死亡射线", "白刃战", "自动激光", "持续致伤", "持续下毒",
// "勾刺", "野性重击", "紫毒", "力量窃取", "能量窃取", "超魔法炮", "自动飞弹", "重伤流血", "黏性毒剂".

#include "skills/skill_common.h"

// "自动攻击": extra full attacks every second.
class Skill_ZiDongGongJi : public SkillOf<Skill_ZiDongGongJi> {
public:
    Skill_ZiDongGongJi();
    void setInfo() override;
};
struct Skill_ZiDongGongJi_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan);
};

// "生命吸取": skill damage to the opponent and the same heal for the owner every 0.5 seconds.
class Skill_ShengMingXiQu : public SkillOf<Skill_ShengMingXiQu> {
public:
    Skill_ShengMingXiQu();
    void setInfo() override;
};
struct Skill_ShengMingXiQu_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan);
};

// "多头攻击": one extra attack every 0.5 seconds, sometimes two.
class Skill_DuoTouGongJi : public SkillOf<Skill_DuoTouGongJi> {
public:
    Skill_DuoTouGongJi();
    void setInfo() override;
};
struct Skill_DuoTouGongJi_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan);
};

// "死亡射线": skill damage of a share of the opponent's maximum life every 3 seconds.
class Skill_SiWangSheXian : public SkillOf<Skill_SiWangSheXian> {
public:
    Skill_SiWangSheXian();
    void setInfo() override;
};
struct Skill_SiWangSheXian_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan);
};

// "白刃战": skill damage to both fighters every 0.25 seconds, the opponent first.
class Skill_BaiRenZhan : public SkillOf<Skill_BaiRenZhan> {
public:
    Skill_BaiRenZhan();
    void setInfo() override;
};
struct Skill_BaiRenZhan_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan);
};

// "自动激光": skill damage of a share of the opponent's maximum life every 0.8 seconds.
class Skill_ZiDongJiGuang : public SkillOf<Skill_ZiDongJiGuang> {
public:
    Skill_ZiDongJiGuang();
    void setInfo() override;
};
struct Skill_ZiDongJiGuang_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan);
};

// "持续致伤": grievous-wound layers on the opponent every 0.5 seconds.
class Skill_ChiXuZhiShang : public SkillOf<Skill_ChiXuZhiShang> {
public:
    Skill_ChiXuZhiShang();
    void setInfo() override;
};
struct Skill_ChiXuZhiShang_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan);
};

// "持续下毒": poison layers on the opponent every 0.15 seconds.
class Skill_ChiXuXiaDu : public SkillOf<Skill_ChiXuXiaDu> {
public:
    Skill_ChiXuXiaDu();
    void setInfo() override;
};
struct Skill_ChiXuXiaDu_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan);
};

// "勾刺": skill damage and grievous-wound layers by the owner's power every 2 seconds; built at a level.
class Skill_GouCi : public SkillOf<Skill_GouCi> {
public:
    explicit Skill_GouCi(int tLv);
    void setInfo() override;
};
struct Skill_GouCi_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan);
};

// "野性重击": a stun on the opponent every 3 seconds; built at a level of at most 1.
class Skill_YeXingZhongJi : public SkillOf<Skill_YeXingZhongJi> {
public:
    explicit Skill_YeXingZhongJi(int tLv);
    void setInfo() override;
};
struct Skill_YeXingZhongJi_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan);
};

// "紫毒": poison and grievous-wound layers on the opponent every 0.25 seconds; built at a level.
class Skill_ZiDu : public SkillOf<Skill_ZiDu> {
public:
    explicit Skill_ZiDu(int tLv);
    void setInfo() override;
};
struct Skill_ZiDu_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan);
};

// "力量窃取": power taken from the opponent every second; built at a level.
class Skill_LiLiangQieQu : public SkillOf<Skill_LiLiangQieQu> {
public:
    explicit Skill_LiLiangQieQu(int tLv);
    void setInfo() override;
};
struct Skill_LiLiangQieQu_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan);
};

// "能量窃取": energy taken from the opponent every second; built at a level.
class Skill_NengLiangQieQu : public SkillOf<Skill_NengLiangQieQu> {
public:
    explicit Skill_NengLiangQieQu(int tLv);
    void setInfo() override;
};
struct Skill_NengLiangQieQu_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan);
};

// "超魔法炮": skill damage every 2 seconds, doubled on a critical roll.
class Skill_ChaoMoFaPao : public SkillOf<Skill_ChaoMoFaPao> {
public:
    Skill_ChaoMoFaPao();
    void setInfo() override;
};
struct Skill_ChaoMoFaPao_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan);
};

// "自动飞弹": skill damage every 0.4 seconds.
class Skill_ZiDongFeiDan : public SkillOf<Skill_ZiDongFeiDan> {
public:
    Skill_ZiDongFeiDan();
    void setInfo() override;
};
struct Skill_ZiDongFeiDan_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan);
};

// "重伤流血": skill damage by the opponent's grievous-wound layers every 0.4 seconds.
class Skill_ZhongShangLiuXue : public SkillOf<Skill_ZhongShangLiuXue> {
public:
    Skill_ZhongShangLiuXue();
    void setInfo() override;
};
struct Skill_ZhongShangLiuXue_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan);
};

// "黏性毒剂": poison layers and a two-second slow on the opponent every 0.4 seconds.
class Skill_NianXingDuJi : public SkillOf<Skill_NianXingDuJi> {
public:
    Skill_NianXingDuJi();
    void setInfo() override;
};
struct Skill_NianXingDuJi_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan);
};
