// The fifteen puzzles' words: those that make an answer right, the two lines of each hint, and the
// sentence that names the place.
#include "focus/mk.h"

namespace MK {

// An answer is right when it holds one of its puzzle's words. "GREAT BRITAN" is the word as it
// always stood; the usual names of the country beside it are right too (BRITAIN, and so GREAT
// BRITAIN; UNITED KINGDOM; UK; US). A word with a blank on each side counts only standing alone,
// so that UK is not found in UKRAINE nor US in RUSSIA or AUSTRALIA.
const char *const WORDS[PUZZLES][MAXWORDS] = {
    {"JAPAN"},
    {"FRANCE"},
    {"ENGLAND", "GREAT BRITAN", "BRITAIN", "UNITED KINGDOM", " UK "},
    {"USA", "UNITED STATES", "AMERICA", " US "},
    {"USSR", "RUSSIA", "SOVIET"},
    {"CHINA"},
    {"AUSTRALIA"},
    {"INDIA"},
    {"EGYPT"},
    {"NETHERLANDS", "HOLLAND"},
    {"ITALY"},
    {"SPAIN"},
    {"COLOMBIA"},
    {"MEXICO"},
    {"PANAMA"},
};

// The first line follows "Hint:  " on a 40-column row, so it holds at most 33 characters.
const char *const HINT1[PUZZLES] = {
    "This country's the home of sushi,", "This iron tower was built for the",
    "This clock can be seen from the",   "This statue was a gift from the",
    "This church with onion domes",      "This wall was built long ago to",
    "This opera house down under looks", "An emperor built this tomb of",
    "The Pharaohs built these",          "This country has tulips, wooden",
    "This bell tower has been leaning",  "Gaudi designed this church, which",
    "This church is built into a deep",  "The Maya built this step pyramid",
    "Ships pass through these locks to",
};

const char *const HINT2[PUZZLES] = {
    "kimonos and buildings like these.",
    "world's fair of 1889.",
    "Thames river.",
    "French. It holds a torch up high.",
    "stands beside the walls of the Kremlin.",
    "keep out raiders from the north.",
    "like sails on the harbour.",
    "white marble for his beloved wife.",
    "structures here in ancient times.",
    "shoes and windmills like this one.",
    "for over 800 years.",
    "has been under way for over 140 years.",
    "canyon wall in the Andes mountains.",
    "at Chichen Itza long ago.",
    "go between the Atlantic and Pacific.",
};

const char *const FACT[PUZZLES] = {
    "Pagodas are found in Japan.",
    "The Eiffel Tower is in France.",
    "Big Ben is in England.",
    "The Statue of Liberty is in the USA.",
    "St Basil's Cathedral is in Russia.",
    "The Great Wall is in China.",
    "The Sydney Opera House is in Australia.",
    "The Taj Mahal is in India.",
    "Pyramids are found in Egypt.",
    "The Netherlands is famous for windmills.",
    "The Leaning Tower of Pisa is in Italy.",
    "The Sagrada Familia is in Spain.",
    "Las Lajas Sanctuary is in Colombia.",
    "Chichen Itza is in Mexico.",
    "The Panama Canal is in Panama.",
};

} // namespace MK
