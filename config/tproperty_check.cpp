// What a settings file is worth: read once, then judged on the bytes read,
// line by line, group by group, the accounts, the model and the mark's
// check; and what a damaged one still holds whole.
#include "tproperty.h"

#include "iniform.h"
#include "tproperty_file.h"

#include <QFile>
#include <QSet>
#include <QVector>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SettingsFile {

const char kMarkGroup[] = "zzEND";
const char kMarkWhole[] = "whole";
const char kMarkCount[] = "count";
const char kMarkSum[] = "sum";

namespace {

// A line as the INI writer writes it holds printable ASCII only: it escapes
// every other byte.
bool writtenLine(const char *p, int len)
{
    for (int i = 0; i < len; ++i) {
        const unsigned char c = static_cast<unsigned char>(p[i]);
        if (c < 0x20 || c > 0x7e)
            return false;
    }
    return true;
}

// FNV-1a over the group's name, a line break and the line.
quint64 lineHash(const QByteArray &group, const char *line, int len)
{
    quint64 h = 14695981039346656037ULL;
    const auto add = [&h](const char *p, int n) {
        for (int i = 0; i < n; ++i) {
            h ^= static_cast<unsigned char>(p[i]);
            h *= 1099511628211ULL;
        }
    };
    add(group.constData(), group.size());
    add("\n", 1);
    add(line, len);
    return h;
}

struct KeyLine {
    int start;
    int keyLen;
    int end;        // past its '\n'
};

struct Section {
    QByteArray name;
    int start;      // its header line
    int end;        // where the next header or the damage starts
    QVector<KeyLine> lines;
};

// The file's lines up to the damage: the first line that is cut off, is no
// line the INI writer writes, or is a group or key a second time.
struct Scan {
    QVector<Section> sections;
    int damage = 0;
    Check check;
};

void scan(const QByteArray &b, Scan *out)
{
    *out = Scan();
    out->damage = b.size();
    QSet<QByteArray> names;
    QSet<QByteArray> keys;
    bool inMark = false;
    for (int pos = 0; pos < b.size();) {
        const int eol = b.indexOf('\n', pos);
        const char *p = b.constData() + pos;
        const int len = eol - pos;
        if (eol < 0 || !writtenLine(p, len)) {
            out->damage = pos;
            break;
        }
        if (len > 0 && p[0] == '[') {
            const QByteArray name(p + 1, qMax(0, len - 2));
            if (len < 3 || p[len - 1] != ']' || name.contains('[') || name.contains(']') || names.contains(name)) {
                out->damage = pos;
                break;
            }
            if (!out->sections.isEmpty())
                out->sections.last().end = pos;
            names.insert(name);
            keys.clear();
            out->sections.append(Section{name, pos, 0, {}});
            inMark = name == kMarkGroup;
        } else if (len > 0) {
            const char *eq = static_cast<const char *>(memchr(p, '=', size_t(len)));
            if (out->sections.isEmpty() || !eq || eq == p) {
                out->damage = pos;
                break;
            }
            const QByteArray key(p, int(eq - p));
            if (keys.contains(key)) {
                out->damage = pos;
                break;
            }
            keys.insert(key);
            out->sections.last().lines.append(KeyLine{pos, key.size(), eol + 1});
        }
        if (len > 0 && !inMark) {
            ++out->check.count;
            out->check.sum += lineHash(out->sections.last().name, p, len);
        }
        pos = eol + 1;
    }
    if (!out->sections.isEmpty())
        out->sections.last().end = out->damage;
}

const Section *sectionOf(const Scan &s, const char *name)
{
    for (const Section &sec : s.sections) {
        if (sec.name == name)
            return &sec;
    }
    return nullptr;
}

// The value of `key` in the section, as it stands.
bool valueOf(const QByteArray &b, const Section &sec, const char *key, QByteArray *value)
{
    const int n = int(strlen(key));
    for (const KeyLine &l : sec.lines) {
        if (l.keyLen == n && memcmp(b.constData() + l.start, key, size_t(n)) == 0) {
            *value = b.mid(l.start + n + 1, l.end - l.start - n - 2);
            return true;
        }
    }
    return false;
}

bool hasLine(const QByteArray &b, const Section &sec, const QByteArray &line)
{
    for (const KeyLine &l : sec.lines) {
        if (l.end - l.start == line.size() && memcmp(b.constData() + l.start, line.constData(), size_t(line.size())) == 0)
            return true;
    }
    return false;
}

// A plain unsigned decimal, as the writer writes a count or a sum.
bool decimal(const QByteArray &text, quint64 *out)
{
    if (text.isEmpty() || text.size() > 20 || (text.size() > 1 && text.at(0) == '0'))
        return false;
    bool ok = false;
    *out = text.toULongLong(&ok);
    return ok;
}

enum MarkState { NoMark, BadMark, PlainMark, CheckedMark, CheckFails };

MarkState markState(const QByteArray &b, const Scan &s)
{
    const Section *mark = sectionOf(s, kMarkGroup);
    if (!mark)
        return NoMark;
    QByteArray whole;
    QByteArray count;
    QByteArray sum;
    const bool hasCount = valueOf(b, *mark, kMarkCount, &count);
    const bool hasSum = valueOf(b, *mark, kMarkSum, &sum);
    if (!valueOf(b, *mark, kMarkWhole, &whole) || whole != "1" || hasCount != hasSum
        || mark->lines.size() != (hasCount ? 3 : 1))
        return BadMark;
    if (!hasCount)
        return PlainMark;
    quint64 n = 0;
    quint64 total = 0;
    if (!decimal(count, &n) || !decimal(sum, &total))
        return BadMark;
    return n == quint64(s.check.count) && total == s.check.sum ? CheckedMark : CheckFails;
}

// Reads a regular file of at most `max` bytes, opening it once; a larger
// file is refused before anything of it is read.  False, with `failure`
// set, when the file is missing or cannot be read.
bool readBounded(const QString &fileName, int max, QByteArray *out, TProperty::FileCheck *failure)
{
    out->clear();
    *failure = TProperty::FileUnreadable;
    const int fd = ::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        if (errno == ENOENT)
            *failure = TProperty::FileMissing;
        return false;
    }
    struct stat st;
    // A folder or a special file (a pipe would block the reader) is no
    // settings file.
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (ok && st.st_size > max) {
        qDebug("TProperty: %s refused unread, %lld bytes", qPrintable(fileName), static_cast<long long>(st.st_size));
        ok = false;
    }
    if (ok) {
        // One byte more than the file's size tells a file that grew
        // meanwhile.
        out->resize(int(st.st_size) + 1);
        int got = 0;
        for (;;) {
            const ssize_t n = ::read(fd, out->data() + got, size_t(out->size() - got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                ok = n == 0;
                break;
            }
            got += int(n);
            if (got > max) {
                ok = false;
                break;
            }
            if (got == out->size())
                out->resize(qMin(out->size() * 2, max + 1));
        }
        out->resize(ok ? got : 0);
    }
    ::close(fd);
    return ok;
}

} // namespace

Check checkOf(const QByteArray &text)
{
    Scan s;
    scan(text, &s);
    return s.check;
}

} // namespace SettingsFile

using namespace SettingsFile;

QByteArray TProperty::savedLines(int idx)
{
    const TPropGroup *g = groupInfo(idx);
    if (!g || !g->save)
        return QByteArray();
    Ini::GroupLines lines;
    m_lines = &lines;
    m_linesFailed = false;
    (this->*g->save)();
    m_lines = nullptr;
    return m_linesFailed ? QByteArray() : lines.text();
}

TProperty::FileCheck TProperty::examineFile(const QString &fileName, const PropDevices *devices,
                                            const PropDefault *defaults, Examined *out)
{
    *out = Examined();
    QByteArray &b = out->salvage.bytes;
    if (!readBounded(fileName, kMaxFileSize, &b, &out->check))
        return out->check;
    Scan s;
    scan(b, &s);

    // What the unit writes for its device: the keys of its accounts, and
    // its model and camera count.  A store in memory writes nothing.
    TProperty probe(QString(), nullptr, defaults);
    if (devices)
        probe.m_devices = *devices;
    const QStringList userKeys = probe.saverKeys(IDX_PROP_USER);

    // Another unit's file is no copy of this unit's settings.
    const Section *dev = sectionOf(s, groupInfo(IDX_PROP_DEVICES)->name);
    const bool devicesWhole = dev && (dev != &s.sections.last() || s.damage == b.size());
    if (devices && devicesWhole) {
        const QByteArray written = probe.savedLines(IDX_PROP_DEVICES);
        for (const QByteArray &line : written.split('\n')) {
            if ((line.startsWith("model=") || line.startsWith("videos=")) && !hasLine(b, *dev, line + '\n'))
                out->otherUnit = true;
        }
    }

    // Whole: no damaged line, every group, every account key, this unit's,
    // and the mark's check where it carries one.
    bool whole = s.damage == b.size() && dev && !out->otherUnit;
    for (int i = 0; whole && i < kFullSaveCount; ++i)
        whole = sectionOf(s, groupInfo(kFullSave[i])->name) != nullptr;
    const Section *user = sectionOf(s, groupInfo(IDX_PROP_USER)->name);
    QSet<QByteArray> userHas;
    if (user) {
        for (const KeyLine &l : user->lines)
            userHas.insert(b.mid(l.start, l.keyLen));
    }
    QVector<QByteArray> userWritten;
    userWritten.reserve(userKeys.size());
    for (const QString &k : userKeys) {
        QByteArray w;
        Ini::appendKey(w, k.constData(), k.size());
        userWritten.append(w);
        whole = whole && userHas.contains(w);
    }
    const MarkState mark = markState(b, s);
    whole = whole && mark != BadMark && mark != CheckFails;
    out->check = whole ? FileWhole : FileDamaged;
    out->checked = whole && mark == CheckedMark;
    if (out->otherUnit)
        return out->check;

    // What lies wholly before the damage: every group followed by another
    // group's header; the last one, which the damage (or the file's end)
    // may have cut, only when it is USER.  USER is taken account by account
    // wherever it stands: a line lost inside it, with the groups after it
    // whole, leaves no mark but a missing key.
    Salvage &sv = out->salvage;
    QSet<QByteArray> taken;
    const int last = s.sections.size() - 1;
    for (int i = 0; i < s.sections.size(); ++i) {
        const Section &sec = s.sections.at(i);
        if (sec.name == kMarkGroup)
            continue;
        if (i < last && &sec != user) {
            sv.text += b.mid(sec.start, sec.end - sec.start);
            taken.insert(sec.name);
            continue;
        }
        if (&sec != user)
            continue;
        // The accounts whose every line is there.
        bool kept[PROP_MAX_USER];
        for (bool &k : kept)
            k = true;
        for (int j = 0; j < userWritten.size(); ++j) {
            const int account = userKeyAccount(userWritten.at(j), true);
            if (account >= 0 && !userHas.contains(userWritten.at(j)))
                kept[account] = false;
        }
        QByteArray body;
        bool all = true;
        for (const KeyLine &l : sec.lines) {
            const int account = userKeyAccount(b.mid(l.start, l.keyLen), false);
            if (account >= 0 && kept[account])
                body += b.mid(l.start, l.end - l.start);
            else
                all = false;
        }
        for (int a = 0; a < qBound(0, probe.m_devices.users, int(PROP_MAX_USER)); ++a)
            all = all && kept[a];
        if (body.isEmpty() && !all)
            continue;
        sv.text += b.mid(sec.start, sec.lines.isEmpty() ? sec.end - sec.start : sec.lines.first().start - sec.start);
        sv.text += body;
        if (all)
            taken.insert(sec.name);
    }
    for (int idx = 0; idx <= IDX_PROP_DALCAPS; ++idx)
        sv.groups += taken.contains(QByteArray(groupInfo(idx)->name)) ? 1 : 0;
    sv.complete = true;
    for (int i = 0; i < kFullSaveCount; ++i) {
        if (kFullSave[i] != IDX_PROP_DEFAULT && !taken.contains(QByteArray(groupInfo(kFullSave[i])->name)))
            sv.complete = false;
    }
    return out->check;
}

TProperty::FileCheck TProperty::checkFile(const QString &fileName, const PropDevices *devices,
                                          const PropDefault *defaults)
{
    Examined e;
    return examineFile(fileName, devices, defaults, &e);
}

bool TProperty::salvageFile(const QString &fileName, const PropDevices *devices, const PropDefault *defaults,
                            Salvage *out)
{
    Examined e;
    const FileCheck check = examineFile(fileName, devices, defaults, &e);
    *out = e.salvage;
    return check == FileWhole || check == FileDamaged;
}

const char *TProperty::fileCheckName(FileCheck check)
{
    switch (check) {
    case FileMissing:
        return "missing";
    case FileUnreadable:
        return "unreadable";
    case FileDamaged:
        return "damaged";
    case FileWhole:
        return "whole";
    }
    return "?";
}
