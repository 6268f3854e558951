/*
 * Scans the arguments in order and answers the first help or version request on standard output,
 * leaving the exit to the caller.
 */
#include "platform/commandline.h"

#include <cstdio>
#include <cstring>

namespace contalino {

bool answerHelpOrVersion(int argc, char** argv, const char* program, const char* version, const char* help) {
    // Starts at 1 because argv[0] names the program itself; other arguments are passed over
    // without an error.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::printf("%s\n"
                        "Opzioni:\n"
                        "  -h, --help     mostra questo aiuto ed esce\n"
                        "      --version  mostra la versione ed esce\n",
                        help);
            return true;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("%s %s\n", program, version);
            return true;
        }
    }
    return false;
}

}  // namespace contalino
