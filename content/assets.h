// The builders of every part of the content; main.cpp runs them.
#pragma once

#include <vector>

#include "content/fighter.h"
#include "content/output.h"

namespace content {

void BuildCommon(const std::vector<FighterSpec>& roster, Output& out);   // COMMON, COMMONRv
void BuildMenus(const std::vector<FighterSpec>& roster, Output& out);    // CHARASEL, OPENING, ENDING, STAFFROLL
void BuildStages(Output& out);                                          // FIELD_1..11 with their decorations
void BuildMaps(Output& out);                                            // tnmap.bmp, tnmap2.bmp
void BuildPictures(const std::vector<FighterSpec>& roster, Output& out);  // story and staff-roll pictures
void BuildLauncherPicture(Output& out);                                 // tarnelcfg.bmp
void BuildSoundEffects(Output& out);                                    // sound/*
void BuildMusic(Output& out);                                           // bgm/*, cdaudio/*
void BuildVoices(const FighterSpec& f, Output& out);                    // voice/<dir>/*

// The game's name as drawn on the title, the title card and the launcher.
Img GameLogo(int height);

}  // namespace content
