#pragma once
// People and things of the stop-and-search scene: figures with the animation states the mode
// plays on them ("Idle", "Walking", "Victory", "Scared", "Shoot Squat", "Shoot", "Die", ...),
// each state putting its pose on the figure, and small helpers to place models and viewpoints.
#include <string>

#include "engine_api/Animation.h"
#include "engine_api/GameObject.h"
#include "engine_api/Math.h"
#include "engine_api/Model.h"
#include "engine_api/World.h"
#include "scenes/stop_search/StopSearchContent.h"

namespace ssworld {

kw::GameObject* At(kw::World& world, kw::GameObject* parent, const std::string& name,
                   const kw::Vec3& pos, float yaw = 0.0f);
// An object at `pos` looking at `target`, both in the parent's space (a viewpoint, a camera pose).
kw::GameObject* LookingAt(kw::World& world, kw::GameObject* parent, const std::string& name,
                          const kw::Vec3& pos, const kw::Vec3& target);
kw::ModelRenderer* Model(kw::GameObject* go, const std::string& model, kw::Color primary,
                         kw::Color secondary = {0.17f, 0.17f, 0.17f, 1});
// The figure controller with every state, starting in `defaultState`.
kw::ControllerPtr FigureController(const std::string& defaultState);
// A person: model, look, animator starting in `defaultState`, and the pose keeper.
kw::Animator* Person(kw::World& world, kw::GameObject* parent, const std::string& name,
                     const std::string& model, const FigureLook& look, const kw::Vec3& pos,
                     float yaw, const std::string& defaultState);

}  // namespace ssworld
