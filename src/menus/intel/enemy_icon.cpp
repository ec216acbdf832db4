/*
 * Draws an enemy's model into a texture that the icon shows as a picture. OnCreate makes the
 * texture, LoadAsync fetches the model at `assetPath`, and OnLoaded places it and points its
 * camera at that texture. Unload turns away a load still under way and destroys the model.
 */
#include "menus/intel/enemy_icon.h"

#include "foundation/helpers/scene_object_extensions.h"
#include "foundation/text/strings.h"
#include "menus/intel/enemy_info_popup.h"
#include "menus/menu_helpers.h"
#include "menus/popups/popup_manager.h"

namespace Ostrel {
namespace {

constexpr int kTextureSize = 128;

}  // namespace

std::string EnemyIcon::AssetPathOf(std::string_view id) {
  const std::vector<std::string> parts = Split(id, '.');
  return parts.size() < 2 ? "" : "Enemies/" + parts[1] + "_IconRender";
}

void EnemyIcon::OnCreate() {
  ui3dTexture = std::make_shared<RenderTexture>(kTextureSize, kTextureSize);
  unitImage->texture = ui3dTexture;
  stateDeck->SetState("done");
  popupButton->object().SetActive(enableButton);
}

void EnemyIcon::LoadAsync() {
  abortLoad = false;
  // Only the newest load counts: an aborted one must not come back to life and leave a second model.
  Resources::LoadAsync<ObjectTemplate>(assetPath, *this, [this, load = ++loadsBegun_](const auto& model) {
    // With load 1 pending, Unload and another LoadAsync clear `abortLoad` again but raise the
    // counter to 2, so load 1 fails this test and is dropped.
    if (load == loadsBegun_) OnLoaded(model);
  });
}

void EnemyIcon::OnLoaded(const Asset<ObjectTemplate>& model) {
  if (abortLoad || !model) {
    stateDeck->SetState("error");
    return;
  }
  stateDeck->SetState("done");
  renderedUnit = model->Instantiate(&object());
  Utils::SceneObjectExtensions::SetLayer(*renderedUnit, Layers::Named("UI3D"), true);
  // The template has to bring its own camera, which is used without a test.
  enemyCamera = renderedUnit->GetInChildren<Camera>();
  enemyCamera->targetTexture = ui3dTexture;
}

void EnemyIcon::Unload() {
  abortLoad = true;
  if (renderedUnit) renderedUnit->Destroy();
}

void EnemyIcon::OnPopupButtonPressed() {
  ShowPopup<EnemyInfoPopup>().SetEnemyInfo(enemyID);
  PlayMenuClick();
}

}  // namespace Ostrel
