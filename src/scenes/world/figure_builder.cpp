/*
 * Builds the inactive objects that the park's customers, coins and splashes are copied from.
 * BuildFigureTemplates makes one set of meshes and one animator controller, then builds each
 * customer with colours from PickFigureColors, followed by the coin and the splash. A customer is
 * a hierarchy of pivots and parts with a navigation agent, an animator and two speed effects.
 * Whoever uses a copy has to activate it.
 */
#include "scenes/world/figure_builder.h"

#include "engine/anim/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/render/components/billboard.h"
#include "engine/render/components/render_pass.h"
#include "engine/render/components/text3d.h"
#include "engine/render/mesh_primitives.h"
#include "engine/ui/icons/icon_painter.h"
#include "scenes/world/figure_poses.h"
#include "scenes/world/scene_parts.h"

namespace scenes {
namespace {

using engine::particles::ParticleSystem;

constexpr glm::vec4 kEyeColor{0.12f, 0.1f, 0.1f, 1.0f};
// The leg joints sit at this height, which equals the leg length passed to AddLimb; change the two
// together or the feet leave the ground.
constexpr float kHipHeight = 0.68f;

// The shapes of a figure, shared by every template and every copy.
struct FigureMeshes {
  MeshPtr torso = Share(engine::render::MakeCapsule(0.2f, 0.58f, 8, 3));
  MeshPtr arm = Share(engine::render::MakeCapsule(0.065f, 0.5f, 6, 2));
  MeshPtr leg = Share(engine::render::MakeCapsule(0.085f, 0.68f, 6, 2));
  MeshPtr head = Share(engine::render::MakeSphere(0.17f, 9, 6));
  MeshPtr hair = Share(engine::render::MakeSphere(0.18f, 9, 4));
  MeshPtr eye = Share(engine::render::MakeSphere(0.028f, 4, 2));
  MeshPtr shorts = Share(engine::render::MakeCylinder(0.21f, 0.2f, 8));

  // Moves the mesh into a shared, constant pointer, so many parts can use it and none can alter
  // it.
  static MeshPtr Share(engine::render::Mesh mesh) {
    return std::make_shared<const engine::render::Mesh>(std::move(mesh));
  }
};

// Walks the palette `stride` colours at a time from `offset`, so that the parts of one figure
// do not all change together; a stride the palette's size divides would never change at all.
glm::vec4 Pick(const std::vector<glm::vec4>& palette, int index, int stride, int offset) {
  // An empty palette gives white, which also avoids a remainder by zero below.
  if (palette.empty()) {
    return glm::vec4(1.0f);
  }
  const auto size = static_cast<int>(palette.size());
  // With 3 colours and stride 3, figures 0, 1 and 2 would all get the same one; stride 4 with
  // offset 1 gives colours 1, 2 and 0. A single colour needs no such step.
  if (size > 1 && stride % size == 0) {
    stride += 1;
  }
  // The index must not be negative, or the remainder could be negative too and turn into a huge
  // position.
  return palette[static_cast<size_t>((index * stride + offset) % size)];
}

// Asks the current render pass for its disc, so a pass must exist before any particles are built.
engine::render::TextureId DropTexture() {
  return engine::render::RenderPass::Current().textures().Disc();
}

ParticleSystem* AddParticles(engine::Transform* parent, const char* name) {
  auto* particles = AddEmpty(parent, name, glm::vec3(0.0f))->AddComponent<ParticleSystem>();
  particles->renderer.texture = DropTexture();
  return particles;
}

// The pivot sits at the joint and the mesh hangs below it, so turning the pivot swings the limb
// from the shoulder or hip. A leg of 0.68 has its mesh centred 0.306 below the hip.
void AddLimb(engine::Transform* body, const char* name, const MeshPtr& mesh, glm::vec4 color,
             glm::vec3 joint, float length) {
  engine::GameObject* pivot = AddEmpty(body, name, joint);
  AddPart(pivot->transform(), "Mesh", mesh, color, {{0.0f, -length * 0.45f, 0.0f}});
}

void BuildBody(engine::Transform* figure, const FigureMeshes& meshes, const FigureColors& colors) {
  // Torso, head and limbs are all placed relative to the hips, so moving or tilting this one
  // object carries the whole figure.
  engine::Transform* body = AddEmpty(figure, "Body", {0.0f, kHipHeight, 0.0f})->transform();
  AddPart(body, "Torso", meshes.torso, colors.shirt, {{0.0f, 0.27f, 0.0f}});
  AddPart(body, "Shorts", meshes.shorts, colors.shorts, {{0.0f, 0.02f, 0.0f}});
  engine::Transform* head = AddEmpty(body, "Head", {0.0f, 0.58f, 0.0f})->transform();
  AddPart(head, "Face", meshes.head, colors.skin, {{0.0f, 0.14f, 0.0f}});
  AddPart(head, "Hair", meshes.hair, colors.hair, {{0.0f, 0.2f, -0.03f}, {1.0f, 0.75f, 1.0f}});
  // The eyes are on the +z side of the head and the hair is set slightly back, so a figure faces
  // its local +z.
  for (float side : {-1.0f, 1.0f}) {
    AddPart(head, "Eye", meshes.eye, kEyeColor, {{0.06f * side, 0.16f, 0.15f}});
  }
  AddLimb(body, "ArmL", meshes.arm, colors.skin, {-0.27f, 0.47f, 0.0f}, 0.5f);
  AddLimb(body, "ArmR", meshes.arm, colors.skin, {0.27f, 0.47f, 0.0f}, 0.5f);
  AddLimb(body, "LegL", meshes.leg, colors.skin, {-0.1f, 0.0f, 0.0f}, 0.68f);
  AddLimb(body, "LegR", meshes.leg, colors.skin, {0.1f, 0.0f, 0.0f}, 0.68f);
}

engine::GameObject* BuildSpeedEffect(engine::Transform* figure, const char* name, glm::vec4 color,
                                     float rate) {
  ParticleSystem* particles = AddParticles(figure, name);
  particles->transform()->SetLocalPosition({0.0f, 0.6f, 0.0f});
  particles->main.startLifetime = {0.35f, 0.6f};
  particles->main.startSpeed = {0.4f, 1.0f};
  particles->main.startSize = {0.12f, 0.22f};
  particles->main.startColor = {color, glm::vec4(1.0f)};
  // Particles stay where they were emitted, so they trail behind a running figure instead of
  // moving along with it.
  particles->main.simulationSpace = engine::particles::SimulationSpace::World;
  particles->emission.rateOverTime = rate;
  particles->shape.kind = engine::particles::ShapeModule::Kind::Sphere;
  particles->shape.radius = 0.3f;
  particles->overLifetime.endColor = {1.0f, 1.0f, 1.0f, 0.0f};
  particles->overLifetime.endSize = 0.3f;
  // Off by default: the effect is switched by activating the returned object.
  particles->gameObject()->SetActive(false);
  return particles->gameObject();
}

Customer* BuildFigure(engine::Transform* parent, const FigureMeshes& meshes,
                      const FigureColors& colors,
                      const std::shared_ptr<const engine::anim::AnimatorController>& controller,
                      const std::shared_ptr<engine::nav::NavMesh>& navMesh) {
  engine::GameObject* figure = engine::GameObject::Create("Customer", parent);
  // Switched off before any component is added and left so, which keeps the template itself from
  // walking about the park.
  figure->SetActive(false);
  BuildBody(figure->transform(), meshes, colors);
  auto* agent = figure->AddComponent<engine::nav::NavMeshAgent>();
  agent->SetNavMesh(navMesh);
  // At an acceleration of 16 the full speed of 3.2 is reached in 0.2 seconds, and at 720 degrees a
  // second a half turn takes 0.25.
  agent->SetSpeed(3.2f);
  agent->SetAcceleration(16.0f);
  agent->SetRadius(0.3f);
  agent->SetHeight(1.6f);
  agent->SetAngularSpeed(720.0f);
  agent->SetStoppingDistance(0.2f);
  auto* customer = figure->AddComponent<Customer>();
  customer->animator = figure->AddComponent<engine::anim::Animator>(controller);
  // Both effects are children of the figure, so a copy of the figure brings its own pair.
  customer->speedParticles =
      BuildSpeedEffect(figure->transform(), "SpeedParticles", {0.7f, 0.95f, 1.0f, 0.9f}, 40.0f);
  customer->speedParticlesStars =
      BuildSpeedEffect(figure->transform(), "SpeedParticlesStars", {1.0f, 0.9f, 0.2f, 1.0f}, 14.0f);
  return customer;
}

// The picture and the text are separate children, with the text above the picture. The text is
// left unset here, for whoever shows the coin to fill in.
engine::GameObject* BuildCoin(engine::Transform* parent) {
  engine::GameObject* coin = engine::GameObject::Create("Coin", parent);
  coin->SetActive(false);
  auto* picture = AddEmpty(coin->transform(), "Sprite", glm::vec3(0.0f))
                      ->AddComponent<engine::render::Billboard>();
  picture->texture = engine::ui::IconPainter::Texture(engine::ui::IconShape::Coin);
  picture->size = {0.6f, 0.6f};
  auto* text = AddEmpty(coin->transform(), "Text", {0.0f, 0.55f, 0.0f})
                   ->AddComponent<engine::render::Text3D>();
  text->worldHeight = 0.55f;
  return coin;
}

// Makes a system that fires once: no looping and no steady rate, just a burst of about `count`
// particles. As it does not play on awake, activating the splash is not enough; its systems must
// be played.
void SetUpBurst(ParticleSystem* particles, int count) {
  particles->main.looping = false;
  particles->main.playOnAwake = false;
  particles->main.duration = 0.8f;
  particles->emission.rateOverTime = 0.0f;
  particles->emission.bursts = {{0.0f, count, 1, 0.1f}};
}

// Combines two bursts: fast drops thrown up in a narrow cone and pulled back by gravity, and
// slower, larger foam that spreads almost flat.
engine::GameObject* BuildSplash(engine::Transform* parent) {
  engine::GameObject* splash = engine::GameObject::Create("Splash", parent);
  splash->SetActive(false);
  ParticleSystem* drops = AddParticles(splash->transform(), "Drops");
  SetUpBurst(drops, 26);
  drops->main.startLifetime = {0.55f, 0.9f};
  drops->main.startSpeed = {3.0f, 5.0f};
  drops->main.startSize = {0.12f, 0.24f};
  drops->main.startColor = {glm::vec4(1.0f), glm::vec4(0.6f, 0.88f, 1.0f, 1.0f)};
  drops->main.gravityModifier = 1.0f;
  drops->shape.angle = 30.0f;
  drops->shape.radius = 0.3f;
  ParticleSystem* foam = AddParticles(splash->transform(), "Foam");
  SetUpBurst(foam, 10);
  foam->main.startLifetime = {0.6f, 0.9f};
  foam->main.startSpeed = {0.8f, 1.6f};
  foam->main.startSize = {0.35f, 0.55f};
  foam->main.startColor = glm::vec4(1.0f, 1.0f, 1.0f, 0.85f);
  foam->shape.angle = 85.0f;
  foam->shape.radius = 0.2f;
  // The foam grows as it fades to clear, so it seems to dissolve on the water rather than vanish.
  foam->overLifetime.endColor = {1.0f, 1.0f, 1.0f, 0.0f};
  foam->overLifetime.endSize = 2.2f;
  return splash;
}

}  // namespace

// Gives each part its own stride and offset. With five colours in each palette, figure 0 gets
// colours 0, 1, 2 and 3 for shirt, shorts, skin and hair, and figure 1 gets 1, 4, 4 and 4, the
// hair's stride having gone from 5 to 6.
FigureColors PickFigureColors(const FigureLooks& looks, int index) {
  return {Pick(looks.shirts, index, 1, 0), Pick(looks.shorts, index, 3, 1),
          Pick(looks.skins, index, 2, 2), Pick(looks.hair, index, 5, 3)};
}

FigureTemplates BuildFigureTemplates(const FigureLooks& looks,
                                     const std::shared_ptr<engine::nav::NavMesh>& navMesh,
                                     engine::Transform* parent) {
  // These pointers go out of scope on return; the meshes live on through the parts that share
  // them.
  const FigureMeshes meshes;
  const auto controller = MakeFigureController();
  FigureTemplates templates;
  // The index picks the colours, so the same looks give the same customers on each run; a count of
  // zero gives none.
  for (int i = 0; i < looks.templates; ++i) {
    templates.customers.push_back(
        BuildFigure(parent, meshes, PickFigureColors(looks, i), controller, navMesh));
  }
  templates.coin = BuildCoin(parent);
  templates.splash = BuildSplash(parent);
  return templates;
}

}  // namespace scenes
