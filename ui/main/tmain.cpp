#include "tmain.h"

#include <QApplication>
#include <QMenu>
#include <QMutexLocker>
#include <QPainter>
#include <QPaintEvent>
#include <QPalette>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <ctime>

#include "talarmctrlwnd.h"
#include "taudiownd.h"
#include "tbackupwnd.h"
#include "tconfig.h"
#include "tdefault.h"
#include "tdvrapi.h"
#include "tfilewnd.h"
#include "tinfo.h"
#include "tlogin.h"
#include "tmain-live.h"
#include "tmsgwnd.h"
#include "qwsscreen.h"
#include "tptzwnd.h"
#include "tres.h"
#include "tsearchwnd.h"
#include "tsetupth.h"
#include "tsetupwnd.h"
#include "tsplitth.h"
#include "tsplitwnd.h"
#include "tstartupreport.h"
#include "tstatuswnd.h"
#include "tsysinfownd.h"
#include "tvkeyboard.h"
#include "tvkeynumboard.h"
#include "toutlinetext.h"
#include "tzoomwnd.h"

TMain::TMain(QWidget *parent, int id, int width, int height)
    : TDefWnd(parent, id, QSize(width, height)),
      m_wnd{}, m_menu(nullptr), m_setupTh(nullptr), m_splitTh(nullptr),
      m_resoTimer(nullptr), m_skipPopupTimer(nullptr), m_fingerTimer(nullptr), m_showInfoTimer(nullptr),
      m_live(nullptr),
      m_loginIdx(0), m_loginOn(0), m_osdOn(0), m_curRes(0), m_curSpotRes(0),
      m_curDevice2(0), m_skipPopup(0), m_zoomRatio(1.0), m_dvrStarted(0),
      m_upgradeOnExit(0), m_haltOnExit(0),
      m_loginCand(-1), m_autoLogoff(-1), m_pendingArg(0), m_pendingInfo(0),
      m_initScheduled(0), m_stopping(0), m_painted(0), m_sigNotifier(nullptr)
{
    // The device interface's worker threads and the system log come first,
    // before any window.
    g_api.initApi();
    // The device layer prints no key that the router hands to a password.
    g_api.m_secretKeys = [this](int action) { return keyForPasswordPad(action); };
    qDebug("========== TMain::TMain ============");

    // Log-in: the login window starts at the user of the newest log-in entry.
    m_loginIdx = g_api.lastLoginUser();
    {
        const PropUser *users = static_cast<PropUser *>(g_config->getgroup(IDX_PROP_USER, 1));
        const UserRecord &rec = users->users[m_loginIdx];
        g_api.setUserName(QByteArray(rec.id, int(qstrnlen(rec.id, sizeof rec.id))).constData());
        // The name is remembered, but nobody is logged in: no right answers.
        g_api.m_userOn = false;
    }

    const PropDisplay *disp = static_cast<PropDisplay *>(g_config->getgroup(IDX_PROP_DISPLAY, 1));
    const PropSpotHd *spothd = static_cast<PropSpotHd *>(g_config->getgroup(IDX_PROP_SPOTHD, 1));
    m_curRes = disp->res;
    m_curSpotRes = spothd->res;
    m_curDevice2 = disp->device2;

    // The windows and threads are built once the first frame is out
    // (buildStep, buildWindows): nothing on that frame needs them.

    setBackgroundRole(QPalette::NoRole);
    // Every pixel of what the window is asked to paint is painted by
    // paintLive, on each of its paths: Qt fills nothing beneath it first (a
    // whole screen's fill at each resize and each full repaint).
    setAttribute(Qt::WA_OpaquePaintEvent);
    watchSignals();
    qDebug("TMain::TMain cx:%d cy:%d", width, height);
}

TMain::~TMain()
{
    // The device interface outlives the window: it must not keep sending to it.
    if (g_api.m_sendTo == this)
        g_api.setSendTo(nullptr);
    g_api.m_secretKeys = nullptr;
    // The layout and apply threads are children of the window; a QThread
    // destroyed while it runs ends the process.
    if (m_splitTh)
        m_splitTh->wait();
    if (m_setupTh)
        m_setupTh->wait();
    if (m_menu)
        m_menu->clear();
    deleteWindows();
    releaseSignals();
}

void TMain::init()
{
    while (buildPiece(m_buildNext))
        nextBuildPiece();
}

// The piece after the one just run, or that one again when it asked so.
void TMain::nextBuildPiece()
{
    if (!m_buildAgain)
        ++m_buildNext;
    m_buildAgain = 0;
}

// One piece of init, by number: the menu, each window in its order, then the
// freeing of the icon strips, the threads, timers and connections.  False
// past the last piece.  The setup window takes a piece of its own for its
// buttons and for each page (m_buildAgain set: the same piece again).
bool TMain::buildPiece(int n)
{
    // The search window's background is the largest piece; each other
    // window is one.
    enum { Menu, Setup, Search, Backup, Info, Ptz, Zoom, Login, VKeyboard, VKeyNumboard, File,
           Status, Msg, SysInfo, AlarmCtrl, Split, Audio, Links, Pieces };
    QSize s;
    switch (n) {
    case Menu:
        move(0, 0);
        m_menu = new QMenu(this);
        m_wnd[MAIN_MENU_ID] = m_menu;
        break;
    case Setup:
        if (!m_setupBuilding) {
            s = g_res->getSize(PIX_SETUP_BG);
            m_setupBuilding = new TSetupWnd(this, ID_WND_SETUP, s.width(), s.height());
            m_setupBuilding->hide();
        }
        if (m_setupBuilding->initPiece(m_setupPiece++)) {
            m_buildAgain = 1;
        } else {
            addWnd(m_setupBuilding, PlaceCentre, "setup", false);
            m_setupBuilding = nullptr;
        }
        break;
    case Search:
        s = g_res->getSize(ID_WND_SEARCH);
        addWnd(new TSearchWnd(this, ID_WND_SEARCH, s.width(), s.height()), PlaceCentre, "search");
        break;
    case Backup:
        s = g_res->getSize(PIX_BACKUP_BG);
        addWnd(new TBackupWnd(this, ID_WND_BACKUP, s.width(), s.height()), PlaceCentre, "backup");
        break;
    case Info:
        addWnd(new TInfo(this, ID_WND_INFO, g_res->getSize(PIX_INFOBAR_BG)), PlaceAboveBottom, "info");
        break;
    case Ptz:
        addWnd(new TPtzWnd(this, ID_WND_PTZ, g_res->getSize(ID_WND_PTZ)), PlaceBottom, "ptz");
        break;
    case Zoom:
        addWnd(new TZoomWnd(this, ID_WND_ZOOM, g_res->getSize(ID_WND_ZOOM)), PlaceBottom, "zoom");
        break;
    case Login:
        addWnd(new TLogin(this, ID_WND_LOGIN, g_res->getSize(ID_WND_LOGIN)), PlaceCentre, "login");
        break;
    // The pop-ups below are top-level windows of their own.
    case VKeyboard: {
        TVKeyboard *vk = new TVKeyboard(nullptr, ID_WND_VK, g_res->getSize(ID_WND_VK));
        vk->build();
        placeWnd(vk, 2 * ((width() - vk->width()) / 4), (height() - vk->height()) / 2, nullptr);
        qDebug("============== TMain::createWnd() vk x:%d y:%d wid:%d hi:%d==========",
               vk->x(), vk->y(), vk->width(), vk->height());
        g_vkeyboard = vk;
        break;
    }
    case VKeyNumboard: {
        TVKeyNumboard *vkn = new TVKeyNumboard(nullptr, ID_WND_VKN, g_res->getSize(ID_WND_VKN));
        vkn->build();
        g_vkeynumboard = addWnd(vkn, PlaceCentre, "vkn", false);
        break;
    }
    case File:
        g_fileWnd = addWnd(new TFileWnd(nullptr, ID_WND_FILE, g_res->getSize(ID_WND_FILE)),
                           PlaceCentre, "FILE");
        break;
    case Status:
        g_statusWnd = addWnd(new TStatusWnd(nullptr, ID_WND_STATUS, g_res->getSize(ID_WND_STATUS)),
                             PlaceCentre, "status", false);
        break;
    case Msg:
        g_msgWnd = addWnd(new TMsgWnd(nullptr, ID_WND_MSG, g_res->getSize(ID_WND_MSG)),
                          PlaceCentre, "msg");
        break;
    case SysInfo:
        // The system information pop-up has the file chooser's size.
        addWnd(new TSysInfoWnd(nullptr, ID_WND_SYSINFO, g_res->getSize(ID_WND_FILE)),
               PlaceCentre, "sysinfo");
        break;
    case AlarmCtrl:
        addWnd(new TAlarmCtrlWnd(nullptr, ID_WND_ALARMCTRL, g_res->getSize(ID_WND_ALARMCTRL)),
               PlaceCentre, "alarmctrl");
        break;
    case Split:
        addWnd(new TSplitWnd(nullptr, ID_WND_SPLIT, g_res->getSize(PIX_SPLITBAR_BG)),
               PlaceAboveBottom, "split");
        break;
    case Audio: {
        TAudioWnd *audio = new TAudioWnd(nullptr, ID_WND_AUDIO, g_res->getSize(PIX_AUDIOBAR_BG));
        placeWnd(audio, (width() - audio->width()) / 2, m_wnd[ID_WND_SPLIT]->y(), "audio");
        break;
    }
    case Links:
        g_res->freeIconStrips();

        m_setupTh = new TSetupth(this);
        m_splitTh = new TSplitTh(this);

        m_resoTimer = new QTimer(this);
        m_skipPopupTimer = new QTimer(this);
        m_fingerTimer = new QTimer(this);
        m_showInfoTimer = new QTimer(this);
        m_showInfoTimer->setSingleShot(true);
        m_showInfoTimer->setInterval(100);
        m_live = new TLiveView(this);
        m_live->setClockShown([this] { return showsScreenClock(); });
        // On a desktop the keyboard stands in for the unit's key panel.
        if (QwsScreen::hasDeviceInput())
            qApp->installEventFilter(new TDesktopKeys(this));

        connectWindows();
        break;
    default:
        return false;
    }
    return true;
}

// A window of the main window's making: kept by its id, moved to its place
// and hidden until it is asked for.
void TMain::placeWnd(TDefWnd *w, int x, int y, const char *name)
{
    m_wnd[w->m_id] = w;
    w->move(x, y);
    w->hide();
    // A window inside the main window that the keys are routed to takes
    // them when it opens from a pop-up or bar of its own; the info bar
    // takes no keys.
    if (!w->isWindow() && w->m_id != ID_WND_INFO)
        QwsScreen::activateAsWindow(w);
    if (name)
        qDebug("============== TMain::createWnd() %s ==========", name);
}

// The same for a window centred across the main window, at its bottom or
// 16 pixels above it; with runInit its controls are built first.
template <class W>
W *TMain::addWnd(W *w, WndPlace place, const char *name, bool runInit)
{
    if (runInit)
        w->init();
    int y = (height() - w->height()) / 2;
    if (place == PlaceBottom)
        y = height() - w->height();
    else if (place == PlaceAboveBottom)
        y = height() - w->height() - 16;
    placeWnd(w, (width() - w->width()) / 2, y, name);
    return w;
}

void TMain::connectWindows()
{
    connect(m_menu, SIGNAL(aboutToShow()), this, SLOT(sl_mMainshowtm()));
    connect(m_menu, SIGNAL(aboutToHide()), this, SLOT(sl_mMainhide()));
    connect(&g_api, SIGNAL(sg_dvrNotify(int,int,int,int,QString,QString)),
            this, SLOT(sl_fromDvr(int,int,int,int,QString,QString)));
    connect(this, SIGNAL(sg_ctrlStatus(int,QString,QString)),
            this, SLOT(sl_ctrlStatus(int,QString,QString)));
    connect(m_setupTh, SIGNAL(finished()), this, SLOT(sl_setupThEnd()));
    connect(m_wnd[ID_WND_LOGIN], SIGNAL(sg_request(int,int)), this, SLOT(sl_fromLogin(int,int)));
    connect(m_wnd[ID_WND_INFO], SIGNAL(sg_request(int)), this, SLOT(sl_fromInfobar(int)));
    connect(m_wnd[ID_WND_SETUP], SIGNAL(sg_request(int,int,int)),
            this, SLOT(sl_fromSetup(int,int,int)));
    connectSetup();
    connect(m_wnd[ID_WND_SEARCH], SIGNAL(sg_request(int,void*)),
            this, SLOT(sl_fromSearch(int,void*)));
    connect(m_wnd[ID_WND_BACKUP], SIGNAL(sg_request(int,void*,void*)),
            this, SLOT(sl_fromBackup(int,void*,void*)));
    connect(m_wnd[ID_WND_ZOOM], SIGNAL(sg_request(int,int,int,int)),
            this, SLOT(sl_fromZoom(int,int,int,int)));
    connect(m_wnd[ID_WND_PTZ], SIGNAL(sg_request(int,int,int)),
            this, SLOT(sl_fromPtz(int,int,int)));
    connect(m_wnd[ID_WND_FILE], SIGNAL(sg_request(int,int,QString,QString)),
            this, SLOT(sl_fromFile(int,int,QString,QString)));
    connect(m_wnd[ID_WND_SYSINFO], SIGNAL(sg_request(int)), this, SLOT(sl_fromSysInfo(int)));
    connect(m_wnd[ID_WND_ALARMCTRL], SIGNAL(sg_request(int)), this, SLOT(sl_fromAlarmCtrl(int)));
    connect(m_wnd[ID_WND_SPLIT], SIGNAL(sg_request(int,int)), this, SLOT(sl_fromSplit(int,int)));
    connect(m_wnd[ID_WND_SPLIT], SIGNAL(sg_request(int)), this, SLOT(sl_from_Remocon(int)));
    connect(m_wnd[ID_WND_AUDIO], SIGNAL(sg_request(int)), this, SLOT(sl_fromAuido(int)));

    connect(this, SIGNAL(sg_showed(int,int,QRegion)), this, SLOT(sl_showed(int,int,QRegion)));
    for (int i = 0; i < MAIN_WND_SLOTS; ++i) {
        m_regions[i] = QRegion();
        if (i <= ID_WND_AUDIO)
            connect(m_wnd[i], SIGNAL(sg_showed(int,int,QRegion)),
                    this, SLOT(sl_showed(int,int,QRegion)));
    }
    connect(m_skipPopupTimer, SIGNAL(timeout()), this, SLOT(sl_timeoutPopup()));
    connect(m_showInfoTimer, SIGNAL(timeout()), this, SLOT(sl_showInfo()));
}

void TMain::deleteWindows()
{
    for (QWidget *&w : m_wnd) {
        delete w;
        w = nullptr;
    }
    m_menu = nullptr;
    g_vkeyboard = nullptr;
    g_vkeynumboard = nullptr;
    g_fileWnd = nullptr;
    g_statusWnd = nullptr;
    g_msgWnd = nullptr;
}

void TMain::moveCenter(QWidget *w, int copy)
{
    const QSize out = TDVRAPI::displaySize(copy);
    QPoint pos = mapToGlobal(QPoint((out.width() - w->width()) / 2,
                                    (out.height() - w->height()) / 2));
    if (g_default->getOem() == 4 && w == m_wnd[ID_WND_SETUP])
        pos.ry() += g_res->scaled(30);
    w->move(w->isWindow() ? pos : w->parentWidget()->mapFromGlobal(pos));
}

void TMain::sl_timeoutPopup()
{
    m_skipPopup = 0;
}

void TMain::setBeforeWindows(std::vector<std::function<void()>> steps)
{
    m_before = std::move(steps);
}

void TMain::buildWindows()
{
    if (m_windowsBuilt)
        return;
    m_windowsBuilt = 1;
    // What the step-wise construction has not done yet, at once: a
    // pixmap asked for before the skin is decoded waits for it.
    for (; m_beforeNext < int(m_before.size()); ++m_beforeNext)
        m_before[size_t(m_beforeNext)]();
    qDebug("========== TMain::TMain init start ============");
    init();
    qDebug("========== TMain::TMain init end ============");
    // Nobody is logged in yet.
    if (TInfo *info = qobject_cast<TInfo *>(m_wnd[ID_WND_INFO]))
        info->setLoginMark(1);
    // The live view now exists.
    update();
    StartupReport::mark("windows built");
    if (m_initAfterBuild) {
        m_initAfterBuild = 0;
        QMetaObject::invokeMethod(this, "sl_initDvr", Qt::QueuedConnection);
    }
}

// After the first frame the construction runs one piece per event-loop
// turn, so that input and paints are served between the pieces.  The steps
// before the windows start at once; the first window waits, without
// blocking, until the skin decoded beside the start-up is ready.
void TMain::buildStep()
{
    if (m_windowsBuilt)
        return;
    if (m_beforeNext == 0 && !m_before.empty()) {
        m_before[0]();
        m_beforeNext = 1;
    } else if (!TRes::prefetchReady()) {
        TRes::whenPrefetched(this, [this] { buildStep(); });
        return;
    } else if (m_beforeNext < int(m_before.size())) {
        m_before[size_t(m_beforeNext++)]();
    } else {
        if (m_buildNext == 0)
            qDebug("========== TMain::TMain init start ============");
        if (!buildPiece(m_buildNext)) {
            buildWindows();
            return;
        }
        nextBuildPiece();
    }
    QMetaObject::invokeMethod(this, [this] { buildStep(); }, Qt::QueuedConnection);
}

namespace {

const QColor kDark(16, 16, 16);

// Every rectangle of the region lies right of or below the screen.
bool outOfScreen(const QRegion &rgn, QSize screen)
{
    for (const QRect &r : rgn) {
        if (r.x() < screen.width() && r.y() < screen.height())
            return false;
    }
    return true;
}

// Where the live view paints nothing of its own, the window shows its
// background, as Qt itself would fill it beneath the paint.
void fillBackground(QPainter *p, const QWidget *w, const QRegion &rgn)
{
    if (rgn.isEmpty())
        return;
    const QBrush bg = w->palette().brush(QPalette::Window);
    p->save();
    p->setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect &r : rgn)
        p->fillRect(r, bg);
    p->restore();
}

} // namespace

// The live view: the video beneath, the on-screen display over it.
void TMain::paintEvent(QPaintEvent *e)
{
    paintLive(e->region());
    StartupReport::painted(e->region(), size());
    if (m_painted)
        return;
    m_painted = 1;
    // Queued: runs once this frame has reached the screen.
    QMetaObject::invokeMethod(this, [this] { buildStep(); }, Qt::QueuedConnection);
}

// The clock in place of the info bar: no window up, the bar hidden by its
// rules and no status pop-up.
bool TMain::showsScreenClock() const
{
    const QWidget *info = m_wnd[ID_WND_INFO];
    const QWidget *status = m_wnd[ID_WND_STATUS];
    return numVisibleWnd() == 0 && !(info && info->isVisible()) && !(status && status->isVisible())
           && g_api.m_screenClock && m_infoAutoHidden;
}

// The graphics plane over the live video: the cells' frames and masks, the
// on-screen display, the rubber band, the clock in place of a hidden info
// bar and the freeze mark.
void TMain::paintLive(const QRegion &region)
{
    const QSize screen = screenSize();
    const int W = screen.width();
    const int H = screen.height();
    // The layout thread rewrites the cell table under the OSD lock.
    VidWnd cells[32];
    int numvid;
    bool osdReady;
    {
        QMutexLocker lock(&TDVRAPI::osdMutex());
        numvid = qBound(0, g_api.m_numvid, 32);
        memcpy(cells, g_api.m_vidWnd, sizeof cells);
        osdReady = g_api.m_layoutShown != 0;
    }

    QPainter p(this);
    // Every path paints the whole region: the screen clock's last picture
    // is gone from it unless the display's paint draws it again.
    if (m_live)
        m_live->paintedOver(region);
    // The search window's picture-in-picture is left alone.
    if (m_wnd[ID_WND_SEARCH] && m_wnd[ID_WND_SEARCH]->isVisible()
        && (numvid == 0 || cells[0].x != 0 || cells[0].y != 0)) {
        fillBackground(&p, this, region);
        return;
    }

    if (!m_dvrStarted || m_displayChanging || !m_live) {
        p.fillRect(rect(), kDark);
        return;
    }
    bool anyWnd = false;
    for (int i = 0; i <= 20 && i < MAIN_WND_SLOTS && !anyWnd; ++i)
        anyWnd = i != MAIN_WND_ID && m_wnd[i] && m_wnd[i]->isVisible();
    if (anyWnd && (region.isEmpty() || outOfScreen(region, screen))) {
        qDebug("TMain::paintEvent.. out of range!!");
        fillBackground(&p, this, region);
        return;
    }

    const bool fullAlpha = g_api.m_fullOsdAlpha != 0;
    if (fullAlpha && !osdReady) {
        for (const QRect &r : region)
            p.fillRect(r, kDark);
        return;
    }
    // Black is see-through on the unit's graphics plane; a desktop run
    // shows the simulated video beneath it instead.
    // The plane covers the screen; a window larger than the screen (while
    // the output changes) shows its background beyond it.
    if (m_live->paintVideo(&p, region, screen))
        fillBackground(&p, this, region - QRect(QPoint(0, 0), screen));
    p.setClipRegion(region);

    const QImage *picture = g_api.m_maskPicture;
    if (fullAlpha) {
        p.setPen(QColor(230, 230, 230));
        p.drawRect(QRect(QPoint(0, 0), QPoint(W - 2, H - 2)));
        for (int i = 0; i < numvid; ++i) {
            const VidWnd &w = cells[i];
            p.drawRect(QRect(QPoint(w.x, w.y), QPoint(w.x + w.w - 2, w.y + w.h - 2)));
        }
    }
    if (fullAlpha || (g_api.m_mode == 0 && picture && g_api.m_pictureReady)) {
        const int masked = g_api.m_mode == 0 ? (g_api.hiddenMask(true) | g_api.covertMask(false))
                                             : g_api.noPictureMask();
        const QColor vlossColour = QColor::fromRgb(
            static_cast<PropDefault *>(g_config->getgroup(IDX_PROP_DEFAULT, 1))->vlosscolor & 0xffffff);
        for (int i = 0; i < numvid; ++i) {
            const VidWnd &w = cells[i];
            const int ch = w.ch;
            if (ch < 0 || ch >= PROP_MAX_CH)
                continue;
            const QRect inner(QPoint(w.x + 1, w.y + 1), QPoint(w.x + w.w - 2, w.y + w.h - 2));
            const bool hidden = (masked >> ch) & 1;
            const bool lost = g_api.m_mode == 0 && g_api.m_camOsd[ch].vloss;
            if (g_api.m_mode != 0) {
                if (fullAlpha && hidden)
                    p.fillRect(inner, kDark);
            } else if (!fullAlpha) {
                if (hidden || lost)
                    p.drawImage(inner, *picture);
            } else if (hidden || lost) {
                if (picture)
                    p.drawImage(inner, *picture);
                else
                    p.fillRect(inner, hidden ? kDark : vlossColour);
            }
        }
    }

    const bool noWnd = numVisibleWnd() == 0;
    const bool clock = showsScreenClock();
    if (clock)
        g_api.drawLiveClock();
    m_live->paintOsd(&p, region, screen, clock);

    if (m_ptStart != m_ptEnd && !m_rubberRect.isEmpty()) {
        p.setPen(QColor(248, 248, 248));
        p.setBrush(Qt::NoBrush);
        p.drawRect(m_rubberRect);
        p.drawRect(m_rubberRect.translated(1, 1));
    }

    if (noWnd && g_api.m_fFreeze && g_api.m_mode == 0) {
        QRect mark = m_freezeRect;
        if (mark.isNull()) {
            const int mw = g_res ? g_res->scaled(40) : 40;
            const int mh = g_res ? g_res->scaled(30) : 30;
            mark = QRect(W - mw, 0, mw, mh);
        }
        drawOutlinedText(&p, mark, Qt::AlignCenter, QStringLiteral("F"));
    }
    qDebug("TMain::paintEvent.. exit");
}
