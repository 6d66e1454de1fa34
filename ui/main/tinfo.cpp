/*
 * Keeps a bar of child buttons and drawn text fields in step with live viewing or playback, and
 * sends button clicks and playback keys out as sg_request codes. init creates the buttons,
 * layoutButtons derives the text rectangles from their positions, and applyMode shows the set that
 * suits m_playMode. The feeding methods store a text and then have its rectangle painted, and
 * evtPaint draws from those stored texts. Live clock and playback position share the same date and
 * time strings, so each kind of update returns early in the other mode.
 */
#include "tinfo.h"

#include <QApplication>
#include <QDateTime>
#include <QIcon>
#include <QPainter>

#include <cstdio>

#include "tbutton.h"
#include "tconfig.h"
#include "tdefault.h"
#include "tdvrapi.h"
#include "texthelpers.h"
#include "tfocuslink.h"
#include "tres.h"
#include "tstring.h"

namespace {

// Skin pixmaps of each button: the first for the On state, the second (0
// for none) for the Off state; its type and whether it is a control.
struct ButtonSpec {
    int pixOn;
    int pixOff;
    int type;
};

// The position in the table is the button's index, which is also the code sent by sg_request, so
// rows must stay in the order of InfoRequest: row 9, with pixmap 40, is Btn_Rew.
const ButtonSpec kButtons[TInfo::ButtonCount] = {
    {27, 0, 4},   {28, 0, 4},   {37, 0, 1},   {38, 39, 1}, {29, 30, 4}, {31, 32, 4},
    {33, 34, 4},  {155, 156, 4}, {35, 36, 1}, {40, 0, 4},  {41, 0, 4},  {42, 0, 4},
    {43, 0, 4},   {44, 0, 4},   {45, 0, 4},   {46, 0, 4},  {47, 0, 4},
};

int edition()
{
    // Without g_default the result is 0, so neither the edition 4 nor the edition 7 branch in
    // evtPaint applies.
    return g_default ? g_default->getOem() : 0;
}

const PropOsd *osdGroup(int copy)
{
    return static_cast<PropOsd *>(g_config->getgroup(IDX_PROP_OSD, copy));
}

// No pixel of the picture lets what lies beneath it through.
bool opaquePicture(const QPixmap &pix)
{
    // A pixmap without an alpha channel cannot be see-through, which saves the pixel scan.
    if (!pix.hasAlphaChannel())
        return true;
    // ARGB32 stores one QRgb per pixel, which is what lets the loop read each scan line through a
    // QRgb pointer.
    const QImage img = pix.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            if (qAlpha(line[x]) != 255)
                return false;
        }
    }
    return true;
}

} // namespace

TInfo::TInfo(QWidget *parent, int id, QSize size)
    : TDefWnd(parent, id, size)
{
    setFocusPolicy(Qt::StrongFocus);
}

TInfo::~TInfo()
{
    // A QIcon is not a QObject and has no parent to delete it, so the bar frees the icons itself.
    // Entries still null before init are harmless to delete.
    for (QIcon *icon : m_icons)
        delete icon;
}

void TInfo::init()
{
    // The order matters: layout needs the buttons, and applyMode must come after layoutButtons,
    // which shows all of them.
    m_playMode = 0;
    createButtons();
    layoutButtons();
    applyMode();
}

void TInfo::createButtons()
{
    const QColor black(0, 0, 0);
    for (int i = 0; i < ButtonCount; ++i) {
        const ButtonSpec &b = kButtons[i];
        if (b.pixOff) {
            // With two pictures the first is registered under 1 and the second under 0; a button
            // with a single picture registers it under 0.
            m_icons[i] = g_res->makeIcon(g_res->pixmap(b.pixOn), 4, 1);
            g_res->addIconPixmaps(m_icons[i], g_res->pixmap(b.pixOff), 4, 0);
        } else {
            m_icons[i] = g_res->makeIcon(g_res->pixmap(b.pixOn), 4, 0);
        }
        m_btn[i] = new TButton(this, m_icons[i], QString(), i, black, b.type);
    }
    // Marks 5 and 7 start as on and stay so until setLoginMark or setNetMark says otherwise.
    setButtonState(5, 1);
    setButtonState(7, 1);
}

void TInfo::layoutButtons()
{
    // A resize can arrive before init has made the buttons; there is nothing to place then.
    if (!m_btn[0])
        return;
    const QSize icon = g_res->getSize(27);
    const QSize play = g_res->getSize(40);
    // Buttons 0 to 8 take their x from metrics 1 to 9 and share the y of metric 0.
    for (int i = 0; i <= 8; ++i)
        m_btn[i]->setGeometry(g_res->metric(i + 1), g_res->metric(0), icon.width(), icon.height());
    // The playback buttons stand side by side without gaps: button 11 starts two button widths to
    // the right of metric 10.
    for (int i = 9; i < ButtonCount; ++i)
        m_btn[i]->setGeometry(g_res->metric(10) + (i - 9) * play.width(), g_res->metric(227),
                              play.width(), play.height());

    const int x0 = m_btn[0]->x(), y0 = m_btn[0]->y();
    const int w = icon.width(), h = icon.height();
    m_rcDate = QRect(x0 + w + g_res->scaled(4), y0, g_res->scaled(200), h);
    // The id field starts at button 0 itself and runs into the date field, so evtPaint draws one
    // or the other and showButton0 hides the button.
    m_rcId = QRect(x0, y0, g_res->scaled(132), h);
    m_rcTime = QRect(m_btn[1]->x() + w + g_res->scaled(4), y0, g_res->scaled(200), h);
    m_rcHdd = QRect(m_btn[4]->x() + w + g_res->scaled(4), y0, g_res->scaled(200), h);
    m_rcAudio = QRect(m_btn[8]->x() + w + 2, y0, g_res->scaled(50), h);
    m_rcRate = QRect(g_res->metric(223), g_res->metric(224), g_res->metric(225), g_res->metric(226));

    // This also shows buttons of the other mode, so a caller has to run applyMode afterwards.
    for (TButton *b : m_btn)
        b->show();
    m_rateText = TString::textById(Str_Pause);
    // These buttons serve as marks only; disabled, they take no clicks, while setButtonState can
    // still be called on them.
    for (int i : {0, 1, 4, 5, 6, 7})
        m_btn[i]->setEnabled(false);
}

void TInfo::showButton0()
{
    // Button 0 gives way while the PANIC or id text is drawn in its place.
    if (m_btn[0])
        m_btn[0]->setVisible(!m_panicOn && !m_idOn);
}

void TInfo::applyMode()
{
    if (!m_btn[0])
        return;
    if (m_playMode == 0) {
        for (int i = 9; i < ButtonCount; ++i)
            m_btn[i]->hide();
        // Coming back from playback, 4 to 7 have to be shown again; button 8 stays visible in both
        // modes.
        for (int i = 4; i <= 8; ++i)
            m_btn[i]->show();
        showButton0();
        // The schedule mark is read from the configuration on each pass, so it is refreshed
        // whenever live mode is applied.
        const PropSchedule *sch = static_cast<PropSchedule *>(g_config->getgroup(IDX_PROP_SCHEDULE, 1));
        setButtonState(6, sch->on);
        updateClock();
        setFocus(Qt::OtherFocusReason);
        m_rateText = TString::textById(Str_Pause);
    } else if (m_playMode == 1) {
        for (int i = 4; i <= 7; ++i)
            m_btn[i]->hide();
        for (int i = 9; i < ButtonCount; ++i)
            m_btn[i]->show();
    }
    // The buttons that the arrow keys can reach, by index. The grid is the same in both modes, and
    // audio, button 8, is not in it.
    static const int grid[10] = {2, 3, 9, 10, 11, 12, 13, 14, 15, 16};
    for (int i = 0; i < 10; ++i)
        m_focusGrid[i] = m_btn[grid[i]];
    // Enter acts on m_pressWidget, so after each mode change or resize it presses the split button
    // until an arrow key moves it.
    m_pressWidget = m_btn[2];
    m_btn[2]->setFocus(Qt::OtherFocusReason);
    update();
}

void TInfo::connectTo()
{
    for (TButton *b : m_btn)
        if (b)
            connect(b, SIGNAL(sg_clicked(int,int)), this, SLOT(sl_btnclicked(int,int)));
}

void TInfo::disconnectFrom()
{
    for (TButton *b : m_btn)
        if (b)
            disconnect(b, SIGNAL(sg_clicked(int,int)), this, SLOT(sl_btnclicked(int,int)));
}

// The bar's background picture covers the whole bar and lets nothing
// through (looked at again when the picture or the bar's size changed).
bool TInfo::coversWhole()
{
    const QPixmap *back = g_res ? g_res->pixmap(PIX_INFOBAR_BG) : nullptr;
    // A missing or null picture gives key 0, which makes the answer below false before back is
    // dereferenced.
    const qint64 key = back && !back->isNull() ? back->cacheKey() : 0;
    // The clock asks every second, and opaquePicture may have to read each pixel, so the answer is
    // kept until the picture's key or the bar's size changes.
    if (key != m_coverFor || size() != m_coverSize) {
        m_coverFor = key;
        m_coverSize = size();
        // evtPaint draws the picture at the skin's size of the bar.
        const QSize drawn = g_res ? g_res->getSize(PIX_INFOBAR_BG) : QSize();
        // A picture drawn 700 wide on a bar 704 wide does not count as covering: the last 4
        // columns would still show what lies beneath.
        m_covers = key && drawn.width() >= width() && drawn.height() >= height() && opaquePicture(*back);
    }
    return m_covers;
}

// A rectangle of the bar painted at once.  Where the bar's picture covers
// the bar, Qt is told so for this paint: it paints nothing of the live view
// beneath the rectangle first (the clock's every second, the playback
// time's).  Other paints keep the live view beneath the bar, as they always
// did.
void TInfo::repaintRect(const QRect &r)
{
    // The answer is held in a local so that the attribute is cleared exactly when it was set.
    const bool covers = coversWhole();
    if (covers)
        setAttribute(Qt::WA_OpaquePaintEvent, true);
    // repaint paints before it returns, while the attribute is set; update would paint later,
    // after it had been cleared.
    repaint(r);
    if (covers)
        setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void TInfo::evtShow()
{
    applyMode();
    // applyMode left the focus on the split button; this moves it to the bar, while Enter still
    // goes to m_pressWidget.
    setFocus(Qt::OtherFocusReason);
}

void TInfo::evtResize()
{
    layoutButtons();
    applyMode();
}

void TInfo::evtLanguage()
{
    // The rate falls back to the pause text in the new language until updateRate brings another
    // value.
    m_rateText = TString::textById(Str_Pause);
}

void TInfo::evtPaint()
{
    QPainter p(this);
    m_pixBack = g_res->pixmap(PIX_INFOBAR_BG);
    if (m_pixBack && !m_pixBack->isNull()) {
        const QSize size = g_res->getSize(PIX_INFOBAR_BG);
        if (m_pixBack->size() != size)
            p.drawPixmap(0, 0, m_pixBack->scaled(size, Qt::IgnoreAspectRatio,
                                                 Qt::SmoothTransformation));
        else
            p.drawPixmap(0, 0, *m_pixBack);
    }

    const QColor text = g_res->color(CLR_INFOBAR_TEXT);
    // Panic wins over the id, and the id over the date, because the three share the same space.
    if (m_panicOn) {
        p.setPen(QColor(255, 0, 0));
        drawFittedText(&p, m_rcId, Qt::AlignHCenter | Qt::AlignVCenter, m_idText);
    } else if (m_idOn) {
        p.setPen(text);
        drawFittedText(&p, m_rcId, Qt::AlignLeft | Qt::AlignVCenter, m_idText);
    } else {
        if (edition() == 4) {
            QFont f = QApplication::font();
            f.setPointSize(g_res->scaled(19));
            p.setFont(f);
        }
        p.setPen(text);
        drawFittedText(&p, m_rcDate, Qt::AlignLeft | Qt::AlignVCenter, m_dateText);
    }
    // Sets the normal colour again, since the panic branch leaves a red pen.
    p.setPen(text);
    drawFittedText(&p, m_rcTime, Qt::AlignLeft | Qt::AlignVCenter, m_timeText);
    // This pen also stays in force for the rate or disk text drawn below.
    if (edition() == 7)
        p.setPen(g_res->color(CLR_BAR));
    drawFittedText(&p, m_rcAudio, Qt::AlignLeft | Qt::AlignVCenter, m_audioText);

    if (m_playMode) {
        drawFittedText(&p, m_rcRate, Qt::AlignHCenter | Qt::AlignVCenter, m_rateText);
    } else {
        // With hdddisp set, updateHdd may have put a date in this field; the value 1 draws it in a
        // smaller font.
        if (osdGroup(0)->hdddisp == 1) {
            QFont f = QApplication::font();
            f.setPixelSize(g_res->scaled(11));
            p.setFont(f);
        }
        drawFittedText(&p, m_rcHdd, Qt::AlignLeft | Qt::AlignVCenter, m_hddText);
    }
}

void TInfo::sl_btnclicked(int id, int)
{
    // Clicks and playback keys both pass through here. Button 7 never sends a request. The mode is
    // not checked, so Key_Play sends 14 in live mode too.
    if (id < 0 || id >= ButtonCount || id == 7 || !m_btn[id])
        return;
    emit sg_request(id);
}

void TInfo::evtKeydown(int key)
{
    switch (key) {
    case Qt::Key_Enter:
        // Enter reaches the chosen button as Space, the key that Qt's buttons react to. The event
        // queue owns the posted event and deletes it.
        if (m_pressWidget)
            QCoreApplication::postEvent(m_pressWidget,
                                        new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier));
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
        m_pressWidget = findNextFocusGrid(key, m_focusGrid, 1, 10, 1, -1, -1, -1, -1);
        // When the grid offers no neighbour, the selection returns to the split button.
        if (!m_pressWidget) {
            m_pressWidget = m_btn[2];
            if (m_pressWidget)
                m_pressWidget->setFocus(Qt::OtherFocusReason);
        }
        break;
    case Qt::Key_F24: sl_btnclicked(Btn_Rew, 0); break;
    case Qt::Key_F25: sl_btnclicked(Btn_RevPlay, 0); break;
    case Qt::Key_F27: sl_btnclicked(Btn_SlowRev, 0); break;
    case Qt::Key_Pause: sl_btnclicked(Btn_Pause, 0); break;
    case Qt::Key_F28: sl_btnclicked(Btn_SlowFwd, 0); break;
    case Qt::Key_Play: sl_btnclicked(Btn_Play, 0); break;
    case Qt::Key_F26: sl_btnclicked(Btn_Ff, 0); break;
    case Qt::Key_Stop: sl_btnclicked(Btn_Stop, 0); break;
    default:
        break;
    }
}

void TInfo::evtKeyup(int key)
{
    // Qt's buttons complete a click when Space is released, so the press sent by evtKeydown needs
    // this counterpart.
    if (key == Qt::Key_Enter && m_pressWidget)
        QCoreApplication::postEvent(m_pressWidget,
                                    new QKeyEvent(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier));
}

// ---- what the main window feeds ----

void TInfo::setMode(int mode)
{
    // Set first, because updateClock and updatePlayTime test it and would return early on the old
    // mode.
    m_playMode = mode;
    if (mode == 0) {
        updateClock();
    } else {
        // The playback position as the decoder last reported it, blank
        // until it reports one: never the clock of live mode.
        const DecTimeInfo &t = g_api.m_decInfo.time;
        // Limits the position to one day before splitting it: 3725 seconds give 3725 / 3600 = 1,
        // 62 % 60 = 2 and 3725 % 60 = 5, so 1:02:05.
        const int s = qBound(0, int(t.sec), 86399);
        m_dateText.clear();
        m_timeText.clear();
        if (t.year > 0)
            updatePlayTime(t.year, t.month, t.day, s / 3600, s / 60 % 60, s % 60);
    }
    applyMode();
    // A mode change ends the id display, so the date is visible again unless panic is on.
    updateId(0, -1, -1);
}

void TInfo::setButtonState(int index, int on)
{
    // Any non-zero value becomes state 1 and zero becomes state 2. An unknown index, or a call
    // before init, does nothing.
    if (index >= 0 && index < ButtonCount && m_btn[index])
        m_btn[index]->setState(on ? 1 : 2);
}

void TInfo::setSeqMark(int on) { setButtonState(3, on); }
void TInfo::setLoginMark(int on) { setButtonState(5, on); }
void TInfo::setNetMark(int on) { setButtonState(7, on); }

void TInfo::setAudioMark(int ch)
{
    const PropDevices *dev = static_cast<PropDevices *>(g_config->getgroup(IDX_PROP_DEVICES, 0));
    // Channels count from 0 but are shown from 1: with 16 videos, channel 3 shows "4", while -1
    // and 16 clear the text.
    const bool valid = ch >= 0 && ch < dev->videos;
    setButtonState(8, valid ? 1 : 0);
    m_audioText = valid ? QString::number(ch + 1) : QString();
    update(m_rcAudio);
}

void TInfo::updateClock()
{
    if (m_playMode == 1)
        return;
    // The device's clock, the one the on-screen display shows.
    const QDateTime now = TDVRAPI::deviceNow();
    const QDate d = now.date();
    const QTime t = now.time();
    m_dateText = g_config->datestr(d.year(), d.month(), d.day());
    m_timeText = g_config->timestr(t.hour(), t.minute(), t.second());
    if (m_panicOn || m_idOn)
        repaintRect(m_rcId);
    repaintRect(m_rcDate);
    repaintRect(m_rcTime);
}

void TInfo::updateDate(int y, int m, int d)
{
    if (m_playMode == 0)
        return;
    const QString date = g_config->datestr(y, m, d);
    // Comparing the formatted text means a repeated date costs no painting.
    if (date != m_dateText) {
        m_dateText = date;
        repaintRect(m_rcDate);
    }
    if (m_panicOn || m_idOn)
        repaintRect(m_rcId);
}

void TInfo::updatePlayTime(int y, int m, int d, int h, int mi, int s)
{
    if (m_playMode == 0)
        return;
    const QString date = g_config->datestr(y, m, d);
    const QString time = g_config->timestr(h, mi, s);
    // Date and time are compared separately, so within a day only the time field is painted, and
    // several reports in the same second paint nothing.
    if (date != m_dateText) {
        m_dateText = date;
        repaintRect(m_rcDate);
    }
    if (time != m_timeText) {
        m_timeText = time;
        repaintRect(m_rcTime);
    }
}

void TInfo::updateRate(double rate)
{
    if (m_playMode == 0)
        return;
    QString text;
    // Zero is tested first because it would also fit the next range. A rate of 0.25 gets two
    // decimals, 0.5 gets one, and from 1 up the fraction is cut off: -4.7 gives "X -4".
    if (rate == 0)
        text = TString::textById(Str_Pause);
    else if (rate > -0.5 && rate < 0.5)
        text = QStringLiteral("X") + formatDecimal(rate, 2);
    else if (rate > -1 && rate < 1)
        text = QStringLiteral("X") + formatDecimal(rate, 1);
    else
        text = QStringLiteral("X %1").arg(int(rate));
    if (text == m_rateText)
        return;
    m_rateText = text;
    std::printf("TInfo::updateRate.. r:%.2f %.1f %.0f txt:%s\n", rate, rate, rate,
                text.toUtf8().constData());
    std::fflush(stdout);
    repaintRect(m_rcRate);
}

void TInfo::updatePanic(int panic)
{
    m_panicOn = panic;
    qDebug("TInfo::updatePanic.. panic:%d", panic);
    if (panic)
        m_idText = QStringLiteral("PANIC");
    // Must follow the change of m_panicOn, which decides whether button 0 is visible.
    showButton0();
    update(m_rcId);
}

void TInfo::updateId(int en, int id, int sel)
{
    m_idOn = en;
    qDebug("TInfo::updateId.. en:%d id:%d sel:%d m_panic:%d", en, id, sel, m_panicOn);
    // A negative sel switches the field off even when en is set.
    if (en && sel < 0) {
        m_idOn = 0;
    } else if (en) {
        QString selText;
        // Selections turn into short marks: 7 gives "07", 100 to 999 give "XX", and 1003 gives
        // "X3" from its last digit.
        if (sel >= 1000)
            selText = QStringLiteral("X%1").arg(sel % 10);
        else if (sel >= 100)
            selText = QStringLiteral("XX");
        else
            selText = QString::asprintf("%02d", sel);
        // A negative id stands for all, as in "ID:All SEL:07"; id 5 with sel 1003 reads "ID:05
        // SEL:X3".
        m_idText = id < 0 ? QStringLiteral("ID:All SEL:%1").arg(selText)
                          : QString::asprintf("ID:%02d SEL:", id) + selText;
    }
    showButton0();
    update(m_rcId);
}

void TInfo::updateHdd(const QByteArray &typeText, int fullWord, double usage, const QDate &oldest)
{
    QString text = QString::fromUtf8(typeText);
    // The type is recognised by comparing it with the translated text, so typeText has to be in
    // the current language; any other text is shown as it came.
    const bool hdd = text == TString::textById(Str_Hdd);
    setButtonState(4, hdd ? 1 : 0);
    if (hdd) {
        // The oldest date has priority over the full text, and that over the percentage, which has
        // one decimal.
        if (osdGroup(0)->hdddisp)
            text = g_config->datestr(oldest.year(), oldest.month(), oldest.day());
        else if (fullWord)
            text = TString::textById(Str_Full);
        else
            text = formatDecimal(usage, 1) + QLatin1Char('%');
    }
    m_hddText = text;
    update(m_rcHdd);
}
