#pragma once
// Something the render pass draws without knowing what it is: the particle renderer adds
// billboards to the 3D scene, the UI system draws its canvases over it. A source registers
// itself with RenderPass::AddSource and removes itself before it goes away; sources draw in
// the order they were added.
namespace engine::render {

class DrawList;
class Scene3D;

class DrawSource {
 public:
  virtual ~DrawSource() = default;

  // Adds to the 3D scene of one layer; called for each layer in use, lowest first, and only
  // when a camera draws the scene.
  virtual void DrawSceneLayer(Scene3D& /*scene*/, int /*layer*/) {}
  // Draws in 2D over the whole scene.
  virtual void DrawOverlay(DrawList& /*list*/) {}
};

}  // namespace engine::render
