#include "story/StoryModeUIController.h"

#include "engine_api/Animation.h"
#include "engine_api/Transform.h"

namespace {
void SetScale(const kw::Ref<kw::Button>& button, float s) {
  if (kw::Button* b = button.Get()) b->transform().SetLocalScale({s, s, s});
}
void SetCaption(const kw::Ref<kw::Text>& text, const std::string& caption) {
  if (kw::Text* t = text.Get()) t->text = caption;
}
}  // namespace

void StoryModeUIController::Awake() {
  // Sequences call the fail text by name with the text as the fixed argument.
  BindMessage("ShowFailScenarioText", [this](const kw::MessageArg& arg) {
    if (auto* text = std::get_if<std::string>(&arg)) ShowFailScenarioText(*text);
  });
}

void StoryModeUIController::TurnOnAndAddListenerAndTextOnDecisionBttns(
    std::function<void()> method1, std::function<void()> method2, const std::string& bttn1Text,
    const std::string& bttn2Text) {
  if (kw::Button* b = button1.Get()) {
    b->onClick.RemoveAllListeners();
    b->onClick.AddListener(std::move(method1));
  }
  if (kw::Button* b = button2.Get()) {
    b->onClick.RemoveAllListeners();
    b->onClick.AddListener(std::move(method2));
  }
  SetCaption(button1Text, bttn1Text);
  SetCaption(button2Text, bttn2Text);
  // A click left both buttons at zero scale; the group's opening animation grows them again, but
  // a choice must not depend on it: a button at zero scale has no area to tap.
  SetScale(button1, 1.0f);
  SetScale(button2, 1.0f);
  if (decisionButtonsGo) decisionButtonsGo->SetActive(true);
}

void StoryModeUIController::OnDecisionButtonClicked() {
  if (decisionButtonsGo) decisionButtonsGo->SetActive(false);
  SetScale(button1, 0.0f);
  SetScale(button2, 0.0f);
}

void StoryModeUIController::Fade(bool fadeIn, bool fadeInOut) {
  if (!fade) return;
  auto* animator = fade->GetComponent<kw::Animator>();
  // Frozen first, so a fade that is only shown keeps still where it was.
  if (animator) animator->SetEnabled(false);
  fade->SetActive(true);
  if (!animator || (!fadeIn && !fadeInOut)) return;
  animator->SetEnabled(true);
  animator->Replay(fadeIn ? "FadeInAnimation" : "FadeInOutAnimation");
}

void StoryModeUIController::ShowFailScenarioText(const std::string& text) {
  if (kw::Text* t = failScenarioText.Get()) {
    t->text = text;
    t->gameObject().SetActive(true);
  }
}

void StoryModeUIController::HideFailScenarioText() {
  if (kw::Text* t = failScenarioText.Get()) t->gameObject().SetActive(false);
}
