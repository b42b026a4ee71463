#pragma once
// "Boot": the scene the program starts in. It holds the long-lived objects,
// kept across loads (the game's control, level manager, game manager,
// sounds, the HUD and home screen, and the popup registry with one template
// per popup type), which every level scene relies on.
inline constexpr const char* kBootSceneName = "Boot";

// Registers "Boot" (RegisterAllScenes calls it).
void RegisterBootScene();
