// The layer framework: ordering, the modal stack, hardware keys and interface scenes.
#include "engine/input/input.h"
#include "foundation/layers/ui_controller.h"
#include "foundation/layers/ui_modals.h"
#include "foundation/layers/ui_scenes.h"
#include "foundation/widgets/ui_state_button.h"
#include "support/gestures.h"
#include "support/world_test.h"

namespace {

using namespace Ostrel::Utils;
using testing::ElementsAre;
using Notes = std::vector<std::string>;

// Hands over the notes and leaves an empty list, so an expectation covers only what happened since
// the last call.
Notes TakeNotes() { return std::exchange(WorldState<Notes>(), {}); }
void Note(std::string note) { WorldState<Notes>().push_back(std::move(note)); }

// Writes down the callbacks that reach its object, under that object's name. Back is consumed only
// when takesBack is set, and the menu key is never consumed, so it travels on to the next handler.
struct Witness final : Component, IUILayerListener, IUIHardwareButtonHandler {
  bool takesBack = false;

  void OnAppear() override { Note(object().name + " appears"); }
  void OnDisappear() override { Note(object().name + " goes"); }
  bool HandleBackButton() override {
    Note(object().name + " back");
    return takesBack;
  }
  bool HandleMenuButton() override {
    Note(object().name + " menu");
    return false;
  }
};

template <class Layer>
Layer& AddLayerRoot(Scene& scene, const std::string& name) {
  // The object starts out as "root", yet the tests expect notes such as "ask appears", so the
  // layer passes its layerName on to its object.
  SceneObject& root = scene.AddRoot("root");
  root.Add<Canvas>();
  root.Add<Witness>();
  auto& layer = root.Add<Layer>();
  layer.layerName = name;
  return layer;
}

UIStateButton& AddButton(const LayerBase& layer, float y) {
  auto& button = layer.object().AddChild("button").Add<UIStateButton>();
  button.rectTransform().SetAnchoredPosition({0, y});
  return button;
}

class LayersTest : public WorldTest {
 protected:
  // Registering only stores how a scene is built; the roots appear when a test loads it. The order
  // of the names matters little, since tests look layers up by name.
  LayersTest() {
    Scenes::Register("Screens", [](Scene& scene) {
      AddLayerRoot<UILayer>(scene, "main");
      AddLayerRoot<UILayer>(scene, "hidden").visibleAtStart = false;
    });
    Scenes::Register("Dialogs", [](Scene& scene) {
      for (const char* name : {"ask", "tell"}) AddLayerRoot<UIModalLayer>(scene, name);
    });
    UIController::Create();
  }

  void LoadBoth() {
    for (const char* name : {"Screens", "Dialogs"})
      UIController::LoadUIScene(name, UIController::LoadMode::Synchronous);
    // The frame lets the layers start, which already produces notes such as "hidden goes". They
    // are dropped here so that tests begin with an empty list.
    RunFrames();
    TakeNotes();
  }
};

TEST_F(LayersTest, AdHocLayersAreSortedByOrder) {
  UILayer& top = UIController::NewLayer("top", 9);
  UILayer& bottom = UIController::NewLayer("bottom", -1, Canvas::RenderMode::Camera, false);
  EXPECT_EQ(UIController::GetLayer("top"), &top);
  // The sorting order is the rank among the layers, not the number given: -1 and 9 become 0 and 1.
  EXPECT_EQ(top.canvas->sortingOrder, 1);
  EXPECT_EQ(bottom.canvas->worldCamera, UIController::host()->uiCamera);
  RunFrames();
  EXPECT_FALSE(bottom.IsVisible());

  // Has to be set before the other layer goes, as the removal sorts the layers again. By rank the
  // remaining layer would get 0, but with a fixed order it keeps its own 9.
  top.fixedOrder = true;
  bottom.object().DestroyImmediate();
  EXPECT_THAT(UIController::GetLayers(), ElementsAre(&top));
  EXPECT_EQ(top.canvas->sortingOrder, 9);
}

TEST_F(LayersTest, AModalTakesAllTapsUntilItsButtonClosesIt) {
  LoadBoth();
  UIStateButton& open = AddButton(*UIController::GetLayer("main"), 200);
  UIStateButton& yes = AddButton(*UIController::GetModal("ask"), -200);
  open.onClick.Subscribe([] {
    UIController::ShowModal("ask", {},
                            [](ModalResult result) { Note(result == ModalResult::Yes ? "yes" : "no"); });
  });
  yes.onClick.Subscribe([] { UIController::CloseModal(ModalResult::Yes); });

  Tap(open.object());
  // The open modal swallows this second tap. If it got through, a second "ask" would be stacked
  // and the notes would differ.
  Tap(open.object());
  Tap(yes.object());
  // The layer disappears before the result callback runs.
  EXPECT_THAT(TakeNotes(), ElementsAre("ask appears", "ask goes", "yes"));
  Tap(open.object());
  EXPECT_TRUE(UIController::IsShowingModal("ask"));
}

TEST_F(LayersTest, ClosingTheTopModalBringsBackTheOneBelow) {
  LoadBoth();
  // The content arrives as std::any holding the literal as const char*, and the cast must name
  // exactly that type or it throws.
  UIController::GetModal("ask")->onContent.Subscribe(
      [](const std::any& c) { Note(std::any_cast<const char*>(c)); });
  UIController::ShowModal("ask", "lower",
                          [](ModalResult, const std::any& data) { Note(std::any_cast<const char*>(data)); });
  UIController::ShowModal("ask", "upper", [](ModalResult) { Note("upper closed"); });
  UIController::ShowModal("tell");
  TakeNotes();

  // Closing by name takes the oldest "ask", not the one nearer the top. It is covered, so only its
  // callback runs and nothing appears or goes.
  EXPECT_TRUE(UIController::CloseModal("ask", ModalResult::No, "lower closed"));
  // Closing "tell" shows the remaining "ask" again and hands it its content "upper" once more,
  // after "tell" has gone.
  EXPECT_TRUE(UIController::CloseModal(ModalResult::Ok));
  // Cancelling hides the modal without running its result callback, which is why "upper closed" is
  // missing from the notes.
  UIController::CancelAllModals();
  EXPECT_THAT(TakeNotes(), ElementsAre("lower closed", "ask appears", "tell goes", "upper", "ask goes"));

  // With nothing on the stack closing just returns false, while an unknown modal name also logs an
  // error.
  EXPECT_FALSE(UIController::CloseModal(ModalResult::Ok));
  EXPECT_FALSE(UIController::ShowModal("nobody"));
  EXPECT_THAT(TakeErrors(), ElementsAre("No modal layer with name nobody found"));
}

TEST_F(LayersTest, KeysGoToModalsFirstUntilTheyAreConsumed) {
  LoadBoth();
  UIController::ShowModal("tell");
  PressBack();
  // The modal does not consume the key, so it goes on to the visible layer below. Neither "hidden"
  // nor the modal that is not showing hears of it.
  EXPECT_THAT(TakeNotes(), ElementsAre("tell appears", "tell back", "main back"));

  UIController::GetTopModalLayer()->object().Get<Witness>()->takesBack = true;
  PressBack();
  Input::PressKey(Key::Menu);
  RunFrames();
  // Back now ends at the modal. The menu key is offered separately and still reaches both.
  EXPECT_THAT(TakeNotes(), ElementsAre("tell back", "tell menu", "main menu"));
}

TEST_F(LayersTest, ScenesLoadOnceAndTakeTheirLayersWhenTheyGo) {
  const auto load = [](const char* name, const char* note) {
    UIController::LoadUIScene(name, UIController::LoadMode::Asynchronous, [=] { Note(note); });
  };
  load("Screens", "first");
  // Asked for while the same scene is still loading, so this callback is dropped. The request made
  // after loading does have its callback run, without another frame.
  load("Screens", "too early");
  load("Nowhere", "never");
  EXPECT_TRUE(UIController::IsCurrentlyLoadingScenes());
  ASSERT_TRUE(RunUntil([] { return !UIController::IsCurrentlyLoadingScenes(); }));
  RunFrames();
  load("Screens", "again");
  // Unordered, because the start of the layers and the callback of the load may come in either
  // order.
  EXPECT_THAT(TakeNotes(), testing::UnorderedElementsAre("hidden goes", "first", "again"));
  EXPECT_THAT(TakeWarnings(), ElementsAre("Unable to load scene Screens because it is already loaded."));
  EXPECT_EQ(TakeErrors().size(), 1u);
  EXPECT_FALSE(UIController::GetLayer("hidden")->IsVisible());

  LoadBoth();
  const Ref<UILayer> adhoc = UIController::NewLayer("adhoc", 0);
  UIController::ShowModal("ask");
  // The mask names ad hoc layers and ordinary scenes. The open modal is closed as well, but its
  // scene stays loaded, as the last expectation shows.
  UIController::UnloadScenes(UIController::Adhoc | UIController::Scenes);
  RunFrames(3);
  EXPECT_FALSE(adhoc);
  EXPECT_FALSE(UIController::IsShowingModal());
  EXPECT_EQ(UIController::GetLayerCount(), 0);
  EXPECT_THAT(UIController::modalScenes(), ElementsAre(Scenes::Find("Dialogs")));
}

}  // namespace
