#pragma once
// The connectivity gate: polls the device's internet reachability and, while there is none,
// freezes the game behind a blocking panel with a retry button.
#include "engine_api/Component.h"
#include "engine_api/GameObject.h"
#include "frame/PersistentSingleton.h"
#include "services/InternetConnection.h"

class CheckInternet : public PersistentSingleton<CheckInternet> {
 public:
  kw::Ref<kw::GameObject> PanelToShow;
  InternetConnection CurrentConnection = InternetConnection::Connected;
  float waitTime = 5.0f;  // seconds of real time before the next check
  bool retryClicked = false;
  bool Running = false;

  void Retry();
  bool IsNetConnected() const;
  // Cancels every pending check while the main-game tutorial runs; the checks start again by
  // themselves once the lesson is over.
  void StopChecks();

  void Start() override;
  void Update() override;

 private:
  kw::Coroutine CheckLoop();
  void StartLoop();
  bool suspended_ = false;
};
