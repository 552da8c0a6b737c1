#pragma once

namespace yunxu {

/// A point or a size in canvas units. x runs to the right and y up.
struct Vec2 {
  float x = 0;
  float y = 0;

  float length() const { return __builtin_sqrtf(x * x + y * y); }
  /// The same direction at length 1, or zero for a vector too short to have one.
  Vec2 normalized() const { return length() < 1e-5f ? Vec2{} : Vec2{x / length(), y / length()}; }

  bool operator==(const Vec2&) const = default;
  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
};

inline constexpr float radians_per_degree = 0.017453292f;

inline Vec2 lerp(Vec2 from, Vec2 to, float fraction) { return from + (to - from) * fraction; }

/// Red, green, blue and opacity, each from 0 to 1.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  bool operator==(const Color&) const = default;
};

}  // namespace yunxu
