#pragma once
// A seeded maze for the navigation and monster benchmarks: 100 x 100 m of 2 m corridors
// between 0.5 m walls (40 x 40 cells of 2.5 m, carved by a depth-first walk), as scene objects
// with box colliders on a floor, and the same walls as a Wavefront OBJ for other tools.
#include <fmt/format.h>

#include <cstdint>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace bench {

struct Maze {
  static constexpr int kCells = 40;
  static constexpr float kPitch = 2.5f;  // a corridor of 2 m and a wall of 0.5 m
  static constexpr float kWall = 0.5f;
  static constexpr float kHeight = 2.5f;
  struct Box {
    float x, z, sx, sz;  // centre and size on the floor
  };
  std::vector<Box> walls;

  // The middle of cell (i, j), on the floor; (0, 0) is the south-west corner.
  static float centre(int i) { return -50 + kPitch * (static_cast<float>(i) + 0.5f); }

  explicit Maze(std::uint64_t seed) {
    std::mt19937_64 rng(seed);
    // east[i][j]: wall on the east side of cell (i, j); north likewise.
    std::vector<char> east(kCells * kCells, 1), north(kCells * kCells, 1), seen(kCells * kCells, 0);
    std::vector<int> stack{0};
    seen[0] = 1;
    while (!stack.empty()) {
      int c = stack.back(), i = c % kCells, j = c / kCells;
      int options[4], n = 0;
      if (i + 1 < kCells && !seen[c + 1]) options[n++] = 0;
      if (i > 0 && !seen[c - 1]) options[n++] = 1;
      if (j + 1 < kCells && !seen[c + kCells]) options[n++] = 2;
      if (j > 0 && !seen[c - kCells]) options[n++] = 3;
      if (n == 0) {
        stack.pop_back();
        continue;
      }
      int pick = options[rng() % static_cast<unsigned>(n)];
      int next = pick == 0 ? c + 1 : pick == 1 ? c - 1 : pick == 2 ? c + kCells : c - kCells;
      if (pick == 0) east[c] = 0;
      if (pick == 1) east[c - 1] = 0;
      if (pick == 2) north[c] = 0;
      if (pick == 3) north[c - kCells] = 0;
      seen[next] = 1;
      stack.push_back(next);
    }
    float edge = -50 + kWall / 2;
    walls.push_back({0, edge, 100, kWall});
    walls.push_back({edge, 0, kWall, 100});
    for (int j = 0; j < kCells; ++j)
      for (int i = 0; i < kCells; ++i) {
        float x = centre(i), z = centre(j), half = kPitch / 2;
        if (east[j * kCells + i]) walls.push_back({x + half, z, kWall, kPitch + kWall});
        if (north[j * kCells + i]) walls.push_back({x, z + half, kPitch + kWall, kWall});
      }
  }

  // The floor and the walls as scene objects (a list to put under `objects:`).
  std::string objects() const {
    std::string s = "  - {name: Floor, position: [0, -0.5, 0], components: [{type: BoxCollider, size: [101, 1, 101]}]}\n";
    for (size_t k = 0; k < walls.size(); ++k)
      s += fmt::format("  - {{name: W{}, position: [{}, {}, {}], components: [{{type: BoxCollider, size: [{}, {}, {}]}}]}}\n",
                       k, walls[k].x, kHeight / 2, walls[k].z, walls[k].sx, kHeight, walls[k].sz);
    return s;
  }

  // The walls as an OBJ (right-handed, so X is mirrored as the engine's reader expects).
  void write_obj(const std::string& file) const {
    std::ofstream out(file);
    out << "# hushfall benchmark maze: " << walls.size() << " walls\n";
    int base = 1;
    for (const Box& b : walls) {
      for (int c = 0; c < 8; ++c)
        out << fmt::format("v {} {} {}\n", -(b.x + ((c & 1) ? b.sx : -b.sx) / 2), (c & 2) ? kHeight : 0.0f,
                           b.z + ((c & 4) ? b.sz : -b.sz) / 2);
      static constexpr int faces[6][4] = {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1},
                                          {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}};
      for (const auto& f : faces)
        out << fmt::format("f {} {} {} {}\n", base + f[0], base + f[1], base + f[2], base + f[3]);
      base += 8;
    }
  }
};

}  // namespace bench
