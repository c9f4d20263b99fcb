/*
 * Decides whether two oriented boxes overlap and reports a trigger pair's overlap to Bullet as a
 * contact. The create function picks the algorithm for each new pair: it builds the overlap test
 * if either object is a trigger and otherwise delegates. The algorithm then calls BoxesOverlap on
 * each narrow-phase pass and writes into a manifold it borrows from the dispatcher.
 */
#include "engine/physics/TriggerOverlap.h"

#include <cmath>
#include <new>

namespace kw {

namespace {

bool IsTrigger(const btCollisionObject* o) {
  return (o->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) != 0;
}

// Owns at most one manifold, taken from the dispatcher on the first pass, reused on later ones and
// handed back in the destructor.
class TriggerOverlapAlgorithm : public btCollisionAlgorithm {
 public:
  explicit TriggerOverlapAlgorithm(const btCollisionAlgorithmConstructionInfo& ci)
      : btCollisionAlgorithm(ci) {}
  ~TriggerOverlapAlgorithm() override {
    if (manifold_) m_dispatcher->releaseManifold(manifold_);
  }

  void processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                        const btDispatcherInfo&, btManifoldResult* out) override {
    if (!manifold_) manifold_ = m_dispatcher->getNewManifold(a->getCollisionObject(), b->getCollisionObject());
    out->setPersistentManifold(manifold_);
    // These casts are unchecked, so the algorithm may be registered for box-box pairs only.
    const auto* boxA = static_cast<const btBoxShape*>(a->getCollisionShape());
    const auto* boxB = static_cast<const btBoxShape*>(b->getCollisionShape());
    btScalar depth = 0;
    if (!BoxesOverlap(a->getWorldTransform(), boxA->getHalfExtentsWithMargin(),
                      b->getWorldTransform(), boxB->getHalfExtentsWithMargin(), &depth))
      return;
    // One point, at B's centre, along the line between the centres: the layer reads only that
    // the pair touches.
    btVector3 normal = a->getWorldTransform().getOrigin() - b->getWorldTransform().getOrigin();
    // Coinciding centres give a zero vector that cannot be normalized, so up is used. Otherwise
    // the normal points from B towards A, as Bullet expects, and the negative distance marks
    // penetration.
    normal = normal.fuzzyZero() ? btVector3(0, 1, 0) : normal.normalized();
    out->addContactPoint(normal, b->getWorldTransform().getOrigin(), -depth);
  }
  btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                 btManifoldResult*) override {
    // A fraction of 1 means the whole step is free, so these pairs never shorten continuous
    // motion.
    return 1;
  }
  void getAllContactManifolds(btManifoldArray& manifolds) override {
    if (manifold_) manifolds.push_back(manifold_);
  }

 private:
  btPersistentManifold* manifold_ = nullptr;
};

}  // namespace

// Returns at the first separating axis and writes depth only when the boxes overlap, so callers
// must not read it after false.
bool BoxesOverlap(const btTransform& ta, const btVector3& ha, const btTransform& tb,
                  const btVector3& hb, btScalar* depth) {
  const btMatrix3x3& ra = ta.getBasis();
  const btMatrix3x3& rb = tb.getBasis();
  const btVector3 A[3] = {ra.getColumn(0), ra.getColumn(1), ra.getColumn(2)};
  const btVector3 B[3] = {rb.getColumn(0), rb.getColumn(1), rb.getColumn(2)};
  const btVector3 d = tb.getOrigin() - ta.getOrigin();
  btScalar r[3][3], absR[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      r[i][j] = A[i].dot(B[j]);
      // The absolute cosines project one box's half extents onto the other's axes without regard
      // to sign.
      absR[i][j] = std::fabs(r[i][j]);
    }
  btScalar least = BT_LARGE_FLOAT;
  // A's faces, then B's: a gap (or bare contact) along any axis means no overlap.
  for (int i = 0; i < 3; ++i) {
    // Reach is the sum of both boxes' half widths along this axis. For aligned boxes with half
    // extents 1 and centres 1.5 apart on x, s is 1.5 - 2 = -0.5, an overlap of 0.5; at 2 apart s
    // is 0 and the boxes count as separate.
    const btScalar reach = ha[i] + hb[0] * absR[i][0] + hb[1] * absR[i][1] + hb[2] * absR[i][2];
    const btScalar s = std::fabs(d.dot(A[i])) - reach;
    if (s >= 0) return false;
    least = std::min(least, -s);
  }
  for (int j = 0; j < 3; ++j) {
    const btScalar reach = hb[j] + ha[0] * absR[0][j] + ha[1] * absR[1][j] + ha[2] * absR[2][j];
    const btScalar s = std::fabs(d.dot(B[j])) - reach;
    if (s >= 0) return false;
    least = std::min(least, -s);
  }
  // The nine edge pairs; parallel edges give no axis of their own.
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      const btVector3 axis = A[i].cross(B[j]);
      // Near-parallel edges give a cross product close to zero. Without the skip both sides below
      // would be about 0 and aligned boxes would be reported as separate.
      if (axis.length2() <= btScalar(1e-12)) continue;
      btScalar reachA = 0, reachB = 0;
      for (int k = 0; k < 3; ++k) {
        reachA += ha[k] * std::fabs(A[k].dot(axis));
        reachB += hb[k] * std::fabs(B[k].dot(axis));
      }
      // The axis is not unit length, so only the sign means anything here; that is why edge axes
      // do not feed the depth.
      if (std::fabs(d.dot(axis)) - (reachA + reachB) >= 0) return false;
    }
  *depth = least;
  return true;
}

btCollisionAlgorithm* TriggerOverlapCreateFunc::CreateCollisionAlgorithm(
    btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper* a,
    const btCollisionObjectWrapper* b) {
  if (!IsTrigger(a->getCollisionObject()) && !IsTrigger(b->getCollisionObject()))
    return solids->CreateCollisionAlgorithm(ci, a, b);
  // The memory comes from the dispatcher's pool, which also takes it back, so the object is built
  // in place rather than with plain new.
  void* mem = ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(TriggerOverlapAlgorithm));
  return new (mem) TriggerOverlapAlgorithm(ci);
}

}  // namespace kw
