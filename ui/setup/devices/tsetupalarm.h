#ifndef TSETUPALARM_H
#define TSETUPALARM_H

#include <QRect>
#include <QStringList>

#include "tsetuppage.h"

class QIcon;
class TAlarmtbl;
class TButton;
class TCombo;
class TEdit;
class TSetupAlarmPreset;

// The alarm page: settings group ALARM in seven sub-pages chosen by tabs:
// the sensor input types; which outputs fire on sensor, motion, POS text
// and video-loss events (the action table); how long each output holds
// after its event, and the preset dwell; the names of the alarm outputs.
// The Setup button of the sensor and motion sub-pages opens the preset
// window.  Every edit goes into the edit copy at once; Apply hands the group
// to the apply path, which switches the outputs from the new flags.
class TSetupAlarm : public TSetupPage
{
    Q_OBJECT

public:
    TSetupAlarm(QWidget *parent, int id, int w, int h);
    ~TSetupAlarm() override;

    enum {
        TabSensorType = 0, TabSensorIn = 1, TabMotion = 2, TabPos = 3, TabVloss = 4, TabDuration = 5,
        TabName = 6, TabCount = 7
    };
    enum { IdSetup = 7, IdDefault = 8, IdApply = 9, IdMenu = 10, IdSensorCombo = 20 };
    // Focus table numbers.  The sensor-type combos, the duration combos and
    // the name fields stand in two columns, filled column by column; they
    // are numbered row by row (F_Type + 2 r + c) when the table is built.
    enum { F_Tab = 0, F_Table = TabCount, F_Type, F_Setup = F_Type + 16, F_Dur, F_Name = F_Dur + 20 };

    void evtShow() override;
    void evtHide() override;
    void evtPaint() override;
    void evtKeydown(int key) override;
    void evtKeyup(int key) override;
    void evtLanguage() override;
    void connectTo() override;
    void disconnectFrom() override;
    void closeSubWindows() override;

    // Counts from the device description and the board: the alarm outputs
    // with names (N), the table rows, the text inputs offered, sensors and
    // cameras (each at most 16).
    void readCounts();
    int alarmOutputs() const { return m_numAlarms; }

    int m_tab = 0;
    TButton *m_tabBtn[TabCount] = {};
    TButton *m_btnSetup = nullptr;
    TCombo *m_durCombo[20] = {};
    TCombo *m_typeCombo[16] = {};
    TEdit *m_nameEdit[20] = {};
    QRect m_rcPreset;
    TAlarmtbl *m_table = nullptr;
    TSetupAlarmPreset *m_presetWnd = nullptr;
    QStringList m_rowLabels;
    int m_edIdx = -1;
    int m_numTxtin = 0;
    int m_numRows = 0;
    int m_numAlarms = 0;
    int m_sensors = 0;
    int m_videos = 0;

public slots:
    void sl_btnclicked(int id, int state) override;
    void sl_changeIndex(int id, int idx) override;
    void sl_fromTable(int row, int col, int val);

protected:
    void createControls() override;
    void layoutControls() override;
    void loadControls() override;
    QVector<TFocusRow> focusRows() const override;
    MenuLinks menuLinks() const override { return {F_Tab, F_Tab + TabName, F_Apply, F_Default}; }

private:
    void setCtrl();
    void buildFocus();
    // Rows of the two columns of the sub-page's controls.
    int columnRows() const;
    void buildLabels();
    int tableColumns() const;
    void placeTable();
    unsigned char *flagsOf(int tab, int row);

    QIcon *m_tabIcon = nullptr;
    QRect m_content;
};

#endif
