// What damaged copies of the settings file hold whole together
// (TProperty::mergeCopies): each group, and each part of each account, from
// the copy that holds it best.
#include "tproperty.h"

#include "tdefault.h"
#include "tproperty_file.h"

#include <QDebug>
#include <QFile>
#include <QSet>

#include <algorithm>

using namespace SettingsFile;

namespace {

// A key line's key, up to its '='.
QByteArray lineKey(const QByteArray &line)
{
    const int eq = line.indexOf('=');
    return QByteArray::fromRawData(line.constData(), eq < 0 ? line.size() : eq);
}

// The value of `line` from byte `at` lowered to what `given` gives (a
// right's 0 or 1, or a row of 0s and 1s), position by position (a row
// gives off past its end, as the loader reads it); true when it was
// lowered.
bool lowerGrant(QByteArray *line, int at, const QByteArray &given)
{
    const int n = line->size() - at;
    const bool right = given.size() == 1 && (n == 1 || n == 4 || n == 5);
    if (right) {
        const bool on = line->endsWith("=1") || line->endsWith("=true");
        if (given != "0" || !on)
            return false;
        line->truncate(at);
        line->append('0');
        return true;
    }
    bool lowered = false;
    for (int i = 0; i < n; ++i) {
        if ((i >= given.size() || given.at(i) == '0') && line->at(at + i) != '0') {
            (*line)[at + i] = '0';
            lowered = true;
        }
    }
    return lowered;
}

// The lines of `text` (each ended by LF) appended to `out`; with `part`
// not negative, only those of keys of that part of an account.
void appendLines(QVector<QByteArray> *out, const QByteArray &text, int part = -1)
{
    for (const QByteArray &line : text.split('\n')) {
        const QByteArray key = lineKey(line);
        if (!line.isEmpty() && (part < 0 || accountPartOf(key.constData(), key.size()) == part))
            out->append(line);
    }
}

// Whether a copy's file check shows a change that nothing else shows: no
// line outside the writers' form, no header of a group the unit does not
// write.
bool silentChange(const TProperty::Examined &e)
{
    return e.checkOnly && e.salvage.unknownHeaders.isEmpty();
}

// How a source gives a group or an account's part, best first.
enum Rank {
    ByOwnCheck,         // its own check holds
    Whole,              // whole by the lines, with no check of its own
    InDoubt,            // as either, from a copy whose unit is untold, or a group in doubt
    CheckFailing,       // whole by the lines, though its own check fails
    NoRank,
};

} // namespace

TProperty::Merged TProperty::mergeCopies(const Examined *const *copies, const QString *names, int count)
{
    // The copies to take from, in the order they are preferred.
    QVector<int> order;
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < count; ++i) {
            const Examined &e = *copies[i];
            if (e.check == FileDamaged && !e.otherUnit && e.checkOnly == (pass == 1))
                order.append(i);
        }
    }
    Merged m;
    // No file at all (a first start, settings deleted): nothing to report.
    bool anyFile = false;
    for (int i = 0; i < count; ++i)
        anyFile = anyFile || copies[i]->check != FileMissing;
    if (!anyFile)
        return m;
    // The unit's groups: a group the unit does not write (a damaged header
    // may name one) is left out.
    QVector<QByteArray> groups;
    for (int idx = 0; idx <= IDX_PROP_DALCAPS; ++idx)
        groups.append(QByteArray(groupInfo(idx)->name));
    std::sort(groups.begin(), groups.end());
    QSet<QByteArray> taken;
    // Taken in doubt: an account, and the groups.
    bool doubtTaken = false;
    // Something taken that a check shows changed or cannot vouch for (a
    // change that keeps the writers' form), or an account's part that no
    // copy gives.
    bool changeTaken = false;
    QSet<QByteArray> doubtedGroups;
    const QByteArray userName(groupInfo(IDX_PROP_USER)->name);
    for (const QByteArray &name : qAsConst(groups)) {
        if (name == userName) {
            bool some = false;
            if (mergeAccounts(copies, names, count, order, &m.text, &some, &doubtTaken, &changeTaken))
                taken.insert(name);
            m.any = m.any || some;
            continue;
        }
        // From the best copy: one whose own check holds for it, else one
        // that holds it whole and has no check of its own for it (a group
        // in doubt, or any of a copy whose unit is untold, only where no
        // copy holds it without doubt, whatever the order), else one that
        // holds it whole though its own check fails.
        int source = -1;
        Rank best = NoRank;
        const QByteArray *body = nullptr;
        for (int i : order) {
            const Salvage &sv = copies[i]->salvage;
            const QByteArray *held = nullptr;
            for (const auto &g : sv.groups) {
                if (g.first == name) {
                    held = &g.second;
                    break;
                }
            }
            const auto verified = sv.verified.constFind(name);
            const bool untold = copies[i]->unitUntold;
            Rank rank = NoRank;
            const QByteArray *from = held;
            if (verified != sv.verified.cend()) {
                rank = untold ? InDoubt : ByOwnCheck;
                from = &*verified;
            } else if (held && sv.checkFails.contains(name)) {
                rank = CheckFailing;
            } else if (held) {
                rank = untold || sv.doubtful.contains(name) ? InDoubt : Whole;
            }
            if (rank < best) {
                best = rank;
                source = i;
                body = from;
            }
        }
        if (source < 0) {
            qDebug("TConfig::TConfig %s: factory values", name.constData());
            continue;
        }
        const Examined &e = *copies[source];
        const bool doubted = best == InDoubt
                             || (best == CheckFailing && (e.unitUntold || e.salvage.doubtful.contains(name)));
        // A change that keeps the writers' form: a check of the group's own
        // that fails, or the file's alone, where the group has none.
        const bool changed = best == CheckFailing || (best != ByOwnCheck && silentChange(e));
        qDebug("TConfig::TConfig %s from %s%s%s", name.constData(), qPrintable(names[source]),
               best == ByOwnCheck ? ", by its own check" : "", best == CheckFailing ? ", its own check failing" : "");
        if (doubted)
            qDebug("TConfig::TConfig %s in doubt", name.constData());
        taken.insert(name);
        if (doubted)
            doubtedGroups.insert(name);
        changeTaken = changeTaken || changed;
        // The writer writes no group without keys.
        if (body->isEmpty())
            continue;
        if (!m.text.isEmpty())
            m.text += '\n';
        m.text += '[' + name + "]\n" + *body;
        m.any = true;
    }
    m.complete = true;
    for (int i = 0; i < kFullSaveCount; ++i) {
        if (kFullSave[i] != IDX_PROP_DEFAULT && !taken.contains(QByteArray(groupInfo(kFullSave[i])->name)))
            m.complete = false;
    }
    // A group of settings the full save leaves out (PRESET, SEARCHOPT) is
    // lost too when a copy holds its header, or a damaged or unknown header
    // where its own would stand, but none holds it whole.  A group of
    // settings taken in doubt may have lost a value.  The groups the unit
    // makes afresh at each start (DEVICES, DEFAULT, the device's reports)
    // are neither.
    if (doubtTaken || changeTaken)
        m.complete = false;
    // A join of a group's last line and a later group's first shows lines
    // lost between two groups, the line before with its value: the start
    // says so, also where another copy holds that group, or the unit makes
    // it afresh (DEVICES, DEFAULT, the device's reports).  So does a model
    // or camera count changed in the unit's own file.
    for (int i : order) {
        m.complete = m.complete && copies[i]->salvage.joined.isEmpty() && !copies[i]->salvage.devicesChanged;
    }
    for (int idx = IDX_PROP_OSD; idx <= IDX_PROP_SEARCHOPT; ++idx) {
        const QByteArray name(groupInfo(idx)->name);
        if (idx == IDX_PROP_DEFAULT)
            continue;
        if (doubtedGroups.contains(name))
            m.complete = false;
        if (taken.contains(name))
            continue;
        for (int i : order) {
            const Salvage &sv = copies[i]->salvage;
            if (sv.headers.contains(name))
                m.complete = false;
            for (const auto &around : sv.unknownHeaders) {
                if ((around.first.isEmpty() || around.first < name) && (around.second.isEmpty() || name < around.second))
                    m.complete = false;
            }
        }
    }
    return m;
}

namespace {

// USER in the merge, account by account and part by part.
class AccountMerge
{
public:
    AccountMerge(const TProperty::Examined *const *copies, const QString *names, const QVector<int> &order,
                 const QVector<QByteArray> &written, int cams)
        : m_copies(copies), m_names(names), m_order(order), m_written(written), m_cams(cams),
          m_edition4(TDefault::currentOem() == 4)
    {
    }

    // The lines of account `a`, with what came of each part.
    QVector<QByteArray> account(int a);
    QByteArray from;            // for the debug output: where each part came from
    bool doubtTaken = false;
    bool changeTaken = false;
    int kept = 0;               // accounts every part of which came from a copy
    bool some = false;          // anything came from a copy

private:
    // The best copy for each part of account `a`: one whose own check
    // holds for it, else one that holds the account whole and has no check
    // of its own for the part; a copy whose unit is untold only where no
    // other gives it.
    void choose(int a);
    // Where no copy gives the log-in: the administrator's password from any
    // copy's intact line, else the factory one; a user account's id and
    // password from a copy that holds both lines intact and has no check of
    // its own for them, else closed (in edition 4 keeping a password a copy
    // holds, which the loader names).
    void fallbackLogIn(int a, QVector<QByteArray> *lines);
    // The lines of the parts no copy gives (and of a closed account's
    // rights and rest): every right, camera and event flag off, the
    // fingerprint and auto-lock at their factory values (no line).
    void fillOff(int a, QVector<QByteArray> *lines) const;
    void describe(int a);

    const TProperty::Examined *const *m_copies;
    const QString *m_names;
    const QVector<int> &m_order;
    const QVector<QByteArray> &m_written;
    const int m_cams;
    const bool m_edition4;
    int m_source[kAccountParts] = {};
    Rank m_rank[kAccountParts] = {};
    bool m_closed = false;
    QByteArray m_keptPw;        // edition 4: a closed account's password line
};

QVector<QByteArray> AccountMerge::account(int a)
{
    choose(a);
    QVector<QByteArray> lines;
    bool any = false;
    for (int p = 0; p < kAccountParts; ++p) {
        if (m_source[p] < 0)
            continue;
        any = true;
        const TProperty::Examined &e = *m_copies[m_source[p]];
        const bool byCheck = e.salvage.partState[a][p] == 1;
        doubtTaken = doubtTaken || m_rank[p] == InDoubt;
        changeTaken = changeTaken || (m_rank[p] != ByOwnCheck && silentChange(e));
        appendLines(&lines, byCheck ? e.salvage.partLines[a][p] : e.salvage.accounts[a], byCheck ? -1 : p);
    }
    m_closed = false;
    m_keptPw.clear();
    if (m_source[PartLogin] < 0)
        fallbackLogIn(a, &lines);
    fillOff(a, &lines);
    describe(a);
    if (any && m_source[PartLogin] >= 0 && m_source[PartRights] >= 0 && m_source[PartOther] >= 0)
        ++kept;
    some = some || any || m_source[PartLogin] >= 0;
    return lines;
}

void AccountMerge::choose(int a)
{
    for (int p = 0; p < kAccountParts; ++p) {
        m_source[p] = -1;
        m_rank[p] = NoRank;
        for (int i : m_order) {
            const TProperty::Salvage &sv = m_copies[i]->salvage;
            Rank r = NoRank;
            if (sv.partState[a][p] == 1)
                r = ByOwnCheck;
            else if (sv.partState[a][p] == 0 && sv.accountWhole[a])
                r = Whole;
            if (r != NoRank && m_copies[i]->unitUntold)
                r = InDoubt;
            if (r < m_rank[p]) {
                m_rank[p] = r;
                m_source[p] = i;
            }
        }
    }
}

void AccountMerge::fallbackLogIn(int a, QVector<QByteArray> *lines)
{
    changeTaken = true;
    for (int pass = 0; pass < 2 && m_source[PartLogin] < 0; ++pass) {
        for (int i : m_order) {
            const TProperty::Salvage &sv = m_copies[i]->salvage;
            if (m_copies[i]->unitUntold != (pass == 1))
                continue;
            if (a == 0 && !sv.pwLine[0].isEmpty()) {
                appendLines(lines, sv.pwLine[0]);
                m_source[PartLogin] = i;
                break;
            }
            if (a > 0 && sv.partState[a][PartLogin] == 0 && !sv.idLine[a].isEmpty() && !sv.pwLine[a].isEmpty()) {
                appendLines(lines, sv.idLine[a] + sv.pwLine[a]);
                m_source[PartLogin] = i;
                break;
            }
            const QByteArray pwLine = sv.pwLine[a].left(sv.pwLine[a].size() - 1);
            if (m_keptPw.isEmpty() && pwLine.size() > pwLine.indexOf('=') + 1)
                m_keptPw = pwLine;
        }
    }
    m_closed = a > 0 && m_source[PartLogin] < 0;
}

void AccountMerge::fillOff(int a, QVector<QByteArray> *lines) const
{
    if (a == 0)
        return;
    // In edition 4 a closed account with no password a copy holds is the
    // edition's free slot: nothing of it is on.
    const bool freeSlot = m_closed && (!m_edition4 || m_keptPw.isEmpty());
    for (const QByteArray &k : m_written) {
        const int part = accountPartOf(k.constData(), k.size());
        if (part < 0 || TProperty::userKeyAccount(k, false) != a)
            continue;
        QByteArray line;
        if (part == PartLogin && m_closed)
            line = k.startsWith("pw") && m_edition4 && !m_keptPw.isEmpty() ? m_keptPw : k + '=';
        else if ((m_source[part] < 0 || freeSlot) && part != PartLogin && !k.startsWith("fp")
                 && !k.startsWith("autolock"))
            line = k + '=' + (TProperty::userRightKey(k.constData(), k.size()) ? QByteArray("0") : QByteArray(m_cams, '0'));
        if (line.isEmpty())
            continue;
        lines->erase(std::remove_if(lines->begin(), lines->end(), [&k](const QByteArray &l) { return lineKey(l) == k; }),
                     lines->end());
        lines->append(line);
    }
}

void AccountMerge::describe(int a)
{
    from += ' ' + QByteArray::number(a) + ':';
    for (int p = 0; p < kAccountParts; ++p) {
        if (p > 0)
            from += ',';
        if (m_source[p] < 0) {
            from += a == 0 ? "factory" : m_closed && p == PartLogin ? "closed" : "off";
            changeTaken = true;
            continue;
        }
        from += QFile::encodeName(m_names[m_source[p]]);
        if (m_rank[p] == ByOwnCheck)
            from += " (checked)";
        if (m_copies[m_source[p]]->unitUntold)
            from += " (in doubt)";
    }
}

} // namespace

bool TProperty::mergeAccounts(const Examined *const *copies, const QString *names, int count, const QVector<int> &order,
                              QByteArray *text, bool *some, bool *doubtTaken, bool *changeTaken)
{
    const QByteArray name(groupInfo(IDX_PROP_USER)->name);
    int users = 0;
    int cams = 0;
    for (int i = 0; i < count; ++i) {
        users = qMax(users, copies[i]->salvage.users);
        cams = qMax(cams, copies[i]->salvage.cams);
    }
    // Only a file of this unit, damaged or unreadable, tells that its
    // accounts were lost: without one (another unit's file, a config.tmp
    // whose unit cannot be told) the unit starts as a new one, with the
    // edition's rows.
    bool own = false;
    for (int i = 0; i < count; ++i) {
        const Examined &e = *copies[i];
        own = own || e.check == FileUnreadable || (e.check == FileDamaged && !e.otherUnit && !e.unitUnknown);
    }
    if (!own)
        return false;
    const QVector<QByteArray> written = userKeysWritten(users);
    AccountMerge merge(copies, names, order, written, cams);
    QVector<QByteArray> lines;
    for (int a = 0; a < users; ++a)
        lines += merge.account(a);
    qDebug("TConfig::TConfig %s accounts (log-in, rights, rest):%s", name.constData(), merge.from.constData());
    *some = *some || merge.some;
    *doubtTaken = *doubtTaken || merge.doubtTaken;
    *changeTaken = *changeTaken || merge.changeTaken;
    // Damage raises no right: each right and camera row of accounts
    // 1 .. users-1 is the least that any copy of this unit gives it in an
    // intact line.  A right granted after the last write-back that every
    // copy but the working file lost is lowered too, and the start says so.
    QByteArray lowered;
    for (QByteArray &line : lines) {
        const QByteArray key = lineKey(line);
        for (int i : order) {
            const auto given = copies[i]->salvage.granted.constFind(key);
            if (given != copies[i]->salvage.granted.cend() && lowerGrant(&line, key.size() + 1, *given)
                && !lowered.contains(' ' + key + ' ')) {
                lowered += ' ' + key + ' ';
            }
        }
    }
    if (!lowered.isEmpty()) {
        qDebug("TConfig::TConfig %s lowered to what a copy gives:%s", name.constData(),
               lowered.simplified().prepend(' ').constData());
        *doubtTaken = true;
    }
    if (!lines.isEmpty()) {
        // In the writer's order of the keys.
        std::sort(lines.begin(), lines.end(),
                  [](const QByteArray &x, const QByteArray &y) { return lineKey(x) < lineKey(y); });
        if (!text->isEmpty())
            *text += '\n';
        *text += '[' + name + "]\n";
        for (const QByteArray &line : qAsConst(lines))
            *text += line + '\n';
    }
    return merge.kept == users;
}
