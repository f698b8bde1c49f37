/*
 * Draws frames with OpenGL 3.3. Create finds a video driver that gives a working context, and Init
 * then builds the programs, buffers and fixed state that the drawing calls share. Scene layers go
 * through SubmitScene, which sorts and uploads the meshes, draws opaque ones, then translucent
 * ones, then sprites; Submit draws the 2D lists without depth testing. OpenGL state carries over
 * from call to call, so each stage sets the state it depends on, and the context must be current
 * throughout.
 */
#include "engine/render/gl_device.h"

#include <algorithm>
#include <cstddef>
#include <tuple>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>

#include "engine/core/log.h"
#include "engine/render/gl_shaders.h"

namespace engine::render {
namespace {

constexpr int kRequiredVersion = 33;  // OpenGL 3.3, as epoxy counts
// A mesh copy not drawn for this many frames is freed (the next draw uploads it again).
constexpr uint64_t kUnusedFrames = 600;

// With a buffer bound, OpenGL reads these pointer arguments as byte offsets into it.
const void* Offset(size_t bytes) {
  return reinterpret_cast<const void*>(bytes);
}

// Streams new contents into a buffer, letting the driver keep the old ones while in use.
void Refill(GLenum target, GLuint buffer, size_t bytes, const void* data) {
  // The buffer stays bound afterwards. An index buffer is bound into the current vertex array, so
  // that array must be bound before this is called.
  glBindBuffer(target, buffer);
  glBufferData(target, static_cast<GLsizeiptr>(bytes), data, GL_STREAM_DRAW);
}

}  // namespace

// The context goes before the window it was made for. As a member, the surface is destroyed after
// the body of GlDevice's destructor, so the deletes there still have a context.
GlDevice::Surface::~Surface() {
  if (context != nullptr) {
    SDL_GL_DeleteContext(context);
  }
  if (window != nullptr) {
    CloseSdlWindow(window);
  }
}

// Tries the drivers in order and returns the first device that initialises. Otherwise the result
// holds a null device and the reasons, one per driver, joined by semicolons.
GlDeviceResult GlDevice::Create(const SdlDeviceOptions& options) {
  std::string failures;
  for (const std::string& driver : SdlVideoDrivers(options.offscreen)) {
    if (driver == "dummy") {
      continue;  // draws in software only
    }
    std::string why;
    SDL_Window* window = OpenSdlWindow(driver, options, true, why);
    SDL_GLContext context = window != nullptr ? SDL_GL_CreateContext(window) : nullptr;
    if (window != nullptr && context == nullptr) {
      // The error text is read before the window is closed, since closing may replace it.
      why = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
      CloseSdlWindow(window);
    }
    if (context != nullptr) {
      // From here the device owns the window and context, so a failed Init releases both before
      // the next driver is tried.
      std::unique_ptr<GlDevice> device(new GlDevice(window, context, SDL_GetCurrentVideoDriver()));
      if (device->Init(why)) {
        Log::Info("[Render]",
                  "video driver " + device->videoDriver() + ", renderer " + device->rendererName());
        return {std::move(device), ""};
      }
    }
    failures +=
        (failures.empty() ? "" : "; ") + (driver.empty() ? "default" : driver) + " driver: " + why;
  }
  return {nullptr, failures.empty() ? "no driver with OpenGL" : failures};
}

GlDevice::GlDevice(SDL_Window* window, SDL_GLContext context, std::string videoDriver)
    : videoDriver_(std::move(videoDriver)) {
  surface_.window = window;
  surface_.context = context;
}

// Describes one interleaved vertex layout: attribute 0 is the position, 1 the colour and 2 the
// texture coordinates. The position has 2 floats for the overlay and 3 for sprites.
GlDevice::Stream GlDevice::MakeStream(GLsizei stride, GLint positionSize, size_t colorOffset,
                                      size_t uvOffset) {
  Stream stream;
  glGenVertexArrays(1, &stream.vertexArray);
  glBindVertexArray(stream.vertexArray);
  glGenBuffers(1, &stream.vertices);
  glGenBuffers(1, &stream.indices);
  glBindBuffer(GL_ARRAY_BUFFER, stream.vertices);
  // The vertex array records this binding, so it has to be made while the array is bound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, stream.indices);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, positionSize, GL_FLOAT, GL_FALSE, stride, Offset(0));
  glEnableVertexAttribArray(1);
  // Normalised, so a byte of 255 reaches the shader as 1.0.
  glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, Offset(colorOffset));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, Offset(uvOffset));
  glBindVertexArray(0);
  return stream;
}

// Needs the context to be current, which SDL_GL_CreateContext has seen to. On failure it fills in
// the reason and leaves the cleanup to the destructor.
bool GlDevice::Init(std::string& why) {
  if (epoxy_gl_version() < kRequiredVersion) {
    why = "OpenGL " + std::to_string(epoxy_gl_version() / 10) + "." +
          std::to_string(epoxy_gl_version() % 10) + " is below 3.3";
    return false;
  }
  if (!meshProgram_.Build(gl_shaders::kMeshVertex, gl_shaders::kMeshFragment, why) ||
      !texturedProgram_.Build(gl_shaders::kTexturedVertex, gl_shaders::kTexturedFragment, why)) {
    why = "shaders do not build: " + why;
    return false;
  }
  rendererName_ = std::string("opengl ") + reinterpret_cast<const char*>(glGetString(GL_VERSION));
  // glClearTexImage is core from OpenGL 4.4 and an extension before that; CreateTexture chooses
  // its way of clearing by this flag.
  clearsTextures_ = epoxy_gl_version() >= 44 || epoxy_has_gl_extension("GL_ARB_clear_texture");
  // Present does not wait for the display's refresh.
  SDL_GL_SetSwapInterval(0);
  viewProjection_ = meshProgram_.Uniform("viewProjection");
  toLight_ = meshProgram_.Uniform("toLight");
  lightColor_ = meshProgram_.Uniform("lightColor");
  ambient_ = meshProgram_.Uniform("ambient");
  lit_ = meshProgram_.Uniform("lit");
  transform_ = texturedProgram_.Uniform("transform");
  // glUniform1i acts on the program in use, so this must come before the sampler is set.
  texturedProgram_.Use();
  glUniform1i(texturedProgram_.Uniform("image"), 0);
  overlay_ = MakeStream(sizeof(Vertex), 2, offsetof(Vertex, color), offsetof(Vertex, uv));
  sprites_ = MakeStream(sizeof(SceneSpriteVertex), 3, offsetof(SceneSpriteVertex, color),
                        offsetof(SceneSpriteVertex, uv));
  glGenBuffers(1, &instanceBuffer_);
  const Rgba8 white;
  // DestroyTexture and UpdateTexture refuse this slot, so BindTexture can fall back to it for any
  // unknown id.
  glGenTextures(1, &textures_[kWhiteTexture]);
  glBindTexture(GL_TEXTURE_2D, textures_[kWhiteTexture]);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &white);
  // The default minifying filter wants mipmaps, and without them the texture would be incomplete
  // and not sample properly.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glEnable(GL_BLEND);
  // Alpha has its own factors so that drawing over an opaque pixel leaves it opaque: 0.5 over 1
  // gives 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glFrontFace(GL_CW);  // camera space is left-handed: front faces turn clockwise on screen
  return true;
}

GlDevice::~GlDevice() {
  // Destroyed slots hold 0, which glDeleteTextures ignores.
  glDeleteTextures(static_cast<GLsizei>(textures_.size()), textures_.data());
  for (const Stream& stream : {overlay_, sprites_}) {
    glDeleteVertexArrays(1, &stream.vertexArray);
    glDeleteBuffers(1, &stream.vertices);
    glDeleteBuffers(1, &stream.indices);
  }
  glDeleteBuffers(1, &instanceBuffer_);
}

glm::ivec2 GlDevice::size() const {
  int width = 0;
  int height = 0;
  // The size in pixels, which can be larger than the window's size on a high-density display.
  SDL_GL_GetDrawableSize(surface_.window, &width, &height);
  return {width, height};
}

TextureId GlDevice::CreateTexture(int width, int height, const Rgba8* pixels) {
  if (width <= 0 || height <= 0) {
    return kWhiteTexture;
  }
  // A texture made empty starts transparent: the driver clears it where it can, which spares
  // filling and uploading a page of zeros (a glyph atlas page is 4 MB).
  const bool driverClears = pixels == nullptr && clearsTextures_;
  std::vector<Rgba8> transparent;
  const Rgba8* data = pixels;
  if (pixels != nullptr) {
    CountUpload();
  } else if (!driverClears) {
    transparent.assign(static_cast<size_t>(width) * height, Rgba8{0, 0, 0, 0});
    data = transparent.data();
  }
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, data);
  // glTexImage2D with null data leaves the contents undefined, so they are cleared before anything
  // can sample them.
  if (driverClears) {
    const Rgba8 none{0, 0, 0, 0};
    glClearTexImage(texture, 0, GL_RGBA, GL_UNSIGNED_BYTE, &none);
  }
  // No mipmaps are made, so the minifying filter must be one that does not use them. Clamping
  // keeps bilinear filtering from mixing in the opposite edge.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Freed ids are used again, so an id kept after DestroyTexture may come to name a different
  // texture.
  if (!freeIds_.empty()) {
    const TextureId id = freeIds_.back();
    freeIds_.pop_back();
    textures_[id] = texture;
    return id;
  }
  textures_.push_back(texture);
  return static_cast<TextureId>(textures_.size() - 1);
}

void GlDevice::UpdateTexture(TextureId texture, int x, int y, int width, int height,
                             const Rgba8* pixels, int pitch) {
  if (texture == kWhiteTexture || texture >= textures_.size() || textures_[texture] == 0 ||
      pixels == nullptr || width <= 0 || height <= 0) {
    return;
  }
  glBindTexture(GL_TEXTURE_2D, textures_[texture]);
  // The pitch is in pixels, as OpenGL wants it: a region 20 wide cut from rows of 1024 passes
  // 1024. It goes back to 0 afterwards, meaning rows as long as the upload is wide.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, pitch);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  CountUpload();
}

void GlDevice::DestroyTexture(TextureId texture) {
  if (texture == kWhiteTexture || texture >= textures_.size() || textures_[texture] == 0) {
    return;
  }
  glDeleteTextures(1, &textures_[texture]);
  // Zero marks the slot as free, so destroying the same id twice does not put it on the free list
  // twice.
  textures_[texture] = 0;
  freeIds_.push_back(texture);
}

void GlDevice::BindTexture(TextureId texture) const {
  const bool known = texture < textures_.size() && textures_[texture] != 0;
  glBindTexture(GL_TEXTURE_2D, textures_[known ? texture : kWhiteTexture]);
}

void GlDevice::Clear(const glm::vec4& color) {
  const glm::ivec2 extent = size();
  // Set each frame to follow a resized window. glClear obeys the scissor and the depth mask, so a
  // leftover clip or a mask turned off would leave part of the old frame or its depth behind.
  glViewport(0, 0, extent.x, extent.y);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClearColor(color.r, color.g, color.b, color.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // BeginFrame has already counted this frame, so the first sweep comes at frame 600.
  if (totals().frames % kUnusedFrames == 0) {
    meshes_.Sweep(totals().frames, kUnusedFrames);
  }
}

void GlDevice::Submit(const DrawList& list) {
  if (list.batches().empty()) {
    return;
  }
  const glm::ivec2 extent = size();
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  texturedProgram_.Use();
  // Maps window pixels with the origin at the top left: in a window 600 high, y = 0 goes to the
  // top edge (+1) and y = 600 to the bottom (-1).
  const glm::mat4 pixels = glm::ortho(0.0f, float(extent.x), float(extent.y), 0.0f, -1.0f, 1.0f);
  glUniformMatrix4fv(transform_, 1, GL_FALSE, glm::value_ptr(pixels));
  // Bound before the refills, because the index buffer's binding belongs to the vertex array.
  glBindVertexArray(overlay_.vertexArray);
  Refill(GL_ARRAY_BUFFER, overlay_.vertices, list.vertices().size_bytes(), list.vertices().data());
  Refill(GL_ELEMENT_ARRAY_BUFFER, overlay_.indices, list.indices().size_bytes(),
         list.indices().data());
  for (const DrawBatch& batch : list.batches()) {
    if (batch.indexCount == 0 || (batch.clipped && batch.clip.empty())) {
      continue;
    }
    if (batch.clipped) {
      const PixelRect clip = CoveringPixels(batch.clip);
      glEnable(GL_SCISSOR_TEST);
      // OpenGL measures the scissor from the bottom. In a window 600 high, a clip at y = 10 with
      // height 40 starts at 600 - 10 - 40 = 550.
      glScissor(clip.x, extent.y - clip.y - clip.height, clip.width, clip.height);
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    BindTexture(batch.texture);
    // Indices count from the batch's own first vertex, so vertexOffset is added to each by the
    // draw call. The index offset is in bytes: index 6 starts at byte 24.
    glDrawElementsBaseVertex(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                             Offset(batch.indexOffset * sizeof(uint32_t)),
                             static_cast<GLint>(batch.vertexOffset));
  }
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
}

void GlDevice::SubmitScene(const SceneFrame& scene) {
  // A layer covers the layers drawn before it.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  // Must run before DrawMeshes, which reads the sorted list, the opaque count and the instance
  // buffer it fills. Sprites come last, so they blend over the meshes and are hidden by nearer
  // opaque ones.
  PlaceMeshes(scene);
  DrawMeshes(scene);
  DrawSprites(scene);
  // Translucent meshes and sprites turn depth writes off, and a later depth clear would do nothing
  // if they stayed off.
  glDepthMask(GL_TRUE);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(0);
}

// Orders the layer's meshes as they will be drawn, opaque ones first, and uploads their instance
// data in that same order.
void GlDevice::PlaceMeshes(const SceneFrame& scene) {
  placed_.clear();
  for (const SceneMesh& item : scene.meshes) {
    // placed_ keeps the address of this mesh until the layer is drawn, so it must not move while
    // later items are fetched.
    const GlMesh& mesh = meshes_.Get(*item.mesh, totals().frames);
    // The upper 3x3 part carries rotation and scale. Its inverse transpose keeps normals at right
    // angles to surfaces under uneven scale: a scale of (2, 1, 1) becomes (0.5, 1, 1). A negative
    // determinant, as from a scale of (-1, 1, 1), means the mesh is mirrored.
    const glm::mat3 linear(item.model);
    // Measured at the object's origin, not its nearest point. Camera space is left-handed, so a
    // larger z is farther away.
    const float depth = (scene.view * item.model[3]).z;
    placed_.push_back({&mesh,
                       item.doubleSided,
                       glm::determinant(linear) < 0.0f,
                       depth,
                       {item.model, glm::transpose(glm::inverse(linear)), item.color}});
  }
  const auto translucent = [](const Placed& p) {
    return p.mesh->translucent || p.instance.color.a < 1.0f;
  };
  // Either the mesh or the item's colour can make it translucent.
  const auto firstTranslucent = std::stable_partition(
      placed_.begin(), placed_.end(), [&](const Placed& p) { return !translucent(p); });
  opaqueCount_ = static_cast<size_t>(firstTranslucent - placed_.begin());
  // Opaque ones grouped by kind (any order draws the same against the depth buffer).
  std::stable_sort(placed_.begin(), firstTranslucent, [](const Placed& a, const Placed& b) {
    return std::tie(a.mesh->vertexArray, a.doubleSided, a.mirrored) <
           std::tie(b.mesh->vertexArray, b.doubleSided, b.mirrored);
  });
  // Farthest first, so nearer ones blend over it: depth 9 is drawn before depth 4. Equal depths
  // keep the scene's order.
  std::stable_sort(firstTranslucent, placed_.end(),
                   [](const Placed& a, const Placed& b) { return a.depth > b.depth; });
  instances_.clear();
  // Instance i belongs to placed_[i], and DrawInstances finds its data by that index.
  for (const Placed& p : placed_) {
    instances_.push_back(p.instance);
  }
  Refill(GL_ARRAY_BUFFER, instanceBuffer_, instances_.size() * sizeof(Instance), instances_.data());
}

void GlDevice::DrawMeshes(const SceneFrame& scene) {
  if (placed_.empty()) {
    return;
  }
  meshProgram_.Use();
  const glm::mat4 viewProjection = scene.projection * scene.view;
  glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
  glUniform3fv(toLight_, 1, glm::value_ptr(scene.toLight));
  glUniform3fv(lightColor_, 1, glm::value_ptr(scene.lightColor));
  glUniform3fv(ambient_, 1, glm::value_ptr(scene.ambient));
  const auto sameKind = [](const Placed& a, const Placed& b) {
    return a.mesh == b.mesh && a.doubleSided == b.doubleSided && a.mirrored == b.mirrored;
  };
  // Neighbours of the same kind become one instanced draw. Kinds A, A, A, B give a draw of 3 from
  // index 0 and a draw of 1 from index 3.
  for (size_t first = 0; first < opaqueCount_;) {
    size_t end = first + 1;
    while (end < opaqueCount_ && sameKind(placed_[first], placed_[end])) {
      ++end;
    }
    DrawInstances(first, end - first);
    first = end;
  }
  // Translucent meshes are still tested against the opaque depth but do not write their own, so
  // they do not hide what is drawn behind or through them later. They go one at a time to keep the
  // sorted order.
  glDepthMask(GL_FALSE);
  for (size_t i = opaqueCount_; i < placed_.size(); ++i) {
    DrawInstances(i, 1);
  }
}

// Draws count neighbours in placed_ starting at first. They must all be of one kind, as mesh,
// culling and winding are taken from the first.
void GlDevice::DrawInstances(size_t first, size_t count) {
  const Placed& kind = placed_[first];
  if (kind.mesh->indexCount == 0) {
    return;
  }
  if (kind.doubleSided) {
    glDisable(GL_CULL_FACE);
  } else {
    glEnable(GL_CULL_FACE);
  }
  // Mirroring reverses the winding on screen, so the front face is switched as well; otherwise
  // culling would remove the visible side.
  glFrontFace(kind.mirrored ? GL_CCW : GL_CW);
  glUniform1i(lit_, kind.mesh->lit ? 1 : 0);
  glBindVertexArray(kind.mesh->vertexArray);
  // glVertexAttribPointer records the buffer bound at that moment, so this has to come before the
  // calls below.
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  // OpenGL 3.3 cannot start an instanced draw at a later instance, so the start is built into the
  // attribute offsets instead.
  const size_t base = first * sizeof(Instance);
  constexpr GLsizei kStride = sizeof(Instance);
  GLuint location = GlMeshCache::kFirstInstanceLocation;
  // A matrix attribute takes one location per column: four for the model matrix, three for the
  // normal matrix, and the colour takes the one after them.
  for (int column = 0; column < 4; ++column, ++location) {
    glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, kStride,
                          Offset(base + offsetof(Instance, model) + column * sizeof(glm::vec4)));
  }
  for (int column = 0; column < 3; ++column, ++location) {
    glVertexAttribPointer(
        location, 3, GL_FLOAT, GL_FALSE, kStride,
        Offset(base + offsetof(Instance, normalMatrix) + column * sizeof(glm::vec3)));
  }
  glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, kStride,
                        Offset(base + offsetof(Instance, color)));
  glDrawElementsInstanced(GL_TRIANGLES, kind.mesh->indexCount, GL_UNSIGNED_INT, nullptr,
                          static_cast<GLsizei>(count));
  // DrawScene adds up only triangles, so scene draw calls are counted where they are made.
  CountBatches(1);
}

void GlDevice::DrawSprites(const SceneFrame& scene) {
  if (scene.spriteRuns.empty()) {
    return;
  }
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  texturedProgram_.Use();
  // Only the projection is applied, so sprite vertices must already be in camera space.
  glUniformMatrix4fv(transform_, 1, GL_FALSE, glm::value_ptr(scene.projection));
  glBindVertexArray(sprites_.vertexArray);
  Refill(GL_ARRAY_BUFFER, sprites_.vertices, scene.spriteVertices.size_bytes(),
         scene.spriteVertices.data());
  // Runs are drawn in the order given, with no sorting here, so the scene has to list them in the
  // order they should blend.
  for (const SceneSpriteRun& run : scene.spriteRuns) {
    BindTexture(run.texture);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(run.firstVertex),
                 static_cast<GLsizei>(run.vertexCount));
    CountBatches(1);
  }
}

Image GlDevice::ReadPixels() {
  const glm::ivec2 extent = size();
  Image image = Image::OfSize(extent);
  if (image.empty()) {
    return image;
  }
  // Pixels are 4 bytes, so rows come without padding and fill the image exactly.
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(0, 0, extent.x, extent.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  // OpenGL's rows run bottom up; an image's top down. The frame is opaque whatever the
  // surface keeps in its alpha.
  const size_t row = static_cast<size_t>(extent.x);
  // Swaps rows from both ends towards the middle. With 5 rows, 0 and 4 change places, then 1 and
  // 3, and row 2 stays.
  for (int y = 0; y < extent.y / 2; ++y) {
    std::swap_ranges(image.pixels.begin() + y * row, image.pixels.begin() + (y + 1) * row,
                     image.pixels.begin() + (extent.y - 1 - y) * row);
  }
  for (Rgba8& pixel : image.pixels) {
    pixel.a = 255;
  }
  return image;
}

void GlDevice::Present() {
  // The back buffer's contents are undefined after the swap, so ReadPixels has to come before it.
  SDL_GL_SwapWindow(surface_.window);
}

}  // namespace engine::render
