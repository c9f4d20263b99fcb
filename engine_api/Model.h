#pragma once
// A model from the game's model library, drawn by the window in the game's low-poly style: cars,
// people, props and scenery are named here and built from code by the frontend, so a scene builder
// says *what* stands at an object ("car.sedan", "person.officer", "prop.bomb") and the window knows
// *how* it looks. Headless, a model is plain state that tests read.
//
// Names are exact and checked: the window's model table (assets/looks) lists every name it can
// draw, and a test compares the names used by the scene builders against it, so a typo fails the
// suite instead of drawing nothing.
//
// Families and what the fields mean for each (the frontend reads only these fields):
//   car.*     sedan, hatchback, suv, pickup, van, sports; police.* for the patrol bodies.
//             primary = paint, secondary = livery band / trim. Wheels turn with the object's
//             motion; `lightsOn` lights head and tail lights, `sirenOn` flashes the light bar.
//   person.*  officer, driver, suspect, civilian. primary = top (shirt, uniform),
//             secondary = trousers, skin = skin tone. `pose` is one of the poses below;
//             `poseTime` runs walk cycles and gestures (seconds, advanced by the owner or by
//             PoseClock below).
//   prop.*    bag, bottle, box, gun, knife, bomb, wire, spikestrip, cone, barrier, ... (see table).
//   scenery.* building, tree, lamp, rock, cactus, mesa, sign, ...
#include <string>

#include "engine_api/Component.h"
#include "engine_api/Math.h"

namespace kw {

// Poses of person models. Walking and Idle loop; the rest hold.
enum class FigurePose { Idle, Walking, Sitting, HandsUp, Handcuffed, Aiming, Victory, Down };

const char* FigurePoseName(FigurePose pose);

class ModelRenderer : public Component {
 public:
  std::string model;                       // exact library name, e.g. "car.sedan"
  Color primary = Color::White();
  Color secondary{0.17f, 0.17f, 0.17f, 1};
  Color skin{0.87f, 0.69f, 0.55f, 1};
  FigurePose pose = FigurePose::Idle;      // people only
  float poseTime = 0.0f;                   // seconds into the pose's cycle
  bool lightsOn = false;                   // cars: head and tail lights
  bool sirenOn = false;                    // police cars: flashing light bar
  bool castShadows = true;
  int variant = 0;                         // a look variant inside the model (hair, body kit)
};

}  // namespace kw
