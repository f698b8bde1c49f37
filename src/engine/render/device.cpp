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
    batches += batch.indexCount > 0 ? 1 : 0;
  }
  frame_.batches += batches;
  totals_.batches += batches;
  frame_.triangles += list.triangleCount();
  totals_.triangles += list.triangleCount();
  Submit(list);
}

bool Device::SaveScreenshot(const std::filesystem::path& path) {
  return SavePng(ReadPixels(), path);
}

void Device::CountUpload() {
  ++frame_.textureUploads;
  ++totals_.textureUploads;
}

}  // namespace engine::render
