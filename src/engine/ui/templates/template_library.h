#pragma once
// The UI templates of the game and the theme they are styled with, read from one folder
// (content/ui/): theme.json, and every other .json file a template named after the file.
// Each template is expanded, checked and kept ready to build; one that is refused is logged
// with its message and left out, and the others stay usable.
//
//   auto ui = TemplateLibrary::Shared(contentDir / "ui", ThemeOptions::FromPrefs());
//   TemplateView shop = ui->Instantiate("shop", canvas);
//
// Compile is the pure core: sources and a theme in, a checked tree or a message out.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/templates/template_node.h"
#include "engine/ui/templates/template_reader.h"
#include "engine/ui/templates/template_source.h"
#include "engine/ui/templates/template_view.h"
#include "engine/ui/templates/theme.h"
#include "engine/ui/templates/theme_options.h"

namespace engine::ui {

class TemplateLibrary {
 public:
  static constexpr size_t kMaxTemplates = 256;

  static TemplateLibrary Load(const std::filesystem::path& folder, const ThemeOptions& options);
  // The same, read once per folder and options for the whole run: every screen of the game
  // builds from one library instead of reading and checking the folder again. The content
  // does not change while the game runs; a tool that edits a folder uses Load.
  static std::shared_ptr<const TemplateLibrary> Shared(const std::filesystem::path& folder,
                                                       const ThemeOptions& options);
  // Starts the shared library's reading on a thread of its own, for a caller with time to
  // spare before its first screen (a window opening); Shared then waits for that reading.
  // Called from the thread that calls Shared.
  static void LoadAhead(const std::filesystem::path& folder, const ThemeOptions& options);
  static TemplateResult Compile(const TemplateSources& sources, const std::string& name,
                                const Theme& theme);

  // Building one by hand (tests, tools): a theme, then sources, then CompileAll.
  void SetTheme(Theme theme) { theme_ = std::move(theme); }
  void AddSource(const std::string& name, std::string_view bytes, std::string file);
  void CompileAll();

  const Theme& theme() const { return theme_; }
  // The checked template `name`, or null when it is unknown or was refused.
  const TemplateNode* Find(const std::string& name) const;
  // A fresh instance of `name` under `parent`; an empty view (logged) when there is none.
  TemplateView Instantiate(const std::string& name, Transform* parent) const;
  // Every refusal, worded "<file>: <node path>: <problem>".
  const std::vector<std::string>& errors() const { return errors_; }

 private:
  // A parsed source kept under `name`, or its refusal logged.
  void Keep(const std::string& name, TemplateSource::Result parsed, const std::string& file);
  void Refuse(std::string error);

  Theme theme_;
  TemplateSources sources_;
  std::map<std::string, TemplateNode> compiled_;
  std::vector<std::string> errors_;
};

}  // namespace engine::ui
