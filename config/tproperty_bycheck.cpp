// What a copy's own checks of its groups and accounts tell where its file
// check fails (tproperty_scan.h: judgeByChecks).
//
// A group's check is compared with its lines from its header to the next
// header that stands, and with the lines its check's count takes of them
// (the count fixes the one prefix that may give it): a group whose check a
// prefix gives is intact, those lines as they stand, whatever else the copy
// lost.  The prefix's last line is also read without a "[NAME]" that ends
// it, where NAME's header stands nowhere: what a header joined to the line
// before leaves.  The lines after such a prefix, past empty lines and the
// remains of a damaged or unknown header, are compared in the same way with
// each group the mark lists whose header stands nowhere, seeded with that
// group's name and header: a lost or damaged header is found exactly, and
// so are both groups of a join.  Where a header stands twice, each instance
// is compared with every group the mark lists, and a group is intact where
// exactly one instance gives its check.  A group the scan holds whole is
// also intact where those lines give its check.
//
// An account's part is intact where a line of each of its keys, wherever
// they stand, gives its check (a key a damage put on a second line too:
// the right line of the two gives it).
#include "tproperty_scan.h"

#include <QHash>
#include <QSet>
#include <QVector>

#include <cstring>

namespace SettingsFile {

namespace {

const char kUser[] = "USER";

struct LineRef {
    int start;
    int len;        // without its line end
};

class ByChecks
{
public:
    ByChecks(const QByteArray &b, ByCheck *out) : m_b(b), m_out(out) {}

    void readLines();
    void readChecks();
    void judgeGroups(const Scan &s);
    void judgeAccounts(const QVector<QByteArray> &userWritten, int users);
    void judgePart(int a, int p, const QVector<QVector<int>> &keyLines);

private:
    const char *at(int i) const { return m_b.constData() + m_lines.at(i).start; }
    int len(int i) const { return m_lines.at(i).len; }
    // The group named by a "[NAME]" that ends line `p`, where its header
    // stands nowhere; empty for none.
    QByteArray joinedName(const char *p, int len) const;
    // Whether lines [from, to) begin with what gives `group`'s check, its
    // header taken as standing: the line after them, or -1; `body` gets
    // their key lines.
    int prefix(const QByteArray &group, int from, int to, QByteArray *body) const;
    // The remains of lost or damaged headers from line `from` to `to`: each
    // group whose header stands nowhere that they give.
    void remainder(int from, int to);
    void verify(const QByteArray &group, const QByteArray &body) { m_out->verified.insert(group, body); }

    const QByteArray &m_b;
    ByCheck *m_out;
    QVector<LineRef> m_lines;
    QVector<bool> m_ended;
    // The headers that stand (intact, of a group the unit writes): the line
    // of each and how many times each name stands.
    QVector<int> m_headers;
    QHash<QByteArray, int> m_standing;
    QHash<QByteArray, Check> m_checks;      // the groups' checks the mark gives
};

void ByChecks::readLines()
{
    for (int pos = 0; pos < m_b.size();) {
        const Line l = lineAt(m_b, pos);
        pos = l.next;
        m_lines.append(LineRef{l.start, l.len});
        m_ended.append(l.ended);
        const char *p = m_b.constData() + l.start;
        if (intactHeader(p, l)) {
            const QByteArray name(p + 1, l.len - 2);
            if (unitGroup(name)) {
                m_headers.append(m_lines.size() - 1);
                ++m_standing[name];
            }
        }
    }
}

void ByChecks::readChecks()
{
    // Wherever the lines stand: a run that took the mark's header leaves
    // its lines after USER's.  A key there twice tells nothing.
    QSet<QByteArray> twice;
    QHash<QByteArray, CheckLine> found;
    for (int i = 0; i < m_lines.size(); ++i) {
        CheckLine c;
        if (!m_ended.at(i) || !writtenBytes(at(i), len(i)) || !readCheckLine(at(i), len(i), &c))
            continue;
        const QByteArray key(at(i), int(static_cast<const char *>(memchr(at(i), '=', size_t(len(i)))) - at(i)));
        if (found.contains(key))
            twice.insert(key);
        found.insert(key, c);
    }
    for (auto it = found.cbegin(); it != found.cend(); ++it) {
        if (twice.contains(it.key()))
            continue;
        const CheckLine &c = it.value();
        if (c.account >= 0) {
            for (int k = 0; k < kAccountParts; ++k) {
                m_out->checks.part[c.account][k] = c.given[k];
                m_out->checks.accounts[c.account][k] = c.parts[k];
            }
        } else if (unitGroup(c.group) && c.group != kMarkGroup) {
            m_out->checks.groups.insert(c.group, c.check);
            m_checks.insert(c.group, c.check);
        }
    }
    m_out->given = !m_out->checks.empty();
}

QByteArray ByChecks::joinedName(const char *p, int len) const
{
    if (len < 3 || p[len - 1] != ']')
        return QByteArray();
    const char *open = static_cast<const char *>(memrchr(p, '[', size_t(len - 1)));
    if (!open)
        return QByteArray();
    const QByteArray name(open + 1, int(p + len - 1 - open - 1));
    return !name.isEmpty() && unitGroup(name) && !m_standing.contains(name) ? name : QByteArray();
}

int ByChecks::prefix(const QByteArray &group, int from, int to, QByteArray *body) const
{
    const auto want = m_checks.constFind(group);
    if (want == m_checks.cend() || want->count < 2)
        return -1;
    const quint64 seed = seedOf(group);
    const QByteArray header = '[' + group + ']';
    quint64 sum = lineHash(seed, header.constData(), header.size());
    int n = 1;
    int last = -1;
    int i = from;
    for (; i < to && n < want->count; ++i) {
        if (len(i) == 0)
            continue;
        sum += lineHash(seed, at(i), len(i));
        ++n;
        last = i;
    }
    if (n < want->count)
        return -1;
    int cut = -1;   // the last line's length without a joined header
    if (sum != want->sum) {
        const QByteArray joined = joinedName(at(last), len(last));
        if (joined.isEmpty())
            return -1;
        cut = len(last) - joined.size() - 2;
        if (sum - lineHash(seed, at(last), len(last)) + lineHash(seed, at(last), cut) != want->sum)
            return -1;
    }
    body->clear();
    for (int k = from; k <= last; ++k) {
        if (len(k) == 0)
            continue;
        body->append(at(k), k == last && cut >= 0 ? cut : len(k));
        body->append('\n');
    }
    return last + 1;
}

void ByChecks::remainder(int from, int to)
{
    QByteArray body;
    for (;;) {
        while (from < to && len(from) == 0)
            ++from;
        if (from >= to)
            return;
        // What a damaged or unknown header left: no key line.
        if (at(from)[0] == '[' || !memchr(at(from), '=', size_t(len(from)))) {
            if (++from >= to)
                return;
        }
        int next = -1;
        for (auto it = m_checks.cbegin(); it != m_checks.cend() && next < 0; ++it) {
            if (m_standing.contains(it.key()) || it.key() == kUser || m_out->verified.contains(it.key()))
                continue;
            next = prefix(it.key(), from, to, &body);
            if (next >= 0)
                verify(it.key(), body);
        }
        if (next < 0)
            return;
        from = next;
    }
}

void ByChecks::judgeGroups(const Scan &s)
{
    QByteArray body;
    // Before the first header that stands: a damaged first header's lines.
    remainder(0, m_headers.isEmpty() ? m_lines.size() : m_headers.first());
    // A name that stands twice: the groups each instance gives.
    QHash<QByteArray, int> givenBy;         // group -> instances that give it
    QHash<QByteArray, QPair<int, QByteArray>> twiceFound;   // group -> (line after, body)
    for (int h = 0; h < m_headers.size(); ++h) {
        const int from = m_headers.at(h) + 1;
        const int to = h + 1 < m_headers.size() ? m_headers.at(h + 1) : m_lines.size();
        const QByteArray name(at(m_headers.at(h)) + 1, len(m_headers.at(h)) - 2);
        if (name == kMarkGroup)
            continue;
        if (m_standing.value(name) == 1) {
            if (name == kUser)
                continue;
            const int next = prefix(name, from, to, &body);
            if (next < 0)
                continue;
            verify(name, body);
            remainder(next, to);
            continue;
        }
        for (auto it = m_checks.cbegin(); it != m_checks.cend(); ++it) {
            if (it.key() == kUser || (it.key() != name && m_standing.contains(it.key())))
                continue;
            const int next = prefix(it.key(), from, to, &body);
            if (next < 0)
                continue;
            ++givenBy[it.key()];
            twiceFound.insert(it.key(), qMakePair(next, body));
        }
    }
    for (auto it = givenBy.cbegin(); it != givenBy.cend(); ++it) {
        if (it.value() == 1)
            verify(it.key(), twiceFound.value(it.key()).second);
    }
    // A group the scan holds whole: its lines there.
    for (const Section &sec : s.sections) {
        const auto want = m_checks.constFind(sec.name);
        if (want == m_checks.cend() || sec.name == kUser || m_out->verified.contains(sec.name) || !sec.whole())
            continue;
        body.clear();
        for (const KeyLine &l : sec.lines) {
            body.append(m_b.constData() + l.start, l.len);
            body.append('\n');
        }
        if (groupCheck(sec.name, body) == *want)
            verify(sec.name, body);
    }
}

void ByChecks::judgeAccounts(const QVector<QByteArray> &userWritten, int users)
{
    // The lines of each key of the accounts, wherever they stand.
    QHash<QByteArray, QVector<int>> lines;
    for (int i = 0; i < m_lines.size(); ++i) {
        if (!m_ended.at(i))
            continue;
        const char *eq = static_cast<const char *>(memchr(at(i), '=', size_t(len(i))));
        if (eq && accountPartOf(at(i), int(eq - at(i))) >= 0)
            lines[QByteArray(at(i), int(eq - at(i)))].append(i);
    }
    // Each part's keys, and the lines each key stands on.
    QVector<QVector<int>> parts[kAccounts][kAccountParts];
    for (const QByteArray &k : userWritten) {
        const int part = accountPartOf(k.constData(), k.size());
        const int a = (k.at(k.size() - 2) - '0') * 10 + (k.at(k.size() - 1) - '0');
        if (part >= 0 && a < qMin(users, kAccounts))
            parts[a][part].append(lines.value(k));
    }
    for (int a = 0; a < qMin(users, kAccounts); ++a) {
        for (int p = 0; p < kAccountParts; ++p) {
            if (m_out->checks.part[a][p])
                judgePart(a, p, parts[a][p]);
        }
    }
}

// A part is intact where one line of each of its keys gives its check: a
// key that a damage put on a second line (a digit of another account's key
// changed) leaves the part intact where the right line of the two gives it.
// A few such lines are tried, no more.
void ByChecks::judgePart(int a, int p, const QVector<QVector<int>> &keyLines)
{
    m_out->part[a][p] = ByCheck::Fails;
    const Check &want = m_out->checks.accounts[a][p];
    if (want.count != keyLines.size())
        return;
    int choices = 1;
    for (const QVector<int> &l : keyLines) {
        if (l.isEmpty() || (choices *= l.size()) > 16)
            return;
    }
    const quint64 seed = seedOf(QByteArray(kUser));
    QVector<int> chosen(keyLines.size());
    for (int c = 0; c < choices; ++c) {
        int rest = c;
        quint64 sum = 0;
        int joined = -1;    // a line that ends in a header standing nowhere
        for (int k = 0; k < keyLines.size(); ++k) {
            const int i = keyLines.at(k).at(rest % keyLines.at(k).size());
            rest /= keyLines.at(k).size();
            chosen[k] = i;
            sum += lineHash(seed, at(i), len(i));
            if (joined < 0 && !joinedName(at(i), len(i)).isEmpty())
                joined = i;
        }
        int cut = -1;
        if (sum != want.sum) {
            if (joined < 0)
                continue;
            cut = len(joined) - joinedName(at(joined), len(joined)).size() - 2;
            if (sum - lineHash(seed, at(joined), len(joined)) + lineHash(seed, at(joined), cut) != want.sum)
                continue;
        }
        QByteArray &out = m_out->lines[a][p];
        for (int i : qAsConst(chosen)) {
            out.append(at(i), i == joined && cut >= 0 ? cut : len(i));
            out.append('\n');
        }
        m_out->part[a][p] = ByCheck::Verified;
        return;
    }
}

} // namespace

void judgeByChecks(const QByteArray &b, const Scan &s, const QVector<QByteArray> &userWritten, int users,
                   ByCheck *out)
{
    *out = ByCheck();
    ByChecks j(b, out);
    j.readLines();
    j.readChecks();
    if (!out->given)
        return;
    j.judgeGroups(s);
    j.judgeAccounts(userWritten, users);
}

} // namespace SettingsFile
