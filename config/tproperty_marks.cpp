// The mark's checks of each group and of each account's parts: their keys,
// their lines and the hashes they sum (tproperty_file.h).
#include "tproperty_file.h"

#include "iniform.h"
#include "tproperty_form.h"
#include "propgroups.h"

#include <QVector>

#include <algorithm>
#include <cstring>

// Builds, keeps and reads back checks, each a count of lines and a sum of their hashes. setGroup
// brings a Checks up to date with one group's body, and for USER also sorts its key lines into the
// accounts' parts. markBody writes the Checks out as ordered "key=value" lines followed by the
// file's own check, and readCheckLine parses one such line again. The key builders and the reader
// share the prefix and the escaping of names, so a change to either side must be made to both.
static_assert(SettingsFile::kAccounts == PROP_MAX_USER, "the checks cover every account");

namespace SettingsFile {

const char kCheckPrefix[] = "check.";

namespace {

const char kUserGroup[] = "USER";

// Plain ranges leave the locale no say, and bytes above 127 fail them whether char is signed or
// not.
bool plainByte(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Capitals only, as groupCheckKey writes them: "_2d" is refused, so a name has just one spelling.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// A plain unsigned decimal, as the writer writes a number: no sign, no
// leading zero.
bool decimal(const char *p, int len, quint64 *out)
{
    // The largest quint64, 18446744073709551615, has 20 digits.
    if (len < 1 || len > 20 || (len > 1 && p[0] == '0'))
        return false;
    quint64 v = 0;
    for (int i = 0; i < len; ++i) {
        if (p[i] < '0' || p[i] > '9')
            return false;
        const quint64 d = quint64(p[i] - '0');
        // Tested before multiplying, since a wrapped value could not be told afterwards. With v at
        // 1844674407370955161 a next digit 5 still fits; a 6 lowers the limit to
        // 1844674407370955160 and is refused.
        if (v > (~quint64(0) - d) / 10)
            return false;
        v = v * 10 + d;
    }
    *out = v;
    return true;
}

} // namespace

QByteArray groupCheckKey(const QByteArray &group)
{
    static const char hex[] = "0123456789ABCDEF";
    QByteArray key;
    key.reserve(kCheckPrefixLen + group.size() * 3);
    key.append(kCheckPrefix, kCheckPrefixLen);
    for (char c : group) {
        if (plainByte(c)) {
            key += c;
        } else {
            // The underscore is not a plain byte, so it is escaped too ("_5F") and a bare one
            // starts an escape for the reader. '-' becomes "_2D".
            key += '_';
            // Without the cast a signed char above 127 would give a negative index.
            key += hex[uchar(c) >> 4];
            key += hex[uchar(c) & 15];
        }
    }
    return key;
}

QByteArray accountCheckKey(int account)
{
    // Made once: every start writes them.
    static const QVector<QByteArray> keys = [] {
        QVector<QByteArray> k;
        for (int a = 0; a < kAccounts; ++a) {
            // The leading zero keeps the keys in account order as text; two digits suffice only up
            // to account 99.
            const char digits[2] = {char('0' + a / 10), char('0' + a % 10)};
            k.append(QByteArray(kCheckPrefix) + kUserGroup + '.' + QByteArray(digits, 2));
        }
        return k;
    }();
    // The account must lie in 0 .. kAccounts-1; nothing here checks it.
    return keys.at(account);
}

bool checkKey(const char *key, int keyLen)
{
    // Strictly longer, because the bare prefix names nothing. The length test also keeps memcmp
    // inside the key.
    return keyLen > kCheckPrefixLen && memcmp(key, kCheckPrefix, kCheckPrefixLen) == 0;
}

namespace {

// A check, "<count>.<sum>", from p up to end.
bool readCheck(const char *p, const char *end, Check *out)
{
    const char *dot = static_cast<const char *>(memchr(p, '.', size_t(end - p)));
    quint64 count = 0;
    quint64 sum = 0;
    // The bound of 2^30 makes the cast to int below lossless. A second dot falls into the sum and
    // fails its digits, and on failure *out stays as it was.
    if (!dot || !decimal(p, int(dot - p), &count) || count > quint64(1) << 30 || !decimal(dot + 1, int(end - dot - 1), &sum))
        return false;
    out->count = int(count);
    out->sum = sum;
    return true;
}

} // namespace

// The line comes without its LF, which would fail the last number's digits. After a false return
// some parts may already be filled in, so only the result tells whether *out can be used.
bool readCheckLine(const char *p, int len, CheckLine *out)
{
    *out = CheckLine();
    const char *eq = static_cast<const char *>(memchr(p, '=', size_t(len)));
    if (!eq || !checkKey(p, int(eq - p)))
        return false;
    const char *value = eq + 1;
    const char *end = p + len;
    const char *name = p + kCheckPrefixLen;
    const int nameLen = int(eq - name);
    const int userLen = int(sizeof kUserGroup) - 1;
    // An account's: "USER." and its two digits, the three parts' checks.
    if (nameLen == userLen + 3 && memcmp(name, kUserGroup, size_t(userLen)) == 0 && name[userLen] == '.') {
        // A group really named "USER.07" does not end up here: its dot is escaped, giving
        // "USER_2E07".
        const char *a = name + userLen + 1;
        if (a[0] < '0' || a[0] > '9' || a[1] < '0' || a[1] > '9')
            return false;
        const int account = (a[0] - '0') * 10 + (a[1] - '0');
        if (account >= kAccounts)
            return false;
        const char *from = value;
        for (int k = 0; k < kAccountParts; ++k) {
            // The last part runs to the end of the line, so a slash too many fails its sum, and
            // one too few leaves an earlier part without its end.
            const char *slash = k + 1 < kAccountParts
                                    ? static_cast<const char *>(memchr(from, '/', size_t(end - from)))
                                    : end;
            if (!slash || !readCheck(from, slash, &out->parts[k]))
                return false;
            // A count of 0 is how markBody writes a part that has no lines, so such a part does
            // not count as given.
            out->given[k] = out->parts[k].count > 0;
            from = slash + 1;
        }
        out->account = account;
        return true;
    }
    if (!readCheck(value, end, &out->check))
        return false;
    // A group's name, with its escapes; one of letters and digits stands as
    // it is.
    int plain = 0;
    while (plain < nameLen && plainByte(name[plain]))
        ++plain;
    QByteArray group(name, plain);
    for (int i = plain; i < nameLen; ++i) {
        const char c = name[i];
        if (plainByte(c)) {
            group += c;
            continue;
        }
        if (c != '_' || i + 2 >= nameLen)
            return false;
        const int hi = hexValue(name[i + 1]);
        const int lo = hexValue(name[i + 2]);
        if (hi < 0 || lo < 0)
            return false;
        const char byte = char(hi * 16 + lo);
        // An escape only for a byte that is written escaped.
        if (plainByte(byte))
            return false;
        group += byte;
        // Steps over the two hex digits; the loop's own step passes the underscore.
        i += 2;
    }
    if (group.isEmpty())
        return false;
    out->group = group;
    return true;
}

bool Checks::operator==(const Checks &o) const
{
    if (groups != o.groups)
        return false;
    for (int a = 0; a < kAccounts; ++a) {
        for (int k = 0; k < kAccountParts; ++k) {
            // A part that is not set has no meaningful check, so its numbers are compared only
            // where both sides have it.
            if (part[a][k] != o.part[a][k] || (part[a][k] && accounts[a][k] != o.accounts[a][k]))
                return false;
        }
    }
    return true;
}

bool Checks::empty() const
{
    if (!groups.isEmpty())
        return false;
    for (const auto &parts : part) {
        for (bool p : parts) {
            if (p)
                return false;
        }
    }
    return true;
}

void Checks::setGroup(const QByteArray &name, const QByteArray &body)
{
    const bool user = name == kUserGroup;
    // Cleared before the early return below, so an emptied USER drops its accounts' checks as
    // well, and a new body does not add to the old sums.
    if (user) {
        for (int a = 0; a < kAccounts; ++a) {
            for (int k = 0; k < kAccountParts; ++k) {
                part[a][k] = false;
                accounts[a][k] = Check();
            }
        }
    }
    if (body.isEmpty() || name == kMarkGroup) {
        groups.remove(name);
        return;
    }
    groups.insert(name, groupCheck(name, body));
    if (!user)
        return;
    // Each key line of USER to its account's part: the keys end in the
    // account's two digits.
    const quint64 seed = seedOf(name);
    for (int pos = 0; pos < body.size();) {
        const Line l = lineAt(body, pos);
        pos = l.next;
        const char *p = body.constData() + l.start;
        const char *eq = static_cast<const char *>(memchr(p, '=', size_t(l.len)));
        if (!eq)
            continue;
        const int keyLen = int(eq - p);
        const int k = accountPartOf(p, keyLen);
        if (k < 0)
            continue;
        // Reading two bytes back from the '=' relies on accountPartOf refusing keys without the
        // two digits. A key ending in "07" gives account 7.
        const int a = (p[keyLen - 2] - '0') * 10 + (p[keyLen - 1] - '0');
        if (a >= kAccounts)
            continue;
        part[a][k] = true;
        Check &c = accounts[a][k];
        ++c.count;
        // Hashes are added, so the order of the lines does not change the check.
        c.sum += lineHash(seed, p, l.len);
    }
}

namespace {

void appendCheck(QByteArray &out, const Check &c)
{
    // A negative count cast to quint64 would become a huge number that readCheck refuses.
    Ini::appendDecimal(out, quint64(qMax(0, c.count)));
    out += '.';
    Ini::appendDecimal(out, c.sum);
}

} // namespace

QByteArray markBody(const Checks &checks, const Check &file)
{
    // The keys come in the writers' order as they are made: the groups'
    // by their names (letters and digits: "check.<name>" sorts as the
    // names do), the accounts' right after "check.USER".  A group whose
    // name holds another byte is sorted with the rest.
    struct KeyLine {
        QByteArray key;
        const Check *group;     // null for an account's
        int account;
    };
    QVector<KeyLine> lines;
    lines.reserve(checks.groups.size() + kAccounts);
    const auto accounts = [&]() {
        for (int a = 0; a < kAccounts; ++a) {
            if (checks.part[a][PartLogin] || checks.part[a][PartRights] || checks.part[a][PartOther])
                lines.append(KeyLine{accountCheckKey(a), nullptr, a});
        }
    };
    bool accountsDone = false;
    for (auto it = checks.groups.cbegin(); it != checks.groups.cend(); ++it) {
        // Covers accounts with checks but no USER entry among the groups: they go in before the
        // first name that sorts after USER.
        if (!accountsDone && kUserGroup < it.key()) {
            accounts();
            accountsDone = true;
        }
        // Points into checks.groups, which must stay unchanged until the lines are written.
        lines.append(KeyLine{groupCheckKey(it.key()), &it.value(), -1});
        if (it.key() == kUserGroup) {
            accounts();
            accountsDone = true;
        }
    }
    if (!accountsDone)
        accounts();
    const auto before = [](const KeyLine &x, const KeyLine &y) {
        return Ini::compareKeys(x.key.constData(), x.key.size(), y.key.constData(), y.key.size()) < 0;
    };
    // An escape can break the order: "A-" comes before "AB", but "A_2D" comes after it, as '_'
    // (0x5F) is above 'B' (0x42).
    if (!std::is_sorted(lines.cbegin(), lines.cend(), before))
        std::sort(lines.begin(), lines.end(), before);
    QByteArray body;
    body.reserve(lines.size() * 64 + 64);
    for (const KeyLine &l : qAsConst(lines)) {
        body += l.key;
        body += '=';
        if (l.group) {
            appendCheck(body, *l.group);
        } else {
            for (int k = 0; k < kAccountParts; ++k) {
                if (k > 0)
                    body += '/';
                // A part that is not set still gets an entry, because the reader tells the parts
                // by position.
                appendCheck(body, checks.part[l.account][k] ? checks.accounts[l.account][k] : Check());
            }
        }
        body += '\n';
    }
    body += kMarkCount;
    body += '=';
    Ini::appendDecimal(body, quint64(qMax(0, file.count)));
    body += '\n';
    body += kMarkSum;
    body += '=';
    Ini::appendDecimal(body, file.sum);
    body += '\n';
    // Comes last, so a body cut short before it lacks this line.
    body += kMarkWhole;
    body += "=1\n";
    return body;
}

} // namespace SettingsFile
