/*
 * Records a frame as commands and redraws only the areas where it differs from the frame drawn
 * before. A frame starts with begin, is filled by setClip, fill, fills, geometry and copy, and
 * ends with finish; the drawing calls go through add, which clips each command to the target and
 * completes its digest. finish has changedAreas compare the digests of current_ and previous_,
 * swaps the two frames and replays the commands that touch each area. Nothing clears an area
 * first, so the recorded frame has to paint its own background.
 */
#include "platform/sdl/draw_list.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <unordered_map>

namespace platform::sdl {

namespace {

// A digest of a command's values, word by word.
class Digest {
public:
    // Each value is folded into the state left by those before it, so the order of the add calls
    // is part of the digest; the multiplication wraps at 64 bits.
    void add(std::uint64_t v) { h_ = (std::rotl(h_, 5) ^ v) * 0x9E3779B97F4A7C15ull; }
    // The value's bits (the browser's library has no std::bit_cast).
    void add(float v) {
        // Comparing bits means 0.0 and -0.0 count as different, which costs a redraw at worst.
        std::uint32_t bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        add(static_cast<std::uint64_t>(bits));
    }
    void add(double v) {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        add(bits);
    }
    void add(SDL_Color c) {
        // One byte per channel: r 1, g 2, b 3, a 255 gives 0xFF030201.
        add(static_cast<std::uint64_t>(c.r) | static_cast<std::uint64_t>(c.g) << 8 |
            static_cast<std::uint64_t>(c.b) << 16 | static_cast<std::uint64_t>(c.a) << 24);
    }
    void add(const SDL_FRect& r) {
        add(r.x);
        add(r.y);
        add(r.w);
        add(r.h);
    }
    std::uint64_t result() const { return h_; }

private:
    std::uint64_t h_ = 0x84222325CBF29CE4ull;
};

bool empty(const SDL_Rect& r) {
    return r.w <= 0 || r.h <= 0;
}

// Rectangles that only share an edge do not overlap, and an empty one overlaps nothing.
bool overlaps(const SDL_Rect& a, const SDL_Rect& b) {
    return SDL_HasIntersection(&a, &b) == SDL_TRUE;
}

bool contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out;
    SDL_UnionRect(&a, &b, &out);
    return out;
}

long long area(const SDL_Rect& r) {
    // Widened before multiplying: 50000 x 50000 would not fit an int.
    return static_cast<long long>(r.w) * r.h;
}

// Pixels a float box can touch: rounded outwards, with a pixel to spare for the renderer's own rounding.
SDL_Rect reachOf(float x0, float y0, float x1, float y1) {
    // From x 10.2 to 20.5 this gives left 9 and right 22. Too large only costs drawing; too small
    // would leave stale pixels behind.
    const int left = static_cast<int>(std::floor(x0)) - 1;
    const int top = static_cast<int>(std::floor(y0)) - 1;
    const int right = static_cast<int>(std::ceil(x1)) + 1;
    const int bottom = static_cast<int>(std::ceil(y1)) + 1;
    return {left, top, right - left, bottom - top};
}

// Pixels whose centres a float box surely covers.
SDL_Rect coverOf(const SDL_FRect& r) {
    // Rounded inwards, the opposite of reachOf: from x 10.2 to 20.5 only pixels 11 to 19 count.
    // Claiming one too many would skip drawing something that shows through.
    const int left = static_cast<int>(std::ceil(r.x));
    const int top = static_cast<int>(std::ceil(r.y));
    const int right = static_cast<int>(std::floor(r.x + r.w));
    const int bottom = static_cast<int>(std::floor(r.y + r.h));
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

// Areas to draw again, kept few: an area near another is merged into it, and past a handful each new one
// joins the area it grows least.
class Areas {
public:
    // No two areas in the list are closer than kNear pixels: a rectangle is stored only once
    // nothing is near it. Each merge may bring the grown rectangle near another area, hence the
    // search from the start. Since areas never overlap, finish can add up their sizes.
    void add(SDL_Rect r) {
        if (empty(r)) return;
        for (;;) {
            auto near = std::find_if(list_.begin(), list_.end(), [&r](const SDL_Rect& a) {
                const SDL_Rect grown{a.x - kNear, a.y - kNear, a.w + 2 * kNear, a.h + 2 * kNear};
                return overlaps(grown, r);
            });
            if (near == list_.end()) break;
            r = unite(r, *near);
            list_.erase(near);
        }
        // The merged rectangle goes through add again because it may now be near others. The list
        // is one shorter by then, so that call cannot come back here.
        if (list_.size() >= kMost) {
            auto best =
                std::min_element(list_.begin(), list_.end(), [&r](const SDL_Rect& a, const SDL_Rect& b) {
                    return area(unite(a, r)) - area(a) < area(unite(b, r)) - area(b);
                });
            r = unite(r, *best);
            list_.erase(best);
            add(r);
            return;
        }
        list_.push_back(r);
    }
    std::vector<SDL_Rect>& list() { return list_; }

private:
    // An area spanning x 0 to 10 absorbs a rectangle that starts at 25, but not one that starts at
    // 26.
    static constexpr int kNear = 16;
    static constexpr std::size_t kMost = 12;
    std::vector<SDL_Rect> list_;
};

// Marks, among the matched positions (old index per new command, -1 for none), a longest run whose old
// indices increase: the commands that kept their order relative to each other.
std::vector<bool> keptInOrder(const std::vector<long>& matched) {
    // For each run length, tails keeps the run ending in the smallest old index, as that is the
    // easiest to extend; before links each entry to its predecessor. With matched {2, 0, 1, -1,
    // 3}, the 0 replaces the 2, then 1 and 3 extend it, and walking back from the last entry marks
    // new positions 4, 2 and 1. Position 0 is left out, so that command is drawn again.
    std::vector<bool> kept(matched.size(), false);
    std::vector<std::size_t> tails;  // new index ending the best run of each length
    std::vector<long> before(matched.size(), -1);
    for (std::size_t i = 0; i < matched.size(); ++i) {
        if (matched[i] < 0) continue;
        auto at = std::lower_bound(tails.begin(), tails.end(), matched[i],
                                   [&matched](std::size_t t, long v) { return matched[t] < v; });
        if (at != tails.begin()) before[i] = static_cast<long>(*(at - 1));
        if (at == tails.end()) {
            tails.push_back(i);
        } else {
            *at = i;
        }
    }
    for (long i = tails.empty() ? -1 : static_cast<long>(tails.back()); i >= 0;
         i = before[static_cast<std::size_t>(i)])
        kept[static_cast<std::size_t>(i)] = true;
    return kept;
}

}  // namespace

DrawList::DrawList(SDL_Renderer* renderer) : renderer_(renderer) {}

std::uint64_t DrawList::newTextureId() {
    // Shared by every DrawList; the first id is 1, so 0 is never given out.
    static std::uint64_t last = 0;
    return ++last;
}

// Must precede the recording of each frame: after finish, current_ holds the older frame, which is
// dropped here. A clip does not carry over from one frame to the next.
void DrawList::begin(int width, int height) {
    current_.width = width;
    current_.height = height;
    current_.commands.clear();
    current_.vertices.clear();
    current_.indices.clear();
    current_.rects.clear();
    clip_.reset();
}

void DrawList::setClip(const std::optional<SDL_Rect>& clip) {
    clip_ = clip;
}

// A command with no pixel inside the target and the clip is dropped, so callers with data in the
// shared arrays must check whether it was stored.
void DrawList::add(Command command, const SDL_Rect& reach, const SDL_Rect& opaque) {
    SDL_Rect bounds{0, 0, current_.width, current_.height};
    if (!SDL_IntersectRect(&bounds, &reach, &bounds)) return;
    if (clip_) {
        command.clipped = true;
        command.clip = *clip_;
        if (!SDL_IntersectRect(&bounds, &command.clip, &bounds)) return;
    }
    command.bounds = bounds;
    // An empty cover is what keeps finish from treating a command as hiding others, so a failed
    // intersection is reset to it.
    if (!empty(opaque) && !SDL_IntersectRect(&opaque, &bounds, &command.cover)) command.cover = {};
    Digest d;
    // The kind and the clip belong to the digest because the same values under another clip show
    // other pixels.
    d.add(command.digest);
    d.add(static_cast<std::uint64_t>(command.kind));
    if (command.clipped) {
        // The cast to 32 bits keeps a negative y from spilling its sign into the half that holds
        // x: x 1, y -1 packs as 0x00000001FFFFFFFF.
        d.add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(command.clip.x)) << 32 |
              static_cast<std::uint32_t>(command.clip.y));
        d.add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(command.clip.w)) << 32 |
              static_cast<std::uint32_t>(command.clip.h));
    }
    command.digest = d.result();
    current_.commands.push_back(command);
}

void DrawList::fill(const SDL_FRect& rect, SDL_Color colour) {
    if (rect.w <= 0.0f || rect.h <= 0.0f) return;
    Command c;
    c.kind = Kind::Fill;
    c.rect = rect;
    c.colour = colour;
    Digest d;
    d.add(rect);
    d.add(colour);
    c.digest = d.result();
    // Only a fully opaque colour may hide what lies beneath, so a translucent one passes an empty
    // cover.
    add(c, reachOf(rect.x, rect.y, rect.x + rect.w, rect.y + rect.h),
        colour.a == 255 ? coverOf(rect) : SDL_Rect{});
}

void DrawList::fills(const std::vector<SDL_Rect>& rects, SDL_Color colour) {
    if (rects.empty()) return;
    Command c;
    c.kind = Kind::Rects;
    c.colour = colour;
    // The range starts where the rectangles will be appended below; nothing else may be added to
    // the array in between.
    c.firstRect = current_.rects.size();
    c.rectCount = rects.size();
    Digest d;
    d.add(colour);
    SDL_Rect reach = rects[0];
    for (const SDL_Rect& r : rects) {
        d.add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(r.x)) << 32 |
              static_cast<std::uint32_t>(r.y));
        d.add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(r.w)) << 32 |
              static_cast<std::uint32_t>(r.h));
        reach = unite(reach, r);
    }
    c.digest = d.result();
    // The count tells whether add kept the command. The rectangles of a dropped one are not
    // stored, as nothing would refer to them.
    const std::size_t before = current_.commands.size();
    add(c, reach);
    if (current_.commands.size() == before) return;
    current_.rects.insert(current_.rects.end(), rects.begin(), rects.end());
}

void DrawList::geometry(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices) {
    if (vertices.empty() || indices.empty()) return;
    Command c;
    c.kind = Kind::Geometry;
    c.firstVertex = current_.vertices.size();
    c.vertexCount = vertices.size();
    c.firstIndex = current_.indices.size();
    c.indexCount = indices.size();
    Digest d;
    float x0 = vertices[0].position.x;
    float y0 = vertices[0].position.y;
    float x1 = x0;
    float y1 = y0;
    for (const SDL_Vertex& v : vertices) {
        d.add(v.position.x);
        d.add(v.position.y);
        d.add(v.color);
        x0 = std::min(x0, v.position.x);
        y0 = std::min(y0, v.position.y);
        x1 = std::max(x1, v.position.x);
        y1 = std::max(y1, v.position.y);
    }
    // The same vertices joined in another order make other triangles, so the indices count too.
    for (int i : indices)
        d.add(static_cast<std::uint64_t>(i));
    c.digest = d.result();
    const std::size_t before = current_.commands.size();
    add(c, reachOf(x0, y0, x1, y1));
    if (current_.commands.size() == before) return;
    current_.vertices.insert(current_.vertices.end(), vertices.begin(), vertices.end());
    current_.indices.insert(current_.indices.end(), indices.begin(), indices.end());
}

void DrawList::copy(SDL_Texture* texture, std::uint64_t id, SDL_Color mod, SDL_BlendMode blend,
                    const SDL_FRect& dst, double angle, const SDL_FPoint* pivot) {
    if (!texture || dst.w <= 0.0f || dst.h <= 0.0f) return;
    Command c;
    c.kind = Kind::Copy;
    c.texture = texture;
    c.colour = mod;
    c.blend = blend;
    c.rect = dst;
    c.angle = angle;
    if (pivot) {
        c.pivoted = true;
        c.pivot = *pivot;
    }
    int tw = 0;
    int th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    // A 64 x 32 texture drawn 64.3 wide still rounds to its own size and is exact; at 64.6 it
    // rounds to 65 and is treated as resampled.
    c.exact = angle == 0.0 && std::lround(dst.w) == tw && std::lround(dst.h) == th;
    Digest d;
    // The id stands in for the texture's address, which a later texture with another picture may
    // reuse. New pixels therefore need a new id, or the change goes unnoticed.
    d.add(id);
    d.add(mod);
    d.add(static_cast<std::uint64_t>(blend));
    d.add(dst);
    d.add(angle);
    d.add(c.pivot.x);
    d.add(c.pivot.y);
    c.digest = d.result();
    SDL_Rect reach = reachOf(dst.x, dst.y, dst.x + dst.w, dst.y + dst.h);
    if (angle != 0.0) {
        // The turned box's corners, around the pivot (y down, so clockwise on screen).
        const float px = dst.x + (pivot ? pivot->x : dst.w / 2);
        const float py = dst.y + (pivot ? pivot->y : dst.h / 2);
        const double rad = angle * 3.14159265358979323846 / 180.0;
        const auto cs = static_cast<float>(std::cos(rad));
        const auto sn = static_cast<float>(std::sin(rad));
        // Starting from the pivot may make the box larger than needed when the pivot lies outside
        // it, never too small.
        float x0 = px;
        float y0 = py;
        float x1 = px;
        float y1 = py;
        for (const SDL_FPoint corner :
             {SDL_FPoint{dst.x, dst.y}, SDL_FPoint{dst.x + dst.w, dst.y}, SDL_FPoint{dst.x, dst.y + dst.h},
              SDL_FPoint{dst.x + dst.w, dst.y + dst.h}}) {
            // A 20 x 10 box at (100, 100) turned by 90 degrees around its centre (110, 105): the
            // top left corner has dx -10, dy -5 and lands on (115, 95). All four corners span x
            // 105 to 115 and y 95 to 115.
            const float dx = corner.x - px;
            const float dy = corner.y - py;
            const float x = px + dx * cs - dy * sn;
            const float y = py + dx * sn + dy * cs;
            x0 = std::min(x0, x);
            y0 = std::min(y0, y);
            x1 = std::max(x1, x);
            y1 = std::max(y1, y);
        }
        reach = reachOf(x0, y0, x1, y1);
    }
    const bool opaque = c.exact && blend == SDL_BLENDMODE_NONE && mod.a == 255;
    add(c, reach, opaque ? coverOf(dst) : SDL_Rect{});
}

std::vector<SDL_Rect> DrawList::changedAreas() const {
    const std::vector<Command>& now = current_.commands;
    const std::vector<Command>& before = previous_.commands;
    // What both frames begin and end with needs no matching.
    std::size_t head = 0;
    while (head < now.size() && head < before.size() && now[head].digest == before[head].digest)
        ++head;
    std::size_t tail = 0;
    // Stopping at head keeps a command from counting in both runs: with A A now and A before, head
    // is 1 and tail must stay 0.
    while (tail < now.size() - head && tail < before.size() - head &&
           now[now.size() - 1 - tail].digest == before[before.size() - 1 - tail].digest)
        ++tail;

    // The rest: each new command takes the first unused old one of the same digest; of those pairs, the
    // longest run that kept its order stays, everything else is drawn again, where it is and where it was.
    std::unordered_map<std::uint64_t, std::vector<long>> unused;
    // Filled from the last index down, so that taking from the back yields the lowest old index
    // first.
    for (std::size_t j = before.size() - tail; j-- > head;)
        unused[before[j].digest].push_back(static_cast<long>(j));
    std::vector<long> matched(now.size() - head - tail, -1);
    for (std::size_t i = 0; i < matched.size(); ++i) {
        auto it = unused.find(now[head + i].digest);
        if (it == unused.end() || it->second.empty()) continue;
        matched[i] = it->second.back();
        it->second.pop_back();
    }
    // From A B C to A C B, A is the shared head, C matches old index 2 and B old index 1. Only B
    // is kept, so C's bounds are drawn again, which is enough because the swap shows only where
    // the two overlap.
    const std::vector<bool> kept = keptInOrder(matched);
    std::vector<bool> oldKept(before.size() - head - tail, false);
    Areas areas;
    for (std::size_t i = 0; i < matched.size(); ++i) {
        if (kept[i]) {
            // matched holds indices into the whole old frame, while oldKept starts at head.
            oldKept[static_cast<std::size_t>(matched[i]) - head] = true;
        } else {
            areas.add(now[head + i].bounds);
        }
    }
    for (std::size_t j = 0; j < oldKept.size(); ++j) {
        if (!oldKept[j]) areas.add(before[head + j].bounds);
    }

    // A resampled texture is drawn whole or not at all: part of it would be resampled on its own.
    std::vector<SDL_Rect> list = areas.list();
    // Widening for one texture, or merging areas, may cut into another texture, so passes repeat
    // until none grows. This ends because areas only grow and stay within the bounds of the
    // recorded commands.
    for (bool grew = true; grew;) {
        grew = false;
        Areas widened;
        for (SDL_Rect a : list) {
            for (const Command& c : now) {
                if (!c.exact && overlaps(c.bounds, a) && !contains(a, c.bounds)) {
                    a = unite(a, c.bounds);
                    grew = true;
                }
            }
            widened.add(a);
        }
        list = widened.list();
    }
    return list;
}

// Runs only after finish has swapped the frames, so the offsets in c point into the arrays of
// previous_. area must not be null.
void DrawList::replay(const Command& c, const SDL_Rect* area) {
    SDL_Rect clip = *area;
    if (c.clipped && !SDL_IntersectRect(&c.clip, area, &clip)) return;
    SDL_RenderSetClipRect(renderer_, &clip);
    switch (c.kind) {
        case Kind::Fill:
            SDL_SetRenderDrawBlendMode(renderer_,
                                       c.colour.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer_, c.colour.r, c.colour.g, c.colour.b, c.colour.a);
            SDL_RenderFillRectF(renderer_, &c.rect);
            break;
        case Kind::Rects:
            SDL_SetRenderDrawBlendMode(renderer_,
                                       c.colour.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer_, c.colour.r, c.colour.g, c.colour.b, c.colour.a);
            SDL_RenderFillRects(renderer_, previous_.rects.data() + c.firstRect,
                                static_cast<int>(c.rectCount));
            break;
        case Kind::Geometry:
            // Untextured triangles blend by the draw blend mode, which an opaque fill may have turned off.
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
            SDL_RenderGeometry(renderer_, nullptr, previous_.vertices.data() + c.firstVertex,
                               static_cast<int>(c.vertexCount), previous_.indices.data() + c.firstIndex,
                               static_cast<int>(c.indexCount));
            break;
        case Kind::Copy:
            // These settings stay on the texture, and another command may use the same texture
            // with other values, so they are set before every copy.
            SDL_SetTextureBlendMode(c.texture, c.blend);
            SDL_SetTextureColorMod(c.texture, c.colour.r, c.colour.g, c.colour.b);
            SDL_SetTextureAlphaMod(c.texture, c.colour.a);
            if (c.angle == 0.0) {
                SDL_RenderCopyF(renderer_, c.texture, nullptr, &c.rect);
            } else {
                SDL_RenderCopyExF(renderer_, c.texture, nullptr, &c.rect, c.angle,
                                  c.pivoted ? &c.pivot : nullptr, SDL_FLIP_NONE);
            }
            break;
    }
}

std::size_t DrawList::finish(bool whole) {
    const SDL_Rect all{0, 0, current_.width, current_.height};
    std::vector<SDL_Rect> areas;
    // Comparing makes sense only if the target still shows previous_ at this size.
    if (whole || !known_ || previous_.width != current_.width || previous_.height != current_.height) {
        areas.push_back(all);
    } else {
        areas = changedAreas();
        long long total = 0;
        for (SDL_Rect& a : areas) {
            SDL_IntersectRect(&a, &all, &a);
            total += area(a);
        }
        // Mostly changed: one pass over everything costs less than several over parts.
        if (total * 5 > area(all) * 3) areas.assign(1, all);
    }
    // The frame just recorded becomes the one drawn; its vertices are replayed from there.
    std::swap(previous_, current_);
    known_ = true;
    std::size_t drawn = 0;
    for (const SDL_Rect& a : areas) {
        if (empty(a)) continue;
        drawn += static_cast<std::size_t>(area(a));
        // What the last opaque command over the whole area hides is not drawn.
        const std::vector<Command>& commands = previous_.commands;
        // Searches from the top down. With a backdrop, a text, an opaque panel over the whole area
        // and a label, it stops at first 3 and steps back to 2, so only the panel and the label
        // are drawn. Without such a cover, it starts at 0.
        std::size_t first = commands.size();
        while (first > 0 && !contains(commands[first - 1].cover, a))
            --first;
        if (first > 0) --first;
        for (std::size_t i = first; i < commands.size(); ++i) {
            if (overlaps(commands[i].bounds, a)) replay(commands[i], &a);
        }
    }
    // Whoever draws next on this renderer finds no clip and blending on, whatever the last command
    // left set.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    return drawn;
}

}  // namespace platform::sdl
