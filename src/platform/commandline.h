// The options every program of the package answers before it opens a window or needs a display:
// --help (-h) and --version.
#pragma once

namespace contalino {

// Prints the help (whose text ends with the common options) or "<program> <version>" when the
// command line asks for it; true when it did, and the program should end.
bool answerHelpOrVersion(int argc, char** argv, const char* program, const char* version, const char* help);

}  // namespace contalino
