/*
 * Starts the game and replaces both fighters with hand-built ones, index 0 for the player and 1
 * for the enemy, then opens the fight screen and begins. Consent is stored before the host starts.
 */
#include "scene/busy_fight.h"

#include <memory>

#include "core/c_fight.h"
#include "scene/game_host.h"

void startBusyFight(GameHost& host) {
    host.prefs().setInt("agreeYSZC", 1);
    host.start();
    C_Fight& game = host.game();
    for (int where = 0; where < 2; ++where) {
        auto man = std::make_shared<BaseMan>();
        man->Where = where;
        man->isPlayerMan = where == 0;
        man->HpMax = 2'000'000;
        man->Hp = man->HpMax;
        // 40 for the player and 60 for the enemy, tiny beside two million life.
        man->Power = 40 + 20 * where;
        man->Attack_CD = 400;
        man->Crt = 30;
        man->Buffs[asInt(BuffSlot::Poison)] = 50;
        game.tFighter[static_cast<std::size_t>(where)] = man;
        game.showFighter(man);
    }
    if (game.image_ManPortrait[0]) game.image_ManPortrait[0]->picture = game.portraitOf(game.which_isU);
    if (game.image_ManPortrait[1]) game.image_ManPortrait[1]->picture = game.portraitOf(5);
    if (game.image_Main) game.image_Main->visible = false;
    if (game.image_Fight) game.image_Fight->visible = true;
    // Set by hand before the click that starts the fight.
    game.ifCanStartFight = true;
    game.click_StartFight();
}
