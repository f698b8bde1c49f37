/*
 * Gives the image on the same object a random sprite from the front of a list each time it is
 * enabled.
 */
#include "puzzle/entry/text_image_completed.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/ui/image.h"

void TextImageCompleted::OnEnable() {
  auto* image = GetComponent<engine::ui::Image>();
  // Two pictures give a count of 2, six give 4; with none the image stays as it was.
  const int count = std::min(kPicturesUsed, static_cast<int>(pictures.size()));
  if (image == nullptr || count == 0) {
    return;
  }
  image->SetSprite(pictures[static_cast<size_t>(engine::Random::Range(0, count))]);
  image->SetNativeSize();
}
