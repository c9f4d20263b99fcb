/*
 * Each showing takes a new ticket, and a finished wait hides the line only if its ticket still
 * matches.
 */
#include "patrol_hud/MoodLine.h"

#include "engine_api/GameObject.h"

void MoodLine::OnEnable() { StartAsync(HideAfterStay(++ticket_)); }

void MoodLine::OnDisable() { ++ticket_; }

kw::Task MoodLine::HideAfterStay(int ticket) {
  co_await kw::Delay{stayMilliseconds};
  if (ticket == ticket_) gameObject().SetActive(false);
}
