// A component that writes down every call it gets, and can be told to act inside one.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core.h"

// One list for the probes of a world, in call order, so a "destroy" line can still be read once
// its probe is gone.
struct Journal {
  std::vector<std::string> lines;
};

// Leaves the journal empty, so a test compares only what came since the last take.
inline std::vector<std::string> TakeJournal() { return std::exchange(WorldState<Journal>().lines, {}); }

class Probe final : public Component {
 public:
  // Keyed by the names that Note gets, such as "frame". An action runs after its own line is
  // written.
  std::map<std::string, std::function<void()>> during;

 private:
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnFixedStep() override { Note("fixed"); }
  void OnFrame() override { Note("frame"); }
  void OnLateFrame() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

  void Note(const std::string& call) {
    WorldState<Journal>().lines.push_back(object().name + " " + call);
    // Looks before indexing, as operator[] would add an empty function and calling that throws.
    if (during.contains(call)) during[call]();
  }
};
