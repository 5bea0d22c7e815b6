#include "segito.h"

#include "utak.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>

#include <cerrno>
#include <cstring>

#ifdef _WIN32
#include <process.h>
#else
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace teszt {

namespace {

#ifdef _WIN32
const char* const kNullDevice = "NUL";
#else
const char* const kNullDevice = "/dev/null";
#endif
const char* const kFullDevice = "/dev/full";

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

RunResult RunProgram(const fs::path& program, const fs::path& workDir, const RunOptions& options)
{
    // The captured streams live beside the working directory, not in it, so
    // the program sees only what the test put there.
    const fs::path outFile = workDir.parent_path() / (workDir.filename().string() + ".out");
    const fs::path errFile = workDir.parent_path() / (workDir.filename().string() + ".err");
    const fs::path inFile = workDir.parent_path() / (workDir.filename().string() + ".in");
    if (!options.input.empty()) {
        WriteFile(inFile, options.input);
    }
#ifdef _WIN32
    std::string command = "cd /d " + Quote(workDir) + " && ";
#else
    std::string command = "cd " + Quote(workDir) + " && ";
#endif
    if (options.addressSpaceKiB != 0) {
        command += "ulimit -v " + std::to_string(options.addressSpaceKiB) + " && ";
    }
#ifndef _WIN32
    command += "LC_ALL=" + options.locale + " ";
#endif
    // A checker such as valgrind can be put in front of the program; it must
    // stay silent unless it finds something, as then the comparison fails.
    if (const char* wrapper = std::getenv("SZOKERESO_PROGRAM_WRAPPER")) {
        command += std::string(wrapper) + " ";
    }
    const std::string in = options.input.empty() ? std::string(kNullDevice) : Quote(inFile);
    command += Quote(program) + " " + options.args + " <" + in + " 2>" + Quote(errFile);
    switch (options.mode) {
    case Stdout::Captured:
        command += " >" + Quote(outFile);
        break;
    case Stdout::Full:
        command += std::string(" >") + kFullDevice;
        break;
    case Stdout::Closed:
        command += " >&-";
        break;
    }

    RunResult result;
    errno = 0;
    const int systemResult = std::system(command.c_str());
    const int launchError = errno;
    result.status = ExitStatus(systemResult);
    if (options.mode == Stdout::Captured) {
        result.out = ReadFile(outFile);
    }
    result.err = ReadFile(errFile);
    if (systemResult == -1) {
        // The shell itself did not start or could not be waited for: say so,
        // or a failure would look like the program's own.
        result.err += "[std::system: " + std::string(std::strerror(launchError)) + "]";
    }
    std::error_code ignored;
    fs::remove(outFile, ignored);
    fs::remove(errFile, ignored);
    fs::remove(inFile, ignored);
    return result;
}

std::optional<std::string> WhyNoFailingFile(const fs::path& link)
{
    const fs::path target = "/proc/self/mem";
    std::error_code error;
    fs::create_symlink(target, link, error);
    if (error) {
        return "cannot make a symbolic link here: " + error.message();
    }
    std::ifstream in(link, std::ios::binary);
    if (!in) {
        return "no " + target.string() + " to open on this machine";
    }
    in.get();
    if (!in.bad()) {
        return "this standard library takes a failed read for the end of the file, and " +
               target.string() +
               " says it is empty, so a program cannot tell its read error "
               "from an empty file";
    }
    return std::nullopt;
}

std::optional<std::string> WhyNoNamedPipe(const fs::path& fifo)
{
#ifdef _WIN32
    static_cast<void>(fifo);
    return std::string("no named pipes (mkfifo) on Windows");
#else
    if (::mkfifo(fifo.c_str(), 0600) != 0) {
        return std::string("cannot make a named pipe here: ") + std::strerror(errno);
    }
    return std::nullopt;
#endif
}

std::optional<std::string> WhyNoFullDevice()
{
    std::ofstream full(kFullDevice, std::ios::binary);
    if (!full) {
        return std::string("no ") + kFullDevice + " on this machine";
    }
    full << 'x';
    if (full.flush()) {
        return std::string(kFullDevice) + " took a write here";
    }
    return std::nullopt;
}

std::optional<std::string> WhyNoClosedStdout()
{
    // printf fails on a closed standard output and works on an open one; the
    // shell reports each with the status chosen here. A shell without printf
    // or without ">&-" gives other answers.
    const auto status = [](const std::string& redirect) {
        const std::string probe = "printf x " + redirect + " 2>" + kNullDevice + " || exit 3";
        return ExitStatus(std::system(probe.c_str()));
    };
    if (status(">&-") != 3 || status(std::string(">") + kNullDevice) != 0) {
        return "the shell here cannot start a program with standard output closed";
    }
    return std::nullopt;
}

std::optional<std::string> WhyNoAddressSpaceLimit(std::uintmax_t kib)
{
    const TempDir dir;
    WriteFile(dir.path() / "t2.txt", "alma\nalma\n");
    const auto verdict = [&](std::uintmax_t limit) {
        RunOptions options;
        options.addressSpaceKiB = limit;
        return RunProgram(ProgramPath(), dir.path(), options).out == Line("benne van");
    };
    // The limit must hold: within 1 MiB the program cannot even start.
    if (verdict(1024)) {
        return std::string("the shell here sets no address-space limit (ulimit -v)");
    }
    if (!verdict(kib)) {
        return "the program cannot run with its address space limited to " + std::to_string(kib) +
               " KiB here (a sanitizer, checker or emulator needs more)";
    }
    return std::nullopt;
}

fs::path ProgramPath()
{
    // Made absolute once, while the working directory is still the one the
    // test runner started in.
    static const fs::path program = fs::absolute(utak::kProgram);
    return program;
}

fs::path CompanionPath()
{
    static const fs::path program = fs::absolute(utak::kLepesenkent);
    return program;
}

} // namespace teszt
