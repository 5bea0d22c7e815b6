// Beolvasok, amelyek a szoveget es a szot fajlbol vagy a konzolrol toltik
// ki. Mindket string a hivoe; a beolvasok csak beleirnak.
#ifndef SEGEDFVK_H
#define SEGEDFVK_H

#include <iostream>
#include <string>

// A nehany szabvanyos nev, amelyet mindket forrasfajl hasznal, hogy olyan
// egyszeruen olvashatok legyenek, mint az algoritmus, amelyet megvalositanak.
using std::cerr;
using std::cin;
using std::cout;
using std::string;

// Az fname fajl 1. sorabol a szoveget, 2. sorabol a szot tolti ki. A sorveg
// (LF) elotti kocsivissza (CR) nem resze a sornak; ha egy sor hianyzik, a
// stringje valtozatlan marad. Hamisat ad, a hibakimenetre irt uzenettel es
// erintetlen stringekkel, ha a fajlt nem lehet megnyitni vagy olvasni, vagy
// ha egy sor tul hosszu a kereseshez.
bool AdatokFajlbol(string fname, string& szoveg, string& szo);

// A konzolon keri a szoveget (egy egesz sort) es a szot (egyetlen, szokoz
// nelkuli szot).
void AdatokBillrol(string& szoveg, string& szo);

#endif
