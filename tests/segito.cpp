#include "segito.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#ifdef _WIN32
#include <process.h>
#else
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace teszt {

namespace {

std::string Quote(const fs::path& p)
{
#ifdef _WIN32
    return "\"" + p.string() + "\"";
#else
    // Single quotes keep every byte; a quote inside is closed, escaped, reopened.
    std::string result = "'";
    for (char c : p.string()) {
        result += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return result + "'";
#endif
}

int ExitStatus(int systemResult)
{
#ifdef _WIN32
    return systemResult;
#else
    return WIFEXITED(systemResult) ? WEXITSTATUS(systemResult) : -1;
#endif
}

} // namespace

TempDir::TempDir()
{
    static std::atomic<unsigned> counter{0};
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
#ifdef _WIN32
    const auto process = ::_getpid();
#else
    const auto process = ::getpid();
#endif
    std::ostringstream name;
    name << "szokereso-teszt-" << process << '-' << stamp << '-' << counter++;
    path_ = fs::temp_directory_path() / name.str();
    fs::create_directories(path_);
}

TempDir::~TempDir()
{
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

void WriteFile(const fs::path& file, const std::string& bytes)
{
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

std::string ReadFile(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Line(const std::string& text)
{
#ifdef _WIN32
    return text + "\r\n";
#else
    return text + "\n";
#endif
}

RunResult RunProgram(const fs::path& program, const fs::path& workDir, const std::string& args,
                     Stdout mode)
{
    // The captured streams live beside the working directory, not in it, so
    // the program sees only what the test put there.
    const fs::path outFile = workDir.parent_path() / (workDir.filename().string() + ".out");
    const fs::path errFile = workDir.parent_path() / (workDir.filename().string() + ".err");
#ifdef _WIN32
    const std::string nul = "NUL";
    std::string command = "cd /d " + Quote(workDir) + " && ";
#else
    const std::string nul = "/dev/null";
    std::string command = "cd " + Quote(workDir) + " && ";
#endif
    // A checker such as valgrind can be put in front of the program; it must
    // stay silent unless it finds something, as then the comparison fails.
    if (const char* wrapper = std::getenv("SZOKERESO_PROGRAM_WRAPPER")) {
        command += std::string(wrapper) + " ";
    }
    command += Quote(program) + " " + args + " <" + nul + " 2>" + Quote(errFile);
    switch (mode) {
    case Stdout::Captured:
        command += " >" + Quote(outFile);
        break;
    case Stdout::Full:
        command += " >/dev/full";
        break;
    case Stdout::Closed:
        command += " >&-";
        break;
    }

    RunResult result;
    result.status = ExitStatus(std::system(command.c_str()));
    if (mode == Stdout::Captured) {
        result.out = ReadFile(outFile);
    }
    result.err = ReadFile(errFile);
    std::error_code ignored;
    fs::remove(outFile, ignored);
    fs::remove(errFile, ignored);
    return result;
}

fs::path ProgramPath()
{
    // Made absolute once, while the working directory is still the one the
    // test runner started in.
    static const fs::path program = fs::absolute(SZOKERESO_PROGRAM);
    return program;
}

} // namespace teszt
