#pragma once
// How an encounter with a scanned car ended; the level script turns each into progress.
enum class ActionType {
  LetGo = 0,            // released from the scan panel, never pulled over
  Fine = 1,
  Arrest = 2,
  PulledOverLetGo = 3,  // released after the pull-over (also after an approved licence)
};
