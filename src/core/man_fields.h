#pragma once

// A fighter record's fields, described once: cloning copies them, fight and build codes write and read
// them, and the driver's snapshot shows and sets them, all by this list. A field added to BaseMan is added
// here, and every one of them follows.

#include <type_traits>

#include "core/field_ranges.h"
#include "core/records.h"

// How one field of BaseMan is carried.
struct ManField {
    const char* name;
    // The range a value from outside must lie in (each entry of an array field); integers only.
    FieldRange range{};
    // Whether codes carry it: the side and the life state follow from where a code's fighter is placed.
    bool inCode = true;
    // Whether the driver may set it: the side indexes every per-side display and list.
    bool settable = true;
};

// Calls visit(field, member) for every field of BaseMan in declaration order; member is a pointer to the
// data member.
template <class V>
void forEachManField(V&& visit) {
    visit(ManField{"Name"}, &BaseMan::Name);
    visit(ManField{"Id"}, &BaseMan::Id);
    visit(ManField{"Info"}, &BaseMan::Info);
    visit(ManField{"Lv"}, &BaseMan::Lv);
    visit(ManField{"HpMax", field_range::kHpMax}, &BaseMan::HpMax);
    visit(ManField{"Hp", field_range::kHp}, &BaseMan::Hp);
    visit(ManField{"Power", field_range::kPower}, &BaseMan::Power);
    visit(ManField{"Attack_CD", field_range::kAttackCD}, &BaseMan::Attack_CD);
    visit(ManField{"Crt", field_range::kCrt}, &BaseMan::Crt);
    visit(ManField{"Evd", field_range::kEvd}, &BaseMan::Evd);
    visit(ManField{"Energy"}, &BaseMan::Energy);
    visit(ManField{"XuanYun"}, &BaseMan::XuanYun);
    visit(ManField{"Buffs", field_range::kBuff}, &BaseMan::Buffs);
    visit(ManField{"Where", {}, false, false}, &BaseMan::Where);
    visit(ManField{"isLive", {}, false}, &BaseMan::isLive);
    visit(ManField{"isPlayerMan"}, &BaseMan::isPlayerMan);
    visit(ManField{"Skills"}, &BaseMan::Skills);
    visit(ManField{"ChangeShuXing_YiChu"}, &BaseMan::ChangeShuXing_YiChu);
    visit(ManField{"ChangeShuXing_YiChu_Attack_CD"}, &BaseMan::ChangeShuXing_YiChu_Attack_CD);
}

// Whether a member pointer of forEachManField points at the skill list, which every use treats apart.
template <class M>
inline constexpr bool isSkillsMember = std::is_same_v<M, SkillList BaseMan::*>;
