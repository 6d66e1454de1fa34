#ifndef TSETUPSTRGBASE_H
#define TSETUPSTRGBASE_H

#include <QVector>

#include "tbutton.h"
#include "tcombo.h"
#include "tdvrapi.h"
#include "tsetuppage.h"

class QLabel;

// What the two forms of the storage page share: the disk rows with their
// state and sizes and a "Format" button each, the "Total" row with "Format"
// for all disks, the file-system check, the mirroring switch, and the
// STORAGE group (overwrite, auto deletion, the HDD alarm per disk slot and
// its output).  Disk jobs start after a question in the shared message box;
// the disk rows follow the storage summary the main window answers with.
//
// Control ids for S disk slots (4 on the plain form, 16 with eSATA ports):
// buttons 0..S-1 "Format" of a slot, S "Format" all, S+1 "Run" (check),
// S+2 "HDD Overwrite", S+3 "Disk Mirroring", S+4..2S+3 the alarm boxes,
// then "Default", "Apply" and the hidden "Menu"; combos 0 "Auto Deletion"
// and 1 "Alarm out".
//
// Each form gives its focus rows (the disk grid and the alarm rows link
// sideways).  GUI thread only.
class TSetupStrgBase : public TSetupPage
{
    Q_OBJECT

public:
    TSetupStrgBase(QWidget *parent, int id, int width, int height, int slotTotal);

    // Reply 69: the storage summary (TDVRAPI::StrgSummary); null does nothing.
    void initSet(void *param) override;

    // Whether the disks of n slots can be mirrored: every pair of slots (1
    // and 2, 3 and 4, ...) empty or filled on both sides, the first of a
    // pair at most 50 MB larger than the second.  Only a slot whose state is
    // a hard disk ("HDD" or "Not Format") counts as filled; a slot at or
    // past n, or past the 16 of the summary, holds no disk.
    static bool mirrorFits(const TDVRAPI::StrgSummary &info, int n);
    // A disk's size text: used and total megabytes as "0.5/0.8 GB".
    static QString sizeText(int usedMb, int totalMb);
    // The state text of a summary row: UTF-8 up to its terminator, never
    // past the field.
    static QString stateText(const TDVRAPI::StrgRow &row);
    // Sets a label's text, narrowing its font when the text is too wide.
    static void setFitLabel(QLabel *label, const QString &text);

    // ---- for tests ----
    int slotCount() const { return m_slots; }
    int hddNum() const { return m_hddNum; }
    TButton *formatButton(int slot) const { return slot >= 0 && slot < m_slots ? m_format[slot] : nullptr; }
    QLabel *stateLabel(int slot) const { return slot >= 0 && slot < m_slots ? m_state[slot] : nullptr; }
    QLabel *totalLabel() const { return m_total; }
    TButton *formatAllButton() const { return m_formatAll; }
    TButton *runButton() const { return m_run; }
    TButton *overwriteBox() const { return m_overwrite; }
    TButton *mirrorBox() const { return m_mirrorBox; }
    TButton *alarmBox(int slot) const { return slot >= 0 && slot < m_slots ? m_alarm[slot] : nullptr; }
    TCombo *autoDeleteCombo() const { return m_autoDel; }
    TCombo *alarmOutCombo() const { return m_alarmOut; }
    const QVector<TFocusLink> &pageFocus() const { return focusTable(); }

    // Focus table numbers of the controls: slot i's "Format" is F_Format + i,
    // its alarm box F_Alarm + i.
    enum { F_Format = 0, F_FormatAll = 16, F_Run, F_Overwrite, F_Mirror, F_AutoDel, F_Alarm,
           F_AlarmOut = F_Alarm + 16 };

    int idFormatAll() const { return m_slots; }
    int idRun() const { return m_slots + 1; }
    int idOverwrite() const { return m_slots + 2; }
    int idMirror() const { return m_slots + 3; }
    int idAlarm(int slot) const { return m_slots + 4 + slot; }

public slots:
    void sl_btnclicked(int id, int state) override;
    void sl_changeIndex(int id, int idx) override;
    void sl_fromMsg(int button) override;

public:
    void evtKeydown(int key) override;
    void evtKeyup(int key) override;
    void evtLanguage() override;

protected:
    void createControls() override;
    // setCtrl: the controls from the STORAGE record of the edit copy.
    void loadControls() override;
    // Fallbacks when the walk finds nothing.
    virtual QWidget *arrowFallback() const { return m_overwrite; }
    virtual QWidget *jogFallback() const { return m_overwrite; }
    // The "Total" row from the summary's sum; the eSATA form words it apart.
    virtual void showTotal(const TDVRAPI::StrgRow &sum);
    // Called at the end of a reply with the number of usable slots.
    virtual void afterReply(int usable) { Q_UNUSED(usable); }
    QWidget *defaultFocus() override { return m_overwrite; }

    // `storage` of the edit copy's device description, within the slots.
    int storageSlots() const;
    void ask(int idx);

    const int m_slots;
    int m_hddNum = 0;
    int m_msgIdx = -1;
    int m_mirror = 0;
    TButton *m_format[16] = {};
    QLabel *m_state[16] = {};
    QLabel *m_total = nullptr;
    TButton *m_formatAll = nullptr;
    TButton *m_run = nullptr;
    TButton *m_overwrite = nullptr;
    TButton *m_mirrorBox = nullptr;
    TButton *m_alarm[16] = {};
    TCombo *m_autoDel = nullptr;
    TCombo *m_alarmOut = nullptr;

private:
    bool m_spacePosted = false;
};

#endif
