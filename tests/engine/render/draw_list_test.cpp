/*
 * Checks how a draw list packs quads and triangles into batches and how the null device counts
 * what it is given. Geometry joins the last batch while the texture and clip stay the same, and a
 * change of either starts a new one. Clips form a stack whose top is already cut down to those
 * below, and shapes wholly outside it never reach the buffers. The device tests submit small lists
 * and compare per-frame counts with running totals.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/null_device.h"

namespace {

using engine::render::DrawList;
using engine::render::NullDevice;
using engine::render::Rect;
using engine::render::Rgba8;
using engine::render::TextureId;
using engine::render::Vertex;

struct Step {
  TextureId texture;
  std::optional<Rect> clip;  // pushed around this quad when set
};

struct BatchCase {
  const char* name;
  std::vector<Step> steps;
  size_t batches;
};

TEST(DrawListTest, MergesConsecutiveGeometryWithTheSameTextureAndClip) {
  // The quad used in these cases covers 10 to 30 on both axes and so lies inside both clips. No
  // quad is dropped, and only the batching differs from case to case.
  const Rect view{0, 0, 500, 500};
  const Rect other{0, 0, 200, 200};
  const std::vector<BatchCase> cases = {
      {"one texture", {{0, {}}, {0, {}}, {0, {}}}, 1},
      {"alternating textures", {{0, {}}, {1, {}}, {0, {}}, {1, {}}}, 4},
      {"runs of textures", {{1, {}}, {1, {}}, {2, {}}, {2, {}}, {1, {}}}, 3},
      {"same clip pushed twice", {{0, view}, {0, view}}, 1},
      {"clip then none", {{0, view}, {0, {}}}, 2},
      {"different clips", {{0, view}, {0, other}, {0, view}}, 3},
  };
  for (const BatchCase& c : cases) {
    DrawList list;
    for (const Step& step : c.steps) {
      if (step.clip) {
        list.PushClip(*step.clip);
      }
      list.AddImage(step.texture, {10, 10, 20, 20}, {0, 0, 1, 1}, Rgba8{});
      if (step.clip) {
        list.PopClip();
      }
    }
    // Only neighbours merge: textures 0, 1, 0, 1 stay four batches, because gathering them by
    // texture would change what is drawn over what. Clips are compared by value, so pushing an
    // equal one again does not split a batch.
    EXPECT_EQ(list.batches().size(), c.batches) << c.name;
    EXPECT_EQ(list.triangleCount(), c.steps.size() * 2) << c.name;
  }
}

TEST(DrawListTest, IndicesCountFromTheirBatchesFirstVertex) {
  DrawList list;
  list.AddRect({0, 0, 10, 10}, Rgba8{});
  list.AddImage(7, {0, 0, 10, 10}, {0, 0, 1, 1}, Rgba8{});
  list.AddImage(7, {20, 0, 10, 10}, {0, 0, 1, 1}, Rgba8{});
  ASSERT_EQ(list.batches().size(), 2u);
  const auto& second = list.batches()[1];
  // The plain rectangle fills the first batch with 4 vertices, so the next batch starts at 4. Its
  // two quads share texture 7 and add 2 * 4 vertices and 2 * 6 indices.
  EXPECT_EQ(second.vertexOffset, 4u);
  EXPECT_EQ(second.vertexCount, 8u);
  EXPECT_EQ(second.indexCount, 12u);
  for (uint32_t i = 0; i < second.indexCount; ++i) {
    EXPECT_LT(list.indices()[second.indexOffset + i], second.vertexCount);
  }
  // The second quad of the batch refers to vertices 4..7 of the batch.
  EXPECT_EQ(list.indices()[second.indexOffset + 6], 4u);
}

TEST(DrawListTest, NestedClipsIntersectAndDropWhatLiesOutside) {
  DrawList list;
  list.PushClip({0, 0, 100, 100});
  list.PushClip({50, 50, 100, 100});
  // The second clip spans 50 to 150 and the first 0 to 100, so 50 to 100 is left on each axis.
  EXPECT_EQ(list.clip(), (Rect{50, 50, 50, 50}));
  list.AddRect({0, 0, 40, 40}, Rgba8{});      // wholly outside: dropped
  list.AddRect({60, 60, 10, 10}, Rgba8{});    // inside
  list.AddRect({90, 90, 100, 100}, Rgba8{});  // partly inside: kept, clipped when drawn
  EXPECT_EQ(list.triangleCount(), 4u);
  ASSERT_EQ(list.batches().size(), 1u);
  EXPECT_TRUE(list.batches()[0].clipped);
  EXPECT_EQ(list.batches()[0].clip, (Rect{50, 50, 50, 50}));
  list.PopClip();
  list.PushClip({200, 200, 10, 10});  // does not meet the outer clip: nothing survives
  list.AddRect({0, 0, 1000, 1000}, Rgba8{});
  // Raw triangles go through a different call from rectangles, so they too are tried under the
  // empty clip; the count must stay at 4.
  const Vertex v{};
  const uint32_t tri[] = {0, 0, 0};
  list.AddTriangles(0, std::span(&v, 1), tri);
  EXPECT_EQ(list.triangleCount(), 4u);
  list.PopClip();
  list.PopClip();
  list.PopClip();  // more pops than pushes are harmless
  EXPECT_FALSE(list.clipped());
}

TEST(DrawListTest, TrianglesNamingMissingVerticesAreDropped) {
  DrawList list;
  const Vertex vertices[3] = {};
  // There are only three vertices, so 0, 1, 3 is dropped whole while 2, 1, 0 after it is kept. The
  // last 5 does not complete a triangle, which leaves 2 * 3 = 6 indices.
  const uint32_t indices[] = {0, 1, 2, 0, 1, 3, 2, 1, 0, 5};  // bad triangle, then a stray index
  list.AddTriangles(0, vertices, indices);
  EXPECT_EQ(list.triangleCount(), 2u);
  EXPECT_EQ(list.batches()[0].indexCount, 6u);
}

TEST(DrawListTest, ClearKeepsTheBuffersSoASteadyFrameDoesNotAllocate) {
  DrawList list;
  const auto fill = [&list] {
    for (int i = 0; i < 500; ++i) {
      list.AddImage(static_cast<TextureId>(i % 3), {float(i), 0, 5, 5}, {0, 0, 1, 1}, Rgba8{});
    }
  };
  fill();
  // Taken once the first fill has grown the buffers to their full size; equal addresses after the
  // second fill mean that neither buffer was reallocated.
  const Vertex* vertices = list.vertices().data();
  const uint32_t* indices = list.indices().data();
  list.Clear();
  EXPECT_EQ(list.triangleCount(), 0u);
  fill();
  EXPECT_EQ(list.vertices().data(), vertices);
  EXPECT_EQ(list.indices().data(), indices);
}

TEST(NullDeviceTest, CountsWhatEachFrameAndAllFramesSubmitted) {
  NullDevice device;
  DrawList list;
  list.AddRect({0, 0, 10, 10}, Rgba8{});
  list.AddImage(1, {0, 0, 10, 10}, {0, 0, 1, 1}, Rgba8{});
  device.BeginFrame(glm::vec4(0));
  device.Draw(list);
  // Drawing one list twice counts it twice: 2 batches and 4 triangles become 4 and 8. The next
  // BeginFrame restarts the frame's counts, while the totals go on to 8 + 4 = 12.
  device.Draw(list);
  EXPECT_EQ(device.frame().batches, 4u);
  EXPECT_EQ(device.frame().triangles, 8u);
  device.BeginFrame(glm::vec4(0));
  device.Draw(list);
  EXPECT_EQ(device.frame().triangles, 4u);
  EXPECT_EQ(device.totals().triangles, 12u);
  EXPECT_EQ(device.totals().frames, 2u);
  EXPECT_TRUE(device.ReadPixels().empty());
  EXPECT_FALSE(device.SaveScreenshot("/tmp/never-written.png"));
  EXPECT_FALSE(std::filesystem::exists("/tmp/never-written.png"));
}

TEST(NullDeviceTest, HandsOutTexturesAndCountsUploads) {
  NullDevice device;
  const Rgba8 pixel{};
  const TextureId a = device.CreateTexture(1, 1, &pixel);
  const TextureId b = device.CreateTexture(4, 4, nullptr);
  EXPECT_NE(a, b);
  EXPECT_NE(a, engine::render::kWhiteTexture);
  // A texture with no width gets the white id instead of a new one, and does not count as live
  // below.
  EXPECT_EQ(device.CreateTexture(0, 4, nullptr), engine::render::kWhiteTexture);
  device.UpdateTexture(b, 0, 0, 1, 1, &pixel, 1);
  // Creating a texture with pixels is one upload and updating b is the other; creating b without
  // pixels counts for nothing.
  EXPECT_EQ(device.totals().textureUploads, 2u);
  device.DestroyTexture(a);
  // Destroying a texture twice must lower the live count only once, so b alone is left.
  device.DestroyTexture(a);
  device.UpdateTexture(a, 0, 0, 1, 1, &pixel, 1);  // gone: not an upload
  EXPECT_EQ(device.liveTextures(), 1);
  EXPECT_EQ(device.totals().textureUploads, 2u);
}

}  // namespace
