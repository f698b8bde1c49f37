#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/mesh_primitives.h"
#include "engine/render/null_device.h"
#include "engine/render/scene3d.h"

namespace {

using engine::render::Camera;
using engine::render::DrawList;
using engine::render::Mesh;
using engine::render::Rgba8;
using engine::render::Scene3D;

glm::mat4 At(glm::vec3 position) {
  return glm::translate(glm::mat4(1.0f), position);
}

// A square facing the camera at the origin (which looks along +z).
Mesh FacingSquare() {
  Mesh square = engine::render::MakePlane({2, 2});
  for (glm::vec3& p : square.positions) {
    p = {p.x, p.z, 0.0f};
  }
  for (glm::vec3& n : square.normals) {
    n = {0, 0, -1};
  }
  square.indices = {0, 2, 3, 0, 3, 1};
  return square;
}

class Scene3DTest : public ::testing::Test {
 protected:
  void SetUp() override { scene.lighting = {{0, 0, 1}, glm::vec3(0.5f), glm::vec3(0.5f)}; }

  Camera camera;
  Scene3D scene;
  DrawList list;
};

TEST_F(Scene3DTest, FartherTrianglesAreDrawnFirst) {
  const Mesh square = FacingSquare();
  scene.Submit(square, At({0, 0, 5}), {1, 0, 0, 1});   // near: red
  scene.Submit(square, At({0, 0, 20}), {0, 0, 1, 1});  // far: blue
  scene.Submit(square, At({0, 0, 10}), {0, 1, 0, 1});  // middle: green
  scene.Flush(camera, list);
  ASSERT_EQ(list.triangleCount(), 6u);
  const auto& v = list.vertices();
  EXPECT_GT(v[0].color.b, 0);
  EXPECT_GT(v[6].color.g, 0);
  EXPECT_GT(v[12].color.r, 0);
  // Nearer means bigger on screen.
  EXPECT_LT(glm::distance(v[0].position, v[1].position),
            glm::distance(v[12].position, v[13].position));
}

TEST_F(Scene3DTest, BackFacesAreCulledUnlessDoubleSided) {
  const Mesh box = engine::render::MakeBox({1, 1, 1});
  camera.position = {-4, 4, -4};  // looking at a corner: three faces show
  camera.rotation = glm::quatLookAtLH(glm::normalize(-camera.position), {0, 1, 0});
  scene.Submit(box, glm::mat4(1.0f));
  scene.Flush(camera, list);
  EXPECT_EQ(scene.drawnTriangles(), 6u);
  list.Clear();
  scene.Submit(box, glm::mat4(1.0f), glm::vec4(1.0f), true);
  scene.Flush(camera, list);
  EXPECT_EQ(scene.drawnTriangles(), 12u);
}

TEST_F(Scene3DTest, LightingIsAmbientPlusTheLightOnFacesTurnedToIt) {
  scene.lighting = {{0, -1, 0}, glm::vec3(0.6f), glm::vec3(0.3f)};  // from straight above
  const Mesh box = engine::render::MakeBox({1, 1, 1});
  camera.position = {0, 3, -5};  // sees the top (lit) and the front (side-on to the light)
  camera.rotation = glm::quatLookAtLH(glm::normalize(-camera.position), {0, 1, 0});
  scene.Submit(box, glm::mat4(1.0f));
  scene.Flush(camera, list);
  ASSERT_EQ(list.triangleCount(), 4u);
  std::vector<uint8_t> levels;
  for (const auto& v : list.vertices()) {
    levels.push_back(v.color.r);
  }
  std::sort(levels.begin(), levels.end());
  EXPECT_EQ(levels.front(), 77);  // ambient alone: 0.3
  EXPECT_EQ(levels.back(), 230);  // ambient and the whole light: 0.9
}

TEST_F(Scene3DTest, ADoubleSidedFaceSeenFromBehindIsLitFromBehind) {
  scene.lighting = {{0, -1, 0}, glm::vec3(0.6f), glm::vec3(0.3f)};
  const Mesh ground = engine::render::MakePlane({2, 2});
  for (const float height : {3.0f, -3.0f}) {
    list.Clear();
    camera.position = {0, height, -4};
    camera.rotation = glm::quatLookAtLH(glm::normalize(-camera.position), {0, 1, 0});
    scene.Submit(ground, glm::mat4(1.0f), glm::vec4(1.0f), true);
    scene.Flush(camera, list);
    ASSERT_EQ(list.triangleCount(), 2u) << height;
    EXPECT_EQ(list.vertices()[0].color.r, height > 0 ? 230 : 77) << height;
  }
}

TEST_F(Scene3DTest, GeometryCrossingTheNearPlaneIsClippedNotLost) {
  // A ground plane running from behind the camera to far ahead of it.
  const Mesh ground = engine::render::MakePlane({40, 40}, 1);
  camera.position = {0, 2, 0};
  scene.Submit(ground, glm::mat4(1.0f), glm::vec4(1.0f));
  scene.Flush(camera, list);
  EXPECT_GT(list.triangleCount(), 0u);
  for (const auto& v : list.vertices()) {
    // Every vertex lands on the lower half of the screen, none at infinity.
    EXPECT_GE(v.position.y, camera.viewportSize.y * 0.5f - 1.0f);
    EXPECT_TRUE(std::isfinite(v.position.x));
  }
  list.Clear();
  const Mesh square = FacingSquare();  // submitted meshes must outlive the flush
  scene.Submit(square, At({0, 0, -5}));  // wholly behind
  scene.Flush(camera, list);
  EXPECT_EQ(list.triangleCount(), 0u);
}

TEST_F(Scene3DTest, BillboardsFaceTheCameraAndTextSortsAsOnePiece) {
  camera.rotation = glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0));
  const glm::vec3 ahead = camera.forward() * 10.0f;
  scene.SubmitBillboard(ahead, {2, 2}, 5, glm::vec4(1.0f));
  scene.Flush(camera, list);
  ASSERT_EQ(list.triangleCount(), 2u);
  const auto& v = list.vertices();
  // Square on screen: the quad's top edge is level and its sides as long as its top.
  EXPECT_NEAR(v[0].position.y, v[1].position.y, 1e-3f);
  EXPECT_NEAR(glm::distance(v[0].position, v[1].position),
              glm::distance(v[1].position, v[2].position), 1e-2f);
  EXPECT_EQ(list.batches()[0].texture, 5u);

  engine::render::NullDevice device;
  engine::render::FontCache fonts(device);
  engine::render::TextLayout label;
  label.Build(fonts, "Slide", {});
  list.Clear();
  const Mesh square = FacingSquare();
  scene.Submit(square, At(ahead + camera.forward() * 0.5f));  // just behind the text
  scene.SubmitText(label, ahead, 0.05f, glm::vec4(1.0f));
  scene.Flush(camera, list);
  ASSERT_EQ(list.triangleCount(), 2u + 2u * label.glyphs().size());
  ASSERT_EQ(list.batches().size(), 2u);
  EXPECT_EQ(list.batches()[0].texture, engine::render::kWhiteTexture);  // the square first
  EXPECT_EQ(list.batches()[1].texture, label.glyphs()[0].texture);      // all glyphs after
}

TEST_F(Scene3DTest, FlushForgetsWhatWasSubmitted) {
  const Mesh square = FacingSquare();
  scene.Submit(square, At({0, 0, 5}));
  scene.Flush(camera, list);
  list.Clear();
  scene.Flush(camera, list);
  EXPECT_EQ(list.triangleCount(), 0u);
}

}  // namespace
