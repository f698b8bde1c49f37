/*
 * Puts the camera's conversions between pixels, world points and rays side by side over three
 * poses, so an error in one shows as a disagreement with the others. Conversions that share a
 * mistake would still agree, so further tests pin which way is forward, up and right and how much
 * the field of view covers. The ray test at the end needs no camera and compares hit distances
 * with answers worked out by hand.
 */
#include <gtest/gtest.h>

#include <vector>

#include <glm/gtc/epsilon.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/camera.h"

namespace {

using engine::Ray;
using engine::render::Camera;

void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-3f) {
  EXPECT_TRUE(glm::all(glm::epsilonEqual(actual, expected, tolerance)))
      << actual.x << "," << actual.y << "," << actual.z << " vs " << expected.x << "," << expected.y
      << "," << expected.z;
}

std::vector<Camera> Poses() {
  std::vector<Camera> cameras;
  Camera straight;
  cameras.push_back(straight);
  Camera park;  // above the park looking down at it
  park.position = {3.0f, 12.0f, -14.0f};
  // A positive turn about x tips the +z forward axis down, to about (0, -0.64, 0.77). From a
  // height of 12 the centre ray meets y = 0 after 12 / 0.64, about 18.7 units, near z = 0.3.
  park.rotation = glm::angleAxis(glm::radians(40.0f), glm::vec3(1, 0, 0));
  park.fieldOfView = 45.0f;
  cameras.push_back(park);
  Camera turned;
  turned.position = {-5.0f, 2.0f, 7.0f};
  // The right-hand rotation acts first: the camera pitches up by 15 degrees about its own x axis
  // and is then turned about the world's y axis. Swapping the factors would give a rolled view.
  turned.rotation = glm::angleAxis(glm::radians(130.0f), glm::vec3(0, 1, 0)) *
                    glm::angleAxis(glm::radians(-15.0f), glm::vec3(1, 0, 0));
  turned.viewportSize = {1280.0f, 720.0f};
  turned.fieldOfView = 75.0f;
  cameras.push_back(turned);
  return cameras;
}

TEST(CameraTest, ScreenPointsRoundTripThroughTheWorld) {
  for (const Camera& camera : Poses()) {
    // The third number is the depth ahead of the camera, so it must not be 0, where every pixel
    // would fall on the same point. In the 720-high viewport the pixel at y = 900 also checks a
    // point outside the picture.
    for (const glm::vec3 screen : {glm::vec3(0, 0, 1), glm::vec3(270, 480, 5),
                                   glm::vec3(500, 900, 30), glm::vec3(13, 700, 0.5f)}) {
      const glm::vec3 world = camera.ScreenToWorldPoint(screen);
      ExpectNear(camera.WorldToScreenPoint(world), screen, 2e-2f);
      // The picking ray through that pixel passes through the world point.
      const Ray ray = camera.ScreenPointToRay(glm::vec2(screen));
      // The direction has unit length, so the dot product is the distance along the ray to the
      // point nearest the world point. If the ray misses, GetPoint gives a different point.
      const float along = glm::dot(world - ray.origin, ray.direction);
      ExpectNear(ray.GetPoint(along), world, 2e-3f * screen.z + 1e-3f);
      EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
    }
  }
}

TEST(CameraTest, TheScreenCentreLooksForwardAndUpIsUp) {
  for (const Camera& camera : Poses()) {
    const glm::vec2 centre = camera.viewportSize * 0.5f;
    ExpectNear(camera.ScreenPointToRay(centre).direction, camera.forward());
    const glm::vec3 ahead = camera.position + camera.forward() * 10.0f;
    const glm::vec3 above = camera.WorldToScreenPoint(ahead + camera.up());
    const glm::vec3 right = camera.WorldToScreenPoint(ahead + camera.right());
    EXPECT_LT(above.y, centre.y);  // screen y grows downwards
    EXPECT_GT(right.x, centre.x);
    EXPECT_NEAR(camera.WorldToScreenPoint(ahead).z, 10.0f, 1e-4f);
    EXPECT_LT(camera.WorldToScreenPoint(camera.position - camera.forward()).z, 0.0f);
  }
}

TEST(CameraTest, TheFieldOfViewSpansTheViewportHeight) {
  Camera camera;
  camera.fieldOfView = 90.0f;  // at depth 1 the view is 2 units tall
  // Half of 90 degrees has a tangent of 1, so y = 1 at depth 1 is exactly the top edge, pixel row
  // 0.
  EXPECT_NEAR(camera.WorldToScreenPoint({0, 1, 1}).y, 0.0f, 1e-3f);
  EXPECT_NEAR(camera.WorldToScreenPoint({0, -1, 1}).y, camera.viewportSize.y, 1e-3f);
}

TEST(CameraTest, MatricesAgreeWithTheProjection) {
  for (const Camera& camera : Poses()) {
    const glm::vec3 world = camera.ScreenToWorldPoint({100, 200, 20});
    const glm::vec4 clip =
        camera.projectionMatrix() * camera.worldToCameraMatrix() * glm::vec4(world, 1.0f);
    // Dividing by w brings the picture into -1..1. For x = 100 in a viewport 1280 wide, ndc.x is
    // -0.84375, and (-0.84375 + 1) * 0.5 * 1280 gives 100 again; y is flipped because pixel rows
    // count down.
    const glm::vec3 ndc = glm::vec3(clip) / clip.w;
    EXPECT_NEAR((ndc.x + 1.0f) * 0.5f * camera.viewportSize.x, 100.0f, 0.05f);
    EXPECT_NEAR((1.0f - ndc.y) * 0.5f * camera.viewportSize.y, 200.0f, 0.05f);
    EXPECT_GT(ndc.z, 0.0f);
    EXPECT_LT(ndc.z, 1.0f);
  }
}

TEST(RayTest, HitsShapesInFrontAndMissesThoseBehindOrBeside) {
  const Ray ray{{0, 0, 0}, {0, 0, 1}};
  // The call in each row runs while the table is built, so hit already holds its answer. A ray
  // that starts inside a sphere or box hits at 0, not at the far side.
  struct Case {
    const char* name;
    std::optional<float> hit;
    std::optional<float> expected;
  };
  const std::vector<Case> cases = {
      {"plane ahead", ray.IntersectPlane({0, 0, 5}, {0, 0, -1}), 5.0f},
      {"plane behind", ray.IntersectPlane({0, 0, -5}, {0, 0, 1}), std::nullopt},
      {"plane parallel", ray.IntersectPlane({0, 1, 0}, {0, 1, 0}), std::nullopt},
      {"sphere ahead", ray.IntersectSphere({0, 0, 10}, 2.0f), 8.0f},
      {"sphere beside", ray.IntersectSphere({5, 0, 10}, 2.0f), std::nullopt},
      {"sphere around", ray.IntersectSphere({0, 0, 0}, 2.0f), 0.0f},
      {"sphere behind", ray.IntersectSphere({0, 0, -10}, 2.0f), std::nullopt},
      {"box ahead", ray.IntersectBox({-1, -1, 3}, {1, 1, 4}), 3.0f},
      {"box beside", ray.IntersectBox({2, -1, 3}, {3, 1, 4}), std::nullopt},
      {"box around", ray.IntersectBox({-1, -1, -1}, {1, 1, 1}), 0.0f},
      {"box behind", ray.IntersectBox({-1, -1, -4}, {1, 1, -3}), std::nullopt},
  };
  for (const Case& c : cases) {
    // Both must agree on hit or miss before either is dereferenced, since reading an empty
    // optional is undefined.
    ASSERT_EQ(c.hit.has_value(), c.expected.has_value()) << c.name;
    if (c.hit) {
      EXPECT_NEAR(*c.hit, *c.expected, 1e-4f) << c.name;
    }
  }
}

}  // namespace
