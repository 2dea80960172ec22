// Wavefront OBJ props: positions, texture coordinates, normals and faces. Materials, groups
// and smoothing lines are skipped: a prop's look comes from its renderer's material.
#include <charconv>
#include <fmt/format.h>
#include <fstream>
#include <map>
#include <sstream>
#include <tuple>

#include "engine/core/assets.h"
#include "engine/render/mesh.h"

namespace hf {

namespace {

// Stops at the first missing or malformed number; extra ones on the line, such as a fourth, stay
// unread.
bool read_floats(std::istringstream& in, float* out, int count) {
  for (int i = 0; i < count; ++i)
    if (!(in >> out[i])) return false;
  return true;
}

// OBJ indices start at 1; negative ones count back from the latest element.
bool resolve_index(std::string_view text, size_t count, int& out) {
  // An empty part, as between the slashes of 1//3, gives -1 for absent and still counts as
  // success.
  if (text.empty()) {
    out = -1;
    return true;
  }
  int i = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), i);
  if (ec != std::errc() || end != text.data() + text.size() || i == 0) return false;
  // With 8 elements read so far, 8 becomes 7, -1 becomes 7 and 9 is refused. The count is the
  // current one, so a face can only use elements above it.
  out = i > 0 ? i - 1 : static_cast<int>(count) + i;
  return out >= 0 && out < static_cast<int>(count);
}

}  // namespace

// Reads the text line by line in one pass, adding vertices and triangles as faces appear, then
// fills in missing normals and the bounds. The first fault ends the parse with nullptr and its
// text in error.
std::shared_ptr<Mesh> parse_obj(const std::string& text, const std::string& file_label,
                                std::string& error) {
  std::vector<Vec3> positions, normals;
  std::vector<Vec2> uvs;
  auto mesh = std::make_shared<Mesh>();
  mesh->name = file_label;
  // Maps a (position, uv, normal) index triple to its vertex, so neighbouring faces share corners
  // that agree in all three.
  std::map<std::tuple<int, int, int>, std::uint32_t> corners;
  std::vector<bool> lacks_normal;  // by vertex: the file gave none, the face's is used

  std::istringstream lines(text);
  std::string line;
  int line_number = 0;
  auto fail = [&](const std::string& what) {
    error = fmt::format("{}:{}: {}", file_label, line_number, what);
    return nullptr;
  };
  while (std::getline(lines, line)) {
    ++line_number;
    std::istringstream in(line);
    std::string key;
    // Extraction skips whitespace, so blank lines and a trailing carriage return need no case of
    // their own.
    if (!(in >> key) || key[0] == '#') continue;
    if (key == "v") {
      float p[3];
      if (!read_floats(in, p, 3)) return fail("a vertex needs three numbers");
      positions.push_back({-p[0], p[1], p[2]});  // right-handed file, left-handed world
    } else if (key == "vt") {
      float t[2];
      if (!read_floats(in, t, 2)) return fail("a texture coordinate needs two numbers");
      uvs.push_back({t[0], t[1]});
    } else if (key == "vn") {
      float n[3];
      if (!read_floats(in, n, 3)) return fail("a normal needs three numbers");
      normals.push_back(glm::normalize(Vec3{-n[0], n[1], n[2]}));
    } else if (key == "f") {
      std::vector<std::uint32_t> face;
      std::string corner;
      while (in >> corner) {
        std::string_view c = corner;
        size_t s1 = c.find('/');
        // Without a first slash both are npos and only the position is read; 1/2 leaves s2 at
        // npos, so the normal stays -1.
        size_t s2 = s1 == std::string_view::npos ? s1 : c.find('/', s1 + 1);
        int vi, ti = -1, ni = -1;
        bool ok = resolve_index(c.substr(0, s1), positions.size(), vi) && vi >= 0;
        if (ok && s1 != std::string_view::npos)
          ok = resolve_index(c.substr(s1 + 1, s2 == std::string_view::npos ? s2 : s2 - s1 - 1),
                             uvs.size(), ti);
        if (ok && s2 != std::string_view::npos) ok = resolve_index(c.substr(s2 + 1), normals.size(), ni);
        if (!ok) return fail(fmt::format("bad face corner '{}'", corner));
        auto key3 = std::make_tuple(vi, ti, ni);
        auto it = corners.find(key3);
        if (it != corners.end()) {
          face.push_back(it->second);
          continue;
        }
        Vertex v;
        v.position = positions[vi];
        if (ti >= 0) v.uv = uvs[ti];
        if (ni >= 0) v.normal = normals[ni];
        mesh->vertices.push_back(v);
        // Must grow together with mesh->vertices: the normal pass below looks it up by vertex
        // index.
        lacks_normal.push_back(ni < 0);
        auto index = std::uint32_t(mesh->vertices.size() - 1);
        // Corners without a normal are not shared: each takes its own face's normal.
        if (ni >= 0) corners.emplace(key3, index);
        face.push_back(index);
      }
      if (face.size() < 3) return fail("a face needs at least three corners");
      // Fans from the first corner: four corners give 0 1 2 and 0 2 3, which fits convex faces.
      for (size_t i = 1; i + 1 < face.size(); ++i)
        for (std::uint32_t k : {face[0], face[i], face[i + 1]}) mesh->indices.push_back(k);
    }
  }
  if (mesh->indices.empty()) {
    error = fmt::format("{}: no faces", file_label);
    return nullptr;
  }
  for (size_t i = 0; i + 2 < mesh->indices.size(); i += 3) {
    std::uint32_t k[3] = {mesh->indices[i], mesh->indices[i + 1], mesh->indices[i + 2]};
    Vec3 a = mesh->vertices[k[0]].position;
    // Mirroring X flipped the cross product, so the outward normal of a counter-clockwise file
    // face is its negative.
    Vec3 cross = glm::cross(mesh->vertices[k[1]].position - a, mesh->vertices[k[2]].position - a);
    // A triangle with no area has no direction; normalizing it would give NaN.
    if (glm::length(cross) <= 0) continue;
    for (std::uint32_t corner : k)
      if (lacks_normal[corner]) mesh->vertices[corner].normal = -glm::normalize(cross);
  }
  // Comes after the normals are filled in, because facing is worked out from them.
  mesh->compute_bounds();
  return mesh;
}

std::shared_ptr<Mesh> load_obj(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file);
  if (!in) {
    error = fmt::format("{}: cannot open", file.string());
    return nullptr;
  }
  std::stringstream text;
  text << in.rdbuf();
  return parse_obj(text.str(), file.string(), error);
}

static const bool obj_loader = Assets::register_loader<Mesh>(load_obj, {".obj"});

}  // namespace hf
