// The removal window: a random part of the learn pool from which the player strikes a few skills per run.

#include <algorithm>
#include <memory>
#include <string>

#include "core/c_fight.h"
#include "platform/random.h"

namespace {

const platform::Color kUnmarked = platform::Color::rgb255(140, 220, 120);
const platform::Color kMarked = platform::Color::rgb255(160, 160, 160);

// Colours the button, the image or both, whichever the node carries; an entry without a node is
// left alone.
void setEntryColour(SkillInfo_SelfUI& entry, platform::Color colour) {
    if (!entry.node) return;
    if (auto* button = entry.node->as<platform::Button>()) button->color = colour;
    if (auto* image = entry.node->as<platform::Image>()) image->color = colour;
}

}  // namespace

// Draws without repetition: a chosen number leaves the candidates. From 0 to 4, drawing place 1
// gives 1 and leaves 0, 2, 3, 4; drawing place 1 again gives 2. The result is shorter than getHow
// when the candidates run out.
std::vector<int> C_Fight::getRandomNeed(int getHow, int maxLength) {
    std::vector<int> candidates;
    for (int i = 0; i < maxLength; ++i)
        candidates.push_back(i);
    std::vector<int> result;
    for (int k = 0; k < getHow && !candidates.empty(); ++k) {
        const int at = random().range(0, static_cast<int>(candidates.size()));
        result.push_back(candidates[static_cast<std::size_t>(at)]);
        candidates.erase(candidates.begin() + at);
    }
    return result;
}

void C_Fight::show_DestroySkill() {
    // Cleared before cleanDestroyAllSkill, which would otherwise strike the marked skills from the
    // pool; here it only has to remove the old entries.
    which_DestroySkills.clear();
    cleanDestroyAllSkill();
    if (whichWorld == 0) {
        // Division cuts toward zero: map 0 allows 2 removals out of 16 shown, map 3 allows 3 out
        // of 22, and map 5 allows 4 out of 26.
        DestroySkill_Max = (tMap_Select - 3) / 2 + 3;
        DestroySkill_AppearHow = 2 * tMap_Select + 16;
    } else if (whichWorld == 2) {
        DestroySkill_Max = 3;
        DestroySkill_AppearHow = 30;
    } else {
        DestroySkill_Max = 2;
        DestroySkill_AppearHow = 20;
    }
    if (view.Image_DestroySkill) view.Image_DestroySkill->visible = true;
    view.images_AllDestroySkillInfo.clear();
    // A pool smaller than the window shows every pool skill once.
    for (int p : getRandomNeed(DestroySkill_AppearHow, static_cast<int>(allLearnSkill.size()))) {
        // The entry keeps p, its place in allLearnSkill, so the pool must not be reordered or
        // shortened while the window is open.
        Add_OneDestroySkill(allLearnSkill[static_cast<std::size_t>(p)], p);
    }
    const int n = static_cast<int>(view.images_AllDestroySkillInfo.size());
    if (view.Content_DestroySkill) {
        // Each started row adds 120 to a base of 30: 24 entries need 6 rows and 750, while 26 need
        // 7 rows and 870.
        view.Content_DestroySkill->contentSize = {
            550.0f, static_cast<float>((n / 4) * 120 + (n % 4 == 0 ? 30 : 150))};
    }
    if (view.text_AlreadySelect_Destroy)
        view.text_AlreadySelect_Destroy->text = "已选 0/" + std::to_string(DestroySkill_Max);
}

void C_Fight::Add_OneDestroySkill(const SkillPtr& tSkill, int isWhich) {
    SkillInfo_SelfUI entry;
    entry.isWhich = isWhich;
    if (view.pf_Image_DestroySkillInfo && view.Content_DestroySkill && view.Content_DestroySkill->node()) {
        entry.node = scene().instantiate(*view.pf_Image_DestroySkillInfo, *view.Content_DestroySkill->node());
        entry.node->scale = {1.0f, 1.0f};
        if (platform::Node* name = entry.node->find("text_Name"))
            entry.text_Name = name->as<platform::Label>();
        if (platform::Node* lv = entry.node->find("text_Lv")) entry.text_Lv = lv->as<platform::Label>();
        // Four entries to a row, filling the content from its top.
        const int index = static_cast<int>(view.images_AllDestroySkillInfo.size());
        // Entry 5 sits in column 1 of row 1, at x -69 and y 190.
        entry.node->position = {-206.0f + 137.0f * static_cast<float>(index % 4),
                                310.0f - 120.0f * static_cast<float>(index / 4)};
    }
    if (entry.text_Name) entry.text_Name->text = tSkill->Name;
    if (entry.text_Lv) entry.text_Lv->text = "";
    setEntryColour(entry, kUnmarked);
    const std::size_t slot = view.images_AllDestroySkillInfo.size();
    // Added even without a node, so the size of the list still gives the next entry its place.
    view.images_AllDestroySkillInfo.push_back(entry);
    if (entry.node) {
        if (auto* button = entry.node->as<platform::Button>()) {
            // Captures the place in the list and not a reference, because later additions may move
            // the entries. The mark must also land on the stored entry, not on the local copy. The
            // size test covers a list that has been cleared since.
            button->onClick = [this, slot, tSkill] {
                if (slot < view.images_AllDestroySkillInfo.size()) {
                    click_DestroySkill_ShowSkillInfo(view.images_AllDestroySkillInfo[slot], tSkill);
                }
            };
        }
    }
}

void C_Fight::click_DestroySkill_ShowSkillInfo(SkillInfo_SelfUI& tImage, const SkillPtr& tSkill) {
    // setInfo runs before Info is read. The text is shown for every click, even when the limit
    // prevents a mark.
    tSkill->setInfo();
    if (view.text_SkillInfo_DestroySkill) view.text_SkillInfo_DestroySkill->text = tSkill->Info;
    if (tImage.isSelect) {
        tImage.isSelect = false;
        setEntryColour(tImage, kUnmarked);
        // The mark is found by pool place, as the order of which_DestroySkills is the order of the
        // clicks.
        auto it = std::find(which_DestroySkills.begin(), which_DestroySkills.end(), tImage.isWhich);
        if (it != which_DestroySkills.end()) which_DestroySkills.erase(it);
    } else if (static_cast<int>(which_DestroySkills.size()) < DestroySkill_Max) {
        tImage.isSelect = true;
        setEntryColour(tImage, kMarked);
        which_DestroySkills.push_back(tImage.isWhich);
    }
    if (view.text_AlreadySelect_Destroy) {
        view.text_AlreadySelect_Destroy->text =
            "已选 " + std::to_string(which_DestroySkills.size()) + "/" + std::to_string(DestroySkill_Max);
    }
}

void C_Fight::click_CloseShowDestroySkill() {
    // The marks take effect here. The struck entries must leave allLearnSkill before show_Learn
    // draws its offers.
    cleanDestroyAllSkill();
    if (view.Image_DestroySkill) view.Image_DestroySkill->visible = false;
    show_Learn();
}

// Strikes the marked skills and then takes down the window's entries. Both lists end empty, so a
// second call changes neither the pool nor the scene's entries.
void C_Fight::cleanDestroyAllSkill() {
    // Names first: removing one entry would shift the positions of the others.
    std::vector<std::string> names;
    for (int p : which_DestroySkills) {
        if (p >= 0 && static_cast<std::size_t>(p) < allLearnSkill.size()) {
            names.push_back(allLearnSkill[static_cast<std::size_t>(p)]->Name);
        }
    }
    for (const std::string& name : names) {
        // Each marked name removes the first entry that carries it; two marked entries of the same
        // name remove two.
        auto it = std::find_if(allLearnSkill.begin(), allLearnSkill.end(),
                               [&](const SkillPtr& s) { return s->Name == name; });
        if (it != allLearnSkill.end()) allLearnSkill.erase(it);
    }
    for (SkillInfo_SelfUI& entry : view.images_AllDestroySkillInfo) {
        // The nodes go before the list is cleared, since the list holds the pointers used to reach
        // them.
        if (entry.node) scene().destroy(entry.node);
    }
    view.images_AllDestroySkillInfo.clear();
    which_DestroySkills.clear();
    if (view.text_SkillInfo_DestroySkill) view.text_SkillInfo_DestroySkill->text = "可以点击一个来查看详情";
}
