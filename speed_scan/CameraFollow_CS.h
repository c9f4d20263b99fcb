#pragma once
// The speed-scan camera: glides between the views the mode asks for (start screen, garage, play
// view, the pull-over and spike views, the get-away views, the record view) and follows the
// patrol car while it rolls after a bump.
#include <vector>

#include "engine_api/Coroutine.h"
#include "engine_api/GameObject.h"
#include "engine_api/Math.h"
#include "engine_api/Object.h"
#include "frame/SceneSingleton.h"

class CameraFollow_CS : public SceneSingleton<CameraFollow_CS> {
 public:
  kw::Ref<kw::GameObject> _Player;
  kw::Ref<kw::GameObject> _UpgradeView, _AtStart, _OriginalPos, _SpikePullOverTarget;
  std::vector<kw::Ref<kw::GameObject>> _PullOverTarget;  // 0 right lane, 1 mid lane
  kw::Ref<kw::GameObject> _CarRunAway, _CarRunAwaySecond, _AfterPullOver;
  kw::Ref<kw::GameObject> _CurrentTarget;
  kw::Vec3 offset{0, 4, -8};
  bool isPlayerMoving = false;

  // Starts a move to the target's pose: with `movement` position and rotation together over t1
  // seconds, else position over t1 then rotation over t2. An older move is not stopped.
  void LerpCamFunction(const kw::Ref<kw::GameObject>& target, float t1, float t2, bool movement);
  // Ends every running move (callers that need one move at a time).
  void StopMoves();
  void setPullOverCam();
  void Update() override;

 private:
  kw::Coroutine Move(kw::Vec3 toPos, kw::Quat toRot, float t1, float t2, bool movement);
};
