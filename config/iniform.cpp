/*
 * Holds an INI file as sorted groups of ready-written lines, so that a change to one group leaves
 * the bytes of the others alone. FileForm::parse() takes a file in only when its lines stand in
 * the writer's own form and order, and text() puts the same bytes together again. A saver fills a
 * GroupLines through add(), which encodes with appendKey() and appendValue(); setGroup() then puts
 * those lines in place of a group's or merges them into it. The merge and the comparison rest on
 * the order parse() checks: groups by name, keys by the codes they stand for, no key twice.
 */
#include "iniform.h"

#include "iniplain.h"

#include <QVarLengthArray>

#include <algorithm>
#include <cstring>

namespace Ini {

namespace {

const char kHex[] = "0123456789ABCDEF";
const char kHexLower[] = "0123456789abcdef";

// Written as they stand in keys and group names.
bool isPlainKeyChar(uint c)
{
    // '%' and '=' are not among these, so in a written key a '%' starts an escape and the first
    // '=' of a line ends the key.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-'
           || c == '.';
}

bool isHexDigit(uint c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// "\x" and the code in lower-case hex digits, as few as it takes.
void appendHexEscape(QByteArray &out, uint c)
{
    // Eight digits hold a 32-bit code. They come out lowest first and are added back to front:
    // 0xe9 gives '9', then 'e', and so "\xe9". The do loop gives a code of 0 its one digit.
    char buf[8];
    int n = 0;
    do {
        buf[n++] = kHexLower[c & 15];
        c >>= 4;
    } while (c);
    out += '\\';
    out += 'x';
    while (n > 0)
        out += buf[--n];
}

// A text value as the writer takes it: a NUL makes it a typed value, a
// leading '@' is doubled.
void appendString(QByteArray &out, const QString &s)
{
    // The NUL is tested first, so a text with both a NUL and a leading '@' is wrapped in
    // "@String(" and its '@' is not doubled. Without a NUL, "@home" goes out as "@@home".
    if (s.contains(QChar(0))) {
        const QString typed = QLatin1String("@String(") + s + QLatin1Char(')');
        appendText(out, typed.constData(), typed.size());
    } else if (s.startsWith(QLatin1Char('@'))) {
        const QString doubled = QLatin1Char('@') + s;
        appendText(out, doubled.constData(), doubled.size());
    } else {
        appendText(out, s.constData(), s.size());
    }
}

// A key as it stands in a line the writer wrote: plain characters and
// "%XX" (upper-case digits) for every other byte but '/'.
bool isWrittenKey(const char *k, const char *end)
{
    if (k == end)
        return false;
    for (; k < end; ++k) {
        if (isPlainKeyChar(uchar(*k)))
            continue;
        // An escape is '%' and two digits, so three bytes must be left before k[1] and k[2] are
        // read.
        if (*k != '%' || end - k < 3)
            return false;
        const int hi = hexValue(k[1]);
        const int lo = hexValue(k[2]);
        if (hi < 0 || lo < 0 || (k[1] >= 'a' && k[1] <= 'f') || (k[2] >= 'a' && k[2] <= 'f'))
            return false;
        const uint c = uint(hi * 16 + lo);
        // The writer leaves plain characters bare, so "%41" for 'A' is refused while "%20" for a
        // space passes.
        if (isPlainKeyChar(c) || c == '/')
            return false;
        k += 2;
    }
    return true;
}

// A value as it stands in a line the writer wrote for the text the reader
// makes of it.
bool isWrittenValue(const char *v, const char *end)
{
    if (v == end)
        return true;
    // Quick test for a value that needs neither quotes nor escapes. Failing it refuses nothing
    // yet; the value then goes through the round trip below. end[-1] may be read because the empty
    // value has already returned.
    bool plain = *v != ' ' && *v != '@' && end[-1] != ' ';
    for (const char *c = v; plain && c < end; ++c) {
        const uchar ch = uchar(*c);
        plain = ch >= 0x20 && ch < 0x7f && ch != '"' && ch != ';' && ch != ',' && ch != '=' && ch != '\\';
    }
    if (plain)
        return true;
    // Read it back as the writer's form, then write it again: the same
    // bytes, or the reader takes it otherwise.
    QVarLengthArray<ushort, 256> text;
    const char *p = v;
    const char *q = end;
    // Quotes that are needless or lacking show in the comparison at the end: abc in quotes is
    // written again without them and a bare a;b with them, so both come out different and are
    // refused.
    if (q - p >= 2 && *p == '"' && q[-1] == '"') {
        ++p;
        --q;
    }
    while (p < q) {
        const char c = *p++;
        if (c != '\\') {
            text.append(uchar(c));
            continue;
        }
        if (p >= q)
            return false;
        switch (*p++) {
        case 'a': text.append('\a'); break;
        case 'b': text.append('\b'); break;
        case 'f': text.append('\f'); break;
        case 'n': text.append('\n'); break;
        case 'r': text.append('\r'); break;
        case 't': text.append('\t'); break;
        case 'v': text.append('\v'); break;
        case '"': text.append('"'); break;
        case '\\': text.append('\\'); break;
        case 'x': {
            uint code = 0;
            int digits = 0;
            // Takes all the hex digits that follow, as the writer escapes a hex digit that comes
            // right after a numeric escape. The limit is tested after each digit, so `code` cannot
            // overflow on a long run.
            for (; p < q && hexValue(*p) >= 0; ++p, ++digits) {
                code = code * 16 + uint(hexValue(*p));
                if (code > 0xffff)
                    return false;
            }
            // A NUL makes a typed value.
            if (digits == 0 || code == 0)
                return false;
            text.append(ushort(code));
            break;
        }
        // "\0", the way appendText() writes a NUL, ends here as well.
        default:
            return false;
        }
    }
    // A text starting with '@' is a typed value unless the '@' is doubled.
    if (!text.isEmpty() && text[0] == '@' && (text.size() < 2 || text[1] != '@'))
        return false;
    QByteArray again;
    appendText(again, reinterpret_cast<const QChar *>(text.constData()), text.size());
    return again.size() == end - v && memcmp(again.constData(), v, size_t(end - v)) == 0;
}

// One key line: the key, up to the first '=', and the whole line with its
// '\n'.
struct Span {
    // Points into a group's body or a GroupLines' text, which must stay alive and unchanged while
    // the span is in use.
    const char *line;
    int keyLen;
    int lineLen;
};

int compareKeys(const Span &a, const Span &b)
{
    // The qualified name is needed: inside this namespace the plain one finds the overload for
    // spans, which hides the outer function.
    return Ini::compareKeys(a.line, a.keyLen, b.line, b.keyLen);
}

uint lineHash(const char *p, int len)
{
    uint h = 2166136261u;
    for (int i = 0; i < len; ++i) {
        h ^= uchar(p[i]);
        h *= 16777619u;
    }
    return h;
}

// Expects a body of whole key lines, as parse() and setGroup() store them: with a line lacking '='
// or '\n' a search would give null, and the lengths taken from it would be meaningless.
void splitLines(const QByteArray &body, QVector<Span> *out)
{
    const char *p = body.constData();
    const char *end = p + body.size();
    while (p < end) {
        const char *eol = static_cast<const char *>(memchr(p, '\n', size_t(end - p)));
        const char *eq = static_cast<const char *>(memchr(p, '=', size_t(eol - p)));
        out->append(Span{p, int(eq - p), int(eol + 1 - p)});
        p = eol + 1;
    }
}

} // namespace

// Magnitude and sign come apart, so that the lowest qlonglong can be written too. The digits fill
// the buffer from its end; the longest result is 20 digits, or 19 and a '-', and 0 still gives
// "0".
void appendDecimal(QByteArray &out, qulonglong u, bool negative)
{
    char buf[24];
    int n = int(sizeof buf);
    do {
        buf[--n] = char('0' + u % 10);
        u /= 10;
    } while (u);
    if (negative)
        buf[--n] = '-';
    out.append(buf + n, int(sizeof buf) - n);
}

// Compares two written keys by the keys they stand for, as the INI layer
// orders them (by character codes).
int compareKeys(const char *a, int aLen, const char *b, int bLen)
{
    int i = 0;
    int j = 0;
    while (i < aLen && j < bLen) {
        uint ca = uchar(a[i]);
        uint cb = uchar(b[j]);
        if (ca == '%' && i + 2 < aLen) {
            // The decoded code decides, not the written byte: "%7E" stands for '~' (126) and sorts
            // after "a" (97), though '%' itself (37) is below it.
            ca = uint(hexValue(a[i + 1]) * 16 + hexValue(a[i + 2]));
            i += 2;
        }
        if (cb == '%' && j + 2 < bLen) {
            cb = uint(hexValue(b[j + 1]) * 16 + hexValue(b[j + 2]));
            j += 2;
        }
        if (ca != cb)
            return ca < cb ? -1 : 1;
        ++i;
        ++j;
    }
    // When one key is the beginning of the other, the shorter comes first.
    return i < aLen ? 1 : (j < bLen ? -1 : 0);
}

void appendKey(QByteArray &out, const QChar *key, int len)
{
    // The common key, of plain characters only, is copied at once.
    char plain[128];
    // Stops at the first character that needs an escape, or when the buffer is full; the loop
    // below goes on from `n`. "my key" is thus "my" copied at once, then "%20", then "key" one by
    // one.
    int n = 0;
    while (n < len && n < int(sizeof plain) && isPlainKeyChar(key[n].unicode())) {
        plain[n] = char(key[n].unicode());
        ++n;
    }
    if (n > 0)
        out.append(plain, n);
    for (int i = n; i < len; ++i) {
        uint c = key[i].unicode();
        if (c == '/') {
            out += '\\';
        } else if (isPlainKeyChar(c)) {
            out += char(c);
        } else if (c <= 0xff) {
            out += '%';
            out += kHex[c / 16];
            out += kHex[c % 16];
        } else {
            out += "%U";
            // Filled from the last digit back with leading zeros, always four of them: U+0416
            // gives "%U0416".
            char digits[4];
            for (int d = 3; d >= 0; --d) {
                digits[d] = kHex[c % 16];
                c /= 16;
            }
            out.append(digits, 4);
        }
    }
}

void appendText(QByteArray &out, const QChar *text, int len)
{
    // Printable ASCII without quotes or backslashes stands as it is, in
    // quotes where the rule below wants them.
    char plain[256];
    if (len <= int(sizeof plain)) {
        bool quote = false;
        int n = 0;
        for (; n < len; ++n) {
            const uint c = text[n].unicode();
            if (c < 0x20 || c > 0x7e || c == '"' || c == '\\')
                break;
            quote = quote || c == ';' || c == ',' || c == '=';
            plain[n] = char(c);
        }
        // After a break nothing has been added to `out` yet, so the longer way below can start
        // over at the first character. An empty text ends here and adds nothing.
        if (n == len) {
            quote = quote || (len > 0 && (plain[0] == ' ' || plain[len - 1] == ' '));
            if (quote)
                out += '"';
            if (len > 0)
                out.append(plain, len);
            if (quote)
                out += '"';
            return;
        }
    }
    // `out` may already hold other text, in add() the key and '=', so the test for outer spaces
    // and the opening quote go by this position and not by 0.
    const int start = out.size();
    bool quotes = false;
    bool escapeHexDigit = false;
    for (int i = 0; i < len; ++i) {
        const uint c = text[i].unicode();
        if (c == ';' || c == ',' || c == '=')
            quotes = true;
        // A digit right after a numeric escape would be read as part of it.
        if (escapeHexDigit && isHexDigit(c)) {
            // The flag stays set, as this is a numeric escape too: U+00E9 followed by "bcz" gives
            // "\xe9\x62\x63z", where the 'z' is no hex digit and clears it.
            appendHexEscape(out, c);
            continue;
        }
        escapeHexDigit = false;
        switch (c) {
        case '\0':
            out += "\\0";
            escapeHexDigit = true;
            break;
        case '\a': out += "\\a"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\v': out += "\\v"; break;
        case '"':
        case '\\':
            out += '\\';
            out += char(c);
            break;
        default:
            if (c <= 0x1f || c >= 0x7f) {
                appendHexEscape(out, c);
                escapeHexDigit = true;
            } else {
                out += char(c);
            }
        }
    }
    // The need for quotes is known only after the last character, so the opening one is inserted
    // afterwards.
    if (quotes || (start < out.size() && (out.at(start) == ' ' || out.at(out.size() - 1) == ' '))) {
        out.insert(start, '"');
        out += '"';
    }
}

bool appendValue(QByteArray &out, const QVariant &value)
{
    switch (value.userType()) {
    case QMetaType::Int:
    case QMetaType::LongLong: {
        // Read in place: a conversion through the variant costs more than
        // the writing.
        const qlonglong v = value.userType() == QMetaType::Int ? *static_cast<const int *>(value.constData())
                                                               : *static_cast<const qlonglong *>(value.constData());
        // The unsigned subtraction wraps to the magnitude: for -5 it is 0 - (2^64 - 5) = 5.
        // Negating `v` itself would overflow for the lowest value.
        appendDecimal(out, v < 0 ? 0ULL - qulonglong(v) : qulonglong(v), v < 0);
        return true;
    }
    case QMetaType::UInt:
        appendDecimal(out, *static_cast<const uint *>(value.constData()), false);
        return true;
    case QMetaType::ULongLong:
        appendDecimal(out, *static_cast<const qulonglong *>(value.constData()), false);
        return true;
    case QMetaType::Bool:
        out += *static_cast<const bool *>(value.constData()) ? "true" : "false";
        return true;
    case QMetaType::Double:
    case QMetaType::QString:
        appendString(out, value.toString());
        return true;
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        // Each byte becomes the character of the same code, so 0xff is written "\xff".
        // appendText() is called directly, since appendString() would double the '@' that marks
        // the type.
        const QString typed = QLatin1String("@ByteArray(") + QLatin1String(bytes.constData(), bytes.size())
                              + QLatin1Char(')');
        appendText(out, typed.constData(), typed.size());
        return true;
    }
    default:
        return false;
    }
}

void GroupLines::clear()
{
    m_text.resize(0);
    m_lines.resize(0);
}

// Appends "key=value\n" and notes where it lies, in offsets, as m_text may move when it grows.
// "Vol" with 5 as the first line gives start 0, key length 3 and end 6. A key added twice is kept
// twice here; setGroup() lets the later one win.
bool GroupLines::add(const QString &key, const QVariant &value)
{
    if (key.isEmpty() || key.contains(QLatin1Char('/')))
        return false;
    const int start = m_text.size();
    appendKey(m_text, key.constData(), key.size());
    const int keyLen = m_text.size() - start;
    m_text += '=';
    if (!appendValue(m_text, value)) {
        // Takes back the key and '=' already written, so that m_text holds whole lines only.
        m_text.truncate(start);
        return false;
    }
    m_text += '\n';
    m_lines.append(Line{start, keyLen, m_text.size()});
    return true;
}

// False leaves the groups read so far in m_sections, so the form stands for the file only after
// true. An empty text is accepted as a form without groups.
bool FileForm::parse(const QByteArray &text)
{
    m_sections.clear();
    const char *p = text.constData();
    const char *const end = p + text.size();
    while (p < end) {
        // Groups are separated by one empty line.
        if (!m_sections.isEmpty()) {
            if (*p != '\n')
                return false;
            // At least one more group must follow the empty line: at the end of the text the
            // search below finds nothing and the file is refused.
            ++p;
        }
        const char *eol = static_cast<const char *>(memchr(p, '\n', size_t(end - p)));
        if (!eol || eol - p < 3 || *p != '[' || eol[-1] != ']')
            return false;
        // The brackets are left out: "[net]" is five bytes long and its name three.
        const QByteArray name(p + 1, int(eol - p - 2));
        for (char c : name) {
            if (!isPlainKeyChar(uchar(c)))
                return false;
        }
        // Groups in order of their names, keys in order within a group.
        if (name.compare("general", Qt::CaseInsensitive) == 0
            || (!m_sections.isEmpty() && !(m_sections.last().name < name)))
            return false;
        p = eol + 1;
        const char *const body = p;
        const char *lastKey = nullptr;
        int lastKeyLen = 0;
        while (p < end && *p != '\n') {
            eol = static_cast<const char *>(memchr(p, '\n', size_t(end - p)));
            if (!eol)
                return false;
            const char *eq = static_cast<const char *>(memchr(p, '=', size_t(eol - p)));
            if (!eq || !isWrittenKey(p, eq) || !isWrittenValue(eq + 1, eol)
                || (lastKey && compareKeys(lastKey, lastKeyLen, p, int(eq - p)) >= 0))
                return false;
            // The next key must be greater than this one; an equal one is refused too, so a parsed
            // body holds each key once.
            lastKey = p;
            lastKeyLen = int(eq - p);
            p = eol + 1;
        }
        // The writer writes no group without keys.
        if (p == body)
            return false;
        m_sections.append(Section{name, QByteArray(body, int(p - body))});
    }
    return true;
}

QByteArray FileForm::text() const
{
    int size = 0;
    // The 4 are the two brackets, the '\n' after them and the empty line between groups.
    for (const Section &s : m_sections)
        size += s.name.size() + s.body.size() + 4;
    QByteArray out;
    out.reserve(size);
    for (const Section &s : m_sections) {
        if (!out.isEmpty())
            out += '\n';
        out += '[';
        out += s.name;
        out += "]\n";
        out += s.body;
    }
    return out;
}

int FileForm::indexOf(const char *name) const
{
    for (int i = 0; i < m_sections.size(); ++i) {
        if (m_sections.at(i).name == name)
            return i;
    }
    return -1;
}

// `key` and `value` are compared as bytes, so they must be given in their written form, with the
// escapes and quotes the writer would use.
bool FileForm::holds(const char *name, const char *key, const char *value) const
{
    const int s = indexOf(name);
    if (s < 0)
        return false;
    const QByteArray line = QByteArray(key) + '=' + value + '\n';
    const QByteArray &body = m_sections.at(s).body;
    for (int at = body.indexOf(line); at >= 0; at = body.indexOf(line, at + 1)) {
        // A hit counts only at the start of a line: "Port=80" is also found inside "HttpPort=80".
        // The '\n' at the end of `line` keeps it from matching "Port=800".
        if (at == 0 || body.at(at - 1) == '\n')
            return true;
    }
    return false;
}

bool FileForm::samePermuted(const QByteArray &body, const GroupLines &lines)
{
    // The body's lines, each key once, in a table by their hash; each of
    // `lines` must meet a line of its own there.
    const int n = lines.m_lines.size();
    // A power of two lets the mask below stand for a modulo, and twice the number of lines leaves
    // empty slots, at which each probe ends. For 20 lines it grows 16, 32, 64.
    int buckets = 16;
    while (buckets < 2 * n)
        buckets *= 2;
    struct Slot {
        const char *line = nullptr;
        int len = 0;
        uint hash = 0;
        bool met = false;
    };
    QVarLengthArray<Slot, 1024> table(buckets);
    const char *p = body.constData();
    const char *const end = p + body.size();
    int count = 0;
    while (p < end) {
        const char *eol = static_cast<const char *>(memchr(p, '\n', size_t(end - p)));
        // Stopping at more than `n` lines also keeps the table at most half full.
        if (!eol || ++count > n)
            return false;
        const int len = int(eol + 1 - p);
        const uint h = lineHash(p, len);
        int i = int(h) & (buckets - 1);
        while (table[i].line)
            i = (i + 1) & (buckets - 1);
        table[i].line = p;
        table[i].len = len;
        table[i].hash = h;
        p = eol + 1;
    }
    if (count != n)
        return false;
    for (const GroupLines::Line &l : lines.m_lines) {
        const char *line = lines.m_text.constData() + l.start;
        const int len = l.end - l.start;
        const uint h = lineHash(line, len);
        int i = int(h) & (buckets - 1);
        for (;; i = (i + 1) & (buckets - 1)) {
            Slot &slot = table[i];
            if (!slot.line)
                return false;
            // A slot is used up once met, so two equal lines in `lines` cannot both pass for one
            // line of the body. The hash and length only save work; memcmp decides.
            if (!slot.met && slot.hash == h && slot.len == len && memcmp(slot.line, line, size_t(len)) == 0) {
                slot.met = true;
                break;
            }
        }
    }
    return true;
}

// Puts `lines` into the group `name`: with `replace` they become the whole group, otherwise keys
// they do not name keep their old lines. True means that the text changed, and only then are *was
// and *now filled in.
bool FileForm::setGroup(const char *name, const GroupLines &lines, bool replace, QByteArray *was, QByteArray *now)
{
    int s = 0;
    // Stops at the group itself or at the place where a new one keeps the names in order, which
    // the insertion below uses.
    while (s < m_sections.size() && m_sections.at(s).name < name)
        ++s;
    const bool found = s < m_sections.size() && m_sections.at(s).name == name;
    // This copy keeps the old bytes in place for the spans that point into them during the merge.
    const QByteArray old = found ? m_sections.at(s).body : QByteArray();
    if (found && old == lines.m_text)
        return false;
    // The same lines in another order (a saver's order is its own) make
    // the same text.
    if (found && replace && old.size() == lines.m_text.size() && samePermuted(old, lines))
        return false;

    QVector<Span> set;
    set.reserve(lines.m_lines.size());
    bool ordered = true;
    for (const GroupLines::Line &l : lines.m_lines) {
        set.append(Span{lines.m_text.constData() + l.start, l.keyLen, l.end - l.start});
        // Strictly rising keys only, so a key set twice also counts as out of order and goes
        // through the sorting below.
        ordered = ordered && (set.size() < 2 || compareKeys(set.at(set.size() - 2), set.last()) < 0);
    }
    QByteArray body;
    if (ordered && (replace || old.isEmpty())) {
        body = lines.m_text;
    } else {
        // The keys in order; a key set twice takes its last value.
        if (!ordered) {
            // The sort must be stable: equal keys keep the order they were added in, so the last
            // of them is the one that stays. B=1, A=2, B=3 is sorted to A=2, B=1, B=3 and shrinks
            // to A=2, B=3.
            std::stable_sort(set.begin(), set.end(), [](const Span &a, const Span &b) { return compareKeys(a, b) < 0; });
            int n = 0;
            for (int i = 0; i < set.size(); ++i) {
                if (n > 0 && compareKeys(set.at(n - 1), set.at(i)) == 0)
                    set[n - 1] = set.at(i);
                else
                    set[n++] = set.at(i);
            }
            set.resize(n);
        }
        // Inside this block `was` means the old lines and hides the parameter. With `replace` it
        // stays empty, and the merge just copies `set`.
        QVector<Span> was;
        if (!replace)
            splitLines(old, &was);
        body.reserve(old.size() + lines.m_text.size());
        int i = 0;
        int j = 0;
        while (i < was.size() || j < set.size()) {
            // Negative takes the old line, positive the new one; 0 takes the new line and steps
            // past both. Old A=1, C=3 with B=2, C=4 gives A=1, B=2, C=4. A list that has run out
            // leaves the choice to the other.
            const int c = i == was.size() ? 1 : (j == set.size() ? -1 : compareKeys(was.at(i), set.at(j)));
            const Span &line = c < 0 ? was.at(i) : set.at(j);
            body.append(line.line, line.lineLen);
            if (c <= 0)
                ++i;
            if (c >= 0)
                ++j;
        }
    }
    // Covers a merge that sets the values already there, and an empty `lines` for a group that
    // does not exist, so no empty group is inserted.
    if (body == old)
        return false;
    if (was)
        *was = old;
    if (now)
        *now = body;
    // A group left without lines is removed, as parse() refuses a group without keys.
    if (!found)
        m_sections.insert(s, Section{QByteArray(name), body});
    else if (body.isEmpty())
        m_sections.remove(s);
    else
        m_sections[s].body = body;
    return true;
}

} // namespace Ini
