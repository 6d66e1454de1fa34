/*
 * Shows the unit's clock plus a pending shift and keeps the date and time group in step with the
 * controls. Each refresh in updateTime takes a new base time and writes base plus shift into the
 * two fields, while an edit by the user comes in through their signals and is turned back into a
 * shift. connectFields separates the two directions: the signals must be off whenever the page
 * itself sets the fields. The zone, daylight saving and check interval go into the group as soon
 * as they are changed.
 */
#include "tsetupdt.h"

#include <QDebug>
#include <cstddef>

#include "setupids.h"
#include "optionlists.h"
#include "tbutton.h"
#include "tcombo.h"
#include "tconfig.h"
#include "tdate.h"
#include "tdvrapi.h"
#include "tedit.h"
#include "texthelpers.h"
#include "tres.h"
#include "tstring.h"
#include "ttime.h"

namespace {

// The group must exist, since callers use the pointer at once; the zone table and the format
// group, in contrast, are tested for null.
PropDateTime *dtEdit()
{
    return static_cast<PropDateTime *>(g_config->getgroup(IDX_PROP_DATETIME, 0));
}

const PropTimeZone *zones()
{
    return static_cast<const PropTimeZone *>(g_config->getgroup(IDX_PROP_TIMEZONE, 0));
}

// The index is the position in the zone table, which the combo shares. The stored count is limited
// to 0 up to PROP_MAX_TIMEZONE, so a wrong count cannot lead outside the array; an unknown zone
// counts as having no daylight saving time.
bool zoneHasDst(int idx)
{
    const PropTimeZone *tz = zones();
    if (!tz || idx < 0 || idx >= qBound(0, tz->cnt, int(PROP_MAX_TIMEZONE)))
        return false;
    return tz->zones[idx].dst != 0;
}

} // namespace

TSetupDt::TSetupDt(QWidget *parent, int id, int width, int height)
    : TSetupPage(parent, id, width, height)
{
    m_groups = {IDX_PROP_DATETIME};
    m_idApply = Btn_Apply;
    m_idDefault = Btn_Default;
    m_idMenu = Btn_Menu;
}

void TSetupDt::createControls()
{
    // The combo ids, 0 here and 1 for the check interval, are what sl_changeIndex tells them apart
    // by.
    m_tz = new TCombo(this, 0);
    m_dst = makeCheck(Btn_Dst);
    m_date = new TDate(this);
    m_time = new TTime(this);
    m_server = new TEdit(this, 0, 1);
    m_check = new TCombo(this, 1);
    m_sync = new TButton(this, nullptr, QString(), Btn_Sync, QColor(255, 255, 255), -1);

    addLabel(0, Str_Timezone);
    addLabel(1, Str_DaylightSavingTime);
    addLabel(2, Str_Date);
    addLabel(3, Str_Time);
    addLabel(4, Str_NtpServer);
    addLabel(5, Str_NtpCheck);
    addCombo(m_tz);
    addCombo(m_check);
    addLockable(m_date);
    addLockable(m_time);
    addTextField(m_server, Field_Text, Str_TypeServer, 63, IDX_PROP_DATETIME, int(offsetof(PropDateTime, server)),
                 int(sizeof(PropDateTime::server)));
    // The order must match the F_ numbers in the header.
    QWidget *const focus[] = {m_tz, m_dst, m_date, m_time, m_server, m_check, m_sync};
    setFocusControls(F_Zone, focus, 7);
}

// One column.
QVector<TFocusRow> TSetupDt::focusRows() const
{
    return columnRows(F_Zone, F_Sync);
}

QWidget *TSetupDt::defaultJogFocus()
{
    return m_dst;
}

void TSetupDt::layoutControls()
{
    if (!m_tz)
        return;
    // Falls back to the normal control width when the resources give no usable wide one.
    const int wide = g_res->metric(22) > 0 ? g_res->metric(22) : ctrlRect(0).width();
    QRect r = ctrlRect(0);
    m_tz->setGeometry(r.x(), r.y(), wide, r.height());
    const QSize check = g_res->getSize(PIX_CHECK_ON);
    r = ctrlRect(1);
    // The box has the size of its picture and is centred in the row: a 20 pixel picture in a 30
    // pixel row starts 5 pixels down.
    m_dst->setGeometry(r.x(), r.y() + (r.height() - check.height()) / 2, check.width(), check.height());
    m_date->setGeometry(ctrlRect(2));
    m_time->setGeometry(ctrlRect(3));
    r = ctrlRect(4);
    m_server->setGeometry(r.x(), r.y(), wide, r.height());
    m_check->setGeometry(ctrlRect(5));
    m_sync->setGeometry(ctrlRect(6));
}

// Refilling loses the selection, so the index is saved and set again; an empty combo reports -1,
// which becomes 0. The signals are blocked so that the stored interval is not overwritten
// meanwhile.
void TSetupDt::fillCheck()
{
    const int idx = m_check->currentIndex();
    m_check->blockSignals(true);
    m_check->clear();
    m_check->addItems(g_config->getdata(IDX_DATA_NTP_CHECK));
    m_check->setCurrentIndex(qMax(0, idx));
    m_check->blockSignals(false);
}

// The controls from the edit copy; a shift not applied is dropped.
void TSetupDt::loadControls()
{
    PropDateTime *dt = dtEdit();
    dt->diff = 0;
    const PropDtForm *form = static_cast<PropDtForm *>(g_config->getgroup(IDX_PROP_DTFORM, 0));
    const int dateForm = form ? form->date : 0;
    m_date->setDisplayFormat(dateForm == 1 ? QStringLiteral("MM/dd/yyyy")
                             : dateForm == 2 ? QStringLiteral("dd/MM/yyyy") : QStringLiteral("yyyy/MM/dd"));
    m_time->setDisplayFormat(form && form->time == 1 ? QStringLiteral("A hh:mm:ss") : QStringLiteral("HH:mm:ss"));
    // The earlier state is restored rather than switched on, because evtShow keeps the fields
    // disconnected until the first refresh.
    const bool wasConnected = m_fieldsConnected;
    connectFields(false);
    m_baseTime = TDVRAPI::deviceNow();
    m_date->setDate(m_baseTime.date());
    m_time->setTime(m_baseTime.time());
    connectFields(wasConnected);

    // A zone name missing from the list selects the first entry. With the signals blocked, that
    // fallback is not written over the stored name.
    const int idx = qMax(0, g_config->getindexfromvalue(IDX_DATA_TIMEZONE, dt->tz));
    m_tz->blockSignals(true);
    m_tz->setCurrentIndex(idx);
    m_tz->blockSignals(false);
    const bool hasDst = zoneHasDst(idx);
    m_dst->setEnabled(hasDst);
    // In a zone without daylight saving time the box shows unchecked, whatever the record holds.
    m_dst->setChecked(hasDst && dt->dst != 0);
    m_server->setText(fromUtf8Str(dt->server));
    m_check->blockSignals(true);
    // Keeps a stored value outside the list on a valid entry; an empty list gives 0.
    m_check->setCurrentIndex(qBound(0, dt->check, qMax(0, m_check->count() - 1)));
    m_check->blockSignals(false);
}

void TSetupDt::evtShow()
{
    m_timeDiff = m_dateDiff = 0;
    // The zone list is filled on the first show only, and evtLanguage does not refill it.
    if (m_tz->count() == 0) {
        m_tz->blockSignals(true);
        m_tz->addItems(g_config->getdata(IDX_DATA_TIMEZONE));
        m_tz->blockSignals(false);
    }
    // The fields are connected again by the first refresh.
    connectFields(false);
    TSetupPage::evtShow();
}

void TSetupDt::disconnectFrom()
{
    // These two connections have their own switch and flag, so they are undone here separately.
    connectFields(false);
    TSetupPage::disconnectFrom();
}

void TSetupDt::evtLanguage()
{
    TSetupPage::evtLanguage();
    if (m_sync)
        m_sync->setFitText(TString::textById(Str_Sync));
    if (m_check)
        fillCheck();
}

void TSetupDt::connectFields(bool on)
{
    // The flag keeps calls from adding up: a second connect would run the slots twice for each
    // change.
    if (!m_date || on == m_fieldsConnected)
        return;
    if (on) {
        connect(m_date, SIGNAL(dateChanged(QDate)), this, SLOT(sl_dateChanged(QDate)));
        connect(m_time, SIGNAL(timeChanged(QTime)), this, SLOT(sl_timeChanged(QTime)));
    } else {
        disconnect(m_date, SIGNAL(dateChanged(QDate)), this, SLOT(sl_dateChanged(QDate)));
        disconnect(m_time, SIGNAL(timeChanged(QTime)), this, SLOT(sl_timeChanged(QTime)));
    }
    m_fieldsConnected = on;
}

// ---- the clock ----

void TSetupDt::updateTime(int reset, QString text)
{
    QDateTime base;
    int y, mo, d, h, mi, s;
    // All six numbers are needed. Text that does not parse, or names an impossible day such as
    // February 30, leaves the base invalid, and the device clock is used instead.
    if (!text.isEmpty()
        && sscanf(text.toLatin1().constData(), "%04d/%02d/%02d %02d:%02d:%02d", &y, &mo, &d, &h, &mi, &s) == 6)
        base = QDateTime(QDate(y, mo, d), QTime(h, mi, s));
    if (!base.isValid())
        base = TDVRAPI::deviceNow();
    m_baseTime = base;
    if (reset) {
        m_timeDiff = m_dateDiff = 0;
        dtEdit()->diff = 0;
    }
    // The shift is added to date and time as one value, so a base of 23:59:50 with a shift of 20
    // seconds shows 00:00:10 on the next day.
    const QDateTime shown = base.addSecs(m_timeDiff + m_dateDiff);
    connectFields(false);
    m_date->setDate(shown.date());
    m_time->setTime(shown.time());
    // Connects whatever the state was before; this is how the fields come alive after evtShow.
    connectFields(true);
}

// The shift is what the two fields show less the base time, so that a
// change of one field keeps the day (or the time) the other one shows, also
// when the shifted clock has passed midnight.
void TSetupDt::sl_timeChanged(QTime t)
{
    qDebug("TSetupDt::sl_timeChanged.. hour:%d min:%d sec:%d", t.hour(), t.minute(), t.second());
    const QDateTime target(m_date->date(), t);
    // With a base of 10:00:00 and no date shift, setting 10:05:00 gives 300 seconds.
    m_timeDiff = int(m_baseTime.secsTo(target)) - m_dateDiff;
    storeShift();
}

void TSetupDt::sl_dateChanged(QDate d)
{
    qDebug("TSetupDt::sl_dateChanged.. year:%d month:%d day:%d", d.year(), d.month(), d.day());
    const QDateTime target(d, m_time->time());
    // Continuing that example, choosing the next day puts the target 86700 seconds after the base;
    // less the 300 of the time part, 86400 remain for the date.
    m_dateDiff = int(m_baseTime.secsTo(target)) - m_timeDiff;
    storeShift();
}

// The group gets only the sum; the split into a time and a date part exists on the page alone.
void TSetupDt::storeShift()
{
    dtEdit()->diff = m_timeDiff + m_dateDiff;
}

// ---- other controls ----

void TSetupDt::sl_changeIndex(int id, int idx)
{
    PropDateTime *dt = dtEdit();
    if (id == 0) {
        const PropTimeZone *tz = zones();
        // The name comes from the zone table, and its length is bounded because the field may lack
        // a terminator. An index outside the table leaves the stored zone unchanged.
        if (tz && idx >= 0 && idx < qBound(0, tz->cnt, int(PROP_MAX_TIMEZONE)))
            toUtf8Buf(dt->tz, fromUtf8Str(QByteArray(tz->zones[idx].local, int(qstrnlen(tz->zones[idx].local,
                                                                                        sizeof tz->zones[idx].local)))
                                                         .constData()),
                      sizeof dt->tz);
        m_dst->setEnabled(zoneHasDst(idx));
    } else if (id == 1) {
        dt->check = idx;
    }
}

void TSetupDt::sl_btnclicked(int id, int state)
{
    Q_UNUSED(state);
    PropDateTime *dt = dtEdit();
    switch (id) {
    case Btn_Dst:
        // Flips the stored value and does not look at the button's state argument.
        dt->dst = dt->dst == 0 ? 1 : 0;
        break;
    case Btn_Sync:
        emit sg_action(Act_TestNtp, 0, 0);
        break;
    case Btn_Default:
        g_config->setdefault(IDX_PROP_DATETIME);
        loadControls();
        // loadControls clears the shift in the group but not these two parts, which the next
        // refresh would otherwise add again.
        m_timeDiff = m_dateDiff = 0;
        break;
    case Btn_Apply:
        emit sg_action(Btn_System_Dt, m_timeDiff + m_dateDiff, 0);
        // Cleared only after the sum has gone out with the signal. Left in place, the shift would
        // be added to the clock again at the next refresh.
        m_timeDiff = m_dateDiff = 0;
        break;
    case Btn_Menu:
        hideWnd();
        break;
    default:
        break;
    }
}
