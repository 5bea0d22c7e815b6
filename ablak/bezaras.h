// Whether a Windows console program should wait for Enter before it ends.
// Started by a double click, a console program gets a window of its own,
// which closes with it: the answer would vanish before it can be read. Run
// from a command prompt, a script or an IDE, or with its input or output
// redirected, it must end at once, as every console program does.
#ifndef SZOKERESO_BEZARAS_H
#define SZOKERESO_BEZARAS_H

// The line shown before the wait, unaccented like every message.
extern const char* const BEZARAS_UZENET;

// konzolFolyamatok: the processes attached to the program's console, itself
// included (GetConsoleProcessList); 1 when the console was made for it
// alone, 0 when it has none. bemenetKonzol, kimenetKonzol: standard input
// and output are that console, not a file, pipe or device.
bool VarjonEnterre(unsigned long konzolFolyamatok, bool bemenetKonzol, bool kimenetKonzol);

#endif
