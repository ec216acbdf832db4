// The gear page of a player who has a thousand stars: what it costs to open, and to scroll.

#include <benchmark/benchmark.h>

#include "app/game.h"
#include "engine/render/canvas_draw_list.h"
#include "engine/storage/files.h"
#include "menus/gear/gear_menu.h"
#include "menus/shell/main_menu.h"
#include "player/profile/player_profile.h"

namespace {

using namespace Ostrel;

// StarCollector holds a whole game with its own save folder, and each case builds one before its
// timed loop. Show presses a navigation button and then runs a frame, so the time of an opening
// includes the step and the draw list fill that follow it.
constexpr float kFrame = 0.01f;
constexpr int kStars = 1000;

// The main menu on its fight page, in a world of its own.
struct StarCollector {
  StarCollector() {
    InstallGame();
    Scenes::Load("MainMenu");
    world.Step(kFrame);
    Show("Fight");
    PlayerProfile& profile = PlayerProfile::instance();
    for (int i = 0; i < kStars; ++i) {
      // Ranks cycle from 1 up to kMaxStarRank and start again. The stars are added while the fight
      // page is up, before a case first shows the gear page.
      const ItemPtr star =
          ItemLibrary::instance().CreateRandomStarItem(1 + i % kMaxStarRank, profile.level());
      profile.inventory->items.push_back(star);
    }
  }

  void Show(const std::string& page) {
    MainMenu::Instance()->OnNavigationButtonPressed(page);
    Frame();
  }

  void Frame() {
    world.Step(kFrame);
    FillCanvasDrawList(list);
  }

  // Order matters: world takes its save folder from saves, and is destroyed before that folder.
  // Both exist by the time the constructor's body loads the scene.
  TemporaryFolder saves;
  World world{{.dataFolder = DataFolderBesideProgram(), .saveFolder = saves.path()}};
  CanvasDrawList list;
};

void GearMenuFrame(benchmark::State& state) {
  constexpr float kScrollPerFrame = 0.001f;
  StarCollector game;
  game.Show("Gear");
  ScrollView& view = *Scenes::FindFirst<GearMenu>()->scrollRect;
  float scrolled = 0;
  for (auto _ : state) {
    scrolled = Repeat(scrolled + kScrollPerFrame, 1);
    // Goes from 1 down towards 0, then jumps back to 1 when scrolled wraps.
    view.SetNormalizedPosition({0, 1 - scrolled});
    game.Frame();
  }
  state.counters["triangles"] = static_cast<double>(game.list.indices.size() / 3);
}
BENCHMARK(GearMenuFrame)->Unit(benchmark::kMillisecond);

// This makes the icons.
void GearMenuFirstOpening(benchmark::State& state) {
  StarCollector game;
  for (auto _ : state) game.Show("Gear");
}
// One iteration only, because the game outlives the loop's passes and a second Show would no
// longer be a first opening.
BENCHMARK(GearMenuFirstOpening)->Unit(benchmark::kMillisecond)->Iterations(1);

void GearMenuReopening(benchmark::State& state) {
  StarCollector game;
  game.Show("Gear");
  // Each iteration covers two page switches and two frames, there and back.
  for (auto _ : state) {
    game.Show("Fight");
    game.Show("Gear");
  }
}
BENCHMARK(GearMenuReopening)->Unit(benchmark::kMillisecond);

}  // namespace
