#include "desktop/ShadowMap.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace kw::desktop {
namespace {
// How far behind the box the sun's eye stands: tall buildings beside the road still cast.
constexpr float kSunDistance = 120.0f;
}  // namespace

ShadowMap::~ShadowMap() {
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (texture_) glDeleteTextures(1, &texture_);
}

bool ShadowMap::Init(int size) {
  size_ = size;
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT,
               GL_UNSIGNED_INT, nullptr);
  // Linear filtering with a compare mode: each lookup is a 2x2 filtered test, the start of PCF.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glBindTexture(GL_TEXTURE_2D, 0);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
  const GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  const bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return ok;
}

const glm::mat4& ShadowMap::Aim(const Vec3& sunDir, const Vec3& focus, float radius) {
  const Vec3 dir = glm::normalize(sunDir);
  const Vec3 up = std::abs(dir.y) > 0.95f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
  radius_ = radius;
  depth_ = kSunDistance * 2.0f;
  // Snap the focus to whole texels across the sun's view, so edges do not crawl.
  glm::mat4 look = glm::lookAt(Vec3(0), dir, up);
  Vec3 f = Vec3(look * glm::vec4(focus, 1.0f));
  const float texel = 2.0f * radius / static_cast<float>(size_);
  f.x = std::floor(f.x / texel) * texel;
  f.y = std::floor(f.y / texel) * texel;
  const Vec3 snapped = Vec3(glm::inverse(look) * glm::vec4(f, 1.0f));
  view_ = glm::lookAt(snapped - dir * kSunDistance, snapped, up);
  viewProj_ = glm::ortho(-radius, radius, -radius, radius, 0.5f, depth_) * view_;
  return viewProj_;
}

glm::mat4 ShadowMap::TextureMatrix() const {
  // Clip space [-1, 1] to texture space [0, 1], depth included.
  const glm::mat4 bias = glm::translate(glm::mat4(1.0f), Vec3(0.5f)) * glm::scale(glm::mat4(1.0f), Vec3(0.5f));
  return bias * viewProj_;
}

bool ShadowMap::Touches(const Vec3& centre, float radius) const {
  const Vec3 p = Vec3(view_ * glm::vec4(centre, 1.0f));
  // The sun looks down -z of its view; anything between it and the far end may cast.
  return std::abs(p.x) <= radius_ + radius && std::abs(p.y) <= radius_ + radius && -p.z + radius >= 0.0f &&
         -p.z - radius <= depth_;
}

void ShadowMap::BeginCasters() {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, size_, size_);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
}

}  // namespace kw::desktop
