// The class check's runner (osztaly/futtatas_<platform>.cpp) on small
// pupil-like programs (tests/osztaly/programok): each is stopped or let be
// as the check needs, and what it did is said as the page says it. The same
// table runs natively and, in the Windows build, under Wine.
#include "futtatas.h"
#include "segito.h"
#include "utak.h"

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <thread>

namespace {

using osztaly::Futas;
using osztaly::Futtat;
using osztaly::Homokozo;
using osztaly::Korlatok;
using teszt::Line;
using teszt::ReadFile;
using teszt::TempDir;
using teszt::WriteFile;
namespace fs = std::filesystem;

// A test helper's absolute path: under Wine a path from the build is made a
// drive's own.
fs::path ProgramUtja(const std::string& nev)
{
    return fs::absolute(fs::path(teszt::utak::kOsztalyProgramok) / (nev + SZOKERESO_EXE));
}

// How a run ended, in the words the check's page uses for it; the exit
// status only where the program ended on its own.
std::string Vege(const Futas& f)
{
    if (!f.elindult) {
        return "nem indult el";
    }
    std::string v;
    if (f.idotullepes) {
        v += "nem all meg;";
    }
    if (f.osszeomlott) {
        v += "osszeomlik;";
    }
    if (f.tul_sok) {
        v += "vegnelkul ir;";
    }
    return v.empty() ? "kilep " + std::to_string(f.kod) : v;
}

// One program in a folder of its own holding its t2.txt, with a neighbour's
// file beside that folder, which no run may touch.
class Futtatas : public testing::Test {
protected:
    Futtatas()
    {
        fs::create_directories(munka());
        WriteFile(munka() / "t2.txt", "Az alma nem esik messze a fajatol.\nalma\n");
        WriteFile(tmp_.path() / "szomszed.txt", "a szomszede\n");
    }

    [[nodiscard]] fs::path kint() const { return tmp_.path(); }
    [[nodiscard]] fs::path munka() const { return tmp_.path() / "munka"; }

    [[nodiscard]] Futas Fut(const std::string& program, const Korlatok& k) const
    {
        return Futtat({ProgramUtja(program).string()}, munka(), tmp_.path() / "kimenet", k, true);
    }

    // The outputs caught beside the folder are gone, the neighbour's file
    // is as it was, and the program's folder still holds its t2.txt.
    void NemValtozott() const
    {
        EXPECT_EQ(Kint(), "munka;szomszed.txt;");
        EXPECT_EQ(ReadFile(munka() / "t2.txt"), "Az alma nem esik messze a fajatol.\nalma\n");
    }

    // What the folder above the program's holds after its run, by name.
    [[nodiscard]] std::string Kint() const
    {
        std::set<std::string> nevek;
        for (const fs::directory_entry& e : fs::directory_iterator(tmp_.path())) {
            nevek.insert(e.path().filename().string());
        }
        std::string t;
        for (const std::string& n : nevek) {
            t += n + ";";
        }
        return t;
    }

private:
    TempDir tmp_;
};

struct Program {
    std::string name;
    std::string program;
    Korlatok korlatok;
    std::string vege;   // Vege() of its run
    std::string kezdet; // how its output begins
    std::size_t hossz;  // its output's length
};

// The case's name in a failure's message, not its bytes.
void PrintTo(const Program& p, std::ostream* os)
{
    *os << p.name;
}

Korlatok Kiszabva(double masodperc, std::uintmax_t kimenet, std::uintmax_t memoria)
{
    Korlatok k;
    k.masodperc = masodperc;
    k.kimenet = kimenet;
    k.memoria = memoria;
    return k;
}

// Time enough for a slow start (Wine's), where the program is to end.
constexpr double kBoven = 30.0;
constexpr std::uintmax_t kKimenet = std::uintmax_t{64} * 1024;
constexpr std::uintmax_t kMemoria = 256ULL * 1024 * 1024;

class FuttatasTabla : public Futtatas, public testing::WithParamInterface<Program> {};

TEST_P(FuttatasTabla, EndsAsSaid)
{
    const Program& p = GetParam();
    const Futas f = Fut(p.program, p.korlatok);
    EXPECT_EQ(Vege(f), p.vege);
    EXPECT_EQ(f.ki.substr(0, p.kezdet.size()), p.kezdet);
    EXPECT_EQ(f.ki.size(), p.hossz);
    NemValtozott();
}

INSTANTIATE_TEST_SUITE_P(
    Programok, FuttatasTabla,
    testing::Values(Program{"Answers", "valaszol", Kiszabva(kBoven, kKimenet, kMemoria), "kilep 0",
                            Line("benne van"), Line("benne van").size()},
                    Program{"LoopsForever", "vegtelen", Kiszabva(1.0, kKimenet, kMemoria),
                            "nem all meg;", "", 0},
                    Program{"Crashes", "osszeomlik", Kiszabva(kBoven, kKimenet, kMemoria),
                            "osszeomlik;", "benne", 5},
                    Program{"PrintsWithoutEnd", "vegtelen_kiiras",
                            Kiszabva(kBoven, kKimenet, kMemoria), "vegnelkul ir;",
                            Line("benne van"), kKimenet},
                    // Its memory runs out at the cap, long before its own 2 GiB bound.
                    Program{"AllocatesWithoutEnd", "memoria", Kiszabva(kBoven, kKimenet, kMemoria),
                            "osszeomlik;", "", 0}),
    teszt::CaseName());

// A program stopped at the time limit takes with it the program it started.
TEST_F(Futtatas, StoppedWithWhatItStarted)
{
    const Futas f = Fut("gyerekkel", Kiszabva(3.0, kKimenet, kMemoria));
    EXPECT_EQ(Vege(f), "nem all meg;");
    ASSERT_TRUE(fs::exists(munka() / "el.txt")) << "the started copy never ran";
    // A sandbox's programs end as it is torn down, a moment after the run
    // returns: el.txt is to stop growing within a few seconds at most.
    std::string elotte = ReadFile(munka() / "el.txt");
    bool megallt = false;
    for (int k = 0; k < 10 && !megallt; ++k) {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        const std::string most = ReadFile(munka() / "el.txt");
        megallt = most == elotte;
        elotte = most;
    }
    EXPECT_TRUE(megallt) << "the started copy still runs";
}

// A program that deletes its t2.txt and writes files: its own folder is its
// to change, and where the platform gives a sandbox nothing above it is.
TEST_F(Futtatas, FilesOnlyInItsOwnFolder)
{
    const Futas f = Fut("fajlok", Kiszabva(kBoven, kKimenet, kMemoria));
    EXPECT_EQ(Vege(f), "kilep 0");
    EXPECT_FALSE(fs::exists(munka() / "t2.txt"));
    EXPECT_EQ(ReadFile(munka() / "sajat.txt"), Line("sajat"));
    if (Homokozo().empty()) {
        GTEST_SKIP() << "no sandbox on this system, only the limits: a program may write beside "
                        "its folder (its folder is a temporary one, never the teacher's)";
    }
    EXPECT_EQ(Kint(), "munka;szomszed.txt;");
    EXPECT_EQ(ReadFile(kint() / "szomszed.txt"), "a szomszede\n");
}

} // namespace
