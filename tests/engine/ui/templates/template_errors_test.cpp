// Every kind of mistake in a template is refused with a message naming the file and the
// path of the node at fault, and the other templates stay usable.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/ui/templates/template_expander.h"
#include "template_fixture.h"

namespace {

// One mistake to be refused: the templates given to the library and the start of the error they
// must lead to. The text in what only labels a failing assertion.
struct Case {
  const char* what;
  std::map<std::string, std::string> templates;  // "top_bar" is the one at fault
  // Compared as a prefix, not as the whole error. That lets the bad JSON case stop at "bad JSON: "
  // and leave the parser's own wording out of the test.
  std::string message;
};

// The paths in the messages are made of node names, and a nested template appears under the name
// its referring node gives it: in the cycle case top_bar nests panel as "P" and panel nests
// top_bar as "T", so the path is /TopBar/P/T, without "Panel". A node lacking a name is reported
// at its parent's path. The faulty template must keep the key "top_bar", since the test looks that
// one up.
std::vector<Case> Cases() {
  return {
      {"unknown component",
       {{"top_bar", R"({"name": "TopBar", "children": [{"name": "Coins", "imgae": {}}]})"}},
       R"(ui/top_bar.json: /TopBar/Coins: unknown component "imgae")"},
      {"unknown text style",
       {{"top_bar",
         R"({"name": "TopBar", "children": [{"name": "Coins", "children": [
              {"name": "Label", "text": {"style": "hedaer"}}]}]})"}},
       R"(ui/top_bar.json: /TopBar/Coins/Label: unknown text style "hedaer")"},
      {"unknown colour",
       {{"top_bar", R"({"name": "TopBar", "image": {"color": "teal"}})"}},
       R"(ui/top_bar.json: /TopBar: unknown colour "teal")"},
      {"unknown icon",
       {{"top_bar", R"({"name": "TopBar", "image": {"icon": "heart"}})"}},
       R"(ui/top_bar.json: /TopBar: unknown icon "heart")"},
      {"anchor name",
       {{"top_bar", R"({"name": "TopBar", "children": [
            {"name": "Coins", "rect": {"anchor": "middle"}}]})"}},
       "ui/top_bar.json: /TopBar/Coins: bad anchor \"middle\""},
      {"anchor out of range",
       {{"top_bar", R"({"name": "TopBar", "rect": {"anchor": [[0, 0], [1.5, 1]]}})"}},
       "ui/top_bar.json: /TopBar: bad anchor [[0,0],[1.5,1]]"},
      {"anchors crossed",
       {{"top_bar", R"({"name": "TopBar", "rect": {"anchor": [[1, 0], [0, 1]]}})"}},
       "ui/top_bar.json: /TopBar: bad anchor [[1,0],[0,1]]"},
      {"missing nested template",
       {{"top_bar", R"({"name": "TopBar", "children": [
            {"template": "button_primary", "name": "Buy"}]})"}},
       R"(ui/top_bar.json: /TopBar/Buy: missing nested template "button_primary")"},
      {"cycle of templates",
       {{"top_bar", R"({"name": "TopBar", "children": [{"template": "panel", "name": "P"}]})"},
        {"panel", R"({"name": "Panel", "children": [{"template": "top_bar", "name": "T"}]})"}},
       "ui/top_bar.json: /TopBar/P/T: cycle of templates: top_bar -> panel -> top_bar"},
      {"template nesting itself",
       {{"top_bar", R"({"name": "TopBar", "children": [{"template": "top_bar", "name": "Me"}]})"}},
       "ui/top_bar.json: /TopBar/Me: cycle of templates: top_bar -> top_bar"},
      {"bad JSON",
       {{"top_bar", R"({"name": "TopBar", "children": [})"}},
       "ui/top_bar.json: bad JSON: "},
      {"setting a node the nested template lacks",
       {{"top_bar", R"({"name": "TopBar", "children": [
            {"template": "chip", "name": "Chip", "set": {"Labl": {"text": {"text": "x"}}}}]})"},
        {"chip", R"({"name": "Chip", "children": [{"name": "Label", "text": {}}]})"}},
       R"(ui/top_bar.json: /TopBar/Chip: "set" names no node "Labl" of the nested template)"},
      {"reference to a missing node",
       {{"top_bar", R"({"name": "TopBar", "toggle": {"graphic": "Box/Check"},
            "children": [{"name": "Box"}]})"}},
       R"(ui/top_bar.json: /TopBar: "graphic" names no node "Box/Check")"},
      {"two children of one name",
       {{"top_bar", R"({"name": "TopBar", "children": [{"name": "A"}, {"name": "A"}]})"}},
       R"(ui/top_bar.json: /TopBar/A: two children of one node share the name "A")"},
      {"two graphics on one node",
       {{"top_bar", R"({"name": "TopBar", "image": {}, "text": {}})"}},
       "ui/top_bar.json: /TopBar: a node carries one graphic"},
      {"a setting of the wrong kind",
       {{"top_bar", R"({"name": "TopBar", "children": [
            {"name": "Label", "text": {"bestFit": "yes"}}]})"}},
       R"(ui/top_bar.json: /TopBar/Label: text: "bestFit" must be true or false)"},
      {"a misspelt setting",
       {{"top_bar", R"({"name": "TopBar", "button": {"interactible": false}})"}},
       R"(ui/top_bar.json: /TopBar: button: "interactible" is not a known field)"},
      {"a node without a name",
       {{"top_bar", R"({"name": "TopBar", "children": [{"image": {}}]})"}},
       R"(ui/top_bar.json: /TopBar: a node needs a "name")"},
      {"pos and offsets together",
       {{"top_bar", R"({"name": "TopBar", "rect": {"pos": [0, 0], "inset": 4}})"}},
       R"(ui/top_bar.json: /TopBar: a rect gives "pos" and "size" or offsets, not both)"},
  };
}

TEST(TemplateErrorsTest, EachMistakeIsRefusedWithTheFileAndTheNodePath) {
  for (const Case& c : Cases()) {
    std::map<std::string, std::string> templates = c.templates;
    templates["fine"] = R"({"name": "Fine", "text": {"text": "ok"}})";
    const engine::ui::TemplateLibrary library = template_testing::Library(templates);
    // Has to hold before front() is called below, which is undefined on an empty vector. Being an
    // ASSERT, it ends the whole test, so the cases after it aren't run.
    ASSERT_FALSE(library.errors().empty()) << c.what;
    const auto& errors = library.errors();
    // Looks through the whole list because one mistake may yield several errors; in the cycle case
    // panel lies on the same loop as top_bar. rfind with position 0 can match only at the start,
    // so this is a prefix test.
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(),
                            [&](const std::string& e) { return e.rfind(c.message, 0) == 0; }))
        << c.what << ": " << errors.front();
    EXPECT_EQ(library.Find("top_bar"), nullptr) << c.what;
    EXPECT_NE(library.Find("fine"), nullptr) << c.what;
  }
}

TEST(TemplateErrorsTest, OversizedAndOverlyDeepFilesAreRefusedBeforeParsing) {
  // Balanced brackets, so the depth of 200, past the limit of 96, is the fault to report and not
  // malformed JSON.
  const std::string deep = std::string(200, '[') + std::string(200, ']');
  const auto refusedDeep = engine::ui::TemplateSource::Parse(deep, "ui/deep.json");
  EXPECT_EQ(refusedDeep.error, "ui/deep.json: nests deeper than 96 levels");
  // One byte over the limit is the shortest text to be refused. Spaces alone aren't valid JSON
  // either, so getting the size message shows that the size is checked first.
  const std::string huge(engine::ui::TemplateSource::kMaxBytes + 1, ' ');
  EXPECT_EQ(engine::ui::TemplateSource::Parse(huge, "ui/huge.json").error,
            "ui/huge.json: is larger than 1 MiB");
}

// The limit here is on nodes, apart from the one on JSON nesting. Each wrapper adds one node but
// two JSON levels, an object and an array. With a limit of 32 there are 34 wrappers around the
// leaf, which makes 35 nodes and 2 * 34 + 1 = 69 JSON levels: too deep as a tree, yet below the 96
// at which parsing would refuse the text first.
TEST(TemplateErrorsTest, ATreeDeeperThanTheLimitIsRefused) {
  std::string nested = R"({"name": "Leaf"})";
  for (int i = 0; i < engine::ui::TemplateExpander::kMaxDepth + 2; ++i) {
    nested = R"({"name": "N", "children": [)" + nested + "]}";
  }
  const engine::ui::TemplateLibrary library = template_testing::Library({{"deep", nested}});
  ASSERT_EQ(library.errors().size(), 1u);
  EXPECT_NE(library.errors().front().find("deeper than 32 levels"), std::string::npos);
}

}  // namespace
