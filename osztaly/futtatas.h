// Starting a program, the one thing the class check does differently on each
// platform: futtatas_posix.cpp (fork, setrlimit, bubblewrap where it works),
// futtatas_windows.cpp (CreateProcessW in a Job Object).
#ifndef SZOKERESO_OSZTALY_FUTTATAS_H
#define SZOKERESO_OSZTALY_FUTTATAS_H

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace osztaly {

namespace fs = std::filesystem;

struct Korlatok {
    double masodperc = 2.0;                         // wall clock
    std::uintmax_t kimenet = 1024 * 1024;           // bytes of each output stream
    std::uintmax_t memoria = 1024ULL * 1024 * 1024; // address space (POSIX), committed (Windows)
};

struct Futas {
    bool elindult = true;     // false: the program could not be started at all
    bool idotullepes = false; // killed at the time limit
    bool osszeomlott = false; // ended by a signal or an exception
    bool tul_sok = false;     // wrote more than the output cap
    int kod = 0;              // exit status where it ended on its own
    std::string ki;           // standard output, at most the cap
    std::string hiba;         // standard error, at most the cap
};

// Runs parancs (the program first) in mappa with stdin empty, both outputs
// caught through files beside mappa (kimenet_elotag + ".ki"/".hiba"). With
// homokozo, the program sees only mappa and the system's read-only files,
// where the platform offers that (Homokozo() says whether it does).
Futas Futtat(const std::vector<std::string>& parancs, const fs::path& mappa,
             const fs::path& kimenet_elotag, const Korlatok& korlatok, bool homokozo);

// The sandbox this platform can give a pupil's program, tried once: its name
// for the report ("bubblewrap"), or empty where only the limits are set.
std::string Homokozo();

// The folder this program was started from (its executable's).
fs::path ProgramMappaja();

// This process's id, for a work folder of its own.
unsigned long Azonosito();

} // namespace osztaly

#endif
