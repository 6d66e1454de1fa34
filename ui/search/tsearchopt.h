#ifndef TSEARCHOPT_H
#define TSEARCHOPT_H

#include "tdefwnd.h"
#include "tfocuslink.h"

class QIcon;
class TButton;
class TCombo;

// The search options pop-up: the search window's defaults (settings group
// SEARCHOPT).  Every change goes straight into the group's edit copy.  OK
// applies and saves the group and then reports 2 (sg_request); CANCEL and
// Escape put the working copy back over the edit copy and report nothing.
class TSearchOpt : public TDefWnd
{
    Q_OBJECT
public:
    // Combo ids and the SEARCHOPT word each one edits.
    enum { CbMode = 0, CbEvent = 1, CbChannel = 2, CbInterval = 3, CbPlay = 4, CbRange = 5,
           CbOverlap = 6, ComboCount = 7 };
    // Button ids.
    enum { BtnDeint = 0, BtnShowPos = 1, BtnOk = 2, BtnCancel = 3, ButtonCount = 4 };
    enum { FocusCount = 11 };

    TSearchOpt(QWidget *parent, int id, int w, int h);
    ~TSearchOpt() override;

    void init() override;

    TCombo *m_cb[ComboCount] = {};
    TButton *m_btn[ButtonCount] = {};
    TFocusLink m_focusLinks[FocusCount] = {};

signals:
    // 2 after OK, never otherwise.
    void sg_request(int type);

public slots:
    void sl_btnclicked(int id, int state);
    void sl_changeIndex(int id, int idx);

protected:
    void connectTo() override;
    void disconnectFrom() override;
    void evtShow() override;
    void evtHide() override;
    void evtResize() override;
    void evtPaint() override;
    void evtKeydown(int key) override;
    void evtKeyup(int key) override;
    void evtLanguage() override;

private:
    void createControls();
    void layoutControls();
    void buildFocusLinks();
    void fillCombos();

    QIcon *m_checkIcon = nullptr;
    QIcon *m_btnIcon = nullptr;
};

#endif
