#pragma once
// What the game asks of the application shell: where its data lives, the frame rate and
// quality it wants, the screen sleep setting, opening web addresses and quitting. The
// program (src/app) reads these; the game writes them.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Application {
 public:
  static const std::filesystem::path& persistentDataPath() { return dataPath_; }
  static void SetPersistentDataPath(std::filesystem::path path) { dataPath_ = std::move(path); }

  static int targetFrameRate() { return targetFrameRate_; }
  static void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }
  static int qualityLevel() { return qualityLevel_; }
  static void SetQualityLevel(int level) { qualityLevel_ = level; }

  static constexpr int kSleepTimeoutNever = -1;
  static int sleepTimeout() { return sleepTimeout_; }
  static void SetSleepTimeout(int seconds) { sleepTimeout_ = seconds; }

  static const std::string& identifier() { return identifier_; }
  static void SetIdentifier(std::string id) { identifier_ = std::move(id); }

  // Hands the address to the platform's opener and keeps a record of it.
  static void OpenURL(const std::string& url);
  static const std::vector<std::string>& openedUrls() { return openedUrls_; }
  static void SetUrlOpener(std::function<void(const std::string&)> opener);

  static void Quit() { quitRequested_ = true; }
  static bool quitRequested() { return quitRequested_; }

  // The game's word on its last save: why the player's progress is not safely on disk, or
  // empty once a save has succeeded. The program tells the player when it closes unsaved.
  static void SetUnsavedProgress(std::string reason) { unsavedProgress_ = std::move(reason); }
  static const std::string& unsavedProgress() { return unsavedProgress_; }

  // Back to the values of a fresh start; tests call it between cases.
  static void Reset();

 private:
  static inline std::filesystem::path dataPath_;
  static inline int targetFrameRate_ = 30;
  static inline int qualityLevel_ = 0;
  static inline int sleepTimeout_ = 0;
  static inline std::string identifier_ = "com.splashfall.game";
  static inline std::vector<std::string> openedUrls_;
  static inline std::function<void(const std::string&)> urlOpener_;
  static inline bool quitRequested_ = false;
  static inline std::string unsavedProgress_;
};

}  // namespace engine
