/*
 * Runs the render phase of a loop: the hook set in the constructor calls OnRenderPhase, which
 * draws a frame only when FrameWillBeDrawn agrees. RenderFrame then clears the lists, submits the
 * scene layer by layer through Scene3D, adds the overlays, paints pending pictures, and draws and
 * presents. Components reach the pass through Current and its registries; the device, fonts and
 * draw sources are held as plain pointers, so they must outlive their use here.
 */
#include "engine/render/components/render_pass.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "engine/render/components/billboard.h"
#include "engine/render/components/camera_component.h"
#include "engine/render/components/light.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/components/text3d.h"

namespace engine::render {
namespace {

// How far a text's shadow sits from it, in line heights.
constexpr float kShadowOffset = 0.06f;
// And how much farther from the eye, so that it always sorts behind its text.
constexpr float kShadowDepth = 0.02f;

}  // namespace

RenderPass::RenderPass(Loop& loop) : loop_(loop) {
  hook_ = loop_.AddPhaseHook(FramePhase::Render, [this] { OnRenderPhase(); });
  loop_.SetPictureWorkQuery([this] { return PictureWorkWanted(); });
}

RenderPass::~RenderPass() {
  // Both callbacks capture this, so they are taken off the loop before the pass goes; the loop
  // must therefore still be alive here.
  loop_.SetPictureWorkQuery(nullptr);
  loop_.RemovePhaseHook(hook_);
}

RenderPass& RenderPass::Current() {
  return Loop::Current().Service<RenderPass>();
}

void RenderPass::SetDevice(Device* device) {
  device_ = device;
  textures_.SetDevice(device);
}

void RenderPass::AddSource(DrawSource* source) {
  if (std::find(sources_.begin(), sources_.end(), source) == sources_.end()) {
    sources_.push_back(source);
  }
}

void RenderPass::RemoveSource(DrawSource* source) {
  std::erase(sources_, source);
}

void RenderPass::RequestScreenshot(std::filesystem::path path) {
  // Only one path is kept: a second request before the next drawn frame replaces the first.
  screenshotPath_ = std::move(path);
}

bool RenderPass::PictureWorkWanted() const {
  // The same test that OnRenderPhase uses, so work skipped earlier in a frame belongs to a frame
  // that will not be drawn, provided nothing changes the device, the flags or the request in
  // between.
  return !skipPictureWorkWhenUndrawn || FrameWillBeDrawn();
}

bool RenderPass::FrameWillBeDrawn() const {
  return device_ != nullptr && (drawEveryFrame || screenshotPending());
}

void RenderPass::OnRenderPhase() {
  if (FrameWillBeDrawn()) {
    RenderFrame();
  }
}

// Checks only for a device, so a direct call draws even when drawEveryFrame is off.
void RenderPass::RenderFrame() {
  if (device_ == nullptr) {
    return;
  }
  const glm::vec2 viewport = device_->size();
  CameraComponent* camera = cameras_.first();
  device_->BeginFrame(camera != nullptr ? camera->backgroundColor : clearColor);
  list_.Clear();
  stats_.meshesDrawn = 0;
  stats_.spritesDrawn = 0;
  stats_.sceneTriangles = 0;
  if (camera != nullptr) {
    DrawScene(viewport);
  }
  // Walks a copy, so a source that adds or removes sources while drawing does not invalidate the
  // loop. One added during it is first called in the next pass over the list.
  for (DrawSource* source : std::vector<DrawSource*>(sources_)) {
    source->DrawOverlay(list_);
  }
  // The batches now name the textures the list will draw with, so pending pictures among them are
  // painted before Draw uses them.
  for (const DrawBatch& batch : list_.batches()) {
    textures_.PaintIfPending(batch.texture);
  }
  device_->Draw(list_);
  if (screenshotPath_) {
    lastScreenshotWritten_ = device_->SaveScreenshot(*screenshotPath_);
    // Cleared whether or not the write succeeded, so a failed screenshot is not retried;
    // lastScreenshotWritten_ keeps the result.
    screenshotPath_.reset();
  }
  device_->Present();
  stats_.framesDrawn += 1;
}

void RenderPass::DrawScene(glm::vec2 viewport) {
  // Needs an enabled camera; RenderFrame checks for one before calling.
  const Camera camera = cameras_.first()->ToCamera(viewport);
  scene_.lighting = SceneLighting();
  CollectLayers();
  for (const int layer : layers_) {
    SubmitMeshes(layer);
    SubmitSprites(layer);
    SubmitTexts(camera, layer);
    for (DrawSource* source : std::vector<DrawSource*>(sources_)) {
      source->DrawSceneLayer(scene_, layer);
    }
    // Each layer is flushed before the next is submitted, which is what puts higher layers on top.
    // The triangle count is added up here, per flush.
    scene_.Flush(camera, *device_, list_);
    stats_.sceneTriangles += scene_.drawnTriangles();
  }
}

void RenderPass::CollectLayers() {
  // Layer 0 is listed even when no component uses it, so the draw sources still get their turn
  // there. Members on layers 2, -1 and 2 give -1, 0, 2 after the sort. A layer used by no member,
  // other than 0, is not offered to the sources.
  layers_.assign(1, 0);
  auto note = [this](int layer) {
    if (std::find(layers_.begin(), layers_.end(), layer) == layers_.end()) {
      layers_.push_back(layer);
    }
  };
  for (const MeshRenderer* renderer : meshes_.members()) {
    note(renderer->layer);
  }
  for (const Billboard* billboard : billboards_.members()) {
    note(billboard->layer);
  }
  for (const Text3D* text : texts_.members()) {
    note(text->layer);
  }
  std::sort(layers_.begin(), layers_.end());
}

void RenderPass::SubmitMeshes(int layer) {
  for (const MeshRenderer* renderer : meshes_.members()) {
    if (renderer->layer == layer && renderer->mesh) {
      scene_.Submit(*renderer->mesh, renderer->transform()->localToWorldMatrix(), renderer->color,
                    renderer->doubleSided);
      stats_.meshesDrawn += 1;
    }
  }
}

Lighting RenderPass::SceneLighting() const {
  // Members come in the order they were enabled, so the first directional light found is the
  // oldest one; point lights are passed over.
  for (const Light* light : lights_.members()) {
    if (light->type == LightType::Directional) {
      return light->ToLighting();
    }
  }
  return {};
}

void RenderPass::SubmitSprites(int layer) {
  for (const Billboard* billboard : billboards_.members()) {
    if (billboard->layer != layer) {
      continue;
    }
    const Transform* place = billboard->transform();
    const glm::vec3 scale = place->lossyScale();
    TextureId texture = billboard->texture;
    if (billboard->shape == BillboardShape::Disc) {
      texture = textures_.Disc();
    } else if (billboard->shape == BillboardShape::Ring) {
      texture = textures_.Ring();
    }
    // A device that draws 3D itself may use the texture during Flush, before RenderFrame goes
    // through the batches, so it has to be painted by now.
    textures_.PaintIfPending(texture);
    scene_.SubmitBillboard(place->position(), billboard->size * glm::vec2(scale.x, scale.y),
                           texture, billboard->color);
    stats_.spritesDrawn += 1;
  }
}

void RenderPass::SubmitTexts(const Camera& camera, int layer) {
  if (fonts_ == nullptr) {
    return;
  }
  for (Text3D* text : texts_.members()) {
    if (text->layer != layer || text->text.empty() || text->color.a <= 0.0f) {
      continue;
    }
    const TextLayout& layout = text->Layout(*fonts_);
    const Transform* place = text->transform();
    // Text scales evenly by the object's x scale alone; y and z do not stretch it.
    const float units = text->unitsPerPixel() * place->lossyScale().x;
    const glm::vec3 position = place->position();
    // Left empty for text that faces the camera, whose axes then place the shadow; fixed text uses
    // its object's own axes instead.
    std::optional<glm::quat> orientation;
    glm::vec3 right = camera.right();
    glm::vec3 up = camera.up();
    glm::vec3 away = camera.forward();
    if (!text->faceCamera) {
      orientation = place->rotation();
      right = *orientation * glm::vec3(1, 0, 0);
      up = *orientation * glm::vec3(0, 1, 0);
      away = *orientation * glm::vec3(0, 0, 1);
    }
    if (text->shadowColor.a > 0.0f) {
      const float height = text->worldHeight * place->lossyScale().x;
      const glm::vec3 shadowAt =
          position + (right - up) * (kShadowOffset * height) + away * (kShadowDepth * height);
      glm::vec4 shadow = text->shadowColor;
      // The shadow fades with its text: 0.55 under text at half alpha becomes 0.275.
      shadow.a *= text->color.a;
      scene_.SubmitText(layout, shadowAt, units, shadow, orientation);
    }
    scene_.SubmitText(layout, position, units, text->color, orientation);
    stats_.spritesDrawn += 1;
  }
}

}  // namespace engine::render
