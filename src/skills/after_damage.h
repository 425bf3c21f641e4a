#pragma once

// The after-damage family (Type 4): skills that act when their owner (Damer) has just damaged the
// opponent (BeDamer) and the opponent survived. tDam is the hit as it was finally taken. "刺疗" and "食毒术"
// see every damage kind; the others only ordinary attacks.
// Index: "冰之拳", "传说连击", "毒咬", "剧毒咬", "看破身影", "怒气", "双枪速击", "小炸弹", "远古吸血",
// "灼热之手", "吸血", "额外伤害", "光明圣击", "额外能量", "连击", "弱化攻击", "刺疗", "暴击回血", "能量亏损",
// "攻击之盾", "致伤攻击", "毒攻击", "破甲攻击", "食毒术", "涂毒武器", "清幽封印", "涂毒", "汲血", "屠龙".

#include "skills/skill_common.h"

// "冰之拳": a chance of slowing the target's attack speed for a second.
class Skill_BingZhiQuan : public SkillOf<Skill_BingZhiQuan> {
public:
    Skill_BingZhiQuan();
    void setInfo() override;
};
struct Skill_BingZhiQuan_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer, const ManPtr& BeDamer,
                       BaseDam& tDam);
};

// "传说连击": a chance of one more full ordinary attack.
class Skill_ChuanShuoLianJi : public SkillOf<Skill_ChuanShuoLianJi> {
public:
    Skill_ChuanShuoLianJi();
    void setInfo() override;
};
struct Skill_ChuanShuoLianJi_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer, const ManPtr& BeDamer,
                       BaseDam& tDam);
};

// "毒咬": a chance of poisoning the target in two steps a second apart.
class Skill_DuYao : public SkillOf<Skill_DuYao> {
public:
    Skill_DuYao();
    void setInfo() override;
};
struct Skill_DuYao_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer, const ManPtr& BeDamer,
                       BaseDam& tDam);
};

// "剧毒咬": as "毒咬", with more layers and a higher chance.
class Skill_JvDuYao : public SkillOf<Skill_JvDuYao> {
public:
    Skill_JvDuYao();
    void setInfo() override;
};
struct Skill_JvDuYao_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer, const ManPtr& BeDamer,
                       BaseDam& tDam);
};

// "看破身影": takes evasion from the target for the rest of the fight.
class Skill_KanPoShenYing : public SkillOf<Skill_KanPoShenYing> {
public:
    Skill_KanPoShenYing();
    void setInfo() override;
};
struct Skill_KanPoShenYing_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer, const ManPtr& BeDamer,
                       BaseDam& tDam);
};

// "怒气": a chance of more critical rate for two seconds.
class Skill_NuQi : public SkillOf<Skill_NuQi> {
public:
    Skill_NuQi();
    void setInfo() override;
};
struct Skill_NuQi_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer, const ManPtr& BeDamer,
                       BaseDam& tDam);
};

// "双枪速击": a chance of more attack speed for a second.
class Skill_ShuangQiangSuJi : public SkillOf<Skill_ShuangQiangSuJi> {
public:
    Skill_ShuangQiangSuJi();
    void setInfo() override;
};
struct Skill_ShuangQiangSuJi_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer, const ManPtr& BeDamer,
                       BaseDam& tDam);
};

// "小炸弹": a small chance of extra skill damage.
class Skill_XiaoZhaDan : public SkillOf<Skill_XiaoZhaDan> {
public:
    Skill_XiaoZhaDan();
    void setInfo() override;
};
struct Skill_XiaoZhaDan_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer, const ManPtr& BeDamer,
                       BaseDam& tDam);
};

// "远古吸血": heals a share of the damage dealt.
class Skill_YuanGuXiXue : public SkillOf<Skill_YuanGuXiXue> {
public:
    Skill_YuanGuXiXue();
    void setInfo() override;
};
struct Skill_YuanGuXiXue_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer, const ManPtr& BeDamer,
                       BaseDam& tDam);
};

// "灼热之手": a chance of more critical rate for the rest of the fight.
class Skill_ZhuoReZhiShou : public SkillOf<Skill_ZhuoReZhiShou> {
public:
    Skill_ZhuoReZhiShou();
    void setInfo() override;
};
struct Skill_ZhuoReZhiShou_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer, const ManPtr& BeDamer,
                       BaseDam& tDam);
};

// "吸血": a chance of a heal.
class Skill_XiXue : public SkillOf<Skill_XiXue> {
public:
    Skill_XiXue();
    void setInfo() override;
};
struct Skill_XiXue_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer, const ManPtr& BeDamer,
                       BaseDam& tDam);
};

// "额外伤害": a chance of extra skill damage.
class Skill_EWaiShangHai : public SkillOf<Skill_EWaiShangHai> {
public:
    Skill_EWaiShangHai();
    void setInfo() override;
};
struct Skill_EWaiShangHai_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer, const ManPtr& BeDamer,
                       BaseDam& tDam);
};

// "光明圣击": a chance of extra skill damage that grows with every success in the fight.
class Skill_GuangMingShengJi : public SkillOf<Skill_GuangMingShengJi> {
public:
    Skill_GuangMingShengJi();
    void setInfo() override;
};
struct Skill_GuangMingShengJi_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer, const ManPtr& BeDamer,
                       BaseDam& tDam);
};

// "额外能量": a chance of extra energy.
class Skill_EWaiNengLiang : public SkillOf<Skill_EWaiNengLiang> {
public:
    Skill_EWaiNengLiang();
    void setInfo() override;
};
struct Skill_EWaiNengLiang_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer, const ManPtr& BeDamer,
                       BaseDam& tDam);
};

// "连击": a chance of one more full ordinary attack, which can chain.
class Skill_LianJi : public SkillOf<Skill_LianJi> {
public:
    Skill_LianJi();
    void setInfo() override;
};
struct Skill_LianJi_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer, const ManPtr& BeDamer,
                       BaseDam& tDam);
};

// "弱化攻击": a chance of lowering the target's power for two seconds.
class Skill_RuoHuaGongJi : public SkillOf<Skill_RuoHuaGongJi> {
public:
    Skill_RuoHuaGongJi();
    void setInfo() override;
};
struct Skill_RuoHuaGongJi_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer, const ManPtr& BeDamer,
                       BaseDam& tDam);
};

// "刺疗": a chance of a heal after any damage dealt.
class Skill_CiLiao : public SkillOf<Skill_CiLiao> {
public:
    Skill_CiLiao();
    void setInfo() override;
};
struct Skill_CiLiao_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer, const ManPtr& BeDamer,
                       BaseDam& tDam);
};

// "暴击回血": a heal after every critical hit.
class Skill_BaoJiHuiXue : public SkillOf<Skill_BaoJiHuiXue> {
public:
    Skill_BaoJiHuiXue();
    void setInfo() override;
};
struct Skill_BaoJiHuiXue_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer, const ManPtr& BeDamer,
                       BaseDam& tDam);
};

// "能量亏损": a chance of draining the target's energy.
class Skill_NengLiangKuiSun : public SkillOf<Skill_NengLiangKuiSun> {
public:
    Skill_NengLiangKuiSun();
    void setInfo() override;
};
struct Skill_NengLiangKuiSun_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer, const ManPtr& BeDamer,
                       BaseDam& tDam);
};

// "攻击之盾": a chance of holy shield layers.
class Skill_GongJiZhiDun : public SkillOf<Skill_GongJiZhiDun> {
public:
    Skill_GongJiZhiDun();
    void setInfo() override;
};
struct Skill_GongJiZhiDun_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer, const ManPtr& BeDamer,
                       BaseDam& tDam);
};

// "致伤攻击": grievous wound layers on the target.
class Skill_ZhiShangGongJi : public SkillOf<Skill_ZhiShangGongJi> {
public:
    Skill_ZhiShangGongJi();
    void setInfo() override;
};
struct Skill_ZhiShangGongJi_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer, const ManPtr& BeDamer,
                       BaseDam& tDam);
};

// "毒攻击": a chance of poison layers on the target.
class Skill_DuGongJi : public SkillOf<Skill_DuGongJi> {
public:
    Skill_DuGongJi();
    void setInfo() override;
};
struct Skill_DuGongJi_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer, const ManPtr& BeDamer,
                       BaseDam& tDam);
};

// "破甲攻击": strips armour layers from the target.
class Skill_PoJiaGongJi : public SkillOf<Skill_PoJiaGongJi> {
public:
    Skill_PoJiaGongJi();
    void setInfo() override;
};
struct Skill_PoJiaGongJi_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer, const ManPtr& BeDamer,
                       BaseDam& tDam);
};

// "食毒术": heals a share of any poison damage dealt.
class Skill_ShiDuShu : public SkillOf<Skill_ShiDuShu> {
public:
    Skill_ShiDuShu();
    void setInfo() override;
};
struct Skill_ShiDuShu_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer, const ManPtr& BeDamer,
                       BaseDam& tDam);
};

// "涂毒武器": a chance of extra poison damage.
class Skill_TuDuWuQi : public SkillOf<Skill_TuDuWuQi> {
public:
    Skill_TuDuWuQi();
    void setInfo() override;
};
struct Skill_TuDuWuQi_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer, const ManPtr& BeDamer,
                       BaseDam& tDam);
};

// "清幽封印": a chance of turning a fifth of the target's energy into grievous wound.
class Skill_QingYouFengYin : public SkillOf<Skill_QingYouFengYin> {
public:
    explicit Skill_QingYouFengYin(int tLv);
    void setInfo() override;
};
struct Skill_QingYouFengYin_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer, const ManPtr& BeDamer,
                       BaseDam& tDam);
};

// "涂毒": extra poison damage and as many poison layers.
class Skill_TuDu : public SkillOf<Skill_TuDu> {
public:
    explicit Skill_TuDu(int tLv);
    void setInfo() override;
};
struct Skill_TuDu_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer, const ManPtr& BeDamer,
                       BaseDam& tDam);
};

// "汲血": a chance of stealing life.
class Skill_JiXue : public SkillOf<Skill_JiXue> {
public:
    explicit Skill_JiXue(int tLv);
    void setInfo() override;
};
struct Skill_JiXue_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer, const ManPtr& BeDamer,
                       BaseDam& tDam);
};

// "屠龙": extra skill damage from the target's maximum life.
class Skill_TuLong : public SkillOf<Skill_TuLong> {
public:
    explicit Skill_TuLong(int tLv);
    void setInfo() override;
};
struct Skill_TuLong_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer, const ManPtr& BeDamer,
                       BaseDam& tDam);
};

// Poison in two delayed steps, at once and one second later: each adds `how` poison layers to `target`
// and reports them for `owner`'s side, unless the fight has ended or moved on by then. Shared with the
// after-being-damaged family ("毒点心").
void poisonInTwoSteps(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& owner, const ManPtr& target,
                      int how);
