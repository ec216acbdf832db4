/*
 * Carries an agent through its lives. Init switches on the components whose sections exist in the
 * definition, and Start, Update, Stop and Reset pass over those that are off. Update moves the
 * agent, runs its actions, delivers events, picks targets, and then advances the timer and the
 * status effects. Those effects share one list, which Stop and Reset empty. The position comes
 * from the body while that is enabled, and from a stored vector otherwise.
 */
#include "agents/agent.h"

#include <algorithm>
#include <ranges>

#include "agents/board/board.h"
#include "agents/effects/effects.h"

namespace Game::Objects {
namespace {

const Zamber::Symbol kPosition = "Position";
const Zamber::Symbol kTypeName = "TypeName";
const Zamber::Symbol kId = "ID";
const Zamber::Symbol kName = "Name";

}  // namespace

void Agent::Init(Game::Board& board, const Zamber::ProcArgs* args,
                 std::shared_ptr<Balance::IBalanceBundle> balance, int waveIndex) {
  WaveIndex = waveIndex;
  Board = board;
  balance_ = std::move(balance);
  // The arguments of the former life go first, since with null `args` nothing would replace them.
  Env.ClearInputArgs();
  if (args) Env.SetInputArgs(*args);

  // Reset passes over components that Stop has already turned off, so the register is cleared
  // here, before the new life's first event.
  StatusRegister.Reset();
  // On even without a section: IsStopped reads this flag, and an agent that counts as stopped is
  // neither started nor despawned.
  StatusRegister.enabled_ = true;
  for (int slot = 0; slot < MaxComponents; ++slot) {
    Component* component = components_[slot];
    if (const auto reader = Env.GetValueReader(ComponentNames[slot])) {
      // A field that fails to evaluate leaves the component off, so it must give back what it has made so
      // far: the body's object would stay in the physics and shove whatever came near.
      try {
        component->Init(*reader);
      } catch (...) {
        component->Reset();
        throw;
      }
      component->enabled_ = true;
    }
  }
  StatusRegister.TriggerEvent(Event::Spawned, this);
}

void Agent::Start() {
  for (Component* component : components_) {
    if (component->enabled_) component->Start();
  }
  isActive_ = true;
}

// Any step may despawn the agent, which turns the later ones off.
void Agent::Update(float delta) {
  // A despawned agent stays in the pool's live list until its delay is over, so it still gets this
  // call.
  if (!isActive_) return;

  if (Movable.Enabled()) Movable.Update();
  if (ActionMap.Enabled()) ActionMap.Update(OnAction);
  // After the actions, so that their clauses see every event once.
  TickStatusRegister();
  if (Targeting.Enabled()) Targeting.Update();
  if (Timer.Enabled()) Timer.Update(delta);
  TickStatusEffects(delta);
}

void Agent::TickStatusEffects(float delta) {
  // A tick that kills the agent empties the list, so the effect is held and the list measured anew.
  for (auto i = std::ssize(statusEffects_) - 1; i >= 0 && i < std::ssize(statusEffects_); --i) {
    const auto effect = statusEffects_[i];
    effect->Tick(*this, delta);
    // A Stop during the tick has already removed the effect, so it is looked for again at its
    // index. Effects added meanwhile are appended and shift nothing.
    if (effect->IsCompleted() && i < std::ssize(statusEffects_) && statusEffects_[i] == effect) {
      statusEffects_.erase(statusEffects_.begin() + i);
      effect->Remove(*this);
    }
  }
}

void Agent::Stop() {
  TickStatusRegister();
  // Taken while the body is still enabled; after the loop, Position() returns this copy.
  bodyLessPosition_ = Position();
  for (Component* component : std::views::reverse(components_)) {
    if (std::exchange(component->enabled_, false)) component->Stop();
  }
  ClearStatusEffects();
  isActive_ = false;
}

void Agent::Reset() {
  OnEvent.Clear();
  OnAction.Clear();
  WaveIndex = kNoWave;
  for (Component* component : components_) {
    if (std::exchange(component->enabled_, false)) component->Reset();
  }
  isActive_ = false;
  ClearStatusEffects();
}

void Agent::TickStatusRegister() {
  if (StatusRegister.Enabled()) StatusRegister.Update(OnEvent);
}

void Agent::SetPosition(Vec3 position) {
  if (Body.Enabled()) {
    Body.SetPosition(position);
  } else {
    bodyLessPosition_ = position;
  }
}

float Agent::GetProportionalFloorDistance() const {
  return Body.Enabled() ? Body.GetProportionalFloorDistance(*Board->Floor) : GetFloorDistance();
}

float Agent::GetFloorDistance() const {
  return Body.Enabled() ? Body.GetFloorDistance(*Board->Floor) : HeightAbove(*Board->Floor, Position());
}

void Agent::ApplyEffect(const std::shared_ptr<IEffect>& effect) {
  effect->Apply(*this);
  // Other effects are over once applied, and are not kept.
  if (auto status = std::dynamic_pointer_cast<IStatusEffect>(effect))
    statusEffects_.push_back(std::move(status));
}

void Agent::ClearStatusEffects() {
  // Emptied before the first Remove, so that a nested call finds nothing to remove twice.
  const auto effects = std::exchange(statusEffects_, {});
  for (const auto& effect : std::views::reverse(effects)) effect->Remove(*this);
}

// The strongest slow counts, not the sum: 0.3 and 0.5 leave 0.5 of the speed, not 0.2. A freeze
// leaves 0, and so does a slow above 1, through the clamp.
float Agent::GetStatusEffectSlow() const {
  if (GetStatusEffecFreeze()) return 0;

  float strongest = 0;
  for (const auto& effect : statusEffects_) {
    if (const auto* slow = dynamic_cast<StatusEffectSlow*>(effect.get()))
      strongest = std::max(strongest, slow->effect);
  }
  return Clamp01(1 - strongest);
}

bool Agent::GetStatusEffecFreeze() const { return HaveActiveStatus<StatusEffectFreeze>(); }

// Effects with "ice", "fire" and "ice", oldest first, give "ice", "fire". Those with an empty
// identifier are left out.
std::vector<std::string> Agent::GetStatusEffecVFXList() const {
  std::vector<std::string> identifiers;
  for (const auto& effect : std::views::reverse(statusEffects_)) {
    const std::string_view identifier = effect->vfxIdentifier();
    if (!identifier.empty() && std::ranges::count(identifiers, identifier) == 0)
      identifiers.emplace_back(identifier);
  }
  return identifiers;
}

std::string Agent::ToString() const { return fmt::format("{}{:03}", Env.Name(), PoolIndex); }

std::optional<Zamber::Value> Agent::ReadField(Zamber::FieldPath path) const {
  if (path.size() > 1) return std::nullopt;

  const Zamber::Symbol field = path.front();
  if (field == kPosition) return Position();
  if (field == kTypeName) return typeName_;
  if (field == kId) return PoolIndex;
  if (field == kName) return ToString();
  return std::nullopt;
}

Zamber::LiveObject* Agent::GetPart(Part part) {
  switch (part) {
    case Part::Board: return Board;
    case Part::AttackTargeting: return &Targeting;
    case Part::Timer: return &Timer;
    case Part::Piercing: return &Piercing;
  }
  return nullptr;
}

std::vector<Ref<Zamber::IScriptAgent>> Agent::GetOthers(Zamber::Symbol id) const {
  const AgentSet& others = StatusRegister.GetOthers(id);
  return {others.begin(), others.end()};
}

}  // namespace Game::Objects
