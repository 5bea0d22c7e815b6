// What the program writes, caught while it runs; its input emptied.
#ifndef SZOKERESO_KIMENET_H
#define SZOKERESO_KIMENET_H

#include "nem_tekerheto.h"
#include "rogzito.h"

#include <cstddef>
#include <ios>
#include <iostream>
#include <sstream>
#include <streambuf>
#include <string>

namespace kovetes::belso {

// A stream buffer that keeps what the program writes and tells the
// recorder of each write as it happens. It has no buffer of its own, so no
// write waits for a flush.
class Kimenetfigyelo : public NemTekerheto {
public:
    [[nodiscard]] const std::string& Szoveg() const { return szoveg_; }

protected:
    int_type overflow(int_type c) override
    {
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            Kiiras();
            szoveg_ += traits_type::to_char_type(c);
        }
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override
    {
        if (n > 0) {
            Kiiras();
            szoveg_.append(s, static_cast<std::size_t>(n));
        }
        return n;
    }

private:
    std::string szoveg_;
};

// The program's output streams turned to strings while it runs, and back;
// its input has nothing to give, so that a read of its own ends at once
// instead of waiting on the console (its reader gives it the bytes).
class Elfogas {
public:
    Elfogas()
        : ki_(std::cout.rdbuf(&kimenet_)), hiba_(std::cerr.rdbuf(&hibakimenet_)),
          naplo_(std::clog.rdbuf(&hibakimenet_)), be_(std::cin.rdbuf(ures_.rdbuf())),
          jelzok_(std::cout.flags())
    {
    }
    Elfogas(const Elfogas&) = delete;
    Elfogas& operator=(const Elfogas&) = delete;
    Elfogas(Elfogas&&) = delete;
    Elfogas& operator=(Elfogas&&) = delete;
    ~Elfogas()
    {
        std::cout.rdbuf(ki_);
        std::cerr.rdbuf(hiba_);
        std::clog.rdbuf(naplo_);
        std::cin.rdbuf(be_);
        std::cin.clear();
        std::cout.flags(jelzok_);
        std::cout.clear();
        std::cerr.clear();
    }
    [[nodiscard]] std::string Kimenet() const { return kimenet_.Szoveg(); }
    [[nodiscard]] std::string Hibakimenet() const { return hibakimenet_.Szoveg(); }

private:
    Kimenetfigyelo kimenet_;
    Kimenetfigyelo hibakimenet_;
    std::istringstream ures_;
    std::streambuf* ki_;
    std::streambuf* hiba_;
    std::streambuf* naplo_;
    std::streambuf* be_;
    std::ios::fmtflags jelzok_;
};

} // namespace kovetes::belso

#endif
