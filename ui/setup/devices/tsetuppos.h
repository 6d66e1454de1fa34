#ifndef TSETUPPOS_H
#define TSETUPPOS_H

#include "tsetuppage.h"

class TButton;
class TCombo;
class TEdit;

// The POS page: the text input of point-of-sale terminals on the serial
// port and four USB ports (settings group POS): per source its camera,
// baud rate, start, end and ignored words and the lines kept after the
// end word; for all sources where and how long the text is laid over the
// picture.  A scan of the ports marks each USB port found "(O)" or not
// "(X)".
class TSetupPos : public TSetupPage
{
    Q_OBJECT
public:
    // Focus table numbers: the five tabs, then one column of the camera,
    // baud, the six words, added lines, overlay position and duration.
    enum { F_Tab = 0, F_Camera = 5, F_Baud, F_Word, F_Lines = F_Word + 6, F_OverlayPos, F_OverlayTime };

    TSetupPos(QWidget *parent, int id, int w, int h);

    void init(QPixmap *background) override;
    // Reply 59: the port scan, one int per port (0 serial, 1..4 USB).
    void initSet(void *found) override;

    void evtShow() override;
    void evtPaint() override;
    void evtKeydown(int key) override;
    void evtLanguage() override;

    int firstPos() const { return m_firstPos; }
    int posIdx() const { return m_posIdx; }
    TButton *tab(int i) const { return i >= 0 && i < 5 ? m_tab[i] : nullptr; }
    TCombo *combo(int i) const { return i >= 0 && i < 5 ? m_combo[i] : nullptr; }
    TEdit *wordEdit(int i) const { return i >= 0 && i < 6 ? m_word[i] : nullptr; }

public slots:
    void sl_btnclicked(int id, int state) override;
    void sl_changeIndex(int id, int idx) override;
    void sl_edclicked(int id) override;
    void sl_reply(int id, QString str) override;
    void sl_show() override;

protected:
    void createControls() override;
    void layoutControls() override;
    void loadControls() override;
    QVector<TFocusRow> focusRows() const override;
    MenuLinks menuLinks() const override { return {F_Tab + m_firstPos, F_Tab + 4, F_Apply, F_Default}; }
    // With nothing focused the arrows go to the camera, the jog to the
    // "Serial" tab (hidden without an RS-232 port: then to the camera too).
    QWidget *defaultFocus() override;
    QWidget *defaultJogFocus() override;

private:
    bool editing() const { return m_posIdx >= m_firstPos && m_posIdx <= 4; }
    char *wordField(int slot, int word) const;
    int rowY(int row) const;
    void setTabTexts();

    TButton *m_tab[5] = {};
    TCombo *m_combo[5] = {};
    TEdit *m_word[6] = {};
    int m_firstPos = 0;
    int m_posIdx = 0;
    int m_posFound[5] = {};
};

#endif
