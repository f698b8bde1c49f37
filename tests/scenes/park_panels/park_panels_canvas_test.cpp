// The park's panels are drawn over the HUD and under the ads, so an ad covers an open panel
// and a panel covers the HUD's buttons.
#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "scenes/park_panels/park_panels_fixture.h"

namespace {

class ParkPanelsCanvasTest : public ParkPanelsTest {
 protected:
  int SortingOrderOf(const std::string& rootName) {
    auto& scenes = loop.scenes();
    for (engine::Scene* scene : {&scenes.GetActiveScene(), &scenes.persistentScene()}) {
      for (engine::GameObject* root : scene->GetRootGameObjects()) {
        if (root->name == rootName) {
          return root->GetComponent<engine::ui::Canvas>()->sortingOrder();
        }
      }
    }
    ADD_FAILURE() << "no canvas " << rootName;
    return 0;
  }
};

TEST_F(ParkPanelsCanvasTest, SitsBetweenTheHudAndTheAds) {
  const int panels = SortingOrderOf("ParkPanelsCanvas");
  EXPECT_GT(panels, SortingOrderOf("HUD Canvas"));
  EXPECT_LT(panels, SortingOrderOf("Ads Canvas"));
}

}  // namespace
