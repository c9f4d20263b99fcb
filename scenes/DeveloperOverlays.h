#pragma once
// Overlays for whoever develops or tunes the game, off in play: the app switches them on from
// its command line before the first scene is built.
struct DeveloperOverlays {
  bool showFrameTime = false;  // the frame-time label of fpsDisplay
};
