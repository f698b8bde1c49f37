#pragma once
// The GL device's two programs. Meshes: lit per vertex like the software path (ambient plus
// one directional light; back faces of double-sided meshes lit from their other side), one
// instance per submitted mesh. Everything textured (the UI, sprites): texture times colour.
namespace engine::render::gl_shaders {

inline constexpr const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in mat4 model;
layout(location = 7) in mat3 normalMatrix;
layout(location = 10) in vec4 tint;
uniform mat4 viewProjection;
uniform vec3 toLight;
uniform vec3 lightColor;
uniform vec3 ambient;
uniform bool lit;
out vec4 frontColor;
out vec4 backColor;

vec4 Shade(vec4 base, vec3 n) {
  vec3 light = ambient + lightColor * max(0.0, dot(n, toLight));
  return clamp(vec4(base.rgb * light, base.a), 0.0, 1.0);
}

void main() {
  gl_Position = viewProjection * (model * vec4(position, 1.0));
  vec4 base = tint * color;
  if (lit) {
    vec3 n = normalize(normalMatrix * normal);
    frontColor = Shade(base, n);
    backColor = Shade(base, -n);
  } else {
    frontColor = clamp(base, 0.0, 1.0);
    backColor = frontColor;
  }
}
)";

inline constexpr const char* kMeshFragment = R"(#version 330 core
in vec4 frontColor;
in vec4 backColor;
out vec4 fragColor;

void main() {
  fragColor = gl_FrontFacing ? frontColor : backColor;
}
)";

inline constexpr const char* kTexturedVertex = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 color;
layout(location = 2) in vec2 uv;
uniform mat4 transform;
out vec4 vertexColor;
out vec2 texel;

void main() {
  gl_Position = transform * vec4(position, 1.0);
  vertexColor = color;
  texel = uv;
}
)";

inline constexpr const char* kTexturedFragment = R"(#version 330 core
in vec4 vertexColor;
in vec2 texel;
uniform sampler2D image;
out vec4 fragColor;

void main() {
  fragColor = texture(image, texel) * vertexColor;
}
)";

}  // namespace engine::render::gl_shaders
