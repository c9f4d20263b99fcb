/*
 * Assembles the HUD that gameplay scenes share as a tree of objects under one canvas root, and
 * hands the controller on that root the parts it drives. BuildSharedHud creates the sound objects,
 * then the canvas with its UIController, and only then the panels, because the helpers write
 * straight into the controller's fields and bind its methods to buttons. Panels, fades and the
 * mood lines are built whole and then switched off until something shows them. Sibling order
 * decides what covers what, so RaiseSharedOverlays has to run after a mode has added its own
 * children.
 */
#include "scenes/hud/SharedHud.h"

#include "engine_api/Animation.h"
#include "engine_api/Audio.h"
#include "engine_api/BackKey.h"
#include "patrol_hud/AnimationEventCaller.h"
#include "patrol_hud/UIController.h"
#include "presentation/QualityCheck.h"
#include "presentation/SoundManager.h"
#include "scenes/hud/VsyncSwitch.h"
#include "presentation/UIScaleAnimation.h"
#include "scenes/hud/HudWidgets.h"
#include "scenes/hud/LevelEndServices.h"
#include "scenes/hud/MultiplierDial.h"
#include "patrol_hud/MoodLine.h"
#include "services/IapPanel.h"

using hud::Place;
using hud::Rgba;

// The panel is looked up at the tap, not when the callback is made, so a button can be built
// before the panel exists, and a tap with no panel does nothing.
std::function<void()> RequestReward(RewardCode code) {
  return [code] {
    if (IapPanel* panel = IapPanel::Instance()) panel->ShowRewardedAd(code);
  };
}

namespace {

// Music and effects get a source each because looping is set per source: the music repeats while
// an effect can play once.
SoundManager* BuildSound(kw::World& world) {
  kw::GameObject* go = world.CreateGameObject("SoundManager");
  auto* music = world.CreateGameObject("Music", &go->transform())->AddComponent<kw::AudioSource>();
  music->loop = true;
  auto* effects = world.CreateGameObject("Effects", &go->transform())->AddComponent<kw::AudioSource>();
  auto* sound = go->AddComponent<SoundManager>();
  sound->musicSource = music;
  sound->effectsSource = effects;
  sound->LoadClipCatalogue();
  return sound;
}

void BuildLevelComplete(kw::World& world, kw::GameObject* root, UIController* ui,
                        const std::string& title) {
  kw::GameObject* panel = hud::Cover(world, root, "LevelComplete");
  hud::AddImage(panel, Rgba(10, 20, 40, 0.7f));
  hud::Card(world, panel, "Card", {{0, 10}, {980, 1420}})->raycastTarget = false;
  hud::Label(world, panel, "Title", title, {{0, 600}, {900, 140}}, 90,
             Rgba(255, 215, 64));
  ui->earnedCashText = hud::Label(world, panel, "EarnedCash", "0", {{0, 420}, {600, 120}}, 80);
  kw::GameObject* dial = hud::Node(world, panel, "Multiplier", {{0, 120}, {700, 380}});
  // The hub sits 150 below the node's centre, so the top of the ring is at -150 + 310 = 160,
  // inside the node's half height of 190.
  kw::GameObject* needle = BuildMultiplierDial(world, dial, {0, -150}, 310);
  ui->spinParent = needle;
  ui->multipliedCashText =
      hud::Label(world, panel, "MultipliedCash", "0", {{0, -160}, {600, 110}}, 70, Rgba(120, 255, 140));
  // BuildRatingPrompt finds this button and "NoThanksButton" by name among the panel's children to
  // hide them behind the star panel. Renamed or moved deeper, they would stay visible there.
  hud::MakeAdButton(world, panel, "GetCashButton", "WATCH AD & MULTIPLY", {{0, -380}, {760, 160}},
                    RequestReward(RewardCode::LevelCashMultiplied));
  hud::MakeButton(world, panel, "NoThanksButton", "No thanks", {{0, -580}, {420, 110}},
                  Rgba(90, 90, 110), Call(ui, &UIController::OnNoThanksClicked));
  panel->SetActive(false);
  ui->completePanel = panel;
}

void BuildSettings(kw::World& world, kw::GameObject* root, UIController* ui) {
  kw::GameObject* panel = hud::Cover(world, root, "SettingsPanel");
  hud::AddImage(panel, Rgba(0, 0, 0, 0.7f));
  kw::GameObject* box = hud::Node(world, panel, "Box", {{0, 0}, {860, 900}});
  hud::AddCard(box);
  hud::Label(world, box, "Title", "SETTINGS", {{0, 360}, {700, 110}}, 70);
  hud::Label(world, box, "MusicLabel", "Music", {{0, 230}, {600, 70}}, 48);
  ui->musicSlider = hud::MakeSlider(world, box, "MusicSlider", {{0, 150}, {640, 60}});
  hud::Label(world, box, "EffectsLabel", "Sound effects", {{0, 30}, {600, 70}}, 48);
  ui->volumeSlider = hud::MakeSlider(world, box, "EffectsSlider", {{0, -50}, {640, 60}});
  // The window's vsync: the caption tells the setting, a tap flips it.
  kw::Button* vsync = hud::MakeButton(world, box, "VsyncButton", "VSYNC: ON",
                                      {{0, -190}, {440, 100}}, Rgba(91, 100, 119));
  auto* vsyncSwitch = vsync->gameObject().AddComponent<VsyncSwitch>();
  // The caption is found by the child's name. Without a "Label" child the reference stays empty: a
  // tap still flips the setting, but the text no longer follows. "VSYNC: ON" is just a starting
  // text, which ShowSetting replaces with the real state.
  if (kw::Transform* label = vsync->transform().Find("Label"))
    vsyncSwitch->caption = label->gameObject().GetComponent<kw::Text>();
  // Bound here rather than passed to MakeButton, because the switch lives on the button's own
  // object and can't exist before it.
  vsync->onClick.AddSceneBinding(Call(vsyncSwitch, &VsyncSwitch::Flip));
  // The back key saves and closes the settings, over any panel under them.
  hud::MakeButton(world, box, "CloseButton", "SAVE", {{0, -345}, {400, 120}}, Rgba(40, 170, 70),
                  Call(ui, &UIController::OnSavaClicked))
      ->gameObject().AddComponent<kw::BackKeyTarget>()->priority = 2;
  panel->SetActive(false);
  ui->settingsPanel = panel;
}

// Builds a full-screen black cover whose opacity runs from `from` to `to` in `seconds`. The image
// starts at the clip's first value, so it already looks right before the clip has moved it.
kw::GameObject* Fade(kw::World& world, kw::GameObject* root, const std::string& name, float from,
                     float to, float seconds, bool offAtEnd) {
  kw::GameObject* go = hud::Cover(world, root, name);
  hud::AddImage(go, {0, 0, 0, from});
  kw::AnimationClip clip(name + "Anim", seconds);
  clip.Tint("", {{0.0f, {0, 0, 0, from}}, {seconds, {0, 0, 0, to}}});
  // A cover that ends clear switches itself off, or it would stay over the screen unseen. One that
  // ends black must stay on, or the scene would show again; other code has to hide it.
  if (offAtEnd) clip.Active("", {{0.0f, true}, {seconds, false}});
  hud::AddClips(go, {std::move(clip)}, true);
  go->SetActive(false);
  return go;
}

void BuildLoading(kw::World& world, kw::GameObject* root, UIController* ui) {
  kw::GameObject* panel = hud::Cover(world, root, "LoadingPanel");
  hud::AddImage(panel, Rgba(12, 18, 36), "LoadingBackground");
  hud::Label(world, panel, "Title", "KERBWATCH", {{0, 300}, {900, 160}}, 110, Rgba(255, 215, 64));
  hud::Label(world, panel, "Hint", "Polishing the badge...", {{0, 120}, {900, 80}}, 44);
  kw::GameObject* bar = hud::Node(world, panel, "Bar", {{0, -100}, {700, 50}});
  hud::AddImage(bar, Rgba(40, 40, 60));
  kw::GameObject* fill = hud::Cover(world, bar, "Fill");
  auto* image = hud::AddImage(fill, Rgba(80, 170, 255));
  // The clip below animates the fill amount, which shows only on an image of type Filled.
  image->type = kw::ImageType::Filled;
  image->fillMethod = kw::FillMethod::Horizontal;
  kw::AnimationClip clip("LoadingGameplayAnim", 3.0f);
  // The path is relative to the panel, so it must follow the names "Bar" and "Fill". The bar is
  // timed, not tied to real progress: it goes from empty to full in 3 s whatever is being loaded.
  clip.Fill("Bar/Fill", {{0.0f, 0.0f}, {3.0f, 1.0f}});
  hud::AddAnimator(panel, "LoadingController", {std::move(clip)});
  panel->SetActive(false);
  ui->loadingPanel = panel;
}

// The three lines are 130 apart and 120 high, which leaves a gap of 10, so they don't overlap even
// if several show at once.
void BuildMoods(kw::World& world, kw::GameObject* root, UIController* ui) {
  kw::GameObject* moods = hud::Node(world, root, "Moods", {{0, 380}, {1000, 400}});
  auto mood = [&](const char* name, kw::Color color, float y) {
    kw::GameObject* go = hud::Node(world, moods, name, {{0, y}, {960, 120}});
    // Only red, green and blue are taken from the colour; its own alpha is replaced by 0.85.
    hud::AddImage(go, {color.r, color.g, color.b, 0.85f}, "SpeechBubble")->raycastTarget = false;
    hud::AddText(hud::Cover(world, go, "Text"), "", 46, kw::Color::White());
    auto* pop = go->AddComponent<UIScaleAnimation>();
    pop->scaleType = ScaleType::scaleOnce;
    pop->xyzUpScaleOnce = 1.0f;
    // Whoever shows a mood line, it goes again after its stay.
    go->AddComponent<MoodLine>()->stayMilliseconds = UIController::kMoodStayMilliseconds;
    go->SetActive(false);
    return kw::Ref<kw::GameObject>(go);
  };
  ui->goodMood = mood("GoodMood", Rgba(40, 160, 70), 130);
  ui->avgMood = mood("AvgMood", Rgba(200, 150, 30), 0);
  ui->badMood = mood("BadMood", Rgba(190, 50, 50), -130);
}

}  // namespace

// The root's children are created from back to front: counters, moods, cash gain, buttons, level
// end, settings, fades and last the loading panel. Anything a mode adds later lands in front of
// them all until RaiseSharedOverlays is called.
SharedHud BuildSharedHud(kw::World& world, const HudContent& content,
                         const SharedHudOptions& options) {
  SharedHud out;
  out.sound = BuildSound(world);
  world.CreateGameObject("QualityCheck")->AddComponent<QualityCheck>();

  kw::GameObject* root = world.CreateGameObject("HUD");
  kw::RectTransform::Ensure(*root);
  auto* canvas = root->AddComponent<kw::Canvas>();
  canvas->sortingOrder = 10;
  // The phone's portrait layout, scaled by height so it fits whole on any screen: a tall phone
  // fills its width, a landscape window shows it as a centred column.
  canvas->referenceResolution = {1080, 1920};
  // 1 means height alone sets the scale. In a window 1080 pixels high it is 1080 / 1920 = 0.5625,
  // so the 1080 units of width take 607.5 pixels.
  canvas->matchWidthOrHeight = 1.0f;
  auto* ui = root->AddComponent<UIController>();
  ui->mainCanvas = root;
  ui->levelEarnings = content.levelEarnings;
  ui->fineValues = content.fineValues;
  out.root = root;
  out.ui = ui;

  // Reward buttons reach this through IapPanel::Instance(), so no pointer to it is kept in the
  // result.
  world.CreateGameObject("IapPanel", &root->transform())->AddComponent<IapPanel>();

  // The coin sits beside the balance rather than behind it, so the digits stay readable. Both
  // counters are in the cards' navy, near opaque: at night a lit window behind a see-through
  // pill showed through the digits.
  const kw::Color counter = Rgba(30, 42, 68, 0.92f);
  // The third pair is the anchor, here the top right corner. The pill's centre is 220 in from the
  // edge and its half width is 190, which leaves a margin of 30.
  kw::GameObject* cash = hud::Node(world, root, "Cash", {{-220, -70}, {380, 100}, {1, 1}});
  hud::AddImage(cash, counter, "CounterPill");
  hud::AddImage(hud::Node(world, cash, "Coin", {{-135, 0}, {76, 76}}), kw::Color::White(), "Coin")
      ->raycastTarget = false;
  // The digits' box starts at 40 - 135 = -95 and the coin ends at -135 + 38 = -97. Resizing either
  // one has to keep them apart.
  kw::GameObject* cashTextGo = hud::Node(world, cash, "CashText", {{40, 0}, {270, 100}});
  ui->cashText = hud::AddText(cashTextGo, "0", 56, Rgba(255, 215, 64));

  kw::GameObject* day = hud::Node(world, root, "Day", {{220, -70}, {380, 100}, {0, 1}});
  hud::AddImage(day, counter, "CounterPill");
  hud::Label(world, day, "Caption", "DAY", {{-95, 0}, {150, 100}}, 44, Rgba(180, 200, 230));
  ui->dayNumTextGameplay =
      hud::AddText(hud::Node(world, day, "DayText", {{60, 0}, {200, 100}}), "1", 56);

  BuildMoods(world, root, ui);

  kw::GameObject* gain = hud::Node(world, root, "CashGain", {{-220, -200}, {300, 120}, {1, 1}});
  hud::AddImage(gain, Rgba(255, 215, 64, 0.95f), "CoinBurst")->raycastTarget = false;
  // The coin sits at the chip's left end and the words to its right, apart.
  hud::Panel(world, gain, "Coin", {{-100, 0}, {84, 84}}, kw::Color::White(), "Coin")->raycastTarget = false;
  kw::Text* gainText = hud::AddText(hud::Node(world, gain, "Text", {{40, 0}, {190, 100}}), "+ CASH", 46, Rgba(60, 40, 0));
  gainText->fontStyle = kw::FontStyle::Bold;
  // Lets the words shrink from 46 down to 24 to fit their box instead of spilling towards the
  // coin.
  gainText->bestFit = true;
  gainText->resizeTextMaxSize = 46;
  gainText->resizeTextMinSize = 24;
  gain->AddComponent<AnimationEventCaller>();
  kw::AnimationClip gainClip("CashGainAnim", 1.5f);
  // The chip pops past full size at 0.3 s, settles at 0.5 s and then stands still for the last
  // second of the clip.
  gainClip.Scale("", {{0.0f, {0.2f, 0.2f, 1}}, {0.3f, {1.1f, 1.1f, 1}}, {0.5f, {1, 1, 1}}});
  // The event is matched by name, so this text must stay equal to the name of its handler.
  gainClip.EndEvent("TurnOffCashAnim");
  hud::AddClips(gain, {std::move(gainClip)}, true);
  gain->SetActive(false);
  ui->cashGetAnimationGO = gain;

  // Until a mode moves them into its in-play panel, skip and pause sit under the counters.
  out.skipButton = &hud::MakeButton(world, root, "SkipLevelButton", "SKIP",
                                    {{-130, -300}, {200, 110}, {1, 1}}, Rgba(120, 80, 200),
                                    RequestReward(RewardCode::SkipLevel))
                        ->gameObject();
  out.settingsButton = &hud::MakeButton(world, root, "SettingsButton", "||",
                                        {{130, -300}, {120, 110}, {0, 1}}, Rgba(90, 90, 110),
                                        Call(ui, &UIController::OnSettingsClicked))
                            ->gameObject();
  out.settingsButton->AddComponent<kw::BackKeyTarget>();  // the back key pauses play

  BuildLevelComplete(world, root, ui, options.completeTitle);
  BuildSettings(world, root, ui);

  // This cover has no clip of its own: its image stays fully transparent until other code changes
  // it.
  kw::GameObject* fade = hud::Cover(world, root, "Fade");
  hud::AddImage(hud::Cover(world, fade, "Image"), {0, 0, 0, 0});
  fade->SetActive(false);
  ui->fade = fade;
  ui->fadeOutGameStart = Fade(world, root, "FadeOutGameStart", 1.0f, 0.0f, 1.0f, true);
  ui->fadeInLevelEnd = Fade(world, root, "FadeInLevelEnd", 0.0f, 1.0f, 0.5f, false);
  BuildLoading(world, root, ui);
  // Needs the panel that BuildLevelComplete stored; with null it would add the banner and nothing
  // else. The rating prompt and the ad card become the panel's last children, in front of its
  // buttons.
  BuildLevelEndServices(world, ui->completePanel.Get());
  return out;
}

// Each call moves one child to the end, so the list reads from back to front and its order
// matters. Names the scene doesn't have are skipped, such as "CarOffer", "Flash" and "Transition",
// which BuildSharedHud doesn't create. A new overlay needs an entry here, or a mode's panels can
// cover it.
void RaiseSharedOverlays(const SharedHud& hud) {
  for (const char* name : {"Moods", "LevelComplete", "CarOffer", "CashGain", "SettingsPanel",
                           "Flash", "Transition", "Fade", "FadeOutGameStart", "FadeInLevelEnd",
                           "LoadingPanel"})
    if (kw::Transform* t = hud.root->transform().Find(name)) t->SetAsLastSibling();
}
