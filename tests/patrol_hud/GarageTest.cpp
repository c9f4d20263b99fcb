// Garage: what a fresh install drives, buying and switching cars and sirens, stored indices the
// garage does not hold, and the car offered at the end of the first two levels.
#include "patrol_hud/CarSelectBttn.h"
#include "services/Data_GP.h"
#include "tests/patrol_hud/HudWorld.h"

namespace {

// Stops at the first active car, so a result of 2 also proves that cars 0 and 1 are hidden but
// says nothing about cars 3 and 4. Null slots are skipped, and -1 means that no car is active.
int ActiveCar(UpgradeManager& g) {
  for (std::size_t i = 0; i < g._Players.size(); ++i)
    if (g._Players[i] && g._Players[i]->activeSelf()) return static_cast<int>(i);
  return -1;
}

TEST(Garage, FreshInstallDrivesCarZeroWithSirenZeroOwnedAndShown) {
  HudWorld w;
  UpgradeManager& g = w.garage();
  ASSERT_EQ(g._Players.size(), 5u);
  EXPECT_EQ(ActiveCar(g), 0);
  // The same point that BuildFixtureScene gives to SpawnPos, so the car was placed there and not
  // left at its prefab position.
  EXPECT_EQ(g._Players[0]->transform().position(), kw::Vec3(-8, 0, 10));
  EXPECT_EQ(kw::PlayerPrefs::GetInt("Light0"), 1) << "siren 0 is bought for nothing at first start";
  auto* parts = g._Players[0]->GetComponent<PlayerComponents>();
  EXPECT_TRUE(parts->mySirens[0]->activeSelf());
  EXPECT_FALSE(parts->mySirens[1]->activeSelf());
  EXPECT_TRUE(parts->rightSideTyres[0]->enabled());

  ASSERT_TRUE(w.Click("HUD/MainMenu/GarageButton"));
  EXPECT_TRUE(w.Shown("HUD/Garage/Cars"));
  EXPECT_FALSE(w.Shown("HUD/Garage/Sirens"));
  EXPECT_EQ(w.TextOf("HUD/Garage/Cars/Car0/Select"), "Selected");
  EXPECT_FALSE(w.Shown("HUD/Garage/Cars/Car2/Select"));
  EXPECT_TRUE(w.Shown("HUD/Garage/Cars/Car2/Lock"));
  EXPECT_EQ(w.TextOf("HUD/Garage/Cars/Car2/Price"), "5000");
}

TEST(Garage, CashCarNeedsTheWholePrice) {
  // The two amounts stand either side of the 5000 price: 4999 is one short and must change
  // nothing, while 5000 must be enough on its own, which fixes the comparison as inclusive.
  for (int cash : {4999, 5000}) {
    HudWorld w({{"cashPref", cash}});
    UpgradeManager& g = w.garage();
    // Copied before the purchase, because buying replaces the car in use and the new car's
    // position is compared with this one.
    const kw::Vec3 spot = g._PlayerRef->transform().position();
    // Taken before the clicks, so LinesSince counts only what the purchase logs; a size of 1 also
    // fails if the line is written twice.
    const auto mark = w.tw.Mark();
    ASSERT_TRUE(w.Click("HUD/MainMenu/GarageButton"));
    ASSERT_TRUE(w.Click("HUD/Garage/Cars/Car2"));
    if (cash < 5000) {
      EXPECT_EQ(w.tw.LinesSince(mark, "Player cannot be Unlocked").size(), 1u);
      EXPECT_EQ(kw::PlayerPrefs::GetInt("Car2"), 0);
      EXPECT_EQ(ActiveCar(g), 0);
      EXPECT_EQ(kw::PlayerPrefs::GetInt("cashPref"), 4999);
    } else {
      EXPECT_EQ(w.tw.LinesSince(mark, "Player is Unlocked now").size(), 1u);
      EXPECT_EQ(kw::PlayerPrefs::GetInt("Car2"), 1);
      EXPECT_EQ(kw::PlayerPrefs::GetInt("PlayerIndex"), 2);
      EXPECT_EQ(kw::PlayerPrefs::GetInt("cashPref"), 0);
      EXPECT_EQ(w.ui().cashText->text, "0");
      EXPECT_EQ(ActiveCar(g), 2);
      EXPECT_EQ(g._Players[2]->transform().position(), spot) << "the new car takes the old one's spot";
      EXPECT_EQ(w.TextOf("HUD/Garage/Cars/Car2/Select"), "Selected");
      EXPECT_EQ(w.TextOf("HUD/Garage/Cars/Car0/Select"), "Select");
    }
  }
}

TEST(Garage, PriceRuleAndRewardedCars) {
  HudWorld w({{"cashPref", 0}});
  UpgradeManager& g = w.garage();
  // The stored cash is 0 and still 99999 passes, so the index decides here before the price does.
  // The siren pair below shows the same: 2500 is refused for siren 2 and accepted for siren 4.
  EXPECT_TRUE(g.CheckPricing(4, 99999)) << "cars outside 0-3 and 5 cost nothing";
  EXPECT_FALSE(g.CheckLightPrice(2, 2500));
  EXPECT_TRUE(g.CheckLightPrice(4, 2500)) << "sirens from 4 up cost nothing";

  // Car 4 of the garage is unlocked by an ad: the button only asks, the reward switches.
  kw::PlayerPrefs::DeleteKey("Car4");
  ASSERT_TRUE(w.Click("HUD/MainMenu/GarageButton"));
  ASSERT_TRUE(w.Click("HUD/Garage/Cars/Car4"));
  // RewardedAdWatched takes no argument, so the click has to leave behind both the kind of ad and
  // the car that was pressed. Until the reward arrives car 0 stays in use.
  EXPECT_EQ(Data_GP::AdType(), 8);
  EXPECT_EQ(UpgradeManager::pressedCarBttnIndex(), 4);
  EXPECT_EQ(ActiveCar(g), 0);
  Data_GP::RewardedAdWatched();
  EXPECT_EQ(kw::PlayerPrefs::GetInt("Car4"), 1);
  EXPECT_EQ(ActiveCar(g), 4);
  EXPECT_EQ(kw::PlayerPrefs::GetInt("cashPref"), 0);
}

TEST(Garage, ChoosingAnOwnedCarTouchesNeitherCashNorTheStatics) {
  HudWorld w({{"cashPref", 777}, {"Car3", 1}});
  // Set after the world is built and to an index other than the car clicked below, so a write by
  // the choosing path would show as 3 instead of 1.
  UpgradeManager::pressedCarBttnIndex() = 1;
  UpgradeManager::price() = 1500;
  ASSERT_TRUE(w.Click("HUD/MainMenu/GarageButton"));
  ASSERT_TRUE(w.Click("HUD/Garage/Cars/Car3"));
  EXPECT_EQ(ActiveCar(w.garage()), 3);
  EXPECT_EQ(kw::PlayerPrefs::GetInt("cashPref"), 777);
  EXPECT_EQ(UpgradeManager::pressedCarBttnIndex(), 1);
  EXPECT_EQ(UpgradeManager::price(), 1500);
}

TEST(Garage, StoredIndicesOutsideTheGarageFallBackToTheFirst) {
  // The fixture holds five cars and five sirens, so 0 to 4 are valid and both stored values lie
  // beyond the end.
  HudWorld w({{"PlayerIndex", 9}, {"PlayerSirenIndex", 7}});
  EXPECT_EQ(ActiveCar(w.garage()), 0);
  EXPECT_TRUE(w.tw.Logged("Stored car 9 is not in the garage"));
  EXPECT_TRUE(w.tw.Logged("Stored siren 7 is not on this car"));
  EXPECT_EQ(kw::PlayerPrefs::GetInt("PlayerSirenIndex"), 0);
}

TEST(CarOffer, FirstTwoEntriesOfferTheirPictureAndClaimingSelectsTheCar) {
  for (int entry : {0, 1}) {
    HudWorld w({{"currentLevelPref", entry}});
    // The claimed car is 1 in both passes while the picture follows the level entry, so entry 0
    // shows picture 0 and still grants car 1.
    LevelScript::Instance()->carNumLevelEnd = 1;
    w.garage().ShowCarUnlockPanel();
    EXPECT_TRUE(w.Shown("HUD/CarOffer"));
    EXPECT_EQ(w.Shown("HUD/CarOffer/Car0"), entry == 0);
    EXPECT_EQ(w.Shown("HUD/CarOffer/Car1"), entry == 1);
    ASSERT_TRUE(w.Click("HUD/CarOffer/ClaimButton"));
    EXPECT_EQ(Data_GP::AdType(), 3);
    // The click above only asks for the ad; this call stands for its reward and names the car
    // itself.
    w.garage().OnLevelCompleteCarUnlockClaimClicked(1);
    EXPECT_EQ(kw::PlayerPrefs::GetInt("Car1"), 1);
    EXPECT_EQ(kw::PlayerPrefs::GetInt("PlayerIndex"), 1);
    EXPECT_FALSE(w.Shown("HUD/CarOffer/ClaimButton"));
    // The waits of 2.9 and then 0.2 seconds bracket the step to the level-complete panel: it must
    // come between 2.9 and 3.1 seconds after the claim.
    w.tw.RunSeconds(2.9);
    EXPECT_FALSE(w.Shown("HUD/LevelComplete"));
    w.tw.RunSeconds(0.2);
    EXPECT_FALSE(w.Shown("HUD/CarOffer"));
    EXPECT_TRUE(w.Shown("HUD/LevelComplete"));
  }
}

TEST(CarOffer, DeclineOrALaterEntryEndsTheLevelWithoutACar) {
  {
    // The inner scope ends this world before the next one is built, as both are reached through
    // the same singletons.
    HudWorld w;
    LevelScript::Instance()->carNumLevelEnd = 2;
    w.garage().ShowCarUnlockPanel();
    ASSERT_TRUE(w.Click("HUD/CarOffer/NoThanksButton"));
    w.tw.Frames(1);
    EXPECT_FALSE(w.Shown("HUD/CarOffer"));
    EXPECT_TRUE(w.Shown("HUD/LevelComplete"));
    EXPECT_EQ(kw::PlayerPrefs::GetInt("Car2"), 0);
  }

  // Entry 2 is the last of the default three-level catalogue, so it is a valid level that merely
  // lies past the two with an offer.
  HudWorld later({{"currentLevelPref", 2}});
  later.garage().ShowCarUnlockPanel();
  later.tw.Frames(1);
  EXPECT_FALSE(later.Shown("HUD/CarOffer"));
  EXPECT_TRUE(later.Shown("HUD/LevelComplete")) << "no offer at a later entry, but the level ends";
}

}  // namespace
