#pragma once
// Sound: clips by name (synthesised at start-up from short recipes in content, no audio files),
// sources on objects, the listener's master volume, and the per-world audio layer with the
// recording device that headless runs and tests read. Sound is neither slowed nor paused by the
// time scale. A frontend's sound device mixes through frontend/AudioMixer.h, which game code
// cannot include. One header per class; this one brings them all.
#include "engine_api/AudioClip.h"
#include "engine_api/AudioClips.h"
#include "engine_api/AudioSource.h"
#include "engine_api/AudioListener.h"
#include "engine_api/AudioSystem.h"
