/*
 * Steps cameras through their preset lists, one pass a second on its own thread. resetTour() and
 * armTour() reload the dwell time and go back to step 0; runPass() counts it down and moves on.
 * The constructor leaves m_run at 0, so it must be set before start() or run() ends at once.
 */
#include "tptztourth.h"

#include "tdvrapi_p.h"

#include <QDebug>

#include <cstring>

TPtztourth::TPtztourth(QObject *parent)
    : QThread(parent)
    , m_run(0)
{
    memset(m_tour, 0, sizeof m_tour);
}

int TPtztourth::dwellOf(int ch)
{
    const PropPreset *preset = workGroup<PropPreset>(IDX_PROP_PRESET);
    return g_config->getvaluefromindex(IDX_DATA_PTZ_DWELL, preset->data[ch].dur);
}

void TPtztourth::resetTour(int ch)
{
    std::lock_guard<std::mutex> lock(m_lock);
    forChannels(ch, [this](int i) {
        PtzTourRec &rec = m_tour[i];
        rec.active = 0;
        rec.step = 0;
        rec.dwell = dwellOf(i);
        rec.left = rec.dwell;
    });
}

void TPtztourth::armTour(int ch)
{
    std::lock_guard<std::mutex> lock(m_lock);
    forChannels(ch, [this](int i) {
        PtzTourRec &rec = m_tour[i];
        if (rec.driver <= 0)
            return;
        rec.dwell = dwellOf(i);
        rec.left = rec.dwell;
        rec.step = 0;
        // Only ever sets active; with the switch off, runPass() skips the camera anyway.
        if (rec.tourOn)
            rec.active = 1;
    });
}

void TPtztourth::stopAll()
{
    m_run = 0;
    resetTour(-1);
}

void TPtztourth::runPass()
{
    const int numSteps = int(sizeof m_tour[0].steps / sizeof m_tour[0].steps[0]);
    const int videos = TDVRAPI::numVideos();
    int held[PROP_MAX_CH];
    g_api.readPtzHolds(held);
    std::lock_guard<std::mutex> lock(m_lock);
    for (int i = 0; i < videos && i < PROP_MAX_CH; ++i) {
        if (held[i] >= 1)
            continue;
        PtzTourRec &rec = m_tour[i];
        qDebug("TPtzthread::run i:%d act:%d on:%d", i, rec.active, rec.tourOn);
        if (!rec.active || !rec.tourOn)
            continue;
        const int step = qBound(0, rec.step, numSteps - 1);
        // left equals dwell only in a step's first second. Stored presets count from 1, the
        // command from 0: 5 is sent as 4.
        if (rec.left == rec.dwell && rec.steps[step] >= 1)
            DalPtzPreset(rec.addr, PTZ_PRESET_GOTO, rec.steps[step] - 1);
        // With dwell 3 the third pass advances. For steps 5, 8, 0 the tour goes from step 1 back
        // to 0, as steps[2] is below 1.
        if (--rec.left <= 0) {
            rec.step = step + 1;
            rec.left = rec.dwell;
            if (rec.step >= numSteps || rec.steps[rec.step] < 1)
                rec.step = 0;
        }
        qDebug("=======ptz thread run[%d]=%d==========", i, rec.step);
    }
}

void TPtztourth::run()
{
    while (m_run) {
        runPass();
        msleep(1000);
    }
    qDebug("TPtztourth::run exit");
}
