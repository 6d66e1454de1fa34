#ifndef TSETUPSMARTINFO_H
#define TSETUPSMARTINFO_H

#include "tdefwnd.h"
#include "tdvrapi.h"
#include "tfocuslink.h"

class QIcon;
class QLabel;
class TButton;

// The S.M.A.R.T. status of the six disk slots behind one eSATA port, in a
// pop-up of the S.M.A.R.T. page with eSATA ports: four columns as on the
// page, rows numbered 1..6 for the first port and 7..12 for the second,
// and one "OK" button that closes it.  A top-level, application-modal
// window without a parent; it reads no settings and sends no requests.
class TSetupSmartInfo : public TDefWnd
{
    Q_OBJECT

public:
    TSetupSmartInfo(QWidget *parent, int id, int width, int height);
    ~TSetupSmartInfo() override;

    using TDefBase<QWidget>::init;
    void init(QPixmap *background);

    // The title; every row emptied until the next show fills them.
    void setTitle(const QString &title);
    QString title() const { return m_title; }
    // Fills the rows of the port from m_status.
    void showRows();

    // 0 for the first port, 6 for the second: row r shows disk slot
    // 4 + m_firstDisk + r.
    int m_firstDisk = 0;
    // The table of the last status reply (all slots invalid before one).
    TDVRAPI::SmartTable m_status;

    // ---- for tests ----
    TButton *okButton() const { return m_ok; }
    QLabel *label(int row, int col) const
    {
        return row >= 0 && row < 6 && col >= 0 && col < 4 ? m_label[row][col] : nullptr;
    }

public slots:
    void sl_btnclicked(int id, int state);

public:
    void connectTo() override;
    void disconnectFrom() override;
    void evtShow() override;
    void evtHide() override;
    void evtResize() override;
    void evtPaint() override;
    void evtKeydown(int key) override;
    void evtKeyup(int key) override;
    void evtLanguage() override;

protected:
    // The pop-up's one control holds the focus whenever the window is active.
    bool event(QEvent *e) override;

private:
    TButton *m_ok = nullptr;
    QIcon *m_icon = nullptr;
    QLabel *m_label[6][4] = {};
    QString m_title;
    QRect m_rcTitle, m_rcHead[4], m_rcNumber[6];
    TFocusLink m_focus[1];
};

#endif
