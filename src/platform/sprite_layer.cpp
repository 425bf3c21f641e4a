/*
 * Keeps short-lived sprites as plain records and turns them into nodes only when the scene
 * settles. add fills a record, may start a sound for it, and appends its slot to the group's alive
 * list, which stays oldest first. Whether a sprite goes by age, tag limit or clear, release hands
 * back its voice, tag count and slot. settle pairs the sprites alive with the group's nodes by
 * place, and write works out the look from the elapsed time, so no motion accumulates between
 * drawings. Before bind, or once the layer's node is gone, add and settle do nothing.
 */
#include "platform/sprite_layer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "platform/free_slots.h"

namespace platform {

namespace {

// The scale a sprite's growths give it `elapsed` seconds into its life.
float scaleAt(const SpriteLayer::Sprite& s, double elapsed) {
    const SpriteLayer::Growth& first = s.growth;
    const SpriteLayer::Growth& second = s.laterGrowth;
    const SpriteLayer::Growth* shown = nullptr;
    // With a first growth of 1.0 s and a second of 0.4 s, the second shows until 0.4 s, then the
    // first takes over already 0.4 of the way through its time. With a second of 2.0 s the first
    // never shows.
    if (second.seconds > 0.0 && (elapsed < second.seconds || second.seconds >= first.seconds)) {
        shown = &second;
    } else if (first.seconds > 0.0) {
        shown = &first;
    }
    if (!shown) return s.scale;
    return lerp(s.scale, shown->to, eased(Ease::InQuad, std::min(elapsed / shown->seconds, 1.0)));
}

}  // namespace

const Sound* SpriteLayer::soundOf(const Node& look) {
    if (const auto* sound = look.as<Sound>()) return sound;
    for (const auto& child : look.children()) {
        if (const Sound* found = soundOf(*child)) return found;
    }
    return nullptr;
}

SpriteLayer::~SpriteLayer() {
    // The hook captures this, so it has to come off before the layer goes; the bound scene must
    // still exist here.
    if (scene_) scene_->setSettleHook(this, nullptr);
}

void SpriteLayer::bind(Scene& scene, Tweens& tweens, Node* parent, std::vector<double> lifetimes) {
    if (scene_) scene_->setSettleHook(this, nullptr);
    scene_ = &scene;
    tweens_ = &tweens;
    parent_ = parent;
    groups_.clear();
    live_.clear();
    // Free slots are indices into live_, so both are emptied together. limits_ is left alone and
    // carries over to the new binding.
    freeLive_.clear();
    voices_.clear();
    layer_ = nullptr;
    if (!parent) return;
    layer_ = parent->addChild("node_Sprites");
    layerLife_ = layer_->lifetime();
    for (std::size_t i = 0; i < lifetimes.size(); ++i) {
        Group group;
        group.lifetime = lifetimes[i];
        group.node = layer_->addChild("node_SpriteGroup" + std::to_string(i));
        groups_.push_back(std::move(group));
    }
    scene.setSettleHook(this, [this] { settle(); });
}

void SpriteLayer::limit(int tag, std::size_t count) {
    for (auto& entry : limits_) {
        if (entry.first == tag) {
            entry.second = count;
            return;
        }
    }
    limits_.emplace_back(tag, count);
}

void SpriteLayer::add(const Sprite& sprite) {
    if (!usable() || !sprite.look || sprite.group >= groups_.size()) return;
    Group& group = groups_[sprite.group];
    const double now = tweens_->time();
    // Ended sprites go first, so their voices are spare for takeVoice below and they no longer
    // count towards a tag's limit.
    dropEnded(group, now);
    Sound* voice = nullptr;
    if (sprite.pitch) {
        voice = takeVoice(voicesOf(*sprite.look));
        if (voice) {
            if (sprite.volume) voice->setVolume(*sprite.volume);
            voice->setPitch(*sprite.pitch);
            voice->play();
        }
    }
    const std::uint32_t slot = takeSlot(live_, freeLive_);
    Live& live = live_[slot];
    // The copy still points at the template: write and release read through look, so the template
    // must outlive the sprite.
    live.sprite = sprite;
    live.born = now;
    live.voice = voice;
    group.alive.push_back(slot);
    if (sprite.tag < 0) return;
    const auto tag = static_cast<std::size_t>(sprite.tag);
    if (tag >= group.tagCounts.size()) group.tagCounts.resize(tag + 1, 0);
    ++group.tagCounts[tag];
    for (const auto& [limited, most] : limits_) {
        // The new sprite is already counted, and counts are per group. At a limit of 3 the fourth
        // makes 4, and the oldest of that tag goes; at a limit of 0, with no other alive, the new
        // sprite itself goes.
        if (limited != sprite.tag || group.tagCounts[tag] <= most) continue;
        for (std::size_t place = 0; place < group.alive.size(); ++place) {
            if (live_[group.alive[place]].sprite.tag == sprite.tag) {
                drop(group, place);
                break;
            }
        }
    }
}

const Sound* SpriteLayer::voiceOf(std::size_t group, std::size_t place) const {
    if (group >= groups_.size() || place >= groups_[group].alive.size()) return nullptr;
    return live_[groups_[group].alive[place]].voice;
}

void SpriteLayer::clear(std::size_t group) {
    if (group >= groups_.size()) return;
    Group& g = groups_[group];
    while (!g.alive.empty())
        drop(g, g.alive.size() - 1);
    if (usable()) {
        for (Node* node : g.shown)
            node->visible = false;
    }
}

// The sprites of a group end oldest first.
void SpriteLayer::dropEnded(Group& group, double now) {
    std::size_t ended = 0;
    // Stopping at the first survivor relies on alive being in order of birth and on the shared
    // lifetime. Born at 1.0 with a lifetime of 0.5, a sprite goes at 1.5.
    while (ended < group.alive.size() && now - live_[group.alive[ended]].born >= group.lifetime)
        release(group, group.alive[ended++]);
    group.alive.erase(group.alive.begin(), group.alive.begin() + static_cast<std::ptrdiff_t>(ended));
}

void SpriteLayer::drop(Group& group, std::size_t place) {
    release(group, group.alive[place]);
    group.alive.erase(group.alive.begin() + static_cast<std::ptrdiff_t>(place));
}

// Its voice stops and is spare again, its tag counts one less, its slot is free.
void SpriteLayer::release(Group& group, std::uint32_t slot) {
    // The slot stays in group.alive; the caller must erase it there, which lets dropEnded remove a
    // whole run with one erase.
    Live& live = live_[slot];
    if (live.voice) {
        live.voice->stop();
        voicesOf(*live.sprite.look).free.push_back(live.voice);
        live.voice = nullptr;
    }
    if (live.sprite.tag >= 0) --group.tagCounts[static_cast<std::size_t>(live.sprite.tag)];
    freeLive_.push_back(slot);
}

SpriteLayer::Voices& SpriteLayer::voicesOf(const Node& look) {
    for (Voices& voices : voices_) {
        if (voices.look == &look) return voices;
    }
    // A silent template gets an entry too, so its subtree is searched only once. Adding an entry
    // can move the others, so don't hold a returned reference across a call for another template.
    voices_.push_back(Voices{&look, soundOf(look), {}});
    return voices_.back();
}

// A spare voice, or a new copy of the template's sound; set to the template's volume and pitch.
Sound* SpriteLayer::takeVoice(Voices& voices) {
    if (!voices.original) return nullptr;
    Sound* voice = nullptr;
    if (voices.free.empty()) {
        voice = layer_->addChild(voices.original->node()->clone())->as<Sound>();
    } else {
        voice = voices.free.back();
        voices.free.pop_back();
    }
    // A spare voice still has its last sprite's volume and pitch, and add overrides the volume
    // only when the sprite gives one.
    voice->stop();
    voice->setVolume(voices.original->volume());
    voice->setPitch(voices.original->pitch());
    return voice;
}

void SpriteLayer::settle() {
    if (!usable()) return;
    if (parent_->children().back().get() != layer_) layer_->setAsLastSibling();
    const double now = tweens_->time();
    for (Group& group : groups_) {
        dropEnded(group, now);
        // When the oldest sprite ends, each later one moves down a node, so a node can change
        // sprite between settles.
        for (std::size_t i = 0; i < group.alive.size(); ++i)
            write(group, i, live_[group.alive[i]], now);
        for (std::size_t i = group.alive.size(); i < group.shown.size(); ++i)
            group.shown[i]->visible = false;
    }
}

// The slot's node takes the template's widget when it showed another template before.
void SpriteLayer::write(Group& group, std::size_t slot, const Live& live, double now) {
    const Sprite& s = live.sprite;
    // Here slot is the place in group.alive, not an index into live_. settle counts up from 0, so
    // it is at most one past the last node.
    if (slot == group.shown.size()) {
        group.shown.push_back(group.node->addChild(s.look->name));
        group.looks.push_back(nullptr);
    }
    Node& node = *group.shown[slot];
    if (group.looks[slot] != s.look) {
        group.looks[slot] = s.look;
        node.name = s.look->name;
        if (const Widget* widget = s.look->widget()) node.setWidget(widget->clone());
    }
    const double elapsed = now - live.born;
    const auto share = [elapsed](double seconds) {
        // settle has just dropped sprites that reached their lifetime, so the cap matters for a
        // shorter moveSeconds: the sprite then rests at its goal.
        return eased(Ease::InQuad, std::min(elapsed / seconds, 1.0));
    };
    const double life = share(group.lifetime);
    node.visible = true;
    const Vec2 to{s.position.x + s.move.x, s.position.y + s.move.y};
    node.position = lerp(s.position, to, s.moveSeconds > 0.0 ? share(s.moveSeconds) : life);
    const float scale = scaleAt(s, elapsed);
    node.scale = {scale, scale};
    node.rotation = s.look->rotation;
    if (s.spinSeconds > 0.0) {
        // With spinSeconds 0.5 and 1.2 s elapsed, the remainder is 0.2, so the third turn is 0.4
        // of the way through its time.
        const double turn = eased(Ease::InQuad, std::fmod(elapsed, s.spinSeconds) / s.spinSeconds);
        node.rotation = lerp(s.look->rotation, s.look->rotation + s.spin, turn);
    }
    node.tint = s.tint.value_or(s.look->tint);
    // The line above restores the starting alpha at each settle; without it the fade would
    // compound.
    if (s.fadeTo) node.tint.a = lerp(node.tint.a, *s.fadeTo, life);
    if (auto* label = node.as<Label>()) {
        label->text = s.text;
        label->color = s.textColour;
    }
}

}  // namespace platform
