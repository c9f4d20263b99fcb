/*
 * Turns a model name and a renderer's state into the list of meshes and matrices to draw. Reading
 * the table checks each entry's fields and kind first, so the drawing side can rely on them.
 * Asking for parts then looks up the entry, builds whatever meshes are still lacking, and appends
 * one part per mesh with its transform. Meshes are cached under a text key for the library's
 * lifetime, while wheel turn and pose go only into the matrices, so movement never causes a
 * rebuild.
 */
#include "desktop/models/ModelLibrary.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "desktop/models/CockpitModel.h"
#include "desktop/models/PropModels.h"

namespace kw::desktop {
namespace {

const std::pair<std::string_view, CarStyle> kCarStyles[] = {
    {"sedan", CarStyle::Sedan}, {"hatchback", CarStyle::Hatchback}, {"suv", CarStyle::Suv},
    {"pickup", CarStyle::Pickup}, {"van", CarStyle::Van}, {"sports", CarStyle::Sports},
    {"muscle", CarStyle::Muscle}};
const std::pair<std::string_view, FigureStyle> kFigureStyles[] = {
    {"civilian", FigureStyle::Civilian}, {"officer", FigureStyle::Officer},
    {"officer_lady", FigureStyle::OfficerLady}, {"dancer", FigureStyle::Dancer}};
// Prop, scenery and part kinds stay as text, so these lists serve only to check the table; the
// builders choose by the same words.
const std::string_view kProps[] = {"bag", "bottle", "box", "gun", "knife", "drugs", "cash", "phone", "bomb", "wire",
                                   "spikestrip", "cone", "barrier", "extinguisher", "handcuffs", "sign", "siren"};
const std::string_view kScenery[] = {"building", "house", "shop", "tree", "palm", "lamp", "rock", "cactus",
                                     "mesa", "pole", "roadsign", "billboard", "stage"};
// Keep this in step with the chain of comparisons in Parts: its last branch takes whatever is
// left, so a name added only here would be drawn as the siren light.
const std::string_view kParts[] = {"trunklid", "reardoor.left", "reardoor.right", "siren", "sirenlight", "cockpit",
                                   "steeringwheel"};
// The longest side a car of the table may have, in metres (a bus is about 12).
constexpr float kLargestCar = 20.0f;

}  // namespace

void ModelLibrary::Read(const ContentNode& root) {
  root.OnlyFields({"models"});
  for (const auto& [name, look] : root["models"].Members()) {
    Entry e;
    e.family = look["family"].OneOf<Family>({{"car", Family::Car}, {"part", Family::Part},
                                             {"person", Family::Person}, {"prop", Family::Prop},
                                             {"scenery", Family::Scenery}});
    // Fetched here but checked inside the switch, because the permitted words depend on the
    // family.
    const ContentNode kind = look["kind"];
    switch (e.family) {
      case Family::Car:
        // Each family lists its own fields, so a length given to a person, say, is rejected
        // instead of being ignored.
        look.OnlyFields({"family", "kind", "length", "width", "height", "wheel", "police"});
        e.car.style = kind.OneOf<CarStyle>(kCarStyles);
        e.car.length = look["length"].NumberAbove(0.0f, kLargestCar);
        e.car.width = look["width"].NumberAbove(0.0f, kLargestCar);
        e.car.height = look["height"].NumberAbove(0.0f, kLargestCar);
        e.car.wheelRadius = look["wheel"].NumberAbove(0.0f, kLargestCar);
        e.car.police = look.FlagOr("police", false);
        break;
      case Family::Person:
        look.OnlyFields({"family", "kind"});
        e.figure = kind.OneOf<FigureStyle>(kFigureStyles);
        break;
      case Family::Prop:
      case Family::Scenery:
      case Family::Part:
        look.OnlyFields({"family", "kind"});
        // Called only for the check; its result is dropped and the text is stored below. The three
        // arrays differ in length and so in type, and converting them to spans gives the
        // conditional one common type.
        kind.OneOf(e.family == Family::Prop ? std::span<const std::string_view>(kProps)
                   : e.family == Family::Scenery ? std::span<const std::string_view>(kScenery)
                                                 : std::span<const std::string_view>(kParts));
        break;
    }
    e.kind = kind.Text();
    entries_.emplace(name, e);
  }
}

template <class Build>
int ModelLibrary::Mesh(const std::string& key, Build build) {
  auto it = meshIndex_.find(key);
  if (it != meshIndex_.end()) return it->second;
  meshes_.push_back(std::make_unique<ModelMesh>(build()));
  const int index = static_cast<int>(meshes_.size()) - 1;
  meshIndex_.emplace(key, index);
  return index;
}

float ModelLibrary::WheelRadius(std::string_view name) const {
  const Entry* e = Find(name);
  return e && e->family == Family::Car ? e->car.wheelRadius : 0.0f;
}

// Appends to the list without clearing it, so one list can collect several objects.
bool ModelLibrary::Parts(const ModelRenderer& r, float wheelTurn, std::vector<ModelPart>& out, Detail detail) {
  const Entry* found = Find(r.model);
  if (!found) return false;
  const Entry& e = *found;
  // Cars and people have just one simpler version, used for every detail level but the nearest;
  // only scenery tells the levels apart further down.
  const bool far = detail != Detail::Near;
  switch (e.family) {
    case Family::Car: {
      // The builders below capture this by reference, which works because Mesh runs them before it
      // returns and never stores them.
      const CarShape s = e.car;
      // Police bodies wear the light bar of their variant; variant -1 leaves the roof bare for a
      // scene that mounts its own siren.
      const int siren = s.police ? (r.variant < 0 ? -1 : r.variant % kSirenStyles) : -1;
      if (far) {
        // The light bar is part of the body, so its style belongs in the key; with -1 the key ends
        // in "far-1". The wheel turn is ignored here.
        out.push_back({Mesh(r.model + "#far" + std::to_string(siren), [&] { return BuildFarCar(s, siren); })});
        return true;
      }
      const int body = Mesh(r.model + "#" + std::to_string(siren), [&] { return BuildCarBody(s, siren); });
      out.push_back({body, glm::mat4(1.0f)});
      // Drawn as its own part because it is blended. Its key has no siren style, so all variants
      // of a police car share the same glass.
      out.push_back({Mesh(r.model + "#glass", [&] { return BuildCarGlass(s); }), glm::mat4(1.0f), true});
      // One wheel serves every car, since its size comes from the matrix below.
      const int wheel = Mesh("wheel", [] { return BuildWheel(); });
      const float width = s.wheelWidth();
      const float rad = s.wheelRadius;
      const float wx = s.wheelX(), wz = s.wheelbase() * 0.5f;
      for (float sx : {-1.0f, 1.0f}) {
        for (float sz : {-1.0f, 1.0f}) {
          glm::mat4 m = glm::translate(glm::mat4(1.0f), Vec3(sx * wx, rad, sz * wz));
          // Half a turn makes the same face of the wheel point outwards on the left. It also
          // reverses the wheel's x axis, so the roll needs the opposite sign there to go the same
          // way.
          if (sx < 0) m = glm::rotate(m, glm::radians(180.0f), Vec3(0, 1, 0));
          // Rolling forward turns the top of the wheel towards +z on both sides.
          m = glm::rotate(m, sx < 0 ? -wheelTurn : wheelTurn, Vec3(1, 0, 0));
          // Scaling comes last in the chain and so acts first, in the wheel's own axes; y and z
          // get the same factor, so the wheel stays round as it rolls.
          out.push_back({wheel, glm::scale(m, Vec3(width, rad, rad))});
        }
      }
      return true;
    }
    case Family::Person: {
      const FigureStyle style = e.figure;
      // For most styles this comes to the variant modulo 25, that is 5 colours by 5 shapes. An
      // officer lady keeps the colour but always gets shape 4, the bun: variant 13 gives 13 for a
      // civilian and 14 for her.
      const int hair = (style == FigureStyle::OfficerLady ? 4 : 0) +
                       (std::abs(r.variant) % 25) / kHairStyles * kHairStyles +
                       (style == FigureStyle::OfficerLady ? 0 : std::abs(r.variant) % kHairStyles);
      const auto pose = PoseFigure(r.pose, r.poseTime);
      for (int p = 0; p < kFigurePartCount; ++p) {
        const auto part = static_cast<FigurePart>(p);
        const bool head = part == FigurePart::Head;
        // Only the head depends on the hair, so only its key carries the number and the other nine
        // parts are shared by all hair variants. Using the kind and not the model name lets models
        // of one kind share too.
        const std::string key = "person." + e.kind + "#" + std::to_string(p) + (head ? "h" + std::to_string(hair) : "") +
                                (far ? "far" : "");
        const int mesh = Mesh(key, [&] { return BuildFigurePart(style, part, hair, far); });
        out.push_back({mesh, pose[static_cast<std::size_t>(p)]});
      }
      return true;
    }
    case Family::Prop:
      out.push_back({Mesh(r.model, [&] { return BuildProp(e.kind); }), glm::mat4(1.0f)});
      return true;
    case Family::Scenery: {
      const int v = std::abs(r.variant) % SceneryVariants(e.kind);
      // Scenery without an outline keeps its full mesh at every distance.
      const bool outline = detail == Detail::Silhouette && SceneryHasOutline(e.kind);
      out.push_back({Mesh(r.model + "#" + std::to_string(v) + (outline ? "outline" : ""),
                          [&] { return BuildScenery(e.kind, v, outline); }),
                     glm::mat4(1.0f)});
      return true;
    }
    case Family::Part: {
      const int v = std::abs(r.variant);
      // The variant is in the key because the siren picks its bar style from it.
      const int mesh = Mesh(r.model + "#" + std::to_string(v), [&] {
        MeshBuilder b;
        if (e.kind == "trunklid") {
          // Hinged at its front edge (the origin), lying towards -z.
          b.Colour(Color::White(), Paint::Primary);
          // The box spans z from -1 to 0 and y from 0 to 0.06, which leaves the hinge line at the
          // origin, so a rotation opens the lid.
          b.Box({0, 0.03f, -0.5f}, {1.6f, 0.06f, 1.0f}, 0.03f);
        } else if (e.kind == "reardoor.left" || e.kind == "reardoor.right") {
          // Hinged at its outer edge (the origin), reaching towards the middle of the van.
          const float dir = e.kind == "reardoor.left" ? 1.0f : -1.0f;
          b.Colour(Color::White(), Paint::Primary);
          // Spans x from 0 to 0.98 on the left door and is mirrored on the right, so the hinge
          // edge stays at x = 0 for both.
          b.Box({dir * 0.49f, 0.85f, 0}, {0.98f, 1.7f, 0.05f}, 0.02f);
          b.Colour(0x2C3E50, Paint::Glass);
          b.Box({dir * 0.49f, 1.3f, -0.03f}, {0.7f, 0.5f, 0.02f});
          b.Colour(0x2E3138);
          b.Box({dir * 0.85f, 0.9f, -0.04f}, {0.05f, 0.18f, 0.04f});
        } else if (e.kind == "cockpit") {
          // Returns a finished mesh of its own, leaving the local builder unused.
          return BuildCockpit();
        } else if (e.kind == "steeringwheel") {
          return BuildSteeringWheel();
        } else if (e.kind == "siren") {
          BuildSirenBar(b, {0, 0, 0}, v % kSirenStyles, SirenWidth(v % kSirenStyles));
        } else {  // sirenlight: one glowing lens of 1 m, coloured and sized by its object
          b.Colour(Color::White(), Paint::PrimaryGlow);
          b.Box({0, 0, 0}, {1, 1, 1}, 0.25f);
        }
        return b.Build();
      });
      out.push_back({mesh, glm::mat4(1.0f)});
      return true;
    }
  }
  return false;
}

ModelLibrary& ModelLibrary::Shipped() { return ShippedTable<ModelLibrary>("models.json"); }

}  // namespace kw::desktop
