#pragma once
// Where a banner or MREC sits and how big it is, in the UI's design units of a phone held
// upright (1080 wide).
namespace platform {

enum class AdPosition { Bottom, BottomCenter };

struct AdSize {
  int width = 0;
  int height = 0;

  // The full width of the screen held upright, at the height a phone banner has there.
  static AdSize AnchoredAdaptiveFullWidth() { return {1080, 150}; }
};

}  // namespace platform
