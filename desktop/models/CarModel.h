#pragma once
// The car bodies of the model library, built from a few numbers per body (assets/looks): length,
// width, height, wheel size and the body style that places bonnet, cabin and boot. The same numbers
// give the 3D body and the side view the interface draws on car cards, so a card shows the car it
// sells.
#include <string>
#include <vector>

#include "desktop/MeshBuilder.h"

namespace kw::desktop {

enum class CarStyle { Sedan, Hatchback, Suv, Pickup, Van, Sports, Muscle };

struct CarShape {
  CarStyle style = CarStyle::Sedan;
  float length = 4.6f, width = 1.8f, height = 1.45f;
  float wheelRadius = 0.33f;
  bool police = false;
  float wheelbase() const { return length * (style == CarStyle::Van ? 0.62f : 0.6f); }
  float wheelWidth() const { return style == CarStyle::Suv || style == CarStyle::Pickup ? 0.3f : 0.24f; }
  // The wheels' centres stand this far either side of the middle.
  float wheelX() const { return width * 0.5f - wheelWidth() * 0.42f; }
};

// Where the body's outline runs, seen from the left side: the lower body and the glass house as
// convex (z, y) polygons, counter-clockwise with +z (the front) to the right.
struct CarProfile {
  std::vector<Vec2> lower;
  std::vector<Vec2> cabin;
  float belt = 0, sill = 0;
};
CarProfile ProfileOf(const CarShape& shape);

// The body without wheels (they turn, so they are their own mesh). Police bodies get the livery
// (a band in the secondary colour with POLICE on both doors) and a push bar; `sirenStyle` >= 0
// puts that light bar on the roof (see BuildSirenBar).
ModelMesh BuildCarBody(const CarShape& shape, int sirenStyle);
// The glass house the renderer draws see-through over the body (so the driver shows).
ModelMesh BuildCarGlass(const CarShape& shape);
float CabinHalfWidth(const CarShape& shape);
// The car as it is drawn far from the camera, in one opaque mesh: the same outline, size, paint
// slots, lamps, livery band and light bar, the glass house opaque (nothing inside is drawn), the
// wheels with fewer sides and standing still, and the parts a few pixels across left out or
// drawn as the face that shows (trim, lamps, plates, pillars, the word on the doors as one block
// per letter). A car past the switch distance is a few dozen pixels long, where none of that reads.
ModelMesh BuildFarCar(const CarShape& shape, int sirenStyle);
// One wheel of radius 1 and width 1 around the origin, axle along x, rim on the +x face; the
// library scales and mirrors it per car.
ModelMesh BuildWheel();
// A light bar centred at the origin on its base: style 0 red/blue bar, 1 a single red dome,
// 2 twin blue, 3 amber bar, 4 the two-colour party bar. Lenses are SirenA/SirenB slots.
// `far`: the same lenses and slots as plain boxes (the far car's).
void BuildSirenBar(MeshBuilder& b, Vec3 base, int style, float width, bool far = false);
constexpr int kSirenStyles = 5;
// The bar's width for a style (the dome is round).
float SirenWidth(int style);

}  // namespace kw::desktop
