/*
 * Edits the SMART record of the configuration and shows a status table of the internal disks.
 * loadControls copies the record into the check box and combos, and the two slots write user
 * changes straight back to it. The status takes another path: sl_showStatus emits a request, and
 * the reply later reaches fillRows as a table. createControls has to run before loading, layout or
 * a language change, since those use the widgets unchecked. Labels and headings are painted, not
 * widgets, so the rectangles set by the layout methods decide where they appear.
 */
#include "tsetupsmartbase.h"

#include <QLabel>
#include <QPainter>
#include <QSignalBlocker>

#include "optionlists.h"
#include "setupids.h"
#include "tbutton.h"
#include "tcombo.h"
#include "tconfig.h"
#include "texthelpers.h"
#include "tres.h"
#include "tstring.h"

namespace {

int met(int id)
{
    return g_res->metric(id);
}

// Looked up again at each use and may be null, so callers test the result before touching a field.
PropSmart *smartRecord()
{
    return static_cast<PropSmart *>(g_config->getgroup(IDX_PROP_SMART, 0));
}

// Indexed by combo number, in the same order as values[] in loadControls and the cases in
// sl_changeIndex.
const unsigned kComboText[5] = {Str_CheckDay, Str_BootMessage, Str_CheckTime, Str_Limit, Str_AlarmOut};
const unsigned kHeadText[4] = {Str_ErrorTest, Str_Temperature, Str_ReallocationSector, Str_UsedDay};

} // namespace

// m_status has four rows, so the row count is held to 0..4 here and later loops can trust m_rows.
TSetupSmartBase::TSetupSmartBase(QWidget *parent, int id, int width, int height, int rows)
    : TSetupPage(parent, id, width, height), m_rows(qBound(0, rows, 4))
{
    m_groups = {IDX_PROP_SMART};
}

// The limit of 16 matches the slot range that fillRow accepts. Without a device record the count
// is 0 and no row gets filled.
int TSetupSmartBase::diskSlots() const
{
    const PropDevices *dev = static_cast<PropDevices *>(g_config->getgroup(IDX_PROP_DEVICES, 0));
    return dev ? qBound(0, dev->storage, 16) : 0;
}

// The product is taken in 64 bits, so a large input cannot overflow. For example, 41 gives 369 / 5
// = 73 and then 105 degrees Fahrenheit, where exact arithmetic would give 105.8.
QString TSetupSmartBase::temperatureText(int celsius)
{
    // Whole degrees Fahrenheit, cut toward zero as the unit has always shown them.
    const qint64 f = qint64(celsius) * 9 / 5 + 32;
    const QChar degree(0xb0);
    return QString::number(celsius) + degree + QLatin1String("C (") + formatDecimal(double(f), 1) + degree
         + QLatin1String("F)");
}

// Dividing by 24.0 rather than 24 keeps the part day: 36 hours gives 1.5.
QString TSetupSmartBase::daysText(int hours)
{
    return formatDecimal(hours / 24.0, 1);
}

// Static, so that the pop-up can fill its own labels with the same texts. Callers pass slot -1 for
// a row that has no disk to show.
void TSetupSmartBase::fillRow(QLabel *const labels[4], const TDVRAPI::SmartTable &t, int slot)
{
    // A slot without a ready disk leaves the row as it was: it keeps the
    // last values its disk had, or nothing.
    if (slot < 0 || slot >= 16 || !t.valid[slot])
        return;
    // The order must match kHeadText, because column c gets texts[c].
    const QString texts[4] = {
        QString::asprintf("%d / %d", t.errors[slot], t.total[slot]),
        temperatureText(t.temp[slot]),
        QString::asprintf("%d", t.badSectors[slot])
            + (t.further[slot] ? QStringLiteral(" / Error") : QStringLiteral(" / Ok")),
        daysText(t.hours[slot]),
    };
    for (int c = 0; c < 4; ++c)
        if (labels[c])
            labels[c]->setText(texts[c]);
}

QVector<TFocusRow> TSetupSmartBase::focusRows() const
{
    return columnRows(F_On, F_Combo + 4);
}

// Makes labels for m_rows rows; entries of m_status past that stay null, so loops over the labels
// must stop at m_rows.
void TSetupSmartBase::createControls()
{
    m_on = makeCheck(0);
    setFocusControl(F_On, m_on);
    for (int k = 0; k < 5; ++k) {
        m_combo[k] = new TCombo(this, k);
        addCombo(m_combo[k]);
    }
    setFocusControls(F_Combo, m_combo, 5);
    for (int r = 0; r < m_rows; ++r)
        for (int c = 0; c < 4; ++c) {
            QLabel *l = new QLabel(this);
            l->setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
            l->setAlignment(Qt::AlignCenter);
            m_status[r][c] = l;
        }
}

void TSetupSmartBase::loadControls()
{
    const PropSmart *sm = smartRecord();
    if (!sm)
        return;
    const bool on = sm->on != 0;
    m_on->setChecked(on);
    const int values[5] = {sm->day, sm->errorcnt, sm->time, sm->heat, sm->alarm};
    for (int k = 0; k < 5; ++k) {
        // Signals are blocked because a selection set from the record is not a user change and
        // must not come back through sl_changeIndex.
        const QSignalBlocker b(m_combo[k]);
        m_combo[k]->setCurrentIndex(values[k]);
        m_combo[k]->setEnabled(on);
    }
    enableWithOn(on);
}

void TSetupSmartBase::evtLanguage()
{
    TSetupPage::evtLanguage();
    const int lists[4] = {IDX_DATA_WEEKDAY, IDX_DATA_SMART_ERRCNT, IDX_DATA_SMART_TIME, IDX_DATA_SMART_HEAT};
    // The selected position is saved before the list is emptied and restored afterwards, as the
    // translated list keeps its order. The blocker keeps the passing selections of the refill out
    // of the record.
    for (int k = 0; k < 4; ++k) {
        const QSignalBlocker b(m_combo[k]);
        const int idx = m_combo[k]->currentIndex();
        m_combo[k]->clear();
        m_combo[k]->addItems(g_config->getdata(lists[k]));
        m_combo[k]->setCurrentIndex(idx);
    }
    // The alarm outputs of the model, relays first, then the buzzer.
    const PropDevices *dev = static_cast<PropDevices *>(g_config->getgroup(IDX_PROP_DEVICES, 1));
    // With alarmouts 8 and alarms_relay 2, outs is 5 and relays is 2: the list holds outputs 1 and
    // 2 marked (R), then 3 to 5, then the buzzer at index 5. Relays are capped at outs, so the two
    // loops never list more than outs entries.
    const int outs = dev ? qBound(0, dev->alarmouts - 3, 16) : 0;
    const int relays = dev ? qBound(0, dev->alarms_relay, outs) : 0;
    const QString alarm = TString::textById(Str_Alarm);
    QStringList items;
    for (int n = 1; n <= relays; ++n)
        items << alarm + QString::asprintf("%d(R)", n);
    for (int n = relays + 1; n <= outs; ++n)
        items << alarm + QString::asprintf("%d", n);
    items << TString::textById(Str_Buzzer);
    const QSignalBlocker b(m_combo[4]);
    m_combo[4]->clear();
    m_combo[4]->addItems(items);
    // The record stores the position in this list, so the buzzer's number depends on how many
    // outputs come before it.
    if (const PropSmart *sm = smartRecord())
        m_combo[4]->setCurrentIndex(sm->alarm);
    update();
}

void TSetupSmartBase::sl_btnclicked(int id, int state)
{
    if (id == 0) {
        // 0 and 1 swap. Another value, such as 5, is shown as on by loadControls, so a click turns
        // it to 0. The reload then updates the check box and enables or disables what depends on
        // it.
        if (PropSmart *sm = smartRecord())
            sm->on = sm->on == 0 || sm->on == 1 ? 1 - sm->on : 0;
        loadControls();
        return;
    }
    TSetupPage::sl_btnclicked(id, state);
}

void TSetupSmartBase::sl_changeIndex(int id, int idx)
{
    // A negative index means that nothing is selected, and the stored value is kept.
    PropSmart *sm = smartRecord();
    if (!sm || idx < 0)
        return;
    switch (id) {
    case 0: sm->day = idx; break;
    case 1: sm->errorcnt = idx; break;
    case 2: sm->time = idx; break;
    case 3: sm->heat = idx; break;
    case 4: sm->alarm = idx; break;
    default: break;
    }
}

void TSetupSmartBase::sl_showStatus()
{
    // Runs from a timer, so the state is tested again here: the page may have been hidden or
    // S.M.A.R.T. turned off during the delay.
    const PropSmart *sm = smartRecord();
    if (sm && sm->on && isVisible())
        emit sg_action(Act_InfoSmart, 0, 0);
}

void TSetupSmartBase::fillRows(const TDVRAPI::SmartTable &table)
{
    // Row r shows slot r. With three rows and two disks, the third row is passed -1 and keeps its
    // text.
    for (int r = 0; r < m_rows; ++r)
        fillRow(m_status[r], table, r < diskSlots() ? r : -1);
}

int TSetupSmartBase::layoutSettings(int titleY, int step, int lastStep)
{
    const int x = met(99);
    const int lx = met(104);
    const int lw = met(105);
    const int H = met(103);
    const QSize check = g_res->getSize(PIX_CHECK_ON);
    int y = met(100);
    m_on->setGeometry(QRect(QPoint(x, y), check));
    m_rcOn = QRect(lx, y, lw, check.height());
    y = titleY;
    m_rcTitleSmart = QRect(x, y, lw, H);
    // With titleY 100, step 30 and lastStep 40 the combos land at 130, 160, 220, 250 and 290. The
    // second title takes 190, which is why combo 2 moves down two steps.
    for (int k = 0; k < 5; ++k) {
        if (k == 4) {
            y += lastStep;
        } else {
            y += step;
            if (k == 2) {
                m_rcTitleTemp = QRect(x, y, lw, H);
                y += step;
            }
        }
        m_combo[k]->setGeometry(x, y, met(102), H);
        m_rcCombo[k] = QRect(lx, y, lw, H);
    }
    return y + H;
}

void TSetupSmartBase::layoutTable(int firstRowY, int count)
{
    // evtPaint numbers exactly m_shownRows rows, so the painted numbers agree with the labels left
    // visible below.
    m_shownRows = qBound(0, count, m_rows);
    const int rowH = met(112);
    const int T = met(116);
    const int widths[5] = {met(113), met(114), met(115), met(115), met(115)};
    const int headY = firstRowY - met(101) - rowH;
    int x = met(111);
    for (int c = 0; c < 5; ++c) {
        // Column 0 holds the painted row numbers and has no labels, so label and heading indexes
        // are c - 1.
        if (c == 0) {
            for (int r = 0; r < 4; ++r)
                m_rcNumber[r] = QRect(x, firstRowY + r * (rowH + T), widths[0], rowH);
        } else {
            m_rcHead[c - 1] = QRect(x, headY, widths[c], rowH);
            for (int r = 0; r < m_rows; ++r) {
                m_status[r][c - 1]->setGeometry(x, firstRowY + r * (rowH + T), widths[c], rowH);
                m_status[r][c - 1]->setVisible(r < m_shownRows);
            }
        }
        x += widths[c];
    }
}

void TSetupSmartBase::evtPaint()
{
    // The base page paints first, so that these texts end up on top of it.
    TSetupPage::evtPaint();
    QPainter p(this);
    p.setPen(g_res->color(CLR_PAGE_TEXT));
    const int right = Qt::AlignRight | Qt::AlignVCenter;
    drawFittedText(&p, m_rcOn, right, TString::textById(Str_SmartOn));
    for (int k = 0; k < 5; ++k)
        drawFittedText(&p, m_rcCombo[k], right, TString::textById(kComboText[k]));
    drawFittedText(&p, m_rcTitleSmart, Qt::AlignLeft | Qt::AlignBottom, TString::textById(Str_Smart));
    drawFittedText(&p, m_rcTitleTemp, Qt::AlignLeft | Qt::AlignBottom, TString::textById(Str_Temperature));
    for (int c = 0; c < 4; ++c)
        drawFittedText(&p, m_rcHead[c], Qt::AlignCenter, TString::textById(kHeadText[c]));
    for (int r = 0; r < m_shownRows; ++r)
        drawFittedText(&p, m_rcNumber[r], Qt::AlignCenter, QString::asprintf("%d  ", r + 1));
}
