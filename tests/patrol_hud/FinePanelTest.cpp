// The fine slider: the opening fine, the rounding of its amount, and the switch to the ad ticket.
#include "tests/patrol_hud/HudWorld.h"

namespace {

struct OpeningFine {
  int opening;
  int shown;      // the amount once the slider's handler has recomputed it
  bool adTicket;  // the five-times ticket is the one shown
};

class FineOpening : public ::testing::TestWithParam<OpeningFine> {};

TEST_P(FineOpening, SliderRecomputesTheOpeningFine) {
  HudWorld w;
  UIController& ui = w.ui();
  ui.fineValue = GetParam().opening;
  ui.ShowFinePanel();
  w.tw.RunSeconds(0.6);  // a switch of ticket shows its amount after half a second
  EXPECT_EQ(ui.fineValue, GetParam().shown);
  EXPECT_EQ(w.Shown("HUD/FinePanel/Ad"), GetParam().adTicket);
  EXPECT_EQ(w.Shown("HUD/FinePanel/Simple"), !GetParam().adTicket);
  const char* amount = GetParam().adTicket ? "HUD/FinePanel/Ad/Ticket/Amount"
                                           : "HUD/FinePanel/Simple/Ticket/Amount";
  EXPECT_EQ(w.TextOf(amount), std::to_string(GetParam().shown));
}

// 32-bit products rounded up: 0.15 x 100 is a hair above 15, and 0.6 lands on the ad line.
INSTANTIATE_TEST_SUITE_P(RoundingAndThreshold, FineOpening,
                         ::testing::Values(OpeningFine{15, 16, false}, OpeningFine{27, 28, false},
                                           OpeningFine{30, 31, false}, OpeningFine{54, 55, false},
                                           OpeningFine{60, 301, true}));

TEST(FinePanel, TicketsGrowWithTheSliderAndTheAmountFollowsBothWays) {
  HudWorld w;
  UIController& ui = w.ui();
  ui.fineValue = 40;
  ui.ShowFinePanel();
  EXPECT_TRUE(w.Shown("HUD/FinePanel"));
  EXPECT_NEAR(w.Find("HUD/FinePanel/Simple/Ticket")->transform().localScale().x, 1.16f, 1e-5f);
  EXPECT_EQ(w.TextOf("HUD/FinePanel/Simple/Ticket/Amount"), "40");

  ui.fineSlider->SetValue(1.0f);
  w.tw.RunSeconds(0.6);
  EXPECT_TRUE(w.Shown("HUD/FinePanel/Ad"));
  EXPECT_EQ(ui.fineValue, 500);
  EXPECT_NEAR(w.Find("HUD/FinePanel/Ad/Ticket")->transform().localScale().x, 1.4f, 1e-5f);

  ui.fineSlider->SetValue(0.59f);
  EXPECT_EQ(ui.fineValue, 500) << "the plain amount shows only after the switch settles";
  w.tw.RunSeconds(0.6);
  EXPECT_TRUE(w.Shown("HUD/FinePanel/Simple"));
  EXPECT_EQ(ui.fineValue, 59);

  ui.fineSlider->SetValue(0.001f);
  EXPECT_EQ(ui.fineValue, 1) << "rounding is upward";
}

TEST(FinePanel, CollectingAddsTheFineAndDrawsTheNextOpening) {
  HudWorld w({{"cashPref", 100}});
  UIController& ui = w.ui();
  ui.fineValue = 30;
  ui.ShowFinePanel();
  ASSERT_TRUE(w.Click("HUD/FinePanel/Simple/CollectButton"));
  EXPECT_FALSE(w.Shown("HUD/FinePanel"));
  w.tw.RunSeconds(1.5);
  EXPECT_EQ(kw::PlayerPrefs::GetInt("cashPref"), 131);
  const auto& openings = ui.fineValues;
  EXPECT_NE(std::find(openings.begin(), openings.end(), ui.fineValue), openings.end());
}

}  // namespace
