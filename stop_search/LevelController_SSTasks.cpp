// The level's tasks: the licence checks, the trunk and the body search.
#include "engine_api/Animation.h"
#include "engine_api/Camera.h"
#include "engine_api/Debug.h"
#include "engine_api/Random.h"
#include "engine_api/RefHelpers.h"
#include "engine_api/Time.h"
#include "engine_api/Transform.h"
#include "engine_api/UI.h"
#include "stop_search/BombController.h"
#include "stop_search/LevelController_SS.h"
#include "stop_search/LicenseComponents_SS.h"
#include "stop_search/ReferenceManager_SS.h"
#include "stop_search/SlidingCameraController_SS.h"
#include "stop_search/StopSearchShared.h"

// ---- Licence ----

void LevelController_SS::NumPlate_LicID_LicNameTexts() {
  // Draws one plate at random for the car and derives the card's ID from it, so a match or
  // mismatch follows from the level's setting and not from the draw.
  const auto& plates = carID._NoPlate;
  const int n = static_cast<int>(plates.size());
  ReferenceManager_SS* refs = referenceManagerSS.Get();
  // Filled before the plate count is checked, so the photo and name appear even when the plates
  // have to stay blank.
  if (refs) {
    if (kw::Image* photo = refs->licenseCharacterImage.Get()) photo->sprite = driverImage;
    if (kw::Text* name = refs->licenseNameText.Get()) name->text = driverName;
  }
  // The content check refuses such a level; should one get here, the card stays blank rather than
  // reading past the list.
  if (n == 0 || (licenseIDAttributes == LicenseIDAttributes::wrongID && n < 2)) {
    kw::Debug::LogError("Stop-and-search level " + std::to_string(levelIndex) +
                        ": carID.NoPlate holds " + std::to_string(n) +
                        " plates, too few for this level; plates left blank");
    return;
  }
  const int a = kw::Random::Range(0, n);
  const std::string& plate = plates[a];
  if (CarComponents_SS* c = car.Get())
    for (auto& text : c->numPlateTexts)
      if (kw::TextMesh* t = text.Get()) t->text = plate;
  LicenseComponents_SS* card = licenseComponents_SS.Get();
  kw::Text* id = card ? card->idText.Get() : nullptr;
  if (!id) return;
  // A wrong ID takes the neighbouring entry: with three plates, a = 0 shows plates[1], and a = 2,
  // having no next entry, also shows plates[1]. This needs at least two plates, which the check
  // above ensures, and the two texts differ only if the list does not repeat a plate.
  if (licenseIDAttributes == LicenseIDAttributes::rightID) id->text = plate;
  else id->text = plates[a < n - 1 ? a + 1 : a - 1];
}

void LevelController_SS::LicenseState(bool show) {
  ReferenceManager_SS* refs = referenceManagerSS.Get();
  if (!refs) return;
  if (kw::Animator* anim = refs->licenseAnimation.Get())
    anim->Play(show ? "ShowLicenseAnim_KWSS" : "HideLicenseAnim_KWSS");
}

void LevelController_SS::LicenseColliders() {
  ReferenceManager_SS* refs = referenceManagerSS.Get();
  SlidingCameraController_SS* cam = slidingCameraController_SS.Get();
  if (!refs || !cam) return;
  auto area = [](const kw::Ref<kw::BoxCollider2D>& a, bool on) {
    if (kw::BoxCollider2D* c = a.Get()) c->SetEnabled(on);
  };
  // The middle view accepts touches on the photo, the left view on the ID, and the right view on
  // neither. If no view flag is set, the colliders keep their last state.
  if (cam->onCamMid) {
    area(refs->licensePicCol, true);
    area(refs->licenseIDCol, false);
  } else if (cam->onCamLeft) {
    area(refs->licensePicCol, false);
    area(refs->licenseIDCol, true);
    if (isTutorialLevel) {
      ShowHand(refs->camSliderLeftHand, false);
      if (!licIDHandShown) {
        ShowHand(refs->licIdHand, true);
        licIDHandShown = true;
      }
    }
  } else if (cam->onCamRight) {
    area(refs->licensePicCol, false);
    area(refs->licenseIDCol, false);
    if (isTutorialLevel) ShowHand(refs->camSliderRightHand, false);
  }
}

void LevelController_SS::OnLicIDTouched() {
  LicenseComponents_SS* card = licenseComponents_SS.Get();
  if (licenseIDAttributes == LicenseIDAttributes::wrongID) {
    if (card) {
      kw::SetActive(card->redImageID, true);
      kw::SetActive(card->noMatchImageID, true);
    }
    ShowArrestAndReleaseBttn();
    // This deliberately ends in an overshoot. With three tasks the call sets the counter to 3 and
    // the increment below makes it 4, so the equality test in ShowArrestAndReleaseBttn fails. The
    // verdict then waits until the body search has put the counter back to 3.
    if (searchSuspect == SearchSuspect::yes) SearchBttnEnableNdListener();
  } else if (card) {
    kw::SetActive(card->greenImageID, true);
    kw::SetActive(card->matchImageID, true);
  }
  if (isTutorialLevel)
    if (ReferenceManager_SS* refs = referenceManagerSS.Get()) ShowHand(refs->licIdHand, false);
  // The check counts as a task whether the ID matched or not, and the counter must rise before the
  // verdict is asked for.
  ++numberOfCompletedTasks();
  ShowArrestAndReleaseBttn();
}

void LevelController_SS::OnLicCharPicTouched() {
  LicenseComponents_SS* card = licenseComponents_SS.Get();
  // A wrong photo only changes the marks on the card; unlike a wrong ID it does not open the body
  // search.
  if (licenseCharPicAttributes == LicenseCharPicAttributes::wrongPic) {
    if (card) {
      kw::SetActive(card->redImageCharPic, true);
      kw::SetActive(card->noMatchImageCharPic, true);
    }
    ShowArrestAndReleaseBttn();
  } else if (card) {
    kw::SetActive(card->greenImageCharPic, true);
    kw::SetActive(card->matchImageCharPic, true);
  }
  if (isTutorialLevel)
    if (ReferenceManager_SS* refs = referenceManagerSS.Get()) {
      ShowHand(refs->licCharImageHand, false);
      if (!sliderRightHandShown) {
        ShowHand(refs->camSliderRightHand, true);
        sliderRightHandShown = true;
      }
    }
  ++numberOfCompletedTasks();
  ShowArrestAndReleaseBttn();
}

// ---- Trunk ----

void LevelController_SS::TrunkOutlineStart() {
  kw::Outline* outline = trunkOutline.Get();
  if (!outline) return;
  outline->SetEnabled(true);
  // The right-hand view can be reached again while a blink is running. Two routines would share
  // the same time and width fields and advance them twice a frame.
  if (blink_) StopCoroutine(blink_);
  blink_ = StartCoroutine(OutlineBlink());
}

void LevelController_SS::TrunkOutlineStop() {
  if (kw::Outline* outline = trunkOutline.Get()) outline->SetEnabled(false);
  if (blink_) StopCoroutine(blink_);
  blink_ = {};
}

// Swings the width between 0 and 7, one second each way: a quarter of a second in, the rise gives
// 1.75 and the fall 5.25. It runs until it is stopped or the outline is gone.
kw::Coroutine LevelController_SS::OutlineBlink() {
  while (true) {
    for (float target : {7.0f, 0.0f}) {
      elapsedTime = 0.0f;
      currentOutlineWidth = target == 7.0f ? 0.0f : 7.0f;
      targetOutlineWidth = target;
      while (elapsedTime < 1.0f) {
        // Fetched again every frame because OpenTrunk destroys the outline, and a pointer kept
        // across the wait could outlive it.
        kw::Outline* outline = trunkOutline.Get();
        if (!outline) co_return;
        outline->outlineWidth = kw::Mathf::Lerp(currentOutlineWidth, targetOutlineWidth, elapsedTime);
        elapsedTime += kw::Time::deltaTime();
        co_await kw::EndOfFrame{};
      }
      // The last step inside the loop falls short of the target, so the exact width is set before
      // the direction turns.
      if (kw::Outline* outline = trunkOutline.Get()) outline->outlineWidth = target;
    }
  }
}

void LevelController_SS::OpenTrunk() {
  ss::PlayTap();
  // A bomb level jumps straight to the bomb's view and keeps the camera gate closed while the
  // trunk opens.
  if (bombLevel == BombLevel::yes) {
    startSlidingCamera() = false;
    kw::SetActive(bombGo, true);
    PlaceCameraAt(bombCamPos);
  }
  if (isTutorialLevel) trunkOpened = true;
  // The items lie on the boot floor right under the lid: they show while the trunk is open.
  if (car) kw::SetActive(car->trunkProps, true);
  const float angle = static_cast<float>(trunkAngle);
  if (isVan) {
    // Van doors turn about y whatever trunkAxis says, and in opposite directions: a trunkAngle of
    // 90 sends one to 90 and the other to -90. A missing door is skipped.
    for (auto [door, yaw] : {std::pair{trunkLid1Van, angle}, std::pair{trunkLid2Van, -angle}})
      if (kw::GameObject* d = door.Get())
        LerpToPose(0.75f, d->transform().localPosition(),
                   TurnedAbout(d->transform().localRotation(), 1, yaw), d, true);
  } else if (kw::GameObject* lid = trunkLid.Get()) {
    LerpToPose(0.75f, lid->transform().localPosition(),
               TurnedAbout(lid->transform().localRotation(), trunkAxis, angle), lid, true);
  }
  // The blink is stopped while the outline still exists. With the component destroyed,
  // TrunkOutlineStart returns early on later visits to the right-hand view, so an opened trunk
  // does not blink again.
  TrunkOutlineStop();
  if (kw::Outline* outline = trunkOutline.Get()) world().Destroy(outline);
  SetCameraSlider(false);
  StartAsync(OpenTrunkSequence());
}

// Follows one of three routes once the lid is under way: the bomb's wires, the shoot-out, or the
// ordinary look into the trunk. The first two return before the items are considered.
kw::Task LevelController_SS::OpenTrunkSequence() {
  co_await kw::Delay{500};
  if (bombLevel == BombLevel::yes) {
    co_await kw::Delay{500};
    if (BombController* bomb = BombController::Instance())
      kw::SetActive(bomb->wireHand, isBombTutorialLevel);
    co_return;
  }
  if (isShootingLevel) {
    if (OnTrunkOpenedShooting().ListenerCount() == 0) {
      // Nobody to shoot it out with: end the level rather than leave the player at an open trunk.
      kw::Debug::LogError("Stop-and-search level " + std::to_string(levelIndex) +
                          ": no shoot-out in the scene; the level completes without it");
      levelEnded_ = true;
      CompleteLevel();
      co_return;
    }
    // Set before the event is raised, so its listeners and any waiting verdict task already see
    // the level as ended.
    levelEnded_ = true;
    OnTrunkOpenedShooting().Invoke();
    co_await kw::Delay{1000};
    startSlidingCamera() = false;
    GlideCameraTo(shootingCamPos, 1.0f);
    co_return;
  }
  if (car) GlideCameraTo(car->trunkCamTransform, 0.75f);
  startSlidingCamera() = false;
  co_await kw::Delay{1000};
  // This call is what clears an empty trunk, since there is no item whose touch could do it: 0 of
  // 0 passes the test. With three items and one touched it returns, and the later touches finish
  // the job.
  OnAllPropsClicked();
}

void LevelController_SS::OnAllPropsClicked() {
  kw::Debug::Log("Number of touched props = " + std::to_string(numberOfTouchedProps()));
  if (numberOfTrunkProps != numberOfTouchedProps()) return;
  // The last item touched while the trunk was still opening clears it already; the opening's
  // own call afterwards must not clear it (and count its task) a second time.
  if (trunkCleared_) return;
  // Set before the task starts, because its first wait leaves time for another call to arrive.
  trunkCleared_ = true;
  StartAsync(ClearTrunkSequence());
}

kw::Task LevelController_SS::ClearTrunkSequence() {
  co_await kw::Delay{1000};
  // The items' animation is played only if the level has any; the tick and the closing lid come
  // for an empty trunk too.
  if (numberOfTrunkProps > 0)
    if (kw::Animation* props = trunkPropsParent.Get()) props->Play("TrunkPropsDownAnim");
  ReferenceManager_SS* refs = referenceManagerSS.Get();
  if (refs) kw::SetActive(refs->trunkOkUI, true);
  ss::PlayTapPass();
  co_await kw::Delay{1000};
  // A van has no lid to close; its doors stay open.
  if (kw::GameObject* lid = trunkLid.Get()) {
    if (car) kw::SetActive(car->trunkProps, false);
    // Closing means an angle of 0 on the trunk's axis, so the lid must be modelled with 0 as its
    // shut position. The items go first, as the lid comes down over them.
    LerpToPose(0.75f, lid->transform().localPosition(),
               TurnedAbout(lid->transform().localRotation(), trunkAxis, 0.0f), lid, true);
  }
  if (car) GlideCameraTo(car->rightTransform, 0.75f);
  SetCameraSlider(true);
  startSlidingCamera() = true;
  // An empty trunk does not count as a task, so numberOfTasks must leave it out or the counter
  // falls one short.
  if (numberOfTrunkProps > 0) ++numberOfCompletedTasks();
  // In a lesson level the first clearing points to the slider and does not ask for the verdict.
  // Such a level needs another task after the trunk, whose completion asks for it.
  if (isTutorialLevel && !sliderLeftHandShown) {
    if (refs) ShowHand(refs->camSliderLeftHand, true);
    sliderLeftHandShown = true;
  } else {
    ShowArrestAndReleaseBttn();
  }
}

// ---- Body search ----

void LevelController_SS::SearchBttnEnableNdListener() {
  ReferenceManager_SS* refs = referenceManagerSS.Get();
  if (refs)
    if (kw::Button* button = refs->searchSuspectBttn.Get()) {
      // A repeated touch on the ID comes through here again; without this, each touch would add a
      // listener and one click would start the search several times.
      button->onClick.RemoveAllListeners();
      kw::Ref<LevelController_SS> self(this);
      button->onClick.AddListener([self] {
        if (LevelController_SS* level = self.Get()) level->OnSearchBttnClicked();
      });
      button->gameObject().SetActive(true);
    }
  // Overwrites the count, so tasks still undone are treated as done: with five tasks and two
  // finished it becomes 5.
  numberOfCompletedTasks() = numberOfTasks;
}

void LevelController_SS::OnSearchBttnClicked() {
  ss::PlayTap();
  kw::Debug::Log("Start search scene");
  kw::SetActive(carDriver, false);
  ReferenceManager_SS* refs = referenceManagerSS.Get();
  if (refs) {
    // The card is hidden through its animator's object, which also takes it out of reach of later
    // LicenseState animations in this view.
    if (kw::Animator* card = refs->licenseAnimation.Get()) card->gameObject().SetActive(false);
    kw::SetActive(refs->trunkOkUI, false);
  }
  kw::SetActive(searchGO, true);
  if (refs)
    if (kw::Button* button = refs->searchSuspectBttn.Get()) button->gameObject().SetActive(false);
  startSlidingCamera() = false;
  PlaceCameraAt(cameraPosSearch);
  if (kw::GameObject* cam = camera.Get())
    if (auto* c = cam->GetComponent<kw::Camera>()) c->fieldOfView = 30.0f;
  SetCameraSlider(false);
}

void LevelController_SS::OnSearchComplete() {
  // Each missing part of the searched figure is skipped; the counter and the verdict buttons
  // come all the same, so the level can always be finished.
  if (kw::MeshRenderer* mouth = charMeshRenderer.Get()) mouth->material = angryMouthMaterial;
  kw::SetActive(searchGO, false);
  if (kw::Animator* figure = characterAnimator.Get()) {
    kw::Transform& t = figure->transform();
    kw::Vec3 e = t.eulerAngles();
    e.y = 108.596f;
    t.SetRotation(kw::Euler(e));
    // Moved under the level itself, so that the figure no longer depends on the search stage,
    // which has just been switched off.
    t.SetParent(&transform(), true);
    // The controller is changed before Play, so that "Scared" is looked up in the new controller
    // and not in the one used during the search.
    if (bodySearchCharAnimatorController) figure->SetController(bodySearchCharAnimatorController);
    figure->Play("Scared");
  } else {
    kw::Debug::LogWarning("Stop-and-search level " + std::to_string(levelIndex) +
                          ": no searched figure to turn scared");
  }
  StartAsync(SearchCompleteSequence());
}

kw::Task LevelController_SS::SearchCompleteSequence() {
  co_await kw::Delay{3000};
  // Puts the counter exactly on the target, removing the overshoot left by the wrong ID. It has to
  // come before the call below, which would otherwise return without starting the verdict.
  numberOfCompletedTasks() = numberOfTasks;
  ShowArrestAndReleaseBttn();
}
