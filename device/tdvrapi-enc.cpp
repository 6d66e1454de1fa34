// Recording encoder start and stop, the time-stamp setting, and the camera
// signal table.
#include "tdvrapi.h"

#include "tdvrapi_p.h"

#include <QDebug>

#include <cstdio>
#include <cstring>

// The remote client receives the table as stored.
static_assert(sizeof(TDVRAPI::m_camSignal) == 1216, "camera signal table");

// The stamp format is sent before the encoder starts. The start result is only logged, and checkSd
// runs even after a failure.
void TDVRAPI::encStart()
{
    setTimestamp();
    const int result = DalEncrStart();
    qDebug("DalEncrStart => %d", result);
    checkSd();
}

void TDVRAPI::encStop()
{
    DalEncrStop();
}

void TDVRAPI::setTimestamp()
{
    // With the schedule on, the flag comes from the group settings, otherwise from the plain
    // record settings. Any nonzero value is sent as 1, so stamp on, third date format and first
    // time format give "1 2 0".
    const int stamp = workGroup<PropSchedule>(IDX_PROP_SCHEDULE)->on
        ? workGroup<PropGroup>(IDX_PROP_GROUP)->timestamp
        : workGroup<PropRecord>(IDX_PROP_RECORD)->timestamp;
    const PropDtForm *form = workGroup<PropDtForm>(IDX_PROP_DTFORM);
    // The settings keep these as read: a flag, and the indexes of the date
    // (3 choices) and time (2 choices) formats, else the first choice.
    const int date = form->date >= 0 && form->date < 3 ? form->date : 0;
    const int time = form->time == 1 ? 1 : 0;
    char text[48];
    snprintf(text, sizeof text, "%d %d %d", stamp ? 1 : 0, date, time);
    DalCmd("timestamp", text, 0);
}

void TDVRAPI::checkCamera()
{
    readCamSignals(m_camSignal);
}

void TDVRAPI::readCamSignals(CamSignal table[PROP_MAX_CH])
{
    // The parameter is really a pointer, so the size is spelled out. Clearing the full table
    // leaves zeros for channels beyond numVideos.
    memset(table, 0, sizeof(CamSignal) * PROP_MAX_CH);
    const int videos = numVideos();
    for (int ch = 0; ch < videos; ++ch) {
        VinInfo vin;
        memset(&vin, 0, sizeof vin);
        getVinInfo(ch, &vin);
        CamSignal &s = table[ch];
        s.width = vin.width;
        s.height = vin.height;
        // Width and height stay as reported even without a picture; only the text and vridx are
        // fixed.
        if (vin.novideo) {
            qstrncpy(s.text, "No Video", sizeof s.text);
            s.vridx = 0;
            continue;
        }
        // The rate is truncated, so 29.97 is shown as 29.
        const int fps = int(vin.fps);
        qDebug("checkCamera.. ch:%d vridx:%d prog:%d fps:%.1f", ch, vin.vridx, vin.progressive, vin.fps);
        s.vridx = vin.vridx;
        const char scan = vin.progressive ? 'P' : 'I';
        // These two widths are named by their rate, not their size. Sizes without a case of their
        // own are written out, for example "704x480I30".
        if (vin.width == 944 || vin.width == 960)
            qstrncpy(s.text, isNtscRate(vin.fps) ? "NTSC" : "PAL", sizeof s.text);
        else if (vin.width == 1920 && vin.height == 1080)
            snprintf(s.text, sizeof s.text, "1080%c%d", scan, fps);
        else if (vin.width == 1280 && vin.height == 720)
            snprintf(s.text, sizeof s.text, "720%c%d", scan, fps);
        else
            snprintf(s.text, sizeof s.text, "%dx%d%c%d", vin.width, vin.height, scan, fps);
    }
}
