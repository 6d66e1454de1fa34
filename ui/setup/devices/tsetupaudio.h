#ifndef TSETUPAUDIO_H
#define TSETUPAUDIO_H

#include "tsetuppage.h"

class TCombo;

// The Audio page: for each audio input the camera whose recording takes
// its sound (one camera per input: choosing a camera another input has
// exchanges the two), and the live audio output, which the device plays
// while the page is shown (settings group AUDIO).
class TSetupAudio : public TSetupPage
{
    Q_OBJECT
public:
    // Focus table numbers: the 16 input combos, then Audio Out.
    enum { F_In = 0, F_Out = 16 };

    TSetupAudio(QWidget *parent, int id, int w, int h);

    void evtShow() override;
    void evtHide() override;
    void evtPaint() override;
    void evtLanguage() override;

    TCombo *inputCombo(int k) const { return k >= 0 && k < 16 ? m_in[k] : nullptr; }
    TCombo *outCombo() const { return m_out; }

public slots:
    void sl_btnclicked(int id, int state) override;
    void sl_changeIndex(int id, int idx) override;

protected:
    void createControls() override;
    void layoutControls() override;
    void loadControls() override;
    QWidget *defaultFocus() override;
    QVector<TFocusRow> focusRows() const override;

private:
    int inputs() const;
    QRect rowRect(int row, bool label) const;

    TCombo *m_in[16] = {};
    TCombo *m_out = nullptr;
};

#endif
