/*
 * Reads settings text once into an in-memory index and answers key look-ups from it without
 * building variants. parse() walks the lines, numbers the groups and hands each key to insert(),
 * which records the value as an offset and length into the kept text. Entries are found through a
 * hash table with linear probing, shared by all groups. A construct that parse() does not take
 * makes it return false, and find() then answers Other for every key. So parse() must succeed
 * before a look-up can yield a value.
 */
#include "iniplain.h"

#include <cstring>

namespace Ini {

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// What one line holds for the INI reader: where it ends for it (a ';'
// outside quotes starts a comment), its first '=' outside quotes, and
// whether it has quotes or escapes at all.  False when a quote or an escape
// carries the line past its end.
struct LineScan {
    const char *end;
    const char *equals;
    bool quotesOrEscapes;
};

bool scanLine(const char *p, const char *eol, LineScan *out)
{
    out->end = eol;
    out->equals = nullptr;
    out->quotesOrEscapes = false;
    bool inQuotes = false;
    for (const char *c = p; c < eol; ++c) {
        switch (*c) {
        case '\\':
            // Stepping over the escaped character keeps an escaped quote from toggling inQuotes
            // and an escaped ';' or '=' from counting.
            out->quotesOrEscapes = true;
            if (++c >= eol)
                return false;       // escapes the line break
            break;
        case '"':
            out->quotesOrEscapes = true;
            inQuotes = !inQuotes;
            break;
        case '=':
            if (!inQuotes && !out->equals)
                out->equals = c;
            break;
        case ';':
            // Inside quotes a ';' is part of the value. Outside, the line ends here for the
            // reader, so `a=1;x` gives the value "1" and an end short of eol, which parse() later
            // uses to mark the entry as not plain.
            if (!inQuotes) {
                out->end = c;
                return true;
            }
            break;
        default:
            break;
        }
    }
    return !inQuotes;
}

} // namespace

uint PlainFile::hashOf(int section, const char *key, int len)
{
    // The group index goes into the seed, so the same key in two groups normally starts probing at
    // different slots.
    uint h = 2166136261u ^ uint(section);
    for (int i = 0; i < len; ++i) {
        h ^= uchar(key[i]);
        h *= 16777619u;
    }
    return h;
}

// Returns the slot holding the key, or the free slot where it would go. The table must be
// non-empty, with a power-of-two size for the mask to work, and the loop ends only because
// insert() keeps at least half the slots free.
int PlainFile::slotOf(uint hash, int section, const char *key, int len) const
{
    const int mask = m_slots.size() - 1;
    for (int s = int(hash) & mask;; s = (s + 1) & mask) {
        const int e = m_slots.at(s);
        if (e < 0)
            return s;
        const Entry &x = m_entries.at(e);
        if (x.hash == hash && x.section == section && x.keyLen == len
            && memcmp(m_keys.constData() + x.key, key, size_t(len)) == 0)
            return s;
    }
}

void PlainFile::grow()
{
    QVector<int> slots(m_slots.isEmpty() ? 1024 : m_slots.size() * 2, -1);
    m_slots.swap(slots);
    const int mask = m_slots.size() - 1;
    // Slots depend on the table size, so every entry is placed again. The stored hashes suffice:
    // entries are already distinct, so no keys need comparing.
    for (int e = 0; e < m_entries.size(); ++e) {
        int s = int(m_entries.at(e).hash) & mask;
        while (m_slots.at(s) >= 0)
            s = (s + 1) & mask;
        m_slots[s] = e;
    }
}

void PlainFile::insert(int section, const char *key, int keyLen, int value, int valueLen, bool plain)
{
    // Growing comes before the slot is sought, since it moves slots. With 1024 slots, 512 entries
    // fit; the next insert tests 513 * 2 = 1026 > 1024 and doubles the table.
    if ((m_entries.size() + 1) * 2 > m_slots.size())
        grow();
    const uint hash = hashOf(section, key, keyLen);
    const int s = slotOf(hash, section, key, keyLen);
    const int e = m_slots.at(s);
    if (e >= 0) {
        // A key given twice: the later line holds.
        Entry &x = m_entries[e];
        x.value = value;
        x.valueLen = valueLen;
        x.plain = plain;
        return;
    }
    const int at = m_keys.size();
    m_keys.append(key, keyLen);
    m_slots[s] = m_entries.size();
    m_entries.append(Entry{hash, section, at, keyLen, value, valueLen, plain});
}

bool PlainFile::parse(const QByteArray &text)
{
    // Stays false on every early return, whatever was collected by then.
    m_ok = false;
    m_text = text;
    m_keys.clear();
    m_keys.reserve(text.size() / 2);
    m_sections.clear();
    m_sections.append(QByteArray());    // the keys before any group header
    m_entries.clear();
    m_slots.clear();
    const char *const begin = m_text.constData();
    const char *const end = begin + m_text.size();
    // Line breaks are LF alone here; a byte order mark changes the text's
    // encoding for the INI reader.
    if (memchr(begin, '\r', size_t(end - begin)) || m_text.startsWith("\xef\xbb\xbf"))
        return false;
    char key[256];
    int section = 0;
    for (const char *p = begin; p < end;) {
        const char *eol = static_cast<const char *>(memchr(p, '\n', size_t(end - p)));
        if (!eol)
            eol = end;
        const char *q = p;
        // Set before any `continue`, so skipped lines still advance. After a last line without a
        // line feed, p passes end and the loop stops.
        p = eol + 1;
        while (q < eol && isBlank(*q))
            ++q;
        if (q == eol || *q == ';')
            continue;
        LineScan line;
        if (!scanLine(q, eol, &line))
            return false;
        if (*q == '[') {
            if (line.quotesOrEscapes || line.end != eol)
                return false;
            const char *close = static_cast<const char *>(memchr(q, ']', size_t(eol - q)));
            if (!close)
                return false;
            const QByteArray name = QByteArray(q + 1, int(close - q - 1)).trimmed();
            if (name.contains('%') || name.contains('\\') || name.contains('/') || qstricmp(name.constData(), "general") == 0)
                return false;
            // A group whose header appears again goes on under its first index, so its keys join
            // the earlier ones.
            section = m_sections.indexOf(name);
            if (section < 0) {
                section = m_sections.size();
                m_sections.append(name);
            }
            continue;
        }
        // A line without '=' is no setting.
        if (!line.equals)
            continue;
        const char *keyEnd = line.equals;
        while (keyEnd > q && isBlank(keyEnd[-1]))
            --keyEnd;
        int keyLen = 0;
        for (const char *c = q; c < keyEnd; ++c) {
            char ch = *c;
            if (ch == '"' || ch == '\\' || ch == '/')
                return false;
            if (ch == '%') {
                // Both digits must lie inside the key. "%41" gives 4 * 16 + 1 = 65, 'A', while
                // "%U0041" fails on 'U' and the whole file is refused.
                const int hi = c + 2 < keyEnd ? hexValue(c[1]) : -1;
                const int lo = hi >= 0 ? hexValue(c[2]) : -1;
                if (lo < 0)
                    return false;
                ch = char(hi * 16 + lo);
                if (ch == '/')
                    return false;
                c += 2;
            }
            if (keyLen >= int(sizeof key))
                return false;
            key[keyLen++] = ch;
        }
        const char *v = line.equals + 1;
        const char *vEnd = line.end;
        while (v < vEnd && isBlank(*v))
            ++v;
        while (vEnd > v && isBlank(vEnd[-1]))
            --vEnd;
        // Blanks are already trimmed here, so '@' is tested on the value's real first character.
        // An empty value is plain.
        const bool plain = line.end == eol && !line.quotesOrEscapes && (v == vEnd || *v != '@')
                           && !memchr(v, ',', size_t(vEnd - v));
        insert(section, key, keyLen, int(v - begin), int(vEnd - v), plain);
    }
    m_ok = true;
    return true;
}

int PlainFile::section(const char *name) const
{
    // Index 0 holds the keys before any header and is never returned by name.
    for (int i = 1; i < m_sections.size(); ++i) {
        if (m_sections.at(i) == name)
            return i;
    }
    return -1;
}

void PlainFile::KeyDigest::add(const char *key, int len)
{
    // FNV-1a, then a 64-bit mix, so that sums of different key sets do
    // not meet by their structure.
    quint64 h = 14695981039346656037ull;
    for (int i = 0; i < len; ++i) {
        h ^= uchar(key[i]);
        h *= 1099511628211ull;
    }
    h ^= h >> 30;
    h *= 0xbf58476d1ce4e5b9ull;
    h ^= h >> 27;
    h *= 0x94d049bb133111ebull;
    h ^= h >> 31;
    // Addition wraps modulo 2^64 and does not depend on order, so keys may be added in any
    // sequence.
    ++count;
    sum += h;
}

bool PlainFile::KeyDigest::add(const QString &key)
{
    char buf[256];
    const int len = key.size();
    // A refused key leaves the digest unchanged, since the bytes are hashed only after all
    // characters pass.
    if (len > int(sizeof buf))
        return false;
    for (int i = 0; i < len; ++i) {
        const ushort u = key.at(i).unicode();
        if (u > 0xFF || u == '/')
            return false;
        buf[i] = char(u);
    }
    add(buf, len);
    return true;
}

QVector<PlainFile::KeyDigest> PlainFile::keysBySection() const
{
    // Indexes match those section() returns. A group without keys keeps a zero digest, and a
    // repeated key counts once because insert() overwrites its entry.
    QVector<KeyDigest> out(m_sections.size());
    for (const Entry &e : m_entries)
        out[e.section].add(m_keys.constData() + e.key, e.keyLen);
    return out;
}

PlainFile::Found PlainFile::find(int section, const QString &key, const char **value, int *size) const
{
    if (!m_ok)
        return Other;
    const int len = key.size();
    if (len == 0 || len > 255)
        return Other;
    char buf[256];
    const QChar *k = key.constData();
    for (int i = 0; i < len; ++i) {
        const ushort u = k[i].unicode();
        if (u == '/')
            return Other;
        if (u > 0xFF)
            return Missing;     // the file's keys are 8-bit
        buf[i] = char(u);
    }
    // A file without keys never allocated slots, and slotOf() cannot probe an empty table.
    if (section < 0 || m_slots.isEmpty())
        return Missing;
    const int e = m_slots.at(slotOf(hashOf(section, buf, len), section, buf, len));
    if (e < 0)
        return Missing;
    const Entry &x = m_entries.at(e);
    // `value` and `size` are left untouched here, as on every result but Plain.
    if (!x.plain)
        return Other;
    *value = m_text.constData() + x.value;
    *size = x.valueLen;
    return Plain;
}

} // namespace Ini
