// On-screen display pushes (transparency, camera names, time-stamp glyphs,
// the recorder's time stamp) and the monitor and camera colours.
#include "tdvrapi.h"

#include "tdvrapi_p.h"

#include <QAtomicInt>
#include <QDebug>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QMutexLocker>
#include <QPainter>

#include <cstring>

namespace {

// The four colour values in the order the settings keep them: brightness,
// contrast, saturation, hue; pushed as these CSC items.
const int kCscOrder[4] = {CSC_BRIGHT, CSC_CONTRAST, CSC_SAT, CSC_HUE};

// Sets all four items on output 0. The order of `values` has to match kCscOrder entry by entry,
// because index i picks both the value and the CSC item it goes to.
void pushMonitorColour(const PropDisplay *disp)
{
    // The settings keep the values as read; the output takes the slider's
    // range.
    const int values[4] = {disp->bri, disp->con, disp->sat, disp->hue};
    // Only the pushed value is limited: a stored 130 goes out as 100 and a stored -5 as 0, while
    // the settings group stays as it is.
    for (int i = 0; i < 4; ++i)
        DalVoutSetCSC(0, kCscOrder[i], qBound(0, values[i], 100));
}

// The CSC item of a colour item code of the camera-colour preview, -1 for
// another code.
int cscOfColourItem(int color)
{
    // Codes 40 to 43 follow the order of kCscOrder. The -1 for any other code makes colorcontrol
    // return before it touches a camera.
    switch (color) {
    case 40: return CSC_BRIGHT;
    case 41: return CSC_CONTRAST;
    case 42: return CSC_SAT;
    case 43: return CSC_HUE;
    default: return -1;
    }
}

// Any non-zero `copy` selects copy 1, so callers can pass a plain flag. Copy 0 is the edit copy.
const PropColor *colourGroup(int copy)
{
    return static_cast<const PropColor *>(g_config->getgroup(IDX_PROP_COLOR, copy ? 1 : 0));
}

// Kept here rather than read back from the board, and atomic so that toggles from different
// threads do not lose a step.
QAtomicInt g_hddErrorLed;   // the disk-error lamp, 0 or 1

} // namespace

// ---- transparency and the time stamp ----

void TDVRAPI::osdSetdevice(int copy)
{
    const PropOsd *osd = static_cast<const PropOsd *>(g_config->getgroup(IDX_PROP_OSD, copy ? 1 : 0));
    // The transparency comes from the chosen copy of the group, so passing 0 shows an edited value
    // that copy 1 does not hold yet.
    alphaFill(0, 0, 1, 1, osd->alpha);
    setTimestamp();
}

int TDVRAPI::runPanic(int panic)
{
    qDebug("runPanic.. panic:%d", panic);
    // The time stamp is set before the encoder refresh, the same order as in encRefresh. `panic`
    // itself is only logged here.
    setTimestamp();
    DalEncrRefresh();
    return 0;
}

void TDVRAPI::encRefresh()
{
    setTimestamp();
    DalEncrRefresh();
}

void TDVRAPI::toggleHddErrorLed()
{
    // The atomic call returns the value from before the flip, so the second XOR gives the new
    // state: an old 0 is returned as 0 and becomes 1, which is the number sent to the lamp.
    const int state = g_hddErrorLed.fetchAndXorOrdered(1) ^ 1;
    char text[128] = {};
    snprintf(text, sizeof text, "%d", state);
    DalCmd("HDD_ERROR_LED", text, int(sizeof text));
}

// ---- camera names and titles ----

void TDVRAPI::camSetdevice(int drawText)
{
    qDebug("TDVRAPI::camSetdevice.. draw_text:%d", drawText);
    const PropCamera *camera = workGroup<PropCamera>(IDX_PROP_CAMERA);
    const int videos = numVideos();

    // With drawText 0 the title images stay as they are and only the names and the off and covert
    // flags go to the device. Start-up uses this form, before initOsd has run.
    if (drawText) {
        {
            // The inner block ends the lock before sendSpotOsd is called; only the drawing into
            // the title images is covered by it.
            QMutexLocker lock(&osdMutex());
            for (int ch = 0; ch < videos; ++ch) {
                const char *name = camera->data[ch].name;
                // A name may fill its whole field without a terminating zero, so its length is
                // bounded by the field size before the UTF-8 is decoded.
                const QString title = QString::fromUtf8(name, int(qstrnlen(name, sizeof camera->data[ch].name)));
                drawOsdText(title, m_titleImg[ch], 0, false);
                drawOsdText(title, m_spotTitleImg[ch], 1, false);
                drawOsdText(title, m_spothdTitleImg[ch], 2, false);
            }
        }
        sendSpotOsd(-1);
    }

    for (int ch = 0; ch < videos; ++ch) {
        const PropCameraItem &item = camera->data[ch];
        char name[sizeof item.name + 1];
        // The local copy is one byte longer than the field, so DalSetCamName gets a terminated
        // string even when the name uses every byte.
        memcpy(name, item.name, sizeof item.name);
        name[sizeof item.name] = '\0';
        DalSetCamName(ch, name);
        DalVinSetCamOff(ch, item.disableOn);
        DalVoutSetCovert(ch, item.covertOn);
    }
    showOsd(m_sowOsdOn, 1);
}

// ---- time-stamp glyphs ----

void TDVRAPI::sendTimeFont()
{
    // Held to the end of the method, so the glyph strip cannot be redrawn by another holder of
    // this mutex while it is being sent.
    QMutexLocker lock(&osdMutex());
    if (!m_timeFont)
        return;
    QImage *img = m_timeFont;
    // The strip is 16 cells of 16 pixels, hence 256 wide. An image of another size is replaced in
    // place, which keeps the m_timeFont pointer valid.
    if (img->width() != 256 || img->height() != 20)
        *img = QImage(256, 20, QImage::Format_RGB32);
    // Wipes the previous glyphs, and also gives a newly made QImage defined content, since its
    // pixels start uninitialised.
    img->fill(0xff000000);

    // Text needs the fonts of a GUI application; without one the glyphs
    // stay empty.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        QFont font = m_osdFont ? *m_osdFont : QGuiApplication::font();
        font.setPointSize(20);
        font.setWeight(50);
        font.setLetterSpacing(QFont::AbsoluteSpacing, 1.0);
        font.setWordSpacing(3.0);
        // The position in this string is the cell number in the strip, so its order and its length
        // of 16 belong to the format of the image. The last cell, the space, stays black.
        static const char glyphs[] = "0123456789/:APM ";
        QPainter p(img);
        p.setFont(font);
        for (int i = 0; i < 16; ++i) {
            const QChar c = QLatin1Char(glyphs[i]);
            if (c == QLatin1Char(' '))
                continue;
            // One pixel in from the cell edge, which leaves room for the outline on the left: the
            // colon, index 11, is drawn at x 177 in the cell that starts at 176.
            const int x = 16 * i + 1;
            p.setPen(QColor(0xff101010));
            // The dark outline is the glyph drawn at its eight neighbouring offsets. The light
            // glyph has to come afterwards, or the outline would cover it.
            for (int dx = -1; dx <= 1; ++dx) {
                for (int dy = -1; dy <= 1; ++dy) {
                    if (dx || dy)
                        p.drawText(QPoint(x + dx, 17 + dy), QString(c));
                }
            }
            p.setPen(QColor(0xfff0f0f0));
            p.drawText(QPoint(x, 17), QString(c));
        }
    }
    bumpOsd();
    sendSpotImage("time_font", QString(), *img, 256, 20, true);
}

// ---- monitor colour ----

void TDVRAPI::dispcolorSetdevice()
{
    const PropDisplay *disp = workGroup<PropDisplay>(IDX_PROP_DISPLAY);
    pushMonitorColour(disp);
    // The channel order travels with the colours, so coreInit fills `orders` from the quick
    // options before it calls this method.
    memcpy(m_chOrder, disp->orders, sizeof m_chOrder);
}

void TDVRAPI::dispcolorcontrol(int csc, int val)
{
    qDebug("dispcolorcontrol.. csc:%d val:%d", csc, val);
    // `val` has two meanings: for csc 0 to 3 it is the value of that single item, and for any
    // other csc it selects the settings copy whose four values are pushed again.
    if (csc >= 0 && csc <= 3) {
        DalVoutSetCSC(0, csc, val);
        return;
    }
    pushMonitorColour(static_cast<const PropDisplay *>(g_config->getgroup(IDX_PROP_DISPLAY, val ? 1 : 0)));
}

// ---- camera colour ----

void TDVRAPI::colorSetdevice(int ch, int orig)
{
    qDebug("colorSetdevice ch:%d orig:%d", ch, orig);
    const PropColor *color = colourGroup(orig);
    const int videos = numVideos();
    for (int i = 0; i < videos; ++i) {
        // A negative ch covers every input; a ch at or beyond the number of videos matches none,
        // so nothing is sent.
        if (ch >= 0 && i != ch)
            continue;
        const PropColorItem &c = color->data[i];
        const int values[4] = {c.bri, c.con, c.sat, c.hue};
        for (int k = 0; k < 4; ++k)
            DalVinSetCSC(i, kCscOrder[k], values[k]);
    }
}

void TDVRAPI::colorcontrol(int ch, int color, int value)
{
    qDebug("colorcontrol ch:%d color:%d value:%d", ch, color, value);
    const int item = cscOfColourItem(color);
    if (item < 0)
        return;
    const int videos = numVideos();
    for (int i = 0; i < videos; ++i) {
        // The preview goes to the device only and leaves the colour group unchanged, so
        // colorSetdevice can put the stored values back.
        if (ch < 0 || i == ch)
            DalVinSetCSC(i, item, value);
    }
}
