// The 2D path under load: 2,000 quads or texts a frame through the DrawList to the null
// device, with text unchanged (nothing may be rasterised), re-laid out, or all changed;
// and a park-sized 3D scene flattened by the software renderer.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/mesh_primitives.h"
#include "engine/render/null_device.h"
#include "engine/render/scene3d.h"
#include "engine/render/text_layout.h"

namespace {

using namespace engine::render;

// Each benchmark refills one DrawList per iteration, from images, text layouts or a flattened 3D
// scene, and reads its counters only after the timed loop has ended. The text cases share
// TextFixture, whose constructor lays out each label once before timing starts, so a glyph count
// taken after it shows what the loop itself rasterised. A list is cleared before it is refilled,
// or the elements of earlier frames would pile up in it. SettingsFor and Label depend on nothing
// but their arguments, so the same index and frame give the same text again.
constexpr int kElements = 2000;

// Ten columns 54 wide, with rows only 5 apart, so the 40-high boxes overlap and 2,000 of them
// reach down to y 1,035. Index 25 gets font size 28, since 25 % 3 is 1, and a box at x 270, y 10.
TextSettings SettingsFor(int i) {
  TextSettings settings;
  settings.fontSize = 24.0f + static_cast<float>(i % 3) * 4.0f;
  settings.box = {static_cast<float>(i % 10) * 54.0f, static_cast<float>(i / 10) * 5.0f, 54, 40};
  settings.horizontalAlign = HorizontalAlign::Center;
  settings.verticalAlign = VerticalAlign::Middle;
  return settings;
}

// Index 1 in frame 2 gives 37 + 26, so "Lv 63". The next frame adds 13 modulo 100,000, so a label
// never equals the one just before it.
std::string Label(int i, int frame) {
  static const char* kWords[] = {"Ticket price", "Lv ", "Speed", "<b>Slides</b> ", "Coins "};
  return std::string(kWords[i % 5]) + std::to_string((i * 37 + frame * 13) % 100000);
}

struct TextFixture {
  NullDevice device;
  // Must stay declared below device: members are constructed in declaration order, and the cache
  // is built on the device.
  FontCache fonts{device};
  std::vector<TextLayout> layouts = std::vector<TextLayout>(kElements);
  std::vector<std::string> labels;
  DrawList list;

  TextFixture() {
    for (int i = 0; i < kElements; ++i) {
      labels.push_back(Label(i, 0));
      layouts[i].Build(fonts, labels[i], SettingsFor(i));
    }
  }
  void Draw() {
    device.BeginFrame(glm::vec4(0.0f));
    device.Draw(list);
    device.Present();
  }
};

void BM_Quads(benchmark::State& state) {
  NullDevice device;
  DrawList list;
  for (auto _ : state) {
    list.Clear();
    for (int i = 0; i < kElements; ++i) {
      // Twenty columns by 100 rows. Each 25 by 8 quad sits in a 27 by 9 cell, so no two overlap.
      const Rect rect{static_cast<float>(i % 20) * 27.0f, static_cast<float>(i / 20) * 9.0f, 25, 8};
      // Panels and icons from one sprite atlas, the way a menu row looks.
      list.AddImage(1, rect, {0.0f, 0.0f, 0.5f, 0.5f}, {255, 255, 255, 255});
    }
    device.BeginFrame(glm::vec4(0.0f));
    device.Draw(list);
    benchmark::DoNotOptimize(list.vertices().data());
  }
  state.counters["batches"] = static_cast<double>(device.frame().batches);
  state.counters["triangles"] = static_cast<double>(device.frame().triangles);
}
BENCHMARK(BM_Quads)->Unit(benchmark::kMicrosecond);

// What the UI does when nothing changed: the kept glyph quads go into the list again.
void BM_TextUnchangedCached(benchmark::State& state) {
  TextFixture f;
  const uint64_t before = f.fonts.glyphsRasterised();
  for (auto _ : state) {
    f.list.Clear();
    for (const TextLayout& layout : f.layouts) {
      layout.AppendTo(f.list);
    }
    f.Draw();
  }
  // Compared once after the loop, outside the measured time. A mismatch marks the run as an error,
  // because its time would then include rasterising.
  if (f.fonts.glyphsRasterised() != before) {
    state.SkipWithError("unchanged text was rasterised");
  }
  state.counters["batches"] = static_cast<double>(f.device.frame().batches);
  state.counters["triangles"] = static_cast<double>(f.device.frame().triangles);
}
BENCHMARK(BM_TextUnchangedCached)->Unit(benchmark::kMicrosecond);

// The same text laid out again every frame: layout cost, and still nothing rasterised.
void BM_TextUnchangedRelaidOut(benchmark::State& state) {
  TextFixture f;
  const uint64_t before = f.fonts.glyphsRasterised();
  for (auto _ : state) {
    f.list.Clear();
    for (int i = 0; i < kElements; ++i) {
      // Same label and settings as in the fixture's constructor, so no glyph is asked for that was
      // not asked for there.
      f.layouts[i].Build(f.fonts, f.labels[i], SettingsFor(i));
      f.layouts[i].AppendTo(f.list);
    }
    f.Draw();
  }
  if (f.fonts.glyphsRasterised() != before) {
    state.SkipWithError("unchanged text was rasterised");
  }
  state.counters["rasterised"] = static_cast<double>(f.fonts.glyphsRasterised() - before);
}
BENCHMARK(BM_TextUnchangedRelaidOut)->Unit(benchmark::kMicrosecond);

// Every text new each frame (counters ticking): lay out, append, draw.
void BM_TextAllChanged(benchmark::State& state) {
  TextFixture f;
  int frame = 0;
  std::vector<std::string> labels(kElements);
  const uint64_t before = f.fonts.glyphsRasterised();
  for (auto _ : state) {
    // Stepped before the labels are made, so even the first timed frame differs from the frame 0
    // text the fixture laid out.
    ++frame;
    // Building the strings is kept off the clock; layout, append and draw are what count.
    state.PauseTiming();
    for (int i = 0; i < kElements; ++i) {
      labels[i] = Label(i, frame);
    }
    state.ResumeTiming();
    f.list.Clear();
    for (int i = 0; i < kElements; ++i) {
      f.layouts[i].Build(f.fonts, labels[i], SettingsFor(i));
      f.layouts[i].AppendTo(f.list);
    }
    f.Draw();
  }
  // Reported but not checked, unlike in the two unchanged cases: changed text is allowed to
  // rasterise.
  state.counters["rasterised"] = static_cast<double>(f.fonts.glyphsRasterised() - before);
}
BENCHMARK(BM_TextAllChanged)->Unit(benchmark::kMicrosecond);

// A park-sized 3D frame: ground, buildings, trees, guests and slides.
void BM_Scene3DFlush(benchmark::State& state) {
  // The meshes are made once, ahead of the loop, so the timing covers submitting and flushing but
  // not building geometry.
  const Mesh ground = MakePlane({60, 60}, 12);
  const Mesh box = MakeBox({2, 3, 2});
  const Mesh trunk = MakeCylinder(0.3f, 2, 10);
  const Mesh crown = MakeSphere(1.2f, 12, 8);
  const Mesh guest = MakeCapsule(0.3f, 1.2f, 8, 6);
  std::vector<Mesh> slides;
  for (int s = 0; s < 4; ++s) {
    std::vector<glm::vec3> path;
    for (int p = 0; p < 40; ++p) {
      const float t = static_cast<float>(p) * 0.25f;
      // t runs from 0 to 9.75, about one and a half turns, while the height falls from 12 to 2.25.
      // Slide s starts s radians further round, on a radius of 6 + s.
      path.push_back({std::cos(t + s) * (6 + s), 12 - t, std::sin(t + s) * (6 + s)});
    }
    slides.push_back(MakeTube(path, 0.8f, 12, 200.0f));
  }
  Camera camera;
  camera.position = {0, 25, -35};
  camera.rotation = glm::angleAxis(glm::radians(35.0f), glm::vec3(1, 0, 0));
  Scene3D scene;
  DrawList list;
  for (auto _ : state) {
    list.Clear();
    scene.Submit(ground, glm::mat4(1.0f), {0.3f, 0.7f, 0.3f, 1.0f});
    for (int i = 0; i < 20; ++i) {
      // A grid of 5 by 4, spaced 8 apart and centred on the origin: index 7 lands at x 0, z -4.
      // Trunk and crown are offset from the same point, so each box has a tree beside it.
      const glm::vec3 at{static_cast<float>(i % 5) * 8 - 16, 1.5f,
                         static_cast<float>(i / 5) * 8 - 12};
      scene.Submit(box, glm::translate(glm::mat4(1.0f), at), {0.9f, 0.8f, 0.6f, 1.0f});
      scene.Submit(trunk, glm::translate(glm::mat4(1.0f), at + glm::vec3(3, -0.5f, 3)),
                   {0.5f, 0.3f, 0.2f, 1.0f});
      scene.Submit(crown, glm::translate(glm::mat4(1.0f), at + glm::vec3(3, 1.5f, 3)),
                   {0.2f, 0.6f, 0.2f, 1.0f});
    }
    for (int i = 0; i < 60; ++i) {
      // Twelve guests to a row in five rows, 1 apart: x from -6 to 5, z from -20 to -16.
      scene.Submit(guest,
                   glm::translate(glm::mat4(1.0f), {static_cast<float>(i % 12) - 6, 0.6f,
                                                    static_cast<float>(i / 12) - 20}),
                   {1.0f, 0.5f, 0.4f, 1.0f});
    }
    for (const Mesh& slide : slides) {
      scene.Submit(slide, glm::mat4(1.0f), {0.2f, 0.6f, 1.0f, 1.0f}, true);
    }
    scene.Flush(camera, list);
    benchmark::DoNotOptimize(list.vertices().data());
  }
  state.counters["triangles"] = static_cast<double>(scene.drawnTriangles());
}
BENCHMARK(BM_Scene3DFlush)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
