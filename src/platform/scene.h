#pragma once

// The scene graph our game draws into: nodes with a transform, visibility, tint and at most one widget.
// Index: geometry and colour; widgets (Label, Image, Polyline, Button, Slider, Toggle, ScrollContent, Sound);
// Node; Scene (the canvas tree, templates, deferred destroy, windows and what Back closes).

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/callback.h"
#include "platform/picture.h"

namespace platform {

class Audio;
class AudioSource;
class Node;

// Canvas units: 720 x 1280, origin at the centre, y up.
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;
    friend bool operator==(const Vec2&, const Vec2&) = default;
};

// Colour channels 0 to 1.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;
    static Color rgb255(int r, int g, int b, int a = 255);
    friend bool operator==(const Color&, const Color&) = default;
};

constexpr Color kWhite{1, 1, 1, 1};

// A picture made of filled convex shapes in the unit coordinates of the box it fills (-1 to 1 each way,
// y up), drawn in order. The scene's content defines drawings by picture name; the backend draws them.
struct Drawing {
    struct Shape {
        std::vector<Vec2> points;
        Color color;
    };
    std::vector<Shape> shapes;
};

// What a node shows or does. A widget's box (size, centred on its node) is in the node's local units.
class Widget {
public:
    virtual ~Widget() = default;
    virtual std::unique_ptr<Widget> clone() const = 0;
    Node* node() const { return node_; }
    Vec2 size{100.0f, 100.0f};

private:
    friend class Node;
    Node* node_ = nullptr;
};

enum class Align { Left, Center, Right };

// UTF-8 text, wrapped to the box width.
class Label : public Widget {
public:
    std::unique_ptr<Widget> clone() const override { return std::make_unique<Label>(*this); }
    std::string text;
    float fontSize = 28.0f;
    Color color{0.1f, 0.1f, 0.1f, 1.0f};
    Align align = Align::Center;
    // A soft dark copy under the text, for text over pictures and effects.
    bool shadow = false;
    // A ring of this colour around every glyph (none when transparent): text that stays readable on any
    // picture and over other text.
    Color outline{0.0f, 0.0f, 0.0f, 0.0f};
};

// A picture (a name in the scene's picture book, else a panel the backend draws) or a plain colour; the
// node's tint multiplies it. A panel has rounded corners (`radius` in local units, negative: a small
// default) and, with `shadow`, a soft shadow under it.
class Image : public Widget {
public:
    std::unique_ptr<Widget> clone() const override { return std::make_unique<Image>(*this); }
    std::string picture;
    Color color = kWhite;
    float radius = -1.0f;
    bool shadow = false;
};

// A line through points (local units, relative to the node), `width` thick: curves of plots and trails.
class Polyline : public Widget {
public:
    std::unique_ptr<Widget> clone() const override { return std::make_unique<Polyline>(*this); }
    std::vector<Vec2> points;
    float width = 3.0f;
    Color color = kWhite;
};

// A clickable box drawn like an Image, raised on a darker bottom edge that disappears while it is pressed,
// faded while it is not interactable; its caption, if any, is a Label on a child node.
class Button : public Widget {
public:
    std::unique_ptr<Widget> clone() const override { return std::make_unique<Button>(*this); }
    void click() const {
        if (onClick) onClick();
    }
    std::function<void()> onClick;
    std::string picture;
    Color color = kWhite;
    bool interactable = true;
    // Corner radius in local units; negative: a small default, half the height: a round button.
    float radius = -1.0f;
};

// A bar with a value between minValue and maxValue; setValue fires onValueChanged when the value changes.
class Slider : public Widget {
public:
    std::unique_ptr<Widget> clone() const override { return std::make_unique<Slider>(*this); }
    float value() const { return value_; }
    void setValue(float v);
    void setMaxValue(float v);
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool interactable = true;
    Color back{0.2f, 0.2f, 0.2f, 1.0f};
    Color fill{0.3f, 0.8f, 0.3f, 1.0f};
    std::function<void(float)> onValueChanged;

private:
    float value_ = 0.0f;
};

// An on/off box; setIsOn fires onValueChanged when the state changes.
class Toggle : public Widget {
public:
    std::unique_ptr<Widget> clone() const override { return std::make_unique<Toggle>(*this); }
    bool isOn() const { return on_; }
    void setIsOn(bool on);
    std::function<void(bool)> onValueChanged;

private:
    bool on_ = false;
};

// A clipped viewport (the widget's size) over its node's children; contentSize bounds the scrolling.
class ScrollContent : public Widget {
public:
    std::unique_ptr<Widget> clone() const override { return std::make_unique<ScrollContent>(*this); }
    // Moves the offset by delta (local units), kept between 0 and the content size less the viewport.
    void scrollBy(Vec2 delta);
    // One row of the list and one column, in local units: the smallest gap between the places of the shown
    // entries (the node's children) along each axis; kDefaultStep where fewer than two places differ.
    Vec2 rowStep() const;
    static constexpr float kDefaultStep = 60.0f;
    Vec2 contentSize{0.0f, 0.0f};
    Vec2 offset{0.0f, 0.0f};
    bool vertical = true;
    bool horizontal = false;
};

// A sound attached to a node: the clip's source with its volume and pitch (a negative pitch plays backwards).
class Sound : public Widget {
public:
    Sound(Audio& audio, std::string clip);
    Sound(const Sound& other);
    Sound& operator=(const Sound&) = delete;
    ~Sound() override;
    std::unique_ptr<Widget> clone() const override { return std::make_unique<Sound>(*this); }
    void play();
    void stop();
    bool playing() const;
    float volume() const;
    void setVolume(float v);
    float pitch() const;
    void setPitch(float p);
    const std::string& clip() const { return clip_; }

private:
    Audio* audio_;
    std::string clip_;
    std::unique_ptr<AudioSource> source_;
};

// One scene object. Children are owned; the parent is not. Draw order is child order (last on top).
class Node {
public:
    explicit Node(std::string name = "");
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    std::string name;
    Vec2 position;
    Vec2 scale{1.0f, 1.0f};
    float rotation = 0.0f;  // degrees, counter-clockwise
    bool visible = true;
    // Multiplies this node's widget; its alpha also fades the whole subtree.
    Color tint = kWhite;
    // Stays above the windows its parent raises and lets the pointer through (banners over every window).
    bool keepOnTop = false;

    Node* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Node>>& children() const {
        if (!raised_.empty()) applyRaises();
        return children_;
    }
    Node* addChild(std::unique_ptr<Node> child);
    Node* addChild(const std::string& name);
    std::unique_ptr<Node> removeChild(Node* child);
    // Moves this node to the top of its siblings. The parent notes the move and reorders its children
    // when they are next read or changed, so raising many times between two reads costs one pass.
    void setAsLastSibling();

    Widget* widget() const { return widget_.get(); }
    // The widget as a W, or nullptr. A widget of exactly that type (nearly every call) takes one compare.
    template <class W>
    W* as() const {
        Widget* w = widget_.get();
        if (w && typeid(*w) == typeid(W)) return static_cast<W*>(w);
        return dynamic_cast<W*>(w);
    }
    template <class W>
    W* setWidget(std::unique_ptr<W> w) {
        W* raw = w.get();
        raw->node_ = this;
        widget_ = std::move(w);
        return raw;
    }

    // Deep copy of this node, its widget and its subtree (handlers included), with no parent.
    std::unique_ptr<Node> clone() const;
    // First node of that name in depth-first order, this node included; nullptr if none.
    Node* find(std::string_view name);
    // Every node of that name in depth-first order, this node included.
    std::vector<Node*> findAll(std::string_view name);
    // Visible, and every ancestor visible.
    bool shownInHierarchy() const;
    bool pendingDestroy() const { return pendingDestroy_; }
    // Expires when this node is freed: lets a late callback tell a node that still exists from its address.
    std::weak_ptr<const void> lifetime() const { return life_; }
    // Position of this node's origin on the canvas.
    Vec2 canvasPosition() const;
    // Product of the scales from the root down to this node.
    Vec2 canvasScale() const;

private:
    friend class Scene;
    friend class Tweens;
    void noteRaise(Node* child);
    void applyRaises() const;
    Node* parent_ = nullptr;
    // Reordered when read (children() is const): children raised since the last read, oldest first.
    mutable std::vector<std::unique_ptr<Node>> children_;
    mutable std::vector<Node*> raised_;
    std::unique_ptr<Widget> widget_;
    bool pendingDestroy_ = false;
    bool detaching_ = false;  // removed from its parent by the running flush
    bool raising_ = false;    // one of the nodes applyRaises is moving
    // Kept by Tweens: how many tweens animate this node, the first and last of them (a list through their
    // slots, oldest first), and per animated property the advance and the tween that last wrote it.
    std::uint32_t liveTweens_ = 0;
    std::uint32_t firstTween_ = 0xFFFFFFFFu;
    std::uint32_t lastTween_ = 0xFFFFFFFFu;
    std::array<std::pair<std::int64_t, std::uint64_t>, 4> tweenStamps_{};
    std::shared_ptr<const bool> life_ = std::make_shared<const bool>(true);
};

// The node itself when W is Node, else its widget as a W; nullptr when the node is missing or holds
// another widget.
template <class W>
W* nodeAs(Node* node) {
    if constexpr (std::is_same_v<W, Node>) {
        return node;
    } else {
        return node ? node->as<W>() : nullptr;
    }
}

// The canvas tree, its templates, and deferred destroy.
class Scene {
public:
    static constexpr float kWidth = 720.0f;
    static constexpr float kHeight = 1280.0f;

    Scene();
    Node& root() { return *root_; }
    const Node& root() const { return *root_; }
    Node* find(std::string_view name);
    std::vector<Node*> findAll(std::string_view name);
    // Binding by name: the first node of that name as a W (see nodeAs), or every node of that name, in
    // depth-first order, into a fixed array whose places without a node stay null.
    template <class W>
    W* findAs(std::string_view name) {
        return nodeAs<W>(find(name));
    }
    template <class W>
    void bind(std::string_view name, W*& out) {
        out = findAs<W>(name);
    }
    template <class W, std::size_t N>
    void bind(std::string_view name, std::array<W*, N>& out) {
        const std::vector<Node*> nodes = findAll(name);
        for (std::size_t i = 0; i < N; ++i)
            out[i] = i < nodes.size() ? nodeAs<W>(nodes[i]) : nullptr;
    }
    // While recording, every name find(), findAll() and getTemplate() do not find is kept once, in the order
    // first asked for: the widgets a binding pass looked for and the scene lacks.
    void beginRecordingMisses();
    std::vector<std::string> endRecordingMisses();

    // Templates live outside the canvas tree, so they are never drawn or found by find().
    Node* addTemplate(std::unique_ptr<Node> tmpl);
    Node* getTemplate(std::string_view name) const;
    // A deep copy of tmpl under parent (drawn on top of its siblings), visible.
    Node* instantiate(const Node& tmpl, Node& parent);

    // Pictures drawn from shapes, by picture name; a later definition replaces an earlier one.
    void definePicture(const std::string& name, Drawing drawing);
    // The drawing of that picture name, or nullptr when none is defined.
    const Drawing* drawing(std::string_view name) const;

    // Marks the node and its subtree; it is removed at the end of the frame (flushDestroys).
    void destroy(Node* node);
    // The destroy of `node` for a clock to run later (scheduler.Wait(seconds, scene.destroyLater(node))): it
    // destroys the node only if, by then, it still exists and is not already being destroyed.
    Callback destroyLater(Node* node);
    void flushDestroys();
    // Called with every node about to be removed (for example to kill its tweens).
    void addDestroyListener(std::function<void(Node*)> listener);
    // Animated values are worked out when they are read, not on every frame: whatever reads the position,
    // scale, rotation or tint of animated nodes (drawing, hit tests, inspection) calls settle() first, and
    // every node then holds what the last frame gave it. Like the picture cache, a pass over a const scene
    // may fill it. The same goes for displays that write what they show only when it is read (the fight
    // screen's numbers). Hooks run in the order they were added; an owner has at most one.
    void settle() const {
        for (const auto& [owner, hook] : settleHooks_)
            hook();
    }
    void setSettleHook(const void* owner, std::function<void()> hook);

    // Windows come to the front when they are shown, so the one opened last is drawn on top and takes the
    // clicks; nodes kept on top stay above them all. A screen and a window shown at the same time put the
    // window above. A window must live as long as the scene. `closeButton` names the button in the window
    // that closes it (looked up when needed, so the window may rebuild it); empty: it has none.
    enum class Layer { Screen, Window };
    void addWindow(Node* window, Layer layer, std::string closeButton = {});
    // Raises every window shown since the last call; within a layer, those shown in the same call keep
    // their child order.
    void raiseShownWindows();
    // What Escape and the Back key do: clicks the close button of the topmost shown window, if it has one
    // that is shown and interactable. A window without one (a choice that must be made) and a screen with
    // no window over it take Back as nothing. True when a button was clicked.
    bool back();

    // The painted pictures Image and Button widgets name; a name not in the book is drawn as a panel.
    // Painting on first use is a cache, so a drawing pass over a const scene may fill it.
    PictureBook& pictures() const { return pictures_; }

private:
    mutable PictureBook pictures_;
    std::unique_ptr<Node> root_;
    std::map<std::string, std::unique_ptr<Node>, std::less<>> templates_;
    std::map<std::string, Drawing, std::less<>> drawings_;
    std::vector<Node*> pending_;
    void noteMiss(std::string_view name) const;
    bool recordingMisses_ = false;
    mutable std::vector<std::string> misses_;
    std::deque<std::function<void(Node*)>> destroyListeners_;
    std::vector<std::pair<const void*, std::function<void()>>> settleHooks_;
    struct Window {
        Node* node;
        Layer layer;
        bool wasShown;
        std::string closeButton;
    };
    std::vector<Window> windows_;
};

}  // namespace platform
