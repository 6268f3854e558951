// What the programs remember on a PC (the teacher's last class, the PC's class folder, aids and
// language): the desktop's own settings, or a folder of its own when the environment names one.
#pragma once

#include <QSettings>
#include <QString>

#include <memory>

namespace contalino {

// The settings of one program of the "Contalino" organisation ("Contalino" for the child's
// program and the PC's aids, "insegnante" for the teacher's window). A person's run uses the
// desktop's store: the registry on Windows, ~/.config and then /etc/xdg elsewhere. When
// CONTALINO_SETTINGS names a folder, the settings are an INI file of that folder alone, with no
// fallback to the system's: each test gives itself one, so tests running side by side (under
// Wine all in one registry) never read each other's last class.
std::unique_ptr<QSettings> openSettings(const QString& application);

}  // namespace contalino
