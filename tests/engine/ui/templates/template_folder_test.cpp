// Loading a folder of templates: the theme and every other .json file, each refusal logged
// with the file as the game's content names it, the good templates kept.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/temp_dir.h"
#include "template_fixture.h"

namespace {

// The stream is a temporary, closed at the end of the statement, so the file is complete before a
// test loads the folder. It doesn't create directories; the fixture's constructor does that.
void Write(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path) << text;
}

class TemplateFolderTest : public ::testing::Test {
 protected:
  TemplateFolderTest() { std::filesystem::create_directories(folder); }

  // How messages name files in the folder: "<parent>/ui/<file>".
  std::string Named(const std::string& file) const {
    // Keeps just the last part of the temporary directory's path. generic_string() writes forward
    // slashes on each platform, as the messages do.
    return (folder.parent_path().filename() / "ui" / file).generic_string();
  }

  testing_support::TempDir dir;
  // Initialised from dir, so it has to stay declared after it.
  std::filesystem::path folder = dir.path() / "ui";
};

TEST_F(TemplateFolderTest, LoadsTheThemeAndEveryTemplateAndRefusesTheBrokenOnes) {
  Write(folder / "theme.json", template_testing::kTheme);
  Write(folder / "banner.json", R"({"name": "Banner", "text": {"style": "header"}})");
  Write(folder / "broken.json", R"({"name": "Broken", "text": {"style": "hedaer"}})");
  Write(folder / "notes.txt", "not a template");
  const auto library = engine::ui::TemplateLibrary::Load(folder, {"colorblind", "large"});
  // A single error also means that notes.txt was passed over without being reported.
  ASSERT_EQ(library.errors().size(), 1u);
  EXPECT_EQ(library.errors().front(),
            Named("broken.json") + ": /Broken: unknown text style \"hedaer\"");
  EXPECT_NE(library.Find("banner"), nullptr);
  EXPECT_EQ(library.Find("broken"), nullptr);
  EXPECT_EQ(library.Find("theme"), nullptr);
  EXPECT_EQ(library.theme().palette, "colorblind");
  // The header style's 40 units times the large scale of 1.5.
  EXPECT_FLOAT_EQ(library.Find("banner")->text->style.size, 60.0f);
}

TEST_F(TemplateFolderTest, AMissingThemeIsRefusedAndTemplatesNamingItsStylesWithIt) {
  Write(folder / "banner.json", R"({"name": "Banner", "text": {"style": "header"}})");
  const auto library = engine::ui::TemplateLibrary::Load(folder, {});
  // The theme's error comes first, and the load goes on without it: banner is still compiled, and
  // fails because no style named "header" exists.
  ASSERT_EQ(library.errors().size(), 2u);
  EXPECT_EQ(library.errors()[0], Named("theme.json") + ": cannot be read");
  EXPECT_EQ(library.errors()[1], Named("banner.json") + ": /Banner: unknown text style \"header\"");
}

TEST_F(TemplateFolderTest, ALibraryReadAheadIsTheOneSharedForItsFolderAndOptions) {
  Write(folder / "theme.json", template_testing::kTheme);
  Write(folder / "banner.json", R"({"name": "Banner", "text": {"style": "header"}})");
  const engine::ui::ThemeOptions colorblind{"colorblind", "large"};
  engine::ui::TemplateLibrary::LoadAhead(folder, colorblind);
  const auto ahead = engine::ui::TemplateLibrary::Shared(folder, colorblind);
  ASSERT_NE(ahead, nullptr);
  EXPECT_NE(ahead->Find("banner"), nullptr);
  EXPECT_EQ(ahead->theme().palette, "colorblind");
  EXPECT_TRUE(ahead->errors().empty());

  // Reading ahead again for the same folder and options must leave the shared library in place:
  // the check compares pointers, so an equal copy would fail it.
  engine::ui::TemplateLibrary::LoadAhead(folder, colorblind);
  EXPECT_EQ(engine::ui::TemplateLibrary::Shared(folder, colorblind), ahead);
  // Other options make another library, so the colour-blind one isn't handed to a caller asking
  // for the defaults.
  const auto plain = engine::ui::TemplateLibrary::Shared(folder, {});
  EXPECT_NE(plain, ahead);
  EXPECT_EQ(plain->theme().palette, engine::ui::ThemeOptions{}.palette);
}

}  // namespace
