// A script whose foot lies ever deeper below its clones: each step of two lines clones the foot of the step
// before into a new scope, then builds a new foot 96 levels below the one that came with the clone, and the
// last line marks the last foot as an agent. The foot's name runs through every level, 96 times as many as
// there are steps.
#pragma once

#include <string>

#include <fmt/format.h>

namespace Game::Zamber {

struct DeepNamesScript {
  // `steps` steps after the first foot, which takes two lines where `firstFootOnTwoLines` says so.
  explicit DeepNamesScript(int steps, bool firstFootOnTwoLines = false) : steps(steps) {
    std::string open, close;
    for (int c = 1; c <= 95; ++c) {
      chain += fmt::format(".c{}", c);
      open += fmt::format(" c{} {{", c);
      close += " }";
    }
    const auto foot = [&](int step) {
      return fmt::format("H{} {{ x {{{} x: 1{} }} }}\n", step, open, close);
    };
    text = "Enemy.Start.Move.Speed: 1\n" + foot(0);
    if (firstFootOnTwoLines) text.insert(text.find(" x: 1"), "\n");
    for (int step = 1; step <= steps; ++step)
      text += fmt::format("H{}: H{}.x{}\n", step, step - 1, chain) + foot(step);
    text += fmt::format("H{}.x.Move.Speed: 1\n", steps);
  }

  // The path that the last foot is given, which is not the one that it is named by.
  std::string LastFoot() const { return fmt::format("H{}.x", steps); }

  int steps;
  std::string chain;  // from a foot's x to the x below it: ".c1.c2...c95"
  std::string text;
};

}  // namespace Game::Zamber
