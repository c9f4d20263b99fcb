#pragma once
// People of the model library: a low-poly figure 1.75 m tall, built as ten jointed parts (torso,
// head, two-part arms and legs) so the poses of `kw::FigurePose` bend it at shoulders, elbows,
// hips and knees. Officers wear the navy uniform with cap and badge; everyone else wears the
// renderer's primary (top) and secondary (trousers) colours. Hair shape and colour come from the
// renderer's variant.
#include <array>

#include <glm/mat4x4.hpp>

#include "desktop/MeshBuilder.h"
#include "engine_api/Model.h"

namespace kw::desktop {

enum class FigurePart { Torso, Head, UpperArmL, UpperArmR, ForearmL, ForearmR, ThighL, ThighR, ShinL, ShinR };
constexpr int kFigurePartCount = 10;
constexpr int kHairStyles = 5;

enum class FigureStyle { Civilian, Officer, OfficerLady, Dancer };

// The mesh of one part around its joint (the joint at the origin, the limb hanging down -y).
// `far`: as a person far from the camera is drawn, a few pixels tall: the same clothes, skin,
// hair and cap in fewer facets, without the face, badge and seams.
ModelMesh BuildFigurePart(FigureStyle style, FigurePart part, int hair, bool far = false);

// Where each part's joint sits for a pose at `time` seconds, relative to the feet.
std::array<glm::mat4, kFigurePartCount> PoseFigure(FigurePose pose, float time);

}  // namespace kw::desktop
