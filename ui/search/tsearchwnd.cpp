// The search and playback window: its controls, the five search modes, the
// life cycle from a show to a hide, the combos, the POS text, the options
// pop-up and the mouse.  Queries are in tsearchwnd-query.cpp, keys and
// playback control in tsearchwnd-keys.cpp, placement and painting in
// tsearchwnd-layout.cpp, the focus table in tsearchwnd-focus.cpp.
#include "tsearchwnd.h"

#include "tbutton.h"
#include "tcalendar.h"
#include "tcombo.h"
#include "tconfig.h"
#include "tdatasetth.h"
#include "tdate.h"
#include "tdefault.h"
#include "tdvrapi.h"
#include "tedit.h"
#include "tfilewnd.h"
#include "tmsgwnd.h"
#include "tstatuswnd.h"
#include "tlinegraph.h"
#include "tlistview.h"
#include "tmain-live.h"
#include "tposview.h"
#include "tres.h"
#include "tsearchopt.h"
#include "tstring.h"
#include "ttime.h"
#include "tvkeyboard.h"
#include "qwsscreen.h"
#include "optionlists.h"

#include <QApplication>
#include <QDebug>
#include <QIcon>
#include <QMouseEvent>
#include <QTimer>

#include <cstdint>
#include <cstring>

namespace {

// Small playback button pictures of buttons 35..40.
const int kPbPix[6] = {40, 42, 43, 45, 44, 46};
// Layout button pictures (on, off) by index, for 6, 12 or 20 cameras and
// for the other counts.
const int kLayoutPixA[12][2] = {{158, 157}, {176, 175}, {160, 159}, {178, 177},
                                {162, 161}, {164, 163}, {166, 165}, {180, 179},
                                {168, 167}, {170, 169}, {172, 171}, {174, 173}};
const int kLayoutPixB[12][2] = {{158, 157}, {176, 175}, {188, 187}, {190, 189},
                                {178, 177}, {192, 191}, {180, 179}, {168, 167},
                                {170, 169}, {174, 173}, {216, 215}, {218, 217}};

// createCtrl picks the layout pictures and layoutId the layout numbers by this same test. An index
// must mean the same layout in both pairs of tables, so they have to be changed together.
bool countA(int videos)
{
    return videos == 6 || videos == 12 || videos == 20;
}

void setShown(QWidget *w, bool on)
{
    if (w)
        w->setVisible(on);
}

} // namespace

// No control exists yet after construction; init() creates them.
TSearchWnd::TSearchWnd(QWidget *parent, int id, int w, int h)
    : TDefWnd(parent, id, QSize(w, h))
{
}

// The thread is waited for first, because it is a child of this window and must not be destroyed
// while it runs. The options pop-up has no parent, so nothing else would delete it.
TSearchWnd::~TSearchWnd()
{
    if (m_th)
        m_th->wait();
    delete m_opt;
}

// 16 is the fallback when there is no configuration or no device group, and a negative stored
// count becomes 0.
int TSearchWnd::videoCount() const
{
    if (!g_config)
        return 16;
    const PropDevices *dev = static_cast<PropDevices *>(g_config->getgroup(IDX_PROP_DEVICES, 1));
    return dev ? qMax(0, dev->videos) : 16;
}

// There are 16 camera buttons, so a unit with 20 or 32 videos still shows 16 of them. The channel
// combo is filled from the full count instead.
int TSearchWnd::cameraButtons() const
{
    return qMin(videoCount(), 16);
}

// This is how many of the 12 layout buttons are shown, counted from the first. The layout tables
// must therefore begin with the layouts that the small units use.
int TSearchWnd::layoutButtons() const
{
    switch (videoCount()) {
    case 6: return 3;
    case 8: case 9: return 5;
    case 12: case 16: return 7;
    case 20: case 32: return 12;
    default: return 2;
    }
}

// Maps a button id to a layout number. The fourth button gives 4 on a 12-camera unit and 10 on a
// 16-camera one; an id outside the 12 layout buttons gives -1.
int TSearchWnd::layoutId(int button) const
{
    static const int a[12] = {1, 2, 3, 4, 7, 8, 6, 9, 13, 14, 15, 12};
    static const int b[12] = {1, 2, 5, 10, 4, 11, 9, 13, 14, 12, 16, 17};
    const int i = button - Btn_Layout0;
    if (i < 0 || i >= 12)
        return -1;
    return countA(videoCount()) ? a[i] : b[i];
}

// An index outside the list is moved to the nearest end, so -1 gives 600 seconds and 9 gives 7200.
int TSearchWnd::intervalSecs(int idx)
{
    static const int secs[5] = {600, 1200, 1800, 3600, 7200};
    return secs[qBound(0, idx, 4)];
}

// ---- building ----

void TSearchWnd::init()
{
    // The controls have to exist before the other steps, which use them mostly without a null
    // check. The options come last because they fill the controls and switch the mode.
    createCtrl();
    sizeCtrl();
    loadBackground();
    layoutCtrl(m_mode);
    evtLanguage();
    keyMatch();
    loadOptions();
}

void TSearchWnd::createCtrl()
{
    const int videos = videoCount();
    const int cams = cameraButtons();

    // The second argument is the id that sl_changeIndex receives: 0 mode, 1 type, 2 channel, 3
    // interval.
    m_cbMode = new TCombo(this, 0);
    m_cbType = new TCombo(this, 1);
    m_cbType->setMaxVisibleItems(8);
    m_cbChannel = new TCombo(this, 2);
    m_cbChannel->setMaxVisibleItems(7);
    m_time = new TTime(this);
    m_time->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    m_dateFrom = new TDate(this);
    m_dateTo = new TDate(this);
    for (TDate *d : {m_dateFrom, m_dateTo})
        d->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
    m_cbInterval = new TCombo(this, 3);
    m_cbInterval->setMaxVisibleItems(6);
    m_posEdit = new TEdit(this, 0, 1);
    // The same limit applies in the virtual keyboard, in its reply and in fillPosText, so a text
    // typed here is not cut again on its way into the query.
    m_posEdit->setMaxLength(PosTextMax);

    QIcon *btnIcon = g_res->makeIcon(g_res->pixmap(PIX_BUTTON), 4, 0);
    const QColor btnText = g_res->color(0);
    for (int id = Btn_Refresh; id <= Btn_FullScreen; ++id)
        m_btn[id] = new TButton(this, btnIcon, QString(), id, btnText, 1);
    // All 16 buttons are created even on a smaller unit and the surplus is hidden. connectTo,
    // changeMode and the focus table can then go through them without gaps.
    for (int i = 0; i < 16; ++i) {
        TButton *b = new TButton(this, nullptr, QString::number(i + 1), Btn_Cam0 + i, Qt::white, -1);
        b->setVisible(i < cams);
        m_btn[Btn_Cam0 + i] = b;
    }
    const int (*pix)[2] = countA(videos) ? kLayoutPixA : kLayoutPixB;
    for (int i = 0; i < 12; ++i) {
        // Each icon holds two pictures, the first added with 1 for on and the second with 0 for
        // off, in the column order of the tables.
        QIcon *icon = g_res->makeIcon(g_res->pixmap(pix[i][0]), 4, 1);
        g_res->addIconPixmaps(icon, g_res->pixmap(pix[i][1]), 4, 0);
        TButton *b = new TButton(this, icon, QString(), Btn_Layout0 + i, btnText, 1);
        b->setState(2);
        b->hide();
        m_btn[Btn_Layout0 + i] = b;
    }
    for (int i = 0; i < layoutButtons(); ++i)
        m_btn[Btn_Layout0 + i]->show();
    // The picture is found by the distance from Btn_Rew, so the six playback ids must stay
    // consecutive and in the order of kPbPix.
    for (int i = 0; i < 6; ++i) {
        QIcon *icon = g_res->makeIcon(g_res->pixmap(kPbPix[i]), 4, 0);
        m_btn[Btn_Rew + i] = new TButton(this, icon, QString(), Btn_Rew + i, btnText, 1);
    }
    m_calendar = new TCalendar(this, -1, calendarSize());
    m_calendar->init();
    QIcon *check = g_res->makeIcon(g_res->pixmap(PIX_CHECK_ON), 4, 1);
    g_res->addIconPixmaps(check, g_res->pixmap(PIX_CHECK_OFF), 4, 0);
    for (int id : {Btn_EventChk, Btn_DateChk}) {
        m_btn[id] = new TButton(this, check, QString(), id, btnText, 5);
        m_btn[id]->setState(2);
    }
    m_btn[Btn_PosSearch] = new TButton(this, btnIcon, QString(), Btn_PosSearch, btnText, 1);
    m_btn[Btn_PosSearch]->setFitText(TString::textById(Str_Goto));
    m_btn[Btn_Goto] = new TButton(this, btnIcon, QString(), Btn_Goto, btnText, 1);

    // The graph gets at least one row even when the unit reports no cameras.
    m_graph = new TLineGraph(this, qMax(1, cams), -1);
    m_graph->init();
    m_list = new TListView(this, -1, QSize(100, 100), 0, 1);
    m_list->init();
    m_list->setMaxLine(6);
    m_posView = new TPosView(this, -1, QSize(100, 100));
    m_posView->setMaxLine(7);
    // The options pop-up: a top-level window, centred on the screen, hidden.
    const QSize popup = g_res->getSize(PIX_POPUP_BG);
    // Without a parent the pop-up is neither hidden nor deleted along with this window, so evtHide
    // and the destructor do both.
    TSearchOpt *opt = new TSearchOpt(nullptr, -1, popup.width(), popup.height());
    opt->init();
    opt->hide();
    m_opt = opt;
    m_th = new TDatasetTh(this);

    m_loadTimer = new QTimer(this);
    m_loadTimer->setSingleShot(true);
    connect(m_loadTimer, SIGNAL(timeout()), this, SLOT(sl_timeout()));
    m_overlapTimer = new QTimer(this);
    m_overlapTimer->setSingleShot(true);
    connect(m_overlapTimer, SIGNAL(timeout()), this, SLOT(sl_timeoutOverlap()));
    m_usbTimer = new QTimer(this);
    m_usbTimer->setSingleShot(true);
    connect(m_usbTimer, SIGNAL(timeout()), this, SLOT(sl_aboutUsb()));
    // A desktop run paints the simulated video beneath the window.
    m_hasPlane = QwsScreen::hasVideoPlane();
    // The timer is only set up here. evtShow starts it when m_hasPlane is set, and evtHide stops
    // it.
    m_videoTimer = new QTimer(this);
    m_videoTimer->setInterval(TLiveView::kFrameMs);
    connect(m_videoTimer, SIGNAL(timeout()), this, SLOT(sl_videoFrame()));
    m_osd = new TLiveView(this);

    // Focus entries: the widgets and their kinds.
    QWidget *w[FocusCount] = {};
    w[F_Mode] = m_cbMode;
    for (int i = 0; i < 6; ++i)
        w[F_Cmd0 + i] = m_btn[Btn_Refresh + i];
    for (int i = 0; i < 16; ++i)
        w[F_Cam0 + i] = m_btn[Btn_Cam0 + i];
    for (int i = 0; i < 12; ++i)
        w[F_Layout0 + i] = m_btn[Btn_Layout0 + i];
    for (int i = 0; i < 6; ++i)
        w[F_Pb0 + i] = m_btn[Btn_Rew + i];
    w[F_Calendar] = m_calendar;
    w[F_EventChk] = m_btn[Btn_EventChk];
    w[F_Time] = m_time;
    w[F_Goto] = m_btn[Btn_Goto];
    w[F_Graph] = m_graph;
    w[F_Type] = m_cbType;
    w[F_List] = m_list;
    w[F_PosText] = m_posEdit;
    w[F_DateChk] = m_btn[Btn_DateChk];
    w[F_From] = m_dateFrom;
    w[F_To] = m_dateTo;
    w[F_PosSearch] = m_btn[Btn_PosSearch];
    w[F_PosView] = m_posView;
    w[F_Channel] = m_cbChannel;
    w[F_Interval] = m_cbInterval;
    // The kind follows from the widget's class, except for the POS text, which is recognised by
    // its position. An entry without a widget gets kind 0, since the cast of a null pointer is
    // null.
    for (int i = 0; i < FocusCount; ++i) {
        m_focus[i].widget = w[i];
        m_focus[i].kind = qobject_cast<TCombo *>(w[i]) ? FocusKind_Combo
                        : qobject_cast<TButton *>(w[i]) ? FocusKind_Button
                        : i == F_PosText ? FocusKind_Edit : 0;
    }
}

// With the "all" entry in front an index equals the channel number; without it the index is the
// number minus one. Signals are blocked because a changed index would reach sl_changeIndex, stop
// playback and reload. Callers select an entry afterwards.
void TSearchWnd::fillChannel(int withAll)
{
    const bool blocked = m_cbChannel->blockSignals(true);
    m_cbChannel->clear();
    if (withAll)
        m_cbChannel->addItem(TString::textById(Str_All));
    for (int i = 1; i <= videoCount(); ++i)
        m_cbChannel->addItem(QString::number(i));
    m_cbChannel->blockSignals(blocked);
}

void TSearchWnd::evtLanguage()
{
    // A language change can arrive before the controls exist; there is nothing to translate then.
    if (!m_cbMode)
        return;
    struct { TCombo *combo; int list; } const lists[] = {
        {m_cbType, IDX_DATA_SEARCH_TYPE}, {m_cbMode, IDX_DATA_SEARCH_MODE},
        {m_cbInterval, IDX_DATA_SEARCHOPT_DUR}};
    for (const auto &l : lists) {
        // The index survives the refill. The lower bound of -1 keeps "nothing selected" as it is,
        // and an empty list also ends at -1.
        const int idx = l.combo->currentIndex();
        const bool blocked = l.combo->blockSignals(true);
        l.combo->clear();
        l.combo->addItems(g_config->getdata(l.list));
        l.combo->setCurrentIndex(qBound(-1, idx, l.combo->count() - 1));
        l.combo->blockSignals(blocked);
    }
    const int ch = m_cbChannel->currentIndex();
    // The "all" entry is left out where the time line shows a single camera and all channels at
    // once cannot be chosen.
    fillChannel(m_mode != Mode_Thumbnail && m_mode != Mode_Panorama);
    const bool blocked = m_cbChannel->blockSignals(true);
    m_cbChannel->setCurrentIndex(qBound(-1, ch, m_cbChannel->count() - 1));
    m_cbChannel->blockSignals(blocked);
    static const unsigned texts[7] = {Str_Goto, Str_Refresh, Str_Option, Str_Backup, Str_Import,
                                      Str_Exit, Str_FullScreen};
    // The texts are found by button id, so their order must follow the ids from 0 to
    // Btn_FullScreen.
    for (int id = 0; id <= Btn_FullScreen; ++id)
        m_btn[id]->setFitText(TString::textById(texts[id]));
}

// ---- options and modes ----

void TSearchWnd::loadOptions()
{
    PropSearchOpt *opt = static_cast<PropSearchOpt *>(g_config->getgroup(IDX_PROP_SEARCHOPT, 1));
    m_chkDay = 1;
    m_page = -1;
    // With both flags cleared, the next dbload loads even when it is not forced, which sl_show
    // relies on.
    m_timeLoaded = m_eventLoaded = 0;
    m_dayIdx = -1;
    m_playSec = 0;
    m_dayData = nullptr;
    m_type = qBound(0, opt->Type, 5);
    // The stored channel may be any number: at most the 16 cameras.
    const int channel = qBound(0, opt->Channel, int(PROP_MAX_CH));
    // The stored channel counts from one with 0 for all. A stored 3 stays 3 in event mode and
    // becomes camera index 2 elsewhere; a stored 0 becomes the first camera there.
    m_ch = opt->Mode == Mode_Event ? channel : qMax(0, channel - 1);
    m_interval = qBound(0, opt->Interval, 4);
    // Signals stay blocked while the combos are set, because sl_changeIndex would otherwise start
    // a forced load before the rest of the state is ready.
    const bool blocked = m_cbMode->blockSignals(true);
    m_cbMode->setCurrentIndex(qBound(0, opt->Mode, 4));
    m_cbMode->blockSignals(blocked);
    // The path of an imported database does not outlast a reload of the options.
    memset(m_szdb, 0, sizeof m_szdb);
    m_calendar->resetToday();
    const QDate today = QDate::currentDate();
    m_calendar->setMonth(today.year(), today.month());
    m_calendar->setDay(today.day());
    m_graph->resetDay();
    m_graph->setMasks(nullptr, nullptr);
    m_list->reset();
    m_calendar->setStateMode(1);
    for (TCombo *c : {m_cbType, m_cbInterval})
        c->blockSignals(true);
    m_cbType->setCurrentIndex(m_type);
    m_cbInterval->setCurrentIndex(m_interval);
    for (TCombo *c : {m_cbType, m_cbInterval})
        c->blockSignals(false);
    // This OEM starts in time mode whatever was stored, and the option itself is set to 0 as well.
    if (g_default && g_default->getOem() == 2) {
        opt->Mode = 0;
        changeMode(Mode_Time);
    } else {
        changeMode(qBound(0, opt->Mode, 4));
    }
    // The channel is selected after the mode change, because changeMode may have refilled the
    // combo.
    const bool b = m_cbChannel->blockSignals(true);
    m_cbChannel->setCurrentIndex(qMin(m_ch, m_cbChannel->count() - 1));
    m_cbChannel->blockSignals(b);
}

void TSearchWnd::changeMode(int mode)
{
    // The current mode is skipped without touching anything. A caller that needs the controls set
    // up afresh first puts m_mode to -1, as sl_show does.
    if (mode == m_mode || mode < 0 || mode > 4)
        return;
    const int cams = cameraButtons();
    const bool time = mode == Mode_Time;
    const bool event = mode == Mode_Event;
    const bool pos = mode == Mode_Pos;
    const bool thumb = mode == Mode_Thumbnail;
    const bool pano = mode == Mode_Panorama;

    setShown(m_btn[Btn_EventChk], time);
    setShown(m_time, time || thumb || pano);
    setShown(m_btn[Btn_Goto], time || thumb || pano);
    setShown(m_graph, time || thumb || pano);
    setShown(m_list, event || pos);
    setShown(m_posView, pos);
    setShown(m_cbType, event);
    setShown(m_cbChannel, event || thumb || pano);
    setShown(m_cbInterval, thumb);
    setShown(m_posEdit, pos);
    setShown(m_btn[Btn_DateChk], pos);
    setShown(m_btn[Btn_PosSearch], pos);
    setShown(m_dateFrom, pos);
    setShown(m_dateTo, pos);
    for (int i = 0; i < 16; ++i)
        setShown(m_btn[Btn_Cam0 + i], (time || event || pos) && i < cams);

    if (time) {
        // Time mode draws one row for each camera, while thumbnail and panorama draw a single row
        // for m_ch.
        m_graph->setRows(qMax(1, cams), 0);
    } else if (event || pos) {
        m_list->clear();
        if (event)
            fillChannel(1);
    } else {
        m_graph->setRows(1, m_ch);
        fillChannel(0);
    }
    // These are the modes that refilled the combo above, and a refill loses the selection, so it
    // is set again from m_ch.
    if (event || thumb || pano) {
        const bool b = m_cbChannel->blockSignals(true);
        m_cbChannel->setCurrentIndex(qBound(0, m_ch, m_cbChannel->count() - 1));
        m_cbChannel->blockSignals(b);
    }
    update();
    m_mode = mode;
    keyMatch();
}

// ---- showing and hiding ----

void TSearchWnd::evtShow()
{
    // During playback the time and rate texts and the POS search fields are left alone, so that
    // coming back to the window does not lose them.
    if (!g_api.isPlay()) {
        m_playTimeText.clear();
        m_rateText.clear();
        m_posEdit->clear();
        m_btn[Btn_DateChk]->setState(2);
        m_btn[Btn_DateChk]->setChecked(false);
        m_dateFrom->setDate(QDate::currentDate());
        m_dateTo->setDate(QDate::currentDate());
        m_dateFrom->setEnabled(false);
        m_dateTo->setEnabled(false);
    }
    // The connections are unique, so repeated shows do not make a reply or a thread end arrive
    // twice.
    connect(this, SIGNAL(sg_reply(int,void*)), this, SLOT(sl_reply(int,void*)), Qt::UniqueConnection);
    connect(m_th, SIGNAL(finished()), this, SLOT(sl_datasetThEnd()), Qt::UniqueConnection);
    if (m_hasPlane)
        m_videoTimer->start();
    sl_show();
}

void TSearchWnd::sl_show()
{
    qDebug("TSearchWnd::sl_show.. m_running:%d", m_running);
    // The full set-up runs only on the first show of a session. evtHide leaves m_running alone, so
    // a window that was merely hidden returns with its mode, day and list.
    if (!m_running) {
        // An impossible mode makes changeMode inside loadOptions do its work even if the stored
        // mode equals the last one.
        m_mode = -1;
        m_skipPaint = 1;
        loadOptions();
        g_api.setThumbnail(m_ch, intervalSecs(m_interval));
        layoutCtrl(m_mode);
        keyMatch();
        dbload(0, 0);
    }
    if (m_opt) {
        const QSize screen = g_res->getSize(SZ_SCREEN);
        m_opt->move((screen.width() - m_opt->width()) / 2, (screen.height() - m_opt->height()) / 2);
    }
    // A control that already has the focus keeps it.
    if (!focusedControl())
        m_cbMode->setFocus(Qt::OtherFocusReason);
    QTimer::singleShot(20, this, SLOT(sl_timeoutMsg()));
    m_running = 1;
}

void TSearchWnd::evtHide()
{
    // The options pop-up is a top-level window of its own and would stay on the screen after this
    // one is hidden.
    if (m_opt && m_opt->isVisible())
        m_opt->hide();
    m_videoTimer->stop();
}

// Unique connections make a repeated call harmless. The buttons are connected without a null
// check, so each slot of m_btn must have been filled by createCtrl. The shared windows may be
// missing and are tested.
void TSearchWnd::connectTo()
{
    for (TButton *b : m_btn)
        connect(b, SIGNAL(sg_clicked(int,int)), this, SLOT(sl_btnclicked(int,int)), Qt::UniqueConnection);
    for (TCombo *c : {m_cbMode, m_cbType, m_cbChannel, m_cbInterval})
        connect(c, SIGNAL(sg_changeIndex(int,int)), this, SLOT(sl_changeIndex(int,int)), Qt::UniqueConnection);
    connect(m_posEdit, SIGNAL(sg_clicked(int)), this, SLOT(sl_edclicked(int)), Qt::UniqueConnection);
    connect(m_calendar, SIGNAL(sg_dblclicked(QDate)), this, SLOT(sl_dblclicked(QDate)), Qt::UniqueConnection);
    connect(m_calendar, SIGNAL(sg_state(int)), this, SLOT(sl_state(int)), Qt::UniqueConnection);
    connect(m_calendar, SIGNAL(sg_dayindex(int)), this, SLOT(sl_dayindex(int)), Qt::UniqueConnection);
    connect(m_list, SIGNAL(sg_notify(int,int)), this, SLOT(sl_fromlist(int,int)), Qt::UniqueConnection);
    connect(m_list, SIGNAL(sg_clicked(int)), this, SLOT(sl_clickedList(int)), Qt::UniqueConnection);
    connect(m_graph, SIGNAL(sg_request(int,int)), this, SLOT(sl_fromlinegraph(int,int)), Qt::UniqueConnection);
    if (m_opt) {
        connect(m_opt, SIGNAL(sg_request(int)), this, SLOT(sl_fromOpt(int)), Qt::UniqueConnection);
        connect(m_opt, SIGNAL(sg_showed(int,int,QRegion)), this, SLOT(sl_showed(int,int,QRegion)),
                Qt::UniqueConnection);
    }
    if (g_fileWnd)
        connect(g_fileWnd, SIGNAL(sg_reply(QString)), this, SLOT(sl_fromFile(QString)), Qt::UniqueConnection);
    if (g_vkeyboard)
        connect(g_vkeyboard, SIGNAL(sg_reply(int,QString)), this, SLOT(sl_reply(int,QString)),
                Qt::UniqueConnection);
    for (QWidget *w : {static_cast<QWidget *>(g_fileWnd), static_cast<QWidget *>(g_msgWnd),
                       static_cast<QWidget *>(g_statusWnd)}) {
        if (w)
            connect(w, SIGNAL(sg_showed(int,int,QRegion)), this, SLOT(sl_showed(int,int,QRegion)),
                    Qt::UniqueConnection);
    }
}

void TSearchWnd::disconnectFrom()
{
    for (TButton *b : m_btn)
        disconnect(b, SIGNAL(sg_clicked(int,int)), this, SLOT(sl_btnclicked(int,int)));
    for (TCombo *c : {m_cbMode, m_cbType, m_cbChannel, m_cbInterval})
        disconnect(c, SIGNAL(sg_changeIndex(int,int)), this, SLOT(sl_changeIndex(int,int)));
    // With null for signal and slot, all connections from the sender to this window go, whichever
    // method made them.
    disconnect(m_posEdit, nullptr, this, nullptr);
    disconnect(m_calendar, nullptr, this, nullptr);
    disconnect(m_list, nullptr, this, nullptr);
    disconnect(m_graph, nullptr, this, nullptr);
    if (m_opt)
        disconnect(m_opt, nullptr, this, nullptr);
    if (g_fileWnd)
        disconnect(g_fileWnd, nullptr, this, nullptr);
    if (g_vkeyboard)
        disconnect(g_vkeyboard, nullptr, this, nullptr);
    // This also cuts the answer to an overlap question that is still open, so it can no longer
    // start a load.
    if (g_msgWnd)
        disconnect(g_msgWnd, nullptr, this, nullptr);
    if (g_statusWnd)
        disconnect(g_statusWnd, nullptr, this, nullptr);
    // These two were made by evtShow rather than connectTo, so replies and thread ends arrive
    // again only after the next show.
    disconnect(this, SIGNAL(sg_reply(int,void*)), this, SLOT(sl_reply(int,void*)));
    disconnect(m_th, SIGNAL(finished()), this, SLOT(sl_datasetThEnd()));
}

// ---- combos, POS text, options ----

void TSearchWnd::sl_changeIndex(int id, int idx)
{
    qDebug("TSearchWnd::sl_changeIndex.. id:%d idx:%d", id, idx);
    // Choosing the current channel again must not stop playback or reload, so the test stands
    // before decStop.
    if (id == 2 && (idx < 0 || idx == m_ch))
        return;
    g_api.decStop();
    switch (id) {
    case 0:
        if (idx < 0 || idx > 4)
            return;
        // layoutCtrl takes the new mode as an argument because m_mode still holds the old one
        // until changeMode has run.
        layoutCtrl(idx);
        changeMode(idx);
        // The load is forced because the new mode may share its loaded flag with the old one, and
        // the date is kept so that the user stays on the same day.
        dbload(1, 1);
        keyMatch();
        m_cbMode->setFocus(Qt::OtherFocusReason);
        break;
    case 1:
        m_type = idx;
        dbload(1, 1);
        break;
    case 2:
        // The index is stored as it stands: in event mode 0 means all channels, while in the
        // single-camera modes it is the zero-based camera.
        m_ch = idx;
        qDebug("Cb_Channel.. m_ch:%d", m_ch);
        if (m_mode != Mode_Time)
            m_graph->setRows(1, m_ch);
        dbload(1, 1);
        break;
    case 3:
        // The interval goes to the device interface alone; the database is not read again.
        m_interval = idx;
        g_api.setThumbnail(m_ch, intervalSecs(idx));
        break;
    default:
        break;
    }
}

void TSearchWnd::sl_edclicked(int id)
{
    if (id != 0 || !g_vkeyboard)
        return;
    // The keyboard is shared, and this marks the request as the POS text. sl_reply takes a text
    // only when both its id and m_reqId are 0.
    m_reqId = 0;
    g_vkeyboard->setTitle(TString::textById(Str_Pos));
    g_vkeyboard->setText(m_posEdit->text());
    g_vkeyboard->setMaxLength(PosTextMax);
    g_vkeyboard->setEchoType(0);
    connect(g_vkeyboard, SIGNAL(sg_reply(int,QString)), this, SLOT(sl_reply(int,QString)),
            Qt::UniqueConnection);
    g_vkeyboard->moveCenter(this);
    g_vkeyboard->show();
}

void TSearchWnd::sl_reply(int idx, QString text)
{
    qDebug("TSearchWnd::sl_reply.. id:%d m_reqId:%d", idx, m_reqId);
    if (idx == 0 && m_reqId == 0 && text != m_posEdit->text())
        m_posEdit->setText(text.left(PosTextMax));
}

void TSearchWnd::sl_fromOpt(int a)
{
    // Only 2 stores the options: the edits are applied first, then saved and flushed, and the
    // change is reported last. Any other answer puts the previous values back.
    if (a == 2) {
        g_config->apply(IDX_PROP_SEARCHOPT, nullptr, nullptr, 1);
        g_config->save(IDX_PROP_SEARCHOPT);
        g_config->flush();
        request(Act_SearchOpt, 0);
    } else {
        g_config->restore(IDX_PROP_SEARCHOPT, nullptr, nullptr);
    }
}

void TSearchWnd::sl_showed(int, int bshow, QRegion)
{
    // Only the closing of another window matters here; the focus then returns to the control in
    // m_pressWidget.
    if (bshow)
        return;
    // A window opened over this one (the backup window) keeps the keys.
    QWidget *const holder = window()->focusWidget();
    if (holder && holder != window() && holder->isVisible() && holder != this && !isAncestorOf(holder))
        return;
    if (QWidget *f = m_pressWidget) {
        for (const TFocusLink &l : m_focus) {
            // The pointer is compared with the table before it is used, so a widget that is no
            // focus entry is never dereferenced.
            if (l.widget == f && f->isVisible()) {
                f->setFocus(Qt::OtherFocusReason);
                break;
            }
        }
    }
}

// ---- mouse ----

void TSearchWnd::mouseDoubleClickEvent(QMouseEvent *e)
{
    if (e->buttons() == Qt::RightButton)
        return;
    // The references write straight to the members, so the layout left by one double click is
    // still known at the next.
    int &keptLayout = m_keptLayout;
    int &keptSw = m_keptSw;
    const int videos = TDVRAPI::numVideos();
    if (g_api.m_layout == 1) {
        // Without a usable layout to return to, that is none kept or the single view itself, the
        // last available layout is used from its first split.
        if (keptLayout == 1 || keptLayout < 0) {
            keptLayout = g_api.layoutAt(g_api.m_numLayout - 1);
            keptSw = 0;
        }
        request(Act_SetLayout, keptLayout);
        // The split is reached by stepping: a kept value of 2 sends the request twice after the
        // layout is set.
        for (int i = 0; i < keptSw; ++i)
            request(Act_NextSplit, 0);
    } else {
        // A double click outside any camera cell changes neither the layout nor the sound.
        const int ch = g_api.cellAt(e->pos().x(), e->pos().y());
        if (ch < 0)
            return;
        keptLayout = g_api.m_layout;
        keptSw = g_api.m_sw;
        request(Act_FullChannel, ch);
    }
    const PropAudio *audio = static_cast<PropAudio *>(g_config->getgroup(IDX_PROP_AUDIO, 1));
    const int chosen = g_config->getvaluefromindex(IDX_DATA_AUDIO_CH, audio->out);
    // -1 stays when the chosen audio channel or the current split lies outside the camera range.
    // Otherwise the single view plays the channel on display and other layouts play the configured
    // one.
    int aout = -1;
    if (chosen >= 0 && chosen < videos && g_api.m_sw < videos)
        aout = g_api.m_layout == 1 ? g_api.chAtPos(g_api.m_sw) : chosen;
    g_api.setAout(aout);
}

void TSearchWnd::mouseMoveEvent(QMouseEvent *e)
{
    if (e->buttons() == Qt::LeftButton)
        return;
    setCursor(Qt::ArrowCursor);
    request(Act_Cursor, 0);
}

// ---- requests ----

void TSearchWnd::request(int type, int value)
{
    // The number travels inside the pointer. Widening through intptr_t keeps a negative value
    // intact, and the receiver has to convert back the same way. A literal 0 as second argument
    // selects this overload, as int is the exact match.
    emit sg_request(type, reinterpret_cast<void *>(intptr_t(value)));
}

void TSearchWnd::request(int type, const SearchQuery *q)
{
    // Callers pass a query on their own stack, so the receiver must finish with it before the
    // signal returns. A queued connection would be left with a dead pointer.
    emit sg_request(type, const_cast<SearchQuery *>(q));
}

void TSearchWnd::sl_timeoutMsg()
{
    request(Act_StatusHide, 0);
}

QWidget *TSearchWnd::focusedControl() const
{
    QWidget *f = QApplication::focusWidget();
    for (const TFocusLink &l : m_focus) {
        // Only an exact match counts: focus in a child of a control, or in another window, gives
        // null. The null test keeps an empty entry from matching when nothing has the focus.
        if (l.widget && l.widget == f)
            return f;
    }
    return nullptr;
}
