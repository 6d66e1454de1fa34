// The settings file as its writers write it, line by line.
#include "tproperty_form.h"
#include "tproperty.h"
#include "tproperty_file.h"
#include "iniform.h"

#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <cstring>
#include <memory>

namespace SettingsFile {

namespace {

bool hexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The mark's keys and their lengths.
struct MarkKey {
    const char *key;
    int len;
};
// The lengths leave out the terminating null. They are 3 and 5, the two markKey() lets through
// before it walks this table, so a key of another length needs that test changed too.
const MarkKey kMarkKeys[] = {{kMarkCount, 5}, {kMarkSum, 3}, {kMarkWhole, 5}};

// The unit's groups and the mark's, in the writers' order.
const QVector<QByteArray> &unitGroups()
{
    // Sorted once, at the first call, by the same byte order that the searches in unitGroup() and
    // groupAfter() compare with. Capitals sort before small letters, so "AUDIO" stands before
    // "AvcCaps" and "zzEND" comes last.
    static const QVector<QByteArray> groups = [] {
        QVector<QByteArray> g;
        for (int idx = 0; idx < IDX_PROP_COUNT; ++idx)
            g.append(QByteArray(TProperty::groupName(idx)));
        g.append(QByteArray(kMarkGroup));
        std::sort(g.begin(), g.end());
        return g;
    }();
    return groups;
}

// A key without its numbers: every "%5B...%5D" index and its last run of
// digits removed.
QByteArray withoutNumbers(const char *key, int keyLen)
{
    // The common key, without an index: the key but its last digits.
    if (!memchr(key, '%', size_t(keyLen))) {
        // "name04" gives end 6 and start 4, so "name"; a key with text after the digits, "cam3x",
        // gives end 4 and start 3, so "camx". Without a digit both reach 0 and the whole key is
        // returned.
        int end = keyLen;
        while (end > 0 && !(key[end - 1] >= '0' && key[end - 1] <= '9'))
            --end;
        int start = end;
        while (start > 0 && key[start - 1] >= '0' && key[start - 1] <= '9')
            --start;
        if (end == keyLen)
            return QByteArray(key, start);
        return QByteArray(key, start) + QByteArray::fromRawData(key + end, keyLen - end);
    }
    QByteArray out;
    out.reserve(keyLen);
    for (int i = 0; i < keyLen; ++i) {
        // In "a%5B3%5Db07" the index runs from the first '%' to the 'D', which leaves "ab07" and,
        // after the digits go, "ab". A "%5B" that is never closed is copied as it stands.
        if (i + 2 < keyLen && key[i] == '%' && key[i + 1] == '5' && (key[i + 2] == 'B' || key[i + 2] == 'b')) {
            const char *close = nullptr;
            for (int j = i + 3; j + 2 < keyLen && !close; ++j) {
                if (key[j] == '%' && key[j + 1] == '5' && (key[j + 2] == 'D' || key[j + 2] == 'd'))
                    close = key + j;
            }
            if (close) {
                // Puts i on the 'D' of the closing "%5D"; the loop's own step then moves past it.
                i = int(close - key) + 2;
                continue;
            }
        }
        out += key[i];
    }
    int end = out.size();
    while (end > 0 && !(out.at(end - 1) >= '0' && out.at(end - 1) <= '9'))
        --end;
    int start = end;
    while (start > 0 && out.at(start - 1) >= '0' && out.at(start - 1) <= '9')
        --start;
    return out.remove(start, end - start);
}

} // namespace

bool unitGroup(const QByteArray &name)
{
    const QVector<QByteArray> &g = unitGroups();
    return std::binary_search(g.cbegin(), g.cend(), name);
}

QByteArray groupAfter(const QByteArray &name)
{
    const QVector<QByteArray> &g = unitGroups();
    // The name need not be a group itself: a damaged one still gets the first group that sorts
    // after it. "PTZ" gives "PTZDRV".
    const auto at = std::upper_bound(g.cbegin(), g.cend(), name);
    return at == g.cend() ? QByteArray() : *at;
}

bool GroupKeys::writes(const QByteArray &group, const char *key, int keyLen) const
{
    const auto keys = m_keys.constFind(group);
    return keys != m_keys.cend() && keys->contains(QByteArray::fromRawData(key, keyLen));
}

bool GroupKeys::writesLike(const QByteArray &group, const char *key, int keyLen) const
{
    const auto like = m_like.constFind(group);
    return like != m_like.cend() && like->contains(withoutNumbers(key, keyLen));
}

bool GroupKeys::writtenAfter(const QByteArray &group, const char *key, int keyLen) const
{
    const auto last = m_last.constFind(QByteArray::fromRawData(key, keyLen));
    // One comparison is enough because m_last keeps the greatest group name for the key: if that
    // one does not sort after `group`, no other writer of the key does.
    return last != m_last.cend() && group < *last;
}

void GroupKeys::add(const QByteArray &group, const QByteArray &key)
{
    // A saver's keys come one group after another.
    if (!m_adding || m_addingGroup != group) {
        // Both sets are looked up anew at each change of group, since a new entry in a hash may
        // move the values the pointers stand on. The lookup creates a missing set, and from then
        // on listed() holds for the group.
        m_addingGroup = group;
        m_adding = &m_keys[group];
        m_addingLike = &m_like[group];
    }
    m_adding->insert(key);
    m_addingLike->insert(withoutNumbers(key.constData(), key.size()));
    // A new entry is empty and sorts before any group name, so the first group takes it. Names are
    // compared because keysWritten() adds groups in index order, where "OSD" precedes "DISPLAY".
    QByteArray &last = m_last[key];
    if (last < group)
        last = group;
}

bool intactHeader(const char *p, const Line &l)
{
    // headerForm() has to come before the searches: it ensures at least three bytes, so l.len - 2
    // cannot turn negative and become a huge size.
    return l.ended && writtenBytes(p, l.len) && headerForm(p, l.len) && !memchr(p + 1, '[', size_t(l.len - 2))
           && !memchr(p + 1, ']', size_t(l.len - 2));
}

bool headerPlace(const char *p, int len, bool afterEmpty)
{
    if (!afterEmpty || len == 0)
        return false;
    // "[POS" passes by its first byte, "POS]" for want of an '=', and "=5" by starting with one;
    // "id00=x" is a key line and fails.
    return p[0] == '[' || p[0] == '=' || !memchr(p, '=', size_t(len));
}

bool markKey(const char *key, int keyLen)
{
    // No mark key but the checks' is longer than five bytes, so a longer key is settled by its
    // prefix alone, with the first byte tested before the call.
    if (keyLen > kCheckPrefixLen)
        return key[0] == 'c' && checkKey(key, keyLen);
    // By the length first: a key line's key is seldom as short.
    if (keyLen != 3 && keyLen != 5)
        return false;
    for (const MarkKey &k : kMarkKeys) {
        if (keyLen == k.len && memcmp(key, k.key, size_t(k.len)) == 0)
            return true;
    }
    return false;
}

bool markKeyLine(const char *p, int len)
{
    // A check's key, up to its '='.
    if (len > kCheckPrefixLen && memcmp(p, kCheckPrefix, kCheckPrefixLen) == 0) {
        const char *eq = static_cast<const char *>(memchr(p, '=', size_t(len)));
        return eq && checkKey(p, int(eq - p));
    }
    // The '=' first, where a mark key's would stand.
    for (const MarkKey &k : kMarkKeys) {
        // The length test keeps p[k.len] inside the line. "count=12" has its '=' at 5 and matches;
        // "counter=1" has an 'e' there.
        if (len > k.len && p[k.len] == '=' && memcmp(p, k.key, size_t(k.len)) == 0)
            return true;
    }
    return false;
}

int escapeEnd(const char *p, int len, int at)
{
    if (at + 1 == len)
        return -1;
    switch (p[at + 1]) {
    case 'a':
    case 'b':
    case 'f':
    case 'n':
    case 'r':
    case 't':
    case 'v':
    case '"':
    case '\\':
        return at + 2;
    case '0':
        // The reader takes the digits after it into an octal escape.
        return at + 2 < len && hexDigit(p[at + 2]) ? -1 : at + 2;
    case 'x': {
        // Takes every hex digit that follows, as the reader would. "\x41" ends at 4 with two
        // digits; "\x12345" has five, so a raw digit has run into the escape and it is refused.
        int end = at + 2;
        while (end < len && hexDigit(p[end]))
            ++end;
        const int digits = end - at - 2;
        return digits == 0 || digits > 4 ? -1 : end;
    }
    default:
        // An octal escape, "\'", "\?" or a byte the reader drops.
        return -1;
    }
}

Quoting quotingOf(const char *p, int len)
{
    Quoting q;
    for (int i = 0; i < len; ++i) {
        switch (p[i]) {
        case '\\': {
            // The bytes escaped, a '"' too.
            const int end = escapeEnd(p, len, i);
            if (end < 0) {
                // escapeEnd() gives -1 both for a backslash that is the last byte and for an
                // unknown escape; the position tells them apart. The byte after the backslash is
                // skipped, so it is not judged as a quote, '=' or ';'.
                q.dangling = q.dangling || i + 1 == len;
                q.escape = q.escape || i + 1 < len;
                ++i;
            } else {
                i = end - 1;
            }
            break;
        }
        case '"':
            q.open = !q.open;
            break;
        case '=':
            q.equals = q.equals || !q.open;
            break;
        case ';':
            q.semicolon = q.semicolon || !q.open;
            break;
        default:
            break;
        }
    }
    return q;
}

// True exactly when quotingOf() would leave all its flags false, so a change to the rules of one
// belongs in the other. An empty value passes.
bool writtenValue(const char *p, int len)
{
    // quotingOf's judgement, ended at the first byte that settles it.
    bool open = false;
    for (int i = 0; i < len; ++i) {
        switch (p[i]) {
        case '\\': {
            const int end = escapeEnd(p, len, i);
            if (end < 0)
                return false;
            i = end - 1;
            break;
        }
        case '"':
            open = !open;
            break;
        case '=':
        case ';':
            if (!open)
                return false;
            break;
        default:
            break;
        }
    }
    return !open;
}

bool writtenRight(const char *p, int len)
{
    // The length picks the comparison, so no memcmp reads past the value. Case and blanks count:
    // "True" and "1 " are refused.
    switch (len) {
    case 1:
        return p[0] == '0' || p[0] == '1';
    case 4:
        return memcmp(p, "true", 4) == 0;
    case 5:
        return memcmp(p, "false", 5) == 0;
    default:
        return false;
    }
}

} // namespace SettingsFile

// The savers run on a store in memory for the unit's device; the report
// groups' counts (PTZ drivers, time zones, encoder tables) at their largest.
// The lists of the last device asked for are kept.
std::shared_ptr<const SettingsFile::GroupKeys> TProperty::keysWritten(const PropDevices &unit)
{
    static QMutex mutex;
    static PropDevices keptFor;
    static std::shared_ptr<const SettingsFile::GroupKeys> kept;
    // Held through the whole build, so a second caller waits and then finds the finished lists. A
    // caller's shared pointer keeps its lists alive after another device replaces `kept`.
    QMutexLocker lock(&mutex);
    // Compares raw bytes, padding included; a difference in padding alone merely builds the lists
    // again.
    if (kept && memcmp(&keptFor, &unit, sizeof unit) == 0)
        return kept;
    TProperty probe(QString(), &unit, nullptr);
    probe.m_ptzdrv.cnt = PROP_MAX_PTZDRV;
    probe.m_timezone.cnt = PROP_MAX_TIMEZONE;
    probe.m_avcCaps.num_vridx = DAL_AVC_MAX_VRIDX;
    probe.m_avcCaps.num_rridx = DAL_AVC_MAX_RRIDX;
    probe.m_avcCaps.num_nridx = DAL_AVC_MAX_NRIDX;
    probe.m_avcCaps.num_fidx = DAL_AVC_MAX_FIDX;
    auto keys = std::make_shared<SettingsFile::GroupKeys>();
    Ini::GroupLines lines;
    for (int idx = 0; idx < IDX_PROP_COUNT; ++idx) {
        const TPropGroup *info = groupInfo(idx);
        // A group passed over here gets no entry, so listed() is false for it.
        if (!info || !info->save)
            continue;
        lines.clear();
        // The saver's lines are collected in `lines`, cleared before each group so that the text
        // holds one group's keys. The pointer is taken back at once because `lines`, declared
        // after `probe`, is destroyed before it.
        probe.m_lines = &lines;
        (probe.*info->save)();
        probe.m_lines = nullptr;
        const QByteArray name(info->name);
        const QByteArray &text = lines.text();
        for (int pos = 0; pos < text.size();) {
            const SettingsFile::Line l = SettingsFile::lineAt(text, pos);
            pos = l.next;
            // The search may run on into later lines, so the '=' must also lie inside this one.
            // For "id00=ab" at 0 it is found at 4 and the key is "id00"; a line without '=' or
            // with an empty key adds nothing.
            const int eq = text.indexOf('=', l.start);
            if (eq > l.start && eq < l.start + l.len)
                keys->add(name, text.mid(l.start, eq - l.start));
        }
    }
    keptFor = unit;
    kept = keys;
    return kept;
}
