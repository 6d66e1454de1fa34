#ifndef TSTARTUPREPORT_H
#define TSTARTUPREPORT_H

#include <QByteArray>
#include <QRegion>
#include <QSize>

// Start-up measurements, for the start-up benchmark.  With
// DVR_REPORT_STARTUP=1 (or the older DVR_REPORT_FIRST_PAINT=1) in the
// environment the recorder writes on stdout, each on a line of its own with
// the monotonic clock:
//   "startup <event> monotonic_ns:N" for the main window's first show, its
//     first painted frame (followed by " size:WxH", the window's size), its
//     first frame that covers the whole screen of the configured output
//     resolution ("first full-screen paint", followed by the screen's size),
//     the end of its windows' construction and the first key the main
//     window took;
//   "startup stall ms:X monotonic_ns:N" each time the GUI thread answers a
//     probe later than ever before after the first frame: X is how long the
//     probe waited, N when it was answered.
// From the first show on, a watcher thread presses a key of the unit (Left,
// which the live view ignores) through the desktop's device input every
// 10 ms until the main window takes one.  Without the variable nothing of
// this runs.
namespace StartupReport {

bool enabled();
// Writes "startup <event> monotonic_ns:N" once per event name, with
// " <detail>" after it when one is given.
void mark(const char *event, const QByteArray &detail = QByteArray());
// The main window was shown: the key presses start.
void shown();
// The main window painted `region` at the window size `window`: its first
// frame starts the stall probes.
void painted(const QRegion &region, QSize window);
// The main window took a key: the key presses end.
void keyTaken();

} // namespace StartupReport

#endif
