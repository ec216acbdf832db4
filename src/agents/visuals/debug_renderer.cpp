/*
 * Draws each listed agent that is still alive and active as a wire box or a sphere.
 */
#include "agents/visuals/debug_renderer.h"

#include <algorithm>

#include "engine/render/debug_draw.h"

namespace {

constexpr Color kColors[] = {Color::Green(),       Color::Blue(),        Color::Hex(0xff00ff),
                             Color::Hex(0x00ffff), Color::Hex(0xffeb04), Color::Red()};
constexpr float kOpacity = 0.5f;
constexpr float kBodilessRadius = 0.1f;

}  // namespace

// Matches by address and removes at most one entry, so an agent listed twice is still drawn once.
void DebugRenderer::RemoveAgent(const Agent& agent) {
  const auto found = std::ranges::find(agents_, &agent, &Ref<Agent>::get);
  if (found != agents_.end()) agents_.erase(found);
}

void DebugRenderer::DrawAgents() {
  for (const Ref<Agent>& agent : agents_) {
    if (agent) DrawAgent(*agent);
  }
}

void DebugRenderer::DrawAgent(const Agent& agent) {
  if (!agent.IsActive()) return;

  DebugDraw::SetColor(GetColor(agent));
  if (const auto* box = agent.Body.TryGet<Game::Physics::Box>()) {
    // Extents are half sizes, hence the doubling.
    DebugDraw::WireCube(box->Position(), box->Extents() * 2.0f);
  } else {
    DebugDraw::Sphere(agent.Position(), agent.Body.Enabled() ? agent.Body.BoundingRadius() : kBodilessRadius);
  }
}

Color DebugRenderer::GetColor(const Agent& agent) {
  // With six colours, a hash of 14 picks index 2; different types may share a colour.
  return kColors[agent.TypeName().GetHashCode() % std::size(kColors)].WithAlpha(kOpacity);
}
