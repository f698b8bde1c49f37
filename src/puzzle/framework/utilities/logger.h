#pragma once
// An on-screen log: the first Logger in the scene receives every line the game logs and
// appends it to its text, warnings and errors in their colours when `enableTextColor`.
// Lines may be logged from any thread; they reach the text on the next frame.
//
//   quillon::Logger::Log("Board", "laid out 12 words");   // "[Board] laid out 12 words"
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

namespace quillon {

class Logger : public engine::Component {
 public:
  // Set in the scene.
  engine::Ref<engine::ui::Text> logText;
  bool enableTextColor = false;
  glm::vec4 warningColor{1.0f};
  glm::vec4 errorColor{1.0f};

  static void Log(std::string_view tag, std::string_view message);
  static void LogWarning(std::string_view tag, std::string_view message);
  static void LogError(std::string_view tag, std::string_view message);

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void VisitReferences(engine::ReferenceVisitor& visit) override;

 private:
  void Receive(const engine::LogEntry& entry);
  std::string Line(const engine::LogEntry& entry) const;

  static inline engine::Ref<Logger> instance;
  engine::Log::SinkId sink = 0;
  bool listening = false;
  std::mutex pendingLock;
  std::vector<std::string> pending;
};

}  // namespace quillon
