// splashfall-layer-check: says which includes of a source tree go up its layer order.
//
//   splashfall-layer-check TREE [LAYERS]   LAYERS defaults to TREE/layers.txt
//
// Exit status: 0 the tree keeps its order, 1 it does not (each break printed), 2 wrong
// usage or an unreadable order.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "layer_order.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::cerr << "usage: splashfall-layer-check TREE [LAYERS]\n";
    return 2;
  }
  const std::filesystem::path tree = argv[1];
  const std::filesystem::path layers = argc == 3 ? argv[2] : tree / "layers.txt";
  std::ifstream in(layers);
  if (!in || !std::filesystem::is_directory(tree)) {
    std::cerr << (in ? tree : layers).string() << ": cannot be read\n";
    return 2;
  }
  std::stringstream text;
  text << in.rdbuf();
  std::string error;
  std::optional<layer_check::LayerOrder> order = layer_check::LayerOrder::Parse(text.str(), error);
  if (!order) {
    std::cerr << layers.string() << ": " << error << "\n";
    return 2;
  }
  const std::vector<layer_check::Violation> violations = layer_check::CheckTree(tree, *order);
  for (const layer_check::Violation& violation : violations) {
    std::cout << layer_check::Describe(violation) << "\n";
  }
  return violations.empty() ? 0 : 1;
}
