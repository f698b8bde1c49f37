/*
 * Keeps two sets of counters, one for the current frame and one for the device's life, and passes
 * the drawing itself to the back end's Clear, Submit and SubmitScene. BeginFrame comes first, as
 * it resets the frame counts that later calls add to.
 */
#include "engine/render/device.h"

namespace engine::render {

void Device::BeginFrame(const glm::vec4& clearColor) {
  frame_ = {};
  frame_.frames = 1;
  ++totals_.frames;
  Clear(clearColor);
}

void Device::Draw(const DrawList& list) {
  uint64_t batches = 0;
  for (const DrawBatch& batch : list.batches()) {
    // A batch whose triangles were all dropped has no indices and is not counted.
    batches += batch.indexCount > 0 ? 1 : 0;
  }
  CountBatches(batches);
  frame_.triangles += list.triangleCount();
  totals_.triangles += list.triangleCount();
  Submit(list);
}

void Device::DrawScene(const SceneFrame& scene) {
  // Sprites are a plain triangle list: 6 vertices count as 2 triangles.
  uint64_t triangles = scene.spriteVertices.size() / 3;
  for (const SceneMesh& item : scene.meshes) {
    triangles += item.mesh->triangleCount();
  }
  frame_.triangles += triangles;
  totals_.triangles += triangles;
  SubmitScene(scene);
}

bool Device::SaveScreenshot(const std::filesystem::path& path) {
  return SavePng(ReadPixels(), path);
}

void Device::CountBatches(uint64_t batches) {
  frame_.batches += batches;
  totals_.batches += batches;
}

void Device::CountUpload() {
  ++frame_.textureUploads;
  ++totals_.textureUploads;
}

}  // namespace engine::render
