#pragma once

// A fight built from fields rather than from text: two fighters (every stat within its range, often at an
// end of it), their skills and levels, worn pieces put on and taken off the player, the random state and
// the clock phase. The fight-play fuzz target reads the fields from the fuzzer's bytes, the hostile-code
// harness from a seeded stream; both write the fight as a code, read it back and play it.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>

#include "combat/fight_code.h"
#include "core/base_equip.h"
#include "core/c_fight.h"
#include "core/field_ranges.h"
#include "scene/game_host.h"
#include "skills/factory.h"

namespace fight_fields {

// The fields' source: bytes taken in order, zeros once they run out.
class FieldReader {
public:
    FieldReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
    std::uint32_t word() {
        std::uint32_t w = 0;
        for (int i = 0; i < 4; ++i)
            w = (w << 8) | byte();
        return w;
    }
    std::uint64_t word64() { return (static_cast<std::uint64_t>(word()) << 32) | word(); }
    // A value of the range: an end, just inside an end, a small value, or any value of it.
    std::int32_t in(const FieldRange& range) {
        const std::int64_t low = range.min;
        const std::int64_t high = range.max;
        const std::int64_t span = high - low + 1;
        switch (byte() % 6) {
            case 0:
                return range.min;
            case 1:
                return range.max;
            case 2:
                return static_cast<std::int32_t>(std::min(high, low + byte()));
            case 3:
                return static_cast<std::int32_t>(std::max(low, high - byte()));
            case 4:
                return static_cast<std::int32_t>(
                    std::min(high, low + 100 * static_cast<std::int64_t>(byte())));
            default:
                return static_cast<std::int32_t>(low + static_cast<std::int64_t>(word()) % span);
        }
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// What a fight may hold: at most this many skills a fighter and pieces worn by the player.
constexpr int kMaxSkillsEach = 24;
constexpr int kMaxPieces = 6;

inline SkillPtr skillFrom(FieldReader& in) {
    const auto& names = allSkillNames();
    const std::string& name = names[(static_cast<std::size_t>(in.byte()) << 8 | in.byte()) % names.size()];
    SkillPtr skill = makeSkill(name, 1);
    skill->Lv = in.in(field_range::kSkillLv);
    skill->SpellCount = in.in(FieldRange{});
    skill->setInfo();
    return skill;
}

// A fighter of side `side`; `overflow` gives it "生命溢击" among its skills.
inline ManPtr fighterFrom(FieldReader& in, int side, bool overflow) {
    auto man = makeHandle<BaseMan>();
    man->Where = side;
    man->isPlayerMan = side == 0;
    man->HpMax = in.in(field_range::kHpMax);
    man->Hp = in.in(FieldRange{1, field_range::kHp.max});
    man->Power = in.in(field_range::kPower);
    man->Attack_CD = in.in(field_range::kAttackCD);
    man->Crt = in.in(field_range::kCrt);
    man->Evd = in.in(field_range::kEvd);
    man->Energy = in.in(FieldRange{});
    if (in.byte() % 4 == 0) man->XuanYun = in.byte() / 16.0;
    for (std::int32_t& slot : man->Buffs)
        slot = in.byte() % 3 == 0 ? in.in(field_range::kBuff) : 0;
    for (std::int32_t& debt : man->ChangeShuXing_YiChu)
        debt = in.byte() % 4 == 0 ? in.in(FieldRange{}) : 0;
    const int count = in.byte() % (kMaxSkillsEach + 1);
    for (int i = 0; i < count; ++i) {
        SkillPtr skill = skillFrom(in);
        bool held = false;
        for (const SkillPtr& s : man->Skills)
            held = held || s->Name == skill->Name;
        if (!held) man->Skills.push_back(skill);
    }
    if (overflow) {
        bool held = false;
        for (const SkillPtr& s : man->Skills)
            held = held || s->Name == "生命溢击";
        if (!held) {
            SkillPtr skill = makeSkill("生命溢击", 1);
            skill->Lv = in.in(field_range::kSkillLv);
            skill->setInfo();
            man->Skills.push_back(skill);
        }
    }
    return man;
}

// Puts pieces of any stats on the player of `g` and takes them off again, which runs every stat through
// wearing both ways; the player keeps the skills the pieces taught it.
inline void wearPieces(FieldReader& in, C_Fight& g, const ManPtr& player) {
    const int pieces = in.byte() % (kMaxPieces + 1);
    for (int i = 0; i < pieces; ++i) {
        auto piece = std::make_shared<BaseEquip>();
        piece->whichBuWei = i;
        piece->HpMax = in.in(FieldRange{});
        piece->Power = in.in(FieldRange{});
        piece->Crt = in.in(FieldRange{});
        piece->Evd = in.in(FieldRange{});
        if (in.byte() % 2 == 0) piece->Skills[0] = skillFrom(in);
        g.tFighter[0] = player;
        g.tEquip_In(piece);
        if (in.byte() % 2 == 0) g.tEquip_Out(piece);
        g.tEquipIn[static_cast<std::size_t>(i)] = nullptr;
    }
}

// The fight of the fields, played on `host` (virtual time, presentation off): built, written as a code,
// read back and replayed for at most `maxFrames` frames. Returns the frames played. A code that does not
// read back, or a host that refuses it, is a fault of the game and aborts.
inline int playFields(GameHost& host, FieldReader& in, bool overflowPlayer, bool overflowEnemy,
                      int maxFrames) {
    C_Fight& g = host.game();
    g.FightIsEnd = true;
    g.EnemyLv = 0;
    g.newsLog.clear();
    FightStart start;
    start.fighters[0] = fighterFrom(in, 0, overflowPlayer);
    start.fighters[1] = fighterFrom(in, 1, overflowEnemy);
    wearPieces(in, g, start.fighters[0]);
    // Wearing keeps each stat within its floor, not within a fight's start: a fight needs life.
    start.fighters[0]->HpMax = std::max(start.fighters[0]->HpMax, field_range::kHpMax.min);
    start.fighters[0]->Hp = std::max(start.fighters[0]->Hp, 1);
    for (std::uint64_t& word : start.random)
        word = in.word64();
    if (start.random == platform::Random::State{}) start.random[0] = 1;
    start.phase = in.byte() % 3;
    start.replayable = true;

    const std::string code = encodeFightCode(start);
    FightStart decoded;
    try {
        decoded = decodeFightCode(code);
    } catch (const FightCodeError& e) {
        std::fprintf(stderr, "fight_fields: a code built from fields does not read back: %s\n", e.what());
        std::abort();
    }
    if (!host.replay(decoded)) {
        std::fprintf(stderr, "fight_fields: the host refused a code\n");
        std::abort();
    }
    g.StartFight();
    int frames = 0;
    for (; !g.FightIsEnd && frames < maxFrames; ++frames)
        host.frame();
    // A fight cut at the frame limit ends as a replay ends; the run comes back on the next tick.
    if (!g.FightIsEnd) g.FightLose();
    for (int i = 0; i < 3 && g.replaying; ++i)
        host.frame();
    return frames;
}

}  // namespace fight_fields
