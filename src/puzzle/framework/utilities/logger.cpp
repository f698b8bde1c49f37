/*
 * Forwards tagged messages to the engine log and shows what the log reports in a text element. A
 * line passes from the log's sink to Receive, which formats and queues it on the logging thread,
 * and then to Update, which appends it to the text. Only the pending list is shared between those
 * two steps, guarded by its own mutex.
 */
#include "puzzle/framework/utilities/logger.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/reference_visitor.h"

namespace quillon {
namespace {

std::string Bracketed(std::string_view tag) {
  return fmt::format("[{}]", tag);
}

// Clamping keeps every channel within two hex digits: 0.5 becomes 127.5, rounds to 128 and prints
// as 80, so orange (1, 0.5, 0, 1) reads FF8000FF.
int Channel(float value) {
  return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

std::string Hex(const glm::vec4& color) {
  return fmt::format("{:02X}{:02X}{:02X}{:02X}", Channel(color.r), Channel(color.g),
                     Channel(color.b), Channel(color.a));
}

}  // namespace

void Logger::Log(std::string_view tag, std::string_view message) {
  engine::Log::Info(Bracketed(tag), message);
}

void Logger::LogWarning(std::string_view tag, std::string_view message) {
  engine::Log::Warning(Bracketed(tag), message);
}

void Logger::LogError(std::string_view tag, std::string_view message) {
  engine::Log::Error(Bracketed(tag), message);
}

void Logger::VisitReferences(engine::ReferenceVisitor& visit) {
  visit(logText);
}

// A second Logger returns before adding a sink, so its listening flag stays false and OnDestroy
// has nothing to remove.
void Logger::Awake() {
  if (instance && instance.get() != this) {
    engine::Log::Warning("[Logger]", "There is more than one Logger in the scene.");
    return;
  }
  instance = this;
  sink = engine::Log::AddSink([this](const engine::LogEntry& entry) { Receive(entry); });
  listening = true;
}

void Logger::OnDestroy() {
  if (listening) {
    // The sink captures this object, so it must be gone from the log before the object is.
    engine::Log::RemoveSink(sink);
  }
}

// Runs under the log's lock on whichever thread logged: only queues the line.
void Logger::Receive(const engine::LogEntry& entry) {
  std::string line = Line(entry);
  std::lock_guard guard(pendingLock);
  pending.push_back(std::move(line));
}

void Logger::Update() {
  std::vector<std::string> lines;
  {
    std::lock_guard guard(pendingLock);
    // Swapping empties the queue in one short step, so logging threads do not wait while the text
    // is rebuilt. Lines taken when there is no logText are discarded.
    lines.swap(pending);
  }
  if (!logText || lines.empty()) {
    return;
  }
  std::string text = logText->text();
  for (const std::string& line : lines) {
    text += "\n" + line;
  }
  logText->SetText(std::move(text));
}

std::string Logger::Line(const engine::LogEntry& entry) const {
  std::string line = fmt::format("{} {}", entry.tag, entry.message);
  if (!enableTextColor) {
    return line;
  }
  if (entry.level == engine::LogLevel::Warning) {
    return fmt::format("<color=#{}>{}</color>", Hex(warningColor), line);
  }
  if (entry.level == engine::LogLevel::Error) {
    return fmt::format("<color=#{}>{}</color>", Hex(errorColor), line);
  }
  return line;
}

}  // namespace quillon
