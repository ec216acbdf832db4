/*
 * Builds the loading canvas and hands back the three parts that a caller needs to change it: the
 * group, the bar's fill and the version's text.
 */
#include "content/loading/loading_view.h"

#include "content/ui/kit.h"

namespace Content {

using namespace Theme;

LoadingView BuildLoadingView(SceneObject& root) {
  ScreenCanvas(root, kLoadingOrder);
  Picture(root, "Backdrop", "Backdrops/Dusk").BlockTaps()->fit = Image::Fit::Cover;

  const Node logo = Group(root, "Logo").Around({0.5f, 0.72f}, {}, {1000, 720});
  Glow(logo, "Glow", kAmber.WithAlpha(0.35f)).Centered({900, 900}, {0, 150});
  Picture(logo, "Emblem", "Backdrops/Emblem").Centered({420, 420}, {0, 150});
  Label(logo, "Bulwark", "BULWARK", kDisplay.Sized(170)).Centered({1000, 210}, {0, -150});
  Label(logo, "Frontier", "FRONTIER", kDisplay.In(kAmber)).Centered({1000, 130}, {0, -290});

  const BarParts bar = Bar(root, "Progress", kAmber);
  bar.track.At(Anchor::kBottom, {0, 150}, {760, 48});
  const auto version = Label(root, "Version", "", kSmall.In(kTextDim)).Bottom(48, 70);
  // These are plain references to parts on `root` and below it, so the view must not be used after
  // `root` is gone.
  return {root.Add<CanvasGroup>(), *bar.fill, *version};
}

}  // namespace Content
