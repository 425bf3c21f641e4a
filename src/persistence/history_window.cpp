// The history window: the last runs, newest first, one row each (where, how it ended, when, how far and
// what it paid); a run's skills with the replay of its last fight; and the charts page, the position each
// run reached and the share of fights won by the skills most fought with.
// Index: texts of a run; the window and its pages; the list; a run; the charts.

#include <algorithm>
#include <string>
#include <utility>

#include "combat/fight_code.h"
#include "core/c_fight.h"
#include "persistence/run_history.h"

namespace {

std::string placeOf(const RunRecord& run) {
    std::string place = run.world == 1   ? "破碎世界"
                        : run.world == 2 ? "遥远的征程"
                                         : "第 " + std::to_string(run.map + 1) + " 世界";
    return run.daily ? "每日 · " + place : place;
}

// "2027-01-01 04:15" of a stored "2027-01-01T04:15:20Z".
std::string shownDate(const std::string& date) {
    std::string shown = date.substr(0, 16);
    if (shown.size() > 10) shown[10] = ' ';
    return shown;
}

void setText(platform::Node* node, const std::string& name, const std::string& text) {
    platform::Node* child = node ? node->find(name) : nullptr;
    if (auto* label = child ? child->as<platform::Label>() : nullptr) label->text = text;
}

void setShown(platform::Node* node, bool shown) {
    if (node) node->visible = shown;
}

// A copy of one of the window's templates (a bar, a label) under `parent`, centred at `pos`, `size` large;
// with `text`, the label's text.
platform::Node* place(platform::Scene& scene, const char* name, platform::Node& parent, platform::Vec2 pos,
                      platform::Vec2 size, const std::string& text = "") {
    const platform::Node* tmpl = scene.getTemplate(name);
    if (!tmpl) return nullptr;
    platform::Node* node = scene.instantiate(*tmpl, parent);
    node->position = pos;
    if (auto* image = node->as<platform::Image>()) {
        image->size = size;
        image->radius = std::min(size.x, size.y) / 4;
    }
    if (auto* label = node->as<platform::Label>()) {
        label->size = size;
        label->text = text;
    }
    return node;
}

// A tab takes the look of the template of a current or another tab.
void tintTab(platform::Scene& scene, const char* tab, bool current) {
    const platform::Node* look = scene.getTemplate(current ? "pf_HistoryTab_Current" : "pf_HistoryTab_Other");
    platform::Node* node = scene.find(tab);
    if (!look || !node) return;
    auto* button = node->as<platform::Button>();
    const auto* lookButton = look->as<platform::Button>();
    if (button && lookButton) button->color = lookButton->color;
    platform::Node* caption = node->find("text");
    auto* label = caption ? caption->as<platform::Label>() : nullptr;
    const platform::Node* lookCaption = look->children().empty() ? nullptr : look->children().front().get();
    const auto* lookLabel = lookCaption ? lookCaption->as<platform::Label>() : nullptr;
    if (label && lookLabel) label->color = lookLabel->color;
}

void clearChildren(platform::Scene& scene, platform::Node* node) {
    if (!node) return;
    for (const auto& child : node->children())
        if (!child->pendingDestroy()) scene.destroy(child.get());
}

// The runs the list shows: the last kShownRuns, newest first.
std::size_t shownCount(const std::vector<RunRecord>& runs) {
    return std::min(runs.size(), static_cast<std::size_t>(history::kShownRuns));
}

}  // namespace

void C_Fight::click_Show_History() {
    platform::Node* window = scene().find("image_History");
    if (!window) return;
    window->visible = true;
    click_History_Page(0);
}

void C_Fight::click_CloseShow_History() {
    click_CloseShow_HistoryRun();
    clearChildren(scene(), scene().find("content_History"));
    setShown(scene().find("image_History"), false);
}

// Page 0 the list, any other the charts; the current tab is gold.
void C_Fight::click_History_Page(int which) {
    const bool list = which == 0;
    tintTab(scene(), "btn_History_List", list);
    tintTab(scene(), "btn_History_Charts", !list);
    setShown(scene().find("image_HistoryList"), list);
    setShown(scene().find("image_HistoryCharts"), !list);
    const std::vector<RunRecord>& runs = runHistory();
    if (!list) {
        platform::Node* positions = scene().find("node_HistoryPositions");
        platform::Node* skills = scene().find("node_HistorySkills");
        clearChildren(scene(), positions);
        clearChildren(scene(), skills);
        setShown(scene().find("text_HistoryCharts_Empty"), runs.empty());
        for (const char* name : {"node_HistoryPositions", "text_HistoryPositions_Title",
                                 "text_HistoryPositions_Caption", "text_HistorySkills_Title"})
            setShown(scene().find(name), !runs.empty());
        if (runs.empty() || !positions || !skills) return;

        // Oldest of the shown runs at the left; cleared runs gold, lost ones blue, given-up ones grey.
        const std::size_t n = shownCount(runs);
        const auto first = runs.end() - static_cast<std::ptrdiff_t>(n);
        int best = 1;
        int cleared = 0;
        for (auto it = first; it != runs.end(); ++it) {
            best = std::max(best, it->position);
            cleared += it->result == RunResult::Cleared ? 1 : 0;
        }
        const float slot = 540.0f / static_cast<float>(n);
        const float width = std::max(slot * 0.7f, 2.0f);
        for (std::size_t i = 0; i < n; ++i) {
            const RunRecord& run = *(first + static_cast<std::ptrdiff_t>(i));
            const float height =
                std::max(4.0f, 180.0f * static_cast<float>(run.position) / static_cast<float>(best));
            const char* bar = run.result == RunResult::Cleared ? "image_HistoryBar_Cleared"
                              : run.result == RunResult::Lost  ? "image_HistoryBar_Lost"
                                                               : "image_HistoryBar_GiveUp";
            place(scene(), bar, *positions,
                  {-270.0f + slot * (static_cast<float>(i) + 0.5f), -90.0f + height / 2}, {width, height});
        }
        setText(scene().find("image_HistoryCharts"), "text_HistoryPositions_Caption",
                "最近 " + std::to_string(n) + " 局 · 最远 " + std::to_string(best) + " · 通关 " +
                    std::to_string(cleared) + " 局");

        // The ten skills with most fights, a row each: name, the share won as a bar, the figures.
        const std::vector<history::SkillFights> bySkill = history::fightsBySkill(runs, 10);
        for (std::size_t i = 0; i < bySkill.size(); ++i) {
            const history::SkillFights& entry = bySkill[i];
            const float y = 180.0f - 40.0f * static_cast<float>(i);
            const double rate = static_cast<double>(entry.wins) / entry.fights;
            place(scene(), "text_HistorySkill_Name", *skills, {-200, y}, {170, 32}, entry.name);
            place(scene(), "image_HistorySkill_Track", *skills, {20, y}, {250, 22});
            const float filled = std::max(2.0f, static_cast<float>(250.0 * rate));
            place(scene(), "image_HistorySkill_Won", *skills, {20 - 125 + filled / 2, y}, {filled, 22});
            place(scene(), "text_HistorySkill_Figures", *skills, {220, y}, {140, 32},
                  std::to_string(static_cast<int>(rate * 100 + 0.5)) + "% " + std::to_string(entry.fights) +
                      "战");
        }
        return;
    }

    platform::Node* content = scene().find("content_History");
    platform::Node* row = scene().getTemplate("pf_HistoryRow");
    clearChildren(scene(), content);
    setShown(scene().find("text_HistoryEmpty"), runs.empty());
    auto* scroll = content ? content->as<platform::ScrollContent>() : nullptr;
    if (!scroll || !row) return;
    const std::size_t n = shownCount(runs);
    for (std::size_t i = 0; i < n; ++i) {
        const RunRecord& run = runs[runs.size() - 1 - i];
        platform::Node* node = scene().instantiate(*row, *content);
        node->position = {0.0f, scroll->size.y / 2 - 60.0f - static_cast<float>(i) * 112.0f};
        setText(node, "text_HistoryTitle", placeOf(run) + " · " + history::resultWord(run.result));
        setText(node, "text_HistoryDate", shownDate(run.date));
        setText(node, "text_HistoryPosition", "位置 " + std::to_string(run.position));
        setText(node, "text_HistoryGold", "金币 +" + std::to_string(run.gold));
        if (auto* button = node->as<platform::Button>())
            button->onClick = [this, i] { click_History_Run(static_cast<int>(i)); };
    }
    scroll->offset = {0.0f, 0.0f};
    scroll->contentSize = {600.0f, static_cast<float>(n) * 112.0f + 10.0f};
}

// `which` counts from the newest run shown.
void C_Fight::click_History_Run(int which) {
    const std::vector<RunRecord>& runs = runHistory();
    if (which < 0 || static_cast<std::size_t>(which) >= shownCount(runs)) return;
    historyShowing = static_cast<std::int32_t>(runs.size()) - 1 - which;
    const RunRecord& run = runs[static_cast<std::size_t>(historyShowing)];
    platform::Node* window = scene().find("image_HistoryRun");
    if (!window) return;
    setText(
        window, "text_HistoryRunTitle",
        placeOf(run) + " · " + history::resultWord(run.result) + " · 位置 " + std::to_string(run.position));
    setText(window, "text_HistoryRunInfo",
            shownDate(run.date) + " · 角色 " + std::to_string(run.fighter) + " · 金币 +" +
                std::to_string(run.gold));
    // Two columns from the top; what does not fit is counted on the last place.
    platform::Node* grid = window->find("node_HistoryRunSkills");
    clearChildren(scene(), grid);
    setShown(window->find("text_HistoryRunNoSkills"), run.skills.empty());
    constexpr std::size_t kPlaces = 28;
    for (std::size_t i = 0; grid && i < run.skills.size() && i < kPlaces; ++i) {
        const auto& [name, lv] = run.skills[i];
        const bool last = i + 1 == kPlaces && run.skills.size() > kPlaces;
        place(scene(), "text_HistoryRunSkill", *grid,
              {i % 2 == 0 ? -135.0f : 135.0f, -40.0f * static_cast<float>(i / 2)}, {260, 40},
              last ? "还有 " + std::to_string(run.skills.size() - kPlaces + 1) + " 个"
                   : name + " " + std::to_string(lv) + "级");
    }
    if (platform::Node* replay = window->find("btn_History_Replay")) {
        if (auto* button = replay->as<platform::Button>()) button->interactable = !run.code.empty();
    }
    window->visible = true;
}

void C_Fight::click_CloseShow_HistoryRun() {
    historyShowing = -1;
    setShown(scene().find("image_HistoryRun"), false);
}

// Plays the run's last fight where the host can (virtual time); elsewhere its code goes to the clipboard.
void C_Fight::click_History_Replay() {
    const std::vector<RunRecord>& runs = runHistory();
    if (historyShowing < 0 || static_cast<std::size_t>(historyShowing) >= runs.size()) return;
    const std::string code = runs[static_cast<std::size_t>(historyShowing)].code;
    if (code.empty() || !FightIsEnd || replaying) return;
    FightStart start;
    try {
        start = decodeFightCode(code);
    } catch (const FightCodeError&) {
        show_News("这场战斗无法重播");
        return;
    }
    click_CloseShow_History();
    if (replayInHost && replayInHost(start)) return;
    click_Show_History();
    show_News(clipboard().setText(code) ? "复盘码已复制" : "复制失败");
}
