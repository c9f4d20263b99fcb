#pragma once
// Narrow phase of a box pair where one side is a trigger. Such a pair pushes nothing; the physics
// layer only asks whether the boxes overlap, so a separating-axis test (the 15 axes of two boxes)
// stands in for Bullet's contact clipping and leaves one contact point when they do. Pairs of
// two solids keep Bullet's own box-box algorithm. Only engine/physics includes this.
#include <btBulletCollisionCommon.h>

namespace kw {

// Whether two boxes (half extents in their own frames) overlap with some depth; touching faces
// do not count. `depth` gets the smallest overlap along a face axis.
bool BoxesOverlap(const btTransform& a, const btVector3& halfA, const btTransform& b,
                  const btVector3& halfB, btScalar* depth);

// Registered for box-box pairs in place of the default; hands solid pairs to `solids`.
struct TriggerOverlapCreateFunc : btCollisionAlgorithmCreateFunc {
  explicit TriggerOverlapCreateFunc(btCollisionAlgorithmCreateFunc* solids) : solids(solids) {}
  btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                 const btCollisionObjectWrapper* a,
                                                 const btCollisionObjectWrapper* b) override;
  btCollisionAlgorithmCreateFunc* solids;
};

}  // namespace kw
