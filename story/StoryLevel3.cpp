/*
 * Steps through the mission by switching timeline objects, one hidden as the next is shown. Three
 * signals open a choice, and the answer either moves to the next scene or goes through Replay,
 * which returns to the scene that led to the choice. Two other signals, for the fire put out and
 * the driver's arrival, move on with no choice.
 */
#include "story/StoryLevel3.h"

void StoryLevel3::Awake() {
  Signal("OnTapToPlayClicked", Bound(&StoryLevel3::OnTapToPlayClicked));
  Signal("OnSawCar", Bound(&StoryLevel3::OnSawCar));
  Signal("OnReachedNearCar", Bound(&StoryLevel3::OnReachedNearCar));
  Signal("OnFireExtinguished", Bound(&StoryLevel3::OnFireExtinguished));
  Signal("OnDriverArrived", Bound(&StoryLevel3::OnDriverArrived));
  Signal("OnReachedNearDriver", Bound(&StoryLevel3::OnReachedNearDriver));
  // This handler is empty: the way back from the taser scene is timed by Replay, not by this
  // signal.
  Signal("OnTasered", Bound(&StoryLevel3::OnTasered));
  Signal("OnFined", Bound(&StoryLevel3::OnFined));
}

void StoryLevel3::Start() { StartAsync(MissionStart(taptoplayBttn)); }

// The refs are taken by value so the suspended coroutine keeps its own copies across the wait. For
// the PA answer, timeline_SawCar is off for 5000 ms and then on again.
kw::Task StoryLevel3::Replay(kw::Ref<kw::GameObject> playing, kw::Ref<kw::GameObject> consequence,
                             int ms) {
  Hide(playing);
  Show(consequence);
  co_await kw::Delay{ms};
  Hide(consequence);
  Show(playing);
}

void StoryLevel3::OnTapToPlayClicked() { Show(timeline_SawCar); }

void StoryLevel3::OnSawCar() {
  Offer(Bound(&StoryLevel3::RunToCarClicked), Bound(&StoryLevel3::UsePAClicked), kRunToCar, kUsePA);
}

void StoryLevel3::UsePAClicked() { StartAsync(Replay(timeline_SawCar, timeline_UsePA, 5000)); }

void StoryLevel3::RunToCarClicked() {
  Hide(timeline_SawCar);
  Show(timeline_runTowardsCar);
}

void StoryLevel3::OnReachedNearCar() {
  Offer(Bound(&StoryLevel3::OnExtinguishFireClicked),
        Bound(&StoryLevel3::OnCallFirefightersClicked), kExtinguish, kCallFirefighters);
}

void StoryLevel3::OnCallFirefightersClicked() {
  StartAsync(Replay(timeline_runTowardsCar, timeline_CallFirefighters, 3000));
}

void StoryLevel3::OnExtinguishFireClicked() {
  Hide(timeline_runTowardsCar);
  Show(timeline_ExtinguishFire);
}

void StoryLevel3::OnFireExtinguished() {
  Hide(timeline_ExtinguishFire);
  Show(timeline_DriverArrives);
}

void StoryLevel3::OnDriverArrived() {
  Hide(timeline_DriverArrives);
  Show(timeline_GoToDriver);
}

void StoryLevel3::OnReachedNearDriver() {
  Offer(Bound(&StoryLevel3::OnTaserHimClicked), Bound(&StoryLevel3::OnFineHimClicked), kTaser, kFine);
}

void StoryLevel3::OnTaserHimClicked() {
  StartAsync(Replay(timeline_GoToDriver, timeline_TaserHim, 3500));
}

void StoryLevel3::OnFineHimClicked() {
  Hide(timeline_GoToDriver);
  Show(timeline_FineHim);
}

void StoryLevel3::OnFined() { StartAsync(MissionEnd(OnLevelComplete())); }
