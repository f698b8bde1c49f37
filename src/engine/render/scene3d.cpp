/*
 * Collects meshes and sprites during a frame and draws them all on a flush, after which both
 * queues are empty. A device that draws scenes itself receives the meshes as submitted, plus
 * sprites sorted and batched by texture. For other devices everything is transformed, lit, culled,
 * clipped and projected here, then sorted by depth and added to a 2D draw list. Both paths place
 * sprites with the same code, and the working arrays are members that each flush clears or resizes
 * before filling.
 */
#include "engine/render/scene3d.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/matrix.hpp>

namespace engine::render {
namespace {

constexpr size_t kMaxPolygon = 8;  // a triangle or quad clipped by one plane stays below this

}  // namespace

void Scene3D::Submit(const Mesh& mesh, const glm::mat4& model, const glm::vec4& color,
                     bool doubleSided) {
  // Only the mesh's address is kept, so the mesh must stay alive and in place until the flush.
  meshes_.push_back({&mesh, model, color, doubleSided});
}

void Scene3D::SubmitBillboard(glm::vec3 center, glm::vec2 size, TextureId texture,
                              const glm::vec4& color, const Rect& uv) {
  const glm::vec2 half = size * 0.5f;
  // Corners go top left, top right, bottom right, bottom left, the order in which PlaceSprite
  // assigns texture coordinates. Without an orientation the sprite takes the camera's axes at
  // flush time.
  sprites_.push_back({center,
                      {glm::vec2{-half.x, half.y}, glm::vec2{half.x, half.y},
                       glm::vec2{half.x, -half.y}, glm::vec2{-half.x, -half.y}},
                      std::nullopt,
                      {uv.x, uv.y},
                      {uv.xMax(), uv.yMax()},
                      ToRgba8(color),
                      texture});
}

void Scene3D::SubmitText(const TextLayout& text, glm::vec3 position, float unitsPerPixel,
                         const glm::vec4& tint, std::optional<glm::quat> orientation) {
  for (const GlyphQuad& glyph : text.glyphs()) {
    Sprite sprite{position,     {},          orientation,
                  glyph.uvMin,  glyph.uvMax, ToRgba8(ToColor(glyph.color) * tint),
                  glyph.texture};
    for (size_t i = 0; i < 4; ++i) {
      // Layout y grows downwards and sprite y upwards, hence the sign: at 0.01 units per pixel the
      // corner (50, 20) becomes (0.5, -0.2). All glyphs share one anchor, and so one depth.
      sprite.corners[i] = glm::vec2(glyph.corners[i].x, -glyph.corners[i].y) * unitsPerPixel;
    }
    sprites_.push_back(sprite);
  }
}

glm::vec4 Scene3D::Shade(const glm::vec4& base, glm::vec3 normal) const {
  // Expects a unit normal in world space, and `toLight_` already set by the flush. Surfaces turned
  // from the light get ambient light alone.
  const float diffuse = std::max(0.0f, glm::dot(normal, toLight_));
  return {glm::vec3(base) * (lighting.ambient + lighting.color * diffuse), base.a};
}

void Scene3D::Flush(const Camera& camera, Device& device, DrawList& list) {
  if (!device.drawsScene()) {
    Flush(camera, list);
    return;
  }
  SendToDevice(camera, device);
  meshes_.clear();
  sprites_.clear();
}

void Scene3D::SendToDevice(const Camera& camera, Device& device) {
  const glm::mat4 view = camera.worldToCameraMatrix();
  spriteKeys_.clear();
  placedSprites_.resize(sprites_.size());
  for (size_t i = 0; i < sprites_.size(); ++i) {
    const float depth = PlaceSprite(camera, view, sprites_[i], placedSprites_[i]);
    // `order` is the sprite's index, used both to break ties and to find its placed corners again
    // after sorting.
    if (depth <= camera.farClipPlane) {
      spriteKeys_.push_back({depth, static_cast<uint32_t>(i)});
    }
  }
  std::sort(spriteKeys_.begin(), spriteKeys_.end(), [](const SortKey& a, const SortKey& b) {
    return a.depth != b.depth ? a.depth > b.depth : a.order < b.order;
  });
  spriteVertices_.clear();
  spriteRuns_.clear();
  for (const SortKey& key : spriteKeys_) {
    const TextureId texture = sprites_[key.order].texture;
    // Only neighbours in the sorted order share a run, because merging further would break the
    // back-to-front order. Textures A, A, B, A make three runs of 12, 6 and 6 vertices.
    if (spriteRuns_.empty() || spriteRuns_.back().texture != texture) {
      spriteRuns_.push_back({texture, static_cast<uint32_t>(spriteVertices_.size()), 0});
    }
    const std::array<ClipVertex, 4>& c = placedSprites_[key.order];
    for (const size_t corner : {0, 1, 2, 0, 2, 3}) {
      spriteVertices_.push_back({c[corner].position, ToRgba8(c[corner].color), c[corner].uv});
    }
    spriteRuns_.back().vertexCount += 6;
  }
  SceneFrame frame;
  frame.view = view;
  frame.projection = glm::perspectiveLH_NO(glm::radians(camera.fieldOfView), camera.aspect(),
                                           camera.nearClipPlane, camera.farClipPlane);
  frame.toLight = -glm::normalize(lighting.direction);
  frame.lightColor = lighting.color;
  frame.ambient = lighting.ambient;
  frame.meshes = meshes_;
  frame.spriteVertices = spriteVertices_;
  frame.spriteRuns = spriteRuns_;
  device.DrawScene(frame);
  // Counts everything sent, unlike the draw-list path, which counts only the triangles left after
  // culling and clipping.
  drawnTriangles_ = spriteVertices_.size() / 3;
  for (const SceneMesh& item : meshes_) {
    drawnTriangles_ += item.mesh->triangleCount();
  }
}

void Scene3D::Flush(const Camera& camera, DrawList& list) {
  triangles_.clear();
  keys_.clear();
  const float halfHeight = std::tan(glm::radians(camera.fieldOfView) * 0.5f);
  const glm::vec2 half{halfHeight * camera.aspect(), halfHeight};
  // The last value is pixels per unit of offset at depth 1: a 90 degree field of view on a 960
  // pixel high viewport gives 480 vertically.
  projector_ = {camera.nearClipPlane, camera.farClipPlane, camera.viewportSize,
                camera.viewportSize * 0.5f, camera.viewportSize * 0.5f / half};
  // Has to be set before any mesh is flattened, since Shade reads it.
  toLight_ = -glm::normalize(lighting.direction);
  const glm::mat4 view = camera.worldToCameraMatrix();
  for (const SceneMesh& item : meshes_) {
    FlattenMesh(view, item);
  }
  for (const Sprite& sprite : sprites_) {
    FlattenSprite(camera, view, sprite);
  }
  // Farthest first; equal depths keep the order they were made in.
  std::sort(keys_.begin(), keys_.end(), [](const SortKey& a, const SortKey& b) {
    return a.depth != b.depth ? a.depth > b.depth : a.order < b.order;
  });
  // The triangles carry screen positions without depth, so this order alone decides what covers
  // what.
  for (const SortKey& key : keys_) {
    const Triangle& t = triangles_[key.order];
    list.AddTriangle(t.texture, t.vertices[0], t.vertices[1], t.vertices[2]);
  }
  drawnTriangles_ = keys_.size();
  meshes_.clear();
  sprites_.clear();
}

void Scene3D::FlattenMesh(const glm::mat4& view, const SceneMesh& item) {
  const Mesh& mesh = *item.mesh;
  const size_t count = mesh.positions.size();
  // Normals or colours are used only when there is one for each vertex; otherwise the mesh is
  // unlit or takes the item's colour alone.
  const bool lit = mesh.normals.size() == count;
  const bool painted = mesh.colors.size() == count;
  const glm::mat4 modelView = view * item.model;
  // Built from the model matrix without the view, because the light direction is in world space.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(item.model)));
  const bool mirrored = glm::determinant(glm::mat3(item.model)) < 0.0f;
  const size_t sides = item.doubleSided ? count : 0;
  cameraPositions_.resize(count);
  screenPositions_.resize(count);
  frontColors_.resize(count);
  frontPacked_.resize(count);
  backColors_.resize(sides);
  backPacked_.resize(sides);
  for (size_t i = 0; i < count; ++i) {
    const glm::vec3 p = glm::vec3(modelView * glm::vec4(mesh.positions[i], 1.0f));
    cameraPositions_[i] = p;
    // Points in front of the near plane get a placeholder that is not read, since triangles
    // touching them go through clipping.
    screenPositions_[i] = p.z >= projector_.nearPlane ? projector_.ToScreen(p) : glm::vec2(0.0f);
    const glm::vec4 base = painted ? item.color * ToColor(mesh.colors[i]) : item.color;
    const glm::vec3 normal = lit ? glm::normalize(normalMatrix * mesh.normals[i]) : glm::vec3(0.0f);
    frontColors_[i] = lit ? Shade(base, normal) : base;
    frontPacked_[i] = ToRgba8(frontColors_[i]);
    if (item.doubleSided) {
      // The back is lit as if its normal were flipped, so the inside of an open shape gets light
      // of its own.
      backColors_[i] = lit ? Shade(base, -normal) : base;
      backPacked_[i] = ToRgba8(backColors_[i]);
    }
  }
  for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    const uint32_t ia = mesh.indices[t];
    const uint32_t ib = mesh.indices[t + 1];
    const uint32_t ic = mesh.indices[t + 2];
    if (ia >= count || ib >= count || ic >= count) {
      continue;
    }
    const glm::vec3& a = cameraPositions_[ia];
    const glm::vec3& b = cameraPositions_[ib];
    const glm::vec3& c = cameraPositions_[ic];
    const float nearest = std::min({a.z, b.z, c.z});
    // Drops triangles wholly before the near plane or wholly beyond the far one; those crossing
    // the far plane are kept whole.
    if (std::max({a.z, b.z, c.z}) < projector_.nearPlane || nearest > projector_.farPlane) {
      continue;
    }
    // Negative when the face looks at the camera, which sits at the origin: a = (0,0,5), b =
    // (0,1,5), c = (1,0,5) gives -5. A mirroring model matrix reverses the sign, and zero, an
    // edge-on or empty triangle, counts as turned away.
    const float facing = glm::dot(glm::cross(b - a, c - a), a);
    const bool away = mirrored ? facing <= 0.0f : facing >= 0.0f;
    if (away && !item.doubleSided) {
      continue;
    }
    // One depth for the whole triangle, the mean of its corners, is what it is sorted by.
    const float depth = (a.z + b.z + c.z) / 3.0f;
    if (nearest >= projector_.nearPlane) {
      const std::vector<Rgba8>& packed = away ? backPacked_ : frontPacked_;
      Queue({screenPositions_[ia], packed[ia], {}}, {screenPositions_[ib], packed[ib], {}},
            {screenPositions_[ic], packed[ic], {}}, kWhiteTexture, depth);
      continue;
    }
    // Clipping needs the unpacked colours, as it blends them along the cut edges.
    const std::vector<glm::vec4>& colors = away ? backColors_ : frontColors_;
    const ClipVertex polygon[3] = {{a, colors[ia], {}}, {b, colors[ib], {}}, {c, colors[ic], {}}};
    ClipAndQueue(polygon, kWhiteTexture, depth);
  }
}

float Scene3D::PlaceSprite(const Camera& camera, const glm::mat4& view, const Sprite& sprite,
                           std::array<ClipVertex, 4>& corners) const {
  const glm::vec3 right =
      sprite.orientation ? *sprite.orientation * glm::vec3(1, 0, 0) : camera.right();
  const glm::vec3 up = sprite.orientation ? *sprite.orientation * glm::vec3(0, 1, 0) : camera.up();
  const glm::vec4 color = ToColor(sprite.color);
  const glm::vec2 uvs[4] = {sprite.uvMin,
                            {sprite.uvMax.x, sprite.uvMin.y},
                            sprite.uvMax,
                            {sprite.uvMin.x, sprite.uvMax.y}};
  for (size_t i = 0; i < 4; ++i) {
    const glm::vec3 world = sprite.anchor + right * sprite.corners[i].x + up * sprite.corners[i].y;
    corners[i] = {glm::vec3(view * glm::vec4(world, 1.0f)), color, uvs[i]};
  }
  // The depth is the anchor's, not the corners', so glyphs of one text tie and keep their
  // submission order even when the text is tilted.
  return glm::vec3(view * glm::vec4(sprite.anchor, 1.0f)).z;
}

void Scene3D::FlattenSprite(const Camera& camera, const glm::mat4& view, const Sprite& sprite) {
  std::array<ClipVertex, 4> polygon;
  const float depth = PlaceSprite(camera, view, sprite, polygon);
  if (depth > projector_.farPlane) {
    return;
  }
  ClipAndQueue(polygon, sprite.texture, depth);
}

void Scene3D::Queue(const Vertex& a, const Vertex& b, const Vertex& c, TextureId texture,
                    float depth) {
  const glm::vec2 min = glm::min(a.position, glm::min(b.position, c.position));
  const glm::vec2 max = glm::max(a.position, glm::max(b.position, c.position));
  if (max.x < 0.0f || max.y < 0.0f || min.x > projector_.viewport.x ||
      min.y > projector_.viewport.y) {
    return;
  }
  // The key must be made before the triangle is added, because the current size is the index the
  // triangle is about to get.
  keys_.push_back({depth, static_cast<uint32_t>(triangles_.size())});
  triangles_.push_back({{a, b, c}, texture});
}

void Scene3D::ClipAndQueue(std::span<const ClipVertex> polygon, TextureId texture, float depth) {
  // Sutherland–Hodgman against z = near: keep the inside, cut edges that cross it.
  clipped_.clear();
  const float near = projector_.nearPlane;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const ClipVertex& from = polygon[i];
    const ClipVertex& to = polygon[(i + 1) % polygon.size()];
    const bool fromInside = from.position.z >= near;
    const bool toInside = to.position.z >= near;
    if (fromInside) {
      clipped_.push_back(from);
    }
    if (fromInside != toInside) {
      // The ends lie on different sides of the plane, so the divisor cannot be zero. From z = 1 to
      // z = -1 with near at 0.5, t is 0.25.
      const float t = (near - from.position.z) / (to.position.z - from.position.z);
      clipped_.push_back({glm::mix(from.position, to.position, t),
                          glm::mix(from.color, to.color, t), glm::mix(from.uv, to.uv, t)});
    }
  }
  // Nothing remains of a polygon wholly before the near plane; the upper limit guards the fixed
  // array below.
  if (clipped_.size() < 3 || clipped_.size() > kMaxPolygon) {
    return;
  }
  Vertex screen[kMaxPolygon];
  for (size_t i = 0; i < clipped_.size(); ++i) {
    screen[i] = {projector_.ToScreen(clipped_[i].position), ToRgba8(clipped_[i].color),
                 clipped_[i].uv};
  }
  // A fan is enough because clipping a convex polygon leaves it convex; a quad cut to five corners
  // gives three triangles, all with the same depth.
  for (size_t i = 1; i + 1 < clipped_.size(); ++i) {
    Queue(screen[0], screen[i], screen[i + 1], texture, depth);
  }
}

}  // namespace engine::render
