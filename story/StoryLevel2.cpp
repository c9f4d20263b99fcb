/*
 * Plays the mission as a chain of timeline objects, where moving on means hiding the current scene
 * and showing the next. Signals bound in Awake start the dance, open a choice through Offer,
 * rewind after a fail scene or end the mission, and the handler of the chosen answer swaps the
 * scenes. No variable records progress: it lies in which objects are active, so a handler has to
 * hide what the step before it showed.
 */
#include "story/StoryLevel2.h"

#include "engine_api/Debug.h"
#include "engine_api/Transform.h"
#include "story/StoryModeUIController.h"

void StoryLevel2::Awake() {
  Signal("OnTapToPlayClicked", Bound(&StoryLevel2::OnTapToPlayClicked));
  Signal("OnSawDancing", Bound(&StoryLevel2::OnSawDancing));
  Signal("OnReachedNearSuspect", Bound(&StoryLevel2::OnReachedNearSuspect));
  Signal("AfterSlapped", Bound(&StoryLevel2::AfterSlapped));
  Signal("OnDeathLetHerDance", Bound(&StoryLevel2::OnDeathLetHerDance));
  Signal("OnDeathShowGun", Bound(&StoryLevel2::OnDeathShowGun));
  Signal("OnLeaveHerDeath", Bound(&StoryLevel2::OnLeaveHerDeath));
  Signal("LevelComplete", Bound(&StoryLevel2::LevelComplete));
}

void StoryLevel2::Start() { StartAsync(MissionStart(taptoplayBttn)); }

void StoryLevel2::GettingInitRefs() {
  if (cutsceneGo) cutsceneAnimator = cutsceneGo->GetComponent<kw::Animator>();
}

void StoryLevel2::Play(const kw::Ref<kw::Animator>& animator, const char* state) {
  if (kw::Animator* a = animator.Get()) a->Play(state);
}

// She turns to face the officer walking up; only her heading changes.
void StoryLevel2::TurnHer() {
  if (kw::Animator* a = femaleWAnimator.Get()) {
    const kw::Vec3 e = a->transform().localEulerAngles();
    // The yaw is set, not added, so the second call after a gun rewind leaves her at 145 instead
    // of turning her by a further 145.
    a->transform().SetLocalEulerAngles({e.x, kTurnedYaw, e.z});
  }
}

// A rewind leaves the fail scene: its words go with it.
void StoryLevel2::HideFailText() {
  if (auto* ui = StoryModeUIController::Instance()) ui->HideFailScenarioText();
}

void StoryLevel2::StartDancing() {
  Show(timeline_SeeDancing);
  Show(femaleWAnimator);
  Play(femaleWAnimator, "Dancing");
}

void StoryLevel2::OnTapToPlayClicked() { StartDancing(); }

void StoryLevel2::OnSawDancing() {
  Offer(Bound(&StoryLevel2::OnGoToSuspectClicked), Bound(&StoryLevel2::OnLetHerEnjoyClicked),
        kGoToSuspect, kLetHerEnjoy);
}

void StoryLevel2::OnLetHerEnjoyClicked() {
  Hide(timeline_SeeDancing);
  Show(timeline_LetHerEnjoy);
}

// Goes back to the first decision without offering it: the choice returns when OnSawDancing is
// signalled again.
void StoryLevel2::OnDeathLetHerDance() {
  HideFailText();
  Hide(femaleWOAnimator);
  Hide(timeline_LetHerEnjoy);
  StartDancing();
}

void StoryLevel2::OnGoToSuspectClicked() {
  Hide(timeline_SeeDancing);
  Show(timeline_GoToSuspect);
  TurnHer();
}

void StoryLevel2::OnReachedNearSuspect() {
  Offer(Bound(&StoryLevel2::OnSlapToStopCliced), Bound(&StoryLevel2::OnShowGunClicked), kSlapToStop,
        kShowGun);
}

void StoryLevel2::OnShowGunClicked() {
  Hide(femaleWAnimator);
  Hide({timeline_SeeDancing, timeline_GoToSuspect});
  Show(timeline_ShowGun);
  kw::Debug::Log("Gun showed");
}

// Rewinds to the second decision, not the first. OnShowGunClicked hid the dancer, so she is shown,
// turned and set dancing again here.
void StoryLevel2::OnDeathShowGun() {
  HideFailText();
  Hide(timeline_ShowGun);
  Hide(femaleWOAnimator);
  Show(femaleWAnimator);
  TurnHer();
  Play(femaleWAnimator, "Dancing");
  Show(timeline_GoToSuspect);
}

void StoryLevel2::OnSlapToStopCliced() {
  Hide(femaleWAnimator);
  Hide(timeline_GoToSuspect);
  Show(timeline_SlapToStop);
}

void StoryLevel2::AfterSlapped() {
  Offer(Bound(&StoryLevel2::LeaveHer), Bound(&StoryLevel2::ArrestHer), kLeaveHer, kArrestHer);
  Hide(cryParticles);
}

void StoryLevel2::LeaveHer() {
  Hide(timeline_SlapToStop);
  Show(timeline_LeaveHer);
}

// No figure needs restoring, since LeaveHer switched only timelines; the dancer stays hidden as
// OnSlapToStopCliced left her.
void StoryLevel2::OnLeaveHerDeath() {
  HideFailText();
  Hide(timeline_LeaveHer);
  Show(timeline_SlapToStop);
}

void StoryLevel2::ArrestHer() {
  Hide(timeline_SlapToStop);
  Show(timeline_ArrestHer);
}

void StoryLevel2::LevelComplete() { StartAsync(MissionEnd(OnLevelComplete())); }
