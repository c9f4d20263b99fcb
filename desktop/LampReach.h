#pragma once
// Which of the frame's lamps each draw lights. The lit shader adds its lamps per corner, and on a
// software rasteriser every corner of a draw pays for every lamp it is given, although a lamp
// adds exactly nothing past its range: at night most of the street (a lamp every 25 m reaching
// 14 m, merged cells 32 m long, traffic spread over 300 m) lies out of every lamp's reach. So
// each draw is given only the lamps whose reach meets one of its pieces' bounding spheres.
//
// Callers may rely on: the lamps chosen keep the frame's order (the order the shader would take
// them in), so a corner adds the same light in the same order as with the whole list; a draw
// that more than kMost lamps reach gets the frame's first kMost, as the shader takes them from
// the whole list; a lamp whose position or range is not a number reaches nothing, one of range
// 0 (or less) only what touches its centre, as the shader's falloff does. No GL here.
#include <vector>

#include "engine_api/Math.h"

namespace kw::desktop {

class LampReach {
 public:
  // How many lamps the shader takes.
  static constexpr int kMost = 8;

  // Whether the lamp at `lamp` (xyz, range in w) can light a corner inside the sphere at
  // `centre` of `radius`.
  static bool Reaches(const glm::vec4& lamp, const Vec3& centre, float radius);

  // The frame's lamps (xyz, range in w), in the order the shader takes them; the pointer must
  // stay valid while draws are chosen. Also forgets the last draw's choice.
  void SetLamps(const glm::vec4* lamps, int count);

  // One draw: clear, add each piece's bounding sphere, then Choose.
  void BeginDraw();
  void AddPiece(const Vec3& centre, float radius);
  // Settles the draw's lamps (indices into the frame's list, see chosen()); returns whether they
  // differ from the last draw's, so the shader's lamps need setting again.
  bool Choose();
  const std::vector<int>& chosen() const { return chosen_; }

 private:
  const glm::vec4* lamps_ = nullptr;
  int count_ = 0;
  std::vector<char> reached_;
  int reachedCount_ = 0;
  std::vector<int> chosen_;
  std::vector<int> last_;
  bool known_ = false;
};

}  // namespace kw::desktop
