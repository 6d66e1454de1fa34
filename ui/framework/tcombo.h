#ifndef TCOMBO_H
#define TCOMBO_H

#include <QComboBox>

// A combo box that sends its id with every index change and whose open
// list is driven by the front-panel keys through popupKey.
class TCombo : public QComboBox
{
    Q_OBJECT
public:
    TCombo(QWidget *parent, int id);

    int m_id;

    // While the list is open every key goes to it (Up, Down, Enter and
    // Escape as they are, the jog as Up and Down, Left and Right as a page
    // up and down) and 1 is returned; Enter also takes the highlighted row.
    // 0 while the list is closed.
    int popupKey(int key);

signals:
    void sg_changeIndex(int id, int idx);

public slots:
    void sl_changeIndex(int idx);

protected:
    void enterEvent(QEvent *e) override;
    void leaveEvent(QEvent *e) override;
};

#endif
