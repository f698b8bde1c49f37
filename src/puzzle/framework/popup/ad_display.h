#pragma once
// What a closing popup asks of the game's advertisement gateway: bring the banner back and
// take the medium-rectangle panel away. The scene wires the game's ad manager in.
namespace quillon {

class AdDisplay {
 public:
  virtual ~AdDisplay() = default;
  virtual void ShowBanner() = 0;
  virtual void HideMRecAds() = 0;
};

}  // namespace quillon
