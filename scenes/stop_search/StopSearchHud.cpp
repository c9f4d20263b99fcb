// The stop-and-search mode's interface: the menu with tap to play and the wardrobe, the camera
// slider with its view labels, the licence card with its touch areas and result marks, the trunk
// tick, the search and verdict buttons, the fail panel with retry, the lesson's hands, the panels
// of the search, the bomb and the shoot-out, the officer offer and the selection stage.
#include "engine_api/Animation.h"
#include "engine_api/Input.h"
#include "patrol_hud/UIController.h"
#include "presentation/UIScaleAnimation.h"
#include "presentation/WideScreenPlacement.h"
#include "scenes/hud/HudWidgets.h"
#include "scenes/stop_search/StopSearchBuilders.h"
#include "stop_search/CustomizationManager_SS.h"
#include "stop_search/LevelController_SS.h"
#include "stop_search/LicenseComponents_SS.h"
#include "stop_search/LicenseInteraction.h"
#include "stop_search/ReferenceManager_SS.h"

using hud::Place;
using hud::Rgba;

namespace {

// Calls a level handler of the level that is playing now.
std::function<void()> OnLevel(void (LevelController_SS::*handler)()) {
  // Only the handler is captured; the level is looked up at each click. A button can thus be built
  // before any level exists and serve whichever one is current. With no level the click does
  // nothing.
  return [handler] {
    if (LevelController_SS* level = LevelController_SS::Instance()) (level->*handler)();
  };
}

// Makes one of the lesson's pointing hands. The pulse is attached here, but the hand starts
// inactive and must be switched on by whoever holds the returned object.
kw::GameObject* Hand(kw::World& world, kw::GameObject* parent, const std::string& name,
                     const Place& place, float turn = 0.0f) {
  kw::GameObject* hand = hud::PointerMark(world, parent, name, place);
  // `turn` is in degrees about the z axis, so the picture spins in the plane of the screen: 90 and
  // -90 for the two slider hands, 180 for the wire hand.
  hand->transform().SetLocalEulerAngles({0, 0, turn});
  auto* bob = hand->AddComponent<UIScaleAnimation>();
  bob->scaleType = ScaleType::scaleUpDownRepeatedly;
  hand->SetActive(false);
  return hand;
}

// A result mark that starts hidden. It takes no touches, so one lying over a touch area does not
// block it.
kw::GameObject* Mark(kw::World& world, kw::GameObject* parent, const std::string& name,
                     const Place& place, kw::Color color, const std::string& sprite) {
  kw::GameObject* go = hud::Node(world, parent, name, place);
  hud::AddImage(go, color, sprite)->raycastTarget = false;
  go->SetActive(false);
  return go;
}

// A drag pad over the whole screen, under the panel's own labels: the body scanner and the
// crosshair follow its axes.
void DragPad(kw::World& world, kw::GameObject* panel) {
  // The pad must be added before the panel's labels to lie under them, so both callers make it
  // first. Its image is fully transparent but, unlike the decorative images here, keeps its
  // raycastTarget setting.
  kw::GameObject* pad = hud::Cover(world, panel, "DragPad");
  hud::AddImage(pad, {0, 0, 0, 0});
  pad->AddComponent<kw::TouchArea>();
}

// Builds the menu panel and, beside it, the play button. Most pieces get a second place through
// WideScreenPlacement for landscape screens.
void BuildMenu(kw::World& world, kw::GameObject* root, UIController* ui, ReferenceManager_SS* refs,
               CustomizationManager_SS* outfits) {
  kw::GameObject* menu = hud::Cover(world, root, "SSMenu");
  // The band only frames the title: touches pass through it. On a phone it stands under the skip
  // and settings buttons, which it covered, drawn over them; a landscape screen has them in its
  // corners, clear of the band.
  kw::GameObject* band = &hud::Panel(world, menu, "TitleBand", {{0, -510}, {1080, 260}, {0.5f, 1}},
                                     Rgba(10, 20, 40, 0.75f))->gameObject();
  band->GetComponent<kw::Image>()->raycastTarget = false;
  kw::GameObject* title = &hud::Label(world, menu, "Title", "STOP & SEARCH", {{0, -480}, {1000, 120}, {0.5f, 1}},
                                      92, Rgba(255, 215, 64))->gameObject();
  kw::GameObject* subtitle = &hud::Label(world, menu, "Subtitle", "Check the papers. Open the trunk. Trust your gut.",
                                         {{0, -580}, {1000, 70}, {0.5f, 1}}, 40, Rgba(200, 215, 240))->gameObject();
  // On a wide screen the band, title and subtitle all move up by the same 250 units (-510 to -260,
  // -480 to -230, -580 to -330), so their layout relative to each other holds. Change one and the
  // others must follow.
  WideScreenPlacement::Give(*band, {0.5f, 1}, {0, -260});
  WideScreenPlacement::Give(*title, {0.5f, 1}, {0, -230});
  WideScreenPlacement::Give(*subtitle, {0.5f, 1}, {0, -330});
  // The bottom row keeps above the banner strip, which is taller beside a landscape screen's
  // short side: there the outfits button stands beside the play button instead of under it.
  auto* outfitButton = hud::MakeButton(world, menu, "OutfitButton", "OUTFITS", {{-300, 240}, {340, 130}, {0.5f, 0}},
                                       Rgba(120, 70, 170),
                                       Call(outfits, &CustomizationManager_SS::OnMainMenuCustomizationBttnClicked));
  // At x -600 and 340 wide the button ends at -430, while the 640 wide play button starts at -320,
  // which leaves 110 units between them in the shared row.
  WideScreenPlacement::Give(outfitButton->gameObject(), {0.5f, 0}, {-600, 420});
  // The UI controller and the mode's references get the same object, so hiding the menu through
  // one hides it for the other too.
  ui->mainmenuPanel = menu;
  refs->menuPanel = menu;
  // The play button hangs from the root, not from the menu, so hiding the menu leaves it showing;
  // it has to be switched off on its own. No click action is given here, and `refs` is the way to
  // reach the button.
  refs->taptoplayBttn = hud::MakeButton(world, root, "TapToPlay", "TAP TO PLAY",
                                        {{0, 420}, {640, 170}, {0.5f, 0}}, Rgba(40, 170, 70));
  auto* pulse = refs->taptoplayBttn->gameObject().AddComponent<UIScaleAnimation>();
  pulse->scaleType = ScaleType::scaleUpDownRepeatedly;
}

// Builds the bar that moves the camera between plate, driver and trunk. The labels stand at x
// -330, 0 and 330 to mark the left, middle and right of the 800 wide slider.
void BuildSlider(kw::World& world, kw::GameObject* root, ReferenceManager_SS* refs) {
  // Above the banner strip at the bottom, where a touch is the banner's.
  kw::GameObject* bar = hud::Node(world, root, "CameraSlider", {{0, 240}, {900, 160}, {0.5f, 0}});
  WideScreenPlacement::Give(*bar, {0.5f, 0}, {0, 360});
  hud::AddImage(bar, Rgba(10, 20, 40, 0.7f), "RoundedPanel");
  kw::Slider* slider = hud::MakeSlider(world, bar, "Slider", {{0, -20}, {800, 50}});
  // Starts in the middle, under the DRIVER label, without raising a change event, so nothing
  // reacts to the slider while the interface is still being built.
  slider->SetValueWithoutNotify(0.5f);
  hud::Label(world, bar, "PlateLabel", "PLATE", {{-330, 45}, {220, 50}}, 36, Rgba(200, 215, 240));
  hud::Label(world, bar, "DriverLabel", "DRIVER", {{0, 45}, {220, 50}}, 36, Rgba(200, 215, 240));
  hud::Label(world, bar, "TrunkLabel", "TRUNK", {{330, 45}, {220, 50}}, 36, Rgba(200, 215, 240));
  // The hands are children of the bar: one shows only when both it and the bar are active.
  refs->camSliderLeftHand = Hand(world, bar, "SlideLeftHand", {{-250, 120}, {110, 110}}, 90);
  refs->camSliderRightHand = Hand(world, bar, "SlideRightHand", {{250, 120}, {110, 110}}, -90);
  bar->SetActive(false);
  // The level shows and hides the whole bar, labels and hands with the slider.
  refs->cameraSlider = bar;
}

// Makes a touchable part of the card. `area` is an output: it receives the collider, so the
// caller's reference becomes the handle for switching touches on and off.
kw::GameObject* CardItem(kw::World& world, kw::GameObject* card, const std::string& name,
                         const Place& place, kw::Ref<kw::BoxCollider2D>& area) {
  kw::GameObject* item = hud::Node(world, card, name, place);
  hud::AddImage(item, Rgba(255, 255, 255, 0.08f));
  item->AddComponent<LicenseInteraction>();
  auto* col = item->AddComponent<kw::BoxCollider2D>();
  // Off from the start, so the item cannot be picked until the collider is enabled through `area`.
  col->SetEnabled(false);
  area = col;
  return item;
}

// The outer panel fixes the place on screen and the card inside it carries the scaling animation.
// Showing the panel alone is therefore not enough to see the card, which starts at scale zero.
void BuildLicence(kw::World& world, kw::GameObject* root, ReferenceManager_SS* refs) {
  kw::GameObject* panel = hud::Node(world, root, "LicensePanel", {{0, -620}, {860, 520}, {0.5f, 1}});
  kw::GameObject* card = hud::Node(world, panel, "LicenseCard", {{0, 0}, {860, 520}});
  hud::AddImage(card, Rgba(236, 228, 200), "RoundedCard");
  hud::Panel(world, card, "Band", {{0, 215}, {860, 90}}, Rgba(30, 60, 120), "RoundedBand")->raycastTarget = false;
  hud::Label(world, card, "Heading", "DRIVING LICENCE", {{0, 215}, {800, 70}}, 46);
  // Sits on the root beside the mode's references, not on the card. The result marks and texts
  // made below are stored in its fields.
  auto* lic = root->AddComponent<LicenseComponents_SS>();

  kw::GameObject* photo = CardItem(world, card, "CharacterImage-Parent", {{-250, -20}, {260, 320}}, refs->licensePicCol);
  refs->licenseCharacterImage = hud::AddImage(hud::Node(world, photo, "Photo", {{0, 0}, {230, 290}}), kw::Color::White());
  // The photo covers most of its parent, which is the touch area, so it must let touches through.
  refs->licenseCharacterImage->raycastTarget = false;
  // The frames match the item's size and lie on top of each other, as do the two round marks, so
  // just one of each pair should be active. The plate item below follows the same scheme.
  lic->greenImageCharPic = Mark(world, photo, "GreenFrame", {{0, 0}, {260, 320}}, Rgba(40, 200, 80, 0.45f), "FrameGreen");
  lic->redImageCharPic = Mark(world, photo, "RedFrame", {{0, 0}, {260, 320}}, Rgba(220, 40, 40, 0.45f), "FrameRed");
  lic->matchImageCharPic = Mark(world, photo, "Match", {{100, 130}, {80, 80}}, Rgba(40, 200, 80), "CheckCircle");
  lic->noMatchImageCharPic = Mark(world, photo, "NoMatch", {{100, 130}, {80, 80}}, Rgba(220, 40, 40), "CrossCircle");
  refs->licCharImageHand = Hand(world, card, "PhotoHand", {{-250, -230}, {110, 110}});

  hud::Label(world, card, "NameCaption", "NAME", {{150, 110}, {440, 40}}, 30, Rgba(90, 90, 90));
  refs->licenseNameText = hud::Label(world, card, "NameText", "", {{150, 60}, {440, 60}}, 44, Rgba(20, 20, 30));
  // Both components hold the same label, so a name written through one shows for the other.
  lic->nameText = refs->licenseNameText;
  hud::Label(world, card, "IdCaption", "PLATE ON FILE", {{150, -20}, {440, 40}}, 30, Rgba(90, 90, 90));
  kw::GameObject* id = CardItem(world, card, "ID-txt", {{150, -90}, {440, 90}}, refs->licenseIDCol);
  lic->idText = hud::Label(world, id, "Text", "", {{0, 0}, {420, 80}}, 52, Rgba(20, 20, 30));
  lic->greenImageID = Mark(world, id, "GreenFrame", {{0, 0}, {440, 90}}, Rgba(40, 200, 80, 0.45f), "FrameGreen");
  lic->redImageID = Mark(world, id, "RedFrame", {{0, 0}, {440, 90}}, Rgba(220, 40, 40, 0.45f), "FrameRed");
  // With its centre at x 250 and 70 wide, the mark starts at 215, just past the plate text, whose
  // 420 wide box ends at 210.
  lic->matchImageID = Mark(world, id, "Match", {{250, 0}, {70, 70}}, Rgba(40, 200, 80), "CheckCircle");
  lic->noMatchImageID = Mark(world, id, "NoMatch", {{250, 0}, {70, 70}}, Rgba(220, 40, 40), "CrossCircle");
  refs->licIdHand = Hand(world, card, "IdHand", {{150, -200}, {110, 110}});
  hud::Label(world, card, "Hint", "Tap what you want to check", {{0, -225}, {800, 40}}, 30, Rgba(90, 90, 90));

  kw::AnimationClip show("ShowLicenseAnim_KWSS", 0.25f);
  // The card grows from nothing to 105 percent at 0.2 s and settles at full size at 0.25 s, which
  // gives a slight bounce. Depth stays at 1.
  show.Scale("", {{0.0f, {0, 0, 1}}, {0.2f, {1.05f, 1.05f, 1}}, {0.25f, {1, 1, 1}}});
  kw::AnimationClip hide("HideLicenseAnim_KWSS", 0.15f);
  // Ends at the scale where the show clip begins, so playing one after the other makes no jump.
  hide.Scale("", {{0.0f, {1, 1, 1}}, {0.15f, {0, 0, 1}}});
  refs->licenseAnimation = hud::AddAnimator(card, "LicenseCardController", {std::move(hide), std::move(show)});
  // Puts the card in the hidden clip's final state by hand, so it is not seen before the show clip
  // plays.
  card->transform().SetLocalScale({0, 0, 1});
  refs->licensePanel = panel;
}

void BuildVerdict(kw::World& world, kw::GameObject* root, ReferenceManager_SS* refs) {
  // The verdict buttons clear the banner strip; on a landscape screen they stand higher so the
  // lesson's hand under the arrest button clears it too. The trunk's tick and its caption stay
  // over the buttons.
  refs->trunkOkUI = Mark(world, root, "TrunkOk", {{330, 620}, {150, 150}, {0.5f, 0}}, Rgba(40, 200, 80), "CheckCircle");
  WideScreenPlacement::Give(*refs->trunkOkUI.Get(), {0.5f, 0}, {330, 720});
  hud::Label(world, refs->trunkOkUI.Get(), "Text", "TRUNK CLEAR", {{0, -100}, {300, 50}}, 34, Rgba(120, 255, 140));
  // The search button overlaps the arrest and release buttons, which share its height of 380, so
  // it must not be active together with them. All three start hidden and get no click action here.
  refs->searchSuspectBttn = hud::MakeButton(world, root, "SearchButton", "SEARCH DRIVER",
                                            {{0, 380}, {600, 150}, {0.5f, 0}}, Rgba(230, 140, 30));
  refs->searchSuspectBttn->gameObject().SetActive(false);
  // Arrest spans x -430 to -30 and release 30 to 430, which leaves a gap of 60 around the middle.
  refs->arrestButton = hud::MakeButton(world, root, "ArrestButton", "ARREST", {{-230, 380}, {400, 160}, {0.5f, 0}},
                                       Rgba(200, 50, 50));
  refs->releaseButton = hud::MakeButton(world, root, "ReleaseButton", "RELEASE", {{230, 380}, {400, 160}, {0.5f, 0}},
                                        Rgba(40, 150, 80));
  refs->arrestButton->gameObject().SetActive(false);
  refs->releaseButton->gameObject().SetActive(false);
  refs->arrestBttnHand = Hand(world, root, "ArrestHand", {{-230, 230}, {120, 120}, {0.5f, 0}});
  WideScreenPlacement::Give(refs->arrestButton->gameObject(), {0.5f, 0}, {-230, 500});
  WideScreenPlacement::Give(refs->releaseButton->gameObject(), {0.5f, 0}, {230, 500});
  // The hand keeps 150 units below the arrest button in both layouts: 230 under 380 upright, 350
  // under 500 on a wide screen. Move the two together.
  WideScreenPlacement::Give(*refs->arrestBttnHand.Get(), {0.5f, 0}, {-230, 350});

  // The retry button is a child of this panel, so it can be seen only while the panel is shown.
  kw::GameObject* fail = hud::Cover(world, root, "LevelFailPanel");
  hud::AddImage(fail, Rgba(40, 5, 5, 0.85f), "FullscreenOverlay");
  hud::Label(world, fail, "Title", "CASE LOST", {{0, 300}, {900, 150}}, 110, Rgba(255, 90, 80));
  hud::Label(world, fail, "Line", "That one got away. Shake it off and take the stop again.",
             {{0, 120}, {900, 120}}, 44);
  refs->retryButton = hud::MakeButton(world, fail, "RetryButton", "RETRY", {{0, -150}, {480, 160}}, Rgba(230, 140, 30));
  fail->SetActive(false);
  refs->levelFailPanel = fail;
}

// Builds the panels that belong to a single task and hands them out through `links` rather than
// the mode's references, so level contents can be wired to them. Each whole panel starts hidden.
void BuildTaskPanels(kw::World& world, kw::GameObject* root, StopSearchHudLinks& links) {
  // Body search.
  kw::GameObject* search = hud::Cover(world, root, "SearchPanel");
  // Comes first so that the title, hint and meter made afterwards lie above the pad.
  DragPad(world, search);
  hud::Label(world, search, "Title", "BODY SEARCH", {{0, -200}, {900, 100}, {0.5f, 1}}, 70, Rgba(255, 215, 64));
  links.searchSign = &hud::Label(world, search, "DragHint", "Drag the scanner over the driver",
                                 {{0, 300}, {900, 80}, {0.5f, 0}}, 44)->gameObject();
  // The meter and the two marks keep to the screen's sides: the driver stands in the middle.
  kw::GameObject* meter = hud::Node(world, search, "Meter", {{-200, 260}, {180, 180}, {1, 0}});
  hud::AddImage(meter, Rgba(20, 20, 30, 0.7f), "Circle")->raycastTarget = false;
  links.searchMeter = hud::AddImage(hud::Node(world, meter, "Fill", {{0, 0}, {160, 160}}), Rgba(80, 220, 120), "RadialRing");
  // A filled radial image draws the part of the ring given by its fill amount: 0 is empty, 0.25 a
  // quarter, 1 the full circle. The 160 wide ring leaves a 10 unit rim of the 180 wide disc
  // visible around it.
  links.searchMeter->type = kw::ImageType::Filled;
  links.searchMeter->fillMethod = kw::FillMethod::Radial360;
  links.searchMeter->SetFillAmount(0.0f);
  links.searchMeter->raycastTarget = false;
  links.questionGun = hud::Panel(world, search, "GunMark", {{170, 0}, {150, 150}, {0, 0.5f}}, Rgba(30, 30, 40, 0.8f), "QuestionMark");
  links.questionKnife = hud::Panel(world, search, "KnifeMark", {{-170, 0}, {150, 150}, {1, 0.5f}}, Rgba(30, 30, 40, 0.8f), "QuestionMark");
  // The marks lie over the drag pad; if they took touches, a drag starting on one would not reach
  // it.
  links.questionGun->raycastTarget = links.questionKnife->raycastTarget = false;
  search->SetActive(false);
  links.searchPanel = search;

  // Bomb.
  kw::GameObject* bomb = hud::Cover(world, root, "BombPanel");
  links.bombObjective = &hud::Label(world, bomb, "Objective", "DEFUSE IT! Cut the wires in this order:",
                                    {{0, -220}, {980, 90}, {0.5f, 1}}, 46, Rgba(255, 90, 80))->gameObject();
  // The three chips are children of the strip, so hiding the strip hides them with it.
  links.bombColorStrip = hud::Node(world, bomb, "ColorInstruction", {{0, -330}, {600, 120}, {0.5f, 1}});
  hud::AddImage(links.bombColorStrip, Rgba(10, 10, 20, 0.8f), "RoundedPanel")->raycastTarget = false;
  for (int k = 0; k < 3; ++k) {
    // The chips are centred at x -180, 0 and 180. At 150 wide they leave gaps of 30 and span -255
    // to 255, inside the 600 wide strip.
    kw::Image* field = hud::Panel(world, links.bombColorStrip, "Color" + std::to_string(k),
                                  {{-180.0f + 180.0f * k, 0}, {150, 90}}, kw::Color::White(), "RoundedChip");
    field->raycastTarget = false;
    hud::Label(world, &field->gameObject(), "Step", std::to_string(k + 1), {{0, 0}, {100, 80}}, 50, Rgba(20, 20, 20));
    // Pushed in step order: entry 0 is the wire to cut first and carries the number 1. The chips
    // are plain white here, so their colours must be set through this list.
    links.bombColorImages.push_back(field);
  }
  links.wireHand = Hand(world, bomb, "WireHand", {{0, -470}, {130, 130}, {0.5f, 1}}, 180);
  bomb->SetActive(false);
  links.bombPanel = bomb;

  // Shoot-out.
  kw::GameObject* shoot = hud::Cover(world, root, "ShootPanel");
  DragPad(world, shoot);
  // The title and the hint sit on dark pills: the street behind them is bright pavement and sky.
  kw::GameObject* title = hud::Node(world, shoot, "Title", {{0, -200}, {620, 120}, {0.5f, 1}});
  hud::AddImage(title, Rgba(8, 12, 24, 0.8f), "CounterPill")->raycastTarget = false;
  hud::Label(world, title, "Text", "TAKE THE SHOT", {{0, 0}, {580, 100}}, 70, Rgba(255, 110, 95));
  links.aimHint = hud::Node(world, shoot, "AimHint", {{0, 300}, {900, 100}, {0.5f, 0}});
  hud::AddImage(links.aimHint, Rgba(8, 12, 24, 0.72f), "CounterPill")->raycastTarget = false;
  hud::Label(world, links.aimHint, "Text", "Drag to put the crosshair on the gunman", {{0, 0}, {860, 80}}, 44);
  // Hidden separately from the panel: opening the shoot-out does not bring up the hint, which must
  // be activated itself. The search panel's drag hint, by contrast, appears with its panel.
  links.aimHint->SetActive(false);
  kw::GameObject* aim = hud::Node(world, shoot, "AimMeter", {{0, 480}, {180, 180}, {0.5f, 0}});
  hud::AddImage(aim, Rgba(20, 20, 30, 0.7f), "Circle")->raycastTarget = false;
  // Works like the search meter: an empty ring that fills as its amount goes from 0 to 1.
  links.aimMeter = hud::AddImage(hud::Node(world, aim, "Fill", {{0, 0}, {160, 160}}), Rgba(255, 90, 80), "RadialRing");
  links.aimMeter->type = kw::ImageType::Filled;
  links.aimMeter->fillMethod = kw::FillMethod::Radial360;
  links.aimMeter->SetFillAmount(0.0f);
  links.aimMeter->raycastTarget = false;
  shoot->SetActive(false);
  links.shootPanel = shoot;
}

// Builds two separate full-screen panels, the offer at a level's end and the selection stage
// opened from the menu. Both are handed to `outfits`, whose methods answer most of their buttons.
void BuildOutfits(kw::World& world, kw::GameObject* root, const StopSearchContent& content,
                  CustomizationManager_SS* outfits) {
  // The offer after an arrest.
  kw::GameObject* offer = hud::Cover(world, root, "OfficerOffer");
  hud::AddImage(offer, Rgba(10, 20, 40, 0.88f), "FullscreenOverlay");
  hud::Label(world, offer, "Title", "NEW UNIFORM!", {{0, 620}, {900, 140}}, 96, Rgba(255, 215, 64));
  // One preview per officer variant, in the same order, so a variant's number is also the index of
  // its preview. They share one place and start hidden; one at a time should be shown.
  for (std::size_t i = 0; i < content.officerVariants.size(); ++i) {
    kw::GameObject* preview = hud::Node(world, offer, "Preview" + std::to_string(i), {{0, 170}, {520, 640}});
    // The sprite is looked up by the variant's name, so renaming a variant in the content needs a
    // portrait under the new name as well.
    hud::AddImage(preview, kw::Color::White(), "OfficerPortrait_" + content.officerVariants[i].name)->raycastTarget = false;
    hud::Label(world, preview, "Name", content.officerVariants[i].name, {{0, -370}, {700, 80}}, 56);
    preview->SetActive(false);
    outfits->policeLadiesLevelCompletePanel.emplace_back(preview);
  }
  // The click only asks for a reward. Its code marks the request as coming from the level's end;
  // the stage's claim button uses OfficerVariantMenu instead, which keeps the two flows apart.
  outfits->offerClaimBttn = &hud::MakeButton(world, offer, "ClaimButton", "WATCH AD & WEAR IT",
                                             {{0, -400}, {700, 160}}, Rgba(120, 70, 170), RequestReward(RewardCode::OfficerVariantLevelEnd))->gameObject();
  outfits->offerNoThanksBttn = &hud::MakeButton(world, offer, "NoThanksButton", "No thanks", {{0, -600}, {420, 110}},
                                                Rgba(90, 90, 110),
                                                Call(outfits, &CustomizationManager_SS::OnLevelCompletePoliceLadyCustNoThanksClicked))
                                    ->gameObject();
  kw::GameObject* fireworks = world.CreateGameObject("Fireworks", &offer->transform());
  // The object is made by the world rather than a HUD helper, so its RectTransform is ensured
  // here. The stage's particles below need the same.
  kw::RectTransform::Ensure(*fireworks);
  fireworks->SetActive(false);
  outfits->fireworks = fireworks;
  offer->SetActive(false);
  outfits->levelCompleteCustomizationPanel = offer;

  // The selection stage's panel: the figures stand in the 3D picture between its two bands.
  kw::GameObject* stage = hud::Cover(world, root, "OutfitStage");
  // A band's offset is half its height, which puts its outer side on the screen's edge: 170 for
  // 340 at the top, 250 for 500 at the bottom.
  hud::Panel(world, stage, "TopBand", {{0, -170}, {1080, 340}, {0.5f, 1}}, Rgba(10, 20, 40, 0.85f))->raycastTarget = false;
  hud::Panel(world, stage, "BottomBand", {{0, 250}, {1080, 500}, {0.5f, 0}}, Rgba(10, 20, 40, 0.85f))->raycastTarget = false;
  hud::Label(world, stage, "Title", "OFFICER OUTFITS", {{0, -150}, {900, 120}, {0.5f, 1}}, 84, Rgba(255, 215, 64));
  // Captures by reference, which holds because the lambda is used only inside this function. It
  // returns the button's whole object, so that what `outfits` stores can be shown and hidden.
  auto button = [&](const char* name, const char* label, Place place, kw::Color color, std::function<void()> click) {
    return kw::Ref<kw::GameObject>(&hud::MakeButton(world, stage, name, label, place, color, std::move(click))->gameObject());
  };
  outfits->mmcPreviousBttn = button("PreviousButton", "<", {{-420, 0}, {150, 150}, {0.5f, 0.5f}}, Rgba(60, 90, 150),
                                    Call(outfits, &CustomizationManager_SS::OnMMCPreviousClicked));
  outfits->mmcNextBttn = button("NextButton", ">", {{420, 0}, {150, 150}, {0.5f, 0.5f}}, Rgba(60, 90, 150),
                                Call(outfits, &CustomizationManager_SS::OnMMCNextClicked));
  // The wear button, the claim button and the IN USE tag share the spot at height 330. They stand
  // for different states of the outfit on view, so only one of them should be active at a time.
  outfits->mmcSelectBttn = button("SelectButton", "WEAR", {{0, 330}, {460, 150}, {0.5f, 0}}, Rgba(40, 170, 70),
                                  Call(outfits, &CustomizationManager_SS::OnMMCSelectClicked));
  outfits->mmcClaimBttn = button("ClaimButton", "WATCH AD & UNLOCK", {{0, 330}, {640, 150}, {0.5f, 0}},
                                 Rgba(120, 70, 170), RequestReward(RewardCode::OfficerVariantMenu));
  kw::GameObject* dressed = hud::Node(world, stage, "InUse", {{0, 330}, {460, 120}, {0.5f, 0}});
  hud::AddImage(dressed, Rgba(20, 20, 28, 0.92f), "TagPill")->raycastTarget = false;
  hud::Label(world, dressed, "Text", "IN USE", {{0, 0}, {400, 100}}, 56, Rgba(120, 255, 140));
  outfits->mmcDressedBttn = dressed;
  // The returned reference is dropped: the back button shows and hides with the stage and is not
  // stored in `outfits`.
  button("CloseButton", "BACK", {{0, 130}, {360, 120}, {0.5f, 0}}, Rgba(90, 90, 110),
         Call(outfits, &CustomizationManager_SS::OnMainMenuCustomizationPanelClosed));
  kw::GameObject* sparkle = world.CreateGameObject("Particles", &stage->transform());
  kw::RectTransform::Ensure(*sparkle);
  sparkle->SetActive(false);
  outfits->particles = sparkle;
  stage->SetActive(false);
  outfits->mainMenuCustomizationPanel = stage;
}

}  // namespace

// Creates the components that hold the references first, then lets each builder fill in its share,
// and last makes the announcement panels.
StopSearchHudLinks BuildStopSearchHud(kw::World& world, const SharedHud& shared,
                                      const StopSearchContent& content,
                                      std::vector<kw::GameObject*>& unlockPanels) {
  StopSearchHudLinks links;
  kw::GameObject* root = shared.root;
  UIController* ui = shared.ui;
  // Both components must exist before the builders run, since these write straight into their
  // fields. The references live on the shared HUD root, the outfits on an object of their own.
  links.refs = root->AddComponent<ReferenceManager_SS>();
  links.outfits = world.CreateGameObject("OfficerOutfits")->AddComponent<CustomizationManager_SS>();
  // Equals the number of previews BuildOutfits adds, so numbers from 0 up to one less than this
  // are valid indexes for both.
  links.outfits->numOfPoliceLadies = static_cast<int>(content.officerVariants.size());

  BuildLicence(world, root, links.refs);
  BuildTaskPanels(world, root, links);
  BuildSlider(world, root, links.refs);
  BuildVerdict(world, root, links.refs);
  BuildMenu(world, root, ui, links.refs, links.outfits);
  // Comes after the other builders, so the full-screen outfit panels follow the controls they
  // cover among the root's children.
  BuildOutfits(world, root, content, links.outfits);

  // Drops whatever the caller's list held and gives it one null entry per level. With three levels
  // where only the second has an announcement, the result is null, panel, null.
  unlockPanels.assign(content.levels.size(), nullptr);
  for (std::size_t i = 0; i < content.levels.size(); ++i) {
    // Skipping here leaves the entry null and also guards the dereference of the optional text
    // below.
    if (!content.levels[i].newUnlockPanel) continue;
    kw::GameObject* panel = hud::Cover(world, root, "NewUnlockPanel" + std::to_string(i));
    hud::AddImage(panel, Rgba(10, 20, 40, 0.9f), "FullscreenOverlay");
    hud::Label(world, panel, "Title", "WELL DONE, OFFICER!", {{0, 420}, {960, 140}}, 84, Rgba(255, 215, 64));
    hud::Label(world, panel, "Text", *content.levels[i].newUnlockPanel, {{0, 150}, {900, 260}}, 54);
    // Goes through OnLevel because no level needs to be running yet when this button is built.
    hud::MakeButton(world, panel, "NextButton", "NEXT", {{0, -250}, {440, 160}}, Rgba(40, 170, 70),
                    OnLevel(&LevelController_SS::OnNewUnlockPanelNextClicked));
    panel->SetActive(false);
    // Stored under the level's own index, so the list can be read side by side with
    // content.levels.
    unlockPanels[i] = panel;
  }
  // The links are plain pointers to objects created through the world; copying the struct does not
  // copy the panels.
  return links;
}
