#include "scene/busy_fight.h"

#include <memory>

#include "core/c_fight.h"
#include "platform/scene.h"
#include "scene/game_host.h"

namespace {

// Frames the learn window and the main screen are shown before the player acts: a quick player's pace.
constexpr int kLookFrames = 20;

void makeBusy(BaseMan& man, int where, int hp) {
    man.HpMax = hp;
    man.Hp = hp;
    man.Power = 40 + 20 * where;
    man.Attack_CD = 400;
    man.Crt = 30;
    man.Buffs[asInt(BuffSlot::Poison)] = 50;
}

// Presses the shown button of that name, as a click would.
bool press(platform::Scene& scene, const char* name) {
    for (platform::Node* node : scene.findAll(name)) {
        auto* button = node->as<platform::Button>();
        if (button && button->interactable && node->shownInHierarchy()) {
            button->click();
            return true;
        }
    }
    return false;
}

}  // namespace

void startBusyFight(GameHost& host) {
    host.prefs().setInt("agreeYSZC", 1);
    host.start();
    C_Fight& game = host.game();
    for (int where = 0; where < 2; ++where) {
        auto man = makeHandle<BaseMan>();
        man->Where = where;
        man->isPlayerMan = where == 0;
        makeBusy(*man, where, 2'000'000);
        game.tFighter[static_cast<std::size_t>(where)] = man;
        game.showFighter(man);
    }
    if (game.view.image_ManPortrait[0])
        game.view.image_ManPortrait[0]->picture = game.portraitOf(game.which_isU);
    if (game.view.image_ManPortrait[1]) game.view.image_ManPortrait[1]->picture = game.portraitOf(5);
    if (game.view.image_Main) game.view.image_Main->visible = false;
    if (game.view.image_Fight) game.view.image_Fight->visible = true;
    game.ifCanStartFight = true;
    game.click_StartFight();
}

BusyRun::BusyRun(GameHost& host) : host_(host) {
    host.prefs().setInt("agreeYSZC", 1);
    host.start();
    host.game().click_FightSpeed(2);
}

void BusyRun::tend() {
    C_Fight& game = host_.game();
    if (!game.FightIsEnd) {
        if (game.fightSerial == busySerial_ || !game.tFighter[0] || !game.tFighter[1]) return;
        // The player cannot fall, and the enemy lasts about eight seconds of fight time.
        busySerial_ = game.fightSerial;
        makeBusy(*game.tFighter[0], 0, 2'000'000);
        makeBusy(*game.tFighter[1], 1, 9'000);
        game.showFighter(game.tFighter[0]);
        game.showFighter(game.tFighter[1]);
        ++fights_;
        return;
    }
    if (game.offerAwaitsChoice()) {
        if (++offerFrames_ < kLookFrames) return;
        offerFrames_ = 0;
        press(host_.scene(), "btn_LearnSkill");
        return;
    }
    // Any other window between fights (the offer at a map's start, striking skills) is passed over, and the
    // main screen starts the next run.
    if (++mainFrames_ < kLookFrames) return;
    mainFrames_ = 0;
    if (game.view.image_Main && game.view.image_Main->shownInHierarchy()) game.click_Map_Start();
}
