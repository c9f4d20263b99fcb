/*
 * Builds the canvas that the story missions share and hands its widgets out through StoryUiParts
 * and the UI controller's fields. The subtitle plate, fail text, decision buttons and fade start
 * switched off and wait to be shown. BuildStoryUi has to run before the missions are built, since
 * AddTapToPlay hangs a mission's start button under the tapToPlay cover made there, and the cuts
 * write to its subtitle.
 */
#include "engine_api/Animation.h"
#include "engine_api/Transform.h"
#include "engine_api/UI.h"
#include "presentation/TurnOnOffOnEnableDisable.h"
#include "scenes/hud/HudWidgets.h"
#include "scenes/hud/SharedHud.h"
#include "scenes/story/StoryBuilders.h"
#include "story/StoryModeLevelController.h"
#include "story/StoryModeUIController.h"

using hud::Rgba;

namespace {

// The decision group pops its two buttons in, one after the other.
kw::AnimationClip DecisionOpen() {
  kw::AnimationClip clip("DecisionOpen", 0.45f);
  clip.Scale("Button1", {{0.0f, {0, 0, 1}}, {0.2f, {1.08f, 1.08f, 1}}, {0.3f, {1, 1, 1}}});
  // Held at zero until 0.15 s, so it follows the first button. The clip finds its targets by the
  // child names Button1 and Button2, which BuildStoryUi has to keep.
  clip.Scale("Button2", {{0.0f, {0, 0, 1}}, {0.15f, {0, 0, 1}}, {0.35f, {1.08f, 1.08f, 1}},
                         {0.45f, {1, 1, 1}}});
  return clip;
}

kw::AnimationClip FadeClip(const char* name, std::vector<std::pair<float, kw::Color>> keys) {
  // The last key's time becomes the clip's length, so the keys must be in time order and there
  // must be at least one.
  kw::AnimationClip clip(name, keys.back().first);
  clip.Tint("", std::move(keys));
  return clip;
}

}  // namespace

StoryUiParts BuildStoryUi(kw::World& world) {
  StoryUiParts parts;
  kw::GameObject* root = world.CreateGameObject("StoryUI");
  kw::RectTransform::Ensure(*root);
  auto* canvas = root->AddComponent<kw::Canvas>();
  // Under the shared HUD: the level-complete panel that ends a mission sits over the story fade
  // and takes the touches.
  canvas->sortingOrder = 5;
  canvas->referenceResolution = {1080, 1920};
  canvas->matchWidthOrHeight = 1.0f;
  auto* ui = root->AddComponent<StoryModeUIController>();
  parts.canvas = root;
  parts.ui = ui;

  kw::GameObject* plate = hud::Node(world, root, "Subtitle", {{0, 760}, {1000, 150}, {0.5f, 0}});
  hud::AddImage(plate, Rgba(8, 12, 24, 0.72f), "CounterPill")->raycastTarget = false;
  parts.subtitle.plate = plate;
  parts.subtitle.text = hud::Label(world, plate, "Text", "", {{0, 0}, {940, 130}}, 50);
  plate->SetActive(false);

  // The fail text sits on the game's card, so it reads over any street by day or night; the card
  // comes and goes with the text.
  kw::GameObject* failCard = hud::Node(world, root, "FailCard", {{0, 180}, {1020, 440}});
  hud::AddCard(failCard)->raycastTarget = false;
  ui->failScenarioText = hud::Label(world, root, "FailText", "", {{0, 180}, {960, 400}}, 72,
                                    Rgba(255, 110, 95));
  ui->failScenarioText->fontStyle = kw::FontStyle::Bold;
  auto* withCard = ui->failScenarioText->gameObject().AddComponent<TurnOnOffOnEnableDisable>();
  withCard->object_ = failCard;
  withCard->useOnEnable = withCard->useOnDisable = true;
  ui->failScenarioText->gameObject().SetActive(false);
  failCard->SetActive(false);

  parts.tapToPlay = hud::Cover(world, root, "TapToPlay");

  kw::GameObject* decisions = hud::Node(world, root, "Decisions", {{0, 400}, {1080, 420}, {0.5f, 0}});
  ui->decisionButtonsGo = decisions;
  const kw::Color colours[2] = {Rgba(40, 110, 220), Rgba(220, 120, 30)};
  // The buttons sit at y 95 and -95 and are 160 high, which leaves a gap of 30 between them.
  for (int i = 0; i < 2; ++i) {
    const std::string name = "Button" + std::to_string(i + 1);
    // The captions are the mission's; "..." only until the first offer.
    kw::Button* b = hud::MakeButton(world, decisions, name, "...", {{0, 95.0f - i * 190.0f}, {860, 160}},
                                    colours[i], Call(ui, &StoryModeUIController::OnDecisionButtonClicked));
    // The caption is found by the child name Label, so this code depends on MakeButton using that
    // name.
    kw::Text* label = b->transform().Find("Label")->gameObject().GetComponent<kw::Text>();
    label->fontSize = 56;
    (i == 0 ? ui->button1 : ui->button2) = b;
    (i == 0 ? ui->button1Text : ui->button2Text) = label;
  }
  hud::AddClips(decisions, {DecisionOpen()}, true);
  decisions->SetActive(false);

  // Lives on an object of its own outside the canvas, so hiding the UI does not switch it off.
  auto* levels = world.CreateGameObject("StoryModeLevelController")
                     ->AddComponent<StoryModeLevelController>();
  // Under the pause button, as in the other modes.
  hud::MakeButton(world, root, "ReloadButton", "RESTART", {{150, -430}, {240, 100}, {0, 1}},
                  Rgba(60, 70, 90, 0.9f), Call(levels, &StoryModeLevelController::OnReloadClicked));

  kw::GameObject* fade = hud::Cover(world, root, "StoryFade");
  hud::AddImage(fade, {0, 0, 0, 0});
  // FadeInAnimation ends at 0.85, with the picture still faintly visible, while FadeInOutAnimation
  // is fully black at 0.5 s and clear again at 1.0, so a change of scene can hide behind its
  // middle.
  hud::AddAnimator(fade, "StoryFade",
                   {FadeClip("FadeInAnimation", {{0.0f, {0, 0, 0, 0}}, {1.0f, {0, 0, 0, 0.85f}}}),
                    FadeClip("FadeInOutAnimation",
                             {{0.0f, {0, 0, 0, 0}}, {0.5f, {0, 0, 0, 1}}, {1.0f, {0, 0, 0, 0}}})});
  fade->SetActive(false);
  ui->fade = fade;
  return parts;
}

kw::GameObject* AddTapToPlay(kw::World& world, const StoryUiParts& parts, const std::string& name,
                             std::function<void()> onTap) {
  kw::Button* button = hud::MakeButton(world, parts.tapToPlay, name, "TAP TO PLAY",
                                       {{0, -300}, {640, 170}}, Rgba(30, 170, 90));
  kw::GameObject* go = &button->gameObject();
  button->onClick.AddSceneBinding([ref = kw::Ref<kw::GameObject>(go), onTap = std::move(onTap)] {
    // The button hides before onTap runs, so if onTap shows it again, that choice stands. onTap
    // must hold a callable, since it is called without a test.
    if (kw::GameObject* g = ref.Get()) g->SetActive(false);
    onTap();
  });
  kw::AnimationClip pulse("TapToPlayPulse", 1.2f, true);
  // Ends at the scale it began with, so the pulse can repeat without a visible jump.
  pulse.Scale("", {{0.0f, {1, 1, 1}}, {0.6f, {1.08f, 1.08f, 1}}, {1.2f, {1, 1, 1}}});
  hud::AddClips(go, {std::move(pulse)}, true);
  go->SetActive(false);
  return go;
}
