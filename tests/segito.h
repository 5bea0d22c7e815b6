// Shared helpers for the tests: a temporary folder, exact file contents, and
// running the built program the way a user does, from a working directory.
#ifndef SZOKERESO_TESTS_SEGITO_H
#define SZOKERESO_TESTS_SEGITO_H

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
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

struct RunOptions {
    std::string args;  // the command line's arguments, already quoted as needed
    std::string input; // standard input; empty: none
    Stdout mode = Stdout::Captured;
    std::uintmax_t addressSpaceKiB = 0; // a limit on the program's memory; 0: none
    // The locale the program's environment names (LC_ALL), as a terminal's
    // would: "C" shows the companion's texts without accents whatever the
    // test runs in, "C.UTF-8" with them. Windows has no such variable.
    std::string locale = "C";
};

struct RunResult {
    std::string out;
    std::string err;
    int status = -1;
};

// Runs program in workDir, with options.input on standard input, and both
// output streams caught. The environment variable SZOKERESO_PROGRAM_WRAPPER, if set, is put
// in front of the program (e.g. a valgrind command line).
RunResult RunProgram(const fs::path& program, const fs::path& workDir,
                     const RunOptions& options = {});

// What some tests need from the machine and not every machine offers. Each
// returns why this machine cannot do it, or nothing when it can; the test
// then skips with that reason.

// Makes link a path to a file that opens and then fails every read
// (/proc/self/mem), and checks that this standard library reports the
// failure rather than taking it for the end of the file.
std::optional<std::string> WhyNoFailingFile(const fs::path& link);

// Makes fifo a named pipe (mkfifo), which opens only once both ends are
// opened.
std::optional<std::string> WhyNoNamedPipe(const fs::path& fifo);

// A device that takes no write (/dev/full), for standard output.
std::optional<std::string> WhyNoFullDevice();

// A shell that starts a program with its standard output closed.
std::optional<std::string> WhyNoClosedStdout();

// A shell that limits a program's address space, and the program under test
// running within kib KiB of it.
std::optional<std::string> WhyNoAddressSpaceLimit(std::uintmax_t kib);

// The program under test, as an absolute path.
fs::path ProgramPath();

// The companion that shows the scan step by step, as an absolute path.
fs::path CompanionPath();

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
