#pragma once
// The inside of the patrol car, seen from the driver's seat in the chase: the dashboard with its
// instrument hood, two lit dials, the centre screen and the police radio, the console between the
// seats, the door tops, the windscreen frame (pillars and roof header) and the mirror; and the
// steering wheel, built round its own axis (+z, towards the front) so turning it about its local z
// turns the wheel. Origin and axes as the car's: ground centre, +z forward, the driver on the left.
#include "desktop/MeshBuilder.h"

namespace kw::desktop {

ModelMesh BuildCockpit();
ModelMesh BuildSteeringWheel();

}  // namespace kw::desktop
