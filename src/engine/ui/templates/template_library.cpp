#include "engine/ui/templates/template_library.h"

#include <algorithm>
#include <tuple>

#include "engine/core/atomic_file.h"
#include "engine/core/log.h"
#include "engine/ui/templates/template_builder.h"
#include "engine/ui/templates/template_expander.h"
#include "engine/ui/templates/theme_reader.h"

namespace engine::ui {
namespace {

constexpr const char* kThemeFile = "theme.json";

// How a file is named in messages: from the content folder's own name down.
std::string DisplayName(const std::filesystem::path& folder, const std::filesystem::path& file) {
  return (folder.parent_path().filename() / folder.filename() / file.filename()).generic_string();
}

std::vector<std::filesystem::path> TemplateFiles(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.path().extension() == ".json" && entry.path().filename() != kThemeFile) {
      files.push_back(entry.path());
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

TemplateLibrary TemplateLibrary::Load(const std::filesystem::path& folder,
                                      const ThemeOptions& options) {
  TemplateLibrary library;
  const std::string themeName = DisplayName(folder, kThemeFile);
  const std::optional<std::string> themeBytes = ReadTextFile(folder / kThemeFile);
  ThemeResult theme = themeBytes ? ThemeReader::Read(*themeBytes, themeName, options)
                                 : ThemeResult{{}, themeName + ": cannot be read"};
  if (!theme.ok()) {
    library.Refuse(theme.error);
  }
  if (theme.theme.palette != options.palette || theme.theme.textScale != options.textScale) {
    Log::Warning("[UiTemplate]", "the theme has no palette \"{}\" or text scale \"{}\"",
                 options.palette, options.textScale);
  }
  library.SetTheme(std::move(theme.theme));
  for (const std::filesystem::path& file : TemplateFiles(folder)) {
    const std::optional<std::string> bytes = ReadTextFile(file);
    if (!bytes) {
      library.Refuse(DisplayName(folder, file) + ": cannot be read");
      continue;
    }
    library.AddSource(file.stem().string(), *bytes, DisplayName(folder, file));
  }
  library.CompileAll();
  return library;
}

std::shared_ptr<const TemplateLibrary> TemplateLibrary::Shared(const std::filesystem::path& folder,
                                                               const ThemeOptions& options) {
  using Key = std::tuple<std::string, std::string, std::string>;
  static std::map<Key, std::shared_ptr<const TemplateLibrary>> loaded;
  std::shared_ptr<const TemplateLibrary>& library =
      loaded[{folder.lexically_normal().string(), options.palette, options.textScale}];
  if (!library) {
    library = std::make_shared<const TemplateLibrary>(Load(folder, options));
  }
  return library;
}

TemplateResult TemplateLibrary::Compile(const TemplateSources& sources, const std::string& name,
                                        const Theme& theme) {
  TemplateExpander::Result expanded = TemplateExpander::Expand(sources, name);
  if (!expanded.ok()) {
    return {{}, expanded.error};
  }
  return TemplateReader::Read(expanded.root, sources.at(name).file, theme);
}

void TemplateLibrary::AddSource(const std::string& name, std::string_view bytes, std::string file) {
  if (sources_.size() >= kMaxTemplates) {
    Refuse(file + ": more than 256 templates");
    return;
  }
  TemplateSource::Result parsed = TemplateSource::Parse(bytes, std::move(file));
  if (!parsed.ok()) {
    Refuse(parsed.error);
    return;
  }
  sources_[name] = std::move(parsed.source);
}

void TemplateLibrary::CompileAll() {
  compiled_.clear();
  for (const auto& [name, source] : sources_) {
    TemplateResult result = Compile(sources_, name, theme_);
    if (result.ok()) {
      compiled_.emplace(name, std::move(result.root));
    } else {
      Refuse(result.error);
    }
  }
}

void TemplateLibrary::Refuse(std::string error) {
  Log::Error("[UiTemplate]", error);
  errors_.push_back(std::move(error));
}

const TemplateNode* TemplateLibrary::Find(const std::string& name) const {
  const auto found = compiled_.find(name);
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
