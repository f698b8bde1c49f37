/*
 * Gives each routine a new host object whose component awaits it and then destroys that object.
 */
#include "puzzle/framework/utilities/routine_starter.h"

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace quillon {
namespace {

class RoutineHost : public engine::Component {
 public:
  void Run(engine::Routine routine) { StartRoutine(RunThenLeave(std::move(routine))); }

 private:
  // Taking the routine by value keeps it alive in this coroutine's frame until the await
  // completes.
  engine::Routine RunThenLeave(engine::Routine routine) {
    co_await routine;
    engine::Destroy(gameObject());
  }
};

}  // namespace

void RoutineStarter::Start(engine::Routine routine) {
  engine::GameObject* host = engine::GameObject::Create("routine");
  host->AddComponent<RoutineHost>()->Run(std::move(routine));
}

}  // namespace quillon
