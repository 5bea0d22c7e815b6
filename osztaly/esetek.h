// The cases each pupil's program is run on: the examples/ folders and the
// search's edges, each with the answer the project's own szokereso gives.
#ifndef SZOKERESO_OSZTALY_ESETEK_H
#define SZOKERESO_OSZTALY_ESETEK_H

#include "futtatas.h"

#include <optional>
#include <string>
#include <vector>

namespace osztaly {

struct Eset {
    std::string nev;               // the folder's name, ASCII
    std::optional<std::string> t2; // its t2.txt's bytes; none: no t2.txt
    bool legrosszabb = false;      // the long worst-case line
    Futas vart;                    // what the project's szokereso does on it
};

// The examples' folders (sorted), then the made cases.
std::vector<Eset> Esetek(const fs::path& peldak);

// What a pupil's run did against the expected one: empty where it did the
// same, else a short Hungarian phrase ("rossz válasz", "nem áll meg").
std::string Osszevet(const Futas& vart, const Futas& kapott);

// Writes the case's t2.txt (if it has one) into an empty folder.
void Elokeszit(const Eset& eset, const fs::path& mappa);

} // namespace osztaly

#endif
