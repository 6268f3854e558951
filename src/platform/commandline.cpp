#include "platform/commandline.h"

#include <QCoreApplication>

#include <cstdio>
#include <optional>
#include <cstring>

namespace contalino {

const char* const kOptions = QT_TRANSLATE_NOOP("contalino",
                                               "Opzioni:\n"
                                               "  -h, --help     mostra questo aiuto ed esce\n"
                                               "      --version  mostra la versione ed esce\n");

bool answerHelpOrVersion(int argc, char** argv, const char* program, const char* version, const char* help,
                         const std::function<void()>& chooseLanguage) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::optional<QCoreApplication> app;
            if (!QCoreApplication::instance()) app.emplace(argc, argv);
            if (chooseLanguage) chooseLanguage();
            std::printf("%s\n%s", QCoreApplication::translate("contalino", help).toUtf8().constData(),
                        QCoreApplication::translate("contalino", kOptions).toUtf8().constData());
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
