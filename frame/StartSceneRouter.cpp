#include "frame/StartSceneRouter.h"

#include "frame/GameController.h"

void StartSceneRouter::Start() {
  GameController* controller = GameController::Instance();
  // The controller placed by this load is the persistent one only at launch; it routes itself.
  if (controller && controller != placedController.Get()) controller->LoadLevel();
}
