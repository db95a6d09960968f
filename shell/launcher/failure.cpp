#include "shell/launcher/failure.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace tarv::launcher {

void fail(std::string_view what, int error)
{
    // The locale's texts only now: loading them costs every start.
    std::setlocale(LC_ALL, "");
    std::string line = "tarv: ";
    line += what;
    if (error != 0) {
        line += ": ";
        line += std::strerror(error);
    }
    line += '\n';
    std::fputs(line.c_str(), stderr);
    std::exit(1);
}

} // namespace tarv::launcher
