// Starting another program: no shell, a fixed argument list (the program's path alone), and the
// working directory given.
#pragma once

#include <string>

namespace plat {

// Starts the program at the absolute path with the working directory; true when it started.
bool StartProgram(const std::string& path, const std::string& workingDirectory);

}  // namespace plat
