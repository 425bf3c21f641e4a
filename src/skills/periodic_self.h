#pragma once

// The periodic skills that act on their owner (Type 3): each starts a chain at fight start whose steps, one
// period apart, heal, gain energy, grow a stat, gather status layers or cleanse afflictions until the owner
// dies or the fight ends.
// Index: "回血", "收集能量", "慢热", "自然痊愈", "生命力量", "自然回复", "生命充沛", "生命顽强", "气息感受",
// "光之盾", "灵动", "热手", "定时修补", "万能解药", "生命回复", "能量恢复", "力量源泉", "解毒", "疗伤",
// "能量涌动".

#include "skills/skill_common.h"

// "回血": a heal every second.
class Skill_HuiXue : public SkillOf<Skill_HuiXue> {
public:
    Skill_HuiXue();
    void setInfo() override;
};
struct Skill_HuiXue_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan);
};

// "收集能量": energy every second.
class Skill_ShouJiNengLiang : public SkillOf<Skill_ShouJiNengLiang> {
public:
    Skill_ShouJiNengLiang();
    void setInfo() override;
};
struct Skill_ShouJiNengLiang_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan);
};

// "慢热": power that grows every second.
class Skill_ManRe : public SkillOf<Skill_ManRe> {
public:
    Skill_ManRe();
    void setInfo() override;
};
struct Skill_ManRe_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan);
};

// "自然痊愈": a heal of a share of maximum life every 0.6 seconds.
class Skill_ZiRanQuanYu : public SkillOf<Skill_ZiRanQuanYu> {
public:
    Skill_ZiRanQuanYu();
    void setInfo() override;
};
struct Skill_ZiRanQuanYu_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan);
};

// "生命力量": a heal of a fixed amount plus 2 % of maximum life every second.
class Skill_ShengMingLiLiang : public SkillOf<Skill_ShengMingLiLiang> {
public:
    Skill_ShengMingLiLiang();
    void setInfo() override;
};
struct Skill_ShengMingLiLiang_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan);
};

// "自然回复": a small heal every 0.5 seconds.
class Skill_ZiRanHuiFu : public SkillOf<Skill_ZiRanHuiFu> {
public:
    Skill_ZiRanHuiFu();
    void setInfo() override;
};
struct Skill_ZiRanHuiFu_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan);
};

// "生命充沛": a heal every second while above half life.
class Skill_ShengMingChongPei : public SkillOf<Skill_ShengMingChongPei> {
public:
    Skill_ShengMingChongPei();
    void setInfo() override;
};
struct Skill_ShengMingChongPei_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan);
};

// "生命顽强": a heal every second while below half life.
class Skill_ShengMingWanQiang : public SkillOf<Skill_ShengMingWanQiang> {
public:
    Skill_ShengMingWanQiang();
    void setInfo() override;
};
struct Skill_ShengMingWanQiang_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan);
};

// "气息感受": a heal the size of the opponent's power every 0.7 seconds.
class Skill_QiXiGanShou : public SkillOf<Skill_QiXiGanShou> {
public:
    Skill_QiXiGanShou();
    void setInfo() override;
};
struct Skill_QiXiGanShou_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan);
};

// "光之盾": holy-shield layers every second.
class Skill_GuangZhiDun : public SkillOf<Skill_GuangZhiDun> {
public:
    Skill_GuangZhiDun();
    void setInfo() override;
};
struct Skill_GuangZhiDun_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan);
};

// "灵动": evasion that grows every 0.5 seconds.
class Skill_LingDong : public SkillOf<Skill_LingDong> {
public:
    Skill_LingDong();
    void setInfo() override;
};
struct Skill_LingDong_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan);
};

// "热手": critical that grows every 0.5 seconds.
class Skill_ReShou : public SkillOf<Skill_ReShou> {
public:
    Skill_ReShou();
    void setInfo() override;
};
struct Skill_ReShou_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan);
};

// "定时修补": armour layers every 2 seconds.
class Skill_DingShiXiuBu : public SkillOf<Skill_DingShiXiuBu> {
public:
    Skill_DingShiXiuBu();
    void setInfo() override;
};
struct Skill_DingShiXiuBu_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan);
};

// "万能解药": fewer poison and grievous-wound layers every 0.6 seconds, and at high levels a shorter stun.
class Skill_WanNengJieYao : public SkillOf<Skill_WanNengJieYao> {
public:
    Skill_WanNengJieYao();
    void setInfo() override;
};
struct Skill_WanNengJieYao_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan);
};

// "生命回复": a small heal every 0.3 seconds; built at a level.
class Skill_ShengMingHuiFu : public SkillOf<Skill_ShengMingHuiFu> {
public:
    explicit Skill_ShengMingHuiFu(int tLv);
    void setInfo() override;
};
struct Skill_ShengMingHuiFu_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan);
};

// "能量恢复": energy every 0.25 seconds; built at a level.
class Skill_NengLiangHuiFu : public SkillOf<Skill_NengLiangHuiFu> {
public:
    explicit Skill_NengLiangHuiFu(int tLv);
    void setInfo() override;
};
struct Skill_NengLiangHuiFu_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan);
};

// "力量源泉": power and a heal every 0.3 seconds; built at a level.
class Skill_LiLiangYuanQuan : public SkillOf<Skill_LiLiangYuanQuan> {
public:
    explicit Skill_LiLiangYuanQuan(int tLv);
    void setInfo() override;
};
struct Skill_LiLiangYuanQuan_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan);
};

// "解毒": fewer poison layers every 0.6 seconds; built at a level.
class Skill_JieDu : public SkillOf<Skill_JieDu> {
public:
    explicit Skill_JieDu(int tLv);
    void setInfo() override;
};
struct Skill_JieDu_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan);
};

// "疗伤": fewer grievous-wound layers every 0.6 seconds; built at a level.
class Skill_LiaoShang : public SkillOf<Skill_LiaoShang> {
public:
    explicit Skill_LiaoShang(int tLv);
    void setInfo() override;
};
struct Skill_LiaoShang_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan);
};

// "能量涌动": energy in proportion to the energy held, every 0.3 seconds; built at a level of at most 3.
class Skill_NengLiangYongDong : public SkillOf<Skill_NengLiangYongDong> {
public:
    explicit Skill_NengLiangYongDong(int tLv);
    void setInfo() override;
};
struct Skill_NengLiangYongDong_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan);
};
