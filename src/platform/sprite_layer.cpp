/*
 * Keeps short-lived sprites as plain records and turns them into scene nodes only when the scene
 * settles. An add takes a slot in live_ and appends its number to the group's alive list, so each
 * list stays in order of birth. The settle hook set by bind then drops ended records and writes
 * the rest onto a reused run of nodes, working out each pose from the elapsed time alone. Every
 * removal goes through release, which keeps voices, tag counts and free slots in step.
 */
#include "platform/sprite_layer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "platform/free_slots.h"

namespace platform {

namespace {

// The scale a sprite's growths give it `elapsed` seconds into its life, from the starting scale `from`.
float scaleAt(const SpriteLayer::Sprite& s, float from, double elapsed) {
    const SpriteLayer::Growth& first = s.growth;
    const SpriteLayer::Growth& second = s.laterGrowth;
    const SpriteLayer::Growth* shown = nullptr;
    // The later growth wins while it plays, and for good if it is at least as long as the first.
    // With first 0.5 s and second 0.2 s, elapsed 0.1 shows the second, while elapsed 0.3 shows the
    // first at 0.3 / 0.5 = 0.6 of its time.
    if (second.seconds > 0.0 && (elapsed < second.seconds || second.seconds >= first.seconds)) {
        shown = &second;
    } else if (first.seconds > 0.0) {
        shown = &first;
    }
    if (!shown) return from;
    return lerp(from, shown->to, eased(Ease::InQuad, std::min(elapsed / shown->seconds, 1.0)));
}

}  // namespace

// The result points into the template itself and is kept in voices_ for later cloning, so a
// template must outlive its use here.
const Sound* SpriteLayer::soundOf(const Node& look) {
    if (const auto* sound = look.as<Sound>()) return sound;
    for (const auto& child : look.children()) {
        if (const Sound* found = soundOf(*child)) return found;
    }
    return nullptr;
}

SpriteLayer::~SpriteLayer() {
    // The hook captures this, so it must go before the layer does; the scene has to be still alive
    // here.
    if (scene_) scene_->setSettleHook(this, nullptr);
}

void SpriteLayer::bind(Scene& scene, Tweens& tweens, Node* parent, std::vector<double> lifetimes) {
    // Unhooks from the old scene before scene_ is overwritten. Limits by tag are not cleared
    // below, so they carry over to the new binding.
    if (scene_) scene_->setSettleHook(this, nullptr);
    scene_ = &scene;
    tweens_ = &tweens;
    parent_ = parent;
    groups_.clear();
    live_.clear();
    freeLive_.clear();
    voices_.clear();
    layer_ = nullptr;
    // Without a parent the layer stays unbound: add and settle then return at once.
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
    add(Sprite(sprite));
}

void SpriteLayer::add(Sprite&& sprite) {
    if (!usable() || !sprite.look || sprite.group >= groups_.size()) return;
    Group& group = groups_[sprite.group];
    const double now = tweens_->time();
    // Dropping first means ended sprites no longer count against a tag's limit, and their slots
    // and voices are free for this add.
    if (endsFirst(group, now)) dropEnded(group, now);
    const std::uint32_t slot = takeSlot(live_, freeLive_);
    Live& live = live_[slot];
    live.born = now;
    // Only the showing is shortened: in a group of 1.0 s, a sprite of 0.4 s is hidden after 0.4 s
    // but keeps its record, tag count and sound until 1.0 s.
    live.life = sprite.lifetime > 0.0 ? std::min(sprite.lifetime, group.lifetime) : group.lifetime;
    live.voice = nullptr;
    if (sprite.pitch) {
        live.voices = voicesOf(*sprite.look);
        live.voice = takeVoice(voices_[live.voices]);
        if (live.voice) {
            live.voice->setVolume(sprite.volume.value_or(voices_[live.voices].original->volume()));
            live.voice->setPitch(*sprite.pitch);
            live.voice->play();
        }
    }
    const int tagged = sprite.tag;
    live.sprite = std::move(sprite);
    group.alive.push_back(slot);
    if (tagged < 0) return;
    const auto tag = static_cast<std::size_t>(tagged);
    if (tag >= group.tagCounts.size()) group.tagCounts.resize(tag + 1, 0);
    ++group.tagCounts[tag];
    // Counts are per group, so one tag used in two groups is limited separately. With a limit of
    // 3, the fourth add raises the count to 4 and drops the oldest, back to 3; with a limit of 0
    // the new sprite itself goes.
    for (const auto& [limited, most] : limits_) {
        if (limited != tagged || group.tagCounts[tag] <= most) continue;
        for (std::size_t place = group.first; place < group.alive.size(); ++place) {
            if (live_[group.alive[place]].sprite.tag == tagged) {
                drop(group, place);
                break;
            }
        }
    }
}

const Sound* SpriteLayer::voiceOf(std::size_t group, std::size_t place) const {
    if (group >= groups_.size()) return nullptr;
    const Group& g = groups_[group];
    return place < g.alive.size() - g.first ? live_[g.alive[g.first + place]].voice : nullptr;
}

void SpriteLayer::clear(std::size_t group) {
    if (group >= groups_.size()) return;
    Group& g = groups_[group];
    // Going from the back keeps each erase cheap and stops at first, below which the slots are
    // already released.
    while (g.alive.size() > g.first)
        drop(g, g.alive.size() - 1);
    if (usable()) {
        for (Node* node : g.shown)
            node->visible = false;
    }
}

// The sprites of a group end oldest first. The places they leave are taken back once they are half the list
// (a trail's group holds a thousand sprites at the busiest, and loses a few of them at every add).
void SpriteLayer::dropEnded(Group& group, double now) {
    // Entries before first are stale: their slots are on the free list and may already hold other
    // sprites, so every reader of alive must start at first.
    std::vector<std::uint32_t>& alive = group.alive;
    while (group.first < alive.size() && now - live_[alive[group.first]].born >= group.lifetime)
        release(group, alive[group.first++]);
    if (group.first == alive.size()) {
        alive.clear();
        group.first = 0;
    } else if (group.first >= 32 && 2 * group.first >= alive.size()) {
        alive.erase(alive.begin(), alive.begin() + static_cast<std::ptrdiff_t>(group.first));
        group.first = 0;
    }
}

// The place is an index into alive itself and must not be below first, or its slot would be freed
// twice.
void SpriteLayer::drop(Group& group, std::size_t place) {
    release(group, group.alive[place]);
    group.alive.erase(group.alive.begin() + static_cast<std::ptrdiff_t>(place));
}

// Its voice stops and is spare again, its tag counts one less, its slot is free.
void SpriteLayer::release(Group& group, std::uint32_t slot) {
    Live& live = live_[slot];
    if (live.voice) {
        live.voice->stop();
        voices_[live.voices].free.push_back(live.voice);
        live.voice = nullptr;
    }
    if (live.sprite.tag >= 0) --group.tagCounts[static_cast<std::size_t>(live.sprite.tag)];
    freeLive_.push_back(slot);
}

std::size_t SpriteLayer::addVoices(const Node& look) {
    // A template without a sound gets an entry too, with a null original, so its subtree is
    // searched only once.
    voices_.push_back(Voices{&look, soundOf(look), {}});
    return voices_.size() - 1;
}

// A spare voice (stopped when its sprite went), or a new copy of the template's sound.
Sound* SpriteLayer::takeVoice(Voices& voices) {
    if (!voices.original) return nullptr;
    // The copy hangs on the layer, not on a group's node, so settle never hides or rewrites it.
    if (voices.free.empty()) return layer_->addChild(voices.original->node()->clone())->as<Sound>();
    Sound* voice = voices.free.back();
    voices.free.pop_back();
    return voice;
}

void SpriteLayer::settle() {
    if (!usable()) return;
    if (parent_->children().back().get() != layer_) layer_->setAsLastSibling();
    const double now = tweens_->time();
    for (Group& group : groups_) {
        dropEnded(group, now);
        // Counts nodes across sprites and copies, so a hidden sprite leaves no gap in the run of
        // nodes.
        std::size_t shown = 0;
        for (std::size_t place = group.first; place < group.alive.size(); ++place) {
            const Live& live = live_[group.alive[place]];
            for (int copy = 1; copy <= live.sprite.copies; ++copy) {
                // With a life of 0.4, copyLifetime 0.1 and a group lifetime of 0.6, copies 1 to 3
                // show for 0.5, 0.6 and 0.6 s; at 0.55 s only copies 2 and 3 are written.
                const double life = std::min(live.life + live.sprite.copyLifetime * copy, group.lifetime);
                if (now - live.born < life) write(group, shown++, live, copy, life, now);
            }
        }
        for (std::size_t i = shown; i < group.shown.size(); ++i)
            group.shown[i]->visible = false;
    }
}

// The group's node at that place takes the template's widget when it showed another template before.
void SpriteLayer::write(Group& group, std::size_t shown, const Live& live, int copy, double lifetime,
                        double now) {
    const Sprite& s = live.sprite;
    if (shown == group.shown.size()) {
        group.shown.push_back(group.node->addChild(s.look->name));
        // The null look keeps looks parallel to shown and makes the test below fill in the new
        // node.
        group.looks.push_back(nullptr);
    }
    Node& node = *group.shown[shown];
    // The widget is cloned only on a change of template, while tint and rotation are read from the
    // template at every settle.
    if (group.looks[shown] != s.look) {
        group.looks[shown] = s.look;
        node.name = s.look->name;
        if (const Widget* widget = s.look->widget()) node.setWidget(widget->clone());
    }
    const double elapsed = now - live.born;
    const auto share = [elapsed](double seconds) {
        return eased(Ease::InQuad, std::min(elapsed / seconds, 1.0));
    };
    // This is the copy's own lifetime, so a longer-lived copy also fades, and moves when
    // moveSeconds is 0, more slowly.
    const double life = share(lifetime);
    node.visible = true;
    const Vec2 to{s.position.x + s.move.x, s.position.y + s.move.y};
    node.position = lerp(s.position, to, s.moveSeconds > 0.0 ? share(s.moveSeconds) : life);
    // Only the start differs between copies: with scale 1 and copyScale 0.25, copy 2 starts at
    // 1.5, yet a growth brings all copies to the same end scale.
    const float scale = scaleAt(s, s.scale + s.copyScale * static_cast<float>(copy), elapsed);
    node.scale = {scale, scale};
    node.rotation = s.look->rotation;
    if (s.spinSeconds > 0.0) {
        // Each turn starts over from the template's rotation: with spinSeconds 0.5, elapsed 1.2 is
        // 0.2 / 0.5 = 0.4 into the third turn.
        const double turn = eased(Ease::InQuad, std::fmod(elapsed, s.spinSeconds) / s.spinSeconds);
        node.rotation = lerp(s.look->rotation, s.look->rotation + s.spin, turn);
    }
    node.tint = s.tint.value_or(s.look->tint);
    // Added before the fade, so each copy fades from its own alpha to the shared fadeTo.
    node.tint.a += s.copyAlpha * static_cast<float>(copy);
    if (s.fadeTo) node.tint.a = lerp(node.tint.a, *s.fadeTo, life);
    if (auto* label = node.as<Label>()) {
        label->text = s.text;
        label->color = s.textColour;
    }
}

}  // namespace platform
