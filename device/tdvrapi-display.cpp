// Live display modes, the one-camera zoom and PIP views, output resolution
// and the main output's transparency.
#include "tdvrapi.h"

#include "qwsscreen.h"
#include "tdefault.h"
#include "tdvrapi_p.h"
#include "tres.h"

#include <QApplication>
#include <QDebug>
#include <QImage>
#include <QMutexLocker>

#include <cstring>

namespace {

const int kCells = 32;   // the camera list of DalVoutSetLayout
const QRgb kOpaqueBlack = 0xff000000;

// Callers pass uninitialised arrays of kCells entries, so a cell that makeChain leaves alone must
// already read -1, which stands for no camera.
void emptyList(int *list)
{
    for (int i = 0; i < kCells; ++i)
        list[i] = -1;
}

// The stored name may fill its whole field without a terminator, so the length is bounded by the
// field size.
QString cameraName(const PropCamera *camera, int ch)
{
    const char *name = camera->data[ch].name;
    return QString::fromUtf8(name, int(qstrnlen(name, sizeof camera->data[ch].name)));
}

// a * b / c in integers; 0 when c is 0.
int scaledBy(int a, int b, int c)
{
    // The product is formed in 64 bits, so large coordinates cannot overflow before the division,
    // which truncates.
    return c ? int(qint64(a) * b / c) : 0;
}

} // namespace

// ---- transparency ----

int TDVRAPI::AlphaFill(int x, int y, int w, int h, int level)
{
    // The level goes to the library unchanged; 7 - level appears in the log line only.
    qDebug("AlphaFill!! dx:%d dy:%d w:%d h:%d level:%d, %d", x, y, w, h, level, 7 - level);
    DalVoutSetAlpha(x, y, w, h, level);
    return 0;
}

// A negative alpha leaves the choice to the hardware: level 0 where the output has osd_alpha,
// otherwise nothing is sent.
int TDVRAPI::alphaFill(int x, int y, int w, int h, int alpha)
{
    qDebug("alphaFill x:%d y:%d wid:%d hi:%d alpha:%d", x, y, w, h, alpha);
    if (alpha >= 0)
        return AlphaFill(x, y, w, h, alpha);
    if (m_voutCaps.osd_alpha)
        return AlphaFill(x, y, w, h, 0);
    return 0;
}

// ---- display mode ----

void TDVRAPI::setMode(int mode)
{
    // Only a repeated mode 1 is skipped. Setting mode 0 again runs the whole sequence and so
    // refreshes titles, layout and transparency.
    if (mode == m_mode && mode == 1)
        return;
    qDebug("======= TDVRAPI::setMode f:%d m_searchMode:%d ==============", mode, m_searchMode.load());
    const int videos = numVideos();
    const bool changes = mode != m_mode;
    const QSize screen = displaySize(1);
    // Packed as the repaint signal takes it, width in the upper 16 bits: 1920 x 1080 becomes
    // 0x07800438. The position argument sent with it is 0, the top left corner.
    const int whole = (screen.width() << 16) | screen.height();

    // This tests the mode being left, because m_mode is assigned further down. The information
    // lines of that mode are blackened under the OSD mutex, since other threads also use these
    // images.
    if (m_mode != 0) {
        QMutexLocker lock(&osdMutex());
        for (int ch = 0; ch < videos; ++ch) {
            if (m_infoImg[ch])
                m_infoImg[ch]->fill(kOpaqueBlack);
        }
        bumpOsd();
    }

    // With the year back at 0, decTime treats the next dated report as fresh and takes its time
    // even when that is second 0.
    memset(&m_decInfo, 0, sizeof m_decInfo);
    // The layout stays marked as not shown, and the OSD off, until the titles and windows below
    // match the new mode.
    m_layoutShown = 0;
    showOsd(0, 0);

    bool repaint = false;
    // Only a real change of mode asks for this early repaint. Where m_osdPosNotify is set the
    // signal is enough; otherwise m_maskPicture also needs m_pictureReady down while the switch is
    // under way.
    if (changes && m_osdPosNotify) {
        repaint = true;
    } else if (changes && m_maskPicture) {
        m_pictureReady = 0;
        repaint = true;
    }
    if (repaint) {
        notifyEvent(SIG_OSD_POS_UPDATE, 0, whole);
        // Pending events run here, before m_mode changes, so a handler sees the old mode together
        // with an already cleared m_decInfo.
        QCoreApplication::processEvents();
    }

    m_mode = mode;
    DalVoutSetLive(mode == 0 ? 1 : 0);

    // Mode 1 forces level 7 only with m_fullOsdAlpha and otherwise leaves the transparency alone.
    // Other modes return to the level of the settings.
    if (mode == 1) {
        if (m_fullOsdAlpha)
            alphaFill(0, 0, 1, 1, 7);
    } else {
        alphaFill(0, 0, 1, 1, workGroup<PropOsd>(IDX_PROP_OSD)->alpha);
    }

    dispLayout(m_layout, -1);

    // POS texts belong to the mode being left. Each camera's area is wiped, but a stored text is
    // dropped only where the area was active.
    for (int ch = 0; ch < videos; ++ch) {
        clearTextArea(ch, &m_textIn);
        TextInArea &area = m_textIn.area[ch];
        if (area.active) {
            area.active = 0;
            m_posText[ch].clear();
        }
    }

    const PropCamera *camera = workGroup<PropCamera>(IDX_PROP_CAMERA);
    if (mode == 0) {
        // Live view resets the search mode. The other branch keeps the value it finds, and the
        // titles there depend on it.
        m_searchMode = 0;
        for (int ch = 0; ch < videos; ++ch)
            drawOsdText(cameraName(camera, ch), m_titleImg[ch], 0, false);
        readLayoutInfo();
        if (TDefault::currentOem() == 4) {
            int list[kCells];
            layoutChannels(m_layout, m_sw, list);
            DalVoutSetLayout(2, m_layout, list);
        }
    } else {
        // m_thumbCh indexes the camera records below, so it is clamped to the table first.
        const int thumb = qBound(0, m_thumbCh, PROP_MAX_CH - 1);
        for (int ch = 0; ch < videos; ++ch) {
            QString title;
            // In search mode 4 all cells carry the name of the one thumbnail camera. Mode 3 leaves
            // the titles blank, and the other modes name each cell after its own camera.
            if (m_searchMode == 4)
                title = cameraName(camera, thumb);
            else if (m_searchMode != 3)
                title = cameraName(camera, ch);
            drawOsdText(title, m_titleImg[ch], 0, false);
        }
        // Empty lines wipe what the information images still show; the decoder's reports fill them
        // again.
        for (int ch = 0; ch < videos; ++ch)
            drawInfoLine(ch, QString());
        readLayoutInfo();
    }

    // Set only now that titles, lines and windows are in place. showOsd then gets the user's own
    // switch back instead of the 0 passed above.
    m_layoutShown = 1;
    m_pictureReady = 1;
    m_fFreeze = 0;
    showOsd(m_sowOsdOn, 0);
    notifyEvent(SIG_OSD_POS_UPDATE, 0, whole);
    QCoreApplication::processEvents();
}

void TDVRAPI::freeze()
{
    DalCmd("freeze", "0", 0);
    m_fFreeze = 1;
}

void TDVRAPI::resume()
{
    // The command goes out only while a freeze is recorded, so calling this without one has no
    // effect.
    if (!m_fFreeze)
        return;
    DalCmd("resume", "0", 0);
    m_fFreeze = 0;
}

// list must have room for kCells entries, because emptyList writes all of them before makeChain
// fills in the cameras.
void TDVRAPI::layoutChannels(int layout, int page, int *list)
{
    emptyList(list);
    makeChain(layout, page, list);
}

void TDVRAPI::readLayoutInfo()
{
    // Reads the windows of the main output and places (and hides) the
    // camera items on them.
    mkLayoutOsd();
}

// ---- output resolution ----

int TDVRAPI::changeDisplay(int res)
{
    const PropDisplay *disp = workGroup<PropDisplay>(IDX_PROP_DISPLAY);
    // A negative res means the resolution stored in the settings.
    if (res < 0)
        res = disp->res;
    qDebug("TDVRAPI::changeDisplay.. res:%d dev:%d", res, disp->device2);

    // The library reads the whole buffer of this command.
    char code[128] = {};
    qstrncpy(code, disp->device2 == 1 ? "2" : disp->device2 == 2 ? "4" : "6", sizeof code);
    DalCmd("vga-type", code, int(sizeof code));

    const int oem = TDefault::currentOem();
    DalVoutSetCaps(0, res);
    if (oem == 2 || oem == 4)
        DalVoutSetCaps(2, 0);

    // The capabilities are read after DalVoutSetCaps. res must lie within both the reported count
    // and the size of the table, or the screen keeps its present size.
    VoutCaps caps;
    memset(&caps, 0, sizeof caps);
    DalVoutGetCaps(&caps);
    if (res >= 0 && res < qBound(0, caps.num_res, int(DAL_VOUT_MAX_RES)))
        ChangeVgaRes(caps.xres[res], caps.yres[res]);

    DalVoutSetViw(0, 0, 0, 0, 0);
    DalVoutSetCSC(0, CSC_BRIGHT, disp->bri);
    DalVoutSetCSC(0, CSC_CONTRAST, disp->con);
    DalVoutSetCSC(0, CSC_SAT, disp->sat);
    DalVoutSetCSC(0, CSC_HUE, disp->hue);

    m_vgaDevice = disp->device2;
    return alphaFill(0, 0, 1, 1, workGroup<PropOsd>(IDX_PROP_OSD)->alpha);
}

// The cast gives null when the application object is not a QApplication. That case and empty sizes
// return before painting is switched off, so painting is never left disabled.
void TDVRAPI::ChangeVgaRes(int width, int height)
{
    QApplication *server = qobject_cast<QApplication *>(QCoreApplication::instance());
    qDebug("ChangeVgaRes.. server:%016llx xres:%d yres:%d",
           static_cast<unsigned long long>(reinterpret_cast<quintptr>(server)), width, height);
    if (!server || width <= 0 || height <= 0)
        return;

    // Nothing may draw while the screen changes size. Painting comes back only after changeScreen,
    // and the refresh has to follow it to have any effect.
    QwsScreen::enablePainting(false);
    QwsScreen::changeScreen(width, height);
    if (TDefault::currentOem() == 4)
        qputenv("CVBS_SIZE", "720x480");
    PropDalCaps dal;
    memset(&dal, 0, sizeof dal);
    // These capabilities serve the log line only; the device name printed does not steer anything
    // here.
    DalGetCaps(&dal, nullptr);
    qDebug("ChangeVgaRes.. screen device:%s", dal.cpu == 1 ? "/dev/fb0" : "/dev/fb4");
    QwsScreen::enablePainting(true);
    QwsScreen::refresh();
}

// ---- zoom view ----

void TDVRAPI::startZoom(int pos)
{
    // pos is a cell, not a camera: chAtPos translates it for m_zoomCh, while the one-camera layout
    // takes the position itself as its page.
    const int ch = chAtPos(pos);
    m_fFreeze = 0;
    int list[kCells];
    layoutChannels(1, pos, list);
    DalVoutSetLayout(0, 1, list);
    readLayoutInfo();
    // The camera zoomed before gets its PTZ tour back here, while m_zoomCh still names it.
    if (m_zoomCh >= 0)
        resumePtzTour(m_zoomCh);
    m_zoomCh = ch;
}

void TDVRAPI::changeZoomCam(int pos)
{
    const int ch = chAtPos(pos);
    m_fFreeze = 0;
    int list[kCells];
    layoutChannels(1, pos, list);
    DalVoutSetViw(0, 0, 0, 0, 0);
    DalVoutSetLayout(0, 1, list);
    readLayoutInfo();
    if (m_zoomCh == -1)
        m_zoomCh = ch;
}

void TDVRAPI::stopZoom()
{
    m_fFreeze = 0;
    DalVoutSetViw(0, 0, 0, 0, 0);
    dispLayout(-1, -1);
    if (m_zoomCh >= 0)
        resumePtzTour(m_zoomCh);
    // -1 means that neither a zoom nor a PIP camera is recorded. startPip and changeZoomCam test
    // for this value.
    m_zoomCh = -1;
}

// ---- PIP window ----

void TDVRAPI::startPip(int sx, int sy, int ch, int fmot)
{
    if (m_zoomCh == -1)
        m_zoomCh = ch;
    qDebug("startPip sx:%d sy:%d ch:%d fmot:%d", sx, sy, ch, fmot);
    // The window size comes from the resource metrics; without g_res it falls to 0 by 2.
    const int cx = g_res ? g_res->metric(13) : 0;
    const int cy = (g_res ? g_res->metric(14) : 0) + 2;
    DalVoutSetPip(0, ch, sx, sy, cx, cy);

    if (TDefault::currentOem() == 4) {
        const int res = workGroup<PropDisplay>(IDX_PROP_DISPLAY)->res;
        // An unknown resolution leaves w1 and h1 at 0, and scaledBy then returns 0 for every value
        // instead of dividing by zero.
        const bool known = res >= 0 && res < DAL_VOUT_MAX_RES;
        const int w1 = known ? m_voutCaps.scr_w[res] : 0;
        const int h1 = known ? m_voutCaps.scr_h[res] : 0;
        const int w2 = m_voutCaps.hdspot_xres[0];
        const int h2 = m_voutCaps.hdspot_yres[0];
        // The PIP rectangle is carried over in proportion. With a 1920 x 1080 main output and a
        // 720 x 480 second one, the point 960,540 becomes 360,240.
        const int sx2 = scaledBy(sx, w2, w1);
        const int sy2 = scaledBy(sy, h2, h1);
        const int cx2 = scaledBy(cx, w2, w1);
        const int cy2 = scaledBy(cy, h2, h1);
        qDebug("w1:%d h1:%d w2:%d h2:%d sx2:%d sy2:%d cx2:%d cy2:%d", w1, h1, w2, h2, sx2, sy2, cx2, cy2);
        DalVoutSetViw(2, sx2, sy2, cx2, cy2);
        int list[kCells];
        layoutChannels(1, posOfCh(ch), list);
        DalVoutSetLayout(2, 1, list);
    }
    if (m_fullOsdAlpha)
        alphaFill(0, 0, 1, 1, 7);
}

void TDVRAPI::changePipCam(int ch)
{
    DalVoutSetPip(0, ch, -1, -1, -1, -1);
    if (TDefault::currentOem() == 4) {
        int list[kCells];
        layoutChannels(1, posOfCh(ch), list);
        DalVoutSetLayout(2, 1, list);
    }
    if (m_zoomCh >= 0)
        resumePtzTour(m_zoomCh);
    m_zoomCh = ch;
}

void TDVRAPI::stopPip()
{
    DalVoutSetPip(0, -1, -1, -1, -1, -1);
    // Undoes what startPip set on output 2: the view rectangle first, then the layout.
    if (TDefault::currentOem() == 4) {
        DalVoutSetViw(2, 0, 0, 0, 0);
        dispLayout(-1, -1);
    }
    if (m_fullOsdAlpha)
        alphaFill(0, 0, 1, 1, workGroup<PropOsd>(IDX_PROP_OSD)->alpha);
    if (m_zoomCh >= 0)
        resumePtzTour(m_zoomCh);
    m_zoomCh = -1;
}
