// Loading: the keys of the save in their order, each kept within its field's range, then the catch-up of
// the advert countdowns and the equipment, then a save. A stored value outside its range is clamped to the
// nearest valid one and logged; a value that cannot be read, a damaged equipment text and the bag's pieces
// beyond its capacity are kept aside under keys of their own, never lost.
// Index: the reader; Load; Load_Time; Load_Equip; keeping rows aside.

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <variant>

#include "core/base_equip.h"
#include "core/c_fight.h"
#include "core/field_ranges.h"
#include "core/save_keys.h"
#include "persistence/equip_save_data.h"
#include "persistence/run_history.h"
#include "platform/log.h"
#include "platform/pref_store.h"

namespace {

constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kMaxFragments = 900000;
// The advert windows: cooldown and day window of the equipment advert, its count per window, and the day
// window of the map-start bonus.
constexpr int kGetGoldCooldown = 300;
constexpr int kGetGoldWindow = 56600;
constexpr int kGetGoldPerWindow = 12;
constexpr int kFirstAdsWindow = 86400;
// How far a clock change can move the countdowns, either way.
constexpr std::int64_t kMaxElapsedSeconds = 90000;
constexpr int kEquipIds = 1000;
constexpr int kBodySlots = 6;

// Reads the save's values for one load. A stored value outside its range is clamped and logged; a row the
// field's kind cannot read (another kind, or one the store cannot read at all) is logged with its raw
// form, kept aside under "<key>.unreadable-<time>" and read as a missing key.
class Reader {
public:
    explicit Reader(C_Fight& game) : game_(game), prefs_(game.prefs()) {}

    // The integer of key (of entry `index` of an indexed key) within [lo, hi]; `missing` when the key is
    // absent or unreadable.
    int integer(const SaveKey& key, int lo, int hi, int missing = 0) {
        return integerOf(key, key.name, lo, hi, missing);
    }
    int integer(const SaveKey& key, std::size_t index, int lo, int hi) {
        return integerOf(key, key.at(index), lo, hi, 0);
    }

    // A volume, kept within 0 to 1 (NaN reads as 0).
    float volume(const SaveKey& key) {
        assert(key.kind == SaveKind::Real);
        const float v = value<float>(key.name, "a real").value_or(0.0f);
        const float kept = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
        if (kept != v) {
            game_.log().warning("save value " + std::string(key.name) + " = " + std::to_string(v) +
                                " is outside 0 to 1; using " + std::to_string(kept));
        }
        return kept;
    }

    // The text of key; nothing when it is absent or unreadable.
    std::optional<std::string> text(const SaveKey& key) {
        assert(key.kind == SaveKind::Text);
        return value<std::string>(key.name, "a text");
    }
    std::optional<std::string> text(const std::string& key) { return value<std::string>(key, "a text"); }

private:
    int integerOf([[maybe_unused]] const SaveKey& k, const std::string& key, int lo, int hi, int missing) {
        assert(k.kind == SaveKind::Int);
        int v = missing;
        if (const std::optional<int> stored = value<int>(key, "an integer")) v = *stored;
        const int kept = std::clamp(v, lo, hi);
        if (kept != v) {
            game_.log().warning("save value " + key + " = " + std::to_string(v) + " is outside " +
                                std::to_string(lo) + " to " + std::to_string(hi) + "; using " +
                                std::to_string(kept));
        }
        return kept;
    }

    template <class T>
    std::optional<T> value(const std::string& key, const char* kind) {
        const std::optional<platform::StoredEntry> entry = prefs_.entry(key);
        if (!entry) return std::nullopt;
        if (entry->value) {
            if (const T* v = std::get_if<T>(&*entry->value)) return *v;
        }
        game_.keepAside(
            key, "unreadable",
            "save value " + key + " is not " + kind + ": " + platform::quoteForLog(rawOf(*entry)));
        return std::nullopt;
    }

    static std::string rawOf(const platform::StoredEntry& entry) {
        if (!entry.value) return entry.raw;
        if (const int* i = std::get_if<int>(&*entry.value)) return "integer " + std::to_string(*i);
        if (const float* f = std::get_if<float>(&*entry.value)) return "real " + std::to_string(*f);
        return "text " + std::get<std::string>(*entry.value);
    }

    C_Fight& game_;
    const platform::PrefStore& prefs_;
};

}  // namespace

void C_Fight::Load() {
    namespace key = save_keys;
    Reader read(*this);
    GameVar = read.integer(key::kGameVar, std::numeric_limits<int>::min(), kIntMax);
    tMap_ZuiQian = read.integer(key::kMapZuiQian, 0, kFirstWorldMaps);
    tMapPass_ZuiQian = read.integer(key::kMapPassZuiQian, 0, kIntMax);
    tMap_Select = read.integer(key::kMapSelect, 0, kFirstWorldMaps - 1);
    tGold = read.integer(key::kGold, 0, kIntMax);
    const int storedFighter = read.integer(key::kWhichIsU, 0, kRosterSize - 1);
    time_AD_GetGold = read.integer(key::kTimeAdGetGold, 0, kGetGoldCooldown);
    TodayHowTime_AD_GetGold = read.integer(key::kTodayAdGetGold, 0, kGetGoldPerWindow);
    time_TodayHowTime_AD_GetGold = read.integer(key::kTimeTodayAdGetGold, 0, kGetGoldWindow);
    TodayHowTime_AD_FirstADS = read.integer(key::kTodayAdFirstAds, 0, kFirstAdsWindow);
    time_TodayHowTime_AD_FirstADS = read.integer(key::kTimeTodayAdFirstAds, 0, kFirstAdsWindow);
    // The sliders and sounds follow once the game has started (GameStart).
    musicVol = read.volume(key::kMusicVol);
    musicVol_2 = read.volume(key::kMusicVol2);
    // The odds of each offer are shown unless the player turned them off (saves made before the setting
    // existed have no key: on).
    showOdds = read.integer(key::kShowOdds, 0, 1, 1) == 1;
    if (view.toggle_ShowOdds) view.toggle_ShowOdds->setIsOn(showOdds);
    whichWorld = read.integer(key::kWhichWorld, 0, 2);
    // The day of the last scored daily challenge and the position it reached; a text that is no day scores
    // no day.
    dailyScoreDate = read.text(key::kDailyDate).value_or("");
    if (!dailyScoreDate.empty() && !history::isUtcDay(dailyScoreDate)) {
        log().warning("save value daily_date = " + platform::quoteForLog(dailyScoreDate) +
                      " is not a day; no daily score");
        dailyScoreDate.clear();
    }
    dailyScore = read.integer(key::kDailyPosition, 0, kIntMax);
    tEquipSuiPian = read.integer(key::kEquipSuiPian, 0, kMaxFragments);
    // The one-time fragment gift for saves made before it existed; the key's presence marks it given.
    if (!prefs().hasKey(key::kZengSongSuiPian.name)) {
        ifHaveZengSongSuiPian = 1;
        tEquipSuiPian = std::min(tEquipSuiPian + kFragmentGift, kMaxFragments);
    }
    for (std::size_t i = 0; i < XunLian_Lv.size(); ++i)
        XunLian_Lv[i] = read.integer(key::kXunLianLv, i, 0, XunLian_MaxLv[i]);
    for (std::size_t i = 0; i < If_Buy_tMan.size(); ++i)
        If_Buy_tMan[i] = read.integer(key::kBuyMan, i, 0, 1);
    for (std::size_t i = 0; i < If_Buy_tMan_Appear.size(); ++i)
        If_Buy_tMan_Appear[i] = read.integer(key::kBuyManAppear, i, 0, 1);
    for (std::size_t i = 0; i < kOtherWorldKeys; ++i) {
        // Entry 0 counts clears of the second world, entry 1 wins in the third (500 at most); the keys
        // beyond them hold 0.
        const int hi = i == 0 ? kIntMax : i == 1 ? field_range::kThirdWorldWins.max : 0;
        const int stored = read.integer(key::kOtherWorldTongGuan, i, 0, hi);
        if (i < num_otherWorld_TongGuan.size()) num_otherWorld_TongGuan[i] = stored;
    }
    // The starting fighter is always owned and met, and the player plays a fighter they own.
    for (auto* flags : {&If_Buy_tMan, &If_Buy_tMan_Appear}) {
        if ((*flags)[kStartingFighter] == 1) continue;
        log().warning(std::string("save value ") +
                      (flags == &If_Buy_tMan ? key::kBuyMan : key::kBuyManAppear).at(kStartingFighter) +
                      " = 0 would drop the starting fighter; using 1");
        (*flags)[kStartingFighter] = 1;
    }
    which_isU = storedFighter;
    if (If_Buy_tMan[static_cast<std::size_t>(which_isU)] != 1) {
        log().warning("save value which_isU = " + std::to_string(which_isU) +
                      " is a fighter not owned; using " + std::to_string(kStartingFighter));
        which_isU = kStartingFighter;
    }
    Load_Time();
    Load_Equip();
    Save();
}

void C_Fight::Load_Time() {
    namespace key = save_keys;
    const std::optional<std::string> stored = Reader(*this).text(key::kDateTime);
    static const std::string kNone;
    const std::string& text = stored ? *stored : kNone;
    std::int64_t s = 0;
    if (const std::optional<std::int64_t> saved = platform::parseDateTime(text)) {
        // Whole seconds, truncated toward zero; a clock moved by years counts as a day and a bit either way.
        s = (wall().nowTicks() - *saved) / platform::kTicksPerSecond;
        s = std::clamp(s, -kMaxElapsedSeconds, kMaxElapsedSeconds);
    } else if (stored) {
        // A text that is no time stamp is kept, as every unreadable value is, before the save replaces it.
        keepAside(key::kDateTime.name, "unreadable",
                  "save value string_dateTime is not a time stamp: " + platform::quoteForLog(text) +
                      "; counting no time as passed");
    } else {
        log().warning("save time stamp " + platform::quoteForLog(text) +
                      " is unreadable; counting no time as passed");
    }
    const int elapsed = static_cast<int>(s);
    time_AD_GetGold = std::max(0, time_AD_GetGold - elapsed);
    time_TodayHowTime_AD_GetGold -= elapsed;
    if (time_TodayHowTime_AD_GetGold <= 0) {
        TodayHowTime_AD_GetGold = 0;
        time_TodayHowTime_AD_GetGold = 0;
    }
    time_TodayHowTime_AD_FirstADS -= elapsed;
    if (time_TodayHowTime_AD_FirstADS <= 0) {
        TodayHowTime_AD_FirstADS = 0;
        time_TodayHowTime_AD_FirstADS = 0;
    }
}

void C_Fight::Load_Equip() {
    const std::optional<std::string> stored = Reader(*this).text(SavePrefKey);
    if (!stored) {
        // Absent, the equipment stays as it is; unreadable, the row was kept aside.
        if (prefs().hasKey(SavePrefKey)) {
            atEquipSaveData = tEquipSaveData{};
            tEquipIn.fill(nullptr);
            U_AllEquip.clear();
        }
        return;
    }
    const std::string& text = *stored;
    ParsedEquipSave parsed = parseEquipSave(text);
    if (!parsed.readable) {
        keepAside(SavePrefKey, "unreadable",
                  "the saved equipment could not be read whole (it is not the equipment's JSON)");
        atEquipSaveData = tEquipSaveData{};
        tEquipIn.fill(nullptr);
        U_AllEquip.clear();
        return;
    }
    atEquipSaveData = std::move(parsed.data);
    int dropped = parsed.malformed;
    int clamped = 0;
    std::string firstClamp;
    const auto clamp = [&clamped, &firstClamp](std::int32_t& value, FieldRange range,
                                               const std::string& what) {
        if (range.contains(value)) return;
        const std::int32_t kept = range.clamp(value);
        if (clamped++ == 0) {
            firstClamp = what + " " + std::to_string(value) + " is outside " + std::to_string(range.min) +
                         " to " + std::to_string(range.max) + "; using " + std::to_string(kept);
        }
        value = kept;
    };

    // The piece read, or nullptr when its identifier or body slot is out of range; its grade and skill
    // levels are kept within their ranges, and its stored skill places become the skills they name.
    const auto pieceOf = [this, &dropped, &clamp](const EquipPtr& piece) -> EquipPtr {
        if (piece->Id >= kEquipIds || piece->whichBuWei < 0 || piece->whichBuWei >= kBodySlots) {
            ++dropped;
            return nullptr;
        }
        clamp(piece->Star, field_range::kStar, "the grade (Star) of " + platform::quoteForLog(piece->Name));
        for (SkillPtr& place : piece->Skills) {
            const int id = place->Id;
            const int lv = place->Lv;
            place = nullptr;
            if (id < 0) continue;
            const bool known = id < static_cast<int>(All_Equip_Skills.size()) &&
                               All_Equip_Skills[static_cast<std::size_t>(id)];
            if (!known) {
                ++dropped;
                continue;
            }
            SkillPtr skill = All_Equip_Skills[static_cast<std::size_t>(id)]->Clone();
            skill->Lv = lv;
            clamp(skill->Lv, field_range::kSkillLv,
                  "the level of skill " + skill->Name + " on " + platform::quoteForLog(piece->Name));
            skill->setInfo();
            place = std::move(skill);
        }
        return piece;
    };

    const std::vector<EquipPtr>& worn = atEquipSaveData.tInEquipData;
    for (std::size_t i = 0; i < worn.size(); ++i) {
        if (worn[i]->Id < 0) continue;
        if (i >= tEquipIn.size()) {
            ++dropped;
            continue;
        }
        if (EquipPtr piece = pieceOf(worn[i])) tEquipIn[i] = std::move(piece);
    }
    U_AllEquip.clear();
    // The bag loads up to its capacity; the pieces beyond it are kept aside as an equipment text of their
    // own, which the game can read back.
    const auto capacity = static_cast<std::size_t>(std::max(uCanGetHowMuchEquip, 0));
    tEquipSaveData beyond;
    for (const EquipPtr& e : atEquipSaveData.AllUEquipData) {
        if (e->Id < 0) continue;
        if (U_AllEquip.size() >= capacity) {
            beyond.AllUEquipData.push_back(e);
            continue;
        }
        if (EquipPtr piece = pieceOf(e)) U_AllEquip.push_back(std::move(piece));
    }
    if (!beyond.AllUEquipData.empty()) {
        keepAside(SavePrefKey, "excess",
                  "the saved bag holds " + std::to_string(U_AllEquip.size() + beyond.AllUEquipData.size()) +
                      " pieces, more than its " + std::to_string(capacity) + "; loaded the first " +
                      std::to_string(capacity),
                  equipSaveJson(beyond));
    }
    if (clamped > 0) {
        log().warning(
            "saved equipment: " + firstClamp +
            (clamped > 1 ? " (and " + std::to_string(clamped - 1) + " more values clamped)" : std::string()));
    }
    if (dropped > 0 || clamped > 0) {
        keepAside(SavePrefKey, "unreadable",
                  "the saved equipment could not be read whole (" + std::to_string(dropped) +
                      " piece(s) or skill(s) out of range were left out, " + std::to_string(clamped) +
                      " value(s) clamped)");
    }
}

void C_Fight::keepAside(const std::string& key, const std::string& tag, const std::string& why,
                        const std::optional<platform::PrefValue>& value) {
    const std::string base = key + "." + tag + "-" + platform::formatLocalDateTime(wall().nowTicks());
    std::string aside = base;
    platform::PrefStore& prefs = this->prefs();
    try {
        for (int n = 2; prefs.hasKey(aside); ++n)
            aside = base + "-" + std::to_string(n);
        prefs.begin();
        if (value) {
            prefs.set(aside, *value);
        } else {
            prefs.copyEntry(key, aside);
        }
        prefs.commit();
        // The copy must have landed before a save replaces what it keeps.
        prefs.flush();
        if (std::exception_ptr late = prefs.takeLateFailure()) std::rethrow_exception(late);
        log().warning(why + "; kept it as " + aside);
    } catch (const std::exception& e) {
        try {
            prefs.rollback();
        } catch (const std::exception&) {
            // The store rolls back when it is closed.
        }
        // The next save writes it first, in its own transaction, before it replaces the key.
        std::optional<platform::PrefValue> kept = value;
        if (!kept) {
            try {
                const std::optional<platform::StoredEntry> row = prefs.entry(key);
                kept = row && row->value ? *row->value : platform::PrefValue(row ? row->raw : std::string());
            } catch (const std::exception&) {
                kept = std::string();
            }
        }
        unkeptCopies.emplace_back(aside, std::move(*kept));
        log().error(why + "; it could not be kept yet: " + std::string(e.what()) +
                    "; the next save keeps it as " + aside);
    }
}
