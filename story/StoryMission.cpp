/*
 * Carries out the timed start and end of a mission and passes its choices to the story interface,
 * skipping interface steps when no controller exists.
 */
#include "story/StoryMission.h"

#include "patrol_hud/UIController.h"
#include "story/StoryModeUIController.h"

kw::Task StoryMission::MissionStart(kw::Ref<kw::GameObject> tapToPlay) {
  auto* ui = StoryModeUIController::Instance();
  co_await kw::Delay{ui ? ui->sotryInitLoadingDelay : 3000};
  Show(tapToPlay);
}

// The event is held by reference across the wait, so it must outlive this sequence.
kw::Task StoryMission::MissionEnd(kw::Event<>& completed) {
  if (auto* ui = StoryModeUIController::Instance()) ui->Fade(true, false);
  if (auto* hud = UIController::Instance()) hud->OnLevelCompleted_();
  co_await kw::Delay{kCompleteEventDelayMs};
  completed.Invoke();
}

void StoryMission::Offer(std::function<void()> first, std::function<void()> second,
                         const std::string& caption1, const std::string& caption2) {
  if (auto* ui = StoryModeUIController::Instance())
    ui->TurnOnAndAddListenerAndTextOnDecisionBttns(std::move(first), std::move(second), caption1,
                                                   caption2);
}

// The message argument is dropped, which lets methods without parameters serve as handlers.
void StoryMission::Signal(const std::string& name, std::function<void()> handler) {
  BindMessage(name, [handler = std::move(handler)](const kw::MessageArg&) { handler(); });
}
