// Writes the pictures and data the title needs into a game directory, for a build that does not
// generate its content yet: the black-box tests then run the real game without error boxes.
#include <cstdio>

#include "support/content_fixtures.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s GAME_DIR\n", argv[0]);
    return 2;
  }
  fixtures::WriteLoadingContent(argv[1]);
  return 0;
}
