// Fuzzes the file reader: arbitrary bytes go into a file, and what
// AdatokFajlbol returns must match a direct model of the format.
#include "segedfvk.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace {

// Reads one line the way the reader must: from pos up to a line feed (one CR
// right before it dropped) or the end of the data. A read happens only while
// every earlier line ended in a line feed; it then replaces line, even with
// nothing.
void ModelLine(const std::string& data, std::size_t& pos, bool& more, std::string& line)
{
    if (!more) {
        return;
    }
    const std::size_t end = data.find('\n', pos);
    if (end == std::string::npos) {
        line = data.substr(pos);
        more = false;
        return;
    }
    line = data.substr(pos, end - pos);
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    pos = end + 1;
}

std::string FilePath()
{
    // One file per fuzzing process, so parallel jobs do not share it.
    return (std::filesystem::temp_directory_path() /
            ("szokereso-olvaso-fuzz-" + std::to_string(::getpid()) + ".txt"))
        .string();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::string file = FilePath();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    // The text is always read (an empty file gives an empty text); the word
    // is read only when the text ended in a line feed, else it keeps what it
    // held.
    std::string expectedText = "regi szoveg";
    std::string expectedWord = "regi szo";
    std::size_t pos = 0;
    bool more = true;
    ModelLine(bytes, pos, more, expectedText);
    ModelLine(bytes, pos, more, expectedWord);

    std::string text = "regi szoveg";
    std::string word = "regi szo";
    if (!AdatokFajlbol(file, text, word) || text != expectedText || word != expectedWord) {
        std::abort();
    }
    return 0;
}
