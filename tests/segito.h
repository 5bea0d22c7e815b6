// Shared helpers for the tests: a temporary folder, exact file contents, and
// running the built program the way a user does, from a working directory.
#ifndef SZOKERESO_TESTS_SEGITO_H
#define SZOKERESO_TESTS_SEGITO_H

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace teszt {

namespace fs = std::filesystem;

// A fresh, empty folder under the system's temporary folder, removed with
// everything in it when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    [[nodiscard]] const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// Writes bytes to a file exactly as given: no newline translation.
void WriteFile(const fs::path& file, const std::string& bytes);

// Reads a whole file exactly as stored.
std::string ReadFile(const fs::path& file);

// A line as the program's text-mode streams write it on this platform.
std::string Line(const std::string& text);

enum class Stdout {
    Captured, // to a file, read back after the run
    Full,     // a device that is always full (Linux: /dev/full)
    Closed,   // no standard output at all
};

struct RunResult {
    std::string out;
    std::string err;
    int status = -1;
};

// Runs program in workDir with the given argument string (already quoted as
// needed), standard input empty, and both output streams caught. The
// environment variable SZOKERESO_PROGRAM_WRAPPER, if set, is put in front of
// the program (e.g. a valgrind command line).
RunResult RunProgram(const fs::path& program, const fs::path& workDir, const std::string& args = "",
                     Stdout mode = Stdout::Captured);

// The program under test, as an absolute path.
fs::path ProgramPath();

// Names each case of a parameter table by its name member, so the output
// reads Suite/Test.Case/WordLongerThanText rather than .../3.
struct CaseName {
    template <class Case> std::string operator()(const testing::TestParamInfo<Case>& info) const
    {
        return info.param.name;
    }
};

} // namespace teszt

#endif
