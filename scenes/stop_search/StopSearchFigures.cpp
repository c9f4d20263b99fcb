/*
 * Creates placed objects, viewpoints, models and animated people for the stop-and-search scene.
 * Person chains the other helpers: it places an object, gives it a model coloured from the look,
 * then adds a FigurePoser and an animator. The animator's controller comes from FigureController,
 * which builds one per starting state and registers it, so figures that start alike share it.
 */
#include "scenes/stop_search/StopSearchFigures.h"

#include <utility>
#include <vector>

#include "engine_api/Transform.h"
#include "stop_search/FigurePoser.h"

namespace ssworld {

// With a null parent the object stands at the root, where its local position is its world
// position.
kw::GameObject* At(kw::World& world, kw::GameObject* parent, const std::string& name,
                   const kw::Vec3& pos, float yaw) {
  kw::GameObject* go = world.CreateGameObject(name, parent ? &parent->transform() : nullptr);
  go->transform().SetLocalPosition(pos);
  go->transform().SetLocalEulerAngles({0, yaw, 0});
  return go;
}

kw::GameObject* LookingAt(kw::World& world, kw::GameObject* parent, const std::string& name,
                          const kw::Vec3& pos, const kw::Vec3& target) {
  kw::GameObject* go = world.CreateGameObject(name, parent ? &parent->transform() : nullptr);
  go->transform().SetLocalPosition(pos);
  // The direction is taken in the parent's space, hence the local rotation. `pos` and `target`
  // must differ, or there is no direction to look in.
  go->transform().SetLocalRotation(kw::LookRotation(target - pos));
  return go;
}

kw::ModelRenderer* Model(kw::GameObject* go, const std::string& model, kw::Color primary,
                         kw::Color secondary) {
  auto* m = go->AddComponent<kw::ModelRenderer>();
  m->model = model;
  m->primary = primary;
  m->secondary = secondary;
  return m;
}

kw::ControllerPtr FigureController(const std::string& defaultState) {
  const std::string name = "Figure_" + defaultState;
  // The name carries the starting state ("Figure_Idle"), the one thing in which these controllers
  // differ, so a second request for the same start reuses the first controller.
  if (kw::ControllerPtr known = kw::AnimatorControllers::Find(name)) return known;
  // Several states share a pose: Scared and HandsUp look the same, as do Shoot Squat and Shoot. A
  // new state needs only a row here.
  static const std::vector<std::pair<const char*, kw::FigurePose>> kStates = {
      {"Idle", kw::FigurePose::Idle},          {"Walking", kw::FigurePose::Walking},
      {"Victory", kw::FigurePose::Victory},    {"Sitting", kw::FigurePose::Sitting},
      {"Scared", kw::FigurePose::HandsUp},     {"HandsUp", kw::FigurePose::HandsUp},
      {"Handcuffed", kw::FigurePose::Handcuffed}, {"Shoot Squat", kw::FigurePose::Aiming},
      {"Shoot", kw::FigurePose::Aiming},       {"Die", kw::FigurePose::Down},
  };
  kw::AnimatorController controller;
  controller.name = name;
  controller.defaultState = defaultState;
  for (const auto& [state, pose] : kStates) {
    const bool loops = pose == kw::FigurePose::Idle || pose == kw::FigurePose::Walking;
    kw::AnimationClip clip(std::string("Figure") + state, 1.0f, loops);
    // The clip moves nothing itself. Its event at time 0 carries the pose as an integer, so the
    // pose is set as the state begins.
    clip.Event(0.0f, "SetPose", static_cast<int>(pose));
    kw::AnimatorState s;
    s.name = state;
    s.clip = kw::AnimationClips::Register(std::move(clip));
    controller.states.push_back(std::move(s));
  }
  return kw::AnimatorControllers::Register(std::move(controller));
}

kw::Animator* Person(kw::World& world, kw::GameObject* parent, const std::string& name,
                     const std::string& model, const FigureLook& look, const kw::Vec3& pos,
                     float yaw, const std::string& defaultState) {
  kw::GameObject* go = At(world, parent, name, pos, yaw);
  // The top colour becomes the model's primary colour and the legs' colour its secondary; skin and
  // variant are set separately below.
  kw::ModelRenderer* m = Model(go, model, look.top, look.legs);
  m->skin = look.skin;
  m->variant = look.variant;
  go->AddComponent<FigurePoser>();
  auto* animator = go->AddComponent<kw::Animator>();
  animator->SetController(FigureController(defaultState));
  return animator;
}

}  // namespace ssworld
