/*
 * Reads the game state as JSON, whole or at a dotted path, and writes single values back under a
 * rule for each field. The fieldsOf overloads list the fields of each record with their rules and
 * pass them to a visitor. A Walk carries the path, the position on it, and either a value to write
 * or a result to fill. The walk overloads follow the path through records, lists and references
 * until leaf reads or assigns one value. Reading a composite starts a new walk with an empty path
 * for each part. Faults on the way are thrown as CommandError before anything is assigned.
 */
#include "cli/snapshot.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "cli/command_error.h"
#include "core/base_equip.h"
#include "core/c_fight.h"
#include "core/field_ranges.h"
#include "core/man_fields.h"
#include "core/records.h"
#include "platform/json.h"

// Index: field rules and the walk; the field lists of the records (skill, fighter, statistics line,
// colour, equipment) and of the controller; walking values, sequences, records and references;
// entry points.

namespace cli {

namespace {

using Int = std::int32_t;
constexpr Int kIntMin = std::numeric_limits<Int>::min();
constexpr Int kIntMax = std::numeric_limits<Int>::max();

// How a field may be set through a path: at all, and within which range when it is an integer. Rules
// of the fields on the way combine: a field inside a read-only one is read-only.
struct Rule {
    // The member order matters, because rules are written as plain lists: kReadOnly{false} sets
    // only this flag, and Rule{true, min, max} fills the first three.
    bool writable = true;
    Int min = kIntMin;
    Int max = kIntMax;
    // For a sequence whose entries differ: the range of entry i (its writability is the sequence's).
    Rule (*entry)(std::size_t) = nullptr;
};
constexpr Rule kWritable{};
constexpr Rule kReadOnly{false};
// The range affects integer fields only; leaf doesn't look at it for booleans, texts and
// floating-point numbers.
constexpr Rule atLeast(Int min) {
    return Rule{true, min, kIntMax};
}
constexpr Rule between(Int min, Int max) {
    return Rule{true, min, max};
}
constexpr Rule within(const FieldRange& range) {
    return between(range.min, range.max);
}

// The other worlds' counts, as a load holds them: entry 0 counts clears of the second world, entry 1 wins
// in the third.
Rule otherWorldCount(std::size_t index) {
    // Only the range of this result is used. walkSequence takes the writability from the list's
    // own rule.
    return index == 0 ? atLeast(0) : within(field_range::kThirdWorldWins);
}

// One walk along a path: it reads the value at the end of the path, or writes `value` there.
struct Walk {
    explicit Walk(const std::vector<std::string>& path, const Json* value = nullptr)
        : path(path), value(value) {}

    // Held by reference, so the vector must outlive the walk. That is why the callers keep it in a
    // local or static variable and never pass a temporary.
    const std::vector<std::string>& path;
    const Json* value = nullptr;
    // The number of parts already consumed. It is advanced before stepping into a field or entry,
    // so error messages name the place that was reached.
    std::size_t at = 0;
    Json result;

    bool atEnd() const { return at == path.size(); }
    const std::string& next() const { return path[at]; }
    // For the path "tFighter.0.Lv" with two parts consumed this gives "tFighter.0".
    std::string walked() const {
        std::string text;
        for (std::size_t i = 0; i < at; ++i)
            text += (i ? "." : "") + path[i];
        return text;
    }
};

// Each part must be non-empty, so "", ".a", "a..b" and "a." are all refused. Later code can rely
// on a part having at least one character.
std::vector<std::string> splitPath(std::string_view path) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t dot = path.find('.', start);
        // After the last dot the count is npos, which makes substr take the rest of the path.
        const std::string_view part = path.substr(start, dot == std::string_view::npos ? dot : dot - start);
        if (part.empty()) throw CommandError("malformed path \"" + std::string(path) + "\"");
        parts.emplace_back(part);
        if (dot == std::string_view::npos) return parts;
        start = dot + 1;
    }
}

// Field lists: each record's fields by name, in snapshot order, with the rule for setting them.

template <class V>
void fieldsOf(BaseSkill& s, V&& field) {
    // Name, Id and Type make the skill what it is; Info follows from the level.
    field("Name", s.Name, kReadOnly);
    field("Id", s.Id, kReadOnly);
    field("Type", s.Type, kReadOnly);
    field("Lv", s.Lv, within(field_range::kSkillLv));
    field("MaxLv", s.MaxLv, within(field_range::kSkillLv));
    field("SpellCount", s.SpellCount, kWritable);
    field("SpellCount_Two", s.SpellCount_Two, kWritable);
    field("Info", s.Info, kReadOnly);
}

template <class V>
void fieldsOf(BaseMan& m, V&& field) {
    // The shared list in core supplies the name, the member pointer and the limits, so a field
    // added there appears here without further work. If the field is a list, its range applies to
    // each entry.
    forEachManField([&](const ManField& f, auto member) {
        field(f.name, m.*member, f.settable ? within(f.range) : kReadOnly);
    });
}

template <class V>
void fieldsOf(BaseEquip& e, V&& field) {
    forEachEquipField([&](const EquipField& f, auto member) {
        field(f.name, e.*member, f.settable ? within(f.range) : kReadOnly);
    });
}

template <class V>
void fieldsOf(BaseDamageCensus& c, V&& field) {
    field("Name", c.Name, kReadOnly);
    field("tNumber", c.tNumber, kReadOnly);
    field("Type", c.Type, kReadOnly);
    field("otherInfo", c.otherInfo, kReadOnly);
}

template <class V>
void fieldsOf(platform::Color& c, V&& field) {
    field("r", c.r, kReadOnly);
    field("g", c.g, kReadOnly);
    field("b", c.b, kReadOnly);
    field("a", c.a, kReadOnly);
}

// The controller's game state. Widget references, sprite tables, templates, the trigger dispatchers and
// the advert wrappers hold no game state of their own, and the news log is read by `news`: all left out.
// Catalogue tables are filled at start-up and never changed in place, and statistics are results: both are
// read-only.
template <class V>
void fieldsOf(C_Fight& g, V&& field) {
    // The level-step constants are shared by every game of the process: shown, never set.
    std::int32_t needLv = C_Fight::JinJieNeedLv;
    // The visitor binds to a modifiable variable, so it gets local copies of the constants. They
    // live only for this call, and visitors must not keep references to them.
    double beiShu = C_Fight::JinJieBeiShu;
    field("JinJieNeedLv", needLv, kReadOnly);
    field("JinJieBeiShu", beiShu, kReadOnly);
    field("GameVar", g.GameVar, kWritable);
    field("FightIsEnd", g.FightIsEnd, kWritable);
    field("tFighter", g.tFighter, kWritable);
    field("tPlayer_YuanBen", g.tPlayer_YuanBen, kWritable);
    field("tEnemySet", g.tEnemySet, kWritable);
    field("tEnemySet_All", g.tEnemySet_All, kReadOnly);
    field("tEnemySet_All_OtherWorld", g.tEnemySet_All_OtherWorld, kReadOnly);
    field("tMap_Select", g.tMap_Select, between(0, C_Fight::kFirstWorldMaps - 1));
    // The upper bound is one higher than that of tMap_Select: it may equal the number of maps,
    // while a selection must be a valid map index.
    field("tMap_ZuiQian", g.tMap_ZuiQian, between(0, C_Fight::kFirstWorldMaps));
    field("tMapPass_ZuiQian", g.tMapPass_ZuiQian, atLeast(0));
    field("tGold", g.tGold, kWritable);
    field("tEquipSuiPian", g.tEquipSuiPian, kWritable);
    field("if_HaveWatchAd_ReadomLearn", g.if_HaveWatchAd_ReadomLearn, kWritable);
    field("if_HaveWatchAd_ReadomLearn_Max", g.if_HaveWatchAd_ReadomLearn_Max, kWritable);
    field("whichWorld", g.whichWorld, between(0, 2));
    // The bounds 0 and kIntMax are replaced by those of otherWorldCount as soon as the path names
    // an entry.
    field("num_otherWorld_TongGuan", g.num_otherWorld_TongGuan, Rule{true, 0, kIntMax, &otherWorldCount});
    field("ifHaveZengSongSuiPian", g.ifHaveZengSongSuiPian, kWritable);
    field("ifCanStartFight", g.ifCanStartFight, kWritable);
    field("tFightTime", g.tFightTime, kWritable);
    field("EnemyLv", g.EnemyLv, atLeast(0));
    field("DestroySkill_Max", g.DestroySkill_Max, atLeast(0));
    field("DestroySkill_AppearHow", g.DestroySkill_AppearHow, atLeast(0));
    field("which_DestroySkills", g.which_DestroySkills, kReadOnly);
    field("allLearnSkill", g.allLearnSkill, kReadOnly);
    field("allLearnSkill_E", g.allLearnSkill_E, kReadOnly);
    field("allLearnSkill_Legend", g.allLearnSkill_Legend, kReadOnly);
    field("tLearnSkills", g.tLearnSkills, kReadOnly);
    field("ifCanClickLearnSkill", g.ifCanClickLearnSkill, kWritable);
    field("ifShowingManAllSkill", g.ifShowingManAllSkill, kWritable);
    field("showOdds", g.showOdds, kWritable);
    field("offerOdds", g.offerOdds, kReadOnly);
    field("color_GameTitle_int", g.color_GameTitle_int, between(0, 255));
    field("color_GameTitle_FangXiang", g.color_GameTitle_FangXiang, kWritable);
    field("XunLian_MaxLv", g.XunLian_MaxLv, kReadOnly);
    field("XunLian_Lv", g.XunLian_Lv, atLeast(0));
    field("XunLian_Price", g.XunLian_Price, kReadOnly);
    field("If_Buy_tMan", g.If_Buy_tMan, kWritable);
    field("If_Buy_tMan_Appear", g.If_Buy_tMan_Appear, kWritable);
    field("BuyMan_Price", g.BuyMan_Price, kReadOnly);
    field("Man_HpMax", g.Man_HpMax, kReadOnly);
    field("Man_Power", g.Man_Power, kReadOnly);
    field("Man_AttCD", g.Man_AttCD, kReadOnly);
    field("Man_Crt", g.Man_Crt, kReadOnly);
    field("Man_Evd", g.Man_Evd, kReadOnly);
    field("Man_Skill_0", g.Man_Skill_0, kReadOnly);
    field("Man_Skill_1", g.Man_Skill_1, kReadOnly);
    field("which_isU", g.which_isU, between(0, C_Fight::kRosterSize - 1));
    field("BuyMan_isShowingWhich", g.BuyMan_isShowingWhich, between(0, C_Fight::kRosterSize - 1));
    field("BuyBoss_needMan", g.BuyBoss_needMan, kReadOnly);
    field("SavePrefKey", g.SavePrefKey, kWritable);
    field("saveIsTooMuch", g.saveIsTooMuch, kWritable);
    field("All_Equip_Skills", g.All_Equip_Skills, kReadOnly);
    field("ints_AllCanApearEquipSkill", g.ints_AllCanApearEquipSkill, kReadOnly);
    field("Equip_canBuy_All", g.Equip_canBuy_All, kReadOnly);
    // The names count from one and the array from zero, so Equip_canBuy_One is entry 0 and
    // Equip_canBuy_Six is entry 5.
    field("Equip_canBuy_One", g.Equip_canBuy_ByStar[0], kReadOnly);
    field("Equip_canBuy_Two", g.Equip_canBuy_ByStar[1], kReadOnly);
    field("Equip_canBuy_Three", g.Equip_canBuy_ByStar[2], kReadOnly);
    field("Equip_canBuy_Four", g.Equip_canBuy_ByStar[3], kReadOnly);
    field("Equip_canBuy_Five", g.Equip_canBuy_ByStar[4], kReadOnly);
    field("Equip_canBuy_Six", g.Equip_canBuy_ByStar[5], kReadOnly);
    field("tEquipIn", g.tEquipIn, kWritable);
    field("U_AllEquip", g.U_AllEquip, kWritable);
    field("tEquip_Showing", g.tEquip_Showing, kWritable);
    field("uCanGetHowMuchEquip", g.uCanGetHowMuchEquip, atLeast(0));
    field("TodayHowTime_AD_FirstADS", g.TodayHowTime_AD_FirstADS, kWritable);
    field("time_TodayHowTime_AD_FirstADS", g.time_TodayHowTime_AD_FirstADS, kWritable);
    field("time_AD_GetGold", g.time_AD_GetGold, kWritable);
    field("TodayHowTime_AD_GetGold", g.TodayHowTime_AD_GetGold, kWritable);
    field("time_TodayHowTime_AD_GetGold", g.time_TodayHowTime_AD_GetGold, kWritable);
    field("ifIsShowingAD_GetGoldJieMian", g.ifIsShowingAD_GetGoldJieMian, kWritable);
    field("isShowing_Setting", g.isShowing_Setting, kWritable);
    field("DamageCensus_0", g.DamageCensus[0], kReadOnly);
    field("DamageCensus_1", g.DamageCensus[1], kReadOnly);
    field("DamageCensus_2", g.DamageCensus[2], kReadOnly);
    field("DamageCensus_3", g.DamageCensus[3], kReadOnly);
    field("DamageCensus_4", g.DamageCensus[4], kReadOnly);
    field("DamageCensus_5", g.DamageCensus[5], kReadOnly);
    field("DamageCensus_isShowingWho", g.DamageCensus_isShowingWho, between(0, 1));
    field("tSelect_CensusBtn_color", g.tSelect_CensusBtn_color, kReadOnly);
}

// Walking: every kind of value the snapshot holds.

void walk(Walk& w, Int& field, const Rule& rule);
// The overloads call one another through read, walkSequence and walkRecord, since lists can hold
// records that hold lists again. A field of a new type needs an overload of its own.
void walk(Walk& w, bool& field, const Rule& rule);
void walk(Walk& w, float& field, const Rule& rule);
void walk(Walk& w, double& field, const Rule& rule);
void walk(Walk& w, std::string& field, const Rule& rule);
template <class T, std::size_t N>
void walk(Walk& w, std::array<T, N>& field, const Rule& rule);
template <class T>
void walk(Walk& w, std::vector<T>& field, const Rule& rule);
void walk(Walk& w, SkillList& field, const Rule& rule);
void walk(Walk& w, BaseDamageCensus& field, const Rule& rule);
void walk(Walk& w, platform::Color& field, const Rule& rule);
void walk(Walk& w, ManPtr& field, const Rule& rule);
void walk(Walk& w, const SkillPtr& field, const Rule& rule);
void walk(Walk& w, EquipPtr& field, const Rule& rule);

// The whole value of a field.
template <class T>
Json read(T& field) {
    // With an empty path the walk is at its end at once, so the whole value is read. It is static
    // because Walk keeps only a reference.
    static const std::vector<std::string> kNoPath;
    Walk w(kNoPath);
    walk(w, field, kReadOnly);
    // A member of a local object isn't moved on its own, so without std::move the whole JSON tree
    // would be copied.
    return std::move(w.result);
}

// Used when a write ends on a list, a record or an empty reference: only single values can be
// replaced. It returns the error, and the caller throws it.
CommandError notSettable(const Walk& w) {
    return CommandError(w.walked() + " is not a number, boolean or text field");
}

// The new value of a leaf, checked against the field's type and rule before anything changes.
Int intValue(const Walk& w, const Json& v, const Rule& rule) {
    if (!v.is_number_integer()) throw CommandError(w.walked() + " takes an integer");
    std::int64_t n = 0;
    if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        // Values above kIntMax become kIntMax + 1, which exceeds the upper limit of any rule.
        // Without this cap, 18446744073709551615 would turn into -1 and could pass a rule that
        // allows negative numbers.
        n = u > static_cast<std::uint64_t>(kIntMax) ? std::int64_t{kIntMax} + 1
                                                    : static_cast<std::int64_t>(u);
    } else {
        n = v.get<std::int64_t>();
    }
    if (n < rule.min || n > rule.max) {
        throw CommandError(w.walked() + " takes an integer from " + std::to_string(rule.min) + " to " +
                           std::to_string(rule.max));
    }
    return static_cast<Int>(n);
}

template <class T>
void leaf(Walk& w, T& field, const Rule& rule) {
    // The path goes on although a single value has no parts: "JinJieNeedLv.x" fails with
    // JinJieNeedLv has no field "x".
    if (!w.atEnd()) throw CommandError(w.walked() + " has no field \"" + w.next() + "\"");
    if (!w.value) {
        w.result = field;
        return;
    }
    // Writability is tested before the type, so a read-only field gives the same error whatever
    // value is offered. Every check comes before its assignment, so a refused write leaves the
    // field as it was.
    if (!rule.writable) throw CommandError(w.walked() + " is read-only");
    const Json& v = *w.value;
    if constexpr (std::is_same_v<T, Int>) {
        field = intValue(w, v, rule);
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!v.is_boolean()) throw CommandError(w.walked() + " takes true or false");
        field = v.get<bool>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!v.is_string()) throw CommandError(w.walked() + " takes a text");
        field = v.get<std::string>();
    } else {
        // A floating-point field accepts a JSON integer as well, and no range is checked.
        if (!v.is_number()) throw CommandError(w.walked() + " takes a number");
        field = v.get<T>();
    }
}

void walk(Walk& w, Int& field, const Rule& rule) {
    leaf(w, field, rule);
}
void walk(Walk& w, bool& field, const Rule& rule) {
    leaf(w, field, rule);
}
void walk(Walk& w, float& field, const Rule& rule) {
    leaf(w, field, rule);
}
void walk(Walk& w, double& field, const Rule& rule) {
    leaf(w, field, rule);
}
void walk(Walk& w, std::string& field, const Rule& rule) {
    leaf(w, field, rule);
}

template <class Seq>
void walkSequence(Walk& w, Seq& seq, const Rule& rule) {
    if (w.atEnd()) {
        if (w.value) throw notSettable(w);
        w.result = Json::array();
        // Entries are bound by reference, which the proxies of std::vector<bool> don't allow. A
        // list of flags must therefore be a std::array.
        for (auto& element : seq)
            w.result.push_back(read(element));
        return;
    }
    const std::string& text = w.next();
    std::size_t index = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), index);
    // The whole text must be digits: "2x" stops early, and "-1" is invalid because the index type
    // is unsigned. Leading zeros are accepted, so "007" means 7.
    if (error == std::errc::invalid_argument || end != text.data() + text.size()) {
        throw CommandError(w.walked() + " takes an index, not \"" + text + "\"");
    }
    // A number too large for size_t leaves index at 0, so the error must be tested as well as the
    // size. Otherwise a huge index would reach entry 0.
    if (error == std::errc::result_out_of_range || index >= seq.size()) {
        throw CommandError(w.walked() + " has no index " + text + " (it has " + std::to_string(seq.size()) +
                           " entries)");
    }
    ++w.at;
    if (rule.entry) {
        // The entry's range replaces the list's, while the list still decides whether anything may
        // be written.
        const Rule range = rule.entry(index);
        walk(w, seq[index], Rule{rule.writable, range.min, range.max});
        return;
    }
    walk(w, seq[index], rule);
}

template <class T, std::size_t N>
void walk(Walk& w, std::array<T, N>& field, const Rule& rule) {
    walkSequence(w, field, rule);
}

template <class T>
void walk(Walk& w, std::vector<T>& field, const Rule& rule) {
    walkSequence(w, field, rule);
}

// A fighter's skills: their fields can be set, the list itself stays as it is.
void walk(Walk& w, SkillList& field, const Rule& rule) {
    walkSequence(w, field, rule);
}

template <class R>
void walkRecord(Walk& w, R& record, const Rule& rule) {
    if (w.atEnd()) {
        if (w.value) throw notSettable(w);
        w.result = Json::object();
        // Each field is read by a walk of its own, so rules play no part when a whole record is
        // read.
        fieldsOf(record, [&](const char* name, auto& field, const Rule&) { w.result[name] = read(field); });
        return;
    }
    const std::string name = w.next();
    bool found = false;
    fieldsOf(record, [&](const char* fieldName, auto& field, const Rule& fieldRule) {
        // The field list can't be left early, so the flag makes the remaining fields pass without
        // effect once one has matched.
        if (found || name != fieldName) return;
        found = true;
        ++w.at;
        // Writability is combined along the path, while the range comes from the innermost field.
        // A skill's Lv is settable by itself but read-only when reached through a read-only list.
        walk(w, field,
             Rule{rule.writable && fieldRule.writable, fieldRule.min, fieldRule.max, fieldRule.entry});
    });
    if (!found) {
        // At the top level nothing has been walked yet, so there is no place to name in the
        // message.
        throw CommandError(w.at == 0 ? "unknown field \"" + name + "\""
                                     : w.walked() + " has no field \"" + name + "\"");
    }
}

void walk(Walk& w, BaseDamageCensus& field, const Rule& rule) {
    walkRecord(w, field, rule);
}
void walk(Walk& w, platform::Color& field, const Rule& rule) {
    walkRecord(w, field, rule);
}

// A reference to a record (a handle of any kind): null when empty; nothing inside an empty one.
template <class Ref>
void walkReference(Walk& w, const Ref& ref, const Rule& rule) {
    if (ref) {
        walkRecord(w, *ref, rule);
        return;
    }
    // The order of the checks separates two faults: a path into an empty reference says it is
    // empty, while a write to the reference itself says it can't be set.
    if (!w.atEnd()) throw CommandError(w.walked() + " is empty");
    if (w.value) throw notSettable(w);
    w.result = nullptr;
}

void walk(Walk& w, ManPtr& field, const Rule& rule) {
    walkReference(w, field, rule);
}

void walk(Walk& w, const SkillPtr& field, const Rule& rule) {
    walkReference(w, field, rule);
    // Info depends on the level, so it is rebuilt after a write. The reference is never null here:
    // a write through an empty one has already thrown, and so has any refused write.
    if (w.value) field->setInfo();
}

void walk(Walk& w, EquipPtr& field, const Rule& rule) {
    walkReference(w, field, rule);
}

}  // namespace

// The game is taken as non-const because reading and writing share the same field lists, but a
// walk without a value assigns nothing to it.
Json snapshot(C_Fight& game) {
    static const std::vector<std::string> kNoPath;
    Walk w(kNoPath);
    walkRecord(w, game, kReadOnly);
    return std::move(w.result);
}

// An empty path is refused as malformed; the complete state comes from snapshot instead.
Json readPath(C_Fight& game, std::string_view path) {
    const std::vector<std::string> parts = splitPath(path);
    Walk w(parts);
    walkRecord(w, game, kReadOnly);
    return std::move(w.result);
}

// The walk starts out writable, and the fields along the path can only narrow that. The value goes
// straight into the field: apart from a skill's Info, nothing derived from it is updated here.
void writePath(C_Fight& game, std::string_view path, const Json& value) {
    const std::vector<std::string> parts = splitPath(path);
    Walk w(parts, &value);
    walkRecord(w, game, kWritable);
}

}  // namespace cli
