/*
 * Plays the part of a rewarded-video provider inside the game's own scene, with delays measured on
 * the given clock. load() only queues a request; advance() later turns it into a cached unit or a
 * failure report. show() uses up the cached unit, raises a full-screen overlay and sets an end
 * time, after which advance() reports completion and the reward. The advert then stays up until
 * its close button calls closeAdvert(). Nothing moves forward without regular calls to advance(),
 * which also hides the toast when its time is over.
 */
#include "platform/simulated_ad_service.h"

#include <array>
#include <cmath>
#include <utility>

namespace platform {

namespace {

// Channels are written as bytes over 255 because Color takes fractions: 0xF2 / 255 is about 0.95.
constexpr Color kNight{0x1B / 255.0f, 0x1F / 255.0f, 0x2E / 255.0f, 1.0f};
constexpr Color kSlate{0x2A / 255.0f, 0x30 / 255.0f, 0x47 / 255.0f, 1.0f};
constexpr Color kPaper{0xF4 / 255.0f, 0xF1 / 255.0f, 0xEA / 255.0f, 1.0f};
constexpr Color kInk{0x2B / 255.0f, 0x2B / 255.0f, 0x33 / 255.0f, 1.0f};
constexpr Color kMuted{0x9A / 255.0f, 0xA0 / 255.0f, 0xB4 / 255.0f, 1.0f};
constexpr Color kGold{0xF2 / 255.0f, 0xC1 / 255.0f, 0x4E / 255.0f, 1.0f};

// The banner's colour sets: background, stripes, product.
struct Palette {
    Color back, stripe, product;
};
// The overlay picks a set by hash modulo the array's size, so adding or removing one changes the
// colours of existing units.
constexpr std::array<Palette, 3> kPalettes{{
    {{0.31f, 0.64f, 0.97f, 1}, {0.45f, 0.74f, 0.99f, 1}, {0.95f, 0.76f, 0.31f, 1}},
    {{0.90f, 0.33f, 0.24f, 1}, {0.96f, 0.47f, 0.36f, 1}, {0.36f, 0.82f, 0.42f, 1}},
    {{0.65f, 0.42f, 0.91f, 1}, {0.75f, 0.56f, 0.96f, 1}, {0.50f, 0.83f, 0.90f, 1}},
}};

// 32-bit FNV-1a: xor the byte in, then multiply, with unsigned wrap-around intended. It gives a
// unit the same colours on every run, which std::hash does not promise; "a" hashes to 0xE40C292C,
// and modulo 3 that selects set 1. Reading bytes as unsigned char keeps those above 127 from being
// sign-extended.
std::uint32_t nameHash(const std::string& name) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : name)
        h = (h ^ c) * 16777619u;
    return h;
}

// The image is filled in before the move, since the local pointer is empty afterwards. The node is
// returned so that callers can rotate it or hang children on it.
Node* addImage(Node& parent, const std::string& name, Vec2 pos, Vec2 size, Color color,
               const std::string& picture = "") {
    Node* node = parent.addChild(name);
    node->position = pos;
    auto image = std::make_unique<Image>();
    image->size = size;
    image->color = color;
    image->picture = picture;
    node->setWidget(std::move(image));
    return node;
}

Label* addText(Node& parent, const std::string& name, const std::string& text, Vec2 pos, Vec2 size,
               float fontSize, Color color) {
    Node* node = parent.addChild(name);
    node->position = pos;
    auto label = std::make_unique<Label>();
    label->text = text;
    label->size = size;
    label->fontSize = fontSize;
    label->color = color;
    return node->setWidget(std::move(label));
}

}  // namespace

// The match is exact and case-sensitive; an unknown name gives nullopt rather than a default mode,
// leaving the decision to the caller.
std::optional<SimulatedAdMode> parseSimulatedAdMode(std::string_view name) {
    if (name == "ok") return SimulatedAdMode::Ok;
    if (name == "fail-load") return SimulatedAdMode::FailLoad;
    if (name == "fail-show") return SimulatedAdMode::FailShow;
    return std::nullopt;
}

SimulatedAdService::SimulatedAdService(Scene& scene, const Clock& clock, SimulatedAdOptions options)
    : scene_(scene), clock_(clock), options_(options) {}

// Rounds to the nearest tick. A delay of 0 gives the current tick, which counts as due at the next
// advance().
std::int64_t SimulatedAdService::after(double seconds) const {
    return clock_.nowTicks() + static_cast<std::int64_t>(std::llround(seconds * kTicksPerSecond));
}

void SimulatedAdService::initialise(const std::string& appClass) {
    // An empty class name leaves the service uninitialised. The flag is read when a load falls
    // due, not when it is requested, so initialising in between is early enough.
    initialised_ = !appClass.empty();
}

void SimulatedAdService::load(const RewardedVideoRequest& request,
                              std::shared_ptr<RewardVideoListener> listener) {
    // Nothing is reported here, and every request gets its own entry, so repeated loads of one
    // unit are each answered.
    loads_.push_back(PendingLoad{after(options_.loadDelay), request.unitId, std::move(listener)});
}

void SimulatedAdService::show(const std::string& unitId, std::shared_ptr<RewardVideoListener> listener) {
    // A refused show changes no state: an advert already running goes on, and a cached unit stays
    // cached.
    if (options_.mode == SimulatedAdMode::FailShow || advertShowing() || !cached_.contains(unitId)) {
        post(std::move(listener), AdEvent{AdReport::ShowFailed, 1, "no video ready for this unit"});
        return;
    }
    // A cached video serves one show; the unit must be loaded again before the next.
    cached_.erase(unitId);
    showListener_ = listener;
    // The end time and the visible overlay must both be in place before updateCountdown(), which
    // fills the new, still empty countdown label at once instead of at the next advance().
    showEnd_ = after(options_.playTime);
    completed_ = false;
    overlay(unitId);
    updateCountdown();
    post(std::move(listener), AdEvent{AdReport::Shown, 0, {}});
}

void SimulatedAdService::closeAdvert() {
    if (!showListener_) return;
    // Moving the listener out empties showListener_, which ends the show: a second close does
    // nothing and advance() stops counting.
    std::shared_ptr<RewardVideoListener> listener = std::move(showListener_);
    if (overlay_) overlay_->visible = false;
    // Closing early reports Skipped and then Closed, with no reward. After a full play Completed
    // and RewardVerified have already gone out, so only Closed follows.
    if (!completed_) post(listener, AdEvent{AdReport::Skipped, 0, {}});
    post(std::move(listener), AdEvent{AdReport::Closed, 0, {}});
}

void SimulatedAdService::toast(const std::string& text) {
    // The toast is built on first use and kept. A new text while one is showing replaces it and
    // restarts the time.
    if (!toast_) {
        toast_ = addImage(scene_.root(), kToast, {0, -560}, {600, 96},
                          Color{kSlate.r, kSlate.g, kSlate.b, 0.94f}, "panel");
        // Above every window, and never in the way of a click.
        toast_->keepOnTop = true;
        addText(*toast_, "text_AdToast", "", {0, 0}, {560, 80}, 26, kPaper);
    }
    if (Node* label = toast_->find("text_AdToast")) label->as<Label>()->text = text;
    toast_->visible = true;
    toast_->setAsLastSibling();
    toastEnd_ = after(options_.toastTime);
}

void SimulatedAdService::advance() {
    // Read once, so loads, the advert's end and the toast are judged against the same instant.
    const std::int64_t now = clock_.nowTicks();
    // Due loads leave the queue before any is reported, so loads_ is not being iterated while
    // post() runs. Their order of request is kept.
    std::vector<PendingLoad> due;
    for (auto it = loads_.begin(); it != loads_.end();) {
        if (it->due <= now) {
            due.push_back(std::move(*it));
            it = loads_.erase(it);
        } else {
            ++it;
        }
    }
    for (PendingLoad& load : due) {
        // Not being initialised takes precedence in the report: even in FailLoad mode the code is
        // then 40000, not 20001.
        if (options_.mode == SimulatedAdMode::FailLoad || !initialised_) {
            post(std::move(load.listener),
                 AdEvent{AdReport::LoadFailed, initialised_ ? 20001 : 40000,
                         initialised_ ? "no advert to fill" : "service not initialised"});
            continue;
        }
        cached_.insert(load.unitId);
        post(load.listener, AdEvent{AdReport::Loaded, 0, {}});
        post(std::move(load.listener), AdEvent{AdReport::Cached, 0, {}});
    }
    if (showListener_) {
        updateCountdown();
        // completed_ lets this happen once per show, although the advert stays open and this
        // branch is reached on every later call.
        if (!completed_ && now >= showEnd_) {
            completed_ = true;
            post(showListener_, AdEvent{AdReport::Completed, 0, {}});
            post(showListener_, AdEvent{AdReport::RewardVerified, 0, {}});
        }
    }
    if (toast_ && toast_->visible && now >= toastEnd_) toast_->visible = false;
}

void SimulatedAdService::updateCountdown() {
    if (!overlay_ || !overlay_->visible) return;
    const double left = static_cast<double>(showEnd_ - clock_.nowTicks()) / kTicksPerSecond;
    // Rounds up, so 2.1 seconds left reads 3 and 0.2 reads 1. The finished text appears only at
    // zero, the moment at which advance() counts the video as complete.
    const int seconds = left > 0 ? static_cast<int>(std::ceil(left)) : 0;
    // Looked up by name each time because the label is rebuilt with every advert, so a kept
    // pointer would dangle.
    if (Node* node = overlay_->find(kCountdown)) {
        node->as<Label>()->text = seconds > 0 ? std::to_string(seconds) + " 秒" : "播放完毕";
    }
}

Node& SimulatedAdService::overlay(const std::string& unitId) {
    // The backdrop is created and registered as a window once; later adverts only show it again
    // and replace its content.
    if (!overlay_) {
        // The backdrop is opaque, so it takes every click meant for the game beneath; as a window it comes
        // to the front when shown.
        overlay_ = addImage(scene_.root(), kOverlay, {0, 0}, {Scene::kWidth, Scene::kHeight}, kNight);
        overlay_->visible = false;
        scene_.addWindow(overlay_, Scene::Layer::Window, kClose);
    }
    overlay_->visible = true;
    overlay_->setAsLastSibling();
    // Each advert draws its banner afresh, in its unit's colours.
    // Nothing animates or points into the old banner, so it goes at once.
    if (Node* old = overlay_->find("image_AdContent")) overlay_->removeChild(old);
    Node* root = overlay_->addChild("image_AdContent");
    const std::uint32_t h = nameHash(unitId);
    const Palette& palette = kPalettes[h % kPalettes.size()];

    Node* banner = addImage(*root, "image_AdBanner", {0, 40}, {640, 900}, palette.back, "panel");
    for (int i = 0; i < 7; ++i) {
        // Seven stripes at x = -300, -200 and so on to 300. Tilted by 28 degrees, each reaches
        // about 258 to either side of its middle (550 times the sine), so the outer ones run past
        // the banner's edge at 320.
        Node* stripe = addImage(*banner, "image_AdStripe", {-300.0f + 100.0f * static_cast<float>(i), 60},
                                {44, 1100}, palette.stripe);
        stripe->rotation = 28.0f;
    }
    // Clip the stripes' ends under a frame of the backdrop's colour.
    addImage(*root, "image_AdFrameTop", {0, 560}, {720, 160}, kNight);
    addImage(*root, "image_AdFrameBottom", {0, -480}, {720, 160}, kNight);
    addImage(*root, "image_AdFrameLeft", {-340, 40}, {40, 900}, kNight);
    addImage(*root, "image_AdFrameRight", {340, 40}, {40, 900}, kNight);

    // The product: a bottle of rounded panels.
    Node* product = root->addChild("image_AdProduct");
    // The bottle's parts are placed relative to this node, so moving it moves them all together.
    product->position = {0, 120};
    addImage(*product, "image_AdBottle", {0, 0}, {180, 340}, palette.product, "panel");
    addImage(*product, "image_AdNeck", {0, 210}, {80, 90}, palette.product, "panel");
    addImage(*product, "image_AdCap", {0, 270}, {96, 40}, kInk, "panel");
    addImage(*product, "image_AdLabel", {0, -10}, {180, 120}, kPaper);
    addText(*product, "text_AdBrand", "星海", {0, -10}, {170, 100}, 44, kInk);

    addText(*root, "text_AdTitle", "星海果饮", {0, -160}, {600, 80}, 64, kPaper);
    addText(*root, "text_AdSlogan", "一口清凉，冲向下一关", {0, -240}, {600, 50}, 32, kPaper);
    addText(*root, "text_AdCaption", "模拟广告 · 关闭后即可领取奖励", {0, -560}, {640, 40}, 22, kMuted);

    Node* tag = addImage(*root, "image_AdTag", {-290, 580}, {96, 48}, kSlate, "panel");
    addText(*tag, "text_AdTag", "广告", {0, 0}, {90, 44}, 24, kPaper);
    addText(*root, kCountdown, "", {-120, 580}, {200, 48}, 28, kPaper);

    Node* close = root->addChild(kClose);
    close->position = {270, 580};
    auto button = std::make_unique<Button>();
    button->size = {150, 88};
    button->color = kGold;
    button->picture = "panel";
    // The handler holds this, so the service must outlive the button. closeAdvert() itself hides
    // the overlay rather than removing it, which leaves the button in place while its own handler
    // runs.
    button->onClick = [this] { closeAdvert(); };
    close->setWidget(std::move(button));
    addText(*close, "text", "关闭", {0, 0}, {150, 88}, 32, kInk);
    return *overlay_;
}

}  // namespace platform
