// The Unionara puzzles game: a story read from "KIVStory.TXT" in numbered nodes, with prompts
// between them and four puzzles about the states. Its state lasts for the whole run.
//
// A node is a header line ("*" and its number), its text lines, and a command section from the
// first line starting with ">" to the next header: command line 0 holds the prompt kind, the lines
// after it the next node or the answer rules. Node numbers may carry one decimal; two numbers are
// the same node when their values times 10, the fraction cut off, are equal.
#pragma once

#include "runtime/pstring.h"

#include <string_view>

namespace KIV {

// The pupil's name as typed (upper case; empty until given) and the last answer typed.
extern PC::STR12 NAME;
extern PC::STR40 STATE;
// The friend the pupil travels with; "your friend" until one is chosen.
extern PC::STR12 FRIEND;
// The current node.
extern double N;
// Which of the four puzzles are done.
extern bool COMPLETED[4];
// The index of the current node's last command line in QBUNIT::MTEXT; -1 when it has none.
extern int NUMCOMS;

// The four friends, in the order of the letters B, C, R and V.
extern const char *const FRIENDS[4];

// Progress, friend and node back to the start of the story.
void RESETGAME();
// One visit to the game; back in the main menu the database's search menu follows.
void DOGAME();
// The current node's prompt: reads the pupil's answer and sets N, or leaves KEY = ESC.
void DOPROMPT();

// The story's nodes in TLINES.
bool SAMENODE(double A, double B);
// A node number: blanks, then a decimal number with at most one point and nothing after it;
// anything else reads as 0.
double NODENUMBER(std::string_view S);
// The line index of node NODE's header; -1 when no header carries it. Only header lines count.
int FINDNODE(double NODE);
// Copies the command section of the node whose header is line H into MTEXT and sets NUMCOMS. It
// ends at the next header, at the file's end and after 16 lines.
void LOADCOMMANDS(int H);
// Command line I of the current node; empty past NUMCOMS.
PC::STR80 COMMAND(int I);
// The prompt kind, character 2 of command line 0.
char PROMPTKIND();

// The next node for the typed answer T: the number after the first comma of the first rule whose
// keyword (between double quotes, upper case) T holds, or of the first "@ELSE," line.
// MATCHRULE gives that rule's index, -1 when none matches; GETNEXT then keeps N.
int MATCHRULE(std::string_view T);
double GETNEXT(std::string_view T);

// Shows node NODE's text from row START, SKIP pixels a row, in colour C, after clearing as DOCLS
// says (1 CLS, 2 CLS2, 3 CLS3, other values nothing), and loads its command lines.
void SHOWTEXT(double NODE, int START, int SKIP, int C, int DOCLS);
// Prints one 40-column row of S at row Y, broken at its last blank, and returns the rest with a
// blank after it (at most 40 characters).
PC::STR40 WINDOW(int Y, std::string_view S);
// "[NAME]", "[STATE]" and "[FRIEND]" filled in.
PC::STR80 FIX(std::string_view S);
// Every SF in S replaced by RW.
PC::STR80 REPLACE(std::string_view S, std::string_view SF, std::string_view RW);

} // namespace KIV
