/*
 * Does the plane arithmetic for placing and clipping, with points, upright rectangles and affine
 * maps as plain float values. Maps are applied and chained by multiplying from the left, so the
 * rightmost factor acts first. Overlaps come out as rectangles whose size is never negative, which
 * makes an empty result the sign that nothing is shared.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace stage {

struct Point {
  float x = 0;
  float y = 0;

  bool operator==(const Point&) const = default;
  Point operator+(Point other) const { return {x + other.x, y + other.y}; }
  Point operator-(Point other) const { return {x - other.x, y - other.y}; }
};

struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  static Rect between(float left, float top, float right, float bottom) {
    // Edges that cross give size 0: left 5 and right 3 make width 0, not -2.
    return {left, top, std::max(right - left, 0.0f), std::max(bottom - top, 0.0f)};
  }

  bool operator==(const Rect&) const = default;
  float right() const { return x + width; }
  float bottom() const { return y + height; }
  Point centre() const { return {x + width / 2, y + height / 2}; }
  bool empty() const { return width <= 0 || height <= 0; }
  // The right and bottom edges are outside, so a point on the border of two adjoining rectangles
  // falls in just one.
  bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
  bool contains(const Rect& r) const { return r.x >= x && r.right() <= right() && r.y >= y && r.bottom() <= bottom(); }

  Rect moved(Point by) const { return {x + by.x, y + by.y, width, height}; }
  Rect grown(float by) const { return between(x - by, y - by, right() + by, bottom() + by); }
  Rect intersection(const Rect& r) const {
    return between(std::max(x, r.x), std::max(y, r.y), std::min(right(), r.right()), std::min(bottom(), r.bottom()));
  }
  Rect joined(const Rect& r) const {
    // An empty side is ignored, so a union can start from a default Rect without being drawn
    // towards the origin.
    if (empty() || r.empty()) return empty() ? r : *this;
    return between(std::min(x, r.x), std::min(y, r.y), std::max(right(), r.right()), std::max(bottom(), r.bottom()));
  }
};

/// An affine map, with its members in the order of SVG's matrix().
struct Matrix {
  float a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

  bool operator==(const Matrix&) const = default;

  static Matrix translation(Point by) { return {1, 0, 0, 1, by.x, by.y}; }
  static Matrix scaling(float x, float y) { return {x, 0, 0, y, 0, 0}; }
  static Matrix rotation(float degrees) {
    const float angle = degrees * std::numbers::pi_v<float> / 180;
    return {std::cos(angle), std::sin(angle), -std::sin(angle), std::cos(angle), 0, 0};
  }

  /// The map that applies `m` first.
  Matrix operator*(const Matrix& m) const {
    // Order matters: translation({10, 0}) * scaling(2, 2) takes x = 3 to 16, the reverse to 26.
    return {a * m.a + c * m.b, b * m.a + d * m.b,     a * m.c + c * m.d,
            b * m.c + d * m.d, a * m.e + c * m.f + e, b * m.e + d * m.f + f};
  }
  Point operator*(Point p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
  /// The upright box around the mapped rectangle.
  Rect operator*(const Rect& r) const {
    const Point centre = *this * r.centre();
    // The absolute values keep the size positive under mirroring. A quarter turn makes a 4 by 2
    // rectangle about 2 by 4, around the mapped centre.
    const float width = std::abs(a) * r.width + std::abs(c) * r.height;
    const float height = std::abs(b) * r.width + std::abs(d) * r.height;
    return {centre.x - width / 2, centre.y - height / 2, width, height};
  }

  float determinant() const { return a * d - b * c; }
  // The tolerance absorbs rounding, as the sine of a half turn in floats is not quite 0. Mirrored
  // maps pass too.
  bool upright() const { return std::abs(b) < 1e-5f && std::abs(c) < 1e-5f; }
  Matrix linear() const { return {a, b, c, d, 0, 0}; }
  /// Only for a map whose determinant is not 0.
  Matrix inverse() const {
    const float k = 1 / determinant();
    return {d * k, -b * k, -c * k, a * k, (c * f - d * e) * k, (b * e - a * f) * k};
  }
};

}  // namespace stage
