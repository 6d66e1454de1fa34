// Settings groups RECORD, GROUP, SCHEDULE and HOLIDAY: per-camera recording
// settings, the four record groups the week schedule chooses from, the
// schedule itself and the holiday calendar.
//
// The resolution and frame-rate indexes are bounded by what the device
// library reports for the encoder when the group is loaded; an encoder that
// reports none makes them 0.
#include "tproperty.h"

#include "devicecaps.h"
#include "tproperty_value.h"

#include <QDebug>

#include <cstring>

using Ini::key;

namespace {

// Lengths of the option lists the range checks follow.
const int s_recModeChoices = 4;     // IDX_DATA_REC_MODE: None, Conti, Event, C/E
const int s_qualityChoices = 4;     // IDX_DATA_QUALITY: Super, High, Med, Low
const int s_preAlarmChoices = 5;    // IDX_DATA_REC_PREDUR: 0..4 s
const int s_evtDurChoices = 56;     // IDX_DATA_REC_EVTDUR: 5..60 s

const int s_recModeEvent = 2;
const int s_recModeContEvent = 3;
const int s_evtDurFactory = 10;     // 15 s
const int s_resFactoryHigh = 2;     // resolution of the 8- and 16-camera units

// Recording mode of each record group's factory items: A and D keep the
// factory mode, B records on events, C continuously and on events.
const int s_keepMode = -1;
const int s_groupModes[4] = {s_keepMode, s_recModeEvent, s_recModeContEvent, s_keepMode};
const int s_groups = 4;

const int s_lineMax = 1023;         // bytes of a camera line that are read
const int s_scheduleRows = 8;       // Sunday..Saturday, holiday
const int s_scheduleSlots = 144;    // ten-minute slots of a day
const int s_noRecording = 4;        // schedule cell: no record group
const int s_months = 12;
const int s_monthDays = 32;         // day 0 unused

// The ten fields of a camera line, in file order (not memory order).
struct LineField {
    unsigned char PropRecordItem::*byte;
    short PropRecordItem::*word;
};

const LineField s_line[] = {
    {&PropRecordItem::recType, nullptr},
    {&PropRecordItem::audioRec, nullptr},
    {&PropRecordItem::contRes, nullptr},
    {&PropRecordItem::contQuality, nullptr},
    {&PropRecordItem::contFps, nullptr},
    {&PropRecordItem::evtRes, nullptr},
    {&PropRecordItem::evtQuality, nullptr},
    {&PropRecordItem::evtFps, nullptr},
    {nullptr, &PropRecordItem::preAlarm},
    {nullptr, &PropRecordItem::evtDur},
};
const int s_lineFields = int(sizeof s_line / sizeof s_line[0]);

// Encoder limits of the indexes: counts of the capability record's tables.
struct EncoderLimits {
    int res;
    int fps;
};

// Asked of the device library at every load: the settings file may not
// hold the encoder's capabilities yet (first start), or there may be no
// file at all (the edit copy).
EncoderLimits encoderLimits()
{
    PropAvcCaps caps;
    memset(&caps, 0, sizeof caps);
    DeviceCaps::get(nullptr, &caps, nullptr);
    return {Ini::boundCount(caps.num_rridx, DAL_AVC_MAX_RRIDX), Ini::boundCount(caps.num_fidx, DAL_AVC_MAX_FIDX)};
}

// `v` when it is below `limit`, else 0.
unsigned char belowOr0(unsigned char v, int limit)
{
    return v < limit ? v : 0;
}

// Reads one camera line into `it`, which holds the factory item.  Numbers
// are separated by white space and may have any number of digits, so a
// value the saver wrote with three digits comes back whole.  Returns the
// continuous frame-rate index when it was out of range, -1 otherwise.
int readItem(QSettings &s, const QString &k, PropRecordItem &it, const EncoderLimits &lim)
{
    const QByteArray line = Ini::readText(s, k, QByteArray()).left(s_lineMax);
    if (!line.isEmpty()) {
        int v[s_lineFields];
        const int n = Ini::scanNumbers(line, v, s_lineFields, 0);
        for (int f = 0; f < n; ++f) {
            if (s_line[f].byte)
                it.*s_line[f].byte = uchar(v[f]);
            else
                it.*s_line[f].word = short(v[f]);
        }
    }
    const int contFps = it.contFps;
    if (it.recType >= s_recModeChoices)
        it.recType = 0;
    it.contRes = belowOr0(it.contRes, lim.res);
    it.evtRes = belowOr0(it.evtRes, lim.res);
    it.contQuality = belowOr0(it.contQuality, s_qualityChoices);
    it.evtQuality = belowOr0(it.evtQuality, s_qualityChoices);
    it.contFps = belowOr0(it.contFps, lim.fps);
    it.evtFps = belowOr0(it.evtFps, lim.fps);
    if (quint16(it.preAlarm) >= s_preAlarmChoices)
        it.preAlarm = 0;
    if (quint16(it.evtDur) >= s_evtDurChoices)
        it.evtDur = s_evtDurFactory;
    return contFps >= lim.fps ? contFps : -1;
}

void writeItem(TProperty &s, const QString &k, const PropRecordItem &it)
{
    int v[s_lineFields];
    for (int f = 0; f < s_lineFields; ++f)
        v[f] = s_line[f].byte ? it.*s_line[f].byte : it.*s_line[f].word;
    s.setValue(k, Ini::numberRow(v, s_lineFields, "%02d"));
}

// One digit per cell.  A cell above 9 would widen the row and shift every
// later cell, so it is written as `wide` instead.
QString cellRow(const unsigned char *cells, int count, char wide)
{
    QString row;
    for (int k = 0; k < count; ++k)
        row += QLatin1Char(cells[k] <= 9 ? char('0' + cells[k]) : wide);
    return row;
}

} // namespace

void TProperty::makeDefaultRecordItem(PropRecordItem *item, int camera) const
{
    memset(item, 0, sizeof *item);
    item->recType = uchar(m_default.rec_type);
    item->audioRec = camera < m_devices.audios ? 1 : 0;
    item->evtDur = s_evtDurFactory;
    item->preAlarm = 0;
    if (m_devices.videos == 8 || m_devices.videos == 16) {
        item->contRes = s_resFactoryHigh;
        item->evtRes = s_resFactoryHigh;
    }
}

// ---- RECORD ----

void TProperty::setDefaultRecord()
{
    memset(&m_record, 0, sizeof m_record);
    for (int c = 0; c < PROP_MAX_CH; ++c)
        makeDefaultRecordItem(&m_record.data[c], c);
}

void TProperty::loadRecord()
{
    setDefaultRecord();
    const EncoderLimits lim = encoderLimits();
    m_record.timestamp = Ini::readInt(*this, QStringLiteral("timestamp"), 0);
    for (int c = 0; c < cameraCount(); ++c) {
        const int badFps = readItem(*this, key("data%02d", c), m_record.data[c], lim);
        if (badFps >= 0)
            qDebug("loadRecord.. i:%d cfidx:%d num_fidx:%d", c, badFps, lim.fps);
    }
}

void TProperty::saveRecord()
{
    setValue(QStringLiteral("timestamp"), m_record.timestamp);
    for (int c = 0; c < cameraCount(); ++c)
        writeItem(*this, key("data%02d", c), m_record.data[c]);
}

// ---- GROUP ----

void TProperty::setDefaultGroup()
{
    memset(&m_group, 0, sizeof m_group);
    for (int g = 0; g < s_groups; ++g) {
        for (int c = 0; c < PROP_MAX_CH; ++c) {
            PropRecordItem &it = m_group.data[g][c];
            makeDefaultRecordItem(&it, c);
            if (s_groupModes[g] != s_keepMode)
                it.recType = uchar(s_groupModes[g]);
        }
    }
}

void TProperty::loadGroup()
{
    // Every line starts from its record group's factory item, so a missing
    // line loads the same values a reset gives.
    setDefaultGroup();
    const EncoderLimits lim = encoderLimits();
    m_group.timestamp = Ini::readInt(*this, QStringLiteral("timestamp"), 0);
    for (int g = 0; g < s_groups; ++g) {
        for (int c = 0; c < cameraCount(); ++c)
            readItem(*this, key("g%02ddata%02d", g, c), m_group.data[g][c], lim);
    }
}

void TProperty::saveGroup()
{
    setValue(QStringLiteral("timestamp"), m_group.timestamp);
    for (int g = 0; g < s_groups; ++g) {
        for (int c = 0; c < cameraCount(); ++c)
            writeItem(*this, key("g%02ddata%02d", g, c), m_group.data[g][c]);
    }
}

// ---- SCHEDULE ----

void TProperty::setDefaultSchedule()
{
    PropSchedule &s = m_schedule;
    memset(&s, 0, sizeof s);
    s.holiydayOn = 1;
    memset(s.data, s_noRecording, sizeof s.data);
}

void TProperty::loadSchedule()
{
    setDefaultSchedule();
    PropSchedule &s = m_schedule;
    s.on = Ini::readFlag(*this, QStringLiteral("on"), s.on);
    s.holiydayOn = Ini::readFlag(*this, QStringLiteral("holiydayOn"), s.holiydayOn);
    const QByteArray noRecording(s_scheduleSlots, char('0' + s_noRecording));
    for (int r = 0; r < s_scheduleRows; ++r) {
        const QByteArray row = Ini::readText(*this, key("data%d", r), noRecording);
        // A missing or non-digit character is 0, like a digit above 4.
        for (int col = 0; col < s_scheduleSlots; ++col)
            s.data[r][col] = uchar(Ini::inRange(Ini::digitAt(row, col), 0, s_noRecording, 0));
    }
}

void TProperty::saveSchedule()
{
    const PropSchedule &s = m_schedule;
    setValue(QStringLiteral("on"), int(s.on != 0));
    setValue(QStringLiteral("holiydayOn"), int(s.holiydayOn != 0));
    for (int r = 0; r < s_scheduleRows; ++r)
        setValue(key("data%d", r), cellRow(s.data[r], s_scheduleSlots, '0'));
}

// ---- HOLIDAY ----

void TProperty::setDefaultHoliday()
{
    memset(&m_holiday, 0, sizeof m_holiday);
}

void TProperty::loadHoliday()
{
    setDefaultHoliday();
    for (int m = 0; m < s_months; ++m) {
        const QByteArray row = Ini::readText(*this, key("data%02d", m), QByteArrayLiteral("0"));
        for (int d = 0; d < s_monthDays; ++d)
            m_holiday.data[m][d] = uchar(qMax(Ini::digitAt(row, d), 0));
    }
}

void TProperty::saveHoliday()
{
    // A day above 9 is still a holiday: it is written as 1.
    for (int m = 0; m < s_months; ++m)
        setValue(key("data%02d", m), cellRow(m_holiday.data[m], s_monthDays, '1'));
}
