#include "scenes/hud/DamagedStoreNotice.h"

#include <filesystem>

#include "engine_api/BackKey.h"
#include "engine_api/UI.h"
#include "scenes/hud/HudWidgets.h"

kw::GameObject* ShowDamagedStoreNotice(kw::World& world, const std::string& keptAt) {
  kw::GameObject* root = world.CreateGameObject("DamagedStoreNotice");
  kw::RectTransform::Ensure(*root);
  auto* canvas = root->AddComponent<kw::Canvas>();
  canvas->sortingOrder = 100;  // over every screen, the loading panel included
  canvas->referenceResolution = {1080, 1920};
  canvas->matchWidthOrHeight = 1.0f;
  world.DontDestroyOnLoad(root);

  // Only the card takes touches: the screen under it stays playable around it.
  kw::GameObject* card = hud::Node(world, root, "Card", {{0, -520}, {980, 480}, {0.5f, 1}});
  hud::AddCard(card);
  hud::AddImage(hud::Node(world, card, "Warning", {{-410, 170}, {80, 80}}), kw::Color::White(),
                "WarningBadge")
      ->raycastTarget = false;
  hud::Label(world, card, "Title", "Your case file was damaged", {{40, 170}, {760, 80}}, 50,
             hud::Rgba(242, 201, 76));
  kw::Text* body = hud::AddText(
      hud::Node(world, card, "Text", {{0, 20}, {900, 200}}),
      // The kept file's name on a line of its own, so it is not broken inside.
      "The saved progress could not be read, so the game starts afresh. The damaged file is "
      "kept beside the saves:\n" + std::filesystem::path(keptAt).filename().string(),
      40, kw::Color::White());
  body->bestFit = true;
  body->resizeTextMaxSize = 40;
  body->resizeTextMinSize = 24;
  kw::Button* ok = hud::MakeButton(world, card, "OkButton", "OK", {{0, -165}, {260, 100}},
                                   hud::Rgba(40, 170, 70));
  // Read once, gone for good: nothing brings it back in this run.
  ok->onClick.AddSceneBinding([ref = kw::Ref<kw::GameObject>(root)] {
    if (kw::GameObject* go = ref.Get()) kw::Destroy(go);
  });
  ok->gameObject().AddComponent<kw::BackKeyTarget>()->priority = 5;
  return root;
}
