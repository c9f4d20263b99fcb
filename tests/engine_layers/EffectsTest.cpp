// The scratch-card cover erased by the finger, and toasts.
#include <gtest/gtest.h>

#include "engine_api/Application.h"
#include "engine_api/Effects.h"
#include "engine_api/Input.h"
#include "engine_api/UI.h"
#include "tests/support/TestWorld.h"

using namespace kw;

TEST(ScratchCardCover, TheFingerErasesOnlyWhileInputIsOn) {
  test::TestWorld w;
  Screen::SetSize(720, 1280);
  GameObject* c = w->CreateGameObject("Canvas");
  c->AddComponent<Canvas>()->referenceResolution = Vec2(0);
  GameObject* card = w->CreateGameObject("Licence", &c->transform());
  auto* rt = card->AddComponent<RectTransform>();
  rt->sizeDelta = {400, 200};  // x 160..560, y 540..740
  card->AddComponent<Image>();
  auto* scratch = card->AddComponent<ScratchCard>();
  // Press, move and release each get a frame of their own, so the card sees a stroke from x 200 to
  // 520 at y 640, the middle of its height.
  auto drag = [&] {
    Input::InjectPointer(true, 200, 640);
    w.Frames(1);
    Input::InjectPointerMove(520, 640);
    w.Frames(1);
    Input::InjectPointer(false, 520, 640);
    w.Frames(1);
  };
  drag();
  EXPECT_EQ(scratch->progress(), 0.0f);  // input off: nothing erased
  scratch->SetInputEnabled(true);
  drag();
  const float share = scratch->progress();
  EXPECT_GT(share, 0.15f);
  // The stroke spans 320 of the card's 400 px but only part of its height, so the bounds are loose
  // and do not depend on the exact brush width.
  EXPECT_LT(share, 0.6f);  // a stroke, not the whole card
  const auto& cells = scratch->cells();
  // The corner at (160, 540) lies 40 px left of the stroke's start and 100 px above it.
  EXPECT_EQ(cells.front(), 0);  // top-left corner untouched
  // Puts the cover back, so the full reveal below starts from 0.
  scratch->Clear();
  EXPECT_EQ(scratch->progress(), 0.0f);
  scratch->RevealAll();
  EXPECT_EQ(scratch->progress(), 1.0f);
}

TEST(Toasts, TheLastToastShowsForItsLength) {
  test::TestWorld w;
  Toast::Show("Ad is Not Available,Kindly Check Your Internet.");
  ASSERT_TRUE(Toast::Current());
  EXPECT_EQ(Toast::Current()->text, "Ad is Not Available,Kindly Check Your Internet.");
  // Long enough for the toast to run out. Current() then gives null, while the history still holds
  // the entry.
  w.RunSeconds(2.5);
  EXPECT_EQ(Toast::Current(), nullptr);
  EXPECT_EQ(Toast::History().size(), 1u);
}
