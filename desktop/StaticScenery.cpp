/*
 * Decides per parent when its members have stood still long enough to merge, and turns their
 * triangles into meshes cut by ground cell. Each frame's notes add up to a signature; when it
 * changes, the old merge is dropped and the wait starts again. Once settled, a group collects
 * transformed triangles, which are then sorted into cells for upload. Handles of dropped merges
 * queue up until the renderer takes them.
 */
#include "desktop/StaticScenery.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include <glm/gtc/matrix_inverse.hpp>

#include "desktop/MeshBuilder.h"

namespace kw::desktop {

std::uint64_t StaticScenery::Mix(std::uint64_t h, std::uint64_t v) {
  h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
  h *= 0xBF58476D1CE4E5B9ull;
  return h ^ (h >> 31);
}

void StaticScenery::BeginFrame(long long frame) {
  frame_ = frame;
  for (auto it = groups_.begin(); it != groups_.end();) {
    Group& g = it->second;
    g.noted = 0;
    g.noting = 0;
    // A parent gone for a second (a scene change, an environment switched off) is forgotten.
    if (frame_ - g.seen > 60) {
      // Dropping first moves the handles to the retired list; erasing the group alone would lose
      // them and their buffers would never be freed.
      Drop(g);
      it = groups_.erase(it);
    } else {
      ++it;
    }
  }
}

void StaticScenery::Note(const Transform* parent, std::uint64_t signature) {
  Group& g = groups_[parent];
  // Summed, so the order in which members are met does not matter.
  g.noted += Mix(0x51ED270B27D3A7ull, signature);
  ++g.noting;
  g.seen = frame_;
}

bool StaticScenery::Settle() {
  bool any = false;
  for (auto& [parent, g] : groups_) {
    // A group not noted this frame keeps its signature and merge, so a parent that returns
    // unchanged before it is forgotten needs no new bake.
    if (g.seen != frame_) continue;
    const std::uint64_t now = Mix(g.noted, static_cast<std::uint64_t>(g.noting));
    if (now != g.signature) {
      g.signature = now;
      g.stillSince = frame_;
    }
    if (g.merged && g.baked != g.signature) Drop(g);
    // A signature last changed at frame 100 allows a bake from frame 120. After a drop just above,
    // the clock has restarted, so members are drawn singly meanwhile.
    g.wantBake = !g.merged && g.noting >= kMinMembers && frame_ - g.stillSince >= kSettleFrames;
    if (g.wantBake) {
      g.verts.clear();
      g.indices.clear();
      any = true;
    }
  }
  return any;
}

bool StaticScenery::Merged(const Transform* parent) const {
  const auto it = groups_.find(parent);
  // True already in the frame of the bake, when members stop being drawn singly; the bake must
  // finish before that frame's merged draw or they would vanish for a frame.
  return it != groups_.end() && it->second.seen == frame_ && (it->second.merged || it->second.wantBake);
}

bool StaticScenery::NeedsBake(const Transform* parent) const {
  const auto it = groups_.find(parent);
  return it != groups_.end() && it->second.wantBake;
}

void StaticScenery::Add(const Transform* parent, const std::vector<BakedVertex>& vertices,
                        const std::vector<std::uint32_t>& indices, const glm::mat4& local) {
  Group& g = groups_[parent];
  // The inverse transpose keeps normals square to their faces under uneven scaling: with x
  // doubled, (1, 1, 0) becomes (0.5, 1, 0) before normalizing.
  const glm::mat3 normal = glm::inverseTranspose(glm::mat3(local));
  // A mirrored placement turns the winding inside out; swap two corners to keep faces outward.
  const bool mirrored = glm::determinant(glm::mat3(local)) < 0;
  const auto base = static_cast<std::uint32_t>(g.verts.size());
  for (BakedVertex v : vertices) {
    v.position = Vec3(local * glm::vec4(v.position, 1.0f));
    const Vec3 n = normal * v.normal;
    // A zero normal is kept as it is, since normalizing it would divide by zero.
    v.normal = glm::dot(n, n) > 0 ? glm::normalize(n) : n;
    g.verts.push_back(v);
  }
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    g.indices.push_back(base + indices[i]);
    g.indices.push_back(base + indices[mirrored ? i + 2 : i + 1]);
    g.indices.push_back(base + indices[mirrored ? i + 1 : i + 2]);
  }
}

void StaticScenery::Cut(Group& g) {
  cells_.clear();
  // Each triangle goes to the cell of its centre; vertices are copied per cell (faces never
  // share a vertex across the flat-shaded facets anyway). The outline's triangles go first, then
  // the colouring ones (BakedCell::outlineIndices).
  std::map<std::pair<int, int>, std::size_t> cellOf;
  auto place = [&](std::size_t i) {
    const Vec3 c = (g.verts[g.indices[i]].position + g.verts[g.indices[i + 1]].position +
                    g.verts[g.indices[i + 2]].position) / 3.0f;
    // Floor, not a bare cast: x = -5 gives cell -1 and x = 5 gives 0, where truncation would put
    // both in 0.
    const std::pair<int, int> key{static_cast<int>(std::floor(c.x / kCellSize)),
                                  static_cast<int>(std::floor(c.z / kCellSize))};
    auto [it, fresh] = cellOf.try_emplace(key, cells_.size());
    if (fresh) cells_.emplace_back();
    BakedCell& cell = cells_[it->second];
    for (int k = 0; k < 3; ++k) {
      cell.indices.push_back(static_cast<std::uint32_t>(cell.vertices.size()));
      cell.vertices.push_back(g.verts[g.indices[i + static_cast<std::size_t>(k)]]);
    }
  };
  for (std::size_t i = 0; i + 2 < g.indices.size(); i += 3)
    if (!OnlyColours(g.verts[g.indices[i]])) place(i);
  // Cells first created by a colouring triangle later on keep the default 0, which is right as
  // they have no outline.
  for (BakedCell& cell : cells_) cell.outlineIndices = cell.indices.size();
  for (int facing = 0; facing < 7; ++facing) {
    for (std::size_t i = 0; i + 2 < g.indices.size(); i += 3) {
      const BakedVertex& v = g.verts[g.indices[i]];
      if (OnlyColours(v) && FacingOf(v.normal) == facing) place(i);
    }
    // The ends are running totals: 30 outline indices, then 6 of facing 0 and 12 of facing 1, give
    // 36, 48 and 48 from there on.
    for (BakedCell& cell : cells_) cell.facingEnd[static_cast<std::size_t>(facing)] = cell.indices.size();
  }
  for (BakedCell& cell : cells_) {
    Vec3 lo(1e30f), hi(-1e30f);
    for (const BakedVertex& v : cell.vertices) {
      lo = glm::min(lo, v.position);
      hi = glm::max(hi, v.position);
    }
    cell.centre = (lo + hi) * 0.5f;
    // Half the box's diagonal, so the sphere holds the whole box. Triangles may reach past their
    // cell, hence bounds from vertices.
    cell.radius = glm::length(hi - lo) * 0.5f;
    cell.lo = lo;
    cell.hi = hi;
  }
}

// The 0.999 limit allows about 2.5 degrees off an axis; other unit normals, and a zero one, fall
// into group 0.
int StaticScenery::FacingOf(const Vec3& normal) {
  for (int f = 1; f < 7; ++f)
    if (glm::dot(normal, kFacing[f]) > 0.999f) return f;
  return 0;
}

bool StaticScenery::OnlyColours(const BakedVertex& v) {
  // Adding 0.5 rounds the float to the nearest slot, so 2.9999 reads as 3.
  const auto slot = static_cast<Paint>(static_cast<int>(v.slot + 0.5f));
  return slot == Paint::Glass || slot == Paint::Glow || slot == Paint::NightGlow;
}

void StaticScenery::Drop(Group& g) {
  retired_.insert(retired_.end(), g.handles.begin(), g.handles.end());
  g.handles.clear();
  g.cells.clear();
  g.merged = false;
}

// The exchange leaves the list empty, so a handle is given out for freeing once.
std::vector<int> StaticScenery::TakeRetired() { return std::exchange(retired_, {}); }

int StaticScenery::mergedGroups() const {
  return static_cast<int>(std::count_if(groups_.begin(), groups_.end(), [](const auto& g) { return g.second.merged; }));
}

}  // namespace kw::desktop
