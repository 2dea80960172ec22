/*
 * Implements the engine's rotation, interpolation, noise and text formatting helpers as free
 * functions without shared mutable state. Rotations are built from degrees and read back through a
 * matrix, with the axis order in euler() and euler_angles() kept in step. Inputs too short to give
 * a direction yield an identity rotation or a zero angle in most of the helpers, and values headed
 * for asin or acos are clamped first, because rounding just past 1 would give NaN.
 */
#include "engine/core/maths.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace hf {

Color Color::clamped() const {
  return {std::clamp(r, 0.f, 1.f), std::clamp(g, 0.f, 1.f), std::clamp(b, 0.f, 1.f),
          std::clamp(a, 0.f, 1.f)};
}

// Keys must be in ascending time order, as the first segment ending at or after t is used. With
// keys (0, 0) and (2, 10), t = 0.5 gives 0 + 10 * 0.5 / 2 = 2.5. A curve without keys reads as 0.
float Curve::evaluate(float t) const {
  if (keys.empty()) return 0;
  if (t <= keys.front().time) return keys.front().value;
  if (t >= keys.back().time) return keys.back().value;
  for (size_t i = 1; i < keys.size(); ++i) {
    const Key& a = keys[i - 1];
    const Key& b = keys[i];
    if (t <= b.time) {
      float span = b.time - a.time;
      return span <= 0 ? b.value : a.value + (b.value - a.value) * (t - a.time) / span;
    }
  }
  return keys.back().value;
}

Quat angle_axis(float degrees, Vec3 axis) {
  return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

Quat euler(Vec3 d) {
  return angle_axis(d.y, {0, 1, 0}) * angle_axis(d.x, {1, 0, 0}) * angle_axis(d.z, {0, 0, 1});
}
Quat euler(float x, float y, float z) { return euler(Vec3{x, y, z}); }

// fmod keeps the sign, so -90 stays -90 and then becomes 270. Values within about 1e-4 of 360 snap
// to 0, so a tiny negative angle left by rounding does not show as a full turn.
static float wrap360(float a) {
  a = std::fmod(a, 360.f);
  if (a < 0) a += 360.f;
  if (a >= 360.f - 1e-4f) a = 0;
  return a;
}

Vec3 euler_angles(Quat q) {
  // Inverse of euler(): R = Ry * Rx * Rz.
  glm::mat3 m = glm::mat3_cast(normalised(q));
  // m[col][row]
  float sx = -m[2][1];
  sx = std::clamp(sx, -1.f, 1.f);
  float x = std::asin(sx);
  float y, z;
  // Near a pitch of 90 degrees either way, yaw and roll turn about the same axis and cannot be
  // told apart. The other branch then gives the whole turn to yaw and sets roll to 0, which still
  // rebuilds nearly the same rotation.
  if (std::abs(sx) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  return {wrap360(glm::degrees(x)), wrap360(glm::degrees(y)), wrap360(glm::degrees(z))};
}

Quat look_rotation(Vec3 forward, Vec3 up) {
  if (glm::length(forward) < 1e-6f) return Quat(1, 0, 0, 0);
  Vec3 f = glm::normalize(forward);
  // Up cross forward gives right in these axes: (0, 1, 0) x (0, 0, 1) = (1, 0, 0). Swapping the
  // operands would mirror the basis, and quat_cast needs a proper rotation.
  Vec3 r = glm::cross(up, f);
  if (glm::length(r) < 1e-6f) {
    // Looking straight up or down: pick any right vector.
    r = glm::cross(Vec3{0, 0, 1}, f);
    // Reached when forward lies along Z as well as along the given up vector, so X is certain to
    // be perpendicular.
    if (glm::length(r) < 1e-6f) r = Vec3{1, 0, 0};
  }
  r = glm::normalize(r);
  Vec3 u = glm::cross(f, r);
  glm::mat3 m(r, u, f);  // columns: right, up, forward
  return normalised(glm::quat_cast(m));
}

Quat from_to_rotation(Vec3 from, Vec3 to) {
  if (glm::length(from) < 1e-6f || glm::length(to) < 1e-6f) return Quat(1, 0, 0, 0);
  return glm::rotation(glm::normalize(from), glm::normalize(to));
}

float angle_between(Quat a, Quat b) {
  // q and -q are the same rotation, so the sign of the dot product is dropped to measure the
  // shorter way round. A dot of 0.7071 gives 2 * 45 = 90 degrees.
  float d = std::min(std::abs(glm::dot(normalised(a), normalised(b))), 1.f);
  return glm::degrees(2.f * std::acos(d));
}

float angle_between(Vec3 a, Vec3 b) {
  float la = glm::length(a), lb = glm::length(b);
  if (la < 1e-6f || lb < 1e-6f) return 0;
  return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / (la * lb), -1.f, 1.f)));
}

Quat slerp(Quat a, Quat b, float t) { return normalised(glm::slerp(a, b, clamp01(t))); }

Quat normalised(Quat q) {
  float l = glm::length(q);
  if (l < 1e-9f) return Quat(1, 0, 0, 0);
  return q / l;
}

float clamp01(float v) { return std::clamp(v, 0.f, 1.f); }
float lerp_clamped(float a, float b, float t) { return a + (b - a) * clamp01(t); }
Vec3 lerp_clamped(Vec3 a, Vec3 b, float t) { return a + (b - a) * clamp01(t); }
Color lerp_clamped(Color a, Color b, float t) {
  t = clamp01(t);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

// Lands exactly on the target instead of overshooting: from 0 to 10 with steps of 3 it returns 3,
// 6, 9, then 10.
float move_towards(float current, float target, float max_delta) {
  if (std::abs(target - current) <= max_delta) return target;
  return current + (target > current ? max_delta : -max_delta);
}

// Follows the current floating-point rounding mode, which by default sends halves to the even
// neighbour: 2.5 gives 2 and 3.5 gives 4.
int round_half_even(float v) { return static_cast<int>(std::nearbyint(v)); }

// The tolerance grows with the larger magnitude but never drops below 8e-6: around 1000 it is
// about 0.001, and near zero the floor applies.
bool approximately(float a, float b) {
  return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-6f * 8);
}

namespace {
int perm(int i) {
  static const int p[256] = {
      151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,
      103, 30,  69,  142, 8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,
      0,   26,  197, 62,  94,  252, 219, 203, 117, 35,  11,  32,  57,  177, 33,  88,  237, 149,
      56,  87,  174, 20,  125, 136, 171, 168, 68,  175, 74,  165, 71,  134, 139, 48,  27,  166,
      77,  146, 158, 231, 83,  111, 229, 122, 60,  211, 133, 230, 220, 105, 92,  41,  55,  46,
      245, 40,  244, 102, 143, 54,  65,  25,  63,  161, 1,   216, 80,  73,  209, 76,  132, 187,
      208, 89,  18,  169, 200, 196, 135, 130, 116, 188, 159, 86,  164, 100, 109, 198, 173, 186,
      3,   64,  52,  217, 226, 250, 124, 123, 5,   202, 38,  147, 118, 126, 255, 82,  85,  212,
      207, 206, 59,  227, 47,  16,  58,  17,  182, 189, 28,  42,  223, 183, 170, 213, 119, 248,
      152, 2,   44,  154, 163, 70,  221, 153, 101, 155, 167, 43,  172, 9,   129, 22,  39,  253,
      19,  98,  108, 110, 79,  113, 224, 232, 178, 185, 112, 104, 218, 246, 97,  228, 251, 34,
      242, 193, 238, 210, 144, 12,  191, 179, 162, 241, 81,  51,  145, 235, 249, 14,  239, 107,
      49,  192, 214, 31,  181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,  45,  127, 4,
      150, 254, 138, 236, 205, 93,  222, 114, 67,  29,  24,  72,  243, 141, 128, 195, 78,  66,
      215, 61,  156, 180};
  // The mask keeps the index in range for negative cells too (-1 becomes 255), and makes the noise
  // repeat every 256 units along each axis.
  return p[i & 255];
}
// Eases 0..1 onto itself with zero slope at both ends, so neighbouring noise cells join without a
// visible crease; 0.5 maps to 0.5.
float fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }
float grad(int h, float x, float y) {
  switch (h & 7) {
    case 0: return x + y;
    case 1: return -x + y;
    case 2: return x - y;
    case 3: return -x - y;
    case 4: return x;
    case 5: return -x;
    case 6: return y;
    default: return -y;
  }
}
}  // namespace

// Hashes the four corners of the cell around the point, takes each corner's gradient against the
// offset from that corner, and blends along x, then y. At whole-number coordinates the offset and
// both weights are 0, so the result there is exactly 0.5.
float perlin_noise(float x, float y) {
  int xi = static_cast<int>(std::floor(x)), yi = static_cast<int>(std::floor(y));
  float xf = x - std::floor(x), yf = y - std::floor(y);
  float u = fade(xf), v = fade(yf);
  int aa = perm(perm(xi) + yi), ab = perm(perm(xi) + yi + 1);
  int ba = perm(perm(xi + 1) + yi), bb = perm(perm(xi + 1) + yi + 1);
  float x1 = grad(aa, xf, yf) + u * (grad(ba, xf - 1, yf) - grad(aa, xf, yf));
  float x2 = grad(ab, xf, yf - 1) + u * (grad(bb, xf - 1, yf - 1) - grad(ab, xf, yf - 1));
  float n = x1 + v * (x2 - x1);  // about -1..1
  return clamp01(n * 0.5f + 0.5f);
}

std::string format_fixed(double v, int decimals) { return fmt::format("{:.{}f}", v, decimals); }

std::string format_rounded(double v) {
  // Rounds before formatting because fmt would send exact halves to the even digit: 2.5 must give
  // "3" and -2.5 must give "-3".
  double r = v < 0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5);
  return fmt::format("{:.0f}", r);
}

std::string format_two_digits(int v) { return fmt::format("{:02d}", v); }

// Fractions of a second and whole days are dropped: 90061.5 seconds is 25 h 1 min 1 s, which
// becomes 1, 1, 1.
TimeSpan TimeSpan::from_seconds(double s) {
  long total = static_cast<long>(std::floor(s));
  TimeSpan t;
  t.hours = static_cast<int>((total / 3600) % 24);
  t.minutes = static_cast<int>((total / 60) % 60);
  t.seconds = static_cast<int>(total % 60);
  return t;
}

}  // namespace hf
