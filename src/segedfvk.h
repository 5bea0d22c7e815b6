// Readers that fill the text and the word, either from a file or from the
// console. The caller owns both strings; the readers only write into them.
#ifndef SEGEDFVK_H
#define SEGEDFVK_H

#include <iostream>
#include <string>

// The few standard names both source files use, so they read as plainly as
// the algorithm they implement.
using std::cerr;
using std::cin;
using std::cout;
using std::string;

// Fills szoveg from line 1 and szo from line 2 of the file fname. A carriage
// return right before a line feed is not part of the line; a missing line
// leaves its string as it was. Returns false, with a message on the standard
// error stream and both strings untouched, when the file cannot be opened or
// read, or when a line is too long to be searched.
bool AdatokFajlbol(string fname, string& szoveg, string& szo);

// Asks for the text (one whole line) and the word (one blank-free token) on
// the console.
void AdatokBillrol(string& szoveg, string& szo);

#endif
