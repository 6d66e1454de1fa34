/*
 * Keeps a table of yearly holiday flags and shows it twice, as marks in a month calendar and as
 * lines in a list. setCtrl rebuilds both views from the table; after that each add, delete or
 * double click updates flag, mark and line separately, so a new way of editing must touch all
 * three. The flags carry no year. Enter is passed on to the calendar or list as posted key events,
 * with m_enterTarget tying the release to its press.
 */
#include "tsetupholiday.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include "tbutton.h"
#include "tcalendar.h"
#include "tconfig.h"
#include "tlistview.h"
#include "tres.h"
#include "tstring.h"

namespace {

// The sizes at the skin's scale of the moment: a change of the output
// resolution lays the page out again.
QSize calendarSize()
{
    return QSize(g_res->scaled(308), g_res->scaled(264));
}

QSize listSize()
{
    return QSize(g_res->scaled(200), g_res->scaled(264));
}

} // namespace

TSetupHoliday::TSetupHoliday(QWidget *parent, int id, int width, int height)
    : TSetupPage(parent, id, width, height)
{
    m_idApply = BtnApply;
    m_idDefault = BtnDefault;
    m_idMenu = BtnMenu;
    m_groups = {IDX_PROP_HOLIDAY};
    m_focusOnShow = true;
}

// 7 March gives "03 - 07". The text is also the key by which lines are removed and toggled, so
// every caller must build it here.
QString TSetupHoliday::lineOf(int month, int day)
{
    return QString::asprintf("%02d - %02d", month, day);
}

// The month is shifted to a zero-based row while the day is used as it is: 25 December is
// data[11][25]. Entry 0 of a row is therefore a valid place, and the loops over days start there
// too.
unsigned char *TSetupHoliday::flag(int month, int day)
{
    PropHoliday *h = static_cast<PropHoliday *>(g_config->getgroup(IDX_PROP_HOLIDAY, 0));
    if (!h || month < 1 || month > 12 || day < 0 || day > 31)
        return nullptr;
    return &h->data[month - 1][day];
}

void TSetupHoliday::createControls()
{
    m_cal = new TCalendar(this, -1, calendarSize());
    m_cal->init();
    m_list = new TListView(this, -1, listSize(), 1, 0);
    m_list->init();
    const QColor white(Qt::white);
    m_btnAdd = new TButton(this, nullptr, QString(), BtnAdd, white, -1);
    m_btnDel = new TButton(this, nullptr, QString(), BtnDelete, white, -1);
    m_btnDelAll = new TButton(this, nullptr, QString(), BtnDeleteAll, white, -1);
    // The order must follow the F_ enum, since each control gets its focus number by its place in
    // this array.
    QWidget *const focus[] = {m_cal, m_list, m_btnAdd, m_btnDel, m_btnDelAll};
    setFocusControls(F_Calendar, focus, 5);
}

// Calendar and list side by side; Add and Delete under the calendar's
// edges, Delete All under Delete.
QVector<TFocusRow> TSetupHoliday::focusRows() const
{
    static const TFocusRow rows[] = {
        // control    right      left        down         up
        {F_Calendar,  F_List,    F_OwnPage,  F_Add,       F_OwnTab},
        {F_List,      F_OwnPage, F_Calendar, F_Add,       F_OwnTab},
        {F_Add,       F_Delete,  F_OwnPage,  F_DeleteAll, F_Calendar},
        {F_Delete,    F_List,    F_Add,      F_DeleteAll, F_Calendar},
        {F_DeleteAll, F_List,    F_Add,      F_Apply,     F_Delete},
        {F_Apply,     F_Default, F_Ok,       F_OwnTab,    F_DeleteAll},
        {F_Default,   F_Ok,      F_Apply,    F_OwnTab,    F_DeleteAll},
    };
    return rowsOf(rows);
}

void TSetupHoliday::layoutControls()
{
    // Nothing to place until createControls has run.
    if (!m_cal)
        return;
    // The content frame of a table page, below the page's title band.
    const int x0 = g_res->metric(MET_PANEL_X);
    const int top = g_res->metric(MET_PANEL_Y);
    m_cal->setGeometry(QRect(QPoint(x0, top), calendarSize()));
    m_list->setGeometry(QRect(QPoint(m_cal->geometry().right() + g_res->scaled(20), top), listSize()));
    const QSize btn = g_res->getSize(PIX_BUTTON);
    const int y = m_cal->geometry().bottom() + g_res->scaled(12);
    m_btnAdd->setGeometry(x0, y, btn.width(), btn.height());
    // QRect::right() is x + width - 1, hence the + 1 that makes the right edges flush. A calendar
    // at 100 with width 308 ends at 407; a button 80 wide then starts at 328 and ends at 407 as
    // well.
    m_btnDel->setGeometry(m_cal->geometry().right() - btn.width() + 1, y, btn.width(), btn.height());
    m_btnDelAll->setGeometry(m_btnDel->x(), y + btn.height() + g_res->scaled(8), btn.width(), btn.height());
}

void TSetupHoliday::connectTo()
{
    TSetupPage::connectTo();
    // Unique connections keep a repeated connectTo from running a slot twice; a doubled double
    // click would toggle the date and toggle it straight back.
    connect(m_cal, SIGNAL(sg_changeMonth(QDate)), this, SLOT(sl_changeMonth(QDate)), Qt::UniqueConnection);
    connect(m_cal, SIGNAL(sg_dblclicked(QDate)), this, SLOT(sl_dblclicked(QDate)), Qt::UniqueConnection);
}

void TSetupHoliday::disconnectFrom()
{
    TSetupPage::disconnectFrom();
    // Drops every connection from the calendar to this page, whatever the signal.
    disconnect(m_cal, nullptr, this, nullptr);
}

// Only sets marks and never removes one, which is why setCtrl clears them first. Days past the end
// of a short month do no harm to the loop, as only set flags lead to a mark.
void TSetupHoliday::markMonth(int month)
{
    for (int d = 0; d <= 31; ++d) {
        const unsigned char *f = flag(month, d);
        if (f && *f)
            m_cal->setMark(d, 1);
    }
}

void TSetupHoliday::setCtrl()
{
    const QDate today = QDate::currentDate();
    // The month is set before the marks, because a mark is only a day number and belongs to the
    // month on view.
    m_cal->setMonth(today.year(), today.month());
    m_cal->clearMarks();
    markMonth(today.month());

    m_list->clear();
    int count = 0;
    // Walking months and then days puts the lines in calendar order.
    for (int m = 1; m <= 12; ++m)
        for (int d = 0; d <= 31; ++d) {
            const unsigned char *f = flag(m, d);
            if (f && *f) {
                m_list->addItem(lineOf(m, d));
                ++count;
            }
        }
    if (count > 0) {
        // Rounds up to whole pages: 25 lines at 10 a page give (25 + 9) / 10 = 3. The minimum of 1
        // guards the division against a list that reports no lines.
        const int lines = qMax(1, m_list->getMaxLine());
        m_list->setPages((count + lines - 1) / lines);
    }
    if (m_list->isVisible())
        m_list->update();
    m_cal->refresh();
    update();
}

void TSetupHoliday::sl_changeMonth(QDate date)
{
    // The year of the date is left out, so a holiday shows up in whichever year is browsed.
    markMonth(date.month());
    m_cal->refresh();
}

// Marks or unmarks the date in the calendar and the edit copy.
void TSetupHoliday::mark(const QDate &date, bool on)
{
    // An invalid date has no day or month to mark.
    if (!date.isValid())
        return;
    m_cal->setMark(date.day(), on ? 1 : 0);
    m_cal->refresh();
    if (unsigned char *f = flag(date.month(), date.day()))
        *f = on ? 1 : 0;
}

void TSetupHoliday::sl_dblclicked(QDate date)
{
    Q_UNUSED(date);
    // The calendar's own selection is used, as for Add and Delete, and not the date the signal
    // carries.
    const QDate sel = m_cal->getDate();
    if (!sel.isValid())
        return;
    // The date is marked first and the mark taken back if toggleItem returns true, so the list's
    // answer alone decides the final flag.
    mark(sel, true);
    if (m_list->toggleItem(lineOf(sel.month(), sel.day())))
        mark(sel, false);
    m_list->update();
}

void TSetupHoliday::sl_btnclicked(int id, int state)
{
    const QDate sel = m_cal->getDate();
    switch (id) {
    case BtnAdd:
        if (!sel.isValid())
            return;
        mark(sel, true);
        m_list->addItem(lineOf(sel.month(), sel.day()));
        m_list->update();
        return;
    case BtnDelete:
        if (!sel.isValid())
            return;
        // Clears flag and mark whether or not the date was set, so deleting an unmarked day leaves
        // the table unchanged.
        mark(sel, false);
        m_list->removeItem(lineOf(sel.month(), sel.day()));
        m_list->update();
        return;
    case BtnDeleteAll: {
        m_cal->clearMarks();
        m_cal->refresh();
        m_list->clear();
        m_list->setPages(0);
        m_list->update();
        // Wipes all twelve months, not just the one on view; the calendar and the list were
        // emptied above.
        if (PropHoliday *h = static_cast<PropHoliday *>(g_config->getgroup(IDX_PROP_HOLIDAY, 0)))
            memset(h->data, 0, sizeof h->data);
        return;
    }
    default:
        // Default (which reloads through setCtrl), Apply and Menu.
        TSetupPage::sl_btnclicked(id, state);
        return;
    }
}

void TSetupHoliday::evtKeydown(int key)
{
    // While the calendar or the list claims a key as locked, the page leaves it alone and moves no
    // focus.
    if (m_cal->isLock(key) || m_list->isLock(key))
        return;
    if (key == Qt::Key_Enter && (m_cal->hasFocus() || m_list->hasFocus())) {
        m_enterTarget = m_cal->hasFocus() ? static_cast<QWidget *>(m_cal) : m_list;
        // Posted, so the widget handles it later from the event loop. Qt takes ownership of the
        // event, which must be on the heap and must not be deleted here.
        QCoreApplication::postEvent(m_enterTarget, new QKeyEvent(QEvent::KeyPress, Qt::Key_Enter, Qt::NoModifier));
        return;
    }
    // Any other key forgets the target, so a later Enter release goes to the base page.
    m_enterTarget = nullptr;
    TSetupPage::evtKeydown(key);
}

void TSetupHoliday::evtKeyup(int key)
{
    // The release goes to the widget that got the press, even if the focus has moved since.
    if (key == Qt::Key_Enter && m_enterTarget) {
        QCoreApplication::postEvent(m_enterTarget,
                                    new QKeyEvent(QEvent::KeyRelease, Qt::Key_Enter, Qt::NoModifier));
        m_enterTarget = nullptr;
        return;
    }
    TSetupPage::evtKeyup(key);
}

void TSetupHoliday::evtLanguage()
{
    TSetupPage::evtLanguage();
    // The texts may be asked for before the buttons exist.
    if (!m_btnAdd)
        return;
    m_btnAdd->setFitText(TString::textById(Str_Add));
    m_btnDel->setFitText(TString::textById(Str_Delete));
    m_btnDelAll->setFitText(TString::textById(Str_DeleteAll));
}
