// The roster window: the grid of all 247 roster entries, the details of one entry, buying met minions,
// buying bosses whose minions are all owned, and choosing the fighter to play.
// Index: helpers; opening and the grid; details; buy or select; the two purchase windows; closing.

#include <string>

#include "core/c_fight.h"

namespace {

const platform::Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};

// The grid: four entries to a row, each cell 149 wide and 121 tall, filling the content from its top.
constexpr float kCellWidth = 149.0f;
constexpr float kCellHeight = 121.0f;
constexpr int kColumns = 4;

void setText(platform::Label* label, const std::string& text) {
    if (label) label->text = text;
}

void setShown(platform::Node* node, bool shown) {
    if (node) node->visible = shown;
}

// The tint belongs to the node and the picture to the image, so an image without a node still gets
// its picture.
void showPicture(platform::Image* image, const std::string& picture, platform::Color tint) {
    if (!image) return;
    image->picture = picture;
    if (image->node()) image->node()->tint = tint;
}

bool inRoster(int entry) {
    return entry >= 0 && entry < C_Fight::kRosterSize;
}

}  // namespace

void C_Fight::click_ShowBuyMan() {
    // Also destroys the cells of an earlier opening. show_BuyMan only clears its list, so without
    // this call old cells would stay in the scene under the new ones.
    close_AllMainScene();
    show_BuyMan();
}

void C_Fight::show_BuyMan() {
    // The window opens on the details of the fighter in use.
    BuyMan_isShowingWhich = which_isU;
    show_Gold_buyMan();
    setShown(view.Image_BuyMan, true);
    show_BuyMan_Info();
    view.images_All_Buy_Man.clear();
    // Cells are added in roster order, so a cell's place in the list equals its roster number;
    // show_BuyManEntry depends on that.
    for (int which = 0; which < kRosterSize; ++which)
        Add_BuyManOne(which);
    // A fixed height: 247 entries take 62 rows of 121, which is 7502. It has to be changed along
    // with the roster size or the cell height.
    if (view.Content_BuyMan) view.Content_BuyMan->contentSize = {596.0f, 7510.0f};
}

void C_Fight::Add_BuyManOne(int which) {
    SelfUI_BuyMan entry;
    if (view.pf_Image_Buy_Man && view.Content_BuyMan && view.Content_BuyMan->node()) {
        entry.node = scene().instantiate(*view.pf_Image_Buy_Man, *view.Content_BuyMan->node());
        entry.node->scale = {1.0f, 1.0f};
        // The centre of the first row, half a cell below the top edge, with positions measured
        // from the middle of the content.
        const float top = view.Content_BuyMan->size.y / 2 - kCellHeight / 2;
        // The -1.5 centres the four columns around 0. Entry 6 is in column 2 and row 1: x is 74.5
        // and y is 121 below the first row.
        entry.node->position = {(static_cast<float>(which % kColumns) - 1.5f) * kCellWidth,
                                top - kCellHeight * static_cast<float>(which / kColumns)};
        if (platform::Node* man = entry.node->find("image_Man")) {
            entry.image_Man = man;
            if (auto* button = man->as<platform::Button>()) {
                button->picture = portraitOf(which);
                button->onClick = [this, which] { click_BuyMan_One(which); };
            }
        }
        entry.image_PriceIcon = entry.node->find("image_PriceIcon");
        if (platform::Node* price = entry.node->find("text_Price"))
            entry.text_Price = price->as<platform::Label>();
        if (platform::Node* button = entry.node->find("btn_BuyOrUsed")) {
            entry.btn_BuyOrUsed = button->as<platform::Button>();
            if (entry.btn_BuyOrUsed) entry.btn_BuyOrUsed->onClick = [this, which] { click_BuyOrUsed(which); };
        }
    }
    // Stored before show_BuyManEntry runs, which looks the cell up by number and would return at
    // its size test otherwise.
    view.images_All_Buy_Man.push_back(entry);
    show_BuyManEntry(which);
}

// Unmet entries are dark silhouettes.
void C_Fight::show_BuyManEntry(int which) {
    // The list is empty while the window is closed, so a call at that time changes nothing.
    if (!inRoster(which) || static_cast<std::size_t>(which) >= view.images_All_Buy_Man.size()) return;
    SelfUI_BuyMan& entry = view.images_All_Buy_Man[static_cast<std::size_t>(which)];
    const auto i = static_cast<std::size_t>(which);
    if (entry.image_Man) entry.image_Man->tint = If_Buy_tMan_Appear[i] == 1 ? platform::kWhite : kBlack;
    // Unmet is tested first and hides ownership and price alike. Each branch sets the icon as well
    // as the text, because a cell is redrawn in place after a purchase or a switch.
    if (If_Buy_tMan_Appear[i] != 1) {
        setShown(entry.image_PriceIcon, false);
        setText(entry.text_Price, "未知");
    } else if (If_Buy_tMan[i] == 1) {
        setText(entry.text_Price, which == which_isU ? "当前" : "选用");
        setShown(entry.image_PriceIcon, false);
    } else {
        setText(entry.text_Price, std::to_string(BuyMan_Price[i]));
        setShown(entry.image_PriceIcon, true);
    }
}

void C_Fight::show_Gold_buyMan() {
    setText(view.text_Gold_BuyMan, std::to_string(tGold));
}

void C_Fight::click_BuyMan_One(int which) {
    if (!inRoster(which)) return;
    // Changes only the entry on show; the fighter in use stays which_isU.
    BuyMan_isShowingWhich = which;
    show_BuyMan_Info();
}

void C_Fight::show_BuyMan_Info() {
    const int s = BuyMan_isShowingWhich;
    if (!inRoster(s)) return;
    const auto i = static_cast<std::size_t>(s);
    if (If_Buy_tMan_Appear[i] == 1) {
        showPicture(view.Image_BuyMan_tMan, portraitOf(s), platform::kWhite);
        setText(view.BuyMan_ManInfo[0], std::to_string(Man_HpMax[i]));
        setText(view.BuyMan_ManInfo[1], std::to_string(Man_Power[i]));
        setText(view.BuyMan_ManInfo[2], std::to_string(Man_AttCD[i]) + "%");
        setText(view.BuyMan_ManInfo[3], std::to_string(Man_Crt[i]));
        setText(view.BuyMan_ManInfo[4], std::to_string(Man_Evd[i]));
        // Either skill may be absent. With neither the text is empty, which clears the skills of
        // the entry shown before.
        std::string skills;
        if (Man_Skill_0[i]) skills += Man_Skill_0[i]->Name + "：" + Man_Skill_0[i]->Info + "\n";
        if (Man_Skill_1[i]) skills += Man_Skill_1[i]->Name + "：" + Man_Skill_1[i]->Info;
        setText(view.BuyMan_ManInfo[5], skills);
    } else {
        // The portrait is kept but blackened, and no figure of an unmet entry is revealed.
        showPicture(view.Image_BuyMan_tMan, portraitOf(s), kBlack);
        for (std::size_t k = 0; k < 5; ++k)
            setText(view.BuyMan_ManInfo[k], "???");
        setText(view.BuyMan_ManInfo[5], "该角色未知");
    }
}

// One button with three outcomes: an unmet entry gives news, an unowned one opens its purchase
// window, and an owned one becomes the fighter in use.
void C_Fight::click_BuyOrUsed(int which) {
    if (!inRoster(which)) return;
    const auto i = static_cast<std::size_t>(which);
    // Set before a purchase window opens, because the windows and the buyShown methods take their
    // entry from this field and not from a parameter.
    BuyMan_isShowingWhich = which;
    show_BuyMan_Info();
    if (If_Buy_tMan_Appear[i] != 1) {
        show_News("暂没遇到该角色");
        return;
    }
    if (If_Buy_tMan[i] != 1) {
        if (which >= kFirstBoss) {
            show_BuyMan_Boss();
        } else {
            show_BuyMan_Minion();
        }
        return;
    }
    // The fighter already in use needs no switch, save or news.
    if (which == which_isU) return;
    const int old = which_isU;
    which_isU = which;
    BuyMan_isShowingWhich = which;
    // Both cells are redrawn after which_isU has changed, since show_BuyManEntry compares against
    // it: the old one turns selectable and the new one current.
    show_BuyManEntry(old);
    show_BuyManEntry(which);
    show_BuyMan_Info();
    hooks.Save();
    show_News("成功切换！");
}

// Only shows the price and the picture; buyShownMinion takes the gold.
void C_Fight::show_BuyMan_Minion() {
    const int s = BuyMan_isShowingWhich;
    if (!inRoster(s)) return;
    setShown(view.image_BuyMan_Minion, true);
    showPicture(view.image_BuyMan_Minion_tMan, portraitOf(s), platform::kWhite);
    setText(view.text_BuyMan_Minion_Price,
            "花费 " + std::to_string(BuyMan_Price[static_cast<std::size_t>(s)]) + " ");
}

void C_Fight::show_BuyMan_Boss() {
    const int s = BuyMan_isShowingWhich;
    if (s < kFirstBoss || s >= kRosterSize) return;
    setShown(view.image_BuyMan_Boss, true);
    showPicture(view.image_BuyMan_Boss_tMan, portraitOf(s), platform::kWhite);
    setText(view.text_BuyMan_Boss_Price,
            "花费 " + std::to_string(BuyMan_Price[static_cast<std::size_t>(s)]) + " ");
    // All pictures are hidden first, as the boss shown before may have needed more minions than
    // this one.
    for (platform::Image* picture : view.image_BuyMan_Boss_tNeedMan) {
        if (picture && picture->node()) picture->node()->visible = false;
    }
    const auto group = static_cast<std::size_t>(s - kFirstBoss);
    // A boss beyond the table has no required minions, and buyShownBoss asks for none either.
    if (group >= BuyBoss_needMan.size()) return;
    const std::vector<std::int32_t>& needed = BuyBoss_needMan[group];
    // Shows no more minions than there are pictures, while buyShownBoss checks the whole list.
    for (std::size_t j = 0; j < needed.size() && j < view.image_BuyMan_Boss_tNeedMan.size(); ++j) {
        const int m = needed[j];
        if (!inRoster(m)) continue;
        const bool met = If_Buy_tMan_Appear[static_cast<std::size_t>(m)] == 1;
        const bool owned = met && If_Buy_tMan[static_cast<std::size_t>(m)] == 1;
        if (platform::Image* picture = view.image_BuyMan_Boss_tNeedMan[j]) {
            if (picture->node()) picture->node()->visible = true;
            showPicture(picture, portraitOf(m), met ? platform::kWhite : kBlack);
        }
        setText(view.text_BuyMan_Boss_ifHave[j], owned ? "已拥有" : "未拥有");
    }
}

// Pays for roster entry s and marks it owned, with the entry, the save and the news; false (with the news)
// when the gold does not reach its price. The purchase's sound is the flow's (game/windows.cpp).
bool C_Fight::buyRosterEntry(int s) {
    // The number is not checked here: callers must pass one inside the roster, as buyShownMinion
    // and buyShownBoss do.
    const auto i = static_cast<std::size_t>(s);
    // Gold equal to the price is enough and leaves 0.
    if (tGold < BuyMan_Price[i]) {
        show_News("金币不足！");
        return false;
    }
    tGold -= BuyMan_Price[i];
    show_Gold_buyMan();
    // Gold and ownership are both changed before the cell is redrawn and the save is made, so both
    // reflect the finished purchase.
    If_Buy_tMan[i] = 1;
    show_BuyManEntry(s);
    hooks.Save();
    show_News("购买成功！");
    return true;
}

bool C_Fight::buyShownMinion() {
    const int s = BuyMan_isShowingWhich;
    // The price is only looked at for a valid entry. A failed purchase leaves the window open.
    if (!inRoster(s) || !buyRosterEntry(s)) return false;
    click_BuyMan_Minion_No();
    return true;
}

bool C_Fight::buyShownBoss() {
    const int s = BuyMan_isShowingWhich;
    if (s < kFirstBoss || s >= kRosterSize) return false;
    const auto group = static_cast<std::size_t>(s - kFirstBoss);
    if (group < BuyBoss_needMan.size()) {
        // The minions are checked before the gold, so a missing one is reported even when the gold
        // is short too. A number outside the roster counts as not owned.
        for (const std::int32_t m : BuyBoss_needMan[group]) {
            if (!inRoster(m) || If_Buy_tMan[static_cast<std::size_t>(m)] != 1) {
                show_News("未达到购买条件！");
                return false;
            }
        }
    }
    if (!buyRosterEntry(s)) return false;
    click_BuyMan_Boss_No();
    return true;
}

void C_Fight::click_BuyMan_Minion_No() {
    setShown(view.image_BuyMan_Minion, false);
}

void C_Fight::click_BuyMan_Boss_No() {
    setShown(view.image_BuyMan_Boss, false);
}

// The main screen's top bar follows the purchases made in the window.
void C_Fight::click_CloseShowBuyMan() {
    // close_AllMainScene also calls this with the window closed; the list is then empty and no
    // node is destroyed.
    for (const SelfUI_BuyMan& entry : view.images_All_Buy_Man) {
        if (entry.node) scene().destroy(entry.node);
    }
    view.images_All_Buy_Man.clear();
    setShown(view.Image_BuyMan, false);
    show_MainCurrencies();
}
