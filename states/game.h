// The Unionara puzzles game: a story read from "KIVStory.TXT" in numbered nodes, with prompts
// between them and four puzzles about the states. Its state lasts for the whole run.
#pragma once

#include "runtime/pstring.h"

namespace KIV {

// The pupil's name as typed (upper case; empty until given) and the last answer typed.
extern PC::STR12 NAME;
extern PC::STR40 STATE;

// Progress, friend and node back to the start of the story.
void RESETGAME();
// One visit to the game; back in the main menu the database's search menu follows.
void DOGAME();

} // namespace KIV
