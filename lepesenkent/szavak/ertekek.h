// The code's own variables in words, where they differ from the textbook's.
#ifndef SZOKERESO_ERTEKEK_H
#define SZOKERESO_ERTEKEK_H

#include "rogzites/kovetes.h"

#include <cstdint>
#include <string>

// The variables of the code's Egyezik at a comparison of the position i,
// set against what the textbook's Egyezik holds at its j-th comparison
// there (i, j from 0, l true, m the word's length): a sentence naming each
// that the code has by the same name and holds otherwise; empty where none.
std::string ValtozokElterese(const kovetes::Lepes& lepes, std::int64_t i, std::int64_t j,
                             std::int64_t m);

#endif
