#ifndef TESTS_CONTROLSFIXTURE_H
#define TESTS_CONTROLSFIXTURE_H

// The skin and style of the unit for control tests: a sandbox root with the
// generated skin image, g_res loaded from it and its style installed.
// DVR_SHOTS=<folder> saves the pictures a test grabs there.

#include "sandbox.h"
#include "tres.h"
#include "tstyle.h"
#include "unitpath.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QPainter>
#include <QWidget>
#include <QtTest>

#include <memory>

class SkinFixture
{
public:
    SkinFixture()
    {
        const QString path = unitPath("/dvr/img_res.png");
        QFile::remove(path);
        QVERIFY(QFile::copy(QStringLiteral(DVR_SKIN_IMAGE), path));
        m_res.reset(new TRes);
        g_res = m_res.get();
        QCOMPARE(m_res->makeStyle(path), 1);
        QApplication::setStyle(m_res->style());
    }
    ~SkinFixture() { g_res = nullptr; }

private:
    Sandbox m_box;
    std::unique_ptr<TRes> m_res;
};

// A four-frame strip of solid colours, frames left to right.
inline QPixmap colourStrip(const QSize &frame, const QList<QColor> &colours)
{
    QPixmap strip(frame.width() * colours.size(), frame.height());
    QPainter p(&strip);
    for (int i = 0; i < colours.size(); ++i)
        p.fillRect(i * frame.width(), 0, frame.width(), frame.height(), colours[i]);
    return strip;
}

// Saves a grabbed picture when DVR_SHOTS names a folder.
inline void saveShot(QWidget *w, const QString &name)
{
    const QString dir = qEnvironmentVariable("DVR_SHOTS");
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    w->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

#endif
