#pragma once
// The story scene's own interface: the pair of decision buttons with their captions, the story
// fade and the fail text. A mission offers a choice by naming the two handlers and the two
// captions; each offer replaces the handlers of the one before, so a button only ever runs the
// answer of the choice on screen.
//
// Callers may rely on: the decision group shows with both buttons at full size (a choice can be
// answered even when the group's opening animation is missing or cut short); a click hides the
// group and shrinks both buttons to nothing until the next offer; the fail text stays up until a
// mission hides it.
#include <functional>
#include <string>

#include "engine_api/GameObject.h"
#include "engine_api/Object.h"
#include "engine_api/UI.h"
#include "frame/SceneSingleton.h"

class StoryModeUIController : public SceneSingleton<StoryModeUIController> {
 public:
  // A full-screen fade whose animation controller has "FadeInAnimation" and "FadeInOutAnimation".
  kw::Ref<kw::GameObject> fade;
  kw::Ref<kw::Text> failScenarioText;
  kw::Ref<kw::GameObject> decisionButtonsGo;
  kw::Ref<kw::Button> button1;
  kw::Ref<kw::Button> button2;
  kw::Ref<kw::Text> button1Text;
  kw::Ref<kw::Text> button2Text;
  // Milliseconds a mission waits at its start before its tap-to-play button shows: 3000 right
  // after launch, 1000 on a later level (the level start sets it).
  int sotryInitLoadingDelay = 3000;

  void TurnOnAndAddListenerAndTextOnDecisionBttns(std::function<void()> method1,
                                                  std::function<void()> method2,
                                                  const std::string& bttn1Text,
                                                  const std::string& bttn2Text);
  // The scene binding of both decision buttons.
  void OnDecisionButtonClicked();
  void Fade(bool fadeIn, bool fadeInOut);
  // Called from the fail sequences.
  void ShowFailScenarioText(const std::string& text);
  // Called by a mission as its rewind takes the player back to a decision.
  void HideFailScenarioText();

  void Awake() override;
};
