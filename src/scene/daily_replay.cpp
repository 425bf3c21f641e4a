#include "scene/daily_replay.h"

#include "game/daily_code.h"
#include "game/daily_run.h"
#include "platform/clock.h"
#include "scene/duel.h"
#include "scene/game_host.h"

namespace {

// An hour of game time: a fight of a real run ends within about a minute, when sudden death has struck.
constexpr long long kMaxFightFrames = 216000;

// Marks the code's strikes in the removal window the run opened on and closes it.
void strike(C_Fight& g, const DailyCode& code) {
    for (std::size_t i = 0; i < code.strikes.size(); ++i) {
        const auto at = static_cast<std::size_t>(code.strikes[i]);
        if (at >= g.view.images_AllDestroySkillInfo.size())
            throw FightCodeError("the code's strike " + std::to_string(i) + " is not in the removal window");
        SkillInfo_SelfUI& entry = g.view.images_AllDestroySkillInfo[at];
        const auto skill = static_cast<std::size_t>(entry.isWhich);
        if (entry.isSelect || skill >= g.allLearnSkill.size())
            throw FightCodeError("the code strikes entry " + std::to_string(at) + " twice");
        g.click_DestroySkill_ShowSkillInfo(entry, g.allLearnSkill[skill]);
        if (!entry.isSelect)
            throw FightCodeError("the code strikes more skills than the removal window allows");
    }
    g.click_CloseShowDestroySkill();
}

}  // namespace

DailyResult replayDailyCode(const std::string& text) {
    const DailyCode code = decodeDailyCode(text);
    DuelWorker worker;
    GameHost& host = *worker.host;
    C_Fight& g = host.game();
    std::string why;
    if (!g.startDailyRun(code.date, why)) throw FightCodeError("its run cannot start: " + why);
    const bool removal = !g.dailyRun->removalNames.empty();
    if (!removal && !code.strikes.empty())
        throw FightCodeError("the code strikes skills on a map without any");
    if (removal) strike(g, code);
    platform::VirtualClock& clock = *host.virtualClock();
    for (std::size_t i = 0; i < code.choices.size(); ++i) {
        if (!g.dailyRun) throw FightCodeError("the code goes on after its run ended");
        if (!g.ifCanClickLearnSkill)
            throw FightCodeError("the code's run has no offer for choice " + std::to_string(i));
        // The next frame of the phase the fight began at: the clock only moves on.
        const std::int64_t now = clock.frame();
        clock.setFrame(now + ((code.choices[i].phase - now % 3) % 3 + 3) % 3);
        g.click_LearnSkill(code.choices[i].offer);
        for (long long frames = 0; !g.FightIsEnd; ++frames) {
            if (frames >= kMaxFightFrames) throw FightCodeError("a fight of the code's run does not end");
            host.frame();
        }
    }
    // Choices that end at an offer: the run was given up there.
    if (g.dailyRun) g.click_GiveUp();
    const DailyResult& reached = g.dailyLast;
    // The run played again records its own choices: they are the code's, or the code is not one the game
    // wrote (strikes out of order, a fight that did not start at its phase).
    DailyCode played = code;
    played.position = reached.position;
    if (encodeDailyCode(played) != g.dailyCode) throw FightCodeError("the code's choices do not fit its run");
    if (reached.position != code.position) {
        throw DailyCodeForged("its run reaches position " + std::to_string(reached.position) + ", not the " +
                              std::to_string(code.position) + " it claims");
    }
    return reached;
}
