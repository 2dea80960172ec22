#pragma once
// An off-mesh link: a jump, a ladder or a gap the mesh does not join, baked as a connection
// from `start` (its own object when unset) to `end`. Agents cross it in a straight line at
// their speed; `twoWay` lets them cross back.
//   - name: GapLink
//     position: [2, 0, 0]
//     components: [{type: NavLink, end: GapLink/Far, twoWay: true}]
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/registry.h"

namespace hf {

class Transform;

class NavLink final : public Component {
 public:
  Ref<Transform> start;
  Ref<Transform> end;
  bool twoWay = true;
  int area = 0;

  Vec3 start_position() const;
  bool has_end() const { return static_cast<bool>(end); }
  Vec3 end_position() const;

  static void describe(Describe<NavLink>& d) {
    d.field("start", &NavLink::start);
    d.field("end", &NavLink::end);
    d.field("twoWay", &NavLink::twoWay);
    d.field("area", &NavLink::area).min(0).max(15);
    d.passive_record();
  }
};

}  // namespace hf
