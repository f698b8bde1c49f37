// One frame of the engine loop with many objects, each running an Update, and many running
// tweens; the target is under 1 ms for 10,000 of each. Variants split the cost between the
// component updates and the tweens, and a ride benchmark steps sequences like the park's.
#include <benchmark/benchmark.h>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/time.h"
#include "engine/tween/sequence.h"
#include "engine/tween/transform_tweens.h"

namespace {

constexpr float kFrame = 1.0f / 30.0f;

// A small per-frame job, like a figure turning its head.
class Spinner : public engine::Component {
 public:
  void Update() override {
    angle_ += 90.0f * engine::Time::deltaTime;
    if (angle_ > 360.0f) {
      angle_ -= 360.0f;
    }
    benchmark::DoNotOptimize(angle_);
  }

 private:
  float angle_ = 0.0f;
};

// Endless back-and-forth moves, so every tween keeps running however long the run.
void StartTween(engine::Transform* t, int i) {
  float duration = 0.5f + 0.25f * static_cast<float>(i % 7);
  engine::tween::DOLocalMove(t, {static_cast<float>(i % 13), 1.0f, 2.0f}, duration)
      .SetLoops(-1, engine::tween::LoopType::Yoyo);
}

void BM_LoopFrame(benchmark::State& state) {
  const int objects = static_cast<int>(state.range(0));
  const bool updates = state.range(1) != 0;
  const bool tweens = state.range(2) != 0;
  engine::Loop loop;
  for (int i = 0; i < objects; ++i) {
    engine::GameObject* object = engine::GameObject::Create("object");
    if (updates) {
      object->AddComponent<Spinner>();
    }
    if (tweens) {
      StartTween(object->transform(), i);
    }
  }
  loop.Step(kFrame);  // Start calls and the tweens' first step
  for (auto _ : state) {
    loop.Step(kFrame);
  }
  state.counters["target_us"] = 1000.0;
  state.SetItemsProcessed(state.iterations() * objects);
}

BENCHMARK(BM_LoopFrame)
    ->ArgNames({"objects", "update", "tween"})
    ->Args({10000, 1, 1})
    ->Args({10000, 1, 0})
    ->Args({10000, 0, 1})
    ->Args({10000, 0, 0})
    ->Unit(benchmark::kMicrosecond);

// Riders on slides: each a sequence of moves with joined turns and a payment callback,
// looping so the count stays steady.
void BM_RideSequences(benchmark::State& state) {
  const int riders = static_cast<int>(state.range(0));
  engine::Loop loop;
  int payments = 0;
  for (int i = 0; i < riders; ++i) {
    engine::Transform* t = engine::GameObject::Create("rider")->transform();
    engine::tween::Sequence ride = engine::tween::NewSequence();
    for (int point = 1; point <= 10; ++point) {
      glm::vec3 target(static_cast<float>(point), static_cast<float>(i % 5), 0.5f * point);
      ride.Append(engine::tween::DOMove(t, target, 0.3f + 0.01f * (i % 10)))
          .Join(engine::tween::DORotate(t, {0.0f, 36.0f * point, 0.0f}, 0.3f));
      if (point == 7) {
        ride.AppendCallback([&payments] { ++payments; });
      }
    }
    ride.SetLoops(-1);
  }
  loop.Step(kFrame);
  for (auto _ : state) {
    loop.Step(kFrame);
  }
  benchmark::DoNotOptimize(payments);
  state.SetItemsProcessed(state.iterations() * riders);
}

BENCHMARK(BM_RideSequences)->ArgName("riders")->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
