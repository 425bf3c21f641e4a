// Fight codes in the game: the statistics window's row that shows the last fight's code and copies it, and
// a code's fight played again in place of the run's fight.
// Index: the code of the last fight; the code row and its copy button; playing a code again.

#include <string>

#include "combat/code_text.h"
#include "combat/fight_code.h"
#include "core/c_fight.h"
#include "core/saturating.h"
#include "platform/log.h"

namespace {

void setShown(platform::Node* node, bool shown) {
    if (node) node->visible = shown;
}

// The screens and windows that would cover a replayed fight or take clicks meant for the run: hidden while
// it plays, shown again after it as they were.
platform::Node* replayCover(C_Fight& f, std::size_t i) {
    switch (i) {
        case 0:
            return f.view.image_Main;
        case 1:
            return f.view.image_LearnSkill;
        default:
            return f.view.Image_DestroySkill;
    }
}

}  // namespace

std::string C_Fight::lastFightCode() const {
    if (!lastFightStart.replayable) return {};
    return encodeFightCode(lastFightStart);
}

// Without the row (presentation off) the code is not even written: encoding it costs a short fight's worth.
void C_Fight::show_FightCode() {
    if (!view.node_FightCode && !view.text_FightCode) return;
    const std::string code = lastFightCode();
    setShown(view.node_FightCode, !code.empty());
    if (view.text_FightCode) view.text_FightCode->text = shortenedCode(code);
}

void C_Fight::click_Copy_FightCode() {
    const std::string code = lastFightCode();
    if (code.empty()) return;
    show_News(clipboard().setText(code) ? "复盘码已复制" : "复制失败");
}

void C_Fight::replayFight(const FightStart& start) {
    if (!FightIsEnd || replaying || !start.fighters[0] || !start.fighters[1]) {
        log().error("replayFight: a fight code is played only between fights; nothing was played");
        return;
    }
    replayAside = tFighter;
    replayAsideLv = EnemyLv;
    EnemyLv = --replayStamp;
    replaying = true;
    for (std::size_t side = 0; side < 2; ++side) {
        tFighter[side] = start.fighters[side]->Clone();
        if (view.slider_Hp[side])
            view.slider_Hp[side]->setMaxValue(static_cast<float>(tFighter[side]->HpMax));
        showFighter(tFighter[side]);
    }
    click_CloseShow_DamageCensus();
    for (std::size_t i = 0; i < replayCovered.size(); ++i) {
        platform::Node* cover = replayCover(*this, i);
        replayCovered[i] = cover && cover->visible;
        setShown(cover, false);
    }
    if (view.tSound_BGM_Main) view.tSound_BGM_Main->stop();
    if (view.tSound_BGM_Fight) view.tSound_BGM_Fight->play();
    // Ready to start as after a picked offer.
    ifCanStartFight = true;
}

// The fight ends as it ended where it was first played: the player's slot gets what a win or a loss puts
// there (the fight's own snapshot for a win before the last enemy, else a new fighter), so whatever still
// acts in the step that ended the fight sees the same fighters. The run comes back on the next tick.
void C_Fight::endReplay(bool won) {
    FightIsEnd = true;
    ifCanStartFight = false;
    const auto* row = currentLineUp();
    const bool midRun = row && sat::add(replayAsideLv, 1) < (*row)[0];
    if (won && midRun && tPlayer_YuanBen) {
        tFighter[0] = tPlayer_YuanBen->Clone();
    } else {
        hooks.setU(1);
    }
    timer().Wait(0.0, [this] { finishReplay(); });
}

// The screen keeps the replayed fight's end under its statistics; the run's fighters, windows and
// between-fight buttons are back as they were.
void C_Fight::finishReplay() {
    replaying = false;
    tFighter = replayAside;
    replayAside = {};
    EnemyLv = replayAsideLv;
    for (std::size_t i = 0; i < replayCovered.size(); ++i)
        setShown(replayCover(*this, i), replayCovered[i]);
    for (platform::Node* button : {view.btn_ShowManAllSkill, view.btn_GiveUp, view.btn_Help,
                                   view.btn_Setting_inFight, view.btn_show_DamageCensus})
        setShown(button, true);
    if (replayCovered[0]) {
        if (view.tSound_BGM_Fight) view.tSound_BGM_Fight->stop();
        if (view.tSound_BGM_Main) view.tSound_BGM_Main->play();
    }
    // The windows of the run come back first, so the statistics open over them.
    scene().raiseShownWindows();
    show_News(duelling ? "挑战结束" : "复盘结束");
    duelling = false;
    click_show_DamageCensus();
}
