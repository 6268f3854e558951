// Pictures stored with the screen designs (compiled-in resources).
#pragma once

#include <QString>

namespace contalino::designs {

// ":/designs/<name>.png" for avvio, percorso, esercitati, esci, indietro, avanti, si, no,
// riascolta, icona, creatura, cursore, ricomincia, conferma.
QString picture(const char* name);

}  // namespace contalino::designs
