/*
 * Keeps the component in the current pass's billboard list while enabled; SubmitSprites reads its
 * fields from there.
 */
#include "engine/render/components/billboard.h"

#include "engine/render/components/render_pass.h"

namespace engine::render {

void Billboard::OnEnable() {
  RenderPass::Current().billboards().Add(this);
}

void Billboard::OnDisable() {
  RenderPass::Current().billboards().Remove(this);
}

}  // namespace engine::render
