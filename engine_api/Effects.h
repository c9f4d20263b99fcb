#pragma once
// Platform effects kept as plain state that the frontend draws and tests read: an outline
// highlight, a scratch-card cover on an image, a post-processing switch, and toasts. One header
// per class; this one brings them all.
#include "engine_api/Outline.h"
#include "engine_api/ScratchCard.h"
#include "engine_api/PostProcess.h"
#include "engine_api/Toast.h"
