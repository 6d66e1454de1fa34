#ifndef TSETUPOSD_H
#define TSETUPOSD_H

#include "tsetuppage.h"

class TButton;
class TCombo;
class TSlider;

// The OSD page (Display tab): date and time formats of the time stamp, the
// interface language, the transparency of the on-screen display (previewed
// at once), the on-screen display on or off, the information bar and how
// the disk usage is shown.  Edits OSD, DTFORM and INFOBAR.
class TSetupOsd : public TSetupPage
{
    Q_OBJECT
public:
    enum { IdDate = 0, IdTime = 1, IdLang = 2, IdInfoBar = 3, IdHdd = 4 };
    enum { BtnOsd = 0, BtnDefault = 2, BtnApply = 3, BtnMenu = 4 };
    // Focus table numbers of the controls.
    enum { F_Date, F_Time, F_Lang, F_Alpha, F_Osd, F_InfoBar, F_Hdd };

    TSetupOsd(QWidget *parent, int id, int width, int height);

    // The information bar choice of the two INFOBAR fields, and back.
    static int infoBarIndex(int on, int autoHide);
    static void infoBarFields(int index, int *on, int *autoHide);

    TCombo *m_cbDate = nullptr;
    TCombo *m_cbTime = nullptr;
    TCombo *m_cbLang = nullptr;
    TSlider *m_slAlpha = nullptr;
    TButton *m_chkOsd = nullptr;
    TCombo *m_cbInfoBar = nullptr;
    TCombo *m_cbHdd = nullptr;
    int m_alphaMin = 3;
    int m_alphaMax = 7;

public slots:
    void sl_btnclicked(int id, int state) override;
    void sl_changeIndex(int id, int idx) override;
    void sl_valueChanged(int id, int val) override;

public:
    void evtLanguage() override;

protected:
    void createControls() override;
    void layoutControls() override;
    void loadControls() override;
    void sendPreviews() override;
    QWidget *defaultFocus() override;
    QVector<TFocusRow> focusRows() const override;
};

#endif
