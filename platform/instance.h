// One running copy per user: an advisory lock in the user's runtime directory, plus a local socket
// on which the running copy takes "come to the front" requests from a copy started later.
#pragma once

#include <string>

namespace plat {

enum class InstanceResult {
  First,           // this copy holds the lock
  AlreadyRunning,  // another copy holds it; it has been asked to raise its window
};

// name: a plain file-name stem (letters, digits, '-', '_').
InstanceResult AcquireSingleInstance(const std::string& name);
void ReleaseSingleInstance();
// True (once per request) when a later copy asked this one to come to the front.
bool TakeRaiseRequest();
bool RaiseRequestPending();

}  // namespace plat
