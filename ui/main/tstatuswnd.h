#ifndef TSTATUSWND_H
#define TSTATUSWND_H

#include <QString>
#include <QStringList>

#include "tdefwnd.h"

// The status pop-up (window 9): a title line and either one message or a
// few text lines, shown in the middle of the screen while something that
// takes seconds runs.  The main window drives it through sg_ctrlStatus
// (show 2224, hide 2225, update 2226); every hide clears all its texts.
// Application-modal while shown; it has no controls and ignores keys.
class TStatusWnd : public TDefWnd
{
    Q_OBJECT
public:
    TStatusWnd(QWidget *parent, int id, QSize size);

    // No repaint.
    void setTitle(const QString &title);
    // Repaints when visible.
    void setMessage(const QString &message);
    // Repaints when visible and processes pending events at once, so that
    // the lines appear while the caller goes on working.
    void setText(const QStringList &lines);

    const QString &title() const { return m_title; }
    const QString &message() const { return m_message; }
    const QStringList &textLines() const { return m_textLines; }

protected:
    void evtShow() override {}
    void evtHide() override;
    void evtResize() override {}
    void evtPaint() override;

private:
    QString m_title;
    QString m_message;      // drawn only while m_textLines is empty
    QStringList m_textLines;
};

// The one status pop-up, created by the main window.
extern TStatusWnd *g_statusWnd;

#endif
