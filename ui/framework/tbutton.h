#ifndef TBUTTON_H
#define TBUTTON_H

#include <QColor>
#include <QPushButton>
#include <QString>

class QIcon;
class QMouseEvent;

// The push button of every screen.  It draws itself from a four-frame skin
// icon (normal, focused, pressed, disabled) with its text on top, reports
// clicks with its id so that a screen handles all its buttons in one slot,
// and takes the keyboard focus when the pointer moves over it.
//
// Types: 0 the style's plain push button; 1 icon and text; 4 as 1 and also
// sg_pressed / sg_released (press-and-hold actions); 5 as 1 but checkable,
// the icon's On frames while checked; 6 always the Normal, Off frame, with
// press and release.  3 and 7 are checkable like 5, 8 reports press and
// release like 4 and draws its text outlined on black, 2 draws like 1.
// A button of an icon type without an icon draws like type 0.
class TButton : public QPushButton
{
    Q_OBJECT

public:
    TButton(QWidget *parent, QIcon *icon, const QString &text, int id,
            const QColor &textColor, int type);

    QColor m_textColor; // text drawn over the icon
    QIcon *m_icon;      // not owned; shared by many buttons; may be null
    QString m_text;     // text drawn over the icon
    int m_id;           // passed with every signal
    int m_type;
    int m_state;        // icon state: 1 on, 2 off
    int m_look;         // 0 normal, 1 focused, 2 pressed
    int m_align;        // Qt alignment flags of the text
    int m_indent;       // extra left margin of the text in pixels

    // state 1 on, 2 off; a non-null icon replaces the button's icon.
    void setState(int state, QIcon *icon = nullptr);
    int getState() const { return m_state; }
    void setAlign(int alignFlags, int indent);
    // Sets the text, narrowing the font (stretch) when it does not fit.
    void setFitText(const QString &text);

signals:
    void sg_clicked(int id, int state);
    void sg_pressed(int id);
    void sg_released(int id);
    void sg_moved(QMouseEvent *e);

public slots:
    void sl_clicked();
    void sl_pressed();
    void sl_released();

protected:
    void enterEvent(QEvent *e) override;
    void leaveEvent(QEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    bool reportsPress() const { return m_type == 4 || m_type == 6 || m_type == 8; }
    bool drawsIcon() const;
};

#endif
