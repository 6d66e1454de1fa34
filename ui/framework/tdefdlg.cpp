#include "tdefdlg.h"

#include <QTimer>

TDefDlg::TDefDlg(QWidget *parent, int id, QSize size)
    : TDefBase<QDialog>(parent, id, size,
                        Qt::Dialog | Qt::FramelessWindowHint | Qt::CustomizeWindowHint)
{
}

void TDefDlg::sl_shown()
{
    // Hidden again before the report ran: the hide is reported already.
    if (!isVisible())
        return;
    emit sg_showed(m_id, 1, m_region);
}

// An event that evtFilter refuses is swallowed; the others go to QWidget's
// handling, past QDialog's own.
bool TDefDlg::event(QEvent *e)
{
    if (routeLanguage(e))
        return false;
    if (!evtFilter(e))
        return false;
    keepFocusOnActivation(e);
    return QWidget::event(e);
}

void TDefDlg::showEvent(QShowEvent *)
{
    connectTo();
    evtShow();
    QTimer::singleShot(1, this, SLOT(sl_shown()));
}

void TDefDlg::hideEvent(QHideEvent *)
{
    emit sg_showed(m_id, 0, m_region);
    evtHide();
    disconnectFrom();
}
