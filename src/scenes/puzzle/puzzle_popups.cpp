// The puzzle's popups bound to their components (content/ui/puzzle_canvas.json, "Popups").
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "puzzle/framework/screen/main_screen.h"
#include "puzzle/game/level_complete_popup.h"
#include "puzzle/ui/definition_popup.h"
#include "puzzle/ui/reward_ad_granted_popup.h"
#include "puzzle/ui/settings_popup.h"
#include "puzzle/ui/store_popup.h"
#include "scenes/puzzle/puzzle_screens.h"

namespace scenes::puzzle {
namespace {

using engine::ui::Image;
using engine::ui::Text;

// Shared by the popups built through AddPopup, so a change here retimes them together.
constexpr float kPopupAnimDuration = 0.25f;
// Offer nodes are numbered from zero, so six offers means "offer0" to "offer5" under the store's
// container.
constexpr int kStoreOffers = 6;

// Turns the node "Popups/<id>" into a popup of type T and registers it under that same id, which
// is the name PopupManager::Show is later given: "store" binds "Popups/store" and is opened with
// Show("store"). Without the node nothing is added or registered and the result is null, so a
// binder has to return before touching the popup. Each call adds a component and an entry, so an
// id should be bound once.
template <class T>
T* AddPopup(const engine::ui::TemplateView& v, const std::string& id,
            quillon::PopupManager& popups) {
  const std::string root = "Popups/" + id;
  engine::GameObject* object = v.FindObject(root);
  if (object == nullptr) {
    return nullptr;
  }
  T* popup = object->AddComponent<T>();
  popup->animDuration = kPopupAnimDuration;
  popup->animType = quillon::Popup::AnimType::Zoom;
  // The zoom is given the "container" child rather than the popup's root, so nodes beside it, such
  // as the level popup's backgroundImage, are not part of the animated container.
  popup->animContainer = v.Rect(root + "/container");
  popups.popupInfos.push_back({id, popup});
  return popup;
}

// A button that hides its popup, not cancelled (or with `action` as its output).
template <class T>
void HideOnClick(const engine::ui::TemplateView& v, std::string_view path, T* popup,
                 bool cancelled = false) {
  // The handler is stored in the button and may run after the popup is gone, so it holds a Ref and
  // tests it at click time instead of keeping the raw pointer.
  engine::Ref<T> self(popup);
  OnClick(v, path, [self, cancelled] {
    if (self) {
      self->Hide(cancelled);
    }
  });
}

// Both answers close the popup as not cancelled; what tells them apart is the MainScreen method
// called just before.
void BindConsent(const engine::ui::TemplateView& v, quillon::PopupManager& popups) {
  auto* popup = AddPopup<quillon::Popup>(v, "consent", popups);
  if (popup == nullptr) {
    return;
  }
  // Keeps the back button from closing the popup, so that it is left through one of the two
  // answers below.
  popup->canAndroidBackClosePopup = false;
  engine::Ref<quillon::Popup> self(popup);
  // One handler serves both buttons. `accept` is copied into each lambda, so the first pass wires
  // acceptButton to true and the second wires cancelButton to false.
  for (const bool accept : {true, false}) {
    OnClick(
        v,
        accept ? "Popups/consent/container/acceptButton" : "Popups/consent/container/cancelButton",
        [self, accept] {
          // The screen is looked up at click time, so popups and screens can be bound in either
          // order. The cast gives null when there is no such screen or it is of another type; the
          // answer is then not passed on, but the popup still closes.
          auto* home = dynamic_cast<quillon::MainScreen*>(
              quillon::ScreenManager::Instance()->GetScreenById("main"));
          if (home != nullptr) {
            accept ? home->OnUserClickAccept() : home->OnUserClickCancel();
          }
          if (self) {
            self->Hide(false);
          }
        });
  }
}

// The two buttons differ in the flag given to Hide: okButton closes as cancelled, storeButton as
// not cancelled before it moves on to the store.
void BindNotEnoughCoins(const engine::ui::TemplateView& v, quillon::PopupManager& popups) {
  auto* popup = AddPopup<quillon::Popup>(v, "not_enough_coins", popups);
  if (popup == nullptr) {
    return;
  }
  HideOnClick(v, "Popups/not_enough_coins/container/okButton", popup, true);
  engine::Ref<quillon::Popup> self(popup);
  OnClick(v, "Popups/not_enough_coins/container/storeButton", [self] {
    if (self) {
      self->Hide(false);
    }
    // Comes after Hide so that this popup is closing before the store opens, and stands outside
    // the check because opening the store does not depend on this popup.
    quillon::PopupManager::Instance()->Show("store");
  });
}

// Fills the popup's fields from its nodes and sends its two buttons to the popup's own methods.
// Nothing here calls Hide, so closing is left to those methods.
void BindLevelComplete(const engine::ui::TemplateView& v, quillon::PopupManager& popups) {
  auto* popup = AddPopup<Lexigrid::LevelCompletePopup>(v, "level_complete", popups);
  if (popup == nullptr) {
    return;
  }
  const std::string c = "Popups/level_complete/container/";
  // The Android back button must not close this popup, because that would bypass OnPlayNextClicked
  // and OnBackClicked, the two exits wired below.
  popup->canAndroidBackClosePopup = false;
  popup->backgroundImage = v.Find<Image>("Popups/level_complete/backgroundImage");
  popup->packNameText = v.Find<Text>(c + "packNameText");
  popup->levelText = v.Find<Text>(c + "levelText");
  popup->categoryText = v.Find<Text>(c + "categoryText");
  popup->extraWordsText = v.Find<Text>(c + "extraWordsText");
  popup->extraWordsCoinMarker = v.Rect(c + "extraWordsCoinMarker");
  popup->nextLevelButtonText = v.Find<Text>(c + "nextLevelButton/nextLevelButtonText");
  popup->categoryProgressSlider = v.FindObject(c + "categoryProgressSlider");
  popup->categoryProgressBar = v.Find<Image>(c + "categoryProgressSlider/categoryProgressBar");
  popup->categoryCoinPrizeIcon = v.Rect(c + "categoryCoinPrizeIcon");
  engine::Ref<Lexigrid::LevelCompletePopup> self(popup);
  OnClick(v, c + "nextLevelButton", [self] {
    if (self) {
      self->OnPlayNextClicked();
    }
  });
  // The back button leaves the completed board for the level list as well.
  OnClick(v, c + "backButton", [self] {
    // The popup handles the click first, and only then does the screen manager step back.
    if (self) {
      self->OnBackClicked();
      quillon::ScreenManager::Instance()->Back();
    }
  });
}

// The claim button goes to the popup's own method instead of HideOnClick, so the claim and any
// closing are decided there.
void BindRewardGranted(const engine::ui::TemplateView& v, quillon::PopupManager& popups) {
  auto* popup = AddPopup<Lexigrid::RewardAdGrantedPopup>(v, "reward_ad_granted", popups);
  if (popup == nullptr) {
    return;
  }
  const std::string c = "Popups/reward_ad_granted/container/";
  popup->coinsRewardedText = v.Find<Text>(c + "coinsRewardedText");
  popup->coinMarker = v.Rect(c + "coinMarker");
  engine::Ref<Lexigrid::RewardAdGrantedPopup> self(popup);
  OnClick(v, c + "claimButton", [self] {
    if (self) {
      self->OnClaimButtonClicked();
    }
  });
}

// Wires the numbered offers to purchases and collects the texts that StorePopup fills in.
void BindStore(const engine::ui::TemplateView& v, quillon::PopupManager& popups) {
  auto* popup = AddPopup<Lexigrid::StorePopup>(v, "store", popups);
  if (popup == nullptr) {
    return;
  }
  const std::string c = "Popups/store/container/";
  engine::Ref<Lexigrid::StorePopup> self(popup);
  // The index has two uses that must agree: it names the node and is the product number given to
  // OnPurchaseProduct. A click on "offer3/buyButton" therefore buys product 3, and reordering the
  // offers in the template changes what they buy.
  for (int i = 0; i < kStoreOffers; ++i) {
    const std::string offer = c + "offer" + std::to_string(i) + "/";
    // Offer 0 adds no text, so the entries added here run one behind the offers: the first belongs
    // to offer1 and the fifth to offer5. An entry is added even when the text is not found, which
    // keeps the later ones in place.
    if (i > 0) {
      popup->texts.emplace_back(v.Find<Text>(offer + "text"));
    }
    OnClick(v, offer + "buyButton", [self, i] {
      if (self) {
        self->OnPurchaseProduct(i);
      }
    });
  }
  HideOnClick(v, c + "closeButton", popup, true);
}

// Adds a ToggleSlider to the node at `path` and connects its parts, or returns null when the node
// is missing. The handle is looked up twice, as the rectangle that slides and as the graphic that
// takes the on and off colours.
quillon::ToggleSlider* BindToggle(const engine::ui::TemplateView& v, const std::string& path,
                                  const engine::ui::WidgetKit& kit) {
  engine::GameObject* object = v.FindObject(path);
  if (object == nullptr) {
    return nullptr;
  }
  auto* toggle = object->AddComponent<quillon::ToggleSlider>();
  toggle->handle = v.Rect(path + "/handleSlideArea/handle");
  toggle->handleSlideArea = v.Rect(path + "/handleSlideArea");
  toggle->handleAnimSpeed = 0.15f;
  toggle->handleColorGraphic = v.Find<engine::ui::Graphic>(path + "/handleSlideArea/handle");
  toggle->handleOnColor = kit.Color("mint");
  toggle->handleOffColor = kit.Color("silver");
  toggle->onText = v.Find<Text>(path + "/onText");
  toggle->offText = v.Find<Text>(path + "/offText");
  return toggle;
}

// Takes the whole canvas, unlike the other binders, because the toggles need the kit's theme
// colours.
void BindSettings(const PuzzleCanvas& canvas, quillon::PopupManager& popups) {
  const engine::ui::TemplateView& v = canvas.view;
  auto* popup = AddPopup<Lexigrid::SettingsPopup>(v, "settings", popups);
  if (popup == nullptr) {
    return;
  }
  const std::string c = "Popups/settings/container/";
  popup->musicToggle = BindToggle(v, c + "musicToggleRow/musicToggle", canvas.kit);
  popup->soundToggle = BindToggle(v, c + "soundToggleRow/soundToggle", canvas.kit);
  // The button itself is handed to the popup and gets no click handler here.
  popup->privacyButton = v.Find<engine::ui::Button>(c + "privacyButton");
  HideOnClick(v, c + "closeButton", popup, true);
}

// Only connects the two texts; the word and its definition are not set here.
void BindDefinition(const engine::ui::TemplateView& v, quillon::PopupManager& popups) {
  auto* popup = AddPopup<Lexigrid::DefinitionPopup>(v, "definition", popups);
  if (popup == nullptr) {
    return;
  }
  popup->wordText = v.Find<Text>("Popups/definition/container/wordText");
  popup->definitionText = v.Find<Text>("Popups/definition/container/definitionText");
  HideOnClick(v, "Popups/definition/container/okButton", popup, true);
}

}  // namespace

// The binders do not depend on one another: a missing popup node leaves out that popup and the
// rest are still bound. A new popup needs its own call here to be registered.
void BindPopups(const PuzzleCanvas& canvas, quillon::PopupManager& popups) {
  BindConsent(canvas.view, popups);
  BindNotEnoughCoins(canvas.view, popups);
  BindLevelComplete(canvas.view, popups);
  BindRewardGranted(canvas.view, popups);
  BindStore(canvas.view, popups);
  BindSettings(canvas, popups);
  BindDefinition(canvas.view, popups);
}

}  // namespace scenes::puzzle
