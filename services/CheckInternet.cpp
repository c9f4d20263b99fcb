/*
 * Polls reachability in a coroutine that ends at the first failed check, leaving the game frozen
 * behind the panel. Retry then starts a new loop, whose first successful check hides the panel and
 * restores time. StopChecks cancels everything, and Update restarts the loop once the lesson is
 * over.
 */
#include "services/CheckInternet.h"

#include "engine_api/Time.h"
#include "patrol_hud/MainGameTutorialController.h"
#include "services/ServiceAccess.h"

void CheckInternet::Start() {
  kw::Time::SetTimeScale(1.0f);
  StartLoop();
  Invoke("SetConnectionState", 5.0f, [this] {
    CurrentConnection = svc::InternetReachable() ? InternetConnection::Connected
                                                 : InternetConnection::NotConnected;
  });
}

void CheckInternet::StartLoop() { StartCoroutine("CheckLoop", CheckLoop()); }

kw::Coroutine CheckInternet::CheckLoop() {
  while (true) {
    Running = true;
    // Waits in real time because the time scale is 0 while the panel shows; a scaled wait would
    // never end after a retry.
    co_await kw::WaitForSecondsRealtime{waitTime};
    if (svc::InternetReachable()) {
      Running = true;
      if (PanelToShow && PanelToShow->activeSelf()) {
        kw::Time::SetTimeScale(1.0f);
        PanelToShow->SetActive(false);
      }
      waitTime = 10.0f;
      if (CurrentConnection == InternetConnection::NotConnected) {
        CurrentConnection = InternetConnection::Connected;
        retryClicked = false;
      }
      continue;
    }
    kw::Time::SetTimeScale(0.0f);
    if (PanelToShow) PanelToShow->SetActive(true);
    Running = false;
    if (CurrentConnection == InternetConnection::Connected)
      CurrentConnection = InternetConnection::NotConnected;
    retryClicked = false;
    // Polling stops here with Running false, which is what lets Retry start the next loop.
    co_return;
  }
}

void CheckInternet::Retry() {
  // Ignores presses while a loop is polling, so two loops do not run side by side.
  if (Running) return;
  retryClicked = true;
  // Shortens the wait so the retry answers almost at once; a successful check sets it back to 10
  // seconds.
  waitTime = 0.1f;
  StartLoop();
}

bool CheckInternet::IsNetConnected() const {
  return CurrentConnection == InternetConnection::Connected;
}

void CheckInternet::StopChecks() {
  StopAllCoroutines();
  CancelInvoke();
  suspended_ = true;
}

// A run whose first level is the lesson would otherwise never check again: the gate resumes its
// polling once the lesson has ended.
void CheckInternet::Update() {
  if (!suspended_ || MainGameTutorialController::isMainGameTutorialLevel()) return;
  suspended_ = false;
  Running = false;
  StartLoop();
}
