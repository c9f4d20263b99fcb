#pragma once
// Layer masks of the physics queries, and the per-world names of layers ("Tutorial").
#include <initializer_list>
#include <string>
#include <string_view>

namespace kw {

// Layer masks: bit n stands for layer n (GameObject::layer, 0..31).
struct LayerMask {
  static constexpr int Everything = ~0;
  static constexpr int Of(int layer) { return 1 << layer; }
  // Names of layers are per world: the scene defines them (e.g. "Tutorial").
  static void SetLayerName(int layer, std::string name);
  static int NameToLayer(std::string_view name);  // -1 when unknown
  static int GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace kw
