// Settings group DATETIME: time zone, daylight saving, NTP server and
// interval, and a pending clock correction.
#include "tproperty.h"

#include "tdefault.h"
#include "tproperty_walk.h"

#include <cstring>

namespace {

const int s_ntpCheckChoices = 6;   // IDX_DATA_NTP_CHECK: None .. 1 Week
const int s_ntpCheckDefault = 2;   // 1 Day
const int s_tzMinLength = 6;       // shorter names are no time zone

void walkDatetime(IniWalk &w, PropDateTime &d)
{
    w.flag(QStringLiteral("dst"), d.dst);
    w.num(QStringLiteral("check"), d.check);
    w.num(QStringLiteral("diff"), d.diff);
    w.text(QStringLiteral("server"), d.server);
    w.text(QStringLiteral("tz"), d.tz);
}

} // namespace

void TProperty::setDefaultDatetime()
{
    PropDateTime &d = m_datetime;
    const PropDefault &def = m_default;
    memset(&d, 0, sizeof d);
    d.dst = def.dst;
    d.check = s_ntpCheckDefault;
    d.diff = 0;
    copyTextField(d.server, def.ntp_server);
    copyTextField(d.tz, def.tz);
}

void TProperty::loadDatetime()
{
    setDefaultDatetime();
    IniWalk w(*this, false);
    PropDateTime &d = m_datetime;
    walkDatetime(w, d);
    d.check = Ini::inRange(d.check, 0, s_ntpCheckChoices - 1, 0);

    const bool oem4 = TDefault::currentOem() == 4;
    // Edition 4 has a regional NTP pool of its own in place of the
    // build's one; a server the user chose stays.
    if (oem4 && strcmp(d.server, Builtin::NtpServer) == 0)
        qstrncpy(d.server, Builtin::NtpServerOem4, sizeof d.server);
    // Edition 4 always takes its time zone from the factory defaults.
    if (oem4 || qstrnlen(d.tz, sizeof d.tz) < s_tzMinLength)
        copyTextField(d.tz, m_default.tz);
}

void TProperty::saveDatetime()
{
    IniWalk w(*this, true);
    walkDatetime(w, m_datetime);
}
