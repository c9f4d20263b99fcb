#pragma once
// What the frontend draws of the 3D scene: primitive meshes with a colour or named material,
// 3D texts (number plates), lines (the radar beam), lights, and the scene's sky and fog. These
// only hold state; the desktop renderer reads them, tests read them too.
#include <string>

#include "engine_api/Component.h"
#include "engine_api/FieldSink.h"
#include "engine_api/Math.h"

namespace kw {

enum class PrimitiveType { Cube, Plane, Quad, Cylinder, Capsule, Sphere };

class MeshRenderer : public Component {
 public:
  PrimitiveType mesh = PrimitiveType::Cube;
  Color color = Color::White();
  std::string material;        // a named material of the scene ("Glass", "Road", "Siren_Red")
  Vec3 meshOffset{0, 0, 0};    // local offset of the mesh inside the object
  Vec3 meshScale{1, 1, 1};     // local size of the mesh inside the object
  float emission = 0.0f;       // 0..1, for lights and glowing signs
  bool castShadows = true;
};

// A text in the world, facing along the object's forward (number plates, signs).
class TextMesh : public Component {
 public:
  std::string text;
  Color color = Color::Black();
  float characterSize = 0.1f;  // world units per line
  void ShowFields(FieldSink& f) const override { f("text", text); }
};

// A straight line between two world points (the radar beam).
class LineRenderer : public Component {
 public:
  Vec3 start{0, 0, 0};
  Vec3 end{0, 0, 1};
  float width = 0.05f;
  Color color = Color::Red();
  std::string material;
};

enum class LightType { Directional, Point, Spot };

class Light : public Component {
 public:
  LightType type = LightType::Directional;
  Color color = Color::White();
  float intensity = 1.0f;
  float range = 10.0f;
};

// Sky and fog of the loaded scene (from the scene at each load; run-time changes last until the
// next load), and the quality level, which is global.
struct RenderSettingsData {
  bool fog = false;
  Color fogColor{0.7f, 0.75f, 0.8f, 1};
  float fogStartDistance = 50.0f;
  float fogEndDistance = 300.0f;
  std::string skybox;  // named sky material ("CityDay", "CityNight", "Desert")
  Color skyTop{0.35f, 0.55f, 0.85f, 1};
  Color skyBottom{0.8f, 0.85f, 0.9f, 1};
  Color ambient{0.4f, 0.4f, 0.45f, 1};
};

class RenderSettings {
 public:
  static RenderSettingsData& Get();  // of the current world
  static void ResetForScene();       // called by the world at each scene load
};

class QualitySettings {
 public:
  static int GetQualityLevel();
  static void SetQualityLevel(int level);
  static int levelCount();  // 0 lowest .. levelCount()-1 ("Low", "Medium", "High")
  static const char* LevelName(int level);
};

}  // namespace kw
