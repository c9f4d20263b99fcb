#pragma once
// Per traffic car: recycles the car once the patrol car has left it 50 units behind, lets far
// cars crawl and gives near cars their cruising speed, and carries the car's side of a pull-over
// (the pulled-over pose and animation, the window going down, the drive-off).
#include <string>

#include "engine_api/Component.h"
#include "engine_api/GameObject.h"
#include "engine_api/Math.h"
#include "engine_api/Object.h"

class AIController;
class TrafficSpawner;

class TrafficAIManager : public kw::Component {
 public:
  kw::Ref<AIController> _TrafficAi;
  kw::Ref<TrafficSpawner> _TrafficSpawner;
  kw::Ref<kw::GameObject> _Player;
  kw::Ref<AIController> _PlayerAi;
  kw::Ref<kw::GameObject> _PulledOverAnim;
  kw::Vec3 currentPos{0, 0, 0};
  bool isCaught = false;
  bool once = false;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void FixedUpdate() override;

  void PulledOver(kw::GameObject& location);
  void OnWindowsDown();
  void OnLetGoSuspect();
  void OnComplete();

  // The pull-over clip of a car object's name, or empty when the name has none.
  static std::string PulledOverAnimationFor(const std::string& carObjectName);
};
