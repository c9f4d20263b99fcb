// The interface's cheap rounded rectangle must look like ImGui's anti-aliased one: both are
// rasterised here by pixel centre (as a GPU does, with the top-left rule for shared edges) and
// their coverage compared pixel for pixel, for cards, pills, banner tops and odd radii.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "desktop/RoundedRect.h"
#include "imgui.h"

namespace {

constexpr int kW = 220, kH = 140;

// Coverage (alpha) of every pixel after blending the list's triangles over nothing.
// Coverage (alpha) of every pixel after blending the list's triangles over nothing. Corners are
// snapped to 1/256 px, as a GPU's rasteriser does, so a centre on an edge two triangles share
// goes to exactly one of them (the top-left rule).
std::vector<float> Rasterise(const ImDrawList& list) {
  struct P {
    long long x, y;
    float alpha;
  };
  std::vector<float> img(kW * kH, 0.0f);
  auto edge = [](const P& p, const P& q, long long x, long long y) {
    return (q.x - p.x) * (y - p.y) - (q.y - p.y) * (x - p.x);
  };
  auto owns = [](const P& p, const P& q) { return q.y > p.y || (q.y == p.y && q.x < p.x); };
  for (const ImDrawCmd& cmd : list.CmdBuffer) {
    for (unsigned t = 0; t + 2 < cmd.ElemCount; t += 3) {
      P v[3];
      for (int k = 0; k < 3; ++k) {
        const ImDrawVert& d = list.VtxBuffer[static_cast<int>(cmd.VtxOffset + list.IdxBuffer[static_cast<int>(cmd.IdxOffset + t + k)])];
        v[k] = {std::llround(d.pos.x * 256), std::llround(d.pos.y * 256), static_cast<float>(d.col >> IM_COL32_A_SHIFT) / 255.0f};
      }
      long long area = edge(v[0], v[1], v[2].x, v[2].y);
      if (area == 0) continue;
      if (area < 0) {
        std::swap(v[1], v[2]);
        area = -area;
      }
      const long long lo_x = std::min({v[0].x, v[1].x, v[2].x}) / 256, hi_x = std::max({v[0].x, v[1].x, v[2].x}) / 256 + 1;
      const long long lo_y = std::min({v[0].y, v[1].y, v[2].y}) / 256, hi_y = std::max({v[0].y, v[1].y, v[2].y}) / 256 + 1;
      for (long long y = std::max(0LL, lo_y); y <= std::min<long long>(kH - 1, hi_y); ++y)
        for (long long x = std::max(0LL, lo_x); x <= std::min<long long>(kW - 1, hi_x); ++x) {
          const long long cx = x * 256 + 128, cy = y * 256 + 128;
          long long w[3];
          bool in = true;
          for (int k = 0; k < 3 && in; ++k) {
            const P &p = v[(k + 1) % 3], &q = v[(k + 2) % 3];
            w[k] = edge(p, q, cx, cy);
            in = w[k] > 0 || (w[k] == 0 && owns(p, q));
          }
          if (!in) continue;
          float alpha = 0;
          for (int k = 0; k < 3; ++k) alpha += static_cast<float>(static_cast<double>(w[k]) / static_cast<double>(area)) * v[k].alpha;
          float& d = img[y * kW + x];
          d = alpha + d * (1.0f - alpha);
        }
    }
  }
  return img;
}

class RoundedRectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.DisplaySize = ImVec2(kW, kH);
    io.DeltaTime = 1.0f / 60.0f;
    unsigned char* pixels;
    int w, h;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    ImGui::NewFrame();  // the shared draw data takes its arc tables from the style here
  }
  void TearDown() override {
    ImGui::EndFrame();
    ImGui::DestroyContext();
  }
  ImDrawList NewList(bool antiAliased) {
    ImDrawList list(ImGui::GetDrawListSharedData());
    list._ResetForNewFrame();
    list.PushClipRect(ImVec2(0, 0), ImVec2(kW, kH));
    list.PushTextureID(ImGui::GetIO().Fonts->TexID);
    if (!antiAliased) list.Flags &= ~ImDrawListFlags_AntiAliasedFill;
    return list;
  }
};

struct Case {
  const char* what;
  ImVec2 a, b;
  float rounding;
  ImDrawFlags flags;
};

TEST_F(RoundedRectTest, CoversThePixelsImGuisFillCoversWithFewerTriangles) {
  const Case cases[] = {
      {"card", {10, 12}, {200, 120}, 16.0f, 0},
      {"pill, clamped as ImGui clamps it", {20, 30}, {180, 70}, 20.0f, 0},
      {"banner top", {5, 40}, {215, 130}, 16.0f, ImDrawFlags_RoundCornersTop},
      {"odd radius", {30, 20}, {150, 100}, 10.5f, 0},
      {"left corners only", {30, 20}, {150, 100}, 12.0f, ImDrawFlags_RoundCornersLeft},
      {"small button", {40, 40}, {70, 60}, 3.0f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (bool aa : {true, false}) {
      SCOPED_TRACE(aa ? "anti-aliased" : "hard");
      ImDrawList ref = NewList(aa), cheap = NewList(aa);
      ref.AddRectFilled(c.a, c.b, IM_COL32(255, 255, 255, 255), c.rounding, c.flags);
      kw::desktop::FillRoundedRect(cheap, c.a, c.b, IM_COL32(255, 255, 255, 255), c.rounding, c.flags);
      const std::vector<float> want = Rasterise(ref), got = Rasterise(cheap);
      float worst = 0, ink = 0;
      for (int i = 0; i < kW * kH; ++i) {
        worst = std::max(worst, std::abs(want[i] - got[i]));
        ink += want[i];
      }
      EXPECT_GT(ink, 100.0f);
      // Where a round corner meets a side, ImGui's fade leans by a quarter of an arc step.
      EXPECT_LT(worst, 0.05f);
      if (aa) {
        EXPECT_LT(cheap.IdxBuffer.Size, ref.IdxBuffer.Size);
      }
    }
  }
}

TEST_F(RoundedRectTest, SnapsToWholePixelsAndSkipsWhatCannotShow) {
  ImDrawList ref = NewList(true), cheap = NewList(true);
  ref.AddRectFilled(ImVec2(10, 10), ImVec2(100, 60), IM_COL32(255, 255, 255, 255), 8.0f);
  kw::desktop::FillRoundedRect(cheap, ImVec2(10.4f, 9.6f), ImVec2(99.7f, 60.3f), IM_COL32(255, 255, 255, 255), 8.0f);
  const std::vector<float> want = Rasterise(ref), got = Rasterise(cheap);
  for (int i = 0; i < kW * kH; ++i) ASSERT_NEAR(want[i], got[i], 0.05f) << "pixel " << i % kW << "," << i / kW;

  ImDrawList none = NewList(true);
  const int before = none.IdxBuffer.Size;
  kw::desktop::FillRoundedRect(none, ImVec2(10, 10), ImVec2(100, 60), IM_COL32(255, 255, 255, 0), 8.0f);
  kw::desktop::FillRoundedRect(none, ImVec2(10, 10), ImVec2(10.2f, 60), IM_COL32(255, 255, 255, 255), 8.0f);
  EXPECT_EQ(none.IdxBuffer.Size, before);
}

}  // namespace
