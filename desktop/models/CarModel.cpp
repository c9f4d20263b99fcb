#include "desktop/models/CarModel.h"

#include <algorithm>
#include <cmath>

namespace kw::desktop {
namespace {

constexpr std::uint32_t kTrim = 0x2E3138;      // bumpers, sills, grille
constexpr std::uint32_t kGlass = 0x2C3E50;
constexpr std::uint32_t kHead = 0xFFF3C4;
constexpr std::uint32_t kTail = 0xD0201A;
constexpr std::uint32_t kPlate = 0xF2F2EC;

// Block letters on a 3 x 5 grid, top row first.
const char* LetterRows(char c) {
  switch (c) {
    case 'P': return "111101111100100";
    case 'O': return "111101101101111";
    case 'L': return "100100100100111";
    case 'I': return "111010010010111";
    case 'C': return "111100100100111";
    case 'E': return "111100111100111";
    default: return "000000000000000";
  }
}

// A word laid on the car side at x (`side` is +1 right, -1 left), so it reads from outside. As
// `blocks` (a far car's), one block per letter: as wide as the letter and as much of its height
// as the letter's strokes cover, so the door shows a light word of the same weight.
void Word(MeshBuilder& b, const char* word, float x, float side, float yCentre, float zCentre, float cell,
          bool blocks = false) {
  const int n = static_cast<int>(std::char_traits<char>::length(word));
  const float letterW = cell * 4;
  const float total = letterW * static_cast<float>(n) - cell;
  // Read from outside, the word runs towards the front on the right side (+x) and towards the
  // back on the left side.
  auto quad = [&](float along, float y, float halfAlong, float halfUp) {
    const float z = zCentre + (side > 0 ? along : -along);
    b.Quad({x, y - halfUp, z - halfAlong}, {x, y - halfUp, z + halfAlong}, {x, y + halfUp, z + halfAlong},
           {x, y + halfUp, z - halfAlong}, {side, 0, 0});
  };
  for (int i = 0; i < n; ++i) {
    const char* rows = LetterRows(word[i]);
    const float start = -total * 0.5f + letterW * static_cast<float>(i);
    if (blocks) {
      int lit = 0;
      for (int k = 0; k < 15; ++k) lit += rows[k] == '1';
      quad(start + cell * 1.5f, yCentre, cell * 1.5f, cell * 2.5f * static_cast<float>(lit) / 15.0f);
      continue;
    }
    for (int r = 0; r < 5; ++r)
      for (int c = 0; c < 3; ++c)
        if (rows[r * 3 + c] == '1')
          quad(start + cell * (static_cast<float>(c) + 0.5f), yCentre + cell * (2.0f - static_cast<float>(r)),
               cell * 0.51f, cell * 0.51f);
  }
}

// A flat rectangle facing along `out` (a unit axis), centred at `c`, `size` across it.
void Face(MeshBuilder& b, Vec3 c, Vec3 size, Vec3 out) {
  const Vec3 h = size * 0.5f;
  Vec3 u, v;
  if (out.x != 0) u = {0, h.y, 0}, v = {0, 0, h.z};
  else if (out.z != 0) u = {h.x, 0, 0}, v = {0, h.y, 0};
  else u = {h.x, 0, 0}, v = {0, 0, h.z};
  b.Quad(c - u - v, c + u - v, c + u + v, c - u + v, out);
}

// A far wheel standing on its axle along x: a tyre of 8 sides closed on its outer face, and the
// rim as one disc there (the inner face and the hub never show from afar).
void FarWheel(MeshBuilder& b, Vec3 centre, float radius, float width, float side) {
  constexpr int kSides = 8;
  const Vec3 out(side, 0, 0);
  const Vec3 half(width * 0.5f, 0, 0);
  auto at = [&](int i, float r) {
    const float a = 6.2831853f * static_cast<float>(i) / kSides;
    return Vec3(0, std::cos(a) * r, std::sin(a) * r);
  };
  const Vec3 face = centre + half * side;
  b.Colour(0x1E1F22);
  for (int i = 0; i < kSides; ++i) {
    const Vec3 p0 = at(i, radius), p1 = at(i + 1, radius);
    b.Quad(centre - half + p0, centre - half + p1, centre + half + p1, centre + half + p0, p0 + p1);
    b.Triangle(face, face + p0, face + p1, out);
  }
  b.Colour(0xC9CDD3);
  const Vec3 rim = face + out * 0.02f;
  for (int i = 0; i < kSides; ++i) b.Triangle(rim, rim + at(i, radius * 0.62f), rim + at(i + 1, radius * 0.62f), out);
}

// Where the police livery's band runs along the doors, and the cell of its letters.
struct Livery {
  float bandY, bandH, cell;
};
Livery LiveryOf(const CarProfile& p) {
  const float bandH = (p.belt - p.sill) * 0.42f;
  return {(p.sill + p.belt) * 0.5f + 0.04f, bandH, std::min(bandH * 0.8f / 5.0f, 0.07f)};
}

void PushBar(MeshBuilder& b, float width, float sill, float front) {
  b.Colour(0x1B1D21);
  b.Box({0, sill + 0.3f, front + 0.2f}, {width * 0.55f, 0.07f, 0.07f});
  b.Box({0, sill + 0.12f, front + 0.2f}, {width * 0.55f, 0.07f, 0.07f});
  for (float sx : {-0.3f, 0.3f}) b.Box({sx * width, sill + 0.22f, front + 0.14f}, {0.07f, 0.36f, 0.16f});
}

}  // namespace

CarProfile ProfileOf(const CarShape& s) {
  CarProfile p;
  const float L = s.length * 0.5f, H = s.height;
  const bool tall = s.style == CarStyle::Suv || s.style == CarStyle::Van || s.style == CarStyle::Pickup;
  p.sill = tall ? 0.32f : (s.style == CarStyle::Sports ? 0.16f : 0.22f);
  float beltShare = 0.58f;
  if (s.style == CarStyle::Sports) beltShare = 0.6f;
  if (s.style == CarStyle::Van) beltShare = 0.45f;
  if (tall && s.style != CarStyle::Van) beltShare = 0.55f;
  p.belt = p.sill + (H - p.sill) * beltShare;
  const float nose = s.style == CarStyle::Sports ? 0.35f : 0.22f;
  p.lower = {{-L + 0.12f, p.sill}, {L - 0.18f, p.sill},       {L, p.sill + 0.14f},
             {L, p.belt - nose},   {L - 0.3f, p.belt},         {-L + 0.12f, p.belt},
             {-L, p.belt - 0.12f}, {-L, p.sill + 0.12f}};
  // The glass house: where the cabin starts and ends along the car, and how far the pillars lean.
  float rear = -L + 1.0f, front = L - 1.2f, rake = 0.55f, backRake = 0.45f;
  switch (s.style) {
    case CarStyle::Sedan: rear = -L + 1.0f; front = rear + 2.3f; break;
    case CarStyle::Hatchback: rear = -L + 0.12f; front = L - 1.05f; backRake = 0.18f; break;
    case CarStyle::Suv: rear = -L + 0.2f; front = L - 1.35f; rake = 0.45f; backRake = 0.12f; break;
    case CarStyle::Pickup: rear = -L + 2.3f; front = L - 1.35f; rake = 0.4f; backRake = 0.05f; break;
    case CarStyle::Van: rear = -L + 0.05f; front = L - 0.6f; rake = 0.5f; backRake = 0.02f; break;
    case CarStyle::Sports: rear = -L + 1.15f; front = L - 1.75f; rake = 0.7f; backRake = 0.55f; break;
    case CarStyle::Muscle: rear = -L + 1.2f; front = L - 1.7f; rake = 0.55f; backRake = 0.4f; break;
  }
  const float top = H;
  p.cabin = {{rear, p.belt}, {front, p.belt}, {front - rake, top}, {rear + backRake, top}};
  return p;
}

float CabinHalfWidth(const CarShape& s) {
  return s.width * 0.5f - 0.075f + (s.style == CarStyle::Van ? 0.05f : 0.0f);
}

ModelMesh BuildCarGlass(const CarShape& s) {
  MeshBuilder b;
  b.Colour(kGlass, Paint::Glass);
  b.Extrude(ProfileOf(s).cabin, CabinHalfWidth(s), 0.06f);
  return b.Build();
}

ModelMesh BuildWheel() {
  MeshBuilder b;
  b.Wheel({0, 0, 0}, 1.0f, 1.0f, 1.0f, Hex(0x1E1F22), Hex(0xC9CDD3), 12);
  return b.Build();
}

float SirenWidth(int style) {
  static const float kWidths[kSirenStyles] = {1.3f, 0.45f, 1.0f, 1.5f, 1.2f};
  return kWidths[((style % kSirenStyles) + kSirenStyles) % kSirenStyles];
}

void BuildSirenBar(MeshBuilder& b, Vec3 base, int style, float width, bool far) {
  const float round = far ? 0.0f : 1.0f;  // chamfers are sub-pixel on a far car
  b.Colour(0x23262B);
  if (style == 1) {  // a single dome
    b.Box(base + Vec3(0, 0.04f, 0), {0.42f, 0.08f, 0.42f}, 0.03f * round);
    b.Colour(0xFF2A1F, Paint::SirenA);
    b.Sphere(base + Vec3(0, 0.1f, 0), {0.19f, 0.2f, 0.19f}, far ? 6 : 8, far ? 3 : 4);
    return;
  }
  b.Box(base + Vec3(0, 0.05f, 0), {width, 0.1f, 0.34f}, 0.03f * round);
  std::uint32_t left = 0xFF2A1F, right = 0x2A6BFF;
  if (style == 2) left = 0x2A6BFF;
  if (style == 3) left = right = 0xFFA21C;
  if (style == 4) { left = 0xE040FB; right = 0x2BFF88; }
  const float half = width * 0.5f - 0.04f;
  b.Colour(left, Paint::SirenA);
  b.Box(base + Vec3(-half * 0.5f - 0.03f, 0.16f, 0), {half - 0.04f, 0.13f, 0.3f}, 0.04f * round);
  b.Colour(right, Paint::SirenB);
  b.Box(base + Vec3(half * 0.5f + 0.03f, 0.16f, 0), {half - 0.04f, 0.13f, 0.3f}, 0.04f * round);
  b.Colour(0xE8E8E8);
  b.Box(base + Vec3(0, 0.15f, 0), {0.08f, 0.11f, 0.28f});
}

namespace {

// The painted lower body. A pickup's bed is open: the body below the bed floor runs the full
// length, the front part rises to the belt, and thin walls close the bed. The far version has the
// same outline with plain edges and its bed floor as one face.
void LowerBody(MeshBuilder& b, const CarShape& s, const CarProfile& p, bool farVersion) {
  const float W = s.width * 0.5f, L = s.length * 0.5f;
  b.Colour(Color::White(), Paint::Primary);
  if (s.style != CarStyle::Pickup) {
    b.Extrude(p.lower, W, farVersion ? 0.0f : 0.08f);
    return;
  }
  const float bodyBevel = farVersion ? 0.0f : 0.06f, wallBevel = farVersion ? 0.0f : 0.02f;
  const float floorY = p.belt - 0.42f;
  b.Extrude({{-L + 0.1f, p.sill}, {L - 0.18f, p.sill}, {L, p.sill + 0.14f}, {L, floorY}, {-L, floorY},
             {-L, p.sill + 0.1f}}, W, bodyBevel);
  const float cabRear = p.cabin[0].x;
  b.Extrude({{cabRear, floorY}, {L, floorY}, {L, p.belt - 0.2f}, {L - 0.3f, p.belt}, {cabRear, p.belt}}, W,
            bodyBevel);
  const float bedLen = cabRear + L;
  const float bedZ = -L + bedLen * 0.5f;
  for (float sx : {-1.0f, 1.0f})
    b.Box({sx * (W - 0.05f), (floorY + p.belt) * 0.5f, bedZ}, {0.1f, p.belt - floorY, bedLen}, wallBevel);
  b.Box({0, (floorY + p.belt) * 0.5f, -L + 0.05f}, {s.width - 0.1f, p.belt - floorY, 0.1f}, wallBevel);
  b.Colour(0x3A3D42);
  if (farVersion) Face(b, {0, floorY + 0.02f, bedZ}, {s.width - 0.2f, 0, bedLen - 0.2f}, {0, 1, 0});
  else b.Box({0, floorY + 0.01f, bedZ}, {s.width - 0.2f, 0.02f, bedLen - 0.2f});
}

}  // namespace

ModelMesh BuildCarBody(const CarShape& s, int sirenStyle) {
  MeshBuilder b;
  const CarProfile p = ProfileOf(s);
  const float W = s.width * 0.5f, L = s.length * 0.5f;
  const float wb = s.wheelbase() * 0.5f;
  const float r = s.wheelRadius;

  // Lower body in paint, the glass house in glass with the roof and pillars in paint over it.
  LowerBody(b, s, p, false);
  const float cabinHalf = CabinHalfWidth(s);
  // The cabin's inside, seen through the glass: seats, dashboard and the steering wheel on the
  // driver's (left) side.
  {
    const Vec2 rb0 = p.cabin[0], fb0 = p.cabin[1];
    const float floorY = p.belt - 0.25f;
    b.Colour(0x3A3F47);
    const float seatZ = fb0.x - 0.95f;
    for (float sx : {-1.0f, 1.0f}) {
      b.Box({sx * s.width * 0.22f, floorY + 0.05f, seatZ}, {0.5f, 0.14f, 0.5f}, 0.04f);
      b.Box({sx * s.width * 0.22f, floorY + 0.38f, seatZ - 0.27f}, {0.48f, 0.62f, 0.12f}, 0.04f);
    }
    if (fb0.x - rb0.x > 2.0f) b.Box({0, floorY + 0.3f, seatZ - 0.95f}, {s.width - 0.35f, 0.55f, 0.14f}, 0.04f);
    b.Colour(0x2A2D33);
    b.Box({0, p.belt + 0.02f, fb0.x - 0.25f}, {cabinHalf * 2 - 0.1f, 0.16f, 0.4f}, 0.04f);
    b.Colour(0x15171A);
    b.TurnedBox({-s.width * 0.22f, p.belt + 0.16f, fb0.x - 0.55f}, {0.36f, 0.36f, 0.04f}, -25, 0, 0.1f);
  }
  // Roof slab and pillars in paint over the glass.
  b.Colour(Color::White(), Paint::Primary);
  const Vec2 rb = p.cabin[0], fb = p.cabin[1], ft = p.cabin[2], rt = p.cabin[3];
  b.Box({0, s.height - 0.03f, (ft.x + rt.x) * 0.5f}, {cabinHalf * 2 + 0.02f, 0.07f, ft.x - rt.x + 0.06f}, 0.03f);
  auto pillar = [&](Vec2 a, Vec2 c, float x, float thick) {
    const Vec2 d = c - a;
    const float len = glm::length(d);
    const float pitch = glm::degrees(std::atan2(d.x, d.y));
    b.TurnedBox({x, (a.y + c.y) * 0.5f, (a.x + c.x) * 0.5f}, {0.06f, len, thick}, pitch, 0);
  };
  for (float sx : {-1.0f, 1.0f}) {
    const float x = sx * (cabinHalf + 0.005f);
    pillar(fb, ft, x, 0.1f);                  // A pillar
    pillar(rb, rt, x, s.style == CarStyle::Van ? 0.2f : 0.16f);  // C pillar
    if (s.style != CarStyle::Sports && s.style != CarStyle::Pickup) {
      const float mid = (fb.x + rb.x) * 0.5f + (s.style == CarStyle::Van ? (fb.x - rb.x) * 0.25f : 0.0f);
      const float topMid = std::clamp(mid, rt.x, ft.x);
      pillar({mid, p.belt}, {topMid, s.height}, x, 0.09f);  // B pillar
    }
    if (s.style == CarStyle::Van) {
      // The van's load box: solid sides behind the front doors.
      b.Box({x * 0.999f, (p.belt + s.height) * 0.5f, (rb.x + (fb.x + rb.x) * 0.5f + (fb.x - rb.x) * 0.25f) * 0.5f},
            {0.03f, s.height - p.belt - 0.06f, (((fb.x + rb.x) * 0.5f + (fb.x - rb.x) * 0.25f) - rb.x) - 0.1f});
    }
    // Mirrors.
    b.Box({sx * (cabinHalf + 0.12f), p.belt + 0.08f, fb.x - 0.15f}, {0.16f, 0.1f, 0.12f}, 0.02f);
  }
  b.Colour(kTrim);
  // Bumpers, side sills and wheel arches in trim.
  b.Box({0, p.sill + 0.14f, L + 0.02f}, {s.width + 0.04f, 0.2f, 0.14f}, 0.05f);
  b.Box({0, p.sill + 0.14f, -L - 0.02f}, {s.width + 0.04f, 0.2f, 0.14f}, 0.05f);
  for (float sx : {-1.0f, 1.0f}) {
    b.Box({sx * (W + 0.005f), p.sill + 0.04f, 0}, {0.04f, 0.1f, wb * 2 - r * 2.4f});
    for (float sz : {-1.0f, 1.0f})
      b.Box({sx * (W - 0.03f), r * 1.3f, sz * wb}, {0.08f, r * 0.45f, r * 2.5f}, 0.06f);
  }
  // Grille, lamps and plates.
  const float lampY = std::max(p.sill + 0.32f, p.belt - 0.22f);
  b.Box({0, lampY - 0.05f, L + 0.005f}, {s.width * 0.38f, 0.16f, 0.02f});
  b.Colour(kHead, Paint::HeadLamp);
  for (float sx : {-1.0f, 1.0f}) b.Box({sx * (W - 0.28f), lampY, L + 0.008f}, {0.38f, 0.13f, 0.03f}, 0.02f);
  b.Colour(kTail, Paint::TailLamp);
  const float tailY = s.style == CarStyle::Van ? s.height - 0.35f : lampY;
  for (float sx : {-1.0f, 1.0f}) {
    if (s.style == CarStyle::Van) b.Box({sx * (W - 0.08f), tailY - 0.4f, -L - 0.008f}, {0.14f, 0.7f, 0.03f});
    else b.Box({sx * (W - 0.25f), tailY, -L - 0.008f}, {0.34f, 0.12f, 0.03f}, 0.02f);
  }
  b.Colour(kPlate);
  b.Box({0, p.sill + 0.16f, L + 0.095f}, {0.52f, 0.12f, 0.01f});
  b.Box({0, p.sill + 0.38f, -L - 0.01f}, {0.52f, 0.12f, 0.02f});

  // Body details by style.
  b.Colour(Color::White(), Paint::Primary);
  if (s.style == CarStyle::Suv) {
    b.Colour(0x2B2E33);
    for (float sx : {-1.0f, 1.0f}) b.Box({sx * (cabinHalf - 0.12f), s.height + 0.04f, (ft.x + rt.x) * 0.5f}, {0.05f, 0.06f, ft.x - rt.x - 0.1f});
  }
  if (s.style == CarStyle::Sports || s.style == CarStyle::Muscle) {
    b.Colour(Color::White(), Paint::Primary);
    const float spoilerY = p.belt + 0.2f;
    b.Box({0, spoilerY, -L + 0.2f}, {s.width - 0.1f, 0.05f, 0.3f}, 0.015f);
    b.Colour(kTrim);
    for (float sx : {-0.55f, 0.55f}) b.Box({sx, (spoilerY + p.belt) * 0.5f, -L + 0.22f}, {0.06f, spoilerY - p.belt, 0.1f});
  }
  if (s.style == CarStyle::Muscle) {
    b.Colour(kTrim);
    b.Box({0, p.belt + 0.04f, L - 1.0f}, {0.5f, 0.1f, 0.7f}, 0.03f);  // bonnet scoop
  }
  if (s.style == CarStyle::Van) {
    b.Colour(kTrim);
    b.Box({0, (p.sill + s.height) * 0.5f, -L - 0.012f}, {0.02f, s.height - p.sill - 0.4f, 0.01f});  // rear door line
    for (float sx : {-1.0f, 1.0f}) b.Box({sx * (cabinHalf + 0.02f), (p.belt + s.height) * 0.5f - 0.1f, -0.3f}, {0.01f, s.height - p.belt, 0.02f});
    b.Box({-(W + 0.01f), p.belt - 0.02f, -0.3f}, {0.01f, 0.04f, 1.9f});  // the sliding door's rail
  }
  if (s.police) {
    // Livery: a band along the doors in the secondary colour with the word on it, a push bar.
    const Livery liv = LiveryOf(p);
    b.Colour(Color::White(), Paint::Secondary);
    for (float sx : {-1.0f, 1.0f}) b.Box({sx * (W + 0.006f), liv.bandY, -0.05f}, {0.02f, liv.bandH, s.length * 0.78f});
    b.Box({0, p.belt + 0.005f, L - 0.7f}, {s.width * 0.3f, 0.01f, 0.9f});  // bonnet stripe
    b.Colour(0xF8F8F8);
    for (float sx : {-1.0f, 1.0f}) Word(b, "POLICE", sx * (W + 0.02f), sx, liv.bandY, -0.05f, liv.cell);
    PushBar(b, s.width, p.sill, L);
    if (sirenStyle >= 0) {
      b.Colour(0x23262B);
      BuildSirenBar(b, {0, s.height + 0.01f, (ft.x + rt.x) * 0.5f}, sirenStyle, std::min(1.3f, cabinHalf * 1.6f));
    }
  }
  return b.Build();
}

ModelMesh BuildFarCar(const CarShape& s, int sirenStyle) {
  MeshBuilder b;
  const CarProfile p = ProfileOf(s);
  const float W = s.width * 0.5f, L = s.length * 0.5f;
  const float wb = s.wheelbase() * 0.5f;
  const float r = s.wheelRadius;
  const float cabinHalf = CabinHalfWidth(s);
  LowerBody(b, s, p, true);
  // The glass house, opaque: the shade the see-through glass takes over the dark cabin.
  b.Colour(0x2F3B47, Paint::Glass);
  b.Extrude(p.cabin, cabinHalf, 0);
  b.Colour(Color::White(), Paint::Primary);
  const Vec2 rb = p.cabin[0], fb = p.cabin[1], ft = p.cabin[2], rt = p.cabin[3];
  b.Box({0, s.height - 0.03f, (ft.x + rt.x) * 0.5f}, {cabinHalf * 2 + 0.02f, 0.07f, ft.x - rt.x + 0.06f});
  // Pillars as the paint strips they are on the glass's sides.
  auto pillar = [&](Vec2 a, Vec2 c, float sx, float thick) {
    const float x = sx * (cabinHalf + 0.01f);
    const Vec3 along = Vec3(0, c.y - a.y, c.x - a.x), across = glm::normalize(Vec3(0, -(c.x - a.x), c.y - a.y)) * (thick * 0.5f);
    const Vec3 a3(x, a.y, a.x);
    b.Quad(a3 - across, a3 + across, a3 + across + along, a3 - across + along, {sx, 0, 0});
  };
  for (float sx : {-1.0f, 1.0f}) {
    pillar(fb, ft, sx, 0.1f);
    pillar(rb, rt, sx, s.style == CarStyle::Van ? 0.2f : 0.16f);
    if (s.style != CarStyle::Sports && s.style != CarStyle::Pickup) {
      const float mid = (fb.x + rb.x) * 0.5f + (s.style == CarStyle::Van ? (fb.x - rb.x) * 0.25f : 0.0f);
      pillar({mid, p.belt}, {std::clamp(mid, rt.x, ft.x), s.height}, sx, 0.09f);
    }
    if (s.style == CarStyle::Van) {
      const float doorEnd = (fb.x + rb.x) * 0.5f + (fb.x - rb.x) * 0.25f;
      Face(b, {sx * (cabinHalf + 0.012f), (p.belt + s.height) * 0.5f, (rb.x + doorEnd) * 0.5f},
           {0, s.height - p.belt - 0.06f, doorEnd - rb.x - 0.1f}, {sx, 0, 0});
    }
    b.Box({sx * (cabinHalf + 0.12f), p.belt + 0.08f, fb.x - 0.15f}, {0.16f, 0.1f, 0.12f});  // mirror
  }
  b.Colour(kTrim);
  b.Box({0, p.sill + 0.14f, L + 0.02f}, {s.width + 0.04f, 0.2f, 0.14f});
  b.Box({0, p.sill + 0.14f, -L - 0.02f}, {s.width + 0.04f, 0.2f, 0.14f});
  for (float sx : {-1.0f, 1.0f}) {
    Face(b, {sx * (W + 0.025f), p.sill + 0.04f, 0}, {0, 0.1f, wb * 2 - r * 2.4f}, {sx, 0, 0});
    for (float sz : {-1.0f, 1.0f}) Face(b, {sx * (W + 0.012f), r * 1.3f, sz * wb}, {0, r * 0.45f, r * 2.5f}, {sx, 0, 0});
  }
  const float lampY = std::max(p.sill + 0.32f, p.belt - 0.22f);
  Face(b, {0, lampY - 0.05f, L + 0.016f}, {s.width * 0.38f, 0.16f, 0}, {0, 0, 1});
  b.Colour(kHead, Paint::HeadLamp);
  for (float sx : {-1.0f, 1.0f}) Face(b, {sx * (W - 0.28f), lampY, L + 0.024f}, {0.38f, 0.13f, 0}, {0, 0, 1});
  b.Colour(kTail, Paint::TailLamp);
  const float tailY = s.style == CarStyle::Van ? s.height - 0.35f : lampY;
  for (float sx : {-1.0f, 1.0f}) {
    if (s.style == CarStyle::Van) Face(b, {sx * (W - 0.08f), tailY - 0.4f, -L - 0.024f}, {0.14f, 0.7f, 0}, {0, 0, -1});
    else Face(b, {sx * (W - 0.25f), tailY, -L - 0.024f}, {0.34f, 0.12f, 0}, {0, 0, -1});
  }
  b.Colour(kPlate);
  Face(b, {0, p.sill + 0.16f, L + 0.1f}, {0.52f, 0.12f, 0}, {0, 0, 1});
  Face(b, {0, p.sill + 0.38f, -L - 0.02f}, {0.52f, 0.12f, 0}, {0, 0, -1});
  if (s.style == CarStyle::Sports || s.style == CarStyle::Muscle) {
    b.Colour(Color::White(), Paint::Primary);
    const float spoilerY = p.belt + 0.2f;
    b.Box({0, spoilerY, -L + 0.2f}, {s.width - 0.1f, 0.05f, 0.3f});
    b.Colour(kTrim);
    for (float sx : {-0.55f, 0.55f}) b.Box({sx, (spoilerY + p.belt) * 0.5f, -L + 0.22f}, {0.06f, spoilerY - p.belt, 0.1f});
  }
  if (s.style == CarStyle::Muscle) {
    b.Colour(kTrim);
    b.Box({0, p.belt + 0.04f, L - 1.0f}, {0.5f, 0.1f, 0.7f});
  }
  if (s.style == CarStyle::Suv) {
    b.Colour(0x2B2E33);
    for (float sx : {-1.0f, 1.0f}) b.Box({sx * (cabinHalf - 0.12f), s.height + 0.04f, (ft.x + rt.x) * 0.5f}, {0.05f, 0.06f, ft.x - rt.x - 0.1f});
  }
  if (s.police) {
    const Livery liv = LiveryOf(p);
    b.Colour(Color::White(), Paint::Secondary);
    for (float sx : {-1.0f, 1.0f})
      Face(b, {sx * (W + 0.006f), liv.bandY, -0.05f}, {0, liv.bandH, s.length * 0.78f}, {sx, 0, 0});
    Face(b, {0, p.belt + 0.01f, L - 0.7f}, {s.width * 0.3f, 0, 0.9f}, {0, 1, 0});
    b.Colour(0xF8F8F8);
    for (float sx : {-1.0f, 1.0f}) Word(b, "POLICE", sx * (W + 0.02f), sx, liv.bandY, -0.05f, liv.cell, true);
    PushBar(b, s.width, p.sill, L);
    if (sirenStyle >= 0)
      BuildSirenBar(b, {0, s.height + 0.01f, (ft.x + rt.x) * 0.5f}, sirenStyle, std::min(1.3f, cabinHalf * 1.6f), true);
  }
  for (float sx : {-1.0f, 1.0f})
    for (float sz : {-1.0f, 1.0f}) FarWheel(b, {sx * s.wheelX(), r, sz * wb}, r, s.wheelWidth(), sx);
  return b.Build();
}

}  // namespace kw::desktop
