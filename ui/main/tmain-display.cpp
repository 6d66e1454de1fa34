// The output resolution change: the working copy's output settings applied
// to the device, every window rebuilt for a new screen scale or output
// device, and the question that keeps or takes back a change made in the
// local setup menu.
#include "tmain.h"
#include "tsearchwnd.h"

#include <QCoreApplication>
#include <QTimer>

#include "tconfig.h"
#include "tdefault.h"
#include "tdvrapi.h"
#include "tinfo.h"
#include "tmsgwnd.h"
#include "tres.h"
#include "tstring.h"
#include "wndid.h"

namespace {

template <class T>
T *group(int idx, int copy)
{
    return static_cast<T *>(g_config->getgroup(idx, copy));
}

QString questionText()
{
    return TString::textById(Str_AreYouSure) + QLatin1Char('?');
}

// The message box shows the resolution question (and no other screen's).
bool askingResolution()
{
    return g_msgWnd && g_msgWnd->type() == MsgType_OkCancel
        && g_msgWnd->title() == TString::textById(Str_Display) && g_msgWnd->text() == questionText();
}

} // namespace

void TMain::changeDisplay(int copy)
{
    const PropDisplay *disp = group<PropDisplay>(IDX_PROP_DISPLAY, 1);
    const PropSpotHd *spothd = group<PropSpotHd>(IDX_PROP_SPOTHD, 1);
    const PropOsd *osd = group<PropOsd>(IDX_PROP_OSD, 1);
    const int device2 = disp->device2;
    const int res = disp->res;
    const float s = TDVRAPI::osdScale(res);
    const float sHd = TDVRAPI::osdScale(spothd->res);
    const bool rebuild = !(qFuzzyCompare(s, g_res->scale()) && device2 == m_curDevice2
                           && device2 == g_api.m_vgaDevice);
    if (!rebuild) {
        g_api.changeDisplay(res);
    } else {
        m_displayChanging = 1;
        repaint();
        // Pending window events only: no timer or device message runs
        // inside the change.
        QCoreApplication::sendPostedEvents();
        TDVRAPI::setEncSwap(1);
        if (QWidget *info = m_wnd[ID_WND_INFO]) {
            // A plain hide: the bar is not reported as hidden.
            const bool blocked = info->blockSignals(true);
            info->setVisible(false);
            info->blockSignals(blocked);
        }
        g_api.setOsdOn(0);
        g_api.setOsdScale(sHd);
        g_api.changeDisplay(res);

        g_res->setScale(s);
        g_res->makeStyle(QString());
        if (g_string)
            g_string->setLanguage(QString::fromUtf8(osd->lang, int(qstrnlen(osd->lang, sizeof osd->lang))),
                                  QString());

        // Window id -> its skin size id; the system information pop-up has
        // the file chooser's size.
        static const int order[][2] = {
            {ID_WND_INFO, ID_WND_INFO}, {ID_WND_SPLIT, ID_WND_SPLIT}, {ID_WND_AUDIO, ID_WND_AUDIO},
            {ID_WND_PTZ, ID_WND_PTZ}, {ID_WND_ZOOM, ID_WND_ZOOM}, {ID_WND_MSG, ID_WND_MSG},
            {ID_WND_STATUS, ID_WND_STATUS}, {ID_WND_SYSINFO, ID_WND_FILE},
            {ID_WND_ALARMCTRL, ID_WND_ALARMCTRL}, {ID_WND_VK, ID_WND_VK}, {ID_WND_VKN, ID_WND_VKN},
            {ID_WND_FILE, ID_WND_FILE}, {ID_WND_LOGIN, ID_WND_LOGIN}, {ID_WND_SEARCH, ID_WND_SEARCH},
            {ID_WND_BACKUP, ID_WND_BACKUP}, {ID_WND_SETUP, ID_WND_SETUP}};
        for (const auto &w : order) {
            if (m_wnd[w[0]])
                m_wnd[w[0]]->resize(g_res->getSize(w[1]));
            if (w[0] == ID_WND_SEARCH && m_wnd[w[0]])
                static_cast<TSearchWnd *>(m_wnd[w[0]])->loadBackground();
        }
        TDVRAPI::setEncSwap(0);
    }

    // Placing.
    const QSize screen = TDVRAPI::displaySize(copy);
    const int W = screen.width();
    const int H = screen.height();
    const QSize bar = g_res->getSize(ID_WND_INFO);
    int y;
    if (g_default && g_default->getOem() == 4)
        y = H - bar.height() - g_res->scaled(28);
    else if (device2 >= 0 && device2 <= 2)
        y = H - bar.height();
    else
        y = H - bar.height() - 16;
    const int x = (W - bar.width()) / 2;
    if (m_wnd[ID_WND_INFO])
        m_wnd[ID_WND_INFO]->move(x, y);
    for (int id : {ID_WND_AUDIO, ID_WND_SPLIT}) {
        if (QWidget *w = m_wnd[id])
            w->move((W - w->width()) / 2, y);
    }
    m_infoRect = QRect(QPoint(x, y), QPoint(x + bar.width() - 1, y + bar.height() + 15));
    qDebug("============= TMain::changeDisplay wid:%d hi:%d ==============", W, H);
    for (int id : {ID_WND_SETUP, ID_WND_STATUS, ID_WND_SYSINFO, ID_WND_ALARMCTRL}) {
        if (m_wnd[id])
            moveCenter(m_wnd[id], copy);
    }
    const int mark = g_res->scaled(40);
    m_freezeRect = QRect(g_res->getSize(SZ_SCREEN).width() - mark, g_res->scaled(0), mark, g_res->scaled(30));

    if (rebuild) {
        g_api.freeOsd();
        g_api.initOsd();
        // The menu's "OSD" check follows the switch the screen now has.
        m_osdOn = osd->osdOn;
        g_api.setOsdOn(m_osdOn);
        m_displayChanging = 0;
        repaint();
    }
    QCoreApplication::sendPostedEvents();
    showInfoBar(1, 0);
}

void TMain::askDisplayChange()
{
    changeDisplay(1);
    if (!g_msgWnd)
        return;
    connect(g_msgWnd, SIGNAL(sg_request(int)), this, SLOT(sl_fromMsgReso(int)), Qt::UniqueConnection);
    connect(m_resoTimer, SIGNAL(timeout()), this, SLOT(sl_timeoutReso()), Qt::UniqueConnection);
    g_msgWnd->setType(MsgType_OkCancel);
    g_msgWnd->setTitle(TString::textById(Str_Display));
    g_msgWnd->setText(questionText());
    moveCenter(g_msgWnd, 1);
    g_msgWnd->show();
    g_msgWnd->raise();
    g_msgWnd->setFocus();
    m_resoAsking = 1;
    m_resoTimer->setSingleShot(true);
    m_resoTimer->start(15000);
}

// Both the answer and the time-out end the question first.
static void endQuestion(TMain *main)
{
    main->m_resoAsking = 0;
    if (g_msgWnd)
        QObject::disconnect(g_msgWnd, SIGNAL(sg_request(int)), main, SLOT(sl_fromMsgReso(int)));
    if (main->m_resoTimer) {
        QObject::disconnect(main->m_resoTimer, SIGNAL(timeout()), main, SLOT(sl_timeoutReso()));
        main->m_resoTimer->stop();
    }
}

// The old output settings into both copies, applied and saved.
static void takeBack(TMain *main)
{
    for (int copy : {0, 1}) {
        PropDisplay *disp = group<PropDisplay>(IDX_PROP_DISPLAY, copy);
        PropSpotHd *spothd = group<PropSpotHd>(IDX_PROP_SPOTHD, copy);
        disp->res = main->m_curRes;
        disp->device2 = main->m_curDevice2;
        spothd->res = main->m_curSpotRes;
    }
    main->changeDisplay(1);
    g_config->save(IDX_PROP_DISPLAY);
    g_config->save(IDX_PROP_SPOTHD);
    g_config->flush();
}

void TMain::sl_fromMsgReso(int reply)
{
    // Only the question's own box answers it, once.
    if (!m_resoAsking || !g_msgWnd || sender() != g_msgWnd)
        return;
    endQuestion(this);
    if (reply == MsgBtn_Cancel) {
        takeBack(this);
        return;
    }
    const PropDisplay *disp = group<PropDisplay>(IDX_PROP_DISPLAY, 1);
    m_curRes = disp->res;
    m_curSpotRes = group<PropSpotHd>(IDX_PROP_SPOTHD, 1)->res;
    m_curDevice2 = disp->device2;
}

void TMain::sl_timeoutReso()
{
    if (!m_resoAsking)
        return;
    endQuestion(this);
    if (!g_msgWnd || !g_msgWnd->isVisible() || !askingResolution())
        return;
    g_msgWnd->hideWnd();
    takeBack(this);
}
