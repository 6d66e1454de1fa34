#ifndef TMAINAPP_H
#define TMAINAPP_H

#include <functional>

#include "propgroups.h"

class TBackgrnd;
class TTestWnd;

// The program's start-up and exit.  main() only calls TMainApp::run; the
// steps after the Qt application exists are reachable on their own so that
// they can be run against an application made elsewhere.
namespace TMainApp {

// The two exit actions that end the unit's life after the event loop.
struct ExitHooks {
    // Starts the firmware upgrade tool in the background.
    std::function<void()> startUpgrade;
    // Waits for the power to go off; on the unit it never returns.
    std::function<void()> waitPowerOff;
};

// The hooks in use; the defaults are the unit's own actions.
ExitHooks &exitHooks();

// The whole program: detach when asked, factory defaults, device library,
// Qt application, then runUi.  0 in the parent of a detached start.
int run(int argc, char **argv);

// Removes the temporary files that interrupted writes left in "/dvr",
// "/tmp" and "/var/volatile"; run before anything is written there.
void removeStaleTemps();

// Creates g_default on "/dvr/default.conf" and loads the factory defaults
// into the record that the configuration model keeps for the whole run.
const PropDefault *loadDefaults();

// With the Qt application made: device description, configuration, skin
// (decoded on a worker thread), text catalogue, then the recorder or, on a
// board without "/dvr/board_ok.txt", the factory board test, each with the
// fonts and the style; the recorder loads these, and selects its language,
// once its first frame is out.  The recorder's result is the event loop's;
// the factory mode's is 0.
int runUi(int argc, char **argv, const PropDefault *defaults);

// Deletes the text catalogue, the skin and the configuration model, each
// when it exists: the recorder's clean-up after the event loop.
void deleteObjects();

} // namespace TMainApp

// The factory mode's background and board-test dialog; never deleted.
extern TBackgrnd *g_backgrnd;
extern TTestWnd *g_testWnd;

#endif
