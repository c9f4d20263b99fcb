// Level reward, cash count-up, level-complete step, skip, settings pause and mood lines.
#include <algorithm>

#include <cmath>
#include <set>
#include <vector>

#include "engine_api/Math.h"
#include "engine_api/UI.h"
#include "engine_api/Time.h"
#include "services/Data_GP.h"
#include "scenes/hud/MultiplierDial.h"
#include "tests/patrol_hud/HudWorld.h"

namespace {

TEST(LevelEnd, RewardIsDrawnOnceAndTheNeedleMultipliesIt) {
  HudWorld w({{"cashPref", 0}});
  UIController& ui = w.ui();
  // The scene's earnings list is [150, 200, 250, 300]; one of them is fixed at scene start.
  EXPECT_TRUE(ui.earnedCash == 150 || ui.earnedCash == 200 || ui.earnedCash == 250 ||
              ui.earnedCash == 300);
  // The panel is still closed here; TextOf reads hidden texts too, which shows that the amount is
  // written before the level ends.
  EXPECT_EQ(w.TextOf("HUD/LevelComplete/EarnedCash"), std::to_string(ui.earnedCash));
  // Sets the multiplier that the claim below pays out: earnings of 200 would show 600 and store
  // 600.
  ui.ShowMultipliedText(3);
  EXPECT_EQ(w.TextOf("HUD/LevelComplete/MultipliedCash"), std::to_string(3 * ui.earnedCash));

  const int earned = ui.earnedCash;
  ui.OnGetCashRewardedClicked();
  EXPECT_EQ(ui.multipliedCash, 3 * earned);
  EXPECT_FALSE(w.Find("HUD/LevelComplete/Multiplier/Needle")->GetComponent<kw::Animator>()->enabled())
      << "the needle freezes where it stood";
  // Long enough for the delay of about a second that CashIncrease keeps before it stores the sum.
  w.tw.RunSeconds(1.2);
  EXPECT_EQ(kw::PlayerPrefs::GetInt("cashPref"), 3 * earned);
}

// The dial's bands run edge to edge over its top half; either side of every edge the band's own
// multiplier is read.
TEST(MultiplierDial, BandsCoverTheDialAndEachEdgeSeparatesTwoBands) {
  // The bands are listed from left to right, so their angles fall from 90 to -90 and each fromDeg
  // is greater than its toDeg.
  const auto& bands = MultiplierBands();
  ASSERT_FALSE(bands.empty());
  EXPECT_FLOAT_EQ(bands.front().fromDeg, 90.0f);
  EXPECT_FLOAT_EQ(bands.back().toDeg, -90.0f);
  for (std::size_t i = 0; i < bands.size(); ++i) {
    if (i + 1 < bands.size()) {
      EXPECT_FLOAT_EQ(bands[i].toDeg, bands[i + 1].fromDeg);
    }
    const float mid = (bands[i].fromDeg + bands[i].toDeg) * 0.5f;
    EXPECT_EQ(MultiplierAt(mid), bands[i].multiplier);
    // As angles fall to the right, stepping inside means subtracting at the left edge and adding
    // at the right one. With a shared edge at 30, 30.1 belongs to the left band and 29.9 to the
    // next; the edge itself is left open.
    EXPECT_EQ(MultiplierAt(bands[i].fromDeg - 0.1f), bands[i].multiplier) << "inside the left edge of band " << i;
    EXPECT_EQ(MultiplierAt(bands[i].toDeg + 0.1f), bands[i].multiplier) << "inside the right edge of band " << i;
  }
  // Angles past the ends of the dial take the multiplier of the nearest end band.
  EXPECT_EQ(MultiplierAt(120.0f), bands.front().multiplier);
  EXPECT_EQ(MultiplierAt(-120.0f), bands.back().multiplier);
}

// The needle swings in the real panel; at every frame away from an edge (one frame's sweep) the
// band under the needle is the multiplier the panel would grant, and each band's label reads its
// multiplier at an angle inside the band.
TEST(MultiplierDial, TheNeedlesBandIsTheValueShownThroughTheSwing) {
  HudWorld w({{"cashPref", 0}});
  UIController& ui = w.ui();
  // Opened directly and not through a level end, so the stored level does not move while the
  // needle is watched.
  ui.completePanel->SetActive(true);
  kw::GameObject* needle = w.Find("HUD/LevelComplete/Multiplier/Needle");
  ASSERT_NE(needle, nullptr);
  const auto& bands = MultiplierBands();
  // A full swing there and back covers four times the amplitude, which gives the average travel
  // per frame at 60 frames a second; half a degree is added as slack. An amplitude of 60 degrees
  // over 2 seconds would give 2 + 0.5 = 2.5 degrees.
  const float sweepPerFrame = 4 * kNeedleSwingDeg / kNeedleSwingSeconds / 60.0f + 0.5f;
  std::set<int> seen;
  int judged = 0;
  for (int frame = 0; frame < 330; ++frame) {
    w.tw.Frames(1);
    float deg = needle->transform().localEulerAngles().z;
    // Euler angles may be read as 0 to 360 while the bands are signed, so 350 has to become -10
    // before the comparison.
    if (deg > 180) deg -= 360;
    bool nearEdge = false;
    // Checking toDeg alone covers the inner edges, because each band ends where the next begins.
    for (const auto& b : bands) nearEdge = nearEdge || std::abs(deg - b.toDeg) < sweepPerFrame;
    if (nearEdge) continue;
    ++judged;
    seen.insert(ui.cashMultiplier);
    ASSERT_EQ(ui.cashMultiplier, MultiplierAt(deg)) << "frame " << frame << " needle at " << deg;
    EXPECT_EQ(w.TextOf("HUD/LevelComplete/MultipliedCash"), std::to_string(ui.cashMultiplier * ui.earnedCash));
  }
  // Keeps the test from passing with hardly a comparison made: of 330 frames more than 200 must
  // lie clear of the edges.
  EXPECT_GT(judged, 200);
  EXPECT_EQ(seen, (std::set<int>{2, 3, 4, 5})) << "the swing crosses every band";

  const kw::Vec2 hub = w.Find("HUD/LevelComplete/Multiplier/Hub")->GetComponent<kw::RectTransform>()->ScreenPosition();
  for (std::size_t k = 0; k < bands.size(); ++k) {
    const std::string path = "HUD/LevelComplete/Multiplier/Zone" + std::to_string(k);
    // The two escaped bytes are the UTF-8 form of the multiplication sign.
    EXPECT_EQ(w.TextOf(path), "\xC3\x97" + std::to_string(bands[k].multiplier)) << path;
    // The angle below is taken from hub minus label on both axes: a label 10 pixels left of the
    // hub and 10 above it gives atan2(10, 10), or 45 degrees.
    const kw::Vec2 at = w.Find(path)->GetComponent<kw::RectTransform>()->ScreenPosition();
    // Screen y runs down; the needle's angle is positive to the left of straight up.
    const float deg = std::atan2(hub.x - at.x, hub.y - at.y) * 180.0f / 3.14159265f;
    EXPECT_EQ(MultiplierAt(deg), bands[k].multiplier) << path << " at " << deg;
  }
}

TEST(LevelEnd, NoThanksPaysThePlainRewardAndLoadsTheNextLevel) {
  HudWorld w({{"cashPref", 0}, {"RateUsShown", 1}});  // rated before: no prompt over the panel
  const int earned = w.ui().earnedCash;
  // The level counters move as the panel opens, but the cash waits for a button; the two are
  // checked apart for that reason.
  w.ui().OnLevelCompleted_();
  w.tw.Frames(2);
  EXPECT_TRUE(w.Shown("HUD/LevelComplete"));
  EXPECT_EQ(kw::PlayerPrefs::GetInt("currentLevelPref"), 1) << "advanced as the panel opens";
  EXPECT_EQ(kw::PlayerPrefs::GetInt("fakeLevelPref"), 1);
  ASSERT_TRUE(w.Click("HUD/LevelComplete/NoThanksButton"));
  // Follows the current controller without asking for the instance again. It turns false once that
  // object is destroyed, which is how the test notices the reload.
  kw::Ref<UIController> before(UIController::Instance());
  // At 1.3 seconds the reward is stored and the old scene still stands; the further 0.5 brings the
  // total to 1.8, past the 1500 ms wait.
  w.tw.RunSeconds(1.3);
  EXPECT_EQ(kw::PlayerPrefs::GetInt("cashPref"), earned);
  EXPECT_TRUE(before) << "the next level loads only after 1500 ms";
  w.tw.RunSeconds(0.5);
  EXPECT_FALSE(before) << "the scene was loaded anew";
}

TEST(LevelEnd, CompletingTheLastEntryWrapsButTheShownNumberKeepsGrowing) {
  // The default catalogue has three entries, so 2 is the last and the stored entry returns to 0,
  // while the shown number simply goes from 6 to 7.
  HudWorld w({{"currentLevelPref", 2}, {"fakeLevelPref", 6}});
  const auto mark = w.tw.Mark();
  w.ui().OnLevelCompleted_();
  w.tw.Frames(2);
  EXPECT_EQ(kw::PlayerPrefs::GetInt("currentLevelPref"), 0);
  EXPECT_EQ(kw::PlayerPrefs::GetInt("fakeLevelPref"), 7);
  EXPECT_EQ(w.tw.LinesSince(mark, "Level set to 0 after level complete").size(), 1u);
}

TEST(LevelEnd, SkippingAdvancesLikeCompletingButPaysNothing) {
  HudWorld w({{"cashPref", 40}, {"currentLevelPref", 1}, {"fakeLevelPref", 1}});
  w.ui().OnSkipLevelClicked();
  EXPECT_EQ(kw::PlayerPrefs::GetInt("currentLevelPref"), 2);
  EXPECT_EQ(kw::PlayerPrefs::GetInt("fakeLevelPref"), 2);
  // The level is counted once in its scene: a second skip, or a level end, before the next
  // scene is up moves nothing on.
  w.ui().OnSkipLevelClicked();
  w.ui().OnLevelCompleted_();
  EXPECT_EQ(kw::PlayerPrefs::GetInt("currentLevelPref"), 2);
  EXPECT_EQ(kw::PlayerPrefs::GetInt("fakeLevelPref"), 2);
  // Well past the second or so after which a payout would be stored, so an unchanged 40 means that
  // none was under way.
  w.tw.RunSeconds(2.0);
  EXPECT_EQ(kw::PlayerPrefs::GetInt("cashPref"), 40);
  EXPECT_FALSE(w.Shown("HUD/LevelComplete"));
}

TEST(CashCountUp, StoresFirstThenCountsAboutThreeThousandASecond) {
  HudWorld w({{"cashPref", 200}});
  UIController& ui = w.ui();
  ui.CashIncrease(500);
  EXPECT_TRUE(w.Shown("HUD/CashGain"));
  // Just short of the one-second delay, when neither the store nor the text may have changed.
  w.tw.RunSeconds(0.9);
  EXPECT_EQ(kw::PlayerPrefs::GetInt("cashPref"), 200);
  EXPECT_EQ(ui.cashText->text, "200");
  // Now at 1.05 seconds. Counting 500 at 3000 a second takes about 0.17 seconds, so the text is
  // caught on its way while the store already holds the full sum; the last wait of 0.2 lets it
  // finish.
  w.tw.RunSeconds(0.15);
  EXPECT_EQ(kw::PlayerPrefs::GetInt("cashPref"), 700) << "stored before the number moves";
  const int midway = std::stoi(ui.cashText->text);
  EXPECT_GT(midway, 200);
  EXPECT_LT(midway, 700);
  w.tw.RunSeconds(0.2);
  EXPECT_EQ(ui.cashText->text, "700");
}

// Frame by frame, the shown number moves by one step of ceil(frame time x 3000) per frame,
// the first frame of the count included.
TEST(CashCountUp, OneStepPerFrameFromTheFirstFrame) {
  HudWorld w({{"cashPref", 0}});
  UIController& ui = w.ui();
  ui.CashIncrease(1000);
  // Stops on the very frame that stores the sum, which is also the first frame of the count, so
  // shown[0] holds the result of a single step.
  w.tw.RunUntil([&] { return kw::PlayerPrefs::GetInt("cashPref") == 1000; });
  std::vector<int> shown{std::stoi(ui.cashText->text)};
  // Four more frames keep the count well below 1000, so no step is cut short by reaching the
  // target.
  for (int i = 0; i < 4; ++i) {
    w.tw.Frames(1);
    shown.push_back(std::stoi(ui.cashText->text));
  }
  // Rounded up to whole cash: a frame of 0.0125 seconds gives 37.5 and so a step of 38.
  const int step = kw::Mathf::CeilToInt(kw::Time::deltaTime() * 3000.0f);
  ASSERT_GT(step, 0);
  EXPECT_EQ(shown[0], step) << "the frame the count starts adds one step, not two";
  for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_EQ(shown[i] - shown[i - 1], step) << i;
}

TEST(CashCountUp, APausedGameStoresTheCashButHoldsTheNumber) {
  HudWorld w({{"cashPref", 200}});
  // A time scale of zero makes the scaled frame time zero, so the count has no step to take; the
  // store is still written, so its delay does not depend on that scale.
  kw::Time::SetTimeScale(0.0f);
  w.tw.Frames(1);
  w.ui().CashIncrease(500);
  w.tw.RunSeconds(1.5);
  EXPECT_EQ(kw::PlayerPrefs::GetInt("cashPref"), 700);
  EXPECT_EQ(w.ui().cashText->text, "200");
  kw::Time::SetTimeScale(1.0f);
  // About 0.17 seconds of running time are needed for the 500 that were held back.
  w.tw.RunSeconds(0.3);
  EXPECT_EQ(w.ui().cashText->text, "700");
}

TEST(Settings, PauseLandsAfterASecondUnlessThePanelWasClosed) {
  HudWorld w;
  w.ui().OnSettingsClicked();
  w.tw.RunSeconds(1.1);
  EXPECT_EQ(kw::Time::timeScale(), 0.0f);
  ASSERT_TRUE(w.Click("HUD/SettingsPanel/Box/CloseButton"));
  EXPECT_EQ(kw::Time::timeScale(), 1.0f);

  // The second round closes the panel at 0.3 seconds and runs on to 1.3, past the moment when the
  // pause would have landed, so closing must also call off a pause still waiting.
  w.ui().OnSettingsClicked();
  w.tw.RunSeconds(0.3);
  w.ui().OnSavaClicked();
  w.tw.RunSeconds(1.0);
  EXPECT_EQ(kw::Time::timeScale(), 1.0f) << "a panel closed early leaves no pause behind";
}

TEST(FreeCash, RewardAddsExactlyOneThousandAndReturnsToTheMenu) {
  HudWorld w({{"cashPref", 5}});
  ASSERT_TRUE(w.Click("HUD/MainMenu/FreeCashButton"));
  EXPECT_TRUE(w.Shown("HUD/GetCashPanel"));
  ASSERT_TRUE(w.Click("HUD/GetCashPanel/Box/ClaimButton"));
  // The claim click only asks for the ad, and the cash comes with this call. No time is run
  // afterwards, so store and text must both be right at once, without the delay and count-up of a
  // level reward.
  Data_GP::RewardedAdWatched();
  EXPECT_EQ(kw::PlayerPrefs::GetInt("cashPref"), 1005);
  EXPECT_EQ(w.ui().cashText->text, "1005");
  EXPECT_TRUE(w.Shown("HUD/MainMenu"));
  EXPECT_FALSE(w.Shown("HUD/GetCashPanel"));
}

// One row of the table below. The two numbers go to MoodText unchanged; with an empty mood none of
// the three texts may show, and the list is then not read.
struct MoodCase {
  int verdict;
  int carState;
  const char* mood;  // which text shows, "" for none
  // Compared with the text itself, which works because TaggedDialogues gives each list one line
  // bearing the list's own name.
  const char* list;
};

class MoodLine : public ::testing::TestWithParam<MoodCase> {};

TEST_P(MoodLine, VerdictAndDriverPickTheMoodAndItsList) {
  HudWorld w;
  const MoodCase c = GetParam();
  w.ui().MoodText(c.verdict, c.carState);
  // Goes through all three moods, so a second text left showing beside the expected one fails as
  // well. The conversion to std::string makes this a comparison of characters and not of pointers.
  for (const char* mood : {"GoodMood", "AvgMood", "BadMood"}) {
    const std::string path = std::string("HUD/Moods/") + mood;
    EXPECT_EQ(w.Shown(path), std::string(c.mood) == mood) << path;
    if (std::string(c.mood) == mood) {
      EXPECT_EQ(w.TextOf(path), c.list);
    }
  }
  w.tw.RunSeconds(1.55);
  for (const char* mood : {"GoodMood", "AvgMood", "BadMood"})
    EXPECT_FALSE(w.Shown(std::string("HUD/Moods/") + mood)) << "hidden after 1500 ms";
}

// Equal verdict and state give the good mood. Text object and list are chosen separately: verdict
// 1 with state 2 shows AvgMood but fills it from badDriverMoodText. The two rows with a 3 check
// that a value out of range on either side shows nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, MoodLine,
    ::testing::Values(MoodCase{0, 0, "GoodMood", "goodMoodtext"},
                      MoodCase{1, 0, "AvgMood", "avgPlayerMoodText"},
                      MoodCase{2, 0, "BadMood", "badPlayerMoodText"},
                      MoodCase{0, 1, "AvgMood", "avgDriverMoodText"},
                      MoodCase{1, 1, "GoodMood", "goodMoodtext"},
                      MoodCase{2, 1, "BadMood", "badPlayerMoodText"},
                      MoodCase{0, 2, "BadMood", "badDriverMoodText"},
                      MoodCase{1, 2, "AvgMood", "badDriverMoodText"},
                      MoodCase{2, 2, "GoodMood", "goodMoodtext"}, MoodCase{3, 0, "", ""},
                      MoodCase{0, 3, "", ""}));

}  // namespace

namespace {

TEST(ScreenFade, CoversThenClearsAndHides) {
  HudWorld w;
  kw::Image* image = w.Find("HUD/Fade/Image")->GetComponent<kw::Image>();
  w.ui().FadeInFadeOut();
  EXPECT_TRUE(w.Shown("HUD/Fade"));
  // Three looks at the fade: partly covered at 0.3 seconds, fully covered at 0.8, and clear and
  // hidden at 1.8.
  w.tw.RunSeconds(0.3);
  EXPECT_GT(image->color.a, 0.2f);
  EXPECT_LT(image->color.a, 1.0f);
  w.tw.RunSeconds(0.5);
  EXPECT_FLOAT_EQ(image->color.a, 1.0f) << "covered, and it stays covered until the second is up";
  w.tw.RunSeconds(1.0);
  EXPECT_FALSE(w.Shown("HUD/Fade"));
  EXPECT_FLOAT_EQ(image->color.a, 0.0f);
}

}  // namespace

// The multiplier needle turns about its base and stays on its dial across the whole swing, never
// reaching the multiplied amount below it (corners in screen pixels, y down).
TEST(LevelEnd, MultiplierNeedleStaysOnItsDial) {
  HudWorld w({{"RateUsShown", 1}});
  w.ui().OnLevelCompleted_();
  w.tw.Frames(2);
  kw::GameObject* needle = w.tw->Find("HUD/LevelComplete/Multiplier/Needle");
  ASSERT_TRUE(needle);
  // Takes the smallest upright box round the four corners, since a turned needle has no fixed
  // corner at its left or top. The base is the midpoint of corners 0 and 3, which turn with the
  // needle.
  auto box = [](kw::GameObject* go) {
    kw::Vec3 c[4];
    go->GetComponent<kw::RectTransform>()->GetWorldCorners(c);
    struct { float x0, y0, x1, y1, baseX, baseY; } b{c[0].x, c[0].y, c[0].x, c[0].y,
                                                     (c[0].x + c[3].x) / 2, (c[0].y + c[3].y) / 2};
    for (const kw::Vec3& p : c) {
      b.x0 = std::min(b.x0, p.x), b.x1 = std::max(b.x1, p.x);
      b.y0 = std::min(b.y0, p.y), b.y1 = std::max(b.y1, p.y);
    }
    return b;
  };
  const auto dial = box(w.tw->Find("HUD/LevelComplete/Multiplier"));
  const auto amount = box(w.tw->Find("HUD/LevelComplete/MultipliedCash"));
  // Set upright first to get the reference base. No frame runs from here to the end of the loop,
  // so the animation cannot move the needle between setting and measuring it.
  needle->transform().SetLocalEulerAngles({0, 0, 0});
  const auto upright = box(needle);
  for (float angle : {-70.0f, -35.0f, 35.0f, 70.0f}) {
    SCOPED_TRACE(angle);
    needle->transform().SetLocalEulerAngles({0, 0, angle});
    const auto n = box(needle);
    EXPECT_NEAR(n.baseX, upright.baseX, 0.5f) << "turns about its base";
    EXPECT_NEAR(n.baseY, upright.baseY, 0.5f);
    EXPECT_GE(n.x0, dial.x0);
    EXPECT_LE(n.x1, dial.x1);
    EXPECT_GE(n.y0, dial.y0);
    EXPECT_LE(n.y1, dial.y1);
    // With y running down, the needle's lowest point must have a smaller y than the top of the
    // amount.
    EXPECT_LT(n.y1, amount.y0) << "clear of the multiplied amount";
  }
}

// Stored counts at the 32-bit limit: a reward, a level end and the free-cash reward stop at the
// limit instead of wrapping to a large negative number, and say so once.
TEST(LevelEnd, CountsAtTheStoreLimitStopThereAndSaySoOnce) {
  constexpr int kMax = 2147483647;
  // The cash starts 147 below the limit, so there is room for a small part of the reward, while
  // the shown level number is already at the limit.
  HudWorld w({{"cashPref", kMax - 147}, {"fakeLevelPref", kMax}, {"RateUsShown", 1}});
  w.ui().OnLevelCompleted_();
  w.tw.Frames(2);
  EXPECT_EQ(kw::PlayerPrefs::GetInt("fakeLevelPref"), kMax);
  // Replaces the drawn earnings with a known sum: 300 x 5 = 1500, which is 1353 more than the room
  // left.
  w.ui().earnedCash = 300;
  w.ui().ShowMultipliedText(5);
  EXPECT_EQ(w.TextOf("HUD/LevelComplete/MultipliedCash"), "1500");
  w.ui().OnGetCashRewardedClicked();
  w.tw.RunSeconds(1.2);
  EXPECT_EQ(kw::PlayerPrefs::GetInt("cashPref"), kMax);
  w.tw.RunSeconds(0.3);
  EXPECT_EQ(w.ui().cashText->text, std::to_string(kMax));
  // Sets the kind of ad directly instead of clicking through the menu; its 1000 then meets a store
  // that is already full.
  Data_GP::AdType() = 5;  // the main menu's free cash
  Data_GP::RewardedAdWatched();
  EXPECT_EQ(kw::PlayerPrefs::GetInt("cashPref"), kMax);
  // Two payouts reach the limit in this test, the level reward and the free cash, yet the line may
  // appear only once.
  EXPECT_EQ(w.tw.CountLogged("Cash stops at 2147483647"), 1u);
  EXPECT_EQ(w.tw.CountLogged("The shown level number stops at 2147483647"), 1u);
}
