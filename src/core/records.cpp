#include "core/records.h"

ManPtr BaseMan::Clone() const {
    auto copy = std::make_shared<BaseMan>();
    copy->Name = Name;
    copy->Id = Id;
    copy->Info = Info;
    copy->Lv = Lv;
    copy->HpMax = HpMax;
    copy->Hp = Hp;
    copy->Power = Power;
    copy->Attack_CD = Attack_CD;
    copy->Crt = Crt;
    copy->Evd = Evd;
    copy->Energy = Energy;
    copy->XuanYun = XuanYun;
    copy->Where = Where;
    copy->isLive = isLive;
    copy->isPlayerMan = isPlayerMan;
    copy->ChangeShuXing_YiChu_Attack_CD = ChangeShuXing_YiChu_Attack_CD;
    copy->Buffs = Buffs;
    copy->ChangeShuXing_YiChu = ChangeShuXing_YiChu;
    for (const SkillPtr& skill : Skills) {
        if (skill) copy->Skills.push_back(skill->Clone());
    }
    return copy;
}
