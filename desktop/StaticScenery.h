#pragma once
// Merges the scenery that stands still into a few large meshes, so a street of buildings, lamps,
// trees, kerbs and road is a handful of draws instead of one piece per object. Members are the
// opaque primitive meshes and the scenery models whose objects share a parent (a road patch, the
// pull-over stage). Once a group of at least `kMinMembers` has kept every pose and look for
// `kSettleFrames` frames, its members are baked, in the parent's space, into one vertex buffer per
// cell of ground (each vertex carrying its final colour, glow and gloss). The parent may move (a
// patch sent up the road): the merged mesh moves with it. Any change among the members (one moved,
// repainted, switched off, added or gone) puts the group back to drawing piece by piece until it
// has been still again, and then it is merged anew.
//
// CPU side only: the renderer uploads the baked cells, keeps one buffer handle per cell and draws
// them with the parent's pose.
#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine_api/Math.h"

namespace kw {
class Transform;
}

namespace kw::desktop {

// A vertex of a merged mesh: a model vertex's layout, then its resolved glow and gloss.
struct BakedVertex {
  Vec3 position;
  Vec3 normal;
  Vec3 color;
  float slot = 0;
  float emission = 0;
  float gloss = 0;
};

struct BakedCell {
  std::vector<BakedVertex> vertices;
  // The cell's outline first (walls, roofs, trunks, posts), then what only colours a surface it
  // lies flush on (windows, lit signs): past the fog's end only the first `outlineIndices` show.
  std::vector<std::uint32_t> indices;
  std::size_t outlineIndices = 0;
  // The colouring triangles come by the way they face (StaticScenery::kFacing), each facing's
  // ending here, so windows turned away from every camera are left off the end of the draw.
  std::array<std::size_t, 7> facingEnd{};
  Vec3 centre{0};  // in the parent's space
  float radius = 0;
  Vec3 lo{0}, hi{0};  // the box round it, in the parent's space
};

class StaticScenery {
 public:
  static constexpr int kMinMembers = 8;
  static constexpr int kSettleFrames = 20;
  static constexpr float kCellSize = 32.0f;  // metres of ground per merged mesh

  // One frame: `BeginFrame`, `Note` every candidate, `Settle`; then the members of groups that
  // `Merged` are not drawn one by one, and those that `NeedsBake` are handed over with `Add`.
  void BeginFrame(long long frame);
  void Note(const Transform* parent, std::uint64_t signature);
  // True when some group settled and waits for its members (`Add`, then `FinishBakes`).
  bool Settle();
  bool Merged(const Transform* parent) const;
  bool NeedsBake(const Transform* parent) const;
  // A member's triangles (vertices in its own space, placed by `local` in the parent's).
  void Add(const Transform* parent, const std::vector<BakedVertex>& vertices,
           const std::vector<std::uint32_t>& indices, const glm::mat4& local);
  // Cuts every group handed over this frame into cells. For each, `upload` gets the parent, the
  // cells, and the handle list to fill (one handle per cell).
  template <class Upload>
  void FinishBakes(Upload upload) {
    for (auto& [parent, g] : groups_) {
      if (!g.wantBake) continue;
      Cut(g);
      g.handles.clear();
      upload(parent, cells_, g.handles);
      g.wantBake = false;
      g.merged = true;
      g.baked = g.signature;
      g.cells.clear();
      for (const BakedCell& c : cells_) g.cells.push_back({c.centre, c.radius, c.outlineIndices, c.facingEnd, c.lo, c.hi});
      // The driver holds the uploaded cells: the bake's CPU copies (megabytes for a street)
      // are given back, not kept for a bake that may never come.
      std::vector<BakedVertex>().swap(g.verts);
      std::vector<std::uint32_t>().swap(g.indices);
    }
    std::vector<BakedCell>().swap(cells_);
  }
  // Every group drawn merged this frame: `f(parent, cells, handles)`, one handle per cell.
  template <class F>
  void ForEachMerged(F f) const {
    for (const auto& [parent, g] : groups_)
      if (g.merged && g.seen == frame_) f(parent, g.cells, g.handles);
  }
  // Handles of merges that were dropped, for the renderer to free.
  std::vector<int> TakeRetired();
  int mergedGroups() const;

  static std::uint64_t Mix(std::uint64_t h, std::uint64_t v);

  struct Cell {
    Vec3 centre;  // in the parent's space
    float radius;
    std::size_t outlineIndices;  // see BakedCell
    std::array<std::size_t, 7> facingEnd;
    Vec3 lo, hi;
  };
  // The ways a colouring triangle may face, in their order in a cell: any other way first, then
  // along the axes of the parent's space, those a camera driving up the street (+z) sees from
  // behind last.
  static constexpr Vec3 kFacing[7] = {{0, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, -1}, {-1, 0, 0}, {1, 0, 0}, {0, 0, 1}};
  static int FacingOf(const Vec3& normal);
  // Whether a merged triangle only colours the surface it lies flush on (a window, a lit sign).
  static bool OnlyColours(const BakedVertex& v);

 private:
  struct Group {
    std::uint64_t signature = 0, noted = 0, baked = 0;
    int noting = 0;
    long long stillSince = 0, seen = 0;
    bool merged = false, wantBake = false;
    std::vector<int> handles;
    std::vector<Cell> cells;
    std::vector<BakedVertex> verts;  // the bake in progress, in the parent's space
    std::vector<std::uint32_t> indices;
  };
  void Drop(Group& g);
  void Cut(Group& g);

  std::unordered_map<const Transform*, Group> groups_;
  std::vector<int> retired_;
  std::vector<BakedCell> cells_;
  long long frame_ = 0;
};

}  // namespace kw::desktop
