// The history window (战绩): the main screen's button, two tabs (the list of the last runs and the charts),
// the list's row template, the charts' two areas, and the window of one run's skills with its replay.
// Index: the main-screen button; the window and its pages; the row template; the run window; bindings.

#include <memory>

#include "core/c_fight.h"
#include "scene/game_scene.h"
#include "scene/palette.h"
#include "scene/scene_builder.h"

using platform::Node;
namespace palette = scene::palette;

namespace {

// Rows and the charts' tracks: a shade of the panel, so they read as parts of it.
const platform::Color kRowColor = platform::Color::rgb255(236, 226, 206);

// One row of the run list, kept as a template with blank labels to be filled in per run. The
// button is the widget of the row's root node, so the whole 580 x 100 area is the click target
// rather than a part of it.
void buildRowTemplate(platform::Scene& scene) {
    auto row = std::make_unique<Node>("pf_HistoryRow");
    auto button = std::make_unique<platform::Button>();
    button->size = {580, 100};
    button->color = kRowColor;
    button->radius = palette::kButtonRadius;
    row->setWidget(std::move(button));
    // The left labels span -280 to 60 and the right ones 70 to 270, inside a row that runs from
    // -290 to 290. Widening either column by more than 10 towards the middle makes them overlap.
    scene::addLabel(*row, "text_HistoryTitle", "", {-110, 20}, {340, 40}, palette::kBodySize, palette::kInk,
                    platform::Align::Left);
    scene::addLabel(*row, "text_HistoryDate", "", {-110, -24}, {340, 32}, palette::kSmallSize,
                    palette::kMuted, platform::Align::Left);
    scene::addLabel(*row, "text_HistoryPosition", "", {170, 20}, {200, 40}, palette::kBodySize, palette::kInk,
                    platform::Align::Right);
    scene::addLabel(*row, "text_HistoryGold", "", {170, -24}, {200, 32}, palette::kSmallSize, palette::kMuted,
                    platform::Align::Right);
    // The scene takes ownership here, so the row must be complete by now; the local pointer is
    // empty afterwards.
    scene.addTemplate(std::move(row));
}

// The pieces the controller places on the charts and in a run's window, and the looks of the tabs.
void buildPieceTemplates(platform::Scene& scene) {
    // Only the colour is set: a bar's length depends on the figures it shows, so its size has to
    // be given when it is placed.
    const auto bar = [&scene](const char* name, platform::Color color) {
        auto node = std::make_unique<Node>(name);
        auto image = std::make_unique<platform::Image>();
        image->color = color;
        node->setWidget(std::move(image));
        scene.addTemplate(std::move(node));
    };
    // The three outcomes differ in nothing but name and colour, so the outcome of a run is shown
    // by which template is picked.
    bar("image_HistoryBar_Cleared", palette::kGold);
    bar("image_HistoryBar_Lost", palette::kPlayer);
    bar("image_HistoryBar_GiveUp", palette::kMuted);
    bar("image_HistorySkill_Track", palette::kSlate);
    bar("image_HistorySkill_Won", palette::kGold);
    // The text and the box are left unset, like the size of the bars; the template fixes only font
    // size, colour and alignment.
    const auto text = [&scene](const char* name, float size, platform::Align align) {
        auto node = std::make_unique<Node>(name);
        auto label = std::make_unique<platform::Label>();
        label->fontSize = size;
        label->color = palette::kInk;
        label->align = align;
        node->setWidget(std::move(label));
        scene.addTemplate(std::move(node));
    };
    text("text_HistorySkill_Name", palette::kSmallSize, platform::Align::Left);
    text("text_HistorySkill_Figures", palette::kSmallSize, platform::Align::Right);
    text("text_HistoryRunSkill", palette::kBodySize, platform::Align::Left);
    // Each template holds a pair of colours, one on the button and one on its caption. The caption
    // is a child named "text", the same name the help window looks up to recolour its own tabs.
    const auto tab = [&scene](const char* name, platform::Color color, platform::Color caption) {
        auto node = std::make_unique<Node>(name);
        auto button = std::make_unique<platform::Button>();
        button->color = color;
        node->setWidget(std::move(button));
        scene::addLabel(*node, "text", "", {0, 0}, {0, 0}, palette::kButtonSize, caption);
        scene.addTemplate(std::move(node));
    };
    // These pairs match the colours the real tabs are built with below: gold with ink for the page
    // on show, slate with paper for the other. Change them together, or a tab changes its look
    // after the first switch.
    tab("pf_HistoryTab_Current", palette::kGold, palette::kInk);
    tab("pf_HistoryTab_Other", palette::kSlate, palette::kPaper);
}

// A window of its own, not a page inside the history card: it has its own entry in the table of
// close buttons, so Escape closes it by itself.
void buildRunWindow(platform::Scene& scene) {
    Node* card = scene::addWindow(scene, "image_HistoryRun", {0, 0}, {600, 900});
    card->as<platform::Image>()->radius = palette::kPanelRadius;
    card->as<platform::Image>()->shadow = true;
    scene::addLabel(*card, "text_HistoryRunTitle", "", {0, 380}, {540, 56}, palette::kHeadingSize,
                    palette::kInk);
    scene::addLabel(*card, "text_HistoryRunInfo", "", {0, 320}, {540, 40}, palette::kSmallSize,
                    palette::kMuted);
    // A bare node that only marks where the skill lines start; children placed under it count
    // their positions from y 250 of the card.
    card->addChild("node_HistoryRunSkills")->position = {0, 250};
    // Built visible, and nothing here hides it, so it has to be switched off for a run that has
    // skills.
    scene::addLabel(*card, "text_HistoryRunNoSkills", "没有学会技能", {0, 100}, {536, 50}, palette::kBodySize,
                    palette::kMuted);
    scene::addButton(*card, "btn_History_Replay", "重播", {-130, -370}, {220, 96}, palette::kGold,
                     palette::kButtonSize, palette::kInk);
    scene::addButton(*card, "btn_CloseShow_HistoryRun", "关闭", {130, -370}, {220, 96}, palette::kSlate,
                     palette::kButtonSize, palette::kPaper);
}

}  // namespace

void buildHistoryWindow(platform::Scene& scene) {
    // Without a main screen only this button is left out; the window and its templates are still
    // built.
    if (Node* main = scene.find("image_Main")) {
        scene::addButton(*main, "btn_Show_History", "战绩", {260, 425}, {160, 88}, palette::kSlate,
                         palette::kButtonSize, palette::kPaper);
    }
    Node* card = scene::addWindow(scene, "image_History", {0, 0}, {640, 1120});
    card->as<platform::Image>()->radius = palette::kPanelRadius;
    card->as<platform::Image>()->shadow = true;
    scene::addLabel(*card, "text_History_Title", "战绩", {0, 495}, {300, 60}, palette::kHeadingSize,
                    palette::kInk);
    // The list tab starts gold and the charts tab slate, in step with the pages below, where the
    // charts are the one hidden.
    scene::addButton(*card, "btn_History_List", "记录", {-110, 410}, {200, 80}, palette::kGold,
                     palette::kButtonSize, palette::kInk);
    scene::addButton(*card, "btn_History_Charts", "图表", {110, 410}, {200, 80}, palette::kSlate,
                     palette::kButtonSize, palette::kPaper);

    // The two pages are plain nodes without a widget of their own, so one visibility flag shows or
    // hides everything on a page.
    Node* list = card->addChild("image_HistoryList");
    Node* content = list->addChild("content_History");
    // The 600 x 800 area centred on -30 reaches from -430 to 370. Its top meets the lower edge of
    // the tabs (410 - 40 = 370) and its bottom stays above the close button, whose top is at -456.
    // The 580 wide rows leave 10 on each side.
    content->position = {0, -30};
    auto scroll = std::make_unique<platform::ScrollContent>();
    scroll->size = {600, 800};
    content->setWidget(std::move(scroll));
    scene::addLabel(*list, "text_HistoryEmpty", "还没有战绩，去打一局吧", {0, 0}, {560, 50},
                    palette::kBodySize, palette::kMuted);

    Node* charts = card->addChild("image_HistoryCharts");
    charts->visible = false;
    scene::addLabel(*charts, "text_HistoryPositions_Title", "到达位置", {0, 345}, {560, 44},
                    palette::kBodySize, palette::kInk);
    // The panel doubles as the parent for the bars, so they are placed relative to its centre,
    // within 290 to either side and 110 up or down.
    scene::addPanel(*charts, "node_HistoryPositions", {0, 200}, {580, 220}, kRowColor)
        ->as<platform::Image>()
        ->radius = palette::kButtonRadius;
    scene::addLabel(*charts, "text_HistoryPositions_Caption", "", {0, 65}, {560, 36}, palette::kSmallSize,
                    palette::kMuted);
    scene::addLabel(*charts, "text_HistorySkills_Title", "技能胜率", {0, 15}, {560, 44}, palette::kBodySize,
                    palette::kInk);
    // Like the run window's skill node, an empty anchor: the skill lines are hung on it and can be
    // replaced without touching the titles.
    charts->addChild("node_HistorySkills")->position = {0, -215};
    // A separate label from the list's, because each page hides its own children and the text must
    // show on whichever page is open.
    scene::addLabel(*charts, "text_HistoryCharts_Empty", "还没有战绩，去打一局吧", {0, 0}, {560, 50},
                    palette::kBodySize, palette::kMuted);

    scene::addButton(*card, "btn_CloseShow_History", "关闭", {0, -500}, {240, 88}, palette::kSlate,
                     palette::kButtonSize, palette::kPaper);
    // The templates are registered once with the scene and do not belong to the card, so their
    // names must stay unique among all templates.
    buildRowTemplate(scene);
    buildPieceTemplates(scene);
    buildRunWindow(scene);
}

void bindHistoryWindow(platform::Scene& scene, C_Fight& game) {
    scene::onClick(scene, "btn_Show_History", [&game] { game.click_Show_History(); });
    scene::onClick(scene, "btn_CloseShow_History", [&game] { game.click_CloseShow_History(); });
    // The tabs share one operation and differ by page number: 0 is the list, 1 the charts.
    scene::onClick(scene, "btn_History_List", [&game] { game.click_History_Page(0); });
    scene::onClick(scene, "btn_History_Charts", [&game] { game.click_History_Page(1); });
    scene::onClick(scene, "btn_History_Replay", [&game] { game.click_History_Replay(); });
    // Closes the run window alone; the history window has its own handler above. The list's rows
    // get no handler here, since at this point they exist only as a template.
    scene::onClick(scene, "btn_CloseShow_HistoryRun", [&game] { game.click_CloseShow_HistoryRun(); });
}
