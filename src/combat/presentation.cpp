// Fight presentation: the fight screen's bars, counters and texts, floating numbers, damage bursts, news
// banners and the skill-list window. Display only: no game rule reads what is written here, and every
// random offset or pitch comes from the cosmetic stream.
// Index: widget binding; bars and texts; floating texts and bursts; news; the skill-list window.

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "combat/fight_time_text.h"
#include "core/c_fight.h"
#include "core/colours.h"
#include "core/saturating.h"
#include "core/timer.h"
#include "platform/random.h"
#include "platform/tween.h"

namespace {

// Where is used as an index into two-entry widget arrays, so the show methods make this check
// before they index. A null fighter, or one whose Where is neither 0 nor 1, is simply not drawn.
bool onScreenSide(const ManPtr& tMan) {
    return tMan && (tMan->Where == 0 || tMan->Where == 1);
}

// A label that was not bound is skipped, so a scene without that widget loses the text and nothing
// else.
void setText(platform::Label* label, const std::string& text) {
    if (label) label->text = text;
}

// Looks the child up by name on each call, which suits a text written once when a row or banner is
// made, not one written every frame.
void setChildText(platform::Node* node, std::string_view child, const std::string& text) {
    if (node) setText(platform::nodeAs<platform::Label>(node->find(child)), text);
}

// Number of characters of a UTF-8 text: every byte that does not continue a sequence starts one.
std::size_t characterCount(const std::string& text) {
    std::size_t count = 0;
    for (const char c : text) {
        // Continuation bytes have the form 10xxxxxx. The three bytes E5 A4 8D of one Chinese
        // character count once: E5 masks to C0, the other two to 80.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    }
    return count;
}

// The width of a text in em: a full-width character (Chinese, its punctuation) is one, an ASCII one about
// half. An estimate of the face's advances, close enough to size a banner around its text.
double emWidth(const std::string& text) {
    double width = 0.0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            width += 0.55;
        } else if ((byte & 0xC0) != 0x80) {
            width += 1.0;
        }
    }
    return width;
}

// A news banner sized to its text: each of its lines (they break at "\n") in as few rows as the widest
// row allows, the rows of a line about as long as each other (no last row of a lone character and its
// punctuation), the panel around them with a margin.
void fitNewsBanner(platform::Node& banner, const std::string& text) {
    auto* panel = banner.as<platform::Image>();
    platform::Node* textNode = banner.find("text_News");
    auto* label = platform::nodeAs<platform::Label>(textNode);
    if (!panel || !label) return;
    constexpr float kMargin = 28.0f;
    const float size = label->fontSize;
    const float widest = label->size.x;
    float rowWidth = 2.0f * size;
    int rows = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const float width = static_cast<float>(emWidth(text.substr(start, end - start))) * size;
        const int lineRows = std::max(1, static_cast<int>(std::ceil(width / widest)));
        // One character to spare on each row keeps the estimate from spilling a row over.
        rowWidth = std::max(
            rowWidth, std::min(widest, width / static_cast<float>(lineRows) + (lineRows > 1 ? size : 0.0f)));
        rows += lineRows;
        start = end + 1;
    }
    const float boxWidth = rowWidth + 4.0f;
    const float boxHeight = 1.3f * size * static_cast<float>(rows);
    label->size = {boxWidth, boxHeight};
    panel->size = {boxWidth + 2 * kMargin, boxHeight + 2 * kMargin * 0.75f};
}

}  // namespace

void C_Fight::bindFightWidgets() {
    platform::Scene& scene = this->scene();
    scene.bind("slider_Hp", view.slider_Hp);
    scene.bind("slider_Energy", view.slider_Energy);
    scene.bind("text_Hp", view.text_Hp);
    scene.bind("text_Buffs_U", view.text_Buffs_U);
    scene.bind("text_Buffs_E", view.text_Buffs_E);
    scene.bind("text_ShuXings_U", view.text_ShuXings_U);
    scene.bind("text_ShuXings_E", view.text_ShuXings_E);
    scene.bind("text_GuanQia", view.text_GuanQia);
    scene.bind("text_FightTime", view.text_FightTime);
    scene.bind("text_Energy", view.text_Energy);
    scene.bind("image_EnergyGlow", view.image_EnergyGlow);
    scene.bind("image_ManPortrait", view.image_ManPortrait);
    scene.bind("btn_StartFight", view.btn_StartFight);
    scene.bind("btn_ShowManAllSkill", view.btn_ShowManAllSkill);
    scene.bind("btn_GiveUp", view.btn_GiveUp);
    scene.bind("btn_Help", view.btn_Help);
    scene.bind("btn_Setting_inFight", view.btn_Setting_inFight);
    scene.bind("btn_show_DamageCensus", view.btn_show_DamageCensus);
    for (std::size_t i = 0; i < view.pf_InManFlyTMP.size(); ++i) {
        view.pf_InManFlyTMP[i] = scene.getTemplate("pf_InManFlyTMP" + std::to_string(i));
    }
    view.pf_DamBoom = scene.getTemplate("pf_DamBoom");
    view.pf_image_News = scene.getTemplate("pf_image_News");
    view.pf_Attack = scene.getTemplate("pf_Attack");
    view.pf_AttackTrail = scene.getTemplate("pf_AttackTrail");
    view.pf_Image_ManSkillInfo = scene.getTemplate("pf_Image_ManSkillInfo");
    view.pf_OneDamageCensus = scene.getTemplate("pf_OneDamageCensus");
    platform::Node* canvas = view.image_Fight ? view.image_Fight : &scene.root();
    const bool anyNumber = std::any_of(view.pf_InManFlyTMP.begin(), view.pf_InManFlyTMP.end(),
                                       [](const platform::Node* look) { return look != nullptr; });
    // How long each group lives (HitSpriteGroup): a bolt a tenth of a second past its flight, a trail's
    // copies as long as its last (each shows 0.06, 0.12 or 0.18 s past the big attack's flight).
    hitSprites.bind(scene, tweens(), view.pf_Attack || view.pf_DamBoom || anyNumber ? canvas : nullptr,
                    {1.18, 0.8, 1.1, 0.5, 1.0});
    for (int side = 0; side < 2; ++side)
        hitSprites.limit(side, kMaxLiveNumbers);
    scene.bind("image_ManAllSkill", view.image_ManAllSkill);
    scene.bind("content_ManAllSkill", view.content_ManAllSkill);
    scene.bind("text_ManSkillInfo", view.text_ManSkillInfo);
    scene.bind("text_ManShuXing", view.text_ManShuXing);
    scene.bind("image_DamageCensus", view.image_DamageCensus);
    scene.bind("content_DamageCensus", view.content_DamageCensus);
    scene.bind("btn_CensusUE", view.btn_CensusUE);
    scene.bind("btn_Census012", view.btn_Census012);
    scene.bind("node_FightCode", view.node_FightCode);
    scene.bind("text_FightCode", view.text_FightCode);
    scene.setSettleHook(this, [this] {
        writeShownNumbers();
        writePortraitShakes();
    });
}

void C_Fight::writeShownNumbers() {
    ShownNumbers& shown = shownNumbers;
    for (std::size_t side = 0; side < 2; ++side) {
        if (std::exchange(shown.hpDirty[side], false) && view.text_Hp[side]) {
            std::array<char, 48> text{};
            char* end = std::to_chars(text.data(), text.data() + 20, shown.hp[side]).ptr;
            end = std::copy_n(" / ", 3, end);
            end = std::to_chars(end, text.data() + text.size(), shown.hpMax[side]).ptr;
            view.text_Hp[side]->text.assign(text.data(), end);
        }
        if (std::exchange(shown.energyDirty[side], false)) {
            if (platform::Label* label = view.text_Energy[side]) {
                std::array<char, 20> text{};
                label->text.assign(
                    text.data(),
                    std::to_chars(text.data(), text.data() + text.size(), shown.energy[side]).ptr);
            }
            if (platform::Node* glow = view.image_EnergyGlow[side]) glow->visible = shown.energy[side] >= 900;
        }
        const auto& counters = side == 0 ? view.text_Buffs_U : view.text_Buffs_E;
        for (std::size_t slot = 0; slot < counters.size(); ++slot) {
            if (!std::exchange(shown.buffsDirty[side][slot], false) || !counters[slot]) continue;
            std::array<char, 12> text{};
            counters[slot]->text.assign(
                text.data(),
                std::to_chars(text.data(), text.data() + text.size(), shown.buffs[side][slot]).ptr);
        }
    }
    if (std::exchange(shown.timeDirty, false) && view.text_FightTime) {
        FightTimeBuffer buffer;
        const std::string_view text = fightTimeText(tFightTime, buffer);
        if (!text.empty() && view.text_FightTime->text != text) view.text_FightTime->text.assign(text);
    }
}

void C_Fight::show_Hp(const ManPtr& tMan) {
    if (!onScreenSide(tMan)) return;
    const auto side = static_cast<std::size_t>(tMan->Where);
    if (platform::Slider* bar = view.slider_Hp[side]) bar->setValue(static_cast<float>(tMan->Hp));
    shownNumbers.hp[side] = tMan->Hp;
    shownNumbers.hpMax[side] = tMan->HpMax;
    shownNumbers.hpDirty[side] = true;
}

// The bar glows from 900 on: the big attack is a few blows away.
void C_Fight::show_Energy(const ManPtr& tMan) {
    if (!onScreenSide(tMan)) return;
    const auto side = static_cast<std::size_t>(tMan->Where);
    if (platform::Slider* bar = view.slider_Energy[side]) bar->setValue(static_cast<float>(tMan->Energy));
    shownNumbers.energy[side] = tMan->Energy;
    shownNumbers.energyDirty[side] = true;
}

// The second world's line-up always shows 200; the others their row's count, 0 while it is not loaded.
void C_Fight::show_GuanQia() {
    const auto* row = currentLineUp();
    const int count = whichWorld == 1 ? 200 : row ? (*row)[0] : 0;
    setText(view.text_GuanQia, std::to_string(sat::add(EnemyLv, 1)) + "/" + std::to_string(count));
}

void C_Fight::show_Buffs(const ManPtr& tMan, BuffSlot whichbuff) {
    const std::int32_t slot = asInt(whichbuff);
    if (!onScreenSide(tMan) || slot < 0 || slot >= static_cast<int>(tMan->Buffs.size())) return;
    const auto side = static_cast<std::size_t>(tMan->Where);
    shownNumbers.buffs[side][static_cast<std::size_t>(slot)] = tMan->Buffs[slot];
    shownNumbers.buffsDirty[side][static_cast<std::size_t>(slot)] = true;
}

void C_Fight::show_ShuXings(const ManPtr& tMan, int which, const std::string& tSay) {
    if (!onScreenSide(tMan) || which < 0 || which >= static_cast<int>(view.text_ShuXings_U.size())) return;
    const auto& texts = tMan->Where == 0 ? view.text_ShuXings_U : view.text_ShuXings_E;
    setText(texts[which], tSay);
}

// Redraws all that belongs to one fighter. Needed whenever a slot of tFighter gets another
// fighter, because the single show methods refresh only the value that changed.
void C_Fight::showFighter(const ManPtr& tMan) {
    show_Hp(tMan);
    show_Energy(tMan);
    for (BuffSlot slot : kAllBuffSlots)
        show_Buffs(tMan, slot);
    show_ShuXings(tMan, 0, std::to_string(tMan->Power));
    show_ShuXings(tMan, 1, std::to_string(tMan->Crt));
    show_ShuXings(tMan, 2, std::to_string(tMan->Evd));
    show_ShuXings(tMan, 3, std::to_string(tMan->Attack_CD) + "%");
}

// Numbers rise 40 units and fade over 1 s on top of everything else of the fight; crits are gold and pop to
// 1.4, blocked hits grey, poison grows to 1.3 and a big attack to 1.7, the other kinds keep their template's
// colour. A side shows at most kMaxLiveNumbers: the oldest goes first.
void C_Fight::show_TMP_InMan(const ManPtr& tMan, const std::string& tSay, bool isCrt, DamKind isWhichText) {
    const std::int32_t which = asInt(isWhichText);
    if (!onScreenSide(tMan) || which < 0 || which >= static_cast<int>(view.pf_InManFlyTMP.size())) return;
    const platform::Node* tmpl = view.pf_InManFlyTMP[which];
    if (!tmpl || !hitSprites.bound()) return;
    platform::SpriteLayer::Sprite number;
    number.group = kNumbers;
    number.look = tmpl;
    number.text = tSay;
    const auto* original = tmpl->as<platform::Label>();
    number.textColour = original ? original->color : platform::kWhite;
    if (isCrt) number.textColour = colours::kGold;
    if (tSay == "0!") number.textColour = colours::kMuted;
    if (isCrt) number.growth = {1.4f, 0.7};
    if (isWhichText == DamKind::Poison) {
        number.laterGrowth = {1.3f, 0.3};
    } else if (isWhichText == DamKind::Big) {
        number.laterGrowth = {1.7f, 0.7};
    }
    const platform::Vec2 centre = Vector2_Man[tMan->Where];
    const int dx = cosmetic().range(-80, 81);
    const int dy = cosmetic().range(-65, 66);
    number.position = {centre.x + static_cast<float>(dx), centre.y + static_cast<float>(dy)};
    number.move = {0.0f, 40.0f};
    number.fadeTo = 0.0f;
    number.tag = tMan->Where;
    hitSprites.add(std::move(number));
}

// A burst grows from 0.3 to 1 (2 for a big attack) and fades over 0.5 s, under the numbers, with its sound
// at a pitch of 0.8 to 1.2; the struck portrait shakes.
void C_Fight::show_DamBoom_InMan(const ManPtr& tMan, bool ifBig) {
    if (!onScreenSide(tMan) || !view.pf_DamBoom || !hitSprites.bound()) return;
    platform::SpriteLayer::Sprite boom;
    boom.group = kBursts;
    boom.look = view.pf_DamBoom;
    boom.scale = 0.3f;
    boom.growth = {ifBig ? 2.0f : 1.0f, 0.5};
    boom.fadeTo = 0.0f;
    const platform::Vec2 centre = Vector2_Man[tMan->Where];
    const int dx = cosmetic().range(-65, 66);
    const int dy = cosmetic().range(-65, 66);
    boom.position = {centre.x + static_cast<float>(dx), centre.y + static_cast<float>(dy)};
    if (hitSprites.plays(*view.pf_DamBoom)) boom.pitch = static_cast<float>(cosmetic().real(0.8, 1.2));
    hitSprites.add(std::move(boom));
    shakePortrait(tMan->Where);
}

void C_Fight::shakePortrait(int side) {
    if (side != 0 && side != 1) return;
    platform::Image* portrait = view.image_ManPortrait[static_cast<std::size_t>(side)];
    if (!portrait || !portrait->node()) return;
    portrait->node()->position = Vector2_Man[static_cast<std::size_t>(side)];
    portraitShakes[static_cast<std::size_t>(side)] = PortraitShake{true, tweens().time()};
}

// Three straight legs: to 6 units right in 0.0375 s, to 6 left in 0.075 s, home in 0.0375 s.
void C_Fight::writePortraitShakes() {
    struct Leg {
        double until;
        float from, to;
    };
    constexpr std::array<Leg, 3> kLegs{{{0.0375, 0.0f, 6.0f}, {0.1125, 6.0f, -6.0f}, {0.15, -6.0f, 0.0f}}};
    const double now = tweens().time();
    for (std::size_t side = 0; side < 2; ++side) {
        PortraitShake& shake = portraitShakes[side];
        platform::Image* portrait = view.image_ManPortrait[side];
        if (!shake.on || !portrait || !portrait->node()) continue;
        const platform::Vec2 home = Vector2_Man[side];
        const double elapsed = now - shake.since;
        float dx = 0.0f;
        double legStart = 0.0;
        shake.on = false;
        for (const Leg& leg : kLegs) {
            if (elapsed < leg.until) {
                dx = platform::lerp(leg.from, leg.to, (elapsed - legStart) / (leg.until - legStart));
                shake.on = true;
                break;
            }
            legStart = leg.until;
        }
        portrait->node()->position = {home.x + dx, home.y};
    }
}

// A banner stays 0.1 s per character plus 1.5 s; banners do not queue.
void C_Fight::show_News(const std::string& tNews) {
    newsLog.push_back(tNews);
    if (!view.pf_image_News) return;
    platform::Node* banner = scene().instantiate(*view.pf_image_News, scene().root());
    banner->position = {0.0f, 0.0f};
    banner->scale = {0.3f, 0.3f};
    setChildText(banner, "text_News", tNews);
    fitNewsBanner(*banner, tNews);
    tweens().scaleTo(banner, 1.0f, 0.3);
    const double lifetime = static_cast<double>(characterCount(tNews)) * 0.1 + 1.5;
    timer().Wait(lifetime, scene().destroyLater(banner));
}

// Opens the window on the player's slot, or closes it if open. The cleaning comes first in both
// cases because show_ManAllSkill does not reset the detail text, which would still describe the
// skill clicked last time.
void C_Fight::click_show_ManAllSkill() {
    cleanManAllSkill();
    if (ifShowingManAllSkill) {
        click_CloseShowManAllSkill();
    } else {
        show_ManAllSkill(tFighter[0]);
    }
}

// Four skills to a row of 120; a started row counts whole, plus a margin of 30.
void C_Fight::show_ManAllSkill(const ManPtr& tMan) {
    if (!tMan) return;
    ifShowingManAllSkill = true;
    showMan_ShuXing(tMan);
    if (view.image_ManAllSkill) view.image_ManAllSkill->visible = true;
    for (platform::Node* row : view.images_ManAllSkillInfo)
        scene().destroy(row);
    view.images_ManAllSkillInfo.clear();
    for (const SkillPtr& skill : tMan->Skills)
        Add_ManOneSkillInfo(tMan, skill);
    if (view.content_ManAllSkill) {
        const std::size_t n = tMan->Skills.size();
        const std::size_t height = (n / 4) * 120 + (n % 4 == 0 ? 30 : 150);
        view.content_ManAllSkill->contentSize = {550.0f, static_cast<float>(height)};
    }
}

void C_Fight::showMan_ShuXing(const ManPtr& tMan) {
    if (!tMan) return;
    setText(view.text_ManShuXing[0], std::to_string(tMan->HpMax));
    setText(view.text_ManShuXing[1], std::to_string(tMan->Power));
    setText(view.text_ManShuXing[2], std::to_string(tMan->Attack_CD) + "%");
    setText(view.text_ManShuXing[3], std::to_string(tMan->Crt));
    setText(view.text_ManShuXing[4], std::to_string(tMan->Evd));
}

// Rows fill a grid of four columns 137.5 apart, rows 120 apart below a 15-unit margin.
void C_Fight::Add_ManOneSkillInfo(const ManPtr& /*tMan*/, const SkillPtr& tSkill) {
    if (!tSkill || !view.pf_Image_ManSkillInfo || !view.content_ManAllSkill ||
        !view.content_ManAllSkill->node())
        return;
    platform::Node* row = scene().instantiate(*view.pf_Image_ManSkillInfo, *view.content_ManAllSkill->node());
    const std::size_t index = view.images_ManAllSkillInfo.size();
    const auto column = static_cast<float>(index % 4);
    const auto line = static_cast<float>(index / 4);
    row->position = {(column - 1.5f) * 137.5f,
                     view.content_ManAllSkill->size.y / 2 - 15.0f - 60.0f - line * 120.0f};
    row->scale = {1.0f, 1.0f};
    setChildText(row, "text_Name", tSkill->Name);
    std::string level = "Lv " + std::to_string(tSkill->Lv);
    if (tSkill->MaxLv <= 998) level.append("/").append(std::to_string(tSkill->MaxLv));
    setChildText(row, "text_Lv", level);
    if (auto* button = row->as<platform::Button>()) {
        // The row whose skill is described wears the selection outline.
        button->onClick = [this, tSkill, row] {
            click_Skill_ShowSkillInfo(tSkill);
            for (platform::Node* shown : view.images_ManAllSkillInfo) {
                if (platform::Node* outline = shown->find("image_Selected")) outline->visible = shown == row;
            }
        };
    }
    view.images_ManAllSkillInfo.push_back(row);
}

void C_Fight::click_Skill_ShowSkillInfo(const SkillPtr& tSkill) {
    if (!tSkill) return;
    tSkill->setInfo();
    setText(view.text_ManSkillInfo, tSkill->Info);
}

void C_Fight::cleanManAllSkill() {
    for (platform::Node* row : view.images_ManAllSkillInfo)
        scene().destroy(row);
    view.images_ManAllSkillInfo.clear();
    setText(view.text_ManSkillInfo, "可以点击一个来查看详情");
}

void C_Fight::click_CloseShowManAllSkill() {
    ifShowingManAllSkill = false;
    cleanManAllSkill();
    if (view.image_ManAllSkill) view.image_ManAllSkill->visible = false;
}
