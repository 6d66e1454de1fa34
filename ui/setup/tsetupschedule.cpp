/*
 * Lets the user paint a week schedule with one of four recording groups or none, and shows what
 * each camera would record under a group. The legend buttons set the grid's current choice through
 * selectGroup, and the grid reports back through sl_changeValue: edited cells are copied into the
 * settings group, while a reported group value refills the status table. setCtrl goes the other
 * way, from the settings to the controls. The controls must exist before layout and painting do
 * anything. Enter on the grid bypasses the usual page handling and is passed to the grid as a key
 * event.
 */
#include "tsetupschedule.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>

#include <cstring>

#include "contrast.h"
#include "setupids.h"
#include "tbutton.h"
#include "tconfig.h"
#include "tdvrapi.h"
#include "texthelpers.h"
#include "tres.h"
#include "tscheduler.h"
#include "tstring.h"

namespace {

// Indexed by group 0 to 3, as kLetters is. The legend buttons count from 1 for A, because 0 is
// None, so painting subtracts one.
const QColor kSwatch[4] = {QColor(0, 255, 255), QColor(0, 255, 0), QColor(0, 0, 255),
                           QColor(100, 100, 100)};
const char *const kLetters[4] = {"A", "B", "C", "D"};

// Null when the settings group is missing; the callers test for it and then store or load nothing.
PropSchedule *schedule()
{
    return static_cast<PropSchedule *>(g_config->getgroup(IDX_PROP_SCHEDULE, 0));
}

// The grid in whole cells: no empty strip right of its last column or
// under its last row at any scale.
QSize gridSize()
{
    // Used both to create and to lay out the grid, so the two sizes cannot drift apart.
    return TScheduler::wholeCells(QSize(g_res->scaled(504), g_res->scaled(200)));
}

} // namespace

TSetupSchedule::TSetupSchedule(QWidget *parent, int id, int width, int height)
    : TSetupPage(parent, id, width, height)
{
    m_idApply = BtnApply;
    m_idDefault = BtnDefault;
    m_idMenu = BtnMenu;
    m_groups = {IDX_PROP_SCHEDULE};
    m_focusOnShow = true;
}

void TSetupSchedule::createControls()
{
    m_chkSchedule = makeCheck(BtnScheduleOn);
    m_chkHoliday = makeCheck(BtnHolidayOn);
    m_grid = new TScheduler(this, 0, gridSize());
    m_grid->init();
    // Button ids run from BtnNone for None to BtnNone + 4 for D, and sl_btnclicked turns them back
    // into an index by subtraction.
    for (int i = 0; i < 5; ++i)
        m_btnGroup[i] = makeCheck(BtnNone + i);
    // In the order of the focus numbers that start at F_ScheduleOn: the two check boxes, then the
    // grid.
    QWidget *const focus[] = {m_chkSchedule, m_chkHoliday, m_grid};
    setFocusControls(F_ScheduleOn, focus, 3);
    setFocusControls(F_Group, m_btnGroup, 5);
    // Starts with group A. It comes last because selectGroup touches all five buttons and the
    // grid.
    selectGroup(1);
}

// The two check boxes side by side, the grid with the group column to its
// right; Down from the grid goes to Apply.
QVector<TFocusRow> TSetupSchedule::focusRows() const
{
    static const TFocusRow rows[] = {
        // control     right        left          down                up
        {F_ScheduleOn, F_HolidayOn, F_OwnPage,    F_Grid,             F_OwnTab},
        {F_HolidayOn,  F_OwnPage,   F_ScheduleOn, F_Grid,             F_OwnTab},
        {F_Grid,       F_Group,     F_OwnPage,    F_Apply,            F_ScheduleOn},
        {F_Group,      F_OwnPage,   F_Grid,       focusStep(F_Apply), focusStep(F_ScheduleOn), 5},
        {F_Apply,      F_Default,   F_Ok,         F_OwnTab,           F_Grid},
        {F_Default,    F_Ok,        F_Apply,      F_OwnTab,           F_Grid},
    };
    return rowsOf(rows);
}

void TSetupSchedule::layoutControls()
{
    if (!m_grid)
        return;
    const int rowH = g_res->scaled(24);
    const QSize check = g_res->getSize(PIX_CHECK_ON);
    const int top = g_res->scaled(14);
    const int labelW = g_res->scaled(140);
    const int x0 = g_res->scaled(15);
    m_scheduleLabel = QRect(x0, top, labelW, rowH);
    m_chkSchedule->setGeometry(x0 + labelW + g_res->scaled(8), top + (rowH - check.height()) / 2,
                               check.width(), check.height());
    // The second label starts after the first check box, so the holiday pair moves along when the
    // picture size or the scale changes.
    const int x1 = m_chkSchedule->geometry().right() + g_res->scaled(24);
    m_holidayLabel = QRect(x1, top, labelW, rowH);
    m_chkHoliday->setGeometry(x1 + labelW + g_res->scaled(8), top + (rowH - check.height()) / 2,
                              check.width(), check.height());

    const int gridY = top + rowH + g_res->scaled(16);
    m_grid->setGeometry(QRect(QPoint(x0, gridY), gridSize()));

    // The legend right of the grid: the heading, then one row per choice.
    const int lx = m_grid->geometry().right() + g_res->scaled(10);
    // What is left of the page after the grid, less the same margin as on the left side.
    const int lw = width() - lx - x0;
    const int lrow = g_res->scaled(28);
    // Six rows, the heading and five choices, plus a little padding; choice i therefore sits on
    // row i + 1.
    m_legend = QRect(lx, gridY, lw, lrow * 6 + g_res->scaled(8));
    for (int i = 0; i < 5; ++i)
        m_btnGroup[i]->setGeometry(lx + g_res->scaled(8), gridY + lrow * (i + 1) + (lrow - check.height()) / 2,
                                   check.width(), check.height());

    const int sy = m_grid->geometry().bottom() + g_res->scaled(12);
    // A header bar of 20 and 16 for each row of four cameras: 16 cameras take 20 + 4 * 16 = 84
    // before scaling.
    m_statusRect = QRect(x0, sy, width() - 2 * x0, g_res->scaled(20) + statusRows() * g_res->scaled(16));
}

int TSetupSchedule::statusRows() const
{
    // Every camera has its cell, also when the count is no multiple of 4.
    return (cameraCount() + 3) / 4;
}

// Four cameras to a row, filled from left to right: index 5 is in column 1 of row 1. The column
// width is rounded down, so up to three pixels may remain at the right.
QRect TSetupSchedule::statusCell(int cam) const
{
    const int colW = m_statusRect.width() / 4;
    const int rowH = g_res->scaled(16);
    const int top = m_statusRect.top() + g_res->scaled(20);
    return QRect(m_statusRect.left() + (cam % 4) * colW, top + (cam / 4) * rowH, colW, rowH);
}

void TSetupSchedule::connectTo()
{
    TSetupPage::connectTo();
    // Unique, so that connecting twice does not deliver each grid change twice.
    connect(m_grid, SIGNAL(sg_changeValue(int,int,char**)), this, SLOT(sl_changeValue(int,int,char**)),
            Qt::UniqueConnection);
}

void TSetupSchedule::disconnectFrom()
{
    TSetupPage::disconnectFrom();
    disconnect(m_grid, SIGNAL(sg_changeValue(int,int,char**)), this, SLOT(sl_changeValue(int,int,char**)));
}

void TSetupSchedule::setCtrl()
{
    // Cleared before the test, so without a schedule no old texts stay; evtPaint then draws the
    // cells with their numbers only.
    m_status.clear();
    const PropSchedule *s = schedule();
    if (!s)
        return;
    m_chkSchedule->setChecked(s->on != 0);
    m_chkHoliday->setChecked(s->holiydayOn != 0);
    // Every camera reads None until the grid reports a group.
    for (int i = 0; i < cameraCount(); ++i)
        m_status << TString::textById(Str_None);
    // The table is handed over as one flat run of bytes, the same form in which sl_changeValue
    // copies it back.
    m_grid->setData(reinterpret_cast<const char *>(&s->data[0][0]));
    // The status table's height depends on the camera count, which may differ from the one at the
    // last layout.
    layoutControls();
    update();
}

void TSetupSchedule::selectGroup(int index)
{
    if (index < 0 || index >= 5)
        return;
    // Makes the five check boxes behave as radio buttons. Clicking the one already checked would
    // clear it, and this loop sets it again.
    for (int i = 0; i < 5; ++i)
        m_btnGroup[i]->setChecked(i == index);
    m_grid->m_selGroup = index;
}

QStringList TSetupSchedule::statusTexts(int value)
{
    const int n = cameraCount();
    QStringList out;
    // The unsigned compare catches both ends at once: -1 becomes a huge number, so everything but
    // 0 to 3 gives None for all cameras.
    if (unsigned(value) > 3) {
        for (int i = 0; i < n; ++i)
            out << TString::textById(Str_None);
        return out;
    }
    PropAvcCaps avc;
    memset(&avc, 0, sizeof avc);
    TDVRAPI::getCaps(nullptr, &avc, nullptr);
    // Limits the reported row count to the size of the array, so that the lookup below cannot run
    // past it.
    const int rows = qBound(0, avc.num_rridx, int(DAL_AVC_MAX_RRIDX));
    // Turns a stored index into a row of the resolution table and gives "-" when there is no such
    // row.
    auto res = [&](int v) {
        const int r = g_config->getvaluefromindex(IDX_DATA_REC_RES, v);
        if (r < 0 || r >= rows)
            return QStringLiteral("-");
        return resolutionLabel(avc.rridx[r].xres, avc.rridx[r].yres);
    };
    auto fps = [](int v) { return formatDecimal(g_config->getfpsfromindex(v), 1); };
    const PropGroup *g = static_cast<PropGroup *>(g_config->getgroup(IDX_PROP_GROUP, 0));
    for (int i = 0; i < n; ++i) {
        const PropRecordItem &it = g->data[value][i];
        // C marks continuous and E event recording. Type 3 is marked C.E but shows the continuous
        // resolution and rate alone; the event values are not listed.
        switch (it.recType) {
        case 1: out << QStringLiteral("C/") + res(it.contRes) + QLatin1Char('/') + fps(it.contFps); break;
        case 2: out << QStringLiteral("E/") + res(it.evtRes) + QLatin1Char('/') + fps(it.evtFps); break;
        case 3: out << QStringLiteral("C.E/") + res(it.contRes) + QLatin1Char('/') + fps(it.contFps); break;
        default: out << TString::textById(Str_None); break;
        }
    }
    return out;
}

void TSetupSchedule::sl_changeValue(int type, int val, char **d)
{
    if (type == 1) {
        PropSchedule *s = schedule();
        // Takes over the whole week at once, so *d must point to at least sizeof s->data bytes in
        // the layout that setData was given.
        if (s && d && *d)
            memcpy(&s->data[0][0], *d, sizeof s->data);
        return;
    }
    if (type == 0) {
        m_status = statusTexts(val);
        // Only the strip from the status table down changes, so the grid and the legend are not
        // repainted.
        update(QRect(0, m_statusRect.top(), width(), height() - m_statusRect.top()));
    }
}

void TSetupSchedule::sl_btnclicked(int id, int state)
{
    PropSchedule *s = schedule();
    if (id >= BtnNone && id < BtnNone + 5) {
        selectGroup(id - BtnNone);
    } else if (id == BtnScheduleOn) {
        // Stores what the box shows now, so the setting cannot get out of step with the picture as
        // a blind toggle could.
        if (s)
            s->on = m_chkSchedule->isChecked() ? 1 : 0;
    } else if (id == BtnHolidayOn) {
        if (s)
            s->holiydayOn = m_chkHoliday->isChecked() ? 1 : 0;
    } else {
        // Apply, Default and Menu have no handling of their own here.
        TSetupPage::sl_btnclicked(id, state);
    }
}

void TSetupSchedule::evtKeydown(int key)
{
    // The grid can claim a key; the page then leaves it alone and does not move the focus.
    if (m_grid->isLock(key))
        return;
    if (key == Qt::Key_Enter && m_grid->hasFocus()) {
        m_pressWidget = m_grid;
        // Remembers that this press went to the grid, so that evtKeyup can drop the matching
        // release. The event is posted and not sent, so the grid handles it after this method has
        // returned.
        m_gridEnter = true;
        QCoreApplication::postEvent(m_grid, new QKeyEvent(QEvent::KeyPress, Qt::Key_Enter, Qt::NoModifier));
        return;
    }
    // Any other key that gets this far ends the wait for that release.
    m_gridEnter = false;
    TSetupPage::evtKeydown(key);
}

void TSetupSchedule::evtKeyup(int key)
{
    // The base class never saw the press, so it must not see the release either.
    if (key == Qt::Key_Enter && m_gridEnter) {
        m_gridEnter = false;
        return;
    }
    TSetupPage::evtKeyup(key);
}

QColor TSetupSchedule::groupSwatch(int group)
{
    // Out of range values are pulled in: -1 gives the colour of A and 9 that of D.
    return kSwatch[qBound(0, group, 3)];
}

// The letter is dark unless white reads better on the swatch (on the blue
// and the grey one).
QColor TSetupSchedule::groupLetterColor(int group)
{
    return readableOn(groupSwatch(group), QColor(16, 16, 16), Qt::white);
}

void TSetupSchedule::evtPaint()
{
    TSetupPage::evtPaint();
    if (!m_grid)
        return;
    QPainter p(this);
    const QColor text = g_res->color(CLR_PAGE_TEXT);
    const QColor frame = g_res->color(CLR_CTRL_FRAME);
    const QColor title = g_res->color(CLR_PAGE_TITLE);
    p.setPen(text);
    drawFittedText(&p, m_scheduleLabel, Qt::AlignRight | Qt::AlignVCenter, TString::textById(Str_ScheduleOn));
    drawFittedText(&p, m_holidayLabel, Qt::AlignRight | Qt::AlignVCenter, TString::textById(Str_HolidayOn));

    // Legend: on its panel the heading and "None" are written in the fill
    // colour, which reads there as on every control-frame band.
    p.fillRect(m_legend, frame);
    const int lrow = g_res->scaled(28);
    p.setPen(g_res->color(CLR_CTRL_BASE));
    drawFittedText(&p, QRect(m_legend.left(), m_legend.top(), m_legend.width(), lrow), Qt::AlignCenter,
                   TString::textById(Str_Group));
    for (int i = 0; i < 5; ++i) {
        const QRect b = m_btnGroup[i]->geometry();
        const QRect box(b.right() + g_res->scaled(8), m_legend.top() + lrow * (i + 1) + g_res->scaled(3),
                        m_legend.right() - b.right() - g_res->scaled(16), lrow - g_res->scaled(6));
        // None has no swatch and no letter, and is written in the pen set before the loop. The
        // later rows change the pen, so None has to come first.
        if (i == 0) {
            drawFittedText(&p, box, Qt::AlignLeft | Qt::AlignVCenter, TString::textById(Str_None));
            continue;
        }
        p.fillRect(box, groupSwatch(i - 1));
        p.setPen(groupLetterColor(i - 1));
        drawFittedText(&p, box.adjusted(g_res->scaled(4), 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                       QLatin1String(kLetters[i - 1]));
    }

    // Status table: a header bar, then four cameras a row.
    const QRect head(m_statusRect.left(), m_statusRect.top(), m_statusRect.width(), g_res->scaled(20));
    p.fillRect(head, frame);
    p.setPen(title);
    drawFittedText(&p, head, Qt::AlignCenter, TString::textById(Str_Status));
    const int n = cameraCount();
    const int numW = g_res->scaled(24);
    for (int cam = 0; cam < n; ++cam) {
        const QRect cell = statusCell(cam);
        const QRect num(cell.left(), cell.top(), numW, cell.height());
        p.fillRect(num, frame);
        p.setPen(title);
        drawFittedText(&p, num, Qt::AlignCenter, QString::number(cam + 1));
        // The list is empty when setCtrl found no schedule, so a camera may have a number but no
        // text.
        if (cam < m_status.size()) {
            p.setPen(text);
            drawFittedText(&p, cell.adjusted(numW + g_res->scaled(4), 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                           m_status.at(cam));
        }
    }
    p.setPen(text);
    const int rows = statusRows();
    const int bottom = head.bottom() + rows * g_res->scaled(16);
    // One line more than there are rows, so the table is closed at the bottom as well as under the
    // header.
    for (int r = 0; r <= rows; ++r) {
        const int y = head.bottom() + r * g_res->scaled(16);
        p.drawLine(m_statusRect.left(), y, m_statusRect.right(), y);
    }
    for (int c = 0; c <= 4; ++c) {
        // QRect::right() is left + width - 1. With a width of 400 the fifth line would fall at
        // left + 400, one pixel outside, and qMin pulls it back to left + 399.
        const int x = qMin(m_statusRect.left() + c * (m_statusRect.width() / 4), m_statusRect.right());
        p.drawLine(x, head.bottom(), x, bottom);
    }
}
