#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene.h"
#include "platform/tween.h"

namespace platform {

// Short-lived copies of templates (a hit's projectile, its burst, its floating number), kept as records of
// where each starts and how it moves, grows, spins and fades over its life on the tweens' clock. They are
// shown through nodes of the layer only when the scene settles, as it does before every drawing: a sprite
// that comes and goes between two drawings (every one of a headless fight) makes no node at all. The layer
// stays on top of its parent; groups are drawn in order, later ones on top, and within a group later sprites
// on top. Every sprite of a group lives as long: it ends on the advance where its elapsed time reaches that,
// as a tween completes. One may show for a shorter life of its own, and is hidden from then on.
class SpriteLayer {
public:
    // A change of scale from the sprite's starting scale to `to` over `seconds`, eased in.
    struct Growth {
        float to = 1.0f;
        double seconds = 0.0;
    };
    struct Sprite {
        std::size_t group = 0;
        // The template: its widget (not its children), tint and rotation; a Label's text and colour are the
        // sprite's own.
        const Node* look = nullptr;
        std::string text;
        Color textColour = kWhite;
        std::optional<Color> tint;  // in place of the template's
        Vec2 position;
        // How long it shows, in seconds, when above 0 and shorter than its group's lifetime (its record, and
        // its sound, last the group's).
        double lifetime = 0.0;
        // Moved by `move`, eased in, over `moveSeconds` (its whole life when 0), then kept there.
        Vec2 move;
        double moveSeconds = 0.0;
        // Turned from the template's rotation by `spin` degrees, eased in, every `spinSeconds` over again.
        float spin = 0.0f;
        double spinSeconds = 0.0;
        float scale = 1.0f;  // the starting scale
        // Two growths may apply (none: `seconds` 0), each played from the start as a tween of its own: the
        // second shows while it plays and when it ends last, the first otherwise.
        Growth growth;
        Growth laterGrowth;
        // The tint's alpha at the end of its life, eased in from the starting one; kept when none.
        std::optional<float> fadeTo;
        int tag = -1;  // limited by tag when 0 or more
        // Plays the template's first sound at this pitch and volume (the template's when none), stopped
        // when the sprite goes.
        std::optional<float> pitch;
        std::optional<float> volume;
        // Shown as `copies` copies, drawn in order: copy k (1 to `copies`) starts at the scale `copyScale` ×
        // k and the tint's alpha `copyAlpha` × k from the sprite's, and shows `copyLifetime` × k seconds
        // longer (within its group's lifetime).
        int copies = 1;
        float copyScale = 0.0f;
        float copyAlpha = 0.0f;
        double copyLifetime = 0.0;
    };

    SpriteLayer() = default;
    ~SpriteLayer();
    SpriteLayer(const SpriteLayer&) = delete;
    SpriteLayer& operator=(const SpriteLayer&) = delete;

    // Makes the layer's node under `parent`, with one child per group (of the lifetimes given, in seconds),
    // and writes its nodes at each settle.
    void bind(Scene& scene, Tweens& tweens, Node* parent, std::vector<double> lifetimes);
    bool bound() const { return layer_ != nullptr; }
    Node* node() const { return layer_; }
    // At most `count` sprites of that tag alive at once: the oldest goes first.
    void limit(int tag, std::size_t count);
    // Starts on the next advance of the tweens, as a tween made now would.
    void add(Sprite&& sprite);
    void add(const Sprite& sprite);
    // Whether sprites of that template play a sound, and its volume there.
    bool plays(const Node& look) { return voices_[voicesOf(look)].original != nullptr; }
    float volumeOf(const Node& look) {
        const Sound* original = voices_[voicesOf(look)].original;
        return original ? original->volume() : 0.0f;
    }
    // The sound the group's sprite at that place (oldest first) plays; nullptr if none.
    const Sound* voiceOf(std::size_t group, std::size_t place) const;
    // Every sprite of the group goes at once.
    void clear(std::size_t group);
    // Writes the nodes: one shown node per sprite alive, in order; the rest hidden.
    void settle();

private:
    struct Live {
        Sprite sprite;
        double born = 0.0;  // the tweens' clock when it was added
        double life = 0.0;  // how long it shows
        Sound* voice = nullptr;
        std::size_t voices = 0;  // the place in voices_ its voice goes back to
    };
    // A group's sprites alive (slots of live_ from `first` on, oldest first), its node and its children so
    // far, each with the template its widget was copied from.
    struct Group {
        double lifetime = 0.0;
        std::vector<std::uint32_t> alive;
        std::size_t first = 0;
        std::vector<std::size_t> tagCounts;  // sprites alive by tag
        Node* node = nullptr;
        std::vector<Node*> shown;
        std::vector<const Node*> looks;
    };
    // The sound of a template sprites play, and its spare copies.
    struct Voices {
        const Node* look = nullptr;
        const Sound* original = nullptr;
        std::vector<Sound*> free;
    };
    // The first sound of the template's subtree, depth first, that a sprite of it plays; nullptr if none.
    static const Sound* soundOf(const Node& look);
    bool usable() const { return layer_ && !layerLife_.expired(); }
    void dropEnded(Group& group, double now);
    void drop(Group& group, std::size_t place);
    void release(Group& group, std::uint32_t slot);
    // Few templates play sounds: they are looked for in place, and a new one is added out of line.
    std::size_t voicesOf(const Node& look) {
        for (std::size_t i = 0; i < voices_.size(); ++i) {
            if (voices_[i].look == &look) return i;
        }
        return addVoices(look);
    }
    std::size_t addVoices(const Node& look);
    // Whether the oldest sprite of the group has ended by `now`: most adds find nothing to drop.
    bool endsFirst(const Group& group, double now) const {
        return group.first < group.alive.size() &&
               now - live_[group.alive[group.first]].born >= group.lifetime;
    }
    Sound* takeVoice(Voices& voices);
    void write(Group& group, std::size_t shown, const Live& live, int copy, double lifetime, double now);

    Scene* scene_ = nullptr;
    Tweens* tweens_ = nullptr;
    Node* parent_ = nullptr;
    Node* layer_ = nullptr;
    std::weak_ptr<const void> layerLife_;
    std::vector<Group> groups_;
    std::vector<Live> live_;
    std::vector<std::uint32_t> freeLive_;
    std::vector<std::pair<int, std::size_t>> limits_;  // tag, most alive at once
    std::vector<Voices> voices_;
};

}  // namespace platform
