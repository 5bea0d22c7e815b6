// The companion's texts besides the trace: its help, its notes on the
// input and its errors. Each is written once, in proper Hungarian; the page
// gets it as it is, a console that shows UTF-8 too, any other console
// without its accents (EkezetNelkul), which every console shows.
#ifndef SZOKERESO_UZENETEK_H
#define SZOKERESO_UZENETEK_H

#include <string>

// Where a text goes: a console without accents, a console with them (one
// that shows UTF-8: konzol.h decides), or the page.
enum class Iras { Konzol, EkezetesKonzol, Oldal };

// The text in UTF-8 as iras shows it: Konzol's without accents.
std::string Irva(Iras iras, const std::string& utf8);

// The notes on the input, shown before the steps. The learner's word and
// the file's bytes go in as they are.
std::string BomMegjegyzes(Iras iras);
std::string Utf16Megjegyzes(Iras iras, bool kis_vegu);
// bajt: the first byte that is not UTF-8, which the steps show as \xE1 in
// the console and as E1 in a dark cell on the page.
std::string AnsiMegjegyzes(Iras iras, unsigned char bajt);
std::string CsakAzElsoSzo(Iras iras, const std::string& szo);

// The console's texts: the help, the errors, what it says as it goes. What
// the learner named (an option, a folder) goes in as it is.
std::string Segitseg(Iras iras = Iras::Konzol);
std::string IsmeretlenKapcsolo(const std::string& kapcsolo, Iras iras = Iras::Konzol);
std::string IrasiHiba(const std::string& mibe = std::string(), Iras iras = Iras::Konzol);
std::string TulHosszuSor(Iras iras = Iras::Konzol);
std::string HibasFajlnevItt(const std::string& mappa, Iras iras = Iras::Konzol);
std::string ElavultKod(const std::string& forras, Iras iras = Iras::Konzol);
std::string OldalKesz(const std::string& hely, Iras iras = Iras::Konzol);
std::string UresSor(Iras iras = Iras::Konzol);

#endif
