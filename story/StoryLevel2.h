#pragma once
// The second story mission, a dancing suspect: the officer sees her dance, decides whether to go
// to her, how to stop her, and whether to leave or arrest her. The cutscene sequences call the
// mission at their marked moments and the mission offers the next decision. Three answers lead to
// a fail scene whose sequence then rewinds the mission to an earlier decision; the arrest ends it.
#include "engine_api/Animation.h"
#include "engine_api/Particles.h"
#include "engine_api/World.h"
#include "story/StoryMission.h"

class StoryLevel2 : public StoryMission {
 public:
  kw::Ref<kw::GameObject> cutsceneGo;
  kw::Ref<kw::Animator> cutsceneAnimator;  // taken by GettingInitRefs
  kw::Ref<kw::Animator> femaleWAnimator;   // the dancing woman; has the state "Dancing"
  kw::Ref<kw::Animator> femaleWOAnimator;  // her second figure, used by the fail sequences
  kw::Ref<kw::GameObject> cryParticles;
  kw::Ref<kw::GameObject> timeline_SeeDancing;
  kw::Ref<kw::GameObject> timeline_GoToSuspect;
  kw::Ref<kw::GameObject> timeline_LetHerEnjoy;  // fail
  kw::Ref<kw::GameObject> timeline_SlapToStop;
  kw::Ref<kw::GameObject> timeline_LeaveHer;  // fail
  kw::Ref<kw::GameObject> timeline_ShowGun;   // fail
  kw::Ref<kw::GameObject> timeline_ArrestHer;
  kw::Ref<kw::GameObject> timeline_DragToSafety;
  kw::Ref<kw::GameObject> taptoplayBttn;

  static kw::Event<>& OnLevelComplete() { return kw::World::Current().Statics<Statics>().completed; }

  // The angle about the vertical axis the woman faces once the officer walks up to her.
  static constexpr float kTurnedYaw = 145.0f;

  static constexpr const char* kGoToSuspect = "Go to the suspect..";
  static constexpr const char* kLetHerEnjoy = "Let her enjoy..";
  static constexpr const char* kSlapToStop = "Slap her to stop..";
  static constexpr const char* kShowGun = "Show her the gun..";
  static constexpr const char* kLeaveHer = "Leave her..";
  static constexpr const char* kArrestHer = "Arrest her..";

  void Awake() override;
  void Start() override;
  void GettingInitRefs();

  // Buttons.
  void OnTapToPlayClicked();
  void OnGoToSuspectClicked();
  void OnLetHerEnjoyClicked();
  void OnSlapToStopCliced();
  void OnShowGunClicked();
  void LeaveHer();
  void ArrestHer();
  // From the sequences.
  void OnSawDancing();
  void OnReachedNearSuspect();
  void AfterSlapped();
  void OnDeathLetHerDance();
  void OnDeathShowGun();
  void OnLeaveHerDeath();
  void LevelComplete();

 private:
  struct Statics {
    kw::Event<> completed;
  };
  void StartDancing();
  void TurnHer();
  static void Play(const kw::Ref<kw::Animator>& animator, const char* state);
  static void Show(const kw::Ref<kw::Animator>& a) {
    if (a) a->gameObject().SetActive(true);
  }
  static void Hide(const kw::Ref<kw::Animator>& a) {
    if (a) a->gameObject().SetActive(false);
  }
  using StoryMission::Hide;
  using StoryMission::Show;
  static void HideFailText();
};
