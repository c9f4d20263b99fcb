#pragma once
// The window's model library: every model name a scene may put on a `kw::ModelRenderer`, read from
// the look table (assets/looks/models.json, keyed by exact names and checked when it loads: an
// unknown family or kind, a car size that is not a positive number of metres or a misspelt field
// names the file, the entry and the field), and
// the meshes that draw each one. The renderer asks for the parts of a renderer (body, wheels turned
// by how far the car has rolled, the jointed parts of a posed figure) and draws them; it never
// looks at object names.
//
// Meshes are built on first use and then kept; `mesh(i)` stays valid for the library's lifetime,
// so the renderer uploads the ones it has not seen yet.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/mat4x4.hpp>

#include "desktop/MeshBuilder.h"
#include "desktop/LevelOfDetail.h"
#include "desktop/NamedLooks.h"
#include "desktop/models/CarModel.h"
#include "desktop/models/FigureModel.h"
#include "engine_api/Model.h"

namespace kw::desktop {

struct ModelPart {
  int mesh = 0;
  glm::mat4 local{1.0f};  // relative to the object's own transform
  bool seeThrough = false;  // glass: drawn blended over what is behind it
};

enum class ModelFamily { Car, Part, Person, Prop, Scenery };

// One model of the table.
struct ModelEntry {
  ModelFamily family = ModelFamily::Prop;
  std::string kind;        // body style, figure style, prop / scenery kind, part kind
  CarShape car;            // cars
  FigureStyle figure = FigureStyle::Civilian;  // people
};

class ModelLibrary : public NamedLooks<ModelEntry> {
 public:
  using Family = ModelFamily;
  using Entry = ModelEntry;

  // The parts that draw `r`; `wheelTurn` is the wheels' roll in radians. False (and nothing
  // appended) for a name the table does not list. `detail` picks the far version of a car (one
  // opaque mesh, wheels standing still) or a person, or the outline of a building (LevelOfDetail).
  bool Parts(const ModelRenderer& r, float wheelTurn, std::vector<ModelPart>& out, Detail detail = Detail::Near);
  // A car's wheel radius (for turning the wheels by distance); 0 for other models.
  float WheelRadius(std::string_view name) const;

  int meshCount() const { return static_cast<int>(meshes_.size()); }
  const ModelMesh& mesh(int i) const { return *meshes_[static_cast<std::size_t>(i)]; }

  // The table the game ships with (assets/looks/models.json), loaded once.
  static ModelLibrary& Shipped();

 protected:
  void Read(const ContentNode& root) override;

 private:
  template <class Build>
  int Mesh(const std::string& key, Build build);

  std::map<std::string, int, std::less<>> meshIndex_;
  std::vector<std::unique_ptr<ModelMesh>> meshes_;
};

}  // namespace kw::desktop
