#pragma once
// The UI gallery ("splashfall --scene gallery"): one portrait page showing every kind of
// widget the UI toolkit has, a long scroll list, the layout groups and the 3D renderer.
// It is the toolkit's living documentation: the page and its cards are templates in
// content/ui/ (gallery.json, gallery_*.json) built from the widget kit, the binders here add
// only behaviour, and the page is what the real-window tests press and drag.
namespace scenes {

inline constexpr const char* kGalleryScene = "gallery";

void BuildGalleryScene();

}  // namespace scenes
