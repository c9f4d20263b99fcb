#pragma once
// Building blocks of the story's cutscenes: figures, cars, props and scenery from the model
// library, the ground they stand on, and `Cut`, a recorded sequence put together shot by shot
// (where each actor stands and faces over time, which objects are on, what pose a figure takes,
// what the subtitle says, and the mission calls at marked moments).
//
// Every cut sets the place, heading and pose of each actor it uses at its own first frame, so a
// cut played again (a looping answer, a rewind) looks the same each time.
#include <string>
#include <utility>
#include <vector>

#include "engine_api/GameObject.h"
#include "engine_api/Math.h"
#include "engine_api/Model.h"
#include "engine_api/Particles.h"
#include "engine_api/Sequence.h"
#include "engine_api/UI.h"
#include "engine_api/World.h"

namespace story_stage {

using Keys = std::vector<std::pair<float, kw::Vec3>>;

// Pitch and heading of a camera at `from` looking at `to`; the heading is taken within half a
// turn of `previousYaw`, so that a glide between two shots never spins the long way round.
kw::Vec3 LookAngles(kw::Vec3 from, kw::Vec3 to, float previousYaw = 0.0f);

kw::GameObject* Node(kw::GameObject* parent, const std::string& name, kw::Vec3 pos = {0, 0, 0},
                     float yaw = 0);
kw::ModelRenderer* Model(kw::GameObject* parent, const std::string& name, const std::string& model,
                         kw::Color primary, kw::Vec3 pos, float yaw = 0);
// A person: a model whose pose cycle keeps time by itself.
kw::ModelRenderer* Figure(kw::GameObject* parent, const std::string& name, const std::string& model,
                          kw::Color primary, kw::Color secondary, kw::Vec3 pos, float yaw = 0);
kw::ParticleEffect* Effect(kw::GameObject* parent, const std::string& name, kw::ParticleKind kind,
                           kw::Vec3 pos, float size, bool loop, kw::Color tint = kw::Color::White());
// A flat box of ground or road.
void Ground(kw::GameObject* parent, const std::string& name, kw::Vec3 centre, kw::Vec3 size,
            kw::Color color, const std::string& material = "");

// Where the subtitles of every cut are written: a plate at the lower middle of the screen.
struct Subtitle {
  kw::Ref<kw::GameObject> plate;
  kw::Ref<kw::Text> text;
};

// The camera's place and the point it looks at, from `time` on.
struct Shot {
  float time;
  kw::Vec3 position;
  kw::Vec3 lookAt;
};

class Cut {
 public:
  // An inactive object under `parent` with a sequence of `duration` seconds.
  Cut(kw::GameObject* parent, const std::string& name, float duration, const Subtitle& subtitle);

  Cut& Move(kw::GameObject* target, Keys keys);
  Cut& Turn(kw::GameObject* target, Keys eulerKeys);
  Cut& Face(kw::GameObject* target, float yaw);  // a fixed heading for the whole cut
  Cut& Place(kw::GameObject* target, kw::Vec3 pos, float yaw);
  Cut& Toggle(kw::GameObject* target, std::vector<std::pair<float, bool>> keys);
  Cut& Camera(kw::GameObject* camera, std::vector<Shot> shots);
  Cut& Pose(float time, kw::ModelRenderer* figure, kw::FigurePose pose);
  Cut& Siren(float time, kw::ModelRenderer* car, bool on);
  // The subtitle reads `line` from `time` (an empty line hides it).
  Cut& Say(float time, const std::string& line);
  // A mission method called by name at `time`; at the cut's end when time < 0.
  Cut& Call(kw::GameObject* mission, const std::string& method, float time = -1);
  Cut& CallWith(kw::GameObject* target, const std::string& method, kw::MessageArg arg, float time);

  kw::GameObject* object() const { return go_; }
  kw::Sequence* sequence() const { return seq_; }
  float duration() const;

 private:
  kw::GameObject* go_;
  kw::Sequence* seq_;
  Subtitle subtitle_;
};

}  // namespace story_stage
