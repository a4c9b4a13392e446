// The game program. It takes no options: everything it needs comes from the settings file that
// tarnelcfg writes.
#include "shell/shell.h"

int main() { return GameMain(); }
