// Sound manager volumes and sources; pop-in, pulse, blinker, slow-motion and quality rules.
#include <gtest/gtest.h>

#include "engine_api/Audio.h"
#include "engine_api/PlayerPrefs.h"
#include "engine_api/Time.h"
#include "presentation/LightsBlinker.h"
#include "presentation/QualityCheck.h"
#include "presentation/SlowTime.h"
#include "presentation/SoundManager.h"
#include "presentation/TurnOnOffOnEnableDisable.h"
#include "presentation/UIScaleAnimation.h"
#include "scenes/hud/HudWidgets.h"
#include "scenes/hud/SharedHud.h"
#include "patrol_hud/UIController.h"
#include "tests/support/TestWorld.h"

namespace {

// One level and one fine are enough content for building the HUD, since its users here look only
// at sound.
HudContent SmallContent() {
  HudContent c;
  c.levelEarnings = {100};
  c.fineValues = {20};
  return c;
}

TEST(SoundManager, FreshInstallVolumesAndEveryMoveIsStored) {
  kw::test::TestWorld tw;
  // The values are stored before the HUD is built, so that its sliders and sources can start from
  // them.
  kw::PlayerPrefs::SetFloat("musicVolume", 0.3f);
  kw::PlayerPrefs::SetFloat("effectsVolume", 1.0f);
  SharedHud hud = BuildSharedHud(*tw, SmallContent());
  tw.Frames(2);
  EXPECT_FLOAT_EQ(hud.ui->musicSlider->value(), 0.3f);
  EXPECT_FLOAT_EQ(hud.ui->volumeSlider->value(), 1.0f);
  EXPECT_FLOAT_EQ(hud.sound->musicSource->volume(), 0.3f);
  EXPECT_FLOAT_EQ(hud.sound->effectsSource->volume(), 1.0f);

  // No frame runs between moving the sliders and the checks, so the change has to be stored and
  // passed to the source within SetValue.
  hud.ui->musicSlider->SetValue(0.55f);
  hud.ui->volumeSlider->SetValue(0.0f);
  EXPECT_FLOAT_EQ(kw::PlayerPrefs::GetFloat("musicVolume"), 0.55f);
  EXPECT_FLOAT_EQ(kw::PlayerPrefs::GetFloat("effectsVolume"), 0.0f);
  EXPECT_FLOAT_EQ(hud.sound->musicSource->volume(), 0.55f);

  hud.sound->MuteUnMuteMusic(true);
  // Muting goes through the source's own mute flag and leaves the stored volume alone, so unmuting
  // has a level to return to.
  EXPECT_TRUE(hud.sound->musicSource->mute);
  EXPECT_FLOAT_EQ(kw::PlayerPrefs::GetFloat("musicVolume"), 0.55f) << "muting keeps the volume";
}

TEST(SoundManager, EffectsLayerAndMusicRestarts) {
  kw::test::TestWorld tw;
  SharedHud hud = BuildSharedHud(*tw, SmallContent());
  tw.Frames(1);
  auto a = kw::AudioClips::Register(kw::AudioClip{"testA", 100, std::vector<float>(100, 0.1f)});
  auto b = kw::AudioClips::Register(kw::AudioClip{"testB", 100, std::vector<float>(100, 0.1f)});
  auto& audio = kw::AudioSystem::Of(*tw);
  // Clearing drops whatever building the HUD and the first frame recorded, so the counts come from
  // the four calls below alone.
  audio.ClearRecording();
  hud.sound->PlayEffectSound(a);
  hud.sound->PlayEffectSound(b);
  hud.sound->PlayMusic(a);
  hud.sound->PlayMusic(a);
  int oneShots = 0, plays = 0;
  for (const auto& r : audio.Recorded()) {
    // Effects must arrive as one-shots, which layer over each other, and music as Play, which
    // starts the source's clip from the beginning.
    oneShots += r.kind == kw::AudioEventKind::OneShot;
    plays += r.kind == kw::AudioEventKind::Play && r.clip == "testA";
  }
  EXPECT_EQ(oneShots, 2) << "two effects in one frame both sound";
  EXPECT_EQ(plays, 2) << "the playing clip restarts";
}

TEST(UIScaleAnimation, PopInStaysThenVanishesAndSwitchesOff) {
  kw::test::TestWorld tw;
  kw::GameObject* go = tw->CreateGameObject("Badge");
  // The object is switched off before the component is added, so the settings below are in place
  // when it is first enabled.
  go->SetActive(false);
  auto* pop = go->AddComponent<UIScaleAnimation>();
  pop->xyzUpScaleOnce = 2.0f;
  pop->isStayForever = false;
  pop->stayTime = 2.0f;
  go->SetActive(true);
  // The scale drops to zero inside SetActive, before a frame runs, so the badge cannot flash up at
  // its old size.
  EXPECT_EQ(go->transform().localScale().x, 0.0f);
  tw.RunSeconds(0.25);
  EXPECT_GT(go->transform().localScale().x, 0.5f);
  EXPECT_LT(go->transform().localScale().x, 1.5f);
  // After 0.6 s in all the scale is compared exactly: the growth has to end on the target value,
  // not just come near it.
  tw.RunSeconds(0.35);
  EXPECT_EQ(go->transform().localScale().x, 2.0f);
  tw.RunSeconds(1.9);  // 2.5 s: still full size until the stay is over
  EXPECT_EQ(go->transform().localScale().x, 2.0f);
  // At 2.7 s the badge is gone, though at 2.5 s it was still full. The two-second stay therefore
  // counts from the end of the growth, not from switching on.
  tw.RunSeconds(0.2);
  EXPECT_EQ(go->transform().localScale().x, 0.0f);
  // Shrinking and switching off are separate steps. For a while the object is invisible but
  // active, and it goes off within the next 1.5 s.
  EXPECT_TRUE(go->activeSelf());
  tw.RunSeconds(1.5);
  EXPECT_FALSE(go->activeSelf());
}

TEST(UIScaleAnimation, PulseKeepsBreathingAndHoldsStillWhenPaused) {
  kw::test::TestWorld tw;
  kw::GameObject* go = tw->CreateGameObject("Hand");
  go->SetActive(false);
  auto* pulse = go->AddComponent<UIScaleAnimation>();
  pulse->scaleType = ScaleType::scaleUpDownRepeatedly;
  pulse->xyzUpScaleRep = 1.2f;
  pulse->xyzDownScaleRep = 0.8f;
  go->SetActive(true);
  // Both start outside the possible range, so the first sample replaces them.
  float lowest = 10, highest = 0;
  for (int i = 0; i < 240; ++i) {  // 4 s: several steps each way
    tw.Frames(1);
    // The first 91 frames, about 1.5 s, are skipped so the starting scale does not count; the
    // other 149 show the settled range.
    if (i > 90) {
      lowest = std::min(lowest, go->transform().localScale().x);
      highest = std::max(highest, go->transform().localScale().x);
    }
  }
  // Equality on both ends shows that the pulse reaches its limits and does not overshoot them.
  EXPECT_NEAR(lowest, 0.8f, 1e-4f);
  EXPECT_NEAR(highest, 1.2f, 1e-4f);
  kw::Time::SetTimeScale(0.0f);
  // Two frames pass before the sample is taken, so only frames wholly inside the pause are
  // compared.
  tw.Frames(2);
  const float held = go->transform().localScale().x;
  tw.Frames(30);
  EXPECT_EQ(go->transform().localScale().x, held);
}

TEST(LightsBlinker, AlternatesOnRealTimeEvenWhilePaused) {
  kw::test::TestWorld tw;
  kw::GameObject* red = tw->CreateGameObject("Red");
  kw::GameObject* blue = tw->CreateGameObject("Blue");
  kw::GameObject* bar = tw->CreateGameObject("SirenBar");
  bar->SetActive(false);
  auto* blink = bar->AddComponent<LightsBlinker>();
  blink->lightsGroup1 = {red};
  blink->lightsGroup2 = {blue};
  blink->blinkSpeed = 0.5f;
  // Game time is stopped before the bar is switched on, so any blinking seen must run on real
  // time.
  kw::Time::SetTimeScale(0.0f);
  tw.Frames(1);
  bar->SetActive(true);
  // Enabling sets the first state at once: group one off, group two on.
  EXPECT_FALSE(red->activeSelf());
  EXPECT_TRUE(blue->activeSelf());
  // blinkSpeed is the number of seconds between swaps. At 0.6 s one swap has happened and red is
  // on; at 1.1 s the second has turned it off again.
  tw.RunSeconds(0.6);
  EXPECT_TRUE(red->activeSelf());
  EXPECT_FALSE(blue->activeSelf());
  tw.RunSeconds(0.5);
  EXPECT_FALSE(red->activeSelf());
}

TEST(SlowTime, ZoneOnThenOffLeavesNormalSpeed) {
  kw::test::TestWorld tw;
  kw::GameObject* zone = tw->CreateGameObject("Zone");
  zone->SetActive(false);
  // The value is set while the zone is inactive, because the speed changes at the moment of
  // enabling and no frame is run before the check.
  zone->AddComponent<SlowTime>()->time = 0.3f;
  zone->SetActive(true);
  EXPECT_FLOAT_EQ(kw::Time::timeScale(), 0.3f);
  zone->SetActive(false);
  EXPECT_FLOAT_EQ(kw::Time::timeScale(), 1.0f);
}

TEST(TurnOnOffOnEnableDisable, DelayedSwitchLandsEvenAfterTheObjectWentOffAgain) {
  kw::test::TestWorld tw;
  kw::GameObject* lamp = tw->CreateGameObject("Lamp");
  lamp->SetActive(false);
  kw::GameObject* sw = tw->CreateGameObject("Switch");
  sw->SetActive(false);
  auto* t = sw->AddComponent<TurnOnOffOnEnableDisable>();
  t->object_ = lamp;
  // Two settings are needed: whether to act on enabling at all, and which state the target then
  // gets.
  t->useOnEnable = t->onEnableState = true;
  t->useDelay = true;
  // The delay is in milliseconds: the lamp is still off at 0.45 s and on by 0.55 s.
  t->delayTime = 500;
  sw->SetActive(true);
  // The switch goes off again before a frame has run, so the countdown must not depend on its
  // object staying active.
  sw->SetActive(false);
  tw.RunSeconds(0.45);
  EXPECT_FALSE(lamp->activeSelf());
  tw.RunSeconds(0.1);
  EXPECT_TRUE(lamp->activeSelf()) << "the pending switch still lands";

  lamp->SetActive(false);
  t->useDelay = false;
  // The switch was left inactive above, so this counts as a fresh enabling, now with the delay
  // turned off.
  sw->SetActive(true);
  EXPECT_TRUE(lamp->activeSelf()) << "without a delay the switch is immediate";
}

TEST(QualityCheck, MemoryBoundsPickLevelAndFlags) {
  kw::test::TestWorld tw;
  auto* q = tw->CreateGameObject("Quality")->AddComponent<QualityCheck>();
  struct Row {
    int ram, level;
    bool post, fog;
  };
  // The rows sit on both sides of each bound, and the bounds belong to the lower level: 2048 gives
  // level 0 and 2049 level 1, 4096 gives 1 and 4097 gives 2. Fog comes with level 1, the post
  // effect only with level 2.
  for (Row r : {Row{1024, 0, false, false}, Row{2048, 0, false, false}, Row{2049, 1, false, true},
                Row{4096, 1, false, true}, Row{4097, 2, true, true}}) {
    // Decide works from the memory size passed in, so the test does not depend on the machine it
    // runs on.
    const auto c = q->Decide(r.ram);
    EXPECT_EQ(c.level, r.level) << r.ram;
    EXPECT_EQ(c.postEffect, r.post) << r.ram;
    EXPECT_EQ(c.fog, r.fog) << r.ram;
  }
}

}  // namespace
