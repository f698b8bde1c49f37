#pragma once
// The OpenGL 3.3 core device: a window (or an off-screen surface for headless pictures) with
// a depth buffer. The 3D scene arrives layer by layer through DrawScene: meshes are uploaded
// once (GlMeshCache) and drawn instanced, one draw per mesh kind, opaque ones against the
// depth buffer; translucent meshes and then sprites follow, farthest first, tested against
// the depth but not writing it. The 2D lists are drawn over it with their clip rectangles.
// Vsync is off: the application loop caps the frame rate.
#include <memory>
#include <string>
#include <vector>

#include <epoxy/gl.h>
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>

#include "engine/render/gl_mesh_cache.h"
#include "engine/render/gl_program.h"
#include "engine/render/window_device.h"

namespace engine::render {

class GlDevice;

struct GlDeviceResult {
  std::unique_ptr<GlDevice> device;
  std::string error;  // why no OpenGL 3.3 context could be had
};

class GlDevice : public WindowDevice {
 public:
  static GlDeviceResult Create(const SdlDeviceOptions& options);
  ~GlDevice() override;
  GlDevice(const GlDevice&) = delete;
  GlDevice& operator=(const GlDevice&) = delete;

  glm::ivec2 size() const override;
  bool presents() const override { return true; }
  bool drawsScene() const override { return true; }

  TextureId CreateTexture(int width, int height, const Rgba8* pixels) override;
  void UpdateTexture(TextureId texture, int x, int y, int width, int height, const Rgba8* pixels,
                     int pitch) override;
  void DestroyTexture(TextureId texture) override;

  Image ReadPixels() override;
  void Present() override;

  SDL_Window* window() const override { return surface_.window; }
  const std::string& videoDriver() const override { return videoDriver_; }
  const std::string& rendererName() const override { return rendererName_; }

  // Test hooks: meshes held on the GPU and uploads made so far.
  const GlMeshCache& meshCache() const { return meshes_; }

 private:
  // The window and its context, released last (every GL object goes before them).
  struct Surface {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    ~Surface();
  };
  struct Instance {
    glm::mat4 model;
    glm::mat3 normalMatrix;
    glm::vec4 color;
  };
  struct Placed {
    const GlMesh* mesh;
    bool doubleSided;
    bool mirrored;
    float depth;  // of the model's origin; orders translucent meshes
    Instance instance;
  };
  // A vertex array over one streamed vertex buffer (and index buffer), for geometry made anew
  // each frame.
  struct Stream {
    GLuint vertexArray = 0;
    GLuint vertices = 0;
    GLuint indices = 0;
  };

  GlDevice(SDL_Window* window, SDL_GLContext context, std::string videoDriver);
  bool Init(std::string& why);
  void Clear(const glm::vec4& color) override;
  void Submit(const DrawList& list) override;
  void SubmitScene(const SceneFrame& scene) override;
  void PlaceMeshes(const SceneFrame& scene);
  void DrawMeshes(const SceneFrame& scene);
  // Draws placed_[first, first + count), all of one mesh kind, as one instanced draw.
  void DrawInstances(size_t first, size_t count);
  void DrawSprites(const SceneFrame& scene);
  void BindTexture(TextureId texture) const;
  static Stream MakeStream(GLsizei stride, GLint positionSize, size_t colorOffset, size_t uvOffset);

  Surface surface_;
  std::string videoDriver_;
  std::string rendererName_;
  bool clearsTextures_ = false;  // glClearTexImage is there (OpenGL 4.4 or ARB_clear_texture)
  GlProgram meshProgram_;
  GlProgram texturedProgram_;
  GLint viewProjection_ = -1;
  GLint toLight_ = -1;
  GLint lightColor_ = -1;
  GLint ambient_ = -1;
  GLint lit_ = -1;
  GLint transform_ = -1;
  GlMeshCache meshes_;
  Stream overlay_;
  Stream sprites_;
  GLuint instanceBuffer_ = 0;
  std::vector<GLuint> textures_{0};  // by id; 0 is the white texture
  std::vector<TextureId> freeIds_;
  std::vector<Placed> placed_;  // opaque ones first, by kind; then translucent, farthest first
  size_t opaqueCount_ = 0;
  std::vector<Instance> instances_;  // placed_'s, in its order
};

}  // namespace engine::render
