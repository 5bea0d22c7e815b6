// Windows: each program started with CreateProcessW inside a Job Object that
// caps its memory and kills it, and whatever it started, at the time limit
// or once its output passes the cap. Windows has no sandbox a program can
// set up without rights a teacher's account lacks: the limits and the
// program's own folder are all it gets (Homokozo() says so).
#include "futtatas.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>
// After windows.h, which it needs.
#include <psapi.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>

namespace osztaly {

namespace {

std::wstring Szeles(const std::string& utf8)
{
    if (utf8.empty()) {
        return {};
    }
    const int n =
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring w(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), w.data(), n);
    return w;
}

// One argument as the C runtime splits a command line back into argv.
std::wstring Idezve(const std::wstring& a)
{
    if (!a.empty() && a.find_first_of(L" \t\"") == std::wstring::npos) {
        return a;
    }
    std::wstring ki = L"\"";
    std::size_t perjelek = 0;
    for (const wchar_t c : a) {
        if (c == L'\\') {
            ++perjelek;
            continue;
        }
        ki.append(c == L'"' ? perjelek * 2 + 1 : perjelek, L'\\');
        perjelek = 0;
        ki += c;
    }
    ki.append(perjelek * 2, L'\\');
    return ki + L"\"";
}

HANDLE Kimenet(const fs::path& fajl)
{
    SECURITY_ATTRIBUTES sa{};
    sa.nLength = sizeof(sa);
    sa.bInheritHandle = TRUE;
    return CreateFileW(fajl.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &sa,
                       CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
}

std::string Beolvas(const fs::path& fajl, std::uintmax_t legfeljebb)
{
    std::ifstream be(fajl, std::ios::binary);
    std::string t;
    t.resize(static_cast<std::size_t>(legfeljebb));
    be.read(t.data(), static_cast<std::streamsize>(legfeljebb));
    t.resize(static_cast<std::size_t>(be.gcount()));
    return t;
}

std::uintmax_t Meret(const fs::path& fajl)
{
    std::error_code hiba;
    const std::uintmax_t n = fs::file_size(fajl, hiba);
    return hiba ? 0 : n;
}

// The memory the process has committed or holds, whichever is more: the
// check made while it runs, where the job's own cap is not kept (Wine keeps
// none) or the process could not be put in the job.
std::uintmax_t Memoria(HANDLE folyamat)
{
    PROCESS_MEMORY_COUNTERS m{};
    m.cb = sizeof(m);
    if (GetProcessMemoryInfo(folyamat, &m, sizeof(m)) == 0) {
        return 0;
    }
    return std::max<std::uintmax_t>(m.PagefileUsage, m.WorkingSetSize);
}

} // namespace

std::string Homokozo()
{
    return "";
}

Futas Futtat(const std::vector<std::string>& parancs, const fs::path& mappa,
             const fs::path& kimenet_elotag, const Korlatok& korlatok, bool /*homokozo*/)
{
    Futas f;
    const fs::path ki_fajl = kimenet_elotag.wstring() + L".ki";
    const fs::path hiba_fajl = kimenet_elotag.wstring() + L".hiba";
    std::wstring sor;
    for (const std::string& a : parancs) {
        sor += (sor.empty() ? L"" : L" ") + Idezve(Szeles(a));
    }
    HANDLE ki = Kimenet(ki_fajl);
    HANDLE hiba = Kimenet(hiba_fajl);
    SECURITY_ATTRIBUTES sa{};
    sa.nLength = sizeof(sa);
    sa.bInheritHandle = TRUE;
    HANDLE be = CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &sa,
                            OPEN_EXISTING, 0, nullptr);
    HANDLE munka = CreateJobObjectW(nullptr, nullptr);
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION korlat{};
    korlat.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE |
                                              JOB_OBJECT_LIMIT_PROCESS_MEMORY |
                                              JOB_OBJECT_LIMIT_DIE_ON_UNHANDLED_EXCEPTION;
    korlat.ProcessMemoryLimit = static_cast<SIZE_T>(korlatok.memoria);
    SetInformationJobObject(munka, JobObjectExtendedLimitInformation, &korlat, sizeof(korlat));

    STARTUPINFOW si{};
    si.cb = sizeof(si);
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdInput = be;
    si.hStdOutput = ki;
    si.hStdError = hiba;
    // No window and no debugger for a program that crashes: a child takes
    // its error mode from the process that starts it.
    static const UINT hibamod [[maybe_unused]] =
        SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX);
    PROCESS_INFORMATION pi{};
    // Started suspended, so that it is in the job before it runs a line.
    const BOOL indult =
        CreateProcessW(nullptr, sor.data(), nullptr, nullptr, TRUE,
                       CREATE_SUSPENDED | CREATE_NO_WINDOW, nullptr, mappa.c_str(), &si, &pi);
    CloseHandle(be);
    CloseHandle(ki);
    CloseHandle(hiba);
    if (!indult) {
        CloseHandle(munka);
        f.elindult = false;
        return f;
    }
    // A process already in a job that allows no other (Windows 7, some
    // terminals) stays out of this one: then it alone is stopped, by hand.
    const bool jobban = AssignProcessToJobObject(munka, pi.hProcess) != 0;
    const auto leallit = [&] {
        if (jobban) {
            TerminateJobObject(munka, 1);
        }
        TerminateProcess(pi.hProcess, 1);
    };
    ResumeThread(pi.hThread);
    CloseHandle(pi.hThread);
    const auto vege = std::chrono::steady_clock::now() +
                      std::chrono::milliseconds(static_cast<long long>(korlatok.masodperc * 1000));
    bool memoria = false;
    while (WaitForSingleObject(pi.hProcess, 10) == WAIT_TIMEOUT) {
        if (Meret(ki_fajl) > korlatok.kimenet || Meret(hiba_fajl) > korlatok.kimenet) {
            f.tul_sok = true;
            leallit();
        } else if (Memoria(pi.hProcess) > korlatok.memoria) {
            memoria = true;
            leallit();
        } else if (std::chrono::steady_clock::now() > vege) {
            f.idotullepes = true;
            leallit();
        }
    }
    DWORD kod = 0;
    GetExitCodeProcess(pi.hProcess, &kod);
    CloseHandle(pi.hProcess);
    CloseHandle(munka);
    f.ki = Beolvas(ki_fajl, korlatok.kimenet + 1);
    f.hiba = Beolvas(hiba_fajl, korlatok.kimenet + 1);
    f.tul_sok = f.tul_sok || f.ki.size() > korlatok.kimenet || f.hiba.size() > korlatok.kimenet;
    if (!f.idotullepes && !f.tul_sok) {
        // An exception's code (0xC0000005 and the like) is not an exit status.
        // Stopped past its memory cap, it is said as the job's cap makes it
        // end: its allocation fails, and it aborts.
        f.osszeomlott = (kod & 0xC0000000U) == 0xC0000000U || kod == 3 || memoria;
        f.kod = static_cast<int>(kod);
    }
    // Cut to the cap, which is no more than what was read: it fits a size_t.
    f.ki.resize(static_cast<std::size_t>(std::min<std::uintmax_t>(f.ki.size(), korlatok.kimenet)));
    f.hiba.resize(
        static_cast<std::size_t>(std::min<std::uintmax_t>(f.hiba.size(), korlatok.kimenet)));
    std::error_code torles;
    fs::remove(ki_fajl, torles);
    fs::remove(hiba_fajl, torles);
    return f;
}

fs::path ProgramMappaja()
{
    std::wstring ut(MAX_PATH, L'\0');
    DWORD n = GetModuleFileNameW(nullptr, ut.data(), static_cast<DWORD>(ut.size()));
    while (n == ut.size()) {
        ut.resize(ut.size() * 2);
        n = GetModuleFileNameW(nullptr, ut.data(), static_cast<DWORD>(ut.size()));
    }
    ut.resize(n);
    return fs::path(ut).parent_path();
}

unsigned long Azonosito()
{
    return GetCurrentProcessId();
}

} // namespace osztaly
