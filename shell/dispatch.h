// The scene dispatcher and what the loading scene and the key handler need of it.
#pragma once

// One game frame: common work, then the current scene with its shared steps.
void RunScene();
// Releases the scene-level pictures and sounds so that the loading scene can reload them.
void UnloadMatchResources();
// True when the settings file carries the launch token.
bool HandshakeValid();
