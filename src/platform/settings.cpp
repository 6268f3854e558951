// The settings store: the desktop's, or an INI file in the folder CONTALINO_SETTINGS names.
#include "platform/settings.h"

#include "platform/paths.h"

namespace contalino {

std::unique_ptr<QSettings> openSettings(const QString& application) {
    const QString organisation = QStringLiteral("Contalino");
    if (const std::filesystem::path folder = pathFromEnvironment("CONTALINO_SETTINGS"); !folder.empty())
        return std::make_unique<QSettings>(textOf(folder / pathOf(organisation) / pathOf(application + QStringLiteral(".ini"))),
                                           QSettings::IniFormat);
    return std::make_unique<QSettings>(organisation, application);
}

}  // namespace contalino
