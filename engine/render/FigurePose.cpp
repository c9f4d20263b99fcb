/*
 * Maps each figure pose to a fixed name string; a value outside the listed poses falls through the
 * switch and gives "Idle".
 */
#include "engine_api/Model.h"

namespace kw {

const char* FigurePoseName(FigurePose pose) {
  switch (pose) {
    case FigurePose::Idle: return "Idle";
    case FigurePose::Walking: return "Walking";
    case FigurePose::Sitting: return "Sitting";
    case FigurePose::HandsUp: return "HandsUp";
    case FigurePose::Handcuffed: return "Handcuffed";
    case FigurePose::Aiming: return "Aiming";
    case FigurePose::Victory: return "Victory";
    case FigurePose::Down: return "Down";
  }
  return "Idle";
}

}  // namespace kw
