/*
 * Keeps the component in the current pass's mesh list while enabled; SubmitMeshes reads its mesh,
 * pose and layer there.
 */
#include "engine/render/components/mesh_renderer.h"

#include "engine/render/components/render_pass.h"

namespace engine::render {

void MeshRenderer::OnEnable() {
  RenderPass::Current().meshes().Add(this);
}

void MeshRenderer::OnDisable() {
  RenderPass::Current().meshes().Remove(this);
}

}  // namespace engine::render
