// The remote client's command packets: every length, text and number is
// checked before anything is read from it or done with it.
#include "tdvrapi-remote-packet.h"

#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace Remote {

// The folder that the settings files of OK and APPLY must lie in; uploadName takes it off the
// front of a path.
const char UploadDir[] = DAL_NET_UPLOAD_DIR;

namespace {

// ---- reading the payload ----

// The payload as received: reads never leave it.
class Payload
{
public:
    // Holds only a pointer to the received bytes, which must outlive it. The length given here has
    // to be checked against what was received beforehand.
    Payload(const unsigned char *p, int n) : m_p(p), m_n(n) {}
    int size() const { return m_n; }
    // Compares with what is left after off rather than adding off and n, which could overflow. In
    // a payload of 12 bytes, 4 from offset 8 fit and 5 do not.
    bool has(int off, int n) const { return off >= 0 && n >= 0 && off <= m_n && n <= m_n - off; }
    // Big-endian word at byte off; the caller has checked the length.
    int word(int off) const
    {
        const unsigned char *b = m_p + off;
        // The bytes are shifted as unsigned, since a first byte of 0x80 or more would reach the
        // sign bit. Four bytes of 0xff give -1, the "all cameras" value.
        return int((unsigned(b[0]) << 24) | (unsigned(b[1]) << 16) | (unsigned(b[2]) << 8) | unsigned(b[3]));
    }
    const unsigned char *at(int off) const { return m_p + off; }
    // The text from byte off: it must end with a NUL before the payload
    // does and be at most max bytes long.
    bool text(int off, int max, std::string *out) const
    {
        if (!has(off, 1))
            return false;
        // The search ends with the payload, so a text without a NUL is refused rather than read
        // on.
        const void *nul = memchr(m_p + off, 0, size_t(m_n - off));
        if (!nul)
            return false;
        const size_t len = size_t(static_cast<const unsigned char *>(nul) - (m_p + off));
        if (len > size_t(max))
            return false;
        out->assign(reinterpret_cast<const char *>(m_p + off), len);
        return true;
    }

private:
    const unsigned char *m_p;
    int m_n;
};

// ---- writing the reply ----

class Reply
{
public:
    // The length is reset at once, so a caller's old length cannot go out on a path that writes
    // nothing. A null reply is allowed: every put then fails without effect.
    explicit Reply(NetReply *r) : m_r(r) { if (m_r) m_r->len = 0; }
    bool given() const { return m_r != nullptr; }
    bool put(const void *data, int n)
    {
        // The room left is compared, so the sum cannot overflow, and a block that does not fit is
        // left out whole.
        if (!m_r || n < 0 || n > ReplyMax - m_r->len)
            return false;
        memcpy(m_r->buf + m_r->len, data, size_t(n));
        m_r->len += n;
        return true;
    }
    bool putByte(int v) { const unsigned char b = (unsigned char)v; return put(&b, 1); }
    bool putWord(int v)
    {
        const unsigned u = unsigned(v);
        const unsigned char b[4] = {(unsigned char)(u >> 24), (unsigned char)(u >> 16),
                                    (unsigned char)(u >> 8), (unsigned char)u};
        return put(b, 4);
    }
    // A refused packet: whatever was written goes; the answer is nothing,
    // or the word set by refuseWith.
    void refuseWith(int w)
    {
        m_refusal = w;
        m_refusalWord = true;
    }
    // Returns the handler's failure value, so a command can refuse in one statement. Emptying the
    // reply first also makes room for the refusal word.
    int refuse()
    {
        if (m_r) {
            m_r->len = 0;
            if (m_refusalWord)
                putWord(m_refusal);
        }
        return -1;
    }

private:
    NetReply *m_r;
    int m_refusal = 0;
    bool m_refusalWord = false;
};

// ---- checks of the records a client sends ----

bool terminated(const char *field, size_t size)
{
    // The text fields have a fixed size; one without a NUL inside would be read past its end when
    // used as a string.
    return memchr(field, 0, size) != nullptr;
}

bool inRange(int v, int lo, int hi)
{
    return v >= lo && v <= hi;
}

// Takes the word in host order and writes its highest byte first: 0x00000102 becomes 00 00 01 02
// on any host. Copying through memcpy lets p have any alignment.
void swapWord(unsigned char *p)
{
    unsigned v;
    memcpy(&v, p, 4);
    const unsigned char b[4] = {(unsigned char)(v >> 24), (unsigned char)(v >> 16),
                                (unsigned char)(v >> 8), (unsigned char)v};
    memcpy(p, b, 4);
}

// Host word from big-endian bytes at p, in place.
void hostWord(unsigned char *p)
{
    const int v = int((unsigned(p[0]) << 24) | (unsigned(p[1]) << 16) | (unsigned(p[2]) << 8) | unsigned(p[3]));
    memcpy(p, &v, 4);
}

void hostShort(unsigned char *p)
{
    // A port above 32767 becomes negative in the short; testRecord widens it as unsigned before
    // checking it.
    const short v = short((unsigned(p[0]) << 8) | unsigned(p[1]));
    memcpy(p, &v, 2);
}

// The raw bytes of the struct, already in host order after the checks. This suits only plain
// records, which the receiver copies back into the same type.
template <class T>
std::vector<unsigned char> bytesOf(const T &rec)
{
    const unsigned char *p = reinterpret_cast<const unsigned char *>(&rec);
    return std::vector<unsigned char>(p, p + sizeof rec);
}

const int kColorMin = 1;         // camera colour values
const int kColorMax = 100;
// A monitor value may be 0, while a camera's starts at 1.
const int kMonitorColorMin = 0;  // monitor colour values
const int kMonitorColorMax = 100;
const int kAlphaMin = 1;         // OSD transparency levels
const int kAlphaMax = 7;
// Indexes of the option lists a record's fields hold.
const int kMotionSensMax = 2;    // Low, Mid, High
const int kBaudMax = 5;          // 2400 .. 115200
const int kDdnsDurMax = 8;       // 5 minutes .. 1 day
const int kEmailDurMax = 3;      // 10 s .. 5 minutes

bool colorValue(int v)
{
    return inRange(v, kColorMin, kColorMax);
}

// A camera number of a command: 0..cameras-1, or -1 (all or none) where
// the action allows it.
bool camera(int ch, int cameras, bool allowAll)
{
    // Besides the device's camera count, the size of the records' arrays is a limit, because the
    // number is used as an index into them.
    return (allowAll && ch == -1) || (ch >= 0 && ch < cameras && ch < PROP_MAX_CH);
}

// ---- RUN ----

// The record of a RUN action from the data at payload byte 12, converted
// and checked; false for a bad one.  group -1: the action has none.
bool runRecord(int action, int val1, int val2, const Payload &pl, RemoteEnv &env, RemoteChange *c)
{
    const int cams = env.cameras();
    // The caller has made sure of the 12 bytes before the data, so this is not negative.
    const int dataLen = pl.size() - 12;
    const unsigned char *data = pl.at(12);
    // A record must have precisely the size of its struct: a shorter one would be read past its
    // end, a longer one is another layout.
    auto exact = [&](size_t n) { return dataLen == int(n); };
    switch (action) {
    case ActOsdAlpha:
        if (!exact(0) || !inRange(val1, kAlphaMin, kAlphaMax))
            return false;
        return true;
    case ActColorApply: {
        PropColor col;
        if (!exact(sizeof col))
            return false;
        memcpy(&col, data, sizeof col);
        // Every entry is checked, also those beyond the device's cameras, because the whole record
        // is passed on. The values are single bytes and need no conversion.
        for (const PropColorItem &it : col.data) {
            if (!colorValue(it.bri) || !colorValue(it.con) || !colorValue(it.sat) || !colorValue(it.hue))
                return false;
        }
        if (!camera(val1, cams, true))
            return false;
        c->group = IDX_PROP_COLOR;
        c->record = bytesOf(col);
        return true;
    }
    case ActColorBright:
    case ActColorContrast:
    case ActColorSaturation:
    case ActColorHue:
        // The whole value reaches the device, not only its low byte.
        return exact(0) && camera(val1, cams, false) && colorValue(val2);
    case ActDispColor:
        // Another item restores the stored colours and changes nothing.
        return exact(0) && (!inRange(val1, 0, 3) || inRange(val2, kMonitorColorMin, kMonitorColorMax));
    case ActPrvApply: {
        PropPrivate prv;
        if (!exact(sizeof prv) || !camera(val1, cams, true))
            return false;
        memcpy(&prv, data, sizeof prv);
        unsigned char *p = reinterpret_cast<unsigned char *>(&prv);
        // The record is converted four bytes at a time from end to end, without regard to its
        // fields.
        for (size_t i = 0; i < sizeof prv; i += 4)
            hostWord(p + i);
        c->group = IDX_PROP_PRIVATE;
        c->record = bytesOf(prv);
        return true;
    }
    case ActAudioMon: {
        PropAudio au;
        if (!exact(sizeof au) || !inRange(val1, 0, 1))
            return false;
        memcpy(&au, data, sizeof au);
        unsigned char *p = reinterpret_cast<unsigned char *>(&au);
        for (size_t i = 0; i < sizeof au; i += 4)
            hostWord(p + i);
        // An input is a camera counted from 0, or -1; the output below counts differently.
        for (int in : au.in) {
            if (!inRange(in, -1, PROP_MAX_CH - 1))
                return false;
        }
        // The output: 0 off, else a camera counted from 1.
        if (!inRange(au.out, 0, cams))
            return false;
        c->group = IDX_PROP_AUDIO;
        c->record = bytesOf(au);
        return true;
    }
    case ActMotionArea:
    case ActMotionSens: {
        PropMotion md;
        if (!exact(sizeof md) || !camera(val1, cams, true))
            return false;
        memcpy(&md, data, sizeof md);
        unsigned char *p = reinterpret_cast<unsigned char *>(&md);
        for (size_t i = 0; i < sizeof md; i += 4)
            hostWord(p + i);
        // The grid is the encoder's: a client cannot change its size.
        PropMotion cur;
        // Zeroed first, so that the comparison has defined values even where motionEdit sets
        // nothing.
        memset(&cur, 0, sizeof cur);
        env.motionEdit(&cur);
        if (md.md_row != cur.md_row || md.md_col != cur.md_col)
            return false;
        const int rows = inRange(md.md_row, 0, 32) ? md.md_row : 32;
        const int cols = inRange(md.md_col, 0, 32) ? md.md_col : 32;
        // One bit per column: 22 columns give 0x3fffff. A full 32 is handled apart, since shifting
        // a 32-bit value by 32 is undefined.
        const unsigned colMask = cols >= 32 ? 0xffffffffu : ((1u << cols) - 1u);
        for (const PropMotionItem &it : md.data) {
            if (!inRange(it.sens, 0, kMotionSensMax))
                return false;
            for (int r = 0; r < 32; ++r) {
                // No cell outside the grid may be set. With 18 rows, rows 18 to 31 must be zero,
                // and in each row the bits from the column count up.
                if ((r >= rows && it.mask[r]) || (it.mask[r] & ~colMask))
                    return false;
            }
        }
        c->group = IDX_PROP_MOTION;
        c->record = bytesOf(md);
        return true;
    }
    case ActMotionView:
        return exact(0) && camera(val1, cams, true);
    case ActPtzDevice: {
        PropPtz ptz;
        if (!exact(sizeof ptz) || !camera(val1, cams, true))
            return false;
        memcpy(&ptz, data, sizeof ptz);
        for (PropPtzItem &it : ptz.data) {
            // Only the address and the baud index are words to convert; the driver name is text
            // and keeps its byte order.
            unsigned char *p = reinterpret_cast<unsigned char *>(&it);
            hostWord(p + offsetof(PropPtzItem, addr));
            hostWord(p + offsetof(PropPtzItem, baud));
            if (!terminated(it.driver, sizeof it.driver) || !inRange(it.addr, 0, 255)
                || !inRange(it.baud, 0, kBaudMax))
                return false;
        }
        c->group = IDX_PROP_PTZ;
        c->record = bytesOf(ptz);
        return true;
    }
    case ActPtzTestUp:
    case ActPtzTestDown:
    case ActPtzTestLeft:
    case ActPtzTestRight:
        // A camera and the key's state: 1 pressed, 0 released.
        return exact(0) && camera(val1, cams, false) && inRange(val2, 0, 1);
    case ActDispReso:
        return exact(0);
    default:
        // Not one of the setup pages' previews: nothing is changed or read
        // (the main window, told of it, runs no preview either).
        return true;
    }
}

// ---- TEST ----

bool testRecord(int type, const Payload &pl, RemoteChange *c)
{
    // The handler has checked that the three leading words are there; the type's record is what
    // follows them.
    const int dataLen = pl.size() - 12;
    const unsigned char *data = pl.at(12);
    switch (type) {
    case ActTestUpnp: {
        PropNetPort port;
        if (dataLen != int(sizeof port))
            return false;
        memcpy(&port, data, sizeof port);
        unsigned char *p = reinterpret_cast<unsigned char *>(&port);
        // The four ports are 16-bit values in the first eight bytes, so they are converted in
        // pairs of bytes; only upnp is a whole word.
        for (int i = 0; i < 4; ++i)
            hostShort(p + 2 * i);
        hostWord(p + offsetof(PropNetPort, upnp));
        // The ports sit in signed fields: 40000 is held as -25536 and would fail the range check
        // without the cast.
        const int ports[4] = {(unsigned short)port.watch, (unsigned short)port.search,
                              (unsigned short)port.setup, (unsigned short)port.web};
        for (int v : ports) {
            if (!inRange(v, 1, 65535))
                return false;
        }
        if (!inRange(port.upnp, 0, 1))
            return false;
        c->group = IDX_PROP_NETPORT;
        c->record = bytesOf(port);
        return true;
    }
    case ActTestDdns: {
        PropNetDdns d;
        if (dataLen != int(sizeof d))
            return false;
        memcpy(&d, data, sizeof d);
        hostWord(reinterpret_cast<unsigned char *>(&d) + offsetof(PropNetDdns, dur));
        // The server port comes in the client's own byte order, as stored.
        if (!terminated(d.type, sizeof d.type) || !terminated(d.serverip, sizeof d.serverip)
            || !terminated(d.domain, sizeof d.domain) || !terminated(d.server, sizeof d.server)
            || !terminated(d.id, sizeof d.id) || !terminated(d.pw, sizeof d.pw)
            || !terminated(d.mac, sizeof d.mac) || !inRange(d.dur, 0, kDdnsDurMax)
            || !inRange(d.serverport, 0, 65535))
            return false;
        c->group = IDX_PROP_NETDDNS;
        c->record = bytesOf(d);
        return true;
    }
    case ActTestEmail: {
        PropNetEmail e;
        if (dataLen != int(sizeof e))
            return false;
        memcpy(&e, data, sizeof e);
        unsigned char *p = reinterpret_cast<unsigned char *>(&e);
        // The port and the interval are converted before the checks, which compare host values.
        hostWord(p + offsetof(PropNetEmail, port));
        hostWord(p + offsetof(PropNetEmail, dur));
        if (!inRange(e.on, 0, 1) || !inRange(e.authOn, 0, 1) || !inRange(e.sslOn, 0, 1)
            || !terminated(e.server, sizeof e.server) || !terminated(e.id, sizeof e.id)
            || !terminated(e.pw, sizeof e.pw) || !terminated(e.from, sizeof e.from)
            || !terminated(e.to, sizeof e.to) || !inRange(e.port, 1, 65535)
            || !inRange(e.dur, 0, kEmailDurMax))
            return false;
        c->group = IDX_PROP_NETEMAIL;
        c->record = bytesOf(e);
        return true;
    }
    case ActTestNtp: {
        PropDateTime d;
        if (dataLen != int(sizeof d))
            return false;
        memcpy(&d, data, sizeof d);
        unsigned char *p = reinterpret_cast<unsigned char *>(&d);
        // These three fields are the only ones converted; diff may be negative, and its sign
        // survives the conversion.
        hostWord(p + offsetof(PropDateTime, dst));
        hostWord(p + offsetof(PropDateTime, check));
        hostWord(p + offsetof(PropDateTime, diff));
        if (!terminated(d.tz, sizeof d.tz) || !terminated(d.server, sizeof d.server)
            || !inRange(d.dst, 0, 1) || !inRange(d.check, 0, 5) || !inRange(d.diff, -86400, 86400))
            return false;
        c->group = IDX_PROP_DATETIME;
        c->record = bytesOf(d);
        return true;
    }
    case ActCheckStrg:
        // This test has no record, so the change goes on with its group and record unset.
        return dataLen == 0;
    default:
        // An unknown test is refused, where an unknown RUN action is let through.
        return false;
    }
}

// ---- INFO ----

// Converts the words of an INFO block that the client reads big-endian.
void infoToNetwork(int type, unsigned char *b, int n)
{
    // Stops at the last whole word within the block, so a count larger than the block swaps
    // nothing beyond it.
    auto words = [&](int from, int count) {
        for (int i = 0; i < count && from + 4 * i + 4 <= n; ++i)
            swapWord(b + from + 4 * i);
    };
    switch (type) {
    case ActInfoMotion:
        words(0, 32);
        break;
    case ActInfoPos:
        words(0, 8);
        break;
    case ActInfoUpnp:
        words(0, 15);
        break;
    case ActInfoDdns:
        words(0, 7);
        break;
    case ActInfoStatus:
        words(128, 4);
        break;
    case ActInfoStrg:
        // Every row's two size words (row 16 is the whole), then the four
        // words after the rows.
        for (int row = 0; row < 17; ++row)
            words(8 + 72 * row + 64, 2);
        words(1232, 4);
        break;
    case ActInfoSmart:
        words(0, 64);
        break;
    // The camera and DHCP blocks come here and go out as they are.
    default:
        break;
    }
}

// ---- network assignment ----

// The position just after `key` where it starts the text or follows a
// character that is no letter; npos when absent.
size_t findKey(const std::string &text, const char *key)
{
    const size_t klen = strlen(key);
    // Goes on after a rejected match: in "webport:80 port:9100" the first "port:" follows the
    // letter b and is passed over, and the second gives position 16, where 9100 starts.
    for (size_t pos = text.find(key); pos != std::string::npos; pos = text.find(key, pos + 1)) {
        const char before = pos ? text[pos - 1] : ' ';
        const bool letter = (before >= 'a' && before <= 'z') || (before >= 'A' && before <= 'Z');
        if (!letter)
            return pos + klen;
    }
    return std::string::npos;
}

// A decimal number at pos (at most 9 digits, so no overflow); false when
// none is there.
bool number(const std::string &text, size_t *pos, long *out)
{
    size_t i = *pos;
    long v = 0;
    int digits = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        // A tenth digit ends the attempt. Nine digits fit a 32-bit long, and the caller's position
        // and value change only on success.
        if (++digits > 9)
            return false;
        v = v * 10 + (text[i] - '0');
        ++i;
    }
    if (!digits)
        return false;
    *pos = i;
    *out = v;
    return true;
}

// A value ends the text or is followed by a blank before the next key:
// "1.2.3.4a", "1.2.3.4:80" or "9100,5" is no value of its key.
bool valueEnds(const std::string &text, size_t pos)
{
    if (pos >= text.size())
        return true;
    const char c = text[pos];
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// A number after a key that is the whole value (see valueEnds).
bool keyNumber(const std::string &text, size_t *pos, long *out)
{
    // Works on a copy of the position, so a value such as "9100,5" leaves the caller's position
    // and number as they were.
    size_t at = *pos;
    long v = 0;
    if (!number(text, &at, &v) || !valueEnds(text, at))
        return false;
    *pos = at;
    *out = v;
    return true;
}

// "%d.%d.%d.%d" after the key, each part 0..255; "0.0.0.0" when the key is
// absent; false when the key is there without an address or the address
// goes on past its fourth number ("1.2.3.4.5", "1.2.3.4a", "1.2.3.4:80").
bool address(const std::string &text, const char *key, std::string *out)
{
    size_t pos = findKey(text, key);
    if (pos == std::string::npos) {
        *out = "0.0.0.0";
        return true;
    }
    long part[4];
    for (int i = 0; i < 4; ++i) {
        // Each part but the first needs a dot before it, which is stepped over here. Nothing else
        // is skipped, so a blank right after the key makes the address invalid.
        if (i && (pos >= text.size() || text[pos++] != '.'))
            return false;
        if (!number(text, &pos, &part[i]) || part[i] > 255)
            return false;
    }
    // A digit cannot follow: the number reads every digit there is.
    if (!valueEnds(text, pos))
        return false;
    char buf[20];
    snprintf(buf, sizeof buf, "%ld.%ld.%ld.%ld", part[0], part[1], part[2], part[3]);
    *out = buf;
    return true;
}

// A bad dhcp value or address refuses the whole text, while a bad port only falls back to its
// default. The change may be partly filled when this returns false, and the caller must then drop
// it.
bool networkAssignment(const std::string &text, RemoteEnv &env, RemoteChange *c)
{
    long v = 0;
    size_t pos = findKey(text, "dhcp:");
    c->dhcp = 0;
    if (pos != std::string::npos) {
        // A number is not negative here, as a sign is no digit, so only the upper limit is tested.
        // Without the key, dhcp stays 0.
        if (!keyNumber(text, &pos, &v) || v > 1)
            return false;
        c->dhcp = int(v);
    }
    static const char *const keys[4] = {"ip:", "nm:", "gw:", "dns:"};
    for (int i = 0; i < 4; ++i) {
        if (!address(text, keys[i], &c->addr[i]))
            return false;
    }
    PropDefault def;
    memset(&def, 0, sizeof def);
    env.defaults(&def);
    auto outside = [&](long p) { return p < def.port_min || p > def.port_max; };

    long port = def.port_def;
    pos = findKey(text, "port:");
    if (pos != std::string::npos && !keyNumber(text, &pos, &port))
        port = LONG_MAX;
    if (outside(port))
        port = def.port_def;

    long web = def.port_web;
    pos = findKey(text, "webport:");
    if (pos != std::string::npos && !keyNumber(text, &pos, &web))
        web = LONG_MAX;
    // The default web port is accepted even if it lies outside the range for chosen ports; any
    // other value must be within it.
    if (web != def.port_web && outside(web))
        web = def.port_web;
    if (web == port)
        web = def.port_web;
    // Ports are kept in 16-bit fields.
    if (!inRange(int(port), 1, 65535) || !inRange(int(web), 1, 65535))
        return false;
    c->port = int(port);
    c->webPort = int(web);
    return true;
}

// The attribute lets the compiler check the arguments against the format, which is the second
// parameter with its values from the third on.
void logf(RemoteEnv &env, const char *fmt, ...) __attribute__((format(printf, 2, 3)));
void logf(RemoteEnv &env, const char *fmt, ...)
{
    char buf[512];
    va_list ap;
    va_start(ap, fmt);
    // A longer line is cut to 511 characters and still ends with a NUL.
    vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    env.log(buf);
}

// The settings-file name of OK and APPLY, confined to the upload folder
// and present there.
bool settingsFile(const Payload &pl, int off, RemoteEnv &env, std::string *name)
{
    std::string path;
    if (!pl.text(off, MaxPathText, &path))
        return false;
    *name = uploadName(path);
    // The name must both pass uploadName and belong to a file env finds; the order keeps an empty
    // name from being looked up.
    return !name->empty() && env.uploadedFile(*name);
}

// Page ids a remote APPLY may name: the pages' own Apply, not the menu's
// leaving actions nor the tab ids.
bool applyPage(int page)
{
    if (page < 4 || page > 37)
        return false;
    return page != 9 && page != 15 && page != 24 && page != 31;
}

} // namespace

// Gives the bare file name, or an empty string for a name that is refused. A path in another
// folder keeps its slash after the prefix test and fails on it.
std::string uploadName(const std::string &path)
{
    std::string name = path;
    const std::string prefix = std::string(UploadDir) + "/";
    if (name.compare(0, prefix.size(), prefix) == 0)
        name.erase(0, prefix.size());
    // Two dots are refused anywhere in the name, so "a..b" is turned down as well.
    if (name.empty() || name.size() > 255 || name == "." || name.find("..") != std::string::npos)
        return std::string();
    // Taken as unsigned, so that bytes of 0x80 and above, as in UTF-8 names, are not negative and
    // mistaken for control characters.
    for (unsigned char ch : name) {
        if (ch == '/' || ch == '\\' || ch < 0x20 || ch == 0x7f)
            return std::string();
    }
    return name;
}

// The exact size of each block, 0 for an unknown type. infoBlock has to deliver just this many
// bytes, and the offsets in infoToNetwork depend on these layouts.
int infoSize(int type)
{
    switch (type) {
    case ActInfoCamera: return 1216;
    case ActInfoMotion: return 128;
    case ActInfoPos: return 32;
    case ActInfoDhcp: return 256;
    case ActInfoUpnp: return int(sizeof(UpnpResult));
    case ActInfoDdns: return int(sizeof(DdnsResult));
    case ActInfoStatus: return 3344;
    case ActInfoStrg: return 1248;
    case ActInfoSmart: return 448;
    default: return 0;
    }
}

// Returns 0 for a packet that was accepted, had no reply to write to or has an unknown command,
// and -1 for a refused one. Changes are handed to env.queue only after all checks of their
// command, so a refused packet queues nothing.
int handleRemotePacket(const unsigned char *bytes, size_t size, NetReply *reply, RemoteEnv &env)
{
    Reply out(reply);
    if (!bytes || size < sizeof(NetPacket)) {
        env.log("runNetpack.. short packet");
        return out.refuse();
    }
    NetPacket hdr;
    // Copied out because the received bytes may not be aligned for the struct. The header's fields
    // are used in host order as they come, unlike the payload's big-endian words.
    memcpy(&hdr, bytes, sizeof hdr);
    const int cmd = hdr.cmd;
    const int len = hdr.len;
    logf(env, "runNetpack.. cmd:%04x len:%d", unsigned(cmd), len);
    // A TEST that is not run answers 0, whether busy or refused.
    if (cmd == CmdAppTest)
        out.refuseWith(0);
    const size_t avail = size - sizeof hdr;
    // The sign is tested before the cast, which would turn a negative length into a huge one.
    // Received bytes beyond the stated length are ignored.
    if (len < 0 || size_t(len) > avail || len > 65536) {
        logf(env, "runNetpack.. bad length:%d received:%zu", len, avail);
        return out.refuse();
    }
    const Payload pl(bytes + sizeof hdr, len);

    switch (cmd) {
    case CmdRsCaps: {
        if (len != 0)
            return out.refuse();
        if (!out.given())
            return 0;
        std::string model = env.model();
        // The cut keeps the whole line within the buffer below.
        if (model.size() > 31)
            model.resize(31);
        char buf[256];
        const int n = snprintf(buf, sizeof buf,
                               "dll:/tmp/rs.dll conf:/tmp/%s.conf img:/dvr/img_res.png log:/dvr/SYSTEM.log",
                               model.c_str());
        if (n < 0 || n >= int(sizeof buf))
            return out.refuse();
        // The NUL is sent along, so the client receives a complete string.
        out.put(buf, n + 1);
        return 0;
    }
    case CmdRsStart:
        env.log("DNPC_RS_START");
        return len == 0 ? 0 : out.refuse();
    case CmdAppOk: {
        std::string name;
        if (len < 1 || !settingsFile(pl, 0, env, &name))
            return out.refuse();
        RemoteChange c;
        c.kind = RemoteChange::Reload;
        // OK and CANCEL use types 1 and 2, which applyPage accepts from no client, so they cannot
        // be confused with an APPLY's page.
        c.type = 1;
        c.name = name;
        env.queue(c);
        logf(env, "DNPC_RS_APP_OK.. szpath:%s", name.c_str());
        return 0;
    }
    case CmdAppCancel: {
        if (len != 0)
            return out.refuse();
        RemoteChange c;
        c.kind = RemoteChange::Cancel;
        c.type = 2;
        env.queue(c);
        return 0;
    }
    case CmdAppApply: {
        std::string name;
        // Four bytes of page id and at least one for the text, whose NUL has to be there too.
        if (!pl.has(0, 5))
            return out.refuse();
        const int page = pl.word(0);
        if (!applyPage(page) || !settingsFile(pl, 4, env, &name))
            return out.refuse();
        RemoteChange c;
        c.kind = RemoteChange::Reload;
        c.type = page;
        c.name = name;
        env.queue(c);
        logf(env, "DNPC_RS_APP_APPLY.. page:%d szpath:%s", page, name.c_str());
        // Comes after the queueing, since before it there is no change to wait for.
        env.waitApply();
        return 0;
    }
    case CmdAppRun: {
        // The three words that precede the record in every RUN packet: type and two values.
        if (!pl.has(0, 12))
            return out.refuse();
        RemoteChange c;
        c.kind = RemoteChange::Run;
        c.type = pl.word(0);
        c.val1 = pl.word(4);
        c.val2 = pl.word(8);
        logf(env, "DNPC_RS_APP_RUN.. type:%d tlen:%d rlen:%d", c.type, len, len - 12);
        // Fills the group and record of c for actions that carry one; on failure c is dropped,
        // whatever was put in it.
        if (!runRecord(c.type, c.val1, c.val2, pl, env, &c))
            return out.refuse();
        env.queue(c);
        return 0;
    }
    case CmdAppInfo: {
        if (len != 4)
            return out.refuse();
        if (!out.given())
            return 0;
        const int type = pl.word(0);
        // The type goes out first and by itself tells the client that there is no data: an unknown
        // type or a failed block is answered with these four bytes only.
        out.putWord(type);
        const int want = infoSize(type);
        if (want <= 0)
            return 0;
        std::vector<unsigned char> block(size_t(want), 0);
        const int got = env.infoBlock(type, block.data(), want);
        // A block of another size is not sent, since the client knows the layout only by its type.
        if (got != want)
            return 0;
        infoToNetwork(type, block.data(), want);
        if (!out.put(block.data(), want))
            return out.refuse();
        return 0;
    }
    case CmdAppTest: {
        if (!pl.has(0, 12))
            return out.refuse();
        // Without a reply no test is started, because the client could not learn whether it runs.
        if (!out.given())
            return 0;
        RemoteChange c;
        c.kind = RemoteChange::Test;
        c.type = pl.word(0);
        c.val1 = pl.word(4);
        c.val2 = pl.word(8);
        if (!testRecord(c.type, pl, &c))
            return out.refuse();
        // A running test is answered with the same 0 as a refused packet, but the packet itself
        // counts as handled.
        if (env.testRunning()) {
            out.putWord(0);
            return 0;
        }
        // Reached only with a checked record and no test running; the start is reported to env
        // before the change is queued, and 1 is answered last.
        env.startRemoteTest();
        env.queue(c);
        out.putWord(1);
        return 0;
    }
    case CmdAppResult: {
        if (len != 0)
            return out.refuse();
        if (!out.given())
            return 0;
        std::string text;
        const int r = env.takeResult(&text);
        // A negative result leaves the reply empty, which differs from an empty text: that one is
        // sent as a single NUL.
        if (r < 0)
            return 0;
        // Cut to the buffer, at a character boundary.
        size_t n = text.size();
        if (n > size_t(ReplyMax - 1)) {
            n = size_t(ReplyMax - 1);
            // text[n] is the first byte to be dropped. If it has the form 10xxxxxx it continues a
            // UTF-8 character, so the cut moves back to that character's first byte and leaves the
            // whole character out.
            while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
                --n;
        }
        text.resize(n);
        out.put(text.c_str(), int(n) + 1);
        return 0;
    }
    case CmdLayoutGet: {
        if (len != 0)
            return out.refuse();
        if (!out.given())
            return 0;
        int lay = 0, page = 0;
        env.layout(&lay, &page);
        out.putWord(lay);
        out.putWord(page);
        return 0;
    }
    case CmdLayoutSet: {
        if (len != 8)
            return out.refuse();
        if (!out.given())
            return 0;
        const int lay = pl.word(0);
        const int page = pl.word(4);
        // The pair is checked together, as the pages available depend on the layout in env's
        // judgement.
        if (!env.layoutValid(lay, page))
            return out.refuse();
        RemoteChange c;
        c.kind = RemoteChange::Layout;
        c.val1 = lay;
        c.val2 = page;
        env.queue(c);
        return 0;
    }
    case CmdColorGet: {
        if (len != 0)
            return out.refuse();
        if (!out.given())
            return 0;
        PropColor col;
        memset(&col, 0, sizeof col);
        env.colorEdit(&col);
        const int cams = env.cameras();
        // Five bytes for each camera, in the order brightness, saturation, hue, contrast after a
        // leading 1; 4 cameras give 20 bytes. The second limit keeps the index within the record.
        for (int ch = 0; ch < cams && ch < PROP_MAX_CH; ++ch) {
            const PropColorItem &it = col.data[ch];
            const unsigned char b[5] = {1, it.bri, it.sat, it.hue, it.con};
            out.put(b, 5);
        }
        return 0;
    }
    case CmdColorSet: {
        if (len != 20)
            return out.refuse();
        if (!out.given())
            return 0;
        const int ch = pl.word(0);
        // Each whole word is checked before its low byte is kept.
        for (int off = 4; off <= 16; off += 4) {
            // 306 (0x132) is refused here, although its low byte, 50, would be a valid value.
            if (!colorValue(pl.word(off)))
                return out.refuse();
        }
        if (!camera(ch, env.cameras(), false))
            return out.refuse();
        PropColorItem it;
        it.bri = (unsigned char)pl.word(4);
        it.sat = (unsigned char)pl.word(8);
        it.hue = (unsigned char)pl.word(12);
        it.con = (unsigned char)pl.word(16);
        RemoteChange c;
        c.kind = RemoteChange::ColorSet;
        c.val1 = ch;
        c.record = bytesOf(it);
        env.queue(c);
        // The answer repeats what was queued, with the camera number in one byte and the values in
        // the order of CmdColorGet.
        const unsigned char b[6] = {(unsigned char)ch, 1, it.bri, it.sat, it.hue, it.con};
        out.put(b, 6);
        return 0;
    }
    case CmdColorApply: {
        if (len != 4)
            return out.refuse();
        RemoteChange c;
        // Any value but 0 applies the colours, and 0 takes them back.
        c.kind = pl.word(0) ? RemoteChange::ColorApply : RemoteChange::ColorRevert;
        c.type = PageColor;
        env.queue(c);
        return 0;
    }
    case CmdPanic: {
        if (len != 4)
            return out.refuse();
        const int panic = pl.word(0);
        if (!inRange(panic, 0, 1))
            return out.refuse();
        RemoteChange c;
        c.kind = RemoteChange::Panic;
        c.val1 = panic;
        env.queue(c);
        return 0;
    }
    case CmdAlarmNames: {
        // Up to four bytes are accepted, but nothing is read from them.
        if (len > 4)
            return out.refuse();
        if (!out.given())
            return 0;
        const int n = env.relays();
        // A count outside the array's size is taken as no relays, which also bounds the lens array
        // and the loops below.
        const int relays = inRange(n, 0, PROP_MAX_CH) ? n : 0;
        PropAlarm alarm;
        memset(&alarm, 0, sizeof alarm);
        env.alarmWork(&alarm);
        int lens[PROP_MAX_CH];
        int total = 0;
        for (int i = 0; i < relays; ++i) {
            // A name may fill its field without a NUL, so the search for its end stops at the
            // field's size.
            lens[i] = int(strnlen(alarm.outputs[i].name, sizeof alarm.outputs[i].name));
            total += lens[i];
        }
        // The count, then one length byte per relay, then the names without NULs. "Door" and
        // "Gate1" give 2 as a word, the bytes 4 and 5 and "DoorGate1", 15 bytes in all.
        out.putWord(relays);
        for (int i = 0; i < relays; ++i)
            out.putByte(lens[i]);
        for (int i = 0; i < relays; ++i)
            out.put(alarm.outputs[i].name, lens[i]);
        logf(env, "DNPC_UC_ALARM_GETNAME.. num_alarm:%d lensz:%d", relays, total);
        return 0;
    }
    case CmdWebCode: {
        if (len != 0)
            return out.refuse();
        if (!out.given())
            return 0;
        std::string code = env.webCode();
        // With its NUL the code takes at most 64 bytes.
        if (code.size() > 63)
            code.resize(63);
        out.put(code.c_str(), int(code.size()) + 1);
        return 0;
    }
    case CmdNetwork: {
        std::string text;
        if (!pl.text(0, MaxNetworkText, &text))
            return out.refuse();
        RemoteChange c;
        c.kind = RemoteChange::Network;
        // Nothing is queued unless the complete text could be read, so an assignment is never
        // carried out in part.
        if (!networkAssignment(text, env, &c))
            return out.refuse();
        env.queue(c);
        return 0;
    }
    default:
        // An unknown command is not an error: it changes nothing and leaves the reply empty.
        return 0;
    }
}

} // namespace Remote
