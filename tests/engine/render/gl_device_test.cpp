// The OpenGL device drawing the 3D scene off-screen: what the depth buffer, culling, lighting,
// instancing and the order of translucent pieces put on the pixels read back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/gl_device.h"
#include "engine/render/pixel_near.h"
#include "engine/render/scene3d.h"

namespace {

using engine::render::Camera;
using engine::render::DrawList;
using engine::render::GlDevice;
using engine::render::Image;
using engine::render::Mesh;
using engine::render::Rgba8;
using engine::render::Scene3D;

using engine::render::testing::Near;

// A quad through four corners, wound so that it faces the camera at the origin when the
// corners run up the left side first; unlit and white unless painted.
Mesh Quad(const std::array<glm::vec3, 4>& corners) {
  Mesh quad;
  quad.positions.assign(corners.begin(), corners.end());
  quad.indices = {0, 1, 2, 0, 2, 3};
  return quad;
}

// Facing the camera (it looks along +z): corners bottom left, top left, top right, bottom right.
Mesh FacingQuad(float z) {
  return Quad({glm::vec3{-1, -1, z}, {-1, 1, z}, {1, 1, z}, {1, -1, z}});
}

class GlDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* previous = std::getenv("SDL_VIDEODRIVER")) {
      previousDriver_ = previous;
    }
    unsetenv("SDL_VIDEODRIVER");
    engine::render::SdlDeviceOptions options;
    options.width = 320;
    options.height = 240;
    options.offscreen = true;
    auto made = GlDevice::Create(options);
    if (!made.device) {
      GTEST_SKIP() << "no OpenGL 3.3 off-screen: " << made.error;
    }
    device = std::move(made.device);
    camera.viewportSize = {320, 240};
  }
  void TearDown() override {
    device.reset();
    if (!previousDriver_.empty()) {
      setenv("SDL_VIDEODRIVER", previousDriver_.c_str(), 1);
    }
  }

  // Draws what was submitted to the scene as one frame and reads it back.
  Image Draw() {
    device->BeginFrame(background);
    scene.Flush(camera, *device, list);
    device->Draw(list);
    Image frame = device->ReadPixels();
    device->Present();
    list.Clear();
    return frame;
  }
  Rgba8 PixelAt(const Image& frame, glm::vec3 world) const {
    const glm::vec3 screen = camera.WorldToScreenPoint(world);
    return frame.At(static_cast<int>(screen.x), static_cast<int>(screen.y));
  }

  std::unique_ptr<GlDevice> device;
  Camera camera;
  Scene3D scene;
  DrawList list;
  const glm::vec4 background{0.1f, 0.2f, 0.3f, 1.0f};
  const Rgba8 backgroundPixel = engine::render::ToRgba8(background);

 private:
  std::string previousDriver_;
};

TEST_F(GlDeviceTest, CrossingQuadsEachShowWhereTheyAreInFront) {
  // Red comes near on the left, green on the right; they cross at x = 0. Both have the same
  // mean depth, so a painter's sort would lay one wholly over the other.
  const Mesh red = Quad({glm::vec3{-1, -1, 4}, {-1, 1, 4}, {1, 1, 6}, {1, -1, 6}});
  const Mesh green = Quad({glm::vec3{-1, -1, 6}, {-1, 1, 6}, {1, 1, 4}, {1, -1, 4}});
  scene.Submit(red, glm::mat4(1.0f), {1, 0, 0, 1});
  scene.Submit(green, glm::mat4(1.0f), {0, 1, 0, 1});
  const Image frame = Draw();
  EXPECT_TRUE(Near(PixelAt(frame, {-0.6f, 0.3f, 4.3f}), {255, 0, 0, 255}));
  EXPECT_TRUE(Near(PixelAt(frame, {0.6f, -0.3f, 4.3f}), {0, 255, 0, 255}));
  EXPECT_TRUE(Near(PixelAt(frame, {-0.6f, -0.8f, 4.3f}), {255, 0, 0, 255}));
  EXPECT_TRUE(Near(PixelAt(frame, {0.6f, 0.8f, 4.3f}), {0, 255, 0, 255}));
  EXPECT_TRUE(Near(frame.At(2, 2), backgroundPixel));
}

struct Facing {
  const char* name;
  bool turnedAway;  // wound the other way round: its back faces the camera
  bool mirrored;    // drawn through a model matrix that mirrors x
  bool doubleSided;
  bool drawn;
};

class GlDeviceFacingTest : public GlDeviceTest, public ::testing::WithParamInterface<Facing> {};

TEST_P(GlDeviceFacingTest, BackFacesAreLeftOutUnlessDoubleSided) {
  const Facing& c = GetParam();
  Mesh quad = FacingQuad(5);
  if (c.turnedAway) {
    quad.indices = {0, 2, 1, 0, 3, 2};
  }
  const glm::mat4 model = c.mirrored ? glm::scale(glm::mat4(1.0f), {-1, 1, 1}) : glm::mat4(1.0f);
  scene.Submit(quad, model, {1, 1, 0, 1}, c.doubleSided);
  const Image frame = Draw();
  EXPECT_TRUE(
      Near(PixelAt(frame, {0.2f, 0.2f, 5}), c.drawn ? Rgba8{255, 255, 0, 255} : backgroundPixel));
}

INSTANTIATE_TEST_SUITE_P(Cases, GlDeviceFacingTest,
                         ::testing::Values(Facing{"front", false, false, false, true},
                                           Facing{"back", true, false, false, false},
                                           Facing{"back_double_sided", true, false, true, true},
                                           Facing{"mirrored_front", false, true, false, true},
                                           Facing{"mirrored_back", true, true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GlDeviceTest, LightsLikeTheSoftwarePath) {
  // Ambient 0.4 plus 0.7 of a light shining straight at the front face. The second quad is
  // wound away from the camera with its normals still towards it: seen from behind, a
  // double-sided mesh is lit from its other side, here by the ambient alone.
  scene.lighting = {{0, 0, 1}, glm::vec3(0.7f), glm::vec3(0.4f)};
  Mesh front = FacingQuad(5);
  front.normals.assign(4, {0, 0, -1});
  Mesh back = front;
  back.indices = {0, 2, 1, 0, 3, 2};
  const glm::vec4 grey{0.5f, 0.5f, 0.5f, 1.0f};
  scene.Submit(front, glm::translate(glm::mat4(1.0f), {-1.1f, 0, 0}), grey);
  scene.Submit(back, glm::translate(glm::mat4(1.0f), {1.1f, 0, 0}), grey, true);
  const Image frame = Draw();
  EXPECT_TRUE(Near(PixelAt(frame, {-1.1f, 0, 5}), {140, 140, 140, 255}));  // 0.5 × 1.1
  EXPECT_TRUE(Near(PixelAt(frame, {1.1f, 0, 5}), {51, 51, 51, 255}));      // 0.5 × 0.4
}

TEST_F(GlDeviceTest, AMeshIsUploadedOnceAndItsCopiesDrawnInOneCall) {
  const Mesh quad = FacingQuad(0);
  Mesh other = FacingQuad(0);
  const std::vector<float> xs{-2.0f, 0.0f, 2.0f};
  Image frame;
  for (int f = 0; f < 3; ++f) {
    for (const float x : xs) {
      scene.Submit(quad, glm::translate(glm::mat4(1.0f), {x, 1.2f, 12}), {0, 0, 1, 1});
    }
    scene.Submit(other, glm::translate(glm::mat4(1.0f), {0, -1.2f, 12}), {1, 0, 1, 1});
    frame = Draw();
    EXPECT_EQ(device->frame().batches, 2u) << "one draw per mesh, frame " << f;
  }
  EXPECT_EQ(device->meshCache().uploads(), 2u);
  EXPECT_EQ(device->frame().triangles, 8u);
  for (const float x : xs) {
    EXPECT_TRUE(Near(PixelAt(frame, {x, 1.2f, 12}), {0, 0, 255, 255})) << x;
  }
  EXPECT_TRUE(Near(PixelAt(frame, {0, -1.2f, 12}), {255, 0, 255, 255}));
  EXPECT_TRUE(Near(PixelAt(frame, {2, -1.2f, 12}), backgroundPixel));
}

TEST_F(GlDeviceTest, ACopyOfAMeshIsNotTakenForIt) {
  Mesh quad = FacingQuad(5);
  scene.Submit(quad, glm::mat4(1.0f), {1, 0, 0, 1});
  Draw();
  Mesh moved = quad;
  for (glm::vec3& p : moved.positions) {
    p.x += 3.0f;
  }
  quad = moved;  // same address, new geometry
  scene.Submit(quad, glm::mat4(1.0f), {1, 0, 0, 1});
  const Image frame = Draw();
  EXPECT_TRUE(Near(PixelAt(frame, {3, 0, 5}), {255, 0, 0, 255}));
  EXPECT_TRUE(Near(PixelAt(frame, {-0.5f, 0, 5}), backgroundPixel));
  EXPECT_EQ(device->meshCache().uploads(), 2u);
}

TEST_F(GlDeviceTest, TranslucentMeshesBlendOverWhatLiesBehindWhateverTheOrder) {
  const Mesh quad = FacingQuad(0);
  scene.Submit(quad, glm::translate(glm::mat4(1.0f), {0, 0, 5}), {1, 1, 1, 0.5f});  // near glass
  scene.Submit(quad, glm::translate(glm::mat4(1.0f), {0, 0, 8}), {1, 0, 0, 1});     // far wall
  const Image frame = Draw();
  EXPECT_TRUE(Near(PixelAt(frame, {0, 0, 5}), {255, 128, 128, 255}));
}

TEST_F(GlDeviceTest, SpritesAreHiddenBehindSolidGeometryAndShownInFrontOfIt) {
  const Mesh wall = FacingQuad(0);
  scene.Submit(wall, glm::translate(glm::mat4(1.0f), {0, 0, 10}), {0, 0, 1, 1});
  scene.SubmitBillboard({-0.5f, 0, 12}, {0.6f, 0.6f}, engine::render::kWhiteTexture,
                        {1, 1, 0, 1});  // behind the wall
  scene.SubmitBillboard({0.5f, 0, 8}, {0.6f, 0.6f}, engine::render::kWhiteTexture,
                        {1, 1, 0, 1});  // in front of it
  const Image frame = Draw();
  EXPECT_TRUE(Near(PixelAt(frame, {-0.5f, 0, 12}), {0, 0, 255, 255}));
  EXPECT_TRUE(Near(PixelAt(frame, {0.5f, 0, 8}), {255, 255, 0, 255}));
}

TEST_F(GlDeviceTest, ALaterLayerCoversTheOnesBeforeIt) {
  const Mesh quad = FacingQuad(0);
  device->BeginFrame(background);
  scene.Submit(quad, glm::translate(glm::mat4(1.0f), {0, 0, 5}), {1, 0, 0, 1});
  scene.Flush(camera, *device, list);
  scene.Submit(quad, glm::translate(glm::mat4(1.0f), {0.5f, 0, 9}), {0, 1, 0, 1});
  scene.Flush(camera, *device, list);
  list.AddRect({0, 0, 20, 20}, {255, 255, 255, 255});  // the 2D overlay goes over both
  device->Draw(list);
  const Image frame = device->ReadPixels();
  EXPECT_TRUE(Near(PixelAt(frame, {0.5f, 0, 5}), {0, 255, 0, 255}));
  EXPECT_TRUE(Near(PixelAt(frame, {-0.8f, 0, 5}), {255, 0, 0, 255}));
  EXPECT_TRUE(Near(frame.At(5, 5), {255, 255, 255, 255}));
}

}  // namespace
