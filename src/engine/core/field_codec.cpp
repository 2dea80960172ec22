/*
 * Turns YAML nodes into field values, and values into short text for display, reporting to the
 * LoadContext what does not fit. Numbers go through two parsers that return a fault code: the
 * readers reduce it to success or failure, and number_problem parses the node again to word the
 * refusal, so both must use the same limits. Quat, Color and Rect pair read_floats with
 * floats_error in the same way and fill a local array first, so a refused node leaves the field as
 * it was. Layer lists and curves are gathered entry by entry instead: a bad entry is reported and
 * the others are kept.
 */
#include "engine/core/field_codec.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace hf {

namespace codec {

// Serves lookups as well as messages: map keys and layer names are matched against this text, so a
// null key arrives as "(nothing)".
std::string node_text(const YAML::Node& n) {
  if (n.IsScalar()) return n.Scalar();
  if (n.IsNull()) return "(nothing)";
  if (n.IsSequence()) return "(a list)";
  return "(a map)";
}

// Exactly these six spellings count; "TRUE", "on" and "1" are refused, and `out` is then left
// alone.
bool read_scalar(const YAML::Node& n, bool& out) {
  if (!n.IsScalar()) return false;
  const std::string& s = n.Scalar();
  if (s == "true" || s == "True" || s == "yes") return out = true, true;
  if (s == "false" || s == "False" || s == "no") return out = false, true;
  return false;
}

namespace {
// Keeps the reason for a refusal, which the bool results of the readers drop and number_problem
// needs.
enum class NumberFault { none, not_a_number, not_finite, out_of_range };

// Base 0 lets the prefix choose the base: "0x10" is 16 and "010" is 8. strtoll would skip leading
// blanks, hence the check before it.
NumberFault parse_whole(const std::string& s, long long low, long long high, long long& out) {
  if (s.empty() || std::isspace(static_cast<unsigned char>(s[0]))) return NumberFault::not_a_number;
  // strtoll sets errno on overflow but does not clear it on success, so a stale ERANGE would
  // refuse a good number.
  errno = 0;
  char* end = nullptr;
  long long v = std::strtoll(s.c_str(), &end, 0);
  // Parsing must have used the whole text, which refuses "12abc" and "3.5". This comes before the
  // range test, so an overlong number with trailing letters is reported as no number.
  if (end != s.c_str() + s.size()) return NumberFault::not_a_number;
  // Never wrapped: a layer of 4294967301 is no layer 5.
  if (errno == ERANGE || v < low || v > high) return NumberFault::out_of_range;
  out = v;
  return NumberFault::none;
}

// Covers YAML's ".nan" and ".inf", which strtod does not understand, so that they are reported as
// not finite instead of as no number. Case and one sign are dropped first: "-.INF" becomes ".inf".
bool names_infinity_or_nan(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  if (!s.empty() && (s[0] == '+' || s[0] == '-')) s.erase(0, 1);
  return s == ".nan" || s == ".inf" || s == "nan" || s == "inf" || s == "infinity";
}

NumberFault parse_real(const std::string& s, double magnitude, double& out) {
  if (s.empty() || std::isspace(static_cast<unsigned char>(s[0]))) return NumberFault::not_a_number;
  if (names_infinity_or_nan(s)) return NumberFault::not_finite;
  errno = 0;
  char* end = nullptr;
  double v = std::strtod(s.c_str(), &end);
  if (end != s.c_str() + s.size()) return NumberFault::not_a_number;
  // Text that overflows double also ends here: "1e999" parses to infinity and is reported as not
  // finite.
  if (!std::isfinite(v)) return NumberFault::not_finite;
  // The magnitude test is what separates float from double: 1e39 fits a double but exceeds float's
  // limit of about 3.4e38. "1e-400" underflows to 0 with ERANGE set, and the test for 0 lets it
  // through.
  if ((errno == ERANGE && v != 0) || std::fabs(v) > magnitude) return NumberFault::out_of_range;
  out = v;  // a number too small to hold reads as 0
  return NumberFault::none;
}

NumberFault whole_fault(const YAML::Node& n, long long low, long long high, long long& out) {
  return n.IsScalar() ? parse_whole(n.Scalar(), low, high, out) : NumberFault::not_a_number;
}
NumberFault real_fault(const YAML::Node& n, double magnitude, double& out) {
  return n.IsScalar() ? parse_real(n.Scalar(), magnitude, out) : NumberFault::not_a_number;
}

// Float's limit is held as a double so that a value can be compared before it is narrowed.
constexpr double float_magnitude = std::numeric_limits<float>::max();
constexpr double double_magnitude = std::numeric_limits<double>::max();
}  // namespace

bool read_scalar(const YAML::Node& n, int& out) {
  long long v = 0;
  if (whole_fault(n, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), v) !=
      NumberFault::none)
    return false;
  // The limits passed above make this cast lossless.
  out = static_cast<int>(v);
  return true;
}

bool read_whole(const YAML::Node& n, long long low, long long high, long long& out) {
  return whole_fault(n, low, high, out) == NumberFault::none;
}

bool read_scalar(const YAML::Node& n, double& out) {
  return real_fault(n, double_magnitude, out) == NumberFault::none;
}

// Parsed as a double and narrowed after the range check, since converting a double beyond float's
// range is undefined. A tiny value such as 1e-50 becomes 0 here.
bool read_scalar(const YAML::Node& n, float& out) {
  double d = 0;
  if (real_fault(n, float_magnitude, d) != NumberFault::none) return false;
  out = static_cast<float>(d);
  return true;
}

// A truth kind gets its message without a parse, so ask for it after read_scalar has refused the
// node.
std::string number_problem(const YAML::Node& n, NumberKind kind) {
  if (kind == NumberKind::truth) return fmt::format("expected true or false, got '{}'", node_text(n));
  long long whole = 0;
  double real = 0;
  NumberFault fault =
      kind == NumberKind::whole
          ? whole_fault(n, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), whole)
          : real_fault(n, kind == NumberKind::single ? float_magnitude : double_magnitude, real);
  switch (fault) {
    case NumberFault::none: return {};
    case NumberFault::not_finite: return fmt::format("'{}' is not a finite number", node_text(n));
    case NumberFault::out_of_range:
      return kind == NumberKind::whole
                 ? fmt::format("'{}' is out of range for a whole number ({} to {})", node_text(n),
                               std::numeric_limits<int>::min(), std::numeric_limits<int>::max())
                 : fmt::format("'{}' is out of range for a number (at most {:g} either way)",
                               node_text(n), kind == NumberKind::single ? float_magnitude
                                                                         : double_magnitude);
    case NumberFault::not_a_number: break;
  }
  return fmt::format("expected {}, got '{}'",
                     kind == NumberKind::whole ? "a whole number" : "a number", node_text(n));
}

// Elements are written from left to right as they are read, so a failure at the third leaves the
// first two changed in `out`. With fewer than `count` elements the tail keeps what the caller put
// there, which is how a colour gets its default alpha.
bool read_floats(const YAML::Node& n, float* out, size_t count, size_t min_count) {
  if (!n.IsSequence() || n.size() < min_count || n.size() > count) return false;
  for (size_t i = 0; i < n.size(); ++i)
    if (!read_scalar(n[i], out[i])) return false;
  return true;
}

// With an acceptable length the fault must lie in an element, so the first bad one is reported at
// its own place: [1, nan, 3] points at "nan". A wrong length or a node that is no list gets
// `shape` for the whole node.
void floats_error(const YAML::Node& n, size_t count, size_t min_count, const std::string& shape,
                  LoadContext& ctx) {
  if (n.IsSequence() && n.size() >= min_count && n.size() <= count)
    for (size_t i = 0; i < n.size(); ++i)
      if (std::string p = number_problem(n[i], NumberKind::single); !p.empty()) {
        ctx.error(n[i], p);
        return;
      }
  ctx.error(n, shape);
}

// The g format keeps six significant digits, so 0.1234567 shows as 0.123457; this text is no exact
// copy of the values.
std::string show_floats(const float* v, size_t count) {
  std::string out = "[";
  for (size_t i = 0; i < count; ++i) out += fmt::format("{}{:g}", i ? ", " : "", v[i]);
  return out + "]";
}

void unknown_field(const YAML::Node& at, const std::string& name, LoadContext& ctx) {
  ctx.error(at, fmt::format("unknown field '{}'", name));
}

bool KeySet::insert(const std::string& key) {
  if (std::find(keys_.begin(), keys_.end(), key) != keys_.end()) return false;
  keys_.push_back(key);
  return true;
}

// False tells the caller to skip the value, so the first of two equal keys wins.
bool KeySet::first_time(const YAML::Node& key_node, const std::string& key, LoadContext& ctx) {
  if (insert(key)) return true;
  ctx.error(key_node, fmt::format("'{}' is written twice", key));
  return false;
}

// Splits at the first '#'. "Menu/NewGame#TextMesh" gives "Menu/NewGame" and "TextMesh"; "Menu#"
// gives the same as "Menu".
std::pair<std::string, std::string> split_reference(const std::string& text) {
  auto hash = text.find('#');
  if (hash == std::string::npos) return {text, ""};
  return {text.substr(0, hash), text.substr(hash + 1)};
}

// Takes the first match in the object's component order. The name must match exactly when given,
// and the component must still pass `castable`, so a named type that does not fit the reference is
// passed over. Null when nothing fits.
Component* find_component_for(GameObject& object, const std::string& type_name,
                              const std::function<bool(Component*)>& castable) {
  for (auto& c : object.components()) {
    if (!type_name.empty() && c->type_name() != type_name) continue;
    if (castable(c.get())) return c.get();
  }
  return nullptr;
}

// Climbs the parents and puts each name in front, giving the path from the root, such as
// "Menu/NewGame".
std::string show_object(const GameObject* o) {
  if (!o) return "none";
  std::string path = o->name();
  for (GameObject* p = o->parent(); p; p = p->parent()) path = p->name() + "/" + path;
  return path;
}

}  // namespace codec

// Takes the scalar as written, so 007 stays "007" rather than becoming a number. A null node means
// empty text, while a list or map is an error and keeps the old value.
void FieldCodec<std::string>::read(const YAML::Node& n, std::string& v, LoadContext& ctx) {
  if (n.IsNull()) {
    v.clear();
    return;
  }
  if (!n.IsScalar()) {
    ctx.error(n, "expected text");
    return;
  }
  v = n.Scalar();
}

void FieldCodec<Quat>::read(const YAML::Node& n, Quat& v, LoadContext& ctx) {
  float e[3];
  if (!codec::read_floats(n, e, 3, 3)) {
    codec::floats_error(n, 3, 3, "expected Euler angles [x, y, z] in degrees", ctx);
    return;
  }
  v = euler(e[0], e[1], e[2]);
}

// Angles are worked out from the rotation and may differ from those in the file, since several
// sets of Euler angles give the same rotation.
std::string FieldCodec<Quat>::show(const Quat& v) {
  Vec3 e = euler_angles(v);
  float f[3] = {e.x, e.y, e.z};
  return codec::show_floats(f, 3);
}

void FieldCodec<Color>::read(const YAML::Node& n, Color& v, LoadContext& ctx) {
  // Ones are filled in first so that a three-number colour is opaque: [1, 0, 0] becomes 1, 0, 0,
  // 1.
  float c[4] = {1, 1, 1, 1};
  if (!codec::read_floats(n, c, 4, 3)) {
    codec::floats_error(n, 4, 3, "expected a colour [r, g, b] or [r, g, b, a]", ctx);
    return;
  }
  v = Color{c[0], c[1], c[2], c[3]};
}

std::string FieldCodec<Color>::show(const Color& v) {
  float f[4] = {v.r, v.g, v.b, v.a};
  return codec::show_floats(f, 4);
}

void FieldCodec<Rect>::read(const YAML::Node& n, Rect& v, LoadContext& ctx) {
  float r[4];
  if (!codec::read_floats(n, r, 4, 4)) {
    codec::floats_error(n, 4, 4, "expected a rectangle [x, y, width, height]", ctx);
    return;
  }
  v = Rect{r[0], r[1], r[2], r[3]};
}

std::string FieldCodec<Rect>::show(const Rect& v) {
  float f[4] = {v.x, v.y, v.width, v.height};
  return codec::show_floats(f, 4);
}

// The forms are tried in turn: a mask number, the two whole-mask names, an `except` map, then a
// list. A bare number is thus a set of bits, while a number inside a list is a layer index: 9 sets
// bits 0 and 3, but [9] sets bit 9.
void FieldCodec<LayerMask>::read(const YAML::Node& n, LayerMask& v, LoadContext& ctx) {
  // A bit mask number: 32 bits, written unsigned or as a signed int (-1 for every layer).
  long long bits = 0;
  if (n.IsScalar() && codec::read_whole(n, std::numeric_limits<std::int32_t>::min(),
                                        std::numeric_limits<std::uint32_t>::max(), bits)) {
    // The conversion wraps modulo 2^32, so -1 and 4294967295 both give 0xffffffff.
    v.bits = static_cast<std::uint32_t>(bits);
    return;
  }
  if (n.IsScalar() && (n.Scalar() == "Everything" || n.Scalar() == "Nothing")) {
    v = n.Scalar() == "Everything" ? LayerMask::all() : LayerMask{};
    return;
  }
  // The inner value may take any form read here, as it goes through the same function: {except:
  // [9]} reads 0x00000200 and inverts it to 0xfffffdff. A second key in the map makes it an error.
  if (n.IsMap() && n.size() == 1 && n["except"]) {
    // Every layer but those listed: a camera or a ray that leaves out the player's body.
    read(n["except"], v, ctx);
    v.bits = ~v.bits;
    return;
  }
  if (!n.IsSequence()) {
    ctx.error(n, "expected a layer mask: a list of layer names or numbers, or {except: [...]}");
    return;
  }
  // Bits are added one by one below, so the old mask has to go first.
  v.bits = 0;
  for (auto item : n) {
    int layer = -1;
    // An entry that is no whole number is looked up as a name. Either way the index must be 0 to
    // 31, as a shift by 32 or more, or by a negative count, is undefined.
    if (!codec::read_scalar(item, layer)) layer = layer_from_name(codec::node_text(item));
    if (layer < 0 || layer > 31) {
      ctx.error(item, fmt::format("unknown layer '{}'", codec::node_text(item)));
      continue;
    }
    v.bits |= 1u << layer;
  }
}

std::string FieldCodec<LayerMask>::show(const LayerMask& v) { return fmt::format("0x{:08x}", v.bits); }

void FieldCodec<Curve>::read(const YAML::Node& n, Curve& v, LoadContext& ctx) {
  if (!n.IsSequence()) {
    ctx.error(n, "expected a curve: a list of [time, value] keys");
    return;
  }
  // The old keys go once the node is known to be a list, so an empty list gives an empty curve.
  // Keys stay in file order; nothing here sorts them by time.
  v.keys.clear();
  for (auto k : n) {
    float tv[2];
    if (!codec::read_floats(k, tv, 2, 2)) {
      codec::floats_error(k, 2, 2, "expected a curve key [time, value]", ctx);
      continue;
    }
    v.keys.push_back({tv[0], tv[1]});
  }
}

std::string FieldCodec<Curve>::show(const Curve& v) {
  std::string out = "[";
  for (size_t i = 0; i < v.keys.size(); ++i)
    out += fmt::format("{}[{:g}, {:g}]", i ? ", " : "", v.keys[i].time, v.keys[i].value);
  return out + "]";
}

// Each branch is chosen at compile time, because the code for one held type would not compile for
// another. An empty value shows as "(none)" and a null object as "none", which keeps the two apart
// in messages.
std::string Value::describe() const {
  return std::visit(
      [](auto&& x) -> std::string {
        using X = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<X, std::monostate>) return "(none)";
        else if constexpr (std::is_same_v<X, std::string>) return '"' + x + '"';
        else if constexpr (std::is_same_v<X, Vec3>) return fmt::format("({}, {}, {})", x.x, x.y, x.z);
        else if constexpr (std::is_same_v<X, Ref<GameObject>>) return codec::show_object(x.get());
        else return fmt::format("{}", x);
      },
      data);
}

}  // namespace hf
