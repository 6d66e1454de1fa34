#ifndef TSLIDER_H
#define TSLIDER_H

#include <QSlider>

// A horizontal slider that sends its id with every value change.  Enter
// puts a focused slider into its edit ("lock") mode, in which the arrows
// and the jog step its value instead of moving the focus.
class TSlider : public QSlider
{
    Q_OBJECT
public:
    TSlider(QWidget *parent, int id);

    int m_id;
    int m_lock; // 1 while in edit mode

    // The slider's answer to a screen's key: non-zero when it used the key.
    // Nothing is used without the focus.
    int isLock(int key);

signals:
    void sg_valueChanged(int id, int val);

public slots:
    void sl_valueChanged(int val);

protected:
    void enterEvent(QEvent *e) override;
    void leaveEvent(QEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;

private:
    void setLock(int on);
};

#endif
