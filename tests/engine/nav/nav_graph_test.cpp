// The flat path search and string pulling give what Detour's own give on the same mesh: the
// same polygons and the same corners, over walls, areas a mask leaves out, a one-way and a
// two-way off-mesh link and a floor nothing joins.
#include <DetourNavMeshQuery.h>

#include <random>

#include "engine/nav/nav_graph.h"
#include "nav_fixture.h"

namespace {

using hf::Vec3;

const std::string kRooms = kNavFloor + R"(
  - name: WallA
    position: [-2, 1, -4]
    components: [{type: BoxCollider, size: [16, 2, 0.4]}]
  - name: WallB
    position: [2, 1, 2]
    components: [{type: BoxCollider, size: [16, 2, 0.4]}]
  - name: Pillar
    position: [-4, 1, 6]
    components: [{type: BoxCollider, size: [2, 2, 2]}]
  - name: Blue
    position: [5, 0.1, 6]
    components:
      - {type: NavArea, area: 3}
      - {type: BoxCollider, size: [4, 0.2, 4]}
  - name: Island
    position: [16, -0.5, 0]
    components: [{type: BoxCollider, size: [6, 1, 6]}]
  - name: Bridge
    position: [9.4, 0, 0]
    components: [{type: NavLink, end: Bridge/Far, twoWay: true}]
    children:
      - {name: Far, position: [4.2, 0, 0]}
  - name: Drop
    position: [14, 0, 2.5]
    components: [{type: NavLink, end: Drop/Below, twoWay: false}]
    children:
      - {name: Below, position: [-5, 0, 5]}
  - name: Lost
    position: [0, -0.5, 30]
    components: [{type: BoxCollider, size: [4, 1, 4]}]
)";

struct Reference {
  std::vector<dtPolyRef> polys;
  std::vector<Vec3> corners;
};

// Detour's findPath and findStraightPath, as the mesh's query took them before it had its own.
Reference detour_path(const hf::NavMesh& mesh, Vec3 from, Vec3 to, unsigned mask) {
  Reference out;
  dtQueryFilter filter = hf::nav_filter(mask);
  Vec3 start, end;
  dtPolyRef a = mesh.snap(from, filter, start), b = mesh.snap(to, filter, end);
  if (!a || !b) return out;
  std::vector<dtPolyRef> path(hf::kNavMaxPathPolys);
  int count = 0;
  mesh.query()->findPath(a, b, &start.x, &end.x, &filter, path.data(), &count, hf::kNavMaxPathPolys);
  if (count == 0) return out;
  out.polys.assign(path.begin(), path.begin() + count);
  if (path[count - 1] != b) mesh.query()->closestPointOnPoly(path[count - 1], &end.x, &end.x, nullptr);
  std::vector<float> corners((count + 2) * 3);
  int n = 0;
  mesh.query()->findStraightPath(&start.x, &end.x, path.data(), count, corners.data(), nullptr, nullptr, &n,
                                 count + 2);
  for (int i = 0; i < n; ++i) out.corners.push_back({corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]});
  return out;
}

TEST_F(NavTest, TheFlatSearchFindsThePolygonsAndCornersDetourFinds) {
  start_objects(kRooms);
  const hf::NavMesh& mesh = nav->mesh();
  ASSERT_FALSE(mesh.empty());
  std::mt19937 rng(17);
  std::uniform_real_distribution<float> x(-10, 19), z(-10, 10);
  int compared = 0, partial = 0, linked = 0;
  for (unsigned mask : {hf::kAllNavAreas, 1u}) {
    for (int k = 0; k < 400; ++k) {
      Vec3 from{x(rng), 0.2f, z(rng)}, to{x(rng), 0.2f, z(rng)};
      if (k % 20 == 0) to = {0, 0, 30};  // the floor nothing joins
      Reference want = detour_path(mesh, from, to, mask);
      hf::NavPath got = mesh.find_path(from, to, mask);
      ASSERT_EQ(got.found, !want.polys.empty()) << k;
      if (!got.found) continue;
      ++compared;
      partial += got.status == hf::NavPathStatus::partial;
      linked += from.x < 7 && got.corners.back().x > 12;

      dtQueryFilter filter = hf::nav_filter(mask);
      Vec3 start, end;
      dtPolyRef a = mesh.snap(from, filter, start), b = mesh.snap(to, filter, end);
      std::vector<dtPolyRef> polys(hf::kNavMaxPathPolys);
      hf::NavSearch search = mesh.graph().search(a, start, b, end, mask, polys.data(), hf::kNavMaxPathPolys);
      polys.resize(search.count);
      EXPECT_EQ(polys, want.polys) << "query " << k;
      EXPECT_EQ(search.reached, want.polys.back() == b) << k;

      ASSERT_EQ(got.corners.size(), want.corners.size()) << "query " << k;
      for (size_t i = 0; i < want.corners.size(); ++i)
        EXPECT_LT(glm::distance(got.corners[i], want.corners[i]), 1e-5f) << "query " << k << " corner " << i;
    }
  }
  // The table reached what it is for: partial paths, and paths over the links.
  EXPECT_GT(compared, 500);
  EXPECT_GT(partial, 20);
  EXPECT_GT(linked, 20);
}

// A run of polygons cut to what the caller has room for keeps those nearest the start, and a
// straight path cut short says so.
TEST_F(NavTest, ASearchOrStraightPathWithTooLittleRoomKeepsItsStartAndSaysItWasCut) {
  start_objects(kRooms);
  const hf::NavMesh& mesh = nav->mesh();
  dtQueryFilter filter = hf::nav_filter(hf::kAllNavAreas);
  Vec3 from{-8, 0, -8}, to{8, 0, 8}, start, end;
  dtPolyRef a = mesh.snap(from, filter, start), b = mesh.snap(to, filter, end);
  std::vector<dtPolyRef> whole(hf::kNavMaxPathPolys), cut(2);
  hf::NavSearch all = mesh.graph().search(a, start, b, end, hf::kAllNavAreas, whole.data(), hf::kNavMaxPathPolys);
  ASSERT_TRUE(all.reached);
  ASSERT_GT(all.count, 3);
  hf::NavSearch some = mesh.graph().search(a, start, b, end, hf::kAllNavAreas, cut.data(), 2);
  EXPECT_EQ(some.count, 2);
  EXPECT_FALSE(some.reached);
  EXPECT_EQ(cut[0], whole[0]);
  EXPECT_EQ(cut[1], whole[1]);

  std::vector<Vec3> corners;
  ASSERT_TRUE(mesh.graph().straight_path(start, end, whole.data(), all.count, all.count + 2, corners));
  ASSERT_GT(corners.size(), 3u);
  std::vector<Vec3> fewer;
  EXPECT_FALSE(mesh.graph().straight_path(start, end, whole.data(), all.count, 2, fewer));
  ASSERT_EQ(fewer.size(), 2u);
  EXPECT_EQ(fewer[1], corners[1]);
}

}  // namespace
