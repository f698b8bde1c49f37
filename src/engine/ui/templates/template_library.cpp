/*
 * Loads a folder of templates and a theme into a library that builds instances on request. Load
 * reads the theme, parses the files in parallel, keeps the good sources one by one, and lets
 * CompileAll expand and check each into compiled_, which Find and Instantiate read. Failures at
 * any of these stages go through Refuse and do not stop the rest. LoadAhead and Shared put a cache
 * of futures in front of Load, with one slot per folder and options.
 */
#include "engine/ui/templates/template_library.h"

#include <algorithm>
#include <future>
#include <tuple>

#include "engine/core/atomic_file.h"
#include "engine/core/log.h"
#include "engine/core/parallel_for.h"
#include "engine/ui/templates/template_builder.h"
#include "engine/ui/templates/template_expander.h"
#include "engine/ui/templates/theme_reader.h"

namespace engine::ui {
namespace {

constexpr const char* kThemeFile = "theme.json";

// How a file is named in messages: from the content folder's own name down.
std::string DisplayName(const std::filesystem::path& folder, const std::filesystem::path& file) {
  // For the folder "content/ui" and the file "shop.json" this gives "content/ui/shop.json", with
  // forward slashes on every platform.
  return (folder.parent_path().filename() / folder.filename() / file.filename()).generic_string();
}

std::vector<std::filesystem::path> TemplateFiles(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  // With the error code, a folder that cannot be opened gives an empty list instead of an
  // exception.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.path().extension() == ".json" && entry.path().filename() != kThemeFile) {
      files.push_back(entry.path());
    }
  }
  // Directory order is unspecified; sorting makes the order of refusals, and which files fall past
  // the template limit, repeatable.
  std::sort(files.begin(), files.end());
  return files;
}

using SharedKey = std::tuple<std::string, std::string, std::string>;
using SharedLoad = std::shared_future<std::shared_ptr<const TemplateLibrary>>;

// A new key gets an invalid future, which callers read as "not started". References into a
// std::map survive later insertions, but the map has no lock, so callers must stay on one thread.
// Normalizing makes "content/./ui" and "content/ui" one key.
SharedLoad& SharedSlot(const std::filesystem::path& folder, const ThemeOptions& options) {
  static std::map<SharedKey, SharedLoad> loads;
  return loads[{folder.lexically_normal().string(), options.palette, options.textScale}];
}

SharedLoad StartLoad(std::launch policy, const std::filesystem::path& folder,
                     const ThemeOptions& options) {
  return std::async(policy,
                    [folder, options] {
                      return std::make_shared<const TemplateLibrary>(
                          TemplateLibrary::Load(folder, options));
                    })
      .share();
}

}  // namespace

TemplateLibrary TemplateLibrary::Load(const std::filesystem::path& folder,
                                      const ThemeOptions& options) {
  TemplateLibrary library;
  const std::string themeName = DisplayName(folder, kThemeFile);
  const std::optional<std::string> themeBytes = ReadTextFile(folder / kThemeFile);
  ThemeResult theme = themeBytes ? ThemeReader::Read(*themeBytes, themeName, options)
                                 : ThemeResult{{}, themeName + ": cannot be read"};
  // Loading goes on after a refused theme, with whatever theme the result holds.
  if (!theme.ok()) {
    library.Refuse(theme.error);
  }
  if (theme.theme.palette != options.palette || theme.theme.textScale != options.textScale) {
    Log::Warning("[UiTemplate]", "the theme has no palette \"{}\" or text scale \"{}\"",
                 options.palette, options.textScale);
  }
  library.SetTheme(std::move(theme.theme));
  const std::vector<std::filesystem::path> files = TemplateFiles(folder);
  std::vector<std::optional<TemplateSource::Result>> parsed(files.size());
  // Each index writes only its own preallocated slot, so no lock is needed. The library itself is
  // changed only in the sequential loop below.
  ParallelFor(files.size(), [&](size_t i) {
    if (const std::optional<std::string> bytes = ReadTextFile(files[i])) {
      parsed[i] = TemplateSource::Parse(*bytes, DisplayName(folder, files[i]));
    }
  });
  for (size_t i = 0; i < files.size(); ++i) {
    // An empty slot means the file could not be read; a file that was read but failed to parse is
    // refused in Keep.
    if (!parsed[i]) {
      library.Refuse(DisplayName(folder, files[i]) + ": cannot be read");
      continue;
    }
    library.Keep(files[i].stem().string(), std::move(*parsed[i]), DisplayName(folder, files[i]));
  }
  library.CompileAll();
  return library;
}

void TemplateLibrary::LoadAhead(const std::filesystem::path& folder, const ThemeOptions& options) {
  SharedLoad& load = SharedSlot(folder, options);
  // A slot already started, by either function, is left alone, so repeated calls cost no second
  // load.
  if (!load.valid()) {
    load = StartLoad(std::launch::async, folder, options);
  }
}

std::shared_ptr<const TemplateLibrary> TemplateLibrary::Shared(const std::filesystem::path& folder,
                                                               const ThemeOptions& options) {
  SharedLoad& load = SharedSlot(folder, options);
  if (!load.valid()) {
    // Deferred work runs inside the first get() on the calling thread, so no thread is started
    // only to be waited for.
    load = StartLoad(std::launch::deferred, folder, options);
  }
  // Blocks while a load begun by LoadAhead is still running; later calls return the same library
  // at once.
  return load.get();
}

TemplateResult TemplateLibrary::Compile(const TemplateSources& sources, const std::string& name,
                                        const Theme& theme) {
  TemplateExpander::Result expanded = TemplateExpander::Expand(sources, name);
  if (!expanded.ok()) {
    return {{}, expanded.error};
  }
  // at() finds the name here, since Expand has already refused an unknown one.
  return TemplateReader::Read(expanded.root, sources.at(name).file, theme);
}

void TemplateLibrary::AddSource(const std::string& name, std::string_view bytes, std::string file) {
  Keep(name, TemplateSource::Parse(bytes, file), file);
}

void TemplateLibrary::Keep(const std::string& name, TemplateSource::Result parsed,
                           const std::string& file) {
  // With 256 sources kept, any further one is refused, even under a name already present. Below
  // the limit, a repeated name replaces the earlier source.
  if (sources_.size() >= kMaxTemplates) {
    Refuse(file + ": more than 256 templates");
    return;
  }
  if (!parsed.ok()) {
    Refuse(parsed.error);
    return;
  }
  sources_[name] = std::move(parsed.source);
}

// Each template compiles from the sources and the theme alone, so they are compiled side by
// side: the game's first screen waits for all of them. Refusals are logged in name order.
void TemplateLibrary::CompileAll() {
  // Makes a repeated call start afresh, though errors_ keeps the earlier refusals.
  compiled_.clear();
  // Pointers to the map's own keys, valid because sources_ does not change during the compile.
  std::vector<const std::string*> names;
  for (const auto& entry : sources_) {
    names.push_back(&entry.first);
  }
  std::vector<TemplateResult> results(names.size());
  ParallelFor(names.size(), [&](size_t i) { results[i] = Compile(sources_, *names[i], theme_); });
  for (size_t i = 0; i < names.size(); ++i) {
    if (results[i].ok()) {
      compiled_.emplace(*names[i], std::move(results[i].root));
    } else {
      Refuse(results[i].error);
    }
  }
}

void TemplateLibrary::Refuse(std::string error) {
  // Logged before the move, which may leave the string empty.
  Log::Error("[UiTemplate]", error);
  errors_.push_back(std::move(error));
}

const TemplateNode* TemplateLibrary::Find(const std::string& name) const {
  const auto found = compiled_.find(name);
  // The pointer leads into compiled_, so the next CompileAll invalidates it.
  return found == compiled_.end() ? nullptr : &found->second;
}

TemplateView TemplateLibrary::Instantiate(const std::string& name, Transform* parent) const {
  const TemplateNode* node = Find(name);
  if (node == nullptr) {
    Log::Error("[UiTemplate]", "no usable template \"{}\"", name);
    return TemplateView(name);
  }
  return TemplateBuilder::Build(name, *node, parent);
}

}  // namespace engine::ui
