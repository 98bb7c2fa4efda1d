#pragma once
// Registers every scene, template and asset of the game with the engine, by name and path.

// The scene the app opens on.
inline constexpr const char* kStartSceneName = "Start";

void RegisterGameContent();
