// Ending cleanly when the system asks: a logout or a shutdown sends SIGTERM (or SIGHUP), a
// terminal Ctrl+C sends SIGINT (on Windows: a console's events; a window's log-off and shutdown
// come as Qt's aboutToQuit, which the program answers itself). Each becomes a quit of the event loop, so that everything the
// program holds (a child's lock on a class folder) is given back as on "Esci".
#pragma once

#include <functional>

namespace contalino {

// From now on SIGTERM, SIGHUP and SIGINT call `quit` from the event loop (not from the signal).
void quitOnTerminationSignals(std::function<void()> quit);

// "Esci": the event loop ends and the program with it. In a web browser, where a page cannot
// close its tab, the program gives back what it holds and starts again at its first screen.
void endProgram();

}  // namespace contalino
