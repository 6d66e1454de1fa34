#ifndef TSETUPALARMPRESET_H
#define TSETUPALARMPRESET_H

#include <QRect>
#include <QString>
#include <QVector>

#include "propgroups.h"
#include "tdefwnd.h"
#include "tfocustable.h"

class QIcon;
class TButton;
class TCombo;

// The alarm page's modal window that sets, for one event source at a time,
// the PTZ preset each camera goes to when that source fires: for each
// camera's motion (motion mode) or for each sensor input (sensor mode).
// It edits the ALARM edit record in place and keeps a copy taken when it
// shows, so that CANCEL (or Escape) undoes everything done since.
class TSetupAlarmPreset : public TDefWnd
{
    Q_OBJECT

public:
    TSetupAlarmPreset(QWidget *parent, int id, QSize size);
    ~TSetupAlarmPreset() override;

    enum { IdOk = 16, IdCancel = 17 };
    // Focus table numbers of the controls.
    enum { F_Tab = 0, F_Combo = 16, F_Ok = 32, F_Cancel };

    void init() override;
    void connectTo() override;
    void disconnectFrom() override;
    void evtShow() override;
    void evtHide() override;
    void evtResize() override;
    void evtPaint() override;
    void evtKeydown(int key) override;
    void evtKeyup(int key) override;
    void evtLanguage() override;

    void setTitle(const QString &title);

    TButton *m_tab[16] = {};
    TButton *m_btnOk = nullptr;
    TButton *m_btnCancel = nullptr;
    TCombo *m_combo[16] = {};
    QString m_title;
    QRect m_rcTitle;
    QRect m_rcLabel[16];
    int m_src = 0;
    QRect m_rcFrame;
    PropAlarm m_saved;
    QVector<TFocusLink> m_focus;
    int m_isMotion = 1;
    int m_srcCount = 0;

    // Cameras with combos: `videos` of the edit copy, at most 16.
    static int cameraCount();

public slots:
    void sl_btnclicked(int id, int state);
    void sl_changeIndex(int id, int idx);

private:
    void createCtrl();
    void placeCtrl();
    void keyMatch();
    QWidget *focusControl(int ref) const;
    void setCtrl();
    void cancel();
    int columns() const;

    QIcon *m_tabIcon = nullptr;
    QIcon *m_btnIcon = nullptr;
};

#endif
