// A stream buffer that cannot be wound back: the console, the program's
// captured output, a line being watched. The library's own base says the
// same; it is written out here, once, because not every runtime exports that
// default (Wine's msvcp140, which the Visual Studio build runs on, lacks it).
#ifndef LEPESENKENT_NEM_TEKERHETO_H
#define LEPESENKENT_NEM_TEKERHETO_H

#include <ios>
#include <streambuf>

class NemTekerheto : public std::streambuf {
protected:
    pos_type seekoff(off_type /*hely*/, std::ios_base::seekdir /*honnan*/,
                     std::ios_base::openmode /*mod*/) override
    {
        return {off_type(-1)};
    }
    pos_type seekpos(pos_type /*hely*/, std::ios_base::openmode /*mod*/) override
    {
        return {off_type(-1)};
    }
};

#endif
