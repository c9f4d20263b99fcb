#pragma once
// Bullet side of the physics layer: one collision object per registered collider, the trigger
// pair bookkeeping, and the ray and overlap filters. Only engine/physics includes this.
#include <btBulletDynamicsCommon.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineAccess.h"
#include "engine/physics/TriggerOverlap.h"
#include "engine_api/Physics.h"

namespace kw {

struct PhysicsSystem::Impl {
  Impl();
  ~Impl();

  // One registered collider.
  struct Slot {
    Collider* collider = nullptr;  // null when free
    const BoxCollider* box = nullptr;  // the collider as a box (its kind never changes)
    std::uint32_t uid = 0;         // unique per registration, keys the pairs
    std::unique_ptr<btBoxShape> shape;
    std::unique_ptr<btCollisionObject> object;  // a btRigidBody when it carries a dynamic body
    Rigidbody* dynamicBody = nullptr;           // set when object is that body's btRigidBody
    Vec3 halfExtents{-1, -1, -1};
    Vec3 lastPosition{NAN, NAN, NAN};  // object pose last copied in (or written back)
    Quat lastRotation{NAN, NAN, NAN, NAN};
    Vec3 lastScale{NAN, NAN, NAN};
    bool isTrigger = false;
    int nextOnObject = -1;  // the next registered collider of the same object
    // The local poses of the collider's transform and its ancestors as last copied in: when
    // none changed, the world pose did not either, and the costly world pose is not recomputed.
    struct Link {
      const Transform* t = nullptr;
      Vec3 position{0, 0, 0};
      Quat rotation{1, 0, 0, 0};
      Vec3 scale{1, 1, 1};
    };
    static constexpr int kChain = 8;
    std::array<Link, kChain> chain{};
    int chainLength = -1;  // -1: not recorded (or deeper than kChain)
    Vec3 boxSize{NAN, NAN, NAN};
    Vec3 boxCenter{NAN, NAN, NAN};
    bool Unmoved(const Collider& c) const;
    void RecordChain(const Collider& c);
  };

  // Keeps pairs out of the narrow phase when they can matter to nobody: two kinematic solids
  // neither push each other nor make trigger events.
  struct PairFilter : btOverlapFilterCallback {
    const Impl* impl = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
  };

  struct Pair {
    std::uint64_t key = 0;  // (smaller uid << 32) | larger uid
    Collider* a = nullptr;  // the collider of the smaller uid
    Collider* b = nullptr;
    bool operator<(const Pair& o) const { return key < o.key; }
  };

  enum class EventKind : std::uint8_t { Enter, Stay, Exit };
  struct PendingEvent {
    EventKind kind;
    Collider* a;
    Collider* b;
    std::uint32_t uidA, uidB;
  };

  struct BodyState {
    Rigidbody* body = nullptr;
    Vec3 pendingVelocity{0, 0, 0};
  };

  // Bullet's default pools hold 4,096 contact manifolds and as many pair algorithms, about 3.6 MB
  // written through at start. A level has a few dozen touching pairs; past the pool Bullet takes
  // each new one from the heap, so the smaller pool changes no result.
  static btDefaultCollisionConstructionInfo PoolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 512;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
    return info;
  }
  btDefaultCollisionConfiguration config{PoolSizes()};
  btCollisionDispatcher dispatcher{&config};
  // Box pairs with a trigger side only test for overlap (engine/physics/TriggerOverlap.h).
  TriggerOverlapCreateFunc triggerPairs{
      config.getCollisionAlgorithmCreateFunc(BOX_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE)};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  PairFilter pairFilter;

  std::vector<Slot> slots;
  std::vector<int> freeSlots;
  std::uint32_t nextUid = 1;
  std::vector<Pair> active;               // sorted by key
  std::vector<Pair> current;              // scratch of the step, sorted by key
  std::vector<PendingEvent> events;       // scratch of the step
  std::vector<PendingEvent> lateExits;    // exits of colliders that left between steps
  std::vector<PendingEvent> dispatching;  // the list being sent
  std::vector<BodyState> bodies;
  Vec3 gravity{0, -9.81f, 0};
  std::uint64_t seenSettingEdits = ~std::uint64_t{0};  // ColliderSettingEdits() at the last look
  bool measureBullet = false;
  double bulletMicros = 0;
  // Which transforms have a collider at or below them (Transform::colliderMark_ == markStamp),
  // so a moved car's sync skips its wheels, lights and body parts. Re-marked when colliders
  // join or the hierarchy changes.
  // Colliders a query moved whose bounds Bullet has yet to refresh: the query refreshes them
  // inside its own timed call into Bullet (one pair of clock reads, not one per collider), in
  // the order they were moved.
  std::vector<int> pendingAabbs;
  void UpdatePendingAabbs();
  std::uint64_t markStamp = 0;
  std::uint64_t markedEpoch = 0;  // the world's hierarchy epoch at the last marking
  bool marksStale = true;
  void MarkColliderAncestors();

  // Adds the lifetime of the scope to bulletMicros while measuring.
  struct InBullet {
    explicit InBullet(Impl& m) : m(m) {
      if (m.measureBullet) start = std::chrono::steady_clock::now();
    }
    ~InBullet() {
      if (m.measureBullet)
        m.bulletMicros += std::chrono::duration<double, std::micro>(
                              std::chrono::steady_clock::now() - start)
                              .count();
    }
    Impl& m;
    std::chrono::steady_clock::time_point start{};
  };

  World::Impl* worldImpl = nullptr;  // set by PhysicsSystem::Of

  // Called by Collider and Rigidbody as they join, leave or change (never by game code).
  void Register(Collider& c);
  void Unregister(Collider& c);
  void BodyChanged(Rigidbody& rb);
  void BodyRemoved(Rigidbody& rb);

  // Shared steps.
  bool SyncSlot(Slot& s, bool forQuery);
  void SyncAll(bool forQuery);
  // Before a query: the colliders under every transform written since the last look, and any
  // collider whose box or trigger flag was edited. Nothing else can have changed.
  void SyncForQuery();
  void SyncSubtree(Transform& t);
  void ForgetMoves();
  void RebuildObject(int index);
  void EndPairsOf(Collider& c, std::uint32_t uid);
  void FlushExitsOf(const Collider& c);
  void Dispatch(std::vector<PendingEvent>& list);
  bool IsRegistered(const Collider* c, std::uint32_t uid) const;
  BodyState* StateOf(const Rigidbody* rb);
  // Whether the ray/overlap filter lets a collider through.
  bool Passes(const Collider& c, int layerMask, QueryTriggerInteraction triggers) const;
};

}  // namespace kw
