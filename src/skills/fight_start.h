#pragma once

// The fight-start family (Type 2): each skill acts once as a fight begins. It raises the owner's values for
// this fight, weakens the opponent, hands out status layers, deals an opening blow, grants energy, or
// schedules one change a few seconds into the fight. Everything it changes belongs to the current fight.
// Index: "超级力量", "超级生命", "生命剥离", "力量削弱", "亢奋", "短暂力量", "提前能量", "先发制人",
// "延迟补给", "蓄力", "以攻取守", "以守取攻", "飞舞", "窃取力量", "战前圣盾", "抢先致伤", "战前护甲",
// "提前下毒", "狂力", "生命增强", "神圣祝福", "攻击增加", "追风", "迅攻", "腾云", "爆发能量".

#include "skills/skill_common.h"

// "超级力量": 30 % more power.
class Skill_ChaoJiLiLiang : public SkillOf<Skill_ChaoJiLiLiang> {
public:
    Skill_ChaoJiLiLiang();
    void setInfo() override;
};
struct Skill_ChaoJiLiLiang_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan);
};

// "超级生命": 30 % more maximum life.
class Skill_ChaoJiShengMing : public SkillOf<Skill_ChaoJiShengMing> {
public:
    Skill_ChaoJiShengMing();
    void setInfo() override;
};
struct Skill_ChaoJiShengMing_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan);
};

// "生命剥离": an opening blow of a quarter of the opponent's maximum life.
class Skill_ShengMingBoLi : public SkillOf<Skill_ShengMingBoLi> {
public:
    Skill_ShengMingBoLi();
    void setInfo() override;
};
struct Skill_ShengMingBoLi_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan);
};

// "力量削弱": the opponent loses power.
class Skill_LiLiangXueRuo : public SkillOf<Skill_LiLiangXueRuo> {
public:
    Skill_LiLiangXueRuo();
    void setInfo() override;
};
struct Skill_LiLiangXueRuo_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan);
};

// "亢奋": attack speed for the first 1.5 seconds.
class Skill_KangFen : public SkillOf<Skill_KangFen> {
public:
    Skill_KangFen();
    void setInfo() override;
};
struct Skill_KangFen_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan);
};

// "短暂力量": power for the first 2 seconds.
class Skill_DuanZanLiLiang : public SkillOf<Skill_DuanZanLiLiang> {
public:
    Skill_DuanZanLiLiang();
    void setInfo() override;
};
struct Skill_DuanZanLiLiang_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan);
};

// "提前能量": energy at once.
class Skill_TiQianNengLiang : public SkillOf<Skill_TiQianNengLiang> {
public:
    Skill_TiQianNengLiang();
    void setInfo() override;
};
struct Skill_TiQianNengLiang_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan);
};

// "先发制人": an opening blow of a random size.
class Skill_XianFaZhiRen : public SkillOf<Skill_XianFaZhiRen> {
public:
    Skill_XianFaZhiRen();
    void setInfo() override;
};
struct Skill_XianFaZhiRen_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan);
};

// "延迟补给": a heal at second 6.
class Skill_YanChiBuJi : public SkillOf<Skill_YanChiBuJi> {
public:
    Skill_YanChiBuJi();
    void setInfo() override;
};
struct Skill_YanChiBuJi_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan);
};

// "蓄力": power from second 5 on.
class Skill_XuLi : public SkillOf<Skill_XuLi> {
public:
    Skill_XuLi();
    void setInfo() override;
};
struct Skill_XuLi_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan);
};

// "以攻取守": maximum life for every point of power.
class Skill_YiGongQuShou : public SkillOf<Skill_YiGongQuShou> {
public:
    Skill_YiGongQuShou();
    void setInfo() override;
};
struct Skill_YiGongQuShou_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan);
};

// "以守取攻": power for every full 400 maximum life.
class Skill_YiShouQuGong : public SkillOf<Skill_YiShouQuGong> {
public:
    Skill_YiShouQuGong();
    void setInfo() override;
};
struct Skill_YiShouQuGong_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan);
};

// "飞舞": evasion for the first 2 seconds.
class Skill_FeiWu : public SkillOf<Skill_FeiWu> {
public:
    Skill_FeiWu();
    void setInfo() override;
};
struct Skill_FeiWu_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan);
};

// "窃取力量": power taken from the opponent.
class Skill_QieQuLiLiang : public SkillOf<Skill_QieQuLiLiang> {
public:
    Skill_QieQuLiLiang();
    void setInfo() override;
};
struct Skill_QieQuLiLiang_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan);
};

// "战前圣盾": holy-shield layers.
class Skill_ZhanQianShengDun : public SkillOf<Skill_ZhanQianShengDun> {
public:
    Skill_ZhanQianShengDun();
    void setInfo() override;
};
struct Skill_ZhanQianShengDun_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan);
};

// "抢先致伤": grievous-wound layers on the opponent.
class Skill_QiangXianZhiShang : public SkillOf<Skill_QiangXianZhiShang> {
public:
    Skill_QiangXianZhiShang();
    void setInfo() override;
};
struct Skill_QiangXianZhiShang_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan);
};

// "战前护甲": armour layers.
class Skill_ZhanQianHuJia : public SkillOf<Skill_ZhanQianHuJia> {
public:
    Skill_ZhanQianHuJia();
    void setInfo() override;
};
struct Skill_ZhanQianHuJia_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan);
};

// "提前下毒": poison layers on the opponent.
class Skill_TiQianXiaDu : public SkillOf<Skill_TiQianXiaDu> {
public:
    Skill_TiQianXiaDu();
    void setInfo() override;
};
struct Skill_TiQianXiaDu_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan);
};

// "狂力": power for every 10 critical, as the critical stands after 1.1 seconds.
class Skill_KuangLi : public SkillOf<Skill_KuangLi> {
public:
    Skill_KuangLi();
    void setInfo() override;
};
struct Skill_KuangLi_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan);
};

// "生命增强": a share of maximum life.
class Skill_ShengMingZengQiang : public SkillOf<Skill_ShengMingZengQiang> {
public:
    Skill_ShengMingZengQiang();
    void setInfo() override;
};
struct Skill_ShengMingZengQiang_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan);
};

// "神圣祝福": a share of maximum life, power, critical and evasion; built at a level.
class Skill_ShenShengZhuFu : public SkillOf<Skill_ShenShengZhuFu> {
public:
    explicit Skill_ShenShengZhuFu(int tLv);
    void setInfo() override;
};
struct Skill_ShenShengZhuFu_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan);
};

// "攻击增加": power; built at a level.
class Skill_GongJiZengJia : public SkillOf<Skill_GongJiZengJia> {
public:
    explicit Skill_GongJiZengJia(int tLv);
    void setInfo() override;
};
struct Skill_GongJiZengJia_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan);
};

// "追风": attack speed; built at a level of at most 30.
class Skill_ZhuiFeng : public SkillOf<Skill_ZhuiFeng> {
public:
    explicit Skill_ZhuiFeng(int tLv);
    void setInfo() override;
};
struct Skill_ZhuiFeng_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan);
};

// "迅攻": critical for every 5 evasion; built at a level.
class Skill_XunGong : public SkillOf<Skill_XunGong> {
public:
    explicit Skill_XunGong(int tLv);
    void setInfo() override;
};
struct Skill_XunGong_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan);
};

// "腾云": a slower opponent and more evasion; built at a level of at most 30.
class Skill_TengYun : public SkillOf<Skill_TengYun> {
public:
    explicit Skill_TengYun(int tLv);
    void setInfo() override;
};
struct Skill_TengYun_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan);
};

// "爆发能量": energy at once, then a drain every second for the rest of the fight.
class Skill_BaoFaNengLiang : public SkillOf<Skill_BaoFaNengLiang> {
public:
    Skill_BaoFaNengLiang();
    void setInfo() override;
};
struct Skill_BaoFaNengLiang_Action {
    static void Action(C_Fight& tFight, const SkillPtr& tSkill, const ManPtr& tMan);
};
