#pragma once
// Props and scenery of the model library, each built around its origin on the ground (props lie
// on whatever they are put on). `kind` is the part of the name after "prop." or "scenery.";
// `variant` picks among a few shapes of the same thing (buildings of several sizes, tree kinds).
// Unknown kinds give an empty mesh; the library only asks for kinds its table lists.
#include <string_view>

#include "desktop/MeshBuilder.h"

namespace kw::desktop {

ModelMesh BuildProp(std::string_view kind);
ModelMesh BuildScenery(std::string_view kind, int variant);
// How many shapes a scenery kind has (variants wrap around).
int SceneryVariants(std::string_view kind);

}  // namespace kw::desktop
