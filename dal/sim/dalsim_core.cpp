// Simulated device library: the shared state and helpers of its parts.
#include "dalsim_core.h"

namespace dalsim {

// The whole text, however long: a journal entry is never cut.
std::string fmt(const char *f, ...)
{
    char buf[512];
    va_list ap;
    va_start(ap, f);
    va_list again;
    // The first vsnprintf uses up ap, so the second pass for a long text needs its own copy; every
    // return path ends it.
    va_copy(again, ap);
    const int n = std::vsnprintf(buf, sizeof buf, f, ap);
    va_end(ap);
    std::string out;
    if (n < 0) {
        va_end(again);
        return out;
    }
    if (size_t(n) < sizeof buf) {
        va_end(again);
        return std::string(buf, size_t(n));
    }
    // One byte more than the text for the terminator, dropped again below: 600 characters are
    // formatted into 601 bytes and returned as 600.
    out.resize(size_t(n) + 1);
    std::vsnprintf(&out[0], out.size(), f, again);
    va_end(again);
    out.resize(size_t(n));
    return out;
}

std::string textArg(const char *s)
{
    // Without quotes, so a null pointer stays distinct from an empty text, which gives "".
    if (!s)
        return "(null)";
    return "\"" + std::string(s) + "\"";
}


Sim &sim()
{
    // The object is never deleted; at exit the static Stopper's destructor stops the thread while
    // the state it uses still exists.
    static Sim *s = new Sim();          // lives until exit
    static struct Stopper {
        ~Stopper() { s->stopThread(); }
    } stopper;
    return *s;
}

// Image command fields: "ch:%d src_buf:%llx src_w:%d src_h:%d src_pitch:%d".
bool readImage(const char *text, std::string *note)
{
    const char *p = std::strstr(text, "src_buf:");
    if (!p) { *note = "no src_buf"; return false; }
    p += 8;
    // The prefix is skipped so that digits counts the address digits alone.
    if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X'))
        p += 2;
    size_t digits = std::strspn(p, "0123456789abcdefABCDEF");
    unsigned long long addr = std::strtoull(p, nullptr, 16);
    int w = 0, h = 0, pitch = 0;
    const char *q;
    if ((q = std::strstr(text, "src_w:"))) w = std::atoi(q + 6);
    if ((q = std::strstr(text, "src_h:"))) h = std::atoi(q + 6);
    if ((q = std::strstr(text, "src_pitch:"))) pitch = std::atoi(q + 10);
    // Judged by the digits written, not the value: where pointers are wider than 4 bytes, even a
    // valid low address is refused unless padded with zeros.
    if (sizeof(void *) > 4 && digits <= 8) {
        qWarning("dalsim: image address \"%.*s\" has 8 digits or fewer: a truncated pointer? "
                 "(write it at full width, e.g. %%016llx)", (int)digits, p);
        *note = "truncated src_buf";
        return false;
    }
    // A pixel takes two bytes and pitch is in bytes, so a width of 704 needs a pitch of at least
    // 1408.
    if (!addr || w <= 0 || h <= 0 || w > 4096 || h > 2160 || pitch < 2 * w) {
        *note = fmt("bad image w:%d h:%d pitch:%d", w, h, pitch);
        return false;
    }
    // The board's library reads the pixels during the call; so do we.
    const unsigned char *px = reinterpret_cast<const unsigned char *>((uintptr_t)addr);
    int opaque = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const unsigned char *s = px + (size_t)y * pitch + 2 * x;
            // A pixel counts when either of its bytes is non-zero; the note reports the total as
            // px.
            if (s[0] | s[1])
                ++opaque;
        }
    *note = fmt("%dx%d pitch:%d px:%d", w, h, pitch, opaque);
    return true;
}

int answer(char *buf, int size, const std::string &text)
{
    if (!buf || size <= 0)
        return -1;
    std::snprintf(buf, (size_t)size, "%s", text.c_str());
    // The length stored, not the full one: 10 characters into a size of 8 store 7 and return 7. An
    // empty text returns 0, so only a negative result means failure.
    return (int)std::min<size_t>(text.size(), (size_t)size - 1);
}

} // namespace dalsim
