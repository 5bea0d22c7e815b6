// The page's form of the companion's messages. The console prints them
// without accents, which every console shows; the page shows them in proper
// Hungarian, "a kod p[4]-t olvasta, a szon kivul" with the accents of kod,
// szon and kivul.
#ifndef SZOKERESO_EKEZETES_H
#define SZOKERESO_EKEZETES_H

#include <string>

// uzenet with its Hungarian words accented, in UTF-8. Only whole words
// change; what it quotes ("szo", 'a'), code (s[1], c_str, src/main.cpp,
// --tomor), numbers and the program's own names stay as they are. A suffix
// after a number, as nevelo.h chose it, gets its accent: after a five,
// s[5]-ot and 5-szor take an o with two dots, after a six they do not.
std::string Ekezetes(const std::string& uzenet);

#endif
