// How names from the content turn into looks and keys: sprite names, material names, rich-text
// labels, and the keys the desktop player presses.
#include <gtest/gtest.h>

#include <vector>

#include <SDL2/SDL.h>

#include "desktop/InputBridge.h"
#include "desktop/MaterialLook.h"
#include "desktop/SpriteStyle.h"
#include "desktop/UiDrawer.h"

using kw::Color;
using kw::KeyCode;
using namespace kw::desktop;

// Looks come from the table by exact name: no word in a name picks a look any more.
TEST(SpriteLook, ShippedNamesPickShapeIconAndBadge) {
  // What one sprite name must turn into. The known flag tells a name with a look from one that
  // fell back to the default.
  struct Case {
    const char* sprite;
    bool known;
    SpriteShape shape;
    SpriteIcon icon;
    bool hasBadge;
  } cases[] = {
      {"", true, SpriteShape::Rect, SpriteIcon::None, false},
      {"Coin", true, SpriteShape::None, SpriteIcon::Coin, false},
      {"Button", true, SpriteShape::Rounded, SpriteIcon::None, false},
      {"RoundedPanel", true, SpriteShape::Card, SpriteIcon::None, true},
      {"VideoBadge", true, SpriteShape::Circle, SpriteIcon::Play, true},
      {"StarFilled", true, SpriteShape::None, SpriteIcon::Star, false},
      {"StarEmpty", true, SpriteShape::None, SpriteIcon::StarEmpty, false},
      {"JoystickKnob", true, SpriteShape::Circle, SpriteIcon::None, false},
      {"coin", false, SpriteShape::Rect, SpriteIcon::None, false},          // exact names only
      {"CoinButtonPanel", false, SpriteShape::Rect, SpriteIcon::None, false},  // no word matching
  };
  for (const Case& c : cases) {
    // An unknown name still gives a usable style, a plain rectangle without icon or badge. The
    // empty name gives the same values, so only the known flag tells the two apart.
    const SpriteStyle s = SpriteStyle::For(c.sprite);
    EXPECT_EQ(s.known, c.known) << c.sprite;
    EXPECT_EQ(s.shape, c.shape) << c.sprite;
    EXPECT_EQ(s.icon, c.icon) << c.sprite;
    EXPECT_EQ(s.hasBadge, c.hasBadge) << c.sprite;
  }
  EXPECT_TRUE(SpriteStyle::For("Button").bevel);
}

// White on the renderer counts as no colour chosen, and the material's own tint is used. Other
// colours replace the tint but leave the material's glow alone.
TEST(MaterialLookup, RendererColourWinsOverTheMaterialTint) {
  const Color white = Color::White();
  const Color red{0.8f, 0.1f, 0.1f, 1};

  const MaterialLook beam = MaterialLook::Resolve("RadarBeam", white, 0);
  EXPECT_TRUE(beam.known);
  EXPECT_FLOAT_EQ(beam.emission, 1.0f);
  // White went in, so a different colour coming out shows that the material's tint was used.
  EXPECT_NE(beam.color, white);

  const MaterialLook tinted = MaterialLook::Resolve("RadarBeam", red, 0);
  EXPECT_EQ(tinted.color, red);
  EXPECT_FLOAT_EQ(tinted.emission, 1.0f);  // the material still glows

  // Unknown material (no word matching: "RadarBeamX" is not "RadarBeam"): the renderer's own
  // colour, its alpha and emission as given.
  const MaterialLook plain = MaterialLook::Resolve("RadarBeamX", Color{0.2f, 0.3f, 0.4f, 0.5f}, 0.7f);
  EXPECT_FALSE(plain.known);
  // The opacity moves out of the colour into its own field: alpha 0.5 goes in, the colour comes
  // back with 1, and the look's alpha holds the 0.5.
  EXPECT_EQ(plain.color, (Color{0.2f, 0.3f, 0.4f, 1}));
  EXPECT_FLOAT_EQ(plain.alpha, 0.5f);
  EXPECT_FLOAT_EQ(plain.emission, 0.7f);
  // An emission of 4 comes back as 1, the upper limit.
  EXPECT_FLOAT_EQ(MaterialLook::Resolve("", white, 4.0f).emission, 1.0f);  // clamped
}

// An opening angle bracket is not enough to make a tag. "speed < 120 and > 90" has both brackets
// and stays whole, and "<b unterminated" stays because it is not closed.
TEST(RichText, TagsAreDroppedAndOtherAnglesKept) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"<b>Fine</b> $50", "Fine $50"},
      {"<color=#FF0000>Wanted</color>", "Wanted"},
      {"<size=40>Level</size> <i>5</i>", "Level 5"},
      {"speed < 120 and > 90", "speed < 120 and > 90"},
      {"<b unterminated", "<b unterminated"},
  };
  for (const Case& c : cases) EXPECT_EQ(UiDrawer::StripRichText(c.in), c.out) << c.in;
}

// Several physical keys may share a game key, as the keypad's Enter gives Return. A key the game
// has no use for, such as Caps Lock, gives None rather than a neighbouring value.
TEST(DesktopKeys, SdlKeysMapToTheGameKeys) {
  struct Case {
    SDL_Keycode sdl;
    KeyCode key;
  } cases[] = {
      {SDLK_a, KeyCode::A},           {SDLK_d, KeyCode::D},
      {SDLK_z, KeyCode::Z},           {SDLK_0, KeyCode::Alpha0},
      {SDLK_9, KeyCode::Alpha9},      {SDLK_F1, KeyCode::F1},
      {SDLK_F12, KeyCode::F12},       {SDLK_SPACE, KeyCode::Space},
      {SDLK_ESCAPE, KeyCode::Escape}, {SDLK_LEFT, KeyCode::LeftArrow},
      {SDLK_RIGHT, KeyCode::RightArrow}, {SDLK_KP_ENTER, KeyCode::Return},
      {SDLK_CAPSLOCK, KeyCode::None},
  };
  for (const Case& c : cases) EXPECT_EQ(KeyFromSdl(c.sdl), c.key) << SDL_GetKeyName(c.sdl);
}

// The picture kind and the model come from the table entry, while the variant differs between two
// portraits.
TEST(SpriteLook, PortraitsAndCarPicturesGetAStablePicturePerName) {
  EXPECT_EQ(SpriteStyle::For("Portrait_Sam").picture, SpritePicture::Bust);
  EXPECT_EQ(SpriteStyle::For("PatrolCarPic2").picture, SpritePicture::Car);
  EXPECT_EQ(SpriteStyle::For("PatrolCarPic2").model, "car.police.suv");
  // Two separate lookups must agree, or a portrait could change its face from one lookup to the
  // next.
  EXPECT_EQ(SpriteStyle::For("Portrait_Sam").variant, SpriteStyle::For("Portrait_Sam").variant);
  // Holds for this pair of names. Changing how variants are derived could make the two meet and
  // fail here.
  EXPECT_NE(SpriteStyle::For("Portrait_Sam").variant, SpriteStyle::For("Portrait_Nora").variant);
}
