#pragma once

/// The sound output as a whole. Until `OpenDevice`, which only the windowed program calls, everything plays silently.
namespace Engine::Audio {

/// Registers the component and asset kind of this folder.
void Register();

/// Without a usable device this logs one warning, and the game stays silent.
void OpenDevice();
void CloseDevice();

/// From 0 to 1, over every source. An ad turns it down while it shows.
float masterVolume();
void SetMasterVolume(float volume);

/// Holds everything that sounds, while the application is paused.
void SetPaused(bool paused);

}  // namespace Engine::Audio
