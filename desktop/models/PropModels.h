#pragma once
// Props and scenery of the model library, each built around its origin on the ground (props lie
// on whatever they are put on). `kind` is the part of the name after "prop." or "scenery.";
// `variant` picks among a few shapes of the same thing (buildings of several sizes, tree kinds).
// Unknown kinds give an empty mesh; the library only asks for kinds its table lists.
#include <string_view>

#include "desktop/MeshBuilder.h"

namespace kw::desktop {

ModelMesh BuildProp(std::string_view kind);
// `outline`: only what shows of it where the fog paints it all in one colour (a building's blocks
// and awning without windows, doors or chamfers), for the kinds `SceneryHasOutline` names.
ModelMesh BuildScenery(std::string_view kind, int variant, bool outline = false);
bool SceneryHasOutline(std::string_view kind);
// How many shapes a scenery kind has (variants wrap around).
int SceneryVariants(std::string_view kind);

}  // namespace kw::desktop
