// The Hungarian article before a number written in digits: "az 1.", "a 2.",
// "az 5.". The article follows the number as it is read aloud, so the code
// picks it instead of the messages' writing "a(z)".
#ifndef SZOKERESO_NEVELO_H
#define SZOKERESO_NEVELO_H

#include <cstdint>
#include <string>

// "az" when the number read aloud starts with a vowel (egy, ot, otven,
// otszaz, ezer, egymillio...), "a" otherwise; negative numbers are read
// "minusz", so they take "a".
const char* Nevelo(std::int64_t szam);

// The article and the ordinal: "az 1.", "a 2.".
std::string NeveloSorszam(std::int64_t szam);

#endif
