#pragma once

// The drawing helpers every procedural picture shares: a floating-point canvas with anti-aliased convex
// shapes, gradients and silhouettes, and the colour arithmetic the palettes are built with.
// Coordinates are pixels, origin at the top left, y down; a pixel's centre is at (x + 0.5, y + 0.5).

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/picture.h"
#include "platform/scene.h"

namespace art {

using platform::Color;
using platform::Vec2;

// A colour from hue (degrees), saturation and value (0 to 1).
Color hsv(float hue, float saturation, float value, float alpha = 1.0f);
// a at t = 0, b at t = 1.
Color mix(Color a, Color b, float t);
// Each channel times f (alpha kept).
Color shade(Color c, float f);
Color withAlpha(Color c, float alpha);

class Brush {
public:
    Brush(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }

    // When set, every fill paints this colour (keeping each shape's own alpha): a picture's silhouette.
    void setOverride(const Color* colour);

    // Convex shapes; a shape's edge is anti-aliased over one pixel.
    void fillPolygon(const std::vector<Vec2>& points, Color colour);
    void fillEllipse(Vec2 centre, Vec2 radii, Color colour);
    void fillRoundedRect(Vec2 topLeft, Vec2 bottomRight, float radius, Color colour);
    // A segment of that width with round ends.
    void strokeLine(Vec2 from, Vec2 to, float width, Color colour);
    // Rows from y0 to y1 blend from `top` to `bottom`; the other rows are left alone.
    void verticalGradient(float y0, float y1, Color top, Color bottom);
    // A disc whose alpha falls off from the colour's alpha at the centre to 0 at `radius`.
    void glow(Vec2 centre, float radius, Color colour);
    // Everything below the curve y = skyline(x), down to the bottom edge (hills, ground, ruins).
    void fillBelow(const std::function<float(float)>& skyline, Color colour);

    platform::Picture picture() const;

private:
    // Blends the colour into one pixel with the given coverage (0 to 1).
    void blend(int x, int y, Color colour, float coverage);
    int width_;
    int height_;
    std::vector<Color> pixels_;
    bool override_ = false;
    Color overrideColour_;
};

// Sheets of pictures for looking them over: a picture at half its size (2 x 2 pixels averaged), and a
// grid of pictures on an opaque background colour (0xAARRGGBB), laid out in rows of `columns`.
platform::Picture halved(const platform::Picture& picture);
platform::Picture sheet(const std::vector<platform::Picture>& pictures, int columns,
                        std::uint32_t background);

// A deterministic stream for one picture: the same seed draws the same numbers on every launch.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
    std::uint64_t next();
    // Uniform real in [a, b).
    float real(float a, float b);
    // Uniform integer in [0, n); 0 for n <= 0.
    int below(int n);

private:
    std::uint64_t state_;
};

}  // namespace art
