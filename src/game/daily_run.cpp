// The daily challenge's run: its day's map and stream, its start with the normal game's progress set aside,
// the choices it records, and its end, which brings the progress back, records the run and scores the day.
// Index: the day; setting aside and back; the start; the choices; the end; the main screen's button.

#include "game/daily_run.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "core/c_fight.h"
#include "persistence/run_history.h"
#include "platform/clock.h"
#include "platform/log.h"

namespace {

// FNV-1a: the day's text is the whole seed.
std::uint64_t daySeed(const std::string& date) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (unsigned char c : "daily " + date) {
        h ^= c;
        h *= 0x100000001b3ull;
    }
    return h;
}

DailyAside takeAside(const C_Fight& f, const platform::Random::State& random) {
    DailyAside a;
    a.whichWorld = f.whichWorld;
    a.tMap_Select = f.tMap_Select;
    a.tMap_ZuiQian = f.tMap_ZuiQian;
    a.tMapPass_ZuiQian = f.tMapPass_ZuiQian;
    a.which_isU = f.which_isU;
    a.tGold = f.tGold;
    a.tEquipSuiPian = f.tEquipSuiPian;
    a.EnemyLv = f.EnemyLv;
    a.reRolls = f.if_HaveWatchAd_ReadomLearn;
    a.reRollsMax = f.if_HaveWatchAd_ReadomLearn_Max;
    a.XunLian_Lv = f.XunLian_Lv;
    a.If_Buy_tMan_Appear = f.If_Buy_tMan_Appear;
    a.num_otherWorld_TongGuan = f.num_otherWorld_TongGuan;
    a.tEnemySet = f.tEnemySet;
    a.random = random;
    a.saving = f.saving;
    return a;
}

void putBack(C_Fight& f, const DailyAside& a) {
    f.whichWorld = a.whichWorld;
    f.tMap_Select = a.tMap_Select;
    f.tMap_ZuiQian = a.tMap_ZuiQian;
    f.tMapPass_ZuiQian = a.tMapPass_ZuiQian;
    f.which_isU = a.which_isU;
    f.tGold = a.tGold;
    f.tEquipSuiPian = a.tEquipSuiPian;
    f.EnemyLv = a.EnemyLv;
    f.if_HaveWatchAd_ReadomLearn = a.reRolls;
    f.if_HaveWatchAd_ReadomLearn_Max = a.reRollsMax;
    f.XunLian_Lv = a.XunLian_Lv;
    f.If_Buy_tMan_Appear = a.If_Buy_tMan_Appear;
    f.num_otherWorld_TongGuan = a.num_otherWorld_TongGuan;
    f.tEnemySet = a.tEnemySet;
    if (f.setRandomInHost) f.setRandomInHost(a.random);
    f.saving = a.saving;
}

// The removal window's entries struck, by their place in it: the names that left the learn pool since the
// start, each matched to an entry that showed it.
std::vector<std::int32_t> struckEntries(const DailyRun& run, const std::vector<SkillPtr>& pool) {
    std::map<std::string, int> gone;
    for (const std::string& name : run.poolNames)
        ++gone[name];
    for (const SkillPtr& skill : pool)
        if (skill) --gone[skill->Name];
    std::vector<std::int32_t> strikes;
    for (std::size_t i = 0; i < run.removalNames.size(); ++i) {
        int& left = gone[run.removalNames[i]];
        if (left <= 0) continue;
        --left;
        strikes.push_back(static_cast<std::int32_t>(i));
    }
    return strikes;
}

}  // namespace

DailyDay dailyDay(const std::string& date) {
    platform::SeededRandom stream(daySeed(date));
    DailyDay day;
    day.map = stream.range(0, C_Fight::kFirstWorldMaps);
    day.random = *stream.state();
    return day;
}

std::string C_Fight::todayDate() const {
    return history::utcStamp(wall().nowTicks()).substr(0, 10);
}

bool C_Fight::startDailyRun(const std::string& date, std::string& why) {
    const std::optional<platform::Random::State> normal = random().state();
    const DailyDay day = dailyDay(date);
    if (!history::isUtcDay(date)) {
        why = "\"" + date + "\" is not a day YYYY-MM-DD";
    } else if (dailyRun) {
        why = "a daily challenge is already under way";
    } else if (!FightIsEnd || replaying) {
        why = "a fight is running";
    } else if (!normal || !setRandomInHost) {
        why = "the gameplay stream of this game cannot be set";
    } else if (static_cast<std::size_t>(day.map) >= tEnemySet_All.size()) {
        why = "the first world's line-ups are not loaded";
    }
    if (!why.empty()) return false;
    if (!setRandomInHost(day.random)) {
        why = "the gameplay stream of this game cannot be set";
        return false;
    }
    auto run = std::make_shared<DailyRun>();
    run->code.date = date;
    run->map = day.map;
    run->aside = takeAside(*this, *normal);
    dailyRun = run;
    saving = false;

    // The day's map of the first world, every map open to it, the starting fighter without training.
    whichWorld = 0;
    tMap_Select = day.map;
    tMap_ZuiQian = kFirstWorldMaps;
    which_isU = kStartingFighter;
    XunLian_Lv.fill(0);
    ifCanClickLearnSkill = false;
    close_AllMainScene();
    click_CloseShow_Daily();
    // Emptied first, the removal window holds entries after the start only when this run opened it.
    cleanDestroyAllSkill();
    click_Map_Start();
    // No advert bonus and no re-roll: every player of the day meets the same run.
    if (tMap_Select != 0) close_Show_Image_FirstADS();
    if_HaveWatchAd_ReadomLearn_Max = 0;
    show_text_if_HaveWatchAd_ReadomLearn();
    if (view.btn_if_HaveWatchAd_ReadomLearn) view.btn_if_HaveWatchAd_ReadomLearn->visible = false;
    // The enemy's bar names the run until its first enemy comes.
    if (view.text_Hp[1]) view.text_Hp[1]->text = "每日挑战";
    for (const SkillInfo_SelfUI& entry : view.images_AllDestroySkillInfo) {
        const auto at = static_cast<std::size_t>(entry.isWhich);
        run->removalNames.push_back(at < allLearnSkill.size() ? allLearnSkill[at]->Name : std::string());
    }
    if (!run->removalNames.empty()) {
        for (const SkillPtr& skill : allLearnSkill)
            run->poolNames.push_back(skill ? skill->Name : std::string());
    }
    return true;
}

// Before the fight starts: a fight that ends at once ends the run inside the choice.
void C_Fight::noteDailyChoice(int which) {
    if (!dailyRun) return;
    DailyRun& run = *dailyRun;
    if (!run.strikesTaken) {
        run.code.strikes = struckEntries(run, allLearnSkill);
        run.strikesTaken = true;
    }
    const auto phase =
        static_cast<std::int32_t>(platform::VirtualClock::frameAtTicks(clock().nowTicks()) % 3);
    run.code.choices.push_back(DailyChoice{which, phase});
}

void C_Fight::endDailyRun(RunResult result) {
    const std::shared_ptr<DailyRun> run = dailyRun;
    if (!run) return;
    DailyCode& code = run->code;
    code.position = std::max(EnemyLv, 0);
    // A fight given up while it ran counts as given up before it.
    if (result == RunResult::GiveUp && code.choices.size() > static_cast<std::size_t>(code.position))
        code.choices.resize(static_cast<std::size_t>(code.position));
    dailyLast =
        DailyResult{code.date, run->map, code.position, static_cast<std::int32_t>(code.choices.size())};
    dailyCode = encodeDailyCode(code);
    givingUp = false;

    // The record takes the daily run as it ended; the progress it set aside is back before it is saved.
    saving = run->aside.saving;
    noteRunEnd(result);
    runEnding.daily = true;
    putBack(*this, run->aside);
    dailyRun.reset();
    const bool scored = dailyScoreDate != code.date;
    if (scored) {
        dailyScoreDate = code.date;
        dailyScore = code.position;
    }
    setU(1);
    recordRunEnd();

    // The run's cards and removal window go with it.
    for (platform::Node* window : {view.image_LearnSkill, view.Image_DestroySkill, view.image_FirstADS})
        if (window) window->visible = false;
    if (view.image_Main) view.image_Main->visible = true;
    show_MapName();
    if (view.tSound_BGM_Fight) view.tSound_BGM_Fight->stop();
    play_Sound_BGM_Main();
    GameTitle_TimeByTimeChangeColor();
    show_DailyResult(scored, result);
    Save();
}

bool C_Fight::dailyOpen() const {
    return tMap_ZuiQian >= 1 && !dailyRun;
}

std::string C_Fight::dailyScoreText() const {
    if (dailyScoreDate.empty() || dailyScoreDate != todayDate()) return "今日未挑战";
    const auto map = static_cast<std::size_t>(dailyDay(dailyScoreDate).map);
    const int count = map < tEnemySet_All.size() ? tEnemySet_All[map][0] : 0;
    return "今日 " + std::to_string(dailyScore) + "/" + std::to_string(count);
}

void C_Fight::click_Daily_Start() {
    if (!dailyOpen() || (view.image_Main && !view.image_Main->visible)) {
        show_News(tMap_ZuiQian >= 1 ? "请先结束当前的挑战" : "通关第 1 世界后开放每日挑战");
        return;
    }
    std::string why;
    if (!startDailyRun(todayDate(), why)) {
        log().warning("the daily challenge could not start: " + why);
        show_News("每日挑战现在无法开始");
    }
}
