// One pupil's work and everything the check found of it, and how a class is
// grouped by it.
#ifndef SZOKERESO_OSZTALY_TANULO_H
#define SZOKERESO_OSZTALY_TANULO_H

#include "epites.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace osztaly {

struct EsetEredmenye {
    std::string eset;
    std::string hiba; // empty: as the project's szokereso
};

enum class Allapot { Hibas, NemFordul, NemAllMeg, Osszeomlik, Jo };

struct Tanulo {
    std::string nev;       // the file's or the folder's name, UTF-8
    fs::path forras;       // its main.cpp
    std::string azonosito; // ASCII, for the work folder and the step page
    Forditas forditas;
    std::vector<EsetEredmenye> esetek;
    bool kovetve = false;                       // the companion was built on it
    std::string kovetett_eset;                  // the case the companion ran on
    std::map<std::string, std::string> kovetes; // its key=value summary there
    std::string oldal;                          // the step page's file name, or empty
    std::int64_t osszehasonlitas = -1;          // on the worst-case line; -1: not seen
    std::int64_t tankonyvi = -1;
    Allapot allapot = Allapot::Jo;
    std::string csoport;     // the group's key
    std::string csoport_nev; // and its Hungarian name

    [[nodiscard]] int Jok() const;
    [[nodiscard]] const EsetEredmenye* ElsoHiba() const;
};

// The pupils' work in a folder: each .cpp file, and each subfolder with
// main.cpp or src/main.cpp; sorted by name. Each gets an ASCII name of its own.
std::vector<Tanulo> Tanulok(const fs::path& mappa);

// Sets each pupil's state and group from what was found.
void Besorol(Tanulo& t);

struct Csoport {
    std::string kulcs;
    std::string nev;
    Allapot allapot = Allapot::Hibas;
    std::vector<const Tanulo*> tanulok;
};

// The faults' groups, largest first, then those that do not build, do not
// stop, crash, and the right ones last.
std::vector<Csoport> Csoportok(const std::vector<Tanulo>& tanulok);

} // namespace osztaly

#endif
