/*
 * Turns short builder calls into scene objects and recorded sequences. Node places an empty
 * object, and the model, effect and ground helpers add a component to one. A Cut wraps one
 * Sequence on an inactive object: positions, rotations and on/off states become tracks, while
 * poses, sirens, subtitles and mission calls become signals fired at a set time. The recording
 * methods return the Cut, so a scene is written as one chain, and what they record lives in the
 * sequence, so the Cut itself may go afterwards.
 */
#include "scenes/story/StoryStage.h"

#include <cmath>

#include "engine_api/Render.h"
#include "engine_api/Transform.h"
#include "scenes/story/FigureClock.h"

namespace story_stage {

namespace {
constexpr float kRadToDeg = kw::Mathf::Rad2Deg;

kw::AnimationTrack TrackOf(kw::TrackProperty property, const Keys& keys) {
  kw::AnimationTrack track;
  track.property = property;
  for (const auto& [t, v] : keys) track.keys.push_back({t, {v.x, v.y, v.z, 0}});
  return track;
}

}  // namespace

kw::Vec3 LookAngles(kw::Vec3 from, kw::Vec3 to, float previousYaw) {
  const kw::Vec3 d = to - from;
  // The raw angle jumps between 180 and -180 for a target straight behind. With previousYaw 170
  // and a raw yaw of -170, the loops below give 190, a turn of 20 degrees instead of 340.
  float yaw = std::atan2(d.x, d.z) * kRadToDeg;
  while (yaw - previousYaw > 180.0f) yaw -= 360.0f;
  while (yaw - previousYaw < -180.0f) yaw += 360.0f;
  const float flat = std::sqrt(d.x * d.x + d.z * d.z);
  // Negated because a positive pitch looks down: a target straight below gives 90.
  const float pitch = -std::atan2(d.y, flat) * kRadToDeg;
  return {pitch, yaw, 0};
}

kw::GameObject* Node(kw::GameObject* parent, const std::string& name, kw::Vec3 pos, float yaw) {
  kw::GameObject* go = parent->world().CreateGameObject(name, &parent->transform());
  go->transform().SetLocalPosition(pos);
  go->transform().SetLocalEulerAngles({0, yaw, 0});
  return go;
}

kw::ModelRenderer* Model(kw::GameObject* parent, const std::string& name, const std::string& model,
                         kw::Color primary, kw::Vec3 pos, float yaw) {
  auto* m = Node(parent, name, pos, yaw)->AddComponent<kw::ModelRenderer>();
  m->model = model;
  m->primary = primary;
  return m;
}

kw::ModelRenderer* Figure(kw::GameObject* parent, const std::string& name, const std::string& model,
                          kw::Color primary, kw::Color secondary, kw::Vec3 pos, float yaw) {
  kw::ModelRenderer* m = Model(parent, name, model, primary, pos, yaw);
  m->secondary = secondary;
  m->gameObject().AddComponent<FigureClock>();
  return m;
}

kw::ParticleEffect* Effect(kw::GameObject* parent, const std::string& name, kw::ParticleKind kind,
                           kw::Vec3 pos, float size, bool loop, kw::Color tint) {
  auto* e = Node(parent, name, pos)->AddComponent<kw::ParticleEffect>();
  e->kind = kind;
  e->size = size;
  e->loop = loop;
  e->duration = loop ? 2.0f : 1.0f;
  e->color = tint;
  return e;
}

void Ground(kw::GameObject* parent, const std::string& name, kw::Vec3 centre, kw::Vec3 size,
            kw::Color color, const std::string& material) {
  auto* mesh = Node(parent, name, centre)->AddComponent<kw::MeshRenderer>();
  mesh->mesh = kw::PrimitiveType::Cube;
  mesh->meshScale = size;
  mesh->color = color;
  mesh->material = material;
  mesh->castShadows = false;
}

Cut::Cut(kw::GameObject* parent, const std::string& name, float duration, const Subtitle& subtitle)
    : go_(Node(parent, name)), subtitle_(subtitle) {
  seq_ = go_->AddComponent<kw::Sequence>();
  seq_->duration = duration;
  go_->SetActive(false);
  // Clears what the previous cut left on screen, so an old line does not linger until this cut's
  // first Say. It records into seq_, so it has to come after the component is added.
  Say(0.0f, "");
}

float Cut::duration() const { return seq_->duration; }

Cut& Cut::Move(kw::GameObject* target, Keys keys) {
  seq_->Track(target, TrackOf(kw::TrackProperty::LocalPosition, keys));
  return *this;
}

Cut& Cut::Turn(kw::GameObject* target, Keys eulerKeys) {
  seq_->Track(target, TrackOf(kw::TrackProperty::LocalRotation, eulerKeys));
  return *this;
}

Cut& Cut::Face(kw::GameObject* target, float yaw) { return Turn(target, {{0.0f, {0, yaw, 0}}}); }

Cut& Cut::Place(kw::GameObject* target, kw::Vec3 pos, float yaw) {
  // Records a position and a rotation track, so a further Move or Face on the same target would
  // add a second track for the same property.
  Move(target, {{0.0f, pos}});
  return Face(target, yaw);
}

Cut& Cut::Toggle(kw::GameObject* target, std::vector<std::pair<float, bool>> keys) {
  kw::AnimationTrack track;
  track.property = kw::TrackProperty::Active;
  for (const auto& [t, on] : keys) track.keys.push_back({t, {on ? 1.0f : 0.0f, 0, 0, 0}});
  seq_->Track(target, std::move(track));
  return *this;
}

Cut& Cut::Camera(kw::GameObject* camera, std::vector<Shot> shots) {
  Keys positions;
  Keys angles;
  float yaw = 0.0f;
  for (const Shot& s : shots) {
    // Each heading is unwrapped against the one before, starting from 0, so the angles stay
    // continuous over the whole list of shots.
    const kw::Vec3 a = LookAngles(s.position, s.lookAt, yaw);
    yaw = a.y;
    positions.push_back({s.time, s.position});
    angles.push_back({s.time, a});
  }
  Move(camera, std::move(positions));
  return Turn(camera, std::move(angles));
}

Cut& Cut::Pose(float time, kw::ModelRenderer* figure, kw::FigurePose pose) {
  // Captures a Ref and not the bare pointer because the signal fires long after building; a figure
  // that is gone by then is skipped.
  seq_->Signal(time, [ref = kw::Ref<kw::ModelRenderer>(figure), pose] {
    if (kw::ModelRenderer* f = ref.Get()) FigureClock::SetPose(*f, pose);
  });
  return *this;
}

Cut& Cut::Siren(float time, kw::ModelRenderer* car, bool on) {
  seq_->Signal(time, [ref = kw::Ref<kw::ModelRenderer>(car), on] {
    if (kw::ModelRenderer* c = ref.Get()) {
      c->sirenOn = on;
      c->lightsOn = on;
    }
  });
  return *this;
}

Cut& Cut::Say(float time, const std::string& line) {
  seq_->Signal(time, [s = subtitle_, line] {
    if (kw::Text* t = s.text.Get()) t->text = line;
    if (kw::GameObject* p = s.plate.Get()) p->SetActive(!line.empty());
  });
  return *this;
}

Cut& Cut::Call(kw::GameObject* mission, const std::string& method, float time) {
  // Only a negative time means the end: 0 still fires at the start, and CallWith passes its time
  // through as given.
  seq_->Signal(time < 0 ? seq_->duration : time, mission, method);
  return *this;
}

Cut& Cut::CallWith(kw::GameObject* target, const std::string& method, kw::MessageArg arg,
                   float time) {
  seq_->Signal(time, target, method, std::move(arg));
  return *this;
}

}  // namespace story_stage
