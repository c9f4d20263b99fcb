/*
 * Finds a material's look by searching its lower-cased name for the words of a fixed table, then
 * combines that look with the renderer's own colour, alpha and emission. Resolve calls Named first
 * and uses the `known` flag to tell a real match from the plain default look.
 */
#include "desktop/MaterialLook.h"

#include "desktop/NameWords.h"

#include <algorithm>
#include <string>

namespace kw::desktop {
namespace {

// `word` has to be lower case, since it is searched for in a lower-cased name.
struct Entry {
  const char* word;
  MaterialLook look;
};

// Sets `known`, which is how a table look differs from the default MaterialLook returned for no
// match.
MaterialLook Look(Color c, float gloss, float emission, float alpha) {
  MaterialLook m;
  m.color = c;
  m.gloss = gloss;
  m.emission = emission;
  m.alpha = alpha;
  m.known = true;
  return m;
}

// Longer, more specific words first: "siren_red" before "red", "headlight" before "light".
const Entry kEntries[] = {
    {"siren_red", Look({1.0f, 0.12f, 0.1f, 1}, 0.3f, 1.0f, 1)},
    {"siren_blue", Look({0.15f, 0.35f, 1.0f, 1}, 0.3f, 1.0f, 1)},
    {"headlight", Look({1.0f, 0.97f, 0.85f, 1}, 0.5f, 1.0f, 1)},
    {"taillight", Look({0.9f, 0.05f, 0.05f, 1}, 0.4f, 0.8f, 1)},
    {"brakelight", Look({1.0f, 0.1f, 0.1f, 1}, 0.4f, 1.0f, 1)},
    {"glass", Look({0.25f, 0.35f, 0.45f, 1}, 0.9f, 0.0f, 0.6f)},
    {"window", Look({0.2f, 0.28f, 0.36f, 1}, 0.9f, 0.0f, 0.7f)},
    {"road", Look({0.24f, 0.25f, 0.27f, 1}, 0.05f, 0.0f, 1)},
    {"asphalt", Look({0.24f, 0.25f, 0.27f, 1}, 0.05f, 0.0f, 1)},
    {"lane", Look({0.95f, 0.95f, 0.92f, 1}, 0.1f, 0.15f, 1)},
    {"grass", Look({0.36f, 0.6f, 0.3f, 1}, 0.0f, 0.0f, 1)},
    {"sand", Look({0.86f, 0.76f, 0.55f, 1}, 0.0f, 0.0f, 1)},
    {"tyre", Look({0.08f, 0.08f, 0.09f, 1}, 0.1f, 0.0f, 1)},
    {"tire", Look({0.08f, 0.08f, 0.09f, 1}, 0.1f, 0.0f, 1)},
    {"rubber", Look({0.08f, 0.08f, 0.09f, 1}, 0.1f, 0.0f, 1)},
    {"chrome", Look({0.8f, 0.82f, 0.85f, 1}, 1.0f, 0.0f, 1)},
    {"metal", Look({0.6f, 0.62f, 0.66f, 1}, 0.7f, 0.0f, 1)},
    {"skin", Look({0.87f, 0.68f, 0.55f, 1}, 0.1f, 0.0f, 1)},
    {"uniform", Look({0.12f, 0.18f, 0.35f, 1}, 0.1f, 0.0f, 1)},
    {"police", Look({0.95f, 0.95f, 0.97f, 1}, 0.6f, 0.0f, 1)},
    {"paint", Look({0.9f, 0.9f, 0.9f, 1}, 0.6f, 0.0f, 1)},
    {"wire", Look({0.9f, 0.9f, 0.9f, 1}, 0.3f, 0.0f, 1)},
    {"bomb", Look({0.2f, 0.22f, 0.2f, 1}, 0.3f, 0.0f, 1)},
    {"led", Look({1.0f, 0.15f, 0.1f, 1}, 0.2f, 1.0f, 1)},
    {"neon", Look({0.3f, 1.0f, 0.8f, 1}, 0.2f, 1.0f, 1)},
    {"light", Look({1.0f, 0.95f, 0.8f, 1}, 0.3f, 1.0f, 1)},
    {"emissive", Look({1.0f, 1.0f, 1.0f, 1}, 0.0f, 1.0f, 1)},
};

}  // namespace

MaterialLook MaterialLook::Named(std::string_view name) {
  if (name.empty()) return {};
  const std::string lower = LowerCase(name);
  // The first word found wins, so table order decides between several matches: "Police_Window"
  // contains both "window" and "police" and gets the window look, as that row comes earlier.
  for (const Entry& e : kEntries)
    if (lower.find(e.word) != std::string::npos) return e.look;
  return {};
}

MaterialLook MaterialLook::Resolve(std::string_view material, const Color& rendererColor,
                                   float rendererEmission) {
  MaterialLook m = Named(material);
  // White stands for "no colour set", so a scene that sets pure white on purpose still gets the
  // material's colour. Alpha plays no part in this test.
  const bool defaultColour = rendererColor.r == 1 && rendererColor.g == 1 && rendererColor.b == 1;
  if (!m.known || !defaultColour) {
    m.color = {rendererColor.r, rendererColor.g, rendererColor.b, 1};
  }
  // The two alphas multiply: glass at 0.6 under a renderer alpha of 0.5 ends at 0.3.
  m.alpha *= rendererColor.a;
  // The stronger glow wins, so a renderer can raise a material's emission but not lower it.
  m.emission = std::max(m.emission, std::clamp(rendererEmission, 0.0f, 1.0f));
  return m;
}

}  // namespace kw::desktop
