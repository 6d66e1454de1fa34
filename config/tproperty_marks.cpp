// The mark's checks of each group and of each account's parts: their keys,
// their lines and the hashes they sum (tproperty_file.h).
#include "tproperty_file.h"

#include "iniform.h"
#include "tproperty_form.h"
#include "propgroups.h"

#include <QVector>

#include <algorithm>
#include <cstring>

static_assert(SettingsFile::kAccounts == PROP_MAX_USER, "the checks cover every account");

namespace SettingsFile {

const char kCheckPrefix[] = "check.";

namespace {

const char kUserGroup[] = "USER";
const char *const kPartNames[kAccountParts] = {"login", "rights", "other"};

bool plainByte(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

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
    if (len < 1 || len > 20 || (len > 1 && p[0] == '0'))
        return false;
    quint64 v = 0;
    for (int i = 0; i < len; ++i) {
        if (p[i] < '0' || p[i] > '9')
            return false;
        const quint64 d = quint64(p[i] - '0');
        if (v > (~quint64(0) - d) / 10)
            return false;
        v = v * 10 + d;
    }
    *out = v;
    return true;
}

QByteArray checkValue(const Check &c)
{
    return QByteArray::number(c.count) + '.' + QByteArray::number(c.sum);
}

} // namespace

quint64 seedOf(const char *group, int len)
{
    return lineHash(lineHash(14695981039346656037ULL, group, len), "\n", 1);
}

// FNV-1a.
quint64 lineHash(quint64 seed, const char *line, int len)
{
    quint64 h = seed;
    for (int i = 0; i < len; ++i) {
        h ^= static_cast<unsigned char>(line[i]);
        h *= 1099511628211ULL;
    }
    return h;
}

QByteArray groupCheckKey(const QByteArray &group)
{
    static const char hex[] = "0123456789ABCDEF";
    QByteArray key(kCheckPrefix);
    for (char c : group) {
        if (plainByte(c)) {
            key += c;
        } else {
            key += '_';
            key += hex[uchar(c) >> 4];
            key += hex[uchar(c) & 15];
        }
    }
    return key;
}

QByteArray accountCheckKey(int account, int part)
{
    return QByteArray(kCheckPrefix) + kUserGroup + '.' + QByteArray::number(account).rightJustified(2, '0') + '.'
           + kPartNames[part];
}

bool checkKey(const char *key, int keyLen)
{
    return keyLen > kCheckPrefixLen && memcmp(key, kCheckPrefix, kCheckPrefixLen) == 0;
}

bool readCheckLine(const char *p, int len, CheckLine *out)
{
    *out = CheckLine();
    const char *eq = static_cast<const char *>(memchr(p, '=', size_t(len)));
    if (!eq || !checkKey(p, int(eq - p)))
        return false;
    // The value: a count, a '.', a sum.
    const char *value = eq + 1;
    const int valueLen = int(p + len - value);
    const char *dot = static_cast<const char *>(memchr(value, '.', size_t(valueLen)));
    quint64 count = 0;
    quint64 sum = 0;
    if (!dot || !decimal(value, int(dot - value), &count) || count > quint64(1) << 30
        || !decimal(dot + 1, int(value + valueLen - dot - 1), &sum))
        return false;
    out->check.count = int(count);
    out->check.sum = sum;
    // The name: an account's part, or a group's name with its escapes.
    const char *name = p + kCheckPrefixLen;
    const int nameLen = int(eq - name);
    const int userLen = int(sizeof kUserGroup) - 1;
    if (nameLen > userLen + 4 && memcmp(name, kUserGroup, size_t(userLen)) == 0 && name[userLen] == '.') {
        const char *a = name + userLen + 1;
        if (a[0] < '0' || a[0] > '9' || a[1] < '0' || a[1] > '9' || a[2] != '.')
            return false;
        const int account = (a[0] - '0') * 10 + (a[1] - '0');
        const QByteArray part(a + 3, int(name + nameLen - a - 3));
        for (int k = 0; k < kAccountParts; ++k) {
            if (account < kAccounts && part == kPartNames[k]) {
                out->account = account;
                out->part = k;
                return true;
            }
        }
        return false;
    }
    QByteArray group;
    for (int i = 0; i < nameLen; ++i) {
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
        const int a = (p[keyLen - 2] - '0') * 10 + (p[keyLen - 1] - '0');
        if (a >= kAccounts)
            continue;
        part[a][k] = true;
        Check &c = accounts[a][k];
        ++c.count;
        c.sum += lineHash(seed, p, l.len);
    }
}

QByteArray markBody(const Checks &checks, const Check &file)
{
    QVector<QPair<QByteArray, QByteArray>> lines;
    for (auto it = checks.groups.cbegin(); it != checks.groups.cend(); ++it)
        lines.append(qMakePair(groupCheckKey(it.key()), checkValue(it.value())));
    for (int a = 0; a < kAccounts; ++a) {
        for (int k = 0; k < kAccountParts; ++k) {
            if (checks.part[a][k])
                lines.append(qMakePair(accountCheckKey(a, k), checkValue(checks.accounts[a][k])));
        }
    }
    using KeyValue = QPair<QByteArray, QByteArray>;
    std::sort(lines.begin(), lines.end(), [](const KeyValue &x, const KeyValue &y) {
        return Ini::compareKeys(x.first.constData(), x.first.size(), y.first.constData(), y.first.size()) < 0;
    });
    QByteArray body;
    for (const auto &l : lines)
        body += l.first + '=' + l.second + '\n';
    body += QByteArray(kMarkCount) + '=' + QByteArray::number(file.count) + '\n';
    body += QByteArray(kMarkSum) + '=' + QByteArray::number(file.sum) + '\n';
    body += QByteArray(kMarkWhole) + "=1\n";
    return body;
}

} // namespace SettingsFile
