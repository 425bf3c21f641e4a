#pragma once

// Damage-modifier skills. Outgoing modifiers (trigger category 6) belong to the attacker and return an
// extra amount added to the hit; incoming modifiers (category 7) belong to the defender and return a
// prevented amount taken off it. Both see the hit as it was before any modifier. A prevented amount of
// 99999 cuts the hit to 1, since the damage pipeline raises anything below 1 to 1. Each skill is a class
// (its record and text) and a stateless action class (its effect).
// Index: outgoing modifiers; incoming modifiers.

#include "core/records.h"
#include "skills/skill_common.h"

class C_Fight;

// Outgoing modifiers.

// 增伤: every hit its owner deals grows by a stepped amount.
class Skill_ZengShang final : public SkillOf<Skill_ZengShang> {
public:
    Skill_ZengShang();
    void setInfo() override;
};
class Skill_ZengShang_Action {
public:
    static int Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer, const ManPtr& BeDamer,
                      BaseDam& tDam);
};

// 大型伤害: big attacks grow by a stepped quarter per level.
class Skill_DaXingShangHai final : public SkillOf<Skill_DaXingShangHai> {
public:
    Skill_DaXingShangHai();
    void setInfo() override;
};
class Skill_DaXingShangHai_Action {
public:
    static int Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer, const ManPtr& BeDamer,
                      BaseDam& tDam);
};

// 炽烈大招: big attacks grow by 300 per level.
class Skill_ChiLieDaZhao final : public SkillOf<Skill_ChiLieDaZhao> {
public:
    Skill_ChiLieDaZhao();
    void setInfo() override;
};
class Skill_ChiLieDaZhao_Action {
public:
    static int Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer, const ManPtr& BeDamer,
                      BaseDam& tDam);
};

// 啃咬: a chance of a little more on an ordinary attack.
class Skill_KenYao final : public SkillOf<Skill_KenYao> {
public:
    Skill_KenYao();
    void setInfo() override;
};
class Skill_KenYao_Action {
public:
    static int Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer, const ManPtr& BeDamer,
                      BaseDam& tDam);
};

// 一击必杀: a small chance of multiplying an ordinary attack.
class Skill_YiJiBiSha final : public SkillOf<Skill_YiJiBiSha> {
public:
    Skill_YiJiBiSha();
    void setInfo() override;
};
class Skill_YiJiBiSha_Action {
public:
    static int Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer, const ManPtr& BeDamer,
                      BaseDam& tDam);
};

// 重击: a chance of 10 more per level on an ordinary attack.
class Skill_ZhongJi final : public SkillOf<Skill_ZhongJi> {
public:
    Skill_ZhongJi();
    void setInfo() override;
};
class Skill_ZhongJi_Action {
public:
    static int Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer, const ManPtr& BeDamer,
                      BaseDam& tDam);
};

// 暴伤: critical hits grow by a stepped share.
class Skill_BaoShang final : public SkillOf<Skill_BaoShang> {
public:
    Skill_BaoShang();
    void setInfo() override;
};
class Skill_BaoShang_Action {
public:
    static int Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer, const ManPtr& BeDamer,
                      BaseDam& tDam);
};

// 鲁莽攻击: usually a stronger ordinary attack; otherwise the owner is hurt instead.
class Skill_LuMangGongJi final : public SkillOf<Skill_LuMangGongJi> {
public:
    Skill_LuMangGongJi();
    void setInfo() override;
};
class Skill_LuMangGongJi_Action {
public:
    static int Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer, const ManPtr& BeDamer,
                      BaseDam& tDam);
};

// 优势碾压: every hit grows in proportion to the owner's life.
class Skill_YouShiNianYa final : public SkillOf<Skill_YouShiNianYa> {
public:
    Skill_YouShiNianYa();
    void setInfo() override;
};
class Skill_YouShiNianYa_Action {
public:
    static int Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer, const ManPtr& BeDamer,
                      BaseDam& tDam);
};

// 劣势反抗: every hit grows while the owner is below 40 % of its life.
class Skill_LieShiFanKang final : public SkillOf<Skill_LieShiFanKang> {
public:
    Skill_LieShiFanKang();
    void setInfo() override;
};
class Skill_LieShiFanKang_Action {
public:
    static int Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer, const ManPtr& BeDamer,
                      BaseDam& tDam);
};

// 魔能: skill damage grows by the level.
class Skill_MoNeng final : public SkillOf<Skill_MoNeng> {
public:
    explicit Skill_MoNeng(int tLv);
    void setInfo() override;
};
class Skill_MoNeng_Action {
public:
    static int Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer, const ManPtr& BeDamer,
                      BaseDam& tDam);
};

// 混乱攻击: an ordinary attack becomes anything from half to 1.8 times itself.
class Skill_HunLuanGongJi final : public SkillOf<Skill_HunLuanGongJi> {
public:
    explicit Skill_HunLuanGongJi(int tLv);
    void setInfo() override;
};
class Skill_HunLuanGongJi_Action {
public:
    static int Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer, const ManPtr& BeDamer,
                      BaseDam& tDam);
};

// Incoming modifiers.

// 格挡: a chance of blocking a stepped amount of an ordinary attack.
class Skill_GeDang final : public SkillOf<Skill_GeDang> {
public:
    Skill_GeDang();
    void setInfo() override;
};
class Skill_GeDang_Action {
public:
    static int Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer, const ManPtr& BeDamer,
                      BaseDam& tDam);
};

// 强力格挡: blocks 35 % of every ordinary attack.
class Skill_QiangLiGeDang final : public SkillOf<Skill_QiangLiGeDang> {
public:
    Skill_QiangLiGeDang();
    void setInfo() override;
};
class Skill_QiangLiGeDang_Action {
public:
    static int Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer, const ManPtr& BeDamer,
                      BaseDam& tDam);
};

// 沙幻影: a chance of cutting any hit to 1.
class Skill_ShaHuanYing final : public SkillOf<Skill_ShaHuanYing> {
public:
    Skill_ShaHuanYing();
    void setInfo() override;
};
class Skill_ShaHuanYing_Action {
public:
    static int Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer, const ManPtr& BeDamer,
                      BaseDam& tDam);
};

// 石头身躯: a chance of blocking the level from any hit.
class Skill_ShiTouShenQu final : public SkillOf<Skill_ShiTouShenQu> {
public:
    Skill_ShiTouShenQu();
    void setInfo() override;
};
class Skill_ShiTouShenQu_Action {
public:
    static int Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer, const ManPtr& BeDamer,
                      BaseDam& tDam);
};

// 痛苦感受: sends 30 % of every ordinary attack back to the attacker.
class Skill_TongKuGanShou final : public SkillOf<Skill_TongKuGanShou> {
public:
    Skill_TongKuGanShou();
    void setInfo() override;
};
class Skill_TongKuGanShou_Action {
public:
    static int Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer, const ManPtr& BeDamer,
                      BaseDam& tDam);
};

// 完美反射: a chance of cutting an ordinary attack to 1 and sending it back whole.
class Skill_WanMeiFanShe final : public SkillOf<Skill_WanMeiFanShe> {
public:
    Skill_WanMeiFanShe();
    void setInfo() override;
};
class Skill_WanMeiFanShe_Action {
public:
    static int Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer, const ManPtr& BeDamer,
                      BaseDam& tDam);
};

// 岩石身躯: blocks the level from any hit.
class Skill_YanShiShenQu final : public SkillOf<Skill_YanShiShenQu> {
public:
    Skill_YanShiShenQu();
    void setInfo() override;
};
class Skill_YanShiShenQu_Action {
public:
    static int Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer, const ManPtr& BeDamer,
                      BaseDam& tDam);
};

// 嘴盾: a chance of blocking the level from an ordinary attack.
class Skill_ZuiDun final : public SkillOf<Skill_ZuiDun> {
public:
    Skill_ZuiDun();
    void setInfo() override;
};
class Skill_ZuiDun_Action {
public:
    static int Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer, const ManPtr& BeDamer,
                      BaseDam& tDam);
};

// 生命格挡: blocks per 300 life the owner has, at most half the ordinary attack.
class Skill_ShengMingGeDang final : public SkillOf<Skill_ShengMingGeDang> {
public:
    Skill_ShengMingGeDang();
    void setInfo() override;
};
class Skill_ShengMingGeDang_Action {
public:
    static int Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer, const ManPtr& BeDamer,
                      BaseDam& tDam);
};

// 强壮抗压: blocks ordinary attacks in proportion to the owner's life.
class Skill_QiangZhuangKangYa final : public SkillOf<Skill_QiangZhuangKangYa> {
public:
    Skill_QiangZhuangKangYa();
    void setInfo() override;
};
class Skill_QiangZhuangKangYa_Action {
public:
    static int Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer, const ManPtr& BeDamer,
                      BaseDam& tDam);
};

// 抗攻: a chance of blocking a share plus the level from an ordinary attack.
class Skill_KangGong final : public SkillOf<Skill_KangGong> {
public:
    explicit Skill_KangGong(int tLv);
    void setInfo() override;
};
class Skill_KangGong_Action {
public:
    static int Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer, const ManPtr& BeDamer,
                      BaseDam& tDam);
};

// 抗毒: blocks the level from every poison tick.
class Skill_KangDu final : public SkillOf<Skill_KangDu> {
public:
    explicit Skill_KangDu(int tLv);
    void setInfo() override;
};
class Skill_KangDu_Action {
public:
    static int Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer, const ManPtr& BeDamer,
                      BaseDam& tDam);
};

// 抗暴: blocks a share of every critical hit.
class Skill_KangBao final : public SkillOf<Skill_KangBao> {
public:
    explicit Skill_KangBao(int tLv);
    void setInfo() override;
};
class Skill_KangBao_Action {
public:
    static int Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer, const ManPtr& BeDamer,
                      BaseDam& tDam);
};

// 防暴: blocks 3 per level from every critical hit.
class Skill_FangBao final : public SkillOf<Skill_FangBao> {
public:
    explicit Skill_FangBao(int tLv);
    void setInfo() override;
};
class Skill_FangBao_Action {
public:
    static int Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer, const ManPtr& BeDamer,
                      BaseDam& tDam);
};

// 抵抗攻击: blocks a stepped share, at least 1, of every ordinary attack.
class Skill_DiKangGongJi final : public SkillOf<Skill_DiKangGongJi> {
public:
    Skill_DiKangGongJi();
    void setInfo() override;
};
class Skill_DiKangGongJi_Action {
public:
    static int Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer, const ManPtr& BeDamer,
                      BaseDam& tDam);
};

// 远古抗体: cuts a big attack to 1 and takes 80 % of it as skill damage a little later.
class Skill_YuanGuKangTi final : public SkillOf<Skill_YuanGuKangTi> {
public:
    explicit Skill_YuanGuKangTi(int tLv);
    void setInfo() override;
};
class Skill_YuanGuKangTi_Action {
public:
    static int Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& Damer, const ManPtr& BeDamer,
                      BaseDam& tDam);
};
