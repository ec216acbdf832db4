// The game as a whole: what a host or a tool calls to bring it up in the current world.
#pragma once

struct GameOptions {
  // The stand-ins for the outside services never answer.
  bool servicesOffline = false;
};

// Registers the content and connects the layers. Loads nothing, so a test can go on with any scene.
void InstallGame(const GameOptions& options = {});

// Installs the game and loads its first scene.
void StartGame(const GameOptions& options = {});
