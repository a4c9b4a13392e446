// CD audio through command strings, answered by a virtual disc: the audio track files
// cdaudio/track01.wav, track02.wav, … of the content directory (names found without regard to
// case; the disc ends at the first missing or unreadable track). Track 1 starts at 00:00:00 and
// every track starts where the one before it ends; positions and lengths are minutes, seconds
// and frames of 1/75 s. Without the folder there is no disc and every command fails.
//
// Understood commands (words separated by blanks, without regard to case):
//   open cdaudio                               close cdaudio              stop cdaudio
//   status cdaudio number of tracks            status cdaudio length      status cdaudio mode
//   status cdaudio position track N            status cdaudio length track N
//   play cdaudio from MM:SS:FF [to MM:SS:FF] [notify]
// A play with notify that reaches its end posts EventKind::CdNotify with kCdNotifySuccessful
// (taken through PollEvent); one that is stopped or replaced by another play posts
// kCdNotifyAborted or kCdNotifySuperseded. "status cdaudio mode" answers "playing" or "stopped".
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/platform.h"

namespace plat {

constexpr uint32_t kCdNotifySuccessful = 1;
constexpr uint32_t kCdNotifySuperseded = 2;
constexpr uint32_t kCdNotifyAborted = 4;

constexpr uint32_t kCdErrorNone = 0;
constexpr uint32_t kCdErrorNoDisc = 1;           // no cdaudio folder, or no track 1 in it
constexpr uint32_t kCdErrorUnknownCommand = 2;
constexpr uint32_t kCdErrorOutOfRange = 3;       // a track or position not on the disc
constexpr uint32_t kCdErrorCannotPlay = 4;       // no sound device, or the tracks cannot be read

// Carries out one command. The reply (empty for commands without one) is written into reply,
// truncated to replySize − 1 bytes and zero-terminated; reply may be null when replySize is 0.
uint32_t SendCdCommand(const char* command, char* reply, size_t replySize);

// The notification of a play that has reached its end, when one is due (PollEvent hands it out).
bool TakeCdNotification(Event& event);

}  // namespace plat
