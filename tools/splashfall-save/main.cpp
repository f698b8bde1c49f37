// splashfall-save: looks inside the park's save file (SaveGame/data.bin).
//
//   splashfall-save dump FILE    prints the record as JSON
//   splashfall-save check FILE   says whether the game can read the file, and why not
//
// Exit status: 0 readable, 1 not readable, 2 wrong usage.
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/atomic_file.h"
#include "park/core/player_data_binding.h"
#include "player_data_json.h"

namespace {

int Usage() {
  std::cerr << "usage: splashfall-save dump FILE | check FILE\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    return Usage();
  }
  const std::string command = argv[1];
  const std::string path = argv[2];
  if (command != "dump" && command != "check") {
    return Usage();
  }
  std::optional<std::vector<uint8_t>> read = engine::ReadWholeFile(path);
  if (!read) {
    std::cerr << "cannot read " << path << " (missing, not a regular file, or unreadable)\n";
    return 1;
  }
  const std::vector<uint8_t>& bytes = *read;
  engine::nrbf::Result<PlayerData> data = PlayerDataBinding::Get().Decode(bytes);
  if (!data) {
    std::cerr << path << ": the game cannot read it: " << data.error().ToString() << '\n';
    return 1;
  }
  if (command == "dump") {
    std::cout << PlayerDataToJson(data.value()).dump(2) << '\n';
  } else {
    std::cout << path << ": the game can read it (" << data.value().locationProgressList.size()
              << " locations, " << bytes.size() << " bytes)\n";
  }
  return 0;
}
