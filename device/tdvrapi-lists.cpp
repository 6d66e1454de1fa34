// The listings of the system-log page and the file chooser, the user of
// the newest log-in entry, the version text of a firmware file name and the
// status text of a running job.
#include "tdvrapi.h"

#include "tdvrapi_p.h"
#include "tdvrth.h"
#include "tlog.h"
#include "tstring.h"
#include "unitpath.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cstring>

// Two pagers share one record, m_logPage: initLogPage with readLogPage walks the log ring, and
// initFilePage with readDirFile walks the names fill_file puts in m_fileList. A read must follow
// the init of its own kind, because either init replaces the totals that both reads go by. Both
// reads cut their text to 64-byte lines through storeLine and report through linesFilled and
// curPage. The other methods stand apart: one searches the log backwards for a log-in, one cuts a
// version out of a file name, one turns the worker's mode into a status title.
void fill_file(QStringList &list, const QString &path, const QString &filter);

namespace {

// `s` as UTF-8 in a 64-byte line, cut on a character boundary.
void storeLine(char (&dst)[64], const QString &s)
{
    QByteArray b = s.toUtf8();
    // At most 63 bytes of text, so the terminator fits.
    int n = qMin(b.size(), int(sizeof dst) - 1);
    if (n < b.size()) {
        // b.at(n) is the first byte dropped. While it is a continuation byte the cut lies inside a
        // character, so it moves back to the lead byte: with a three-byte character at 62 to 64, n
        // goes from 63 to 62.
        while (n > 0 && (static_cast<unsigned char>(b.at(n)) & 0xC0) == 0x80)
            --n;
    }
    memcpy(dst, b.constData(), size_t(n));
    dst[n] = '\0';
}

// Ordering key of a file name: its extension from the last dot (names
// without a dot first).
QByteArray extensionOf(const QByteArray &name)
{
    const int dot = name.lastIndexOf('.');
    return dot < 0 ? QByteArray() : name.mid(dot);
}

} // namespace

void TDVRAPI::initLogPage(int lines)
{
    m_logPage.total = 0;
    m_logPage.pages = 0;
    m_logPage.linesPerPage = 0;
    m_logPage.firstRecord = 0;
    // A refused line count leaves pages at 0, so readLogPage then turns down every page.
    if (lines < 1 || lines > 99)
        return;
    m_logPage.linesPerPage = lines;
    m_logPage.total = m_log ? m_log->log_count() : 0;
    m_logPage.firstRecord = m_log ? m_log->log_first() : 0;
    // Rounds up: 45 records at 20 lines make (45 + 19) / 20 = 3 pages.
    m_logPage.pages = m_logPage.total > 0 ? (m_logPage.total + lines - 1) / lines : 0;
}

void TDVRAPI::readLogPage(int page)
{
    LogPage &lp = m_logPage;
    // Cleared before the checks, so a refused page reads as empty and not as the previous one.
    lp.linesFilled = 0;
    lp.curPage = -1;
    if (page < 0 || page >= lp.pages || lp.linesPerPage < 1 || !m_log)
        return;
    int lines = lp.linesPerPage;
    // The last page holds only the remainder: 45 records at 20 lines leave 5. A remainder of 0
    // means the page is full.
    if (page == lp.pages - 1 && lp.total % lp.linesPerPage != 0)
        lines = lp.total % lp.linesPerPage;

    int filled = 0;
    for (int i = 0; i < lines; ++i) {
        // The log is a ring: counting starts at the first record and wraps at LOG_RECORDS.
        const int slot = (lp.firstRecord + page * lp.linesPerPage + i) % LOG_RECORDS;
        LogRecord rec;
        memset(&rec, 0, sizeof rec);
        // A failed read ends the page early; the lines already stored stay valid and are counted.
        if (!m_log->log_read(slot, &rec))
            break;
        storeLine(lp.date[i], g_config->datestr(rec.year, rec.month, rec.day) + QLatin1Char(' ')
                                  + g_config->timestr(rec.hour, rec.minute, rec.second));
        storeLine(lp.text[i], TLog::log_text(rec));
        ++filled;
    }
    lp.linesFilled = filled;
    lp.curPage = page;
}

int TDVRAPI::lastLoginUser()
{
    if (!m_log)
        return 0;
    const int total = m_log->log_count();
    const int first = m_log->log_first();
    // Runs from the newest record to the oldest: with first 5 and total 3 the slots are 7, 6, 5.
    // The first log-in found decides, and 0 is also the answer when there is no log, no log-in or
    // no matching user.
    for (int k = 0; k < total; ++k) {
        LogRecord rec;
        memset(&rec, 0, sizeof rec);
        if (!m_log->log_read((first + total - 1 - k) % LOG_RECORDS, &rec))
            return 0;
        if (rec.code != LOG_LOGIN)
            continue;
        const PropUser *users = workGroup<PropUser>(IDX_PROP_USER);
        for (int i = 0; i < PROP_MAX_USER; ++i) {
            // Compares no further than the shorter of the two fields, as either may fill its array
            // without a terminator.
            if (qstrncmp(users->users[i].id, rec.source,
                         qMin(sizeof users->users[i].id, sizeof rec.source)) == 0)
                return i;
        }
        return 0;
    }
    return 0;
}

void fill_file(QStringList &list, const QString &path, const QString &filter)
{
    list.clear();
    // Drops the leading wildcard, so "*.fwr" becomes ".fwr"; the rest is looked for anywhere in
    // the name, not just at its end.
    const QString match = filter.mid(1);
    qDebug("fill_file.. path:%s filter:%s, %s", qPrintable(path), qPrintable(filter), qPrintable(match));

    QList<QByteArray> names;
    const QFileInfo info(unitPath(path));
    // A path that names a file gives a list of that one path, as passed in and not as unitPath
    // resolved it.
    if (info.isFile()) {
        names << path.toUtf8();
    } else if (info.isDir()) {
        const QDir dir(info.filePath());
        const QStringList entries =
            dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
        for (const QString &e : entries) {
            if (!e.startsWith(QLatin1Char('.')))
                names << e.toUtf8();
        }
    }
    // Groups the names by extension, then by name, both in byte order: "b.cfg" comes before
    // "a.fwr".
    std::sort(names.begin(), names.end(), [](const QByteArray &a, const QByteArray &b) {
        const QByteArray ea = extensionOf(a), eb = extensionOf(b);
        if (ea != eb)
            return ea < eb;
        return a < b;
    });

    for (const QByteArray &n : names) {
        qDebug("fill_file.. szt:#%s#", n.constData());
        const QString name = QString::fromUtf8(n);
        if (name.contains(match)) {
            qDebug("fill_file.. #%s#", n.constData());
            list << name;
        }
    }
}

void TDVRAPI::initFilePage(const QString &path, const QString &filter, int lines)
{
    m_logPage.total = 0;
    m_logPage.pages = 0;
    m_logPage.linesPerPage = 0;
    if (lines < 1 || lines > 100)
        return;
    fill_file(m_fileList, path, filter);
    m_logPage.linesPerPage = lines;
    m_logPage.total = m_fileList.size();
    m_logPage.pages = m_logPage.total > 0 ? (m_logPage.total - 1 + lines) / lines : 0;
}

void TDVRAPI::readDirFile(int page)
{
    LogPage &lp = m_logPage;
    lp.linesFilled = 0;
    lp.curPage = -1;
    if (page < 0 || page >= lp.pages || lp.linesPerPage < 1)
        return;
    qDebug("readDirFile.. pages:%d num:%d page:%d totals:%d linesInPage:%d", lp.pages,
           lp.total % lp.linesPerPage, page, lp.total, lp.linesPerPage);
    int n = 0;
    // Stops at the end of the list or of the page, so the last page may be short.
    for (int i = page * lp.linesPerPage; i < m_fileList.size() && n < lp.linesPerPage; ++i)
        storeLine(lp.text[n++], m_fileList.at(i));
    lp.linesFilled = n;
    lp.curPage = page;
}

void TDVRAPI::parseFwrName(const char *name, char *out, int size)
{
    // On each early return out keeps what the caller had in it.
    if (!name || !name[0] || !out || size < 1)
        return;
    const QByteArray n(name);
    int cut = -1;
    // The last separator of the three kinds wins: "unit-2_105.fwr" is cut at the underscore and
    // gives "105".
    for (char c : {'-', '#', '_'})
        cut = qMax(cut, n.lastIndexOf(c));
    if (cut < 0)
        return;
    QByteArray version = n.mid(cut + 1).left(99);
    const int ext = version.indexOf(".fwr");
    if (ext >= 0)
        version.truncate(ext);
    // Cuts to size - 1 characters and always terminates.
    qstrncpy(out, version.constData(), uint(size));
}

void TDVRAPI::jobProgress(const QString &text)
{
    int id;
    // A mode other than these four sends no message and adds no test result.
    switch (m_dvrTh ? m_dvrTh->m_mode : 0) {
    case TDvrTh::JobSaveLog: id = Str_SystemlogExport; break;
    case TDvrTh::JobEventLog: id = Str_EventLogExport; break;
    case TDvrTh::JobExportConf: id = Str_ConfigurationExport; break;
    case TDvrTh::JobUpgrade: id = Str_Upgrade; break;
    default: return;
    }
    emit sg_dvrNotify(SIG_STATE_UPDATE, 0, 0, 0, TString::textById(unsigned(id)), text);
    addTestResult(text);
}
