// Where the build keeps what the tests run and read. The build writes them
// into a small source of its own (utak.cpp in the build folder): no other
// test's object then carries the folder the project sits in, and the
// compiler cache finds those objects again from any clone.
#ifndef SZOKERESO_TESTS_UTAK_H
#define SZOKERESO_TESTS_UTAK_H

namespace teszt::utak {

extern const char* const kProgram;     // szokereso
extern const char* const kLepesenkent; // lepesenkent
extern const char* const kPeldak;      // examples/
extern const char* const kEsetek;      // tests/esetek/
// The folder of the companions built on learners' files, empty where this
// build leaves them out (SZOKERESO_TANULOK=OFF).
extern const char* const kValtozatok;
extern const char* const kForras; // the project
// The class check's: its pupil-like programs, its Wine prefix, its build's
// paths, the page's template and the companion's parts.
extern const char* const kOsztalyProgramok;
extern const char* const kOsztalyWinePrefix;
extern const char* const kOsztalyUtak;
extern const char* const kOsztalySablon;
extern const char* const kLepesenkentReszek;

} // namespace teszt::utak

#endif
