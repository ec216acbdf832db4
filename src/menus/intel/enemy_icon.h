// A live picture of an enemy's model, which opens the enemy's description when it is tapped.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/canvas.h"
#include "engine/core.h"
#include "engine/render/camera.h"
#include "foundation/widgets/ui_deck.h"

namespace Ostrel {

class EnemyIcon final : public Component {
 public:
  // Where the model of the enemy with that ID lies: "Enemies/Tank_IconRender" for "Enemy.Tank". Empty for an
  // ID without a dot.
  static std::string AssetPathOf(std::string_view id);

  // The model appears a frame later. It does not replace an earlier one, so Unload before loading again.
  void LoadAsync();
  void Unload();
  // Switches the badge, at once.
  void ShowAsElite(bool elite) { specialStatusDeck->SetState(elite ? "Elite" : "None"); }

  void OnPopupButtonPressed();

  Ref<Utils::UI::UIDeck> stateDeck;  // "done" or "error"
  Ref<RawImage> unitImage;
  Ref<Utils::UI::UIDeck> specialStatusDeck;  // "None" or "Elite"
  Ref<Camera> enemyCamera;
  std::shared_ptr<RenderTexture> ui3dTexture;
  std::string assetPath;
  Ref<SceneObject> renderedUnit;
  std::string enemyID;
  Ref<Button> popupButton;
  bool enableButton = true;

 protected:
  void OnCreate() override;

 private:
  void OnLoaded(const Asset<ObjectTemplate>& model);

  bool abortLoad = false;
  int loadsBegun_ = 0;
};

}  // namespace Ostrel
