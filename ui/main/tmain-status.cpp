// The main window's side of the status pop-up: the show, hide and update
// protocol of sg_ctrlStatus, the delayed hide and the end of the
// fingerprint enrolment wait.
#include "tmain.h"

#include <QTimer>

#include "tdvrapi.h"
#include "tstatuswnd.h"

// Turns the three status signals into calls on the pop-up, which is centred again on each of them,
// a hide included. An empty title keeps the one already set, while the text is replaced on every
// show or update. The numbers must stay equal to the SIG_STATE values that other senders use.
enum {
    StatusShow = 2224,   // SIG_STATE_START
    StatusHide = 2225,   // SIG_STATE_END
    StatusUpdate = 2226  // SIG_STATE_UPDATE
};

void TMain::sl_ctrlStatus(int f, QString strt, QString strm)
{
    TStatusWnd *w = qobject_cast<TStatusWnd *>(m_wnd[ID_WND_STATUS]);
    if (!w)
        return;
    moveCenter(w, 1);
    qDebug("========== sl_ctrlStatus : type:%d %s %s =============", f,
           strt.toLocal8Bit().constData(), strm.toLocal8Bit().constData());

    switch (f) {
    case StatusShow:
        if (!strt.isEmpty())
            w->setTitle(strt);
        w->setMessage(strm);
        qDebug("SIG_STATE_START.. v:%d", w->isVisible() ? 1 : 0);
        if (!w->isVisible())
            w->setVisible(true);
        break;
    case StatusHide:
        qDebug("SIG_STATE_END.. v:%d", w->isVisible() ? 1 : 0);
        if (w->isVisible())
            w->hideWnd();
        break;
    // A hidden pop-up takes the new texts but stays hidden.
    case StatusUpdate:
        if (!strt.isEmpty())
            w->setTitle(strt);
        w->setMessage(strm);
        qDebug("============= sl_ctrlStatus : update = %s ===============",
               strm.toLocal8Bit().constData());
        break;
    default:
        break;
    }
}

void TMain::sl_hideStatus()
{
    emit sg_ctrlStatus(StatusHide, QString(""), QString(""));
}

void TMain::sl_timeoutFinger()
{
    emit sg_ctrlStatus(StatusHide, QString(""), QString(""));
    // sl_fromSetup connects the timer anew for each enrolment, so the slot detaches itself here;
    // -1 then marks that no user is being enrolled.
    disconnect(m_fingerTimer, SIGNAL(timeout()), this, SLOT(sl_timeoutFinger()));
    g_api.m_fingerUser = -1;
}
