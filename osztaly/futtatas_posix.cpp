// Linux and macOS: each program in its own process group, with rlimits on
// its memory, its CPU time and the size of any file it writes (its outputs
// go to files, so that caps them too), killed at the wall-clock limit.
// Where bubblewrap runs, the program sees nothing but its folder, the
// system's read-only files and an empty /tmp, with no network.
#include "futtatas.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <csignal>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

namespace osztaly {

namespace {

std::string Beolvas(const fs::path& fajl, std::uintmax_t legfeljebb)
{
    std::ifstream be(fajl, std::ios::binary);
    std::string t;
    t.resize(static_cast<std::size_t>(legfeljebb));
    be.read(t.data(), static_cast<std::streamsize>(legfeljebb));
    t.resize(static_cast<std::size_t>(be.gcount()));
    return t;
}

// Where bwrap is on PATH, or empty.
std::string BwrapUtja()
{
    const char* path = std::getenv("PATH");
    std::stringstream mappak(path == nullptr ? "/usr/bin:/bin" : path);
    std::string mappa;
    while (std::getline(mappak, mappa, ':')) {
        const fs::path jelolt = fs::path(mappa) / "bwrap";
        if (!mappa.empty() && access(jelolt.c_str(), X_OK) == 0) {
            return jelolt.string();
        }
    }
    return "";
}

// The sandbox's command line in front of the program: the system's files
// read-only, the program's folder as /munka, the program itself read-only.
std::vector<std::string> BwrapParancs(const std::string& bwrap,
                                      const std::vector<std::string>& parancs,
                                      const fs::path& mappa)
{
    std::vector<std::string> a = {bwrap,           "--unshare-all", "--die-with-parent",
                                  "--new-session", "--ro-bind",     "/usr",
                                  "/usr",          "--proc",        "/proc",
                                  "--dev",         "/dev",          "--tmpfs",
                                  "/tmp"};
    for (const char* gyoker : {"/bin", "/sbin", "/lib", "/lib32", "/lib64", "/etc"}) {
        std::error_code hiba;
        const fs::file_status st = fs::symlink_status(gyoker, hiba);
        if (hiba || !fs::exists(st)) {
            continue;
        }
        if (fs::is_symlink(st)) {
            a.insert(a.end(), {"--symlink", fs::read_symlink(gyoker, hiba).string(), gyoker});
        } else if (std::string(gyoker) != "/etc") {
            a.insert(a.end(), {"--ro-bind", gyoker, gyoker});
        }
    }
    a.insert(a.end(),
             {"--ro-bind", fs::absolute(parancs[0]).string(), "/program/futtatott", "--bind",
              fs::absolute(mappa).string(), "/munka", "--chdir", "/munka", "/program/futtatott"});
    a.insert(a.end(), parancs.begin() + 1, parancs.end());
    return a;
}

void Korlatoz(int mi, rlim_t mennyi)
{
    rlimit r{};
    r.rlim_cur = mennyi;
    r.rlim_max = mennyi;
    setrlimit(mi, &r);
}

// In the child: its outputs to the files, its limits set, the program run.
[[noreturn]] void Gyerek(std::vector<char*>& argv, const fs::path& mappa, const fs::path& ki_fajl,
                         const fs::path& hiba_fajl, const Korlatok& korlatok)
{
    setpgid(0, 0);
    const int be = open("/dev/null", O_RDONLY);
    const int ki = open(ki_fajl.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int hiba = open(hiba_fajl.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (be < 0 || ki < 0 || hiba < 0 || chdir(mappa.c_str()) != 0) {
        _exit(127);
    }
    dup2(be, 0);
    dup2(ki, 1);
    dup2(hiba, 2);
    // One more byte than the cap: a program that reaches it is told.
    Korlatoz(RLIMIT_FSIZE, static_cast<rlim_t>(korlatok.kimenet + 1));
    Korlatoz(RLIMIT_AS, static_cast<rlim_t>(korlatok.memoria));
    Korlatoz(RLIMIT_CPU, static_cast<rlim_t>(korlatok.masodperc) + 1);
    Korlatoz(RLIMIT_CORE, 0);
    execvp(argv[0], argv.data());
    _exit(127);
}

// Waits for the child, and kills its whole group at the time limit; its
// wait status.
int Var(pid_t pid, double masodperc, bool& idotullepes)
{
    const auto vege = std::chrono::steady_clock::now() +
                      std::chrono::milliseconds(static_cast<long>(masodperc * 1000));
    int allapot = 0;
    auto var = std::chrono::milliseconds(1);
    while (waitpid(pid, &allapot, WNOHANG) != pid) {
        if (std::chrono::steady_clock::now() > vege) {
            idotullepes = true;
            kill(-pid, SIGKILL);
            kill(pid, SIGKILL);
            waitpid(pid, &allapot, 0);
            break;
        }
        std::this_thread::sleep_for(var);
        var = std::min(var * 2, std::chrono::milliseconds(20));
    }
    return allapot;
}

// How the program ended, from its wait status; bwrap passes a signal's
// death on as 128 + the signal.
void Befejezes(int allapot, bool bwrap, Futas& f)
{
    int jel = 0;
    if (WIFSIGNALED(allapot)) {
        jel = WTERMSIG(allapot);
    } else if (WIFEXITED(allapot)) {
        f.kod = WEXITSTATUS(allapot);
        if (bwrap && f.kod > 128 && f.kod < 128 + 65) {
            jel = f.kod - 128;
        }
        f.elindult = f.kod != 127 || !f.hiba.empty() || !f.ki.empty();
    }
    if (jel == SIGXFSZ) {
        f.tul_sok = true;
    } else if (jel == SIGXCPU) {
        f.idotullepes = true;
    } else if (jel != 0) {
        f.osszeomlott = true;
    }
}

} // namespace

std::string Homokozo()
{
    static const std::string nev = [] {
        const std::string bwrap = BwrapUtja();
        if (bwrap.empty()) {
            return std::string();
        }
        // Tried once on a program every system has: user namespaces may be
        // turned off, and then bwrap is there but cannot run anything.
        const fs::path proba =
            fs::temp_directory_path() / ("osztaly-bwrap-" + std::to_string(getpid()));
        fs::create_directories(proba / "munka");
        const std::vector<std::string> parancs =
            BwrapParancs(bwrap, {"/bin/sh", "-c", "echo ok"}, proba / "munka");
        const Futas b = Futtat(parancs, proba / "munka", proba / "bwrap", Korlatok{10.0}, false);
        std::error_code hiba;
        fs::remove_all(proba, hiba);
        return b.kod == 0 && b.ki == "ok\n" ? std::string("bubblewrap") : std::string();
    }();
    return nev;
}

Futas Futtat(const std::vector<std::string>& parancs0, const fs::path& mappa,
             const fs::path& kimenet_elotag, const Korlatok& korlatok, bool homokozo)
{
    std::vector<std::string> parancs = parancs0;
    if (homokozo && !Homokozo().empty()) {
        parancs = BwrapParancs(BwrapUtja(), parancs0, mappa);
    }
    const fs::path ki_fajl = kimenet_elotag.string() + ".ki";
    const fs::path hiba_fajl = kimenet_elotag.string() + ".hiba";
    std::vector<char*> argv;
    argv.reserve(parancs.size() + 1);
    std::transform(parancs.begin(), parancs.end(), std::back_inserter(argv),
                   [](std::string& a) { return a.data(); });
    argv.push_back(nullptr);

    Futas f;
    const pid_t pid = fork();
    if (pid < 0) {
        f.elindult = false;
        return f;
    }
    if (pid == 0) {
        Gyerek(argv, mappa, ki_fajl, hiba_fajl, korlatok);
    }
    setpgid(pid, pid);
    const int allapot = Var(pid, korlatok.masodperc, f.idotullepes);
    // Whatever the program left running in its group goes with it.
    kill(-pid, SIGKILL);
    f.ki = Beolvas(ki_fajl, korlatok.kimenet + 1);
    f.hiba = Beolvas(hiba_fajl, korlatok.kimenet + 1);
    f.tul_sok = f.ki.size() > korlatok.kimenet || f.hiba.size() > korlatok.kimenet;
    if (!f.idotullepes) {
        Befejezes(allapot, homokozo && !Homokozo().empty(), f);
    }
    if (f.tul_sok) {
        f.osszeomlott = false;
    }
    // Cut to the cap, which is no more than what was read: it fits a size_t.
    f.ki.resize(static_cast<std::size_t>(std::min<std::uintmax_t>(f.ki.size(), korlatok.kimenet)));
    f.hiba.resize(
        static_cast<std::size_t>(std::min<std::uintmax_t>(f.hiba.size(), korlatok.kimenet)));
    std::error_code hiba;
    fs::remove(ki_fajl, hiba);
    fs::remove(hiba_fajl, hiba);
    return f;
}

fs::path ProgramMappaja()
{
    std::error_code hiba;
    const fs::path sajat = fs::read_symlink("/proc/self/exe", hiba);
    return hiba ? fs::current_path() : sajat.parent_path();
}

unsigned long Azonosito()
{
    return static_cast<unsigned long>(getpid());
}

} // namespace osztaly
