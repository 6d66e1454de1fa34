// The event-log writer: the system log entry, its network log record, the
// e-mail line, and the copy back to flash.
#include "tdvrapi.h"

#include "tdvrapi_p.h"
#include "texthelpers.h"
#include "tlog.h"
#include "tlogthread.h"

#include <QMutexLocker>

#include <cstring>

namespace {

// Log event code -> network event code; codes not listed are not sent.
struct NetCode {
    int log;
    int net;
};

const NetCode kNetCodes[] = {
    {0x1000, 0x1000}, {0x1001, 0x1002}, {0x1002, 0x1003}, {0x1010, 0x1001},
    {0x1011, 0x1010}, {0x1012, 0x1011}, {0x1020, 0x1030}, {0x1021, 0x1031},
    {0x1100, 0x1110}, {0x1101, 0x1111}, {0x1102, 0x1120}, {0x1103, 0x1121},
    {0x1104, 0x1122}, {0x1105, 0x1123}, {0x1106, 0x1124}, {0x1107, 0x1125},
    {0x1108, 0x1112}, {0x1109, 0x1113}, {0x110a, 0x1114}, {0x110b, 0x1115},
    {0x1120, 0x1130}, {0x1121, 0x1131}, {0x1140, 0x1100}, {0x1152, 0x1200},
    {0x1153, 0x1201}, {0x2000, 0x1210}, {0x2001, 0x1211}, {0x2002, 0x1212},
    {0x3000, 0x1221}, {0x3001, 0x1222}, {0x3002, 0x1223}, {0x4000, 0x1230},
    {0x4001, 0x1231}, {0x5000, 0x1232}, {0x5001, 0x1233}, {0x6000, 0x1234},
    {0x6001, 0x1235}, {0x7000, 0x1240}, {0x7001, 0x1241}, {0x7002, 0x1004},
    {0x7003, 0x1242}, {0x7004, 0x1040}, {0x7005, 0x1041}, {0x7010, 0x1020},
    {0x7011, 0x1021}, {0x8000, 0x1012}, {0x8001, 0x1013},
};

// The network code of a log code, 0 when it is not sent.
int netCodeOf(int code)
{
    for (const NetCode &c : kNetCodes) {
        if (c.log == code)
            return c.net;
    }
    return 0;
}

// A text field of a log record (zero-terminated within it).
template <size_t N>
QByteArray fieldBytes(const char (&field)[N])
{
    return QByteArray(field, int(qstrnlen(field, N)));
}

// text cut to at most maxBytes of UTF-8, never inside a character.
QByteArray cutUtf8(const QByteArray &text, int maxBytes)
{
    return text.left(utf8PrefixLength(text.constData(), text.size(), maxBytes));
}

// The e-mail line of a record: date and time, the display text and, for a
// log-in, the user id.
QByteArray emailLine(const LogRecord &rec)
{
    const QByteArray when = cutUtf8(
        (g_config->datestr(rec.year, rec.month, rec.day) + QLatin1Char(' ')
         + g_config->timestr(rec.hour, rec.minute, rec.second)).toUtf8(), 99);
    const QByteArray text = cutUtf8(TLog::log_text(rec).toUtf8(), 99);
    QByteArray line = when + ' ' + text;
    if (rec.code == LOG_LOGIN)
        line += ' ' + fieldBytes(rec.source);
    return cutUtf8(line, 255);
}

} // namespace

void TDVRAPI::writeEventLog(int code, const char *source, const char *contents, int bracket)
{
    QByteArray text;
    if (contents)
        text = bracket ? '(' + QByteArray(contents) + ')' : QByteArray(contents);

    LogRecord rec;
    {
        // The record read back must be this entry, not one that another
        // thread wrote just after it.
        QMutexLocker lock(&m_logMutex);
        m_log->log_write(code, source, contents ? text.constData() : nullptr);
        m_log->log_last(&rec);
    }

    const int netCode = netCodeOf(code);
    if (netCode) {
        NetLogRecord net;
        memset(&net, 0, sizeof net);
        net.code = netCode;
        net.year = rec.year;
        net.month = rec.month;
        net.day = rec.day;
        net.hour = rec.hour;
        net.minute = rec.minute;
        net.second = rec.second;
        static_assert(sizeof net.source >= sizeof rec.source, "source field");
        static_assert(sizeof net.contents >= sizeof rec.contents, "contents field");
        memcpy(net.source, rec.source, sizeof rec.source);
        memcpy(net.contents, rec.contents, sizeof rec.contents);
        net.source[sizeof net.source - 1] = '\0';
        net.contents[sizeof net.contents - 1] = '\0';
        DalNetAddLog(&net);
    }

    const PropNetEmail *email = workGroup<PropNetEmail>(IDX_PROP_NETEMAIL);
    if (email->on && email->syslogOn)
        DalNeseAddEmailText(emailLine(rec).constData());

    m_logTh->changed();
}
