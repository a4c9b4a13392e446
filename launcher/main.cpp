// The settings launcher: edits Tarnel3.ini and starts the game.
#include "launcher/launcher_window.h"

int main() { return launcher::RunLauncher(); }
