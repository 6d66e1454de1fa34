// The upgrade screen: the picture the upgrade tool shows while it works,
// and the main window's part in a firmware download.
#include "tmain.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTimer>

#include "tconfig.h"
#include "tlog.h"
#include "tdvrapi.h"
#include "tres.h"
#include "tstring.h"
#include "unitpath.h"
#include "wndid.h"
#include "texthelpers.h"

#include <cstdio>

namespace {

QString text(int id)
{
    return TString::textById(unsigned(id));
}

} // namespace

// Draws the whole picture off screen, layer by layer, and returns it by value. A null newVersion
// leaves its box empty.
QImage TMain::upgradeImage(const char *newVersion)
{
    const QSize size = g_res->getSize(PIX_UPGRADE_BG);
    QImage image(size, QImage::Format_ARGB8565_Premultiplied);
    // A new QImage holds undefined pixels, so black covers what the background pixmap does not, or
    // everything when there is none.
    image.fill(Qt::black);
    QPainter p(&image);
    QFont font = QApplication::font();
    font.setPointSize(12);
    p.setFont(font);

    const PropDevices *dev = static_cast<PropDevices *>(g_config->getgroup(IDX_PROP_DEVICES, 1));
    const int v = dev->version;
    const QString current = QString::asprintf("%d.%d.%d.%d", v / 1000, (v % 1000) / 100, (v % 100) / 10, v % 10);
    const QString next = QString::fromLocal8Bit(newVersion ? newVersion : "");

    if (QPixmap *bg = g_res->pixmap(PIX_UPGRADE_BG))
        p.drawPixmap(0, 0, *bg);
    p.setPen(g_res->color(CLR_UPGRADE_TITLE));
    drawFittedText(&p, QRect(QPoint(0, 0), QPoint(size.width() - 1, 31)), Qt::AlignCenter, text(Str_Updating));

    // Each row is 24 pixels high, as the corner tops + 23 is inclusive, so 10 pixels stay free
    // between rows: 50 to 73, then 84.
    const int tops[4] = {50, 84, 118, 152};
    const int labels[4] = {Str_CurrentVersion, Str_NewVersion, Str_Download, Str_Status};
    p.setPen(g_res->color(CLR_UPGRADE_TEXT));
    for (int i = 0; i < 4; ++i)
        drawFittedText(&p, QRect(QPoint(20, tops[i]), QPoint(139, tops[i] + 23)), Qt::AlignRight | Qt::AlignVCenter,
                   text(labels[i]));

    auto box = [&](int i) {
        p.setPen(QPen(g_res->color(CLR_CTRL_FRAME), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRect(QPoint(170, tops[i]), QPoint(389, tops[i] + 23)));
    };
    // Sets the pen again because box() leaves the frame's pen in the painter.
    auto value = [&](int i, const QString &s) {
        p.setPen(g_res->color(CLR_UPGRADE_TEXT));
        drawFittedText(&p, QRect(QPoint(174, tops[i]), QPoint(389, tops[i] + 23)), Qt::AlignLeft | Qt::AlignVCenter, s);
    };
    box(0);
    value(0, current);
    box(1);
    value(1, next);
    // Filled before box(2), so that the frame lies over the blue.
    p.fillRect(QRect(QPoint(170, tops[2]), QPoint(389, tops[2] + 23)), QColor(0, 0, 255));
    box(2);
    box(3);
    p.end();
    return image;
}

// Writes bare pixels with no header, width * height * 2 bytes, so a reader must know the size. A
// null path or a file that does not open leaves without a picture.
void TMain::readyUpgradeImage(const char *path, const char *newVersion)
{
    qDebug("TMain::readyUpgradeImage.. szpath:%s fwr_ver:%s", path ? path : "", newVersion ? newVersion : "");
    if (!path)
        return;
    // The colour of each pixel without its alpha: RGB 5-6-5, low byte first.
    const QImage image = upgradeImage(newVersion).convertToFormat(QImage::Format_RGB16);
    QByteArray raw;
    raw.reserve(image.width() * image.height() * 2);
    for (int y = 0; y < image.height(); ++y) {
        // QImage pads each row to four bytes; copying by pixel keeps that padding out of the file
        // when the width is odd.
        const quint16 *line = reinterpret_cast<const quint16 *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Pure red, 0xF800, is stored as 00 F8 whatever the processor's byte order.
            raw.append(char(line[x] & 0xff));
            raw.append(char(line[x] >> 8));
        }
    }
    QFile file(unitPath(path));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    file.write(raw);
    file.close();
}

// Clears the screen for the download and stops the encoder; fwDownloadStop, or fwDownloadEnd with
// valid at 0, starts it again.
void TMain::fwDownloadStart()
{
    qDebug("SIG_FU_START!!");
    if (g_api.m_mode == 1)
        goLive();
    for (int id = ID_WND_MSG; id <= ID_WND_ZOOM; ++id) {
        QWidget *w = m_wnd[id];
        // A slot is null until buildPiece has made its window. The status window stays up during
        // the download.
        if (!w || w->isHidden() || id == ID_WND_STATUS)
            continue;
        if (id == ID_WND_BACKUP)
            g_api.umountExtSd();
        // A stopped download returns to the live layout; the setup menu
        // leaves as its CANCEL does (previews and edits taken back).
        if (id == ID_WND_PTZ || id == ID_WND_ZOOM || id == ID_WND_SETUP) {
            closeWindow(id);
            continue;
        }
        w->setVisible(false);
    }
    g_api.encStop();
}

void TMain::fwDownloadEnd(int valid, const QString &version)
{
    if (!valid) {
        g_api.encStart();
        return;
    }
    QByteArray ver = version.toUtf8();
    // Cuts to 255 bytes without splitting a UTF-8 character: if a two-byte one fills bytes 254 and
    // 255, n steps back to 254 and both go.
    if (ver.size() > 255) {
        int n = 255;
        while (n > 0 && (uchar(ver.at(n)) & 0xC0) == 0x80)
            --n;
        ver.truncate(n);
    }
    qDebug("SIG_FU_END!! fwr_ver:%s", ver.constData());
    // The picture and the exit flag are set before the shutdown is scheduled, so both are in place
    // when it runs.
    readyUpgradeImage("/dvr/upgradeImage.raw", ver.constData());
    g_api.writeEventLog(LOG_NET_UPGRADE, nullptr, nullptr, 0);
    m_upgradeOnExit = 1;
    scheduleShutdown();
}

void TMain::fwDownloadStop()
{
    g_api.encStart();
    // Returns at once; the slot runs three seconds later, and not at all if this window is gone by
    // then.
    QTimer::singleShot(3000, this, SLOT(sl_hideStatus()));
}
