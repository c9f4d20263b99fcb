#include "engine_api/Effects.h"
#include "patrol/ScanManager.h"
#include "patrol_hud/UIController.h"
#include "scenes/hud/HudWidgets.h"
#include "scenes/patrol/HudPatrolParts.h"
#include "stop_search/LicenseInteraction.h"

using hud::Place;
using hud::Rgba;

namespace {

kw::GameObject* Ticket(kw::World& world, kw::GameObject* parent, const char* title, kw::Color color,
                       kw::Ref<kw::Text>& amount) {
  // High enough that the ticket grown to 1.4 times at the top of the slider stays clear of it.
  kw::GameObject* ticket = hud::Node(world, parent, "Ticket", {{0, 300}, {600, 420}});
  hud::AddImage(ticket, color, "Ticket");
  hud::Label(world, ticket, "Title", title, {{0, 140}, {560, 80}}, 44, kw::Color::Black());
  amount = hud::Label(world, ticket, "Amount", "0", {{0, -20}, {560, 160}}, 110, Rgba(160, 20, 20));
  return ticket;
}

// A licence detail the player can point at once the licence looks suspicious.
kw::Ref<kw::Image> Detail(kw::World& world, kw::GameObject* card, const char* name, const char* caption,
                          float y, std::vector<kw::Ref<kw::Text>>& texts) {
  kw::GameObject* go = hud::Node(world, card, name, {{120, y}, {560, 90}});
  auto* area = hud::AddImage(go, Rgba(255, 255, 255, 0.06f));
  area->SetEnabled(false);
  area->raycastTarget = false;
  go->AddComponent<LicenseInteraction>();
  hud::Label(world, go, "Caption", caption, {{-200, 30}, {160, 30}}, 22, Rgba(70, 70, 90));
  kw::Text* value = hud::AddText(hud::Cover(world, go, "Value"), "", 40, kw::Color::Black());
  value->raycastTarget = false;
  texts.emplace_back(value);
  return area;
}

}  // namespace

void BuildHudFineAndLicense(kw::World& world, const SharedHud& shared) {
  UIController* ui = shared.ui;

  // Fine: slide to set it; past the line the ticket turns into a five-times ad ticket.
  kw::GameObject* fine = hud::Cover(world, shared.root, "FinePanel");
  // Darker than the other covers: the driver's buttons stay up behind the ticket, and at 70 % they
  // read as a second row of live buttons around the collect button.
  hud::AddImage(fine, Rgba(0, 0, 0, 0.88f));
  // Title, ticket, slider and collect button on the one card every panel uses.
  hud::AddImage(hud::Node(world, fine, "Card", {{0, 140}, {1000, 1400}}), kw::Color::White(), "Card")
      ->raycastTarget = false;
  hud::Label(world, fine, "Title", "WRITE A TICKET", {{0, 760}, {900, 110}}, 72, Rgba(255, 215, 64));
  kw::GameObject* simple = hud::Cover(world, fine, "Simple");
  ui->simpleTicket = Ticket(world, simple, "SPEEDING TICKET", Rgba(250, 245, 220), ui->simpleFineText);
  hud::MakeButton(world, simple, "CollectButton", "COLLECT", {{0, -420}, {480, 150}},
                  Rgba(40, 170, 70), [] {
                    if (UIController* hud = UIController::Instance()) hud->OnCollectFineClicked();
                    if (ScanManager* scan = ScanManager::Instance()) scan->OnFineSuspect();
                  });
  kw::GameObject* ad = hud::Cover(world, fine, "Ad");
  ui->adTicket = Ticket(world, ad, "PREMIUM TICKET x5", Rgba(255, 225, 120), ui->adFineText);
  auto* adCollect = hud::MakeAdButton(world, ad, "AdCollectButton", "WATCH AD & COLLECT",
                                      {{0, -420}, {640, 150}}, RequestReward(RewardCode::CollectFine));
  kw::AnimationClip grow("CollectFineBttnAnim1", 0.5f);
  grow.Scale("", {{0.0f, {0.6f, 0.6f, 1}}, {0.5f, {1.1f, 1.1f, 1}}});
  kw::AnimationClip wobble("CollectFineBttnAnim2", 0.8f, true);
  wobble.Scale("", {{0.0f, {1.1f, 1.1f, 1}}, {0.4f, {1.0f, 1.0f, 1}}, {0.8f, {1.1f, 1.1f, 1}}});
  hud::AddClips(&adCollect->gameObject(), {grow, wobble}, false);
  ui->adCollectFineAnim = &adCollect->gameObject();
  ad->SetActive(false);
  ui->simpleFineParent = simple;
  ui->adFineParent = ad;
  ui->fineSlider = hud::MakeSlider(world, fine, "FineSlider", {{0, -200}, {800, 70}});
  hud::Label(world, fine, "SliderHint", "Slide to set the fine", {{0, -280}, {800, 60}}, 36);
  fine->SetActive(false);
  ui->finePanel = fine;

  // Licence: approve it, or mark it suspicious and point at the wrong detail.
  kw::GameObject* licence = hud::Cover(world, shared.root, "LicensePanel");
  hud::AddImage(licence, Rgba(0, 0, 0, 0.7f));
  kw::GameObject* card = hud::Node(world, licence, "Card", {{0, 420}, {900, 560}});
  hud::AddImage(card, Rgba(235, 240, 250), "LicenceCard");
  hud::Label(world, card, "Header", "DRIVING LICENCE", {{0, 220}, {800, 80}}, 48, Rgba(30, 60, 140));
  kw::GameObject* photo = hud::Node(world, card, "Photo", {{-300, -20}, {220, 280}});
  ui->characterImage.emplace_back(hud::AddImage(photo, Rgba(170, 185, 210), "Portrait"));
  ui->nameCollider = Detail(world, card, "Name-txt", "NAME", 80, ui->licenseName);
  ui->dateCollder = Detail(world, card, "ExpiryDate-txt", "VALID UNTIL", -40, ui->licenseExpiryDate);
  // The hologram strip scratches off to show the seal.
  kw::GameObject* seal = hud::Node(world, card, "Hologram", {{120, -180}, {560, 110}});
  hud::AddImage(seal, Rgba(120, 200, 160), "HologramSeal")->raycastTarget = false;
  kw::GameObject* scratch = hud::Cover(world, seal, "Scratch");
  hud::AddImage(scratch, Rgba(190, 190, 190))->raycastTarget = true;
  scratch->AddComponent<kw::ScratchCard>()->coverSprite = "ScratchCover";
  ui->scratchCard = scratch;

  kw::GameObject* bubble = hud::Node(world, licence, "Bubble", {{0, 40}, {940, 150}});
  hud::AddImage(bubble, kw::Color::White(), "SpeechBubble");
  // Inset so the driver's longer claim wraps inside the bubble instead of touching its edges.
  ui->driverBubbleLicense =
      hud::AddText(hud::Node(world, bubble, "Text", {{0, 0}, {860, 140}}), "", 36, kw::Color::Black());

  kw::GameObject* first = hud::Node(world, licence, "ButtonsFirst", {{0, -450}, {1000, 300}});
  hud::MakeButton(world, first, "ApproveButton", "LOOKS FINE", {{-250, 0}, {440, 150}},
                  Rgba(40, 170, 70), Call(ui, &UIController::OnApproveLicenseClicked));
  hud::MakeButton(world, first, "SuspiciousButton", "SUSPICIOUS", {{250, 0}, {440, 150}},
                  Rgba(230, 120, 20), Call(ui, &UIController::OnSuspiciousClicked));
  kw::GameObject* pointing = hud::Node(world, licence, "ButtonsSuspicious", {{0, -450}, {1000, 300}});
  hud::Label(world, pointing, "Hint", "Tap the detail that looks wrong", {{0, 0}, {900, 100}}, 48,
             Rgba(255, 215, 64));
  pointing->SetActive(false);
  kw::GameObject* verdict = hud::Node(world, licence, "ButtonsHighlighted", {{0, -450}, {1000, 300}});
  hud::MakeButton(world, verdict, "ApproveButton", "LET IT SLIDE", {{-250, 0}, {440, 150}},
                  Rgba(40, 170, 70), Call(ui, &UIController::OnApproveLicenseClicked));
  hud::MakeButton(world, verdict, "ArrestButton", "ARREST", {{250, 0}, {440, 150}},
                  Rgba(200, 50, 50), Call(ui, &UIController::OnArrestLicenseClicked));
  verdict->SetActive(false);
  // On a landscape screen the licence, the driver's claim and the verdict buttons stand in the
  // record's column at the left, so the driver at the window stays in sight while they talk.
  for (kw::GameObject* go : {card, bubble, first, pointing, verdict}) WideInLeftColumn(go);
  licence->SetActive(false);
  ui->buttonsFirst = first;
  ui->buttonsAfterSuspiciousClicked = pointing;
  ui->buttonsAfterLicenseHighlightedCorrectly = verdict;
  ui->inspectDrivingLicensePanel = licence;
}
