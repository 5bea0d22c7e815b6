// When a Windows program waits for Enter before it ends: only in a console
// window of its own, and only when that window is both its input and its
// output. The Windows calls that give the three facts are thin; here is the
// decision, on every system.
#include "bezaras.h"
#include "segito.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct StartCase {
    const char* name;
    unsigned long consoleProcesses; // GetConsoleProcessList: the program and the rest
    bool stdinConsole;
    bool stdoutConsole;
    bool waits;
};

class BezarasTest : public testing::TestWithParam<StartCase> {};

TEST_P(BezarasTest, WaitsOnlyInAWindowOfItsOwn)
{
    const StartCase& c = GetParam();
    EXPECT_EQ(VarjonEnterre(c.consoleProcesses, c.stdinConsole, c.stdoutConsole), c.waits);
}

INSTANTIATE_TEST_SUITE_P(
    Starts, BezarasTest,
    testing::Values(
        // File Explorer makes a console for the program alone.
        StartCase{"DoubleClick", 1, true, true, true},
        // cmd, PowerShell, a .bat file, Visual Studio's Ctrl+F5 (cmd /c ... & pause),
        // Code::Blocks' runner, VS Code's terminal: the console is shared.
        StartCase{"FromCommandPrompt", 2, true, true, false},
        StartCase{"FromScriptInPrompt", 3, true, true, false},
        // No console at all (a service, a GUI parent with pipes).
        StartCase{"NoConsole", 0, false, false, false},
        StartCase{"NoConsoleCountOnly", 0, true, true, false},
        // A window of its own, but nobody to read or to press Enter there.
        StartCase{"OwnWindowOutputRedirected", 1, true, false, false},
        StartCase{"OwnWindowInputRedirected", 1, false, true, false},
        StartCase{"OwnWindowBothRedirected", 1, false, false, false},
        StartCase{"PromptOutputRedirected", 2, true, false, false}),
    teszt::CaseName());

TEST(BezarasUzenetTest, OneUnaccentedLine)
{
    const std::string uzenet = BEZARAS_UZENET;
    EXPECT_EQ(uzenet, "Nyomj Entert a bezarashoz.");
}

} // namespace
