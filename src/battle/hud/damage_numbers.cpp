/*
 * Puts floating texts on the canvas, drawn from a pool that grows when no free number is left. The
 * controller hands out a number, which places itself at a screen position, moves its text a random
 * distance in a random direction and starts its animation; the event at the animation's end
 * returns it. A number counts as free when its object is inactive, and freePlaces_ only speeds up
 * finding one.
 */
#include "battle/hud/damage_numbers.h"

#include "battle/visuals/game_camera.h"
#include "engine/animation/animator.h"

namespace {

constexpr float kMinDistance = 25;
constexpr float kWallNumberShift = 60;
constexpr float kWallNumberDistance = 30;

}  // namespace

void DamageNumber::ShowDamageText(Vec3 worldPos, std::string message, bool crit, bool heal) {
  const GameCamera* camera = GameCamera::Instance();
  if (!camera) return;
  Show(camera->Camera->WorldToScreenPoint(worldPos), Random::Decoration().Range(kMinDistance, maxDistance),
       heal ? "+" + message : std::move(message), crit ? critSize : normalSize,
       crit ? Color::Red() : (heal ? Color::Green() : Color::White()));
}

void DamageNumber::ShowPlayerDamageText(Vec2 screenPos, int damage, bool heal) {
  // The shift is in canvas units, so at a world scale of 0.5 it is 30 on the screen.
  screenPos.x -= kWallNumberShift * object().worldScale().x;
  maxDistance = kWallNumberDistance;
  Show(screenPos, Random::Decoration().Range(0.0f, maxDistance), fmt::format("{}{}", heal ? "+" : "", damage),
       2 * normalSize, heal ? Color::Green() : Color::Red());
}

void DamageNumber::GoBackToPool() {
  object().SetActive(false);
  if (pool_) pool_->freePlaces_.push(placeInPool_);
}

void DamageNumber::Show(Vec2 screenPos, float distance, std::string message, float size, Color color) {
  const float angle = Random::Decoration().Range(0.0f, 2 * kPi);
  object().SetPosition({screenPos, 0});
  offset->SetLocalPosition(Vec3(std::cos(angle), std::sin(angle), 0) * distance);
  text->text = std::move(message);
  text->fontSize = size;
  text->color = color;
  object().SetActive(true);
  object().Get<Animator>()->SetTrigger("show");
}

void DamageNumberController::OnCreate() {
  while (dmgNumPrefab && std::ssize(dmgNumList_) < numInPool) AddNewDamageNumberObject();
}

// The last battle ended with numbers in the air.
void DamageNumberController::OnEnable() {
  // Numbers that were already free are pushed again, so a place can stand in freePlaces_ twice.
  for (const auto& number : dmgNumList_) number->GoBackToPool();
}

DamageNumber& DamageNumberController::AddNewDamageNumberObject() {
  DamageNumber& number = dmgNumPrefab->Instantiate<DamageNumber>(&object());
  number.pool_ = this;
  // The place is the index the number gets on the next line; it stays valid because numbers are
  // not removed from the list.
  number.placeInPool_ = static_cast<int>(dmgNumList_.size());
  dmgNumList_.emplace_back(number);
  number.GoBackToPool();
  return number;
}

// The free number that comes first in the pool.
DamageNumber& DamageNumberController::GetDamageNumberFromPool() {
  while (!freePlaces_.empty()) {
    const int place = freePlaces_.top();
    freePlaces_.pop();
    // With places 0, 0 and 1 waiting, the first call takes 0, and the next finds 0 in use, drops
    // it and takes 1.
    if (DamageNumber* number = dmgNumList_[place].get(); number && number->GetIsInPool()) return *number;
  }
  return AddNewDamageNumberObject();
}

void DamageNumberController::TestSpawnNumber() {
  const bool crit = Random::Decoration().Value() < 0.1f;
  const int damage = Random::Decoration().Range(250, 500);
  SpawnDamageText(crit ? damage * 2 : damage, testTarget->position(), crit, false);
}
