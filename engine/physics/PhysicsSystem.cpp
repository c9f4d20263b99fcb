/*
 * Keeps one Bullet object per registered collider in step with its transform, runs the fixed step
 * and answers ray and overlap queries. Register gives a collider a slot, whose index is also the
 * Bullet object's user index; filters and results find the collider through it. Poses flow from
 * transform to Bullet before a step or query, and for dynamic bodies back again after the step.
 * The step compares its touching trigger pairs with the previous step's to make events. Queries
 * run SyncForQuery and then UpdatePendingAabbs first, or Bullet would answer from old poses.
 */
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <string>

#include "engine/WorldImpl.h"
#include "engine/physics/PhysicsImpl.h"
#include "engine_api/Debug.h"
#include "engine_api/GameObject.h"
#include "engine_api/Time.h"
#include "engine_api/Transform.h"

namespace kw {

namespace {

btVector3 ToBt(const Vec3& v) {
  return {v.x, v.y, v.z};
}
Vec3 FromBt(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}
btQuaternion ToBt(const Quat& q) {
  return {q.x, q.y, q.z, q.w};
}
// Quat's constructor takes w first while btQuaternion takes it last.
Quat FromBt(const btQuaternion& q) {
  return Quat(q.w(), q.x(), q.y(), q.z());
}

// Bullet struggles with degenerate boxes; a flat collider still gets a sliver of thickness.
constexpr float kMinHalfExtent = 1e-4f;
// Rays of unbounded length are cut here (metres); well beyond any scene of the game.
constexpr float kMaxRayLength = 5000.0f;

// Exact comparison, so the smallest move counts. NaN equals nothing, itself included, so a field
// still holding NAN reads as changed.
bool SameVec(const Vec3& a, const Vec3& b) {
  return a.x == b.x && a.y == b.y && a.z == b.z;
}
bool SameQuat(const Quat& a, const Quat& b) {
  return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

const BoxCollider* AsBox(const Collider* c) {
  return ComponentCast<BoxCollider>(c);
}

// The collider of an object that gives a dynamic body its shape: its first enabled solid box.
const Collider* BodyShapeCollider(const GameObject& go) {
  for (auto& comp : go.components()) {
    auto* box = ComponentCast<BoxCollider>(comp.get());
    if (box && box->IsLive() && box->enabled() && !box->isTrigger) return box;
  }
  return nullptr;
}

// The body must sit on c's own object, be enabled and not kinematic, and c must be the box
// BodyShapeCollider picks. So at most one collider of an object becomes a btRigidBody; the others
// stay kinematic objects.
Rigidbody* DynamicBodyFor(const Collider& c, const Rigidbody* excluded) {
  auto* rb = c.gameObject().GetComponent<Rigidbody>();
  if (!rb || rb == excluded || rb->isKinematic() || !rb->isActiveAndEnabled()) return nullptr;
  if (BodyShapeCollider(c.gameObject()) != &c) return nullptr;
  return rb;
}

// kind is 0 for enter, 1 for stay and 2 for exit, as Dispatch maps them. A std::exception from one
// handler is logged and ends here, so the remaining components and events are still served.
void CallTrigger(Component& comp, int kind, Collider& other) {
  try {
    if (kind == 0)
      comp.OnTriggerEnter(other);
    else if (kind == 1)
      comp.OnTriggerStay(other);
    else
      comp.OnTriggerExit(other);
  } catch (const std::exception& e) {
    Debug::LogError(std::string("Exception in trigger callback of ") + comp.ClassName() + ": " +
                    e.what());
  }
}

void TellObject(GameObject& go, int kind, Collider& other) {
  // An object on its way out still hears that its pairs ended, nothing else.
  if (go.IsDestroyMarked() && kind != 2) return;
  auto& comps = go.components();
  // Handlers may add components; only those present when the callback started are told.
  const std::size_t n = comps.size();
  // Access by index with a fresh size check, because a handler may grow or shrink the list, which
  // could leave an iterator dangling.
  for (std::size_t i = 0; i < n && i < comps.size(); ++i) {
    Component* comp = comps[i].get();
    if (comp && comp->IsLive()) CallTrigger(*comp, kind, other);
  }
}

void Tell(Collider& self, int kind, Collider& other) {
  GameObject& go = self.gameObject();
  TellObject(go, kind, other);
  // With the rigidbody on a parent, both objects are told. On the same object a second call would
  // run its handlers twice.
  if (Rigidbody* rb = self.attachedRigidbody(); rb && &rb->gameObject() != &go)
    TellObject(rb->gameObject(), kind, other);
}

}  // namespace

// Walks from the collider's transform to the root beside the recorded links. A different transform
// at the same depth means a new parent and counts as a move, as does a chain now longer or shorter
// than the recorded one.
bool PhysicsSystem::Impl::Slot::Unmoved(const Collider& c) const {
  if (chainLength < 0) return false;
  int i = 0;
  for (const Transform* t = &c.transform(); t; t = t->parent(), ++i) {
    if (i >= chainLength) return false;
    const Link& l = chain[i];
    if (l.t != t || !SameVec(l.position, t->localPosition()) ||
        !SameQuat(l.rotation, t->localRotation()) || !SameVec(l.scale, t->localScale()))
      return false;
  }
  return i == chainLength;
}

void PhysicsSystem::Impl::Slot::RecordChain(const Collider& c) {
  int i = 0;
  for (const Transform* t = &c.transform(); t; t = t->parent(), ++i) {
    // A ninth transform does not fit in kChain = 8 links; -1 then makes Unmoved answer false, and
    // SyncSlot falls back to comparing world poses.
    if (i >= kChain) {
      chainLength = -1;
      return;
    }
    chain[i] = {t, t->localPosition(), t->localRotation(), t->localScale()};
  }
  chainLength = i;
}

// Reads the slot's copy of the trigger flag, not the collider's. Bullet asks when a pair is about
// to form, so a changed flag or body takes hold because RebuildObject removes the object and adds
// it again.
bool PhysicsSystem::Impl::PairFilter::needBroadphaseCollision(btBroadphaseProxy* a,
                                                              btBroadphaseProxy* b) const {
  if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask) ||
      !(b->m_collisionFilterGroup & a->m_collisionFilterMask))
    return false;
  const int ia = static_cast<const btCollisionObject*>(a->m_clientObject)->getUserIndex();
  const int ib = static_cast<const btCollisionObject*>(b->m_clientObject)->getUserIndex();
  const int n = static_cast<int>(impl->slots.size());
  if (ia < 0 || ib < 0 || ia >= n || ib >= n) return true;  // a query probe
  const Slot& sa = impl->slots[ia];
  const Slot& sb = impl->slots[ib];
  return sa.isTrigger || sb.isTrigger || sa.dynamicBody || sb.dynamicBody;
}

PhysicsSystem::Impl::Impl() {
  dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &triggerPairs);
  pairFilter.impl = this;
  world.getPairCache()->setOverlapFilterCallback(&pairFilter);
  world.setGravity(ToBt(gravity));
  slots.reserve(64);
  active.reserve(64);
  current.reserve(64);
  events.reserve(64);
  lateExits.reserve(16);
  dispatching.reserve(64);
}

// slots is declared after world and so is destroyed before it. Objects still listed in the world
// would be freed under it, and its destructor walks that list.
PhysicsSystem::Impl::~Impl() {
  for (auto& s : slots)
    if (s.object) world.removeCollisionObject(s.object.get());
}

// The uid tells one registration from a later one: a collider switched off and on again may get
// the same slot back, but under a new number. A non-null c must still exist, as its slot_ is read.
bool PhysicsSystem::Impl::IsRegistered(const Collider* c, std::uint32_t uid) const {
  return c && c->slot_ >= 0 && static_cast<std::size_t>(c->slot_) < slots.size() &&
         slots[c->slot_].collider == c && slots[c->slot_].uid == uid;
}

PhysicsSystem::Impl::BodyState* PhysicsSystem::Impl::StateOf(const Rigidbody* rb) {
  for (auto& b : bodies)
    if (b.body == rb) return &b;
  return nullptr;
}

bool PhysicsSystem::Impl::Passes(const Collider& c, int layerMask,
                                 QueryTriggerInteraction triggers) const {
  if (c.isTrigger && triggers == QueryTriggerInteraction::Ignore) return false;
  const int layer = c.gameObject().layer;
  // Layer 5 is bit value 32: a mask of 33 lets it through, a mask of 1 does not. A layer outside 0
  // to 31 has no bit and is not filtered.
  if (layer >= 0 && layer < 32 && (layerMask & (1 << layer)) == 0) return false;
  return true;
}

// Replaces the slot's Bullet object with one made from the collider's present pose, size, trigger
// flag and body, for changes a plain pose update cannot carry. A dynamic body's velocities are
// read from the old object first, so a rebuild in mid-motion does not stop it.
void PhysicsSystem::Impl::RebuildObject(int index) {
  Slot& s = slots[index];
  Collider* c = s.collider;
  Vec3 linVel(0), angVel(0);
  if (s.object) {
    if (s.dynamicBody)
      if (auto* old = btRigidBody::upcast(s.object.get())) {
        linVel = FromBt(old->getLinearVelocity());
        angVel = FromBt(old->getAngularVelocity());
      }
    world.removeCollisionObject(s.object.get());
    s.object.reset();
  }
  const Transform& t = c->transform();
  const Vec3 scale = t.lossyScale();
  const Vec3 pos = t.position();
  const Quat rot = t.rotation();
  Vec3 size(1), center(0);
  if (const BoxCollider* box = s.box) {
    size = box->size;
    center = box->center;
  }
  Vec3 half = glm::abs(size * scale) * 0.5f;
  half = glm::max(half, Vec3(kMinHalfExtent));
  // The old shape can go because the object that pointed to it is already gone.
  if (!s.shape || !SameVec(half, s.halfExtents)) {
    s.shape = std::make_unique<btBoxShape>(ToBt(half));
    const float minHalf = std::min({half.x, half.y, half.z});
    // A smallest half extent of 0.5 gives min(0.04, 0.1) = 0.04, and one of 0.05 gives 0.01. A
    // margin thicker than the box would leave its inner core with a negative size.
    s.shape->setMargin(std::min(0.04f, minHalf * 0.2f));
    s.halfExtents = half;
  }
  // The box centre is a local offset, so it is scaled and turned before it is added: centre (1, 0,
  // 0) at scale 2 lies 2 units along the object's own x axis.
  btTransform xf(ToBt(rot), ToBt(pos + Rotate(rot, center * scale)));
  // Both fields are set before the object is added, because adding it can form pairs at once and
  // PairFilter reads them.
  s.isTrigger = c->isTrigger;
  s.dynamicBody = DynamicBodyFor(*c, nullptr);
  if (s.dynamicBody) {
    Rigidbody* rb = s.dynamicBody;
    // Bullet treats mass 0 as immovable, so a mass that is not positive becomes 1.
    const float mass = rb->mass > 0 ? rb->mass : 1.0f;
    btVector3 inertia(0, 0, 0);
    s.shape->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, s.shape.get(), inertia);
    info.m_startWorldTransform = xf;
    info.m_linearDamping = std::clamp(rb->drag, 0.0f, 1.0f);
    info.m_angularDamping = std::clamp(rb->angularDrag, 0.0f, 1.0f);
    auto body = std::make_unique<btRigidBody>(info);
    body->setUserIndex(index);
    world.addRigidBody(body.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    // Has to come after addRigidBody, which gives the body the world's gravity and would overwrite
    // this.
    body->setGravity(rb->useGravity ? ToBt(gravity) : btVector3(0, 0, 0));
    if (rb->freezeRotation) body->setAngularFactor(0);
    BodyState* st = StateOf(rb);
    // A velocity waiting in the BodyState wins over the old object's and is used up; zero stands
    // for none waiting.
    if (st && !SameVec(st->pendingVelocity, Vec3(0))) {
      linVel = st->pendingVelocity;
      st->pendingVelocity = Vec3(0);
    }
    body->setLinearVelocity(ToBt(linVel));
    body->setAngularVelocity(ToBt(angVel));
    body->activate(true);
    s.object = std::move(body);
  } else {
    auto obj = std::make_unique<btCollisionObject>();
    obj->setCollisionShape(s.shape.get());
    int flags = btCollisionObject::CF_KINEMATIC_OBJECT;
    if (c->isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    obj->setCollisionFlags(flags);
    // Bullet skips a pair when neither side is active, so a body asleep inside a trigger would
    // lose its contact and be reported as an exit.
    obj->setActivationState(DISABLE_DEACTIVATION);
    obj->setUserIndex(index);
    obj->setWorldTransform(xf);
    world.addCollisionObject(obj.get(), btBroadphaseProxy::DefaultFilter,
                             btBroadphaseProxy::AllFilter);
    s.object = std::move(obj);
  }
  s.lastPosition = pos;
  s.lastRotation = rot;
  s.lastScale = scale;
  s.boxSize = size;
  s.boxCenter = center;
  s.RecordChain(*c);
  InBullet timed(*this);
  world.updateSingleAabb(s.object.get());
}

// Returns whether the Bullet object was changed. The tests run from cheap to dear: local poses
// along the chain, then world pose and box, then a rebuild or a plain move.
bool PhysicsSystem::Impl::SyncSlot(Slot& s, bool forQuery) {
  Collider* c = s.collider;
  const BoxCollider* boxOf = s.box;
  if (s.isTrigger == c->isTrigger && s.Unmoved(*c) &&
      (!boxOf || (SameVec(boxOf->size, s.boxSize) && SameVec(boxOf->center, s.boxCenter))))
    return false;
  const Transform& t = c->transform();
  const Vec3 pos = t.position();
  const Quat rot = t.rotation();
  const Vec3 scale = t.lossyScale();
  const bool triggerChanged = s.isTrigger != c->isTrigger;
  if (!triggerChanged && SameVec(pos, s.lastPosition) && SameQuat(rot, s.lastRotation) &&
      SameVec(scale, s.lastScale)) {
    // Centre or size edits by code show up without a move too.
    bool same = true;
    if (boxOf) {
      const Vec3 half = glm::max(glm::abs(boxOf->size * scale) * 0.5f, Vec3(kMinHalfExtent));
      same = SameVec(half, s.halfExtents) && SameVec(boxOf->center, s.boxCenter);
    }
    if (same) {
      // Local values changed but the world result did not, for instance a parent moved by 1 and
      // its child by -1. Recording the new chain lets the cheap test succeed next time.
      s.RecordChain(*c);
      if (boxOf) s.boxSize = boxOf->size;
      return false;
    }
  }
  Vec3 half(kMinHalfExtent), center(0);
  if (const BoxCollider* box = boxOf) {
    half = glm::max(glm::abs(box->size * scale) * 0.5f, Vec3(kMinHalfExtent));
    center = box->center;
  }
  // A new size or trigger flag needs a new object. RebuildObject also writes the records and
  // refreshes the bounds, so nothing below is needed then.
  if (triggerChanged || !SameVec(half, s.halfExtents)) {
    RebuildObject(static_cast<int>(&s - slots.data()));
    return true;
  }
  s.boxCenter = center;
  if (boxOf) s.boxSize = boxOf->size;
  s.RecordChain(*c);
  btTransform xf(ToBt(rot), ToBt(pos + Rotate(rot, center * scale)));
  s.object->setWorldTransform(xf);
  if (s.dynamicBody) {
    // Code teleported a dynamic body: take the new pose, keep its motion.
    s.object->setInterpolationWorldTransform(xf);
    s.object->activate(true);
  }
  s.lastPosition = pos;
  s.lastRotation = rot;
  s.lastScale = scale;
  // A step needs no entry here, since stepSimulation recomputes the bounds itself.
  if (forQuery) pendingAabbs.push_back(static_cast<int>(&s - slots.data()));
  return true;
}

// Must run between the sync and the query: the broadphase culls by these bounds, and a moved
// collider would be missed at its new place. An entry whose slot has been emptied is passed over.
void PhysicsSystem::Impl::UpdatePendingAabbs() {
  for (int i : pendingAabbs)
    if (slots[i].object) world.updateSingleAabb(slots[i].object.get());
  pendingAabbs.clear();
}

void PhysicsSystem::Impl::SyncAll(bool forQuery) {
  for (auto& s : slots)
    if (s.collider) SyncSlot(s, forQuery);
}

void PhysicsSystem::Impl::ForgetMoves() {
  if (!worldImpl) return;
  for (Transform* t : worldImpl->movedTransforms) t->movedNoted_ = false;
  worldImpl->movedTransforms.clear();
}

void PhysicsSystem::Impl::MarkColliderAncestors() {
  // Stamps from one counter for every world: a stamp never matches another world's marks.
  static std::atomic<std::uint64_t> stamps{0};
  // A fresh stamp makes all older marks invalid at once, without a walk to clear them.
  markStamp = ++stamps;
  for (const Slot& s : slots) {
    if (!s.collider) continue;
    // The climb stops at the first ancestor already stamped, since the climb that stamped it went
    // on towards the root.
    for (Transform* t = &s.collider->transform(); t && t->colliderMark_ != markStamp;
         t = t->parent())
      t->colliderMark_ = markStamp;
  }
  markedEpoch = worldImpl ? worldImpl->hierarchyEpoch : 0;
  marksStale = false;
}

// Syncs t's own colliders, then enters only children whose mark says a collider lies at or below
// them. The marks must be current, which SyncForQuery sees to beforehand.
void PhysicsSystem::Impl::SyncSubtree(Transform& t) {
  for (int i = t.gameObject().colliderSlot_; i >= 0; i = slots[i].nextOnObject)
    SyncSlot(slots[i], true);
  for (Transform* child : t.children())
    if (child->colliderMark_ == markStamp) SyncSubtree(*child);
}

void PhysicsSystem::Impl::SyncForQuery() {
  if (worldImpl) {
    auto& moved = worldImpl->movedTransforms;
    if (!moved.empty() && (marksStale || markedEpoch != worldImpl->hierarchyEpoch))
      MarkColliderAncestors();
    for (std::size_t i = 0; i < moved.size(); ++i) {
      moved[i]->movedNoted_ = false;
      // A child listed along with its parent is reached twice; the second time SyncSlot finds
      // nothing new and returns.
      if (moved[i]->colliderMark_ == markStamp) SyncSubtree(*moved[i]);
    }
    moved.clear();
  }
  // Box and trigger settings are compared only after some collider's changed.
  const std::uint64_t edits = ColliderSettingEdits();
  if (edits == seenSettingEdits) return;
  seenSettingEdits = edits;
  for (auto& s : slots) {
    const Collider* c = s.collider;
    if (!c) continue;
    if (s.isTrigger != c->isTrigger ||
        (s.box && (!SameVec(s.box->size, s.boxSize) || !SameVec(s.box->center, s.boxCenter))))
      SyncSlot(s, true);
  }
}

// Takes the pairs of a leaving collider out of active and queues their exits, to be sent by
// FlushExitsOf or at the next step. Since they are gone from active, the step does not find them
// missing and send a second exit.
void PhysicsSystem::Impl::EndPairsOf(Collider& c, std::uint32_t uid) {
  for (auto& p : active) {
    if (p.a == &c || p.b == &c) {
      // For uids 3 and 7 the upper half of the key holds 3, which is p.a's, and the lower half 7.
      const std::uint32_t lo = static_cast<std::uint32_t>(p.key >> 32);
      const std::uint32_t hi = static_cast<std::uint32_t>(p.key & 0xffffffffu);
      lateExits.push_back({EventKind::Exit, p.a, p.b, lo, hi});
      // Uids start at 1, so 0 is free to serve as the mark.
      p.key = 0;  // marks it for removal
    }
  }
  (void)uid;
  // The remaining pairs keep their order, which the comparison in OnPhysicsStep relies on.
  std::erase_if(active, [](const Pair& p) { return p.key == 0; });
}

void PhysicsSystem::Impl::FlushExitsOf(const Collider& c) {
  std::vector<PendingEvent> now;
  // When both sides are going (a scene unload, the end of the run) nobody is left to tell.
  for (auto& e : lateExits)
    if ((e.a == &c || e.b == &c) &&
        !(e.a->gameObject().IsDestroyMarked() && e.b->gameObject().IsDestroyMarked()))
      now.push_back(e);
  if (now.empty()) return;
  // Taken off the list before sending, so neither a nested flush from a handler nor the next step
  // sends these exits again.
  std::erase_if(lateExits, [&c](const PendingEvent& e) { return e.a == &c || e.b == &c; });
  Dispatch(now);
}

// An exit skips the registration test because the collider that left is by then unregistered. The
// list must be one that handlers do not add to: they can reach Unregister, which appends to
// lateExits.
void PhysicsSystem::Impl::Dispatch(std::vector<PendingEvent>& list) {
  for (const PendingEvent& e : list) {
    if (e.kind != EventKind::Exit && (!IsRegistered(e.a, e.uidA) || !IsRegistered(e.b, e.uidB)))
      continue;  // a handler earlier in this pass switched one side off
    const int kind = e.kind == EventKind::Enter ? 0 : e.kind == EventKind::Stay ? 1 : 2;
    Tell(*e.a, kind, *e.b);
    Tell(*e.b, kind, *e.a);
  }
}

PhysicsSystem::PhysicsSystem() : impl_(std::make_unique<Impl>()) {}

PhysicsSystem::~PhysicsSystem() {
  for (auto& s : impl_->slots)
    if (s.collider) {
      // Colliders can outlive the system. With slot_ at -1 their destructor no longer turns to it.
      s.collider->slot_ = -1;
      s.collider->gameObject().colliderSlot_ = -1;
    }
  impl_->ForgetMoves();
  if (impl_->worldImpl) impl_->worldImpl->trackMoves = false;
}

PhysicsSystem& PhysicsSystem::Of(World& world) {
  if (auto* s = world.SystemOrNull<PhysicsSystem>()) return *s;
  world.AddSystem(typeid(PhysicsSystem), std::make_unique<PhysicsSystem>());
  PhysicsSystem& sys = world.System<PhysicsSystem>();
  // Filled in here because the constructor does not know its world.
  sys.impl_->worldImpl = &Inside(world);
  Inside(world).trackMoves = true;
  return sys;
}

// Gives c a slot, reusing a freed one if possible, and does nothing when c already has one. The
// new uid keeps a reused slot apart from its former holder in pair keys and events.
void PhysicsSystem::Impl::Register(Collider& c) {
  Impl& m = *this;
  if (c.slot_ >= 0) return;
  int index;
  if (!m.freeSlots.empty()) {
    index = m.freeSlots.back();
    m.freeSlots.pop_back();
  } else {
    index = static_cast<int>(m.slots.size());
    m.slots.emplace_back();
  }
  Impl::Slot& s = m.slots[index];
  s.collider = &c;
  s.box = AsBox(&c);
  s.uid = m.nextUid++;
  c.slot_ = index;
  GameObject& go = c.gameObject();
  s.nextOnObject = go.colliderSlot_;
  go.colliderSlot_ = index;
  m.marksStale = true;
  m.RebuildObject(index);
  // A solid box joining an object with a dynamic body may become the body's shape.
  if (!c.isTrigger)
    if (auto* rb = c.gameObject().GetComponent<Rigidbody>(); rb && !rb->isKinematic())
      BodyChanged(*rb);
}

// A second call finds slot_ at -1 and returns, so OnDisable and OnDestroy may both call it.
void PhysicsSystem::Impl::Unregister(Collider& c) {
  Impl& m = *this;
  if (c.slot_ < 0) return;
  const int index = c.slot_;
  Impl::Slot& s = m.slots[index];
  // link points at the index that leads to a slot, first the object's head and then a
  // nextOnObject, so the first entry and later ones are unlinked alike.
  for (int* link = &c.gameObject().colliderSlot_; *link >= 0; link = &m.slots[*link].nextOnObject)
    if (*link == index) {
      *link = s.nextOnObject;
      break;
    }
  s.nextOnObject = -1;
  m.EndPairsOf(c, s.uid);
  if (s.object) m.world.removeCollisionObject(s.object.get());
  s.object.reset();
  s.shape.reset();
  s.collider = nullptr;
  s.box = nullptr;
  s.dynamicBody = nullptr;
  s.halfExtents = Vec3(-1);
  s.lastPosition = Vec3(NAN);
  // The slot stays in the vector, so the indices of other colliders remain right.
  m.freeSlots.push_back(index);
  c.slot_ = -1;
  // If c shaped the body, another solid box may now take over. The slot is already empty, so
  // BodyChanged passes it by.
  if (!c.isTrigger && c.IsLive())
    if (auto* rb = c.gameObject().GetComponent<Rigidbody>(); rb && !rb->isKinematic())
      BodyChanged(*rb);
}

void PhysicsSystem::Impl::BodyChanged(Rigidbody& rb) {
  Impl& m = *this;
  if (!m.StateOf(&rb)) m.bodies.push_back({&rb, Vec3(0)});
  for (std::size_t i = 0; i < m.slots.size(); ++i) {
    Impl::Slot& s = m.slots[i];
    if (!s.collider || &s.collider->gameObject() != &rb.gameObject()) continue;
    const bool wantsDynamic = DynamicBodyFor(*s.collider, nullptr) != nullptr;
    // A slot that is dynamic and stays so is rebuilt too, to take in new mass, drag or gravity
    // settings; a plain collider that stays plain is left alone.
    if (wantsDynamic != (s.dynamicBody != nullptr) || wantsDynamic)
      m.RebuildObject(static_cast<int>(i));
  }
}

void PhysicsSystem::Impl::BodyRemoved(Rigidbody& rb) {
  Impl& m = *this;
  for (std::size_t i = 0; i < m.slots.size(); ++i) {
    Impl::Slot& s = m.slots[i];
    if (s.collider && s.dynamicBody == &rb) {
      // Cleared before the new object is added, since PairFilter reads it then.
      s.dynamicBody = nullptr;
      // Rebuild as a plain collider, ignoring the body that is going away.
      Vec3 keepHalf = s.halfExtents;
      (void)keepHalf;
      m.world.removeCollisionObject(s.object.get());
      auto obj = std::make_unique<btCollisionObject>();
      obj->setCollisionShape(s.shape.get());
      int flags = btCollisionObject::CF_KINEMATIC_OBJECT;
      if (s.collider->isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
      obj->setCollisionFlags(flags);
      obj->setActivationState(DISABLE_DEACTIVATION);
      obj->setUserIndex(static_cast<int>(i));
      obj->setWorldTransform(s.object->getWorldTransform());
      m.world.addCollisionObject(obj.get(), btBroadphaseProxy::DefaultFilter,
                                 btBroadphaseProxy::AllFilter);
      s.object = std::move(obj);
    }
  }
  std::erase_if(m.bodies, [&rb](const Impl::BodyState& b) { return b.body == &rb; });
}

// Does a query's preparation without the query, so Bullet's poses and bounds match the transforms.
void PhysicsSystem::SyncTransforms() {
  impl_->SyncForQuery();
  Impl::InBullet timed(*impl_);
  impl_->UpdatePendingAabbs();
}

// Runs in a fixed order: transforms to Bullet, simulation, dynamic poses back, touching trigger
// pairs, comparison with the last step, events. Events go last because handlers may move or remove
// colliders.
void PhysicsSystem::OnPhysicsStep() {
  Impl& m = *impl_;
  // Once per step every collider is compared with its transform, whatever the list says.
  m.ForgetMoves();
  m.SyncAll(false);
  // Bullet keeps contact points from step to step. Emptying them here leaves the pair scan below
  // with what this step found, not an old touch.
  for (int i = 0, n = m.dispatcher.getNumManifolds(); i < n; ++i)
    m.dispatcher.getManifoldByIndexInternal(i)->clearManifold();
  const float dt = Time::fixedDeltaTime();
  {
    Impl::InBullet timed(m);
    m.UpdatePendingAabbs();  // the queries leave none behind; this keeps it so
    // With 0 substeps Bullet advances once by the time given, instead of splitting it into its own
    // fixed steps.
    m.world.stepSimulation(dt > 0 ? dt : 0.02f, 0);
  }

  // Dynamic bodies: the simulation's pose goes back to the transform.
  for (auto& s : m.slots) {
    if (!s.collider || !s.dynamicBody) continue;
    Transform& t = s.collider->transform();
    const btTransform& xf = s.object->getWorldTransform();
    const Quat rot = FromBt(xf.getRotation());
    Vec3 center(0);
    if (const BoxCollider* box = s.box) center = box->center;
    const Vec3 scale = t.lossyScale();
    // The reverse of the placement in RebuildObject: with centre (0, 1, 0), scale 1 and no turn, a
    // Bullet origin at height 3 puts the transform at height 2.
    const Vec3 pos = FromBt(xf.getOrigin()) - Rotate(rot, center * scale);
    t.SetPositionAndRotation(pos, s.dynamicBody->freezeRotation ? t.rotation() : rot);
    // Read back rather than copied from pos and rot: the transform may return slightly different
    // numbers, and SyncSlot compares exactly.
    s.lastPosition = t.position();
    s.lastRotation = t.rotation();
    s.lastScale = t.lossyScale();
    s.RecordChain(*s.collider);
    if (!SameVec(s.lastPosition, pos) || !SameQuat(s.lastRotation, rot)) {
      // Keep Bullet's pose exactly what the transform reads back, so no teleport is seen.
      s.object->setWorldTransform(btTransform(
          ToBt(s.lastRotation), ToBt(s.lastPosition + Rotate(s.lastRotation, center * scale))));
    }
  }

  // Overlapping pairs of this step.
  m.current.clear();
  for (int i = 0, n = m.dispatcher.getNumManifolds(); i < n; ++i) {
    btPersistentManifold* mf = m.dispatcher.getManifoldByIndexInternal(i);
    bool touching = false;
    // A manifold can exist for boxes that are merely near; a negative distance means they really
    // overlap.
    for (int k = 0; k < mf->getNumContacts(); ++k)
      if (mf->getContactPoint(k).getDistance() < 0) {
        touching = true;
        break;
      }
    if (!touching) continue;
    const int ia = mf->getBody0()->getUserIndex();
    const int ib = mf->getBody1()->getUserIndex();
    if (ia < 0 || ib < 0 || ia >= static_cast<int>(m.slots.size()) ||
        ib >= static_cast<int>(m.slots.size()))
      continue;
    Impl::Slot& sa = m.slots[ia];
    Impl::Slot& sb = m.slots[ib];
    if (!sa.collider || !sb.collider) continue;
    if (!sa.collider->isTrigger && !sb.collider->isTrigger) continue;
    Rigidbody* ra = sa.collider->attachedRigidbody();
    Rigidbody* rb = sb.collider->attachedRigidbody();
    // An event needs a rigidbody on at least one side, and two colliders of the same body do not
    // trigger each other.
    if (!ra && !rb) continue;
    if (ra && ra == rb) continue;
    Impl::Pair p;
    // Smaller uid first, so the key does not depend on the side Bullet names first: uids 7 and 3
    // give (3 << 32) | 7 either way.
    if (sa.uid < sb.uid) {
      p.key = (static_cast<std::uint64_t>(sa.uid) << 32) | sb.uid;
      p.a = sa.collider;
      p.b = sb.collider;
    } else {
      p.key = (static_cast<std::uint64_t>(sb.uid) << 32) | sa.uid;
      p.a = sb.collider;
      p.b = sa.collider;
    }
    m.current.push_back(p);
  }
  // Sorted like active, so the two lists can be walked together, and repeats of a pair lie side by
  // side for unique.
  std::sort(m.current.begin(), m.current.end());
  m.current.erase(
      std::unique(m.current.begin(), m.current.end(),
                  [](const Impl::Pair& x, const Impl::Pair& y) { return x.key == y.key; }),
      m.current.end());

  // Exits first (those of colliders that left since the last step, then by motion), then
  // enters, then stays: a marker left and a marker entered in one step end on the new one.
  m.events.clear();
  m.events.insert(m.events.end(), m.lateExits.begin(), m.lateExits.end());
  m.lateExits.clear();
  auto uidsOf = [](const Impl::Pair& p, Impl::EventKind kind) {
    return Impl::PendingEvent{kind, p.a, p.b, static_cast<std::uint32_t>(p.key >> 32),
                              static_cast<std::uint32_t>(p.key & 0xffffffffu)};
  };
  {
    // If active holds keys 10 and 20 and current holds 20 and 30, this loop finds 10 gone, the
    // next finds 30 new and the last finds 20 still there.
    std::size_t i = 0, j = 0;
    while (i < m.active.size()) {
      while (j < m.current.size() && m.current[j].key < m.active[i].key) ++j;
      if (j >= m.current.size() || m.current[j].key != m.active[i].key)
        m.events.push_back(uidsOf(m.active[i], Impl::EventKind::Exit));
      ++i;
    }
  }
  const std::size_t enterStart = m.events.size();
  {
    std::size_t i = 0;
    for (const auto& p : m.current) {
      while (i < m.active.size() && m.active[i].key < p.key) ++i;
      const bool known = i < m.active.size() && m.active[i].key == p.key;
      if (!known) m.events.push_back(uidsOf(p, Impl::EventKind::Enter));
    }
  }
  (void)enterStart;
  {
    std::size_t i = 0;
    for (const auto& p : m.current) {
      while (i < m.active.size() && m.active[i].key < p.key) ++i;
      const bool known = i < m.active.size() && m.active[i].key == p.key;
      if (known) m.events.push_back(uidsOf(p, Impl::EventKind::Stay));
    }
  }
  // Done before sending: if a handler switches a collider off, EndPairsOf has to look through this
  // step's pairs.
  m.active.swap(m.current);
  m.dispatching.swap(m.events);
  m.Dispatch(m.dispatching);
  m.dispatching.clear();
}

// Nothing to do here, as colliders leave through their own OnDisable and OnDestroy.
void PhysicsSystem::OnObjectDestroyed(GameObject& /*go*/) {}
void PhysicsSystem::OnComponentDisabled(Component& /*c*/) {}

void PhysicsSystem::OnSceneUnloaded() {
  // Colliders of the unloaded scene have gone through OnDisable/OnDestroy already; whatever is
  // left over from them must not reach the next scene.
  impl_->lateExits.clear();
}

namespace {

// What every ray of the game skips: disabled colliders (never registered), triggers unless
// asked, other layers, and the collider the ray starts in.
template <class Base>
struct FilteredRay : Base {
  FilteredRay(const btVector3& from, const btVector3& to, const PhysicsSystem::Impl& impl,
              const Vec3& origin, int mask, QueryTriggerInteraction triggers)
      : Base(from, to), impl_(impl), origin_(origin), mask_(mask), triggers_(triggers) {
    this->m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  }
  // Replaces Bullet's own group and mask test. Free slots and indices out of range are refused, so
  // MakeHit can read the slot unchecked.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const int i = obj->getUserIndex();
    if (i < 0 || i >= static_cast<int>(impl_.slots.size())) return false;
    const Collider* c = impl_.slots[i].collider;
    if (!c || !impl_.Passes(*c, mask_, triggers_)) return false;
    return !c->ContainsPoint(origin_);
  }
  const PhysicsSystem::Impl& impl_;
  Vec3 origin_;
  int mask_;
  QueryTriggerInteraction triggers_;
};
using FilteredClosestRay = FilteredRay<btCollisionWorld::ClosestRayResultCallback>;
using FilteredAllRay = FilteredRay<btCollisionWorld::AllHitsRayResultCallback>;

// Yields a unit direction and a finite length. The negated comparisons make NaN fail too.
// Direction (0, 0, 2) with an infinite maxDistance becomes (0, 0, 1) and 5000; a zero direction is
// refused.
bool ValidRay(const Ray& ray, float maxDistance, Vec3& dir, float& length) {
  const float len = glm::length(ray.direction);
  if (!(len > 1e-12f) || !std::isfinite(len)) return false;
  if (!(maxDistance > 0)) return false;  // also NaN
  dir = ray.direction / len;
  length = std::min(maxDistance, kMaxRayLength);
  return std::isfinite(ray.origin.x) && std::isfinite(ray.origin.y) && std::isfinite(ray.origin.z);
}

RaycastHit MakeHit(const PhysicsSystem::Impl& m, const btCollisionObject* obj, const Vec3& point,
                   const Vec3& normal, float distance) {
  RaycastHit hit;
  hit.collider = m.slots[obj->getUserIndex()].collider;
  hit.gameObject = &hit.collider->gameObject();
  hit.rigidbody = hit.collider->attachedRigidbody();
  hit.point = point;
  hit.normal = normal;
  hit.distance = distance;
  return hit;
}

}  // namespace

// hit may be null when the caller needs just the yes or no, and it is left untouched when nothing
// is hit.
bool PhysicsSystem::Raycast(const Ray& ray, float maxDistance, RaycastHit* hit, int layerMask,
                            QueryTriggerInteraction triggers) {
  Vec3 dir;
  float length;
  if (!ValidRay(ray, maxDistance, dir, length)) return false;
  Impl& m = *impl_;
  m.SyncForQuery();
  const btVector3 from = ToBt(ray.origin), to = ToBt(ray.origin + dir * length);
  FilteredClosestRay cb(from, to, m, ray.origin, layerMask, triggers);
  {
    Impl::InBullet timed(m);
    m.UpdatePendingAabbs();
    m.world.rayTest(from, to, cb);
  }
  if (!cb.hasHit()) return false;
  // Bullet reports the hit as a fraction of the segment: 0.25 of a length of 40 is 10.
  const float distance = cb.m_closestHitFraction * length;
  if (distance > maxDistance) return false;
  if (hit)
    *hit = MakeHit(m, cb.m_collisionObject, FromBt(cb.m_hitPointWorld), FromBt(cb.m_hitNormalWorld),
                   distance);
  return true;
}

std::vector<RaycastHit> PhysicsSystem::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                                  QueryTriggerInteraction triggers) {
  std::vector<RaycastHit> out;
  Vec3 dir;
  float length;
  if (!ValidRay(ray, maxDistance, dir, length)) return out;
  Impl& m = *impl_;
  m.SyncForQuery();
  const btVector3 from = ToBt(ray.origin), to = ToBt(ray.origin + dir * length);
  FilteredAllRay cb(from, to, m, ray.origin, layerMask, triggers);
  {
    Impl::InBullet timed(m);
    m.UpdatePendingAabbs();
    m.world.rayTest(from, to, cb);
  }
  for (int i = 0; i < cb.m_collisionObjects.size(); ++i)
    out.push_back(MakeHit(m, cb.m_collisionObjects[i], FromBt(cb.m_hitPointWorld[i]),
                          FromBt(cb.m_hitNormalWorld[i]), cb.m_hitFractions[i] * length));
  std::sort(out.begin(), out.end(),
            [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return out;
}

// Tests a temporary box that is not added to the world. Unlike the rays, it does not skip
// colliders that contain its centre.
std::vector<Collider*> PhysicsSystem::OverlapBox(const Vec3& center, const Vec3& halfExtents,
                                                 const Quat& rot, int layerMask,
                                                 QueryTriggerInteraction triggers) {
  Impl& m = *impl_;
  m.SyncForQuery();
  btBoxShape shape(ToBt(glm::max(glm::abs(halfExtents), Vec3(kMinHalfExtent))));
  shape.setMargin(0);
  btCollisionObject probe;
  probe.setCollisionShape(&shape);
  probe.setWorldTransform(btTransform(ToBt(rot), ToBt(center)));
  struct Cb : btCollisionWorld::ContactResultCallback {
    const Impl* impl;
    int mask;
    QueryTriggerInteraction triggers;
    std::vector<Collider*> found;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
      const int i = obj->getUserIndex();
      if (i < 0 || i >= static_cast<int>(impl->slots.size())) return false;
      const Collider* c = impl->slots[i].collider;
      return c && impl->Passes(*c, mask, triggers);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
      if (cp.getDistance() >= 0) return 0;
      // The probe may be either side; its user index of -1 tells it from a collider's slot index.
      const btCollisionObject* other = a->getCollisionObject()->getUserIndex() >= 0
                                           ? a->getCollisionObject()
                                           : b->getCollisionObject();
      Collider* c = impl->slots[other->getUserIndex()].collider;
      // One collider can deliver several contact points but is listed once.
      if (c && std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
      return 0;
    }
  } cb;
  probe.setUserIndex(-1);
  cb.impl = &m;
  cb.mask = layerMask;
  cb.triggers = triggers;
  {
    Impl::InBullet timed(m);
    m.UpdatePendingAabbs();
    m.world.contactTest(&probe, cb);
  }
  return cb.found;
}

// Trigger pairs of the last step, less those whose collider has left since.
std::size_t PhysicsSystem::ActivePairCount() const {
  return impl_->active.size();
}

// Switching the measuring on or off leaves the sum gathered so far.
void PhysicsSystem::MeasureBulletTime(bool on) { impl_->measureBullet = on; }
double PhysicsSystem::bulletMicros() const { return impl_->bulletMicros; }

std::size_t PhysicsSystem::ColliderCount() const {
  std::size_t n = 0;
  // Freed slots stay in the vector, so its size would count too many.
  for (auto& s : impl_->slots) n += s.collider ? 1 : 0;
  return n;
}

}  // namespace kw
