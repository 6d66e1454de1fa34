/*
 * Stores decoded image parts in a raw binary file and reads them back only after checking it
 * against the image and the caller's rects. Both directions run one CRC over header, table and
 * pixels through readCrc and writeCrc, so save and load must visit the same bytes in the same
 * order. stampOf ties the file to the image on both sides. load fills its result only after the
 * header, stamp, table and length agree, and returns an empty SkinCuts on a failure, so a caller
 * never sees half the parts.
 */
#include "skincache.h"

#include <QFile>
#include <QFileInfo>

#include <zlib.h>

#include <cerrno>
#include <vector>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "fileops.h"

namespace SkinCache {

namespace {

const char kMagic[8] = {'D', 'V', 'R', 'S', 'K', 'I', 'N', 'C'};
// load refuses a file with another number, so a change to Header, Row or the pixel layout needs a
// new one.
const quint32 kVersion = 1;

// Goes to the file byte for byte, in the machine's own byte order. The fields add up to 48 bytes
// with no padding between them.
struct Header {
    char magic[8];
    quint32 version;
    quint32 count;          // rects
    qint64 imageSize;       // the skin image's bytes
    qint64 imageMtimeNs;    // and its modification time
    quint32 imageCrc;       // and CRC-32
    qint32 width;           // the skin image's size in pixels
    qint32 height;
    quint32 reserved;
};

struct Row {
    qint16 x, y, w, h;
    qint32 format;          // QImage::Format of the part
    qint32 reserved;
};

// What the cache must say of the image.
struct ImageStamp {
    bool ok = false;
    qint64 size = 0;
    qint64 mtimeNs = 0;
    quint32 crc = 0;
};

// Reads the whole image file for its CRC, but decodes nothing. `ok` stays false when the file
// can't be examined or read.
ImageStamp stampOf(const QString &imagePath)
{
    ImageStamp s;
    struct stat st;
    if (::stat(QFile::encodeName(imagePath).constData(), &st) != 0)
        return s;
    QByteArray data;
    // A length other than the one stat gave means the file changed in between, and the time would
    // not belong to these bytes.
    if (!FileOps::readFile(imagePath, &data) || data.size() != st.st_size)
        return s;
    s.size = st.st_size;
    s.mtimeNs = qint64(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    s.crc = quint32(crc32(0L, reinterpret_cast<const Bytef *>(data.constData()), uInt(data.size())));
    s.ok = true;
    return s;
}

// Both forms take 4 bytes a pixel, which partBytes and the row loops count on.
bool usableFormat(int format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied;
}

// Pixel bytes of one part in the file: 10 x 5 gives 200, a rect of no size gives 0.
qint64 partBytes(const SkinRect &r)
{
    return r.w > 0 && r.h > 0 ? qint64(r.w) * 4 * r.h : 0;
}

// One read may deliver less than asked, so it goes on until `n` bytes are in; the end of the file
// before that is a failure.
bool readAll(int fd, void *buf, size_t n)
{
    char *p = static_cast<char *>(buf);
    while (n > 0) {
        const ssize_t got = ::read(fd, p, n);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        p += got;
        n -= size_t(got);
    }
    return true;
}

bool writeAll(int fd, const void *buf, size_t n)
{
    const char *p = static_cast<const char *>(buf);
    while (n > 0) {
        const ssize_t done = ::write(fd, p, n);
        if (done < 0 && errno == EINTR)
            continue;
        if (done <= 0)
            return false;
        p += done;
        n -= size_t(done);
    }
    return true;
}

// Reads `n` bytes and adds them to the running CRC.
bool readCrc(int fd, void *buf, size_t n, uLong *crc)
{
    if (!readAll(fd, buf, n))
        return false;
    *crc = crc32(*crc, static_cast<const Bytef *>(buf), uInt(n));
    return true;
}

bool writeCrc(int fd, const void *buf, size_t n, uLong *crc)
{
    *crc = crc32(*crc, static_cast<const Bytef *>(buf), uInt(n));
    return writeAll(fd, buf, n);
}

// Closes the descriptor on every return from load.
class Fd
{
public:
    explicit Fd(int fd) : m_fd(fd) {}
    ~Fd()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    int get() const { return m_fd; }

private:
    int m_fd;
};

} // namespace

QString cachePath(const QString &imagePath)
{
    return imagePath + QStringLiteral(".cache");
}

SkinCuts load(const QString &imagePath, const SkinRect *rects, int count)
{
    const QString path = cachePath(imagePath);
    const Fd fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0)
        return SkinCuts();
    struct stat st;
    if (::fstat(fd.get(), &st) != 0)
        return SkinCuts();

    uLong crc = crc32(0L, Z_NULL, 0);
    Header h;
    if (!readCrc(fd.get(), &h, sizeof h, &crc) || memcmp(h.magic, kMagic, sizeof kMagic) != 0
        || h.version != kVersion || h.count != quint32(count) || h.width < 1 || h.height < 1) {
        qDebug("SkinCache::load not a cache of this form:%s", qPrintable(path));
        return SkinCuts();
    }
    // Comes after the header checks because it reads the whole image.
    const ImageStamp image = stampOf(imagePath);
    if (!image.ok || h.imageSize != image.size || h.imageMtimeNs != image.mtimeNs || h.imageCrc != image.crc) {
        qDebug("SkinCache::load made from another image:%s", qPrintable(path));
        return SkinCuts();
    }
    std::vector<Row> table(static_cast<size_t>(count));
    if (!readCrc(fd.get(), table.data(), table.size() * sizeof(Row), &crc))
        return SkinCuts();
    qint64 expected = qint64(sizeof h) + qint64(table.size() * sizeof(Row)) + qint64(sizeof(quint32));
    for (int i = 0; i < count; ++i) {
        const Row &r = table[size_t(i)];
        if (r.x != rects[i].x || r.y != rects[i].y || r.w != rects[i].w || r.h != rects[i].h
            || !usableFormat(r.format)) {
            qDebug("SkinCache::load other rects:%s", qPrintable(path));
            return SkinCuts();
        }
        expected += partBytes(rects[i]);
    }
    // One rect of 10 x 5 needs 48 + 16 + 4 + 200 = 268 bytes. The length must match exactly, and
    // is checked before any part is allocated.
    if (qint64(st.st_size) != expected) {
        qDebug("SkinCache::load cut short:%s", qPrintable(path));
        return SkinCuts();
    }

    SkinCuts out;
    out.parts.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        const SkinRect &r = rects[i];
        // A rect of no size gives a null image of height 0, so the loop reads nothing for it, in
        // step with partBytes.
        QImage part(qMax(0, int(r.w)), qMax(0, int(r.h)), QImage::Format(table[size_t(i)].format));
        for (int y = 0; y < part.height(); ++y) {
            if (!readCrc(fd.get(), part.scanLine(y), size_t(part.width()) * 4, &crc))
                return SkinCuts();
        }
        out.parts.push_back(std::move(part));
    }
    quint32 stored = 0;
    // Read with readAll, since the sum does not cover itself.
    if (!readAll(fd.get(), &stored, sizeof stored) || stored != quint32(crc)) {
        qDebug("SkinCache::load damaged:%s", qPrintable(path));
        return SkinCuts();
    }
    out.ok = true;
    out.width = h.width;
    out.height = h.height;
    return out;
}

bool save(const QString &imagePath, const SkinRect *rects, int count, const SkinCuts &cuts)
{
    if (!cuts.ok || int(cuts.parts.size()) != count)
        return false;
    const ImageStamp image = stampOf(imagePath);
    if (!image.ok)
        return false;
    Header h;
    memset(&h, 0, sizeof h);
    memcpy(h.magic, kMagic, sizeof kMagic);
    h.version = kVersion;
    h.count = quint32(count);
    h.imageSize = image.size;
    h.imageMtimeNs = image.mtimeNs;
    h.imageCrc = image.crc;
    h.width = cuts.width;
    h.height = cuts.height;
    std::vector<Row> table(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const QImage &part = cuts.parts[size_t(i)];
        const int w = qMax(0, int(rects[i].w));
        const int hgt = qMax(0, int(rects[i].h));
        const bool empty = w == 0 || hgt == 0;
        // The part must have exactly the rect's size, or be null for a rect of no size; otherwise
        // the file would not have the length load works out from the rects.
        if (empty ? !part.isNull() : (part.width() != w || part.height() != hgt || !usableFormat(part.format())))
            return false;
        Row &r = table[size_t(i)];
        memset(&r, 0, sizeof r);
        r.x = rects[i].x;
        r.y = rects[i].y;
        r.w = rects[i].w;
        r.h = rects[i].h;
        // A null part has no format that usableFormat accepts, and load would refuse the whole
        // table for it.
        r.format = part.isNull() ? QImage::Format_ARGB32_Premultiplied : part.format();
    }

    const QString path = cachePath(imagePath);
    QByteArray tmpl = QFile::encodeName(FileOps::tempTemplate(path));
    // Puts the name it picked into `tmpl`, which the rename and unlink below use.
    const int fd = ::mkostemp(tmpl.data(), O_CLOEXEC);
    if (fd < 0) {
        qDebug("SkinCache::save mkstemp failed:%s errno:%d", qPrintable(path), errno);
        return false;
    }
    uLong crc = crc32(0L, Z_NULL, 0);
    // mkostemp lets only the owner read the file; 0644 opens it to other users for reading.
    bool ok = ::fchmod(fd, 0644) == 0 && writeCrc(fd, &h, sizeof h, &crc)
              && writeCrc(fd, table.data(), table.size() * sizeof(Row), &crc);
    for (int i = 0; ok && i < count; ++i) {
        const QImage &part = cuts.parts[size_t(i)];
        for (int y = 0; ok && y < part.height(); ++y)
            ok = writeCrc(fd, part.constScanLine(y), size_t(part.width()) * 4, &crc);
    }
    const quint32 sum = quint32(crc);
    // The data must reach the disk before the rename, or a power cut could leave the final name on
    // an incomplete file.
    ok = ok && writeAll(fd, &sum, sizeof sum) && ::fsync(fd) == 0;
    // close stands first so that it runs even when a write has failed.
    ok = ::close(fd) == 0 && ok;
    if (ok)
        ok = ::rename(tmpl.constData(), QFile::encodeName(path).constData()) == 0;
    if (!ok) {
        qDebug("SkinCache::save failed:%s errno:%d", qPrintable(path), errno);
        ::unlink(tmpl.constData());
        return false;
    }
    return FileOps::syncDir(QFileInfo(path).absolutePath());
}

} // namespace SkinCache
