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

TEST(SpriteLook, NamesPickShapeGlyphAndBadge) {
  struct Case {
    const char* sprite;
    SpriteShape shape;
    const char* glyph;
    bool glyphOnly;
    bool hasBadge;
  } cases[] = {
      {"", SpriteShape::Rect, "", false, false},
      {"SettingsIcon", SpriteShape::Rect, "\xE2\x9A\x99", true, false},  // gear, no backing
      {"CoinBadge", SpriteShape::Circle, "$", false, true},
      {"Panel_Rounded", SpriteShape::Rounded, "", false, true},
      {"CloseButton", SpriteShape::Rounded, "\xE2\x9C\x96", false, true},
      {"RewardedVideoButton", SpriteShape::Rounded, "\xE2\x96\xB6", false, true},
      {"JoystickKnob", SpriteShape::Circle, "", false, false},
      {"ToastPill", SpriteShape::Pill, "", false, false},
      {"LoadingBackground", SpriteShape::Rect, "", false, false},  // no "round" in it
  };
  for (const Case& c : cases) {
    const SpriteStyle s = SpriteStyle::For(c.sprite);
    EXPECT_EQ(s.shape, c.shape) << c.sprite;
    EXPECT_EQ(s.glyph, c.glyph) << c.sprite;
    EXPECT_EQ(s.glyphOnly, c.glyphOnly) << c.sprite;
    EXPECT_EQ(s.hasBadge, c.hasBadge) << c.sprite;
  }
  EXPECT_TRUE(SpriteStyle::For("PlayButton").bevel);
  EXPECT_EQ(SpriteStyle::For("panel").shape, SpriteStyle::For("PANEL").shape);
}

TEST(MaterialLookup, RendererColourWinsOverTheMaterialTint) {
  const Color white = Color::White();
  const Color red{0.8f, 0.1f, 0.1f, 1};

  const MaterialLook glass = MaterialLook::Resolve("Glass", white, 0);
  EXPECT_TRUE(glass.known);
  EXPECT_LT(glass.alpha, 1.0f);  // drawn in the transparent pass
  EXPECT_NE(glass.color, white);

  const MaterialLook tinted = MaterialLook::Resolve("Glass", red, 0);
  EXPECT_EQ(tinted.color, red);
  EXPECT_FLOAT_EQ(tinted.alpha, glass.alpha);

  // Sirens glow; a longer name still finds its word, any case.
  EXPECT_FLOAT_EQ(MaterialLook::Resolve("SIREN_RED_Light", white, 0).emission, 1.0f);
  EXPECT_GT(MaterialLook::Resolve("Siren_Blue", white, 0).color.b, 0.8f);

  // Unknown material: the renderer's own colour, its alpha and emission as given.
  const MaterialLook plain = MaterialLook::Resolve("Mystery", Color{0.2f, 0.3f, 0.4f, 0.5f}, 0.7f);
  EXPECT_FALSE(plain.known);
  EXPECT_EQ(plain.color, (Color{0.2f, 0.3f, 0.4f, 1}));
  EXPECT_FLOAT_EQ(plain.alpha, 0.5f);
  EXPECT_FLOAT_EQ(plain.emission, 0.7f);
  EXPECT_FLOAT_EQ(MaterialLook::Resolve("", white, 4.0f).emission, 1.0f);  // clamped
}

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

TEST(SpriteLook, PortraitsAndCarPicturesGetAStablePicturePerName) {
  struct Case {
    const char* name;
    SpritePicture picture;
  };
  for (const Case& c : std::vector<Case>{{"Portrait_Sam", SpritePicture::Bust},
                                         {"CitizenFace", SpritePicture::Bust},
                                         {"DriverAvatar", SpritePicture::Bust},
                                         {"PatrolCar_Retro", SpritePicture::Car},
                                         {"Car_3", SpritePicture::Car},
                                         {"CarIconOnCheck", SpritePicture::None},  // an icon
                                         {"LicenceCard", SpritePicture::None},
                                         {"Panel", SpritePicture::None}})
    EXPECT_EQ(SpriteStyle::For(c.name).picture, c.picture) << c.name;
  EXPECT_EQ(SpriteStyle::For("Portrait_Sam").variant, SpriteStyle::For("portrait_sam").variant);
  EXPECT_NE(SpriteStyle::For("Portrait_Sam").variant, SpriteStyle::For("Portrait_Nora").variant);
}
