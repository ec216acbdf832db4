/*
 * Looks an enemy up in a CSV table and fills the popup with its picture, title and description.
 * Initialize reads the table, so SetEnemyInfo can search it as soon as ShowPopup has returned.
 */
#include "menus/intel/enemy_info_popup.h"

#include "foundation/csv/io.h"

namespace Ostrel {

void EnemyInfoPopup::Initialize(Callback onComplete) {
  Popup::Initialize(std::move(onComplete));
  LoadEnemyInfo();
}

void EnemyInfoPopup::LoadEnemyInfo() {
  enemyInfoSheet = CSV::IO::Read(TextAssetFile("Balance/Enemy.Values.csv"));
  enemyInfoSheet.SetFirstRowAsHeader();
}

std::optional<CSV::Row> EnemyInfoPopup::GetRowForEnemy(std::string_view enemyID) const {
  for (CSV::Row& row : enemyInfoSheet.GetRows()) {
    if (row.GetString("Name") == enemyID) return std::move(row);
  }
  return std::nullopt;
}

void EnemyInfoPopup::SetEnemyInfo(std::string_view id) {
  const std::optional<CSV::Row> row = GetRowForEnemy(id);
  if (!row) {
    enemyTitle->text = "Unknown enemy";
    descriptionText->text = "Our scouts have nothing on this one.";
    enemyIcon->stateDeck->SetState("error");
    return;
  }

  const bool elite = row->GetString("Elite") == "yes";
  // An elite uses the ordinary model: "Enemy.Tank_Elite" is cut to "Enemy.Tank", which gives
  // "Enemies/Tank_IconRender". Without "_Elite" in the ID, `find` returns npos and the ID stays
  // whole.
  enemyIcon->assetPath = EnemyIcon::AssetPathOf(elite ? id.substr(0, id.find("_Elite")) : id);
  enemyTitle->text = row->GetString("Title") + (elite ? "<color=#ffa31fff> ( Elite ) </color>" : "");
  descriptionText->text = row->GetString("Description");
  enemyIcon->LoadAsync();
  enemyIcon->ShowAsElite(elite);
}

void EnemyInfoPopup::OnDestroy() {
  // Comes before the release, so that the model is given up first.
  if (enemyIcon) enemyIcon->Unload();
  Resources::ReleaseUnused();
}

}  // namespace Ostrel
