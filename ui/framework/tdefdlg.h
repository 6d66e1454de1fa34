#ifndef TDEFDLG_H
#define TDEFDLG_H

#include <QDialog>

#include "tdefwnd.h"

// Base of the board-test dialog.  Unlike the window base it asks evtFilter
// about every event, connects before evtShow, and reports every hide, before
// its hide hooks, however the dialog was hidden.  Its key handling replaces
// QDialog's, so Escape does not reject the dialog.
class TDefDlg : public TDefBase<QDialog>
{
    Q_OBJECT

public:
    TDefDlg(QWidget *parent, int id, QSize size);

signals:
    void sg_showed(int id, int bshow, QRegion region);

public slots:
    void sl_shown();

protected:
    bool event(QEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void hideEvent(QHideEvent *e) override;
};

#endif
