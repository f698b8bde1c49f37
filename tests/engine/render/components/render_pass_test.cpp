// The scene renderer: which components take part, the main camera, layers, lighting, text
// caching, frames drawn only when wanted, screenshots. Pixels come from SDL's dummy driver
// (a software renderer that needs nothing of the machine).
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "engine/render/components/billboard.h"
#include "engine/render/components/camera_component.h"
#include "engine/render/components/light.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/components/render_pass.h"
#include "engine/render/components/text3d.h"
#include "engine/render/draw_source.h"
#include "engine/render/mesh_primitives.h"
#include "engine/render/null_device.h"
#include "engine/render/sdl_device.h"
#include "support/env_override.h"
#include "support/loop_fixture.h"

namespace {

using engine::GameObject;
using engine::render::Billboard;
using engine::render::CameraComponent;
using engine::render::Light;
using engine::render::MeshRenderer;
using engine::render::RenderPass;
using engine::render::Text3D;

// Fills a scene with cameras and meshes and reaches the pass that is current at each call. The
// helpers return bare pointers to components on scene objects, so a pointer must not be used once
// its object is destroyed.
class RenderPassTest : public testing_support::LoopFixture {
 protected:
  RenderPass& pass() { return RenderPass::Current(); }

  // A camera 10 m above the origin looking straight down.
  CameraComponent* AddCamera(const char* name = "Camera") {
    GameObject* eye = GameObject::Create(name);
    eye->transform()->SetPosition({0.0f, 10.0f, 0.0f});
    // A quarter turn about x takes forward from +z to -y and up from +y to +z, which is why +z is
    // the top of the picture in these tests.
    eye->transform()->SetEulerAngles({90.0f, 0.0f, 0.0f});
    auto* camera = eye->AddComponent<CameraComponent>();
    camera->backgroundColor = {0.0f, 0.0f, 0.0f, 1.0f};
    return camera;
  }

  MeshRenderer* AddMesh(engine::render::Mesh mesh, glm::vec3 at, glm::vec4 color, int layer = 0) {
    GameObject* object = GameObject::Create("Mesh");
    object->transform()->SetPosition(at);
    // The mesh is moved into shared, constant ownership, so callers can pass a temporary.
    auto* renderer = object->AddComponent<MeshRenderer>(
        std::make_shared<const engine::render::Mesh>(std::move(mesh)), color);
    renderer->layer = layer;
    return renderer;
  }

  void TearDown() override {
    loop.scenes().UnloadAll();
    pass().SetDevice(nullptr);
    pass().SetFonts(nullptr);
  }
};

TEST_F(RenderPassTest, RenderersTakePartOnlyWhileActiveAndEnabled) {
  MeshRenderer* box =
      AddMesh(engine::render::MakeBox(glm::vec3(1.0f)), glm::vec3(0.0f), glm::vec4(1.0f));
  auto* sign = GameObject::Create("Sign")->AddComponent<Text3D>();
  EXPECT_EQ(pass().meshes().size(), 1u);
  EXPECT_EQ(pass().texts().size(), 1u);
  // Deactivating the object and disabling the component are separate ways out of the lists; one is
  // tried on each renderer.
  box->gameObject()->SetActive(false);
  sign->SetEnabled(false);
  EXPECT_EQ(pass().meshes().size(), 0u);
  EXPECT_EQ(pass().texts().size(), 0u);
  box->gameObject()->SetActive(true);
  EXPECT_EQ(pass().meshes().first(), box);
}

TEST_F(RenderPassTest, RenderersShownAndHiddenKeepTheOrderTheyJoinedIn) {
  auto box = [this] {
    return AddMesh(engine::render::MakeBox(glm::vec3(1.0f)), glm::vec3(0.0f), glm::vec4(1.0f));
  };
  MeshRenderer* a = box();
  MeshRenderer* b = box();
  MeshRenderer* c = box();
  b->gameObject()->SetActive(false);
  b->gameObject()->SetActive(true);
  // Coming back counts as joining anew, so b goes behind c instead of returning to its old place.
  EXPECT_EQ(pass().meshes().members(), (std::vector<MeshRenderer*>{a, c, b}));
  // A copy of a shown renderer joins on its own, and stays when its original leaves.
  auto* copy = engine::Instantiate(*a->gameObject(), nullptr)->GetComponent<MeshRenderer>();
  // The list is a, c, b, copy at this point. Taking out a leaves c, b, copy, and switching c off
  // and on moves it to the end: b, copy, c.
  a->gameObject()->SetActive(false);
  c->SetEnabled(false);
  c->SetEnabled(true);
  EXPECT_EQ(pass().meshes().members(), (std::vector<MeshRenderer*>{b, copy, c}));
  EXPECT_EQ(pass().meshes().size(), 3u);
  engine::Destroy(b->gameObject());
  // The list is read only after a frame has run, so the test does not depend on Destroy acting at
  // once.
  StepFrames(1);
  EXPECT_EQ(pass().meshes().members(), (std::vector<MeshRenderer*>{copy, c}));
}

TEST_F(RenderPassTest, TheFirstCameraEnabledIsTheMainOneAndCastsThePointerRay) {
  EXPECT_EQ(CameraComponent::main(), nullptr);
  EXPECT_FALSE(CameraComponent::MainCameraRay({270.0f, 480.0f}, {540.0f, 960.0f}));
  CameraComponent* first = AddCamera("First");
  CameraComponent* second = AddCamera("Second");
  // Moving the second camera aside lets the ray's origin show which camera cast it.
  second->transform()->SetPosition({5.0f, 10.0f, 0.0f});
  EXPECT_EQ(CameraComponent::main(), first);
  first->gameObject()->SetActive(false);
  EXPECT_EQ(CameraComponent::main(), second);

  // The middle of the screen looks straight down from the camera.
  auto ray = CameraComponent::MainCameraRay({270.0f, 480.0f}, {540.0f, 960.0f});
  ASSERT_TRUE(ray);
  // The wide tolerance on the origin admits a ray that starts a little way down its line instead
  // of exactly at the camera; the direction is held much tighter.
  EXPECT_TRUE(glm::all(glm::epsilonEqual(ray->origin, glm::vec3(5.0f, 10.0f, 0.0f), 0.5f)));
  EXPECT_TRUE(glm::all(glm::epsilonEqual(ray->direction, glm::vec3(0.0f, -1.0f, 0.0f), 1e-3f)));
  // Higher on the screen (y counts up) is farther along +z, the top of the picture.
  auto higher = CameraComponent::MainCameraRay({270.0f, 900.0f}, {540.0f, 960.0f});
  EXPECT_GT(higher->direction.z, 0.1f);
}

TEST_F(RenderPassTest, DrawsEveryFrameOrOnlyTheFramesAScreenshotAsksFor) {
  engine::render::NullDevice device;
  pass().SetDevice(&device);
  AddCamera();
  AddMesh(engine::render::MakeBox(glm::vec3(2.0f)), glm::vec3(0.0f), {1, 0, 0, 1});
  StepFrames(3);
  EXPECT_EQ(device.totals().frames, 3u);
  EXPECT_GT(pass().stats().sceneTriangles, 0u);
  // The pass's stats describe the latest frame, so one mesh counts as 1 even after three frames,
  // while the device's totals keep adding up.
  EXPECT_EQ(pass().stats().meshesDrawn, 1u);

  pass().drawEveryFrame = false;
  StepFrames(3);
  EXPECT_EQ(device.totals().frames, 3u) << "headless: nothing drawn";
  pass().RequestScreenshot(dataDir / "shot.png");
  // Two frames run but the device's total rises only from 3 to 4: the first frame serves the
  // request and clears it, so the second draws nothing.
  StepFrames(2);
  EXPECT_EQ(device.totals().frames, 4u) << "one frame, for the picture";
  // The null device has no pixels to write: a failure, and said so.
  EXPECT_EQ(pass().lastScreenshotWritten(), false);
  EXPECT_FALSE(std::filesystem::exists(dataDir / "shot.png"));
}

// Writes down what the pass asks of it; its overlay is one rectangle (4 vertices).
class RecordingSource : public engine::render::DrawSource {
 public:
  std::vector<std::string> calls;
  size_t overlayStart = 0;  // vertices in the list when the overlay began
  // Only the layer number is noted and nothing is added to the scene, so the vertices before the
  // overlays come from the mesh alone.
  void DrawSceneLayer(engine::render::Scene3D&, int layer) override {
    calls.push_back("layer " + std::to_string(layer));
  }
  void DrawOverlay(engine::render::DrawList& list) override {
    calls.push_back("overlay");
    // Read before the rectangle is added, so it counts what the scene and any earlier overlay have
    // already put in the list.
    overlayStart = list.vertices().size();
    list.AddRect({0, 0, 4, 4}, {255, 255, 255, 255});
  }
};

TEST_F(RenderPassTest, DrawSourcesDrawEachSceneLayerAndThenTheirOverlaysInOrder) {
  engine::render::NullDevice device;
  pass().SetDevice(&device);
  AddCamera();
  // The mesh sits on layer 2, yet the sources are also called for layer 0 and not for layer 1. The
  // base layer is offered even with no mesh on it, and an unused layer in between is skipped.
  AddMesh(engine::render::MakeBox(glm::vec3(1.0f)), glm::vec3(0.0f), {1, 0, 0, 1}, 2);
  RecordingSource first;
  RecordingSource second;
  pass().AddSource(&first);
  pass().AddSource(&second);
  pass().AddSource(&first);  // once is enough

  StepFrames(1);

  const std::vector<std::string> expected{"layer 0", "layer 2", "overlay"};
  EXPECT_EQ(first.calls, expected);
  EXPECT_EQ(second.calls, expected);
  EXPECT_GT(first.overlayStart, 0u) << "the overlay goes over the scene";
  EXPECT_EQ(second.overlayStart, first.overlayStart + 4) << "the second draws over the first";

  // The pass calls sources through the pointers it was given, so these local objects must be
  // removed before they go out of scope. The next frame then leaves the first one's three calls as
  // they were.
  pass().RemoveSource(&first);
  pass().RemoveSource(&second);
  StepFrames(1);
  EXPECT_EQ(first.calls.size(), 3u);
}

TEST_F(RenderPassTest, WithoutACameraOnlyOverlaysAreDrawn) {
  engine::render::NullDevice device;
  pass().SetDevice(&device);
  RecordingSource source;
  pass().AddSource(&source);
  StepFrames(1);
  pass().RemoveSource(&source);
  EXPECT_EQ(source.calls, (std::vector<std::string>{"overlay"}));
  // Without a camera no layer is offered and no scene geometry is added, so the overlay starts at
  // vertex 0.
  EXPECT_EQ(source.overlayStart, 0u);
}

TEST_F(RenderPassTest, NoDeviceDrawsNothing) {
  AddCamera();
  AddMesh(engine::render::MakeBox(glm::vec3(2.0f)), glm::vec3(0.0f), {1, 0, 0, 1});
  pass().RequestScreenshot(dataDir / "shot.png");
  StepFrames(2);
  EXPECT_EQ(pass().stats().framesDrawn, 0u);
  // The result has three states: empty when no write has been tried, false when one failed and
  // true when one succeeded. With no device the request is never tried, so it stays empty.
  EXPECT_FALSE(pass().lastScreenshotWritten().has_value());
}

TEST_F(RenderPassTest, SceneLightingComesFromTheFirstDirectionalLight) {
  EXPECT_EQ(pass().SceneLighting().direction, engine::render::Lighting{}.direction);
  auto* lamp = GameObject::Create("Lamp")->AddComponent<Light>();
  // The lamp is added before the sun but is a point light, so it must be passed over. Its red
  // colour would show in the result if the first light of any kind were taken.
  lamp->type = engine::render::LightType::Point;
  lamp->color = glm::vec3(1.0f, 0.0f, 0.0f);
  GameObject* sunObject = GameObject::Create("Sun");
  sunObject->transform()->SetEulerAngles({90.0f, 0.0f, 0.0f});  // straight down
  auto* sun = sunObject->AddComponent<Light>();
  sun->color = glm::vec3(0.5f);
  // Intensity scales the colour, 0.5 * 2 = 1, but not the ambient part, which stays at 0.25.
  sun->intensity = 2.0f;
  sun->ambient = glm::vec3(0.25f);
  const engine::render::Lighting lighting = pass().SceneLighting();
  EXPECT_TRUE(glm::all(glm::epsilonEqual(lighting.direction, glm::vec3(0, -1, 0), 1e-4f)));
  EXPECT_TRUE(glm::all(glm::epsilonEqual(lighting.color, glm::vec3(1.0f), 1e-5f)));
  EXPECT_TRUE(glm::all(glm::epsilonEqual(lighting.ambient, glm::vec3(0.25f), 1e-5f)));
}

TEST_F(RenderPassTest, TextsAreLaidOutOnlyWhenTheyChange) {
  engine::render::NullDevice device;
  engine::render::FontCache fonts(device);
  ASSERT_TRUE(fonts.ok());
  pass().SetDevice(&device);
  pass().SetFonts(&fonts);
  AddCamera();
  auto* sign = GameObject::Create("Sign")->AddComponent<Text3D>();
  sign->text = "3/10";
  StepFrames(1);
  // The counter runs over the cache's whole life, so an equal value five frames later means that
  // no glyph was rasterised again.
  const uint64_t glyphs = fonts.glyphsRasterised();
  EXPECT_GT(glyphs, 0u);
  EXPECT_EQ(pass().stats().spritesDrawn, 1u);
  StepFrames(5);
  EXPECT_EQ(fonts.glyphsRasterised(), glyphs);
  sign->text = "4/10";
  StepFrames(1);
  // Going from 3/10 to 4/10 keeps the slash, the 1 and the 0 in the cache, so the 4 adds exactly
  // one glyph.
  EXPECT_EQ(fonts.glyphsRasterised(), glyphs + 1) << "only the new digit";
  sign->color.a = 0.0f;  // faded out: not drawn at all
  StepFrames(1);
  EXPECT_EQ(pass().stats().spritesDrawn, 0u);
}

TEST_F(RenderPassTest, RoundBillboardsUseTheirPicture) {
  engine::render::NullDevice device;
  pass().SetDevice(&device);
  AddCamera();
  GameObject* coin = GameObject::Create("Coin");
  auto* billboard = coin->AddComponent<Billboard>();
  billboard->shape = engine::render::BillboardShape::Disc;
  StepFrames(1);
  ASSERT_FALSE(pass().drawList().batches().empty());
  const auto disc = pass().textures().Disc();
  // The white texture is also the fallback when a picture can't be made, so without this check the
  // next comparison could pass on a plain white square.
  EXPECT_NE(disc, engine::render::kWhiteTexture);
  EXPECT_EQ(pass().drawList().batches().back().texture, disc);
}

TEST(ProceduralTexturesTest, DiscAndRingAreRoundInAlpha) {
  const engine::render::Image disc = engine::render::ProceduralTextures::DiscImage();
  const engine::render::Image ring = engine::render::ProceduralTextures::RingImage();
  const int mid = engine::render::ProceduralTextures::kSize / 2;
  EXPECT_EQ(disc.At(mid, mid).a, 255);
  EXPECT_EQ(disc.At(0, 0).a, 0);
  EXPECT_EQ(ring.At(mid, mid).a, 0) << "hollow";
  // The multiplication comes before the integer division. Written as 86 / 100 first, the offset
  // would be 0 and the sample would land in the hollow centre.
  EXPECT_EQ(ring.At(mid, mid + mid * 86 / 100).a, 255);
  EXPECT_EQ(ring.At(0, 0).a, 0);
  // Without a device there is nothing to make textures on.
  engine::render::ProceduralTextures textures;
  // With no device the white texture stands in, so callers get an id they can draw with instead of
  // an error.
  EXPECT_EQ(textures.Disc(), engine::render::kWhiteTexture);
  EXPECT_EQ(textures.Named("coin", {4, 4}, [] { return engine::render::Image{}; }),
            engine::render::kWhiteTexture);
}

// A painted picture has its texture from the start but is painted only for the first frame
// that draws it, so pictures nobody looks at are never painted.
TEST_F(RenderPassTest, NamedPicturesArePaintedForTheFirstFrameThatDrawsThem) {
  engine::render::NullDevice device;
  pass().SetDevice(&device);
  AddCamera();
  std::vector<std::string> painted;
  // Makes a painter that notes its name when it is run, so the painted list shows which pictures
  // were painted and in what order. The size it paints is given apart from the size promised to
  // Named, so that the two can differ.
  auto paint = [&painted](const char* name, glm::ivec2 size) {
    return [&painted, name, size] {
      painted.emplace_back(name);
      return engine::render::Image::OfSize(size);
    };
  };
  auto& textures = pass().textures();
  const auto coin = textures.Named("coin", {8, 8}, paint("coin", {8, 8}));
  EXPECT_NE(coin, engine::render::kWhiteTexture);
  // The name alone decides: the second call gets the first id back and its painter is dropped, so
  // "again" never turns up in the painted list.
  EXPECT_EQ(textures.Named("coin", {8, 8}, paint("again", {8, 8})), coin) << "kept by name";
  textures.Named("unseen", {8, 8}, paint("unseen", {8, 8}));
  const auto wrong = textures.Named("wrong", {8, 8}, paint("wrong", {4, 4}));
  StepFrames(2);
  EXPECT_TRUE(painted.empty()) << "nothing drawn uses them yet";

  auto* billboard = GameObject::Create("Coin")->AddComponent<Billboard>();
  billboard->texture = coin;
  engine::Log::Capture log;
  // Taken after the textures have been registered, so the checks below measure only what drawing
  // adds.
  const uint64_t uploads = device.totals().textureUploads;
  StepFrames(1);
  EXPECT_EQ(painted, std::vector<std::string>{"coin"});
  EXPECT_EQ(device.totals().textureUploads, uploads + 1);
  billboard->texture = wrong;
  // Several frames draw the wrong picture, yet its painter runs once: a failed picture is not
  // tried again each frame.
  StepFrames(3);
  EXPECT_EQ(painted, (std::vector<std::string>{"coin", "wrong"})) << "each once";
  EXPECT_EQ(device.totals().textureUploads, uploads + 1) << "the wrong size is not uploaded";
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[Render]", "promised 8x8"));
}

// Runs the same scene helpers on a real software device, so that tests can read back the pixels
// drawn.
class RenderPassPixelsTest : public RenderPassTest {
 protected:
  void SetUp() override {
    engine::render::SdlDeviceOptions options;
    options.width = 200;
    options.height = 200;
    options.offscreen = true;
    auto made = engine::render::SdlDevice::Create(options);
    // A fatal failure in SetUp makes the test framework skip the test body but still run TearDown,
    // which copes with a null device.
    ASSERT_TRUE(made.device) << made.error;
    device = std::move(made.device);
    pass().SetDevice(device.get());
  }
  void TearDown() override {
    // The base class takes the device away from the pass first; destroying it earlier would leave
    // the pass with a dangling pointer.
    RenderPassTest::TearDown();
    device.reset();
  }

  // Members are built before SetUp runs, so the driver is already chosen when the device is
  // created there.
  testing_support::EnvOverride driver{"SDL_VIDEODRIVER", "dummy"};
  std::unique_ptr<engine::render::SdlDevice> device;
};

struct LayerCase {
  int sheetLayer;
  bool sheetCoversBox;
};

class LayerOrderTest : public RenderPassPixelsTest,
                       public ::testing::WithParamInterface<LayerCase> {};

// A blue sheet floats between the camera and a red box. On the box's layer the nearer sheet
// covers it; on a lower layer it is drawn first, whatever its depth, and the box shows.
TEST_P(LayerOrderTest, LowerLayersAreDrawnFirst) {
  AddCamera();
  AddMesh(engine::render::MakeBox(glm::vec3(2.0f)), glm::vec3(0.0f), {1, 0, 0, 1});
  // The box is 2 high, so its top is at y = 1. The sheet at y = 4 lies between that and the camera
  // at y = 10, and is large enough to hide the box.
  AddMesh(engine::render::MakePlane({30.0f, 30.0f}), {0.0f, 4.0f, 0.0f}, {0, 0, 1, 1},
          GetParam().sheetLayer);
  // Full ambient light keeps both colours near their own values whatever way the faces point, so
  // the limits of 200 and 50 tell red from blue clearly.
  GameObject::Create("Sun")->AddComponent<Light>()->ambient = glm::vec3(1.0f);
  pass().RequestScreenshot(dataDir / "layers.png");
  // Draws at once without stepping the loop, so the file is there to load on the next lines.
  pass().RenderFrame();
  engine::render::Image picture;
  ASSERT_TRUE(engine::render::LoadPng(dataDir / "layers.png", picture));
  // The middle of the 200 by 200 picture looks straight down from the camera onto the box at the
  // origin.
  const engine::render::Rgba8 centre = picture.At(100, 100);
  if (GetParam().sheetCoversBox) {
    EXPECT_GT(centre.b, 200);
    EXPECT_LT(centre.r, 50);
  } else {
    EXPECT_GT(centre.r, 200);
    EXPECT_LT(centre.b, 50);
  }
}

// On layer 0 depth decides and the nearer sheet wins, on -1 the box is drawn over it, and on 1 the
// sheet is drawn last and covers the box.
INSTANTIATE_TEST_SUITE_P(Layers, LayerOrderTest,
                         ::testing::Values(LayerCase{0, true}, LayerCase{-1, false},
                                           LayerCase{1, true}));

TEST_F(RenderPassPixelsTest, ScreenshotIsTheFrameAsDrawn) {
  CameraComponent* camera = AddCamera();
  camera->backgroundColor = {0.0f, 1.0f, 0.0f, 1.0f};
  pass().RequestScreenshot(dataDir / "frame.png");
  StepFrames(1);
  EXPECT_EQ(pass().lastScreenshotWritten(), true);
  engine::render::Image picture;
  ASSERT_TRUE(engine::render::LoadPng(dataDir / "frame.png", picture));
  EXPECT_EQ(picture.width, 200);
  // Nothing is in the scene, so a pixel near the corner must be the pure green background.
  const engine::render::Rgba8 pixel = picture.At(10, 10);
  EXPECT_EQ(pixel.g, 255);
  EXPECT_EQ(pixel.r, 0);
  EXPECT_FALSE(pass().screenshotPending());
}

}  // namespace
