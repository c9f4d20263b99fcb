/*
 * Plays the mission as a graph of short tasks: a button handler starts a task, which swaps the
 * visible sequence, waits a fixed time and offers the next decision. Each task hides what its
 * predecessors left on screen, so a new path into a step must also be covered by its Hide calls.
 * The three Offer functions pair the answers with their handlers, and a loop is made by offering
 * the same pair again.
 */
#include "story/StoryLevel1.h"

#include "engine_api/Debug.h"

void StoryLevel1::Awake() {
  Signal("StartRunning", Bound(&StoryLevel1::StartRunning));
  Signal("OnTapToPlayClicked", Bound(&StoryLevel1::OnTapToPlayClicked));
}

void StoryLevel1::Start() {
  // `cutsceneGo` is optional; without it `cutsceneAnimator` keeps the value it had.
  if (cutsceneGo) cutsceneAnimator = cutsceneGo->GetComponent<kw::Animator>();
  StartAsync(MissionStart(tapToPlayBttn));
}

void StoryLevel1::OnTapToPlayClicked() { StartAsync(TapToPlay()); }
void StoryLevel1::OnWaitForBackupClicked() { StartAsync(WaitForBackup()); }
void StoryLevel1::OnUsePAClicked() { StartAsync(UsePA()); }
void StoryLevel1::OnKeepChasingClicked() { StartAsync(KeepChasing()); }
void StoryLevel1::OnHitTheVanClicked() { StartAsync(HitTheVan()); }
void StoryLevel1::OnShowHandsClicked() { StartAsync(ShowHands()); }
void StoryLevel1::OnShootWarningFireClicked() { StartAsync(WarningFire()); }
void StoryLevel1::StartRunning() { kw::Debug::Log("Started running"); }

void StoryLevel1::OfferChaseDecision() {
  Offer(Bound(&StoryLevel1::OnWaitForBackupClicked), Bound(&StoryLevel1::OnUsePAClicked),
        kWaitForBackup, kUsePA);
}
void StoryLevel1::OfferPaDecision() {
  Offer(Bound(&StoryLevel1::OnKeepChasingClicked), Bound(&StoryLevel1::OnHitTheVanClicked),
        kKeepChasing, kHitTheVan);
}
void StoryLevel1::OfferDriverDecision() {
  Offer(Bound(&StoryLevel1::OnShowHandsClicked), Bound(&StoryLevel1::OnShootWarningFireClicked),
        kShowHands, kWarningFire);
}

kw::Task StoryLevel1::TapToPlay() {
  Show(timeline_Chase);
  co_await kw::Delay{4000};
  OfferChaseDecision();
}

// The looping answer: 1.5 s of the van pulling away and 4 s of chase, so the same decision returns
// 5.5 s after the press. The chase is hidden and shown again around the interlude.
kw::Task StoryLevel1::WaitForBackup() {
  Hide(timeline_Chase);
  Show(timeline_VanGettingAway);
  co_await kw::Delay{1500};
  Hide(timeline_VanGettingAway);
  Show(timeline_Chase);
  co_await kw::Delay{4000};
  OfferChaseDecision();
}

kw::Task StoryLevel1::UsePA() {
  Hide(timeline_Chase);
  Show(timeline_UsePA);
  co_await kw::Delay{1500};
  OfferPaDecision();
}

// Loops back to the PA decision after 3 s, leaving `timeline_UsePA` visible, which is the state
// both of its answers expect to hide.
kw::Task StoryLevel1::KeepChasing() {
  Hide(timeline_UsePA);
  Show(timeline_KeepChasing);
  co_await kw::Delay{1500};
  Hide(timeline_KeepChasing);
  Show(timeline_UsePA);
  co_await kw::Delay{1500};
  OfferPaDecision();
}

kw::Task StoryLevel1::HitTheVan() {
  Hide(timeline_UsePA);
  Show(timeline_DriverAskingWithVanHit);
  // The wait has to cover the whole hit-and-question sequence, because nothing here listens for
  // its end; a longer animation needs a longer delay.
  co_await kw::Delay{5700};
  OfferDriverDecision();
}

kw::Task StoryLevel1::ShowHands() {
  // Both are hidden because this decision is reached in two ways: from the hit on the van the
  // first time, and from an earlier round of this task afterwards.
  Hide({timeline_DriverAskingWithVanHit, timeline_DriverAskingOnly});
  Show(timeline_DriverRunning);
  co_await kw::Delay{7000};
  Hide(timeline_DriverRunning);
  Hide(wrench);
  // Later rounds return to the version without the van hit, so the collision is not replayed; the
  // decision comes back 11.5 s after the press.
  Show(timeline_DriverAskingOnly);
  co_await kw::Delay{4500};
  OfferDriverDecision();
}

kw::Task StoryLevel1::WarningFire() {
  Hide({timeline_DriverAskingOnly, timeline_DriverAskingWithVanHit});
  Show(timeline_WarningFire);
  co_await kw::Delay{4000};
  // The only task that offers no further decision: it waits for the mission's end and hands over
  // the event to raise.
  co_await MissionEnd(OnLevelComplete());
}
