#pragma once
// Maths shared by the engine and the game. World axes: +X right, +Y up, +Z forward;
// positive angles follow the left-hand rule about each axis (yaw right, pitch down).
#define GLM_FORCE_XYZW_ONLY
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace hf {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  bool operator==(const Color&) const = default;
  Vec4 vec() const { return {r, g, b, a}; }
  Color clamped() const;  // every channel in 0..1
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
};

// Screen rectangle in pixels; for GUI the origin is the top left.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  bool operator==(const Rect&) const = default;
  bool contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
};

// A set of the 32 layers.
struct LayerMask {
  std::uint32_t bits = 0;
  static constexpr LayerMask all() { return {0xffffffffu}; }
  static LayerMask of(int layer) { return {1u << layer}; }
  bool has(int layer) const { return layer >= 0 && layer < 32 && (bits >> layer) & 1u; }
  bool operator==(const LayerMask&) const = default;
};

// A key-framed float function: linear between keys, holding the end values outside them.
struct Curve {
  struct Key {
    float time = 0, value = 0;
  };
  std::vector<Key> keys;
  float evaluate(float t) const;
};

// Rotation from Euler angles in degrees, applied about Z, then X, then Y.
Quat euler(Vec3 degrees);
Quat euler(float x, float y, float z);
Vec3 euler_angles(Quat q);  // degrees, each in [0, 360)
Quat look_rotation(Vec3 forward, Vec3 up = {0, 1, 0});
Quat from_to_rotation(Vec3 from, Vec3 to);
Quat angle_axis(float degrees, Vec3 axis);
float angle_between(Quat a, Quat b);  // degrees
float angle_between(Vec3 a, Vec3 b);  // degrees
Quat slerp(Quat a, Quat b, float t);   // t clamped to 0..1
Quat normalised(Quat q);               // identity for a zero quaternion

float lerp_clamped(float a, float b, float t);
Vec3 lerp_clamped(Vec3 a, Vec3 b, float t);
Color lerp_clamped(Color a, Color b, float t);
float clamp01(float v);
float move_towards(float current, float target, float max_delta);
int round_half_even(float v);
bool approximately(float a, float b);
// Smooth 2D noise with values in 0..1.
float perlin_noise(float x, float y);

// Formatting the game's texts use.
std::string format_fixed(double v, int decimals);  // "{0:0.0}" with 1 decimal
std::string format_rounded(double v);              // "{0:0.}": half away from zero
std::string format_two_digits(int v);              // "{0:D2}"

// A span of time split into hours (within a day), minutes and seconds.
struct TimeSpan {
  int hours = 0, minutes = 0, seconds = 0;
  static TimeSpan from_seconds(double s);
};

}  // namespace hf
