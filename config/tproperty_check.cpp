// What a settings file is worth: read once, then judged on the bytes read,
// line by line, group by group, the accounts, the model and the mark's
// check; and what a damaged one still holds whole.
#include "tproperty_scan.h"

#include "iniform.h"

#include <QDebug>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QVector>

#include <algorithm>

#include <cctype>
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

Check checkOf(const QByteArray &text)
{
    Check c;
    quint64 seed = seedOf("", 0);
    bool inMark = false;
    for (int pos = 0; pos < text.size();) {
        const Line l = lineAt(text, pos);
        const char *p = text.constData() + pos;
        pos = l.next;
        if (!l.ended || !writtenBytes(p, l.len))
            break;
        if (l.len == 0)
            continue;
        if (headerForm(p, l.len)) {
            seed = seedOf(p + 1, l.len - 2);
            inMark = l.len - 2 == int(sizeof kMarkGroup) - 1 && memcmp(p + 1, kMarkGroup, sizeof kMarkGroup - 1) == 0;
        }
        if (!inMark) {
            ++c.count;
            c.sum += lineHash(seed, p, l.len);
        }
    }
    return c;
}

Checks checksOf(const QByteArray &text)
{
    QMap<QByteArray, QByteArray> bodies;
    QByteArray *body = nullptr;
    for (int pos = 0; pos < text.size();) {
        const Line l = lineAt(text, pos);
        const char *p = text.constData() + pos;
        pos = l.next;
        if (!l.ended || !writtenBytes(p, l.len))
            break;
        if (l.len == 0)
            continue;
        if (headerForm(p, l.len)) {
            body = &bodies[QByteArray(p + 1, l.len - 2)];
            continue;
        }
        if (body) {
            body->append(p, l.len);
            body->append('\n');
        }
    }
    Checks c;
    for (auto it = bodies.cbegin(); it != bodies.cend(); ++it)
        c.setGroup(it.key(), it.value());
    return c;
}

Check groupCheck(const QByteArray &name, const QByteArray &body)
{
    Check c;
    if (body.isEmpty() || name == kMarkGroup)
        return c;
    const QByteArray header = '[' + name + ']';
    const quint64 seed = seedOf(name.constData(), name.size());
    c.count = 1;
    c.sum = lineHash(seed, header.constData(), header.size());
    for (int pos = 0; pos < body.size();) {
        const Line l = lineAt(body, pos);
        pos = l.next;
        if (l.len > 0) {
            ++c.count;
            c.sum += lineHash(seed, body.constData() + l.start, l.len);
        }
    }
    return c;
}

} // namespace SettingsFile

using namespace SettingsFile;

namespace {

// The keys of what an account may do: its rights and its rows of the
// cameras it may watch here and over the network.
bool grantKey(const QByteArray &key)
{
    if (TProperty::userRightKey(key.constData(), key.size()))
        return true;
    const int n = key.size();
    return (n == 10 && key.startsWith("camlocal")) || (n == 8 && key.startsWith("camnet"));
}

// A value of such a key as the writers write it: a right's 0, 1, true or
// false, or a row of 0s and 1s.
bool grantForm(const QByteArray &value)
{
    if (value == "true" || value == "false")
        return true;
    if (value.isEmpty())
        return false;
    for (char c : value) {
        if (c != '0' && c != '1')
            return false;
    }
    return true;
}

// The lines of `l`, each ended by LF.
void appendLine(QByteArray &out, const QByteArray &b, const KeyLine &l)
{
    out.append(b.constData() + l.start, l.len);
    out += '\n';
}

} // namespace

TProperty::FileCheck TProperty::examineFile(const QString &fileName, const PropDevices *devices, Examined *out,
                                            bool nameTiesUnit)
{
    *out = Examined();
    out->salvage.users = qBound(0, (devices ? *devices : fallbackDevices()).users, int(PROP_MAX_USER));
    if (!readBounded(fileName, kMaxFileSize, &out->bytes, &out->check))
        return out->check;
    return judge(devices, out, nameTiesUnit, false);
}

bool TProperty::judgeLostMarks(Examined *const *copies, int count, const PropDevices *devices,
                               const bool *nameTiesUnit)
{
    // A witness: a copy of this unit whose mark stands, or whose mark's
    // keys do where its header was lost, and whose damage, if any, is
    // placed.
    bool markStands = false;
    for (int i = 0; i < count; ++i) {
        const Examined &e = *copies[i];
        markStands = markStands
                     || ((e.markStands || !e.unmarked) && !e.otherUnit && !e.unitUnknown && !e.unitUntold
                         && (e.checked || (e.check == FileDamaged && !e.checkOnly)));
    }
    if (!markStands)
        return false;
    bool any = false;
    for (int i = 0; i < count; ++i) {
        Examined *e = copies[i];
        if (e->unmarked && (e->check == FileWhole || e->check == FileDamaged)) {
            judge(devices, e, nameTiesUnit[i], true);
            any = true;
        }
    }
    return any;
}

namespace {

// USER's keys and intact lines for one copy: the keys USER's saver may
// write and those it writes for the unit in the writers' order (the INI
// layer's and ours sort them by their bytes), read only for a copy that is
// not whole, and the intact lines, read again only where more lines were
// found damaged since.
class UserLines
{
public:
    // `anyWritten` gives every key USER's saver may write, asked only for a
    // copy that is not whole.
    UserLines(const QByteArray &b, const QVector<QByteArray> &written, QVector<QByteArray> (*anyWritten)())
        : m_b(b), m_written(written), m_anyWritten(anyWritten)
    {
    }

    const QSet<QByteArray> &anyKey()
    {
        readKeys();
        return m_anyKey;
    }
    const QVector<QByteArray> &order()
    {
        readKeys();
        return m_order;
    }
    const MarkRemains &remains()
    {
        if (!m_remainsFound) {
            m_remains = markRemains(m_b);
            m_remainsFound = true;
        }
        return m_remains;
    }
    // The intact lines, given the lines the whole file shows damaged; a key
    // line just before the mark's remains is joined to them.
    const QHash<QByteArray, KeyLine> &intact(const QVector<int> &damaged)
    {
        readKeys();
        QVector<int> lineDamage = damaged;
        if (remains().joined >= 0)
            lineDamage.append(remains().joined);
        std::sort(lineDamage.begin(), lineDamage.end());
        if (lineDamage != m_intactFor) {
            m_intact = intactLines(m_b, m_anyKey, m_order, remains(), lineDamage);
            m_intactFor = lineDamage;
        }
        return m_intact;
    }

private:
    void readKeys()
    {
        if (m_keysRead)
            return;
        m_keysRead = true;
        for (const QByteArray &k : m_anyWritten())
            m_anyKey.insert(k);
        m_order = m_written;
        std::sort(m_order.begin(), m_order.end());
    }

    const QByteArray &m_b;
    const QVector<QByteArray> &m_written;
    QVector<QByteArray> (*const m_anyWritten)();
    bool m_keysRead = false;
    QSet<QByteArray> m_anyKey;
    QVector<QByteArray> m_order;
    bool m_remainsFound = false;
    MarkRemains m_remains;
    QVector<int> m_intactFor{-1};
    QHash<QByteArray, KeyLine> m_intact;
};

// A copy whose mark stands was written by the unit's writer, which writes
// every key of every account: a key that stands on no intact line of the
// copy (wherever USER's lines stand, after other damage too) is damage, and
// a lost run may have joined the key line right before each run of keys
// lacking to a later line's value: where the line after it is a later key's
// intact line, or the empty line that ends the group.  Not where another
// line stands there (the lacking key's line, damaged), nor where an empty
// line before a key line or another empty line ends it: its end stands.
void lackingAccountKeys(const QByteArray &b, Scan *s, UserLines &user, int userAt)
{
    const QHash<QByteArray, KeyLine> intact = user.intact(s->lineDamage);
    const QVector<QByteArray> &order = user.order();
    for (int i = 0; i < order.size(); ++i) {
        if (intact.contains(order.at(i)))
            continue;
        s->damaged = true;
        if (userAt >= 0)
            s->sections[userAt].damaged = true;
        // The first key of a run lacking.
        if (i == 0 || !intact.contains(order.at(i - 1)))
            continue;
        const KeyLine &l = intact[order.at(i - 1)];
        const Line next = lineAt(b, lineAt(b, l.start).next);
        bool joined = false;
        if (next.ended && next.len == 0) {
            const Line after = lineAt(b, next.next);
            joined = after.len == 0 ? !after.ended : b.at(after.start) == '[';
        } else if (next.ended) {
            const char *p = b.constData() + next.start;
            const char *eq = static_cast<const char *>(memchr(p, '=', size_t(next.len)));
            const auto line = eq ? intact.constFind(QByteArray::fromRawData(p, int(eq - p))) : intact.cend();
            joined = line != intact.cend() && line->start == next.start;
        }
        if (joined)
            damageLine(s, KeyLineAt{l.start, -1});
    }
}

// Both writers write an empty line before every header: where a key line
// stands right before one, that line's end was lost (or only the empty
// line).  Empty lines where key lines stood (right after a header, two
// before the header written next) lost those lines.
void fileWideDamage(Scan *s)
{
    for (const KeyLineAt &at : qAsConst(s->beforeHeader))
        damageLine(s, at);
    for (int i : qAsConst(s->emptiedLines)) {
        s->damaged = true;
        s->sections[i].damaged = true;
    }
    if (!s->lostGroups.isEmpty()) {
        s->damaged = true;
        s->lostHeaders += s->lostGroups;
    }
}

// Where a header stands that is damaged, out of the writers' order or of a
// group the unit does not write: the unit's headers around it (the last
// before it and the first after it, by the group's place).
void noteUnknownHeaders(const Scan &s, TProperty::Salvage *sv)
{
    const int n = s.sections.size();
    QVector<int> unitBefore(n + 1, -1);     // the last unit header before place i
    QVector<int> unitFrom(n + 1, -1);       // the first unit header at or after place i
    QVector<bool> unit(n);
    for (int i = 0; i < n; ++i) {
        unit[i] = unitGroup(s.sections.at(i).name);
        unitBefore[i + 1] = unit.at(i) ? i : unitBefore.at(i);
    }
    for (int i = n - 1; i >= 0; --i)
        unitFrom[i] = unit.at(i) ? i : unitFrom.at(i + 1);
    const auto around = [&](int before, int from) {
        return qMakePair(before >= 0 ? s.sections.at(before).name : QByteArray(),
                         from >= 0 ? s.sections.at(from).name : QByteArray());
    };
    QSet<QPair<QByteArray, QByteArray>> seen;
    const auto note = [&](const QPair<QByteArray, QByteArray> &gap) {
        if (!seen.contains(gap)) {
            seen.insert(gap);
            sv->unknownHeaders.append(gap);
        }
    };
    for (int i : qAsConst(s.lostHeaders))
        note(around(unitBefore.at(qBound(0, i, n)), unitFrom.at(qBound(0, i, n))));
    for (int i = 0; i < n; ++i) {
        if (!unit.at(i))
            note(around(unitBefore.at(i), unitFrom.at(i + 1)));
    }
}

// The groups held whole but USER, without USER's keys a lost header left
// among their lines.
void salvageGroups(const QByteArray &b, const Scan &s, const Section *user, const QSet<QByteArray> &anyUserKey,
                   TProperty::Salvage *sv)
{
    for (int i : qAsConst(s.joined))
        sv->joined.append(s.sections.at(i).name);
    for (const Section &sec : s.sections) {
        if (sec.name == kMarkGroup)
            continue;
        sv->headers.append(sec.name);
        if (&sec == user || !sec.whole())
            continue;
        if (sec.doubt)
            sv->doubtful.append(sec.name);
        QByteArray body;
        for (const KeyLine &l : sec.lines) {
            const char *key = b.constData() + l.start;
            // Every USER key ends in two digits.
            const bool userForm =
                l.keyLen > 2 && isdigit(uchar(key[l.keyLen - 1])) && isdigit(uchar(key[l.keyLen - 2]));
            if (!userForm || !anyUserKey.contains(QByteArray::fromRawData(key, l.keyLen)))
                appendLine(body, b, l);
        }
        sv->groups.append(qMakePair(sec.name, body));
    }
}

// USER's accounts held whole, what each intact line of a right or a camera
// row gives its account, and each account's intact log-in lines.
void salvageAccounts(const QByteArray &b, const QHash<QByteArray, KeyLine> &intact,
                     const QVector<QByteArray> &userWritten, int users, TProperty::Salvage *sv)
{
    for (int a = 0; a < users; ++a)
        sv->accountWhole[a] = true;
    for (const QByteArray &k : userWritten) {
        const int account = TProperty::userKeyAccount(k, true);
        if (account >= 0 && !intact.contains(k))
            sv->accountWhole[account] = false;
    }
    for (const QByteArray &k : userWritten) {
        const int account = TProperty::userKeyAccount(k, false);
        const auto line = intact.constFind(k);
        if (account < 0 || account >= users || line == intact.cend())
            continue;
        if (sv->accountWhole[account])
            appendLine(sv->accounts[account], b, *line);
        if (accountPartOf(k.constData(), k.size()) == PartLogin)
            appendLine(k.startsWith("id") ? sv->idLine[account] : sv->pwLine[account], b, *line);
    }
    // What each intact line of a right or a camera row gives its account,
    // whether the account is whole here or not.
    for (auto it = intact.cbegin(); it != intact.cend(); ++it) {
        const int account = TProperty::userKeyAccount(it.key(), false);
        const QByteArray value = b.mid(it->start + it->keyLen + 1, it->len - it->keyLen - 1);
        if (account >= 1 && account < users && grantKey(it.key()) && grantForm(value))
            sv->granted.insert(it.key(), value == "true" ? QByteArray("1") : value == "false" ? "0" : value);
    }
}

// What the copy's own checks tell: the groups they show intact, those whose
// check no lines give, and each account's parts.
void salvageByChecks(const ByCheck &bc, int users, TProperty::Salvage *sv)
{
    sv->checksGiven = bc.given;
    if (!bc.given)
        return;
    sv->verified = bc.verified;
    // A join whose group's own check finds its lines exactly, the joined
    // line's value with them, lost nothing.
    sv->joined.erase(std::remove_if(sv->joined.begin(), sv->joined.end(),
                                    [&bc](const QByteArray &g) { return bc.verified.contains(g); }),
                     sv->joined.end());
    for (auto it = bc.checks.groups.cbegin(); it != bc.checks.groups.cend(); ++it) {
        if (it.key() != "USER" && !bc.verified.contains(it.key()))
            sv->checkFails.insert(it.key());
    }
    for (int a = 0; a < users; ++a) {
        for (int p = 0; p < kAccountParts; ++p) {
            sv->partState[a][p] = bc.part[a][p];
            sv->partLines[a][p] = bc.lines[a][p];
        }
    }
    // A right or a camera row whose part's own check fails gives nothing:
    // the line is known changed, whatever its form.
    for (auto it = sv->granted.begin(); it != sv->granted.end();) {
        const int account = TProperty::userKeyAccount(it.key(), false);
        const int part = accountPartOf(it.key().constData(), it.key().size());
        if (account >= 0 && account < users && part >= 0 && sv->partState[account][part] == ByCheck::Fails)
            it = sv->granted.erase(it);
        else
            ++it;
    }
}

// Whether a whole copy's mark holds exactly `checks`: a line in the
// checks' form for each group and each account, each giving what the
// copy's lines give, and no other check line.
bool markHolds(const QByteArray &b, const Section *mark, const Checks &checks)
{
    if (!mark)
        return false;
    int groups = 0;
    bool accounts[kAccounts] = {};
    for (const KeyLine &l : mark->lines) {
        CheckLine line;
        const char *p = b.constData() + l.start;
        if (!checkKey(p, l.keyLen))
            continue;
        if (!readCheckLine(p, l.len, &line))
            return false;
        if (line.account >= 0) {
            if (accounts[line.account])
                return false;
            accounts[line.account] = true;
            for (int k = 0; k < kAccountParts; ++k) {
                if (line.given[k] != checks.part[line.account][k]
                    || (line.given[k] && line.parts[k] != checks.accounts[line.account][k]))
                    return false;
            }
            continue;
        }
        const auto held = checks.groups.constFind(line.group);
        if (held == checks.groups.cend() || *held != line.check)
            return false;
        ++groups;
    }
    for (int a = 0; a < kAccounts; ++a) {
        for (int k = 0; k < kAccountParts; ++k) {
            if (checks.part[a][k] && !accounts[a])
                return false;
        }
    }
    // A group's line there twice reads as two: the counts differ.
    return groups == checks.groups.size();
}

} // namespace

TProperty::FileCheck TProperty::judge(const PropDevices *devices, Examined *out, bool nameTiesUnit, bool markLost)
{
    {
        // All but the bytes read.
        Examined fresh;
        fresh.bytes.swap(out->bytes);
        *out = std::move(fresh);
    }
    // What the unit writes for its device: the keys of its accounts, and
    // its model and camera count.
    const PropDevices unit = devices ? *devices : fallbackDevices();
    const int users = qBound(0, unit.users, int(PROP_MAX_USER));
    out->salvage.users = users;
    out->salvage.cams = qBound(0, unit.videos, int(PROP_MAX_CH));
    out->check = FileDamaged;
    const QByteArray &b = out->bytes;
    const QByteArray userName(groupInfo(IDX_PROP_USER)->name);
    Scan s;
    scan(b, userName, &s);
    const QVector<QByteArray> userWritten = userKeysWritten(users);
    UserLines user(b, userWritten, [] { return userKeysWritten(PROP_MAX_USER); });
    const MarkState mark = markState(b, s);
    // Where the mark's check does not hold, the copy is read again for the
    // joins of a group's last line and a later group's first (a check that
    // holds tells that nothing was lost): the first reading gave the mark's
    // state and the headers the copy holds.  The copy's own checks of its
    // groups and accounts, where it carries them, tell where it changed.
    ByCheck byCheck;
    if (mark != CheckedMark) {
        const std::shared_ptr<const GroupKeys> keys = keysWritten(unit);
        Joins joins{keys.get(), {}, {}, userName};
        for (const Section &sec : qAsConst(s.sections)) {
            joins.headers.insert(sec.name);
            if (sec.at >= 0)
                joins.standing.append(qMakePair(sec.at, sec.name));
        }
        scan(b, userName, &s, &joins);
        judgeByChecks(b, s, userWritten, users, &byCheck);
    }
    const Section *const userFound = sectionOf(s, userName.constData());
    const int userAt = userFound ? int(userFound - s.sections.constData()) : -1;

    // What only the whole file tells, where the mark's check does not hold
    // (a check that holds tells that nothing was lost).  Where an empty
    // line inside a group is followed by a key line, whether the group lost
    // a line there cannot be told (a group whose header was lost leaves the
    // same): the group is in doubt.  USER's accounts are judged by their
    // keys, and the mark is never taken.
    bool inDoubt = false;
    for (Section &sec : s.sections) {
        sec.doubt = sec.doubt && mark != CheckedMark && sec.name != userName && sec.name != kMarkGroup;
        inDoubt = inDoubt || sec.doubt;
    }
    out->markStands = sectionOf(s, kMarkGroup) != nullptr;
    if (out->markStands && mark != CheckedMark && !(userFound && userFound->twice))
        lackingAccountKeys(b, &s, user, userAt);
    if (mark != CheckedMark)
        fileWideDamage(&s);
    // A copy with neither the mark's header nor any of its keys that lacks
    // the last key the writers write for this unit (setupNN of its last
    // account), or that lost the mark a copy beside it holds, lost its end:
    // a lost run may have joined what was left of the end to its last line,
    // where that is a key line.  Not where the copy ends in an empty line:
    // a run or a cut leaves one last only where the line before it ended.
    if (!out->markStands)
        out->unmarked = user.remains().first < 0;
    if (out->unmarked && !userWritten.isEmpty()) {
        QByteArray lastKey = *std::max_element(userWritten.cbegin(), userWritten.cend());
        lastKey += '=';
        const bool lacksLast = !b.startsWith(lastKey) && !b.contains('\n' + lastKey);
        if ((markLost || lacksLast) && !s.endsEmpty)
            damageLine(&s, s.lastKey);
    }

    // Another unit's file is no copy of this unit's settings: one whose
    // DEVICES holds another model or camera count.  One whose DEVICES lacks
    // either line cannot tell its unit.  In the flash or working file, which
    // carry the unit's model in their names, a model or camera count that a
    // check failing over DEVICES (the file's, where DEVICES carries none of
    // its own) shows changed is damage in DEVICES.
    const QByteArray devicesName(groupInfo(IDX_PROP_DEVICES)->name);
    const Section *dev = sectionOf(s, devicesName.constData());
    // Judged only when nothing may have cut it short.
    const bool devicesWhole = dev && !dev->damaged && !dev->twice && (dev->ended || !s.damaged);
    const bool fileCheckFails = mark == CheckFails || mark == BadMark || (!out->markStands && !out->unmarked);
    const bool changeInDevices = nameTiesUnit && fileCheckFails && !byCheck.verified.contains(devicesName);
    bool unitLineLacking = false;
    if (devices && devicesWhole) {
        for (const QByteArray &line : devicesLines(unit).split('\n')) {
            const int eq = line.indexOf('=');
            const QByteArray key = line.left(eq);
            if (key != "model" && key != "videos")
                continue;
            QByteArray value;
            if (!valueOf(b, *dev, key.constData(), &value))
                unitLineLacking = true;
            else if (value != line.mid(eq + 1) && changeInDevices)
                out->salvage.devicesChanged = true;
            else if (value != line.mid(eq + 1))
                out->otherUnit = true;
        }
        if (out->salvage.devicesChanged) {
            s.damaged = true;
            s.sections[int(dev - s.sections.constData())].damaged = true;
        }
    }

    // Whole: no damaged line, no group in doubt, every group, every account
    // key, this unit's, and the mark's check where it carries one.
    bool found = dev && !out->otherUnit && !unitLineLacking;
    for (int i = 0; found && i < kFullSaveCount; ++i)
        found = sectionOf(s, groupInfo(kFullSave[i])->name) != nullptr;
    QSet<QByteArray> userHas;
    if (userFound && !userFound->twice) {
        for (const KeyLine &l : userFound->lines)
            userHas.insert(QByteArray::fromRawData(b.constData() + l.start, l.keyLen));
    }
    for (const QByteArray &k : userWritten)
        found = found && userHas.contains(k);
    const bool whole = !s.damaged && !inDoubt && found && mark != BadMark && mark != CheckFails;
    out->check = whole ? FileWhole : FileDamaged;
    out->checked = whole && mark == CheckedMark;
    // Lines that scan clean under a check that fails: the damage cannot be
    // placed, whatever keys the file lacks, unless the copy's own checks of
    // its groups and accounts place it.  A group in doubt places the damage
    // too.
    out->checkOnly = !s.damaged && !inDoubt && mark == CheckFails && !byCheck.given;
    if (whole) {
        // A line ended by CR LF reads as one ended by LF.
        out->text = s.crlf ? QByteArray(b).replace("\r\n", "\n") : b;
        out->textCount = s.check.count;
        out->textSum = s.check.sum;
        // Each group's and account's own check as its lines give them, and
        // whether the mark says the same.
        for (const Section &sec : qAsConst(s.sections)) {
            if (sec.name != kMarkGroup)
                out->checks.groups.insert(sec.name, sec.check);
        }
        for (int a = 0; a < kAccounts; ++a) {
            for (int p = 0; p < kAccountParts; ++p) {
                out->checks.part[a][p] = s.accounts.part[a][p];
                out->checks.accounts[a][p] = s.accounts.accounts[a][p];
            }
        }
        out->checksAgree = !s.markLineDamaged && markHolds(b, sectionOf(s, kMarkGroup), out->checks);
        return out->check;
    }
    if (out->otherUnit)
        return out->check;
    // A file whose DEVICES cannot tell its unit, under a name that does not
    // tie it to the unit either, may be another unit's.  Under a name that
    // does, one whose DEVICES lacks the lines that tell it gives what it
    // holds only in doubt.
    out->unitUnknown = devices && (!devicesWhole || unitLineLacking) && !nameTiesUnit;
    if (out->unitUnknown)
        return out->check;
    out->unitUntold = unitLineLacking;

    // What the damaged file holds whole: its groups, and USER's accounts
    // wherever their lines stand (a lost header leaves them in the group
    // before, which does not keep them).
    Salvage &sv = out->salvage;
    noteUnknownHeaders(s, &sv);
    salvageGroups(b, s, userFound, user.anyKey(), &sv);
    // Which of two USER groups is right cannot be told: neither is.
    if (!userFound || !userFound->twice)
        salvageAccounts(b, user.intact(s.lineDamage), userWritten, users, &sv);
    salvageByChecks(byCheck, users, &sv);
    return out->check;
}

TProperty::FileCheck TProperty::checkFile(const QString &fileName, const PropDevices *devices)
{
    Examined e;
    return examineFile(fileName, devices, &e);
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
