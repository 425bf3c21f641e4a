#include "platform/scene.h"

// Index: colour; widgets (Slider, Toggle, ScrollContent, Sound); Node; Scene.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "platform/audio.h"
#include "platform/log.h"

namespace platform {

Color Color::rgb255(int r, int g, int b, int a) {
    const auto channel = [](int v) { return static_cast<float>(std::clamp(v, 0, 255)) / 255.0f; };
    return Color{channel(r), channel(g), channel(b), channel(a)};
}

// A NaN value is ignored; with maxValue below minValue the bar is pinned at minValue.
void Slider::setValue(float v) {
    if (std::isnan(v)) return;
    const float clamped = std::clamp(v, minValue, std::max(minValue, maxValue));
    if (clamped == value_) return;
    value_ = clamped;
    if (onValueChanged) onValueChanged(value_);
}

void Slider::setMaxValue(float v) {
    maxValue = v;
    setValue(value_);
}

void Toggle::setIsOn(bool on) {
    if (on == on_) return;
    on_ = on;
    if (onValueChanged) onValueChanged(on_);
}

void ScrollContent::scrollBy(Vec2 delta) {
    if (horizontal) offset.x = std::clamp(offset.x + delta.x, 0.0f, std::max(0.0f, contentSize.x - size.x));
    if (vertical) offset.y = std::clamp(offset.y + delta.y, 0.0f, std::max(0.0f, contentSize.y - size.y));
}

// Entries of one row share a height (a grid holds several), so the gap between two rows is the smallest
// difference between distinct heights; gaps under a unit are the same place.
Vec2 ScrollContent::rowStep() const {
    std::vector<float> xs;
    std::vector<float> ys;
    if (const Node* n = node()) {
        for (const auto& child : n->children()) {
            if (!child->visible || child->pendingDestroy()) continue;
            xs.push_back(child->position.x);
            ys.push_back(child->position.y);
        }
    }
    const auto smallestGap = [](std::vector<float>& places) {
        std::sort(places.begin(), places.end());
        float gap = 0.0f;
        for (std::size_t i = 1; i < places.size(); ++i) {
            const float d = places[i] - places[i - 1];
            if (d >= 1.0f && (gap == 0.0f || d < gap)) gap = d;
        }
        return gap > 0.0f ? gap : kDefaultStep;
    };
    return {smallestGap(xs), smallestGap(ys)};
}

Sound::Sound(Audio& audio, std::string clip) : audio_(&audio), clip_(std::move(clip)) {
    source_ = audio_->makeSource(clip_);
}

// A copy is a new voice of the same clip, with the same volume and pitch, not playing.
Sound::Sound(const Sound& other) : Widget(other), audio_(other.audio_), clip_(other.clip_) {
    source_ = audio_->makeSource(clip_);
    if (source_ && other.source_) {
        source_->setVolume(other.source_->volume());
        source_->setPitch(other.source_->pitch());
    }
}

Sound::~Sound() {
    if (source_) source_->stop();
}

void Sound::play() {
    if (source_) source_->play();
}

void Sound::stop() {
    if (source_) source_->stop();
}

bool Sound::playing() const {
    return source_ && source_->playing();
}

float Sound::volume() const {
    return source_ ? source_->volume() : 0.0f;
}

void Sound::setVolume(float v) {
    if (source_) source_->setVolume(v);
}

float Sound::pitch() const {
    return source_ ? source_->pitch() : 1.0f;
}

void Sound::setPitch(float p) {
    if (source_) source_->setPitch(p);
}

Node::Node(std::string nodeName) : name(std::move(nodeName)) {}

Node* Node::addChild(std::unique_ptr<Node> child) {
    if (!child) return nullptr;
    if (!raised_.empty()) applyRaises();
    child->parent_ = this;
    children_.push_back(std::move(child));
    return children_.back().get();
}

Node* Node::addChild(const std::string& childName) {
    return addChild(std::make_unique<Node>(childName));
}

std::unique_ptr<Node> Node::removeChild(Node* child) {
    if (!raised_.empty()) applyRaises();
    const auto it = std::find_if(children_.begin(), children_.end(),
                                 [child](const std::unique_ptr<Node>& c) { return c.get() == child; });
    if (it == children_.end()) return nullptr;
    std::unique_ptr<Node> removed = std::move(*it);
    children_.erase(it);
    removed->parent_ = nullptr;
    return removed;
}

void Node::setAsLastSibling() {
    if (parent_) parent_->noteRaise(this);
}

// A raise that changes nothing (the node already on top, or raised just before) is not noted. The notes are
// applied once they outnumber the children a few times over: a pass over the list is then shared by many.
void Node::noteRaise(Node* child) {
    if (raised_.empty() ? children_.back().get() == child : raised_.back() == child) return;
    raised_.push_back(child);
    if (raised_.size() > 4 * children_.size() + 64) applyRaises();
}

// Each raised child ends above the others in the order of its last raise, as raising them one by one
// would leave them. The children from the lowest raised one up are rebuilt; the rest are not touched.
void Node::applyRaises() const {
    std::size_t first = raised_.size();
    for (std::size_t i = raised_.size(); i-- > 0;) {
        Node* n = raised_[i];
        if (n->raising_) continue;
        n->raising_ = true;
        raised_[--first] = n;
    }
    const std::size_t members = raised_.size() - first;
    std::size_t from = children_.size();
    for (std::size_t found = 0; found < members && from > 0;) {
        if (children_[--from]->raising_) ++found;
    }
    std::size_t write = from;
    for (std::size_t read = from; read < children_.size(); ++read) {
        if (children_[read]->raising_) {
            static_cast<void>(children_[read].release());
        } else {
            if (write != read) children_[write] = std::move(children_[read]);
            ++write;
        }
    }
    for (std::size_t i = first; i < raised_.size(); ++i) {
        raised_[i]->raising_ = false;
        children_[write++].reset(raised_[i]);
    }
    raised_.clear();
}

// The copy is never pending destroy, even when the original is.
std::unique_ptr<Node> Node::clone() const {
    auto copy = std::make_unique<Node>(name);
    copy->position = position;
    copy->scale = scale;
    copy->rotation = rotation;
    copy->visible = visible;
    copy->tint = tint;
    copy->keepOnTop = keepOnTop;
    if (widget_) {
        copy->widget_ = widget_->clone();
        copy->widget_->node_ = copy.get();
    }
    copy->children_.reserve(children().size());
    for (const auto& child : children_)
        copy->addChild(child->clone());
    return copy;
}

// Nodes pending destroy are still found until the end of the frame.
Node* Node::find(std::string_view wanted) {
    if (name == wanted) return this;
    for (const auto& child : children()) {
        if (Node* hit = child->find(wanted)) return hit;
    }
    return nullptr;
}

std::vector<Node*> Node::findAll(std::string_view wanted) {
    std::vector<Node*> hits;
    const auto walk = [&](const auto& self, Node& n) -> void {
        if (n.name == wanted) hits.push_back(&n);
        for (const auto& child : n.children())
            self(self, *child);
    };
    walk(walk, *this);
    return hits;
}

bool Node::shownInHierarchy() const {
    for (const Node* n = this; n; n = n->parent_) {
        if (!n->visible) return false;
    }
    return true;
}

// Each ancestor scales, then rotates (counter-clockwise), then offsets the point by its own position.
Vec2 Node::canvasPosition() const {
    Vec2 p = position;
    for (const Node* n = parent_; n; n = n->parent_) {
        const float x = p.x * n->scale.x;
        const float y = p.y * n->scale.y;
        const double radians = static_cast<double>(n->rotation) * std::numbers::pi / 180.0;
        const auto c = static_cast<float>(std::cos(radians));
        const auto s = static_cast<float>(std::sin(radians));
        p = Vec2{x * c - y * s + n->position.x, x * s + y * c + n->position.y};
    }
    return p;
}

Vec2 Node::canvasScale() const {
    Vec2 product{1.0f, 1.0f};
    for (const Node* n = this; n; n = n->parent_) {
        product.x *= n->scale.x;
        product.y *= n->scale.y;
    }
    return product;
}

Scene::Scene() : root_(std::make_unique<Node>("Canvas")) {}

// A template of the same name replaces the older one.
Node* Scene::addTemplate(std::unique_ptr<Node> tmpl) {
    if (!tmpl) return nullptr;
    Node* raw = tmpl.get();
    templates_[raw->name] = std::move(tmpl);
    return raw;
}

void Scene::definePicture(const std::string& name, Drawing drawing) {
    drawings_[name] = std::move(drawing);
}

const Drawing* Scene::drawing(std::string_view name) const {
    const auto it = drawings_.find(name);
    return it == drawings_.end() ? nullptr : &it->second;
}

Node* Scene::find(std::string_view name) {
    Node* node = root_->find(name);
    if (!node) noteMiss(name);
    return node;
}

std::vector<Node*> Scene::findAll(std::string_view name) {
    std::vector<Node*> nodes = root_->findAll(name);
    if (nodes.empty()) noteMiss(name);
    return nodes;
}

void Scene::beginRecordingMisses() {
    recordingMisses_ = true;
    misses_.clear();
}

std::vector<std::string> Scene::endRecordingMisses() {
    recordingMisses_ = false;
    return std::exchange(misses_, {});
}

void Scene::noteMiss(std::string_view name) const {
    if (recordingMisses_ && std::find(misses_.begin(), misses_.end(), name) == misses_.end())
        misses_.emplace_back(name);
}

Node* Scene::getTemplate(std::string_view name) const {
    const auto it = templates_.find(name);
    if (it == templates_.end()) {
        noteMiss(name);
        return nullptr;
    }
    return it->second.get();
}

Node* Scene::instantiate(const Node& tmpl, Node& parent) {
    std::unique_ptr<Node> copy = tmpl.clone();
    copy->visible = true;
    return parent.addChild(std::move(copy));
}

// Only nodes with a parent can be destroyed: the canvas root, templates and detached nodes are not ours to
// free.
void Scene::destroy(Node* node) {
    if (!node || node->pendingDestroy_) return;
    if (!node->parent_) {
        logWarning("Scene::destroy: node '" + node->name +
                   "' has no parent (the canvas, a template or a detached "
                   "node) and is not destroyed");
        return;
    }
    const auto mark = [](const auto& self, Node& n) -> void {
        n.pendingDestroy_ = true;
        for (const auto& child : n.children_)
            self(self, *child);
    };
    mark(mark, *node);
    pending_.push_back(node);
}

Callback Scene::destroyLater(Node* node) {
    if (!node) return [] {};
    return [this, node, life = node->lifetime()] {
        if (!life.expired()) destroy(node);
    };
}

// Listeners see each removed node while the tree is still whole. A destroy asked for by a listener is
// flushed in the same call. Each parent then drops its removed children in one pass over its list.
void Scene::flushDestroys() {
    while (!pending_.empty()) {
        std::vector<Node*> batch;
        batch.swap(pending_);
        // Keep only the topmost marked nodes (a marked node under a marked parent goes with it); decided
        // before anything is freed.
        std::erase_if(batch, [](const Node* n) { return n->parent_ && n->parent_->pendingDestroy_; });
        std::vector<Node*> parents;
        for (Node* top : batch) {
            // By index: a listener may add listeners (the deque keeps the others in place) or children.
            const auto notify = [this](const auto& self, Node& n) -> void {
                if (!n.raised_.empty()) n.applyRaises();
                for (std::size_t i = 0; i < destroyListeners_.size(); ++i)
                    destroyListeners_[i](&n);
                for (std::size_t i = 0; i < n.children_.size(); ++i)
                    self(self, *n.children_[i]);
            };
            notify(notify, *top);
            if (top->parent_ && !top->detaching_) {
                top->detaching_ = true;
                parents.push_back(top->parent_);
            }
        }
        // A parent appears once for each of its children removed: once that many are found, the rest of its
        // list only moves up, unread (a list of many living children costs a move each, not a look at each).
        std::sort(parents.begin(), parents.end());
        for (std::size_t run = 0; run < parents.size();) {
            Node* parent = parents[run];
            std::size_t removed = 0;
            while (run < parents.size() && parents[run] == parent) {
                ++run;
                ++removed;
            }
            if (!parent->raised_.empty()) parent->applyRaises();
            auto& kids = parent->children_;
            auto kept = std::find_if(kids.begin(), kids.end(), [](const auto& c) { return c->detaching_; });
            auto at = kept;
            for (; at != kids.end() && removed > 0; ++at) {
                if ((*at)->detaching_) {
                    --removed;
                } else {
                    *kept++ = std::move(*at);
                }
            }
            kept = std::move(at, kids.end(), kept);
            kids.erase(kept, kids.end());
        }
    }
}

void Scene::addDestroyListener(std::function<void(Node*)> listener) {
    destroyListeners_.push_back(std::move(listener));
}

// A window already shown when it is added keeps its place.
void Scene::addWindow(Node* window, Layer layer, std::string closeButton) {
    if (window) windows_.push_back({window, layer, window->visible, std::move(closeButton)});
}

// The top window is found from the top of the drawing order down; windows shown by handlers since the last
// frame are raised first, so the top is the one the next frame draws on top.
bool Scene::back() {
    raiseShownWindows();
    const auto windowOf = [this](const Node& n) -> const Window* {
        for (const Window& w : windows_) {
            if (w.node == &n) return &w;
        }
        return nullptr;
    };
    const Window* top = nullptr;
    const auto walk = [&](const auto& self, const Node& n) -> bool {
        if (!n.visible || n.pendingDestroy_ || n.keepOnTop) return false;
        if (const Window* w = windowOf(n)) {
            top = w;
            return true;
        }
        const auto& children = n.children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            if (self(self, **it)) return true;
        }
        return false;
    };
    walk(walk, *root_);
    if (!top || top->layer != Layer::Window || top->closeButton.empty()) return false;
    for (Node* node : top->node->findAll(top->closeButton)) {
        auto* button = node->as<Button>();
        if (!button || !button->interactable || !node->shownInHierarchy() || node->pendingDestroy_) continue;
        button->click();
        return true;
    }
    return false;
}

// An empty hook removes the owner's.
void Scene::setSettleHook(const void* owner, std::function<void()> hook) {
    std::erase_if(settleHooks_, [owner](const auto& entry) { return entry.first == owner; });
    if (hook) settleHooks_.emplace_back(owner, std::move(hook));
}

void Scene::raiseShownWindows() {
    // Most frames show and hide nothing: one read of each window tells.
    if (std::none_of(windows_.begin(), windows_.end(),
                     [](const Window& w) { return w.node->visible != w.wasShown; }))
        return;
    std::vector<const Window*> opened;
    for (Window& w : windows_) {
        if (w.node->visible && !w.wasShown && w.node->parent_) opened.push_back(&w);
        w.wasShown = w.node->visible;
    }
    for (const Window* w : opened) {
        if (!w->node->parent_->raised_.empty()) w->node->parent_->applyRaises();
    }
    const auto indexOf = [](const Node* n) {
        const auto& siblings = n->parent_->children_;
        return std::find_if(siblings.begin(), siblings.end(),
                            [n](const std::unique_ptr<Node>& c) { return c.get() == n; }) -
               siblings.begin();
    };
    // Shown in the same call, a screen goes below a window; otherwise child order holds.
    std::sort(opened.begin(), opened.end(), [&](const Window* a, const Window* b) {
        if (a->layer != b->layer) return a->layer < b->layer;
        return a->node->parent_ != b->node->parent_
                   ? std::less<const Node*>{}(a->node->parent_, b->node->parent_)
                   : indexOf(a->node) < indexOf(b->node);
    });
    // Each goes just below the first sibling kept on top.
    for (const Window* w : opened) {
        auto& siblings = w->node->parent_->children_;
        const auto from = siblings.begin() + indexOf(w->node);
        std::unique_ptr<Node> moved = std::move(*from);
        siblings.erase(from);
        const auto to = std::find_if(siblings.begin(), siblings.end(),
                                     [](const std::unique_ptr<Node>& c) { return c->keepOnTop; });
        siblings.insert(to, std::move(moved));
    }
}

}  // namespace platform
