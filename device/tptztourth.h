#ifndef TPTZTOURTH_H
#define TPTZTOURTH_H

// The PTZ tour thread: while any camera tours, once a second it moves each
// touring camera to the preset of its current step and advances the steps.
// One instance, owned by g_api.  The GUI and apply threads change the tour
// records while it runs: every access to them holds m_lock.

#include "tdvrapi.h"

#include <QAtomicInt>
#include <QThread>

#include <mutex>

// The tour of one camera: 156 bytes.
struct PtzTourRec {
    int driver;        // driver index, 0 or less: no tour
    int active;        // armed
    int tourOn;        // the camera's tour switch
    int addr;          // PTZ bus address
    int dwell;         // seconds per step
    int steps[32];     // presets of the valid tour steps in order, then 0
    int step;          // current step
    int left;          // seconds left on the current step
};
static_assert(sizeof(PtzTourRec) == 156, "PtzTourRec");

class TPtztourth : public QThread
{
    Q_OBJECT
public:
    explicit TPtztourth(QObject *parent = nullptr);

    // Channel ch, or every camera when ch < 0.
    void resetTour(int ch);
    void armTour(int ch);
    // Ends the loop after its current pass and resets every camera.
    void stopAll();

    // Calls fn(i) for camera ch, or for every camera when ch < 0; a channel
    // beyond the 16 tours is skipped.
    template <class F>
    static void forChannels(int ch, F fn);
    // Step time of camera ch: the PRESET dwell choice in seconds.
    static int dwellOf(int ch);

    // One second of every tour: the first second of a step moves the camera
    // to the step's preset, the last one advances the step.  A camera held
    // by an alarm preset or a remote client keeps its place.
    void runPass();

    PtzTourRec m_tour[PROP_MAX_CH];
    std::mutex m_lock;                 // guards m_tour
    QAtomicInt m_run;

protected:
    void run() override;
};

template <class F>
void TPtztourth::forChannels(int ch, F fn)
{
    if (ch >= PROP_MAX_CH)
        return;
    const int first = ch < 0 ? 0 : ch;
    const int end = ch < 0 ? TDVRAPI::numVideos() : ch + 1;
    for (int i = first; i < end; ++i)
        fn(i);
}

#endif
