// The class check's build of a pupil's file with Visual Studio's cl, as a
// teacher in a Developer Command Prompt has it: the very command line that
// osztaly/epites.cpp gives cl, carried out here by the Visual Studio
// stand-in (tests/osztaly/cl over ../shared/msvc/build), and the .exe it
// makes run under Wine. Where the stand-in or its tools are missing, the
// tests skip and say which.
#include "epites.h"
#include "segito.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <string>

namespace {

using osztaly::Beallitasok;
using osztaly::Forditas;
using osztaly::Futas;
using osztaly::Futtat;
using osztaly::Korlatok;
using teszt::ReadFile;
using teszt::TempDir;
using teszt::WriteFile;
namespace fs = std::filesystem;

const fs::path kForras = SZOKERESO_FORRAS;
const fs::path kCl = kForras / "tests" / "osztaly" / "cl";
const fs::path kWine = kForras / "cmake" / "wine";

// No cap on memory: Wine reserves more address space than any cap would let
// through.
Korlatok Boven()
{
    Korlatok k;
    k.masodperc = 400;
    k.kimenet = 4 * 1024 * 1024;
    k.memoria = std::numeric_limits<std::uintmax_t>::max();
    return k;
}

struct Tanulo {
    std::string name;
    std::string fajl;   // in the test class, tests/osztaly/osztaly
    bool lefordul;      // Forditas::sikerult
    unsigned sor;       // the first error's line, where it does not build
    std::string valasz; // its answer on the alma case, where it builds
};

void PrintTo(const Tanulo& t, std::ostream* os)
{
    *os << t.name;
}

// The test's own Wine prefix made and its server started, or stopped; not
// through the runner, whose caps on a file's size a new prefix exceeds.
void Wine(const std::string& mit)
{
    const std::string parancs =
        "'" + kWine.string() + "' " + mit + " '" + std::string(OSZTALY_WINE_PREFIX) + "'";
    ASSERT_EQ(std::system(parancs.c_str()), 0) << parancs; // NOLINT(cert-env33-c): the test's own
}

// A pupil's file built as the class check builds it with --fordito cl.
class ClForditas : public testing::TestWithParam<Tanulo> {
protected:
    static void SetUpTestSuite()
    {
        TempDir tmp;
        hiany_ = new std::string(
            Futtat({kCl.string(), "--hianyzik"}, tmp.path(), tmp.path() / "cl", Boven(), false).ki);
        if (hiany_->empty()) {
            Wine("start");
        }
    }

    static void TearDownTestSuite()
    {
        if (hiany_->empty()) {
            Wine("stop");
        }
        delete hiany_;
        hiany_ = nullptr;
    }

    void SetUp() override
    {
        if (!hiany_->empty()) {
            GTEST_SKIP() << *hiany_;
        }
        WriteFile(tmp_.path() / "osztaly.utak", "PROJEKT=" + kForras.string() + "\n");
        fs::create_directories(program());
        fs::copy_file(kForras / "tests" / "osztaly" / "osztaly" / fs::u8path(GetParam().fajl),
                      program() / "main.cpp");
    }

    [[nodiscard]] fs::path program() const { return tmp_.path() / "program"; }

    // The built .exe under Wine, in a folder holding only its t2.txt.
    [[nodiscard]] Futas Fut(const std::string& t2) const
    {
        const fs::path eset = tmp_.path() / "eset";
        fs::create_directories(eset);
        WriteFile(eset / "t2.txt", t2);
        return Futtat(
            {kWine.string(), "run", OSZTALY_WINE_PREFIX, (program() / "szokereso.exe").string()},
            eset, tmp_.path() / "kimenet", Boven(), false);
    }

    [[nodiscard]] Beallitasok Utak() const { return Beallitasok(tmp_.path() / "osztaly.utak"); }

private:
    static std::string* hiany_;
    TempDir tmp_;
};

std::string* ClForditas::hiany_ = nullptr;

TEST_P(ClForditas, AsTheClassCheckBuildsIt)
{
    const Tanulo& t = GetParam();
    const Forditas f = osztaly::Program(Utak(), kCl.string(), program());
    EXPECT_EQ(f.sikerult, t.lefordul) << f.hiba;
    EXPECT_EQ(f.sor, t.sor) << f.hiba;
    if (!t.lefordul) {
        // cl's form, main.cpp(line) or clang-cl's main.cpp(line,column).
        EXPECT_EQ(f.hiba.rfind("main.cpp(" + std::to_string(t.sor), 0), 0U) << f.hiba;
        EXPECT_FALSE(fs::exists(program() / "szokereso.exe"));
        return;
    }
    EXPECT_EQ(f.hiba, "");
    const Futas r = Fut("Az alma nem esik messze a fajatol.\nalma\n");
    EXPECT_EQ(r.kod, 0) << r.hiba;
    EXPECT_EQ(r.ki, t.valasz);
}

INSTANTIATE_TEST_SUITE_P(
    Tanulok, ClForditas,
    testing::Values(Tanulo{"Right", "Kovács Éva.cpp", true, 0, "benne van\r\n"},
                    Tanulo{"PrintsMore", "Takács Levente.cpp", true, 0,
                           "benne van\r\nhossz: 34\r\n"},
                    Tanulo{"DoesNotCompile", "Balogh Máté.cpp", false, 26, ""}),
    teszt::CaseName());

} // namespace
