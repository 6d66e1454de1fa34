#ifndef SALVAGESWEEP_H
#define SALVAGESWEEP_H

// What the salvage sweeps share: a damage and how it is applied and told,
// the writers' form of a line as the truth sees it, a taken text read once,
// the faults a sweep counts, and the copies examined and merged as the
// start does it.
#include "configfixture.h"
#include "tproperty.h"
#include "tproperty_file.h"

#include <QtTest>

#include <algorithm>
#include <cctype>
#include <cstring>

const char kWriteBack[] = "/dvr/config.tmp";

struct Damage {
    enum Kind { Flip, Remove, Set, Insert };
    Kind kind;
    int at;         // the first byte changed, removed or inserted before
    int size;       // bytes removed (1 for a changed or inserted byte)
    char byte;      // the byte set or inserted, or the bit flipped (as a mask)
};

inline QByteArray applied(const QByteArray &whole, const Damage &d)
{
    QByteArray out = whole;
    switch (d.kind) {
    case Damage::Flip:
        out[d.at] = char(out.at(d.at) ^ d.byte);
        break;
    case Damage::Set:
        out[d.at] = d.byte;
        break;
    case Damage::Remove:
        out.remove(d.at, d.size);
        break;
    case Damage::Insert:
        out.insert(d.at, d.byte);
        break;
    }
    return out;
}

inline QString describe(const Damage &d, const QByteArray &whole)
{
    const int lineStart = whole.lastIndexOf('\n', d.at - 1) + 1;
    const QByteArray line = whole.mid(lineStart, whole.indexOf('\n', lineStart) - lineStart);
    const QString where = QStringLiteral("byte %1 of line \"%2\"").arg(d.at - lineStart).arg(QString::fromLatin1(line));
    switch (d.kind) {
    case Damage::Flip:
        return QStringLiteral("bit 0x%1 flipped at %2").arg(uchar(d.byte), 2, 16, QLatin1Char('0')).arg(where);
    case Damage::Set:
        return QStringLiteral("set to 0x%1 at %2").arg(uchar(d.byte), 2, 16, QLatin1Char('0')).arg(where);
    case Damage::Remove:
        return QStringLiteral("%1 bytes removed from %2").arg(d.size).arg(where);
    case Damage::Insert:
        return QStringLiteral("0x%1 inserted before %2").arg(uchar(d.byte), 2, 16, QLatin1Char('0')).arg(where);
    }
    return QString();
}

// Whether a USER key is one of an account's rights.
inline bool rightKey(const QByteArray &key)
{
    static const char *const names[] = {"setup", "datetime", "search", "backup", "ptz", "network"};
    const int n = key.size();
    if (n < 3 || !isdigit(uchar(key.at(n - 1))) || !isdigit(uchar(key.at(n - 2))))
        return false;
    for (const char *name : names) {
        if (key.left(n - 2) == name)
            return true;
    }
    return false;
}

// How the writers write a line of a key: printable ASCII only; a value with
// no '=' or ';' outside quotes, every quote closed, and only the escapes
// they write: \0 \a \b \f \n \r \t \v \" \\ and \x with one to four hex
// digits, never a hex digit right after \0 or a \x escape; a right of an
// account 0, 1, true or false.
inline bool writersForm(const QByteArray &line)
{
    const int eq = line.indexOf('=');
    if (eq <= 0)
        return false;
    bool open = false;
    for (int i = 0; i < line.size(); ++i) {
        const uchar c = uchar(line.at(i));
        if (c < 0x20 || c > 0x7e)
            return false;
        if (i <= eq)
            continue;
        if (c == '\\') {
            if (i + 1 == line.size())
                return false;
            const char e = line.at(++i);
            if (uchar(e) < 0x20 || uchar(e) > 0x7e)
                return false;
            if (e == '0') {
                if (i + 1 < line.size() && isxdigit(uchar(line.at(i + 1))))
                    return false;
            } else if (e == 'x') {
                int digits = 0;
                while (i + 1 < line.size() && isxdigit(uchar(line.at(i + 1)))) {
                    ++i;
                    ++digits;
                }
                if (digits == 0 || digits > 4)
                    return false;
            } else if (!strchr("abfnrtv\"\\", e)) {
                return false;
            }
        } else if (c == '"') {
            open = !open;
        } else if (!open && (c == '=' || c == ';')) {
            return false;
        }
    }
    if (open)
        return false;
    const QByteArray value = line.mid(eq + 1);
    return !rightKey(line.left(eq)) || value == "0" || value == "1" || value == "true" || value == "false";
}

// Whether a right's value reads as granted.
inline bool granted(const QByteArray &line)
{
    const QByteArray value = line.mid(line.indexOf('=') + 1);
    return value == "1" || value == "true";
}

// A right's value or a camera row as 0s and 1s ("true" and "false" as 1 and
// 0); empty for a value of neither form.
inline QByteArray grantBits(const QByteArray &value)
{
    if (value == "true")
        return "1";
    if (value == "false")
        return "0";
    for (char c : value) {
        if (c != '0' && c != '1')
            return QByteArray();
    }
    return value;
}

// Whether a line taken for a right or a camera row of accounts 1 .. 15 is
// the saved line lowered to what the copies' lines of its key give: where
// no copy is whole the start takes the least any copy gives, position by
// position (a shorter row gives off past its end), and says the settings
// were damaged.
inline bool loweredToCopies(const QByteArray &taken, const QByteArray &saved, const QList<QByteArray> &copies)
{
    const int eq = saved.indexOf('=');
    const QByteArray key = saved.left(eq);
    const int n = key.size();
    const bool row = (n == 10 && key.startsWith("camlocal")) || (n == 8 && key.startsWith("camnet"));
    if (!taken.startsWith(key + '=') || key.endsWith("00") || !(row || rightKey(key)))
        return false;
    QByteArray least = grantBits(saved.mid(eq + 1));
    for (const QByteArray &copy : copies) {
        const int at = copy.indexOf('\n' + key + '=');
        if (at < 0)
            continue;
        const int from = at + key.size() + 2;
        const int end = copy.indexOf('\n', from);
        const QByteArray given = grantBits(copy.mid(from, (end < 0 ? copy.size() : end) - from));
        // A shorter row gives off past its end, as the loader reads it.
        for (int i = 0; i < least.size() && !given.isEmpty(); ++i) {
            if (i < given.size() ? given.at(i) == '0' : row)
                least[i] = '0';
        }
    }
    return !least.isEmpty() && grantBits(taken.mid(eq + 1)) == least;
}

// The line of `text` that holds byte `at`, without its line end.
inline QByteArray lineHolding(const QByteArray &text, int at)
{
    if (at < 0 || at >= text.size())
        return QByteArray();
    const int start = text.lastIndexOf('\n', at - 1) + 1;
    const int end = text.indexOf('\n', start);
    return text.mid(start, (end < 0 ? text.size() : end) - start);
}

// The line of `key` in `text` ("key=value"), empty for none.
inline QByteArray lineOfKey(const QByteArray &text, const QByteArray &key)
{
    const int at = text.indexOf('\n' + key + '=');
    return at < 0 ? QByteArray() : lineHolding(text, at + 1);
}

// Whether one of `copies` holds `line` as a whole line.
inline bool copyHoldsLine(const QList<QByteArray> &copies, const QByteArray &line)
{
    for (const QByteArray &copy : copies) {
        for (int at = copy.indexOf(line); at >= 0; at = copy.indexOf(line, at + 1)) {
            const int end = at + line.size();
            if ((at == 0 || copy.at(at - 1) == '\n') && (end == copy.size() || copy.at(end) == '\n'))
                return true;
        }
    }
    return false;
}

// What is wrong with an account (`a`, its keys that count `keys`: the
// administrator's are its password, fingerprint and auto-lock) that the
// start took (`got`, USER's lines by key) but for some line not as saved,
// where no copy holds it whole by the lines: empty where it came up as
// such an account does.  The administrator with its password line from a
// copy or none (the factory one), its fingerprint and auto-lock at factory
// values (no line).  A user account with its own id and password lines, as
// one copy holds both, or closed (both empty); every right 0, every camera
// and event row all 0 (`cams` flags); its fingerprint and auto-lock at
// factory values.  Never without an id or a password line: the loader
// would give it the edition's factory row.
inline QString notWholeFault(const QMap<QByteArray, QByteArray> &got, int a, const QVector<QByteArray> &keys,
                             const QList<QByteArray> &copies, int cams)
{
    const QByteArray nn = QByteArray::number(a).rightJustified(2, '0');
    const QByteArray id = "id" + nn;
    const QByteArray pw = "pw" + nn;
    for (const QByteArray &k : keys) {
        const auto line = got.constFind(k);
        const bool atFactory = k.startsWith("fp") || k.startsWith("autolock");
        if (atFactory && line != got.cend())
            return QStringLiteral("%1 taken, the account not whole").arg(QString::fromLatin1(*line));
        if (atFactory || k == id || k == pw)
            continue;
        const QByteArray value = line == got.cend() ? QByteArray() : line->mid(k.size() + 1);
        const bool off = rightKey(k) ? value == "0" : value == QByteArray(cams, '0');
        if (!off)
            return QStringLiteral("%1 not off, the account not whole")
                .arg(line == got.cend() ? QString::fromLatin1(k + " lacking") : QString::fromLatin1(*line));
    }
    if (a == 0) {
        const auto line = got.constFind(pw);
        if (line != got.cend() && !copyHoldsLine(copies, *line))
            return QStringLiteral("the administrator's password no copy holds");
        return QString();
    }
    if (!got.contains(id) || !got.contains(pw))
        return QStringLiteral("no id or no password line: the edition's factory row");
    if (got.value(id) == id + '=' && got.value(pw) == pw + '=')
        return QString();
    for (const QByteArray &copy : copies) {
        if (copyHoldsLine({copy}, got.value(id)) && copyHoldsLine({copy}, got.value(pw)))
            return QString();
    }
    return QStringLiteral("a log-in no copy holds, not closed");
}

// Whether a damage leaves the administrator's password line intact in the
// damaged copy: it stands there once, untouched, or changed inside its
// value alone into a line in the writers' form.
inline bool adminPasswordIntact(const QByteArray &whole, const Damage &d, const QByteArray &damaged)
{
    const int line = whole.indexOf("\npw00=") + 1;
    const int end = whole.indexOf('\n', line);
    if (line <= 0 || damaged.count("\npw00=") != 1)
        return false;
    const int to = d.at + (d.kind == Damage::Remove ? d.size : d.kind == Damage::Insert ? 0 : 1);
    if (to <= line - 1 || d.at > end)
        return true;
    // A line end set inside the value cuts the line in two.
    return d.at >= line + 5 && to <= end && d.kind != Damage::Insert
           && (d.kind == Damage::Remove || damaged.at(d.at) != '\n')
           && writersForm(lineHolding(damaged, d.at));
}

// The lines of the damaged text that the damage changed.
inline QList<QByteArray> changedLines(const QByteArray &damaged, const Damage &d)
{
    QList<QByteArray> lines;
    if (d.kind == Damage::Remove) {
        const int at = d.at > 0 && d.at <= damaged.size() && damaged.at(d.at - 1) != '\n' ? d.at - 1 : d.at;
        lines << lineHolding(damaged, at);
    } else if (damaged.at(d.at) == '\n') {
        if (d.at > 0 && damaged.at(d.at - 1) != '\n')
            lines << lineHolding(damaged, d.at - 1);
        lines << lineHolding(damaged, d.at + 1);
    } else {
        lines << lineHolding(damaged, d.at);
    }
    return lines;
}

// A taken text read once: its groups in order, USER's key lines by key,
// the lines of USER's keys that stand in another group, and how many key
// lines stand outside USER.
struct Taken {
    QList<QByteArray> groups;
    QMap<QByteArray, QByteArray> user;
    QList<QByteArray> strays;
    int others = 0;
    QMap<QByteArray, QByteArray> bodies;    // the other groups' key lines
};

inline Taken readTaken(const QByteArray &text, const QSet<QByteArray> &userKeys)
{
    Taken t;
    QByteArray group;
    int bodyFrom = -1;
    int bodyTo = -1;
    const auto endBody = [&]() {
        if (bodyFrom >= 0)
            t.bodies.insert(group, text.mid(bodyFrom, bodyTo - bodyFrom));
        bodyFrom = -1;
    };
    for (int at = 0; at < text.size();) {
        int end = text.indexOf('\n', at);
        if (end < 0)
            end = text.size();
        const QByteArray line = QByteArray::fromRawData(text.constData() + at, end - at);
        const int start = at;
        at = end + 1;
        if (line.startsWith('[') && line.endsWith(']')) {
            endBody();
            group = line.mid(1, line.size() - 2);
            t.groups.append(group);
            continue;
        }
        if (line.isEmpty())
            continue;
        const int eq = line.indexOf('=');
        const QByteArray key = QByteArray::fromRawData(line.constData(), eq < 0 ? line.size() : eq);
        if (group == "USER") {
            // A key twice in the taken text is a fault of its own.
            t.user.insert(t.user.contains(key) ? key + " (twice)" : QByteArray(key), QByteArray(line));
            continue;
        }
        ++t.others;
        if (bodyFrom < 0)
            bodyFrom = start;
        bodyTo = qMin(at, text.size());
        if (userKeys.contains(key))
            t.strays.append(group + '/' + line);
    }
    endBody();
    return t;
}

// The account a USER key names by its two last digits, -1 for none.
inline int accountOf(const QByteArray &key)
{
    const int n = key.size();
    if (n < 3 || !isdigit(uchar(key.at(n - 1))) || !isdigit(uchar(key.at(n - 2))))
        return -1;
    const int account = (key.at(n - 2) - '0') * 10 + (key.at(n - 1) - '0');
    return account < PROP_MAX_USER ? account : -1;
}

// A line of a text: where it starts, where its line end stands, its group
// and its key (empty for a header or an empty line).
struct FileLine {
    int start;
    int end;
    QByteArray group;
    QByteArray key;
};

inline QList<FileLine> linesOf(const QByteArray &text)
{
    QList<FileLine> out;
    QByteArray group;
    for (int at = 0; at < text.size();) {
        int end = text.indexOf('\n', at);
        if (end < 0)
            end = text.size();
        const QByteArray line = text.mid(at, end - at);
        QByteArray key;
        if (line.startsWith('[') && line.endsWith(']'))
            group = line.mid(1, line.size() - 2);
        else if (!line.isEmpty())
            key = line.left(line.indexOf('='));
        out.append(FileLine{at, end, group, key});
        at = end + 1;
    }
    return out;
}

// Whether a text holds a line of one of the mark's keys from byte `from`.
inline bool holdsMarkKeys(const QByteArray &text, int from)
{
    for (const char *key : {"\ncount=", "\nsum=", "\nwhole="}) {
        if (text.indexOf(key, from) >= 0)
            return true;
    }
    return false;
}

// What a sweep found wrong: how many of each kind, and the first few told.
struct Faults {
    int untouchedLost = 0;      // untouched, or held intact by a copy, and not as saved
    int notWritersForm = 0;     // lines taken that no writer writes
    int changedFromPlaced = 0;  // changed, from a copy whose damage shows
    int unsaid = 0;             // a saved value lost, the start saying nothing of it
    int other = 0;
    QStringList told;
    void add(int *count, const QString &what)
    {
        ++*count;
        if (told.size() < 12)
            told << what;
    }
    QByteArray counts() const
    {
        return QStringLiteral("not as saved %1; lines taken not in the writer's form %2; changed, from a copy "
                              "whose damage shows %3; lost, the start saying nothing %4; other faults %5")
            .arg(untouchedLost)
            .arg(notWritersForm)
            .arg(changedFromPlaced)
            .arg(unsaid)
            .arg(other)
            .toLatin1();
    }
};

// The groups the unit writes, and the mark's, which a whole copy taken as
// it stands holds.
inline QSet<QByteArray> unitGroups()
{
    QSet<QByteArray> out{"zzEND"};
    for (int idx = IDX_PROP_DEVICES; idx <= IDX_PROP_DALCAPS; ++idx)
        out.insert(TProperty::groupName(idx));
    return out;
}

// No group the unit does not write is taken, and USER's keys in USER alone.
inline void checkGroups(const Taken &t, const QSet<QByteArray> &unit, Faults *f, const QString &damage)
{
    for (const QByteArray &g : t.groups) {
        if (!unit.contains(g))
            f->add(&f->other, QStringLiteral("group %1 taken: ").arg(QString::fromLatin1(g)) + damage);
    }
    if (!t.strays.isEmpty())
        f->add(&f->other, QStringLiteral("%1 taken: ").arg(QString::fromLatin1(t.strays.first())) + damage);
}

// Every line of a taken text before its mark is a header or in the
// writers' form.  The mark's lines are no setting: the start's full save
// writes them anew, so a whole copy taken as it stands may hold a damaged one.
inline void checkTakenLines(const QByteArray &text, Faults *f, const QString &damage)
{
    const int mark = text.lastIndexOf("\n[zzEND]\n");
    const QByteArray taken = mark < 0 ? text : text.left(mark + 1);
    for (int at = 0; at < taken.size();) {
        int end = taken.indexOf('\n', at);
        if (end < 0)
            end = taken.size();
        const QByteArray line = QByteArray::fromRawData(taken.constData() + at, end - at);
        at = end + 1;
        if (!line.isEmpty() && !line.startsWith('[') && !writersForm(line))
            f->add(&f->notWritersForm, QStringLiteral("line \"%1\" taken: ").arg(QString::fromLatin1(line)) + damage);
    }
}

inline void dropDebug(QtMsgType type, const QMessageLogContext &, const QString &msg)
{
    if (type != QtDebugMsg)
        fprintf(stderr, "%s\n", qPrintable(msg));
}

// In a copy whose mark's header stands, the account of the key that the
// writers' order (`order`, USER's keys sorted) puts right before the first
// key the copy has on no line: a run that began inside that line's value
// and ended inside a lost line's leaves the same text as the lost lines
// alone.  -1 for none.  No USER key stands before byte `from`.
inline int accountBeforeLacking(const QByteArray &damaged, const QVector<QByteArray> &order, int from)
{
    if (!damaged.contains("\n[zzEND]\n"))
        return -1;
    // The key of every line from there, up to its first '='.
    QSet<QByteArray> keys;
    for (int at = damaged.lastIndexOf('\n', qBound(0, from, damaged.size() - 1)); at >= 0 && at + 1 < damaged.size();) {
        const int end = damaged.indexOf('\n', at + 1);
        const int len = (end < 0 ? damaged.size() : end) - at - 1;
        const char *line = damaged.constData() + at + 1;
        const char *eq = static_cast<const char *>(memchr(line, '=', size_t(len)));
        if (eq)
            keys.insert(QByteArray::fromRawData(line, int(eq - line)));
        at = end;
    }
    for (int i = 1; i < order.size(); ++i) {
        if (!keys.contains(order.at(i)))
            return accountOf(order.at(i - 1));
    }
    return -1;
}

// A marked file without the device's reports (AvcCaps, DalCaps, PTZDRV,
// TIMEZONE), marked again as the writers marked it before the mark carried
// the checks of the groups and accounts (count and sum alone).
inline QByteArray withoutReports(const QByteArray &file)
{
    QByteArray out = file;
    for (const char *group : {"AvcCaps", "DalCaps", "PTZDRV", "TIMEZONE"}) {
        const int at = out.indexOf(QByteArray("\n[") + group + "]\n") + 1;
        if (at > 0)
            out.remove(at, out.indexOf("\n[", at) + 1 - at);
    }
    out = out.left(out.indexOf("[zzEND]\n"));
    const SettingsFile::Check c = SettingsFile::checkOf(out);
    return out + "[zzEND]\ncount=" + QByteArray::number(c.count) + "\nsum=" + QByteArray::number(c.sum)
           + "\nwhole=1\n";
}

// Account `j`'s auto-lock, rights and camera and event rows, each account's
// its own.
inline void setOwnRights(UserRecord &u, int j)
{
    u.autolock = 5 + j;
    u.setup = j == 15 || j % 4 == 1;
    u.search = j % 2;
    u.backup = j % 3 == 0;
    u.network = j % 5 == 2;
    for (int c = 0; c < PROP_MAX_CH; ++c) {
        u.camlocal[c] = (c + j) % 3 != 0;
        u.camnet[c] = (c * j) % 4 != 1;
        u.evtmotion[c] = (c + j) % 2;
    }
}

// The unit's own file (`fx`'s working file after a full save of the
// booted model) with every account named, ids and passwords holding '=',
// ';', '"', ']', "[USER]" and a trailing space, rights and camera rows of
// their own, and values that end in ']' and in another group's "[NAME]": a
// relay's name, camera titles, the e-mail sender, the DDNS domain and the
// unit's name; every group the unit writes (the device's reports too); as
// marked before the mark carried the checks of the groups and accounts.
inline QByteArray bracketsFile(const ConfigFixture &fx)
{
    PropUser *users = workGroup<PropUser>(IDX_PROP_USER);
    static const char *const ids[] = {"", "a=1", "b;2", "c\"3", "d]4", "[USER]", "f 6 ", "g[USER]",
                                       "h=;8", "i\"]9", "j10 ", "k=11", "l;12]", "m[USER]13", "n]14", "o15 "};
    static const char *const pws[] = {"4321]", "p=1", "p;2", "p\"3", "p]4", "[USER]", "p6 ", "p=[USER]",
                                       "p;8 ", "p\"]9", "p10]", "p=11 ", "p;12", "p\"13", "]14", "p15 "};
    for (int j = 0; j < PROP_MAX_USER; ++j) {
        UserRecord &u = users->users[j];
        if (j > 0)
            qstrncpy(u.id, ids[j], sizeof u.id);
        qstrncpy(u.pw, pws[j], sizeof u.pw);
        setOwnRights(u, j);
    }
    qstrncpy(workGroup<PropAlarm>(IDX_PROP_ALARM)->outputs[0].name, "Door[CAMERA]", sizeof(PropAlarmOut::name));
    PropCamera *camera = workGroup<PropCamera>(IDX_PROP_CAMERA);
    qstrncpy(camera->data[1].name, "Gate]", sizeof camera->data[1].name);
    qstrncpy(camera->data[2].name, "Yard[COLOR]", sizeof camera->data[2].name);
    qstrncpy(workGroup<PropNetEmail>(IDX_PROP_NETEMAIL)->from, "dvr@example.com[NETDDNS]", sizeof(PropNetEmail::from));
    qstrncpy(workGroup<PropNetDdns>(IDX_PROP_NETDDNS)->domain, "lobby.example[NETEMAIL]", sizeof(PropNetDdns::domain));
    qstrncpy(workGroup<PropNetAddr>(IDX_PROP_NETADDR)->dvr_name, "Lobby[NETCONTROL]", sizeof(PropNetAddr::dvr_name));
    saveTimeZones();
    workGroup<PropDalCaps>(IDX_PROP_DALCAPS)->num_vin = 16;
    PropPtzDrv *drivers = workGroup<PropPtzDrv>(IDX_PROP_PTZDRV);
    drivers->cnt = 1;
    qstrncpy(drivers->driver[0], "None", sizeof drivers->driver[0]);
    for (int idx : {int(IDX_PROP_PTZDRV), int(IDX_PROP_AVCCAPS), int(IDX_PROP_DALCAPS), int(IDX_PROP_ALL)})
        g_config->save(idx);
    return withoutGroupChecks(readAllText(fx.path(ConfigFixture::kWork)));
}

// Whether `file` holds what bracketsFile() writes, with the device's
// reports or without them, as marked before the groups' checks.
inline bool holdsBrackets(const QByteArray &file, bool reports)
{
    for (const char *line : {"\nname00=Door[CAMERA]\n", "\nname01=Gate]\n", "\nname02=Yard[COLOR]\n",
                             "\nfrom=dvr@example.com[NETDDNS]\n", "\ndomain=lobby.example[NETEMAIL]\n",
                             "\ndvr_name=Lobby[NETCONTROL]\n", "\nid01=\"a=1\"\n", "\nid05=[USER]\n",
                             "\nid06=\"f 6 \"\n", "\npw00=4321]\n", "\npw03=p\\\"3\n", "\n[CAMERA]\n",
                             "\n[DEVICES]\n", "\n[USER]\n"}) {
        if (!file.contains(line))
            return false;
    }
    for (const char *group : {"AvcCaps", "DalCaps", "PTZDRV", "TIMEZONE"}) {
        if (file.contains(QByteArray("\n[") + group + "]\n") != reports)
            return false;
    }
    return endsWithMark(file) && !marksGroups(file);
}

// This run's share of the rows (DVR_TEST_PART "k/n"): k-1 of n; 0 of 1
// for a run of them all.
inline void runShare(int *part, int *parts)
{
    const QList<QByteArray> share = qgetenv("DVR_TEST_PART").split('/');
    *part = share.size() == 2 ? share.at(0).toInt() - 1 : 0;
    *parts = share.size() == 2 ? share.at(1).toInt() : 1;
    if (*parts < 1 || *part < 0 || *part >= *parts) {
        *part = 0;
        *parts = 1;
    }
}

// Whether row `row` of a table of `rows` is this run's: a run of one share
// takes every n-th row from the k-th, and of a table of fewer rows than
// shares, one row.
inline bool rowInShare(int row, int rows)
{
    int part = 0;
    int parts = 1;
    runShare(&part, &parts);
    return rows < parts ? row == part % rows : row % parts == part;
}

// Which rows of a table are this run's, each row's work given (`costs`):
// the costliest first, each to the share with the least work so far, so
// that the shares take about as long.
inline QVector<bool> rowsInShare(const QVector<qint64> &costs)
{
    int part = 0;
    int parts = 1;
    runShare(&part, &parts);
    QVector<int> order(costs.size());
    for (int i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](int x, int y) { return costs.at(x) > costs.at(y); });
    QVector<qint64> work(parts, 0);
    QVector<bool> mine(costs.size(), false);
    for (int i : order) {
        const int least = int(std::min_element(work.cbegin(), work.cend()) - work.cbegin());
        work[least] += costs.at(i);
        mine[i] = least == part;
    }
    return mine;
}

// The copies beside the flash file in `fx`'s unit root: config.tmp as
// `writeBack` (none when null), no working file; each examined.
inline void placeCopies(const ConfigFixture &fx, const QByteArray &writeBack, QString names[3],
                        TProperty::Examined found[3])
{
    names[0] = fx.path(ConfigFixture::kFlash);
    names[1] = fx.path(kWriteBack);
    names[2] = fx.path(ConfigFixture::kWork);
    QFile::remove(names[1]);
    QFile::remove(names[2]);
    if (!writeBack.isNull())
        writeText(names[1], writeBack);
    const PropDevices dev = ConfigFixture::devices16();
    TProperty::examineFile(names[1], &dev, &found[1], false);
    QCOMPARE(TProperty::examineFile(names[2], &dev, &found[2]), TProperty::FileMissing);
}

// The copies in `found` (each examined, in the places flash, config.tmp and
// working file) taken as the start takes them: the first whole copy whose
// mark's check holds; else, once a copy without a mark beside one whose
// mark stands is judged again as one that lost it, the first whole copy;
// else what the damaged copies hold whole.
inline QByteArray takeAsStart(TProperty::Examined found[3], const QString names[3], bool *whole, bool *complete)
{
    const PropDevices dev = ConfigFixture::devices16();
    *whole = true;
    *complete = true;
    for (int i = 0; i < 3; ++i) {
        if (found[i].checked)
            return found[i].text;
    }
    TProperty::Examined *const all[] = {&found[0], &found[1], &found[2]};
    const bool nameTiesUnit[] = {true, false, true};
    TProperty::judgeLostMarks(all, 3, &dev, nameTiesUnit);
    for (int i = 0; i < 3; ++i) {
        if (found[i].check == TProperty::FileWhole)
            return found[i].text;
    }
    *whole = false;
    const TProperty::Examined *copies[] = {&found[0], &found[1], &found[2]};
    const TProperty::Merged m = TProperty::mergeCopies(copies, names, 3);
    *complete = m.complete;
    return m.text;
}

// The flash file `damaged` examined beside the other copies' findings
// (`found`) and taken as the start takes them.
inline QByteArray takeCopies(const QByteArray &damaged, TProperty::Examined found[3], const QString names[3],
                             bool *whole, bool *complete)
{
    const PropDevices dev = ConfigFixture::devices16();
    writeText(names[0], damaged);
    TProperty::examineFile(names[0], &dev, &found[0], true);
    return takeAsStart(found, names, whole, complete);
}

// Each of `texts` (null: none) in its place, examined, and taken as the
// start takes them.
inline QByteArray takeTexts(const ConfigFixture &fx, const QByteArray texts[3], TProperty::Examined found[3],
                            QString names[3], bool *whole, bool *complete)
{
    const PropDevices dev = ConfigFixture::devices16();
    names[0] = fx.path(ConfigFixture::kFlash);
    names[1] = fx.path(kWriteBack);
    names[2] = fx.path(ConfigFixture::kWork);
    const bool nameTiesUnit[] = {true, false, true};
    for (int i = 0; i < 3; ++i) {
        QFile::remove(names[i]);
        if (!texts[i].isNull())
            writeText(names[i], texts[i]);
        TProperty::examineFile(names[i], &dev, &found[i], nameTiesUnit[i]);
    }
    return takeAsStart(found, names, whole, complete);
}

#endif
