// The fight timeline: both fighters' life and energy sampled during the fight, marks for big attacks,
// stuns and the start of sudden death, and the statistics window's page "曲线" that plots them.
// Index: widgets; recording; the page.

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/c_fight.h"
#include "core/colours.h"

namespace {

// The plot boxes of the page, in the units of the line nodes (centred on them).
constexpr float kPlotWidth = 500.0f;
constexpr float kLifeHeight = 280.0f;
constexpr float kEnergyHeight = 140.0f;
constexpr float kPlotGap = 50.0f;
constexpr float kMaxEnergy = static_cast<float>(C_Fight::kBigAttackEnergy);
// Marks are placed around the energy plot's centre, where their node sits; the life plot is above it.
constexpr float kLifeBottom = kEnergyHeight / 2 + kPlotGap;

platform::Color sideColour(int side) {
    return side == 0 ? colours::kPlayer : colours::kEnemy;
}

}  // namespace

void C_Fight::bindTimelineWidgets() {
    platform::Scene& scene = this->scene();
    view.image_Timeline = scene.find("image_Timeline");
    view.node_TimelineMarks = scene.find("node_TimelineMarks");
    view.btn_CensusTimeline = scene.find("btn_CensusTimeline");
    for (std::size_t i = 0; i < view.line_Timeline.size(); ++i)
        view.line_Timeline[i] = scene.findAs<platform::Polyline>("line_Timeline" + std::to_string(i));
    scene.bind("text_TimelineEnd", view.text_TimelineEnd);
    view.census_PageWidgets.clear();
    for (platform::Node* node : scene.findAll("btn_Census012"))
        view.census_PageWidgets.push_back(node);
    if (platform::Node* node = scene.find("content_DamageCensus")) view.census_PageWidgets.push_back(node);
}

void C_Fight::startTimeline() {
    timelineSamples.clear();
    timelineMarks.clear();
    timelineInterval = 0.1;
    timelineStartTicks = clock().nowTicks();
    recordTimelineSample();
}

// Memory stays bounded: a full timeline keeps every other sample and samples half as often from then on.
void C_Fight::recordTimelineSample() {
    FightSample sample;
    sample.time = static_cast<double>(clock().nowTicks() - timelineStartTicks) /
                  static_cast<double>(platform::kTicksPerSecond);
    for (std::size_t side = 0; side < 2; ++side) {
        if (const ManPtr& man = tFighter[side]) {
            sample.Hp[side] = man->Hp;
            sample.HpMax[side] = man->HpMax;
            sample.Energy[side] = man->Energy;
        }
    }
    if (timelineSamples.size() >= kMaxTimelineSamples) {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < timelineSamples.size(); i += 2)
            timelineSamples[kept++] = timelineSamples[i];
        timelineSamples.resize(kept);
        timelineInterval *= 2;
    }
    timelineSamples.push_back(sample);
}

void C_Fight::markTimeline(const ManPtr& tMan, FightMarkKind kind) {
    if (FightIsEnd) return;
    if (kind != FightMarkKind::SuddenDeath && timelineMarks.size() >= kMaxTimelineMarks) return;
    FightMark mark;
    mark.time = static_cast<double>(clock().nowTicks() - timelineStartTicks) /
                static_cast<double>(platform::kTicksPerSecond);
    mark.side = tMan && (tMan->Where == 0 || tMan->Where == 1) ? tMan->Where : -1;
    mark.kind = kind;
    timelineMarks.push_back(mark);
}

// The page replaces the lists: their side and kind buttons and the scrolling rows hide while it shows.
void C_Fight::click_show_Timeline() {
    for (platform::Node* node : view.census_PageWidgets)
        node->visible = false;
    if (view.image_Timeline) view.image_Timeline->visible = true;
    if (view.btn_CensusTimeline) {
        if (auto* button = view.btn_CensusTimeline->as<platform::Button>())
            button->color = tSelect_CensusBtn_color;
    }
    for (platform::Node* side : view.btn_CensusUE) {
        if (side) {
            if (auto* button = side->as<platform::Button>()) button->color = platform::kWhite;
        }
    }
    show_Timeline();
}

void C_Fight::show_Timeline() {
    const double length = timelineSamples.empty() ? 0.0 : std::max(timelineSamples.back().time, 0.1);
    const auto x = [&](double t) { return static_cast<float>(t / length) * kPlotWidth - kPlotWidth / 2; };
    for (std::size_t side = 0; side < 2; ++side) {
        platform::Polyline* life = view.line_Timeline[side];
        platform::Polyline* energy = view.line_Timeline[side + 2];
        if (life) life->points.clear();
        if (energy) energy->points.clear();
        for (const FightSample& s : timelineSamples) {
            const float hpShare = s.HpMax[side] > 0
                                      ? std::clamp(static_cast<float>(s.Hp[side]) / s.HpMax[side], 0.0f, 1.0f)
                                      : 0.0f;
            const float energyShare = std::clamp(static_cast<float>(s.Energy[side]) / kMaxEnergy, 0.0f, 1.0f);
            if (life) life->points.push_back({x(s.time), hpShare * kLifeHeight - kLifeHeight / 2});
            if (energy)
                energy->points.push_back({x(s.time), energyShare * kEnergyHeight - kEnergyHeight / 2});
        }
    }

    if (view.node_TimelineMarks) {
        for (const auto& child : view.node_TimelineMarks->children())
            scene().destroy(child.get());
        // Big attacks and stuns sit on their fighter's energy curve at their moment (a big attack at the
        // full bar it released), sudden death is a gold line through both plots.
        const auto energyAt = [&](double time, std::size_t side) {
            float share = 0.0f;
            for (const FightSample& s : timelineSamples) {
                if (s.time > time) break;
                share = std::clamp(static_cast<float>(s.Energy[side]) / kMaxEnergy, 0.0f, 1.0f);
            }
            return share * kEnergyHeight - kEnergyHeight / 2;
        };
        for (const FightMark& mark : timelineMarks) {
            platform::Node* node = view.node_TimelineMarks->addChild("image_TimelineMark");
            auto image = std::make_unique<platform::Image>();
            if (mark.kind == FightMarkKind::SuddenDeath) {
                const float bottom = -kEnergyHeight / 2 - 10;
                const float top = kLifeBottom + kLifeHeight + 10;
                image->size = {4, top - bottom};
                image->color = colours::kGold;
                image->radius = 0;
                node->position = {x(mark.time), (top + bottom) / 2};
            } else if (mark.kind == FightMarkKind::BigAttack) {
                image->size = {12, 12};
                image->radius = 6;
                image->color = sideColour(mark.side);
                node->position = {x(mark.time), energyAt(mark.time, mark.side == 1 ? 1 : 0)};
            } else {
                image->size = {10, 10};
                image->radius = 2;
                image->color = colours::kPoison;
                node->position = {x(mark.time), energyAt(mark.time, mark.side == 1 ? 1 : 0)};
            }
            node->setWidget(std::move(image));
        }
    }
    if (view.text_TimelineEnd) {
        char buffer[48];
        std::snprintf(buffer, sizeof buffer, "%.1f 秒", length);
        view.text_TimelineEnd->text = timelineSamples.empty() ? "还没有战斗" : buffer;
    }
}
