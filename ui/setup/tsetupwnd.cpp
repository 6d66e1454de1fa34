/*
 * Drives a tabbed settings window in which a button, its page, its text and its focus links share
 * one id as index into parallel arrays. A click passes leavingCheck and then reaches openTab or
 * setPage, which swap the visible page. Signals from the pages go out through sl_action and
 * sg_request, and answers come back through reply and sl_reply. While a page is being swapped
 * m_curPage and m_lastPage differ, and sl_action relies on that. The pieces of initPiece must have
 * run in order before the window is shown.
 */
#include "tsetupwnd.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDebug>
#include <QIcon>
#include <QPainter>

#include "setupids.h"
#include "tbutton.h"
#include "tconfig.h"
#include "tdvrapi.h"
#include "tfilewnd.h"
#include "tmsgwnd.h"
#include "tres.h"
#include "tsetuppage.h"
#include "tsetuppages.h"
#include "tstring.h"
#include "tvkeyboard.h"
#include "tvkeynumboard.h"

// The member arrays are sized by SETUP_SLOTS while loops run to SETUP_BTN_COUNT, so a larger count
// would run past their ends.
static_assert(int(SETUP_SLOTS) == int(SETUP_BTN_COUNT), "menu slots");

namespace {

// Button id -> text id.
const unsigned kText[SETUP_BTN_COUNT] = {
    Str_Shutdown, Str_Ok, Str_Cancel,
    Str_Display, Str_Osd, Str_Display, Str_HdSpot, Str_Spot, Str_Color,
    Str_Record, Str_Record, Str_Group, Str_Schedule, Str_Holiday, Str_EventIn,
    Str_Device, Str_Camera, Str_PrivateZone, Str_Audio, Str_MotionDetection, Str_AlarmOut, Str_Ptz,
    Str_Controller, Str_Pos,
    Str_Network, Str_Address, Str_Port, Str_Ddns, Str_EMail, Str_Streaming, Str_Status,
    Str_System, Str_DateTime, Str_UserAuthority, Str_Storage, Str_Smart, Str_SystemLog2,
    Str_Configuration};

// This is the left-to-right order on screen and also picks the icon: entry k sits at x = k * tab
// width and uses m_tabIcon[k].
const int kTabs[5] = {Btn_Display, Btn_Record, Btn_Device, Btn_Network, Btn_System};

int tabIndex(int tab)
{
    for (int k = 0; k < 5; ++k)
        if (kTabs[k] == tab)
            return k;
    return -1;
}

// Takes the menu's lock for at most 1000 ms; the wait's result is not
// needed, and the lock is released only when it was taken.
class MenuLock
{
public:
    // sl_btnclicked holds this lock while it calls openTab, which takes it again. The mutex is
    // recursive, so the same thread gets in at once.
    explicit MenuLock(QRecursiveMutex &m) : m_m(m), m_locked(m.tryLock(1000)) {}
    ~MenuLock()
    {
        if (m_locked)
            m_m.unlock();
    }

private:
    QRecursiveMutex &m_m;
    bool m_locked;
};

} // namespace

TSetupWnd::TSetupWnd(QWidget *parent, int id, int w, int h)
    : TDefWnd(parent, id, QSize(w, h))
{
    setWindowModality(Qt::ApplicationModal);
    // These arrays have no initialisers in the header. Null marks a button or page not made yet,
    // and the loops over them test for it.
    for (int i = 0; i < SETUP_BTN_COUNT; ++i) {
        m_btn[i] = nullptr;
        m_page[i] = nullptr;
        m_focus[i] = TFocusLink{0, nullptr, nullptr, nullptr, nullptr, nullptr};
    }
    for (QWidget *&g : m_grid)
        g = nullptr;
    m_pixSetup = g_res->pixmapLater(PIX_SETUP_BG);
    m_pixPage = g_res->pixmapLater(PIX_PAGE_BG);
    m_startTab = Btn_Display;
    if (g_config) {
        const PropDevices *dev = static_cast<PropDevices *>(g_config->getgroup(IDX_PROP_DEVICES, 1));
        // A storage value of 4 or more gives the eSATA form, 3 or less does not. initPiece hands
        // the flag to the pages, so it has to be settled before they are made.
        m_esata = dev && dev->storage > 3;
    }
    PropDalCaps caps;
    // Cleared first, so a cpu field that getCaps leaves alone reads 0, which is not 1, and the HD
    // spot page stays offered.
    memset(&caps, 0, sizeof caps);
    TDVRAPI::getCaps(&caps, nullptr, nullptr);
    m_hdSpot = caps.cpu != 1;
}

// The icon pointers start as null in the header, so deleting them is fine even if createButtons
// did not run.
TSetupWnd::~TSetupWnd()
{
    for (QIcon *i : m_tabIcon)
        delete i;
    delete m_pageIcon;
    delete m_bottomIcon;
}

// Counts n up until initPiece returns false. With thirty pages that is piece 0 for the buttons, 1
// to 30 for the pages, 31 for layout and texts, and 32 ends the loop.
void TSetupWnd::init()
{
    for (int n = 0; initPiece(n); ++n) {
    }
}

bool TSetupWnd::initPiece(int n)
{
    if (n == 0) {
        createButtons();
        m_grid[0] = nullptr;
        for (int k = 0; k < 5; ++k)
            m_grid[k] = m_btn[kTabs[k]];
        // The grid has 5 columns, so row r begins at index r * 5: Shutdown is at 45, OK at 50 and
        // CANCEL at 55. Their other columns stay null.
        m_grid[9 * 5] = m_btn[Btn_Shutdown];
        m_grid[10 * 5] = m_btn[Btn_Ok];
        m_grid[11 * 5] = m_btn[Btn_Cancel];
        return true;
    }
    // Piece n makes the n-th page in id order.
    int pages = 0;
    for (int id = 0; id < SETUP_BTN_COUNT; ++id) {
        // The counter rises for page ids alone, because the || stops at the first test for tabs
        // and bottom buttons. With n = 1 the first page id matches, and the ids after it are left
        // for later calls.
        if (!isSetupPage(id) || ++pages != n)
            continue;
        const QSize ps = g_res->getSize(SZ_PAGE);
        TSetupPage *p = createSetupPage(this, id, m_esata, ps.width(), ps.height());
        p->init(m_pixPage);
        p->hide();
        m_page[id] = p;
        return true;
    }
    // No page matched, so pages now holds the full count. With 30 pages, n = 31 goes on to the
    // layout and any higher n reports the end.
    if (n != pages + 1)
        return false;
    layoutButtons();
    // Texts only: no events are processed while the main window builds.
    for (int id = 0; id < SETUP_BTN_COUNT; ++id)
        if (m_btn[id])
            m_btn[id]->setFitText(TString::textById(kText[id]));
    m_curTab = m_curPage = m_startTab = Btn_Display;
    // -1 matches no id, so the first openTab and setPage are not taken for repeats and skipped.
    m_question = m_lastTab = m_lastPage = -1;
    m_reshow = 0;
    return true;
}

TButton *TSetupWnd::button(int id) const
{
    return id >= 0 && id < SETUP_BTN_COUNT ? m_btn[id] : nullptr;
}

TSetupPage *TSetupWnd::page(int id) const
{
    return id >= 0 && id < SETUP_BTN_COUNT ? m_page[id] : nullptr;
}

bool TSetupWnd::visiblePage(int id) const
{
    // Unlike page(), this does not check the range, so callers must pass an id from 0 to 37. A
    // page also counts as not visible while the menu itself is hidden.
    return m_page[id] && m_page[id]->isVisible();
}

// An absent page's button (HD spot without the output; every System page
// but Date/Time for a date-and-time-only user) takes no row.
bool TSetupWnd::takesRow(int id) const
{
    // layoutButtons uses this answer for the spacing and openTab for the visibility, so a button
    // left out leaves no gap in the column.
    if (id == Btn_Display_SpotHd && !m_hdSpot)
        return false;
    if (m_dtOnly && setupTabOf(id) == Btn_System && id != Btn_System_Dt)
        return false;
    return true;
}

bool TSetupWnd::isPipPage(int id) const
{
    return id == Btn_Display_Color || id == Btn_Device_Private || id == Btn_Device_Motion
        || id == Btn_Device_Ptz;
}

void TSetupWnd::createButtons()
{
    for (int k = 0; k < 5; ++k) {
        // The pictures come in pairs: tab k takes number 2k for the first set and 2k + 1 for the
        // second, so tab 4 uses offsets 8 and 9.
        m_tabIcon[k] = g_res->makeIcon(g_res->pixmap(PIX_MENU_ICON_0 + 2 * k), 4, 1);
        g_res->addIconPixmaps(m_tabIcon[k], g_res->pixmap(PIX_MENU_ICON_0 + 2 * k + 1), 4, 0);
    }
    m_pageIcon = g_res->makeIcon(g_res->pixmap(PIX_MENU_TAB_0), 4, 1);
    g_res->addIconPixmaps(m_pageIcon, g_res->pixmap(PIX_MENU_TAB_1), 4, 0);
    m_bottomIcon = g_res->makeIcon(g_res->pixmap(PIX_BUTTON), 4, 0);

    for (int k = 0; k < 5; ++k) {
        TButton *b = new TButton(this, m_tabIcon[k], QString(), kTabs[k], g_res->color(CLR_MENU_TITLE), 1);
        b->setAlign(Qt::AlignRight | Qt::AlignVCenter, 0);
        // State 2 is a closed tab or page; openTab and setPage give state 1 to the open one.
        b->setState(2);
        m_btn[kTabs[k]] = b;
    }
    for (int id = 0; id < SETUP_BTN_COUNT; ++id) {
        if (!isSetupPage(id))
            continue;
        TButton *b = new TButton(this, m_pageIcon, QString(), id, g_res->color(CLR_MENU_TEXT), 1);
        b->setState(2);
        b->hide();
        m_btn[id] = b;
    }
    for (int id : {Btn_Shutdown, Btn_Ok, Btn_Cancel})
        m_btn[id] = new TButton(this, m_bottomIcon, QString(), id, g_res->color(CLR_BUTTON_TEXT), 4);
    m_btn[Btn_Shutdown]->hide();
}

// Where the picture on a tab's strip ends, in design pixels.
static const int kTabIconRight = 52;

void TSetupWnd::layoutButtons()
{
    // A resize can come before piece 0 has made the buttons. OK is made in the last loop of
    // createButtons, so once it exists the tab and page buttons do too.
    if (!m_btn[Btn_Ok])
        return;
    const QSize tab = g_res->getSize(PIX_MENU_ICON_0);
    for (int k = 0; k < 5; ++k) {
        // The tabs' point size follows the output resolution; the new size
        // fits the text again.
        TButton *b = m_btn[kTabs[k]];
        QFont f = b->font();
        f.setPointSize(g_res->scaled(14));
        b->setFont(f);
        // The text keeps to the right of the tab's picture.
        b->setAlign(Qt::AlignRight | Qt::AlignVCenter, g_res->scaled(kTabIconRight));
        b->setGeometry(k * tab.width(), 0, tab.width(), tab.height());
    }
    const int colW = g_res->scaled(110);
    const int rowH = g_res->getSize(PIX_MENU_TAB_0).height();
    // Only the open tab's visible buttons take rows.
    for (int t = 0; t < 5; ++t) {
        // The columns of all five tabs start at the same height and lie on top of each other,
        // which works because openTab hides the old tab's buttons.
        int y = g_res->scaled(73);
        for (int id = kTabs[t] + 1; id <= setupTabLast(kTabs[t]); ++id) {
            // A button without a row still gets a geometry, but y stays put and the next one lands
            // on the same place. Without HD spot, its hidden button and the one after it share a
            // position.
            m_btn[id]->setGeometry(8, y, colW, rowH);
            if (takesRow(id))
                y += rowH + 2;
        }
    }
    const QSize b = g_res->getSize(PIX_BUTTON);
    const int x = (colW - b.width()) / 2 + 8;
    // Stacks upwards from the bottom edge, hence CANCEL first. With a height of 600 and buttons 30
    // high, CANCEL is at 558, OK at 524 and Shutdown at 490.
    int y = height() - 12 - b.height();
    for (int id : {Btn_Cancel, Btn_Ok, Btn_Shutdown}) {
        m_btn[id]->setGeometry(x, y, b.width(), b.height());
        y -= b.height() + 4;
    }
}

void TSetupWnd::evtResize()
{
    layoutButtons();
    const QSize ps = g_res->getSize(SZ_PAGE);
    for (TSetupPage *p : m_page) {
        if (!p)
            continue;
        p->resize(ps);
        // The top matches the first page button in layoutButtons, and 118 is that column's left
        // margin of 8 plus its width of 110 before scaling.
        p->move(g_res->scaled(118), g_res->scaled(73));
    }
}

void TSetupWnd::evtPaint()
{
    QPainter p(this);
    const QSize bg = g_res->getSize(PIX_SETUP_BG);
    g_res->prepare(m_pixSetup);
    if (!m_pixSetup || m_pixSetup->isNull())
        return;
    // A picture of the right size is drawn directly; otherwise it is scaled again on each paint,
    // as the result is not kept.
    if (m_pixSetup->size() == bg)
        p.drawPixmap(0, 0, *m_pixSetup);
    else
        p.drawPixmap(0, 0, m_pixSetup->scaled(bg, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void TSetupWnd::evtLanguage()
{
    for (int id = 0; id < SETUP_BTN_COUNT; ++id)
        if (m_btn[id])
            m_btn[id]->setFitText(TString::textById(kText[id]));
    for (TSetupPage *p : m_page) {
        if (!p)
            continue;
        // sendEvent delivers before it returns, and hidden pages get the event too, so their texts
        // are already right when they are next shown.
        QEvent e(QEvent::LanguageChange);
        QCoreApplication::sendEvent(p, &e);
        if (p->isVisible())
            p->update();
    }
    QCoreApplication::processEvents();
}

// ---- connections ----

void TSetupWnd::connectTo()
{
    // Qt::UniqueConnection keeps a repeated connectTo from making a click arrive twice.
    for (TButton *b : m_btn)
        if (b)
            connect(b, SIGNAL(sg_clicked(int,int)), this, SLOT(sl_btnclicked(int,int)), Qt::UniqueConnection);
    for (TSetupPage *p : m_page) {
        if (!p)
            continue;
        connect(p, SIGNAL(sg_showed(int,int,QRegion)), this, SLOT(sl_showed(int,int,QRegion)),
                Qt::UniqueConnection);
        connect(p, SIGNAL(sg_action(int,int,int)), this, SLOT(sl_action(int,int,int)), Qt::UniqueConnection);
        connect(p, SIGNAL(sg_actionText(int,QString)), this, SLOT(sl_actionText(int,QString)),
                Qt::UniqueConnection);
    }
    // reply() does nothing but emit sg_reply, so after disconnectFrom an answer that comes late
    // reaches no page.
    connect(this, SIGNAL(sg_reply(int,int,void*)), this, SLOT(sl_reply(int,int,void*)), Qt::UniqueConnection);
    // Installed on the application so that input aimed at child widgets is seen before they get
    // it.
    qApp->installEventFilter(this);
}

bool TSetupWnd::eventFilter(QObject *watched, QEvent *e)
{
    switch (e->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        break;
    default:
        return false;
    }
    // Returning true below swallows the event. The type test has to come before the cast, since an
    // application-wide filter also sees objects that are not widgets.
    if (!g_api.m_setupBusy || !watched->isWidgetType())
        return false;
    QWidget *w = static_cast<QWidget *>(watched);
    // isAncestorOf covers children within the same window, so a separate top-level window still
    // receives its input during an apply run.
    return w == this || isAncestorOf(w);
}

void TSetupWnd::disconnectFrom()
{
    for (TButton *b : m_btn)
        if (b)
            disconnect(b, SIGNAL(sg_clicked(int,int)), this, SLOT(sl_btnclicked(int,int)));
    for (TSetupPage *p : m_page) {
        if (!p)
            continue;
        disconnect(p, SIGNAL(sg_showed(int,int,QRegion)), this, SLOT(sl_showed(int,int,QRegion)));
        disconnect(p, SIGNAL(sg_action(int,int,int)), this, SLOT(sl_action(int,int,int)));
        disconnect(p, SIGNAL(sg_actionText(int,QString)), this, SLOT(sl_actionText(int,QString)));
    }
    disconnect(this, SIGNAL(sg_reply(int,int,void*)), this, SLOT(sl_reply(int,int,void*)));
    qApp->removeEventFilter(this);
}

// ---- opening and closing ----

// Hides every tab but System and every System page but Date/Time (only)
// or shows them again.
void TSetupWnd::restrictToDateTime(bool only)
{
    // Must be set before openTab runs, because takesRow and the Shutdown button's visibility read
    // it.
    m_dtOnly = only;
    for (int k = 0; k < 5; ++k)
        m_btn[kTabs[k]]->setVisible(!only || kTabs[k] == Btn_System);
}

void TSetupWnd::evtShow()
{
    // A user holding both rights gets the full menu; the restricted form needs right 5 without
    // right 0.
    const bool dtOnly = !g_api.userAuth(0) && g_api.userAuth(5);
    restrictToDateTime(dtOnly);
    if (!dtOnly) {
        openTab(m_startTab);
    } else {
        openTab(Btn_System);
        // openTab has already opened the tab's first page. If that is Date/Time, this call returns
        // at once.
        setPage(Btn_System_Dt);
        m_remembered = m_btn[Btn_System];
        m_remembered->setFocus(Qt::OtherFocusReason);
    }
}

void TSetupWnd::evtHide()
{
    m_startTab = Btn_Display;
    // openTab returns early for a tab equal to m_lastTab, so without this reset the next show
    // would skip a tab that was open before.
    m_lastTab = m_lastPage = -1;
    m_reshow = 0;
    m_remembered = nullptr;
    // A keyboard open for a page is cancelled; one that another window
    // opened stays.
    for (TSetupPage *p : m_page)
        if (p)
            p->cancelKeyboard();
    if (g_fileWnd && g_fileWnd->isVisible())
        g_fileWnd->hide();
    for (TSetupPage *p : m_page)
        if (p)
            p->closeSubWindows();
    QCoreApplication::processEvents();
}

// ---- tabs and pages ----

void TSetupWnd::openTab(int tab)
{
    MenuLock lock(m_mutex);
    if (tabIndex(tab) < 0 || tab == m_lastTab)
        return;
    if (tabIndex(m_curTab) < 0)
        m_curTab = tab;
    // Works from m_curTab, which survives a hide while m_lastTab does not, so the buttons left
    // from the previous showing are cleared as well. When both tabs are the same they are hidden
    // here and shown again below.
    m_btn[m_curTab]->setState(2);
    for (int id = m_curTab + 1; id <= setupTabLast(m_curTab); ++id) {
        m_btn[id]->setState(2);
        m_btn[id]->hide();
    }
    m_btn[tab]->setState(1);
    for (int id = tab + 1; id <= setupTabLast(tab); ++id)
        m_btn[id]->setVisible(takesRow(id));
    // keyMatch reads m_curTab to build its table, so the new tab has to be stored before that
    // call.
    m_curTab = m_lastTab = tab;
    layoutButtons();
    keyMatch();
    // Page ids follow their tab's id directly, so tab 9 opens page 10.
    setPage(tab + 1);
    m_btn[Btn_Shutdown]->setVisible(tab == Btn_System && !m_dtOnly);
    // Opening a tab leaves the focus on its button.
    m_remembered = m_btn[tab];
    m_remembered->setFocus(Qt::OtherFocusReason);
}

void TSetupWnd::setPage(int id)
{
    if (!page(id) || id == m_lastPage)
        return;
    // Set before the old page is hidden, while m_lastPage still names that page. sl_action sees
    // the two differ and knows that a hide request comes from a swap and not from closing the
    // menu.
    m_curPage = id;
    if (m_lastPage >= 0 && m_page[m_lastPage]) {
        if (m_page[m_lastPage]->isVisible())
            m_page[m_lastPage]->hideWnd();
        m_btn[m_lastPage]->setState(2);
    }
    qDebug("========== TSetupWnd::setPage cur:%d pre:%d ========", id, m_lastPage);
    if (!m_page[id]->isVisible())
        m_page[id]->setVisible(true);
    m_btn[id]->setState(1);
    // Updated last, after both the hide and the show, which ends the swap that sl_action detects.
    m_lastPage = id;
}

// The menu's own table: the five tabs, the open tab's page buttons, then
// OK, CANCEL and Shutdown.
void TSetupWnd::keyMatch()
{
    const int last = setupTabLast(m_curTab);
    // Tabs have different numbers of pages, so rows left from a longer tab are emptied first.
    // Display fills 5 rows, Device all 8.
    for (int r = 1; r <= 8; ++r)
        m_grid[r * 5] = nullptr;
    for (int id = m_curTab + 1, r = 1; id <= last && r <= 8; ++id, ++r)
        m_grid[r * 5] = m_btn[id];
    for (TFocusLink &f : m_focus)
        f = TFocusLink{0, nullptr, nullptr, nullptr, nullptr, nullptr};
    TButton *first = m_btn[m_curTab + 1];
    TButton *lastBtn = m_btn[last];
    TButton *ok = m_btn[Btn_Ok], *cancel = m_btn[Btn_Cancel], *shut = m_btn[Btn_Shutdown];
    // After the widget come the next tab, the previous tab, the first page button and OK. Adding 4
    // modulo 5 steps back without going negative: tab 0 leads to tab 4.
    for (int k = 0; k < 5; ++k)
        m_focus[kTabs[k]] = {FocusKind_Button, m_btn[kTabs[k]], m_btn[kTabs[(k + 1) % 5]],
                             m_btn[kTabs[(k + 4) % 5]], first, ok};
    // Both sideways links point at the button itself, so the focus stays in the column. For
    // Display, page 4 links back to tab button 3 and page 8 links on to OK.
    for (int id = m_curTab + 1; id <= last; ++id)
        m_focus[id] = {FocusKind_Button, m_btn[id], m_btn[id], m_btn[id],
                       id < last ? m_btn[id + 1] : ok, id > m_curTab + 1 ? m_btn[id - 1] : m_btn[m_curTab]};
    TButton *tab = m_btn[m_curTab];
    m_focus[Btn_Ok] = {FocusKind_Button, ok, cancel, shut, tab, lastBtn};
    m_focus[Btn_Cancel] = {FocusKind_Button, cancel, shut, ok, tab, lastBtn};
    m_focus[Btn_Shutdown] = {FocusKind_Button, shut, ok, cancel, tab, lastBtn};
}

// ---- buttons ----

int TSetupWnd::leavingCheck()
{
    // Asks the first visible page of this list and passes on its answer; any result but 0 keeps
    // the user where they are. Other pages can be left freely.
    for (int id : {Btn_Record_Record, Btn_Record_Group, Btn_Network_NetCtrl})
        if (visiblePage(id))
            return m_page[id]->checkMaxFps();
    // The camera page's enabled cameras count in the same budget.
    if (visiblePage(Btn_Device_Camera))
        return m_page[Btn_Device_Camera]->checkMaxFps();
    return 0;
}

void TSetupWnd::hidePipPage()
{
    for (int id : {Btn_Device_Ptz, Btn_Display_Color, Btn_Device_Motion, Btn_Device_Private}) {
        if (visiblePage(id)) {
            m_page[id]->evtHide();
            return;
        }
    }
}

void TSetupWnd::sl_btnclicked(int id, int state)
{
    Q_UNUSED(state);
    MenuLock lock(m_mutex);
    if (isSetupTab(id)) {
        if (!leavingCheck())
            openTab(id);
    } else if (isSetupPage(id)) {
        if (!leavingCheck())
            setPage(id);
    } else if (id == Btn_Ok || id == Btn_Cancel) {
        // CANCEL skips the check, so the menu can be closed even while a page's settings exceed
        // the budget.
        if (id == Btn_Ok && leavingCheck())
            return;
        m_reshow = 0;
        // Must come before hideWnd, so that the page's request to end the preview still finds
        // sl_action connected.
        hidePipPage();
        hideWnd();
        // Sent after the window is hidden, so the receiver finds the menu already closed.
        emit sg_request(id == Btn_Ok ? Act_SetupOk : Act_SetupCancel, 0, 0);
    } else if (id == Btn_Shutdown) {
        for (int p : {Btn_Display_Color, Btn_Device_Motion, Btn_Device_Private, Btn_Device_Ptz})
            if (visiblePage(p)) {
                emit sg_request(Act_PipHide, 0, 0);
                break;
            }
        if (!g_msgWnd)
            return;
        // The message window is shared, so the connection lasts for one question; sl_fromMsg
        // removes it on the first answer.
        connect(g_msgWnd, SIGNAL(sg_request(int)), this, SLOT(sl_fromMsg(int)), Qt::UniqueConnection);
        // 0 means the power-off question is open and -1 that none is. sl_fromMsg acts on OK only
        // with 0.
        m_question = 0;
        g_msgWnd->setType(MsgType_OkCancel);
        g_msgWnd->setTitle(TString::textById(Str_PowerOff));
        g_msgWnd->setText(TString::textById(Str_AreYouSure) + QLatin1Char('?'));
        g_msgWnd->moveCenter(this);
        g_msgWnd->show();
        g_msgWnd->raise();
    }
}

void TSetupWnd::sl_fromMsg(int id)
{
    if (g_msgWnd)
        disconnect(g_msgWnd, SIGNAL(sg_request(int)), this, SLOT(sl_fromMsg(int)));
    const int context = m_question;
    m_question = -1;
    if (id == MsgBtn_Ok && context == 0) {
        emit sg_request(Act_PowerOff, 0, 0);
        hideWnd();
    }
}

// ---- actions and replies ----

void TSetupWnd::sl_action(int type, int val1, int val2)
{
    if (type == Act_SetupCancel) {
        sl_btnclicked(Btn_Cancel, 0);
        return;
    }
    // Swaps between two preview pages: the old page's hide is held back here and the new page's
    // show becomes a single Act_PipChange. From Motion to Ptz, one request goes out instead of a
    // hide and a show. When the menu closes the two ids are equal and the hide passes through.
    if (type == Act_PipHide && m_curPage != m_lastPage && isPipPage(m_curPage) && isPipPage(m_lastPage)) {
        m_reshow = 1;
        return;
    }
    if (type == Act_PipShow && m_reshow) {
        m_reshow = 0;
        type = Act_PipChange;
    }
    qDebug("========== TSetupWnd::sl_action %d %d %d  page1:%d page2:%d ========", type, val1, val2,
           m_curPage, m_lastPage);
    emit sg_request(type, val1, val2);
}

void TSetupWnd::sl_actionText(int type, QString text)
{
    qDebug("========== TSetupWnd::sl_actionText %d ========", type);
    emit sg_requestText(type, text);
}

void TSetupWnd::sl_reply(int type, int val1, void *param)
{
    Q_UNUSED(val1);
    qDebug("========== TSetupWnd::sl_reply %d %d %p ========", type, val1, param);
    switch (type) {
    case Act_InfoCamera:
        for (int id : {Btn_Display_Color, Btn_Device_Camera, Btn_Record_Record, Btn_Record_Group,
                       Btn_Network_NetCtrl})
            if (visiblePage(id))
                m_page[id]->initCamera(param);
        break;
    case Act_InfoMotion:
        if (visiblePage(Btn_Device_Motion))
            m_page[Btn_Device_Motion]->initSet(param);
        break;
    case Act_InfoPos:
        if (visiblePage(Btn_Device_Pos))
            m_page[Btn_Device_Pos]->initSet(param);
        break;
    case Act_InfoDhcp:
    case Act_InfoUpnp:
    case Act_InfoDdns:
    case Act_InfoStatus:
    case Act_InfoSmart: {
        // These answers go to their page even when it is hidden, unlike the camera, motion and POS
        // answers above.
        const int id = type == Act_InfoDhcp ? Btn_Network_Addr
                     : type == Act_InfoUpnp ? Btn_Network_Port
                     : type == Act_InfoDdns ? Btn_Network_Ddns
                     : type == Act_InfoStatus ? Btn_Network_Status
                                              : Btn_System_Smart;
        if (m_page[id])
            m_page[id]->initSet(param);
        break;
    }
    case Act_InfoStrg:
        // The break hands the answer to one page at most; with none of the three visible it is
        // dropped.
        for (int id : {Btn_System_Strg, Btn_Record_Record, Btn_Record_Group})
            if (visiblePage(id)) {
                m_page[id]->initSet(param);
                break;
            }
        break;
    case Act_LoadSlog:
    case Act_RefreshSlog:
        if (m_page[Btn_System_Slog])
            m_page[Btn_System_Slog]->initSet(param);
        break;
    case Act_PageSlog:
        if (m_page[Btn_System_Slog])
            m_page[Btn_System_Slog]->initList(param);
        break;
    case Act_UsbDetect:
    case Act_UsbMount: {
        int id = visiblePage(Btn_System_Slog) ? Btn_System_Slog
               : visiblePage(Btn_System_Config) ? Btn_System_Config : -1;
        if (id < 0)
            break;
        if (type == Act_UsbDetect)
            m_page[id]->detectExtSd(param);
        else
            m_page[id]->mountExtSd(param);
        break;
    }
    default:
        break;
    }
}

void TSetupWnd::sl_showed(int id, int bshow, QRegion rgn)
{
    Q_UNUSED(rgn);
    // The answer comes back as Act_InfoDhcp, which sl_reply routes to this same page.
    if (id == Btn_Network_Addr && bshow == 1)
        emit sg_request(Act_InfoDhcp, 0, 0);
}

void TSetupWnd::updateDateTime(int a, QString text)
{
    if (visiblePage(Btn_System_Dt))
        m_page[Btn_System_Dt]->updateTime(a, text);
}

QRect TSetupWnd::pipRect()
{
    for (int id : {Btn_Display_Color, Btn_Device_Motion, Btn_Device_Ptz, Btn_Device_Private})
        if (visiblePage(id))
            return m_page[id]->pipRect();
    // A width and height of -1 make isEmpty() true but isNull() false, so callers should test for
    // empty.
    return QRect(0, 0, -1, -1);
}

// ---- keys ----

void TSetupWnd::postKey(QEvent::Type type, int key)
{
    MenuLock lock(m_mutex);
    for (int id = Btn_Display_Osd; id < SETUP_BTN_COUNT; ++id) {
        if (visiblePage(id)) {
            // postEvent takes ownership of the event and delivers it later from the event loop, so
            // it has to be made with new.
            QCoreApplication::postEvent(m_page[id], new QKeyEvent(type, key, Qt::NoModifier));
            return;
        }
    }
}

void TSetupWnd::evtKeydown(int key)
{
    // A visible page gets the key and the menu's own table is not consulted; the code below runs
    // when no page is visible.
    for (int id = Btn_Display_Osd; id < SETUP_BTN_COUNT; ++id) {
        if (visiblePage(id)) {
            postKey(QEvent::KeyPress, key);
            return;
        }
    }
    TFocusLink *table = m_focus;
    switch (key) {
    case Qt::Key_Escape:
        sl_btnclicked(Btn_Cancel, 0);
        break;
    case JOG_LEFT_KEY:
    case JOG_RIGHT_KEY:
        if (QWidget *w = findNextFocusJog(key, table, SETUP_BTN_COUNT))
            w->setFocus(Qt::OtherFocusReason);
        break;
    case Qt::Key_Enter:
        // Enter is split in two: the press is stored in m_pressWidget here, and evtKeyup completes
        // it on release.
        enterPress(findFocused(key, table, SETUP_BTN_COUNT));
        m_remembered = m_pressWidget;
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: {
        QWidget *w = findNextFocus(key, table, SETUP_BTN_COUNT);
        // When the table gives no neighbour, the focus falls back to the Display tab.
        if (!w)
            w = m_btn[Btn_Display];
        m_remembered = w;
        w->setFocus(Qt::OtherFocusReason);
        break;
    }
    default:
        break;
    }
}

void TSetupWnd::evtKeyup(int key)
{
    for (int id = Btn_Display_Osd; id < SETUP_BTN_COUNT; ++id) {
        if (visiblePage(id)) {
            postKey(QEvent::KeyRelease, key);
            return;
        }
    }
    if (key == Qt::Key_Enter && m_pressWidget)
        enterRelease();
}
