/*
 * Paints shapes onto a canvas of floating-point colours and turns the result into packed 32-bit
 * pixels. The convex fills find how far each nearby pixel's centre lies inside the edge, turn that
 * into a coverage from 0 to 1 and pass it to blend, the one place where the canvas is written.
 * Later shapes therefore lie over earlier ones, and the override colour and the canvas bounds
 * apply to all of them. picture() converts the canvas at the end. The sheet helpers work on
 * finished pictures, and Dice supplies repeatable numbers without touching the canvas.
 */
#include "scene/art/brush.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace art {

namespace {

float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

// Clamping keeps each channel within its own byte, so a value above 1 cannot spill into its
// neighbour. The layout is 0xAARRGGBB, and 0.5 becomes 128.
std::uint32_t pack(Color c) {
    const auto byte = [](float v) { return static_cast<std::uint32_t>(std::lround(clamp01(v) * 255.0f)); };
    return (byte(c.a) << 24) | (byte(c.r) << 16) | (byte(c.g) << 8) | byte(c.b);
}

}  // namespace

Color hsv(float hue, float saturation, float value, float alpha) {
    // The inner fmod keeps the sign of its input, so 360 is added and the remainder taken again;
    // the result is a position from 0 up to 6. A hue of -30 becomes 330 and then 5.5, sector 5,
    // where full saturation and value give red 1, green 0 and blue 0.5.
    hue = std::fmod(std::fmod(hue, 360.0f) + 360.0f, 360.0f) / 60.0f;
    const float c = value * saturation;
    const float x = c * (1.0f - std::fabs(std::fmod(hue, 2.0f) - 1.0f));
    const float m = value - c;
    const int sector = static_cast<int>(hue) % 6;
    static constexpr int kOrder[6][3] = {{0, 1, 2}, {1, 0, 2}, {2, 0, 1}, {2, 1, 0}, {1, 2, 0}, {0, 2, 1}};
    const float parts[3] = {c, x, 0.0f};
    return {parts[kOrder[sector][0]] + m, parts[kOrder[sector][1]] + m, parts[kOrder[sector][2]] + m, alpha};
}

Color mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color shade(Color c, float f) {
    return {clamp01(c.r * f), clamp01(c.g * f), clamp01(c.b * f), c.a};
}

Color withAlpha(Color c, float alpha) {
    c.a = alpha;
    return c;
}

platform::Picture halved(const platform::Picture& picture) {
    platform::Picture out;
    out.width = picture.width / 2;
    out.height = picture.height / 2;
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            // Channels weighted by alpha, so transparent pixels lend no colour.
            double sum[4] = {0, 0, 0, 0};
            for (int dy = 0; dy < 2; ++dy) {
                for (int dx = 0; dx < 2; ++dx) {
                    const std::uint32_t p =
                        picture.pixels[static_cast<std::size_t>((2 * y + dy) * picture.width + 2 * x + dx)];
                    const double a = (p >> 24) / 255.0;
                    sum[0] += a;
                    sum[1] += a * ((p >> 16) & 0xFF);
                    sum[2] += a * ((p >> 8) & 0xFF);
                    sum[3] += a * (p & 0xFF);
                }
            }
            // Alpha is averaged over all four pixels, while colour is divided by the alpha sum
            // only. One opaque red pixel among three transparent ones gives full red at alpha 64.
            // A fully transparent block has no sum to divide by and becomes 0.
            const double a = sum[0] / 4;
            const auto channel = [&](double v) {
                return static_cast<std::uint32_t>(std::lround(sum[0] > 0 ? v / sum[0] : 0.0));
            };
            out.pixels.push_back((static_cast<std::uint32_t>(std::lround(a * 255)) << 24) |
                                 (channel(sum[1]) << 16) | (channel(sum[2]) << 8) | channel(sum[3]));
        }
    }
    return out;
}

platform::Picture sheet(const std::vector<platform::Picture>& pictures, int columns,
                        std::uint32_t background) {
    constexpr int kGap = 8;
    int cellW = 0;
    int cellH = 0;
    for (const platform::Picture& p : pictures) {
        cellW = std::max(cellW, p.width);
        cellH = std::max(cellH, p.height);
    }
    columns = std::max(1, columns);
    // Rounds up so a partly filled last row still gets its space: 7 pictures in 3 columns need (7
    // + 2) / 3 = 3 rows. Forcing columns to at least 1 keeps the division valid.
    const int rows = (static_cast<int>(pictures.size()) + columns - 1) / columns;
    platform::Picture out;
    out.width = columns * (cellW + kGap) + kGap;
    out.height = rows * (cellH + kGap) + kGap;
    out.pixels.assign(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height), background);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const platform::Picture& p = pictures[i];
        const int x0 = kGap + static_cast<int>(i % static_cast<std::size_t>(columns)) * (cellW + kGap);
        const int y0 = kGap + static_cast<int>(i / static_cast<std::size_t>(columns)) * (cellH + kGap);
        for (int y = 0; y < p.height; ++y) {
            for (int x = 0; x < p.width; ++x) {
                const std::uint32_t src = p.pixels[static_cast<std::size_t>(y * p.width + x)];
                std::uint32_t& dst =
                    out.pixels[static_cast<std::size_t>(y0 + y) * static_cast<std::size_t>(out.width) +
                               static_cast<std::size_t>(x0 + x)];
                // Over the opaque sheet: blend each channel by the picture's alpha.
                const std::uint32_t a = src >> 24;
                std::uint32_t blended = 0xFF000000u;
                for (int shift = 0; shift <= 16; shift += 8) {
                    const std::uint32_t s = (src >> shift) & 0xFF;
                    const std::uint32_t d = (dst >> shift) & 0xFF;
                    blended |= ((s * a + d * (255 - a) + 127) / 255) << shift;
                }
                dst = blended;
            }
        }
    }
    return out;
}

std::uint64_t Dice::next() {
    // splitmix64
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

float Dice::real(float a, float b) {
    // Keeps the top 24 bits, which a float holds exactly, so unit stays below 1.
    const float unit = static_cast<float>(next() >> 40) / static_cast<float>(1ull << 24);
    return a + (b - a) * unit;
}

// For n <= 0 the stream does not advance, so later draws are the same as without the call.
int Dice::below(int n) {
    return n <= 0 ? 0 : static_cast<int>(next() % static_cast<std::uint64_t>(n));
}

// A size below 1 is raised to 1, so the canvas has at least one pixel. pixels_ is sized from
// width_ and height_, which must stay declared before it.
Brush::Brush(int width, int height)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), Color{0, 0, 0, 0}) {}

void Brush::setOverride(const Color* colour) {
    override_ = colour != nullptr;
    if (colour) overrideColour_ = *colour;
}

void Brush::blend(int x, int y, Color colour, float coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    if (override_) colour = withAlpha(overrideColour_, colour.a);
    const float a = clamp01(colour.a * coverage);
    if (a <= 0.0f) return;
    Color& d =
        pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
    // "Over" compositing on straight alpha.
    const float out = a + d.a * (1.0f - a);
    if (out <= 0.0f) return;
    // Colours are stored without their alpha multiplied in, hence the division by out. White at
    // alpha 0.5 over an empty pixel gives 1 * 0.5 / 0.5 = 1, so edges do not darken towards the
    // black of the empty canvas.
    const auto channel = [&](float s, float t) { return (s * a + t * d.a * (1.0f - a)) / out; };
    d = {channel(colour.r, d.r), channel(colour.g, d.g), channel(colour.b, d.b), out};
}

void Brush::fillPolygon(const std::vector<Vec2>& points, Color colour) {
    const std::size_t n = points.size();
    if (n < 3) return;
    float area = 0.0f;
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 a = points[i];
        const Vec2 b = points[(i + 1) % n];
        area += a.x * b.y - b.x * a.y;
    }
    if (area == 0.0f) return;
    // Inward unit normals of every edge, whatever the winding.
    struct Edge {
        float nx, ny, c;
    };
    std::vector<Edge> edges;
    float minX = points[0].x, maxX = points[0].x, minY = points[0].y, maxY = points[0].y;
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 a = points[i];
        const Vec2 b = points[(i + 1) % n];
        // Turning the edge by a quarter gives a normal that points inward when area is positive.
        // For the square (0,0), (10,0), (10,10), (0,10) the sum is 200 and the top edge gets (0,
        // 1), which is down into the shape since y grows downwards.
        float nx = -(b.y - a.y);
        float ny = b.x - a.x;
        if (area < 0.0f) {
            nx = -nx;
            ny = -ny;
        }
        const float len = std::hypot(nx, ny);
        // A repeated point makes an edge of no length, which would divide by zero. Skipping it
        // loses nothing of the box, as the next edge starts at the same point.
        if (len <= 0.0f) continue;
        nx /= len;
        ny /= len;
        edges.push_back({nx, ny, -(nx * a.x + ny * a.y)});
        minX = std::min(minX, a.x);
        maxX = std::max(maxX, a.x);
        minY = std::min(minY, a.y);
        maxY = std::max(maxY, a.y);
    }
    const int x0 = std::max(0, static_cast<int>(std::floor(minX - 1)));
    const int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(maxX + 1)));
    const int y0 = std::max(0, static_cast<int>(std::floor(minY - 1)));
    const int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(maxY + 1)));
    for (int y = y0; y <= y1; ++y) {
        const float py = static_cast<float>(y) + 0.5f;
        for (int x = x0; x <= x1; ++x) {
            const float px = static_cast<float>(x) + 0.5f;
            float inside = 1e9f;
            // The smallest distance to any edge line decides, which describes the shape only when
            // it is convex.
            for (const Edge& e : edges)
                inside = std::min(inside, e.nx * px + e.ny * py + e.c);
            // A centre exactly on the edge gets coverage 0.5; half a pixel further in it is full,
            // and half a pixel out it is zero. The box above is one pixel larger so that this soft
            // rim fits.
            if (inside > -0.5f) blend(x, y, colour, clamp01(inside + 0.5f));
        }
    }
}

void Brush::fillEllipse(Vec2 centre, Vec2 radii, Color colour) {
    if (radii.x <= 0.0f || radii.y <= 0.0f) return;
    const int x0 = std::max(0, static_cast<int>(std::floor(centre.x - radii.x - 1)));
    const int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(centre.x + radii.x + 1)));
    const int y0 = std::max(0, static_cast<int>(std::floor(centre.y - radii.y - 1)));
    const int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(centre.y + radii.y + 1)));
    const float scale = std::min(radii.x, radii.y);
    for (int y = y0; y <= y1; ++y) {
        const float dy = (static_cast<float>(y) + 0.5f - centre.y) / radii.y;
        for (int x = x0; x <= x1; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f - centre.x) / radii.x;
            // The normalised distance is scaled back to pixels by the smaller radius: exact for a
            // circle, an approximation for other ellipses.
            const float inside = (1.0f - std::sqrt(dx * dx + dy * dy)) * scale;
            if (inside > -0.5f) blend(x, y, colour, clamp01(inside + 0.5f));
        }
    }
}

void Brush::fillRoundedRect(Vec2 topLeft, Vec2 bottomRight, float radius, Color colour) {
    const Vec2 centre{(topLeft.x + bottomRight.x) / 2, (topLeft.y + bottomRight.y) / 2};
    const Vec2 half{std::fabs(bottomRight.x - topLeft.x) / 2, std::fabs(bottomRight.y - topLeft.y) / 2};
    radius = std::clamp(radius, 0.0f, std::min(half.x, half.y));
    const int x0 = std::max(0, static_cast<int>(std::floor(centre.x - half.x - 1)));
    const int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(centre.x + half.x + 1)));
    const int y0 = std::max(0, static_cast<int>(std::floor(centre.y - half.y - 1)));
    const int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(centre.y + half.y + 1)));
    for (int y = y0; y <= y1; ++y) {
        const float qy = std::fabs(static_cast<float>(y) + 0.5f - centre.y) - (half.y - radius);
        for (int x = x0; x <= x1; ++x) {
            // Offsets are measured from the inner box that is left when the radius is taken off
            // each side. With half sizes of 10 and radius 4, a centre at offset (9, 9) gives (3,
            // 3), about 0.24 outside the arc, and so a coverage near 0.26.
            const float qx = std::fabs(static_cast<float>(x) + 0.5f - centre.x) - (half.x - radius);
            // Signed distance to a rounded box, positive inside.
            const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) +
                                  std::min(std::max(qx, qy), 0.0f) - radius;
            if (-outside > -0.5f) blend(x, y, colour, clamp01(0.5f - outside));
        }
    }
}

void Brush::strokeLine(Vec2 from, Vec2 to, float width, Color colour) {
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    const float len = std::hypot(dx, dy);
    const float h = width / 2;
    if (len > 0.0f) {
        const float nx = -dy / len * h;
        const float ny = dx / len * h;
        fillPolygon({{from.x + nx, from.y + ny},
                     {to.x + nx, to.y + ny},
                     {to.x - nx, to.y - ny},
                     {from.x - nx, from.y - ny}},
                    colour);
    }
    fillEllipse(from, {h, h}, colour);
    fillEllipse(to, {h, h}, colour);
}

void Brush::verticalGradient(float y0, float y1, Color top, Color bottom) {
    const int r0 = std::max(0, static_cast<int>(std::floor(y0)));
    const int r1 = std::min(height_, static_cast<int>(std::ceil(y1)));
    // At least 1, so equal y0 and y1 do not divide by zero. Rows sample at their centres: from 0
    // to 4, t runs from 0.125 to 0.875.
    const float span = std::max(1.0f, y1 - y0);
    for (int y = r0; y < r1; ++y) {
        const Color c = mix(top, bottom, clamp01((static_cast<float>(y) + 0.5f - y0) / span));
        for (int x = 0; x < width_; ++x)
            blend(x, y, c, 1.0f);
    }
}

void Brush::glow(Vec2 centre, float radius, Color colour) {
    if (radius <= 0.0f) return;
    const int x0 = std::max(0, static_cast<int>(std::floor(centre.x - radius)));
    const int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(centre.x + radius)));
    const int y0 = std::max(0, static_cast<int>(std::floor(centre.y - radius)));
    const int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(centre.y + radius)));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const float d =
                std::hypot(static_cast<float>(x) + 0.5f - centre.x, static_cast<float>(y) + 0.5f - centre.y) /
                radius;
            // The squared falloff drops quickly: halfway out only a quarter of the alpha is left.
            if (d < 1.0f) blend(x, y, colour, (1.0f - d) * (1.0f - d));
        }
    }
}

void Brush::fillBelow(const std::function<float(float)>& skyline, Color colour) {
    for (int x = 0; x < width_; ++x) {
        const float top = skyline(static_cast<float>(x) + 0.5f);
        const int first = std::max(0, static_cast<int>(std::floor(top)));
        for (int y = first; y < height_; ++y) {
            // The row the curve crosses is partly covered: a top of 10.3 gives row 10 a coverage
            // of 0.7 and the rows from 11 on full coverage.
            const float cover = clamp01(static_cast<float>(y) + 1.0f - top);
            blend(x, y, colour, cover);
        }
    }
}

platform::Picture Brush::picture() const {
    platform::Picture out;
    out.width = width_;
    out.height = height_;
    out.pixels.reserve(pixels_.size());
    for (const Color& c : pixels_)
        out.pixels.push_back(pack(c));
    return out;
}

}  // namespace art
