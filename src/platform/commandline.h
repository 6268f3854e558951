// The options every program of the package answers before it opens a window or needs a display:
// --help (-h) and --version.
#pragma once

#include <functional>

namespace contalino {

// Prints the help (whose text ends with the common options) or "<program> <version>" when the
// command line asks for it; true when it did, and the program should end. The help is shown in
// the language `chooseLanguage` puts the texts in (it runs with a QCoreApplication): `help` is
// the Italian text, marked for the translations with QT_TRANSLATE_NOOP("contalino", ...).
bool answerHelpOrVersion(int argc, char** argv, const char* program, const char* version, const char* help,
                         const std::function<void()>& chooseLanguage = {});

}  // namespace contalino
