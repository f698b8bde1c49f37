#pragma once
// Immediate-mode 3D for the park: submit meshes, billboards and world-space text during the
// frame, then Flush(). A device that draws 3D itself gets the meshes as they are, with the
// sprites placed in camera space and sorted farthest first (it keeps a depth buffer).
// Otherwise the scene is drawn in software into the 2D DrawList: lit (ambient plus one
// directional light, per vertex), clipped to the near plane, projected with the camera and
// appended back to front (painter's order by triangle depth). Either way a billboard or a
// text sorts as one piece at its anchor's depth.
//
//   scene.Submit(slideMesh, transform.localToWorldMatrix(), {0.2f, 0.6f, 1.0f, 1.0f}, true);
//   scene.SubmitBillboard(coinPosition, {0.5f, 0.5f}, coinTexture, glm::vec4(1.0f));
//   scene.SubmitText(priceLayout, signPosition, 0.01f, glm::vec4(1.0f));
//   camera.viewportSize = device.size();
//   scene.Flush(camera, device, drawList);   // also clears the submissions
//
// Submitted meshes are held by pointer until Flush: keep them alive that long. Text and
// billboards are copied. A mesh without normals is drawn unlit in its own colours.
#include <array>
#include <optional>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>

#include "engine/render/camera.h"
#include "engine/render/device.h"
#include "engine/render/draw_list.h"
#include "engine/render/mesh.h"
#include "engine/render/scene_frame.h"
#include "engine/render/text_layout.h"

namespace engine::render {

struct Lighting {
  glm::vec3 direction{0.3f, -1.0f, 0.5f};  // the way the light travels; need not be unit
  glm::vec3 color{0.7f};
  glm::vec3 ambient{0.4f};
};

class Scene3D {
 public:
  Lighting lighting;

  // `doubleSided` draws faces seen from behind too, lit from their other side.
  void Submit(const Mesh& mesh, const glm::mat4& model, const glm::vec4& color = glm::vec4(1.0f),
              bool doubleSided = false);
  // A camera-facing quad of `size` world units centred on `center`.
  void SubmitBillboard(glm::vec3 center, glm::vec2 size, TextureId texture, const glm::vec4& color,
                       const Rect& uv = {0.0f, 0.0f, 1.0f, 1.0f});
  // A laid-out text placed with its layout origin (0, 0) at `position`, one layout pixel
  // being `unitsPerPixel` world units. It faces the camera unless `orientation` is given
  // (then it lies in the orientation's xy plane, facing its -z, as a sign would).
  void SubmitText(const TextLayout& text, glm::vec3 position, float unitsPerPixel,
                  const glm::vec4& tint, std::optional<glm::quat> orientation = std::nullopt);

  // To `device` when it draws the scene itself, else flattened into `list`.
  void Flush(const Camera& camera, Device& device, DrawList& list);
  // Always flattened into `list`.
  void Flush(const Camera& camera, DrawList& list);
  // Triangles drawn by the last Flush.
  size_t drawnTriangles() const { return drawnTriangles_; }

 private:
  struct Sprite {
    glm::vec3 anchor;
    std::array<glm::vec2, 4> corners;  // world units from the anchor, x right and y up
    std::optional<glm::quat> orientation;
    glm::vec2 uvMin;
    glm::vec2 uvMax;
    Rgba8 color;
    TextureId texture;
  };
  struct ClipVertex {
    glm::vec3 position;  // camera space
    glm::vec4 color;
    glm::vec2 uv;
  };
  struct Triangle {
    std::array<Vertex, 3> vertices;
    TextureId texture;
  };
  struct SortKey {
    float depth;
    uint32_t order;  // submission order, keeps ties (and a text's glyphs) stable
  };

  // Camera space to screen pixels, worked out once a flush.
  struct Projector {
    float nearPlane;
    float farPlane;
    glm::vec2 viewport;
    glm::vec2 centre;
    glm::vec2 scale;  // pixels per unit at depth 1
    glm::vec2 ToScreen(glm::vec3 p) const { return centre + glm::vec2(p.x, -p.y) * scale / p.z; }
  };

  void SendToDevice(const Camera& camera, Device& device);
  // Camera-space corners (in the sprite's order) and depth of its anchor.
  float PlaceSprite(const Camera& camera, const glm::mat4& view, const Sprite& sprite,
                    std::array<ClipVertex, 4>& corners) const;
  void FlattenMesh(const glm::mat4& view, const SceneMesh& item);
  void FlattenSprite(const Camera& camera, const glm::mat4& view, const Sprite& sprite);
  // Queues a screen triangle unless it lies wholly off screen.
  void Queue(const Vertex& a, const Vertex& b, const Vertex& c, TextureId texture, float depth);
  // Clips a convex polygon to the near plane, projects it, and queues it as a fan.
  void ClipAndQueue(std::span<const ClipVertex> polygon, TextureId texture, float depth);
  glm::vec4 Shade(const glm::vec4& base, glm::vec3 normal) const;

  Projector projector_{};
  glm::vec3 toLight_{0.0f, 1.0f, 0.0f};
  std::vector<SceneMesh> meshes_;
  std::vector<Sprite> sprites_;
  std::vector<Triangle> triangles_;
  std::vector<SortKey> keys_;
  // Per vertex of the mesh being flattened: camera-space position, screen position and
  // lit colours (packed for the usual case, float for clipping).
  std::vector<glm::vec3> cameraPositions_;
  std::vector<glm::vec2> screenPositions_;
  std::vector<glm::vec4> frontColors_;
  std::vector<glm::vec4> backColors_;
  std::vector<Rgba8> frontPacked_;
  std::vector<Rgba8> backPacked_;
  std::vector<ClipVertex> clipped_;
  // Sprites for a device that draws the scene: by depth, then as triangles in camera space.
  std::vector<SortKey> spriteKeys_;
  std::vector<std::array<ClipVertex, 4>> placedSprites_;
  std::vector<SceneSpriteVertex> spriteVertices_;
  std::vector<SceneSpriteRun> spriteRuns_;
  size_t drawnTriangles_ = 0;
};

}  // namespace engine::render
