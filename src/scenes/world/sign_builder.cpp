/*
 * Assembles a sign from scaled meshes under two nested objects: an upright root that carries the
 * posts, and a tilted board that carries the face, border and texts. Because everything on the
 * board is its child, the parts are laid out as if the board were upright and lean together.
 */
#include "scenes/world/sign_builder.h"

#include "scenes/world/scene_parts.h"

namespace scenes {
namespace {

constexpr glm::vec3 kBoard{2.4f, 1.45f, 0.12f};
constexpr float kLean = 40.0f;  // degrees the face tilts up
constexpr glm::vec4 kFrame{0.98f, 0.98f, 0.96f, 1.0f};
constexpr float kBorder = 0.12f;
constexpr glm::vec4 kPost{0.55f, 0.37f, 0.22f, 1.0f};

engine::render::Text3D* AddText(engine::Transform* board, glm::vec3 at, float height,
                                glm::vec4 color, const std::string& text) {
  auto* shown = AddEmpty(board, "Text", at)->AddComponent<engine::render::Text3D>();
  // The text must lie in the tilted board's plane, so it does not turn to the camera by itself.
  shown->faceCamera = false;
  shown->worldHeight = height;
  shown->color = color;
  shown->text = text;
  shown->layer = kLayerLabels;
  return shown;
}

}  // namespace

engine::render::Text3D* BuildSign(const SignData& sign, ParkMeshes& meshes,
                                  engine::Transform* parent, const char* name) {
  engine::GameObject* root = AddEmpty(parent, name, sign.position);
  if (sign.post) {
    // The root hangs at position.y, so posts of that length centred half of it lower end at y 0:
    // at 2.0 the centre is at 1.0.
    const float height = sign.position.y;
    for (float x : {-0.8f, 0.8f}) {
      AddPart(root->transform(), "Post", meshes.post, kPost,
              {{x, -height * 0.5f, 0.1f}, {0.14f, height, 0.14f}});
    }
  }
  engine::Transform* board =
      AddEmpty(root->transform(), "Board", glm::vec3(0.0f), {kLean, 0, 0})->transform();
  AddPart(board, "Face", meshes.box, sign.boardColor, {glm::vec3(0.0f), kBoard});
  // A white border of four bars round the face (one box behind it would fight with the face
  // over which is nearer).
  const glm::vec2 half{kBoard.x * 0.5f, kBoard.y * 0.5f};
  for (float y : {-half.y, half.y}) {
    AddPart(board, "Border", meshes.box, kFrame,
            {{0.0f, y, 0.0f}, {kBoard.x + kBorder, kBorder, kBoard.z + 0.04f}});
  }
  for (float x : {-half.x, half.x}) {
    AddPart(board, "Border", meshes.box, kFrame,
            {{x, 0.0f, 0.0f}, {kBorder, kBoard.y + kBorder, kBoard.z + 0.04f}});
  }
  // The face ends at z -0.06 and the border at -0.08, so -0.10 puts the text in front of both.
  const float front = -kBoard.z * 0.5f - 0.04f;
  AddText(board, {0.0f, 0.42f, front}, 0.38f, sign.textColor, sign.label);
  return AddText(board, {0.0f, -0.17f, front}, 0.72f, sign.textColor, "");
}

}  // namespace scenes
