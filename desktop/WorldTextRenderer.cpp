/*
 * Builds one vertex list per call from all drawable texts, then sends it to GL as a single draw.
 * Layout happens on the CPU: glyph boxes in font pixels are centred on the object, scaled, and
 * placed in world space along its right and up axes. The shaders then only project, tint and fog
 * them. Init must succeed before Draw, and both, like the destructor, need the GL context to be
 * current.
 */
#include "desktop/WorldTextRenderer.h"

#include <cmath>
#include <cstdint>

#include <glm/gtc/type_ptr.hpp>

#include "desktop/FontBank.h"
#include "engine_api/GameObject.h"
#include "engine_api/World.h"
#include "imgui.h"
#include "imgui_internal.h"

namespace kw::desktop {
namespace {

// Positions arrive in world space, so there is no model matrix; vWorld passes them on for the fog
// distance.
const char* kVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
out vec3 vWorld;
void main() {
  vUv = aUv;
  vColor = aColor;
  vWorld = aPos;
  gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

// The atlas supplies only coverage through its alpha; the colour comes from the vertex. uFog packs
// on/off, start and end: with start 20 and end 100, a fragment 60 away is half fogged. The max()
// avoids a division by zero when start and end are equal.
const char* kFragment = R"(
in vec2 vUv;
in vec4 vColor;
in vec3 vWorld;
uniform sampler2D uAtlas;
uniform vec3 uCameraPos;
uniform vec3 uFogColor;
uniform vec3 uFog;
out vec4 fragColor;
void main() {
  float a = texture(uAtlas, vUv).a * vColor.a;
  if (a < 0.02) discard;
  vec3 col = vColor.rgb;
  if (uFog.x > 0.5) {
    float f = clamp((length(uCameraPos - vWorld) - uFog.y) / max(uFog.z - uFog.y, 0.001), 0.0, 1.0);
    col = mix(col, uFogColor, f);
  }
  fragColor = vec4(col, a);
}
)";

// Width of one line of text in the font's pixels.
float LineWidth(const ImFont& font, const char* begin, const char* end) {
  // Must step through the characters and advances just as Draw does, or lines would sit off
  // centre.
  float w = 0;
  for (const char* p = begin; p < end;) {
    unsigned int c = 0;
    p += ImTextCharFromUtf8(&c, p, end);
    if (const ImFontGlyph* g = font.FindGlyph(static_cast<ImWchar>(c))) w += g->AdvanceX;
  }
  return w;
}

}  // namespace

WorldTextRenderer::~WorldTextRenderer() {
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (vbo_) glDeleteBuffers(1, &vbo_);
}

bool WorldTextRenderer::Init() {
  if (!shader_.Build(kVertex, kFragment)) return false;
  glGenVertexArrays(1, &vao_);
  glBindVertexArray(vao_);
  glGenBuffers(1, &vbo_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // Nine floats per vertex: position at 0, atlas coordinates at 3, colour at 5. The order must
  // match what Draw inserts and its division by 9.
  const GLsizei stride = sizeof(float) * 9;
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(sizeof(float) * 3));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(sizeof(float) * 5));
  glBindVertexArray(0);
  return true;
}

int WorldTextRenderer::Draw(World& world, const glm::mat4& viewProj, const Vec3& cameraPos,
                            const RenderSettingsData& settings) {
  // Clearing keeps the capacity, so later frames seldom need to allocate.
  verts_.clear();
  ImFont* font = fonts_.Pick(60.0f, true);
  if (!font) return 0;
  for (TextMesh* t : world.FindObjectsOfType<TextMesh>()) {
    if (!t->enabled() || t->text.empty() || t->characterSize <= 0) continue;
    const Transform& tr = t->transform();
    const Vec3 origin = tr.position();
    const Vec3 scale = tr.lossyScale();
    if (scale.x == 0 || scale.y == 0) continue;
    // Readable from the side the camera is on.
    const bool fromBehind = glm::dot(tr.forward(), cameraPos - origin) > 0;
    // Flipping only the right axis turns the text to a camera on the forward side without turning
    // it upside down. The absolute scale keeps a negatively scaled object from mirroring its text.
    const Vec3 right = tr.right() * (fromBehind ? -1.0f : 1.0f) * std::abs(scale.x);
    const Vec3 up = tr.up() * std::abs(scale.y);
    // World units per font pixel before the object's scale: a characterSize of 0.5 with a 50-pixel
    // font gives 0.01.
    const float s = t->characterSize / font->FontSize;
    const char* text = t->text.c_str();
    const char* end = text + t->text.size();
    int lines = 1;
    for (const char* p = text; p < end; ++p) lines += *p == '\n';
    // Half the block's height, which centres it on the origin. Two lines of 60 pixels give 60, so
    // the first spans 60 to 0 and the second 0 to -60.
    const float top = lines * font->FontSize * 0.5f;
    float y = 0;
    const char* lineStart = text;
    // The <= lets a trailing newline produce its empty last line, matching the line count above;
    // the break below ends the loop.
    while (lineStart <= end) {
      const char* lineEnd = lineStart;
      while (lineEnd < end && *lineEnd != '\n') ++lineEnd;
      float x = -LineWidth(*font, lineStart, lineEnd) * 0.5f;
      for (const char* p = lineStart; p < lineEnd;) {
        unsigned int c = 0;
        p += ImTextCharFromUtf8(&c, p, lineEnd);
        const ImFontGlyph* g = font->FindGlyph(static_cast<ImWchar>(c));
        if (!g) continue;
        // Blank glyphs such as a space add no quad but still move x on.
        if (g->Visible) {
          auto corner = [&](float gx, float gy) {
            return origin + right * ((x + gx) * s) + up * ((top - (y + gy)) * s);
          };
          const Vec3 p00 = corner(g->X0, g->Y0), p10 = corner(g->X1, g->Y0),
                     p11 = corner(g->X1, g->Y1), p01 = corner(g->X0, g->Y1);
          // Two triangles sharing the diagonal from p00 to p11. Font y grows downwards, so Y0 is
          // the upper edge, which is why corner() subtracts it from top.
          const float q[6][5] = {{p00.x, p00.y, p00.z, g->U0, g->V0},
                                 {p10.x, p10.y, p10.z, g->U1, g->V0},
                                 {p11.x, p11.y, p11.z, g->U1, g->V1},
                                 {p00.x, p00.y, p00.z, g->U0, g->V0},
                                 {p11.x, p11.y, p11.z, g->U1, g->V1},
                                 {p01.x, p01.y, p01.z, g->U0, g->V1}};
          for (const auto& v : q)
            verts_.insert(verts_.end(), {v[0], v[1], v[2], v[3], v[4], t->color.r, t->color.g,
                                         t->color.b, t->color.a});
        }
        x += g->AdvanceX;
      }
      y += font->FontSize;
      if (lineEnd >= end) break;
      lineStart = lineEnd + 1;
    }
  }
  // Returns before any GL state is touched.
  if (verts_.empty()) return 0;
  shader_.Use();
  glUniformMatrix4fv(shader_.Uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
  glUniform3f(shader_.Uniform("uCameraPos"), cameraPos.x, cameraPos.y, cameraPos.z);
  glUniform3f(shader_.Uniform("uFogColor"), settings.fogColor.r, settings.fogColor.g,
              settings.fogColor.b);
  glUniform3f(shader_.Uniform("uFog"), settings.fog ? 1.0f : 0.0f, settings.fogStartDistance,
              settings.fogEndDistance);
  glUniform1i(shader_.Uniform("uAtlas"), 0);
  glActiveTexture(GL_TEXTURE0);
  // ImGui's texture id is used as a GL texture name here, so the atlas must already be uploaded.
  glBindTexture(GL_TEXTURE_2D,
                static_cast<GLuint>(reinterpret_cast<std::uintptr_t>(ImGui::GetIO().Fonts->TexID)));
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(verts_.size() * sizeof(float)),
               verts_.data(), GL_STREAM_DRAW);
  // The corners run clockwise for the reader, which GL by default takes for a back face, so
  // culling would drop them.
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // Depth is still tested if the caller enabled that, but not written, so a glyph's soft edges do
  // not block what is drawn later.
  glDepthMask(GL_FALSE);
  // Plates sit flush on a car body: pull them a little towards the viewer.
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(-2.0f, -4.0f);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(verts_.size() / 9));
  // Leaves fixed values rather than the ones found on entry: offset and blending off, depth writes
  // and culling on. Passes that follow start from these.
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glEnable(GL_CULL_FACE);
  return 1;
}

}  // namespace kw::desktop
